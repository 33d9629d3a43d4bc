// Dataset: rows in memory, navigation, typed reads, and changes written back by key.
#include "platform/jet/Dataset.h"

#include "JetTestSupport.h"

#include <QSignalSpy>
#include <QSqlQuery>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Each test starts from a new data file with three patients, keyed 1 to 3 in insert order, and one
// recipe for patient 1. Tests rely on those keys and change the tables freely.
class DatasetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.open(jettest::newDataFile());
        // The default for miasto applies when an insert leaves the column out. An explicit null,
        // as for Kowal below, stays null.
        db.execute(QStringLiteral("create table D_PACJENT (idp autoincrement not null primary key, nazwisko varchar(100) not null, "
                                  "miasto varchar(100) default 'Kraków', urodzony date, aktywny logical, waga double)"));
        // The foreign key serves two tests: a recipe for an unknown patient must be refused, and
        // removing a patient must take the recipes along.
        db.execute(QStringLiteral("create table D_RECEPTA (idr autoincrement not null primary key, id_pacjent int, opis memo, "
                                  "CONSTRAINT D_RECEPTA_PAC FOREIGN KEY (id_pacjent) REFERENCES D_PACJENT(idp) ON DELETE CASCADE)"));
        // Date literals are written month first: #05-01-1980# is 1 May 1980 and reads back as
        // 1980-05-01T00:00:00.
        db.execute(u("insert into D_PACJENT (nazwisko, miasto, urodzony, aktywny, waga) values ('Nowak', 'Łódź', #05-01-1980#, True, 70.5)"));
        db.execute(u("insert into D_PACJENT (nazwisko, miasto, urodzony, aktywny, waga) values ('Kowal', null, null, False, null)"));
        db.execute(u("insert into D_PACJENT (nazwisko, miasto, urodzony, aktywny, waga) values ('Żak', 'Gdańsk', #12-31-1999 23:59:58#, True, 80)"));
        db.execute(QStringLiteral("insert into D_RECEPTA (id_pacjent, opis) values (1, 'pierwsza')"));
    }

    // Gives one string per row, with the columns joined by | and nulls written as <null>. It
    // queries the database directly, so it shows what was really written, not what a dataset holds
    // in memory.
    QStringList all(const QString& sql) { return jettest::rows(db, sql); }

    jet::Database db;
};

// ---- Opening and navigation -----------------------------------------------------------------

TEST_F(DatasetTest, NavigatesLikeTheWindowsComponents)
{
    jet::Dataset ds(&db);
    ds.setSql(QStringLiteral("select * from D_PACJENT order by idp"));
    ds.open();
    ASSERT_TRUE(ds.active());
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(ds.recNo(), 0);
    EXPECT_TRUE(ds.bof());
    EXPECT_FALSE(ds.eof());

    QStringList seen;
    // next() on the last row raises eof and leaves recNo alone. Here recNo goes 0, 1, 2, and the
    // third next() stays at 2 and ends the loop, so each row is seen once.
    for (; !ds.eof(); ds.next())
        seen << ds.asString(QStringLiteral("nazwisko"));
    EXPECT_EQ(seen, (QStringList{"Nowak", "Kowal", u("Żak")}));
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(ds.recNo(), 2); // stays on the last row
    EXPECT_EQ(ds.asString(QStringLiteral("nazwisko")), u("Żak"));

    seen.clear();
    // The mirror case: prior() on row 0 raises bof without moving. last() must also clear a bof
    // left from before, or the loop would not start on a one-way walk back.
    for (ds.last(); !ds.bof(); ds.prior())
        seen << ds.asString(QStringLiteral("nazwisko"));
    EXPECT_EQ(seen, (QStringList{u("Żak"), "Kowal", "Nowak"}));
    EXPECT_EQ(ds.recNo(), 0);

    // A jump to a row in the middle clears both flags, even though bof was raised by the loop just
    // above.
    ds.setRecNo(1);
    EXPECT_FALSE(ds.bof());
    EXPECT_FALSE(ds.eof());
    // Field names are matched without regard to case; the column was created as nazwisko.
    EXPECT_EQ(ds.asString(QStringLiteral("NAZWISKO")), QStringLiteral("Kowal"));
    ds.setRecNo(7); // out of range: stays
    EXPECT_EQ(ds.recNo(), 1);

    EXPECT_TRUE(ds.locate(QStringLiteral("nazwisko"), u("Żak")));
    EXPECT_EQ(ds.recNo(), 2);
    // locate compares across types: the text 1 finds the integer key 1, and the QDate below finds
    // a date stored as ISO text with a time part.
    EXPECT_TRUE(ds.locate(QStringLiteral("idp"), QStringLiteral("1")));
    EXPECT_EQ(ds.recNo(), 0);
    EXPECT_TRUE(ds.locate(QStringLiteral("urodzony"), QDate(1980, 5, 1)));
    // A search that finds nothing returns false and keeps the current row, so recNo is still 0.
    EXPECT_FALSE(ds.locate(QStringLiteral("nazwisko"), QStringLiteral("Brak")));
    EXPECT_EQ(ds.recNo(), 0);

    ds.first();
    EXPECT_TRUE(ds.bof());
    ds.close();
    EXPECT_FALSE(ds.active());
    EXPECT_TRUE(ds.eof());
    EXPECT_TRUE(ds.isEmpty());
}

