// The examination-description printout: building the document, its pages and page footer,
// printing and the preview.
#include "printing/FormCreateWydruk.h"

#include "data/RekordyRecept.h"
#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WaitCursor.h"
#include "platform/fonts/WinFont.h"
#include "platform/printer/Printer.h"
#include "platform/printer/PrinterDialog.h"
#include "preview/frmPreview.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

TFormCreateWydruk* FormCreateWydruk = nullptr;

namespace {

// Each style is complete in itself: insertBlock and insertText put a format in place whole, so a
// paragraph inherits no weight, colour or underline from the text before it.
QTextCharFormat tekst(double punkty, bool pogrubiony = false, bool kursywa = false, bool podkreslony = false,
                      QColor kolor = Qt::black)
{
    QTextCharFormat f;
    f.setFontFamilies({fonts::family(QStringLiteral("Tahoma"))});
    f.setFontPointSize(punkty);
    f.setFontWeight(pogrubiony ? QFont::Bold : QFont::Normal);
    f.setFontItalic(kursywa);
    f.setFontUnderline(podkreslony);
    f.setForeground(kolor);
    return f;
}

// The numbers run top, left, right, bottom, unlike the usual margin order:
// akapit(Qt::AlignJustify, 2, 0, 0, 2) leaves 2 above and 2 below the paragraph and no indent.
QTextBlockFormat akapit(Qt::Alignment wyrownanie = Qt::AlignLeft, double przed = 0, double wciecieLewe = 0,
                        double wcieciePrawe = 0, double po = 0)
{
    QTextBlockFormat f;
    f.setAlignment(wyrownanie);
    f.setTopMargin(przed);
    f.setBottomMargin(po);
    f.setLeftMargin(wciecieLewe);
    f.setRightMargin(wcieciePrawe);
    return f;
}

// A table as wide as the text, without rules of its own.
QTextTableFormat tabela(int kolumn)
{
    QTextTableFormat f;
    f.setBorder(0);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    f.setCellSpacing(0);
    f.setCellPadding(2);
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    Q_UNUSED(kolumn);
    return f;
}

// A paragraph that is only a thin rule across the text width: the edge of the practice header
// and the line above the footer lines.
void linia(QTextCursor& kursor, double przed, double po, bool nowy)
{
    QTextBlockFormat f;
    f.setTopMargin(przed);
    f.setBottomMargin(po);
    f.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    QTextCharFormat t;
    // An empty paragraph is still as high as its type; at one point the rule takes hardly any room
    // of its own.
    t.setFontPointSize(1);
    if (nowy)
        kursor.insertBlock(f, t);
    else {
        kursor.setBlockFormat(f);
        kursor.setBlockCharFormat(t);
    }
}

// Never returns zero, since the footer divides by it: without a screen, or with one that reports
// no resolution, 96 pixels per inch are assumed.
double pikseleEkranu()
{
    const QScreen* ekran = QGuiApplication::primaryScreen();
    const double ppi = ekran ? ekran->logicalDotsPerInchX() : 0.0;
    return ppi > 0 ? ppi : 96.0;
}

} // namespace

