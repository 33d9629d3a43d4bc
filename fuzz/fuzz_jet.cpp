// The Jet SQL lexer and translator, and the LIKE matching and Polish order installed on the
// data file: any text is handled, the lexer loses nothing, and quoted texts come out untouched.
#include "FuzzSupport.h"
#include "platform/jet/JetFunctions.h"
#include "platform/jet/JetLexer.h"
#include "platform/jet/JetSql.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString sql = fuzz::text(data, size);

    // Tokens: none empty, and together exactly the text.
    const jet::lexer::Tokens tokens = jet::lexer::tokenize(sql);
    QString joined;
    for (const jet::lexer::Token& t : tokens) {
        fuzz::check(!t.text.isEmpty(), "empty token", sql);
        joined += t.text;
        (void)jet::lexer::unquoteIdentifier(t);
    }
    fuzz::check(joined == sql, "tokens do not make up the text", sql);

    // Every complete '...' literal of the statement appears unchanged in the translation, but for
    // those inside a column's type arguments ("date(...)", "autoincrement(1, 1)"), which SQLite has
    // no place for: inside "create table T (...)" that is below the first level of parentheses,
    // in "alter table T add ..." below none.
    const QStringList out = jet::translate(sql);
    QString trimmed = sql.trimmed();
    while (trimmed.endsWith(QLatin1Char(';')))
        trimmed = trimmed.chopped(1).trimmed();
    const QString all = out.join(QLatin1Char('\n'));
    const jet::lexer::Tokens statement = jet::lexer::tokenize(trimmed);
    const qsizetype first = jet::lexer::skipSpace(statement, 0);
    const qsizetype second = jet::lexer::skipSpace(statement, first + 1);
    int columnDepth = 1000;
    if (second < statement.size() && statement[second].isWord(QLatin1StringView("table"))) {
        if (statement[first].isWord(QLatin1StringView("create")))
            columnDepth = 1;
        else if (statement[first].isWord(QLatin1StringView("alter")))
            columnDepth = 0;
    }
    // An autoincrement column drops its key clauses, "constraint <name> primary key" among them.
    for (const jet::lexer::Token& t : statement)
        if (t.isWord(QLatin1StringView("autoincrement")) || t.isWord(QLatin1StringView("counter")))
            columnDepth = -1;
    int depth = 0;
    for (const jet::lexer::Token& t : statement) {
        if (t.isPunct('('))
            ++depth;
        else if (t.isPunct(')'))
            --depth;
        else if (depth <= columnDepth && t.kind == jet::lexer::Kind::String && t.text.size() >= 2
                 && t.text.endsWith(QLatin1Char('\'')))
            fuzz::check(all.contains(t.text), "a quoted text was rewritten", sql + QStringLiteral("\n=>\n") + all);
    }

    // LIKE and the collation: the text split at its first newline gives pattern and subject.
    const qsizetype nl = sql.indexOf(QLatin1Char('\n'));
    const QString pattern = nl < 0 ? sql : sql.left(nl);
    const QString subject = nl < 0 ? QString() : sql.mid(nl + 1);
    (void)jet::functions::like(pattern, subject);
    (void)jet::functions::like(pattern, subject, QStringLiteral("\\"));
    fuzz::check(jet::functions::like(QStringLiteral("%"), subject), "% does not match everything", subject);
    const int ab = jet::functions::comparePolish(pattern, subject);
    const int ba = jet::functions::comparePolish(subject, pattern);
    fuzz::check((ab > 0) == (ba < 0) && (ab == 0) == (ba == 0), "the Polish order is not antisymmetric",
                pattern + QStringLiteral(" | ") + subject);
    fuzz::check(jet::functions::comparePolish(subject, subject) == 0, "a text differs from itself", subject);
    return 0;
}
