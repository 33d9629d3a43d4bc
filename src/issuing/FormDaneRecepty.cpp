/*
 * Edits one prescription held in recepta, which PrzygotujRecepte must fill before the window is
 * shown. Drug commands change recepta at once: the editor fields go through SprawdzLek, and
 * PokazListeLekow then rebuilds the list. The settings on the left are copied back only by
 * AdvGlowButtonZapiszClick. Two flags tie this together: zmieniono enables saving and makes done()
 * ask before closing, while zapisano silences that question. Result 1 means saved. UstawWidocznosc
 * decides which fields show for compounded, psychotropic and Rpw drugs, and blokadaKalkulatora
 * keeps the amount calculator quiet while code fills the fields.
 */
#include "issuing/FormDaneRecepty.h"

#include "data/DataModuleFak.h"
#include "data/Ustawienia.h"
#include "issuing/FormBazaLekow.h"
#include "issuing/FormLekDodaj.h"
#include "issuing/IloscSlownie.h"
#include "issuing/RegulyLeku.h"
#include "platform/dialogs/Commands.h"
#include "issuing/WidzetyLekow.h"
#include "issuing/WyszukiwanieLekow.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormDaneRecepty* FormDaneRecepty = nullptr;

namespace {

const QString kPytanieRefundacja = QStringLiteral("Pacjent nie ma uprawnień do refundacji. Czy zmienić odpłatność na 100%!");

const QStringList& listaUprawnien()
{
    // The whole item text is what gets stored in the prescription and what ustawTekst looks for,
    // so rewording an item makes records saved with the old wording miss it and show up as an
    // extra entry.
    static const QStringList l = {
        QStringLiteral("X"),
        QStringLiteral("AZ - z tytułu azbestu"),
        QStringLiteral("BW - decyzji wójta (burmistrza, prezydenta) "),
        QStringLiteral("CN - obyw. PL (ciąża, poród, połóg)"),
        QStringLiteral("DN - PL < niż 18 lat"),
        QStringLiteral("IB - inwalidzi wojenni"),
        QStringLiteral("IN - skazani"),
        QStringLiteral("IW - inwalidzi wojskowi"),
        QStringLiteral("PO - żołnierze"),
        QStringLiteral("WP - członkowie rodzin żoł., przeszk. wojskowe"),
        QStringLiteral("ZK - zasłużony dawca krwi lub przeszczepu"),
        QStringLiteral("S - senior"),
        QStringLiteral("C - ciężarna"),
    };
    return l;
}

const QStringList& listaOddzialow()
{
    // Like the entitlements, these texts are stored and matched whole, including their uneven
    // spacing such as "GR- Grecja". The empty first item is the match for a record with no branch.
    static const QStringList l = {
        QString(), QStringLiteral("X"), QStringLiteral("01 - Dolnośląski"), QStringLiteral("02 - Kujawsko-Pomorski"),
        QStringLiteral("03 - Lubelski"), QStringLiteral("04 - Lubuski"), QStringLiteral("05 - Łodzki"), QStringLiteral("06 - Małopolski"),
        QStringLiteral("07 - Mazowiecki"), QStringLiteral("08 - Opolski"), QStringLiteral("09 - Podkarpacki"), QStringLiteral("10 - Podlaski"),
        QStringLiteral("11 - Pomorski"), QStringLiteral("12 - Śląski"), QStringLiteral("13 - Świętokrzyski"),
        QStringLiteral("14 - Warmińsko-Mazurski"), QStringLiteral("15 - Wielkopolski"), QStringLiteral("16 - Zachodniopomorski"),
        QStringLiteral("X - brak"), QStringLiteral("AT - Austria"), QStringLiteral("BE - Belgia"), QStringLiteral("BG - Bułgaria"),
        QStringLiteral("CY - Cypr"), QStringLiteral("CZ - Czechy"), QStringLiteral("DK - Dania"), QStringLiteral("EE - Estonia"),
        QStringLiteral("FI - Finlandia"), QStringLiteral("FR - Francja"), QStringLiteral("GR- Grecja"), QStringLiteral("ES- Hiszpania"),
        QStringLiteral("NL - Holandia"), QStringLiteral("IS - Islandia"), QStringLiteral("IE - Irlandia"),
        QStringLiteral("LI - Liechtenstein"), QStringLiteral("LT - Litwa"), QStringLiteral("LU - Luksemburg"), QStringLiteral("LV - Łotwa"),
        QStringLiteral("MT - Malta"), QStringLiteral("DE - Niemcy"), QStringLiteral("NO - Norwegia"), QStringLiteral("PT - Portugalia"),
        QStringLiteral("RO - Rumunia"), QStringLiteral("SK - Słowacja"), QStringLiteral("SI - Słowenia"), QStringLiteral("CH - Szwajcaria"),
        QStringLiteral("SE - Szwecja"), QStringLiteral("HU - Węgry"), QStringLiteral("GB - Wielka Brytania"), QStringLiteral("IT - Włochy"),
    };
    return l;
}

const QString kPomocSzablony = QStringLiteral(
    "Aby utworzyć szablon(y):"
    "<ul style=\"margin-top:2px; margin-bottom:4px; margin-left:20px; -qt-list-indent:0\">"
    "<li>przejdź do listy leków (nowa recepta -&gt; Słownik)</li>"
    "<li>z listy leków refundowanych wybierz lek i wciśnij przycisk Przepisz do własnej bazy </li>"
    "<li>na formularzu, który się pojawi podaj nazwę szablonu lub wybierz nazwę szablonu z rozwijanej listy</li>"
    "<li>zastosuj zmiany</li></ul>"
    "Aby zmodyfikowć zestaw:"
    "<ul style=\"margin-top:2px; margin-bottom:4px; margin-left:20px; -qt-list-indent:0\">"
    "<li>przejdź do listy leków (własna baza leków)</li>"
    "<li>za pomocą filtru wybierz zestaw</li>"
    "<li>usuń lek lub dokonaj edycji leku</li></ul>"
    "<b>UWAGA!</b> Należy zwrócić uwagę aby zestaw nie zawierał więciej niż 5 leków.");

// Shows a stored value; one that is no item (an older or hand-made record) is added, so that a
// save keeps it rather than storing the previous prescription's choice.
void ustawTekst(QComboBox* c, const QString& tekst)
{
    // The match is exact, so a value differing only in a space counts as missing. With the 13
    // built-in entitlements the first unknown value is appended as index 13. It stays in the box
    // for the life of the window, and the next record with the same value finds it instead of
    // adding it twice.
    int i = c->findText(tekst, Qt::MatchExactly);
    if (i < 0) {
        c->addItem(tekst);
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
}

} // namespace

TFormDaneRecepty::TFormDaneRecepty(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Dane recepty"));
    resize(980, 700);

    auto* strony = new QTabWidget(this);
    auto* strona = new QWidget;
    strony->addTab(strona, QStringLiteral("    Recepta    "));

    // Settings.
    auto* ustawienia = new QGroupBox(QStringLiteral("  Ustawienia  "));
    AdvOfficeCheckBoxProF = new QCheckBox(QStringLiteral("pro familia"));
    AdvOfficeCheckBoxProA = new QCheckBox(QStringLiteral("pro auctore"));
    AdvOfficeCheckBoxCykliczna = new QCheckBox(QStringLiteral("Recepta cykliczna"));
    AdvOfficeCheckBoxRealizacja = new QCheckBox(QStringLiteral("data realizacji"));
    AdvDateTimePickerRealizacja = new QDateEdit(QDate::currentDate());
    AdvDateTimePickerRealizacja->setCalendarPopup(true);
    AdvDateTimePickerRealizacja->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    // The date field shows only while its check box is ticked; the click handler below and
    // PrzygotujRecepte keep the two in step.
    AdvDateTimePickerRealizacja->setVisible(false);
    AdvOfficeComboBoxOdzial = new QComboBox;
    AdvOfficeComboBoxOdzial->addItems(listaOddzialow());
    AdvOfficeComboBoxUpr = new QComboBox;
    AdvOfficeComboBoxUpr->addItems(listaUprawnien());
    AdvDateTimePickerData = new QDateEdit(QDate::currentDate());
    AdvDateTimePickerData->setCalendarPopup(true);
    AdvDateTimePickerData->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    {
        auto* g = new QGridLayout(ustawienia);
        g->addWidget(AdvOfficeCheckBoxProF, 0, 0);
        g->addWidget(AdvOfficeCheckBoxProA, 0, 1);
        g->addWidget(AdvOfficeCheckBoxCykliczna, 1, 0, 1, 2);
        g->addWidget(AdvOfficeCheckBoxRealizacja, 2, 0);
        g->addWidget(AdvDateTimePickerRealizacja, 2, 1);
        g->addWidget(new QLabel(QStringLiteral("Oddział NFZ lub symbol instytucji")), 3, 0, 1, 2);
        g->addWidget(AdvOfficeComboBoxOdzial, 4, 0, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Uprawnienia")), 5, 0, 1, 2);
        g->addWidget(AdvOfficeComboBoxUpr, 6, 0, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Data wystawienia")), 7, 0);
        g->addWidget(AdvDateTimePickerData, 7, 1);
        g->setRowStretch(8, 1);
    }

    // Drug list.
    auto* lista = new QGroupBox(QStringLiteral("  Lista leków na recepcie  "));
    HTMLabelRpw = new QLabel(QStringLiteral("<b>Recepta Rpw</b><br>Na liście może być tylko jeden lek"));
    HTMLabelRpw->setAlignment(Qt::AlignCenter);
    ListViewLeki = new QTreeWidget;
    ListViewLeki->setColumnCount(2);
    ListViewLeki->setHeaderLabels({QStringLiteral("Nazwa leku"), QStringLiteral("Ilość")});
    ListViewLeki->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    ListViewLeki->setColumnWidth(0, 190);
    ListViewLeki->setColumnWidth(1, 60);
    ListViewLeki->setRootIsDecorated(false);
    ListViewLeki->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewLeki->setSelectionMode(QAbstractItemView::SingleSelection);
    AdvGlowButtonUsun = new QPushButton(QStringLiteral("Usuń lek z listy"));
    AdvGlowButtonSzablony = new QToolButton;
    AdvGlowButtonSzablony->setText(QStringLiteral("Leki z szablonu"));
    AdvGlowButtonSzablony->setPopupMode(QToolButton::InstantPopup);
    AdvGlowButtonSzablony->setMinimumWidth(AdvGlowButtonSzablony->sizeHint().width() + 16);
    PopupMenuSzablony = new QMenu(this);
    PopupMenuSzablony->addAction(QStringLiteral("ZszablonuRecepta"));
    PopupMenuSzablony->addAction(QStringLiteral("Pusta recepta (bez leków)"));
    AdvGlowButtonSzablony->setMenu(PopupMenuSzablony);
    {
        auto* v = new QVBoxLayout(lista);
        v->addWidget(HTMLabelRpw);
        v->addWidget(ListViewLeki, 1);
        auto* h = new QHBoxLayout;
        h->addWidget(AdvGlowButtonUsun);
        h->addWidget(AdvGlowButtonSzablony);
        v->addLayout(h);
    }

    // Drug editor.
    auto* lek = new QGroupBox(QStringLiteral("  Dane wybranego/nowego leku   "));
    AdvOfficeCheckBoxReceptura = new QCheckBox(QStringLiteral("Lek recepturowy"));
    AdvEditNazwa = new QLineEdit;
    AdvGlowButtonSlownik = new QPushButton(QStringLiteral("&Słownik"));
    AdvOfficeComboBoxDawkowanie = new QComboBox;
    AdvOfficeComboBoxDawkowanie->setEditable(true);
    AdvEditPostac = new QLineEdit;
    AdvEditDawka = new QLineEdit;
    AdvEditIloscOpak = new QLineEdit;
    AdvEditJM = new QLineEdit;
    AdvEditIlosc = new QLineEdit(QStringLiteral("1"));
    AdvOfficeCheckBoxCito = new QCheckBox(QStringLiteral("cito"));
    AdvOfficeCheckBoxNieZamieniac = new QCheckBox(QStringLiteral("nie zamieniać"));
    MemoReceptura = new QPlainTextEdit;
    AdvOfficeComboBoxOdplatnosc = new QComboBox;
    AdvOfficeComboBoxOdplatnosc->addItems({QStringLiteral("B"), QStringLiteral("R"), QStringLiteral("30%"), QStringLiteral("50%"),
                                           QStringLiteral("100%")});
    // Index 4 is "100%", the last of the five items added above.
    AdvOfficeComboBoxOdplatnosc->setCurrentIndex(4);
    AdvOfficeCheckBoxLekPsychotropowy = new QCheckBox(QStringLiteral("Lek psychotropowy"));
    AdvEditIloscSubChemT = new QLineEdit;
    AdvOfficeCheckBoxDJ = new QCheckBox(QStringLiteral("Przekroczona DJ"));
    AdvEditDJ = new QLineEdit;
    AdvOfficeCheckBoxDD = new QCheckBox(QStringLiteral("Przekroczona DD"));
    AdvEditDD = new QLineEdit;
    AdvEditIloscSubChem = new QLineEdit(QStringLiteral("0"));
    // A number with up to five decimals after the ",".
    AdvEditIloscSubChem->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,15}(,\\d{0,5})?")), AdvEditIloscSubChem));
    AdvOfficeComboBoxJednostka = new QComboBox;
    AdvOfficeComboBoxJednostka->addItems({QStringLiteral("gramy"), QStringLiteral("gramów"), QStringLiteral("grama"),
                                          QStringLiteral("miligramy"), QStringLiteral("miligramów"), QStringLiteral("miligrama")});
    AdvOfficeComboBoxJednostka->setCurrentIndex(1);
    AdvGlowButtonDodaj = new QPushButton(QStringLiteral("&Dodaj"));
    AdvGlowButtonZmien = new QPushButton(QStringLiteral("Zmień wybrany"));
    AdvGlowButtonWyczysc = new QPushButton(QStringLiteral("&Wyczyść"));
    {
        auto* g = new QGridLayout(lek);
        // Makes a label and records it in m_etykiety under its field, so that pokaz can hide the
        // two together. A field given a bare QLabel instead would leave its caption on screen when
        // hidden.
        const auto etykieta = [&](const QString& tekst, QWidget* pole) {
            auto* l = new QLabel(tekst);
            l->setBuddy(pole);
            m_etykiety.insert(pole, l);
            return l;
        };
        // The row counter moves on with the last widget of each row. The check box takes row 0,
        // the name row 1 and the dosage row 2, so the memo below covers rows 3 to 5, the same
        // cells as the fields that follow. This works only because UstawWidocznosc never shows the
        // memo and those fields together.
        int w = 0;
        g->addWidget(AdvOfficeCheckBoxReceptura, w++, 1, 1, 3);
        g->addWidget(etykieta(QStringLiteral("Nazwa"), AdvEditNazwa), w, 0);
        g->addWidget(AdvEditNazwa, w, 1, 1, 2);
        g->addWidget(AdvGlowButtonSlownik, w++, 3);
        g->addWidget(etykieta(QStringLiteral("Dawkowanie"), AdvOfficeComboBoxDawkowanie), w, 0);
        g->addWidget(AdvOfficeComboBoxDawkowanie, w++, 1, 1, 3);
        // The composition memo takes the place of the form, strength and package rows.
        g->addWidget(MemoReceptura, w, 0, 3, 4);
        g->addWidget(etykieta(QStringLiteral("Postać"), AdvEditPostac), w, 0);
        g->addWidget(AdvEditPostac, w++, 1, 1, 3);
        g->addWidget(etykieta(QStringLiteral("Dawka"), AdvEditDawka), w, 0);
        g->addWidget(AdvEditDawka, w, 1);
        g->addWidget(etykieta(QStringLiteral("W opakowaniu"), AdvEditIloscOpak), w, 2);
        g->addWidget(AdvEditIloscOpak, w++, 3);
        g->addWidget(etykieta(QStringLiteral("JM"), AdvEditJM), w, 0);
        g->addWidget(AdvEditJM, w, 1);
        g->addWidget(etykieta(QStringLiteral("Ilość"), AdvEditIlosc), w, 2);
        g->addWidget(AdvEditIlosc, w++, 3);
        // "nie zamieniać" and "cito" never show together: they share one place.
        g->addWidget(AdvOfficeCheckBoxNieZamieniac, w, 1);
        g->addWidget(AdvOfficeCheckBoxCito, w, 1);
        g->addWidget(etykieta(QStringLiteral("Odpłatność"), AdvOfficeComboBoxOdplatnosc), w, 2);
        g->addWidget(AdvOfficeComboBoxOdplatnosc, w++, 3);
        g->addWidget(AdvOfficeCheckBoxLekPsychotropowy, w++, 1, 1, 3);
        g->addWidget(etykieta(QStringLiteral("Całkowita ilość substancji chemicznej (słownie) (jeżeli wymagane)"), AdvEditIloscSubChemT),
                     w++, 0, 1, 4);
        g->addWidget(AdvEditIloscSubChemT, w++, 0, 1, 4);
        g->addWidget(etykieta(QStringLiteral("Kalkulator słowny"), AdvEditIloscSubChem), w, 0);
        g->addWidget(AdvEditIloscSubChem, w, 1);
        g->addWidget(AdvOfficeComboBoxJednostka, w++, 2);
        g->addWidget(AdvOfficeCheckBoxDJ, w, 0);
        g->addWidget(AdvEditDJ, w++, 1, 1, 3);
        g->addWidget(AdvOfficeCheckBoxDD, w, 0);
        g->addWidget(AdvEditDD, w++, 1, 1, 3);
        g->setRowStretch(w++, 1);
        auto* h = new QHBoxLayout;
        h->addStretch();
        h->addWidget(AdvGlowButtonDodaj);
        h->addWidget(AdvGlowButtonZmien);
        h->addWidget(AdvGlowButtonWyczysc);
        g->addLayout(h, w, 0, 1, 4);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
    }

    auto* kolumnaLewa = new QVBoxLayout;
    kolumnaLewa->addWidget(ustawienia);
    kolumnaLewa->addWidget(lista, 1);
    auto* uklad = new QHBoxLayout(strona);
    uklad->addLayout(kolumnaLewa, 2);
    uklad->addWidget(lek, 3);

    AdvGlowButtonZapisz = new QPushButton(QStringLiteral("Zapisz zmiany i zamknij [F5]"));
    AdvGlowButtonZamknij = new QPushButton(QStringLiteral("Zamknij"));
    auto* dol = new QHBoxLayout;
    dol->addStretch();
    dol->addWidget(AdvGlowButtonZapisz);
    dol->addWidget(AdvGlowButtonZamknij);
    auto* glowny = new QVBoxLayout(this);
    glowny->addWidget(strony, 1);
    glowny->addLayout(dol);
    // Without this Enter would click one of the buttons, since QDialog push buttons are
    // auto-default. It runs after the layouts are built because the buttons become descendants of
    // the dialog only through them.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // Handlers.
    connect(ListViewLeki, &QTreeWidget::itemSelectionChanged, this, [this] { ListViewLekiSelectItem(); });
    dialogs::connectCommand(AdvGlowButtonWyczysc, &QPushButton::clicked, this, [this] { AdvGlowButtonWyczyscClick(); });
    dialogs::connectCommand(AdvGlowButtonDodaj, &QPushButton::clicked, this, [this] { AdvGlowButtonDodajClick(); });
    dialogs::connectCommand(AdvGlowButtonZmien, &QPushButton::clicked, this, [this] { AdvGlowButtonZmienClick(); });
    dialogs::connectCommand(AdvGlowButtonUsun, &QPushButton::clicked, this, [this] { AdvGlowButtonUsunClick(); });
    dialogs::connectCommand(AdvGlowButtonSlownik, &QPushButton::clicked, this, [this] { AdvGlowButtonSlownikClick(false); });
    // The signal is clicked, which setChecked does not emit. Code that fills the editor can
    // therefore set these boxes one after another without the layout jumping, but it has to call
    // UstawWidocznosc itself at the end.
    for (QCheckBox* c : {AdvOfficeCheckBoxReceptura, AdvOfficeCheckBoxLekPsychotropowy, AdvOfficeCheckBoxDJ, AdvOfficeCheckBoxDD})
        dialogs::connectCommand(c, &QCheckBox::clicked, this, [this] { UstawWidocznosc(); });
    dialogs::connectCommand(PopupMenuSzablony, &QMenu::aboutToShow, this, [this] { PopupMenuSzablonyPopup(); });
    // Ticking pro familia clears pro auctore, and the next handler does the reverse. Both may be
    // off, but not both on. Clearing the other box from code emits no clicked, so the handlers do
    // not call each other.
    dialogs::connectCommand(AdvOfficeCheckBoxProF, &QCheckBox::clicked, this, [this] {
        if (AdvOfficeCheckBoxProF->isChecked())
            AdvOfficeCheckBoxProA->setChecked(false);
        ZaznaczZmiane();
    });
    dialogs::connectCommand(AdvOfficeCheckBoxProA, &QCheckBox::clicked, this, [this] {
        if (AdvOfficeCheckBoxProA->isChecked())
            AdvOfficeCheckBoxProF->setChecked(false);
        ZaznaczZmiane();
    });
    dialogs::connectCommand(AdvOfficeCheckBoxCykliczna, &QCheckBox::clicked, this, [this] { ZaznaczZmiane(); });
    dialogs::connectCommand(AdvOfficeCheckBoxRealizacja, &QCheckBox::clicked, this, [this] {
        AdvDateTimePickerRealizacja->setVisible(AdvOfficeCheckBoxRealizacja->isChecked());
        ZaznaczZmiane();
    });
    // Unlike clicked, currentIndexChanged and dateChanged also fire when code sets the value,
    // which is why PrzygotujRecepte blocks the signals of these four widgets while loading.
    dialogs::connectCommand(AdvOfficeComboBoxUpr, &QComboBox::currentIndexChanged, this, [this] { ZaznaczZmiane(); });
    dialogs::connectCommand(AdvOfficeComboBoxOdzial, &QComboBox::currentIndexChanged, this, [this] { ZaznaczZmiane(); });
    dialogs::connectCommand(AdvDateTimePickerData, &QDateEdit::dateChanged, this, [this] { ZaznaczZmiane(); });
    dialogs::connectCommand(AdvDateTimePickerRealizacja, &QDateEdit::dateChanged, this, [this] { ZaznaczZmiane(); });
    dialogs::connectCommand(AdvEditIloscSubChem, &QLineEdit::textChanged, this, [this] { AdvEditIloscSubChemChange(); });
    dialogs::connectCommand(AdvOfficeComboBoxJednostka, &QComboBox::currentIndexChanged, this, [this] { AdvEditIloscSubChemChange(); });
    dialogs::connectCommand(AdvGlowButtonZapisz, &QPushButton::clicked, this, [this] { AdvGlowButtonZapiszClick(); });
    // Closes through the overridden done(), so unsaved changes are still asked about. Result 2
    // differs from the 1 used for a saved prescription.
    dialogs::connectCommand(AdvGlowButtonZamknij, &QPushButton::clicked, this, [this] { done(2); });

    // Filters the key presses of each child, so FormShortCut sees a key before the focused widget
    // does. It has to stand after all the widgets are created, since those added later would not
    // be covered.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);

    // Nothing is changed or selected yet: ZaznaczZmiane enables saving, and selecting a drug
    // enables the other two.
    AdvGlowButtonZapisz->setEnabled(false);
    AdvGlowButtonZmien->setEnabled(false);
    AdvGlowButtonUsun->setEnabled(false);
    UstawWidocznosc();
}

void TFormDaneRecepty::pokaz(QWidget* w, bool widoczny)
{
    w->setVisible(widoczny);
    // Widgets without a label of their own, such as the check boxes, give null here and are simply
    // shown or hidden alone.
    if (QWidget* l = m_etykiety.value(w); l && l != w)
        l->setVisible(widoczny);
}

// Loads a prescription and brings the window to its unchanged state. brakUprawnien is kept for the
// later questions about payment. It must run before the window is shown, and it can be called
// again for each new prescription.
void TFormDaneRecepty::PrzygotujRecepte(const _ReceptaInfo& r, bool brakUprawnien)
{
    // Assigned first, because the steps below read it: UstawWidocznosc asks CzyRpw(recepta) and
    // PokazListeLekow lists its drugs.
    recepta = r;
    brakUprawnienDoRefundacji = brakUprawnien;
    {
        // Loading the settings is no change of the user's.
        const QSignalBlocker b1(AdvOfficeComboBoxUpr), b2(AdvOfficeComboBoxOdzial), b3(AdvDateTimePickerData),
            b4(AdvDateTimePickerRealizacja);
        AdvOfficeCheckBoxProF->setChecked(r.proF);
        // Keeps the rule that the two boxes exclude each other even if a record has both flags
        // set; pro familia then wins.
        AdvOfficeCheckBoxProA->setChecked(r.proA && !r.proF);
        AdvOfficeCheckBoxCykliczna->setChecked(r.cykliczna);
        AdvOfficeCheckBoxRealizacja->setChecked(r.Realizacja);
        AdvDateTimePickerRealizacja->setDate(r.data_realizacji.date());
        AdvDateTimePickerRealizacja->setVisible(r.Realizacja);
        ustawTekst(AdvOfficeComboBoxUpr, r.uprawnienia);
        ustawTekst(AdvOfficeComboBoxOdzial, r.oddzialNFZ);
        AdvDateTimePickerData->setDate(r.data.date());
    }
    WyczyscDaneLeku();
    PokazListeLekow(-1);
    // Reset last, after the fields and the list have been filled, so nothing done while loading
    // can count as a change.
    zmieniono = false;
    zapisano = false;
    AdvGlowButtonZapisz->setEnabled(false);
}

void TFormDaneRecepty::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Each showing starts unchanged and unsaved: the window lives for the whole run.
    zmieniono = false;
    zapisano = false;
    AdvGlowButtonZapisz->setEnabled(false);
    if (AdvEditNazwa->isVisible())
        AdvEditNazwa->setFocus();
}

// Marks the prescription as changed and enables saving, which also turns on F5, since FormShortCut
// tests the same button. Typing in the drug editor alone does not call it; a drug counts as a
// change only once it is added, replaced or removed.
void TFormDaneRecepty::ZaznaczZmiane()
{
    zmieniono = true;
    AdvGlowButtonZapisz->setEnabled(true);
}

// Sets the visible fields from three facts. A compounded drug shows the memo and "cito" in place
// of the ordinary fields. Otherwise an Rpw prescription shows the amount in words and the DJ and
// DD fields, and a psychotropic drug on an ordinary prescription shows the amount in words only.
// Hiding does not clear a field: SprawdzLek still reads the hidden ones. It must be called after
// any change to the two check boxes or to recepta.
void TFormDaneRecepty::UstawWidocznosc()
{
    const bool rec = AdvOfficeCheckBoxReceptura->isChecked();
    const bool rpw = CzyRpw(recepta);
    const bool psy = AdvOfficeCheckBoxLekPsychotropowy->isChecked();
    pokaz(MemoReceptura, rec);
    for (QWidget* w : std::initializer_list<QWidget*>{AdvOfficeComboBoxDawkowanie, AdvEditPostac, AdvEditDawka, AdvEditIloscOpak, AdvEditJM,
                                                      AdvEditIlosc, AdvOfficeCheckBoxNieZamieniac})
        pokaz(w, !rec);
    pokaz(AdvOfficeCheckBoxCito, rec);
    const bool slownie = !rec && (rpw || psy);
    for (QWidget* w : std::initializer_list<QWidget*>{AdvEditIloscSubChemT, AdvEditIloscSubChem, AdvOfficeComboBoxJednostka})
        pokaz(w, slownie);
    for (QWidget* w : std::initializer_list<QWidget*>{AdvOfficeCheckBoxDJ, AdvOfficeCheckBoxDD, AdvEditDJ, AdvEditDD})
        pokaz(w, rpw && !rec);
    // On an Rpw prescription the amount in words shows in any case, so the psychotropic box has
    // nothing to switch there.
    pokaz(AdvOfficeCheckBoxLekPsychotropowy, !rpw && !rec);
}

// Rebuilds the rows from recepta and selects the one at indeks. Any index outside the list, such
// as -1, selects nothing and leaves the editor fields as they are, so a caller that wants them
// empty calls WyczyscDaneLeku itself.
void TFormDaneRecepty::PokazListeLekow(int indeks)
{
    {
        // Clearing the list would otherwise report a selection change and refill or empty the
        // editor halfway through the rebuild.
        const QSignalBlocker blokada(ListViewLeki);
        ListViewLeki->clear();
        for (int i = 0; i < LiczbaLekow(recepta); ++i) {
            const _LekInfo& l = PobierzLek(recepta, i);
            auto* w = new QTreeWidgetItem(ListViewLeki, {l.nazwa, l.Ilosc});
            w->setTextAlignment(1, Qt::AlignCenter);
        }
    }
    // Switched off before the selection below, not after: selecting a row runs
    // ListViewLekiSelectItem, which enables the buttons again. The signal block has ended by then,
    // so that handler does run.
    AdvGlowButtonZmien->setEnabled(false);
    AdvGlowButtonUsun->setEnabled(false);
    if (indeks >= 0 && indeks < ListViewLeki->topLevelItemCount()) {
        QTreeWidgetItem* w = ListViewLeki->topLevelItem(indeks);
        ListViewLeki->setCurrentItem(w);
        w->setSelected(true);
        ListViewLeki->setFocus();
    }
}

// Returns the selected row, or -1 for none. Rows are added in the order of the drugs in recepta,
// so the row number is also the index for PobierzLek.
int TFormDaneRecepty::wybranyIndeks() const
{
    const QList<QTreeWidgetItem*> wybrane = ListViewLeki->selectedItems();
    return wybrane.isEmpty() ? -1 : ListViewLeki->indexOfTopLevelItem(wybrane.first());
}

void TFormDaneRecepty::ustawOdplatnosc(const QString& tekst)
{
    AdvOfficeComboBoxOdplatnosc->setCurrentIndex(IndeksOdplatnosci(AdvOfficeComboBoxOdplatnosc, tekst));
}

// Brings the editor back to a new drug: quantity 1, the default unit from gDomyslnaJM, payment
// 100% and the check boxes off. It changes neither recepta nor the change flag.
void TFormDaneRecepty::WyczyscDaneLeku()
{
    // Filling by code: the calculator keeps quiet and starts again from "0".
    blokadaKalkulatora = true;
    for (QLineEdit* e : {AdvEditNazwa, AdvEditPostac, AdvEditDawka, AdvEditIloscOpak})
        e->clear();
    AdvOfficeComboBoxDawkowanie->setEditText(QString());
    AdvEditJM->setText(gDomyslnaJM);
    AdvEditIlosc->setText(QStringLiteral("1"));
    for (QCheckBox* c : {AdvOfficeCheckBoxNieZamieniac, AdvOfficeCheckBoxCito, AdvOfficeCheckBoxReceptura,
                         AdvOfficeCheckBoxLekPsychotropowy, AdvOfficeCheckBoxDJ, AdvOfficeCheckBoxDD})
        c->setChecked(false);
    MemoReceptura->clear();
    AdvEditDJ->clear();
    AdvEditDD->clear();
    ustawOdplatnosc(QStringLiteral("100%"));
    AdvOfficeComboBoxJednostka->setCurrentIndex(-1);
    // Setting the amount and the unit fires the calculator's signals; with the lock up they do not
    // write words into AdvEditIloscSubChemT.
    AdvEditIloscSubChem->setText(QStringLiteral("0"));
    AdvEditIloscSubChemT->clear();
    blokadaKalkulatora = false;
    UstawWidocznosc();
}

// Copies the selected drug into the editor, or empties the editor when nothing is selected. The
// fields are only a working copy: the drug in recepta stays as it was until "Zmień wybrany" is
// used.
void TFormDaneRecepty::ListViewLekiSelectItem()
{
    const int i = wybranyIndeks();
    if (i >= 0 && i < LiczbaLekow(recepta)) {
        const _LekInfo& l = PobierzLek(recepta, i);
        blokadaKalkulatora = true;
        AdvOfficeCheckBoxReceptura->setChecked(l.receptura);
        AdvEditNazwa->setText(l.nazwa);
        AdvOfficeComboBoxDawkowanie->setEditText(l.Dawakowanie);
        AdvEditPostac->setText(l.Postac);
        AdvEditDawka->setText(l.Dawka);
        AdvEditIloscOpak->setText(l.IloscWOpakowaniu);
        AdvEditJM->setText(l.JednostkaMiary);
        AdvEditIlosc->setText(l.Ilosc);
        AdvOfficeCheckBoxCito->setChecked(l.cCito);
        AdvOfficeCheckBoxNieZamieniac->setChecked(l.NieZamieniac);
        MemoReceptura->setPlainText(l.trescRecptury);
        ustawOdplatnosc(l.odplatnosc);
        AdvOfficeCheckBoxLekPsychotropowy->setChecked(l.psychotrop);
        AdvEditIloscSubChemT->setText(l.calkowitaIloscSubstT);
        AdvEditDJ->setText(l.DawkaJednorazowa);
        // The drug has no flag for an exceeded dose; the box is derived from the text, ticked for
        // a non-empty dose and clear for an empty one. DD below works the same way.
        AdvOfficeCheckBoxDJ->setChecked(!l.DawkaJednorazowa.isEmpty());
        AdvEditDD->setText(l.DawkaDobowa);
        AdvOfficeCheckBoxDD->setChecked(!l.DawkaDobowa.isEmpty());
        AdvOfficeComboBoxJednostka->setCurrentIndex(-1);
        // The calculator's number is not part of the drug, so it starts from "0" each time.
        // Without the lock this would replace the stored amount in words, loaded a few steps
        // earlier, with the words for zero.
        AdvEditIloscSubChem->setText(QStringLiteral("0"));
        blokadaKalkulatora = false;
        UstawWidocznosc();
    } else {
        WyczyscDaneLeku();
    }
    const bool wybrany = i >= 0;
    AdvGlowButtonZmien->setEnabled(wybrany);
    AdvGlowButtonUsun->setEnabled(wybrany);
}

void TFormDaneRecepty::AdvGlowButtonWyczyscClick()
{
    WyczyscDaneLeku();
    {
        // Dropping the selection would call ListViewLekiSelectItem and clear the editor a second
        // time. With the signals blocked that handler does not run, so the two buttons are
        // disabled by hand below.
        const QSignalBlocker blokada(ListViewLeki);
        ListViewLeki->clearSelection();
        ListViewLeki->setCurrentItem(nullptr);
    }
    AdvGlowButtonZmien->setEnabled(false);
    AdvGlowButtonUsun->setEnabled(false);
    if (AdvEditNazwa->isVisible() && AdvEditNazwa->isEnabled())
        AdvEditNazwa->setFocus();
}

// Gathers the editor into a WpisLeku, has BladLeku check it against the prescription and, if no
// message comes back, writes it into lek. On an error it shows the message and returns false with
// lek untouched, which matters when lek is a drug already on the list. dodawanie tells the check
// whether a drug is being added or replaced.
bool TFormDaneRecepty::SprawdzLek(_LekInfo& lek, bool dodawanie)
{
    WpisLeku w;
    w.nazwa = AdvEditNazwa->text();
    w.dawkowanie = AdvOfficeComboBoxDawkowanie->currentText();
    w.postac = AdvEditPostac->text();
    w.dawka = AdvEditDawka->text();
    w.iloscWOpakowaniu = AdvEditIloscOpak->text();
    w.jednostkaMiary = AdvEditJM->text();
    w.ilosc = AdvEditIlosc->text();
    w.iloscSlownie = AdvEditIloscSubChemT->text();
    w.trescReceptury = MemoReceptura->toPlainText();
    w.odplatnosc = AdvOfficeComboBoxOdplatnosc->currentText();
    w.receptura = AdvOfficeCheckBoxReceptura->isChecked();
    w.psychotrop = AdvOfficeCheckBoxLekPsychotropowy->isChecked();
    w.cito = AdvOfficeCheckBoxCito->isChecked();
    w.nieZamieniac = AdvOfficeCheckBoxNieZamieniac->isChecked();
    w.dj = AdvOfficeCheckBoxDJ->isChecked();
    w.dawkaJednorazowa = AdvEditDJ->text();
    w.dd = AdvOfficeCheckBoxDD->isChecked();
    w.dawkaDobowa = AdvEditDD->text();

    if (const QString blad = BladLeku(recepta, w, dodawanie); !blad.isEmpty()) {
        dialogs::message(blad);
        return false;
    }
    WypelnijLek(lek, w, CzyRpw(recepta));
    // Marks the change for both callers; removing a drug and adding a template do not pass through
    // here and call ZaznaczZmiane themselves.
    ZaznaczZmiane();
    return true;
}

// Asks only when the patient has no entitlement and the drug is not already at "100%". For a drug
// at "30%" a Yes raises it to "100%"; another answer keeps the "30%".
void TFormDaneRecepty::pytanieORefundacje(_LekInfo& lek)
{
    if (brakUprawnienDoRefundacji && lek.odplatnosc != QLatin1String("100%")
        && dialogs::question(kPytanieRefundacja, QStringLiteral("Uwaga")) == dialogs::Yes)
        lek.odplatnosc = QStringLiteral("100%");
}

void TFormDaneRecepty::AdvGlowButtonDodajClick()
{
    // Built in a local drug, so a failed check leaves recepta as it was. The payment question
    // comes before DodajLek, so the list receives the final value.
    _LekInfo lek;
    if (!SprawdzLek(lek, true))
        return;
    pytanieORefundacje(lek);
    DodajLek(recepta, lek);
    PokazListeLekow(-1);
    WyczyscDaneLeku();
    AdvEditNazwa->setFocus();
}

void TFormDaneRecepty::AdvGlowButtonZmienClick()
{
    const int i = wybranyIndeks();
    if (i < 0 || i >= LiczbaLekow(recepta))
        return;
    // A reference into recepta, so SprawdzLek and pytanieORefundacje change the drug in place and
    // nothing has to be put back. It stays in use across the question dialog, so the drug list
    // must not change meanwhile.
    _LekInfo& lek = PobierzLek(recepta, i);
    if (!SprawdzLek(lek, false))
        return;
    pytanieORefundacje(lek);
    // Selecting the same row again reloads the editor from the stored drug, so a payment changed
    // by the question shows at once.
    PokazListeLekow(i);
}

void TFormDaneRecepty::AdvGlowButtonUsunClick()
{
    const int i = wybranyIndeks();
    if (i < 0 || i >= LiczbaLekow(recepta))
        return;
    if (dialogs::question(QStringLiteral("Czy chcesz usunąć wybrany lek?"), QStringLiteral("Uwaga")) != dialogs::Yes)
        return;
    UsunLek(recepta, PobierzLek(recepta, i));
    ZaznaczZmiane();
    PokazListeLekow(-1);
}

// Opens the drug database in pick mode and fills the editor from the chosen drug; nothing reaches
// recepta until "Dodaj" or "Zmień wybrany". zNazwy is true when Enter was pressed in the name box,
// and a non-empty name is then handed over as the search text.
void TFormDaneRecepty::AdvGlowButtonSlownikClick(bool zNazwy)
{
    TFormBazaLekow* baza = FormBazaLekow;
    if (!baza)
        return;
    if (zNazwy && !AdvEditNazwa->text().isEmpty()) {
        baza->AdvOfficeComboBoxNazwa->setEditText(AdvEditNazwa->text());
        baza->pierwszaAktywacja = true;
    }
    // Looks at the flags as the last use of this shared window left them, hence before
    // UstawTrybBazyLekow is called.
    if (baza->tylkoWyroby || baza->tylkoSrodki)
        baza->pierwszaAktywacja = true;
    baza->UstawTrybBazyLekow(true, 0);
    // Both parts are needed: another result means the window was closed without a choice, and
    // wybranyLek is dereferenced just below.
    if (dialogs::execModal(baza) != TFormBazaLekow::WynikWybrano || !baza->wybranyLek)
        return;
    // A copy of its own, so filling the fields does not depend on what the database window holds
    // afterwards.
    const wrLekDane wybrany = *baza->wybranyLek;

    blokadaKalkulatora = true;
    for (QLineEdit* e : {AdvEditNazwa, AdvEditPostac, AdvEditDawka, AdvEditIloscOpak})
        e->clear();
    AdvOfficeComboBoxDawkowanie->setEditText(QString());
    MemoReceptura->clear();
    AdvOfficeComboBoxJednostka->setCurrentIndex(-1);
    AdvEditIloscSubChem->setText(QStringLiteral("0"));
    AdvEditIloscSubChemT->clear();

    AdvEditNazwa->setText(wybrany.nazwa);
    AdvEditPostac->setText(wybrany.postac);
    AdvEditDawka->setText(wybrany.dawka);
    AdvEditIloscOpak->setText(wybrany.opakowanie);
    AdvOfficeComboBoxDawkowanie->setEditText(wybrany.dawakowanie);
    AdvEditIlosc->setText(wybrany.ilosc);
    MemoReceptura->setPlainText(wybrany.tresc);
    AdvOfficeCheckBoxReceptura->setChecked(wybrany.receptura);

    // Finds the payment in steps: first by the leading character, then by an exact match with an
    // item of the box, and failing both "100%". An empty payment skips the search and gives "100%"
    // as well.
    QString odplatnosc = QStringLiteral("100%");
    if (!wybrany.odplatnosc.isEmpty()) {
        const QString wgZnaku = OdplatnoscWedlugPierwszegoZnaku(wybrany.odplatnosc);
        if (!wgZnaku.isEmpty())
            odplatnosc = wgZnaku;
        else if (AdvOfficeComboBoxOdplatnosc->findText(wybrany.odplatnosc, Qt::MatchExactly) >= 0)
            odplatnosc = wybrany.odplatnosc;
    }
    ustawOdplatnosc(odplatnosc);
    blokadaKalkulatora = false;
    UstawWidocznosc();
    // With the focus on "Dodaj" a single press of Space adds the chosen drug.
    if (AdvGlowButtonDodaj->isVisible() && AdvGlowButtonDodaj->isEnabled())
        AdvGlowButtonDodaj->setFocus();
}

// Builds the menu afresh each time it opens, so groups added or removed since the last time are
// taken into account. Without a data module the list of groups stays empty and only the help entry
// remains.
void TFormDaneRecepty::PopupMenuSzablonyPopup()
{
    // The old actions belong to the menu, so clearing it deletes them together with their
    // connections, and handlers do not pile up from one opening to the next.
    PopupMenuSzablony->clear();
    QStringList grupy;
    if (DataModuleFak)
        DataModuleFak->ListaGrupLekow(grupy);
    for (const QString& g : std::as_const(grupy)) {
        QAction* a = PopupMenuSzablony->addAction(g);
        // The name goes as it is: "&" in a group name must not become an accelerator.
        a->setText(QString(g).replace(QLatin1Char('&'), QStringLiteral("&&")));
        // The lambda keeps its own copy of the original name, because the list is gone when the
        // entry is chosen and the text on the action has its "&" doubled. A group "A&B" is shown
        // from "A&&B" but looked up as "A&B".
        dialogs::connectCommand(a, &QAction::triggered, this, [this, g] { DodajLekiZSzablonu(g); });
    }
    PopupMenuSzablony->addSeparator();
    QAction* pomoc = PopupMenuSzablony->addAction(QStringLiteral("Jak utworzyć szablon?"));
    dialogs::connectCommand(pomoc, &QAction::triggered, this, [this] { JakUtworzycSzablonClick(); });
}

void TFormDaneRecepty::JakUtworzycSzablonClick()
{
    QDialog HTMLDialog1(this);
    HTMLDialog1.setWindowTitle(dialogs::applicationTitle());
    HTMLDialog1.resize(600, 240);
    auto* tekst = new QLabel(kPomocSzablony, &HTMLDialog1);
    tekst->setObjectName(QStringLiteral("HTMLDialog1Tekst"));
    tekst->setTextFormat(Qt::RichText);
    tekst->setWordWrap(true);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok, &HTMLDialog1);
    przyciski->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(przyciski, &QDialogButtonBox::accepted, &HTMLDialog1, &QDialog::accept);
    auto* v = new QVBoxLayout(&HTMLDialog1);
    v->addWidget(tekst, 1);
    v->addWidget(przyciski);
    // 600 x 240, taller only where this font needs more room for the whole text.
    const int potrzeba = v->contentsMargins().top() + v->contentsMargins().bottom() + tekst->heightForWidth(600 - 24)
        + v->spacing() + przyciski->sizeHint().height();
    HTMLDialog1.resize(600, std::max(240, potrzeba));
    dialogs::execModal(&HTMLDialog1);
}

