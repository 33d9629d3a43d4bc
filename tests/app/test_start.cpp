// The start-up road of the main window in a temporary home: folders, settings file, default
// data file, connection, update schedule and the printer at start.
#include "AppTestSupport.h"

#include "data/DataCzas.h"
#include "platform/printer/Printer.h"
#include "support/TestPrinters.h"

#include <QLocale>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

using dialogs::Kind;

// The set-up opens no window here. Each test first lays out the files or settings it needs and
// then makes the window, because the start-up acts on what it finds at that moment.
class Start : public AppTest {
protected:
    // The schedule is kept in whole days, so the expected values are this number plus or minus a
    // few.
    int dzis() const { return dataczas::dayNumber(QDate::currentDate()); }
    QString sprawdz(const QString& plik) const { return czytaj(plik, "Aktualizacja", "Sprawdz"); }
};

TEST_F(Start, FirstStartCopiesTheTemplateAndSchedulesTheCheck)
{
    // Even with the check switched on, the first start asks nothing.
    zapisz(plikUzytkownika, "Ustawienia", "NowaWersjaCheck", "1");
    // The About window has to exist before the start-up, which writes the program's version into
    // its title.
    oprogramie = std::make_unique<TFormoprogramie>();
    Formoprogramie = oprogramie.get();
    TFormPanelGlowny* p = nowyPanel();
    // Making the window connects nothing: until FormActivate runs, the title is neutral and
    // printing is off.
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Velsano - program do drukowania recept"));
    EXPECT_FALSE(p->AdvGlowButtonDrukuj->isEnabled());

    p->FormActivate();

    const QString plik = folderDanych + QStringLiteral("velsano.rec");
    ASSERT_TRUE(QFileInfo(plik).isFile());
    // Patients' data: no one but the owner reads it.
    EXPECT_EQ(QFileInfo(plik).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(DataFile, plik);
    EXPECT_EQ(gPlikINI, plikUzytkownika);
    EXPECT_FALSE(gUstawieniaLokalne);
    EXPECT_EQ(gFolderProgramu, folderProgramu);
    EXPECT_EQ(gFolderDanych, folderDanych);
    EXPECT_EQ(gWersjaProgramu, QStringLiteral("2.1.5.0"));
    EXPECT_EQ(czytaj(plikUzytkownika, "BazaDanych", "DataFile"), plik);
    // With no number stored, the first check is put off by four days: on day 45000 the file would
    // get 45004.
    EXPECT_EQ(sprawdz(plikUzytkownika), QString::number(dzis() + 4));
    EXPECT_TRUE(serwer.zadania.isEmpty());
    EXPECT_TRUE(testenv::dialogs().texts().isEmpty()) << testenv::dialogs().texts().join('|').toStdString();
    EXPECT_TRUE(dm->ADOBaza.isOpen());
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Velsano [") + plik + QStringLiteral("]"));
    EXPECT_TRUE(p->AdvGlowButtonDrukuj->isEnabled());
    EXPECT_EQ(p->AdvToolBarPager->currentWidget(), p->AdvPage1);
    EXPECT_EQ(oprogramie->windowTitle(), QStringLiteral("O programie [v.2.1.5.0]"));
    // A QLocale made without arguments takes the application's default, so this shows that the
    // decimal comma is set for the whole program, whatever the system's language is.
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(QLocale().toString(2.5), QStringLiteral("2,5"));
}

// The doctor's row serves as a mark: a start-up that copied the template over the existing file
// would lose it.
TEST_F(Start, ExistingDefaultDataFileIsKeptAndStored)
{
    const QString plik = folderDanych + QStringLiteral("velsano.rec");
    QDir().mkpath(folderDanych);
    ASSERT_TRUE(QFile::copy(folderProgramu + "tempdb", plik));
    // The data module connects directly here, without a window, and is closed again below so that
    // the start-up has to open the file itself.
    ASSERT_EQ(dm->PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Polaczono);
    ASSERT_TRUE(dm->WykonajSQL("insert into LEKARZE (nazwa1) values ('Kowalska')", false));
    dm->ZamknijBaze();

    nowyPanel()->FormActivate();

    EXPECT_EQ(DataFile, plik);
    EXPECT_EQ(czytaj(plikUzytkownika, "BazaDanych", "DataFile"), plik);
    ASSERT_TRUE(dm->WykonajSQL("select nazwa1 from LEKARZE", true));
    EXPECT_EQ(dm->ADOQuery.asString("nazwa1"), QStringLiteral("Kowalska"));
    EXPECT_TRUE(testenv::dialogs().texts().isEmpty());
}

TEST_F(Start, SettingsFileNextToTheProgramMeansPortableMode)
{
    const QString lokalny = folderProgramu + QStringLiteral("velsano.ini");
    const QString plikLokalny = testenv::copyTemplate(QStringLiteral("pendrive/dane.rec"));
    zapisz(lokalny, "BazaDanych", "DataFile", plikLokalny);
    // The user's own settings file gets different values on purpose. Reading from it would give
    // "inny.rec", and writing to it would replace the 77.
    zapisz(plikUzytkownika, "BazaDanych", "DataFile", testenv::copyTemplate(QStringLiteral("inny.rec")));
    zapisz(plikUzytkownika, "Aktualizacja", "Sprawdz", "77");

    TFormPanelGlowny* p = nowyPanel();
    p->FormActivate();

    EXPECT_TRUE(gUstawieniaLokalne);
    EXPECT_EQ(gPlikINI, lokalny);
    EXPECT_EQ(DataFile, plikLokalny);
    EXPECT_EQ(sprawdz(lokalny), QString::number(dzis() + 4));
    // The schedule is written only to the file next to the program; the one in the user's folder
    // stays exactly as it was.
    EXPECT_EQ(sprawdz(plikUzytkownika), QStringLiteral("77"));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Velsano [") + plikLokalny + QStringLiteral("]"));
}

TEST_F(Start, MissingDataFileIsReportedAndTheDialogOffered)
{
    const QString brak = testenv::home() + QStringLiteral("/usuniety.rec");
    zapisz(plikUzytkownika, "BazaDanych", "DataFile", brak);
    auto& d = testenv::dialogs();
    // Queued in the order in which they appear: the report of the missing file, the file dialog,
    // then the message from the connection attempt that still follows the cancelled dialog.
    d.expectMessage();
    d.expectFile(Kind::OpenFile, QString()); // cancelled
    d.expectMessage();

    TFormPanelGlowny* p = nowyPanel();
    p->FormActivate();

    EXPECT_EQ(d.texts(), (QStringList{QStringLiteral("Brak pliku z danymi: [") + brak + QStringLiteral("]"),
                                      QStringLiteral("Wskaż plik z danymi"),
                                      QStringLiteral("Brak pliku z danymi. Utwórz nowy plik!")}));
    // The second dialog shown is the file dialog. Its filter and default extension are checked
    // here because a cancelled choice gives no other trace of them.
    const dialogs::Request& otworz = d.shown()[1];
    EXPECT_EQ(otworz.filter, QStringLiteral("Baza danych programu velsano (*.rec)"));
    EXPECT_EQ(otworz.defaultSuffix, QStringLiteral("rec"));
    // Cancelling leaves the missing path in DataFile: it is neither cleared nor replaced by the
    // default file.
    EXPECT_EQ(DataFile, brak);
    EXPECT_FALSE(dm->ADOBaza.isOpen());
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Velsano [brak danych]"));
    EXPECT_FALSE(p->AdvGlowButtonDrukuj->isEnabled());
    // The start-up went on after the dialog: the check is scheduled.
    EXPECT_EQ(sprawdz(plikUzytkownika), QString::number(dzis() + 4));
}

TEST_F(Start, MissingTemplateLeavesNoDataFileAndEmptyBrackets)
{
    // Without the template no default file can be made, so DataFile stays empty, and that is why
    // the brackets in the message are empty.
    QFile::remove(folderProgramu + QStringLiteral("tempdb"));
    auto& d = testenv::dialogs();
    d.expectMessage();
    d.expectFile(Kind::OpenFile, QString());
    d.expectMessage();

    nowyPanel()->FormActivate();

    // value(0) gives an empty string if no dialog was shown, so the comparison fails instead of
    // reading past the end of the list.
    EXPECT_EQ(d.texts().value(0), QStringLiteral("Brak pliku z danymi: []"));
    EXPECT_TRUE(DataFile.isEmpty());
    EXPECT_EQ(czytaj(plikUzytkownika, "BazaDanych", "DataFile"), QStringLiteral("<brak>"));
}

TEST_F(Start, ShowingTheWindowStartsTheProgramOnce)
{
    TFormPanelGlowny* p = nowyPanel();
    p->show();
    // Showing the window starts the program through the event loop, not within show(), so the test
    // has to wait. It polls up to 300 times for 10 ms, about three seconds, and stops once the
    // title has a bracket; the neutral title has none.
    for (int i = 0; i < 300 && !p->windowTitle().startsWith(QStringLiteral("Velsano [")); ++i)
        QTest::qWait(10);
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Velsano [") + DataFile + QStringLiteral("]"));
    EXPECT_TRUE(dm->ADOBaza.isOpen());
    p->hide();
    // The closed connection is the trap: a second start-up on the next show() would open it again.
    dm->ZamknijBaze();
    p->show();
    // Gives a postponed start-up time to run. Checking right after show() would pass even if one
    // were waiting in the event loop.
    QTest::qWait(50);
    EXPECT_FALSE(dm->ADOBaza.isOpen()); // no second start-up
    p->hide();
}

TEST_F(Start, SecondActivationDoesNothing)
{
    TFormPanelGlowny* p = nowyPanel();
    p->FormActivate();
    const QString tytul = p->windowTitle();
    // Both files are removed after the first activation. A second start-up would either report the
    // missing data file or write the settings again, and the checks below would notice both.
    ASSERT_TRUE(QFile::remove(DataFile));
    ASSERT_TRUE(QFile::remove(plikUzytkownika));

    p->FormActivate();

    EXPECT_TRUE(testenv::dialogs().shown().empty());
    EXPECT_EQ(p->windowTitle(), tytul);
    EXPECT_FALSE(QFile::exists(plikUzytkownika));
}

TEST_F(Start, UpdateCheckSchedule)
{
    // Taken once, so that the rows and the checks count from the same day.
    const int dzisiaj = dzis();
    // stored: the day number written before the start, 0 = none;
    // odpowiedz: empty = the server keeps silent.
    const struct {
        const char* opis;
        bool wlaczone;
        int zapisany;
        QByteArray odpowiedz;
        int pytanie;        // answer to the question, 0 = no question expected
        int zadan;
        int sprawdzPotem;
        bool stronaOtwarta;
    } przypadki[] = {
        {"first start, check on", true, 0, "OK:9.9", 0, 0, dzisiaj + 4, false},
        {"first start, check off", false, 0, "OK:9.9", 0, 0, dzisiaj + 4, false},
        {"due today: not yet", true, dzisiaj, "OK:9.9", 0, 0, dzisiaj, false},
        {"due, check off", false, dzisiaj - 1, "OK:9.9", 0, 0, dzisiaj - 1, false},
        {"due, newer version, Yes", true, dzisiaj - 1, "OK:9.9\r\n", dialogs::Yes, 1, dzisiaj + 7, true},
        {"due, newer version, No", true, dzisiaj - 3, "OK:9.9", dialogs::No, 1, dzisiaj + 7, false},
        {"due, newer version, Cancel", true, dzisiaj - 3, "OK:9.9", dialogs::Cancel, 1, dzisiaj + 7, false},
        {"due, own version", true, dzisiaj - 1, "OK:2.1.5.0\n", 0, 1, dzisiaj - 1, false},
        {"due, error page", true, dzisiaj - 1, "", 0, 1, dzisiaj - 1, false},
    };
    // A check is due only when the stored day lies before today: a stored value equal to today
    // sends nothing. Finding a newer version moves the date to today + 7 whatever the answer,
    // while the program's own version or an error leaves it, so the next start asks the server
    // again.
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        // Settings, files, dialogs, opened pages and requests are cleared, so each row behaves
        // like a fresh run of the program.
        WyczyscUstawienia();
        DataFile.clear();
        QFile::remove(plikUzytkownika);
        testenv::dialogs().clear();
        otwarte.clear();
        serwer.zadania.clear();
        zapisz(plikUzytkownika, "Ustawienia", "NowaWersjaCheck", c.wlaczone ? "1" : "0");
        // For 0 the key is not written at all, which is what makes the start count as the first
        // one.
        if (c.zapisany)
            zapisz(plikUzytkownika, "Aktualizacja", "Sprawdz", QString::number(c.zapisany));
        // An empty answer becomes status 503 with a body that would announce version 9.9. The
        // program must go by the status: if it read the body, it would ask a question that this
        // row does not expect.
        if (c.odpowiedz.isEmpty())
            serwer.odpowiadaj(503, "OK:9.9");
        else
            serwer.odpowiadaj(200, c.odpowiedz);
        if (c.pytanie)
            testenv::dialogs().expectQuestion(c.pytanie);

        nowyPanel()->FormActivate();

        EXPECT_EQ(serwer.zadania.size(), c.zadan);
        EXPECT_EQ(sprawdz(plikUzytkownika), QString::number(c.sprawdzPotem));
        if (c.pytanie) {
            // Stops before the first entry is read if no question was shown.
            ASSERT_EQ(testenv::dialogs().shown().size(), 1u);
            EXPECT_EQ(testenv::dialogs().shown()[0].text,
                      QStringLiteral("Jest nowa wersja programu. Czy chcesz pobrać nową wersję?"));
            EXPECT_EQ(testenv::dialogs().shown()[0].caption, QStringLiteral("Uwaga"));
        } else {
            EXPECT_TRUE(testenv::dialogs().shown().empty());
        }
        if (c.stronaOtwarta)
            EXPECT_EQ(otwarte, (QList<QUrl>{AdresStronyAktualizacji(serwer.adres(), QStringLiteral("2.1.5.0"))}));
        else
            EXPECT_TRUE(otwarte.isEmpty());
        // The window is destroyed before the next row makes another. The global pointer is cleared
        // with it so that it does not point to a dead window, and the connection is closed so that
        // the next start opens its own.
        panel.reset();
        FormPanelGlowny = nullptr;
        dm->ZamknijBaze();
    }
}

