// The pad chooser driven through its buttons, and the XMZ extraction to the work file.
#include "data/Bloczki.h"
#include "data/Ustawienia.h"
#include "numberfiles/CzytnikXML.h"
#include "numberfiles/FormPodsumowanieW.h"
#include "numberfiles/ImportNumerow.h"
#include "numberfiles/PlikXMZ.h"
#include "numberfiles/PomocXMZ.h"
#include "platform/dialogs/ProgressWindow.h"
#include "platform/zip/Zip.h"
#include "support/MalyDysk.h"
#include "support/TestEnv.h"
#include "support/Zrzuty.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QPushButton>
#include <QApplication>
#include <QTest>

#include <sys/stat.h>

namespace {

QString fx(const QString& nazwa) { return testenv::fixture(QStringLiteral("numberfiles/") + nazwa); }

QByteArray czytaj(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(Podsumowanie, ThePadsTotalIsSummedPastTheIntRange)
{
    // Three pads of a billion forms each: more than an int holds.
    _Wniosek w;
    for (int i = 0; i < 3; ++i) {
        _Bloczek b;
        b.liczba_recept = 1000000000;
        w.bloczki.append(b);
    }
    // auto keeps the type that SumaReceptWBloczkach returns, so nothing is narrowed here; in 32
    // bits the sum would wrap to 3000000000 - 4294967296 = -1294967296. The label then shows
    // whether the window's own parameter is wide enough too.
    const auto suma = SumaReceptWBloczkach(w);
    EXPECT_EQ(qint64(suma), Q_INT64_C(3000000000));
    TFormPodsumowanieW okno;
    okno.UstawPodsumowanie(QStringLiteral("NZOZ"), QStringLiteral("123456785"), 3, suma);
    EXPECT_EQ(okno.LabelReceptyLiczba->text(), QStringLiteral("3000000000"));
}

TEST(Podsumowanie, SummaryItemsAndTicks)
{
    TFormPodsumowanieW okno;
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Informacja o wydruku"));
    okno.UstawPodsumowanie(QStringLiteral("NZOZ"), QStringLiteral("123456785"), 3, 60);
    EXPECT_EQ(okno.LabelLNaz->text(), QStringLiteral("NZOZ"));
    EXPECT_EQ(okno.LabelLRegon->text(), QStringLiteral("123456785"));
    EXPECT_EQ(okno.LabelBloczkiLiczba->text(), QStringLiteral("3"));
    EXPECT_EQ(okno.LabelReceptyLiczba->text(), QStringLiteral("60"));

    okno.DodajPozycje(QStringLiteral("stary"), 9, 9, false);
    // With its fourth argument true, DodajPozycje empties the list and adds nothing itself: the
    // item put in just before is gone and the count is 0, so the two pads added next take
    // positions 1 and 2.
    okno.DodajPozycje({}, 0, 0, true);
    EXPECT_EQ(okno.LiczbaPozycji(), 0);
    okno.DodajPozycje(QStringLiteral(" Jan Nowak"), 1, 25, false, {});
    okno.DodajPozycje(QStringLiteral("Anna Maj"), 2, 10, false, QStringLiteral(" Adres: Łódź, Długa 5"));
    ASSERT_EQ(okno.LiczbaPozycji(), 2);
    // Positions count from 1. The parts are joined with single blanks, so a blank that a part
    // brings along shows up double: "[25]" and " Jan Nowak" stand two blanks apart, and the empty
    // address leaves one blank at the end.
    EXPECT_EQ(okno.TekstPozycji(1), QStringLiteral("pula 1 [25]  Jan Nowak "));
    EXPECT_EQ(okno.TekstPozycji(2), QStringLiteral("pula 2 [10] Anna Maj  Adres: Łódź, Długa 5"));
    EXPECT_FALSE(okno.PozycjaZaznaczona(1));

    okno.ZaznaczPozycje(2, true);
    EXPECT_FALSE(okno.PozycjaZaznaczona(1));
    EXPECT_TRUE(okno.PozycjaZaznaczona(2));
    EXPECT_FALSE(okno.PozycjaZaznaczona(3));
    EXPECT_FALSE(okno.PozycjaZaznaczona(0));
    // Item 2 is ticked already when Button1 is pressed, so finding both ticked shows that the
    // button sets the ticks and does not toggle them.
    okno.Button1->click();
    EXPECT_TRUE(okno.PozycjaZaznaczona(1) && okno.PozycjaZaznaczona(2));
    okno.Button2->click();
    EXPECT_FALSE(okno.PozycjaZaznaczona(1) || okno.PozycjaZaznaczona(2));

    // A click on an item's box ticks it, a second one clears it.
    okno.show();
    QListView* lista = okno.CheckListBoxBloczki;
    // The style says where the box is. The window is shown first so that the list is laid out, and
    // without HasCheckIndicator the style would reserve no room for a box. The rectangle is in
    // viewport coordinates, hence the clicks on the viewport; row 0 is position 1.
    QStyleOptionViewItem opcje;
    opcje.initFrom(lista);
    opcje.rect = lista->visualRect(lista->model()->index(0, 0));
    opcje.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QPoint pole = lista->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcje, lista).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, pole);
    EXPECT_TRUE(okno.PozycjaZaznaczona(1));
    EXPECT_FALSE(okno.PozycjaZaznaczona(2));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, pole);
    EXPECT_FALSE(okno.PozycjaZaznaczona(1));
    okno.hide();
    zrzuty::zachowaj(okno, QStringLiteral("wybor-bloczkow.png"));
}

