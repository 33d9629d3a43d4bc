// The columns of ZESTAWY_RECEPT a store of a set writes, and their values, in the order written;
// what differs between two records of one set in those columns.
#pragma once

#include "data/DaneRecepty.h"

#include <QVarLengthArray>
#include <QVariant>
#include <utility>

struct KolumnyZestawu {
    QVarLengthArray<std::pair<const char*, QVariant>, 48> kolumny; // no allocation a set

    qsizetype odNumerow = -1; // where the number columns begin (their order: start, end, kind, range, count, list)
};

// Which groups of a set's columns a store writes, besides its print mark.
struct GrupyKolumn {
    bool swiadczeniodawca = true, lekarz = true, numery = true;
};

// The columns a store of `z` writes: `dataWpr` as the entry date (not written when invalid), the
// groups chosen and `iloscRecept` as the form count.
KolumnyZestawu KolumnyZapisuZestawu(const _DaneRecepty& z, const QVariant& dataWpr, GrupyKolumn g, int iloscRecept);

// Which groups of two records of one set differ in what a store writes back (the groups chosen,
// and always the numbers and the print mark), compared as stored: texts exactly, dates as their
// stored text, a number list in its storage form. What the load evens out (a specialty in either
// column, a REGON flag not yet stored) is no difference.
struct ZmianyZestawu {
    bool wydruk = false, numery = false, swiadczeniodawca = false, lekarz = false, pacjent = false;
};
ZmianyZestawu PorownajZestawy(const _DaneRecepty& a, const _DaneRecepty& b, GrupyKolumn g);
// What changed between the set as read and as stored now, as the user is told it ("oznaczono go
// jako wydrukowany, zmieniono jego numery recept"); empty when nothing.
QString OpisZmianZestawu(const ZmianyZestawu& z, const _DaneRecepty& wczytany, const _DaneRecepty& teraz);
// What is said of a set deleted since it was read.
QString OpisUsunieciaZestawu();
// What changed in a set since it was read, `teraz` being the set as stored now (null: deleted since):
// empty when neither the groups `g` nor its numbers and print mark changed.
QString ZmianaOdWczytania(const _DaneRecepty& wczytany, const _DaneRecepty* teraz, GrupyKolumn g = {});
