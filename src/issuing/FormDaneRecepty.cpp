#include "issuing/FormDaneRecepty.h"

TFormDaneRecepty* FormDaneRecepty = nullptr;

TFormDaneRecepty::TFormDaneRecepty(QWidget* parent)
    : QDialog(parent)
{
}
