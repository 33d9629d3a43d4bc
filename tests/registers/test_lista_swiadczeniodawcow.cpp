// The provider list driven through its handlers, widgets and the dialog seam on a real data file.
#include "RejestryTestSupport.h"
#include "platform/jet/DatasetModel.h"
#include "registers/FormBazaSwiadczeniodawcow.h"
#include "registers/FormSwiadczeniodawcaDodaj.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

using namespace rejestrytest;

namespace {

// Drives the provider list with real clicks, key presses and direct handler calls, then checks the
// grid, the shared dataset dm.ADOQueryJednostki and the table. A selected grid row becomes the
// dataset's current record, and picking, editing, deleting and setting the default act on that
// record. The default provider is the row with kod 100. Replies to questions, messages and the
// editor are queued in testenv::dialogs() before the action that raises them. The list has to be
// loaded by show or FormActivate before a row is selected.
class ListaSwiadczeniodawcow : public RejestrTest {
protected:
    void SetUp() override
    {
        RejestrTest::SetUp();
        idCebula = wstaw("DANE_JEDNOSTKI", {{"nazwa1", "Cebula Klinika"}, {"nazwa2", "90-001 Łódź"},
                                            {"nazwa_skrot", "CEBULA"}, {"umowa", "120000004"}, {"kod", 0}});
        // This row starts as the default. Its key and name place are both in the middle, so the
        // kod values read 0, 100, 0 in either order.
        idCma = wstaw("DANE_JEDNOSTKI", {{"nazwa1", "Ćma Gabinet"}, {"nazwa2", "Kraków"}, {"nazwa_skrot", "ĆMA"},
                                         {"umowa", "987654326"}, {"kod", 100}});
        idZuraw = wstaw("DANE_JEDNOSTKI", {{"nazwa1", "Żuraw NZOZ"}, {"nazwa2", "Łódź"}, {"nazwa_skrot", "ŻURAW"},
                                           {"umowa", "512000009"}, {"kod", 0}});
    }

    // Selects a row the way the user does: through the grid.
    void wybierz(int wiersz)
    {
        lista.DBAdvGridNabywcy->setCurrentIndex(lista.Model->index(wiersz, 1));
        // The grid and the dataset must agree, or a command would act on a different provider than
        // the one marked. A failed ASSERT leaves this helper but not the calling test.
        ASSERT_EQ(dm.ADOQueryJednostki.recNo(), wiersz);
    }

    // Reads kod straight from the table in key order, so it shows what was stored, whatever the
    // list displays.
    QStringList domyslne() { return kolumna("DANE_JEDNOSTKI", "kod"); }

