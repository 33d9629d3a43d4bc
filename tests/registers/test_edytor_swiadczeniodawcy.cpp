// The provider editor: loading a row, the save with its REGON check, the stamp routines other
// windows use, the formatting toolbar and shortcuts, and what it writes read back the same.
#include "RejestryTestSupport.h"
#include "data/Ustawienia.h"
#include "platform/richtext/Rtf.h"
#include "platform/richedit/TextFormat.h"
#include "registers/FormSwiadczeniodawcaDodaj.h"
#include "registers/Pieczatka.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

using namespace rejestrytest;

namespace {

// Drives one editor window against the test database, playing the user through its fields, buttons
// and keys. A test usually puts a row in DANE_JEDNOSTKI, loads it through an
// EdycjaSwiadczeniodawcy mode, changes something, saves with Button3 and compares the row read
// back with what was typed. Dialog answers are queued before the action that opens the dialog. The
// shared query in dm, the dialog queue and the global CentrujNaglowek are state that outlives a
// single step, so the tests reset or check them explicitly.
class EdytorSwiadczeniodawcy : public RejestrTest {
protected:
    void SetUp() override
    {
        RejestrTest::SetUp();
        // The setting is a global, so it is put back before and after each test; otherwise the
        // test that turns it on would change the input of whichever test runs next.
        CentrujNaglowek = false;
    }
    void TearDown() override
    {
        CentrujNaglowek = false;
        RejestrTest::TearDown();
    }

    // Opens the editor on the provider with this key, the way "Edytuj" does.
    void edytuj(int idj)
    {
        // A row just inserted may not be in the query's current result, so when the first locate
        // fails the query is opened and searched again; the comma expression yields the second
        // locate. A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(dm.ADOQueryJednostki.locate("idj", idj) || (dm.ADOQueryJednostki.open(), dm.ADOQueryJednostki.locate("idj", idj)));
        edytor.WypelnijFormularzSwiadczeniodawcy(EdycjaSwiadczeniodawcy::Zmiany(idj));
    }

    // Selects characters [od, do_) of the stamp box.
    void zaznacz(int od, int do_)
    {
        // textCursor() hands out a copy, so the selection takes effect only once it is set back.
        // Positions count one for every paragraph break as well: in "a\nb" the range 0 to 3 covers
        // both lines.
        QTextCursor c = edytor.RichEditText->textCursor();
        c.setPosition(od);
        c.setPosition(do_, QTextCursor::KeepAnchor);
        edytor.RichEditText->setTextCursor(c);
    }

    static QString czytaj(const QString& plik)
    {
        QFile f(plik);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << plik.toStdString();
        // Latin-1 maps each byte to exactly one character, so the RTF reaches the database with
        // its byte values intact and its code page is left for the reader to interpret.
        return QString::fromLatin1(f.readAll());
    }