TFormCreateWydruk::TFormCreateWydruk(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("FormCreateWydruk"));
    resize(870, 543);

    // RVStyle2: text styles 0 to 16 and paragraph styles 0 to 14.
    const QColor zielony(0, 128, 0);
    // A style's place in this list is the number by which dodajAkapit and its callers ask for it.
    // New styles belong at the end; moving one restyles the documents without any error.
    m_styleTekstu = {
        tekst(9),                                            // 0 "Normal text"
        tekst(12, true),                                     // 1 "Nazwa"
        tekst(9, false, false, true),                        // 2 "naglowek"
        tekst(8),                                            // 3 "stopka"
        tekst(10, true),                                     // 4 "naglowek_bold"
        tekst(8),                                            // 5 "Naglowek_tabeli"
        tekst(10, true),                                     // 6 "Wyroznienie"
        tekst(10, false, true, false, QColor(128, 0, 0)),    // 7 "Keywords"
        tekst(10, false, false, true, zielony),              // 8 "Jump 1"
        tekst(10, false, false, true, zielony),              // 9 "Jump 2"
        tekst(8),                                            // 10 "Small"
        tekst(9, true),                                      // 11 "9_bold"
        tekst(11),                                           // 12 "Opis"
        tekst(10),                                           // 13 "RaportNormal"
        tekst(10, true),                                     // 14 "RaportNormalBold"
        tekst(10),                                           // 15 "RaportDot"
        tekst(6),                                            // 16 "RaportSmall"
    };
    // tekst() can only switch a plain underline on or off, so the dotted one is set afterwards, by
    // the style's number.
    m_styleTekstu[15].setUnderlineStyle(QTextCharFormat::DotLine);
    // Numbered by place like the text styles, but independently of them: text style 4 is a bold
    // heading, paragraph style 4 is justified with 10 above and a left indent of 10.
    m_styleAkapitu = {
        akapit(),                                            // 0 "Paragraph Style"
        akapit(Qt::AlignHCenter),                            // 1 "Centered"
        akapit(Qt::AlignLeft, 4),                            // 2 "Left"
        akapit(Qt::AlignRight),                              // 3 "Right"
        akapit(Qt::AlignJustify, 10, 10),                    // 4 "Srodek"
        akapit(Qt::AlignLeft, 20),                           // 5 "Stopka" (its rule on top: see OpisBadania)
        akapit(Qt::AlignHCenter, 10),                        // 6 "Centere_Obnizony"
        akapit(Qt::AlignHCenter, 0, 20, 20),                 // 7 "Centered_GornaRamka"
        akapit(Qt::AlignLeft, 0, 40),                        // 8 "Adres"
        akapit(Qt::AlignRight),                              // 9 "LeftTable"
        akapit(Qt::AlignJustify, 2, 0, 0, 2),                // 10 "TextLong"
        akapit(Qt::AlignRight, 0, 0, 5),                     // 11 "PrawyPrzesuniety"
        akapit(Qt::AlignRight, 30),                          // 12 "PrawyOdstep10"
        akapit(Qt::AlignLeft, 4),                            // 13 "RaportLeft"
        akapit(Qt::AlignJustify, 4),                         // 14 "RaportJustify"
    };

    // These editors are not mere displays: formatujStrony hands their documents to RVPrint1, so
    // what the user types here is what gets laid out and printed.
    RichViewEdit1 = new QTextEdit(this);
    RichViewEditHeader = new QTextEdit(this);
    RichViewEditHeader->setMaximumHeight(90);
    for (QTextEdit* e : {RichViewEdit1, RichViewEditHeader}) {
        e->document()->setDefaultFont(m_styleTekstu[0].font());
        e->setAcceptRichText(true);
    }
    Button1 = new QPushButton(QStringLiteral("Button1"), this);
    Button2 = new QPushButton(QStringLiteral("Button2"), this);
    Button3 = new QPushButton(QStringLiteral("Podgląd"), this);
    Button4 = new QPushButton(QStringLiteral("Opis"), this);

    auto* przyciski = new QHBoxLayout;
    for (QPushButton* b : {Button4, Button3, Button2, Button1}) {
        // Push buttons in a QDialog are auto-default, so Enter could press one of them; with this
        // off it does not start a print or rebuild the text.
        b->setAutoDefault(false);
        przyciski->addWidget(b);
    }
    przyciski->addStretch();
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(RichViewEditHeader);
    uklad->addWidget(RichViewEdit1, 1);
    uklad->addLayout(przyciski);

    // In QMarginsF order: left 20, top 10, right 5, bottom 10. PodgladWydruku reads them back from
    // RVPrint1 for the preview, so this is the one place to change them.
    RVPrint1.ustawMarginesy(QMarginsF(20, 10, 5, 10));
    // The page footer is not part of the document. It is painted through this hook from
    // gUstawieniaDokumentow, whereas linieStopki become ordinary paragraphs at the end of the
    // text.
    RVPrint1.przedStrona = [this](int strona, QPainter& p, const QRect& obszar, const QRect& kartka) {
        RVPrint1PagePrepaint(strona, p, obszar, kartka);
    };

    // Button4 builds the description; Button2 and Button3 lay out whatever the editor holds at
    // that moment and do not build it first, so edits made in between are kept.
    dialogs::connectCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    dialogs::connectCommand(Button2, &QPushButton::clicked, this, [this] { DrukujOpisBadania(); });
    dialogs::connectCommand(Button3, &QPushButton::clicked, this, [this] { PodgladWydruku(); });
    dialogs::connectCommand(Button4, &QPushButton::clicked, this, [this] { OpisBadania(); });
}

