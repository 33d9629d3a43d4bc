#include "printing/FormPrzelew.h"

TFormPrzelew* FormPrzelew = nullptr;

TFormPrzelew::TFormPrzelew(QWidget* parent)
    : QDialog(parent)
{
}
