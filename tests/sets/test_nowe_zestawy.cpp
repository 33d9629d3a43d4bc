// Sets made and changed from the print window through the set editor, end to end on a real data
// file: each kind created through its button and stored, the list refreshed on the new set,
// reopened with "Edytuj zestaw" or a double click, changed and stored again; and the failures
// on the way (nothing selected, a set gone, a duplicate range, a refused write).
#include "data/Ustawienia.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/printer/Printer.h"
#include "registers/FormBazaLekarzy.h"
#include "registers/FormBazaSwiadczeniodawcow.h"
#include "registers/FormSwiadczeniodawcaDodaj.h"
#include "registers/RejestryTestSupport.h"
#include "sets/EdycjaZestawu.h"
#include "sets/FormDrukRecept.h"
#include "sets/FormReceptyZakres.h"
#include "support/DrugiProgram.h"
#include "ZestawyTestowe.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace rejestrytest;
using dialogs::Kind;

namespace {

// Typed into the editor for the kinds numbered below 100 and expected back in sw_regon; the
// veterinary kinds, 100 and 101, must store an empty text there.
const QString kRegon = QStringLiteral("123456785");

// The tests queue their answers to dialogs first, then click a button of `okno`; the click opens
// the shared editor `zakres`, runs the queued function in place of the modal loop and returns once
// the editor is done. After that the row in the data file and the row in the list can be compared.
// An expectation queued after the click would come too late.
class NoweZestawy : public RejestrTest {
protected:
    // The order matters: the base class comes first, the settings and the program folder are put
    // in place before the window is constructed, and the global pointer is set before the first
    // refresh of the list. The -1 stands where other tests pass the id of the set to select, so a
    // test starts with no set chosen.
    void SetUp() override
    {
        RejestrTest::SetUp();
        gPlikINI = testenv::path(".config/Korvena/velsano/velsano.ini");
        WczytajUstawienia();
        gFolderProgramu = testenv::home() + QStringLiteral("/program/");
        QDir().mkpath(gFolderProgramu);
        printer::usePdfOutput(testenv::path("wydruk.pdf"));
        okno = std::make_unique<TFormDrukRecept>();
        FormDrukRecept = okno.get();
        okno->OdswiezListeZestawow(-1);
    }
    void TearDown() override
    {
        // The global pointer is cleared before the window is destroyed, so nothing that runs
        // during or after the destruction can reach a dead window through it. The base class, set
        // up first, is torn down last.
        FormDrukRecept = nullptr;
        okno.reset();
        printer::discard();
        RejestrTest::TearDown();
    }

    // The editor comes up for the set; `wypelnij` fills it and the save's question (when there
    // is one) is answered Yes; `komunikaty` messages are expected after it. The test then reads
    // the data file.
    void edytor(const std::function<void(TFormReceptyZakres&)>& wypelnij, int pytanieLiczba = -1, int komunikaty = 0)
    {
        // This only queues the function; it runs later, inside the click that opens the editor.
        // `wypelnij` is therefore captured by value, as the caller's temporary is gone by then.
        // What the caller's own lambda captures by reference must still live at the click.
        testenv::dialogs().expectModal([this, wypelnij, pytanieLiczba, komunikaty](QDialog* w) {
            EXPECT_EQ(w, &zakres);
            wypelnij(zakres);
            // The default of -1 means that no question is queued. Zero or more is the number of
            // prescriptions the question must name, so it also checks the count the editor worked
            // out from the typed fields: 100 to 199 has to ask about 100.
            if (pytanieLiczba >= 0)
                testenv::dialogs().expect(Kind::Question, [pytanieLiczba](const dialogs::Request& r) {
                    EXPECT_EQ(r.text, komunikaty_zestawu::PytanieZapisu(pytanieLiczba));
                    return QVariant(dialogs::Yes);
                });
            // Queued before Button5 is clicked, because the save shows its question and its
            // messages within that click.
            for (int i = 0; i < komunikaty; ++i)
                testenv::dialogs().expectMessage();
            zakres.Button5->click();
            return zakres.result();
        });
    }

