// Interleaved 2 of 5 barcodes drawn bar by bar on any QPainter, in whole device dots, with wide
// elements exactly twice the narrow ones (the ratio printed forms need; zint fixes it at 3:1).
#pragma once

#include <QColor>
#include <QString>

class QPainter;

namespace barcode {

// True when the text can be encoded: not empty, an even number of characters, digits only.
bool itfEncodable(const QString& digits);

// Width in dots of the symbol for `digits` at a narrow-element width of `module` dots: start
// pattern (4 modules), 14 modules a pair of digits, stop pattern (4 modules); no quiet zone.
// 0 when the text cannot be encoded or `module` is below 1.
int itfWidth(const QString& digits, int module);

// Draws the symbol with its left edge at `left` and its top at `top`, `height` dots high: the
// symbol's rectangle is filled white first (a line crossing it cannot break a bar), then the
// bars are whole-dot rectangles in `colour` filled at once, never scaled or anti-aliased whatever
// the painter's render hints. The painter's pen, brush, font and hints are the same afterwards.
// Returns the width drawn (== itfWidth); 0 and nothing drawn when the text cannot be encoded.
int drawItf(QPainter& painter, const QString& digits, int module, int left, int top, int height,
            const QColor& colour = Qt::black);

} // namespace barcode
