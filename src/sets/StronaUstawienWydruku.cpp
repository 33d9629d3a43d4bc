// The print-settings page of the print window.
#include "sets/StronaUstawienWydruku.h"
#include "sets/KontrolkiOkien.h"

#include "data/Ustawienia.h"
#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/printer/Printer.h"
#include "printing/Drukarki.h"
#include "printing/WyborDrukarki.h"
#include "sets/GeometriaWydruku.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using kontrolki::kTag;
using kontrolki::lista;
using kontrolki::przycisk;


// Controls bound to the snapshot's fields, one table per kind of control.
using S = TStronaUstawienWydruku;
using U = UstawieniaWydruku;

// One row ties a control of the page to a field of UstawieniaWydruku through two pointers to
// members, so the tables hold no objects and serve every instance of the page. Pokaz walks the
// tables to fill the controls and Odczytaj walks the same tables to read them back, so a setting
// added as one row is both shown and read. The table a row stands in decides how its value is
// converted.
template <typename W, typename T>
struct Pole {
    W* S::*kontrolka;
    T U::*wartosc;
};

// Whole numbers, written with QString::number and read with LiczbaZTekstu. Their edit fields are
// created without a fraction, so a setting moved to the table below also needs its field created
// with zUlamkiem true.
const Pole<QLineEdit, int> kPolaCalkowite[] = {
    {&S::AdvEditRecWys, &U::gRecDrukWysokosc},
    {&S::AdvEditWysRamkaDaneLekarz, &U::gRecDrukRamkaDolna},
    {&S::AdvEditOdstepStopka, &U::gRecDrukOdstepStopka},
    {&S::AdvEditWysRamkaPacjent, &U::gRecDrukRamkaPacjent},
    {&S::AdvEditZwiekszRamkeDaneLekarza, &U::gRecZwiekszRamkeDaneLekarza},
    {&S::AdvEditWysRamkaSwiadczeniodawca, &U::gRecDrukRamkaGorna},
    {&S::AdvEditOdstepRegon, &U::gOdstepRegon},
    {&S::AdvEditWysRamkaDataWystawienia, &U::gRecDrukRamkaDataWystawienia},
    {&S::AdvEditSzerRamkaOddzial, &U::gRecDrukSzerokoscOddzial},
    {&S::AdvEditWysokoscPolaNaLek, &U::WysokoscPolaLeku2021},
    {&S::AdvEditWysokoscPolaNaLekOdstep, &U::WysokoscPolaLekuOdstep},
    {&S::AdvEditRecMargY, &U::gRecDrukMargY},
    {&S::AdvEditPrzesuniecieDolnejLiniiRecept, &U::gOdstepDrugiejLiniiRecept},
};

// Values with a fraction. They pass through TekstMilimetrow and MilimetryZTekstu in both
// directions, and the constructor reformats the same three fields when editing ends.
const Pole<QLineEdit, double> kPolaMilimetrow[] = {
    {&S::AdvEditRecSzer, &U::gRecDrukSzerokosc},
    {&S::AdvEditRecMargX, &U::gRecDrukMargX},
    {&S::AdvEditOdstep, &U::gRecDrukOdstep},
};

const Pole<QLineEdit, QString> kPolaTekstowe[] = {
    {&S::AdvEditPrefiksPWZ, &U::ReceptyPrefiksPWZ},
    {&S::AdvEditPrefiksTELEFON, &U::ReceptyPrefiksTELEFON},
    {&S::AdvEditStopka1, &U::ReceptyStopka},
    {&S::AdvEditStopka2, &U::ReceptyStopka2},
};

