// The data file: opening and refusing files, creating one, statements run as a unit, and the
// Polish comparisons of the SQL the program runs.
#include "platform/jet/JetDatabase.h"

#include "platform/jet/JetFunctions.h"

#include "JetTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// The literals hold Polish letters as UTF-8 bytes, so they are decoded explicitly; fromLatin1
// would split each such letter into two characters and the comparisons with SQL results would
// fail.
QString u(const char* s) { return QString::fromUtf8(s); }

QStringList columnsOf(jet::Database& db, const QString& table)
{
    QStringList out;
    for (const QString& row : jettest::rows(db, QStringLiteral("pragma table_info(%1)").arg(table)))
        out << row.section(QLatin1Char('|'), 1, 1);
    return out;
}

// ---- Opening and creating -------------------------------------------------------------------

TEST(DatabaseOpen, MissingFileIsRefusedAndNotCreated)
{
    const QString path = testenv::path(QStringLiteral("none/missing.rec"));
    jet::Database db;
    // SQLite by default creates a file it is asked to open, so a mistyped path would give an empty
    // data file; the check below makes sure nothing was left on disk.
    EXPECT_THROW(db.open(path), jet::DatabaseError);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(db.isOpen());
}

// One way of spoiling a data file. The function gets the bytes of a sound file and returns what is
// written to disk in its place, so a case can cut the real content or ignore it.
struct BadFile {
    const char* name;
    std::function<QByteArray(const QByteArray& goodFile)> bytes;
};

// GoogleTest finds this by argument lookup and prints the case name on failure; without it the
// parameter would show as raw bytes.
void PrintTo(const BadFile& f, std::ostream* os) { *os << f.name; }

class DatabaseRefuses : public ::testing::TestWithParam<BadFile> {};

TEST_P(DatabaseRefuses, FilesThatAreNotSoundDataFiles)
{
    // A sound file with a table and rows, to damage.
    const QString good = jettest::newDataFile(QStringLiteral("good.rec"));
    {
        // The block closes the database before the file is read, so the bytes copied below are
        // those of a finished file with no connection on it.
        jet::Database db;
        db.open(good);
        db.execute(QStringLiteral("create table T (id autoincrement not null primary key, n memo)"));
        db.transaction();
        // 200 rows of 300 letters make at least 60,000 bytes, which spreads the table over many
        // pages. The cases that cut the file rely on this.
        for (int i = 0; i < 200; ++i)
            db.execute(QStringLiteral("insert into T (n) values ('%1')").arg(QString(300, QLatin1Char('x'))));
        db.commit();
    }
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray goodBytes = in.readAll();
    // With a small file, cutting it in half might lose nothing but part of one page; the minimum
    // keeps the truncation cases distinct from each other.
    ASSERT_GT(goodBytes.size(), 16 * 1024);

    const QString bad = testenv::path(QStringLiteral("bad.rec"));
    QFile out(bad);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(GetParam().bytes(goodBytes));
    out.close();

    jet::Database db;
    // A plain try block instead of EXPECT_THROW, because the error must also carry a text. An
    // exception of another type is not caught here and fails the test.
    try {
        db.open(bad);
        ADD_FAILURE() << "opened " << GetParam().name;
    } catch (const jet::DatabaseError& e) {
        EXPECT_FALSE(e.text().isEmpty());
        if (qEnvironmentVariableIsSet("JET_TEST_VERBOSE"))
            std::cout << GetParam().name << ": " << e.what() << '\n';
    }
    // A refused open must leave the object closed, not holding a connection to the bad file.
    EXPECT_FALSE(db.isOpen());
}

// The cases go from no content to content that looks right at first. SQLite itself takes a
// zero-length file for a new empty database, so "Empty" needs a refusal of its own. The first 16
// bytes are the SQLite signature, which "HeaderOnly" and "GarbageAfterHeader" keep: recognising
// the signature is not enough to accept a file. "TruncatedAfterFirstPages" keeps the first half,
// so the start of the file is intact and the loss shows only further on.
const BadFile kBadFiles[] = {
    {"Empty", [](const QByteArray&) { return QByteArray(); }},
    {"Text", [](const QByteArray&) { return QByteArray("id;nazwa\n1;Apap\n2;Ibuprom\n"); }},
    {"HeaderOnly", [](const QByteArray& g) { return g.left(16); }},
    {"TruncatedInFirstPage", [](const QByteArray& g) { return g.left(100); }},
    {"TruncatedAfterFirstPages", [](const QByteArray& g) { return g.left(g.size() / 2); }},
    {"GarbageAfterHeader",
     [](const QByteArray& g) {
         // The signature stays and 8192 bytes of a fixed pattern follow, for example 0 for i = 0
         // and 138 for i = 1. Nothing is random, so a failure repeats exactly.
         QByteArray b = g.left(16);
         for (int i = 0; i < 8192; ++i)
             b.append(char((i * 7919) % 251));
         return b;
     }},
};

