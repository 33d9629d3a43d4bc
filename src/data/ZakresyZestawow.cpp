#include "data/ZakresyZestawow.h"

#include "data/DataModuleFak.h" // TekstPrzecinkowyNaListe, the storage form of a number list
#include "data/NumeryRecepty.h"
#include "data/ZapisBazy.h"

#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QStorageInfo>
#include <QSet>
#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace zakresy_zestawow {

QString KomunikatWspolnychNumerow(const QString& pierwszy, qint64 liczba)
{
    if (pierwszy.isEmpty())
        return {};
    QString s = QStringLiteral("\n\nWspólny numer recepty: ") + pierwszy;
    if (liczba > 1)
        s += QStringLiteral(" (pierwszy z %1 wspólnych)").arg(liczba);
    return s;
}

QString KomunikatNakladania(const _DaneRecepty& z, const _DaneRecepty& inny, const Nachodzenie& n)
{
    return QStringLiteral("Zestaw o numerach:\n\n") + z.recepty_start + QLatin1Char('\n') + z.recepty_end +
           QStringLiteral("\n\nma wspólne numery recept z zestawem zapisanym w bazie danych:\n\n") + inny.recepty_start +
           QLatin1Char('\n') + inny.recepty_end + QLatin1Char('\n') + inny.lek_nazwa +
           KomunikatWspolnychNumerow(n.wspolnyNumer, n.wspolnych) +
           QStringLiteral("\n\nTen sam numer recepty zostałby wydrukowany dwa razy. Zestaw nie został zapisany.");
}

bool PierwszyLubOstatniZapisany(jet::Database& baza, const QString& pierwszy, const QString& ostatni)
{
    bool jest = false;
    // Numbers above every stored first and last number (in the columns' own order) equal
    // none of them: the usual case of an import, whose pads follow one another. The largest
    // of each column is the last entry of its index, found without comparing keys.
    baza.runDirect(QStringLiteral("select coalesce((select max(recepty_start) from ZESTAWY_RECEPT) >= "
                                 "min(?1 collate PL, ?2) collate PL, 0) or "
                                 "coalesce((select max(recepty_end) from ZESTAWY_RECEPT) >= "
                                 "min(?1 collate PL, ?2) collate PL, 0)"),
                  {pierwszy, ostatni}, [&](const QVariantList& w) {
                      jest = w.at(0).toInt() != 0;
                      return false;
                  });
    if (!jest)
        return false;
    jest = false;
    // One index seek a number and column, until one finds a row (an "or" of the four builds a
    // set of row ids first).
    baza.runDirect(QStringLiteral("select 1 from ZESTAWY_RECEPT where recepty_start = ?1 union all "
                                 "select 1 from ZESTAWY_RECEPT where recepty_start = ?2 union all "
                                 "select 1 from ZESTAWY_RECEPT where recepty_end = ?1 union all "
                                 "select 1 from ZESTAWY_RECEPT where recepty_end = ?2 limit 1"),
                  {pierwszy, ostatni}, [&](const QVariantList&) { return !(jest = true); });
    return jest;
}

QString KomunikatNieZaindeksowanych(qint64 pozostale, const QString& powod)
{
    return QStringLiteral("Nie udało się zapisać w pliku z danymi indeksu numerów recept (zestawy poza indeksem: %1). "
                          "Powód: %2.\n\nNumery nowych zestawów są nadal porównywane ze wszystkimi zapisanymi i żaden "
                          "numer recepty nie zostanie powtórzony, ale otwieranie pliku z danymi potrwa dłużej, dopóki "
                          "indeks nie zostanie uzupełniony.\n\nUsuń przyczynę i otwórz plik z danymi ponownie.")
        .arg(pozostale)
        .arg(powod);
}

const QString kKolumnyNumerow =
    QStringLiteral("recepty_puste, recepty_zakres, recepty_start, recepty_end, recepty_ilosc, recepty_lista");

_DaneRecepty zestawWiersza(const QVariantList& w, int od)
{
    _DaneRecepty z;
    z.recepty_puste = w.at(od).toInt();
    z.recepty_zakres = w.at(od + 1).toInt() == 1;
    z.recepty_start = w.at(od + 2).toString();
    z.recepty_end = w.at(od + 3).toString();
    z.recepty_ilosc = w.at(od + 4).toInt();
    z.recepty_lista = TekstPrzecinkowyNaListe(w.at(od + 5).toString());
    return z;
}

