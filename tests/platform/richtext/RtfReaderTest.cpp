// Reading RTF as written by Windows rich-edit, WordPad, LibreOffice and Word, and surviving broken RTF.
#include "RichTextTestSupport.h"
#include "platform/richtext/Rtf.h"
#include "support/TestEnv.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

using namespace rtftest;

namespace {

// Feeds RTF to richtext::readRtf() and compares the resulting document with expected paragraphs,
// runs or text. Tables of cases cover fixture files, text decoding, formatting and broken input,
// each run by one parameterised test; single tests cover what those tables cannot express, such as
// super- and subscript or paragraph spacing. The last tests generate their input: huge
// repetitions, random characters, every truncation of a fixture, and random damage followed by a
// write and a second read. Generated input has no expected result of its own, so these check time
// limits, prefixes or a stable round trip instead.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// R and P keep the expected tables short. An empty colour, 0 points or an empty family means that
// the document sets none, as in runOf(), and not that the test ignores it.
Run R(const QString& text, int style, QColor color, double points, const QString& family)
{
    return Run{text, style, color, points, family};
}

// The indents are in pixels, as QTextBlockFormat stores them, so the tables convert RTF's twips
// with px().
Para P(Qt::Alignment align, std::vector<Run> runs, double left = 0, double right = 0, double first = 0)
{
    return Para{align, left, right, first, std::move(runs)};
}

struct FixtureCase {
    const char* file;
    std::vector<Para> expected;
};

// Prints the file name alone; without this overload gtest would describe the parameter by its raw
// bytes.
void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.file; }

class RtfFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(RtfFixtureTest, ReadsTextRunsAndParagraphs)
{
    QTextDocument doc;
    // readFile() hands over the bytes undecoded, so turning them into letters by code page is left
    // entirely to the reader under test.
    richtext::readRtf(readFile(testenv::fixture(QStringLiteral("rtf/") + QLatin1String(GetParam().file))), &doc);
    EXPECT_EQ(paragraphs(doc), GetParam().expected);
}

// 1440 twips to the inch, margins in 96-dpi pixels.
constexpr double px(int twips) { return twips / 15.0; }

// One R stands for one stretch of equal formatting, however many groups the writer used for it,
// because paragraphs() joins equal neighbours. px(720) is 720 / 15 = 48 pixels, and the negative
// first-line indent px(-360) = -24 makes a hanging indent inside that margin.
INSTANTIATE_TEST_SUITE_P(Writers, RtfFixtureTest, ::testing::Values(
    FixtureCase{"richedit_stamp.rtf", {
        P(Qt::AlignHCenter, {R(u"NZOZ Łódź"_qs, Bold, {}, 10, u"Tahoma"_qs)}),
        P(Qt::AlignHCenter, {R(u"ul. Św. Rocha 12, 90-001 Łódź"_qs, Plain, kRed, 10, u"Tahoma"_qs)}),
        P(Qt::AlignRight, {R(u"REGON 123456789"_qs, Italic, {}, 8, u"Arial CE"_qs)}),
    }},
    FixtureCase{"wordpad.rtf", {
        P(Qt::AlignLeft, {R(u"Przychodnia życzliwa"_qs, Plain, {}, 11, u"Calibri"_qs)}),
        // \fcharset0: \'a3 is the pound sign there, not Ł
        P(Qt::AlignLeft, {R(u"Cena: 5 £ / 5 €"_qs, Plain, {}, 11, u"Calibri"_qs)}),
        P(Qt::AlignLeft, {R(u"\tWcięcie"_qs, Plain, {}, 11, u"Calibri"_qs)}, px(720), px(360), px(-360)),
    }},
    FixtureCase{"libreoffice.rtf", {
        P(Qt::AlignHCenter, {R(u"Gabinet Lekarski Łódź"_qs, Bold, {}, 12, u"Liberation Serif"_qs)}),
        P(Qt::AlignJustify, {R(u"lek. med. Anna Kowalska – internista"_qs, Plain, kBlue, 10, u"Liberation Sans"_qs),
                             R(u", tel. 42 123 45 67"_qs, Plain, {}, 10, u"Liberation Sans"_qs)}),
    }},
    FixtureCase{"msword.rtf", {
        P(Qt::AlignHCenter, {R(u"Łódzkie Centrum Medyczne"_qs, Bold, {}, 14, u"Calibri"_qs)}),
        P(Qt::AlignLeft, {R(u"Tel. 42\u00a0111 22 33 "_qs, Plain, kRed, 10, u"Calibri"_qs),
                          R(u"www.lcm.example.pl"_qs, Underline, kBlue, 14, u"Calibri"_qs)}, px(567)),
        P(Qt::AlignRight, {R(u"Kierownik: dr Łukasz Świątek "_qs, Italic, {}, 14, u"Calibri"_qs),
                           R(u"„Zdrowie”"_qs, Plain, {}, 14, u"Calibri"_qs)}),
    }}));

