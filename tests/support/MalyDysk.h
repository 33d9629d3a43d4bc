// A real full disk for the tests: a small tmpfs mounted under the test's home and filled to the
// last byte. Where mounting is not allowed (no root), the data file is capped with SQLite's
// max_page_count instead, which fails the same way ("database or disk is full").
#pragma once

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdio>

namespace testenv {

class MalyDysk {
public:
    explicit MalyDysk(int kilobajty = 1024) : m_katalog(path(QStringLiteral("maly_dysk/x")).chopped(2))
    {
        m_zamontowany = QProcess::execute(QStringLiteral("mount"),
                                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                           QStringLiteral("size=%1k,mode=0700").arg(kilobajty), QStringLiteral("tmpfs"),
                                           m_katalog}) == 0;
        if (!m_zamontowany)
            std::fprintf(stderr, "no tmpfs could be mounted: the data file is capped with max_page_count\n");
    }
    ~MalyDysk()
    {
        if (m_zamontowany)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_katalog});
    }
    MalyDysk(const MalyDysk&) = delete;
    MalyDysk& operator=(const MalyDysk&) = delete;

    bool zamontowany() const { return m_zamontowany; }
    QString sciezka(const QString& nazwa) const { return m_katalog + QLatin1Char('/') + nazwa; }

    // No byte left: the filler file takes the rest of the tmpfs; without it the data file of
    // `baza` may not grow by a page.
    void zapelnij(QSqlDatabase baza)
    {
        if (m_zamontowany) {
            QFile f(sciezka(QStringLiteral("wypelniacz")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            const QByteArray blok(4096, 'x');
            while (f.write(blok) == blok.size() && f.flush()) {
            }
            QByteArray bajt(1, 'x');
            while (f.write(bajt) == 1 && f.flush()) {
            }
            return;
        }
        QSqlQuery q(baza);
        ASSERT_TRUE(q.exec(QStringLiteral("pragma page_count")) && q.next());
        const qint64 strony = q.value(0).toLongLong();
        ASSERT_TRUE(q.exec(QStringLiteral("pragma max_page_count=%1").arg(strony)));
    }

private:
    QString m_katalog;
    bool m_zamontowany = false;
};

// A second program reading the data file: a read transaction held open until the object ends.
class DrugiCzytelnik {
public:
    explicit DrugiCzytelnik(const QString& plik) : m_nazwa(QStringLiteral("drugi-czytelnik-%1").arg(++licznik()))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nazwa);
        db.setDatabaseName(plik);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("begin")));
        EXPECT_TRUE(q.exec(QStringLiteral("select count(*) from sqlite_master")) && q.next());
    }
    ~DrugiCzytelnik()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_nazwa);
            QSqlQuery(db).exec(QStringLiteral("rollback"));
            db.close();
        }
        QSqlDatabase::removeDatabase(m_nazwa);
    }
    DrugiCzytelnik(const DrugiCzytelnik&) = delete;
    DrugiCzytelnik& operator=(const DrugiCzytelnik&) = delete;

private:
    static int& licznik()
    {
        static int n = 0;
        return n;
    }
    QString m_nazwa;
};

// The writer waits this long for a reader's lock before it gives up (the program's default is
// five seconds; a test need not wait that long).
inline void krotkieCzekanie(QSqlDatabase baza) { QSqlQuery(baza).exec(QStringLiteral("pragma busy_timeout=200")); }

} // namespace testenv
