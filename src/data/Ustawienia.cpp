#include "data/Ustawienia.h"

#include "platform/ini/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

QString gFolderProgramu, gFolderUstawien, gFolderDanych, gPlikINI, gWersjaProgramu;
bool gUstawieniaLokalne = false;

QString DataFile;
int LastAkt = 0;
bool NowaWersjaCheck = false;
int gFiltrZestawyData = 0;
QString gFolderPlikowNumerow, gFolderPlikowCSV;
QString SMTPSerwer, SMTPUser, SMTPPass, SMTPOd, SMTPEmail;
int SMTPPort = 0;
QString ReceptyStopka, ReceptyStopka2, ReceptyPrefiksPWZ, ReceptyPrefiksTELEFON;
bool ReceptyRamka = false, ReceptyWetKodKreskowy = false, ReceptyWetBezZielonegoPaska = false,
     ReceptyWetRpwRoz = false;
bool DrukujPokwitowanie = false, AktualizacjaLekarz = false;
int Skala = 0;
int ReceptyStosNowe = 0, ReceptyDrukujOkladkeBloczka = 0, gNumerujBloczkiINT = 0, gRecDrukWysokosc = 0;
double gRecDrukSzerokosc = 0, gRecDrukMargX = 0, gRecDrukOdstep = 0;
int gRecZwiekszRamkeDaneLekarza = 0, gRecDrukMargY = 0, gRecDrukOdstepStopka = 0, gRecDrukRamkaPacjent = 0;
int gRecDrukSzerokoscOddzial = 0, gRecDrukRamkaGorna = 0, gRecDrukRamkaDolna = 0,
    gRecDrukRamkaDataWystawienia = 0;
int gKolorDaneSw = 0, gKolorDaneLek = 0, gKolorDaneStopka = 0;
bool ReceptyElementyGraf = false, ReceptyDrukujPogrubioneLinie = false, ReceptyLiniePodzialow = false,
     CentrujNaglowek = false;
int ReceptyLiczba = 0;
bool ReceptyDrukujONFZ = false, gReceptaDrukujPWZPodKodem = false, gKodPWZ_REGON_ZAKOD = false;
int gWielkoscBloczka = 0, gOdstepDrugiejLiniiRecept = 0;
bool gDrukujPESEL = false;
int gStopkaFont = 0, gLiniaPrzerywanaWysokosc = 0, WysokoscPolaLeku2021 = 0, WysokoscPolaLekuOdstep = 0,
    gOdstepRegon = 0;
QString DrukarkaNazwa;
int gRecDrukUkladKartki = 0, gRecDrukAlignV = 0, gRecDrukAlignH = 0, gRecDrukIloscRecept = 0, gRecDrukRamka = 0;
bool gRecDrukPeselKod = false;

QString gFolderKopii;
bool gBLROff = false;
QString gDomyslnyOddzial;
QString gDomyslnaJM;
bool gLekiRecepturoweWszystkieProfile = false;
int gProgWolnychNumerow = 0;
QString gFolderLekow;
bool gBlokuj100Proc = false;
bool gWspolnePule = false;
int gInterlinia = 0;
bool gUzyjBold = false;
QString gDrukarkaPodajnik;
bool gNadrukSwDane = false, gNadrukSwKod = false, gNadrukLekarzDane = false, gNadrukLekarzKod = false;

