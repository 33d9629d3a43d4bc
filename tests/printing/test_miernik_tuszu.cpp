// The forms drawn on a paint device that measures ink (units::InkMeter): the text calls hand it
// their glyphs' kept ink boxes instead of outlines, and it finds the same ink where the outlines
// would have been, dot for dot: the provider's stamp laid out or kept, clipped or not, in colours
// and in white, and whole forms of every kind; and the bound of a stamp's ink that spares the
// check its layout holds all the ink the stamp leaves, up to the edge of the printable area.
#include "data/DaneRecepty.h"
#include "data/Ustawienia.h"
#include "data/NumeryRecepty.h"
#include "platform/units/DeviceMetrics.h"
#include "platform/units/InkMeter.h"
#include "printing/ElementyFormularza.h"
#include "printing/FormPrzelew.h"
#include "printing/RysujRecepte.h"
#include "printing/UstawieniaFormularza.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <optional>
#include <string>
#include <vector>

namespace {

bool tusz(const QBrush& b)
{
    return b.style() != Qt::NoBrush && b.color().alpha() > 0 && b.color().rgb() != QColor(Qt::white).rgb();
}

// A page of 600 dpi that prints nothing and keeps, for every shape drawn on it that leaves ink,
// the dots it covers within the clip. Text reaches its engine as Qt gives text to a paint engine
// (filled as the glyphs' outlines); as a meter it takes the ink the text calls hand it instead.
class Strona : public QPaintDevice, public units::InkMeter {
public:
    std::vector<QRect> kropki;

    QPaintEngine* paintEngine() const override { return &m_silnik; }
    void textInk(const QPainter& p, const QRectF& r) override
    {
        if (p.pen().style() != Qt::NoPen && tusz(p.pen().brush()))
            dodaj(p, r);
    }
    bool matters(const QPainter&, const QRectF&) const override { return true; }

    void dodaj(const QPainter& p, QRectF r)
    {
        if (p.hasClipping())
            r &= p.clipBoundingRect();
        if (!r.isEmpty())
            kropki.push_back(p.combinedTransform().mapRect(r).toAlignedRect());
    }

protected:
    int metric(PaintDeviceMetric m) const override { return units::deviceMetric(m, QSize(7000, 5000), 600); }

private:
    class Silnik : public QPaintEngine {
    public:
        explicit Silnik(Strona& s) : QPaintEngine(AllFeatures), m_strona(s) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState&) override {}
        void drawPath(const QPainterPath& p) override { ksztalt(p.boundingRect(), true); }
        void drawRects(const QRectF* r, int n) override
        {
            for (int i = 0; i < n; ++i)
                ksztalt(r[i], true);
        }
        void drawPolygon(const QPointF* p, int n, PolygonDrawMode tryb) override
        {
            ksztalt(QPolygonF(QList<QPointF>(p, p + n)).boundingRect(), tryb != PolylineMode);
        }
        void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { ksztalt(r, true); }

    private:
        void ksztalt(QRectF r, bool wypelniony)
        {
            const QPen pen = painter()->pen();
            if (pen.style() != Qt::NoPen && tusz(pen.brush())) {
                const double pol = std::max(1.0, pen.widthF()) / 2;
                m_strona.dodaj(*painter(), r.adjusted(-pol, -pol, pol, pol));
            } else if (wypelniony && tusz(painter()->brush())) {
                m_strona.dodaj(*painter(), r);
            }
        }
        Strona& m_strona;
    };
    mutable Silnik m_silnik{*this};
};

// The same page, which the text calls do not know for a meter: they draw their glyphs.
class Obrysy : public QPaintDevice {
public:
    Strona strona;
    QPaintEngine* paintEngine() const override { return strona.paintEngine(); }

protected:
    int metric(PaintDeviceMetric m) const override { return units::deviceMetric(m, QSize(7000, 5000), 600); }
};

template <typename Rysuj>
void porownaj(Rysuj rysuj, const std::string& co)
{
    Strona miernik;
    Obrysy obrysy;
    {
        QPainter p(&miernik);
        rysuj(p);
    }
    {
        QPainter p(&obrysy);
        rysuj(p);
    }
    EXPECT_FALSE(obrysy.strona.kropki.empty()) << co;
    EXPECT_EQ(miernik.kropki, obrysy.strona.kropki) << co;
}

