// Timings of the patient CSV import and export: a file of many patients imported into an empty
// data file and then another such file into the data file that now holds the first, each the
// whole road of the import window (read, decode, cut into records, duplicate test and insert of
// every record, one commit), with the peak memory; then the export of as many patients.
//
//   bench_csv [rows, default 100000]
#include "data/DataModuleFak.h"
#include "issuing/PacjenciCSV.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/jet/Dataset.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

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

// A valid PESEL for the n-th patient of a series: birth dates from 1940 on, serials 0000-9999.
QByteArray pesel(int n, int seria)
{
    const int dzien = n / 2000;              // 50 patients a serial block, 2000 a day
    const QDate data = QDate(1940, 1, 1).addDays(dzien + seria * 20000);
    const int numer = (n % 2000) * 5;        // four digits, the last one the sex
    int miesiac = data.month();
    if (data.year() >= 2000)
        miesiac += 20;
    QByteArray p = QByteArray::number(data.year() % 100).rightJustified(2, '0') +
                   QByteArray::number(miesiac).rightJustified(2, '0') +
                   QByteArray::number(data.day()).rightJustified(2, '0') +
                   QByteArray::number(numer).rightJustified(4, '0');
    static const int wagi[10] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    int suma = 0;
    for (int i = 0; i < 10; ++i)
        suma += (p[i] - '0') * wagi[i];
    return p + char('0' + (10 - suma % 10) % 10);
}

// A UTF-8 file of `wiersze` patients with Polish names, every field quoted as the export writes.
bool generuj(const QString& sciezka, int wiersze, int seria)
{
    static const char* const imiona[] = {"Paweł", "Żaneta", "Łucja", "Jan", "Małgorzata", "Świętosław", "Anna", "Zdzisław"};
    static const char* const nazwiska[] = {"Kowalski", "Gęślarz", "Źdźbło", "Nowak", "Wiśniewska", "Łączyńska",
                                           "Żółkiewski", "Dąbrowski", "Szczęsny", "Ćwik"};
    static const char* const miasta[] = {"Łódź", "Kraków", "Gdańsk", "Białystok", "Poznań", "Śrem", "Żywiec"};
    QSaveFile f(sciezka);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray b = "\"imie\";\"nazwisko\";\"pesel\";\"kod\";\"miejscowosc\";\"ulica\";\"numerDomu\";"
                   "\"mumerMieszkania\";\"telefon\";\"oddzialNFZ\"\r\n";
    for (int i = 0; i < wiersze; ++i) {
        b += '"' + QByteArray(imiona[i % 8]) + "\";\"" + nazwiska[(i / 8) % 10] + '-' + QByteArray::number(i / 80) +
             "\";\"" + pesel(i, seria) + "\";\"" + QByteArray::number(10 + i % 89) + "-" +
             QByteArray::number(100 + i % 899) + "\";\"" + miasta[i % 7] + "\";\"ul. Długa\";\"" +
             QByteArray::number(1 + i % 120) + "\";\"" + QByteArray::number(i % 40) + "\";\"6" +
             QByteArray::number(10000000 + i) + "\";\"07\"\r\n";
        if (b.size() > (1 << 20)) {
            f.write(b);
            b.clear();
        }
    }
    f.write(b);
    return f.commit();
}

class Cisza : public dialogs::Responder {
    QVariant respond(const dialogs::Request&) override { return {}; }
};

// The import window's road for one file: read, decode, records, import. The seconds it took,
// or -1 when it did not store every patient.
double importuj(TDataModuleFak& dm, const QString& plik, int wiersze)
{
    QElapsedTimer t;
    t.start();
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly) || !KomunikatRozmiaruPliku(f.size()).isEmpty())
        return -1;
    const QList<RekordCSV> rekordy = RekordyCSV(DekodujPlikCSV(f.readAll()), QLatin1Char(';'));
    UstawieniaImportu u;
    for (int i = 0; i < PI_Liczba; ++i)
        u.mapowanie[i] = i + 1; // the file's columns are in the order of the mapping lists
    const WynikImportu w = ImportujPacjentow(dm.ADOBaza, rekordy, u, [](qsizetype, qsizetype) { return true; });
    const double s = t.nsecsElapsed() / 1e9;
    if (w.wstawiono != wiersze || !w.blad.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(w.blad.isEmpty() ? PodsumowanieImportu(w) : w.blad));
        return -1;
    }
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int wiersze = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    Cisza cisza;
    dialogs::setResponder(&cisza);

    QTemporaryDir katalog;
    const QString baza = katalog.filePath(QStringLiteral("bench.rec"));
    if (!QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/tempdb"), baza)) {
        std::fprintf(stderr, "the template tempdb is not next to the benchmark; build the target tempdb\n");
        return 1;
    }
    QFile(baza).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const QString plikA = katalog.filePath(QStringLiteral("a.csv"));
    const QString plikB = katalog.filePath(QStringLiteral("b.csv"));
    if (!generuj(plikA, wiersze, 0) || !generuj(plikB, wiersze, 1)) {
        std::fprintf(stderr, "cannot write the CSV files\n");
        return 1;
    }
    TDataModuleFak dm;
    if (dm.PolaczZPlikiem(baza) != TDataModuleFak::WynikPolaczenia::Polaczono)
        return 1;

    int wynik = 0;
    const double pusta = importuj(dm, plikA, wiersze);
    const double pelna = importuj(dm, plikB, wiersze);
    const double pamiec = szczytPamieciMB();
    if (pusta < 0 || pelna < 0)
        wynik = 1;
    std::printf("import %d patients into an empty data file: %.2f s (target <= 10 s) %s\n", wiersze, pusta,
                ocena(pusta >= 0 && pusta <= 10));
    std::printf("import %d patients into a data file of %d: %.2f s (target <= 10 s) %s\n", wiersze, wiersze, pelna,
                ocena(pelna >= 0 && pelna <= 10));
    std::printf("import peak memory: %.0f MB (target <= 200 MB) %s\n", pamiec, ocena(pamiec <= 200));

    // The export as the patient list makes it: the listed rows in the list's order, to a file.
    jet::Dataset lista(&dm.ADOBaza);
    lista.setSql(QStringLiteral("select * from D_PACJENT where idp <= :n order by nazwisko, imie"));
    lista.bindValue(QStringLiteral(":n"), wiersze);
    lista.open();
    QElapsedTimer t;
    t.start();
    const EksportCSV e = ZbudujEksportCSV(lista, DialektWpisu(3));
    QSaveFile f(katalog.filePath(QStringLiteral("eksport.csv")));
    const bool zapisano = f.open(QIODevice::WriteOnly) && f.write(e.dane) == e.dane.size() && f.commit();
    const double eksport = t.nsecsElapsed() / 1e9;
    if (!zapisano || lista.recordCount() != wiersze)
        wynik = 1;
    std::printf("export %d patients: %.2f s (target <= 2 s) %s\n", lista.recordCount(), eksport,
                ocena(zapisano && eksport <= 2));
    dialogs::setResponder(nullptr);
    return wynik;
}