namespace {

const QString sBaza = QStringLiteral("BazaDanych");
const QString sUst = QStringLiteral("Ustawienia");
const QString sPoczta = QStringLiteral("Poczta");
const QString sRec = QStringLiteral("Recepta");
const QString sWyd = QStringLiteral("Wydruk");
const QString sAkt = QStringLiteral("Aktualizacja");

// One plain key: its section, name, variable and default.
struct Klucz {
    const QString* section;
    const char* key;
    QString* text = nullptr;
    int* integer = nullptr;
    bool* flag = nullptr;
    QString defText;
    int defInt = 0;
};

Klucz T(const QString& s, const char* k, QString& v, const QString& d = {}) { return {&s, k, &v, nullptr, nullptr, d}; }
Klucz I(const QString& s, const char* k, int& v, int d) { return {&s, k, nullptr, &v, nullptr, {}, d}; }
Klucz F(const QString& s, const char* k, bool& v, bool d) { return {&s, k, nullptr, nullptr, &v, {}, d ? 1 : 0}; }

void czytaj(const ini::IniDocument& f, const Klucz& k)
{
    const QString key = QString::fromLatin1(k.key);
    if (k.text) *k.text = f.readString(*k.section, key, k.defText);
    else if (k.integer) *k.integer = f.readInteger(*k.section, key, k.defInt);
    else *k.flag = f.readBool(*k.section, key, k.defInt != 0);
}

// A key's value as the file is given it.
QString tekst(const Klucz& k)
{
    if (k.text) return *k.text;
    if (k.integer) return QString::number(*k.integer);
    return *k.flag ? QStringLiteral("1") : QStringLiteral("0");
}

// Layout values kept in hundredths of a millimetre under "...New"; the older key in whole
// millimetres is only looked at when the newer one is absent.
void czytajNowy(const ini::IniDocument& f, const char* oldKey, double& v, int defHundredths, int defMm)
{
    const QString older = QString::fromLatin1(oldKey);
    const QString newer = older + QStringLiteral("New");
    if (f.valueExists(sRec, newer))
        v = f.readInteger(sRec, newer, defHundredths) * 0.01;
    else
        v = f.readInteger(sRec, older, defMm);
}

std::vector<Klucz> kluczeCzytane1()
{
    return {
        T(sBaza, "DataFile", DataFile),
        I(sUst, "LastAkt", LastAkt, 0),
        F(sUst, "NowaWersjaCheck", NowaWersjaCheck, false),
        T(sPoczta, "SMTPSerwer", SMTPSerwer),
        T(sPoczta, "SMTPUser", SMTPUser),
        T(sPoczta, "SMTPPass", SMTPPass),
        I(sPoczta, "SMTPPort", SMTPPort, 25),
        T(sPoczta, "SMTPOd", SMTPOd, QStringLiteral("nazwa wysyłającego e-mail")),
        T(sPoczta, "SMTPEmail", SMTPEmail, QStringLiteral("zwrotny adres e-mail")),
        T(sRec, "ReceptyStopka", ReceptyStopka, QStringLiteral("wydruk własny")),
        T(sRec, "ReceptyStopka2", ReceptyStopka2),
        T(sRec, "ReceptyPrefiksPWZ", ReceptyPrefiksPWZ),
        T(sRec, "ReceptyPrefiksTELEFON", ReceptyPrefiksTELEFON),
        F(sRec, "ReceptyRamka", ReceptyRamka, false),
        F(sRec, "ReceptyWetKodKreskowy", ReceptyWetKodKreskowy, false),
        F(sRec, "ReceptyWetBezZielonegoPaska", ReceptyWetBezZielonegoPaska, false),
        F(sRec, "ReceptyWetRpwRoz", ReceptyWetRpwRoz, true),
        F(sRec, "DrukujPokwitowanie", DrukujPokwitowanie, true),
        I(sRec, "Skala", Skala, 100),
        F(sRec, "AktualizacjaLekarz", AktualizacjaLekarz, true),
        I(sUst, "gFiltrZestawyData", gFiltrZestawyData, 2),
        T(sUst, "gFolderPlikowNumerow", gFolderPlikowNumerow),
        T(sUst, "gFolderPlikowCSV", gFolderPlikowCSV),
        T(sWyd, "DrukarkaNazwa", DrukarkaNazwa),
        I(sRec, "ReceptyStosNowe", ReceptyStosNowe, 0),
    };
}

std::vector<Klucz> kluczeCzytane2()
{
    return {
        I(sRec, "gRecZwiekszRamkeDaneLekarza", gRecZwiekszRamkeDaneLekarza, 0),
        I(sRec, "gRecDrukMargY", gRecDrukMargY, 3),
        I(sRec, "gRecDrukOdstepStopka", gRecDrukOdstepStopka, 2),
        I(sRec, "gRecDrukRamkaPacjent", gRecDrukRamkaPacjent, 35),
        I(sRec, "gRecDrukSzerokoscOddzial", gRecDrukSzerokoscOddzial, 24),
        I(sRec, "gRecDrukRamkaGorna", gRecDrukRamkaGorna, 38),
        I(sRec, "gRecDrukRamkaDolna", gRecDrukRamkaDolna, 40),
        I(sRec, "gRecDrukRamkaDataWystawienia", gRecDrukRamkaDataWystawienia, 0),
    };
}

std::vector<Klucz> kluczeCzytane3()
{
    return {
        I(sRec, "gKolorDaneSw", gKolorDaneSw, 0),
        I(sRec, "gKolorDaneLek", gKolorDaneLek, 0),
        I(sRec, "gKolorDaneStopka", gKolorDaneStopka, 0),
        F(sRec, "ReceptyElementyGraf", ReceptyElementyGraf, true),
        F(sRec, "ReceptyDrukujPogrubioneLinie", ReceptyDrukujPogrubioneLinie, false),
        F(sRec, "ReceptyLiniePodzialow", ReceptyLiniePodzialow, true),
        F(sRec, "CentrujNaglowek", CentrujNaglowek, false),
        I(sRec, "ReceptyLiczba", ReceptyLiczba, 1),
    };
}

std::vector<Klucz> kluczeCzytane4()
{
    return {
        F(sRec, "gReceptaDrukujPWZPodKodem", gReceptaDrukujPWZPodKodem, true),
        F(sRec, "gKodPWZ_REGON_ZAKOD", gKodPWZ_REGON_ZAKOD, false),
        I(sRec, "gWielkoscBloczka", gWielkoscBloczka, 1),
        I(sRec, "gOdstepDrugiejLiniiRecept", gOdstepDrugiejLiniiRecept, 0),
        F(sRec, "gDrukujPESEL", gDrukujPESEL, true),
        I(sRec, "gStopkaFont", gStopkaFont, 0),
        I(sRec, "gLiniaPrzerywanaWysokosc", gLiniaPrzerywanaWysokosc, 0),
        I(sRec, "WysokoscPolaLeku2021", WysokoscPolaLeku2021, 0),
        I(sRec, "WysokoscPolaLekuOdstep", WysokoscPolaLekuOdstep, 6),
        I(sRec, "gOdstepRegon", gOdstepRegon, 2),
        I(sWyd, "gRecDrukUkladKartki", gRecDrukUkladKartki, 1),
        I(sWyd, "gRecDrukAlignV", gRecDrukAlignV, 1),
        I(sWyd, "gRecDrukAlignH", gRecDrukAlignH, 0),
        I(sWyd, "gRecDrukIloscRecept", gRecDrukIloscRecept, 1),
        I(sWyd, "gRecDrukRamka", gRecDrukRamka, 2),
        F(sWyd, "gRecDrukPeselKod", gRecDrukPeselKod, true),
    };
}

// The issue-date frame may not take more than seven tenths of the prescriber frame; 0 or too
// much gives half of it. The comparison is with the double nearest to 0.7, not with exact tenths.
int poprawRamkeDaty(int d, int r)
{
    const long double granica = static_cast<long double>(r) * static_cast<long double>(0.7);
    if (d == 0 || static_cast<long double>(d) > granica)
        return r / 2;
    return d;
}

// A folder as the settings file keeps it, read back the same: in quotes when it begins or ends
// with a blank or a quote, which reading would take off; not kept (empty) when it holds a line
// break or is longer than a value can be, so that the next run starts in the documents folder
// rather than in a folder it names wrongly.
QString folderDoZapisu(const QString& folder)
{
    if (folder.contains(QLatin1Char('\n')) || folder.contains(QLatin1Char('\r')) || folder.size() > 2045)
        return {};
    if (folder.isEmpty() || (folder.trimmed() == folder && !folder.startsWith(QLatin1Char('"')) &&
                             !folder.startsWith(QLatin1Char('\''))))
        return folder;
    return QLatin1Char('"') + folder + QLatin1Char('"');
}

// The values the exit writes that are worked out from the variables rather than written as they are.
struct Wyliczone {
    QString drukarka = DrukarkaNazwa;
    int szerokosc = int(std::lround(gRecDrukSzerokosc * 100));
    int odstep = int(std::lround(gRecDrukOdstep * 100));
    int margines = int(std::lround(gRecDrukMargX * 100));
    QString folderNumerow = folderDoZapisu(gFolderPlikowNumerow);
    QString folderCSV = folderDoZapisu(gFolderPlikowCSV);
};

// The keys the exit writes, in the order it writes them.
std::vector<Klucz> kluczeZapisu(Wyliczone& w)
{
    return {
        I(sUst, "LastAkt", LastAkt, 0),
        F(sUst, "NowaWersjaCheck", NowaWersjaCheck, false),
        T(sPoczta, "SMTPSerwer", SMTPSerwer),
        T(sPoczta, "SMTPUser", SMTPUser),
        T(sPoczta, "SMTPPass", SMTPPass),
        I(sPoczta, "SMTPPort", SMTPPort, 25),
        T(sPoczta, "SMTPOd", SMTPOd),
        T(sPoczta, "SMTPEmail", SMTPEmail),
        T(sRec, "ReceptyStopka", ReceptyStopka),
        T(sRec, "ReceptyStopka2", ReceptyStopka2),
        T(sRec, "ReceptyPrefiksPWZ", ReceptyPrefiksPWZ),
        T(sRec, "ReceptyPrefiksTELEFON", ReceptyPrefiksTELEFON),
        I(sUst, "gFiltrZestawyData", gFiltrZestawyData, 2),
        T(sUst, "gFolderPlikowNumerow", w.folderNumerow),
        T(sUst, "gFolderPlikowCSV", w.folderCSV),
        F(sRec, "ReceptyWetKodKreskowy", ReceptyWetKodKreskowy, false),
        F(sRec, "ReceptyWetRpwRoz", ReceptyWetRpwRoz, true),
        F(sRec, "ReceptyWetBezZielonegoPaska", ReceptyWetBezZielonegoPaska, false),
        F(sRec, "ReceptyRamka", ReceptyRamka, false),
        F(sRec, "DrukujPokwitowanie", DrukujPokwitowanie, true),
        I(sRec, "Skala", Skala, 100),
        F(sRec, "AktualizacjaLekarz", AktualizacjaLekarz, true),
        I(sRec, "ReceptyLiczba", ReceptyLiczba, 1),
        I(sRec, "ReceptyStosNowe", ReceptyStosNowe, 0),
        I(sRec, "ReceptyDrukujOkladkeBloczka", ReceptyDrukujOkladkeBloczka, 4),
        I(sRec, "gRecDrukWysokosc", gRecDrukWysokosc, 202),
        I(sRec, "gRecDrukSzerokoscNew", w.szerokosc, 9300),
        I(sRec, "gRecDrukOdstepNew", w.odstep, 600),
        I(sRec, "gRecDrukMargXNew", w.margines, 300),
        I(sRec, "gRecDrukMargY", gRecDrukMargY, 3),
        I(sRec, "gRecZwiekszRamkeDaneLekarza", gRecZwiekszRamkeDaneLekarza, 0),
        I(sRec, "gNumerujBloczkiINT", gNumerujBloczkiINT, 0),
        I(sRec, "gRecDrukOdstepStopka", gRecDrukOdstepStopka, 2),
        I(sRec, "gRecDrukRamkaPacjent", gRecDrukRamkaPacjent, 35),
        I(sRec, "gRecDrukSzerokoscOddzial", gRecDrukSzerokoscOddzial, 24),
        I(sRec, "gRecDrukRamkaGorna", gRecDrukRamkaGorna, 38),
        I(sRec, "gRecDrukRamkaDolna", gRecDrukRamkaDolna, 40),
        I(sRec, "gRecDrukRamkaDataWystawienia", gRecDrukRamkaDataWystawienia, 0),
        I(sRec, "gKolorDaneSw", gKolorDaneSw, 0),
        I(sRec, "gKolorDaneLek", gKolorDaneLek, 0),
        I(sRec, "gKolorDaneStopka", gKolorDaneStopka, 0),
        F(sRec, "ReceptyElementyGraf", ReceptyElementyGraf, true),
        F(sRec, "ReceptyDrukujPogrubioneLinie", ReceptyDrukujPogrubioneLinie, false),
        F(sRec, "ReceptyLiniePodzialow", ReceptyLiniePodzialow, true),
        F(sRec, "CentrujNaglowek", CentrujNaglowek, false),
        I(sWyd, "gRecDrukUkladKartki", gRecDrukUkladKartki, 1),
        I(sWyd, "gRecDrukAlignV", gRecDrukAlignV, 1),
        I(sWyd, "gRecDrukAlignH", gRecDrukAlignH, 0),
        I(sWyd, "gRecDrukIloscRecept", gRecDrukIloscRecept, 1),
        T(sWyd, "gDrukarka", w.drukarka),
        // The configured printer, not whatever printer happens to be current: only a printer
        // the user picked in a dialog changes DrukarkaNazwa.
        T(sWyd, "DrukarkaNazwa", DrukarkaNazwa),
        I(sWyd, "gRecDrukRamka", gRecDrukRamka, 2),
        F(sWyd, "gRecDrukPeselKod", gRecDrukPeselKod, true),
        F(sRec, "ReceptyDrukujONFZ", ReceptyDrukujONFZ, false),
        F(sRec, "gReceptaDrukujPWZPodKodem", gReceptaDrukujPWZPodKodem, true),
        F(sRec, "gKodPWZ_REGON_ZAKOD", gKodPWZ_REGON_ZAKOD, false),
        I(sRec, "gWielkoscBloczka", gWielkoscBloczka, 1),
        I(sRec, "gOdstepDrugiejLiniiRecept", gOdstepDrugiejLiniiRecept, 0),
        F(sRec, "gDrukujPESEL", gDrukujPESEL, true),
        I(sRec, "gStopkaFont", gStopkaFont, 0),
        I(sRec, "gLiniaPrzerywanaWysokosc", gLiniaPrzerywanaWysokosc, 0),
        I(sRec, "WysokoscPolaLeku2021", WysokoscPolaLeku2021, 0),
        I(sRec, "WysokoscPolaLekuOdstep", WysokoscPolaLekuOdstep, 6),
        I(sRec, "gOdstepRegon", gOdstepRegon, 2),
    };
}

// What this run last had to do with each key the exit writes: the value it read or wrote (as the
// file is given it) and what the file held under the key then (nothing: not listed). Two programs
// of one user share the settings file: the exit writes a key this run did not change only while
// the file still holds what it held then, so a choice another program stored meanwhile stays.
struct Znany {
    QString wartosc;
    std::optional<QString> wPliku;
};
QString sPlikZnany; // the file they were taken from; none: every key is written
QHash<QString, Znany> sZnane;

QString nazwaKlucza(const Klucz& k) { return *k.section + QLatin1Char('/') + QString::fromLatin1(k.key); }

void zapamietajZnane(const ini::IniDocument& f)
{
    Wyliczone w;
    sZnane.clear();
    for (const Klucz& k : kluczeZapisu(w))
        sZnane.insert(nazwaKlucza(k), {tekst(k), f.value(*k.section, QString::fromLatin1(k.key))});
    sPlikZnany = gPlikINI;
}

// Files written before the number files' folder had its own key kept it under "ReceptyPath", where
// the print window also put the program's folder when none had been chosen.
void czytajStaryFolderNumerow(const ini::IniDocument& f)
{
    if (f.valueExists(sUst, QStringLiteral("gFolderPlikowNumerow")))
        return;
    const QString stary = f.readString(sRec, QStringLiteral("ReceptyPath"), {});
    if (!stary.isEmpty() && QDir::cleanPath(stary) != QDir::cleanPath(gFolderProgramu))
        gFolderPlikowNumerow = QDir::cleanPath(stary);
}

} // namespace

