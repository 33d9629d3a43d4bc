// Store failures on a real data file: the reason the user reads for each driver text, and a
// transaction whose commit fails (a full disk, a second program reading the file) rolled back,
// the connection never left inside it.
#include "data/DataModuleFak.h"
#include "data/ZapisBazy.h"
#include "support/MalyDysk.h"
#include "platform/dialogs/Commands.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <ostream>

namespace {

// The reason is found by a phrase inside the driver's text, so the words Qt appends in the second
// row do no harm. A text that matches no phrase gets the general sentence pointing to the log.
TEST(PowodBleduBazy, EverySqliteTextTheUserCanMeetIsPolish)
{
    const struct {
        const char* sterownik;
        const char* powod;
    } przypadki[] = {
        {"database or disk is full", "na dysku zabrakło miejsca"},
        {"database or disk is full Unable to commit transaction", "na dysku zabrakło miejsca"},
        {"attempt to write a readonly database", "plik z danymi jest tylko do odczytu"},
        {"database is locked", "plik z danymi jest używany przez inny program"},
        {"database table is locked", "plik z danymi jest używany przez inny program"},
        {"disk I/O error", "wystąpił błąd odczytu lub zapisu na dysku"},
        {"unable to open database file", "nie można otworzyć pliku z danymi"},
        {"database disk image is malformed", "plik z danymi jest uszkodzony"},
        {"UNIQUE constraint failed: X.y", "baza danych zgłosiła błąd (szczegóły w dzienniku programu)"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(PowodBleduBazy(QString::fromUtf8(p.sterownik)), QString::fromUtf8(p.powod)) << p.sterownik;
    // Qt's commit error keeps only the driver's text; a code alone is read too.
    EXPECT_EQ(PowodBleduBazy(QSqlError(QStringLiteral("Unable to commit transaction"), QStringLiteral("database is locked"),
                                       QSqlError::TransactionError)),
              QStringLiteral("plik z danymi jest używany przez inny program"));
    // The text "?" matches nothing, so the native code decides: 13 is SQLite's result code for a
    // full database or disk.
    EXPECT_EQ(PowodBleduBazy(QSqlError(QString(), QStringLiteral("?"), QSqlError::StatementError, QStringLiteral("13"))),
              QStringLiteral("na dysku zabrakło miejsca"));
    EXPECT_TRUE(PlikWUzyciu(QStringLiteral("cannot open: database is locked")));
    EXPECT_FALSE(PlikWUzyciu(QStringLiteral("database or disk is full")));
}

TEST(PowodBleduBazy, ADataFileErrorNoHandlerCaughtIsShownInPolish)
{
    TDataModuleFak dm;
    // One expected dialog for each of the two commands below; both are registered before either
    // runs.
    testenv::dialogs().expect(dialogs::Kind::Error);
    testenv::dialogs().expect(dialogs::Kind::Error);
    // A database error is translated and set under a general sentence, while the text of any other
    // exception, as in the next command, is shown unchanged.
    dialogs::runCommand([] { throw jet::DatabaseError(QStringLiteral("attempt to write a readonly database")); });
    dialogs::runCommand([] { throw std::runtime_error("Nie można zapisać pliku"); });
    EXPECT_EQ(testenv::dialogs().texts(),
              (QStringList{QStringLiteral("Operacja na pliku z danymi nie powiodła się.\n\nPowód: plik z danymi jest "
                                          "tylko do odczytu."),
                           QStringLiteral("Nie można zapisać pliku")}));
}

// Writes go through dm, while wPliku counts rows over a second connection. That one sees committed
// rows only, so it can tell a rollback from a transaction still open.
class Transakcja : public ::testing::Test {
protected:
    void polacz(const QString& plik)
    {
        sciezka = plik;
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_EQ(dm.PolaczZPlikiem(plik), TDataModuleFak::WynikPolaczenia::Polaczono);
        testenv::krotkieCzekanie(dm.ADOBaza.connection());
    }
    bool wstaw(const QString& nazwa)
    {
        return dm.WykonajSQL(QStringLiteral("insert into LEKARZE (nazwa1) values (:n)"), false, {{QStringLiteral(":n"), nazwa}});
    }
    // Rows as another connection reads them from the file.
    int wPliku()
    {
        // Stays -1 when the file cannot be opened or read, so a failed count is not taken for an
        // empty table.
        int n = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("licznik"));
            db.setDatabaseName(sciezka);
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("select count(*) from LEKARZE")) && q.next())
                    n = q.value(0).toInt();
            }
            db.close();
        }
        // Qt wants no QSqlDatabase or QSqlQuery object left on a connection when it is removed,
        // hence the inner block that ends before this call.
        QSqlDatabase::removeDatabase(QStringLiteral("licznik"));
        return n;
    }
    // Outside any transaction: a write is in the file at once.
    void pozaTransakcja()
    {
        // If the connection were still inside a transaction, the new row would be invisible to the
        // second connection and the count would not rise, say from 0 to 1.
        const int przed = wPliku();
        ASSERT_TRUE(wstaw(QStringLiteral("Później")));
        EXPECT_EQ(wPliku(), przed + 1);
    }
    QString sciezka;
    TDataModuleFak dm;
};

