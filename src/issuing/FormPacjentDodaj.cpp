/*
 * Edits one patient: loads a blank form or the current row into the widgets, checks the entries
 * and writes them to `zbiorPacjentow`. `PrzygotujEdycjePacjenta` has to run before a showing, with
 * the dataset already set when a row is to be changed, since the widgets otherwise keep the
 * previous patient. While the user types, a valid PESEL fills in birth date and sex, and the NFZ
 * branch, the entitlement and the identifier check box decide which fields show. `Button3Click`
 * checks everything again, looks for a duplicate PESEL and only then stores the row, using the
 * same column list that the character check walks through.
 */
#include "issuing/FormPacjentDodaj.h"

#include "data/DataModuleFak.h"
#include "data/Walidatory.h"
#include "issuing/PacjenciCSV.h"
#include "issuing/Panstwa.h"
#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/jet/Dataset.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFormPacjentDodaj* FormPacjentDodaj = nullptr;

// The callback has to run before the base class opens the list, so that the popup already shows
// the refreshed items. A box with no callback set behaves like a plain combo box.
void ComboRozwijanyNaZadanie::showPopup()
{
    if (przedRozwinieciem)
        przedRozwinieciem();
    QComboBox::showPopup();
}

// Built once, on the first call, and shared by reference. The empty first entry makes index 0 mean
// "no branch", which the reset in `PrzygotujEdycjePacjenta` relies on.
const QStringList& TFormPacjentDodaj::ListaOddzialow()
{
    static const QStringList l{
        QString(), QStringLiteral("01 - Dolnośląski"), QStringLiteral("02 - Kujawsko-Pomorski"),
        QStringLiteral("03 - Lubelski"), QStringLiteral("04 - Lubuski"), QStringLiteral("05 - Łodzki"),
        QStringLiteral("06 - Małopolski"), QStringLiteral("07 - Mazowiecki"), QStringLiteral("08 - Opolski"),
        QStringLiteral("09 - Podkarpacki"), QStringLiteral("10 - Podlaski"), QStringLiteral("11 - Pomorski"),
        QStringLiteral("12 - Śląski"), QStringLiteral("13 - Świętokrzyski"), QStringLiteral("14 - Warmińsko-Mazurski"),
        QStringLiteral("15 - Wielkopolski"), QStringLiteral("16 - Zachodniopomorski"),
        QStringLiteral("93 - Minister Sprawiedliwości"), QStringLiteral("94 - minister właściwy do spraw wewnętrznych"),
        QStringLiteral("97 - Minister Obrony Narodowej"), QStringLiteral("98 - minister właściwy do spraw zdrowia"),
    };
    return l;
}

// "X" has to stay first: the reset selects index 0 and writes "X", and
// `AdvOfficeComboBoxOdzialChange` treats it as no entitlement that needs a document number.
const QStringList& TFormPacjentDodaj::ListaUprawnien()
{
    static const QStringList l{
        QStringLiteral("X"), QStringLiteral("AZ - z tytułu azbestu"),
        QStringLiteral("BW - decyzji wójta (burmistrza, prezydenta) "), QStringLiteral("CN - obyw. PL (ciąża, poród, połóg)"),
        QStringLiteral("DN - PL < niż 18 lat"), QStringLiteral("IB - inwalidzi wojenni"), QStringLiteral("IN - skazani"),
        QStringLiteral("IW - inwalidzi wojskowi"), QStringLiteral("PO - żołnierze"),
        QStringLiteral("WP - członkowie rodzin żoł., przeszk. wojskowe"),
        QStringLiteral("ZK - zasłużony dawca krwi lub przeszczepu"), QStringLiteral("S - senior"),
        QStringLiteral("C - ciężarna"),
    };
    return l;
}

// The order is part of the stored data: `inny_dokument_typ` holds the position plus one, so
// "Paszport" at index 4 is saved as 5. `AdvEditInnyPanstwoDropDown` also tests positions 3 and 4
// by number. Moving or inserting an entry would change the meaning of rows already saved.
const QStringList& TFormPacjentDodaj::TypyIdentyfikatora()
{
    static const QStringList l{
        QStringLiteral("Idetyfikator osóby w państwach UE i strefy Schengen"),
        QStringLiteral("Numer dowodu osobistego w państwach UE i strefy Schengen"),
        QStringLiteral("Numer prawa jazdy w państwach UE i strefy Schengen"),
        QStringLiteral("Numer książeczki żeglarskiej"),
        QStringLiteral("Paszport"),
    };
    return l;
}

