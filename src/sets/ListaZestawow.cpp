// The set list's columns, filters, sort orders, select and row texts.
#include "sets/ListaZestawow.h"

#include "data/TekstDaty.h"
#include "platform/jet/Dataset.h"

#include <iterator>

namespace {

// Jet date literal of the day n days before `dzis`.
QString dzienWstecz(const QDate& dzis, int n)
{
    return QLatin1Char('#') + dzis.addDays(-n).toString(QStringLiteral("MM-dd-yyyy")) + QLatin1Char('#');
}

} // namespace

const QStringList& NaglowkiListyZestawow()
{
    static const QStringList naglowki = {
        QString(),
        QStringLiteral("LP"),
        QStringLiteral("Data"),
        QStringLiteral("Nazwisko i imię"),
        QStringLiteral("Świadczeniodawca"),
        QStringLiteral("Numer pierwszej recepty"),
        QStringLiteral("Numer ostatniej recepty"),
        QStringLiteral("Ilość"),
        QStringLiteral("Wydruk"),
        QStringLiteral("Data wydruku"),
        QStringLiteral("idz"),
    };
    return naglowki;
}

const QStringList& PozycjeFiltruDaty()
{
    static const QStringList pozycje = {
        QStringLiteral("dzisiaj"),
        QStringLiteral("wczoraj"),
        QStringLiteral("ostatnie 7 dni"),
        QStringLiteral("ostatnie 30 dni"),
        QStringLiteral("wszystko [< 1000]"),
    };
    return pozycje;
}

const QStringList& PozycjeFiltruWydruku()
{
    static const QStringList pozycje = {QStringLiteral("wszystkie"), QStringLiteral("nie"), QStringLiteral("tak")};
    return pozycje;
}

namespace {
struct Sortowanie {
    const char16_t* pozycja;
    const char* porzadek;
};
constexpr Sortowanie kSortowania[] = {
    {u"Daty <", " data_wpr asc ,idz desc"},
    {u"Daty >", " data_wpr desc ,idz desc"},
    {u"Nazwisko imię <", " lek_nazwa asc ,idz desc"},
    {u"Nazwisko imię >", " lek_nazwa desc ,idz desc"},
    {u"Świad. <", " sw_skrot asc ,idz desc"},
    {u"Świad. >", " sw_skrot desc ,idz desc"},
    {u"Ilość <", " recepty_ilosc asc ,idz desc"},
    {u"Ilość >", " recepty_ilosc desc ,idz desc"},
    {u"Wydruk <", " druk asc ,idz desc"},
    {u"Wydruk >", " druk desc ,idz desc"},
    {u"D. wydruku <", " data_druk asc ,idz desc"},
    {u"D. wydruku >", " data_druk desc ,idz desc"},
    {u"Nr recepty od <", " recepty_start asc ,idz desc"},
    {u"Nr recepty od >", " recepty_start desc ,idz desc"},
    {u"Nr recepty do <", " recepty_end asc ,idz desc"},
    {u"Nr recepty do >", " recepty_end desc ,idz desc"},
};
constexpr int kLiczbaSortowan = int(std::size(kSortowania));
} // namespace

const QStringList& PozycjeSortowania()
{
    static const QStringList pozycje = [] {
        QStringList l;
        for (const Sortowanie& s : kSortowania)
            l << QString::fromUtf16(s.pozycja);
        return l;
    }();
    return pozycje;
}

QString PorzadekSortowania(int indeks)
{
    if (indeks < 0 || indeks >= kLiczbaSortowan)
        indeks = SortowanieDomyslne;
    return QString::fromLatin1(kSortowania[indeks].porzadek);
}

