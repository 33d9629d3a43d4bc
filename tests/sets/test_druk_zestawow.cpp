// The print launch end to end: sets chosen in the print window, the preview and its page-range
// dialog scripted, pages printed into a PDF file and read back with the poppler tools, the
// printed marks in the data file; cancelled and failed prints mark nothing; the settings copied
// with their clamps; the notice of forms beyond the printable area, and its advice followed to a
// print whose every code reads.
#include "data/NumeryRecepty.h"
#include "data/Ustawienia.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WidgetDialogs.h"
#include "platform/printer/Printer.h"
#include "preview/FormPostepWydruku.h"
#include "preview/frmPreview.h"
#include "printing/ElementyFormularza.h"
#include "printing/FormPrzelew.h"
#include "sets/FormDrukRecept.h"
#include "sets/ListaZestawow.h"
#include "sets/StronaUstawienWydruku.h"
#include "support/DrugiProgram.h"
#include "support/PdfTools.h"
#include "support/TestEnv.h"
#include "support/TestPrinters.h"
#include "support/Uzytkownik.h"
#include "support/WydrukKolejki.h"
#include "support/Zrzuty.h"
#include "ZestawyTestowe.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace {

class DrukZestawow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(dm.PolaczZPlikiem(testenv::copyTemplate()), TDataModuleFak::WynikPolaczenia::Polaczono);
        DataModuleFak = &dm;
        gPlikINI = testenv::path(".config/Korvena/velsano/velsano.ini");
        WczytajUstawienia();
        gFolderProgramu = testenv::home() + QStringLiteral("/program/");
        QDir().mkpath(gFolderProgramu);
        gWersjaProgramu = QStringLiteral("2.1.5.0");
        pdf = testenv::path("wydruk.pdf");
        printer::usePdfOutput(pdf);
        printer::setPageSize(QPageSize(QPageSize::A4));
        frmPreview = new TfrmPreview;
        FormPostepWydruku = new TFormPostepWydruku;
        FormPrzelew = new TFormPrzelew;
        okno = std::make_unique<TFormDrukRecept>();
        FormDrukRecept = okno.get();
    }
    void TearDown() override
    {
        FormDrukRecept = nullptr;
        okno.reset();
        delete FormPrzelew;
        delete FormPostepWydruku;
        delete frmPreview;
        FormPrzelew = nullptr;
        FormPostepWydruku = nullptr;
        frmPreview = nullptr;
        DataModuleFak = nullptr;
        printer::discard();
    }

    // Sets added later are listed lower (the list shows the newest first).
    int dodaj(int ilosc, qint64 pierwszy, const QString& lekarz, bool wydrukowany = false, int rodzaj = 0)
    {
        zestawy::Zestaw s;
        s.rodzaj = rodzaj;
        s.wprowadzony = QDateTime::currentDateTime().addSecs(-60 * ++m_dodane);
        s.ilosc = ilosc;
        s.pierwszy = pierwszy;
        s.lekarz = lekarz;
        s.wydrukowany = wydrukowany;
        return zestawy::zapisz(dm, s);
    }

    void zaznacz(const QList<int>& ids)
    {
        okno->FormActivate();
        okno->ListViewZestawy->clearSelection();
        for (int i = 0; i < okno->ListViewZestawy->topLevelItemCount(); ++i) {
            QTreeWidgetItem* w = okno->ListViewZestawy->topLevelItem(i);
            if (ids.contains(TFormDrukRecept::IdWiersza(w)))
                w->setSelected(true);
        }
    }

    // The preview answers: "Drukuj", then the page-range dialog with `wybor` (nothing: cancelled).
    // `potem` queues the answers to what follows the range dialog.
    void drukujWPodgladzie(std::function<void(TFormPostepWydruku*)> wybor, std::function<void()> potem = {})
    {
        auto& d = testenv::dialogs();
        d.expectModal([&d, wybor, potem](QDialog* okno) {
            auto* podglad = static_cast<TfrmPreview*>(okno);
            d.expectModal([wybor](QDialog* z) {
                auto* zakres = static_cast<TFormPostepWydruku*>(z);
                if (!wybor)
                    return 2;
                zakres->FormActivate();
                wybor(zakres);
                zakres->Button3Click();
                return zakres->result();
            });
            if (potem)
                potem();
            podglad->Button5Click();
            return 0;
        });
    }

    _DaneRecepty wczytaj(int id)
    {
        _DaneRecepty z;
        EXPECT_TRUE(dm.WczytajZestawZBazy(id, z));
        return z;
    }

    // The texts of the messages shown (not of the questions and windows), in order.
    static QStringList komunikaty()
    {
        QStringList t;
        for (const dialogs::Request& r : testenv::dialogs().shown())
            if (r.kind == dialogs::Kind::Message)
                t << r.text;
        return t;
    }

    // The "Wydruk" column of a listed set, and whether its row is selected.
    QString wydrukNaLiscie(int id, bool* zaznaczony = nullptr) const
    {
        for (int i = 0; i < okno->ListViewZestawy->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* w = okno->ListViewZestawy->topLevelItem(i);
            if (TFormDrukRecept::IdWiersza(w) != id)
                continue;
            if (zaznaczony)
                *zaznaczony = w->isSelected();
            return w->text(KolWydruk);
        }
        ADD_FAILURE() << "set " << id << " not listed";
        return {};
    }

    // Three forms a page, no covers, no receipts: a short print.
    void krotkiWydruk()
    {
        okno->AdvOfficePageUstawienia->AdvComboBoxLiczbaRecept->setCurrentIndex(1);
        okno->AdvOfficePageUstawienia->AdvComboBoxOkladkaBloczka->setCurrentIndex(0);
        okno->AdvOfficePageUstawienia->AdvOfficeCheckBoxStosCombo->setCurrentIndex(0);
        okno->AdvOfficePageUstawienia->AdvOfficeCheckBoxPokwitowanie->setChecked(false);
    }

    TDataModuleFak dm;
    std::unique_ptr<TFormDrukRecept> okno;
    QString pdf;
    int m_dodane = 0;
};

const QString kPominiete = QStringLiteral(
    "Przynajmniej jeden zestaw nie zostanie wydrukowany gdyż zaznaczono, że został już wydrukowany!\n\nJeżeli "
    "chcesz ponownie wydrukować taki zestaw to zaznacz go i kliknij przycisk Odznacz status [Wydruk].");