    int idCebula = 0, idCma = 0, idZuraw = 0;
    TFormBazaSwiadczeniodawcow lista;
    TFormSwiadczeniodawcaDodaj edytor;
    // Declared after the forms whose addresses they take, so they are destroyed before them.
    Globalny<TFormBazaSwiadczeniodawcow> g1{FormBazaSwiadczeniodawcow, &lista};
    Globalny<TFormSwiadczeniodawcaDodaj> g2{FormSwiadczeniodawcaDodaj, &edytor};
};

TEST_F(ListaSwiadczeniodawcow, GridShowsTheSharedQueryWithItsDisplayTexts)
{
    lista.FormActivate();
    ASSERT_EQ(lista.Model->rowCount(), 3);
    // The grid marks the row the commands act on.
    EXPECT_EQ(lista.DBAdvGridNabywcy->currentIndex().row(), dm.ADOQueryJednostki.recNo());
    EXPECT_EQ(dm.ADOQueryJednostki.recNo(), 0);
    EXPECT_EQ(lista.Model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Domyślny"));
    EXPECT_EQ(lista.Model->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Nazwa świadczeniodawcy"));
    // The first column turns kod into words: 100 shows as "Tak", 0 as an empty cell.
    EXPECT_EQ(lista.Model->index(1, 0).data().toString(), QStringLiteral("Tak"));
    EXPECT_EQ(lista.Model->index(0, 0).data().toString(), QString());
    // The name lines are joined with " | ", and lines without text add no separator: two filled
    // lines give one bar.
    EXPECT_EQ(lista.Model->index(0, 4).data().toString(), QStringLiteral("Cebula Klinika | 90-001 Łódź"));
    // Every header shows its whole text.
    const QHeaderView* naglowek = lista.DBAdvGridNabywcy->horizontalHeader();
    for (int k = 0; k < lista.Model->columnCount(); ++k)
        EXPECT_GE(naglowek->sectionSize(k), naglowek->sectionSizeHint(k)) << k;
    EXPECT_EQ(lista.windowTitle(), QStringLiteral("Baza świadczeniodawców"));
}

TEST_F(ListaSwiadczeniodawcow, BoxesFilterOnEnterAndClearFilterShowsAll)
{
    lista.show();
    ASSERT_EQ(nazwy(dm.ADOQueryJednostki).size(), 3);
    // Typing alone does not filter; Enter in the box does.
    QTest::keyClicks(lista.AdvOfficeComboBoxNazwa->lineEdit(), QStringLiteral("KRAK"));
    EXPECT_EQ(nazwy(dm.ADOQueryJednostki).size(), 3);
    // "KRAK" finds "Kraków" in nazwa2, so the name box searches the address lines too, in either
    // case.
    QTest::keyClick(lista.AdvOfficeComboBoxNazwa->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(nazwy(dm.ADOQueryJednostki), (QStringList{"Ćma Gabinet"}));
    EXPECT_TRUE(lista.isVisible()) << "Enter must not close the window";
    EXPECT_EQ(lista.AdvOfficeComboBoxNazwa->count(), 0) << "the boxes keep no items";

    lista.AdvOfficeComboBoxNazwa->setEditText(QStringLiteral("ŁÓDŹ"));
    // Qt reports the keypad's Enter as Key_Enter and the main one as Key_Return. Both have to
    // start the filter.
    lista.AdvOfficeComboBoxNazwaKeyDown(Qt::Key_Enter);
    EXPECT_EQ(nazwy(dm.ADOQueryJednostki), (QStringList{"Cebula Klinika", "Żuraw NZOZ"}));
    // The name text is still in its box, so the two conditions combine: of the two Łódź rows, just
    // Żuraw has a REGON starting with 5.
    lista.AdvOfficeComboBoxKod->setEditText(QStringLiteral("5"));
    lista.AdvOfficeComboBoxNazwaKeyDown(Qt::Key_Enter);
    EXPECT_EQ(nazwy(dm.ADOQueryJednostki), (QStringList{"Żuraw NZOZ"}));
    lista.AdvOfficeComboBoxNazwaKeyDown(Qt::Key_A); // other keys do nothing
    // An "x" in this box would empty the list if the filter ran, so the unchanged result proves
    // that the A key starts nothing.
    lista.AdvOfficeComboBoxSkrot->setEditText(QStringLiteral("x"));
    lista.AdvOfficeComboBoxNazwaKeyDown(Qt::Key_A);
    EXPECT_EQ(nazwy(dm.ADOQueryJednostki), (QStringList{"Żuraw NZOZ"}));

    lista.AdvGlowButton5->click();
    EXPECT_EQ(lista.AdvOfficeComboBoxKod->currentText(), QString());
    EXPECT_EQ(lista.AdvOfficeComboBoxNazwa->currentText(), QString());
    EXPECT_EQ(lista.AdvOfficeComboBoxSkrot->currentText(), QString());
    EXPECT_EQ(nazwy(dm.ADOQueryJednostki), (QStringList{"Cebula Klinika", "Ćma Gabinet", "Żuraw NZOZ"}));
}

TEST_F(ListaSwiadczeniodawcow, HeaderClicksSortAndTheOrderOutlivesTheShowing)
{
    lista.show();
    QHeaderView* h = lista.DBAdvGridNabywcy->horizontalHeader();
    const auto klik = [&](int kolumna) {
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(kolumna) + h->sectionSize(kolumna) / 2, h->height() / 2));
    };
    // By umowa the order is 120000004, 512000009, 987654326, which puts Żuraw ahead of Ćma, unlike
    // the order by name.
    klik(1); // REGON ascending
    EXPECT_EQ(lista.Sortowanie(), QStringLiteral(" order by umowa asc"));
    EXPECT_EQ(nazwy(dm.ADOQueryJednostki), (QStringList{"Cebula Klinika", "Żuraw NZOZ", "Ćma Gabinet"}));
    klik(1); // the same column again: descending
    EXPECT_EQ(lista.Sortowanie(), QStringLiteral(" order by umowa desc"));
    EXPECT_EQ(nazwy(dm.ADOQueryJednostki), (QStringList{"Ćma Gabinet", "Żuraw NZOZ", "Cebula Klinika"}));
    // A different column starts ascending again; the descending direction of the previous one is
    // not carried over.
    klik(0); // "Domyślny"
    EXPECT_EQ(lista.Sortowanie(), QStringLiteral(" order by kod asc"));

    // The sort stays for the next showing, and it holds for the filter too.
    lista.hide();
    // The sort is set while the window is hidden, with true meaning descending. The next show must
    // run the query with this sort and the typed filter together.
    lista.DBAdvGridNabywcyClickSort(3, true);
    lista.AdvOfficeComboBoxNazwa->setEditText(QStringLiteral("łódź"));
    lista.show();
    // Both rows hold "łódź", and descending by abbreviation ŻURAW comes before CEBULA.
    EXPECT_EQ(nazwy(dm.ADOQueryJednostki), (QStringList{"Żuraw NZOZ", "Cebula Klinika"}));
    EXPECT_TRUE(dm.ADOQueryJednostki.sql().endsWith(QStringLiteral(" order by nazwa_skrot desc")));
}

TEST_F(ListaSwiadczeniodawcow, SortTheDatabaseRefusesIsDroppedNotKept)
{
    // A data file whose table lacks a column the grid sorts by.
    surowySql("alter table DANE_JEDNOSTKI drop column kod_miejsca");
    // The list still loads without the column, and no message is queued for this call. Only the
    // sort by that column needs it.
    lista.FormActivate();
    testenv::dialogs().expectMessage();
    lista.DBAdvGridNabywcyClickSort(2, false); // "Kod miejsca"
    // ASSERT, because the next line takes the first text and an empty list has none.
    ASSERT_EQ(testenv::dialogs().texts().size(), 1);
    // The message must name the missing column, so that the user can tell what is wrong with the
    // data file.
    EXPECT_TRUE(testenv::dialogs().texts().first().contains("kod_miejsca")) << testenv::dialogs().texts().first().toStdString();
    EXPECT_EQ(lista.Sortowanie(), QString());
    EXPECT_EQ(nazwy(dm.ADOQueryJednostki), (QStringList{"Cebula Klinika", "Ćma Gabinet", "Żuraw NZOZ"}));
    // Later refreshes run without complaint.
    lista.FormActivate();
    lista.AdvGlowButton5Click();
    // The count covers the whole test, so staying at 1 means that neither refresh repeated the
    // refused sort.
    EXPECT_EQ(testenv::dialogs().texts().size(), 1);
}

TEST_F(ListaSwiadczeniodawcow, PickModeReturnsSixWithThePickedRowCurrent)
{
    lista.UstawTrybWyboru(true);
    EXPECT_FALSE(lista.AdvGlowButton2->isHidden());
    lista.show();
    wybierz(2);
    lista.AdvGlowButton2->click();
    // The caller learns from 6 that a row was picked and then reads it from the dataset, so that
    // record must stay current after the window closes.
    EXPECT_EQ(lista.result(), 6);
    EXPECT_FALSE(lista.isVisible());
    EXPECT_EQ(dm.ADOQueryJednostki.asString("nazwa_skrot"), QStringLiteral("ŻURAW"));
    EXPECT_EQ(dm.ADOQueryJednostki.asInteger("idj"), idZuraw);

    // A real double click on a row picks that row.
    lista.setResult(0);
    lista.show();
    QTableView* g = lista.DBAdvGridNabywcy;
    // The cell's rectangle is taken after show, once the grid has been laid out, and gives the
    // point to click.
    const QRect r = g->visualRect(lista.Model->index(1, 3));
    // A plain click comes first, as with a real mouse, and makes row 1 current before the double
    // click picks it.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(lista.result(), 6);
    EXPECT_EQ(dm.ADOQueryJednostki.asInteger("idj"), idCma);

    lista.UstawTrybWyboru(false);
    EXPECT_TRUE(lista.AdvGlowButton2->isHidden());
}

TEST_F(ListaSwiadczeniodawcow, DoubleClickOutsidePickModeOpensTheEditorOnThatRow)
{
    lista.UstawTrybWyboru(false);
    lista.FormActivate();
    wybierz(2);
    QString skrot;
    // The callback copies the abbreviation while the editor is open, so the check after the call
    // sees what was loaded for row 2.
    testenv::dialogs().expectModal([&](QDialog* w) {
        EXPECT_EQ(w, &edytor);
        skrot = edytor.AdvEditNazwaSkrot->text();
        EXPECT_FALSE(edytor.Nowy());
        // Ends the editor with 2, the result its close button gives, so nothing is saved.
        return 2;
    });
    lista.DBAdvGridNabywcyDblClick();
    EXPECT_EQ(skrot, QStringLiteral("ŻURAW"));
    EXPECT_NE(lista.result(), 6);
}

TEST_F(ListaSwiadczeniodawcow, EmptyListCommandsDoNothingButTheDefaultOneTells)
{
    lista.AdvOfficeComboBoxNazwa->setEditText(QStringLiteral("nikt taki"));
    lista.FormActivate();
    ASSERT_TRUE(dm.ADOQueryJednostki.isEmpty());
    // In both modes these commands must stay silent on an empty list; no reply is queued for them.
    for (bool wybor : {false, true}) {
        lista.UstawTrybWyboru(wybor);
        lista.EdytujTowar();
        lista.UsunTowarZListy();
        lista.DBAdvGridNabywcyDblClick();
        EXPECT_NE(lista.result(), 6);
    }
    testenv::dialogs().expectMessage();
    lista.AdvGlowButton6Click();
    // The full list of texts is compared, so this also proves that the commands in the loop above
    // showed nothing.
    EXPECT_EQ(testenv::dialogs().texts(), QStringList{"Wskaż świadczeniodawcę, który ma być domyślnym."});
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "nazwa_skrot").size(), 3);
}

