// The set editor driven through its widgets and handlers on a real data file: the kinds and
// their controls, the save checks in their order with their messages, the record a save fills,
// the picks from the two registers, the provider's save into the register, shortcuts, pictures
// and the text toolbar.
#include "registers/FormBazaLekarzy.h"
#include "registers/FormBazaSwiadczeniodawcow.h"
#include "registers/FormSwiadczeniodawcaDodaj.h"
#include "platform/richtext/Rtf.h"
#include "registers/RejestryTestSupport.h"
#include "sets/EdycjaZestawu.h"
#include "sets/FormReceptyZakres.h"
#include "support/DrugiProgram.h"
#include "ZestawyTestowe.h"
#include "support/Zrzuty.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

using namespace rejestrytest;
using dialogs::Kind;

namespace {

// Passes the REGON check: weights 8 9 2 3 4 5 6 7 over the first eight digits give 192, and 192
// mod 11 is 5, the last digit. The tests use 123456789 as its wrong twin, with the same eight
// digits and a last digit that does not fit.
const QString kRegon = QStringLiteral("123456785");
// Passes the PESEL check: weights 1 3 7 9 1 3 7 9 1 3 give 101, so the last digit is 10 - 1 = 9.
// The same number ending in 8 serves as the wrong one.
const QString kPesel = QStringLiteral("44051401359");

// googletest builds a fresh fixture for each test, so the windows below start new each time. What
// a test leaves in the editor does not reach the next one, but inside a test one editor is loaded
// again and again, and it then has to replace what the earlier set left.
class EdytorZestawu : public RejestrTest {
protected:
    void SetUp() override
    {
        RejestrTest::SetUp();
    }

    // A new set as the print window makes it for a kind.
    static _DaneRecepty nowy(int rodzaj)
    {
        _DaneRecepty z;
        // True means the numbers come from a typed first and last number. The tests for a set with
        // a ready number list turn it off after this call.
        z.recepty_zakres = true;
        z.recepty_puste = rodzaj;
        // Off for the veterinary kinds, which is why their general provider box comes up unchecked
        // after loading.
        z.sw_drukuj = !ZestawWeterynaryjny(rodzaj);
        z.sw_drukuj_regon = true;
        return z;
    }

    // Saves expecting the question about `liczba` forms, answered `odpowiedz`.
    bool zapiszZPytaniem(int liczba, int odpowiedz = dialogs::Yes)
    {
        // The answer is registered before the save because the question comes up inside
        // ZapiszZestaw. The two numbers are captured by value, as the handler runs later.
        // Comparing the text with the one made for `liczba` checks the count the editor worked
        // out.
        testenv::dialogs().expect(Kind::Question, [liczba, odpowiedz](const dialogs::Request& r) {
            EXPECT_EQ(r.text, komunikaty_zestawu::PytanieZapisu(liczba));
            EXPECT_EQ(r.caption, QStringLiteral("Uwaga"));
            return QVariant(odpowiedz);
        });
        return okno.ZapiszZestaw();
    }

    // Saves the shown editor expecting exactly the one message; the editor stays open.
    void odmowa(const QString& komunikat)
    {
        // The last check reads isVisible(), which is false for a window that was never shown, so
        // the window has to be open before the refused save.
        okno.show();
        // The list of shown dialogs grows over the whole test, so the one message is recognised by
        // the growth of the list and not by its size.
        const size_t przed = testenv::dialogs().shown().size();
        testenv::dialogs().expectMessage();
        EXPECT_FALSE(okno.ZapiszZestaw());
        // Stops here when no message came, since back() would then give an older text. A failed
        // ASSERT leaves this helper only; the calling test goes on.
        ASSERT_EQ(testenv::dialogs().shown().size(), przed + 1);
        EXPECT_EQ(testenv::dialogs().shown().back().text, komunikat);
        EXPECT_TRUE(okno.isVisible()) << "closed with " << okno.result();
    }

    // Needs at least one dialog shown before it, because back() on an empty list is undefined.
    QString ostatniTekst() const { return testenv::dialogs().shown().back().text; }

    // isHidden() reports whether this widget itself was hidden. isVisible() would be false for
    // each control while the window is closed or its page is not the current one, and several
    // tests look at the controls without showing the window.
    bool widoczny(const QWidget* w) const { return !w->isHidden(); }

    // Puts a provider straight into the table and returns its idj. The REGON goes into `umowa`,
    // and `kod` 100 marks the default provider. `zakres` is the print scope behind two boxes: 0
    // general data and REGON, 1 general data only, 2 REGON only, 3 neither. The first name line
    // carries bold tags, so that a pick also shows how they are turned into formatting.
    int wstawSwiadczeniodawce(const QString& skrot, const QString& regon, int kod = 0, int zakres = 0)
    {
        return wstaw("DANE_JEDNOSTKI", {{"nazwa_skrot", skrot}, {"umowa", regon}, {"kod", kod},
                                        {"nazwa1", "<b>" + skrot + "</b> sp. z o.o."}, {"nazwa2", "ul. Długa 5"},
                                        {"nazwa3", "00-950 Łódź"}, {"logo", "/obrazy/" + skrot + "-pieczatka.jpg"},
                                        {"logoSW", "/obrazy/" + skrot + "-logo.png"}, {"sw_drukuj_zakres", zakres}});
    }

