// The patient editor through its widgets: the PESEL filling the birth date and sex, the branch and
// entitlement rules, the foreign identifier, the checks of a save and the duplicate PESEL.
#include "PacjenciTestSupport.h"

#include "issuing/FormPacjentDodaj.h"
#include "issuing/Panstwa.h"
#include "platform/dialogs/Commands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>

using namespace pacjencitest;

namespace {

// Each test gets its own form, tied to the dataset of dm, so a save travels from the widgets
// through ADOQueryPacjenci into D_PACJENT, and the tests read the table back with wiersze and
// liczba.
class EdytorPacjenta : public PacjenciTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, and the query is opened before the form is given its
        // address, so every test starts with a form that has an open dataset to work on.
        PacjenciTest::SetUp();
        dm.ADOQueryPacjenci.open();
        okno.zbiorPacjentow = &dm.ADOQueryPacjenci;
    }
    // A patient that passes every check.
    void wypelnij(const QString& pesel = QStringLiteral("80030512340"))
    {
        okno.AdvEditImie->setText(QStringLiteral("Anna"));
        okno.AdvEditNazwisko->setText(QStringLiteral("Żółć"));
        // Setting a complete, valid PESEL also fills the birth date and the sex, just as typing it
        // does. That is why no date is set here and yet the save passes its birth date check.
        okno.AdvEditNazwaPesel->setText(pesel);
        okno.AdvEditMiejscowosc->setText(QStringLiteral("Łódź"));
        okno.AdvOfficeComboBoxOdzial->setCurrentIndex(5); // "05 - Łodzki"
    }
    // "Zapisz" as a click runs it; the texts of the messages it showed.
    QStringList zapisz()
    {
        // The dialog recorder keeps the messages of the whole test, so the count before the click
        // marks where the new ones begin. Without it the second save of a test would also return
        // the first one's text.
        const qsizetype przed = testenv::dialogs().shown().size();
        dialogs::runCommand([this] { okno.Button3Click(); });
        return testenv::dialogs().texts().mid(przed);
    }
    // One form serves the whole test: what one save leaves in the widgets is still there at the
    // next, until PrzygotujEdycjePacjenta starts a new edit. SaveChecksStopAtTheFirstFailure
    // builds on this.
    TFormPacjentDodaj okno;
};

TEST_F(EdytorPacjenta, PeselFillsBirthDateAndSexAsItIsTyped)
{
    okno.PrzygotujEdycjePacjenta(true);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Nowy pacjent"));
    // The date comes from the first six digits and the sex from the tenth, even for F and odd for
    // M. In 05311211118 the month 31 less 20 is 11, the year is 2005 and the tenth digit is 1:
    // 12-11-2005 and M.
    const struct { const char* pesel; const char* data; const char* plec; } przypadki[] = {
        {"80030512340", "05-03-1980", "F"},
        {"44051401359", "14-05-1944", "M"},
        {"02270803624", "08-07-2002", "F"}, // months 21-32: born from 2000 on
        {"05311211118", "12-11-2005", "M"},
    };
    for (const auto& p : przypadki) {
        // The form is shared by the cases, so the three fields are emptied first. A date left by
        // the previous case would fail the check made after ten digits.
        okno.AdvEditNazwaPesel->clear();
        okno.AdvEditDataUr->clear();
        okno.AdvEditPlec->setEditText(QString());
        const QString pesel = QString::fromLatin1(p.pesel);
        // Keys are sent one by one, so the form reacts to every partial number. Ten digits must
        // give no date yet and must show the error label.
        QTest::keyClicks(okno.AdvEditNazwaPesel, pesel.left(10));
        EXPECT_TRUE(okno.AdvEditDataUr->text().isEmpty()) << p.pesel;
        // isHidden reads whether the label itself was hidden. isVisible would also be false for a
        // label that is switched on inside a window that is not on screen.
        EXPECT_FALSE(okno.LabelErrorPesel->isHidden()) << p.pesel;
        QTest::keyClicks(okno.AdvEditNazwaPesel, pesel.mid(10) + QStringLiteral("7")); // a twelfth does not go in
        EXPECT_EQ(okno.AdvEditNazwaPesel->text(), pesel);
        EXPECT_EQ(okno.AdvEditDataUr->text(), QString::fromLatin1(p.data));
        EXPECT_EQ(okno.AdvEditPlec->currentText(), QString::fromLatin1(p.plec));
        EXPECT_TRUE(okno.LabelErrorPesel->isHidden());
    }
    // Only the last digit differs from the first case. The weighted sum of the first ten digits is
    // 90, so the check digit has to be 0, and 1 makes the number wrong.
    okno.AdvEditNazwaPesel->setText(QStringLiteral("80030512341"));
    EXPECT_FALSE(okno.LabelErrorPesel->isHidden());
    // An empty PESEL counts as not given rather than wrong, so the error goes away. The save
    // treats it the same way.
    okno.AdvEditNazwaPesel->clear();
    EXPECT_TRUE(okno.LabelErrorPesel->isHidden());
}

