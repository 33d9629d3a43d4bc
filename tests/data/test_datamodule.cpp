// The data module's helpers: SQL routine, yes/no question, value lists, CSV split, joined texts.
#include "data/DataModuleFak.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// Checks the data module's helpers by what they return and by the state they leave behind.
// Googletest builds a new fixture for each TEST_F, so each of those tests has its own module,
// connected in SetUp before the body runs. Rows selected through WykonajSQL are read from ADOQuery
// and those of WykonajSQL2 from ADOQuery2, so a later select on the same query replaces the
// earlier result. The CSV and text-joining tests use plain TEST, as they need no connection.
class DataModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no test goes on without
        // a connection.
        ASSERT_EQ(dm.PolaczZPlikiem(testenv::copyTemplate()), TDataModuleFak::WynikPolaczenia::Polaczono);
    }
    TDataModuleFak dm;
};

TEST_F(DataModule, FailedStatementReturnsFalseAndLeavesNoRows)
{
    ASSERT_TRUE(dm.WykonajSQL("insert into LEKARZE (nazwa1) values ('Anna')", false));
    ASSERT_TRUE(dm.WykonajSQL("select * from LEKARZE", true));
    EXPECT_EQ(dm.ADOQuery.recordCount(), 1);
    // The select before this left one row in ADOQuery. The failed statement must close the query,
    // or a caller that ignored the result would read that old row as the new answer.
    EXPECT_FALSE(dm.WykonajSQL("select * from NIE_MA_TAKIEJ", true));
    EXPECT_FALSE(dm.ADOQuery.active());
    EXPECT_TRUE(dm.ADOQuery.eof());
    EXPECT_TRUE(dm.ADOQuery.isEmpty());
    EXPECT_FALSE(dm.WykonajSQL2("update NIE_MA set x=1", false));
    // The second scratch query is independent of the first.
    ASSERT_TRUE(dm.WykonajSQL2("select * from LEKARZE", true));
    // Runs between filling ADOQuery2 and reading it: the row with "Anna" must still be current
    // there afterwards.
    ASSERT_TRUE(dm.WykonajSQL("select * from DANE_JEDNOSTKI", true));
    EXPECT_EQ(dm.ADOQuery2.asString("nazwa1"), QStringLiteral("Anna"));
}

TEST_F(DataModule, FailedStatementWritesTheDriversTextToStandardError)
{
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(dm.WykonajSQL("select * from NIE_MA_TAKIEJ", true));
    EXPECT_FALSE(dm.WykonajSQL2("insert into LEKARZE (nie_ma_kolumny) values (1)", false));
    // Ends the capture, which has gathered the output of both failed statements in one string.
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no such table: NIE_MA_TAKIEJ"), std::string::npos) << err;
    EXPECT_NE(err.find("nie_ma_kolumny"), std::string::npos) << err;
    EXPECT_NE(err.find("select * from NIE_MA_TAKIEJ"), std::string::npos) << err;
}

TEST_F(DataModule, ValuesFromOutsideAreBoundNotPasted)
{
    // Pasted into the insert, this text would close the literal and the bracket and then drop the
    // table. Bound to :n it is plain data, so the select below still finds the table and gets the
    // same text back.
    const QString nazwisko = QStringLiteral("O'Neill'); drop table LEKARZE; --");
    ASSERT_TRUE(dm.WykonajSQL("insert into LEKARZE (nazwa1) values (:n)", false, {{":n", nazwisko}}));
    ASSERT_TRUE(dm.WykonajSQL("select * from LEKARZE where nazwa1=:n", true, {{":n", nazwisko}}));
    EXPECT_EQ(dm.ADOQuery.asString("nazwa1"), nazwisko);
    // For text that has to stand in the statement itself: the inner quote is doubled and the whole
    // is wrapped in quotes.
    EXPECT_EQ(CytujSQL("O'Neill"), QStringLiteral("'O''Neill'"));
}

