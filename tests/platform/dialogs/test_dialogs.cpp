// The dialog seam: what the scripted responder records and answers, and the answers' clamping.
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// Calls the functions of the dialog seam while a ScriptedResponder answers in place of a user.
// Answers are queued first with the expect calls and taken in that order as dialogs are raised;
// the requests are recorded in shown, and those without a fitting answer also in unexpected. The
// responder is in force from its construction to its destruction, so the tests keep it as a local.
// Some tests check what becomes of an answer on its way back, such as an added suffix or a choice
// out of range.
TEST(Dialogs, RecordsTextsAndCaptions)
{
    dialogs::ScriptedResponder r;
    dialogs::setApplicationTitle(QStringLiteral("Velsano"));
    r.expectMessage();
    r.expectQuestion(dialogs::No);
    r.expect(dialogs::Kind::Error);
    dialogs::message(QStringLiteral("Brak recept do wydruku"));
    EXPECT_EQ(dialogs::question(QStringLiteral("Czy zamknąć program?")), dialogs::No);
    dialogs::error(QStringLiteral("Wpisz skale w zakresie od 10 do 500"), QStringLiteral("Skala"));
    ASSERT_EQ(r.shown().size(), 3u);
    // The message was given no caption and takes the application title, the question has its own
    // fixed one, and the error keeps the one its caller passed.
    EXPECT_EQ(r.shown()[0].caption, QStringLiteral("Velsano"));
    EXPECT_EQ(r.shown()[1].caption, QStringLiteral("Uwaga"));
    EXPECT_EQ(r.shown()[2].caption, QStringLiteral("Skala"));
    EXPECT_EQ(r.texts(), (QStringList{"Brak recept do wydruku", "Czy zamknąć program?",
                                      "Wpisz skale w zakresie od 10 do 500"}));
    EXPECT_TRUE(r.unexpected().isEmpty());
    // The counterpart of unexpected(): that one finds dialogs without an answer, this one answers
    // that no dialog took.
    EXPECT_TRUE(r.allAnswered());
}

TEST(Dialogs, UnexpectedDialogsGetSafeAnswers)
{
    dialogs::ScriptedResponder r;
    EXPECT_EQ(dialogs::question(QStringLiteral("?")), dialogs::Cancel);
    // Button 1 is the default, yet the result is -1: an unanswered task dialog chooses nothing
    // rather than its default.
    EXPECT_EQ(dialogs::task(QStringLiteral("Uwaga"), QStringLiteral("?"), {"Tak", "Nie"}, 1), -1);
    EXPECT_EQ(dialogs::openFile(QStringLiteral("Wskaż plik z danymi"), QStringLiteral("*.rec")), QString());
    QDialog w;
    // 0 is QDialog::Rejected, so an unanswered window looks cancelled.
    EXPECT_EQ(dialogs::execModal(&w), 0);
    EXPECT_EQ(r.unexpected().size(), 4);
}

TEST(Dialogs, AnswersOfTheWrongKindOrRangeAreNotTaken)
{
    dialogs::ScriptedResponder r;
    // Three buttons allow 0 to 2.
    r.expectTask(7); // out of range: counts as closed
    EXPECT_EQ(dialogs::task(QStringLiteral("Uwaga"), QStringLiteral("?"), {"Tak", "Nie", "Anuluj"}, 1), -1);
    r.expectQuestion(dialogs::Ok); // not a Yes/No: Cancel
    EXPECT_EQ(dialogs::question(QStringLiteral("?")), dialogs::Cancel);
    r.expectMessage(); // a question comes instead of the expected message
    EXPECT_EQ(dialogs::question(QStringLiteral("inne")), dialogs::Cancel);
    // Only the last question counts: the first two dialogs found an answer of their own kind, and
    // just its value was replaced.
    EXPECT_EQ(r.unexpected().size(), 1);
}