TEST_F(DrukZestawow, DwaZestawyWStosieZOkladkamiIPokwitowaniami)
{
    const int a = dodaj(10, 1000, QStringLiteral("lek. Jan Nowak"));
    const int b = dodaj(7, 2000, QStringLiteral("lek. Anna Kowalska"));
    zaznacz({a, b});
    okno->AdvOfficePageUstawienia->AdvComboBoxLiczbaRecept->setCurrentIndex(1);        // 3 a page
    okno->AdvOfficePageUstawienia->AdvComboBoxLiczbaReceptWBloczku->setCurrentIndex(0); // automatic: 10 / 3 -> 4
    okno->AdvOfficePageUstawienia->AdvComboBoxOkladkaBloczka->setCurrentIndex(2);       // one cover with the receipt
    okno->AdvOfficePageUstawienia->AdvOfficeCheckBoxStosCombo->setCurrentIndex(1);      // stack order aligned to pads
    okno->AdvOfficePageUstawienia->AdvOfficeCheckBoxPokwitowanie->setChecked(true);
    drukujWPodgladzie([](TFormPostepWydruku* z) { z->AdvOfficeRadioButton2->setChecked(true); },
                      [] { testenv::dialogs().expectQuestion(dialogs::Yes); });
    okno->DrukujZestawy(okno->ButtonZestawy);

    // Pads of 5 entries (a cover and 4 forms): set a 3 pads, set b 2 pads, 25 entries. Five
    // pads raised to six, three side by side: L = 10 form pages, then the two receipts.
    const QList<_DaneRecepty>& lista = FormPrzelew->lista.recepty;
    ASSERT_EQ(lista.size(), 25);
    EXPECT_EQ(FormPrzelew->naPaczke, 5);
    EXPECT_EQ(FormPrzelew->liczbaStron, 10);
    ASSERT_EQ(pdftools::liczbaStron(pdf), 12);
    EXPECT_EQ(pdftools::rozmiarStronyMm(pdf), QSize(297, 210));

    // Every form number on the page the stack order gives it: entry e on page e % 10 + 1.
    for (int e = 0; e < lista.size(); ++e) {
        const _DaneRecepty& r = lista.at(e);
        if (r.pusta || r.okladka)
            continue;
        const QString tekst = pdftools::tekstStrony(pdf, e % 10 + 1);
        EXPECT_TRUE(tekst.contains(r.numerRecepty)) << "entry " << e << " " << r.numerRecepty.toStdString();
    }
    // The scanner reads each number's code on that page.
    QList<QStringList> kody;
    for (int strona = 1; strona <= 10; ++strona)
        kody << pdftools::kodyStrony(pdf, strona, 200);
    for (int e = 0; e < lista.size(); ++e) {
        const _DaneRecepty& r = lista.at(e);
        if (r.pusta || r.okladka)
            continue;
        EXPECT_TRUE(kody.at(e % 10).contains(r.numerRecepty))
            << "entry " << e << " " << r.numerRecepty.toStdString() << " page " << e % 10 + 1 << ": "
            << kody.at(e % 10).join(QLatin1Char(' ')).toStdString();
    }
    const QString p11 = pdftools::tekstStrony(pdf, 11);
    EXPECT_TRUE(p11.contains(QStringLiteral("Pokwitowanie odbioru recept")));
    EXPECT_TRUE(p11.contains(QStringLiteral("lek. Jan Nowak")));
    EXPECT_TRUE(p11.contains(zestawy::numer(1000)));
    EXPECT_TRUE(p11.contains(zestawy::numer(1009)));
    EXPECT_TRUE(p11.contains(QRegularExpression(QStringLiteral("Liczba recept:\\s+10\\b"))));
    const QString p12 = pdftools::tekstStrony(pdf, 12);
    EXPECT_TRUE(p12.contains(QStringLiteral("lek. Anna Kowalska")));
    EXPECT_TRUE(p12.contains(QRegularExpression(QStringLiteral("Liczba recept:\\s+7\\b"))));

    // "Tak" to the marking question: both sets printed today.
    const QStringList teksty = testenv::dialogs().texts();
    ASSERT_FALSE(teksty.isEmpty());
    EXPECT_EQ(teksty.last(),
              QStringLiteral("Czy chcesz zaznaczyć wydrukowane zestawy jako wydrukowane?\r\n\r\nLiczba zestawów: 2"));
    for (int id : {a, b}) {
        const _DaneRecepty z = wczytaj(id);
        EXPECT_TRUE(z.druk);
        EXPECT_EQ(z.data_druk.date(), QDate::currentDate());
    }
    EXPECT_TRUE(testenv::dialogs().allAnswered());
}

TEST_F(DrukZestawow, ZakresStronISzescNaStronieA3)
{
    const int a = dodaj(20, 1000, QStringLiteral("lek. Jan Nowak"));
    zaznacz({a});
    printer::setPageSize(QPageSize(QPageSize::A3));
    okno->AdvOfficePageUstawienia->AdvComboBoxLiczbaRecept->setCurrentIndex(2);          // 6 a page
    okno->AdvOfficePageUstawienia->AdvOfficeCheckBoxStosCombo->setCurrentIndex(0);
    okno->AdvOfficePageUstawienia->AdvComboBoxOkladkaBloczka->setCurrentIndex(0);
    okno->AdvOfficePageUstawienia->AdvOfficeCheckBoxPokwitowanie->setChecked(false);
    drukujWPodgladzie(
        [](TFormPostepWydruku* z) {
            z->AdvOfficeRadioButtonWybranyZakres->setChecked(true);
            z->AdvSpinEditOd->setValue(2);
            z->AdvSpinEditDo->setValue(3);
        },
        [] { testenv::dialogs().expectMessage(); });
    okno->DrukujZestawy(okno->ButtonZestawy);
    EXPECT_TRUE(testenv::dialogs().allAnswered());
    ASSERT_EQ(pdftools::liczbaStron(pdf), 2);   // pages 2 and 3 of 4
    EXPECT_EQ(pdftools::rozmiarStronyMm(pdf), QSize(297, 420));
    const QString p1 = pdftools::tekstStrony(pdf, 1);
    EXPECT_TRUE(p1.contains(zestawy::numer(1006)));
    EXPECT_TRUE(p1.contains(zestawy::numer(1011)));
    EXPECT_FALSE(p1.contains(zestawy::numer(1005)));
    // Forms 7 to 18 of 20 printed: nothing to mark, nothing asked; the user is told which numbers
    // would go to paper again with the set.
    EXPECT_FALSE(wczytaj(a).druk);
    EXPECT_EQ(testenv::dialogs().texts().last(),
              QStringLiteral("Następujące zestawy wydrukowano tylko w części, więc nie zaznaczono ich jako wydrukowane:\n"
                             "\n[lek. Jan Nowak NZOZ]: wydrukowano recepty o numerach od ") +
                  zestawy::numer(1006) + QStringLiteral(" do ") + zestawy::numer(1017) +
                  QStringLiteral(" (liczba recept: 12)\n\nNumer recepty może być użyty tylko raz: jeżeli wydrukujesz te "
                                 "zestawy ponownie w całości, recepty o tych numerach z jednego z wydruków należy "
                                 "zniszczyć."));
}

TEST_F(DrukZestawow, AnulowanyLubNieudanyWydrukNiczegoNieZaznacza)
{
    const int a = dodaj(3, 1000, QStringLiteral("lek. Jan Nowak"));
    zaznacz({a});
    drukujWPodgladzie(nullptr);   // the range dialog cancelled
    okno->DrukujZestawy(okno->ButtonZestawy);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(wczytaj(a).druk);

    // The printer cannot start: the user is told, nothing is marked, no question is asked.
    printer::usePdfOutput(testenv::path("brak") + QStringLiteral("/nie/ma/wydruk.pdf"));
    zaznacz({a});
    drukujWPodgladzie([](TFormPostepWydruku*) {}, [] { testenv::dialogs().expectMessage(); });
    okno->DrukujZestawy(okno->ButtonZestawy);
    EXPECT_FALSE(wczytaj(a).druk);
    const QStringList teksty = testenv::dialogs().texts();
    ASSERT_FALSE(teksty.isEmpty());
    EXPECT_TRUE(teksty.last().startsWith(QStringLiteral("Wydruk nie powiódł się.")));
    EXPECT_TRUE(testenv::dialogs().allAnswered());
}

TEST_F(DrukZestawow, PominieteWydrukowaneIBrakRecept)
{
    const int a = dodaj(3, 1000, QStringLiteral("lek. Jan Nowak"), true);
    zaznacz({a});
    testenv::dialogs().expectMessage();
    okno->DrukujZestawy(okno->ButtonZestawy);
    EXPECT_EQ(testenv::dialogs().texts(), QStringList{QStringLiteral("Brak recept do wydruku")});
    // The hidden "Drukuj zestaw" prints a set already marked printed.
    EXPECT_TRUE(okno->ButtonDrukuj->isHidden());
    zaznacz({a});
    drukujWPodgladzie(nullptr);
    okno->DrukujZaznaczony();
    EXPECT_EQ(FormPrzelew->lista.recepty.size(), 3);
}