TEST_F(DataModule, QuestionIsYesOnlyForTak)
{
    // przycisk is the index of the answer in Tak, Nie, Anuluj, and -1 is none of them; only 0
    // gives true. domyslny 1 puts the default on index 1 (Nie), while 2 and 0 put it on index 0
    // (Tak).
    struct { int domyslny; int przycisk; bool wynik; int oczekiwanyDomyslny; } przypadki[] = {
        {1, 0, true, 1}, {1, 1, false, 1}, {1, 2, false, 1}, {1, -1, false, 1}, {2, 0, true, 0}, {0, 1, false, 0},
    };
    for (const auto& p : przypadki) {
        testenv::dialogs().clear();
        // The answer must be queued before the call, because PytanieTakNie returns only once it
        // has one.
        testenv::dialogs().expectTask(p.przycisk);
        EXPECT_EQ(dm.PytanieTakNie(QStringLiteral("Czy usunąć?"), p.domyslny), p.wynik);
        const auto& r = testenv::dialogs().shown().back();
        EXPECT_EQ(r.caption, QStringLiteral("Uwaga"));
        EXPECT_EQ(r.text, QStringLiteral("Czy usunąć?"));
        EXPECT_EQ(r.buttons, (QStringList{"Tak", "Nie", "Anuluj"}));
        EXPECT_EQ(r.defaultButton, p.oczekiwanyDomyslny);
    }
}

// The real task dialog, answered by pressing Enter as soon as it shows.
bool pytanieZEnterem(TDataModuleFak& dm, int domyslny)
{
    // With the test responder taken away the question opens a real message box. The responder is
    // put back after the answer, so later tests get their queued answers again.
    dialogs::Responder* testowy = dialogs::responder();
    dialogs::setResponder(nullptr);
    QString tytul, tresc;
    QTimer t;
    t.setInterval(10);
    // The call below blocks while the box is open, so the key has to come from a timer started
    // beforehand. The texts are copied before Enter closes the box, and stopping the timer first
    // prevents a second key press.
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            t.stop();
            tytul = okno->windowTitle();
            tresc = okno->text();
            QTest::keyClick(okno, Qt::Key_Return);
        }
    });
    t.start();
    const bool wynik = dm.PytanieTakNie(QStringLiteral("Czy usunąć zestaw?"), domyslny);
    dialogs::setResponder(testowy);
    EXPECT_EQ(tytul, QStringLiteral("Uwaga"));
    EXPECT_EQ(tresc, QStringLiteral("Czy usunąć zestaw?"));
    return wynik;
}

TEST_F(DataModule, EnterAnswersTheDefaultOfTheRealQuestion)
{
    EXPECT_FALSE(pytanieZEnterem(dm, 1)); // "Nie", as every caller asks
    EXPECT_TRUE(pytanieZEnterem(dm, 2));  // "Tak"
}

TEST_F(DataModule, ProviderShortNamesAreDistinctSortedAndNonEmpty)
{
    // Six names give four entries: "alfa" and "ALFA" count as one, and the empty name is left out,
    // as is the null one inserted next.
    for (const char* s : {"Żabka", "alfa", "ALFA", "", "Łąka", "beta"})
        ASSERT_TRUE(dm.WykonajSQL("insert into DANE_JEDNOSTKI (nazwa_skrot) values (:s)", false, {{":s", QString::fromUtf8(s)}}));
    ASSERT_TRUE(dm.WykonajSQL("insert into DANE_JEDNOSTKI (nazwa1) values ('bez skrótu')", false));
    QStringList lista{"stare"};
    dm.ListaSkrotowSwiadczeniodawcow(lista);
    ASSERT_EQ(lista.size(), 4);
    // Either spelling of the merged pair may be the one kept, so the case is levelled before
    // comparing.
    EXPECT_EQ(lista[0].toLower(), QStringLiteral("alfa"));
    EXPECT_EQ(lista.mid(1), (QStringList{"beta", "Łąka", "Żabka"}));
}

TEST_F(DataModule, ProviderNamesWithOnlyEmptyShortNamesGiveEmptyList)
{
    // Each table gets one row with an empty text and one with null; neither may appear as an
    // entry, and the old "x" must go.
    ASSERT_TRUE(dm.WykonajSQL("insert into DANE_JEDNOSTKI (nazwa1, nazwa_skrot) values ('a', '')", false));
    ASSERT_TRUE(dm.WykonajSQL("insert into DANE_JEDNOSTKI (nazwa1) values ('b')", false)); // null short name
    ASSERT_TRUE(dm.WykonajSQL("insert into D_LEKI_BAZA (nazwa, grupa) values ('a', '')", false));
    ASSERT_TRUE(dm.WykonajSQL("insert into D_LEKI_BAZA (nazwa) values ('b')", false));
    QStringList lista{"x"};
    dm.ListaSkrotowSwiadczeniodawcow(lista);
    EXPECT_TRUE(lista.isEmpty());
    dm.ListaGrupLekow(lista);
    EXPECT_TRUE(lista.isEmpty());
}