TEST(Dialogs, FileDialogAddsTheDefaultSuffix)
{
    dialogs::ScriptedResponder r;
    // The path without a suffix gains ".rec"; the next one already has it and must not become
    // "stary.rec.rec".
    r.expectFile(dialogs::Kind::OpenFile, QStringLiteral("/tmp/nowy"));
    r.expectFile(dialogs::Kind::OpenFile, QStringLiteral("/tmp/stary.rec"));
    EXPECT_EQ(dialogs::openFile("t", "*.rec", {}, "rec"), QStringLiteral("/tmp/nowy.rec"));
    EXPECT_EQ(dialogs::openFile("t", "*.rec", {}, "rec"), QStringLiteral("/tmp/stary.rec"));
    EXPECT_EQ(r.shown()[0].filter, QStringLiteral("*.rec"));
}

TEST(Dialogs, FileDialogsWithoutAFolderStartInTheDocuments)
{
    // Not in the folder the program was started from (the build folder for a newcomer).
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty location would equal a directory that was never filled in, and the comparisons
    // below would prove nothing.
    ASSERT_FALSE(documents.isEmpty());
    dialogs::ScriptedResponder r;
    // Empty answers are enough here, as only the directory recorded in each request is checked.
    r.expectFile(dialogs::Kind::OpenFile, {});
    r.expectFile(dialogs::Kind::SaveFile, {});
    r.expectFile(dialogs::Kind::Folder, {});
    r.expectFile(dialogs::Kind::OpenFile, {});
    dialogs::openFile("t", "*.xml");
    dialogs::saveFile("t", "*.csv");
    dialogs::pickFolder("t");
    dialogs::openFile("t", "*.xml", QStringLiteral("/tmp"));
    ASSERT_EQ(r.shown().size(), 4);
    // Entries 0 to 2 were raised without a folder; entry 3 named "/tmp" and must keep it.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(r.shown()[i].directory, documents) << i;
    EXPECT_EQ(r.shown()[3].directory, QStringLiteral("/tmp"));
}

TEST(Dialogs, ModalWindowIsDrivenByTheHandler)
{
    dialogs::ScriptedResponder r;
    QDialog w;
    w.setWindowTitle(QStringLiteral("Okno"));
    auto* b = new QPushButton(&w);
    // 6 differs from both Rejected (0) and Accepted (1), so the result can only come from this
    // click.
    QObject::connect(b, &QPushButton::clicked, &w, [&w] { w.done(6); });
    // click() runs its slots before it returns, so done(6) has already set the result when it is
    // read, and no event loop is needed.
    r.expectModal([](QDialog* d) {
        d->findChild<QPushButton*>()->click();
        return d->result();
    });
    EXPECT_EQ(dialogs::execModal(&w), 6);
    EXPECT_EQ(r.shown()[0].window, &w);
}

TEST(Dialogs, ResponderRestoresThePreviousOne)
{
    // Compared with whatever was installed before, so the test does not depend on which responder
    // that is.
    auto* before = dialogs::responder();
    {
        dialogs::ScriptedResponder inner;
        EXPECT_EQ(dialogs::responder(), &inner);
    }
    EXPECT_EQ(dialogs::responder(), before);
}

} // namespace

namespace {

// Qt's own dialogs and buttons read Polish once the translation is loaded (the tests' main
// loads it as the program does).
TEST(Dialogs, QtsOwnDialogsSpeakPolish)
{
    // Loading it again after the tests' main must still report success.
    EXPECT_TRUE(dialogs::installPolishTranslation());
    // translate() gives back the English source when it finds no translation, so a missing one
    // fails the comparison.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Szukaj w:"));
    EXPECT_EQ(QCoreApplication::translate("QColorDialog", "Select Color"), QStringLiteral("Wybierz kolor"));
    // Built after the translation is loaded, since the standard buttons get their texts on
    // creation.
    QDialogButtonBox przyciski(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(przyciski.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Anuluj"));
}

} // namespace
