// The set list's columns, filters, sort orders, select and row texts.
#include "sets/ListaZestawow.h"

#include "platform/jet/Dataset.h"

#include <iterator>

namespace {

const QString kFormatDaty = QStringLiteral("dd-MM-yyyy");

// Jet date literal of the day n days before `dzis`.
QString dzienWstecz(const QDate& dzis, int n)
{
    return QLatin1Char('#') + dzis.addDays(-n).toString(QStringLiteral("MM-dd-yyyy")) + QLatin1Char('#');
}

// "dd-MM-yyyy" of a stored date (ISO text, or a date value); empty for null or unreadable.
QString tekstDaty(const QVariant& v)
{
    if (v.isNull())
        return QString();
    const int typ = v.metaType().id();
    if (typ == QMetaType::QDateTime || typ == QMetaType::QDate)
        return v.toDate().toString(kFormatDaty);
    const QDate d = QDate::fromString(v.toString().trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(kFormatDaty) : QString();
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

QString WzorzecZawiera(const QString& tekst)
{
    QString w;
    w.reserve(tekst.size() + 4);
    w += QLatin1Char('%');
    for (const QChar c : tekst) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            w += QLatin1Char('\\');
        w += c;
    }
    w += QLatin1Char('%');
    return w;
}

ZapytanieSQL ZapytanieListyZestawow(const FiltrZestawow& filtr, const QDate& dzis)
{
    ZapytanieSQL z;
    QString warunek = QStringLiteral(" 1=1 ");
    if (!filtr.lekarz.isEmpty()) {
        warunek += QStringLiteral(" and lek_nazwa like :lek escape '\\' ");
        z.parametry.append({QStringLiteral(":lek"), WzorzecZawiera(filtr.lekarz)});
    }
    if (!filtr.swiadczeniodawca.isEmpty()) {
        warunek += QStringLiteral(" and (sw_skrot like :sw1 escape '\\' or sw_nazwa like :sw2 escape '\\') ");
        const QString wzorzec = WzorzecZawiera(filtr.swiadczeniodawca);
        z.parametry.append({QStringLiteral(":sw1"), wzorzec});
        z.parametry.append({QStringLiteral(":sw2"), wzorzec});
    }
    if (filtr.wydruk == WydrukNie)
        warunek += QStringLiteral(" and druk=0 ");
    else if (filtr.wydruk == WydrukTak)
        warunek += QStringLiteral(" and druk=1 ");
    warunek += WarunekDaty(filtr.data, dzis);
    // The list shows at most this many rows, so the database need not hand over more.
    z.sql = QStringLiteral("select top %1 * from ZESTAWY_RECEPT where ").arg(MaksWierszyListyZestawow) + warunek +
            QStringLiteral(" order by ") + PorzadekSortowania(filtr.sortowanie);
    return z;
}

QStringList TekstyWierszaZestawu(const jet::Dataset& q, int wiersz, int lp)
{
    auto tekst = [&](const char* kolumna) { return q.valueAt(wiersz, QString::fromLatin1(kolumna)).toString(); };
    auto data = [&](const char* kolumna) { return tekstDaty(q.valueAt(wiersz, QString::fromLatin1(kolumna))); };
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
