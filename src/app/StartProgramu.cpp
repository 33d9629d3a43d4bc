#include "app/StartProgramu.h"

#include "data/DataCzas.h"
#include "data/Ustawienia.h"
#include "platform/fonts/WinFont.h"
#include "platform/shell/Shell.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

QString zUkosnikiem(const QString& folder)
{
    QString f = QDir::fromNativeSeparators(folder);
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

} // namespace

FolderySystemowe FolderySystemoweZPulpitu()
{
    return {shell::programFolder(), shell::appDataFolder(), shell::documentsFolder()};
}

void UstawFormatyRegionalne()
{
    // Qt keeps no user date format: the windows write their dates as "dd-MM-yyyy" themselves.
    // The Polish locale gives "," before decimals wherever a number is shown through QLocale.
    QLocale pl(QLocale::Polish, QLocale::Poland);
    pl.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(pl);
}

void UstalFolderyIPlikUstawien(const FolderySystemowe& foldery)
{
    gFolderProgramu = zUkosnikiem(foldery.programu);
    gFolderUstawien = zUkosnikiem(foldery.danychAplikacji) + QStringLiteral("Korvena/velsano/");
    shell::makePath(gFolderUstawien); // a failure shows later as settings that are not kept

    gPlikINI = gFolderUstawien + QStringLiteral("velsano.ini");
    const QString lokalny = gFolderProgramu + QStringLiteral("velsano.ini");
    gUstawieniaLokalne = QFileInfo(lokalny).isFile();
    if (gUstawieniaLokalne)
        gPlikINI = lokalny;

    gFolderDanych = zUkosnikiem(foldery.dokumentow) + QStringLiteral("velsano/");
    shell::makePath(gFolderDanych);
    gWersjaProgramu = kWersjaProgramu;
}

void UtworzDomyslnyPlikDanych()
{
    if (!DataFile.isEmpty())
        return;
    const QString cel = gFolderDanych + QStringLiteral("velsano.rec");
    const QString szablon = gFolderProgramu + QStringLiteral("tempdb");
    // The file holds patients' data: readable by its owner only.
    const bool jest = QFileInfo::exists(cel) ||
                      shell::copyFile(szablon, cel, true, QFile::ReadOwner | QFile::WriteOwner);
    if (!jest)
        return;
    DataFile = cel;
    ZapiszDataFile(DataFile); // unwritten, it is still used for this run
}

bool SprawdzenieWersjiNalezne(const QDate& dzis)
{
    int termin = WczytajTerminAktualizacji();
    if (termin == 0) {
        termin = dataczas::dayNumber(dzis) + 4;
        ZapiszTerminAktualizacji(termin);
    }
    return NowaWersjaCheck && termin < dataczas::dayNumber(dzis);
}

int ZarejestrujCzcionki(const QString& folder)
{
    return fonts::registerFontFolder(folder);
}
