// The print window: the list of prescription sets and the print-settings page.
#include "sets/FormDrukRecept.h"

#include "data/DataModuleFak.h"
#include "data/Ustawienia.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WaitCursor.h"
#include "platform/printer/Printer.h"
#include "printing/Drukarki.h"
#include "registers/FormBazaLekarzy.h"
#include "registers/FormBazaSwiadczeniodawcow.h"
#include "sets/GeometriaWydruku.h"
#include "sets/ListaZestawow.h"
#include "sets/OperacjeNaZestawach.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

TFormDrukRecept* FormDrukRecept = nullptr;

namespace {

const char* const kTag = "Tag";

// Rows alternate between two pale yellows; the selected rows' text is bold and a little smaller.
class RysowanieWierszy : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Grid lines between the cells.
    void paint(QPainter* painter, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override
    {
        QStyledItemDelegate::paint(painter, opcje, indeks);
        painter->save();
        painter->setPen(QColor(208, 208, 208));
        painter->drawLine(opcje.rect.topRight(), opcje.rect.bottomRight());
        painter->drawLine(opcje.rect.bottomLeft(), opcje.rect.bottomRight());
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem* opcje, const QModelIndex& indeks) const override
    {
        QStyledItemDelegate::initStyleOption(opcje, indeks);
        opcje->backgroundBrush = QColor(255, 255, indeks.row() % 2 == 0 ? 225 : 253);
        const bool zaznaczony = opcje->state & QStyle::State_Selected;
        opcje->font.setBold(zaznaczony);
        opcje->font.setPointSize(zaznaczony ? 8 : 9);
        opcje->displayAlignment = wyrownanie(indeks.column());
    }

public:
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

// Controls of the settings page bound to their settings variables. "Stored at close" values go
// back into their variable whenever the window closes; the others only with a print.
struct PoleCalkowite {
    QLineEdit* TFormDrukRecept::*pole;
    int* zmienna;
    bool przyZamknieciu;
};
const PoleCalkowite kPolaCalkowite[] = {
    {&TFormDrukRecept::AdvEditRecWys, &gRecDrukWysokosc, false},
    {&TFormDrukRecept::AdvEditWysRamkaDaneLekarz, &gRecDrukRamkaDolna, false},
    {&TFormDrukRecept::AdvEditOdstepStopka, &gRecDrukOdstepStopka, false},
    {&TFormDrukRecept::AdvEditWysRamkaPacjent, &gRecDrukRamkaPacjent, false},
    {&TFormDrukRecept::AdvEditZwiekszRamkeDaneLekarza, &gRecZwiekszRamkeDaneLekarza, false},
    {&TFormDrukRecept::AdvEditWysRamkaSwiadczeniodawca, &gRecDrukRamkaGorna, false},
    {&TFormDrukRecept::AdvEditOdstepRegon, &gOdstepRegon, true},
    {&TFormDrukRecept::AdvEditWysRamkaDataWystawienia, &gRecDrukRamkaDataWystawienia, false},
    {&TFormDrukRecept::AdvEditSzerRamkaOddzial, &gRecDrukSzerokoscOddzial, false},
    {&TFormDrukRecept::AdvEditWysokoscPolaNaLek, &WysokoscPolaLeku2021, true},
    {&TFormDrukRecept::AdvEditWysokoscPolaNaLekOdstep, &WysokoscPolaLekuOdstep, true},
    {&TFormDrukRecept::AdvEditRecMargY, &gRecDrukMargY, false},
    {&TFormDrukRecept::AdvEditPrzesuniecieDolnejLiniiRecept, &gOdstepDrugiejLiniiRecept, true},
};

struct PoleMilimetrow {
    QLineEdit* TFormDrukRecept::*pole;
    double* zmienna;
};
const PoleMilimetrow kPolaMilimetrow[] = {
    {&TFormDrukRecept::AdvEditRecSzer, &gRecDrukSzerokosc},
    {&TFormDrukRecept::AdvEditRecMargX, &gRecDrukMargX},
    {&TFormDrukRecept::AdvEditOdstep, &gRecDrukOdstep},
};

struct PoleTekstowe {
    QLineEdit* TFormDrukRecept::*pole;
    QString* zmienna;
};
const PoleTekstowe kPolaTekstowe[] = {
    {&TFormDrukRecept::AdvEditPrefiksPWZ, &ReceptyPrefiksPWZ},
    {&TFormDrukRecept::AdvEditPrefiksTELEFON, &ReceptyPrefiksTELEFON},
    {&TFormDrukRecept::AdvEditStopka1, &ReceptyStopka},
    {&TFormDrukRecept::AdvEditStopka2, &ReceptyStopka2},
};

struct PoleWyboru {
    QCheckBox* TFormDrukRecept::*pole;
    bool* zmienna;
};
const PoleWyboru kPolaWyboru[] = {
    {&TFormDrukRecept::AdvOfficeCheckBoxRamka, &ReceptyRamka},
    {&TFormDrukRecept::AdvOfficeCheckBoxRysujLinie, &ReceptyElementyGraf},
    {&TFormDrukRecept::AdvOfficeCheckBoxPogrubioneLinie, &ReceptyDrukujPogrubioneLinie},
    {&TFormDrukRecept::AdvOfficeCheckBoxLiniePodzialu, &ReceptyLiniePodzialow},
    {&TFormDrukRecept::AdvOfficeCheckBoxCentrujSwiadcz, &CentrujNaglowek},
    {&TFormDrukRecept::AdvOfficeCheckBoxDrukujPESEL, &gDrukujPESEL},
    {&TFormDrukRecept::AdvOfficeCheckBoxDrukuNumerPWZ, &gReceptaDrukujPWZPodKodem},
    {&TFormDrukRecept::AdvOfficeCheckBoxDrukujKodPWZ_REGON_ZAKOD, &gKodPWZ_REGON_ZAKOD},
    {&TFormDrukRecept::AdvOfficeCheckBoxPokwitowanie, &DrukujPokwitowanie},
    {&TFormDrukRecept::AdvOfficeCheckBoxWetKodKreskowy, &ReceptyWetKodKreskowy},
    {&TFormDrukRecept::AdvOfficeCheckBoxWetRpwRoz, &ReceptyWetRpwRoz},
    {&TFormDrukRecept::AdvOfficeCheckBoxWetBezZielonegoPaska, &ReceptyWetBezZielonegoPaska},
};

struct PoleListy {
    QComboBox* TFormDrukRecept::*pole;
    int* zmienna;
    bool przyZamknieciu;
};
const PoleListy kPolaListy[] = {
    {&TFormDrukRecept::AdvComboBoxLiczbaRecept, &ReceptyLiczba, true},
    {&TFormDrukRecept::AdvComboBoxLiczbaReceptWBloczku, &gWielkoscBloczka, true},
    {&TFormDrukRecept::AdvComboBoxNumeracjaBloczkow, &gNumerujBloczkiINT, false},
    {&TFormDrukRecept::AdvOfficeCheckBoxStosCombo, &ReceptyStosNowe, true},
    {&TFormDrukRecept::AdvComboBoxOkladkaBloczka, &ReceptyDrukujOkladkeBloczka, true},
    {&TFormDrukRecept::AdvComboBoxWysokosc, &gStopkaFont, true},
    {&TFormDrukRecept::AdvComboBoxData, &gFiltrZestawyData, true},
};

QPushButton* przycisk(const QString& napis, QWidget* rodzic)
{
    auto* p = new QPushButton(napis, rodzic);
    // Enter in a filter edit searches; it must not also press a button.
    p->setAutoDefault(false);
    return p;
}

QComboBox* lista(const QStringList& pozycje, QWidget* rodzic)
{
    auto* c = new QComboBox(rodzic);
    c->addItems(pozycje);
    // Long items show in the open list; the closed box keeps a moderate width.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(std::min<int>(16, int(std::max_element(pozycje.begin(), pozycje.end(),
                                                                         [](const QString& a, const QString& b) {
                                                                             return a.size() < b.size();
                                                                         })->size())));
    return c;
}