// Creates the widgets first, then the layouts, then the connections, so that no handler can run
// while a widget it uses is still null. The closing call of `PrzygotujEdycjePacjenta` brings
// contents and visibility into a consistent blank state.
TFormPacjentDodaj::TFormPacjentDodaj(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Dane pacjenta"));

    // Zero leaves the field at Qt's own limit. A limit also cuts text set by the program, so a
    // longer stored value would be shortened on loading; 10 characters just hold a date such as
    // 03-02-2001.
    const auto edycja = [](int max = 0) {
        auto* e = new QLineEdit;
        if (max > 0)
            e->setMaxLength(max);
        return e;
    };
    AdvEditImie = edycja();
    AdvEditNazwisko = edycja();
    AdvEditNazwaPesel = edycja(11);
    LabelErrorPesel = new QLabel(QStringLiteral("{Błędny PESEL}"));
    LabelErrorPesel->setStyleSheet(QStringLiteral("color: #c00000"));
    LabelErrorPesel->setVisible(false);
    AdvEditDataUr = edycja(10);
    AdvEditPlec = new QComboBox;
    AdvEditPlec->setEditable(true);
    AdvEditPlec->addItems({QStringLiteral("F"), QStringLiteral("M"), QStringLiteral("UN")});
    AdvEditMiejscowosc = edycja();
    AdvEditKod = edycja(6);
    AdvEditUlica = edycja();
    AdvEditNumerDomu = edycja();
    AdvEditNumerMieszkania = edycja();
    AdvEditPoczta = edycja();
    AdvEditPanstwo = edycja();
    AdvEditTelefon = edycja();
    Label1 = new QLabel(QStringLiteral("Oddział NFZ"));
    AdvOfficeComboBoxOdzial = new QComboBox;
    AdvOfficeComboBoxOdzial->setEditable(true);
    AdvOfficeComboBoxOdzial->addItems(ListaOddzialow());
    LabelUprawnienia = new QLabel(QStringLiteral("Uprawnienia"));
    AdvOfficeComboBoxUpr = new QComboBox;
    AdvOfficeComboBoxUpr->setEditable(true);
    AdvOfficeComboBoxUpr->addItems(ListaUprawnien());
    LabelNumerDokumentuUprawnien = new QLabel(QStringLiteral("Numer legitymacji"));
    AdvEditNumerDokumentuUprawnien = edycja();
    AdvOfficeCheckBoxProF = new QCheckBox(QStringLiteral("pro familia"));
    AdvOfficeCheckBoxProA = new QCheckBox(QStringLiteral("pro auctore"));
    AdvOfficeComboBoxPrzewlekle = new QComboBox;
    AdvOfficeComboBoxPrzewlekle->setEditable(true);
    AdvOfficeComboBoxPrzewlekle->addItems({QStringLiteral("X"), QStringLiteral("P"), QStringLiteral("P-EP")});
    // Never shown, but still loaded from the row and written back by the save, so a stored value
    // survives an edit.
    AdvOfficeComboBoxPrzewlekle->setVisible(false);
    CheckBoxInnyIdentyfikator = new QCheckBox(QStringLiteral("Inny identyfikator"));
    ComboBoxInnyIdentyfikatorTyp = new QComboBox;
    ComboBoxInnyIdentyfikatorTyp->addItems(TypyIdentyfikatora());
    // Adding items to an empty box selects the first one; -1 stands for "no type chosen", which
    // the save tests for.
    ComboBoxInnyIdentyfikatorTyp->setCurrentIndex(-1);
    LabelInnyIdentyfikatorPanstwo = new QLabel(QStringLiteral("Państwo"));
    AdvEditInnyPanstwo = new ComboRozwijanyNaZadanie;
    AdvEditInnyPanstwo->setEditable(true);
    // Keeps Enter from adding whatever was typed to the country list.
    AdvEditInnyPanstwo->setInsertPolicy(QComboBox::NoInsert);
    AdvEditInnyPanstwo->setMaxVisibleItems(33);
    // The countries depend on the chosen identifier type, so they are loaded when the list opens
    // and not once here.
    AdvEditInnyPanstwo->przedRozwinieciem = [this] { AdvEditInnyPanstwoDropDown(); };
    LabelInnyNr = new QLabel(QStringLiteral("Numer"));
    AdvEditInnyNr = edycja();
    Button1 = new QPushButton(QStringLiteral("Test"));
    Button1->setVisible(false);
    Button3 = new QPushButton(QStringLiteral("Zapisz"));
    Button4 = new QPushButton(QStringLiteral("Zamknij"));

    const auto podpis = [](const QString& tekst, QWidget* w) {
        auto* l = new QLabel(tekst);
        l->setBuddy(w);
        return l;
    };
    const auto podpowiedz = [](const QString& tekst) {
        auto* l = new QLabel(tekst);
        l->setStyleSheet(QStringLiteral("color: #606060"));
        return l;
    };

    // Personal data on the left, the address on the right.
    auto* osoba = new QGridLayout;
    // The last widget of each grid row advances `r`, so the PESEL field and its error label share
    // one row. A widget added after the increment lands in the next row.
    int r = 0;
    osoba->addWidget(podpis(QStringLiteral("Imię"), AdvEditImie), r, 0);
    osoba->addWidget(AdvEditImie, r++, 1, 1, 2);
    osoba->addWidget(podpis(QStringLiteral("Nazwisko"), AdvEditNazwisko), r, 0);
    osoba->addWidget(AdvEditNazwisko, r++, 1, 1, 2);
    osoba->addWidget(podpis(QStringLiteral("PESEL"), AdvEditNazwaPesel), r, 0);
    osoba->addWidget(AdvEditNazwaPesel, r, 1);
    osoba->addWidget(LabelErrorPesel, r++, 2);
    osoba->addWidget(podpis(QStringLiteral("Data urodzenia"), AdvEditDataUr), r, 0);
    osoba->addWidget(AdvEditDataUr, r, 1);
    osoba->addWidget(podpowiedz(QStringLiteral("format: dd-mm-rrrr")), r++, 2);
    osoba->addWidget(podpis(QStringLiteral("Płeć"), AdvEditPlec), r, 0);
    osoba->addWidget(AdvEditPlec, r++, 1);
    osoba->addWidget(podpis(QStringLiteral("Telefon"), AdvEditTelefon), r, 0);
    osoba->addWidget(AdvEditTelefon, r++, 1, 1, 2);
    // The empty row below the last one takes the spare height and keeps the fields together at the
    // top.
    osoba->setRowStretch(r, 1);

    auto* adres = new QGridLayout;
    r = 0;
    // `r` is captured by reference, so each call continues below the previous one; a hint takes up
    // a row of its own under its field.
    const auto wierszAdresu = [&](const QString& tekst, QWidget* w, const QString& rada = {}) {
        adres->addWidget(podpis(tekst, w), r, 0);
        adres->addWidget(w, r++, 1);
        if (!rada.isEmpty())
            adres->addWidget(podpowiedz(rada), r++, 1);
    };
    wierszAdresu(QStringLiteral("Miejscowość"), AdvEditMiejscowosc);
    wierszAdresu(QStringLiteral("Kod pocztowy"), AdvEditKod);
    wierszAdresu(QStringLiteral("Ulica"), AdvEditUlica);
    wierszAdresu(QStringLiteral("Numer domu"), AdvEditNumerDomu);
    wierszAdresu(QStringLiteral("Numer mieszkania"), AdvEditNumerMieszkania);
    wierszAdresu(QStringLiteral("Poczta"), AdvEditPoczta, QStringLiteral("wypełnij tylko jeżeli inne niż Miejscowość"));
    wierszAdresu(QStringLiteral("Państwo"), AdvEditPanstwo, QStringLiteral("wypełnij tylko jeżeli inne niż Polska"));
    adres->setRowStretch(r, 1);

    auto* nfz = new QGridLayout;
    r = 0;
    nfz->addWidget(Label1, r, 0);
    nfz->addWidget(AdvOfficeComboBoxOdzial, r++, 1, 1, 2);
    auto* uwaga = new QLabel(QStringLiteral("UWAGA!   Dla obcokrajowców oddział NFZ\nze względu na miejsce przebywania"));
    uwaga->setStyleSheet(QStringLiteral("color: #606060"));
    nfz->addWidget(uwaga, r++, 1, 1, 2);
    nfz->addWidget(LabelUprawnienia, r, 0);
    nfz->addWidget(AdvOfficeComboBoxUpr, r++, 1, 1, 2);
    nfz->addWidget(LabelNumerDokumentuUprawnien, r, 0);
    nfz->addWidget(AdvEditNumerDokumentuUprawnien, r++, 1, 1, 2);
    nfz->addWidget(AdvOfficeCheckBoxProF, r, 1);
    nfz->addWidget(AdvOfficeCheckBoxProA, r++, 2);
    nfz->addWidget(AdvOfficeComboBoxPrzewlekle, r++, 1);
    nfz->setColumnStretch(2, 1);

    auto* inny = new QGridLayout;
    r = 0;
    inny->addWidget(CheckBoxInnyIdentyfikator, r++, 0, 1, 2);
    inny->addWidget(ComboBoxInnyIdentyfikatorTyp, r++, 0, 1, 2);
    inny->addWidget(LabelInnyIdentyfikatorPanstwo, r, 0);
    inny->addWidget(AdvEditInnyPanstwo, r++, 1);
    inny->addWidget(LabelInnyNr, r, 0);
    inny->addWidget(AdvEditInnyNr, r++, 1);
    inny->setRowStretch(r, 1);
    inny->setColumnStretch(1, 1);

    // The fields were created without parents; they get one when the layout that holds them is set
    // on its group box.
    auto* strona = new QWidget;
    auto* siatka = new QGridLayout(strona);
    auto* ramkaOsoba = new QGroupBox(QStringLiteral("Pacjent"));
    ramkaOsoba->setLayout(osoba);
    auto* ramkaAdres = new QGroupBox(QStringLiteral("Adres"));
    ramkaAdres->setLayout(adres);
    auto* ramkaNfz = new QGroupBox(QStringLiteral("NFZ"));
    ramkaNfz->setLayout(nfz);
    auto* ramkaInny = new QGroupBox(QStringLiteral("Identyfikator"));
    ramkaInny->setLayout(inny);
    siatka->addWidget(ramkaOsoba, 0, 0);
    siatka->addWidget(ramkaAdres, 0, 1);
    siatka->addWidget(ramkaNfz, 1, 0);
    siatka->addWidget(ramkaInny, 1, 1);
    Strony = new QTabWidget;
    Strony->addTab(strona, QStringLiteral("Ogólne"));

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(Button1);
    przyciski->addStretch();
    przyciski->addWidget(Button3);
    przyciski->addWidget(Button4);
    auto* glowny = new QVBoxLayout(this);
    glowny->addWidget(Strony);
    glowny->addLayout(przyciski);
    // Stops Enter in a text field from pressing a button, which QDialog does with auto-default
    // buttons.
    for (QPushButton* b : {Button1, Button3, Button4})
        b->setAutoDefault(false);
    // The size hint takes the long type names into account, so the grid cannot squeeze the box
    // until they are unreadable.
    ComboBoxInnyIdentyfikatorTyp->setMinimumWidth(ComboBoxInnyIdentyfikatorTyp->sizeHint().width());

    // Keeping widgets in step: plain connections. Data and messages: through the command connector.
    connect(AdvEditNazwaPesel, &QLineEdit::textChanged, this, [this] { AdvEditNazwaPeselChange(); });
    // Leaving the field runs the handler again, so a valid PESEL restores a birth date or sex that
    // was changed in the meantime.
    connect(AdvEditNazwaPesel, &QLineEdit::editingFinished, this, [this] { AdvEditNazwaPeselChange(); });
    // `clicked` is not emitted by `setChecked`, so the handler can untick the other box, and
    // loading a row can set both, without setting off further calls.
    connect(AdvOfficeCheckBoxProF, &QCheckBox::clicked, this, [this] { AdvOfficeCheckBoxProFClick(AdvOfficeCheckBoxProF); });
    connect(AdvOfficeCheckBoxProA, &QCheckBox::clicked, this, [this] { AdvOfficeCheckBoxProFClick(AdvOfficeCheckBoxProA); });
    connect(CheckBoxInnyIdentyfikator, &QCheckBox::clicked, this, [this] { CheckBoxInnyIdentyfikatorClick(); });
    // Both boxes share one handler, because the visibility of the document number depends on the
    // branch and the entitlement together.
    connect(AdvOfficeComboBoxOdzial, &QComboBox::currentTextChanged, this, [this] { AdvOfficeComboBoxOdzialChange(); });
    connect(AdvOfficeComboBoxUpr, &QComboBox::currentTextChanged, this, [this] { AdvOfficeComboBoxOdzialChange(); });
    dialogs::connectCommand(Button3, &QPushButton::clicked, this, &TFormPacjentDodaj::Button3Click);
    dialogs::connectCommand(Button1, &QPushButton::clicked, this, &TFormPacjentDodaj::Button1Click);
    dialogs::connectCommand(Button4, &QPushButton::clicked, this, [this] { done(2); });

    PrzygotujEdycjePacjenta(true);
    setWindowTitle(QStringLiteral("Dane pacjenta")); // until an opener prepares a showing
}