// A number outside the list gives style 0 instead of failing: with styles 0 to 16, both 17 and -1
// come out as normal text.
QTextCharFormat TFormCreateWydruk::stylTekstu(int numer) const
{
    return m_styleTekstu.value(numer, m_styleTekstu.value(0));
}

QTextBlockFormat TFormCreateWydruk::stylAkapitu(int numer) const
{
    return m_styleAkapitu.value(numer, m_styleAkapitu.value(0));
}

// With `nowy` false the paragraph under the cursor is restyled and filled. That is for the first
// text of a cell or document, which already has one empty paragraph; starting another would leave
// a blank line on top. The caller's cursor ends up behind the text, ready for the next call. A
// line feed inside `tekst` starts a further paragraph.
void TFormCreateWydruk::dodajAkapit(QTextCursor& kursor, const QString& tekst, int stylT, int stylA, bool nowy)
{
    if (nowy)
        kursor.insertBlock(stylAkapitu(stylA), stylTekstu(stylT));
    else {
        kursor.setBlockFormat(stylAkapitu(stylA));
        kursor.setBlockCharFormat(stylTekstu(stylT));
    }
    kursor.insertText(tekst, stylTekstu(stylT));
}

// Rebuilds the whole document from the window's data fields, so edits made in the editor are lost.
// The tables come first, then the flowing text; an empty list of description or recommendation
// lines drops its heading too.
void TFormCreateWydruk::OpisBadania()
{
    QTextDocument* doc = RichViewEdit1->document();
    doc->clear();
    QTextCursor c(doc);
    c.setBlockFormat(stylAkapitu(0));
    c.setBlockCharFormat(stylTekstu(0));

    // Practice header: one cell with only its bottom edge drawn.
    {
        QTextTable* t = c.insertTable(1, 1, tabela(1));
        QTextCursor k = t->cellAt(0, 0).firstCursorPosition();
        // The first line is bold 10 point and fills the cell's own paragraph; each further line is
        // 9 point in a new one. Three lines thus give three paragraphs, with the rule's paragraph
        // as the fourth.
        for (int i = 0; i < linieNaglowka.size(); ++i)
            dodajAkapit(k, linieNaglowka.at(i), i == 0 ? 4 : 0, 1, i > 0);
        // Without header lines the cell keeps its empty paragraph, centred like the lines would
        // be, and the rule still follows below it.
        if (linieNaglowka.isEmpty())
            k.setBlockFormat(stylAkapitu(1));
        linia(k, 0, 0, true);
    }
    // insertTable leaves the cursor in the new table's first cell. Without this move the next
    // table would be nested inside that cell; the same holds after the two tables below.
    c.movePosition(QTextCursor::End);
    // Patient data on the left, the date on the right.
    {
        QTextTable* t = c.insertTable(1, 2, tabela(2));
        QTextCursor k = t->cellAt(0, 0).firstCursorPosition();
        dodajAkapit(k, daneLewe1, 0, 2, false);
        // Only this middle line is optional. The first and third are written even when empty, and
        // then leave a blank line.
        if (!daneLewe2.isEmpty())
            dodajAkapit(k, daneLewe2, 0, 2);
        dodajAkapit(k, daneLewe3, 0, 2);
        QTextCursor p = t->cellAt(0, 1).firstCursorPosition();
        dodajAkapit(p, danePrawe, 0, 3, false);
    }
    c.movePosition(QTextCursor::End);
    {
        QTextTable* t = c.insertTable(1, 1, tabela(1));
        QTextCursor k = t->cellAt(0, 0).firstCursorPosition();
        dodajAkapit(k, tytul, 1, 2, false);
    }
    c.movePosition(QTextCursor::End);
    // The empty paragraph after the last table takes the first line that follows.
    bool wolny = true;
    const auto dodaj = [&](const QString& t, int stylT, int stylA) {
        dodajAkapit(c, t, stylT, stylA, !wolny);
        wolny = false;
    };
    if (!linieOpisu.isEmpty()) {
        dodaj(QStringLiteral("Opis badania: "), 2, 2);
        for (const QString& l : linieOpisu)
            dodaj(l, 0, 4);
    }
    if (!linieZalecen.isEmpty()) {
        dodaj(QStringLiteral("Zalecenia: "), 2, 2);
        for (const QString& l : linieZalecen)
            dodaj(l, 0, 4);
    }
    for (const QString& plik : plikiZdjec) {
        QImageReader czytnik(plik);
        const QImage obraz = czytnik.read();
        if (obraz.isNull())
            continue;   // a picture that cannot be read is left out
        // The image format below refers to the picture by this name alone, so the resource and the
        // format must use the same one. The absolute path keeps it independent of the working
        // directory.
        const QUrl nazwa = QUrl::fromLocalFile(QFileInfo(plik).absoluteFilePath());
        doc->addResource(QTextDocument::ImageResource, nazwa, obraz);
        QTextImageFormat f;
        f.setName(nazwa.toString());
        f.setWidth(obraz.width());
        f.setHeight(obraz.height());
        f.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        // Opens an empty centred paragraph; the picture then goes into it as a single inline
        // character and takes its alignment from there.
        dodaj(QString(), 0, 1);
        c.insertImage(f);
    }
    for (int i = 0; i < linieStopki.size(); ++i) {
        if (i == 0) {
            // "Stopka": 20 before, a rule on top and 3 between the rule and the text.
            linia(c, 20, 0, !wolny);
            // linia does not go through `dodaj`, so the flag is cleared by hand. Otherwise, in a
            // document without description, recommendations and pictures, the second footer line
            // would be run on to the end of the first.
            wolny = false;
            // A copy, so the style table stays as it is: the 20 above that style 5 asks for has
            // already been spent above the rule, and only 3 remain between rule and text.
            QTextBlockFormat b = stylAkapitu(5);
            b.setTopMargin(3);
            c.insertBlock(b, stylTekstu(3));
            c.insertText(linieStopki.at(0), stylTekstu(3));
            continue;
        }
        dodaj(linieStopki.at(i), 3, 2);
    }
}