QLineEdit* poleLiczby(QWidget* rodzic, bool zUlamkiem)
{
    auto* e = new QLineEdit(rodzic);
    const QString wzorzec = zUlamkiem ? QStringLiteral("-?[0-9]{0,4}([.,][0-9]{0,2})?") : QStringLiteral("-?[0-9]{0,5}");
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(wzorzec), e));
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000,00")) + 16);
    return e;
}

QColor kolorZWindows(int kolor)
{
    return QColor(kolor & 0xFF, (kolor >> 8) & 0xFF, (kolor >> 16) & 0xFF);
}

int kolorDoWindows(const QColor& kolor)
{
    return kolor.red() | (kolor.green() << 8) | (kolor.blue() << 16);
}

} // namespace

TFormDrukRecept::TFormDrukRecept(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    auto* tytul = new QLabel(QStringLiteral("<b>Moduł drukowania recept</b>"), this);
    tytul->setAlignment(Qt::AlignCenter);

    AdvOfficePager1 = new QTabWidget(this);
    AdvOfficePageRecepty = zbudujStroneZestawow();
    AdvOfficePageUstawienia = zbudujStroneUstawien();
    AdvOfficePager1->addTab(AdvOfficePageRecepty, QStringLiteral("         Zestawy recept         "));
    AdvOfficePager1->addTab(AdvOfficePageUstawienia, QStringLiteral("   Ustawienia  wydruku recept "));

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(tytul);
    uklad->addWidget(AdvOfficePager1, 1);
    resize(1320, 760);
    wlaczPolecenia(false);
}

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
    ListViewZestawy->setItemDelegate(new RysowanieWierszy(ListViewZestawy));
    int szerokosci[] = {1, 40, 85, 110, 110, 170, 170, 50, 60, 120};
    // A number column shows the whole 22-digit number whatever the font.
    const int szerokoscNumeru = ListViewZestawy->fontMetrics().horizontalAdvance(QString(22, QLatin1Char('0'))) + 16;
    szerokosci[KolPierwszy] = std::max(szerokosci[KolPierwszy], szerokoscNumeru);
    szerokosci[KolOstatni] = std::max(szerokosci[KolOstatni], szerokoscNumeru);
    // The selection stays visible while another control has the focus.
    QPalette paleta = ListViewZestawy->palette();
    for (const QPalette::ColorRole rola : {QPalette::Highlight, QPalette::HighlightedText})
        paleta.setColor(QPalette::Inactive, rola, paleta.color(QPalette::Active, rola));
    ListViewZestawy->setPalette(paleta);
    for (int k = 0; k < KolIdz; ++k) {
        ListViewZestawy->setColumnWidth(k, szerokosci[k]);
        ListViewZestawy->headerItem()->setTextAlignment(k, RysowanieWierszy::wyrownanie(k));
    }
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

    connect(ListViewZestawy, &QTreeWidget::itemSelectionChanged, this, [this] { ListViewZestawySelectItem(); });
    connect(ListViewZestawy, &QWidget::customContextMenuRequested, this, &TFormDrukRecept::pokazMenu);
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
    connect(Kopiujdanezestawubeznumerwrecept1, &QAction::triggered, this,
            [this] { Kopiujdanezestawubeznumerwrecept1Click(); });
    connect(Wklej1, &QAction::triggered, this, [this] { Wklej1Click(); });
    connect(Wklejdanewiadczeniodawcydozaznaczonychzestawwbeznumerwrecept1, &QAction::triggered, this,
            [this] { Wklejdanewiadczeniodawcydozaznaczonychzestawwbeznumerwrecept1Click(); });
    connect(ButtonUsun, &QPushButton::clicked, this, [this] { ButtonUsunClick(); });
    connect(ButtonWydrukowany, &QPushButton::clicked, this, [this] { ZaznaczJakoWydrukowany(ButtonWydrukowany); });
    connect(ButtonOdblokuj, &QPushButton::clicked, this, [this] { ZaznaczJakoWydrukowany(ButtonOdblokuj); });
    connect(ButtonPodziel, &QPushButton::clicked, this, [this] { ButtonPodzielClick(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(AdvEditLekNAz, &QLineEdit::returnPressed, this, [this] { BitBtn1Click(); });
    connect(AdvEditSw, &QLineEdit::returnPressed, this, [this] { BitBtn1Click(); });
    // Only the user's choice searches; lists set from code do not.
    for (QComboBox* c : {AdvComboBoxData, AdvComboBoxWydruk, AdvComboBoxSort})
        connect(c, &QComboBox::activated, this, [this] { BitBtn1Click(); });
    return strona;
}

QWidget* TFormDrukRecept::zbudujStroneUstawien()
{
    auto* strona = new QWidget(this);
    auto* tresc = new QWidget;
    auto grupa = [&](const QString& tytul) {
        auto* g = new QGroupBox(tytul, tresc);
        return std::make_pair(g, new QFormLayout(g));
    };

    auto [parametry, fParametry] = grupa(QStringLiteral("  Parametry recepty [mm]  "));
    auto liczba = [&](QFormLayout* f, const QString& etykieta, bool zUlamkiem) {
        QLineEdit* e = poleLiczby(tresc, zUlamkiem);
        f->addRow(etykieta, e);
        return e;
    };
    AdvEditRecSzer = liczba(fParametry, QStringLiteral("Szerokość"), true);
    AdvEditRecWys = liczba(fParametry, QStringLiteral("Wysokość"), false);
    AdvEditWysRamkaDaneLekarz = liczba(fParametry, QStringLiteral("Wysokość ramki dane i podpis lekarza"), false);
    AdvEditOdstepStopka = liczba(fParametry, QStringLiteral("Odstęp stopki (od dolnej krawędzi recepty)"), false);
    AdvEditWysRamkaPacjent = liczba(fParametry, QStringLiteral("Wysokość ramki danych pacjenta"), false);
    AdvEditZwiekszRamkeDaneLekarza =
        liczba(fParametry, QStringLiteral("Zwiększ szerokość ramki dane lekarza o"), false);
    AdvEditWysRamkaSwiadczeniodawca =
        liczba(fParametry, QStringLiteral("Wysokość ramki danych Świadczeniodawca"), false);
    AdvEditOdstepRegon = liczba(fParametry, QStringLiteral("Odstęp kodu kreskowego numeru REGON"), false);
    AdvEditOdstepRegon->setToolTip(QStringLiteral("Odstęp kodu kreskowego REGON od prawej krawędzi recepty"));
    AdvEditWysRamkaDataWystawienia = liczba(fParametry, QStringLiteral("Wysokość ramki data wystawienia"), false);
    AdvEditSzerRamkaOddzial = liczba(fParametry, QStringLiteral("Szerokość ramki uprawnienia"), false);
    AdvEditWysokoscPolaNaLek = liczba(fParametry, QStringLiteral("Wysokość pola na leki"), false);
    AdvEditWysokoscPolaNaLek->setToolTip(QStringLiteral("Wysokość pola na leki. Wpisz 0 aby linie były niewidoczne"));
    AdvEditWysokoscPolaNaLekOdstep = liczba(fParametry, QStringLiteral("Odstęp Y"), false);
    AdvEditWysokoscPolaNaLekOdstep->setToolTip(QStringLiteral("Odstęp pierwszej linii"));

    auto [polozenie, fPolozenie] = grupa(QStringLiteral("  Położenie recept na wydruku   [mm] "));
    AdvEditRecMargX = liczba(fPolozenie, QStringLiteral("Odstęp pierwszej recepty od lewej strony"), true);
    AdvEditRecMargY = liczba(fPolozenie, QStringLiteral("Odstęp pierwszej recepty od góry"), false);
    AdvEditOdstep = liczba(fPolozenie, QStringLiteral("Odstęp pomiędzy receptami"), true);
    AdvEditPrzesuniecieDolnejLiniiRecept = liczba(fPolozenie, QStringLiteral("Przesuń dolne recepty (gdy A3) o"), false);
    AdvGlowButtonSzablon = przycisk(
        QStringLiteral("Wyznacz automatycznie parametry recepty\n(szerokość oraz odstępy od lewej, od góry i pomiędzy)"),
        tresc);
    PopupMenuAutoParametry = new QMenu(AdvGlowButtonSzablon);
    QAction** pozycje[] = {&Receptyzmarginesem3mm1, &Receptyzmarginesem4mm1, &Receptyzmarginesem5mm1,
                           &Receptyzmarginesem6mm1};
    for (int i = 0; i < 4; ++i) {
        const int margines = 3 + i;
        QAction* a = PopupMenuAutoParametry->addAction(QStringLiteral("Recepty z marginesem %1 mm").arg(margines));
        a->setProperty(kTag, margines);
        connect(a, &QAction::triggered, this, [this, a] { Receptyzmarginesem6mm1Click(a); });
        *pozycje[i] = a;
    }
    AdvGlowButtonSzablon->setMenu(PopupMenuAutoParametry);
    BitBtn4 = przycisk(QString(), tresc);
    BitBtn4->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    BitBtn4->setToolTip(QStringLiteral("Ustawienia drukarki"));
    auto* szablon = new QHBoxLayout;
    szablon->addWidget(AdvGlowButtonSzablon, 1);
    szablon->addWidget(BitBtn4);
    fPolozenie->addRow(szablon);

    auto [opcje, fOpcje] = grupa(QStringLiteral("  Opcje  "));
    auto wybor = [&](QFormLayout* f, const QString& napis) {
        auto* c = new QCheckBox(napis, tresc);
        f->addRow(c);
        return c;
    };
    auto panelKoloru = [&](QFormLayout* f, const QString& etykieta) {
        QPushButton* p = przycisk(QString(), tresc);
        p->setFixedSize(48, 20);
        f->addRow(etykieta, p);
        UstawKolorPanelu(p, 0);
        connect(p, &QPushButton::clicked, this, [this, p] { PanelKolorStopkaClick(p); });
        return p;
    };
    AdvOfficeCheckBoxRamka = wybor(fOpcje, QStringLiteral("Rysuj ramkę wokół recepty"));
    AdvOfficeCheckBoxRysujLinie = wybor(fOpcje, QStringLiteral("Rysuj linie recepty oraz etykiety"));
    AdvOfficeCheckBoxRysujLinie->setToolTip(QStringLiteral("Na wydruku będzie tylko numer recepty"));
    AdvOfficeCheckBoxPogrubioneLinie = wybor(fOpcje, QStringLiteral("Linie recepty pogrubione"));
    AdvOfficeCheckBoxLiniePodzialu = wybor(fOpcje, QStringLiteral("Rysuj linie podziału"));
    AdvOfficeCheckBoxCentrujSwiadcz = wybor(fOpcje, QStringLiteral("Centruj dane świadczeniodawcy"));
    AdvOfficeCheckBoxDrukujPESEL = wybor(fOpcje, QStringLiteral("Drukuj napis PESEL [w sekcji PACJENT]"));
    AdvOfficeCheckBoxDrukuNumerPWZ = wybor(fOpcje, QStringLiteral("Drukuj numer PWZ i REGON pod kodem kreskowym"));
    AdvOfficeCheckBoxDrukujKodPWZ_REGON_ZAKOD =
        wybor(fOpcje, QStringLiteral("Drukuj numer PWZ i REGON pod kodem kreskowym w postaci zakodowanej"));
    PanelKolorSw = panelKoloru(fOpcje, QStringLiteral("Kolor czcionki 'Dane świadczeniodawcy'"));
    PanelKolorLekarz = panelKoloru(fOpcje, QStringLiteral("Kolor czcionki 'Dane lekarza lub pielęgniarki i położnej'"));
    AdvEditPrefiksPWZ = new QLineEdit(tresc);
    fOpcje->addRow(QStringLiteral("Tekst poprzedzający numer PWZ"), AdvEditPrefiksPWZ);
    AdvEditPrefiksTELEFON = new QLineEdit(tresc);
    fOpcje->addRow(QStringLiteral("Tekst poprzedzający numer telefonu"), AdvEditPrefiksTELEFON);

    auto [wydruk, fWydruk] = grupa(QStringLiteral("  Ustawienia wydruku recepty  "));
    AdvComboBoxLiczbaRecept = lista({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("6 (A3)")}, tresc);
    fWydruk->addRow(QStringLiteral("Liczba recept na stronie"), AdvComboBoxLiczbaRecept);
    AdvOfficeCheckBoxPokwitowanie = wybor(fWydruk, QStringLiteral("Drukuj pokwitowanie na końcu wydruku"));
    AdvComboBoxLiczbaReceptWBloczku = lista({QStringLiteral("automatycznie (l. rec. / l. rec. na str.)"),
                                             QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("75"),
                                             QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("300"),
                                             QStringLiteral("500")},
                                            tresc);
    fWydruk->addRow(QStringLiteral("Liczba recept w bloczku"), AdvComboBoxLiczbaReceptWBloczku);
    AdvComboBoxNumeracjaBloczkow = lista({QStringLiteral("brak"), QStringLiteral("ciagła [dla każdego lekarza oddzielnie]"),
                                          QStringLiteral("każdy zestaw oddzielnie")},
                                         tresc);
    fWydruk->addRow(QStringLiteral("Numeracja bloczków"), AdvComboBoxNumeracjaBloczkow);
    AdvOfficeCheckBoxStosCombo = lista({QStringLiteral("nie"), QStringLiteral("tak (wyrównanie w bloczkach)"),
                                        QStringLiteral("tak (bez wyrównania w bloczkach)")},
                                       tresc);
    fWydruk->addRow(QStringLiteral("Drukowanie w stosie"), AdvOfficeCheckBoxStosCombo);
    AdvComboBoxOkladkaBloczka = lista({QStringLiteral("brak okładki"), QStringLiteral("1 okładka bez pokwitowania"),
                                       QStringLiteral("1 okładka z pokwitowaniem"),
                                       QStringLiteral("2 okładki z pokwitowaniem"),
                                       QStringLiteral("1 okładka z pokwitowaniem + 1 okładka bez pokwitowania"),
                                       QStringLiteral("2 okładki z pokwitowaniem + 1 okładka bez pokwitowania")},
                                      tresc);
    fWydruk->addRow(QStringLiteral("Okładka bloczka"), AdvComboBoxOkladkaBloczka);

    auto [stopka, fStopka] = grupa(QStringLiteral("  Dane podmiotu drukującego  "));
    AdvEditStopka1 = new QLineEdit(tresc);
    fStopka->addRow(QStringLiteral("Linia 1"), AdvEditStopka1);
    AdvEditStopka2 = new QLineEdit(tresc);
    fStopka->addRow(QStringLiteral("Linia 2"), AdvEditStopka2);
    AdvComboBoxWysokosc = lista({QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3")}, tresc);
    fStopka->addRow(QStringLiteral("Wielkość czcionki"), AdvComboBoxWysokosc);
    PanelKolorStopka = panelKoloru(fStopka, QStringLiteral("Kolor czcionki"));

    auto [wet, fWet] = grupa(QStringLiteral(" Recepty weterynaryjne  "));
    AdvOfficeCheckBoxWetKodKreskowy = wybor(fWet, QStringLiteral("Rysuj kod kreskowy"));
    AdvOfficeCheckBoxWetRpwRoz = wybor(fWet, QStringLiteral("Recepty Rpw na różowo"));
    AdvOfficeCheckBoxWetBezZielonegoPaska = wybor(fWet, QStringLiteral("Recepty bez zielonego paska"));

    Button11 = przycisk(QStringLiteral("powrót do karty Zestawy recept"), tresc);

    auto* siatka = new QGridLayout(tresc);
    siatka->addWidget(parametry, 0, 0, 2, 1);
    siatka->addWidget(polozenie, 0, 1);
    siatka->addWidget(opcje, 1, 1, 2, 1);
    siatka->addWidget(wydruk, 0, 2);
    siatka->addWidget(stopka, 1, 2);
    siatka->addWidget(wet, 2, 2);
    siatka->addWidget(Button11, 3, 2, Qt::AlignRight);
    siatka->setRowStretch(4, 1);

    auto* przewijanie = new QScrollArea(strona);
    przewijanie->setWidgetResizable(true);
    przewijanie->setWidget(tresc);
    auto* uklad = new QVBoxLayout(strona);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(przewijanie);

    // Two decimals always, whatever was typed.
    for (QLineEdit* e : {AdvEditRecSzer, AdvEditRecMargX, AdvEditOdstep})
        connect(e, &QLineEdit::editingFinished, this, [e] { e->setText(TekstMilimetrow(MilimetryZTekstu(e->text()))); });
    connect(AdvOfficeCheckBoxRysujLinie, &QCheckBox::toggled, this, [this] { AdvOfficeCheckBoxRysujLinieClick(); });
    connect(AdvOfficeCheckBoxDrukuNumerPWZ, &QCheckBox::toggled, this,
            [this] { AdvOfficeCheckBoxDrukuNumerPWZClick(); });
    m_liczbaReceptBiezaca = AdvComboBoxLiczbaRecept->currentIndex();
    connect(AdvComboBoxLiczbaRecept, &QComboBox::currentIndexChanged, this, [this](int indeks) {
        m_liczbaReceptPoprzednia = m_liczbaReceptBiezaca;
        m_liczbaReceptBiezaca = indeks;
        m_liczbaReceptZmieniona = true;
    });
    // Only a change the user makes chooses the paper: picking the item already shown does nothing.
    // Qt reports the change of index before the activation that caused it.
    connect(AdvComboBoxLiczbaRecept, &QComboBox::activated, this, [this] {
        const bool zmiana = m_liczbaReceptZmieniona;
        m_liczbaReceptZmieniona = false;
        if (zmiana)
            AdvComboBoxLiczbaReceptChange();
    });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(Button11, &QPushButton::clicked, this, [this] { Button11Click(); });
    return strona;
}

// --- the list of sets ------------------------------------------------------------------------

int TFormDrukRecept::IdWiersza(const QTreeWidgetItem* wiersz, bool* ok)
{
    bool liczba = false;
    const int id = wiersz ? wiersz->text(KolIdz).toInt(&liczba) : 0;
    if (ok)
        *ok = liczba;
    return liczba ? id : -1;
}

bool TFormDrukRecept::WierszWydrukowany(const QTreeWidgetItem* wiersz)
{
    return wiersz && wiersz->text(KolWydruk) == QLatin1String("tak");
}

int TFormDrukRecept::IloscWiersza(const QTreeWidgetItem* wiersz)
{
    return wiersz ? wiersz->text(KolIlosc).toInt() : 0;
}

QList<QTreeWidgetItem*> TFormDrukRecept::ZaznaczoneWiersze() const
{
    QList<QTreeWidgetItem*> wynik;
    const int n = ListViewZestawy->topLevelItemCount();
    for (int i = 0; i < n; ++i) {
        QTreeWidgetItem* w = ListViewZestawy->topLevelItem(i);
        if (w->isSelected())
            wynik << w;
    }
    return wynik;
}

void TFormDrukRecept::wlaczPolecenia(bool wlacz)
{
    for (QPushButton* p : {ButtonDrukuj, ButtonEdytuj, ButtonUsun, ButtonWydrukowany, ButtonOdblokuj, ButtonZestawy,
                           ButtonPodziel})
        p->setEnabled(wlacz);
}

void TFormDrukRecept::OdswiezListeZestawow(int id)
{
    TWaitCursor czekaj;
    ListViewZestawy->setUpdatesEnabled(false);
    {
        const QSignalBlocker blokada(ListViewZestawy);
        const QSignalBlocker blokadaZaznaczenia(ListViewZestawy->selectionModel());
        ListViewZestawy->clear();
    }
    wlaczPolecenia(false);
    IdZaznaczonegoZestawu = -1;

    FiltrZestawow filtr;
    filtr.lekarz = AdvEditLekNAz->text();
    filtr.swiadczeniodawca = AdvEditSw->text();
    filtr.wydruk = AdvComboBoxWydruk->currentIndex();
    filtr.data = AdvComboBoxData->currentIndex();
    filtr.sortowanie = AdvComboBoxSort->currentIndex();
    const ZapytanieSQL zapytanie = ZapytanieListyZestawow(filtr, QDate::currentDate());

    QTreeWidgetItem* wybrany = nullptr;
    if (DataModuleFak && DataModuleFak->WykonajSQL(zapytanie.sql, true, zapytanie.parametry)) {
        const jet::Dataset& q = DataModuleFak->ADOQuery;
        const int n = std::min(q.recordCount(), MaksWierszyListyZestawow);
        QList<QTreeWidgetItem*> wiersze;
        wiersze.reserve(n);
        for (int r = 0; r < n; ++r) {
            auto* w = new QTreeWidgetItem(TekstyWierszaZestawu(q, r, r + 1));
            if (!wybrany && id != -1 && IdWiersza(w) == id)
                wybrany = w;
            wiersze << w;
        }
        ListViewZestawy->addTopLevelItems(wiersze);
        if (!wybrany && !wiersze.isEmpty())
            wybrany = wiersze.first();
    }
    if (wybrany) {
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

void TFormDrukRecept::ListViewZestawySelectItem()
{
    const QList<QTreeWidgetItem*> zaznaczone = ZaznaczoneWiersze();
    const int n = int(zaznaczone.size());
    QTreeWidgetItem* biezacy = ListViewZestawy->currentItem();
    if (!biezacy || !biezacy->isSelected())
        biezacy = n > 0 ? zaznaczone.first() : nullptr;
    IdZaznaczonegoZestawu = biezacy ? IdWiersza(biezacy) : -1;

    wlaczPolecenia(n > 0);
    ButtonEdytuj->setEnabled(n == 1);
    const bool wydrukowany = n == 1 && WierszWydrukowany(zaznaczone.first());
    ButtonPodziel->setEnabled(n == 1 && IloscWiersza(zaznaczone.first()) > RozmiarCzesciPodzialu && !wydrukowany);
    if (n == 1) {
        ButtonWydrukowany->setEnabled(!wydrukowany);
        ButtonOdblokuj->setEnabled(wydrukowany);
    }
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
    if (DataModuleFak && !UsunZestawy(*DataModuleFak, identyfikatory))
        dialogs::message(QStringLiteral("Nie można usunąć zaznaczonych zestawów z bazy danych. Zestawy pozostały bez zmian."));
    OdswiezListeZestawow(-1);
}

void TFormDrukRecept::ZaznaczJakoWydrukowany(QObject* sender)
{
    const int tryb = sender ? sender->property(kTag).toInt() : 3;
    TWaitCursor czekaj;
    const QList<QTreeWidgetItem*> zaznaczone = ZaznaczoneWiersze();
    if (zaznaczone.isEmpty()) {
        dialogs::message(QStringLiteral("Nie wybrano żadnego zestawu!"));
        return;
    }
    QList<int> identyfikatory;
    int ostatni = -1;
    for (const QTreeWidgetItem* w : zaznaczone) {
        bool ok = false;
        const int id = IdWiersza(w, &ok);
        if (!ok)
            continue;
        ostatni = id;
        const bool wydrukowany = WierszWydrukowany(w);
        if (((tryb == 1 || tryb == 3) && !wydrukowany) || (tryb == 2 && wydrukowany))
            identyfikatory << id;
    }
    const QString liczba = QString::number(identyfikatory.size());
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
    if (DataModuleFak &&
        !UstawZestawyWydrukowane(*DataModuleFak, identyfikatory, tryb != 2, QDateTime::currentDateTime()))
        dialogs::message(QStringLiteral("Nie można zapisać zmian w bazie danych. Zestawy pozostały bez zmian."));
    OdswiezListeZestawow(ostatni);
}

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
    switch (PodzielZestaw(*DataModuleFak, id, ilosc)) {
    case WynikPodzialu::BrakZestawu:
        dialogs::message(QStringLiteral("Nie można wczytać zestawu recept z bazy danych"));
        return;
    case WynikPodzialu::ListaNumerow:
        return;
    case WynikPodzialu::BledneZakresy:
        dialogs::message(QStringLiteral("Błędne zakresy numerów recept przed i po wstępnym podziale. "
                                        "Zestawu nie można podzielić."));
        return;
    case WynikPodzialu::NieZapisano:
        dialogs::message(QStringLiteral("Nie można zapisać podzielonego zestawu w bazie danych. "
                                        "Zestaw pozostał bez zmian."));
        return;
    case WynikPodzialu::Podzielono:
        break;
    }
    OdswiezListeZestawow(id);
}

void TFormDrukRecept::pokazMenu(const QPoint& pozycja)
{
    PopupMenu1->popup(ListViewZestawy->viewport()->mapToGlobal(pozycja));
}

void TFormDrukRecept::PopupMenu1Popup()
{
    const int n = int(ZaznaczoneWiersze().size());
    Kopiujdanezestawubeznumerwrecept1->setEnabled(n == 1);
    Wklej1->setEnabled(IdSkopiowanegoZestawu != -1 && n >= 1);
}

void TFormDrukRecept::Kopiujdanezestawubeznumerwrecept1Click()
{
    const QList<QTreeWidgetItem*> zaznaczone = ZaznaczoneWiersze();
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
    if (zapisane < 0) {
        dialogs::message(QStringLiteral("Nie można wczytać skopiowanego zestawu recept z bazy danych"));
        return;
    }
    dialogs::message(QStringLiteral("Liczba zestawów zmodyfikowanych: ") + QString::number(zapisane));
    OdswiezListeZestawow(IdSkopiowanegoZestawu);
}

void TFormDrukRecept::BitBtn1Click()
{
    OdswiezListeZestawow(IdZaznaczonegoZestawu);
}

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

// --- the print-settings page ----------------------------------------------------------------

int TFormDrukRecept::KolorPanelu(const QPushButton* panel)
{
    return panel->property("kolor").toInt();
}

void TFormDrukRecept::UstawKolorPanelu(QPushButton* panel, int kolor)
{
    panel->setProperty("kolor", kolor);
    panel->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid gray; }")
                             .arg(kolorZWindows(kolor).name()));
}

void TFormDrukRecept::FormActivate()
{
    setWindowTitle(dialogs::applicationTitle() + QStringLiteral(" v. ") + gWersjaProgramu);
    if (ReceptyPath.isEmpty() || !QDir(ReceptyPath).exists())
        ReceptyPath = gFolderProgramu;

    for (const PoleCalkowite& p : kPolaCalkowite)
        (this->*p.pole)->setText(QString::number(*p.zmienna));
    for (const PoleMilimetrow& p : kPolaMilimetrow)
        (this->*p.pole)->setText(TekstMilimetrow(*p.zmienna));
    for (const PoleTekstowe& p : kPolaTekstowe)
        (this->*p.pole)->setText(*p.zmienna);
    for (const PoleWyboru& p : kPolaWyboru)
        (this->*p.pole)->setChecked(*p.zmienna);
    // A stored index outside the items leaves the list without a chosen item.
    for (const PoleListy& p : kPolaListy) {
        QComboBox* c = this->*p.pole;
        c->setCurrentIndex(*p.zmienna >= 0 && *p.zmienna < c->count() ? *p.zmienna : -1);
    }
    m_liczbaReceptZmieniona = false; // loaded, not chosen by the user
    AdvOfficeCheckBoxRysujLinieClick();
    AdvOfficeCheckBoxDrukuNumerPWZClick();
    UstawKolorPanelu(PanelKolorSw, gKolorDaneSw);
    UstawKolorPanelu(PanelKolorLekarz, gKolorDaneLek);
    UstawKolorPanelu(PanelKolorStopka, gKolorDaneStopka);
    OdswiezListeZestawow(-1);
}

void TFormDrukRecept::FormClose()
{
    for (const PoleCalkowite& p : kPolaCalkowite)
        if (p.przyZamknieciu)
            *p.zmienna = LiczbaZTekstu((this->*p.pole)->text());
    for (const PoleWyboru& p : kPolaWyboru)
        *p.zmienna = (this->*p.pole)->isChecked();
    for (const PoleListy& p : kPolaListy)
        if (p.przyZamknieciu)
            *p.zmienna = (this->*p.pole)->currentIndex();
}

void TFormDrukRecept::AdvOfficeCheckBoxRysujLinieClick()
{
    AdvOfficeCheckBoxPogrubioneLinie->setEnabled(AdvOfficeCheckBoxRysujLinie->isChecked());
}

void TFormDrukRecept::AdvOfficeCheckBoxDrukuNumerPWZClick()
{
    AdvOfficeCheckBoxDrukujKodPWZ_REGON_ZAKOD->setEnabled(AdvOfficeCheckBoxDrukuNumerPWZ->isChecked());
}

void TFormDrukRecept::AdvComboBoxLiczbaReceptChange()
{
    PO_Podajniki podajniki;
    podajniki.UstawDrukarkeIPodajnik(DrukarkaNazwa, QString());
    switch (AdvComboBoxLiczbaRecept->currentIndex()) {
    case 1:
        podajniki.UstawPapier(DrukarkaNazwa, QStringLiteral("VELSANO_A4"), 1, 1, true);
        break;
    case 2:
        if (DrukarkaMaPapierA3(DrukarkaNazwa) ||
            dialogs::question(QStringLiteral("Drukarka [") + DrukarkaNazwa +
                              QStringLiteral("] nie obsługuje papieru A3. Czy mimo to zmienić liczbę recept na 6?")) ==
                dialogs::Yes) {
            podajniki.UstawPapier(DrukarkaNazwa, QStringLiteral("VELSANO_A3"), 1, 1, true);
        } else {
            // Back to what was chosen before; the printer's paper stays as it was.
            const int poprzednia = m_liczbaReceptPoprzednia;
            AdvComboBoxLiczbaRecept->setCurrentIndex(poprzednia == 0 || poprzednia == 1 ? poprzednia : 1);
            m_liczbaReceptZmieniona = false;
        }
        break;
    default:
        break;
    }
}

void TFormDrukRecept::Receptyzmarginesem6mm1Click(QObject* sender)
{
    const int margines = sender ? sender->property(kTag).toInt() : 6;
    const int indeks = AdvComboBoxLiczbaRecept->currentIndex();
    const int liczbaRecept = indeks == 1 ? 3 : indeks == 2 ? 6 : 1;
    if (liczbaRecept != 1)
        printer::setOrientation(liczbaRecept == 3 ? QPageLayout::Landscape : QPageLayout::Portrait);
    const MetrykiDrukarki metryki = liczbaRecept == 1 ? MetrykiDrukarki{} : MetrykiBiezacejDrukarki();
    const GeometriaWydruku g = WyznaczGeometrie(liczbaRecept, LiczbaZTekstu(AdvEditRecWys->text()), margines, metryki);
    if (g.wyznaczona) {
        AdvEditRecMargY->setText(QString::number(g.odstepGora));
        AdvEditRecMargX->setText(TekstMilimetrow(g.odstepLewy));
        AdvEditOdstep->setText(TekstMilimetrow(g.odstep));
        AdvEditRecSzer->setText(TekstMilimetrow(g.szerokosc));
    }
    for (const QString& komunikat : g.komunikaty)
        dialogs::message(komunikat);
}

void TFormDrukRecept::BitBtn2Click()
{
    if (!printer::setupDialog(this))
        return;
    const QString nazwa = printer::currentName();
    // A PDF file has no printer name to remember.
    if (!nazwa.isEmpty())
        DrukarkaNazwa = nazwa;
}

void TFormDrukRecept::PanelKolorStopkaClick(QObject* sender)
{
    auto* panel = qobject_cast<QPushButton*>(sender);
    if (panel) {
        QColorDialog okno(kolorZWindows(KolorPanelu(panel)), this);
        if (dialogs::execModal(&okno) == QDialog::Accepted)
            UstawKolorPanelu(panel, kolorDoWindows(okno.currentColor()));
    }
    gKolorDaneSw = KolorPanelu(PanelKolorSw);
    gKolorDaneLek = KolorPanelu(PanelKolorLekarz);
    gKolorDaneStopka = KolorPanelu(PanelKolorStopka);
}

// --- window events ---------------------------------------------------------------------------

void TFormDrukRecept::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormActivate();
}

void TFormDrukRecept::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void TFormDrukRecept::keyPressEvent(QKeyEvent* event)
{
    // The working window stays open on Escape; it closes with its close box.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