TEST_F(ListaSwiadczeniodawcow, DeleteAsksWithNoAsDefaultAndDeletesOnlyOnYes)
{
    // Only button 0 deletes. That case stands last because it removes the row that the other cases
    // select.
    struct { int przycisk; bool usuniety; } przypadki[] = {{1, false}, {2, false}, {-1, false}, {0, true}};
    lista.FormActivate();
    for (const auto& p : przypadki) {
        wybierz(0);
        // Read before the command, because after a deletion the current record is a different one.
        const QString skrot = dm.ADOQueryJednostki.asString("nazwa_skrot");
        testenv::dialogs().clear();
        testenv::dialogs().expectTask(p.przycisk);
        lista.UsunTowarZListy();
        const auto& pytanie = testenv::dialogs().shown().back();
        EXPECT_EQ(pytanie.text, QStringLiteral("Czy chcesz usunąć wybranego świadczeniodawce?"));
        EXPECT_EQ(pytanie.defaultButton, 1);
        // Checked in the table here and in the list's dataset on the next line: the row must leave
        // both, or stay in both.
        EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "nazwa_skrot").contains(skrot), !p.usuniety);
        EXPECT_EQ(nazwy(dm.ADOQueryJednostki, "nazwa_skrot").contains(skrot), !p.usuniety);
    }
}

