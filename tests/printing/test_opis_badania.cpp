// The examination-description printout: the document built from the window's inputs, its
// preview with the export to PDF, RTF and DOC, the printer choice, printing, and the page footer.
#include "data/RekordyRecept.h"
#include "platform/dialogs/ScriptedResponder.h"
#include "platform/printer/Printer.h"
#include "platform/richtext/Rtf.h"
#include "platform/shell/Shell.h"
#include "preview/FormPostepWydruku.h"
#include "preview/frmPreview.h"
#include "printing/FormCreateWydruk.h"
#include "support/PdfTools.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

namespace {

using dialogs::Kind;

// Fixture for the printout tests. Each test gets fresh window objects in the program's own global
// pointers, because those windows reach one another through the globals. Dialogs are answered from
// a script queued beforehand, opened files are recorded instead of launched, and printing goes to
// a PDF file, so a test runs with no user, viewer or printer.
class OpisBadania : public ::testing::Test {
protected:
    void SetUp() override
    {
        frmPreview = new TfrmPreview;
        FormPostepWydruku = new TFormPostepWydruku;
        FormCreateWydruk = new TFormCreateWydruk;
        // The lambda captures this fixture, so it has to be removed in TearDown before the fixture
        // is destroyed. Returning true reports the file as opened.
        shell::setUrlOpener([this](const QUrl& u) {
            otwarte << u.toLocalFile();
            return true;
        });
        printer::usePdfOutput(testenv::path(QStringLiteral("drukarka.pdf")));
        // The footer settings are global to the process. Without this reset the logo and text set
        // by WydrukZeStopkaStrony would carry over into whichever test runs next.
        gUstawieniaDokumentow.Stopka.clear();
        gUstawieniaDokumentow.STOPKA_LOGO.clear();
        gUstawieniaDokumentow.STOPKA_ALIGN = 2;
        gUstawieniaDokumentow.STOPKA_LOGO_ALIGN = 1;
    }
    void TearDown() override
    {
        shell::setUrlOpener(nullptr);
        // Deleted in the reverse order of creation, then nulled so that no later code finds a
        // dangling global.
        delete FormCreateWydruk;
        delete FormPostepWydruku;
        delete frmPreview;
        FormCreateWydruk = nullptr;
        FormPostepWydruku = nullptr;
        frmPreview = nullptr;
        printer::discard();
        // An answer still queued means that an expected dialog did not open. This is what proves
        // that a preview, file dialog or message really appeared, so tests need no separate check
        // for it.
        EXPECT_TRUE(testenv::dialogs().allAnswered());
    }

    // A description long enough for several pages.
    static void wypelnij(TFormCreateWydruk& f, int linii = 60)
    {
        f.linieNaglowka = {QStringLiteral("Przychodnia Zdrowia „Źródło” w Łodzi"), QStringLiteral("ul. Piotrkowska 100"),
                           QStringLiteral("90-001 Łódź")};
        f.daneLewe1 = QStringLiteral("Pacjent: Żaneta Gęślińska");
        f.daneLewe2 = QStringLiteral("PESEL: 44051401359");
        f.daneLewe3 = QStringLiteral("Adres: ul. Źródlana 7, 93-120 Łódź");
        f.danePrawe = QStringLiteral("Łódź, 15.03.2024");
        f.tytul = QStringLiteral("USG jamy brzusznej");
        // The lines below are appended, unlike the other fields, which are assigned; without the
        // clear a second call would add to the first.
        f.linieOpisu.clear();
        for (int i = 1; i <= linii; ++i)
            f.linieOpisu << QStringLiteral("Wiersz opisu %1: wątroba niepowiększona, o jednorodnej echostrukturze.").arg(i);
        f.linieZalecen = {QStringLiteral("Kontrola za 6 miesięcy."), QStringLiteral("Dieta lekkostrawna.")};
        f.linieStopki = {QStringLiteral("lek. Paweł Jaśkiewicz"), QStringLiteral("specjalista radiologii")};
    }