const Pole<QCheckBox, bool> kPolaWyboru[] = {
    {&S::AdvOfficeCheckBoxRamka, &U::ReceptyRamka},
    {&S::AdvOfficeCheckBoxRysujLinie, &U::ReceptyElementyGraf},
    {&S::AdvOfficeCheckBoxPogrubioneLinie, &U::ReceptyDrukujPogrubioneLinie},
    {&S::AdvOfficeCheckBoxLiniePodzialu, &U::ReceptyLiniePodzialow},
    {&S::AdvOfficeCheckBoxCentrujSwiadcz, &U::CentrujNaglowek},
    {&S::AdvOfficeCheckBoxDrukujPESEL, &U::gDrukujPESEL},
    {&S::AdvOfficeCheckBoxDrukuNumerPWZ, &U::gReceptaDrukujPWZPodKodem},
    {&S::AdvOfficeCheckBoxDrukujKodPWZ_REGON_ZAKOD, &U::gKodPWZ_REGON_ZAKOD},
    {&S::AdvOfficeCheckBoxPokwitowanie, &U::DrukujPokwitowanie},
    {&S::AdvOfficeCheckBoxWetKodKreskowy, &U::ReceptyWetKodKreskowy},
    {&S::AdvOfficeCheckBoxWetRpwRoz, &U::ReceptyWetRpwRoz},
    {&S::AdvOfficeCheckBoxWetBezZielonegoPaska, &U::ReceptyWetBezZielonegoPaska},
};

// The stored value is the item's index in its list, so reordering the items or inserting one
// before the end changes the meaning of values already stored. An empty selection reads as -1.
const Pole<QComboBox, int> kPolaListy[] = {
    {&S::AdvComboBoxLiczbaRecept, &U::ReceptyLiczba},
    {&S::AdvComboBoxLiczbaReceptWBloczku, &U::gWielkoscBloczka},
    {&S::AdvComboBoxNumeracjaBloczkow, &U::gNumerujBloczkiINT},
    {&S::AdvOfficeCheckBoxStosCombo, &U::ReceptyStosNowe},
    {&S::AdvComboBoxOkladkaBloczka, &U::ReceptyDrukujOkladkeBloczka},
    {&S::AdvComboBoxWysokosc, &U::gStopkaFont},
};

// The colour comes from a property of the button, through KolorPanelu and UstawKolorPanelu, as a
// push button has no value of its own.
const Pole<QPushButton, int> kPanele[] = {
    {&S::PanelKolorSw, &U::gKolorDaneSw},
    {&S::PanelKolorLekarz, &U::gKolorDaneLek},
    {&S::PanelKolorStopka, &U::gKolorDaneStopka},
};


// Creates a right-aligned number field whose validator limits what can be typed. With zUlamkiem it
// takes up to four digits and two decimals after a dot or a comma, so "-12,5" fits and "12,345"
// does not; otherwise up to five digits. Every part of the pattern is optional, so an empty field
// or a lone minus is also accepted, and the functions that read the text have to cope with both.
QLineEdit* poleLiczby(QWidget* rodzic, bool zUlamkiem)
{
    auto* e = new QLineEdit(rodzic);
    const QString wzorzec = zUlamkiem ? QStringLiteral("-?[0-9]{0,4}([.,][0-9]{0,2})?") : QStringLiteral("-?[0-9]{0,5}");
    // The field is the validator's parent and deletes it with itself.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(wzorzec), e));
    e->setAlignment(Qt::AlignRight);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000,00")) + 16);
    return e;
}

// The integer keeps red in the lowest byte, then green, then blue, the reverse of the usual RRGGBB
// order: 255 is pure red and 16711680 (0xFF0000) is pure blue. Bits above the third byte are
// ignored.
QColor kolorZWindows(int kolor)
{
    return QColor(kolor & 0xFF, (kolor >> 8) & 0xFF, (kolor >> 16) & 0xFF);
}

// The inverse of kolorZWindows, with the same byte order; the alpha of the colour is dropped. Red
// 255 with green 128 gives 255 + 128 * 256 = 33023.
int kolorDoWindows(const QColor& kolor)
{
    return kolor.red() | (kolor.green() << 8) | (kolor.blue() << 16);
}

} // namespace

