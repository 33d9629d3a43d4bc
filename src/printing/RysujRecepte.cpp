// One print entry into one slot: the steps every entry shares (font, measures, frame, division
// marks) and the choice between the human form, the veterinary form and the pad cover.
#include "printing/RysujRecepte.h"

#include "printing/ElementyFormularza.h"
#include "platform/units/InkMeter.h"
#include "platform/units/Units.h"
#include "printing/RysowanieFormularza.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <utility>

namespace rysowanie {

// Drawing one entry starts by turning the print settings into dots, kept in a Formularz that the
// helpers and the three form painters read. The shared frame and division marks come first, then
// the cover, veterinary or human form. Straight lines and barcodes keep clear of each other in
// either order: linie cuts new lines around the zones in strefyKodow, and kod whitens what earlier
// lines, remembered in kreski, left in its own zone. When ink is measured, codes are reported
// through zasieg instead of drawn.
Formularz::Formularz(const _Blankiet& b, QPainter& c, const UstawieniaFormularza& ustawienia, int dpi_)
    : blankiet(b), recepta(b.recepta), canvas(c), u(ustawienia), dpi(dpi_)
{
}

int Formularz::d(int mm) const
{
    return units::mmToDots(mm, dpi);
}

const fonts::WinFont& Formularz::czcionka(double punkty, bool pogrubiona) const
{
    return fonts::WinFont::shared(QStringLiteral("Tahoma"), punkty, dpi, pogrubiona);
}

const QPen& Formularz::pioro() const
{
    // As QPainter::setPen(QColor) takes a colour.
    const QColor kolor = kolorTekstu.isValid() ? kolorTekstu : QColor(Qt::black);
    // The pen is kept between calls and rebuilt only when the colour changes, so runs of text in
    // one colour share it.
    if (pioroTekstu.color() != kolor)
        pioroTekstu = QPen(kolor);
    return pioroTekstu;
}

void Formularz::tekst(const fonts::WinFont& f, double x, double y, const QString& s) const
{
    if (s.isEmpty())
        return;
    canvas.setPen(pioro());
    f.drawTop(canvas, x, y, s);
}

void Formularz::tekstWSrodku(const fonts::WinFont& f, double a, double b, double y, const QString& s) const
{
    // With a = 100, b = 300 and a text 80 dots wide, drawing starts at 160. A text wider than the
    // span sticks out equally on both sides.
    tekst(f, a + ((b - a) - f.width(s)) / 2, y, s);
}

void Formularz::etykieta(const fonts::WinFont& f, double x, double y, const QString& s) const
{
    canvas.setPen(pioro());
    f.drawLabel(canvas, x, y, s);
}

void Formularz::etykietaWSrodku(const fonts::WinFont& f, double a, double b, double y, const QString& s) const
{
    // Centring uses labelWidth because etykieta draws with drawLabel; the width must come from the
    // same way of setting text as the drawing.
    etykieta(f, a + ((b - a) - f.labelWidth(s)) / 2, y, s);
}

namespace {

// The lines a text breaks into, kept for the next forms: a print run puts the same prescriber on
// thousands of forms, and breaking measures every word anew. A few texts are kept.
struct ZawinietyTekst {
    QFont czcionka;
    int szerokosc = 0;
    QString tekst;
    QStringList wiersze;
};

QStringList zawin(const fonts::WinFont& f, int szerokosc, const QString& s)
{
    static std::vector<ZawinietyTekst> ostatnie;
    // An earlier result is reused only when width, text and font all match, since each of them can
    // move a line break.
    for (const ZawinietyTekst& z : ostatnie)
        if (z.szerokosc == szerokosc && z.tekst == s && z.czcionka == f.font())
            return z.wiersze;
    QStringList wiersze;
    // Only CR LF ends a paragraph. An empty paragraph still gives one empty line, so a text that
    // ends with CR LF gets an empty last line.
    for (const QString& akapit : s.split(QStringLiteral("\r\n"))) {
        // Greedy filling at blanks; a word longer than the line stands alone (and is clipped).
        const QStringList slowa = akapit.split(QLatin1Char(' '));
        QString wiersz;
        // A flag, not an empty wiersz, marks the first word: leading or doubled blanks split into
        // empty words, and this way those blanks stay in the line.
        bool pierwsze = true;
        for (const QString& slowo : slowa) {
            const QString proba = pierwsze ? slowo : wiersz + QLatin1Char(' ') + slowo;
            if (!pierwsze && f.width(proba) > szerokosc) {
                wiersze.append(wiersz);
                wiersz = slowo;
            } else {
                wiersz = proba;
            }
            pierwsze = false;
        }
        wiersze.append(wiersz);
    }
    // Once something is stored the list stays filled until this routine clears it, so the routine
    // is registered once.
    if (ostatnie.empty()) // fonts belong to this application: dropped when it ends
        qAddPostRoutine([] { ostatnie.clear(); });
    constexpr std::size_t kNajwyzej = 8;
    // The entry stored longest ago goes first, however often it was used: a ninth text pushes out
    // the first.
    if (ostatnie.size() >= kNajwyzej)
        ostatnie.erase(ostatnie.begin());
    ostatnie.push_back({f.font(), szerokosc, s, wiersze});
    return wiersze;
}

} // namespace

void Formularz::tekstWRamce(const fonts::WinFont& f, const QRect& r, const QString& s) const
{
    // Clipped to the rectangle: a device that measures ink may not need the lines at all.
    if (const units::InkMeter* miernik = units::InkMeter::of(canvas); miernik && !miernik->matters(canvas, r))
        return;
    const QStringList wiersze = zawin(f, r.width(), s);
    canvas.save();
    // Intersecting keeps a clip the caller has already set; lines that run below the rectangle are
    // cut off rather than moved.
    canvas.setClipRect(r, Qt::IntersectClip);
    double y = r.top();
    for (const QString& w : std::as_const(wiersze)) {
        tekst(f, r.left() + (r.width() - f.width(w)) / 2, y, w);
        y += f.cellHeight();
    }
    canvas.restore();
}

void Formularz::linia(int x1, int y1, int x2, int y2, int w) const
{
    linie({{x1, y1, x2, y2, w}});
}

// Each horizontal or vertical line becomes a filled rectangle that includes its start dot and
// leaves out its end dot. From x 10 to 20 it covers 10 to 19; from 20 to 10 it covers 11 to 20.
void Formularz::linie(const std::vector<Odcinek>& odcinki) const
{
    std::vector<QRect> czesci;
    for (const Odcinek& o : odcinki) {
        const int w = std::max(1, o.w);
        const int pol = w / 2;
        // A line of width 4 from 10 to 20 grows by 2 at both ends and covers 8 to 21.
        const int wydluzenie = w > 1 ? pol : 0; // thick lines meet at the corners
        QRect r;
        if (o.y1 == o.y2) {
            const int a = o.x1 <= o.x2 ? o.x1 : o.x2 + 1, b = o.x1 <= o.x2 ? o.x2 : o.x1 + 1;
            r = QRect(a - wydluzenie, o.y1 - pol, b - a + 2 * wydluzenie, w);
        } else if (o.x1 == o.x2) {
            const int a = o.y1 <= o.y2 ? o.y1 : o.y2 + 1, b = o.y1 <= o.y2 ? o.y2 : o.y1 + 1;
            r = QRect(o.x1 - pol, a - wydluzenie, w, b - a + 2 * wydluzenie);
        } else {
            // The rectangles gathered so far are painted first, so the drawing order holds, and
            // the exchange leaves the list empty for the lines that follow. A sloping line is
            // neither cut around codes nor remembered in kreski.
            WypelnijKreski(canvas, std::exchange(czesci, {}));
            canvas.save();
            canvas.setPen(QPen(Qt::black, w));
            canvas.drawLine(o.x1, o.y1, o.x2, o.y2);
            canvas.restore();
            continue;
        }
        // Taking the code zones out can leave several pieces of one line, or none when a zone
        // covers it.
        QRegion kreska(r);
        for (const QRect& strefa : strefyKodow)
            kreska -= strefa;
        for (const QRect& czesc : kreska) {
            czesci.push_back(czesc);
            // Remembered so that a code placed later can whiten the part under it.
            kreski.push_back(czesc);
        }
    }
    WypelnijKreski(canvas, czesci);
}

// Returns the width taken by the code in dots, or 0 when there is nothing to print; in that case
// no zone is reserved.
int Formularz::kod(const QString& cyfry, int lewa, int gora, RodzajKodu rodzaj) const
{
    const int szerokosc = szerokoscKodu(cyfry);
    if (szerokosc <= 0)
        return 0;
    if (zasieg) {
        // The enum value is the index, so the names must stay in the order of RodzajKodu.
        static const char* const nazwy[] = {"kod numeru recepty", "kod REGON", "kod PWZ", "kod PESEL"};
        zasieg->kody.append({QString::fromUtf8(nazwy[int(rodzaj)]), QRect(lewa, gora, szerokosc, d(6))});
    }
    // A reader needs ten modules of white paper either side of the bars.
    const QRect strefa(lewa - 10 * modul, gora, szerokosc + 20 * modul, d(6));
    // A device that measures ink is told where the bars lie (`zasieg`), and white leaves no ink.
    const bool mierzony = zasieg && units::InkMeter::of(canvas);
    if (!mierzony)
        for (const QRect& k : kreski)
            if (k.intersects(strefa))
                WypelnijKreske(canvas, k.intersected(strefa), Qt::white);
    // Reserved when measuring too, so later lines are cut the same way as in a real drawing.
    strefyKodow.push_back(strefa);
    return mierzony ? szerokosc : RysujKod(canvas, cyfry, modul, lewa, gora, d(6));
}

int Formularz::szerokoscKodu(const QString& cyfry) const
{
    return SzerokoscKodu(cyfry, modul);
}

QString Formularz::liniePrzepisujacego() const
{
    // The outer trim makes the line empty when all four parts are blank, and the loop below then
    // skips it.
    const QString pwz = (u.ReceptyPrefiksPWZ.trimmed() + QLatin1Char(' ') + recepta.lek_pwz.trimmed() +
                         QLatin1Char(' ') + u.ReceptyPrefiksTELEFON.trimmed() + QLatin1Char(' ') +
                         recepta.lek_telefon.trimmed())
                            .trimmed();
    QString s;
    for (const QString& linia : {recepta.lek_nazwa, recepta.lek_spec, pwz})
        if (!linia.isEmpty())
            s += linia + QStringLiteral("\r\n");
    return s;
}

namespace {

bool jestRpw(const _DaneRecepty& r)
{
    // The size is checked before the character is read; position 20 is the last but one of the 22.
    return r.recepty_puste == RodzajZestawu::PusteRpw ||
           (r.numerRecepty.size() == 22 && r.numerRecepty.at(20) == QLatin1Char('9'));
}

} // namespace
} // namespace rysowanie

