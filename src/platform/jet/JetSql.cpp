// Jet -> SQLite translation on tokens: literals in quotes are never rewritten.
#include "platform/jet/JetSql.h"

#include "platform/jet/JetLexer.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QTime>

namespace jet {

using lexer::Kind;
using lexer::Token;
using lexer::Tokens;

namespace {

// The leading blank lets translateColumn append this straight after a type. The name must stay the
// one functions::install registers, because SQLite refuses to compare or sort such a column on a
// connection without that collation.
const QString kCollate = QStringLiteral(" collate PL");

Token word(const QString& text) { return Token{Kind::Word, text}; }
Token space() { return Token{Kind::Space, QStringLiteral(" ")}; }

// #MM-dd-yyyy#, #MM/dd/yyyy#, optionally with " hh:nn[:ss] [AM|PM]"; also #yyyy-MM-dd#.
QString dateLiteral(const QString& hashed)
{
    // No text fits both patterns: this one starts with at most two digits, the next with four. So
    // #03-05-2024# is read here, month first, as 5 March, and #2024-03-05# falls through to the
    // ISO pattern.
    static const QRegularExpression us(QStringLiteral(
        R"(^\s*(\d{1,2})[-/](\d{1,2})[-/](\d{4})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?\s*([AaPp][Mm])?)?\s*$)"));
    static const QRegularExpression iso(QStringLiteral(
        R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})(?:[T\s]+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?\s*([AaPp][Mm])?)?\s*$)"));
    // The tokenizer makes a Hash token only when both '#' are there with something between them,
    // so cutting one character off each end is enough.
    const QString inner = hashed.mid(1, hashed.size() - 2);
    int y = 0, m = 0, d = 0;
    QRegularExpressionMatch match = us.match(inner);
    if (match.hasMatch()) {
        m = match.captured(1).toInt();
        d = match.captured(2).toInt();
        y = match.captured(3).toInt();
    } else {
        match = iso.match(inner);
        if (!match.hasMatch())
            return {};
        y = match.captured(1).toInt();
        m = match.captured(2).toInt();
        d = match.captured(3).toInt();
    }
    // Impossible dates are refused, not reinterpreted: #13/05/2024# has month 13 and is not
    // retried day first. The empty result makes rewriteLiterals leave the token as written.
    const QDate date(y, m, d);
    if (!date.isValid())
        return {};
    // A date without a time is that day at midnight, stored in the one form of every date.
    QTime time(0, 0);
    // The 12-hour clock needs both ends handled: 1:05 PM becomes 13:05, 12:30 PM stays 12:30 and
    // 12:30 AM becomes 00:30. An hour already above 12 is kept even with PM.
    if (match.hasCaptured(4)) {
        int h = match.captured(4).toInt();
        const QString ampm = match.captured(7).toLower();
        if (ampm == QLatin1String("pm") && h < 12)
            h += 12;
        else if (ampm == QLatin1String("am") && h == 12)
            h = 0;
        // Without seconds the sixth group is empty and toInt() gives 0. The pattern lets through
        // values such as 25:70, so the validity check below is what rejects them.
        time = QTime(h, match.captured(5).toInt(), match.captured(6).toInt());
        if (!time.isValid())
            return {};
    }
    return QLatin1Char('\'') + storedDate(QDateTime(date, time)) + QLatin1Char('\'');
}

// Index of the nearest token before `i` that is not blank, or -1 when there is none; callers must
// test for that before indexing.
qsizetype prevNonSpace(const Tokens& t, qsizetype i)
{
    --i;
    while (i >= 0 && t[i].kind == Kind::Space)
        --i;
    return i;
}

// "select [distinct] top N ..." -> "select [distinct] ... limit N", within the select's own
// parentheses when it is a subquery.
void moveTopToLimit(Tokens& t)
{
    // Works in place, so the size is read again on every pass. For "select top 5 a from t" the
    // tokens "top", "5" and the blanks after them go, and the result is "select a from t limit 5".
    // The scan then goes on behind the outer select, which is how subqueries get their own limit.
    for (qsizetype s = 0; s < t.size(); ++s) {
        if (!t[s].isWord(QLatin1StringView("select")))
            continue;
        qsizetype i = lexer::skipSpace(t, s + 1);
        if (i < t.size() && (t[i].isWord(QLatin1StringView("distinct")) || t[i].isWord(QLatin1StringView("all"))))
            i = lexer::skipSpace(t, i + 1);
        if (i >= t.size() || !t[i].isWord(QLatin1StringView("top")))
            continue;
        const qsizetype numberAt = lexer::skipSpace(t, i + 1);
        if (numberAt >= t.size() || t[numberAt].kind != Kind::Word)
            continue;
        bool isNumber = false;
        t[numberAt].text.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        const qsizetype after = lexer::skipSpace(t, numberAt + 1);
        // LIMIT counts rows and cannot express a share of them, so "top 10 percent" is left as
        // written.
        if (after < t.size() && t[after].isWord(QLatin1StringView("percent")))
            continue;
        const QString count = t[numberAt].text;
        // Drop "top N" and the blanks after it.
        t.remove(i, after - i);

        // Looks for the end of this select: the first ')' it did not open itself, or the end of
        // the statement. In "x in (select top 1 a from f(b))" the parenthesis of f is counted in
        // and out, and the limit lands before the last ')'.
        qsizetype end = i;
        int depth = 0;
        for (; end < t.size(); ++end) {
            if (t[end].isPunct('(')) {
                ++depth;
            } else if (t[end].isPunct(')')) {
                if (depth == 0)
                    break;
                --depth;
            }
        }
        // Steps back over blanks so that the limit follows the last real token; the limit brings
        // its own blank.
        while (end > i && t[end - 1].kind == Kind::Space)
            --end;
        const Tokens limit{space(), word(QStringLiteral("limit")), space(), word(count)};
        for (qsizetype k = 0; k < limit.size(); ++k)
            t.insert(end + k, limit[k]);
    }
}

// Rewrites that apply anywhere: date literals, True/False, Now()/Date()/Time().
void rewriteLiterals(Tokens& t)
{
    for (qsizetype i = 0; i < t.size(); ++i) {
        Token& tok = t[i];
        if (tok.kind == Kind::Hash) {
            const QString lit = dateLiteral(tok.text);
            // A literal that could not be read keeps its '#' signs rather than turning into an
            // empty string, which would be a different value.
            if (!lit.isEmpty())
                tok = Token{Kind::String, lit};
            continue;
        }
        if (tok.kind != Kind::Word)
            continue;
        const qsizetype prev = prevNonSpace(t, i);
        if (prev >= 0 && t[prev].isPunct('.'))
            continue; // a qualified column such as t.date
        if (tok.isWord(QLatin1StringView("true"))) {
            tok.text = QStringLiteral("1");
        } else if (tok.isWord(QLatin1StringView("false"))) {
            tok.text = QStringLiteral("0");
        } else if (tok.isWord(QLatin1StringView("now")) || tok.isWord(QLatin1StringView("date"))
                   || tok.isWord(QLatin1StringView("time"))) {
            const qsizetype open = lexer::skipSpace(t, i + 1);
            // The empty parentheses are what tell the function from a name. translateColumn runs
            // this over whole column definitions, so the bare type in "born date" must come
            // through untouched, as must a call with arguments.
            if (open >= t.size() || !t[open].isPunct('('))
                continue;
            const qsizetype close = lexer::skipSpace(t, open + 1);
            if (close >= t.size() || !t[close].isPunct(')'))
                continue;
            QString repl;
            // The first two forms have the same layout as storedDate, so they compare correctly as
            // text with stored dates; Date() is midnight of the day. SQLite evaluates them when
            // the statement runs, so a translation can be kept and reused.
            if (tok.isWord(QLatin1StringView("now")))
                repl = QStringLiteral("strftime('%Y-%m-%dT%H:%M:%S','now','localtime')");
            else if (tok.isWord(QLatin1StringView("date")))
                repl = QStringLiteral("strftime('%Y-%m-%dT00:00:00','now','localtime')");
            else
                repl = QStringLiteral("time('now','localtime')");
            // Takes out everything from behind the name up to and including ')'. Only later tokens
            // go, so `tok` still refers to the element at `i`.
            t.remove(i + 1, close - i);
            tok = Token{Kind::Punct, repl}; // emitted as written, never matched again
        }
    }
}

// Joins the texts of t[from, to). With `collapse` a run of blanks or line breaks becomes one
// blank, and those at either end vanish; without it the inner spacing stays as written.
QString join(const Tokens& t, qsizetype from, qsizetype to, bool collapse)
{
    QString out;
    for (qsizetype i = from; i < to; ++i) {
        if (collapse && t[i].kind == Kind::Space) {
            if (!out.isEmpty() && i + 1 < to)
                out += QLatin1Char(' ');
            continue;
        }
        out += t[i].text;
    }
    return out.trimmed();
}

// The generic path: the statement as written with the literal rewrites.
QString translateGeneric(Tokens t)
{
    // `t` is a copy, so the caller's tokens stay as they were.
    moveTopToLimit(t);
    rewriteLiterals(t);
    return join(t, 0, t.size(), false);
}

// Splits t[from, to) at the commas outside parentheses; each part as a token range.
QVector<QPair<qsizetype, qsizetype>> splitTopLevel(const Tokens& t, qsizetype from, qsizetype to)
{
    // The comma in "decimal(10,2)" sits at depth 1 and does not split. Empty ranges are kept, as
    // after a trailing comma, so callers have to skip them.
    QVector<QPair<qsizetype, qsizetype>> parts;
    int depth = 0;
    qsizetype start = from;
    for (qsizetype i = from; i < to; ++i) {
        if (t[i].isPunct('('))
            ++depth;
        else if (t[i].isPunct(')'))
            --depth;
        else if (depth == 0 && t[i].isPunct(',')) {
            parts.append({start, i});
            start = i + 1;
        }
    }
    parts.append({start, to});
    return parts;
}

// Index of the ')' matching the '(' at `open`; t.size() when unbalanced.
qsizetype matchingParen(const Tokens& t, qsizetype open)
{
    // Parentheses inside quoted text or brackets are part of other tokens and do not count. `open`
    // must point at a '(' for the depth to start at 1.
    int depth = 0;
    for (qsizetype i = open; i < t.size(); ++i) {
        if (t[i].isPunct('('))
            ++depth;
        else if (t[i].isPunct(')') && --depth == 0)
            return i;
    }
    return t.size();
}

// Only bare words match: a column written [check] is a Bracket token and is still treated as a
// column.
bool startsTableConstraint(const Token& tok)
{
    for (const char* w : {"constraint", "primary", "foreign", "unique", "check"})
        if (tok.isWord(QLatin1StringView(w)))
            return true;
    return false;
}

// Removes "[constraint name] primary key", "not null" and "null" from a column's constraints:
// an autoincrement column states them itself.
Tokens withoutKeyClauses(const Tokens& rest)
{
    // a, b, c and d are the next four tokens that are not blank, or rest.size() past the end. "
    // not null constraint pk primary key" is used up in two steps, first to b and then to d, and
    // leaves nothing. A key clause left in would give the table a second primary key, which SQLite
    // refuses.
    Tokens out;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const qsizetype a = lexer::skipSpace(rest, i);
        if (a >= rest.size())
            break;
        const qsizetype b = lexer::skipSpace(rest, a + 1);
        const qsizetype c = b < rest.size() ? lexer::skipSpace(rest, b + 1) : rest.size();
        const qsizetype d = c < rest.size() ? lexer::skipSpace(rest, c + 1) : rest.size();
        if (rest[a].isWord(QLatin1StringView("not")) && b < rest.size() && rest[b].isWord(QLatin1StringView("null"))) {
            i = b;
        } else if (rest[a].isWord(QLatin1StringView("null"))) {
            i = a;
        } else if (rest[a].isWord(QLatin1StringView("primary")) && b < rest.size()
                   && rest[b].isWord(QLatin1StringView("key"))) {
            i = b;
        } else if (rest[a].isWord(QLatin1StringView("constraint")) && d < rest.size()
                   && rest[c].isWord(QLatin1StringView("primary")) && rest[d].isWord(QLatin1StringView("key"))) {
            i = d;
        } else {
            // The blanks were skipped while looking ahead, so one is put back before each kept
            // token to stop words running together.
            out.append(space());
            out.append(rest[a]);
            i = a;
        }
    }
    return out;
}