    // Declared before g on purpose: members are destroyed in reverse order, so g, which holds the
    // editor's address, goes first and never outlives the window.
    TFormSwiadczeniodawcaDodaj edytor;
    Globalny<TFormSwiadczeniodawcaDodaj> g{FormSwiadczeniodawcaDodaj, &edytor};
};

// Expected texts are in the notation of opis: one line per paragraph, first its alignment letter
// (C, L or R), then the text, with a run's styles in brackets before it and [/] after it. All
// cases go through the same box, so formatting left over from the case before would show up too.
TEST_F(EdytorSwiadczeniodawcy, TaggedPlainTextBecomesCentredBoldAndItalic)
{
    struct {
        const char* tekst;
        const char* oczekiwany;
    } przypadki[] = {
        {"<b>NZOZ</b> Zdrowie", "C:[b]NZOZ[/] Zdrowie"},
        {"<b><i>x</i></b>y", "C:[bi]x[/]y"},
        {"<i>a<b>b</i>c</b>d", "C:[i]a[/][bi]b[/][b]c[/]d"},
        // Line breaks of every kind; a tag stays open across lines.
        {"<b>jeden\r\ndwa</b>\rtrzy\nczy", "C:[b]jeden[/]\nC:[b]dwa[/]\nC:trzy\nC:czy"},
        // Blanks and empty lines at both ends vanish; inner empty lines stay.
        {"  \r\n<i>x</i>\r\n\r\ny\r\n\r\n\r\n", "C:[i]x[/]\nC:\nC:y"},
        // Only lower-case tags count; a lone "<" is text.
        {"<B>x</B>", "C:<B>x</B>"},
        {"1 < 2 <", "C:1 < 2 <"},
        {"a<b", "C:a<b"},
        {"", "C:"},
        // A tag that a deletion brings together goes too.
        {"<<b>b>x", "C:[b]x[/]"},
        {"<</b>/b>y", "C:y"},
    };
    // For the joined tags: taking the inner "<b>" out of "<<b>b>x" leaves "<b>x", which is again a
    // tag, so it goes as well and x is bold. In the same way "<</b>/b>y" shrinks to "</b>y" and
    // then to plain "y". A single pass over the text would leave the second tag visible.
    for (const auto& p : przypadki) {
        edytor.UstawTekstRTF(QString::fromUtf8(p.tekst), false);
        EXPECT_EQ(opis(edytor.RichEditText->document()), QString::fromUtf8(p.oczekiwany)) << p.tekst;
    }
    // The same with the "centre provider data" print setting on.
    CentrujNaglowek = true;
    // Tagged text comes out centred with the setting off, as above, and with it on.
    edytor.UstawTekstRTF("<b>a</b>\r\nb", false);
    EXPECT_EQ(opis(edytor.RichEditText->document()), QStringLiteral("C:[b]a[/]\nC:b"));
    // Loading must not leave its own working selection behind, or the next key typed would replace
    // part of the stamp.
    EXPECT_FALSE(edytor.RichEditText->textCursor().hasSelection());
}

TEST_F(EdytorSwiadczeniodawcy, LongTaggedTextLoadsWithoutItsTags)
{
    // Stamp texts also come from number files; a long one must not stall the window.
    const QString tekst = QStringLiteral("<b>x</b><i>y</i>\r\n").repeated(20000);
    edytor.UstawTekstRTF(tekst, false);
    // The text ends with a line break, which would make an empty 20001st paragraph; it is trimmed
    // like the other empty lines at the end, so exactly 20000 remain.
    EXPECT_EQ(edytor.RichEditText->document()->blockCount(), 20000);
    EXPECT_EQ(edytor.RichEditText->toPlainText().count(QLatin1Char('<')), 0);
}

TEST_F(EdytorSwiadczeniodawcy, StampRoutinesWorkOnAnotherBoxWithoutTheWindow)
{
    // The leading :: picks the free functions, not the editor's members of the same name. They
    // take the document and the centring setting as arguments; the bool says whether the text is
    // RTF (true) or tagged plain text (false).
    QTextEdit inne;
    ::UstawTekstRTF(inne.document(), "<b>Gabinet</b>\r\nul. Polna 1", false, CentrujNaglowek);
    EXPECT_EQ(opis(inne.document()), QStringLiteral("C:[b]Gabinet[/]\nC:ul. Polna 1"));
    // The fixture's editor exists all the while, so its empty box shows that the routines wrote
    // only to the document they were given.
    EXPECT_TRUE(edytor.RichEditText->toPlainText().isEmpty());
    const QString rtf = ::PobierzRTF(inne.document());
    EXPECT_TRUE(richtext::isRtf(rtf));
    EXPECT_EQ(richtext::toPlainText(rtf), QStringLiteral("Gabinet\nul. Polna 1"));
    // Blanks around stored RTF do not matter.
    QTextEdit trzecie;
    ::UstawTekstRTF(trzecie.document(), "\r\n  " + rtf + "\r\n\r\n", true, CentrujNaglowek);
    EXPECT_EQ(opis(trzecie.document()), opis(inne.document()));
    EXPECT_FALSE(edytor.isVisible());
}

TEST_F(EdytorSwiadczeniodawcy, ProviderWithoutRtfOpensWithItsSevenLines)
{
    // Column names do not match the fields one to one: umowa holds the REGON, logo the stamp
    // picture and logoSW the logo. With no DANE_SW_RTF the stamp is built from the nazwa columns,
    // tags included; nazwa4 to nazwa7 are not set here and add no empty lines at the end.
    const int id = wstaw("DANE_JEDNOSTKI",
                         {{"nazwa1", "<b>NZOZ Zdrowie</b>"}, {"nazwa2", "ul. <i>Długa</i> 5"}, {"nazwa3", "90-001 Łódź"},
                          {"nazwa_skrot", "ZDROWIE"}, {"umowa", "123456785"}, {"kod_miejsca", "01-23"},
                          {"logo", "/x/pieczatka.jpg"}, {"logoSW", "/x/logo.png"}, {"sw_drukuj_zakres", 2}, {"kod", 0}});
    edytuj(id);
    EXPECT_EQ(opis(edytor.RichEditText->document()),
              QStringLiteral("C:[b]NZOZ Zdrowie[/]\nC:ul. [i]Długa[/] 5\nC:90-001 Łódź"));
    EXPECT_EQ(edytor.AdvEditNazwaSkrot->text(), QStringLiteral("ZDROWIE"));
    EXPECT_EQ(edytor.AdvEdittNumerRegon->text(), QStringLiteral("123456785"));
    EXPECT_EQ(edytor.AdvEdittKodMiejsca->text(), QStringLiteral("01-23"));
    EXPECT_EQ(edytor.AdvEditPieczatka->text(), QStringLiteral("/x/pieczatka.jpg"));
    EXPECT_EQ(edytor.AdvEditLogo->text(), QStringLiteral("/x/logo.png"));
    EXPECT_EQ(edytor.AdvComboBoxDrukujZakres->currentText(), QStringLiteral("tylko kod kreskowy numeru REGON"));

    // "Dodaj" afterwards starts empty.
    edytor.WypelnijFormularzSwiadczeniodawcy(EdycjaSwiadczeniodawcy::Nowego());
    for (QLineEdit* e : {edytor.AdvEditNazwaSkrot, edytor.AdvEdittNumerRegon, edytor.AdvEdittKodMiejsca,
                         edytor.AdvEditPieczatka, edytor.AdvEditLogo})
        EXPECT_TRUE(e->text().isEmpty());
    EXPECT_TRUE(edytor.RichEditText->toPlainText().isEmpty());
    EXPECT_EQ(edytor.AdvComboBoxDrukujZakres->currentIndex(), 0);
}

TEST_F(EdytorSwiadczeniodawcy, StoredRtfOfTheOldProgramLoadsAndSavesItsLines)
{
    // nazwa1 deliberately disagrees with the RTF: when both are present the RTF is what the box
    // shows, and saving then overwrites "stare" with the first line of the stamp.
    const int id = wstaw("DANE_JEDNOSTKI", {{"nazwa1", "stare"}, {"nazwa_skrot", "NZOZ"}, {"kod", 0},
                                            {"DANE_SW_RTF", czytaj(testenv::fixture("registers/pieczatka_richedit.rtf"))}});
    edytuj(id);
    // The last line stays left-aligned, since stored RTF keeps its own paragraph alignment and is
    // not centred like tagged text.
    EXPECT_EQ(opis(edytor.RichEditText->document()),
              QStringLiteral("C:[b]Niepubliczny Zakład Opieki Zdrowotnej[/]\nC:[i]\"Zdrowie\" s.c.[/]\n"
                             "C:ul. Łódzka 12/14\nC:90-001 Łódź\nL:tel. (42) 123-45-67"));
    ASSERT_TRUE(edytor.Button3Click());
    const Wiersz w = wiersz("DANE_JEDNOSTKI", "idj", id);
    // The stamp has five lines, so the sixth and seventh columns are expected empty. A null column
    // also reads as an empty string here, so either form passes.
    const QStringList linie = {"Niepubliczny Zakład Opieki Zdrowotnej", "\"Zdrowie\" s.c.", "ul. Łódzka 12/14",
                               "90-001 Łódź", "tel. (42) 123-45-67", "", ""};
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(w.value(QStringLiteral("nazwa%1").arg(k)).toString(), linie[k - 1]) << k;
}

TEST_F(EdytorSwiadczeniodawcy, DamagedStoredRtfOpensWithWhatCanBeRead)
{
    struct {
        const char* rtf;
        const char* tekst;
    } przypadki[] = {
        {"{\\rtf1\\ansi\\ansicpg1250 Zdrowie \\'a3\\'f3d\\'9f", "Zdrowie Łódź"},
        {"{\\rtf1 {\\b Gab}inet}}}}\\par x", "Gabinet"},
        {"{\\rtf1 {\\fs99999999999999 du\\u380?y} tekst}", "duży tekst"},
        {"{\\rtf1 {\\*\\nieznane {zagniezdzone}} widoczne\\par}", "widoczne"},
    };
    for (const auto& p : przypadki) {
        const int id = wstaw("DANE_JEDNOSTKI", {{"nazwa1", "x"}, {"kod", 0}, {"DANE_SW_RTF", QString::fromUtf8(p.rtf)}});
        edytuj(id);
        // Only the beginning is pinned down, so what the reader does with the text after the
        // damage is left open. nazwa1 is "x", so falling back to the name columns would fail the
        // check.
        EXPECT_TRUE(edytor.RichEditText->toPlainText().trimmed().startsWith(QString::fromUtf8(p.tekst)))
            << p.rtf << " -> " << edytor.RichEditText->toPlainText().toStdString();
    }
}

TEST_F(EdytorSwiadczeniodawcy, SaveKeepsSevenLinesAndTheWholeStampAsRtf)
{
    // The same row is saved four times with fewer lines each time, so every round must also clear
    // what the longer stamp before it left. With 0 lines the join gives an empty text and all
    // seven columns end up empty.
    struct {
        int linii;
    } przypadki[] = {{9}, {7}, {2}, {0}};
    // Start from a row that has all seven lines, so shorter stamps must empty the rest.
    const int id = wstaw("DANE_JEDNOSTKI", {{"nazwa1", "a1"}, {"nazwa2", "a2"}, {"nazwa3", "a3"}, {"nazwa4", "a4"},
                                            {"nazwa5", "a5"}, {"nazwa6", "a6"}, {"nazwa7", "a7"}, {"kod", 100}});
    for (const auto& p : przypadki) {
        edytuj(id);
        QStringList linie;
        for (int k = 1; k <= p.linii; ++k)
            linie << QStringLiteral("Linia <b>%1</b> Łódź").arg(k);
        edytor.UstawTekstRTF(linie.join("\r\n"), false);
        ASSERT_TRUE(edytor.Button3Click());
        EXPECT_EQ(edytor.result(), 1);
        const Wiersz w = wiersz("DANE_JEDNOSTKI", "idj", id);
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(w.value(QStringLiteral("nazwa%1").arg(k)).toString(),
                      k <= p.linii ? QStringLiteral("Linia %1 Łódź").arg(k) : QString())
                << p.linii << " lines, nazwa" << k;
        const QString rtf = w.value("DANE_SW_RTF").toString();
        QStringList bezZnacznikow;
        for (int k = 1; k <= p.linii; ++k)
            bezZnacznikow << QStringLiteral("Linia %1 Łódź").arg(k);
        EXPECT_EQ(richtext::toPlainText(rtf), bezZnacznikow.join('\n')) << p.linii << " lines";
        // Every line keeps its formatting, the eighth and ninth too.
        QTextDocument zapisany;
        // Reading the stored RTF into a separate document checks what is in the database, not what
        // the editor still holds in memory.
        richtext::readRtf(rtf, &zapisany);
        EXPECT_EQ(opis(&zapisany), opis(edytor.RichEditText->document())) << p.linii << " lines";
        EXPECT_EQ(w.value("kod").toInt(), 100) << "editing keeps the default mark";
        // The row in the shared query shows the same.
        EXPECT_EQ(dm.ADOQueryJednostki.asString("nazwa1"), w.value("nazwa1").toString());
    }
    // Reopening shows the nine lines with their bold numbers.
    edytuj(id);
    // The bold of the second line can only return from the stored RTF, because the name columns
    // are saved without formatting.
    edytor.UstawTekstRTF("x\r\n<b>y</b>", false);
    ASSERT_TRUE(edytor.Button3Click());
    edytuj(id);
    EXPECT_EQ(opis(edytor.RichEditText->document()), QStringLiteral("C:x\nC:[b]y[/]"));
}

TEST_F(EdytorSwiadczeniodawcy, RegonCheckColoursAndBlocksTheSave)
{
    // A REGON of nine digits ends in a check digit: weights 8, 9, 2, 3, 4, 5, 6, 7 on the first
    // eight, the sum modulo 11. For 12345678 the sum is 192 and 192 mod 11 is 5, so 123456785
    // passes and 123456789 does not. An empty number is accepted; a wrong length, a blank or a
    // letter is not.
    struct {
        const char* regon;
        bool dobry;
    } przypadki[] = {
        {"", true}, {"123456785", true}, {"000000000", true}, {"987654326", true},
        {"123456789", false}, {"12345678", false}, {"1234 6785", false}, {"12345678x", false},
    };
    for (const auto& p : przypadki) {
        testenv::dialogs().clear();
        edytor.WypelnijFormularzSwiadczeniodawcy(EdycjaSwiadczeniodawcy::Nowego());
        // The window is reused and a successful case leaves 1 in its result, so without this reset
        // a refused save could appear to have been accepted.
        edytor.setResult(0);
        // The short name is unique to the case, so the check at the end can tell whether this very
        // save added a row.
        edytor.AdvEditNazwaSkrot->setText(QString::fromUtf8(p.regon) + "-skrot");
        // Typed key by key, as a user would, and the colour is read before the save: the field
        // must give its verdict while typing, not only when Button3 is pressed.
        QTest::keyClicks(edytor.AdvEdittNumerRegon, QString::fromUtf8(p.regon));
        const QColor kolor = edytor.AdvEdittNumerRegon->palette().color(QPalette::Text);
        EXPECT_EQ(kolor, p.dobry ? QColor(Qt::black) : QColor(Qt::red)) << p.regon;
        // A message is announced only for bad numbers, and the list of texts must stay empty for
        // good ones.
        if (!p.dobry)
            testenv::dialogs().expectMessage();
        EXPECT_EQ(edytor.Button3Click(), p.dobry) << p.regon;
        EXPECT_EQ(testenv::dialogs().texts(), p.dobry ? QStringList{} : QStringList{"Wypełnij poprawnie pole REGON!"});
        EXPECT_EQ(edytor.result(), p.dobry ? 1 : 0);
        EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "nazwa_skrot").contains(QString::fromUtf8(p.regon) + "-skrot"), p.dobry)
            << p.regon;
    }
    EXPECT_EQ(edytor.AdvEdittNumerRegon->maxLength(), 9);
}

