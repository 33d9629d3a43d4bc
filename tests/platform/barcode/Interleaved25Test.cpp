// Interleaved 2 of 5 drawn in whole dots: widths, pure bars, painter state, and zbar decoding.
#include "platform/barcode/Interleaved25.h"
#include "support/PdfTools.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

QImage white(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// Widths of the runs of equal colour along row y from x0 to x1 (exclusive), starting with a bar.
std::vector<int> runs(const QImage& img, int y, int x0, int x1)
{
    std::vector<int> out;
    int start = x0;
    for (int x = x0 + 1; x <= x1; ++x) {
        // The end is tested first, so the last run is closed without reading column x1, which is
        // outside the range.
        if (x == x1 || img.pixel(x, y) != img.pixel(x - 1, y)) {
            out.push_back(x - start);
            start = x;
        }
    }
    return out;
}

TEST(Interleaved25, WidthIsStartStopAndFourteenModulesAPair)
{
    struct Case { const char* text; int module; int width; };
    // Start is four narrow elements and stop one wide and two narrow, 4 modules each. A digit has
    // two wide and three narrow elements, 7 modules, so a pair takes 14: "12" is 8 + 14 = 22, or
    // 66 at module 3, and fourteen digits at module 12 are 12 x 106 = 1272.
    const Case cases[] = {
        {"12", 1, 22},
        {"12", 3, 66},
        {"0000", 2, 72},
        {"21234567850005", 12, 12 * (8 + 7 * 14)},
        {"", 12, 0},             // empty
        {"123", 12, 0},          // odd length
        {"12a4", 12, 0},         // not a digit
        {"12 4", 12, 0},
        {"1234", 0, 0},          // no module
    };
    for (const Case& c : cases)
        EXPECT_EQ(barcode::itfWidth(QString::fromLatin1(c.text), c.module), c.width) << c.text << " @" << c.module;
}

TEST(Interleaved25, DrawsExactlyTheMeasuredWidthInPureBlackAndWhite)
{
    for (const int module : {1, 2, 5, 12}) {
        const QString text = QStringLiteral("3000123456");
        const int w = barcode::itfWidth(text, module);
        QImage img(w + 40, 60, QImage::Format_RGB32);
        img.fill(Qt::gray);
        QPainter p(&img);
        // With antialiasing on, an edge between two dots would come out gray, which the check of
        // each dot inside the symbol rejects.
        p.setRenderHint(QPainter::Antialiasing, true);
        EXPECT_EQ(barcode::drawItf(p, text, module, 20, 10, 40), w);
        p.end();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const bool inside = x >= 20 && x < 20 + w && y >= 10 && y < 50;
                const QRgb c = img.pixel(x, y);
                if (inside)
                    ASSERT_TRUE(c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255)) << x << "," << y;
                else
                    ASSERT_EQ(c, QColor(Qt::gray).rgb()) << "nothing outside the symbol " << x << "," << y;
            }
        // First and last columns are bars; the element widths are 1 or 2 modules.
        const std::vector<int> r = runs(img, 30, 20, 20 + w);
        // Four elements of the start, five for each of the ten digits and three of the stop make
        // 57 runs. Another number would mean that bars had merged or split, and the indexes below
        // would point at the wrong elements.
        ASSERT_EQ(r.size(), size_t(4 + 10 * 5 + 3));
        EXPECT_EQ(qGray(img.pixel(20, 30)), 0);
        EXPECT_EQ(qGray(img.pixel(20 + w - 1, 30)), 0);
        for (int run : r)
            EXPECT_TRUE(run == module || run == 2 * module) << run;
        // Start 1,1,1,1 and stop 2,1,1.
        EXPECT_EQ(r[0], module);
        EXPECT_EQ(r[3], module);
        EXPECT_EQ(r[r.size() - 3], 2 * module);
        EXPECT_EQ(r[r.size() - 1], module);
    }
}

TEST(Interleaved25, FillsItsRectangleWhiteOverALineAndKeepsThePainter)
{
    QImage img = white(400, 100);
    QPainter p(&img);
    p.fillRect(0, 45, 400, 10, Qt::black); // a line the symbol crosses
    const QFont font(QStringLiteral("DejaVu Sans"), 17);
    const QPen pen(Qt::red, 3, Qt::DashLine);
    const QBrush brush(Qt::green, Qt::Dense4Pattern);
    p.setFont(font);
    p.setPen(pen);
    p.setBrush(brush);
    // The symbol covers x 10 to 117, as (8 + 2 x 14) x 3 = 108, and rows 20 to 79, so the line in
    // rows 45 to 54 runs right through it.
    const int w = barcode::drawItf(p, QStringLiteral("1234"), 3, 10, 20, 60);
    EXPECT_EQ(p.font(), font);
    EXPECT_EQ(p.pen(), pen);
    EXPECT_EQ(p.brush(), brush);
    p.end();
    // In a gap between bars, the line is gone.
    const std::vector<int> r = runs(img, 30, 10, 10 + w);
    // The first bar is one module, x 10 to 12, and the space after it is x 13 to 15, so gapX = 10
    // + 3 + 1 = 14 is the middle of that space.
    const int gapX = 10 + r[0] + 1; // inside the first space
    EXPECT_EQ(qGray(img.pixel(gapX, 50)), 255);
    EXPECT_EQ(qGray(img.pixel(5, 50)), 0) << "the line outside the symbol stays";
}

TEST(Interleaved25, InvalidTextDrawsNothing)
{
    for (const char* text : {"", "123", "12x4"}) {
        QImage img = white(200, 50);
        QPainter p(&img);
        EXPECT_EQ(barcode::drawItf(p, QString::fromLatin1(text), 4, 0, 0, 50), 0);
        p.end();
        EXPECT_EQ(img, white(200, 50)) << text;
    }
}

TEST(Interleaved25, ZbarReadsEveryDigitAtSmallAndLargeModules)
{
    // Together the texts hold all ten digits; the 9 comes only in the fourth. Leading zeros have
    // to come back as well, since the decoded text is compared whole.
    const QStringList texts = {QStringLiteral("21234567850005"), QStringLiteral("3000123456"),
                               QStringLiteral("440512012341"), QStringLiteral("0822000100000000000094"),
                               QStringLiteral("000000")};
    for (const int module : {2, 3, 6, 12}) {
        for (const QString& text : texts) {
            const int w = barcode::itfWidth(text, module);
            const int quiet = 10 * module;
            // The image is 30 modules high with the symbol in the middle 20, and 10 modules of
            // white stand on either side, so the proportions around the symbol are the same at
            // every module.
            QImage img = white(w + 2 * quiet, 30 * module);
            QPainter p(&img);
            barcode::drawItf(p, text, module, quiet, 5 * module, 20 * module);
            p.end();
            EXPECT_EQ(pdftools::zbar(img), QStringList{QStringLiteral("I2/5:") + text}) << text.toStdString() << " @" << module;
        }
    }
}

} // namespace
