// Opening, creating and writing the SQLite data file through Qt Sql.
#include "platform/jet/JetDatabase.h"

#include "platform/jet/JetFunctions.h"
#include "platform/jet/JetSql.h"
#include "platform/jet/JetStatements.h"

#include <QAtomicInteger>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringEncoder>
#include <QUrl>
#include <QVarLengthArray>

#include <sqlite3.h>

#include <mutex>

namespace jet {

namespace {

QAtomicInteger<quint64> gConnectionCounter;

const QByteArray kHeader("SQLite format 3\0", 16);

// Why a file is not an SQLite data file, or "" when its header is right.
QString headerProblem(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read the data file %1: %2").arg(path, f.errorString());
    if (f.read(16) != kHeader)
        return QStringLiteral("the file %1 is not a data file (not an SQLite database)").arg(path);
    return {};
}

// SQLite keeps statistics of its memory (every allocation counted under a lock of its own),
// which nothing of the program reads: a fifth of the time of a large import went to them. They
// can be turned off only before SQLite starts, that is before the first connection of the
// process: every connection and new file of the program is opened here, first of all.
void setUpSqlite()
{
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

} // namespace

QString errorText(const QSqlError& e)
{
    return e.databaseText().isEmpty() ? e.text() : e.databaseText();
}

sqlite3* sqliteHandle(const QSqlDatabase& db)
{
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

void runStatements(QSqlDatabase& db, const QStringList& statements, const Bindings& bindings)
{
    auto run = [&](const QString& sql) {
        QSqlQuery q(db);
        if (!q.prepare(sql))
            throw DatabaseError(errorText(q.lastError()));
        bindNamed(q, sql, bindings);
        if (!q.exec())
            throw DatabaseError(errorText(q.lastError()));
    };
    if (statements.isEmpty())
        throw DatabaseError(QStringLiteral("there is no statement to run"));
    if (statements.size() == 1) {
        run(statements.first());
        return;
    }
    // A savepoint works both alone and inside a transaction the caller began.
    run(QStringLiteral("savepoint jet_statement"));
    try {
        for (const QString& s : statements)
            run(s);
    } catch (...) {
        QSqlQuery undo(db);
        undo.exec(QStringLiteral("rollback to jet_statement"));
        undo.exec(QStringLiteral("release jet_statement"));
        throw;
    }
    run(QStringLiteral("release jet_statement"));
}

Database::Database() = default;

bool Database::fileMoved()
{
    if (!isOpen())
        return false;
    sqlite3* handle = sqliteHandle(m_db);
    int moved = 0;
    if (handle && sqlite3_file_control(handle, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved)
        return true;
    return !QFileInfo::exists(m_path);
}

Database::~Database() { close(); }

void Database::open(const QString& path)
{
    close();
    const QFileInfo info(path);
    if (!info.exists())
        throw DatabaseError(QStringLiteral("the data file %1 does not exist").arg(path));
    if (!info.isFile())
        throw DatabaseError(QStringLiteral("%1 is not a file").arg(path));
    if (const QString problem = headerProblem(path); !problem.isEmpty())
        throw DatabaseError(problem);

    setUpSqlite();
    m_name = QStringLiteral("jet-%1").arg(gConnectionCounter.fetchAndAddRelaxed(1));
    m_path = path;
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    // mode=rw: SQLite itself must not create the file should it vanish after the check above.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    m_db.setDatabaseName(QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded)
                         + QStringLiteral("?mode=rw"));

    auto fail = [&](const QString& why) {
        close();
        throw DatabaseError(QStringLiteral("cannot open the data file %1: %2").arg(path, why));
    };
    if (!m_db.open())
        fail(errorText(m_db.lastError()));
    sqlite3* handle = sqliteHandle(m_db);
    if (!handle)
        fail(QStringLiteral("the SQLite driver gives no handle"));
    if (const QString e = functions::install(handle); !e.isEmpty())
        fail(e);

    {
        QSqlQuery q(m_db);
        // Cheap reads that fail on a damaged file: the header fields and the whole schema.
        if (!q.exec(QStringLiteral("pragma schema_version")) || !q.next())
            fail(errorText(q.lastError()));
        if (!q.exec(QStringLiteral("select count(*) from sqlite_master")) || !q.next())
            fail(errorText(q.lastError()));
        if (!q.exec(QStringLiteral("pragma page_size")) || !q.next())
            fail(errorText(q.lastError()));
        const qint64 pageSize = q.value(0).toLongLong();
        if (!q.exec(QStringLiteral("pragma page_count")) || !q.next())
            fail(errorText(q.lastError()));
        const qint64 pages = q.value(0).toLongLong();
        if (!q.exec(QStringLiteral("pragma journal_mode")) || !q.next())
            fail(errorText(q.lastError()));
        const bool wal = q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
        // A truncated copy: the header counts more pages than the file holds.
        if (!wal && QFileInfo(path).size() < pageSize * pages)
            fail(QStringLiteral("the file is truncated (database disk image is malformed)"));
        if (!q.exec(QStringLiteral("pragma foreign_keys=ON")))
            fail(errorText(q.lastError()));
        // Lists scan whole tables: keep up to 64 MB of the file in memory rather than the
        // default 2 MB, so a filter over 100,000 sets reads the disk once, not every time.
        q.exec(QStringLiteral("pragma cache_size=-65536"));
    }
}

void Database::close()
{
    forgetSchema(); // no statement may outlive its connection
    m_watcher = {}; // the hook ends with the connection
    m_watchedTable.clear();
    if (m_name.isEmpty())
        return;
    if (m_db.isOpen())
        m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
    m_name.clear();
}

bool Database::isOpen() const { return !m_name.isEmpty() && m_db.isOpen(); }

void Database::createEmpty(const QString& path)
{
    QFile file(path);
    if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
        throw DatabaseError(QStringLiteral("the file %1 exists already").arg(path));
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
        throw DatabaseError(QStringLiteral("cannot create %1: %2").arg(path, file.errorString()));
    file.close();

    setUpSqlite();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    QString error;
    if (rc == SQLITE_OK) {
        // An empty file has no header yet; a committed change writes one.
        char* msg = nullptr;
        rc = sqlite3_exec(db, "create table jet_new(x); drop table jet_new;", nullptr, nullptr, &msg);
        if (rc != SQLITE_OK)
            error = QString::fromUtf8(msg ? msg : sqlite3_errstr(rc));
        sqlite3_free(msg);
    } else {
        error = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    }
    sqlite3_close(db);
    if (!error.isEmpty()) {
        QFile::remove(path);
        throw DatabaseError(QStringLiteral("cannot create %1: %2").arg(path, error));
    }
    QFile::setPermissions(path, ownerOnly); // whatever the umask left
}

void Database::execute(const QString& jetSql)
{
    if (!isOpen())
        throw DatabaseError(QStringLiteral("the data file is not open"));
    const QStringList statements = translate(jetSql);
    runStatements(m_db, statements, {});
    if (changesSchema(statements))
        forgetSchema();
}

QSqlQuery Database::prepared(const QString& sql)
{
    if (auto it = m_kept.find(sql); it != m_kept.end()) {
        QSqlQuery q = std::move(*it);
        m_kept.erase(it);
        return q;
    }
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw DatabaseError(errorText(q.lastError()));
    return q;
}

void Database::keep(const QString& sql, QSqlQuery query)
{
    query.finish();
    // A bound on what is kept: the program runs a few dozen statements again and again, and
    // builds many others once (filters, lists).
    if (m_kept.size() >= 64)
        m_kept.clear();
    m_kept.insert(sql, std::move(query));
}

QString Database::tableKey(const QString& table)
{
    if (auto it = m_keys.constFind(table); it != m_keys.cend())
        return *it;
    QSqlQuery info(m_db);
    QStringList keys;
    if (info.exec(QStringLiteral("pragma table_info(\"%1\")").arg(QString(table).replace(QLatin1Char('"'), QLatin1String("\"\"")))))
        while (info.next())
            if (info.value(5).toInt() > 0)
                keys.append(info.value(1).toString());
    const QString key = keys.size() == 1 ? keys.first() : QString();
    m_keys.insert(table, key);
    return key;
}

qint64 Database::runDirect(const QString& sql, const QVariantList& values,
                           const std::function<bool(const QVariantList&)>& row)
{
    return runDirectValues(sql, std::span<const QVariant>(values.constData(), size_t(values.size())), row);
}

qint64 Database::runDirectValues(const QString& sql, std::span<const QVariant> values,
                                 const std::function<bool(const QVariantList&)>& row)
{
    sqlite3* handle = sqliteHandle(m_db);
    if (!handle)
        throw DatabaseError(QStringLiteral("the data file is not open"));
    auto fail = [&](sqlite3_stmt* stmt) {
        const QString text = QString::fromUtf16(static_cast<const char16_t*>(sqlite3_errmsg16(handle)));
        if (stmt)
            sqlite3_reset(stmt);
        throw DatabaseError(text);
    };
    sqlite3_stmt* stmt = m_direct.value(sql);
    if (!stmt) {
        if (sqlite3_prepare16_v2(handle, sql.utf16(), int(sql.size() * sizeof(char16_t)), &stmt, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt);
            fail(nullptr);
        }
        if (m_direct.size() >= 64)
            forgetSchema();
        m_direct.insert(sql, stmt);
    }
    // Texts are bound as UTF-8, the data file's own encoding, straight from buffers kept until
    // the statement is done (bound as UTF-16, every text was copied and converted by SQLite on
    // each run); the statement is reset and let go of them on every way out.
    // Converted into the connection's buffer while it has room (no allocation a text), or into
    // buffers of their own; the buffer is not moved while the statement runs.
    QVarLengthArray<QByteArray, 4> texts;
    const bool outer = m_directDepth == 0;
    if (outer && m_directTexts.size() < 65536)
        m_directTexts.resize(65536);
    char* room = outer ? m_directTexts.data() : nullptr;
    char* const roomEnd = outer ? room + m_directTexts.size() : nullptr;
    QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    struct Done {
        sqlite3_stmt* stmt;
        int& depth;
        ~Done()
        {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            --depth;
        }
    } done{stmt, ++m_directDepth};
    for (int i = 0; i < int(values.size()); ++i) {
        const QVariant& v = values[size_t(i)];
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(stmt, i + 1);
        } else {
            switch (v.metaType().id()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Bool:
            case QMetaType::LongLong:
            case QMetaType::Long:
            case QMetaType::Short:
                rc = sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt, i + 1, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob(stmt, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                // A text is bound from where it lies, not copied first.
                QString kopia;
                if (v.metaType().id() != QMetaType::QString)
                    kopia = v.toString();
                const QString& t = v.metaType().id() == QMetaType::QString ? *static_cast<const QString*>(v.constData()) : kopia;
                if (t.isEmpty()) {
                    rc = sqlite3_bind_text(stmt, i + 1, "", 0, SQLITE_STATIC);
                } else if (room && roomEnd - room >= utf8.requiredSpace(t.size())) {
                    char* const start = room;
                    room = utf8.appendToBuffer(room, t);
                    rc = sqlite3_bind_text(stmt, i + 1, start, int(room - start), SQLITE_STATIC);
                } else {
                    texts.append(t.toUtf8());
                    rc = sqlite3_bind_text(stmt, i + 1, texts.back().constData(), int(texts.back().size()), SQLITE_STATIC);
                }
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            fail(stmt);
    }
    QVariantList columns;
    for (;;) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            fail(stmt);
        if (!row)
            continue;
        const int n = sqlite3_column_count(stmt);
        columns.resize(n);
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                columns[c] = qlonglong(sqlite3_column_int64(stmt, c));
                break;
            case SQLITE_FLOAT:
                columns[c] = sqlite3_column_double(stmt, c);
                break;
            case SQLITE_BLOB:
                columns[c] = QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, c)), sqlite3_column_bytes(stmt, c));
                break;
            case SQLITE_NULL:
                columns[c] = QVariant();
                break;
            default: {
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
                columns[c] = QString::fromUtf8(text, sqlite3_column_bytes(stmt, c));
                break;
            }
            }
        }
        if (!row(columns))
            break;
    }
    return sqlite3_last_insert_rowid(handle);
}