// The leading `::` selects the free function; without it the method would call itself without end.
QString TFormPacjentDodaj::KodPanstwa(const QString& nazwa) const { return ::KodPanstwa(nazwa); }

// Empties every field, lays the current row over them for a change, and finally applies the rules
// that depend on the contents. The dialog is reused, so a new field must be added to the reset as
// well as to the loading, or it would show the previous patient's value.
void TFormPacjentDodaj::PrzygotujEdycjePacjenta(bool nowy)
{
    nowyPacjent = nowy;
    setWindowTitle(nowy ? QStringLiteral("Nowy pacjent") : QStringLiteral("Edycja pacjenta"));

    for (QLineEdit* e : {AdvEditImie, AdvEditNazwisko, AdvEditNazwaPesel, AdvEditDataUr, AdvEditMiejscowosc,
                         AdvEditKod, AdvEditUlica, AdvEditNumerDomu, AdvEditNumerMieszkania, AdvEditPoczta,
                         AdvEditPanstwo, AdvEditTelefon, AdvEditNumerDokumentuUprawnien, AdvEditInnyNr})
        e->clear();
    // Both steps are needed: the index drops the earlier choice and the edit text clears what was
    // typed by hand.
    AdvOfficeComboBoxOdzial->setCurrentIndex(0);
    AdvOfficeComboBoxOdzial->setEditText(QString());
    AdvEditPlec->setEditText(QString());
    AdvEditInnyPanstwo->setEditText(QString());
    ComboBoxInnyIdentyfikatorTyp->setCurrentIndex(-1);
    CheckBoxInnyIdentyfikator->setChecked(false);
    AdvOfficeCheckBoxProF->setChecked(false);
    AdvOfficeCheckBoxProA->setChecked(false);
    AdvOfficeComboBoxUpr->setCurrentIndex(0);
    AdvOfficeComboBoxUpr->setEditText(QStringLiteral("X"));
    AdvOfficeComboBoxPrzewlekle->setCurrentIndex(0);
    AdvOfficeComboBoxPrzewlekle->setEditText(QStringLiteral("X"));

    // Without an open dataset that has a current row there is nothing to load, and the form stays
    // blank.
    if (!nowy && zbiorPacjentow && zbiorPacjentow->active() && !zbiorPacjentow->isEmpty()) {
        const jet::Dataset& q = *zbiorPacjentow;
        const auto tekst = [&q](const char* kolumna) { return q.asString(QString::fromLatin1(kolumna)); };
        AdvEditImie->setText(tekst("imie"));
        AdvEditNazwisko->setText(tekst("nazwisko"));
        AdvEditDataUr->setText(tekst("data_ur"));
        AdvEditMiejscowosc->setText(tekst("miejscowosc"));
        AdvEditKod->setText(tekst("kod"));
        AdvEditUlica->setText(tekst("ulica"));
        AdvEditNumerDomu->setText(tekst("numerDomu"));
        AdvEditNumerMieszkania->setText(tekst("mumerMieszkania"));
        AdvEditTelefon->setText(tekst("telefon"));
        AdvEditPoczta->setText(tekst("poczta"));
        AdvEditPanstwo->setText(tekst("panstwo"));
        AdvEditPlec->setEditText(tekst("plec"));
        AdvOfficeComboBoxOdzial->setEditText(tekst("oddzialNFZ"));
        AdvOfficeComboBoxUpr->setEditText(tekst("uprawnienia"));
        AdvOfficeComboBoxPrzewlekle->setEditText(tekst("przewlekle"));
        AdvEditNumerDokumentuUprawnien->setText(tekst("upr_dokument_numer"));
        AdvOfficeCheckBoxProF->setChecked(q.asBoolean(QStringLiteral("proF")));
        AdvOfficeCheckBoxProA->setChecked(q.asBoolean(QStringLiteral("proA")));
        const int typ = q.asInteger(QStringLiteral("inny_dokument_typ"));
        // Stored types count from 1 and list positions from 0: 1 selects the first entry, 5
        // selects "Paszport" at index 4, and 0 or 6 leaves nothing chosen.
        ComboBoxInnyIdentyfikatorTyp->setCurrentIndex(typ >= 1 && typ <= TypyIdentyfikatora().size() ? typ - 1 : -1);
        // The check box has no column of its own; a recognised type is what ticks it.
        CheckBoxInnyIdentyfikator->setChecked(ComboBoxInnyIdentyfikatorTyp->currentIndex() >= 0);
        AdvEditInnyPanstwo->setEditText(tekst("inny_dokument_panstwo"));
        AdvEditInnyNr->setText(tekst("inny_dokument_numer"));
        // Set last because the change signal fills in birth date and sex from a valid PESEL.
        // Loaded earlier, those values would be overwritten by the columns read after it.
        AdvEditNazwaPesel->setText(tekst("pesel"));
    }
    // Called directly as well, since `textChanged` stays silent when the text is the same as
    // before, for example empty both times, and the error label must still be settled.
    AdvEditNazwaPeselChange();

    // Shows the whole group first; the last call in this method then hides what the loaded branch
    // and entitlement do not allow. The two must keep this order.
    for (QWidget* w : std::initializer_list<QWidget*>{AdvEditNumerDokumentuUprawnien, Label1, AdvOfficeComboBoxOdzial,
                                                      LabelUprawnienia, AdvOfficeComboBoxUpr, AdvOfficeCheckBoxProF,
                                                      AdvOfficeCheckBoxProA})
        w->setVisible(true);
    // The check box was set by code, which emits no `clicked`, so the identifier fields have to be
    // matched to it here.
    pokazIdentyfikator();
    AdvOfficeComboBoxOdzialChange();
}

