// Stamp texts as free functions over a document, the way the set editor and the number-file
// import use them: no window, no widget.
#include "registers/Pieczatka.h"
#include "RejestryTestSupport.h"

#include "platform/richtext/Rtf.h"

#include <gtest/gtest.h>

#include <QTextDocument>

namespace {

using rejestrytest::opis;

TEST(Pieczatka, TaggedLinesBecomeACentredStampWithOrWithoutTheCentringSetting)
{
    for (const bool centruj : {false, true}) {
        QTextDocument d;
        d.setPlainText(QStringLiteral("stara treść"));
        // The leading line break and space and the trailing blank lines are dropped, while the
        // blank line before REGON stays as an empty centred line. Lower-case tags turn into
        // formatting; the upper-case <B> stays as literal text.
        UstawTekstRTF(&d, QStringLiteral("\r\n <b>NZOZ „Zdrowie”</b>\r\nul. <i>Polna</i> 1\r\n\r\nREGON <B>1</B>\r\n\r\n"),
                      false, centruj);
        EXPECT_EQ(opis(&d), QStringLiteral("C:[b]NZOZ „Zdrowie”[/]\nC:ul. [i]Polna[/] 1\nC:\nC:REGON <B>1</B>"))
            << centruj;
    }
}

TEST(Pieczatka, RtfRoundTripAndPlainLines)
{
    QTextDocument d;
    UstawTekstRTF(&d, QStringLiteral("<b>Gabinet</b>\r\nul. Świętej Anny 5"), false, false);
    const QString rtf = PobierzRTF(&d);
    EXPECT_TRUE(richtext::isRtf(rtf));
    QTextDocument kopia;
    // Blanks around the RTF must not reach the copy, and centring must not alter it, so the stored
    // RTF has to come back identical.
    UstawTekstRTF(&kopia, QStringLiteral("  ") + rtf + QStringLiteral("\r\n"), true, true);
    EXPECT_EQ(opis(&kopia), opis(&d));
    EXPECT_EQ(PobierzRTF(&kopia), rtf);

    struct {
        int linii;
    } przypadki[] = {{0}, {1}, {2}, {7}, {9}};
    for (const auto& p : przypadki) {
        QStringList linie;
        for (int k = 1; k <= p.linii; ++k)
            linie << QStringLiteral("<i>Linia</i> %1").arg(k);
        QTextDocument s;
        UstawTekstRTF(&s, linie.join(QStringLiteral("\r\n")), false, false);
        const QStringList wszystkie = LiniePieczatki(&s);
        // Even an empty QTextDocument holds one block, yet zero input lines must give an empty
        // list.
        ASSERT_EQ(wszystkie.size(), p.linii);
        const QStringList siedem = SiedemLiniiPieczatki(&s);
        // Stops the test before the loop below can index past a shorter list.
        ASSERT_EQ(siedem.size(), 7);
        // Two lines fill entries 1 and 2 and leave 3 to 7 empty; of nine, the last two are cut.
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(siedem[k - 1], k <= p.linii ? QStringLiteral("Linia %1").arg(k) : QString()) << p.linii;
    }

    // A line break inside a paragraph (from RTF's \line) also starts a new line.
    QTextDocument zLamaniem;
    // Two paragraphs here must give three lines.
    UstawTekstRTF(&zLamaniem, QStringLiteral("{\\rtf1 jeden\\line dwa\\par trzy}"), true, false);
    EXPECT_EQ(LiniePieczatki(&zLamaniem), (QStringList{"jeden", "dwa", "trzy"}));
}

} // namespace
