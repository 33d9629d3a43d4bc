// Canvas state kept beside the painter; fonts from cell heights, lines as whole dots.
#include "issuing/Plotno.h"

#include "platform/fonts/WinFont.h"
#include "printing/ElementyFormularza.h"

#include <QPainter>

#include <algorithm>

#include <climits>
#include <cmath>

// Cuts toward zero, so 2.9 gives 2 and -2.9 gives -2. The bounds are tested first because
// converting a double outside the int range is undefined.
int T(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return int(v);
}

// The ellipsis is returned even when it alone is wider than `szerokosc`, so callers cannot rely on
// the result fitting.
QString ZWielokropkiem(const QString& tekst, double szerokosc, const std::function<double(const QString&)>& szerokoscTekstu)
{
    const QString wielokropek = QStringLiteral("…");
    QString t = tekst;
    while (!t.isEmpty() && szerokoscTekstu(t + wielokropek) > szerokosc)
        t.chop(1);
    return t.trimmed() + wielokropek;
}

Plotno::Plotno(QPainter& painter, bool drukowanie)
    : m_painter(&painter)
    , m_drukowanie(drukowanie)
{
}

// Looked up from `czcionka` on every call, so a changed height already counts in the next
// measurement or drawing.
const fonts::WinFont& Plotno::font() const
{
    return fonts::WinFont::sharedCell(czcionka.nazwa, std::max(1, czcionka.wysokosc), czcionka.pogrubiona, czcionka.kursywa);
}

int Plotno::WysokoscTekstu(const QString&) const
{
    return font().cellHeight();
}

int Plotno::SzerokoscTekstu(const QString& tekst) const
{
    return int(std::lround(font().width(tekst)));
}

void Plotno::TextOut(int x, int y, const QString& tekst)
{
    m_painter->save();
    m_painter->setPen(KolorWindows(czcionka.kolor));
    font().drawTop(*m_painter, x, y, tekst);
    m_painter->restore();
}

int Plotno::RysujTekstZawijany(const QRect& prostokat, const QString& tekst, fonts::Align wyrownanie)
{
    m_painter->save();
    m_painter->setPen(KolorWindows(czcionka.kolor));
    const int h = fonts::drawWrapped(*m_painter, font(), prostokat, tekst, wyrownanie);
    m_painter->restore();
    return h;
}

// Text that fits is only shifted into the range; wider text is first shrunk, then cut. With no
// room at all (`miejsce` <= 0) it is drawn whole where `polozenie` puts it.
void Plotno::TekstWZakresie(int y, const QString& tekst, double od, double doX,
                            const std::function<double(double)>& polozenie)
{
    const double szer = SzerokoscTekstu(tekst);
    const double miejsce = doX - od;
    if (szer <= miejsce || miejsce <= 0) {
        double x = polozenie(szer);
        if (miejsce > 0 && (x < od - 0.5 || x + szer > doX + 0.5)) // half a dot: rounding only
            x = std::clamp(x, od, doX - szer);
        TextOut(T(x), y, tekst);
        return;
    }
    // Smaller until it fits, not below the floor; then cut at the floor.
    const Czcionka pelna = czcionka;
    const int h = czcionka.wysokosc;
    // With h = 50 and `milimetr` = 20 the floor is max(33, 40) = 40; the outer min keeps it from
    // exceeding the font's own height.
    const int podloga = std::min(h, std::max(int(std::ceil(h * 0.65)), T(2.0 * milimetr)));
    // Must be read before the height changes: the smaller text is later lowered by the difference
    // in ascents, which keeps its baseline on that of full-size text.
    const int ascentPelnej = font().ascent();
    // A proportional first guess: h = 50, 90 dots of room and a width of 100 give 45. Widths need
    // not scale exactly with height, so the loop steps down from there.
    int hh = std::max(podloga, std::min(h - 1, T(h * miejsce / szer)));
    czcionka.wysokosc = hh;
    while (hh > podloga && SzerokoscTekstu(tekst) > miejsce)
        czcionka.wysokosc = --hh;
    QString t = tekst;
    if (SzerokoscTekstu(t) > miejsce)
        t = ZWielokropkiem(t, miejsce, [this](const QString& s) { return double(SzerokoscTekstu(s)); });
    const double w = SzerokoscTekstu(t);
    // An ellipsis wider than the room would put doX - w below `od`; the inner max keeps the
    // clamp's bounds in order, and the text then starts at `od`.
    const double x = std::clamp(polozenie(w), od, std::max(od, doX - w));
    TextOut(T(x), y + ascentPelnej - font().ascent(), t);
    // `czcionka` is the canvas's own state, so later drawing would otherwise stay at the reduced
    // height.
    czcionka = pelna;
}

void Plotno::TekstWGranicy(int y, const QString& tekst, double odstep, const std::function<double(double)>& polozenie)
{
    if (granica.isEmpty()) {
        TextOut(T(polozenie(SzerokoscTekstu(tekst))), y, tekst);
        return;
    }
    TekstWZakresie(y, tekst, granica.left() + odstep, granica.left() + granica.width() - odstep, polozenie);
}

void Plotno::Linia(int x1, int y1, int x2, int y2)
{
    const int w = std::max(1, pioro.szerokosc);
    const QColor kolor = KolorWindows(pioro.kolor);
    if (y1 == y2 || x1 == x2) {
        // Width 3 covers y1 - 1 to y1 + 1; an even width puts the extra row before the line, so 4
        // covers y1 - 2 to y1 + 1.
        const int przed = w / 2;   // rows (or columns) before the line's own one
        if (y1 == y2)
            WypelnijKreske(*m_painter, QRect(std::min(x1, x2), y1 - przed, std::abs(x2 - x1) + 1, w), kolor);
        else
            WypelnijKreske(*m_painter, QRect(x1 - przed, std::min(y1, y2), w, std::abs(y2 - y1) + 1), kolor);
        return;
    }
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setPen(QPen(kolor, w, Qt::SolidLine, Qt::FlatCap));
    // Half a dot moves the ends from dot corners to dot centres.
    m_painter->drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
    m_painter->restore();
}

void Plotno::Lamana(std::initializer_list<QPoint> punkty)
{
    // Fewer than two points draw nothing.
    const QPoint* poprzedni = nullptr;
    for (const QPoint& p : punkty) {
        if (poprzedni)
            Linia(poprzedni->x(), poprzedni->y(), p.x(), p.y());
        poprzedni = &p;
    }
}
