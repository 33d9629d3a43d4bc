// XMZ number files: a ZIP archive whose first entry is the XML number file. The entry is
// extracted to the work file "pliki_xml/plik_recepty.xml" in the data folder.
#pragma once

#include <QString>

// The work file's path in the data folder.
QString SciezkaPlikuRoboczegoXML();

// Extracts the archive's first entry to the work file (replaced safely) and returns its path;
// an empty text when the archive has no entry. Throws zipfile::ZipError with a text for the user
// (not a ZIP archive, damaged, entry too large, work file not writable).
QString WypakujPlikXML(const QString& sciezka);