// Adds sample text and a table at the end of the document without clearing it, and changes the
// shared styles on the way.
void TFormCreateWydruk::Button1Click()
{
    // textCursor() returns a copy, so moving it to the end leaves the user's own cursor and
    // selection where they were.
    QTextCursor c = RichViewEdit1->textCursor();
    c.movePosition(QTextCursor::End);
    dodajAkapit(c, QStringLiteral("Hello World!"), 0, 0, !RichViewEdit1->document()->isEmpty());

    // From now on the sample's styles hold for every document of this window.
    for (int i = 0; i <= 2; ++i) {
        // Only family and size change; weight and underline stay. Text style 1, used for the
        // title, drops from 12 to 9 points but remains bold the next time OpisBadania runs.
        m_styleTekstu[i].setFontFamilies({fonts::family(QStringLiteral("Tahoma"))});
        m_styleTekstu[i].setFontPointSize(9);
    }
    // Formats are copied into the text when it is inserted: the greeting above keeps its earlier
    // alignment, while the cells below already come out right-aligned (0) and justified (1).
    m_styleAkapitu[0].setAlignment(Qt::AlignRight);
    m_styleAkapitu[1].setAlignment(Qt::AlignJustify);
    m_styleAkapitu[2].setAlignment(Qt::AlignHCenter);

    QTextTableFormat tf;
    tf.setBorder(1);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tf.setBorderBrush(Qt::black);
    tf.setBorderCollapse(true);
    tf.setCellSpacing(0);
    tf.setCellPadding(2);
    // Columns 0 to 2 are fixed at 40, 300 and 40; the last two have variable length and share what
    // is left.
    tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 40), QTextLength(QTextLength::FixedLength, 300),
                                  QTextLength(QTextLength::FixedLength, 40), QTextLength(),
                                  QTextLength()});
    c.insertBlock(stylAkapitu(0), stylTekstu(0));
    QTextTable* t = c.insertTable(5, 5, tf);
    // Each cell is reached through cellAt, so the order of filling does not matter. Columns 3 and
    // 4 stay empty.
    for (int w = 0; w < 5; ++w) {
        QTextCursor k0 = t->cellAt(w, 0).firstCursorPosition();
        dodajAkapit(k0, QString::number(w), 0, 0, false);
        QTextCursor k2 = t->cellAt(w, 2).firstCursorPosition();
        dodajAkapit(k2, QStringLiteral("1"), 0, 0, false);
        QTextCursor k1 = t->cellAt(w, 1).firstCursorPosition();
        dodajAkapit(k1, QStringLiteral("This is a sample line of text in a table cell, long enough to wrap."), 0, 1,
                    false);
        // k1 stands behind the text just inserted, so this second paragraph lands in the same
        // cell.
        dodajAkapit(k1, QStringLiteral("Druga linia tekstu"), 0, 1);
    }
}