TEST_F(EdytorPacjenta, BranchDecidesTheEntitlementControls)
{
    okno.PrzygotujEdycjePacjenta(true);
    // A new patient starts without a branch. The entitlement is already "X" behind the hidden box,
    // so a patient saved without touching it still gets a value.
    EXPECT_EQ(okno.AdvOfficeComboBoxOdzial->currentText(), QString());
    EXPECT_EQ(okno.AdvOfficeComboBoxUpr->currentText(), QStringLiteral("X"));
    EXPECT_TRUE(okno.AdvOfficeComboBoxUpr->isHidden());
    EXPECT_TRUE(okno.LabelUprawnienia->isHidden());
    EXPECT_TRUE(okno.AdvEditNumerDokumentuUprawnien->isHidden());

    okno.AdvOfficeComboBoxOdzial->setCurrentText(QStringLiteral("07 - Mazowiecki"));
    EXPECT_FALSE(okno.AdvOfficeComboBoxUpr->isHidden());
    EXPECT_FALSE(okno.LabelUprawnienia->isHidden());
    EXPECT_TRUE(okno.AdvEditNumerDokumentuUprawnien->isHidden()); // "X": no document
    // An entitlement other than "X" brings up the document number box, and the choice also sets
    // the caption beside it, here the number of a donor's card.
    okno.AdvOfficeComboBoxUpr->setCurrentText(QStringLiteral("ZK - zasłużony dawca krwi lub przeszczepu"));
    EXPECT_FALSE(okno.AdvEditNumerDokumentuUprawnien->isHidden());
    EXPECT_EQ(okno.LabelNumerDokumentuUprawnien->text(), QStringLiteral("Nr legitymacji"));
    // The number at the start of the text decides: 17 and 00 are outside the accepted branches,
    // and an empty text or letters give no number. "ZK" stays chosen throughout, so the branch
    // overrides the entitlement when the document box is hidden.
    for (const char* zly : {"17 - Inny", "", "abc", "00"}) {
        okno.AdvOfficeComboBoxOdzial->setCurrentText(QString::fromLatin1(zly));
        EXPECT_TRUE(okno.AdvOfficeComboBoxUpr->isHidden()) << zly;
        EXPECT_TRUE(okno.AdvEditNumerDokumentuUprawnien->isHidden()) << zly;
    }
    // The accepted numbers are not one unbroken range, as 93 and 98 pass while 17 does not. A bare
    // "16" shows that the name after the number is not needed.
    for (const char* dobry : {"93 - Minister Sprawiedliwości", "98 - minister właściwy do spraw zdrowia", "16"}) {
        okno.AdvOfficeComboBoxOdzial->setCurrentText(QString::fromUtf8(dobry));
        EXPECT_FALSE(okno.AdvOfficeComboBoxUpr->isHidden()) << dobry;
    }
    // wypelnij picks its branch by position, so an entry added or removed before the fifth would
    // silently give its patient another branch.
    EXPECT_EQ(okno.AdvOfficeComboBoxOdzial->count(), 21);
    // The trailing space belongs to the entry. A trimmed list would fail here, and texts compared
    // with this one must carry the space too.
    EXPECT_EQ(okno.AdvOfficeComboBoxUpr->itemText(2), QStringLiteral("BW - decyzji wójta (burmistrza, prezydenta) "));
}

