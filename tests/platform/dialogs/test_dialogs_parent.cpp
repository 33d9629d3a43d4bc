// Where the widget dialogs open: over the progress window in front, wherever the window manager
// left the focus.
#include "platform/dialogs/ProgressWindow.h"
#include "platform/dialogs/WidgetDialogs.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

// Where the focus is when the dialog comes: the window manager's choice, not the program's.
enum class Fokus { Nigdzie, NaOknieZaPostepem };

// What a real widget dialog opened over: its parent window and its platform window's transient
// parent (what the window manager stacks it above).
struct Nad {
    QWidget* rodzic = nullptr;
    QWindow* przechodni = nullptr;
    bool pokazany = false;
};

// Runs `pokaz`, which opens one dialog through the seam's widget dialogs, closes that dialog as
// soon as it is in front and tells what it opened over.
Nad otworzIZamknij(QWidget* postep, const std::function<void()>& pokaz)
{
    Nad nad;
    QTimer zegar;
    zegar.setInterval(5);
    QObject::connect(&zegar, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d == postep || !d->isVisible())
            return;
        nad.pokazany = true;
        nad.rodzic = d->parentWidget() ? d->parentWidget()->window() : nullptr;
        nad.przechodni = d->windowHandle() ? d->windowHandle()->transientParent() : nullptr;
        d->done(QDialog::Rejected);
    });
    zegar.start();
    pokaz();
    return nad;
}

// Every dialog of the seam answered by the program's own widget dialogs.
void odpowiadajOknami(dialogs::ScriptedResponder& r, dialogs::Kind kind)
{
    r.expect(kind, [](const dialogs::Request& q) { return dialogs::WidgetResponder().respond(q); });
}

TEST(OknoNadrzedne, DialogsOpenOverTheProgressWindowWhereverTheFocusIs)
{
    QWidget okno; // the window that started the work (the print window)
    okno.resize(400, 300);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    dialogs::ProgressWindow postep(QStringLiteral("Zapis"), QStringLiteral("Zapisywanie…"), 100, &okno);
    postep.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&postep));

    QDialog edytor; // a window made at start, without a parent
    edytor.setWindowTitle(QStringLiteral("Edytor"));
    const struct {
        const char* co;
        dialogs::Kind kind;
        std::function<void()> pokaz;
    } okna[] = {
        {"message", dialogs::Kind::Message, [] { dialogs::message(QStringLiteral("Komunikat")); }},
        {"question", dialogs::Kind::Question, [] { dialogs::question(QStringLiteral("Czy dodać?")); }},
        {"modal window", dialogs::Kind::Modal, [&edytor] { dialogs::execModal(&edytor); }},
    };
    for (const Fokus fokus : {Fokus::Nigdzie, Fokus::NaOknieZaPostepem}) {
        for (const auto& o : okna) {
            QApplication::setActiveWindow(fokus == Fokus::Nigdzie ? nullptr : &okno);
            const std::string gdzie = std::string(o.co) + ", focus " + std::to_string(int(fokus));
            auto& r = testenv::dialogs();
            odpowiadajOknami(r, o.kind);
            const Nad nad = otworzIZamknij(&postep, o.pokaz);
            ASSERT_TRUE(nad.pokazany) << gdzie;
            EXPECT_EQ(nad.przechodni, postep.windowHandle()) << gdzie;
            if (o.kind != dialogs::Kind::Modal) {
                EXPECT_EQ(nad.rodzic, &postep) << gdzie;
            }
        }
    }
    // With nothing shown at all there is nothing to open over.
    postep.hide();
    okno.hide();
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(dialogs::parentWindow(), nullptr);
}

} // namespace
