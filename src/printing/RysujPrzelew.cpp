// Transfer, cash-deposit and ZUS slips. Millimetres become dots as the forms measure them: whole
// millimetres through MulDiv, fractions in floating point truncated toward zero.
#include "printing/RysujPrzelew.h"

#include "platform/fonts/WinFont.h"
#include "printing/ElementyFormularza.h"
#include "printing/Jednostki.h"
#include "printing/TekstyPrzelewu.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace {

// Draws payment slips on a page, as a pair of forms, one form with a stub, or data alone over a
// ready-printed slip. The last function picks the drawing from the job data; each drawing builds a
// Slip, which holds the form's origin and turns form millimetres into page dots. Painting goes
// from back to front: background, white fields, labels and data, then outlines, because the fills
// are opaque. The helpers share the painter's pen and brush and leave them changed, so each step
// sets its own first.
constexpr int kSzary = 8421504;          // cut lines and rotated texts of the transfer form
constexpr int kBialy = 0xFFFFFF;
constexpr int kTloZusDolne = 14803683;   // grey of the lower ZUS form

// Geometry of one form in millimetres.
constexpr double W = 147, H = 106, MX = 6, MY = 1, G = 20, C = 5, A = 76;
// Nine rows share 76 mm, so the pitch is 8.444 mm and a field 5.444 mm high, with 3 mm left
// between fields for labels. With a 1 mm inset the last field ends at 3 + 8P + F = 76 mm.
constexpr double P = A / 9;              // row pitch
constexpr double F = P - 3;              // height of a writing field

// One form being drawn: its origin in dots and the unit conversions.
struct Slip {
    // The slot and the painter are borrowed and must outlive the Slip. Colours are read from the
    // slot at each call, not copied here.
    _Blankiet& b;
    QPainter& c;
    int dpi;
    double s;            // skalaDruku
    int ox = 0, oy = 0;  // form origin in dots
    double my = MY;      // frame inset from the top edge (0 for an overprint)
    int szerokoscStrony = 0, wysokoscStrony = 0;

    Slip(_Blankiet& b_, QPainter& c_, int dpi_, double s_)
        : b(b_), c(c_), dpi(dpi_), s(s_)
    {
        // The full A4 sheet in dots, 4961 by 7016 at 600 dpi. It comes from the resolution alone,
        // not from the painter's printable area.
        szerokoscStrony = int(std::lround(8.2677 * dpi));
        wysokoscStrony = int(std::lround(11.6929 * dpi));
    }

    // A length in millimetres in dots.
    int d(double mm) const
    {
        // Whole lengths round and fractions truncate: at 600 dpi 8 mm is 188.98 and becomes 189,
        // while 8.5 mm is 200.79 and becomes 200. Changing either branch shifts lines and texts by
        // a dot.
        if (mm == std::trunc(mm) && std::fabs(mm) < 1e6)
            return jednostki::MmNaPunkty(int(mm), dpi);
        return jednostki::MmNaPunktyUlamek(mm, dpi);
    }
    // Edges are converted from the form's origin, not added up from widths, so two shapes sharing
    // a millimetre position meet on the same dot.
    int X(double mm) const { return ox + d(mm); }
    int Y(double mm) const { return oy + d(mm); }
    // Top of writing field i from the origin, in millimetres.
    double y(int i) const { return 3 * my + i * P; }
    // Pen widths follow the print scale but never drop below one dot: at scale 2.5 a width of 3
    // gives 7, at scale 0.3 a width of 1 stays 1.
    int sw(double n) const { return std::max(1, int(n * s)); }

    fonts::WinFont font(const QString& face, double pt) const { return fonts::WinFont(face, pt, dpi); }
    fonts::WinFont tahoma(double pt) const { return font(QStringLiteral("Tahoma"), pt); }

    // Flat caps end a line at its end point; Qt's default square cap would push thick separators
    // and ticks half a pen width beyond their fields. The pen stays on the painter until the next
    // helper replaces it.
    void pen(int kolor, int szerokosc = 1, Qt::PenStyle styl = Qt::SolidLine) const
    {
        QPen p(KolorWindows(kolor));
        p.setWidth(szerokosc);
        p.setStyle(styl);
        p.setCapStyle(Qt::FlatCap);
        p.setJoinStyle(Qt::MiterJoin);
        c.setPen(p);
    }
    void brush(int kolor) const { c.setBrush(KolorWindows(kolor)); }
    void noBrush() const { c.setBrush(Qt::NoBrush); }

