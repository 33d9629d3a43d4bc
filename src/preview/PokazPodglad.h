// How other windows open the print preview: one call with what to show and which buttons to
// offer. Nothing else of the preview window is theirs to touch.
#pragma once

#include <QList>
#include <QMarginsF>

class QTextDocument;
class ZrodloStron;

struct Podglad {
    const ZrodloStron* zrodlo = nullptr;   // the pages shown and printed; not owned
    // The export's source document and page header, not owned; none: nothing to export.
    const QTextDocument* dokument = nullptr;
    const QTextDocument* naglowek = nullptr;
    QMarginsF marginesy{20, 20, 20, 20};   // of the export, in millimetres (left, top, right, bottom)
    int zoom = 0;                          // percent; 0 keeps the zoom last shown
    bool przyciskPDF = false;              // "PDF": export of `dokument`
    bool przyciskDrukarka = false;         // "Drukarka": close to choose another printer
    bool przyciskiBezZmian = false;        // "PDF" and "Drukarka" stay as the last showing left them
};

struct WynikPodgladu {
    bool wydrukowano = false;     // printed from the preview and the printer took every chosen page
    bool zmienDrukarke = false;   // closed with "Drukarka"
    // The pages (from 1) of every print from this showing that the printer took whole, ascending,
    // each once: the pages of a range printed, and of each range printed again.
    QList<int> strony;
};

// Shows the preview modally on the first page of `podglad.zrodlo`; the preview lets go of the
// source and the documents when it closes.
WynikPodgladu PokazPodglad(const Podglad& podglad);