// The case name becomes the suffix of the test name, so it must be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Jet, DatabaseRefuses, ::testing::ValuesIn(kBadFiles),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST(DatabaseOpen, FolderIsRefused)
{
    jet::Database db;
    // The path exists here, so a check for existence alone would let it through.
    EXPECT_THROW(db.open(testenv::home()), jet::DatabaseError);
}

TEST(DatabaseCreate, MakesAnOwnerOnlyDataFileThatOpens)
{
    // Blanks, Polish letters and URI characters in the path must not matter.
    const QString path = testenv::path(QString::fromUtf8("Moje dokumenty/Przychodnia #1/dane żółć?%20.rec"));
    // Passed to SQLite as a URI without escaping, this path would be cut at '#' or '?' and "%20"
    // would turn into a blank, giving a file of another name. The stat below looks for the exact
    // name.
    jet::Database::createEmpty(path);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for group and others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The explicit length 16 takes in the zero byte that ends the signature; without it QByteArray
    // would stop after 15 characters and the comparison would fail.
    EXPECT_EQ(f.read(16), QByteArray("SQLite format 3\0", 16));
    f.close();

    jet::Database db;
    db.open(path);
    EXPECT_TRUE(db.isOpen());
    // The new file is already a valid database, yet its schema is empty: creating it adds no
    // table.
    EXPECT_EQ(jettest::rows(db, QStringLiteral("select count(*) from sqlite_master")), QStringList{"0"});
    db.execute(QStringLiteral("create table T (a int)"));
    db.close();
    // After a write and a close the data file stands alone in its folder, with no journal or other
    // side file left beside it.
    EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
}

// Memory statistics cost SQLite a lock on every allocation and nothing reads them: they are off
// from the first connection of a process on (a fresh process, as the program starts).
TEST(DatabaseOpen, SqliteKeepsNoMemoryStatistics)
{
    // In this style the child starts the test program anew instead of going on from a fork, so
    // connections opened by earlier tests cannot have set SQLite up before the statement runs.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reads the counter while the database is still open and holds memory, so a zero can
    // only mean that nothing is being counted. It reports through its exit code: 0 for a zero
    // counter, 1 otherwise.
    EXPECT_EXIT(
        {
            // The child runs the statement alone, without the test's home.
            const QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("data.rec"));
            jet::Database::createEmpty(path);
            jet::Database db;
            db.open(path);
            db.execute(QStringLiteral("create table T (a text)"));
            db.execute(QStringLiteral("insert into T values ('abc')"));
            std::_Exit(sqlite3_memory_used() == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(DatabaseCreate, RefusesAnExistingFile)
{
    const QString path = jettest::newDataFile();
    // newDataFile has already made the file, so even a sound data file is not replaced by an empty
    // one.
    EXPECT_THROW(jet::Database::createEmpty(path), jet::DatabaseError);

    const QString other = testenv::path(QStringLiteral("notes.txt"));
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep me");
    f.close();
    EXPECT_THROW(jet::Database::createEmpty(other), jet::DatabaseError);
    // Throwing is not enough: the foreign file must still hold its text, which shows it was not
    // truncated before the refusal.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
}

// Warnings of Qt Sql while the test runs ("connection ... is still in use" and the like).
QStringList gWarnings;
// Qt takes a plain function as message handler, with no place for context, hence the global list.
// Debug and info messages are dropped; warnings and anything graver are kept.
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        gWarnings << text;
}

TEST(DatabaseOpen, EachDatabaseHasItsOwnConnectionRemovedCleanly)
{
    const QString path = jettest::newDataFile();
    // The list is global and would carry over messages from an earlier run of this test in the
    // same process.
    gWarnings.clear();
    // The handler stays installed until the block below has ended, because the destructors remove
    // connections too and may warn while doing so.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    {
        jet::Database a, b;
        a.open(path);
        b.open(path);
        a.execute(QStringLiteral("create table T (id int)"));
        // The table made through one object is visible through the other: two connections, one
        // file.
        EXPECT_EQ(jettest::rows(b, QStringLiteral("select count(*) from T")), QStringList{"0"});
        // The count covers the whole process, so it holds only if earlier tests left no connection
        // behind.
        EXPECT_EQ(QSqlDatabase::connectionNames().size(), 2);
        // Declared after both databases and so destroyed before them. It is still open when its
        // database closes below.
        jet::Dataset kept(&a);
        kept.setSql(QStringLiteral("select * from T"));
        kept.open();
        // Qt warns when a connection is removed while a query still refers to it. The close must
        // therefore let go of the dataset's query first, and the empty warning list at the end
        // proves it.
        a.close(); // with a dataset still holding rows
        EXPECT_FALSE(a.isOpen());
        EXPECT_EQ(QSqlDatabase::connectionNames().size(), 1);
        a.open(path); // reopening the same object
        EXPECT_TRUE(a.isOpen());
    }
    qInstallMessageHandler(previous);
    // The reopened connection was never closed by hand, so its removal here is the work of the
    // destructor.
    EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty());
    EXPECT_TRUE(gWarnings.isEmpty()) << gWarnings.join(QLatin1Char('\n')).toStdString();
}