TEST(RtfReader, PlainTextOfFixtures)
{
    // toPlainText() takes the RTF itself, with no document in between. Paragraphs are joined by
    // "\n" and none follows the last one.
    EXPECT_EQ(richtext::toPlainText(readFile(testenv::fixture(QStringLiteral("rtf/richedit_stamp.rtf")))),
              u"NZOZ Łódź\nul. Św. Rocha 12, 90-001 Łódź\nREGON 123456789"_qs);
    // Non-breaking spaces come out as spaces.
    EXPECT_EQ(richtext::toPlainText(readFile(testenv::fixture(QStringLiteral("rtf/msword.rtf")))),
              u"Łódzkie Centrum Medyczne\nTel. 42 111 22 33 www.lcm.example.pl\n"
              u"Kierownik: dr Łukasz Świątek „Zdrowie”"_qs);
}

// ---- text: escapes, code pages, Unicode ----

struct TextCase {
    const char* name;
    const char* rtf;
    QString text; // paragraphs joined by "\n", characters as stored
};

// The name identifies the case in gtest's output; the RTF is added by the assertion itself.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class RtfTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfTextTest, ReadsText)
{
    QTextDocument doc;
    richtext::readRtf(QString::fromLatin1(GetParam().rtf), &doc);
    // Both sides go through show() because many cases differ only in characters that look alike or
    // are invisible, such as U+00A0 against a space or U+2028 against a line feed.
    EXPECT_EQ(show(rawText(doc)), show(GetParam().text)) << GetParam().rtf;
}

INSTANTIATE_TEST_SUITE_P(Cases, RtfTextTest, ::testing::Values(
    TextCase{"symbols", R"({\rtf1 a\\b\{c\}d\~e\_f\-g})", u"a\\b{c}d\u00a0e\u2011f\u00adg"_qs},
    TextCase{"lineAndTab", R"({\rtf1 a\line b\tab c})", u"a\u2028b\tc"_qs},
    TextCase{"wordDelimiterSpaceIsEaten", R"({\rtf1\b a\b0  b})", u"a b"_qs},
    TextCase{"fileLineEndsAreNotText", "{\\rtf1 a\r\nb\nc\r}", u"abc"_qs},
    TextCase{"backslashNewlineIsPar", "{\\rtf1 a\\\nb}", u"a\nb"_qs},
    TextCase{"paragraphs", R"({\rtf1 a\par b\par\par c})", u"a\nb\n\nc"_qs},
    TextCase{"trailingParIsNoParagraph", R"({\rtf1 a\par b\par })", u"a\nb"_qs},
    TextCase{"emptyLastParagraphKept", R"({\rtf1 a\par\par })", u"a\n"_qs},
    TextCase{"typographicWords", R"({\rtf1\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote})",
             u"—–•‘’“”"_qs},
    TextCase{"defaultCodepage1250", R"({\rtf1 Zak\'b3ad \'a3\'d3D\'8f})", u"Zakład ŁÓDŹ"_qs},
    TextCase{"upperCaseHex", R"({\rtf1 \'B3\'F3})", u"łó"_qs},
    TextCase{"ansicpg1251", R"({\rtf1\ansi\ansicpg1251 \'c0\'e1})", u"Аб"_qs},
    TextCase{"ansicpg1252", R"({\rtf1\ansi\ansicpg1252 \'a3})", u"£"_qs},
    TextCase{"fontCharsetWins",
             R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\fcharset204 A;}{\f1\fcharset238 B;}{\f2\fcharset0 C;}}\f0\'c0\f1\'a3\f2\'a3})",
             u"АŁ£"_qs},
    TextCase{"defaultCharsetUsesDocumentCodepage",
             R"({\rtf1\ansi\ansicpg1250{\fonttbl{\f0\fcharset1 A;}}\f0\'b3})", u"ł"_qs},
    TextCase{"doubleByteCodepage", R"({\rtf1\ansi\ansicpg932 \'82\'a0})", u"あ"_qs},
    TextCase{"unicodeWithFallback", R"({\rtf1\uc1 \u321?\u243?d\u378?})", u"Łódź"_qs},
    TextCase{"unicodeFallbackIsHexByte", R"({\rtf1\uc1 \u322\'b3a})", u"ła"_qs},
    TextCase{"uc0HasNoFallback", R"({\rtf1\uc0 \u321 \u243 d})", u"Łód"_qs},
    TextCase{"uc2SkipsTwo", R"({\rtf1\uc2 \u321 xyz})", u"Łz"_qs},
    TextCase{"ucIsScopedToGroup", R"({\rtf1{\uc2 \u321 xx}\u322 yz})", u"Łłz"_qs},
    TextCase{"braceEndsFallback", R"({\rtf1\uc3{\u321 a}b})", u"Łb"_qs},
    // -1 is U+FFFF, a non-character: dropped
    TextCase{"negativeUnicode", R"({\rtf1 \u-3913?\u-1?})", u"\uf0b7"_qs},
    TextCase{"unicodeDefaultSkipIsOne", R"({\rtf1 \u8364?x})", u"€x"_qs},
    TextCase{"unknownWordsIgnored", R"({\rtf1 a\foo123 b\bar-5\baz c\qwertyuiopasdfghjklzxcvbnmqwertyuiop d})",
             u"abcd"_qs},
    TextCase{"ignorableDestination", R"({\rtf1 a{\*\unknowndest hidden {nested} \par more}b})", u"ab"_qs},
    TextCase{"fieldKeepsResult", R"({\rtf1 x{\field{\*\fldinst HYPERLINK "http://a"}{\fldrslt link}}y})",
             u"xlinky"_qs},
    TextCase{"oldFieldInstruction", R"({\rtf1 {\field{\fldinst PAGE}{\fldrslt 1}}})", u"1"_qs},
    TextCase{"binaryDataSkipped", "{\\rtf1 a{\\pict\\bin5 }{}\\b}c}", u"ac"_qs},
    TextCase{"pictureHexSkipped", R"({\rtf1 a{\pict\pngblip\picw10\pich10 89504e470d0a1a0a}b})", u"ab"_qs},
    TextCase{"tableCells", R"({\rtf1 \intbl a\cell b\cell\row c})", u"a\tb\nc"_qs},
    TextCase{"bulletTextOfOldLists", R"({\rtf1{\pntext\f0 \'b7\tab}{\*\pn\pnlvlblt{\pntxtb \'b7}}a})",
             u"·\ta"_qs},
    TextCase{"controlCharactersDropped", "{\\rtf1 a\\u1?\\u8233?b\\u10?c}", u"abc"_qs},
    TextCase{"objectMarkWithoutObjectDropped", R"({\rtf1 a\u-4?b\'01c})", u"abc"_qs}));