TEST(Podsumowanie, ChooseNeedsATickCloseGivesTwo)
{
    TFormPodsumowanieW okno;
    // -1 is neither of the codes the window closes with here, 1 for a choice and 2 for closing, so
    // finding it after a click means that finished was not emitted.
    int wynik = -1;
    QObject::connect(&okno, &QDialog::finished, [&](int r) { wynik = r; });

    // Empty list: "+" does nothing, "Wybierz" refuses and the window stays.
    okno.show();
    okno.Button1->click();
    // The expectation is set before the click, because Button3 shows its message and gets it
    // answered before click() returns.
    testenv::dialogs().expectMessage();
    okno.Button3->click();
    EXPECT_EQ(testenv::dialogs().texts().last(), QStringLiteral("Należy zazanczyć przynajmniej jedną pozycję!"));
    EXPECT_EQ(wynik, -1);
    EXPECT_TRUE(okno.isVisible());
    okno.Button4->click();
    EXPECT_EQ(wynik, 2);

    okno.show();
    // A plain QDialog ends with Rejected, 0, on Escape; this window's code stays 2, the same as
    // Button4 gives.
    QTest::keyClick(&okno, Qt::Key_Escape);
    EXPECT_EQ(wynik, 2);

    okno.DodajPozycje(QStringLiteral("A"), 1, 5, false);
    okno.DodajPozycje(QStringLiteral("B"), 2, 5, false);
    okno.show();
    okno.Button1->click();
    okno.Button3->click();
    EXPECT_EQ(wynik, 1);
    EXPECT_TRUE(okno.PozycjaZaznaczona(2));
}

TEST(Podsumowanie, TheStoresProgressOffersPrzerwij)
{
    auto postep = OknaImportuProgramu().Postep(1000);
    ASSERT_NE(postep, nullptr);
    dialogs::ProgressWindow* okno = nullptr;
    // Postep hands back only the progress object, so its window has to be looked up among the
    // application's top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<dialogs::ProgressWindow*>(w))
            okno = p;
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Import numerów recept"));
    EXPECT_EQ(okno->labelText(), QStringLiteral("Zapisywanie bloczków recept z pliku…"));
    EXPECT_EQ(okno->maximum(), 1000);
    QStringList przyciski;
    for (QPushButton* b : okno->findChildren<QPushButton*>())
        przyciski << b->text();
    EXPECT_EQ(przyciski, QStringList{QStringLiteral("Przerwij")});
    zrzuty::zachowaj(*okno, QStringLiteral("postep-importu.png"));
    okno->show(); // the store's window stays up until the store ends
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno));
    EXPECT_TRUE(postep->krok(1));
    // Enter or Space, meant for a question not yet in front, does not stop the store.
    for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        // The key goes both to the widget with the focus, if there is one, and to the window
        // itself, since a dialog may pass Enter on to its default button.
        QTest::keyClick(okno->focusWidget() ? okno->focusWidget() : okno, k);
        QTest::keyClick(okno, k);
    }
    EXPECT_TRUE(postep->krok(2));
    // The click takes effect at the next krok, which then returns false instead of true, so the
    // storing loop has to look at the result of each call.
    okno->stopButton()->click();
    EXPECT_FALSE(postep->krok(3));
    postep.reset();
    // Destroying the object must take its window along at once. No turn of the event loop lies
    // between, so a window merely left to deleteLater would still be found here.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<dialogs::ProgressWindow*>(w), nullptr);
}

class XMZ : public ::testing::Test {
protected:
    // The extraction reads this global, so it is set anew for each test; one test moves it to
    // another disk and robocze() follows. It ends with a slash because the paths are made by plain
    // joining.
    void SetUp() override { gFolderDanych = testenv::home() + QStringLiteral("/Dokumenty/velsano/"); }
    QString robocze() const { return gFolderDanych + QStringLiteral("pliki_xml/plik_recepty.xml"); }
};