    // A Windows rectangle: (x1, y1) to (x2, y2), the right and bottom edges excluded.
    void rect(double x1, double y1, double x2, double y2) const
    {
        // QRect built from two points counts both corners, so taking 1 off makes the width exactly
        // X(x2) - X(x1).
        c.drawRect(QRect(QPoint(X(x1), Y(y1)), QPoint(X(x2) - 1, Y(y2) - 1)));
    }
    void fill(double x1, double y1, double x2, double y2, int kolor) const
    {
        c.fillRect(QRect(QPoint(X(x1), Y(y1)), QPoint(X(x2) - 1, Y(y2) - 1)), KolorWindows(kolor));
    }
    void line(double x1, double y1, double x2, double y2) const { c.drawLine(X(x1), Y(y1), X(x2), Y(y2)); }

    // Text with the top of its cell at (x, y) mm; `tlo` >= 0 paints the cell's background first.
    void text(const fonts::WinFont& f, int kolor, int x, int y, const QString& t, int tlo = -1) const
    {
        // An empty text leaves the painter's pen untouched; any other text replaces it, so a line
        // drawn after a text needs its pen set again.
        if (t.isEmpty())
            return;
        // Zero is black, a valid background, which is why -1 means none. A white background under
        // a label interrupts the frame line it stands on.
        if (tlo >= 0)
            c.fillRect(QRectF(x, y, f.width(t), f.cellHeight()), KolorWindows(tlo));
        c.setPen(KolorWindows(kolor));
        f.drawTop(c, x, y, t);
    }

    // The characters stand one cell pitch of 5 mm apart, starting at x. `pierwszy` counts from 1,
    // so a long text can continue in a second row by passing a later start.
    void cells(const fonts::WinFont& f, int kolor, double x, double yy, int pierwszy, int ile, const QString& t,
               bool calosc = false) const
    {
        c.setPen(KolorWindows(kolor));
        TekstWKratkach(c, f, X(x), Y(yy), d(C), pierwszy, ile, t, calosc);
    }

    void rotated(const QString& t, int x, int y, int kolor) const
    {
        c.setPen(KolorWindows(kolor));
        TekstPionowy(c, t, x, y, 90, s, dpi);
    }

    // Cut lines of a two-form page: along the form's left and right edges over the page, its top
    // and bottom edges across the page.
    void cutLines(bool zOdcinkiem) const
    {
        // With a stub, the vertical cut runs from the form's top to the page foot only. Without
        // one, both forms of a page call this, and their vertical cuts coincide because the
        // horizontal origin does not depend on which form is drawn.
        pen(kSzary, 1, Qt::DashDotDotLine);
        if (zOdcinkiem) {
            c.drawLine(X(0), Y(0), X(0), wysokoscStrony);
            c.drawLine(0, Y(0), szerokoscStrony, Y(0));
            return;
        }
        c.drawLine(X(0), 0, X(0), wysokoscStrony);
        c.drawLine(X(W), 0, X(W), wysokoscStrony);
        c.drawLine(0, Y(0), szerokoscStrony, Y(0));
        c.drawLine(0, Y(H), szerokoscStrony, Y(H));
    }

    void background() const
    {
        // The literals repeat the geometry constants: 6 is MX, 141 is W - MX and 77 is MY + A.
        // Changing a constant alone does not move these shapes.
        pen(b.kolorLinii);
        brush(b.kolorTla);
        rect(6, 1, 141, 85);
        line(6, 77, 147, 77);
    }

    // The form code's two cells in the band under the frame, and their digits.
    void formCode(const QString& pierwsza, const QString& druga, bool ramki) const
    {
        // The band starts where the nine rows end, at 77 mm on a full form and at 76 mm on an
        // overprint, whose inset is zero.
        const double gora = A + my;
        if (ramki) {
            pen(b.kolorLinii);
            brush(kBialy);
            // The second rectangle covers the right half of the first, and its left edge becomes
            // the divider between the two cells.
            rect(131, gora, 141, gora + 8);
            rect(136, gora, 141, gora + 8);
        }
        const fonts::WinFont f = tahoma(14);
        // Centres the digits in the 8 mm band by the font's cell height, so a different font size
        // needs no new offset.
        const int yy = Y(gora) + (d(8) - f.cellHeight()) / 2;
        c.setPen(KolorWindows(b.kolorTekstu));
        TekstWKratkach(c, f, X(131), yy, d(C), 1, 1, pierwsza, false);
        TekstWKratkach(c, f, X(136), yy, d(C), 1, 1, druga, false);
    }

    void frame() const
    {
        // The white fields reach the frame's left and right edges and cover parts of it, so the
        // outline is drawn again after them, without a fill that would hide the data.
        pen(b.kolorLinii, sw(1));
        noBrush();
        rect(6, 1, 141, 85);
    }