TEST_F(Start, SilentServerDoesNotHoldTheStartUp)
{
    zapisz(plikUzytkownika, "Ustawienia", "NowaWersjaCheck", "1");
    zapisz(plikUzytkownika, "Aktualizacja", "Sprawdz", QString::number(dzis() - 1));
    // The server takes the request but gives no answer, so only the program's own time limit can
    // end the wait.
    serwer.milczy();
    TFormPanelGlowny* p = nowyPanel();
    // The limit is shortened before FormActivate, which does the waiting.
    p->CzasOczekiwaniaMs = 300;
    p->FormActivate();
    EXPECT_EQ(serwer.zadania.size(), 1);
    EXPECT_TRUE(testenv::dialogs().shown().empty());
    // Silence does not count as a check made: the day stays in the past and the next start tries
    // again.
    EXPECT_EQ(sprawdz(plikUzytkownika), QString::number(dzis() - 1));
    EXPECT_TRUE(dm->ADOBaza.isOpen());
}

TEST_F(Start, PrinterAtStartSetsThePaperOfTheFormsASheetChoice)
{
    // The configured printer is gone, so the paper goes to the current one (a PDF printer here).
    const struct { int liczba; QPageLayout::Orientation orientacja; QPageSize::PageSizeId papier; } przypadki[] = {
        {1, QPageLayout::Landscape, QPageSize::A4},
        {2, QPageLayout::Portrait, QPageSize::A3},
        {0, QPageLayout::Portrait, QPageSize::Letter}, // left as it was
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.liczba);
        printer::usePdfOutput(testenv::path(QStringLiteral("wydruk.pdf")));
        // Letter is not a paper that either layout sets, so finding it afterwards proves that the
        // choice 0 changed nothing.
        printer::current().setPageSize(QPageSize(QPageSize::Letter));
        printer::current().setPageOrientation(QPageLayout::Portrait);
        WyczyscUstawienia();
        DrukarkaNazwa = QStringLiteral("Drukarka, której nie ma");
        ReceptyLiczba = c.liczba;
        // The method is called directly, without a start-up, so only the values set just above
        // decide the paper.
        nowyPanel()->UstawDrukarkeStartowa();
        EXPECT_EQ(printer::current().pageLayout().orientation(), c.orientacja);
        EXPECT_EQ(printer::current().pageLayout().pageSize().id(), c.papier);
        // The missing printer stays configured although another one received the paper.
        EXPECT_EQ(DrukarkaNazwa, QStringLiteral("Drukarka, której nie ma"));
    }
    printer::discard();
}

