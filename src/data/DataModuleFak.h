// `TDataModuleFak`: the program's single data module. It owns the data-file connection, the two
// scratch queries every window runs its SQL on, the register queries the lists show, the drug
// databases' connections, and the common routines: run SQL, ask yes/no, value lists, set storage.
#pragma once

#include "data/DaneRecepty.h"
#include "data/WarunekSQL.h"
#include "platform/jet/Dataset.h"
#include "platform/jet/JetDatabase.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariant>

namespace zakresy_zestawow {
class PonadZapisanymi;
}

// What ZapiszZestawWBazie writes of a set, besides its print mark.
struct ZapisZestawu {
    bool zachowaj = false;          // keep the set's entry date and stored count (a copy of a stored set)
    bool numery = true;             // the numbers and the kind
    bool swiadczeniodawca = true;   // the provider columns (with `lekarz`, the patient's too)
    bool lekarz = true;             // the prescriber columns
    // Given: a new coded set refused because its numbers are stored already is reported here
    // instead of with its message (the import says it once for many pads).
    bool* juzWBazie = nullptr;
    // Inside the caller's transaction, which is rolled back whole when a save fails (an import):
    // no savepoint of its own a set. A refused set has written nothing by then.
    bool wycofanieCalosci = false;
    // A new set's form count is its stored count, though its list is not given (a range given
    // by its first and last number only).
    bool zachowajIlosc = false;
    // The caller indexed the queued sets before its transaction (an import: while it holds the
    // write lock nobody else queues one). Not looked at again a set; the overlap test compares
    // any set still queued all the same.
    bool kolejkaZaindeksowana = false;
    // Given (an import in its transaction): a new set above every stored one is not tested, and
    // each set stored raises it.
    zakresy_zestawow::PonadZapisanymi* ponad = nullptr;
    // Given (a stored set read, changed and saved again): the set as it was read. Read again under
    // the save's write lock, a set another program changed or deleted since is not written over
    // (that would undo the change): the save is refused and ZmianaWInnymProgramie says what changed.
    const _DaneRecepty* jakWczytany = nullptr;
    // Given: a set refused because it shares numbers with a stored set leaves its message here
    // instead of showing it (an import tells it after its transaction, not while it holds the file).
    QString* komunikatNakladania = nullptr;
};

class TDataModuleFak : public QObject {
    Q_OBJECT
public:
    explicit TDataModuleFak(QObject* parent = nullptr);
    ~TDataModuleFak() override;

    // The data file and its queries.
    jet::Database ADOBaza;
    jet::Dataset ADOQuery;           // first scratch query (WykonajSQL)
    jet::Dataset ADOQuery2;          // second scratch query (WykonajSQL2)
    jet::Dataset ADOQueryLekarze;    // prescriber register
    jet::Dataset ADOQueryJednostki;  // provider register
    jet::Dataset ADOQueryPacjenci;
    jet::Dataset ADOQueryLekiWlasne;
    // The drug register and the refund list: connected only by the issuing windows.
    jet::Database ADOLeki;
    jet::Dataset ADOQueryRejestrLekow;
    jet::Database ADOLekiRefundacja;
    jet::Dataset ADOQueryLekiRef;

    enum class WynikPolaczenia { BrakPliku, Blad, Polaczono };
    // Closes the connections, then opens the data file (schema check and upgrade included) and
    // the register queries. Shows the program's message on a missing or unusable file. A
    // connection whose register queries fail is closed again.
    WynikPolaczenia PolaczZPlikiem(const QString& path);
    // Opens the data file and runs the schema check; throws jet::DatabaseError. A file that is
    // no data file (not SQLite, damaged, or another program's database) is refused.
    void OtworzBaze(const QString& path);
    // Closes the data-file connection, the drug-register connection and every query on them.
    void ZamknijBaze();
    // The schema check and upgrade, run on every opening of the data file. Throws
    // jet::DatabaseError, changing nothing, when the probe fails for another reason than a
    // missing table or column (a damaged file).
    void ADOBazaAfterConnect();

    // Runs one statement on ADOQuery / ADOQuery2: opened as a select when `open`, executed
    // otherwise. False on any error (the driver's text goes to standard error); the query is
    // then closed. Values from outside reach SQL only through `params` (":name" placeholders).
    bool WykonajSQL(const QString& sql, bool open, const ParametrySQL& params = {});
    bool WykonajSQL2(const QString& sql, bool open, const ParametrySQL& params = {});
    // Task dialog "Uwaga" with "Tak", "Nie", "Anuluj"; default "Nie" when domyslny is 1.
    // True only for "Tak".
    bool PytanieTakNie(const QString& pytanie, int domyslny);
    void ListaSkrotowSwiadczeniodawcow(QStringList& lista);
    void ListaGrupLekow(QStringList& lista);
    static void PodzielWierszCSV(const QString& wiersz, QChar separator, QStringList& lista);

    // Display texts of the provider query's columns `kod` and `nazwa1` for one row.
    static QString ADOQueryJednostkikodGetText(const jet::Dataset& ds, int row);
    static QString ADOQueryJednostkinazwa1GetText(const jet::Dataset& ds, int row);