namespace {

// A batch's transaction: one of its own, or a savepoint inside the caller's. Rolled back unless
// committed (also when the commit itself fails, which leaves SQLite's transaction open).
class Partia {
public:
    explicit Partia(jet::Database& baza) : m_baza(baza), m_wlasna(!baza.inTransaction())
    {
        // Its own: the write lock first, so that no set is queued between the read and the write.
        m_baza.runDirect(m_wlasna ? QStringLiteral("begin immediate") : QStringLiteral("savepoint zakresy_partia"));
        m_otwarta = true;
    }
    ~Partia()
    {
        if (!m_otwarta)
            return;
        const QStringList cofnij = m_wlasna ? QStringList{QStringLiteral("rollback")}
                                            : QStringList{QStringLiteral("rollback to zakresy_partia"),
                                                          QStringLiteral("release zakresy_partia")};
        for (const QString& sql : cofnij) {
            try {
                m_baza.runDirect(sql);
            } catch (const jet::DatabaseError& e) {
                qCWarning(lcDane) << "batch of set spans not rolled back:" << e.what();
            }
        }
    }
    Partia(const Partia&) = delete;
    Partia& operator=(const Partia&) = delete;
    void zatwierdz()
    {
        m_baza.runDirect(m_wlasna ? QStringLiteral("commit") : QStringLiteral("release zakresy_partia"));
        m_otwarta = false;
    }

private:
    jet::Database& m_baza;
    bool m_wlasna;
    bool m_otwarta = false;
};

// The spans of the sets the file's index leaves out, kept in memory for one connection once their
// indexing failed: the queued sets, or every set with numbers in a file without the index. Spans
// are only ever added (a set changed again keeps its older spans too), so a rollback that brings
// back a set's earlier numbers never hides them; a span of a set gone only makes a candidate that
// is read and dropped.
struct Pamiec {
    QString polaczenie;
    int indeks = -1;         // the file holds the index tables (1) or not (0); -1: not looked yet
    bool nieudane = false;   // indexing failed on this connection: not tried again
    QString blad;
    qint64 pozostale = 0;
    bool zbudowana = false;
    bool wTransakcji = false; // read inside a transaction, which may still be rolled back
    qint64 wersja = -1;       // pragma data_version when read: another connection's commit changes it
    // (family, size class) -> first running part -> (last running part, set)
    std::map<std::pair<QString, int>, std::multimap<qint64, std::pair<qint64, int>>> zakresy;
    QSet<int> zmienione;      // sets this connection wrote since: their spans are read at the next test
};

// Past this many sets written since, the memory is read anew in one go.
constexpr qsizetype kZmienioneDoOdczytu = 1000;

// One a connection (the connection's name is unique to each opening of the file).
Pamiec& pamiec(jet::Database& baza)
{
    static QHash<const jet::Database*, std::shared_ptr<Pamiec>> wszystkie;
    std::shared_ptr<Pamiec>& p = wszystkie[&baza];
    const QString nazwa = baza.connection().connectionName();
    if (!p || p->polaczenie != nazwa) {
        p = std::make_shared<Pamiec>();
        p->polaczenie = nazwa;
    }
    return *p;
}

bool maIndeks(jet::Database& baza)
{
    qint64 n = 0;
    baza.runDirect(QStringLiteral("select count(*) from sqlite_master where type = 'table' and name collate nocase in "
                                  "('ZESTAWY_ZAKRESY', 'ZESTAWY_ZAKRESY_NOWE')"),
                   {}, [&](const QVariantList& w) {
                       n = w.at(0).toLongLong();
                       return false;
                   });
    return n == 2;
}

qint64 wersjaDanych(jet::Database& baza)
{
    qint64 v = -1;
    baza.runDirect(QStringLiteral("pragma data_version"), {}, [&](const QVariantList& w) {
        v = w.at(0).toLongLong();
        return false;
    });
    return v;
}

void dodaj(Pamiec& p, int idz, const QList<ZakresRodziny>& zakresy)
{
    for (const ZakresRodziny& z : zakresy)
        p.zakresy[{z.rodzina, KlasaZakresu(z.od, z.doo)}].insert({z.od, {z.doo, idz}});
}

// The same seek as the index's, over the spans in memory.
void szukaj(const Pamiec& p, const QList<ZakresRodziny>& nowe, QSet<int>& kandydaci)
{
    for (const ZakresRodziny& z : nowe) {
        for (int k = 0; k <= MaksKlasaZakresu; ++k) {
            const auto klasa = p.zakresy.find({z.rodzina, k});
            if (klasa == p.zakresy.end())
                continue;
            for (auto s = klasa->second.lower_bound(z.od - (qint64(1) << k) + 1);
                 s != klasa->second.end() && s->first <= z.doo; ++s)
                if (s->second.first >= z.od)
                    kandydaci.insert(s->second.second);
        }
    }
}

// Reads into memory the spans of every set the file's index leaves out. Throws.
void zbuduj(jet::Database& baza, Pamiec& p)
{
    p.zbudowana = false;
    p.zakresy.clear();
    p.zmienione.clear();
    p.wersja = wersjaDanych(baza);
    p.wTransakcji = baza.inTransaction();
    Pamiec* wskaznik = &p;
    baza.watchRows(QStringLiteral("ZESTAWY_RECEPT"), [wskaznik](qint64 idz) { wskaznik->zmienione.insert(int(idz)); });
    const QString sql =
        p.indeks == 1 ? QStringLiteral("select z.idz, ") + kKolumnyNumerow +
                            QStringLiteral(" from ZESTAWY_ZAKRESY_NOWE n join ZESTAWY_RECEPT z on z.idz = n.idz")
                      : QStringLiteral("select idz, ") + kKolumnyNumerow +
                            QStringLiteral(" from ZESTAWY_RECEPT where recepty_puste in (%1, %2, %3)")
                                .arg(RodzajZestawu::Kodowane)
                                .arg(RodzajZestawu::WetRp)
                                .arg(RodzajZestawu::WetRpw);
    qint64 n = 0;
    baza.runDirect(sql, {}, [&](const QVariantList& w) {
        ++n;
        dodaj(p, w.at(0).toInt(), ZakresyZestawu(zestawWiersza(w, 1)));
        return true;
    });
    p.pozostale = n;
    p.zbudowana = true;
}

// Brings the memory up to the file: read anew when another connection wrote, when the transaction
// it was read in has ended (it may have been rolled back) or after many writes of this one;
// otherwise the sets this connection wrote since are read. Throws; the memory is then read anew
// at the next test.
void uzupelnij(jet::Database& baza, Pamiec& p)
{
    if (!p.zbudowana || wersjaDanych(baza) != p.wersja || (p.wTransakcji && !baza.inTransaction()) ||
        p.zmienione.size() > kZmienioneDoOdczytu) {
        zbuduj(baza, p);
        return;
    }
    if (p.zmienione.isEmpty())
        return;
    const QSet<int> zmienione = std::exchange(p.zmienione, {});
    p.zbudowana = false; // until every one is read
    // Only those still out of the index (a set the save indexed is sought there).
    const QString sql = p.indeks == 1 ? QStringLiteral("select z.idz, ") + kKolumnyNumerow +
                                            QStringLiteral(" from ZESTAWY_ZAKRESY_NOWE n join ZESTAWY_RECEPT z on "
                                                           "z.idz = n.idz where n.idz = ?")
                                      : QStringLiteral("select idz, ") + kKolumnyNumerow +
                                            QStringLiteral(" from ZESTAWY_RECEPT where idz = ?");
    for (const int idz : zmienione)
        baza.runDirect(sql, {idz}, [&](const QVariantList& w) {
            dodaj(p, idz, ZakresyZestawu(zestawWiersza(w, 1)));
            return false;
        });
    p.zbudowana = true;
}

Indeksowanie nieudane(jet::Database& baza, Pamiec& p, const QString& blad)
{
    p.nieudane = true;
    p.blad = blad;
    if (!blad.isEmpty())
        qCWarning(lcDane) << "set spans not indexed:" << blad;
    try {
        zbuduj(baza, p);
    } catch (const jet::DatabaseError& e) {
        // Tried again at the next test, which fails if this does.
        qCWarning(lcDane) << "spans of the sets left out not read:" << e.what();
    }
    return {false, true, blad, p.pozostale};
}

// Room the batches leave on the disk (and under SQLite's page cap) for the saves that follow, and
// what a span takes with its two index entries and the journal, generously.
constexpr qint64 kZapasMiejsca = 2 * 1024 * 1024;
constexpr qint64 kMiejsceZakresu = 256;

// Bytes the data file may still grow by: the disk's free space, or less under a page cap.
qint64 wolneMiejsce(jet::Database& baza)
{
    qint64 wolne = QStorageInfo(QFileInfo(baza.path()).absolutePath()).bytesAvailable();
    qint64 strona = 0, strony = 0, maks = 0;
    const auto czytaj = [&](const char* pragma, qint64& v) {
        baza.runDirect(QString::fromLatin1(pragma), {}, [&](const QVariantList& w) {
            v = w.at(0).toLongLong();
            return false;
        });
    };
    czytaj("pragma page_size", strona);
    czytaj("pragma page_count", strony);
    czytaj("pragma max_page_count", maks);
    if (maks > 0 && strona > 0)
        wolne = wolne < 0 ? (maks - strony) * strona : std::min(wolne, (maks - strony) * strona);
    return wolne;
}

QString tekstBledu(const jet::DatabaseError& e)
{
    const QString t = QString::fromUtf8(e.what());
    return t.isEmpty() ? QStringLiteral("set spans not indexed") : t;
}

} // namespace

