/*
 * Builds the main window and turns its buttons into commands on the global settings, the data
 * module and the other forms. The first showing or activation queues FormActivate, which does its
 * work once: settings, data file, version check, printer. The path in DataFile is the central
 * shared state: AdvToolBarButton3Click changes it, PolaczZBaza opens it, and the caption and the
 * print button follow the outcome. Closing goes through FormClose, which can refuse until the
 * settings are saved or the user gives them up.
 */
#include "app/FormPanelGlowny.h"

#include "app/FormUstawieniaProgramu.h"
#include "app/Formoprogramie.h"
#include "data/DataCzas.h"
#include "data/DataModuleFak.h"
#include "data/Ustawienia.h"
#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/shell/Shell.h"
#include "printing/Drukarki.h"
#include "printing/WyborDrukarki.h"
#include "sets/FormDrukRecept.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// The constructor does not set this pointer; the code that creates the window has to assign it.
TFormPanelGlowny* FormPanelGlowny = nullptr;

namespace {

// Used only for texts the user reads; the paths handed to file and settings functions stay as they
// are.
QString doPokazania(const QString& sciezka) { return QDir::toNativeSeparators(sciezka); }

QToolButton* przyciskWstazki(const QString& tekst, QStyle::StandardPixmap ikona, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(tekst);
    b->setIcon(parent->style()->standardIcon(ikona));
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setMinimumWidth(72);
    return b;
}

QGroupBox* pasekWstazki(const QString& tytul, const QList<QToolButton*>& przyciski, QWidget* parent)
{
    auto* g = new QGroupBox(tytul, parent);
    auto* l = new QHBoxLayout(g);
    l->setContentsMargins(4, 2, 4, 2);
    // Adding a button to the layout makes the group box its parent, so the page given when the
    // button was made is only its first owner.
    for (QToolButton* b : przyciski)
        l->addWidget(b);
    return g;
}

// Draws the logo at run time, so no image file is needed. The 178 x 34 box starts at (1, 1) and
// leaves one pixel free on each side of the 180 x 36 pixmap for the smoothed edges.
QPixmap logoProducenta()
{
    QPixmap logo(180, 36);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1F, 0x4E, 0x79));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, 178, 34), 6, 6);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(18);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 180, 36), Qt::AlignCenter, QStringLiteral("Korvena"));
    // The painter has to let go of the pixmap before the pixmap is handed to the caller.
    p.end();
    return logo;
}

} // namespace

