// Bound values, placeholders and the table a select reads.
#include "platform/jet/JetStatements.h"

#include "platform/jet/JetLexer.h"
#include "platform/jet/JetSql.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QSqlQuery>
#include <QTime>

namespace jet {

using lexer::Kind;

// The rvalue overload below repeats this list of types; a type converted here but missing there
// would be bound unconverted whenever a temporary is passed.
QVariant storageValue(const QVariant& value)
{
    if (value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        // In Qt 6 a QVariant holding an invalid QDate is not itself null, so it gets past the
        // first test and has to be turned into a null here. A valid 5 March 2024 becomes
        // "2024-03-05T00:00:00".
        return d.isValid() ? QVariant(storedDate(d)) : QVariant();
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return dt.isValid() ? QVariant(storedDate(dt)) : QVariant();
    }
    case QMetaType::QTime: {
        const QTime t = value.toTime();
        return t.isValid() ? QVariant(t.toString(QStringLiteral("HH:mm:ss"))) : QVariant();
    }
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    default:
        return value;
    }
}

QVariant storageValue(QVariant&& value)
{
    if (value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
    case QMetaType::Bool:
        // The const reference selects the converting overload, so this call does not recurse.
        return storageValue(std::as_const(value));
    default:
        return std::move(value);
    }
}

void bindNamed(QSqlQuery& query, const QString& sql, const Bindings& bindings)
{
    if (bindings.isEmpty())
        return;
    const lexer::Tokens t = lexer::tokenize(sql);
    QSet<QString> present;
    // Colon and word must be neighbouring tokens. Stopping one short keeps the look-ahead in
    // range, and an empty token list runs no pass.
    for (qsizetype i = 0; i + 1 < t.size(); ++i)
        if (t[i].isPunct(':') && t[i + 1].kind == Kind::Word)
            present.insert(t[i + 1].text);
    for (const auto& [name, value] : bindings) {
        const QString bare = name.startsWith(QLatin1Char(':')) ? name.mid(1) : name;
        // Names must match in letter case. Values without a placeholder here are skipped, so one
        // list can serve several statements that each use part of it.
        if (present.contains(bare))
            query.bindValue(QLatin1Char(':') + bare, storageValue(value));
    }
}

namespace {

// Needs a valid `i`. The parenthesis is required so that a column merely named count is not taken
// for a total, while "count (*)" with a space still is.
bool isAggregateCall(const lexer::Tokens& t, qsizetype i)
{
    bool aggregate = false;
    for (const char* w : {"count", "sum", "min", "max", "avg"})
        aggregate = aggregate || t[i].isWord(QLatin1StringView(w));
    const qsizetype open = lexer::skipSpace(t, i + 1);
    return aggregate && open < t.size() && t[open].isPunct('(');
}

} // namespace

// `table` is filled in even when rows cannot be written back: "select distinct a from T" gives T
// together with a reason.
SelectSource selectSource(const QString& jetSql)
{
    const lexer::Tokens t = lexer::tokenize(jetSql);
    SelectSource src;
    qsizetype i = lexer::skipSpace(t, 0);
    if (i >= t.size() || !t[i].isWord(QLatin1StringView("select"))) {
        src.notUpdatable = QStringLiteral("the statement is not a select");
        return src;
    }
    int depth = 0;
    qsizetype from = -1;
    // Only words outside parentheses count: in "select (select max(x) from B) from A" the inner
    // max and from sit at depth 1, so A is found. A reason does not end the loop, because the
    // table name is still needed.
    for (++i; i < t.size(); ++i) {
        if (t[i].isPunct('('))
            ++depth;
        else if (t[i].isPunct(')'))
            --depth;
        else if (depth == 0 && t[i].isWord(QLatin1StringView("distinct")))
            src.notUpdatable = QStringLiteral("the select has distinct rows");
        else if (depth == 0 && isAggregateCall(t, i))
            src.notUpdatable = QStringLiteral("the select computes totals");
        else if (depth == 0 && t[i].isWord(QLatin1StringView("from"))) {
            from = i;
            break;
        }
    }
    // A missing "from" becomes the end position, so one test covers it, a "from" with nothing
    // after it and a parenthesised source.
    const qsizetype nameAt = from < 0 ? t.size() : lexer::skipSpace(t, from + 1);
    if (nameAt >= t.size() || !(t[nameAt].kind == Kind::Word || t[nameAt].kind == Kind::Bracket
                                || t[nameAt].kind == Kind::Quoted)) {
        src.notUpdatable = QStringLiteral("the select reads no single table");
        return src;
    }
    src.table = lexer::unquoteIdentifier(t[nameAt]);
    if (!src.notUpdatable.isEmpty())
        return src;

    // After the table: an alias, where, order by are fine; more tables or grouping are not.
    depth = 0;
    bool tablePart = true;
    for (i = nameAt + 1; i < t.size(); ++i) {
        const lexer::Token& tok = t[i];
        if (tok.isPunct('('))
            ++depth;
        else if (tok.isPunct(')'))
            --depth;
        if (depth != 0)
            continue;
        if (tok.isWord(QLatin1StringView("where")))
            tablePart = false;
        // Stopping here keeps the comma in "from T order by a, b" from passing for a second table,
        // as `tablePart` is still true without a "where".
        if (tok.isWord(QLatin1StringView("order")))
            break;
        if (tablePart && (tok.isPunct(',') || tok.isWord(QLatin1StringView("join")))) {
            src.notUpdatable = QStringLiteral("the select reads more than one table");
            return src;
        }
        for (const char* w : {"group", "union", "having"}) {
            if (tok.isWord(QLatin1StringView(w))) {
                src.notUpdatable = QStringLiteral("the select groups or combines rows");
                return src;
            }
        }
    }
    return src;
}

} // namespace jet
