// The prescriber list and editor driven through their handlers, widgets and the dialog seam.
#include "RejestryTestSupport.h"
#include "platform/jet/DatasetModel.h"
#include "registers/FormBazaLekarzy.h"
#include "registers/FormLekarzDodaj.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace rejestrytest;

namespace {

// Drives the prescriber list and its editor on three seeded people and checks the outcome in three
// places: the widgets, the shared dataset dm.ADOQueryLekarze and the table itself. The list fills
// that dataset, a selected grid row becomes its current record, and the editor loads and saves
// that record. Dialogs are answered through testenv::dialogs(), where the reply has to be queued
// before the action that opens the dialog. The list must be loaded by show or FormActivate before
// a row can be picked.
class Lekarze : public RejestrTest {
protected:
    void SetUp() override
    {
        RejestrTest::SetUp();
        // This row fills the fields that the editor shows as well as those it hides, so the edit
        // test can tell whether saving loses something. The three people are inserted in name
        // order, so rows 0, 1 and 2 of the unsorted list are Anna, Jan and Łucja.
        idAnna = wstaw("LEKARZE", {{"nazwa1", "Anna Łukasiewicz"}, {"nazwa2", "internista"}, {"nazwa3", "KOD-123"},
                                   {"kodLekarza", "85010112345"}, {"numer_umowy", "1234567"},
                                   {"domyslnySwiad", "CEBULA"}, {"lek_telefon", "42 111 22 33"},
                                   {"lek_drukuj_zakres", 3}});
        idJan = wstaw("LEKARZE", {{"nazwa1", "Jan O'Neill"}, {"numer_umowy", "5123456"}, {"domyslnySwiad", "ĆMA"}});
        // The number 2123400 holds 12 from its second digit, a near miss for the prefix filter.
        idLucja = wstaw("LEKARZE", {{"nazwa1", "Łucja Nowak"}, {"kodLekarza", "75030398765"}, {"numer_umowy", "2123400"}});
    }

    void wybierz(int wiersz)
    {
        // Moving the grid's current cell has to move the dataset's record too, because the
        // commands work on that record. Rows count from 0 in both.
        lista.DBAdvGridNabywcy->setCurrentIndex(lista.Model->index(wiersz, 3));
        // ASSERT leaves just this helper, not the calling test, so a caller goes on even when the
        // selection failed.
        ASSERT_EQ(dm.ADOQueryLekarze.recNo(), wiersz);
    }