// Every destination that holds no document text is skipped, with or without \*.
TEST(RtfReader, SkipsNonTextDestinations)
{
    for (const char* d : {"stylesheet", "info", "pict", "object", "header", "footer", "themedata",
                          "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "listtable",
                          "listoverridetable", "rsidtbl", "generator", "fldinst", "footnote"}) {
        for (const char* star : {"", "\\*"}) {
            // With "\*" and "pict" this gives {\rtf1 A{\*\pict hidden {\b deeper} \par text}B}.
            // The inner group checks that skipping goes on after a nested closing brace, the \par
            // that a skipped paragraph end makes no paragraph, and the B that reading resumes
            // right after the matching brace.
            const QString rtf = QStringLiteral("{\\rtf1 A{%1\\%2 hidden {\\b deeper} \\par text}B}")
                                    .arg(QLatin1String(star), QLatin1String(d));
            EXPECT_EQ(richtext::toPlainText(rtf), u"AB"_qs) << rtf.toStdString();
        }
    }
}

// ---- formatting ----

struct FormatCase {
    const char* name;
    const char* rtf;
    std::vector<Para> expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class RtfFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(RtfFormatTest, ReadsFormatting)
{
    QTextDocument doc;
    richtext::readRtf(QString::fromLatin1(GetParam().rtf), &doc);
    // paragraphs() covers text, alignment, indents and run formatting at once, so a case also
    // fails when formatting leaks into a run or paragraph it does not belong to.
    EXPECT_EQ(paragraphs(doc), GetParam().expected) << GetParam().rtf;
}

// These are macros because the cases paste them between string literals, which the compiler joins;
// a const char* could not be used that way. Font numbers 0 to 2 exist, so \f7 in a case is a font
// missing from the table.
#define FONTS R"({\fonttbl{\f0\fnil\fcharset238 Tahoma;}{\f1\fswiss Arial;}{\f2\froman Times New Roman;}})"
// The lone ";" at the start is entry 0, the automatic colour. That makes \cf1 red and \cf2 blue,
// and leaves \cf9 outside the table.
#define COLORS R"({\colortbl ;\red255\green0\blue0;\red0\green0\blue255;})"

// Font sizes are in half points: \fs16 is 8 pt and \fs21 is 10.5 pt. A size of 0 means that no \fs
// was in effect. In fontsAndSizes, "a" has the \deff2 font without a size, while "e" keeps the 14
// pt of \fs28 but has no family, since \f7 is not in the table. In colours, \cf0 and the unknown
// \cf9 both give automatic colour, so "d" and "e" are expected as the single run "de".
INSTANTIATE_TEST_SUITE_P(Cases, RtfFormatTest, ::testing::Values(
    FormatCase{"groupsScopeFormatting", "{\\rtf1" FONTS "\\f0\\fs20 a{\\b b{\\i c}d}e}",
               {P(Qt::AlignLeft, {R("a", Plain, {}, 10, "Tahoma"), R("b", Bold, {}, 10, "Tahoma"),
                                  R("c", Bold | Italic, {}, 10, "Tahoma"), R("d", Bold, {}, 10, "Tahoma"),
                                  R("e", Plain, {}, 10, "Tahoma")})}},
    FormatCase{"switchesOff", R"({\rtf1\b\i\ul\strike a\b0 b\i0 c\ulnone d\strike0 e\ul f\ul0 g})",
               {P(Qt::AlignLeft, {R("a", Bold | Italic | Underline | Strike, {}, 0, {}),
                                  R("b", Italic | Underline | Strike, {}, 0, {}),
                                  R("c", Underline | Strike, {}, 0, {}), R("d", Strike, {}, 0, {}),
                                  R("e", Plain, {}, 0, {}), R("f", Underline, {}, 0, {}), R("g", Plain, {}, 0, {})})}},
    FormatCase{"plainResets", "{\\rtf1" FONTS COLORS "\\f1\\fs28\\b\\i\\cf1 a\\plain b}",
               // \plain goes back to the default font \deff0
               {P(Qt::AlignLeft, {R("a", Bold | Italic, kRed, 14, "Arial"), R("b", Plain, {}, 0, "Tahoma")})}},
    FormatCase{"colours", "{\\rtf1" COLORS "a\\cf1 b\\cf2 c\\cf0 d\\cf9 e}",
               {P(Qt::AlignLeft, {R("a", Plain, {}, 0, {}), R("b", Plain, kRed, 0, {}), R("c", Plain, kBlue, 0, {}),
                                  R("de", Plain, {}, 0, {})})}},
    FormatCase{"colourTableWithoutAutoEntry", R"({\rtf1{\colortbl\red0\green0\blue0;\red0\green128\blue0;}\cf0 a\cf1 b})",
               {P(Qt::AlignLeft, {R("a", Plain, QColor(0, 0, 0), 0, {}), R("b", Plain, QColor(0, 128, 0), 0, {})})}},
    FormatCase{"fontsAndSizes", "{\\rtf1\\deff2" FONTS "a\\f0\\fs16 b\\f1\\fs20 c\\f2\\fs28 d\\f7 e}",
               {P(Qt::AlignLeft, {R("a", Plain, {}, 0, "Times New Roman"), R("b", Plain, {}, 8, "Tahoma"),
                                  R("c", Plain, {}, 10, "Arial"), R("d", Plain, {}, 14, "Times New Roman"),
                                  R("e", Plain, {}, 14, {})})}},
    FormatCase{"fontTableWithoutInnerGroups", R"({\rtf1{\fonttbl\f0\fnil Tahoma;\f1\fswiss Arial;}\f1 a})",
               {P(Qt::AlignLeft, {R("a", Plain, {}, 0, "Arial")})}},
    FormatCase{"fontNameInCodepage", R"({\rtf1{\fonttbl{\f0\fcharset238 Czcionka \'a3\'f3d\'9f;}}\f0 a})",
               {P(Qt::AlignLeft, {R("a", Plain, {}, 0, u"Czcionka Łódź"_qs)})}},
    FormatCase{"halfPoints", R"({\rtf1\fs21 a\fs17 b})",
               {P(Qt::AlignLeft, {R("a", Plain, {}, 10.5, {}), R("b", Plain, {}, 8.5, {})})}},
    FormatCase{"alignment", R"({\rtf1\qc a\par\qr b\par\qj c\par\ql d\par\qc\pard e})",
               {P(Qt::AlignHCenter, {R("a", Plain, {}, 0, {})}), P(Qt::AlignRight, {R("b", Plain, {}, 0, {})}),
                P(Qt::AlignJustify, {R("c", Plain, {}, 0, {})}), P(Qt::AlignLeft, {R("d", Plain, {}, 0, {})}),
                P(Qt::AlignLeft, {R("e", Plain, {}, 0, {})})}},
    FormatCase{"alignmentOfLastParagraphWithoutPar", R"({\rtf1\pard\qc a})",
               {P(Qt::AlignHCenter, {R("a", Plain, {}, 0, {})})}},
    // paragraph formatting in effect at \par is the paragraph's: a \pard before \par resets "c" already
    FormatCase{"indents", R"({\rtf1\li720\ri360\fi-360 a\par b\par c\pard\par})",
               {P(Qt::AlignLeft, {R("a", Plain, {}, 0, {})}, px(720), px(360), px(-360)),
                P(Qt::AlignLeft, {R("b", Plain, {}, 0, {})}, px(720), px(360), px(-360)),
                P(Qt::AlignLeft, {R("c", Plain, {}, 0, {})})}},
    FormatCase{"paragraphFormattingAlsoScopedToGroups", R"({\rtf1{\qc a\par}b})",
               {P(Qt::AlignHCenter, {R("a", Plain, {}, 0, {})}), P(Qt::AlignLeft, {R("b", Plain, {}, 0, {})})}}));

TEST(RtfReader, FontNamesHoldNoControlCharacters)
{
    QTextDocument doc;
    richtext::readRtf(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Ta\\'01ho\\u-4?ma\tCE;}}\\f0 x}"), &doc);
    EXPECT_EQ(paragraphs(doc), std::vector<Para>{P(Qt::AlignLeft, {R("x", Plain, {}, 0, "TahomaCE")})});
}

// An empty document keeps the formatting its writer gave it, although the closing brace of the
// document comes before the end of its only paragraph.
TEST(RtfReader, EmptyDocumentKeepsItsFormatting)
{
    QTextDocument doc;
    richtext::readRtf(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard\\qc\\f0\\fs28\\b}"), &doc);
    // An assertion that ends the test, because the checks below describe the only block.
    ASSERT_EQ(doc.blockCount(), 1);
    EXPECT_EQ(doc.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // There is no text and so no fragment to ask; the font, the size and the weight must be found
    // in the character format of the block itself.
    EXPECT_EQ(doc.begin().charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(doc.begin().charFormat().fontPointSize(), 14);
    EXPECT_GE(doc.begin().charFormat().fontWeight(), int(QFont::DemiBold));
    // What follows a closing brace too many is still read with the state outside every group.
    richtext::readRtf(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs28 a}}\\b b"), &doc);
    // The first "}" after "a" ends the document group and the second has nothing to close. "b"
    // then loses the 14 pt set inside the group but still has Arial, the default font from the
    // table, and takes the \b that follows the braces.
    EXPECT_EQ(paragraphs(doc), std::vector<Para>{P(Qt::AlignLeft, {R("a", Plain, {}, 14, "Arial"),
                                                                   R("b", Bold, {}, 0, "Arial")})});
}

TEST(RtfReader, SuperAndSubscript)
{
    QTextDocument doc;
    richtext::readRtf(QStringLiteral("{\\rtf1 m{\\super 2}x\\sub 1\\nosupersub y}"), &doc);
    // Run has no vertical alignment, so the formats are read directly. One entry per character
    // makes the result independent of how the text is split into fragments.
    std::vector<QTextCharFormat::VerticalAlignment> seen;
    for (auto it = doc.begin().begin(); !it.atEnd(); ++it)
        for (int i = 0; i < it.fragment().length(); ++i)
            seen.push_back(it.fragment().charFormat().verticalAlignment());
    using V = QTextCharFormat::VerticalAlignment;
    // One entry for each character of "m2x1y": the closing brace ends \super, and \nosupersub ends
    // \sub within the same group.
    EXPECT_EQ(seen, (std::vector<V>{V::AlignNormal, V::AlignSuperScript, V::AlignNormal, V::AlignSubScript,
                                    V::AlignNormal}));
}

TEST(RtfReader, SpaceBeforeAndAfterParagraphs)
{
    QTextDocument doc;
    richtext::readRtf(QStringLiteral("{\\rtf1\\sb120\\sa240 a}"), &doc);
    // 120 twips / 15 = 8 pixels before the paragraph, and 240 / 15 = 16 after it.
    EXPECT_DOUBLE_EQ(doc.begin().blockFormat().topMargin(), 8.0);
    EXPECT_DOUBLE_EQ(doc.begin().blockFormat().bottomMargin(), 16.0);
}

TEST(RtfReader, ReplacesTheDocumentContent)
{
    QTextDocument doc;
    // The old content has two paragraphs, centring and bold, so a leftover block, alignment or
    // character format would each show up in the comparison.
    doc.setHtml(QStringLiteral("<p align=center><b>old</b></p><p>second</p>"));
    richtext::readRtf(QStringLiteral("{\\rtf1 new}"), &doc);
    EXPECT_EQ(paragraphs(doc), std::vector<Para>{P(Qt::AlignLeft, {R("new", Plain, {}, 0, {})})});
}

TEST(RtfReader, TextThatIsNotRtfIsPlainText)
{
    QTextDocument doc;
    // The text does not begin with {\rtf, so its braces and backslashes are ordinary characters
    // and must come through unchanged.
    richtext::readRtf(QStringLiteral("NZOZ {Zdrowie}\nul. Polna 1\\2"), &doc);
    EXPECT_EQ(rawText(doc), u"NZOZ {Zdrowie}\nul. Polna 1\\2"_qs);
    // Line ends of any kind are paragraphs; control characters are no text, as in RTF.
    richtext::readRtf(u"a\r\nb\rc\u2029d\te\0f\u000cg\ufffch"_qs, &doc);
    // "\r\n" counts as one line end, not two. NUL, form feed and U+FFFC vanish without splitting
    // the text, whereas the tab is kept. The _qs literal carries its length, so the NUL does not
    // cut the input short.
    EXPECT_EQ(show(rawText(doc)), show(u"a\nb\nc\nd\tefgh"_qs));
    EXPECT_EQ(richtext::toPlainText(QStringLiteral("a\r\nb\rc")), u"a\nb\nc"_qs);
    EXPECT_EQ(richtext::toPlainText(QString()), QString());
}

TEST(RtfReader, IsRtf)
{
    // White space and a byte order mark may come before the "{", but nothing may stand between it
    // and "\rtf". Neither a version digit nor a closing brace is required, so a document cut off
    // early still counts as RTF.
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("{\\rtf1\\ansi x}"), true},
        {QStringLiteral(" \r\n\t{\\rtf1}"), true},
        {QStringLiteral("\ufeff{\\rtf1}"), true},
        {QStringLiteral("{\\rtf"), true},
        {QStringLiteral("{\\rt"), false},
        {QStringLiteral("x{\\rtf1}"), false},
        {QStringLiteral("{ \\rtf1}"), false},
        {QStringLiteral("\\rtf1"), false},
        {QString(), false},
    };
    for (const auto& [text, rtf] : cases)
        EXPECT_EQ(richtext::isRtf(text), rtf) << show(text);
}

// ---- broken input ----

struct BrokenCase {
    const char* name;
    // A QString and not a char pointer, because one input contains a NUL and characters outside
    // Latin-1.
    QString rtf;
    QString text;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class RtfBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(RtfBrokenTest, KeepsWhatItCouldRead)
{
    QTextDocument doc;
    richtext::readRtf(GetParam().rtf, &doc);
    // Only the text is compared. What formatting survives from an absurd number is left open here.
    EXPECT_EQ(show(rawText(doc)), show(GetParam().text));
}

// The rule is that damage costs as little text as possible. In badHexDigits, \' without two hex
// digits is dropped but "zz" stays, and the unfinished \'3 at the end gives nothing. In
// truncatedInParameter, "-" without a digit is no parameter and remains as text. In hugeUcCount,
// the fallback skips "abc" but stops at the brace, so "d" is read. In hugeBinLength, the claimed
// length reaches past the end and takes the rest with it. In destinationAtTopLevel, destination
// words in the document's own group hide nothing.
INSTANTIATE_TEST_SUITE_P(Cases, RtfBrokenTest, ::testing::Values(
    BrokenCase{"missingClosingBraces", u"{\\rtf1{\\b Zak\\'b3ad{\\i  Opieki"_qs, u"Zakład Opieki"_qs},
    BrokenCase{"extraClosingBraces", u"{\\rtf1 a}}}\\b b}}"_qs, u"ab"_qs},
    BrokenCase{"truncatedInHexEscape", u"{\\rtf1 Zak\\'b3ad \\'c"_qs, u"Zakład "_qs},
    BrokenCase{"truncatedAfterQuote", u"{\\rtf1 ab\\'"_qs, u"ab"_qs},
    BrokenCase{"badHexDigits", u"{\\rtf1 a\\'zzb\\'3"_qs, u"azzb"_qs},
    BrokenCase{"truncatedAfterBackslash", u"{\\rtf1 abc\\"_qs, u"abc"_qs},
    BrokenCase{"truncatedInControlWord", u"{\\rtf1 abc\\pa"_qs, u"abc"_qs},
    BrokenCase{"truncatedInFontTable", u"{\\rtf1{\\fonttbl{\\f0\\fcharset238 Tah"_qs, QString()},
    BrokenCase{"truncatedInParameter", u"{\\rtf1 abc\\fs-"_qs, u"abc-"_qs},
    BrokenCase{"hugeUnicode", u"{\\rtf1 a\\u99999999999999999999999?b\\u-99999999999999?c}"_qs, u"abc"_qs},
    BrokenCase{"hugeFontSize", u"{\\rtf1\\fs99999999999999999999 big\\fs-5 small}"_qs, u"bigsmall"_qs},
    BrokenCase{"hugeIndents", u"{\\rtf1\\li99999999999\\ri-99999999999\\fi999999999999 x}"_qs, u"x"_qs},
    BrokenCase{"hugeUcCount", u"{\\rtf1\\uc99999999999 \\u321 abc}d"_qs, u"Łd"_qs},
    BrokenCase{"hugeBinLength", u"{\\rtf1 a\\bin99999999999999 rest"_qs, u"a"_qs},
    BrokenCase{"colourTableOutOfRange", u"{\\rtf1{\\colortbl;\\red999\\green-4;}\\cf1 a\\cf-1 b\\cf99999999999 c}"_qs,
               u"abc"_qs},
    BrokenCase{"destinationAtTopLevel", u"{\\rtf1\\fonttbl a\\pict b\\*c}"_qs, u"abc"_qs},
    BrokenCase{"nulAndNonAscii", u"{\\rtf1 a\0b\u0141\u2029c\\\u00e9d}"_qs, u"abŁcd"_qs}));

TEST(RtfReader, HugeInputsFinishAndKeepText)
{
    // Each input has about a million characters of one construct. The unclosed braces would
    // overflow the stack of a parser that called itself for each group, and the long inputs would
    // expose work that grows with the square of the length. A million backslashes pair up as
    // escapes and leave half as many in the text. The million nines after \fs are a number no
    // integer type can hold, yet "x" must still follow.
    const qsizetype mb = 1 << 20;
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("{\\rtf1 start") + QString(mb, u'{') + QStringLiteral("end"), u"startend"_qs},
        {QStringLiteral("{\\rtf1 start") + QString(mb, u'{') + QString(mb, u'}') + QStringLiteral("end"),
         u"startend"_qs},
        {QStringLiteral("{\\rtf1 start") + QString(mb, u'}') + QStringLiteral("end"), u"startend"_qs},
        {QStringLiteral("{\\rtf1 ") + QString(mb, u'\\') , QString(mb / 2, u'\\')},
        {QStringLiteral("{\\rtf1 ") + QStringLiteral("\\b").repeated(mb / 2) + QStringLiteral(" x"), u"x"_qs},
        {QStringLiteral("{\\rtf1\\fs") + QString(mb, u'9') + QStringLiteral(" x"), u"x"_qs},
    };
    for (const auto& [rtf, text] : cases) {
        QElapsedTimer t;
        t.start();
        QTextDocument doc;
        richtext::readRtf(rtf, &doc);
        EXPECT_EQ(doc.toPlainText(), text);
        // The limit is there to catch runaway work and is no measure of speed; the test goes on
        // with the next input after a miss.
        EXPECT_LT(t.elapsed(), testenv::kZawieszenieMs) << "looks like a hang";
    }
}

