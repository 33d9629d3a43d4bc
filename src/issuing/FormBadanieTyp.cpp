#include "issuing/FormBadanieTyp.h"

TFormBadanieTyp* FormBadanieTyp = nullptr;

TFormBadanieTyp::TFormBadanieTyp(QWidget* parent)
    : QDialog(parent)
{
}
