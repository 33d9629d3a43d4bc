// The sheets a job printed through a test queue came out as. The queues' cups-pdf writes a job
// into the printing user's ~/PDF (the home of the user's account: the tests' HOME is a folder of
// their own) under the job's title; a test gives its job a title no other job has.
#pragma once

#include "support/PdfTools.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QThread>

#include <functional>

#include <pwd.h>
#include <unistd.h>

namespace wydrukkolejki {

// A job title no other job of any test run has: `nazwa`, the process and a running number.
inline QString tytul(const QString& nazwa)
{
    static int numer = 0;
    return QStringLiteral("%1%2n%3").arg(nazwa).arg(QCoreApplication::applicationPid()).arg(++numer);
}

// The folder cups-pdf writes the account's jobs into.
inline QDir folder()
{
    const passwd* konto = getpwuid(getuid());
    return QDir(konto ? QString::fromLocal8Bit(konto->pw_dir) + QStringLiteral("/PDF") : QString());
}

// Any job printed under `tytul` so far (none when nothing came out).
inline QStringList pliki(const QString& tytul)
{
    QStringList wynik;
    const QDir f = folder();
    for (const QString& nazwa : f.entryList({tytul + QStringLiteral("*.pdf")}, QDir::Files))
        wynik << f.filePath(nazwa);
    return wynik;
}

namespace detail {

// Waits up to 60 s for a file of a job printed under `tytul` that is whole (pdfinfo reads it:
// cups-pdf writes it in place) and that `bierz` takes, then moves it under the test's home (kept to
// look at as `nazwa`.pdf, by default the file's own name) out of the account's folder. Empty when
// none came.
inline QString zabierz(const QString& tytul, const std::function<bool(const QString&)>& bierz,
                       const QString& nazwa = {})
{
    QElapsedTimer czas;
    czas.start();
    while (czas.elapsed() < 60000) {
        QThread::msleep(100);
        for (const QString& plik : pliki(tytul)) {
            int kod = -1;
            const QByteArray info = pdftools::run(QStringLiteral("pdfinfo"), {plik}, &kod);
            if (kod != 0 || !info.contains("Pages:") || !bierz(plik))
                continue;
            const QString tutaj = testenv::path(QStringLiteral("kolejka/") +
                                                (nazwa.isEmpty() ? QFileInfo(plik).completeBaseName() : nazwa) +
                                                QStringLiteral(".pdf"));
            QFile::remove(tutaj);
            if (!QFile::copy(plik, tutaj)) {
                ADD_FAILURE() << "cannot copy " << plik.toStdString();
                return {};
            }
            QFile::remove(plik);
            testenv::keepToLookAt(tutaj);
            return tutaj;
        }
    }
    return {};
}

} // namespace detail

// The PDF file of the job printed under `tytul`, once whole, moved under the test's home (kept to
// look at as `tytul`.pdf) out of the account's folder. Empty, with a failure, when nothing came out
// in 60 s.
inline QString czekaj(const QString& tytul)
{
    const QString plik = detail::zabierz(tytul, [](const QString&) { return true; }, tytul);
    if (plik.isEmpty())
        ADD_FAILURE() << "the queue printed nothing into " << folder().path().toStdString() << " in 60 s";
    return plik;
}

// The same for a job printed under a title that other jobs share (tests running side by side print
// under it too): the file that is none of `przedtem` (printed before) and that `nasz` recognises,
// once whole. A file `nasz` does not take is left where it is, for the test it belongs to.
inline QString nowy(const QString& tytul, const QStringList& przedtem, const std::function<bool(const QString&)>& nasz)
{
    QStringList cudze;
    const QString plik = detail::zabierz(tytul, [&](const QString& p) {
        if (przedtem.contains(p) || cudze.contains(p))
            return false;
        if (nasz(p))
            return true;
        cudze << p;
        return false;
    });
    if (plik.isEmpty())
        ADD_FAILURE() << "the queue printed no new job of this test under " << tytul.toStdString() << " in 60 s";
    return plik;
}

} // namespace wydrukkolejki
