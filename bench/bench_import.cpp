// Timings of number files: a number list of many numbers read into the application record (time
// and peak memory, against `xmllint --stream --noout` on the same file), and the import of many
// chosen pads into a data file of many sets, duplicate tests included.
//
//   bench_import [numbers, default 850000] [file.xml, default a temporary file]
//                [pads, default 1000] [sets in the data file, default 100000]
//                [pads of the large import, default 500000] [turns of the large import, default 3]
// First, files no number file is like (a start tag of 400,000 attributes, thousands of namespace
// declarations in scope, a 9 MB provider name), each refused, and the stamps of 40,000 pads that
// each name the last of 40,000 places (BENCH_TYLKO=wrogie: only these).
// The number list is generated (and kept when a path is given), and one of twice as many numbers
// beside it. The reads run as whole processes (the program czytnik_numerow, which holds only the
// reader), so time and peak memory are the process's own, as for xmllint. The large import (a
// file of that many pads, near the 64 MB cap, every pad chosen and stored into a new data file)
// runs as a whole process too: this program started again with --import, through the print
// window's road (the pad chooser's list and the progress window included); in turns with it,
// the floor (--podloga): the rows it stored, stored again by SQLite alone.
#include "data/Bloczki.h"
#include "data/DataModuleFak.h"
#include "data/Slowniki.h"
#include "data/Ustawienia.h"
#include "numberfiles/CzytnikXML.h"
#include "numberfiles/FormPodsumowanieW.h"
#include "numberfiles/ImportNumerow.h"
#include "numberfiles/ImportPlikuNumerow.h"
#include "platform/dialogs/Dialogs.h"
#include "registers/FormLekarzDodaj.h"
#include "registers/FormSwiadczeniodawcaDodaj.h"

#include <QApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>


namespace {

// Targets (the reads as whole processes).
constexpr double kCelStosunek = 1.8;
constexpr double kCelSzczytMB = 60;
constexpr double kCelBajtowNaNumer = 25;
constexpr double kCelPadMs = 1.0;
constexpr double kCelDuzyImportS = 60;
constexpr double kCelDuzyImportMB = 300;
constexpr double kCelPodloga = 2.0; // the large import against SQLite alone storing the same rows
constexpr double kCelWrogiS = 2.0;   // a hostile file refused; the stamps of 40,000 pads

QByteArray numer(qint64 biezaca, const QByteArray& prefiks = "07")
{
    static const int wagi[4] = {7, 9, 1, 3};
    QByteArray n = prefiks + "123456" + QByteArray::number(biezaca).rightJustified(12, '0') + '0';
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

const char* ocena(bool ok) { return ok ? "ok" : "MISSED"; }

// `wzor` with "%1" for 0 .. n - 1, joined.
QByteArray powtorz(const char* wzor, int n)
{
    QByteArray w;
    for (int i = 0; i < n; ++i)
        w += QByteArray(wzor).replace("%1", QByteArray::number(i));
    return w;
}

// The best of three runs of `krok`, in seconds.
template <typename F>
double najlepszyZTrzech(F&& krok)
{
    double naj = 1e9;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        krok();
        naj = std::min(naj, t.nsecsElapsed() / 1e9);
    }
    return naj;
}

// Files no number file is like, each read until the reader refuses it, and the stamps of many pads
// among many places.
void wrogiePliki(const QTemporaryDir& tmp, bool& wszystko)
{
    QByteArray zagniezdzone = "<recepty xmlns:q=\"u\">\n";
    for (int i = 0; i < 250; ++i)
        zagniezdzone += "<d" + powtorz(" xmlns:p%1=\"u\"", 250) + ">";
    zagniezdzone += QByteArray("<q:x/>").repeated(600000) + QByteArray("</d>").repeated(250) + "</recepty>";
    const struct {
        const char* opis;
        QByteArray xml;
    } pliki[] = {
        {"a start tag of 400,000 attributes", "<?xml version=\"1.0\"?>\n<recepty" + powtorz(" a%1=\"\"", 400000) + "/>"},
        {"a start tag of 300,000 namespace declarations", "<recepty" + powtorz(" xmlns:p%1=\"u\"", 300000) + "/>"},
        {"300,000 attributes of one namespace", "<recepty xmlns:p=\"u\"" + powtorz(" p:a%1=\"\"", 300000) + "/>"},
        {"62,500 declarations in scope over 600,000 elements", zagniezdzone},
        {"a provider name of 9 MB", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<komunikat>\n<wniosek>\n<umowa_up regon=\"123456785\" "
                                    "nazwa=\"" + QByteArray(9 * 1024 * 1024, 'N') + "\"/>\n</wniosek>\n</komunikat>\n"},
    };
    const QString sciezka = tmp.filePath(QStringLiteral("wrogi.xml"));
    for (const auto& p : pliki) {
        QFile f(sciezka);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(p.xml) != p.xml.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(sciezka));
            wszystko = false;
            return;
        }
        f.close();
        // Refused by name (the field or the shape), not taken for a file that is not XML.
        int odrzucony = 0;
        const double s = najlepszyZTrzech([&] {
            _Wniosek w;
            SL_Miejsca m;
            try {
                WczytajPlikXML(sciezka, w, m);
            } catch (const BladPlikuNumerow&) {
                ++odrzucony;
            }
        });
        const bool ok = odrzucony == 3 && s <= kCelWrogiS;
        wszystko = wszystko && ok;
        std::printf("hostile file, %s (%.1f MB): %s in %.1f ms (best of 3; target <= %.0f s) %s\n", p.opis,
                    p.xml.size() / (1024.0 * 1024.0), odrzucony == 3 ? "refused" : "NOT REFUSED", s * 1000, kCelWrogiS,
                    ocena(ok));
    }
    QFile::remove(sciezka);

    // Every pad names the last of the places: looked up one by one, 1.6 billion comparisons.
    constexpr int ile = 40000;
    _Wniosek w;
    SL_Miejsca m;
    for (int i = 0; i < ile; ++i) {
        SL_Miejsce miejsce;
        miejsce.kod_miejsca = QStringLiteral("M%1").arg(i);
        miejsce.miejscowosc = QStringLiteral("Łódź");
        miejsce.regon = QStringLiteral("123456785");
        m.DodajMiejsce(miejsce);
        _Bloczek b;
        b.kod_miejsca = QStringLiteral("M%1").arg(ile - 1);
        w.bloczki.append(b);
    }
    const double s = najlepszyZTrzech([&] { UzupelnijSwiadczeniodawceBloczkow(w, m); });
    const bool ok = s <= kCelWrogiS;
    wszystko = wszystko && ok;
    std::printf("stamps of %d pads among %d places: %.1f ms (best of 3; target <= %.0f s) %s\n", ile, ile, s * 1000,
                kCelWrogiS, ocena(ok));
}