    Wiersz zestaw(int id) { return wiersz("ZESTAWY_RECEPT", "idz", id); }
    int liczbaZestawow()
    {
        EXPECT_TRUE(dm.WykonajSQL2("select count(*) as n from ZESTAWY_RECEPT", true));
        return dm.ADOQuery2.asInteger("n");
    }
    QList<int> zaznaczone() const
    {
        QList<int> ids;
        for (QTreeWidgetItem* w : okno->ZaznaczoneWiersze())
            ids << TFormDrukRecept::IdWiersza(w);
        return ids;
    }
    // At least one dialog must have been shown since the last clear(), as back() on an empty list
    // is undefined.
    QString ostatniTekst() const { return testenv::dialogs().shown().back().text; }
    // The texts of the message boxes shown (not the questions), in order.
    static QStringList komunikaty()
    {
        QStringList t;
        for (const dialogs::Request& r : testenv::dialogs().shown())
            if (r.kind == Kind::Message)
                t << r.text;
        return t;
    }

    // The forms are declared before the guards g1 to g4. Members are destroyed in reverse order,
    // so each guard goes while the form it was given still exists; keep the guards below the
    // forms.
    TFormSwiadczeniodawcaDodaj edytorSw;
    TFormBazaLekarzy lekarze;
    TFormBazaSwiadczeniodawcow swiadczeniodawcy;
    TFormReceptyZakres zakres;
    Globalny<TFormSwiadczeniodawcaDodaj> g1{FormSwiadczeniodawcaDodaj, &edytorSw};
    Globalny<TFormBazaLekarzy> g2{FormBazaLekarzy, &lekarze};
    Globalny<TFormBazaSwiadczeniodawcow> g3{FormBazaSwiadczeniodawcow, &swiadczeniodawcy};
    // The window's buttons reach the editor through this global, which is why `edytor` can check
    // that the dialog that came up is `zakres` itself. One editor object serves a whole test, so a
    // test that opens it twice also checks that it is filled afresh.
    Globalny<TFormReceptyZakres> g4{FormReceptyZakres, &zakres};
    // Held by pointer because the window may only be built once SetUp has the settings in place,
    // and has to go in TearDown before the base class is torn down.
    std::unique_ptr<TFormDrukRecept> okno;
};

// Runs five kinds through one window and one data file without a reset between them, so the later
// passes also show that neither the editor nor the list carries over the previous set.
TEST_F(NoweZestawy, EachKindIsCreatedThroughItsButtonStoredAndSelected)
{
    // An empty `start` marks a kind without numbers, where `ilosc` is the count itself. For the
    // others `ilosc` is what the editor must derive from a range with both ends included: 100 to
    // 119 gives 20, 7 to 9 gives 3, and 70 to 70 gives 1. `swDrukuj` is both the state the
    // checkbox opens with and the value stored.
    struct {
        // A pointer to member, so the table names a button without tying itself to a window; it is
        // resolved against `okno` at the click.
        QPushButton* TFormDrukRecept::*przycisk;
        int rodzaj;
        const char* napis;
        bool nrl;
        int ilosc;
        QString start, end;
        bool swDrukuj;
    } przypadki[] = {
        {&TFormDrukRecept::AdvGlowButton1, 0, "Recepty kodowane - zakres numerów", false, 20, zestawy::numer(100),
         zestawy::numer(119), true},
        {&TFormDrukRecept::AdvGlowButtonReceptyNieKodowaneRP, 2, "Recepty niekodowane - bez numerów [Rp]", true, 300, "",
         "", true},
        {&TFormDrukRecept::AdvGlowButtonReceptyNieKodowaneRpw, 10, "Recepty niekodowane - bez numerów [Rpw]", false, 45,
         "", "", true},
        {&TFormDrukRecept::AdvGlowButtonRecWetRp, 100, "Recepty weterynaryjne - zakres numerów - recepta Rp.", false, 3,
         zestawy::numer(7, "03"), zestawy::numer(9, "03"), false},
        {&TFormDrukRecept::AdvGlowButtonRecWetRpw, 101, "Recepty weterynaryjne - zakres numerów - recepta Rpw", false,
         1, zestawy::numer(70, "03"), zestawy::numer(70, "03"), false},
    };
    // The rows pile up in the one file, so the count must grow by exactly one with each pass.
    int poprzednich = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.napis);
        edytor(
            [&](TFormReceptyZakres& e) {
                EXPECT_EQ(e.LabelTypRecept->text(), QString::fromUtf8(p.napis));
                EXPECT_TRUE(e.AdvOfficeCheckBoxDrukujKodPWZ->isChecked());
                EXPECT_EQ(e.AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadOgolne->isChecked(), p.swDrukuj);
                // From the second pass on, the same editor object still held the previous set's
                // provider text when it was last closed; it has to open empty.
                EXPECT_TRUE(e.RichEditReceptyZakres->toPlainText().isEmpty());
                e.AdvEditLekarzNazwa->setText("lek. Żaneta Ćwik");
                e.AdvEditNazSkroc->setText("ŹRÓDŁO");
                e.RichEditReceptyZakres->setPlainText("NZOZ Źródło\nul. Łąkowa 1");
                if (p.rodzaj < 100)
                    e.AdvEdittNumerRegon->setText(kRegon);
                if (p.start.isEmpty()) {
                    e.AdvOfficeCheckReceptyNRL->setChecked(p.nrl);
                    // The count of 300 is deliberately not typed: that pass relies on the editor's
                    // own default, while the pass with 45 replaces it.
                    if (p.ilosc != 300)
                        e.AdvEditLiczbaRecept->setText(QString::number(p.ilosc));
                } else {
                    e.AdvEditReceptaStart->setText(p.start);
                    e.AdvEditReceptaEnd->setText(p.end);
                }
            },
            p.ilosc);
        (okno.get()->*p.przycisk)->click();
        ASSERT_EQ(liczbaZestawow(), ++poprzednich);
        const QList<int> wybrane = zaznaczone();
        ASSERT_EQ(wybrane.size(), 1);
        // The selected row and the id the window remembers must agree, since the checks below read
        // the stored row by the selected id.
        EXPECT_EQ(okno->IdZaznaczonegoZestawu, wybrane.first());
        const Wiersz w = zestaw(wybrane.first());
        EXPECT_EQ(w["recepty_puste"].toInt(), p.rodzaj);
        EXPECT_EQ(w["recepty_zakres"].toInt(), 1);
        EXPECT_EQ(w["recepty_ilosc"].toInt(), p.ilosc);
        EXPECT_EQ(w["recepty_start"].toString(), p.start);
        EXPECT_EQ(w["recepty_end"].toString(), p.end);
        EXPECT_EQ(w["recepty_lista"].toString(), QString());
        EXPECT_EQ(w["lek_nazwa"].toString(), QStringLiteral("lek. Żaneta Ćwik"));
        EXPECT_EQ(w["lek_pwzkod"].toString(), QStringLiteral("TAK"));
        EXPECT_EQ(w["sw_skrot"].toString(), QStringLiteral("ŹRÓDŁO"));
        // The provider text typed as one block is split by line: the first line is stored as
        // sw_nazwa and the second as sw_linia1, while the formatted whole goes to DANE_SW_RTF.
        EXPECT_EQ(w["sw_nazwa"].toString(), QStringLiteral("NZOZ Źródło"));
        EXPECT_EQ(w["sw_linia1"].toString(), QStringLiteral("ul. Łąkowa 1"));
        EXPECT_FALSE(w["DANE_SW_RTF"].toString().isEmpty());
        EXPECT_EQ(w["sw_regon"].toString(), p.rodzaj < 100 ? kRegon : QString());
        EXPECT_EQ(w["sw_drukuj"].toInt(), p.swDrukuj ? 1 : 0);
        EXPECT_EQ(w["sw_drukuj_regon"].toInt(), 1);
        EXPECT_EQ(w["lek_drukuj"].toInt(), 1);
        EXPECT_EQ(w["druk"].toInt(), 0);
        EXPECT_TRUE(w["data_druk"].isNull());
        // The list shows it.
        const QTreeWidgetItem* wiersz = okno->ZaznaczoneWiersze().first();
        EXPECT_EQ(wiersz->text(3), QStringLiteral("lek. Żaneta Ćwik"));
        EXPECT_EQ(wiersz->text(4), QStringLiteral("ŹRÓDŁO"));
        EXPECT_EQ(TFormDrukRecept::IloscWiersza(wiersz), p.ilosc);
    }
}

