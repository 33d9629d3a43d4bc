// The eWUŚ requests: their stored pieces, and every request filled with awkward values parsing
// as XML with the values intact.
#include "issuing/Ewus.h"

#include <gtest/gtest.h>

#include <QDomDocument>

namespace {

// Checks the eWUŚ request templates piece by piece, then fills the login, check and logout
// requests with values full of markup characters. Each filled request goes through a
// namespace-aware parse, and the values are read back by namespace and local name. A value that
// comes back equal to the input shows that escaping and parsing cancel out. The templates are
// compared by position, so adding or moving a piece means changing the indexes here.
QDomDocument parsuj(const QString& xml)
{
    QDomDocument doc;
    QString blad;
    int linia = 0, kolumna = 0;
    EXPECT_TRUE(doc.setContent(xml, true, &blad, &linia, &kolumna))
        << blad.toStdString() << " at " << linia << ":" << kolumna << "\n" << xml.toStdString();
    return doc;
}

// Takes the first match in document order. With no match the element is null and its text and
// attributes are empty, so a comparison with a real value fails.
QDomElement pierwszy(QDomDocument doc, const char* ns, const char* nazwa)
{
    return doc.elementsByTagNameNS(QString::fromLatin1(ns), QString::fromLatin1(nazwa)).at(0).toElement();
}

TEST(Ewus, StoredPieces)
{
    EXPECT_EQ(ewus::ZamianyEscape().size(), 3);
    EXPECT_EQ(ewus::ZamianyEscape()[0].first, QStringLiteral("&"));
    EXPECT_EQ(ewus::ZamianyEscape()[1].first, QStringLiteral("<"));
    EXPECT_EQ(ewus::ZamianyEscape()[2].first, QStringLiteral(">"));
    // The count is asserted because the entries are then read by index.
    ASSERT_EQ(ewus::ElementyTypu().size(), 2);
    EXPECT_EQ(ewus::ElementyTypu()[0].typ, QStringLiteral("SWD"));
    EXPECT_TRUE(ewus::ElementyTypu()[0].otwarcieId.contains(QStringLiteral("idntSwd")));
    EXPECT_TRUE(ewus::ElementyTypu()[1].otwarcieId.contains(QStringLiteral("idntLek")));
    for (const auto& e : ewus::ElementyTypu())
        EXPECT_EQ(e.zamkniecieId, QStringLiteral("</stringValue></value></item>"));
    EXPECT_EQ(ewus::SzablonLogowania().size(), 12);
    EXPECT_EQ(ewus::SzablonSprawdzeniaCWU(3).size(), 25);
    EXPECT_EQ(ewus::SzablonWylogowania().size(), 4);
    // The whole number 5 appears in the request as 5.0, while the namespace in piece 16 changes
    // with the same argument.
    EXPECT_EQ(ewus::SzablonSprawdzeniaCWU(5)[11], QStringLiteral("<com:version>5.0</com:version>"));
    EXPECT_TRUE(ewus::SzablonSprawdzeniaCWU(5)[16].contains(QString::fromLatin1(ewus::NsCwuV5)));
    EXPECT_TRUE(ewus::SzablonSprawdzeniaCWU(3)[16].contains(QString::fromLatin1(ewus::NsCwuV3)));
    EXPECT_EQ(ewus::Bledy().size(), 7);
    ASSERT_EQ(ewus::OdwolaniaZnakow().size(), 18);
    // The key is a character reference whose own ampersand was escaped once more; code point 261
    // is ą.
    EXPECT_EQ(ewus::OdwolaniaZnakow()[0].first, QStringLiteral("&amp;#261;"));
    EXPECT_EQ(ewus::OdwolaniaZnakow()[0].second, QStringLiteral("ą"));
}

TEST(Ewus, EscapesAmpersandFirstAndQuotesInAttributes)
{
    // The ampersand has to go first: replaced after the others, it would turn the &lt; made from <
    // into &amp;lt;. The input's own &lt; must become &amp;lt;, so that it reads back as the same
    // four characters.
    EXPECT_EQ(ewus::EscapeXml(QStringLiteral("a&b<c>d&lt;")), QStringLiteral("a&amp;b&lt;c&gt;d&amp;lt;"));
    // Quotes are replaced only when the second argument is true, as attribute values need; by
    // default they stay as they are.
    EXPECT_EQ(ewus::EscapeXml(QStringLiteral("\"x'\""), true), QStringLiteral("&quot;x&apos;&quot;"));
    EXPECT_EQ(ewus::EscapeXml(QStringLiteral("\"x'\"")), QStringLiteral("\"x'\""));
}

TEST(Ewus, LoginFilledWithAwkwardValuesParses)
{
    // The login holds text shaped like a template marker, which must survive filling and come back
    // unchanged.
    const QString login = QStringLiteral("lek&<arz>#DOMAIN#");
    const QString haslo = QStringLiteral("p&ss<\"word\">");
    // Branches 01 and 05 with a known type carry type and identifier. Branches 07 and 16 drop them
    // even for known types, and 01 drops them for the unknown type ABC.
    struct { const char* oddzial; const char* typ; const char* id; bool zTypem; } przypadki[] = {
        {"01", "SWD", "12&<3", true},
        {"05", "LEK", "777", true},
        {"07", "SWD", "999", false}, // branches without type and identifier
        {"16", "LEK", "999", false},
        {"01", "ABC", "1", false},
    };
    for (const auto& p : przypadki) {
        const QString xml = ewus::ZapytanieLogowania(login, haslo, QString::fromLatin1(p.oddzial),
                                                     QString::fromLatin1(p.typ), QString::fromLatin1(p.id));
        QDomDocument doc = parsuj(xml);
        const QDomElement loginEl = pierwszy(doc, ewus::NsLoginTypes, "login");
        ASSERT_FALSE(loginEl.isNull()) << p.oddzial;
        EXPECT_EQ(pierwszy(doc, ewus::NsLoginTypes, "password").text(), haslo);
        const QDomNodeList wartosci = doc.elementsByTagNameNS(QString::fromLatin1(ewus::NsLoginTypes),
                                                              QStringLiteral("stringValue"));
        QStringList teksty;
        for (int i = 0; i < wartosci.size(); ++i)
            teksty << wartosci.at(i).toElement().text();
        // The values come in document order: login, branch, then type and identifier where they
        // apply, so four texts or two. The password is read from its own element.
        if (p.zTypem)
            EXPECT_EQ(teksty, (QStringList{login, QString::fromLatin1(p.oddzial), QString::fromLatin1(p.typ),
                                           QString::fromLatin1(p.id)}));
        else
            EXPECT_EQ(teksty, (QStringList{login, QString::fromLatin1(p.oddzial)}));
        // Whether the pieces were filled or left out, their markers must be gone. #DOMAIN# is not
        // checked this way, since the login contains it legitimately.
        EXPECT_FALSE(xml.contains(QStringLiteral("#TYPE#")) || xml.contains(QStringLiteral("#IDSWD#")));
    }
}

TEST(Ewus, CheckAndLogoutFilledWithAwkwardValuesParse)
{
    // Session and token are written into id attributes, so the session includes both kinds of
    // quote.
    const QString sesja = QStringLiteral("s\"&<1>'");
    // This token already looks escaped; it must be escaped again, or the parser would return a
    // bare ampersand.
    const QString token = QStringLiteral("t&amp;<2>");
    for (int wersja : {3, 5}) {
        QDomDocument doc = parsuj(ewus::ZapytanieSprawdzeniaCWU(sesja, token, QStringLiteral("8003&<12340"), wersja));
        EXPECT_EQ(pierwszy(doc, ewus::NsCommon, "session").attribute(QStringLiteral("id")), sesja);
        EXPECT_EQ(pierwszy(doc, ewus::NsCommon, "authToken").attribute(QStringLiteral("id")), token);
        // The number is looked up in the namespace of the requested version, so a body left in the
        // other one gives an empty text.
        const char* ns = wersja == 5 ? ewus::NsCwuV5 : ewus::NsCwuV3;
        EXPECT_EQ(pierwszy(doc, ns, "numer_pesel").text(), QStringLiteral("8003&<12340"));
        EXPECT_EQ(pierwszy(doc, ewus::NsCommon, "version").text(), wersja == 5 ? QStringLiteral("5.0") : QStringLiteral("3.0"));
        EXPECT_EQ(pierwszy(doc, ewus::NsCommon, "localname").text(), QStringLiteral("checkCWU"));
    }
    QDomDocument wyloguj = parsuj(ewus::ZapytanieWylogowania(sesja, token));
    EXPECT_EQ(pierwszy(wyloguj, ewus::NsCommon, "session").attribute(QStringLiteral("id")), sesja);
    EXPECT_EQ(pierwszy(wyloguj, ewus::NsCommon, "authToken").attribute(QStringLiteral("id")), token);
    EXPECT_FALSE(pierwszy(wyloguj, ewus::NsLoginTypes, "logout").isNull());
    // The start is compared as raw text because a parser would not show the single space between
    // the declaration and the envelope.
    EXPECT_TRUE(ewus::ZapytanieWylogowania(sesja, token).startsWith(QStringLiteral("<?xml version=\"1.0\"?> <SOAP-ENV:Envelope")));
}

} // namespace