// Builds the whole page in code: the lambdas each add one kind of row to a group's form, then the
// groups are filled, placed in a grid and put in a scroll area. Signals are connected last, when
// all the controls they touch exist. No settings are loaded here; the controls keep their initial
// state until Pokaz is called.
TStronaUstawienWydruku::TStronaUstawienWydruku(QWidget* parent)
    : QWidget(parent)
{
    // Created without a parent; the scroll area takes ownership of it in setWidget below, and with
    // it of the controls created as its children.
    auto* tresc = new QWidget;
    auto grupa = [&](const QString& tytul) {
        auto* g = new QGroupBox(tytul, tresc);
        return std::make_pair(g, new QFormLayout(g));
    };
    auto liczba = [&](QFormLayout* f, const QString& etykieta, bool zUlamkiem) {
        QLineEdit* e = poleLiczby(tresc, zUlamkiem);
        f->addRow(etykieta, e);
        return e;
    };
    auto wybor = [&](QFormLayout* f, const QString& napis) {
        auto* c = new QCheckBox(napis, tresc);
        f->addRow(c);
        return c;
    };
    auto panelKoloru = [&](QFormLayout* f, const QString& etykieta) {
        QPushButton* p = przycisk(QString(), tresc);
        p->setFixedSize(48, 20);
        f->addRow(etykieta, p);
        // Gives the panel its colour property at once, so KolorPanelu has a value to read before
        // Pokaz runs. 0 is black.
        UstawKolorPanelu(p, 0);
        // All colour panels share one handler, which receives the clicked button as its sender.
        dialogs::connectCommand(p, &QPushButton::clicked, this, [this, p] { PanelKolorStopkaClick(p); });
        return p;
    };
    auto tekst = [&](QFormLayout* f, const QString& etykieta) {
        auto* e = new QLineEdit(tresc);
        f->addRow(etykieta, e);
        return e;
    };
    auto listaWiersza = [&](QFormLayout* f, const QString& etykieta, const QStringList& pozycje) {
        QComboBox* c = lista(pozycje, tresc);
        f->addRow(etykieta, c);
        return c;
    };

    auto [parametry, fParametry] = grupa(QStringLiteral("  Parametry recepty [mm]  "));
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
    // Addresses of the action members, so that the loop can create each action and store it in its
    // own member.
    QAction** pozycje[] = {&Receptyzmarginesem3mm1, &Receptyzmarginesem4mm1, &Receptyzmarginesem5mm1,
                           &Receptyzmarginesem6mm1};
    for (int i = 0; i < 4; ++i) {
        // The four items stand for margins of 3, 4, 5 and 6 mm: i = 0 gives 3 and i = 3 gives 6.
        // The margin is kept in the action's kTag property, where the shared handler reads it, so
        // the caption can change freely.
        const int margines = 3 + i;
        QAction* a = PopupMenuAutoParametry->addAction(QStringLiteral("Recepty z marginesem %1 mm").arg(margines));
        a->setProperty(kTag, margines);
        dialogs::connectCommand(a, &QAction::triggered, this, [this, a] { Receptyzmarginesem6mm1Click(a); });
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
    AdvEditPrefiksPWZ = tekst(fOpcje, QStringLiteral("Tekst poprzedzający numer PWZ"));
    AdvEditPrefiksTELEFON = tekst(fOpcje, QStringLiteral("Tekst poprzedzający numer telefonu"));

    auto [wydruk, fWydruk] = grupa(QStringLiteral("  Ustawienia wydruku recepty  "));
    AdvComboBoxLiczbaRecept = listaWiersza(fWydruk, QStringLiteral("Liczba recept na stronie"), PozycjeLiczbyRecept());
    AdvOfficeCheckBoxPokwitowanie = wybor(fWydruk, QStringLiteral("Drukuj pokwitowanie na końcu wydruku"));
    AdvComboBoxLiczbaReceptWBloczku =
        listaWiersza(fWydruk, QStringLiteral("Liczba recept w bloczku"), PozycjeLiczbyReceptWBloczku());
    AdvComboBoxNumeracjaBloczkow =
        listaWiersza(fWydruk, QStringLiteral("Numeracja bloczków"), PozycjeNumeracjiBloczkow());
    AdvOfficeCheckBoxStosCombo = listaWiersza(fWydruk, QStringLiteral("Drukowanie w stosie"), PozycjeDrukowaniaWStosie());
    AdvComboBoxOkladkaBloczka = listaWiersza(fWydruk, QStringLiteral("Okładka bloczka"), PozycjeOkladkiBloczka());

    auto [stopka, fStopka] = grupa(QStringLiteral("  Dane podmiotu drukującego  "));
    AdvEditStopka1 = tekst(fStopka, QStringLiteral("Linia 1"));
    AdvEditStopka2 = tekst(fStopka, QStringLiteral("Linia 2"));
    AdvComboBoxWysokosc = listaWiersza(fStopka, QStringLiteral("Wielkość czcionki"), PozycjeWielkosciCzcionki());
    PanelKolorStopka = panelKoloru(fStopka, QStringLiteral("Kolor czcionki"));

    auto [wet, fWet] = grupa(QStringLiteral(" Recepty weterynaryjne  "));
    AdvOfficeCheckBoxWetKodKreskowy = wybor(fWet, QStringLiteral("Rysuj kod kreskowy"));
    AdvOfficeCheckBoxWetRpwRoz = wybor(fWet, QStringLiteral("Recepty Rpw na różowo"));
    AdvOfficeCheckBoxWetBezZielonegoPaska = wybor(fWet, QStringLiteral("Recepty bez zielonego paska"));

    Button11 = przycisk(QStringLiteral("powrót do karty Zestawy recept"), tresc);

    auto* siatka = new QGridLayout(tresc);
    // The first column holds one group over rows 0 and 1, the middle one has its second group over
    // rows 1 and 2, and the right one has a group in each of rows 0 to 2 with the return button
    // below.
    siatka->addWidget(parametry, 0, 0, 2, 1);
    siatka->addWidget(polozenie, 0, 1);
    siatka->addWidget(opcje, 1, 1, 2, 1);
    siatka->addWidget(wydruk, 0, 2);
    siatka->addWidget(stopka, 1, 2);
    siatka->addWidget(wet, 2, 2);
    siatka->addWidget(Button11, 3, 2, Qt::AlignRight);
    // The empty row 4 takes the spare height, so the groups are not stretched apart in a tall
    // window.
    siatka->setRowStretch(4, 1);

    auto* przewijanie = new QScrollArea(this);
    // Lets the content grow with the page; scroll bars appear only when the page is smaller than
    // the content needs.
    przewijanie->setWidgetResizable(true);
    przewijanie->setWidget(tresc);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(przewijanie);

    // Two decimals always, whatever was typed.
    for (QLineEdit* e : {AdvEditRecSzer, AdvEditRecMargX, AdvEditOdstep})
        connect(e, &QLineEdit::editingFinished, this, [e] { e->setText(TekstMilimetrow(MilimetryZTekstu(e->text()))); });
    // toggled also fires when Pokaz changes the box, unlike clicked, so the dependent box follows
    // both the user and loaded settings.
    connect(AdvOfficeCheckBoxRysujLinie, &QCheckBox::toggled, this, [this] { AdvOfficeCheckBoxRysujLinieClick(); });
    connect(AdvOfficeCheckBoxDrukuNumerPWZ, &QCheckBox::toggled, this,
            [this] { AdvOfficeCheckBoxDrukuNumerPWZClick(); });
    // Read before the connection below, so the first change already has a correct previous index.
    m_liczbaReceptBiezaca = AdvComboBoxLiczbaRecept->currentIndex();
    // Runs for changes by the user and by code alike, and keeps the index shown before the latest
    // change so that a refused choice can be undone. Code that sets the index must clear
    // m_liczbaReceptZmieniona afterwards, as Pokaz and PokazUklad do; otherwise the next
    // activation would count as a change even with the same item picked.
    connect(AdvComboBoxLiczbaRecept, &QComboBox::currentIndexChanged, this, [this](int indeks) {
        m_liczbaReceptPoprzednia = m_liczbaReceptBiezaca;
        m_liczbaReceptBiezaca = indeks;
        m_liczbaReceptZmieniona = true;
    });
    // Only a change the user makes chooses the paper: picking the item already shown does nothing.
    // Qt reports the change of index before the activation that caused it.
    dialogs::connectCommand(AdvComboBoxLiczbaRecept, &QComboBox::activated, this, [this] {
        // The flag is taken and cleared before the handler runs, so one change is handled once.
        // Going from the second item to the third sets it and calls the handler; picking the third
        // again finds it false and does nothing.
        const bool zmiana = m_liczbaReceptZmieniona;
        m_liczbaReceptZmieniona = false;
        if (zmiana)
            AdvComboBoxLiczbaReceptChange();
    });
    dialogs::connectCommand(BitBtn4, &QPushButton::clicked, this, &TStronaUstawienWydruku::BitBtn2Click);
}

// Collects the page into a new snapshot, table by table, without changing the page or saving
// anything. A field of UstawieniaWydruku that is in none of the tables keeps the value its default
// construction gives it, not the value last passed to Pokaz. Disabled controls are read like the
// others.
UstawieniaWydruku TStronaUstawienWydruku::Odczytaj() const
{
    UstawieniaWydruku u;
    for (const auto& p : kPolaCalkowite)
        u.*p.wartosc = LiczbaZTekstu((this->*p.kontrolka)->text());
    for (const auto& p : kPolaMilimetrow)
        u.*p.wartosc = MilimetryZTekstu((this->*p.kontrolka)->text());
    for (const auto& p : kPolaTekstowe)
        u.*p.wartosc = (this->*p.kontrolka)->text();
    for (const auto& p : kPolaWyboru)
        u.*p.wartosc = (this->*p.kontrolka)->isChecked();
    for (const auto& p : kPolaListy)
        u.*p.wartosc = (this->*p.kontrolka)->currentIndex();
    for (const auto& p : kPanele)
        u.*p.wartosc = KolorPanelu(this->*p.kontrolka);
    return u;
}

// Fills the controls from the snapshot, then restores the state that depends on them. Setting the
// controls fires their change signals, so the flag of the layout list is cleared only after all
// the lists are set, and showing settings does not choose paper.
void TStronaUstawienWydruku::Pokaz(const UstawieniaWydruku& u)
{
    for (const auto& p : kPolaCalkowite)
        (this->*p.kontrolka)->setText(QString::number(u.*p.wartosc));
    for (const auto& p : kPolaMilimetrow)
        (this->*p.kontrolka)->setText(TekstMilimetrow(u.*p.wartosc));
    for (const auto& p : kPolaTekstowe)
        (this->*p.kontrolka)->setText(u.*p.wartosc);
    for (const auto& p : kPolaWyboru)
        (this->*p.kontrolka)->setChecked(u.*p.wartosc);
    for (const auto& p : kPolaListy) {
        QComboBox* c = this->*p.kontrolka;
        const int indeks = u.*p.wartosc;
        // A stored index outside the list shows no selection instead of another item: with three
        // items, 2 is shown but 3 or -5 becomes -1. Odczytaj then returns -1, not the original
        // value.
        c->setCurrentIndex(indeks >= 0 && indeks < c->count() ? indeks : -1);
    }
    for (const auto& p : kPanele)
        UstawKolorPanelu(this->*p.kontrolka, u.*p.wartosc);
    m_liczbaReceptZmieniona = false; // shown, not chosen by the user
    // Called directly because toggled fires only when the state really changes: a box that was
    // already unchecked and is set to unchecked again sends no signal, and its dependent box would
    // stay enabled.
    AdvOfficeCheckBoxRysujLinieClick();
    AdvOfficeCheckBoxDrukuNumerPWZClick();
}

// Returns the colour as the integer that UstawKolorPanelu stored, in the byte order of
// kolorZWindows; a button without the property gives 0.
int TStronaUstawienWydruku::KolorPanelu(const QPushButton* panel)
{
    return panel->property("kolor").toInt();
}

// The property holds the value and the style sheet only displays it, so both must be set together,
// here. For 255 the property is 255 and the background becomes #ff0000.
void TStronaUstawienWydruku::UstawKolorPanelu(QPushButton* panel, int kolor)
{
    panel->setProperty("kolor", kolor);
    panel->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid gray; }")
                             .arg(kolorZWindows(kolor).name()));
}