TEST_F(ListaSwiadczeniodawcow, SetDefaultCases)
{
    // The cases run in order on the same data. Row 1 is the default already, so it brings a
    // message without a question. Refusing with 1 or 2 changes nothing. Answer 0 on row 2 moves
    // the 100 from Ćma to Żuraw, and the last case moves it on to Cebula.
    struct {
        int wiersz;           // row chosen in the list
        int odpowiedz;        // task button; -2 = no question expected
        QString komunikat;    // last message, empty = none
        QStringList kody;     // kod of the rows by key afterwards
    } przypadki[] = {
        {1, -2, "Wskaż świadczeniodawcę, który ma być domyślnym.", {"0", "100", "0"}},
        {2, 1, {}, {"0", "100", "0"}},
        {2, 2, {}, {"0", "100", "0"}},
        {2, 0, "Zmieniono domyślnego świadczeniodawcę.", {"0", "0", "100"}},
        {0, 0, "Zmieniono domyślnego świadczeniodawcę.", {"100", "0", "0"}},
    };
    lista.FormActivate();
    for (const auto& p : przypadki) {
        testenv::dialogs().clear();
        wybierz(p.wiersz);
        const QString skrot = dm.ADOQueryJednostki.asString("nazwa_skrot");
        // The question comes before the closing message, so the replies are queued in that order.
        if (p.odpowiedz != -2)
            testenv::dialogs().expectTask(p.odpowiedz);
        if (!p.komunikat.isEmpty())
            testenv::dialogs().expectMessage();
        lista.AdvGlowButton6Click();
        // Fails when a queued dialog never appeared, such as a missing closing message.
        EXPECT_TRUE(testenv::dialogs().allAnswered());
        const QStringList teksty = testenv::dialogs().texts();
        if (p.odpowiedz != -2) {
            // The question names the chosen provider in brackets, for example [ŻURAW], so the user
            // can see which row is meant.
            EXPECT_EQ(teksty.value(0), QStringLiteral("Czy chcesz zmienić domyślnego świadczeniodawce na [") + skrot + "]?");
        }
        EXPECT_EQ(p.komunikat.isEmpty() ? QString() : teksty.value(teksty.size() - 1), p.komunikat);
        EXPECT_EQ(domyslne(), p.kody);
        // The grid shows the new mark and the user's row stays selected.
        EXPECT_EQ(dm.ADOQueryJednostki.asString("nazwa_skrot"), skrot);
        // Compares the kod values in the list with the table read by name, the order the list
        // uses, so a list that was not refreshed is caught.
        EXPECT_EQ(nazwy(dm.ADOQueryJednostki, "kod"), kolumna("DANE_JEDNOSTKI", "kod", "nazwa1"));
    }
}

