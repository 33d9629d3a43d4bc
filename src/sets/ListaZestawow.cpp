// The set list's columns, filters, sort orders, select and row texts.
#include "sets/ListaZestawow.h"

#include "data/NumeryRecepty.h"
#include "data/TekstDaty.h"
#include "platform/jet/Dataset.h"

#include <QSqlQuery>

#include <algorithm>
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

namespace {

// The name filters: the set columns each looks in, and their numbers in the table of names.
const QStringList& kolumnyLekarza()
{
    static const QStringList k{QStringLiteral("lek_nazwa")};
    return k;
}
const QStringList& kolumnySwiadczeniodawcy()
{
    static const QStringList k{QStringLiteral("sw_skrot"), QStringLiteral("sw_nazwa")};
    return k;
}
int numerKolumny(const QString& kolumna)
{
    return kolumna == u"lek_nazwa" ? 1 : kolumna == u"sw_skrot" ? 2 : 3;
}

// How a name filter matching `pasujace` of `zestawy` sets reads them.
enum class Droga {
    Tabela,     // the table (or the sort order's index) read, each set's name tested
    PoNazwach,  // the matching sets fetched by their names, then sorted
    ZbiorNazw,  // the ids of the matching sets gathered from the names' index, then the sort
                // order's index walked, each id looked up among them
};

// The cheapest way, counted in sets passed over in order. A set fetched by name costs about as
// much as two passed over in order; walking an ordered index passes over about
// (rows of the list) x zestawy / pasujace sets before the list is full, and without such an index
// the whole table is read. Gathering the ids costs about a third of a set passed over each, and
// a step of the walk that only looks an id up about half of one, before the list's own rows are
// read: the way for the many matches that are still too few for the walk to end early.
Droga drogaFiltru(qint64 pasujace, qint64 zestawy, bool uporzadkowany)
{
    if (pasujace < 0 || zestawy < 0) // not counted: no table of names to look in
        return Droga::Tabela;
    if (!uporzadkowany)
        return 2 * pasujace <= zestawy ? Droga::PoNazwach : Droga::Tabela;
    if (pasujace == 0)
        return Droga::PoNazwach;
    const double wiersze = MaksWierszyListyZestawow;
    const double poNazwach = 2.0 * pasujace;
    const double wPorzadku = std::min(double(zestawy), wiersze * double(zestawy) / double(pasujace));
    const double zbior = pasujace / 3.0 + wPorzadku / 2.0 + wiersze;
    if (zbior < poNazwach && zbior < wPorzadku)
        return Droga::ZbiorNazw;
    return poNazwach <= wPorzadku ? Droga::PoNazwach : Droga::Tabela;
}

// "(k1 in (names of k1 matching) or k2 in (...))": the sets carrying a matching name, found by
// the index of each column. The exact condition is added beside it.
ZapytanieSQL warunekNazw(const QStringList& kolumny, const QString& parametr, const QString& tekst)
{
    ZapytanieSQL w;
    QStringList czesci;
    for (const QString& k : kolumny) {
        const ZapytanieSQL like = WarunekLike(QStringLiteral("nazwa"), parametr + QString::number(numerKolumny(k)), tekst,
                                              Dopasowanie::Zawiera);
        czesci << QStringLiteral("%1 collate binary in (select nazwa from ZESTAWY_NAZWY where kolumna = %2 and %3)")
                      .arg(k)
                      .arg(numerKolumny(k))
                      .arg(like.sql);
        w.parametry += like.parametry;
    }
    w.sql = QLatin1Char('(') + czesci.join(QStringLiteral(" or ")) + QLatin1Char(')');
    return w;
}

} // namespace