TEST_F(EdytorPacjenta, ProBoxesExcludeEachOtherAndIdentifierShowsItsControls)
{
    okno.PrzygotujEdycjePacjenta(true);
    okno.AdvOfficeCheckBoxProF->click();
    EXPECT_TRUE(okno.AdvOfficeCheckBoxProF->isChecked());
    // The first box is still ticked at this point, so one click has to do two things: tick its own
    // box and clear the other.
    okno.AdvOfficeCheckBoxProA->click();
    EXPECT_TRUE(okno.AdvOfficeCheckBoxProA->isChecked());
    EXPECT_FALSE(okno.AdvOfficeCheckBoxProF->isChecked());

    // The element type is spelled out because the list mixes combo boxes, a line edit and a label,
    // from which no common type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{okno.ComboBoxInnyIdentyfikatorTyp, okno.AdvEditInnyNr,
                                                      okno.AdvEditInnyPanstwo, okno.LabelInnyIdentyfikatorPanstwo})
        EXPECT_TRUE(w->isHidden());
    okno.CheckBoxInnyIdentyfikator->click();
    for (QWidget* w : std::initializer_list<QWidget*>{okno.ComboBoxInnyIdentyfikatorTyp, okno.AdvEditInnyNr,
                                                      okno.AdvEditInnyPanstwo, okno.LabelInnyIdentyfikatorPanstwo})
        EXPECT_FALSE(w->isHidden());

    // The country list: all 249 for a passport or seaman's book, the 33 marked ones otherwise.
    okno.ComboBoxInnyIdentyfikatorTyp->setCurrentText(QStringLiteral("Paszport"));
    // The handler that runs when the list opens is called directly. It fills the list for the
    // identifier type chosen at that moment, so it is called again after the type changes.
    okno.AdvEditInnyPanstwoDropDown();
    EXPECT_EQ(okno.AdvEditInnyPanstwo->count(), 249);
    EXPECT_EQ(okno.AdvEditInnyPanstwo->itemText(0), QStringLiteral("Afganistan"));
    EXPECT_EQ(okno.AdvEditInnyPanstwo->itemText(248), QStringLiteral("Zjednoczone Emiraty Arabskie"));
    okno.ComboBoxInnyIdentyfikatorTyp->setCurrentText(
        QStringLiteral("Numer dowodu osobistego w państwach UE i strefy Schengen"));
    okno.AdvEditInnyPanstwoDropDown();
    EXPECT_EQ(okno.AdvEditInnyPanstwo->count(), 33);
    // Ł is expected right after the names in L. Sorting by character code would put it behind Z
    // and move this entry to the end.
    EXPECT_EQ(okno.AdvEditInnyPanstwo->itemText(18), QStringLiteral("Łotwa"));
    // The number of visible rows follows the number of entries, so the short list opens in full
    // without scrolling.
    EXPECT_EQ(okno.AdvEditInnyPanstwo->maxVisibleItems(), 33);
}

