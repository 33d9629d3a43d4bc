// Fonts made from a character-cell height, and text broken into lines at blanks and line breaks.
#include "platform/fonts/WinFont.h"
#include "platform/fonts/WrappedText.h"
#include "support/PdfTools.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

// The expected ems follow from the cell by division: 47 x 2048 / 2472 = 38.9, so 39, and 10 gives
// 8.3, so 8. Cell 0 would come to 0 but is expected as 1, so the em has a floor of one pixel.
TEST(CellFont, EmComesFromTheCellAndTheWindowsTables)
{
    // Tahoma: 2049 + 423 on a 2048 em; em = cell x 2048 / 2472 rounded.
    struct Case { int cell; int pixel; };
    const Case cases[] = {{10, 8}, {35, 29}, {41, 34}, {47, 39}, {83, 69}, {1, 1}, {0, 1}};
    for (const Case& c : cases) {
        const fonts::WinFont f = fonts::WinFont::fromCellHeight(QStringLiteral("Tahoma"), c.cell);
        EXPECT_EQ(f.pixelSize(), c.pixel) << c.cell;
    }
    // Ems are whole pixels and one of them is worth about 1.2 dots of cell, so some cell heights
    // cannot be hit exactly; the way from cell to em and back may be off by one dot.
    for (int cell = 5; cell <= 200; ++cell) {
        const fonts::WinFont& f = fonts::WinFont::sharedCell(QStringLiteral("Tahoma"), cell);
        EXPECT_LE(std::abs(f.cellHeight() - cell), 1) << cell;
    }
    const fonts::WinFont bold = fonts::WinFont::fromCellHeight(QStringLiteral("Tahoma"), 47, true, true);
    EXPECT_TRUE(bold.font().bold());
    EXPECT_TRUE(bold.font().italic());
    // Addresses are compared, not values: the same face and cell must give the same kept object,
    // not an equal copy.
    EXPECT_EQ(&fonts::WinFont::sharedCell(QStringLiteral("Arial"), 30), &fonts::WinFont::sharedCell(QStringLiteral("Arial"), 30));
}

class Wrap : public ::testing::Test {
protected:
    const fonts::WinFont& f = fonts::WinFont::sharedCell(QStringLiteral("Tahoma"), 40);
    // Box widths in the tables are built from this measure, so they hold whatever the advances of
    // the face are.
    double w(const QString& s) const { return f.width(s); }
};

TEST_F(Wrap, LineBreaksBlanksAndLongWords)
{
    const QString two = QStringLiteral("Żółta gęś");
    struct Case { QString text; double width; QStringList lines; };
    // An empty text is one empty line, not none. CR LF counts as one break, as CR or LF alone
    // does, and a break at the very end opens one more, empty line. The W in a box one dot wide
    // still comes out: a line takes at least one character even when it does not fit.
    const std::vector<Case> cases = {
        {QString(), 1000, {QString()}},
        {QStringLiteral("ala ma kota"), 1e6, {QStringLiteral("ala ma kota")}},
        {QStringLiteral("a\r\nb\nc\rd"), 1e6, {"a", "b", "c", "d"}},
        {QStringLiteral("a\r\n\r\nb"), 1e6, {"a", "", "b"}},
        {QStringLiteral("abc\r\n"), 1e6, {"abc", ""}},
        {QStringLiteral("   wcięcie"), 1e6, {QStringLiteral("   wcięcie")}},
        // The break falls after the last blank that fits; the blanks at it are dropped.
        {two + QStringLiteral("   ") + two, w(two) + 5, {two, two}},
        {QStringLiteral("Żółta gęś Żółta"), w(QStringLiteral("Żółta gęś")) + 1, {QStringLiteral("Żółta gęś"), QStringLiteral("Żółta")}},
        // A line exactly as wide as the box fits; a dot narrower it breaks.
        {QStringLiteral("AAAA AAAA AAAA"), w(QStringLiteral("AAAA AAAA")), {QStringLiteral("AAAA AAAA"), QStringLiteral("AAAA")}},
        {QStringLiteral("AAAA AAAA AAAA"), w(QStringLiteral("AAAA AAAA")) - 1, {"AAAA", "AAAA", "AAAA"}},
        // A word wider than the box is broken between characters.
        {QStringLiteral("ABCDEFGH"), w(QStringLiteral("ABC")) + 1, {"ABC", "DEF", "GH"}},
        {QStringLiteral("W"), 1, {"W"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fonts::wrapLines(f, c.width, c.text), c.lines) << c.text.toStdString();

    // A long text: every line fits and no word is lost or split.
    const QString text = QStringLiteral("Skierowanie do poradni kardiologicznej w celu dalszej diagnostyki "
                                        "zaburzeń rytmu serca, pacjent zgłasza kołatania i duszność wysiłkową.");
    const QStringList lines = fonts::wrapLines(f, 600, text);
    // Without this the checks below could pass on a text that was hardly broken at all.
    EXPECT_GT(lines.size(), 2);
    for (const QString& l : lines)
        EXPECT_LE(w(l), 600) << l.toStdString();
    // The text has single blanks only, so joining with one blank restores it just when each break
    // dropped one blank and split no word.
    EXPECT_EQ(lines.join(QLatin1Char(' ')), text);
}

TEST_F(Wrap, DrawsLinesOneCellApartAlignedAndReturnsTheirHeight)
{
    const QString text = QStringLiteral("III\r\nIIIIII");
    for (const fonts::Align a : {fonts::Align::Left, fonts::Align::Center, fonts::Align::Right}) {
        QImage img(800, 300, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setPen(Qt::black);
        // The box is only 10 high, less than one line: its height must neither cut the text nor
        // change the returned height.
        const QRect box(100, 50, 500, 10);
        EXPECT_EQ(fonts::drawWrapped(p, f, box, text, a), 2 * f.cellHeight());
        p.end();
        // Ink extents of each line.
        auto extent = [&](int y0, int y1) {
            // Start values no pixel can have; r still at -1 means the band held no ink, which the
            // assertions below catch.
            int l = 10000, r = -1;
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (qGray(img.pixel(x, y)) < 128) {
                        l = std::min(l, x);
                        r = std::max(r, x);
                    }
            return std::pair(l, r);
        };
        const auto first = extent(50, 50 + f.cellHeight());
        const auto second = extent(50 + f.cellHeight(), 50 + 2 * f.cellHeight());
        ASSERT_GE(first.second, 0);
        ASSERT_GE(second.second, 0);
        if (a == fonts::Align::Left) {
            // The tolerance leaves room for the gap between a letter's cell and its ink.
            EXPECT_NEAR(first.first, 100, 6);
            EXPECT_NEAR(second.first, 100, 6);
        } else if (a == fonts::Align::Right) {
            // The right edge is 100 + 500 = 600. The two lines differ in length, so both can end
            // there only if each is aligned by itself.
            EXPECT_NEAR(first.second, 600, 6);
            EXPECT_NEAR(second.second, 600, 6);
        } else {
            // The middle of the box: 100 + 500 / 2 = 350.
            EXPECT_NEAR((first.first + first.second) / 2.0, 350, 6);
            EXPECT_NEAR((second.first + second.second) / 2.0, 350, 6);
        }
    }
}

} // namespace
