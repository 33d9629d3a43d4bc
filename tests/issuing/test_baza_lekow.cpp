// The drug browser and the own-drug editor: pick mode, the detail panel, and the own base's
// add, edit, copy and delete checked in the data file.
#include "LekiTestSupport.h"

#include "issuing/FormBazaLekow.h"
#include "issuing/FormLekDodaj.h"
#include "issuing/WidzetyLekow.h"
#include "platform/jet/Dataset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace lekitest;

namespace {

// Fixture for the drug browser and its editor, with register bases in the test folder and three
// own drugs in the data file. Tests drive the browser as a user would and compare three things:
// the list behind the grid, the selected row, and the columns read straight from D_LEKI_BAZA.
// Dialog answers are queued before the action that opens the dialog.
class Przegladarka : public LekiTest {
protected:
    void SetUp() override
    {
        LekiTest::SetUp();
        typoweBazyLekow(folder);
        // Insertion order matters: the column checks read rows in this order, so index 0 is Apap
        // własny, 1 is Bioaron and 2 is Cerat, and anything a test adds comes from index 3 on.
        // Cerat is the compounded drug.
        idA = wstawWlasny({.grupa = "Grypa", .nazwa = "Apap własny", .postac = "tabl.", .dawka = "500 mg", .opakowanie = "10 tabl.",
                           .ean = "111"});
        idB = wstawWlasny({.grupa = "Grypa", .nazwa = "Bioaron", .postac = "syrop", .opakowanie = "100 ml"});
        idC = wstawWlasny({.grupa = "Maści", .nazwa = "Cerat", .receptura = true, .tresc = "Rp. Cerati 30,0", .odplatnosc = "75%",
                           .ean = "333"});
    }

    QStringList nazwyListy() const
    {
        QStringList out;
        for (const wrLekDane& l : baza.listaLekow)
            out << l.nazwa;
        return out;
    }
    // Gives the row number the browser's own methods use, which counts from 1 because 0 is the
    // header: list entry 0 is row 1. A name not listed gives -1.
    int wierszNazwy(const QString& nazwa) const
    {
        for (int i = 0; i < baza.listaLekow.size(); ++i)
            if (baza.listaLekow[i].nazwa == nazwa)
                return i + 1;
        return -1;
    }
    void wlasna()
    {
        // Activation comes first, as it does when the window opens; the click then switches the
        // list from the registers to the own base.
        baza.FormActivate();
        baza.AdvOfficeCheckBoxWlasna->click();
    }