// The list shows two sets, both selected; another program holds the whole data file, or deletes
// the second set. "Drukuj zestawy" ends with one message that says so: the program's "in use"
// reason, the list left as it was; or the deleted set by prescriber, provider and numbers, the list
// refreshed without it and the other set still selected. Nothing is printed; the next press prints
// what the list then holds.
TEST_F(DrukZestawow, ZestawUsunietyLubPlikTrzymanyWInnymProgramie)
{
    using testenv::DrugiProgram;
    const int a = dodaj(25, 1000, QStringLiteral("lek. Jan Nowak"));
    const int b = dodaj(25, 2000, QStringLiteral("lek. Anna Kowalska"));
    dm.ADOBaza.runDirect(QStringLiteral("pragma busy_timeout=300")); // the program waits five seconds
    const struct {
        bool usun; // the second set deleted, else the file held
        QString komunikat;
        QList<int> potem; // listed and selected afterwards
    } przypadki[] = {
        {false,
         QStringLiteral("Nie można wczytać zestawu z bazy danych: [lek. Jan Nowak NZOZ]\n\nPowód: plik z danymi jest "
                        "używany przez inny program."),
         {a, b}},
        {true,
         QStringLiteral("Wybranego zestawu nie ma już w pliku z danymi, ponieważ usunięto go w innym programie:\n\n"
                        "[lek. Anna Kowalska NZOZ], numery od ") +
             zestawy::numer(2000) + QStringLiteral(" do ") + zestawy::numer(2024) +
             QStringLiteral(" (liczba recept: 25)\n\nNiczego nie wydrukowano. Lista zestawów została odświeżona."),
         {a}},
    };
    const auto listaIZaznaczone = [&] {
        QList<int> ids, zaznaczone;
        for (int i = 0; i < okno->ListViewZestawy->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* w = okno->ListViewZestawy->topLevelItem(i);
            ids << TFormDrukRecept::IdWiersza(w);
            if (w->isSelected())
                zaznaczone << TFormDrukRecept::IdWiersza(w);
        }
        return std::pair{ids, zaznaczone};
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.usun ? "deleted" : "held");
        zaznacz({a, b});
        krotkiWydruk();
        testenv::dialogs().clear();
        FormPrzelew->lista = __RecpetyDruk();
        std::unique_ptr<DrugiProgram> trzyma;
        if (p.usun) {
            ASSERT_TRUE(DrugiProgram::zmien(dm.ADOBaza.path(), DrugiProgram::usun({b})));
        } else {
            trzyma = std::make_unique<DrugiProgram>(dm.ADOBaza.path(), DrugiProgram::trzymajPlik());
            ASSERT_TRUE(trzyma->trzyma());
        }
        testenv::dialogs().expectMessage();
        okno->DrukujZestawy(okno->ButtonZestawy);
        EXPECT_EQ(komunikaty(), QStringList{p.komunikat});
        EXPECT_TRUE(testenv::dialogs().allAnswered()); // no preview
        EXPECT_EQ(listaIZaznaczone(), std::pair(p.potem, p.potem));
        trzyma.reset();

        // The next press prints the sets listed and selected, without a word.
        testenv::dialogs().clear();
        drukujWPodgladzie(nullptr);
        okno->DrukujZestawy(okno->ButtonZestawy);
        EXPECT_EQ(komunikaty(), QStringList());
        EXPECT_TRUE(testenv::dialogs().allAnswered());
        EXPECT_EQ(FormPrzelew->lista.recepty.size(), 25 * p.potem.size());
    }
}

// The list shows two sets unprinted; another program prints them and marks them printed. Then
// "Drukuj zestawy" here goes by the marks as stored: a set marked there is skipped with the
// notice, and with both marked nothing is printed and no preview opens. The list then shows the
// marks as stored, the selection kept.
TEST_F(DrukZestawow, ZestawWydrukowanyWInnymProgramieNieJestDrukowanyPonownie)
{
    const int a = dodaj(25, 1000, QStringLiteral("lek. Jan Nowak"));
    const int b = dodaj(25, 2000, QStringLiteral("lek. Anna Kowalska"));
    const struct {
        QList<int> oznaczone;       // by the other program
        QStringList komunikaty;
        qint64 drukowany;           // the first number printed; 0: nothing
    } przypadki[] = {
        {{a}, {kPominiete}, 2000},
        {{a, b}, {QStringLiteral("Brak recept do wydruku")}, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.oznaczone.size());
        ASSERT_TRUE(dm.UstawWydrukowany(a, false, {}));
        ASSERT_TRUE(dm.UstawWydrukowany(b, false, {}));
        zaznacz({a, b});
        krotkiWydruk();
        ASSERT_EQ(wydrukNaLiscie(a), QString());
        ASSERT_EQ(wydrukNaLiscie(b), QString());
        for (const int id : p.oznaczone)
            ASSERT_TRUE(testenv::DrugiProgram::zmien(dm.ADOBaza.path(), testenv::DrugiProgram::oznaczWydrukowany(id)));

        testenv::dialogs().clear();
        FormPrzelew->lista = __RecpetyDruk();
        for (int i = 0; i < p.komunikaty.size(); ++i)
            testenv::dialogs().expectMessage();
        if (p.drukowany)
            drukujWPodgladzie(nullptr);   // the preview shows it; the range dialog cancelled
        okno->DrukujZestawy(okno->ButtonZestawy);
        EXPECT_EQ(komunikaty(), p.komunikaty);
        EXPECT_TRUE(testenv::dialogs().allAnswered());
        const QList<_DaneRecepty>& lista = FormPrzelew->lista.recepty;
        if (p.drukowany) {
            ASSERT_EQ(lista.size(), 25);
            EXPECT_EQ(lista.first().numerRecepty, zestawy::numer(p.drukowany));
            EXPECT_EQ(lista.last().numerRecepty, zestawy::numer(p.drukowany + 24));
        } else {
            EXPECT_TRUE(lista.isEmpty());
        }
        for (const int id : {a, b}) {
            bool zaznaczony = false;
            EXPECT_EQ(wydrukNaLiscie(id, &zaznaczony), p.oznaczone.contains(id) ? QStringLiteral("tak") : QString()) << id;
            EXPECT_TRUE(zaznaczony) << id;
        }
    }
}

