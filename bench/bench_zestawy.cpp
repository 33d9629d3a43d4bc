// Timings of the print window's set list and of set expansion: the list's select, the duplicate
// and overlap tests of a new or edited set (ranges and pads listed in no order), and full refreshes of the list (filtered and not) over a data file of many
// sets (the 1000 newest shown), each beside its target; the refused saves over sets written with
// SQL (queued, not indexed), also on a disk with 16 MB free (a tmpfs: root only); and the expansion
// of many 300-form sets into their numbers.
//
//   bench_zestawy [number of sets, default 100000 and then 300000] [sets to expand, default 10000]
//
// BENCH_TYLKO=lista times only the list (its selects and the window refreshes) at each count, for
// a profiler: no duplicate or overlap tests, no saves over sets written with SQL, no expansion.
// BENCH_POWTORZENIA=n runs each select and refresh of the list n times (7 unless told).
// BENCH_ZESTAWY_KATALOG=<dir> makes the list's data files in that folder and keeps them; a file
// kept there by an earlier run with the same count is used as it is, without filling it again.
#include "data/DataModuleFak.h"
#include "platform/dialogs/Dialogs.h"
#include "sets/FormDrukRecept.h"
#include "sets/ListaZestawow.h"
#include "data/NumeryRecepty.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QStorageInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

QString numer(qint64 biezaca)
{
    const QString bez = QStringLiteral("07123456") + QString::number(biezaca).rightJustified(12, QLatin1Char('0')) +
                        QLatin1Char('0');
    return bez + CyfraKontrolnaRecepty(bez);
}

