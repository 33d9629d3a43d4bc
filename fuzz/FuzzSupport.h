// Shared pieces of the fuzz targets: input bytes as text, and a failure that libFuzzer reports.
#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// The bytes read the way each reader gets its text: UTF-8 with broken sequences replaced.
inline QString text(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Stops the run with a message: libFuzzer keeps the input that led here.
[[noreturn]] inline void fail(const char* what, const QString& detail = QString())
{
    std::fprintf(stderr, "FUZZ FAILURE: %s\n%s\n", what, qPrintable(detail));
    std::abort();
}

inline void check(bool ok, const char* what, const QString& detail = QString())
{
    if (!ok)
        fail(what, detail);
}

} // namespace fuzz