// Creates and connects all controls but loads no settings, data file or printer; those wait for
// FormActivate. Foldery is filled here already, so it can still be replaced between construction
// and the first showing.
TFormPanelGlowny::TFormPanelGlowny(QWidget* parent)
    : QMainWindow(parent)
    , Foldery(FolderySystemoweZPulpitu())
{
    setWindowTitle(QStringLiteral("Velsano - program do drukowania recept"));
    // With CustomizeWindowHint the title bar gets only the parts listed here. The maximize button
    // is left out, in keeping with the fixed size set at the end.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* srodek = new QWidget(this);
    auto* glowny = new QVBoxLayout(srodek);

    // The ribbon: "Plik" and "Pomoc".
    AdvToolBarPager = new QTabWidget(srodek);
    // Created without a parent; addTab below hands the page over to the tab widget.
    AdvPage1 = new QWidget;
    {
        auto* l = new QHBoxLayout(AdvPage1);
        AdvToolBarButton3 = przyciskWstazki(QStringLiteral("  Nowy plik  "), QStyle::SP_FileIcon, AdvPage1);
        AdvToolBarButton4 = przyciskWstazki(QStringLiteral("  Otwórz  "), QStyle::SP_DialogOpenButton, AdvPage1);
        AdvToolBarButton2 =
            przyciskWstazki(QStringLiteral("Ustawienia programu"), QStyle::SP_FileDialogDetailedView, AdvPage1);
        AdvToolBarButton7 = przyciskWstazki(QStringLiteral("Drukarka"), QStyle::SP_ComputerIcon, AdvPage1);
        AdvToolBarButton1 = przyciskWstazki(QStringLiteral("Zamknij"), QStyle::SP_DialogCloseButton, AdvPage1);
        l->addWidget(pasekWstazki(QStringLiteral("Dane programu"), {AdvToolBarButton3, AdvToolBarButton4}, AdvPage1));
        l->addWidget(pasekWstazki(QString(), {AdvToolBarButton2, AdvToolBarButton7}, AdvPage1));
        l->addWidget(pasekWstazki(QString(), {AdvToolBarButton1}, AdvPage1));
        l->addStretch(1);
    }
    AdvPage2 = new QWidget;
    {
        auto* l = new QHBoxLayout(AdvPage2);
        AdvToolBarButton6 = przyciskWstazki(QStringLiteral("Dokumentacja"), QStyle::SP_DialogHelpButton, AdvPage2);
        AdvToolBarButton8 = przyciskWstazki(QStringLiteral("O programie"), QStyle::SP_MessageBoxInformation, AdvPage2);
        AdvToolBarButtonNowaWersja =
            przyciskWstazki(QStringLiteral("Sprawdź czy jest nowa wersja"), QStyle::SP_BrowserReload, AdvPage2);
        l->addWidget(pasekWstazki(QStringLiteral("Pomoc"),
                                  {AdvToolBarButton6, AdvToolBarButton8, AdvToolBarButtonNowaWersja}, AdvPage2));
        l->addStretch(1);
    }
    AdvToolBarPager->addTab(AdvPage1, QStringLiteral("Plik"));
    AdvToolBarPager->addTab(AdvPage2, QStringLiteral("Pomoc"));
    glowny->addWidget(AdvToolBarPager);

    HTMLabelOpis = new QLabel(srodek);
    HTMLabelOpis->setTextFormat(Qt::RichText);
    HTMLabelOpis->setText(QStringLiteral(
        "<b>Program drukuje następujące recepty:</b><ul>"
        "<li>recepty kodowane z pliku XML lub XMZ;</li>"
        "<li>recepty kodowanych z przedziału (wymagany pierwszy i ostatni numer recepty);</li>"
        "<li>recepty niekodowane;</li>"
        "<li>recepty niekodowane zgodne z zaleceniem Prezydium Naczelnej Rady Lekarskiej;</li>"
        "<li>recepty dla lekarzy;</li>"
        "<li>recepty dla pielęgniarek i położnych.</li></ul>"));
    glowny->addWidget(HTMLabelOpis);

    auto* przyciski = new QHBoxLayout;
    AdvGlowButtonDrukuj = new QPushButton(QStringLiteral("Drukuj recepty..."), srodek);
    AdvGlowButtonUstawienia = new QPushButton(QStringLiteral("Ustawienia programu..."), srodek);
    AdvGlowButtonZamknij = new QPushButton(QStringLiteral("Zamknij program"), srodek);
    for (QPushButton* b : {AdvGlowButtonDrukuj, AdvGlowButtonUstawienia, AdvGlowButtonZamknij}) {
        b->setMinimumHeight(40);
        przyciski->addWidget(b);
    }
    AdvGlowButtonDrukuj->setEnabled(false); // until a data file is connected
    glowny->addLayout(przyciski);

    auto* pasek = new QHBoxLayout;
    Image3 = new QLabel(srodek);
    Image3->setPixmap(logoProducenta());
    Image3->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so clicks on the logo arrive through eventFilter.
    Image3->installEventFilter(this);
    pasek->addStretch(1);
    pasek->addWidget(Image3);
    glowny->addLayout(pasek);
    setCentralWidget(srodek);

    PopupMenu1 = new QMenu(this);
    Wylijemail1 = PopupMenu1->addAction(QStringLiteral("Wyślij e-mail ..."));
    dialogs::connectCommand(Wylijemail1, &QAction::triggered, this, &TFormPanelGlowny::Wylijemail1Click);

    // The slot needs its sender to tell its callers apart, and the clicked signal does not carry
    // one, so the lambda passes the button itself.
    dialogs::connectCommand(AdvToolBarButton3, &QToolButton::clicked, this, [this] { AdvToolBarButton3Click(AdvToolBarButton3); });
    dialogs::connectCommand(AdvToolBarButton4, &QToolButton::clicked, this, &TFormPanelGlowny::AdvToolBarButton4Click);
    dialogs::connectCommand(AdvToolBarButton2, &QToolButton::clicked, this, &TFormPanelGlowny::AdvToolBarButton2Click);
    dialogs::connectCommand(AdvToolBarButton7, &QToolButton::clicked, this, &TFormPanelGlowny::AdvToolBarButton7Click);
    dialogs::connectCommand(AdvToolBarButton1, &QToolButton::clicked, this, &TFormPanelGlowny::AdvToolBarButton1Click);
    dialogs::connectCommand(AdvToolBarButton6, &QToolButton::clicked, this, &TFormPanelGlowny::AdvToolBarButton6Click);
    dialogs::connectCommand(AdvToolBarButton8, &QToolButton::clicked, this, &TFormPanelGlowny::AdvToolBarButton8Click);
    dialogs::connectCommand(AdvToolBarButtonNowaWersja, &QToolButton::clicked, this, &TFormPanelGlowny::SprawdzNowaWersja);
    dialogs::connectCommand(AdvGlowButtonDrukuj, &QPushButton::clicked, this, &TFormPanelGlowny::AdvToolBarButton12Click);
    dialogs::connectCommand(AdvGlowButtonUstawienia, &QPushButton::clicked, this, &TFormPanelGlowny::AdvToolBarButton2Click);
    dialogs::connectCommand(AdvGlowButtonZamknij, &QPushButton::clicked, this, &TFormPanelGlowny::AdvToolBarButton1Click);
    auto* pomoc = new QShortcut(QKeySequence::HelpContents, this);
    // The key works whichever window of the program has the focus, except while a modal dialog
    // blocks this one.
    pomoc->setContext(Qt::ApplicationShortcut);
    dialogs::connectCommand(pomoc, &QShortcut::activated, this, &TFormPanelGlowny::ApplicationEvents1Help);

    // This has to come after the layouts are filled, because the size hint counts only what they
    // already hold. A control added later would not enlarge the window.
    setFixedSize(sizeHint());
}

