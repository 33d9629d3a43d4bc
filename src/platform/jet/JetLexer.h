// Splits Jet SQL text into tokens so rewrites never touch quoted literals or identifiers.
// Private to the data-file layer.
#pragma once

#include <QString>
#include <QVector>

namespace jet::lexer {

enum class Kind {
    Space,   // a run of blanks, tabs or line breaks
    Word,    // identifier, keyword or number
    String,  // '...' with doubled quotes inside
    Quoted,  // "..." (Jet string or identifier; passed through as written)
    Bracket, // [identifier]
    Hash,    // #...# (a date literal)
    Punct    // any other single character
};

struct Token {
    Kind kind;
    QString text;

    bool isWord(QLatin1StringView word) const
    {
        return kind == Kind::Word && text.compare(word, Qt::CaseInsensitive) == 0;
    }
    bool isPunct(char c) const { return kind == Kind::Punct && text.size() == 1 && text[0] == QLatin1Char(c); }
};

using Tokens = QVector<Token>;

Tokens tokenize(const QString& sql);

// Index of the next token that is not blank, starting at `from`; tokens.size() when none.
qsizetype skipSpace(const Tokens& tokens, qsizetype from);

// An identifier token without its quoting ([x], "x"); other tokens as written.
QString unquoteIdentifier(const Token& token);

} // namespace jet::lexer
