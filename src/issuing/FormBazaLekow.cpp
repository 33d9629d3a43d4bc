/*
 * Runs a drug search from the filter boxes and lets the user pick, edit, delete or copy the row
 * found. Searches pass through ZmianaFiltru, which snapshots the boxes with Filtr, hands that to
 * SzukajLekow, moves the rows into listaLekow and has wypelnijSiatke redraw the grid and the
 * detail panel. Typing reaches it through a short timer, the other controls call it directly. Row
 * commands turn the grid's current row into an index of listaLekow, so the list and the grid must
 * change together. The constructor runs no search; the first activation does, after
 * UstawTrybBazyLekow has set the mode and the kind of drugs.
 */
#include "issuing/FormBazaLekow.h"

#include "data/DataModuleFak.h"
#include "data/Ustawienia.h"
#include "issuing/FormLekDodaj.h"
#include "platform/dialogs/Commands.h"
#include "issuing/WidzetyLekow.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

TFormBazaLekow* FormBazaLekow = nullptr;

namespace {

// Smallest width in pixels of each grid column, in the order of NaglowkiSiatkiLekow. The
// constructor reads indices 0 to 6, so a new column needs an entry here too.
const int kSzerokosci[] = {91, 140, 314, 163, 134, 77, 79};

void pogrubiona(QCheckBox* c, bool tak)
{
    QFont f = c->font();
    f.setBold(tak);
    c->setFont(f);
}

} // namespace

