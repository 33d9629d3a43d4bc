// The main window's commands: the data-file command, the connection state, the exit
// confirmation, the settings and About windows, web pages and help.
#include "AppTestSupport.h"

#include "data/SchematBazy.h"
#include "platform/jet/JetDatabase.h"
#include "platform/printer/Printer.h"
#include "sets/FormDrukRecept.h"
#include "support/TestPrinters.h"
#include "support/Uzytkownik.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>

namespace {

using dialogs::Kind;

// A main window after a start-up that connected the default data file.
class Panel : public AppTest {
protected:
    // The base set-up runs first, then FormActivate carries out the start-up that picks the data
    // file and connects it. The assertion stops a test whose connection failed before it can
    // report misleading results. The dialog record is cleared last, so the counts and texts in a
    // test cover its own dialogs only.
    void SetUp() override
    {
        AppTest::SetUp();
        p = nowyPanel();
        p->FormActivate();
        ASSERT_TRUE(dm->ADOBaza.isOpen());
        domyslny = DataFile;
        testenv::dialogs().clear();
    }
    TFormPanelGlowny* p = nullptr;
    // The path chosen by the start-up. It is kept apart because the commands under test overwrite
    // the global DataFile, and the tests need the old value to show that a refused choice left it
    // alone.
    QString domyslny;
};

// Runs both ribbon buttons through one table of answers to the file dialog. A choice that leads to
// a file is taken over even if it cannot be connected, as with "smieci.rec". A choice that leads
// to no file keeps the previous one.
TEST_F(Panel, DataFileCommand)
{
    const QString istniejacy = testenv::copyTemplate(QStringLiteral("archiwum/stary.rec"));
    QFile smieci(testenv::path(QStringLiteral("smieci.rec")));
    ASSERT_TRUE(smieci.open(QIODevice::WriteOnly));
    smieci.write("to nie jest plik z danymi, tylko tekst");
    smieci.close();
    // A plain file used further down as if it were a folder. No path of the form
    // "zwykly_plik/nowy.rec" can be created beneath it, whatever rights the test runs with.
    QFile zwykly(testenv::path(QStringLiteral("zwykly_plik")));
    ASSERT_TRUE(zwykly.open(QIODevice::WriteOnly));
    zwykly.close();

    const QString h = testenv::home() + QLatin1Char('/');
    // The folder has to exist beforehand: the first row creates its file inside it, and two later
    // rows choose the folder itself to get the refusal.
    QDir().mkpath(h + "nowe");
    // The rows share one window and one connection, so their order matters. The number of entries
    // in komunikaty also decides how many messages are queued before the click.
    const struct {
        const char* opis;
        bool otworz;            // "Otwórz" rather than "Nowy plik"
        QString wpisany;        // what the user typed in the dialog
        QString dataFile;       // DataFile afterwards
        QStringList komunikaty; // messages after the dialog
        bool polaczony;
        QString tytul;
    } przypadki[] = {
        {"new name without extension", false, h + "nowe/moje", h + "nowe/moje.rec",
         {"Utworzono nowy plik z danymi.\n\nNazwa pliku: [" + h + "nowe/moje.rec]!"}, true,
         "Velsano [" + h + "nowe/moje.rec]"},
        {"existing file", true, istniejacy, istniejacy, {}, true, "Velsano [" + istniejacy + "]"},
        {"not a data file", true, h + "smieci.rec", h + "smieci.rec",
         {"Nie można połączyć się z bazą danych. Wybierz inny plik lub utwórz nowy!"}, false,
         "Velsano [" + h + "smieci.rec]"},
        // The copy cannot be made: said so, and the previous file stays in use.
        {"folder that cannot exist", false, h + "zwykly_plik/nowy.rec", domyslny,
         {"Nie można utworzyć nowego pliku z danymi.\n\nNazwa pliku: [" + h + "zwykly_plik/nowy.rec]"}, true,
         "Velsano [" + domyslny + "]"},
        // Only a file is a data file; "Otwórz" wants one that exists. The previous file stays.
        {"folder chosen to open", true, h + "nowe", domyslny,
         {"Wskazano folder, a nie plik z danymi. Wskaż plik z danymi.\n\nFolder: [" + h + "nowe]"}, true,
         "Velsano [" + domyslny + "]"},
        {"folder chosen for a new file", false, h + "nowe", domyslny,
         {"Wskazano folder, a nie plik z danymi. Wskaż plik z danymi.\n\nFolder: [" + h + "nowe]"}, true,
         "Velsano [" + domyslny + "]"},
        {"missing file to open", true, h + "nowe/brak.rec", domyslny,
         {"Nie ma takiego pliku z danymi. Wskaż istniejący plik lub utwórz nowy.\n\nNazwa pliku: [" + h +
          "nowe/brak.rec]"},
         true, "Velsano [" + domyslny + "]"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        // Only the name is put back; the connection and the title stay as the row before left
        // them. After "not a data file" the connection is closed, yet the next row expects it open
        // again, so a failed creation must still end with the previous file connected.
        DataFile = domyslny;
        auto& d = testenv::dialogs();
        d.clear();
        // Answers are queued before the click because the dialogs are run inside it. The file
        // dialog comes first, then one message for each expected text: one in the first row, none
        // for the existing file.
        d.expectFile(Kind::OpenFile, c.wpisany);
        for (int i = 0; i < c.komunikaty.size(); ++i)
            d.expectMessage();

        (c.otworz ? p->AdvToolBarButton4 : p->AdvToolBarButton3)->click();

        // The first recorded text belongs to the file dialog itself, so mid(1) leaves just the
        // messages after it. For the new file two texts are recorded and one remains to compare.
        EXPECT_EQ(d.texts().mid(1), c.komunikaty);
        EXPECT_EQ(DataFile, c.dataFile);
        // The stored name has to follow DataFile at once, not at exit. In the row after
        // "smieci.rec" this means the settings file goes back from that name to the default one,
        // although the command failed.
        EXPECT_EQ(czytaj(plikUzytkownika, "BazaDanych", "DataFile"), c.dataFile);
        EXPECT_EQ(dm->ADOBaza.isOpen(), c.polaczony);
        EXPECT_EQ(p->AdvGlowButtonDrukuj->isEnabled(), c.polaczony);
        EXPECT_EQ(p->windowTitle(), c.tytul);
        // Whatever the outcome, the ribbon ends on its first page.
        EXPECT_EQ(p->AdvToolBarPager->currentWidget(), p->AdvPage1);
    }
    // In Qt's permission bits 0x7000 is the owner, 0x0070 the group and 0x0007 the others. The
    // mask leaves out 0x0700, which repeats the rights of the current user. What remains must be
    // 0x4000 + 0x2000 = 0x6000: the owner reads and writes, and nobody else has access.
    EXPECT_EQ(QFileInfo(h + "nowe/moje.rec").permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    // The extension is added before the file is made, so no second file may appear under the name
    // as typed.
    EXPECT_FALSE(QFile::exists(h + "nowe/moje"));
    // The open command must not create the file it failed to find.
    EXPECT_FALSE(QFile::exists(h + "nowe/brak.rec"));
}

// The inserted doctor marks the file. If choosing the same name again copied the template over it,
// the row would be gone and the count would be 0 instead of 1.
TEST_F(Panel, NewFileButtonCreatesFromTheTemplateAndExistingFileIsNotReplaced)
{
    const QString nowy = testenv::home() + QStringLiteral("/drugi.rec");
    testenv::dialogs().expectFile(Kind::OpenFile, nowy);
    // Creating the file is announced by one message. The second choice below queues none, since
    // opening an existing file says nothing.
    testenv::dialogs().expectMessage();
    p->AdvToolBarButton3->click();
    ASSERT_TRUE(dm->ADOBaza.isOpen());
    ASSERT_TRUE(dm->WykonajSQL("insert into LEKARZE (nazwa1) values ('Nowak')", false));

    // Choosing it again opens it as it is.
    testenv::dialogs().expectFile(Kind::OpenFile, nowy);
    p->AdvToolBarButton3->click();
    ASSERT_TRUE(dm->WykonajSQL("select count(*) as n from LEKARZE where nazwa1='Nowak'", true));
    EXPECT_EQ(dm->ADOQuery.asInteger("n"), 1);
    // The three texts are the first file dialog, the message about the new file and the second
    // file dialog. A fourth would mean that the second choice also reported something.
    EXPECT_EQ(testenv::dialogs().texts().size(), 3);
}

TEST_F(Panel, CancelledCommandChangesNothing)
{
    const QString tytul = p->windowTitle();
    // An empty path is what a cancelled file dialog gives back.
    testenv::dialogs().expectFile(Kind::OpenFile, QString());
    p->AdvToolBarButton3->click();
    EXPECT_EQ(p->windowTitle(), tytul);
    EXPECT_TRUE(dm->ADOBaza.isOpen());
    EXPECT_TRUE(p->AdvGlowButtonDrukuj->isEnabled());
    EXPECT_EQ(DataFile, domyslny);
}

TEST_F(Panel, OlderDataFileIsUpgradedBeforeItsRegistersOpen)
{
    // A file of an earlier version: only the sets table, with one set, and no register tables,
    // so the registers can open only after the upgrade has made them.
    const QString stary = testenv::path(QStringLiteral("archiwum/2019.rec"));
    // An empty database is made first, so the test alone decides which tables the old file holds.
    jet::Database::createEmpty(stary);
    {
        jet::Database db;
        db.open(stary);
        // The list counts from zero, so the eleventh statement is at index 10. It has to run
        // before the insert, which needs the ZESTAWY_RECEPT table it makes.
        db.execute(ListaPolecenSchematu()[11 - 1]);
        db.execute("insert into ZESTAWY_RECEPT (lek_nazwa, recepty_start) values ('Nowak', '0001')");
        // The connection is closed before the window opens the same file, so the stored set is on
        // disk and no second connection is in the way.
        db.close();
    }
    // Starts from another page, so that the later check for AdvPage1 shows the command switching
    // pages and not merely leaving the page as it was.
    p->AdvToolBarPager->setCurrentWidget(p->AdvPage2);
    auto& d = testenv::dialogs();
    d.expectFile(Kind::OpenFile, stary);
    d.expectMessage();

    p->AdvToolBarButton4->click();

    EXPECT_EQ(d.texts().mid(1),
              QStringList{QStringLiteral("Baza danych zostanie zaktualizowana do nowej wersji. Kliknij OK, aby rozpocząć")});
    EXPECT_EQ(DataFile, stary);
    ASSERT_TRUE(dm->ADOBaza.isOpen());
    // The register queries are checked besides the connection: an upgrade that opened the file but
    // left out their tables would pass the check on ADOBaza alone.
    EXPECT_TRUE(dm->ADOQueryLekarze.active());
    EXPECT_TRUE(dm->ADOQueryJednostki.active());
    EXPECT_TRUE(p->AdvGlowButtonDrukuj->isEnabled());
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Velsano [") + stary + QStringLiteral("]"));
    EXPECT_EQ(p->AdvToolBarPager->currentWidget(), p->AdvPage1);
    // The set stored by the earlier version is still there.
    ASSERT_TRUE(dm->WykonajSQL("select lek_nazwa, recepty_start from ZESTAWY_RECEPT", true));
    // Exactly one set: the upgrade may neither rebuild the table empty nor store the old row
    // twice.
    ASSERT_EQ(dm->ADOQuery.recordCount(), 1);
    EXPECT_EQ(dm->ADOQuery.asString("lek_nazwa"), QStringLiteral("Nowak"));
    EXPECT_EQ(dm->ADOQuery.asString("recepty_start"), QStringLiteral("0001"));

    // Opened again it is current: no message.
    d.clear();
    d.expectFile(Kind::OpenFile, stary);
    p->AdvToolBarButton4->click();
    // The one text is the file dialog's own. A repeated upgrade would add its message and make it
    // two.
    EXPECT_EQ(d.texts().size(), 1);
    EXPECT_TRUE(dm->ADOBaza.isOpen());
}

TEST_F(Panel, PrintButtonFollowsTheConnectionAlsoWhenTheFileVanishes)
{
    ASSERT_TRUE(p->AdvGlowButtonDrukuj->isEnabled());
    // The connection is closed before the file is deleted, because some systems refuse to delete
    // an open file. PolaczZBaza then has to find out for itself that the file is gone.
    dm->ZamknijBaze();
    ASSERT_TRUE(QFile::remove(DataFile));
    testenv::dialogs().expectMessage();
    p->PolaczZBaza();
    EXPECT_EQ(testenv::dialogs().texts(), QStringList{QStringLiteral("Brak pliku z danymi. Utwórz nowy plik!")});
    // A missing file gives this fixed text instead of a name. A file that exists but cannot be
    // used keeps its name in the title, as the next test shows.
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Velsano [brak danych]"));
    EXPECT_FALSE(p->AdvGlowButtonDrukuj->isEnabled());
}

TEST_F(Panel, RegisterTableMissingLeavesTheConnectionClosed)
{
    // A data file whose registers cannot be opened: printing must not be offered.
    ASSERT_TRUE(dm->WykonajSQL("drop table LEKARZE", false));
    testenv::dialogs().expectMessage();
    p->PolaczZBaza();
    const QStringList t = testenv::dialogs().texts();
    ASSERT_FALSE(t.isEmpty());
    // The last text is compared because it is what the user is left with once the attempt has
    // ended.
    EXPECT_EQ(t.back(), QStringLiteral("Nie można połączyć się z bazą danych. Wybierz inny plik lub utwórz nowy!"));
    // A half-made connection must not survive: with the file open but a register missing, the
    // program has to count as not connected, and the print button follows that state.
    EXPECT_FALSE(dm->ADOBaza.isOpen());
    EXPECT_FALSE(p->AdvGlowButtonDrukuj->isEnabled());
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Velsano [") + DataFile + QStringLiteral("]"));
}

// The rows go from the refusals to the consent, and that order is needed: only "Yes" closes the
// window and writes the settings, so the file must still be absent after the first two.
TEST_F(Panel, ExitConfirmation)
{
    const struct { int odpowiedz; bool zamkniety; } przypadki[] = {
        {dialogs::No, false},
        {dialogs::Cancel, false},
        {dialogs::Yes, true},
    };
    // With the file removed, its mere existence after close() tells whether the settings were
    // written.
    QFile::remove(plikUzytkownika);
    // These values are set in memory only. Finding them in the file later proves that the exit
    // stored the current state of the program.
    Skala = 77;
    SMTPSerwer = QStringLiteral("poczta.przychodnia.invalid");
    gRecDrukSzerokosc = 93.3;
    DrukarkaNazwa = QStringLiteral("Drukarka w gabinecie");
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.odpowiedz);
        testenv::dialogs().clear();
        testenv::dialogs().expectQuestion(c.odpowiedz);
        // QWidget::close() returns whether the close event was accepted, so it tells directly if
        // the answer let the window go.
        EXPECT_EQ(p->close(), c.zamkniety);
        // One dialog only: when the settings can be written, no second question follows the
        // confirmation.
        ASSERT_EQ(testenv::dialogs().shown().size(), 1u);
        EXPECT_EQ(testenv::dialogs().shown()[0].text, QStringLiteral("Czy zamknąć program?"));
        EXPECT_EQ(testenv::dialogs().shown()[0].caption, QStringLiteral("Uwaga"));
        EXPECT_EQ(QFile::exists(plikUzytkownika), c.zamkniety);
    }
    EXPECT_EQ(czytaj(plikUzytkownika, "Recepta", "Skala"), QStringLiteral("77"));
    EXPECT_EQ(czytaj(plikUzytkownika, "Poczta", "SMTPSerwer"), QStringLiteral("poczta.przychodnia.invalid"));
    // The width is stored as a whole number of hundredths: 93.3 becomes 9330. That avoids a
    // decimal sign in the file, which would depend on the locale.
    EXPECT_EQ(czytaj(plikUzytkownika, "Recepta", "gRecDrukSzerokoscNew"), QStringLiteral("9330"));
    // The configured printer, not whichever happens to be current.
    EXPECT_EQ(czytaj(plikUzytkownika, "Wydruk", "DrukarkaNazwa"), QStringLiteral("Drukarka w gabinecie"));
    EXPECT_EQ(czytaj(plikUzytkownika, "Wydruk", "gDrukarka"), QStringLiteral("Drukarka w gabinecie"));
    // A switch that this test never touches is written as well, as the text 0.
    EXPECT_EQ(czytaj(plikUzytkownika, "Recepta", "ReceptyDrukujONFZ"), QStringLiteral("0"));
}

TEST_F(Panel, SettingsChangedInTheWindowReachTheFileOnlyAtAConfirmedExit)
{
    TFormUstawieniaProgramu* u = noweUstawienia();
    // The handler plays the user while the settings window is open. FormActivate comes first, so
    // that anything it puts into the fields cannot overwrite the values typed afterwards.
    testenv::dialogs().expectModal([u](QDialog*) {
        u->FormActivate();
        u->AdvEditSkala->setText(QStringLiteral("130"));
        u->AdvEditSMTPSerwer->setText(QStringLiteral("smtp.gabinet.invalid"));
        u->AdvEditSMTPPort->setText(QStringLiteral("587"));
        u->ButtonZapisz->click();
        // Hands back the result that the save button set on the window, so the command sees the
        // same outcome as after a real click.
        return u->result();
    });
    p->AdvGlowButtonUstawienia->click();
    // The new scale is in force as soon as the window is saved. Without this the checks on the
    // file below would prove nothing.
    ASSERT_EQ(Skala, 130);

    // Both refusals are tried in turn on the same window. Neither may write the file, nor take
    // back the values already in use.
    for (int odpowiedz : {dialogs::No, dialogs::Cancel}) {
        testenv::dialogs().expectQuestion(odpowiedz);
        EXPECT_FALSE(p->close());
        // Still running with the new values; the file has not seen them.
        EXPECT_EQ(Skala, 130);
        EXPECT_EQ(SMTPSerwer, QStringLiteral("smtp.gabinet.invalid"));
        EXPECT_EQ(SMTPPort, 587);
        // "<brak>" is what the helper gives for a key that the file does not hold, so the setting
        // has not been written at all, not even with its old value.
        EXPECT_EQ(czytaj(plikUzytkownika, "Recepta", "Skala"), QStringLiteral("<brak>"));
        EXPECT_EQ(czytaj(plikUzytkownika, "Poczta", "SMTPSerwer"), QStringLiteral("<brak>"));
    }

    testenv::dialogs().expectQuestion(dialogs::Yes);
    EXPECT_TRUE(p->close());
    EXPECT_EQ(czytaj(plikUzytkownika, "Recepta", "Skala"), QStringLiteral("130"));
    EXPECT_EQ(czytaj(plikUzytkownika, "Poczta", "SMTPSerwer"), QStringLiteral("smtp.gabinet.invalid"));
    EXPECT_EQ(czytaj(plikUzytkownika, "Poczta", "SMTPPort"), QStringLiteral("587"));
    // The keys written the moment they changed are still there.
    EXPECT_EQ(czytaj(plikUzytkownika, "BazaDanych", "DataFile"), domyslny);
}

// Two questions in a row: the first confirms the exit, the second appears because the settings
// could not be written. Only the answer to the second decides whether the window closes.
TEST_F(Panel, ExitWithUnwritableSettingsFileAsksAgain)
{
    QFile zwykly(testenv::path(QStringLiteral("zwykly_plik")));
    ASSERT_TRUE(zwykly.open(QIODevice::WriteOnly));
    zwykly.close();
    // The path leads through a plain file, so it can be neither created nor opened for writing. It
    // is changed after the start-up, which therefore still ran with a usable settings file.
    gPlikINI = testenv::home() + QStringLiteral("/zwykly_plik/velsano.ini");
    const QString pytanie = QStringLiteral("Nie można zapisać ustawień programu w pliku [") + gPlikINI +
                            QStringLiteral("].\n\nCzy mimo to zamknąć program?");

    const struct { int odpowiedz; bool zamkniety; } przypadki[] = {
        {dialogs::No, false}, {dialogs::Cancel, false}, {dialogs::Yes, true}};
    for (const auto& c : przypadki) {
        auto& d = testenv::dialogs();
        d.clear();
        // The first answer is "Yes" in each row, since a refusal there would end the attempt
        // before anything is saved. With "Yes" then "No" the window stays; with "Yes" twice it
        // closes and the settings are lost.
        d.expectQuestion(dialogs::Yes);
        d.expectQuestion(c.odpowiedz);
        EXPECT_EQ(p->close(), c.zamkniety);
        ASSERT_EQ(d.shown().size(), 2u);
        EXPECT_EQ(d.shown()[1].text, pytanie);
        // "No" is the default, so pressing Enter by reflex does not throw away the unsaved
        // settings.
        EXPECT_EQ(d.shown()[1].defaultButton, dialogs::No);
    }
}

TEST_F(Panel, CloseCommandsAskToo)
{
    // The buttons are of different classes, so both are cast to their common base to fit into one
    // list.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(p->AdvToolBarButton1),
                               static_cast<QAbstractButton*>(p->AdvGlowButtonZamknij)}) {
        testenv::dialogs().clear();
        // The refusal keeps the window open, so the second button can be tried on it too.
        testenv::dialogs().expectQuestion(dialogs::No);
        b->click();
        EXPECT_EQ(testenv::dialogs().texts(), QStringList{QStringLiteral("Czy zamknąć program?")});
    }
}

