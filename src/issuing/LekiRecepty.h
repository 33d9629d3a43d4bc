// The drug area of an issued prescription: the texts of each drug line in drawing order (name
// with its markers, payment level, form and strength, package, amount of substance, dosage,
// exceeded doses, or the text of a compounded drug), drawn with the text styles of a layout set
// or with the canvas font.
#pragma once

#include "data/RekordyRecept.h"

#include <QList>
#include <QString>

#include <limits>

class Plotno;

enum class LiniaLeku {
    Nazwa,              // name, " „nie zamieniać”", " „Cito”"; empty for a compounded drug
    Odplatnosc,         // payment level, beside the name
    PostacDawka,
    Opakowanie,
    Substancja,         // amount of substance in words
    Dawkowanie,
    DawkaJednorazowa,   // exceeded single dose
    DawkaDobowa,        // exceeded daily dose
    Receptura,          // text of a compounded drug
};

struct TekstLeku {
    LiniaLeku rodzaj;
    QString tekst;
};

// The texts of every drug that is drawn, one list a drug, in drawing order. The payment level is
// left out when `ukryjOdplatnosc` is on, or when gBlokuj100Proc is on and it reads "100%" once
// trimmed. A compounded drug is the last one drawn.
QList<QList<TekstLeku>> TekstyLekow(const _ReceptaInfo& recepta, bool ukryjOdplatnosc);

// Both drawers keep the drug area above `dol` (dots): when the lines run lower, those that do not
// fit are left out and the last line drawn ends in "…"; lines that fit are drawn as they stand.
// The drugs that lose any of their text so, wholly or in part, are added to the canvas's
// pominieteLeki.

// With the text styles 41 to 49 of the set, at `scale` dots per millimetre; the drug column spans
// left ... left + width, the payment column of `szerokoscOdplatnosci` dots lies right of it. Drug
// i starts at trunc(i x krok + top), or lower when the drug before ended lower. `wysokoscCzcionki`
// and `milimetr` are not read.
void RysujLekiParam(const _ReceptaInfo& recepta, const _ReceptaParamSet& zestaw, Plotno& plotno, double left,
                    double top, double width, double wysokoscCzcionki, double krok, int szerokoscOdplatnosci,
                    bool ukryjOdplatnosc, int milimetr, double scale,
                    double dol = std::numeric_limits<double>::infinity());

// With the canvas font (face and height set by the caller): names bold when gUzyjBold is on,
// package lines right-aligned, each text word-wrapped in the drug column. `milimetr` is one
// millimetre in dots (the extra spacing gInterlinia before exceeded doses); the payment level, when
// shown, stands one line below the name's top at left + width + przesuniecieOdplatnosci / 3.
void RysujLeki(const _ReceptaInfo& recepta, Plotno& plotno, double left, double top, double width,
               double wysokoscCzcionki, double krok, int przesuniecieOdplatnosci, bool ukryjOdplatnosc,
               int milimetr, double dol = std::numeric_limits<double>::infinity());
