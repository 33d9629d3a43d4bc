// Reads RTF (Windows rich-edit, WordPad, Word, LibreOffice) into a QTextDocument: text, character
// runs and paragraph alignment/indents. Anything else is skipped; broken input keeps what was read.
#include "Rtf.h"
#include "RtfCodepage.h"
#include "RtfUnits.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <map>
#include <vector>

namespace richtext {

namespace {

// Deeper nesting than this only happens in garbage; deeper groups share their parent's state so
// memory stays bounded.
constexpr int kMaxDepth = 1024;
// Word's own limits: 1638 pt and 22 inches.
constexpr int kMaxHalfPoints = 3276;
// 22 inches of 1440 twips each.
constexpr int kMaxTwips = 31680;

// Where the characters of the current group go: put() switches on this, and byte() ignores hex
// bytes outside Text and FontTable.
enum class Dest : quint8 { Text, FontTable, ColorTable, Skip };

// Character formatting as the raw numbers of the file. charFormat() looks them up in the font and
// colour tables when a paragraph ends; until then equality decides whether text continues the same
// run.
struct CharProps {
    int font = -1;       // font table number; -1 = the default font (\deff)
    int halfPoints = 0;  // 0 = not given: the document's default size
    int color = 0;       // colour table index
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    qint8 vertical = 0;  // 1 superscript, -1 subscript
    bool operator==(const CharProps&) const = default;
};

struct ParaProps {
    Qt::Alignment align = Qt::AlignLeft;
    int left = 0, right = 0, first = 0, before = 0, after = 0; // twips
};

// Everything a group inherits and its closing brace undoes: pushGroup() copies the top state and
// popGroup() drops it.
struct State {
    CharProps chr;
    ParaProps para;
    Dest dest = Dest::Text;
    int uc = 1;
};

enum class Word {
    Unknown,
    // destinations
    FontTable, ColorTable, SkipDest,
    // document
    AnsiCpg, Mac, Pc, Pca, Deff,
    // font table
    F, FCharset, Cpg,
    // colour table
    Red, Green, Blue,
    // character formatting
    Fs, B, I, Ul, UlNone, Strike, Plain, Cf, Super, Sub, NoSuperSub,
    // paragraphs
    Pard, Ql, Qc, Qr, Qj, Li, Ri, Fi, Sb, Sa, Par, Row, Cell,
    // text
    Char, U, Uc, Bin,
};

// The defaults matter: looking up a name that is not in the table yields Unknown, which word()
// ignores.
struct WordInfo {
    Word word = Word::Unknown;
    char16_t ch = 0; // Word::Char
};

const QHash<QString, WordInfo>& words()
{
    static const QHash<QString, WordInfo> table = [] {
        QHash<QString, WordInfo> t;
        auto add = [&t](const char* name, Word w, char16_t ch = 0) { t.insert(QString::fromLatin1(name), {w, ch}); };
        add("fonttbl", Word::FontTable);
        add("colortbl", Word::ColorTable);
        // Destinations that never hold text of the document (or hold it only for other programs).
        for (const char* d : {"stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf",
                              "footer", "footerl", "footerr", "footerf", "themedata", "colorschememapping",
                              "latentstyles", "datastore", "xmlnstbl", "listtable", "listoverridetable", "rsidtbl",
                              "generator", "fldinst", "footnote", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc",
                              "aftncn", "annotation", "filetbl", "revtbl", "pgdsctbl", "userprops", "docvar",
                              "private", "fontemb", "fontfile", "shp", "shpinst", "shpgrp", "do", "xe", "tc",
                              "template", "pn", "mmathPr", "comment", "title", "author", "operator", "keywords"})
            add(d, Word::SkipDest);
        add("ansicpg", Word::AnsiCpg);
        add("mac", Word::Mac);
        add("pc", Word::Pc);
        add("pca", Word::Pca);
        add("deff", Word::Deff);
        add("f", Word::F);
        add("fcharset", Word::FCharset);
        add("cpg", Word::Cpg);
        add("red", Word::Red);
        add("green", Word::Green);
        add("blue", Word::Blue);
        add("fs", Word::Fs);
        add("b", Word::B);
        add("i", Word::I);
        for (const char* u : {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth",
                              "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw",
                              "ulwave"})
            add(u, Word::Ul);
        add("ulnone", Word::UlNone);
        add("strike", Word::Strike);
        add("striked", Word::Strike);
        add("plain", Word::Plain);
        add("cf", Word::Cf);
        add("super", Word::Super);
        add("sub", Word::Sub);
        add("nosupersub", Word::NoSuperSub);
        add("pard", Word::Pard);
        add("ql", Word::Ql);
        add("qc", Word::Qc);
        add("qr", Word::Qr);
        add("qj", Word::Qj);
        add("li", Word::Li);
        add("ri", Word::Ri);
        add("fi", Word::Fi);
        add("sb", Word::Sb);
        add("sa", Word::Sa);
        add("par", Word::Par);
        // Section and page breaks have no counterpart here, so they just end the paragraph.
        add("sect", Word::Par);
        add("page", Word::Par);
        add("row", Word::Row);
        // Tables are flattened: a cell end becomes a tab and a row end a paragraph.
        add("cell", Word::Cell);
        add("nestcell", Word::Cell);
        // U+2028 breaks the line inside the paragraph, so the text stays in one block.
        add("line", Word::Char, 0x2028);
        add("tab", Word::Char, u'\t');
        add("emdash", Word::Char, 0x2014);
        add("endash", Word::Char, 0x2013);
        add("bullet", Word::Char, 0x2022);
        add("lquote", Word::Char, 0x2018);
        add("rquote", Word::Char, 0x2019);
        add("ldblquote", Word::Char, 0x201c);
        add("rdblquote", Word::Char, 0x201d);
        add("emspace", Word::Char, 0x2003);
        add("enspace", Word::Char, 0x2002);
        add("qmspace", Word::Char, 0x2005);
        add("zwj", Word::Char, 0x200d);
        add("zwnj", Word::Char, 0x200c);
        add("u", Word::U);
        add("uc", Word::Uc);
        add("bin", Word::Bin);
        return t;
    }();
    return table;
}

// Characters that would split blocks or frames inside QTextDocument, or stand for an object
// that is not there, are not text here (the writer drops them too).
bool isTextCharacter(char16_t c)
{
    // U+2029 passes this test, so callers deal with it themselves: appendText() drops it and
    // plainDocumentText() turns it into a line end.
    return (c >= 0x20 || c == u'\t') && c != 0xfdd0 && c != 0xfdd1 && c != 0xfffc && c != 0xfffe && c != 0xffff;
}

// ASCII only, since an accented letter right after a control word is text and must not become part
// of its name.
bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
int hexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// A single pass over the input. run() splits it into braces, control words and characters; the
// group stack says what they mean; text gathers in m_runText, then in m_runs, and endParagraph()
// delivers it to the document or to m_out. Hex bytes wait in m_bytes and have to be flushed before
// anything that adds text or changes the state, or they would land in the wrong place or
// formatting. An instance carries its state along, so it serves for one run() call.
class Reader {
public:
    // The input is held by reference and must outlive the reader.
    Reader(const QString& in, QTextDocument* doc) : m_in(in), m_cursor(doc) {}
    // Keeps the paragraphs in `out` instead of putting them into a document.
    Reader(const QString& in, std::vector<Paragraph>* out) : m_in(in), m_out(out) {}

