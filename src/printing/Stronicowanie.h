// Pagination of a prescription print list: how many form pages, which print entry goes into
// which slot of a page (in sequence or in stack order), where the slots lie in printer dots,
// and the pick-up receipts that follow the form pages. No pixels here.
#pragma once

#include "printing/RekordyWydruku.h"

#include <QList>
#include <QString>

// Slot positions of a page in printer dots, worked out from the horizontal resolution (also
// for vertical measures, as the forms were always laid out).
struct MiaryStrony {
    int szerokoscFormularza = 0;   // W
    int lewyMargines = 0;          // X0
    int gornyMargines = 0;         // Y0
    int przesuniecieRzedu = 0;     // S
    int drugiRzad = 0;             // Y1: top of the second row of a six-form page
    int liniaPodzialu = 0;         // D1: its division line
};

// `wysokoscDruku` and `marginesFizycznyY` in dots; the millimetre values are the settings
// gRecDrukSzerokosc, gRecDrukMargX, gRecDrukMargY and gOdstepDrugiejLiniiRecept.
MiaryStrony WyznaczMiaryStrony(int dpiX, int wysokoscDruku, int marginesFizycznyY, double szerokoscMm,
                               double margXMm, int margYMm, int przesuniecieRzeduMm);

// Number of form pages for `liczbaWpisow` entries. `stos` 1 lays whole pads of `naPaczke`
// entries side by side across `naStronieListy` slots; any other value cuts the list by
// `naStronieDruku` a page. A pad length below 1 counts as 1; a partly filled last pad still
// gets its pages.
int LiczbaStronFormularzy(int liczbaWpisow, int naStronieDruku, int naStronieListy, int stos, int naPaczke);

// One slot of a page: the print entry it shows and where the form drawing places it.
struct SlotStrony {
    int indeks = 0;       // print entry, from 0 (past the end: an empty slot)
    int x = 0;
    int y = 0;
    int yPodzialu = 0;
    int kolumna = 0;
    int szerokosc = 0;    // 0: the form drawing takes the width from the settings
    bool operator==(const SlotStrony&) const = default;
};

// The slots of page `strona` (from 1) in drawing order. `liczbaStron` is the number of form
// pages (the block length of stack order).
QList<SlotStrony> SlotyStrony(int strona, int naStronieDruku, int stos, int liczbaStron, const MiaryStrony& m);

// One pick-up receipt page: the set whose first form entry opens it.
struct PokwitowanieZestawu {
    int indeksPierwszej = 0;   // that entry in the print list
    QString lekarz;            // name, speciality and, when known, " [ PESEL: …]"
    QString pierwsza;          // recepty_start
    QString ostatnia;          // recepty_end
    int liczba = 0;            // forms of the set in the print list
};

// A receipt for every set of the list, in list order.
QList<PokwitowanieZestawu> PokwitowaniaListy(const __RecpetyDruk& lista);

// The lines of a receipt page as printed, in order (the third line is empty).
QStringList LiniePokwitowania(const PokwitowanieZestawu& p);
