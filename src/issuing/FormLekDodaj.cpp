#include "issuing/FormLekDodaj.h"

TFormLekDodaj* FormLekDodaj = nullptr;

TFormLekDodaj::TFormLekDodaj(QWidget* parent)
    : QDialog(parent)
{
}