TEST_F(Transakcja, CommitHeldUpByAReaderIsRolledBackWithTheReason)
{
    polacz(testenv::copyTemplate());
    {
        TransakcjaBazy t(dm.ADOBaza);
        ASSERT_TRUE(t.otwarta());
        ASSERT_TRUE(wstaw(QStringLiteral("Anna")));
        // The reader keeps the file in use, so the insert above succeeds and only the commit
        // fails. Declared after t, it is destroyed first, and it is gone before the rows are
        // counted.
        testenv::DrugiCzytelnik czytelnik(sciezka);
        EXPECT_FALSE(t.zatwierdz());
        // A failed zatwierdz rolls back by itself: the transaction is closed at once, not at the
        // end of the block, and the reason stays readable.
        EXPECT_FALSE(t.otwarta());
        EXPECT_EQ(t.powod(), QStringLiteral("plik z danymi jest używany przez inny program"));
    }
    EXPECT_EQ(wPliku(), 0);
    pozaTransakcja();
}

TEST_F(Transakcja, FullDiskIsRolledBackWithTheReason)
{
    testenv::MalyDysk dysk(2048);
    ASSERT_TRUE(QFile::copy(testenv::copyTemplate(), dysk.sciezka(QStringLiteral("velsano.rec"))));
    polacz(dysk.sciezka(QStringLiteral("velsano.rec")));
    // Filled only after the connection is open, since connecting may itself need to write to the
    // file.
    dysk.zapelnij(dm.ADOBaza.connection());
    {
        TransakcjaBazy t(dm.ADOBaza);
        ASSERT_TRUE(t.otwarta());
        // Enough rows to need new pages: a write or the commit fails, whichever comes first.
        bool wstawione = true;
        // Up to 200 rows of 500 letters, about 100,000 characters in all; the loop stops at the
        // first insert that fails.
        for (int i = 0; i < 200 && wstawione; ++i)
            wstawione = wstaw(QString(500, QLatin1Char('a' + i % 26)));
        // After a failed insert there is nothing to commit, so the driver's text is handed to
        // blad, which must leave the same state as a failed commit: closed, with the reason set.
        if (!wstawione)
            t.blad(QStringLiteral("database or disk is full"));
        else
            EXPECT_FALSE(t.zatwierdz());
        EXPECT_FALSE(t.otwarta());
        EXPECT_EQ(t.powod(), QStringLiteral("na dysku zabrakło miejsca"));
    }
    EXPECT_EQ(wPliku(), 0);
    // Space has to be given back before the final write can succeed: on a mounted disk by deleting
    // the filler file, otherwise by raising SQLite's page limit.
    if (dysk.zamontowany())
        ASSERT_TRUE(QFile::remove(dysk.sciezka(QStringLiteral("wypelniacz"))));
    else
        ASSERT_TRUE(QSqlQuery(dm.ADOBaza.connection()).exec(QStringLiteral("pragma max_page_count=1000000")));
    pozaTransakcja();
}

// The data file deleted, or another put in its place, while the program has it open: a write
// then fails as on a read-only file, and the reason says what happened instead.
TEST_F(Transakcja, ADataFileDeletedOrReplacedWhileOpenIsToldAsSuch)
{
    const QString powod = QStringLiteral("plik z danymi został usunięty lub zastąpiony innym plikiem w czasie pracy "
                                         "programu; uruchom program ponownie");
    // Both rounds use the same dm, so the second also shows that it can move on from a deleted
    // file to a new one.
    for (const bool zastapiony : {false, true}) {
        const QString plik = testenv::path(zastapiony ? "zastapiony.rec" : "usuniety.rec");
        ASSERT_TRUE(QFile::copy(testenv::copyTemplate(), plik));
        polacz(plik);
        // A write that succeeds first shows the file was writable, so the later failure comes from
        // the removal or replacement alone.
        ASSERT_TRUE(wstaw(QStringLiteral("Przed")));
        if (zastapiony) {
            ASSERT_TRUE(QFile::copy(testenv::copyTemplate(), plik + QStringLiteral(".nowy")));
            // std::rename puts the new file over the old name on POSIX systems, where
            // QFile::rename refuses an existing target. The open connection still holds the old
            // file.
            ASSERT_EQ(std::rename(QFile::encodeName(plik + QStringLiteral(".nowy")).constData(),
                                  QFile::encodeName(plik).constData()), 0);
        } else {
            ASSERT_TRUE(QFile::remove(plik));
        }
        // A query of its own keeps the driver's QSqlError at hand for both functions that word the
        // reason.
        QSqlQuery q(dm.ADOBaza.connection());
        EXPECT_FALSE(q.exec(QStringLiteral("insert into LEKARZE (nazwa1) values ('Po')")));
        EXPECT_EQ(PowodBleduBazy(q.lastError()), powod) << zastapiony;
        EXPECT_EQ(PowodDoKomunikatu(q.lastError().text()), QStringLiteral("Powód: ") + powod + QLatin1Char('.'));
        // Any failure of that file that looks read-only says so.
        EXPECT_EQ(PowodBleduBazy(QStringLiteral("attempt to write a readonly database")), powod);
    }
}

} // namespace
