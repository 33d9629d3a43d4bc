#include "sets/FormDrukRecept.h"

TFormDrukRecept* FormDrukRecept = nullptr;

TFormDrukRecept::TFormDrukRecept(QWidget* parent)
    : QDialog(parent)
{
}
