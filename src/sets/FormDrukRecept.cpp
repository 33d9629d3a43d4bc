// The print window: the list of prescription sets and the print-settings page.
#include "sets/FormDrukRecept.h"
#include "sets/KontrolkiOkien.h"

#include "data/DataModuleFak.h"
#include "data/Slowniki.h"
#include "data/Ustawienia.h"
#include "numberfiles/CzytnikXML.h"
#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WaitCursor.h"
#include "platform/shell/Screen.h"
#include "registers/FormBazaLekarzy.h"
#include "registers/FormBazaSwiadczeniodawcow.h"
#include "sets/EdycjaZestawu.h"
#include "sets/FormReceptyZakres.h"
#include "sets/ListaZestawow.h"
#include "sets/OperacjeNaZestawach.h"
#include "sets/StronaUstawienWydruku.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

TFormDrukRecept* FormDrukRecept = nullptr;

namespace {

using kontrolki::kTag;
using kontrolki::lista;
using kontrolki::przycisk;


// Rows alternate between two pale yellows; the selected rows' text is bold and a little smaller.
class RysowanieWierszy : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Grid lines between the cells.
    void paint(QPainter* painter, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override
    {
        // The cell is painted first, or its background would cover the lines.
        QStyledItemDelegate::paint(painter, opcje, indeks);
        // The painter is shared by the cells, so the pen is put back afterwards.
        painter->save();
        painter->setPen(QColor(208, 208, 208));
        // Only the right and bottom edges are drawn; the left and top ones come from the
        // neighbouring cells, which keeps every line one pixel wide.
        painter->drawLine(opcje.rect.topRight(), opcje.rect.bottomRight());
        painter->drawLine(opcje.rect.bottomLeft(), opcje.rect.bottomRight());
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem* opcje, const QModelIndex& indeks) const override
    {
        // The base call fills the option from the model, so the changes below have to come after
        // it to last.
        QStyledItemDelegate::initStyleOption(opcje, indeks);
        // Only the blue part differs: even rows, counted from 0, get 225 and odd rows 253.
        opcje->backgroundBrush = QColor(255, 255, indeks.row() % 2 == 0 ? 225 : 253);
        const bool zaznaczony = opcje->state & QStyle::State_Selected;
        opcje->font.setBold(zaznaczony);
        opcje->font.setPointSize(zaznaczony ? 8 : 9);
        opcje->displayAlignment = wyrownanie(indeks.column());
    }

public:
    // Static, because the page builder uses the same alignment for the headers, which keeps each
    // caption in line with its column.
    static Qt::Alignment wyrownanie(int kolumna)
    {
        switch (kolumna) {
        case KolLp:
        case KolData:
        case KolIlosc:
        case KolDataWydruku:
            return Qt::AlignRight | Qt::AlignVCenter;
        case KolWydruk:
            return Qt::AlignCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
        }
    }
};


} // namespace

TFormDrukRecept::TFormDrukRecept(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    auto* tytul = new QLabel(QStringLiteral("<b>Moduł drukowania recept</b>"), this);
    tytul->setAlignment(Qt::AlignCenter);

    AdvOfficePager1 = new QTabWidget(this);
    AdvOfficePageRecepty = zbudujStroneZestawow();
    // Built before its Button11 is connected below.
    AdvOfficePageUstawienia = new TStronaUstawienWydruku(this);
    dialogs::connectCommand(AdvOfficePageUstawienia->Button11, &QPushButton::clicked, this,
                            &TFormDrukRecept::Button11Click);
    AdvOfficePager1->addTab(AdvOfficePageRecepty, QStringLiteral("         Zestawy recept         "));
    AdvOfficePager1->addTab(AdvOfficePageUstawienia, QStringLiteral("   Ustawienia  wydruku recept "));

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(tytul);
    uklad->addWidget(AdvOfficePager1, 1);
    // Never larger than the screen: on a 1280-pixel screen the command column would be cut off.
    QSize rozmiar(1320, 760);
    // The wished size is cut to the screen first and raised to the layout's minimum last, so the
    // minimum wins where they clash. On a screen of 1280 by 1024 the window asks for 1280 by 760.
    if (const QRect ekran = shell::screenArea(); ekran.isValid())
        rozmiar = rozmiar.boundedTo(ekran.size());
    resize(rozmiar.expandedTo(minimumSizeHint()));
    // The list is still empty here; FormActivate fills it when the window is shown, and selecting
    // a row switches the commands on.
    wlaczPolecenia(false);
}