TEST_F(DatasetTest, EmptyResultIsEofAndBofAndReadsGiveNothing)
{
    jet::Dataset ds(&db);
    ds.setSql(QStringLiteral("select * from D_PACJENT where idp = :id"));
    // No patient has key 99, so the dataset opens successfully but holds no rows. Active and empty
    // are separate states.
    ds.bindValue(QStringLiteral("id"), 99);
    ds.open();
    EXPECT_TRUE(ds.active());
    EXPECT_TRUE(ds.isEmpty());
    EXPECT_TRUE(ds.eof());
    EXPECT_TRUE(ds.bof());
    // With no row to stand on recNo is -1, and the moves below must be harmless and leave both
    // flags raised.
    EXPECT_EQ(ds.recNo(), -1);
    ds.next();
    ds.prior();
    ds.last();
    EXPECT_TRUE(ds.eof());
    EXPECT_TRUE(ds.bof());

    // The columns come from the query and not from its rows, so they are known even here. A known
    // field then reads as null or its type's empty value, while an unknown one still throws.
    EXPECT_TRUE(ds.hasField(QStringLiteral("Nazwisko")));
    EXPECT_TRUE(ds.value(QStringLiteral("nazwisko")).isNull());
    EXPECT_TRUE(ds.isNull(QStringLiteral("nazwisko")));
    EXPECT_EQ(ds.asString(QStringLiteral("nazwisko")), QString());
    EXPECT_EQ(ds.asInteger(QStringLiteral("idp")), 0);
    EXPECT_EQ(ds.asFloat(QStringLiteral("waga")), 0.0);
    EXPECT_FALSE(ds.asBoolean(QStringLiteral("aktywny")));
    EXPECT_FALSE(ds.asDateTime(QStringLiteral("urodzony")).isValid());
    EXPECT_THROW(ds.value(QStringLiteral("brak")), jet::DatabaseError);
    // edit() needs a current row to copy into its buffer.
    EXPECT_THROW(ds.edit(), jet::DatabaseError);
}

TEST_F(DatasetTest, UnknownColumnThrows)
{
    jet::Dataset ds(&db);
    ds.setSql(QStringLiteral("select idp, nazwisko from D_PACJENT"));
    ds.open();
    EXPECT_FALSE(ds.hasField(QStringLiteral("miasto")));
    EXPECT_THROW(ds.asString(QStringLiteral("miasto")), jet::DatabaseError);
    // The name is checked even though row 0 exists. A row out of range is treated differently: the
    // next line asks for row 9 and gets a null.
    EXPECT_THROW(ds.valueAt(0, QStringLiteral("miasto")), jet::DatabaseError);
    EXPECT_TRUE(ds.valueAt(9, 0).isNull());
    // setValue also throws when the dataset is not being edited, so edit() comes first to make the
    // unknown column the cause of the throw.
    ds.edit();
    EXPECT_THROW(ds.setValue(QStringLiteral("miasto"), QStringLiteral("x")), jet::DatabaseError);
}