    // The preview shown by "Podgląd": `naPodglad` drives it, its answer closes it.
    void podglad(const std::function<void(TfrmPreview*)>& naPodglad)
    {
        // The answer is queued before PodgladWydruku because that call runs the dialog and returns
        // after it closes. The handler therefore works while the preview is open, and the
        // references it captures are still alive. The cast relies on the next modal dialog being
        // the preview.
        testenv::dialogs().expectModal([&](QDialog* okno) {
            auto* p = static_cast<TfrmPreview*>(okno);
            p->FormActivate();
            naPodglad(p);
            return 0;
        });
        FormCreateWydruk->PodgladWydruku();
    }

    // Local paths handed to the URL opener, in order. A test that exports more than once clears
    // the list between rounds.
    QStringList otwarte;
};

// Walks the text blocks in document order, including those inside table cells. Empty blocks are
// returned as empty strings, so the caller decides whether they matter.
QStringList akapity(const QTextDocument* d)
{
    QStringList l;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        l << b.text();
    return l;
}

TEST_F(OpisBadania, DokumentZPol)
{
    TFormCreateWydruk& f = *FormCreateWydruk;
    wypelnij(f, 2);
    f.OpisBadania();
    // The pointer is kept across the second OpisBadania call below, so the test also relies on the
    // editor rebuilding its content in the same document object.
    const QTextDocument* d = f.RichViewEdit1->document();
    const QStringList a = akapity(d);
    const QStringList oczekiwane{QStringLiteral("Przychodnia Zdrowia „Źródło” w Łodzi"), QStringLiteral("ul. Piotrkowska 100"),
                                 QStringLiteral("90-001 Łódź"), QStringLiteral("Pacjent: Żaneta Gęślińska"),
                                 QStringLiteral("PESEL: 44051401359"), QStringLiteral("Adres: ul. Źródlana 7, 93-120 Łódź"),
                                 QStringLiteral("Łódź, 15.03.2024"), QStringLiteral("USG jamy brzusznej"),
                                 QStringLiteral("Opis badania: "), f.linieOpisu.at(0), f.linieOpisu.at(1),
                                 QStringLiteral("Zalecenia: "), QStringLiteral("Kontrola za 6 miesięcy."),
                                 QStringLiteral("Dieta lekkostrawna."), QStringLiteral("lek. Paweł Jaśkiewicz"),
                                 QStringLiteral("specjalista radiologii")};
    // Tables and spacing leave empty paragraphs. Dropping them makes the comparison cover the
    // texts and their order, but not the vertical gaps.
    QStringList bezPustych = a;
    bezPustych.removeAll(QString());
    EXPECT_EQ(bezPustych, oczekiwane);
    // The header's first line bold and centred; the description justified.
    const QTextBlock naglowek = d->findBlock(d->toPlainText().indexOf(QStringLiteral("Przychodnia")));
    EXPECT_EQ(naglowek.charFormat().fontWeight(), QFont::Bold);
    // The mask keeps the horizontal flags alone, so a vertical alignment flag cannot upset the
    // comparison.
    EXPECT_EQ(naglowek.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextBlock opis = d->findBlock(d->toPlainText().indexOf(QStringLiteral("Wiersz opisu 1")));
    EXPECT_EQ(opis.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    EXPECT_EQ(opis.blockFormat().leftMargin(), 10);
    // The search text includes the comma and the day because the town's name already occurs
    // earlier, in the header and in the patient's address.
    const QTextBlock data = d->findBlock(d->toPlainText().indexOf(QStringLiteral("Łódź, 15")));
    EXPECT_EQ(data.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // Without the second data line the left cell holds two paragraphs; no description and no
    // recommendations: neither heading. A picture that cannot be read is left out.
    f.daneLewe2.clear();
    f.linieOpisu.clear();
    f.linieZalecen.clear();
    QImage zdjecie(120, 80, QImage::Format_RGB32);
    zdjecie.fill(Qt::blue);
    const QString plikZdjecia = testenv::path(QStringLiteral("zdjecie.png"));
    ASSERT_TRUE(zdjecie.save(plikZdjecia));
    QFile zly(testenv::path(QStringLiteral("zly.png")));
    ASSERT_TRUE(zly.open(QIODevice::WriteOnly));
    zly.write("to nie jest obraz");
    zly.close();
    // The good picture stands between a file that is not an image and one that does not exist, so
    // a failure before it must not stop the loop and one after it must not add anything.
    f.plikiZdjec = {zly.fileName(), plikZdjecia, testenv::path(QStringLiteral("brak.png"))};
    f.OpisBadania();
    const QString tekst = d->toPlainText();
    EXPECT_FALSE(tekst.contains(QStringLiteral("Opis badania")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("Zalecenia")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("PESEL")));
    // An inline image takes one object replacement character in the plain text, so three paths
    // with one readable picture give a count of 1.
    EXPECT_EQ(tekst.count(QChar::ObjectReplacementCharacter), 1);   // one picture
    // The data table is expected as the second frame at the top level. A missing frame or one that
    // is not a table both end as null here, which the assertion catches before the cell is read.
    auto* dane = qobject_cast<QTextTable*>(d->rootFrame()->childFrames().value(1));
    ASSERT_NE(dane, nullptr);
    int lewych = 0;
    // Counts the blocks that start before the cell's last position. With the second line cleared,
    // the patient and address lines remain, giving 2; an empty paragraph left at the end would
    // start exactly at that position and not be counted.
    for (QTextBlock b = dane->cellAt(0, 0).firstCursorPosition().block();
         b.isValid() && b.position() < dane->cellAt(0, 0).lastPosition(); b = b.next())
        ++lewych;
    EXPECT_EQ(lewych, 2);
}

TEST_F(OpisBadania, PodgladIEksportPdf)
{
    TFormCreateWydruk& f = *FormCreateWydruk;
    wypelnij(f);
    f.RichViewEditHeader->setPlainText(QStringLiteral("Nagłówek strony: Pracownia USG"));
    f.OpisBadania();
    const QString pdf = testenv::path(QStringLiteral("eksport/opis.PDF"));
    int stronPodgladu = 0;
    podglad([&](TfrmPreview* p) {
        // isVisibleTo asks whether the button would show if the preview did, so the check does not
        // depend on the window being on screen.
        EXPECT_TRUE(p->PDF->isVisibleTo(p));
        EXPECT_TRUE(p->Button6->isVisibleTo(p));
        // Read while the preview is open, since it drops its documents on closing.
        stronPodgladu = p->rvpp->liczbaStron();
        EXPECT_EQ(p->Label1->text(), QStringLiteral("1 z %1").arg(stronPodgladu));
        EXPECT_EQ(p->cmb->currentText(), QStringLiteral("%1%").arg(p->rvpp->zoom()));
        // Queued inside the handler, just before the click that opens the file dialog, so it
        // follows the preview's own answer.
        testenv::dialogs().expectFile(Kind::SaveFile, pdf);
        p->PDFClick();
    });
    // With a single page the checks on page numbers and page breaks below would prove little.
    EXPECT_GE(stronPodgladu, 2);
    // ".PDF" in capitals is written as ".pdf" and opened.
    const QString zapisany = testenv::path(QStringLiteral("eksport/opis.pdf"));
    ASSERT_TRUE(QFile::exists(zapisany));
    // The patient's examination: for the owner only.
    EXPECT_EQ(QFileInfo(zapisany).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    testenv::keepToLookAt(zapisany);
    // Comparing the whole list also proves that the file was opened exactly once.
    EXPECT_EQ(otwarte, QStringList{zapisany});
    const int n = pdftools::liczbaStron(zapisany);
    EXPECT_GE(n, 2);
    EXPECT_EQ(pdftools::rozmiarStronyMm(zapisany), QSize(210, 297));
    const QString pierwsza = pdftools::tekstStrony(zapisany, 1);
    for (const char* t : {"Przychodnia Zdrowia „Źródło” w Łodzi", "USG jamy brzusznej", "Opis badania:",
                          "Pacjent: Żaneta Gęślińska", "Łódź, 15.03.2024"})
        EXPECT_TRUE(pierwsza.contains(QString::fromUtf8(t))) << t;
    // Recommendations and signature follow the 60 description lines, so they belong on the last
    // page.
    const QString ostatnia = pdftools::tekstStrony(zapisany, n);
    EXPECT_TRUE(ostatnia.contains(QStringLiteral("Zalecenia:")));
    EXPECT_TRUE(ostatnia.contains(QStringLiteral("lek. Paweł Jaśkiewicz")));
    for (int s = 1; s <= n; ++s) {
        const QString t = pdftools::tekstStrony(zapisany, s);
        EXPECT_TRUE(t.contains(QStringLiteral("-- Strona %1 z %2 --").arg(s).arg(n))) << s;
        EXPECT_TRUE(t.contains(QStringLiteral("Nagłówek strony: Pracownia USG"))) << s;
    }
    // Every line of the description is there once, none cut between pages.
    QString wszystko;
    for (int s = 1; s <= n; ++s)
        wszystko += pdftools::tekstStrony(zapisany, s);
    for (int i = 1; i <= 60; ++i)
        EXPECT_EQ(wszystko.count(QStringLiteral("Wiersz opisu %1:").arg(i)), 1) << i;
    // The preview lets go of the documents when it closes.
    EXPECT_EQ(frmPreview->dokumentZrodlowy, nullptr);
}

TEST_F(OpisBadania, EksportRtfIDoc)
{
    TFormCreateWydruk& f = *FormCreateWydruk;
    wypelnij(f, 3);
    f.OpisBadania();
    // Both extensions must give RTF content: the .doc file is checked for the same opening mark
    // and read by the same reader.
    for (const char* nazwa : {"opis.doc", "opis.rtf"}) {
        const QString plik = testenv::path(QString::fromLatin1(nazwa));
        otwarte.clear();
        podglad([&](TfrmPreview* p) {
            testenv::dialogs().expectFile(Kind::SaveFile, plik);
            p->PDFClick();
        });
        EXPECT_EQ(otwarte, QStringList{plik}) << nazwa;
        EXPECT_EQ(QFileInfo(plik).permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner) << nazwa;
        QFile wczytany(plik);
        ASSERT_TRUE(wczytany.open(QIODevice::ReadOnly)) << nazwa;
        // Latin-1 maps each byte to one character and has no letters such as "Ź" or "ę". Those can
        // match below only if the file encodes them in RTF's own way and readRtf decodes them.
        const QString rtf = QString::fromLatin1(wczytany.readAll());
        EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf"))) << nazwa;
        QTextDocument d;
        richtext::readRtf(rtf, &d);
        const QString tekst = d.toPlainText();
        for (const char* t : {"Przychodnia Zdrowia „Źródło” w Łodzi", "Pacjent: Żaneta Gęślińska", "USG jamy brzusznej",
                              "Opis badania: ", "Wiersz opisu 3: wątroba", "Zalecenia: ", "Dieta lekkostrawna.",
                              "specjalista radiologii"})
            EXPECT_TRUE(tekst.contains(QString::fromUtf8(t))) << nazwa << " " << t;
    }
}

TEST_F(OpisBadania, BledyEksportu)
{
    TFormCreateWydruk& f = *FormCreateWydruk;
    wypelnij(f, 3);
    f.OpisBadania();
    auto& d = testenv::dialogs();
    // Another extension: the message, nothing written or opened. A cancelled dialog: nothing.
    const QString txt = testenv::path(QStringLiteral("opis.txt"));
    podglad([&](TfrmPreview* p) {
        d.expectFile(Kind::SaveFile, txt);
        d.expectMessage();
        p->PDFClick();
        // An empty name stands for the cancelled dialog. No message is queued after it, as
        // cancelling should be silent.
        d.expectFile(Kind::SaveFile, QString());
        p->PDFClick();
    });
    EXPECT_FALSE(QFile::exists(txt));
    EXPECT_TRUE(d.texts().contains(QStringLiteral("Raport można zapisać tylko do formatu RTF, DOC lub PDF")));
    EXPECT_TRUE(otwarte.isEmpty());

    // An RTF file that cannot be written is reported and not opened.
    const QString zablokowany = testenv::path(QStringLiteral("to-jest-plik"));
    {
        // A plain file takes the place of the folder, so creating anything beneath it fails
        // whatever rights the tests run with. The inner scope closes it before the export.
        QFile plik(zablokowany);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    }
    const QString rtf = zablokowany + QStringLiteral("/opis.rtf");
    // Cleared before new answers are queued, so the last text checked below cannot come from the
    // earlier exports.
    d.clear();
    podglad([&](TfrmPreview* p) {
        d.expectFile(Kind::SaveFile, rtf);
        d.expectMessage();
        p->PDFClick();
    });
    EXPECT_FALSE(QFile::exists(rtf));
    EXPECT_TRUE(otwarte.isEmpty());
    EXPECT_TRUE(d.texts().last().startsWith(QStringLiteral("Nie można zapisać pliku"))) << d.texts().last().toStdString();

    // A header taller than the page: the preview says so and shows nothing; the export of a
    // preview opened before the header grew says so too and writes nothing.
    const QString pdf = testenv::path(QStringLiteral("naglowek.pdf"));
    podglad([&](TfrmPreview* p) {
        QStringList dlugi;
        // On a 297 mm page, 200 lines would leave about 1.5 mm for each, far less than readable
        // text needs, so the header is too tall at any usual font size.
        for (int i = 0; i < 200; ++i)
            dlugi << QStringLiteral("Linia nagłówka %1").arg(i);
        f.RichViewEditHeader->setPlainText(dlugi.join(QLatin1Char('\n')));
        d.expectFile(Kind::SaveFile, pdf);
        d.expectMessage();
        p->PDFClick();
    });
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(d.texts().last().contains(QStringLiteral("Nagłówek wydruku jest wyższy niż strona")));
    // Called directly rather than through podglad, which would queue an answer for a preview that
    // must not open. The tall header set above is still in place.
    d.expectMessage();
    f.PodgladWydruku();   // no preview shown
    EXPECT_TRUE(d.texts().last().contains(QStringLiteral("Nagłówek wydruku jest wyższy niż strona")));
}

TEST_F(OpisBadania, DrukarkaPonownieOtwieraPodglad)
{
    TFormCreateWydruk& f = *FormCreateWydruk;
    wypelnij(f, 3);
    f.OpisBadania();
    auto& d = testenv::dialogs();
    int pokazan = 0;
    // Three modal dialogs are queued in the order they should open: preview, printer setup,
    // preview again. A single PodgladWydruku call has to go through all of them.
    d.expectModal([&](QDialog* okno) {
        auto* p = static_cast<TfrmPreview*>(okno);
        p->FormActivate();
        ++pokazan;
        p->Button3Click();
        p->Button6Click();   // "Drukarka"
        return 0;
    });
    d.expectModal([&](QDialog*) { return 0; });   // the printer setup dialog, cancelled
    d.expectModal([&](QDialog* okno) {
        auto* p = static_cast<TfrmPreview*>(okno);
        p->FormActivate();
        ++pokazan;
        EXPECT_EQ(p->rvpp->biezacaStrona(), 1);   // back on the first page
        EXPECT_TRUE(p->PDF->isVisibleTo(p));
        EXPECT_TRUE(p->Button6->isVisibleTo(p));
        return 0;
    });
    // The prescription preview hid the buttons before: this printout shows them again.
    frmPreview->PDF->setVisible(false);
    frmPreview->Button6->setVisible(false);
    f.PodgladWydruku();
    // Two showings prove that cancelling the printer setup returns to the preview instead of
    // ending the printout.
    EXPECT_EQ(pokazan, 2);
}

TEST_F(OpisBadania, WydrukZeStopkaStrony)
{
    TFormCreateWydruk& f = *FormCreateWydruk;
    wypelnij(f);
    f.RichViewEditHeader->setPlainText(QStringLiteral("Nagłówek tylko w podglądzie"));
    f.OpisBadania();
    QImage logo(96, 48, QImage::Format_RGB32);   // one inch by half an inch on paper
    logo.fill(QColor(255, 0, 0));
    const QString plikLogo = testenv::path(QStringLiteral("logo.png"));
    ASSERT_TRUE(logo.save(plikLogo));
    f.drukujStopke = true;
    gUstawieniaDokumentow.Stopka = QStringLiteral("Przychodnia Zdrowia – stopka strony");
    gUstawieniaDokumentow.STOPKA_LOGO = plikLogo;
    gUstawieniaDokumentow.STOPKA_ALIGN = 3;
    gUstawieniaDokumentow.STOPKA_LOGO_ALIGN = 1;
    const QString pdf = testenv::path(QStringLiteral("wydruk.pdf"));
    // Replaces the output file chosen in SetUp, and must come before printing starts.
    printer::usePdfOutput(pdf);
    f.DrukujOpisBadania();
    ASSERT_TRUE(QFile::exists(pdf));
    testenv::keepToLookAt(pdf);
    const int n = pdftools::liczbaStron(pdf);
    EXPECT_GE(n, 2);
    // The footer is required on each page, while the editor's header must be absent: it belongs to
    // the preview and its export, not to this way of printing.
    for (int s = 1; s <= n; ++s) {
        const QString t = pdftools::tekstStrony(pdf, s);
        EXPECT_TRUE(t.contains(QStringLiteral("Przychodnia Zdrowia – stopka strony"))) << s;
        EXPECT_FALSE(t.contains(QStringLiteral("Nagłówek tylko w podglądzie"))) << s;
    }
    // The red picture at the left margin (20 mm), under the print area (bottom margin 10 mm).
    const QImage strona = pdftools::pdfPage(pdf, 50, n, true);
    ASSERT_FALSE(strona.isNull());
    // Pixels per millimetre at the 50 dpi the page is rendered at, about 1.97.
    const double mm = 50 / 25.4;
    // The logo is 25.4 mm wide from the 20 mm margin, so 30 mm falls inside it; 292 mm lies 5 mm
    // below the print area, which ends at 287 mm. The point becomes pixel (59, 574). White paper
    // is high in red too, so it is the low green value that proves the logo is there.
    const QColor lewy = strona.pixelColor(int(30 * mm), int(292 * mm));
    EXPECT_GT(lewy.red(), 200);
    EXPECT_LT(lewy.green(), 60);
    // At 150 mm, well right of the logo, high green means bare paper, so the picture was neither
    // stretched nor placed on the right.
    const QColor prawy = strona.pixelColor(int(150 * mm), int(292 * mm));
    EXPECT_GT(prawy.green(), 200);
}

TEST_F(OpisBadania, UkrytyPrzyciskPustychStron)
{
    // The hidden test button writes as many blank pages as the preview shows, into the file the
    // user names (never a fixed path), and opens it.
    TFormCreateWydruk& f = *FormCreateWydruk;
    wypelnij(f);
    f.OpisBadania();
    const QString plik = testenv::path(QStringLiteral("puste.pdf"));
    int stron = 0;
    podglad([&](TfrmPreview* p) {
        // The button stays hidden, so the test calls its click handler directly.
        EXPECT_FALSE(p->Button7->isVisibleTo(p));
        stron = p->rvpp->liczbaStron();
        testenv::dialogs().expectFile(Kind::SaveFile, plik);
        p->Button7Click();
    });
    // At least two pages are needed for the next comparison to show that the count follows the
    // preview.
    ASSERT_GE(stron, 2);
    EXPECT_EQ(pdftools::liczbaStron(plik), stron);
    EXPECT_TRUE(pdftools::tekstStrony(plik, 1).trimmed().isEmpty());
    EXPECT_EQ(otwarte, QStringList{plik});
}

} // namespace