    void cornerMarks(int szerokosc) const
    {
        pen(0, szerokosc);
        noBrush();
        // Three open corners, at the lower left, upper left and upper right. At 600 dpi MX is 142
        // dots and a quarter of it 35, so the left upright stands at 107, that is 35 dots outside
        // the frame. The arms are derived in dots, with integer division, rather than converted
        // from millimetres one by one.
        const int mx = d(MX), myd = d(MY), p = d(P), f = d(F);
        const int mx4 = mx / 4, mx5 = mx / 5;
        const int x0 = ox, y0 = oy, w = d(W), pas = d(77);
        c.drawPolyline(QPolygon({QPoint(x0 + mx - mx4, y0 + pas - f), QPoint(x0 + mx - mx4, y0 + pas + mx5),
                                 QPoint(x0 + 2 * mx, y0 + pas + mx5)}));
        c.drawPolyline(QPolygon({QPoint(x0 + 2 * mx, y0 + myd), QPoint(x0 + mx - mx4, y0 + myd),
                                 QPoint(x0 + mx - mx4, y0 + myd + p)}));
        c.drawPolyline(QPolygon({QPoint(x0 + w - 2 * mx, y0 + myd), QPoint(x0 + w - mx + mx4, y0 + myd),
                                 QPoint(x0 + w - mx + mx4, y0 + myd + p)}));
    }

    // Signature box, stamp box with its dotted ellipse, fee cells and "Opłata".
    void boxes() const
    {
        pen(b.kolorLinii, sw(1));
        brush(kBialy);
        rect(6, 79, 74, 103);
        rect(96, 79, 119, 103);
        // The ellipse is inset 4.6 mm on each side of the stamp box. Pen and brush both change for
        // it, so they are set back before the four fee cells, which need a solid edge and a white
        // fill.
        pen(b.kolorLinii, 1, Qt::DotLine);
        noBrush();
        c.drawEllipse(QRect(QPoint(X(96 + 4.6), Y(79 + 4.6)), QPoint(X(119 - 4.6) - 1, Y(103 - 4.6) - 1)));
        pen(b.kolorLinii, 1);
        brush(kBialy);
        for (double x : {75.0, 80.0, 85.0, 90.0})
            rect(x, 95, x + C, 95 + F);
        text(tahoma(6), b.kolorLinii, X(75), Y(95 - F), QStringLiteral("Opłata"));
    }

    // A crossed cell: its two diagonals.
    void cross(double x1, double y1, double x2, double y2) const
    {
        pen(b.kolorTekstu, sw(2));
        c.drawLine(X(x1), Y(y1), X(x2), Y(y2));
        c.drawLine(X(x1), Y(y2), X(x2), Y(y1));
    }
};

QStringList liniePlatnika(const QString& nazwa)
{
    QString n = nazwa;
    // CR LF must be replaced before a lone CR, or each CR LF would become two breaks and leave an
    // empty line between the payer's lines. An empty name gives one empty entry.
    n.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return n.split(QLatin1Char('\n'));
}

// The data of the transfer form's writing rows and the cross of row 3 (shared by the full form
// and the overprint).
void daneWierszy(const Slip& k)
{
    // Positions go through y(), so the same code serves the full form and the overprint, where the
    // zero inset moves the rows up by 3 mm.
    const _PrzelewDane& d = k.b.przelew;
    const fonts::WinFont f = k.tahoma(11);
    const int kolor = k.b.kolorTekstu;
    k.text(f, kolor, k.X(8.5), k.Y(k.y(0)), d.nazwaOdbiorcy);
    k.text(f, kolor, k.X(8.5), k.Y(k.y(1)), d.nazwaOdbiorcyCd);
    k.cells(f, kolor, 6, k.y(2), 1, 26, RachunekBezSpacji(d, true));
    // The cross marks the first cell, W, for a cash deposit and the second, P, otherwise. The same
    // choice decides below whether row 4 holds the amount in words or the payer's account.
    if (d.trybPola04 == 1)
        k.cross(46, k.y(3), 51, k.y(3) + F);
    else
        k.cross(51, k.y(3), 56, k.y(3) + F);
    k.cells(f, kolor, 61, k.y(3), 1, 3, d.waluta);
    // A zero amount leaves the cells blank, so that it can be filled in by hand.
    k.cells(f, kolor, 81, k.y(3), 1, 12, d.kwota == 0 ? QString() : KwotaDoKratek(d.kwota));
    if (d.trybPola04 == 1) {
        if (d.kwota > 0)
            k.text(f, kolor, k.X(8.5), k.Y(k.y(4)), KwotaCyframiSlownie(d));
    } else {
        k.cells(f, kolor, 6, k.y(4), 1, 26, RachunekZleceniodawcyBezSpacji(d, true));
    }
    // The first line of the payer's name goes to row 5 and the others are joined in row 6: three
    // lines A, B and C print as "A" and "B, C". Without further lines row 6 stays empty.
    const QStringList platnik = liniePlatnika(d.nazwaZleceniodawcy);
    k.text(f, kolor, k.X(8.5), k.Y(k.y(5)), platnik.value(0));
    k.text(f, kolor, k.X(8.5), k.Y(k.y(6)), platnik.mid(1).join(QStringLiteral(", ")));
    k.text(f, kolor, k.X(8.5), k.Y(k.y(7)), d.tytulem);
    k.text(f, kolor, k.X(8.5), k.Y(k.y(8)), d.tytulemCd);
}

