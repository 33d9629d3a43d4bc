// The settings file "velsano.ini" and the process-wide settings variables, one per key,
// named after the key. Read once at start-up, written back at a confirmed exit.
#pragma once

#include <QString>

// Folders and paths set by the start-up sequence.
extern QString gFolderProgramu;   // program folder, with a trailing "/"
extern QString gFolderUstawien;   // per-user settings folder, with a trailing "/"
extern QString gFolderDanych;     // data folder (documents + "velsano/"), with a trailing "/"
extern QString gPlikINI;          // the settings file in use
extern bool gUstawieniaLokalne;   // settings file next to the program (portable mode)
extern QString gWersjaProgramu;   // "2.1.5.0"

// [BazaDanych]
extern QString DataFile;
// [Ustawienia]
extern int LastAkt;
extern bool NowaWersjaCheck;
extern int gFiltrZestawyData;
// The folders of the files last chosen for the number-file and the patient CSV imports (the first
// read from the older "ReceptyPath" of [Recepta] in a file that does not have its key yet).
extern QString gFolderPlikowNumerow, gFolderPlikowCSV;
// [Poczta]
extern QString SMTPSerwer, SMTPUser, SMTPPass, SMTPOd, SMTPEmail;
extern int SMTPPort;
// [Recepta]
extern QString ReceptyStopka, ReceptyStopka2, ReceptyPrefiksPWZ, ReceptyPrefiksTELEFON;
extern bool ReceptyRamka, ReceptyWetKodKreskowy, ReceptyWetBezZielonegoPaska, ReceptyWetRpwRoz;
extern bool DrukujPokwitowanie, AktualizacjaLekarz;
extern int Skala;
extern int ReceptyStosNowe, ReceptyDrukujOkladkeBloczka, gNumerujBloczkiINT, gRecDrukWysokosc;
extern double gRecDrukSzerokosc, gRecDrukMargX, gRecDrukOdstep; // millimetres ("New" keys hold 1/100 mm)
extern int gRecZwiekszRamkeDaneLekarza, gRecDrukMargY, gRecDrukOdstepStopka, gRecDrukRamkaPacjent;
extern int gRecDrukSzerokoscOddzial, gRecDrukRamkaGorna, gRecDrukRamkaDolna, gRecDrukRamkaDataWystawienia;
extern int gKolorDaneSw, gKolorDaneLek, gKolorDaneStopka;
extern bool ReceptyElementyGraf, ReceptyDrukujPogrubioneLinie, ReceptyLiniePodzialow, CentrujNaglowek;
extern int ReceptyLiczba;
extern bool ReceptyDrukujONFZ, gReceptaDrukujPWZPodKodem, gKodPWZ_REGON_ZAKOD;
extern int gWielkoscBloczka, gOdstepDrugiejLiniiRecept;
extern bool gDrukujPESEL;
extern int gStopkaFont, gLiniaPrzerywanaWysokosc, WysokoscPolaLeku2021, WysokoscPolaLekuOdstep, gOdstepRegon;
// [Wydruk]
extern QString DrukarkaNazwa;
extern int gRecDrukUkladKartki, gRecDrukAlignV, gRecDrukAlignH, gRecDrukIloscRecept, gRecDrukRamka;
extern bool gRecDrukPeselKod;

// Options that live only until the program ends (the file does not keep them);
// edited in the settings window, read by the issuing windows.
extern QString gFolderKopii;
extern bool gBLROff;
extern QString gDomyslnyOddzial;
extern QString gDomyslnaJM;
extern bool gLekiRecepturoweWszystkieProfile;
extern int gProgWolnychNumerow;
extern QString gFolderLekow;
extern bool gBlokuj100Proc;
extern bool gWspolnePule;
extern int gInterlinia;
extern bool gUzyjBold;
// Written by the issued-document print window, read by the drawing of issued prescriptions:
// the paper tray typed or chosen there, and what is still printed onto a ready-made form.
extern QString gDrukarkaPodajnik;
extern bool gNadrukSwDane, gNadrukSwKod, gNadrukLekarzDane, gNadrukLekarzKod;

// Reads every key from gPlikINI into the variables; a missing or unreadable file gives the defaults.
void WczytajUstawienia();
// Writes [Ustawienia], [Poczta], [Recepta] and [Wydruk] over the file as it is now, in one safe
// write of the whole file: each key this run changed since it read the file (or last wrote it), and
// each other key unless another program changed it there since (another window of the program
// closed meanwhile keeps its choices). False, with the file as it was, when it cannot be written.
bool ZapiszUstawienia();
// Puts every variable back to the value it has before the first reading (zero, false, empty).
void WyczyscUstawienia();

// The two keys written the moment they change.
bool ZapiszDataFile(const QString& path);                 // [BazaDanych] DataFile
int WczytajTerminAktualizacji();                           // [Aktualizacja] Sprawdz, day number, 0 = none
bool ZapiszTerminAktualizacji(int dayNumber);

// The folder an open dialog starts in: `zapamietany` while it names a folder that exists, else the
// user's documents folder.
QString FolderOknaPliku(const QString& zapamietany);

// The issue-date frame height as the forms use it: 0, or more than 0.7 of the bottom frame,
// becomes half the bottom frame (whole division).
int PoprawRamkeDatyWystawienia(int ramkaDaty, int ramkaDolna);