// ---- Statements -----------------------------------------------------------------------------

TEST(DatabaseExecute, MultiColumnAlterIsAllOrNothing)
{
    jet::Database db;
    db.open(jettest::newDataFile());
    db.execute(QStringLiteral("create table DANE_JEDNOSTKI (idj autoincrement not null primary key ,kod int, nazwa1 varchar(200))"));

    // The statement becomes one SQLite statement per column. The first, nazwa4, can succeed; the
    // second fails because nazwa1 exists, and the column already added must then be taken back.
    EXPECT_THROW(db.execute(QStringLiteral("alter table DANE_JEDNOSTKI add nazwa4 varchar(200), nazwa1 varchar(200)")),
                 jet::DatabaseError);
    EXPECT_EQ(columnsOf(db, QStringLiteral("DANE_JEDNOSTKI")), (QStringList{"idj", "kod", "nazwa1"}));

    db.execute(QStringLiteral("alter table DANE_JEDNOSTKI add nazwa4 varchar(200),nazwa5  varchar(200)"));
    EXPECT_EQ(columnsOf(db, QStringLiteral("DANE_JEDNOSTKI")), (QStringList{"idj", "kod", "nazwa1", "nazwa4", "nazwa5"}));
    // The added columns compare the Polish way too.
    db.execute(u("insert into DANE_JEDNOSTKI (nazwa5) values ('Łódź')"));
    // The stored text and the one searched for differ only in case, Polish letters included. A
    // column added without the Polish collation would give 0 here.
    EXPECT_EQ(jettest::rows(db, u("select count(*) from DANE_JEDNOSTKI where nazwa5 = 'ŁÓDŹ'")), QStringList{"1"});
}

TEST(DatabaseExecute, MultiStatementInsideTheCallersTransactionFollowsIt)
{
    jet::Database db;
    db.open(jettest::newDataFile());
    db.execute(QStringLiteral("create table T (a int)"));
    ASSERT_TRUE(db.transaction());
    // Two statements run here within the transaction opened above. They must not commit it, or the
    // rollback at the end would have nothing to undo.
    db.execute(QStringLiteral("alter table T add b int, c int"));
    // Column d goes in first and is taken back when a turns out to exist. Only this statement is
    // undone: b and c, added earlier in the same transaction, stay.
    EXPECT_THROW(db.execute(QStringLiteral("alter table T add d int, a int")), jet::DatabaseError);
    EXPECT_EQ(columnsOf(db, QStringLiteral("T")), (QStringList{"a", "b", "c"}));
    // The transaction has survived the failed statement and still belongs to the caller, whose
    // rollback removes b and c as well.
    ASSERT_TRUE(db.rollback());
    EXPECT_EQ(columnsOf(db, QStringLiteral("T")), QStringList{"a"});
}

