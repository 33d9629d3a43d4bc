// Writes a QTextDocument as RTF in the dialect of Windows rich-edit: cp1250 bytes, \uN? beyond it.
#include "Rtf.h"
#include "RtfCodepage.h"
#include "RtfUnits.h"

#include <QColor>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <cmath>
#include <optional>

namespace richtext {

namespace {

// Character formatting of one run, in the units RTF writes. The defaults double as the state a
// reader starts in: switchTo() compares the first run with them, so plain text needs no \b0 or
// \i0.
struct RunProps {
    int font = 0;
    int halfPoints = 24;
    int color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int vertical = 0;
};

// Serves one document and one write() call: the tables, the current formatting and the pending
// delimiter carry over from run to run and are not reset.
class Writer {
public:
    explicit Writer(const QTextDocument* doc) : m_doc(doc)
    {
        const QFont font = doc->defaultFont();
        m_defaultFamily = font.family();
        // A QFont sized in pixels reports a point size of -1, and the other way round. 16 px
        // becomes 16 * 72 / 96 = 12 points.
        if (font.pointSizeF() > 0)
            m_defaultPoints = font.pointSizeF();
        else if (font.pixelSize() > 0)
            m_defaultPoints = font.pixelSize() * 72.0 / detail::kLayoutDpi;
        // The default family takes number 0, which the header names in \deff0.
        m_fonts.append(m_defaultFamily);
    }

    QString write()
    {
        // Tables first: every run must know its font and colour numbers.
        for (QTextBlock b = m_doc->begin(); b.isValid(); b = b.next()) {
            // An empty block has length 1, its separator, and no fragments, so its font and colour
            // come from the block's own character format, as in paragraph().
            if (b.length() <= 1)
                props(b.charFormat());
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().isValid())
                    props(it.fragment().charFormat());
        }

        QString body;
        int count = 0;
        bool lastEmpty = false;
        for (QTextBlock b = m_doc->begin(); b.isValid(); b = b.next()) {
            if (count++ > 0)
                body += QLatin1String("\\par\n");
            paragraph(body, b);
            lastEmpty = b.length() <= 1;
        }
        // A trailing \par is read as the end of the last paragraph, so an empty last one needs its own.
        if (lastEmpty && count > 1)
            body += QLatin1String("\\par");

        QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl");
        for (int i = 0; i < m_fonts.size(); ++i) {
            out += QStringLiteral("{\\f%1\\fnil\\fcharset238 ").arg(i);
            // The body may have ended in a control word. The space after \fcharset238 is already
            // the delimiter, and a second one would become part of the font name.
            m_needDelim = false;
            QString name = m_fonts.at(i);
            // A semicolon ends an entry of the font table.
            name.remove(u';');
            text(out, name);
            out += QLatin1String(";}");
        }
        out += u'}';
        // Without colours every run has number 0 and no \cf is written, so the table can be left
        // out.
        if (!m_colors.isEmpty()) {
            out += QLatin1String("{\\colortbl ;");
            for (const QColor& c : std::as_const(m_colors))
                out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
            out += u'}';
        }
        out += u'\n';
        out += body;
        out += QLatin1String("}\n");
        return out;
    }

private:
    // Translates a Qt format and, as a side effect, adds an unknown font or colour to the tables.
    // Entries are never moved or removed, so a number once given stays valid.
    RunProps props(const QTextCharFormat& f)
    {
        RunProps p;
        QString family = f.fontFamilies().toStringList().value(0);
        if (family.isEmpty())
            family = m_defaultFamily;
        p.font = int(m_fonts.indexOf(family));
        if (p.font < 0) {
            p.font = int(m_fonts.size());
            m_fonts.append(family);
        }
        double points = m_defaultPoints;
        if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0)
            points = f.fontPointSize();
        else if (f.hasProperty(QTextFormat::FontPixelSize) && f.intProperty(QTextFormat::FontPixelSize) > 0)
            points = f.intProperty(QTextFormat::FontPixelSize) * 72.0 / detail::kLayoutDpi;
        // RTF counts font sizes in half points: 10.5 points give 21. The minimum of 1 keeps a tiny
        // size from rounding to 0.
        p.halfPoints = std::max(1, int(std::lround(points * 2)));
        p.bold = f.fontWeight() >= QFont::DemiBold;
        p.italic = f.fontItalic();
        p.underline = f.fontUnderline();
        p.strike = f.fontStrikeOut();
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush) {
            const QColor c = f.foreground().color().toRgb();
            // Alpha is dropped before the lookup, since the colour table has no place for it;
            // shades that differ only in alpha share one entry.
            const QColor opaque(c.red(), c.green(), c.blue());
            qsizetype i = m_colors.indexOf(opaque);
            if (i < 0) {
                i = m_colors.size();
                m_colors.append(opaque);
            }
            p.color = int(i) + 1; // entry 0 is the automatic colour
        }
        if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            p.vertical = 1;
        else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
            p.vertical = -1;
        return p;
    }

    // The delimiter is put off until text() knows what follows: "\b" directly before "old" would
    // read as \bold, while a following backslash ends the word by itself.
    void word(QString& out, const QString& w)
    {
        out += u'\\';
        out += w;
        m_needDelim = true;
    }

    // Writes just the differences from the previous run. \pard resets paragraph formatting but not
    // character formatting, so m_current stays true across paragraphs. A bold first run gives
    // \f0\fs24\b, and a plain one after it just \b0.
    void switchTo(QString& out, const RunProps& p)
    {
        const bool all = !m_current.has_value();
        const RunProps c = m_current.value_or(RunProps{});
        if (all || p.font != c.font)
            word(out, QStringLiteral("f%1").arg(p.font));
        if (all || p.halfPoints != c.halfPoints)
            word(out, QStringLiteral("fs%1").arg(p.halfPoints));
        if (p.bold != c.bold)
            word(out, p.bold ? QStringLiteral("b") : QStringLiteral("b0"));
        if (p.italic != c.italic)
            word(out, p.italic ? QStringLiteral("i") : QStringLiteral("i0"));
        if (p.underline != c.underline)
            word(out, p.underline ? QStringLiteral("ul") : QStringLiteral("ulnone"));
        if (p.strike != c.strike)
            word(out, p.strike ? QStringLiteral("strike") : QStringLiteral("strike0"));
        if (p.color != c.color)
            word(out, QStringLiteral("cf%1").arg(p.color));
        if (p.vertical != c.vertical)
            word(out, p.vertical > 0 ? QStringLiteral("super")
                                     : p.vertical < 0 ? QStringLiteral("sub") : QStringLiteral("nosupersub"));
        m_current = p;
    }

    void paragraph(QString& out, const QTextBlock& b)
    {
        const QTextBlockFormat f = b.blockFormat();
        // Clears what the previous paragraph set, so left alignment and zero margins need no words
        // of their own below.
        word(out, QStringLiteral("pard"));
        const Qt::Alignment h = f.alignment() & Qt::AlignHorizontal_Mask;
        if (h & Qt::AlignHCenter)
            word(out, QStringLiteral("qc"));
        else if (h & Qt::AlignJustify)
            word(out, QStringLiteral("qj"));
        else if (h & (Qt::AlignRight | Qt::AlignTrailing))
            word(out, QStringLiteral("qr"));
        // 1440 / 96 makes 15 twips per pixel, so a 40 pixel margin becomes 600.
        const auto twips = [](double units) { return int(std::lround(units * detail::kTwipsPerUnit)); };
        const int left = twips(f.leftMargin() + f.indent() * m_doc->indentWidth());
        const int right = twips(f.rightMargin());
        // Negative for a hanging first line: -20 pixels give \fi-300.
        const int first = twips(f.textIndent());
        const int before = twips(f.topMargin());
        const int after = twips(f.bottomMargin());
        if (left) word(out, QStringLiteral("li%1").arg(left));
        if (right) word(out, QStringLiteral("ri%1").arg(right));
        if (first) word(out, QStringLiteral("fi%1").arg(first));
        if (before) word(out, QStringLiteral("sb%1").arg(before));
        if (after) word(out, QStringLiteral("sa%1").arg(after));

        bool any = false;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid() || frag.text().isEmpty())
                continue;
            switchTo(out, props(frag.charFormat()));
            text(out, frag.text());
            any = true;
        }
        if (!any) // keeps the height of an empty line
            switchTo(out, props(b.charFormat()));
    }

    // Works on UTF-16 units and escapes what RTF would take as markup. Font names pass through
    // here as well as document text.
    void text(QString& out, const QString& s)
    {
        for (const QChar qc : s) {
            const char16_t c = qc.unicode();
            switch (c) {
            case u'\\': case u'{': case u'}':
                out += u'\\';
                out += qc;
                // Control symbols such as \{ take no delimiter; a space after one would show up as
                // text.
                m_needDelim = false;
                continue;
            case u'\t': word(out, QStringLiteral("tab")); continue;
            case 0x2028: case 0x2029: case u'\n': case u'\r': word(out, QStringLiteral("line")); continue;
            case 0x00a0: out += QLatin1String("\\~"); m_needDelim = false; continue;
            case 0x00ad: out += QLatin1String("\\-"); m_needDelim = false; continue;
            case 0x2011: out += QLatin1String("\\_"); m_needDelim = false; continue;
            // Nothing is written for these, so a pending delimiter stays pending for the next
            // character.
            case 0xfffc: case 0xfdd0: case 0xfdd1: continue; // objects and frame marks carry no text
            default: break;
            }
            if (c < 0x20)
                continue;
            if (c < 0x80) {
                if (m_needDelim)
                    out += u' ';
                out += qc;
            } else if (const int b = detail::cp1250Byte(c); b >= 0) {
                // Two hex digits are required, hence the zero padding. The Polish letter ą becomes
                // \'b9.
                out += QStringLiteral("\\'%1").arg(b, 2, 16, QLatin1Char('0'));
            } else {
                out += QStringLiteral("\\u%1?").arg(c > 32767 ? int(c) - 65536 : int(c));
            }
            m_needDelim = false;
        }
    }

    // Not owned; the document must outlive the writer.
    const QTextDocument* m_doc;
    QString m_defaultFamily;
    double m_defaultPoints = 12;
    QStringList m_fonts;
    QList<QColor> m_colors;
    // Empty until the first run, which makes switchTo() write font and size even when they equal
    // the defaults.
    std::optional<RunProps> m_current;
    bool m_needDelim = false;
};

} // namespace

QString toRtf(const QTextDocument* doc)
{
    // A null document still gives well-formed RTF, with no text in it.
    if (!doc)
        return QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0}\n");
    return Writer(doc).write();
}

} // namespace richtext
