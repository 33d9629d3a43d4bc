// The examination-type editor: the toolbar's formatting, saving a new and an existing type with
// its RTF description and reading it back, and a new type for a profile that is not there.
#include "PacjenciTestSupport.h"

#include "issuing/FormBadanieTyp.h"
#include "platform/dialogs/Commands.h"
#include "platform/richtext/Rtf.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>

using namespace pacjencitest;

namespace {

// Fixture with one profile row and an open, empty type query. The editor gets the query by pointer
// and saves through it, and the tests then read the table back separately, so a check covers what
// was stored and not what the widgets still hold.
class TypBadania : public PacjenciTest {
protected:
    void SetUp() override
    {
        PacjenciTest::SetUp();
        profil = wstaw(QStringLiteral("D_SWIAD"), {{"Nazwa1", "Przychodnia"}}, QStringLiteral("ids"));
        typy.setDatabase(&dm.ADOBaza);
        typy.setSql(QStringLiteral("select * from D_BADANIA_TYP order by idbadtyp"));
        typy.open();
    }
    void wpiszOpis()
    {
        // The separate cursor edits the document but does not move the widget's own cursor, so it
        // is handed back before everything is selected. The selection makes the toolbar buttons
        // act on the whole text.
        QTextCursor k(okno.RichEdit1->document());
        k.insertText(QStringLiteral("Opis badania: Żółć"));
        okno.RichEdit1->setTextCursor(k);
        okno.RichEdit1->selectAll();
    }
    int profil = 0;
    jet::Dataset typy;
    TFormBadanieTyp okno;
};

TEST_F(TypBadania, ToolbarFormatsSelectionAndParagraph)
{
    // True asks for a new type belonging to the given profile; false, used further down, loads the
    // query's current row instead.
    okno.PrzygotujEdycjeTypu(&typy, true, profil);
    wpiszOpis();
    QTextBlockFormat akapit;
    akapit.setTextIndent(5);
    // textCursor() returns a copy, yet the format still lands in the shared document, so no
    // setTextCursor is needed here.
    okno.RichEdit1->textCursor().setBlockFormat(akapit);
    okno.btnIdentDec->click();
    EXPECT_EQ(okno.RichEdit1->textCursor().blockFormat().textIndent(), 0);
    // The indent is held between 0 and 200: 195 goes up to 200, and the next click leaves it at
    // 200.
    akapit.setTextIndent(195);
    okno.RichEdit1->textCursor().setBlockFormat(akapit);
    okno.btnIdentInc->click();
    EXPECT_EQ(okno.RichEdit1->textCursor().blockFormat().textIndent(), 200);
    okno.btnIdentInc->click();
    EXPECT_EQ(okno.RichEdit1->textCursor().blockFormat().textIndent(), 200);

    okno.btnBold->click();
    okno.btnUnderline->click();
    EXPECT_EQ(okno.RichEdit1->currentCharFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(okno.RichEdit1->currentCharFormat().fontUnderline());
    // Bullets share bold's group: pressing them releases bold and the text loses it.
    okno.btnBullets->click();
    EXPECT_FALSE(okno.btnBold->isChecked());
    EXPECT_NE(okno.RichEdit1->currentCharFormat().fontWeight(), QFont::Bold);
    // Underline is outside the group that bold and bullets share, so it survives the bullet click.
    EXPECT_TRUE(okno.RichEdit1->currentCharFormat().fontUnderline());
    EXPECT_NE(okno.RichEdit1->textCursor().currentList(), nullptr);
    okno.btnBullets->click();
    EXPECT_EQ(okno.RichEdit1->textCursor().currentList(), nullptr);

    okno.btnCenter->click();
    EXPECT_TRUE(okno.RichEdit1->alignment() & Qt::AlignHCenter);
    okno.btnRight->click();
    EXPECT_TRUE(okno.RichEdit1->alignment() & Qt::AlignRight);
    EXPECT_FALSE(okno.btnCenter->isChecked());
    // Moving the cursor drops the selection, and the buttons must still show the format found at
    // the new place.
    okno.RichEdit1->moveCursor(QTextCursor::Start);
    EXPECT_TRUE(okno.btnRight->isChecked());
    EXPECT_TRUE(okno.btnUnderline->isChecked());
    EXPECT_EQ(okno.btnIdentInc->toolTip(), QStringLiteral("Zwiększ wcięcie"));
    // isHidden() reads the explicit hide flag, so it works here although the window was never
    // shown; isVisible() would be false for every button.
    EXPECT_TRUE(okno.btnNumbering->isHidden());
}

TEST_F(TypBadania, SavedWithItsRtfAndReadBack)
{
    okno.PrzygotujEdycjeTypu(&typy, true, profil);
    okno.show();
    EXPECT_EQ(okno.AdvOfficePager1->currentWidget(), okno.AdvOfficePagerOgolne);
    EXPECT_FALSE(okno.AdvOfficePager1->isTabVisible(2));
    okno.Button1->click();
    EXPECT_EQ(okno.AdvOfficePager1->currentWidget(), okno.AdvOfficePageSzablon);
    okno.hide();
    okno.AdvEditSkrot->setText(QStringLiteral("USG"));
    okno.AdvEditNazwa->setText(QStringLiteral("Badanie USG jamy brzusznej"));
    okno.AdvEditPole1->setText(QStringLiteral("Wątroba"));
    okno.AdvOfficeCheckBoxZdjecia->setChecked(false);
    wpiszOpis();
    okno.btnBold->click();
    okno.Button3->click();
    EXPECT_EQ(okno.result(), 1);

    QList<Wiersz> w = wiersze(QStringLiteral("D_BADANIA_TYP"), QStringLiteral("idbadtyp"));
    // Asserted rather than expected, because the next lines index the first row.
    ASSERT_EQ(w.size(), 1);
    EXPECT_EQ(w[0]["id_profil"].toInt(), profil);
    EXPECT_EQ(w[0]["nazwaSkrot"].toString(), QStringLiteral("USG"));
    EXPECT_EQ(w[0]["pole1"].toString(), QStringLiteral("Wątroba"));
    EXPECT_FALSE(w[0]["zdjecia"].toBool());
    EXPECT_TRUE(w[0]["aktywne"].toBool());
    // The column holds RTF, so the text is compared only after conversion, which also checks that
    // the Polish letters survive the encoding.
    const QString rtf = w[0]["szablon"].toString();
    EXPECT_TRUE(richtext::isRtf(rtf));
    EXPECT_EQ(richtext::toPlainText(rtf), QStringLiteral("Opis badania: Żółć"));

    // Read back into the editor, changed and saved: the profile stays.
    ASSERT_TRUE(typy.locate(QStringLiteral("nazwaSkrot"), QStringLiteral("USG")));
    TFormBadanieTyp drugie;
    // A fresh editor proves the values come from the row. Profile 9999 must be ignored when
    // editing: the row still carries the original profile after the save.
    drugie.PrzygotujEdycjeTypu(&typy, false, 9999);
    EXPECT_EQ(drugie.AdvEditNazwa->text(), QStringLiteral("Badanie USG jamy brzusznej"));
    EXPECT_FALSE(drugie.AdvOfficeCheckBoxZdjecia->isChecked());
    EXPECT_EQ(drugie.RichEdit1->toPlainText(), QStringLiteral("Opis badania: Żółć"));
    QTextCursor k(drugie.RichEdit1->document());
    k.movePosition(QTextCursor::Start);
    // A cursor's charFormat() describes the character before its position, so it steps over the
    // first letter to read that letter's bold.
    k.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    EXPECT_EQ(k.charFormat().fontWeight(), QFont::Bold);
    drugie.AdvEditPole2->setText(QStringLiteral("Nerki"));
    drugie.Button3->click();
    w = wiersze(QStringLiteral("D_BADANIA_TYP"), QStringLiteral("idbadtyp"));
    ASSERT_EQ(w.size(), 1);
    EXPECT_EQ(w[0]["id_profil"].toInt(), profil);
    EXPECT_EQ(w[0]["pole2"].toString(), QStringLiteral("Nerki"));
    EXPECT_EQ(richtext::toPlainText(w[0]["szablon"].toString()), QStringLiteral("Opis badania: Żółć"));
}

TEST_F(TypBadania, EmptyDescriptionIsStoredAsAnEmptyDocument)
{
    okno.PrzygotujEdycjeTypu(&typy, true, profil);
    okno.Button3->click();
    const QList<Wiersz> w = wiersze(QStringLiteral("D_BADANIA_TYP"), QStringLiteral("idbadtyp"));
    ASSERT_EQ(w.size(), 1);
    EXPECT_TRUE(richtext::isRtf(w[0]["szablon"].toString()));
}

TEST_F(TypBadania, MissingProfileIsToldInWords)
{
    okno.PrzygotujEdycjeTypu(&typy, true, profil + 100);
    okno.AdvEditSkrot->setText(QStringLiteral("EKG"));
    testenv::dialogs().expectMessage();
    // The refused save must leave nothing behind: no row, the query back in Browse so it can be
    // used again, and the editor not accepted, with its typing kept for another try.
    okno.Button3->click();
    EXPECT_EQ(testenv::dialogs().texts().last(),
              QStringLiteral("Nie można zapisać typu badania: nie znaleziono profilu, do którego ma należeć. Wybierz "
                             "istniejący profil i spróbuj ponownie."));
    EXPECT_NE(okno.result(), 1);
    EXPECT_EQ(liczba(QStringLiteral("D_BADANIA_TYP")), 0);
    EXPECT_EQ(typy.state(), jet::Dataset::State::Browse);
    EXPECT_EQ(okno.AdvEditSkrot->text(), QStringLiteral("EKG"));
}

} // namespace