TEST_F(Start, ConfiguredPrinterIsSelectedAtStartAndOnlyThreeOrSixASheetSetItsPaper)
{
    SKIP_WITHOUT_TEST_QUEUES();
    using testprinters::kPdfQueue;
    using testprinters::kTrayQueue;
    // biezaca: the printer current before the start; the settings file names kTrayQueue in
    // lower case. The queue's driver default is portrait A4.
    const struct {
        const char* opis;
        int liczba;
        QString biezaca;
        QPageLayout::Orientation orientacja;
        QPageSize::PageSizeId papier;
    } przypadki[] = {
        {"one a sheet, already current: paper left alone", 0, kTrayQueue, QPageLayout::Portrait, QPageSize::A5},
        {"one a sheet, another current: the driver's defaults", 0, kPdfQueue, QPageLayout::Portrait, QPageSize::A4},
        {"three a sheet", 1, kTrayQueue, QPageLayout::Landscape, QPageSize::A4},
        {"six a sheet", 2, kPdfQueue, QPageLayout::Portrait, QPageSize::A3},
        {"an unknown choice: paper left alone", 7, kTrayQueue, QPageLayout::Portrait, QPageSize::A5},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        WyczyscUstawienia();
        DataFile.clear();
        QFile::remove(plikUzytkownika);
        // The name is stored in lower case, so the queue is found only if the comparison ignores
        // case. The setting keeps the spelling of the file, as the check on DrukarkaNazwa shows.
        zapisz(plikUzytkownika, "Wydruk", "DrukarkaNazwa", kTrayQueue.toLower());
        zapisz(plikUzytkownika, "Recepta", "ReceptyLiczba", QString::number(c.liczba));
        ASSERT_TRUE(printer::select(c.biezaca));
        // A5 marks the printer as it was before the start. It is neither the driver's A4 nor a
        // paper set for three or six forms, so seeing it again means that nobody touched it. With
        // another queue current, the configured one is selected afresh and shows A4.
        printer::setPageSize(QPageSize(QPageSize::A5));
        ASSERT_EQ(printer::current().pageLayout().pageSize().id(), QPageSize::A5);

        nowyPanel()->FormActivate();

        EXPECT_EQ(printer::currentName(), kTrayQueue);
        EXPECT_EQ(printer::current().pageLayout().orientation(), c.orientacja);
        EXPECT_EQ(printer::current().pageLayout().pageSize().id(), c.papier);
        EXPECT_EQ(DrukarkaNazwa, kTrayQueue.toLower());
        EXPECT_TRUE(testenv::dialogs().shown().empty());
        panel.reset();
        FormPanelGlowny = nullptr;
        dm->ZamknijBaze();
    }
    printer::discard();
}

