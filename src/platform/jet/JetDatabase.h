// The data file: one SQLite file that speaks the Access (Jet) SQL dialect of the program.
// Statements are translated (JetSql.h) and run through Qt Sql; foreign keys and the Polish
// case-insensitive collation and LIKE are installed on every connection.
#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>
#include <span>
#include <stdexcept>

class QSqlError;
struct sqlite3_stmt;

namespace jet {

// The driver's own text of an error, or Qt's when the driver gave none.
QString errorText(const QSqlError& e);

// Raised by datasets for errors the callers do not catch themselves (missing column,
// failed post), and by Database::open. what() is the driver's text.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing SQLite file. A missing file is never created; a file that is not an
    // SQLite database (or is damaged) is refused. Throws DatabaseError with the reason.
    void open(const QString& path);
    void close();
    bool isOpen() const;
    QString path() const { return m_path; }
    // The open file was deleted or another file was put in its place while it was open: writes
    // then fail as on a read-only file.
    bool fileMoved();

    // Creates a new empty SQLite data file (readable and writable by its owner only).
    // Fails when the file exists. Throws DatabaseError.
    static void createEmpty(const QString& path);

    // Runs one Jet statement that returns no rows. Throws DatabaseError.
    void execute(const QString& jetSql);

    // A write transaction: it takes the file's write lock at once (BEGIN IMMEDIATE), waiting for
    // another program's at most kBusyTimeoutMs, so nothing another program commits can come
    // between what the transaction reads and what it writes. False when it could not begin
    // (`transactionError` holds the driver's text: "database is locked" when the wait ran out).
    bool transaction();
    bool commit();
    bool rollback();
    QString transactionError() const { return m_transactionError; }
    // A transaction (begun by SQL or by transaction(), or a savepoint) is open on this connection.
    bool inTransaction();
    // How long a statement waits for another program's lock on the file before it fails.
    static constexpr int kBusyTimeoutMs = 5000;

    // `watcher` is called with the rowid of every row a statement of this connection inserts,
    // changes or deletes in `table` (also of rows a later rollback takes back); one watcher a
    // connection, until the connection closes or an empty watcher is set.
    void watchRows(const QString& table, std::function<void(qint64)> watcher);

    QSqlDatabase& connection() { return m_db; }

    // Statements prepared once and run again: parsing and planning a statement costs SQLite
    // more than running it. `prepared` takes a statement of this text out of those kept (or
    // prepares it; throws DatabaseError), `keep` puts it back finished, so it holds no lock
    // while it waits. Its bound values are replaced on the next run.
    QSqlQuery prepared(const QString& sql);
    void keep(const QString& sql, QSqlQuery query);
    // Runs a statement of the program's own (SQLite's dialect) straight through SQLite, prepared
    // once and kept: for statements run many thousand times in a row, where the SQL layer's
    // binding costs more than SQLite's work. `values` are bound in order; each row read is handed
    // to `row` (its columns as integers, reals, texts, blobs or null), which returns false to stop.
    // The statement is left finished. Returns the rowid of the last insert. Throws DatabaseError.
    qint64 runDirect(const QString& sql, const QVariantList& values = {},
                     const std::function<bool(const QVariantList&)>& row = {});
    // The same with the values in an array of the caller's (a row of many columns built without
    // a list).
    qint64 runDirectValues(const QString& sql, std::span<const QVariant> values,
                           const std::function<bool(const QVariantList&)>& row = {});
    // The single-column primary key of a table, "" when it has none; read once a table.
    QString tableKey(const QString& table);
    // After a statement that may have changed the schema: nothing kept is trusted any more.
    void forgetSchema();

private:
    QString m_name;
    QString m_path;
    QSqlDatabase m_db;
    QHash<QString, QSqlQuery> m_kept;
    QHash<QString, sqlite3_stmt*> m_direct;
    // The UTF-8 of the texts runDirect binds, reused from run to run; a statement run from inside
    // another's row callback converts into buffers of its own.
    QByteArray m_directTexts;
    int m_directDepth = 0;
    QHash<QString, QString> m_keys;
    QString m_transactionError;
    QByteArray m_watchedTable;
    std::function<void(qint64)> m_watcher;
};

// Whether one of the (translated) statements creates, changes or drops a table or an index.
bool changesSchema(const QStringList& statements);

} // namespace jet