// Builds the controls first and connects them afterwards, so that filling the boxes with their
// items sets off no search. The starting state comes last, because those calls touch widgets from
// all parts of the window.
TFormBazaLekow::TFormBazaLekow(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Baza leków"));
    resize(1080, 660);

    // Top panel: the filter.
    AdvOfficeComboBoxNazwa = new TComboBoxNaZadanie;
    AdvOfficeComboBoxNazwa->setEditable(true);
    AdvOfficeComboBoxNazwa->setMinimumWidth(340);
    AdvOfficeComboBoxNazwa->setInsertPolicy(QComboBox::NoInsert);
    SpeedButton1 = new QPushButton(QStringLiteral("?"));
    SpeedButton1->setFixedWidth(28);
    LabelGrupa = new QLabel(QStringLiteral("Grupa"));
    AdvOfficeComboBoxGrupa = new TComboBoxNaZadanie;
    AdvOfficeComboBoxGrupa->setEditable(true);
    AdvOfficeComboBoxGrupa->setInsertPolicy(QComboBox::NoInsert);
    AdvOfficeComboBoxGrupa->setMinimumWidth(160);
    // The groups are not loaded here but each time the list is about to open, so groups added
    // meanwhile turn up without reopening the window.
    AdvOfficeComboBoxGrupa->przedRozwinieciem = [this] { AdvOfficeComboBoxGrupaBeforeDropDown(); };
    LabelOdplatnoscWybor = new QLabel(QStringLiteral("Odpłatność"));
    AdvOfficeComboBoxOdplatnosc = new QComboBox;
    // The empty entry has to stay first: clearing the filter goes back to index 0.
    AdvOfficeComboBoxOdplatnosc->addItems({QString(), QStringLiteral("B"), QStringLiteral("R"), QStringLiteral("30%"),
                                           QStringLiteral("50%"), QStringLiteral("Senior"), QStringLiteral("Ciężarna")});
    AdvGlowButton5 = new QPushButton(QStringLiteral("Usuń filtr"));
    AdvGlowButton5->setToolTip(QStringLiteral("Usuń filtr"));
    AdvGlowButton6 = new QPushButton(QStringLiteral("Zastosuj"));
    AdvOfficeCheckBoxWlasna = new QCheckBox(QStringLiteral("Własna baza leków"));
    AdvOfficeCheckBoxTylkoRefundacja = new QCheckBox(QStringLiteral("tylko refundacja"));
    AdvOfficeComboBoxTyp = new QComboBox;
    AdvOfficeComboBoxTyp->addItems({QStringLiteral("Rejestr leków"), QStringLiteral("Własna"), QStringLiteral("Refundacja - leki"),
                                    QStringLiteral("Refundacja - środki"), QStringLiteral("Refundacja - wyroby")});
    AdvOfficeComboBoxZakres = new QComboBox;
    AdvOfficeComboBoxZakres->setEditable(true);
    AdvOfficeComboBoxSub = new QComboBox;
    AdvOfficeComboBoxSub->setEditable(true);
    // Hidden, yet they must exist: signals are connected to them and AdvGlowButton5Click writes to
    // two of them. An explicit hide made before they have a parent also holds when the window is
    // shown.
    for (QWidget* w : std::initializer_list<QWidget*>{AdvOfficeComboBoxTyp, AdvOfficeComboBoxZakres, AdvOfficeComboBoxSub})
        w->setVisible(false);

    auto* gora = new QHBoxLayout;
    auto* kolNazwa = new QVBoxLayout;
    kolNazwa->addWidget(new QLabel(QStringLiteral("Nazwa | Substancja | Moc | Postać | Grupa")));
    auto* wierszNazwy = new QHBoxLayout;
    wierszNazwy->addWidget(AdvOfficeComboBoxNazwa, 1);
    wierszNazwy->addWidget(SpeedButton1);
    kolNazwa->addLayout(wierszNazwy);
    gora->addLayout(kolNazwa, 3);
    auto* kolGrupa = new QVBoxLayout;
    kolGrupa->addWidget(LabelGrupa);
    kolGrupa->addWidget(AdvOfficeComboBoxGrupa);
    gora->addLayout(kolGrupa, 1);
    auto* kolOdpl = new QVBoxLayout;
    kolOdpl->addWidget(LabelOdplatnoscWybor);
    kolOdpl->addWidget(AdvOfficeComboBoxOdplatnosc);
    gora->addLayout(kolOdpl);
    auto* kolPrzyciski = new QVBoxLayout;
    kolPrzyciski->addStretch();
    auto* wierszPrzyciskow = new QHBoxLayout;
    wierszPrzyciskow->addWidget(AdvGlowButton5);
    wierszPrzyciskow->addWidget(AdvGlowButton6);
    kolPrzyciski->addLayout(wierszPrzyciskow);
    gora->addLayout(kolPrzyciski);
    auto* kolZaznaczenia = new QVBoxLayout;
    kolZaznaczenia->addWidget(AdvOfficeCheckBoxWlasna);
    kolZaznaczenia->addWidget(AdvOfficeCheckBoxTylkoRefundacja);
    gora->addLayout(kolZaznaczenia);
    gora->addWidget(AdvOfficeComboBoxTyp);
    gora->addWidget(AdvOfficeComboBoxZakres);
    gora->addWidget(AdvOfficeComboBoxSub);

    // Centre: the grid and the detail panel.
    AdvStringGridLeki = new QTableWidget(0, 7);
    AdvStringGridLeki->setHorizontalHeaderLabels(NaglowkiSiatkiLekow());
    // The table does not take ownership of a delegate, so the table is passed as its parent to
    // have it deleted along with it.
    AdvStringGridLeki->setItemDelegate(new TDelegatMiniHtml(AdvStringGridLeki));
    AdvStringGridLeki->setSelectionBehavior(QAbstractItemView::SelectRows);
    AdvStringGridLeki->setSelectionMode(QAbstractItemView::SingleSelection);
    AdvStringGridLeki->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AdvStringGridLeki->verticalHeader()->setVisible(false);
    AdvStringGridLeki->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    AdvStringGridLeki->verticalHeader()->setDefaultSectionSize(44);
    AdvStringGridLeki->horizontalHeader()->setFixedHeight(35);
    AdvStringGridLeki->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    AdvStringGridLeki->setWordWrap(true);
    // The widths of the Windows window, widened where a header would not fit in this font.
    const QFontMetrics fm(AdvStringGridLeki->horizontalHeader()->font());
    // A header may have several lines, so the widest line counts, plus 16 pixels of margin. If the
    // widest line of column 0 measures 90, the column gets max(91, 106) = 106; column 2 with the
    // same header would keep its 314.
    for (int i = 0; i < 7; ++i) {
        int naglowek = 0;
        for (const QString& linia : NaglowkiSiatkiLekow()[i].split(QLatin1Char('\n')))
            naglowek = std::max(naglowek, fm.horizontalAdvance(linia) + 16);
        AdvStringGridLeki->setColumnWidth(i, std::max(kSzerokosci[i], naglowek));
    }
    AdvStringGridLeki->horizontalHeader()->setStretchLastSection(true);

    Panel1 = new QWidget;
    MemoGrupa = new QPlainTextEdit;
    MemoGrupa->setReadOnly(true);
    MemoZakres = new QPlainTextEdit;
    MemoZakres->setReadOnly(true);
    auto* panel = new QHBoxLayout(Panel1);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(MemoGrupa, 1);
    panel->addWidget(MemoZakres, 3);
    Panel1->setFixedHeight(90);
    // Stays hidden until AdvStringGridLekiSelectCell meets a row with a refund code.
    Panel1->setVisible(false);

    // Bottom panel.
    ComboBoxPokazRekordy = new QComboBox;
    ComboBoxPokazRekordy->addItems(LimityWierszy());
    AdvGlowButton1 = new QPushButton(QStringLiteral("Dodaj"));
    AdvGlowButton3 = new QPushButton(QStringLiteral("Edytuj"));
    AdvGlowButton4 = new QPushButton(QStringLiteral("Usuń"));
    AdvGlowButton2 = new QPushButton(QStringLiteral("Wybierz z listy (F5)"));
    AdvGlowButtonPrzepisz = new QPushButton(QStringLiteral("Przepisz do własnej bazy"));
    auto* dol = new QHBoxLayout;
    dol->addWidget(new QLabel(QStringLiteral("Pokaż tylko")));
    dol->addWidget(ComboBoxPokazRekordy);
    dol->addStretch();
    for (QPushButton* b : {AdvGlowButton1, AdvGlowButton3, AdvGlowButton4, AdvGlowButtonPrzepisz, AdvGlowButton2})
        dol->addWidget(b);

    auto* glowny = new QVBoxLayout(this);
    glowny->addLayout(gora);
    glowny->addWidget(AdvStringGridLeki, 1);
    glowny->addWidget(Panel1);
    glowny->addLayout(dol);
    // In a dialog push buttons are auto-default, so Enter in a filter box could press one of them.
    // The loop must come after the layouts are attached to the window, because only then are the
    // buttons its children and found by findChildren.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // Single shot: each restart gives at most one search, 200 ms after the last change of the name
    // box.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(AdvOfficeComboBoxNazwa, &QComboBox::editTextChanged, this, [this] { AdvOfficeComboBoxNazwaChange(); });
    // Editable boxes get the filter on their inner line edit as well, so Enter and Down are caught
    // whichever of the two receives the key.
    for (QComboBox* c : {static_cast<QComboBox*>(AdvOfficeComboBoxNazwa), static_cast<QComboBox*>(AdvOfficeComboBoxGrupa),
                         AdvOfficeComboBoxOdplatnosc, AdvOfficeComboBoxZakres, AdvOfficeComboBoxSub}) {
        c->installEventFilter(this);
        if (c->lineEdit())
            c->lineEdit()->installEventFilter(this);
    }
    AdvStringGridLeki->installEventFilter(this);

    // The activated signal comes only from a choice by the user, so refilling the group list
    // starts no search. The payment box below reports changes made by code too, which is why
    // clearing the filter needs blokadaFiltru.
    dialogs::connectCommand(AdvOfficeComboBoxGrupa, &QComboBox::activated, this, [this] { ZmianaFiltru(); });
    dialogs::connectCommand(AdvOfficeComboBoxOdplatnosc, &QComboBox::currentIndexChanged, this, [this] { ZmianaFiltru(); });
    dialogs::connectCommand(AdvGlowButton6, &QPushButton::clicked, this, [this] { AdvGlowButton6Click(); });
    dialogs::connectCommand(AdvGlowButton5, &QPushButton::clicked, this, [this] { AdvGlowButton5Click(); });
    // A click by the user searches at once (true), while the type box below only refreshes the
    // controls (false). Because clicked is used, setting the check box from code calls nothing.
    dialogs::connectCommand(AdvOfficeCheckBoxWlasna, &QCheckBox::clicked, this, [this] { AdvOfficeCheckBoxWlasnaClick(true); });
    dialogs::connectCommand(AdvOfficeComboBoxTyp, &QComboBox::currentIndexChanged, this, [this] { AdvOfficeCheckBoxWlasnaClick(false); });
    dialogs::connectCommand(AdvOfficeCheckBoxTylkoRefundacja, &QCheckBox::clicked, this, [this] { AdvOfficeCheckBoxTylkoRefundacjaClick(); });
    dialogs::connectCommand(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    dialogs::connectCommand(AdvStringGridLeki, &QTableWidget::cellDoubleClicked, this, [this] {
        AdvStringGridLekiDblClick(BiezacyWiersz());
    });
    // Qt counts rows from 0 and this class from 1. When there is no current cell Qt passes -1,
    // which becomes 0 and empties the detail panel.
    connect(AdvStringGridLeki, &QTableWidget::currentCellChanged, this,
            [this](int wiersz) { AdvStringGridLekiSelectCell(wiersz + 1); });
    dialogs::connectCommand(AdvGlowButton2, &QPushButton::clicked, this, [this] { AdvGlowButton2Click(); });
    dialogs::connectCommand(AdvGlowButton1, &QPushButton::clicked, this, [this] { DodajTowar(); });
    dialogs::connectCommand(AdvGlowButton3, &QPushButton::clicked, this, [this] { EdytujTowar(); });
    dialogs::connectCommand(AdvGlowButton4, &QPushButton::clicked, this, [this] { UsunTowarZListy(); });
    dialogs::connectCommand(AdvGlowButtonPrzepisz, &QPushButton::clicked, this, [this] { PrzepiszDoWlasnejBazy(); });
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    dialogs::connectCommand(f5, &QShortcut::activated, this, [this] { FormShortCut(Qt::Key_F5); });

    // The list is still empty, so this draws the single blank row. The next call stops early
    // because pierwszaAktywacja is still set, and sets only the copy button and the group box.
    wypelnijSiatke();
    AdvOfficeCheckBoxWlasnaClick(false);
    UstawTrybBazyLekow(false, 0);
}

// Drops the earlier pick, so a caller cannot read a row left from the previous showing. It does
// not search: the rows on screen stay until pierwszaAktywacja or a filter change brings a new
// search. A kind other than 1 or 2 switches both restrictions off.
void TFormBazaLekow::UstawTrybBazyLekow(bool wybor, int rodzaj)
{
    tylkoWyroby = rodzaj == 1;
    tylkoSrodki = rodzaj == 2;
    wybranyLek.reset();
    blokadaFiltru = false;
    trybWyboru = wybor;
    AdvGlowButton2->setVisible(wybor);
    if (rodzaj == 1)
        setWindowTitle(QStringLiteral("Baza leków - [tylko wyroby medyczne]"));
    else if (rodzaj == 2)
        setWindowTitle(QStringLiteral("Baza leków - [tylko środki spożywcze specjalnego przeznaczenia żywieniowego - ŚSSPŻ]"));
    else
        setWindowTitle(QStringLiteral("Baza leków"));
}

// Tells whether the payment box makes sense for the current source. It asks isHidden rather than
// isVisible, since isVisible is false for every control until the window itself is on screen. For
// example, kind 1 with the own base unticked gives true, and ticking the own base, which hides the
// refund box, gives false.
bool TFormBazaLekow::PokazFiltrOdplatnosci() const
{
    if (!AdvOfficeCheckBoxTylkoRefundacja->isHidden() && AdvOfficeCheckBoxTylkoRefundacja->isChecked())
        return true;
    const bool wlasna = !AdvOfficeCheckBoxWlasna->isHidden() && AdvOfficeCheckBoxWlasna->isChecked();
    return !wlasna && (tylkoWyroby || tylkoSrodki);
}

void TFormBazaLekow::WyczyscListeLekow()
{
    listaLekow.clear();
}

// Takes the text of the boxes rather than an index, so a group typed by hand counts even when it
// is not on the list. The kind flags come from UstawTrybBazyLekow and bezRefundacji from a global
// switch.
FiltrLekow TFormBazaLekow::Filtr() const
{
    FiltrLekow f;
    f.nazwa = AdvOfficeComboBoxNazwa->currentText();
    f.grupa = AdvOfficeComboBoxGrupa->currentText();
    f.odplatnosc = AdvOfficeComboBoxOdplatnosc->currentText();
    f.limit = ComboBoxPokazRekordy->currentText();
    f.wlasna = AdvOfficeCheckBoxWlasna->isChecked();
    f.tylkoRefundacja = AdvOfficeCheckBoxTylkoRefundacja->isChecked();
    f.tylkoWyroby = tylkoWyroby;
    f.tylkoSrodki = tylkoSrodki;
    f.bezRefundacji = gBLROff;
    return f;
}

// Fetches the new rows completely before the old ones are dropped, so an exception from the search
// leaves the list and the grid matching each other. Without a data module only the payment box's
// visibility and slowaFiltru are updated.
void TFormBazaLekow::ZmianaFiltru()
{
    if (blokadaFiltru)
        return;
    Timer1->stop(); // a search now makes the pending one moot
    const bool pokaz = PokazFiltrOdplatnosci();
    LabelOdplatnoscWybor->setVisible(pokaz);
    AdvOfficeComboBoxOdplatnosc->setVisible(pokaz);
    slowaFiltru = SlowaFiltru(AdvOfficeComboBoxNazwa->currentText());
    if (!DataModuleFak)
        return;
    const FiltrLekow filtr = Filtr();
    WynikWyszukiwania wynik;
    {
        // The block limits the life of this object to the search, so it is gone before any message
        // window opens below.
        TWaitCursor czekaj;
        // An own-base error leaves the list and the grid as they were.
        wynik = SzukajLekow(*DataModuleFak, filtr);
    }
    // These errors do not stop the refill: after the messages, the rows that were found are shown.
    for (const QString& blad : std::as_const(wynik.bledy))
        dialogs::message(blad);

    const bool wlasna = filtr.wlasna;
    // Only the own base can be changed. Deleting, and editing along with it, also needs the
    // own-base query to hold a row, so it is asked after the search.
    AdvGlowButton1->setEnabled(wlasna);
    AdvGlowButton4->setEnabled(wlasna && !DataModuleFak->ADOQueryLekiWlasne.isEmpty());
    AdvGlowButton3->setEnabled(AdvGlowButton4->isEnabled());

    WyczyscListeLekow();
    listaLekow = std::move(wynik.lista);
    wypelnijSiatke();
}

// Redraws the whole grid from listaLekow and puts the selection on idDoZaznaczenia, or on the
// first row when that id is absent. An empty list still leaves one blank row, so a current row
// does not prove that there is a drug behind it; the row commands therefore test listaPusta too.
void TFormBazaLekow::wypelnijSiatke()
{
    QTableWidget* g = AdvStringGridLeki;
    g->setUpdatesEnabled(false);
    // Keeps the grid from reporting half-finished selections while it is rebuilt. The detail panel
    // then hears nothing either, so the last line of this method updates it directly.
    const QSignalBlocker blokada(g);
    g->clearContents();
    g->setRowCount(std::max<qsizetype>(1, listaLekow.size()));
    int doZaznaczenia = -1;
    for (int i = 0; i < listaLekow.size(); ++i) {
        const wrLekDane& l = listaLekow[i];
        const QStringList k = KomorkiSiatkiLekow(l);
        for (int c = 0; c < k.size(); ++c)
            g->setItem(i, c, new QTableWidgetItem(k[c]));
        // -1 means no wish. Row numbers count from 1 here, so a match at index 4 is stored as 5
        // and later selected as grid row 4.
        if (idDoZaznaczenia != -1 && l.idbl == idDoZaznaczenia)
            doZaznaczenia = i + 1;
    }
    g->setUpdatesEnabled(true);
    const int wiersz = doZaznaczenia > 0 ? doZaznaczenia : 1;
    g->setCurrentCell(wiersz - 1, 0);
    g->selectRow(wiersz - 1);
    AdvStringGridLekiSelectCell(wiersz);
}

// Converts Qt's row to one that counts from 1: row 3 gives 4, and no current row gives 1. Callers
// subtract 1 and must still check the result against the list, because it may be empty.
int TFormBazaLekow::BiezacyWiersz() const
{
    const int r = AdvStringGridLeki->currentRow();
    return r < 0 ? 1 : r + 1;
}

// Takes a row counted from 1. Signals are not blocked here, so a change of row also refreshes the
// detail panel.
void TFormBazaLekow::UstawBiezacyWiersz(int wiersz)
{
    AdvStringGridLeki->setCurrentCell(wiersz - 1, 0);
    AdvStringGridLeki->selectRow(wiersz - 1);
}

void TFormBazaLekow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

// The timer and the show event are called by Qt itself, not through a command connection, so an
// exception from the search has to be caught here before it gets into the event loop.
void TFormBazaLekow::szukajBezpiecznie()
{
    dialogs::runCommand([this] { ZmianaFiltru(); });
}

// Runs at every show event, but searches only when pierwszaAktywacja is set, initially or by the
// opener.
void TFormBazaLekow::FormActivate()
{
    if (pierwszaAktywacja) {
        // Cleared before the search, so a failed one is not repeated at each showing, and
        // AdvOfficeCheckBoxWlasnaClick no longer stops halfway.
        pierwszaAktywacja = false;
        szukajBezpiecznie();
    }
    const bool wlasna = AdvOfficeCheckBoxWlasna->isChecked();
    AdvOfficeComboBoxGrupa->setEnabled(wlasna);
    LabelGrupa->setEnabled(wlasna);
    if (AdvOfficeComboBoxNazwa->isVisible() && AdvOfficeComboBoxNazwa->isEnabled())
        AdvOfficeComboBoxNazwa->setFocus();
}

// Restarting the timer pushes the search back with each change: keys at 0, 100 and 150 ms give one
// search at 350 ms.
void TFormBazaLekow::AdvOfficeComboBoxNazwaChange()
{
    Timer1->stop();
    Timer1->start();
}

void TFormBazaLekow::Timer1Timer()
{
    Timer1->stop();
    szukajBezpiecznie();
}

// Despite its name it serves all the watched filter boxes, because eventFilter sends their keys
// here. Enter searches at once and cancels the pending timed search, which would only repeat it.
void TFormBazaLekow::AdvOfficeComboBoxNazwaKeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Timer1->stop();
        ZmianaFiltru();
    } else if (key == Qt::Key_Down) {
        AdvStringGridLeki->setFocus();
    }
}