void polozeniePrzelewu(Slip& k, bool gorny, bool zOdcinkiem)
{
    // Integer halves of the leftover centre the pair. At 600 dpi the form is 3472 by 2504 dots and
    // the gap 472, so the left edge is 744, the upper form starts at 768 and the lower at 3744,
    // leaving 768 below it.
    const int w = k.d(W), h = k.d(H), g = k.d(G);
    if (zOdcinkiem) {
        // The stub needs the first 57 mm of the page, so the form starts just right of it, and it
        // stands 4 mm above the page foot.
        k.ox = k.d(MX + 51) + k.d(MX) / 4;
        k.oy = k.wysokoscStrony - h - 4 * k.d(MY);
        return;
    }
    k.ox = (k.szerokoscStrony - w) / 2;
    k.oy = (k.wysokoscStrony - 2 * h - g) / 2;
    if (!gorny)
        k.oy += h + g;
}

// The payer's receipt stub left of a single form (x from the page's left edge, y from the form).
void odcinek(Slip& k)
{
    _PrzelewDane& d = k.b.przelew;
    // A zero horizontal origin makes X() measure from the page edge while Y() still follows the
    // form. The form's own origin is put back at the end, so an early return must restore it too.
    const int oxForm = k.ox;
    k.ox = 0;
    k.pen(k.b.kolorLinii);
    k.noBrush();
    k.rect(6, 1, 57, 75);
    k.rect(6, 9, 57, 17);
    k.rect(6, 34, 57, 42);
    const fonts::WinFont f6 = k.tahoma(6);
    const int lewa = k.X(6), szer = k.d(57) - k.d(6);
    // Centres a label between 6 and 57 mm. Its white background breaks the box edge on which it
    // stands.
    const auto srodek = [&](const QString& wzor, const QString& t, double y) {
        k.text(f6, k.b.kolorLinii, lewa + int((szer - f6.width(wzor)) / 2), k.Y(y), t, kBialy);
    };
    srodek(QStringLiteral(" nr rachunku odbiorcy "), QStringLiteral("nr rachunku odbiorcy"), 1);
    srodek(QStringLiteral(" nr rachunku odbiorcy cd. "), QStringLiteral(" nr rachunku odbiorcy cd. "), 9);
    // The width of one "k" serves as the indent of the left-aligned labels, so it grows with the
    // font.
    const int wk = int(f6.width(QStringLiteral("k")));
    k.text(f6, k.b.kolorLinii, lewa + wk, k.Y(17), QStringLiteral(" odbiorca "), kBialy);
    k.text(f6, k.b.kolorLinii, lewa + wk, k.Y(34), QStringLiteral(" kwota "), kBialy);
    k.text(f6, k.b.kolorLinii, lewa + wk, k.Y(42), QStringLiteral(" zleceniodawca "), kBialy);
    k.pen(k.b.kolorLinii, 1, Qt::DotLine);
    k.c.drawEllipse(QRect(QPoint(k.X(6), k.Y(83)), QPoint(k.X(23) - 1, k.Y(100) - 1)));
    k.pen(k.b.kolorLinii);
    k.line(31.5, 100, 53, 100);
    {
        const QString t = QStringLiteral("opłata");
        const int a = k.X(31.5), bb = k.X(53);
        k.text(f6, k.b.kolorLinii, a + int((bb - a - f6.width(t)) / 2), k.Y(100), t);
    }
    const fonts::WinFont f7 = k.tahoma(7);
    const int h7 = f7.cellHeight();
    k.text(f7, k.b.kolorTekstu, k.X(8), k.Y(1) + (k.d(8) - h7) / 2, FormatujNrb(d));
    const QString kwota = (d.kwota == 0 ? QString() : KwotaDoKratek(d.kwota)) + QLatin1Char(' ') + d.waluta;
    k.text(f7, k.b.kolorTekstu, k.X(8), k.Y(34) + (k.d(8) - h7) / 2, kwota);
    // The blocks below draw straight on the painter and inherit this pen and font; a call to
    // text() placed between would change their colour.
    k.c.setPen(KolorWindows(k.b.kolorTekstu));
    k.c.setFont(f7.font());
    const int hp = f7.cellHeight();
    // The text starts 8/3 mm below the box top to clear the label, and wraps between 8 and 55 mm.
    // Its height is a fixed number of lines and the rest is clipped; save and restore keep that
    // clip from the later drawing.
    const auto blok = [&](double gora, int wierszy, const QString& t) {
        const int y0 = k.Y(gora + 8.0 / 3);
        const QRect r(QPoint(k.X(8), y0), QPoint(k.X(55) - 1, y0 + wierszy * hp - 1));
        k.c.save();
        k.c.setClipRect(r);
        k.c.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t);
        k.c.restore();
    };
    blok(17, 4, d.nazwaOdbiorcy + QLatin1Char('\n') + d.nazwaOdbiorcyCd);
    QString platnik = d.nazwaZleceniodawcy;
    platnik.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    blok(42, 10, platnik + QLatin1Char('\n') + d.nazwaZleceniodawcyCd + QStringLiteral("\n\n") + d.tytulem +
                     QLatin1Char('\n') + d.tytulemCd);
    k.ox = oxForm;
}

} // namespace

