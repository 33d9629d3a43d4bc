/*
 * Turns the filter texts of the two registers into a select with bound values. Each builder starts
 * from a bare select, adds one condition for each filter that isn't empty, and ends with the order
 * clause, so a blank filter leaves the list unrestricted. The two column lists give the field
 * names that belong in KlauzulaSortowania.
 */
#include "registers/FiltryRejestrow.h"

namespace rejestry {

// The name goes into the SQL as it stands, so it must be a field name and never typed text.
// "nazwa1" with malejaco true gives " order by nazwa1 desc"; the leading space lets the result be
// appended directly.
QString KlauzulaSortowania(const QString& pole, bool malejaco)
{
    if (pole.isEmpty())
        return {};
    return QStringLiteral(" order by ") + pole + (malejaco ? QStringLiteral(" desc") : QStringLiteral(" asc"));
}

ZapytanieSQL SqlSwiadczeniodawcow(const FiltrSwiadczeniodawcow& f, const QString& sortowanie)
{
    // The condition that is always true keeps the where clause valid when no filter is filled in.
    ZapytanieSQL z{QStringLiteral("select * from DANE_JEDNOSTKI where (1=1)"), {}};
    if (!f.regon.isEmpty())
        DodajWarunek(z, WarunekLike(QStringLiteral("umowa"), QStringLiteral("regon"), f.regon, Dopasowanie::Poczatek));
    if (!f.nazwa.isEmpty()) {
        // A provider matches when any of its seven stamp lines holds the text.
        QStringList linie;
        for (int i = 1; i <= 7; ++i)
            linie << QStringLiteral("nazwa%1").arg(i);
        DodajWarunek(z, WarunekLike(linie, QStringLiteral("nazwa"), f.nazwa, Dopasowanie::Zawiera));
    }
    if (!f.skrot.isEmpty())
        DodajWarunek(z, WarunekLike(QStringLiteral("nazwa_skrot"), QStringLiteral("skrot"), f.skrot, Dopasowanie::Zawiera));
    // Appended last, since SQL takes the order clause after every condition.
    z.sql += sortowanie.isEmpty() ? QStringLiteral(" order by nazwa1") : sortowanie;
    return z;
}

ZapytanieSQL SqlLekarzy(const FiltrLekarzy& f, const QString& sortowanie)
{
    ZapytanieSQL z{QStringLiteral("select * from LEKARZE where (1=1)"), {}};
    if (!f.numer.isEmpty())
        DodajWarunek(z, WarunekLike(QStringLiteral("numer_umowy"), QStringLiteral("numer"), f.numer, Dopasowanie::Poczatek));
    if (!f.swiad.isEmpty())
        DodajWarunek(z, WarunekLike(QStringLiteral("domyslnySwiad"), QStringLiteral("swiad"), f.swiad, Dopasowanie::Poczatek));
    if (!f.pesel.isEmpty())
        DodajWarunek(z, WarunekLike(QStringLiteral("kodLekarza"), QStringLiteral("pesel"), f.pesel, Dopasowanie::Poczatek));
    if (!f.nazwisko.isEmpty())
        DodajWarunek(z, WarunekLike(QStringLiteral("nazwa1"), QStringLiteral("nazwisko"), f.nazwisko, Dopasowanie::Zawiera));
    z.sql += sortowanie.isEmpty() ? QStringLiteral(" order by nazwa1") : sortowanie;
    return z;
}

const QStringList& KolumnySwiadczeniodawcow()
{
    // The order must follow the grid columns set up in TFormBazaSwiadczeniodawcow, or a column
    // would be tied to another field.
    static const QStringList kolumny = {
        QStringLiteral("kod"), QStringLiteral("umowa"), QStringLiteral("kod_miejsca"),
        QStringLiteral("nazwa_skrot"), QStringLiteral("nazwa1"), QStringLiteral("logo"),
    };
    return kolumny;
}

const QStringList& KolumnyLekarzy()
{
    static const QStringList kolumny = {
        QStringLiteral("idl"), QStringLiteral("domyslnySwiad"), QStringLiteral("kodLekarza"),
        QStringLiteral("nazwa1"), QStringLiteral("nazwa2"), QStringLiteral("numer_umowy"),
        QStringLiteral("lek_telefon"),
    };
    return kolumny;
}

} // namespace rejestry
