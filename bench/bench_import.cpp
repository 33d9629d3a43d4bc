// Timings of number-file reading: a number list of many numbers read into the application
// record (time and peak memory), against `xmllint --stream --noout` on the same file.
//
//   bench_import [numbers, default 850000] [file.xml, default a temporary file]
// The file is generated (and kept when a path is given).
#include "data/Bloczki.h"
#include "data/Slowniki.h"
#include "numberfiles/CzytnikXML.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

QByteArray numer(qint64 biezaca)
{
    static const int wagi[4] = {7, 9, 1, 3};
    QByteArray n = "07123456" + QByteArray::number(biezaca).rightJustified(12, '0') + '0';
    int suma = 0;
    for (int i = 0; i < n.size(); ++i)
        suma += (n[i] - '0') * wagi[i % 4];
    return n + char('0' + suma % 10);
}

// A number list: one prescriber for every thousand numbers, each number on its own line.
bool generuj(const QString& sciezka, int liczba)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray bufor;
    bufor.reserve(1 << 20);
    bufor += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<recepty>\r\n"
             "  <wniosek id=\"1\">\r\n    <umowa_up regon=\"123456785\" nazwa=\"NZOZ Zdrowie\"/>\r\n  </wniosek>\r\n";
    for (int i = 0; i < liczba; ++i) {
        if (i % 1000 == 0) {
            if (i > 0)
                bufor += "  </lekarz>\r\n";
            bufor += "  <lekarz pesel=\"44051401359\" nazwisko=\"KOWALSKI\" imiona=\"JAN\" nr_prawa=\"" +
                     QByteArray::number(1000000 + i / 1000) + "\">\r\n";
        }
        bufor += "      <n>" + numer(1000000 + i) + "</n>\r\n";
        if (bufor.size() > (1 << 20) - 256) {
            f.write(bufor);
            bufor.clear();
        }
    }
    if (liczba > 0)
        bufor += "  </lekarz>\r\n";
    bufor += "</recepty>\r\n";
    f.write(bufor);
    return f.error() == QFileDevice::NoError;
}

// The peak resident memory of this process so far, in MB.
double szczytPamieciMB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& w : f.readAll().split('\n'))
        if (w.startsWith("VmHWM:"))
            return w.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

const char* ocena(bool ok) { return ok ? "ok" : "MISSED"; }

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int liczba = argc > 1 ? std::atoi(argv[1]) : 850000;
    QTemporaryDir tmp;
    const QString plik = argc > 2 ? QString::fromLocal8Bit(argv[2]) : tmp.filePath(QStringLiteral("lista.xml"));
    if (!generuj(plik, liczba)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(plik));
        return 1;
    }
    const double mb = QFileInfo(plik).size() / (1024.0 * 1024.0);
    std::printf("number list: %d numbers, %.1f MB, %s\n", liczba, mb, qPrintable(plik));

    // The peer: libxml2's streaming reader over the same file, best of three.
    double xmllint = -1;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        QProcess p;
        p.start(QStringLiteral("xmllint"), {QStringLiteral("--stream"), QStringLiteral("--noout"), plik});
        if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            std::fprintf(stderr, "xmllint failed (install libxml2-utils)\n");
            xmllint = -1;
            break;
        }
        const double s = t.nsecsElapsed() / 1e9;
        xmllint = xmllint < 0 ? s : std::min(xmllint, s);
    }

    // Best of three reads; the record of the last one is checked.
    double czas = -1;
    _Wniosek w;
    SL_Miejsca miejsca;
    for (int i = 0; i < 3; ++i) {
        QFile f(plik);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return 1;
        w = {}; // the previous read's numbers are released before the clock starts
        QElapsedTimer t;
        t.start();
        const WynikCzytania wynik = CzytajPlikNumerow(f, w, miejsca);
        const double s = t.nsecsElapsed() / 1e9;
        if (wynik != WynikCzytania::Wczytano || SumaReceptWBloczkach(w) != liczba) {
            std::fprintf(stderr, "the file was not read whole\n");
            return 1;
        }
        czas = czas < 0 ? s : std::min(czas, s);
    }
    const double pamiec = szczytPamieciMB();

    std::printf("read %d numbers: %.2f s, xmllint --stream %.2f s, ratio %.2f (target <= 2.0) %s\n", liczba, czas,
                xmllint, xmllint > 0 ? czas / xmllint : 0.0, ocena(xmllint > 0 && czas <= 2.0 * xmllint));
    std::printf("peak memory: %.0f MB (target <= 200 MB) %s\n", pamiec, ocena(pamiec > 0 && pamiec <= 200));
    return 0;
}
