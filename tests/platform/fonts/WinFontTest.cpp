// Windows-style fonts: faces found, pixel sizes from the page's resolution, cell metrics from the
// font's own tables, text placed by the top of its cell.
#include "platform/fonts/WinFont.h"

#include <gtest/gtest.h>

#include "support/PdfTools.h"

#include <algorithm>

#include <QBuffer>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>

namespace {

TEST(WinFont, FacesAndTheirStandIns)
{
    EXPECT_EQ(fonts::family(QStringLiteral("Tahoma")), QStringLiteral("Tahoma"))
        << "the wine Tahoma is registered from /usr/share/wine/fonts";
    EXPECT_EQ(fonts::family(QStringLiteral("tahoma")), QStringLiteral("Tahoma"));
    EXPECT_EQ(fonts::family(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(fonts::family(QStringLiteral("Times New Roman")), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(fonts::family(QStringLiteral("No Such Face 123")), QStringLiteral("DejaVu Sans"));
    const fonts::WinFont f(QStringLiteral("Tahoma"), 8, 600);
    EXPECT_EQ(QFontInfo(f.font()).family(), QStringLiteral("Tahoma"));
}

TEST(WinFont, CellMetricsComeFromTheWindowsTables)
{
    struct Case { const char* face; double points; int dpi; int pixel; int cell; };
    const Case cases[] = {
        // Tahoma: usWinAscent 2049, usWinDescent 423 on a 2048 em.
        {"Tahoma", 8, 600, 67, 81},
        {"Tahoma", 11, 600, 92, 111},
        {"Tahoma", 7, 300, 29, 35},
        {"Tahoma", 8, 96, 11, 13},
        // Liberation Sans keeps Arial's 1854 + 434 on a 2048 em.
        {"Arial", 10, 600, 83, 93},
    };
    for (const Case& c : cases) {
        const fonts::WinFont f(QString::fromLatin1(c.face), c.points, c.dpi);
        EXPECT_EQ(f.pixelSize(), c.pixel) << c.face << " " << c.points;
        EXPECT_EQ(f.font().pixelSize(), c.pixel);
        EXPECT_EQ(f.cellHeight(), c.cell) << c.face << " " << c.points << " @" << c.dpi;
        EXPECT_EQ(f.font().hintingPreference(), QFont::PreferNoHinting);
    }
    // Bold has its own face and the same cell.
    const fonts::WinFont bold(QStringLiteral("Tahoma"), 8, 600, true);
    EXPECT_TRUE(bold.font().bold());
    EXPECT_GT(bold.width(QStringLiteral("Recepta")), fonts::WinFont(QStringLiteral("Tahoma"), 8, 600).width(QStringLiteral("Recepta")));
}

TEST(WinFont, TextSitsOnTopOfCellPlusAscent)
{
    const fonts::WinFont f(QStringLiteral("Tahoma"), 8, 600);
    QImage img(600, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    const int top = 100;
    f.drawTop(p, 20, top, QStringLiteral("HHH"));
    p.end();
    int lowest = -1, highest = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                lowest = y;
                if (highest < 0)
                    highest = y;
            }
    ASSERT_GE(lowest, 0);
    // Capitals stand on the baseline: their last row of ink is the row just above it.
    EXPECT_NEAR(lowest + 1, top + f.ascent(), 1);
    EXPECT_GT(highest, top) << "the cell's top is above the capitals";
    EXPECT_EQ(f.ascent(), 67);
}

// Windows show Tahoma in labels and list items at 11 and 12 pixels: the marks above Ż Ź Ś Ć Ń
// must be inside what Qt lays out for the line (the Windows ascent), not clipped at its top.
TEST(WinFont, MarksAboveCapitalsShowInLabelsAndListItems)
{
    fonts::registerFonts();
    // Capitals only: the ascenders of "d" or "l" stand above the capitals too.
    const QString tekst = QStringLiteral("ŻŹŚĆŃ ŚĆ HH");
    for (const int px : {11, 12})
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(testing::Message() << px << " px" << (bold ? " bold" : ""));
            QFont f(QStringLiteral("Tahoma"));
            f.setPixelSize(px);
            f.setBold(bold);
            QLabel label(tekst);
            label.setFont(f);
            label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label.adjustSize();
            const QImage l = label.grab().toImage();
            EXPECT_GE(pdftools::inkAboveCapitals(l, l.rect(), px), int(0.2 * px)) << "label";

            QListWidget list;
            list.setFont(f);
            list.setUniformItemSizes(true);
            list.addItems({tekst, tekst});
            list.resize(400, 100);
            list.show();
            const QImage i = list.grab().toImage();
            const QRect item = list.visualItemRect(list.item(1)).translated(list.viewport()->pos());
            EXPECT_GE(pdftools::inkAboveCapitals(i, item, px), int(0.2 * px)) << "list item";
        }
}

// Tahoma's bold face prints a real bold: its stems are clearly thicker than the regular face's
// (Wine's own Tahoma Bold has regular strokes on wide advances), at nearly the same widths.
TEST(WinFont, BoldTahomaHasBoldStems)
{
    const auto stem = [](const fonts::WinFont& f) {
        QImage img(400, 400, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setPen(Qt::black);
        f.drawTop(p, 50, 50, QStringLiteral("l"));
        p.end();
        const int y = 50 + f.ascent() / 2;
        int n = 0;
        for (int x = 0; x < img.width(); ++x)
            n += qGray(img.pixel(x, y)) < 128;
        return n;
    };
    const fonts::WinFont zwykla(QStringLiteral("Tahoma"), 12, 600), gruba(QStringLiteral("Tahoma"), 12, 600, true);
    EXPECT_EQ(QFontInfo(gruba.font()).family(), QStringLiteral("Tahoma"));
    EXPECT_GE(stem(gruba), 1.6 * stem(zwykla));
    const QString tekst = QStringLiteral("Pokwitowanie odbioru recept");
    QFile wine(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf"));
    ASSERT_TRUE(wine.open(QIODevice::ReadOnly));
    const QRawFont tahomaBold(wine.readAll(), gruba.pixelSize());
    double szerokosc = 0;
    for (const QPointF& a : tahomaBold.advancesForGlyphIndexes(tahomaBold.glyphIndexesForString(tekst)))
        szerokosc += a.x();
    EXPECT_NEAR(gruba.width(tekst) / szerokosc, 1.0, 0.02) << "as wide as Tahoma Bold";
    EXPECT_EQ(gruba.cellHeight(), zwykla.cellHeight());
}

// Labels shaped once, and other texts kept shaped while they recur, print exactly what drawing
// each text shaped anew prints, beyond the caches' bounds too.
TEST(WinFont, KeptShapesPrintAsTheirTexts)
{
    const fonts::WinFont zwykla(QStringLiteral("Tahoma"), 7, 600), gruba(QStringLiteral("Tahoma"), 9, 600, true);
    QStringList etykiety = {QStringLiteral(" Świadczeniodawca"), QStringLiteral(" Data realizacji „od dnia”:"),
                            QStringLiteral("Odpłatność"), QStringLiteral("fi ffl Żółć"), QStringLiteral("* Niepotrzebne skreślić"),
                            // Numbers, blanks and signs.
                            QStringLiteral(" Recepta 0712345600000000100005"), QStringLiteral("07123456000000001000"),
                            QStringLiteral("PWZ 1234567 tel. 600 100 200"), QStringLiteral("~!@#$%^&*()_+{}|:<>?`-=[];',./ \\"),
                            QStringLiteral("AVAWAT ffi"), QStringLiteral("  spacje  ")};
    for (int i = 0; etykiety.size() <= 4 * std::max(fonts::WinFont::kLabels, fonts::WinFont::kRecent) + 5; ++i)
        etykiety << QStringLiteral("Etykieta %1").arg(i);
    enum Tryb { Anew, Labels, Texts };
    const auto pdf = [&](Tryb tryb) {
        fonts::WinFont::setShapesKept(tryb != Anew);
        QBuffer bufor;
        bufor.open(QIODevice::WriteOnly);
        QPdfWriter w(&bufor);
        w.setResolution(600);
        QPainter p(&w);
        for (int i = 0; i < etykiety.size(); ++i) {
            const fonts::WinFont& f = i % 2 ? gruba : zwykla;
            const double x = 100.25 + i, y = 50.5 + 60 * i;
            // Every text three times: met, shaped and kept, drawn from the cache.
            for (int raz = 0; raz < 3; ++raz) {
                tryb == Labels ? f.drawLabel(p, x, y, etykiety[i]) : f.drawTop(p, x, y, etykiety[i]);
                EXPECT_EQ(f.labelWidth(etykiety[i]), f.width(etykiety[i]));
            }
        }
        p.end();
        fonts::WinFont::setShapesKept(true);
        return pdftools::strumienieStron(bufor.data());
    };
    const QList<QByteArray> tekst = pdf(Anew);
    ASSERT_FALSE(tekst.isEmpty());
    for (Tryb tryb : {Labels, Labels, Texts, Texts})
        EXPECT_EQ(pdf(tryb), tekst) << "mode " << tryb;
}

} // namespace