// While this program's preview is open, another program changes what is printed: moves the
// first set onto other numbers, marks it printed itself (a second preview printed it), types a
// patient or the prescriber's telephone into it, splits it, or deletes both sets; or the page-range
// dialog prints only some pages. The paper carries the sets as the preview shows them; "Tak" to the
// mark then marks every stored set all of whose numbers went to paper, whatever else changed in it,
// and one message names each set changed and not marked, marked although changed, or printed
// twice, with the numbers on this paper. Where the other program commits while the mark waits for
// the write lock, the mark decides on the sets as that commit left them.
TEST_F(DrukZestawow, ZaznaczenieWydrukuDotyczyNumerowNaPapierze)
{
    enum Sekcja { Brak, Niezaznaczone, Dwukrotnie, MimoZmian, Czesciowo };
    const QString wstep[] = {
        {},
        QStringLiteral("Następujących zestawów nie zaznaczono jako wydrukowane, ponieważ w czasie wydruku zmieniono je "
                       "lub usunięto w innym programie (wydrukowano je w postaci sprzed tej zmiany):\n"),
        QStringLiteral("Następujące zestawy w czasie tego wydruku zaznaczono jako wydrukowane w innym programie; "
                       "jeżeli tam je wydrukowano, te same numery recept są teraz na dwóch wydrukach:\n"),
        QStringLiteral("Następujące zestawy zaznaczono jako wydrukowane, choć w czasie wydruku zmieniono je w innym "
                       "programie; ich recepty wydrukowano z danymi sprzed tej zmiany:\n"),
        QStringLiteral("Następujące zestawy wydrukowano tylko w części, więc nie zaznaczono ich jako wydrukowane:\n"),
    };
    const QString koniec[] = {
        {},
        QStringLiteral("\n\nOdszukaj te recepty w wydruku: nie odpowiadają one zestawom zapisanym teraz w pliku z danymi."),
        QStringLiteral("\n\nNumer recepty może być użyty tylko raz: jeżeli recepty o tych numerach wydrukowano dwa razy, "
                       "recepty z jednego z wydruków należy zniszczyć."),
        {},
        QStringLiteral("\n\nNumer recepty może być użyty tylko raz: jeżeli wydrukujesz te zestawy ponownie w całości, "
                       "recepty o tych numerach z jednego z wydruków należy zniszczyć."),
    };
    const auto wiersz = [](const char* kto, const char* co, qint64 od, int ile, bool zNumerami) {
        return QStringLiteral("\n[") + QString::fromUtf8(kto) + QStringLiteral(" NZOZ]: ") +
               (*co ? QString::fromUtf8(co) + QStringLiteral("; ") : QString()) +
               (zNumerami ? QStringLiteral("wydrukowano recepty o numerach od ") + zestawy::numer(od) +
                                QStringLiteral(" do ") + zestawy::numer(od + ile - 1)
                          : QStringLiteral("wydrukowano recepty bez numerów")) +
               QStringLiteral(" (liczba recept: %1)").arg(ile);
    };
    enum Zmiana { Nic, Przeniesiony, Skrocony, Oznaczony, Odblokowany, Pacjent, Telefon, Podzielony, Usuniete };
    const struct {
        const char* przypadek;
        Zmiana zmiana;
        int iloscA;              // forms of the first set (the second has 25)
        int rodzajA;             // its kind: coded, or uncoded Rp
        bool wCzasieZapisu;      // committed while the mark waits for the lock, else before "Drukuj"
        int doStrony;            // pages 1 to this printed; 0: all
        int pytanie;             // "Liczba zestawów": the sets the mark would mark; 0: no question
        bool a, b, nowy;         // marked afterwards (the first set, the second, a split's new set)
        Sekcja sekcja;
        const char* opisA;       // its line of the message; null: none
        const char* opisB;
        bool ponownie = false;   // the first set stored as printed, both printed with "Drukuj zestaw"
    } przypadki[] = {
        {"moved", Przeniesiony, 25, 0, false, 0, 1, false, true, false, Niezaznaczone, "zmieniono jego numery recept",
         nullptr},
        // Its last five numbers are on the paper but in no set now.
        {"cut short", Skrocony, 25, 0, false, 0, 2, true, true, false, MimoZmian, "zmieniono jego numery recept",
         nullptr},
        {"printed in another program", Oznaczony, 25, 0, false, 0, 1, true, true, false, Dwukrotnie, "", nullptr},
        // Printed again on purpose; the other program cleared its mark meanwhile.
        {"printed again, its mark cleared meanwhile", Odblokowany, 25, 0, false, 0, 2, true, true, false, Brak, nullptr,
         nullptr, true},
        {"printed again, still marked", Nic, 25, 0, false, 0, 1, true, true, false, Brak, nullptr, nullptr, true},
        {"patient typed in", Pacjent, 25, 0, false, 0, 2, true, true, false, MimoZmian, "zmieniono dane pacjenta",
         nullptr},
        {"telephone changed", Telefon, 25, 0, false, 0, 2, true, true, false, MimoZmian, "zmieniono dane lekarza",
         nullptr},
        {"split", Podzielony, 600, 0, false, 0, 3, true, true, true, Brak, nullptr, nullptr},
        {"both deleted", Usuniete, 25, 0, false, 0, 0, false, false, false, Niezaznaczone, "usunięto go",
         "usunięto go"},
        // Pages 1-9 hold the first set's 25 forms and 2 of the second's: those 2 would print again.
        {"a page range", Nic, 25, 0, false, 9, 1, true, false, false, Czesciowo, nullptr, ""},
        // Pages 1-100 hold the first 300 forms of the set of 600: the split's first part.
        {"a page range of a split set", Podzielony, 600, 0, false, 100, 1, true, false, false, Brak, nullptr, nullptr},
        // Pages 1-5 hold 15 of the first set's 25 forms: nothing to mark, nothing asked.
        {"a page range within a set", Nic, 25, 0, false, 5, 0, false, false, false, Czesciowo, "", nullptr},
        {"printed in another program while the mark waits", Oznaczony, 25, 0, true, 0, 2, true, true, false,
         Dwukrotnie, "", nullptr},
        {"split while the mark waits", Podzielony, 600, 0, true, 0, 2, true, true, true, Brak, nullptr, nullptr},
        {"patient typed in while the mark waits", Pacjent, 25, 0, true, 0, 2, true, true, false, MimoZmian,
         "zmieniono dane pacjenta", nullptr},
        // A set without numbers is marked when printed whole and stored as printed.
        {"uncoded, patient typed in", Pacjent, 25, 1, false, 0, 1, false, true, false, Niezaznaczone,
         "zmieniono dane pacjenta", nullptr},
        {"uncoded, a page range", Nic, 25, 1, false, 9, 1, true, false, false, Czesciowo, nullptr, ""},
    };
    qint64 baza = 10000;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.przypadek);
        baza += 10000;
        const int a = dodaj(p.iloscA, baza, QStringLiteral("lek. Jan Nowak"), p.ponownie, p.rodzajA);
        const int b = dodaj(25, baza + 1000, QStringLiteral("lek. Anna Kowalska"));
        zaznacz({a, b});
        krotkiWydruk();
        QFile::remove(pdf);
        testenv::dialogs().clear();
        const QString plik = dm.ADOBaza.path();
        QStringList zmiana;
        switch (p.zmiana) {
        case Przeniesiony:
            zmiana = testenv::DrugiProgram::przeniesNumery(a, zestawy::numer(baza + 5000), zestawy::numer(baza + 5024));
            break;
        case Skrocony:
            zmiana = testenv::DrugiProgram::przeniesNumery(a, zestawy::numer(baza), zestawy::numer(baza + 19));
            break;
        case Odblokowany: zmiana = testenv::DrugiProgram::odblokuj(a); break;
        case Oznaczony: zmiana = testenv::DrugiProgram::oznaczWydrukowany(a); break;
        case Pacjent: zmiana = testenv::DrugiProgram::wpiszPacjenta(a, QStringLiteral("Maria Zięba")); break;
        case Telefon: zmiana = testenv::DrugiProgram::zmienTelefon(a, QStringLiteral("600 700 800")); break;
        case Podzielony: zmiana = testenv::DrugiProgram::podziel(a); break;
        case Usuniete: zmiana = testenv::DrugiProgram::usun({a, b}); break;
        case Nic: break;
        }
        // Held uncommitted from before the print list is built, committed when the mark waits.
        std::unique_ptr<testenv::DrugiProgram> drugi;
        if (p.wCzasieZapisu) {
            drugi = std::make_unique<testenv::DrugiProgram>(plik, zmiana);
            ASSERT_TRUE(drugi->trzyma());
            drugi->zatwierdzGdyCzeka(dm.ADOBaza);
        }
        const bool komunikat = p.opisA || p.opisB;
        // Otherwise the other program changes the sets while the preview is open, before "Drukuj".
        drukujWPodgladzie(
            [&p](TFormPostepWydruku* z) {
                if (!p.doStrony)
                    return;
                z->AdvOfficeRadioButtonWybranyZakres->setChecked(true);
                z->AdvSpinEditOd->setValue(1);
                z->AdvSpinEditDo->setValue(p.doStrony);
            },
            [&] {
                if (!zmiana.isEmpty() && !drugi) {
                    EXPECT_TRUE(testenv::DrugiProgram::zmien(plik, zmiana));
                }
                if (p.pytanie)
                    testenv::dialogs().expectQuestion(dialogs::Yes);
                if (komunikat)
                    testenv::dialogs().expectMessage();
            });
        okno->DrukujZestawy(p.ponownie ? nullptr : okno->ButtonZestawy);
        EXPECT_TRUE(testenv::dialogs().allAnswered());
        if (drugi) {
            EXPECT_TRUE(drugi->czekano());
            EXPECT_TRUE(drugi->zatwierdzil());
        }

        // The paper: both sets as they were when the preview was made, 3 forms a page.
        const int strony = p.doStrony ? p.doStrony : (p.iloscA + 25 + 2) / 3;
        const int ostatni = std::min(3 * strony, p.iloscA + 25) - 1; // the last form printed
        ASSERT_EQ(pdftools::liczbaStron(pdf), strony);
        EXPECT_EQ(pdftools::tekstStrony(pdf, 1).contains(zestawy::numer(baza)), p.rodzajA == 0);
        EXPECT_TRUE(pdftools::tekstStrony(pdf, strony)
                        .contains(zestawy::numer(ostatni < p.iloscA ? baza + ostatni : baza + 1000 + ostatni - p.iloscA)));

        QString wiersze;
        // The forms of each set on the pages printed.
        const int naPapierzeA = p.doStrony ? std::min(p.iloscA, 3 * p.doStrony) : p.iloscA;
        const int naPapierzeB = p.doStrony ? std::clamp(3 * p.doStrony - p.iloscA, 0, 25) : 25;
        if (p.opisA)
            wiersze += wiersz("lek. Jan Nowak", p.opisA, baza, naPapierzeA, p.rodzajA == 0);
        if (p.opisB)
            wiersze += wiersz("lek. Anna Kowalska", p.opisB, baza + 1000, naPapierzeB, true);
        QStringList oczekiwane;
        if (p.pytanie)
            oczekiwane << QStringLiteral("Czy chcesz zaznaczyć wydrukowane zestawy jako wydrukowane?\r\n\r\nLiczba zestawów: %1")
                              .arg(p.pytanie);
        if (komunikat)
            oczekiwane << wstep[p.sekcja] + wiersze + koniec[p.sekcja];
        const QStringList teksty = testenv::dialogs().texts();
        ASSERT_GE(teksty.size(), oczekiwane.size());
        EXPECT_EQ(teksty.mid(teksty.size() - oczekiwane.size()), oczekiwane);

        _DaneRecepty z;
        if (p.zmiana == Usuniete) {
            EXPECT_FALSE(dm.WczytajZestawZBazy(a, z));
            EXPECT_FALSE(dm.WczytajZestawZBazy(b, z));
            continue;
        }
        const _DaneRecepty teraz = wczytaj(a);
        EXPECT_EQ(teraz.druk, p.a);
        if (p.rodzajA == 0) {
            EXPECT_EQ(teraz.recepty_start, zestawy::numer(p.zmiana == Przeniesiony ? baza + 5000 : baza));
        }
        EXPECT_EQ(wczytaj(b).druk, p.b);
        EXPECT_EQ(wydrukNaLiscie(a), p.a ? QStringLiteral("tak") : QString());
        EXPECT_EQ(wydrukNaLiscie(b), p.b ? QStringLiteral("tak") : QString());
        if (p.zmiana == Podzielony) {
            // The split's new part: the set's last 300 numbers.
            ASSERT_TRUE(dm.WykonajSQL(QStringLiteral("select idz from ZESTAWY_RECEPT where recepty_start = :p"), true,
                                      {{QStringLiteral(":p"), zestawy::numer(baza + 300)}}));
            ASSERT_EQ(dm.ADOQuery.recordCount(), 1);
            const int nowy = dm.ADOQuery.asInteger(QStringLiteral("idz"));
            EXPECT_EQ(teraz.recepty_end, zestawy::numer(baza + 299));
            EXPECT_EQ(wczytaj(nowy).recepty_end, zestawy::numer(baza + 599));
            EXPECT_EQ(wczytaj(nowy).druk, p.nowy);
            EXPECT_EQ(wydrukNaLiscie(nowy), p.nowy ? QStringLiteral("tak") : QString());
        }
    }
}

