// Draws a rich-text block into a rectangle on any paint device (screen, PDF, printer).
#include "Rtf.h"
#include "RtfUnits.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTextDocument>
#include <memory>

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

void drawDocument(QPainter* painter, const QRectF& rect, const QTextDocument* doc, double layoutDpi)
{
    if (!painter || !doc || !(rect.width() > 0) || !(rect.height() > 0))
        return;
    const std::unique_ptr<QTextDocument> copy = layOutDocument(doc, rect.width(), layoutDpi);
    drawLaidOut(painter, rect, copy.get(), layoutDpi);
}

} // namespace richtext
