// The progress window of a long task: the questions the task raises take their clicks before it
// is due, while it shows and after it; it shows only from the task's steps; Space stops nothing,
// Escape and a click on "Przerwij" stop.
#include "platform/dialogs/ProgressWindow.h"
#include "platform/dialogs/WidgetDialogs.h"
#include "support/TestEnv.h"
#include "support/Uzytkownik.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using testenv::Uzytkownik;

class OknoPostepu : public ::testing::Test {
protected:
    void SetUp() override
    {
        okno.setWindowTitle(QStringLiteral("Recepty kodowane"));
        okno.resize(640, 480);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
        QApplication::setActiveWindow(&okno);
        // The program's own dialogs answer, as they do once the program has started.
        dialogs::setResponder(nullptr);
        // The task's hourglass.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    void TearDown() override
    {
        QGuiApplication::restoreOverrideCursor();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        dialogs::setResponder(&testenv::dialogs());
    }

    // Raises `pokaz` (a dialog of the seam) with a user who answers `tekst` with a click on
    // `przycisk` after `czekajMs`; `przed` looks at the dialog first.
    void odpowiedz(const QString& tekst, const QString& przycisk, int czekajMs, const std::function<void()>& pokaz,
                   std::function<void(QDialog*)> przed = {})
    {
        Uzytkownik u({{tekst, {przycisk}, czekajMs, std::move(przed)}}, &okno);
        pokaz();
        EXPECT_EQ(u.odpowiedziane.size(), 1) << tekst.toStdString();
        EXPECT_TRUE(u.bledy.isEmpty()) << u.bledy.join(QLatin1Char('\n')).toStdString();
    }

    static Qt::CursorShape kursor()
    {
        return QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor;
    }

    QWidget okno; // the window that started the task
};

TEST_F(OknoPostepu, QuestionsTakeTheirClicksBeforeWhileAndAfterItShows)
{
    {
        dialogs::ProgressWindow postep(QStringLiteral("Import numerów recept"),
                                       QStringLiteral("Zapisywanie bloczków recept z pliku…"), 10, &okno);
        EXPECT_TRUE(postep.step(0));
        EXPECT_FALSE(postep.isVisible());

        // Before it is due, a question comes and is read past the moment it is due. Whatever
        // steps the task meanwhile, the window stays away: it would block the question.
        QTimer krokWPytaniu;
        krokWPytaniu.setSingleShot(true);
        QObject::connect(&krokWPytaniu, &QTimer::timeout, [&] { EXPECT_TRUE(postep.step(1)); });
        krokWPytaniu.start(dialogs::ProgressWindow::showAfterMs + 100);
        int odpowiedz1 = 0;
        odpowiedz(QStringLiteral("Czy dodać świadczeniodawcę?"), QStringLiteral("Tak"), 800,
                  [&] { odpowiedz1 = dialogs::question(QStringLiteral("Czy dodać świadczeniodawcę?")); },
                  [&](QDialog*) {
                      EXPECT_FALSE(postep.isVisible());
                      EXPECT_EQ(kursor(), Qt::ArrowCursor); // the question waits for the user
                  });
        EXPECT_EQ(odpowiedz1, dialogs::Yes);
        EXPECT_EQ(kursor(), Qt::WaitCursor);

        // The next step of the task shows it, with the arrow over the hourglass.
        QTest::qWait(dialogs::ProgressWindow::updateEveryMs + 10);
        EXPECT_TRUE(postep.step(2));
        ASSERT_TRUE(postep.isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&postep));
        EXPECT_EQ(postep.value(), 2);
        EXPECT_EQ(kursor(), Qt::ArrowCursor);

        // While it shows, a question opens over it and takes its click.
        int odpowiedz2 = 0;
        odpowiedz(QStringLiteral("Czy wczytać dane?"), QStringLiteral("Nie"), 100,
                  [&] { odpowiedz2 = dialogs::question(QStringLiteral("Czy wczytać dane?")); },
                  [&](QDialog* d) { EXPECT_EQ(d->parentWidget(), &postep); });
        EXPECT_EQ(odpowiedz2, dialogs::No);
        odpowiedz(QStringLiteral("Zestaw jest już w bazie danych!"), QStringLiteral("OK"), 100,
                  [] { dialogs::message(QStringLiteral("Zestaw jest już w bazie danych!")); });

        // Space and Enter, meant for a question not yet in front, stop nothing.
        EXPECT_NE(postep.focusWidget(), postep.stopButton());
        for (const Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(postep.windowHandle(), k);
        QTest::qWait(dialogs::ProgressWindow::updateEveryMs + 10);
        EXPECT_TRUE(postep.step(3));
        EXPECT_FALSE(postep.stopped());

        // Escape stops; the window goes and the hourglass is back until the task ends.
        QTest::keyClick(postep.windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(postep.step(4));
        EXPECT_FALSE(postep.isVisible());
        EXPECT_EQ(kursor(), Qt::WaitCursor);
    }
    // After it, the task's last message takes its click.
    odpowiedz(QStringLiteral("Import został przerwany."), QStringLiteral("OK"), 50,
              [] { dialogs::message(QStringLiteral("Import został przerwany.")); });
}

TEST_F(OknoPostepu, AClickOnPrzerwijStops)
{
    dialogs::ProgressWindow postep(QStringLiteral("Import z pliku CSV"), QStringLiteral("Import pacjentów z pliku CSV…"),
                                   1000, &okno);
    QTest::qWait(dialogs::ProgressWindow::showAfterMs + 10);
    EXPECT_TRUE(postep.step(256));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&postep));
    EXPECT_EQ(postep.stopButton()->text(), QStringLiteral("Przerwij"));
    ASSERT_TRUE(testenv::kliknij(postep.stopButton()));
    EXPECT_FALSE(postep.step(512));
    EXPECT_TRUE(postep.stopped());
    EXPECT_EQ(kursor(), Qt::WaitCursor);
}

// A task run from a window that is itself a dialog of the seam (the CSV import's window): its
// progress window still shows when it is due.
TEST_F(OknoPostepu, ShowsInATaskStartedFromADialog)
{
    QDialog importCSV;
    importCSV.setWindowTitle(QStringLiteral("Import z pliku CSV"));
    bool pokazany = false;
    QTimer::singleShot(0, &importCSV, [&] {
        dialogs::ProgressWindow postep(QStringLiteral("Import z pliku CSV"), QStringLiteral("Import pacjentów z pliku CSV…"),
                                       10, &importCSV);
        QTest::qWait(dialogs::ProgressWindow::showAfterMs + 10);
        postep.step(1);
        pokazany = postep.isVisible();
        importCSV.done(2);
    });
    EXPECT_EQ(dialogs::execModal(&importCSV), 2);
    EXPECT_TRUE(pokazany);
}

} // namespace