    void run()
    {
        // When reading into a vector the cursor is null, and its edit block calls do nothing.
        m_cursor.beginEditBlock();
        m_stack.reserve(64);
        // This entry is never popped, so state() is valid even with unbalanced braces. The
        // document's own group makes the stack size 2, and a group inside it 3, which is what the
        // size checks below rely on.
        m_stack.push_back(State{}); // outside every group
        const qsizetype n = m_in.size();
        qsizetype i = 0;
        while (i < n) {
            const char16_t c = m_in.at(i).unicode();
            // No flush here: control() does it itself, because a \'hh must be able to join the
            // bytes before it.
            if (c == u'\\') {
                i = control(i);
                continue;
            }
            ++i;
            if (c == u'{') {
                flushBytes();
                pushGroup();
            } else if (c == u'}') {
                flushBytes();
                popGroup();
            } else if (c != u'\r' && c != u'\n' && c != 0) { // line ends only lay out the file
                // Pending bytes come before this character in the text. Line ends do not reach
                // this point, so a double-byte pair split over two lines still decodes as one
                // character.
                flushBytes();
                character(c);
            }
        }
        flushBytes();
        // Uses the formatting last seen with text, as the closing brace has already restored the
        // state outside the group.
        endParagraph(m_lastPara, true);
        m_cursor.endEditBlock();
    }

private:
    State& state() { return m_stack.back(); }