void TFormPacjentDodaj::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

// An empty PESEL gets the focus first, because typing it fills in birth date and sex; otherwise
// editing starts at the first name.
void TFormPacjentDodaj::FormActivate()
{
    (AdvEditNazwaPesel->text().isEmpty() ? AdvEditNazwaPesel : AdvEditImie)->setFocus();
}

// A result of 1 means a valid number, which overwrites the birth date and sex. Any other text
// leaves both as they are and only switches the error label: shown for a non-empty entry, hidden
// for an empty one, since a patient may have no PESEL.
void TFormPacjentDodaj::AdvEditNazwaPeselChange()
{
    const QString pesel = AdvEditNazwaPesel->text();
    QDate data;
    int plec = 0;
    if (SprawdzPesel(pesel, data, plec) == 1) {
        // Same form as the hint beside the field: 3 February 2001 becomes "03-02-2001".
        AdvEditDataUr->setText(data.toString(QStringLiteral("dd-MM-yyyy")));
        LabelErrorPesel->setVisible(false);
        AdvEditPlec->setEditText(PlecZPeselu(pesel));
    } else {
        LabelErrorPesel->setVisible(!pesel.isEmpty());
    }
}

// Ticking one box unticks the other, while unticking changes nothing else, so both may be off.
void TFormPacjentDodaj::AdvOfficeCheckBoxProFClick(QCheckBox* kliknieta)
{
    if (!kliknieta->isChecked())
        return;
    (kliknieta == AdvOfficeCheckBoxProF ? AdvOfficeCheckBoxProA : AdvOfficeCheckBoxProF)->setChecked(false);
}

