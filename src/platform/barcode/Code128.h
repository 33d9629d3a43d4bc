// Code 128 barcodes (subset C: pairs of digits) encoded by zint and drawn module by module on
// any QPainter in whole device dots, like the Interleaved 2 of 5 codes.
#pragma once

#include <QColor>
#include <QString>

class QPainter;

namespace barcode {

// True when the text is an even number of digits (at least two): the texts subset C encodes.
bool code128Encodable(const QString& digits);

// Width in dots at a module width of `module` dots: start, a symbol per pair of digits, check
// symbol and stop (35 + 5.5 modules a digit); no quiet zone. 0 when the text cannot be encoded
// or `module` is below 1.
int code128Width(const QString& digits, int module);

// Draws the symbol with its left edge at `left` and its top at `top`, `height` dots high: the
// symbol's rectangle is filled white first, then each bar is a whole-dot rectangle in `colour`,
// never scaled or anti-aliased. No human-readable text. The painter's state is the same
// afterwards. Returns the width drawn (== code128Width); 0 and nothing drawn when the text
// cannot be encoded, `module` is below 1 or `height` below 1.
int drawCode128(QPainter& painter, const QString& digits, int module, int left, int top, int height,
                const QColor& colour = Qt::black);

} // namespace barcode