TEST_F(DatasetTest, FailedOpenThrowsAndLeavesItClosed)
{
    jet::Dataset ds(&db);
    ds.setSql(QStringLiteral("select * from D_PACJENT"));
    ds.open();
    // The dataset is still open with three rows. The failed open must not leave those rows behind
    // under the new SQL.
    ds.setSql(QStringLiteral("select * from BRAK"));
    try {
        ds.open();
        // Reached only if open() did not throw. The try block is used instead of EXPECT_THROW
        // because the message is checked too: it has to name the missing table.
        ADD_FAILURE() << "opened";
    } catch (const jet::DatabaseError& e) {
        EXPECT_TRUE(e.text().contains(QLatin1String("BRAK"))) << e.what();
    }
    EXPECT_FALSE(ds.active());
    EXPECT_TRUE(ds.eof());

    // A dataset that was never given a database throws on open.
    jet::Dataset none;
    EXPECT_THROW(none.open(), jet::DatabaseError);
    ds.setSql(QStringLiteral("update BRAK set a = 1"));
    EXPECT_THROW(ds.execSql(), jet::DatabaseError);
    EXPECT_FALSE(ds.active());
}

// ---- Typed reads and stored forms -----------------------------------------------------------

TEST_F(DatasetTest, TypedReads)
{
    db.execute(QStringLiteral("create table V (id autoincrement not null primary key, v memo)"));
    struct Read {
        const char* stored; // SQL literal
        QString asString;
        int asInteger;
        double asFloat;
        bool asBoolean;
        QDateTime asDateTime;
    };
    const QDateTime none;
    // Numbers accept spaces around them and a comma as the decimal sign, and asInteger rounds: 2.5
    // gives 3 and '1,5' gives 2. Any nonzero number here is true, as is the word true, though that
    // word reads as 0 in asInteger. Text that is not a number gives 0, so a date does not turn
    // into its year. asString keeps the text as stored, spaces included.
    const Read reads[] = {
        {"null", "", 0, 0.0, false, none},
        {"12", "12", 12, 12.0, true, none},
        {"'12'", "12", 12, 12.0, true, none},
        {"' 7 '", " 7 ", 7, 7.0, true, none},
        {"2.5", "2.5", 3, 2.5, true, none},
        {"'1,5'", "1,5", 2, 1.5, true, none},
        {"0", "0", 0, 0.0, false, none},
        {"-1", "-1", -1, -1.0, true, none},
        {"'-1'", "-1", -1, -1.0, true, none},
        {"'true'", "true", 0, 0.0, true, none},
        {"'False'", "False", 0, 0.0, false, none},
        {"'abc'", "abc", 0, 0.0, false, none},
        {"'2020-01-02'", "2020-01-02", 0, 0.0, false, QDateTime(QDate(2020, 1, 2), QTime(0, 0))},
        {"'2020-01-02T10:11:12'", "2020-01-02T10:11:12", 0, 0.0, false, QDateTime(QDate(2020, 1, 2), QTime(10, 11, 12))},
        {"'2020-01-02 10:11:12'", "2020-01-02 10:11:12", 0, 0.0, false, QDateTime(QDate(2020, 1, 2), QTime(10, 11, 12))},
    };
    for (const Read& r : reads) {
        // Emptying the table leaves one row per case, so the current row after open() is the value
        // under test.
        db.execute(QStringLiteral("delete from V"));
        db.execute(QStringLiteral("insert into V (v) values (%1)").arg(QLatin1String(r.stored)));
        jet::Dataset ds(&db);
        ds.setSql(QStringLiteral("select v from V"));
        ds.open();
        // Adds the stored literal to failure messages, as all cases share the same checks.
        SCOPED_TRACE(r.stored);
        EXPECT_EQ(ds.asString(QStringLiteral("v")), r.asString);
        EXPECT_EQ(ds.asInteger(QStringLiteral("v")), r.asInteger);
        EXPECT_DOUBLE_EQ(ds.asFloat(QStringLiteral("v")), r.asFloat);
        EXPECT_EQ(ds.asBoolean(QStringLiteral("v")), r.asBoolean);
        EXPECT_EQ(ds.asDateTime(QStringLiteral("v")), r.asDateTime);
    }
}

