// Code 128 drawn in whole dots: widths, pure bars in the chosen colour, painter state, and zbar
// decoding at the module widths of 300 and 600 dpi printers.
#include "platform/barcode/Code128.h"
#include "platform/barcode/Interleaved25.h"
#include "support/PdfTools.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSet>

namespace {

QImage filled(int w, int h, QColor c = Qt::white)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

const QString kKey44 = QStringLiteral("12345678901234567890123456789012345678901234");

TEST(Code128, WidthIsThirtyFiveModulesAndFiveAndAHalfADigit)
{
    struct Case { const char* text; int module; int width; };
    // Start, check symbol and stop take 11 + 11 + 13 = 35 modules and each pair of digits 11 more:
    // "12" is 46, "1234" is 57 and the 44 digits are 35 + 22 x 11 = 277, all times the module in
    // dots. Text that does not split into digit pairs, or a module of 0, measures 0.
    const Case cases[] = {
        {"12", 1, 46},
        {"1234", 2, 2 * 57},
        {"12345678901234567890123456789012345678901234", 1, 277},
        {"12345678901234567890123456789012345678901234", 3, 3 * 277},
        {"", 3, 0},              // empty
        {"123", 3, 0},           // odd count: not subset C
        {"12a4", 3, 0},          // not a digit
        {"1234", 0, 0},          // no module
    };
    for (const Case& c : cases)
        EXPECT_EQ(barcode::code128Width(QString::fromLatin1(c.text), c.module), c.width) << c.text << " @" << c.module;
}

TEST(Code128, DrawsTheMeasuredWidthInTwoColoursOnlyAndKeepsThePainter)
{
    for (const QColor colour : {QColor(Qt::black), QColor(0, 0, 255)}) {
        for (const int module : {1, 3, 7}) {
            const int w = barcode::code128Width(kKey44, module);
            // Twenty dots of gray stay on each side and ten above and below, so anything drawn
            // outside the symbol's box shows against them.
            QImage img = filled(w + 40, 60, Qt::gray);
            QPainter p(&img);
            // With antialiasing on, an edge that fell between two dots would be blended into a
            // third colour, and the set collected below would hold more than the bar colour and
            // white.
            p.setRenderHint(QPainter::Antialiasing, true);
            const QPen pen(Qt::red, 3, Qt::DashLine);
            const QBrush brush(Qt::green, Qt::Dense4Pattern);
            p.setPen(pen);
            p.setBrush(brush);
            EXPECT_EQ(barcode::drawCode128(p, kKey44, module, 20, 10, 40, colour), w);
            EXPECT_EQ(p.pen(), pen);
            EXPECT_EQ(p.brush(), brush);
            p.end();
            QSet<QRgb> inside;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const bool in = x >= 20 && x < 20 + w && y >= 10 && y < 50;
                    if (in)
                        inside.insert(img.pixel(x, y));
                    else
                        ASSERT_EQ(img.pixel(x, y), QColor(Qt::gray).rgb()) << x << "," << y;
                }
            EXPECT_EQ(inside, (QSet<QRgb>{colour.rgb(), qRgb(255, 255, 255)}));
            // The symbol starts and ends with a bar; every bar and space is a whole number of modules.
            EXPECT_EQ(img.pixel(20, 30), colour.rgb());
            EXPECT_EQ(img.pixel(20 + w - 1, 30), colour.rgb());
            int start = 20;
            // x runs one past the last column so that the last bar is measured too. At module 3
            // the first bar is two modules wide: the colour changes at x = 26, and (26 - 20) % 3
            // is 0.
            for (int x = 21; x <= 20 + w; ++x)
                if (x == 20 + w || img.pixel(x, 30) != img.pixel(x - 1, 30)) {
                    EXPECT_EQ((x - start) % module, 0) << x;
                    start = x;
                }
        }
    }
}

TEST(Code128, TextItCannotEncodeDrawsNothing)
{
    for (const char* text : {"", "123", "12x4", "1 34"}) {
        QImage img = filled(300, 50);
        QPainter p(&img);
        EXPECT_EQ(barcode::drawCode128(p, QString::fromLatin1(text), 3, 0, 0, 50), 0);
        p.end();
        EXPECT_EQ(img, filled(300, 50)) << text;
    }
    QImage img = filled(300, 50);
    QPainter p(&img);
    EXPECT_EQ(barcode::drawCode128(p, QStringLiteral("1234"), 0, 0, 0, 50), 0) << "no module, no bars";
    EXPECT_EQ(barcode::drawCode128(p, QStringLiteral("1234"), 3, 0, 0, 0), 0) << "no height, no bars";
    p.end();
    EXPECT_EQ(img, filled(300, 50));
}

TEST(Code128, ZbarReadsEveryDigitAtThePrinterModules)
{
    // trunc(0.3 x dots per mm): 3 dots at 300 dpi, 7 at 600 dpi; also the narrowest bar of 1 and 2.
    const QStringList texts = {kKey44, QStringLiteral("00000000000000000000000000000000000000000000"),
                               QStringLiteral("99887766554433221100998877665544332211009988"), QStringLiteral("1234")};
    for (const int module : {1, 2, 3, 7}) {
        for (const QString& text : texts) {
            if (module == 1 && text.size() < 10)
                continue; // a symbol 57 dots wide is below what zbar scans
            const int w = barcode::code128Width(text, module);
            // Ten modules of white on either side are the quiet zone a reader needs. The height
            // grows with the module but never falls below 40 dots: module 3 gives 60 and module 7
            // gives 140.
            const int quiet = 10 * module;
            const int height = std::max(40, 20 * module);
            QImage img = filled(w + 2 * quiet, height + 20);
            QPainter p(&img);
            barcode::drawCode128(p, text, module, quiet, 10, height);
            p.end();
            // The whole list is compared, so a second symbol found by mistake fails just as a
            // wrong digit does.
            EXPECT_EQ(pdftools::zbar(img), QStringList{QStringLiteral("CODE-128:") + text}) << text.toStdString() << " @" << module;
        }
    }
}

TEST(Code128, BothSymbologiesDecodeInAColour)
{
    const QColor blue(0, 0, 160);
    QImage img = filled(1200, 300);
    QPainter p(&img);
    // The two symbols do not touch: Code 128 takes 3 x 277 = 831 dots from x = 40 in rows 20 to
    // 99, and the 22 digits below it take 3 x (8 + 11 x 14) = 486 dots in rows 160 to 239.
    barcode::drawCode128(p, kKey44, 3, 40, 20, 80, blue);
    barcode::drawItf(p, QStringLiteral("0822000100000000000094"), 3, 40, 160, 80, blue);
    p.end();
    QStringList codes = pdftools::zbar(img);
    // Sorted, so the order in which zbar reports the two does not matter.
    codes.sort();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("CODE-128:") + kKey44, QStringLiteral("I2/5:0822000100000000000094")}));
    EXPECT_EQ(img.pixel(40, 50), blue.rgb());
    EXPECT_EQ(img.pixel(40, 190), blue.rgb());
}

} // namespace
