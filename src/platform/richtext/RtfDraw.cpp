// Draws a rich-text block into a rectangle on any paint device (screen, PDF, printer).
#include "Rtf.h"
#include "RtfUnits.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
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

} // namespace richtext