TEST_F(DatasetTest, DatesAndBooleansAreStoredAsIsoTextAndNumbers)
{
    jet::Dataset ds(&db);
    ds.setSql(QStringLiteral("select * from D_PACJENT where idp = 2"));
    ds.open();
    ds.edit();
    ds.setValue(QStringLiteral("urodzony"), QDate(2001, 2, 3));
    ds.setValue(QStringLiteral("aktywny"), true);
    ds.post();
    ds.setSql(QStringLiteral("update D_PACJENT set urodzony = :d, aktywny = :a where idp = :id"));
    // Stored times end at whole seconds, so the 890 ms are dropped and 05:06:07 remains. Parameter
    // names work with the colon, as here, or without it, as in the two lines below.
    ds.bindValue(QStringLiteral(":d"), QDateTime(QDate(2002, 3, 4), QTime(5, 6, 7, 890)));
    ds.bindValue(QStringLiteral("a"), false);
    ds.bindValue(QStringLiteral("id"), 3);
    ds.execSql();

    // typeof shows the stored form: dates are text and booleans are integers, whether they came
    // through post() or through a bound parameter. Row 1 shows the same forms for SQL literals.
    EXPECT_EQ(all(QStringLiteral("select idp, urodzony, typeof(urodzony), aktywny, typeof(aktywny) from D_PACJENT order by idp")),
              (QStringList{"1|1980-05-01T00:00:00|text|1|integer", "2|2001-02-03T00:00:00|text|1|integer",
                           "3|2002-03-04T05:06:07|text|0|integer"}));

    // A bound date finds stored dates.
    jet::Dataset found(&db);
    // ISO text sorts in time order, so comparing it as text works as long as the bound date takes
    // the same form. 1980-05-01 and 2001-02-03 come before 2002-01-01, and 2002-03-04 does not.
    found.setSql(QStringLiteral("select nazwisko from D_PACJENT where urodzony < :d order by urodzony"));
    found.bindValue(QStringLiteral("d"), QDate(2002, 1, 1));
    found.open();
    EXPECT_EQ(found.recordCount(), 2);
    EXPECT_EQ(found.asString(QStringLiteral("nazwisko")), QStringLiteral("Nowak"));

    ds.setSql(QStringLiteral("select urodzony from D_PACJENT where idp = 3"));
    ds.open();
    EXPECT_EQ(ds.asDateTime(QStringLiteral("urodzony")), QDateTime(QDate(2002, 3, 4), QTime(5, 6, 7)));
}

// ---- Changes --------------------------------------------------------------------------------

