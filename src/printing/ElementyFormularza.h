// The small pieces the form drawing is made of: code texts (their check digit is
// DopiszCyfreKontrolna of data/NumeryRecepty.h), the barcode
// call with its fixed values, dashed lines and translucent overlays, pictures fitted into a box,
// the provider's RTF block and the colour tag of mini-HTML texts. Free functions; what they keep
// for the next forms is the caller's (ZasiegiPieczatek) or a few laid-out stamps of their own.
#pragma once

#include <QColor>
#include <QHash>
#include <QRect>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class QPainter;
struct _Blankiet;
struct _DaneRecepty;

// The prescriber code without its check digit: "30" and the digits of `lek_pwz`, zero-filled in
// front to 7 digits ("12345" -> "300012345"); longer numbers keep every digit. Empty for an empty
// `lek_pwz`.
QString KodZPrefiksem30(const _DaneRecepty& recepta);

// The text inside <FONT color="#RRGGBB"> ... </FONT> for a colour 0x00BBGGRR.
QString HtmlKolor(const QString& tekst, int kolor);

// A Windows colour value 0x00BBGGRR as a colour.
QColor KolorWindows(int kolor);

// Dashed line or translucent overlay, in device dots. `grubosc` >= 0: a black dashed line
// `grubosc` dots wide (dashes three widths long, gaps one width); -2000 or -2001: the rectangle
// tinted pink; any other negative value: a green diagonal band from the bottom-left to the
// top-right corner of the rectangle, -grubosc / 2 dots wide along each edge.
void RysujNakladke(QPainter& canvas, int x1, int y1, int x2, int y2, int grubosc);

// Fills a line's rectangle of whole dots. On a painter drawing dot for dot (paper, PDF) exactly
// the rectangle; on a painter scaled down (the preview) a side thinner than one device pixel is
// widened to one pixel about its middle, so thin lines never vanish from the screen.
void WypelnijKreske(QPainter& canvas, const QRect& r, const QColor& kolor = Qt::black);
// The same for lines drawn one after another, under one fill: a page gets one colour for them,
// not one a line (each costs the page stream and its compression).
void WypelnijKreski(QPainter& canvas, const std::vector<QRect>& kreski, const QColor& kolor = Qt::black);

// Draws the picture file into the box at (x, y); with `zachowajProporcje` scaled to fit, at the
// box's top or centred horizontally (never vertically). False, with nothing drawn, for an empty
// path, a missing or unreadable file, or a picture of at most one pixel in either direction.
bool RysujObraz(QPainter& canvas, const QString& plik, int x, int y, double szerokosc, double wysokosc,
                bool zachowajProporcje);

// Draws the slot entry's provider RTF block (`DANE_SW_RTF`) into the rectangle, laid out at the
// page's resolution `dpi`; text without a size of its own is Tahoma 10 points. With
// `dopasujDoWysokosci` a block taller than the rectangle is set in smaller type until it fits
// (down to half its size; below that it is cut at the rectangle's foot). The painter is unchanged.
void RysujRtf(const _Blankiet& blankiet, QPainter& canvas, const QRect& prostokat, int dpi,
              bool dopasujDoWysokosci = false);
// The height in dots of that block laid out `szerokosc` dots wide at its full size, as RysujRtf
// draws it into a rectangle of that width without `dopasujDoWysokosci`.
double WysokoscRtf(const _Blankiet& blankiet, int szerokosc, int dpi);
// The stamps' bounds found by ZasiegPieczatki, by the stamp's text, the box's width, the room and
// the resolution, for as long as the holder keeps them: one check of a long job bounds each
// provider's stamp once, not once a form.
struct ZasiegiPieczatek {
    struct Klucz {
        QString rtf;
        int szerokosc = 0, miejsce = 0, dpi = 0;
        bool operator==(const Klucz&) const = default;
        friend size_t qHash(const Klucz& k, size_t seed = 0) noexcept
        {
            return qHashMulti(seed, k.rtf, k.szerokosc, k.miejsce, k.dpi);
        }
    };
    // The bound's first and last dot from the box's left edge; none: it cannot be told so.
    QHash<Klucz, std::optional<std::pair<int, int>>> znane;
};

// A rectangle inside `pole` that holds all the ink of that block as the provider box draws it
// (into `pole` when its height fits `miejsce` dots, else fitted to `miejsce`), found without
// laying the block out; none when that cannot be told so. With `pamiec` a bound found before
// for the same stamp, width, room and resolution is taken from it, and a new one kept there.
std::optional<QRect> ZasiegPieczatki(const _Blankiet& blankiet, const QRect& pole, int miejsce, int dpi,
                                     ZasiegiPieczatek* pamiec = nullptr);

// Narrow bar of the codes in whole dots: trunc(Skala x 2 x 0.01 x skalaKodu), where skalaKodu is
// the printer's dots per inch divided by the screen's pixels per inch. At least 1.
int ModulKodu(int skala, double skalaKodu);

// Width in dots of an Interleaved 2 of 5 code of the digits (wide = 2 narrow); 0 for a text that
// cannot be encoded (empty, odd length, not digits).
int SzerokoscKodu(const QString& kod, int modul);

// Draws the code black on white, `wysokosc` dots high, from its left edge and top; no text. The
// painter's font, pen and brush are unchanged. Returns the width drawn (0: nothing drawn).
int RysujKod(QPainter& canvas, const QString& kod, int modul, int lewa, int gora, int wysokosc);