void Database::forgetSchema()
{
    for (sqlite3_stmt* stmt : std::as_const(m_direct))
        sqlite3_finalize(stmt);
    m_direct.clear();
    m_kept.clear();
    m_keys.clear();
}

bool changesSchema(const QStringList& statements)
{
    for (const QString& s : statements) {
        const QString t = s.trimmed();
        for (const char* w : {"create", "alter", "drop"})
            if (t.startsWith(QLatin1String(w), Qt::CaseInsensitive))
                return true;
    }
    return false;
}

bool Database::transaction()
{
    // Qt's own transaction() is a deferred BEGIN: the lock would come only with the first write,
    // after the reads that decided it, and another program's commit could fall in between.
    m_transactionError.clear();
    try {
        runDirect(QStringLiteral("begin immediate"));
        return true;
    } catch (const DatabaseError& e) {
        m_transactionError = e.text();
        return false;
    }
}

bool Database::inTransaction()
{
    sqlite3* handle = sqliteHandle(m_db);
    return handle && !sqlite3_get_autocommit(handle);
}


bool Database::commit() { return m_db.commit(); }
bool Database::rollback() { return m_db.rollback(); }


void Database::watchRows(const QString& table, std::function<void(qint64)> watcher)
{
    sqlite3* handle = sqliteHandle(m_db);
    if (!handle)
        return;
    m_watchedTable = table.toUtf8();
    m_watcher = std::move(watcher);
    if (!m_watcher) {
        sqlite3_update_hook(handle, nullptr, nullptr);
        return;
    }
    sqlite3_update_hook(
        handle,
        [](void* self, int, const char*, const char* name, sqlite3_int64 rowid) {
            auto* db = static_cast<Database*>(self);
            if (db->m_watcher && qstricmp(name, db->m_watchedTable.constData()) == 0)
                db->m_watcher(rowid);
        },
        this);
}

} // namespace jet
