// The print preview window and its page control.
#include "preview/frmPreview.h"

#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WaitCursor.h"
#include "platform/printer/Printer.h"
#include "preview/FormPostepWydruku.h"
#include "printing/ZrodloStron.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Shows the pages of a ZrodloStron in a scrolled window with zoom, and prints a chosen range of
// them. PokazPodglad passes the request to Pokaz, which copies it into the window, gives the
// source to TWidokStrony, runs the window modally and collects what the button handlers left
// behind. TWidokStrony holds the page number and the zoom; the buttons change the page and refresh
// the label, while a zoom change comes back through a signal to the zoom box. The window object is
// used again for later showings, so Pokaz clears the results first and lets go of the source at
// the end. The pointer below has to be set before PokazPodglad is called.
TfrmPreview* frmPreview = nullptr;

namespace {
const QString kSzerokoscStrony = QStringLiteral("Szerokość strony");
const QString kCalaStrona = QStringLiteral("Cała strona");
// The size, the fitted zooms and the painting all count with this border, so they stay in step as
// long as they share the constant.
constexpr int kMarginesWidoku = 10;   // grey border around the sheet, screen pixels
} // namespace

// ---- page control ------------------------------------------------------------------------

TWidokStrony::TWidokStrony(QWidget* parent)
    : QWidget(parent)
{
    // Tells Qt not to clear the background, which avoids flicker but obliges paintEvent to fill
    // the whole exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Starts a source on page 1, or on 0 when there is no source or it has no pages. The source is not
// owned and must stay alive until another one, or null, is set.
void TWidokStrony::ustawZrodlo(const ZrodloStron* zrodlo)
{
    m_zrodlo = zrodlo;
    m_strona = liczbaStron() > 0 ? 1 : 0;
    resize(sizeHint());
    update();
}

int TWidokStrony::liczbaStron() const
{
    return m_zrodlo ? m_zrodlo->iloscStron() : 0;
}

// The number is brought into range here, so the "next" and "previous" handlers can step without a
// check: with 5 pages, 0 becomes 1 and 6 becomes 5.
void TWidokStrony::idzDoStrony(int strona)
{
    const int n = liczbaStron();
    m_strona = n == 0 ? 0 : std::clamp(strona, 1, n);
    update();
}

// Takes the percentage as given; the limits for typed values are kept by UstawSkale. The signal is
// sent even if the zoom is the same, which refreshes the zoom box.
void TWidokStrony::ustawZoom(int procent)
{
    m_zoom = procent;
    resize(sizeHint());
    update();
    emit zoomZmieniony(m_zoom);
}

// Converts the source's units to screen pixels: a zoom of 50 on a 96 dpi screen with a 600 dpi
// source gives 0.5 * 96 / 600 = 0.08. Without a usable resolution it returns 1.0 and avoids
// dividing by zero.
double TWidokStrony::skala() const
{
    const int dpi = m_zrodlo ? m_zrodlo->rozdzielczosc() : 0;
    if (dpi <= 0)
        return 1.0;
    return m_zoom / 100.0 * logicalDpiX() / dpi;
}

// The sheet's size in screen pixels at the given zoom, without the border. A width of 4960 at 600
// dpi, shown at 100 on a 96 dpi screen, gives 793.6, rounded to 794. Without a source the size is
// empty.
QSize TWidokStrony::rozmiarNaEkranie(int procent) const
{
    if (!m_zrodlo || m_zrodlo->rozdzielczosc() <= 0)
        return {0, 0};
    const double s = procent / 100.0 * logicalDpiX() / m_zrodlo->rozdzielczosc();
    const QSize r = m_zrodlo->rozmiarStrony();
    return {int(std::lround(r.width() * s)), int(std::lround(r.height() * s))};
}

// Rounds down so that the sheet does not exceed the width: an area 820 wide less two borders of 10
// and a sheet of 794 give 100.7, so 100. With no sheet to measure, the present zoom is kept.
int TWidokStrony::zoomDlaSzerokosci(const QSize& obszar) const
{
    const QSize r = rozmiarNaEkranie(100);
    if (r.width() <= 0)
        return m_zoom;
    return std::max(1, int((obszar.width() - 2 * kMarginesWidoku) * 100.0 / r.width()));
}

int TWidokStrony::zoomDlaCalejStrony(const QSize& obszar) const
{
    const QSize r = rozmiarNaEkranie(100);
    if (r.width() <= 0 || r.height() <= 0)
        return m_zoom;
    // Each side gives its own largest zoom and the smaller one fits both: 120.4 and 65.9 give 65.
    const double zw = (obszar.width() - 2 * kMarginesWidoku) * 100.0 / r.width();
    const double zh = (obszar.height() - 2 * kMarginesWidoku) * 100.0 / r.height();
    return std::max(1, int(std::min(zw, zh)));
}

QSize TWidokStrony::sizeHint() const
{
    const QSize r = rozmiarNaEkranie(m_zoom);
    return r + QSize(2 * kMarginesWidoku, 2 * kMarginesWidoku);
}

void TWidokStrony::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), QColor(128, 128, 128));
    // The grey background is already painted at this point, so without a page the control shows an
    // empty area instead of leftover pixels.
    if (!m_zrodlo || m_strona < 1)
        return;
    const QSize r = rozmiarNaEkranie(m_zoom);
    const QRect kartka(QPoint(kMarginesWidoku, kMarginesWidoku), r);
    // The shadow is painted before the sheet, so just its right and lower edges remain visible;
    // its shift of 3 pixels stays inside the border.
    p.fillRect(kartka.translated(3, 3), QColor(64, 64, 64));
    p.fillRect(kartka, Qt::white);
    // Only what is exposed is drawn: the page paints itself clipped to the visible part.
    p.setClipRect(kartka.intersected(event->rect()));
    // The clip above is given in the control's own coordinates, so it is set before the painter is
    // adapted to the page. skala() uses the same zoom that sized the sheet.
    UstawMalarzStrony(p, *m_zrodlo, kartka.topLeft(), skala());
    m_zrodlo->rysujStrone(m_strona, p);
}

