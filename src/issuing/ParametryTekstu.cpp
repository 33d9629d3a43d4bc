// Reading name=value lines.
#include "issuing/ParametryTekstu.h"

#include <QRegularExpression>

QStringList WczytajLinie(const QString& tekst)
{
    // CR LF comes first in the pattern, so a Windows line end counts as one break instead of
    // leaving an empty line between CR and LF.
    static const QRegularExpression podzial(QStringLiteral("\r\n|\n|\r"));
    QStringList linie = tekst.split(podzial);
    // Only one empty piece goes: "a\n\n" keeps "a" and "", an empty text gives no lines.
    if (!linie.isEmpty() && linie.last().isEmpty())
        linie.removeLast();
    return linie;
}

QString WartoscParametru(const QStringList& linie, const QString& klucz)
{
    for (const QString& linia : linie) {
        const qsizetype rowna = linia.indexOf(QLatin1Char('='));
        if (rowna < 0)
            continue;
        if (QStringView(linia).left(rowna).compare(klucz, Qt::CaseInsensitive) == 0)
            return linia.mid(rowna + 1);
    }
    return {};
}
