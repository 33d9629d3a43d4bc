// Unit conversions of the printed forms.
#include "printing/Jednostki.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace jednostki {

// Converts millimetres to device dots: whole millimetres through a rounded 64-bit integer ratio,
// fractional ones in floating point truncated toward zero. A zero divisor gives -1.
int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const std::int64_t n = std::int64_t(a) * b;
    const std::int64_t d = c;
    const bool negative = (n < 0) != (d < 0);
    const std::int64_t an = std::llabs(n), ad = std::llabs(d);
    const std::int64_t q = (an + ad / 2) / ad;
    return int(negative ? -q : q);
}

int MmNaPunkty(int mm, int dpi)
{
    // An inch is 127/5 mm, which keeps the ratio in integers: 10 mm at 600 dpi is 30000/127,
    // rounded to 236.
    return MulDiv(mm, dpi * 5, 127);
}

double PunktowNaMm(int dpi)
{
    return dpi / 2.54 * 0.1;
}

int MmNaPunktyUlamek(double mm, int dpi)
{
    return int(mm * PunktowNaMm(dpi));
}

int MilimetryNaPunkty(double mm, int dpi)
{
    if (mm == std::trunc(mm) && std::abs(mm) < 1e6)
        return MmNaPunkty(int(mm), dpi);
    return MmNaPunktyUlamek(mm, dpi);
}

} // namespace jednostki
