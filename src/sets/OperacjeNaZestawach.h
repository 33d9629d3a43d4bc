// Operations of the print window on stored prescription sets, without the widgets: deleting and
// marking sets, splitting a set after its 300th form and pasting one set's provider or prescriber
// data into others.
#pragma once

#include "data/DaneRecepty.h"
#include "sets/ListaZestawow.h"

#include <QDateTime>
#include <QList>
#include <QString>

class TDataModuleFak;

// Forms kept by the first part of a split; only larger unprinted sets can be split.
inline constexpr int RozmiarCzesciPodzialu = 300;

enum class WynikPodzialu {
    Podzielono,
    BrakZestawu,         // the set cannot be loaded
    Wydrukowany,         // the set is marked printed (perhaps by another program since it was listed)
    ListaNumerow,        // the set keeps an explicit number list: not split
    BledneZakresy,       // its numbers do not count up to the expected number of forms
    NieZapisano          // the data file refused a part; nothing was changed
};

// Cuts an unprinted range set of `ilosc` forms after its 300th number: `pierwszy` keeps the set's
// id and the first 300 numbers, `drugi` is a new set (id -1) with the rest and everything else of
// the set. The number lists of the parts are left empty (ranges are rebuilt at print time).
WynikPodzialu PodzielNumeryZestawu(const _DaneRecepty& zestaw, int ilosc, _DaneRecepty& pierwszy,
                                   _DaneRecepty& drugi);

// Loads the set `idz` and splits it in the data file: the shortened set and the new set are
// written together or not at all. The set is read inside the write transaction, so a set another
// program marked printed meanwhile is refused (Wydrukowany), not split into two printed sets.
// `idNowego` gets the new set's id. A refused write shows the data module's own message (a
// duplicate range); the caller reports the failure.
WynikPodzialu PodzielZestaw(TDataModuleFak& dm, int idz, int ilosc, int* idNowego = nullptr);

// Deletes the sets `ids`, all of them or none: false when the data file refused one.
bool UsunZestawy(TDataModuleFak& dm, const QList<int>& ids);

// A set of the list stored now with other numbers than the list showed, or no longer stored.
struct ZestawInnyNizNaLiscie {
    ZestawZListy naLiscie;
    QString zmiana; // what happened, in Polish ("przeniesiono go na numery od … do …", "usunięto go")
};

// Marks the sets printed on `kiedy` (a set already marked keeps its first date), or clears the
// mark and the date, each only while it is stored with the numbers the list showed for it: read
// under the write lock of the one transaction that writes, so a set another program moves onto
// other numbers or deletes meanwhile is left as it is and added to `inne`. All or nothing: false
// when the data file refused a read or a write (nothing changed).
bool UstawZestawyWydrukowane(TDataModuleFak& dm, const QList<ZestawZListy>& zestawy, bool wydrukowany,
                             const QDateTime& kiedy, QList<ZestawInnyNizNaLiscie>& inne);
// What the user is told of those sets: each by prescriber, provider and the numbers the list
// showed, with what happened to it.
QString KomunikatInnychNizNaLiscie(const QList<ZestawInnyNizNaLiscie>& inne, bool wydrukowany);

// A set printed whose stored copy was changed or deleted since the print list was built from it.
struct ZestawZmienionyPoWydruku {
    _DaneRecepty wydrukowany; // as the print list was built from it
    QString zmiana;           // what changed, in Polish ("zmieniono jego numery recept", "usunięto go")
};

// The mark after a print: the sets `wydrukowane` (each as the print list was built from it) are
// marked printed on `kiedy` when stored unchanged since. A set changed or deleted in the meantime
// is left as it is and added to `zmienione`: its paper shows it as it was. All or nothing, in one
// write transaction: false when the data file refused a write (nothing marked).
bool OznaczWydrukowaneZestawy(TDataModuleFak& dm, const QList<_DaneRecepty>& wydrukowane, const QDateTime& kiedy,
                              QList<ZestawZmienionyPoWydruku>& zmienione);
// What the user is told of those sets: each set by prescriber and provider, what changed, and the
// numbers printed for it (first and last), so that the sheets can be found.
QString KomunikatZmienionychPoWydruku(const QList<ZestawZmienionyPoWydruku>& zmienione);

enum class GrupaDanychZestawu { Swiadczeniodawca, Lekarz };

// Writes the provider (or prescriber) columns of the set `idSkopiowanego`, as stored now, into
// each set of `cele` other than itself. Everything else of a target stays, its printed flag and
// printing date included. Returns how many sets were written; -1 when the copied set cannot be
// loaded. A target that is gone or cannot be written is skipped.
int WklejDaneZestawu(TDataModuleFak& dm, int idSkopiowanego, const QList<int>& cele, GrupaDanychZestawu grupa);