TEST(Panstwa, ListAndCodes)
{
    // The size is asserted, not just expected, because the lines below read fixed positions and
    // would run out of range in a shorter list.
    ASSERT_EQ(ListaPanstw().size(), 249);
    // An entry is a mark T or N, a semicolon, the numeric code without leading zeros, a # and the
    // name. The T entries are the marked ones that NazwyPanstw(true) returns.
    EXPECT_EQ(ListaPanstw().first(), QStringLiteral("N;4#Afganistan "));
    EXPECT_EQ(ListaPanstw()[13], QStringLiteral("T;40#Austria "));
    EXPECT_EQ(ListaPanstw().last(), QStringLiteral("N;784#Zjednoczone Emiraty Arabskie"));
    // The loop stops one short of the end, because each entry but the last carries a trailing
    // space.
    for (int i = 0; i + 1 < ListaPanstw().size(); ++i)
        EXPECT_TRUE(ListaPanstw()[i].endsWith(QLatin1Char(' '))) << i;
    EXPECT_EQ(NazwyPanstw(true).size(), 33);
    // The lookup trims the name and ignores letter case, Polish letters included, so "  polska "
    // gives 616 and "WĘGRY" gives 348. An unknown or empty name gives an empty code instead of an
    // error.
    const struct { const char* nazwa; const char* kod; } kody[] = {
        {"Polska", "616"}, {"  polska ", "616"}, {"WĘGRY", "348"}, {"Wielka Brytania", "826"},
        {"Curaçao", "531"}, {"Sint Maarten", "534"}, {"Eswatini", "748"}, {"Watykan", "336"},
        {"Atlantyda", ""}, {"", ""},
    };
    for (const auto& k : kody)
        EXPECT_EQ(KodPanstwa(QString::fromUtf8(k.nazwa)), QString::fromLatin1(k.kod)) << k.nazwa;
    // Every code is a distinct ISO number.
    QSet<QString> widziane;
    for (const QString& w : ListaPanstw()) {
        // The code lies between the two leading characters and the #. In "T;40#Austria " the # is
        // at position 4, so 4 - 2 = 2 characters are taken from position 2: "40".
        const QString kod = w.mid(2, w.indexOf(QLatin1Char('#')) - 2);
        // The check has to come before the insert, since a set swallows a repeated value without a
        // sign.
        EXPECT_FALSE(widziane.contains(kod)) << kod.toStdString();
        widziane.insert(kod);
    }
}

// The editor refuses what the import refuses: a text that does not show or turns what follows
// around is never stored, and the message names its field.
TEST_F(EdytorPacjenta, ControlAndFormatCharactersAreRefused)
{
    auto& r = testenv::dialogs();
    const struct {
        // A pointer to member names the field without needing a form, and okno.*p.pole turns it
        // into the widget of this test's form.
        QLineEdit* TFormPacjentDodaj::*pole;
        // The samples cover a reversing pair around letters, a zero-width space inside a word, a
        // line separator at the end and a control character. The first three get the message about
        // format characters and the last the one about control characters.
        QString tekst;
        const char* komunikat;
    } przypadki[] = {
        {&TFormPacjentDodaj::AdvEditNazwisko, QStringLiteral("\u202Ekowo\u202CN"),
         "Usuń niewidoczne znaki formatujące z pola [Nazwisko]!"},
        {&TFormPacjentDodaj::AdvEditMiejscowosc, QStringLiteral("Ra\u200Bdom"),
         "Usuń niewidoczne znaki formatujące z pola [Miejscowość]!"},
        {&TFormPacjentDodaj::AdvEditUlica, QStringLiteral("Długa\u2028"), "Usuń niewidoczne znaki formatujące z pola [Ulica]!"},
        {&TFormPacjentDodaj::AdvEditImie, QStringLiteral("An\u0007na"), "Usuń znaki sterujące z pola [Imię]!"},
    };
    for (const auto& p : przypadki) {
        // Every case starts a new edit, because wypelnij does not touch the street. The bad street
        // of the third case could otherwise be what the fourth one reports.
        okno.PrzygotujEdycjePacjenta(true);
        wypelnij();
        (okno.*p.pole)->setText(p.tekst);
        // The expected message is announced before the save, since the dialog appears while the
        // click is still running.
        r.expectMessage();
        EXPECT_EQ(zapisz(), QStringList{QString::fromUtf8(p.komunikat)}) << p.komunikat;
        EXPECT_EQ(liczba(QStringLiteral("D_PACJENT")), 0);
    }
    // The same data without a bad character is stored. This proves that the refusals above came
    // from the characters and not from some other check.
    okno.PrzygotujEdycjePacjenta(true);
    wypelnij();
    EXPECT_TRUE(zapisz().isEmpty());
    EXPECT_EQ(liczba(QStringLiteral("D_PACJENT")), 1);
}

