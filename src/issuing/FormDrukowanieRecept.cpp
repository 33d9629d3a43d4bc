/*
 * Shows issued documents as they will look on paper, lets the user set the printer and the sheet
 * layout, and prints them. Control changes end in a repaint, which gathers the settings through
 * Opcje(), has an image of the current document made and scales it into the preview area. Page
 * size and resolution come from OdswiezDaneDrukarki, which must have run with a usable printer
 * before printing is possible. Printing uses the same options and geometry, then records the
 * outcome in wydrukowano. Closing goes through done(), which copies the settings back to the
 * global ones.
 */
#include "issuing/FormDrukowanieRecept.h"

#include "data/Ustawienia.h"
#include "issuing/GrupaOpcji.h"
#include "issuing/Plotno.h"
#include "issuing/PomocnikiWydruku.h"
#include "issuing/WidzetyLekow.h"
#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WaitCursor.h"
#include "platform/fonts/WinFont.h"
#include "platform/printer/Printer.h"
#include "platform/printer/PrinterDialog.h"
#include "printing/Drukarki.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TFormDrukowanieRecept* FormDrukowanieRecept = nullptr;

// The painter lives only for this call, so the callback must not keep it. With no callback set the
// widget draws nothing of its own.
void TPolePodgladu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (rysuj)
        rysuj(p);
}

