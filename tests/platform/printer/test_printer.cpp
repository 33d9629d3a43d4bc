// The current printer, printer lookup by name, trays from PPD texts and the setup dialog seam.
// Tests that need real queues use the ones scripts/setup-test-printer.sh makes and skip without them.
#include "platform/printer/Printer.h"
#include "platform/printer/PrinterDialog.h"
#include "support/TestEnv.h"
#include "support/TestPrinters.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QMap>
#include <QPushButton>
#include <QTimer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <functional>

namespace {

using namespace testprinters;

// Checks a printer module that keeps one current QPrinter behind free functions, so the tests on
// this fixture share that object and depend on it being dropped in between. They first bring it to
// a known state with PDF output or a selected queue, then change paper, orientation or tray and
// read the result back. The PPD and landscape tests are separate from that state: text or margins
// go in and values are compared. Dialog tests must queue a handler before they call setupDialog,
// because the handler plays the user while the dialog runs. Tests on real queues leave early when
// these are not set up.
class PrinterTest : public ::testing::Test {
protected:
    // Paper, tray and printer choices live outside the fixture. Without this they would carry over
    // into the next test, whose first call to current() has to build a new object.
    void TearDown() override { printer::discard(); }
};

// ---- trays from PPD texts

struct PpdCase {
    // Label printed with a failed comparison, as the parameter itself has no readable form.
    const char* what;
    // Raw bytes, not a QString: some cases hold bytes that are not UTF-8, and decoding them is
    // part of what is tested.
    QByteArray ppd;
    // Expected names in file order. Their count also fixes the expected tray numbers.
    QStringList names;
    // Expected choice keywords, parallel to names. They stay as bytes because they are PPD
    // keywords, not text for display.
    QList<QByteArray> keys;
};

class PpdTrays : public ::testing::TestWithParam<PpdCase> {};

// Splits the trays into three parallel lists, so a failure tells whether the name, the keyword or
// the numbering went wrong.
TEST_P(PpdTrays, ListsTheInputSlotChoicesInOrder)
{
    const PpdCase& c = GetParam();
    const QList<printer::Tray> trays = printer::traysFromPpd(c.ppd);
    QStringList names;
    QList<QByteArray> keys;
    QList<int> numbers, expectedNumbers;
    for (const printer::Tray& t : trays) {
        names << t.name;
        keys << t.key;
        numbers << t.number;
    }
    // Tray numbers count from 1 in file order: two names give 1, 2. Number 0 is left out because
    // setCurrentTray takes it as the driver's own tray.
    for (int i = 1; i <= c.names.size(); ++i)
        expectedNumbers << i;
    // Joined into one plain string so that a failure prints readable text. An empty list and a
    // list with one empty name look alike here; the comparison of numbers tells them apart.
    EXPECT_EQ(names.join(QLatin1Char('|')).toStdString(), c.names.join(QLatin1Char('|')).toStdString()) << c.what;
    EXPECT_EQ(keys, c.keys) << c.what;
    EXPECT_EQ(numbers, expectedNumbers) << c.what;
}

// Lines ahead of any option block, which must yield no tray.
const QByteArray kHeader = "*PPD-Adobe: \"4.3\"\n*ModelName: \"Test\"\n";
// A block of another option with its own default, choice and quoted value. Alone it must give no
// trays, and after the InputSlot block it must add none.
const QByteArray kPageSizes = "*OpenUI *PageSize/Page Size: PickOne\n"
                              "*DefaultPageSize: A4\n"
                              "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
                              "*CloseUI: *PageSize\n";

// The default does not change the order: Lower is the default, yet Upper comes first. In
// "r<C499>czny" the bytes C4 99 are the UTF-8 form of "ę"; in "G<F3>rny" a lone F3 is not valid
// UTF-8, so it is read as Latin-1 "ó". A quoted value runs until its closing quote, so the Fake
// line inside it is no choice. Choices before the block opens or after it closes do not count, nor
// does an option whose name merely begins with InputSlot.
INSTANTIATE_TEST_SUITE_P(
    Cases, PpdTrays,
    ::testing::Values(
        PpdCase{"no tray option", kHeader + kPageSizes, {}, {}},
        PpdCase{"empty text", QByteArray(), {}, {}},
        PpdCase{"translated names",
                kHeader + "*OpenUI *InputSlot/Media Source: PickOne\n"
                          "*DefaultInputSlot: Lower\n"
                          "*InputSlot Upper/Upper Tray: \"\"\n"
                          "*InputSlot Lower/Lower Tray: \"\"\n"
                          "*CloseUI: *InputSlot\n" + kPageSizes,
                {"Upper Tray", "Lower Tray"}, {"Upper", "Lower"}},
        PpdCase{"no translation: the keyword is the name",
                kHeader + "*OpenUI *InputSlot: PickOne\n*InputSlot Tray1: \"\"\n*InputSlot Tray2: \"\"\n"
                          "*CloseUI: *InputSlot\n",
                {"Tray1", "Tray2"}, {"Tray1", "Tray2"}},
        PpdCase{"CR LF line ends",
                "*OpenUI *InputSlot/Source: PickOne\r\n*InputSlot Auto/Automatic: \"\"\r\n"
                "*CloseUI: *InputSlot\r\n",
                {"Automatic"}, {"Auto"}},
        PpdCase{"hex bytes in a UTF-8 name",
                "*OpenUI *InputSlot: PickOne\n*InputSlot Reczny/Podajnik r<C499>czny: \"\"\n*CloseUI: *InputSlot\n",
                {QString::fromUtf8("Podajnik ręczny")}, {"Reczny"}},
        PpdCase{"hex bytes that are not UTF-8 are Latin-1",
                "*OpenUI *InputSlot: PickOne\n*InputSlot G/G<F3>rny: \"\"\n*CloseUI: *InputSlot\n",
                {QString::fromUtf8("Górny")}, {"G"}},
        PpdCase{"Latin-1 name",
                "*OpenUI *InputSlot: PickOne\n*InputSlot Dolny/Bac inf\xe9rieur: \"\"\n*CloseUI: *InputSlot\n",
                {QString::fromUtf8("Bac inférieur")}, {"Dolny"}},
        PpdCase{"a value over several lines hides what looks like a choice",
                "*OpenUI *InputSlot: PickOne\n"
                "*InputSlot Upper/Upper: \"\n"
                "*InputSlot Fake/Fake: \n"
                "<</MediaPosition 1>>setpagedevice\"\n"
                "*End\n"
                "*InputSlot Lower/Lower: \"<</MediaPosition 2>>setpagedevice\"\n"
                "*CloseUI: *InputSlot\n",
                {"Upper", "Lower"}, {"Upper", "Lower"}},
        PpdCase{"only the InputSlot block counts",
                "*DefaultInputSlot: Upper\n"
                "*InputSlot Stray/Outside: \"\"\n"
                "*OpenUI *InputSlotExtra/Other: PickOne\n*InputSlotExtra A/A: \"\"\n*CloseUI: *InputSlotExtra\n"
                "*OpenUI *InputSlot: PickOne\n"
                "*?InputSlot: \"query\"\n"
                "*% a comment\n"
                "*InputSlot Upper/Upper: \"\"\n"
                "*CloseUI: *InputSlot\n"
                "*OpenUI *MediaType: PickOne\n*MediaType Plain/Plain: \"\"\n*CloseUI: *MediaType\n"
                "*InputSlot Late/After the block: \"\"\n",
                {"Upper"}, {"Upper"}},
        PpdCase{"a JCL option",
                "*JCLOpenUI *InputSlot/Tray: PickOne\n*InputSlot T1/Tray 1: \"@PJL\"\n"
                "*JCLCloseUI: *InputSlot\n",
                {"Tray 1"}, {"T1"}}));

// ---- without a printer, or with a name that is not installed

TEST_F(PrinterTest, NameNotInstalledIsNotFound)
{
    // A failed select needs a known printer to leave untouched, and PDF output exists on any
    // machine.
    printer::usePdfOutput(testenv::path(QStringLiteral("out.pdf")));
    // The address is kept to show that a failed lookup does not replace the object, which would
    // also lose its settings.
    QPrinter* before = &printer::current();
    // An empty name counts as not found; it does not fall back to the default printer.
    for (const QString& name : {kNotInstalled, QString()}) {
        EXPECT_EQ(printer::indexOf(name), -1);
        EXPECT_FALSE(printer::select(name));
        EXPECT_TRUE(printer::paperNames(name).isEmpty());
        EXPECT_TRUE(printer::trays(name).isEmpty());
    }
    EXPECT_EQ(&printer::current(), before);
    EXPECT_EQ(printer::current().outputFormat(), QPrinter::PdfFormat);
    // Failure is reported through the return value alone; no message box may appear.
    EXPECT_TRUE(testenv::dialogs().shown().empty());
}

TEST_F(PrinterTest, NoPrinterInstalledMeansPdfOutputWithoutName)
{
    // The fallback can be seen only on a machine with no printers, as current() otherwise starts
    // from an installed one.
    if (!printer::installedPrinters().isEmpty())
        GTEST_SKIP() << "printers are installed";
    EXPECT_EQ(printer::current().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer::currentName(), QString());
    EXPECT_EQ(printer::currentIndex(), -1);
    // Minus one asks for the default printer, and here there is none to select. Index 0 fails too,
    // because the list is empty.
    EXPECT_FALSE(printer::selectIndex(-1));
    EXPECT_FALSE(printer::selectIndex(0));
    EXPECT_EQ(printer::currentTray(), 0);
    EXPECT_FALSE(printer::setCurrentTray(1));
}

TEST_F(PrinterTest, PdfOutputHasNoNameNoIndexAndNoTrays)
{
    printer::usePdfOutput(testenv::path(QStringLiteral("out.pdf")));
    // The empty name and index -1 belong together: callers can tell PDF output from an installed
    // queue by either.
    EXPECT_EQ(printer::currentName(), QString());
    EXPECT_EQ(printer::currentIndex(), -1);
    EXPECT_EQ(printer::currentTray(), 0);
    EXPECT_FALSE(printer::setCurrentTray(1));
    // Tray 0 leaves the choice to the driver, so it is accepted even without a tray list, while
    // tray 1 is refused.
    EXPECT_TRUE(printer::setCurrentTray(0));
    // Dots per inch. Positions counted in device pixels scale with this value.
    EXPECT_EQ(printer::current().resolution(), 1200);
}

TEST_F(PrinterTest, PaperAndOrientationOnPdfOutput)
{
    printer::usePdfOutput(testenv::path(QStringLiteral("out.pdf")));
    // Width comes first, then height, in millimetres.
    printer::setCustomPageSizeMm(100, 150);
    printer::setOrientation(QPageLayout::Landscape);
    const QPageLayout layout = printer::current().pageLayout();
    EXPECT_EQ(layout.pageSize().id(), QPageSize::Custom);
    // The page size keeps its own width and height; landscape is stored beside it in the layout
    // and does not swap them to 150 by 100.
    EXPECT_EQ(layout.pageSize().size(QPageSize::Millimeter), QSizeF(100, 150));
    EXPECT_EQ(printer::orientation(), QPageLayout::Landscape);

    // A user-defined size equal to a standard one turned sideways stays user-defined.
    printer::setCustomPageSizeMm(297, 210);
    // A4 is 210 by 297, so a match that ignored orientation would hand back the sides swapped.
    EXPECT_EQ(printer::current().pageLayout().pageSize().size(QPageSize::Millimeter), QSizeF(297, 210));

    // The reset has to undo both the custom size and the landscape set above.
    printer::resetToDefaults();
    EXPECT_EQ(printer::current().pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer::orientation(), QPageLayout::Portrait);
}

// ---- the setup dialog goes through the dialog seam

TEST_F(PrinterTest, SetupDialogReportsTheAnswer)
{
    printer::usePdfOutput(testenv::path(QStringLiteral("out.pdf")));
    // Both answers are tried, so a setupDialog that returned a fixed value would fail one pass.
    for (const int answer : {int(QDialog::Accepted), int(QDialog::Rejected)}) {
        // Filled by the handler through references. Declared inside the loop so that the second
        // pass cannot succeed on what the first one collected.
        bool wasPrintDialog = false;
        QStringList buttons;
        QStringList shownTexts;
        // Must be queued before setupDialog is called. The value the handler returns is the
        // dialog's result code.
        testenv::dialogs().expectModal([&](QDialog* d) {
            wasPrintDialog = qobject_cast<QPrintDialog*>(d) != nullptr;
            // Children of a hidden window report themselves as not visible, so the dialog has to
            // be shown before its visible controls can be gathered.
            d->show();
            if (auto* box = d->findChild<QDialogButtonBox*>())
                for (QAbstractButton* b : box->buttons())
                    if (b->isVisible())
                        buttons << b->text();
            // Reading the properties by name covers labels, buttons and group boxes without casts.
            // A widget that lacks the property adds an empty string, which does no harm to the
            // search below.
            for (QWidget* w : d->findChildren<QWidget*>())
                if (w->isVisible())
                    shownTexts << w->property("text").toString() << w->property("title").toString();
            d->hide();
            return answer;
        });
        EXPECT_EQ(printer::setupDialog(), answer == QDialog::Accepted);
        EXPECT_TRUE(wasPrintDialog);
        // Only a printer is chosen here: the confirm button does not say "Print", and the
        // dialog speaks Polish.
        EXPECT_TRUE(buttons.contains(QStringLiteral("OK"))) << buttons.join(' ').toStdString();
        EXPECT_TRUE(buttons.contains(QStringLiteral("Anuluj"))) << buttons.join(' ').toStdString();
        // Both the untranslated and the Polish word for "Print" are ruled out, in any letter case.
        EXPECT_TRUE(buttons.filter(QStringLiteral("Print"), Qt::CaseInsensitive).isEmpty());
        EXPECT_TRUE(buttons.filter(QStringLiteral("Drukuj"), Qt::CaseInsensitive).isEmpty());
        // Nothing the program ignores is offered: no copies, no page range (whose "Pages" Qt
        // leaves in English), and no button that unfolds them.
        const QString shown = shownTexts.join('|');
        // The Polish entries mean number of copies, print range and options.
        for (const char* ignored : {"Pages", "Liczba kopii", "Zakres wydruku", "Opcje"})
            EXPECT_FALSE(shown.contains(QLatin1String(ignored), Qt::CaseInsensitive)) << ignored << " in " << shown.toStdString();
        // With OK and Anuluj found above, a count of two leaves no room for a further button.
        EXPECT_EQ(buttons.size(), 2) << buttons.join(' ').toStdString();
    }
    // A handler still waiting would mean that setupDialog returned without running its dialog.
    EXPECT_TRUE(testenv::dialogs().allAnswered());
}

// ---- with the test queues

TEST_F(PrinterTest, ConfirmedSetupDialogKeepsTheChosenPrinter)
{
    SKIP_WITHOUT_TEST_QUEUES();
    // ASSERT, because the checks below mean nothing if the queue was not selected.
    ASSERT_TRUE(printer::select(kTrayQueue));
    testenv::dialogs().expectModal([](QDialog* d) {
        d->accept(); // what "Print" does: the dialog writes its choices into the printer
        return d->result();
    });
    EXPECT_TRUE(printer::setupDialog());
    EXPECT_EQ(printer::currentName(), kTrayQueue);
    // Confirming must leave the output on the queue, not turn it into PDF.
    EXPECT_EQ(printer::current().outputFormat(), QPrinter::NativeFormat);
}

// "Właściwości" of the setup dialog shows the page of the printer chosen in the dialog: its
// unprintable strips, not the margins of the printer chosen before.
TEST_F(PrinterTest, PropertiesShowTheStripsOfThePrinterChosenInTheDialog)
{
    SKIP_WITHOUT_TEST_QUEUES();
    // Each queue is once the one left behind and once the one chosen, and their strips differ.
    // Margins kept from the earlier printer would therefore fail in every row.
    const struct {
        // Selected before the dialog opens, and expected to be current again after the cancel.
        const QString& przedtem;
        // Picked in the dialog's printer list, without being confirmed.
        const QString& wybrana;
        // Millimetres, while the page layout test uses points: 11.91 pt * 25.4 / 72 is about 4.2
        // mm.
        QMarginsF mm; // left, top, right, bottom as the properties show them
    } przypadki[] = {
        {kMarginQueue, kPdfQueue, {0, 0, 0, 0}},
        {kPdfQueue, kUnevenQueue, {3, 5, 7, 12}},
        {kUnevenQueue, kMarginQueue, {4.2, 4.2, 4.2, 4.2}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.wybrana.toStdString());
        ASSERT_TRUE(printer::select(c.przedtem));
        QMap<QString, double> pokazane;
        QString przycisk;
        testenv::dialogs().expectModal([&](QDialog* d) {
            d->show();
            // Both widgets are looked up by object names given inside Qt's dialog, so either
            // lookup may come back null.
            auto* drukarki = d->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* wlasciwosci = d->findChild<QPushButton*>(QStringLiteral("properties"));
            if (!drukarki || !wlasciwosci) {
                ADD_FAILURE() << "no printer list or properties button in the setup dialog";
                // Leaves the handler with a recorded failure instead of using a null pointer; the
                // dialog then counts as cancelled.
                return int(QDialog::Rejected);
            }
            // Changing the list entry is what makes the dialog load the other queue. The
            // properties button is pressed after that.
            drukarki->setCurrentIndex(drukarki->findText(c.wybrana));
            przycisk = wlasciwosci->text();
            // The properties window runs modally once the button is pressed: read from inside.
            QTimer::singleShot(0, [&] {
                // Runs inside the event loop that click() starts below. The captured locals are
                // still alive then, because click() has not returned.
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    // The class is private to Qt, so it is recognised by its class name and not by
                    // a cast.
                    if (!w->isVisible() || qstrcmp(w->metaObject()->className(), "QPrintPropertiesDialog") != 0)
                        continue;
                    // Keyed by object name, so the order of the children does not matter. The
                    // suffix leaves out spin boxes that are not margins.
                    for (auto* pole : w->findChildren<QDoubleSpinBox*>())
                        if (pole->objectName().endsWith(QLatin1String("Margin")))
                            pokazane.insert(pole->objectName(), pole->value());
                    // Optional: with the variable set to a folder, a picture of the window is
                    // saved there for each chosen queue.
                    const QString zrzuty = qEnvironmentVariable("VELSANO_ZRZUTY");
                    if (!zrzuty.isEmpty())
                        w->grab().save(QStringLiteral("%1/wlasciwosci_%2.png").arg(zrzuty, c.wybrana));
                    // Closes the inner modal window. Without this click() would not return and the
                    // test would hang.
                    if (auto* okno = qobject_cast<QDialog*>(w))
                        okno->reject();
                }
            });
            // Blocks until the properties window is closed, so the timer has to be armed before
            // this line.
            wlasciwosci->click();
            // Cancels the setup dialog itself, after the properties window has been rejected.
            d->reject();
            return d->result();
        });
        EXPECT_FALSE(printer::setupDialog());
        // Cancelled: the printer chosen before stays, on its own strips.
        EXPECT_EQ(printer::currentName().toStdString(), c.przedtem.toStdString());
        const QMarginsF przedtem = printer::current().pageLayout().margins(QPageLayout::Millimeter);
        // Expected left strip of the earlier queue: 0 for the one printing the whole sheet, 4.2
        // for the one with even strips, otherwise 3 for the uneven one.
        EXPECT_NEAR(przedtem.left(), c.przedtem == kPdfQueue ? 0 : c.przedtem == kMarginQueue ? 4.2 : 3, 0.01);
        // The ampersand marks the keyboard mnemonic and is not part of the visible word.
        EXPECT_EQ(przycisk.remove(QLatin1Char('&')), QStringLiteral("Właściwości"));
        // ASSERT is needed because value() gives 0 for a missing name, which would pass unnoticed
        // in the row that expects zero margins.
        ASSERT_EQ(pokazane.size(), 4) << "the properties show the page's four margins";
        EXPECT_NEAR(pokazane.value(QStringLiteral("leftMargin")), c.mm.left(), 0.01);
        EXPECT_NEAR(pokazane.value(QStringLiteral("topMargin")), c.mm.top(), 0.01);
        EXPECT_NEAR(pokazane.value(QStringLiteral("rightMargin")), c.mm.right(), 0.01);
        EXPECT_NEAR(pokazane.value(QStringLiteral("bottomMargin")), c.mm.bottom(), 0.01);
    }
    EXPECT_TRUE(testenv::dialogs().allAnswered());
}