// Changes visibility only. What was entered stays in the hidden fields until the save clears it,
// so ticking the box again brings it back.
void TFormPacjentDodaj::pokazIdentyfikator()
{
    const bool widoczny = CheckBoxInnyIdentyfikator->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBoxInnyIdentyfikatorTyp, AdvEditInnyNr, LabelInnyNr,
                                                      AdvEditInnyPanstwo, LabelInnyIdentyfikatorPanstwo})
        w->setVisible(widoczny);
}

void TFormPacjentDodaj::CheckBoxInnyIdentyfikatorClick() { pokazIdentyfikator(); }

void TFormPacjentDodaj::AdvEditInnyPanstwoDropDown()
{
    // `clear()` also empties the text of an editable box, so the typed country is remembered here
    // and put back after the list is rebuilt.
    const QString tekst = AdvEditInnyPanstwo->currentText();
    const int typ = ComboBoxInnyIdentyfikatorTyp->currentIndex();
    AdvEditInnyPanstwo->clear();
    // Positions 3 (seaman's book) and 4 (passport) ask `NazwyPanstw` with false; the types at 0 to
    // 2, and no type at all (-1), ask with true.
    AdvEditInnyPanstwo->addItems(NazwyPanstw(!(typ == 3 || typ == 4)));
    AdvEditInnyPanstwo->setEditText(tekst);
}

