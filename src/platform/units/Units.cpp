// Unit conversions of the printed forms; see Units.h.
#include "platform/units/Units.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace units {

int mulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const std::int64_t n = std::int64_t(a) * b;
    const std::int64_t d = c;
    const bool negative = (n < 0) != (d < 0);
    const std::int64_t an = std::llabs(n), ad = std::llabs(d);
    // Adding half the divisor to magnitudes rounds halves away from zero: -5 x 1 / 2 gives (5 + 1)
    // / 2 = 3, then -3.
    const std::int64_t q = (an + ad / 2) / ad;
    return int(negative ? -q : q);
}

int mmToDots(int mm, int dpi)
{
    // 127 / 5 is 25.4, so the inch ratio stays in integers.
    return mulDiv(mm, dpi * 5, 127);
}

double dotsPerMm(int dpi)
{
    return dpi / 2.54 * 0.1;
}

int mmToDotsTruncated(double mm, int dpi)
{
    return int(mm * dotsPerMm(dpi));
}

int mmToDotsWholeRounded(double mm, int dpi)
{
    // The bound keeps the int cast in range. At 300 dpi 2.0 mm rounds to 24 dots, yet 2.01 mm
    // truncates to 23.
    if (mm == std::trunc(mm) && std::abs(mm) < 1e6)
        return mmToDots(int(mm), dpi);
    return mmToDotsTruncated(mm, dpi);
}

} // namespace units
