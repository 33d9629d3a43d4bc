#include "issuing/FormBazaPacjentow.h"

TFormBazaPacjentow* FormBazaPacjentow = nullptr;

TFormBazaPacjentow::TFormBazaPacjentow(QWidget* parent)
    : QDialog(parent)
{
}
