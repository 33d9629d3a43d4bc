// The prescription content editor driven through its widgets: the drug rules with their exact
// messages, the refund question, the calculator, templates, the keys, the pick from the drug
// browser and the close question.
#include "LekiTestSupport.h"

#include "issuing/FormBazaLekow.h"
#include "issuing/FormDaneRecepty.h"
#include "issuing/FormLekDodaj.h"
#include "issuing/WidzetyLekow.h"
#include "issuing/FormObliczSubChemiczna.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace lekitest;

namespace {

// One message for three refusals: adding a second drug, changing one of two, and inserting a
// template of two.
const QString kRpw = QStringLiteral("Na jednej recepcie Rpw może być tylko jeden lek psychotropowy! Usuń inne leki.");

// Fixture that drives one editor window through its widgets. The window is not shown: tests set
// fields, click buttons with klik() or directly, queue the answers to dialogs beforehand, and then
// read the prescription held in okno.recepta.
class Edytor : public LekiTest {
protected:
    // Starts from an empty prescription of the default type. The second argument of
    // PrzygotujRecepte is false here, so no refund question is asked.
    void SetUp() override
    {
        LekiTest::SetUp();
        okno.PrzygotujRecepte(_ReceptaInfo{}, false);
    }

    // Starts over with an empty prescription of type Rpw, dropping any drugs entered so far.
    void rpw()
    {
        _ReceptaInfo r;
        r.typRecepty = QStringLiteral("Rpw");
        okno.PrzygotujRecepte(r, false);
    }
    // Fills the editor with an ordinary drug.
    void lek(const QString& nazwa, const QString& ilosc = QStringLiteral("1"))
    {
        // Name and quantity are enough for an ordinary drug to be accepted. The other fields keep
        // whatever they hold.
        okno.AdvEditNazwa->setText(nazwa);
        okno.AdvEditIlosc->setText(ilosc);
    }
    // Clicks a button and returns the message it showed ("" when none).
    QString klik(QPushButton* b, bool komunikat)
    {
        // The number of dialogs before the click tells a new message from one shown earlier in the
        // test.
        const qsizetype przed = testenv::dialogs().shown().size();
        // The answer must be queued before the click, because the dialog opens inside it.
        if (komunikat)
            testenv::dialogs().expectMessage();
        b->click();
        const auto& pokazane = testenv::dialogs().shown();
        // An empty result means that the click showed nothing, which tests use as proof that the
        // drug was accepted.
        return qsizetype(pokazane.size()) > przed ? pokazane.back().text : QString();
    }
    // Names in prescription order, so a test sees both what was added and where.
    QStringList nazwyLekow() const
    {
        QStringList out;
        for (const _LekInfo& l : okno.recepta.Leki)
            out << l.nazwa;
        return out;
    }
    // Uses isHidden() because isVisible() is false for all children of a window that has not been
    // shown.
    static bool widoczny(const QWidget* w) { return !w->isHidden(); }

