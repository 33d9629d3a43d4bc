// The task dialog of the widget dialogs: Escape and the title bar's × close it as the caller's
// cancel choice, never as one of its other buttons, whichever is the default.
#include "platform/dialogs/WidgetDialogs.h"
#include "support/TestEnv.h"
#include "support/Uzytkownik.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

enum class Gest { Escape, Zamkniecie, Klikniecie };

// Opens the task dialog through the program's widget dialogs and, once it is shown, answers it
// as a user does: Escape pressed on its window, its window closed as the window manager's × closes
// it, or a click on `przycisk`. A dialog still open after the gesture is a failure; it is then
// answered with its last button, so that the test ends.
int odpowiedz(const QStringList& przyciski, int domyslny, int naEscape, Gest gest, const QString& przycisk = {})
{
    testenv::dialogs().expect(dialogs::Kind::Task, [&](const dialogs::Request& q) {
        return testenv::odpowiedzGestem(q, [&](QMessageBox* box) {
            switch (gest) {
            case Gest::Escape: QTest::keyClick(box->windowHandle(), Qt::Key_Escape); break;
            case Gest::Zamkniecie: box->windowHandle()->close(); break;
            case Gest::Klikniecie: EXPECT_TRUE(testenv::kliknij(testenv::przyciskOkna(box, przycisk))); break;
            }
        });
    });
    return dialogs::task(QStringLiteral("Uwaga"), QStringLiteral("Pytanie"), przyciski, domyslny, naEscape);
}

TEST(OknoZadania, EscapeAndClosingGiveTheCancelChoice)
{
    const QStringList druk{QStringLiteral("Wróć"), QStringLiteral("Drukuj mimo to")};
    const QStringList takNie{QStringLiteral("Tak"), QStringLiteral("Nie"), QStringLiteral("Anuluj")};
    const QStringList ponow{QStringLiteral("Spróbuj ponownie"), QStringLiteral("Anuluj")};
    const struct {
        const char* opis;
        QStringList przyciski;
        int domyslny, naEscape;
        Gest gest;
        QString przycisk;
        int wynik;
    } przypadki[] = {
        {"print anyway: Escape", druk, 0, 0, Gest::Escape, {}, 0},
        {"print anyway: ×", druk, 0, 0, Gest::Zamkniecie, {}, 0},
        {"print anyway: a click", druk, 0, 0, Gest::Klikniecie, QStringLiteral("Drukuj mimo to"), 1},
        // Without a cancel choice closing chooses nothing: not the default "Tak" nor "Nie".
        {"yes, no, cancel with Tak the default: Escape", takNie, 0, -1, Gest::Escape, {}, -1},
        {"yes, no, cancel with Nie the default: ×", takNie, 1, -1, Gest::Zamkniecie, {}, -1},
        {"retry, with Anuluj as the cancel choice: Escape", ponow, 0, 1, Gest::Escape, {}, 1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(odpowiedz(p.przyciski, p.domyslny, p.naEscape, p.gest, p.przycisk), p.wynik);
        ASSERT_EQ(testenv::dialogs().shown().size(), 1u);
        EXPECT_EQ(testenv::dialogs().shown().front().escapeButton, p.naEscape);
        EXPECT_TRUE(testenv::dialogs().allAnswered());
        testenv::dialogs().clear();
    }
}

} // namespace
