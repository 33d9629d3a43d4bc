// The settings file: defaults, the reading rules, a full round trip through the exit write, and
// the exit of one window after another window of the program changed the file.
#include "data/Ustawienia.h"
#include "support/DrugiProgram.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

namespace {

// Opening with WriteOnly empties an existing file first, so the file holds exactly the given
// content. There is no Text flag, so line ends and single bytes reach the disk unchanged, which
// the \r\n and code page 1250 tests need. ASSERT_TRUE requires a void function, and when it fails
// it leaves this helper but not the test that called it.
void napisz(const QString& path, const QByteArray& tresc)
{
    // The destructor closes the file and flushes its buffer on return, so a read right after the
    // call sees the whole content.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tresc);
}

// A file that cannot be opened gives the same empty array as an empty file. A check that some text
// is absent therefore proves something only after a write that is known to have succeeded.
QByteArray czytaj(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The settings are global variables, so they outlive the fixture object that gtest builds for each
// test. SetUp clears them to keep one test's values out of the next. Some tests call
// WyczyscUstawienia again and go on using gPlikINI, so that function has to leave the path alone.
class Ustawienia : public ::testing::Test {
protected:
    void SetUp() override
    {
        WyczyscUstawienia();
        gPlikINI = testenv::path(QStringLiteral("cfg/velsano.ini"));
    }
};

TEST_F(Ustawienia, FirstStartWithoutFileGivesDefaults)
{
    WczytajUstawienia();
    EXPECT_EQ(DataFile, QString());
    EXPECT_FALSE(NowaWersjaCheck);
    EXPECT_EQ(gFiltrZestawyData, 2);
    EXPECT_EQ(SMTPPort, 25);
    EXPECT_EQ(SMTPOd, QStringLiteral("nazwa wysyłającego e-mail"));
    EXPECT_EQ(SMTPEmail, QStringLiteral("zwrotny adres e-mail"));
    EXPECT_EQ(ReceptyStopka, QStringLiteral("wydruk własny"));
    EXPECT_TRUE(ReceptyWetRpwRoz);
    EXPECT_TRUE(DrukujPokwitowanie);
    EXPECT_EQ(Skala, 100);
    EXPECT_TRUE(AktualizacjaLekarz);
    EXPECT_EQ(ReceptyDrukujOkladkeBloczka, 0); // neither key: "brak okładki", not 4
    EXPECT_EQ(gRecDrukWysokosc, 202);
    EXPECT_DOUBLE_EQ(gRecDrukSzerokosc, 93.0);
    EXPECT_DOUBLE_EQ(gRecDrukMargX, 3.0);
    EXPECT_DOUBLE_EQ(gRecDrukOdstep, 6.0);
    EXPECT_EQ(gRecDrukMargY, 3);
    EXPECT_EQ(gRecDrukOdstepStopka, 2);
    EXPECT_EQ(gRecDrukRamkaPacjent, 35);
    EXPECT_EQ(gRecDrukSzerokoscOddzial, 24);
    EXPECT_EQ(gRecDrukRamkaGorna, 38);
    EXPECT_EQ(gRecDrukRamkaDolna, 40);
    // Half of the prescriber frame of 40 checked above, and below the seven-tenths limit that
    // ReadingRules tests.
    EXPECT_EQ(gRecDrukRamkaDataWystawienia, 20);
    EXPECT_TRUE(ReceptyElementyGraf);
    EXPECT_TRUE(ReceptyLiniePodzialow);
    EXPECT_EQ(ReceptyLiczba, 1);
    EXPECT_TRUE(gReceptaDrukujPWZPodKodem);
    EXPECT_EQ(gWielkoscBloczka, 1);
    EXPECT_TRUE(gDrukujPESEL);
    EXPECT_EQ(WysokoscPolaLekuOdstep, 6);
    EXPECT_EQ(gOdstepRegon, 2);
    EXPECT_EQ(gRecDrukUkladKartki, 1);
    EXPECT_EQ(gRecDrukAlignV, 1);
    EXPECT_EQ(gRecDrukIloscRecept, 1);
    EXPECT_EQ(gRecDrukRamka, 2);
    EXPECT_TRUE(gRecDrukPeselKod);
    EXPECT_FALSE(QFile::exists(gPlikINI)); // reading never creates the file
}

// One row of the reading table: the file content and the check to run once it has been read. The
// checks capture nothing, because they look at the global settings.
struct PrzypadekPliku {
    const char* opis;
    const char* tresc;
    std::function<void()> sprawdz;
};

TEST_F(Ustawienia, ReadingRules)
{
    // The rows pin down which key wins and how a value is converted. A "New" key counts in
    // hundredths, 9350 being 93.5, and wins by being present: left empty it gives the default 93,
    // not the 100 of the old key. An issue-date frame of at least seven tenths of the prescriber
    // frame becomes half of that frame: with 40 the limit is 28, so 27 stays and 28 gives 20. With
    // -5 the limit is -3.5, so 1 is over it, and integer division gives -2.
    const std::vector<PrzypadekPliku> przypadki = {
        {"New key empty beside the old one", "[Recepta]\ngRecDrukSzerokoscNew=\ngRecDrukSzerokosc=100\n",
         [] { EXPECT_DOUBLE_EQ(gRecDrukSzerokosc, 93.0); }},
        {"New key in hundredths", "[Recepta]\ngRecDrukSzerokoscNew=9350\n",
         [] { EXPECT_DOUBLE_EQ(gRecDrukSzerokosc, 93.5); }},
        {"old key alone in millimetres", "[Recepta]\ngRecDrukSzerokosc=95\ngRecDrukMargX=4\ngRecDrukOdstep=7\n",
         [] {
             // The old keys are already in millimetres and must not be divided by 100 like the new
             // ones, or 95 would become 0.95.
             EXPECT_DOUBLE_EQ(gRecDrukSzerokosc, 95.0);
             EXPECT_DOUBLE_EQ(gRecDrukMargX, 4.0);
             EXPECT_DOUBLE_EQ(gRecDrukOdstep, 7.0);
         }},
        {"old pad-cover flag", "[Recepta]\nReceptyDrukujPrzekladka=1\n",
         [] { EXPECT_EQ(ReceptyDrukujOkladkeBloczka, 1); }},
        {"pad cover not a number", "[Recepta]\nReceptyDrukujOkladkeBloczka=abc\nReceptyDrukujPrzekladka=1\n",
         [] { EXPECT_EQ(ReceptyDrukujOkladkeBloczka, 4); }},
        {"issue-date frame 27 of 40 stays", "[Recepta]\ngRecDrukRamkaDataWystawienia=27\n",
         [] { EXPECT_EQ(gRecDrukRamkaDataWystawienia, 27); }},
        {"issue-date frame 28 of 40 is seven tenths", "[Recepta]\ngRecDrukRamkaDataWystawienia=28\n",
         [] { EXPECT_EQ(gRecDrukRamkaDataWystawienia, 20); }},
        {"issue-date frame 35 of 40", "[Recepta]\ngRecDrukRamkaDataWystawienia=35\n",
         [] { EXPECT_EQ(gRecDrukRamkaDataWystawienia, 20); }},
        {"negative prescriber frame", "[Recepta]\ngRecDrukRamkaDolna=-5\ngRecDrukRamkaDataWystawienia=1\n",
         [] { EXPECT_EQ(gRecDrukRamkaDataWystawienia, -2); }},
        {"scale is not clamped on reading", "[Recepta]\nSkala=10\n", [] { EXPECT_EQ(Skala, 10); }},
        {"flags and integers", "[ustawienia]\nnowawersjacheck=7\n[POCZTA]\nSMTPPort=0x1A\n",
         [] {
             // A flag is true for a number other than 1 too. The section and key names here also
             // show that letter case does not matter.
             EXPECT_TRUE(NowaWersjaCheck);
             // The 0x prefix makes the reader take the value as hexadecimal: 1 * 16 + 10 = 26.
             EXPECT_EQ(SMTPPort, 26);
         }},
        {"port not a number", "[Poczta]\nSMTPPort=abc\n", [] { EXPECT_EQ(SMTPPort, 25); }},
        {"empty text is not the default", "[Recepta]\nReceptyStopka=\n", [] { EXPECT_EQ(ReceptyStopka, QString()); }},
        {"quoted text and blanks, other letter case",
         "[RECEPTA]\n  receptystopka =  \"  Przychodnia Łódź  \"  \n[bazadanych]\nDATAFILE='/tmp/x y.rec'\n",
         [] {
             // Blanks around the name and outside the quotes are dropped, while the two on each
             // side inside the quotes belong to the value. Single quotes are removed in the same
             // way on the next line.
             EXPECT_EQ(ReceptyStopka, QStringLiteral("  Przychodnia Łódź  "));
             EXPECT_EQ(DataFile, QStringLiteral("/tmp/x y.rec"));
         }},
    };
    for (const auto& p : przypadki) {
        // Adds the row's description to a failure message, since the loop body is shared by the
        // whole table.
        SCOPED_TRACE(p.opis);
        // Without this a value left by the row before could pass for one read now: two
        // neighbouring rows both expect an issue-date frame of 20.
        WyczyscUstawienia();
        napisz(gPlikINI, p.tresc);
        WczytajUstawienia();
        p.sprawdz();
    }
}

// In code page 1250 the bytes A3, F3 and 9F are Ł, ó and ź. A3 cannot begin a UTF-8 character, so
// the content is not valid UTF-8 and has to be decoded the old way. The letter d is written as
// \x64 because a hex escape takes in all hex digits that follow, and a plain d would become part
// of \xF3.
TEST_F(Ustawienia, OldFileInCodePage1250)
{
    // "Przychodnia Łódź" in a settings file written in code page 1250.
    napisz(gPlikINI, QByteArray("[Recepta]\r\nReceptyStopka=Przychodnia \xA3\xF3\x64\x9F\r\n"));
    WczytajUstawienia();
    EXPECT_EQ(ReceptyStopka, QStringLiteral("Przychodnia Łódź"));
}

TEST_F(Ustawienia, ExitWriteRoundTripsEveryKey)
{
    // The start file holds the old width and pad-cover keys, so the exit write has to add the new
    // form beside them. DataFile is not assigned below; its value comes from this file.
    napisz(gPlikINI, "[Recepta]\ngRecDrukSzerokosc=95\nReceptyDrukujPrzekladka=1\n[BazaDanych]\nDataFile=/d/v.rec\n");
    WczytajUstawienia();
    // Change every variable to a value other than its default.
    LastAkt = 5; NowaWersjaCheck = true; gFiltrZestawyData = 4;
    // The password contains an equals sign, so a line has to be split at the first one, not the
    // last.
    SMTPSerwer = QStringLiteral("smtp.example.invalid"); SMTPUser = QStringLiteral("ula"); SMTPPass = QStringLiteral("p=ss");
    SMTPPort = 587; SMTPOd = QStringLiteral("Ośrodek"); SMTPEmail = QStringLiteral("a@b.invalid");
    gFolderPlikowNumerow = QStringLiteral("/home/x/pliki recept"); gFolderPlikowCSV = QStringLiteral("/home/x/csv");
    // The text ends in a quote but does not begin with one, so the reader must not take that quote
    // for an enclosing one.
    ReceptyStopka = QStringLiteral("Drukarnia \"Ż\"");
    ReceptyStopka2 = QStringLiteral("linia 2"); ReceptyPrefiksPWZ = QStringLiteral("PWZ:"); ReceptyPrefiksTELEFON = QStringLiteral("tel.");
    ReceptyRamka = true; ReceptyWetKodKreskowy = true; ReceptyWetBezZielonegoPaska = true; ReceptyWetRpwRoz = false;
    DrukujPokwitowanie = false; Skala = 120; AktualizacjaLekarz = false; ReceptyStosNowe = 2;
    ReceptyDrukujOkladkeBloczka = 5; gNumerujBloczkiINT = 2; gRecDrukWysokosc = 210;
    // These fractions have no exact binary form. Multiplied by 100, 2.55 falls just under 255, so
    // cutting off the fraction instead of rounding would store 254.
    gRecDrukSzerokosc = 93.3; gRecDrukMargX = 2.55; gRecDrukOdstep = 7.1;
    gRecZwiekszRamkeDaneLekarza = 11; gRecDrukMargY = 9; gRecDrukOdstepStopka = 4; gRecDrukRamkaPacjent = 44;
    // The issue-date frame of 30 has to stay below seven tenths of the prescriber frame, here 42.
    // From 42 up, reading would replace it and the comparison would fail.
    gRecDrukSzerokoscOddzial = 33; gRecDrukRamkaGorna = 50; gRecDrukRamkaDolna = 60; gRecDrukRamkaDataWystawienia = 30;
    // Three different colours, so that two keys swapped in the reader or the writer would show.
    gKolorDaneSw = 0x0000FF; gKolorDaneLek = 0x00FF00; gKolorDaneStopka = 0xFF0000;
    ReceptyElementyGraf = false; ReceptyDrukujPogrubioneLinie = true; ReceptyLiniePodzialow = false; CentrujNaglowek = true;
    ReceptyLiczba = 2; gReceptaDrukujPWZPodKodem = false; gKodPWZ_REGON_ZAKOD = true; gWielkoscBloczka = 6;
    gOdstepDrugiejLiniiRecept = 3; gDrukujPESEL = false; gStopkaFont = 2; gLiniaPrzerywanaWysokosc = 5;
    WysokoscPolaLeku2021 = 70; WysokoscPolaLekuOdstep = 8; gOdstepRegon = 4;
    DrukarkaNazwa = QStringLiteral("HP LaserJet"); gRecDrukUkladKartki = 0; gRecDrukAlignV = 2; gRecDrukAlignH = 2;
    gRecDrukIloscRecept = 2; gRecDrukRamka = 0; gRecDrukPeselKod = false;
    ASSERT_TRUE(ZapiszUstawienia());

    // Snapshot every value, clear, read back and compare.
    auto snapshot = [] {
        // A new setting has to be added both to the assignments above and to this list; one left
        // out of the list is not compared. QString::number gives a double six significant digits,
        // so tiny rounding differences do not count here.
        QStringList s;
        s << QString::number(LastAkt) << QString::number(NowaWersjaCheck) << QString::number(gFiltrZestawyData)
          << SMTPSerwer << SMTPUser << SMTPPass << QString::number(SMTPPort) << SMTPOd << SMTPEmail << gFolderPlikowNumerow
          << gFolderPlikowCSV
          << ReceptyStopka << ReceptyStopka2 << ReceptyPrefiksPWZ << ReceptyPrefiksTELEFON
          << QString::number(ReceptyRamka) << QString::number(ReceptyWetKodKreskowy)
          << QString::number(ReceptyWetBezZielonegoPaska) << QString::number(ReceptyWetRpwRoz)
          << QString::number(DrukujPokwitowanie) << QString::number(Skala) << QString::number(AktualizacjaLekarz)
          << QString::number(ReceptyStosNowe) << QString::number(ReceptyDrukujOkladkeBloczka)
          << QString::number(gNumerujBloczkiINT) << QString::number(gRecDrukWysokosc)
          << QString::number(gRecDrukSzerokosc) << QString::number(gRecDrukMargX) << QString::number(gRecDrukOdstep)
          << QString::number(gRecZwiekszRamkeDaneLekarza) << QString::number(gRecDrukMargY)
          << QString::number(gRecDrukOdstepStopka) << QString::number(gRecDrukRamkaPacjent)
          << QString::number(gRecDrukSzerokoscOddzial) << QString::number(gRecDrukRamkaGorna)
          << QString::number(gRecDrukRamkaDolna) << QString::number(gRecDrukRamkaDataWystawienia)
          << QString::number(gKolorDaneSw) << QString::number(gKolorDaneLek) << QString::number(gKolorDaneStopka)
          << QString::number(ReceptyElementyGraf) << QString::number(ReceptyDrukujPogrubioneLinie)
          << QString::number(ReceptyLiniePodzialow) << QString::number(CentrujNaglowek)
          << QString::number(ReceptyLiczba) << QString::number(gReceptaDrukujPWZPodKodem)
          << QString::number(gKodPWZ_REGON_ZAKOD) << QString::number(gWielkoscBloczka)
          << QString::number(gOdstepDrugiejLiniiRecept) << QString::number(gDrukujPESEL)
          << QString::number(gStopkaFont) << QString::number(gLiniaPrzerywanaWysokosc)
          << QString::number(WysokoscPolaLeku2021) << QString::number(WysokoscPolaLekuOdstep)
          << QString::number(gOdstepRegon) << DrukarkaNazwa << QString::number(gRecDrukUkladKartki)
          << QString::number(gRecDrukAlignV) << QString::number(gRecDrukAlignH) << QString::number(gRecDrukIloscRecept)
          << QString::number(gRecDrukRamka) << QString::number(gRecDrukPeselKod) << DataFile;
        return s;
    };
    const QStringList przed = snapshot();
    // Without clearing, the comparison would pass even if reading did nothing, because the old
    // values would still be in memory.
    WyczyscUstawienia();
    WczytajUstawienia();
    EXPECT_EQ(snapshot(), przed);

    const QString plik = QString::fromUtf8(czytaj(gPlikINI));
    // 93.3 mm in hundredths. The name with "New" cannot match the old-key check two lines below,
    // where the equals sign follows directly after the shorter name.
    EXPECT_TRUE(plik.contains(QStringLiteral("gRecDrukSzerokoscNew=9330")));
    EXPECT_TRUE(plik.contains(QStringLiteral("gRecDrukMargXNew=255")));
    EXPECT_TRUE(plik.contains(QStringLiteral("gRecDrukSzerokosc=95"))); // the old key stays as it was
    EXPECT_TRUE(plik.contains(QStringLiteral("ReceptyDrukujONFZ=0")));
    EXPECT_TRUE(plik.contains(QStringLiteral("gDrukarka=HP LaserJet")));
    EXPECT_TRUE(plik.contains(QStringLiteral("DataFile=/d/v.rec")));
    EXPECT_FALSE(plik.contains(QStringLiteral("Sprawdz")));
    EXPECT_FALSE(plik.contains(QStringLiteral("ReceptyPath"))); // the folder has one key

    // Repeated start and exit cycles leave the width unchanged.
    for (int i = 0; i < 3; ++i) {
        // A conversion that lost a hundredth on each pass would add up over these rounds.
        ASSERT_TRUE(ZapiszUstawienia());
        WczytajUstawienia();
    }
    EXPECT_DOUBLE_EQ(gRecDrukSzerokosc, 93.3);
}

TEST_F(Ustawienia, OldWidthKeyIsWrittenAsNewKeyAtExit)
{
    napisz(gPlikINI, "[Recepta]\ngRecDrukSzerokosc=95\n");
    WczytajUstawienia();
    ASSERT_TRUE(ZapiszUstawienia());
    // 95 mm times 100. The new key is written although this run did not change the width.
    EXPECT_TRUE(QString::fromUtf8(czytaj(gPlikINI)).contains(QStringLiteral("gRecDrukSzerokoscNew=9500")));
}

TEST_F(Ustawienia, UnwritableFileReportsFailure)
{
    // The folder does not exist, and neither writer may create it or report success. Reading from
    // such a path is allowed and must not stop the program.
    gPlikINI = testenv::home() + QStringLiteral("/no such folder/velsano.ini");
    WczytajUstawienia();
    EXPECT_FALSE(ZapiszUstawienia());
    EXPECT_FALSE(ZapiszDataFile(QStringLiteral("/x.rec")));
}

TEST_F(Ustawienia, SingleKeyWritersKeepTheRest)
{
    napisz(gPlikINI, "; komentarz\n[Recepta]\nSkala=120\n");
    // The settings have not been read yet, so memory holds cleared values. A writer that saved
    // more than its own key would overwrite the scale of 120.
    ASSERT_TRUE(ZapiszDataFile(QStringLiteral("/dane/velsano.rec")));
    ASSERT_TRUE(ZapiszTerminAktualizacji(46000));
    // The value comes straight from the file, before WczytajUstawienia has run in this test.
    EXPECT_EQ(WczytajTerminAktualizacji(), 46000);
    WczytajUstawienia();
    EXPECT_EQ(DataFile, QStringLiteral("/dane/velsano.rec"));
    EXPECT_EQ(Skala, 120);
    // The comment is still the first line, so the writers change the file in place and do not
    // build it anew from the keys they know.
    EXPECT_TRUE(czytaj(gPlikINI).startsWith("; komentarz"));
}

} // namespace

namespace {

// With no printer chosen there is no name to write: the key is skipped, so neither an empty
// "DrukarkaNazwa=" appears nor a name stored before is lost.
TEST_F(Ustawienia, NoPrinterChosenWritesNoPrinterName)
{
    DrukarkaNazwa.clear();
    ASSERT_TRUE(ZapiszUstawienia());
    QString plik = QString::fromUtf8(czytaj(gPlikINI));
    EXPECT_FALSE(plik.contains(QStringLiteral("DrukarkaNazwa"))) << plik.toStdString();
    // Leaving out the name must not stop the other keys from being written, such as this one,
    // which holds the printer name when there is one.
    EXPECT_TRUE(plik.contains(QStringLiteral("gDrukarka=")));
    EXPECT_TRUE(plik.contains(QStringLiteral("gRecDrukRamka=")));

    // The file now has a printer name while the variable is still empty. It is deliberately not
    // read before the write, so the write meets a stored name with nothing to put in its place.
    napisz(gPlikINI, "[Wydruk]\r\nDrukarkaNazwa=HP LaserJet\r\n");
    ASSERT_TRUE(ZapiszUstawienia());
    plik = QString::fromUtf8(czytaj(gPlikINI));
    // One occurrence means that the line was neither removed nor added a second time.
    EXPECT_EQ(plik.count(QStringLiteral("DrukarkaNazwa")), 1);
    EXPECT_TRUE(plik.contains(QStringLiteral("DrukarkaNazwa=HP LaserJet")));
    WczytajUstawienia();
    EXPECT_EQ(DrukarkaNazwa, QStringLiteral("HP LaserJet"));
}

} // namespace

namespace {

// The folder of number files has one key. A file written before it had one keeps the folder under
// "ReceptyPath", where the print window also put the program's folder when none had been chosen.
TEST_F(Ustawienia, NumberFilesFolderHasOneKey)
{
    // The path ends in a slash, while the rows below give it both with and without one; both must
    // count as the program's folder. The loop calls WyczyscUstawienia after this line, so the rows
    // also need that function to keep this value.
    gFolderProgramu = QStringLiteral("/opt/velsano/");
    // The old key is used when the new one is absent, and loses its trailing slash. A new key that
    // is present wins even when empty, as in the last row, so a folder the user has cleared does
    // not come back from the old line.
    const struct {
        const char* tresc;
        const char* folder;
    } przypadki[] = {
        {"[Recepta]\nReceptyPath=/home/ula/numery/\n", "/home/ula/numery"},
        {"[Recepta]\nReceptyPath=/opt/velsano/\n", ""},
        {"[Recepta]\nReceptyPath=/opt/velsano\n", ""},
        {"[Recepta]\nReceptyPath=/home/ula/numery/\n[Ustawienia]\ngFolderPlikowNumerow=/home/ula/nowe\n", "/home/ula/nowe"},
        {"[Recepta]\nReceptyPath=/home/ula/numery/\n[Ustawienia]\ngFolderPlikowNumerow=\n", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tresc);
        WyczyscUstawienia();
        napisz(gPlikINI, p.tresc);
        WczytajUstawienia();
        // A null QString equals an empty one, so the rows with "" accept either.
        EXPECT_EQ(gFolderPlikowNumerow, QString::fromUtf8(p.folder));
    }

    // The exit writes the folder under its key only; an older line stays as it was.
    napisz(gPlikINI, "[Recepta]\nReceptyPath=/home/ula/numery/\n");
    WczytajUstawienia();
    gFolderPlikowNumerow = QStringLiteral("/home/ula/nowe");
    ASSERT_TRUE(ZapiszUstawienia());
    QString plik = QString::fromUtf8(czytaj(gPlikINI));
    EXPECT_EQ(plik.count(QStringLiteral("ReceptyPath")), 1) << plik.toStdString();
    EXPECT_TRUE(plik.contains(QStringLiteral("ReceptyPath=/home/ula/numery/\n")));
    EXPECT_TRUE(plik.contains(QStringLiteral("gFolderPlikowNumerow=/home/ula/nowe\n")));
    // Starting again with no file means that a ReceptyPath found below could only come from the
    // exit write itself.
    QFile::remove(gPlikINI);
    WyczyscUstawienia();
    WczytajUstawienia();
    ASSERT_TRUE(ZapiszUstawienia());
    plik = QString::fromUtf8(czytaj(gPlikINI));
    EXPECT_FALSE(plik.contains(QStringLiteral("ReceptyPath"))) << plik.toStdString();
    // The empty folder is written out too, and its presence keeps a later read from falling back
    // to ReceptyPath.
    EXPECT_TRUE(plik.contains(QStringLiteral("gFolderPlikowNumerow=\n")));
}

// Two windows of the program on one settings file. The other one, started after this one, takes
// a folder of number files and "6 (A3)" and closes first; this one closes after it with a change of
// its own: both are kept, with the rest of the file. A second exit write of this run changes
// nothing of the other's.
TEST_F(Ustawienia, AnotherWindowsChoicesSurviveThisOnesExit)
{
    napisz(gPlikINI, "; ustawienia gabinetu\n[Ustawienia]\ngFolderPlikowNumerow=/home/ula/stare\n"
                     "[Recepta]\nReceptyLiczba=1\nSkala=100\n[Inne]\nklucz=wartość\n");
    // This read sets what the window starts from: the folder /home/ula/stare and a ReceptyLiczba
    // of 1. Both stay in memory while the file changes underneath.
    WczytajUstawienia();
    ASSERT_EQ(ReceptyLiczba, 1);
    // chopped(2) cuts off "/x", leaving a folder name with a space and Polish letters to pass
    // through both writes.
    const QString folder = testenv::path(QStringLiteral("Numery Łódź/x")).chopped(2);
    ASSERT_TRUE(testenv::DrugiProgram::zapiszUstawienia(gPlikINI, folder, 2));
    // The scale and the CSV folder are this window's own changes. ReceptyLiczba is still 1 in
    // memory, so a write of all values, changed or not, would put 1 back over the other window's
    // 2.
    Skala = 120;
    gFolderPlikowCSV = QStringLiteral("/home/ula/pacjenci");
    ASSERT_TRUE(ZapiszUstawienia());
    // After the first write, memory may still differ from the file in the values the other window
    // chose. The second write must not take that difference for a change made here.
    ASSERT_TRUE(ZapiszUstawienia());

    // The checks have to see what is in the file, not what this window still had in memory.
    WyczyscUstawienia();
    WczytajUstawienia();
    EXPECT_EQ(gFolderPlikowNumerow, folder);
    EXPECT_EQ(ReceptyLiczba, 2);
    EXPECT_EQ(Skala, 120);
    EXPECT_EQ(gFolderPlikowCSV, QStringLiteral("/home/ula/pacjenci"));
    const QString plik = QString::fromUtf8(czytaj(gPlikINI));
    EXPECT_TRUE(plik.startsWith(QStringLiteral("; ustawienia gabinetu\n"))) << plik.toStdString();
    // A section the program does not know keeps its line, including the letters outside ASCII.
    EXPECT_TRUE(plik.contains(QStringLiteral("[Inne]\nklucz=wartość\n"))) << plik.toStdString();
}

} // namespace
