#include "numberfiles/PlikXMZ.h"

#include "data/Ustawienia.h"
#include "numberfiles/CzytnikXML.h"
#include "platform/shell/SafeFile.h"
#include "platform/zip/Zip.h"

#include <QDir>
#include <QFile>

QString SciezkaPlikuRoboczegoXML()
{
    return gFolderDanych + QStringLiteral("pliki_xml/plik_recepty.xml");
}

QString WypakujPlikXML(const QString& sciezka)
{
    const std::optional<zipfile::Wpis> wpis = zipfile::pierwszyWpis(sciezka, MaksRozmiarPlikuNumerow);
    const QString folder = gFolderDanych + QStringLiteral("pliki_xml/");
    if (!QDir().mkpath(folder) ||
        !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        throw zipfile::ZipError(QStringLiteral("Nie można utworzyć folderu %1.").arg(QDir::toNativeSeparators(folder)));
    if (!wpis)
        return {};
    const QString plik = SciezkaPlikuRoboczegoXML();
    if (const shell::WriteResult zapis = shell::writeFile(plik, wpis->data, shell::FileAccess::OwnerOnly); !zapis)
        throw zipfile::ZipError(
            QStringLiteral("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(plik), zapis.error));
    return plik;
}
