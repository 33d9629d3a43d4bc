#include "data/TekstDaty.h"

#include "platform/jet/Dataset.h"

QString TekstDaty(const QDate& data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

QString TekstDaty(const jet::Dataset& q, const QString& kolumna) { return TekstDaty(q.asDate(kolumna)); }

QString TekstDaty(const jet::Dataset& q, int wiersz, const QString& kolumna)
{
    return TekstDaty(q.asDateAt(wiersz, kolumna));
}
