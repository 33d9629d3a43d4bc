// Greedy line breaking on the font's advance widths.
#include "WrappedText.h"

#include "WinFont.h"

#include <QPainter>
#include <QRegularExpression>

namespace fonts {
namespace {

bool blank(QChar c) { return c == QLatin1Char(' '); }

// Strips only spaces, as blank() knows no other; tabs stay. A text of nothing but blanks comes
// back empty.
QString withoutTrailingBlanks(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && blank(s.at(n - 1)))
        --n;
    return s.left(n);
}

// Each pass of the outer loop appends one line, measuring the whole candidate from `start` again
// for every non-blank character instead of adding up single widths.
void wrapParagraph(const WinFont& font, double width, const QString& p, QStringList& lines)
{
    if (p.isEmpty()) {
        lines << QString();
        return;
    }
    qsizetype start = 0;
    while (start < p.size()) {
        // The longest run from `start` whose text (trailing blanks aside) fits.
        qsizetype i = start;
        // With "ab  cd ef", if "ab  cd" fits but "ab  cd e" does not, breakAt has moved from 2 to
        // 6; the line is "ab  cd" and the next starts at 7.
        qsizetype breakAt = -1;   // first blank of the last run of blanks after a word
        bool word = false;
        bool fits = true;
        for (; i < p.size(); ++i) {
            if (blank(p.at(i))) {
                if (word && (i == start || !blank(p.at(i - 1))))
                    breakAt = i;
                // Blanks are not measured, so those hanging past the edge never force a break.
                continue;
            }
            word = true;
            if (font.width(p.mid(start, i - start + 1)) > width) {
                fits = false;
                break;
            }
        }
        qsizetype next;
        if (fits) {
            lines << withoutTrailingBlanks(p.mid(start));
            return;
        }
        if (breakAt > start) {
            lines << p.mid(start, breakAt - start);
            // Blanks before the first word never set breakAt, so an indented word that is too wide
            // is cut here as well.
            next = breakAt;
        } else {
            // No blank to break at: the word alone is wider than the box.
            const qsizetype n = std::max<qsizetype>(1, i - start);
            // When even the first character is too wide, i equals start; without the minimum of 1,
            // `start` would never advance.
            lines << p.mid(start, n);
            next = start + n;
        }
        // Blanks that end the paragraph are used up here, so no empty line follows them.
        while (next < p.size() && blank(p.at(next)))
            ++next;
        start = next;
    }
}

} // namespace

QStringList wrapLines(const WinFont& font, double width, const QString& text)
{
    // CR LF comes first so that the pair counts as one break, not two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    QStringList lines;
    for (const QString& paragraph : text.split(breaks))
        wrapParagraph(font, width, paragraph, lines);
    return lines;
}

int drawWrapped(QPainter& painter, const WinFont& font, const QRect& rect, const QString& text, Align align)
{
    const QStringList lines = wrapLines(font, rect.width(), text);
    const int cell = font.cellHeight();
    int y = rect.top();
    for (const QString& line : lines) {
        const QString shown = withoutTrailingBlanks(line);
        int x = rect.left();
        // In a box 100 wide at left 10, a text 40.6 wide starts at 10 + int(29.7) = 39.
        if (align == Align::Center)
            x = rect.left() + int((rect.width() - font.width(shown)) / 2);
        else if (align == Align::Right)
            x = rect.left() + rect.width() - int(font.width(shown));
        font.drawTop(painter, x, y, shown);
        y += cell;
    }
    return int(lines.size()) * cell;
}

} // namespace fonts
