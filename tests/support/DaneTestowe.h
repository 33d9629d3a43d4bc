// Small tools of the tests that work on a real data file: rows put in directly, and a window's
// global set for one test.
#pragma once

#include "data/DataModuleFak.h"

#include <QMap>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

namespace testenv {

using Wiersz = QMap<QString, QVariant>;

// Inserts the row through the data module with bound values; returns the table's highest key.
inline int wstawWiersz(TDataModuleFak& dm, const QString& tabela, const Wiersz& w, const QString& klucz)
{
    QStringList kolumny, miejsca;
    ParametrySQL p;
    for (auto it = w.begin(); it != w.end(); ++it) {
        kolumny << it.key();
        miejsca << QLatin1Char(':') + it.key();
        p.append({QLatin1Char(':') + it.key(), it.value()});
    }
    EXPECT_TRUE(dm.WykonajSQL2(QStringLiteral("insert into %1 (%2) values (%3)")
                                   .arg(tabela, kolumny.join(QLatin1Char(',')), miejsca.join(QLatin1Char(','))),
                               false, p));
    EXPECT_TRUE(dm.WykonajSQL2(QStringLiteral("select max(%1) as k from %2").arg(klucz, tabela), true));
    return dm.ADOQuery2.asInteger(QStringLiteral("k"));
}

// Sets a window's global for one test and clears it after.
template <typename T>
class Globalny {
public:
    Globalny(T*& globalny, T* okno) : m_g(globalny) { m_g = okno; }
    ~Globalny() { m_g = nullptr; }
    Globalny(const Globalny&) = delete;
    Globalny& operator=(const Globalny&) = delete;

private:
    T*& m_g;
};

} // namespace testenv