TEST_F(NoweZestawy, AStoredSetIsReopenedChangedAndStoredAgain)
{
    edytor(
        [](TFormReceptyZakres& e) {
            e.AdvEditLekarzNazwa->setText("lek. Jan Nowak");
            e.AdvEditReceptaStart->setText(zestawy::numer(100));
            e.AdvEditReceptaEnd->setText(zestawy::numer(199));
        },
        100);
    okno->AdvGlowButton1->click();
    const int id = okno->IdZaznaczonegoZestawu;
    ASSERT_GT(id, 0);
    // Remembered before the edit, because storing the set again must not move its entry date.
    const QDateTime wprowadzony = zestaw(id)["data_wpr"].toDateTime();

    // "Edytuj zestaw": the stored set comes back; a shorter range and another name go in.
    ASSERT_TRUE(okno->ButtonEdytuj->isEnabled());
    // The stored values are checked before anything is typed over them. Only the end of the range
    // changes, so the question must name the new count: 100 to 149 is 50.
    edytor(
        [](TFormReceptyZakres& e) {
            EXPECT_EQ(e.AdvEditLekarzNazwa->text(), QStringLiteral("lek. Jan Nowak"));
            EXPECT_EQ(e.AdvEditReceptaStart->text(), zestawy::numer(100));
            EXPECT_EQ(e.AdvEditReceptaEnd->text(), zestawy::numer(199));
            e.AdvEditLekarzNazwa->setText("lek. Jan Nowak-Zięba");
            e.AdvEditReceptaEnd->setText(zestawy::numer(149));
        },
        50);
    okno->ButtonEdytuj->click();
    EXPECT_EQ(liczbaZestawow(), 1);
    Wiersz w = zestaw(id);
    EXPECT_EQ(w["lek_nazwa"].toString(), QStringLiteral("lek. Jan Nowak-Zięba"));
    EXPECT_EQ(w["recepty_end"].toString(), zestawy::numer(149));
    EXPECT_EQ(w["recepty_ilosc"].toInt(), 50);
    EXPECT_EQ(w["data_wpr"].toDateTime(), wprowadzony);
    EXPECT_TRUE(w["data_druk"].isNull()); // still never printed
    EXPECT_EQ(zaznaczone(), QList<int>{id});
    EXPECT_EQ(TFormDrukRecept::IloscWiersza(okno->ZaznaczoneWiersze().first()), 50);

    // A double click on the row opens it too; "Zamknij" stores nothing.
    testenv::dialogs().expectModal([this](QDialog*) {
        EXPECT_EQ(zakres.AdvEditLekarzNazwa->text(), QStringLiteral("lek. Jan Nowak-Zięba"));
        zakres.AdvEditLekarzNazwa->setText("porzucone");
        zakres.Button6->click();
        return zakres.result();
    });
    QTreeWidgetItem* wiersz = okno->ZaznaczoneWiersze().first();
    // The signal is emitted directly, without a mouse event. The slot runs within the emit, so the
    // editor has been opened and closed by the time the next line reads the row.
    emit okno->ListViewZestawy->itemDoubleClicked(wiersz, 3);
    EXPECT_EQ(zestaw(id)["lek_nazwa"].toString(), QStringLiteral("lek. Jan Nowak-Zięba"));
}

