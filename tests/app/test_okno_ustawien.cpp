// The settings window: what it takes from its controls, the scale clamp, the portable switch
// with the settings file it leaves behind, the dimension sets and the eWUŚ controls.
#include "AppTestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

using dialogs::Kind;

// The scale is held within 50 to 150, both ends included. An edit's text is read as a whole number
// with blanks around it ignored, and anything else counts as 0.
TEST(Skala, ClampAndNumericEdits)
{
    // 49 and 151 lie just outside the range and move to 50 and 150, while 50 and 150 themselves
    // stay.
    const struct { int skala; int wynik; } skale[] = {
        {20, 50}, {49, 50}, {50, 50}, {100, 100}, {150, 150}, {151, 150}, {500, 150}, {0, 50}, {-5, 50}};
    for (const auto& c : skale)
        EXPECT_EQ(OgraniczSkale(c.skala), c.wynik) << c.skala;
    // "1.5" gives 0 and is not cut to 1; 99999999999 is larger than an int can hold and gives 0
    // too.
    const struct { const char* tekst; int wynik; } pola[] = {
        {"", 0}, {"  ", 0}, {"12", 12}, {" 7 ", 7}, {"-3", -3}, {"abc", 0}, {"1.5", 0}, {"99999999999", 0}};
    for (const auto& c : pola)
        EXPECT_EQ(LiczbaZPola(QString::fromUtf8(c.tekst)), c.wynik) << c.tekst;
}

// Gives each test a settings window together with a program folder and a per-user folder of its
// own. The tests start in per-user mode; those that need portable mode set the flag and the path
// themselves.
class OknoUstawien : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        gFolderProgramu = folderProgramu;
        // Ends with a slash, as the folder variables here do, because file names are simply
        // appended to them.
        gFolderUstawien = testenv::home() + QStringLiteral("/.config/Korvena/velsano/");
        QDir().mkpath(gFolderUstawien);
        gPlikINI = plikUzytkownika;
        plikLokalny = folderProgramu + QStringLiteral("velsano.ini");
        // Made last, when the folder and settings paths already point to the test's places.
        u = noweUstawienia();
    }
    // One showing as the main window opens it, up to the activation.
    void pokaz(int strona = TFormUstawieniaProgramu::StronaOgolne)
    {
        // Choosing the start page marks a new showing, and the activation after it fills the
        // controls. FormActivate alone counts as a return to the same showing and leaves the typed
        // values.
        u->UstawStroneStartowa(strona);
        u->FormActivate();
    }
    TFormUstawieniaProgramu* u = nullptr;
    QString plikLokalny;
};

// Clicks the real save button and compares the program's variables afterwards. The settings file
// must still be missing at the end.
TEST_F(OknoUstawien, SaveTakesTheControlsAndClampsTheScale)
{
    // An empty edit counts as 0 and is raised to 50 like "20" and "-8"; "500" drops to 150, and
    // "75" is stored as typed.
    const struct { const char* skala; int wynik; } przypadki[] = {
        {"20", 50}, {"500", 150}, {"", 50}, {"75", 75}, {"-8", 50}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.skala);
        // Starts every pass from the same value, so a save that did nothing would leave 100, which
        // no case expects.
        Skala = 100;
        pokaz();
        u->AdvEditSkala->setText(QString::fromUtf8(c.skala));
        u->AdvOfficeCheckBoxSprawdzWersja->setChecked(true);
        u->AdvOfficeCheckBoxProponujAaktualizacje->setChecked(false);
        u->FolderLeki->setText(QStringLiteral("/srv/leki"));
        // An empty port is accepted and stored as 0.
        u->AdvEditSMTPPort->setText(QString());
        // The previous pass left 1 here.
        u->setResult(0);
        u->ButtonZapisz->click();
        EXPECT_EQ(Skala, c.wynik);
        // The corrected number is also written back to the edit, so the user sees what was stored.
        EXPECT_EQ(u->AdvEditSkala->text(), QString::number(c.wynik));
        EXPECT_TRUE(NowaWersjaCheck);
        EXPECT_FALSE(AktualizacjaLekarz);
        EXPECT_EQ(gFolderLekow, QStringLiteral("/srv/leki"));
        EXPECT_EQ(SMTPPort, 0);
        EXPECT_EQ(u->result(), 1);
    }
    // The window writes nothing: the exit does.
    EXPECT_FALSE(QFile::exists(plikUzytkownika));
}

