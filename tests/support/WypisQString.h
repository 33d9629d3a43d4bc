// How a failed check prints a QString: its text as UTF-8 in double quotes, not its UTF-16 code
// units as bytes. GoogleTest finds it by argument-dependent lookup (QString is in the global
// namespace), also inside containers such as QStringList; TestEnv.h includes it, so every test
// that includes that header sees it.
#pragma once

#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