TEST_F(EdytorSwiadczeniodawcy, AddStoresEveryFieldWithKodZero)
{
    dm.ADOQueryJednostki.open();
    edytor.WypelnijFormularzSwiadczeniodawcy(EdycjaSwiadczeniodawcy::Nowego());
    // Tags in the short name are stored as typed, unlike those in the stamp box, which turn into
    // formatting.
    edytor.AdvEditNazwaSkrot->setText("<b>NOWY</b>");
    edytor.AdvEdittNumerRegon->setText("555000007");
    edytor.AdvEdittKodMiejsca->setText("12-345");
    edytor.AdvComboBoxDrukujZakres->setCurrentIndex(3);
    // The answer has to be queued before the click, because the file dialog runs inside it.
    testenv::dialogs().expectFile(dialogs::Kind::OpenFile, "/obrazy/pieczatka.jpg");
    edytor.Button1->click();
    testenv::dialogs().expectFile(dialogs::Kind::OpenFile, "/obrazy/logo.png");
    edytor.Button6->click();
    edytor.UstawTekstRTF("Gabinet", false);
    // A real click, not a call to Button3Click, so the button's connection is tested as well.
    edytor.Button3->click();
    EXPECT_EQ(edytor.result(), 1);
    ASSERT_EQ(kolumna("DANE_JEDNOSTKI", "idj").size(), 1);
    const Wiersz w = wiersz("DANE_JEDNOSTKI", "idj", kolumna("DANE_JEDNOSTKI", "idj").first().toInt());
    EXPECT_EQ(w.value("kod").toInt(), 0);
    // toInt() gives 0 for a null column too, so the line above alone would not prove that a zero
    // was written.
    EXPECT_FALSE(w.value("kod").isNull());
    EXPECT_EQ(w.value("nazwa_skrot").toString(), QStringLiteral("<b>NOWY</b>"));
    EXPECT_EQ(w.value("umowa").toString(), QStringLiteral("555000007"));
    EXPECT_EQ(w.value("kod_miejsca").toString(), QStringLiteral("12-345"));
    EXPECT_EQ(w.value("sw_drukuj_zakres").toInt(), 3);
    EXPECT_EQ(w.value("logo").toString(), QStringLiteral("/obrazy/pieczatka.jpg"));
    EXPECT_EQ(w.value("logoSW").toString(), QStringLiteral("/obrazy/logo.png"));
    EXPECT_EQ(w.value("nazwa1").toString(), QStringLiteral("Gabinet"));
}

