// Draws a rich-text block into a rectangle on any paint device (screen, PDF, printer).
#include "Rtf.h"
#include "RtfUnits.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace richtext {

void drawDocument(QPainter* painter, const QRectF& rect, const QTextDocument* doc)
{
    if (!painter)
        return;
    const QPaintDevice* device = painter->device();
    const double dpi = device && device->logicalDpiX() > 0 ? device->logicalDpiX() : detail::kLayoutDpi;
    drawDocument(painter, rect, doc, dpi);
}

namespace {

// Lines break at the same words on screen, in a PDF and on paper: the block is laid out once at a
// fixed 96 dpi and scaled to the device (margins are kept in 96-dpi pixels too).
QPaintDevice* layoutDevice()
{
    static QImage reference = [] {
        QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
        i.setDotsPerMeterX(qRound(detail::kLayoutDpi / 0.0254));
        i.setDotsPerMeterY(qRound(detail::kLayoutDpi / 0.0254));
        return i;
    }();
    return &reference;
}

double layoutScale(double layoutDpi)
{
    return (layoutDpi > 0 ? layoutDpi : detail::kLayoutDpi) / detail::kLayoutDpi;
}

} // namespace

std::unique_ptr<QTextDocument> layOutDocument(const QTextDocument* doc, double width, double layoutDpi)
{
    if (!doc)
        return {};
    std::unique_ptr<QTextDocument> copy(doc->clone());
    copy->documentLayout()->setPaintDevice(layoutDevice());
    copy->setUseDesignMetrics(true);
    copy->setDocumentMargin(0);
    copy->setTextWidth(width / layoutScale(layoutDpi));
    copy->size(); // lays the whole block out now
    return copy;
}

void drawLaidOut(QPainter* painter, const QRectF& rect, QTextDocument* laidOut, double layoutDpi)
{
    if (!painter || !laidOut || !(rect.width() > 0) || !(rect.height() > 0))
        return;
    const double sx = layoutScale(layoutDpi);
    const double sy = sx;

    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, 0, rect.width() / sx, rect.height() / sy);
    // Printed text is black whatever colours the desktop theme uses.
    context.palette.setColor(QPalette::Text, Qt::black);

    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->translate(rect.topLeft());
    painter->scale(sx, sy);
    laidOut->documentLayout()->draw(painter, context);
    painter->restore();
}

struct KeptGlyphs {
    struct Run {
        QGlyphRun glyphs;     // positions in the document's coordinates
        QBrush foreground;    // Qt::NoBrush: the text colour of the block (black)
        bool endsLine = false; // the layout sets the block's colour again after each line
    };
    std::vector<Run> runs;
    double height = 0;        // of the whole block, in layout pixels
};

namespace {

// Only what the layout draws as plain glyphs: anything else (decorations, backgrounds, pictures,
// list markers, frames and tables) is drawn by the layout's own code.
bool onlyGlyphs(const QTextCharFormat& f)
{
    const QBrush fg = f.foreground();
    return !f.isImageFormat() && f.background().style() == Qt::NoBrush && !f.fontUnderline() &&
           f.underlineStyle() == QTextCharFormat::NoUnderline && !f.fontOverline() && !f.fontStrikeOut() &&
           !f.hasProperty(QTextFormat::TextOutline) && f.verticalAlignment() != QTextCharFormat::AlignSuperScript &&
           f.verticalAlignment() != QTextCharFormat::AlignSubScript && (fg.style() == Qt::NoBrush || fg.style() == Qt::SolidPattern);
}

} // namespace