TEST_F(ListaSwiadczeniodawcow, SetDefaultLeavesExactlyOneDefaultEvenWhenSeveralCarryTheMark)
{
    // The set editor's provider save also writes 100, so a data file may hold several.
    surowySql(QStringLiteral("update DANE_JEDNOSTKI set kod=100 where idj=%1").arg(idZuraw));
    lista.FormActivate();
    // Either marked row counts as the default already.
    for (int r : {1, 2}) {
        testenv::dialogs().clear();
        wybierz(r);
        testenv::dialogs().expectMessage();
        lista.AdvGlowButton6Click();
        EXPECT_EQ(testenv::dialogs().texts(), QStringList{"Wskaż świadczeniodawcę, który ma być domyślnym."});
    }
    // Both refusals leave the two marks as they were; the double mark is not tidied up on the way.
    EXPECT_EQ(domyslne(), (QStringList{"0", "100", "100"}));
    wybierz(0);
    testenv::dialogs().expectTask(0);
    testenv::dialogs().expectMessage();
    lista.AdvGlowButton6Click();
    // Choosing an unmarked row has to clear both old marks, not just the first one found.
    EXPECT_EQ(domyslne(), (QStringList{"100", "0", "0"}));
    EXPECT_EQ(nazwy(dm.ADOQueryJednostki, "kod"), (QStringList{"100", "0", "0"})) << "the grid shows it at once";
}

