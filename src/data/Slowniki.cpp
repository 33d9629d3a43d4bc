// Dictionaries and places of practice: the program-wide instances.
#include "data/Slowniki.h"

bool ICD9Item::operator==(const ICD9Item& o) const
{
    return kod == o.kod && nazwa == o.nazwa && opis == o.opis && uwagi == o.uwagi
        && podpozycje == o.podpozycje;
}

SL_SlownikList gSlownik;
SL_Miejsca gMiejsca;
ICD9List gICD9;
