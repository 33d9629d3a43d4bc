// Payment slips on a page canvas in printer dots: the Polish transfer / cash-deposit form (drawn
// whole, or its data only for overprinting a ready-printed form) and the ZUS contribution form.
// Positions are measured from the painter's origin as on an A4 page.
#pragma once

#include "printing/RekordyWydruku.h"

class QPainter;

// The transfer or cash-deposit form of `blankiet.przelew` in the slot's colours. `gorny`: the
// upper form of a two-form page, else the lower one; `zOdcinkiem`: one form at the page foot with
// the payer's receipt stub beside it. `dpi`: the printer's dots per inch; `skalaDruku`: the
// printer's dots per inch divided by the screen's, as a whole number. True.
bool RysujPrzelew(_Blankiet& blankiet, QPainter& canvas, bool gorny, bool zOdcinkiem, int dpi, double skalaDruku);

// With `nadrukNaBlankiet` set, only the data of the form, moved right by `przesuniecieBlankietu`
// millimetres, for a ready-printed form fed into the printer. True.
bool RysujPrzelew2(_Blankiet& blankiet, QPainter& canvas, bool gorny, bool zOdcinkiem, int dpi, double skalaDruku);

// One ZUS contribution form: the upper or the lower one of the page. The fourth argument is not read. True.
bool RysujPrzelewZUS(_Blankiet& blankiet, QPainter& canvas, bool gorny, bool nieuzywany, int dpi, double skalaDruku);

// The slips of a page of a payment-slip job (`przelew.rodzaj` 1 or 2): an overprint, an upper
// form with its stub, or an upper and a lower form; for ZUS the lower one grey and black.
// Other kinds draw nothing.
void RysujBlankietyPrzelewu(_Blankiet& blankiet, QPainter& canvas, int dpi, double skalaDruku);
