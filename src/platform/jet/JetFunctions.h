// The Polish collation "PL" and the case-insensitive LIKE / UPPER / LOWER installed on every
// connection to a data file. Private to the data-file layer.
#pragma once

#include <QString>

#include <vector>

struct sqlite3;

namespace jet::functions {

// Registers the collation and functions on the connection; returns an error text or "".
QString install(sqlite3* handle);

// The collation's order: Polish alphabetical, letter case ignored; 0 only for texts equal
// ignoring case. Exposed for tests and for sorting in memory the same way.
int comparePolish(const QString& a, const QString& b);

// SQL LIKE with % and _, an optional escape character, case ignored for all letters.
// `escape` is empty or one character.
bool like(const QString& pattern, const QString& text, const QString& escape = QString());

// A LIKE pattern parsed and case-folded once, to match many texts.
class LikePattern {
public:
    LikePattern(const QString& pattern, const QString& escape);
    bool matches(const QString& text) const;
    bool matches(const char* utf8, qsizetype size) const;
private:
    enum Kind { Literal, One, Many };
    struct Part {
        Kind kind;
        char32_t ch;
    };
    std::vector<Part> m_parts;
};

} // namespace jet::functions