TEST_F(PrinterTest, SelectIgnoresLetterCase)
{
    SKIP_WITHOUT_TEST_QUEUES();
    for (const QString& asked : {QStringLiteral("VelsanoTestPDF"), QStringLiteral("velsanotestpdf"),
                                 QStringLiteral("VELSANOTESTPDF"), QStringLiteral("vElSaNoTeStPdF")}) {
        // Moves away from the queue before each spelling. Otherwise the later passes would ask for
        // a printer that is already current and prove little.
        printer::usePdfOutput(testenv::path(QStringLiteral("out.pdf")));
        EXPECT_TRUE(printer::select(asked)) << asked.toStdString();
        // The name reported back is the queue's own spelling, not the one asked for.
        EXPECT_EQ(printer::currentName(), kPdfQueue) << asked.toStdString();
        EXPECT_EQ(printer::currentIndex(), printer::indexOf(kPdfQueue));
        EXPECT_EQ(printer::current().outputFormat(), QPrinter::NativeFormat);
    }
}

TEST_F(PrinterTest, ChangingPrinterResetsItsSettingsSelectingTheSameKeepsThem)
{
    SKIP_WITHOUT_TEST_QUEUES();
    ASSERT_TRUE(printer::select(kPdfQueue));
    // Paper, orientation and copies are all moved off their defaults, so both keeping and
    // resetting can be seen.
    printer::setPageSize(QPageSize(QPageSize::A3));
    printer::setOrientation(QPageLayout::Landscape);
    printer::current().setCopyCount(3);

    // The other spelling still means the same queue, so this must not count as a change of printer
    // and wipe the settings.
    ASSERT_TRUE(printer::select(kPdfQueue.toLower()));
    EXPECT_EQ(printer::current().pageLayout().pageSize().id(), QPageSize::A3);
    EXPECT_EQ(printer::orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer::current().copyCount(), 3);

    // A real change: A3, landscape and three copies must give way to A4, portrait and one.
    ASSERT_TRUE(printer::select(kTrayQueue));
    EXPECT_EQ(printer::currentName(), kTrayQueue);
    EXPECT_EQ(printer::current().pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer::orientation(), QPageLayout::Portrait);
    EXPECT_EQ(printer::current().copyCount(), 1);
}

