// The ink of text from its glyphs' kept outline boxes: what a paint device that measures ink is
// given in place of the outlines, and the widths added up from the characters' advances.
#include "platform/fonts/WinFont.h"
#include "platform/units/DeviceMetrics.h"
#include "platform/units/InkMeter.h"

#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// A page of 600 dpi that prints nothing and keeps, for every shape filled on it, the bounding rect
// in its dots. Text reaches it as Qt gives text to a paint engine, filled as its glyphs' outlines;
// as a meter (units::InkMeter) it takes the ink text calls hand it instead.
class Strona : public QPaintDevice, public units::InkMeter {
public:
    std::vector<QRectF> tusz;

    QPaintEngine* paintEngine() const override { return &m_silnik; }
    void textInk(const QPainter& p, const QRectF& r) override { tusz.push_back(p.combinedTransform().mapRect(r)); }
    bool matters(const QPainter&, const QRectF&) const override { return true; }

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
        void drawPath(const QPainterPath& p) override
        {
            m_strona.tusz.push_back(painter()->combinedTransform().mapRect(p.boundingRect()));
        }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    private:
        Strona& m_strona;
    };
    mutable Silnik m_silnik{*this};
};

// Only the meter is a units::InkMeter to the text calls.
class Obrysy : public QPaintDevice {
public:
    Strona strona;
    QPaintEngine* paintEngine() const override { return strona.paintEngine(); }

protected:
    int metric(PaintDeviceMetric m) const override { return units::deviceMetric(m, QSize(7000, 5000), 600); }
};

const char* const kTeksty[] = {
    "Żółć", "ŻŹŚĆŃÓŁĄĘ żźśćńółąę", "0712345600000000100008", "lek. Łukasz Wiśniewski-Kęsik",
    "ul. Długa 5, 00-001 Warszawa", " Data realizacji „od dnia”:", "Jóźwiak – pauza", "|gjQ@{}",
};

struct Czcionka {
    const char* kroj;
    double punkty;
    bool pogrubiona;
};
const Czcionka kCzcionki[] = {{"Tahoma", 5, false},  {"Tahoma", 6, false}, {"Tahoma", 7, false},
                              {"Tahoma", 9, false},  {"Tahoma", 10, true}, {"Tahoma", 11, false},
                              {"Arial", 10, false}};

void porownaj(const std::vector<QRectF>& tusz, const std::vector<QRectF>& obrysy, const std::string& co)
{
    ASSERT_EQ(tusz.size(), obrysy.size()) << co;
    for (std::size_t i = 0; i < tusz.size(); ++i) {
        EXPECT_EQ(tusz[i].toAlignedRect(), obrysy[i].toAlignedRect()) << co;
        EXPECT_NEAR(tusz[i].left(), obrysy[i].left(), 1e-6) << co;
        EXPECT_NEAR(tusz[i].right(), obrysy[i].right(), 1e-6) << co;
        EXPECT_NEAR(tusz[i].top(), obrysy[i].top(), 1e-6) << co;
        EXPECT_NEAR(tusz[i].bottom(), obrysy[i].bottom(), 1e-6) << co;
    }
}

// drawTop and drawLabel on a meter give it where the outlines they would draw lie: a text drawn
// the first time (as text), again (as kept glyphs), and a label, at whole and fractional dots,
// also left of the page's origin.
TEST(GlyphInk, TextOnAMeterLeavesItsOutlinesInk)
{
    const QPointF miejsca[] = {{100, 50}, {100.3, 50.25}, {1234.5078125, 77.77}, {2000.0078, 3.5}, {-37.3, -12.6}};
    for (const Czcionka& c : kCzcionki) {
        for (const char* t : kTeksty) {
            const QString tekst = QString::fromUtf8(t);
            for (const QPointF& m : miejsca) {
                // A font of its own each time, so the first drawing is the first.
                const fonts::WinFont f(QString::fromLatin1(c.kroj), c.punkty, 600, c.pogrubiona);
                Strona miernik;
                Obrysy obrysy;
                QPainter pm(&miernik), po(&obrysy);
                for (int raz = 0; raz < 2; ++raz) {
                    f.drawTop(pm, m.x(), m.y(), tekst);
                    f.drawTop(po, m.x(), m.y(), tekst);
                }
                f.drawLabel(pm, m.x(), m.y(), tekst);
                f.drawLabel(po, m.x(), m.y(), tekst);
                pm.end();
                po.end();
                ASSERT_EQ(obrysy.strona.tusz.size(), 3u);
                porownaj(miernik.tusz, obrysy.strona.tusz,
                         std::string(c.kroj) + " " + std::to_string(c.punkty) + " " + t + " at " +
                             std::to_string(m.x()) + ", " + std::to_string(m.y()));
            }
        }
    }
}

// A glyph's kept box is its outline's; a text's ink with its cell's top left at (0, 0) is the union
// of them as drawText places the glyphs; the width adds up as the text's layout does.
TEST(GlyphInk, KeptBoxesAndWidthsAreTheOutlinesAndTheLayouts)
{
    for (const Czcionka& c : kCzcionki) {
        const fonts::WinFont f(QString::fromLatin1(c.kroj), c.punkty, 600, c.pogrubiona);
        const QRawFont raw = QRawFont::fromFont(f.font());
        for (const char* t : kTeksty) {
            const QString tekst = QString::fromUtf8(t);
            const std::string co = std::string(c.kroj) + " " + std::to_string(c.punkty) + " " + t;
            EXPECT_EQ(f.width(tekst), QFontMetricsF(f.font()).horizontalAdvance(tekst)) << co;
            QPainterPath obrys;
            obrys.addText(QPointF(0, f.ascent()), f.font(), tekst);
            EXPECT_NEAR(f.textInk(tekst).left(), obrys.boundingRect().left(), 1e-6) << co;
            EXPECT_NEAR(f.textInk(tekst).right(), obrys.boundingRect().right(), 1e-6) << co;
            EXPECT_NEAR(f.textInk(tekst).top(), obrys.boundingRect().top(), 1e-6) << co;
            EXPECT_NEAR(f.textInk(tekst).bottom(), obrys.boundingRect().bottom(), 1e-6) << co;
            for (const quint32 g : raw.glyphIndexesForString(tekst))
                EXPECT_EQ(fonts::glyphInk(raw, g), raw.pathForGlyph(g).boundingRect()) << co;
        }
        EXPECT_TRUE(f.textInk(QStringLiteral("   ")).isNull());
    }
}

} // namespace