TEST(RtfReader, RandomBytesNeitherCrashNorHang)
{
    // Bytes biased to RTF syntax so that the parser's branches are exercised, not just text.
    const char alphabet[] = "{}\\\\\\'*abcdefuqprl0123456789- ;\r\n";
    // A fixed seed gives the same inputs on every run, so a failure can be repeated.
    QRandomGenerator rng(20240305);
    for (int round = 0; round < 8; ++round) {
        QString rtf = QStringLiteral("{\\rtf1 ");
        // The first round is one long input of about a million characters; the others are short
        // and add variety.
        const int size = round == 0 ? (1 << 20) : 20000;
        rtf.reserve(size + 8);
        for (int i = 0; i < size; ++i) {
            const quint32 r = rng.generate();
            // A single random number serves both choices. Its lowest bit picks the kind of
            // character: the upper 16 bits as any UTF-16 unit, unpaired surrogates included, or
            // the bits from 8 up as an index into the alphabet. The "- 1" leaves out the literal's
            // terminating NUL.
            rtf += (r & 1) ? QChar(char16_t(r >> 16)) : QChar(alphabet[(r >> 8) % (sizeof alphabet - 1)]);
        }
        QElapsedTimer t;
        t.start();
        QTextDocument doc;
        richtext::readRtf(rtf, &doc);
        EXPECT_LT(t.elapsed(), testenv::kZawieszenieMs) << "looks like a hang";
    }
}

