// The columns of ZESTAWY_RECEPT a store of a set writes, and their values, in the order written.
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
