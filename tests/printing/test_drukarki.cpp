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

// Sheets worked by hand, in millimetres (width, height, then the strips left, top, right, bottom,
// as the layout lays the sheet); the code is 85.7 mm wide (22 digits at 1200 dpi). A layout holds
// the code when its forms can be that wide; forms of the given size fit it when they also lie
// inside what the printer prints down the page (three: the printable height; six: the lower row,
// half the printable height and the top strip lower; one: where its offsets put it). Where none
// fits at that size, each is named with the values that would.
TEST(UkladyDrukarki, LayoutsThatHoldTheCodeAndTheForms)
{
    using Poprawki = std::optional<QList<Najwyzej>>;
    const Poprawki nie = std::nullopt;
    const Poprawki pasuje = QList<Najwyzej>();
    const auto wysokosc = [](int mm) { return Poprawki(QList<Najwyzej>{{QStringLiteral("Wysokość"), mm}}); };
    const auto kartka = [](double szerokosc, double wysokosc, double pasek) {
        return KartkaUkladu{szerokosc, wysokosc, pasek, pasek, pasek, pasek};
    };
    const WymiaryRecepty zwykle{202, 93, 3, 3, 0};
    const QString pole = QStringLiteral("wybierz w polu „Liczba recept na stronie” ");
    const struct {
        const char* opis;
        UkladyDrukarki d;
        WymiaryRecepty w;
        Poprawki jedna, trzy, szesc;
        QString wybor;
    } przypadki[] = {
        // The whole sheet printed: three across 297 mm at 3 mm are 93 mm wide; 202 mm fit lying
        // (210) and in the lower half of A3 (210).
        {"no strips", {kartka(210, 297, 0), kartka(297, 210, 0), kartka(297, 420, 0), 85.7}, zwykle, pasuje, pasuje,
         pasuje, pole + QStringLiteral("jedną z wartości: „1”, „3” lub „6 (A3)”")},
        // 12 mm strips: the gap is twice the strip, (297 - 24 - 48) / 3 = 75 mm, on A4 and on A3. One
        // form on A4 lying (as the automatic geometry for three leaves it) has 186 mm down the page;
        // the code from the form's left edge, 85.7 mm, fits across.
        {"12 mm strips, one form on A4 lying", {kartka(297, 210, 12), kartka(297, 210, 12), kartka(297, 420, 12), 85.7},
         {202, 75.01, 0, 0, 0}, wysokosc(186), nie, nie,
         pole + QStringLiteral("wartość „1” i wpisz w polu „Wysokość” wartość nie większą niż 186")},
        {"12 mm strips, one form on A4 standing", {kartka(210, 297, 12), kartka(297, 210, 12), kartka(297, 420, 12), 85.7},
         {202, 75.01, 0, 0, 0}, pasuje, nie, nie, pole + QStringLiteral("wartość „1”")},
        // 4.2 mm strips: 201.6 mm down A4 lying, and for the lower row of A3 (420 - 8.4) / 2 - 4.2.
        // One form lying taller than that gets the whole room: no top offset.
        {"4.2 mm strips: one form standing", {kartka(210, 297, 4.2), kartka(297, 210, 4.2), kartka(297, 420, 4.2), 85.7},
         zwykle, pasuje, wysokosc(201), wysokosc(201), pole + QStringLiteral("wartość „1”")},
        {"4.2 mm strips: none at 202 mm", {kartka(297, 210, 4.2), kartka(297, 210, 4.2), kartka(297, 420, 4.2), 85.7},
         zwykle,
         QList<Najwyzej>{{QStringLiteral("Odstęp pierwszej recepty od góry"), 0}, {QStringLiteral("Wysokość"), 201}},
         wysokosc(201), wysokosc(201),
         pole + QStringLiteral("wartość „1” i wpisz w polu „Odstęp pierwszej recepty od góry” wartość 0 i w polu "
                               "„Wysokość” wartość nie większą niż 201 lub wartość „3” i "
                               "wpisz w polu „Wysokość” wartość nie większą niż 201 lub wartość „6 (A3)” i wpisz w "
                               "polu „Wysokość” wartość nie większą niż 201")},
        // The lower row of six shifted 10 mm down: 202 mm forms fit with a shift of at most 210 - 202.
        {"six with the lower row shifted", {kartka(297, 210, 0), kartka(297, 210, 0), kartka(297, 420, 0), 85.7},
         {202, 93, 3, 3, 10}, pasuje, pasuje,
         QList<Najwyzej>{{QStringLiteral("Przesuń dolne recepty (gdy A3) o"), 8}},
         pole + QStringLiteral("jedną z wartości: „1” lub „3”")},
        // One form placed too far: a smaller offset where the form fits at all, else no offset and
        // the whole room.
        {"one form too far right and down", {kartka(210, 297, 12), kartka(297, 210, 12), std::nullopt, 85.7},
         {202, 93, 100, 80, 0},
         QList<Najwyzej>{{QStringLiteral("Odstęp pierwszej recepty od lewej strony"), 93},
                         {QStringLiteral("Odstęp pierwszej recepty od góry"), 71}},
         nie, nie,
         pole + QStringLiteral("wartość „1” i wpisz w polu „Odstęp pierwszej recepty od lewej strony” wartość nie "
                               "większą niż 93 i w polu „Odstęp pierwszej recepty od góry” wartość nie większą niż "
                               "71")},
        {"one form wider and taller than the printable area", {kartka(297, 210, 12), kartka(297, 210, 12), std::nullopt, 85.7},
         {250, 280, 5, 3, 0},
         QList<Najwyzej>{{QStringLiteral("Odstęp pierwszej recepty od lewej strony"), 0},
                         {QStringLiteral("Szerokość"), 273},
                         {QStringLiteral("Odstęp pierwszej recepty od góry"), 0},
                         {QStringLiteral("Wysokość"), 186}},
         nie, nie,
         pole + QStringLiteral("wartość „1” i wpisz w polu „Odstęp pierwszej recepty od lewej strony” wartość 0, w "
                               "polu „Szerokość” wartość nie większą niż 273, w polu „Odstęp pierwszej recepty od "
                               "góry” wartość 0 i w polu „Wysokość” wartość nie większą niż 186")},
        // A wider strip at the right counts: (297 - 3 - 10 - 2 x 7 - 4 x 10) / 3 = 76.67 mm. No A3:
        // six a sheet never holds it.
        {"wider strip at the right", {KartkaUkladu{210, 297, 3, 0, 10, 0}, KartkaUkladu{297, 210, 3, 0, 10, 0},
                                      std::nullopt, 85.7},
         zwykle, pasuje, nie, nie, pole + QStringLiteral("wartość „1”")},
        // Nothing holds a code wider than the printable width.
        {"code wider than the sheet", {kartka(210, 297, 12), kartka(297, 210, 12), std::nullopt, 190.0}, zwykle, nie,
         nie, nie, QStringLiteral("wybierz inną drukarkę")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        for (const auto& [naStronie, oczekiwane] : {std::pair{1, p.jedna}, std::pair{3, p.trzy}, std::pair{6, p.szesc}}) {
            EXPECT_EQ(UkladMiesciKod(p.d, naStronie), oczekiwane.has_value()) << naStronie;
            EXPECT_EQ(PoprawkiUkladu(p.d, naStronie, p.w), oczekiwane) << naStronie;
        }
        EXPECT_EQ(WybierzUklad(p.d, p.w), p.wybor);
    }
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
        QStringList mieszcza;
        for (const auto& [naStronie, nazwa] : {std::pair{1, "1"}, std::pair{3, "3"}, std::pair{6, "6 (A3)"}})
            if (UkladMiesciKod(*d, naStronie))
                mieszcza << QString::fromLatin1(nazwa);
        EXPECT_EQ(mieszcza, p.mieszcza);
        EXPECT_NEAR(d->szerokoscKodu, 85.7, 0.05);
        EXPECT_NEAR(d->trzy->szerokosc, 297, 0.5);
        EXPECT_EQ(d->szesc.has_value(), p.kolejka != kNoA3Queue);
    }
    // One form a sheet on the paper and orientation given: A4 standing unless told.
    const std::optional<UkladyDrukarki> d = UkladyDrukarkiZainstalowanej(kWideStripsQueue, 100, 96);
    for (const std::optional<KartkaUkladu>& k : {d->trzy, d->szesc, d->jedna})
        for (const double pasek : {k->lewy, k->gorny, k->prawy, k->dolny})
            EXPECT_NEAR(pasek, 12, 0.05);
    EXPECT_NEAR(d->trzy->wysokosc, 210, 0.5);
    EXPECT_NEAR(d->szesc->wysokosc, 420, 0.5);
    EXPECT_NEAR(d->jedna->wysokosc, 297, 0.5);
    const std::optional<UkladyDrukarki> lezaca =
        UkladyDrukarkiZainstalowanej(kWideStripsQueue, 100, 96, QPageSize(QPageSize::A4), QPageLayout::Landscape);
    EXPECT_NEAR(lezaca->jedna->szerokosc, 297, 0.5);
    EXPECT_NEAR(lezaca->jedna->wysokosc, 210, 0.5);
    EXPECT_FALSE(UkladyDrukarkiZainstalowanej(kNotInstalled, 100, 96));
    EXPECT_TRUE(printer::currentName().isEmpty()) << "the current printer still writes its PDF file";
}

} // namespace