// Calls run in painting order, and moving a fill later would hide what is already drawn. The
// result is true in every case.
bool RysujPrzelew(_Blankiet& blankiet, QPainter& canvas, bool gorny, bool zOdcinkiem, int dpi, double skalaDruku)
{
    Slip k(blankiet, canvas, dpi, skalaDruku);
    polozeniePrzelewu(k, gorny, zOdcinkiem);
    const _PrzelewDane& d = blankiet.przelew;
    canvas.save();
    // Without antialiasing, thin rules keep to whole dots instead of spreading into grey
    // neighbours.
    canvas.setRenderHint(QPainter::Antialiasing, false);

    k.cutLines(zOdcinkiem);
    k.background();
    k.formCode(QStringLiteral("0"), QStringLiteral("6"), true);

    // Writing rows: white fields with their cell separators, labels on them.
    const fonts::WinFont f6 = k.tahoma(6);
    // Separators take the background colour, so the white field looks cut into 5 mm cells. A field
    // from 6 to 141 gets 28 lines, that is 27 cells. `bez` names positions to leave out, compared
    // exactly, which works because starts and steps are whole numbers.
    const auto pole = [&](int i, double x1, double x2, bool kratki, QList<double> bez = {}) {
        k.fill(x1, k.y(i), x2, k.y(i) + F, kBialy);
        if (!kratki)
            return;
        k.pen(blankiet.kolorTla, k.sw(1));
        for (double x = x1; x <= x2 + 0.01; x += C)
            if (!bez.contains(x))
                canvas.drawLine(k.X(x), k.Y(k.y(i)), k.X(x), k.Y(k.y(i) + F));
    };
    const auto etykieta = [&](int i, double x, const QString& t, double nad = 1.5) {
        k.text(f6, blankiet.kolorLinii, k.X(x), k.Y(k.y(i) - nad), t, kBialy);
    };
    const bool rachunek04 = d.trybPola04 == 2;
    // Account rows end at 136 mm, giving 26 cells. Row 3 splits into 2 cells for the W and P
    // choice, 3 for the currency and 12 for the amount; the counts passed with the data in
    // daneWierszy match these widths.
    for (int i = 0; i < 9; ++i) {
        if (i == 2 || (i == 4 && rachunek04))
            pole(i, 6, 136, true);
        else if (i == 3) {
            pole(i, 46, 56, true, {46});
            pole(i, 61, 76, true, {61});
            pole(i, 81, 141, true);
        } else if (i == 4)
            pole(i, 6, 141, false);
        else
            pole(i, 6, 141, true);
    }
    // Rows 3 and 4 are empty here because their labels depend on the column or on the payment mode
    // and are placed separately below.
    static const char* const etykiety[9] = {" nazwa odbiorcy ",      " nazwa odbiorcy cd. ",      " nr rachunku odbiorcy ",
                                            "",                      "",                          " nazwa zleceniodawcy ",
                                            " nazwa zleceniodawcy cd. ", " tytułem ",                " tytułem cd. "};
    for (int i = 0; i < 9; ++i)
        if (*etykiety[i])
            etykieta(i, 6 + 2.5, QString::fromUtf8(etykiety[i]), i == 1 ? 2.25 : 1.5);
    etykieta(3, 63.5, QStringLiteral(" waluta "));
    etykieta(3, 83.5, QStringLiteral(" kwota "));
    etykieta(4, 6 + 2.5, d.trybPola04 == 1 ? QStringLiteral(" kwota słownie ") : QStringLiteral(" numer rachunku zleceniodawcy "));

    // "W", "P" and "*" of row 3.
    {
        // The letters go down before the data, so the cross lands on top of the chosen one.
        const fonts::WinFont f11 = k.tahoma(11);
        k.cells(f11, blankiet.kolorLinii, 46, k.y(3), 1, 1, QStringLiteral("W"));
        k.cells(f11, blankiet.kolorLinii, 51, k.y(3), 1, 1, QStringLiteral("P"));
        k.cells(f11, blankiet.kolorLinii, 56, k.y(3) - 1.5, 1, 1, QStringLiteral("*"));
    }
    daneWierszy(k);

    // Outlines of the account rows, the amount and the cash-deposit block.
    k.pen(blankiet.kolorLinii, k.sw(2));
    k.noBrush();
    // The outline starts 3 mm above the field and takes in the label band. The ticks split the 26
    // cells into a group of 2 and six groups of 4: the first stands at 6 + 2 * 5 = 16 mm, the next
    // ones 20 mm apart. They run from mid-height to just above the bottom edge.
    const auto konto = [&](int i) {
        k.rect(6, k.y(i) - 3, 136, k.y(i) + F);
        const int dol = k.Y(k.y(i) + F) - int(skalaDruku);
        const int srodek = k.Y(k.y(i) + F / 2);
        for (double x : {16.0, 36.0, 56.0, 76.0, 96.0, 116.0})
            canvas.drawLine(k.X(x), srodek, k.X(x), dol);
    };
    konto(2);
    if (rachunek04)
        konto(4);
    k.rect(81, k.y(3) - 3, 141, k.y(3) + F);
    // For a cash deposit one outline encloses rows 3 and 4, tying the amount to its words.
    if (d.trybPola04 == 1)
        k.rect(6, k.y(3) - 3, 141, k.y(4) + F);

    k.frame();
    k.cornerMarks(k.sw(1));
    k.boxes();

    // Rotated texts.
    k.rotated(QStringLiteral("*W - wpłata gotówkowa   *P - polecenie przelewu"), k.X(MX / 4), k.Y(H - 2 * MY - G), kSzary);
    if (gorny || zOdcinkiem)
        k.rotated(QStringLiteral("odcinek dla instytucji przyjmującej zlecenie"), k.X(141), k.Y(104 - 1.6 * G), kSzary);
    else
        k.rotated(QStringLiteral("odcinek dla wpłacającego"), k.X(141), k.Y(104 - 2.3 * G), kSzary);
    if (zOdcinkiem) {
        // d() instead of X() places this text from the page edge, since it belongs to the stub and
        // not to the form.
        k.rotated(QStringLiteral("Dowód / Pokwitowanie dla zleceniodawcy"), k.d(MX / 3), k.Y(104 - 1.5 * G), kSzary);
        odcinek(k);
    }
    canvas.restore();
    return true;
}