// Only enables or disables the bold-lines box; its check mark stays, so it comes back unchanged
// when lines are turned on again, and Odczytaj reports it meanwhile.
void TStronaUstawienWydruku::AdvOfficeCheckBoxRysujLinieClick()
{
    AdvOfficeCheckBoxPogrubioneLinie->setEnabled(AdvOfficeCheckBoxRysujLinie->isChecked());
}

// Works like the handler above: the encoded form can be chosen only while printing the number
// under the bar code is on, and its check mark is kept.
void TStronaUstawienWydruku::AdvOfficeCheckBoxDrukuNumerPWZClick()
{
    AdvOfficeCheckBoxDrukujKodPWZ_REGON_ZAKOD->setEnabled(AdvOfficeCheckBoxDrukuNumerPWZ->isChecked());
}

// Runs after the user has changed the layout, when the list already shows the new index, and
// applies the paper for it to the printer DrukarkaNazwa. Any answer other than Yes undoes the
// choice through PokazUklad, so that the undo does not ask about paper again. With index 0 shown
// before, the list returns to 0; with no selection before (-1), it goes to 1.
void TStronaUstawienWydruku::AdvComboBoxLiczbaReceptChange()
{
    // Refused six forms a sheet put the list back (three forms unless it showed one or three);
    // the paper stays as it was.
    if (UstawPapierUkladu(DrukarkaNazwa, AdvComboBoxLiczbaRecept->currentIndex()) != dialogs::Yes)
        PokazUklad(m_liczbaReceptPoprzednia == 0 || m_liczbaReceptPoprzednia == 1 ? m_liczbaReceptPoprzednia : 1);
}