TEST_F(Panel, SettingsCommandShowsOnlyTheGeneralPage)
{
    TFormUstawieniaProgramu* u = noweUstawienia();
    // The values are set after the window was made and before it is opened, so finding them in its
    // fields shows that they are filled on opening, not on construction.
    Skala = 120;
    NowaWersjaCheck = true;
    AktualizacjaLekarz = true;
    gFolderLekow = QStringLiteral("/srv/leki");
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(p->AdvToolBarButton2),
                               static_cast<QAbstractButton*>(p->AdvGlowButtonUstawienia)}) {
        testenv::dialogs().expectModal([u](QDialog* w) {
            EXPECT_EQ(w, u);
            u->FormActivate();
            QTabWidget* t = u->AdvOfficePagerDokumenty;
            EXPECT_EQ(t->currentWidget(), u->AdvOfficePagerOgolne);
            for (int i = 0; i < t->count(); ++i)
                EXPECT_EQ(t->isTabVisible(i), t->widget(i) == u->AdvOfficePagerOgolne) << t->tabText(i).toStdString();
            QWidget* strona = u->AdvOfficePagerOgolne;
            // isVisibleTo asks whether the control would be seen if the page were. Plain isVisible
            // would be false for controls of a window that is not on the screen, whatever the
            // program had hidden.
            for (QWidget* widoczny : std::initializer_list<QWidget*>{
                     u->AdvOfficeCheckBoxLokal, u->AdvOfficeCheckBoxSprawdzWersja, u->AdvEditSkala,
                     u->LabelSkalaZakres, u->FolderLeki, u->AdvOfficeCheckBoxProponujAaktualizacje})
                EXPECT_TRUE(widoczny->isVisibleTo(strona)) << widoczny->metaObject()->className();
            // These controls lie on the general page too, or are looked up from it, and have to be
            // hidden one by one: hiding the other tabs does not cover them.
            for (QWidget* ukryty : std::initializer_list<QWidget*>{
                     u->AdvGroupBox2, u->AdvOfficeCheckBoxBLROff, u->AdvDirectoryEditKopie,
                     u->AdvOfficeCheckBoxLekiRecepturoweAllProfile, u->AdvOfficeCheckBoxHasloDomyslne})
                EXPECT_FALSE(ukryty->isVisibleTo(strona)) << ukryty->metaObject()->className();
            EXPECT_EQ(u->AdvEditSkala->text(), QStringLiteral("120"));
            EXPECT_TRUE(u->AdvOfficeCheckBoxSprawdzWersja->isChecked());
            EXPECT_TRUE(u->AdvOfficeCheckBoxProponujAaktualizacje->isChecked());
            EXPECT_EQ(u->FolderLeki->text(), QStringLiteral("/srv/leki"));
            return 2;
        });
        b->click();
    }
}

