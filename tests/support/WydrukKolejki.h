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
#include <QString>
#include <QThread>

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

// The PDF file of the job printed under `tytul`, once whole (pdfinfo reads it: cups-pdf writes it in
// place), moved under the test's home (kept to look at as `tytul`.pdf) out of the account's folder.
// Empty, with a failure, when nothing came out in 60 s.
inline QString czekaj(const QString& tytul)
{
    QElapsedTimer czas;
    czas.start();
    while (czas.elapsed() < 60000) {
        QThread::msleep(100);
        for (const QString& plik : pliki(tytul)) {
            int kod = -1;
            const QByteArray info = pdftools::run(QStringLiteral("pdfinfo"), {plik}, &kod);
            if (kod != 0 || !info.contains("Pages:"))
                continue;
            const QString tutaj = testenv::path(QStringLiteral("kolejka/") + tytul + QStringLiteral(".pdf"));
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
    ADD_FAILURE() << "the queue printed nothing into " << folder().path().toStdString() << " in 60 s";
    return {};
}

} // namespace wydrukkolejki