TEST_F(EdytorSwiadczeniodawcy, PictureButtons)
{
    edytor.WypelnijFormularzSwiadczeniodawcy(EdycjaSwiadczeniodawcy::Nowego());
    edytor.AdvEditPieczatka->setText("/a/p.jpg");
    edytor.AdvEditLogo->setText("/a/l.png");
    // A cancelled dialog changes nothing.
    testenv::dialogs().expectFile(dialogs::Kind::OpenFile, QString());
    // The argument picks the field: 2 is the stamp picture, 1 the logo. Each check also looks at
    // the other field, so swapped numbers would be noticed.
    edytor.WstawPlikZmien(2);
    EXPECT_EQ(edytor.AdvEditPieczatka->text(), QStringLiteral("/a/p.jpg"));
    testenv::dialogs().expectFile(dialogs::Kind::OpenFile, "/b/nowe logo.png");
    edytor.WstawPlikZmien(1);
    EXPECT_EQ(edytor.AdvEditLogo->text(), QStringLiteral("/b/nowe logo.png"));
    EXPECT_EQ(edytor.AdvEditPieczatka->text(), QStringLiteral("/a/p.jpg"));
    edytor.Button2->click(); // "Usuń" beside the stamp picture
    EXPECT_TRUE(edytor.AdvEditPieczatka->text().isEmpty());
    EXPECT_EQ(edytor.AdvEditLogo->text(), QStringLiteral("/b/nowe logo.png"));
    edytor.Button7->click();
    EXPECT_TRUE(edytor.AdvEditLogo->text().isEmpty());
}