void RysujRecepte(const _Blankiet& blankiet, QPainter& canvas, double x, double y, double yPodzialu, int kolumna,
                  int dpi, double skalaKodu, int szerokosc, const UstawieniaFormularza& u, ZasiegRecepty* zasieg)
{
    using namespace rysowanie;
    // Returning here leaves zasieg untouched, so a caller that reuses one still finds the previous
    // entry's values.
    if (blankiet.recepta.pusta || dpi <= 0)
        return;
    fonts::registerFonts();
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(Qt::black);

    Formularz f(blankiet, canvas, u, dpi);
    const _DaneRecepty& r = blankiet.recepta;
    f.skalaKodu = skalaKodu;
    f.yPodzialu = yPodzialu;
    f.kolumna = kolumna;
    f.nrl = r.recepty_puste == RodzajZestawu::RpNRL || r.recepty_puste == RodzajZestawu::PielegniarkiNRL;
    f.rpw = jestRpw(r);
    f.e = f.d(1);
    // A width taken from the settings loses its fraction of a millimetre here; a width passed in
    // is used as it is.
    f.W = szerokosc != 0 ? szerokosc : f.d(int(u.gRecDrukSzerokosc));
    f.H = f.d(u.gRecDrukWysokosc);
    f.G = f.d(int(u.gRecDrukOdstep));
    // W and G must be set before this. With x = 50, W = 1000, G = 20 and column 2 the form starts
    // at 2090.
    f.X = int(x + kolumna * (f.W + f.G));
    f.Y = int(y);
    f.T = f.d(u.gRecDrukRamkaGorna);
    f.P = f.d(u.gRecDrukRamkaPacjent);
    f.B = f.d(u.gRecDrukRamkaDolna);
    f.D = f.d(u.gRecDrukRamkaDataWystawienia);
    f.U = f.d(int(u.gRecDrukSzerokosc - u.gRecDrukSzerokoscOddzial));
    // A larger setting moves this measure left: W = 1000, e = 12 and a setting of 5 give 370 - 60
    // = 310.
    f.L = int(0.37 * f.W - u.gRecZwiekszRamkeDaneLekarza * f.e);
    f.S = f.d(u.gRecDrukOdstepStopka);
    // At a low resolution the third of a millimetre can come to 0; linie then still draws one dot.
    f.K = blankiet.pogrubioneLinie ? f.d(1) / 3 : 1;
    f.modul = ModulKodu(u.Skala, skalaKodu);

    const int X = f.X, Y = f.Y, W = f.W, H = f.H, G = f.G, e = f.e;
    f.zasieg = zasieg;
    if (zasieg) {
        // QRect counts both corner points, so the width is W + 1 and the right and bottom lines at
        // X + W and Y + H lie inside.
        zasieg->ramka = blankiet.ramka ? QRect(QPoint(X, Y), QPoint(X + W, Y + H)) : QRect();
        zasieg->zakladka = blankiet.ramka ? f.K / 2 : 0;
        // kod only appends, so codes of an earlier entry must go first.
        zasieg->kody.clear();
    }
    // The edges run round the form, each starting on the dot where the one before it stopped
    // short, so no corner is left open.
    if (blankiet.ramka)
        f.linie({{X, Y, X + W, Y}, {X + W, Y, X + W, Y + H}, {X + W, Y + H, X, Y + H}, {X, Y + H, X, Y}});
    // The marks stand in the middle of the gap to the right of the form, so column 2 gets none.
    if (blankiet.liniePodzialu && (kolumna == 0 || kolumna == 1)) {
        const int xc = X + W + G / 2;
        const int d10 = f.d(10);
        f.linia(xc, Y + 5 * e, xc, Y + 5 * e + d10 / 2);
        f.linia(xc, Y + H - 5 * e, xc, Y + H - 5 * e - d10 / 2);
        if (Y > 1000)
            f.linia(xc - d10 / 4, int(yPodzialu), xc + d10 / 4, int(yPodzialu));
    }

    // The cover is tested first, so a cover in a veterinary set is still drawn as a cover.
    if (r.okladka)
        RysujOkladke(f);
    else if (r.recepty_puste == RodzajZestawu::WetRp || r.recepty_puste == RodzajZestawu::WetRpw)
        RysujFormularzWeterynaryjny(f);
    else
        RysujFormularzLudzki(f);
    canvas.restore();
}