// Builds the page with the sets: filters on top, the list below them, the commands at the right.
// The controls are all created before the connections at the end, so setting the starting filters
// here cannot start a search.
QWidget* TFormDrukRecept::zbudujStroneZestawow()
{
    auto* strona = new QWidget(this);

    // Filter bar.
    AdvEditLekNAz = new QLineEdit(strona);
    AdvEditSw = new QLineEdit(strona);
    AdvComboBoxData = lista(PozycjeFiltruDaty(), strona);
    AdvComboBoxData->setCurrentIndex(DataOstatnie7);
    AdvComboBoxWydruk = lista(PozycjeFiltruWydruku(), strona);
    AdvComboBoxSort = lista(PozycjeSortowania(), strona);
    AdvComboBoxSort->setCurrentIndex(SortowanieDomyslne);
    BitBtn1 = przycisk(QStringLiteral("Wyszukaj"), strona);
    BitBtn3 = przycisk(QStringLiteral("Wyczyść"), strona);
    auto* filtry = new QHBoxLayout;
    // Puts a label above a control as one column of the filter bar; the last argument is the
    // column's share of the spare width, so the two name boxes get twice that of a list.
    auto dodaj = [&](const QString& etykieta, QWidget* w, int rozciagniecie) {
        auto* kolumna = new QVBoxLayout;
        kolumna->addWidget(new QLabel(etykieta, strona));
        kolumna->addWidget(w);
        filtry->addLayout(kolumna, rozciagniecie);
    };
    dodaj(QStringLiteral("Nazwisko i imię"), AdvEditLekNAz, 2);
    dodaj(QStringLiteral("Świadczeniodawca"), AdvEditSw, 2);
    dodaj(QStringLiteral("Data"), AdvComboBoxData, 1);
    dodaj(QStringLiteral("Wydrukowany"), AdvComboBoxWydruk, 1);
    dodaj(QStringLiteral("Sortuj wg"), AdvComboBoxSort, 1);
    // Set at the bottom to stand level with the boxes and not with their labels.
    filtry->addWidget(BitBtn1, 0, Qt::AlignBottom);
    filtry->addWidget(BitBtn3, 0, Qt::AlignBottom);

    // The list.
    ListViewZestawy = new QTreeWidget(strona);
    ListViewZestawy->setColumnCount(LiczbaKolumnListy);
    ListViewZestawy->setHeaderLabels(NaglowkiListyZestawow());
    ListViewZestawy->setRootIsDecorated(false);
    ListViewZestawy->setUniformRowHeights(true);
    ListViewZestawy->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewZestawy->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewZestawy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewZestawy->setAllColumnsShowFocus(true);
    ListViewZestawy->setContextMenuPolicy(Qt::CustomContextMenu);
    // The view does not take over a delegate it is given, so the list is also named as its parent
    // and deletes it.
    ListViewZestawy->setItemDelegate(new RysowanieWierszy(ListViewZestawy));
    // One width for each column before KolIdz. The loop below reads this array up to KolIdz - 1,
    // so a column added ahead of KolIdz needs an entry here.
    int szerokosci[] = {1, 40, 85, 110, 110, 170, 170, 50, 60, 120};
    // A number column shows the whole 22-digit number whatever the font.
    const int szerokoscNumeru = ListViewZestawy->fontMetrics().horizontalAdvance(QString(22, QLatin1Char('0'))) + 16;
    // The measured width can only widen the column: with a small font the listed width stays.
    szerokosci[KolPierwszy] = std::max(szerokosci[KolPierwszy], szerokoscNumeru);
    szerokosci[KolOstatni] = std::max(szerokosci[KolOstatni], szerokoscNumeru);
    // The selection stays visible while another control has the focus.
    QPalette paleta = ListViewZestawy->palette();
    // Both colour roles are copied from the active state to the inactive one; with the background
    // alone, the text could become hard to read on it.
    for (const QPalette::ColorRole rola : {QPalette::Highlight, QPalette::HighlightedText})
        paleta.setColor(QPalette::Inactive, rola, paleta.color(QPalette::Active, rola));
    ListViewZestawy->setPalette(paleta);
    for (int k = 0; k < KolIdz; ++k) {
        // Every header shows its whole text (the first, empty column stays a sliver).
        const int naglowek = k == KolPusta ? 0 : ListViewZestawy->header()->sectionSizeHint(k);
        ListViewZestawy->setColumnWidth(k, std::max(szerokosci[k], naglowek));
        ListViewZestawy->headerItem()->setTextAlignment(k, RysowanieWierszy::wyrownanie(k));
    }
    // Commands do not need this column: they take the id from the row's item data.
    ListViewZestawy->setColumnHidden(KolIdz, true);

    PopupMenu1 = new QMenu(ListViewZestawy);
    Kopiujdanezestawubeznumerwrecept1 = PopupMenu1->addAction(QStringLiteral("Kopiuj dane zestawu /bez numerów recept/"));
    Wklej1 = PopupMenu1->addAction(
        QStringLiteral("Wklej tylko dane świadczeniodawcy do zaznaczonych zestawów /bez numerów recept/ "));
    Wklejdanewiadczeniodawcydozaznaczonychzestawwbeznumerwrecept1 =
        PopupMenu1->addAction(QStringLiteral("Wklej tylko dane lekarza do zaznaczonych zestawów /bez numerów recept/ "));

    // Commands at the right.
    AdvGlowButton1 = przycisk(QStringLiteral("Recepty kodowane\nzakres numerów recept"), strona);
    AdvGlowButton2 = przycisk(QStringLiteral("Recepty kodowane\nnumery z pliku XML lub XMZ"), strona);
    AdvGlowButtonReceptyNieKodowaneRP = przycisk(QStringLiteral("Recepty niekodowane Rp"), strona);
    AdvGlowButtonReceptyNieKodowaneRpw = przycisk(QStringLiteral("Recepty niekodowane Rpw"), strona);
    AdvGlowButtonRecWetRp = przycisk(QStringLiteral("Recepta weterynaryjna Rp"), strona);
    AdvGlowButtonRecWetRpw = przycisk(QStringLiteral("Recepta weterynaryjna Rpw"), strona);
    ButtonZestawy = przycisk(QStringLiteral("Drukuj zestawy"), strona);
    ButtonDrukuj = przycisk(QStringLiteral("Drukuj zestaw"), strona);
    ButtonDrukuj->setVisible(false);
    ButtonEdytuj = przycisk(QStringLiteral("Edytuj zestaw"), strona);
    ButtonWydrukowany = przycisk(QStringLiteral("Zaznacz jako wydrukowane"), strona);
    // ZaznaczJakoWydrukowany reads this tag from the button that called it: 1 sets the printed
    // mark, 2 clears it. Without a button it works in mode 3, the offer made after printing.
    ButtonWydrukowany->setProperty(kTag, 1);
    ButtonOdblokuj = przycisk(QStringLiteral("Odznacz status [Wydruk]"), strona);
    ButtonOdblokuj->setProperty(kTag, 2);
    ButtonPodziel = przycisk(QStringLiteral("Podziel zestaw"), strona);
    ButtonUsun = przycisk(QStringLiteral("Usuń zestaw/y"), strona);
    Button4 = przycisk(QStringLiteral("Baza lekarzy"), strona);
    Button7 = przycisk(QStringLiteral("Baza świadczeniodawców"), strona);
    BitBtn2 = przycisk(QStringLiteral("Ustawienia drukarki"), strona);
    Button10 = przycisk(QStringLiteral("Ustawienia wydruku recept...."), strona);

    auto* panel = new QVBoxLayout;
    for (QPushButton* p : {AdvGlowButton1, AdvGlowButton2, AdvGlowButtonReceptyNieKodowaneRP,
                           AdvGlowButtonReceptyNieKodowaneRpw, AdvGlowButtonRecWetRp, AdvGlowButtonRecWetRpw})
        panel->addWidget(p);
    panel->addSpacing(12);
    for (QPushButton* p : {ButtonZestawy, ButtonDrukuj, ButtonEdytuj, ButtonWydrukowany, ButtonOdblokuj, ButtonPodziel,
                           ButtonUsun})
        panel->addWidget(p);
    panel->addSpacing(12);
    for (QPushButton* p : {Button4, Button7, BitBtn2, Button10})
        panel->addWidget(p);
    panel->addStretch(1);

    auto* lewa = new QVBoxLayout;
    lewa->addLayout(filtry);
    lewa->addWidget(ListViewZestawy, 1);
    auto* uklad = new QHBoxLayout(strona);
    uklad->addLayout(lewa, 1);
    uklad->addLayout(panel);

    // This one handler keeps the buttons and IdZaznaczonegoZestawu in step with the selection,
    // whether the user or OdswiezListeZestawow changed it.
    connect(ListViewZestawy, &QTreeWidget::itemSelectionChanged, this, [this] { ListViewZestawySelectItem(); });
    dialogs::connectCommand(ListViewZestawy, &QWidget::customContextMenuRequested, this, &TFormDrukRecept::pokazMenu);
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
    dialogs::connectCommand(Kopiujdanezestawubeznumerwrecept1, &QAction::triggered, this,
            [this] { Kopiujdanezestawubeznumerwrecept1Click(); });
    dialogs::connectCommand(Wklej1, &QAction::triggered, this, [this] { Wklej1Click(); });
    dialogs::connectCommand(Wklejdanewiadczeniodawcydozaznaczonychzestawwbeznumerwrecept1, &QAction::triggered, this,
            [this] { Wklejdanewiadczeniodawcydozaznaczonychzestawwbeznumerwrecept1Click(); });
    // One handler serves the five buttons, so each connection passes its own button, by which
    // ReceptyKodowaneClick picks the kind. The pointer is captured by value because the loop
    // variable is gone when the click comes.
    for (QPushButton* p : {AdvGlowButton1, AdvGlowButtonReceptyNieKodowaneRP, AdvGlowButtonReceptyNieKodowaneRpw,
                           AdvGlowButtonRecWetRp, AdvGlowButtonRecWetRpw})
        dialogs::connectCommand(p, &QPushButton::clicked, this, [this, p] { ReceptyKodowaneClick(p); });
    dialogs::connectCommand(ButtonEdytuj, &QPushButton::clicked, this, [this] { ButtonEdytujClick(); });
    // A double click does not look at the state of the edit button, so ButtonEdytujClick tests
    // that itself.
    dialogs::connectCommand(ListViewZestawy, &QTreeWidget::itemDoubleClicked, this, [this] { ButtonEdytujClick(); });
    dialogs::connectCommand(AdvGlowButton2, &QPushButton::clicked, this, &TFormDrukRecept::ck);
    dialogs::connectCommand(ButtonUsun, &QPushButton::clicked, this, [this] { ButtonUsunClick(); });
    // The button is passed as the sender, while DrukujZaznaczony passes null; DrukujZestawy hands
    // this difference on to ParametryListy.
    dialogs::connectCommand(ButtonZestawy, &QPushButton::clicked, this, [this] { DrukujZestawy(ButtonZestawy); });
    dialogs::connectCommand(ButtonDrukuj, &QPushButton::clicked, this, [this] { DrukujZaznaczony(); });
    dialogs::connectCommand(ButtonWydrukowany, &QPushButton::clicked, this, [this] { ZaznaczJakoWydrukowany(ButtonWydrukowany); });
    dialogs::connectCommand(ButtonOdblokuj, &QPushButton::clicked, this, [this] { ZaznaczJakoWydrukowany(ButtonOdblokuj); });
    dialogs::connectCommand(ButtonPodziel, &QPushButton::clicked, this, [this] { ButtonPodzielClick(); });
    dialogs::connectCommand(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    dialogs::connectCommand(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    dialogs::connectCommand(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    dialogs::connectCommand(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    dialogs::connectCommand(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    dialogs::connectCommand(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    dialogs::connectCommand(AdvEditLekNAz, &QLineEdit::returnPressed, this, [this] { BitBtn1Click(); });
    dialogs::connectCommand(AdvEditSw, &QLineEdit::returnPressed, this, [this] { BitBtn1Click(); });
    // Only the user's choice searches; lists set from code do not.
    for (QComboBox* c : {AdvComboBoxData, AdvComboBoxWydruk, AdvComboBoxSort})
        dialogs::connectCommand(c, &QComboBox::activated, this, [this] { BitBtn1Click(); });
    return strona;
}

// --- the list of sets ------------------------------------------------------------------------

namespace {
// Each row keeps the set's id, printed flag, count and numbers as item data, filled from the row
// in one place; the commands decide from these, never from the texts shown.
enum RolaWiersza : int { RolaIdz = Qt::UserRole, RolaDruk, RolaIlosc, RolaPierwszy, RolaOstatni };

void ZapiszDaneWiersza(QTreeWidgetItem* w, const DaneWierszaZestawu& d)
{
    // All roles are kept on column 0, whichever column they describe, and the readers below ask
    // column 0 too.
    w->setData(0, RolaIdz, d.idz);
    w->setData(0, RolaDruk, d.druk);
    w->setData(0, RolaIlosc, d.recepty_ilosc);
    w->setData(0, RolaPierwszy, d.recepty_start);
    w->setData(0, RolaOstatni, d.recepty_end);
}
} // namespace

// Gives -1 for a null row or one without an id. `ok` tells callers that gather ids for a change in
// the database to leave such a row out.
int TFormDrukRecept::IdWiersza(const QTreeWidgetItem* wiersz, bool* ok)
{
    const QVariant v = wiersz ? wiersz->data(0, RolaIdz) : QVariant();
    if (ok)
        *ok = v.isValid();
    return v.isValid() ? v.toInt() : -1;
}

bool TFormDrukRecept::WierszWydrukowany(const QTreeWidgetItem* wiersz)
{
    return wiersz && wiersz->data(0, RolaDruk).toBool();
}

int TFormDrukRecept::IloscWiersza(const QTreeWidgetItem* wiersz)
{
    return wiersz ? wiersz->data(0, RolaIlosc).toInt() : 0;
}

// Gathers what the list knows of a set without asking the database. The names are the cell texts;
// the numbers and the count are the stored item data, so they do not depend on how the cells are
// formatted.
ZestawZListy TFormDrukRecept::ZestawWiersza(const QTreeWidgetItem* wiersz)
{
    if (!wiersz)
        return {};
    return {IdWiersza(wiersz),
            wiersz->text(KolLekarz),
            wiersz->text(KolSwiadczeniodawca),
            wiersz->data(0, RolaPierwszy).toString(),
            wiersz->data(0, RolaOstatni).toString(),
            IloscWiersza(wiersz)};
}

QList<QTreeWidgetItem*> TFormDrukRecept::ZaznaczoneWiersze() const
{
    // Walks the rows from top to bottom instead of using selectedItems(), which promises no order.
    // Callers rely on this when they take the first or the last selected set.
    QList<QTreeWidgetItem*> wynik;
    const int n = ListViewZestawy->topLevelItemCount();
    for (int i = 0; i < n; ++i) {
        QTreeWidgetItem* w = ListViewZestawy->topLevelItem(i);
        if (w->isSelected())
            wynik << w;
    }
    return wynik;
}

// Switches the commands that work on selected sets. The buttons for new sets, the import, the
// registers and the settings are not in the group, so they stay usable with an empty list.
void TFormDrukRecept::wlaczPolecenia(bool wlacz)
{
    for (QPushButton* p : {ButtonDrukuj, ButtonEdytuj, ButtonUsun, ButtonWydrukowany, ButtonOdblokuj, ButtonZestawy,
                           ButtonPodziel})
        p->setEnabled(wlacz);
}

// Reloads the list with the current filters and selects the set `id`. With -1, or when that set is
// not among the results, the first row is selected instead.
void TFormDrukRecept::OdswiezListeZestawow(int id)
{
    TWaitCursor czekaj;
    // Repainting is held back until the last line, so the user does not see the list empty and
    // half filled. No path may return before updates are switched on again.
    ListViewZestawy->setUpdatesEnabled(false);
    {
        // Clearing must not run ListViewZestawySelectItem on a list being emptied; its work is
        // done by hand after this block. The blockers end with the block, because the selection
        // made further down has to be signalled.
        const QSignalBlocker blokada(ListViewZestawy);
        const QSignalBlocker blokadaZaznaczenia(ListViewZestawy->selectionModel());
        ListViewZestawy->clear();
    }
    // When the query fails or finds nothing, this stays the final state: commands off and no set
    // selected.
    wlaczPolecenia(false);
    IdZaznaczonegoZestawu = -1;

    FiltrZestawow filtr;
    filtr.lekarz = AdvEditLekNAz->text();
    filtr.swiadczeniodawca = AdvEditSw->text();
    filtr.wydruk = AdvComboBoxWydruk->currentIndex();
    filtr.data = AdvComboBoxData->currentIndex();
    filtr.sortowanie = AdvComboBoxSort->currentIndex();
    const ZapytanieSQL zapytanie = ZapytanieListyZestawow(filtr, QDate::currentDate(),
                                                               DataModuleFak ? PoliczNazwy(*DataModuleFak, filtr) : LiczbyNazw{});

    QTreeWidgetItem* wybrany = nullptr;
    if (DataModuleFak && DataModuleFak->WykonajSQL(zapytanie.sql, true, zapytanie.parametry)) {
        const jet::Dataset& q = DataModuleFak->ADOQuery;
        // Rows beyond the limit are not shown, so a set can match the filter and still be absent
        // from the list.
        const int n = std::min(q.recordCount(), MaksWierszyListyZestawow);
        QList<QTreeWidgetItem*> wiersze;
        wiersze.reserve(n);
        for (int r = 0; r < n; ++r) {
            // The dataset counts rows from 0 and the user from 1, hence r + 1 for the number
            // shown.
            auto* w = new QTreeWidgetItem(TekstyWierszaZestawu(q, r, r + 1));
            ZapiszDaneWiersza(w, CzytajWierszZestawu(q, r));
            if (!wybrany && id != -1 && IdWiersza(w) == id)
                wybrany = w;
            wiersze << w;
        }
        // Added in one call, which costs the view far less than a change for each row.
        ListViewZestawy->addTopLevelItems(wiersze);
        if (!wybrany && !wiersze.isEmpty())
            wybrany = wiersze.first();
    }
    if (wybrany) {
        // Makes the row current and selects it whole in one step. This signals the change, so
        // ListViewZestawySelectItem stores the id and switches on the commands that fit the row.
        ListViewZestawy->selectionModel()->setCurrentIndex(ListViewZestawy->indexFromItem(wybrany),
                                                           QItemSelectionModel::ClearAndSelect |
                                                               QItemSelectionModel::Rows);
        ListViewZestawy->scrollToItem(wybrany);
        // A search started with Enter leaves the cursor in its filter, so the user can type on.
        if (!AdvEditLekNAz->hasFocus() && !AdvEditSw->hasFocus())
            ListViewZestawy->setFocus();
    }
    ListViewZestawy->setUpdatesEnabled(true);
}

// Decides from the selection which commands are allowed. They are first switched together, then
// narrowed, so the order of the steps below matters.
void TFormDrukRecept::ListViewZestawySelectItem()
{
    const QList<QTreeWidgetItem*> zaznaczone = ZaznaczoneWiersze();
    const int n = int(zaznaczone.size());
    QTreeWidgetItem* biezacy = ListViewZestawy->currentItem();
    // The current row need not be selected: a Ctrl+click that takes a row out of the selection
    // leaves it current. The first selected row then stands in for it.
    if (!biezacy || !biezacy->isSelected())
        biezacy = n > 0 ? zaznaczone.first() : nullptr;
    IdZaznaczonegoZestawu = biezacy ? IdWiersza(biezacy) : -1;

    wlaczPolecenia(n > 0);
    ButtonEdytuj->setEnabled(n == 1);
    const bool wydrukowany = n == 1 && WierszWydrukowany(zaznaczone.first());
    // Splitting needs exactly one set, not yet printed, with more forms than the first part takes;
    // otherwise the second part would be empty.
    ButtonPodziel->setEnabled(n == 1 && IloscWiersza(zaznaczone.first()) > RozmiarCzesciPodzialu && !wydrukowany);
    // With several rows both marking buttons stay on, because the rows may be mixed and
    // ZaznaczJakoWydrukowany picks out those that fit.
    if (n == 1) {
        ButtonWydrukowany->setEnabled(!wydrukowany);
        ButtonOdblokuj->setEnabled(wydrukowany);
    }
}

void TFormDrukRecept::ReceptyKodowaneClick(QObject* sender)
{
    if (!FormReceptyZakres || !DataModuleFak)
        return;
    // AdvGlowButton1 matches none of the tests below and so keeps this kind.
    int rodzaj = RodzajZestawu::Kodowane;
    if (sender == AdvGlowButtonReceptyNieKodowaneRP)
        rodzaj = RodzajZestawu::PusteRp;
    else if (sender == AdvGlowButtonReceptyNieKodowaneRpw)
        rodzaj = RodzajZestawu::PusteRpw;
    else if (sender == AdvGlowButtonRecWetRp)
        rodzaj = RodzajZestawu::WetRp;
    else if (sender == AdvGlowButtonRecWetRpw)
        rodzaj = RodzajZestawu::WetRpw;
    _DaneRecepty zestaw = NowyZestaw(rodzaj);
    // Stored from the editor, which stays open with what was typed when the store fails.
    FormReceptyZakres->WczytajZestaw(zestaw, [](_DaneRecepty& z) { return ZapiszZestawZEdytora(*DataModuleFak, -1, z); });
    // Only the result 1 reloads the list; any other leaves the rows and the selection as they
    // were.
    if (dialogs::execModal(FormReceptyZakres) == 1)
        OdswiezListeZestawow(zestaw.idz);
}

void TFormDrukRecept::ButtonEdytujClick()
{
    // The button is enabled for exactly one selected row, so its state also stops a double click
    // while several rows are selected.
    if (!ButtonEdytuj->isEnabled() || !FormReceptyZakres || !DataModuleFak)
        return;
    const QList<QTreeWidgetItem*> zaznaczone = ZaznaczoneWiersze();
    if (zaznaczone.isEmpty()) {
        dialogs::message(komunikaty_zestawu::WybierzDoEdycji);
        return;
    }
    const int id = IdWiersza(zaznaczone.first());
    _DaneRecepty zestaw;
    if (!DataModuleFak->WczytajZestawZBazy(id, zestaw)) {
        dialogs::message(komunikaty_zestawu::NieWczytano);
        return;
    }
    // The user's changes must not vanish without a word: a refused write is told, the stored set
    // stays as it was and the editor keeps what was typed. `zestaw` stays as read until stored: a
    // set another program changed meanwhile is not written over.
    FormReceptyZakres->WczytajZestaw(
        zestaw, [&zestaw, id](_DaneRecepty& z) { return ZapiszZestawZEdytora(*DataModuleFak, id, z, &zestaw); });
    // The callback holds `zestaw` by reference, so the editor has to finish while this method is
    // still running.
    dialogs::execModal(FormReceptyZakres);
    // Reloaded whatever the result, since the stored set may differ from its row even when the
    // user saved nothing.
    OdswiezListeZestawow(id);
}


void TFormDrukRecept::ButtonUsunClick()
{
    TWaitCursor czekaj;
    const QList<QTreeWidgetItem*> zaznaczone = ZaznaczoneWiersze();
    if (zaznaczone.isEmpty()) {
        dialogs::message(QStringLiteral("Wybierz zestaw do usunięcia!"));
        return;
    }
    if (dialogs::question(QStringLiteral("Czy chcesz usunąć zaznaczone zestawy? Liczba do usunięcia: ") +
                          QString::number(zaznaczone.size())) != dialogs::Yes)
        return;
    QList<int> identyfikatory;
    for (const QTreeWidgetItem* w : zaznaczone) {
        bool ok = false;
        const int id = IdWiersza(w, &ok);
        if (ok)
            identyfikatory << id;
    }
    // The sets go in one call, and the message tells the user that a failure left them unchanged.
    // The list is reloaded in either case.
    if (DataModuleFak && !UsunZestawy(*DataModuleFak, identyfikatory))
        dialogs::message(DataModuleFak->DopiszPowod(
            QStringLiteral("Nie można usunąć zaznaczonych zestawów z bazy danych. Zestawy pozostały bez zmian.")));
    OdswiezListeZestawow(-1);
}

// Marks sets as printed (1), clears the mark (2) or offers the mark after printing (3, without a
// sender). Modes 1 and 2 work on the selected rows; mode 3 does so only when DrukujZestawy left no
// list of printed sets.
void TFormDrukRecept::ZaznaczJakoWydrukowany(QObject* sender)
{
    const int tryb = sender ? sender->property(kTag).toInt() : 3;
    if (tryb == 3 && m_wydrukowane) {
        // The list is taken out of the member before the call, so it serves one offer only and a
        // later call cannot mark the same paper again.
        OznaczPoWydruku(std::exchange(m_wydrukowane, std::nullopt).value());
        return;
    }
    TWaitCursor czekaj;
    const QList<QTreeWidgetItem*> zaznaczone = ZaznaczoneWiersze();
    if (zaznaczone.isEmpty()) {
        dialogs::message(QStringLiteral("Nie wybrano żadnego zestawu!"));
        return;
    }
    QList<ZestawZListy> wybrane;
    int ostatni = -1;
    for (const QTreeWidgetItem* w : zaznaczone) {
        bool ok = false;
        const int id = IdWiersza(w, &ok);
        if (!ok)
            continue;
        // Noted before the filter below, so the reload can return to the last selected row even
        // when that set needs no change.
        ostatni = id;
        const bool wydrukowany = WierszWydrukowany(w);
        // Takes only the rows whose mark would change. With two printed sets and one unprinted
        // selected, mode 1 takes one set and mode 2 takes two; the question shows that number.
        if (((tryb == 1 || tryb == 3) && !wydrukowany) || (tryb == 2 && wydrukowany))
            wybrane << ZestawWiersza(w);
    }
    const QString liczba = QString::number(wybrane.size());
    QString pytanie;
    if (tryb == 2)
        pytanie = QStringLiteral("Czy chcesz odblokować wybrane zestawy aby je można było ponownie wydrukować?\r\n\r\n"
                                 "Liczba zestawów do odblokowania: ") +
                  liczba;
    else if (tryb == 1)
        pytanie = QStringLiteral("Czy chcesz zaznaczyć że wybrane zestawy zostały wydrukowane?\r\n\r\nLiczba zestawów: ") +
                  liczba;
    else
        pytanie = QStringLiteral("Czy chcesz zaznaczyć wydrukowane zestawy jako wydrukowane?\r\n\r\nLiczba zestawów: ") +
                  liczba;
    if (dialogs::question(pytanie) != dialogs::Yes)
        return;
    // Only a set still on the numbers the row shows is marked: another program may have moved
    // the set onto numbers never printed, or deleted it, since the list was filled.
    QList<ZestawInnyNizNaLiscie> inne;
    // `tryb != 2` is the new state of the mark: true sets it, false clears it. Sets that no longer
    // agree with their rows come back in `inne` and are not a failure.
    if (DataModuleFak &&
        !UstawZestawyWydrukowane(*DataModuleFak, wybrane, tryb != 2, QDateTime::currentDateTime(), inne))
        dialogs::message(DataModuleFak->DopiszPowod(
            QStringLiteral("Nie można zapisać zmian w bazie danych. Zestawy pozostały bez zmian.")));
    if (inne.isEmpty()) {
        OdswiezListeZestawow(ostatni);
        return;
    }
    // The list shows the sets as stored while the user reads which were left as they were.
    odswiezZachowujacZaznaczenie();
    dialogs::message(KomunikatInnychNizNaLiscie(inne, tryb != 2));
}

// Offers the mark for sets that went to paper, in two steps: a forecast for the question, then the
// mark itself. The selection in the list is not used, except to choose the row shown when nothing
// was printed.
void TFormDrukRecept::OznaczPoWydruku(const QList<WydrukZestawu>& wydrukowane)
{
    TWaitCursor czekaj;
    // Worked out before anything reloads the list, as a reload replaces IdZaznaczonegoZestawu.
    const int doPokazania = wydrukowane.isEmpty() ? IdZaznaczonegoZestawu : wydrukowane.last().zestaw.idz;
    if (!DataModuleFak)
        return;
    // The question counts the sets the mark would mark as they are stored now (a split's new part
    // too, a set printed only in part not); the mark decides again under its write lock.
    int ile = 0;
    QList<ZestawPoWydruku> zmienione;
    if (!PrzewidzOznaczeniePoWydruku(*DataModuleFak, wydrukowane, ile, zmienione)) {
        dialogs::message(DataModuleFak->DopiszPowod(
            QStringLiteral("Nie można odczytać zestawów z bazy danych. Zestawy pozostały bez zmian.")));
        return;
    }
    // Nothing to mark: what this paper means is still told.
    if (ile == 0) {
        if (!zmienione.isEmpty())
            dialogs::message(KomunikatZmienionychPoWydruku(zmienione));
        OdswiezListeZestawow(doPokazania);
        return;
    }
    if (dialogs::question(QStringLiteral("Czy chcesz zaznaczyć wydrukowane zestawy jako wydrukowane?\r\n\r\n"
                                         "Liczba zestawów: ") +
                          QString::number(ile)) != dialogs::Yes)
        return;
    // `zmienione` is handed over again because the sets may have changed while the question was
    // open; the message has to fit what the mark found, not the forecast.
    if (!OznaczWydrukowaneZestawy(*DataModuleFak, wydrukowane, QDateTime::currentDateTime(), zmienione))
        dialogs::message(DataModuleFak->DopiszPowod(
            QStringLiteral("Nie można zapisać zmian w bazie danych. Zestawy pozostały bez zmian.")));
    else if (!zmienione.isEmpty())
        dialogs::message(KomunikatZmienionychPoWydruku(zmienione));
    OdswiezListeZestawow(doPokazania);
}

// Reloads the list and restores a selection of several rows, which OdswiezListeZestawow alone
// would reduce to one.
void TFormDrukRecept::odswiezZachowujacZaznaczenie()
{
    // The ids are collected first: the reload deletes the row items, so their pointers cannot be
    // used after it.
    QList<int> wybrane;
    for (const QTreeWidgetItem* w : ZaznaczoneWiersze())
        wybrane << IdWiersza(w);
    OdswiezListeZestawow(IdZaznaczonegoZestawu);
    // Only those sets: where the set selected last is gone, the first row the refresh chose is not
    // selected with them, or the next command would take a set the user never chose.
    for (int i = 0; i < ListViewZestawy->topLevelItemCount(); ++i) {
        QTreeWidgetItem* w = ListViewZestawy->topLevelItem(i);
        // Sets no longer in the list simply find no row. Each change is signalled, so the commands
        // and IdZaznaczonegoZestawu follow the restored selection, and when no set is left the
        // commands go off.
        w->setSelected(wybrane.contains(IdWiersza(w)));
    }
}

// Splits one set in two after asking. The work is done by PodzielZestaw; this method turns its
// result into a message and decides whether the list has to be reloaded.
void TFormDrukRecept::ButtonPodzielClick()
{
    const QList<QTreeWidgetItem*> zaznaczone = ZaznaczoneWiersze();
    if (zaznaczone.size() != 1 || !DataModuleFak)
        return;
    const int ilosc = IloscWiersza(zaznaczone.first());
    const int id = IdWiersza(zaznaczone.first());
    if (dialogs::question(QStringLiteral("Czy chcesz podzielić zaznaczony zestaw na dwa zestawy?\n\nPierwszy zestaw: ") +
                          QString::number(RozmiarCzesciPodzialu) + QStringLiteral(" recept\nDrugi zestaw: ") +
                          QString::number(ilosc - RozmiarCzesciPodzialu) + QStringLiteral(" recept")) != dialogs::Yes)
        return;
    // Only a finished split and a set found already printed reload the list. The other results
    // return early and leave the rows and the selection in place.
    switch (PodzielZestaw(*DataModuleFak, id, ilosc)) {
    case WynikPodzialu::BrakZestawu:
        dialogs::message(QStringLiteral("Nie można wczytać zestawu recept z bazy danych"));
        return;
    case WynikPodzialu::Wydrukowany:
        // Marked in another program since the list was filled: the list shows it as stored.
        dialogs::message(QStringLiteral("Zestaw został już oznaczony jako wydrukowany (być może w innym programie). "
                                        "Wydrukowanego zestawu nie można podzielić."));
        OdswiezListeZestawow(id);
        return;
    case WynikPodzialu::ListaNumerow:
        return;
    case WynikPodzialu::BledneZakresy:
        dialogs::message(QStringLiteral("Błędne zakresy numerów recept przed i po wstępnym podziale. "
                                        "Zestawu nie można podzielić."));
        return;
    case WynikPodzialu::NieZapisano:
        dialogs::message(DataModuleFak->DopiszPowod(QStringLiteral("Nie można zapisać podzielonego zestawu w bazie danych. "
                                                                   "Zestaw pozostał bez zmian.")));
        return;
    case WynikPodzialu::Podzielono:
        break;
    }
    OdswiezListeZestawow(id);
}

void TFormDrukRecept::pokazMenu(const QPoint& pozycja)
{
    // An item view reports the point relative to its viewport and not to the whole widget with its
    // header, so the viewport has to convert it.
    PopupMenu1->popup(ListViewZestawy->viewport()->mapToGlobal(pozycja));
}

void TFormDrukRecept::PopupMenu1Popup()
{
    const int n = int(ZaznaczoneWiersze().size());
    // Set each time the menu is about to open, because the selection may have changed since the
    // last time. Copying needs one clear source, pasting at least one target and a copied set; -1
    // means none was copied.
    Kopiujdanezestawubeznumerwrecept1->setEnabled(n == 1);
    Wklej1->setEnabled(IdSkopiowanegoZestawu != -1 && n >= 1);
}

void TFormDrukRecept::Kopiujdanezestawubeznumerwrecept1Click()
{
    const QList<QTreeWidgetItem*> zaznaczone = ZaznaczoneWiersze();
    // Only the id is remembered, not the data. Pasting therefore reads the set as it is stored at
    // that moment, and fails if it can no longer be loaded.
    if (zaznaczone.size() == 1)
        IdSkopiowanegoZestawu = IdWiersza(zaznaczone.first());
}

void TFormDrukRecept::Wklej1Click()
{
    wklej(true);
}

void TFormDrukRecept::Wklejdanewiadczeniodawcydozaznaczonychzestawwbeznumerwrecept1Click()
{
    wklej(false);
}

// Copies one group of data, the provider's or the doctor's, from the remembered set into the
// selected ones and reports how many were stored.
void TFormDrukRecept::wklej(bool swiadczeniodawca)
{
    if (IdSkopiowanegoZestawu == -1 || !DataModuleFak)
        return;
    QList<int> cele;
    for (const QTreeWidgetItem* w : ZaznaczoneWiersze()) {
        bool ok = false;
        const int id = IdWiersza(w, &ok);
        if (ok)
            cele << id;
    }
    const int zapisane = WklejDaneZestawu(
        *DataModuleFak, IdSkopiowanegoZestawu, cele,
        swiadczeniodawca ? GrupaDanychZestawu::Swiadczeniodawca : GrupaDanychZestawu::Lekarz);
    // A negative result means the source could not be loaded; from 0 up it is the number of sets
    // stored.
    if (zapisane < 0) {
        dialogs::message(QStringLiteral("Nie można wczytać skopiowanego zestawu recept z bazy danych"));
        return;
    }
    QString tekst = QStringLiteral("Liczba zestawów zmodyfikowanych: ") + QString::number(zapisane);
    // The source may be among the selected sets and is not counted as a target. With five
    // selected, the source included, four are expected; if three were stored, the message speaks
    // of one left unchanged.
    const int oczekiwane = int(cele.size() - cele.count(IdSkopiowanegoZestawu));
    if (zapisane < oczekiwane)
        tekst = DataModuleFak->DopiszPowod(tekst + QStringLiteral("\n\nNie można zapisać zmian w bazie danych. "
                                                                  "Liczba zestawów pozostawionych bez zmian: ") +
                                           QString::number(oczekiwane - zapisane));
    dialogs::message(tekst);
    OdswiezListeZestawow(IdSkopiowanegoZestawu);
}

void TFormDrukRecept::BitBtn1Click()
{
    // The set selected now is asked for again, so it stays selected if the new filter still finds
    // it.
    OdswiezListeZestawow(IdZaznaczonegoZestawu);
}

// Puts the filters back to their starting values but leaves the chosen sort order. Setting a list
// from code does not search, so the search is started once at the end.
void TFormDrukRecept::BitBtn3Click()
{
    AdvComboBoxData->setCurrentIndex(DataOstatnie7);
    AdvEditLekNAz->clear();
    AdvEditSw->clear();
    AdvComboBoxWydruk->setCurrentIndex(WydrukWszystkie);
    BitBtn1Click();
}

void TFormDrukRecept::Button4Click()
{
    if (!FormBazaLekarzy)
        return;
    // The mode is set before each opening, as the window is shared and may still hold the one from
    // another use.
    FormBazaLekarzy->UstawTrybWyboru(false);
    dialogs::execModal(FormBazaLekarzy);
}

void TFormDrukRecept::Button7Click()
{
    if (!FormBazaSwiadczeniodawcow)
        return;
    FormBazaSwiadczeniodawcow->UstawTrybWyboru(false);
    dialogs::execModal(FormBazaSwiadczeniodawcow);
}

void TFormDrukRecept::Button10Click()
{
    AdvOfficePager1->setCurrentWidget(AdvOfficePageUstawienia);
}

void TFormDrukRecept::Button11Click()
{
    AdvOfficePager1->setCurrentWidget(AdvOfficePageRecepty);
}

// --- the window and its settings page ------------------------------------------------------

void TFormDrukRecept::FormActivate()
{
    setWindowTitle(dialogs::applicationTitle() + QStringLiteral(" v. ") + gWersjaProgramu);
    AdvOfficePageUstawienia->Pokaz(UstawieniaZeZmiennych());
    // A stored index outside the items leaves the list without a chosen item: no date condition.
    const int data = gFiltrZestawyData;
    // This does not search, so the list is loaded once, by the next line, with the stored date
    // filter already in place.
    AdvComboBoxData->setCurrentIndex(data >= 0 && data < AdvComboBoxData->count() ? data : -1);
    OdswiezListeZestawow(-1);
}

void TFormDrukRecept::FormClose()
{
    // Counterpart of FormActivate: the settings page and the date filter are put back where the
    // next opening reads them. The other filters are not stored here.
    ZapiszUstawieniaPrzyZamknieciu(AdvOfficePageUstawienia->Odczytaj());
    // May be -1 when no item is chosen, which FormActivate accepts.
    gFiltrZestawyData = AdvComboBoxData->currentIndex();
}

void TFormDrukRecept::BitBtn2Click()
{
    AdvOfficePageUstawienia->BitBtn2Click();
}

// --- window events ---------------------------------------------------------------------------

void TFormDrukRecept::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored. Loading again then would overwrite settings typed on the page but not yet stored.
    if (!event->spontaneous())
        FormActivate();
}

void TFormDrukRecept::done(int r)
{
    // QDialog leads accept, reject and the close box through done(), so storing here covers them
    // all. It comes first, while the window is still open and its controls hold the values.
    FormClose();
    QDialog::done(r);
}

void TFormDrukRecept::keyPressEvent(QKeyEvent* event)
{
    // The working window stays open on Escape; it closes with its close box.
    if (event->key() == Qt::Key_Escape) {
        // Returning here keeps the key from QDialog, which would reject the dialog on Escape.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormDrukRecept::ck()
{
    // The import gets the reload as a callback that takes the id of the set to select, so it needs
    // to know nothing of the list.
    OknoImportu okno{Wniosek, PamiecDomyslnego, this, [this](int id) { OdswiezListeZestawow(id); }};
    ImportujPlikNumerow(okno);
}

bool TFormDrukRecept::WczytajPlikXML(const QString& sciezka)
{
    // The leading :: is needed because this method hides the free function of the same name.
    return ::WczytajPlikXML(sciezka, Wniosek, gMiejsca);
}