TEST_F(EdytorSwiadczeniodawcy, DefaultRowModeEditsOrCreatesTheRowWithKod100)
{
    // No default provider yet: the save inserts one.
    wstaw("DANE_JEDNOSTKI", {{"nazwa1", "inny"}, {"kod", 0}});
    // The row with kod 0 is not a default one, so the editor must open empty instead of offering
    // "inny" for editing.
    edytor.WypelnijFormularzSwiadczeniodawcy(EdycjaSwiadczeniodawcy::Domyslnego());
    EXPECT_TRUE(edytor.RichEditText->toPlainText().isEmpty());
    edytor.UstawTekstRTF("Domyślny", false);
    ASSERT_TRUE(edytor.Button3Click());
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "kod"), (QStringList{"0", "100"}));
    // Now it exists: it is loaded and edited, not duplicated.
    edytor.WypelnijFormularzSwiadczeniodawcy(EdycjaSwiadczeniodawcy::Domyslnego());
    EXPECT_EQ(edytor.RichEditText->toPlainText(), QStringLiteral("Domyślny"));
    edytor.UstawTekstRTF("Domyślny 2", false);
    ASSERT_TRUE(edytor.Button3Click());
    // Still two rows: the second save changed the row with kod 100 and left the ordinary provider
    // alone.
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "nazwa1"), (QStringList{"inny", "Domyślny 2"}));
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "kod"), (QStringList{"0", "100"}));
}

TEST_F(EdytorSwiadczeniodawcy, DefaultRowModeTakesTheFirstOfSeveralMarkedRows)
{
    const int pierwszy = wstaw("DANE_JEDNOSTKI", {{"nazwa1", "Pierwszy"}, {"nazwa_skrot", "P"}, {"kod", 100}});
    const int drugi = wstaw("DANE_JEDNOSTKI", {{"nazwa1", "Drugi"}, {"nazwa_skrot", "D"}, {"kod", 100}});
    edytor.WypelnijFormularzSwiadczeniodawcy(EdycjaSwiadczeniodawcy::Domyslnego());
    EXPECT_EQ(edytor.AdvEditNazwaSkrot->text(), QStringLiteral("P"));
    edytor.AdvEditNazwaSkrot->setText("P2");
    ASSERT_TRUE(edytor.Button3Click());
    // Reading both rows by key shows that the update was limited to the loaded row; a save
    // addressed by kod = 100 would have renamed both.
    EXPECT_EQ(wiersz("DANE_JEDNOSTKI", "idj", pierwszy).value("nazwa_skrot").toString(), QStringLiteral("P2"));
    EXPECT_EQ(wiersz("DANE_JEDNOSTKI", "idj", drugi).value("nazwa_skrot").toString(), QStringLiteral("D"));
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "kod"), (QStringList{"100", "100"}));
}

TEST_F(EdytorSwiadczeniodawcy, CloseLeavesTheRowAsItWas)
{
    const int id = wstaw("DANE_JEDNOSTKI", {{"nazwa1", "Stary"}, {"nazwa_skrot", "STARY"}, {"umowa", "123456785"},
                                            {"kod", 0}});
    const Wiersz przed = wiersz("DANE_JEDNOSTKI", "idj", id);
    edytuj(id);
    edytor.AdvEditNazwaSkrot->setText("ZMIENIONY");
    // The new REGON is a valid one (8*5 + 9*5 + 2*5 = 95, and 95 mod 11 is 7), so nothing but the
    // choice of Button4 stands in the way of a save.
    edytor.AdvEdittNumerRegon->setText("555000007");
    edytor.UstawTekstRTF("Nowy", false);
    edytor.Button4->click();
    EXPECT_EQ(edytor.result(), 2);
    // The whole row is compared, so a change to any column would be caught, not just to those
    // edited above.
    EXPECT_EQ(wiersz("DANE_JEDNOSTKI", "idj", id), przed);
    // Browse means that no edit is left open on the shared query, which the other windows use too
    // and where a half-made change could be posted later.
    EXPECT_EQ(dm.ADOQueryJednostki.state(), jet::Dataset::State::Browse);
    EXPECT_EQ(dm.ADOQueryJednostki.asString("nazwa_skrot"), QStringLiteral("STARY"));
}