LiczbyNazw PoliczNazwy(TDataModuleFak& dm, const FiltrZestawow& filtr)
{
    LiczbyNazw l;
    if (!dm.ADOBaza.isOpen())
        return l;
    // Plain SQLite, silent: a file without the table of names just reads the sets as before.
    QSqlQuery q(dm.ADOBaza.connection());
    auto suma = [&q](const QString& sql, const QString& wzorzec = QString()) -> qint64 {
        q.prepare(sql);
        if (!wzorzec.isNull())
            q.addBindValue(wzorzec);
        return q.exec() && q.next() ? q.value(0).toLongLong() : -1;
    };
    const QString sql = QStringLiteral("select coalesce(sum(liczba), 0) from ZESTAWY_NAZWY where kolumna in (%1)");
    const QString like = QStringLiteral(" and nazwa like ? escape '\\'");
    l.zestawy = suma(sql.arg(1));
    if (l.zestawy < 0)
        return {};
    if (!filtr.lekarz.isEmpty())
        l.lekarz = suma(sql.arg(1) + like, WzorzecLike(filtr.lekarz, Dopasowanie::Zawiera));
    if (!filtr.swiadczeniodawca.isEmpty())
        l.swiadczeniodawca = suma(sql.arg(QStringLiteral("2, 3")) + like,
                                  WzorzecLike(filtr.swiadczeniodawca, Dopasowanie::Zawiera));
    return l;
}

ZapytanieSQL ZapytanieListyZestawow(const FiltrZestawow& filtr, const QDate& dzis, const LiczbyNazw& liczby)
{
    // The list shows at most this many rows, so the database need not hand over more; and only
    // the columns its rows show and decide from, not the number lists and provider texts.
    ZapytanieSQL z{QStringLiteral("select top %1 idz, druk, data_wpr, data_druk, lek_nazwa, sw_skrot, sw_nazwa, "
                                  "recepty_start, recepty_end, recepty_ilosc from ZESTAWY_RECEPT where 1=1")
                       .arg(MaksWierszyListyZestawow),
                   {}};
    QString porzadek = PorzadekSortowania(filtr.sortowanie);
    // Orders whose first column has an index, so the list can be read in order and stop when full.
    static const QStringList uporzadkowane{QStringLiteral("data_wpr"), QStringLiteral("recepty_start"),
                                           QStringLiteral("recepty_end")};
    const QString pierwsza = porzadek.section(QLatin1Char(' '), 1, 1);
    bool poNazwach = false;
    const struct {
        const QString& tekst;
        const QStringList& kolumny;
        const char* parametr;
        qint64 pasujace;
    } filtry[] = {{filtr.lekarz, kolumnyLekarza(), "lek", liczby.lekarz},
                  {filtr.swiadczeniodawca, kolumnySwiadczeniodawcy(), "sw", liczby.swiadczeniodawca}};
    for (const auto& f : filtry) {
        if (f.tekst.isEmpty())
            continue;
        const QString p = QString::fromLatin1(f.parametr);
        switch (drogaFiltru(f.pasujace, liczby.zestawy, uporzadkowane.contains(pierwsza))) {
        case Droga::PoNazwach:
            DodajWarunek(z, warunekNazw(f.kolumny, p + QLatin1Char('n'), f.tekst));
            poNazwach = true;
            break;
        case Droga::ZbiorNazw: {
            // "+" keeps the id's own index out: the sort order's index is walked instead.
            ZapytanieSQL zbior = warunekNazw(f.kolumny, p + QLatin1Char('n'), f.tekst);
            zbior.sql = QStringLiteral("+idz in (select idz from ZESTAWY_RECEPT where %1)").arg(zbior.sql);
            DodajWarunek(z, zbior);
            break;
        }
        case Droga::Tabela:
            break;
        }
        DodajWarunek(z, f.kolumny.size() == 1 ? WarunekLike(f.kolumny.first(), p, f.tekst, Dopasowanie::Zawiera)
                                              : WarunekLike(f.kolumny, p, f.tekst, Dopasowanie::Zawiera));
    }
    if (filtr.wydruk == WydrukNie)
        z.sql += QStringLiteral(" and druk=0 ");
    else if (filtr.wydruk == WydrukTak)
        z.sql += QStringLiteral(" and druk=1 ");
    const bool nazwy = !filtr.lekarz.isEmpty() || !filtr.swiadczeniodawca.isEmpty();
    // "+" keeps the order's index out: the sets found by their names are few and sorted, and
    // without counts a name filter is taken to pass over most rows, which reading the table
    // straight through does faster than walking the date index and fetching every row.
    if (poNazwach || (nazwy && liczby.zestawy < 0 && pierwsza == u"data_wpr"))
        porzadek.insert(1, QLatin1Char('+'));
    z.sql += WarunekDaty(filtr.data, dzis) + QStringLiteral(" order by ") + porzadek;
    return z;
}