// ---- window --------------------------------------------------------------------------------

TfrmPreview::TfrmPreview(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Podgląd wydruku"));
    resize(785, 608);

    Panel1 = new QWidget(this);
    Panel1->setFixedHeight(38);
    Panel1->setFont(QFont(QStringLiteral("Tahoma"), 9));
    auto* pasek = new QHBoxLayout(Panel1);
    pasek->setContentsMargins(6, 4, 6, 4);
    cmb = new QComboBox(Panel1);
    cmb->setEditable(true);
    // Typed zooms are used but not added to the list.
    cmb->setInsertPolicy(QComboBox::NoInsert);
    cmb->setMaxVisibleItems(20);
    cmb->addItems({QStringLiteral("200%"), QStringLiteral("150%"), QStringLiteral("100%"), QStringLiteral("75%"),
                   QStringLiteral("50%"), QStringLiteral("25%"), QStringLiteral("10%"), kSzerokoscStrony, kCalaStrona});
    cmb->setMinimumContentsLength(14);
    Button5 = new QPushButton(QStringLiteral("Drukuj"), Panel1);
    Button6 = new QPushButton(QStringLiteral("Drukarka"), Panel1);
    PDF = new QPushButton(QStringLiteral("PDF"), Panel1);
    Button1 = new QPushButton(QStringLiteral("Pierwsza"), Panel1);
    Button2 = new QPushButton(QStringLiteral("Poprzednia"), Panel1);
    Button3 = new QPushButton(QStringLiteral("Następna"), Panel1);
    Button4 = new QPushButton(QStringLiteral("Ostatnia"), Panel1);
    Button7 = new QPushButton(QStringLiteral("PDF"), Panel1);
    Button7->setVisible(false);
    Label1 = new QLabel(Panel1);
    Label1->setMinimumWidth(70);
    pasek->addWidget(cmb);
    pasek->addWidget(Button5);
    pasek->addWidget(Button6);
    pasek->addWidget(PDF);
    pasek->addSpacing(12);
    for (QPushButton* b : {Button1, Button2, Button3, Button4})
        pasek->addWidget(b);
    pasek->addWidget(Button7);
    pasek->addSpacing(8);
    pasek->addWidget(Label1);
    pasek->addStretch();
    // An auto-default button in a dialog reacts to Enter, which is meant here for confirming the
    // zoom box.
    for (QPushButton* b : {Button5, Button6, PDF, Button1, Button2, Button3, Button4, Button7})
        b->setAutoDefault(false);

    obszar = new QScrollArea(this);
    obszar->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    obszar->setBackgroundRole(QPalette::Dark);
    rvpp = new TWidokStrony;
    // The scroll area takes ownership of the page control, which is why it is created without a
    // parent.
    obszar->setWidget(rvpp);
    // The control keeps the size it gives itself on a change of source or zoom; if the area
    // resized it, the scroll bars would not follow the zoom.
    obszar->setWidgetResizable(false);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(Panel1);
    uklad->addWidget(obszar, 1);

    dialogs::connectCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    dialogs::connectCommand(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    dialogs::connectCommand(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    dialogs::connectCommand(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    dialogs::connectCommand(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    dialogs::connectCommand(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    dialogs::connectCommand(PDF, &QPushButton::clicked, this, [this] { PDFClick(); });
    dialogs::connectCommand(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    // activated reports a choice by the user and not text set from code, so the update in
    // rvppZoomChanged does not lead back here.
    dialogs::connectCommand(cmb, &QComboBox::activated, this, [this] { UstawSkale(); });
    connect(rvpp, &TWidokStrony::zoomZmieniony, this, [this] { rvppZoomChanged(); });
    // The box and its line edit are both watched, because a key press can pass through either of
    // them.
    cmb->installEventFilter(this);
    cmb->lineEdit()->installEventFilter(this);
}

void TfrmPreview::UstawZrodlo(const ZrodloStron* zrodlo)
{
    rvpp->ustawZrodlo(zrodlo);
    pokazNumerStrony();
}

WynikPodgladu TfrmPreview::Pokaz(const Podglad& podglad)
{
    // The results of the previous showing are cleared before the window opens, as the handlers add
    // to them while it runs.
    UstawWydrukowano(false);
    zmienDrukarke = false;
    m_strony.clear();
    dokumentZrodlowy = podglad.dokument;
    naglowekZrodlowy = podglad.naglowek;
    marginesLewy = podglad.marginesy.left();
    marginesGorny = podglad.marginesy.top();
    marginesPrawy = podglad.marginesy.right();
    marginesDolny = podglad.marginesy.bottom();
    // When the flag is set, both buttons keep the visibility of the previous showing and the two
    // separate flags are ignored.
    if (!podglad.przyciskiBezZmian) {
        PDF->setVisible(podglad.przyciskPDF);
        Button6->setVisible(podglad.przyciskDrukarka);
    }
    UstawZrodlo(podglad.zrodlo);   // on the first page
    if (podglad.zoom > 0)
        rvpp->ustawZoom(podglad.zoom);
    rvppZoomChanged();   // the zoom box shows the zoom the pages are shown at
    dialogs::execModal(this);
    // Taken after the modal loop has ended and before the pointers are released. The values follow
    // the order of the fields in WynikPodgladu.
    const WynikPodgladu wynik{Wydrukowano(), zmienDrukarke, m_strony};
    // The value is the opener's: nothing of it is kept past this showing.
    dokumentZrodlowy = nullptr;
    naglowekZrodlowy = nullptr;
    UstawZrodlo(nullptr);
    return wynik;
}

WynikPodgladu PokazPodglad(const Podglad& podglad)
{
    return frmPreview->Pokaz(podglad);
}

void TfrmPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TfrmPreview::FormActivate()
{
    zmienDrukarke = false;
}

bool TfrmPreview::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == cmb || obiekt == cmb->lineEdit()) {
        if (zdarzenie->type() == QEvent::KeyPress) {
            auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
            if (klawisz->key() == Qt::Key_Return || klawisz->key() == Qt::Key_Enter) {
                dialogs::runCommand([this] { UstawSkale(); });
                return true;   // Enter only sets the zoom; it must not close the window
            }
        } else if (zdarzenie->type() == QEvent::FocusOut && obiekt == cmb) {
            // Leaving the box applies a typed zoom as Enter does. The event is not swallowed, so
            // the box still handles its loss of focus.
            dialogs::runCommand([this] { UstawSkale(); });
        }
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TfrmPreview::pokazNumerStrony()
{
    Label1->setText(QString::asprintf("%d z %d", rvpp->biezacaStrona(), rvpp->liczbaStron()));
}

void TfrmPreview::Button1Click()
{
    rvpp->idzDoStrony(1);
    pokazNumerStrony();
}

void TfrmPreview::Button2Click()
{
    rvpp->idzDoStrony(rvpp->biezacaStrona() - 1);
    pokazNumerStrony();
}

void TfrmPreview::Button3Click()
{
    rvpp->idzDoStrony(rvpp->biezacaStrona() + 1);
    pokazNumerStrony();
}

void TfrmPreview::Button4Click()
{
    rvpp->idzDoStrony(rvpp->liczbaStron());
    pokazNumerStrony();
}

void TfrmPreview::ZoomSzerokoscStrony()
{
    // Room for the vertical scroll bar is taken off beforehand: a page fitted to the width is
    // often taller than the window, and the bar would then cover part of it.
    const QSize widok = obszar->viewport()->size() - QSize(obszar->verticalScrollBar()->sizeHint().width(), 0);
    rvpp->ustawZoom(rvpp->zoomDlaSzerokosci(widok));
}

void TfrmPreview::ZoomCalaStrona()
{
    rvpp->ustawZoom(rvpp->zoomDlaCalejStrony(obszar->viewport()->size()));
}

// Accepts the two fitting modes by their names, or a number with or without a percent sign: "75%"
// and " 75 " both give 75.
void TfrmPreview::UstawSkale()
{
    QString tekst = cmb->currentText().trimmed();
    if (tekst == kSzerokoscStrony) {
        ZoomSzerokoscStrony();
        return;
    }
    if (tekst == kCalaStrona) {
        ZoomCalaStrona();
        return;
    }
    if (!tekst.isEmpty() && tekst.endsWith(QLatin1Char('%')))
        tekst.chop(1);
    bool ok = false;
    int wartosc = tekst.toInt(&ok, 10);
    // Text that is not a number becomes 0, which lies outside the range, so it ends in the same
    // message as a number too small or too large. The bounds 10 and 500 themselves are accepted.
    if (!ok)
        wartosc = 0;
    if (wartosc >= 10 && wartosc <= 500) {
        rvpp->ustawZoom(wartosc);
        return;
    }
    dialogs::error(QStringLiteral("Wpisz skale w zakresie od 10 do 500"), QStringLiteral("Skala"));
    rvppZoomChanged();   // the box shows the zoom that stays
}

void TfrmPreview::rvppZoomChanged()
{
    // The box ends up with the actual percentage even after a fitting mode was chosen: "Cała
    // strona" is replaced by, say, "65%".
    cmb->setEditText(QString::number(rvpp->zoom()) + QLatin1Char('%'));
}

void TfrmPreview::Button5Click()
{
    const ZrodloStron* zrodlo = rvpp->zrodlo();
    const int liczba = rvpp->liczbaStron();
    // Must be set before the dialog is shown, because its FormActivate takes the bounds of the
    // range from it.
    FormPostepWydruku->liczbaStronWydruku = liczba;
    if (dialogs::execModal(FormPostepWydruku) != 1)
        return;
    if (!zrodlo)
        return;
    // Starts from all pages, and each choice narrows that. With 10 pages and page 4 on view,
    // choice 2 prints 4 to 4, choice 3 prints 4 to 10, and choice 4 takes the range typed in the
    // dialog.
    int od = 1;
    int do_ = liczba;
    switch (FormPostepWydruku->wyborZakresu) {
    case 2:
        od = do_ = rvpp->biezacaStrona();
        break;
    case 3:
        od = rvpp->biezacaStrona();
        break;
    case 4:
        od = FormPostepWydruku->odStrony;
        do_ = FormPostepWydruku->doStrony;
        break;
    default:
        break;
    }
    // A reference to the current printer, so these settings change that object itself and replace
    // a copy count set on it earlier.
    QPrinter& drukarka = printer::current();
    drukarka.setCopyCount(1);
    drukarka.setCollateCopies(false);
    WynikDruku wynik;
    {
        TWaitCursor czekaj;
        wynik = DrukujStrony(*zrodlo, drukarka, QStringLiteral("Wydruk"), od, do_);
    }
    // A failed print leaves m_strony and the printed flag as earlier prints of this showing left
    // them.
    if (!wynik.wydrukowano) {
        dialogs::message(QStringLiteral("Wydruk nie powiódł się. ") + wynik.blad);
        return;
    }
    // The range is cut to existing pages, and pages already listed are skipped: printing 2 to 4
    // and then 3 to 6 leaves 2, 3, 4, 5, 6.
    for (int strona = std::max(od, 1); strona <= std::min(do_, liczba); ++strona)
        if (!m_strony.contains(strona))
            m_strony.append(strona);
    // A later print may cover earlier pages, such as 5 to 6 and then 1 to 2, so the list is put in
    // ascending order again.
    std::sort(m_strony.begin(), m_strony.end());
    UstawWydrukowano(true);
}

void TfrmPreview::Button6Click()
{
    // Set before the window closes, since Pokaz reads it as soon as the modal loop returns. This
    // flag, not the dialog's result, tells the opener that another printer is wanted.
    zmienDrukarke = true;
    done(QDialog::Rejected);
}
