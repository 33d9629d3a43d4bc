/*
 * Builds LIKE conditions as SQL text paired with the values to bind, so typed text travels in the
 * values while column and parameter names form the SQL.
 */
#include "data/WarunekSQL.h"

namespace {
const QChar kEscape = QLatin1Char('\\');
const QString kKlauzulaEscape = QStringLiteral(" escape '\\'");

QString nazwa(const QString& parametr)
{
    return parametr.startsWith(QLatin1Char(':')) ? parametr : QLatin1Char(':') + parametr;
}
} // namespace

QString WzorzecLike(const QString& tekst, Dopasowanie jak)
{
    QString w;
    w.reserve(tekst.size() + 4);
    if (jak == Dopasowanie::Zawiera)
        w += QLatin1Char('%');
    for (const QChar c : tekst) {
        // With Poczatek, "50%" becomes "50\%%": the first percent sign is literal, the last a
        // wildcard. Empty text leaves just "%", which matches every non-null value.
        if (c == kEscape || c == QLatin1Char('%') || c == QLatin1Char('_'))
            w += kEscape;
        w += c;
    }
    if (jak != Dopasowanie::Calosc)
        w += QLatin1Char('%');
    return w;
}

ZapytanieSQL WarunekLike(const QString& kolumna, const QString& parametr, const QString& tekst, Dopasowanie jak)
{
    const QString p = nazwa(parametr);
    return {kolumna + QStringLiteral(" like ") + p + kKlauzulaEscape, {{p, WzorzecLike(tekst, jak)}}};
}

ZapytanieSQL WarunekLike(const QStringList& kolumny, const QString& parametr, const QString& tekst, Dopasowanie jak)
{
    ZapytanieSQL w;
    QStringList czesci;
    for (int i = 0; i < kolumny.size(); ++i) {
        const ZapytanieSQL jeden = WarunekLike(kolumny[i], parametr + QString::number(i + 1), tekst, jak);
        czesci << jeden.sql;
        w.parametry += jeden.parametry;
    }
    // The parentheses keep the alternatives together once DodajWarunek puts "and" in front, as
    // "and" binds tighter than "or".
    w.sql = QLatin1Char('(') + czesci.join(QStringLiteral(" or ")) + QLatin1Char(')');
    return w;
}

void DodajWarunek(ZapytanieSQL& z, const ZapytanieSQL& warunek)
{
    // The statement must already have a where condition, such as "where 1=1", and no order by yet.
    z.sql += QStringLiteral(" and ") + warunek.sql;
    z.parametry += warunek.parametry;
}