// Reloads the list from the database each time it opens; without a data module it ends up empty.
// The blocker keeps the clearing and refilling from being announced as changes.
void TFormBazaLekow::AdvOfficeComboBoxGrupaBeforeDropDown()
{
    QStringList grupy;
    if (DataModuleFak)
        DataModuleFak->ListaGrupLekow(grupy);
    const QSignalBlocker blokada(AdvOfficeComboBoxGrupa);
    AdvOfficeComboBoxGrupa->clear();
    AdvOfficeComboBoxGrupa->addItems(grupy);
}

// Empties the text boxes and the payment choice, then searches once. Without the lock, setting the
// payment index back to 0 could start a search of its own in the middle. The two check boxes and
// the row limit keep their values.
void TFormBazaLekow::AdvGlowButton5Click()
{
    blokadaFiltru = true;
    AdvOfficeComboBoxSub->setEditText(QString());
    AdvOfficeComboBoxNazwa->setEditText(QString());
    AdvOfficeComboBoxGrupa->setEditText(QString());
    AdvOfficeComboBoxZakres->setEditText(QString());
    AdvOfficeComboBoxOdplatnosc->setCurrentIndex(0);
    blokadaFiltru = false;
    Timer1->stop(); // the name box's change needs no second search
    ZmianaFiltru();
}

