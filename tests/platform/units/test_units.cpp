// Millimetres to printer dots: whole millimetres rounded through mulDiv, fractions truncated.
#include "platform/units/Units.h"

#include <gtest/gtest.h>

namespace {

TEST(Units, MillimetresToDots)
{
    struct { int mm; int dpi; int dots; } whole[] = {
        {1, 600, 24}, {3, 600, 71}, {6, 600, 142}, {10, 600, 236}, {38, 600, 898}, {202, 600, 4772},
        {69, 600, 1630}, {93, 600, 2197}, {3, 300, 35}, {1, 300, 12}, {0, 600, 0}, {-3, 600, -71},
    };
    for (const auto& c : whole)
        EXPECT_EQ(units::mmToDots(c.mm, c.dpi), c.dots) << c.mm << " mm @" << c.dpi;
    struct { double mm; int dpi; int dots; } fractional[] = {
        {93.0, 600, 2196}, {3.0, 600, 70}, {6.0, 600, 141}, {93.5, 600, 2208}, {3.0, 300, 35}, {-3.0, 600, -70},
    };
    for (const auto& c : fractional)
        EXPECT_EQ(units::mmToDotsTruncated(c.mm, c.dpi), c.dots) << c.mm << " mm @" << c.dpi;
    // Either kind: whole millimetres rounded, fractions truncated (the document page margins).
    struct { double mm; int dpi; int dots; } either[] = {
        {20.0, 96, 76}, {20.0, 600, 472}, {3.0, 600, 71}, {12.5, 96, 47}, {93.5, 600, 2208}, {0.0, 600, 0},
    };
    for (const auto& c : either)
        EXPECT_EQ(units::mmToDotsWholeRounded(c.mm, c.dpi), c.dots) << c.mm << " mm @" << c.dpi;
    EXPECT_EQ(units::mulDiv(7, 3, 2), 11);    // 10.5 away from zero
    EXPECT_EQ(units::mulDiv(-7, 3, 2), -11);
    EXPECT_EQ(units::mulDiv(1, 1, 0), -1);
}

} // namespace