// Adds the drugs of one group, in the order of idbl, either all of them or none: the rows are
// first collected in nowe, checked as a set against the prescription, and only then added to
// recepta.
void TFormDaneRecepty::DodajLekiZSzablonu(const QString& nazwa)
{
    if (!DataModuleFak)
        return;
    // The whole name, compared as it is: "%" or "_" in a name must not pull in other groups.
    DataModuleFak->WykonajSQL(QStringLiteral("select * from D_LEKI_BAZA where  grupa = :grupa order by idbl"), true,
                              {{QStringLiteral(":grupa"), nazwa}});
    jet::Dataset& q = DataModuleFak->ADOQuery;
    QList<_LekInfo> nowe;
    for (q.first(); !q.eof(); q.next()) {
        _LekInfo l;
        l.receptura = q.asBoolean(QStringLiteral("receptura"));
        l.nazwa = q.asString(QStringLiteral("nazwa"));
        l.Postac = q.asString(QStringLiteral("Postac"));
        l.Dawka = q.asString(QStringLiteral("Dawka"));
        l.IloscWOpakowaniu = q.asString(QStringLiteral("IloscWOpakowaniu"));
        l.Dawakowanie = q.asString(QStringLiteral("Dawakowanie"));
        l.JednostkaMiary = q.asString(QStringLiteral("JednostkaMiary"));
        l.Ilosc = q.asString(QStringLiteral("Ilosc"));
        l.trescRecptury = q.asString(QStringLiteral("Tresc"));
        // The stored payment is turned into one of the box's own items, so the drug holds the same
        // spelling as one entered by hand and comparisons with "100%" work.
        l.odplatnosc = AdvOfficeComboBoxOdplatnosc->itemText(
            IndeksOdplatnosci(AdvOfficeComboBoxOdplatnosc, q.asString(QStringLiteral("odplatnosc"))));
        nowe << l;
    }
    // Templates keep to the editor's rules too: the message of the first one they break.
    if (const QString blad = BladSzablonu(recepta, nowe); !blad.isEmpty()) {
        dialogs::message(blad);
        return;
    }
    // Asked once for the whole group instead of drug by drug; Yes sets them all to "100%" before
    // they are added.
    if (brakUprawnienDoRefundacji && dialogs::question(kPytanieRefundacja, QStringLiteral("Uwaga")) == dialogs::Yes) {
        for (_LekInfo& l : nowe)
            l.odplatnosc = QStringLiteral("100%");
    }
    for (const _LekInfo& l : std::as_const(nowe))
        DodajLek(recepta, l);
    ZaznaczZmiane();
    PokazListeLekow(-1);
}

