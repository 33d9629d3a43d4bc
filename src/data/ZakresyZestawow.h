// Where the prescription numbers of the stored sets lie (ZESTAWY_ZAKRESY) and the overlap test
// of a set against them: plain functions over the data file's connection.
#pragma once

#include "data/DaneRecepty.h"
#include "platform/jet/JetDatabase.h"

#include <QHash>
#include <QString>
#include <QVariantList>

struct ZakresRodziny;

namespace zakresy_zestawow {

// Whether a stored set begins or ends with `pierwszy` or `ostatni` (the test of a new coded set
// stored already). Throws jet::DatabaseError when the query fails.
bool PierwszyLubOstatniZapisany(jet::Database& baza, const QString& pierwszy, const QString& ostatni);
// The line of the refusal that names a shared number ("" when none is known): a list set is named
// by its first and last number in file order, which need not enclose the number it shares.
QString KomunikatWspolnychNumerow(const QString& pierwszy, qint64 liczba);
// What the user is told once when the index could not be written: how many sets are left out of
// it and the reason in Polish.
QString KomunikatNieZaindeksowanych(qint64 pozostale, const QString& powod);

// The number columns of a set row, in the order zestawWiersza reads them from column `od` on.
extern const QString kKolumnyNumerow;
// The numbers and kind of a set from a row read with kKolumnyNumerow starting at column `od`.
_DaneRecepty zestawWiersza(const QVariantList& w, int od);

// Sets indexed in one transaction.
constexpr int kPartiaIndeksowania = 5000;

struct Indeksowanie {
    bool udane = true;
    bool nowe = false;     // failed now: the first failure on this connection
    QString blad;          // the driver's text; "" when the file has no index at all
    qint64 pozostale = 0;  // sets left out of the file's index
};
// Indexes where the numbers lie of the sets queued in ZESTAWY_ZAKRESY_NOWE (written outside the
// save, or every set of an older file), in batches of kPartiaIndeksowania, each in a transaction
// of its own (a savepoint inside the caller's transaction): run before a set is tested, outside
// the save's own transaction. When a batch cannot be written (a full disk, a read-only file, the
// file locked) or the file has no index at all, the sets left out are read once into memory and
// the overlap tests on this connection look them up there; the batches are not tried again until
// the file is opened again, so no later save waits for them.
Indeksowanie IndeksujKolejke(jet::Database& baza);

// Where the numbers of the stored set `idz` lie, into the index (the set leaves the queue): the
// save's own part, inside its savepoint. True also in a file without the index; false with the
// driver's text in `blad`.
bool IndeksujZestaw(jet::Database& baza, int idz, QString& blad);

// The spans of a set the save has just inserted, written straight from `wiersz` (its number
// columns as bound, in the order of kKolumnyNumerow), and the set taken off the queue its insert
// put it on. The same rows IndeksujZestaw would read back; a new set's id was never used before
// (autoincrement), so it has no older spans to drop. False with the driver's text in `blad`.
// The spans written go to `zapisane` when given.
bool IndeksujNowyZestaw(jet::Database& baza, int idz, const QVariantList& wiersz, QString& blad,
                        QList<ZakresRodziny>* zapisane = nullptr);

// For an import that holds the write lock from its start to its end: the highest stored numbers,
// read once in its transaction and raised by every set it stores. A set whose spans lie above
// every stored span of their families, and whose first and last numbers above every stored first
// and last number, shares no number with a stored set and is not one stored already: it needs no
// test (the pads of a file follow one another above what is stored, the usual import). Never
// used (every set tested) while sets wait in the queue, when the index is left to memory or is
// missing, or when a stored first or last number is not all digits.
class PonadZapisanymi {
public:
    // Read in the transaction that stores the sets. Never throws: unsure is "test every set".
    explicit PonadZapisanymi(jet::Database& baza);
    // Whether a new set with these first and last numbers and spans (of its numbers as stored)
    // lies above every stored set. False (test it) when unsure.
    bool ponad(const QString& pierwszy, const QString& ostatni, const QList<ZakresRodziny>& zakresy);
    // A set stored in the transaction: its first and last numbers and the spans written.
    void zapisany(const QString& pierwszy, const QString& ostatni, const QList<ZakresRodziny>& zakresy);
    // A set stored whose spans are not known here: every later set is tested.
    void wylacz() { m_uzywany = false; }

private:
    jet::Database& m_baza;
    bool m_uzywany = false;
    QString m_najwyzszy;              // the highest stored first or last number ("" when none)
    QHash<QString, qint64> m_rodziny; // a family's highest stored running part (-1: none), once read
};

struct Nachodzenie {
    enum Wynik { Brak, Jest, Blad };
    Wynik wynik = Brak;
    QString blad;              // Blad: the driver's text (never empty)
    QString wspolnyNumer;      // Jest: the lowest prescription number the two sets share
    qint64 wspolnych = 0;      // Jest: how many they share
};
// Whether a stored set other than `pominiety` shares a prescription number its forms carry with
// `zestaw` (Jest: its id, numbers and prescriber in `zapisany`). Blad when the test could not be
// made (a query failed, a stored row could not be read): nothing is known then, and a set must
// not be stored on it. Exact also for sets not indexed yet: those IndeksujKolejke left in memory
// are looked up there, any other queued set is compared number by number.
Nachodzenie SzukajNachodzacego(jet::Database& baza, const _DaneRecepty& zestaw, _DaneRecepty* zapisany = nullptr,
                               int pominiety = -1);
// Every stored set that shares a prescription number its forms carry with `zestaw`, in id order
// (Jest, their ids in `idz`): as exact as SzukajNachodzacego. Blad when the search could not be
// made (`idz` empty then).
Nachodzenie SzukajNachodzacych(jet::Database& baza, const _DaneRecepty& zestaw, QList<int>& idz);
// The refusal of `zestaw`, which shares numbers with the stored set `zapisany` (Nachodzenie Jest).
QString KomunikatNakladania(const _DaneRecepty& zestaw, const _DaneRecepty& zapisany, const Nachodzenie& n);

} // namespace zakresy_zestawow