    int idAnna = 0, idJan = 0, idLucja = 0;
    // The holders below take the addresses of these two forms. Members are destroyed in reverse
    // order, so the holders go first and never outlive the forms they point to.
    TFormBazaLekarzy lista;
    TFormLekarzDodaj edytor;
    Globalny<TFormBazaLekarzy> g1{FormBazaLekarzy, &lista};
    Globalny<TFormLekarzDodaj> g2{FormLekarzDodaj, &edytor};
};

TEST_F(Lekarze, ListShowsEveryoneInPolishOrderAndFiltersOnEnter)
{
    // Showing the window is enough to run the query; the test makes no separate call to load the
    // list.
    lista.show();
    EXPECT_EQ(lista.windowTitle(), QStringLiteral("Baza lekarzy, pielęgniarek i położnych"));
    EXPECT_EQ(nazwy(dm.ADOQueryLekarze), (QStringList{"Anna Łukasiewicz", "Jan O'Neill", "Łucja Nowak"}));
    EXPECT_EQ(lista.Model->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("ID"));
    EXPECT_EQ(lista.Model->index(0, 6).data().toString(), QStringLiteral("42 111 22 33"));
    // Every header shows its whole text.
    const QHeaderView* naglowek = lista.DBAdvGridNabywcy->horizontalHeader();
    // A section narrower than its size hint would cut the header text, so the check covers every
    // column, and a failure prints its number.
    for (int k = 0; k < lista.Model->columnCount(); ++k)
        EXPECT_GE(naglowek->sectionSize(k), naglowek->sectionSizeHint(k)) << k;

    // "12" in the number box finds just Anna (1234567): 5123456 and 2123400 hold the digits later
    // on. "MA" likewise misses ĆMA, because the provider box matches from the start.
    struct {
        QComboBox* pole;
        const char* tekst;
        QStringList oczekiwane;
    } przypadki[] = {
        {lista.AdvOfficeComboBoxNazwa, "o'neill", {"Jan O'Neill"}},
        {lista.AdvOfficeComboBoxNazwa, "NOWAK", {"Łucja Nowak"}},
        {lista.AdvOfficeComboBoxKod, "7503", {"Łucja Nowak"}},
        {lista.AdvOfficeComboBoxKod, "0301", {}},
        {lista.AdvOfficeComboBoxNumer, "12", {"Anna Łukasiewicz"}},
        {lista.AdvOfficeComboBoxSw, "ćma", {"Jan O'Neill"}},
        {lista.AdvOfficeComboBoxSw, "MA", {}},
    };
    for (const auto& p : przypadki) {
        // The boxes combine, so text left from the previous case would narrow this one as well.
        for (QComboBox* c : {lista.AdvOfficeComboBoxNazwa, lista.AdvOfficeComboBoxKod, lista.AdvOfficeComboBoxNumer,
                             lista.AdvOfficeComboBoxSw})
            c->setEditText(QString());
        p.pole->setEditText(QString::fromUtf8(p.tekst));
        // The key goes to the line edit inside the editable combo box, the widget that receives a
        // user's typing.
        QTest::keyClick(p.pole->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(nazwy(dm.ADOQueryLekarze), p.oczekiwane) << p.tekst;
    }
    EXPECT_TRUE(lista.isVisible());
    // This button must do two things: empty the four boxes and run the query again, so that all
    // three people return.
    lista.AdvGlowButton5->click();
    for (QComboBox* c : {lista.AdvOfficeComboBoxNazwa, lista.AdvOfficeComboBoxKod, lista.AdvOfficeComboBoxNumer,
                         lista.AdvOfficeComboBoxSw})
        EXPECT_TRUE(c->currentText().isEmpty());
    EXPECT_EQ(nazwy(dm.ADOQueryLekarze).size(), 3);
}

TEST_F(Lekarze, HeaderClickSortsAndARefusedSortIsDropped)
{
    lista.show();
    QHeaderView* h = lista.DBAdvGridNabywcy->horizontalHeader();
    const auto klik = [&](int kolumna) {
        // The click lands in the middle of the section, away from its edges, where a press would
        // start resizing the column instead of sorting. The position is in viewport coordinates,
        // which is what the click needs.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(kolumna) + h->sectionSize(kolumna) / 2, h->height() / 2));
    };
    // Ascending by numer_umowy gives 1234567, 2123400, 5123456, so Łucja moves ahead of Jan. A
    // second click on the same column turns the order round.
    klik(5); // "Nr prawa wyk. zawodu"
    EXPECT_EQ(nazwy(dm.ADOQueryLekarze), (QStringList{"Anna Łukasiewicz", "Łucja Nowak", "Jan O'Neill"}));
    klik(5);
    EXPECT_EQ(nazwy(dm.ADOQueryLekarze), (QStringList{"Jan O'Neill", "Łucja Nowak", "Anna Łukasiewicz"}));
    // The clause carries its own leading space, so it can be joined straight to the end of a
    // query.
    EXPECT_EQ(lista.Sortowanie(), QStringLiteral(" order by numer_umowy desc"));

    // The column goes away after the list was loaded, so the next sort by it is refused by the
    // database.
    surowySql("alter table LEKARZE drop column lek_telefon");
    testenv::dialogs().expectMessage();
    klik(6); // "Numer telefonu"
    EXPECT_EQ(testenv::dialogs().texts().size(), 1);
    // After a refusal the sort becomes empty; it does not return to the earlier "numer_umowy
    // desc". The list then falls back to name order.
    EXPECT_EQ(lista.Sortowanie(), QString());
    EXPECT_EQ(nazwy(dm.ADOQueryLekarze), (QStringList{"Anna Łukasiewicz", "Jan O'Neill", "Łucja Nowak"}));
    lista.FormActivate(); // no further complaint
}

TEST_F(Lekarze, PickModeGivesSixAndThePickedRow)
{
    lista.UstawTrybWyboru(true);
    // isHidden tells whether the button itself was hidden. isVisible would be false here in either
    // mode, since the window has not been shown yet.
    EXPECT_FALSE(lista.AdvGlowButton2->isHidden());
    EXPECT_EQ(lista.AdvGlowButton2->text(), QStringLiteral("Wybierz losobę z listy"));
    lista.show();
    wybierz(2);
    lista.DBAdvGridNabywcyDblClick();
    // 6 is the result that means "a row was picked". The picked person is not returned; the caller
    // reads the record left current in dm.ADOQueryLekarze.
    EXPECT_EQ(lista.result(), 6);
    EXPECT_EQ(dm.ADOQueryLekarze.asInteger("idl"), idLucja);
    EXPECT_EQ(dm.ADOQueryLekarze.asString("numer_umowy"), QStringLiteral("2123400"));
    lista.UstawTrybWyboru(false);
    EXPECT_TRUE(lista.AdvGlowButton2->isHidden());
}

TEST_F(Lekarze, EmptyListCommandsDoNothing)
{
    // A name nobody has leaves the list empty while the table still holds three rows.
    lista.AdvOfficeComboBoxNazwa->setEditText("nikt");
    lista.FormActivate();
    ASSERT_TRUE(dm.ADOQueryLekarze.isEmpty());
    for (bool wybor : {true, false}) {
        lista.UstawTrybWyboru(wybor);
        // With no row to act on, neither mode may open the editor, ask about deleting or report a
        // pick. No dialog reply is queued for these calls.
        lista.DBAdvGridNabywcyDblClick();
        lista.EdytujTowar();
        lista.UsunTowarZListy();
        EXPECT_NE(lista.result(), 6);
    }
    // Counted in the table and not in the list, which the filter keeps empty.
    EXPECT_EQ(kolumna("LEKARZE", "nazwa1").size(), 3);
}

TEST_F(Lekarze, DeleteOnlyOnYes)
{
    lista.FormActivate();
    // Answer 0 is the one that deletes. It comes last because the earlier passes need Jan still in
    // row 1.
    for (int odpowiedz : {1, 2, 0}) {
        // Clearing the record makes sure that the question read below belongs to this pass.
        testenv::dialogs().clear();
        wybierz(1);
        testenv::dialogs().expectTask(odpowiedz);
        lista.AdvGlowButton4->click();
        EXPECT_EQ(testenv::dialogs().shown().back().text, QStringLiteral("Czy chcesz usunąć wybranego lekarza?"));
        // The preselected button is 1, so pressing Enter without reading does not delete.
        EXPECT_EQ(testenv::dialogs().shown().back().defaultButton, 1);
        EXPECT_EQ(kolumna("LEKARZE", "nazwa1").contains("Jan O'Neill"), odpowiedz != 0);
    }
    EXPECT_EQ(nazwy(dm.ADOQueryLekarze), (QStringList{"Anna Łukasiewicz", "Łucja Nowak"}));
}

TEST_F(Lekarze, AddFromTheListStartsEmptyAndStoresARow)
{
    lista.FormActivate();
    // Left over from a number-file import, which showed the default-provider box: the list must
    // show neither.
    edytor.WczytajLekarza({.nowy = true, .ukryjDomyslny = false, .nazwisko = "Stary"});
    // Proves that the leftover state is really there; otherwise the isHidden check inside the
    // dialog would pass without showing anything.
    ASSERT_FALSE(edytor.AdvComboBoxDomyslnySw->isHidden());
    // The callback plays the user while the list has the editor open, and the value it returns
    // becomes the dialog's result.
    testenv::dialogs().expectModal([&](QDialog* w) {
        EXPECT_EQ(w, &edytor);
        EXPECT_EQ(edytor.windowTitle(), QStringLiteral("Nowy lekarz"));
        for (QLineEdit* e : {edytor.AdvEditNazwaPesel, edytor.AdvEditNazwa1, edytor.AdvEditNazwaSpec,
                             edytor.AdvEdittPWZ, edytor.AdvEditTelefon})
            EXPECT_TRUE(e->text().isEmpty());
        EXPECT_TRUE(edytor.AdvComboBoxDomyslnySw->isHidden());
        EXPECT_EQ(edytor.AdvComboBoxDrukujZakres->currentIndex(), 0);
        // The callback shows the window itself before looking at the focus. focusWidget names the
        // child that holds the window's focus, so the check works even when the window is not the
        // active one.
        edytor.show();
        EXPECT_EQ(edytor.focusWidget(), edytor.AdvEditNazwaPesel);
        edytor.AdvEditNazwa1->setText("Zofia Ćwik");
        edytor.AdvEdittPWZ->setText("abc"); // stored as typed: the editor validates nothing
        edytor.AdvComboBoxDrukujZakres->setCurrentIndex(2);
        edytor.Button3->click();
        return edytor.result();
    });
    lista.AdvGlowButton1->click();
    EXPECT_EQ(kolumna("LEKARZE", "nazwa1"), (QStringList{"Anna Łukasiewicz", "Jan O'Neill", "Łucja Nowak", "Zofia Ćwik"}));
    // Keys come back in ascending order, so the last one belongs to the row just added.
    const Wiersz w = wiersz("LEKARZE", "idl", kolumna("LEKARZE", "idl").last().toInt());
    EXPECT_EQ(w.value("numer_umowy").toString(), QStringLiteral("abc"));
    EXPECT_EQ(w.value("lek_drukuj_zakres").toInt(), 2);
    // The provider box was hidden, so nothing may be stored from it. A null and an empty text both
    // pass, since each reads as an empty string.
    EXPECT_EQ(w.value("domyslnySwiad").toString(), QString());
    EXPECT_EQ(lista.Model->rowCount(), 4);
}

TEST_F(Lekarze, EditLoadsTheRowAndKeepsTheHiddenBarcodeText)
{
    edytor.WczytajLekarza({.nowy = true, .ukryjDomyslny = false}); // as a number-file import leaves it
    lista.FormActivate();
    wybierz(0);
    testenv::dialogs().expectModal([&](QDialog*) {
        EXPECT_EQ(edytor.windowTitle(), QStringLiteral("Edycja lekarza"));
        EXPECT_EQ(edytor.AdvEditNazwa1->text(), QStringLiteral("Anna Łukasiewicz"));
        EXPECT_EQ(edytor.AdvEditNazwaSpec->text(), QStringLiteral("internista"));
        EXPECT_EQ(edytor.AdvEditNazwaPesel->text(), QStringLiteral("85010112345"));
        EXPECT_EQ(edytor.AdvEdittPWZ->text(), QStringLiteral("1234567"));
        EXPECT_EQ(edytor.AdvEditTelefon->text(), QStringLiteral("42 111 22 33"));
        EXPECT_EQ(edytor.AdvComboBoxDomyslnySw->currentText(), QStringLiteral("CEBULA"));
        // The stored 3 has to open as the item with that index, shown here by its text.
        EXPECT_EQ(edytor.AdvComboBoxDrukujZakres->currentText(), QStringLiteral("pozostaw pole Dane lekarza puste"));
        EXPECT_TRUE(edytor.AdvComboBoxDomyslnySw->isHidden());
        EXPECT_TRUE(edytor.AdvEditOpis->isHidden());
        edytor.show();
        EXPECT_EQ(edytor.focusWidget(), edytor.AdvEditNazwa1);
        // Just one field is changed, so any other difference in the stored row would come from the
        // save itself.
        edytor.AdvEditNazwaSpec->setText("kardiolog");
        edytor.Button3->click();
        return edytor.result();
    });
    // Outside pick mode a double click opens the editor. The callback has to be queued before this
    // call.
    lista.DBAdvGridNabywcyDblClick();
    const Wiersz w = wiersz("LEKARZE", "idl", idAnna);
    EXPECT_EQ(w.value("nazwa2").toString(), QStringLiteral("kardiolog"));
    // The barcode text and the default provider have no visible box in this mode, yet saving must
    // write them back unchanged.
    EXPECT_EQ(w.value("nazwa3").toString(), QStringLiteral("KOD-123"));
    EXPECT_EQ(w.value("domyslnySwiad").toString(), QStringLiteral("CEBULA"));
    EXPECT_EQ(w.value("lek_drukuj_zakres").toInt(), 3);
    // Still three keys: the save updated Anna's row and did not insert a second one.
    EXPECT_EQ(kolumna("LEKARZE", "idl").size(), 3);
    EXPECT_EQ(lista.Model->index(0, 4).data().toString(), QStringLiteral("kardiolog"));
}

TEST_F(Lekarze, PrefillFromANumberFile)
{
    // First names and surname are joined by one space, and only when both are given: "" with
    // "Kowalski" gives "Kowalski", without a leading space.
    struct {
        const char* imiona;
        const char* nazwisko;
        const char* nazwa;
    } przypadki[] = {
        {"Jan Maria", "Kowalski", "Jan Maria Kowalski"},
        {"", "Kowalski", "Kowalski"},
        {"Jan", "", "Jan"},
        {"", "", ""},
    };
    for (const auto& p : przypadki) {
        edytor.WczytajLekarza({.nowy = true,
                               .ukryjDomyslny = false,
                               .nazwisko = QString::fromUtf8(p.nazwisko),
                               .imiona = QString::fromUtf8(p.imiona),
                               .pesel = "80010112345",
                               .nrPrawa = "7654321"});
        EXPECT_EQ(edytor.AdvEditNazwa1->text(), QString::fromUtf8(p.nazwa));
        EXPECT_EQ(edytor.AdvEditNazwaPesel->text(), QStringLiteral("80010112345"));
        EXPECT_EQ(edytor.AdvEdittPWZ->text(), QStringLiteral("7654321"));
        EXPECT_FALSE(edytor.AdvComboBoxDomyslnySw->isHidden());
    }
    // The next new person starts empty: nothing of a pre-fill is kept.
    edytor.WczytajLekarza({.nowy = true, .ukryjDomyslny = false});
    EXPECT_TRUE(edytor.AdvEditNazwa1->text().isEmpty() && edytor.AdvEditNazwaPesel->text().isEmpty()
                && edytor.AdvEdittPWZ->text().isEmpty());
}

TEST_F(Lekarze, StoredPrintScopeOpensAsItsItem)
{
    // Values 0 to 3 select the item with the same index. Anything else, such as 7, -1 or null,
    // falls back to item 0.
    struct {
        QVariant zapisany;
        int indeks;
    } przypadki[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 0}, {-1, 0}, {QVariant(), 0}};
    for (const auto& p : przypadki) {
        const int id = wstaw("LEKARZE", {{"nazwa1", "X"}, {"lek_drukuj_zakres", p.zapisany}});
        dm.ADOQueryLekarze.open();
        // The editor loads the dataset's current record, so the row just inserted has to be found
        // first. If it is not, the test stops, because a different person's scope would be
        // compared.
        ASSERT_TRUE(dm.ADOQueryLekarze.locate("idl", id));
        edytor.WczytajLekarza({.nowy = false, .ukryjDomyslny = true});
        EXPECT_EQ(edytor.AdvComboBoxDrukujZakres->currentIndex(), p.indeks) << p.zapisany.toString().toStdString();
    }
}

TEST_F(Lekarze, DefaultProviderListIsRefilledAtEveryDropDown)
{
    // "beta" appears twice and one abbreviation is empty: the list must show the first once and
    // leave the second out. The row after these has no abbreviation at all and must not appear
    // either.
    for (const char* s : {"Żabka", "alfa", "beta", "", "beta", "Łąka"})
        wstaw("DANE_JEDNOSTKI", {{"nazwa_skrot", QString::fromUtf8(s)}, {"kod", 0}});
    wstaw("DANE_JEDNOSTKI", {{"nazwa1", "bez skrótu"}, {"kod", 0}});
    edytor.WczytajLekarza({.nowy = true, .ukryjDomyslny = false});
    edytor.AdvComboBoxDomyslnySw->setEditText("wpisany ręcznie");
    // Inside this test the name lista means this helper, which reads the items of the combo box,
    // and not the list form of the fixture.
    const auto lista = [&] {
        QStringList l;
        for (int i = 0; i < edytor.AdvComboBoxDomyslnySw->count(); ++i)
            l << edytor.AdvComboBoxDomyslnySw->itemText(i);
        return l;
    };
    edytor.show();
    edytor.AdvComboBoxDomyslnySw->showPopup(); // the real drop-down
    edytor.AdvComboBoxDomyslnySw->hidePopup();
    EXPECT_EQ(lista(), (QStringList{"alfa", "beta", "Łąka", "Żabka"}));
    // Refilling the items must not replace what the user has typed.
    EXPECT_EQ(edytor.AdvComboBoxDomyslnySw->currentText(), QStringLiteral("wpisany ręcznie"));
    wstaw("DANE_JEDNOSTKI", {{"nazwa_skrot", "Cebula"}, {"kod", 0}});
    // Calling the handler again has to pick up the provider added since the last drop-down:
    // "Cebula" lands between "beta" and "Łąka".
    edytor.AdvComboBoxDomyslnySwDropDown();
    EXPECT_EQ(lista(), (QStringList{"alfa", "beta", "Cebula", "Łąka", "Żabka"}));
    // A typed name is stored as typed.
    edytor.AdvComboBoxDomyslnySw->setEditText("Nowy NZOZ");
    // The return value tells whether the row was stored, so the check below reads the table only
    // after a successful save.
    ASSERT_TRUE(edytor.Button3Click());
    EXPECT_EQ(kolumna("LEKARZE", "domyslnySwiad").last(), QStringLiteral("Nowy NZOZ"));
}

TEST_F(Lekarze, ResultOneOnlyAfterTheRowWasWritten)
{
    // The triggers make inserts and updates fail with different texts. The window has to turn each
    // text into its own Polish reason, which is how the test knows that the right statement
    // failed.
    surowySql("create trigger brak before insert on LEKARZE begin select raise(abort, 'database or disk is full'); end");
    surowySql("create trigger ro before update on LEKARZE begin select raise(abort, 'attempt to write a readonly database'); end");
    dm.ADOQueryLekarze.open();
    for (bool nowy : {true, false}) {
        testenv::dialogs().clear();
        // The same window serves both passes, so an old result must not pass for a new one.
        edytor.setResult(0);
        // Makes Anna the current record, the one that the pass with nowy = false edits.
        dm.ADOQueryLekarze.first();
        edytor.WczytajLekarza({.nowy = nowy, .ukryjDomyslny = true});
        edytor.AdvEditNazwa1->setText("Zmieniony");
        testenv::dialogs().expectMessage();
        edytor.Button3->click();
        EXPECT_EQ(edytor.result(), 0) << nowy;
        // value(0) gives an empty string when no message came, so the checks below fail cleanly
        // instead of reading past the end.
        const QString komunikat = testenv::dialogs().texts().value(0);
        EXPECT_TRUE(komunikat.startsWith("Nie udało się zapisać danych lekarza.")) << komunikat.toStdString();
        EXPECT_TRUE(komunikat.contains(nowy ? "Powód: na dysku zabrakło miejsca." : "Powód: plik z danymi jest tylko do odczytu.")) << komunikat.toStdString();
        // A failed save must cancel the pending insert or edit. Otherwise the dataset would stay
        // in editing state and could show a row the table does not have.
        EXPECT_EQ(dm.ADOQueryLekarze.state(), jet::Dataset::State::Browse);
        EXPECT_EQ(nazwy(dm.ADOQueryLekarze), (QStringList{"Anna Łukasiewicz", "Jan O'Neill", "Łucja Nowak"}));
        EXPECT_EQ(kolumna("LEKARZE", "nazwa1"), (QStringList{"Anna Łukasiewicz", "Jan O'Neill", "Łucja Nowak"}));
        // The typed text stays in the window, so the user can try again without retyping.
        EXPECT_EQ(edytor.AdvEditNazwa1->text(), QStringLiteral("Zmieniony"));
    }
    // Once the database accepts again, the same window saves and closes with 1.
    surowySql("drop trigger ro");
    // The last pass was an edit of Anna, so this click repeats her update. The insert trigger is
    // still in place and does not touch it.
    edytor.Button3->click();
    EXPECT_EQ(edytor.result(), 1);
    EXPECT_EQ(kolumna("LEKARZE", "nazwa1"), (QStringList{"Zmieniony", "Jan O'Neill", "Łucja Nowak"}));
    // "Zamknij" saves nothing.
    edytor.WczytajLekarza({.nowy = true, .ukryjDomyslny = true});
    edytor.AdvEditNazwa1->setText("Nie zapisany");
    edytor.Button4->click();
    EXPECT_EQ(edytor.result(), 2);
    EXPECT_FALSE(kolumna("LEKARZE", "nazwa1").contains("Nie zapisany"));
}

} // namespace