    // The windows stand before the Globalny members on purpose: members are destroyed in reverse
    // order, so the windows still exist while those members are being destroyed.
    TFormSwiadczeniodawcaDodaj edytorSw;
    TFormBazaLekarzy lekarze;
    TFormBazaSwiadczeniodawcow swiadczeniodawcy;
    TFormReceptyZakres okno;
    // Ties the program's global form pointer to the window of this fixture. The pick tests rely on
    // it: they check that the window opened from the editor is this very object.
    Globalny<TFormSwiadczeniodawcaDodaj> g1{FormSwiadczeniodawcaDodaj, &edytorSw};
    Globalny<TFormBazaLekarzy> g2{FormBazaLekarzy, &lekarze};
    Globalny<TFormBazaSwiadczeniodawcow> g3{FormBazaSwiadczeniodawcow, &swiadczeniodawcy};
    Globalny<TFormReceptyZakres> g4{FormReceptyZakres, &okno};
};

TEST_F(EdytorZestawu, EachKindShowsItsCaptionAndControls)
{
    // One row per kind, with what must be visible or checked. Kinds 1 to 4 hold two flags in one
    // number, 1 + nrl + 2 * nurse: kind 3 is the nurse box alone, kind 4 both. Kind 10 has the
    // count field but neither box. Kind 0 appears twice, as a typed range and as a list from a
    // file.
    struct {
        int rodzaj;
        bool zakres;
        const char* napis;
        bool numery, liczba, pola, nrl, pielegniarka, weterynaryjny;
    } przypadki[] = {
        {0, true, "Recepty kodowane - zakres numerów", true, false, false, false, false, false},
        {0, false, "Recepty kodowane - z pliku XML lub XMZ", true, false, false, false, false, false},
        {1, true, "Recepty niekodowane - bez numerów [Rp]", false, true, true, false, false, false},
        {2, true, "Recepty niekodowane - bez numerów [Rp]", false, true, true, true, false, false},
        {3, true, "Recepty niekodowane - bez numerów [Rp]", false, true, true, false, true, false},
        {4, true, "Recepty niekodowane - bez numerów [Rp]", false, true, true, true, true, false},
        {10, true, "Recepty niekodowane - bez numerów [Rpw]", false, true, false, false, false, false},
        {100, true, "Recepty weterynaryjne - zakres numerów - recepta Rp.", true, false, false, false, false, true},
        {101, true, "Recepty weterynaryjne - zakres numerów - recepta Rpw", true, false, false, false, false, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.napis);
        // The editor works on the record it was given and fills that same object on saving, so a
        // record has to live until the save is done. Here nothing is saved, and the next round
        // loads its own record first.
        _DaneRecepty z = nowy(p.rodzaj);
        z.recepty_zakres = p.zakres;
        // The numbers are set for the uncoded kinds too. Their number fields must still come up
        // empty, which shows that the editor goes by the kind and not by what the record happens
        // to hold.
        z.recepty_start = zestawy::numer(100);
        z.recepty_end = zestawy::numer(199);
        z.recepty_ilosc = 250;
        // Leaves the pager on the patient page, so that the check for page 0 at the end of the
        // round proves that loading moves it back.
        okno.AdvOfficePagerDaneLekPac->setCurrentIndex(2);
        okno.WczytajZestaw(z);
        EXPECT_EQ(okno.LabelTypRecept->text(), QString::fromUtf8(p.napis));
        for (const QWidget* w : {static_cast<QWidget*>(okno.AdvEditReceptaStart), static_cast<QWidget*>(okno.AdvEditReceptaEnd),
                                 static_cast<QWidget*>(okno.LabelStart22), static_cast<QWidget*>(okno.LabelEnd22)})
            EXPECT_EQ(widoczny(w), p.numery);
        EXPECT_EQ(widoczny(okno.AdvEditLiczbaRecept), p.liczba);
        EXPECT_EQ(widoczny(okno.AdvOfficeCheckReceptyNRL), p.pola);
        EXPECT_EQ(widoczny(okno.AdvOfficeCheckBoxReceptaPielegniarkaPolozna), p.pola);
        EXPECT_EQ(okno.AdvOfficeCheckReceptyNRL->isChecked(), p.nrl);
        EXPECT_EQ(okno.AdvOfficeCheckBoxReceptaPielegniarkaPolozna->isChecked(), p.pielegniarka);
        if (p.numery) {
            EXPECT_EQ(okno.AdvEditReceptaStart->text(), zestawy::numer(100));
            EXPECT_EQ(okno.AdvEditReceptaEnd->text(), zestawy::numer(199));
        } else {
            EXPECT_TRUE(okno.AdvEditReceptaStart->text().isEmpty());
            EXPECT_EQ(okno.AdvEditLiczbaRecept->text(), QStringLiteral("250"));
        }
        // Whether the fields can be edited depends on the range flag alone. The uncoded kinds have
        // it set, so their number fields are enabled though hidden.
        EXPECT_EQ(okno.AdvEditReceptaStart->isEnabled(), p.zakres);
        EXPECT_EQ(okno.AdvEditReceptaEnd->isEnabled(), p.zakres);
        EXPECT_EQ(widoczny(okno.LabelPlikXMZ), !p.zakres);
        // The note has its text in each kind; what changes is whether it is shown.
        EXPECT_EQ(okno.LabelPlikXMZ->text(),
                  QStringLiteral("Numery recept pochodzą z pliku XMZ. Numerów nie można edytować."));
        // The veterinary forms carry no patient data, REGON, barcodes or logo.
        EXPECT_EQ(okno.AdvOfficePagerDaneLekPac->isTabVisible(2), !p.weterynaryjny);
        for (const QWidget* w : {static_cast<QWidget*>(okno.AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadREGON),
                                 static_cast<QWidget*>(okno.AdvOfficeCheckBoxDrukujKodPWZ),
                                 static_cast<QWidget*>(okno.LabelRegon), static_cast<QWidget*>(okno.AdvEdittNumerRegon),
                                 static_cast<QWidget*>(okno.AdvEditLogo), static_cast<QWidget*>(okno.Button9),
                                 static_cast<QWidget*>(okno.Button10)})
            EXPECT_EQ(widoczny(w), !p.weterynaryjny);
        EXPECT_EQ(okno.AdvOfficePagerDaneLekPac->currentIndex(), 0);
    }
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Recepty - zestaw"));
    // The spaces around the tab titles are part of the texts and are compared too.
    EXPECT_EQ(okno.AdvOfficePagerDaneLekPac->tabText(0), QStringLiteral(" Dane świadczeniodawcy "));
    EXPECT_EQ(okno.AdvOfficePagerDaneLekPac->tabText(1), QStringLiteral("  Dane lekarza, pielęgniarki lub położnej  "));
    EXPECT_EQ(okno.AdvOfficePagerDaneLekPac->tabText(2), QStringLiteral("  Dane pacjenta  "));
}

// One record goes through the whole round: loaded into the controls, edited there, saved back into
// the same object, then loaded again and closed without saving. The values differ from field to
// field, so that two swapped controls would be noticed.
TEST_F(EdytorZestawu, LoadFillsEveryControlAndSaveFillsTheRecord)
{
    _DaneRecepty z = nowy(0);
    z.recepty_start = zestawy::numer(500);
    z.recepty_end = zestawy::numer(509);
    z.lek_nazwa = "lek. Żaneta Ćwik";
    z.lek_spec = "pediatra";
    z.lek_pwz = "7654321";
    z.lek_telefon = "42 600 70 80";
    // This flag is kept as text and not as a bool: here the empty string gives an unchecked box,
    // and checking the box stores "TAK".
    z.lek_pwzkod = "";
    z.lek_drukuj = false;
    z.sw_regon = kRegon;
    z.sw_skrot = "PRZYCHODNIA";
    z.sw_nazwa = "<b>Przychodnia</b> Zdrowie";
    z.sw_linia1 = "ul. Źródlana 3";
    z.sw_p = "/obrazy/p.jpg";
    z.sw_logo = "/obrazy/l.png";
    // nowy() set this to true and left sw_drukuj true as well. Turning one of them off shows that
    // each box reads its own field.
    z.sw_drukuj_regon = false;
    z.PacjentDane = "Jan Kowalski";
    z.PacjentUlica = "ul. Polna 1";
    z.PacjentAdres = "90-001 Łódź";
    z.PacjentPESEL = kPesel;
    z.PacjentAdnotacja = "„pro familiae”";
    okno.WczytajZestaw(z);

    EXPECT_EQ(okno.AdvEditLekarzNazwa->text(), z.lek_nazwa);
    EXPECT_EQ(okno.AdvEditLekarzLinia1->text(), z.lek_spec);
    EXPECT_EQ(okno.AdvEdittNumerPWZ->text(), z.lek_pwz);
    EXPECT_EQ(okno.AdvEditLekarzTelefon->text(), z.lek_telefon);
    EXPECT_FALSE(okno.AdvOfficeCheckBoxDrukujKodPWZ->isChecked());
    EXPECT_FALSE(okno.AdvOfficeCheckBoxDrukujLearzaWPoluId->isChecked());
    EXPECT_TRUE(okno.AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadOgolne->isChecked());
    EXPECT_FALSE(okno.AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadREGON->isChecked());
    EXPECT_EQ(okno.AdvEdittNumerRegon->text(), kRegon);
    EXPECT_EQ(okno.AdvEditNazSkroc->text(), z.sw_skrot);
    EXPECT_EQ(okno.AdvEditPieczatka->text(), z.sw_p);
    EXPECT_EQ(okno.AdvEditLogo->text(), z.sw_logo);
    EXPECT_EQ(okno.AdvComboBoxPacjentAdnotacja->currentText(), z.PacjentAdnotacja);
    EXPECT_EQ(okno.AdvEditPacjentPESEL->text(), kPesel);
    // Without RTF the stored lines come in centred, the tags turned into bold.
    EXPECT_EQ(opis(okno.RichEditReceptyZakres->document()),
              QStringLiteral("C:[b]Przychodnia[/] Zdrowie\nC:ul. Źródlana 3"));

    // A line added to the stamp: the save fills the provider's lines and RTF from it.
    QTextCursor kursor(okno.RichEditReceptyZakres->document());
    // A new cursor stands at the start of the document. Without this move the telephone line would
    // go in front of the name and shift the stored lines.
    kursor.movePosition(QTextCursor::End);
    // insertText turns the line feed into a new paragraph. It is the third one, so the save puts
    // it into sw_linia2.
    kursor.insertText(QStringLiteral("\ntel. 42 600 70 80"));
    okno.AdvEditLekarzNazwa->setText("lek. Jan Nowak");
    okno.AdvOfficeCheckBoxDrukujKodPWZ->setChecked(true);
    okno.AdvOfficeCheckBoxDrukujLearzaWPoluId->setChecked(true);
    okno.AdvEditPacjentDane->setText("Anna Nowak");
    okno.AdvComboBoxPacjentAdnotacja->setEditText("pro auctore");
    // Both ends count: 509 - 500 + 1 = 10 forms.
    ASSERT_TRUE(zapiszZPytaniem(10));
    // The window's result tells the caller what happened: 1 after a save, 2 after the closing
    // button, as seen further down.
    EXPECT_EQ(okno.result(), 1);
    EXPECT_EQ(z.lek_nazwa, QStringLiteral("lek. Jan Nowak"));
    EXPECT_EQ(z.lek_pwzkod, QStringLiteral("TAK"));
    EXPECT_TRUE(z.lek_drukuj);
    EXPECT_FALSE(z.sw_drukuj_regon);
    EXPECT_EQ(z.PacjentDane, QStringLiteral("Anna Nowak"));
    EXPECT_EQ(z.PacjentAdnotacja, QStringLiteral("pro auctore"));
    // The tags are gone because the stamp was edited: the line fields now take the plain text of
    // the paragraphs, and the bold lives on in the RTF. A stamp left untouched keeps its stored
    // tags, as ASaveThatLeavesTheProviderKeepsItsStoredText shows.
    EXPECT_EQ(z.sw_nazwa, QStringLiteral("Przychodnia Zdrowie"));
    EXPECT_EQ(z.sw_linia1, QStringLiteral("ul. Źródlana 3"));
    EXPECT_EQ(z.sw_linia2, QStringLiteral("tel. 42 600 70 80"));
    EXPECT_TRUE(z.sw_linia3.isEmpty());
    EXPECT_FALSE(z.DANE_SW_RTF.isEmpty());
    EXPECT_EQ(z.recepty_lista.size(), 10);
    EXPECT_EQ(z.recepty_lista.first(), zestawy::numer(500));
    EXPECT_EQ(z.recepty_lista.last(), zestawy::numer(509));
    EXPECT_EQ(z.recepty_start, zestawy::numer(500));
    EXPECT_EQ(z.recepty_end, zestawy::numer(509));
    EXPECT_EQ(z.recepty_puste, 0);

    // "Zamknij" leaves the record as it is.
    const _DaneRecepty przed = z;
    // The save above closed the editor with result 1, so the set is loaded anew; otherwise the
    // result 2 could not be told to come from this second use.
    okno.WczytajZestaw(z);
    okno.AdvEditLekarzNazwa->setText("ktoś inny");
    okno.Button6->click();
    EXPECT_EQ(okno.result(), 2);
    // Compares the whole record, so a write to a field other than the edited name would be noticed
    // as well.
    EXPECT_EQ(z, przed);
}

// The checks run in this order: REGON, PESEL, length of the first number, length of the last
// number, order of the range, the upper limit, and last the question. Each step mends just the
// fault that was reported, so the next message proves which check follows.
TEST_F(EdytorZestawu, SaveChecksComeInTheirOrderAndLeaveTheRecordUnchanged)
{
    _DaneRecepty z = nowy(0);
    const _DaneRecepty przed = z;
    okno.WczytajZestaw(z);
    // All four fields are wrong from the start. With a single wrong field the messages would come
    // out the same in whatever order the checks ran.
    okno.AdvEdittNumerRegon->setText("123456789");
    okno.AdvEditPacjentPESEL->setText("44051401358");
    okno.AdvEditReceptaStart->setText("123");
    okno.AdvEditReceptaEnd->setText("456");
    okno.show();

    odmowa(QStringLiteral("Wypełnij poprawnie pole REGON!"));
    okno.AdvEdittNumerRegon->setText(kRegon);
    odmowa(QStringLiteral("Wprowadzono błędny PESEL pacjenta.\n\nPrzejdź na kartę Dane pacjenta i wpisz poprawny "
                          "numer PESEL!"));
    okno.AdvEditPacjentPESEL->setText(kPesel);
    odmowa(QStringLiteral("Numer recepty początkowej musi mieć 22 cyfr!"));
    // A refusal also puts the focus into the field to be mended. focusWidget() gives the child
    // that last got the focus in this window, so it does not depend on the window being the active
    // one.
    EXPECT_EQ(okno.focusWidget(), okno.AdvEditReceptaStart);
    okno.AdvEditReceptaStart->setText(zestawy::numer(1000));
    odmowa(QStringLiteral("Numer recepty końcowej musi mieć 22 cyfr!"));
    EXPECT_EQ(okno.focusWidget(), okno.AdvEditReceptaEnd);
    // One below the first number of 1000. A reversed range is reported as 0 forms and never
    // reaches the question.
    okno.AdvEditReceptaEnd->setText(zestawy::numer(999));
    odmowa(QStringLiteral("Liczba recept do wydruku: 0\nNumer ostatniej recepty jest mniejszy niż numer początkowej "
                          "recepty lub podane zakresy są błędne!"));
    // One typo too many in the last number: refused before a single number is built.
    okno.AdvEditReceptaEnd->setText(zestawy::numer(1000 + MaksReceptWZestawie));
    // The range runs from 1000 to 1000 plus the limit, both ends included, which is one form more
    // than allowed.
    odmowa(KomunikatZaDuzoRecept(MaksReceptWZestawie + 1));
    okno.AdvEditReceptaStart->setText(zestawy::numer(1));
    // From 1 to 2000000000 makes 2000000000 forms, a count that still fits a signed 32-bit integer
    // (at most 2147483647). The message has to name it exactly.
    okno.AdvEditReceptaEnd->setText(zestawy::numer(2000000000));
    odmowa(KomunikatZaDuzoRecept(2000000000));
    okno.AdvEditReceptaStart->setText(zestawy::numer(1000));
    // The question answered other than Yes keeps the window open and the record as it was.
    okno.AdvEditReceptaEnd->setText(zestawy::numer(999 + MaksReceptWZestawie));
    // The range now ends at 999 plus the limit, which from 1000 makes exactly the limit. That many
    // forms are still allowed, so the save gets as far as the question.
    EXPECT_FALSE(zapiszZPytaniem(MaksReceptWZestawie, dialogs::No));
    EXPECT_FALSE(zapiszZPytaniem(MaksReceptWZestawie, dialogs::Cancel));
    // Covers the refusals above as well as the two unanswered questions: until the question is
    // answered with Yes, the record is not touched.
    EXPECT_EQ(z, przed);
    EXPECT_TRUE(okno.isVisible());
    EXPECT_TRUE(zapiszZPytaniem(MaksReceptWZestawie));
    EXPECT_EQ(z.recepty_lista.size(), MaksReceptWZestawie);
    EXPECT_FALSE(okno.isVisible());
}

TEST_F(EdytorZestawu, StoredNumbersAreTheNumbersPrinted)
{
    // `ostatni` is what is typed as the last number and `koniec` what must be stored. The count
    // comes from the running parts alone: 44 - 42 + 1 = 3 for the second row, 45 - 42 + 1 = 4 for
    // the third. The rest of the typed last number is dropped, and the stored one is built like
    // the first number, with its own check digit.
    struct {
        const char* nazwa;
        QString pierwszy, ostatni;
        int liczba;
        QString koniec;
    } przypadki[] = {
        // Equal running parts: one form.
        {"one form", zestawy::numer(42), zestawy::numer(42), 1, zestawy::numer(42)},
        // Another prefix, fixed part and check digit in the typed last number: the stored last
        // number is the one the last form carries.
        {"other prefix", zestawy::numer(42), QStringLiteral("07999999000000000044") + QStringLiteral("91"), 3,
         zestawy::numer(44)},
        {"wrong check digit", zestawy::numer(42), zestawy::numer(45).left(21) + QStringLiteral("0"), 4,
         zestawy::numer(45)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // nowy() fills neither the REGON nor the PESEL, and the saves below go through. The
        // refusals seen in the order test are for numbers that were filled in wrongly.
        _DaneRecepty z = nowy(0);
        okno.WczytajZestaw(z);
        okno.AdvEditReceptaStart->setText(p.pierwszy);
        okno.AdvEditReceptaEnd->setText(p.ostatni);
        ASSERT_TRUE(zapiszZPytaniem(p.liczba));
        EXPECT_EQ(z.recepty_start, p.pierwszy);
        EXPECT_EQ(z.recepty_end, p.koniec);
        // Has to stop the test here on a wrong size, because last() on an empty list is not
        // allowed.
        ASSERT_EQ(z.recepty_lista.size(), p.liczba);
        EXPECT_EQ(z.recepty_lista.last(), p.koniec);
        // The numbers carry fresh check digits, whatever was typed.
        for (const QString& n : z.recepty_lista)
            EXPECT_EQ(n.right(1), CyfraKontrolnaRecepty(n.left(21))) << n.toStdString();
    }
}

// For uncoded sets the save takes a count in place of numbers, and works out the kind from the two
// boxes.
TEST_F(EdytorZestawu, UncodedCountsAndTheKindFromTheBoxes)
{
    _DaneRecepty z = nowy(1);
    okno.WczytajZestaw(z);
    // nowy() sets no count, yet the field comes up as 300. The test of the nine stamp lines relies
    // on the same number in its question.
    EXPECT_EQ(okno.AdvEditLiczbaRecept->text(), QStringLiteral("300"));
    okno.AdvEditLiczbaRecept->setText("0");
    odmowa(QStringLiteral("Liczba recept musi być większa niż 0"));
    // An empty field is treated like 0 and gets the same message.
    okno.AdvEditLiczbaRecept->clear();
    odmowa(QStringLiteral("Liczba recept musi być większa niż 0"));
    // The upper limit holds for a typed count just as for a range of numbers.
    okno.AdvEditLiczbaRecept->setText(QString::number(MaksReceptWZestawie + 1));
    odmowa(KomunikatZaDuzoRecept(MaksReceptWZestawie + 1));

    // The stored kind follows 1 + nrl + 2 * nurse from the boxes as they stand at the save, not
    // from the kind that was loaded: a set of kind 4 with both boxes cleared becomes 1, and kind 3
    // with only the first box checked becomes 2. Kind 10 has no boxes and stays 10.
    struct {
        int rodzaj;
        bool nrl, pielegniarka;
        int wynik;
    } przypadki[] = {
        {1, false, false, 1}, {1, true, false, 2}, {1, false, true, 3}, {1, true, true, 4},
        {4, false, false, 1}, {3, true, false, 2}, {10, false, false, 10},
    };
    for (const auto& p : przypadki) {
        // Packs the case into one number for the failure message: kind 3 with the first box
        // checked and the second clear reads 310.
        SCOPED_TRACE(p.rodzaj * 100 + p.nrl * 10 + p.pielegniarka);
        _DaneRecepty u = nowy(p.rodzaj);
        // Not a valid number on purpose. Saving an uncoded set must neither check this field nor
        // overwrite it.
        u.recepty_start = "stary";
        okno.WczytajZestaw(u);
        // Both boxes are set after loading, because loading sets them from the kind and would undo
        // an earlier choice.
        okno.AdvOfficeCheckReceptyNRL->setChecked(p.nrl);
        okno.AdvOfficeCheckBoxReceptaPielegniarkaPolozna->setChecked(p.pielegniarka);
        okno.AdvEditLiczbaRecept->setText("5");
        ASSERT_TRUE(zapiszZPytaniem(5));
        EXPECT_EQ(u.recepty_puste, p.wynik);
        // Uncoded forms have no numbers of their own, so the list holds the same 22 zeros once per
        // form. Its length still tells how many forms there are.
        EXPECT_EQ(u.recepty_lista, QStringList(5, QStringLiteral("0000000000000000000000")));
        EXPECT_EQ(u.recepty_start, QStringLiteral("stary")); // uncoded sets keep their numbers
        // Reopened, the boxes show the kind.
        okno.WczytajZestaw(u);
        EXPECT_EQ(okno.AdvOfficeCheckReceptyNRL->isChecked(), p.wynik == 2 || p.wynik == 4);
        EXPECT_EQ(okno.AdvOfficeCheckBoxReceptaPielegniarkaPolozna->isChecked(), p.wynik == 3 || p.wynik == 4);
        EXPECT_EQ(okno.AdvEditLiczbaRecept->text(), QStringLiteral("300")); // the record's count, not the list's
    }
}

// The number fields are locked for such a set, so a save may change the other data but has to
// leave the numbers, the list and the range flag alone.
TEST_F(EdytorZestawu, ASetWithANumberListKeepsItsNumbers)
{
    _DaneRecepty z = nowy(0);
    z.recepty_zakres = false;
    z.recepty_start = zestawy::numer(7);
    z.recepty_end = zestawy::numer(9);
    // The list has a gap: 8 is missing. A save that rebuilt the list from the first and last
    // number would give three entries, 7, 8 and 9, and would be caught here.
    z.recepty_lista = {zestawy::numer(7), zestawy::numer(9)};
    z.recepty_ilosc = 2;
    okno.WczytajZestaw(z);
    EXPECT_FALSE(okno.AdvEditReceptaStart->isEnabled());
    EXPECT_FALSE(okno.LabelPlikXMZ->isHidden());
    okno.AdvEditLekarzNazwa->setText("lek. Ewa Zięba");
    ASSERT_TRUE(okno.ZapiszZestaw()); // no question
    EXPECT_EQ(z.lek_nazwa, QStringLiteral("lek. Ewa Zięba"));
    EXPECT_EQ(z.recepty_lista, (QStringList{zestawy::numer(7), zestawy::numer(9)}));
    EXPECT_EQ(z.recepty_start, zestawy::numer(7));
    EXPECT_EQ(z.recepty_end, zestawy::numer(9));
    EXPECT_FALSE(z.recepty_zakres);
}

// The REGON controls are hidden for these kinds, so nobody could fill the number in; the save has
// to pass with it empty.
TEST_F(EdytorZestawu, VeterinarySetsPassWithoutARegon)
{
    for (int rodzaj : {100, 101}) {
        _DaneRecepty z = nowy(rodzaj);
        okno.WczytajZestaw(z);
        // Follows from nowy(), which turns sw_drukuj off for the veterinary kinds.
        EXPECT_FALSE(okno.AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadOgolne->isChecked());
        okno.AdvEditReceptaStart->setText(zestawy::numer(10, "02"));
        okno.AdvEditReceptaEnd->setText(zestawy::numer(11, "02"));
        ASSERT_TRUE(zapiszZPytaniem(2));
        EXPECT_EQ(z.recepty_puste, rodzaj);
        EXPECT_TRUE(z.sw_regon.isEmpty());
        // The "02" given to the number helper has to reach the generated list too: the numbers
        // between the ends are built from the typed first number.
        EXPECT_EQ(z.recepty_lista, (QStringList{zestawy::numer(10, "02"), zestawy::numer(11, "02")}));
    }
}

// The record has seven line fields for the stamp, the name and six lines. Longer stamps lose
// nothing, because the RTF holds the full text and is what the editor reads back.
TEST_F(EdytorZestawu, NineStampLinesKeepSevenAsLinesAndAllAsRtf)
{
    _DaneRecepty z = nowy(1);
    okno.WczytajZestaw(z);
    QStringList linie;
    // The Polish letters are there so that the way through RTF and back is tried with characters
    // outside ASCII.
    for (int i = 1; i <= 9; ++i)
        linie << QStringLiteral("linia %1 ąę").arg(i);
    okno.RichEditReceptyZakres->setPlainText(linie.join('\n'));
    ASSERT_TRUE(zapiszZPytaniem(300));
    // The first paragraph goes to the name and the next six to the numbered lines; paragraphs 8
    // and 9 have no field of their own.
    EXPECT_EQ((QStringList{z.sw_nazwa, z.sw_linia1, z.sw_linia2, z.sw_linia3, z.sw_linia4, z.sw_linia5, z.sw_linia6}),
              linie.mid(0, 7));
    // Read into a separate document, so that the check looks at the stored RTF and not at what the
    // editor still has on screen.
    QTextDocument d;
    richtext::readRtf(z.DANE_SW_RTF, &d);
    EXPECT_EQ(d.toPlainText(), linie.join('\n'));
    // Reopened, the RTF is what comes back.
    okno.WczytajZestaw(z);
    // Nine lines come back although the fields hold seven, so stored RTF takes precedence over the
    // lines.
    EXPECT_EQ(okno.RichEditReceptyZakres->toPlainText(), linie.join('\n'));
}

// A save that leaves the provider as it was rewrites none of its stored text: a stamp stored as
// plain lines (no RTF) stays so. Another program that had the set open before is then refused,
// when this one marked the set printed, naming the mark only, not a provider nobody changed.
TEST_F(EdytorZestawu, ASaveThatLeavesTheProviderKeepsItsStoredText)
{
    using testenv::DrugiProgram;
    zestawy::Zestaw s;
    s.nazwa = QStringLiteral("<b>Przychodnia</b> Zdrowie");
    const int id = zestawy::zapisz(dm, s);
    ASSERT_GT(id, 0);
    // The whole row is kept for the comparison after the save.
    const Wiersz przed = wiersz("ZESTAWY_RECEPT", "idz", id);
    ASSERT_EQ(przed.value("DANE_SW_RTF").toString(), QString());
    // Has to be opened before this program saves and marks the set. The refusal at the end depends
    // on its having read the older state.
    DrugiProgram inny(dm.ADOBaza.path(), DrugiProgram::zapiszWczytany(id));
    ASSERT_TRUE(inny.trzyma());

    _DaneRecepty z;
    ASSERT_TRUE(dm.WczytajZestawZBazy(id, z));
    // A copy of the set as it was read. The editor changes z itself, so without the copy nothing
    // would be left to tell which fields the user really changed.
    const _DaneRecepty wczytany = z;
    // This load also passes a function that writes the set to the data file. It captures by
    // reference, so id, z and the copy must live until the save below is finished.
    okno.WczytajZestaw(z, [&](_DaneRecepty& zapisywany) { return ZapiszZestawZEdytora(dm, id, zapisywany, &wczytany); });
    ASSERT_TRUE(zapiszZPytaniem(s.ilosc));
    const Wiersz po = wiersz("ZESTAWY_RECEPT", "idz", id);
    EXPECT_EQ(po.value("DANE_SW_RTF").toString(), QString());
    EXPECT_EQ(po.value("sw_nazwa").toString(), s.nazwa);
    // Equality of the whole row shows that a save without edits leaves no trace in any column.
    EXPECT_EQ(po, przed);

    ASSERT_TRUE(dm.UstawWydrukowany(id, true, QDateTime::currentDateTime()));
    // The reason names the mark alone. Had the save rewritten the stamp in another form, the other
    // program would see a changed provider as well.
    EXPECT_EQ(inny.zatwierdz(), QStringLiteral("odmowa: oznaczono go jako wydrukowany"));
}

// A pick runs through up to three dialogs: the register window, the question whether to load the
// person's default provider, and a message with the outcome. The steps build on each other, since
// the editor is loaded once and keeps what each pick left.
TEST_F(EdytorZestawu, PickingAPrescriberAndTheirDefaultProvider)
{
    wstawSwiadczeniodawce("CEBULA", kRegon, 0, 1);
    wstawSwiadczeniodawce("CE%", "612345679", 0, 0); // would match "CEBULA" by a pattern
    // The print scope of a prescriber sets two boxes: with 2 the licence number code is printed
    // and the identifier field is not, with 1 it is the other way round.
    wstaw("LEKARZE", {{"nazwa1", "Anna Łukasiewicz"}, {"nazwa2", "internista"}, {"numer_umowy", "1234567"},
                      {"lek_telefon", "42 111 22 33"}, {"domyslnySwiad", "CEBULA"}, {"lek_drukuj_zakres", 2}});
    // In an SQL pattern "_" stands for one character, so "C_BULA" would match "CEBULA". The search
    // must compare plainly and find nothing.
    wstaw("LEKARZE", {{"nazwa1", "Bogdan Ćma"}, {"numer_umowy", "7654321"}, {"domyslnySwiad", "C_BULA"},
                      {"lek_drukuj_zakres", 1}});
    wstaw("LEKARZE", {{"nazwa1", "Celina Żak"}, {"domyslnySwiad", "CE%"}, {"lek_drukuj_zakres", 3}});

    // Prepares one pick from the register of prescribers. The handler plays the user inside the
    // modal window: it calls FormActivate by hand, sets the row and double-clicks. `wiersz` is
    // captured by value because the handler runs after this lambda has returned.
    const auto wybierz = [&](int wiersz) {
        testenv::dialogs().expectModal([this, wiersz](QDialog* w) {
            EXPECT_EQ(w, &lekarze);
            EXPECT_TRUE(lekarze.TrybWyboru());
            lekarze.FormActivate();
            lekarze.DBAdvGridNabywcy->setCurrentIndex(lekarze.Model->index(wiersz, 3));
            lekarze.DBAdvGridNabywcyDblClick();
            return lekarze.result();
        });
    };
    // Buttons are answered by position: 0 is "Tak" and 1 is "Nie", which must also be the default,
    // so that a bare Enter does not replace the provider.
    const auto pytanie = [](const QString& nazwa, int odpowiedz) {
        testenv::dialogs().expect(Kind::Task, [nazwa, odpowiedz](const dialogs::Request& r) {
            EXPECT_EQ(r.text, QStringLiteral("Osoba ma przypisanego świadczeniodawcę [") + nazwa +
                                  QStringLiteral("]\nCzy wczytać jego dane?"));
            EXPECT_EQ(r.defaultButton, 1); // "Nie"
            return QVariant(odpowiedz);
        });
    };

    _DaneRecepty z = nowy(0);
    okno.WczytajZestaw(z);
    // "Nie": only the prescriber.
    wybierz(0);
    pytanie("CEBULA", 1);
    okno.Button1->click();
    EXPECT_EQ(okno.AdvEditLekarzNazwa->text(), QStringLiteral("Anna Łukasiewicz"));
    EXPECT_EQ(okno.AdvEditLekarzLinia1->text(), QStringLiteral("internista"));
    EXPECT_EQ(okno.AdvEdittNumerPWZ->text(), QStringLiteral("1234567"));
    EXPECT_EQ(okno.AdvEditLekarzTelefon->text(), QStringLiteral("42 111 22 33"));
    EXPECT_FALSE(okno.AdvOfficeCheckBoxDrukujLearzaWPoluId->isChecked());
    EXPECT_TRUE(okno.AdvOfficeCheckBoxDrukujKodPWZ->isChecked());
    // The name stays empty, which shows that answering "Nie" leaves the provider controls
    // untouched.
    EXPECT_TRUE(okno.AdvEditNazSkroc->text().isEmpty());

    // "Tak": the provider as well.
    wybierz(0);
    pytanie("CEBULA", 0);
    testenv::dialogs().expectMessage();
    okno.Button1->click();
    EXPECT_EQ(ostatniTekst(), QStringLiteral("Dane świadczeniodawcy zostały wczytane."));
    EXPECT_EQ(okno.AdvEditNazSkroc->text(), QStringLiteral("CEBULA"));
    EXPECT_EQ(okno.AdvEdittNumerRegon->text(), kRegon);
    // The column names mislead: `logo` holds the stamp picture and `logoSW` the logo. This line
    // and the next one would catch a swap.
    EXPECT_EQ(okno.AdvEditPieczatka->text(), QStringLiteral("/obrazy/CEBULA-pieczatka.jpg"));
    EXPECT_EQ(okno.AdvEditLogo->text(), QStringLiteral("/obrazy/CEBULA-logo.png"));
    // CEBULA was stored with print scope 1, so general data without the REGON.
    EXPECT_TRUE(okno.AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadOgolne->isChecked());
    EXPECT_FALSE(okno.AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadREGON->isChecked());
    EXPECT_EQ(opis(okno.RichEditReceptyZakres->document()),
              QStringLiteral("C:[b]CEBULA[/] sp. z o.o.\nC:ul. Długa 5\nC:00-950 Łódź"));

    // A default provider that is not in the register: the prescriber stays copied.
    wybierz(1);
    pytanie("C_BULA", 0);
    testenv::dialogs().expectMessage();
    okno.Button1->click();
    EXPECT_EQ(ostatniTekst(), QStringLiteral("Brak w bazie świadczeniodawcy o tej nazwie [C_BULA]!"));
    EXPECT_EQ(okno.AdvEditLekarzNazwa->text(), QStringLiteral("Bogdan Ćma"));
    EXPECT_TRUE(okno.AdvOfficeCheckBoxDrukujLearzaWPoluId->isChecked());
    EXPECT_FALSE(okno.AdvOfficeCheckBoxDrukujKodPWZ->isChecked());
    // A failed search does not clear anything: the provider of the earlier pick is still there.
    EXPECT_EQ(okno.AdvEditNazSkroc->text(), QStringLiteral("CEBULA"));

    // "%" in the name is a plain character: it finds its own provider.
    wybierz(2);
    pytanie("CE%", 0);
    testenv::dialogs().expectMessage();
    okno.Button1->click();
    EXPECT_EQ(okno.AdvEditNazSkroc->text(), QStringLiteral("CE%"));
    EXPECT_EQ(okno.AdvEdittNumerRegon->text(), QStringLiteral("612345679"));

    // Closed without a pick: nothing changes.
    testenv::dialogs().expectModal([](QDialog*) { return 0; });
    okno.Button1->click();
    EXPECT_EQ(okno.AdvEditLekarzNazwa->text(), QStringLiteral("Celina Żak"));
}

TEST_F(EdytorZestawu, PickingAProviderCopiesItsDataAndPrintScope)
{
    wstawSwiadczeniodawce("ALFA", kRegon, 0, 2);
    const int idBeta = wstawSwiadczeniodawce("BETA", "", 0, 3);
    // Written straight into the table because the helper has no such column. BETA now has both
    // plain lines and RTF, and the text read below must be that of the RTF.
    surowySql(QStringLiteral("update DANE_JEDNOSTKI set DANE_SW_RTF='{\\rtf1\\ansi {\\b Beta RTF}}' where idj=%1")
                  .arg(idBeta));
    _DaneRecepty z = nowy(0);
    okno.WczytajZestaw(z);
    // Too short to be a REGON. The pick has to replace it and also bring the text colour back to
    // black, the colour of a number that passes.
    okno.AdvEdittNumerRegon->setText("12");
    const auto wybierz = [&](int wiersz) {
        // The register serves two purposes. Opened from the editor it must be in its choosing
        // mode, where the button that takes the marked row is not hidden.
        testenv::dialogs().expectModal([this, wiersz](QDialog* w) {
            EXPECT_EQ(w, &swiadczeniodawcy);
            EXPECT_TRUE(swiadczeniodawcy.TrybWyboru());
            EXPECT_FALSE(swiadczeniodawcy.AdvGlowButton2->isHidden());
            swiadczeniodawcy.FormActivate();
            swiadczeniodawcy.DBAdvGridNabywcy->setCurrentIndex(swiadczeniodawcy.Model->index(wiersz, 1));
            swiadczeniodawcy.AdvGlowButton2->click();
            return swiadczeniodawcy.result();
        });
    };
    wybierz(0);
    okno.Button2->click();
    EXPECT_EQ(okno.AdvEditNazSkroc->text(), QStringLiteral("ALFA"));
    EXPECT_EQ(okno.AdvEdittNumerRegon->text(), kRegon);
    EXPECT_EQ(okno.AdvEdittNumerRegon->palette().color(QPalette::Text), QColor(Qt::black));
    // Print scope 2 gives the REGON without the general data; BETA below has scope 3, which clears
    // both boxes.
    EXPECT_FALSE(okno.AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadOgolne->isChecked());
    EXPECT_TRUE(okno.AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadREGON->isChecked());
    wybierz(1);
    okno.Button2->click();
    EXPECT_EQ(okno.AdvEditNazSkroc->text(), QStringLiteral("BETA"));
    EXPECT_EQ(okno.RichEditReceptyZakres->toPlainText(), QStringLiteral("Beta RTF"));
    EXPECT_FALSE(okno.AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadOgolne->isChecked());
    EXPECT_FALSE(okno.AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadREGON->isChecked());
}

// The REGON decides what the button does: if no row has it a new one is added, if one row has it
// that row is changed, and with two the write is refused. The provider written becomes the default
// one, marked by `kod` 100, and the earlier default goes back to 0.
TEST_F(EdytorZestawu, ProviderIntoTheRegisterBecomesTheOnlyDefault)
{
    const int idStary = wstawSwiadczeniodawce("STARY", "612345679", 100);
    _DaneRecepty z = nowy(0);
    okno.WczytajZestaw(z);

    // A wrong or empty REGON stores nothing.
    for (const char* regon : {"", "123456789", "12345678"}) {
        okno.AdvEdittNumerRegon->setText(regon);
        testenv::dialogs().expectMessage();
        okno.ButtonZapiszAkt->click();
        EXPECT_EQ(ostatniTekst(),
                  QStringLiteral("Aby zapisać dane do bazy danych wypełnij poprawnie pole z numerem REGON!"));
    }
    EXPECT_EQ(okno.AdvEdittNumerRegon->palette().color(QPalette::Text), QColor(Qt::red));

    // A new REGON: a new row, the default one; the old default is cleared.
    okno.AdvEdittNumerRegon->setText(kRegon);
    okno.AdvEditNazSkroc->setText("NOWY");
    okno.AdvEditPieczatka->setText("/p.jpg");
    okno.AdvEditLogo->setText("/l.png");
    okno.AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadOgolne->setChecked(false);
    okno.AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadREGON->setChecked(true);
    okno.RichEditReceptyZakres->setPlainText("Nowy ZOZ\nul. Krótka 1");
    // First the answer "Nie", to see that nothing is written before the question has been agreed
    // to.
    testenv::dialogs().expectQuestion(dialogs::No);
    okno.ButtonZapiszAkt->click();
    EXPECT_EQ(ostatniTekst(), QStringLiteral("Czy chcesz zapisać świadczeniodawcę do bazy danych?"));
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "nazwa_skrot"), QStringList{"STARY"});
    testenv::dialogs().expectQuestion(dialogs::Yes);
    okno.ButtonZapiszAkt->click();
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "nazwa_skrot"), (QStringList{"STARY", "NOWY"}));
    // The two writes belong together: the new row gets 100 and the old default drops to 0, so one
    // default remains.
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "kod"), (QStringList{"0", "100"}));
    const int idNowy = kolumna("DANE_JEDNOSTKI", "idj").last().toInt();
    Wiersz w = wiersz("DANE_JEDNOSTKI", "idj", idNowy);
    EXPECT_EQ(w["umowa"].toString(), kRegon);
    EXPECT_EQ(w["logo"].toString(), QStringLiteral("/p.jpg"));
    EXPECT_EQ(w["logoSW"].toString(), QStringLiteral("/l.png"));
    // General data off and REGON on is stored as scope 2, the reverse of what a pick does with it.
    EXPECT_EQ(w["sw_drukuj_zakres"].toInt(), 2);
    EXPECT_EQ(w["nazwa1"].toString(), QStringLiteral("Nowy ZOZ"));
    EXPECT_EQ(w["nazwa2"].toString(), QStringLiteral("ul. Krótka 1"));
    EXPECT_EQ(w["nazwa3"].toString(), QString());
    EXPECT_FALSE(w["DANE_SW_RTF"].toString().isEmpty());

    // The same REGON again: the row is changed, still the one default.
    okno.AdvEditNazSkroc->setText("ZMIENIONY");
    okno.AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadOgolne->setChecked(true);
    testenv::dialogs().expectQuestion(dialogs::Yes);
    okno.ButtonZapiszAkt->click();
    EXPECT_EQ(ostatniTekst(), QStringLiteral("Czy chcesz zmodyfikować dane świadczeniodawcy w bazie danych?"));
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "nazwa_skrot"), (QStringList{"STARY", "ZMIENIONY"}));
    // With both boxes checked the scope goes back to 0.
    EXPECT_EQ(wiersz("DANE_JEDNOSTKI", "idj", idNowy)["sw_drukuj_zakres"].toInt(), 0);
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "kod"), (QStringList{"0", "100"}));

    // Two rows with the REGON: refused with the system's own spelling.
    surowySql(QStringLiteral("update DANE_JEDNOSTKI set umowa='%1', kod=100 where idj=%2").arg(kRegon).arg(idStary));
    // Both dialogs are expected: the question comes first, and the refusal follows once it has
    // been answered with Yes.
    testenv::dialogs().expectQuestion(dialogs::Yes);
    testenv::dialogs().expectMessage();
    okno.ButtonZapiszAkt->click();
    EXPECT_EQ(ostatniTekst(), QStringLiteral("Nie moźna zapisać danych do bazy ponieważ w bazie świadczeniodawców jest "
                                             "więcej niż jeden wpisów o tym numerze REGON"));
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "nazwa_skrot"), (QStringList{"STARY", "ZMIENIONY"}));
}

