// Paper settings, printer-and-tray selection and its undoing, tray and paper lists.
// Tests that need real queues use the ones scripts/setup-test-printer.sh makes and skip without them.
#include "printing/Drukarki.h"

#include "platform/printer/Printer.h"
#include "support/TestEnv.h"
#include "support/TestPrinters.h"

#include <gtest/gtest.h>

#include <QPrinter>

namespace {

using namespace testprinters;

QPageLayout layout() { return printer::current().pageLayout(); }

class DrukarkiTest : public ::testing::Test {
protected:
    void SetUp() override { printer::usePdfOutput(testenv::path(QStringLiteral("out.pdf"))); }
    void TearDown() override
    {
        printer::discard();
        EXPECT_TRUE(testenv::dialogs().shown().empty()) << "the printer routines report nothing";
    }
};

// ---- UstawPapier on a PDF-writing current printer

struct PapierCase {
    const char* ustawienie;
    int szerokosc;
    int wysokosc;
    QPageLayout::Orientation przedtem;
    QPageLayout::Orientation orientacja;
    QPageSize::PageSizeId papier;
    QSizeF mm; // the paper as defined (portrait for the standard sizes)
};

class DrukarkiPapier : public DrukarkiTest, public ::testing::WithParamInterface<PapierCase> {};

TEST_P(DrukarkiPapier, WritesOrientationAndPaper)
{
    const PapierCase& c = GetParam();
    // Start from a paper none of the settings writes.
    printer::setPageSize(QPageSize(QPageSize::A5));
    printer::setOrientation(c.przedtem);

    PO_Podajniki p;
    p.UstawPapier(kNotInstalled, QString::fromUtf8(c.ustawienie), c.szerokosc, c.wysokosc, true);

    EXPECT_EQ(layout().orientation(), c.orientacja);
    EXPECT_EQ(layout().pageSize().id(), c.papier);
    const QSizeF mm = layout().pageSize().size(QPageSize::Millimeter);
    EXPECT_NEAR(mm.width(), c.mm.width(), 0.5);
    EXPECT_NEAR(mm.height(), c.mm.height(), 0.5);
}

constexpr auto Pion = QPageLayout::Portrait;
constexpr auto Poziom = QPageLayout::Landscape;

INSTANTIATE_TEST_SUITE_P(
    Ustawienia, DrukarkiPapier,
    ::testing::Values(
        PapierCase{"VELSANO_A4", 1, 1, Pion, Poziom, QPageSize::A4, {210, 297}},
        PapierCase{"VELSANO_A4", 210, 297, Poziom, Poziom, QPageSize::A4, {210, 297}},
        PapierCase{"VELSANO_A3", 1, 1, Poziom, Pion, QPageSize::A3, {297, 420}},
        PapierCase{"VELSANO_A3", 1, 1, Pion, Pion, QPageSize::A3, {297, 420}},
        PapierCase{"REC", 100, 150, Poziom, Poziom, QPageSize::Custom, {100, 150}},
        PapierCase{"REC", 100, 150, Pion, Pion, QPageSize::Custom, {100, 150}},
        PapierCase{"REC", 0, 150, Poziom, Pion, QPageSize::A4, {210, 297}},
        PapierCase{"REC", 100, -5, Poziom, Pion, QPageSize::A4, {210, 297}},
        PapierCase{"VELSANO_A4", 0, 1, Poziom, Pion, QPageSize::A4, {210, 297}},
        PapierCase{"VELSANO_A3", 1, 0, Poziom, Pion, QPageSize::A4, {210, 297}},
        // The names are compared exactly.
        PapierCase{"velsano_a4", 1, 1, Poziom, Pion, QPageSize::A4, {210, 297}},
        PapierCase{"Velsano_A3", 1, 1, Poziom, Pion, QPageSize::A4, {210, 297}},
        PapierCase{"rec", 100, 150, Poziom, Pion, QPageSize::A4, {210, 297}},
        PapierCase{"VELSANO_A4 ", 1, 1, Poziom, Pion, QPageSize::A4, {210, 297}},
        PapierCase{"", 1, 1, Poziom, Pion, QPageSize::A4, {210, 297}},
        PapierCase{"A3", 1, 1, Poziom, Pion, QPageSize::A4, {210, 297}}));

TEST_F(DrukarkiTest, UstawPapierWithoutApplyChangesNothing)
{
    printer::setCustomPageSizeMm(123, 77);
    printer::setOrientation(QPageLayout::Landscape);
    const QPageLayout before = layout();
    PO_Podajniki p;
    for (const char* name : {"VELSANO_A4", "VELSANO_A3", "REC", "other"})
        p.UstawPapier(kNotInstalled, QString::fromUtf8(name), 100, 150, false);
    EXPECT_TRUE(layout().isEquivalentTo(before));
    EXPECT_EQ(layout().orientation(), QPageLayout::Landscape);
}

// ---- printers that are not there

TEST_F(DrukarkiTest, EveryRoutineFailsQuietlyForAPrinterNotInstalled)
{
    QPrinter* before = &printer::current();
    printer::setPageSize(QPageSize(QPageSize::A5));
    for (const QString& name : {kNotInstalled, QString()}) {
        PO_Podajniki p;
        QStringList lista{QStringLiteral("stale")};
        QList<int> numery{7};
        EXPECT_FALSE(p.PobierzListePodajnikow(name, lista, &numery));
        EXPECT_TRUE(lista.isEmpty());
        EXPECT_TRUE(numery.isEmpty());

        lista = QStringList{QStringLiteral("stale")};
        EXPECT_FALSE(p.PobierzListePapierow(name, lista));
        EXPECT_TRUE(lista.isEmpty());

        int numer = 42;
        EXPECT_FALSE(p.ZnajdzPodajnik(name, QStringLiteral("Upper Tray"), numer));
        EXPECT_EQ(numer, 42);

        EXPECT_FALSE(p.UstawDrukarkeIPodajnik(name, QString()));
        EXPECT_FALSE(p.UstawDrukarkeIPodajnik(name, QStringLiteral("Upper Tray")));
        EXPECT_FALSE(p.UstawDrukarkeIPodajnikNr(name, 1));
        EXPECT_FALSE(p.zmienionoDrukarke);
        EXPECT_EQ(p.nazwaDrukarki, name);
        p.PrzywrocDrukarkeIPodajnik();

        EXPECT_FALSE(DrukarkaMaPapierA3(name));
    }
    // The current printer is the same object with the same paper.
    EXPECT_EQ(&printer::current(), before);
    EXPECT_EQ(printer::current().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(layout().pageSize().id(), QPageSize::A5);
}

TEST_F(DrukarkiTest, StartUpSequenceWithNoPrinterInstalled)
{
    if (!printer::installedPrinters().isEmpty())
        GTEST_SKIP() << "printers are installed";
    printer::discard(); // the program's own printer, as at start-up
    PO_Podajniki p;
    EXPECT_FALSE(p.UstawDrukarkeIPodajnik(QStringLiteral("HP LaserJet"), QString()));
    p.UstawPapier(QStringLiteral("HP LaserJet"), QStringLiteral("VELSANO_A3"), 1, 1, true);
    EXPECT_EQ(layout().pageSize().id(), QPageSize::A3);
    EXPECT_FALSE(DrukarkaMaPapierA3(QStringLiteral("HP LaserJet")));
    QStringList lista;
    EXPECT_FALSE(p.PobierzListePodajnikow(QStringLiteral("HP LaserJet"), lista));
    // Nothing to name when the settings are written at exit.
    EXPECT_EQ(printer::currentName(), QString());
}

TEST_F(DrukarkiTest, RestoringAnUnusedRecordDoesNothing)
{
    printer::setPageSize(QPageSize(QPageSize::A5));
    PO_Podajniki p;
    p.PrzywrocDrukarkeIPodajnik();
    EXPECT_EQ(printer::current().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(layout().pageSize().id(), QPageSize::A5);
}

// ---- with the test queues

TEST_F(DrukarkiTest, PrinterNameIgnoresLetterCase)
{
    SKIP_WITHOUT_TEST_QUEUES();
    for (const QString& asked : {QStringLiteral("VelsanoTestPDF"), QStringLiteral("velsanotestpdf"),
                                 QStringLiteral("VELSANOTESTPDF")}) {
        ASSERT_TRUE(printer::select(kTrayQueue));
        PO_Podajniki p;
        EXPECT_TRUE(p.UstawDrukarkeIPodajnik(asked, QString())) << asked.toStdString();
        EXPECT_TRUE(p.zmienionoDrukarke);
        EXPECT_EQ(p.podajnik, -1);
        EXPECT_EQ(printer::currentName(), kPdfQueue);

        QStringList papiery;
        EXPECT_TRUE(p.PobierzListePapierow(asked, papiery));
        EXPECT_TRUE(papiery.contains(QStringLiteral("A3")));
        EXPECT_TRUE(DrukarkaMaPapierA3(asked));
        for (const QString& n : papiery)
            EXPECT_LE(n.size(), kDlugoscNazwyPapieru);
    }
}

TEST_F(DrukarkiTest, NotInstalledPrinterLeavesTheCurrentOne)
{
    SKIP_WITHOUT_TEST_QUEUES();
    ASSERT_TRUE(printer::select(kTrayQueue));
    printer::setPageSize(QPageSize(QPageSize::A3));
    PO_Podajniki p;
    EXPECT_FALSE(p.UstawDrukarkeIPodajnik(kNotInstalled, QString()));
    EXPECT_EQ(printer::currentName(), kTrayQueue);
    EXPECT_EQ(layout().pageSize().id(), QPageSize::A3);
}

TEST_F(DrukarkiTest, TrayListCutsNamesAndCarriesNumbers)
{
    SKIP_WITHOUT_TEST_QUEUES();
    PO_Podajniki p;
    QStringList lista;
    QList<int> numery;
    EXPECT_TRUE(p.PobierzListePodajnikow(kTrayQueue.toLower(), lista, &numery));
    EXPECT_EQ(lista, (QStringList{QStringLiteral("Upper Tray"), QStringLiteral("Lower Tray"),
                                  QStringLiteral("Manual feed for envelope")}));
    EXPECT_EQ(numery, (QList<int>{1, 2, 3}));
    // A printer without trays.
    EXPECT_FALSE(p.PobierzListePodajnikow(kPdfQueue, lista, &numery));
    EXPECT_TRUE(lista.isEmpty());
}

TEST_F(DrukarkiTest, FindTrayComparesNamesExactly)
{
    SKIP_WITHOUT_TEST_QUEUES();
    struct Case {
        QString nazwa;
        int numer; // 0 = not found
    };
    const Case cases[] = {
        {QStringLiteral("Upper Tray"), 1},
        {QStringLiteral("Lower Tray"), 2},
        {QStringLiteral("Manual feed for envelope"), 3},
        {QStringLiteral("upper tray"), 0},
        {QStringLiteral("LOWER TRAY"), 0},
        {QStringLiteral("Manual feed for envelopes and cards"), 0},
        {QStringLiteral("Upper"), 0},
        {QString(), 0},
    };
    for (const Case& c : cases) {
        PO_Podajniki p;
        int numer = -7;
        EXPECT_EQ(p.ZnajdzPodajnik(kTrayQueue, c.nazwa, numer), c.numer != 0) << c.nazwa.toStdString();
        EXPECT_EQ(numer, c.numer != 0 ? c.numer : -7) << c.nazwa.toStdString();
    }
    PO_Podajniki p;
    int numer = 0;
    EXPECT_FALSE(p.ZnajdzPodajnik(kPdfQueue, QStringLiteral("Upper Tray"), numer));
}

TEST_F(DrukarkiTest, UnknownTrayNameSelectsNothing)
{
    SKIP_WITHOUT_TEST_QUEUES();
    ASSERT_TRUE(printer::select(kPdfQueue));
    printer::setPageSize(QPageSize(QPageSize::A3));
    PO_Podajniki p;
    EXPECT_FALSE(p.UstawDrukarkeIPodajnik(kTrayQueue, QStringLiteral("upper tray")));
    EXPECT_EQ(printer::currentName(), kPdfQueue);
    EXPECT_EQ(layout().pageSize().id(), QPageSize::A3);
}

TEST_F(DrukarkiTest, SelectingAnotherPrinterAndTrayIsUndone)
{
    SKIP_WITHOUT_TEST_QUEUES();
    ASSERT_TRUE(printer::select(kPdfQueue));
    PO_Podajniki p;
    p.UstawPapier(kPdfQueue, QStringLiteral("VELSANO_A3"), 1, 1, true);

    ASSERT_TRUE(p.UstawDrukarkeIPodajnik(kTrayQueue, QStringLiteral("Lower Tray")));
    EXPECT_TRUE(p.zmienionoDrukarke);
    EXPECT_EQ(p.poprzedniaDrukarka, printer::indexOf(kPdfQueue));
    EXPECT_EQ(p.nowaDrukarka, printer::indexOf(kTrayQueue));
    EXPECT_EQ(p.podajnik, 2);
    EXPECT_EQ(p.poprzedniPodajnik, 0);
    EXPECT_EQ(printer::currentName(), kTrayQueue);
    EXPECT_EQ(printer::currentTray(), 2);
    // The new printer starts from its driver's defaults.
    EXPECT_EQ(layout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(layout().orientation(), QPageLayout::Portrait);

    p.PrzywrocDrukarkeIPodajnik();
    EXPECT_EQ(printer::currentName(), kPdfQueue);
    EXPECT_EQ(printer::currentTray(), 0);
}

TEST_F(DrukarkiTest, SelectingTheCurrentPrinterKeepsItsSettingsAndRestoresOnlyTheTray)
{
    SKIP_WITHOUT_TEST_QUEUES();
    ASSERT_TRUE(printer::select(kTrayQueue));
    ASSERT_TRUE(printer::setCurrentTray(3));
    PO_Podajniki p;
    p.UstawPapier(kTrayQueue, QStringLiteral("VELSANO_A4"), 1, 1, true);

    ASSERT_TRUE(p.UstawDrukarkeIPodajnik(kTrayQueue.toUpper(), QStringLiteral("Upper Tray")));
    EXPECT_FALSE(p.zmienionoDrukarke);
    EXPECT_EQ(p.poprzedniPodajnik, 3);
    EXPECT_EQ(printer::currentTray(), 1);
    EXPECT_EQ(layout().orientation(), QPageLayout::Landscape);

    p.PrzywrocDrukarkeIPodajnik();
    EXPECT_EQ(printer::currentName(), kTrayQueue);
    EXPECT_EQ(printer::currentTray(), 3);
    EXPECT_EQ(layout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(layout().orientation(), QPageLayout::Landscape);
}

TEST_F(DrukarkiTest, EmptyTrayNameLeavesTheTray)
{
    SKIP_WITHOUT_TEST_QUEUES();
    ASSERT_TRUE(printer::select(kTrayQueue));
    ASSERT_TRUE(printer::setCurrentTray(2));
    PO_Podajniki p;
    ASSERT_TRUE(p.UstawDrukarkeIPodajnik(kTrayQueue, QString()));
    EXPECT_EQ(p.podajnik, -1);
    EXPECT_EQ(p.poprzedniPodajnik, -1);
    EXPECT_EQ(printer::currentTray(), 2);
    p.PrzywrocDrukarkeIPodajnik();
    EXPECT_EQ(printer::currentTray(), 2);
}

// ---- Which layouts of forms a sheet hold forms as wide as the number's code

// Sheets worked by hand, in millimetres; the code is 85.7 mm wide (22 digits at 1200 dpi).
TEST(UkladyDrukarki, LayoutsThatHoldTheCode)
{
    const KartkaUkladu a4{210, 0, 0}, a4Lezaca{297, 0, 0};
    const auto paski = [](double szerokosc, double lewy, double prawy) { return KartkaUkladu{szerokosc, lewy, prawy}; };
    const struct {
        const char* opis;
        UkladyDrukarki d;
        QStringList mieszcza;
        QString wybor;
    } przypadki[] = {
        // The whole sheet printed: three across 297 mm at 3 mm are 93 mm wide.
        {"no strips", {a4, a4Lezaca, paski(297, 0, 0), 85.7}, {"1", "3", "6 (A3)"}, {}},
        // 12 mm strips: the gap is twice the strip, (297 - 24 - 48) / 3 = 75 mm, on A4 and on A3.
        {"12 mm strips", {paski(210, 12, 12), paski(297, 12, 12), paski(297, 12, 12), 85.7}, {"1"},
         QStringLiteral("wybierz w polu „Liczba recept na stronie” wartość „1”")},
        // No A3: six a sheet never holds it. 4.2 mm strips: (297 - 8.4 - 16.8) / 3 = 90.6 mm.
        {"no A3", {paski(210, 4.2, 4.2), paski(297, 4.2, 4.2), std::nullopt, 85.7}, {"1", "3"},
         QStringLiteral("wybierz w polu „Liczba recept na stronie” jedną z wartości: „1” lub „3”")},
        // A wider strip at the right counts: (297 - 3 - 10 - 2 x 7 - 4 x 10) / 3 = 76.67 mm.
        {"wider strip at the right", {paski(210, 3, 10), paski(297, 3, 10), std::nullopt, 85.7}, {"1"}, {}},
        // Nothing holds a code wider than the printable width.
        {"code wider than the sheet", {paski(210, 12, 12), paski(297, 12, 12), std::nullopt, 190.0}, {},
         QStringLiteral("wybierz inną drukarkę")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(UkladyMieszczaceKod(p.d), p.mieszcza);
        for (const auto& [naStronie, nazwa] : {std::pair{1, "1"}, std::pair{3, "3"}, std::pair{6, "6 (A3)"}})
            EXPECT_EQ(UkladMiesciKod(p.d, naStronie), p.mieszcza.contains(QString::fromLatin1(nazwa))) << naStronie;
        if (!p.wybor.isEmpty()) {
            EXPECT_EQ(WybierzUklad(p.mieszcza), p.wybor);
        }
    }
    EXPECT_EQ(WybierzUklad({"1", "3", "6 (A3)"}),
              QStringLiteral("wybierz w polu „Liczba recept na stronie” jedną z wartości: „1”, „3” lub „6 (A3)”"));
}

// The layouts read from the queues without touching the current printer: the 12 mm strips leave
// one form a sheet only, the A3 strips (left 10, right 6 mm) leave out six a sheet, so does a
// printer without A3; the whole sheet takes every layout.
TEST_F(DrukarkiTest, LayoutsOfTheTestQueues)
{
    SKIP_WITHOUT_TEST_QUEUES();
    const struct {
        const QString& kolejka;
        QStringList mieszcza;
    } przypadki[] = {
        {kPdfQueue, {"1", "3", "6 (A3)"}},
        {kWideStripsQueue, {"1"}},
        {kA3StripsQueue, {"1", "3"}},
        {kNoA3Queue, {"1", "3"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kolejka.toStdString());
        const std::optional<UkladyDrukarki> d = UkladyDrukarkiZainstalowanej(p.kolejka, 100, 96);
        ASSERT_TRUE(d);
        EXPECT_EQ(UkladyMieszczaceKod(*d), p.mieszcza);
        EXPECT_NEAR(d->szerokoscKodu, 85.7, 0.05);
        EXPECT_NEAR(d->trzy->szerokosc, 297, 0.5);
        EXPECT_EQ(d->szesc.has_value(), p.kolejka != kNoA3Queue);
    }
    const std::optional<UkladyDrukarki> d = UkladyDrukarkiZainstalowanej(kWideStripsQueue, 100, 96);
    EXPECT_NEAR(d->trzy->lewy, 12, 0.05);
    EXPECT_NEAR(d->trzy->prawy, 12, 0.05);
    EXPECT_FALSE(UkladyDrukarkiZainstalowanej(kNotInstalled, 100, 96));
    EXPECT_TRUE(printer::currentName().isEmpty()) << "the current printer still writes its PDF file";
}

} // namespace
