// Another program on the test's data file, a process of its own (drugi_program): it stores a set
// in a write transaction and holds the file's write lock until it is told to commit, or rolls
// back when it ends. `zatwierdzGdyCzeka` makes it commit at the moment the test's connection
// starts waiting for that lock, so the order of the two programs is fixed, not timed. `zmien`
// runs it to its end for one change committed at once (a set marked printed, moved onto other
// numbers, provider data pasted into it, sets deleted); `zapiszUstawienia` runs it as another
// window of the program on a settings file, from its start to its exit.
#pragma once

#include "platform/jet/JetDatabase.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDriver>
#include <QThread>

#include <sqlite3.h>

namespace testenv {

class DrugiProgram {
public:
    // Starts it on `plik`: a new coded range set `od`-`doo` (or the set `idz` moved onto them),
    // and waits until it holds the lock (`trzyma`).
    DrugiProgram(const QString& plik, const QString& od, const QString& doo, int idz = -1)
    {
        QStringList argumenty{plik, od, doo};
        if (idz != -1)
            argumenty << QString::number(idz);
        m_proces.start(binDir() + QStringLiteral("/drugi_program"), argumenty);
        m_trzyma = m_proces.waitForStarted(10000) && czekajNa("trzymam");
        if (!m_trzyma)
            ADD_FAILURE() << "the other program holds no lock: " << m_proces.readAllStandardError().toStdString();
    }
    // Starts it on `plik` for one of the changes `zmien` makes (`oznaczWydrukowany` ...), made in its
    // write transaction and held uncommitted like a set: waits until it holds the lock.
    DrugiProgram(const QString& plik, const QStringList& zmiana)
    {
        m_proces.start(binDir() + QStringLiteral("/drugi_program"), QStringList{plik} + zmiana);
        m_trzyma = m_proces.waitForStarted(10000) && czekajNa("trzymam");
        if (!m_trzyma)
            ADD_FAILURE() << "the other program holds no lock: " << m_proces.readAllStandardError().toStdString();
    }
    ~DrugiProgram()
    {
        if (m_baza)
            sqlite3_busy_timeout(m_baza, jet::Database::kBusyTimeoutMs);
        wycofaj();
    }
    DrugiProgram(const DrugiProgram&) = delete;
    DrugiProgram& operator=(const DrugiProgram&) = delete;

    // The changes `zmien` makes to the set `idz`, as the program's own routines make them.
    static QStringList oznaczWydrukowany(int idz) { return {QStringLiteral("--wydrukowany"), QString::number(idz)}; }
    // "Odznacz status [Wydruk]" in the other program.
    static QStringList odblokuj(int idz) { return {QStringLiteral("--odblokuj"), QString::number(idz)}; }
    static QStringList przeniesNumery(int idz, const QString& od, const QString& doo)
    {
        return {od, doo, QString::number(idz)};
    }
    static QStringList wpiszPacjenta(int idz, const QString& pacjent)
    {
        return {QStringLiteral("--pacjent"), QString::number(idz), pacjent};
    }
    static QStringList zmienTelefon(int idz, const QString& telefon)
    {
        return {QStringLiteral("--telefon"), QString::number(idz), telefon};
    }
    // Cut after its 300th number, as "Podziel zestaw" does: the rest becomes a new set.
    static QStringList podziel(int idz) { return {QStringLiteral("--podziel"), QString::number(idz)}; }
    static QStringList wklejSwiadczeniodawce(int zIdz, int idz)
    {
        return {QStringLiteral("--wklej-swiadczeniodawce"), QString::number(zIdz), QString::number(idz)};
    }
    // The changes `zmien` makes to the provider row `idj`.
    static QStringList nazwijSwiadczeniodawce(int idj, const QString& nazwa)
    {
        return {QStringLiteral("--nazwa-swiadczeniodawcy"), QString::number(idj), nazwa};
    }
    static QStringList usunSwiadczeniodawce(int idj) { return {QStringLiteral("--usun-swiadczeniodawce"), QString::number(idj)}; }
    static QStringList usun(const QList<int>& ids)
    {
        QStringList a{QStringLiteral("--usun")};
        for (const int id : ids)
            a << QString::number(id);
        return a;
    }
    // For the constructor with a change: the whole file held (not even read by others) until it ends.
    static QStringList trzymajPlik() { return {QStringLiteral("--trzymaj-plik")}; }
    // For the constructor with a change: the set read at once and saved as read on `zatwierdz()`.
    static QStringList zapiszWczytany(int idz) { return {QStringLiteral("--zapisz-wczytany"), QString::number(idz)}; }
    // Runs it on `plik` to its end: it makes the change and commits at once. True when it did.
    static bool zmien(const QString& plik, const QStringList& zmiana)
    {
        return doKonca(QStringList{plik, QStringLiteral("--od-razu")} + zmiana, "zatwierdzono");
    }
    // Runs it as another window on the settings file `plikINI`: it starts (reads the file), takes
    // `folder` as the folder of its number files and `liczbaRecept` forms a sheet (0 "1", 1 "3",
    // 2 "6 (A3)") and closes (writes the file). True when it wrote the file.
    static bool zapiszUstawienia(const QString& plikINI, const QString& folder, int liczbaRecept)
    {
        return doKonca({QStringLiteral("--ustawienia"), plikINI, folder, QString::number(liczbaRecept)}, "zapisano");
    }