TEST_F(DrukZestawow, UstawieniaKopiowaneZOgraniczeniami)
{
    zaznacz({});
    TStronaUstawienWydruku* strona = okno->AdvOfficePageUstawienia;
    const struct {
        QLineEdit* TStronaUstawienWydruku::*pole;
        int* zmienna;
        const char* wpisane;
        int wynik;
    } przypadki[] = {
        {&TStronaUstawienWydruku::AdvEditWysRamkaPacjent, &gRecDrukRamkaPacjent, "20", 30},
        {&TStronaUstawienWydruku::AdvEditSzerRamkaOddzial, &gRecDrukSzerokoscOddzial, "65", 60},
        {&TStronaUstawienWydruku::AdvEditWysRamkaSwiadczeniodawca, &gRecDrukRamkaGorna, "25", 30},
        {&TStronaUstawienWydruku::AdvEditWysRamkaDaneLekarz, &gRecDrukRamkaDolna, "95", 90},
        {&TStronaUstawienWydruku::AdvEditZwiekszRamkeDaneLekarza, &gRecZwiekszRamkeDaneLekarza, "40", 30},
        // A date frame over 0.7 of the bottom frame (now 90) becomes half of it.
        {&TStronaUstawienWydruku::AdvEditWysRamkaDataWystawienia, &gRecDrukRamkaDataWystawienia, "70", 45},
    };
    for (const auto& p : przypadki)
        (strona->*p.pole)->setText(QString::fromUtf8(p.wpisane));
    okno->AdvOfficePageUstawienia->AdvEditStopka1->setText(QStringLiteral("Stopka pierwsza"));
    testenv::dialogs().expectMessage();   // nothing selected
    okno->DrukujZestawy(okno->ButtonZestawy);
    for (const auto& p : przypadki) {
        EXPECT_EQ(*p.zmienna, p.wynik) << p.wpisane;
        EXPECT_EQ((strona->*p.pole)->text(), QString::number(p.wynik)) << p.wpisane;
    }
    EXPECT_EQ(ReceptyStopka, QStringLiteral("Stopka pierwsza"));
    // Values inside the bounds stay as typed: the bottom frame 10 has no lower bound, the date
    // frame 6 is within 0.7 of it.
    okno->AdvOfficePageUstawienia->AdvEditWysRamkaDaneLekarz->setText(QStringLiteral("10"));
    okno->AdvOfficePageUstawienia->AdvEditWysRamkaDataWystawienia->setText(QStringLiteral("6"));
    okno->AdvOfficePageUstawienia->AdvEditZwiekszRamkeDaneLekarza->setText(QStringLiteral("10"));
    testenv::dialogs().expectMessage();
    okno->DrukujZestawy(okno->ButtonZestawy);
    EXPECT_EQ(gRecDrukRamkaDolna, 10);
    EXPECT_EQ(gRecDrukRamkaDataWystawienia, 6);
    EXPECT_EQ(gRecZwiekszRamkeDaneLekarza, 10);
}