namespace {

// Returns the pointer it was given with its type intact, so a widget can be created, named and
// assigned in one expression.
template <typename T>
T* nazwany(T* w, const char* nazwa)
{
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

// The box is created without a parent; it gets one when the layout it is added to belongs to a
// widget, which then owns and deletes it.
QCheckBox* pole(const QString& tekst, const char* nazwa, bool zaznaczone = false)
{
    auto* c = nazwany(new QCheckBox(tekst), nazwa);
    c->setChecked(zaznaczone);
    return c;
}

} // namespace

// Builds the single page from top to bottom and connects the handlers last, so the starting values
// set on the way do not run them. The printer is not queried here: its name and page size are
// first read when Panel1 is resized.
TFormDrukowanieRecept::TFormDrukowanieRecept(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormDrukowanieRecept"));
    setWindowTitle(QStringLiteral("Podgląd wydruku"));
    setMinimumSize(700, 630);
    setFont(QFont(fonts::family(QStringLiteral("Tahoma")), 8));
    setWindowState(Qt::WindowMaximized);

    auto* glowny = new QVBoxLayout(this);
    AdvOfficePager1 = nazwany(new QTabWidget, "AdvOfficePager1");
    glowny->addWidget(AdvOfficePager1);
    auto* strona = new QWidget;
    AdvOfficePager1->addTab(strona, QStringLiteral("    Ustawienia wydruku   "));
    auto* uklad = new QVBoxLayout(strona);

    // Printer strip.
    AdvGroupBoxDrukarka = nazwany(new QGroupBox(QStringLiteral("  Drukarka  ")), "AdvGroupBoxDrukarka");
    {
        auto* l = new QHBoxLayout(AdvGroupBoxDrukarka);
        HTMLabelProfil = nazwany(new QLabel(QStringLiteral("Dane profilu")), "HTMLabelProfil");
        HTMLabelProfil->setTextFormat(Qt::RichText);
        Button1 = nazwany(new QPushButton(QStringLiteral("Zmień")), "Button1");
        LabelPodajniki = nazwany(new QLabel(QStringLiteral("Nazwa podajnika")), "LabelPodajniki");
        // The tray list is editable, so a tray name can be typed in and kept even when the
        // printer's list cannot be read. The names are fetched on opening the list, in
        // AdvComboBoxPodajnikiDropDown.
        AdvComboBoxPodajniki = nazwany(new TComboBoxNaZadanie, "AdvComboBoxPodajniki");
        AdvComboBoxPodajniki->setEditable(true);
        AdvComboBoxPodajniki->setMinimumWidth(200);
        LabelPodajniki->setBuddy(AdvComboBoxPodajniki);
        l->addWidget(HTMLabelProfil, 1);
        l->addWidget(Button1);
        l->addSpacing(20);
        l->addWidget(LabelPodajniki);
        l->addWidget(AdvComboBoxPodajniki);
    }
    uklad->addWidget(AdvGroupBoxDrukarka);

    auto* srodek = new QHBoxLayout;
    uklad->addLayout(srodek, 1);

    // Settings column.
    AdvGroupBoxUstawienia = nazwany(new QGroupBox(QStringLiteral("  Ustawienia  ")), "AdvGroupBoxUstawienia");
    {
        auto* l = new QVBoxLayout(AdvGroupBoxUstawienia);
        AdvOfficeRadioGroupKartka = nazwany(
            new TGrupaOpcji(QStringLiteral(" Układ kartki "), {QStringLiteral("Pionowa"), QStringLiteral("Pozioma")}, 0),
            "AdvOfficeRadioGroupKartka");
        AdvOfficeRadioGroupLiczbaKartek = nazwany(
            new TGrupaOpcji(QStringLiteral(" Liczba recept na kartce "),
                            {QStringLiteral("jedna"), QStringLiteral("dwie"), QStringLiteral("trzy")}, 0),
            "AdvOfficeRadioGroupLiczbaKartek");
        AdvOfficeRadioGroupAlignH = nazwany(
            new TGrupaOpcji(QStringLiteral("Wyrównanie poziome"),
                            {QStringLiteral("lewo"), QStringLiteral("środek"), QStringLiteral("prawo")}, 0),
            "AdvOfficeRadioGroupAlignH");
        AdvOfficeRadioGroupAlignV = nazwany(
            new TGrupaOpcji(QStringLiteral("Wyrównanie pionowe"),
                            {QStringLiteral("góra"), QStringLiteral("środek"), QStringLiteral("dół")}, 0),
            "AdvOfficeRadioGroupAlignV");
        AdvOfficeRadioGroupRamka = nazwany(
            new TGrupaOpcji(QStringLiteral(" Ramka "), {QStringLiteral("nie"), QStringLiteral("tak"), QStringLiteral("granice")}, 0),
            "AdvOfficeRadioGroupRamka");
        auto* grupy = new QGridLayout;
        grupy->addWidget(AdvOfficeRadioGroupKartka, 0, 0);
        grupy->addWidget(AdvOfficeRadioGroupLiczbaKartek, 0, 1);
        grupy->addWidget(AdvOfficeRadioGroupAlignH, 1, 0);
        grupy->addWidget(AdvOfficeRadioGroupAlignV, 1, 1);
        grupy->addWidget(AdvOfficeRadioGroupRamka, 2, 0);
        l->addLayout(grupy);

        Label4 = nazwany(new QLabel(QStringLiteral("Parametry")), "Label4");
        QFont pogrubiona = Label4->font();
        pogrubiona.setBold(true);
        Label4->setFont(pogrubiona);
        AdvOfficeComboBoxZestaw = nazwany(new QComboBox, "AdvOfficeComboBoxZestaw");
        AdvOfficeComboBoxZestaw->setEditable(false);
        Button2 = nazwany(new QPushButton(QStringLiteral("...")), "Button2");
        Button2->setFixedWidth(32);
        auto* zestaw = new QHBoxLayout;
        zestaw->addWidget(Label4);
        zestaw->addWidget(AdvOfficeComboBoxZestaw, 1);
        zestaw->addWidget(Button2);
        l->addLayout(zestaw);

        AdvOfficeCheckBoxPESEL = pole(QStringLiteral("Pesel w postaci kodu kreskowego"), "AdvOfficeCheckBoxPESEL");
        AdvOfficeCheckBoxNadruk = pole(QStringLiteral("Nadruk na gotowy blankiet"), "AdvOfficeCheckBoxNadruk");
        AdvOfficeCheckBoxSwDane = pole(QStringLiteral("Dane świadcz."), "AdvOfficeCheckBoxSwDane");
        AdvOfficeCheckBoxSwKod = pole(QStringLiteral("Kod kreskowy świadcz. (REGON)"), "AdvOfficeCheckBoxSwKod");
        AdvOfficeCheckBoxLekarzDane = pole(QStringLiteral("Dane lekarza"), "AdvOfficeCheckBoxLekarzDane");
        AdvOfficeCheckBoxLekarzKod = pole(QStringLiteral("Kod kreskowy PWZ"), "AdvOfficeCheckBoxLekarzKod");
        l->addWidget(AdvOfficeCheckBoxPESEL);
        l->addWidget(AdvOfficeCheckBoxNadruk);
        auto* szczegoly = new QGridLayout;
        szczegoly->setContentsMargins(20, 0, 0, 0);
        szczegoly->addWidget(AdvOfficeCheckBoxSwDane, 0, 0);
        szczegoly->addWidget(AdvOfficeCheckBoxSwKod, 0, 1);
        szczegoly->addWidget(AdvOfficeCheckBoxLekarzDane, 1, 0);
        szczegoly->addWidget(AdvOfficeCheckBoxLekarzKod, 1, 1);
        l->addLayout(szczegoly);
        // These four follow AdvOfficeCheckBoxNadruk, which starts unchecked, so they start
        // disabled; AdvOfficeCheckBoxNadrukClick enables them.
        for (QCheckBox* c : {AdvOfficeCheckBoxSwDane, AdvOfficeCheckBoxSwKod, AdvOfficeCheckBoxLekarzDane, AdvOfficeCheckBoxLekarzKod})
            c->setEnabled(false);

        AdvOfficeCheckBoxPinWithPESEL =
            pole(QStringLiteral("Pokaż PESEL [jeżeli brak to datę urodzenia i płeć]"), "AdvOfficeCheckBoxPinWithPESEL");
        ShowPacjentaAdres = pole(QStringLiteral("Adres pacjenta"), "ShowPacjentaAdres", true);
        ShowPacjentaTelefon = pole(QStringLiteral("Telefon pacjenta"), "ShowPacjentaTelefon", true);
        ShowBadaniaWykonane = pole(QStringLiteral("Badania wykonane"), "ShowBadaniaWykonane", true);
        ShowWynikiBadan = pole(QStringLiteral("Wyniki badań"), "ShowWynikiBadan", true);
        ShowZalaczniki = pole(QStringLiteral("Załączniki"), "ShowZalaczniki", true);
        l->addWidget(AdvOfficeCheckBoxPinWithPESEL);
        auto* pokaz = new QGridLayout;
        pokaz->addWidget(ShowPacjentaAdres, 0, 0);
        pokaz->addWidget(ShowPacjentaTelefon, 0, 1);
        pokaz->addWidget(ShowBadaniaWykonane, 1, 0);
        pokaz->addWidget(ShowWynikiBadan, 1, 1);
        pokaz->addWidget(ShowZalaczniki, 2, 0);
        l->addLayout(pokaz);

        HTMLabelLiczbaKartek = nazwany(new QLabel(QStringLiteral("Dane profilu")), "HTMLabelLiczbaKartek");
        HTMLabelLiczbaKartek->setTextFormat(Qt::RichText);
        l->addWidget(HTMLabelLiczbaKartek);

        LabelKomunikat = nazwany(
            new QLabel(QStringLiteral("UWAGA! Recepta zgodna z zaleceniem NIL (wyświetlanie kodów kreskowych  można "
                                      "włączyć/wyłączyć w ustawieniach profilu)")),
            "LabelKomunikat");
        LabelKomunikat->setWordWrap(true);
        l->addWidget(LabelKomunikat);

        AdvGroupBox7 = nazwany(new QGroupBox(QStringLiteral(" Wyrównanie ")), "AdvGroupBox7");
        {
            auto* siatka = new QGridLayout(AdvGroupBox7);
            auto* grupa = new QButtonGroup(AdvGroupBox7);
            // Buttons fill a 3 by 3 grid row by row and carry their index as the id in the group:
            // index 6 goes to row 2, column 0. The group is exclusive by Qt's default, so checking
            // one unchecks the previous one.
            for (int i = 0; i < 9; ++i) {
                auto* b = new QToolButton;
                b->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 1));
                b->setCheckable(true);
                b->setChecked(i == 6);   // bottom left
                grupa->addButton(b, i);
                siatka->addWidget(b, i / 3, i % 3);
            }
        }
        AdvGroupBox7->setVisible(false);
        l->addWidget(AdvGroupBox7);