TEST_F(Panel, WebPagesAndHelpGoToTheDesktop)
{
    // The order of these calls is the order of the addresses compared at the end.
    p->AdvToolBarButtonNowaWersja->click();
    p->Image3Click();
    p->Image2Click();
    // No help file: nothing is opened and nothing is said.
    p->AdvToolBarButton6->click();
    // An empty file is enough here, because it is only handed to the desktop and never read by the
    // test.
    QFile pomoc(folderProgramu + QStringLiteral("help.chm"));
    ASSERT_TRUE(pomoc.open(QIODevice::WriteOnly));
    pomoc.close();
    p->AdvToolBarButton6->click();
    p->ApplicationEvents1Help();

    const QUrl plikPomocy = QUrl::fromLocalFile(folderProgramu + QStringLiteral("help.chm"));
    // Five addresses for six calls: the help click made before help.chm existed leaves no trace.
    // The update address carries the program's version, and the button and the help event both
    // lead to the same local file.
    EXPECT_EQ(otwarte, (QList<QUrl>{AdresStronyAktualizacji(serwer.adres(), QStringLiteral("2.1.5.0")),
                                    kStronaDomowa, kStronaSklepu, plikPomocy, plikPomocy}));
    EXPECT_TRUE(serwer.zadania.isEmpty()); // the command sends no request of its own
    EXPECT_TRUE(testenv::dialogs().shown().empty());
}