// A transaction takes the file's write lock when it begins, before anything is written: a second
// connection cannot begin one until it ends, and says why after its busy time.
TEST(DatabaseTransaction, TakesTheWriteLockAtOnce)
{
    // Both connections must be on the same file, since the lock being tested is that of the file.
    const QString plik = jettest::newDataFile();
    jet::Database a, b;
    a.open(plik);
    b.open(plik);
    a.execute(QStringLiteral("create table T (a int)"));
    EXPECT_FALSE(a.inTransaction());
    ASSERT_TRUE(a.transaction());
    EXPECT_TRUE(a.inTransaction());
    // The wait for the lock is cut to 100 milliseconds, so the refusal expected next comes
    // quickly.
    b.runDirect(QStringLiteral("pragma busy_timeout=100"));
    // A lock held elsewhere is reported by the return value and transactionError, not by an
    // exception.
    EXPECT_FALSE(b.transaction());
    EXPECT_EQ(b.transactionError(), QStringLiteral("database is locked"));
    EXPECT_FALSE(b.inTransaction());
    ASSERT_TRUE(a.commit());
    ASSERT_TRUE(b.transaction());
    // A transaction that begins clears the text of the earlier refusal.
    EXPECT_EQ(b.transactionError(), QString());
    ASSERT_TRUE(b.rollback());
}

// Texts are bound from one buffer the connection reuses: a statement run from a row callback of
// another must not write over the texts that one still compares, and texts of any length and
// letter arrive whole.
TEST(DatabaseRunDirect, TextsOfNestedRunsAndLongTextsArriveWhole)
{
    const QString plik = jettest::newDataFile();
    jet::Database db;
    db.open(plik);
    db.execute(QStringLiteral("create table T (a varchar(200), b int)"));
    // 70,000 letters of two UTF-8 bytes each and six plain ones: 70,006 characters but 140,006
    // bytes, so a length counted in the wrong unit shows up as a cut text.
    const QString dlugi = QString(70000, QChar(u'ż')) + QStringLiteral("koniec");
    // Column b keeps the length in characters (17, 22 and 70006) and later serves to find each row
    // and to order them.
    for (const QString& t : {u("Zażółć gęślą jaźń"), QStringLiteral("0512345600000000000002"), dlugi})
        db.runDirect(QStringLiteral("insert into T (a, b) values (?, ?)"), {t, t.size()});
    // Gathers the texts the nested runs find, in the order of the outer rows.
    QStringList wewnatrz;
    qint64 wiersze = 0;
    // The outer condition is compared again for each row it reads. The excluded number is the
    // second row, reached after the first nested run; had that run overwritten the outer text, the
    // number would no longer match it and three rows would come instead of two.
    db.runDirect(QStringLiteral("select b from T where a <> ?"), {QStringLiteral("0512345600000000000002")},
                 [&](const QVariantList& w) {
                     ++wiersze;
                     // A nested run with texts of its own, while the outer one still reads rows.
                     db.runDirect(QStringLiteral("select a from T where b = ? and a <> ?"),
                                  {w.at(0), QStringLiteral("inny tekst, dłuższy niż tamte")},
                                  [&](const QVariantList& x) {
                                      wewnatrz << x.at(0).toString();
                                      return true;
                                  });
                     return true;
                 });
    EXPECT_EQ(wiersze, 2);
    EXPECT_TRUE(wewnatrz == (QStringList{u("Zażółć gęślą jaźń"), dlugi})); // not printed: 70,000 letters
    // SQLite's length counts characters, not bytes, so the results must equal the sizes Qt gave.
    EXPECT_EQ(jettest::rows(db, QStringLiteral("select length(a) from T order by b")),
              (QStringList{"17", "22", "70006"}));
}

TEST(DatabaseExecute, ErrorsThrowTheDriverText)
{
    jet::Database db;
    db.open(jettest::newDataFile());
    try {
        // The name of the absent table appears in the driver's message, so finding it shows that
        // the cause reaches the caller and is not replaced by a general text.
        db.execute(QStringLiteral("delete from NOWHERE"));
        ADD_FAILURE() << "no error";
    } catch (const jet::DatabaseError& e) {
        EXPECT_TRUE(e.text().contains(QLatin1String("NOWHERE"))) << e.what();
    }
    // A blank text holds no statement to run; it counts as an error, not as success with nothing
    // done.
    EXPECT_THROW(db.execute(QStringLiteral("  ")), jet::DatabaseError);
    // Never opened: statements on it throw too.
    jet::Database closed;
    EXPECT_THROW(closed.execute(QStringLiteral("create table T (a int)")), jet::DatabaseError);
}

