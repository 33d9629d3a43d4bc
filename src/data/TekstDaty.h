// The one way a stored date is shown in lists and windows: "dd-MM-yyyy", read through the
// dataset's date read (never by parsing the stored text). A null or unreadable date shows "".
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace jet { class Dataset; }

QString TekstDaty(const QDate& data);
inline QString TekstDaty(const QDateTime& data) { return TekstDaty(data.date()); }
// The date in `kolumna` of the current row / of row `wiersz` of a dataset.
QString TekstDaty(const jet::Dataset& q, const QString& kolumna);
QString TekstDaty(const jet::Dataset& q, int wiersz, const QString& kolumna);