TEST_F(DatasetTest, EditInsertPostAndRemoveRoundTrip)
{
    jet::Dataset ds(&db);
    ds.setSql(QStringLiteral("select * from D_PACJENT order by idp"));
    ds.open();
    EXPECT_EQ(ds.tableName(), QStringLiteral("D_PACJENT"));
    EXPECT_EQ(ds.keyColumn(), QStringLiteral("idp"));
    // The spies are made after open(), so they count just the changes that follow.
    QSignalSpy changed(&ds, &jet::Dataset::rowChanged);
    QSignalSpy inserted(&ds, &jet::Dataset::rowInserted);
    QSignalSpy removed(&ds, &jet::Dataset::rowRemoved);

    // Edit the second row; reads see the buffer until post.
    ds.setRecNo(1);
    EXPECT_THROW(ds.setValue(QStringLiteral("miasto"), QStringLiteral("x")), jet::DatabaseError); // not editing
    ds.edit();
    EXPECT_EQ(ds.state(), jet::Dataset::State::Edit);
    ds.setValue(QStringLiteral("MIASTO"), u("Kraśnik"));
    ds.setValue(QStringLiteral("waga"), QStringLiteral("65")); // text into a double column
    // While editing, asString reads the buffer, but valueAt reads the kept rows and still gives
    // the old null until post().
    EXPECT_EQ(ds.asString(QStringLiteral("miasto")), u("Kraśnik"));
    EXPECT_TRUE(ds.valueAt(1, QStringLiteral("miasto")).isNull());
    ds.post();
    EXPECT_EQ(ds.state(), jet::Dataset::State::Browse);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(ds.valueAt(1, QStringLiteral("waga")).toDouble(), 65.0); // re-read as the table keeps it

    // Insert: defaults and the new key come back.
    ds.insert();
    EXPECT_EQ(ds.state(), jet::Dataset::State::Insert);
    ds.setValue(QStringLiteral("nazwisko"), QStringLiteral("Nowy"));
    ds.setValue(QStringLiteral("urodzony"), QDate(2010, 10, 10));
    ds.post();
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_EQ(ds.recNo(), 3); // joins the rows at the end
    EXPECT_EQ(ds.asInteger(QStringLiteral("idp")), 4);
    EXPECT_EQ(ds.asString(QStringLiteral("miasto")), u("Kraków"));
    EXPECT_EQ(ds.asString(QStringLiteral("urodzony")), QStringLiteral("2010-10-10T00:00:00"));

    // Cancel drops changes.
    ds.setRecNo(0);
    ds.edit();
    ds.setValue(QStringLiteral("nazwisko"), QStringLiteral("Inny"));
    ds.cancel();
    EXPECT_EQ(ds.asString(QStringLiteral("nazwisko")), QStringLiteral("Nowak"));
    // Cancelling an insert adds no row and returns to the row that was current before, row 0. The
    // remove() below depends on that.
    ds.insert();
    ds.cancel();
    EXPECT_EQ(ds.recordCount(), 4);

    // Remove the first row: its recipe goes with it.
    ds.remove();
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(ds.recNo(), 0);
    EXPECT_EQ(ds.asString(QStringLiteral("nazwisko")), QStringLiteral("Kowal"));

    EXPECT_EQ(all(QStringLiteral("select idp, nazwisko, miasto, urodzony, waga from D_PACJENT order by idp")),
              (QStringList{u("2|Kowal|Kraśnik|<null>|65"), u("3|Żak|Gdańsk|1999-12-31T23:59:58|80"),
                           u("4|Nowy|Kraków|2010-10-10T00:00:00|<null>")}));
    EXPECT_EQ(all(QStringLiteral("select count(*) from D_RECEPTA")), QStringList{"0"});
}

TEST_F(DatasetTest, MovingWhileEditingPostsFirst)
{
    jet::Dataset ds(&db);
    ds.setSql(QStringLiteral("select idp, nazwisko from D_PACJENT order by idp"));
    ds.open();
    ds.edit();
    ds.setValue(QStringLiteral("nazwisko"), QStringLiteral("Nowakowski"));
    // Leaving a row posts its pending changes instead of dropping them, so the new name must be in
    // the table without a call to post().
    ds.next();
    EXPECT_EQ(ds.state(), jet::Dataset::State::Browse);
    EXPECT_EQ(all(QStringLiteral("select nazwisko from D_PACJENT where idp = 1")), QStringList{"Nowakowski"});
}

TEST_F(DatasetTest, FailedPostThrowsAndLeavesMemoryUnchanged)
{
    jet::Dataset ds(&db);
    ds.setSql(QStringLiteral("select * from D_RECEPTA"));
    ds.open();
    QSignalSpy inserted(&ds, &jet::Dataset::rowInserted);
    QSignalSpy changed(&ds, &jet::Dataset::rowChanged);

    // A foreign key to no patient.
    ds.edit();
    // Patient 99 does not exist, so the foreign key refuses the update. opis is changed as well,
    // to show that no part of a refused row reaches memory.
    ds.setValue(QStringLiteral("id_pacjent"), 99);
    ds.setValue(QStringLiteral("opis"), QStringLiteral("zmieniona"));
    EXPECT_THROW(ds.post(), jet::DatabaseError);
    // A failed post stays in Edit with the buffer intact, so the caller can correct it or cancel.
    // rowChanged must not be sent, as no row changed.
    EXPECT_EQ(ds.state(), jet::Dataset::State::Edit);
    EXPECT_EQ(ds.valueAt(0, QStringLiteral("opis")).toString(), QStringLiteral("pierwsza"));
    ds.cancel();
    EXPECT_EQ(ds.asInteger(QStringLiteral("id_pacjent")), 1);
    EXPECT_EQ(changed.count(), 0);

    // NOT NULL on insert.
    jet::Dataset patients(&db);
    patients.setSql(QStringLiteral("select * from D_PACJENT"));
    patients.open();
    // nazwisko is not null and has no default, so an insert that sets only miasto is refused by
    // the table.
    patients.insert();
    patients.setValue(QStringLiteral("miasto"), QStringLiteral("Opole"));
    EXPECT_THROW(patients.post(), jet::DatabaseError);
    EXPECT_EQ(patients.state(), jet::Dataset::State::Insert);
    EXPECT_EQ(patients.recordCount(), 3);
    patients.setValue(QStringLiteral("nazwisko"), QStringLiteral("Poprawiony"));
    patients.post(); // the caller can fix the values and post again
    EXPECT_EQ(patients.recordCount(), 4);
    // This spy watches ds, which reads recipes; the patient posted through the other dataset is
    // not reported there.
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(all(QStringLiteral("select count(*) from D_PACJENT")), QStringList{"4"});
}