        l->addStretch(1);
        ButtonPrev = nazwany(new QPushButton(QStringLiteral("<")), "ButtonPrev");
        LabelStronaPodglad = nazwany(new QLabel(QStringLiteral("1")), "LabelStronaPodglad");
        ButtonNext = nazwany(new QPushButton(QStringLiteral(">")), "ButtonNext");
        LabelStronaPodglad->setAlignment(Qt::AlignCenter);
        LabelStronaPodglad->setMinimumWidth(40);
        auto* nawigacja = new QHBoxLayout;
        nawigacja->addStretch(1);
        nawigacja->addWidget(ButtonPrev);
        nawigacja->addWidget(LabelStronaPodglad);
        nawigacja->addWidget(ButtonNext);
        nawigacja->addStretch(1);
        l->addLayout(nawigacja);
        ButtonDrukuj = nazwany(new QPushButton(QStringLiteral("Drukuj")), "ButtonDrukuj");
        Button3 = nazwany(new QPushButton(QStringLiteral("Zamknij")), "Button3");
        auto* przyciski = new QHBoxLayout;
        przyciski->addWidget(ButtonDrukuj);
        przyciski->addWidget(Button3);
        l->addLayout(przyciski);
    }
    srodek->addWidget(AdvGroupBoxUstawienia);

    // Preview.
    AdvGroupBoxPodglad = nazwany(new QGroupBox(QStringLiteral("  Podgląd wydruku  ")), "AdvGroupBoxPodglad");
    {
        auto* l = new QVBoxLayout(AdvGroupBoxPodglad);
        Panel1 = nazwany(new QFrame, "Panel1");
        Panel1->setAutoFillBackground(true);
        Panel1->setBackgroundRole(QPalette::ToolTipBase);
        auto* p = new QVBoxLayout(Panel1);
        p->setContentsMargins(6, 6, 6, 6);
        PaintBoxSzer = nazwany(new TPolePodgladu, "PaintBoxSzer");
        // The preview widget owns no drawing logic; its paint event comes back here through this
        // callback, which captures the form and so must not outlive it.
        PaintBoxSzer->rysuj = [this](QPainter& painter) { PaintBoxSzerPaint(painter); };
        p->addWidget(PaintBoxSzer);
        l->addWidget(Panel1);
        // Panel1 is a plain QFrame without a resize signal, so its size changes are caught in
        // eventFilter.
        Panel1->installEventFilter(this);
    }
    srodek->addWidget(AdvGroupBoxPodglad, 1);

    // These three share a handler because the number per sheet decides whether horizontal
    // alignment can be chosen, and a change in any of them takes the preview back to the first
    // document.
    for (TGrupaOpcji* g : {AdvOfficeRadioGroupAlignH, AdvOfficeRadioGroupAlignV, AdvOfficeRadioGroupLiczbaKartek})
        dialogs::connectCommand(g, &TGrupaOpcji::clicked, this, &TFormDrukowanieRecept::AdvOfficeRadioGroupAlignHClick);
    dialogs::connectCommand(AdvOfficeRadioGroupKartka, &TGrupaOpcji::clicked, this,
                            &TFormDrukowanieRecept::AdvOfficeRadioGroupKartkaClick);
    dialogs::connectCommand(AdvOfficeRadioGroupRamka, &TGrupaOpcji::clicked, this,
                            &TFormDrukowanieRecept::AdvOfficeRadioGroupRamkaClick);
    // QCheckBox::clicked comes from the user and not from setChecked, so code that loads values
    // into these boxes does not trigger the handler. These settings change nothing but the look of
    // the sheet, hence the plain repaint.
    for (QCheckBox* c : {AdvOfficeCheckBoxPESEL, AdvOfficeCheckBoxPinWithPESEL, ShowPacjentaAdres, ShowPacjentaTelefon,
                         ShowBadaniaWykonane, ShowWynikiBadan, ShowZalaczniki})
        dialogs::connectCommand(c, &QCheckBox::clicked, this, &TFormDrukowanieRecept::AdvOfficeRadioGroupRamkaClick);
    for (QCheckBox* c : {AdvOfficeCheckBoxNadruk, AdvOfficeCheckBoxSwDane, AdvOfficeCheckBoxSwKod,
                         AdvOfficeCheckBoxLekarzDane, AdvOfficeCheckBoxLekarzKod})
        dialogs::connectCommand(c, &QCheckBox::clicked, this, &TFormDrukowanieRecept::AdvOfficeCheckBoxNadrukClick);
    // Unlike clicked, currentIndexChanged also fires when code changes the list, so refilling it
    // in WypelnijListeZestawow asks for a repaint too.
    dialogs::connectCommand(AdvOfficeComboBoxZestaw, &QComboBox::currentIndexChanged, this,
                            &TFormDrukowanieRecept::AdvOfficeComboBoxZestawChange);
    dialogs::connectCommand(Button1, &QPushButton::clicked, this, &TFormDrukowanieRecept::Button1Click);
    dialogs::connectCommand(Button2, &QPushButton::clicked, this, &TFormDrukowanieRecept::Button2Click);
    AdvComboBoxPodajniki->przedRozwinieciem = [this] { dialogs::runCommand([this] { AdvComboBoxPodajnikiDropDown(); }); };
    // The button is passed on explicitly because ButtonNextClick tells the direction from its
    // sender.
    dialogs::connectCommand(ButtonNext, &QPushButton::clicked, this, [this] { ButtonNextClick(ButtonNext); });
    dialogs::connectCommand(ButtonPrev, &QPushButton::clicked, this, [this] { ButtonNextClick(ButtonPrev); });
    dialogs::connectCommand(ButtonDrukuj, &QPushButton::clicked, this, &TFormDrukowanieRecept::ButtonDrukujClick);
    dialogs::connectCommand(Button3, &QPushButton::clicked, this, &TFormDrukowanieRecept::Button3Click);
}