TEST_F(EdytorSwiadczeniodawcy, RefusedSaveLeavesNothingPendingAndTheWindowOpen)
{
    const int id = wstaw("DANE_JEDNOSTKI", {{"nazwa1", "Stary"}, {"nazwa_skrot", "STARY"}, {"kod", 0}});
    dm.ADOQueryJednostki.open();
    // The triggers come after the row has been inserted, since they would refuse it as well. They
    // abort with SQLite's own wording for a full disk and a read-only file, so both failures can
    // be produced without touching the disk; the message shown must turn each into its Polish
    // reason.
    surowySql("create trigger brak_miejsca before insert on DANE_JEDNOSTKI begin select raise(abort, 'database or disk is full'); end");
    surowySql("create trigger tylko_odczyt before update on DANE_JEDNOSTKI begin select raise(abort, 'attempt to write a readonly database'); end");
    struct {
        bool nowy;
        const char* blad;
    } przypadki[] = {{true, "Powód: na dysku zabrakło miejsca."}, {false, "Powód: plik z danymi jest tylko do odczytu."}};
    for (const auto& p : przypadki) {
        testenv::dialogs().clear();
        edytor.setResult(0);
        if (p.nowy)
            edytor.WypelnijFormularzSwiadczeniodawcy(EdycjaSwiadczeniodawcy::Nowego());
        else
            edytuj(id);
        edytor.AdvEditNazwaSkrot->setText("ZMIENIONY");
        edytor.UstawTekstRTF("Zmieniony", false);
        testenv::dialogs().expectMessage();
        EXPECT_FALSE(edytor.Button3Click());
        // value(0) gives an empty string when no message was shown, so the checks below fail
        // instead of reading past the end of the list.
        const QString komunikat = testenv::dialogs().texts().value(0);
        EXPECT_TRUE(komunikat.startsWith("Nie udało się zapisać danych świadczeniodawcy.")) << komunikat.toStdString();
        EXPECT_TRUE(komunikat.contains(QString::fromUtf8(p.blad))) << komunikat.toStdString();
        EXPECT_EQ(edytor.result(), 0);
        EXPECT_EQ(dm.ADOQueryJednostki.state(), jet::Dataset::State::Browse);
        // The query and the table are checked separately: a rejected insert could leave a phantom
        // row in the query although the table never received it.
        EXPECT_EQ(nazwy(dm.ADOQueryJednostki, "nazwa_skrot"), QStringList{"STARY"});
        EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "nazwa_skrot"), QStringList{"STARY"});
        EXPECT_EQ(edytor.AdvEditNazwaSkrot->text(), QStringLiteral("ZMIENIONY")) << "the typed data stays";
    }
}

