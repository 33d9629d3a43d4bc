// Texts of a payment slip made from its job data (amount with digit abbreviations, accounts and
// tax number as printed), and the lettering a slip needs on a canvas in printer dots: one
// character per cell, rotated text, and the top and bottom edges of a field.
#pragma once

#include "printing/RekordyWydruku.h"

#include <QString>

class QPainter;
namespace fonts {
class WinFont;
}

// "PLN", "USD", "EUR" (any letter case) give "zł", "$", "€"; any other code comes back as it is.
QString SymbolWaluty(const QString& waluta);

// The amount with one abbreviation per digit: 1234.56 PLN -> "jed*dwa*trz*czt* zł 56/100";
// a negative amount starts with "minus ".
QString KwotaCyframiSlownie(const _PrzelewDane& przelew);

// The amount as the slip's amount cells print it: two decimals after ",".
QString KwotaDoKratek(double kwota);

// The payee's (payer's) account, with every blank removed when `usunSpacje` is set.
QString RachunekBezSpacji(const _PrzelewDane& przelew, bool usunSpacje);
QString RachunekZleceniodawcyBezSpacji(const _PrzelewDane& przelew, bool usunSpacje);
// The tax number without its dashes.
QString NipBezKresek(const _PrzelewDane& przelew);

// The payee's 26-character account grouped for reading ("12 3456 ... 3456 ", 33 characters) and
// kept in `rachunekOdbiorcySformatowany`; any other length gives "00 0000 0000 0000 0000 0000 0000".
QString FormatujNrb(_PrzelewDane& przelew);

// Letters `tekst` one character per cell: characters `pierwszy` (from 1) onward, at most `ile`,
// the i-th at (x + i x cell + cell / 4, y) with the top of its character cell at y; with `calosc`
// the whole text once at (x + cell / 4, y). Positions truncated to whole dots; the painter's pen
// colour; an empty text draws nothing.
void TekstWKratkach(QPainter& canvas, const fonts::WinFont& czcionka, int x, int y, double kratka, int pierwszy,
                    int ile, const QString& tekst, bool calosc);

// Text written at `kat` degrees (90: upward) from (x, y), in Tahoma with a cell 12 x `skala` dots
// high and characters 6 x `skala` dots wide on average, in the painter's pen colour. The font
// takes the page's `dpi`, never the painter device's (a preview image has none of its own). True.
bool TekstPionowy(QPainter& canvas, const QString& tekst, int x, int y, int kat, double skala, int dpi);

// The top and bottom edges of a field with the painter's pen: (x1, y1)-(x2, y1) and (x1, y2)-(x2, y2).
void RysujKrawedziePola(QPainter& canvas, int x1, int y1, int x2, int y2);