// FormActivate runs at each activation of the window, so also when the user comes back from
// another window, not just at the first showing. The event still goes on to QDialog.
bool TFormDrukowanieRecept::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        dialogs::runCommand([this] { FormActivate(); });
    return QDialog::event(e);
}

// Watches without consuming: the base result is returned, so Panel1 still handles its own resize
// and lays out the preview widget.
bool TFormDrukowanieRecept::eventFilter(QObject* obiekt, QEvent* e)
{
    if (obiekt == Panel1 && e->type() == QEvent::Resize)
        dialogs::runCommand([this] { Panel1Resize(); });
    return QDialog::eventFilter(obiekt, e);
}

// Both ways of closing used here, done(1) after printing and reject() from Button3Click, pass
// through this override, as does closing with Esc or the title bar. That makes it the one place
// where the settings are stored on leaving.
void TFormDrukowanieRecept::done(int wynik)
{
    FormClose();
    QDialog::done(wynik);
}

// If both flags are set, trybERecepty wins. The result decides how documents are counted, which
// PESEL box is read and whether the user is asked about the printout.
TrybDokumentow TFormDrukowanieRecept::Tryb() const
{
    if (trybERecepty)
        return TrybDokumentow::ERecepty;
    if (trybESkierowania)
        return TrybDokumentow::ESkierowania;
    return TrybDokumentow::Wystawione;
}