// The one branch test used by both the visibility rule and the save.
bool TFormPacjentDodaj::oddzialPoprawny(const QString& tekst) const { return SprawdzKodOddzialu(tekst.toUpper()); }

// Visibility goes in two stages: a valid branch shows the entitlements, and an entitlement other
// than "X" then shows the document number. With a valid branch, "x" hides the number and "IB -
// inwalidzi wojenni" shows it. Hiding does not clear the fields.
void TFormPacjentDodaj::AdvOfficeComboBoxOdzialChange()
{
    const bool poprawny = oddzialPoprawny(AdvOfficeComboBoxOdzial->currentText().trimmed());
    AdvOfficeComboBoxUpr->setVisible(poprawny);
    LabelUprawnienia->setVisible(poprawny);
    const QString upr = AdvOfficeComboBoxUpr->currentText().trimmed().toUpper();
    // The text was trimmed and upper-cased above, so " x " counts as "X" here.
    const bool numer = poprawny && !upr.isEmpty() && upr != QLatin1String("X");
    AdvEditNumerDokumentuUprawnien->setVisible(numer);
    LabelNumerDokumentuUprawnien->setVisible(numer);
    LabelNumerDokumentuUprawnien->setText(QStringLiteral("Nr legitymacji"));
}

void TFormPacjentDodaj::Button1Click() { dialogs::message(KodPanstwa(AdvEditInnyPanstwo->currentText())); }

