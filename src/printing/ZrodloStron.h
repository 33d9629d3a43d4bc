// The page source: what the preview, the printer loop and PDF output know of a paginated
// document. Pages are drawn one at a time, on demand, in the device dots of the page.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

class QPainter;
class QPagedPaintDevice;

class ZrodloStron {
public:
    virtual ~ZrodloStron() = default;

    virtual int iloscStron() const = 0;
    // The whole sheet in device dots.
    virtual QSize rozmiarStrony() const = 0;
    // Where the painter's origin lies on the sheet: the top-left corner of the printable area,
    // in device dots (a printer's physical offsets).
    virtual QPoint poczatekDruku() const = 0;
    // Dots per inch of the page.
    virtual int rozdzielczosc() const = 0;
    // Draws page `numer` (from 1) with the painter's origin at poczatekDruku(). A page outside
    // 1 … iloscStron() draws nothing.
    virtual void rysujStrone(int numer, QPainter& painter) const = 0;
};

// Sets a painter up to draw a page of `zrodlo` whose sheet's top-left corner lies at `kartka` (in
// the painter's units), at `skala` painter units per page dot: the painter is scaled and moved to
// the printable origin, the page draws itself in its own dots. The preview and ObrazStrony both
// use it, so the page a test renders is the page the user sees.
void UstawMalarzStrony(QPainter& painter, const ZrodloStron& zrodlo, const QPoint& kartka, double skala);

// Page `numer` as an image of the whole sheet scaled by `skala` (image pixels per device dot),
// white paper included.
QImage ObrazStrony(const ZrodloStron& zrodlo, int numer, double skala);

// Outcome of a print run. Printed only when the painter began on the device, every chosen page
// was drawn and the job ended without error.
struct WynikDruku {
    bool wydrukowano = false;
    int stronWydrukowanych = 0;
    QString blad;              // what went wrong, for the user; empty when printed
};

// Draws pages `od` … `do_` (from 1, clamped to the document) onto a printer or PDF writer
// that is already set up (paper, orientation, resolution), one page at a time, under the job
// title `tytul`, each from the source's printable origin on the sheet. A range with nothing in it
// prints nothing and reports it.
WynikDruku DrukujStrony(const ZrodloStron& zrodlo, QPagedPaintDevice& urzadzenie, const QString& tytul, int od, int do_);
