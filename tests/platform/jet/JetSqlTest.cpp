// Jet statements and the SQLite statements they become.
#include "platform/jet/JetSql.h"

#include "JetTestSupport.h"

namespace {

// A Jet statement paired with what the translation must give. No database is opened for it: the
// cases compare text with text, so whether SQLite accepts the result is not tested here.
struct Case {
    const char* name;
    const char* jet;
    // A list, because one Jet statement can become several: an alter that adds two columns gives
    // two statements, in the order of the columns.
    QStringList sqlite;
};

// Decodes the table's literals as UTF-8 before they are translated.
QString u(const char* s) { return QString::fromUtf8(s); }

// Shows the case name in failure messages instead of the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class TranslateTest : public ::testing::TestWithParam<Case> {};

TEST_P(TranslateTest, GivesTheSqliteStatements)
{
    // The comparison is exact, down to blanks and letter case. Create table and alter add come out
    // rebuilt, with lower-case opening words and single blanks, while a passed-through statement
    // such as "DROP TABLE D_LEKI" keeps its own case and spacing. A change in how the output is
    // spaced therefore breaks cases here.
    EXPECT_EQ(jet::translate(u(GetParam().jet)), GetParam().sqlite);
}

// Text columns gain the Polish collation unless they name one, and an autoincrement key loses its
// "not null" and its constraint name. Literals are month first: #01-02-2020# becomes 2020-01-02,
// and 9:05:00 PM becomes 21:05:00; month 13 is no date and stays. Words such as True change only
// outside quotes and brackets, so default False gives 0 but default 'True' stays a text. A top N
// moves to the end of its own select, which for a subquery is before the closing parenthesis. A
// semicolon at the end is dropped.
const Case kCases[] = {
    // The program's own schema statements.
    {"CreateWithAutoincrementAndTexts",
     "create table DANE_JEDNOSTKI (idj autoincrement not null primary key ,kod int, nazwa1 varchar(200), nazwa2 varchar(200))",
     {"create table DANE_JEDNOSTKI (idj integer primary key autoincrement, kod integer, nazwa1 varchar(200) collate PL, "
      "nazwa2 varchar(200) collate PL)"}},
    {"CreateWithAllTypesAndForeignKey",
     "CREATE TABLE D_RECEPTA (idr AUTOINCREMENT NOT NULL PRIMARY KEY, id_pacjent INT NOT NULL, data_wyst DATE,\n"
     "  uwagi MEMO, zrealizowana LOGICAL, kwota DOUBLE, ilosc Integer, "
     "CONSTRAINT D_RECEPTA_PAC FOREIGN KEY (id_pacjent) REFERENCES D_PACJENT(idp) ON DELETE CASCADE)",
     {"create table D_RECEPTA (idr integer primary key autoincrement, id_pacjent integer NOT NULL, data_wyst date, "
      "uwagi text collate PL, zrealizowana boolean, kwota double, ilosc integer, "
      "CONSTRAINT D_RECEPTA_PAC FOREIGN KEY (id_pacjent) REFERENCES D_PACJENT(idp) ON DELETE CASCADE)"}},
    {"CreateAutoincrementWithNamedKey", "create table T (id autoincrement constraint PK_T primary key, n  varchar( 20 ) not null)",
     {"create table T (id integer primary key autoincrement, n varchar(20) collate PL not null)"}},
    {"CreateDefaultsAreTranslated",
     "create table T (a logical default False, d date default #01-31-2020#, n varchar(10) not null default 'True')",
     {"create table T (a boolean default 0, d date default '2020-01-31T00:00:00', n varchar(10) collate PL not null default 'True')"}},
    {"CreateKeepsAnExplicitCollation", "create table T (n varchar(10) collate nocase)",
     {"create table T (n varchar(10) collate nocase)"}},
    {"AlterAddsEachColumnAlone", "alter table DANE_JEDNOSTKI add nazwa4 varchar(200), nazwa5 varchar(200)",
     {"alter table DANE_JEDNOSTKI add column nazwa4 varchar(200) collate PL",
      "alter table DANE_JEDNOSTKI add column nazwa5 varchar(200) collate PL"}},
    {"AlterWithoutBlankAfterComma", "alter table D_LEKI add DawkaJednorazowa varchar(200),DawkaDobowa  varchar(200)",
     {"alter table D_LEKI add column DawkaJednorazowa varchar(200) collate PL",
      "alter table D_LEKI add column DawkaDobowa varchar(200) collate PL"}},
    {"AlterAddColumnOfOtherTypes", "ALTER TABLE D_LEKI ADD COLUMN ilosc INT, uwagi memo, wydano logical default True",
     {"alter table D_LEKI add column ilosc integer", "alter table D_LEKI add column uwagi text collate PL",
      "alter table D_LEKI add column wydano boolean default 1"}},
    // Unbalanced parentheses: nothing dropped, SQLite refuses the statement as written.
    {"CreateWithUnclosedParenthesisPassesThrough",
     "create table T (a logical default False, d date(default 'x', n varchar(10) not null default 'True')",
     {"create table T (a logical default 0, d date(default 'x', n varchar(10) not null default 'True')"}},
    {"AlterWithUnclosedParenthesisKeepsTheColumn", "alter table T add d date(5, n varchar(10) default 'x'",
     {"alter table T add column d date(5, n varchar(10) default 'x'"}},
    {"AlterDropPassesThrough", "alter table D_LEKI drop column uwagi", {"alter table D_LEKI drop column uwagi"}},

    // Literals.
    {"DateLiterals", "select * from D_RECEPTA where data_wyst >= #01-02-2020# and data_wyst<#12/31/2020#",
     {"select * from D_RECEPTA where data_wyst >= '2020-01-02T00:00:00' and data_wyst<'2020-12-31T00:00:00'"}},
    {"DateTimeLiterals", "update T set t = #03-04-2021 14:05:09#, u = #1/2/2020 9:05#, v = #1/2/2020 9:05:00 PM#",
     {"update T set t = '2021-03-04T14:05:09', u = '2020-01-02T09:05:00', v = '2020-01-02T21:05:00'"}},
    {"NoDateIsLeftAsWritten", "select * from T where d = #13-45-2020#", {"select * from T where d = #13-45-2020#"}},
    {"BooleanWords", "update D_LEKI set aktywny = True, refundowany=FALSE where ok = true",
     {"update D_LEKI set aktywny = 1, refundowany=0 where ok = 1"}},
    {"QuotedTextStaysUntouched",
     "select * from T where uwagi = 'od #01-02-2020# True' or n = \"False now()\" or m = 'O''Neill #1-2-2020# top 5'",
     {"select * from T where uwagi = 'od #01-02-2020# True' or n = \"False now()\" or m = 'O''Neill #1-2-2020# top 5'"}},
    {"BracketedNamesStayUntouched", "select [True], t.date from T where [date] = #01-02-2020#",
     {"select [True], t.date from T where [date] = '2020-01-02T00:00:00'"}},
    {"NowDateAndTime", "select * from T where d < Now() and e = date( ) and f > time()",
     {"select * from T where d < strftime('%Y-%m-%dT%H:%M:%S','now','localtime') and e = strftime('%Y-%m-%dT00:00:00','now','localtime') "
      "and f > time('now','localtime')"}},

    // select top N.
    {"TopBecomesLimit", "select top 1000 * from D_LEKI order by nazwa desc",
     {"select * from D_LEKI order by nazwa desc limit 1000"}},
    {"TopAfterDistinct", "SELECT DISTINCT TOP 5 nazwa FROM D_LEKI", {"SELECT DISTINCT nazwa FROM D_LEKI limit 5"}},
    {"TopInASubquery", "select * from A where id in (select top 3 id from B order by id ) and x = 1",
     {"select * from A where id in (select id from B order by id limit 3 ) and x = 1"}},
    {"TopPercentIsNotALimit", "select top 5 percent * from T", {"select top 5 percent * from T"}},

    // Passed through as written.
    {"NotEqualAndLike", "select * from T where nazwa <> 'x' and  nazwa like 'Ko%'  order by nazwa desc",
     {"select * from T where nazwa <> 'x' and  nazwa like 'Ko%'  order by nazwa desc"}},
    {"InsertWithQuotes", "insert into T (a, b) values ('O''Neill', \"x\")", {"insert into T (a, b) values ('O''Neill', \"x\")"}},
    {"DeleteWithParameter", "delete from D_PACJENT where idp = :id;", {"delete from D_PACJENT where idp = :id"}},
    {"CreateIndex", "create index IX_LEKI on D_LEKI (nazwa)", {"create index IX_LEKI on D_LEKI (nazwa)"}},
    {"DropTable", "DROP TABLE D_LEKI", {"DROP TABLE D_LEKI"}},
};

// Each name becomes part of a test name, so a new case needs a unique one made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Jet, TranslateTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Translate, EmptyTextGivesNoStatement)
{
    // Blanks and a lone semicolon hold no statement, so the result is an empty list and not a list
    // with one empty text. Callers that take the first element must check for this.
    EXPECT_TRUE(jet::translate(QStringLiteral("  ; ")).isEmpty());
}

} // namespace
