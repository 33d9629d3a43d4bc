// The node walk over XML streams: which nodes exist, names with prefixes, attributes, element
// texts, encodings, and what counts as not well-formed.
#include "platform/xml/Wezly.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QStringList>

namespace {

// The nodes of the document as a flat trace: E:name, T:text, C, P, / for an element's end.
QString slad(const QByteArray& xml, bool* dobry = nullptr)
{
    QBuffer b;
    b.setData(xml);
    b.open(QIODevice::ReadOnly);
    xml::Wezly x(b);
    QStringList s;
    std::function<void()> dzieci = [&] {
        for (xml::Wezly::Typ t = x.nastepny(); t != xml::Wezly::Koniec; t = x.nastepny()) {
            switch (t) {
            case xml::Wezly::Element: {
                QString e = QStringLiteral("E:") + x.nazwa();
                for (const auto& [n, w] : x.atrybuty())
                    e += QStringLiteral("[%1=%2]").arg(n, w);
                s << e;
                dzieci();
                s << QStringLiteral("/");
                break;
            }
            case xml::Wezly::Tekst: s << QStringLiteral("T:") + x.tekst(); break;
            case xml::Wezly::Komentarz: s << QStringLiteral("C"); break;
            case xml::Wezly::Instrukcja: s << QStringLiteral("P"); break;
            default: break;
            }
        }
    };
    dzieci();
    const bool ok = x.doKonca();
    if (dobry)
        *dobry = ok;
    return s.join(QLatin1Char(' '));
}

TEST(Wezly, NodesByTheRulesOfADocumentTree)
{
    const struct {
        QByteArray xml;
        QString slad;
    } przypadki[] = {
        {"<a>\n  <b/>\n\t<c x='1' y=\"a&amp;b\"></c>  </a>", QStringLiteral("E:a E:b / E:c[x=1][y=a&b] / /")},
        {"<!--x--><?p q?><a>t&lt;1&#65;<![CDATA[ ]]>  u <!-- --></a>",
         QStringLiteral("C P E:a T:t<1A T:  T:  u  C /")},
        {"<p:a xmlns:p='urn:x'><p:b/><b/></p:a>", QStringLiteral("E:p:a[xmlns:p=urn:x] E:p:b / E:b / /")},
        // An undeclared prefix is no fault of well-formedness.
        {"<x:a><x:b/></x:a>", QStringLiteral("E:x:a E:x:b / /")},
        {"<a v='1\n2'/>", QStringLiteral("E:a[v=1 2] /")},
        // Two sections side by side are two nodes.
        {"<a><![CDATA[1]]><![CDATA[]]><![CDATA[2]]></a>", QStringLiteral("E:a T:1 T: T:2 /")},
    };
    for (const auto& p : przypadki) {
        bool ok = false;
        EXPECT_EQ(slad(p.xml, &ok), p.slad) << p.xml.constData();
        EXPECT_TRUE(ok) << p.xml.constData();
    }
}

TEST(Wezly, EncodingsFromTheDeclaration)
{
    bool ok = false;
    EXPECT_EQ(slad("<?xml version='1.0' encoding='windows-1250'?><a n='\xa3\xf3\x9f'>\x8c\xb9</a>", &ok),
              QStringLiteral("E:a[n=Łóź] T:Śą /"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(slad("<?xml version='1.0' encoding='ISO-8859-2'?><a>\xa3\xb1</a>", &ok), QStringLiteral("E:a T:Łą /"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(slad("\xef\xbb\xbf<a>\xc5\x81</a>", &ok), QStringLiteral("E:a T:Ł /"));
    EXPECT_TRUE(ok);
    // windows-1250 bytes without a declaration are not UTF-8.
    slad("<a>\xa3\xf3</a>", &ok);
    EXPECT_FALSE(ok);
}

TEST(Wezly, FaultsAndDocumentTypesAreNotWellFormed)
{
    const QByteArray zle[] = {
        "", "<a>", "<a></b>", "<a x='1' x='2'/>", "<a>&nieznana;</a>", "<a/><b/>", "tekst",
        "<!DOCTYPE a><a/>",
        "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><a>&e;</a>",
        "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>",
    };
    for (const QByteArray& x : zle) {
        bool ok = true;
        slad(x, &ok);
        EXPECT_FALSE(ok) << x.constData();
    }
}

// A byte the declared encoding cannot decode ends the parse: the file is not well-formed, however
// much of it came before (the parser stops handing out nodes there, also past a chunk's end).
TEST(Wezly, UndecodableBytesAreNotWellFormed)
{
    // UTF-16 with a byte order mark and a lone high surrogate between two numbers.
    const QString tekst16 = QStringLiteral("<a><n>1</n>") + QChar(0xd800) + QStringLiteral("<n>2</n></a>");
    const QByteArray utf16 = QByteArray("\xff\xfe") +
                             QByteArray(reinterpret_cast<const char*>(tekst16.utf16()), 2 * tekst16.size());
    const QByteArray dlugi = QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?><a>") +
                             QByteArray("<n>1</n>").repeated(20000) + "\x98" + QByteArray("<n>2</n>").repeated(10) + "</a>";
    const QByteArray zle[] = {
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?><a><n>1</n>\x98<n>2</n></a>",
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?><a><n>1</n><n>\x98</n></a>",
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><a><n>1</n>\x81\x20<n>2</n></a>",
        utf16,
        dlugi,
    };
    for (const QByteArray& x : zle) {
        bool ok = true;
        slad(x, &ok);
        EXPECT_FALSE(ok) << x.left(60).toHex().constData();
    }
}

TEST(Wezly, ElementTextAndSkipping)
{
    QBuffer b;
    b.setData("<r>\n<n>12</n><n/><n> </n><n>1<!--c--></n><n><m/></n><n><![CDATA[7]]></n><s><t><u/></t></s><k/></r>");
    b.open(QIODevice::ReadOnly);
    xml::Wezly x(b);
    ASSERT_EQ(x.nastepny(), xml::Wezly::Element);
    QStringList teksty;
    for (xml::Wezly::Typ t = x.nastepny(); t != xml::Wezly::Koniec; t = x.nastepny()) {
        ASSERT_EQ(t, xml::Wezly::Element);
        if (x.nazwaTo("s")) {
            x.pomin();
            continue;
        }
        if (x.nazwaTo("k")) {
            teksty << QStringLiteral("k");
            x.pomin();
            continue;
        }
        QString nazwa;
        int wiersz = 0;
        const auto t2 = x.tekstElementu(&nazwa, &wiersz);
        teksty << (t2 ? *t2 : QStringLiteral("!%1@%2").arg(nazwa).arg(wiersz));
    }
    EXPECT_EQ(teksty, (QStringList{QStringLiteral("12"), QString(), QString(), QStringLiteral("!n@2"),
                                   QStringLiteral("!n@2"), QStringLiteral("7"), QStringLiteral("k")}));
    EXPECT_TRUE(x.doKonca());
}

// The parser is fed in chunks: nothing may depend on where a chunk ends.
TEST(Wezly, NodesAcrossChunkEnds)
{
    QByteArray xml = "<r>";
    QStringList slad_;
    slad_ << QStringLiteral("E:r");
    for (int i = 0; i < 12000; ++i) {
        xml += "<n a='" + QByteArray::number(i) + "&amp;&#38;'>\r\n  " + QByteArray::number(i) + "&lt;" +
               QByteArray(i % 7, 'z') + "</n>\r\n";
        // Line ends arrive as line feeds.
        slad_ << QStringLiteral("E:n[a=%1&&]").arg(i)
              << QStringLiteral("T:\n  %1<%2").arg(i).arg(QString(i % 7, u'z')) << QStringLiteral("/");
    }
    const QByteArray dlugi(150000, 'd');
    xml += "<t>" + dlugi + "</t><c><![CDATA[" + dlugi + "]]><![CDATA[" + dlugi + "]]></c></r>";
    slad_ << QStringLiteral("E:t") << QStringLiteral("T:") + QString::fromLatin1(dlugi) << QStringLiteral("/")
          << QStringLiteral("E:c") << QStringLiteral("T:") + QString::fromLatin1(dlugi)
          << QStringLiteral("T:") + QString::fromLatin1(dlugi) << QStringLiteral("/") << QStringLiteral("/");
    ASSERT_GT(xml.size(), 3 * 64 * 1024);
    bool ok = false;
    const QString jest = slad(xml, &ok), ma = slad_.join(QLatin1Char(' '));
    qsizetype i = 0; // where they part, to show that much rather than the whole trace
    while (i < jest.size() && i < ma.size() && jest[i] == ma[i])
        ++i;
    EXPECT_TRUE(jest == ma) << jest.mid(i, 80).toStdString() << " | " << ma.mid(i, 80).toStdString();
    EXPECT_TRUE(ok);
    // A fault far into the stream still makes it not well-formed.
    slad(xml.left(xml.size() - 2), &ok);
    EXPECT_FALSE(ok);
}

// `wzor` with "%1" for 0 .. n - 1, joined.
QByteArray powtorz(const char* wzor, int n)
{
    QByteArray w;
    for (int i = 0; i < n; ++i)
        w += QByteArray(wzor).replace("%1", QByteArray::number(i));
    return w;
}

// Shapes whose cost grows with the square inside libxml2 end the walk at once, whatever the
// chunks: it counts as failed, and says which limit and on which line.
TEST(Wezly, ShapesThatCostTheSquareAreRefusedAtOnce)
{
    using P = xml::Wezly::Przekroczenie;
    // 250 elements, one in another, of 250 declarations each, around 600,000 elements of a
    // prefix declared outside them: every element's prefix is looked for among 62,500.
    QByteArray zagniezdzone = "<a xmlns:q='u'>\n";
    for (int i = 0; i < 250; ++i)
        zagniezdzone += "<d" + powtorz(" xmlns:p%1='u'", 250) + ">";
    zagniezdzone += QByteArray("<q:x/>").repeated(600000) + QByteArray("</d>").repeated(250) + "</a>";
    const struct {
        const char* opis;
        QByteArray xml;
        P co;
        int wiersz;
    } przypadki[] = {
        // Over three minutes in libxml2's test of repeated names before the first node.
        {"400,000 attributes", "<?xml version='1.0'?>\n<a" + powtorz(" a%1=''", 400000) + "/>", P::Atrybuty, 2},
        {"300,000 declarations", "<a" + powtorz(" xmlns:p%1='u'", 300000) + "/>", P::Atrybuty, 1},
        {"300,000 attributes of a namespace", "<a xmlns:p='u'" + powtorz(" p:a%1=''", 300000) + "/>", P::Atrybuty, 1},
        {"declarations in scope", zagniezdzone, P::Deklaracje, 2},
        // At the limit plus one, in one chunk: the attributes with the declarations.
        {"257 attributes", "<a" + powtorz(" a%1=''", 257) + "/>", P::Atrybuty, 1},
        {"256 and a declaration", "<a xmlns:p='u'" + powtorz(" a%1=''", 256) + "/>", P::Atrybuty, 1},
        {"101 declarations in scope", "<a" + powtorz(" xmlns:a%1='u'", 60) + ">\n<b" + powtorz(" xmlns:b%1='u'", 41) + "/></a>",
         P::Deklaracje, 2},
    };
    for (const auto& p : przypadki) {
        QBuffer b;
        b.setData(p.xml);
        b.open(QIODevice::ReadOnly);
        QElapsedTimer czas;
        czas.start();
        xml::Wezly x(b);
        while (x.nastepny() != xml::Wezly::Koniec)
            ;
        EXPECT_FALSE(x.doKonca()) << p.opis;
        EXPECT_LT(czas.elapsed(), testenv::kZawieszenieMs) << p.opis; // the time it takes: bench_import
        EXPECT_EQ(x.przekroczenie(), p.co) << p.opis;
        EXPECT_EQ(x.wierszPrzekroczenia(), p.wiersz) << p.opis;
    }
}

TEST(Wezly, AsManyAttributesAsTheLimitAreRead)
{
    // 256 attributes whose values hold "=", ">" and the other quote, spread over several chunks
    // (the start tag waits in the parser until its end has come), and 100 declarations in scope.
    const QByteArray wartosc = "a=b>" + QByteArray(2000, 'v');
    QByteArray xml = "<a" + powtorz(" xmlns:p%1='u'", 99) + ">\n<b";
    for (int i = 0; i < 255; ++i)
        xml += " a" + QByteArray::number(i) + (i % 2 ? "=\"'" + wartosc + "\"" : "='\"" + wartosc + "'");
    xml += " xmlns='u'/></a>";
    ASSERT_GT(xml.size(), 7 * 64 * 1024);
    QBuffer b;
    b.setData(xml);
    b.open(QIODevice::ReadOnly);
    xml::Wezly x(b);
    ASSERT_EQ(x.nastepny(), xml::Wezly::Element);
    EXPECT_EQ(x.atrybuty().size(), 99);
    ASSERT_EQ(x.nastepny(), xml::Wezly::Element);
    const xml::Atrybuty a = x.atrybuty();
    ASSERT_EQ(a.size(), 256);
    EXPECT_EQ(a.at(1), (QPair<QString, QString>{QStringLiteral("a0"), QLatin1Char('"') + QString::fromLatin1(wartosc)}));
    EXPECT_EQ(a.last(), (QPair<QString, QString>{QStringLiteral("a254"), QLatin1Char('"') + QString::fromLatin1(wartosc)}));
    EXPECT_TRUE(x.doKonca());
    EXPECT_EQ(x.przekroczenie(), xml::Wezly::Przekroczenie::Brak);
}

} // namespace
