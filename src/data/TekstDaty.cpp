#include "data/TekstDaty.h"

#include "platform/jet/Dataset.h"

QString TekstDaty(const QDateTime& data)
{
    return data.isValid() ? data.date().toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

QString TekstDaty(const jet::Dataset& q, const QString& kolumna) { return TekstDaty(q.asDateTime(kolumna)); }

QString TekstDaty(const jet::Dataset& q, int wiersz, const QString& kolumna)
{
    return TekstDaty(q.asDateTimeAt(wiersz, kolumna));
}
