/*
 * Splits the text at the comma, reads both halves as integers and joins their words with the unit.
 * The fraction is also kept as text, because its length, leading zeros included, decides the name
 * of the decimal place. The table of ready wordings is tried first; other fractions get number
 * words plus a suffix.
 */
#include "issuing/IloscSlownie.h"

#include "issuing/Liczby_z_gramatyka.h"

#include <QHash>

namespace {

// Fractions of a one to four with a single significant digit have their own words.
QString slowaUlamka(const QString& f)
{
    // Keyed by the digits as typed: "2" and "02" are different amounts, and "20" is not found, so
    // it takes the suffix route.
    static const QHash<QString, QString> tabela = {
        {QStringLiteral("1"), QStringLiteral("jedna dziesiętna")},
        {QStringLiteral("01"), QStringLiteral("jedna setna")},
        {QStringLiteral("001"), QStringLiteral("jedna tysięczna")},
        {QStringLiteral("0001"), QStringLiteral("jedna dziesięciotysięczna")},
        {QStringLiteral("00001"), QStringLiteral("jedna stutysięczna")},
        {QStringLiteral("2"), QStringLiteral("dwie dziesiętne")},
        {QStringLiteral("02"), QStringLiteral("dwie setne")},
        {QStringLiteral("002"), QStringLiteral("dwie tysięczne")},
        {QStringLiteral("0002"), QStringLiteral("dwie dziesięciotysięczne")},
        {QStringLiteral("00002"), QStringLiteral("dwie stutysięczne")},
        {QStringLiteral("3"), QStringLiteral("trzy dziesiętne")},
        {QStringLiteral("03"), QStringLiteral("trzy setne")},
        {QStringLiteral("003"), QStringLiteral("trzy tysięczne")},
        {QStringLiteral("0003"), QStringLiteral("trzy dziesięciotysięczne")},
        {QStringLiteral("00003"), QStringLiteral("trzy stutysięczne")},
        {QStringLiteral("4"), QStringLiteral("cztery dziesiętne")},
        {QStringLiteral("04"), QStringLiteral("cztery setne")},
        {QStringLiteral("004"), QStringLiteral("cztery tysięczne")},
        {QStringLiteral("0004"), QStringLiteral("cztery dziesięciotysięczne")},
        {QStringLiteral("00004"), QStringLiteral("cztery stutysięczne")},
    };
    return tabela.value(f);
}

QString przyrostekUlamka(qsizetype dlugosc)
{
    // The number of decimals picks the denominator: "05" has the value 5 but length 2, hence "
    // setnych".
    switch (dlugosc) {
    case 1: return QStringLiteral(" dziesiętnych");
    case 2: return QStringLiteral(" setnych");
    case 3: return QStringLiteral(" tysięcznych");
    case 4: return QStringLiteral(" dziesięciotysięcznych");
    case 5: return QStringLiteral(" stutysięcznych");
    default: return {};
    }
}

} // namespace

QString IloscSubstancjiSlownie(const QString& tekst, const QString& jednostka)
{
    if (tekst.isEmpty())
        return {};
    // The split is at the first comma, so "1,2,3" leaves "2,3" as the fraction, which fails to
    // parse and gives an empty text.
    const qsizetype przecinek = tekst.indexOf(QLatin1Char(','));
    const QString I = (przecinek < 0 ? tekst : tekst.left(przecinek)).trimmed();
    const QString F = przecinek < 0 ? QString() : tekst.mid(przecinek + 1).trimmed();

    bool ok = false;
    // A missing integer part fails here as well: ",5" gives an empty text, whereas "1," passes as
    // a whole number.
    const qint64 n = I.toLongLong(&ok);
    if (!ok)
        return {};
    qint64 f = 0;
    if (!F.isEmpty()) {
        // toLongLong accepts a minus sign, so "1,-5" is turned away by the f < 0 test.
        f = F.toLongLong(&ok);
        if (!ok || f < 0)
            return {};
    }

    QString W = Slownie(n).trimmed();
    // A zero fraction such as "1,00" adds no words.
    if (f > 0) {
        const QString S = slowaUlamka(F);
        const QString zero = QStringLiteral("zero");
        if (S.isEmpty()) {
            // A whole part of zero is dropped, so "0,5" starts directly with the words for 5,
            // while "1,5" keeps "jeden i" before them.
            W = (W == zero ? Slownie(f).trimmed() : W + QStringLiteral(" i ") + Slownie(f).trimmed()) + przyrostekUlamka(F.size());
        } else {
            W = W == zero ? S : W + QStringLiteral(" i ") + S;
        }
    }
    return W.trimmed() + QLatin1Char(' ') + jednostka;
}