void TFormBazaLekow::AdvGlowButton6Click()
{
    Timer1->stop();
    ZmianaFiltru();
}

// Adapts the controls to the chosen source; zKontrolki tells whether to search as well. Until the
// first activation only the copy button and the group box are set, as the activation will search
// anyway.
void TFormBazaLekow::AdvOfficeCheckBoxWlasnaClick(bool zKontrolki)
{
    const bool wlasna = AdvOfficeCheckBoxWlasna->isChecked();
    AdvGlowButtonPrzepisz->setVisible(!wlasna);
    AdvOfficeComboBoxGrupa->setEnabled(wlasna);
    LabelGrupa->setEnabled(wlasna);
    if (pierwszaAktywacja)
        return;
    AdvGlowButton1->setEnabled(wlasna);
    // Provisional: a following ZmianaFiltru switches it off again if the own base has no rows.
    AdvGlowButton4->setEnabled(wlasna);
    AdvGlowButton3->setEnabled(AdvGlowButton4->isEnabled());
    // Must come before the search, because PokazFiltrOdplatnosci looks at whether this box is
    // hidden.
    AdvOfficeCheckBoxTylkoRefundacja->setVisible(!wlasna);
    if (zKontrolki)
        ZmianaFiltru();
    pogrubiona(AdvOfficeCheckBoxWlasna, wlasna);
}