// The page's margins are the queue's unprintable strips (none, the PPD's 11.91 pt, or the unequal
// strips of the sheet turned with a landscape page) through every change of printer, paper and
// orientation, and margins typed in the setup dialog do not stay. The painter starts at the
// sheet's corner; the printable area starts at the strips.
TEST_F(PrinterTest, PageStartsAtTheDevicesPrintableOrigin)
{
    SKIP_WITHOUT_TEST_QUEUES();
    // All strips here are in points, ordered left, top, right, bottom.
    const QMarginsF brak(0, 0, 0, 0), pasy(11.91, 11.91, 11.91, 11.91);
    // The queue with unequal strips turns a landscape page a quarter counter-clockwise onto the
    // sheet: the page's left edge on the sheet's bottom edge, its top edge on the sheet's left.
    const QMarginsF pionowo(8.50, 14.17, 19.84, 34.02), poziomo(34.02, 8.50, 14.17, 19.84);
    // A queue whose strips differ from paper to paper: a page not fitted again after a change of
    // paper keeps the strips of the paper before.
    const QMarginsF a3Pionowo(28.35, 22.68, 17.01, 5.67), a3Poziomo(5.67, 28.35, 22.68, 17.01);
    // The steps build on one another: each starts from the printer, paper and orientation the
    // previous one left. Moving or removing a row changes what the later ones test.
    const struct {
        // Shown in failures, and compared by text in the loop below to find the first step. Rename
        // it in both places.
        const char* krok;
        std::function<void()> zrob;
        // Left empty for the first step, where the expected strips depend on the machine's default
        // printer.
        QMarginsF oczekiwane;
    } kroki[] = {
        {"a new printer object", [] { printer::discard(); printer::current(); }, {}},
        {"the queue with strips", [] { ASSERT_TRUE(printer::select(kMarginQueue)); }, pasy},
        {"A3", [] { printer::setPageSize(QPageSize(QPageSize::A3)); }, pasy},
        {"the queue printing the whole sheet", [] { ASSERT_TRUE(printer::select(kPdfQueue)); }, brak},
        {"A3 landscape",
         [] {
             // Set again because selecting another queue in the step before put the paper back to
             // A4.
             printer::setPageSize(QPageSize(QPageSize::A3));
             printer::setOrientation(QPageLayout::Landscape);
         },
         brak},
        {"margins typed in the setup dialog",
         [] {
             testenv::dialogs().expectModal([](QDialog* d) {
                 // Imitates typed margins by writing them into the printer while the dialog is up.
                 // 20 mm is about 56.7 pt, far from the 0 expected once setupDialog returns.
                 printer::current().setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
                 d->accept();
                 return d->result();
             });
             EXPECT_TRUE(printer::setupDialog());
         },
         brak},
        {"the queue with unequal strips", [] { ASSERT_TRUE(printer::select(kUnevenQueue)); }, pionowo},
        {"A4 landscape (three forms a sheet)", [] { printer::setOrientation(QPageLayout::Landscape); }, poziomo},
        {"A3 landscape with unequal strips", [] { printer::setPageSize(QPageSize(QPageSize::A3)); }, poziomo},
        {"A3 portrait (six forms a sheet)", [] { printer::setOrientation(QPageLayout::Portrait); }, pionowo},
        {"the queue whose strips differ from paper to paper (A4)",
         [] { ASSERT_TRUE(printer::select(kA3StripsQueue)); }, pasy},
        {"its A3", [] { printer::setPageSize(QPageSize(QPageSize::A3)); }, a3Pionowo},
        {"its A3 landscape", [] { printer::setOrientation(QPageLayout::Landscape); }, a3Poziomo},
        {"its A4 landscape", [] { printer::setPageSize(QPageSize(QPageSize::A4)); }, pasy},
        {"its A3 portrait (six forms a sheet)",
         [] {
             // Coming from A4 landscape, paper and orientation both change, and the strips must
             // fit the final combination.
             printer::setPageSize(QPageSize(QPageSize::A3));
             printer::setOrientation(QPageLayout::Portrait);
         },
         a3Pionowo},
        {"a user-defined paper on the queue with strips",
         [] { ASSERT_TRUE(printer::select(kMarginQueue)); printer::setCustomPageSizeMm(100, 150); }, pasy},
        {"back to the defaults", [] { printer::resetToDefaults(); }, pasy},
        {"a PDF file", [] { printer::usePdfOutput(testenv::path(QStringLiteral("out.pdf"))); }, brak},
    };
    for (const auto& k : kroki) {
        SCOPED_TRACE(k.krok);
        // An ASSERT that fails inside a step leaves just that lambda; the checks below still run.
        k.zrob();
        // Fetched anew after the step, since a step may have replaced the printer object.
        const QPrinter& p = printer::current();
        const QPageLayout uklad = p.pageLayout();
        // A new printer object is made for the default printer: its own strips.
        const QMarginsF oczekiwane = QLatin1String(k.krok) == QLatin1String("a new printer object")
                                         ? uklad.minimumMargins()
                                         : k.oczekiwane;
        // Asked for in points, so the comparison does not depend on the unit the layout is kept
        // in.
        const QMarginsF m = uklad.margins(QPageLayout::Point);
        EXPECT_NEAR(m.left(), oczekiwane.left(), 0.01);
        EXPECT_NEAR(m.top(), oczekiwane.top(), 0.01);
        EXPECT_NEAR(m.right(), oczekiwane.right(), 0.01);
        EXPECT_NEAR(m.bottom(), oczekiwane.bottom(), 0.01);
        // Qt places the printable area in whole points; the painter starts at the sheet's corner.
        const double kropkiNaPunkt = p.resolution() / 72.0;
        // Rounding happens twice, first to whole points and then to dots. At 1200 dpi, 11.91 pt
        // becomes 12 pt and then 200 dots, whereas rounding once would give about 199.
        const QRect druk = printer::printableRect(uklad, p.resolution());
        EXPECT_EQ(druk.topLeft(), QPoint(qRound(qRound(oczekiwane.left()) * kropkiNaPunkt),
                                         qRound(qRound(oczekiwane.top()) * kropkiNaPunkt)));
        // QRect::right() is the last column inside the rectangle, so one is added to get the width
        // of the strip beyond it.
        EXPECT_EQ(uklad.fullRectPixels(p.resolution()).width() - (druk.right() + 1),
                  qRound(qRound(oczekiwane.right()) * kropkiNaPunkt));
        // The page rectangle must not begin at the strips, or everything painted would be shifted
        // by them.
        EXPECT_EQ(p.pageRect(QPrinter::DevicePixel).topLeft(), QPointF(0, 0));
    }
}

