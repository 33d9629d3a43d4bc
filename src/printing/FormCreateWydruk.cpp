#include "printing/FormCreateWydruk.h"

TFormCreateWydruk* FormCreateWydruk = nullptr;

TFormCreateWydruk::TFormCreateWydruk(QWidget* parent)
    : QDialog(parent)
{
}