void TFormBazaLekow::AdvOfficeCheckBoxTylkoRefundacjaClick()
{
    ZmianaFiltru();
    pogrubiona(AdvOfficeCheckBoxTylkoRefundacja, AdvOfficeCheckBoxTylkoRefundacja->isChecked());
}

void TFormBazaLekow::SpeedButton1Click()
{
    dialogs::message(QStringLiteral(
        "1) Podczas wpisywania nazwy leku wciśnij klawisz ENTER, aby zatwierdzić filtr i wyświetlić wyniki.\n\n"
        "2) Wyświetlany jest tylko pierwszy tysiąc wyników spełniających zadany filtr.\n\n"
        "3) Wstaw na początku znak % aby szukać leków, które zawierają w nazwie wprowadzany tekst (np. %immun)."));
}

// Takes a row counted from 1. Row 0 and the blank row of an empty list both count as no drug: the
// texts are cleared and the panel is hidden.
void TFormBazaLekow::AdvStringGridLekiSelectCell(int wiersz)
{
    MemoGrupa->clear();
    MemoZakres->clear();
    const int i = wiersz - 1;
    const bool jest = !listaPusta() && i >= 0 && i < listaLekow.size();
    if (jest) {
        const wrLekDane& l = listaLekow[i];
        MemoGrupa->setPlainText(l.grupaRefundacji);
        MemoZakres->setPlainText(QStringLiteral("Odpłatność: ") + l.odplatnosc + QStringLiteral("\n\n") + l.zakres);
    }
    // The order of the test matters: listaLekow[i] may be read only when jest has confirmed the
    // index.
    Panel1->setVisible(jest && CzyKodRefundacji(listaLekow[i]));
}