QString FolderOknaPliku(const QString& zapamietany)
{
    if (!zapamietany.isEmpty() && QDir::isAbsolutePath(zapamietany) && QFileInfo(zapamietany).isDir())
        return zapamietany;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void WczytajUstawienia()
{
    sPlikZnany.clear();
    try {
        const ini::IniDocument f(gPlikINI);
        for (const Klucz& k : kluczeCzytane1())
            czytaj(f, k);
        czytajStaryFolderNumerow(f);
        if (f.valueExists(sRec, QStringLiteral("ReceptyDrukujOkladkeBloczka")))
            ReceptyDrukujOkladkeBloczka = f.readInteger(sRec, QStringLiteral("ReceptyDrukujOkladkeBloczka"), 4);
        else
            ReceptyDrukujOkladkeBloczka = f.readBool(sRec, QStringLiteral("ReceptyDrukujPrzekladka"), false) ? 1 : 0;
        gNumerujBloczkiINT = f.readInteger(sRec, QStringLiteral("gNumerujBloczkiINT"), 0);
        gRecDrukWysokosc = f.readInteger(sRec, QStringLiteral("gRecDrukWysokosc"), 202);
        czytajNowy(f, "gRecDrukSzerokosc", gRecDrukSzerokosc, 9300, 93);
        czytajNowy(f, "gRecDrukMargX", gRecDrukMargX, 300, 3);
        czytajNowy(f, "gRecDrukOdstep", gRecDrukOdstep, 600, 6);
        for (const Klucz& k : kluczeCzytane2())
            czytaj(f, k);
        gRecDrukRamkaDataWystawienia = poprawRamkeDaty(gRecDrukRamkaDataWystawienia, gRecDrukRamkaDolna);
        for (const Klucz& k : kluczeCzytane3())
            czytaj(f, k);
        ReceptyDrukujONFZ = false;
        for (const Klucz& k : kluczeCzytane4())
            czytaj(f, k);
        zapamietajZnane(f);
    } catch (...) {
        // An unreadable file leaves the defaults read so far; nothing to report.
    }
}

bool ZapiszUstawienia()
{
    ini::IniDocument f(gPlikINI); // as it is now, other programs' writes included
    const bool znany = sPlikZnany == gPlikINI;
    Wyliczone w;
    QHash<QString, Znany> znane;
    for (const Klucz& k : kluczeZapisu(w)) {
        const QString klucz = QString::fromLatin1(k.key);
        const QString nazwa = nazwaKlucza(k);
        const QString wartosc = tekst(k);
        const auto poprzedni = sZnane.constFind(nazwa);
        const std::optional<QString> wPliku = f.value(*k.section, klucz);
        // No printer chosen: no printer to name, so the key keeps what the file holds.
        const bool bezDrukarki = k.text == &DrukarkaNazwa && DrukarkaNazwa.isEmpty();
        // Not changed here, and changed in the file since by another program: that one's value stays.
        const bool zmienionyGdzieIndziej =
            znany && poprzedni != sZnane.cend() && poprzedni->wartosc == wartosc && poprzedni->wPliku != wPliku;
        if (bezDrukarki || zmienionyGdzieIndziej) {
            if (poprzedni != sZnane.cend())
                znane.insert(nazwa, *poprzedni);
            continue;
        }
        if (!f.writeString(*k.section, klucz, wartosc))
            return false;
        znane.insert(nazwa, {wartosc, f.value(*k.section, klucz)});
    }
    if (!f.save())
        return false;
    sZnane = std::move(znane);
    sPlikZnany = gPlikINI;
    return true;
}

void WyczyscUstawienia()
{
    for (auto* lista : {kluczeCzytane1, kluczeCzytane2, kluczeCzytane3, kluczeCzytane4})
        for (const Klucz& k : lista()) {
            if (k.text) k.text->clear();
            else if (k.integer) *k.integer = 0;
            else *k.flag = false;
        }
    ReceptyDrukujOkladkeBloczka = gNumerujBloczkiINT = gRecDrukWysokosc = 0;
    gRecDrukSzerokosc = gRecDrukMargX = gRecDrukOdstep = 0;
    ReceptyDrukujONFZ = false;
    gDrukarkaPodajnik.clear();
    gNadrukSwDane = gNadrukSwKod = gNadrukLekarzDane = gNadrukLekarzKod = false;
    sPlikZnany.clear();
    sZnane.clear();
}

bool ZapiszDataFile(const QString& path)
{
    ini::IniFile f(gPlikINI);
    return f.writeString(sBaza, QStringLiteral("DataFile"), path);
}

int WczytajTerminAktualizacji()
{
    return ini::IniFile(gPlikINI).readInteger(sAkt, QStringLiteral("Sprawdz"), 0);
}

bool ZapiszTerminAktualizacji(int dayNumber)
{
    ini::IniFile f(gPlikINI);
    return f.writeInteger(sAkt, QStringLiteral("Sprawdz"), dayNumber);
}

int PoprawRamkeDatyWystawienia(int ramkaDaty, int ramkaDolna)
{
    return poprawRamkeDaty(ramkaDaty, ramkaDolna);
}