TEST_F(NoweZestawy, ASetWithANumberListKeepsItOnEdit)
{
    // Stored straight into the file, since this kind is not made through the buttons tested above.
    // With three numbers from the default first number, 1000, the row keeps 1000 and 1002 as its
    // ends beside the list itself.
    zestawy::Zestaw s;
    s.zakres = false;
    s.ilosc = 3;
    const int id = zestawy::zapisz(dm, s);
    okno->OdswiezListeZestawow(id);
    const QString lista = zestaw(id)["recepty_lista"].toString();
    ASSERT_FALSE(lista.isEmpty());
    testenv::dialogs().expectModal([this](QDialog*) {
        EXPECT_EQ(zakres.LabelTypRecept->text(), QStringLiteral("Recepty kodowane - z pliku XML lub XMZ"));
        EXPECT_FALSE(zakres.AdvEditReceptaStart->isEnabled());
        EXPECT_FALSE(zakres.AdvEditReceptaEnd->isEnabled());
        // isHidden() tells whether the label itself was hidden. isVisible() would be false here in
        // any case, because this test does not show the editor.
        EXPECT_FALSE(zakres.LabelPlikXMZ->isHidden());
        zakres.AdvEditLekarzNazwa->setText("lek. Ewa Zięba");
        zakres.Button5->click(); // no question
        return zakres.result();
    });
    okno->ButtonEdytuj->click();
    const Wiersz w = zestaw(id);
    EXPECT_EQ(w["lek_nazwa"].toString(), QStringLiteral("lek. Ewa Zięba"));
    EXPECT_EQ(w["recepty_lista"].toString(), lista);
    EXPECT_EQ(w["recepty_zakres"].toInt(), 0);
    EXPECT_EQ(w["recepty_ilosc"].toInt(), 3);
    EXPECT_EQ(w["recepty_start"].toString(), zestawy::numer(1000));
    EXPECT_EQ(w["recepty_end"].toString(), zestawy::numer(1002));
}