    // Prescription sets in ZESTAWY_RECEPT.
    bool ZestawIstnieje(const QString& pierwszy, const QString& ostatni);
    // The message of a new coded set refused because its numbers are stored already.
    static QString KomunikatZestawJestWBazie(const _DaneRecepty& zestaw);
    // A stored set other than `pominiety` that shares a prescription number its forms carry with
    // this one's (same prefix and fixed digit; ranges and lists of every kind with numbers, in
    // any order): true, its id, numbers and prescriber in `zapisany`. Exact, whatever the order of
    // a list or the interleaving of the stored sets' spans. False with the driver's text in
    // `OstatniBlad` also when the test could not be made (see zakresy_zestawow::SzukajNachodzacego).
    bool ZestawNachodzacy(const _DaneRecepty& zestaw, _DaneRecepty* zapisany = nullptr, int pominiety = -1);
    // Indexes where the numbers lie of the sets queued since the last call (every set, once, in
    // a file that had no such index), in batches, each in a transaction of its own: run on
    // connecting and before a set's overlap test, never inside the save's own transaction.
    // False when it could not be done: the sets left out are then looked up in memory (the test
    // stays exact), the batches are not tried again on this connection, and the user is told
    // once, with the reason.
    bool IndeksujZakresyZestawow();
    // Where the numbers of the set just stored lie, written with its row: in the save's savepoint
    // (its own transaction when none is open), or, with `wycofanieCalosci` inside the caller's
    // transaction (an import's store), in that transaction, which a failed save rolls back whole.
    // False when they could not be written (`OstatniBlad` holds the driver's text).
    bool IndeksujZakresZestawu(int idz);
    // The same on connecting, under the hourglass.
    void IndeksujPoPolaczeniu();
    bool WczytajZestawZBazy(int idz, _DaneRecepty& zestaw);
    bool UstawWydrukowany(int idz, bool wydrukowany, const QDateTime& data);
    // False when the set was refused (the user told why; `OstatniBlad` then empty): a new coded
    // set whose first or last number is stored already, or a new or edited set of any kind with
    // numbers that shares one with another stored set (ZestawNachodzacy); or when a set read before
    // (`jakWczytany`) was changed or deleted since (nothing shown: `ZmianaWInnymProgramie` says
    // what, `OstatniBlad` the reason in Polish); or when it could not be stored or the overlap
    // test could not be made (`OstatniBlad` holds the driver's text); a failed write may also throw. The tests and the write are one write transaction (the
    // caller's, when it has one open): another program holding the file longer than the busy
    // time leaves nothing stored, with "database is locked".
    bool ZapiszZestawWBazie(int idz, _DaneRecepty& zestaw, const ZapisZestawu& zapis = {});
    // What another program changed in the set the last save refused for it (`jakWczytany`), in
    // Polish ("oznaczono go jako wydrukowany", OpisUsunieciaZestawu() ...); empty otherwise.
    QString ZmianaWInnymProgramie() const { return m_zmianaWInnym; }
    // The entry date (data_wpr) of the new sets stored from now on: the given moment, or the
    // time of each store when invalid (the default). A store of many sets fixes its start once:
    // reading the clock checks the time-zone file each time.
    void UstawChwileWpisu(const QDateTime& chwila);
    // The driver's text of the last failed statement ("" after a statement that ran), or the
    // module's own reason in Polish (a set gone from the file).
    QString OstatniBlad() const { return m_ostatniBlad; }
    // Its reason as the user reads it.
    QString PowodOstatniegoBledu() const;
    // A failure met outside the scratch queries (a commit, a dataset's post), for the message.
    void ZapamietajBlad(const QString& tekstSterownika) { m_ostatniBlad = tekstSterownika; }
    // The message with "Powód: ..." appended when the last statement failed.
    QString DopiszPowod(const QString& komunikat) const;

    // The upgrade of an older file could not be completed and was undone.
    class BladAktualizacji : public jet::DatabaseError {
    public:
        using jet::DatabaseError::DatabaseError;
    };
    // What the user is told then; the connection is refused and the file left as it was.
    static QString KomunikatNieZaktualizowano();

private:
    // The schema list run on an older file (inside the caller's transaction).
    void WykonajAktualizacje();
    // Every table and column of a new file is there.
    bool SchematKompletny();
    // Adds missing indexes and rewrites dates stored in the older date-only form; changes
    // nothing when there is nothing to do, and leaves a file that refuses writes as it is.
    void UzupelnijBaze();
    QStringList m_oczekiwaneBledy; // failures the schema check expects: not written to stderr
    QString m_ostatniBlad;         // the driver's text of the last failed statement
    QString m_powodWlasny;         // a reason in Polish of the module's own, while it is m_ostatniBlad
    QString m_bladUzupelnienia;    // why the last opening could not add what the file lacked
    QString m_zmianaWInnym;        // ZmianaWInnymProgramie
    QVariant m_chwilaWpisu;        // UstawChwileWpisu's moment as stored, null: the time of each store
    bool wykonaj(jet::Dataset& q, const QString& sql, bool open, const ParametrySQL& params);
    void wypelnijZestaw(_DaneRecepty& z);
    // The save's test of a set read before, run under its write lock: true when the set `idz` is
    // stored as it was read, in what the save `zapis` writes back and in its numbers and print
    // mark. False when another program changed or deleted it since (ZmianaWInnymProgramie says
    // what, OstatniBlad the reason in Polish) or when it could not be read (the driver's text).
    bool takiJakWczytany(int idz, const _DaneRecepty& jakWczytany, const ZapisZestawu& zapis);
};

extern TDataModuleFak* DataModuleFak;

// The base with a non-blank part appended after the separator and prefix.
QString PolaczTeksty(const QString& baza, const QString& separator, const QString& prefiks, const QString& czesc);

// The storage form of a set's number list in `recepty_lista` (comma text of the old string lists).
QString ListaNaTekstPrzecinkowy(const QStringList& lista);
QStringList TekstPrzecinkowyNaListe(const QString& tekst);

// The SQL text of a literal: single quotes with inner quotes doubled.
QString CytujSQL(const QString& tekst);