TEST(MiernikTuszu, PieczatkaJakJejObrysy)
{
    const struct {
        const char* rtf;
        QRect prostokat;
        bool dopasuj;
    } przypadki[] = {
        // Kept glyphs, centred, bold, Polish letters.
        {"{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Tahoma;}}\\qc\\f0\\fs20\\b NZOZ \\'afó\\'b3\\'e6\\b0\\par ul. "
         "D\\'b3uga 5, 00-001 Warszawa\\par tel. 22 123 45 67\\par}",
         QRect(371, 207, 2000, 600), false},
        // Colours, white text among them (no ink), another face and sizes, left and right.
        {"{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Tahoma;}{\\f1 Arial;}}{\\colortbl;\\red255\\green255\\blue255;"
         "\\red200\\green0\\blue0;}\\ql\\f0\\fs16 Przychodnia \\cf1 bia\\'b3a\\cf2  czerwona\\cf0\\par\\qr\\f1\\fs28 "
         "\\'8cwi\\'eaty \\'a3ukasz\\par}",
         QRect(33, 12, 1500, 700), false},
        // Taller than its rectangle: cut at its foot, through the layout; and set smaller to fit.
        {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Tahoma;}}\\qc\\f0\\fs24 Jeden\\par Dwa\\par Trzy\\par Cztery\\par}",
         QRect(500, 400, 1200, 260), false},
        {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Tahoma;}}\\qc\\f0\\fs24 Jeden\\par Dwa\\par Trzy\\par Cztery\\par}",
         QRect(500, 400, 1200, 260), true},
        // Wider than its rectangle: a word longer than the line runs into the clip.
        {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Tahoma;}}\\ql\\f0\\fs20 Bardzodlugienazwiskoktoregoniedasieprzelamac\\par}",
         QRect(10, 10, 400, 300), false},
    };
    for (const auto& p : przypadki) {
        _Blankiet b;
        b.recepta.DANE_SW_RTF = QString::fromLatin1(p.rtf);
        // The second drawing draws the kept glyphs.
        for (int raz = 0; raz < 2; ++raz)
            porownaj([&](QPainter& malarz) { RysujRtf(b, malarz, p.prostokat, 600, p.dopasuj); }, p.rtf);
    }
}

TEST(MiernikTuszu, FormularzeJakIchObrysy)
{
    _DaneRecepty z;
    z.sw_regon = QStringLiteral("123456785");
    z.DANE_SW_RTF = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Tahoma;}}\\qc\\f0\\fs20\\b NZOZ "
                                   "Przychodnia\\b0\\par ul. D\\'b3uga 5\\par}");
    z.lek_nazwa = QStringLiteral("lek. Łukasz Wiśniewski-Kęsik");
    z.lek_spec = QStringLiteral("specjalista chorób wewnętrznych");
    z.lek_pwz = QStringLiteral("1234567");
    z.lek_pwzkod = QStringLiteral("1");
    z.lek_telefon = QStringLiteral("600 100 200");
    z.PacjentDane = QStringLiteral("Żaneta Ćwik-Jóźwiak");
    z.PacjentAdres = QStringLiteral("00-002 Warszawa, ul. Krótka 1");
    z.PacjentPESEL = QStringLiteral("80010112345");
    z.numerRecepty = QStringLiteral("0712345600000000100008");
    const struct {
        const char* co;
        int rodzaj;
        bool okladka;
        double x;
    } formy[] = {
        {"coded", RodzajZestawu::Kodowane, false, 70},
        {"coded, beyond the page's left", RodzajZestawu::Kodowane, false, -310.4},
        {"veterinary", RodzajZestawu::WetRp, false, 123.5},
        {"cover", RodzajZestawu::Kodowane, true, 70},
    };
    for (const auto& f : formy) {
        _Blankiet b;
        b.ramka = b.rysujLinie = b.drukujPWZ = b.liniePodzialu = true;
        b.stopka1 = QStringLiteral("Wydrukowano w NZOZ „Zdrowie”, ul. Długa 5");
        b.recepta = z;
        b.recepta.recepty_puste = f.rodzaj;
        b.recepta.okladka = f.okladka;
        for (int raz = 0; raz < 2; ++raz)
            porownaj([&](QPainter& malarz) { RysujRecepte(b, malarz, f.x, 71.25, 0, 0, 600, 6.25, 0, UstawieniaFormularza()); },
                     f.co);
    }
}