TEST(DatabaseExecute, ForeignKeyCascadeWorksOnEveryOpen)
{
    // SQLite enforces foreign keys per connection and by default not at all. The tables are made
    // on one connection and tested on a second, so a setting made only when the file is created
    // would not pass.
    const QString path = jettest::newDataFile();
    {
        jet::Database db;
        db.open(path);
        db.execute(QStringLiteral("create table D_PACJENT (idp autoincrement not null primary key, nazwisko varchar(100))"));
        db.execute(QStringLiteral("create table D_RECEPTA (idr autoincrement not null primary key, id_pacjent int, "
                                  "CONSTRAINT D_RECEPTA_PAC FOREIGN KEY (id_pacjent) REFERENCES D_PACJENT(idp) ON DELETE CASCADE)"));
    }
    jet::Database db;
    db.open(path);
    db.execute(QStringLiteral("insert into D_PACJENT (nazwisko) values ('Nowak')"));
    db.execute(QStringLiteral("insert into D_PACJENT (nazwisko) values ('Kowal')"));
    // The keys start at 1 in a new table, so Nowak is 1 and Kowal is 2: two prescriptions for the
    // first, one for the second.
    db.execute(QStringLiteral("insert into D_RECEPTA (id_pacjent) values (1)"));
    db.execute(QStringLiteral("insert into D_RECEPTA (id_pacjent) values (1)"));
    db.execute(QStringLiteral("insert into D_RECEPTA (id_pacjent) values (2)"));
    // No patient has the key 99, so the row is refused and does not count below.
    EXPECT_THROW(db.execute(QStringLiteral("insert into D_RECEPTA (id_pacjent) values (99)")), jet::DatabaseError);

    // Both prescriptions of patient 1 go with him; the one left belongs to patient 2.
    db.execute(QStringLiteral("delete from D_PACJENT where idp = 1"));
    EXPECT_EQ(jettest::rows(db, QStringLiteral("select id_pacjent from D_RECEPTA")), QStringList{"2"});
}

// ---- Polish comparisons in SQL --------------------------------------------------------------

struct QueryCase {
    const char* name;
    const char* sql;
    // One text per row, in the order returned. Columns are joined by '|' and a null reads
    // "<null>", so one row of min and max is "Lis|Żak".
    QStringList rows;
};

void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.name; }

// Each case gets a new file with the same eight people, since SetUp runs before every test; no
// case can see the changes of another.
class PolishQuery : public ::testing::TestWithParam<QueryCase> {
protected:
    void SetUp() override
    {
        db.open(jettest::newDataFile());
        db.execute(QStringLiteral("create table OSOBY (id autoincrement not null primary key, nazwisko varchar(100), "
                                  "miasto varchar(100), urodzony date)"));
        // The towns hold Łódź in three spellings of case, Kraków in two, and lodz as a different
        // town, which gives five distinct towns. One town contains both LIKE wildcards, and the
        // same person has a null date. Dates are month first, with dashes or slashes.
        const char* people[] = {
            "'Mak', 'Łódź', #05-01-1980#",      "'Łoś', 'ŁÓDŹ', #01/15/1975#",       "'Lis', 'łódź', #12-31-1990#",
            "'Żak', 'Kraków', #02-29-2000#",    "'Źrebiec', 'kraków', #07-07-1965#", "'Zenon', 'Lublin', #03-03-1985#",
            "'O''Neill', '100%_pewne', null",   "'Lisowski', 'lodz', #01-01-1970#",
        };
        db.transaction();
        for (const char* p : people)
            db.execute(u("insert into OSOBY (nazwisko, miasto, urodzony) values (%1)").arg(u(p)));
        db.commit();
    }
    jet::Database db;
};

TEST_P(PolishQuery, GivesTheRows)
{
    EXPECT_EQ(jettest::rows(db, u(GetParam().sql)), GetParam().rows);
}