// The steps build on one another: the stored set is first the duplicate, then the row that refuses
// an update, then the row deleted while the list still shows it.
TEST_F(NoweZestawy, FailuresOnTheWayAreToldAndChangeNothing)
{
    const int id = zestawy::zapisz(dm, zestawy::Zestaw{});
    okno->OdswiezListeZestawow(id);

    // A duplicate range: the store's message alone; no second row.
    edytor(
        [](TFormReceptyZakres& e) {
            // The stored set holds 1000 to 1009, so the typed range has the same first number but
            // another end. It still counts as a duplicate, and the message names the typed range
            // of five numbers.
            e.AdvEditReceptaStart->setText(zestawy::numer(1000));
            e.AdvEditReceptaEnd->setText(zestawy::numer(1004));
        },
        5, 1);
    okno->AdvGlowButton1->click();
    // Comparing the whole list of messages also proves that no second message followed.
    EXPECT_EQ(komunikaty(), QStringList{QStringLiteral("Zestaw o numerach:\n\n") + zestawy::numer(1000) + "\n" +
                                        zestawy::numer(1004) + "\n\njest już w bazie danych!"});
    EXPECT_EQ(liczbaZestawow(), 1);

    // An edited set the data file refuses: told, and the row stays as it was.
    const Wiersz przed = zestaw(id);
    // The trigger makes the real update fail with the text of a read-only error, which the message
    // must turn into its reason. It fires on updates only, so the delete further down still goes
    // through.
    surowySql("create trigger odmowa before update on ZESTAWY_RECEPT begin select raise(abort, 'attempt to write a readonly database'); end");
    edytor([](TFormReceptyZakres& e) { e.AdvEditLekarzNazwa->setText("zmienione"); }, 10, 1);
    okno->ButtonEdytuj->click();
    EXPECT_EQ(ostatniTekst(), QStringLiteral("Zestaw nie został zapisany do bazy danych! Powód: plik z danymi jest tylko do odczytu."));
    EXPECT_EQ(zestaw(id), przed);

    // The set deleted behind the list's back.
    surowySql(QStringLiteral("delete from ZESTAWY_RECEPT where idz=%1").arg(id));
    // Only a message is queued here, no modal: the editor must not come up for a set that cannot
    // be read.
    testenv::dialogs().expectMessage();
    okno->ButtonEdytuj->click();
    EXPECT_EQ(ostatniTekst(), QStringLiteral("Nie można wczytać zestawu recept z bazy danych"));

    // Nothing selected: the command is off; reached all the same, it asks for a set.
    okno->ListViewZestawy->clearSelection();
    EXPECT_FALSE(okno->ButtonEdytuj->isEnabled());
    // With the button disabled the handler is expected to return silently, so no dialog is queued
    // for this call. Only the second call, after the button is enabled by hand, gets as far as
    // asking for a set.
    okno->ButtonEdytujClick();
    okno->ButtonEdytuj->setEnabled(true);
    testenv::dialogs().expectMessage();
    okno->ButtonEdytujClick();
    EXPECT_EQ(ostatniTekst(), QStringLiteral("Wybierz zestaw do edycji!"));
}