// Remembers the row as a copy, so a later refill of the list cannot change it; row 3 stores
// listaLekow[2]. The old pick is dropped first, so a double click on the blank row leaves none.
// Outside pick mode it goes on to EdytujTowar, which reads the grid's current row itself and acts
// only on the own base.
void TFormBazaLekow::AdvStringGridLekiDblClick(int wiersz)
{
    wybranyLek.reset();
    if (listaPusta() || wiersz < 1 || wiersz > listaLekow.size())
        return;
    wybranyLek = listaLekow[wiersz - 1];
    if (trybWyboru)
        done(WynikWybrano);
    else
        EdytujTowar();
}

void TFormBazaLekow::AdvStringGridLekiKeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    if (trybWyboru)
        AdvGlowButton2Click();
    else
        EdytujTowar();
}

// Uses the double-click path, so F5, which works even while the button is hidden, opens the editor
// outside pick mode.
void TFormBazaLekow::AdvGlowButton2Click()
{
    AdvStringGridLekiDblClick(BiezacyWiersz());
}

// Down is taken only while the focus is outside the grid. Inside it false is returned, so that the
// grid can move its own selection.
bool TFormBazaLekow::FormShortCut(int key)
{
    if (key == Qt::Key_F5) {
        AdvGlowButton2Click();
        return true;
    }
    if (key == Qt::Key_Down && !AdvStringGridLeki->hasFocus()) {
        AdvStringGridLeki->setFocus();
        return true;
    }
    return false;
}

