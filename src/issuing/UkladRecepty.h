// Pieces of the issued prescription's drawing shared by its two layouts: the prescription-type
// tests, the barcode texts and the provider lines of the fixed layout.
#pragma once

#include "data/RekordyRecept.h"

#include <QString>

class Plotno;

// An Rp prescription: type "Rp" or empty.
bool CzyRp(const _ReceptaInfo& recepta);
// The type mark: "Rpw" for an Rpw prescription, otherwise "Rp".
QString OznaczenieRp(const _ReceptaInfo& recepta);

// A barcode is made only from a source of exactly `dlugosc` digits.
bool ZrodloKodu(const QString& zrodlo, int dlugosc);
// The barcode texts with their check digit: the PESEL (12 digits), "30" + PWZ (10 digits) and
// "2" + REGON + "000" (14 digits).
QString KodPesel(const QString& pesel);
QString KodPwz(const QString& pwz);
QString KodRegon(const QString& regon);

// The provider's six lines in the canvas's face at a cell height of trunc(wysokoscCzcionki): the
// first two bold when gUzyjBold is on, the rest plain, each starting at `left` or centred on
// `srodek`; the first line's top at `top`.
void RysujDaneSwiadczeniodawcy(const _ReceptaInfo& recepta, Plotno& plotno, double left, double top, double srodek,
                               bool doLewej, double wysokoscCzcionki);
