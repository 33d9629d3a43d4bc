// What the patient-window tests share: a connected copy of the data file with its windows, rows
// put in and read back with bound values, and files written and read as raw bytes.
#pragma once

#include "support/DaneTestowe.h"
#include "data/DataModuleFak.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <ostream>

// GoogleTest finds PrintTo through the namespace of the argument's type, so it stands outside
// pacjencitest. A failed comparison then shows {"a" "b" } with readable text.
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{';
    for (const QString& s : l)
        *os << "\"" << s.toStdString() << "\" ";
    *os << '}';
}

namespace pacjencitest {

using testenv::Wiersz;

// surowySql, wiersze and liczba each open a query of their own on dm's connection, so they see the
// same data without touching the results held in dm's query objects.
class PacjenciTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(dm.PolaczZPlikiem(testenv::copyTemplate()), TDataModuleFak::WynikPolaczenia::Polaczono);
        // The global pointer must lead to this fixture's dm, or code using it would work on
        // another data module than the one checked here.
        ASSERT_EQ(DataModuleFak, &dm);
    }
    void TearDown() override
    {
        EXPECT_TRUE(testenv::dialogs().allAnswered()) << "a queued dialog was never shown";
    }

    void surowySql(const QString& sql)
    {
        QSqlQuery q(dm.ADOBaza.connection());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << " in " << sql.toStdString();
    }

    // A table whose key column is not idp needs its name in klucz.
    int wstaw(const QString& tabela, const Wiersz& w, const QString& klucz = QStringLiteral("idp"))
    {
        return testenv::wstawWiersz(dm, tabela, w, klucz);
    }

    // The rows of a table in key order, every column by name.
    QList<Wiersz> wiersze(const QString& tabela, const QString& klucz = QStringLiteral("idp"))
    {
        QList<Wiersz> wynik;
        QSqlQuery q(dm.ADOBaza.connection());
        // Table and column names cannot be bound as values, so they are put into the text and must
        // be plain identifiers.
        EXPECT_TRUE(q.exec(QStringLiteral("select * from %1 order by %2").arg(tabela, klucz)));
        while (q.next()) {
            Wiersz w;
            for (int i = 0; i < q.record().count(); ++i)
                w.insert(q.record().fieldName(i), q.value(i));
            wynik << w;
        }
        return wynik;
    }

    int liczba(const QString& tabela)
    {
        QSqlQuery q(dm.ADOBaza.connection());
        EXPECT_TRUE(q.exec(QStringLiteral("select count(*) from %1").arg(tabela)));
        // -1 keeps a failed count apart from an empty table's 0.
        return q.next() ? q.value(0).toInt() : -1;
    }

    TDataModuleFak dm;
};

// Without the Text flag, CR LF pairs arrive unchanged. A file that cannot be opened fails the test
// and gives an empty array.
inline QByteArray czytaj(const QString& sciezka)
{
    QFile f(sciezka);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << sciezka.toStdString();
    return f.readAll();
}

// Replaces old content and writes the bytes without newline translation. The file is closed when f
// goes out of scope, so it can be read right after the call.
inline void zapisz(const QString& sciezka, const QByteArray& dane)
{
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(dane), dane.size());
}

} // namespace pacjencitest