// 130 is typed and dropped: the variable stays at 100 and the next showing fills the edit from it
// again. Result 2 sets this way out apart from saving, which gives 1.
TEST_F(OknoUstawien, CloseButtonStoresNothing)
{
    Skala = 100;
    pokaz();
    u->AdvEditSkala->setText(QStringLiteral("130"));
    u->Button4->click();
    EXPECT_EQ(u->result(), 2);
    EXPECT_EQ(Skala, 100);
    pokaz();
    EXPECT_EQ(u->AdvEditSkala->text(), QStringLiteral("100"));
}

// The window can be activated several times during one showing, and a refill each time would wipe
// unsaved typing.
TEST_F(OknoUstawien, ControlsAreFilledOncePerShowing)
{
    Skala = 100;
    pokaz();
    u->AdvEditSkala->setText(QStringLiteral("120"));
    // The folder dialog re-activates the window: what was typed stays.
    const QString folder = testenv::path(QStringLiteral("leki/x")).chopped(2);
    // The answer is queued before the button is pressed; the dialog is not really shown to anyone.
    testenv::dialogs().expectFile(Kind::Folder, folder);
    u->FolderLeki->Przycisk->click();
    // Called by hand without choosing a start page, which makes it the return from the folder
    // dialog and not a new showing.
    u->FormActivate();
    EXPECT_EQ(u->AdvEditSkala->text(), QStringLiteral("120"));
    EXPECT_EQ(u->FolderLeki->text(), folder);
    EXPECT_EQ(testenv::dialogs().shown().back().text, QStringLiteral("Wskaż folder"));
    // The next showing starts again from the variables.
    pokaz();
    EXPECT_EQ(u->AdvEditSkala->text(), QStringLiteral("100"));
    // The chosen folder lived only in the edit, since the save button was not pressed.
    EXPECT_TRUE(u->FolderLeki->text().isEmpty());
}

// A fresh start must show empty logins and passwords, and both password edits must hide what is
// typed.
TEST_F(OknoUstawien, NoCredentialsArePreset)
{
    pokaz();
    for (QLineEdit* e : {u->AdvEditLogin, u->AdvEditPass, u->AdvEditSMTPUser, u->AdvEditSMTPPass})
        EXPECT_TRUE(e->text().isEmpty());
    EXPECT_EQ(u->AdvEditPass->echoMode(), QLineEdit::Password);
    EXPECT_EQ(u->AdvEditSMTPPass->echoMode(), QLineEdit::Password);
}

// Saving with the portable box as it was leaves the per-user file the same byte for byte, makes no
// portable copy and shows no message.
TEST_F(OknoUstawien, UnchangedPortableBoxTouchesNoFile)
{
    zapisz(plikUzytkownika, "Recepta", "Skala", "90");
    // The lambda is called on the spot, so its file is closed again before the window does its
    // work.
    const QByteArray przed = [&] { QFile f(plikUzytkownika); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    pokaz();
    u->ButtonZapisz->click();
    EXPECT_FALSE(QFile::exists(plikLokalny));
    QFile f(plikUzytkownika);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), przed);
    EXPECT_TRUE(testenv::dialogs().shown().empty());
}

// The portable file must combine two sources: the entries of the per-user file, and the data file
// path that so far exists only in a variable.
TEST_F(OknoUstawien, SwitchingPortableOnCopiesTheFileWithDataFileAndUpdateDate)
{
    zapisz(plikUzytkownika, "Recepta", "Skala", "90");
    zapisz(plikUzytkownika, "Aktualizacja", "Sprawdz", "45000");
    // Chosen in this run, never reached the per-user file.
    DataFile = QStringLiteral("/dane/gabinet.rec");
    pokaz();
    u->AdvOfficeCheckBoxLokal->setChecked(true);
    u->ButtonZapisz->click();

    EXPECT_TRUE(gUstawieniaLokalne);
    EXPECT_EQ(gPlikINI, plikLokalny);
    EXPECT_TRUE(u->AdvOfficeCheckBoxLokal->isChecked());
    // This 90 was written only to the per-user file, so finding it here shows that the file's
    // contents were carried over.
    EXPECT_EQ(czytaj(plikLokalny, "Recepta", "Skala"), QStringLiteral("90"));
    EXPECT_EQ(czytaj(plikLokalny, "Aktualizacja", "Sprawdz"), QStringLiteral("45000"));
    EXPECT_EQ(czytaj(plikLokalny, "BazaDanych", "DataFile"), QStringLiteral("/dane/gabinet.rec"));
    EXPECT_TRUE(testenv::dialogs().shown().empty());
}

