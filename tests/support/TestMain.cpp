// Shared main of every test executable: a headless QApplication and a fresh home per test.
#include <gtest/gtest.h>

#include <QApplication>

namespace testenv { void installListener(); }

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    testenv::installListener();
    return RUN_ALL_TESTS();
}