// Paints the logo and the footer text into the strip below the print area. The two have separate
// alignment settings, and the text is drawn second, so it lies over the logo where they meet.
void TFormCreateWydruk::RVPrint1PagePrepaint(int /*strona*/, QPainter& canvas, const QRect& obszarDruku,
                                             const QRect& kartka) const
{
    if (!drukujStopke)
        return;
    const UstawieniaFaktury& u = gUstawieniaDokumentow;
    // QRect's bottom() is the last row inside, hence the 1 added: with a print area ending at row
    // 999 and a sheet ending at row 1099 the strip is rows 1000 to 1099.
    const QRect stopka(QPoint(obszarDruku.left(), obszarDruku.bottom() + 1), QPoint(obszarDruku.right(), kartka.bottom()));
    const int dpi = RVPrint1.rozdzielczosc();
    if (!u.STOPKA_LOGO.isEmpty() && QFileInfo::exists(u.STOPKA_LOGO)) {
        const QImage logo = QImageReader(u.STOPKA_LOGO).read();
        if (!logo.isNull()) {
            // Picture pixels are screen pixels: the same size on paper as on the screen.
            const int w = int(logo.width() * dpi / pikseleEkranu());
            const int h = int(logo.height() * dpi / pikseleEkranu());
            int x = 0;
            bool rysuj = true;
            switch (u.STOPKA_LOGO_ALIGN) {
            case 1: x = stopka.left(); break;
            // A logo wider than the strip gives a negative half here and sticks out equally on
            // both sides.
            case 2: x = stopka.left() + (stopka.width() - w) / 2; break;
            // right() is inclusive, so 1 is added: in a strip from 0 to 999 a logo 200 dots wide
            // starts at 800 and ends at 999.
            case 3: x = stopka.right() + 1 - w; break;
            // Any other setting means no logo, but the text below is still drawn.
            default: rysuj = false;
            }
            if (rysuj)
                canvas.drawImage(QRect(x, stopka.top(), w, h), logo);
        }
    }
    int wyrownanie = 0;
    switch (u.STOPKA_ALIGN) {
    case 1: wyrownanie = Qt::AlignLeft; break;
    case 2: wyrownanie = Qt::AlignHCenter; break;
    case 3: wyrownanie = Qt::AlignRight; break;
    // An alignment other than 1 to 3 switches the text off; a logo painted above stays.
    default: return;
    }
    const fonts::WinFont f(QStringLiteral("Tahoma"), 8, dpi);
    canvas.setFont(f.font());
    canvas.setPen(Qt::black);
    // Long text wraps at the strip's width, and lines that run past the sheet's bottom are
    // clipped.
    canvas.drawText(stopka, wyrownanie | Qt::AlignTop | Qt::TextWordWrap, u.Stopka);
}