TEST_F(ListaSwiadczeniodawcow, SetDefaultThatFailsChangesNothingAndSaysSo)
{
    // The trigger fires only when kod becomes 100. Clearing the old mark therefore succeeds and
    // setting the new one fails, which leaves a half-done change to undo.
    surowySql("create trigger nie_domyslny before update of kod on DANE_JEDNOSTKI when new.kod = 100 "
              "begin select raise(abort, 'database is locked'); end");
    lista.FormActivate();
    wybierz(0);
    testenv::dialogs().expectTask(0);
    testenv::dialogs().expectMessage();
    lista.AdvGlowButton6Click();
    EXPECT_EQ(domyslne(), (QStringList{"0", "100", "0"})) << "the first update must be rolled back";
    // Text 0 is the question, so the failure message is text 1. The "database is locked" error has
    // to reach the user as a Polish reason.
    const QString komunikat = testenv::dialogs().texts().value(1);
    EXPECT_EQ(komunikat, QStringLiteral("Nie udało się zmienić domyślnego świadczeniodawcy. Dane nie zostały zmienione.\n\n"
                                        "Powód: plik z danymi jest używany przez inny program."));
    // The connection is usable afterwards: no transaction left open.
    surowySql("drop trigger nie_domyslny");
    // Row 0 is not selected again, so the failed attempt must also have left the user's row
    // current.
    testenv::dialogs().expectTask(0);
    testenv::dialogs().expectMessage();
    lista.AdvGlowButton6Click();
    EXPECT_EQ(domyslne(), (QStringList{"100", "0", "0"}));
}

TEST_F(ListaSwiadczeniodawcow, AddStoresKodZeroAndEditKeepsTheDefault)
{
    lista.FormActivate();
    testenv::dialogs().expectModal([&](QDialog*) {
        // Nowy tells adding from editing. The fields must be empty although a provider is current
        // in the list.
        EXPECT_TRUE(edytor.Nowy());
        EXPECT_TRUE(edytor.AdvEditNazwaSkrot->text().isEmpty());
        EXPECT_TRUE(edytor.RichEditText->toPlainText().isEmpty());
        edytor.AdvEditNazwaSkrot->setText("NOWY");
        edytor.RichEditText->setPlainText("Nowy Gabinet\nul. Nowa 1");
        edytor.AdvEdittNumerRegon->setText("123456785");
        edytor.Button3->click();
        return edytor.result();
    });
    lista.AdvGlowButton1->click();
    // Read in key order, so the new provider comes last whatever its place by name.
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "nazwa_skrot"), (QStringList{"CEBULA", "ĆMA", "ŻURAW", "NOWY"}));
    // The new row gets kod 0: adding a provider must not create a second default.
    EXPECT_EQ(domyslne(), (QStringList{"0", "100", "0", "0"}));
    // The grid shows the new row at once, current.
    EXPECT_EQ(lista.Model->rowCount(), 4);
    // By name the new row stands between Ćma and Żuraw, so the list has to look for it after the
    // refresh and cannot just go to the end.
    EXPECT_EQ(dm.ADOQueryJednostki.asString("nazwa_skrot"), QStringLiteral("NOWY"));

    // Editing the default provider keeps it the default.
    wybierz(1);
    // Row 1 is still Ćma, because "Nowy Gabinet" sorts after it.
    testenv::dialogs().expectModal([&](QDialog*) {
        EXPECT_EQ(edytor.AdvEditNazwaSkrot->text(), QStringLiteral("ĆMA"));
        edytor.AdvEditNazwaSkrot->setText("ĆMA 2");
        edytor.Button3->click();
        return edytor.result();
    });
    lista.AdvGlowButton3->click();
    EXPECT_EQ(kolumna("DANE_JEDNOSTKI", "nazwa_skrot"), (QStringList{"CEBULA", "ĆMA 2", "ŻURAW", "NOWY"}));
    // The 100 must survive the edit. A save that wrote kod 0, as adding does, would leave the file
    // without a default provider.
    EXPECT_EQ(domyslne(), (QStringList{"0", "100", "0", "0"}));
    EXPECT_EQ(lista.Model->index(1, 3).data().toString(), QStringLiteral("ĆMA 2"));
}

} // namespace
