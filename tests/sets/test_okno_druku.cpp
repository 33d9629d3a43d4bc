// The print window driven through its handlers and widgets on a real data file: the list and
// its commands (selection rules, delete, printed marks, split, copy and paste, search), and the
// print-settings page (every control and its settings variable, paper choice, geometry, colours).
#include "data/Ustawienia.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WidgetDialogs.h"
#include "platform/printer/Printer.h"
#include "printing/Drukarki.h"
#include "registers/FormBazaLekarzy.h"
#include "registers/FormBazaSwiadczeniodawcow.h"
#include "sets/FormDrukRecept.h"
#include "sets/GeometriaWydruku.h"
#include "sets/ListaZestawow.h"
#include "sets/StronaUstawienWydruku.h"
#include "support/DrugiProgram.h"
#include "support/TestPrinters.h"
#include "support/TestEnv.h"
#include "support/Uzytkownik.h"
#include "support/WydrukKolejki.h"
#include "ZestawyTestowe.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <memory>

namespace {

// Fixture for the whole file. Each test gets a new object, so it starts with its own copy of the
// template data file, default settings and a new window. Most tests follow one path: store sets
// with dodaj(), call FormActivate() to fill the list, select rows, queue the expected dialog
// answers, run a handler, then compare the dialog texts, the list and the stored rows. The answers
// must be queued before the handler runs, because the dialogs are answered while it is still
// running.
class OknoDruku : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp, and the test framework then skips the test body but
        // still runs TearDown, which copes with a window that was never built.
        ASSERT_EQ(dm.PolaczZPlikiem(testenv::copyTemplate()), TDataModuleFak::WynikPolaczenia::Polaczono);
        // The path is set before the settings are loaded, so the load looks in the test's own
        // directory. The settings are globals that outlive a test, and several tests change them
        // (ReceptyLiczba, DrukarkaNazwa, the colours); loading the defaults again is what
        // separates one test from the next.
        gPlikINI = testenv::path(".config/Korvena/velsano/velsano.ini");
        WczytajUstawienia(); // no file: every default
        gFolderProgramu = testenv::home() + QStringLiteral("/program/");
        QDir().mkpath(gFolderProgramu);
        gWersjaProgramu = QStringLiteral("2.1.5.0");
        // Output goes to a PDF file unless a test chooses a named queue through DrukarkaNazwa.
        printer::usePdfOutput(testenv::path("wydruk.pdf"));
        okno = std::make_unique<TFormDrukRecept>();
        // The global is a second, non-owning pointer to the window that okno owns, so it must be
        // cleared no later than the window is destroyed.
        FormDrukRecept = okno.get();
        strona = okno->AdvOfficePageUstawienia;
    }
    void TearDown() override
    {
        // Cleared before the reset, so that nothing running in the window's destructor or after it
        // can follow the global to a dead object.
        FormDrukRecept = nullptr;
        okno.reset();
        // The printer is shared by the whole process. Dropping it keeps the paper, orientation and
        // queue chosen in one test out of the next.
        printer::discard();
    }

    // Stores a set on number ranges of its own and returns its id. The argument is a copy, so the
    // caller can reuse one Zestaw, but whatever it put in pierwszy is replaced: the first set
    // starts at 10000, the second at 20000. The ranges stay apart as long as a set has at most
    // 10000 forms.
    int dodaj(zestawy::Zestaw s)
    {
        s.pierwszy = nastepny;
        nastepny += 10000;
        return zestawy::zapisz(dm, s);
    }

    // Finds a row by the id kept with it, not by the text of the id column, and gives null when
    // the set is not listed. Tests look the row up again after each command instead of keeping the
    // pointer, since a refresh may replace the rows.
    QTreeWidgetItem* wiersz(int id) const
    {
        for (int i = 0; i < okno->ListViewZestawy->topLevelItemCount(); ++i)
            if (TFormDrukRecept::IdWiersza(okno->ListViewZestawy->topLevelItem(i)) == id)
                return okno->ListViewZestawy->topLevelItem(i);
        return nullptr;
    }

    // Ids from the top row down, so comparing with a list checks the order as well as the
    // contents.
    QList<int> naLiscie() const
    {
        QList<int> ids;
        for (int i = 0; i < okno->ListViewZestawy->topLevelItemCount(); ++i)
            ids << TFormDrukRecept::IdWiersza(okno->ListViewZestawy->topLevelItem(i));
        return ids;
    }

    // Ids in the order ZaznaczoneWiersze() gives them; PrintedFlagModes relies on the last one
    // being the lowest selected row.
    QList<int> zaznaczone() const
    {
        QList<int> ids;
        for (QTreeWidgetItem* w : okno->ZaznaczoneWiersze())
            ids << TFormDrukRecept::IdWiersza(w);
        return ids;
    }

    // Replaces the selection, and an empty list leaves nothing selected. The assertion inside
    // returns from this helper alone: the test records the failure and carries on with the rows
    // selected so far.
    void zaznacz(const QList<int>& ids)
    {
        okno->ListViewZestawy->clearSelection();
        for (int id : ids) {
            QTreeWidgetItem* w = wiersz(id);
            ASSERT_TRUE(w) << id;
            w->setSelected(true);
        }
    }

    // Reads the set as stored, past the window. It uses EXPECT because ASSERT needs a function
    // returning void; after a failed read the caller gets whatever the structure holds, with the
    // id in the failure text.
    _DaneRecepty wczytaj(int id)
    {
        _DaneRecepty z;
        EXPECT_TRUE(dm.WczytajZestawZBazy(id, z)) << id;
        return z;
    }

    // The six commands a refresh disables, the split and the printed-flag pair.
    QList<bool> polecenia() const
    {
        // The tests compare this list by position: index 4 is marking as printed, 5 is unmarking
        // and 6 is the split. A new command has to be added to the expected lists in the same
        // place, and to the count of 7 in the empty-list test.
        return {okno->ButtonZestawy->isEnabled(), okno->ButtonDrukuj->isEnabled(), okno->ButtonEdytuj->isEnabled(),
                okno->ButtonUsun->isEnabled(),    okno->ButtonWydrukowany->isEnabled(),
                okno->ButtonOdblokuj->isEnabled(), okno->ButtonPodziel->isEnabled()};
    }

    // Declared before the window, so it is destroyed after it: members go in reverse order, and
    // the window works on this data module.
    TDataModuleFak dm;
    std::unique_ptr<TFormDrukRecept> okno;
    TStronaUstawienWydruku* strona = nullptr; // the print-settings page
    // First form number for the next dodaj(); it only grows, so tests that empty the table between
    // cases still get new numbers in each case.
    qint64 nastepny = 10000;
};

