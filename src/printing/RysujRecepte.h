// Drawing one print entry (a prescription form, a veterinary form or a pad cover page) into one
// slot of a printed page, on any QPainter: printer, PDF or preview.
#pragma once

#include "printing/RekordyWydruku.h"
#include "printing/UstawieniaFormularza.h"

#include <QList>
#include <QRect>
#include <QString>

class QPainter;
struct ZasiegiPieczatek;

// Where one drawn entry lies on its page, in the page's dots: the frame when it is drawn (its
// lines included) and the bars of every code, named for the user. What else the form prints is
// measured from the drawing itself.
struct ZasiegRecepty {
    QRect ramka;        // null: the form is printed without its frame
    int zakladka = 0;   // how far the bold lines that meet the frame reach beyond it
    struct Kod {
        QString nazwa;   // "kod numeru recepty", "kod REGON", ...
        QRect paski;
    };
    QList<Kod> kody;
    // Where the measuring of a whole job keeps the providers' stamps' bounds for its next forms
    // (see ZasiegPieczatki); none: each form bounds its stamp anew.
    ZasiegiPieczatek* pieczatki = nullptr;
};

// Draws the slot's print entry `blankiet.recepta` with the slot's options (`ramka`, `drukujPWZ`,
// `rysujLinie`, `pogrubioneLinie`, `liniePodzialu`, `centrujSwiadczeniodawce`, `stopka1`,
// `stopka2`) and the print settings `ustawienia`. An empty slot (`pusta`) draws nothing.
//
// - `canvas`: a painter whose coordinates are the page's device dots (a preview scales its
//   painter to show a page of dots; the drawing stays the same). Its state is the same afterwards.
// - `x`, `y`: top-left corner of column 0 of the slot's row, in dots.
// - `yPodzialu`: y of the division between the two rows of a six-form page; 0 for other slots.
// - `kolumna`: the slot's column 0, 1 or 2; the form starts at x + kolumna x (form width + gap).
// - `dpi`: the page's horizontal dots per inch; every millimetre and point size is converted with
//   it (vertical measures too), never with the painter device's own resolution.
// - `skalaKodu`: the page's dots per inch divided by the screen's pixels per inch; scales the
//   barcodes' narrow bar (with `ustawienia.Skala`).
// - `szerokosc`: form width in dots; 0 = from `ustawienia.gRecDrukSzerokosc`.
// - `zasieg`: when given, receives where the frame and the codes were drawn.
void RysujRecepte(const _Blankiet& blankiet, QPainter& canvas, double x, double y, double yPodzialu, int kolumna,
                  int dpi, double skalaKodu, int szerokosc, const UstawieniaFormularza& ustawienia,
                  ZasiegRecepty* zasieg = nullptr);