// Rewrites the amount in words whenever the number or the unit changes, replacing words typed by
// hand. When code fills the fields the lock makes it return early, so loaded words survive.
void TFormDaneRecepty::AdvEditIloscSubChemChange()
{
    if (blokadaKalkulatora)
        return;
    AdvEditIloscSubChemT->setText(IloscSubstancjiSlownie(AdvEditIloscSubChem->text(), AdvOfficeComboBoxJednostka->currentText()));
}

// The drugs are already in recepta, so only the settings remain to be copied from the widgets. The
// date of realisation is stored even when its box is off; the Realizacja flag tells whether it
// applies.
void TFormDaneRecepty::AdvGlowButtonZapiszClick()
{
    recepta.proF = AdvOfficeCheckBoxProF->isChecked();
    recepta.proA = AdvOfficeCheckBoxProA->isChecked();
    recepta.uprawnienia = AdvOfficeComboBoxUpr->currentText();
    recepta.Realizacja = AdvOfficeCheckBoxRealizacja->isChecked();
    recepta.data_realizacji = AdvDateTimePickerRealizacja->date().startOfDay();
    recepta.oddzialNFZ = AdvOfficeComboBoxOdzial->currentText();
    recepta.cykliczna = AdvOfficeCheckBoxCykliczna->isChecked();
    recepta.data = AdvDateTimePickerData->date().startOfDay();
    // Set before done(), which would otherwise see unsaved changes and ask whether to close.
    zapisano = true;
    done(1);
}

