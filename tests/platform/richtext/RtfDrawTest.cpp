// Drawing a rich-text block into a rectangle at the device's resolution, wrapped and clipped.
#include "platform/richtext/Rtf.h"

#include <gtest/gtest.h>

#include "support/PdfTools.h"

#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <optional>

namespace {

QImage page(double dpi, QSize size)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    return img;
}

bool dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; }

// The bounding box of the dark pixels, or nothing on a blank image.
std::optional<QRect> ink(const QImage& img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (dark(img, x, y))
                box |= QRect(x, y, 1, 1);
    return box.isNull() ? std::nullopt : std::optional<QRect>(box);
}

// Top rows of the bands of rows that hold ink, i.e. of the text lines.
std::vector<int> lineTops(const QImage& img)
{
    std::vector<int> tops;
    bool inLine = false;
    for (int y = 0; y < img.height(); ++y) {
        bool any = false;
        for (int x = 0; x < img.width() && !any; ++x)
            any = dark(img, x, y);
        if (any && !inLine)
            tops.push_back(y);
        inLine = any;
    }
    return tops;
}

void fill(QTextDocument& doc, const QStringList& paragraphs, double points = 10, bool underline = false)
{
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(points);
    f.setFontUnderline(underline); // an unbroken line of ink, to see where it is cut
    QTextCursor c(&doc);
    for (int i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            c.insertBlock();
        c.insertText(paragraphs.at(i), f);
    }
}

void draw(QImage& img, const QRectF& rect, const QTextDocument& doc)
{
    QPainter p(&img);
    richtext::drawDocument(&p, rect, &doc);
}

const QString kLong = QStringLiteral("ZAKLAD OPIEKI ZDROWOTNEJ HHH NNN MMM EEE TTT ZZZ HHH NNN MMM EEE TTT");

TEST(RtfDraw, WrapsToTheRectangleWidth)
{
    QTextDocument doc;
    fill(doc, {kLong, QStringLiteral("LINE TWO")});
    QImage img = page(300, {1400, 900});
    const QRect rect(200, 100, 600, 700);
    draw(img, rect, doc);
    const auto box = ink(img);
    ASSERT_TRUE(box);
    EXPECT_TRUE(rect.contains(*box)) << box->x() << "," << box->y() << " " << box->width() << "x" << box->height();
    EXPECT_LE(box->top(), rect.top() + 20) << "text starts at the top of the rectangle";
    EXPECT_GE(lineTops(img).size(), 4u) << "the long paragraph wraps, the second follows it";
}

TEST(RtfDraw, ClipsToTheRectangle)
{
    QTextDocument doc;
    fill(doc, {QStringLiteral("HHHHHHHHHHHH"), kLong, kLong}, 10, true);
    // A negative indent (RTF allows \li-720) pushes the first line out to the left.
    QTextBlockFormat outdent;
    outdent.setLeftMargin(-40);
    QTextCursor(&doc).setBlockFormat(outdent);
    QImage img = page(300, {1400, 900});
    const QRect rect(300, 100, 600, 70); // lower than two lines
    draw(img, rect, doc);
    const auto box = ink(img);
    ASSERT_TRUE(box);
    EXPECT_TRUE(rect.contains(*box)) << box->x() << "," << box->y() << " " << box->width() << "x" << box->height();
    // The text goes on past the left and bottom edges, so ink is cut there.
    EXPECT_LE(box->left(), rect.left() + 2);
    EXPECT_GE(box->bottom(), rect.bottom() - 2);
}

TEST(RtfDraw, PointSizesFollowTheDeviceResolution)
{
    QTextDocument doc;
    fill(doc, {QStringLiteral("HHHH"), QStringLiteral("HHHH")});
    QImage img = page(300, {800, 600});
    draw(img, QRectF(50, 50, 700, 500), doc);
    const std::vector<int> tops = lineTops(img);
    ASSERT_EQ(tops.size(), 2u);
    const double em = 10.0 / 72.0 * 300.0; // 10 pt at 300 dpi
    const double pitch = tops[1] - tops[0];
    EXPECT_GT(pitch, 0.9 * em);
    EXPECT_LT(pitch, 1.6 * em);
    const auto box = ink(img);
    ASSERT_TRUE(box);
    const double capHeight = (box->height() - pitch); // one line of capitals
    EXPECT_GT(capHeight, 0.5 * em);
    EXPECT_LT(capHeight, 0.9 * em);
}