bool RysujPrzelew2(_Blankiet& blankiet, QPainter& canvas, bool /*gorny*/, bool /*zOdcinkiem*/, int dpi, double skalaDruku)
{
    // Without the overprint option nothing is drawn, and the call still reports true.
    if (!blankiet.przelew.nadrukNaBlankiet)
        return true;
    Slip k(blankiet, canvas, dpi, skalaDruku);
    // The inset must be zero before any row is placed, because y() and the code band both derive
    // from it. Only the data, the cross and the code digits are printed, as the slip already
    // carries its lines and labels.
    k.my = 0;
    k.ox = k.d(blankiet.przelew.przesuniecieBlankietu);
    k.oy = 0;
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    k.formCode(QStringLiteral("0"), QStringLiteral("6"), false);
    daneWierszy(k);
    canvas.restore();
    return true;
}

bool RysujPrzelewZUS(_Blankiet& blankiet, QPainter& canvas, bool gorny, bool /*nieuzywany*/, int dpi, double skalaDruku)
{
    Slip k(blankiet, canvas, dpi, skalaDruku);
    polozeniePrzelewu(k, gorny, false);
    const _PrzelewDane& d = blankiet.przelew;
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);

    k.cutLines(false);
    k.background();
    k.formCode(QStringLiteral("0"), QStringLiteral("0"), true);

    // One writing field: its row, its left and right edges and the label's left edge, in form
    // millimetres. An empty label is not drawn.
    struct Pole {
        int wiersz;
        double x1, x2;
        const char* etykieta;
        double xEtykiety;
    };
    // Widths are multiples of the 5 mm cell and must agree with the character counts of the data
    // below: 66 to 141 mm holds 15 characters, 71 to 141 mm holds 14.
    static const Pole pola[] = {
        {2, 6, 136, "01. Nr rachunku bankowego ZUS", 7.2},
        {3, 46, 56, "", 0},
        {3, 61, 76, "", 0},
        {3, 81, 141, "03. Kwota ", 81},
        {4, 6, 141, "04. Nr rachunku bankowego płatnika / kwota słownie ", 7.2},
        {5, 6, 141, "05. Nazwa skrócona płatnika lub nazwisko i imię płatnika", 7.2},
        {6, 6, 141, "Nazwa skrócona płatnika lub nazwisko i imię płatnika c.d.", 7.2},
        {7, 6, 56, "06. NIP płatnika", 7.2},
        {7, 61, 66, "07.", 61},
        {7, 71, 141, "08. Drugi identyfikator płatnika", 71},
        {8, 6, 11, "09.", 7.2},
        {8, 16, 26, "10. Nr deklaracji", 13.5},
        {8, 31, 61, "11. Deklaracja", 31},
        {8, 66, 141, "12. Numer decyzji / umowy / tytułu wykonawczego", 66},
    };
    bool pierwsze = true;
    for (const Pole& p : pola) {
        k.fill(p.x1, k.y(p.wiersz), p.x2, k.y(p.wiersz) + F, kBialy);
        k.pen(blankiet.kolorLinii, pierwsze ? 1 : k.sw(1));
        RysujKrawedziePola(canvas, k.X(p.x1), k.Y(k.y(p.wiersz)), k.X(p.x2), k.Y(k.y(p.wiersz) + F));
        pierwsze = false;
    }
    // Cell separators across every row with fields.
    k.pen(blankiet.kolorLinii, k.sw(1));
    // Row 3 starts at j = 8, that is 6 + 40 = 46 mm, because nothing is written left of its W
    // cell. The last separator is at 136 mm; the edge at 141 comes from the field borders and the
    // frame.
    for (int i = 2; i <= 8; ++i)
        for (int j = i == 3 ? 8 : 0; j <= 26; ++j)
            canvas.drawLine(k.X(6 + C * j), k.Y(k.y(i)), k.X(6 + C * j), k.Y(k.y(i) + F));
    // Group ticks of the account fields and of field 12.
    k.pen(blankiet.kolorLinii, k.sw(3));
    // Ticks fill about the lower third of a field, stopping short of its bottom edge. The account
    // rows get them between digit groups, field 12 at each cell edge.
    const auto ticks = [&](int i, const QList<double>& xs) {
        const int gora = k.Y(k.y(i) + F * 2 / 3);
        const int dol = k.Y(k.y(i) + F) - int(skalaDruku);
        for (double x : xs)
            canvas.drawLine(k.X(x), gora, k.X(x), dol);
    };
    const QList<double> grupy{16, 36, 56, 76, 96, 116};
    ticks(2, grupy);
    ticks(4, grupy);
    QList<double> krawedzie12;
    for (double x = 66; x <= 141; x += C)
        krawedzie12 << x;
    ticks(8, krawedzie12);
    // Labels standing on the fields' top edges.
    const fonts::WinFont f5 = k.tahoma(5);
    // Subtracting the cell height rests a label on the field's top edge, whatever the font size.
    for (const Pole& p : pola)
        if (*p.etykieta)
            k.text(f5, blankiet.kolorLinii, k.X(p.xEtykiety), k.Y(k.y(p.wiersz)) - f5.cellHeight(),
                   QString::fromUtf8(p.etykieta));
    const fonts::WinFont f11 = k.tahoma(11);
    k.text(f11, blankiet.kolorLinii, k.X(47.2), k.Y(k.y(3)), QStringLiteral("W"));
    k.text(f11, blankiet.kolorLinii, k.X(52.2), k.Y(k.y(3)), QStringLiteral("P"));
    if (d.trybPola04 == 1)
        k.cross(46, k.y(3), 51, k.y(3) + F);
    else
        k.cross(51, k.y(3), 56, k.y(3) + F);

    // Data.
    const int kt = blankiet.kolorTekstu;
    k.cells(f11, kt, 6, k.y(2), 1, 26, RachunekBezSpacji(d, true));
    k.cells(f11, kt, 61, k.y(3), 1, 3, d.waluta);
    k.cells(f11, kt, 81, k.y(3), 1, 12, d.kwota == 0 ? QString() : KwotaDoKratek(d.kwota));
    if (d.trybPola04 == 1) {
        if (d.kwota != 0)
            k.text(f11, kt, k.X(7.2), k.Y(k.y(4)), KwotaCyframiSlownie(d));
    } else {
        k.cells(f11, kt, 6, k.y(4), 1, 26, RachunekZleceniodawcyBezSpacji(d, true));
    }
    // The name runs on from row 5 to row 6, 27 characters each: the second call starts at
    // character 28.
    k.cells(f11, kt, 6, k.y(5), 1, 27, d.nazwaZleceniodawcy);
    k.cells(f11, kt, 6, k.y(6), 28, 27, d.nazwaZleceniodawcy);
    k.cells(f11, kt, 6, k.y(7), 1, 10, NipBezKresek(d));
    k.cells(f11, kt, 61, k.y(7), 1, 1, d.typDrugiegoIdentyfikatora);
    k.cells(f11, kt, 71, k.y(7), 1, 14, d.drugiIdentyfikator);
    k.cells(f11, kt, 6, k.y(8), 1, 1, d.typWplaty);
    k.cells(f11, kt, 16, k.y(8), 1, 2, d.nrDeklaracji);
    k.cells(f11, kt, 31, k.y(8), 1, 6, d.deklaracja);
    k.cells(f11, kt, 66, k.y(8), 1, 15, d.nrDecyzji);

    k.frame();
    k.cornerMarks(k.sw(2));
    k.boxes();

    // Notes, the contributions line and the institution's name. Verdana is drawn in the face
    // that stands for it on this system.
    const fonts::WinFont f4 = k.font(QStringLiteral("Verdana"), 4);
    // `yy` advances in dots by the font's cell height, so line spacing follows the font and only
    // the first line is placed in millimetres.
    const auto notatka = [&](double x, double y, const QStringList& linie) {
        int yy = k.Y(y);
        for (const QString& l : linie) {
            k.text(f4, blankiet.kolorLinii, k.X(x), yy, l);
            yy += f4.cellHeight();
        }
    };
    // The fields of this form begin with row 2, at 19.9 mm, which leaves the space above them for
    // the name and these notes.
    notatka(81, 3,
            {QStringLiteral("07. Typ drugiego"), QStringLiteral("identyfikatora"), QStringLiteral("N - NUSP"),
             QStringLiteral("R - REGON"), QStringLiteral("P - PESEL"), QStringLiteral("1 - Dowód osobisty"),
             QStringLiteral("2 - Paszport")});
    notatka(96, 3,
            {QStringLiteral("01. Nr rachunku bankowego ZUS"),
             QStringLiteral("Ubezpieczenie społeczne - wpisać 83 w 1 i 2 kratce"), QStringLiteral("oraz 1 w 21 kratce"),
             QStringLiteral("Ubezpieczenie zdrowotne - wpisać 78 w 1 i 2 kratce"), QStringLiteral("oraz 2 w 21 kratce"),
             QStringLiteral("FP i FGŚP - wpisać 73 w 1 i 2 kratce oraz 3 w 21 kratce")});
    notatka(121, 86,
            {QStringLiteral("09. Typ wpłaty"), QStringLiteral("S - składka za 1 m-c"),
             QStringLiteral("M - składka dłuższa niż m-c"), QStringLiteral("U - układ ratalny"),
             QStringLiteral("T - odroczenie terminu"), QStringLiteral("D - dodatkowa opłata"),
             QStringLiteral("E - koszty egzekucyjne"), QStringLiteral("A - dodatkowa opłata"),
             QStringLiteral("za błędy podatnika")});
    k.text(k.font(QStringLiteral("Verdana"), 9), blankiet.kolorLinii, k.X(23.5), k.Y(8.1),
           QStringLiteral("Należności z tytułu składek"));
    k.text(k.font(QStringLiteral("Verdana"), 12), 0, k.X(8.5), k.Y(3), QStringLiteral("Zakład Ubezpieczeń Społecznych"));

    k.rotated(QStringLiteral("Polecenie przelewu / wpłata gotówkowa"), k.X(MX / 4), k.Y(104 - 1.6 * G), blankiet.kolorLinii);
    if (gorny)
        k.rotated(QStringLiteral("odcinek dla banku"), k.X(141), k.Y(104 - 2.6 * G), blankiet.kolorLinii);
    else
        k.rotated(QStringLiteral("odcinek dla płatnika"), k.X(141), k.Y(104 - 2.3 * G), blankiet.kolorLinii);
    canvas.restore();
    return true;
}

