// The canvas the issuing printouts draw on: a painter in device dots that keeps, between calls,
// the state a Windows canvas keeps (font, pen), and knows whether it is the printer's page while
// printing (also into a PDF) or a preview picture. Text is placed by the top of its character
// cell and measured by the cell height, as Windows text calls do.
#pragma once

#include "platform/fonts/WrappedText.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <initializer_list>

class QPainter;

namespace fonts { class WinFont; }

// Truncation toward zero, as every position of the issuing printouts is rounded; a value out of
// the int range (or not a number) is clamped instead of being undefined.
int T(double v);

// `tekst` shortened at its end until it, with "…" after it, is at most `szerokosc` wide as
// `szerokoscTekstu` measures; blanks before the "…" are dropped.
QString ZWielokropkiem(const QString& tekst, double szerokosc, const std::function<double(const QString&)>& szerokoscTekstu);

// Drugs of an issued prescription left out for want of room: those of which anything is missing,
// and how many of them were drawn in part (the first of those left out, as a rule).
struct PominieteLeki {
    int lekow = 0;
    int wCzesci = 0;
    PominieteLeki& operator+=(const PominieteLeki& p)
    {
        lekow += p.lekow;
        wCzesci += p.wCzesci;
        return *this;
    }
    PominieteLeki operator-(const PominieteLeki& p) const { return {lekow - p.lekow, wCzesci - p.wCzesci}; }
    bool operator==(const PominieteLeki&) const = default;
};

class Plotno {
public:
    // `drukowanie`: the painter draws a printed page (printer or PDF), not the preview picture.
    explicit Plotno(QPainter& painter, bool drukowanie = false);

    QPainter& painter() const { return *m_painter; }
    bool drukowanie() const { return m_drukowanie; }

    // The canvas font: face, height as a character-cell height in dots (a positive Windows font
    // height), style and colour (0x00BBGGRR). Set the fields directly; the next text uses them.
    struct Czcionka {
        QString nazwa = QStringLiteral("Tahoma");
        int wysokosc = 13;
        bool pogrubiona = false;
        bool kursywa = false;
        int kolor = 0;
    };
    Czcionka czcionka;

    // The canvas pen of solid lines: width in dots (0 and 1 are one dot) and colour (0x00BBGGRR).
    struct Pioro {
        int szerokosc = 1;
        int kolor = 0;
    };
    Pioro pioro;

    // The font the canvas draws with now (made once per face, cell height and style).
    const fonts::WinFont& font() const;
    // The height of a text in the canvas font: the cell height (empty texts too).
    int WysokoscTekstu(const QString& tekst = QStringLiteral("pP")) const;
    // Advance width of the text in whole dots.
    int SzerokoscTekstu(const QString& tekst) const;
    // One line with the top-left corner of its cell at (x, y), in the font's colour, on a clear
    // background.
    void TextOut(int x, int y, const QString& tekst);
    // Word-broken text inside the rectangle's width from its top (Windows formatted drawing with
    // word breaking); returns the height drawn, one cell height a line.
    int RysujTekstZawijany(const QRect& prostokat, const QString& tekst, fonts::Align wyrownanie);

    // The box of the document being drawn and one millimetre in dots there: the fitted texts
    // below keep inside it. An empty box sets no bound.
    QRect granica;
    double milimetr = 0;

    // Drugs the drawings on this canvas left out for want of room, counted by the drug drawers:
    // the print tells the user how many.
    PominieteLeki pominieteLeki;

    // One line in the canvas font between `od` and `doX` (dots): `polozenie` gives the left edge
    // for a width. A line that fits is drawn there as it is; a wider one is set smaller, down to
    // about two thirds of its height (not under 2 mm), its baseline where the full line's would
    // be, and cut with "…" when even that is too wide; either is kept between the bounds. The
    // canvas font is the same afterwards.
    void TekstWZakresie(int y, const QString& tekst, double od, double doX,
                        const std::function<double(double szerokosc)>& polozenie);
    // The same between the box's edges less `odstep` dots (no bound without a box).
    void TekstWGranicy(int y, const QString& tekst, double odstep,
                       const std::function<double(double szerokosc)>& polozenie);

    // A straight line with the canvas pen, its end point included; never anti-aliased. Lines
    // along an axis are whole rows or columns of dots: a pen w dots wide covers w rows centred
    // on the line (the extra row of an even width above it).
    void Linia(int x1, int y1, int x2, int y2);
    // Connected lines through the points, with the canvas pen.
    void Lamana(std::initializer_list<QPoint> punkty);

    // Sets the document's box for a drawing and puts the previous one back at its end.
    class Granica {
    public:
        Granica(Plotno& plotno, const QRect& granica, double milimetr)
            : m_plotno(plotno), m_granica(plotno.granica), m_milimetr(plotno.milimetr)
        {
            plotno.granica = granica;
            plotno.milimetr = milimetr;
        }
        ~Granica()
        {
            m_plotno.granica = m_granica;
            m_plotno.milimetr = m_milimetr;
        }
        Granica(const Granica&) = delete;
        Granica& operator=(const Granica&) = delete;

    private:
        Plotno& m_plotno;
        QRect m_granica;
        double m_milimetr;
    };

private:
    QPainter* m_painter;
    bool m_drukowanie;
};