// On the queue with unequal strips (12 mm at the left of A4 lying, 5 mm at its right) the default
// forms, 93 mm wide from 3 mm with gaps of 6 mm, reach beyond the printable area at the third form:
// the user is told which and by how much before anything prints. Every form's foot lies in the
// strip under the page: told only when a frame is printed there, an empty foot loses nothing.
// "Wróć" prints nothing and marks nothing; "Drukuj mimo to" prints through the queue. Forms 88 mm
// wide and 195 mm high fit and print without a word.
TEST_F(DrukZestawow, FormularzePozaObszaremDrukuSaZgloszonePrzedWydrukiem)
{
    SKIP_WITHOUT_TEST_QUEUES();
    const int a = dodaj(3, 1000, QStringLiteral("lek. Jan Nowak"));
    TStronaUstawienWydruku* strona = okno->AdvOfficePageUstawienia;
    // Three forms a sheet, no cover, no receipt, no frame, no lines and no cutting marks (forms
    // printed on ready blanks): the window shows the settings when it opens, and again when the
    // set is chosen.
    DrukarkaNazwa = testprinters::kUnevenQueue;
    ReceptyLiczba = 1;
    ReceptyDrukujOkladkeBloczka = 0;
    DrukujPokwitowanie = false;
    const auto uklad = [strona](bool ramka, bool linie, bool podzial) {
        strona->AdvOfficeCheckBoxRamka->setChecked(ramka);
        strona->AdvOfficeCheckBoxRysujLinie->setChecked(linie);
        strona->AdvOfficeCheckBoxLiniePodzialu->setChecked(podzial);
    };
    zaznacz({a});
    uklad(false, false, false);
    strona->AdvComboBoxLiczbaReceptChange();   // the queue, with A4 lying
    ASSERT_EQ(printer::currentName(), testprinters::kUnevenQueue);
    ASSERT_EQ(strona->AdvEditRecSzer->text(), QStringLiteral("93,00"));
    ASSERT_EQ(strona->AdvEditRecMargX->text(), QStringLiteral("3,00"));
    ASSERT_EQ(strona->AdvEditOdstep->text(), QStringLiteral("6,00"));
    // Every form's foot also lies in the strip of 7 mm under the page, 3 + 3 + 202 mm from the top of
    // a page 210 mm high; with none of them nothing is printed there. One form a sheet, which keeps
    // A4 lying, has just under 200 mm down the page: it is named with the offset and the height that fit.
    const auto uwagaO = [](const QString& miejsca) {
        return QStringLiteral("Na drukarce [VelsanoTestUneven] (papier A4, poziomo) część recept wychodzi poza "
                              "obszar, który drukarka może zadrukować:\r\n") +
               miejsca +
               QStringLiteral("\r\n\r\nTego, co leży poza tym obszarem, drukarka nie wydrukuje, a uciętego kodu "
                              "kreskowego nie da się odczytać. Przy 3 receptach na stronie „Wyznacz automatycznie "
                              "parametry recepty” nie da na tej drukarce recept tak szerokich jak kod kreskowy numeru "
                              "recepty (85,7 mm) przy żadnym marginesie. Wróć i wybierz w polu „Liczba recept na "
                              "stronie” wartość „1” i wpisz w polu „Odstęp pierwszej recepty od góry” wartość 0 i w "
                              "polu „Wysokość” wartość nie większą niż 199 albo drukuj mimo to.");
    };
    const QString kodyPoza = QStringLiteral("kod numeru recepty o 10,2 mm, kod REGON o 11,8 mm, kod PWZ o 5,2 mm");
    const QString uwaga = uwagaO(QStringLiteral("\r\n- trzecia recepta na arkuszu: ") + kodyPoza);
    const auto pytanie = [] {
        for (const dialogs::Request& r : testenv::dialogs().shown())
            if (r.kind == dialogs::Kind::Task)
                return r;
        return dialogs::Request{};
    };

    // "Wróć": no preview, nothing printed, nothing marked.
    // The preview prints under the title "Wydruk": the job is the file that was not there before.
    const QStringList wydrukiPrzedtem = wydrukkolejki::pliki(QStringLiteral("Wydruk"));
    testenv::dialogs().clear();
    testenv::dialogs().expect(dialogs::Kind::Task, [](const dialogs::Request& q) {
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                ADD_FAILURE() << "the question is not shown";
                return;
            }
            const QImage obraz = box->grab().toImage();
            zrzuty::sprawdzOkno(*box);
            const QString folder = qEnvironmentVariable("VELSANO_ZRZUTY");
            const QString nazwa = QStringLiteral("poza_obszarem_druku.png");
            EXPECT_TRUE(obraz.save(folder.isEmpty() ? testenv::path(nazwa) : QDir(folder).filePath(nazwa)));
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QStringLiteral("Wróć"))
                    b->click();
        });
        return dialogs::WidgetResponder().respond(q);
    });
    okno->DrukujZestawy(okno->ButtonZestawy);
    EXPECT_EQ(pytanie().text, uwaga);
    EXPECT_EQ(pytanie().caption, QStringLiteral("Uwaga"));
    EXPECT_EQ(pytanie().buttons, (QStringList{QStringLiteral("Wróć"), QStringLiteral("Drukuj mimo to")}));
    EXPECT_EQ(pytanie().defaultButton, 0);
    EXPECT_EQ(testenv::dialogs().shown().size(), 1u);
    EXPECT_TRUE(testenv::dialogs().unexpected().isEmpty()) << testenv::dialogs().unexpected().join('|').toStdString();
    EXPECT_FALSE(wczytaj(a).druk);

    // A frame, lines or cutting marks printed in the strip are lost with it: told as the frame or
    // as what else the form prints.
    const struct {
        bool ramka, linie, podzial;
        QString miejsca;
    } uklady[] = {
        {true, false, false, QStringLiteral("\r\n- pierwsza recepta na arkuszu: ramka o 5,3 mm"
                                            "\r\n- druga recepta na arkuszu: ramka o 5,3 mm"
                                            "\r\n- trzecia recepta na arkuszu: ramka o 13,8 mm, ") + kodyPoza},
        {false, true, false, QStringLiteral("\r\n- pierwsza recepta na arkuszu: treść o 5,3 mm"
                                            "\r\n- druga recepta na arkuszu: treść o 5,3 mm"
                                            "\r\n- trzecia recepta na arkuszu: treść o 13,8 mm, ") + kodyPoza},
        // The mark between two forms reaches 0.4 mm into the strip.
        {false, false, true, QStringLiteral("\r\n- pierwsza recepta na arkuszu: treść o 0,4 mm"
                                            "\r\n- druga recepta na arkuszu: treść o 0,4 mm"
                                            "\r\n- trzecia recepta na arkuszu: ") + kodyPoza},
    };
    for (const auto& u : uklady) {
        zaznacz({a});
        uklad(u.ramka, u.linie, u.podzial);
        testenv::dialogs().clear();
        testenv::dialogs().expectTask(0);
        okno->DrukujZestawy(okno->ButtonZestawy);
        EXPECT_EQ(pytanie().text, uwagaO(u.miejsca)) << u.ramka << u.linie << u.podzial;
        EXPECT_TRUE(testenv::dialogs().allAnswered());
        EXPECT_FALSE(wczytaj(a).druk);
    }

    // "Drukuj mimo to": the preview prints the page through the queue (not into the fixture's file).
    printer::current().setOutputFileName(QString());
    zaznacz({a});
    uklad(false, false, false);
    testenv::dialogs().clear();
    testenv::dialogs().expectTask(1);
    drukujWPodgladzie([](TFormPostepWydruku*) {}, [] { testenv::dialogs().expectQuestion(dialogs::Yes); });
    okno->DrukujZestawy(okno->ButtonZestawy);
    EXPECT_EQ(pytanie().text, uwaga);
    EXPECT_TRUE(testenv::dialogs().allAnswered());
    EXPECT_TRUE(wczytaj(a).druk);
    // The job is told by its first number, which reads.
    const QString wydruk = wydrukkolejki::nowy(QStringLiteral("Wydruk"), wydrukiPrzedtem, [](const QString& plik) {
        return pdftools::kodyStrony(plik, 1, 150).contains(zestawy::numer(1000));
    });
    ASSERT_FALSE(wydruk.isEmpty()) << "the queue printed nothing";
    EXPECT_EQ(pdftools::liczbaStron(wydruk), 1);
    EXPECT_EQ(pdftools::rozmiarStronyMm(wydruk), QSize(210, 297));   // the sheet as it went through
    // The first two numbers read; the third form's code runs off the sheet itself, 12 + 3 + 2 x 99
    // + 3.6 + 85.7 mm from its left edge.
    const QStringList kody = pdftools::kodyStrony(wydruk, 1, 300);
    const QList<_DaneRecepty>& lista = FormPrzelew->lista.recepty;
    ASSERT_EQ(lista.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(kody.contains(lista.at(i).numerRecepty), i < 2) << i << ": " << kody.join(' ').toStdString();

    // Forms 88 mm wide and 195 mm high lie inside the printable area: printed without a word.
    gRecDrukSzerokosc = 88;
    gRecDrukWysokosc = 195;
    zaznacz({a});
    testenv::dialogs().clear();
    drukujWPodgladzie(nullptr);
    okno->DrukujZaznaczony();   // the set is marked printed now
    EXPECT_EQ(pytanie().kind, dialogs::Kind::Message);   // none asked
    EXPECT_TRUE(testenv::dialogs().allAnswered());
    EXPECT_TRUE(testenv::dialogs().unexpected().isEmpty()) << testenv::dialogs().unexpected().join('|').toStdString();
}