TEST(MiernikTuszu, ZasiegPieczatkiObejmujeJejTusz)
{
    const char* const naglowek = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Tahoma;}{\\f1 Arial;}}";
    const struct {
        const char* tekst;
        bool bezUkladu; // the bound is found without a layout in the wide box
    } przypadki[] = {
        // As the providers' stamps are: centred, bold, far from the edges.
        {"\\qc\\f0\\fs20\\b NZOZ Przychodnia nr 17\\b0\\par ul. D\\'b3uga 5, 00-117 Warszawa\\par tel. 22 1000527\\par}", true},
        // Letters that ink left of their pen or beyond their advance, at the box's edges.
        {"\\ql\\f0\\fs20 j\\'afj\\u402?j\\par\\qr\\i jest \\u402?\\par}", true},
        {"\\ql\\f1\\fs40\\i j\\u402? \\u402?\\par\\qr \\u402?f\\par}", true},
        {"\\li300\\ri300\\ql\\f0\\fs40 j\\'afj\\par\\qr\\i\\f1 \\u402?\\par}", true},
        {"\\qc\\f1\\fs48\\i \\u402?j\\u402?\\par\\ql\\li150 \\u402?\\par}", true},
        // Large type that nearly fills the line, and type too large for the box's height.
        {"\\qc\\f0\\fs56\\b WWWWWWW\\par}", true},
        {"\\qc\\f0\\fs96 \\'af\\par \\'af\\par \\'af\\par \\'af\\par}", false},
        // A word longer than the line, and lines that wrap.
        {"\\ql\\f0\\fs20 BardzodlugienazwiskoktoregoniedasieprzelamacjjBardzodlugienazwiskoktoregoniedasieprzelamac\\par}", false},
        {"\\qj\\f0\\fs20 ul. D\\'b3uga 5, 00-117 Warszawa, tel. 22 1000527, NZOZ Przychodnia nr 17\\par}", false},
        // Indented, underlined, raised.
        {"\\li-200\\ql\\f0\\fs20 j\\par}", false},
        {"\\ql\\f0\\fs20\\ul j\\par}", false},
        {"\\ql\\f0\\fs20{\\super j}\\par}", false},
    };
    // Boxes of the provider box's width and of a narrow one, some starting between dots.
    const QRect pola[] = {QRect(70, 180, 2100, 700), QRect(1234, 97, 820, 500)};
    for (const auto& p : przypadki) {
        _Blankiet b;
        b.recepta.DANE_SW_RTF = QString::fromLatin1(naglowek) + QString::fromLatin1(p.tekst);
        for (const QRect& pole : pola) {
            const std::string co = std::string(p.tekst) + " in " + std::to_string(pole.width());
            // Drawn as the provider box draws it: into the box, or fitted to its room.
            const int miejsce = pole.height() - 100;
            Obrysy obrysy;
            {
                QPainter malarz(&obrysy);
                if (WysokoscRtf(b, pole.width(), 600) <= miejsce)
                    RysujRtf(b, malarz, pole, 600);
                else
                    RysujRtf(b, malarz, QRect(pole.left(), pole.top(), pole.width(), miejsce), 600, true);
            }
            ASSERT_FALSE(obrysy.strona.kropki.empty()) << co;
            const std::optional<QRect> zasieg = ZasiegPieczatki(b, pole, miejsce, 600);
            if (pole == pola[0]) {
                EXPECT_EQ(zasieg.has_value(), p.bezUkladu) << co;
            }
            if (!zasieg)
                continue;
            EXPECT_TRUE(pole.contains(*zasieg)) << co;
            QRect tusz;
            for (const QRect& k : obrysy.strona.kropki)
                tusz |= k;
            EXPECT_TRUE(zasieg->contains(tusz)) << co << ": ink " << tusz.left() << ".." << tusz.right()
                                                << ", bound " << zasieg->left() << ".." << zasieg->right();
        }
        // The stamps as they are leave the box's edges free: the check need not lay them out.
        if (p.tekst == przypadki[0].tekst) {
            const std::optional<QRect> zasieg = ZasiegPieczatki(b, pola[0], pola[0].height(), 600);
            ASSERT_TRUE(zasieg.has_value());
            EXPECT_GT(zasieg->left(), pola[0].left() + 100);
            EXPECT_LT(zasieg->right(), pola[0].right() - 100);
        }
    }
}