// Must run before any use of RVPrint1's pages. False covers two cases: a failed layout, already
// reported to the user here, and a document without pages, which is passed over silently. Callers
// therefore just stop.
bool TFormCreateWydruk::formatujStrony(bool zNaglowkiem)
{
    // Both documents are handed over anew on each call, because the preview asks for the header
    // and direct printing does without it.
    RVPrint1.ustawDokument(RichViewEdit1->document(), zNaglowkiem ? RichViewEditHeader->document() : nullptr);
    if (!RVPrint1.formatuj(printer::current())) {
        dialogs::message(RVPrint1.blad());
        return false;
    }
    return RVPrint1.iloscStron() > 0;
}

void TFormCreateWydruk::DrukujOpisBadania()
{
    if (!formatujStrony(false))
        return;
    QPrinter& drukarka = printer::current();
    // `drukarka` is a reference to the current printer, not a copy, so one uncollated copy also
    // replaces whatever was chosen for it earlier.
    drukarka.setCopyCount(1);
    drukarka.setCollateCopies(false);
    WynikDruku wynik;
    {
        // The inner block confines the wait cursor to the printing itself, so that a failure
        // message opens after it is gone.
        TWaitCursor czekaj;
        wynik = DrukujStrony(RVPrint1, drukarka, QStringLiteral("Opis badania"), 1, RVPrint1.iloscStron());
    }
    if (!wynik.wydrukowano)
        dialogs::message(QStringLiteral("Wydruk nie powiódł się. ") + wynik.blad);
}

// Each round lays the pages out for the current printer and shows them; asking for another printer
// closes the preview, opens the printer setup and starts over, since a layout made for one printer
// need not suit the next.
void TFormCreateWydruk::PodgladWydruku()
{
    for (;;) {
        if (!formatujStrony(true))
            return;
        // The preview gets the source documents besides the laid-out pages. They are lent only:
        // the pointers are taken back as soon as the modal window closes.
        frmPreview->dokumentZrodlowy = RichViewEdit1->document();
        frmPreview->naglowekZrodlowy = RichViewEditHeader->document();
        const QMarginsF m = RVPrint1.marginesy();
        frmPreview->marginesLewy = m.left();
        frmPreview->marginesGorny = m.top();
        frmPreview->marginesPrawy = m.right();
        frmPreview->marginesDolny = m.bottom();
        // The prescription preview hides these; this printout offers the export and the printer.
        frmPreview->PDF->setVisible(true);
        frmPreview->Button6->setVisible(true);
        frmPreview->UstawZrodlo(&RVPrint1);
        frmPreview->rvppZoomChanged();   // the zoom box shows the zoom the pages are shown at
        frmPreview->Button1Click();
        dialogs::execModal(frmPreview);
        const bool zmien = frmPreview->zmienDrukarke;
        // The documents are this window's: the preview does not keep them past this showing.
        frmPreview->dokumentZrodlowy = nullptr;
        frmPreview->naglowekZrodlowy = nullptr;
        if (!zmien)
            return;
        // The dialog's outcome is not looked at: even if the user cancels, the pages are laid out
        // again and the preview returns.
        printer::setupDialog(this);
    }
}