// Expected counts follow from the eight people. "NotEqual" gives 5, as three of the eight live in
// Łódź in some spelling. "LikeOnNullIsNoMatch" gives 7, because a null date does not match even
// '%'. The escaped pattern finds '%' followed by '_' in "100%_pewne" and, with the two swapped,
// finds nothing. "LikePatternChangingFromRowToRow" takes its pattern from the column, so a pattern
// prepared for one row must not be reused for the next. In "DistinctTopN" the towns with Ł are
// left out, as 'l%' does not match them.
const QueryCase kQueries[] = {
    {"EqualIgnoresPolishCase", "select nazwisko from OSOBY where miasto = 'łódź' order by nazwisko", {"Lis", "Łoś", "Mak"}},
    {"EqualIgnoresPolishCaseUpper", "select nazwisko from OSOBY where miasto = 'ŁÓDŹ' order by nazwisko", {"Lis", "Łoś", "Mak"}},
    {"LAndBarredLAreDifferent", "select nazwisko from OSOBY where miasto = 'lodz'", {"Lisowski"}},
    {"NotEqual", "select count(*) from OSOBY where miasto <> 'Łódź'", {"5"}},
    {"LikePrefix", "select nazwisko from OSOBY where nazwisko like 'l%' order by nazwisko", {"Lis", "Lisowski"}},
    {"LikePolishPrefix", "select nazwisko from OSOBY where nazwisko like 'ł%'", {"Łoś"}},
    {"LikeContainsIgnoresCase", "select nazwisko from OSOBY where miasto like '%RAK%' order by nazwisko", {"Źrebiec", "Żak"}},
    {"LikePolishCaseInside", "select count(*) from OSOBY where miasto like '%ÓDŹ'", {"3"}},
    {"LikeOneCharacter", "select nazwisko from OSOBY where nazwisko like '_oś' or nazwisko like 'L_s'", {"Łoś", "Lis"}},
    {"LikeEscapedWildcards", "select nazwisko from OSOBY where miasto like '%\\%\\_%' escape '\\'", {"O'Neill"}},
    {"LikeEscapedWildcardsInOtherOrder", "select nazwisko from OSOBY where miasto like '%\\_\\%%' escape '\\'", {}},
    {"LikeEscapeEscapesItself", "select count(*) from OSOBY where 'a!b' like 'a!!b' escape '!'", {"8"}},
    {"LikeOnNullIsNoMatch", "select count(*) from OSOBY where urodzony like '%'", {"7"}},
    {"LikePatternChangingFromRowToRow", "select count(*) from OSOBY where miasto like miasto and 'ŁÓDŹ' like miasto", {"3"}},
    {"LikeWithNullGivesNull", "select 'x' like null, null like 'x'", {"<null>|<null>"}},
    {"QuotedApostrophe", "select nazwisko from OSOBY where nazwisko = 'O''Neill'", {"O'Neill"}},
    {"OrderLBarredLM", "select nazwisko from OSOBY where nazwisko in ('Mak','Łoś','Lis') order by nazwisko", {"Lis", "Łoś", "Mak"}},
    {"OrderZAcuteZDotZ", "select nazwisko from OSOBY where nazwisko in ('Żak','Zenon','Źrebiec') order by nazwisko",
     {"Zenon", "Źrebiec", "Żak"}},
    {"OrderDescending", "select nazwisko from OSOBY where nazwisko in ('Żak','Zenon','Źrebiec') order by nazwisko desc",
     {"Żak", "Źrebiec", "Zenon"}},
    {"DistinctFoldsCase", "select count(*) from (select distinct miasto from OSOBY)", {"5"}},
    {"GroupByFoldsCase", "select count(*) from OSOBY group by miasto order by 1 desc", {"3", "2", "1", "1", "1"}},
    {"MinAndMax", "select min(nazwisko), max(nazwisko) from OSOBY", {"Lis|Żak"}},
    {"UnicodeUpper", "select count(*) from OSOBY where upper(miasto) = 'ŁÓDŹ'", {"3"}},
    {"UnicodeLower", "select lower('ŻÓŁĆ')", {"żółć"}},
    {"DateLiteralBefore", "select nazwisko from OSOBY where urodzony < #01-01-1976# order by urodzony",
     {"Źrebiec", "Lisowski", "Łoś"}},
    {"DateLiteralEqual", "select nazwisko from OSOBY where urodzony = #02/29/2000#", {"Żak"}},
    {"DatesAreStoredAsIsoText", "select urodzony from OSOBY where nazwisko = 'Mak'", {"1980-05-01T00:00:00"}},
    {"TopN", "select top 2 nazwisko from OSOBY order by nazwisko", {"Lis", "Lisowski"}},
    {"DistinctTopN", "select distinct top 2 miasto from OSOBY where miasto like 'l%' order by miasto", {"lodz", "Lublin"}},
};