TEST_F(XMZ, FirstEntryBecomesTheWorkFileReplacedEachTime)
{
    ASSERT_FALSE(QDir(gFolderDanych).exists());
    EXPECT_EQ(KonwertujXMZ(nullptr, fx(QStringLiteral("wydruk_cp1250.xmz"))), robocze());
    EXPECT_EQ(czytaj(robocze()), czytaj(fx(QStringLiteral("wydruk_cp1250.xml"))));
    EXPECT_EQ(KonwertujXMZ(nullptr, fx(QStringLiteral("kilka_wpisow.xmz"))), robocze());
    EXPECT_TRUE(czytaj(robocze()).contains("<recepty>"));
    // Hidden files are listed too, so a temporary file left beside the result would fail the
    // comparison even if its name began with a dot.
    EXPECT_EQ(QDir(gFolderDanych + QStringLiteral("pliki_xml")).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("plik_recepty.xml")});
    EXPECT_TRUE(testenv::dialogs().shown().empty());
    // It holds prescribers' PESEL numbers: for its owner only, its folder too.
    const auto inni = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                      QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The mask holds the bits of the group and of the others but not the owner's. In octal, 0600 &
    // 0077 is 0, while 0644 & 0077 leaves 0044 and fails.
    EXPECT_EQ(QFileInfo(robocze()).permissions() & inni, 0);
    EXPECT_EQ(QFileInfo(gFolderDanych + QStringLiteral("pliki_xml")).permissions() & inni, 0);
}

TEST_F(XMZ, ArchiveWithoutEntriesShowsTheHelpDialog)
{
    QString tekst;
    // The handler runs while the dialog is open. It copies the label's text out for the checks
    // after the dialog has closed, then presses the only button there is.
    testenv::dialogs().expectModal([&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Format XMZ"));
        tekst = d->findChild<QLabel*>()->text();
        EXPECT_EQ(d->findChildren<QPushButton*>().size(), 1);
        d->findChild<QPushButton*>()->click();
        return d->result();
    });
    EXPECT_EQ(KonwertujXMZ(nullptr, fx(QStringLiteral("pusty.xmz"))), QString());
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("<B>Obsługa  plików z rozszerzeniem XMZ</B><BR><BR>Pliki XMZ są to")));
    // The folder is made at every extraction, also when there is nothing to extract.
    EXPECT_TRUE(QDir(gFolderDanych + QStringLiteral("pliki_xml")).exists());
    EXPECT_FALSE(QFile::exists(robocze()));
}

TEST_F(XMZ, BadArchivesRaiseAndKeepTheOldWorkFile)
{
    // A good archive first leaves a known work file. Each bad one must then raise without touching
    // it, so the content is compared after every archive and not once at the end.
    ASSERT_EQ(WypakujPlikXML(fx(QStringLiteral("lista_utf8.xmz"))), robocze());
    for (const char* n : {"uszkodzony.xmz", "nie_zip.xmz", "za_duzy.xmz", "zly_crc.xmz"}) {
        EXPECT_THROW(KonwertujXMZ(nullptr, fx(QString::fromLatin1(n))), zipfile::ZipError) << n;
        EXPECT_EQ(czytaj(robocze()), czytaj(fx(QStringLiteral("lista_utf8.xml")))) << n;
    }
    // The first entry is extracted whatever it holds; the reader decides whether it is XML.
    EXPECT_EQ(WypakujPlikXML(fx(QStringLiteral("nie_xml.xmz"))), robocze());
    EXPECT_TRUE(czytaj(robocze()).startsWith("%PDF"));
}

// The work file on a full disk, and a pipe or a device chosen as the archive: each is told with
// its own cause.
TEST_F(XMZ, EachFailureTellsItsCause)
{
    // Gives the text of the ZipError, or an empty string when nothing is raised, which then fails
    // the comparison with the expected message.
    const auto blad = [](const QString& sciezka) {
        try {
            WypakujPlikXML(sciezka);
        } catch (const zipfile::ZipError& e) {
            return e.text();
        }
        return QString();
    };
    const QString fifo = testenv::path("kolejka.xmz");
    // Nobody writes to this pipe, so an ordinary blocking open for reading would wait for ever;
    // the kind of file has to be found out without that.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(blad(fifo), QStringLiteral("Plik %1 nie jest zwykłym plikiem (to urządzenie albo kolejka), więc nie może "
                                         "być archiwum ZIP.").arg(fifo));
    EXPECT_EQ(blad(QStringLiteral("/dev/null")), QStringLiteral("Plik /dev/null nie jest zwykłym plikiem (to urządzenie "
                                                                "albo kolejka), więc nie może być archiwum ZIP."));
    EXPECT_EQ(blad(testenv::path("brak.xmz")), QStringLiteral("Plik %1 nie istnieje.").arg(testenv::path("brak.xmz")));

    testenv::MalyDysk dysk(256);
    if (!dysk.zamontowany())
        GTEST_SKIP() << "a small disk needs root to mount";
    gFolderDanych = dysk.sciezka(QStringLiteral("velsano/"));
    // The work file is written while there is still room, and only then is the disk filled. The
    // next archive is a different one, so a replacement begun and not finished would show in the
    // last comparison.
    ASSERT_EQ(WypakujPlikXML(fx(QStringLiteral("lista_utf8.xmz"))), robocze());
    dysk.zapelnij(QSqlDatabase());
    EXPECT_EQ(blad(fx(QStringLiteral("wniosek_utf8.xmz"))),
              QStringLiteral("Nie można zapisać pliku %1: na dysku zabrakło miejsca").arg(robocze()));
    EXPECT_EQ(czytaj(robocze()), czytaj(fx(QStringLiteral("lista_utf8.xml"))));
}

} // namespace

