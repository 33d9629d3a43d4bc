/*
 * Turns dates into display text in two ways: stored text that names a real day is rearranged
 * character by character, and other values become a QDate first.
 */
#include "data/TekstDaty.h"

#include "platform/jet/Dataset.h"

namespace {

bool cyfra(QChar c) { return c >= u'0' && c <= u'9'; }

// Does no checking: the caller has already tested that these characters are digits.
int liczba(const QChar* c, int cyfr)
{
    int n = 0;
    for (int i = 0; i < cyfr; ++i)
        n = n * 10 + (c[i].unicode() - u'0');
    return n;
}

} // namespace

QString TekstDaty(const QDate& data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

QString TekstDaty(const jet::Dataset& q, const QString& kolumna) { return TekstDaty(q.asDate(kolumna)); }

QString TekstDaty(const jet::Dataset& q, int wiersz, const QString& kolumna)
{
    return TekstDatyZapisanej(q.cellAt(wiersz, q.fieldIndex(kolumna)));
}

QString TekstDatyZapisanej(const QVariant& wartosc)
{
    // "yyyy-MM-dd", alone or before a time: the day as it stands, once it names a real day.
    if (wartosc.metaType().id() == QMetaType::QString) {
        const QString& s = *static_cast<const QString*>(wartosc.constData());
        const QChar* c = s.constData();
        // The size test comes first because the next terms read c[0] to c[9]; c[10] is read only
        // in longer text. "2023-02-30" fits the pattern but fails isValid, so it falls through to
        // the dataset's date read.
        if (s.size() >= 10 && cyfra(c[0]) && cyfra(c[1]) && cyfra(c[2]) && cyfra(c[3]) && c[4] == u'-' && cyfra(c[5]) &&
            cyfra(c[6]) && c[7] == u'-' && cyfra(c[8]) && cyfra(c[9]) &&
            (s.size() == 10 || c[10] == u'T' || c[10] == u' ') &&
            QDate::isValid(liczba(c, 4), liczba(c + 5, 2), liczba(c + 8, 2))) {
            const QChar tekst[] = {c[8], c[9], u'-', c[5], c[6], u'-', c[0], c[1], c[2], c[3]};
            return QString(tekst, 10);
        }
    }
    return TekstDaty(jet::dateOf(wartosc));
}