TEST(RtfDraw, SameLinesAtEveryResolution)
{
    QTextDocument doc;
    fill(doc, {kLong, QStringLiteral("NZOZ")}, 10);
    std::vector<std::vector<int>> results;
    for (const double dpi : {96.0, 300.0, 600.0}) {
        const double s = dpi / 96.0;
        QImage img = page(dpi, QSize(qRound(260 * s), qRound(200 * s)));
        draw(img, QRectF(10 * s, 10 * s, 220 * s, 180 * s), doc);
        std::vector<int> tops = lineTops(img);
        for (int& t : tops)
            t = qRound(t / s);
        results.push_back(tops);
    }
    ASSERT_GE(results[0].size(), 3u);
    for (size_t i = 1; i < results.size(); ++i) {
        ASSERT_EQ(results[i].size(), results[0].size()) << "the same line breaks";
        for (size_t l = 0; l < results[0].size(); ++l)
            EXPECT_NEAR(results[i][l], results[0][l], 2) << "line " << l;
    }
}

TEST(RtfDraw, LaysOutAtTheGivenResolutionUnderAScaledPainter)
{
    // A preview draws a 600-dpi page on a 96-dpi picture through a scaled painter: the block must
    // come out as on paper, scaled down, not laid out for 96 dpi inside printer-dot coordinates.
    QTextDocument doc;
    fill(doc, {kLong, QStringLiteral("NZOZ")}, 10);
    QImage paper = page(600, {1700, 1300});
    draw(paper, QRectF(60, 60, 1400, 1100), doc);
    QImage preview = page(96, {272, 208});
    {
        QPainter p(&preview);
        p.scale(96.0 / 600.0, 96.0 / 600.0);
        richtext::drawDocument(&p, QRectF(60, 60, 1400, 1100), &doc, 600);
    }
    std::vector<int> onPaper = lineTops(paper);
    std::vector<int> inPreview = lineTops(preview);
    ASSERT_GE(onPaper.size(), 3u);
    ASSERT_EQ(inPreview.size(), onPaper.size()) << "the same line breaks";
    for (size_t l = 0; l < onPaper.size(); ++l)
        EXPECT_NEAR(inPreview[l] * 600.0 / 96.0, onPaper[l], 8) << "line " << l;
}

TEST(RtfDraw, LeavesThePainterAsItWas)
{
    QTextDocument doc;
    fill(doc, {QStringLiteral("x")});
    QImage img = page(300, {200, 200});
    QPainter p(&img);
    p.translate(5, 5);
    const QTransform before = p.transform();
    richtext::drawDocument(&p, QRectF(0, 0, 100, 100), &doc);
    EXPECT_EQ(p.transform(), before);
    EXPECT_FALSE(p.hasClipping());
    // Nothing to draw into is no error.
    richtext::drawDocument(&p, QRectF(0, 0, 0, 100), &doc);
    richtext::drawDocument(&p, QRectF(0, 0, 100, 100), nullptr);
    richtext::drawDocument(nullptr, QRectF(0, 0, 100, 100), &doc);
}

