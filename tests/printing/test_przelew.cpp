// The print host: layout of a list into form and receipt pages on a measured device, the pink
// sheet of veterinary Rpw jobs, and the preview it opens, answered through the dialog seam.
#include "data/Ustawienia.h"
#include "platform/printer/Printer.h"
#include "preview/FormPostepWydruku.h"
#include "preview/frmPreview.h"
#include "printing/DrukujRecepty.h"
#include "printing/FormPrzelew.h"
#include "support/PdfTools.h"
#include "support/TestPrinters.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QRadioButton>
#include <QSpinBox>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <utility>

namespace {

// Every test gets freshly reset settings and three new windows in the global pointers, so a
// laid-out list, a zoom or a hidden button does not carry over from one test to the next.
class Przelew : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes before the assignments, so the values below are the ones the test runs
        // with.
        WyczyscUstawienia();
        gRecDrukSzerokosc = 93.0;
        gRecDrukMargX = 3.0;
        gRecDrukOdstep = 6.0;
        gRecDrukMargY = 3;
        // In millimetres: a form 202 high under a top margin of 3 ends at 205, within the 210 of
        // A4 lying.
        gRecDrukWysokosc = 202;
        ReceptyWetRpwRoz = true;
        frmPreview = new TfrmPreview;
        FormPostepWydruku = new TFormPostepWydruku;
        FormPrzelew = new TFormPrzelew;
        // A new job record starts with rodzaj 1, so the kind is set here for the tests that print
        // recipe forms; UkladTestowyZAdresatem changes it to Przelew.
        FormPrzelew->przelew.rodzaj = RodzajWydruku::Recepty;
    }
    void TearDown() override
    {
        // Deleted in the reverse order of creation and then set to null, so that no global is left
        // pointing at a deleted window. The printer goes last, so that a PDF output or queue
        // chosen by one test does not serve the next.
        delete FormPrzelew;
        delete FormPostepWydruku;
        delete frmPreview;
        FormPrzelew = nullptr;
        FormPostepWydruku = nullptr;
        frmPreview = nullptr;
        printer::discard();
    }

    // Two sets of 10 and 4 forms, each behind one cover.
    static void dwaZestawy(__RecpetyDruk& lista)
    {
        // Appends one cover and then `ile` forms. The two calls give entry 0 as a cover, 1 to 10
        // as forms, 11 as a cover and 12 to 15 as forms: 16 entries, and the page counts in the
        // tests rest on that sum.
        const auto zestaw = [&](const QString& lekarz, const QString& pierwszy, int ile) {
            _DaneRecepty okladka;
            okladka.okladka = true;
            okladka.numerRecepty = pierwszy;
            DodajRecepte(lista, okladka);
            for (int i = 0; i < ile; ++i) {
                _DaneRecepty r;
                r.lek_nazwa = lekarz;
                r.lek_spec = QStringLiteral("pediatra");
                r.recepty_start = pierwszy;
                r.recepty_end = QStringLiteral("koniec");
                r.numerRecepty = QStringLiteral("NR-%1-%2").arg(lekarz.left(3)).arg(i + 1);
                // Only the first form of a set carries the mark, never the cover. Two marked
                // entries go with the two receipts the tests expect.
                r.pierwszaWZestawie = i == 0;
                DodajRecepte(lista, r);
            }
        };
        zestaw(QStringLiteral("Jan Kowalski"), QStringLiteral("0100000000000000000011"), 10);
        zestaw(QStringLiteral("Anna Nowak"), QStringLiteral("0100000000000000000022"), 4);
    }
};

