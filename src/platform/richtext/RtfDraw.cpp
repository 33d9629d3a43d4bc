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

void drawDocument(QPainter* painter, const QRectF& rect, const QTextDocument* doc, double layoutDpi)
{
    if (!painter || !doc || !(rect.width() > 0) || !(rect.height() > 0))
        return;
    if (!(layoutDpi > 0))
        layoutDpi = detail::kLayoutDpi;
    const double sx = layoutDpi / detail::kLayoutDpi;
    const double sy = sx;

    // The block is laid out once at a fixed 96 dpi and scaled to the device, so lines break at the
    // same words on screen, in a PDF and on paper (margins are kept in 96-dpi pixels too).
    QImage reference(1, 1, QImage::Format_ARGB32_Premultiplied);
    reference.setDotsPerMeterX(qRound(detail::kLayoutDpi / 0.0254));
    reference.setDotsPerMeterY(qRound(detail::kLayoutDpi / 0.0254));
    std::unique_ptr<QTextDocument> copy(doc->clone());
    copy->documentLayout()->setPaintDevice(&reference);
    copy->setUseDesignMetrics(true);
    copy->setDocumentMargin(0);
    copy->setTextWidth(rect.width() / sx);

    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, 0, rect.width() / sx, rect.height() / sy);
    // Printed text is black whatever colours the desktop theme uses.
    context.palette.setColor(QPalette::Text, Qt::black);

    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->translate(rect.topLeft());
    painter->scale(sx, sy);
    copy->documentLayout()->draw(painter, context);
    painter->restore();
}

} // namespace richtext
