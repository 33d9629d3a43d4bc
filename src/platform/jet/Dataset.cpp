// Dataset: rows read into memory at once (no statement stays open), written back by key.
#include "platform/jet/Dataset.h"
#include "platform/jet/JetDatabase.h"

#include "platform/jet/JetSql.h"
#include "platform/jet/JetStatements.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <optional>

namespace jet {

namespace {

// Holds the rows of one select in memory and writes changes back to their table one row at a time.
// Opening translates the SQL, binds the named values, copies every row and works out the source
// table and key that later writes need. Reads then come from those rows, or from a separate buffer
// while a row is being edited or inserted. Posting turns the changed columns of that buffer into
// an update or insert, reads the row back and returns to browsing. Moving to another row posts a
// pending change first, and closing drops it. Signals go out around each change, so that a
// listener can follow the rows.
QString quoteId(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// Bool counts as a number here, so a true cell equals 1 when compared and reads as 1 through the
// numeric getters.
bool isNumber(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// Accepts a decimal comma as well as a point: "1,5" fails the first conversion and gives 1.5 on
// the second. A text with both, such as "1,234.5", becomes "1.234.5", fails again and gives 0. The
// ok pointer must not be null, since it is read here.
double textToDouble(const QString& text, bool* ok)
{
    const QString t = text.trimmed();
    double d = t.toDouble(ok);
    if (!*ok)
        d = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(ok);
    return *ok ? d : 0.0;
}

bool sameValue(const QVariant& a, const QVariant& b)
{
    // Null equals null and nothing else, not even an empty text or 0.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    // One numeric side is enough to compare by value, so 3 matches the text "3,0". Two texts are
    // compared letter by letter, so "3,0" and "3.0" differ.
    if (isNumber(a) || isNumber(b)) {
        bool okA = false, okB = false;
        const double x = isNumber(a) ? a.toDouble() : textToDouble(a.toString(), &okA);
        const double y = isNumber(b) ? b.toDouble() : textToDouble(b.toString(), &okB);
        if ((isNumber(a) || okA) && (isNumber(b) || okB))
            return x == y;
    }
    // Also reached when one side is a number and the other is text that does not convert, as with
    // 5 and "abc".
    return a.toString() == b.toString();
}

// Null and unreadable values both give an invalid date-time. A date without a time becomes the
// start of that day.
QDateTime parseDateTime(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().startOfDay();
    const QString s = v.toString().trimmed();
    for (const char* format : {"yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss"}) {
        const QDateTime dt = QDateTime::fromString(s, QLatin1String(format));
        if (dt.isValid())
            return dt;
    }
    const QDate d = QDate::fromString(s, QStringLiteral("yyyy-MM-dd"));
    if (d.isValid())
        return QDateTime(d, QTime(0, 0));
    // Last try for the other ISO forms, such as a time with milliseconds.
    return QDateTime::fromString(s, Qt::ISODateWithMs);
}

} // namespace

// The day of a stored date, without the time zone work a date-time needs.
QDate dateOf(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    const QString s = v.toString().trimmed();
    // The length is tested before at(10), which would be out of range for a bare date of ten
    // characters. "2024-03-05T10:30:00" passes because a T follows the date, and its first ten
    // characters give the day.
    if (s.size() >= 10 && (s.size() == 10 || s.at(10) == QLatin1Char('T') || s.at(10) == QLatin1Char(' '))) {
        const QDate d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            return d;
    }
    return parseDateTime(v).date();
}

Dataset::Dataset(Database* db, QObject* parent) : QObject(parent), m_db(db) {}

Dataset::~Dataset() = default;

void Dataset::setSql(const QString& jetSql)
{
    // The rows belong to the old text, so they go at once. The bindings stay until
    // clearBindings().
    close();
    m_sql = jetSql;
}

void Dataset::bindValue(const QString& name, const QVariant& value)
{
    // Names are kept without the colon, so ":id" and "id" set the same binding and the later value
    // wins. Upper and lower case do count.
    const QString bare = name.startsWith(QLatin1Char(':')) ? name.mid(1) : name;
    for (auto& binding : m_bindings) {
        if (binding.first == bare) {
            binding.second = value;
            return;
        }
    }
    m_bindings.append({bare, value});
}

void Dataset::clearBindings() { m_bindings.clear(); }

void Dataset::requireDb() const
{
    if (!m_db || !m_db->isOpen())
        throw DatabaseError(QStringLiteral("the data file is not open"));
}

void Dataset::requireActive() const
{
    if (m_state == State::Inactive)
        throw DatabaseError(QStringLiteral("the dataset is not open"));
}

void Dataset::open()
{
    try {
        requireDb();
        const QStringList statements = translate(m_sql);
        // More than one statement would leave it unclear whose rows to hold, and an empty text
        // gives none to run.
        if (statements.size() != 1)
            throw DatabaseError(QStringLiteral("a dataset opens exactly one select"));
        const QString& sql = statements.first();

        QStringList columns;
        QVector<QVector<QVariant>> rows;
        {
            QSqlQuery q = m_db->prepared(sql);
            bindNamed(q, sql, m_bindings);
            if (!q.exec())
                throw DatabaseError(errorText(q.lastError()));
            const QSqlRecord record = q.record();
            for (int i = 0; i < record.count(); ++i)
                columns.append(record.fieldName(i));
            while (q.next()) {
                // The cells start as empty variants and null results are skipped, so a null is
                // stored without the type the driver gave it.
                QVector<QVariant> row(columns.size());
                for (int i = 0; i < columns.size(); ++i) {
                    const QVariant v = q.value(i);
                    if (!v.isNull())
                        row[i] = v;
                }
                rows.append(std::move(row));
            }
            // next() returns false both at the end and on a failure. Without this check, a read
            // that broke off would pass for a complete, shorter result.
            if (q.lastError().type() != QSqlError::NoError)
                throw DatabaseError(errorText(q.lastError()));
            m_db->keep(sql, std::move(q)); // finished: no statement may stay open to block later writes
        }

        const SelectSource source = selectSource(m_sql);
        m_table = source.table;
        m_notUpdatable = source.notUpdatable;
        // An empty key does not stop the select from opening. It matters when a row is updated or
        // deleted, where keyIndex() throws.
        m_key = m_table.isEmpty() ? QString() : m_db->tableKey(m_table);
        setRows(std::move(columns), std::move(rows));
    } catch (const DatabaseError&) {
        // A failed open leaves the dataset inactive and empty, so rows of an earlier open cannot
        // be taken for the new result.
        close();
        throw;
    }
}

void Dataset::setRows(QStringList columns, QVector<QVector<QVariant>> rows)
{
    emit aboutToReset();
    m_columns = std::move(columns);
    // The cached positions refer to the old column list and could point to a wrong or missing
    // column in the new one.
    m_found.clear();
    m_rows = std::move(rows);
    m_buffer.clear();
    m_changed.clear();
    m_state = State::Browse;
    m_row = m_rows.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.isEmpty();
    emit reset();
    // Sent even if the index was 0 before, because the row at that index is a different one now.
    emit currentChanged(m_row);
}

void Dataset::execSql()
{
    // The rows held so far are dropped before the statements run, so they are gone even when a
    // statement fails.
    close();
    requireDb();
    const QStringList statements = translate(m_sql);
    runStatements(m_db->connection(), statements, m_bindings);
    if (changesSchema(statements))
        m_db->forgetSchema();
}

// A pending edit or insert is discarded without posting. The SQL and the bindings are kept, so
// open() can run again. Closing an empty, inactive dataset sends no signal.
void Dataset::close()
{
    const bool had = m_state != State::Inactive || !m_rows.isEmpty() || !m_columns.isEmpty();
    if (had)
        emit aboutToReset();
    m_columns.clear();
    m_found.clear();
    m_rows.clear();
    m_buffer.clear();
    m_changed.clear();
    m_state = State::Inactive;
    const bool moved = m_row != -1;
    m_row = -1;
    m_eof = m_bof = true;
    m_table.clear();
    m_key.clear();
    m_notUpdatable.clear();
    if (had)
        emit reset();
    if (moved)
        emit currentChanged(-1);
}

bool Dataset::eof() const { return m_state == State::Inactive || m_rows.isEmpty() || m_eof; }
bool Dataset::bof() const { return m_state == State::Inactive || m_rows.isEmpty() || m_bof; }
bool Dataset::isEmpty() const { return m_rows.isEmpty(); }
int Dataset::recordCount() const { return int(m_rows.size()); }

// Called before the current row changes. If post() throws, the caller's move does not take place
// and the buffer is still there to correct or cancel.
void Dataset::checkBrowse()
{
    if (m_state == State::Edit || m_state == State::Insert)
        post();
}

void Dataset::moveTo(int row)
{
    if (row == m_row)
        return;
    m_row = row;
    emit currentChanged(row);
}

void Dataset::setRecNo(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // Choosing the row that is already current leaves a pending edit open. Posting an insert makes
    // the new row current, so the move to the wanted row must come after it.
    if (row != m_row)
        checkBrowse();
    m_eof = m_bof = false;
    moveTo(row);
}

void Dataset::first()
{
    checkBrowse();
    m_bof = true;
    m_eof = m_rows.isEmpty();
    if (!m_rows.isEmpty())
        moveTo(0);
}

void Dataset::last()
{
    checkBrowse();
    // Standing on the last row is not yet the end; it takes one more next() to set m_eof. A loop
    // that runs until eof() therefore still handles the last row.
    m_bof = m_eof = m_rows.isEmpty();
    if (!m_rows.isEmpty())
        moveTo(int(m_rows.size()) - 1);
}

void Dataset::next()
{
    checkBrowse();
    if (m_row + 1 < m_rows.size()) {
        m_bof = m_eof = false;
        moveTo(m_row + 1);
    } else {
        // The current row stays where it is. With three rows, the third next() after opening
        // leaves row 2 current and sets the end flag.
        m_eof = true;
    }
}

void Dataset::prior()
{
    checkBrowse();
    if (m_row > 0) {
        m_bof = m_eof = false;
        moveTo(m_row - 1);
    } else {
        m_bof = true;
    }
}

// Searches from the first row whatever the current one is, and stops at the first match. Without a
// match nothing moves and a pending edit stays pending. An unknown column throws.
bool Dataset::locate(const QString& column, const QVariant& value)
{
    const int c = columnIndex(column);
    // Converted in the same way as setValue() does it, so that the wanted value has the form of a
    // written one.
    const QVariant wanted = storageValue(value);
    for (int r = 0; r < m_rows.size(); ++r) {
        if (sameValue(m_rows[r][c], wanted)) {
            setRecNo(r);
            return true;
        }
    }
    return false;
}

// Remembers the position under the spelling asked for, so "Name" and "NAME" get an entry each and
// later lookups skip the scan. If two columns share a name, the first one is found.
int Dataset::columnIndex(const QString& column) const
{
    if (const auto found = m_found.constFind(column); found != m_found.cend())
        return *found;
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return *m_found.insert(column, i);
    throw DatabaseError(QStringLiteral("field %1 not found").arg(column));
}

bool Dataset::hasField(const QString& column) const
{
    for (const QString& c : m_columns)
        if (c.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// While editing or inserting this is the buffer, so the getters show values not yet posted. The
// pointer holds until the buffer or the rows change.
const QVector<QVariant>* Dataset::currentValues() const
{
    if (m_state == State::Edit || m_state == State::Insert)
        return &m_buffer;
    if (m_row < 0 || m_row >= m_rows.size())
        return nullptr;
    return &m_rows[m_row];
}

QVariant Dataset::value(const QString& column) const
{
    // Looked up before the row, so a wrong column name throws even when there is no row. A known
    // column without a row reads as null.
    const int c = columnIndex(column);
    const QVector<QVariant>* values = currentValues();
    return values ? values->at(c) : QVariant();
}

bool Dataset::isNull(const QString& column) const { return value(column).isNull(); }

QString Dataset::asString(const QString& column) const
{
    const QVariant v = value(column);
    return v.isNull() ? QString() : v.toString();
}

int Dataset::asInteger(const QString& column) const
{
    const QVariant v = value(column);
    if (v.isNull())
        return 0;
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Text such as "2,5" takes the
    // same rounding further down.
    if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float)
        return int(std::lround(v.toDouble()));
    if (isNumber(v))
        return int(v.toLongLong());
    bool ok = false;
    const int i = v.toString().trimmed().toInt(&ok);
    if (ok)
        return i;
    const double d = textToDouble(v.toString(), &ok);
    return ok ? int(std::lround(d)) : 0;
}

double Dataset::asFloat(const QString& column) const
{
    const QVariant v = value(column);
    if (v.isNull())
        return 0.0;
    if (isNumber(v))
        return v.toDouble();
    bool ok = false;
    return textToDouble(v.toString(), &ok);
}

bool Dataset::asBoolean(const QString& column) const
{
    const QVariant v = value(column);
    if (v.isNull())
        return false;
    if (isNumber(v))
        return v.toDouble() != 0.0;
    const QString s = v.toString().trimmed();
    if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double d = textToDouble(s, &ok);
    return ok && d != 0.0;
}

QDateTime Dataset::asDateTime(const QString& column) const { return parseDateTime(value(column)); }

// Reads the stored rows and not the edit buffer, so an unposted change does not show here. An
// index out of range gives an empty value.
QVariant Dataset::valueAt(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_columns.size())
        return {};
    return m_rows[row][column];
}

QVariant Dataset::valueAt(int row, const QString& column) const { return valueAt(row, columnIndex(column)); }

// Returns a reference to spare the copy that valueAt() makes. It must not be kept past a change of
// the rows.
const QVariant& Dataset::cellAt(int row, int column) const
{
    // Static, so that the reference returned for an index out of range stays valid after the call.
    static const QVariant none;
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_columns.size())
        return none;
    return m_rows[row][column];
}

QDateTime Dataset::asDateTimeAt(int row, const QString& column) const { return parseDateTime(valueAt(row, column)); }

QDate Dataset::asDate(const QString& column) const { return dateOf(value(column)); }

QDate Dataset::asDateAt(int row, const QString& column) const { return dateOf(valueAt(row, column)); }

void Dataset::edit()
{
    requireActive();
    // A second edit(), or one during an insert, must not overwrite the values already set in the
    // buffer.
    if (m_state != State::Browse)
        return;
    if (m_row < 0 || m_row >= m_rows.size())
        throw DatabaseError(QStringLiteral("there is no current row to edit"));
    m_buffer = m_rows[m_row];
    m_changed = QVector<bool>(m_columns.size(), false);
    m_state = State::Edit;
}

// The current row index does not move, so cancel() returns to the row that was current before.
void Dataset::insert()
{
    requireActive();
    checkBrowse();
    m_buffer = QVector<QVariant>(m_columns.size());
    m_changed = QVector<bool>(m_columns.size(), false);
    m_state = State::Insert;
}

void Dataset::setValue(const QString& column, const QVariant& value)
{
    if (m_state != State::Edit && m_state != State::Insert)
        throw DatabaseError(QStringLiteral("the dataset is not in edit or insert mode"));
    const int c = columnIndex(column);
    m_buffer[c] = storageValue(value);
    // Marked even when the new value equals the old one, so the column is written in either case.
    m_changed[c] = true;
}

// Checks what updates, inserts and deletes have in common. The key is left to keyIndex(), because
// an insert can do without one.
void Dataset::requireWritable() const
{
    requireDb();
    if (m_table.isEmpty() || !m_notUpdatable.isEmpty())
        throw DatabaseError(QStringLiteral("the rows of this select cannot be changed: %1")
                                .arg(m_notUpdatable.isEmpty() ? QStringLiteral("no table") : m_notUpdatable));
}

// The key must be among the selected columns, since its value in the row is what finds the record
// in the table.
int Dataset::keyIndex() const
{
    if (m_key.isEmpty())
        throw DatabaseError(QStringLiteral("the table %1 has no single-column key").arg(m_table));
    if (!hasField(m_key))
        throw DatabaseError(QStringLiteral("the select does not read the key %1 of the table %2").arg(m_key, m_table));
    return columnIndex(m_key);
}

// Reads the written row back, to pick up what the database itself filled in or changed, such as
// defaults. Columns are matched by name; one that the table does not have keeps the value it came
// with. The condition goes into the SQL as text, so values belong in arg.
void Dataset::refetch(QVector<QVariant>& row, const QString& where, const QVariant& arg) const
{
    const QString sql = QStringLiteral("select * from %1 where %2").arg(quoteId(m_table), where);
    std::optional<QSqlQuery> prepared;
    try {
        prepared.emplace(m_db->prepared(sql));
    } catch (const DatabaseError&) {
        // The write is already done at this point, so a failure here must not look like a failed
        // post.
        return;
    }
    QSqlQuery& q = *prepared;
    // Hands the query back on every way out of the function. It refers to sql and q, so it must be
    // declared after them and be destroyed before them.
    struct Keep {
        Database* db;
        const QString& sql;
        QSqlQuery& q;
        ~Keep() { db->keep(sql, std::move(q)); }
    } keep{m_db, sql, q};
    q.addBindValue(arg);
    if (!q.exec() || !q.next())
        return; // the write went through; keep what was written
    // The names read once: each fieldName() call copies a whole field description.
    const QSqlRecord record = q.record();
    QStringList names;
    names.reserve(record.count());
    for (int f = 0; f < record.count(); ++f)
        names.append(record.fieldName(f));
    for (int i = 0; i < m_columns.size(); ++i) {
        // A "select *" of the table reads its columns in the table's order: try that place first.
        const bool inPlace = i < names.size() && names[i].compare(m_columns[i], Qt::CaseInsensitive) == 0;
        // With the table order id, name, city and a select of id, city, column 0 matches in place,
        // while column 1 finds "name" there and scans from 0 to reach 2.
        for (int f = inPlace ? i : 0; f < names.size(); ++f) {
            if (names[f].compare(m_columns[i], Qt::CaseInsensitive) == 0) {
                const QVariant v = q.value(f);
                row[i] = v.isNull() ? QVariant() : v;
                break;
            }
        }
    }
}

// On any error before the write is done, the state and the buffer stay as they were, so the caller
// can correct the values and post again, or cancel.
void Dataset::post()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    requireWritable();