// The one way out of the window: besides the two buttons, Esc and the title bar's close button
// arrive here through QDialog::reject(). Any answer but Yes returns without calling the base
// class, which keeps the window open with its changes.
void TFormDaneRecepty::done(int wynik)
{
    if (!zapisano && zmieniono
        && dialogs::question(QStringLiteral("Wprowadzono zmiany do recepty!\n\nCzy na pewno zamknąć?"), QStringLiteral("Uwaga"))
            != dialogs::Yes)
        return;
    QDialog::done(wynik);
}

// Handles the keys that work whichever field has the focus, and returns true when the key is used
// up. The keypad + and - step the quantity, never below 1 on minus: 3 becomes 4 or 2, and 1 stays
// 1 on minus. If the quantity is no whole number the key is left to the focused field. The new
// quantity reaches the drug only through "Dodaj" or "Zmień wybrany".
bool TFormDaneRecepty::FormShortCut(int key, Qt::KeyboardModifiers modyfikatory)
{
    const bool klawiatura = modyfikatory & Qt::KeypadModifier;
    if (klawiatura && (key == Qt::Key_Plus || key == Qt::Key_Minus)) {
        bool ok = false;
        const int ilosc = AdvEditIlosc->text().toInt(&ok);
        if (!ok)
            return false;
        AdvEditIlosc->setText(QString::number(key == Qt::Key_Plus ? ilosc + 1 : std::max(1, ilosc - 1)));
        return true;
    }
    // Goes through the button, so F5 takes the same path as a mouse click and does nothing while
    // there is no change to save.
    if (key == Qt::Key_F5 && AdvGlowButtonZapisz->isEnabled()) {
        AdvGlowButtonZapisz->click();
        return true;
    }
    return false;
}

bool TFormDaneRecepty::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        bool obsluzony = false;
        // The result comes back through a captured reference and is read right after the call, so
        // the command has to run at once. The flag starts false, so a shortcut that does not
        // finish counts as not handled.
        dialogs::runCommand([&] { obsluzony = FormShortCut(k->key(), k->modifiers()); });
        if (obsluzony)
            return true;
        // Enter in the name box searches the drug database for the typed name. The key is consumed
        // even when the dictionary button is disabled, so it does not travel on to the dialog.
        if (watched == AdvEditNazwa && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            if (AdvGlowButtonSlownik->isEnabled())
                dialogs::runCommand([this] { AdvGlowButtonSlownikClick(true); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