// Answers the import's dialogs: the file, "Nie" to every question (the file's provider stays),
// every pad chosen; messages (duplicates) are counted.
class Odpowiedzi : public dialogs::Responder {
public:
    explicit Odpowiedzi(QString plik) : m_plik(std::move(plik)) {}
    QVariant respond(const dialogs::Request& r) override
    {
        switch (r.kind) {
        case dialogs::Kind::OpenFile:
            return m_plik;
        case dialogs::Kind::Task:
            return 1;
        case dialogs::Kind::Modal:
            if (r.window == FormPodsumowanieW) {
                FormPodsumowanieW->Button1Click();
                return 1;
            }
            return 2;
        default:
            ++komunikaty;
            return {};
        }
    }
    int komunikaty = 0;

private:
    QString m_plik;
};

// `liczba` sets of 300 numbers each, straight into the table.
bool wypelnij(TDataModuleFak& dm, int liczba)
{
    QSqlDatabase& db = dm.ADOBaza.connection();
    if (!db.transaction())
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("insert into ZESTAWY_RECEPT (lek_nazwa, sw_nazwa, sw_regon, recepty_start, recepty_end, "
                             "recepty_puste, recepty_zakres, recepty_ilosc, recepty_lista, druk, data_wpr, status, uwagi) "
                             "values ('lek. Jan Nowak', 'NZOZ', '123456785', ?, ?, 0, 1, 300, '', 0, ?, 1, '')"));
    const QString teraz = QDateTime::currentDateTime().toString(Qt::ISODate);
    for (int i = 0; i < liczba; ++i) {
        q.addBindValue(QString::fromLatin1(numer(1000 + qint64(i) * 300)));
        q.addBindValue(QString::fromLatin1(numer(1000 + qint64(i) * 300 + 299)));
        q.addBindValue(teraz);
        if (!q.exec()) {
            std::fprintf(stderr, "insert failed: %s\n", qPrintable(q.lastError().text()));
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

// An application file with one prescriber and `pady` range pads of 25 numbers.
bool plikBloczkow(const QString& sciezka, int pady)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<komunikat><wniosek id=\"1\">"
                   "<umowa_up regon=\"123456785\" nazwa=\"NZOZ Zdrowie\"/>"
                   "<lekarz pesel=\"44051401359\" nazwisko=\"KOWALSKI\" imiona=\"JAN\" nr_prawa=\"1234567\"/>\n";
    for (int i = 0; i < pady; ++i)
        x += "<bloczki lp_bloczka=\"" + QByteArray::number(i + 1) + "\" nr_recepty_od=\"" + numer(qint64(i) * 25, "05") +
             "\" liczba_recept=\"25\"/>\n";
    x += "</wniosek></komunikat>\n";
    return f.write(x) == x.size();
}

// A file near the 64 MB cap: `pady` range pads of 25 numbers, a prescriber for every thousand.
bool duzyPlikBloczkow(const QString& sciezka, int pady)
{
    QFile f(sciezka);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<komunikat><wniosek id=\"1\">"
                   "<umowa_up regon=\"123456785\" nazwa=\"NZOZ Zdrowie\"/>\n";
    x.reserve(1 << 20);
    for (int i = 0; i < pady; ++i) {
        if (i % 1000 == 0)
            x += "<lekarz pesel=\"" + QByteArray::number(44051400000LL + i / 1000) + "\" nazwisko=\"KOWALSKI\" imiona=\"JAN\" "
                 "nr_prawa=\"" + QByteArray::number(1000000 + i / 1000) + "\"/>\n";
        x += "  <bloczki lp_bloczka=\"" + QByteArray::number(i + 1) + "\" nr_recepty_od=\"" + numer(qint64(i) * 25, "05") +
             "\" nr_recepty_do=\"" + numer(qint64(i) * 25 + 24, "05") + "\" liczba_recept=\"25\"/>\n";
        if (x.size() > (1 << 20) - 512) {
            f.write(x);
            x.clear();
        }
    }
    x += "</wniosek></komunikat>\n";
    f.write(x);
    return f.error() == QFileDevice::NoError;
}

// The print window's import windows and record, as the program sets them up, for as long as
// the object lives.
struct OknaProgramu {
    TFormPodsumowanieW wybor;
    TFormSwiadczeniodawcaDodaj sw;
    TFormLekarzDodaj lek;
    _Wniosek w;
    PamiecSwiadczeniodawcyDomyslnego pamiec;
    OknoImportu okno{w, pamiec, nullptr, {}};

    explicit OknaProgramu(const QString& folder)
    {
        gFolderDanych = folder + QLatin1Char('/');
        AktualizacjaLekarz = false;
        FormPodsumowanieW = &wybor;
        FormSwiadczeniodawcaDodaj = &sw;
        FormLekarzDodaj = &lek;
    }
    ~OknaProgramu()
    {
        FormPodsumowanieW = nullptr;
        FormSwiadczeniodawcaDodaj = nullptr;
        FormLekarzDodaj = nullptr;
    }
    OknaProgramu(const OknaProgramu&) = delete;
    OknaProgramu& operator=(const OknaProgramu&) = delete;
};

// The child of the large import: the file into the data file, every pad chosen, through the
// print window's road. Exit status 0 when every pad was stored without a message.
int duzyImportWProcesie(const QString& plik, const QString& baza)
{
    TDataModuleFak dm;
    if (dm.PolaczZPlikiem(baza) != TDataModuleFak::WynikPolaczenia::Polaczono)
        return 2;
    QTemporaryDir katalog;
    OknaProgramu okna(katalog.path());
    Odpowiedzi odpowiedzi(plik);
    dialogs::setResponder(&odpowiedzi);
    ImportujPlikNumerow(okna.okno);
    dialogs::setResponder(nullptr);
    if (odpowiedzi.komunikaty != 0) {
        std::fprintf(stderr, "unexpected messages: %d\n", odpowiedzi.komunikaty);
        return 3;
    }
    return 0;
}

sqlite3* uchwyt(jet::Database& db)
{
    const QVariant v = db.connection().driver() ? db.connection().driver()->handle() : QVariant();
    return v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(v.constData()) : nullptr;
}

// Values of many rows, each distinct value kept once (the sets of an import repeat their
// provider's and prescriber's texts): a row is the positions of its values. Bound to a statement
// straight from here, as SQLite's own types.
class Wartosci {
public:
    int dodaj(sqlite3_value* v)
    {
        std::string w(1, char('0' + sqlite3_value_type(v)));
        switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 i = sqlite3_value_int64(v);
            w.append(reinterpret_cast<const char*>(&i), sizeof i);
            break;
        }
        case SQLITE_FLOAT: {
            const double d = sqlite3_value_double(v);
            w.append(reinterpret_cast<const char*>(&d), sizeof d);
            break;
        }
        case SQLITE_TEXT:
            w.append(reinterpret_cast<const char*>(sqlite3_value_text(v)), size_t(sqlite3_value_bytes(v)));
            break;
        case SQLITE_BLOB:
            w.append(static_cast<const char*>(sqlite3_value_blob(v)), size_t(sqlite3_value_bytes(v)));
            break;
        default:
            break;
        }
        const auto [it, nowa] = m_numery.try_emplace(std::move(w), int(m_wartosci.size()));
        if (nowa)
            m_wartosci.push_back(&it->first);
        return it->second;
    }
    int przypisz(sqlite3_stmt* s, int kolumna, int numer) const
    {
        const std::string& w = *m_wartosci[size_t(numer)];
        const char* dane = w.data() + 1;
        const int n = int(w.size() - 1);
        switch (w[0] - '0') {
        case SQLITE_INTEGER: {
            sqlite3_int64 i;
            std::memcpy(&i, dane, sizeof i);
            return sqlite3_bind_int64(s, kolumna, i);
        }
        case SQLITE_FLOAT: {
            double d;
            std::memcpy(&d, dane, sizeof d);
            return sqlite3_bind_double(s, kolumna, d);
        }
        case SQLITE_TEXT:
            return sqlite3_bind_text(s, kolumna, dane, n, SQLITE_STATIC);
        case SQLITE_BLOB:
            return sqlite3_bind_blob(s, kolumna, dane, n, SQLITE_STATIC);
        default:
            return sqlite3_bind_null(s, kolumna);
        }
    }