TEST_F(Panel, AboutCommandShowsTheAboutWindow)
{
    oprogramie = std::make_unique<TFormoprogramie>();
    // The command reaches the window through this global pointer, while the fixture's member owns
    // it.
    Formoprogramie = oprogramie.get();
    testenv::dialogs().expectModal([this](QDialog* w) {
        EXPECT_EQ(w, oprogramie.get());
        return 2;
    });
    p->AdvToolBarButton8->click();
}

TEST_F(Panel, PrintWindowOpensWithTheMainWindowMinimised)
{
    // The window lives on the stack and the global only borrows it. The pointer is therefore
    // cleared below, before the window is destroyed at the end of the test.
    TFormDrukRecept druk;
    FormDrukRecept = &druk;
    p->show();
    Qt::WindowStates stanWTrakcie;
    testenv::dialogs().expectModal([&](QDialog* w) {
        EXPECT_EQ(w, &druk);
        // The state has to be noted while the print window is open. By the time click() returns
        // the main window is restored, and the minimised state could no longer be seen.
        stanWTrakcie = p->windowState();
        return 0;
    });
    p->AdvGlowButtonDrukuj->click();
    FormDrukRecept = nullptr;
    EXPECT_TRUE(stanWTrakcie.testFlag(Qt::WindowMinimized));
    EXPECT_FALSE(p->windowState().testFlag(Qt::WindowMinimized));
    p->hide();
}

