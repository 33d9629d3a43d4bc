// Text, line, picture and colour helpers of the issuing printouts.
#include "issuing/PomocnikiWydruku.h"

#include "data/Walidatory.h"
#include "issuing/Plotno.h"
#include "platform/fonts/WinFont.h"
#include "platform/fonts/WrappedText.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPalette>

#include <cmath>
#include <functional>

namespace {

QColor kolorQt(int kolor)
{
    const KolorTrojka k = KolorRGB(kolor);
    return QColor(k.r, k.g, k.b);
}

fonts::Align wyrownanieTekstu(int w)
{
    return w == 1 ? fonts::Align::Center : w == 2 ? fonts::Align::Right : fonts::Align::Left;
}

} // namespace

void UstawCzcionkeStylu(Plotno& plotno, const _ReceptaParamItem& styl, double skala)
{
    plotno.czcionka.nazwa = styl.Czcionka;
    plotno.czcionka.wysokosc = T(styl.Wielkosc * skala);
    plotno.czcionka.kolor = styl.Kolor;
    plotno.czcionka.pogrubiona = styl.Pogrubiona;
    plotno.czcionka.kursywa = styl.Kursywa;
}

const fonts::WinFont& CzcionkaStylu(const _ReceptaParamItem& styl, double skala)
{
    // The cell height is raised to at least one dot, so a product of 0.8, truncated to 0, still
    // asks for a font one dot high.
    return fonts::WinFont::sharedCell(styl.Czcionka, std::max(1, T(styl.Wielkosc * skala)), styl.Pogrubiona,
                                      styl.Kursywa);
}

// The right edge is worked out from the already truncated left one, so both match the rectangle
// RysujTekstParam builds. With X x skala = 10.6, lewa = 5 and szerokosc = 100, l is 15, r is
// trunc(93.8) = 93 and the width 78. Insets wider than the text's room give 0.
int SzerokoscZawijania(const _ReceptaParamItem& styl, double lewa, double szerokosc, double skala)
{
    const int l = T(styl.X * skala + lewa);
    const int r = T(l + szerokosc - 2 * styl.X * skala);
    return std::max(l, r) - l;
}

double RysujTekstParam(const _ReceptaInfo&, Plotno& plotno, double lewa, double gora, double szerokosc,
                       Umiejscowienie umiejscowienie, _ReceptaParamItem styl, double skala, const QString& tekst,
                       bool zawijaj)
{
    const double s = skala;
    // The font must be set before anything is measured, because WysokoscTekstu and SzerokoscTekstu
    // read the canvas font.
    UstawCzcionkeStylu(plotno, styl, s);

    // Above the top, the text's own height is taken off too: with gora 100, a height of 20 and Y x
    // s = 5, the text starts at 75 and ends at 95. That height is one line's, so `zawijaj` has no
    // effect there.
    const double y = umiejscowienie == Umiejscowienie::Ponizej ? gora + styl.Y * s
                                                                : gora - (plotno.WysokoscTekstu(tekst) + styl.Y * s);
    if (zawijaj && umiejscowienie == Umiejscowienie::Ponizej) {
        // An unknown alignment returns y without an advance here, while the single-line path below
        // still moves on by a line.
        if (styl.Wyrownanie < 0 || styl.Wyrownanie > 2)
            return y;
        const int l = T(styl.X * s + lewa);
        // QRect includes its bottom-right point, hence the -1: l = 15 with a width of 78 ends at
        // column 92. The bottom lies 20 widths down, leaving ample room for the wrapped lines.
        const QRect prostokat(QPoint(l, T(y)),
                              QPoint(l + SzerokoscZawijania(styl, lewa, szerokosc, s) - 1, T(20 * szerokosc + y)));
        return y + plotno.RysujTekstZawijany(prostokat, tekst, wyrownanieTekstu(styl.Wyrownanie));
    }
    const int wysokoscLinii = plotno.WysokoscTekstu(tekst.isEmpty() ? QStringLiteral("pP") : tekst);
    if (styl.Wyrownanie < 0 || styl.Wyrownanie > 2)
        return y + wysokoscLinii;
    // The left edge is a function of the width because TekstWZakresie may shrink or cut the line
    // and must then place the narrower result. With lewa 50, szerokosc 200, an inset of 10 and w =
    // 60, centring gives 120 and right alignment 180, so the text ends at 240. The lambdas hold
    // references to locals and must not outlive this call.
    std::function<double(double)> polozenie;
    switch (styl.Wyrownanie) {
    case 0:
        polozenie = [&](double) { return styl.X * s + lewa; };
        break;
    case 1:
        polozenie = [&](double w) { return 0.5 * szerokosc + lewa - 0.5 * w; };
        break;
    default:
        polozenie = [&](double w) { return szerokosc - styl.X * s + lewa - w; };
        break;
    }
    const QRect& g = plotno.granica;
    if (g.isEmpty() || tekst.isEmpty()) {
        plotno.TextOut(T(polozenie(plotno.SzerokoscTekstu(tekst))), T(y), tekst);
    } else {
        // The line's room: its width (less the inset on both sides unless centred), inside the
        // document's box less the same inset.
        const double wciecie = styl.Wyrownanie == 1 ? 0.0 : std::max(0.0, styl.X * s);
        // The tighter of the text's own room and the document's box wins on each side. For lewa
        // 50, szerokosc 200, an inset of 10 and a box from 0 to 230, the line may run from 60 to
        // 220. The right edge is left + width because QRect::right() is one dot less.
        const double od = std::max(lewa + wciecie, g.left() + wciecie);
        const double doX = std::min(lewa + szerokosc - wciecie, g.left() + g.width() - wciecie);
        plotno.TekstWZakresie(T(y), tekst, od, doX, polozenie);
    }
    // The height was measured before fitting, so a line set smaller still advances by the full
    // line and the rows below keep their places.
    return y + wysokoscLinii;
}

