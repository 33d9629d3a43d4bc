/*
 * Joins address parts with blanks; with no flat, "Polna 5 " becomes "Polna 5".
 */
#include "data/Adres.h"

QString Adres::LiniaUlicy() const
{
    return (ulica + QLatin1Char(' ') + nr_domu + QLatin1Char(' ') + nr_lokalu).trimmed();
}

QString Adres::LiniaMiejscowosci() const
{
    return (kod_poczt + QLatin1Char(' ') + miejscowosc).trimmed();
}