// The entry times are a minute apart and both fall in the default seven-day filter, so the order
// nowszy, starszy shows the newest set first. FormActivate() is called directly, which fills the
// list without showing the window.
TEST_F(OknoDruku, ActivationListsTheSetsAndSelectsTheNewest)
{
    zestawy::Zestaw s;
    s.wprowadzony = QDateTime::currentDateTime().addSecs(-60);
    const int starszy = dodaj(s);
    s.wprowadzony = QDateTime::currentDateTime();
    const int nowszy = dodaj(s);
    okno->FormActivate();
    EXPECT_EQ(okno->windowTitle(), dialogs::applicationTitle() + QStringLiteral(" v. 2.1.5.0"));
    EXPECT_EQ(naLiscie(), (QList<int>{nowszy, starszy}));
    EXPECT_EQ(zaznaczone(), QList<int>{nowszy});
    EXPECT_EQ(okno->IdZaznaczonegoZestawu, nowszy);
    EXPECT_EQ(okno->AdvComboBoxData->currentIndex(), DataOstatnie7);
    EXPECT_EQ(okno->AdvComboBoxSort->currentText(), QStringLiteral("Daty >"));
    // Every header shows its whole text.
    const QHeaderView* naglowek = okno->ListViewZestawy->header();
    // The loop stops before KolIdz, so the width of the id column is not checked.
    for (int k = KolLp; k < KolIdz; ++k)
        EXPECT_GE(naglowek->sectionSize(k), naglowek->sectionSizeHint(k)) << k;

    // A refresh keeps the set asked for; one that is not listed gives the first row.
    okno->OdswiezListeZestawow(starszy);
    EXPECT_EQ(zaznaczone(), QList<int>{starszy});
    // An id that belongs to neither set, so the refresh has to fall back to the first row.
    okno->OdswiezListeZestawow(starszy + 100);
    EXPECT_EQ(zaznaczone(), QList<int>{nowszy});
    EXPECT_TRUE(testenv::dialogs().texts().isEmpty());
    // The hourglass of the refresh is gone again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Both commands work on two sets, and the data file refuses just one of them. The other has no
// trigger, so finding both rows listed and set a still unprinted shows that the command is all or
// nothing: a refusal for one set undoes the change to the rest.
TEST_F(OknoDruku, RefusedDeleteOrMarkSaysSoAndKeepsTheList)
{
    zestawy::Zestaw s;
    const int a = dodaj(s);
    s.pierwszy = 50000;
    const int b = dodaj(s);
    // SQLite triggers stand in for a busy file: they abort a delete or an update of set b with the
    // text 'database is locked', which the window turns into the reason about another program
    // using the file. The first arg() fills both places marked %1, the second fills %2.
    for (const char* zdarzenie : {"delete", "update"})
        dm.ADOBaza.execute(QStringLiteral("create trigger bez_%1_%2 before %1 on ZESTAWY_RECEPT when old.idz=%2 "
                                          "begin select raise(abort, 'database is locked'); end")
                               .arg(QLatin1String(zdarzenie))
                               .arg(b));
    okno->FormActivate();
    zaznacz({a, b});
    ::testing::internal::CaptureStderr();
    testenv::dialogs().expectQuestion(dialogs::Yes);
    testenv::dialogs().expectMessage();
    okno->ButtonUsunClick();
    testenv::dialogs().expectQuestion(dialogs::Yes);
    testenv::dialogs().expectMessage();
    okno->ZaznaczJakoWydrukowany(okno->ButtonWydrukowany);
    ::testing::internal::GetCapturedStderr();
    // Four texts in the order shown: question, refusal of the delete, question, refusal of the
    // mark. The refusals are therefore at 1 and 3.
    const QStringList teksty = testenv::dialogs().texts();
    ASSERT_EQ(teksty.size(), 4);
    EXPECT_EQ(teksty.at(1),
              QStringLiteral("Nie można usunąć zaznaczonych zestawów z bazy danych. Zestawy pozostały bez zmian.\n\n"
                             "Powód: plik z danymi jest używany przez inny program."));
    EXPECT_EQ(teksty.at(3), QStringLiteral("Nie można zapisać zmian w bazie danych. Zestawy pozostały bez zmian.\n\n"
                                           "Powód: plik z danymi jest używany przez inny program."));
    EXPECT_EQ(naLiscie().size(), 2);
    _DaneRecepty z;
    ASSERT_TRUE(dm.WczytajZestawZBazy(a, z));
    EXPECT_FALSE(z.druk);
}

// With nothing listed no set counts as selected, which the window shows as id -1. The handlers
// still have to cope with being called in that state.
TEST_F(OknoDruku, EmptyListLeavesTheCommandsDisabled)
{
    okno->FormActivate();
    EXPECT_EQ(okno->ListViewZestawy->topLevelItemCount(), 0);
    EXPECT_EQ(polecenia(), QList<bool>(7, false));
    EXPECT_EQ(okno->IdZaznaczonegoZestawu, -1);
    testenv::dialogs().expectMessage();
    // The handler is called directly because click() on a disabled button does nothing. A message
    // is expected and no question: the empty selection is found before the user is asked anything.
    okno->ButtonUsunClick();
    testenv::dialogs().expectMessage();
    okno->ZaznaczJakoWydrukowany(okno->ButtonWydrukowany);
    EXPECT_EQ(testenv::dialogs().texts(),
              (QStringList{"Wybierz zestaw do usunięcia!", "Nie wybrano żadnego zestawu!"}));
}

// The split needs exactly one unprinted set with more than 300 forms, and 301 and 300 test both
// sides of that limit. Editing needs exactly one set. For one set the mark and unmark buttons
// follow its printed state; for several both are enabled, even when all of them are unprinted, as
// the pair duzy and rowny shows.
TEST_F(OknoDruku, CommandsFollowTheSelection)
{
    zestawy::Zestaw s;
    s.ilosc = 301;
    const int duzy = dodaj(s);
    // The Zestaw is reused, so each later set inherits the fields not changed. The printed one has
    // 400 forms, enough for a split, so its disabled split comes from the printed mark and not
    // from the count.
    s.ilosc = 300;
    const int rowny = dodaj(s);
    s.ilosc = 400;
    s.wydrukowany = true;
    const int wydrukowany = dodaj(s);
    okno->FormActivate();

    // Zestawy, Drukuj zestaw, Edytuj, Usuń, Zaznacz, Odznacz, Podziel.
    const struct {
        QList<int> wybor;
        // Same order as polecenia().
        QList<bool> oczekiwane;
    } przypadki[] = {
        {{duzy}, {true, true, true, true, true, false, true}},
        {{rowny}, {true, true, true, true, true, false, false}},        // 300 forms: nothing to split
        {{wydrukowany}, {true, true, true, true, false, true, false}},  // printed: no split
        {{duzy, wydrukowany}, {true, true, false, true, true, true, false}},
        {{duzy, rowny}, {true, true, false, true, true, true, false}},
        {{}, {false, false, false, false, false, false, false}},
    };
    for (const auto& p : przypadki) {
        zaznacz(p.wybor);
        EXPECT_EQ(polecenia(), p.oczekiwane) << p.wybor.size();
        // With several sets selected the test accepts any of them as the current one, since it
        // fixes no rule for which it is; an empty selection has to give -1.
        if (p.wybor.isEmpty())
            EXPECT_EQ(okno->IdZaznaczonegoZestawu, -1);
        else
            EXPECT_TRUE(p.wybor.contains(okno->IdZaznaczonegoZestawu));
    }
}

// The selection survives the refusal, so the second round asks about the same two sets and gives
// the same text. Set b lies between the deleted ones by number and must be left, and it is then
// selected as the first row.
TEST_F(OknoDruku, DeleteAsksAndRemovesTheSelectedSets)
{
    zestawy::Zestaw s;
    const int a = dodaj(s), b = dodaj(s), c = dodaj(s);
    okno->FormActivate();
    zaznacz({a, c});
    testenv::dialogs().expectQuestion(dialogs::No);
    // The first round goes through the button, the second through the handler, which covers the
    // connection and the handler.
    okno->ButtonUsun->click();
    EXPECT_EQ(naLiscie().size(), 3);
    testenv::dialogs().expectQuestion(dialogs::Yes);
    okno->ButtonUsunClick();
    EXPECT_EQ(naLiscie(), QList<int>{b});
    EXPECT_EQ(zaznaczone(), QList<int>{b});
    _DaneRecepty z;
    EXPECT_FALSE(dm.WczytajZestawZBazy(a, z));
    EXPECT_EQ(testenv::dialogs().texts(),
              QStringList(2, QStringLiteral("Czy chcesz usunąć zaznaczone zestawy? Liczba do usunięcia: 2")));
}

// ZaznaczJakoWydrukowany() chooses its work by the sender: the mark button, the unmark button, or
// null for marking sets after a print. The number in the question counts the sets that would
// change, not the selected ones: a and b selected with b already printed gives 1, and null with
// all three gives 2.
TEST_F(OknoDruku, PrintedFlagModes)
{
    zestawy::Zestaw s;
    const int a = dodaj(s);
    const int c = dodaj(s);
    s.wydrukowany = true;
    // A fixed old date for set b. If marking wrote the current time over an existing mark, the
    // comparison with this date would fail.
    const QDateTime dawno(QDate(2025, 1, 2), QTime(3, 4, 5));
    s.wydruk = dawno;
    const int b = dodaj(s);

    const QString zaznacz1 = "Czy chcesz zaznaczyć że wybrane zestawy zostały wydrukowane?\r\n\r\nLiczba zestawów: ";
    const QString zaznacz3 = "Czy chcesz zaznaczyć wydrukowane zestawy jako wydrukowane?\r\n\r\nLiczba zestawów: ";
    const QString odblokuj = "Czy chcesz odblokować wybrane zestawy aby je można było ponownie wydrukować?\r\n\r\n"
                             "Liczba zestawów do odblokowania: ";
    enum Nadawca { Zaznacz, Odznacz, Brak };
    const struct {
        Nadawca nadawca;
        QList<int> wybor;
        // Only Yes changes anything; No and Cancel both leave the sets as they were.
        int odpowiedz;
        QString pytanie;
        QList<bool> wydrukowane; // a, b, c afterwards
    } przypadki[] = {
        {Zaznacz, {a, b}, dialogs::Yes, zaznacz1 + "1", {true, true, false}},
        {Zaznacz, {b}, dialogs::Yes, zaznacz1 + "0", {false, true, false}},  // asked even with nothing to mark
        {Zaznacz, {a}, dialogs::No, zaznacz1 + "1", {false, true, false}},
        {Odznacz, {a, b, c}, dialogs::Yes, odblokuj + "1", {false, false, false}},
        {Odznacz, {b}, dialogs::Cancel, odblokuj + "1", {false, true, false}},
        {Brak, {a, b, c}, dialogs::Yes, zaznacz3 + "2", {true, true, true}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.pytanie.toStdString());
        // The cases share three sets, so each starts from the same state: a and c unprinted, b
        // printed on the old date.
        ASSERT_TRUE(dm.UstawWydrukowany(a, false, {}));
        ASSERT_TRUE(dm.UstawWydrukowany(c, false, {}));
        // The date literal has the month first: #01-02-2025 03:04:05# is 2 January, the same
        // moment as dawno.
        ASSERT_TRUE(dm.WykonajSQL("update ZESTAWY_RECEPT set druk=1, data_druk=#01-02-2025 03:04:05# where idz=" +
                                      QString::number(b),
                                  false));
        okno->FormActivate();
        zaznacz(p.wybor);
        // Read before the command, because the refresh after Yes replaces the selection and the
        // expected row could not be found afterwards.
        const int ostatniNaLiscie = zaznaczone().last();
        testenv::dialogs().clear();
        testenv::dialogs().expectQuestion(p.odpowiedz);
        // One second is taken off so that a stored time cut to whole seconds still compares as not
        // earlier.
        const QDateTime przed = QDateTime::currentDateTime().addSecs(-1);
        // The cast gives both arms of the conditional a common type: a button pointer on one side
        // and a button or null on the other.
        okno->ZaznaczJakoWydrukowany(p.nadawca == Zaznacz   ? static_cast<QObject*>(okno->ButtonWydrukowany)
                                     : p.nadawca == Odznacz ? okno->ButtonOdblokuj
                                                            : nullptr);
        EXPECT_EQ(testenv::dialogs().texts(), QStringList{p.pytanie});
        const QList<int> ids = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            const _DaneRecepty z = wczytaj(ids[i]);
            EXPECT_EQ(z.druk, p.wydrukowane[i]) << i;
            // Set b is the one with a date from before. For a and c a printed mark must carry a
            // time from this run.
            if (ids[i] == b && z.druk) {
                EXPECT_EQ(z.data_druk, dawno); // a set marked before keeps its first date
            } else if (z.druk) {
                EXPECT_GE(z.data_druk, przed);
            }
        }
        // The refresh after Yes keeps the last selected set in list order.
        if (p.odpowiedz == dialogs::Yes) {
            EXPECT_EQ(zaznaczone(), QList<int>{ostatniNaLiscie});
        }
    }
}

// A count of 0 does not stop the question, and Yes then writes nothing but still reads the list
// again. The second set, stored after the list was filled, makes that visible: the list has one
// row until a refresh finds it.
TEST_F(OknoDruku, NothingToMarkStillAsksAndYesOnlyRefreshes)
{
    zestawy::Zestaw s;
    s.wydrukowany = true;
    const QDateTime dawno(QDate(2025, 1, 2), QTime(3, 4, 5));
    s.wydruk = dawno;
    const int wydrukowany = dodaj(s);
    okno->FormActivate();
    zaznacz({wydrukowany});
    // A set stored behind the window's back shows up only when the list is refreshed.
    s.wydrukowany = false;
    const int nowy = dodaj(s);

    const QString pytanie1 = "Czy chcesz zaznaczyć że wybrane zestawy zostały wydrukowane?\r\n\r\nLiczba zestawów: 0";
    const QString pytanie3 = "Czy chcesz zaznaczyć wydrukowane zestawy jako wydrukowane?\r\n\r\nLiczba zestawów: 0";
    const struct {
        // The order of the cases matters. No and Cancel must come first, while the list is still
        // the old one; after the Yes the new set stays listed.
        QObject* nadawca;
        int odpowiedz;
        QString pytanie;
        QList<int> lista;
    } przypadki[] = {
        {okno->ButtonWydrukowany, dialogs::No, pytanie1, {wydrukowany}},
        {nullptr, dialogs::Cancel, pytanie3, {wydrukowany}},
        {nullptr, dialogs::Yes, pytanie3, {nowy, wydrukowany}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.odpowiedz);
        testenv::dialogs().clear();
        testenv::dialogs().expectQuestion(p.odpowiedz);
        okno->ZaznaczJakoWydrukowany(p.nadawca);
        EXPECT_EQ(testenv::dialogs().texts(), QStringList{p.pytanie});
        EXPECT_EQ(naLiscie(), p.lista);
        // The selection is kept in all three cases, though after the refresh the selected set is
        // no longer the first row.
        EXPECT_EQ(zaznaczone(), QList<int>{wydrukowany});
    }
    // Nothing was written: the printed set keeps its date, the other stays unprinted.
    EXPECT_EQ(wczytaj(wydrukowany).data_druk, dawno);
    EXPECT_FALSE(wczytaj(nowy).druk);
    EXPECT_EQ(wiersz(nowy)->text(KolWydruk), QString());
}

