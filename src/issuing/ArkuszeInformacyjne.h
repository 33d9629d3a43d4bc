// The information sheets handed to a patient for electronic documents: the e-referral sheet and
// the e-prescription sheet, each drawn for one entry of the program-wide list gERecepty in an
// area the size of one prescription form; and dates in words.
#pragma once

#include "data/RekordyRecept.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Plotno;

// The slot call of the print window: recepta (dimensions, patient, issuer's name=value text,
// display options), the canvas, the area in dots, dots per millimetre, scale, alignment (0 left/
// top, 1 centred, 2 right/bottom), offsets in dots, the entry of gERecepty, the position on the
// sheet (1-3, for the corner crosses), the documents a sheet (not read), the frame (1 outline,
// 2 corner crosses) and the PESEL flag. An index outside the list draws nothing.
void RysujInformacjeOSkierowaniu(const _ReceptaInfo& recepta, Plotno& plotno, double szerokoscObszaru,
                                 double wysokoscObszaru, double punktowNaMm, double skala, int alignH, int alignV,
                                 double offsetX, double offsetY, int indeks, int pozycja, int naKartce, int ramka,
                                 bool pokazPesel);
void RysujInformacjeOReceptach(const _ReceptaInfo& recepta, Plotno& plotno, double szerokoscObszaru,
                               double wysokoscObszaru, double punktowNaMm, double skala, int alignH, int alignV,
                               double offsetX, double offsetY, int indeks, int pozycja, int naKartce, int ramka,
                               bool pokazPesel);

// The e-prescription sheet of entry `indeks` with its prescriptions from `od`, `ile` of them: the
// sheets an entry takes when its prescriptions do not all fit above the statement at the foot
// (numer of liczba; one sheet when they fit). A prescription too long for a sheet alone keeps
// `liniiTresci` lines of its text (-1: all of them).
struct CzescInformacjiOReceptach {
    int od = 0;
    int ile = 0;
    int numer = 1;
    int liczba = 1;
    int liniiTresci = -1;
};
// How the entry's prescriptions go onto sheets for these dimensions at this scale; the same on
// every canvas.
QList<CzescInformacjiOReceptach> PodzialInformacjiOReceptach(const _ReceptyWymiary& wymiary, int indeks,
                                                            double skala = 1.0);
// Sheet `czesc` (from 0) of the entry; the slot call above draws the first.
void RysujCzescInformacjiOReceptach(const _ReceptaInfo& recepta, Plotno& plotno, double szerokoscObszaru,
                                     double wysokoscObszaru, double punktowNaMm, double skala, int alignH, int alignV,
                                     double offsetX, double offsetY, int indeks, int pozycja, int naKartce, int ramka,
                                     bool pokazPesel, int czesc);

// What keeps entry `indeks` from being printed as an e-prescription sheet, one Polish line for each
// date that does not read, naming the document (from 1), the prescription as its heading reads
// and the date (its control and invisible format characters written out, ZnakiWidoczne): a start
// date that is not yyyymmdd, or a year's prescription whose start (its own date, else the
// package's) is not one or is missing. Empty when every date reads. The sheet of such an entry is
// not drawn: its drawer throws these lines instead.
QStringList BledneDatyInformacjiOReceptach(int indeks);

// "5 marca 2024 r.": the day without a leading zero, the month's name from gNazwyMiesiecy, the year.
QString DataSlownie(const QDate& data);
// A date written yyyymmdd (further characters ignored); an invalid date when it is not one.
QDate DataZTekstuRRRRMMDD(const QString& tekst);
// The issuer text of the e-referral sheet from the issuer's name=value lines.
QString OpisWystawcySkierowania(const QStringList& wystawca);