    QStringList names;
    QVariantList values;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_changed[i]) {
            names.append(quoteId(m_columns[i]));
            values.append(m_buffer[i]);
        }
    }

    if (m_state == State::Edit) {
        // With nothing changed there is no update to build, and no rowChanged is sent.
        if (names.isEmpty()) {
            cancel();
            return;
        }
        const int k = keyIndex();
        // Taken from the stored row, because the buffer may hold a new key while the table still
        // has the old one.
        const QVariant oldKey = m_rows[m_row][k];
        QSqlQuery q(m_db->connection());
        // The join puts " = ?, " between the names and the pattern adds the last " = ?". Columns a
        // and b give: set "a" = ?, "b" = ? where "id" = ?. The values are bound by position, so
        // they follow the order of the names and the key comes last.
        if (!q.prepare(QStringLiteral("update %1 set %2 = ? where %3 = ?")
                           .arg(quoteId(m_table), names.join(QStringLiteral(" = ?, ")), quoteId(m_key))))
            throw DatabaseError(errorText(q.lastError()));
        for (const QVariant& v : values)
            q.addBindValue(v);
        q.addBindValue(oldKey);
        if (!q.exec())
            throw DatabaseError(errorText(q.lastError()));
        // An update that matches no row is not an SQL error, so it has to be detected here.
        if (q.numRowsAffected() == 0)
            throw DatabaseError(QStringLiteral("the row to change is no longer in the table %1").arg(m_table));
        q.finish();

        QVector<QVariant> row = m_buffer;
        // After a change of the key the row is found under the new value.
        refetch(row, quoteId(m_key) + QStringLiteral(" = ?"), m_changed[k] ? m_buffer[k] : oldKey);
        m_rows[m_row] = row;
        // Browsing is restored before the signal, so a listener that reads the row gets the stored
        // values and not the buffer.
        m_state = State::Browse;
        m_buffer.clear();
        m_changed.clear();
        emit rowChanged(m_row);
        return;
    }

    // An insert with no columns set needs its own form, since an empty column list is not valid
    // SQL.
    const QString sql = names.isEmpty()
        ? QStringLiteral("insert into %1 default values").arg(quoteId(m_table))
        : QStringLiteral("insert into %1 (%2) values (%3)")
              .arg(quoteId(m_table), names.join(QStringLiteral(", ")),
                   QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    QSqlQuery q = m_db->prepared(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw DatabaseError(errorText(q.lastError()));
    // Read before the query is moved away by keep().
    const QVariant rowid = q.lastInsertId();
    m_db->keep(sql, std::move(q));

    // Starts from the buffer, so that the written values remain if the row cannot be read back.
    QVector<QVariant> row = m_buffer;
    if (rowid.isValid())
        refetch(row, QStringLiteral("rowid = ?"), rowid);
    const int at = int(m_rows.size());
    m_state = State::Browse;
    m_buffer.clear();
    m_changed.clear();
    // The new row goes to the end of the list, whatever the order of the select. A listener sees
    // the old count at this signal and the new one at the next.
    emit rowAboutToBeInserted(at);
    m_rows.append(row);
    emit rowInserted(at);
    m_bof = m_eof = false;
    moveTo(at);
}

void Dataset::cancel()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    m_state = State::Browse;
    m_buffer.clear();
    m_changed.clear();
}