TEST_F(DataModule, ProviderDisplayTexts)
{
    // nazwa2 is empty and nazwa4 only blanks, so two of the four parts remain, joined by " | ".
    ASSERT_TRUE(dm.WykonajSQL("insert into DANE_JEDNOSTKI (kod, nazwa1, nazwa2, nazwa3, nazwa4) values (100, 'NZOZ', '', 'ul. Długa 1', '   ')", false));
    ASSERT_TRUE(dm.WykonajSQL("insert into DANE_JEDNOSTKI (kod, nazwa1) values (0, 'Druga')", false));
    ASSERT_TRUE(dm.WykonajSQL("insert into DANE_JEDNOSTKI (nazwa1) values ('Trzecia')", false));
    // The row numbers passed below rely on this order: kod is 100 in row 0, 0 in row 1 and null in
    // row 2, and only the first gives "Tak".
    ASSERT_TRUE(dm.WykonajSQL("select * from DANE_JEDNOSTKI order by idj", true));
    EXPECT_EQ(TDataModuleFak::ADOQueryJednostkinazwa1GetText(dm.ADOQuery, 0), QStringLiteral("NZOZ | ul. Długa 1"));
    EXPECT_EQ(TDataModuleFak::ADOQueryJednostkikodGetText(dm.ADOQuery, 0), QStringLiteral("Tak"));
    EXPECT_EQ(TDataModuleFak::ADOQueryJednostkikodGetText(dm.ADOQuery, 1), QString());
    EXPECT_EQ(TDataModuleFak::ADOQueryJednostkikodGetText(dm.ADOQuery, 2), QString());
    // With no rows at all, asking for row 0 must give an empty text.
    ASSERT_TRUE(dm.WykonajSQL("select * from DANE_JEDNOSTKI where idj=-1", true));
    EXPECT_EQ(TDataModuleFak::ADOQueryJednostkinazwa1GetText(dm.ADOQuery, 0), QString());
}

TEST(PodzielWierszCSV, Fields)
{
    TDataModuleFak dm;
    // A delimiter between quotes belongs to the field, and a doubled quote stands for one. Fields
    // are one more than the delimiters that split: ";;" gives three empty ones, and an empty line
    // gives one, not none.
    struct { const char* wiersz; QStringList pola; } przypadki[] = {
        {"a;\"b;c\";d", {"a", "b;c", "d"}},
        {"\"x\"\"y\";z", {"x\"y", "z"}},
        {";;", {"", "", ""}},
        {"", {""}},
        {"ab\"c;d", {"abc", "d"}},           // a lone quote inside an unquoted field is dropped
        {"a\"\"b;c", {"a\"b", "c"}},          // "" inside an unquoted field gives one quote
        {"\"ab\"cd;e", {"abcd", "e"}},        // text after a closing quote joins the field
        {"  a ; b  ", {"a ", " b"}},          // the line is trimmed, blanks by the delimiter stay
        {"\t\"Kowalski\";\"Jan\"\r\n", {"Kowalski", "Jan"}},
    };
    for (const auto& p : przypadki) {
        // The old entry shows that the list is replaced, not added to.
        QStringList lista{"stare"};
        dm.PodzielWierszCSV(QString::fromUtf8(p.wiersz), QLatin1Char(';'), lista);
        EXPECT_EQ(lista, p.pola) << p.wiersz;
    }
    QStringList lista;
    dm.PodzielWierszCSV("a,\"b,c\"", QLatin1Char(','), lista);
    EXPECT_EQ(lista, (QStringList{"a", "b,c"}));
}

TEST(PolaczTeksty, Cases)
{
    // A blank last text adds nothing, so neither separator nor prefix appears.
    EXPECT_EQ(PolaczTeksty("baza", ", ", "tel. ", "   "), QStringLiteral("baza"));
    // With an empty base the separator is left out, but the prefix stays.
    EXPECT_EQ(PolaczTeksty("", ", ", "tel. ", "123"), QStringLiteral("tel. 123"));
    // The added text is tested for blanks but not trimmed: "tel. " and " 123" leave two spaces.
    EXPECT_EQ(PolaczTeksty("baza", ", ", "tel. ", " 123"), QStringLiteral("baza, tel.  123"));
    EXPECT_EQ(PolaczTeksty(" ", "|", "", "x"), QStringLiteral(" |x")); // the base is not trimmed
}

} // namespace
