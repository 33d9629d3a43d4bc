#include "issuing/FormObliczSubChemiczna.h"

TFormObliczSubChemiczna* FormObliczSubChemiczna = nullptr;

TFormObliczSubChemiczna::TFormObliczSubChemiczna(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Dodawanie szablonów"));
}