Indeksowanie IndeksujKolejke(jet::Database& baza)
{
    Pamiec& p = pamiec(baza);
    if (p.nieudane)
        return {false, false, p.blad, p.pozostale};
    const QString sqlPartii = QStringLiteral("select n.idz, ") + kKolumnyNumerow +
                              QStringLiteral(" from ZESTAWY_ZAKRESY_NOWE n left join ZESTAWY_RECEPT z on z.idz = n.idz "
                                             "where n.idz > ? order by n.idz limit %1")
                                  .arg(kPartiaIndeksowania);
    const QString wstaw =
        QStringLiteral("insert into ZESTAWY_ZAKRESY (rodzina, klasa, od, ostatni, idz) values (?, ?, ?, ?, ?)");
    qint64 ostatni = 0;
    for (;;) {
        // Nothing queued (a save's usual case): no transaction, no lock.
        bool jest = false;
        try {
            baza.runDirect(QStringLiteral("select 1 from ZESTAWY_ZAKRESY_NOWE where idz > ? limit 1"), {ostatni},
                           [&](const QVariantList&) { return !(jest = true); });
        } catch (const jet::DatabaseError& e) {
            try {
                p.indeks = maIndeks(baza) ? 1 : 0;
            } catch (const jet::DatabaseError&) {
                p.indeks = 1;
            }
            return nieudane(baza, p, p.indeks == 1 ? tekstBledu(e) : QString());
        }
        p.indeks = 1;
        if (!jest)
            return {};
        try {
            Partia partia(baza);
            struct Zakres {
                int idz;
                ZakresRodziny z;
            };
            std::vector<Zakres> zakresy;
            const qint64 od = ostatni;
            baza.runDirect(sqlPartii, {ostatni}, [&](const QVariantList& w) {
                ostatni = w.at(0).toLongLong();
                if (!w.at(1).isNull()) // a queued set gone from the table only leaves the queue
                    for (const ZakresRodziny& z : ZakresyZestawu(zestawWiersza(w, 1)))
                        zakresy.push_back({int(ostatni), z});
                return true;
            });
            // A batch that would leave the disk too full for the next save is not begun: the save
            // must not fail for sets written by someone else.
            if (const qint64 wolne = wolneMiejsce(baza);
                wolne >= 0 && wolne < kZapasMiejsca + qint64(zakresy.size()) * kMiejsceZakresu)
                throw jet::DatabaseError(QStringLiteral("database or disk is full"));
            const QVariantList zakres{od, ostatni};
            baza.runDirect(QStringLiteral("delete from ZESTAWY_ZAKRESY where idz in (select idz from "
                                          "ZESTAWY_ZAKRESY_NOWE where idz > ? and idz <= ?)"),
                           zakres);
            for (const Zakres& z : zakresy)
                baza.runDirect(wstaw, {z.z.rodzina, KlasaZakresu(z.z.od, z.z.doo), z.z.od, z.z.doo, z.idz});
            baza.runDirect(QStringLiteral("delete from ZESTAWY_ZAKRESY_NOWE where idz > ? and idz <= ?"), zakres);
            partia.zatwierdz();
        } catch (const jet::DatabaseError& e) {
            return nieudane(baza, p, tekstBledu(e));
        }
    }
}

