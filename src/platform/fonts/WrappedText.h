// Text broken into lines the way Windows formatted-text drawing breaks it with word breaking:
// at blanks and at CR LF, lines one character cell apart, each line aligned in its rectangle.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;

namespace fonts {

class WinFont;

enum class Align { Left, Center, Right };

// The lines of `text` in a box `width` dots wide: a line break (CR LF, LF or CR) always ends a
// line, an empty paragraph is an empty line; a line too long breaks after the last blank that
// fits, the blanks at the break are dropped, blanks leading a paragraph stay. A word longer than
// the whole width is broken between characters (at least one character a line), so nothing
// runs past the box. An empty text is one empty line.
QStringList wrapLines(const WinFont& font, double width, const QString& text);

// Draws the lines of wrapLines() inside `rect` (its width), the first with the top of its cell
// at rect.top(), each next one cell height lower, aligned left, centred or against the right
// edge (trailing blanks not counted), in the painter's pen colour. Returns the height drawn:
// lines x cell height. Nothing is clipped to the rectangle's height.
int drawWrapped(QPainter& painter, const WinFont& font, const QRect& rect, const QString& text, Align align);

} // namespace fonts
