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

// One set of a print and what of it went to paper.
struct WydrukZestawu {
    _DaneRecepty zestaw;      // as the print list was built from it
    QStringList numery;       // the numbers of its forms printed (a kind with numbers), in print order
    int formularzy = 0;       // its forms in the print list
    int wydrukowanych = 0;    // of them, those on the pages printed
    bool caly() const { return formularzy > 0 && wydrukowanych == formularzy; }
};

// The sets of a print list (each as loaded for it, in list order) with the forms of each that are
// on the printed entries `wydrukowaneWpisy` (indexes into `wpisy`, the print list's entries).
QList<WydrukZestawu> ZestawyNaPapierze(const QList<_DaneRecepty>& zestawy, const QList<_DaneRecepty>& wpisy,
                                       const QList<int>& wydrukowaneWpisy);

// A set the user is told of after the mark, as its forms went to paper.
struct ZestawPoWydruku {
    enum Stan {
        Niezaznaczony,          // changed (moved, marked, pasted into) or deleted meanwhile: not marked
        ZaznaczonyMimoZmian,    // marked: all its numbers went to paper, but its data changed meanwhile
        WydrukowanyDwukrotnie,  // another program marked it printed meanwhile: printed there too, its numbers are on two papers
        WydrukowanyCzesciowo    // only some of its forms printed (a page range): not marked, those numbers would print again
    };
    Stan stan = Niezaznaczony;
    _DaneRecepty wydrukowany; // as the print list was built from it (the data on the paper)
    QString zmiana;           // what changed, in Polish ("zmieniono jego numery recept", "usunięto go")
    QStringList numery;       // the numbers the line names (none: a kind without numbers, `liczba` forms)
    int liczba = 0;
};

// The mark after a print, in one write transaction, on the sets as stored then: every stored set
// all of whose numbers went to paper in this print is marked printed on `kiedy`, whatever else
// changed in it (both parts of a set split meanwhile, the new one found by its numbers); a set of
// a kind without numbers is marked when all its forms were printed and it is stored unchanged.
// A set stored as printed stays as it is. Told in `zmienione`: a set printed whole but changed or
// deleted meanwhile (not marked), a set marked although its data changed (its forms carry the data
// from before; printed numbers no set holds now are told as changed numbers), a set another program
// marked printed meanwhile (its numbers may be on two papers), and a set still stored unmarked of
// which only some forms with numbers were printed (not marked). All or nothing: false when
// the data file refused a write or a read (nothing marked).
bool OznaczWydrukowaneZestawy(TDataModuleFak& dm, const QList<WydrukZestawu>& wydrukowane, const QDateTime& kiedy,
                              QList<ZestawPoWydruku>& zmienione);
// What that mark would do with the sets as stored now, read without a transaction and writing
// nothing: how many sets it would mark (`ile`), and what it would tell. For the question before it.
bool PrzewidzOznaczeniePoWydruku(TDataModuleFak& dm, const QList<WydrukZestawu>& wydrukowane, int& ile,
                                 QList<ZestawPoWydruku>& zmienione);
// What the user is told of those sets, in one message: each set by prescriber and provider (as
// printed), what changed, and the numbers on this paper (first and last), so that the sheets can
// be found.
QString KomunikatZmienionychPoWydruku(const QList<ZestawPoWydruku>& zmienione);

enum class GrupaDanychZestawu { Swiadczeniodawca, Lekarz };

// Writes the provider (or prescriber) columns of the set `idSkopiowanego`, as stored now, into
// each set of `cele` other than itself. Everything else of a target stays, its printed flag and
// printing date included. Returns how many sets were written; -1 when the copied set cannot be
// loaded. A target that is gone or cannot be written is skipped.
int WklejDaneZestawu(TDataModuleFak& dm, int idSkopiowanego, const QList<int>& cele, GrupaDanychZestawu grupa);
