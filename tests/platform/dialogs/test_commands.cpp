// Commands: what a handler throws is shown through the dialog seam and ends only that handler.
#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/ScriptedResponder.h"
#include "platform/jet/Dataset.h"
#include "platform/jet/JetDatabase.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <stdexcept>

namespace {

// Connects handlers that return or throw to Qt signals through dialogs::connectCommand, or runs
// them with dialogs::runCommand, and checks which dialogs came up. A ScriptedResponder local to
// the test takes the dialogs: an expected error is queued first, then the signal fires, then shown
// or texts is read. Okno is the receiver for member-function handlers, keeping what they were
// called with in its fields. The last test follows the same path with a real database, where the
// exception comes from a failing post.
class Okno : public QWidget {
public:
    int klikniecia = 0;
    // Starts at -1, which is no row of a list, so that a call with row 0 would also be noticed.
    int indeks = -1;
    void Klik() { ++klikniecia; }
    void Wybor(int i) { indeks = i; }
    void Blad() { throw std::runtime_error("Błąd polecenia"); }
};

TEST(Commands, ErrorsOfEveryKindAreShownAndEndOnlyTheHandler)
{
    dialogs::setApplicationTitle(QStringLiteral("Velsano"));
    struct Przypadek {
        const char* nazwa;
        std::function<void()> obsluga;
        QString tekst;
    };
    // A thrown int carries no message, so the last row expects an error dialog that still appears,
    // with empty text.
    const Przypadek przypadki[] = {
        {"std::exception", [] { throw std::runtime_error("Brak dostępu do pliku"); }, "Brak dostępu do pliku"},
        {"database error", [] { throw jet::DatabaseError(QStringLiteral("UNIQUE constraint failed: LEKARZE.id")); },
         "UNIQUE constraint failed: LEKARZE.id"},
        {"anything else", [] { throw 42; }, ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Made anew for each row, so shown() starts empty and its entry 0 belongs to this row.
        dialogs::ScriptedResponder r;
        r.expect(dialogs::Kind::Error);
        QPushButton przycisk;
        bool dalej = false;
        dialogs::connectCommand(&przycisk, &QPushButton::clicked, &przycisk, p.obsluga);
        // Qt calls slots in the order they were connected, so this one runs after the command and
        // sets dalej only if the command slot returned normally.
        QObject::connect(&przycisk, &QPushButton::clicked, &przycisk, [&] { dalej = true; });
        przycisk.click(); // returns: nothing unwinds through the signal
        EXPECT_TRUE(dalej) << "later slots of the same signal still run";
        // An ASSERT, because the checks below index shown()[0].
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].kind, dialogs::Kind::Error);
        EXPECT_EQ(r.shown()[0].caption, QStringLiteral("Velsano"));
        EXPECT_EQ(r.shown()[0].text, p.tekst);
        EXPECT_TRUE(r.unexpected().isEmpty());
    }
}

TEST(Commands, HandlersTakeTheSignalsArgumentsOrNone)
{
    dialogs::ScriptedResponder r;
    Okno okno;
    auto* przycisk = new QPushButton(&okno);
    auto* lista = new QComboBox(&okno);
    lista->addItems({"a", "b", "c"});
    // Declared after okno, its parent, so it is destroyed first and takes itself off okno's
    // children; in the other order okno would delete an object on the stack.
    QAction akcja(&okno);
    auto* widok = new QTableView(&okno);
    QStandardItemModel model(2, 2);
    // The view does not own its model, so the model stays a local of the test.
    widok->setModel(&model);

    QModelIndex kliknieta;
    int z = 0;
    dialogs::connectCommand(przycisk, &QPushButton::clicked, &okno, &Okno::Klik);       // member, no arguments
    dialogs::connectCommand(lista, &QComboBox::activated, &okno, &Okno::Wybor);          // member, the argument
    dialogs::connectCommand(lista, &QComboBox::activated, &okno, [&] { ++z; });         // lambda, none
    dialogs::connectCommand(&akcja, &QAction::triggered, &okno, [&](bool) { ++z; });
    dialogs::connectCommand(widok, &QTableView::doubleClicked, &okno,
                            [&](const QModelIndex& i) { kliknieta = i; });

    przycisk->click();
    // Emitted by hand, because changing a combo box's current row from code does not emit
    // activated, which is kept for the user's choice.
    emit lista->activated(2);
    akcja.trigger();
    emit widok->doubleClicked(model.index(1, 0));
    EXPECT_EQ(okno.klikniecia, 1);
    EXPECT_EQ(okno.indeks, 2);
    // One from the combo box's second handler and one from the action; the combo box signal
    // reached both of its handlers.
    EXPECT_EQ(z, 2);
    EXPECT_EQ(kliknieta, model.index(1, 0));
    EXPECT_TRUE(r.shown().empty());

    // A member handler that throws; the window stays usable.
    r.expect(dialogs::Kind::Error);
    auto* drugi = new QPushButton(&okno);
    dialogs::connectCommand(drugi, &QPushButton::clicked, &okno, &Okno::Blad);
    drugi->click();
    // texts() covers everything since r was made, so this also shows that the earlier commands
    // raised no dialog.
    EXPECT_EQ(r.texts(), QStringList{"Błąd polecenia"});
    przycisk->click();
    EXPECT_EQ(okno.klikniecia, 2);
}

