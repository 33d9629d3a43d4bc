// The virtual print queues that scripts/setup-test-printer.sh makes; tests that need them skip
// themselves on a machine without them.
#pragma once

#include "platform/printer/Printer.h"

#include <gtest/gtest.h>

#include <QString>

namespace testprinters {

inline const QString kPdfQueue = QStringLiteral("VelsanoTestPDF");
inline const QString kTrayQueue = QStringLiteral("VelsanoTestTrays");
inline const QString kNotInstalled = QStringLiteral("Velsano No Such Printer");

inline bool testQueuesInstalled()
{
    return printer::indexOf(kPdfQueue) >= 0 && printer::indexOf(kTrayQueue) >= 0;
}

} // namespace testprinters

#define SKIP_WITHOUT_TEST_QUEUES()                                                               \
    if (!testprinters::testQueuesInstalled())                                                    \
    GTEST_SKIP() << "no test printers; scripts/setup-test-printer.sh sets them up"