int TFormDrukowanieRecept::LiczbaDokumentow() const
{
    // The leading :: is needed: inside the class the plain name finds this method, which takes no
    // arguments, and hides the free function.
    return ::LiczbaDokumentow(Tryb(), listaRecept);
}

void TFormDrukowanieRecept::PoprawPozycje()
{
    // The order of the two limits matters for an empty list: with 0 documents the upper limit is
    // -1, and the outer max brings the position back to 0. With 3 documents a position of 5
    // becomes 2.
    pozycja = std::max(0, std::min(pozycja, LiczbaDokumentow() - 1));
}

QString TFormDrukowanieRecept::PlikPodgladu()
{
    // The folder and the file name are joined as they stand, so gFolderUstawien must end with a
    // separator.
    return gFolderUstawien + QStringLiteral("podgladRecepty.bmp");
}

// A snapshot of the controls, used alike by the preview and by the print, so both follow the same
// settings. A new setting that affects the sheet has to be added here to reach either of them.
OpcjeArkusza TFormDrukowanieRecept::Opcje() const
{
    OpcjeArkusza o;
    o.tryb = Tryb();
    // The index counts from 0 and the sheet from 1: index 2 means three per sheet. With nothing
    // selected, -1 gives 0, which the clamp raises to 1.
    o.naKartce = std::clamp(AdvOfficeRadioGroupLiczbaKartek->itemIndex() + 1, 1, 3);
    // With more than one per sheet the alignment is forced to the left here as well, whatever the
    // group shows.
    o.alignH = o.naKartce > 1 ? 0 : AdvOfficeRadioGroupAlignH->itemIndex();
    o.alignV = AdvOfficeRadioGroupAlignV->itemIndex();
    o.ramka = AdvOfficeRadioGroupRamka->itemIndex();
    // Two different boxes feed one option: the bar code box for issued prescriptions, the "Pokaż
    // PESEL" box for the electronic documents.
    o.pesel = o.tryb == TrybDokumentow::Wystawione ? AdvOfficeCheckBoxPESEL->isChecked()
                                                    : AdvOfficeCheckBoxPinWithPESEL->isChecked();
    // A hidden box counts as unchecked, even if its mark was left on. isVisibleTo(this) is used
    // because isVisible() would also be false while the window itself is not shown.
    o.nadruk = AdvOfficeCheckBoxNadruk->isVisibleTo(this) && AdvOfficeCheckBoxNadruk->isChecked();
    o.pokazAdres = ShowPacjentaAdres->isChecked();
    o.pokazTelefon = ShowPacjentaTelefon->isChecked();
    o.pokazBadaniaWykonane = ShowBadaniaWykonane->isChecked();
    o.pokazWynikiBadan = ShowWynikiBadan->isChecked();
    o.pokazZalaczniki = ShowZalaczniki->isChecked();
    o.zestaw = WybranyZestawWymiarow(AdvOfficeComboBoxZestaw->currentIndex());
    o.pacjent = pacjent;
    o.wystawca = wystawca;
    return o;
}

// Copies the controls into the global settings. Besides running on close it must run before
// printing, because ButtonDrukujClick picks the printer and tray from DrukarkaNazwa and
// gDrukarkaPodajnik set here. The preprint box, the parameter set and the Show boxes are not
// stored.
void TFormDrukowanieRecept::ZapiszOpcje()
{
    gRecDrukUkladKartki = AdvOfficeRadioGroupKartka->itemIndex();
    gRecDrukAlignV = AdvOfficeRadioGroupAlignV->itemIndex();
    gRecDrukAlignH = AdvOfficeRadioGroupAlignH->itemIndex();
    gRecDrukIloscRecept = AdvOfficeRadioGroupLiczbaKartek->itemIndex();
    DrukarkaNazwa = printer::currentName();
    gDrukarkaPodajnik = AdvComboBoxPodajniki->currentText();
    gRecDrukRamka = AdvOfficeRadioGroupRamka->itemIndex();
    gRecDrukPeselKod = AdvOfficeCheckBoxPESEL->isChecked();
    gNadrukSwKod = AdvOfficeCheckBoxSwKod->isChecked();
    gNadrukSwDane = AdvOfficeCheckBoxSwDane->isChecked();
    gNadrukLekarzDane = AdvOfficeCheckBoxLekarzDane->isChecked();
    gNadrukLekarzKod = AdvOfficeCheckBoxLekarzKod->isChecked();
}

void TFormDrukowanieRecept::FormActivate()
{
    WypelnijListeZestawow();
    // The list of documents may have become shorter since the last showing, so the position is
    // brought back into range.
    PoprawPozycje();
}

