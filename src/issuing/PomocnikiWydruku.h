// Pieces every issuing printout is made of: a text laid out by a text style, lines of three
// kinds, a picture fitted into a box, colours, the placement and frame of one document on its
// area, and the patient's, prescriber's and entitlement texts. No state between calls; all
// positions in device dots, lengths from records in millimetres times a scale in dots per mm.
#pragma once

#include "data/RekordyRecept.h"

#include <QString>

class Plotno;
class QImage;
namespace fonts { class WinFont; }

// Where a text goes against the given top: below it (the text's top edge at top + Y) or above
// it (the text's bottom edge Y above top).
enum class Umiejscowienie { Ponizej, Powyzej };

// Draws `tekst` in the style (face, cell height trunc(Wielkosc x skala), colour, bold, italic)
// and returns the y just under it. One line unless `zawijaj` and below: alignment 0 at
// X x skala from `lewa`, 2 against the right edge less X x skala, 1 centred in the width (X not
// used), any other nothing. Wrapped: word-broken inside the width less X x skala on both sides,
// aligned the same way. An empty line still advances by one line. The canvas keeps the font.
double RysujTekstParam(const _ReceptaInfo& recepta, Plotno& plotno, double lewa, double gora, double szerokosc,
                       Umiejscowienie umiejscowienie, _ReceptaParamItem styl, double skala, const QString& tekst,
                       bool zawijaj);

// Sets the canvas font to the style's, as RysujTekstParam draws in it.
void UstawCzcionkeStylu(Plotno& plotno, const _ReceptaParamItem& styl, double skala);
// That font, for measuring without a canvas.
const fonts::WinFont& CzcionkaStylu(const _ReceptaParamItem& styl, double skala);
// The width in dots a text of the style wrapped from `lewa` in `szerokosc` is broken in, as
// RysujTekstParam wraps it: the width less X x skala on both sides, not below 0.
int SzerokoscZawijania(const _ReceptaParamItem& styl, double lewa, double szerokosc, double skala);

// The text as word-broken in `szerokosc` dots in the font, cut to its first `linii` lines, the
// last ending in "…" inside the width; the whole text when it has no more lines (or `linii` < 0),
// unless `wielokropek`: then its last line drawn ends in "…" even when nothing follows it.
QString PrzytnijDoLinii(const fonts::WinFont& font, double szerokosc, const QString& tekst, int linii,
                        bool wielokropek = false);

// A line in the line style of a layout set (its head: KolorLinii, GruboscLinii, the dashed-line
// fields): kind 1 solid with the canvas pen, trunc(GruboscLinii x skala) dots, whole dots;
// kind 2 dashed (unless BezLiniiPrzerywanych), GruboscLiniiPrzerywanej x skala wide, dashes and
// gaps DlugoscKreski x skala pen widths long; kind 3 solid, GruboscLinii x skala wide. Kinds 2
// and 3 are smoothed, at floating positions. Any other kind draws nothing.
void RysujLinieGdiPlus(const _ReceptaInfo& recepta, Plotno& plotno, const _ReceptaParamSet& styl, double x1, double y1,
                       double x2, double y2, int rodzaj, double skala);

// Red, green and blue of a colour, each 0..255.
struct KolorTrojka {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const KolorTrojka&) const = default;
};
// -1 is white; a system colour (0x80000000 + index) is read from the application's palette;
// any other value is 0x00BBGGRR.
void UstawKolorRGB(KolorTrojka& trojka, int kolor);
KolorTrojka KolorRGB(int kolor);

// The picture fitted into the box at (lewa, gora) of trunc(szerokosc) x trunc(wysokosc): limited
// by the height it is centred horizontally, limited by the width it sits at the top. 1 when
// drawn; 0 for an empty name, an unreadable file or a picture without pixels. The last argument
// is not read.
int RysujObrazProporcjonalnie(Plotno& plotno, const QString& plik, int lewa, int gora, double szerokosc,
                              double wysokosc, double = 1.0);
// The same for a picture already in memory.
int RysujObrazProporcjonalnie(Plotno& plotno, const QImage& obraz, int lewa, int gora, double szerokosc,
                              double wysokosc, double = 1.0);

// Placement of one document (sheet or form) on its area, every step truncated toward zero:
// x0 from the horizontal alignment (0 left, 1 centred, 2 right) of SzerRec x dpm in the area's
// width, times the scale, plus MargX x dpm x scale; y0 the same vertically; then the slot's
// offsets. W, H: the document's size; ramie: half-length of a corner cross (6 mm).
struct PolozenieDokumentu {
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    int ramie = 0;
    double u = 0;   // one millimetre in dots at the scale
};
PolozenieDokumentu PolozDokument(const _ReceptyWymiary& wymiary, double szerokoscObszaru, double wysokoscObszaru,
                                 double punktowNaMm, double skala, int alignH, int alignV, double offsetX,
                                 double offsetY);
// The frame of a document with a solid black one-dot pen: kind 1 the outline, its right and
// bottom sides `wciecie` dots inside the document's size; kind 2 crosses at the four corners,
// the two left ones only at position 1 (further slots share them with the slot on their left);
// any other kind nothing. The pen is solid, one dot, black afterwards.
void RysujRamkeDokumentu(Plotno& plotno, const PolozenieDokumentu& p, int rodzajRamki, int pozycja, int wciecie);

// Texts of the patient, the prescriber and the prescription.
// The identity document: 1 its kind, 2 kind ": " number, 3 as 2 with " (" country ")" (empty
// without a country), 4 number " (" country ")", 5 the country; other forms empty.
QString OpisDokumentuTozsamosci(const _PacjentInfo& pacjent, int forma);
// Name and surname with the age from `data_ur` ("dd-MM-yyyy"): months under 3 years, else years
// with the Polish plural ("lata" for 2-4 outside 12-14, "lat" otherwise); with `dzieciISeniorzy`
// only below 18 and from 65 years; without it a SENIOR mark from 75 years.
QString OpisPacjentaZWiekiem(const _PacjentInfo& pacjent, bool dzieciISeniorzy, const QDate& dzis = QDate::currentDate());
QString OpisUlicy(const _PacjentInfo& pacjent);
QString OpisMiejscowosci(const _PacjentInfo& pacjent);
QString ImieNazwiskoLekarza(const _ReceptaWystawcaInfo& wystawca);
// The entitlement code: `uprawnienia` before its first "-", trimmed.
QString KodUprawnien(const _ReceptaInfo& recepta);
// "lata" or "lat" after a number of years.
QString SlowoLat(int lata);