// A stamp whose last letter inks beyond its advance (italic "f", "ƒ", "ż"; Tahoma's italic made
// by slanting its upright letters), alone on a form printed without frame, lines or data: the
// printable area's right edge is moved across the letter's end a point at a time, and at every
// step the check before a print tells the stamp's print beyond it by as much as Qt's outlines of
// the same page show. A bound of the stamp cut at its last advance would let the check pass over
// the letter's overhang.
TEST(MiernikTuszu, NawisPieczatkiNaKrawedziObszaruDruku)
{
    WyczyscUstawienia();
    gRecDrukSzerokosc = 93.0;
    gRecDrukWysokosc = 202;
    gRecDrukMargX = 3.0;
    gRecDrukMargY = 3;
    gRecDrukRamkaGorna = 38; // the provider's box, which holds the stamp
    const char* const naglowek = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Tahoma;}{\\f1 Arial;}{\\f2 Times New Roman;}}";
    const char* const pieczatki[] = {
        "\\ql\\li800\\f0\\fs72\\i Zdrowie f\\par}",
        "\\ql\\f0\\fs72\\i Nowak \\u402?\\par}",
        "\\ql\\li600\\f0\\fs72\\b\\i Wa\\'bf\\par\\b0\\i0\\fs20 ul. D\\'b3uga 5\\par}",
        "\\qc\\f2\\fs72\\i Gabinet f\\par\\fs20 ul. D\\'b3uga 5\\par}",
        "\\ql\\li400\\f1\\fs72\\i Zdrowie f\\par}",
    };
    TFormPrzelew host;
    host.przelew.rodzaj = RodzajWydruku::Recepty;
    host.lista.naStronie = 1;
    DodajRecepte(host.lista, _DaneRecepty());
    // The page's ink in the printable area's dots, drawn as Qt draws it.
    const auto obrysy = [&host] {
        Obrysy strona;
        QPainter p(&strona);
        host.RVPrint1PagePrepaint(1, p);
        p.end();
        QRect tusz;
        for (const QRect& k : strona.strona.kropki)
            tusz |= k;
        return tusz;
    };
    for (const char* pieczatka : pieczatki) {
        host.lista.recepty[0].DANE_SW_RTF = QString::fromLatin1(naglowek) + QString::fromLatin1(pieczatka);
        // A4 standing at 600 dots an inch, printable to `prawy` points from its right edge.
        const auto uloz = [&host](int prawy) {
            QBuffer bufor;
            bufor.open(QIODevice::WriteOnly);
            QPdfWriter pdf(&bufor);
            pdf.setResolution(600);
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, prawy, 0),
                                          QPageLayout::Point));
            host.UlozStrony(pdf, 1, false, false);
        };
        uloz(0);
        const QRect tusz = obrysy();
        ASSERT_FALSE(tusz.isEmpty()) << pieczatka;
        // From a point beyond the stamp's last dot to ten points into it.
        const int doKonca = int((host.szerokoscDruku - 1 - tusz.right()) * 72.0 / 600);
        int zgloszone = 0;
        for (int prawy = doKonca - 1; prawy <= doKonca + 10; ++prawy) {
            uloz(prawy);
            const int krawedz = host.szerokoscDruku - 1, koniec = obrysy().right();
            const double mm = std::max(0, koniec - krawedz) * 25.4 / 600;
            QList<PozaObszaremDruku> oczekiwane;
            if (mm >= 0.05) // as the check tells it
                oczekiwane.append({1, 0, mm, {}});
            EXPECT_EQ(host.ElementyPozaObszaremDruku(), oczekiwane)
                << pieczatka << ": edge at " << krawedz << ", ink to " << koniec;
            zgloszone += !oczekiwane.isEmpty();
        }
        EXPECT_GE(zgloszone, 8) << pieczatka;
    }
}

} // namespace