namespace {

// Every archive of the fixtures reads as the XML file it holds.
TEST_F(XMZ, EveryArchiveReadsAsItsXml)
{
    for (const char* rodzaj : {"wniosek", "lista", "wydruk", "przydzial"}) {
        for (const char* kodowanie : {"utf8", "cp1250", "iso88592"}) {
            const QString nazwa = QStringLiteral("%1_%2").arg(QLatin1String(rodzaj), QLatin1String(kodowanie));
            _Wniosek zXml, zXmz;
            SL_Miejsca m1, m2;
            ASSERT_TRUE(WczytajPlikXML(fx(nazwa + QStringLiteral(".xml")), zXml, m1));
            const QString robocze = KonwertujXMZ(nullptr, fx(nazwa + QStringLiteral(".xmz")));
            ASSERT_TRUE(WczytajPlikXML(robocze, zXmz, m2)) << nazwa.toStdString();
            EXPECT_TRUE(zXml == zXmz) << nazwa.toStdString();
            EXPECT_TRUE(m1 == m2);
            // Two structures left empty would be equal as well, so at least one pad must have been
            // read.
            EXPECT_FALSE(zXmz.bloczki.isEmpty());
        }
    }
}

// The open dialog's filters, as Qt's own dialog applies them to a folder.
TEST(FiltrPlikow, TheDialogShowsXmlAndXmzFiles)
{
    const QString folder = testenv::path("pliki/x").chopped(1);
    // The names with capitals must match the lower-case patterns, while f.zip and g.xml.bak must
    // stay hidden: a pattern has to match the end of the name.
    for (const char* n : {"a.xml", "b.XML", "c.xmz", "d.Xmz", "e.txt", "f.zip", "g.xml.bak"}) {
        QFile f(folder + QString::fromLatin1(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QFileDialog okno(nullptr, QStringLiteral("Wskaż plik z receptami"), folder, FiltrPlikowNumerow());
    // The native dialog would offer neither the QFileSystemModel nor the list view looked up
    // below.
    okno.setOption(QFileDialog::DontUseNativeDialog);
    okno.setFileMode(QFileDialog::ExistingFile);
    EXPECT_EQ(okno.nameFilters(), (QStringList{QStringLiteral("Pliki recept (*.xml *.xmz)"), QStringLiteral("Pliki recept tylko XML (*.xml)"),
                                               QStringLiteral("Pliki recept tylko XMZ (*.xmz)")}));
    auto* model = okno.findChild<QFileSystemModel*>();
    auto* lista = okno.findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_TRUE(model && lista);
    bool wczytany = false;
    // QFileSystemModel reads the folder in a thread of its own and reports it through the event
    // loop, so the flag is connected before the first wait; until then rows could be missing.
    QObject::connect(model, &QFileSystemModel::directoryLoaded, [&] { wczytany = true; });
    okno.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wczytany; }, 5000));
    auto widoczne = [&] {
        QStringList nazwy;
        QAbstractItemModel* m = lista->model();
        // The rows come from the view's own model under its root index, so they are what the user
        // sees after filtering. Sorting them makes the dialog's own order irrelevant.
        for (int r = 0; r < m->rowCount(lista->rootIndex()); ++r)
            nazwy << m->index(r, 0, lista->rootIndex()).data().toString();
        nazwy.sort();
        return nazwy;
    };
    // The list follows a change of filter on the next turns of the event loop.
    const QList<QStringList> oczekiwane = {
        {QStringLiteral("a.xml"), QStringLiteral("b.XML"), QStringLiteral("c.xmz"), QStringLiteral("d.Xmz")},
        {QStringLiteral("a.xml"), QStringLiteral("b.XML")},
        {QStringLiteral("c.xmz"), QStringLiteral("d.Xmz")}};
    for (int i = 0; i < 3; ++i) {
        okno.selectNameFilter(okno.nameFilters().at(i));
        (void)QTest::qWaitFor([&] { return widoczne() == oczekiwane[i]; }, 2000); // compared just below
        EXPECT_EQ(widoczne(), oczekiwane[i]) << i;
    }
}

} // namespace
