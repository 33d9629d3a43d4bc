/*
 * Draws text and solid lines through a QPainter it only borrows, so the painter must outlive it.
 * The setters just store font and pen state; each text call looks its font up again from that
 * state, so a change affects later calls only. Axis-parallel lines and outlines become filled
 * rectangles that leave the painter's pen alone, while text and slanted lines change its state and
 * restore it afterwards.
 */
#include "issuing/KanwaTekstu.h"

#include "platform/fonts/WinFont.h"
#include "platform/fonts/WrappedText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const fonts::WinFont& czcionka(const QString& kroj, int wysokosc, bool pogrubiona, bool kursywa)
{
    return fonts::WinFont::sharedCell(kroj, wysokosc, pogrubiona, kursywa);
}

} // namespace

KanwaTekstu::KanwaTekstu(QPainter& painter)
    : m_p(painter)
{
}

void KanwaTekstu::ustawCzcionke(const QString& kroj, int wysokosc, bool pogrubiona, bool kursywa)
{
    m_kroj = kroj;
    m_wysokosc = std::max(1, wysokosc);
    m_pogrubiona = pogrubiona;
    m_kursywa = kursywa;
}

void KanwaTekstu::ustawWysokosc(int wysokosc) { m_wysokosc = std::max(1, wysokosc); }

void KanwaTekstu::ustawPogrubienie(bool pogrubiona) { m_pogrubiona = pogrubiona; }

int KanwaTekstu::wysokoscTekstu(const QString&) const
{
    return czcionka(m_kroj, m_wysokosc, m_pogrubiona, m_kursywa).cellHeight();
}

int KanwaTekstu::szerokoscTekstu(const QString& tekst) const
{
    // Rounds to the nearest dot, so a width of 10.4 reports 10 and the drawn text can run slightly
    // past it.
    return int(std::lround(czcionka(m_kroj, m_wysokosc, m_pogrubiona, m_kursywa).width(tekst)));
}

void KanwaTekstu::tekst(int x, int y, const QString& tekst)
{
    if (tekst.isEmpty())
        return;
    m_p.save();
    m_p.setPen(Qt::black);
    czcionka(m_kroj, m_wysokosc, m_pogrubiona, m_kursywa).drawTop(m_p, x, y, tekst);
    m_p.restore();
}

int KanwaTekstu::tekstWRamce(const QRect& ramka, const QString& tekst, int wyrownanie)
{
    // Any value other than 1 or 2 aligns left.
    const fonts::Align a = wyrownanie == 1 ? fonts::Align::Center : wyrownanie == 2 ? fonts::Align::Right : fonts::Align::Left;
    m_p.save();
    m_p.setPen(Qt::black);
    const int h = fonts::drawWrapped(m_p, czcionka(m_kroj, m_wysokosc, m_pogrubiona, m_kursywa), ramka, tekst, a);
    m_p.restore();
    return h;
}

void KanwaTekstu::ustawPioro(int grubosc, const QColor& kolor)
{
    m_grubosc = std::max(1, grubosc);
    m_kolorPiora = kolor;
}

void KanwaTekstu::fillKreska(int x1, int y1, int x2, int y2)
{
    // Whole dots, never anti-aliased: a rectangle from (x1, y1) to (x2, y2), both included.
    m_p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))),
                 m_kolorPiora);
}

void KanwaTekstu::linia(int x1, int y1, int x2, int y2)
{
    // Integer halving puts the extra dot of an even width before the axis: at y = 10, width 3
    // fills rows 9 to 11 and width 2 rows 9 and 10.
    const int pol = m_grubosc / 2;
    if (y1 == y2) {
        if (x1 == x2)
            return;
        // Steps one dot back towards the start to leave the end point out: 5 to 9 fills 5 to 8,
        // and 9 to 5 fills 9 down to 6.
        const int koniec = x2 > x1 ? x2 - 1 : x2 + 1;
        fillKreska(x1, y1 - pol, koniec, y1 - pol + m_grubosc - 1);
    } else if (x1 == x2) {
        const int koniec = y2 > y1 ? y2 - 1 : y2 + 1;
        fillKreska(x1 - pol, y1, x1 - pol + m_grubosc - 1, koniec);
    } else {
        m_p.save();
        // Slanted lines go through the painter's pen, so smoothing is turned off to keep them in
        // whole dots too.
        m_p.setRenderHint(QPainter::Antialiasing, false);
        m_p.setPen(QPen(m_kolorPiora, m_grubosc));
        m_p.drawLine(x1, y1, x2, y2);
        m_p.restore();
    }
}

void KanwaTekstu::obrys(int x1, int y1, int x2, int y2)
{
    // Unlike linia, the edges run through their end points by the full pen width, which closes the
    // corners. From 10 to 20 with width 3, each edge spans 9 to 21.
    const int pol = m_grubosc / 2;
    const int g = m_grubosc - 1;
    fillKreska(x1 - pol, y1 - pol, x2 - pol + g, y1 - pol + g);
    fillKreska(x1 - pol, y2 - pol, x2 - pol + g, y2 - pol + g);
    fillKreska(x1 - pol, y1 - pol, x1 - pol + g, y2 - pol + g);
    fillKreska(x2 - pol, y1 - pol, x2 - pol + g, y2 - pol + g);
}
