/*
 * Reads an archive's first entry into memory, then writes it to one fixed path under the data
 * folder, so each extraction overwrites the one before.
 */
#include "numberfiles/PlikXMZ.h"

#include "data/Ustawienia.h"
#include "platform/zip/Zip.h"

#include <QDir>

QString SciezkaPlikuRoboczegoXML()
{
    return gFolderDanych + QStringLiteral("pliki_xml/plik_recepty.xml");
}

QString WypakujPlikXML(const QString& sciezka)
{
    const std::optional<zipfile::Wpis> wpis = zipfile::pierwszyWpis(sciezka);
    const QString folder = gFolderDanych + QStringLiteral("pliki_xml/");
    if (!QDir().mkpath(folder))
        throw zipfile::ZipError(QStringLiteral("Nie można utworzyć folderu %1.").arg(QDir::toNativeSeparators(folder)));
    // An archive without entries leaves an earlier work file in place.
    if (!wpis)
        return {};
    const QString plik = SciezkaPlikuRoboczegoXML();
    zipfile::zapiszBezpiecznie(plik, wpis->data);
    return plik;
}