std::shared_ptr<const KeptGlyphs> keepGlyphs(const QTextDocument* laidOut)
{
    if (!laidOut)
        return {};
    const QTextFrame* root = laidOut->rootFrame();
    const QTextFrameFormat rootFormat = root->frameFormat();
    if (!root->childFrames().isEmpty() || rootFormat.border() > 0 || rootFormat.background().style() != Qt::NoBrush)
        return {};
    auto kept = std::make_shared<KeptGlyphs>();
    for (QTextBlock block = laidOut->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat bf = block.blockFormat();
        if (block.textList() || bf.background().style() != Qt::NoBrush ||
            bf.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            return {};
        const QTextLayout* layout = block.layout();
        if (!layout)
            return {};
        const QPointF origin = layout->position();
        // Line by line and, within a line, fragment by fragment: the order the layout draws in.
        for (int l = 0; l < layout->lineCount(); ++l) {
            const QTextLine line = layout->lineAt(l);
            const int lineStart = line.textStart(), lineEnd = lineStart + line.textLength();
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.isValid())
                    continue;
                const QTextCharFormat cf = fragment.charFormat();
                const QString text = fragment.text();
                if (!onlyGlyphs(cf) || text.contains(QChar::ObjectReplacementCharacter) || text.contains(QLatin1Char('\t')))
                    return {};
                const int from = std::max(fragment.position() - block.position(), lineStart);
                const int to = std::min(fragment.position() - block.position() + fragment.length(), lineEnd);
                if (from >= to)
                    continue;
                for (QGlyphRun run : line.glyphRuns(from, to - from)) {
                    QList<QPointF> positions = run.positions();
                    for (QPointF& p : positions)
                        p += origin;
                    run.setPositions(positions);
                    kept->runs.push_back({run, cf.foreground()});
                }
            }
            if (!kept->runs.empty())
                kept->runs.back().endsLine = true;
        }
    }
    kept->height = laidOut->size().height();
    return kept;
}

void forEachKeptRun(const KeptGlyphs& kept, const std::function<void(const QGlyphRun&, const QBrush&)>& f)
{
    for (const KeptGlyphs::Run& run : kept.runs)
        f(run.glyphs, run.foreground);
}

bool drawKept(QPainter* painter, const QRectF& rect, const KeptGlyphs& kept, double layoutDpi)
{
    if (!painter || !(rect.width() > 0) || !(rect.height() > 0))
        return false;
    const double s = layoutScale(layoutDpi);
    if (kept.height > rect.height() / s)
        return false;
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->translate(rect.topLeft());
    painter->scale(s, s);
    const QPen black(Qt::black);
    for (const KeptGlyphs::Run& run : kept.runs) {
        painter->setPen(run.foreground.style() == Qt::NoBrush ? black : QPen(run.foreground, 0));
        painter->drawGlyphRun(QPointF(), run.glyphs);
        if (run.endsLine)
            painter->setPen(black);
    }
    painter->restore();
    return true;
}

void drawDocument(QPainter* painter, const QRectF& rect, const QTextDocument* doc, double layoutDpi)
{
    if (!painter || !doc || !(rect.width() > 0) || !(rect.height() > 0))
        return;
    const std::unique_ptr<QTextDocument> copy = layOutDocument(doc, rect.width(), layoutDpi);
    drawLaidOut(painter, rect, copy.get(), layoutDpi);
}

namespace {

// A font as the layout device resolves it, and its glyphs' outlines' bounding rects, kept until
// the application ends.
struct InkFont {
    QRawFont raw;
    QHash<quint32, QRectF> ink;
};

InkFont& inkFont(const QFont& font)
{
    static QHash<QFont, InkFont> fonts;
    if (fonts.isEmpty())
        qAddPostRoutine([] { fonts.clear(); });
    auto it = fonts.find(font);
    if (it == fonts.end()) {
        if (fonts.size() >= 64)
            fonts.clear();
        it = fonts.insert(font, {QRawFont::fromFont(QFont(font, layoutDevice())), {}});
    }
    return *it;
}

} // namespace