void RysujBlankietyPrzelewu(_Blankiet& blankiet, QPainter& canvas, int dpi, double skalaDruku)
{
    const _PrzelewDane& d = blankiet.przelew;
    // An overprint replaces the pair of forms with a single pass. Otherwise `przekaz` 1 gives one
    // form with the stub and 0 gives an upper and a lower form.
    if (d.rodzaj == RodzajWydruku::Przelew) {
        if (d.nadrukNaBlankiet) {
            RysujPrzelew2(blankiet, canvas, true, false, dpi, skalaDruku);
            return;
        }
        RysujPrzelew(blankiet, canvas, true, d.przekaz == 1, dpi, skalaDruku);
        if (d.przekaz == 0)
            RysujPrzelew(blankiet, canvas, false, false, dpi, skalaDruku);
    } else if (d.rodzaj == RodzajWydruku::Zus) {
        RysujPrzelewZUS(blankiet, canvas, true, false, dpi, skalaDruku);
        // The lower form takes its grey and black look from the slot, so the colours change
        // between the two calls. They stay changed in the caller's slot, which needs its colours
        // set again before another coloured drawing.
        blankiet.kolorTla = kTloZusDolne;
        blankiet.kolorTekstu = 0;
        blankiet.kolorLinii = 0;
        RysujPrzelewZUS(blankiet, canvas, false, false, dpi, skalaDruku);
    }
}
