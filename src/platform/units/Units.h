// Millimetres to printer dots as the printed forms measure them: whole millimetres through the
// Windows MulDiv rounding, fractional millimetres in floating point truncated toward zero. The
// form and page drawing use the horizontal resolution for vertical measures too.
#pragma once

namespace units {

// a x b / c rounded to the nearest integer, halves away from zero (64-bit intermediate); -1 when
// c is 0, as the Windows call.
int mulDiv(int a, int b, int c);

// Whole millimetres in dots: mulDiv(mm, dpi x 5, 127), i.e. mm x dpi / 25.4 rounded.
int mmToDots(int mm, int dpi);

// Fractional millimetres in dots: mm x dpi / 25.4, truncated toward zero.
int mmToDotsTruncated(double mm, int dpi);

// Millimetres that may be whole or not: whole ones as mmToDots, fractions as mmToDotsTruncated.
int mmToDotsWholeRounded(double mm, int dpi);

// Dots per millimetre, dpi / 2.54 x 0.1 in floating point.
double dotsPerMm(int dpi);

} // namespace units