    void pushGroup()
    {
        m_ucSkip = 0;
        // Past the limit, groups are only counted, so that their closing braces are matched
        // without popping a real state.
        if (m_stack.size() >= kMaxDepth)
            ++m_overflow;
        else
            m_stack.push_back(m_stack.back());
    }

    void popGroup()
    {
        m_ucSkip = 0;
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        if (m_stack.size() <= 1)
            return; // a closing brace too many
        // Saves an entry whose closing semicolon is missing; after a semicolon the entry is
        // already closed and this does nothing.
        if (state().dest == Dest::FontTable)
            commitFont();
        if (m_stack.size() == 2 && state().dest == Dest::Text) {
            // The document's own group closes: an empty last paragraph keeps the formatting it had.
            m_closingChr = state().chr;
            m_closingChrSet = true;
        }
        m_stack.pop_back();
    }

    // Handles the control word or symbol at i (a backslash); returns the index after it.
    qsizetype control(qsizetype i)
    {
        const qsizetype n = m_in.size();
        qsizetype j = i + 1;
        if (j >= n)
            return n;
        const char16_t c = m_in.at(j).unicode();
        // Handled before the flush below, so that neighbouring bytes collect: \'e9 is 14 * 16 + 9
        // = 233.
        if (c == u'\'') {
            const int hi = j + 1 < n ? hexValue(m_in.at(j + 1).unicode()) : -1;
            const int lo = hi >= 0 && j + 2 < n ? hexValue(m_in.at(j + 2).unicode()) : -1;
            // Without a hex digit just the \' is consumed, and what follows is read as ordinary
            // input.
            if (hi < 0)
                return j + 1;
            if (lo < 0)
                return j + 2; // half a byte: dropped
            byte(char(hi * 16 + lo));
            return j + 3;
        }
        // The waiting bytes belong to the formatting in force before this word, so they go out
        // before it can change anything.
        flushBytes();
        if (!isLetter(c)) {
            symbol(c);
            return j + 1;
        }
        const qsizetype start = j;
        while (j < n && isLetter(m_in.at(j).unicode()))
            ++j;
        const QString name = m_in.mid(start, j - start);
        bool negative = false;
        // A minus counts as a sign only before a digit; otherwise the hyphen stays in the input as
        // text.
        if (j + 1 < n && m_in.at(j) == u'-' && isDigit(m_in.at(j + 1).unicode())) {
            negative = true;
            ++j;
        }
        bool hasParam = false;
        qint64 value = 0;
        while (j < n && isDigit(m_in.at(j).unicode())) {
            hasParam = true;
            // Growth stops once the value reaches 100000000000, so it stays below ten times that
            // and cannot overflow 64 bits however many digits follow.
            if (value < 100000000000LL) // more digits only clamp
                value = value * 10 + (m_in.at(j).unicode() - u'0');
            ++j;
        }
        // One space is swallowed; a second one is text.
        if (j < n && m_in.at(j) == u' ')
            ++j; // the delimiter belongs to the word
        if (negative)
            value = -value;
        const int param = int(std::clamp<qint64>(value, INT_MIN, INT_MAX));
        return word(name, hasParam, param, j);
    }

    void symbol(char16_t c)
    {
        // In the document's own group the mark is ignored, since skipping there would discard the
        // document's remaining text.
        if (c == u'*') {
            // "{\*\word": a destination this reader may not know; such groups never hold document text.
            if (m_stack.size() >= 3)
                state().dest = Dest::Skip;
            return;
        }
        if (consumeSkip())
            return;
        switch (c) {
        case u'\\': case u'{': case u'}': character(c); break;
        case u'~': character(0x00a0); break;
        case u'-': character(0x00ad); break;
        case u'_': character(0x2011); break;
        case u'\t': character(u'\t'); break;
        // A backslash at the end of a line means the same as \par.
        case u'\r': case u'\n': paragraph(); break;
        default: break; // \: \| and anything unknown
        }
    }

