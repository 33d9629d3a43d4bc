#include "numberfiles/FormPodsumowanieW.h"

TFormPodsumowanieW* FormPodsumowanieW = nullptr;

TFormPodsumowanieW::TFormPodsumowanieW(QWidget* parent)
    : QDialog(parent)
{
}