QString PrzytnijDoLinii(const fonts::WinFont& font, double szerokosc, const QString& tekst, int linii,
                        bool wielokropek)
{
    if (linii < 0 && !wielokropek)
        return tekst;
    QStringList linie = fonts::wrapLines(font, szerokosc, tekst);
    // Reached only with `wielokropek`: a negative limit then means all the lines, and just the
    // ending is changed.
    if (linii < 0)
        linii = int(linie.size());
    // The text is handed back as it came, without the breaks found here, so it is wrapped when
    // drawn.
    if (linie.size() <= linii && !wielokropek)
        return tekst;
    // At least one line is kept, so a limit of 0 acts as 1. Of five lines with a limit of 3, the
    // first three stay and the third gets the "…". The breaks found are then fixed in the text as
    // CR LF.
    linie = linie.mid(0, std::max(1, linii));
    linie.last() = ZWielokropkiem(linie.last(), szerokosc, [&font](const QString& t) { return font.width(t); });
    return linie.join(QStringLiteral("\r\n"));
}

void RysujLinieGdiPlus(const _ReceptaInfo&, Plotno& plotno, const _ReceptaParamSet& styl, double x1, double y1,
                       double x2, double y2, int rodzaj, double skala)
{
    const double s = skala;
    QPainter& p = plotno.painter();
    // Kind 1 goes through the canvas pen and leaves its width and colour changed for later calls;
    // the other kinds use a pen of their own.
    if (rodzaj == 1) {
        plotno.pioro.szerokosc = T(styl.GruboscLinii * s);
        plotno.pioro.kolor = styl.KolorLinii;
        plotno.Linia(T(x1), T(y1), T(x2), T(y2));
        return;
    }
    QPen pioro;
    if (rodzaj == 2) {
        if (styl.BezLiniiPrzerywanych)
            return;
        const double szer = std::max(0.0, styl.GruboscLiniiPrzerywanej * s);
        // Flat caps keep the gaps open: Qt's default square caps lengthen each dash by half a pen
        // width at both ends.
        pioro = QPen(kolorQt(styl.KolorLiniiPrzerywanej), szer, Qt::SolidLine, Qt::FlatCap);
        // Dash entries are in pen widths, as the Windows pens count them; never shorter than a
        // dot, so a tiny length cannot turn one line into a myriad of dashes.
        const double kreska = std::max(styl.DlugoscKreski * s, 1.0 / std::max(szer, 1.0));
        // A length of zero or below, or one that is not finite, leaves the line solid.
        if (styl.DlugoscKreski > 0 && std::isfinite(kreska))
            pioro.setDashPattern({kreska, kreska});
    } else if (rodzaj == 3) {
        pioro = QPen(kolorQt(styl.KolorLinii), std::max(0.0, styl.GruboscLinii * s), Qt::SolidLine, Qt::FlatCap);
    } else {
        return;
    }
    // Smoothing and this pen are undone afterwards, so they do not reach later drawing on the same
    // painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(pioro);
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    p.restore();
}

