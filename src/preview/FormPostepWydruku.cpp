#include "preview/FormPostepWydruku.h"

TFormPostepWydruku* FormPostepWydruku = nullptr;

TFormPostepWydruku::TFormPostepWydruku(QWidget* parent)
    : QDialog(parent)
{
}