TEST_F(EdytorSwiadczeniodawcy, ShortcutsWrapTheShortNameSelectionOnly)
{
    // The name has 17 characters: "Zdrowie" starts at 5 and is 7 long. A length of 18 runs one
    // past the end and just selects everything, while a length of 0 is no selection, so no empty
    // pair of tags is inserted.
    struct {
        int od, dlugosc;
        Qt::Key klawisz;
        const char* wynik;
    } przypadki[] = {
        {5, 7, Qt::Key_B, "NZOZ <b>Zdrowie</b> Łódź"},
        {0, 4, Qt::Key_I, "<i>NZOZ</i> Zdrowie Łódź"},
        {0, 18, Qt::Key_B, "<b>NZOZ Zdrowie Łódź</b>"},
        {3, 0, Qt::Key_B, "NZOZ Zdrowie Łódź"},
    };
    // The window has to be shown for its fields to take the focus, and wrapping works only in the
    // focused edit.
    edytor.show();
    for (const auto& p : przypadki) {
        edytor.AdvEditNazwaSkrot->setText("NZOZ Zdrowie Łódź");
        edytor.AdvEditNazwaSkrot->setFocus();
        edytor.AdvEditNazwaSkrot->setSelection(p.od, p.dlugosc);
        QTest::keyClick(edytor.AdvEditNazwaSkrot, p.klawisz, Qt::ControlModifier);
        EXPECT_EQ(edytor.AdvEditNazwaSkrot->text(), QString::fromUtf8(p.wynik)) << p.wynik;
    }
    // Ctrl+B in the stamp box does nothing there, and the key does not reach it.
    edytor.UstawTekstRTF("Gabinet", false);
    edytor.RichEditText->setFocus();
    edytor.RichEditText->selectAll();
    QTest::keyClick(edytor.RichEditText, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(opis(edytor.RichEditText->document()), QStringLiteral("C:Gabinet"));
    // Only Ctrl+B and Ctrl+I are the window's; a long text after the selection is kept whole.
    QKeyEvent inny(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    // The return value says whether the window took the key; false lets Ctrl+C and a plain B go on
    // to the focused field.
    EXPECT_FALSE(edytor.FormShortCut(&inny));
    QKeyEvent bezCtrl(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier);
    EXPECT_FALSE(edytor.FormShortCut(&bezCtrl));
    const QString dlugi = QString(3000, QLatin1Char('x'));
    edytor.AdvEditNazwaSkrot->setText("ab" + dlugi);
    edytor.AdvEditNazwaSkrot->setFocus();
    edytor.AdvEditNazwaSkrot->setSelection(0, 2);
    QKeyEvent ctrlB(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(edytor.FormShortCut(&ctrlB));
    EXPECT_EQ(edytor.AdvEditNazwaSkrot->text(), "<b>ab</b>" + dlugi);
    // An edit without the tag, or one without the focus, is left alone.
    QLineEdit obcy("abc");
    obcy.selectAll();
    richedit::wrapSelection(&obcy, "<b>", "</b>");
    EXPECT_EQ(obcy.text(), QStringLiteral("abc"));
    edytor.AdvEdittKodMiejsca->setText("abc");
    edytor.AdvEdittKodMiejsca->setFocus();
    edytor.AdvEdittKodMiejsca->selectAll();
    // The key counts as handled even though this field's text is not wrapped: being the window's
    // shortcut and changing the text are separate matters.
    EXPECT_TRUE(edytor.FormShortCut(&ctrlB));
    EXPECT_EQ(edytor.AdvEdittKodMiejsca->text(), QStringLiteral("abc"));
    edytor.AdvEditNazwaSkrot->setText("abc");
    // The focus is still in the AdvEdittKodMiejsca field, so a selection in the short name is not
    // enough by itself.
    edytor.AdvEditNazwaSkrot->selectAll();
    richedit::wrapSelection(edytor.AdvEditNazwaSkrot, "<b>", "</b>");
    EXPECT_EQ(edytor.AdvEditNazwaSkrot->text(), QStringLiteral("abc"));
}

TEST_F(EdytorSwiadczeniodawcy, ToolbarButtonsRewriteTheStyleOfTheSelection)
{
    edytor.UstawTekstRTF("jeden dwa trzy", false);
    zaznacz(6, 9); // "dwa"
    // The steps build on each other: every click starts from the document the previous one left. A
    // second press of bold removes only the bold, and alignment changes the paragraph while the
    // selection's style stays.
    struct {
        QToolButton* przycisk;
        const char* oczekiwany;
    } kroki[] = {
        {edytor.btnItalic, "C:jeden [i]dwa[/] trzy"},
        {edytor.btnBold, "C:jeden [bi]dwa[/] trzy"},
        {edytor.btnBold, "C:jeden [i]dwa[/] trzy"},
        {edytor.btnUnderline, "C:jeden [iu]dwa[/] trzy"},
        {edytor.btnRight, "R:jeden [iu]dwa[/] trzy"},
        {edytor.btnLeft, "L:jeden [iu]dwa[/] trzy"},
        {edytor.btnItalic, "L:jeden [u]dwa[/] trzy"},
        {edytor.btnCenter, "C:jeden [u]dwa[/] trzy"},
    };
    for (const auto& k : kroki) {
        k.przycisk->click();
        EXPECT_EQ(opis(edytor.RichEditText->document()), QString::fromUtf8(k.oczekiwany)) << k.oczekiwany;
    }
    // The style becomes exactly the three buttons' set: a strike-out of stored text goes too.
    edytor.UstawTekstRTF("{\\rtf1 jeden {\\strike\\b dwa} trzy}", true);
    zaznacz(6, 9);
    // setChecked() moves the button without sending clicked, so it is the italic click that
    // follows which applies the whole set: bold off, italic on, underline off.
    edytor.btnBold->setChecked(false);
    edytor.btnItalic->click();
    const QTextCharFormat cf = edytor.RichEditText->currentCharFormat();
    EXPECT_FALSE(cf.fontStrikeOut());
    EXPECT_LT(cf.fontWeight(), int(QFont::DemiBold));
    EXPECT_TRUE(cf.fontItalic());
    edytor.btnCenter->click();
    // At most one alignment button is down.
    EXPECT_TRUE(edytor.btnCenter->isChecked());
    EXPECT_FALSE(edytor.btnLeft->isChecked());
    EXPECT_FALSE(edytor.btnRight->isChecked());
}

TEST_F(EdytorSwiadczeniodawcy, ToolbarFollowsTheSelection)
{
    edytor.UstawTekstRTF("<b>gruby</b> <i>pochyły</i>\r\nzwykły", false);
    richedit::format(edytor.RichEditText, richedit::Align, Qt::AlignRight, {}, &edytor); // the first line right-aligned
    // The cursor is moved away first so that the selection in the first case is a real change for
    // the toolbar to follow.
    edytor.RichEditText->moveCursor(QTextCursor::End);
    struct {
        int od, do_;
        bool b, i;
        QToolButton* wyrownanie;
    } przypadki[] = {
        {1, 3, true, false, edytor.btnRight},
        {7, 10, false, true, edytor.btnRight},
        {16, 19, false, false, edytor.btnCenter},
    };
    for (const auto& p : przypadki) {
        zaznacz(p.od, p.do_);
        EXPECT_EQ(edytor.btnBold->isChecked(), p.b) << p.od;
        EXPECT_EQ(edytor.btnItalic->isChecked(), p.i) << p.od;
        EXPECT_FALSE(edytor.btnUnderline->isChecked());
        EXPECT_TRUE(p.wyrownanie->isChecked()) << p.od;
    }
}

TEST_F(EdytorSwiadczeniodawcy, FirstLineIndentStepsWithinItsLimits)
{
    edytor.UstawTekstRTF("a\r\nb", false);
    zaznacz(0, 3);
    struct {
        int tag, razy;
        double wciecie;
    } kroki[] = {{31, 3, 30}, {30, 1, 20}, {30, 5, 0}, {31, 25, 200}};
    for (const auto& k : kroki) {
        for (int i = 0; i < k.razy; ++i)
            richedit::format(edytor.RichEditText, k.tag, Qt::AlignLeft, {}, &edytor);
        for (QTextBlock b = edytor.RichEditText->document()->begin(); b.isValid(); b = b.next())
            EXPECT_DOUBLE_EQ(b.blockFormat().textIndent(), k.wciecie) << k.tag << "x" << k.razy;
    }
}

TEST_F(EdytorSwiadczeniodawcy, ColourAndFontDialogsApplyOnlyOnOk)
{
    edytor.UstawTekstRTF("jeden dwa", false);
    zaznacz(0, 5);
    // Cancelled: nothing changes.
    testenv::dialogs().expectModal([](QDialog* w) {
        EXPECT_NE(qobject_cast<QColorDialog*>(w), nullptr);
        // The dialog does get a new colour before it is cancelled, so the check proves that the
        // choice is dropped, not that none was made.
        qobject_cast<QColorDialog*>(w)->setCurrentColor(Qt::green);
        return 0;
    });
    edytor.btnFontColor->click();
    // Asks for the property itself, since text without a colour of its own would also read back as
    // some default colour.
    EXPECT_FALSE(edytor.RichEditText->currentCharFormat().hasProperty(QTextFormat::ForegroundBrush));
    // OK: the dialog starts from the selection's colour and its choice is applied.
    QColor poczatkowy;
    testenv::dialogs().expectModal([&](QDialog* w) {
        auto* d = qobject_cast<QColorDialog*>(w);
        poczatkowy = d->currentColor();
        d->setCurrentColor(QColor(200, 0, 0));
        return 1;
    });
    edytor.btnFontColor->click();
    EXPECT_EQ(poczatkowy, QColor(Qt::black));
    EXPECT_EQ(edytor.RichEditText->currentCharFormat().foreground().color(), QColor(200, 0, 0));

    struct {
        int rozmiar;
        double oczekiwany;
    } rozmiary[] = {{14, 14}, {100, 72}};
    QList<QFont> poczatkowe;
    for (const auto& r : rozmiary) {
        testenv::dialogs().expectModal([&](QDialog* w) {
            auto* d = qobject_cast<QFontDialog*>(w);
            EXPECT_NE(d, nullptr);
            // Recorded before the dialog is changed: the second entry is therefore what the first
            // round left in the text.
            poczatkowe << d->currentFont();
            // The user picks the family, the style from the dialog's list and the size.
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setPointSize(r.rozmiar);
            f.setBold(true);
            f.setItalic(true);
            f.setStyleName(QStringLiteral("Bold Oblique"));
            d->setCurrentFont(f);
            return 1;
        });
        edytor.btnFont->click();
        const QTextCharFormat cf = edytor.RichEditText->currentCharFormat();
        EXPECT_EQ(cf.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Sans"));
        EXPECT_DOUBLE_EQ(cf.fontPointSize(), r.oczekiwany);
        EXPECT_GE(cf.fontWeight(), int(QFont::DemiBold));
        EXPECT_TRUE(cf.fontItalic());
        // The colour stays.
        EXPECT_EQ(cf.foreground().color(), QColor(200, 0, 0));
    }
    EXPECT_EQ(opis(edytor.RichEditText->document()), QStringLiteral("C:[bi]jeden[/] dwa"));
    // The second dialog starts from the bold italic the first one chose, in the Polish dialog too.
    ASSERT_EQ(poczatkowe.size(), 2);
    EXPECT_EQ(poczatkowe[1].family(), QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(poczatkowe[1].bold());
    EXPECT_TRUE(poczatkowe[1].italic());
    // 14, not 72: the second dialog opened before its own choice of 100 was made and limited.
    EXPECT_DOUBLE_EQ(poczatkowe[1].pointSizeF(), 14);
}

TEST_F(EdytorSwiadczeniodawcy, WhatTheEditorWritesReadsBackTheSame)
{
    // A stamp built the way the user builds it: tags, toolbar, colour and font.
    edytor.UstawTekstRTF("<b>NZOZ „Zdrowie” Łódź</b>\r\nul. Świętej <i>Anny</i> 5\r\n\r\ntel. 42\t123", false);
    // Covers just "NZOZ", so the bold first line is split into a coloured and an uncoloured run.
    zaznacz(0, 4);
    testenv::dialogs().expectModal([](QDialog* w) {
        qobject_cast<QColorDialog*>(w)->setCurrentColor(QColor(0, 0, 128));
        return 1;
    });
    edytor.btnFontColor->click();
    // The first line has 19 characters, so the second starts at 20 and this range takes the blank
    // and "Święte". The font thus changes inside a word, and the writer must not add or lose a
    // character at that boundary.
    zaznacz(23, 30);
    testenv::dialogs().expectModal([](QDialog* w) {
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPointSize(11);
        f.setUnderline(true);
        qobject_cast<QFontDialog*>(w)->setCurrentFont(f);
        return 1;
    });
    edytor.btnFont->click();
    richedit::format(edytor.RichEditText, richedit::Align, Qt::AlignRight, {}, &edytor);

    const QString rtf = edytor.PobierzRTF();
    // A fresh editor, so nothing but the RTF string can carry the formatting across.
    TFormSwiadczeniodawcaDodaj drugi;
    drugi.UstawTekstRTF(rtf, true);
    const QTextDocument* a = edytor.RichEditText->document();
    const QTextDocument* b = drugi.RichEditText->document();
    EXPECT_EQ(b->toPlainText(), a->toPlainText());
    EXPECT_EQ(opis(b), opis(a));
    // Runs compared one by one: text, colour, font family and size.
    const auto runy = [](const QTextDocument* d) {
        QStringList out;
        const QFont domyslna = d->defaultFont();
        for (QTextBlock bl = d->begin(); bl.isValid(); bl = bl.next())
            for (auto it = bl.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                // Attributes a run does not set are filled in from the document's default font, so
                // a font left unset on one side equals the same font written out on the other.
                const QFont font = f.font().resolve(domyslna);
                // "auto" keeps text without a colour apart from text explicitly set to black, a
                // difference that the colour name alone would hide.
                out << QStringLiteral("%1|%2|%3|%4")
                           .arg(it.fragment().text(),
                                f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().name() : "auto",
                                font.family())
                           .arg(font.pointSizeF());
            }
        return out;
    };
    EXPECT_EQ(runy(b), runy(a));
    // And a second round changes nothing more.
    EXPECT_EQ(drugi.PobierzRTF(), rtf);
}

} // namespace