TEST_F(EdytorPacjenta, SaveChecksStopAtTheFirstFailure)
{
    okno.PrzygotujEdycjePacjenta(true);
    auto& r = testenv::dialogs();
    const QString zlyOddzial = QStringLiteral("Wypełnij pole [Oddział NFZ]!\r\n\r\nDla obcokrajowców lub osób z UE wpisz "
                                              "oddział NFZ ze względu na adres przebywania");
    // Each step mends only the field just complained about, so the next message shows which check
    // comes next: birth date, town, PESEL, branch, then the identifier's type, country and number.
    r.expectMessage();
    EXPECT_EQ(zapisz(), QStringList{QStringLiteral("Wypełnij datę urodzenia pacjenta!")});
    okno.AdvEditDataUr->setText(QStringLiteral("01-01-1990"));
    r.expectMessage();
    EXPECT_EQ(zapisz(), QStringList{QStringLiteral("Wypełnij pole [Miejscowość]!")});
    okno.AdvEditMiejscowosc->setText(QStringLiteral("Radom"));
    // The branch is still empty here too, so getting the PESEL message proves that the PESEL is
    // checked before the branch.
    okno.AdvEditNazwaPesel->setText(QStringLiteral("80030512341"));
    r.expectMessage();
    EXPECT_EQ(zapisz(), QStringList{QStringLiteral("Niepoprawny numer PESEL!")});
    okno.AdvEditNazwaPesel->clear();
    r.expectMessage();
    EXPECT_EQ(zapisz(), QStringList{zlyOddzial});
    okno.AdvOfficeComboBoxOdzial->setCurrentText(QStringLiteral("07 - Mazowiecki"));
    okno.CheckBoxInnyIdentyfikator->click();
    r.expectMessage();
    EXPECT_EQ(zapisz(), QStringList{QStringLiteral("Wybierz typ Identyfikatora z listy!")});
    // The stored type is the list position plus one: index 4 is saved as 5, which leaves 0 to mean
    // that there is no other identifier.
    okno.ComboBoxInnyIdentyfikatorTyp->setCurrentIndex(4);
    r.expectMessage();
    EXPECT_EQ(zapisz(), QStringList{QStringLiteral("Wybierz z listy Państwo z którego pochodzi wybrany typ Identyfikatora!")});
    // The country is typed and not picked from the opened list, and the save accepts it that way.
    okno.AdvEditInnyPanstwo->setEditText(QStringLiteral("Ukraina"));
    r.expectMessage();
    EXPECT_EQ(zapisz(), QStringList{QStringLiteral("Wpisz numer Identyfikatora!")});
    EXPECT_EQ(liczba(QStringLiteral("D_PACJENT")), 0);

    // A patient without PESEL, with a typed birth date, a town and a branch, is saved.
    okno.AdvEditInnyNr->setText(QStringLiteral("FX 123"));
    EXPECT_TRUE(zapisz().isEmpty());
    // A successful save leaves the result 1. RefusedPostShowsTheErrorAndKeepsTheWindowsData checks
    // that a failed one does not.
    EXPECT_EQ(okno.result(), 1);
    const QList<Wiersz> w = wiersze(QStringLiteral("D_PACJENT"));
    ASSERT_EQ(w.size(), 1);
    EXPECT_EQ(w[0][QStringLiteral("data_ur")].toString(), QStringLiteral("01-01-1990"));
    EXPECT_EQ(w[0][QStringLiteral("oddzialNFZ")].toString(), QStringLiteral("07 - Mazowiecki"));
    EXPECT_EQ(w[0][QStringLiteral("inny_dokument_typ")].toInt(), 5);
    EXPECT_EQ(w[0][QStringLiteral("inny_dokument_panstwo")].toString(), QStringLiteral("Ukraina"));
    EXPECT_EQ(w[0][QStringLiteral("inny_dokument_numer")].toString(), QStringLiteral("FX 123"));
}

