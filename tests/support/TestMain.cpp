// Shared main of every test executable: a headless QApplication and a fresh home per test.
#include <gtest/gtest.h>

#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WidgetDialogs.h"

#include <QApplication>

namespace testenv {
void useProcessHome();
void installListener();
} // namespace testenv

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    // Whatever the application object reads or caches at start lands in a temporary home too;
    // each test then gets a fresh one of its own.
    testenv::useProcessHome();
    // Qt's own windows and every date and number shown read Polish, as in the program.
    dialogs::usePolishLocale();
    QApplication app(argc, argv);
    // Qt's own dialogs and buttons read Polish, as in the program.
    dialogs::installPolishTranslation();
    // Behind each test's scripted responder the program's own dialogs stand, as in the program.
    dialogs::installWidgetDialogs();
    ::testing::InitGoogleTest(&argc, argv);
    testenv::installListener();
    return RUN_ALL_TESTS();
}
