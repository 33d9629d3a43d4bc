// The print preview and its page-range dialog over a small page source: zoom box, page
// buttons, the ranges printed, pages drawn only when shown.
#include "platform/printer/Printer.h"
#include "preview/FormPostepWydruku.h"
#include "printing/ZrodloStron.h"
#include "preview/frmPreview.h"
#include "support/PdfTools.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>

namespace {

// Eight A4 pages at 300 dpi, each with its number in large print; counts what it drew.
class StronyTestowe : public ZrodloStron {
public:
    // Not const, so a test can change the page count before it hands the source to the preview.
    int strony = 8;
    // Page numbers in the order they were drawn, repeats included. Mutable because rysujStrone is
    // const in the interface.
    mutable QList<int> narysowane;
    int iloscStron() const override { return strony; }
    // 210 x 297 mm at 300 dpi: 210 / 25.4 * 300 = 2480.3 and 297 / 25.4 * 300 = 3507.9, rounded.
    QSize rozmiarStrony() const override { return {2480, 3508}; }
    QPoint poczatekDruku() const override { return {0, 0}; }
    int rozdzielczosc() const override { return 300; }
    // Pages count from 1. The text "Strona N" is what the print tests look for in the PDF to tell
    // which source page landed where. The font size is in pixels, so it keeps its proportion to
    // the page whatever the resolution of the device painted on.
    void rysujStrone(int numer, QPainter& p) const override
    {
        narysowane << numer;
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(200);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawRect(100, 100, 2280, 3308);
        p.drawText(QRect(0, 0, 2480, 3508), Qt::AlignCenter, QStringLiteral("Strona %1").arg(numer));
    }
};

// The two windows are globals that the preview code shares, so each test builds them anew and
// removes them afterwards. The preview is given a pointer to `zrodlo`, which as a member of the
// fixture is destroyed only after TearDown has deleted the windows.
class Podglad : public ::testing::Test {
protected:
    void SetUp() override
    {
        frmPreview = new TfrmPreview;
        FormPostepWydruku = new TFormPostepWydruku;
        // The source comes before Button1Click, which goes to the first page, so every test starts
        // at "1 z 8".
        frmPreview->UstawZrodlo(&zrodlo);
        frmPreview->Button1Click();
    }
    void TearDown() override
    {
        delete frmPreview;
        delete FormPostepWydruku;
        // Cleared so that no later code finds a pointer to a deleted window.
        frmPreview = nullptr;
        FormPostepWydruku = nullptr;
        printer::discard();
    }
    // Return is sent to the box's inner line edit, as if the user had confirmed the typed text
    // there.
    void wpiszSkale(const QString& tekst)
    {
        frmPreview->cmb->setEditText(tekst);
        QTest::keyClick(frmPreview->cmb->lineEdit(), Qt::Key_Return);
    }
    StronyTestowe zrodlo;
};

TEST_F(Podglad, SkalaZPolaZoom)
{
    auto& d = testenv::dialogs();
    frmPreview->rvpp->ustawZoom(100);
    const struct {
        const char* tekst;
        int zoom;          // 0: refused
    } przypadki[] = {
        {"250%", 250}, {"  75 ", 75}, {"10%", 10}, {"500", 500}, {"9%", 0}, {"501", 0}, {"abc", 0}, {"", 0}, {"%", 0},
        {"25%%", 0},
    };
    // The last scale accepted. A refused text must leave it in force and put it back in the box:
    // after "500" is taken, "9%" and the rest still show "500%".
    int zoom = 100;
    for (const auto& p : przypadki) {
        // The answer to the error has to be queued before the text is entered, because the dialog
        // opens while the key press is being handled.
        if (p.zoom == 0)
            d.expect(dialogs::Kind::Error);
        wpiszSkale(QString::fromUtf8(p.tekst));
        if (p.zoom != 0)
            zoom = p.zoom;
        EXPECT_EQ(frmPreview->rvpp->zoom(), zoom) << p.tekst;
        EXPECT_EQ(frmPreview->cmb->currentText(), QString::number(zoom) + QLatin1Char('%')) << p.tekst;
    }
    ASSERT_TRUE(d.allAnswered());
    // The last dialog belongs to the last refused text, "25%%".
    const dialogs::Request& blad = d.shown().back();
    EXPECT_EQ(blad.text, QStringLiteral("Wpisz skale w zakresie od 10 do 500"));
    EXPECT_EQ(blad.caption, QStringLiteral("Skala"));
}

TEST_F(Podglad, SzerokoscICalaStrona)
{
    // The fit is measured against the viewport, which has its real size only once the window is
    // shown and its events are processed.
    frmPreview->resize(785, 608);
    frmPreview->show();
    QApplication::processEvents();
    frmPreview->cmb->setCurrentIndex(frmPreview->cmb->findText(QStringLiteral("Cała strona")));
    frmPreview->UstawSkale();
    const int cala = frmPreview->rvpp->zoom();
    EXPECT_GT(cala, 10);
    EXPECT_LT(cala, 100);
    EXPECT_EQ(frmPreview->cmb->currentText(), QString::number(cala) + QLatin1Char('%'));
    const QSize widok = frmPreview->obszar->viewport()->size();
    // The whole page must fit by height, the tighter side for an upright A4 page in a window wider
    // than it is tall. For the same reason fitting the width, below, must give a larger scale.
    EXPECT_LE(frmPreview->rvpp->height(), widok.height());
    frmPreview->cmb->setCurrentIndex(frmPreview->cmb->findText(QStringLiteral("Szerokość strony")));
    frmPreview->UstawSkale();
    const int szer = frmPreview->rvpp->zoom();
    EXPECT_GT(szer, cala);
    EXPECT_LE(frmPreview->rvpp->width(), widok.width());
    EXPECT_EQ(frmPreview->cmb->currentText(), QString::number(szer) + QLatin1Char('%'));
    frmPreview->hide();
}

TEST_F(Podglad, PrzyciskiStronIRysowanieNaZadanie)
{
    EXPECT_EQ(frmPreview->Label1->text(), QStringLiteral("1 z 8"));
    frmPreview->Button3Click();
    frmPreview->Button3Click();
    EXPECT_EQ(frmPreview->Label1->text(), QStringLiteral("3 z 8"));
    frmPreview->Button2Click();
    EXPECT_EQ(frmPreview->Label1->text(), QStringLiteral("2 z 8"));
    frmPreview->Button4Click();
    frmPreview->Button3Click();   // past the last stays on the last
    EXPECT_EQ(frmPreview->Label1->text(), QStringLiteral("8 z 8"));
    frmPreview->Button1Click();
    frmPreview->Button2Click();
    EXPECT_EQ(frmPreview->Label1->text(), QStringLiteral("1 z 8"));
    EXPECT_TRUE(zrodlo.narysowane.isEmpty());   // nothing drawn before it is shown

    frmPreview->Button4Click();
    frmPreview->rvpp->ustawZoom(25);
    // grab() paints the widget into a pixmap without showing the window, so this is the first
    // drawing. Pages 1 to 8 have all been reachable by the buttons, yet only the current one, 8,
    // may be drawn, and once.
    const QImage obraz = frmPreview->rvpp->grab().toImage();
    EXPECT_EQ(zrodlo.narysowane, QList<int>{8});
    EXPECT_FALSE(obraz.isNull());
}

// Prints through the preview with a scripted range dialog and returns the pages of the PDF.
int drukuj(const std::function<void(TFormPostepWydruku*)>& wybor, const QString& plik)
{
    // The output is redirected before the print button is pressed, so the pages go to `plik`.
    printer::usePdfOutput(plik);
    auto& d = testenv::dialogs();
    // The script stands in for the user while Button5Click has the range dialog open: it activates
    // the form, makes the choice, confirms with Button3Click and hands back the result. It runs
    // before Button5Click returns, so capturing `wybor` by reference is sound.
    d.expectModal([&](QDialog* okno) {
        auto* z = static_cast<TFormPostepWydruku*>(okno);
        z->FormActivate();
        wybor(z);
        z->Button3Click();
        return z->result();
    });
    frmPreview->Button5Click();
    // No file counts as 0 pages.
    return QFile::exists(plik) ? pdftools::liczbaStron(plik) : 0;
}

TEST_F(Podglad, ZakresyWydruku)
{
    // Starting from page 3 keeps the three choices apart: all gives 8 pages, the current one gives
    // 1, and from the current to the end gives 3 to 8, that is 6.
    frmPreview->Button3Click();
    frmPreview->Button3Click();   // page 3 of 8
    const struct {
        // A pointer to member, so the table can name a button before the dialog to press it in is
        // at hand.
        QRadioButton* TFormPostepWydruku::*przycisk;
        int strony;
        const char* pierwsza;
    } przypadki[] = {
        {&TFormPostepWydruku::AdvOfficeRadioButton2, 8, "Strona 1"},
        {&TFormPostepWydruku::AdvOfficeRadioButton1, 1, "Strona 3"},
        {&TFormPostepWydruku::AdvOfficeRadioButton3, 6, "Strona 3"},
    };
    int i = 0;
    for (const auto& p : przypadki) {
        const QString plik = testenv::path(QStringLiteral("z%1.pdf").arg(i++));
        // Reset for each case, so the flag seen afterwards comes from this print and not from the
        // one before.
        frmPreview->UstawWydrukowano(false);
        EXPECT_EQ(drukuj([&](TFormPostepWydruku* z) { (z->*p.przycisk)->setChecked(true); }, plik), p.strony);
        EXPECT_TRUE(pdftools::tekstStrony(plik, 1).contains(QString::fromUtf8(p.pierwsza)));
        EXPECT_TRUE(frmPreview->Wydrukowano());
    }
    const QString plik = testenv::path(QStringLiteral("zakres.pdf"));
    // From 5 to 6, both ends included, makes 2 pages, and the second page of the PDF is page 6 of
    // the source.
    EXPECT_EQ(drukuj(
                  [](TFormPostepWydruku* z) {
                      z->AdvOfficeRadioButtonWybranyZakres->setChecked(true);
                      z->AdvSpinEditOd->setValue(5);
                      z->AdvSpinEditDo->setValue(6);
                  },
                  plik),
              2);
    EXPECT_TRUE(pdftools::tekstStrony(plik, 2).contains(QStringLiteral("Strona 6")));

    // Cancelled: nothing printed and the flag stays as it was.
    frmPreview->UstawWydrukowano(false);
    // Any script result but 1, the value Button3Click sets on success, would do for a refusal
    // here; 2 is used.
    testenv::dialogs().expectModal([](QDialog*) { return 2; });
    frmPreview->Button5Click();
    EXPECT_FALSE(frmPreview->Wydrukowano());
}

TEST_F(Podglad, OknoZakresuStron)
{
    auto& d = testenv::dialogs();
    TFormPostepWydruku& z = *FormPostepWydruku;
    EXPECT_EQ(z.windowTitle(), QStringLiteral("Wydruk"));
    // The page count must be set before FormActivate, which takes the limits and the starting
    // range from it.
    z.liczbaStronWydruku = 8;
    z.FormActivate();
    EXPECT_EQ(z.AdvSpinEditOd->value(), 1);
    EXPECT_EQ(z.AdvSpinEditDo->value(), 8);
    EXPECT_EQ(z.AdvSpinEditOd->maximum(), 8);
    EXPECT_EQ(z.AdvSpinEditDo->maximum(), 8);
    EXPECT_FALSE(z.AdvSpinEditOd->isEnabled());

    z.AdvOfficeRadioButtonWybranyZakres->click();
    EXPECT_TRUE(z.AdvSpinEditOd->isEnabled() && z.AdvSpinEditDo->isEnabled());
    z.AdvSpinEditOd->setValue(5);
    z.AdvSpinEditDo->setValue(3);
    // Cleared first, so that the 0 checked after Button3Click shows that the faulty range 5 to 3
    // did not close the dialog with a result.
    z.setResult(0);
    d.expectMessage();
    z.Button3Click();
    EXPECT_EQ(d.texts().last(),
              QStringLiteral("Błędny zakres stron. Wartość w polu [Od] jest większa niż wartość w polu [Do]!"));
    EXPECT_EQ(z.result(), 0);   // stays open
    // From 3 to 3 is a valid range of one page: only From greater than To is refused.
    z.AdvSpinEditOd->setValue(3);
    z.Button3Click();
    EXPECT_EQ(z.result(), 1);
    EXPECT_EQ(z.wyborZakresu, 4);
    EXPECT_EQ(z.odStrony, 3);
    EXPECT_EQ(z.doStrony, 3);

    // "Bieżąca strona" stays chosen at the next showing, the spin edits disabled.
    z.AdvOfficeRadioButton1->click();
    z.Button3Click();
    EXPECT_EQ(z.wyborZakresu, 2);
    // A shorter document the next time: FormActivate must bring To and its maximum down from 8 to
    // 3 but leave the chosen button alone.
    z.liczbaStronWydruku = 3;
    z.FormActivate();
    EXPECT_TRUE(z.AdvOfficeRadioButton1->isChecked());
    EXPECT_FALSE(z.AdvSpinEditOd->isEnabled());
    EXPECT_EQ(z.AdvSpinEditDo->value(), 3);
    EXPECT_EQ(z.AdvSpinEditDo->maximum(), 3);
}

} // namespace
