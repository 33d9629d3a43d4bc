#include "issuing/FormPacjentDodaj.h"

TFormPacjentDodaj* FormPacjentDodaj = nullptr;

TFormPacjentDodaj::TFormPacjentDodaj(QWidget* parent)
    : QDialog(parent)
{
}
