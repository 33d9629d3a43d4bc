// Pieces of the issued prescription's drawing shared by its two layouts: the prescription-type
// tests and the provider lines of the fixed layout.
#pragma once

#include "data/RekordyRecept.h"

#include <QString>

class KanwaTekstu;

// An Rp prescription: type "Rp" or empty.
bool CzyRp(const _ReceptaInfo& recepta);
// The type mark: "Rpw" for an Rpw prescription, otherwise "Rp".
QString OznaczenieRp(const _ReceptaInfo& recepta);

// The provider's six lines in the canvas's face at a cell height of trunc(wysokoscCzcionki): the
// first two bold when gUzyjBold is on, the rest plain, each starting at `left` or centred on
// `srodek`; the first line's top at `top`.
void RysujDaneSwiadczeniodawcy(const _ReceptaInfo& recepta, KanwaTekstu& canvas, double left, double top,
                               double srodek, bool doLewej, double wysokoscCzcionki);

// Corner crosses of half-length `ramie` dots at the form's corners (X, Y) and (X + Wd, Y + Hd);
// the two left ones only in the first slot (a slot to the right shares its neighbour's).
void RysujKrzyzykiRogow(KanwaTekstu& canvas, int X, int Y, int Wd, int Hd, int ramie, int pozycja);

// A barcode is made only from a source of exactly `dlugosc` digits.
bool ZrodloKodu(const QString& zrodlo, int dlugosc);
// The barcode texts with their check digit: the PESEL (12 digits), "30" + PWZ (10 digits) and
// "2" + REGON + "000" (14 digits).
QString KodPesel(const QString& pesel);
QString KodPwz(const QString& pwz);
QString KodRegon(const QString& regon);

class QPainter;
void RysujRecepteZKodami(const _ReceptaInfo& recepta, QPainter& canvas, double W, double H, double dpm, double scale,
                         int alignH, int alignV, double offX, double offY, int pozycja, int liczba, int ramka,
                         bool kodPesel, bool drukowanie);
