#include "sets/FormPulaDodaj.h"

TFormPulaDodaj* FormPulaDodaj = nullptr;

TFormPulaDodaj::TFormPulaDodaj(QWidget* parent)
    : QDialog(parent)
{
}