    int idA = 0, idB = 0, idC = 0;
    TFormLekDodaj edytor;
    TFormBazaLekow baza;
    // Declared after the two forms, so the forms are built before these holders and destroyed
    // after them.
    Globalny<TFormLekDodaj> g1{FormLekDodaj, &edytor};
    Globalny<TFormBazaLekow> g2{FormBazaLekow, &baza};
};

TEST_F(Przegladarka, PickModeReturnsACopyOfTheRow)
{
    baza.UstawTrybBazyLekow(true, 0);
    EXPECT_FALSE(baza.AdvGlowButton2->isHidden());
    EXPECT_EQ(baza.windowTitle(), QStringLiteral("Baza leków"));
    baza.FormActivate();
    EXPECT_FALSE(baza.pierwszaAktywacja);
    EXPECT_EQ(nazwyListy(), (QStringList{"Apap", "Bebilon", "Polocard", "Żelazo"}));
    // The widget's row count leaves the header out: four drugs, four rows.
    EXPECT_EQ(baza.AdvStringGridLeki->rowCount(), 4);
    // The widget counts its rows from 0, unlike the browser's methods, so item row 1 is the second
    // drug, Bebilon, which the browser calls row 2.
    EXPECT_EQ(baza.AdvStringGridLeki->item(1, 2)->text(), QStringLiteral("<b>Bebilon</b>\r\n<i>Mleko</i>"));

    // The header row picks nothing and the window stays open.
    baza.AdvStringGridLekiDblClick(0);
    EXPECT_FALSE(baza.wybranyLek.has_value());
    EXPECT_EQ(baza.result(), 0);

    baza.UstawBiezacyWiersz(wierszNazwy(QStringLiteral("Polocard")));
    EXPECT_TRUE(baza.FormShortCut(Qt::Key_F5));
    EXPECT_EQ(baza.result(), TFormBazaLekow::WynikWybrano);
    ASSERT_TRUE(baza.wybranyLek.has_value());
    EXPECT_EQ(baza.wybranyLek->nazwa, QStringLiteral("Polocard"));
    EXPECT_EQ(baza.wybranyLek->dawka, QStringLiteral("75 mg"));

    // The next search frees the list; the picked row stays as it was.
    baza.AdvOfficeComboBoxNazwa->setEditText(QStringLiteral("zzz"));
    baza.AdvGlowButton6->click();
    EXPECT_TRUE(baza.listaLekow.isEmpty());
    // An empty list still leaves one row in the grid, so the row count cannot tell no drugs from
    // one drug; the list has to be checked as well.
    EXPECT_EQ(baza.AdvStringGridLeki->rowCount(), 1);
    EXPECT_EQ(baza.wybranyLek->ean, QStringLiteral("5901111"));

    // On an empty grid nothing is picked.
    baza.setResult(0);
    baza.AdvGlowButton2Click();
    EXPECT_FALSE(baza.wybranyLek.has_value());
    EXPECT_EQ(baza.result(), 0);
}

TEST_F(Przegladarka, RestrictedKindsAndTheDetailPanel)
{
    baza.UstawTrybBazyLekow(true, 2);
    EXPECT_EQ(baza.windowTitle(),
              QStringLiteral("Baza leków - [tylko środki spożywcze specjalnego przeznaczenia żywieniowego - ŚSSPŻ]"));
    baza.FormActivate();
    EXPECT_EQ(nazwyListy(), QStringList{QStringLiteral("Bebilon")});
    EXPECT_FALSE(baza.AdvOfficeComboBoxOdplatnosc->isHidden());
    EXPECT_FALSE(baza.Panel1->isHidden());
    // No row was chosen by the test: activation alone selects the first row and fills the panel
    // from it.
    EXPECT_EQ(baza.MemoGrupa->toPlainText(), QStringLiteral("200.1"));
    EXPECT_EQ(baza.MemoZakres->toPlainText(), QStringLiteral("Odpłatność: R\n\nalergia"));

    baza.UstawTrybBazyLekow(false, 0);
    // The list is searched again for the new mode, because the restricted list held only Bebilon
    // and the next steps need Apap and Polocard.
    baza.ZmianaFiltru();
    EXPECT_TRUE(baza.AdvOfficeComboBoxOdplatnosc->isHidden());
    baza.UstawBiezacyWiersz(wierszNazwy(QStringLiteral("Apap")));
    // The panel follows the drug's source. Apap is not from the refund base, as the listing
    // without that file shows below, so it has no refund details; Polocard is, and the panel
    // returns.
    EXPECT_TRUE(baza.Panel1->isHidden());
    baza.UstawBiezacyWiersz(wierszNazwy(QStringLiteral("Polocard")));
    EXPECT_FALSE(baza.Panel1->isHidden());

    // Outside pick mode a double click on a register row opens nothing: the own base is not shown.
    baza.AdvStringGridLekiDblClick(wierszNazwy(QStringLiteral("Apap")));
    EXPECT_EQ(baza.result(), 0);

    // Typing waits for a pause; "Usuń filtr" empties the boxes and searches once.
    baza.AdvOfficeComboBoxNazwa->setEditText(QStringLiteral("ż"));
    EXPECT_TRUE(baza.Timer1->isActive());
    // The timer's handler is called directly, so the test does not wait out the pause.
    baza.Timer1Timer();
    EXPECT_EQ(nazwyListy(), QStringList{QStringLiteral("Żelazo")});
    // Enter searches at once, and the window stays open.
    baza.AdvOfficeComboBoxNazwa->setEditText(QStringLiteral("bebi"));
    // The key goes to the line edit inside the combo box, where a user's typing lands.
    QTest::keyClick(baza.AdvOfficeComboBoxNazwa->lineEdit(), Qt::Key_Return);
    EXPECT_FALSE(baza.Timer1->isActive());
    EXPECT_EQ(nazwyListy(), QStringList{QStringLiteral("Bebilon")});
    EXPECT_EQ(baza.result(), 0);
    baza.AdvGlowButton5->click();
    // Changing the name box starts the timer, as shown above, so emptying it could leave a second
    // search waiting; an idle timer proves that none is.
    EXPECT_FALSE(baza.Timer1->isActive());
    EXPECT_EQ(baza.AdvOfficeComboBoxNazwa->currentText(), QString());
    EXPECT_EQ(baza.listaLekow.size(), 4);

    // A missing database is named, and the rest is still listed.
    QFile::remove(plik(QStringLiteral("Refundacja.db")));
    testenv::dialogs().expectMessage();
    baza.ZmianaFiltru();
    EXPECT_EQ(testenv::dialogs().texts().last(), QStringLiteral("Brak aktualnej bazy: Leki refundowane."));
    EXPECT_EQ(nazwyListy(), (QStringList{"Apap", "Żelazo"}));

    // Refund list switched off and "tylko refundacja": nothing to show.
    gBLROff = true;
    baza.AdvOfficeCheckBoxTylkoRefundacja->click();
    EXPECT_TRUE(baza.listaLekow.isEmpty());
    EXPECT_EQ(baza.AdvStringGridLeki->rowCount(), 1);
}

TEST_F(Przegladarka, OwnBaseAddEditAndDelete)
{
    wlasna();
    EXPECT_EQ(nazwyListy(), (QStringList{"Apap własny", "Bioaron", "Cerat"}));
    EXPECT_TRUE(baza.AdvGlowButton1->isEnabled());
    EXPECT_TRUE(baza.AdvGlowButton3->isEnabled());
    EXPECT_TRUE(baza.AdvGlowButtonPrzepisz->isHidden());
    EXPECT_TRUE(baza.AdvOfficeCheckBoxTylkoRefundacja->isHidden());

    // Add: an empty name is refused and the typing stays; then the row is saved and selected.
    gDomyslnaJM = QStringLiteral("op.");
    testenv::dialogs().expectModal([](QDialog* d) {
        auto* e = static_cast<TFormLekDodaj*>(d);
        EXPECT_EQ(e->windowTitle(), QStringLiteral("Nowy lek"));
        EXPECT_EQ(e->AdvEditJM->text(), QStringLiteral("op."));
        EXPECT_EQ(e->AdvComboBoxOdplatnosc->currentText(), QStringLiteral("100%"));
        e->AdvEditPostac->setText(QStringLiteral("krople"));
        // Queued inside the handler, right before the save that raises the message, because the
        // editor is already open at this point.
        testenv::dialogs().expectMessage();
        e->Button3->click();
        EXPECT_EQ(testenv::dialogs().texts().last(), QStringLiteral("Wypełnij pole [Nazwa leku]"));
        EXPECT_FALSE(e->zapisano);
        EXPECT_EQ(e->result(), 0);
        EXPECT_EQ(e->AdvEditPostac->text(), QStringLiteral("krople"));
        e->AdvEditNazwa->setText(QStringLiteral("Argentum"));
        e->AdvEditSzablon->setEditText(QStringLiteral("Oczy"));
        e->AdvComboBoxOdplatnosc->setCurrentText(QStringLiteral("30%"));
        e->Button3->click();
        return e->result();
    });
    baza.AdvGlowButton1->click();
    // Proves the editor really opened; without this, the checks inside the handler could be
    // skipped unnoticed.
    ASSERT_TRUE(testenv::dialogs().allAnswered());
    // The file keeps insertion order, so the new drug is last here, while the browser's list sorts
    // it by name. That is why the row is looked up by name below.
    EXPECT_EQ(kolumna(QStringLiteral("nazwa")), (QStringList{"Apap własny", "Bioaron", "Cerat", "Argentum"}));
    EXPECT_EQ(kolumna(QStringLiteral("Postac")).last(), QStringLiteral("krople"));
    EXPECT_EQ(kolumna(QStringLiteral("JednostkaMiary")).last(), QStringLiteral("op."));
    EXPECT_EQ(kolumna(QStringLiteral("grupa")).last(), QStringLiteral("Oczy"));
    EXPECT_EQ(kolumna(QStringLiteral("odplatnosc")).last(), QStringLiteral("30%"));
    EXPECT_EQ(baza.BiezacyWiersz(), wierszNazwy(QStringLiteral("Argentum")));

    // Edit a compounded drug: its composition shows, the other fields hide; the EAN stays.
    baza.UstawBiezacyWiersz(wierszNazwy(QStringLiteral("Cerat")));
    testenv::dialogs().expectModal([](QDialog* d) {
        auto* e = static_cast<TFormLekDodaj*>(d);
        EXPECT_EQ(e->windowTitle(), QStringLiteral("Edycja leku"));
        EXPECT_EQ(e->MemoReceptura->toPlainText(), QStringLiteral("Rp. Cerati 30,0"));
        EXPECT_FALSE(e->MemoReceptura->isHidden());
        EXPECT_TRUE(e->AdvEditEAN->isHidden());
        EXPECT_TRUE(e->MemoUwagi->isHidden());
        EXPECT_EQ(e->AdvComboBoxOdplatnosc->currentText(), QStringLiteral("100%")); // "75%" is no item
        EXPECT_EQ(e->AdvEditSzablon->currentText(), QStringLiteral("Maści"));
        e->MemoReceptura->setPlainText(QStringLiteral("Rp. Cerati 50,0"));
        // Saving writes what the charge box shows, so the stored 75% becomes 100%, whereas the
        // EAN, whose field is hidden for a compounded drug, keeps its old value.
        e->Button3->click();
        return e->result();
    });
    baza.EdytujTowar();
    EXPECT_EQ(kolumna(QStringLiteral("Tresc"))[2], QStringLiteral("Rp. Cerati 50,0"));
    EXPECT_EQ(kolumna(QStringLiteral("ean"))[2], QStringLiteral("333"));
    EXPECT_EQ(kolumna(QStringLiteral("Ilosc"))[2], QStringLiteral("1"));
    EXPECT_EQ(kolumna(QStringLiteral("odplatnosc"))[2], QStringLiteral("100%"));

    // "Zamknij" saves nothing and the list stays.
    baza.UstawBiezacyWiersz(wierszNazwy(QStringLiteral("Bioaron")));
    testenv::dialogs().expectModal([](QDialog* d) {
        auto* e = static_cast<TFormLekDodaj*>(d);
        e->AdvEditNazwa->setText(QStringLiteral("Zmieniony"));
        e->Button4->click();
        return e->result();
    });
    baza.FormShortCut(Qt::Key_F5); // outside pick mode F5 edits
    EXPECT_EQ(kolumna(QStringLiteral("nazwa"))[1], QStringLiteral("Bioaron"));

    // Delete: "Nie" keeps the row; "Tak" deletes it and selects the row before it.
    const int r = wierszNazwy(QStringLiteral("Bioaron"));
    baza.UstawBiezacyWiersz(r);
    // The number is the position of the chosen answer: 1 is "Nie" and 0 is "Tak".
    testenv::dialogs().expectTask(1);
    baza.AdvGlowButton4->click();
    EXPECT_EQ(testenv::dialogs().texts().last(), QStringLiteral("Czy chcesz usunąć wybrany lek [Bioaron]?"));
    EXPECT_EQ(kolumna(QStringLiteral("nazwa")).size(), 4);
    testenv::dialogs().expectTask(0);
    baza.AdvGlowButton4->click();
    EXPECT_FALSE(kolumna(QStringLiteral("nazwa")).contains(QStringLiteral("Bioaron")));
    // The list was Apap własny, Argentum, Bioaron, Cerat. Deleting row 3 moves the selection to
    // row 2, Argentum.
    EXPECT_EQ(baza.BiezacyWiersz(), wierszNazwy(QStringLiteral("Argentum")));

    // The first row: the next one is selected after the refill.
    baza.UstawBiezacyWiersz(1);
    testenv::dialogs().expectTask(0);
    baza.UsunTowarZListy();
    // Row 1 has no row before it, so the selection stays at the top, where Argentum has moved up.
    // The row number less one is the list index.
    EXPECT_EQ(baza.listaLekow[baza.BiezacyWiersz() - 1].nazwa, QStringLiteral("Argentum"));
}

TEST_F(Przegladarka, RefusedWritesAreSaidAndChangeNothing)
{
    wlasna();
    QSqlQuery q(dm.ADOBaza.connection());
    // The triggers make SQLite abort each delete and insert on the table while reads go on
    // working, so only the writes fail.
    ASSERT_TRUE(q.exec(QStringLiteral("create trigger nie_usuwaj before delete on D_LEKI_BAZA begin select raise(abort, 'blokada'); end")));
    ASSERT_TRUE(q.exec(QStringLiteral("create trigger nie_dodawaj before insert on D_LEKI_BAZA begin select raise(abort, 'blokada'); end")));

    const int r = wierszNazwy(QStringLiteral("Bioaron"));
    baza.UstawBiezacyWiersz(r);
    // Two dialogs come in this order: the question, answered "Tak", and then the message that the
    // delete failed.
    testenv::dialogs().expectTask(0);
    testenv::dialogs().expectMessage();
    baza.UsunTowarZListy();
    EXPECT_EQ(testenv::dialogs().texts().last(), QStringLiteral("Nie można usunąć leku [Bioaron]."));
    EXPECT_EQ(kolumna(QStringLiteral("nazwa")).size(), 3);
    EXPECT_EQ(baza.BiezacyWiersz(), r);

    // A refused insert leaves no half row and keeps the editor open with the typing.
    testenv::dialogs().expectModal([this](QDialog* d) {
        auto* e = static_cast<TFormLekDodaj*>(d);
        e->AdvEditNazwa->setText(QStringLiteral("Nowy"));
        testenv::dialogs().expectMessage();
        e->Button3->click();
        // Only the fixed opening is compared; the text after the blank line is left unchecked.
        EXPECT_TRUE(testenv::dialogs().texts().last().startsWith(QStringLiteral("Nie można zapisać leku.\n\n")));
        // The editor writes through the data module's query, which outlives the dialog. An insert
        // left pending there would still be open for whoever uses the query next.
        EXPECT_EQ(e->zbiorLekow->state(), jet::Dataset::State::Browse);
        EXPECT_EQ(e->zbiorLekow, &dm.ADOQuery);
        EXPECT_FALSE(e->zapisano);
        EXPECT_EQ(e->result(), 0);
        EXPECT_EQ(e->AdvEditNazwa->text(), QStringLiteral("Nowy"));
        // The failed save keeps the editor open, so the handler has to close it itself.
        e->Button4->click();
        return e->result();
    });
    baza.DodajTowar();
    EXPECT_EQ(kolumna(QStringLiteral("nazwa")).size(), 3);

    // A failing own-base search is shown as an error and the list keeps what it showed.
    const QStringList przed = nazwyListy();
    // With the table renamed, the search statement itself fails, unlike a search that finds
    // nothing. The old list must survive, so the names are saved beforehand, and the table gets
    // its name back before the next step.
    ASSERT_TRUE(q.exec(QStringLiteral("alter table D_LEKI_BAZA rename to D_LEKI_BAZA_STARA")));
    testenv::dialogs().expect(dialogs::Kind::Error);
    baza.AdvGlowButton6->click();
    EXPECT_EQ(testenv::dialogs().shown().back().kind, dialogs::Kind::Error);
    EXPECT_EQ(nazwyListy(), przed);
    EXPECT_EQ(baza.AdvStringGridLeki->rowCount(), przed.size());
    ASSERT_TRUE(q.exec(QStringLiteral("alter table D_LEKI_BAZA_STARA rename to D_LEKI_BAZA")));

    // Outside the own base "Dodaj" is refused.
    baza.AdvOfficeCheckBoxWlasna->click();
    testenv::dialogs().expectMessage();
    baza.DodajTowar();
    EXPECT_EQ(testenv::dialogs().texts().last(), QStringLiteral("Modyfikować można tylko własną bazę leków!"));
}

TEST_F(Przegladarka, CopyIntoTheOwnBase)
{
    baza.FormActivate();
    struct Przypadek {
        // The drug to copy and the charge expected both in the editor's box and in the saved row.
        const char* nazwa;
        const char* odplatnosc;
    };
    // "ryczałt" starts with a lower-case r; a capital R and the register's "-" give "100%".
    for (const Przypadek& p : {Przypadek{"Polocard", "R"}, Przypadek{"Bebilon", "100%"}, Przypadek{"Apap", "100%"}}) {
        baza.UstawBiezacyWiersz(wierszNazwy(QString::fromUtf8(p.nazwa)));
        // Taken by value, so the comparisons after the click do not depend on what the browser's
        // list holds by then.
        const wrLekDane lek = baza.listaLekow[baza.BiezacyWiersz() - 1];
        // Capturing by reference works because the handler runs during the click below, while this
        // drug and case still exist.
        testenv::dialogs().expectModal([&](QDialog* d) {
            auto* e = static_cast<TFormLekDodaj*>(d);
            EXPECT_EQ(e->windowTitle(), QStringLiteral("Przepisanie leku do własnej bazy"));
            EXPECT_EQ(e->AdvEditNazwa->text(), lek.nazwa);
            EXPECT_EQ(e->AdvEditPostac->text(), lek.postac);
            EXPECT_EQ(e->AdvEditDawka->text(), lek.dawka);
            EXPECT_EQ(e->AdvEditIloscOpak->text(), lek.opakowanie);
            EXPECT_EQ(e->AdvEditEAN->text(), lek.ean);
            EXPECT_EQ(e->AdvComboBoxOdplatnosc->currentText(), QString::fromUtf8(p.odplatnosc)) << p.nazwa;
            e->AdvEditSzablon->setEditText(QStringLiteral("Kopie"));
            e->Button3->click();
            return e->result();
        });
        baza.AdvGlowButtonPrzepisz->click();
        ASSERT_TRUE(testenv::dialogs().allAnswered());
        EXPECT_EQ(kolumna(QStringLiteral("nazwa")).last(), lek.nazwa);
        EXPECT_EQ(kolumna(QStringLiteral("ean")).last(), lek.ean);
        EXPECT_EQ(kolumna(QStringLiteral("odplatnosc")).last(), QString::fromUtf8(p.odplatnosc));
    }
    EXPECT_EQ(kolumna(QStringLiteral("Postac")).last(), QStringLiteral("tabl. powl."));
    // Rows 0 to 2 are the fixture's own drugs, so index 3 is the first copy, Polocard; the last
    // row is Apap, copied third.
    EXPECT_EQ(kolumna(QStringLiteral("Dawka"))[3], QStringLiteral("75 mg"));

    // With nothing listed there is nothing to copy.
    baza.AdvOfficeComboBoxNazwa->setEditText(QStringLiteral("zzz"));
    // Searching directly avoids waiting for the typing pause, so the list is already empty when
    // the copy is tried.
    baza.ZmianaFiltru();
    baza.PrzepiszDoWlasnejBazy();
    // Three own drugs and three copies make 6; the last call added no row.
    EXPECT_EQ(kolumna(QStringLiteral("nazwa")).size(), 6);
}

} // namespace