// Another program holds the data file past the busy time: the set is not stored, one message says
// why and to try again, and the editor stays open with what was typed; saved again once the other
// program has let the file go, it is stored.
TEST_F(NoweZestawy, AFileHeldByAnotherProgramKeepsTheEditorOpenToSaveAgain)
{
    const int id = zestawy::zapisz(dm, zestawy::Zestaw{}); // 1000-1009
    ASSERT_GT(id, 0);
    // The value is in milliseconds. A short wait keeps each refused save quick, while the save
    // still goes through the busy wait before it fails.
    dm.ADOBaza.runDirect(QStringLiteral("pragma busy_timeout=300")); // the program waits five seconds
    for (const bool edycja : {false, true}) {
        SCOPED_TRACE(edycja ? "an edited set" : "a new set");
        // Empties the record of shown dialogs, so that the message counts below belong to this
        // pass alone.
        testenv::dialogs().clear();
        okno->OdswiezListeZestawow(id);
        testenv::DrugiProgram a(dm.ADOBaza.path(), zestawy::numer(5000), zestawy::numer(5009));
        ASSERT_TRUE(a.trzyma());
        testenv::dialogs().expectModal([&](QDialog*) {
            zakres.show(); // as its modal loop shows it
            zakres.AdvEditLekarzNazwa->setText(QStringLiteral("lek. Żaneta Ćwik"));
            zakres.AdvEditReceptaStart->setText(zestawy::numer(edycja ? 1000 : 2000));
            zakres.AdvEditReceptaEnd->setText(zestawy::numer(edycja ? 1004 : 2004));
            testenv::dialogs().expectQuestion(dialogs::Yes);
            testenv::dialogs().expectMessage();
            zakres.Button5->click();
            EXPECT_EQ(komunikaty(), QStringList{QStringLiteral("Zestaw nie został zapisany do bazy danych! Powód: plik z "
                                                               "danymi jest używany przez inny program.\n\nWpisane dane "
                                                               "pozostały w oknie zestawu. Spróbuj zapisać ponownie za chwilę.")});
            EXPECT_TRUE(zakres.isVisible()) << "closed with " << zakres.result(); // still open
            EXPECT_EQ(zakres.AdvEditLekarzNazwa->text(), QStringLiteral("lek. Żaneta Ćwik"));
            EXPECT_EQ(zakres.AdvEditReceptaEnd->text(), zestawy::numer(edycja ? 1004 : 2004));
            // The other program lets go while the editor is still open, so the second click saves
            // the same typed data without any field being filled again. The save asks its question
            // anew, hence the second expectation.
            a.wycofaj();
            testenv::dialogs().expectQuestion(dialogs::Yes);
            zakres.Button5->click();
            return zakres.result();
        });
        if (edycja)
            okno->ButtonEdytuj->click();
        else
            okno->AdvGlowButton1->click();
        // Still the one message from the refused save; the successful one adds none.
        EXPECT_EQ(komunikaty().size(), 1);
        // Two in both passes: the first adds 2000 to 2004 beside the stored set, and the second
        // only shortens the stored set to 1000 to 1004. The numbers handed to the other program
        // never show up in the count.
        EXPECT_EQ(liczbaZestawow(), 2);
        const Wiersz w = zestaw(okno->IdZaznaczonegoZestawu);
        EXPECT_EQ(w["lek_nazwa"].toString(), QStringLiteral("lek. Żaneta Ćwik"));
        EXPECT_EQ(w["recepty_ilosc"].toInt(), 5);
        // An edit keeps the id of the set, while a new set must get one of its own.
        EXPECT_EQ(okno->IdZaznaczonegoZestawu == id, edycja);
    }
}