    bool trzyma() const { return m_trzyma; }
    // The first time `baza` waits for another program's lock, this program is told to commit and
    // `baza` waits on for the lock as the program does (at most its busy time).
    void zatwierdzGdyCzeka(jet::Database& baza)
    {
        const QVariant v = baza.connection().driver()->handle();
        ASSERT_STREQ(v.typeName(), "sqlite3*");
        m_baza = *static_cast<sqlite3* const*>(v.constData());
        sqlite3_busy_handler(m_baza, &DrugiProgram::czekanie, this);
    }
    // The test's connection waited for this program's lock and it committed then.
    bool czekano() const { return m_czekano; }
    bool zatwierdzil()
    {
        if (!m_zatwierdzil && m_czekano)
            m_zatwierdzil = czekajNa("zatwierdzono");
        return m_zatwierdzil;
    }
    // Tells it to commit now; its answer ("zatwierdzono", or for `zapiszWczytany` "odmowa: " and
    // what the refusal names).
    QString zatwierdz()
    {
        m_proces.write("zatwierdz\n");
        m_proces.waitForBytesWritten(5000);
        QElapsedTimer t;
        t.start();
        while (!m_proces.canReadLine() && t.elapsed() < 10000)
            if (!m_proces.waitForReadyRead(200) && m_proces.state() == QProcess::NotRunning)
                break;
        return QString::fromUtf8(m_proces.readLine()).trimmed();
    }
    // Ends it without a commit.
    void wycofaj()
    {
        if (m_proces.state() == QProcess::NotRunning)
            return;
        m_proces.closeWriteChannel();
        if (!m_proces.waitForFinished(10000))
            m_proces.kill();
        m_proces.waitForFinished(1000);
    }

private:
    // Runs it with `argumenty` to its end; true when it ended well, having said `koniec`.
    static bool doKonca(const QStringList& argumenty, const QByteArray& koniec)
    {
        QProcess p;
        p.start(binDir() + QStringLiteral("/drugi_program"), argumenty);
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished(1000);
        }
        const bool zrobione = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 &&
                              p.readAllStandardOutput().trimmed() == koniec;
        if (!zrobione)
            ADD_FAILURE() << "the other program did not finish its work: " << p.readAllStandardError().toStdString();
        return zrobione;
    }
    bool czekajNa(const QByteArray& linia)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000) {
            if (m_proces.canReadLine())
                return m_proces.readLine().trimmed() == linia;
            if (!m_proces.waitForReadyRead(200) && m_proces.state() == QProcess::NotRunning && !m_proces.canReadLine())
                return false;
        }
        return false;
    }
    static int czekanie(void* ja, int ile)
    {
        auto* p = static_cast<DrugiProgram*>(ja);
        if (ile == 0) {
            p->m_czekano = true;
            p->m_zegar.start();
            p->m_proces.write("zatwierdz\n");
            p->m_proces.waitForBytesWritten(5000);
        }
        if (p->m_zegar.elapsed() > jet::Database::kBusyTimeoutMs)
            return 0;
        QThread::msleep(5);
        return 1;
    }

    QProcess m_proces;
    bool m_trzyma = false, m_czekano = false, m_zatwierdzil = false;
    sqlite3* m_baza = nullptr;
    QElapsedTimer m_zegar;
};

} // namespace testenv