TEST_F(Panel, PrinterDialogCancelledKeepsTheConfiguredPrinter)
{
    DrukarkaNazwa = QStringLiteral("Drukarka w gabinecie");
    // In QDialog terms 0 is rejected and 1 is accepted, so the same command is tried once
    // cancelled and once confirmed.
    testenv::dialogs().expectModal([](QDialog*) { return 0; });
    p->AdvToolBarButton7->click();
    EXPECT_EQ(DrukarkaNazwa, QStringLiteral("Drukarka w gabinecie"));

    // Confirmed: the printer chosen there becomes the configured one.
    testenv::dialogs().expectModal([](QDialog*) { return 1; });
    p->AdvToolBarButton7->click();
    // The handler picks nothing, so the printer current at that moment is taken over. On a machine
    // without printers the name is empty, and then the configured name must stay.
    const QString wybrana = printer::currentName();
    EXPECT_EQ(DrukarkaNazwa, wybrana.isEmpty() ? QStringLiteral("Drukarka w gabinecie") : wybrana);
    // The current printer is shared by the whole program, so it is dropped to keep its state out
    // of the next test.
    printer::discard();
}

// "Drukarka" under six forms a sheet: the printer picked takes A3 standing as at start-up; one
// without A3 asks as the print window's list asks, and "Nie" makes it three forms on A4 lying.
TEST_F(Panel, APrinterPickedTakesThePaperOfTheFormsASheet)
{
    // The outcome depends on which paper a queue offers, so the test is skipped where the prepared
    // queues are not installed.
    SKIP_WITHOUT_TEST_QUEUES();
    using namespace testprinters;
    const struct {
        const QString& wybrana;
        int odpowiedz;   // 0: no question
        int liczba;      // ReceptyLiczba afterwards
        QPageSize::PageSizeId papier;
        QPageLayout::Orientation orientacja;
    } przypadki[] = {
        {kA3StripsQueue, 0, 2, QPageSize::A3, QPageLayout::Portrait},
        {kNoA3Queue, dialogs::No, 1, QPageSize::A4, QPageLayout::Landscape},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.wybrana.toStdString());
        // Each row starts again from six forms a sheet on the queue with A3. The "Nie" row ends
        // with a ReceptyLiczba of 1, which must not leak into another round.
        ReceptyLiczba = 2;
        DrukarkaNazwa = kPdfQueue;
        p->UstawDrukarkeStartowa();
        // Without A3 in force beforehand, the first row could not tell a kept paper from one that
        // was never set.
        ASSERT_EQ(printer::current().pageLayout().pageSize().id(), QPageSize::A3);
        testenv::dialogs().clear();
        testenv::dialogs().expectModal([&c](QDialog* d) {
            // The list of printers is looked up inside the setup dialog by its object name.
            auto* drukarki = d->findChild<QComboBox*>(QStringLiteral("printers"));
            drukarki->setCurrentIndex(drukarki->findText(c.wybrana));
            d->accept();
            return d->result();
        });
        // A question is queued only for the queue without A3. The check for allAnswered then
        // proves that it was really asked, and the filtered texts prove that the other queue
        // caused none.
        if (c.odpowiedz != 0)
            testenv::dialogs().expectQuestion(c.odpowiedz);
        p->AdvToolBarButton7->click();
        EXPECT_TRUE(testenv::dialogs().allAnswered());
        EXPECT_EQ(testenv::dialogs().texts().filter(QStringLiteral("A3")),
                  c.odpowiedz != 0 ? QStringList{QStringLiteral("Drukarka [") + c.wybrana +
                                                 QStringLiteral("] nie obsługuje papieru A3. Czy mimo to zmienić liczbę "
                                                                "recept na 6?")}
                                   : QStringList{});
        // "Nie" refuses the six forms, not the printer: the new name is kept while the layout goes
        // from 2 to 1 and the paper to A4 landscape.
        EXPECT_EQ(DrukarkaNazwa, c.wybrana);
        EXPECT_EQ(ReceptyLiczba, c.liczba);
        EXPECT_EQ(printer::current().pageLayout().pageSize().id(), c.papier);
        EXPECT_EQ(printer::orientation(), c.orientacja);
    }
    printer::discard();
}