// Another program changes the set while the editor has it open (marks it printed, moves its numbers,
// pastes provider data into it). The save is refused with one message naming the change, the other
// program's change stays in the file, and the editor keeps what was typed.
TEST_F(NoweZestawy, ASetChangedByAnotherProgramWhileTheEditorIsOpenIsNotWrittenOver)
{
    using testenv::DrugiProgram;
    // The source for the paste case. Its provider texts differ from those of the edited set, so
    // that the paste is a real change, and its numbers from 9000 stay clear of the other ranges
    // used here.
    zestawy::Zestaw zrodlo;
    zrodlo.pierwszy = 9000;
    zrodlo.skrot = QStringLiteral("ŹRÓDŁO");
    zrodlo.nazwa = QStringLiteral("Przychodnia Źródlana");
    const int idZrodla = zestawy::zapisz(dm, zrodlo);
    ASSERT_GT(idZrodla, 0);
    const struct {
        const char* przypadek;
        // Called only once the editor is open, as the change has to fall between the reading of
        // the set and its save.
        std::function<QStringList(int idz)> zmiana;
        const char* opis;
    } przypadki[] = {
        {"marked printed", [](int idz) { return DrugiProgram::oznaczWydrukowany(idz); }, "oznaczono go jako wydrukowany"},
        {"its numbers changed",
         [](int idz) { return DrugiProgram::przeniesNumery(idz, zestawy::numer(7000), zestawy::numer(7009)); },
         "zmieniono jego numery recept"},
        {"provider data pasted", [&](int idz) { return DrugiProgram::wklejSwiadczeniodawce(idZrodla, idz); },
         "zmieniono dane świadczeniodawcy"},
    };
    qint64 pierwszy = 1000;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.przypadek);
        testenv::dialogs().clear();
        zestawy::Zestaw s;
        // Gives 1100, 1200 and 1300 in turn. The sets are ten numbers long, so they do not meet
        // each other, and neither does the one moved to 7000.
        s.pierwszy = pierwszy += 100;
        const int id = zestawy::zapisz(dm, s);
        ASSERT_GT(id, 0);
        okno->OdswiezListeZestawow(id);
        Wiersz poZmianie;
        testenv::dialogs().expectModal([&](QDialog*) {
            zakres.show(); // as its modal loop shows it
            zakres.AdvEditLekarzNazwa->setText(QStringLiteral("lek. Żaneta Ćwik"));
            zakres.AdvEditReceptaEnd->setText(zestawy::numer(s.pierwszy + 4));
            EXPECT_TRUE(DrugiProgram::zmien(dm.ADOBaza.path(), p.zmiana(id)));
            // Taken after the other program's change and before the save. The comparison of the
            // whole row after the click thus shows both that this change survived and that nothing
            // from the editor was written.
            poZmianie = zestaw(id);
            testenv::dialogs().expectQuestion(dialogs::Yes);
            testenv::dialogs().expectMessage();
            zakres.Button5->click();
            EXPECT_EQ(komunikaty(),
                      QStringList{QStringLiteral("Zestaw został zmieniony w innym programie od chwili otwarcia go do edycji (") +
                                  QString::fromUtf8(p.opis) +
                                  QStringLiteral(").\n\nZmiany nie zostały zapisane, aby nie cofnąć tamtej zmiany. Wpisane "
                                                 "dane pozostały w oknie zestawu: zamknij je, otwórz zestaw ponownie i "
                                                 "wprowadź zmiany jeszcze raz.")});
            EXPECT_TRUE(zakres.isVisible()) << "closed with " << zakres.result(); // still open
            EXPECT_EQ(zakres.AdvEditLekarzNazwa->text(), QStringLiteral("lek. Żaneta Ćwik"));
            EXPECT_EQ(zakres.AdvEditReceptaEnd->text(), zestawy::numer(s.pierwszy + 4));
            // The refused save leaves the editor open, so the test has to close it itself, without
            // storing.
            zakres.Button6->click();
            return zakres.result();
        });
        okno->ButtonEdytuj->click();
        EXPECT_EQ(zestaw(id), poZmianie);
        EXPECT_EQ(poZmianie["lek_nazwa"].toString(), s.lekarz);
        // The refusal must also end the transaction; one left open would keep holding the file and
        // get in the way of the next case.
        EXPECT_FALSE(dm.ADOBaza.inTransaction());
    }
}