// Returning true swallows the key, so neither the box nor the dialog sees it. In the grid only
// Enter is taken and Down passes on; in a closed payment box Down moves to the grid instead of
// changing the value.
bool TFormBazaLekow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == AdvStringGridLeki) {
            if (enter) {
                dialogs::runCommand([this, key] { AdvStringGridLekiKeyDown(key); });
                return true;
            }
        } else if (enter || key == Qt::Key_Down) {
            // Enter filters (it must not close the window); Down goes to the grid.
            dialogs::runCommand([this, key] { AdvOfficeComboBoxNazwaKeyDown(key); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormBazaLekow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Down && FormShortCut(Qt::Key_Down))
        return;
    QDialog::keyPressEvent(event);
}

// Runs the query on the shared ADOQuery and lends that dataset to the editor, so nothing else may
// reuse it while the editor is open. An empty result means nothing was saved and the grid stays as
// it is. Otherwise the id must be stored before the search, since the refill selects by it.
void TFormBazaLekow::pokazEdytor(bool nowy, const QString& sql, const ParametrySQL& parametry)
{
    if (!FormLekDodaj || !DataModuleFak)
        return;
    DataModuleFak->WykonajSQL(sql, true, parametry);
    EdycjaLeku edycja;
    edycja.nowy = nowy;
    edycja.zbior = &DataModuleFak->ADOQuery;
    if (const std::optional<int> id = EdytujLek(edycja)) {
        idDoZaznaczenia = *id;
        ZmianaFiltru();
    }
}

void TFormBazaLekow::EdytujTowar()
{
    // Checked here as well as by the button state, because a double click and Enter in the grid
    // come here without passing the button.
    if (listaPusta() || !AdvOfficeCheckBoxWlasna->isChecked())
        return;
    const int i = BiezacyWiersz() - 1;
    if (i < 0 || i >= listaLekow.size())
        return;
    // The row is read again by its key, so the editor works on the stored record and not on the
    // copy in the list.
    pokazEdytor(false, QStringLiteral("select * from D_LEKI_BAZA where idbl=:idbl"),
                {{QStringLiteral(":idbl"), listaLekow[i].idbl}});
}

void TFormBazaLekow::DodajTowar()
{
    if (!AdvOfficeCheckBoxWlasna->isChecked()) {
        dialogs::message(QStringLiteral("Modyfikować można tylko własną bazę leków!"));
        return;
    }
    // Relies on no row having this idbl: the editor gets the table's columns without an existing
    // record.
    pokazEdytor(true, QStringLiteral("select * from D_LEKI_BAZA where idbl=-123"), {});
}

// Deletes the selected own-base row after a question and moves the selection to a neighbour.
void TFormBazaLekow::UsunTowarZListy()
{
    const int r = BiezacyWiersz() - 1;
    if (listaPusta() || !AdvOfficeCheckBoxWlasna->isChecked() || r < 0 || r >= listaLekow.size() || !DataModuleFak)
        return;
    // A copy, so the name and id used below do not depend on the list staying unchanged while the
    // question is open.
    const wrLekDane lek = listaLekow[r];
    if (!DataModuleFak->PytanieTakNie(QStringLiteral("Czy chcesz usunąć wybrany lek [") + lek.nazwa + QStringLiteral("]?"), 1))
        return;
    if (!DataModuleFak->WykonajSQL(QStringLiteral("delete from D_LEKI_BAZA where idbl=:idbl"), false,
                                   {{QStringLiteral(":idbl"), lek.idbl}})) {
        // Nothing was deleted: the row stays selected.
        dialogs::message(QStringLiteral("Nie można usunąć leku [") + lek.nazwa + QStringLiteral("]."));
        return;
    }
    // The neighbour is chosen before the search replaces the list. Deleting index 3 selects the
    // drug at index 2, deleting index 0 selects the one at index 1, and deleting the only row
    // gives -1, so the refill falls back to the first grid row.
    if (r > 0)
        idDoZaznaczenia = listaLekow[r - 1].idbl;
    else if (r + 1 < listaLekow.size())
        idDoZaznaczenia = listaLekow[r + 1].idbl;
    else
        idDoZaznaczenia = -1;
    ZmianaFiltru();
}

// Opens the own-drug editor filled in from the selected row, with the own-base query as its
// target. The source row's idbl is not passed on, as it is not the key of the copy.
void TFormBazaLekow::PrzepiszDoWlasnejBazy()
{
    const int r = BiezacyWiersz() - 1;
    if (listaPusta() || r < 0 || r >= listaLekow.size() || !FormLekDodaj || !DataModuleFak)
        return; // nothing to copy
    const wrLekDane lek = listaLekow[r];
    jet::Dataset& wlasne = DataModuleFak->ADOQueryLekiWlasne;
    // The query may not have been opened yet in this session; if it is already open, it is used as
    // it stands.
    if (!wlasne.active()) {
        wlasne.setSql(QStringLiteral("select * from D_LEKI_BAZA "));
        wlasne.clearBindings();
        wlasne.open();
    }
    EdycjaLeku edycja;
    edycja.zbior = &wlasne;
    edycja.tytul = QStringLiteral("Przepisanie leku do własnej bazy");
    edycja.nazwa = lek.nazwa;
    edycja.postac = lek.postac;
    edycja.dawka = lek.dawka;
    edycja.opakowanie = lek.opakowanie;
    edycja.ean = lek.ean;
    // Unlike the other fields, the payment is converted before it is handed over.
    edycja.odplatnosc = OdplatnoscWedlugPierwszegoZnaku(lek.odplatnosc);
    // The returned id is not needed: the copy button is hidden while the own base is ticked, so
    // the list on screen comes from another source and needs no refill.
    EdytujLek(edycja);
}