bool mentionsCollate(const Tokens& rest)
{
    for (const Token& tok : rest)
        if (tok.isWord(QLatin1StringView("collate")))
            return true;
    return false;
}

// One column definition "name type[(args)] constraints..." in SQLite terms.
QString translateColumn(Tokens t)
{
    // Literals go first, so a date or True in a default is already in SQLite's form when the
    // constraints are copied. "name varchar(50) not null" comes out as "name varchar(50) collate
    // PL not null".
    rewriteLiterals(t);
    const qsizetype nameAt = lexer::skipSpace(t, 0);
    if (nameAt >= t.size())
        return {};
    const qsizetype typeAt = lexer::skipSpace(t, nameAt + 1);
    // No type to map, so the definition goes through with only its literals rewritten.
    if (typeAt >= t.size() || t[typeAt].kind != Kind::Word)
        return join(t, 0, t.size(), true);

    // Arguments are gathered without blanks, "( 50 )" as "(50)". The branches below that do not
    // use them drop them.
    QString args;
    qsizetype restAt = typeAt + 1;
    const qsizetype open = lexer::skipSpace(t, typeAt + 1);
    if (open < t.size() && t[open].isPunct('(')) {
        const qsizetype close = matchingParen(t, open);
        if (close >= t.size()) // unbalanced: as written, for SQLite to refuse rather than lose the rest
            return join(t, 0, t.size(), true);
        for (qsizetype i = open; i <= close && i < t.size(); ++i)
            if (t[i].kind != Kind::Space)
                args += t[i].text;
        restAt = close + 1;
    }
    Tokens rest = t.mid(qMin(restAt, t.size()));

    const QString type = t[typeAt].text.toLower();
    QString newType;
    bool text = false;
    // "id counter not null primary key" becomes "id integer primary key autoincrement". Arguments
    // such as the seed and step in "counter(1,1)" are dropped.
    if (type == QLatin1String("autoincrement") || type == QLatin1String("counter")) {
        newType = QStringLiteral("integer primary key autoincrement");
        rest = withoutKeyClauses(rest);
    } else if (type == QLatin1String("varchar") || type == QLatin1String("char") || type == QLatin1String("text")
               || type == QLatin1String("nvarchar") || type == QLatin1String("nchar")) {
        newType = type + args;
        text = true;
    } else if (type == QLatin1String("memo") || type == QLatin1String("longtext")) {
        newType = QStringLiteral("text");
        text = true;
    } else if (type == QLatin1String("int") || type == QLatin1String("integer") || type == QLatin1String("long")
               || type == QLatin1String("smallint") || type == QLatin1String("short") || type == QLatin1String("byte")) {
        // The exact word matters to SQLite: "id long primary key" becomes "id integer primary
        // key", which makes the column an alias of the rowid. With "int" it would be an ordinary
        // column.
        newType = QStringLiteral("integer");
    } else if (type == QLatin1String("logical") || type == QLatin1String("bit") || type == QLatin1String("yesno")) {
        // Holds the 1 and 0 that rewriteLiterals writes for True and False.
        newType = QStringLiteral("boolean");
    } else if (type == QLatin1String("double") || type == QLatin1String("float") || type == QLatin1String("single")) {
        newType = QStringLiteral("double");
    } else if (type == QLatin1String("date") || type == QLatin1String("datetime")) {
        newType = type;
    } else {
        newType = t[typeAt].text + args;
    }

    QString out = t[nameAt].text + QLatin1Char(' ') + newType;
    // A collation named in the definition wins; adding ours as well would leave the column with
    // two.
    if (text && !mentionsCollate(rest))
        out += kCollate;
    const QString restText = join(rest, 0, rest.size(), true);
    if (!restText.isEmpty())
        out += QLatin1Char(' ') + restText;
    return out;
}

