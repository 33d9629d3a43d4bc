// Placement and measures of an issued prescription in dots, truncated toward zero.
#include "issuing/GeometriaRecepty.h"
#include "issuing/Plotno.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Checks how page size, dots per millimetre, scale, alignment, offsets and margins become
// whole-dot positions, which inputs are refused, and how dates become day numbers. The expected
// values repeat the truncation step by step, because rounding once at the end can differ by a dot.
TEST(GeometriaRecepty, Wyrownanie)
{
    _ReceptyWymiary w; // SzerRec 98, WysRec 200, margins 0
    struct P {
        int alignH, alignV;
        double scale, offX;
        int X, Y;
    };
    // At 10 dots per millimetre the form is 980 by 2000, leaving 1020 by 1000 free: alignment 1
    // takes half, 2 takes all, and values such as 7 or -1 act as 0. Scale 0.5 halves the centring
    // offset as well, 510 to 255, and does not centre the smaller form, which would give 755.
    for (const P& p : {P{0, 0, 1.0, 0, 0, 0}, P{1, 0, 1.0, 0, 510, 0}, P{2, 2, 1.0, 0, 1020, 1000},
                       P{1, 1, 1.0, 0, 510, 500}, P{7, -1, 1.0, 0, 0, 0}, P{0, 0, 1.0, 980.9, 980, 0},
                       P{1, 0, 0.5, 0, 255, 0}}) {
        const GeometriaRecepty g = PoliczGeometrie(w, 2000, 3000, 10, p.scale, p.alignH, p.alignV, p.offX, 0);
        EXPECT_TRUE(g.poprawna);
        EXPECT_EQ(g.X, p.X) << p.alignH << " " << p.scale;
        EXPECT_EQ(g.Y, p.Y) << p.alignV;
    }
    // Margins after the alignment, in u; fractional dots per millimetre truncated at each step.
    w.MargX = 3;
    w.MargY = 7;
    const GeometriaRecepty g = PoliczGeometrie(w, 2480, 3508, 11.8095, 1.0, 1, 0, 0, 0);
    // Centring gives 661.33, cut to 661; the margin adds 35.43, and 696.43 is cut to 696.
    EXPECT_EQ(g.X, int(int((2480 - 98 * 11.8095) * 0.5) + 3 * 11.8095));
    EXPECT_EQ(g.Y, int(7 * 11.8095));
    EXPECT_EQ(g.Wd, int(98 * 11.8095));
    EXPECT_EQ(g.totW, int(98 * 11.8095));
    EXPECT_EQ(g.third, g.totW / 3);
    EXPECT_EQ(g.xDiv, g.X + g.totW - int(23 * 11.8095));
    EXPECT_EQ(g.X4, int(g.X + 4 * 11.8095));
    EXPECT_EQ(g.c1, 11);
    EXPECT_EQ(g.ySw, int(g.Y + 43 * 11.8095));
    EXPECT_EQ(g.yPac, int(g.Y + 75 * 11.8095));
    EXPECT_EQ(g.yDat, int(g.Y + 160 * 11.8095));
    // Each lower line starts from the already truncated one above: 1971, then 2207, then 2443.
    EXPECT_EQ(g.yDatW, int(g.yDat + 20 * 11.8095));
    EXPECT_EQ(g.yDatR, int(g.yDatW + 20 * 11.8095));
}

// No printer size or resolution: nothing to draw, never a division by zero or an overflow.
TEST(GeometriaRecepty, BezJednostki)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // NaN is false in every ordering comparison, so a plain test for zero or less would let it
    // through.
    for (double dpm : {0.0, -3.0, nan, inf})
        EXPECT_FALSE(PoliczGeometrie(_ReceptyWymiary(), 2000, 3000, dpm, 1.0, 0, 0, 0, 0).poprawna) << dpm;
    EXPECT_FALSE(PoliczGeometrie(_ReceptyWymiary(), 2000, 3000, 10, 0.0, 0, 0, 0, 0).poprawna);
    EXPECT_FALSE(PoliczGeometrie(_ReceptyWymiary(), nan, 3000, 10, 1.0, 1, 0, 0, 0).poprawna);
    EXPECT_FALSE(PoliczGeometrie(_ReceptyWymiary(), 1e300, 3000, 10, 1.0, 1, 0, 0, 0).poprawna);
    // Casting NaN or an out-of-range double to int is undefined in C++, so T gives 0 for NaN and
    // the largest int for 1e300.
    EXPECT_EQ(T(nan), 0);
    EXPECT_EQ(T(-2.7), -2);
    EXPECT_EQ(T(1e300), std::numeric_limits<int>::max());
}

TEST(GeometriaRecepty, DzienDaty)
{
    // Day 0 is 30 December 1899 and an invalid date also gives 0, so the result alone cannot tell
    // them apart. The time is the fraction: noon on 10 January 1900 is 11.5.
    EXPECT_EQ(DzienDaty(QDateTime()), 0.0);
    EXPECT_EQ(DzienDaty(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    EXPECT_EQ(DzienDaty(QDateTime(QDate(1900, 1, 9), QTime(0, 0))), 10.0);
    EXPECT_EQ(DzienDaty(QDateTime(QDate(1900, 1, 10), QTime(12, 0))), 11.5);
    EXPECT_EQ(DzienDaty(QDateTime(QDate(2024, 1, 1), QTime(0, 0))), 45292.0);
}
