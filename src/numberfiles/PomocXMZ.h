// XMZ number files as the import window opens them: the extraction of PlikXMZ.h with the help
// dialog "Format XMZ" when the archive holds no entry.
#pragma once

#include <QString>

class QDialog;
class QWidget;

// WypakujPlikXML; without an entry the help dialog "Format XMZ" is shown and the result is
// empty, as it is when the work file is missing afterwards.
QString KonwertujXMZ(QWidget* okno, const QString& sciezka);

// The help dialog about XMZ files (made for each showing).
QDialog* UtworzHTMLDialog1(QWidget* rodzic);
