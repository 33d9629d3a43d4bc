// RTF reading and writing on QTextDocument, and drawing a document into a rectangle:
// the provider's stamp is kept as RTF (also as written by Windows rich-edit and word processors).
#pragma once

#include <QBrush>
#include <QFont>
#include <QGlyphRun>
#include <QRectF>
#include <QString>
#include <QTextFormat>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QTextDocument;

namespace richtext {

// True when the text starts (after blanks) with "{\rtf".
bool isRtf(const QString& text);

// Reads RTF into the document (replacing its content). Never crashes or hangs on broken input:
// keeps what it could read. Text that is not RTF is loaded as plain text.
void readRtf(const QString& rtf, QTextDocument* doc);

// The paragraphs readRtf would put into a document, each with its block format, the char format
// of its block and its runs of text, without building the document.
struct Paragraph {
    struct Run {
        QString text;
        QTextCharFormat format;
    };
    QTextBlockFormat block;
    QTextCharFormat blockChars;
    std::vector<Run> runs;
};
std::vector<Paragraph> readParagraphs(const QString& rtf);

// Writes the document as RTF that readRtf (and Windows rich-edit) reads back the same.
QString toRtf(const QTextDocument* doc);

// The text content, paragraphs joined by "\n".
QString toPlainText(const QString& rtfOrPlain);

// Draws the document into the rectangle (coordinates of the painter, e.g. printer dots), text
// wrapped to the rectangle's width and clipped to it; the document's font sizes in points become
// painter units at `layoutDpi`, the resolution of the painter's coordinates (the page's dots per
// inch). A preview that scales a painter over printer-dot coordinates passes the printer's
// resolution, so the block is laid out as on paper.
void drawDocument(QPainter* painter, const QRectF& rect, const QTextDocument* doc, double layoutDpi);
// The two halves of drawDocument, for a block drawn many times: a copy of the document laid out
// for rectangles `width` painter units wide at `layoutDpi`, and drawing that copy into a rectangle
// of that width. Drawing a laid-out copy gives exactly what drawDocument gives.
std::unique_ptr<QTextDocument> layOutDocument(const QTextDocument* doc, double width, double layoutDpi);
void drawLaidOut(QPainter* painter, const QRectF& rect, QTextDocument* laidOut, double layoutDpi);
// A laid-out copy's text as ready glyphs with their colours, for a block drawn on every form of a
// job: drawKept gives what drawLaidOut gives without going through the document's layout again.
// Null when the block holds more than formatted text (lists, tables, frames, pictures,
// backgrounds, underlines and other decorations): such a block is drawn by drawLaidOut.
struct KeptGlyphs;
std::shared_ptr<const KeptGlyphs> keepGlyphs(const QTextDocument* laidOut);
// Each kept run in the order drawKept draws it, in the document's coordinates, with the colour it
// is drawn in (Qt::NoBrush: black): what a device that only measures ink needs of them.
void forEachKeptRun(const KeptGlyphs& kept, const std::function<void(const QGlyphRun&, const QBrush&)>& f);
// Draws kept glyphs into a rectangle as drawLaidOut draws their block; false, with nothing drawn,
// when the block is taller than the rectangle (drawLaidOut leaves out the lines the clip hides).
bool drawKept(QPainter* painter, const QRectF& rect, const KeptGlyphs& kept, double layoutDpi);
// Where the ink of `rtf` read into a document of `defaultFont` and drawn by drawLaidOut or
// drawKept into a rectangle `width` painter units wide at `layoutDpi` can lie across: an interval
// [left, right] from the rectangle's left edge, found from the glyphs' advances and outlines
// without laying the block out. Empty when that cannot be told so (lines that may wrap, indents,
// tabs, decorations, raised or lowered text, characters the fonts lack) or when the block may be
// taller than `maxHeight` painter units.
struct InkSpan {
    double left = 0;
    double right = 0;
};
std::optional<InkSpan> inkSpan(const QString& rtf, const QFont& defaultFont, double width, double layoutDpi,
                               double maxHeight);
// The same at the resolution of the painter's device (an unscaled painter).
void drawDocument(QPainter* painter, const QRectF& rect, const QTextDocument* doc);

} // namespace richtext