TEST_F(Przelew, StronyFormularzyIPokwitowan)
{
    dwaZestawy(FormPrzelew->lista);
    FormPrzelew->lista.naStronie = 3;
    // The list's stos keeps its default of 0, so the forms are laid out in list order.
    FormPrzelew->naPaczke = 1;
    const QString plik = testenv::path(QStringLiteral("druk.pdf"));
    QPdfWriter pdf(plik);
    // Resolution and page layout must be set before UlozStrony, which measures the device it is
    // given and keeps the result in the host.
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    FormPrzelew->UlozStrony(pdf, 3, false, true);
    EXPECT_EQ(FormPrzelew->dpiX, 300);
    // 297 mm at 300 dpi is 297 / 25.4 * 300 = 3507.9 dots, rounded to 3508. The 210 mm side gives
    // 2480.3, and one dot of tolerance is left there for the rounding of the sheet size.
    EXPECT_EQ(FormPrzelew->szerokoscFizyczna, 3508);
    EXPECT_NEAR(FormPrzelew->wysokoscFizyczna, 2480, 1);
    EXPECT_EQ(FormPrzelew->liczbaStron, 6);   // 16 entries, three a page
    // liczbaStron counts form pages only, while iloscStron() adds the receipts, which follow the
    // forms as pages 7 and 8.
    EXPECT_EQ(FormPrzelew->iloscStron(), 8);  // and two receipts

    // Draws the pages already laid out, on the same writer that was measured. The range counts
    // from 1 and includes both ends. The assertion after it ends the test on failure, since
    // everything further reads the PDF.
    const WynikDruku wynik = DrukujStrony(*FormPrzelew, pdf, QStringLiteral("Wydruk"), 1, 8);
    ASSERT_TRUE(wynik.wydrukowano) << wynik.blad.toStdString();
    EXPECT_EQ(pdftools::liczbaStron(plik), 8);
    EXPECT_EQ(pdftools::rozmiarStronyMm(plik), QSize(297, 210));
    const QString p7 = pdftools::tekstStrony(plik, 7);
    EXPECT_TRUE(p7.contains(QStringLiteral("Pokwitowanie odbioru recept"))) << p7.toStdString();
    EXPECT_TRUE(p7.contains(QStringLiteral("Jan Kowalski pediatra")));
    EXPECT_TRUE(p7.contains(QStringLiteral("otrzymał(e/a)m w dniu:")));
    // The cover is not counted: the set has 11 entries but 10 forms. The closing \b keeps a count
    // such as 100 from passing as 10, and \s+ accepts whatever run of spaces the text extraction
    // gives.
    EXPECT_TRUE(p7.contains(QRegularExpression(QStringLiteral("Liczba recept:\\s+10\\b"))));
    const QString p8 = pdftools::tekstStrony(plik, 8);
    EXPECT_TRUE(p8.contains(QRegularExpression(QStringLiteral("Liczba recept:\\s+4\\b")))) << p8.toStdString();
    EXPECT_TRUE(p8.contains(QStringLiteral("Anna Nowak")));

    // Receipts off: form pages only.
    FormPrzelew->UlozStrony(pdf, 3, false, false);
    // A new layout replaces the previous counts and does not add to them: the total falls from 8
    // to the 6 form pages.
    EXPECT_EQ(FormPrzelew->iloscStron(), 6);
}

// Tells a pink background from white by one pixel near the bottom edge. White, grey and black have
// equal red and green, so they all give false: for white, 255 > 255 + 10 does not hold.
bool rozowy(const QImage& obraz)
{
    // The third row from the bottom, halfway across. The image must be at least 3 pixels high.
    const QColor c = obraz.pixelColor(obraz.width() / 2, obraz.height() - 3);
    return c.red() > c.green() + 10;
}