bool IndeksujZestaw(jet::Database& baza, int idz, QString& blad)
{
    Pamiec& p = pamiec(baza);
    try {
        if (p.indeks == -1)
            p.indeks = maIndeks(baza) ? 1 : 0;
        if (p.indeks == 0)
            return true; // no index to keep
        std::vector<ZakresRodziny> zakresy;
        bool kolejka = false;
        baza.runDirect(QStringLiteral("select z.idz, ") + kKolumnyNumerow +
                           QStringLiteral(" from ZESTAWY_ZAKRESY_NOWE n join ZESTAWY_RECEPT z on z.idz = n.idz "
                                          "where n.idz = ?"),
                       {idz}, [&](const QVariantList& w) {
                           kolejka = true;
                           for (const ZakresRodziny& z : ZakresyZestawu(zestawWiersza(w, 1)))
                               zakresy.push_back(z);
                           return false;
                       });
        if (!kolejka)
            return true; // its numbers unchanged: indexed already
        baza.runDirect(QStringLiteral("delete from ZESTAWY_ZAKRESY where idz = ?"), {idz});
        for (const ZakresRodziny& z : zakresy)
            baza.runDirect(QStringLiteral("insert into ZESTAWY_ZAKRESY (rodzina, klasa, od, ostatni, idz) "
                                          "values (?, ?, ?, ?, ?)"),
                           {z.rodzina, KlasaZakresu(z.od, z.doo), z.od, z.doo, idz});
        baza.runDirect(QStringLiteral("delete from ZESTAWY_ZAKRESY_NOWE where idz = ?"), {idz});
        return true;
    } catch (const jet::DatabaseError& e) {
        blad = tekstBledu(e);
    }
    qCWarning(lcDane) << "set spans not indexed:" << blad;
    return false;
}