INSTANTIATE_TEST_SUITE_P(Jet, PolishQuery, ::testing::ValuesIn(kQueries),
                         [](const ::testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

// Dates written every way the program writes them compare as dates, midnight included.
class DateQuery : public ::testing::TestWithParam<QueryCase> {
protected:
    // Seven rows enter in two ways, as date literals in the SQL and as bound Qt values. The cases
    // then check that both ways end in the same stored form.
    void SetUp() override
    {
        db.open(jettest::newDataFile());
        db.execute(QStringLiteral("create table ZDARZENIA (id autoincrement not null primary key, nazwa varchar(50), d date)"));
        db.execute(u("insert into ZDARZENIA (nazwa, d) values ('literal', #03-04-2026#)"));
        db.execute(u("insert into ZDARZENIA (nazwa, d) values ('literalRano', #03-04-2026 08:15#)"));
        db.execute(u("insert into ZDARZENIA (nazwa, d) values ('wigilia', #03-03-2026 23:59:59#)"));
        // QVariant keeps the type given: a QDate has no time of day and must be stored as
        // midnight, like the QDateTime with time 0:00.
        const struct {
            const char* nazwa;
            QVariant d;
        } bound[] = {
            {"qdate", QDate(2026, 3, 4)},
            {"polnoc", QDateTime(QDate(2026, 3, 4), QTime(0, 0))},
            {"wieczor", QDateTime(QDate(2026, 3, 4), QTime(23, 59, 59))},
            {"jutro", QDate(2026, 3, 5)},
        };
        // One dataset runs the same insert four times, with both parameters bound anew before each
        // run.
        jet::Dataset ds(&db);
        ds.setSql(QStringLiteral("insert into ZDARZENIA (nazwa, d) values (:n, :d)"));
        for (const auto& b : bound) {
            ds.bindValue(QStringLiteral("n"), u(b.nazwa));
            ds.bindValue(QStringLiteral("d"), b.d);
            ds.execSql();
        }
    }
    jet::Database db;
};

TEST_P(DateQuery, GivesTheRows)
{
    EXPECT_EQ(jettest::rows(db, u(GetParam().sql)), GetParam().rows);
}

// Stored dates are texts of fixed width, such as 2026-03-04T00:00:00, so comparing them as text
// gives the order in time. A date without a time means midnight: d <= #03-04-2026# leaves out
// 08:15 of that day, and BETWEEN includes its upper end, so midnight of March 5 is found. The
// cases with Date() and Now() check only the form and relations that hold on any day, and so
// expect all seven rows.
const QueryCase kDateQueries[] = {
    {"EqualAtMidnight", "select nazwa from ZDARZENIA where d = #03-04-2026# order by id", {"literal", "qdate", "polnoc"}},
    {"EqualWithTime", "select nazwa from ZDARZENIA where d = #03-04-2026 23:59:59#", {"wieczor"}},
    {"LessThanMidnight", "select nazwa from ZDARZENIA where d < #03-04-2026#", {"wigilia"}},
    {"LessOrEqualMidnight", "select nazwa from ZDARZENIA where d <= #03-04-2026# order by id",
     {"literal", "wigilia", "qdate", "polnoc"}},
    {"GreaterThanMidnight", "select nazwa from ZDARZENIA where d > #03-04-2026# order by id",
     {"literalRano", "wieczor", "jutro"}},
    {"GreaterOrEqualNextMidnight", "select nazwa from ZDARZENIA where d >= #03-05-2026#", {"jutro"}},
    {"WithinTheDay", "select nazwa from ZDARZENIA where d > #03-04-2026 08:00# and d < #03-04-2026 09:00#",
     {"literalRano"}},
    {"BetweenTwoMidnights", "select nazwa from ZDARZENIA where d between #03-04-2026# and #03-05-2026# order by id",
     {"literal", "literalRano", "qdate", "polnoc", "wieczor", "jutro"}},
    {"BetweenWithinTheDay", "select count(*) from ZDARZENIA where d between #03-04-2026 08:15# and #03-04-2026 23:59:59#",
     {"2"}},
    {"OneStoredForm", "select distinct d from ZDARZENIA where nazwa in ('literal', 'qdate', 'polnoc')",
     {"2026-03-04T00:00:00"}},
    {"DateFunctionIsMidnightToday", "select count(*) from ZDARZENIA where Date() = d or Date() like '____-__-__T00:00:00'",
     {"7"}},
    {"NowHasTheSameForm", "select count(*) from ZDARZENIA where Now() like '____-__-__T__:__:__' and Now() >= Date()",
     {"7"}},
};

INSTANTIATE_TEST_SUITE_P(Jet, DateQuery, ::testing::ValuesIn(kDateQueries),
                         [](const ::testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

TEST(PolishOrder, ComparesLettersAndIgnoresOnlyCase)
{
    struct Pair {
        const char* a;
        const char* b;
        int sign;
    };
    // Letters with marks are letters of their own, not variants: "lz" comes before "ła" because l
    // precedes ł, whatever follows. Only case is ignored. A zero-width space still counts, so the
    // text holding it is not equal to "ex", and the empty text comes first.
    const Pair pairs[] = {
        {"łódź", "ŁÓDŹ", 0}, {"ąćęłńóśźż", "ĄĆĘŁŃÓŚŹŻ", 0}, {"l", "ł", -1},   {"Ł", "m", -1}, {"lz", "ła", -1},
        {"s", "ś", -1},      {"ś", "T", -1},               {"z", "ź", -1},   {"ź", "ż", -1}, {"a", "ą", -1},
        {"ą", "b", -1},      {"e\u200Bx", "ex", 1},        {"", "a", -1},
    };
    for (const Pair& p : pairs) {
        const int r = jet::functions::comparePolish(u(p.a), u(p.b));
        // The comparison is held only to its sign, so the result is reduced to -1, 0 or 1 first.
        EXPECT_EQ((r > 0) - (r < 0), p.sign) << p.a << " vs " << p.b;
        // Swapping the texts must turn the sign around; an order without this property would make
        // sorting and indexes unreliable.
        const int back = jet::functions::comparePolish(u(p.b), u(p.a));
        EXPECT_EQ((back > 0) - (back < 0), -p.sign) << p.b << " vs " << p.a;
    }
}

// Texts of digits (prescription numbers) in a Polish-ordered column sort and match as the Polish
// comparison orders them, beside texts with letters.
TEST(PolishOrder, DigitTextsInAColumnFollowThePolishComparison)
{
    jet::Database db;
    db.open(jettest::newDataFile());
    // The column names its collation itself.
    db.execute(u("create table N (n varchar(30) collate PL)"));
    // With an index on the column SQLite can answer the sort and the range below from it, so the
    // order in which the index was built matters as well.
    db.execute(u("create index N_N on N (n)"));
    // Chosen to tell text order from number order: leading zeros, numbers of 21 and 22 digits, "0"
    // beside "00", "9" beside "10", an empty text and digits mixed with letters.
    QStringList teksty = {u("0512345600000000000024"), u("0512345600000000000101"), u("051234560000000000010"),
                          u("9"), u("10"), u("0"), u("00"), u(""), u("1a"), u("1"), u("A1"), u("ą2"),
                          u("0712345600000000000019"), u("0512345600000000000100")};
    for (const QString& t : std::as_const(teksty))
        db.execute(u("insert into N (n) values ('%1')").arg(t));
    // The expected order comes from the comparison function itself, so the test requires the
    // database to agree with it and not with a list written by hand.
    std::stable_sort(teksty.begin(), teksty.end(),
                     [](const QString& a, const QString& b) { return jet::functions::comparePolish(a, b) < 0; });
    EXPECT_EQ(jettest::rows(db, u("select n from N order by n")), teksty);
    // The lower bound has 21 digits and is the beginning of the numbers ending in 100 and 101, so
    // both are greater. The one ending in 24 has 22 digits but a 0 where the bound has its last 1,
    // so as text it is smaller and stays out. The upper bound leaves out "1" itself, "10" and
    // "1a".
    EXPECT_EQ(jettest::rows(db, u("select n from N where n > '051234560000000000010' and n < '1' order by n")),
              (QStringList{u("0512345600000000000100"), u("0512345600000000000101"), u("0712345600000000000019")}));
}

} // namespace
