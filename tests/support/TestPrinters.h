// The virtual print queues that scripts/setup-test-printer.sh makes; tests that need them skip
// themselves on a machine without them, and fail instead where VELSANO_PRINTERS_REQUIRED=1 (CI:
// a printer set-up that broke must not pass as skipped tests).
#pragma once

#include "platform/printer/Printer.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

namespace testprinters {

inline const QString kPdfQueue = QStringLiteral("VelsanoTestPDF");
inline const QString kTrayQueue = QStringLiteral("VelsanoTestTrays");
// The same driver as kPdfQueue with an unprintable strip of 11.91 pt (4.2 mm) on every side.
inline const QString kMarginQueue = QStringLiteral("VelsanoTestMargins");
// The same driver with unequal strips on the portrait sheet: left 8.50 pt (3 mm), top 14.17 pt
// (5 mm), right 19.84 pt (7 mm), bottom 34.02 pt (12 mm); its PPD turns a landscape page a quarter
// counter-clockwise onto the sheet ("LandscapeOrientation: Plus90").
inline const QString kUnevenQueue = QStringLiteral("VelsanoTestUneven");
// The same driver with strips that differ from paper to paper: 11.91 pt (4.2 mm) on every side of
// A4; on the portrait A3 sheet left 28.35 pt (10 mm), top 22.68 pt (8 mm), right 17.01 pt (6 mm),
// bottom 5.67 pt (2 mm).
inline const QString kA3StripsQueue = QStringLiteral("VelsanoTestA3Strips");
// The same driver without the paper A3.
inline const QString kNoA3Queue = QStringLiteral("VelsanoTestNoA3");
// The same driver with an unprintable strip of 34.02 pt (12 mm) on every side of every paper.
inline const QString kWideStripsQueue = QStringLiteral("VelsanoTestWideStrips");
inline const QString kNotInstalled = QStringLiteral("Velsano No Such Printer");

// The A3 question asked when, under "6 (A3)", the printer without A3 is picked in place of the one
// that prints the whole sheet, and what each answer leaves, whichever command picked it: "Anuluj"
// and Escape put the printer chosen before back with its A3 standing and six forms a sheet; "Nie"
// keeps the new printer with three forms on A4 lying.
struct OdpowiedzNaPytanieA3 {
    const char* przycisk;            // clicked in the question; empty: Escape
    const QString& drukarka;         // configured and current afterwards
    int uklad;                       // the index of "Liczba recept na stronie" afterwards
    QPageSize::PageSizeId papier;
    QPageLayout::Orientation orientacja;
};
inline const OdpowiedzNaPytanieA3 kOdpowiedziNaPytanieA3[] = {
    {"Anuluj", kPdfQueue, 2, QPageSize::A3, QPageLayout::Portrait},
    {"", kPdfQueue, 2, QPageSize::A3, QPageLayout::Portrait},
    {"Nie", kNoA3Queue, 1, QPageSize::A4, QPageLayout::Landscape},
};

inline bool testQueuesInstalled()
{
    return printer::indexOf(kPdfQueue) >= 0 && printer::indexOf(kTrayQueue) >= 0 && printer::indexOf(kMarginQueue) >= 0 &&
           printer::indexOf(kUnevenQueue) >= 0 && printer::indexOf(kA3StripsQueue) >= 0 &&
           printer::indexOf(kNoA3Queue) >= 0 && printer::indexOf(kWideStripsQueue) >= 0;
}

// True where the test printers must be there (VELSANO_PRINTERS_REQUIRED=1).
inline bool printersRequired()
{
    return qEnvironmentVariable("VELSANO_PRINTERS_REQUIRED") == QLatin1String("1");
}

} // namespace testprinters

// Ends the test for want of test printers: skipped, or failed where they are required.
#define TEST_PRINTERS_MISSING(why)                                                               \
    {                                                                                            \
        if (testprinters::printersRequired()) {                                                  \
            GTEST_FAIL() << why << " (VELSANO_PRINTERS_REQUIRED=1)";                             \
        } else {                                                                                 \
            GTEST_SKIP() << why;                                                                 \
        }                                                                                        \
    }

#define SKIP_WITHOUT_TEST_QUEUES()                                                               \
    if (!testprinters::testQueuesInstalled())                                                    \
    TEST_PRINTERS_MISSING("no test printers; scripts/setup-test-printer.sh sets them up")