TEST_F(EdytorPacjenta, EveryTextGoesToItsColumn)
{
    okno.PrzygotujEdycjePacjenta(true);
    wypelnij();
    // Every field gets a different text, so two swapped columns would show up. The date is the one
    // wypelnij's PESEL already gives, and the document number is stored although the entitlement
    // is still "X".
    const struct { QLineEdit* pole; const char* kolumna; const char* tekst; } pola[] = {
        {okno.AdvEditDataUr, "data_ur", "05-03-1980"},
        {okno.AdvEditKod, "kod", "90-001"},
        {okno.AdvEditUlica, "ulica", "Piotrkowska"},
        {okno.AdvEditNumerDomu, "numerDomu", "12a"},
        {okno.AdvEditNumerMieszkania, "mumerMieszkania", "7"},
        {okno.AdvEditTelefon, "telefon", "600 100 200"},
        {okno.AdvEditPanstwo, "panstwo", "Polska"},
        {okno.AdvEditPoczta, "poczta", "Łódź 1"},
        {okno.AdvEditNumerDokumentuUprawnien, "upr_dokument_numer", "L-15"},
    };
    // The texts are set after wypelnij, because its PESEL writes into the birth date field by
    // itself.
    for (const auto& p : pola)
        p.pole->setText(QString::fromUtf8(p.tekst));
    EXPECT_TRUE(zapisz().isEmpty());
    const QList<Wiersz> w = wiersze(QStringLiteral("D_PACJENT"));
    ASSERT_EQ(w.size(), 1);
    for (const auto& p : pola)
        EXPECT_EQ(w[0][QString::fromLatin1(p.kolumna)].toString(), QString::fromUtf8(p.tekst)) << p.kolumna;
    EXPECT_EQ(w[0][QStringLiteral("imie")].toString(), QStringLiteral("Anna"));
    EXPECT_EQ(w[0][QStringLiteral("pesel")].toString(), QStringLiteral("80030512340"));
    EXPECT_EQ(w[0][QStringLiteral("miejscowosc")].toString(), QStringLiteral("Łódź"));
    EXPECT_EQ(w[0][QStringLiteral("oddzialNFZ")].toString(), QStringLiteral("05 - Łodzki"));
    // No other identifier was ticked, so the country column stays empty. Reading it as text
    // accepts a null as well as an empty string.
    EXPECT_EQ(w[0][QStringLiteral("inny_dokument_panstwo")].toString(), QString());
}

TEST_F(EdytorPacjenta, MissingBirthDateComesFromThePesel)
{
    okno.PrzygotujEdycjePacjenta(true);
    wypelnij();
    // wypelnij has already filled the date and sex through the PESEL, so both are undone here to
    // leave the work to the save.
    okno.AdvEditDataUr->clear();
    okno.AdvEditPlec->setEditText(QStringLiteral("UN"));
    testenv::dialogs().expectMessage();
    // This message only informs: the save goes on, writes the date taken from the PESEL and
    // replaces the sex "UN" by "F".
    EXPECT_EQ(zapisz(), QStringList{QStringLiteral("Nie podano daty urodzenia. Zostanie automatycznie wyliczona z numeru PESEL")});
    const QList<Wiersz> w = wiersze(QStringLiteral("D_PACJENT"));
    ASSERT_EQ(w.size(), 1);
    EXPECT_EQ(w[0][QStringLiteral("data_ur")].toString(), QStringLiteral("05-03-1980"));
    EXPECT_EQ(w[0][QStringLiteral("plec")].toString(), QStringLiteral("F"));
    EXPECT_EQ(w[0][QStringLiteral("nazwisko")].toString(), QStringLiteral("Żółć"));
    EXPECT_EQ(w[0][QStringLiteral("uprawnienia")].toString(), QStringLiteral("X"));
    EXPECT_EQ(w[0][QStringLiteral("przewlekle")].toString(), QStringLiteral("X"));
    EXPECT_EQ(w[0][QStringLiteral("inny_dokument_typ")].toInt(), 0);
}