private:
    std::unordered_map<std::string, int> m_numery;
    std::vector<const std::string*> m_wartosci;
};

// The floor of the large import's store: the sets and spans the import stored in `zrodlo`,
// stored again into `baza` (a copy of the data file the import started from) by a bare SQLite
// loop on a connection opened as the program opens one (the same schema, indexes, triggers,
// collation and settings, statement copies in memory as during an import): in one
// transaction, for each set its insert (the triggers fire), its span rows and the removal of
// its queue row, one statement a row, every statement prepared once. Prints the seconds from
// the transaction's start to its commit; then checks that the two files hold the same rows.
int podlogaWProcesie(const QString& zrodlo, const QString& baza)
{
    jet::Database wzor, cel;
    try {
        wzor.open(zrodlo);
        cel.open(baza);
    } catch (const jet::DatabaseError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    sqlite3* w = uchwyt(wzor);
    sqlite3* c = uchwyt(cel);
    auto blad = [](sqlite3* h) {
        std::fprintf(stderr, "floor: %s\n", sqlite3_errmsg(h));
        return 2;
    };
    auto przygotuj = [](sqlite3* h, const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(h, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
            sqlite3_finalize(s);
            return static_cast<sqlite3_stmt*>(nullptr);
        }
        return s;
    };

    // The rows as the import stored them, in their order, outside the time.
    std::vector<std::string> kolumny;
    sqlite3_stmt* s = przygotuj(w, "select name from pragma_table_info('ZESTAWY_RECEPT') where name <> 'idz' order by cid");
    if (!s)
        return blad(w);
    while (sqlite3_step(s) == SQLITE_ROW)
        kolumny.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    std::string lista, znaki;
    for (const std::string& k : kolumny) {
        lista += (lista.empty() ? "\"" : ", \"") + k + '"';
        znaki += znaki.empty() ? "?" : ", ?";
    }
    Wartosci wartosci;
    std::vector<int> wiersze;
    std::vector<sqlite3_int64> idzWzoru;
    s = przygotuj(w, "select idz, " + lista + " from ZESTAWY_RECEPT order by idz");
    if (!s)
        return blad(w);
    while (sqlite3_step(s) == SQLITE_ROW) {
        idzWzoru.push_back(sqlite3_column_int64(s, 0));
        for (int k = 0; k < int(kolumny.size()); ++k)
            wiersze.push_back(wartosci.dodaj(sqlite3_column_value(s, k + 1)));
    }
    sqlite3_finalize(s);
    struct Zakres {
        int rodzina, klasa;
        sqlite3_int64 od, ostatni;
    };
    std::vector<Zakres> zakresy;
    std::vector<size_t> pierwszyZakres(idzWzoru.size() + 1, 0); // of each set, in `zakresy`
    s = przygotuj(w, "select idz, rodzina, klasa, od, ostatni from ZESTAWY_ZAKRESY order by idz, rowid");
    if (!s)
        return blad(w);
    size_t r = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const sqlite3_int64 idz = sqlite3_column_int64(s, 0);
        while (r < idzWzoru.size() && idzWzoru[r] < idz)
            pierwszyZakres[++r] = zakresy.size();
        if (r == idzWzoru.size() || idzWzoru[r] != idz) {
            std::fprintf(stderr, "floor: a span of no set (%lld)\n", static_cast<long long>(idz));
            return 2;
        }
        zakresy.push_back({wartosci.dodaj(sqlite3_column_value(s, 1)), sqlite3_column_int(s, 2),
                           sqlite3_column_int64(s, 3), sqlite3_column_int64(s, 4)});
    }
    sqlite3_finalize(s);
    while (r < idzWzoru.size())
        pierwszyZakres[++r] = zakresy.size();

    if (sqlite3_exec(c, "pragma temp_store=memory", nullptr, nullptr, nullptr) != SQLITE_OK)
        return blad(c);
    sqlite3_stmt* zestaw = przygotuj(c, "insert into ZESTAWY_RECEPT (" + lista + ") values (" + znaki + ")");
    sqlite3_stmt* zakres =
        przygotuj(c, "insert into ZESTAWY_ZAKRESY (rodzina, klasa, od, ostatni, idz) values (?, ?, ?, ?, ?)");
    sqlite3_stmt* kolejka = przygotuj(c, "delete from ZESTAWY_ZAKRESY_NOWE where idz = ?");
    if (!zestaw || !zakres || !kolejka)
        return blad(c);
    QElapsedTimer t;
    t.start();
    if (sqlite3_exec(c, "begin", nullptr, nullptr, nullptr) != SQLITE_OK)
        return blad(c);
    const int n = int(kolumny.size());
    for (size_t i = 0; i < idzWzoru.size(); ++i) {
        for (int k = 0; k < n; ++k)
            wartosci.przypisz(zestaw, k + 1, wiersze[i * size_t(n) + size_t(k)]);
        if (sqlite3_step(zestaw) != SQLITE_DONE)
            return blad(c);
        sqlite3_reset(zestaw);
        const sqlite3_int64 idz = sqlite3_last_insert_rowid(c);
        for (size_t j = pierwszyZakres[i]; j < pierwszyZakres[i + 1]; ++j) {
            const Zakres& z = zakresy[j];
            wartosci.przypisz(zakres, 1, z.rodzina);
            sqlite3_bind_int(zakres, 2, z.klasa);
            sqlite3_bind_int64(zakres, 3, z.od);
            sqlite3_bind_int64(zakres, 4, z.ostatni);
            sqlite3_bind_int64(zakres, 5, idz);
            if (sqlite3_step(zakres) != SQLITE_DONE)
                return blad(c);
            sqlite3_reset(zakres);
        }
        sqlite3_bind_int64(kolejka, 1, idz);
        if (sqlite3_step(kolejka) != SQLITE_DONE)
            return blad(c);
        sqlite3_reset(kolejka);
    }
    if (sqlite3_exec(c, "commit", nullptr, nullptr, nullptr) != SQLITE_OK)
        return blad(c);
    const double sekundy = t.nsecsElapsed() / 1e9;
    for (sqlite3_stmt* x : {zestaw, zakres, kolejka})
        sqlite3_finalize(x);

    // The same rows, byte for byte (ids included), in the sets, their spans, the name counts
    // and the queue.
    const std::string dolacz = "attach database '" + QString(zrodlo).replace(QLatin1Char('\''), QLatin1String("''")).toStdString() + "' as wzor";
    if (sqlite3_exec(c, dolacz.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return blad(c);
    std::string binarnie = "idz";
    for (const std::string& k : kolumny)
        binarnie += ", \"" + k + "\" collate binary";
    const std::pair<std::string, std::string> tabele[] = {
        {"ZESTAWY_RECEPT", binarnie},
        {"ZESTAWY_ZAKRESY", "rodzina collate binary, klasa, od, ostatni, idz"},
        {"ZESTAWY_NAZWY", "kolumna, nazwa collate binary, liczba"},
        {"ZESTAWY_ZAKRESY_NOWE", "idz"}};
    for (const auto& [tabela, pola] : tabele) {
        for (const char* kierunek : {"main", "wzor"}) {
            const char* drugi = std::strcmp(kierunek, "main") == 0 ? "wzor" : "main";
            const std::string sql = "select (select count(*) from " + std::string(kierunek) + '.' + tabela +
                                    ") - (select count(*) from " + drugi + '.' + tabela + "), count(*) from (select " +
                                    pola + " from " + kierunek + '.' + tabela + " except select " + pola + " from " +
                                    drugi + '.' + tabela + ")";
            s = przygotuj(c, sql);
            if (!s || sqlite3_step(s) != SQLITE_ROW)
                return blad(c);
            const bool rowne = sqlite3_column_int64(s, 0) == 0 && sqlite3_column_int64(s, 1) == 0;
            sqlite3_finalize(s);
            if (!rowne) {
                std::fprintf(stderr, "floor: %s differs from the import's\n", tabela.c_str());
                return 4;
            }
        }
    }
    std::printf("%.6f\n", sekundy);
    return 0;
}

// The import of `pady` chosen pads into a data file of `zestawy` sets: the time a pad, first
// stored, then the same file again with every pad refused as already stored.
int importBloczkow(int pady, int zestawy, bool& wszystko)
{
    QTemporaryDir katalog;
    const QString baza = katalog.filePath(QStringLiteral("bench.rec"));
    if (!QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/tempdb"), baza)) {
        std::fprintf(stderr, "the template tempdb is not next to the benchmark; build the target tempdb\n");
        return 1;
    }
    TDataModuleFak dm;
    // The sets written straight into the table are indexed as the program does when it opens a
    // file, not by the first pad's store (the import runs in a file the program has opened).
    if (dm.PolaczZPlikiem(baza) != TDataModuleFak::WynikPolaczenia::Polaczono || !wypelnij(dm, zestawy) ||
        !dm.IndeksujZakresyZestawow() ||
        !dm.WykonajSQL(QStringLiteral("insert into LEKARZE (nazwa1, kodLekarza, numer_umowy) values "
                                      "('Jan Kowalski', '44051401359', '1234567')"), false))
        return 1;
    const QString plik = katalog.filePath(QStringLiteral("bloczki.xml"));
    if (!plikBloczkow(plik, pady))
        return 1;

    OknaProgramu okna(katalog.path());
    int wynik = 0;
    for (const bool drugi : {false, true}) {
        Odpowiedzi odpowiedzi(plik);
        dialogs::setResponder(&odpowiedzi);
        QElapsedTimer t;
        t.start();
        ImportujPlikNumerow(okna.okno);
        const double ms = t.nsecsElapsed() / 1e6;
        dialogs::setResponder(nullptr);
        // Again: the first pad's message, then one for the rest.
        const bool dobrze = odpowiedzi.komunikaty == (drugi ? std::min(pady, 2) : 0);
        if (!dobrze) {
            std::fprintf(stderr, "unexpected messages: %d\n", odpowiedzi.komunikaty);
            wynik = 1;
        }
        const bool ok = ms / pady <= kCelPadMs;
        wszystko = wszystko && ok;
        std::printf("import %d pads into %d sets%s: %.0f ms, %.2f ms a pad (target <= %.0f ms) %s\n", pady, zestawy,
                    drugi ? " (all refused as stored)" : "", ms, ms / pady, kCelPadMs, ocena(ok));
    }
    return wynik;
}

// One run of a program as its own process: wall time and peak resident memory, as /usr/bin/time
// reports them (through the small runner next to the benchmark).
struct Proces {
    bool ok = false;
    double sekundy = 0;
    double szczytMB = 0;
};

Proces uruchom(const QStringList& argumenty)
{
    Proces p;
    QProcess r;
    r.start(QCoreApplication::applicationDirPath() + QStringLiteral("/uruchom_proces"), argumenty);
    if (!r.waitForFinished(600000) || r.exitStatus() != QProcess::NormalExit || r.exitCode() != 0)
        return p;
    const QList<QByteArray> w = r.readAllStandardOutput().trimmed().split(' ');
    if (w.size() != 2)
        return p;
    p.sekundy = w[0].toDouble(&p.ok);
    p.szczytMB = w[1].toDouble() / 1024.0;
    return p;
}

struct Odczyt {
    double czas = -1, xmllint = -1;   // best of the runs
    double szczyt = 0, szczytXmllint = 0; // largest of the runs
};

// The peer (libxml2's streaming reader, as xmllint runs it) and our reader on the same file,
// each a whole process, taken in turns so that a busy moment of the machine hits both alike.
std::optional<Odczyt> zmierzOdczyt(const QString& plik, int liczba, int razy)
{
    const QString czytnik = QCoreApplication::applicationDirPath() + QStringLiteral("/czytnik_numerow");
    const QStringList argumenty = {czytnik, plik, QString::number(liczba), QString::fromLatin1(numer(1000000)),
                                   QString::fromLatin1(numer(1000000 + liczba - 1))};
    Odczyt o;
    for (int i = 0; i < razy; ++i) {
        const Proces x = uruchom({QStringLiteral("xmllint"), QStringLiteral("--stream"), QStringLiteral("--noout"), plik});
        if (!x.ok) {
            std::fprintf(stderr, "xmllint failed (install libxml2-utils)\n");
            return std::nullopt;
        }
        const Proces my = uruchom(argumenty);
        if (!my.ok) {
            std::fprintf(stderr, "the file was not read whole and right\n");
            return std::nullopt;
        }
        o.xmllint = o.xmllint < 0 ? x.sekundy : std::min(o.xmllint, x.sekundy);
        o.czas = o.czas < 0 ? my.sekundy : std::min(o.czas, my.sekundy);
        o.szczytXmllint = std::max(o.szczytXmllint, x.szczytMB);
        o.szczyt = std::max(o.szczyt, my.szczytMB);
    }
    return o;
}

// The large import as a whole process (its wall time and peak memory, then the sets counted),
// and in turns with it the floor: SQLite alone storing the rows the import stored. Best of
// `razy` each; the import's time is its whole process (reading the file, the chooser, the
// store), the floor's only its store.
int duzyImport(int pady, int razy, bool& wszystko)
{
    // BENCH_IMPORT_KATALOG keeps the file and the data files there, for a profiler to run the
    // child (bench_import --import duzy.xml duzy.rec) on a copy of the empty data file
    // (duzy.rec.pusta), or the floor (bench_import --podloga duzy.rec podloga.rec) on another.
    QTemporaryDir tymczasowy;
    const QString katalog = qEnvironmentVariableIsSet("BENCH_IMPORT_KATALOG")
                                ? qEnvironmentVariable("BENCH_IMPORT_KATALOG")
                                : tymczasowy.path();
    const QString baza = katalog + QStringLiteral("/duzy.rec");
    const QString pusta = baza + QStringLiteral(".pusta");
    const QString podloga = katalog + QStringLiteral("/podloga.rec");
    const QString plik = katalog + QStringLiteral("/duzy.xml");
    QFile::remove(pusta);
    if (!QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/tempdb"), pusta) ||
        !duzyPlikBloczkow(plik, pady))
        return 1;
    {
        TDataModuleFak dm;
        if (dm.PolaczZPlikiem(pusta) != TDataModuleFak::WynikPolaczenia::Polaczono)
            return 1;
        for (int i = 0; i < (pady + 999) / 1000; ++i)
            if (!dm.WykonajSQL(QStringLiteral("insert into LEKARZE (nazwa1, kodLekarza, numer_umowy) values "
                                              "('Jan Kowalski', :p, :n)"),
                               false, {{QStringLiteral(":p"), QString::number(44051400000LL + i)},
                                       {QStringLiteral(":n"), QString::number(1000000 + i)}}))
                return 1;
        dm.ZamknijBaze();
    }
    std::printf("import file: %d pads, %.1f MB\n", pady, QFileInfo(plik).size() / (1024.0 * 1024.0));
    std::fflush(stdout);
    const QString tylko = qEnvironmentVariable("BENCH_TYLKO");
    double import = -1, szczyt = 0, sqlite = -1;
    for (int i = 0; i < razy; ++i) {
        QFile::remove(baza);
        if (!QFile::copy(pusta, baza))
            return 1;
        const Proces p = uruchom({QCoreApplication::applicationFilePath(), QStringLiteral("--import"), plik, baza});
        if (!p.ok) {
            std::fprintf(stderr, "the large import failed\n");
            return 1;
        }
        {
            TDataModuleFak dm;
            if (dm.PolaczZPlikiem(baza) != TDataModuleFak::WynikPolaczenia::Polaczono ||
                !dm.WykonajSQL(QStringLiteral("select count(*) as n from ZESTAWY_RECEPT"), true))
                return 1;
            const int zapisane = dm.ADOQuery.asInteger(QStringLiteral("n"));
            if (zapisane != pady) {
                std::fprintf(stderr, "%d sets stored of %d pads\n", zapisane, pady);
                return 1;
            }
        }
        import = import < 0 ? p.sekundy : std::min(import, p.sekundy);
        szczyt = std::max(szczyt, p.szczytMB);
        if (tylko == QLatin1String("import"))
            continue;
        QFile::remove(podloga);
        if (!QFile::copy(pusta, podloga))
            return 1;
        QProcess f;
        f.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--podloga"), baza, podloga});
        bool ok = f.waitForFinished(600000) && f.exitStatus() == QProcess::NormalExit && f.exitCode() == 0;
        const double s = ok ? f.readAllStandardOutput().trimmed().toDouble(&ok) : 0;
        if (!ok) {
            std::fprintf(stderr, "the floor failed: %s\n", f.readAllStandardError().constData());
            return 1;
        }
        sqlite = sqlite < 0 ? s : std::min(sqlite, s);
    }
    const bool czasOk = import <= kCelDuzyImportS, pamiecOk = szczyt <= kCelDuzyImportMB;
    wszystko = wszystko && czasOk && pamiecOk;
    std::printf("import %d pads into a new data file (whole process, best of %d): %.1f s (target <= %.0f s) %s\n",
                pady, razy, import, kCelDuzyImportS, ocena(czasOk));
    std::printf("import %d pads: peak memory %.0f MB (target <= %.0f MB) %s\n", pady, szczyt, kCelDuzyImportMB,
                ocena(pamiecOk));
    if (sqlite > 0) {
        const bool ok = import <= kCelPodloga * sqlite;
        wszystko = wszystko && ok;
        std::printf("store of the same %d sets by SQLite alone (the same rows, one statement a row, best of %d): %.1f s; "
                    "the import %.1f s, ratio %.2f (target <= %.1f) %s\n",
                    pady, razy, sqlite, import, import / sqlite, kCelPodloga, ocena(ok));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "--import") == 0)
        return duzyImportWProcesie(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc == 4 && std::strcmp(argv[1], "--podloga") == 0)
        return podlogaWProcesie(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    const int liczba = argc > 1 ? std::max(1, std::atoi(argv[1])) : 850000;
    const int pady = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1000;
    const int zestawy = argc > 4 ? std::max(1, std::atoi(argv[4])) : 100000;
    QTemporaryDir tmp;
    const QString plik = argc > 2 ? QString::fromLocal8Bit(argv[2]) : tmp.filePath(QStringLiteral("lista.xml"));
    const QString plik2 = tmp.filePath(QStringLiteral("lista2.xml"));

    bool wszystko = true;
    int wynik = 0;
    // BENCH_TYLKO=duzy: only the large import and its floor (BENCH_TYLKO=import: not even the floor).
    const QString tylko = qEnvironmentVariable("BENCH_TYLKO");
    if (tylko.isEmpty() || tylko == u"wrogie")
        wrogiePliki(tmp, wszystko);
    if (tylko == u"wrogie") {
        std::printf("All targets %s\n", wszystko ? "ok" : "MISSED");
        return wszystko ? 0 : 1;
    }
    if (tylko.isEmpty()) {
        std::optional<Odczyt> odczyty[2];
        const int liczby[2] = {liczba, 2 * liczba};
        for (int k = 0; k < 2; ++k) {
            const QString& p = k == 0 ? plik : plik2;
            if (!generuj(p, liczby[k])) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(p));
                return 1;
            }
            std::printf("number list: %d numbers, %.1f MB\n", liczby[k], QFileInfo(p).size() / (1024.0 * 1024.0));
            odczyty[k] = zmierzOdczyt(p, liczby[k], 5);
            if (!odczyty[k])
                return 1;
            const Odczyt& o = *odczyty[k];
            const bool ok = o.czas <= kCelStosunek * o.xmllint;
            wszystko = wszystko && ok;
            std::printf("read %d numbers (whole process, best of 5): %.3f s, xmllint --stream --noout %.3f s, ratio %.2f "
                        "(target <= %.1f) %s\n",
                        liczby[k], o.czas, o.xmllint, o.czas / o.xmllint, kCelStosunek, ocena(ok));
        }
        QFile::remove(plik2);
        const bool szczytOk = odczyty[0]->szczyt <= kCelSzczytMB;
        std::printf("peak memory reading %d numbers: %.1f MB, xmllint %.1f MB (target <= %.0f MB) %s\n", liczba,
                    odczyty[0]->szczyt, odczyty[0]->szczytXmllint, kCelSzczytMB, ocena(szczytOk));
        const double naNumer = (odczyty[1]->szczyt - odczyty[0]->szczyt) * 1024.0 * 1024.0 / liczba;
        const bool wzrostOk = naNumer <= kCelBajtowNaNumer;
        std::printf("peak memory reading %d numbers: %.1f MB, growth %.1f bytes a number (target <= %.0f) %s\n",
                    2 * liczba, odczyty[1]->szczyt, naNumer, kCelBajtowNaNumer, ocena(wzrostOk));
        wszystko = wszystko && szczytOk && wzrostOk;
        wynik = importBloczkow(pady, zestawy, wszystko);
    }
    const int duze = argc > 5 ? std::max(1, std::atoi(argv[5])) : 500000;
    const int razy = argc > 6 ? std::max(1, std::atoi(argv[6])) : 3;
    if (duzyImport(duze, razy, wszystko) != 0)
        wynik = 1;
    std::printf("All targets %s\n", wszystko ? "ok" : "MISSED");
    return wynik;
}