// Pairs each text column with the label used in messages and the text currently in its widget. The
// character check and the save both walk this list, so a column added here gets both; it still has
// to be added to the loading. Texts are read at the moment of the call, so a list taken earlier
// does not see later changes.
std::vector<TFormPacjentDodaj::PoleTekstowe> TFormPacjentDodaj::polaTekstowe() const
{
    // The other identifier is stored only while it is chosen.
    const bool inny = CheckBoxInnyIdentyfikator->isChecked();
    // The order decides which field is reported first when several contain forbidden characters.
    return {
        {"pesel", "PESEL", AdvEditNazwaPesel->text()},
        {"imie", "Imię", AdvEditImie->text()},
        {"nazwisko", "Nazwisko", AdvEditNazwisko->text()},
        {"data_ur", "Data urodzenia", AdvEditDataUr->text()},
        {"miejscowosc", "Miejscowość", AdvEditMiejscowosc->text()},
        {"kod", "Kod pocztowy", AdvEditKod->text()},
        {"ulica", "Ulica", AdvEditUlica->text()},
        {"numerDomu", "Numer domu", AdvEditNumerDomu->text()},
        {"mumerMieszkania", "Numer mieszkania", AdvEditNumerMieszkania->text()},
        {"uprawnienia", "Uprawnienia", AdvOfficeComboBoxUpr->currentText()},
        {"oddzialNFZ", "Oddział NFZ", AdvOfficeComboBoxOdzial->currentText()},
        {"telefon", "Telefon", AdvEditTelefon->text()},
        {"panstwo", "Państwo", AdvEditPanstwo->text()},
        {"plec", "Płeć", AdvEditPlec->currentText()},
        {"poczta", "Poczta", AdvEditPoczta->text()},
        {"przewlekle", "Przewlekłe", AdvOfficeComboBoxPrzewlekle->currentText()},
        {"upr_dokument_numer", "Nr legitymacji", AdvEditNumerDokumentuUprawnien->text()},
        {"inny_dokument_panstwo", "Państwo", inny ? AdvEditInnyPanstwo->currentText() : QString()},
        {"inny_dokument_numer", "Numer", inny ? AdvEditInnyNr->text() : QString()},
    };
}

// Stops at the first offending field, so the user gets one message per attempt and nothing has
// been written yet.
bool TFormPacjentDodaj::znakiPolDozwolone()
{
    const std::vector<PoleTekstowe> pola = polaTekstowe();
    for (const auto& p : pola) {
        // Line breaks pass as the import lets them pass (outside the PESEL).
        const ZnakiPola z = SprawdzZnakiPola(p.tekst, qstrcmp(p.kolumna, "pesel") != 0);
        if (z == ZnakiPola::Dobre)
            continue;
        // The labels contain Polish letters and are decoded as UTF-8; the message then names the
        // field, for example [Imię].
        dialogs::message((z == ZnakiPola::Sterujace ? QStringLiteral("Usuń znaki sterujące z pola [%1]!")
                                                    : QStringLiteral("Usuń niewidoczne znaki formatujące z pola [%1]!"))
                             .arg(QString::fromUtf8(p.pole)));
        return false;
    }
    return true;
}

