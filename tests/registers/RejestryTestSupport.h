// What the register tests share: a connected data file, rows put in with bound values,
// raw SQL for triggers that make the database refuse a write, and a readable form of a stamp.
#pragma once

#include "support/DaneTestowe.h"
#include "data/DataModuleFak.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QVariant>

#include <ostream>

namespace rejestrytest {

using testenv::Wiersz;

class RejestrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(dm.PolaczZPlikiem(testenv::copyTemplate()), TDataModuleFak::WynikPolaczenia::Polaczono);
        ASSERT_EQ(DataModuleFak, &dm);
    }
    void TearDown() override
    {
        EXPECT_TRUE(testenv::dialogs().allAnswered()) << "a queued dialog was never shown";
    }

    // Runs SQLite directly (triggers, schema changes): the test's own tools, not the program's.
    void surowySql(const QString& sql)
    {
        QSqlQuery q(dm.ADOBaza.connection());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << " in " << sql.toStdString();
    }

    int wstaw(const QString& tabela, const Wiersz& w)
    {
        return testenv::wstawWiersz(dm, tabela, w,
                                    tabela == QLatin1String("LEKARZE") ? QStringLiteral("idl") : QStringLiteral("idj"));
    }

    // One column of every row, in key order (or the given order).
    QStringList kolumna(const QString& tabela, const QString& pole, const QString& porzadek = {})
    {
        const QString klucz = tabela == QLatin1String("LEKARZE") ? QStringLiteral("idl") : QStringLiteral("idj");
        EXPECT_TRUE(dm.WykonajSQL2(QStringLiteral("select * from %1 order by %2").arg(tabela, porzadek.isEmpty() ? klucz : porzadek), true));
        QStringList out;
        for (dm.ADOQuery2.first(); !dm.ADOQuery2.eof(); dm.ADOQuery2.next())
            out << dm.ADOQuery2.asString(pole);
        return out;
    }

    Wiersz wiersz(const QString& tabela, const QString& klucz, int id)
    {
        Wiersz w;
        EXPECT_TRUE(dm.WykonajSQL2(QStringLiteral("select * from %1 where %2=%3").arg(tabela, klucz).arg(id), true));
        if (dm.ADOQuery2.isEmpty())
            return w;
        for (const QString& f : dm.ADOQuery2.fieldNames())
            w[f] = dm.ADOQuery2.value(f);
        return w;
    }

    // The nazwa1 of every row of a register query, in its order.
    static QStringList nazwy(const jet::Dataset& q, const QString& pole = QStringLiteral("nazwa1"))
    {
        QStringList out;
        for (int r = 0; r < q.recordCount(); ++r)
            out << q.valueAt(r, pole).toString();
        return out;
    }

    TDataModuleFak dm;
};

using testenv::Globalny;

// A stamp as text: "C:" / "L:" / "R:" / "J:" for each paragraph's alignment, and runs of bold,
// italic or underlined text as "[bi]text[/]". Paragraphs are joined by "\n".
inline QString opis(const QTextDocument* d)
{
    QStringList akapity;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        QString s = (a & Qt::AlignHCenter) ? QStringLiteral("C:")
            : (a & Qt::AlignJustify)       ? QStringLiteral("J:")
            : (a & Qt::AlignRight)         ? QStringLiteral("R:")
                                           : QStringLiteral("L:");
        QString flagi, tekst;
        const auto zamknij = [&] {
            if (tekst.isEmpty())
                return;
            s += flagi.isEmpty() ? tekst : QLatin1Char('[') + flagi + QLatin1Char(']') + tekst + QStringLiteral("[/]");
            tekst.clear();
        };
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat cf = f.charFormat();
            QString fl;
            if (cf.fontWeight() >= QFont::DemiBold) fl += QLatin1Char('b');
            if (cf.fontItalic()) fl += QLatin1Char('i');
            if (cf.fontUnderline()) fl += QLatin1Char('u');
            if (fl != flagi) {
                zamknij();
                flagi = fl;
            }
            tekst += f.text();
        }
        zamknij();
        akapity << s;
    }
    return akapity.join(QLatin1Char('\n'));
}

} // namespace rejestrytest
