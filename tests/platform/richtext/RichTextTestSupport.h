// Helpers of the rich-text tests: a document's paragraphs and runs as plain values to compare.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <ostream>
#include <vector>

namespace rtftest {

// Turns a QTextDocument into plain values that gtest can compare and print. paragraphs() walks the
// blocks and their fragments, has runOf() translate each character format, and joins neighbours
// that differ in text alone, so how Qt splits its fragments never shows in a comparison. rawText()
// gives just the text. When a comparison fails, gtest finds the PrintTo() overloads by argument
// type, and show() makes characters outside printable ASCII visible in their output. The Style
// values are single bits, combined with | into Run::style.
enum Style { Plain = 0, Bold = 1, Italic = 2, Underline = 4, Strike = 8 };

struct Run {
    QString text;
    int style = Plain;
    QColor color;      // invalid = automatic
    double points = 0; // 0 = the document's default
    QString family;    // empty = the document's default
    bool operator==(const Run& o) const
    {
        // qFuzzyCompare is relative and fails when one side is 0, which is a normal value here, so
        // both sides are shifted by 1.
        return text == o.text && style == o.style && color == o.color && qFuzzyCompare(points + 1, o.points + 1)
            && family == o.family;
    }
};

struct Para {
    Qt::Alignment align = Qt::AlignLeft;
    double left = 0, right = 0, first = 0;
    std::vector<Run> runs;
    bool operator==(const Para& o) const
    {
        return align == o.align && qFuzzyCompare(left + 1, o.left + 1) && qFuzzyCompare(right + 1, o.right + 1)
            && qFuzzyCompare(first + 1, o.first + 1) && runs == o.runs;
    }
};

inline Run runOf(const QString& text, const QTextCharFormat& f)
{
    Run r;
    r.text = text;
    // Weights from DemiBold up count as bold; lighter ones, Medium among them, count as plain.
    r.style = (f.fontWeight() >= QFont::DemiBold ? Bold : 0) | (f.fontItalic() ? Italic : 0)
        | (f.fontUnderline() ? Underline : 0) | (f.fontStrikeOut() ? Strike : 0);
    // Without a usable brush the colour stays invalid, which keeps automatic text apart from text
    // set to black.
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
        r.color = f.foreground().color();
    if (f.hasProperty(QTextFormat::FontPointSize))
        r.points = f.fontPointSize();
    // value(0) gives an empty string when the format names no family.
    r.family = f.fontFamilies().toStringList().value(0);
    return r;
}

// Paragraphs with their runs; neighbouring fragments that look the same are one run.
inline std::vector<Para> paragraphs(const QTextDocument& doc)
{
    std::vector<Para> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        Para p;
        const QTextBlockFormat bf = b.blockFormat();
        p.align = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (p.align == Qt::AlignLeading)
            p.align = Qt::AlignLeft;
        p.left = bf.leftMargin();
        p.right = bf.rightMargin();
        p.first = bf.textIndent();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            Run r = runOf(f.text(), f.charFormat());
            if (!p.runs.empty()) {
                Run& prev = p.runs.back();
                // The probe borrows the previous run's text, so == compares only the formatting.
                // "ab" and "cd" in the same look become one run "abcd".
                Run probe = r;
                probe.text = prev.text;
                if (probe == prev) {
                    prev.text += r.text;
                    continue;
                }
            }
            p.runs.push_back(r);
        }
        out.push_back(p);
    }
    return out;
}

// The document's text as stored: paragraphs joined by "\n", nothing converted.
inline QString rawText(const QTextDocument& doc)
{
    QStringList parts;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        parts << b.text();
    return parts.join(u'\n');
}

inline QString readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot open " << path.toStdString();
    // Latin-1 maps each byte to the character of the same number, so no byte of the file is lost
    // or merged. A file that did not open has already been reported and gives an empty string.
    return QString::fromLatin1(f.readAll());
}

inline std::string show(const QString& s)
{
    std::string out;
    for (const QChar c : s) {
        // Ł comes out as <U+0141>, a line feed as <U+000A>.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            out += char(c.unicode());
        else
            out += "<U+" + QString::number(c.unicode(), 16).rightJustified(4, u'0').toUpper().toStdString() + ">";
    }
    return out;
}

inline void PrintTo(const Run& r, std::ostream* os)
{
    *os << "{\"" << show(r.text) << "\" style=" << r.style << " color="
        << (r.color.isValid() ? r.color.name().toStdString() : std::string("auto")) << " pt=" << r.points
        << " family=\"" << show(r.family) << "\"}";
}

inline void PrintTo(const Para& p, std::ostream* os)
{
    *os << "\n  Para{align=" << int(p.align) << " left=" << p.left << " right=" << p.right << " first=" << p.first
        << " runs=[";
    for (const Run& r : p.runs) {
        *os << "\n    ";
        PrintTo(r, os);
    }
    *os << "]}";
}

} // namespace rtftest