// A stamp cut off anywhere (a truncated field in an old data file) still reads, and the text read so
// far is a beginning of the full text (but for the last character: "\u321" cut to "\u32" is a space).
TEST(RtfReader, EveryTruncationReadsAPrefix)
{
    for (const char* file : {"richedit_stamp.rtf", "libreoffice.rtf", "wordpad.rtf", "msword.rtf"}) {
        const QString rtf = readFile(testenv::fixture(QStringLiteral("rtf/") + QLatin1String(file)));
        const QString full = richtext::toPlainText(rtf);
        // Starts at 6, the length of "{\rtf1", so that each piece is still recognised as RTF. Much
        // shorter pieces would be taken as plain text and return their own markup.
        for (qsizetype n = 6; n < rtf.size(); ++n) {
            const QString part = richtext::toPlainText(rtf.left(n));
            // The last character is left out of the comparison because it may come from an escape
            // that was cut short. An empty result passes, as every text begins with the empty one.
            if (!full.startsWith(part.left(part.size() - 1))) {
                ADD_FAILURE() << file << " cut at " << n << ": \"" << show(part) << "\"";
                // One report per file is enough, since the same fault would usually repeat at the
                // following lengths.
                break;
            }
        }
    }
}

// ---- mutations of real documents ----

// Damages a document the way storage, hand edits and careless writers do: bytes cut out, doubled,
// overwritten, pieces of RTF syntax dropped in, numbers blown up.
QString mutate(const QString& original, QRandomGenerator& rng)
{
    // Structure, escapes and destinations are mixed with numbers that are out of range, and
    // several tokens are unfinished on purpose so that they swallow or alter whatever follows them
    // in the document.
    static const char* const tokens[] = {
        "{", "}", "\\", "\\'", "\\'9", "\\'zz", "\\*", "{\\*", "\\fonttbl", "{\\fonttbl{\\f9 X", "\\colortbl",
        "{\\colortbl;\\red300;", "\\par", "\\pard", "\\plain", "\\uc9 ", "\\uc0 ", "\\u-99999999999 ", "\\u321",
        "\\bin", "\\bin2147483647 ", "\\fs0 ", "\\fs-1 ", "\\cf99 ", "\\f-3 ", "\\li-99999999 ", "\\qc", "\\line",
        "\\tab", "\\cell", "\\row", "\\b0", "\\ul", "\\ulnone", "\\strike", "\\~", "\\-", "{\\pict ", "{\\field ",
        "99999999999999999999", "-", ";", " ", "\r\n", "\0",
    };
    QString s = original;
    // Between 1 and 8 changes, each applied to the result of the one before, so that damage can
    // overlap.
    const int count = 1 + int(rng.bounded(8));
    for (int k = 0; k < count; ++k) {
        // bounded() needs a limit above 0, and earlier changes may have emptied the string.
        // Position 0 is then used, where removing does nothing and inserting still works.
        const qsizetype at = s.isEmpty() ? 0 : qsizetype(rng.bounded(quint32(s.size())));
        const qsizetype len = qsizetype(rng.bounded(1u, 40u));
        switch (rng.bounded(6)) {
        case 0: s.remove(at, len); break;
        case 1: s.insert(at, s.mid(at, len)); break;
        case 2:
            // An empty string has no character to overwrite. Otherwise half of the replacements
            // are ASCII, which is likely to hit RTF syntax, and half are any UTF-16 unit.
            if (at < s.size())
                s[at] = QChar(char16_t(rng.bounded(2) ? rng.bounded(0x80u) : rng.bounded(0x10000u)));
            break;
        case 3: {
            const char* t = tokens[rng.bounded(quint32(std::size(tokens)))];
            // As a C string the "\0" token is empty and fromLatin1() would insert nothing, so the
            // NUL character is built separately.
            s.insert(at, t[0] == 0 ? QString(QChar(0)) : QString::fromLatin1(t));
            break;
        }
        case 4: s.truncate(at); break;
        default: { // a piece moved elsewhere
            const QString piece = s.mid(at, len);
            s.remove(at, len);
            // The new position is drawn after the removal, from the shortened string, so it cannot
            // lie past the end.
            s.insert(s.isEmpty() ? 0 : qsizetype(rng.bounded(quint32(s.size()))), piece);
            break;
        }
        }
    }
    return s;
}