// Stores `liczba` sets spread over the last three years, straight into the table.
bool wypelnij(TDataModuleFak& dm, int liczba)
{
    static const char* const nazwiska[] = {"Nowak", "Kowalski", "Wiśniewska", "Wójcik", "Kowalczyk", "Kamińska",
                                           "Lewandowski", "Zieliński", "Szymańska", "Woźniak", "Dąbrowski",
                                           "Kozłowska", "Jankowski", "Mazur", "Kwiatkowska", "Krawczyk",
                                           "Piotrowski", "Grabowska", "Nowakowski", "Pawłowska", "Michalski",
                                           "Król", "Wieczorek", "Jabłońska", "Wróbel", "Nowicka", "Majewski",
                                           "Olszewska", "Stępień", "Żak"};
    static const char* const imiona[] = {"Anna", "Piotr", "Łucja", "Jan", "Ewa", "Żaneta", "Marek", "Ścibor"};
    QSqlDatabase& db = dm.ADOBaza.connection();
    if (!db.transaction())
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "insert into ZESTAWY_RECEPT (lek_nazwa, sw_skrot, sw_nazwa, sw_regon, recepty_start, recepty_end, "
        "recepty_puste, recepty_zakres, recepty_ilosc, recepty_lista, druk, data_wpr, data_druk, status, uwagi) "
        "values (?, ?, ?, '123456785', ?, ?, 0, ?, 300, ?, ?, ?, ?, 1, '')"));
    const QDateTime teraz = QDateTime::currentDateTime();
    const qint64 okres = 3LL * 365 * 24 * 3600;
    for (int i = 0; i < liczba; ++i) {
        const int n = int(std::size(nazwiska)), m = int(std::size(imiona));
        const QString lekarz = QStringLiteral("lek. %1 %2").arg(QString::fromUtf8(nazwiska[i % n]),
                                                                QString::fromUtf8(imiona[(i / n) % m]));
        const qint64 pierwszy = 1000 + qint64(i) * 300;
        // Entry dates in no particular order, so the sort has work to do.
        const QDateTime wpr = teraz.addSecs(-((qint64(i) * 7919) % okres));
        const bool druk = i % 2 == 0;
        q.addBindValue(lekarz);
        q.addBindValue(QStringLiteral("Przychodnia %1").arg(i % 40));
        q.addBindValue(QStringLiteral("Niepubliczny ZOZ nr %1").arg(i % 40));
        // Every hundredth set a pad read from a number file: its 300 numbers listed from the last to
        // the first, so its first and last numbers are not its lowest and highest.
        const bool lista = i % 100 == 5;
        QStringList numery;
        for (int k = 299; lista && k >= 0; --k)
            numery << numer(pierwszy + k);
        q.addBindValue(lista ? numery.first() : numer(pierwszy));
        q.addBindValue(lista ? numery.last() : numer(pierwszy + 299));
        q.addBindValue(lista ? 0 : 1);
        q.addBindValue(numery.join(QLatin1Char(',')));
        q.addBindValue(druk ? 1 : 0);
        q.addBindValue(wpr.toString(Qt::ISODate));
        q.addBindValue(druk ? QVariant(wpr.addDays(1).toString(Qt::ISODate)) : QVariant()); // never printed: NULL
        if (!q.exec()) {
            std::fprintf(stderr, "insert failed: %s\n", qPrintable(q.lastError().text()));
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

struct Wynik {
    double mediana, minimum;
};

Wynik zmierz(int powtorzenia, const std::function<void()>& f)
{
    std::vector<double> czasy;
    for (int i = 0; i < powtorzenia; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        czasy.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(czasy.begin(), czasy.end());
    return {czasy[czasy.size() / 2], czasy.front()};
}

// Targets at 100,000 and at 300,000 sets.
constexpr double kCelDuplikatMs = 1.0;
constexpr double kCelOdswiezenieMs = 50.0;
bool gWszystkieCele = true;

void wypisz(const char* opis, const Wynik& w, int powtorzenia, double cel = 0.0)
{
    std::printf("  %-58s median %8.2f ms   min %8.2f ms   (%d runs)", opis, w.mediana, w.minimum, powtorzenia);
    if (cel > 0.0) {
        const bool ok = w.mediana <= cel;
        gWszystkieCele = gWszystkieCele && ok;
        std::printf("   target <= %.0f ms: %s", cel, ok ? "ok" : "MISSED");
    }
    std::printf("\n");
}

} // namespace

// The set list over a data file of `liczbaZestawow` sets: the list's selects, the duplicate test
// and whole window refreshes, each beside its target.
int zmierzListe(TDataModuleFak& dm, const QString& plik, int liczbaZestawow, bool tylkoLista)
{
    const bool zachowany = QFile::exists(plik); // kept by an earlier run (BENCH_ZESTAWY_KATALOG)
    if (!zachowany && !QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/tempdb"), plik)) {
        std::fprintf(stderr, "the template tempdb is not next to the benchmark; build the target tempdb\n");
        return 1;
    }
    if (dm.PolaczZPlikiem(plik) != TDataModuleFak::WynikPolaczenia::Polaczono)
        return 1;

    QElapsedTimer t;
    t.start();
    if (zachowany) {
        std::printf("Set list over a data file of %d sets (kept from an earlier run)\n", liczbaZestawow);
    } else {
        if (!wypelnij(dm, liczbaZestawow))
            return 1;
        std::printf("Set list over a data file of %d sets (made in %.0f ms)\n", liczbaZestawow,
                    t.nsecsElapsed() / 1e6);
    }
    // Written straight into the table, the sets wait for their spans as those of an older file do
    // when it is first opened.
    t.restart();
    dm.IndeksujZakresyZestawow();
    std::printf("  spans of the %d sets indexed in %.0f ms (once, as when an older file is first opened)\n",
                liczbaZestawow, t.nsecsElapsed() / 1e6);
    bool podano = false;
    const int podane = qEnvironmentVariableIntValue("BENCH_POWTORZENIA", &podano);
    const int powtorzenia = podano && podane > 0 ? podane : 7;
    struct Wariant {
        const char* opis;
        FiltrZestawow filtr;
    };
    const Wariant warianty[] = {
        {"select: everything, \"Daty >\" (1000 newest)", {QString(), QString(), WydrukWszystkie, DataWszystko, 1}},
        {"select: last 30 days, not printed, \"Daty >\"", {QString(), QString(), WydrukNie, DataOstatnie30, 1}},
        {"select: name contains \"kowal\", \"Nazwisko imię <\"", {QStringLiteral("kowal"), QString(), WydrukWszystkie,
                                                                  DataWszystko, 2}},
        {"select: provider contains \"zoz nr 1\", \"Nr recepty od >\"",
         {QString(), QStringLiteral("zoz nr 1"), WydrukWszystkie, DataWszystko, 13}},
    };
    for (const Wariant& w : warianty) {
        int wiersze = 0;
        const Wynik wynik = zmierz(powtorzenia, [&] {
            const ZapytanieSQL z = ZapytanieListyZestawow(w.filtr, QDate::currentDate(), PoliczNazwy(dm, w.filtr));
            dm.WykonajSQL(z.sql, true, z.parametry);
            wiersze = dm.ADOQuery.recordCount();
        });
        wypisz(w.opis, wynik, powtorzenia, kCelOdswiezenieMs);
        if (wiersze != std::min(MaksWierszyListyZestawow, liczbaZestawow) && w.filtr.lekarz.isEmpty() &&
            w.filtr.swiadczeniodawca.isEmpty() && w.filtr.data == DataWszystko)
            std::fprintf(stderr, "unexpected row count %d\n", wiersze);
    }

    // The duplicate test every new set and every imported pad pays: a set that is there (first
    // number, last number), and one that is not.
    if (!tylkoLista) {
        const int razy = 200;
        const qint64 srodek = 1000 + qint64(liczbaZestawow / 2) * 300;
        const qint64 poza = 1000 + qint64(liczbaZestawow + 10) * 300;
        bool jest = false, niema = true;
        const Wynik w1 = zmierz(razy, [&] { jest = dm.ZestawIstnieje(numer(srodek), numer(srodek + 299)); });
        wypisz("duplicate test: a stored set", w1, razy, kCelDuplikatMs);
        const Wynik w2 = zmierz(razy, [&] { niema = dm.ZestawIstnieje(numer(poza), numer(poza + 299)); });
        wypisz("duplicate test: a new set", w2, razy, kCelDuplikatMs);
        if (!jest || niema)
            std::fprintf(stderr, "the duplicate test answered wrong\n");
        // The overlap test that follows it: a range inside a stored set, and a new one.
        _DaneRecepty wSrodku, nowy;
        wSrodku.recepty_zakres = nowy.recepty_zakres = true;
        wSrodku.recepty_start = numer(srodek + 10);
        wSrodku.recepty_end = numer(srodek + 20);
        nowy.recepty_start = numer(poza);
        nowy.recepty_end = numer(poza + 299);
        bool nachodzi = false, wolny = true;
        const Wynik w3 = zmierz(razy, [&] { nachodzi = dm.ZestawNachodzacy(wSrodku); });
        wypisz("overlap test: inside a stored set", w3, razy, kCelDuplikatMs);
        const Wynik w4 = zmierz(razy, [&] { wolny = dm.ZestawNachodzacy(nowy); });
        wypisz("overlap test: a new set", w4, razy, kCelDuplikatMs);
        // A pad whose numbers come in no order, one of them in the middle of a stored pad listed
        // from its last number, the others far past every stored set; the same pad without that
        // number; and a stored set edited within its numbers.
        const qint64 listowany = 1000 + qint64((liczbaZestawow / 200) * 100 + 5) * 300;
        _DaneRecepty padWspolny, padObok, edytowany;
        for (const qint64 b : {poza + 400, listowany + 150, poza + 10})
            padWspolny.recepty_lista << numer(b);
        for (const qint64 b : {poza + 400, poza + 150, poza + 10})
            padObok.recepty_lista << numer(b);
        edytowany.recepty_zakres = true;
        edytowany.recepty_start = numer(srodek + 1);
        edytowany.recepty_end = numer(srodek + 298);
        int idSrodka = -1;
        if (dm.WykonajSQL2(QStringLiteral("select idz from ZESTAWY_RECEPT where recepty_start = :s"), true,
                           {{QStringLiteral(":s"), numer(srodek)}}))
            idSrodka = dm.ADOQuery2.asInteger(QStringLiteral("idz"));
        bool wspolny = false, obok = true, edycja = true;
        const Wynik w5 = zmierz(razy, [&] { wspolny = dm.ZestawNachodzacy(padWspolny); });
        wypisz("overlap test: a pad in no order meeting a listed pad", w5, razy, kCelDuplikatMs);
        const Wynik w6 = zmierz(razy, [&] { obok = dm.ZestawNachodzacy(padObok); });
        wypisz("overlap test: a pad in no order beside a listed pad", w6, razy, kCelDuplikatMs);
        const Wynik w7 = zmierz(razy, [&] { edycja = dm.ZestawNachodzacy(edytowany, nullptr, idSrodka); });
        wypisz("overlap test: a stored set edited within its numbers", w7, razy, kCelDuplikatMs);
        if (!nachodzi || wolny || !wspolny || obok || edycja || idSrodka < 0)
            std::fprintf(stderr, "the overlap test answered wrong\n");
        QSqlQuery plan(dm.ADOBaza.connection());
        plan.exec(QStringLiteral("explain query plan with recursive k(n) as (select 0 union all select n + 1 from k "
                                 "where n < 40) select z.idz from k cross join ZESTAWY_ZAKRESY z where z.rodzina = 'r' "
                                 "and z.klasa = k.n and z.od >= 5 - (1 << k.n) + 1 and z.od <= 9 and z.ostatni >= 5"));
        while (plan.next())
            std::printf("    plan: %s\n", qPrintable(plan.value(3).toString()));
        plan.exec(QStringLiteral("explain query plan select * from ZESTAWY_RECEPT where recepty_start = 'x' or "
                                 "recepty_start = 'y' or recepty_end = 'x' or recepty_end = 'y'"));
        while (plan.next())
            std::printf("    plan: %s\n", qPrintable(plan.value(3).toString()));
    }

    // The whole refresh as the user sees it: select, rows of the list, selection.
    dialogs::setApplicationTitle(QStringLiteral("Velsano"));
    TFormDrukRecept okno;
    const struct {
        const char* opis;
        const char* lekarz;
        const char* swiadczeniodawca;
        int wydruk, data, sortowanie;
    } odswiezenia[] = {
        {"window refresh: everything, \"Daty >\"", "", "", WydrukWszystkie, DataWszystko, 1},
        {"window refresh: last 30 days, not printed", "", "", WydrukNie, DataOstatnie30, 1},
        {"window refresh: name contains \"kowal\"", "kowal", "", WydrukWszystkie, DataWszystko, 2},
        {"window refresh: name contains \"ŻAK\"", "ŻAK", "", WydrukWszystkie, DataWszystko, 1},
        {"window refresh: provider contains \"zoz nr 1\"", "", "zoz nr 1", WydrukWszystkie, DataWszystko, 13},
        {"window refresh: name matching nothing", "brak takiego", "", WydrukWszystkie, DataWszystko, 1},
    };
    for (const auto& o : odswiezenia) {
        okno.AdvEditLekNAz->setText(QString::fromUtf8(o.lekarz));
        okno.AdvEditSw->setText(QString::fromUtf8(o.swiadczeniodawca));
        okno.AdvComboBoxWydruk->setCurrentIndex(o.wydruk);
        okno.AdvComboBoxData->setCurrentIndex(o.data);
        okno.AdvComboBoxSort->setCurrentIndex(o.sortowanie);
        const Wynik w = zmierz(powtorzenia, [&] { okno.OdswiezListeZestawow(-1); });
        wypisz(o.opis, w, powtorzenia, kCelOdswiezenieMs);
        std::printf("    rows in the list: %d\n", okno.ListViewZestawy->topLevelItemCount());
    }
    return 0;
}

namespace {

// Answers every message and keeps its text.
class Odpowiedzi : public dialogs::Responder {
public:
    QVariant respond(const dialogs::Request& r) override
    {
        teksty << r.text;
        return {};
    }
    QStringList teksty;
};

// A set sharing ten numbers with the stored set `k` (its first and last numbers are none of the
// stored ones, so the overlap test, not the duplicate test, refuses it).
_DaneRecepty wewnatrz(int k)
{
    _DaneRecepty z;
    z.recepty_zakres = true;
    z.recepty_start = numer(1000 + qint64(k) * 300 + 10);
    z.recepty_end = numer(1000 + qint64(k) * 300 + 19);
    z.lek_nazwa = QStringLiteral("lek. Test");
    return z;
}

constexpr double kCelTestuKolejkiMs = 5.0;
constexpr double kCelZapisuNaPelnymDyskuMs = 1000.0;

// Sets written with SQL on the program's connection, as another program or an older file leaves
// them (queued, not indexed): the refused saves that follow, and, on a disk with 16 MB free, on
// which their index cannot fit, the opening and the save of one set.
int zmierzZapisanePozaProgramem(TDataModuleFak& dm, const QTemporaryDir& katalog, int liczba)
{
    const QString plik = katalog.filePath(QStringLiteral("poza%1.rec").arg(liczba));
    const QString kopia = plik + QStringLiteral(".kopia");
    if (!QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/tempdb"), plik) ||
        dm.PolaczZPlikiem(plik) != TDataModuleFak::WynikPolaczenia::Polaczono || !wypelnij(dm, liczba))
        return 1;
    std::printf("Sets written outside the program's save: %d, with SQL on the program's connection\n", liczba);
    if (!QFile::copy(plik, kopia)) // committed, and not indexed: the full disk's file
        return 1;
    Odpowiedzi odpowiedzi;
    dialogs::setResponder(&odpowiedzi);
    std::vector<double> czasy;
    bool odmowione = true;
    for (int i = 0; i < 11; ++i) {
        _DaneRecepty z = wewnatrz((i * 7919) % liczba);
        QElapsedTimer t;
        t.start();
        odmowione = !dm.ZapiszZestawWBazie(-1, z) && odmowione;
        czasy.push_back(t.nsecsElapsed() / 1e6);
    }
    dm.ZamknijBaze();
    const double pierwszy = czasy.front();
    std::sort(czasy.begin(), czasy.end());
    wypisz("eleven refused saves (the first indexes the queue)", {czasy[czasy.size() / 2], czasy.front()}, 11,
           kCelTestuKolejkiMs);
    std::printf("    the first: %.0f ms; refusals told: %lld of 11\n", pierwszy, qlonglong(odpowiedzi.teksty.size()));
    if (!odmowione || odpowiedzi.teksty.size() != 11)
        std::fprintf(stderr, "the refused saves answered wrong\n");

    // A disk with 16 MB free: a tmpfs as large as the file and 16 MB.
    const QString punkt = katalog.filePath(QStringLiteral("maly_dysk"));
    QDir().mkpath(punkt);
    const qint64 rozmiar = QFileInfo(kopia).size();
    const qint64 wolne = 16LL * 1024 * 1024;
    if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                    QStringLiteral("size=%1k").arg((rozmiar + wolne) / 1024 + 64),
                                                    QStringLiteral("tmpfs"), punkt}) != 0) {
        std::printf("  on a disk with 16 MB free: not measured (mounting a tmpfs needs root)\n");
        dialogs::setResponder(nullptr);
        return 0;
    }
    const QString naDysku = punkt + QStringLiteral("/dane.rec");
    int wynik = 1;
    if (QFile::copy(kopia, naDysku)) {
        // The rest of the disk filled to leave exactly 16 MB.
        QFile wypelniacz(punkt + QStringLiteral("/wypelniacz"));
        const qint64 nadmiar = QStorageInfo(punkt).bytesAvailable() - wolne;
        if (nadmiar > 0 && wypelniacz.open(QIODevice::WriteOnly)) {
            wypelniacz.write(QByteArray(nadmiar, 'x'));
            wypelniacz.close();
        }
        std::printf("  on a tmpfs with %.1f MB free (the file %.0f MB):\n", QStorageInfo(punkt).bytesAvailable() / 1048576.0,
                    rozmiar / 1048576.0);
        odpowiedzi.teksty.clear();
        QElapsedTimer t;
        t.start();
        const bool polaczono = dm.PolaczZPlikiem(naDysku) == TDataModuleFak::WynikPolaczenia::Polaczono;
        std::printf("    opening (indexing until the disk keeps its reserve): %.0f ms, %.1f MB left\n",
                    t.nsecsElapsed() / 1e6, QStorageInfo(punkt).bytesAvailable() / 1048576.0);
        for (const QString& tekst : std::as_const(odpowiedzi.teksty))
            std::printf("    told: %s\n", qPrintable(tekst.section(QLatin1Char('\n'), 0, 0)));
        if (polaczono) {
            _DaneRecepty nowy;
            nowy.recepty_zakres = true;
            nowy.recepty_start = numer(1000 + qint64(liczba + 10) * 300);
            nowy.recepty_end = numer(1000 + qint64(liczba + 10) * 300 + 299);
            t.restart();
            const bool zapisany = dm.ZapiszZestawWBazie(-1, nowy);
            const Wynik w{t.nsecsElapsed() / 1e6, t.nsecsElapsed() / 1e6};
            wypisz("the save of one set", w, 1, kCelZapisuNaPelnymDyskuMs);
            if (!zapisany) {
                gWszystkieCele = false;
                std::printf("    not stored: %s\n", qPrintable(dm.PowodOstatniegoBledu()));
            }
            czasy.clear();
            for (int i = 0; i < 11; ++i) {
                _DaneRecepty z = wewnatrz((i * 7919) % liczba);
                QElapsedTimer r;
                r.start();
                if (dm.ZapiszZestawWBazie(-1, z))
                    std::fprintf(stderr, "a set sharing numbers was stored\n");
                czasy.push_back(r.nsecsElapsed() / 1e6);
            }
            std::sort(czasy.begin(), czasy.end());
            wypisz("eleven refused saves, the sets left out in memory", {czasy[czasy.size() / 2], czasy.front()}, 11,
                   kCelTestuKolejkiMs);
            dm.ZamknijBaze();
            wynik = zapisany ? 0 : 1;
        }
    }
    QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), punkt});
    dialogs::setResponder(nullptr);
    return wynik;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Without a count: the list at 100,000 and at 300,000 sets.
    const QList<int> liczby = argc > 1 ? QList<int>{std::max(1, atoi(argv[1]))} : QList<int>{100000, 300000};
    const int doRozwiniecia = argc > 2 ? std::max(1, atoi(argv[2])) : 10000;

    const bool tylkoLista = qEnvironmentVariable("BENCH_TYLKO") == u"lista";

    QTemporaryDir katalog;
    const QString zachowane = qEnvironmentVariable("BENCH_ZESTAWY_KATALOG");
    TDataModuleFak dm;
    for (const int liczba : liczby) {
        const QString nazwa = QStringLiteral("bench%1.rec").arg(liczba);
        const int wynik = zmierzListe(dm, zachowane.isEmpty() ? katalog.filePath(nazwa) : QDir(zachowane).filePath(nazwa),
                                      liczba, tylkoLista);
        dm.ZamknijBaze();
        if (wynik != 0)
            return wynik;
    }
    if (tylkoLista) {
        std::printf("All targets %s\n", gWszystkieCele ? "ok" : "MISSED");
        return 0;
    }
    if (const int wynik = zmierzZapisanePozaProgramem(dm, katalog, liczby.last()); wynik != 0)
        return wynik;
    std::printf("All targets %s\n", gWszystkieCele ? "ok" : "MISSED");

    // Expansion of 300-form range sets, as the print launch does for each set it prints.
    std::vector<_DaneRecepty> zestawy(static_cast<size_t>(doRozwiniecia));
    for (int i = 0; i < doRozwiniecia; ++i) {
        _DaneRecepty& z = zestawy[size_t(i)];
        z.recepty_zakres = true;
        z.recepty_puste = RodzajZestawu::Kodowane;
        z.recepty_start = numer(1000 + qint64(i) * 300);
        z.recepty_end = numer(1000 + qint64(i) * 300 + 299);
        z.recepty_ilosc = 300;
    }
    QElapsedTimer t;
    t.start();
    qint64 numery = 0;
    for (_DaneRecepty& z : zestawy) {
        GenerujNumeryZestawu(z);
        numery += z.recepty_lista.size();
    }
    const double ms = t.nsecsElapsed() / 1e6;
    std::printf("Expansion of %d sets of 300 numbers\n", doRozwiniecia);
    std::printf("  %lld numbers in %.1f ms: %.1f us a set, %.2f million numbers a second\n", numery, ms,
                ms * 1000.0 / doRozwiniecia, numery / ms / 1000.0);
    return numery == qint64(doRozwiniecia) * 300 ? 0 : 1;
}
