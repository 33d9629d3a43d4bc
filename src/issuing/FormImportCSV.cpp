#include "issuing/FormImportCSV.h"

TFormImportCSV* FormImportCSV = nullptr;

TFormImportCSV::TFormImportCSV(QWidget* parent)
    : QDialog(parent)
{
}
