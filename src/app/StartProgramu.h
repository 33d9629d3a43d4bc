// The steps of the one-time start-up that need no window: regional formats, the program,
// settings and data folders, the default data file and the update-check schedule.
#pragma once

#include <QDate>
#include <QString>

// The desktop's folders the program's own folders are made from (tests point them elsewhere).
struct FolderySystemowe {
    QString programu;         // folder of the program file
    QString danychAplikacji;  // the user's application-data folder
    QString dokumentow;       // the user's documents folder
};
FolderySystemowe FolderySystemoweZPulpitu();

inline const QString kWersjaProgramu = QStringLiteral("2.1.5.0");
inline const QString kNazwaProduktu = QStringLiteral("Velsano");

// Polish formats for the whole program: dates day-month-year with "-", "," before decimals.
void UstawFormatyRegionalne();

// gFolderProgramu, gFolderUstawien (created), gPlikINI with portable mode when "velsano.ini"
// stands next to the program, gFolderDanych (created), gWersjaProgramu.
void UstalFolderyIPlikUstawien(const FolderySystemowe& foldery);

// With no data file configured: "velsano.rec" in the data folder, copied from the template
// "tempdb" (readable by its owner only, never over an existing file), becomes `DataFile` and is
// written to the settings file. A failed copy leaves `DataFile` empty.
void UtworzDomyslnyPlikDanych();

// Day number of the next automatic update check; a first start stores today + 4, so the first
// start asks nothing. True when the check is switched on and its date has passed.
bool SprawdzenieWersjiNalezne(const QDate& dzis);

// Registers the Tahoma faces of `folder` (the forms' font); the number of faces registered.
int ZarejestrujCzcionki(const QString& folder = QStringLiteral("/usr/share/wine/fonts/"));
