// Shared state of one form drawing: the slot, the measures in dots and the text and line calls
// placed the way the printed forms place them. Used by the human, veterinary and cover drawings.
#pragma once

#include "printing/RekordyWydruku.h"
#include "printing/UstawieniaFormularza.h"
#include "platform/fonts/WinFont.h"

#include <QColor>
#include <QPen>
#include <QRect>
#include <QString>
#include <vector>

class QPainter;
struct ZasiegRecepty;

namespace rysowanie {

// What a code holds, for telling the user which one runs off the printable area.
enum class RodzajKodu { Numer, Regon, Pwz, Pesel };

struct Formularz {
    const _Blankiet& blankiet;
    const _DaneRecepty& recepta;
    QPainter& canvas;
    const UstawieniaFormularza& u;
    int dpi = 0;
    double skalaKodu = 0;
    double yPodzialu = 0;
    int kolumna = 0;

    // Measures in dots (names as in the form's description).
    int e = 0;   // one millimetre
    int W = 0, H = 0, G = 0, X = 0, Y = 0;
    int T = 0, P = 0, B = 0, D = 0, U = 0, L = 0, S = 0, K = 1;
    bool nrl = false, rpw = false;
    int modul = 1;   // narrow bar of the codes

    QColor kolorTekstu = Qt::black;
    // The pen of `kolorTekstu`, made anew only when the colour changes: a pen made for every text
    // is an allocation a text, a tenth of the check of a long job.
    mutable QPen pioroTekstu{QColor(Qt::black)};
    const QPen& pioro() const;

    // Lines drawn so far and the codes' quiet zones (code included), in dots.
    mutable std::vector<QRect> kreski;
    mutable std::vector<QRect> strefyKodow;
    // Receives the frame and the codes drawn; none when nobody asked.
    ZasiegRecepty* zasieg = nullptr;

    Formularz(const _Blankiet& b, QPainter& c, const UstawieniaFormularza& ustawienia, int dpi_);

    // Whole millimetres in dots.
    int d(int mm) const;
    // "Tahoma" at a point size on this page.
    const fonts::WinFont& czcionka(double punkty, bool pogrubiona = false) const;
    // Text with the top of its cell at y, in the current text colour.
    void tekst(const fonts::WinFont& f, double x, double y, const QString& s) const;
    // Text centred horizontally in [a, b]: left edge a + ((b - a) - TW) / 2.
    void tekstWSrodku(const fonts::WinFont& f, double a, double b, double y, const QString& s) const;
    // The same for the form's fixed labels, shaped once for the whole job (see WinFont::drawLabel).
    void etykieta(const fonts::WinFont& f, double x, double y, const QString& s) const;
    void etykietaWSrodku(const fonts::WinFont& f, double a, double b, double y, const QString& s) const;
    // Lines separated by CR LF, each wrapped at words and centred in the rectangle, clipped to it.
    void tekstWRamce(const fonts::WinFont& f, const QRect& r, const QString& s) const;
    // A solid line from (x1, y1) to (x2, y2) of `w` dots, end point excluded; whole-dot rectangles
    // for horizontal and vertical lines, left out where they cross a code's quiet zone.
    void linia(int x1, int y1, int x2, int y2, int w = 1) const;
    // Lines drawn one after another, under one fill (see WypelnijKreski).
    struct Odcinek {
        int x1, y1, x2, y2;
        int w = 1;
    };
    void linie(const std::vector<Odcinek>& odcinki) const;
    // A code of digits (height d(6)); the width drawn. Ten modules either side stay white: the
    // stretches of lines already drawn there are whitened, later lines leave them out.
    int kod(const QString& cyfry, int lewa, int gora, RodzajKodu rodzaj = RodzajKodu::Numer) const;
    int szerokoscKodu(const QString& cyfry) const;

    // The prescriber lines: name, speciality, PWZ and phone with their prefixes.
    QString liniePrzepisujacego() const;
};

void RysujFormularzLudzki(Formularz& f);
void RysujFormularzWeterynaryjny(Formularz& f);
void RysujOkladke(Formularz& f);

} // namespace rysowanie
