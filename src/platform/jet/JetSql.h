// Translation of the Access (Jet) SQL dialect into SQLite.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace jet {

// The one stored form of every `date` column: ISO text "yyyy-MM-ddTHH:mm:ss" in local time,
// a plain date being that day at midnight. Literals, bound QDate/QDateTime values, Date() and
// Now() all end up in it, so =, <, <=, >, between compare as dates, midnight included.
// An invalid value gives "".
QString storedDate(const QDateTime& dt);
inline QString storedDate(const QDate& d) { return d.isValid() ? storedDate(d.startOfDay()) : QString(); }

// Translates one Jet statement into one or more SQLite statements that run in order
// (a multi-column "alter table T add a t1, b t2" becomes one "add column" each; the caller
// runs them in one transaction). Handles "autoincrement not null primary key",
// memo/logical/date/double/int types (texts get the Polish collation "collate PL"),
// #MM-dd-yyyy# date literals, True/False, Now()/Date()/Time(), "select top N" (-> limit N),
// and passes everything else through unchanged. Quoted texts are never rewritten.
QStringList translate(const QString& jetSql);

} // namespace jet
