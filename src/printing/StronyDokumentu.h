// A rich-text document as pages: laid out for a page of a device (paper size, resolution,
// printable origin) inside margins in millimetres, with an optional header document on top of
// every page and a hook that draws on each page before its text (a page footer).
#pragma once

#include "printing/ZrodloStron.h"

#include <QMarginsF>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

class StronyDokumentu : public ZrodloStron {
public:
    StronyDokumentu();
    ~StronyDokumentu() override;

    // The documents are copied when the pages are formatted; later changes need a new formatuj().
    void ustawDokument(const QTextDocument* tresc, const QTextDocument* naglowek = nullptr);
    // Margins from the sheet's edges, in millimetres (left, top, right, bottom).
    void ustawMarginesy(const QMarginsF& milimetry) { m_marginesy = milimetry; }
    QMarginsF marginesy() const { return m_marginesy; }

    // Lays the pages out for a sheet of `kartka` dots at `dpi` whose printable area starts at
    // `poczatek`. False, with no pages and the reason in blad(), when the header leaves no room
    // for the text on a page.
    bool formatuj(const QSize& kartka, const QPoint& poczatek, int dpi);
    // The same for a printer or PDF writer as it is set up now.
    bool formatuj(const QPagedPaintDevice& urzadzenie);
    QString blad() const { return m_blad; }

    // Drawn on every page before its text, on a painter whose origin is the sheet's top-left
    // corner, in dots: the page number, the print area (inside the margins) and the sheet.
    std::function<void(int strona, QPainter& painter, const QRect& obszarDruku, const QRect& kartka)> przedStrona;

    // The print area on the sheet in dots, and the header's height in it.
    QRect obszarDruku() const { return m_obszar; }
    int wysokoscNaglowka() const { return m_wysokoscNaglowka; }
    // Draws the header and the text of page `numer` into the print area, on a painter whose
    // origin is the sheet's top-left corner.
    void rysujTresc(int numer, QPainter& painter) const;

    int iloscStron() const override { return m_stron; }
    QSize rozmiarStrony() const override { return m_kartka; }
    QPoint poczatekDruku() const override { return m_poczatek; }
    int rozdzielczosc() const override { return m_dpi; }
    void rysujStrone(int numer, QPainter& painter) const override;

private:
    const QTextDocument* m_zrodloTresci = nullptr;
    const QTextDocument* m_zrodloNaglowka = nullptr;
    std::unique_ptr<QTextDocument> m_tresc;
    std::unique_ptr<QTextDocument> m_naglowek;
    QMarginsF m_marginesy{20, 20, 20, 20};
    QSize m_kartka;
    QPoint m_poczatek;
    int m_dpi = 0;
    QRect m_obszar;
    int m_wysokoscNaglowka = 0;
    double m_wysokoscStronyWzorca = 0;   // body page height in layout units
    int m_stron = 0;
    QString m_blad;
};

// Whole millimetres in dots as the printed pages measure them (mm x dpi / 25.4, rounded);
// fractions truncated toward zero.
int MilimetryNaPunkty(double mm, int dpi);
