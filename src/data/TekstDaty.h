// The one way a stored date is shown in lists and windows: "dd-MM-yyyy", the day the dataset's
// date read gives. A null or unreadable date shows "".
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace jet { class Dataset; }

QString TekstDaty(const QDate& data);
inline QString TekstDaty(const QDateTime& data) { return TekstDaty(data.date()); }
// The date in `kolumna` of the current row / of row `wiersz` of a dataset.
QString TekstDaty(const jet::Dataset& q, const QString& kolumna);
QString TekstDaty(const jet::Dataset& q, int wiersz, const QString& kolumna);
// The same text for a value as a dataset holds it. The data file's own form, "yyyy-MM-dd" and
// its time, is cut apart where it stands (a list shows a thousand of them at a time); any
// other value goes through the dataset's date read.
QString TekstDatyZapisanej(const QVariant& wartosc);