TEST(Commands, RunCommandReportsWhetherTheHandlerReturned)
{
    dialogs::ScriptedResponder r;
    EXPECT_TRUE(dialogs::runCommand([] {}));
    r.expect(dialogs::Kind::Error);
    EXPECT_FALSE(dialogs::runCommand([] { throw std::logic_error("zły stan"); }));
    EXPECT_EQ(r.texts(), QStringList{"zły stan"});
    // With no exception to describe, the text is empty.
    EXPECT_EQ(dialogs::exceptionText(nullptr), QString());
}

TEST(Commands, ConnectionEndsWithTheContext)
{
    dialogs::ScriptedResponder r;
    QPushButton przycisk;
    int n = 0;
    {
        // Qt drops a connection when its context object is destroyed. The click inside this block
        // raises n to 1, and the one after it finds no handler, although the button itself is
        // still alive.
        QObject kontekst;
        dialogs::connectCommand(&przycisk, &QPushButton::clicked, &kontekst, [&] { ++n; });
        przycisk.click();
    }
    przycisk.click();
    EXPECT_EQ(n, 1);
}

// A failing post inside a clicked handler: the message is shown, and the dataset the handler
// changed is back in browse state with its rows unchanged, ready for the next command.
TEST(Commands, FailedPostInAClickedHandlerIsShownAndTheDatasetIsBackInBrowse)
{
    const QString sciezka = testenv::path(QStringLiteral("dane.rec"));
    jet::Database::createEmpty(sciezka);
    jet::Database db;
    db.open(sciezka);
    // The not null on nazwa1 is what makes the first post fail; numer_umowy has no such
    // constraint.
    db.execute(QStringLiteral("create table LEKARZE (id autoincrement not null primary key, "
                              "nazwa1 text(100) not null, numer_umowy text(20))"));
    db.execute(QStringLiteral("insert into LEKARZE (nazwa1, numer_umowy) values ('Kowalski Jan', '1234567')"));
    // Declared after db, which it points to, so it is destroyed before it.
    jet::Dataset q(&db);
    q.setSql(QStringLiteral("select * from LEKARZE"));
    q.open();

    dialogs::setApplicationTitle(QStringLiteral("Velsano"));
    dialogs::ScriptedResponder r;
    // One answer for the first click only; the second click must raise no dialog.
    r.expect(dialogs::Kind::Error);
    QPushButton zapisz;
    // The handler captures it by reference, so giving it a value later changes what the same
    // connected handler writes.
    QString nazwa; // what the window would hold
    dialogs::connectCommand(&zapisz, &QPushButton::clicked, &zapisz, [&] {
        // Made before edit() so that it goes out of scope when post() throws, before the error is
        // shown. The checks below rely on the edit being dropped by then.
        jet::EditGuard zmiana(q);
        q.edit();
        // A valid change made before the bad one: finding the old number again later shows that
        // the whole edit was dropped, not just the rejected field.
        q.setValue(QStringLiteral("numer_umowy"), QStringLiteral("7654321"));
        // An empty name becomes a null QVariant, which the not null column refuses.
        q.setValue(QStringLiteral("nazwa1"), nazwa.isEmpty() ? QVariant() : QVariant(nazwa));
        q.post();
    });

    QTest::mouseClick(&zapisz, Qt::LeftButton);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].kind, dialogs::Kind::Error);
    EXPECT_EQ(r.shown()[0].caption, QStringLiteral("Velsano"));
    EXPECT_TRUE(r.shown()[0].text.contains(QStringLiteral("NOT NULL"), Qt::CaseInsensitive)) << r.shown()[0].text.toStdString();
    EXPECT_EQ(q.state(), jet::Dataset::State::Browse);
    EXPECT_EQ(q.asString(QStringLiteral("numer_umowy")), QStringLiteral("1234567"));

    // The next command works on the same dataset.
    nazwa = QStringLiteral("Nowak Anna");
    QTest::mouseClick(&zapisz, Qt::LeftButton);
    // The count is cumulative: still 1 means that the second click added no dialog.
    EXPECT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(q.state(), jet::Dataset::State::Browse);
    // A second dataset runs its own query, so the values come from the table and not from what q
    // holds in memory.
    jet::Dataset spr(&db);
    spr.setSql(QStringLiteral("select nazwa1, numer_umowy from LEKARZE"));
    spr.open();
    EXPECT_EQ(spr.asString(QStringLiteral("nazwa1")), QStringLiteral("Nowak Anna"));
    EXPECT_EQ(spr.asString(QStringLiteral("numer_umowy")), QStringLiteral("7654321"));
}

} // namespace
