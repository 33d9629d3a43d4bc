// `TFormPrzelew`: the print host. No window (it keeps the name the program knows it by): it holds
// one print job and its print list, measures the current printer, lays the list out into form
// pages and pick-up receipt pages, and is the page source the preview shows and prints (the
// preview is opened by DrukujRecepty.h).
#pragma once

#include "printing/Drukarki.h"
#include "printing/RekordyWydruku.h"
#include "printing/Stronicowanie.h"
#include "printing/StronyDokumentu.h"
#include "printing/UstawieniaFormularza.h"
#include "printing/ZrodloStron.h"

#include <QObject>
#include <QPageLayout>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFormat>

#include <optional>
#include <utility>

class QPagedPaintDevice;
class QPrinter;

// A place on the sheet where a form of the print job would not lie wholly inside the printable
// area: the device leaves out what lies beyond it.
struct PozaObszaremDruku {
    int miejsce = 0;        // the form's place on the sheet: 1, 2, 3 along the upper row, 4, 5, 6 the lower
    double ramkaMm = 0;     // how far its frame, when drawn, reaches beyond the printable area; 0 = inside
    double trescMm = 0;     // the same for the rest of what it prints (lines, texts, pictures), codes apart
    // The codes that reach beyond it, each kind once with its furthest reach, as the form draws
    // them: ("kod numeru recepty", 10.2), ("kod REGON", 11.9)...
    QList<std::pair<QString, double>> kody;
    bool operator==(const PozaObszaremDruku&) const = default;
};

class TFormPrzelew : public QObject, public ZrodloStron {
    Q_OBJECT
public:
    explicit TFormPrzelew(QObject* parent = nullptr);

    _PrzelewDane przelew;
    __RecpetyDruk lista;
    int naPaczke = 0;            // pad length in print entries: forms a pad plus covers a pad
    int dpiX = 0, dpiY = 0;
    int szerokoscFizyczna = 0, wysokoscFizyczna = 0;
    int marginesFizycznyX = 0, marginesFizycznyY = 0;
    int szerokoscDruku = 0, wysokoscDruku = 0;   // the printable area, in dots
    bool tloRpw = false;
    int naStronieDruku = 0;
    int liczbaStron = 0;         // form pages; the receipt pages come after them
    QList<PokwitowanieZestawu> pokwitowania;
    UstawieniaFormularza ustawienia;   // the print settings the pages are drawn with
    // The screen's dots per inch that scale the codes, read once when the pages are laid out:
    // what is printed never depends on the screen the preview happens to be on.
    double dpiEkranu = 96;

    void UstawDanePrzelewu(_PrzelewDane dane);

    // Takes the page geometry of a device: the printer that will print, or a PDF writer.
    void ZmierzUrzadzenie(const QPagedPaintDevice& urzadzenie);
    // The page layout of a print job: orientation for `naStronie` set on
    // the current printer first, then the measurement, the form pages and the receipts.
    void UlozStrony(int naStronie, bool rpwWeterynaryjne, bool pokwitowanieOdbioru);
    // The same on a device of the caller (its orientation is the caller's).
    void UlozStrony(const QPagedPaintDevice& urzadzenie, int naStronie, bool rpwWeterynaryjne, bool pokwitowanieOdbioru);

    // Draws form page `strona` (from 1) onto a canvas in printer dots; a later page is a
    // receipt page and is left alone here.
    void RVPrint1PagePrepaint(int strona, QPainter& canvas) const;
    void RysujPokwitowanie(int indeks, QPainter& canvas) const;
    // The print entries that are forms (not covers, not blank slots) drawn on the pages `strony`
    // (from 1; receipt pages hold none), ascending.
    QList<int> FormularzeNaStronach(const QList<int>& strony) const;

    MiaryStrony Miary() const;

    // The places on the sheet whose form's frame, print or codes would reach beyond the printable
    // area of the device the pages were laid out on, measured by drawing the forms as the pages
    // draw them (each layout that comes to a place once, however many sets share it) on a device
    // that measures ink (units::InkMeter): texts hand it their glyphs' kept ink boxes, codes their
    // rectangles, and what is clipped to or fitted in a box wholly inside the area is not drawn.
    // Only ink counts: an empty bottom of a form without its frame loses nothing. Empty for a job
    // that fits, and for a job that is not prescriptions.
    QList<PozaObszaremDruku> ElementyPozaObszaremDruku() const;

    // The test layout, which no command of the program shows (PokazPrzelew of DrukujRecepty.h
    // shows it, the tests call it): the page document holds a table of one row and two cells, an
    // empty first cell 350 pixels wide and, for a slip with the payer's stub, five empty lines
    // and the addressee ("Adresat:" and the lines of `adresat`) in the second; it is formatted
    // on the current printer into RVPrint1, whose pages the page drawing draws first, as the
    // print's pages (the job data's slips under the table).
    void UlozPrzelew();
    QTextDocument RichViewEdit1;   // the page document
    StronyDokumentu RVPrint1;      // its pages, margins 0
    static constexpr int kNazwaElementu = QTextFormat::UserProperty; // "ss": the table's name
    // Text styles 0 to 6 and paragraph styles 0 to 4 of the page document (RVStyle1); paragraph
    // -1 continues the paragraph before.
    static QTextCharFormat StylTekstu(int numer);
    static QTextBlockFormat StylAkapitu(int numer);

    // Page source.
    int iloscStron() const override { return liczbaStron + int(pokwitowania.size()); }
    QSize rozmiarStrony() const override { return {szerokoscFizyczna, wysokoscFizyczna}; }
    QPoint poczatekDruku() const override { return {marginesFizycznyX, marginesFizycznyY}; }
    int rozdzielczosc() const override { return dpiX; }
    void rysujStrone(int numer, QPainter& painter) const override;
};

extern TFormPrzelew* FormPrzelew;

// The notice of forms reaching beyond the printable area of `drukarka` (empty: the printer has no
// name) with the paper and orientation of `uklad`, `naStronie` forms a sheet of the size and place
// `wymiary`. Where the printer's layouts (`uklady`) are known, its advice leads to forms that fit:
// where no margin gives forms as wide as the number's code it names the layouts in which they fit
// (or the values with which they would); where the forms are too tall for the page as the layout
// prints it, or lie too far from where one form a sheet starts, it names the fields and values that
// fit. Otherwise it advises "Wyznacz automatycznie parametry recepty", which one form a sheet has not.
QString UwagaPozaObszaremDruku(const QList<PozaObszaremDruku>& poza, int naStronie, const QString& drukarka,
                               const QPageLayout& uklad, const std::optional<UkladyDrukarki>& uklady = std::nullopt,
                               const WymiaryRecepty& wymiary = {});
// Before a job goes to the current printer: true when the host's forms lie inside the printable
// area, or when the user, told which do not and by how much, chooses "Drukuj mimo to" over "Wróć"
// (Escape and closing the notice are "Wróć").
bool DrukowacMimoObszaruDruku(const TFormPrzelew& host);