void Dataset::remove()
{
    requireActive();
    if (m_state == State::Insert) {
        cancel(); // deleting a row not yet posted only drops it
        return;
    }
    // Drops the changes of a pending edit, so the delete works on the row as it is stored.
    cancel();
    if (m_row < 0 || m_row >= m_rows.size())
        throw DatabaseError(QStringLiteral("there is no current row to delete"));
    requireWritable();
    const int k = keyIndex();

    QSqlQuery q(m_db->connection());
    if (!q.prepare(QStringLiteral("delete from %1 where %2 = ?").arg(quoteId(m_table), quoteId(m_key))))
        throw DatabaseError(errorText(q.lastError()));
    q.addBindValue(m_rows[m_row][k]);
    if (!q.exec())
        throw DatabaseError(errorText(q.lastError()));
    q.finish();

    const int removed = m_row;
    emit rowAboutToBeRemoved(removed);
    m_rows.remove(removed);
    if (m_rows.isEmpty()) {
        m_row = -1;
        m_bof = m_eof = true;
    } else {
        // The row after the removed one moves up and becomes current. Of three rows, removing row
        // 1 keeps index 1, while removing row 2 steps back to 1.
        m_row = qMin(removed, int(m_rows.size()) - 1);
        m_bof = m_eof = false;
    }
    emit rowRemoved(removed);
    emit currentChanged(m_row); // the current row is another row now, even at the same index
}

} // namespace jet
