// What both symbologies here encode: an even count of ASCII digits (subset C of Code 128 and
// Interleaved 2 of 5 both pack digits in pairs).
#pragma once

#include <QString>

namespace barcode_detail {

inline bool evenAsciiDigits(const QString& digits)
{
    if (digits.isEmpty() || digits.size() % 2 != 0)
        return false;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace barcode_detail