    // Returns the index after the word and its data (\bin carries raw bytes).
    qsizetype word(const QString& name, bool hasParam, int param, qsizetype next)
    {
        const WordInfo info = words().value(name);
        // Comes before the fallback check because the raw data must be jumped over in any case;
        // read as RTF, its bytes could open or close groups. The length is cut to what is left of
        // the input.
        if (info.word == Word::Bin) {
            if (hasParam && param > 0)
                next += std::min<qsizetype>(param, m_in.size() - next);
            return next;
        }
        if (consumeSkip())
            return next;
        State& s = state();
        // A toggle without a number switches on: \b and \b1 start bold, \b0 ends it.
        const bool on = !hasParam || param != 0;
        switch (info.word) {
        case Word::Unknown: break;
        case Word::FontTable:
            // The table must sit in a group of its own; its destination then ends with that group
            // and text resumes.
            if (m_stack.size() >= 3)
                s.dest = Dest::FontTable;
            break;
        case Word::ColorTable:
            if (m_stack.size() >= 3) {
                s.dest = Dest::ColorTable;
                m_colors.clear();
                m_colorPending = {};
            }
            break;
        case Word::SkipDest:
            if (m_stack.size() >= 3)
                s.dest = Dest::Skip;
            break;
        case Word::AnsiCpg: if (param > 0) m_codepage = param; break;
        case Word::Mac: m_codepage = 10000; break;
        case Word::Pc: m_codepage = 437; break;
        case Word::Pca: m_codepage = 850; break;
        case Word::Deff: m_deff = param; break;
        case Word::F:
            // In the font table \f opens an entry, first storing one still open; in text it
            // selects a font by that number.
            if (s.dest == Dest::FontTable) {
                commitFont();
                m_font = FontEntry{};
                m_fontNumber = param;
                m_fontOpen = true;
            } else if (s.dest == Dest::Text) {
                s.chr.font = param;
            }
            break;
        case Word::FCharset:
            // A result of 0 leaves the font on the document's code page.
            if (s.dest == Dest::FontTable)
                m_font.codepage = detail::codepageForCharset(param);
            break;
        case Word::Cpg:
            if (s.dest == Dest::FontTable && param > 0)
                m_font.codepage = param;
            break;
        case Word::Red: case Word::Green: case Word::Blue:
            if (s.dest == Dest::ColorTable) {
                // Out-of-range components are clamped, so the colour stays valid.
                const int v = std::clamp(param, 0, 255);
                if (info.word == Word::Red) m_colorPending.setRed(v);
                else if (info.word == Word::Green) m_colorPending.setGreen(v);
                else m_colorPending.setBlue(v);
                // Tells an explicit black entry from an empty one, which stands for no colour at
                // all.
                m_colorGiven = true;
            }
            break;
        // The lower limit is 1 because 0 means that no size was given. Without a number the size
        // is 24 half-points, or 12 pt.
        case Word::Fs: s.chr.halfPoints = hasParam ? std::clamp(param, 1, kMaxHalfPoints) : 24; break;
        case Word::B: s.chr.bold = on; break;
        case Word::I: s.chr.italic = on; break;
        case Word::Ul: s.chr.underline = on; break;
        case Word::UlNone: s.chr.underline = false; break;
        case Word::Strike: s.chr.strike = on; break;
        // Also returns to the default font and size, not just to plain weight and style.
        case Word::Plain: s.chr = CharProps{}; break;
        case Word::Cf: s.chr.color = std::max(param, 0); break;
        case Word::Super: s.chr.vertical = 1; break;
        case Word::Sub: s.chr.vertical = -1; break;
        case Word::NoSuperSub: s.chr.vertical = 0; break;
        case Word::Pard: s.para = ParaProps{}; noteParagraphProps(); break;
        case Word::Ql: s.para.align = Qt::AlignLeft; noteParagraphProps(); break;
        case Word::Qc: s.para.align = Qt::AlignHCenter; noteParagraphProps(); break;
        case Word::Qr: s.para.align = Qt::AlignRight; noteParagraphProps(); break;
        case Word::Qj: s.para.align = Qt::AlignJustify; noteParagraphProps(); break;
        case Word::Li: s.para.left = std::clamp(param, -kMaxTwips, kMaxTwips); noteParagraphProps(); break;
        case Word::Ri: s.para.right = std::clamp(param, -kMaxTwips, kMaxTwips); noteParagraphProps(); break;
        // A negative first-line indent is kept, as a hanging indent needs one; the spacing before
        // and after cannot go below 0.
        case Word::Fi: s.para.first = std::clamp(param, -kMaxTwips, kMaxTwips); noteParagraphProps(); break;
        case Word::Sb: s.para.before = std::clamp(param, 0, kMaxTwips); noteParagraphProps(); break;
        case Word::Sa: s.para.after = std::clamp(param, 0, kMaxTwips); noteParagraphProps(); break;
        case Word::Par: paragraph(); break;
        case Word::Row:
            // The last cell also left a tab, which is removed before the row ends: a\cell
            // b\cell\row becomes "a", a tab and "b".
            if (s.dest == Dest::Text) {
                if (m_runText.endsWith(u'\t'))
                    m_runText.chop(1);
                paragraph();
            }
            break;
        case Word::Cell: character(u'\t'); break;
        case Word::Char: character(info.ch); break;
        case Word::U: {
            int code = param;
            if (code < 0)
                code += 65536;
            if (code > 0 && code <= 0xffff)
                character(char16_t(code));
            // Set after the character is stored; earlier, character() would count that character
            // as its own fallback and drop it.
            m_ucSkip = s.uc;
            break;
        }
        case Word::Uc: s.uc = std::clamp(param, 0, 16); break;
        case Word::Bin: break;
        }
        return next;
    }