TEST_F(EdytorZestawu, ARefusedRegisterWriteChangesNothing)
{
    wstawSwiadczeniodawce("STARY", "612345679", 100);
    // The trigger makes each later insert into the table fail with the database's own message for
    // a full disk. It is created after the provider above, whose insert would otherwise fail too.
    surowySql("create trigger odmowa before insert on DANE_JEDNOSTKI begin select raise(abort, 'database or disk is full'); end");
    _DaneRecepty z = nowy(0);
    okno.WczytajZestaw(z);
    okno.AdvEdittNumerRegon->setText(kRegon);
    testenv::dialogs().expectQuestion(dialogs::Yes);
    testenv::dialogs().expectMessage();
    okno.ButtonZapiszAkt->click();
    EXPECT_TRUE(ostatniTekst().startsWith(QStringLiteral("Nie udało się zapisać danych świadczeniodawcy w bazie danych. "
                                                         "Dane nie zostały zmienione.")))
        << ostatniTekst().toStdString();
    // The database's message must not reach the user as it is; it is turned into a reason in
    // Polish at the end of the text.
    EXPECT_TRUE(ostatniTekst().endsWith(QStringLiteral("\n\nPowód: na dysku zabrakło miejsca."))) << ostatniTekst().toStdString();
    // The old provider is still the default. Adding a provider also clears the earlier default, so
    // a failed insert must not leave that half behind.
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "kod"), QStringList{"100"});
}