TEST_F(DatasetTest, SelectsThatAreNotOneTableRefuseChanges)
{
    // None of these rows stands for exactly one row of one table: two joins, a distinct, a group
    // and a total. Each still returns at least one row, so the refusal is not due to an empty
    // result.
    const char* selects[] = {
        "select r.idr, p.nazwisko from D_RECEPTA r join D_PACJENT p on p.idp = r.id_pacjent",
        "select idr, nazwisko from D_RECEPTA, D_PACJENT where idp = id_pacjent",
        "select distinct miasto from D_PACJENT",
        "select miasto, count(*) as n from D_PACJENT group by miasto",
        "select count(*) as n from D_PACJENT",
    };
    for (const char* sql : selects) {
        SCOPED_TRACE(sql);
        jet::Dataset ds(&db);
        ds.setSql(QString::fromUtf8(sql));
        ds.open();
        ASSERT_FALSE(ds.isEmpty());
        const int count = ds.recordCount();
        // edit() and setValue() are accepted on such a select, and the refusal comes from post().
        // The last field is used because the selects have different columns.
        ds.edit();
        ds.setValue(ds.fieldNames().last(), QStringLiteral("x"));
        EXPECT_THROW(ds.post(), jet::DatabaseError);
        // Drops the pending edit so that remove() is tried from the browsing state. The count
        // afterwards shows that the refused remove() took no row from memory either.
        ds.cancel();
        EXPECT_THROW(ds.remove(), jet::DatabaseError);
        EXPECT_EQ(ds.recordCount(), count);
    }
    // The key must be read for changes by key.
    jet::Dataset noKey(&db);
    // The table is recognised, but idp is not among the columns read, so there is no key value to
    // tell which row to delete.
    noKey.setSql(QStringLiteral("select nazwisko from D_PACJENT where nazwisko like 'N%'"));
    noKey.open();
    EXPECT_EQ(noKey.tableName(), QStringLiteral("D_PACJENT"));
    EXPECT_THROW(noKey.remove(), jet::DatabaseError);
    EXPECT_EQ(all(QStringLiteral("select count(*) from D_PACJENT")), QStringList{"3"});
}

TEST_F(DatasetTest, RowsKeptInMemoryBlockNoLaterWrite)
{
    jet::Dataset reader(&db);
    reader.setSql(QStringLiteral("select * from D_PACJENT"));
    reader.open();
    // Stops in the middle of the rows, on Kowal. In SQLite a select left unfinished here could
    // block the writes and drops below, so this test needs open() to have read everything and
    // released its statement.
    reader.next();

    jet::Dataset writer(&db);
    writer.setSql(QStringLiteral("update D_PACJENT set miasto = 'Opole'"));
    writer.execSql();
    // The stored value is Opole, so finding all three with opole shows that text comparison
    // ignores case.
    EXPECT_EQ(all(QStringLiteral("select count(*) from D_PACJENT where miasto = 'opole'")), QStringList{"3"});

    // D_RECEPTA refers to D_PACJENT, so it is dropped first. The reader keeps its three rows and
    // its position even when the table is gone.
    db.execute(QStringLiteral("drop table D_RECEPTA"));
    db.execute(QStringLiteral("drop table D_PACJENT"));
    EXPECT_EQ(reader.recordCount(), 3);
    EXPECT_EQ(reader.asString(QStringLiteral("nazwisko")), QStringLiteral("Kowal"));
}

