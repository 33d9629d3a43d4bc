// The OK/Cancel box and the save dialog that reports its chosen filter, answered by the
// scripted responder.
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/ScriptedResponder.h"

#include <gtest/gtest.h>

namespace {

TEST(Dialogs, OkCancelBoxKeepsItsCaptionAndAnswer)
{
    dialogs::ScriptedResponder r;
    r.expectOkCancel(dialogs::Ok);
    r.expectOkCancel(dialogs::Cancel);
    EXPECT_EQ(dialogs::okCancel(QStringLiteral("Imię: Jan"), QStringLiteral("Podgląd danych")), dialogs::Ok);
    EXPECT_EQ(dialogs::okCancel(QStringLiteral("Imię: Ewa"), QStringLiteral("Podgląd danych")), dialogs::Cancel);
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[0].kind, dialogs::Kind::OkCancel);
    EXPECT_EQ(r.shown()[0].caption, QStringLiteral("Podgląd danych"));
    EXPECT_EQ(r.shown()[1].text, QStringLiteral("Imię: Ewa"));
    // Nothing queued: the box counts as cancelled.
    EXPECT_EQ(dialogs::okCancel(QStringLiteral("?"), QStringLiteral("Podgląd danych")), dialogs::Cancel);
    EXPECT_EQ(r.unexpected().size(), 1);
}

TEST(Dialogs, SaveDialogReportsTheChosenFilter)
{
    dialogs::ScriptedResponder r;
    const QString filtr = QStringLiteral("A (*.csv);;B (*.csv);;C (*.csv);;D (*.csv)");
    r.expectSaveWithFilter(QStringLiteral("/brak-folderu/x"), 2);
    r.expectFile(dialogs::Kind::SaveFile, QStringLiteral("/tmp/y.csv"));
    r.expectSaveWithFilter(QStringLiteral("/tmp/z.csv"), 9);
    r.expectSaveWithFilter(QString(), 1);

    dialogs::SaveChoice c = dialogs::saveFileWithFilter(QStringLiteral("Eksport"), filtr, {}, QStringLiteral("csv"));
    EXPECT_EQ(c.path, QStringLiteral("/brak-folderu/x.csv"));
    EXPECT_EQ(c.filterIndex, 2);
    c = dialogs::saveFileWithFilter(QStringLiteral("Eksport"), filtr, {}, QStringLiteral("csv"));
    EXPECT_EQ(c.path, QStringLiteral("/tmp/y.csv")); // a plain path answer: the first filter
    EXPECT_EQ(c.filterIndex, 0);
    c = dialogs::saveFileWithFilter(QStringLiteral("Eksport"), filtr, {}, QStringLiteral("csv"));
    EXPECT_EQ(c.filterIndex, 0); // an index past the filter's entries is not passed on
    c = dialogs::saveFileWithFilter(QStringLiteral("Eksport"), filtr, {}, QStringLiteral("csv"));
    EXPECT_TRUE(c.path.isEmpty());
    ASSERT_EQ(r.shown().size(), 4u);
    EXPECT_EQ(r.shown()[0].filter, filtr);
    EXPECT_TRUE(r.allAnswered());
}

} // namespace