// All checks come before the first write, and a failed one returns with the dialog open and the
// entries kept. Later steps count on earlier ones: the duplicate search sees only a PESEL that has
// passed validation, and the identifier fields are complete or cleared by the time the row is
// filled.
void TFormPacjentDodaj::Button3Click()
{
    // Characters that do not show or that turn the following text around are never stored.
    if (!znakiPolDozwolone())
        return;
    const QString pesel = AdvEditNazwaPesel->text();
    // Eleven characters do not yet make a valid number. If the PESEL is wrong, the handler leaves
    // the date empty and the next test stops the save.
    if (AdvEditDataUr->text().isEmpty() && pesel.size() == 11) {
        dialogs::message(QStringLiteral("Nie podano daty urodzenia. Zostanie automatycznie wyliczona z numeru PESEL"));
        AdvEditNazwaPeselChange();
    }
    if (AdvEditDataUr->text().isEmpty()) {
        dialogs::message(QStringLiteral("Wypełnij datę urodzenia pacjenta!"));
        return;
    }
    if (AdvEditMiejscowosc->text().isEmpty()) {
        dialogs::message(QStringLiteral("Wypełnij pole [Miejscowość]!"));
        return;
    }
    // An empty PESEL is accepted, for example for a foreigner; a non-empty one must be valid.
    if (!pesel.isEmpty()) {
        QDate data;
        int plec = 0;
        if (SprawdzPesel(pesel, data, plec) != 1) {
            dialogs::message(QStringLiteral("Niepoprawny numer PESEL!"));
            return;
        }
        // The sex encoded in the number replaces whatever was chosen in the box.
        AdvEditPlec->setEditText(PlecZPeselu(pesel));
    }
    if (!oddzialPoprawny(AdvOfficeComboBoxOdzial->currentText())) {
        dialogs::message(QStringLiteral("Wypełnij pole [Oddział NFZ]!\r\n\r\nDla obcokrajowców lub osób z UE wpisz "
                                        "oddział NFZ ze względu na adres przebywania"));
        return;
    }
    // A ticked box requires type, country and number together, so an identifier is not stored with
    // one of them missing.
    if (CheckBoxInnyIdentyfikator->isChecked()) {
        if (ComboBoxInnyIdentyfikatorTyp->currentIndex() < 0) {
            dialogs::message(QStringLiteral("Wybierz typ Identyfikatora z listy!"));
            return;
        }
        if (AdvEditInnyPanstwo->currentText().isEmpty()) {
            dialogs::message(QStringLiteral("Wybierz z listy Państwo z którego pochodzi wybrany typ Identyfikatora!"));
            return;
        }
        if (AdvEditInnyNr->text().isEmpty()) {
            dialogs::message(QStringLiteral("Wpisz numer Identyfikatora!"));
            return;
        }
    } else {
        // Drops leftovers from fields that were filled in and then hidden; with index -1 the type
        // is saved as 0.
        ComboBoxInnyIdentyfikatorTyp->setCurrentIndex(-1);
        AdvEditInnyPanstwo->setEditText(QString());
        AdvEditInnyNr->clear();
    }

    // Nothing in this method catches database errors: this one, or one raised by the post, leaves
    // through the caller before `done(1)`, so the dialog is not closed as saved.
    if (!zbiorPacjentow)
        throw jet::DatabaseError(QStringLiteral("Brak zbioru pacjentów."));
    jet::Dataset& q = *zbiorPacjentow;
    // Two patients with one PESEL: refused for a new patient and for a change alike (the
    // changed patient's own row does not count).
    if (pesel.size() == 11 && DataModuleFak) {
        // The patient's own row can be left out only when a current row exists to take `idp` from.
        // Changing patient 12 adds `idp<>:idp` with 12, so an unchanged PESEL does not count as
        // its own duplicate.
        const bool zmiana = !nowyPacjent && q.active() && !q.isEmpty();
        // Values travel as named parameters and are not pasted into the SQL text.
        ParametrySQL p{{QStringLiteral(":pesel"), pesel}};
        QString sql = QStringLiteral("select * from D_PACJENT where pesel=:pesel");
        if (zmiana) {
            sql += QStringLiteral(" and idp<>:idp");
            p.append({QStringLiteral(":idp"), q.asInteger(QStringLiteral("idp"))});
        }
        // The rows found are read from the data module's `ADOQuery`, so they have to be examined
        // before another query uses it.
        if (DataModuleFak->WykonajSQL(sql, true, p) && !DataModuleFak->ADOQuery.isEmpty()) {
            dialogs::message(QStringLiteral("Pacjent o takim numerze PESEL już jest w bazie danych!"));
            return;
        }
    }

    if (nowyPacjent && !q.active())
        q.open(); // rows are appended to an open dataset only
    // Created before the row enters insert or edit mode, so it also covers an exception raised
    // while the columns are being set.
    jet::EditGuard straz(q);
    if (nowyPacjent)
        q.insert();
    else
        q.edit();
    // The list is built afresh here, which picks up the sex taken from the PESEL and the cleared
    // identifier fields.
    for (const PoleTekstowe& p : polaTekstowe())
        q.setValue(QString::fromLatin1(p.kolumna), TekstDoBazy(p.tekst));
    q.setValue(QStringLiteral("proF"), AdvOfficeCheckBoxProF->isChecked());
    q.setValue(QStringLiteral("proA"), AdvOfficeCheckBoxProA->isChecked());
    // Mirrors the loading: no choice (-1) is stored as 0 and "Paszport" (4) as 5.
    q.setValue(QStringLiteral("inny_dokument_typ"), ComboBoxInnyIdentyfikatorTyp->currentIndex() + 1);
    q.post();
    // Reached only when the post did not throw, so result 1 tells the opener that the row was
    // stored.
    done(1);
}