QStringList translateCreateTable(const Tokens& t, qsizetype tableWord)
{
    // The first '(' opens the column list, and whatever stands between "table" and it, such as "if
    // not exists T", is copied into the new statement.
    qsizetype open = tableWord + 1;
    while (open < t.size() && !t[open].isPunct('('))
        ++open;
    if (open >= t.size())
        return {translateGeneric(t)}; // "create table x as select ..." and the like
    const qsizetype close = matchingParen(t, open);
    if (close >= t.size())
        return {translateGeneric(t)}; // unbalanced: never a valid table made of part of it

    QStringList defs;
    for (const auto& [from, to] : splitTopLevel(t, open + 1, close)) {
        const qsizetype first = lexer::skipSpace(t, from);
        if (first >= to)
            continue;
        // Constraints have no type to map, and translateColumn would take their second word for
        // one.
        if (startsTableConstraint(t[first])) {
            Tokens part = t.mid(from, to - from);
            rewriteLiterals(part);
            defs.append(join(part, 0, part.size(), true));
        } else {
            defs.append(translateColumn(t.mid(from, to - from)));
        }
    }
    QString out = QStringLiteral("create table ") + join(t, tableWord + 1, open, true) + QStringLiteral(" (")
        + defs.join(QStringLiteral(", ")) + QLatin1Char(')');
    // Keeps what follows the list, such as "without rowid".
    if (close + 1 < t.size()) {
        Tokens tail = t.mid(close + 1);
        rewriteLiterals(tail);
        const QString tailText = join(tail, 0, tail.size(), true);
        if (!tailText.isEmpty())
            out += QLatin1Char(' ') + tailText;
    }
    return {out};
}