    TFormDaneRecepty okno;
};

TEST_F(Edytor, RpwTakesOneDrugWithItsAmountInWords)
{
    rpw();
    // An Rpw prescription reveals the amount in words and the maximum dose boxes. The psychotropic
    // box is hidden, since a drug saved here is marked psychotropic anyway, as checked after the
    // save.
    EXPECT_TRUE(widoczny(okno.AdvEditIloscSubChemT));
    EXPECT_TRUE(widoczny(okno.AdvOfficeCheckBoxDJ));
    EXPECT_FALSE(widoczny(okno.AdvOfficeCheckBoxLekPsychotropowy));

    lek(QStringLiteral("Morfina"));
    // Refusals come one at a time, in a fixed order: dosage, amount in words, single dose, daily
    // dose. Each step below fills one gap to reach the next message.
    EXPECT_EQ(klik(okno.AdvGlowButtonDodaj, true), QStringLiteral("Wypełnij pole [Dawkowanie]"));
    okno.AdvOfficeComboBoxDawkowanie->setEditText(QStringLiteral("1 x dziennie"));
    EXPECT_EQ(klik(okno.AdvGlowButtonDodaj, true), QStringLiteral("Wpisz słownie całkowitą ilość substancji chemicznej!"));
    okno.AdvOfficeComboBoxJednostka->setCurrentText(QStringLiteral("grama"));
    // Typing the number writes the words at once: "1,5" with the unit "grama" gives "jeden i pięć
    // dziesiętnych grama". The comma is the decimal separator.
    okno.AdvEditIloscSubChem->setText(QStringLiteral("1,5"));
    EXPECT_EQ(okno.AdvEditIloscSubChemT->text(), QStringLiteral("jeden i pięć dziesiętnych grama"));
    // Ticking the box makes the single dose in words compulsory.
    okno.AdvOfficeCheckBoxDJ->click();
    EXPECT_EQ(klik(okno.AdvGlowButtonDodaj, true), QStringLiteral("Wpisz słownie maksymalną dawkę jednorazową!"));
    okno.AdvEditDJ->setText(QStringLiteral("dwadzieścia miligramów"));
    okno.AdvOfficeCheckBoxDD->click();
    EXPECT_EQ(klik(okno.AdvGlowButtonDodaj, true), QStringLiteral("Wpisz słownie maksymalną dawkę dobową!"));
    // Unticking drops the requirement again, so the drug is accepted and its daily dose is saved
    // empty.
    okno.AdvOfficeCheckBoxDD->click();
    EXPECT_EQ(klik(okno.AdvGlowButtonDodaj, false), QString());
    // Stops here if nothing was added, because the next line refers to the first drug.
    ASSERT_EQ(LiczbaLekow(okno.recepta), 1);
    const _LekInfo& l = okno.recepta.Leki[0];
    EXPECT_TRUE(l.psychotrop);
    EXPECT_EQ(l.calkowitaIloscSubstT, QStringLiteral("jeden i pięć dziesiętnych grama"));
    EXPECT_EQ(l.DawkaJednorazowa, QStringLiteral("dwadzieścia miligramów"));
    EXPECT_EQ(l.DawkaDobowa, QString());
    EXPECT_TRUE(okno.zmieniono);
    EXPECT_TRUE(okno.AdvGlowButtonZapisz->isEnabled());
    // The editor is empty again, the calculator back at "0" with no words.
    EXPECT_EQ(okno.AdvEditNazwa->text(), QString());
    EXPECT_EQ(okno.AdvEditIloscSubChem->text(), QStringLiteral("0"));
    EXPECT_EQ(okno.AdvEditIloscSubChemT->text(), QString());

    // A second drug is refused; changing the only one is allowed.
    lek(QStringLiteral("Fentanyl"));
    okno.AdvOfficeComboBoxDawkowanie->setEditText(QStringLiteral("1 x"));
    // Words may also be typed directly, without the calculator. All compulsory fields are filled
    // so that the number of drugs is the one remaining reason to refuse.
    okno.AdvEditIloscSubChemT->setText(QStringLiteral("dwa gramy"));
    EXPECT_EQ(klik(okno.AdvGlowButtonDodaj, true), kRpw);
    // Selecting a row loads that drug into the editor and replaces the half-entered one.
    okno.ListViewLeki->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(okno.AdvEditNazwa->text(), QStringLiteral("Morfina"));
    EXPECT_TRUE(okno.AdvOfficeCheckBoxDJ->isChecked());
    // The prescription keeps the words and not the number, so the calculator shows "0" while the
    // words come back. Loading must not let that "0" overwrite them.
    EXPECT_EQ(okno.AdvEditIloscSubChem->text(), QStringLiteral("0"));
    EXPECT_EQ(okno.AdvEditIloscSubChemT->text(), QStringLiteral("jeden i pięć dziesiętnych grama"));
    okno.AdvEditIlosc->setText(QStringLiteral("2"));
    // A change replaces the drug in place, so the limit of one is not broken.
    EXPECT_EQ(klik(okno.AdvGlowButtonZmien, false), QString());
    EXPECT_EQ(okno.recepta.Leki[0].Ilosc, QStringLiteral("2"));
    EXPECT_EQ(okno.ListViewLeki->topLevelItem(0)->text(1), QStringLiteral("2"));

    // With two drugs (an older prescription) changing is refused.
    DodajLek(okno.recepta, _LekInfo{});
    // The second drug was put straight into the prescription, past the editor's rules, so the list
    // has to be redrawn by hand.
    okno.PokazListeLekow(0);
    EXPECT_EQ(klik(okno.AdvGlowButtonZmien, true), kRpw);
}

TEST_F(Edytor, CountAndSpecialDrugRules)
{
    // Five is the limit and is itself allowed; the sixth drug is refused and the count stays at
    // five.
    for (int i = 1; i <= 5; ++i) {
        lek(QStringLiteral("Lek %1").arg(i));
        ASSERT_EQ(klik(okno.AdvGlowButtonDodaj, false), QString()) << i;
    }
    lek(QStringLiteral("Lek 6"));
    EXPECT_EQ(klik(okno.AdvGlowButtonDodaj, true), QStringLiteral("Na recepcie jest już pięć leków."));
    EXPECT_EQ(LiczbaLekow(okno.recepta), 5);

    // Two ordinary drugs: a psychotropic one is refused.
    okno.PrzygotujRecepte(_ReceptaInfo{}, false);
    lek(QStringLiteral("A"));
    klik(okno.AdvGlowButtonDodaj, false);
    lek(QStringLiteral("B"));
    klik(okno.AdvGlowButtonDodaj, false);
    lek(QStringLiteral("Psycho"));
    okno.AdvOfficeCheckBoxLekPsychotropowy->click();
    EXPECT_TRUE(widoczny(okno.AdvEditIloscSubChemT));
    // The amount is filled in so that the refusal comes from the two drugs already present and not
    // from missing words.
    okno.AdvEditIloscSubChemT->setText(QStringLiteral("dwa gramy"));
    EXPECT_EQ(klik(okno.AdvGlowButtonDodaj, true),
              QStringLiteral("Na recepcie są już leki! Na recepcie może być tylko jeden lek psychotropowy lub recepturowy."));
    // Changing one of two drugs into a compounded one is refused too.
    okno.ListViewLeki->topLevelItem(0)->setSelected(true);
    // Changing has a rule of its own: with two drugs on the prescription, neither may become a
    // special one, and the message differs from the one for adding.
    okno.AdvOfficeCheckBoxReceptura->click();
    EXPECT_EQ(klik(okno.AdvGlowButtonZmien, true), QStringLiteral("Na recepcie może być tylko jeden lek recepturowy lub psychotropowy!"));

    // A psychotropic drug alone needs its amount in words and is saved as psychotropic.
    okno.PrzygotujRecepte(_ReceptaInfo{}, false);
    lek(QStringLiteral("Psycho"));
    okno.AdvOfficeCheckBoxLekPsychotropowy->click();
    EXPECT_EQ(klik(okno.AdvGlowButtonDodaj, true), QStringLiteral("Wpisz słownie całkowitą ilość substancji chemicznej!"));
    okno.AdvOfficeComboBoxJednostka->setCurrentText(QStringLiteral("gramów"));
    okno.AdvEditIloscSubChem->setText(QStringLiteral("2"));
    EXPECT_EQ(klik(okno.AdvGlowButtonDodaj, false), QString());
    EXPECT_TRUE(okno.recepta.Leki[0].psychotrop);
    // The chosen unit is appended exactly as it stands in the list, without being inflected to
    // suit the number.
    EXPECT_EQ(okno.recepta.Leki[0].calkowitaIloscSubstT, QStringLiteral("dwa gramów"));
    lek(QStringLiteral("Inny"));
    // The rule works in both directions: a special drug already present also keeps ordinary ones
    // out.
    EXPECT_EQ(klik(okno.AdvGlowButtonDodaj, true),
              QStringLiteral("Na recepcie jest już jeden lek recepturowy lub psychotropowy! Nie można dodać innych."));

    // A compounded drug: the ordinary fields hide, and what is saved has them empty.
    okno.PrzygotujRecepte(_ReceptaInfo{}, false);
    lek(QStringLiteral("Maść"));
    // Filled before the box is ticked, so the empty Postac checked below shows that hidden fields
    // are dropped on saving and were not merely left blank. The quantity "1" set by lek() serves
    // the same purpose.
    okno.AdvEditPostac->setText(QStringLiteral("maść"));
    okno.AdvOfficeCheckBoxReceptura->click();
    // The amount in words is among the hidden fields, so a compounded drug can be added without
    // it.
    for (QWidget* w : std::initializer_list<QWidget*>{okno.AdvOfficeComboBoxDawkowanie, okno.AdvEditPostac, okno.AdvEditDawka,
                                                      okno.AdvEditIloscOpak, okno.AdvEditJM, okno.AdvEditIlosc,
                                                      okno.AdvOfficeCheckBoxNieZamieniac, okno.AdvEditIloscSubChemT})
        EXPECT_FALSE(widoczny(w));
    EXPECT_TRUE(widoczny(okno.MemoReceptura));
    EXPECT_TRUE(widoczny(okno.AdvOfficeCheckBoxCito));
    okno.MemoReceptura->setPlainText(QStringLiteral("Rp. Vaselini 50,0"));
    okno.AdvOfficeCheckBoxCito->click();
    EXPECT_EQ(klik(okno.AdvGlowButtonDodaj, false), QString());
    // A reference into the prescription's own list, valid here because nothing is added while it
    // is in use.
    const _LekInfo& m = okno.recepta.Leki[0];
    EXPECT_TRUE(m.receptura);
    EXPECT_TRUE(m.cCito);
    EXPECT_EQ(m.Postac, QString());
    EXPECT_EQ(m.Ilosc, QString());
    EXPECT_EQ(m.trescRecptury, QStringLiteral("Rp. Vaselini 50,0"));
    lek(QStringLiteral("Cokolwiek"));
    EXPECT_EQ(klik(okno.AdvGlowButtonDodaj, true),
              QStringLiteral("Na recepcie jest już jeden lek recepturowy lub psychotropowy! Nie można dodać innych."));
    // The compounded drug is still on the prescription, yet the message concerns the name: the
    // empty field is checked before the limit on special drugs.
    lek(QString());
    EXPECT_EQ(klik(okno.AdvGlowButtonDodaj, true), QStringLiteral("Wypełnij pole [Nazwa leku]"));
    okno.AdvGlowButtonWyczyscClick();
    lek(QStringLiteral("X"), QString());
    okno.PrzygotujRecepte(_ReceptaInfo{}, false);
    // On a fresh prescription the missing quantity is the one thing left to complain about.
    lek(QStringLiteral("X"), QString());
    EXPECT_EQ(klik(okno.AdvGlowButtonDodaj, true), QStringLiteral("Wypełnij pole [Ilość leku]"));
}

TEST_F(Edytor, RefundQuestionAndDelete)
{
    // The second argument, true, stands for a patient without refund rights and turns on the
    // question about payment.
    okno.PrzygotujRecepte(_ReceptaInfo{}, true);
    lek(QStringLiteral("A"));
    okno.AdvOfficeComboBoxOdplatnosc->setCurrentText(QStringLiteral("30%"));
    // "No" keeps the 30% payment but does not cancel the adding; "Yes" below adds the drug with
    // 100%.
    testenv::dialogs().expectQuestion(dialogs::No);
    okno.AdvGlowButtonDodaj->click();
    EXPECT_EQ(testenv::dialogs().texts().last(),
              QStringLiteral("Pacjent nie ma uprawnień do refundacji. Czy zmienić odpłatność na 100%!"));
    EXPECT_EQ(okno.recepta.Leki[0].odplatnosc, QStringLiteral("30%"));
    lek(QStringLiteral("B"));
    okno.AdvOfficeComboBoxOdplatnosc->setCurrentText(QStringLiteral("30%"));
    testenv::dialogs().expectQuestion(dialogs::Yes);
    okno.AdvGlowButtonDodaj->click();
    EXPECT_EQ(okno.recepta.Leki[1].odplatnosc, QStringLiteral("100%"));
    // "100%" needs no question.
    lek(QStringLiteral("C"));
    // No answer is queued. lek() does not touch the payment, so this also relies on the box having
    // left "30%" after the previous drug was added.
    okno.AdvGlowButtonDodaj->click();

    // Row 1 is B, the middle drug, so the result also shows that its neighbours keep their order.
    okno.ListViewLeki->topLevelItem(1)->setSelected(true);
    EXPECT_TRUE(okno.AdvGlowButtonUsun->isEnabled());
    testenv::dialogs().expectQuestion(dialogs::No);
    okno.AdvGlowButtonUsun->click();
    EXPECT_EQ(nazwyLekow(), (QStringList{"A", "B", "C"}));
    testenv::dialogs().expectQuestion(dialogs::Yes);
    okno.AdvGlowButtonUsun->click();
    EXPECT_EQ(testenv::dialogs().texts().last(), QStringLiteral("Czy chcesz usunąć wybrany lek?"));
    EXPECT_EQ(nazwyLekow(), (QStringList{"A", "C"}));
    // After the delete no row is selected, so the button must not stay available.
    EXPECT_FALSE(okno.AdvGlowButtonUsun->isEnabled());
}

TEST_F(Edytor, KeypadF5AndTheCloseQuestion)
{
    okno.AdvEditIlosc->setText(QStringLiteral("1"));
    // The key is sent to the name field, but the window takes it over first. Two presses raise the
    // quantity from 1 to 3.
    QTest::keyClick(okno.AdvEditNazwa, Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClick(okno.AdvEditNazwa, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(okno.AdvEditIlosc->text(), QStringLiteral("3"));
    EXPECT_EQ(okno.AdvEditNazwa->text(), QString()); // the key went to the quantity, not the name
    QTest::keyClick(okno.AdvEditNazwa, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(okno.AdvEditIlosc->text(), QStringLiteral("2"));
    okno.AdvEditIlosc->setText(QStringLiteral("1"));
    // True with an unchanged quantity: at the lower limit of 1 the key is still used up, so no
    // minus lands in the field that has the focus.
    EXPECT_TRUE(okno.FormShortCut(Qt::Key_Minus, Qt::KeypadModifier));
    EXPECT_EQ(okno.AdvEditIlosc->text(), QStringLiteral("1"));
    okno.AdvEditIlosc->setText(QStringLiteral("dużo"));
    // A quantity that is not a number cannot be counted up, so the key is not handled and the text
    // stays.
    EXPECT_FALSE(okno.FormShortCut(Qt::Key_Plus, Qt::KeypadModifier));
    EXPECT_EQ(okno.AdvEditIlosc->text(), QStringLiteral("dużo"));
    EXPECT_FALSE(okno.FormShortCut(Qt::Key_Plus, Qt::NoModifier)); // the main keyboard's plus is a plain character

    // F5 does nothing until something changed.
    EXPECT_FALSE(okno.FormShortCut(Qt::Key_F5, Qt::NoModifier));
    // The prescription has just been prepared and is unchanged, so there is nothing to save.
    EXPECT_EQ(okno.result(), 0);

    // A change, then closing: asked; "Nie" keeps the window open.
    okno.AdvOfficeCheckBoxProF->click();
    // The two boxes exclude each other: ticking this one unticks the one clicked before it.
    okno.AdvOfficeCheckBoxProA->click();
    EXPECT_FALSE(okno.AdvOfficeCheckBoxProF->isChecked());
    // The date picker appears with its box ticked, and the date set in it is saved below.
    okno.AdvOfficeCheckBoxRealizacja->click();
    EXPECT_TRUE(widoczny(okno.AdvDateTimePickerRealizacja));
    okno.AdvDateTimePickerRealizacja->setDate(QDate(2030, 1, 15));
    okno.AdvOfficeComboBoxUpr->setCurrentText(QStringLiteral("S - senior"));
    okno.AdvOfficeComboBoxOdzial->setCurrentText(QStringLiteral("07 - Mazowiecki"));
    // With "No" the close is abandoned and the result stays 0, so the window can go on being used.
    testenv::dialogs().expectQuestion(dialogs::No);
    okno.AdvGlowButtonZamknij->click();
    EXPECT_EQ(testenv::dialogs().texts().last(), QStringLiteral("Wprowadzono zmiany do recepty!\n\nCzy na pewno zamknąć?"));
    EXPECT_EQ(okno.result(), 0);

    // F5 saves the settings into the prescription and closes without asking.
    QTest::keyClick(okno.AdvEditNazwa, Qt::Key_F5);
    // Result 1 means saved; closing with the button gives 2.
    EXPECT_EQ(okno.result(), 1);
    EXPECT_TRUE(okno.zapisano);
    EXPECT_TRUE(okno.recepta.proA);
    EXPECT_FALSE(okno.recepta.proF);
    EXPECT_TRUE(okno.recepta.Realizacja);
    EXPECT_EQ(okno.recepta.data_realizacji.date(), QDate(2030, 1, 15));
    EXPECT_EQ(okno.recepta.uprawnienia, QStringLiteral("S - senior"));
    EXPECT_EQ(okno.recepta.oddzialNFZ, QStringLiteral("07 - Mazowiecki"));
    // Changes were made, but the save has settled them. No answer is queued for this click.
    okno.AdvGlowButtonZamknij->click(); // saved: no question
    EXPECT_EQ(okno.result(), 2);

    // The next showing starts unsaved again: a change asks before closing.
    _ReceptaInfo r = okno.recepta;
    // The same window is reused, so the saved flag must be reset here. If it stayed set, the next
    // change could be closed without the question.
    okno.PrzygotujRecepte(r, false);
    EXPECT_FALSE(okno.zapisano);
    EXPECT_TRUE(okno.AdvOfficeCheckBoxProA->isChecked());
    EXPECT_EQ(okno.AdvOfficeComboBoxUpr->currentText(), QStringLiteral("S - senior"));
    // Loading fills many widgets, and none of that may count as a change by the user.
    EXPECT_FALSE(okno.AdvGlowButtonZapisz->isEnabled());
    okno.AdvOfficeCheckBoxCykliczna->click();
    testenv::dialogs().expectQuestion(dialogs::Yes);
    okno.AdvGlowButtonZamknij->click();
    EXPECT_EQ(okno.result(), 2);

    // A stored value that is no item of its list is shown and kept.
    r.oddzialNFZ = QStringLiteral("93");
    // If the box accepted nothing but its own items, "93" would be lost on loading and the next
    // save would overwrite the stored value.
    okno.PrzygotujRecepte(r, false);
    EXPECT_EQ(okno.AdvOfficeComboBoxOdzial->currentText(), QStringLiteral("93"));
    // The handler is called directly because a freshly loaded prescription has its save button
    // disabled, and a click on a disabled button does nothing.
    okno.AdvGlowButtonZapiszClick();
    EXPECT_EQ(okno.recepta.oddzialNFZ, QStringLiteral("93"));
}

TEST_F(Edytor, TemplatesFromTheOwnBase)
{
    // One row holds one drug, and rows with the same grupa form a template. The odd payment
    // "dziwna" and the group "Gr%" are there for the checks on unknown values and wildcards below.
    wstawWlasny({.grupa = "Grypa", .nazwa = "Apap", .dawkowanie = "3 x 1", .postac = "tabl.", .ilosc = "2", .odplatnosc = "30%"});
    wstawWlasny({.grupa = "Grypa", .nazwa = "Rutinoscorbin", .odplatnosc = "dziwna"});
    wstawWlasny({.grupa = "Gr%", .nazwa = "Obcy"});
    wstawWlasny({.grupa = "Maści", .nazwa = "Maść", .receptura = true, .tresc = "Rp. 1"});
    for (int i = 0; i < 4; ++i)
        wstawWlasny({.grupa = "Duży", .nazwa = QStringLiteral("D%1").arg(i)});

    // The menu is filled when it is about to open, so its handler has to run before the items are
    // read.
    okno.PopupMenuSzablonyPopup();
    QStringList pozycje;
    for (QAction* a : okno.PopupMenuSzablony->actions())
        pozycje << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // Groups are listed once and sorted, though Grypa has two drugs and Duży four. The help item
    // follows a separator.
    EXPECT_EQ(pozycje, (QStringList{"Duży", "Gr%", "Grypa", "Maści", "-", "Jak utworzyć szablon?"}));

    // "%" in a name is a letter: only its own group comes in.
    okno.DodajLekiZSzablonu(QStringLiteral("Gr%"));
    // Taken as a pattern, "Gr%" would bring in the Grypa drugs as well.
    EXPECT_EQ(nazwyLekow(), QStringList{QStringLiteral("Obcy")});
    // A template is appended to what is already there, so the list goes from one drug to three.
    okno.DodajLekiZSzablonu(QStringLiteral("Grypa"));
    EXPECT_EQ(nazwyLekow(), (QStringList{"Obcy", "Apap", "Rutinoscorbin"}));
    EXPECT_EQ(okno.recepta.Leki[1].Dawakowanie, QStringLiteral("3 x 1"));
    EXPECT_EQ(okno.recepta.Leki[1].Ilosc, QStringLiteral("2"));
    EXPECT_EQ(okno.recepta.Leki[1].odplatnosc, QStringLiteral("30%"));
    // "dziwna" is no known payment, so the drug gets the full price.
    EXPECT_EQ(okno.recepta.Leki[2].odplatnosc, QStringLiteral("100%"));
    EXPECT_TRUE(okno.zmieniono);
    EXPECT_EQ(okno.ListViewLeki->topLevelItemCount(), 3);

    // Above five drugs, or a compounded drug among others: refused with the editor's message.
    testenv::dialogs().expectMessage();
    // Three drugs and four more make seven. The template is refused whole and not cut down to the
    // two that would still fit.
    okno.DodajLekiZSzablonu(QStringLiteral("Duży"));
    EXPECT_EQ(testenv::dialogs().texts().last(), QStringLiteral("Na recepcie jest już pięć leków."));
    testenv::dialogs().expectMessage();
    okno.DodajLekiZSzablonu(QStringLiteral("Maści"));
    EXPECT_EQ(testenv::dialogs().texts().last(),
              QStringLiteral("Na recepcie są już leki! Na recepcie może być tylko jeden lek psychotropowy lub recepturowy."));
    // Neither refused template left any of its drugs behind.
    EXPECT_EQ(LiczbaLekow(okno.recepta), 3);

    // Without refund rights: asked once for the whole template.
    okno.PrzygotujRecepte(_ReceptaInfo{}, true);
    // A single answer is queued for both drugs. Apap changes from 30% to 100%.
    testenv::dialogs().expectQuestion(dialogs::Yes);
    okno.DodajLekiZSzablonu(QStringLiteral("Grypa"));
    EXPECT_EQ(okno.recepta.Leki[0].odplatnosc, QStringLiteral("100%"));

    // An Rpw prescription takes no template of two drugs.
    rpw();
    testenv::dialogs().expectMessage();
    // The prescription is empty, but two drugs already exceed the Rpw limit of one, and not even
    // the first is added.
    okno.DodajLekiZSzablonu(QStringLiteral("Grypa"));
    EXPECT_EQ(testenv::dialogs().texts().last(), kRpw);
    EXPECT_EQ(LiczbaLekow(okno.recepta), 0);

    // The help on templates.
    testenv::dialogs().expectModal([](QDialog* d) {
        EXPECT_EQ(d->width(), 600);
        EXPECT_GE(d->height(), 240);
        // The label is found by its object name, because the dialog is built inside the call and
        // the test has no pointer to it.
        auto* t = d->findChild<QLabel*>(QStringLiteral("HTMLDialog1Tekst"));
        EXPECT_TRUE(t && t->text().contains(QStringLiteral("Należy zwrócić uwagę aby zestaw nie zawierał więciej niż 5 leków.")));
        return 1;
    });
    okno.JakUtworzycSzablonClick();
}

TEST_F(Edytor, PickFromTheDrugBrowser)
{
    typoweBazyLekow(folder);
    // Both windows live on the stack. The Globalny objects are declared after them and so are
    // destroyed first, while the windows still exist.
    TFormBazaLekow baza;
    TFormLekDodaj edytor;
    Globalny<TFormBazaLekow> g1(FormBazaLekow, &baza);
    Globalny<TFormLekDodaj> g2(FormLekDodaj, &edytor);

    // Enter in the name edit: the browser searches for the typed name and the row comes back.
    okno.AdvEditNazwa->setText(QStringLiteral("polo"));
    // Left in the calculator on purpose: the pick must set it back to "0", so that the amount of
    // one drug is not carried over to another.
    okno.AdvEditIloscSubChem->setText(QStringLiteral("3"));
    testenv::dialogs().expectModal([](QDialog* d) {
        auto* b = static_cast<TFormBazaLekow*>(d);
        EXPECT_TRUE(b->trybWyboru);
        EXPECT_TRUE(b->pierwszaAktywacja);
        // Called by hand, as the window is not really shown here. This first activation runs the
        // search for the typed name and finds one drug.
        b->FormActivate();
        EXPECT_EQ(b->listaLekow.size(), 1);
        // Grid rows of drugs start at 1, so this is the first one found.
        b->AdvStringGridLekiDblClick(1);
        return b->result();
    });
    QTest::keyClick(okno.AdvEditNazwa, Qt::Key_Return);
    // The checks inside the function count just if it ran. This stops the test if Enter did not
    // open the browser.
    ASSERT_TRUE(testenv::dialogs().allAnswered());
    EXPECT_EQ(okno.AdvEditNazwa->text(), QStringLiteral("Polocard"));
    EXPECT_EQ(okno.AdvEditPostac->text(), QStringLiteral("tabl. dojelitowe"));
    EXPECT_EQ(okno.AdvEditDawka->text(), QStringLiteral("75 mg"));
    EXPECT_EQ(okno.AdvEditIloscOpak->text(), QStringLiteral("60 tabl."));
    // The stored "ryczałt" has to be turned into the matching item of the payment list.
    EXPECT_EQ(okno.AdvOfficeComboBoxOdplatnosc->currentText(), QStringLiteral("R")); // "ryczałt"
    EXPECT_EQ(okno.AdvEditIloscSubChem->text(), QStringLiteral("0"));
    EXPECT_EQ(LiczbaLekow(okno.recepta), 0); // added only with "&Dodaj"
    okno.AdvGlowButtonDodaj->click();
    EXPECT_EQ(nazwyLekow(), QStringList{QStringLiteral("Polocard")});

    // An own compounded drug comes with its composition; "R" (a whole item) stays "R".
    wstawWlasny({.grupa = "Maści", .nazwa = "Cerat", .receptura = true, .tresc = "Rp. Cerati 30,0", .odplatnosc = "R"});
    okno.PrzygotujRecepte(_ReceptaInfo{}, false);
    testenv::dialogs().expectModal([](QDialog* d) {
        auto* b = static_cast<TFormBazaLekow*>(d);
        b->FormActivate();
        EXPECT_EQ(b->AdvOfficeComboBoxNazwa->currentText(), QStringLiteral("polo")); // the filter stays between showings
        b->AdvOfficeCheckBoxWlasna->click();
        b->AdvGlowButton5->click();
        b->UstawBiezacyWiersz(1);
        // Picks with the button this time, where the first pick used a double click.
        b->AdvGlowButton2Click();
        return b->result();
    });
    okno.AdvGlowButtonSlownik->click();
    EXPECT_EQ(okno.AdvEditNazwa->text(), QStringLiteral("Cerat"));
    // The picked row also carries the compounded flag, which ticks the box and so brings up the
    // composition field.
    EXPECT_TRUE(okno.AdvOfficeCheckBoxReceptura->isChecked());
    EXPECT_EQ(okno.MemoReceptura->toPlainText(), QStringLiteral("Rp. Cerati 30,0"));
    EXPECT_TRUE(widoczny(okno.MemoReceptura));
    EXPECT_EQ(okno.AdvOfficeComboBoxOdplatnosc->currentText(), QStringLiteral("R"));

    // Closing the browser without a pick changes nothing.
    testenv::dialogs().expectModal([](QDialog*) { return 2; });
    // Result 2 is no pick, so the editor must not copy the row that happens to be current in the
    // browser.
    okno.AdvGlowButtonSlownik->click();
    EXPECT_EQ(okno.AdvEditNazwa->text(), QStringLiteral("Cerat"));
}

// Stands outside the fixture, because this window needs neither a prescription nor the drug bases.
TEST(OknoSzablonow, OkAndCancel)
{
    TFormObliczSubChemiczna okno;
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Dodawanie szablonów"));
    EXPECT_EQ(okno.Strony->count(), 1);
    EXPECT_EQ(okno.Strony->tabText(0), QStringLiteral("  Lista nowy szablonów  "));
    // The two buttons differ in the result they leave: 1 for OK, 2 for cancel. The window is not
    // shown, so both can be tried in turn, the second replacing the result of the first.
    okno.ButtonOK->click();
    EXPECT_EQ(okno.result(), 1);
    okno.ButtonAnuluj->click();
    EXPECT_EQ(okno.result(), 2);
}

} // namespace