void TFormDrukowanieRecept::FormClose()
{
    ZapiszOpcje();
}

void TFormDrukowanieRecept::Panel1Resize()
{
    OdswiezDaneDrukarki();
}

void TFormDrukowanieRecept::WypelnijListeZestawow()
{
    AdvOfficeComboBoxZestaw->clear();
    AdvOfficeComboBoxZestaw->addItems({gZestawWymiarow1.Nazwa, gZestawWymiarow2.Nazwa, gZestawWymiarow3.Nazwa});
    // The flag is needed because toInt returns 0 for text that is not a number, which would look
    // like the first set. " 1 " is trimmed and selects the second set; "x" and "3" both give -1.
    // The index must be set explicitly even then, since filling an empty combo box selects its
    // first item.
    bool liczba = false;
    const int indeks = wystawca.receptaDrukWymiary.trimmed().toInt(&liczba);
    // Not a whole number, or no such set: nothing selected (the first set is used).
    AdvOfficeComboBoxZestaw->setCurrentIndex(liczba && indeks >= 0 && indeks <= 2 ? indeks : -1);
}

// Takes the page size and density from the current printer into the three fields that preview and
// print build GeometriaStrony from. Call it after anything that changes the printer or its
// orientation. While wstrzymaj or blokada is set it does nothing, so the old values stay.
void TFormDrukowanieRecept::OdswiezDaneDrukarki()
{
    if (wstrzymaj || blokada)
        return;
    const QString nazwa = printer::currentName();
    // The label shows rich text, so a printer name containing "<" or "&" must be escaped to appear
    // as written.
    HTMLabelProfil->setText(QStringLiteral("Drukarka: <B>") + nazwa.toHtmlEscaped());
    DrukarkaNazwa = nazwa;
    QPrinter& drukarka = printer::current();
    const int w = drukarka.width(), h = drukarka.height(), mm = drukarka.widthMM();
    // Testing mm also guards the division. The cast keeps the fraction: 4700 points over 200 mm
    // give 23.5 points per mm, where integer division would give 23.
    if (w > 0 && h > 0 && mm > 0) {
        szerokoscStrony = w;
        wysokoscStrony = h;
        punktowNaMm = double(w) / mm;
    } else {
        // A printer without a page size: nothing to preview or print.
        szerokoscStrony = wysokoscStrony = punktowNaMm = 0;
    }
    // update() only queues a repaint, so several requests in a row are drawn once, after the
    // handler has returned.
    PaintBoxSzer->update();
}

void TFormDrukowanieRecept::PaintBoxSzerPaint(QPainter& painter)
{
    if (wstrzymaj || blokada)
        return;
    RysujPodglad(painter, PaintBoxSzer->size());
}

// Takes the painter and the size as arguments instead of reading the widget. The white fill comes
// first, so an empty list, an image that does not fit or an error leaves a blank area rather than
// an old picture.
void TFormDrukowanieRecept::RysujPodglad(QPainter& painter, const QSize& rozmiar)
{
    painter.fillRect(QRect(QPoint(0, 0), rozmiar), Qt::white);
    PoprawPozycje();
    if (LiczbaDokumentow() == 0)
        return;
    // A paint handler must not throw: an error here would come back at every repaint.
    try {
        _ReceptyLista& lista = listaRecept;
        const QImage obraz =
            ObrazPodgladu(Opcje(), GeometriaStrony{szerokoscStrony, wysokoscStrony, punktowNaMm}, lista, pozycja, rysownik);
        const DopasowaniePodgladu d = DopasujPodglad(obraz.size(), rozmiar);
        if (!d.rysuj)
            return;
        ZapiszPodgladJesliZmieniony(obraz, m_ostatniPodglad, PlikPodgladu());
        Plotno plotno(painter);
        RysujObrazProporcjonalnie(plotno, obraz, T(d.ox), T(d.oy), d.dw, d.dh, 1.0);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        // A QRect built from two corners includes both, so 1 is taken off the far one to keep the
        // frame on the image: corners 10 and 109 span 100 pixels.
        painter.drawRect(QRect(QPoint(T(d.ox), T(d.oy)), QPoint(T(d.ox + d.dw) - 1, T(d.oy + d.dh) - 1)));
        painter.restore();
    } catch (...) {
    }
}

// Cancelling the printer dialog leaves everything as it was. Otherwise the form is brought in line
// with what was chosen there.
void TFormDrukowanieRecept::Button1Click()
{
    if (!printer::setupDialog(this))
        return;
    // blokada makes AdvOfficeRadioGroupKartkaClick return at once, so the orientation just read
    // from the printer is not written back to it. It must be cleared again before
    // OdswiezDaneDrukarki below, which also does nothing while it is set.
    blokada = true;
    AdvOfficeRadioGroupKartka->setItemIndex(printer::orientation() == QPageLayout::Landscape ? 1 : 0);
    blokada = false;
    gRecDrukUkladKartki = AdvOfficeRadioGroupKartka->itemIndex();
    // Tray names belong to one printer, so both the list and the remembered tray are dropped;
    // otherwise the next print would ask the new printer for the old one's tray.
    AdvComboBoxPodajniki->clear();
    AdvComboBoxPodajniki->setEditText(QString());
    gDrukarkaPodajnik.clear();
    OdswiezDaneDrukarki();
}