    // After \uN the next N characters are the fallback for older readers; a brace ends them early.
    bool consumeSkip()
    {
        // Counts off one fallback character and tells the caller to drop it. Bytes, characters,
        // symbols and control words call this, so one item must not pass through it twice.
        if (m_ucSkip <= 0)
            return false;
        --m_ucSkip;
        return true;
    }

    void noteParagraphProps()
    {
        // Paragraph words inside skipped groups or tables must not change how the last paragraph
        // looks.
        if (state().dest == Dest::Text)
            m_lastPara = state().para;
    }

    // The code page of the font in use, else the document's. Inside the font table it is that of
    // the entry being read, which is not in m_fonts yet but may need it to decode its own name.
    int codepage() const
    {
        const State& s = m_stack.back();
        if (s.dest == Dest::FontTable)
            return m_font.codepage > 0 ? m_font.codepage : m_codepage;
        const auto it = m_fonts.find(s.chr.font >= 0 ? s.chr.font : m_deff);
        return it != m_fonts.end() && it->second.codepage > 0 ? it->second.codepage : m_codepage;
    }

    void byte(char b)
    {
        // Counted per byte, before decoding, so the two bytes of a double-byte character use up
        // two fallback places.
        if (consumeSkip())
            return;
        const Dest d = state().dest;
        if (d != Dest::Text && d != Dest::FontTable)
            return;
        const int cp = codepage();
        // One decode call handles a single code page, so bytes of another one start a new batch.
        if (!m_bytes.isEmpty() && cp != m_bytesCodepage)
            flushBytes();
        m_bytesCodepage = cp;
        m_bytes.append(b);
    }

    // Consecutive \'hh bytes are decoded together so double-byte code pages work.
    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        const QString s = m_decoder.decode(m_bytes, m_bytesCodepage);
        m_bytes.clear();
        // Goes to put() rather than character(), because byte() has already counted these for the
        // fallback.
        for (const QChar ch : s)
            put(ch.unicode());
    }

    void character(char16_t c)
    {
        if (consumeSkip())
            return;
        put(c);
    }

    void put(char16_t c)
    {
        switch (state().dest) {
        case Dest::Text:
            appendText(c);
            break;
        case Dest::FontTable:
            // The semicolon closes the entry; further characters are ignored until the next \f
            // opens one.
            if (c == u';')
                commitFont();
            else if (m_fontOpen && isTextCharacter(c) && c != u'\t') // no font name holds these
                m_font.name.append(QChar(c));
            break;
        case Dest::ColorTable:
            if (c == u';') {
                // An entry without components becomes an invalid colour, which charFormat() leaves
                // unset. {\colortbl;\red255\green0\blue0;} gives an unset entry 0 and red as entry
                // 1, so \cf1 is red.
                m_colors.push_back(m_colorGiven ? m_colorPending : QColor());
                m_colorPending = QColor(0, 0, 0);
                m_colorGiven = false;
            }
            break;
        case Dest::Skip:
            break;
        }
    }