void UstawKolorRGB(KolorTrojka& trojka, int kolor)
{
    // This test has to come first: -1 has its top bit set and would otherwise be read as a system
    // colour.
    if (kolor == -1) {
        trojka = {255, 255, 255};
        return;
    }
    quint32 rgb = quint32(kolor);
    if (rgb & 0x80000000u) {
        // A system colour: the nearest role of the application's palette.
        const QPalette paleta = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                    ? QGuiApplication::palette() : QPalette();
        QPalette::ColorRole rola = QPalette::WindowText;
        // The low byte is the index: 0x80000005 gives 5 and so Base. Indexes not listed keep
        // WindowText.
        switch (rgb & 0xFF) {
        case 1: case 5: rola = QPalette::Base; break;                       // desktop, window
        case 4: case 15: case 22: rola = QPalette::Button; break;           // menu, button face, light
        case 9: case 14: rola = QPalette::HighlightedText; break;           // caption text, highlight text
        case 13: rola = QPalette::Highlight; break;
        case 16: rola = QPalette::Dark; break;                               // button shadow
        case 17: rola = QPalette::PlaceholderText; break;                    // grey text
        case 18: rola = QPalette::ButtonText; break;
        case 20: rola = QPalette::Light; break;                              // button highlight
        case 23: rola = QPalette::ToolTipText; break;
        case 24: rola = QPalette::ToolTipBase; break;
        default: break;
        }
        const QColor c = paleta.color(QPalette::Active, rola);
        trojka = {c.red(), c.green(), c.blue()};
        return;
    }
    // Red is in the lowest byte: 0x00336699 gives r = 153, g = 102, b = 51.
    trojka = {int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF)};
}

KolorTrojka KolorRGB(int kolor)
{
    KolorTrojka k;
    UstawKolorRGB(k, kolor);
    return k;
}

int RysujObrazProporcjonalnie(Plotno& plotno, const QImage& obraz, int lewa, int gora, double szerokosc,
                              double wysokosc, double)
{
    const int w = T(szerokosc), h = T(wysokosc);
    if (obraz.isNull() || obraz.width() < 1 || obraz.height() < 1 || w < 1 || h < 1)
        return 0;
    // The smaller ratio wins, so the whole picture fits. A 200 x 100 picture in a 100 x 80 box is
    // scaled by 0.5 to 100 x 50 at the top; a 100 x 200 one is scaled by 0.4 to 40 x 80 and moved
    // 30 dots right.
    const double sx = double(w) / obraz.width(), sy = double(h) / obraz.height();
    double skala = sx;
    int dx = 0;
    if (sy < sx) {
        skala = sy;
        dx = T((w - obraz.width() * sy) * 0.5);
    }
    const QRect cel(lewa + dx, gora, T(obraz.width() * skala), T(obraz.height() * skala));
    // A very thin picture can truncate to no height or width: 1000 x 1 in a box 100 wide gives
    // 0.1, so nothing is drawn.
    if (cel.isEmpty())
        return 0;
    QPainter& p = plotno.painter();
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(cel, obraz);
    p.restore();
    return 1;
}

int RysujObrazProporcjonalnie(Plotno& plotno, const QString& plik, int lewa, int gora, double szerokosc,
                              double wysokosc, double)
{
    if (plik.isEmpty())
        return 0;
    QImageReader czytnik(plik);
    // Orientation stored in the file is ignored and the pixels are drawn as they lie. A failed
    // read yields a null image, for which the other overload returns 0.
    czytnik.setAutoTransform(false);
    return RysujObrazProporcjonalnie(plotno, czytnik.read(), lewa, gora, szerokosc, wysokosc);
}

PolozenieDokumentu PolozDokument(const _ReceptyWymiary& wymiary, double szerokoscObszaru, double wysokoscObszaru,
                                 double punktowNaMm, double skala, int alignH, int alignV, double offsetX,
                                 double offsetY)
{
    const double dpm = punktowNaMm;
    // The alignment is found in unscaled dots, then scaled, and the margin is added whatever the
    // alignment. Centring 90 mm at 8 dots per mm in 1000 dots gives 140; at scale 0.5 that is 70,
    // and a 5 mm margin makes it 90. A document larger than its area starts at a negative position
    // when centred or right-aligned.
    auto poczatek = [&](int align, double obszar, int rozmiar, int margines) {
        int v = 0;
        if (align == 1)
            v = T((obszar - rozmiar * dpm) * 0.5);
        else if (align == 2)
            v = T(obszar - rozmiar * dpm);
        v = T(v * skala);
        return T(v + margines * dpm * skala);
    };
    PolozenieDokumentu p;
    p.u = dpm * skala;
    const int x0 = poczatek(alignH, szerokoscObszaru, wymiary.SzerRec, wymiary.MargX);
    const int y0 = poczatek(alignV, wysokoscObszaru, wymiary.WysRec, wymiary.MargY);
    p.W = T(wymiary.SzerRec * dpm * skala);
    p.H = T(wymiary.WysRec * dpm * skala);
    p.ramie = T(6 * dpm * skala);
    // The slot's offsets are added as they are, without the scale.
    p.X = T(x0 + offsetX);
    p.Y = T(y0 + offsetY);
    return p;
}