TEST_F(Przelew, RozoweTloRpwTylkoNaStronachFormularzy)
{
    dwaZestawy(FormPrzelew->lista);
    FormPrzelew->lista.naStronie = 6;
    QPdfWriter pdf(testenv::path(QStringLiteral("x.pdf")));
    pdf.setResolution(150);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Portrait, QMarginsF()));
    FormPrzelew->UlozStrony(pdf, 6, true, true);
    // 16 entries at six a page need 3 pages (6, 6 and 4), so page 4 is the first receipt. The page
    // numbers used below depend on this, hence the assertion.
    ASSERT_EQ(FormPrzelew->liczbaStron, 3);
    EXPECT_TRUE(rozowy(ObrazStrony(*FormPrzelew, 1, 0.2)));
    EXPECT_FALSE(rozowy(ObrazStrony(*FormPrzelew, 4, 0.2)));   // a receipt page
    ReceptyWetRpwRoz = false;   // the pages take the settings when they are laid out
    EXPECT_TRUE(rozowy(ObrazStrony(*FormPrzelew, 1, 0.2)));
    FormPrzelew->UlozStrony(pdf, 6, true, true);
    EXPECT_FALSE(rozowy(ObrazStrony(*FormPrzelew, 1, 0.2)));
    // The setting is on again before the next layout, so the missing pink there can come only from
    // the Rpw argument being false.
    ReceptyWetRpwRoz = true;
    FormPrzelew->UlozStrony(pdf, 6, false, true);
    EXPECT_FALSE(rozowy(ObrazStrony(*FormPrzelew, 1, 0.2)));
    // The page handler itself leaves a page past the form pages alone, also on an Rpw job.
    FormPrzelew->UlozStrony(pdf, 6, true, true);
    QImage obraz(200, 200, QImage::Format_RGB32);
    // A new QImage holds undefined pixels; without the fill the check for white would mean
    // nothing.
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    // Called directly, without ObrazStrony around it, so the check covers the handler's own page
    // limit: 4 is past the 3 form pages.
    FormPrzelew->RVPrint1PagePrepaint(4, p);
    // The painter is ended before the pixel is read, so that all drawing has reached the image.
    p.end();
    EXPECT_EQ(obraz.pixelColor(100, 100), QColor(Qt::white));
}

TEST_F(Przelew, OrientacjaUstawionaPrzedPomiarem)
{
    // The UlozStrony overload without a device measures the current printer, so one is set up
    // first, with a PDF file as its output.
    printer::usePdfOutput(testenv::path(QStringLiteral("o.pdf")));
    printer::current().setPageSize(QPageSize(QPageSize::A4));
    dwaZestawy(FormPrzelew->lista);
    FormPrzelew->lista.naStronie = 3;
    // Starts from the orientation that three a page does not use, so the check after the layout
    // can pass only if UlozStrony turned the sheet.
    printer::setOrientation(QPageLayout::Portrait);
    FormPrzelew->UlozStrony(3, false, false);
    EXPECT_EQ(printer::orientation(), QPageLayout::Landscape);
    // Width above height shows that the sheet was turned before it was measured. Measured first,
    // A4 would still give the standing size, with the width the smaller.
    EXPECT_GT(FormPrzelew->szerokoscFizyczna, FormPrzelew->wysokoscFizyczna);   // measured landscape
    FormPrzelew->UlozStrony(6, false, false);
    EXPECT_EQ(printer::orientation(), QPageLayout::Portrait);
    EXPECT_LT(FormPrzelew->szerokoscFizyczna, FormPrzelew->wysokoscFizyczna);
    // The previous layout left the sheet standing. Turning it by hand tells "left as it is" from a
    // layout that would set Portrait for one form a page.
    printer::setOrientation(QPageLayout::Landscape);
    FormPrzelew->UlozStrony(1, false, false);
    EXPECT_EQ(printer::orientation(), QPageLayout::Landscape);   // one a page: left as it is
}