    void appendText(char16_t c)
    {
        if (!isTextCharacter(c) || c == 0x2029)
            return;
        const State& s = state();
        // A run holds one formatting, so a change closes it; a change followed by no text creates
        // no run.
        if (!m_runText.isEmpty() && !(s.chr == m_runProps))
            flushRun();
        if (m_runText.isEmpty())
            m_runProps = s.chr;
        m_runText.append(QChar(c));
        // Remembered with the text because a missing \par leaves the last paragraph to be ended
        // after its group has closed.
        m_lastPara = s.para;
    }

    void flushRun()
    {
        if (m_runText.isEmpty())
            return;
        m_runs.push_back({m_runText, m_runProps});
        m_runText.clear();
    }

    // Formats the paragraph with the properties in force at its end. They stay in force for the
    // next one until \pard resets them.
    void paragraph()
    {
        if (state().dest != Dest::Text)
            return;
        endParagraph(state().para, false);
        m_lastPara = state().para;
    }

    // Delivers the collected runs as one paragraph. `last` marks the call at the end of input,
    // where an empty remainder is dropped unless nothing has been delivered yet, so even an empty
    // file gives one paragraph.
    void endParagraph(const ParaProps& para, bool last)
    {
        flushRun();
        // Writers end the last paragraph with \par too; what follows it is no paragraph unless it has text.
        if (last && m_runs.empty() && m_paragraphs > 0)
            return;
        // With the stack down to its bottom entry the current state is only the defaults, so the
        // formatting saved by popGroup() is used instead.
        const CharProps& empty = last && m_closingChrSet && m_stack.size() == 1 ? m_closingChr : state().chr;
        // The block takes the formatting of its first run, or for an empty paragraph the one text
        // typed there would have had.
        const QTextCharFormat blockChars = charFormat(m_runs.empty() ? empty : m_runs.front().props);
        if (m_out) {
            Paragraph p{blockFormat(para), blockChars, {}};
            for (const Run& r : m_runs)
                p.runs.push_back({r.text, charFormat(r.props)});
            m_out->push_back(std::move(p));
            m_runs.clear();
            ++m_paragraphs;
            return;
        }
        // A cleared document already has one block. The first paragraph reuses it, as inserting
        // another would leave an empty line on top.
        if (m_paragraphs == 0) {
            m_cursor.setBlockFormat(blockFormat(para));
            m_cursor.setBlockCharFormat(blockChars);
        } else {
            m_cursor.insertBlock(blockFormat(para), blockChars);
        }
        for (const Run& r : m_runs)
            m_cursor.insertText(r.text, charFormat(r.props));
        m_runs.clear();
        ++m_paragraphs;
    }

    void commitFont()
    {
        // Called on a semicolon, on the next \f and at the end of a group, so a repeated call must
        // do nothing.
        if (!m_fontOpen)
            return;
        m_font.name = m_font.name.trimmed();
        // A font number defined twice keeps its later entry.
        m_fonts[m_fontNumber] = m_font;
        m_fontOpen = false;
    }

    // Sets just what the file gives, so that the document's default font fills in the rest. Fonts
    // and colours are looked up now, so their tables must have been read before the paragraph
    // ends.
    QTextCharFormat charFormat(const CharProps& p) const
    {
        QTextCharFormat f;
        const auto font = m_fonts.find(p.font >= 0 ? p.font : m_deff);
        if (font != m_fonts.end() && !font->second.name.isEmpty())
            f.setFontFamilies(QStringList{font->second.name});
        // 25 half-points make 12.5 pt.
        if (p.halfPoints > 0)
            f.setFontPointSize(p.halfPoints / 2.0);
        if (p.bold)
            f.setFontWeight(QFont::Bold);
        if (p.italic)
            f.setFontItalic(true);
        if (p.underline)
            f.setFontUnderline(true);
        if (p.strike)
            f.setFontStrikeOut(true);
        // An index beyond the table, or an empty entry, leaves the text in the default colour.
        if (p.color >= 0 && p.color < m_colors.size() && m_colors.at(p.color).isValid())
            f.setForeground(m_colors.at(p.color));
        if (p.vertical > 0)
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (p.vertical < 0)
            f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        return f;
    }

