// XMZ number files: a ZIP archive whose first entry is the XML number file. The entry is
// extracted to the work file "pliki_xml/plik_recepty.xml" in the data folder.
#pragma once

#include <QString>

class QWidget;

// The work file's path in the data folder.
QString SciezkaPlikuRoboczegoXML();

// Extracts the archive's first entry to the work file (replaced safely) and returns its path;
// an empty text when the archive has no entry. Throws zipfile::ZipError with a text for the user
// (not a ZIP archive, damaged, entry too large, work file not writable).
QString WypakujPlikXML(const QString& sciezka);

// WypakujPlikXML; without an entry the help dialog "Format XMZ" is shown and the result is
// empty, as it is when the work file is missing afterwards.
QString KonwertujXMZ(QWidget* okno, const QString& sciezka);

// The help dialog about XMZ files (made for each showing).
class QDialog;
QDialog* UtworzHTMLDialog1(QWidget* rodzic);