TEST_F(Przelew, PodgladMowiCzyWydrukowano)
{
    const QString plik = testenv::path(QStringLiteral("p.pdf"));
    printer::usePdfOutput(plik);
    dwaZestawy(FormPrzelew->lista);
    FormPrzelew->lista.naStronie = 3;
    auto& d = testenv::dialogs();

    // An empty list: no preview, not printed.
    __RecpetyDruk pelna = FormPrzelew->lista;
    // Only the entries go; naStronie stays. No dialog answer is queued for this call, as no
    // preview may open. The full list is put back afterwards from the copy.
    FormPrzelew->lista.recepty.clear();
    EXPECT_FALSE(DrukujRecepty(*FormPrzelew, 3, false, false));
    FormPrzelew->lista = pelna;

    // Closed without printing.
    d.expectModal([](QDialog* okno) {
        // The cast is unchecked: an answer goes to the next modal dialog, so answers must be
        // queued in the order in which the dialogs open.
        auto* podglad = static_cast<TfrmPreview*>(okno);
        EXPECT_EQ(podglad->Label1->text(), QStringLiteral("1 z 8"));
        // The recipe preview opens at zoom 100 with both buttons hidden. PokazPrzelew, tested
        // further down, keeps the zoom and buttons it finds.
        EXPECT_EQ(podglad->rvpp->zoom(), 100);
        EXPECT_TRUE(podglad->PDF->isHidden());
        EXPECT_TRUE(podglad->Button6->isHidden());
        return 0;
    });
    EXPECT_FALSE(DrukujRecepty(*FormPrzelew, 3, false, true));

    // The range dialog cancelled: nothing printed.
    d.expectModal([&](QDialog* okno) {
        // Queued from inside the outer answer, because the range dialog opens only during
        // Button5Click, while the preview is still running. Its result of 2 counts as a cancel.
        d.expectModal([](QDialog*) { return 2; });
        static_cast<TfrmPreview*>(okno)->Button5Click();
        return 0;
    });
    EXPECT_FALSE(DrukujRecepty(*FormPrzelew, 3, false, true));
    // Neither the two previews nor the layouts behind them may create the output file; only a
    // print does.
    EXPECT_FALSE(QFile::exists(plik));

    // Pages 2 to 7.
    d.expectModal([&](QDialog* okno) {
        d.expectModal([](QDialog* zakres) {
            auto* z = static_cast<TFormPostepWydruku*>(zakres);
            // Called by hand before the range is entered, so that whatever the activation sets up
            // cannot overwrite the values chosen below.
            z->FormActivate();
            z->AdvOfficeRadioButtonWybranyZakres->setChecked(true);
            z->AdvSpinEditOd->setValue(2);
            z->AdvSpinEditDo->setValue(7);
            z->Button3Click();
            // The result that Button3Click left in the dialog is passed on, so the caller sees the
            // same outcome as after a real click.
            return z->result();
        });
        static_cast<TfrmPreview*>(okno)->Button5Click();
        return 0;
    });
    EXPECT_TRUE(DrukujRecepty(*FormPrzelew, 3, false, true));
    // Pages 2 to 7 make 7 - 2 + 1 = 6 sheets. Page 6 of the file is therefore page 7 of the job,
    // the first receipt.
    EXPECT_EQ(pdftools::liczbaStron(plik), 6);
    EXPECT_TRUE(pdftools::tekstStrony(plik, 6).contains(QStringLiteral("Pokwitowanie odbioru recept")));
    EXPECT_TRUE(d.allAnswered());
}

TEST_F(Przelew, NieudanyWydrukNieJestWydrukiem)
{
    // A PDF output into a folder that does not exist: the painter cannot begin.
    printer::usePdfOutput(testenv::path(QStringLiteral("brak")) + QStringLiteral("/nie/ma/p.pdf"));
    dwaZestawy(FormPrzelew->lista);
    FormPrzelew->lista.naStronie = 3;
    auto& d = testenv::dialogs();
    d.expectModal([&](QDialog* okno) {
        d.expectModal([](QDialog* zakres) {
            // The range is accepted as it stands, so the job fails at the printer and not through
            // a cancel.
            static_cast<TFormPostepWydruku*>(zakres)->Button3Click();
            return zakres->result();
        });
        // The failure message appears during Button5Click, so its answer has to be queued before
        // that call.
        d.expectMessage();
        static_cast<TfrmPreview*>(okno)->Button5Click();
        return 0;
    });
    EXPECT_FALSE(DrukujRecepty(*FormPrzelew, 3, false, false));
    // Stops here when no message was shown, because last() must not be called on an empty list.
    ASSERT_FALSE(d.texts().isEmpty());
    EXPECT_TRUE(d.texts().last().startsWith(QStringLiteral("Wydruk nie powiódł się."))) << d.texts().last().toStdString();
}

TEST_F(Przelew, DrukNaKolejceCups)
{
    // Ends the test early on machines without the test print queues; all that follows needs a real
    // CUPS queue.
    SKIP_WITHOUT_TEST_QUEUES();
    ASSERT_TRUE(printer::select(testprinters::kPdfQueue));
    dwaZestawy(FormPrzelew->lista);
    FormPrzelew->lista.naStronie = 3;
    FormPrzelew->UlozStrony(3, false, true);
    EXPECT_EQ(printer::orientation(), QPageLayout::Landscape);
    EXPECT_GT(FormPrzelew->dpiX, 0);
    // Only the two receipts go to the queue, pages 7 and 8, which keeps the job short and shows
    // that a range can start past the form pages.
    const WynikDruku w = DrukujStrony(*FormPrzelew, printer::current(), QStringLiteral("Wydruk"), 7, 8);
    EXPECT_TRUE(w.wydrukowano) << w.blad.toStdString();
    EXPECT_EQ(w.stronWydrukowanych, 2);
    EXPECT_EQ(printer::current().docName(), QStringLiteral("Wydruk"));
}

} // namespace