// The list shows two sets; another program moves the first onto other numbers, never printed, or
// deletes it: before "Tak", or while this program waits for the file's lock. "Zaznacz jako
// wydrukowane" (or "Odznacz status [Wydruk]") then changes only the set still on the numbers the
// list showed, and one message names the other by those numbers with what happened to it; the
// list shows the sets as stored, the selection kept.
TEST_F(OknoDruku, PrintedMarkOnlyForASetStillOnTheNumbersTheListShowed)
{
    using testenv::DrugiProgram;
    // The two openings differ by command, while the rest of the message is common to both.
    const QString poczatekZaznacz = QStringLiteral("Zestawu nie zaznaczono jako wydrukowany");
    const QString poczatekOdznacz = QStringLiteral("Zestawu nie odblokowano do ponownego wydruku");
    const QString przeniesiony = QStringLiteral("przeniesiono go na numery od ") + zestawy::numer(900000) +
                                 QStringLiteral(" do ") + zestawy::numer(900009);
    const struct {
        bool zaznacz;        // "Zaznacz jako wydrukowane", else "Odznacz status [Wydruk]"
        bool usuniety;       // the first set deleted, else moved
        bool czekajac;       // the other program commits while this one waits for the lock
    } przypadki[] = {
        {true, false, false},
        {true, false, true},
        {true, true, true},
        {false, false, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << (p.zaznacz ? "mark, " : "clear, ") << (p.usuniety ? "deleted" : "moved")
                                        << (p.czekajac ? " while waiting for the lock" : " before"));
        testenv::dialogs().clear();
        // The table is emptied for each case but the form numbers go on rising, so the expected
        // message takes its numbers from the stored set and not from constants.
        ASSERT_TRUE(dm.WykonajSQL(QStringLiteral("delete from ZESTAWY_RECEPT"), false));
        zestawy::Zestaw s;
        // Each command needs sets it can change: marking starts from unprinted sets, clearing from
        // printed ones.
        s.wydrukowany = !p.zaznacz;
        const int a = dodaj(s);
        // Set b gets another doctor, so the name in the message can only be that of set a, which
        // has the default one.
        s.lekarz = QStringLiteral("lek. Anna Kowalska");
        const int b = dodaj(s);
        // Read before the other program acts. The message names the set by the numbers the list
        // showed, and after the move these are no longer stored.
        const _DaneRecepty przedA = wczytaj(a);
        okno->FormActivate();
        zaznacz({a, b});

        const QString plik = dm.ADOBaza.path();
        // The new range holds ten numbers, 900000 to 900009, as many as the set has forms, so only
        // its place changes.
        const QStringList zmiana = p.usuniety ? DrugiProgram::usun({a})
                                              : DrugiProgram::przeniesNumery(a, zestawy::numer(900000),
                                                                             zestawy::numer(900009));
        std::unique_ptr<DrugiProgram> inny;
        if (p.czekajac) {
            // The other program is a second holder of the same file. trzyma() confirms that it has
            // its lock, and the change is committed only once this program's connection is
            // waiting, so the window must read the set again after it gets the lock.
            inny = std::make_unique<DrugiProgram>(plik, zmiana);
            ASSERT_TRUE(inny->trzyma());
            inny->zatwierdzGdyCzeka(dm.ADOBaza);
        } else {
            // Here the change is complete before the click, so the window works from an outdated
            // list without any waiting.
            ASSERT_TRUE(DrugiProgram::zmien(plik, zmiana));
        }
        testenv::dialogs().expectQuestion(dialogs::Yes);
        testenv::dialogs().expectMessage();
        (p.zaznacz ? okno->ButtonWydrukowany : okno->ButtonOdblokuj)->click();
        if (inny) {
            // Without these two checks a case meant to wait could pass although the lock was free,
            // and would repeat the case where the change came before.
            EXPECT_TRUE(inny->czekano());
            EXPECT_TRUE(inny->zatwierdzil());
        }
        EXPECT_TRUE(testenv::dialogs().allAnswered());
        const QStringList teksty = testenv::dialogs().texts();
        ASSERT_EQ(teksty.size(), 2);
        EXPECT_EQ(teksty.at(1),
                  (p.zaznacz ? poczatekZaznacz : poczatekOdznacz) +
                      QStringLiteral(", ponieważ od chwili wyświetlenia listy zmieniono go lub usunięto w innym "
                                     "programie:\n\n[lek. Jan Nowak NZOZ], numery od ") +
                      przedA.recepty_start + QStringLiteral(" do ") + przedA.recepty_end +
                      QStringLiteral(" (liczba recept: 10): ") + (p.usuniety ? QStringLiteral("usunięto go") : przeniesiony) +
                      QStringLiteral("\n\nLista zestawów została odświeżona."));

        // Only the set still on its numbers changed; the other stays as the other program left it.
        EXPECT_EQ(wczytaj(b).druk, p.zaznacz);
        // The list has to show the stored state too: "tak" after marking, an empty cell after
        // clearing.
        EXPECT_EQ(wiersz(b)->text(KolWydruk), p.zaznacz ? QStringLiteral("tak") : QString());
        if (p.usuniety) {
            EXPECT_EQ(naLiscie(), QList<int>{b});
            EXPECT_EQ(zaznaczone(), QList<int>{b});
            // A deleted set has no row left to read, so the checks below apply only to a moved
            // one.
            continue;
        }
        const _DaneRecepty teraz = wczytaj(a);
        // The moved set keeps the printed state it had: unprinted when the command was to mark,
        // printed when it was to clear.
        EXPECT_EQ(teraz.druk, !p.zaznacz);
        EXPECT_EQ(teraz.recepty_start, zestawy::numer(900000));
        ASSERT_TRUE(wiersz(a));
        EXPECT_EQ(wiersz(a)->text(KolPierwszy), zestawy::numer(900000));
        EXPECT_EQ(zaznaczone().size(), 2);
    }
}

// The stored set keeps its id and the first 300 numbers, 10000 to 10299; the new set gets number
// 10300 alone, so its first and last numbers are equal. No comes first and must leave one set.
TEST_F(OknoDruku, SplitOf301FormsGivesConsecutiveSetsOf300And1)
{
    zestawy::Zestaw s;
    s.ilosc = 301;
    const int id = dodaj(s);
    okno->FormActivate();
    ASSERT_TRUE(okno->ButtonPodziel->isEnabled());
    testenv::dialogs().expectQuestion(dialogs::No);
    okno->ButtonPodziel->click();
    EXPECT_EQ(naLiscie().size(), 1);

    testenv::dialogs().expectQuestion(dialogs::Yes);
    okno->ButtonPodzielClick();
    EXPECT_EQ(testenv::dialogs().texts(),
              QStringList(2, "Czy chcesz podzielić zaznaczony zestaw na dwa zestawy?\n\nPierwszy zestaw: 300 recept\n"
                             "Drugi zestaw: 1 recept"));
    ASSERT_EQ(naLiscie().size(), 2);
    EXPECT_EQ(zaznaczone(), QList<int>{id});
    // The order of the two rows is not assumed: the new set is the one whose id is not the old
    // one.
    const int nowy = naLiscie().first() == id ? naLiscie().last() : naLiscie().first();
    EXPECT_EQ(TFormDrukRecept::IloscWiersza(wiersz(id)), 300);
    EXPECT_EQ(TFormDrukRecept::IloscWiersza(wiersz(nowy)), 1);
    EXPECT_EQ(wiersz(id)->text(KolOstatni), zestawy::numer(10000 + 299));
    EXPECT_EQ(wiersz(nowy)->text(KolPierwszy), zestawy::numer(10000 + 300));
    EXPECT_EQ(wiersz(nowy)->text(KolOstatni), zestawy::numer(10000 + 300));
}

// The set covers 350 numbers but its stored count is raised to 360, so parts of 300 and 60 forms
// would run past its last number. The handler asks first and refuses after Yes, leaving the single
// set in place.
TEST_F(OknoDruku, SplitOfASetWhoseNumbersDoNotAddUpIsRefused)
{
    zestawy::Zestaw s;
    s.ilosc = 350;
    const int id = dodaj(s);
    // Changed before FormActivate(), so that the row and the stored set agree and the refusal
    // comes from the numbers, not from an outdated list.
    ASSERT_TRUE(dm.WykonajSQL("update ZESTAWY_RECEPT set recepty_ilosc=360 where idz=" + QString::number(id), false));
    okno->FormActivate();
    testenv::dialogs().expectQuestion(dialogs::Yes);
    testenv::dialogs().expectMessage();
    okno->ButtonPodzielClick();
    EXPECT_EQ(testenv::dialogs().texts().last(),
              QStringLiteral("Błędne zakresy numerów recept przed i po wstępnym podziale. Zestawu nie można podzielić."));
    EXPECT_EQ(naLiscie(), QList<int>{id});
}