// On the queue with 12 mm strips the automatic geometry lays three forms 75 mm wide, narrower than
// the number's code: the notice before the print does not send the user back to it, it names the
// layout that holds the code. Escape and the title bar's × on the notice are "Wróć": no preview,
// nothing printed or marked.
TEST_F(DrukZestawow, UwagaPrzedWydrukiemNaDrukarceZSzerokimMarginesem)
{
    SKIP_WITHOUT_TEST_QUEUES();
    const int a = dodaj(3, 1000, QStringLiteral("lek. Jan Nowak"));
    TStronaUstawienWydruku* strona = okno->AdvOfficePageUstawienia;
    DrukarkaNazwa = testprinters::kWideStripsQueue;
    ReceptyLiczba = 1;
    ReceptyDrukujOkladkeBloczka = 0;
    DrukujPokwitowanie = false;
    zaznacz({a});
    strona->AdvComboBoxLiczbaReceptChange();   // the queue, with A4 lying
    ASSERT_EQ(printer::currentName(), testprinters::kWideStripsQueue);

    const QString uwaga = QStringLiteral(
        "Na drukarce [VelsanoTestWideStrips] (papier A4, poziomo) część recept wychodzi poza obszar, który drukarka "
        "może zadrukować:\r\n\r\n- trzecia recepta na arkuszu: kod numeru recepty o 10,7 mm\r\n\r\nTego, co leży "
        "poza tym obszarem, drukarka nie wydrukuje, a uciętego kodu kreskowego nie da się odczytać. Przy 3 receptach "
        "na stronie „Wyznacz automatycznie parametry recepty” nie da na tej drukarce recept tak szerokich jak kod "
        "kreskowy numeru recepty (85,7 mm) przy żadnym marginesie. Wróć i wybierz w polu „Liczba recept na stronie” "
        "wartość „1” albo drukuj mimo to.");
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "the title bar's ×");
        zaznacz({a});   // the window shows the settings again
        strona->AdvEditRecWys->setText(QStringLiteral("180"));   // inside the 185.9 mm printed down the page
        testenv::dialogs().clear();
        testenv::dialogs().expectMessage();
        strona->Receptyzmarginesem3mm1->trigger();
        ASSERT_EQ(strona->AdvEditRecSzer->text(), QStringLiteral("75,01"));
        testenv::dialogs().clear();
        // The notice in the program's own box, answered on its window as a user does.
        testenv::dialogs().expect(dialogs::Kind::Task, [escape](const dialogs::Request& q) {
            return testenv::odpowiedzGestem(q, [escape](QMessageBox* box) {
                if (!escape) {
                    box->windowHandle()->close();
                    return;
                }
                const QString folder = qEnvironmentVariable("VELSANO_ZRZUTY");
                const QString nazwa = QStringLiteral("poza_obszarem_szeroki_margines.png");
                EXPECT_TRUE(box->grab().save(folder.isEmpty() ? testenv::path(nazwa) : QDir(folder).filePath(nazwa)));
                zrzuty::sprawdzOkno(*box);
                QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
            });
        });
        okno->DrukujZestawy(okno->ButtonZestawy);
        ASSERT_EQ(testenv::dialogs().shown().size(), 1u) << testenv::dialogs().texts().join('|').toStdString();
        EXPECT_EQ(testenv::dialogs().shown().front().text, uwaga);
        EXPECT_EQ(testenv::dialogs().shown().front().escapeButton, 0);
        EXPECT_TRUE(testenv::dialogs().allAnswered());
        EXPECT_TRUE(testenv::dialogs().unexpected().isEmpty()) << testenv::dialogs().unexpected().join('|').toStdString();
        EXPECT_FALSE(wczytaj(a).druk);
    }
}

// The user at the program's own dialogs along the print road, in their real boxes: every notice is
// read (its text kept and its picture taken) and answered by a click, "OK" or "Wróć" before the
// print; the preview prints every page and the mark after the print is "Tak".
class UzytkownikDruku : public dialogs::Responder {
public:
    // `nazwa` names the pictures of the boxes.
    explicit UzytkownikDruku(const QString& nazwa) : m_nazwa(nazwa), m_przedtem(dialogs::responder())
    {
        dialogs::setResponder(this);
    }
    ~UzytkownikDruku() override { dialogs::setResponder(m_przedtem); }

    QStringList komunikaty;    // the messages, in order
    QStringList uwagi;         // the notices before a print
    int wydruki = 0;           // the previews printed

    QVariant respond(const dialogs::Request& q) override
    {
        switch (q.kind) {
        case dialogs::Kind::Message:
            komunikaty << q.text;
            return odpowiedz(q, QStringLiteral("OK"), QStringLiteral("komunikat"));
        case dialogs::Kind::Task:
            uwagi << q.text;
            return odpowiedz(q, QStringLiteral("Wróć"), QStringLiteral("uwaga_przed_wydrukiem"));
        case dialogs::Kind::Question:
            return dialogs::Yes;
        case dialogs::Kind::Modal:
            if (auto* podglad = qobject_cast<TfrmPreview*>(q.window)) {
                ++wydruki;
                podglad->Button5Click();
                return 0;
            }
            if (auto* zakres = qobject_cast<TFormPostepWydruku*>(q.window)) {
                zakres->FormActivate();   // every page
                zakres->Button3Click();
                return zakres->result();
            }
            break;
        default:
            break;
        }
        ADD_FAILURE() << "unexpected " << dialogs::kindName(q.kind).toStdString() << ": " << q.text.toStdString();
        return {};
    }

private:
    QVariant odpowiedz(const dialogs::Request& q, const QString& przycisk, const QString& nazwa)
    {
        return testenv::odpowiedzGestem(q, [&](QMessageBox* box) {
            const QString folder = qEnvironmentVariable("VELSANO_ZRZUTY");
            const QString plik = QStringLiteral("%1_%2_%3.png").arg(m_nazwa, nazwa).arg(++m_zrzuty);
            EXPECT_TRUE(box->grab().save(folder.isEmpty() ? testenv::path(plik) : QDir(folder).filePath(plik)));
            zrzuty::sprawdzOkno(*box);
            EXPECT_TRUE(testenv::kliknij(testenv::przyciskOkna(box, przycisk))) << przycisk.toStdString();
        });
    }

    QString m_nazwa;
    dialogs::Responder* m_przedtem;
    int m_zrzuty = 0;
};

// What a notice asks the user to do, as the user reads it: the first layout it names for "Liczba
// recept na stronie" with the values named with it, the values of the fields to type, and whether
// to lay the forms out with "Wyznacz automatycznie parametry recepty".
struct Rada {
    QString uklad;
    QList<std::pair<QString, int>> wartosci;
    bool wyznacz = false;
    bool pusta() const { return uklad.isEmpty() && wartosci.isEmpty() && !wyznacz; }
};

Rada przeczytaj(const QString& tekst)
{
    Rada r;
    QString tresc = tekst;
    static const QRegularExpression uklad(
        QStringLiteral("„Liczba recept na stronie” (?:wartość|jedną z wartości:) „([^”]+)”"));
    const QRegularExpressionMatch u = uklad.match(tekst);
    if (u.hasMatch()) {
        r.uklad = u.captured(1);
        // What goes with the first layout, up to the next one.
        tresc = tekst.mid(u.capturedEnd());
        tresc = tresc.left(tresc.indexOf(QStringLiteral(" lub wartość „")));
    }
    static const QRegularExpression pole(QStringLiteral("w polu „([^”]+)” wartość (?:nie większą niż )?(-?\\d+)"));
    for (auto it = pole.globalMatch(tresc); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        r.wartosci.append({m.captured(1), m.captured(2).toInt()});
    }
    r.wyznacz = tresc.contains(QStringLiteral("przyciskiem „Wyznacz automatycznie parametry recepty”")) ||
                tresc.contains(QStringLiteral("wyznacz parametry ponownie"));
    return r;
}