namespace {

// The paragraphs of a table cell.
QStringList akapity(QTextTableCell komorka)
{
    // An empty cell still holds one empty paragraph, so it gives a list with one empty string and
    // not an empty list. The expected values in the tests count on this.
    QStringList l;
    for (QTextFrame::iterator it = komorka.begin(); !it.atEnd(); ++it)
        l << it.currentBlock().text();
    return l;
}

// The left edge of a word on page 1, in points; -1 when it is not there.
double lewaKrawedz(const QString& plik, const QString& slowo)
{
    // pdftotext with -bbox writes one word element with its coordinates for each word; -l 1 stops
    // after the first page and "-" sends the result to standard output.
    const QString xml = QString::fromUtf8(
        pdftools::run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"), plik,
                                                    QStringLiteral("-")}));
    // The word is escaped twice: for HTML, as pdftotext writes it, and then for the pattern, so
    // that dots or brackets in it are taken literally. It must equal a whole word of the output,
    // and the first match counts.
    const QRegularExpression wzor(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>%1</word>")
                                      .arg(QRegularExpression::escape(slowo.toHtmlEscaped())));
    const QRegularExpressionMatch m = wzor.match(xml);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

// The advice at the end of the notice of forms beyond the printable area leads to forms that fit.
// The automatic geometry only where it can help: one form a sheet it does not lay out; where the
// printer's layouts show that no margin gives forms as wide as the code, the layouts in which the
// forms fit are named instead, or the height with which they would; forms too tall for the page as
// their layout prints it are given the height that fits.
TEST(UwagaPozaObszarem, AdviceFitsWhatCanHelp)
{
    // The same finding is used for every case, so the advice can differ only through the forms per
    // sheet, the layouts and the sizes.
    const QList<PozaObszaremDruku> poza{{3, 0, 0, {{QStringLiteral("kod numeru recepty"), 10.7}}}};
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
    // A sheet with the same unprintable strip on all four sides: 210 mm with strips of 4.2 leaves
    // 201.6, and with strips of 12 it leaves 186.
    const auto kartka = [](double szerokosc, double wysokosc, double pasek) {
        return KartkaUkladu{szerokosc, wysokosc, pasek, pasek, pasek, pasek};
    };
    // One form standing, three on A4 lying, no A3; 4.2 mm strips leave 201.6 mm down A4 lying.
    const UkladyDrukarki mieszczace{kartka(210, 297, 4.2), kartka(297, 210, 4.2), std::nullopt, 85.7};
    // 12 mm strips: 75 mm forms three across; one form on A4 lying has 186 mm down the page.
    const UkladyDrukarki waskie{kartka(297, 210, 12), kartka(297, 210, 12), kartka(297, 420, 12), 85.7};
    const QString automatycznie = QStringLiteral(
        "Wróć i popraw parametry recepty (np. przyciskiem „Wyznacz automatycznie parametry recepty”) albo drukuj "
        "mimo to.");
    // Left without its ending, because two cases share this text and close it differently: one
    // adds a height limit, the other does not.
    const QString bezKodu = QStringLiteral(
        "Przy 3 receptach na stronie „Wyznacz automatycznie parametry recepty” nie da na tej drukarce recept tak "
        "szerokich jak kod kreskowy numeru recepty (85,7 mm) przy żadnym marginesie. Wróć i wybierz w polu „Liczba "
        "recept na stronie” wartość „1”");
    const struct {
        const char* opis;
        int naStronie;
        std::optional<UkladyDrukarki> uklady;
        // Height comes first, then width; the fourth value is the distance from the top. {180,
        // 75.01, 0, 10, 0} needs 180 + 10 = 190 mm where 186 can be printed, so the advice names
        // 186 - 180 = 6 as the largest distance.
        WymiaryRecepty w;
        // Limits are whole millimetres rounded down: 201.6 mm of printable height becomes "201",
        // since 202 would not fit.
        QString rada;
    } przypadki[] = {
        {"layouts not known", 3, std::nullopt, {202, 93, 3, 3, 0}, automatycznie},
        {"three a sheet hold the code", 3, mieszczace, {195, 90, 0, 3, 0}, automatycznie},
        {"three a sheet taller than the printer prints", 3, mieszczace, {202, 90, 0, 0, 0},
         QStringLiteral("Wróć i wpisz w polu „Wysokość” wartość nie większą niż 201, a potem wyznacz parametry "
                        "przyciskiem „Wyznacz automatycznie parametry recepty” albo drukuj mimo to.")},
        {"one a sheet", 1, mieszczace, {202, 93, 3, 3, 0},
         QStringLiteral("Wróć i popraw parametry recepty (szerokość oraz odstępy od lewej i od góry) albo drukuj mimo "
                        "to.")},
        {"one a sheet lying, taller than the printer prints", 1, waskie, {202, 75.01, 0, 0, 0},
         QStringLiteral("Wróć i wpisz w polu „Wysokość” wartość nie większą niż 186 albo drukuj mimo to.")},
        {"one a sheet lying, too low", 1, waskie, {180, 75.01, 0, 10, 0},
         QStringLiteral("Wróć i wpisz w polu „Odstęp pierwszej recepty od góry” wartość nie większą niż 6 albo drukuj "
                        "mimo to.")},
        {"12 mm strips, three a sheet", 3, waskie, {180, 75.01, 0, 3, 0}, bezKodu + QStringLiteral(" albo drukuj mimo to.")},
        {"12 mm strips, three a sheet too tall for one", 3, waskie, {202, 75.01, 0, 0, 0},
         bezKodu + QStringLiteral(" i wpisz w polu „Wysokość” wartość nie większą niż 186 albo drukuj mimo to.")},
        {"no A3, six a sheet", 6, mieszczace, {195, 90, 0, 3, 0},
         QStringLiteral("Przy 6 receptach na stronie (A3) „Wyznacz automatycznie parametry recepty” nie da na tej "
                        "drukarce recept tak szerokich jak kod kreskowy numeru recepty (85,7 mm) przy żadnym "
                        "marginesie. Wróć i wybierz w polu „Liczba recept na stronie” jedną z wartości: „1” lub „3” "
                        "albo drukuj mimo to.")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const QString t = UwagaPozaObszaremDruku(poza, p.naStronie, QStringLiteral("Gabinet"), a4, p.uklady, p.w);
        // Only the end of the notice is compared. The fixed words before the advice make sure that
        // nothing else stands between them and it.
        EXPECT_TRUE(t.endsWith(QStringLiteral("nie da się odczytać. ") + p.rada)) << t.toStdString();
    }
}

} // namespace

