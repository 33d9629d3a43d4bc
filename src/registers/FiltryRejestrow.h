// The list queries of the provider and prescriber registers: the filter boxes' texts and the
// clicked column turned into Jet SQL. Typed texts enter only as bound values (WarunekSQL.h),
// so "O'Neill", "50%" or "a_b" find themselves.
#pragma once

#include "data/WarunekSQL.h"

#include <QString>
#include <QStringList>

namespace rejestry {

// " order by <pole> asc|desc", or empty for an empty field name.
QString KlauzulaSortowania(const QString& pole, bool malejaco);

struct FiltrSwiadczeniodawcow {
    QString regon;  // prefix of `umowa`
    QString nazwa;  // inside any of `nazwa1` .. `nazwa7`
    QString skrot;  // inside `nazwa_skrot`
};
// The select of DANE_JEDNOSTKI; `sortowanie` is a KlauzulaSortowania or empty (by `nazwa1`).
ZapytanieSQL SqlSwiadczeniodawcow(const FiltrSwiadczeniodawcow& filtr, const QString& sortowanie);

struct FiltrLekarzy {
    QString numer;    // prefix of `numer_umowy` (PWZ)
    QString swiad;    // prefix of `domyslnySwiad`
    QString pesel;    // prefix of `kodLekarza`
    QString nazwisko; // inside `nazwa1`
};
ZapytanieSQL SqlLekarzy(const FiltrLekarzy& filtr, const QString& sortowanie);

// The field behind each grid column of the two lists, in column order.
const QStringList& KolumnySwiadczeniodawcow();
const QStringList& KolumnyLekarzy();

} // namespace rejestry