void TFormDrukowanieRecept::AdvOfficeRadioGroupKartkaClick()
{
    if (blokada)
        return;
    const int i = AdvOfficeRadioGroupKartka->itemIndex();
    // The printer must be turned before the refresh, which reads the page width and height back
    // from it. With nothing selected the page is upright.
    printer::setOrientation(i == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    gRecDrukUkladKartki = i;
    OdswiezDaneDrukarki();
}

void TFormDrukowanieRecept::AdvOfficeRadioGroupAlignHClick()
{
    if (blokada)
        return;
    // An index above 0 means two or three per sheet. Horizontal alignment then has no effect, so
    // it is set to the left and disabled; the user's earlier choice is not restored when going
    // back to one.
    if (AdvOfficeRadioGroupLiczbaKartek->itemIndex() > 0) {
        AdvOfficeRadioGroupAlignH->setItemIndex(0);
        AdvOfficeRadioGroupAlignH->setEnabled(false);
    } else {
        AdvOfficeRadioGroupAlignH->setEnabled(true);
    }
    pozycja = 0;
    // A null sender moves nothing and does not repaint; it just refreshes the buttons and the page
    // label for the new position. The repaint is therefore asked for below.
    ButtonNextClick(nullptr);
    PaintBoxSzer->update();
}

void TFormDrukowanieRecept::AdvOfficeRadioGroupRamkaClick()
{
    if (!blokada)
        PaintBoxSzer->update();
}

void TFormDrukowanieRecept::AdvOfficeCheckBoxNadrukClick()
{
    const bool nadruk = AdvOfficeCheckBoxNadruk->isChecked();
    // Done before the blokada test, so the four boxes match the main one even while changes are
    // being suppressed. This handler serves the four boxes as well, and their values go to the
    // global settings at once.
    for (QCheckBox* c : {AdvOfficeCheckBoxSwKod, AdvOfficeCheckBoxSwDane, AdvOfficeCheckBoxLekarzDane, AdvOfficeCheckBoxLekarzKod})
        c->setEnabled(nadruk);
    if (blokada)
        return;
    gNadrukSwKod = AdvOfficeCheckBoxSwKod->isChecked();
    gNadrukSwDane = AdvOfficeCheckBoxSwDane->isChecked();
    gNadrukLekarzDane = AdvOfficeCheckBoxLekarzDane->isChecked();
    gNadrukLekarzKod = AdvOfficeCheckBoxLekarzKod->isChecked();
    PaintBoxSzer->update();
}

void TFormDrukowanieRecept::AdvOfficeComboBoxZestawChange()
{
    if (!blokada)
        PaintBoxSzer->update();
}

void TFormDrukowanieRecept::Button2Click()
{
    // The callback is optional. The list is refilled after it returns because the names and
    // dimensions of the sets may have been edited there.
    if (otworzUstawieniaNadruku)
        otworzUstawieniaNadruku(AdvOfficeComboBoxZestaw->currentIndex());
    WypelnijListeZestawow();
}

void TFormDrukowanieRecept::AdvComboBoxPodajnikiDropDown()
{
    PO_Podajniki podajniki;
    QStringList nazwy;
    // The text is saved first because clear() empties the edit field and addItems would put the
    // first tray into it. It is restored even when the list could not be fetched, so a typed name
    // survives.
    const QString tekst = AdvComboBoxPodajniki->currentText();
    const bool ok = podajniki.PobierzListePodajnikow(printer::currentName(), nazwy);
    AdvComboBoxPodajniki->clear();
    AdvComboBoxPodajniki->addItems(nazwy);
    AdvComboBoxPodajniki->setEditText(tekst);
    if (!ok)
        dialogs::message(QStringLiteral("Nie można pobrać listy podajników z drukarki!"));
}

// Steps to the next or previous document, or with a null sender only refreshes the controls. Any
// sender other than ButtonNext counts as a step back.
void TFormDrukowanieRecept::ButtonNextClick(QObject* sender)
{
    const int ile = LiczbaDokumentow();
    if (sender == ButtonNext)
        ++pozycja;
    else if (sender != nullptr)
        --pozycja;
    // The upper limit must come before the lower one: with no documents the position first becomes
    // -1, then 0. The label then shows 1 and both buttons are disabled, since 0 + 1 < 0 is false.
    if (pozycja >= ile)
        pozycja = ile - 1;
    if (pozycja < 0)
        pozycja = 0;
    ButtonPrev->setEnabled(pozycja > 0);
    ButtonNext->setEnabled(pozycja + 1 < ile);
    LabelStronaPodglad->setText(QString::number(pozycja + 1));
    if (sender)
        PaintBoxSzer->update();
}

void TFormDrukowanieRecept::ButtonDrukujClick()
{
    // Taken once, up front: closing a message box activates the window again, and FormActivate
    // refills the set list, so reading the controls later could give other options than the ones
    // the user printed with.
    const OpcjeArkusza opcje = Opcje();
    ZapiszOpcje();
    // Nothing to print: no job, no question, but a word.
    if (LiczbaDokumentow() == 0) {
        dialogs::message(QStringLiteral("Brak dokumentów do wydrukowania."));
        return;
    }
    const GeometriaStrony strona{szerokoscStrony, wysokoscStrony, punktowNaMm};
    if (!strona.poprawna()) {
        dialogs::message(QStringLiteral("Nie można drukować: drukarka nie podaje rozmiaru strony."));
        return;
    }
    // One object spans the whole job because the printer and tray it changes are put back through
    // it afterwards. If the selection fails, the user is told and printing still goes on, but
    // nothing is restored.
    PO_Podajniki podajniki;
    bool wybrana = false;
    // Output without a printer name (a file) and no tray: nothing to select.
    if (!DrukarkaNazwa.isEmpty() || !gDrukarkaPodajnik.isEmpty()) {
        wybrana = podajniki.UstawDrukarkeIPodajnik(DrukarkaNazwa, gDrukarkaPodajnik);
        if (!wybrana)
            dialogs::message(QStringLiteral("Nie można zmienić drukarki lub podajnika!"));
    }
    WynikDruku wynik;
    QString bladRysowania;
    QStringList pominiete;
    QString uwagaOLekach;
    bool zadanie = false;   // a job was started: some document is left to print
    {
        // The inner block ends the wait cursor before any of the messages below. What they need is
        // copied out of strony, which is gone by then.
        TWaitCursor klepsydra;
        QPrinter& drukarka = printer::current();
        // Read after the printer and tray were selected, so the paper size and the corner of the
        // printable area belong to the settings used for this job.
        const QPageLayout uklad = drukarka.pageLayout();
        const QRect papier = uklad.fullRectPixels(drukarka.resolution());
        const QRect druk = printer::printableRect(uklad, drukarka.resolution());
        StronyDokumentow strony(opcje, strona, listaRecept, receptaE, papier.size(), druk.topLeft(),
                                drukarka.resolution(), rysownik);
        pominiete = strony.pominiete();
        zadanie = strony.iloscStron() > 0;
        if (zadanie) {
            wynik = DrukujStrony(strony, drukarka, QStringLiteral("Recepta"), 1, strony.iloscStron());
            bladRysowania = strony.blad();
            uwagaOLekach = UwagaOPominietychLekach(strony.pominieteLeki(), listaRecept);
        }
    }
    // Put back before the messages and the early returns below, so no way out skips it.
    if (wybrana)
        podajniki.PrzywrocDrukarkeIPodajnik();
    if (!pominiete.isEmpty())
        dialogs::message(QStringLiteral("Nie wydrukowano dokumentów z błędną datą:\n") + pominiete.join(QLatin1Char('\n')));
    // A drawing error makes the print count as failed even if the job itself reports success, and
    // its text is preferred to the job's. The window stays open, so the user can try again.
    if (zadanie && (!bladRysowania.isEmpty() || !wynik.wydrukowano)) {
        wydrukowano = false;
        dialogs::message(!bladRysowania.isEmpty()
                             ? QStringLiteral("Wydruk został przerwany: ") + bladRysowania
                             : wynik.blad);
        return;
    }
    // The question and the result 1 apply to issued prescriptions. For the electronic documents
    // the window stays open and wydrukowano is false even after a good print.
    if (Tryb() != TrybDokumentow::Wystawione) {
        wydrukowano = false;
        return;
    }
    // After the job, which it must not hold up, and before the question, which it bears on.
    if (!uwagaOLekach.isEmpty())
        dialogs::message(uwagaOLekach);
    // bezPytania is tested first, so the question is then not shown and the answer counts as yes.
    // On "no" the window stays open with wydrukowano false and the print can be repeated; on "yes"
    // it closes through done(), which stores the settings.
    const bool tak = bezPytania ||
                     dialogs::question(QStringLiteral("Poczekaj na zakończenie wydruku i odpowiedź na poniższe pytanie:\n\n"
                                                      "Czy wszystkie recepty zostały poprawnie wydrukowane?"),
                                       QStringLiteral("Uwaga")) == dialogs::Yes;
    wydrukowano = tak;
    if (tak)
        done(1);
}

void TFormDrukowanieRecept::Button3Click()
{
    // reject() ends in the done() override, so closing without printing also keeps the settings.
    reject();
}