// ---- a landscape page on the sheet

TEST(LandscapeTurn, ReadFromThePpd)
{
    using printer::LandscapeTurn;
    // Plus90 alone gives a counter-clockwise turn; Minus90, Any, an empty text and a keyword
    // inside a comment line all give clockwise. The keyword is found with or without a header and
    // with CR LF line ends.
    const struct {
        QByteArray ppd;
        LandscapeTurn turn;
    } przypadki[] = {
        {"*PPD-Adobe: \"4.3\"\n*LandscapeOrientation: Plus90\n", LandscapeTurn::CounterClockwise},
        {"*LandscapeOrientation: Plus90\r\n*DefaultPageSize: A4\r\n", LandscapeTurn::CounterClockwise},
        {"*LandscapeOrientation: Minus90\n", LandscapeTurn::Clockwise},
        {"*LandscapeOrientation: Any\n", LandscapeTurn::Clockwise},
        // CUPS turns the page clockwise when the PPD does not say.
        {"*PPD-Adobe: \"4.3\"\n*% *LandscapeOrientation: Plus90\n", LandscapeTurn::Clockwise},
        {QByteArray(), LandscapeTurn::Clockwise},
    };
    for (const auto& c : przypadki)
        EXPECT_EQ(printer::landscapeTurnFromPpd(c.ppd), c.turn) << c.ppd.constData();
}