// Changes the layout shown without it counting as the user's choice. The flag is cleared after
// setCurrentIndex, because that call sets it through currentIndexChanged.
void TStronaUstawienWydruku::PokazUklad(int uklad)
{
    if (AdvComboBoxLiczbaRecept->currentIndex() == uklad)
        return;
    AdvComboBoxLiczbaRecept->setCurrentIndex(uklad);
    m_liczbaReceptZmieniona = false; // set here, not chosen by the user
}

// Computes position, width and spacing of the forms for the margin kept in the sender's kTag, or 6
// mm without a sender, and writes them into the edit fields. The form height and the shift of the
// lower forms are inputs, taken from the page as typed, and stay as they are.
void TStronaUstawienWydruku::Receptyzmarginesem6mm1Click(QObject* sender)
{
    const int margines = sender ? sender->property(kTag).toInt() : 6;
    const int liczbaRecept = Odczytaj().LiczbaReceptNaStronie();
    // Three forms go on a landscape sheet and other multiple layouts on a portrait one. This has
    // to come before the metrics are read, since the width and height of the printable area depend
    // on the orientation. A single form leaves the printer's orientation alone and uses default
    // metrics.
    if (liczbaRecept != 1)
        printer::setOrientation(liczbaRecept == 3 ? QPageLayout::Landscape : QPageLayout::Portrait);
    const MetrykiDrukarki metryki = liczbaRecept == 1 ? MetrykiDrukarki{} : MetrykiBiezacejDrukarki();
    const GeometriaWydruku g = WyznaczGeometrie(liczbaRecept, LiczbaZTekstu(AdvEditRecWys->text()), margines, metryki,
                                                LiczbaZTekstu(AdvEditPrzesuniecieDolnejLiniiRecept->text()));
    // Without a result the fields keep their old values. setText does not fire editingFinished, so
    // the millimetre values are formatted here.
    if (g.wyznaczona) {
        AdvEditRecMargY->setText(QString::number(g.odstepGora));
        AdvEditRecMargX->setText(TekstMilimetrow(g.odstepLewy));
        AdvEditOdstep->setText(TekstMilimetrow(g.odstep));
        AdvEditRecSzer->setText(TekstMilimetrow(g.szerokosc));
    }
    // Shown whether or not a geometry was found, and after the fields are filled, so the user sees
    // the new values behind the message.
    for (const QString& komunikat : g.komunikaty)
        dialogs::message(komunikat);
}