std::optional<InkSpan> inkSpan(const QString& rtf, const QFont& defaultFont, double width, double layoutDpi,
                               double maxHeight)
{
    // What the bound leaves for the glyphs' positions in 1/64 pixel, the outlines Qt draws and the
    // kerning between runs, in layout pixels: far more than any of them can move a glyph.
    constexpr double kSlack = 2;
    const double scale = layoutScale(layoutDpi);
    const double textWidth = width / scale;
    double left = std::numeric_limits<double>::max(), right = std::numeric_limits<double>::lowest(), height = 0;
    for (const Paragraph& p : readParagraphs(rtf)) {
        const QTextBlockFormat& b = p.block;
        if (b.textIndent() != 0 || b.leftMargin() < 0 || b.rightMargin() < 0 || b.indent() != 0 ||
            b.hasProperty(QTextFormat::LineHeight) || b.hasProperty(QTextFormat::LineHeightType) ||
            b.layoutDirection() == Qt::RightToLeft || b.nonBreakableLines())
            return {};
        const double room = textWidth - b.leftMargin() - b.rightMargin();
        if (!(room > 0))
            return {};
        // The line's glyphs: their advances at most and at least (with the font's kerning or
        // without), their ink left of the pen and beyond their advance, the line's height.
        double advances = 0, inkLeft = 0, inkBeyond = 0, ascent = 0, descent = 0, leading = 0;
        const auto lineOf = [&](const QFont& font) {
            const QRawFont& raw = inkFont(font).raw;
            ascent = std::max(ascent, raw.ascent());
            descent = std::max(descent, raw.descent());
            leading = std::max(leading, raw.leading());
        };
        lineOf(p.blockChars.font().resolve(defaultFont));
        for (const Paragraph::Run& r : p.runs) {
            const QTextCharFormat& f = r.format;
            if (f.fontUnderline() || f.underlineStyle() != QTextCharFormat::NoUnderline || f.fontOverline() ||
                f.fontStrikeOut() || f.verticalAlignment() != QTextCharFormat::AlignNormal ||
                f.hasProperty(QTextFormat::FontLetterSpacing) || f.hasProperty(QTextFormat::FontWordSpacing) ||
                f.hasProperty(QTextFormat::FontStretch) || f.hasProperty(QTextFormat::TextOutline) ||
                f.background().style() != Qt::NoBrush || f.isImageFormat())
                return {};
            const QFont font = f.font().resolve(defaultFont);
            InkFont& ink = inkFont(font);
            if (!ink.raw.isValid())
                return {};
            lineOf(font);
            for (const QChar c : r.text)
                if (c.isSurrogate() || c.isMark() || c.category() == QChar::Other_Format || c.unicode() < 0x20 ||
                    c.unicode() == 0x2028 || c.unicode() == 0x2029 || c.unicode() == 0xfffc ||
                    (c.script() != QChar::Script_Latin && c.script() != QChar::Script_Common &&
                     c.script() != QChar::Script_Inherited))
                    return {};
            const QList<quint32> glyphs = ink.raw.glyphIndexesForString(r.text);
            if (glyphs.size() != r.text.size() || glyphs.contains(0u))
                return {}; // left to another font, or more glyphs than characters
            const QList<QPointF> plain = ink.raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
            const QList<QPointF> kerned =
                ink.raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics | QRawFont::KernedAdvances);
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                const double most = std::max(plain.at(i).x(), kerned.at(i).x());
                const double least = std::min(plain.at(i).x(), kerned.at(i).x());
                if (least < 0)
                    return {};
                auto g = ink.ink.constFind(glyphs.at(i));
                if (g == ink.ink.constEnd())
                    g = ink.ink.insert(glyphs.at(i), ink.raw.pathForGlyph(glyphs.at(i)).boundingRect());
                if (!g->isNull()) {
                    inkLeft = std::min(inkLeft, g->left());
                    inkBeyond = std::max(inkBeyond, g->right() - least);
                }
                advances += most + 1.0 / 64; // each position rounded to 1/64 pixel
            }
        }
        // A paragraph narrower than its room is one line, placed as its alignment says.
        if (advances + kSlack > room)
            return {};
        double from = b.leftMargin(), to = b.leftMargin() + advances;
        const Qt::Alignment h = b.alignment() & Qt::AlignHorizontal_Mask;
        if (h == Qt::AlignHCenter) {
            from += (room - advances) / 2;
            to += (room - advances) / 2;
        } else if (h == Qt::AlignRight) {
            from += room - advances;
            to = b.leftMargin() + room;
        } else if (h != Qt::AlignLeft && h != Qt::AlignJustify && h != Qt::AlignLeading && h != 0) {
            return {};
        }
        left = std::min(left, from + inkLeft - kSlack);
        right = std::max(right, to + inkBeyond + kSlack);
        height += std::max(0.0, b.topMargin()) + std::max(0.0, b.bottomMargin()) + ascent + descent + leading + 1;
    }
    if (!(height * scale <= maxHeight))
        return {};
    if (left > right)
        return InkSpan{0, 0};
    return InkSpan{left * scale, right * scale};
}

} // namespace richtext