// "Drukarka" under six forms a sheet, all by a user's hand: a click on the ribbon, the printer without
// A3 picked in the setup dialog's list with the keyboard and "OK" clicked, then the A3 question
// answered in its box. "Anuluj", a click or Escape, calls the change off as on the print-settings
// page: the printer chosen before is configured and current again with its A3 standing, and six
// forms a sheet stay. "Nie" keeps the new printer with three forms on A4 lying.
TEST_F(Panel, CancelOfTheA3QuestionAfterDrukarkaKeepsThePrinterChosenBefore)
{
    SKIP_WITHOUT_TEST_QUEUES();
    using namespace testprinters;
    // Real key presses and clicks need a window that is on the screen, so the test waits until it
    // is exposed.
    p->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
    for (const auto& c : kOdpowiedziNaPytanieA3) {
        SCOPED_TRACE(c.przycisk);
        ReceptyLiczba = 2;
        DrukarkaNazwa = kPdfQueue;
        p->UstawDrukarkeStartowa();
        ASSERT_EQ(printer::current().pageLayout().pageSize().id(), QPageSize::A3);
        testenv::dialogs().clear();
        // Nothing is answered by code here: the handler drives the real dialog by gestures, and
        // its outcome comes from the button that was clicked.
        testenv::dialogs().expect(Kind::Modal, [](const dialogs::Request& q) {
            return testenv::odpowiedzOknemGestem(q, [](QDialog* d) {
                auto* drukarki = d->findChild<QComboBox*>(QStringLiteral("printers"));
                // A failed ASSERT inside this lambda leaves the lambda only, and the test runs on.
                // The later checks on the printer and the layout then fail as well.
                if (!drukarki) {
                    ADD_FAILURE() << "no printer list in the setup dialog";
                    return;
                }
                // Tab to the list, arrows to the printer, then a click on "OK".
                for (int i = 0; i < 30 && d->focusWidget() != drukarki; ++i)
                    QTest::keyClick(d->windowHandle(), Qt::Key_Tab);
                ASSERT_EQ(d->focusWidget(), drukarki);
                const int cel = drukarki->findText(kNoA3Queue);
                // findText gives -1 for a missing queue. The loop below could never reach that
                // index, so the test stops here first.
                ASSERT_GE(cel, 0);
                // One arrow press moves one entry: from entry 0 to entry 2 takes two presses of
                // Down. If a press moves nothing, at the end of the list for instance, the
                // assertion inside ends the loop.
                while (drukarki->currentIndex() != cel) {
                    const int przedtem = drukarki->currentIndex();
                    QTest::keyClick(d->windowHandle(), przedtem < cel ? Qt::Key_Down : Qt::Key_Up);
                    ASSERT_NE(drukarki->currentIndex(), przedtem);
                }
                EXPECT_TRUE(testenv::kliknij(testenv::przyciskOkna(d, QStringLiteral("OK"))));
            });
        });
        // The row is captured by reference, which is sound because the question is asked and
        // answered within the click below, in the same round.
        testenv::dialogs().expect(Kind::Question, [&c](const dialogs::Request& q) {
            return testenv::odpowiedzPrzyciskiem(q, QString::fromUtf8(c.przycisk));
        });
        // The page is brought to the front first, since a button on a hidden page cannot be
        // clicked with the mouse.
        p->AdvToolBarPager->setCurrentWidget(p->AdvPage1);
        EXPECT_TRUE(testenv::kliknij(p->AdvToolBarButton7));
        EXPECT_TRUE(testenv::dialogs().allAnswered());
        // The two checks complement each other: the first finds dialogs that were expected but
        // never came, this one finds dialogs that came unasked.
        EXPECT_TRUE(testenv::dialogs().unexpected().isEmpty()) << testenv::dialogs().unexpected().join('|').toStdString();
        EXPECT_EQ(testenv::dialogs().texts().filter(QStringLiteral("A3")),
                  QStringList{QStringLiteral("Drukarka [") + kNoA3Queue +
                              QStringLiteral("] nie obsługuje papieru A3. Czy mimo to zmienić liczbę recept na 6?")});
        // The configured name and the printer in use are compared separately, because calling the
        // change off has to restore both. Restoring one alone would print on a different device
        // from the one in the settings.
        EXPECT_EQ(DrukarkaNazwa, c.drukarka);
        EXPECT_EQ(printer::currentName(), c.drukarka);
        EXPECT_EQ(ReceptyLiczba, c.uklad);
        EXPECT_EQ(printer::current().pageLayout().pageSize().id(), c.papier);
        EXPECT_EQ(printer::orientation(), c.orientacja);
    }
    p->hide();
    printer::discard();
}

} // namespace
