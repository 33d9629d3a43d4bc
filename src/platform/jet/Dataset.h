// A dataset in the manner of the Windows data-access components: a select whose rows are read
// into memory at once, a current row, field access by column name, and edit / insert / post /
// delete of single-table rows written back by the table's key with bound parameters.
#pragma once

#include "platform/jet/JetDatabase.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace jet {

class Dataset : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    explicit Dataset(Database* db = nullptr, QObject* parent = nullptr);
    ~Dataset() override;

    void setDatabase(Database* db) { m_db = db; }
    Database* database() const { return m_db; }

    // The Jet SQL text; it may hold named parameters ":name" bound with bindValue.
    void setSql(const QString& jetSql);
    QString sql() const { return m_sql; }
    void bindValue(const QString& name, const QVariant& value);
    void clearBindings();

    // Runs the select and reads all its rows; the current row is the first. Throws DatabaseError.
    void open();
    // Runs a statement without rows (insert, update, delete, create, alter); rows read before
    // are released first. Throws DatabaseError.
    void execSql();
    // Releases the rows; eof() and isEmpty() are then true.
    void close();
    bool active() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    // Navigation over the rows read. bof() is true after open()/first() and after prior() on
    // the first row; eof() after next() on the last row; both on no rows. The current row
    // stays the last (first) one then. last() and setRecNo() clear both.
    bool eof() const;          // past the last row (or no rows)
    bool bof() const;
    bool isEmpty() const;
    int recordCount() const;
    int recNo() const { return m_row; }   // 0-based current row, -1 when none
    void setRecNo(int row);
    void first();
    void last();
    void next();
    void prior();
    // Moves to the first row whose column equals the value; false when none.
    bool locate(const QString& column, const QVariant& value);

    // Fields of the current row. A column the result does not have throws DatabaseError;
    // on no current row every read gives null/empty.
    QStringList fieldNames() const { return m_columns; }
    bool hasField(const QString& column) const;
    QVariant value(const QString& column) const;
    bool isNull(const QString& column) const;
    QString asString(const QString& column) const;   // null -> ""
    int asInteger(const QString& column) const;      // null or not a number -> 0
    double asFloat(const QString& column) const;     // null -> 0
    bool asBoolean(const QString& column) const;     // null -> false; nonzero / "true" -> true
    QDateTime asDateTime(const QString& column) const; // null -> invalid QDateTime
    QVariant valueAt(int row, int column) const;
    QVariant valueAt(int row, const QString& column) const; // throws on an unknown column
    // The value of a row without a copy; a null value out of range.
    const QVariant& cellAt(int row, int column) const;
    // The place of a column in the rows (letter case ignored); throws on an unknown column.
    int fieldIndex(const QString& column) const { return columnIndex(column); }
    QDateTime asDateTimeAt(int row, const QString& column) const; // the date read of any row
    // The day of a date column (null -> invalid QDate); cheaper than the date-time for lists.
    QDate asDate(const QString& column) const;
    QDate asDateAt(int row, const QString& column) const;

    // Changes: edit() the current row or insert() a new one, setValue(...), then post().
    // post() writes only to the single table of the select, by its primary key, with bound
    // values; an inserted row gets its new key read back. cancel() drops the changes.
    // remove() deletes the current row. All throw DatabaseError on failure, and then the
    // rows in memory are unchanged (and a failed post stays in Edit/Insert for cancel()).
    // A posted insert joins the rows in memory at the end and becomes the current row.
    // Moving to another row while editing posts first; setValue outside Edit/Insert throws.
    void edit();
    void insert();
    void setValue(const QString& column, const QVariant& value);
    void setNull(const QString& column) { setValue(column, QVariant()); }
    void post();
    void cancel();
    void remove();

    // The table the select reads (first table after "from"), and its key column.
    QString tableName() const { return m_table; }
    QString keyColumn() const { return m_key; }

signals:
    // Each "about to" signal comes just before the change, for item models.
    void aboutToReset();
    void rowAboutToBeInserted(int row);
    void rowAboutToBeRemoved(int row);
    void reset();               // rows replaced (open/close)
    void rowChanged(int row);   // a row's values changed after post
    void rowInserted(int row);
    void rowRemoved(int row);
    void currentChanged(int row);

private:
    int columnIndex(const QString& column) const; // throws
    void requireDb() const;
    void requireActive() const;
    // The values reads see: the edit buffer while editing, else the current row; null if none.
    const QVector<QVariant>* currentValues() const;
    // Before moving: a pending edit or insert is posted, as the Windows data-access components do.
    void checkBrowse();
    void moveTo(int row);
    void setRows(QStringList columns, QVector<QVector<QVariant>> rows);
    void requireWritable() const;
    int keyIndex() const; // the key's column in the rows; throws when there is none
    // Replaces the row's table columns with what the table now holds for `where`.
    void refetch(QVector<QVariant>& row, const QString& where, const QVariant& arg) const;

    Database* m_db = nullptr;
    QString m_sql;
    QVector<QPair<QString, QVariant>> m_bindings;
    QStringList m_columns;
    QVector<QVector<QVariant>> m_rows;
    int m_row = -1;
    bool m_eof = true;
    bool m_bof = true;
    State m_state = State::Inactive;
    QVector<QVariant> m_buffer; // edit/insert buffer
    QVector<bool> m_changed;
    QString m_table;
    QString m_key;
    QString m_notUpdatable; // why post/remove are refused; "" when they are not
    // Columns found by name, as they were asked for: a list reads the same few names in every row.
    mutable QHash<QString, int> m_found;
};

// The day of a date value as a dataset holds it (what asDate reads); null -> invalid QDate.
QDate dateOf(const QVariant& value);

// Holds a dataset's change for one command: when the scope ends with the dataset still in
// Edit or Insert (a post that threw, an early return), the change is cancelled, so the dataset
// is in browse state again whatever happened. A command handler that edits a dataset makes one
// before edit()/insert():
//     jet::EditGuard guard(q);
//     q.edit(); q.setValue(...); q.post(); // a throw here leaves q in Browse
class EditGuard {
public:
    explicit EditGuard(Dataset& dataset) : m_dataset(dataset) {}
    ~EditGuard() { m_dataset.cancel(); } // cancel() does nothing in browse state
    EditGuard(const EditGuard&) = delete;
    EditGuard& operator=(const EditGuard&) = delete;

private:
    Dataset& m_dataset;
};

} // namespace jet