TEST_F(Przelew, UkladTestowyZAdresatem)
{
    const QString plik = testenv::path(QStringLiteral("przelew.pdf"));
    printer::usePdfOutput(plik);
    _PrzelewDane& d = FormPrzelew->przelew;
    d.rodzaj = RodzajWydruku::Przelew;
    d.nazwaOdbiorcy = QStringLiteral("Przychodnia Zdrowia Łódź");
    d.rachunekOdbiorcy = QStringLiteral("12 1020 3040 5060 7080 9010 1112");
    d.kwota = 12.5;
    d.waluta = QStringLiteral("PLN");
    // The lines are parted by CR LF, and each must become a paragraph of its own in the second
    // cell.
    d.adresat = QStringLiteral("Żaneta Gęślińska\r\nul. Źródlana 7\r\n93-120 Łódź");
    const struct {
        const char* nazwa;
        int przekaz;
        bool adresat;
        // With a slip and an addressee, six empty paragraphs push the address down. Without the
        // addressee just those six remain, and with przekaz 0 the cell stays empty even though an
        // addressee is given.
        QStringList druga;   // the lines of the second cell
    } przypadki[] = {
        {"z odcinkiem i adresatem", 1, true,
         {{}, {}, {}, {}, {}, {}, QStringLiteral("Adresat:"), QStringLiteral("Żaneta Gęślińska"), QStringLiteral("ul. Źródlana 7"),
          QStringLiteral("93-120 Łódź")}},
        {"z odcinkiem bez adresata", 1, false, {{}, {}, {}, {}, {}, {}}},
        {"bez odcinka", 0, true, {QString()}},
    };
    auto& dialogi = testenv::dialogs();
    // Set to differ from what DrukujRecepty leaves (zoom 100, Button6 hidden), so the checks in
    // the preview show that PokazPrzelew changes neither.
    frmPreview->rvpp->ustawZoom(75);
    frmPreview->PDF->setVisible(false);
    frmPreview->Button6->setVisible(true);
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        d.przekaz = c.przekaz;
        // Keeps the full address while a case runs without it. It is put back after the preview;
        // otherwise the second case would leave the third with no addressee.
        const QString adresat = std::exchange(d.adresat, c.adresat ? d.adresat : QString());
        // Removes the previous case's print, so that an old file cannot satisfy the checks on
        // paper.
        QFile::remove(plik);
        // Shown from its first page with the zoom and buttons it had, and printed from there.
        dialogi.expectModal([&](QDialog* okno) {
            auto* podglad = static_cast<TfrmPreview*>(okno);
            EXPECT_EQ(podglad->Label1->text(), QStringLiteral("1 z 1"));
            EXPECT_EQ(podglad->rvpp->zoom(), 75);
            EXPECT_TRUE(podglad->PDF->isHidden());
            EXPECT_FALSE(podglad->Button6->isHidden());
            dialogi.expectModal([](QDialog* zakres) {
                static_cast<TFormPostepWydruku*>(zakres)->Button3Click();
                return zakres->result();
            });
            podglad->Button5Click();
            return 0;
        });
        // Runs the whole preview and print before it returns, so both answers must already be in
        // place.
        PokazPrzelew(*FormPrzelew);
        d.adresat = adresat;
        EXPECT_TRUE(dialogi.allAnswered());

        // One row of two cells, the first 350 pixels wide and empty.
        const QTextDocument& dok = FormPrzelew->RichViewEdit1;
        // value(0) gives null when the document has no child frame, and the cast gives null when
        // the frame is no table; the assertion catches both.
        QTextTable* tabela = qobject_cast<QTextTable*>(dok.rootFrame()->childFrames().value(0));
        ASSERT_NE(tabela, nullptr);
        EXPECT_EQ(tabela->format().property(TFormPrzelew::kNazwaElementu).toString(), QStringLiteral("ss"));
        EXPECT_EQ(tabela->rows(), 1);
        EXPECT_EQ(tabela->columns(), 2);
        EXPECT_EQ(tabela->format().columnWidthConstraints().value(0), QTextLength(QTextLength::FixedLength, 350));
        EXPECT_EQ(akapity(tabela->cellAt(0, 0)), QStringList{QString()});
        EXPECT_EQ(akapity(tabela->cellAt(0, 1)), c.druga);

        // On paper: the slip of the job under the table, the addressee in the second cell, at
        // least 350 pixels (at 96 dpi, 262.5 points) from the sheet's left edge.
        ASSERT_EQ(pdftools::liczbaStron(plik), 1);
        // The number keeps the files of the cases apart: 1 * 2 + 1 = 3, 1 * 2 + 0 = 2 and 0 * 2 +
        // 1 = 1.
        testenv::keepToLookAt(plik, QStringLiteral("przelew-%1.pdf").arg(c.przekaz * 2 + c.adresat));
        const QString tekst = pdftools::pdfText(plik);
        EXPECT_TRUE(tekst.contains(QStringLiteral("Przychodnia Zdrowia Łódź"))) << tekst.toStdString();
        EXPECT_EQ(tekst.contains(QStringLiteral("Adresat:")), c.przekaz == 1 && c.adresat);
        if (c.przekaz == 1 && c.adresat) {
            // A word that is not found gives -1 and so fails here too.
            EXPECT_GE(lewaKrawedz(plik, QStringLiteral("Adresat:")), 262.5);
            EXPECT_GE(lewaKrawedz(plik, QStringLiteral("Gęślińska")), 262.5);
        }
    }
}