TEST_F(EdytorPacjenta, DuplicatePeselRefusedOnAddAndOnEdit)
{
    wstaw(QStringLiteral("D_PACJENT"), {{"nazwisko", "Nowak"}, {"pesel", "80030512340"}, {"miejscowosc", "Radom"}});
    // The returned key is kept, since the test later moves the dataset to this very row before it
    // edits it.
    const int drugi = wstaw(QStringLiteral("D_PACJENT"), {{"nazwisko", "Kowal"}, {"pesel", "44051401359"},
                                                           {"miejscowosc", "Radom"}, {"data_ur", "14-05-1944"},
                                                           {"oddzialNFZ", "07 - Mazowiecki"}, {"inny_dokument_typ", 0}});
    // SetUp opened the query while the table was still empty. It is opened again to see the two
    // rows just inserted.
    dm.ADOQueryPacjenci.open();
    const QString duplikat = QStringLiteral("Pacjent o takim numerze PESEL już jest w bazie danych!");

    okno.PrzygotujEdycjePacjenta(true);
    wypelnij();
    testenv::dialogs().expectMessage();
    EXPECT_EQ(zapisz(), QStringList{duplikat});
    EXPECT_EQ(liczba(QStringLiteral("D_PACJENT")), 2);

    // Editing the second patient: keeping its own PESEL is fine, taking the first's is not.
    ASSERT_TRUE(dm.ADOQueryPacjenci.locate(QStringLiteral("idp"), drugi));
    // The edit loads the row the dataset stands on, so the locate before it must succeed.
    // Otherwise the checks below would read and change another patient.
    okno.PrzygotujEdycjePacjenta(false);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Edycja pacjenta"));
    EXPECT_EQ(okno.AdvEditNazwisko->text(), QStringLiteral("Kowal"));
    EXPECT_EQ(okno.AdvEditPlec->currentText(), QStringLiteral("M")); // from the stored PESEL
    EXPECT_FALSE(okno.CheckBoxInnyIdentyfikator->isChecked());       // stored type 0
    EXPECT_TRUE(okno.ComboBoxInnyIdentyfikatorTyp->isHidden());
    EXPECT_FALSE(okno.AdvOfficeComboBoxUpr->isHidden());
    okno.AdvEditTelefon->setText(QStringLiteral("600 100 200"));
    EXPECT_TRUE(zapisz().isEmpty());
    // No second locate is needed: after the save the dataset still stands on the edited patient.
    okno.PrzygotujEdycjePacjenta(false);
    okno.AdvEditNazwaPesel->setText(QStringLiteral("80030512340"));
    testenv::dialogs().expectMessage();
    EXPECT_EQ(zapisz(), QStringList{duplikat});
    const QList<Wiersz> w = wiersze(QStringLiteral("D_PACJENT"));
    ASSERT_EQ(w.size(), 2);
    // The refused edit changed nothing: the row keeps its old PESEL as well as the telephone
    // number stored by the save before.
    EXPECT_EQ(w[1][QStringLiteral("pesel")].toString(), QStringLiteral("44051401359"));
    EXPECT_EQ(w[1][QStringLiteral("telefon")].toString(), QStringLiteral("600 100 200"));
    // A refused save must not leave the dataset in an unfinished edit, which a later move or post
    // could act on.
    EXPECT_EQ(dm.ADOQueryPacjenci.state(), jet::Dataset::State::Browse);
}

TEST_F(EdytorPacjenta, RefusedPostShowsTheErrorAndKeepsTheWindowsData)
{
    // The trigger makes any insert fail with the text SQLite uses for a read-only database, so the
    // failure path runs without touching the rights of a real file.
    surowySql(QStringLiteral("create trigger nie_wolno before insert on D_PACJENT begin select raise(abort, 'attempt to write a readonly database'); end"));
    okno.PrzygotujEdycjePacjenta(true);
    wypelnij();
    testenv::dialogs().expect(dialogs::Kind::Error);
    const QStringList teksty = zapisz();
    ASSERT_EQ(teksty.size(), 1);
    // Only the end of the message is compared: the editor has turned the database's English text
    // into a reason in Polish.
    EXPECT_TRUE(teksty[0].endsWith(QStringLiteral("Powód: plik z danymi jest tylko do odczytu."))) << teksty[0].toStdString();
    EXPECT_NE(okno.result(), 1);
    // The typed data stays in the window after the failure, so the user can try again, while the
    // dataset is already back in browse state.
    EXPECT_EQ(okno.AdvEditNazwisko->text(), QStringLiteral("Żółć"));
    EXPECT_EQ(dm.ADOQueryPacjenci.state(), jet::Dataset::State::Browse);
}

} // namespace