QStringList TekstyWierszaZestawu(const jet::Dataset& q, int wiersz, int lp)
{
    // A thousand rows a refresh: each value is read where it lies, without a copy.
    auto pole = [&](const QString& kolumna) -> const QVariant& { return q.cellAt(wiersz, q.fieldIndex(kolumna)); };
    const bool wydrukowany = pole(QStringLiteral("druk")).toInt() == 1;
    QString swiadczeniodawca = pole(QStringLiteral("sw_skrot")).toString();
    if (swiadczeniodawca.isEmpty())
        swiadczeniodawca = pole(QStringLiteral("sw_nazwa")).toString();

    QStringList w;
    w.reserve(LiczbaKolumnListy);
    w << QString()
      << QString::number(lp)
      << TekstDatyZapisanej(pole(QStringLiteral("data_wpr")))
      << pole(QStringLiteral("lek_nazwa")).toString()
      << swiadczeniodawca
      << pole(QStringLiteral("recepty_start")).toString()
      << pole(QStringLiteral("recepty_end")).toString()
      << QString::number(pole(QStringLiteral("recepty_ilosc")).toInt())
      << (wydrukowany ? QStringLiteral("tak") : QString())
      << (wydrukowany ? TekstDatyZapisanej(pole(QStringLiteral("data_druk"))) : QString())
      << QString::number(pole(QStringLiteral("idz")).toInt());
    return w;
}

DaneWierszaZestawu CzytajWierszZestawu(const jet::Dataset& q, int wiersz)
{
    DaneWierszaZestawu d;
    auto pole = [&](const QString& kolumna) -> const QVariant& { return q.cellAt(wiersz, q.fieldIndex(kolumna)); };
    d.idz = pole(QStringLiteral("idz")).toInt();
    d.druk = pole(QStringLiteral("druk")).toInt() == 1;
    d.recepty_ilosc = pole(QStringLiteral("recepty_ilosc")).toInt();
    d.recepty_start = pole(QStringLiteral("recepty_start")).toString();
    d.recepty_end = pole(QStringLiteral("recepty_end")).toString();
    return d;
}

QString NumeryZestawuZListy(const QString& pierwszy, const QString& ostatni, int ilosc)
{
    const QString liczba =
        ilosc < 0 ? QString() : QStringLiteral(" (liczba recept: ") + QString::number(ilosc) + QLatin1Char(')');
    const bool bezNumeru = pierwszy.isEmpty() || pierwszy == NumerNiekodowany;
    if (bezNumeru && (ostatni.isEmpty() || ostatni == NumerNiekodowany))
        return QStringLiteral("bez numerów") + liczba;
    if (pierwszy == ostatni && ilosc <= 1)
        return QStringLiteral("numer ") + pierwszy;
    return QStringLiteral("numery od ") + pierwszy + QStringLiteral(" do ") + ostatni + liczba;
}

QString OpisZestawuZListy(const ZestawZListy& z)
{
    return QStringLiteral("[") + z.lekarz + QLatin1Char(' ') + z.swiadczeniodawca + QStringLiteral("], ") +
           NumeryZestawuZListy(z.pierwszy, z.ostatni, z.ilosc);
}
