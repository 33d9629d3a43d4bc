// Running translated statements with bound values, shared by Database and Dataset.
// Private to the data-file layer.
#pragma once

#include "platform/jet/JetDatabase.h"

#include <QPair>
#include <QStringList>
#include <QVariant>
#include <QVector>

struct sqlite3;
class QSqlQuery;

namespace jet {

using Bindings = QVector<QPair<QString, QVariant>>;

// The sqlite3 handle under a QSQLITE connection, nullptr if there is none.
sqlite3* sqliteHandle(const QSqlDatabase& db);

// A value as the data file keeps it: dates and times as ISO text without milliseconds or
// zone, booleans as 1/0, any null as a plain null.
QVariant storageValue(const QVariant& value);
// The same, taking over a value stored as it is.
QVariant storageValue(QVariant&& value);

// Binds those of `bindings` ("name" or ":name") whose placeholder occurs in `sql`.
void bindNamed(QSqlQuery& query, const QString& sql, const Bindings& bindings);

// Runs the statements in order; several run as one unit (all or nothing). Throws DatabaseError.
void runStatements(QSqlDatabase& db, const QStringList& statements, const Bindings& bindings);

// What a select reads: its first table after "from", and why rows cannot be written back
// to it ("" when they can).
struct SelectSource {
    QString table;
    QString notUpdatable;
};
SelectSource selectSource(const QString& jetSql);

} // namespace jet
