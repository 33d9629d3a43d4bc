// Tokenizer for the Jet SQL the program writes.
#include "platform/jet/JetLexer.h"

namespace jet::lexer {

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Index just past a quoted run starting at `from` (which holds the opening quote); a doubled
// closing quote stays inside. An unterminated run ends with the text.
qsizetype endOfQuoted(const QString& s, qsizetype from, QChar close, bool doubling)
{
    qsizetype i = from + 1;
    while (i < s.size()) {
        if (s[i] == close) {
            if (doubling && i + 1 < s.size() && s[i + 1] == close) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return s.size();
}

} // namespace

Tokens tokenize(const QString& sql)
{
    Tokens out;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        qsizetype end = i + 1;
        Kind kind = Kind::Punct;
        if (c.isSpace()) {
            while (end < n && sql[end].isSpace())
                ++end;
            kind = Kind::Space;
        } else if (isWordChar(c)) {
            while (end < n && isWordChar(sql[end]))
                ++end;
            kind = Kind::Word;
        } else if (c == QLatin1Char('\'')) {
            end = endOfQuoted(sql, i, c, true);
            kind = Kind::String;
        } else if (c == QLatin1Char('"')) {
            end = endOfQuoted(sql, i, c, true);
            kind = Kind::Quoted;
        } else if (c == QLatin1Char('[')) {
            end = endOfQuoted(sql, i, QLatin1Char(']'), false);
            kind = Kind::Bracket;
        } else if (c == QLatin1Char('#')) {
            // A date literal closes on the same line; a lone '#' stays punctuation.
            qsizetype j = i + 1;
            while (j < n && sql[j] != QLatin1Char('#') && sql[j] != QLatin1Char('\n'))
                ++j;
            if (j < n && sql[j] == QLatin1Char('#') && j > i + 1) {
                end = j + 1;
                kind = Kind::Hash;
            }
        }
        out.append(Token{kind, sql.mid(i, end - i)});
        i = end;
    }
    return out;
}

qsizetype skipSpace(const Tokens& tokens, qsizetype from)
{
    while (from < tokens.size() && tokens[from].kind == Kind::Space)
        ++from;
    return from;
}

QString unquoteIdentifier(const Token& token)
{
    const QString& t = token.text;
    if (token.kind == Kind::Bracket && t.size() >= 2 && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2);
    if (token.kind == Kind::Quoted && t.size() >= 2 && t.endsWith(QLatin1Char('"')))
        return t.mid(1, t.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    return t;
}

} // namespace jet::lexer