// The list shows a set of 600 forms unprinted, so "Podziel zestaw" is enabled; another program
// marks it printed, before the split or while the split waits for the file's lock. The split
// refuses the set as stored, and the list then shows it printed.
TEST_F(OknoDruku, SplitOfASetPrintedInAnotherProgramIsRefused)
{
    using testenv::DrugiProgram;
    for (const bool czekajac : {false, true}) {
        SCOPED_TRACE(czekajac ? "committed while the split waits" : "committed before");
        testenv::dialogs().clear();
        ASSERT_TRUE(dm.WykonajSQL(QStringLiteral("delete from ZESTAWY_RECEPT"), false));
        zestawy::Zestaw s;
        s.ilosc = 600;
        // Computed before dodaj() moves the counter on. The first pass gives 10000 + 599 = 10599,
        // the second 20000 + 599.
        const QString koniec = zestawy::numer(nastepny + 599);
        const int id = dodaj(s);
        okno->FormActivate();
        ASSERT_TRUE(okno->ButtonPodziel->isEnabled());
        std::unique_ptr<DrugiProgram> inny;
        if (czekajac) {
            // As in the mark test, the other program commits only when the split is already
            // waiting for the lock, so a printed mark checked before the wait would be missed.
            inny = std::make_unique<DrugiProgram>(dm.ADOBaza.path(), DrugiProgram::oznaczWydrukowany(id));
            ASSERT_TRUE(inny->trzyma());
            inny->zatwierdzGdyCzeka(dm.ADOBaza);
        } else {
            ASSERT_TRUE(DrugiProgram::zmien(dm.ADOBaza.path(), DrugiProgram::oznaczWydrukowany(id)));
        }
        testenv::dialogs().expectQuestion(dialogs::Yes);
        testenv::dialogs().expectMessage();
        okno->ButtonPodziel->click();
        if (inny) {
            // Confirms that the split really waited and that the commit came during that wait.
            EXPECT_TRUE(inny->czekano());
            EXPECT_TRUE(inny->zatwierdzil());
        }
        EXPECT_TRUE(testenv::dialogs().allAnswered());
        EXPECT_EQ(testenv::dialogs().texts().last(),
                  QStringLiteral("Zestaw został już oznaczony jako wydrukowany (być może w innym programie). "
                                 "Wydrukowanego zestawu nie można podzielić."));
        const _DaneRecepty z = wczytaj(id);
        EXPECT_TRUE(z.druk);
        // The count and the last number are unchanged, so the refused split did not shorten the
        // set before giving up.
        EXPECT_EQ(z.recepty_ilosc, 600);
        EXPECT_EQ(z.recepty_end, koniec);
        EXPECT_EQ(naLiscie(), QList<int>{id});
        EXPECT_EQ(zaznaczone(), QList<int>{id});
        EXPECT_EQ(wiersz(id)->text(KolWydruk), QStringLiteral("tak"));
        // The button follows the refreshed row: 600 forms would allow a split, the printed mark
        // now forbids it.
        EXPECT_FALSE(okno->ButtonPodziel->isEnabled());
    }
}