// A block drawn from its kept glyphs prints exactly what its layout prints, on paper and on a
// preview picture; a block the glyphs cannot stand for is left to the layout.
TEST(RtfDraw, KeptGlyphsDrawWhatTheLayoutDraws)
{
    const QString naglowek = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Tahoma;}{\\f1 Arial;}{\\f2 Times New Roman;}}"
                                            "{\\colortbl;\\red200\\green0\\blue0;\\red0\\green0\\blue160;}");
    const QString slowa = QStringLiteral("ZAK\\'a3AD OPIEKI ZDROWOTNEJ \\'afAK \\'8cWI\\'caTY \\'c6MA przychodnia rodzinna "
                                         "ul. D\\'b3uga 5 00-001 Warszawa tel. 22 123 45 67 REGON 123456785 ");
    const struct {
        const char* nazwa;
        QString tresc;
    } przypadki[] = {
        {"stamp", QStringLiteral("\\qc\\f0\\fs20\\b NZOZ Przychodnia Zdrowie\\b0\\par ul. D\\'b3uga 5, 00-001 Warszawa\\par tel. 22 123 45 67\\par")},
        {"colours and faces across line breaks",
         QStringLiteral("\\ql\\f1\\fs18 ") + slowa + QStringLiteral("\\cf1\\b ") + slowa + QStringLiteral("\\cf2\\b0\\i\\f2 ") + slowa +
             QStringLiteral("\\cf0\\i0\\par")},
        {"right, justified, indents and sizes",
         QStringLiteral("\\qr\\fs28 ") + slowa + QStringLiteral("\\par\\pard\\qj\\li200\\ri300\\fi-100\\fs14 ") + slowa + slowa +
             QStringLiteral("\\par\\pard\\sb120\\sa60\\fs24 Zdrowie\\par")},
        {"line break inside a paragraph", QStringLiteral("\\qc\\fs20 pierwsza\\line druga\\line\\line czwarta\\par")},
    };
    for (const auto& przypadek : przypadki) {
        SCOPED_TRACE(przypadek.nazwa);
        QTextDocument dokument;
        richtext::readRtf(naglowek + przypadek.tresc + QLatin1Char('}'), &dokument);
        const auto ulozony = richtext::layOutDocument(&dokument, 1400, 600);
        const auto zachowany = richtext::keepGlyphs(ulozony.get());
        ASSERT_TRUE(zachowany);
        const QRectF miejsca[] = {QRectF(60.5, 60.25, 1400, 2400), QRectF(1600, 3000, 1400, 2600)};
        const auto pdf = [&](bool zGlifow) {
            QBuffer bufor;
            bufor.open(QIODevice::WriteOnly);
            QPdfWriter w(&bufor);
            w.setResolution(600);
            QPainter p(&w);
            for (const QRectF& r : miejsca) {
                if (zGlifow)
                    EXPECT_TRUE(richtext::drawKept(&p, r, *zachowany, 600));
                else
                    richtext::drawLaidOut(&p, r, ulozony.get(), 600);
            }
            p.end();
            return pdftools::strumienieStron(bufor.data());
        };
        const QList<QByteArray> zUkladu = pdf(false);
        ASSERT_EQ(zUkladu.size(), 1);
        EXPECT_EQ(pdf(true), zUkladu);
        // The preview: a 600-dpi page on a 96-dpi picture through a scaled painter.
        const auto podglad = [&](bool zGlifow) {
            QImage obraz = page(96, {560, 960});
            QPainter p(&obraz);
            p.scale(96.0 / 600.0, 96.0 / 600.0);
            for (const QRectF& r : miejsca)
                zGlifow ? (void)richtext::drawKept(&p, r, *zachowany, 600) : richtext::drawLaidOut(&p, r, ulozony.get(), 600);
            return obraz;
        };
        EXPECT_EQ(podglad(true), podglad(false));
        // Taller than its rectangle: left to the layout, which leaves out what the clip hides.
        QImage obraz = page(600, {1500, 300});
        QPainter p(&obraz);
        EXPECT_FALSE(richtext::drawKept(&p, QRectF(0, 0, 1400, ulozony->size().height() * 600 / 96 - 2), *zachowany, 600));
    }
    const QString inne[] = {QStringLiteral("\\ul podkre\\'9clony\\ul0\\par"), QStringLiteral("\\strike skre\\'9clony\\par"),
                            QStringLiteral("m\\super 2\\nosupersub\\par"), QStringLiteral("a\\tab b\\par")};
    for (const QString& tresc : inne) {
        QTextDocument dokument;
        richtext::readRtf(naglowek + tresc + QLatin1Char('}'), &dokument);
        EXPECT_FALSE(richtext::keepGlyphs(richtext::layOutDocument(&dokument, 1400, 600).get())) << tresc.toStdString();
    }
}

} // namespace