// With nothing to copy, the portable file is still created and holds the data file path. No update
// date is invented: "<brak>" is what the reader returns for a missing entry.
TEST_F(OknoUstawien, SwitchingPortableOnWithoutPerUserFile)
{
    DataFile = QStringLiteral("/dane/gabinet.rec");
    pokaz();
    u->AdvOfficeCheckBoxLokal->setChecked(true);
    u->ButtonZapisz->click();
    EXPECT_TRUE(gUstawieniaLokalne);
    EXPECT_EQ(czytaj(plikLokalny, "BazaDanych", "DataFile"), QStringLiteral("/dane/gabinet.rec"));
    EXPECT_EQ(czytaj(plikLokalny, "Aktualizacja", "Sprawdz"), QStringLiteral("<brak>"));
    // It may hold the e-mail password: nobody but its owner reads the new copy.
    EXPECT_EQ(QFile::permissions(plikLokalny) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The program folder is placed under an ordinary file, so it cannot be created or written whatever
// rights the user running the tests has.
TEST_F(OknoUstawien, SwitchingPortableOnInAFolderThatCannotBeWritten)
{
    QFile zwykly(testenv::path(QStringLiteral("zwykly_plik")));
    ASSERT_TRUE(zwykly.open(QIODevice::WriteOnly));
    zwykly.close();
    gFolderProgramu = testenv::home() + QStringLiteral("/zwykly_plik/program/");
    zapisz(plikUzytkownika, "Recepta", "Skala", "90");
    testenv::dialogs().expectMessage();
    pokaz();
    u->AdvOfficeCheckBoxLokal->setChecked(true);
    u->ButtonZapisz->click();
    EXPECT_EQ(testenv::dialogs().texts(),
              QStringList{QStringLiteral("Nie można przenieść lokalnych ustawień.\nSprawdź czy masz prawo zapisu do folderu [") +
                          gFolderProgramu + QStringLiteral("]")});
    // After the message the old state must hold in all three places: the flag, the path of the
    // settings file and the check box.
    EXPECT_FALSE(gUstawieniaLokalne);
    EXPECT_EQ(gPlikINI, plikUzytkownika);
    EXPECT_FALSE(u->AdvOfficeCheckBoxLokal->isChecked());
}

// Both files hold different values beforehand, so the checks show which side wins: the data file
// path and the update date of the portable run replace the older per-user ones, and the portable
// file is gone.
TEST_F(OknoUstawien, SwitchingPortableOffCarriesTheChoicesBack)
{
    zapisz(plikUzytkownika, "BazaDanych", "DataFile", "/stare/velsano.rec");
    zapisz(plikUzytkownika, "Aktualizacja", "Sprawdz", "40000");
    zapisz(plikLokalny, "BazaDanych", "DataFile", "/pendrive/velsano.rec");
    zapisz(plikLokalny, "Aktualizacja", "Sprawdz", "46000");
    // The flag and the settings path describe one state and have to be changed together.
    gUstawieniaLokalne = true;
    gPlikINI = plikLokalny;
    DataFile = QStringLiteral("/pendrive/velsano.rec");
    pokaz();
    EXPECT_TRUE(u->AdvOfficeCheckBoxLokal->isChecked());
    u->AdvOfficeCheckBoxLokal->setChecked(false);
    u->ButtonZapisz->click();

    EXPECT_FALSE(gUstawieniaLokalne);
    EXPECT_FALSE(QFile::exists(plikLokalny));
    EXPECT_EQ(gPlikINI, plikUzytkownika);
    EXPECT_EQ(czytaj(plikUzytkownika, "BazaDanych", "DataFile"), QStringLiteral("/pendrive/velsano.rec"));
    EXPECT_EQ(czytaj(plikUzytkownika, "Aktualizacja", "Sprawdz"), QStringLiteral("46000"));
}

// When the portable copy stays on the disk the program must stay portable too, as the next start
// would find that file again.
TEST_F(OknoUstawien, PortableCopyThatCannotBeRemovedIsReported)
{
    // A folder in the file's place cannot be deleted as a file.
    ASSERT_TRUE(QDir().mkpath(plikLokalny + QStringLiteral("/zawartosc")));
    // Sets the portable state by hand; the folder made above stands where the portable file would
    // be.
    gUstawieniaLokalne = true;
    gPlikINI = plikLokalny;
    testenv::dialogs().expectMessage();
    pokaz();
    u->AdvOfficeCheckBoxLokal->setChecked(false);
    u->ButtonZapisz->click();
    EXPECT_EQ(testenv::dialogs().texts(),
              QStringList{QStringLiteral("Nie można usunąć lokalnych ustawień.\nSprawdź czy masz prawo zapisu do folderu [") +
                          folderProgramu + QStringLiteral("]")});
    // The flag, the path and the box all go back to portable, in step with what is left on the
    // disk.
    EXPECT_TRUE(gUstawieniaLokalne);
    EXPECT_EQ(gPlikINI, plikLokalny);
    EXPECT_TRUE(u->AdvOfficeCheckBoxLokal->isChecked());
}

// Runs the window and the main panel together: the switch creates the file, the confirmed exit
// writes the settings into it, and the second start has to find it without help.
TEST_F(OknoUstawien, PortableSwitchThenConfirmedExitThenNextStart)
{
    // The whole road: switch on, confirm the exit, start again.
    zapisz(plikUzytkownika, "Recepta", "Skala", "90");
    TFormPanelGlowny* p = nowyPanel();
    p->FormActivate();
    // Remembered here because the variables are cleared below; the comparison at the end then
    // proves that the path was read from the file.
    const QString dane = DataFile;
    pokaz();
    u->AdvOfficeCheckBoxLokal->setChecked(true);
    u->AdvEditSkala->setText(QStringLiteral("140"));
    u->ButtonZapisz->click();
    // The answer to the exit question has to be queued before the window is closed.
    testenv::dialogs().expectQuestion(dialogs::Yes);
    ASSERT_TRUE(p->close());
    // The exit writes 140 to the portable file only; the per-user file keeps the 90 it had before
    // the switch.
    EXPECT_EQ(czytaj(plikLokalny, "Recepta", "Skala"), QStringLiteral("140"));
    EXPECT_EQ(czytaj(plikUzytkownika, "Recepta", "Skala"), QStringLiteral("90"));

    // Imitates a new process: with the variables and the flag cleared, portable mode can only come
    // from the file found at the start.
    WyczyscUstawienia();
    gUstawieniaLokalne = false;
    nowyPanel()->FormActivate();
    EXPECT_TRUE(gUstawieniaLokalne);
    EXPECT_EQ(gPlikINI, plikLokalny);
    EXPECT_EQ(Skala, 140);
    EXPECT_EQ(DataFile, dane);
}

// Walks one window through choosing a set, saving it, restoring defaults and changing to another
// set. Indexes count from 0, so index 1 stands for gWymiary2, named "zestaw 2".
TEST_F(OknoUstawien, DimensionSets)
{
    // The start page 2 chooses the set; the window still opens on "Ogólne".
    u->UstawStroneStartowa(TFormUstawieniaProgramu::StronaNadruk);
    // Has to come before the activation, which fills the edits from the chosen set.
    u->UstawIndeksZestawu(1);
    u->FormActivate();
    EXPECT_EQ(u->AdvOfficeComboBoxZestaw->currentIndex(), 1);
    EXPECT_EQ(u->AdvOfficePagerDokumenty->currentWidget(), u->AdvOfficePagerOgolne);
    EXPECT_EQ(u->AdvEditNazwa->text(), QStringLiteral("zestaw 2"));
    // Set 2 has 17 here and the defaults have 20, so the same edit shows later that the defaults
    // were taken.
    EXPECT_EQ(u->AdvEditWysRamkiDataW->text(), QStringLiteral("17"));

    // Saving on the print-layout page stores the set and keeps the window open.
    u->AdvOfficePagerDokumenty->setCurrentWidget(u->AdvOfficePageNadruk);
    // The third number is the first minus the second: 90 - 70 = 20, and 60 - 70 = -10. The
    // negative difference is stored as it is, not raised to 0.
    const struct { int szer; int pacSzer; int obok; } przypadki[] = {{90, 70, 20}, {60, 70, -10}};
    for (const auto& c : przypadki) {
        u->AdvEditNazwa->setText(QStringLiteral("gabinet"));
        u->AdvEditSzerRec->setText(QString::number(c.szer));
        u->AdvEditPacSzer->setText(QString::number(c.pacSzer));
        // An empty length is stored as 0.
        u->AdvEditLekiOdstep->setText(QString());
        u->AdvOfficeCheckBoxukryjDatewystawienia->setChecked(true);
        u->setResult(0);
        u->ButtonZapisz->click();
        // Saving on the first page ends the window with 1; on this page the result stays 0, so the
        // user can go on to another set.
        EXPECT_EQ(u->result(), 0);
        EXPECT_EQ(gWymiary2.Nazwa, QStringLiteral("gabinet"));
        EXPECT_EQ(gWymiary2.SzerRec, c.szer);
        EXPECT_EQ(gWymiary2.PacSzer, c.pacSzer);
        EXPECT_EQ(gWymiary2.SzerOddzial, c.obok);
        EXPECT_EQ(gWymiary2.LekiOdstep, 0);
        EXPECT_TRUE(gWymiary2.ukryjDatewystawienia);
    }
    // Saving set 2 may not touch its neighbours, which must still equal freshly built sets.
    EXPECT_EQ(gWymiary1, _ReceptyWymiary(1));
    EXPECT_EQ(gWymiary3, _ReceptyWymiary(3));

    // Defaults: every length of the unnamed set, the typed name kept, the flag cleared, at once.
    u->AdvEditNazwa->setText(QStringLiteral("moje"));
    u->Button1->click();
    // The default constructor gives the unnamed set; only the name differs in the expected result.
    _ReceptyWymiary oczekiwany;
    oczekiwany.Nazwa = QStringLiteral("moje");
    EXPECT_EQ(gWymiary2, oczekiwany);
    EXPECT_EQ(u->AdvEditWysRamkiDataW->text(), QStringLiteral("20"));
    EXPECT_FALSE(u->AdvOfficeCheckBoxukryjDatewystawienia->isChecked());
    // Closing without saving does not take the defaults back, because they were stored when their
    // button was pressed.
    u->Button4->click();
    EXPECT_EQ(gWymiary2, oczekiwany);

    // Choosing another set fills the edits from it.
    u->AdvOfficeComboBoxZestaw->setCurrentIndex(2);
    EXPECT_EQ(u->AdvEditNazwa->text(), QStringLiteral("zestaw 3"));
}

// An index outside the list falls back to entry 0 instead of leaving nothing chosen, and the
// branch "07" passes through showing and saving unchanged.
TEST_F(OknoUstawien, RunOnlyOptions)
{
    gProgWolnychNumerow = 9; // an index the list does not have
    gDomyslnyOddzial = QStringLiteral("07");
    pokaz();
    EXPECT_EQ(u->AdvComboBoxPokazKomunikat->currentIndex(), 0);
    EXPECT_EQ(u->AdvOfficeComboBoxOdzial->currentText(), QStringLiteral("07"));
    EXPECT_FALSE(u->AdvOfficeCheckBoxHasloDomyslne->isChecked());
    u->AdvComboBoxPokazKomunikat->setCurrentIndex(3);
    u->AdvEditJM->setText(QStringLiteral("op."));
    u->AdvOfficeCheckBoxUzyjBold->setChecked(true);
    u->AdvEditInterlinia->setText(QStringLiteral("12"));
    u->AdvOfficeCheckBoxBLROff->setChecked(true);
    u->ButtonZapisz->click();
    EXPECT_EQ(gProgWolnychNumerow, 3);
    EXPECT_EQ(gDomyslnaJM, QStringLiteral("op."));
    EXPECT_TRUE(gUzyjBold);
    EXPECT_EQ(gInterlinia, 12);
    EXPECT_TRUE(gBLROff);
    EXPECT_EQ(gDomyslnyOddzial, QStringLiteral("07"));
}

// Goes through all sixteen branch codes, since the two extra controls belong to only eight of them
// and have to appear and disappear as the choice changes.
TEST_F(OknoUstawien, EwusControlsFollowTheBranch)
{
    pokaz();
    EXPECT_FALSE(u->AdvOfficePagerDokumenty->isTabVisible(u->AdvOfficePagerDokumenty->indexOf(u->AdvOfficePage1)));
    const QStringList zTypem = {"01", "04", "05", "06", "08", "09", "11", "12"};
    for (int i = 1; i <= 16; ++i) {
        // Pads the number to two digits: 7 becomes "07" and 12 stays "12".
        const QString oddzial = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        u->AdvEditDomain->setCurrentText(oddzial);
        // Asks for the control's own hidden flag. isVisible would also be false whenever the page
        // or the window is not on the screen, so it could not tell the two cases apart.
        EXPECT_EQ(!u->AdvComboBoxType->isHidden(), zTypem.contains(oddzial)) << oddzial.toStdString();
        EXPECT_EQ(!u->AdvEditIDSWD->isHidden(), zTypem.contains(oddzial)) << oddzial.toStdString();
    }
    u->CheckBoxeWus->setChecked(false);
    EXPECT_TRUE(u->PaneleWUS->isHidden());
    u->CheckBoxeWus->setChecked(true);
    EXPECT_FALSE(u->PaneleWUS->isHidden());
}

// Two answers wait in order: a folder for the first press and an empty text, meaning cancelled,
// for the second.
TEST_F(OknoUstawien, PhotoFolderButton)
{
    // Cutting two characters removes "/x" and leaves the folder without a slash at the end, the
    // form expected in the edit.
    const QString folder = testenv::path(QStringLiteral("zdjecia/x")).chopped(2);
    testenv::dialogs().expectFile(Kind::Folder, folder);
    testenv::dialogs().expectFile(Kind::Folder, QString());
    u->Button2->click();
    EXPECT_EQ(u->AdvEditFolder->text(), folder);
    u->Button2->click(); // cancelled: the edit keeps its folder
    EXPECT_EQ(u->AdvEditFolder->text(), folder);
    EXPECT_EQ(testenv::dialogs().shown()[0].text, QStringLiteral("Wybierz folder"));
}

} // namespace

namespace {

// The issuing print window's road: the print-layout tab shown with the chosen set, the portable
// switch and the barcode scale hidden for that showing only; neither road loses controls.
TEST_F(OknoUstawien, PrintLayoutRoadShowsItsTabAndPutsBackWhatItHid)
{
    // Both roads share this one window, so whatever the print-layout road hides or shows must be
    // undone when it ends, or the main window's road would meet it changed.
    QTabWidget* strony = u->AdvOfficePagerDokumenty;
    const int zakladka = strony->indexOf(u->AdvOfficePageNadruk);
    strony->setTabVisible(zakladka, false);   // as the main window leaves it
    const QLabel* zakres = u->LabelSkalaZakres;
    bool sprawdzone = false;
    // The checks run in this callback because the changed state lasts only while the window is
    // open. The returned 2 becomes the result of the showing.
    testenv::dialogs().expectModal([&](QDialog* d) {
        EXPECT_EQ(d, u);
        EXPECT_TRUE(strony->isTabVisible(zakladka));
        EXPECT_TRUE(u->AdvOfficeCheckBoxLokal->isHidden());
        EXPECT_TRUE(u->AdvEditSkala->isHidden());
        EXPECT_TRUE(zakres->isHidden());
        // A control of the same window that must stay, which shows that only the listed ones are
        // hidden.
        EXPECT_FALSE(u->AdvOfficeCheckBoxSprawdzWersja->isHidden());
        // Activates the window by hand; the set with index 2 must come from the argument of
        // PokazUstawieniaNadruku below.
        u->FormActivate();
        EXPECT_EQ(u->AdvOfficeComboBoxZestaw->currentIndex(), 2);
        sprawdzone = true;
        return 2;
    });
    PokazUstawieniaNadruku(2);
    // Without this, a window that never opened would skip every check in the callback unnoticed.
    EXPECT_TRUE(sprawdzone);
    EXPECT_FALSE(u->AdvOfficeCheckBoxLokal->isHidden());
    EXPECT_FALSE(u->AdvEditSkala->isHidden());
    EXPECT_FALSE(zakres->isHidden());
    EXPECT_FALSE(strony->isTabVisible(zakladka)) << "the tab as the other road left it";
}

} // namespace