// The first part could be stored but the second could not, so the test is about undoing: the set
// must still have 310 forms and end at 10309, not be cut to 300. Two messages follow the question:
// one names the set on the clashing numbers, the other says the split was not stored.
TEST_F(OknoDruku, SplitRefusedByTheDataFileLeavesTheSetWhole)
{
    zestawy::Zestaw s;
    s.ilosc = 310;
    const int id = dodaj(s);
    // Another set (stored before overlaps were refused) starts on the 301st number: the second
    // part cannot be stored.
    const QString drugiPoczatek = zestawy::numer(10000 + 300);
    // The set to split covers 10000 to 10309, and its second part would start at 10300, where this
    // set of two forms already lies. dodaj() cannot be used, as it would give the set a range of
    // its own.
    s.pierwszy = 10000 + 300;
    s.ilosc = 2;
    const int inny = zestawy::zapiszStary(dm, s);
    ASSERT_GT(inny, 0);
    okno->FormActivate();
    // Selected explicitly, because activation selects the first row, which need not be the set to
    // split.
    zaznacz({id});
    ASSERT_TRUE(okno->ButtonPodziel->isEnabled());
    testenv::dialogs().expectQuestion(dialogs::Yes);
    testenv::dialogs().expectMessage();
    testenv::dialogs().expectMessage();
    okno->ButtonPodziel->click();
    const QStringList teksty = testenv::dialogs().texts();
    ASSERT_EQ(teksty.size(), 3);
    EXPECT_TRUE(teksty.at(1).startsWith(QStringLiteral("Zestaw o numerach:\n\n") + drugiPoczatek));
    EXPECT_EQ(teksty.at(2),
              QStringLiteral("Nie można zapisać podzielonego zestawu w bazie danych. Zestaw pozostał bez zmian."));
    EXPECT_EQ(naLiscie().size(), 2);
    const _DaneRecepty z = wczytaj(id);
    EXPECT_EQ(z.recepty_ilosc, 310);
    EXPECT_EQ(z.recepty_end, zestawy::numer(10000 + 309));
    // The wait cursor has to be gone after the failure as well, or the whole program would keep
    // showing it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A copy needs exactly one selected set and remembers its id, not its data; the data is read at
// the paste, which is why the last step can fail when that set has been deleted. A paste changes
// the provider data of the selected sets and leaves their printed mark and date alone.
TEST_F(OknoDruku, CopyAndPasteProviderDataKeepsPrintedState)
{
    zestawy::Zestaw s;
    s.skrot = QStringLiteral("Wzór");
    const int wzor = dodaj(s);
    s.skrot = QStringLiteral("Stary");
    s.wydrukowany = true;
    s.wydruk = QDateTime(QDate(2025, 6, 7), QTime(8, 9));
    const int cel1 = dodaj(s);
    s.wydrukowany = false;
    const int cel2 = dodaj(s);
    okno->FormActivate();

    zaznacz({wzor});
    // The menu is not opened here, so the handler that enables its actions is called by hand. Each
    // change of selection needs it again before the actions are checked.
    okno->PopupMenu1Popup();
    EXPECT_TRUE(okno->Kopiujdanezestawubeznumerwrecept1->isEnabled());
    EXPECT_FALSE(okno->Wklej1->isEnabled()); // nothing copied yet
    okno->Kopiujdanezestawubeznumerwrecept1->trigger();
    EXPECT_EQ(okno->IdSkopiowanegoZestawu, wzor);

    zaznacz({wzor, cel1, cel2});
    okno->PopupMenu1Popup();
    EXPECT_FALSE(okno->Kopiujdanezestawubeznumerwrecept1->isEnabled());
    EXPECT_TRUE(okno->Wklej1->isEnabled());
    testenv::dialogs().expectMessage();
    okno->Wklej1->trigger();
    // Three sets are selected but two are counted: the copied set is not pasted onto itself.
    // Afterwards it is the one selected.
    EXPECT_EQ(testenv::dialogs().texts(), QStringList{"Liczba zestawów zmodyfikowanych: 2"});
    EXPECT_EQ(zaznaczone(), QList<int>{wzor});
    EXPECT_EQ(wiersz(cel1)->text(KolSwiadczeniodawca), QStringLiteral("Wzór"));
    EXPECT_EQ(wiersz(cel1)->text(KolWydruk), QStringLiteral("tak"));
    EXPECT_EQ(wiersz(cel1)->text(KolDataWydruku), QStringLiteral("07-06-2025"));
    EXPECT_EQ(wiersz(cel2)->text(KolSwiadczeniodawca), QStringLiteral("Wzór"));
    EXPECT_EQ(wiersz(cel2)->text(KolWydruk), QString());

    // A set the data file refuses to change: the paste says why, and how many stayed as they were.
    dm.ADOBaza.execute(QStringLiteral("create trigger bez_zmian before update on ZESTAWY_RECEPT when old.idz=%1 "
                                      "begin select raise(abort, 'zablokowany'); end").arg(cel2));
    zaznacz({cel1, cel2});
    testenv::dialogs().clear();
    testenv::dialogs().expectMessage();
    ::testing::internal::CaptureStderr();
    okno->Wklej1->trigger();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(testenv::dialogs().texts(),
              QStringList{"Liczba zestawów zmodyfikowanych: 1\n\nNie można zapisać zmian w bazie danych. Liczba "
                          "zestawów pozostawionych bez zmian: 1\n\nPowód: baza danych zgłosiła błąd (szczegóły w "
                          "dzienniku programu)."});
    dm.ADOBaza.execute(QStringLiteral("drop trigger bez_zmian"));

    // The commands decide from the row's data, not from what the list shows.
    for (const int id : {cel1, cel2})
        wiersz(id)->setText(KolWydruk, QStringLiteral("?"));
    // Only the shown text becomes 999. The current id must still be that of cel1, which shows that
    // the id is read from the row's data.
    wiersz(cel1)->setText(KolIdz, QStringLiteral("999"));
    zaznacz({cel1});
    EXPECT_EQ(okno->IdZaznaczonegoZestawu, cel1);
    EXPECT_FALSE(okno->ButtonWydrukowany->isEnabled()); // printed: only unmark
    EXPECT_TRUE(okno->ButtonOdblokuj->isEnabled());

    // Once the copied set is gone, a paste says so.
    ASSERT_TRUE(dm.WykonajSQL("delete from ZESTAWY_RECEPT where idz=" + QString::number(wzor), false));
    // The id -1 asks for no particular set. The copied set leaves the list, but the window still
    // remembers its id.
    okno->OdswiezListeZestawow(-1);
    zaznacz({cel1});
    testenv::dialogs().clear();
    testenv::dialogs().expectMessage();
    // A second action for the same paste; it has to report the missing source in the same way.
    okno->Wklejdanewiadczeniodawcydozaznaczonychzestawwbeznumerwrecept1->trigger();
    EXPECT_EQ(testenv::dialogs().texts(),
              QStringList{"Nie można wczytać skopiowanego zestawu recept z bazy danych"});
}

// The third set is 100 days old, so the default filter of seven days hides it until the date
// filter is widened. Both older and newer printed sets then appear, while the unprinted one is
// filtered out.
TEST_F(OknoDruku, SearchAndClear)
{
    zestawy::Zestaw s;
    s.lekarz = QStringLiteral("lek. Łukasz Żółć");
    const int zolc = dodaj(s);
    s.lekarz = QStringLiteral("lek. Anna Nowak");
    s.wydrukowany = true;
    const int nowak = dodaj(s);
    s.wprowadzony = QDateTime::currentDateTime().addDays(-100);
    const int stary = dodaj(s);
    okno->FormActivate();
    EXPECT_EQ(naLiscie(), (QList<int>{nowak, zolc}));

    // Upper case finds the lower-case name, Polish letters included. SQLite's own LIKE ignores
    // case for ASCII letters only, so a plain LIKE in the query would not find this set.
    okno->AdvEditLekNAz->setText(QStringLiteral("ŻÓŁĆ"));
    QTest::keyClick(okno->AdvEditLekNAz, Qt::Key_Return);
    EXPECT_EQ(naLiscie(), QList<int>{zolc});

    okno->AdvEditLekNAz->clear();
    okno->AdvComboBoxWydruk->setCurrentIndex(WydrukTak);
    okno->AdvComboBoxData->setCurrentIndex(DataWszystko);
    // Setting an index from code does not emit activated(), which Qt sends for a user's choice, so
    // the test emits it to start the search. Sort item 0 puts the set from 100 days ago ahead of
    // today's.
    okno->AdvComboBoxSort->setCurrentIndex(0);
    emit okno->AdvComboBoxSort->activated(0);
    EXPECT_EQ(naLiscie(), (QList<int>{stary, nowak}));

    okno->BitBtn3->click();
    EXPECT_EQ(okno->AdvComboBoxData->currentIndex(), DataOstatnie7);
    EXPECT_EQ(okno->AdvComboBoxWydruk->currentIndex(), WydrukWszystkie);
    EXPECT_EQ(okno->AdvComboBoxSort->currentIndex(), 0);
    EXPECT_TRUE(okno->AdvEditLekNAz->text().isEmpty());
    EXPECT_EQ(naLiscie(), (QList<int>{nowak, zolc})); // the same entry date: the newer set first
}

// This needs real focus, so the window is shown and must become active. Becoming active also fills
// the list: there is no call of FormActivate() here.
TEST_F(OknoDruku, SearchWithEnterKeepsTheCursorInTheFilter)
{
    zestawy::Zestaw s;
    s.lekarz = QStringLiteral("lek. Anna Nowak");
    const int nowak = dodaj(s);
    s.lekarz = QStringLiteral("lek. Jan Kowalski");
    dodaj(s);
    okno->show();
    // Some platforms used for tests cannot activate a window; focus cannot be checked there, so
    // the test is skipped and not failed.
    if (!QTest::qWaitForWindowActive(okno.get()))
        GTEST_SKIP() << "the window cannot be made active on this platform";
    EXPECT_EQ(naLiscie().size(), 2);
    okno->AdvEditLekNAz->setFocus();
    QTest::keyClicks(okno->AdvEditLekNAz, QStringLiteral("nowak"));
    // Enter and the button run the same search but differ in where the focus goes: after Enter the
    // user can go on typing.
    QTest::keyClick(okno->AdvEditLekNAz, Qt::Key_Return);
    EXPECT_EQ(naLiscie(), QList<int>{nowak});
    EXPECT_EQ(zaznaczone(), QList<int>{nowak});
    EXPECT_TRUE(okno->AdvEditLekNAz->hasFocus());
    // A click on "Wyszukaj" hands the focus to the list.
    QTest::mouseClick(okno->BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(okno->ListViewZestawy->hasFocus());
    okno->hide();
}

// The date list has five items, so a stored 7 matches none and the box shows index -1. No date
// limit applies then, which the set from 400 days ago proves. Closing stores the index shown, so
// the variable becomes -1 and not 7.
TEST_F(OknoDruku, StoredDateFilterOutsideTheListShowsEverySet)
{
    zestawy::Zestaw s;
    s.wprowadzony = QDateTime::currentDateTime().addDays(-400);
    const int stary = dodaj(s);
    // Set before FormActivate(), which carries the variable into the box.
    gFiltrZestawyData = 7;
    okno->FormActivate();
    EXPECT_EQ(okno->AdvComboBoxData->currentIndex(), -1);
    EXPECT_EQ(naLiscie(), QList<int>{stary});
    okno->done(0);
    EXPECT_EQ(gFiltrZestawyData, -1);
}

// Each control is tied to its settings variable in a table, and the test goes both ways: variable
// to control when shown, control to variable when closed. A control added to the page belongs in
// one of these tables, with the right value for whether closing stores it.
TEST_F(OknoDruku, SettingsPageShowsAndKeepsItsVariables)
{
    struct Calkowita {
        QLineEdit* pole;
        int* zmienna;
        // True when closing the window stores the field; otherwise the typed value is dropped at
        // close.
        bool przyZamknieciu;
    };
    const Calkowita calkowite[] = {
        {strona->AdvEditRecWys, &gRecDrukWysokosc, false},
        {strona->AdvEditWysRamkaDaneLekarz, &gRecDrukRamkaDolna, false},
        {strona->AdvEditOdstepStopka, &gRecDrukOdstepStopka, false},
        {strona->AdvEditWysRamkaPacjent, &gRecDrukRamkaPacjent, false},
        {strona->AdvEditZwiekszRamkeDaneLekarza, &gRecZwiekszRamkeDaneLekarza, false},
        {strona->AdvEditWysRamkaSwiadczeniodawca, &gRecDrukRamkaGorna, false},
        {strona->AdvEditOdstepRegon, &gOdstepRegon, true},
        {strona->AdvEditWysRamkaDataWystawienia, &gRecDrukRamkaDataWystawienia, false},
        {strona->AdvEditSzerRamkaOddzial, &gRecDrukSzerokoscOddzial, false},
        {strona->AdvEditWysokoscPolaNaLek, &WysokoscPolaLeku2021, true},
        {strona->AdvEditWysokoscPolaNaLekOdstep, &WysokoscPolaLekuOdstep, true},
        {strona->AdvEditRecMargY, &gRecDrukMargY, false},
        {strona->AdvEditPrzesuniecieDolnejLiniiRecept, &gOdstepDrugiejLiniiRecept, true},
    };
    // Millimetre fields are shown with a decimal comma. None of them is stored at close, and the
    // same holds for the text fields in the next table.
    const std::pair<QLineEdit*, double*> milimetry[] = {
        {strona->AdvEditRecSzer, &gRecDrukSzerokosc},
        {strona->AdvEditRecMargX, &gRecDrukMargX},
        {strona->AdvEditOdstep, &gRecDrukOdstep},
    };
    const std::pair<QLineEdit*, QString*> teksty[] = {
        {strona->AdvEditPrefiksPWZ, &ReceptyPrefiksPWZ},
        {strona->AdvEditPrefiksTELEFON, &ReceptyPrefiksTELEFON},
        {strona->AdvEditStopka1, &ReceptyStopka},
        {strona->AdvEditStopka2, &ReceptyStopka2},
    };
    // Check boxes have no such flag because every one of them reaches its variable by the time the
    // window is closed.
    const std::pair<QCheckBox*, bool*> wybory[] = {
        {strona->AdvOfficeCheckBoxRamka, &ReceptyRamka},
        {strona->AdvOfficeCheckBoxRysujLinie, &ReceptyElementyGraf},
        {strona->AdvOfficeCheckBoxPogrubioneLinie, &ReceptyDrukujPogrubioneLinie},
        {strona->AdvOfficeCheckBoxLiniePodzialu, &ReceptyLiniePodzialow},
        {strona->AdvOfficeCheckBoxCentrujSwiadcz, &CentrujNaglowek},
        {strona->AdvOfficeCheckBoxDrukujPESEL, &gDrukujPESEL},
        {strona->AdvOfficeCheckBoxDrukuNumerPWZ, &gReceptaDrukujPWZPodKodem},
        {strona->AdvOfficeCheckBoxDrukujKodPWZ_REGON_ZAKOD, &gKodPWZ_REGON_ZAKOD},
        {strona->AdvOfficeCheckBoxPokwitowanie, &DrukujPokwitowanie},
        {strona->AdvOfficeCheckBoxWetKodKreskowy, &ReceptyWetKodKreskowy},
        {strona->AdvOfficeCheckBoxWetRpwRoz, &ReceptyWetRpwRoz},
        {strona->AdvOfficeCheckBoxWetBezZielonegoPaska, &ReceptyWetBezZielonegoPaska},
    };
    struct Lista {
        QComboBox* pole;
        int* zmienna;
        int liczbaPozycji;
        bool przyZamknieciu;
    };
    // The last entry lies on the sets page and not on the settings page, but it is filled and
    // stored in the same way.
    const Lista listy[] = {
        {strona->AdvComboBoxLiczbaRecept, &ReceptyLiczba, 3, true},
        {strona->AdvComboBoxLiczbaReceptWBloczku, &gWielkoscBloczka, 8, true},
        {strona->AdvComboBoxNumeracjaBloczkow, &gNumerujBloczkiINT, 3, false},
        {strona->AdvOfficeCheckBoxStosCombo, &ReceptyStosNowe, 3, true},
        {strona->AdvComboBoxOkladkaBloczka, &ReceptyDrukujOkladkeBloczka, 6, true},
        {strona->AdvComboBoxWysokosc, &gStopkaFont, 3, true},
        {okno->AdvComboBoxData, &gFiltrZestawyData, 5, true},
    };

    // Distinct values in the variables; every showing puts them into the controls.
    int i = 0;
    // One counter runs through all the tables, so a control tied to the wrong number or text field
    // shows up. The 13 whole numbers get 100 to 112, the millimetres 93.25 to 95.25, the texts 16
    // to 19, and the check boxes alternate, starting with false. The later loops must go in the
    // same order to arrive at the same values.
    for (const Calkowita& c : calkowite)
        *c.zmienna = 100 + i++;
    for (const auto& [pole, zmienna] : milimetry)
        *zmienna = 80.25 + i++;
    for (const auto& [pole, zmienna] : teksty)
        *zmienna = QStringLiteral("tekst %1").arg(i++);
    for (const auto& [pole, zmienna] : wybory)
        *zmienna = i++ % 2;
    // The last item in each list, so that item 0 chosen later is a real change.
    for (const Lista& l : listy)
        *l.zmienna = l.liczbaPozycji - 1;
    okno->FormActivate();
    i = 0;
    for (const Calkowita& c : calkowite)
        EXPECT_EQ(c.pole->text(), QString::number(100 + i++));
    // A quarter is exact in binary, so the text has no rounding in it: the first field shows
    // 93,25.
    for (const auto& [pole, zmienna] : milimetry)
        EXPECT_EQ(pole->text(), QStringLiteral("%1,25").arg(80 + i++));
    for (const auto& [pole, zmienna] : teksty)
        EXPECT_EQ(pole->text(), QStringLiteral("tekst %1").arg(i++));
    for (const auto& [pole, zmienna] : wybory)
        EXPECT_EQ(pole->isChecked(), bool(i++ % 2)) << pole->text().toStdString();
    for (const Lista& l : listy) {
        EXPECT_EQ(l.pole->count(), l.liczbaPozycji);
        EXPECT_EQ(l.pole->currentIndex(), l.liczbaPozycji - 1);
    }

    // The user changes every control and closes the window.
    for (const Calkowita& c : calkowite)
        c.pole->setText(QStringLiteral("7"));
    for (const auto& [pole, zmienna] : milimetry)
        pole->setText(QStringLiteral("1,5"));
    for (const auto& [pole, zmienna] : teksty)
        pole->setText(QStringLiteral("nowy"));
    for (const auto& [pole, zmienna] : wybory)
        pole->setChecked(!pole->isChecked());
    for (const Lista& l : listy)
        l.pole->setCurrentIndex(0);
    okno->done(0);

    // Closing keeps only the values the page stores at close; the others wait for a print.
    i = 0;
    for (const Calkowita& c : calkowite) {
        // The counter is raised in a statement of its own. Inside the conditional it would be
        // skipped for the fields stored at close, and the values after them would be off.
        EXPECT_EQ(*c.zmienna, c.przyZamknieciu ? 7 : 100 + i) << i;
        ++i;
    }
    for (const auto& [pole, zmienna] : milimetry)
        EXPECT_DOUBLE_EQ(*zmienna, 80.25 + i++);
    for (const auto& [pole, zmienna] : teksty)
        EXPECT_EQ(*zmienna, QStringLiteral("tekst %1").arg(i++));
    // The opposite of the starting value: the changed state of each box has arrived in its
    // variable.
    for (const auto& [pole, zmienna] : wybory)
        EXPECT_EQ(*zmienna, !(i++ % 2)) << pole->text().toStdString();
    for (const Lista& l : listy)
        EXPECT_EQ(*l.zmienna, l.przyZamknieciu ? 0 : l.liczbaPozycji - 1);

    // Shown again, the page holds the variables' values, not what was typed.
    okno->FormActivate();
    // One field of each kind: 100 was not stored at close, 7 was, and 93,25 is the untouched value
    // of the first millimetre field.
    EXPECT_EQ(strona->AdvEditRecWys->text(), QStringLiteral("100"));
    EXPECT_EQ(strona->AdvEditOdstepRegon->text(), QStringLiteral("7"));
    EXPECT_EQ(strona->AdvEditRecSzer->text(), QStringLiteral("93,25"));
}

// The second box of each pair is usable only while the first is checked. Both first boxes start
// unchecked, so the state right after showing is tested along with the two clicks.
TEST_F(OknoDruku, CheckBoxesThatDependOnOthers)
{
    const struct {
        QCheckBox* glowny;
        QCheckBox* zalezny;
    } pary[] = {
        {strona->AdvOfficeCheckBoxRysujLinie, strona->AdvOfficeCheckBoxPogrubioneLinie},
        {strona->AdvOfficeCheckBoxDrukuNumerPWZ, strona->AdvOfficeCheckBoxDrukujKodPWZ_REGON_ZAKOD},
    };
    // The variables must be set before FormActivate(), which puts them into the boxes.
    ReceptyElementyGraf = false;
    gReceptaDrukujPWZPodKodem = false;
    okno->FormActivate();
    for (const auto& p : pary) {
        EXPECT_FALSE(p.zalezny->isEnabled());
        p.glowny->click();
        EXPECT_TRUE(p.zalezny->isEnabled());
        p.glowny->click();
        EXPECT_FALSE(p.zalezny->isEnabled());
    }
}

// The items of the list are 0 for one form, 1 for three and 2 for six. A printer that does not
// exist counts as one without A3, so the question appears on any machine. No and Cancel both
// return to the earlier item; Yes keeps six forms and sets A3 all the same.
TEST_F(OknoDruku, SixFormsOnAPrinterWithoutA3AsksAndNoRestoresTheChoiceBefore)
{
    DrukarkaNazwa = QStringLiteral("Brak takiej drukarki");
    const QString pytanie =
        QStringLiteral("Drukarka [Brak takiej drukarki] nie obsługuje papieru A3. Czy mimo to zmienić liczbę recept na 6?");
    const struct {
        int przed;
        int odpowiedz;
        int po;
        QPageSize::PageSizeId papier;
    } przypadki[] = {
        {0, dialogs::No, 0, QPageSize::A4},
        {1, dialogs::Cancel, 1, QPageSize::A4},
        {0, dialogs::Yes, 2, QPageSize::A3},
    };
    for (const auto& p : przypadki) {
        printer::setPageSize(QPageSize(QPageSize::A4));
        // The earlier item is chosen first, because it is what a refusal returns to: 0 in one case
        // and 1 in another, which shows it is remembered and not fixed.
        strona->AdvComboBoxLiczbaRecept->setCurrentIndex(p.przed);
        strona->AdvComboBoxLiczbaRecept->setCurrentIndex(2);
        testenv::dialogs().clear();
        testenv::dialogs().expectQuestion(p.odpowiedz);
        strona->AdvComboBoxLiczbaReceptChange();
        EXPECT_EQ(testenv::dialogs().texts(), QStringList{pytanie});
        EXPECT_EQ(strona->AdvComboBoxLiczbaRecept->currentIndex(), p.po);
        EXPECT_EQ(printer::current().pageLayout().pageSize().id(), p.papier);
    }
    // The last case was answered Yes, so this is the orientation six forms give.
    EXPECT_EQ(printer::orientation(), QPageLayout::Portrait);

    // Three a sheet: landscape A4 without a question.
    testenv::dialogs().clear();
    strona->AdvComboBoxLiczbaRecept->setCurrentIndex(1);
    strona->AdvComboBoxLiczbaReceptChange();
    EXPECT_TRUE(testenv::dialogs().texts().isEmpty());
    EXPECT_EQ(printer::current().pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer::orientation(), QPageLayout::Landscape);
}

// Here the list is driven as a user would, by its signal and by keys, not by calling the handler.
// The handler has to tell a new choice from the one it already knows.
TEST_F(OknoDruku, OnlyAChangeOfTheFormsASheetChoosesThePaper)
{
    DrukarkaNazwa = QStringLiteral("Brak takiej drukarki");
    ReceptyLiczba = 2;
    okno->FormActivate();
    QComboBox* liczba = strona->AdvComboBoxLiczbaRecept;
    ASSERT_EQ(liczba->currentIndex(), 2);

    // Picking the item already shown is no change: no question, the choice stays.
    emit liczba->activated(2);
    EXPECT_TRUE(testenv::dialogs().texts().isEmpty());
    EXPECT_EQ(liczba->currentIndex(), 2);

    // Up to "3" with the keyboard: landscape A4 without a question.
    printer::setPageSize(QPageSize(QPageSize::A3));
    QTest::keyClick(liczba, Qt::Key_Up);
    EXPECT_EQ(liczba->currentIndex(), 1);
    EXPECT_TRUE(testenv::dialogs().texts().isEmpty());
    EXPECT_EQ(printer::current().pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer::orientation(), QPageLayout::Landscape);

    // Down to "6 (A3)" on a printer without A3: "No" goes back to "3" and the paper stays.
    testenv::dialogs().expectQuestion(dialogs::No);
    QTest::keyClick(liczba, Qt::Key_Down);
    EXPECT_EQ(testenv::dialogs().texts(),
              QStringList{"Drukarka [Brak takiej drukarki] nie obsługuje papieru A3. Czy mimo to zmienić liczbę recept "
                          "na 6?"});
    EXPECT_EQ(liczba->currentIndex(), 1);
    EXPECT_EQ(printer::current().pageLayout().pageSize().id(), QPageSize::A4);
    // The list put back from code asks nothing more.
    emit liczba->activated(1);
    EXPECT_EQ(testenv::dialogs().texts().size(), 1);
}

// The counterpart of the missing printer: this one really offers A3, so no question is asked. The
// printer named in DrukarkaNazwa must also become the current one, since the paper is set on it.
TEST_F(OknoDruku, SixFormsOnAPrinterWithA3ChangesThePaperAtOnce)
{
    const QString nazwa = QStringLiteral("VelsanoTestPDF");
    if (printer::indexOf(nazwa) < 0 || !DrukarkaMaPapierA3(nazwa))
        TEST_PRINTERS_MISSING("the virtual printer with A3 paper is not set up (scripts/setup-test-printer.sh)");
    DrukarkaNazwa = nazwa;
    strona->AdvComboBoxLiczbaRecept->setCurrentIndex(2);
    strona->AdvComboBoxLiczbaReceptChange();
    EXPECT_TRUE(testenv::dialogs().texts().isEmpty());
    EXPECT_EQ(strona->AdvComboBoxLiczbaRecept->currentIndex(), 2);
    // Compared in lower case, so a queue whose name differs only in case still passes.
    EXPECT_EQ(printer::currentName().toLower(), nazwa.toLower());
    EXPECT_EQ(printer::current().pageLayout().pageSize().id(), QPageSize::A3);
    EXPECT_EQ(printer::orientation(), QPageLayout::Portrait);
}

// With no printer chosen in the program the paper goes to the default printer, so "6 (A3)" asks
// about that one: a default printer that offers A3 gets it without a question.
TEST_F(OknoDruku, SixFormsWithNoPrinterChosenCheckTheDefaultPrinter)
{
    SKIP_WITHOUT_TEST_QUEUES();
    // A null value means the variable was not set, which differs from set but empty. The guard
    // removes it or puts it back accordingly, and does so even when an assertion leaves the test
    // early.
    const QByteArray przedtem = qgetenv("PRINTER");
    const auto przywroc = qScopeGuard([&] {
        if (przedtem.isNull())
            qunsetenv("PRINTER");
        else
            qputenv("PRINTER", przedtem);
    });
    qputenv("PRINTER", testprinters::kPdfQueue.toUtf8()); // the user's default printer for CUPS
    // Stops here if another setting decides the default printer, since the rest would then be
    // about the wrong queue.
    ASSERT_EQ(printer::defaultName(), testprinters::kPdfQueue);
    ASSERT_TRUE(DrukarkaMaPapierA3(testprinters::kPdfQueue));
    // An empty name gives the default printer; a name that is given comes back as it is, even when
    // no such printer exists.
    EXPECT_EQ(DrukarkaLubDomyslna(QString()), testprinters::kPdfQueue);
    EXPECT_EQ(DrukarkaLubDomyslna(QStringLiteral("Inna")), QStringLiteral("Inna"));

    DrukarkaNazwa.clear();
    printer::setPageSize(QPageSize(QPageSize::A4));
    // Three forms first, so that choosing six is a change and the handler has paper to choose.
    strona->AdvComboBoxLiczbaRecept->setCurrentIndex(1);
    strona->AdvComboBoxLiczbaRecept->setCurrentIndex(2);
    strona->AdvComboBoxLiczbaReceptChange();
    EXPECT_TRUE(testenv::dialogs().texts().isEmpty()) << testenv::dialogs().texts().join(u'|').toStdString();
    EXPECT_EQ(strona->AdvComboBoxLiczbaRecept->currentIndex(), 2);
    EXPECT_EQ(printer::current().pageLayout().pageSize().id(), QPageSize::A3);
    EXPECT_EQ(printer::orientation(), QPageLayout::Portrait);
}

// "Ustawienia drukarki" under "6 (A3)": the printer picked there takes A3 standing, as a start on it
// would give (a job printed through it comes out on A3), and a printer without A3 is asked about as
// the list asks: "Tak" keeps six forms, "Nie" goes back to three forms on A4 lying.
TEST_F(OknoDruku, APrinterPickedUnderSixFormsTakesTheLayoutsPaper)
{
    SKIP_WITHOUT_TEST_QUEUES();
    using namespace testprinters;
    // The question names the printer just picked, not the one that was current before.
    const QString pytanie = QStringLiteral("Drukarka [") + kNoA3Queue +
                            QStringLiteral("] nie obsługuje papieru A3. Czy mimo to zmienić liczbę recept na 6?");
    const struct {
        const QString& wybrana;
        int odpowiedz;                    // to the question; 0 = none asked
        int uklad;                        // the list afterwards
        QPageSize::PageSizeId papier;     // QPageSize::Custom: not checked
        QPageLayout::Orientation orientacja;
    } przypadki[] = {
        {kA3StripsQueue, 0, 2, QPageSize::A3, QPageLayout::Portrait},
        {kNoA3Queue, dialogs::Yes, 2, QPageSize::Custom, QPageLayout::Portrait},
        {kNoA3Queue, dialogs::No, 1, QPageSize::A4, QPageLayout::Landscape},
    };
    for (const auto& c : przypadki) {
        // A printer can occur in more than one case, so the trace carries the answer as well.
        SCOPED_TRACE(c.wybrana.toStdString() + " " + std::to_string(c.odpowiedz));
        // Six forms a sheet on the queue printing the whole sheet: A3 standing.
        DrukarkaNazwa = kPdfQueue;
        strona->AdvComboBoxLiczbaRecept->setCurrentIndex(2);
        strona->AdvComboBoxLiczbaReceptChange();
        ASSERT_EQ(printer::currentName(), kPdfQueue);
        ASSERT_EQ(printer::current().pageLayout().pageSize().id(), QPageSize::A3);
        testenv::dialogs().clear();
        // The user picks the other printer in the setup dialog and confirms it.
        testenv::dialogs().expectModal([&](QDialog* d) {
            d->show();
            auto* drukarki = d->findChild<QComboBox*>(QStringLiteral("printers"));
            if (!drukarki) {
                ADD_FAILURE() << "no printer list in the setup dialog";
                return int(QDialog::Rejected);
            }
            drukarki->setCurrentIndex(drukarki->findText(c.wybrana));
            d->accept();
            return d->result();
        });
        // Queued after the setup dialog, in the order the two appear. With 0 nothing is queued, so
        // a question would show up in the list of texts below.
        if (c.odpowiedz != 0)
            testenv::dialogs().expectQuestion(c.odpowiedz);
        strona->BitBtn4->click();
        QStringList pytania;
        // The setup dialog is recorded too, so it is left out to compare the questions alone.
        for (const dialogs::Request& r : testenv::dialogs().shown())
            if (r.kind != dialogs::Kind::Modal)
                pytania << r.text;
        EXPECT_EQ(pytania, c.odpowiedz != 0 ? QStringList{pytanie} : QStringList{});
        EXPECT_TRUE(testenv::dialogs().allAnswered());
        EXPECT_EQ(DrukarkaNazwa, c.wybrana);
        EXPECT_EQ(printer::currentName(), c.wybrana);
        EXPECT_EQ(strona->AdvComboBoxLiczbaRecept->currentIndex(), c.uklad);
        // When six forms are kept on a printer without A3, the test does not fix which paper it
        // reports, only that the sheet stands upright.
        if (c.papier != QPageSize::Custom) {
            EXPECT_EQ(printer::current().pageLayout().pageSize().id(), c.papier);
        }
        EXPECT_EQ(printer::orientation(), c.orientacja);
    }

    // What the queue with A3 prints after it was picked: sheets of A3 standing.
    DrukarkaNazwa = kPdfQueue;
    strona->AdvComboBoxLiczbaRecept->setCurrentIndex(2);
    strona->AdvComboBoxLiczbaReceptChange();
    testenv::dialogs().clear();
    testenv::dialogs().expectModal([](QDialog* d) {
        auto* drukarki = d->findChild<QComboBox*>(QStringLiteral("printers"));
        drukarki->setCurrentIndex(drukarki->findText(kA3StripsQueue));
        d->accept();
        return d->result();
    });
    strona->BitBtn4->click();
    // The job's title is how its output is found again among the files of the queue.
    const QString tytul = wydrukkolejki::tytul(QStringLiteral("VelsanoPoZmianieDrukarki"));
    QPrinter& p = printer::current();
    p.setDocName(tytul);
    QPainter malarz;
    ASSERT_TRUE(malarz.begin(&p));
    // Something has to be drawn for the sheet to carry content; half the width and half the height
    // is enough, as only the page size is measured.
    malarz.drawRect(QRect(QPoint(0, 0), p.pageRect(QPrinter::DevicePixel).size().toSize() / 2));
    ASSERT_TRUE(malarz.end());
    const QString wydruk = wydrukkolejki::czekaj(tytul);
    ASSERT_FALSE(wydruk.isEmpty());
    // A3 standing, 297 mm wide and 420 mm high, measured in what the queue produced and not in the
    // printer settings.
    EXPECT_EQ(pdftools::rozmiarStronyMm(wydruk), QSize(297, 420));
}

// The A3 question after a printer without A3 was picked under "6 (A3)", answered in the real
// question box: "Anuluj", a click or Escape, calls the change off (the printer chosen before is
// current again with its A3 standing, six forms a sheet stay); "Nie" keeps the new printer with
// three forms on A4 lying.
TEST_F(OknoDruku, CancelOfTheA3QuestionKeepsThePrinterChosenBefore)
{
    SKIP_WITHOUT_TEST_QUEUES();
    using namespace testprinters;
    // The table gives for each button the printer, layout, paper and orientation expected
    // afterwards. Cancel and No differ here, unlike in the printed marks: Cancel also takes back
    // the choice of printer.
    for (const auto& c : kOdpowiedziNaPytanieA3) {
        SCOPED_TRACE(c.przycisk);
        // Six forms on A3 again before each answer, so there is an earlier state for Cancel to
        // return to.
        DrukarkaNazwa = kPdfQueue;
        strona->AdvComboBoxLiczbaRecept->setCurrentIndex(2);
        strona->AdvComboBoxLiczbaReceptChange();
        ASSERT_EQ(printer::current().pageLayout().pageSize().id(), QPageSize::A3);
        testenv::dialogs().clear();
        testenv::dialogs().expectModal([](QDialog* d) {
            auto* drukarki = d->findChild<QComboBox*>(QStringLiteral("printers"));
            drukarki->setCurrentIndex(drukarki->findText(kNoA3Queue));
            d->accept();
            return d->result();
        });
        // The question in the program's own box, answered on its window as a user does.
        testenv::dialogs().expect(dialogs::Kind::Question, [&c](const dialogs::Request& q) {
            return testenv::odpowiedzPrzyciskiem(q, QString::fromUtf8(c.przycisk));
        });
        strona->BitBtn4->click();
        EXPECT_TRUE(testenv::dialogs().allAnswered());
        EXPECT_TRUE(testenv::dialogs().unexpected().isEmpty());
        EXPECT_EQ(DrukarkaNazwa, c.drukarka);
        EXPECT_EQ(printer::currentName(), c.drukarka);
        EXPECT_EQ(strona->AdvComboBoxLiczbaRecept->currentIndex(), c.uklad);
        EXPECT_EQ(printer::current().pageLayout().pageSize().id(), c.papier);
        EXPECT_EQ(printer::orientation(), c.orientacja);
    }
}

// The automatic geometry takes the printer's own unprintable strip, after a start on the printer:
// none on a queue that prints the whole sheet (the chosen margin, the short notice), the 4.23 mm
// of the queue with strips (the gap twice the strip, the strip named in the notice), and on the
// queue with unequal strips the 12 mm that lie at the left of A4 turned sideways: the sheet's
// bottom strip, not its 7 mm at the right.
TEST_F(OknoDruku, AutomaticGeometryTakesThePrintersOwnMargin)
{
    SKIP_WITHOUT_TEST_QUEUES();
    // The common start of the notice; the cases with strips add their own text to it.
    const QString podsumowanie = QStringLiteral(
        "Wyznaczone parametry to:\r\n\r\n- szerokość recepty\r\n- odstęp pierwszej recepty z lewej\r\n- odstępy "
        "pomiędzy receptami\r\n- odstęp pierwszej recepty od góry.");
    // A4 lying is about 297 mm wide. Without strips, 3 mm at each side and two gaps of 6 leave 279
    // mm, a third of which is 93. With strips of 4.23 mm the field for the left margin is 0, as
    // the strip already is the margin, and about 288.6 mm less two gaps of 8.47 gives three forms
    // of 90.54. The code is 162 × 25 dots at 1200 dpi, 85.7 mm, so forms of 77.36 mm are 8.4 mm
    // too narrow.
    const struct {
        const QString& kolejka;
        const char* gora;
        const char* lewy;
        const char* odstep;
        const char* szerokosc;
        QString uwaga;
    } przypadki[] = {
        {testprinters::kPdfQueue, "3", "3,00", "6,00", "93,01", podsumowanie},
        // 4.2 mm strips leave 201.5 mm down A4 lying: 202 mm forms are told with the height that fits.
        {testprinters::kMarginQueue, "0", "0,00", "8,47", "90,54",
         podsumowanie + QStringLiteral("\r\n\r\n(funkcja uwzględnia także margines drukarki: 4,23).\r\n\r\nUwaga: "
                                       "recepty o wysokości 202 mm wyjdą poza obszar, który drukarka może zadrukować. "
                                       "Wpisz w polu „Wysokość” wartość nie większą niż 201 i wyznacz parametry "
                                       "ponownie.")},
        // Forms narrower than the number's code (1200 dpi: 162 modules of 25 dots); one form a sheet
        // stays on A4 lying, with just under 200 mm down between its strips of 3 and 7 mm (Qt lays the
        // printable area in whole points).
        {testprinters::kUnevenQueue, "0", "0,00", "24,00", "77,36",
         podsumowanie + QStringLiteral("\r\n\r\n(funkcja uwzględnia także margines drukarki: 12).\r\n\r\nUwaga: "
                                       "wyznaczona szerokość recepty (77,36 mm) jest o 8,4 mm mniejsza niż szerokość "
                                       "kodu kreskowego numeru recepty (85,7 mm): kod wyjdzie poza ramkę recepty.\r\n\r\n"
                                       "Przy 3 receptach na stronie żaden margines nie da na tej drukarce recept tak "
                                       "szerokich jak kod. Wybierz w polu „Liczba recept na stronie” wartość „1” i "
                                       "wpisz w polu „Wysokość” wartość nie większą niż 199.")},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.kolejka.toStdString());
        printer::discard(); // the program starts again
        DrukarkaNazwa = c.kolejka;
        strona->AdvComboBoxLiczbaRecept->setCurrentIndex(1);
        strona->AdvComboBoxLiczbaReceptChange(); // the printer with landscape A4
        ASSERT_EQ(printer::currentName(), c.kolejka);
        // A fixed height, because the warnings about height depend on it: 202 mm fits the sheet
        // without strips but not the printable area of the others.
        strona->AdvEditRecWys->setText(QStringLiteral("202"));
        testenv::dialogs().clear();
        testenv::dialogs().expectMessage();
        // The smallest margin in the menu. Where the printer's strip is wider than 3 mm, the strip
        // decides.
        strona->Receptyzmarginesem3mm1->trigger();
        EXPECT_EQ(testenv::dialogs().texts(), QStringList{c.uwaga});
        EXPECT_EQ(strona->AdvEditRecMargY->text(), QString::fromLatin1(c.gora));
        EXPECT_EQ(strona->AdvEditRecMargX->text(), QString::fromLatin1(c.lewy));
        EXPECT_EQ(strona->AdvEditOdstep->text(), QString::fromLatin1(c.odstep));
        EXPECT_EQ(strona->AdvEditRecSzer->text(), QString::fromLatin1(c.szerokosc));
    }
}

// Where no margin of the menu gives forms as wide as the number's code, the notice says so and
// names the layouts in which the forms fit, weighed on the paper and in the orientation each prints
// in: 12 mm strips leave 75 mm forms three a sheet whatever the margin, and one form a sheet stays
// on A4 lying, 185.9 mm down, so it is named with that height; the A3 strips (left 10, right 6 mm; Qt
// takes whole points: 9.88 mm at the left) leave 80.54 mm forms six a sheet; one form on the A3
// standing fits, three on A4 lying (201.5 mm down) would need a lower form.
TEST_F(OknoDruku, AutomaticGeometryNamesTheLayoutsThatHoldTheCode)
{
    SKIP_WITHOUT_TEST_QUEUES();
    const QString podsumowanie = QStringLiteral(
        "Wyznaczone parametry to:\r\n\r\n- szerokość recepty\r\n- odstęp pierwszej recepty z lewej\r\n- odstępy "
        "pomiędzy receptami\r\n- odstęp pierwszej recepty od góry.");
    // Builds the warning from the parts that vary: the strip, the width of the form, how much it
    // is narrower than the code, and the closing advice.
    const auto uwaga = [&](const char* margines, const char* szerokosc, const char* roznica, const QString& reszta) {
        return podsumowanie + QStringLiteral("\r\n\r\n(funkcja uwzględnia także margines drukarki: ") +
               QString::fromLatin1(margines) + QStringLiteral(").\r\n\r\nUwaga: wyznaczona szerokość recepty (") +
               QString::fromLatin1(szerokosc) + QStringLiteral(" mm) jest o ") + QString::fromLatin1(roznica) +
               QStringLiteral(" mm mniejsza niż szerokość kodu kreskowego numeru recepty (85,7 mm): kod wyjdzie poza "
                              "ramkę recepty.\r\n\r\n") +
               reszta;
    };
    // Three forms and two gaps fill the printable width. With 12 mm at both ends, 297 − 24 leaves
    // 273 mm, which is 3 × 75.01 + 2 × 24. On the A3 sheet six forms lie three across: 3 × 80.54 +
    // 2 × 19.77 is about 281.2 mm. The differences in the texts follow from the code: 85.7 − 75.01
    // is 10.7 and 85.7 − 80.54 is 5.2.
    const struct {
        const QString& kolejka;
        int uklad;                  // "Liczba recept na stronie"
        const char* lewy;
        const char* odstep;
        const char* szerokosc;
        QString tekst;
    } przypadki[] = {
        {testprinters::kWideStripsQueue, 1, "0,00", "24,00", "75,01",
         uwaga("12", "75,01", "10,7",
               QStringLiteral("Przy 3 receptach na stronie żaden margines nie da na tej drukarce recept tak szerokich "
                              "jak kod. Wybierz w polu „Liczba recept na stronie” wartość „1” i wpisz w polu "
                              "„Wysokość” wartość nie większą niż 185."))},
        {testprinters::kA3StripsQueue, 2, "0,00", "19,77", "80,54",
         uwaga("9,88", "80,54", "5,2",
               QStringLiteral("Przy 6 receptach na stronie (A3) żaden margines nie da na tej drukarce recept tak "
                              "szerokich jak kod. Wybierz w polu „Liczba recept na stronie” wartość „1”."))},
    };
    for (const auto& c : przypadki) {
        DrukarkaNazwa = c.kolejka;
        strona->AdvComboBoxLiczbaRecept->setCurrentIndex(c.uklad);
        strona->AdvComboBoxLiczbaReceptChange(); // the queue with the layout's paper
        ASSERT_EQ(printer::currentName(), c.kolejka);
        strona->AdvEditRecWys->setText(QStringLiteral("202"));
        // Margins of 3 to 6 mm are all smaller than the strips of these queues, so each menu item
        // must give the same numbers and the same notice.
        for (QAction* a : {strona->Receptyzmarginesem3mm1, strona->Receptyzmarginesem4mm1, strona->Receptyzmarginesem5mm1,
                           strona->Receptyzmarginesem6mm1}) {
            SCOPED_TRACE(c.kolejka.toStdString() + ", " + a->text().toStdString());
            testenv::dialogs().clear();
            testenv::dialogs().expectMessage();
            a->trigger();
            EXPECT_EQ(testenv::dialogs().texts(), QStringList{c.tekst});
            EXPECT_EQ(strona->AdvEditRecMargX->text(), QString::fromLatin1(c.lewy));
            EXPECT_EQ(strona->AdvEditOdstep->text(), QString::fromLatin1(c.odstep));
            EXPECT_EQ(strona->AdvEditRecSzer->text(), QString::fromLatin1(c.szerokosc));
        }
    }
}

// With one form a sheet there is nothing to work out: a message says so and the fields keep their
// contents. With three, the fields must agree with WyznaczGeometrie() for the same input, so the
// test holds on whatever printer is current.
TEST_F(OknoDruku, AutomaticGeometryFillsTheEditsFromThePrinter)
{
    okno->FormActivate();
    strona->AdvComboBoxLiczbaRecept->setCurrentIndex(0);
    const QString szerokosc = strona->AdvEditRecSzer->text();
    testenv::dialogs().expectMessage();
    strona->Receptyzmarginesem4mm1->trigger();
    EXPECT_EQ(testenv::dialogs().texts(),
              QStringList{"Parametry wyznaczane są tylko gdy na jednej kartce mają być 3 lub 6 recept!"});
    EXPECT_EQ(strona->AdvEditRecSzer->text(), szerokosc);

    printer::setPageSize(QPageSize(QPageSize::A4));
    // Portrait on purpose, so that the landscape found later shows that the command turned the
    // sheet itself.
    printer::setOrientation(QPageLayout::Portrait);
    strona->AdvComboBoxLiczbaRecept->setCurrentIndex(1);
    strona->AdvEditRecWys->setText(QStringLiteral("202"));
    testenv::dialogs().clear();
    testenv::dialogs().expectMessage();
    strona->Receptyzmarginesem4mm1->trigger();
    EXPECT_EQ(printer::orientation(), QPageLayout::Landscape);
    // Computed after the command, because the measurements must be those of the sheet already
    // turned to landscape.
    const GeometriaWydruku g = WyznaczGeometrie(3, 202, 4, MetrykiBiezacejDrukarki());
    ASSERT_TRUE(g.wyznaczona);
    EXPECT_EQ(testenv::dialogs().texts(), g.komunikaty);
    EXPECT_EQ(strona->AdvEditRecMargY->text(), QString::number(g.odstepGora));
    EXPECT_EQ(strona->AdvEditRecMargX->text(), TekstMilimetrow(g.odstepLewy));
    EXPECT_EQ(strona->AdvEditOdstep->text(), TekstMilimetrow(g.odstep));
    EXPECT_EQ(strona->AdvEditRecSzer->text(), TekstMilimetrow(g.szerokosc));
    // Three forms, two gaps and two margins fill the printable width of landscape A4.
    const MetrykiDrukarki m = MetrykiBiezacejDrukarki();
    EXPECT_GT(m.szerokoscKartki, m.wysokoscKartki);
    // The printable width is in dots, so it is multiplied by 25.4 and divided by the resolution to
    // give millimetres. The tolerance covers the rounding of the sizes.
    EXPECT_NEAR(3 * g.szerokosc + 2 * g.odstepLewy + 2 * g.odstep, m.szerokoscDruku * 25.4 / m.dpiX, 0.05);
}

// Each panel sets its own variable and no other, and only when the colour dialog is accepted.
TEST_F(OknoDruku, ColourPanels)
{
    okno->FormActivate();
    testenv::dialogs().expectModal([](QDialog* w) {
        auto* okno = qobject_cast<QColorDialog*>(w);
        EXPECT_TRUE(okno);
        if (okno)
            okno->setCurrentColor(QColor(10, 20, 30));
        return int(QDialog::Accepted);
    });
    strona->PanelKolorLekarz->click();
    // Red is in the lowest byte: 10 + 20 × 256 + 30 × 65536 = 0x1E140A. A QRgb value has red and
    // blue the other way round, so it cannot be stored here directly.
    EXPECT_EQ(gKolorDaneLek, 10 | 20 << 8 | 30 << 16); // 0x00BBGGRR
    EXPECT_EQ(gKolorDaneSw, 0);

    testenv::dialogs().expectModal([](QDialog* w) {
        // White is chosen but the dialog is rejected, so the variable has to stay 0.
        qobject_cast<QColorDialog*>(w)->setCurrentColor(Qt::white);
        return int(QDialog::Rejected);
    });
    strona->PanelKolorStopkaClick(strona->PanelKolorStopka);
    EXPECT_EQ(gKolorDaneStopka, 0);
    // The panel itself shows the colour that was stored, in the same byte order.
    EXPECT_EQ(TStronaUstawienWydruku::KolorPanelu(strona->PanelKolorLekarz), gKolorDaneLek);
}

// The two registers can also be opened to pick an entry. From these buttons they must open for
// plain use, so pick mode is switched on beforehand and has to be off afterwards.
TEST_F(OknoDruku, RegistersOpenOutsidePickModeAndPagesSwitch)
{
    TFormBazaLekarzy lekarze;
    TFormBazaSwiadczeniodawcow swiadczeniodawcy;
    FormBazaLekarzy = &lekarze;
    FormBazaSwiadczeniodawcow = &swiadczeniodawcy;
    lekarze.UstawTrybWyboru(true);
    swiadczeniodawcy.UstawTrybWyboru(true);
    for (QDialog* oczekiwane : {static_cast<QDialog*>(&lekarze), static_cast<QDialog*>(&swiadczeniodawcy)}) {
        // The pointer is captured by value, as the loop variable is gone by the time the button
        // opens the dialog. The expectations are used in order: doctors first, then providers.
        testenv::dialogs().expectModal([oczekiwane](QDialog* w) {
            EXPECT_EQ(w, oczekiwane);
            return 0;
        });
    }
    okno->Button4->click();
    okno->Button7->click();
    EXPECT_FALSE(lekarze.TrybWyboru());
    EXPECT_FALSE(swiadczeniodawcy.TrybWyboru());
    // The forms are local to this test, so the globals must be cleared before they go out of
    // scope.
    FormBazaLekarzy = nullptr;
    FormBazaSwiadczeniodawcow = nullptr;

    okno->Button10->click();
    EXPECT_EQ(okno->AdvOfficePager1->currentWidget(), okno->AdvOfficePageUstawienia);
    strona->Button11->click();
    EXPECT_EQ(okno->AdvOfficePager1->currentWidget(), okno->AdvOfficePageRecepty);
}

} // namespace
