// The patient list: its filter statement and what it finds, header-click sorting, pick mode,
// delete cascading to the patient's prescriptions and examinations, and the editor and import
// opened from it on a list nobody filled first.
#include "PacjenciTestSupport.h"

#include "issuing/FormBazaPacjentow.h"
#include "issuing/FormImportCSV.h"
#include "issuing/FormPacjentDodaj.h"
#include "platform/dialogs/Commands.h"
#include "platform/jet/DatasetModel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace pacjencitest;

namespace {

// Fixture behind the patient list tests. It fills D_PACJENT with five patients and creates the
// list, editor and import windows, also publishing them in the globals through which the list
// reaches the other two. Tests act on the widgets of lista and then read the shared dataset
// dm.ADOQueryPacjenci, usually through nazwiska().
class ListaPacjentow : public PacjenciTest {
protected:
    // The base set-up runs before the windows and rows are made, and the base tear-down runs after
    // the windows are gone, so they live wholly inside the environment it prepares.
    void SetUp() override
    {
        PacjenciTest::SetUp();
        // Every window is held twice: the global lets the program code find it, the member is what
        // TearDown deletes.
        FormPacjentDodaj = edytor = new TFormPacjentDodaj;
        FormImportCSV = import = new TFormImportCSV;
        FormBazaPacjentow = lista = new TFormBazaPacjentow;
        // The rows differ in what they test: a quote, an underscore, a Polish capital, and two
        // people born in 1985. They go straight into the table and the list's query is not run, so
        // a test must call ZmianaFiltru, show the list or press a button that runs it before
        // reading results.
        for (const auto& [imie, nazwisko, pesel, data] : std::initializer_list<std::array<const char*, 4>>{
                 {"Jan", "Kowalski", "85011512345", "15-01-1985"},
                 {"Ewa", "Nowakowska", "80030512340", "05-03-1980"},
                 {"Piotr", "O'Neill", "90850512345", "05-05-1990"},  // "850" only further on
                 {"Adam", "Żak", "85120112345", "01-12-1985"},
                 {"Ola", "Kowal_ska", "70010100025", "01-01-1970"}})
            wstaw(QStringLiteral("D_PACJENT"), {{"imie", imie}, {"nazwisko", nazwisko}, {"pesel", pesel},
                                               {"data_ur", data}, {"miejscowosc", "Radom"}});
    }
    void TearDown() override
    {
        // The globals are cleared before the deletes, so no code running during destruction can
        // reach a dead window through them.
        FormPacjentDodaj = nullptr;
        FormImportCSV = nullptr;
        FormBazaPacjentow = nullptr;
        // Reverse order of creation: the list goes first, while the two windows it opens still
        // exist.
        delete lista;
        delete import;
        delete edytor;
        PacjenciTest::TearDown();
    }
    // Reads the surnames in row order, so comparisons check the sorting as well as the content. It
    // does not run the query and shows what the last run left.
    QStringList nazwiska()
    {
        QStringList n;
        jet::Dataset& q = dm.ADOQueryPacjenci;
        for (int r = 0; r < q.recordCount(); ++r)
            n << q.valueAt(r, QStringLiteral("nazwisko")).toString();
        return n;
    }
    // Plain owning pointers; the fixture frees them in TearDown.
    TFormPacjentDodaj* edytor = nullptr;
    TFormImportCSV* import = nullptr;
    TFormBazaPacjentow* lista = nullptr;
};

// Needs no fixture, because the statement is built by a static function that returns the text and
// its parameters without touching a window.
TEST(FiltrPacjentow, StatementBindsTypedTexts)
{
    // With four empty texts no condition is added. The "(1=1)" keeps the where clause valid, and
    // the ordering falls back to surname and first name.
    ZapytanieSQL z = TFormBazaPacjentow::ZapytanieFiltru({}, {}, {}, {});
    EXPECT_EQ(z.sql, QStringLiteral("select * from D_PACJENT where (1=1)  order by nazwisko, imie"));
    EXPECT_TRUE(z.parametry.isEmpty());
    // The arguments are PESEL, surname, birth date and ordering, and the parameters come back in
    // the same order.
    z = TFormBazaPacjentow::ZapytanieFiltru(QStringLiteral("850"), QStringLiteral("O'N"), QStringLiteral("1985"),
                                            QStringLiteral(" order by pesel desc"));
    // Typed text must travel as a parameter. Pasted into the statement, the quote in "O'N" would
    // end the SQL literal early.
    EXPECT_FALSE(z.sql.contains(QStringLiteral("O'N")));
    EXPECT_TRUE(z.sql.endsWith(QStringLiteral(" order by pesel desc")));
    // An ASSERT, because the lines below index the three entries.
    ASSERT_EQ(z.parametry.size(), 3);
    // The PESEL gets a trailing "%" and so matches from its start; surname and date have one on
    // both sides and match anywhere.
    EXPECT_EQ(z.parametry[0].second.toString(), QStringLiteral("850%"));
    EXPECT_EQ(z.parametry[1].second.toString(), QStringLiteral("%O'N%"));
    EXPECT_EQ(z.parametry[2].second.toString(), QStringLiteral("%1985%"));
}

TEST_F(ListaPacjentow, FiltersFindWhatWasTyped)
{
    // Empty boxes list all five patients in the default order.
    lista->ZmianaFiltru();
    EXPECT_EQ(nazwiska(), (QStringList{"Kowal_ska", "Kowalski", "Nowakowska", "O'Neill", "Żak"}));
    // Columns are PESEL, surname, birth date and the expected surnames. "-1985" matches the end of
    // dates kept as day-month-year text. "kowal" with "1985" shows that conditions are joined by
    // "and": Kowal_ska also fits the name but was born in 1970. A lone "%" is looked for as a
    // character, so it finds nobody.
    const struct { const char* pesel; const char* nazwisko; const char* data; QStringList wynik; } przypadki[] = {
        {"850", "", "", {"Kowalski"}},             // from the start of the PESEL only
        {"85", "", "", {"Kowalski", "Żak"}},
        {"", "wsk", "", {"Nowakowska"}},           // anywhere in the surname
        {"", "o'n", "", {"O'Neill"}},              // a quote and other letter case
        {"", "l_s", "", {"Kowal_ska"}},            // "_" is no wildcard
        {"", "ŻA", "", {"Żak"}},
        {"", "", "-1985", {"Kowalski", "Żak"}},
        {"", "kowal", "1985", {"Kowalski"}},
        {"", "%", "", {}},
    };
    // All three boxes are set on every pass, so an empty string also wipes what the previous case
    // typed.
    for (const auto& p : przypadki) {
        lista->AdvOfficeComboBoxKod->setText(QString::fromUtf8(p.pesel));
        lista->AdvOfficeComboBoxNazwa->setText(QString::fromUtf8(p.nazwisko));
        lista->EditDataUr->setText(QString::fromUtf8(p.data));
        lista->AdvGlowButton6->click();
        // The typed texts are added to the failure message, as the loop alone would not tell which
        // case broke.
        EXPECT_EQ(nazwiska(), p.wynik) << p.pesel << "|" << p.nazwisko << "|" << p.data;
    }
    // "Usuń filtr" keeps the birth-date box.
    lista->AdvOfficeComboBoxKod->setText(QStringLiteral("8"));
    lista->AdvOfficeComboBoxNazwa->setText(QStringLiteral("k"));
    lista->EditDataUr->setText(QStringLiteral("1985"));
    // The last case above left the list empty, so finding two surnames below also proves that the
    // button ran the query again.
    lista->AdvGlowButton5->click();
    EXPECT_TRUE(lista->AdvOfficeComboBoxKod->text().isEmpty());
    EXPECT_TRUE(lista->AdvOfficeComboBoxNazwa->text().isEmpty());
    EXPECT_EQ(lista->EditDataUr->text(), QStringLiteral("1985"));
    EXPECT_EQ(nazwiska(), (QStringList{"Kowalski", "Żak"}));
    // Enter in the PESEL box filters and remembers where it came from.
    lista->EditDataUr->clear();
    lista->AdvOfficeComboBoxKod->setText(QStringLiteral("70"));
    // The key goes through the widget's own event handling, not a direct call of the handler. "70"
    // fits a single PESEL, 70010100025.
    QTest::keyClick(lista->AdvOfficeComboBoxKod, Qt::Key_Return);
    EXPECT_TRUE(lista->ostatniFiltrPesel);
    EXPECT_EQ(nazwiska(), QStringList{"Kowal_ska"});
}

TEST_F(ListaPacjentow, HeaderClickSortsByItsColumn)
{
    lista->ZmianaFiltru();
    // Columns are counted from 0 and the second argument means descending.
    lista->DBAdvGridNabywcyClickSort(2, true); // PESEL, descending
    EXPECT_EQ(lista->sortowanie, QStringLiteral(" order by pesel desc"));
    // From the highest PESEL down: 90..., 8512..., 8501..., 80..., 70....
    EXPECT_EQ(nazwiska(), (QStringList{"O'Neill", "Żak", "Kowalski", "Nowakowska", "Kowal_ska"}));
    lista->DBAdvGridNabywcyClickSort(4, false); // first name
    // By first name this is Adam, Ewa, Jan, Ola, Piotr.
    EXPECT_EQ(nazwiska(), (QStringList{"Żak", "Nowakowska", "Kowalski", "Kowal_ska", "O'Neill"}));
    lista->DBAdvGridNabywcyClickSort(0, false); // the narrow first column sorts nothing
    // Column 0 leaves the ordering of the previous click in place instead of clearing it.
    EXPECT_EQ(lista->sortowanie, QStringLiteral(" order by imie asc"));
    EXPECT_EQ(lista->Model->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Nazwisko"));
}

TEST_F(ListaPacjentow, PickModeReturnsThePatient)
{
    lista->trybWyboru = true;
    lista->ZmianaFiltru();
    // The pick takes the dataset's current row, so the test moves there first. Without that row
    // the rest would check the wrong patient, hence the ASSERT.
    ASSERT_TRUE(dm.ADOQueryPacjenci.locate(QStringLiteral("nazwisko"), QStringLiteral("Żak")));
    const int idp = dm.ADOQueryPacjenci.asInteger(QStringLiteral("idp"));
    lista->AdvGlowButton2->click();
    EXPECT_EQ(lista->result(), TFormBazaPacjentow::WynikWybrano);
    EXPECT_EQ(lista->wybranyPacjent, idp);

    // An empty list: nothing happens on a double click or Enter.
    lista->setResult(0);
    // Both values are reset, otherwise those left by the first pick would hide whether the empty
    // list changed anything.
    lista->wybranyPacjent = 0;
    lista->AdvOfficeComboBoxNazwa->setText(QStringLiteral("nikt"));
    lista->ZmianaFiltru();
    lista->DBAdvGridNabywcyDblClick();
    lista->DBAdvGridNabywcyKeyDown(Qt::Key_Return);
    EXPECT_EQ(lista->result(), 0);
    EXPECT_EQ(lista->wybranyPacjent, 0);
}

TEST_F(ListaPacjentow, DeleteCascadesToPrescriptionsAndExaminations)
{
    // The returned key links the prescription and examination below to this patient.
    const int idp = wstaw(QStringLiteral("D_PACJENT"), {{"nazwisko", "Usuwany"}});
    wstaw(QStringLiteral("D_RECEPTA"), {{"id_pacjent", idp}, {"numer", "1"}}, QStringLiteral("idr"));
    wstaw(QStringLiteral("D_BADANIA"), {{"id_pacjent", idp}, {"nazwa", "EKG"}}, QStringLiteral("idbad"));
    // This examination belongs to another patient and must survive, which is why one row is
    // expected in D_BADANIA at the end.
    wstaw(QStringLiteral("D_BADANIA"), {{"id_pacjent", 1}, {"nazwa", "RTG"}}, QStringLiteral("idbad"));
    // The filter leaves just the patient to be deleted, so he is the current row.
    lista->AdvOfficeComboBoxNazwa->setText(QStringLiteral("Usuwany"));
    lista->ZmianaFiltru();
    auto& r = testenv::dialogs();
    // Answers are button positions: 0 is "Tak", 1 is "Nie". The default button is also 1, so a
    // careless Enter deletes nothing.
    r.expectTask(1); // "Nie"
    lista->AdvGlowButton4->click();
    EXPECT_EQ(r.shown().back().text, QStringLiteral("Czy chcesz usunąć wybranego pacjenta?"));
    EXPECT_EQ(r.shown().back().defaultButton, 1);
    // Five patients from the fixture and the one added here, all still present after "Nie".
    EXPECT_EQ(liczba(QStringLiteral("D_PACJENT")), 6);
    r.expectTask(0); // "Tak"
    lista->AdvGlowButton4->click();
    EXPECT_EQ(liczba(QStringLiteral("D_PACJENT")), 5);
    EXPECT_EQ(liczba(QStringLiteral("D_RECEPTA")), 0);
    EXPECT_EQ(liczba(QStringLiteral("D_BADANIA")), 1);
    // The filter still says "Usuwany" and he is gone, so the list is empty. No answer is queued
    // for this click.
    lista->AdvGlowButton4->click(); // an empty list asks nothing
}

TEST_F(ListaPacjentow, ShownListRunsItsQueryAndNewPatientIsSaved)
{
    // Confirms that the fixture left the query closed; otherwise the check after show() would
    // prove nothing.
    ASSERT_FALSE(dm.ADOQueryPacjenci.active());
    lista->show();
    EXPECT_TRUE(dm.ADOQueryPacjenci.active());
    EXPECT_EQ(dm.ADOQueryPacjenci.recordCount(), 5);
    lista->hide();
    // Closed again so that the editor is opened from a list whose query is not running.
    dm.ADOQueryPacjenci.close();

    auto& r = testenv::dialogs();
    // The function stands in for the user while the modal window is open, and its return value
    // becomes the window's result.
    r.expectModal([this](QDialog* okno) {
        EXPECT_EQ(okno, edytor);
        EXPECT_EQ(okno->windowTitle(), QStringLiteral("Nowy pacjent"));
        edytor->AdvEditNazwisko->setText(QStringLiteral("Nowy"));
        // The birth date is not typed: it follows from the PESEL. In 02 27 08 the month carries 20
        // for the years 2000-2099, so 27 means July and the date is 08-07-2002, as checked in the
        // second editor call.
        edytor->AdvEditNazwaPesel->setText(QStringLiteral("02270803624"));
        edytor->AdvEditMiejscowosc->setText(QStringLiteral("Opole"));
        edytor->AdvOfficeComboBoxOdzial->setCurrentIndex(8);
        edytor->Button3->click();
        return okno->result();
    });
    lista->AdvGlowButton1->click();
    EXPECT_EQ(liczba(QStringLiteral("D_PACJENT")), 6);
    EXPECT_TRUE(nazwiska().contains(QStringLiteral("Nowy"))); // shows without a new filter run

    // "Edytuj" hands the editor the current row.
    ASSERT_TRUE(dm.ADOQueryPacjenci.locate(QStringLiteral("nazwisko"), QStringLiteral("Nowy")));
    r.expectModal([this](QDialog* okno) {
        EXPECT_EQ(okno->windowTitle(), QStringLiteral("Edycja pacjenta"));
        EXPECT_EQ(edytor->AdvEditDataUr->text(), QStringLiteral("08-07-2002"));
        EXPECT_EQ(edytor->AdvOfficeComboBoxOdzial->currentText(), QStringLiteral("08 - Opolski"));
        return 2;
    });
    lista->AdvGlowButton3->click();
}

TEST_F(ListaPacjentow, ImportOpensOnTheListsQueryAndRefreshes)
{
    auto& r = testenv::dialogs();
    r.expectModal([this](QDialog* okno) {
        EXPECT_EQ(okno, import);
        // The import must work on the very dataset the list shows, so the address is compared.
        EXPECT_EQ(import->zbiorPacjentow, &dm.ADOQueryPacjenci);
        EXPECT_TRUE(import->CSVFileName->text().isEmpty());
        // The row is written behind the dataset's back while the window is open, so it can appear
        // below just by the list running its query again, which it must do even on result 2.
        surowySql(QStringLiteral("insert into D_PACJENT (nazwisko) values ('Zaimportowany')"));
        return 2;
    });
    lista->AdvGlowButton7->click();
    EXPECT_TRUE(nazwiska().contains(QStringLiteral("Zaimportowany")));
}

} // namespace