TEST_F(Start, PrinterAtStartPrintsFromTheDevicesOwnOrigin)
{
    SKIP_WITHOUT_TEST_QUEUES();
    // The corner of the queue's printable area in points, placed in whole points: none, the PPD's
    // 11.91 pt, or on the queue with unequal strips the sheet's left and top strips for six forms
    // (portrait A3) and its bottom and left strips for three (A4 turned a quarter counter-clockwise).
    const struct {
        const QString& kolejka;
        int liczba;
        QPoint poczatekPt;
    } przypadki[] = {
        {testprinters::kPdfQueue, 1, {0, 0}},        {testprinters::kPdfQueue, 2, {0, 0}},
        {testprinters::kMarginQueue, 1, {12, 12}},   {testprinters::kMarginQueue, 2, {12, 12}},
        {testprinters::kUnevenQueue, 1, {34, 9}},    {testprinters::kUnevenQueue, 2, {9, 14}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.kolejka.toStdString() + " " + std::to_string(c.liczba));
        printer::discard(); // a new run of the program
        WyczyscUstawienia();
        DataFile.clear();
        QFile::remove(plikUzytkownika);
        zapisz(plikUzytkownika, "Wydruk", "DrukarkaNazwa", c.kolejka);
        zapisz(plikUzytkownika, "Recepta", "ReceptyLiczba", QString::number(c.liczba));

        nowyPanel()->FormActivate();

        // The margins below belong to one particular queue, so comparing them makes sense only if
        // that queue was really selected.
        ASSERT_EQ(printer::currentName(), c.kolejka);
        const QPrinter& p = printer::current();
        // Points become device dots by multiplying by the resolution and dividing by 72: at 600
        // dpi, 12 pt is 7200 / 72 = 100 dots. The multiplication comes first, because 600 / 72 in
        // whole numbers would give 8 and a result of only 96.
        EXPECT_EQ(printer::printableRect(p.pageLayout(), p.resolution()).topLeft(), c.poczatekPt * p.resolution() / 72);
        panel.reset();
        FormPanelGlowny = nullptr;
        dm->ZamknijBaze();
    }
    printer::discard();
}

} // namespace