// A set made or edited so that it shares numbers with another stored set is refused after the
// save's question, naming the stored set; the data file keeps what it had.
TEST_F(NoweZestawy, NumbersOfAnotherStoredSetAreRefusedAfterTheQuestion)
{
    zestawy::Zestaw a;
    a.pierwszy = 1000;
    const int idA = zestawy::zapisz(dm, a); // 1000-1009, lek. Jan Nowak
    zestawy::Zestaw b;
    b.pierwszy = 2000;
    b.lekarz = QStringLiteral("lek. Ewa Zięba");
    const int idB = zestawy::zapisz(dm, b); // 2000-2009
    ASSERT_GT(idA, 0);
    ASSERT_GT(idB, 0);
    // Naming the stored set and the one number they share.
    const auto odmowa = [](const QString& od, const QString& doo, const QString& inneOd, const QString& inneDo,
                           const char* lekarz, const QString& wspolny) {
        // The order is the typed range, then the range and prescriber of the stored set, then the
        // shared number.
        return QStringLiteral("Zestaw o numerach:\n\n") + od + QLatin1Char('\n') + doo +
               QStringLiteral("\n\nma wspólne numery recept z zestawem zapisanym w bazie danych:\n\n") + inneOd +
               QLatin1Char('\n') + inneDo + QLatin1Char('\n') + QString::fromUtf8(lekarz) +
               QStringLiteral("\n\nWspólny numer recepty: ") + wspolny +
               QStringLiteral("\n\nTen sam numer recepty zostałby wydrukowany dwa razy. Zestaw nie został zapisany.");
    };

    // The second set edited to start inside the first.
    okno->OdswiezListeZestawow(idB);
    const Wiersz przed = zestaw(idB);
    edytor(
        [](TFormReceptyZakres& e) {
            // From 1009 to 2009 is 1001 numbers. Only 1009 belongs to the first set; 2000 to 2009
            // are this set's own stored numbers, and the message must not name them as a conflict.
            e.AdvEditReceptaStart->setText(zestawy::numer(1009));
            e.AdvEditReceptaEnd->setText(zestawy::numer(2009));
        },
        1001, 1);
    okno->ButtonEdytuj->click();
    EXPECT_EQ(komunikaty(), QStringList{odmowa(zestawy::numer(1009), zestawy::numer(2009), zestawy::numer(1000),
                                               zestawy::numer(1009), "lek. Jan Nowak", zestawy::numer(1009))});
    EXPECT_EQ(zestaw(idB), przed);

    // Veterinary sets meeting each other.
    testenv::dialogs().clear();
    edytor(
        [](TFormReceptyZakres& e) {
            e.AdvEditLekarzNazwa->setText("lek. wet. Ola Łoś");
            e.AdvEditReceptaStart->setText(zestawy::numer(7, "03"));
            e.AdvEditReceptaEnd->setText(zestawy::numer(9, "03"));
        },
        3);
    okno->AdvGlowButtonRecWetRp->click();
    ASSERT_EQ(liczbaZestawow(), 3);
    testenv::dialogs().clear();
    edytor(
        [](TFormReceptyZakres& e) {
            // The stored set of the other veterinary kind ends at 9 and this one runs from 9 to
            // 12, four numbers with 9 shared. The check therefore has to look across kinds, not
            // just within one.
            e.AdvEditReceptaStart->setText(zestawy::numer(9, "03"));
            e.AdvEditReceptaEnd->setText(zestawy::numer(12, "03"));
        },
        4, 1);
    okno->AdvGlowButtonRecWetRpw->click();
    EXPECT_EQ(komunikaty(), QStringList{odmowa(zestawy::numer(9, "03"), zestawy::numer(12, "03"), zestawy::numer(7, "03"),
                                               zestawy::numer(9, "03"), "lek. wet. Ola Łoś", zestawy::numer(9, "03"))});
    // Three are the two sets stored at the start and the first veterinary one; the refused set
    // added no row.
    EXPECT_EQ(liczbaZestawow(), 3);
}

} // namespace
