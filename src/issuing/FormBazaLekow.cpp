#include "issuing/FormBazaLekow.h"

TFormBazaLekow* FormBazaLekow = nullptr;

TFormBazaLekow::TFormBazaLekow(QWidget* parent)
    : QDialog(parent)
{
}
