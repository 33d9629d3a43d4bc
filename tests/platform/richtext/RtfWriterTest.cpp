// Writing documents as RTF and reading them back unchanged.
#include "RichTextTestSupport.h"
#include "platform/richtext/Rtf.h"

#include <QTextCursor>

using namespace rtftest;

namespace {

// Builds small QTextDocuments from tables of text and formatting, writes them with toRtf, reads
// the result back with readRtf and expects the same paragraphs. Span and Block hold the input,
// build turns them into a document through a cursor, and the parameterised test sends each named
// case through that round trip. The separate tests after it check what a round trip alone does not
// show: the control words themselves, the document's default font, editor indent levels and a null
// document.
struct Span {
    // The defaults let a case name just what it varies: a span with text alone is plain 10 pt
    // Tahoma with an invalid colour, which format() takes as no colour set.
    Span(QString t, int s = Plain, QColor c = {}, double pt = 10, QString f = QStringLiteral("Tahoma"))
        : text(std::move(t)), style(s), color(c), points(pt), family(std::move(f)) {}
    QString text;
    int style;
    QColor color;
    double points;
    QString family;
};

struct Block {
    Qt::Alignment align = Qt::AlignLeft;
    std::vector<Span> spans;
    // Cases fill these by position, so the order matters: 48, 0, -24 after the spans means left
    // 48, right 0 and a first line hanging 24 to the left.
    double left = 0, right = 0, first = 0;
};

QTextCharFormat format(const Span& s)
{
    QTextCharFormat f;
    f.setFontFamilies({s.family});
    f.setFontPointSize(s.points);
    if (s.style & Bold)
        f.setFontWeight(QFont::Bold);
    f.setFontItalic(s.style & Italic);
    f.setFontUnderline(s.style & Underline);
    f.setFontStrikeOut(s.style & Strike);
    // An unset colour must stay distinct from explicit black; the "colours" case has both.
    if (s.color.isValid())
        f.setForeground(s.color);
    return f;
}

void build(QTextDocument& doc, const std::vector<Block>& blocks)
{
    QTextCursor c(&doc);
    bool first = true;
    for (const Block& b : blocks) {
        QTextBlockFormat bf;
        bf.setAlignment(b.align);
        bf.setLeftMargin(b.left);
        bf.setRightMargin(b.right);
        bf.setTextIndent(b.first);
        // A new document already holds one empty block. The first entry reformats that block;
        // inserting another would put an extra empty paragraph on top.
        if (first)
            c.setBlockFormat(bf);
        else
            c.insertBlock(bf);
        first = false;
        for (const Span& s : b.spans)
            c.insertText(s.text, format(s));
    }
}

struct RoundTripCase {
    const char* name;
    std::vector<Block> blocks;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RoundTripCase. Failures then show the case name instead of raw bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class RtfRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RtfRoundTripTest, ReadsBackWhatWasWritten)
{
    QTextDocument original;
    build(original, GetParam().blocks);
    const QString rtf = richtext::toRtf(&original);
    ASSERT_TRUE(richtext::isRtf(rtf));
    // Letters outside ASCII have to arrive as escapes. ASSERT stops at the first bad character, so
    // the whole text is not printed once for each of them.
    for (const QChar c : rtf)
        ASSERT_LT(c.unicode(), 0x80) << "RTF is 7-bit text: " << show(rtf);

    QTextDocument back;
    richtext::readRtf(rtf, &back);
    EXPECT_EQ(rawText(back), rawText(original)) << show(rtf);
    EXPECT_EQ(paragraphs(back), paragraphs(original)) << show(rtf);
    // Stable: the document read back writes the same text again.
    EXPECT_EQ(richtext::toRtf(&back), rtf);
}

const QString kPolish = QStringLiteral("Zakład Opieki Zdrowotnej ŁÓDŹ ąćęłńóśźż");
const QColor kRed(255, 0, 0), kNavy(0, 0, 128), kGreen(0, 128, 0);

// Several cases sit on the edges of the format. Font sizes are written in half points, so 10.5 pt
// becomes 21. Empty paragraphs come in the middle, at the end and alone, since a separator is
// easily lost or added there. In "wordsAfterControlWords" the text begins with a letter, space,
// digit or tab right after a format change: without a delimiter, \fs28 followed by "1" would read
// as size 281, and a space of the text could be swallowed as the delimiter.
INSTANTIATE_TEST_SUITE_P(Documents, RtfRoundTripTest, ::testing::Values(
    RoundTripCase{"polish", {{Qt::AlignLeft, {{kPolish}}}}},
    RoundTripCase{"stamp", {
        {Qt::AlignHCenter, {{u"NZOZ "_qs, Bold, {}, 14, u"Arial"_qs}, {kPolish, Bold | Italic, kNavy, 14, u"Arial"_qs}}},
        {Qt::AlignHCenter, {{u"ul. Świętokrzyska 12, 90-001 Łódź"_qs, Plain, {}, 10, u"Times New Roman"_qs}}},
        {Qt::AlignRight, {{u"REGON: "_qs, Plain, {}, 8}, {u"123456789"_qs, Bold, kRed, 8}}},
        {Qt::AlignJustify, {{u"Długi tekst wyjustowany, który się zawija na kilka linii w pieczątce."_qs}}},
    }},
    RoundTripCase{"mixedRuns", {{Qt::AlignLeft, {
        {u"zwykły "_qs}, {u"pogrubiony "_qs, Bold}, {u"kursywa "_qs, Italic}, {u"podkreślony "_qs, Underline},
        {u"przekreślony "_qs, Strike}, {u"wszystko"_qs, Bold | Italic | Underline | Strike, kGreen},
        {u" i znowu zwykły"_qs}}}}},
    RoundTripCase{"fontsAndSizes", {{Qt::AlignLeft, {
        {u"Tahoma 8 "_qs, Plain, {}, 8, u"Tahoma"_qs}, {u"Arial 10 "_qs, Plain, {}, 10, u"Arial"_qs},
        {u"Times 14 "_qs, Plain, {}, 14, u"Times New Roman"_qs}, {u"half 10.5"_qs, Plain, {}, 10.5, u"Arial"_qs},
        {u" Tahoma 8 again"_qs, Plain, {}, 8, u"Tahoma"_qs}}}}},
    RoundTripCase{"colours", {
        {Qt::AlignLeft, {{u"red "_qs, Plain, kRed}, {u"auto "_qs}, {u"red again "_qs, Plain, kRed},
                         {u"black"_qs, Plain, QColor(0, 0, 0)}}},
        {Qt::AlignLeft, {{u"navy"_qs, Plain, kNavy}}}}},
    RoundTripCase{"alignmentAndIndents", {
        {Qt::AlignHCenter, {{u"środek"_qs}}},
        {Qt::AlignRight, {{u"prawo"_qs}}, 0, 24},
        {Qt::AlignJustify, {{u"wyjustowany"_qs}}, 48, 0, -24},
        {Qt::AlignLeft, {{u"wcięcie"_qs}}, 18.8, 0, 12.4},
    }},
    RoundTripCase{"escapedCharacters", {{Qt::AlignLeft, {
        {u"a\\b{c}d\te\u2028f\u00a0g\u00adh\u2011i"_qs},
        {u" ąę € § ° ß Ж → \U0001F600 \u00e6 \""_qs},
        {u"\\par {\\b nie} \\'b3"_qs, Bold}}}}},
    RoundTripCase{"emptyParagraphs", {
        {Qt::AlignLeft, {{u"a"_qs}}}, {Qt::AlignLeft, {}}, {Qt::AlignLeft, {{u"b"_qs}}}}},
    RoundTripCase{"emptyLastParagraph", {{Qt::AlignLeft, {{u"a"_qs}}}, {Qt::AlignHCenter, {}}}},
    RoundTripCase{"onlyEmptyParagraphs", {{Qt::AlignLeft, {}}, {Qt::AlignLeft, {}}}},
    RoundTripCase{"emptyCentredDocument", {{Qt::AlignHCenter, {}}}},
    RoundTripCase{"wordsAfterControlWords", {{Qt::AlignLeft, {
        {u"a"_qs, Bold}, {u"b"_qs}, {u" c"_qs, Italic}, {u"1"_qs, Plain, {}, 14}, {u"\t2\t "_qs}}}}}));

TEST(RtfWriter, RichEditDialect)
{
    QTextDocument doc;
    build(doc, {{Qt::AlignHCenter, {{u"NZOZ Łódź"_qs, Bold, kRed, 10, u"Tahoma"_qs}}},
                {Qt::AlignLeft, {{u"→ {x}"_qs, Plain, {}, 10, u"Tahoma"_qs}}}});
    const QString rtf = richtext::toRtf(&doc);
    EXPECT_TRUE(rtf.startsWith(u"{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl"_qs)) << show(rtf);
    EXPECT_TRUE(rtf.contains(u"Tahoma;}"_qs)) << show(rtf);
    // The empty entry before the first semicolon is the automatic colour, so red has index 1.
    EXPECT_TRUE(rtf.contains(u"{\\colortbl ;\\red255\\green0\\blue0;}"_qs)) << show(rtf);
    EXPECT_TRUE(rtf.contains(u"\\qc"_qs)) << show(rtf);
    // \fs counts half points: 10 pt gives 20.
    EXPECT_TRUE(rtf.contains(u"\\fs20"_qs)) << show(rtf);
    // cp1250 letters as bytes, others as Unicode with a fallback
    EXPECT_TRUE(rtf.contains(u"NZOZ \\'a3\\'f3d\\'9f"_qs)) << show(rtf);
    EXPECT_TRUE(rtf.contains(u"\\u8594?"_qs)) << show(rtf);
    EXPECT_TRUE(rtf.contains(u"\\{x\\}"_qs)) << show(rtf);
    // Counting "\par" also finds every "\pard", so those are taken off. Two paragraphs need one
    // break between them.
    EXPECT_EQ(rtf.count(u"\\par"_qs) - rtf.count(u"\\pard"_qs), 1) << show(rtf);
    EXPECT_TRUE(rtf.trimmed().endsWith(u'}'));
}

TEST(RtfWriter, RunsWithoutFontOrSizeGetTheDocumentDefaults)
{
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 9));
    // Inserted without a character format, so the run itself names no font or size. The new
    // document is not given Arial 9, so both must travel in the RTF.
    QTextCursor(&doc).insertText(QStringLiteral("domyślny"));
    QTextDocument back;
    richtext::readRtf(richtext::toRtf(&doc), &back);
    const std::vector<Para> expected{Para{Qt::AlignLeft, 0, 0, 0, {rtftest::Run{u"domyślny"_qs, Plain, {}, 9, u"Arial"_qs}}}};
    EXPECT_EQ(paragraphs(back), expected);
}

TEST(RtfWriter, IndentLevelsOfTheEditorBecomeLeftIndent)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextBlockFormat bf;
    bf.setIndent(2);
    bf.setLeftMargin(6);
    c.setBlockFormat(bf);
    c.insertText(QStringLiteral("x"));
    QTextDocument back;
    richtext::readRtf(richtext::toRtf(&doc), &back);
    // Two levels of the document's indent width plus the margin: with Qt's default width of 40
    // that is 2 * 40 + 6 = 86.
    EXPECT_DOUBLE_EQ(back.begin().blockFormat().leftMargin(), 2 * doc.indentWidth() + 6);
}

TEST(RtfWriter, NullDocumentIsEmptyRtf)
{
    // Null must still give text that isRtf accepts. QString() compares equal to any empty string,
    // so the plain text just has to be empty.
    const QString rtf = richtext::toRtf(nullptr);
    EXPECT_TRUE(richtext::isRtf(rtf));
    EXPECT_EQ(richtext::toPlainText(rtf), QString());
}

} // namespace