void RysujRamkeDokumentu(Plotno& plotno, const PolozenieDokumentu& p, int rodzajRamki, int pozycja, int wciecie)
{
    plotno.pioro = {1, 0};
    const int X = p.X, Y = p.Y, W = p.W, H = p.H;
    if (rodzajRamki == 1) {
        plotno.Lamana({QPoint(X, Y), QPoint(X + W - wciecie, Y), QPoint(X + W - wciecie, Y + H - wciecie),
                       QPoint(X, Y + H - wciecie), QPoint(X, Y)});
    } else if (rodzajRamki == 2) {
        // The corners run clockwise from the top left, so 0 and 3 are the two left ones skipped
        // below.
        const QPoint rogi[] = {{X, Y}, {X + W, Y}, {X + W, Y + H}, {X, Y + H}};
        for (int i = 0; i < 4; ++i) {
            if (pozycja != 1 && (i == 0 || i == 3))
                continue;
            const QPoint c = rogi[i];
            plotno.Linia(c.x() - p.ramie, c.y(), c.x() + p.ramie, c.y());
            plotno.Linia(c.x(), c.y() - p.ramie, c.x(), c.y() + p.ramie);
        }
    }
    plotno.pioro = {1, 0};
}

QString OpisDokumentuTozsamosci(const _PacjentInfo& pacjent, int forma)
{
    static const char* const rodzaje[] = {"", "ID", "Dowód osobisty", "Prawo jazdy", "Książeczka żeglarska", "Paszport"};
    const int t = pacjent.inny_dokument_typ;
    const QString rodzaj = (t >= 1 && t <= 5) ? QString::fromUtf8(rodzaje[t]) : QString();
    const QString& numer = pacjent.inny_dokument_numer;
    const QString& panstwo = pacjent.inny_dokument_panstwo;
    switch (forma) {
    case 1: return rodzaj;
    case 2: return rodzaj + QStringLiteral(": ") + numer;
    case 3: return panstwo.isEmpty() ? QString() : rodzaj + QStringLiteral(": ") + numer + QStringLiteral(" (") + panstwo + QLatin1Char(')');
    case 4: return numer + QStringLiteral(" (") + panstwo + QLatin1Char(')');
    case 5: return panstwo;
    default: return {};
    }
}

QString SlowoLat(int lata)
{
    // The last two digits decide the exception: 22 gives "lata", while 12 and 112 give "lat".
    const int j = lata % 10, d = lata % 100;
    return (j >= 2 && j <= 4 && !(d >= 12 && d <= 14)) ? QStringLiteral("lata") : QStringLiteral("lat");
}

QString OpisPacjentaZWiekiem(const _PacjentInfo& pacjent, bool dzieciISeniorzy, const QDate& dzis)
{
    QString wynik = pacjent.imie + QLatin1Char(' ') + pacjent.nazwisko;
    const QDate urodzony = QDate::fromString(pacjent.data_ur.trimmed(), QStringLiteral("d-M-yyyy"));
    if (!urodzony.isValid())
        return wynik;
    // A birth date of today or later leaves the age at zero and prints as 0 months.
    int lata = 0, miesiace = 0, dni = 0;
    if (urodzony < dzis)
        ObliczWiek(urodzony, dzis, lata, miesiace, dni);
    // Returns before `dzieciISeniorzy` is looked at, so small children always get their months: 2
    // years and 5 months print as 29.
    if (lata < 3)
        return wynik + QStringLiteral(" (%1 mies.)").arg(12 * lata + miesiace);
    // With the flag, a patient of 40 gets no age and one of 70 does.
    if (!dzieciISeniorzy || lata < 18 || lata >= 65)
        wynik += QStringLiteral(" (%1 %2)").arg(lata).arg(SlowoLat(lata));
    // The mark is rich-text markup, so from 75 years the result is no longer plain text.
    if (!dzieciISeniorzy && lata >= 75)
        wynik += QStringLiteral(" | <FONT color=\"#FF0000\">SENIOR</FONT>");
    return wynik;
}

QString OpisUlicy(const _PacjentInfo& pacjent)
{
    return pacjent.LiniaUlicy();
}

QString OpisMiejscowosci(const _PacjentInfo& pacjent)
{
    // Trimming removes the joining blank when the code or the town is empty.
    return (pacjent.kod + QLatin1Char(' ') + pacjent.miejscowosc).trimmed();
}

QString ImieNazwiskoLekarza(const _ReceptaWystawcaInfo& wystawca)
{
    return wystawca.LekarzImie + QLatin1Char(' ') + wystawca.LekarzaNaz;
}

QString KodUprawnien(const _ReceptaInfo& recepta)
{
    const qsizetype i = recepta.uprawnienia.indexOf(QLatin1Char('-'));
    return (i < 0 ? recepta.uprawnienia : recepta.uprawnienia.left(i)).trimmed();
}
