#include "issuing/FormDrukowanieRecept.h"

TFormDrukowanieRecept* FormDrukowanieRecept = nullptr;

TFormDrukowanieRecept::TFormDrukowanieRecept(QWidget* parent)
    : QDialog(parent)
{
}