// "alter table T add a t1, b t2" -> one "alter table T add column" per column.
QStringList translateAlterAdd(const Tokens& t, qsizetype nameAt, qsizetype addAt)
{
    // SQLite adds one column per statement, so "add a long, b memo" gives two: "... add column a
    // integer" and "... add column b text collate PL". They take effect one by one: run outside a
    // transaction, a failure in the second leaves the first column added.
    qsizetype from = lexer::skipSpace(t, addAt + 1);
    if (from < t.size() && t[from].isWord(QLatin1StringView("column")))
        from = lexer::skipSpace(t, from + 1);
    if (from >= t.size() || startsTableConstraint(t[from]))
        return {translateGeneric(t)};

    const QString head = QStringLiteral("alter table ") + t[nameAt].text + QStringLiteral(" add column ");
    QStringList out;
    for (const auto& [a, b] : splitTopLevel(t, from, t.size())) {
        const QString column = translateColumn(t.mid(a, b - a));
        if (!column.isEmpty())
            out.append(head + column);
    }
    return out;
}

} // namespace

// Gives local time without offset or milliseconds, and an empty text for an invalid date. The
// fields have fixed widths, largest unit first, so for four-digit years text order is also time
// order.
QString storedDate(const QDateTime& dt)
{
    if (!dt.isValid())
        return {};
    const QDateTime local = dt.timeSpec() == Qt::LocalTime ? dt : dt.toLocalTime();
    return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

static QStringList translateAnew(const QString& jetSql)
{
    // Trailing semicolons must go before moveTopToLimit runs, or the limit would be put behind
    // them. Text with nothing else in it gives an empty list.
    QString sql = jetSql.trimmed();
    while (sql.endsWith(QLatin1Char(';')))
        sql = sql.chopped(1).trimmed();
    const Tokens t = lexer::tokenize(sql);
    if (t.isEmpty())
        return {};

    const qsizetype first = lexer::skipSpace(t, 0);
    const qsizetype second = lexer::skipSpace(t, first + 1);
    // Only "create table" and "alter table ... add" need their columns mapped; the rest, "create
    // index" and "alter table ... drop" included, takes the generic path.
    if (first < t.size() && second < t.size() && t[second].isWord(QLatin1StringView("table"))) {
        if (t[first].isWord(QLatin1StringView("create")))
            return translateCreateTable(t, second);
        if (t[first].isWord(QLatin1StringView("alter"))) {
            const qsizetype nameAt = lexer::skipSpace(t, second + 1);
            const qsizetype addAt = nameAt < t.size() ? lexer::skipSpace(t, nameAt + 1) : t.size();
            if (addAt < t.size() && t[addAt].isWord(QLatin1StringView("add")))
                return translateAlterAdd(t, nameAt, addAt);
        }
    }
    return {translateGeneric(t)};
}

QStringList translate(const QString& jetSql)
{
    // The same few statements run again and again (a set saved, a range checked, for every pad of
    // an import): each is translated once. Bounded: emptied when full.
    static thread_local QHash<QString, QStringList> done;
    // The key is the exact text, so statements that differ only in a literal or in spacing are
    // kept apart. Reuse is sound because the translation depends on nothing but that text.
    if (const auto it = done.constFind(jetSql); it != done.constEnd())
        return *it;
    if (done.size() >= 256)
        done.clear();
    // Returned by value, so a later clear() cannot touch a list the caller still holds.
    return *done.insert(jetSql, translateAnew(jetSql));
}

} // namespace jet
