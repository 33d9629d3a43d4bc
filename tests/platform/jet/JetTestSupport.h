// Helpers shared by the data-file tests: a fresh data file and rows as plain text.
#pragma once

#include "platform/jet/Dataset.h"
#include "platform/jet/JetDatabase.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace jettest {

// A new empty data file under the test's home.
inline QString newDataFile(const QString& name = QStringLiteral("data.rec"))
{
    const QString path = testenv::path(name);
    jet::Database::createEmpty(path);
    return path;
}

// Every row of a Jet select as "col1|col2|..." (null shown as "<null>").
inline QStringList rows(jet::Database& db, const QString& jetSql)
{
    jet::Dataset ds(&db);
    ds.setSql(jetSql);
    ds.open();
    QStringList out;
    for (; !ds.eof(); ds.next()) {
        QStringList cells;
        for (const QString& f : ds.fieldNames())
            cells << (ds.isNull(f) ? QStringLiteral("<null>") : ds.asString(f));
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace jettest