// The runs as they look: a run without its own font or size has the document's.
std::vector<Para> resolved(const QTextDocument& doc)
{
    std::vector<Para> out = paragraphs(doc);
    // Each document is resolved against its own default font. A run that leaves its font open thus
    // equals one that names the same font explicitly, as a written and reread document may do.
    const QFont font = doc.defaultFont();
    for (Para& p : out) {
        std::vector<Run> runs;
        for (Run r : p.runs) {
            if (r.family.isEmpty())
                r.family = font.family();
            if (r.points == 0)
                r.points = font.pointSizeF();
            Run probe = r;
            // Filling in the defaults can make runs equal that paragraphs() had kept apart. With a
            // 9 pt default, "a" without a size and "b" set to 9 pt now look the same and must
            // become "ab". The comma operator gives the probe the previous text before the
            // comparison.
            if (!runs.empty() && (probe.text = runs.back().text, probe == runs.back()))
                runs.back().text += r.text; // looks the same as the run before it
            else
                runs.push_back(r);
        }
        p.runs = std::move(runs);
    }
    return out;
}

// Whatever the reader made of a damaged document, writing it and reading that back gives the
// same document: nothing it keeps is lost or changed by a save in the stamp editor.
TEST(RtfReader, MutatedDocumentsNeitherCrashNorHangAndSurviveASave)
{
    // VELSANO_RTF_FUZZ_ROUNDS and VELSANO_RTF_FUZZ_SEED give a longer run by hand.
    const int rounds = qEnvironmentVariableIsSet("VELSANO_RTF_FUZZ_ROUNDS")
        ? qEnvironmentVariableIntValue("VELSANO_RTF_FUZZ_ROUNDS") : 400;
    // One generator runs through all files and rounds, so a single round cannot be repeated alone:
    // the run has to start again with the same seed. A different number of rounds also changes the
    // damage done to every file after the first.
    QRandomGenerator rng(qEnvironmentVariableIsSet("VELSANO_RTF_FUZZ_SEED")
                             ? quint32(qEnvironmentVariableIntValue("VELSANO_RTF_FUZZ_SEED")) : 77011u);
    for (const char* file : {"rtf/richedit_stamp.rtf", "rtf/libreoffice.rtf", "rtf/wordpad.rtf", "rtf/msword.rtf",
                             "registers/pieczatka_richedit.rtf"}) {
        const QString rtf = readFile(testenv::fixture(QLatin1String(file)));
        int failures = 0;
        // Stops at three failures per file, because each one prints whole documents.
        for (int round = 0; round < rounds && failures < 3; ++round) {
            const QString broken = mutate(rtf, rng);
            QElapsedTimer t;
            t.start();
            QTextDocument doc;
            richtext::readRtf(broken, &doc);
            // The damaged input itself is not compared with anything. The document read from it is
            // the reference, and it is written and read into a second document, all within the
            // time limit below.
            const QString written = richtext::toRtf(&doc);
            QTextDocument back;
            richtext::readRtf(written, &back);
            ASSERT_LT(t.elapsed(), testenv::kZawieszenieMs) << file << " round " << round << " looks like a hang";
            // Three conditions must hold: the same stored characters, the same paragraphs and runs
            // once defaults are filled in, and the same RTF when the second document is written.
            // The last one catches changes that the values leave out, such as paragraph spacing,
            // and output that would drift a little with each save.
            if (rawText(back) != rawText(doc) || !(resolved(back) == resolved(doc))
                || richtext::toRtf(&back) != written) {
                ++failures;
                // show() keeps the report in printable ASCII, so control characters and lone
                // surrogates in the damaged input can be read off by their numbers.
                ADD_FAILURE() << file << " round " << round << "\ninput: " << show(broken)
                              << "\nwritten: " << show(written) << "\nagain: " << show(richtext::toRtf(&back))
                              << "\nread:" << ::testing::PrintToString(resolved(doc))
                              << "\nback:" << ::testing::PrintToString(resolved(back));
            }
        }
    }
}

} // namespace