TEST_F(DatasetTest, ExecSqlRunsMultiStatementAlterAsOne)
{
    jet::Dataset ds(&db);
    // SQLite adds one column per statement, so this runs as several. dawka is new and could be
    // added, but opis already exists and fails; the whole must then be undone, leaving no dawka.
    ds.setSql(QStringLiteral("alter table D_RECEPTA add dawka varchar(50), opis memo"));
    EXPECT_THROW(ds.execSql(), jet::DatabaseError);
    ds.setSql(QStringLiteral("select * from D_RECEPTA"));
    ds.open();
    EXPECT_FALSE(ds.hasField(QStringLiteral("dawka")));
}

// A statement prepared once serves its next runs: each run takes its own values, inserts give
// their own keys, a column added meanwhile is read, and no kept statement blocks a write from
// another connection or survives its own.
TEST_F(DatasetTest, StatementsRunAgainTakeTheirOwnValues)
{
    jet::Dataset ds(&db);
    // Both rounds use the same SQL text with another value. A value kept from the first round
    // would find Nowak again instead of Żak.
    for (const auto& [miasto, nazwisko] : {std::pair{u("Łódź"), QStringLiteral("Nowak")}, std::pair{u("Gdańsk"), u("Żak")}}) {
        ds.setSql(QStringLiteral("select * from D_PACJENT where miasto = :m"));
        ds.clearBindings();
        ds.bindValue(QStringLiteral(":m"), miasto);
        ds.open();
        ASSERT_EQ(ds.recordCount(), 1);
        EXPECT_EQ(ds.asString(QStringLiteral("nazwisko")), nazwisko);
    }
    // No key is -1, so this opens with the columns and no rows, which is enough for inserting.
    ds.setSql(QStringLiteral("select * from D_PACJENT where idp = -1"));
    for (const QString& n : {QStringLiteral("Pierwszy"), QStringLiteral("Drugi"), QStringLiteral("Trzeci")}) {
        ds.open();
        ds.insert();
        ds.setValue(QStringLiteral("nazwisko"), n);
        ds.post();
        // The new row is read by its key and not by the select, so it is current after post() even
        // though it does not match idp = -1. A key kept from an earlier insert would show the
        // previous name here.
        EXPECT_EQ(ds.asString(QStringLiteral("nazwisko")), n);
        EXPECT_EQ(ds.asString(QStringLiteral("miasto")), u("Kraków"));
    }
    EXPECT_EQ(all(QStringLiteral("select idp, nazwisko from D_PACJENT where idp > 3 order by idp")),
              (QStringList{u("4|Pierwszy"), u("5|Drugi"), u("6|Trzeci")}));

    db.execute(QStringLiteral("alter table D_PACJENT add uwagi memo"));
    // The same SQL text as before the alter. A kept statement that still had the old column list
    // would miss uwagi, both in reading and in the insert below.
    ds.setSql(QStringLiteral("select * from D_PACJENT where idp = -1"));
    ds.open();
    EXPECT_TRUE(ds.hasField(QStringLiteral("uwagi")));
    ds.insert();
    ds.setValue(QStringLiteral("nazwisko"), QStringLiteral("Czwarty"));
    ds.setValue(QStringLiteral("uwagi"), QStringLiteral("nowa kolumna"));
    ds.post();
    EXPECT_EQ(ds.asString(QStringLiteral("uwagi")), QStringLiteral("nowa kolumna"));

    {
        // The inner block matters: Qt requires that no QSqlDatabase or QSqlQuery object of a
        // connection is left when removeDatabase is called, so q and drugie must go out of scope
        // first.
        QSqlDatabase drugie = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("drugie"));
        drugie.setDatabaseName(db.path());
        ASSERT_TRUE(drugie.open());
        QSqlQuery q(drugie);
        // SQLite would refuse this write as locked if a kept statement on the first connection
        // still held a read open.
        EXPECT_TRUE(q.exec(QStringLiteral("update D_PACJENT set miasto = 'Opole'")));
        drugie.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("drugie"));
    // The name is taken before close(), since close() is expected to remove the connection from
    // Qt's list and not just shut it.
    const QString nazwa = db.connection().connectionName();
    db.close();
    EXPECT_FALSE(QSqlDatabase::contains(nazwa));
}

} // namespace