QString WarunekDaty(int indeks, const QDate& dzis)
{
    switch (indeks) {
    case DataDzisiaj:
        return QStringLiteral(" and data_wpr >= ") + dzienWstecz(dzis, 0);
    case DataWczoraj:
        return QStringLiteral(" and data_wpr >= ") + dzienWstecz(dzis, 1) + QStringLiteral(" and data_wpr < ") +
               dzienWstecz(dzis, 0);
    case DataOstatnie7:
        return QStringLiteral(" and data_wpr >= ") + dzienWstecz(dzis, 7);
    case DataOstatnie30:
        return QStringLiteral(" and data_wpr >= ") + dzienWstecz(dzis, 30);
    default:
        return QString();
    }
}

ZapytanieSQL ZapytanieListyZestawow(const FiltrZestawow& filtr, const QDate& dzis)
{
    // The list shows at most this many rows, so the database need not hand over more.
    ZapytanieSQL z{QStringLiteral("select top %1 * from ZESTAWY_RECEPT where 1=1").arg(MaksWierszyListyZestawow), {}};
    if (!filtr.lekarz.isEmpty())
        DodajWarunek(z, WarunekLike(QStringLiteral("lek_nazwa"), QStringLiteral("lek"), filtr.lekarz, Dopasowanie::Zawiera));
    if (!filtr.swiadczeniodawca.isEmpty())
        DodajWarunek(z, WarunekLike(QStringList{QStringLiteral("sw_skrot"), QStringLiteral("sw_nazwa")},
                                    QStringLiteral("sw"), filtr.swiadczeniodawca, Dopasowanie::Zawiera));
    if (filtr.wydruk == WydrukNie)
        z.sql += QStringLiteral(" and druk=0 ");
    else if (filtr.wydruk == WydrukTak)
        z.sql += QStringLiteral(" and druk=1 ");
    QString porzadek = PorzadekSortowania(filtr.sortowanie);
    // A name filter passes over most rows: reading the table straight through and sorting the
    // few found beats walking the date index and fetching every row ("+" keeps the index out).
    if ((!filtr.lekarz.isEmpty() || !filtr.swiadczeniodawca.isEmpty()) && porzadek.startsWith(QLatin1String(" data_wpr")))
        porzadek.insert(1, QLatin1Char('+'));
    z.sql += WarunekDaty(filtr.data, dzis) + QStringLiteral(" order by ") + porzadek;
    return z;
}

QStringList TekstyWierszaZestawu(const jet::Dataset& q, int wiersz, int lp)
{
    auto tekst = [&](const char* kolumna) { return q.valueAt(wiersz, QString::fromLatin1(kolumna)).toString(); };
    auto data = [&](const char* kolumna) { return TekstDaty(q, wiersz, QString::fromLatin1(kolumna)); };
    const bool wydrukowany = q.valueAt(wiersz, QStringLiteral("druk")).toInt() == 1;
    QString swiadczeniodawca = tekst("sw_skrot");
    if (swiadczeniodawca.isEmpty())
        swiadczeniodawca = tekst("sw_nazwa");

    QStringList w;
    w.reserve(LiczbaKolumnListy);
    w << QString()
      << QString::number(lp)
      << data("data_wpr")
      << tekst("lek_nazwa")
      << swiadczeniodawca
      << tekst("recepty_start")
      << tekst("recepty_end")
      << QString::number(q.valueAt(wiersz, QStringLiteral("recepty_ilosc")).toInt())
      << (wydrukowany ? QStringLiteral("tak") : QString())
      << (wydrukowany ? data("data_druk") : QString())
      << QString::number(q.valueAt(wiersz, QStringLiteral("idz")).toInt());
    return w;
}

DaneWierszaZestawu CzytajWierszZestawu(const jet::Dataset& q, int wiersz)
{
    DaneWierszaZestawu d;
    d.idz = q.valueAt(wiersz, QStringLiteral("idz")).toInt();
    d.druk = q.valueAt(wiersz, QStringLiteral("druk")).toInt() == 1;
    d.recepty_ilosc = q.valueAt(wiersz, QStringLiteral("recepty_ilosc")).toInt();
    return d;
}