TEST(LandscapeTurn, EachPageEdgeTakesTheStripOfTheSheetEdgeItLiesOn)
{
    // The sheet in portrait: left 3, top 5, right 7, bottom 12.
    const QMarginsF arkusz(3, 5, 7, 12);
    // The page's left edge lies on the sheet's bottom (12), its top on the left (3), its right on
    // the top (5) and its bottom on the right (7).
    EXPECT_EQ(printer::landscapeMargins(arkusz, printer::LandscapeTurn::CounterClockwise), QMarginsF(12, 3, 5, 7));
    // The opposite turn: left lies on the top (5), top on the right (7), right on the bottom (12)
    // and bottom on the left (3).
    EXPECT_EQ(printer::landscapeMargins(arkusz, printer::LandscapeTurn::Clockwise), QMarginsF(5, 7, 12, 3));
}

TEST_F(PrinterTest, SelectIndexOutsideTheListMeansTheDefaultPrinter)
{
    SKIP_WITHOUT_TEST_QUEUES();
    // Gives a known printer to fall back on when the system has no default.
    ASSERT_TRUE(printer::select(kTrayQueue));
    // May be empty: queues can be installed without one of them being the default.
    const QString def = QPrinterInfo::defaultPrinterName();
    EXPECT_EQ(printer::selectIndex(-1), !def.isEmpty());
    // With no default the call fails and the tray queue stays current.
    EXPECT_EQ(printer::currentName(), def.isEmpty() ? kTrayQueue : def);
    // Round trip: the index found by name has to select that same queue.
    ASSERT_TRUE(printer::selectIndex(printer::indexOf(kPdfQueue)));
    EXPECT_EQ(printer::currentName(), kPdfQueue);
}