bool IndeksujNowyZestaw(jet::Database& baza, int idz, const QVariantList& wiersz, QString& blad,
                        QList<ZakresRodziny>* zapisane)
{
    Pamiec& p = pamiec(baza);
    try {
        if (p.indeks == -1)
            p.indeks = maIndeks(baza) ? 1 : 0;
        if (p.indeks == 0)
            return true; // no index to keep
        const QList<ZakresRodziny> zakresy = ZakresyZestawu(zestawWiersza(wiersz, 0));
        if (zapisane)
            *zapisane = zakresy;
        for (const ZakresRodziny& z : zakresy)
            baza.runDirect(QStringLiteral("insert into ZESTAWY_ZAKRESY (rodzina, klasa, od, ostatni, idz) "
                                          "values (?, ?, ?, ?, ?)"),
                           {z.rodzina, KlasaZakresu(z.od, z.doo), z.od, z.doo, idz});
        baza.runDirect(QStringLiteral("delete from ZESTAWY_ZAKRESY_NOWE where idz = ?"), {idz});
        return true;
    } catch (const jet::DatabaseError& e) {
        blad = tekstBledu(e);
    }
    qCWarning(lcDane) << "set spans not indexed:" << blad;
    return false;
}

namespace {

bool cyfry(const QString& s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// Digits compare as their bytes, a shorter text first when one begins the other (as the data
// file's collation compares them).
int porownajCyfry(const QString& a, const QString& b)
{
    const int r = QStringView(a).left(std::min(a.size(), b.size())).compare(QStringView(b).left(std::min(a.size(), b.size())));
    if (r != 0)
        return r < 0 ? -1 : 1;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

} // namespace

PonadZapisanymi::PonadZapisanymi(jet::Database& baza) : m_baza(baza)
{
    try {
        const Pamiec& p = pamiec(baza);
        if (!baza.inTransaction() || p.nieudane || !maIndeks(baza))
            return;
        bool kolejka = false;
        baza.runDirect(QStringLiteral("select 1 from ZESTAWY_ZAKRESY_NOWE limit 1"), {},
                       [&](const QVariantList&) { return !(kolejka = true); });
        if (kolejka)
            return;
        bool cyfrowe = true;
        baza.runDirect(QStringLiteral("select (select max(recepty_start) from ZESTAWY_RECEPT), "
                                      "(select max(recepty_end) from ZESTAWY_RECEPT)"),
                       {}, [&](const QVariantList& w) {
                           for (const QVariant& v : w) {
                               const QString t = v.toString();
                               if (!cyfry(t))
                                   cyfrowe = false;
                               else if (porownajCyfry(t, m_najwyzszy) > 0)
                                   m_najwyzszy = t;
                           }
                           return false;
                       });
        m_uzywany = cyfrowe;
    } catch (const jet::DatabaseError& e) {
        qCWarning(lcDane) << "highest stored numbers not read:" << e.what();
    }
}

bool PonadZapisanymi::ponad(const QString& pierwszy, const QString& ostatni, const QList<ZakresRodziny>& zakresy)
{
    if (!m_uzywany || !m_baza.inTransaction() || !cyfry(pierwszy) || !cyfry(ostatni))
        return false;
    // As the stored-set test compares: the lower of the two against the highest stored.
    if (porownajCyfry(porownajCyfry(pierwszy, ostatni) <= 0 ? pierwszy : ostatni, m_najwyzszy) <= 0)
        return false;
    for (const ZakresRodziny& z : zakresy) {
        auto it = m_rodziny.find(z.rodzina);
        if (it == m_rodziny.end()) {
            qint64 najwyzsza = -1;
            try {
                m_baza.runDirect(QStringLiteral("select max(ostatni) from ZESTAWY_ZAKRESY where rodzina = ?"), {z.rodzina},
                                 [&](const QVariantList& w) {
                                     if (!w.at(0).isNull())
                                         najwyzsza = w.at(0).toLongLong();
                                     return false;
                                 });
            } catch (const jet::DatabaseError& e) {
                qCWarning(lcDane) << "highest stored number of a family not read:" << e.what();
                m_uzywany = false;
                return false;
            }
            it = m_rodziny.insert(z.rodzina, najwyzsza);
        }
        if (z.od <= *it)
            return false;
    }
    return true;
}

void PonadZapisanymi::zapisany(const QString& pierwszy, const QString& ostatni, const QList<ZakresRodziny>& zakresy)
{
    for (const QString& n : {pierwszy, ostatni}) {
        if (!cyfry(n))
            m_uzywany = false;
        else if (porownajCyfry(n, m_najwyzszy) > 0)
            m_najwyzszy = n;
    }
    for (const ZakresRodziny& z : zakresy)
        if (const auto it = m_rodziny.find(z.rodzina); it != m_rodziny.end())
            *it = std::max(*it, z.doo);
}

namespace {

// A test that could not be made says nothing: read as "no overlap", a set would be stored and a
// number could print twice.
Nachodzenie nieudanyTest(const jet::DatabaseError& e)
{
    Nachodzenie n;
    n.wynik = Nachodzenie::Blad;
    n.blad = QString::fromUtf8(e.what());
    if (n.blad.isEmpty())
        n.blad = QStringLiteral("overlap test failed");
    qCWarning(lcDane) << "overlap test failed:" << n.blad;
    return n;
}

// The stored sets that may share a number with `nowy`, in id order (a superset: each is to be read
// and compared). Throws jet::DatabaseError.
QList<int> kandydaciNachodzenia(jet::Database& baza, const NumeryZestawu& nowy)
{
    QSet<int> kandydaci;
    auto dodaj = [&](const QVariantList& w) {
        kandydaci.insert(w.at(0).toInt());
        return true;
    };
    Pamiec& p = pamiec(baza);
    bool indeks = true, wszystkie = false;
    if (p.nieudane) {
        // The sets the index leaves out, from memory.
        uzupelnij(baza, p);
        szukaj(p, ZakresyRodzin(nowy), kandydaci);
        indeks = p.indeks == 1;
    } else {
        try {
            // Sets not indexed yet (queued since the indexing before this test) are
            // candidates as they are.
            baza.runDirect(QStringLiteral("select idz from ZESTAWY_ZAKRESY_NOWE"), {}, dodaj);
        } catch (const jet::DatabaseError&) {
            indeks = false; // a file without the span index (it could not be added)
            wszystkie = true;
        }
    }
    if (indeks) {
        // For each span of the new set's numbers, the stored spans of that family that meet it:
        // of each size class k, those starting from 2^k - 1 below its first running part up to
        // its last (an index seek a class), and reaching its first. Classes outside the
        // family's smallest and largest stored ones hold nothing: not sought.
        for (const ZakresRodziny& zakres : ZakresyRodzin(nowy)) {
            QVariant najmniejsza, najwieksza;
            baza.runDirect(QStringLiteral("select (select min(klasa) from ZESTAWY_ZAKRESY where rodzina = ?1), "
                                          "(select max(klasa) from ZESTAWY_ZAKRESY where rodzina = ?1)"),
                           {zakres.rodzina}, [&](const QVariantList& w) {
                               najmniejsza = w.at(0);
                               najwieksza = w.at(1);
                               return false;
                           });
            if (najmniejsza.isNull() || najwieksza.isNull())
                continue; // no stored span of the family
            for (int k = std::max(0, najmniejsza.toInt()); k <= std::min(MaksKlasaZakresu, najwieksza.toInt()); ++k)
                baza.runDirect(QStringLiteral("select idz from ZESTAWY_ZAKRESY where rodzina = ? and klasa = ? "
                                              "and od >= ? and od <= ? and ostatni >= ?"),
                               {zakres.rodzina, k, zakres.od - (qint64(1) << k) + 1, zakres.doo, zakres.od}, dodaj);
        }
    } else if (wszystkie) {
        // Every set with numbers.
        baza.runDirect(QStringLiteral("select idz from ZESTAWY_RECEPT where recepty_puste in (%1, %2, %3)")
                           .arg(RodzajZestawu::Kodowane)
                           .arg(RodzajZestawu::WetRp)
                           .arg(RodzajZestawu::WetRpw),
                       {}, dodaj);
    }
    QList<int> kolejne(kandydaci.begin(), kandydaci.end());
    std::sort(kolejne.begin(), kolejne.end());
    return kolejne;
}

const QString kSqlNumerowKandydata =
    QStringLiteral("select ") + kKolumnyNumerow + QStringLiteral(", lek_nazwa from ZESTAWY_RECEPT where idz = ?");

} // namespace

Nachodzenie SzukajNachodzacego(jet::Database& baza, const _DaneRecepty& z, _DaneRecepty* zapisany, int pominiety)
{
    const NumeryZestawu nowy = NumeryFormularzy(z);
    if (nowy.puste())
        return {};
    QList<int> kolejne;
    try {
        kolejne = kandydaciNachodzenia(baza, nowy);
    } catch (const jet::DatabaseError& e) {
        return nieudanyTest(e);
    }
    kolejne.removeAll(pominiety);
    // The oldest stored set it meets is the one named.
    for (const int idz : std::as_const(kolejne)) {
        bool wspolne = false;
        WspolneNumeryZestawow ktore;
        try {
            baza.runDirect(kSqlNumerowKandydata, {idz}, [&](const QVariantList& w) {
                const NumeryZestawu zapisane = NumeryFormularzy(zestawWiersza(w, 0));
                if (!NumeryWspolne(nowy, zapisane))
                    return false;
                wspolne = true;
                ktore = WspolneNumery(nowy, zapisane);
                if (zapisany) {
                    zapisany->idz = idz;
                    zapisany->recepty_start = w.at(2).toString();
                    zapisany->recepty_end = w.at(3).toString();
                    zapisany->lek_nazwa = w.at(6).toString();
                }
                return false;
            });
        } catch (const jet::DatabaseError& e) {
            return nieudanyTest(e); // a stored set that cannot be read may share a number
        }
        if (wspolne)
            return {Nachodzenie::Jest, QString(), ktore.pierwszy, ktore.liczba};
    }
    return {};
}

Nachodzenie SzukajNachodzacych(jet::Database& baza, const _DaneRecepty& z, QList<int>& idz)
{
    idz.clear();
    const NumeryZestawu nowy = NumeryFormularzy(z);
    if (nowy.puste())
        return {};
    try {
        for (const int kandydat : kandydaciNachodzenia(baza, nowy))
            baza.runDirect(kSqlNumerowKandydata, {kandydat}, [&](const QVariantList& w) {
                if (NumeryWspolne(nowy, NumeryFormularzy(zestawWiersza(w, 0))))
                    idz.append(kandydat);
                return false;
            });
    } catch (const jet::DatabaseError& e) {
        idz.clear();
        return nieudanyTest(e);
    }
    Nachodzenie n;
    if (!idz.isEmpty())
        n.wynik = Nachodzenie::Jest;
    return n;
}

} // namespace zakresy_zestawow