TEST_F(EdytorZestawu, ShortcutsPicturesAndTheToolbar)
{
    _DaneRecepty z = nowy(0);
    okno.WczytajZestaw(z);
    okno.show();
    // Key presses reach shortcuts and the focused field reliably only in the active window.
    QApplication::setActiveWindow(&okno);

    // Ctrl+B around the selection of the short name.
    okno.AdvEditNazSkroc->setText("Przychodnia Zdrowie");
    okno.AdvEditNazSkroc->setFocus();
    // "Przychodnia" has 11 letters, so the selection ends before the space.
    okno.AdvEditNazSkroc->setSelection(0, 11);
    QTest::keyClick(okno.AdvEditNazSkroc, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(okno.AdvEditNazSkroc->text(), QStringLiteral("<b>Przychodnia</b> Zdrowie"));
    // The tags added by the first shortcut moved the second word: 3 + 11 + 4 characters and a
    // space put it at 19.
    okno.AdvEditNazSkroc->setSelection(19, 7);
    QTest::keyClick(okno.AdvEditNazSkroc, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(okno.AdvEditNazSkroc->text(), QStringLiteral("<b>Przychodnia</b> <i>Zdrowie</i>"));
    // In the stamp text it does nothing.
    okno.RichEditReceptyZakres->setPlainText("Tekst");
    okno.RichEditReceptyZakres->setFocus();
    okno.RichEditReceptyZakres->selectAll();
    QTest::keyClick(okno.RichEditReceptyZakres, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(okno.RichEditReceptyZakres->toPlainText(), QStringLiteral("Tekst"));

    // The toolbar: bold, then right alignment; the buttons follow the selection.
    okno.btnBold->click();
    okno.btnRight->click();
    EXPECT_EQ(opis(okno.RichEditReceptyZakres->document()), QStringLiteral("R:[b]Tekst[/]"));
    // textCursor() returns a copy, so clearing its selection has no effect until it is set back.
    // The buttons are then read from the format at the cursor.
    QTextCursor c = okno.RichEditReceptyZakres->textCursor();
    c.clearSelection();
    okno.RichEditReceptyZakres->setTextCursor(c);
    EXPECT_TRUE(okno.btnBold->isChecked());
    EXPECT_TRUE(okno.btnRight->isChecked());
    EXPECT_EQ(okno.btnFontColor->toolTip(), QStringLiteral("Kolor tekstu"));

    // Pictures: tag 1 the logo, tag 2 the stamp.
    okno.AdvEditLogo->setText("/stary-logo.png");
    testenv::dialogs().expectFile(Kind::OpenFile, "/obrazy/pieczątka.jpg");
    okno.Button3->click();
    EXPECT_EQ(okno.AdvEditPieczatka->text(), QStringLiteral("/obrazy/pieczątka.jpg"));
    testenv::dialogs().expectFile(Kind::OpenFile, QString()); // cancelled
    okno.Button9->click();
    EXPECT_EQ(okno.AdvEditLogo->text(), QStringLiteral("/stary-logo.png"));
    // Each picture has its own clearing button, so the stamp path is checked right after the logo
    // is emptied.
    okno.Button10->click();
    EXPECT_TRUE(okno.AdvEditLogo->text().isEmpty());
    EXPECT_EQ(okno.AdvEditPieczatka->text(), QStringLiteral("/obrazy/pieczątka.jpg"));
    okno.Button4->click();
    EXPECT_TRUE(okno.AdvEditPieczatka->text().isEmpty());

    // Every showing starts on the provider page.
    okno.hide();
    okno.AdvOfficePagerDaneLekPac->setCurrentIndex(1);
    okno.show();
    EXPECT_EQ(okno.AdvOfficePagerDaneLekPac->currentIndex(), 0);
}

// Every page of every kind fits the screen with its texts whole; VELSANO_ZRZUTY names a folder
// that gets a picture of each for a look.
TEST_F(EdytorZestawu, EveryPageShowsItsTextsWhole)
{
    // Empty when the variable is not set, and then no pictures are written; the checks run either
    // way.
    const QString folder = qEnvironmentVariable("VELSANO_ZRZUTY");
    // One kind for each layout of the controls: numbers, count with the two boxes, count alone,
    // and veterinary.
    for (int rodzaj : {0, 1, 10, 100}) {
        _DaneRecepty z = nowy(rodzaj);
        z.sw_nazwa = "<b>Niepubliczny Zakład Opieki Zdrowotnej „Źródło”</b>";
        z.sw_linia1 = "ul. Żółkiewskiego 12, 90-001 Łódź";
        z.sw_regon = kRegon;
        z.lek_nazwa = "lek. Grzegorz Brzęczyszczykiewicz";
        // The coded set is given a list instead of a range, because the note about the file is
        // then shown as well and takes up room.
        if (rodzaj == 0) {
            z.recepty_zakres = false;
            z.recepty_start = zestawy::numer(1);
            z.recepty_end = zestawy::numer(300);
        }
        okno.WczytajZestaw(z);
        okno.show();
        for (int strona = 0; strona < okno.AdvOfficePagerDaneLekPac->count(); ++strona) {
            // For the veterinary kind the patient page is hidden, so it cannot be looked at.
            if (!okno.AdvOfficePagerDaneLekPac->isTabVisible(strona))
                continue;
            okno.AdvOfficePagerDaneLekPac->setCurrentIndex(strona);
            // Lets the page change be laid out and painted before the sizes are measured and the
            // picture is taken.
            QApplication::processEvents();
            SCOPED_TRACE(QStringLiteral("kind %1 page %2").arg(rodzaj).arg(strona).toStdString());
            EXPECT_LE(okno.width(), 1280);
            EXPECT_LE(okno.height(), 1000);
            zrzuty::sprawdzOkno(okno);
            if (!folder.isEmpty())
                okno.grab().save(QStringLiteral("%1/edytor-%2-%3.png").arg(folder).arg(rodzaj).arg(strona));
        }
        // Closed before the next kind is loaded, so that each one is laid out by a fresh showing.
        okno.hide();
    }
}

} // namespace