// Until the start-up has set NazwaProduktu, the constant kNazwaProduktu stands in for it.
QString TFormPanelGlowny::tytul(const QString& dopisek) const
{
    return (NazwaProduktu.isEmpty() ? kNazwaProduktu : NazwaProduktu) + dopisek;
}

// Show and WindowActivate can both arrive before the timer fires and queue FormActivate twice. The
// first run clears m_start, so the second returns at once. The event itself still goes on to the
// base class.
bool TFormPanelGlowny::event(QEvent* e)
{
    // The start-up shows dialogs of its own, so it runs once the window is on the screen,
    // not inside the event that put it there.
    if (m_start && (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show))
        QTimer::singleShot(0, this, &TFormPanelGlowny::FormActivate);
    return QMainWindow::event(e);
}

bool TFormPanelGlowny::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == Image3 && e->type() == QEvent::MouseButtonRelease) {
        // The click comes as a raw event and not as a signal, so connectCommand cannot be used and
        // the call goes through runCommand instead.
        dialogs::runCommand([this] { Image3Click(); });
        // Returning true ends the handling here, and the label does not see the release.
        return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

void TFormPanelGlowny::closeEvent(QCloseEvent* e)
{
    FormClose(e);
}

// Runs the start-up steps in an order that matters: folders and settings file first, then the
// settings, then the data file, the version check and the printer. NazwaProduktu has to be set
// before the application title and the connection caption are built from it.
void TFormPanelGlowny::FormActivate()
{
    if (!m_start)
        return;
    m_start = false; // the dialogs below activate the window again

    UstawFormatyRegionalne();
    NazwaProduktu = kNazwaProduktu;
    UstalFolderyIPlikUstawien(Foldery);
    WczytajUstawienia();
    dialogs::setApplicationTitle(NazwaProduktu);
    if (Formoprogramie)
        Formoprogramie->setWindowTitle(QStringLiteral("O programie [v.") + gWersjaProgramu + QStringLiteral("]"));

    UtworzDomyslnyPlikDanych();
    // isFile() is false for a missing path and for a folder, so both lead to the file dialog. The
    // null sender marks that call as part of the start-up.
    if (QFileInfo(DataFile).isFile()) {
        PolaczZBaza();
    } else {
        dialogs::message(QStringLiteral("Brak pliku z danymi: [") + doPokazania(DataFile) + QStringLiteral("]"));
        AdvToolBarButton3Click(nullptr);
    }

    try {
        // The conditions run from cheap to costly: the date first, the network request only when a
        // check is due, the question only when a version is announced. The date of the next check
        // is stored before the question appears, so it moves by a week whether the answer is Yes
        // or No.
        if (SprawdzenieWersjiNalezne(QDate::currentDate()) && SprawdzWersjeHTTP() &&
            dialogs::question(QStringLiteral("Jest nowa wersja programu. Czy chcesz pobrać nową wersję?"),
                              QStringLiteral("Uwaga")) == dialogs::Yes)
            SprawdzNowaWersja();
    } catch (...) {
        // The update check never stands in the way of the start.
    }

    UstawDrukarkeStartowa();
}

// With no printer configured nothing is touched. Otherwise ReceptyLiczba selects the paper: 1
// gives VELSANO_A4 and 2 gives VELSANO_A3, while any other value sets the printer but leaves its
// paper alone.
void TFormPanelGlowny::UstawDrukarkeStartowa()
{
    if (DrukarkaNazwa.isEmpty())
        return;
    PO_Podajniki podajniki;
    podajniki.UstawDrukarkeIPodajnik(DrukarkaNazwa, QString());
    if (ReceptyLiczba == 1)
        podajniki.UstawPapier(DrukarkaNazwa, QStringLiteral("VELSANO_A4"), 1, 1, true);
    else if (ReceptyLiczba == 2)
        podajniki.UstawPapier(DrukarkaNazwa, QStringLiteral("VELSANO_A3"), 1, 1, true);
}

bool TFormPanelGlowny::SprawdzWersjeHTTP()
{
    // The leading :: selects the free function. Without it the name would find this member, which
    // takes no arguments, and the call would not compile. The address and time-out come from the
    // window's own fields, not from the function's defaults.
    return ::SprawdzWersjeHTTP(SerwerAktualizacji, CzasOczekiwaniaMs);
}

void TFormPanelGlowny::PolaczZBaza()
{
    // Set before the attempt, so this caption is the one that stays when the file is missing or
    // the call throws.
    setWindowTitle(tytul(QStringLiteral(" [brak danych]")));
    const auto wynik = DataModuleFak->PolaczZPlikiem(DataFile);
    AdvToolBarPager->setCurrentWidget(AdvPage1);
    // Printing needs both the file and its registers; the data module closes a connection
    // whose registers failed, so the connection state says it all.
    AdvGlowButtonDrukuj->setEnabled(DataModuleFak->ADOBaza.isOpen());
    // The caption and the print button are judged separately: when the file was found but its
    // connection did not stay open, the caption names the file while printing stays disabled.
    if (wynik != TDataModuleFak::WynikPolaczenia::BrakPliku)
        setWindowTitle(tytul(QStringLiteral(" [") + doPokazania(DataFile) + QStringLiteral("]")));
}

// Serves three callers: nullptr comes from the start-up, AdvToolBarButton3 asks for a new or
// existing file, and AdvToolBarButton4 accepts an existing one only. The sender is only compared,
// never used as an object. On both early returns DataFile keeps its old value.
void TFormPanelGlowny::AdvToolBarButton3Click(QObject* sender)
{
    // The dialog starts beside the current data file, or in gFolderDanych when none is set.
    const QString folder = DataFile.isEmpty() ? gFolderDanych : QFileInfo(DataFile).absolutePath();
    const QString wybrany = dialogs::openFile(QStringLiteral("Wskaż plik z danymi"),
                                              QStringLiteral("Baza danych programu velsano (*.rec)"), folder,
                                              QStringLiteral("rec"));
    if (wybrany.isEmpty()) {
        if (!sender)
            PolaczZBaza(); // at start-up: says that there is no data file
        return;
    }

    // Only a file can be the data file: a folder is refused, and "Otwórz" wants one that exists.
    const QFileInfo plik(wybrany);
    // Stays empty when the choice is acceptable. Both texts end with an open bracket, which the
    // message closes after the path.
    QString odmowa;
    if (plik.isDir())
        odmowa = QStringLiteral("Wskazano folder, a nie plik z danymi. Wskaż plik z danymi.\n\nFolder: [");
    else if (sender == AdvToolBarButton4 && !plik.isFile())
        odmowa = QStringLiteral("Nie ma takiego pliku z danymi. Wskaż istniejący plik lub utwórz nowy.\n\nNazwa pliku: [");
    if (!odmowa.isEmpty()) {
        dialogs::message(odmowa + doPokazania(wybrany) + QStringLiteral("]"));
        if (!sender)
            PolaczZBaza(); // at start-up: says that there is no data file
        return;
    }

    // A name that does not exist gets this far only from "Nowy plik" or the start-up, since
    // "Otwórz" was turned away above. For such a name the file tempdb in the program folder is
    // copied as the new data file.
    if (plik.exists()) {
        DataFile = wybrany; // an existing file is opened, never replaced
    } else if (shell::copyFile(gFolderProgramu + QStringLiteral("tempdb"), wybrany, true,
                               QFile::ReadOwner | QFile::WriteOwner)) {
        // Assigned only once the copy has succeeded, so DataFile does not move to a file that
        // could not be created.
        DataFile = wybrany;
        dialogs::message(QStringLiteral("Utworzono nowy plik z danymi.\n\nNazwa pliku: [") + doPokazania(DataFile) +
                         QStringLiteral("]!"));
    } else {
        dialogs::message(QStringLiteral("Nie można utworzyć nowego pliku z danymi.\n\nNazwa pliku: [") +
                         doPokazania(wybrany) + QStringLiteral("]"));
    }
    // After a failed copy DataFile is still the earlier path, so that one is stored and connected
    // again.
    ZapiszDataFile(DataFile); // unwritten, the choice still holds for this run
    PolaczZBaza();
}

void TFormPanelGlowny::AdvToolBarButton4Click()
{
    // The button is passed as a marker that makes the shared method refuse a file that does not
    // exist.
    AdvToolBarButton3Click(AdvToolBarButton4);
}

void TFormPanelGlowny::AdvToolBarButton1Click()
{
    close();
}

void TFormPanelGlowny::AdvToolBarButton2Click()
{
    // One shared form also serves the issuing windows, so its visible parts are set at each
    // opening and not just once. Whatever is hidden here stays hidden until other code shows it
    // again.
    TFormUstawieniaProgramu* f = FormUstawieniaProgramu;
    if (!f)
        return;
    // The print-layout page and the issuing options belong to the issuing windows.
    f->AdvOfficePagerDokumenty->setTabVisible(f->AdvOfficePagerDokumenty->indexOf(f->AdvOfficePageNadruk), false);
    f->AdvGroupBox2->setVisible(false);
    // The list type is spelled out because the pointers belong to different classes, and a plain
    // braced list could not deduce their common base.
    for (QWidget* w : std::initializer_list<QWidget*>{f->Label2, f->Label3, f->Label5, f->AdvOfficeComboBoxOdzial,
                                                      f->AdvEditJM, f->AdvOfficeCheckBoxNadruk,
                                                      f->AdvOfficeCheckBoxBLROff})
        w->setVisible(false);
    f->AdvOfficeCheckBoxProponujAaktualizacje->setVisible(true);
    f->UstawStroneStartowa(TFormUstawieniaProgramu::StronaOgolne);
    dialogs::execModal(f);
}

void TFormPanelGlowny::AdvToolBarButton6Click()
{
    ApplicationEvents1Help();
}

void TFormPanelGlowny::ApplicationEvents1Help()
{
    shell::openFile(gFolderProgramu + QStringLiteral("help.chm"));
}

void TFormPanelGlowny::AdvToolBarButton7Click()
{
    // The current choice goes in and the returned one replaces it; UstawDrukarkeStartowa reads the
    // same variable to select the paper.
    ReceptyLiczba = WybierzDrukarke(this, ReceptyLiczba);
}

void TFormPanelGlowny::AdvToolBarButton8Click()
{
    if (Formoprogramie)
        dialogs::execModal(Formoprogramie);
}

void TFormPanelGlowny::AdvToolBarButton11Click()
{
}

void TFormPanelGlowny::AdvToolBarButton12Click()
{
    // The main window is out of the way while the printing form is open; execModal comes back when
    // that form closes, and showNormal then restores the window.
    showMinimized();
    if (FormDrukRecept)
        dialogs::execModal(FormDrukRecept);
    showNormal();
}

void TFormPanelGlowny::SprawdzNowaWersja()
{
    // Also called by the start-up after a Yes. The running version travels in the address of the
    // page; nothing is downloaded or installed here.
    shell::openUrl(AdresStronyAktualizacji(SerwerAktualizacji, gWersjaProgramu));
}

void TFormPanelGlowny::Image3Click()
{
    shell::openUrl(kStronaDomowa);
}

void TFormPanelGlowny::Image2Click()
{
    shell::openUrl(kStronaSklepu);
}

void TFormPanelGlowny::Button1Click()
{
}

void TFormPanelGlowny::Wylijemail1Click()
{
}

// The event's final state decides: ignored keeps the window open, accepted lets it close. A No to
// the first question returns before any settings are written.
void TFormPanelGlowny::FormClose(QCloseEvent* event)
{
    if (dialogs::question(QStringLiteral("Czy zamknąć program?"), QStringLiteral("Uwaga")) != dialogs::Yes) {
        event->ignore();
        return;
    }
    // Stays false both when ZapiszUstawienia reports failure and when it throws, so either way the
    // user gets the second question.
    bool zapisano = false;
    try {
        zapisano = ZapiszUstawienia();
    } catch (...) {
    }
    // Leaving without a word would lose every change made in this run.
    if (!zapisano &&
        dialogs::question(QStringLiteral("Nie można zapisać ustawień programu w pliku [") + doPokazania(gPlikINI) +
                              QStringLiteral("].\n\nCzy mimo to zamknąć program?"),
                          QStringLiteral("Uwaga"), dialogs::No) != dialogs::Yes) {
        // The window stays open with the settings still in memory, so the user can clear the
        // obstacle and close again.
        event->ignore();
        return;
    }
    event->accept();
}