// The edit of the print-settings page labelled `etykieta`.
QLineEdit* poleOpisane(QWidget* strona, const QString& etykieta)
{
    for (QFormLayout* f : strona->findChildren<QFormLayout*>())
        for (int w = 0; w < f->rowCount(); ++w) {
            QLayoutItem* e = f->itemAt(w, QFormLayout::LabelRole);
            QLayoutItem* pole = f->itemAt(w, QFormLayout::FieldRole);
            auto* napis = e ? qobject_cast<QLabel*>(e->widget()) : nullptr;
            if (napis && pole && napis->text() == etykieta)
                return qobject_cast<QLineEdit*>(pole->widget());
        }
    return nullptr;
}

// On the queue with 12 mm strips, whatever the user starts from, doing what the program advises
// ends in a print without a notice whose every code reads: the automatic set-up and the notice
// before the print name a choice only where the forms fit it, on the paper and in the orientation
// it prints in (one form a sheet keeps the paper the printer has: A4 lying after three a sheet), and
// the field and value with which they fit where none does at their present size. The user picks
// the layout from the list's popup with the keyboard, types the values into the named fields and
// uses the automatic set-up when told; every notice is answered by a click in its box.
TEST_F(DrukZestawow, RadyNaDrukarceZSzerokimMarginesemProwadzaDoCzystegoWydruku)
{
    SKIP_WITHOUT_TEST_QUEUES();
    TStronaUstawienWydruku* strona = okno->AdvOfficePageUstawienia;
    QComboBox* lista = strona->AdvComboBoxLiczbaRecept;
    const QString regon = DopiszCyfreKontrolna(QStringLiteral("2123456785000"));
    const struct {
        const char* opis;
        int uklad;       // "Liczba recept na stronie" when the printer was chosen
        int potem;       // then chosen by the user; -1: none
        bool wyznacz;    // the automatic set-up first, before any print
    } przypadki[] = {
        {"three a sheet, the automatic set-up first", 1, -1, true},
        {"three a sheet, printed first", 1, -1, false},
        {"one a sheet on A4 lying", 1, 0, false},
        {"six a sheet on A3", 2, -1, false},
    };
    okno->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    okno->AdvOfficePager1->setCurrentWidget(strona);
    qint64 pierwszy = 1000;
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        // The default forms on the queue with the layout's paper, as after a start on it.
        pierwszy += 1000;
        const int a = dodaj(4, pierwszy, QStringLiteral("lek. Jan Nowak"));
        DrukarkaNazwa = testprinters::kWideStripsQueue;
        ReceptyLiczba = c.uklad;
        ReceptyDrukujOkladkeBloczka = 0;
        DrukujPokwitowanie = false;
        gRecDrukWysokosc = 202;
        gRecDrukSzerokosc = 93;
        gRecDrukMargX = 3;
        gRecDrukMargY = 3;
        gRecDrukOdstep = 6;
        zaznacz({a});
        strona->AdvComboBoxLiczbaReceptChange();
        printer::current().setOutputFileName(QString());   // through the queue
        ASSERT_EQ(printer::currentName(), testprinters::kWideStripsQueue);

        UzytkownikDruku uzytkownik(QStringLiteral("rady_%1").arg(&c - przypadki));
        // The list's popup opened with the keyboard, the item reached with the arrows and taken
        // with Enter: the layouts passed on the way choose nothing.
        const auto wybierzUklad = [&](const QString& nazwa) {
            const int cel = lista->findText(nazwa);
            ASSERT_GE(cel, 0) << nazwa.toStdString();
            QTest::keyClick(lista, Qt::Key_F4);
            QAbstractItemView* widok = lista->view();
            ASSERT_TRUE(widok->isVisible()) << "the list's popup did not open";
            while (widok->currentIndex().row() != cel) {
                const int przedtem = widok->currentIndex().row();
                QTest::keyClick(widok, przedtem < cel ? Qt::Key_Down : Qt::Key_Up);
                ASSERT_NE(widok->currentIndex().row(), przedtem);
            }
            QTest::keyClick(widok, Qt::Key_Return);
            EXPECT_EQ(lista->currentIndex(), cel);
        };
        const auto wyznacz = [&] {
            const int przedtem = int(uzytkownik.komunikaty.size());
            strona->Receptyzmarginesem3mm1->trigger();
            return uzytkownik.komunikaty.mid(przedtem).join(QStringLiteral("\n"));
        };
        if (c.potem >= 0)
            wybierzUklad(lista->itemText(c.potem));

        QString rada = c.wyznacz ? wyznacz() : QString();
        bool radaPrzedWydrukiem = false;
        QString wydruk;
        QStringList przebieg;   // what the user was told, for the failure messages
        for (int krok = 0; krok < 6 && wydruk.isEmpty(); ++krok) {
            if (!rada.isEmpty()) {
                przebieg << rada;
                const Rada r = przeczytaj(rada);
                if (radaPrzedWydrukiem) {
                    ASSERT_FALSE(r.pusta()) << "the notice before the print names nothing to do:\n"
                                            << przebieg.join(QStringLiteral("\n---\n")).toStdString();
                }
                if (!r.uklad.isEmpty())
                    wybierzUklad(r.uklad);
                for (const auto& [etykieta, wartosc] : r.wartosci) {
                    QLineEdit* e = poleOpisane(strona, etykieta);
                    ASSERT_TRUE(e) << "no field " << etykieta.toStdString();
                    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(e, QString::number(wartosc));
                    QTest::keyClick(e, Qt::Key_Return);
                    EXPECT_EQ(e->text(), QString::number(wartosc));
                }
                if (r.wyznacz) {
                    rada = wyznacz();
                    radaPrzedWydrukiem = false;
                    continue;
                }
            }
            const QStringList przedtem = wydrukkolejki::pliki(QStringLiteral("Wydruk"));
            const int uwagiPrzedtem = int(uzytkownik.uwagi.size());
            okno->ButtonZestawy->click();
            if (uzytkownik.uwagi.size() > uwagiPrzedtem) {
                rada = uzytkownik.uwagi.last();
                radaPrzedWydrukiem = true;
                continue;
            }
            ASSERT_EQ(uzytkownik.wydruki, 1) << "no preview printed";
            // The job is told by its first number.
            wydruk = wydrukkolejki::nowy(QStringLiteral("Wydruk"), przedtem, [pierwszy](const QString& plik) {
                return pdftools::kodyStrony(plik, 1, 150).contains(zestawy::numer(pierwszy));
            });
            ASSERT_FALSE(wydruk.isEmpty()) << "the queue printed nothing";
        }
        ASSERT_FALSE(wydruk.isEmpty()) << "no print after following the advice:\n"
                                       << przebieg.join(QStringLiteral("\n---\n")).toStdString();
        EXPECT_TRUE(wczytaj(a).druk);

        // Every form's number, and on every form the provider's REGON and the prescriber's PWZ code,
        // all read.
        const QList<_DaneRecepty>& recepty = FormPrzelew->lista.recepty;
        ASSERT_EQ(recepty.size(), 4);
        const QString pwz = DopiszCyfreKontrolna(KodZPrefiksem30(recepty.first()));
        const int strony = pdftools::liczbaStron(wydruk);
        ASSERT_EQ(strony, FormPrzelew->naStronieDruku == 1 ? 4 : FormPrzelew->naStronieDruku == 3 ? 2 : 1);
        QStringList kody;
        for (int strona = 1; strona <= strony; ++strona)
            kody << pdftools::kodyStrony(wydruk, strona, 150);
        QStringList oczekiwane;
        for (const _DaneRecepty& r : recepty)
            oczekiwane << r.numerRecepty << regon << pwz;
        std::sort(kody.begin(), kody.end());
        std::sort(oczekiwane.begin(), oczekiwane.end());
        EXPECT_EQ(kody, oczekiwane) << przebieg.join(QStringLiteral("\n---\n")).toStdString();
    }
    okno->hide();
}

} // namespace