// The printer dialog gets the layout now shown and returns the one to show. It goes through
// PokazUklad, so AdvComboBoxLiczbaReceptChange does not run for it.
void TStronaUstawienWydruku::BitBtn2Click()
{
    PokazUklad(WybierzDrukarke(this, AdvComboBoxLiczbaRecept->currentIndex()));
}

// Lets the user pick a colour for the clicked panel, starting from its present one. The new colour
// is kept only when the dialog is accepted.
void TStronaUstawienWydruku::PanelKolorStopkaClick(QObject* sender)
{
    auto* panel = qobject_cast<QPushButton*>(sender);
    if (panel) {
        QColorDialog okno(kolorZWindows(KolorPanelu(panel)), this);
        if (dialogs::execModal(&okno) == QDialog::Accepted)
            UstawKolorPanelu(panel, kolorDoWindows(okno.currentColor()));
    }
    // All three global colours are copied from the panels on each call, also after a cancelled
    // dialog, so a new colour takes effect at once without waiting for Odczytaj. The globals then
    // match what the page shows, including colours set earlier by Pokaz.
    gKolorDaneSw = KolorPanelu(PanelKolorSw);
    gKolorDaneLek = KolorPanelu(PanelKolorLekarz);
    gKolorDaneStopka = KolorPanelu(PanelKolorStopka);
}
