// Print job records: job-data defaults and the slot and print-list operations.
#include "printing/RekordyWydruku.h"

#include <utility>

// Sets the date-dependent defaults of a job and changes a slot or print list in place. The default
// constructor delegates to the dated one, so both defaults derive from one reading of the clock.
_PrzelewDane::_PrzelewDane()
    : _PrzelewDane(QDate::currentDate())
{
}

// addMonths shortens the day where needed, so 31 March still gives February, and January gives
// December of the year before.
_PrzelewDane::_PrzelewDane(const QDate& dzisiaj)
    : data(dzisiaj.startOfDay())
    , deklaracja(dzisiaj.addMonths(-1).toString(QStringLiteral("MMyyyy")))
{
}

void UstawPrzelew(_Blankiet& blankiet, _PrzelewDane przelew)
{
    blankiet.przelew = std::move(przelew);
}

void UstawKolorTla(_Blankiet& blankiet, int kolor)
{
    blankiet.kolorTla = kolor;
}

void UstawKolorTekstu(_Blankiet& blankiet, int kolor)
{
    blankiet.kolorTekstu = kolor;
}

void UstawKolorLinii(_Blankiet& blankiet, int kolor)
{
    blankiet.kolorLinii = kolor;
}

void DodajRecepte(__RecpetyDruk& lista, _DaneRecepty recepta)
{
    lista.recepty.append(std::move(recepta));
}

_DaneRecepty PobierzRecepte(const __RecpetyDruk& lista, int i)
{
    if (i < 0 || i >= lista.recepty.size()) {
        _DaneRecepty pusta;
        pusta.pusta = true;
        return pusta;
    }
    return lista.recepty.at(i);
}

void PrzypiszBloczek(__RecpetyDruk& lista, int liczbaBloczkow)
{
    if (liczbaBloczkow == -1)
        return;
    // Covers stamped earlier keep their total, so a second call reaches only those still at -1.
    for (_DaneRecepty& r : lista.recepty)
        if (r.okladka && r.liczbaBloczkow == -1)
            r.liczbaBloczkow = liczbaBloczkow;
}
