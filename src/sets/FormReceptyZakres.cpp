#include "sets/FormReceptyZakres.h"

TFormReceptyZakres* FormReceptyZakres = nullptr;

TFormReceptyZakres::TFormReceptyZakres(QWidget* parent)
    : QDialog(parent)
{
}