TEST_F(PrinterTest, PaperNamesOfAnInstalledPrinter)
{
    SKIP_WITHOUT_TEST_QUEUES();
    // Asked in capitals, so this lookup has to ignore letter case as select does.
    const QStringList names = printer::paperNames(kPdfQueue.toUpper());
    EXPECT_TRUE(names.contains(QStringLiteral("A3")));
    EXPECT_TRUE(names.contains(QStringLiteral("A4")));
}

TEST_F(PrinterTest, TraysComeFromThePrintersPpdAndGoIntoTheJob)
{
    SKIP_WITHOUT_TEST_QUEUES();
    // An installed queue may offer no tray choice; the answer is then an empty list, the same as
    // for an unknown name.
    EXPECT_TRUE(printer::trays(kPdfQueue).isEmpty());
    const QList<printer::Tray> trays = printer::trays(kTrayQueue);
    // ASSERT, since the lines below index into the list.
    ASSERT_EQ(trays.size(), 3);
    EXPECT_EQ(trays[0].name, QStringLiteral("Upper Tray"));
    EXPECT_EQ(trays[2].name, QStringLiteral("Manual feed for envelopes and cards"));
    EXPECT_EQ(trays[2].number, 3);

    ASSERT_TRUE(printer::select(kTrayQueue));
    // A freshly selected queue starts on 0, the driver's own tray.
    EXPECT_EQ(printer::currentTray(), 0);
    EXPECT_TRUE(printer::setCurrentTray(2));
    EXPECT_EQ(printer::currentTray(), 2);
    EXPECT_TRUE(printer::setCurrentTray(3));
    EXPECT_EQ(printer::currentTray(), 3);
    // One past the last tray is refused, and the earlier choice of 3 survives the failed call.
    EXPECT_FALSE(printer::setCurrentTray(4));
    EXPECT_EQ(printer::currentTray(), 3);
    EXPECT_TRUE(printer::setCurrentTray(0));
    EXPECT_EQ(printer::currentTray(), 0);

    // A new printer starts from the driver's tray.
    EXPECT_TRUE(printer::setCurrentTray(1));
    // The detour over another queue is needed: selecting the current queue again would keep tray
    // 1.
    ASSERT_TRUE(printer::select(kPdfQueue));
    ASSERT_TRUE(printer::select(kTrayQueue));
    EXPECT_EQ(printer::currentTray(), 0);
}

} // namespace