    static QTextBlockFormat blockFormat(const ParaProps& p)
    {
        QTextBlockFormat f;
        f.setAlignment(p.align);
        // Zero values stay unset instead of being stored as explicit zeros.
        if (p.left)
            f.setLeftMargin(p.left / detail::kTwipsPerUnit);
        if (p.right)
            f.setRightMargin(p.right / detail::kTwipsPerUnit);
        if (p.first)
            f.setTextIndent(p.first / detail::kTwipsPerUnit);
        if (p.before)
            f.setTopMargin(p.before / detail::kTwipsPerUnit);
        if (p.after)
            f.setBottomMargin(p.after / detail::kTwipsPerUnit);
        return f;
    }

    struct FontEntry {
        QString name;
        int codepage = 0;
    };
    struct Run {
        QString text;
        CharProps props;
    };

    const QString& m_in;
    QTextCursor m_cursor;
    // Null when the paragraphs go into the document through m_cursor.
    std::vector<Paragraph>* m_out = nullptr;
    std::vector<State> m_stack;
    // Groups open beyond kMaxDepth; they close before any entry of m_stack does.
    int m_overflow = 0;
    int m_ucSkip = 0;

    int m_codepage = detail::kDefaultCodepage;
    int m_deff = 0;
    // Finished entries by font number; m_font is the one being read and counts only while
    // m_fontOpen is set.
    std::map<int, FontEntry> m_fonts;
    FontEntry m_font;
    int m_fontNumber = 0;
    bool m_fontOpen = false;
    QList<QColor> m_colors;
    QColor m_colorPending = QColor(0, 0, 0);
    bool m_colorGiven = false;

    detail::Decoder m_decoder;
    QByteArray m_bytes;
    // The code page in force when the waiting bytes were read, kept because the font may differ by
    // the time they are decoded.
    int m_bytesCodepage = 0;

    QString m_runText;
    CharProps m_runProps;
    std::vector<Run> m_runs;
    ParaProps m_lastPara;
    // Counts delivered paragraphs; zero means that the document's first block is still unused.
    int m_paragraphs = 0;
    CharProps m_closingChr;
    bool m_closingChrSet = false;
};

// Plain text as a document holds it: line ends of any kind start paragraphs; control characters
// (which no stamp holds and RTF cannot carry) are dropped, as the RTF path drops them.
QString plainDocumentText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\r') {
            // A CR LF pair is one line end: "a\r\nb" gives two paragraphs, not three.
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += u'\n';
        } else if (c == u'\n' || c == 0x2029) {
            out += u'\n';
        } else if (isTextCharacter(c)) {
            out += QChar(c);
        }
    }
    return out;
}

} // namespace

bool isRtf(const QString& text)
{
    // Leading white space and a byte order mark are tolerated here, and run() drops whatever of
    // them counts as no text.
    qsizetype i = 0;
    while (i < text.size() && (text.at(i).isSpace() || text.at(i) == QChar(0xfeff)))
        ++i;
    return QStringView(text).mid(i).startsWith(u"{\\rtf");
}

void readRtf(const QString& rtf, QTextDocument* doc)
{
    if (!doc)
        return;
    // Earlier content goes first, as the reader fills the document's first block and appends from
    // there.
    doc->clear();
    if (!isRtf(rtf)) {
        doc->setPlainText(plainDocumentText(rtf));
        return;
    }
    Reader(rtf, doc).run();
}

std::vector<Paragraph> readParagraphs(const QString& rtf)
{
    std::vector<Paragraph> out;
    if (!isRtf(rtf)) {
        // As QTextDocument::setPlainText: a paragraph a line, in the document's own formats.
        const QString text = plainDocumentText(rtf);
        // Empty lines are kept, so empty input still gives one paragraph, holding an empty run.
        for (const QString& line : text.split(u'\n'))
            out.push_back({QTextBlockFormat(), QTextCharFormat(), {{line, QTextCharFormat()}}});
        return out;
    }
    Reader(rtf, &out).run();
    return out;
}

QString toPlainText(const QString& rtfOrPlain)
{
    if (!isRtf(rtfOrPlain)) {
        QString s = rtfOrPlain;
        // Pairs are replaced before single CRs; the other way round each CR LF would become two
        // line ends. Other control characters stay in plain input here.
        s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        s.replace(u'\r', u'\n');
        return s;
    }
    QTextDocument doc;
    readRtf(rtfOrPlain, &doc);
    // Soft hyphens, such as those from \-, are mere hints for line breaking and are left out of
    // the plain text.
    return doc.toPlainText().remove(QChar(0x00ad));
}

} // namespace richtext
