// Where the prescription numbers of the stored sets lie (ZESTAWY_ZAKRESY) and the overlap test
// of a set against them: plain functions over the data file's connection.
#pragma once

#include "data/DaneRecepty.h"
#include "platform/jet/JetDatabase.h"

#include <QString>
#include <QVariantList>

namespace zakresy_zestawow {

// The number columns of a set row, in the order zestawWiersza reads them from column `od` on.
extern const QString kKolumnyNumerow;
// The numbers and kind of a set from a row read with kKolumnyNumerow starting at column `od`.
_DaneRecepty zestawWiersza(const QVariantList& w, int od);

// Indexes where the numbers lie of the sets queued in ZESTAWY_ZAKRESY_NOWE (added or changed
// since the last call). True when done or when there is nothing to index (also in a file without
// the index); false with the driver's text in `blad` when the index could not be written, the
// sets then staying queued. `wlasnyPunkt` false: inside a savepoint of the caller's, which takes
// everything back on a failure.
bool Indeksuj(jet::Database& baza, bool wlasnyPunkt, QString& blad);

struct Nachodzenie {
    enum Wynik { Brak, Jest, Blad };
    Wynik wynik = Brak;
    QString blad; // Blad: the driver's text (never empty)
};
// Whether a stored set other than `pominiety` shares a prescription number its forms carry with
// `zestaw` (Jest: its id, numbers and prescriber in `zapisany`). Blad when the test could not be
// made (a query failed, a stored row could not be read): nothing is known then, and a set must
// not be stored on it.
Nachodzenie SzukajNachodzacego(jet::Database& baza, const _DaneRecepty& zestaw, _DaneRecepty* zapisany = nullptr,
                               int pominiety = -1);

} // namespace zakresy_zestawow
