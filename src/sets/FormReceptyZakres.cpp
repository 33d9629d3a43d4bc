// The set editor window.
#include "sets/FormReceptyZakres.h"
#include "sets/KontrolkiOkien.h"

#include "data/DataModuleFak.h"
#include "data/NumeryRecepty.h"
#include "data/Ustawienia.h"
#include "data/Walidatory.h"
#include "platform/richedit/FormatToolbar.h"
#include "platform/richedit/TextFormat.h"
#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"
#include "registers/FormBazaLekarzy.h"
#include "registers/FormBazaSwiadczeniodawcow.h"
#include "registers/DaneSwiadczeniodawcy.h"
#include "registers/Pieczatka.h"
#include "sets/EdycjaZestawu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

// Edits one set of prescriptions in a dialog. WczytajZestaw copies the caller's set into the
// controls and keeps a pointer to it together with a save callback, so it has to run before
// anything can be saved. ZapiszZestaw checks the fields, fills a copy of the set, passes it to the
// callback and replaces the caller's set only after that succeeds. On the way the user can pull
// provider and prescriber data from the registers or write the provider back to its register. The
// dialog ends with 1 after a save and 2 after "Zamknij".
TFormReceptyZakres* FormReceptyZakres = nullptr;

namespace {

using kontrolki::kTag;
using kontrolki::przycisk;


// The length limit and the validator do different jobs: setText cuts a longer text to the limit,
// but the validator only blocks what the user types or pastes. A stored value with other
// characters is therefore still shown. The pattern starts at zero digits so that an empty field is
// acceptable; poleCyfr(11) gives [0-9]{0,11}.
QLineEdit* poleCyfr(int maks, QWidget* rodzic)
{
    auto* e = new QLineEdit(rodzic);
    e->setMaxLength(maks);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(maks)), e));
    return e;
}


} // namespace

// Builds the three tabs first, then the number group and the buttons. The event filter must go on
// last, because findChildren returns only widgets that exist at that moment; a control created
// after the loop would not pass its keys through FormShortCut.
TFormReceptyZakres::TFormReceptyZakres(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Recepty - zestaw"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);

    LabelTypRecept = new QLabel(this);
    QFont f = LabelTypRecept->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.25);
    LabelTypRecept->setFont(f);

    AdvOfficePagerDaneLekPac = new QTabWidget(this);
    AdvOfficePageSwiadczeniodawca = zbudujStroneSwiadczeniodawcy();
    AdvOfficePageLekarz = zbudujStroneLekarza();
    AdvOfficePagePacjent = zbudujStronePacjenta();
    AdvOfficePagerDaneLekPac->addTab(AdvOfficePageSwiadczeniodawca, QStringLiteral(" Dane świadczeniodawcy "));
    AdvOfficePagerDaneLekPac->addTab(AdvOfficePageLekarz, QStringLiteral("  Dane lekarza, pielęgniarki lub położnej  "));
    AdvOfficePagerDaneLekPac->addTab(AdvOfficePagePacjent, QStringLiteral("  Dane pacjenta  "));

    QGroupBox* numery = zbudujNumery();

    Button5 = przycisk(QStringLiteral("Zapisz"), this);
    Button6 = przycisk(QStringLiteral("Zamknij"), this);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(Button5);
    przyciski->addWidget(Button6);

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(LabelTypRecept);
    uklad->addWidget(AdvOfficePagerDaneLekPac);
    uklad->addWidget(numery);
    uklad->addLayout(przyciski);
    // The layout dictates the window size, so the dialog shrinks or grows by itself when
    // WczytajZestaw hides or shows rows for another kind of set.
    uklad->setSizeConstraint(QLayout::SetFixedSize);

    // The returned bool is not needed here: ZapiszZestaw closes the dialog itself when it succeeds
    // and leaves it open when it does not.
    dialogs::connectCommand(Button5, &QPushButton::clicked, this, [this] { ZapiszZestaw(); });
    // Leaves the caller's set untouched, since the controls are copied back only in ZapiszZestaw.
    // The code 2 differs both from a save (1) and from the 0 that Esc gives.
    dialogs::connectCommand(Button6, &QPushButton::clicked, this, [this] { done(2); });

    // The window's shortcuts see the keys before the focused control does.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// Creates the provider tab and connects its buttons. The controls are only created here; their
// content comes from WczytajZestaw or wczytajSwiadczeniodawce.
QWidget* TFormReceptyZakres::zbudujStroneSwiadczeniodawcy()
{
    auto* strona = new QWidget(this);

    AdvEditNazSkroc = new QLineEdit(strona);
    // The kTag property has two uses on this tab: on this field it holds a markup mark, on the
    // image buttons below it holds the number of the field they act on.
    AdvEditNazSkroc->setProperty(kTag, richedit::TagMarkup);
    Button2 = przycisk(QStringLiteral("Wybierz z bazy ...."), strona);
    Button2->setToolTip(QStringLiteral("Baza świadczeniodawców"));
    ButtonZapiszAkt = przycisk(QStringLiteral("Zapisz"), strona);
    ButtonZapiszAkt->setToolTip(QStringLiteral("Zapisz dane świadczeniodawcy w bazie świadczeniodawców"));

    RichEditReceptyZakres = new QTextEdit(strona);
    RichEditReceptyZakres->setAcceptRichText(true);
    // Without wrapping, a long line scrolls sideways and is not broken at the edge of the box, so
    // the user sees line breaks only where the text has them.
    RichEditReceptyZakres->setLineWrapMode(QTextEdit::NoWrap);
    RichEditReceptyZakres->setFont(QFont(QStringLiteral("Tahoma"), 8)); // the forms' font
    RichEditReceptyZakres->setFixedSize(440, 150);
    // The toolbar works on the text box passed to it, so the box has to be created first. Code
    // that replaces the text or moves the cursor later calls followSelection on it.
    Pasek = new richedit::FormatToolbar(RichEditReceptyZakres, {Qt::Horizontal, false}, strona);
    takeButtons(*Pasek);

    auto* formatowanie = new QGroupBox(QStringLiteral("  Formatowanie tekstu  "), strona);
    auto* fFormatowanie = new QGridLayout(formatowanie);
    auto* bold = new QLabel(QStringLiteral("<b>Bold</b>"), formatowanie);
    auto* italic = new QLabel(QStringLiteral("<i>Italic</i>"), formatowanie);
    fFormatowanie->addWidget(bold, 0, 0);
    fFormatowanie->addWidget(new QLabel(QStringLiteral("- zaznacz tekst i wciśnij CTRL- B"), formatowanie), 0, 1);
    fFormatowanie->addWidget(italic, 1, 0);
    fFormatowanie->addWidget(new QLabel(QStringLiteral("- zaznacz tekst i wciśnij CTRL- I"), formatowanie), 1, 1);
    fFormatowanie->setRowStretch(2, 1);

    AdvEditPieczatka = new QLineEdit(strona);
    AdvEditPieczatka->setReadOnly(true);
    Button3 = przycisk(QStringLiteral("Wstaw / Zmień"), strona);
    Button4 = przycisk(QStringLiteral("Usuń"), strona);
    // Tag 2 stands for the stamp image field and tag 1, set further down, for the logo field.
    // WstawUsunlogo and UsunLogo read the tag back to choose the field, so a changed number here
    // must be changed there as well.
    Button3->setProperty(kTag, 2);
    Button4->setProperty(kTag, 2);
    LabelLogo = new QLabel(QStringLiteral("Logo"), strona);
    AdvEditLogo = new QLineEdit(strona);
    AdvEditLogo->setReadOnly(true);
    Button9 = przycisk(QStringLiteral("Wstaw / Zmień"), strona);
    Button10 = przycisk(QStringLiteral("Usuń"), strona);
    Button9->setProperty(kTag, 1);
    Button10->setProperty(kTag, 1);

    LabelRegon = new QLabel(QStringLiteral("REGON (tylko 9 cyfr) - identyfikator osoby uprawnionej"), strona);
    AdvEdittNumerRegon = new QLineEdit(strona);
    // There is no digit validator on this field; a wrong entry is accepted, shown in red and
    // refused at saving. The limit of nine characters also cuts text set by code.
    AdvEdittNumerRegon->setMaxLength(9);
    AdvEdittNumerRegon->setFixedWidth(AdvEdittNumerRegon->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 24);

    AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadOgolne =
        new QCheckBox(QStringLiteral("Drukuj dane świadczeniodawcy w sekcji Świadczeniodawca"), strona);
    AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadREGON =
        new QCheckBox(QStringLiteral("Drukuj kod kreskowy numeru REGON w sekcji Świadczeniodawca"), strona);

    auto* siatka = new QGridLayout(strona);
    siatka->addWidget(new QLabel(QStringLiteral("Nazwa skrócona"), strona), 0, 0);
    siatka->addWidget(AdvEditNazSkroc, 0, 1, 1, 2);
    auto* baza = new QHBoxLayout;
    baza->addWidget(Button2);
    baza->addWidget(ButtonZapiszAkt);
    baza->addStretch(1);
    siatka->addLayout(baza, 0, 3, 1, 2);
    auto* uwaga = new QLabel(
        QStringLiteral("UWAGA! Pieczątka wyświetlana jest w całym polu Świadczeniodawca. Logo z lewej strony."), strona);
    siatka->addWidget(uwaga, 1, 0, 1, 5);
    auto* pieczatka = new QVBoxLayout;
    pieczatka->addWidget(Pasek);
    pieczatka->addWidget(RichEditReceptyZakres);
    siatka->addLayout(pieczatka, 2, 0, 1, 3);
    siatka->addWidget(formatowanie, 2, 3, 1, 2, Qt::AlignTop);
    siatka->addWidget(new QLabel(QStringLiteral("Pieczątka (JPEG)"), strona), 3, 0);
    siatka->addWidget(AdvEditPieczatka, 3, 1, 1, 2);
    siatka->addWidget(Button3, 3, 3);
    siatka->addWidget(Button4, 3, 4);
    siatka->addWidget(LabelLogo, 4, 0);
    siatka->addWidget(AdvEditLogo, 4, 1, 1, 2);
    siatka->addWidget(Button9, 4, 3);
    siatka->addWidget(Button10, 4, 4);
    siatka->addWidget(LabelRegon, 5, 0, 1, 5);
    siatka->addWidget(AdvEdittNumerRegon, 6, 0, 1, 2, Qt::AlignLeft);
    siatka->addWidget(AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadOgolne, 7, 0, 1, 5);
    siatka->addWidget(AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadREGON, 8, 0, 1, 5);
    // Column 2 takes the spare width, which widens the fields spanning it, and the empty row 9
    // takes the spare height so that the rows stay together at the top.
    siatka->setColumnStretch(2, 1);
    siatka->setRowStretch(9, 1);

    dialogs::connectCommand(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    dialogs::connectCommand(ButtonZapiszAkt, &QPushButton::clicked, this, [this] { ButtonZapiszAktClick(); });
    // One handler serves both buttons, so each lambda keeps its own button to pass as the sender.
    // The capture must be by value: a reference to the loop variable would dangle once the loop
    // ends.
    for (QPushButton* b : {Button3, Button9})
        dialogs::connectCommand(b, &QPushButton::clicked, this, [this, b] { WstawUsunlogo(b); });
    for (QPushButton* b : {Button4, Button10})
        dialogs::connectCommand(b, &QPushButton::clicked, this, [this, b] { UsunLogo(b); });
    // textChanged, unlike textEdited, also fires when code sets the text, so a REGON taken from a
    // register is coloured in the same way as a typed one.
    connect(AdvEdittNumerRegon, &QLineEdit::textChanged, this, [this] { AdvEdittNumerRegonChange(); });
    return strona;
}

// Creates the prescriber tab. Nothing here validates the fields; ZapiszZestaw stores the texts as
// they are typed.
QWidget* TFormReceptyZakres::zbudujStroneLekarza()
{
    auto* strona = new QWidget(this);
    AdvEditLekarzNazwa = new QLineEdit(strona);
    AdvEditLekarzLinia1 = new QLineEdit(strona);
    AdvEdittNumerPWZ = new QLineEdit(strona);
    AdvEditLekarzTelefon = new QLineEdit(strona);
    Button1 = przycisk(QStringLiteral("Wybierz z bazy ...."), strona);
    Button1->setToolTip(QStringLiteral("Baza lekarzy"));
    AdvOfficeCheckBoxDrukujLearzaWPoluId =
        new QCheckBox(QStringLiteral("Drukuj dane w sekcji Dane i podpis (lekarza | pielęgniarki lub położnej)"), strona);
    AdvOfficeCheckBoxDrukujKodPWZ = new QCheckBox(
        QStringLiteral("Drukuj kod kreskowy numeru PWZ w sekcji Dane i podpis (lekarza | pielęgniarki lub położnej)"),
        strona);
    // The label only explains the code to the user; this window stores the PWZ number as typed and
    // builds no coded number. By the rule in the text, 12345 is padded to 0012345, preceded by 30
    // to give 300012345, and then gets the check digit as its tenth digit.
    HTMLabel1 = new QLabel(
        QStringLiteral("<B>UWAGA!</B> Numer PWZ na recepcie w postaci zakodowanej będzie przedstawiony jako ciąg 10 "
                       "cyfr.<BR><BR>Pierwsze dwie cyfry to 30. Kolejne 7 cyfr to cyfry z numeru PWZ. Jeżeli w "
                       "numerze występują litery to są one pomijane. Jeżeli w numerze PWZ będzie mniej niż 7 cyfr to "
                       "poprzedza się je odpowiednią liczbą zer. <BR><BR>Cyfra 10 to cyfra kontrolna."),
        strona);
    HTMLabel1->setTextFormat(Qt::RichText);
    HTMLabel1->setWordWrap(true);
    HTMLabel1->setFrameShape(QFrame::StyledPanel);
    HTMLabel1->setMargin(6);

    auto* formularz = new QFormLayout;
    formularz->addRow(QStringLiteral("Imię i nazwisko"), AdvEditLekarzNazwa);
    formularz->addRow(QStringLiteral("Specjalizacja"), AdvEditLekarzLinia1);
    formularz->addRow(QStringLiteral("Numer PWZ"), AdvEdittNumerPWZ);
    formularz->addRow(QStringLiteral("Numer telefonu"), AdvEditLekarzTelefon);
    auto* gora = new QHBoxLayout;
    gora->addLayout(formularz, 1);
    gora->addWidget(Button1, 0, Qt::AlignTop);

    auto* uklad = new QVBoxLayout(strona);
    uklad->addLayout(gora);
    uklad->addWidget(AdvOfficeCheckBoxDrukujLearzaWPoluId);
    uklad->addWidget(AdvOfficeCheckBoxDrukujKodPWZ);
    uklad->addWidget(HTMLabel1);
    uklad->addStretch(1);

    dialogs::connectCommand(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    return strona;
}

// Creates the patient tab. WczytajZestaw hides the whole tab for veterinary sets, but its fields
// exist for every kind and are loaded and saved with the rest.
QWidget* TFormReceptyZakres::zbudujStronePacjenta()
{
    auto* strona = new QWidget(this);
    AdvEditPacjentDane = new QLineEdit(strona);
    AdvEditPacjentUlica = new QLineEdit(strona);
    AdvEditPacjentAdres = new QLineEdit(strona);
    AdvEditPacjentPESEL = poleCyfr(11, strona);
    AdvComboBoxPacjentAdnotacja = new QComboBox(strona);
    // The list only offers suggestions: the user may type any other note, and NoInsert keeps
    // pressing Enter from adding that note to the list.
    AdvComboBoxPacjentAdnotacja->setEditable(true);
    AdvComboBoxPacjentAdnotacja->setInsertPolicy(QComboBox::NoInsert);
    AdvComboBoxPacjentAdnotacja->addItems({QStringLiteral("pro auctore"), QStringLiteral("pro familiae"),
                                           QStringLiteral("„pro auctore”"), QStringLiteral("„pro familiae”")});
    // Filling an empty combo box selects its first entry, so without this reset "pro auctore"
    // would stand in the field though nobody chose it.
    AdvComboBoxPacjentAdnotacja->setCurrentIndex(-1);

    auto* formularz = new QFormLayout(strona);
    formularz->addRow(QStringLiteral("Imię i nazwisko"), AdvEditPacjentDane);
    formularz->addRow(QStringLiteral("Ulica i numer domu"), AdvEditPacjentUlica);
    formularz->addRow(QStringLiteral("Kod pocztowy i miejscowość"), AdvEditPacjentAdres);
    formularz->addRow(QStringLiteral("PESEL"), AdvEditPacjentPESEL);
    formularz->addRow(QStringLiteral("Adnotacja"), AdvComboBoxPacjentAdnotacja);
    return strona;
}

// Creates the controls for both ways of describing the set, a range of numbers and a plain count.
// WczytajZestaw then shows the one that fits the kind of set and hides the other.
QGroupBox* TFormReceptyZakres::zbudujNumery()
{
    auto* grupa = new QGroupBox(this);
    LabelReceptaStart = new QLabel(QStringLiteral("Numer pierwszej recepty"), grupa);
    AdvEditReceptaStart = poleCyfr(22, grupa);
    LabelStart22 = new QLabel(QStringLiteral("(22 cyfr)"), grupa);
    LabelReceptaEnd = new QLabel(QStringLiteral("Numer ostatniej recepty"), grupa);
    AdvEditReceptaEnd = poleCyfr(22, grupa);
    LabelEnd22 = new QLabel(QStringLiteral("(22 cyfr)"), grupa);
    // Measured for 23 zeros, one more than the 22 digits allowed, with 16 pixels for the frame and
    // margins, so a complete number is visible without scrolling.
    const int szerokosc = AdvEditReceptaStart->fontMetrics().horizontalAdvance(QString(23, QLatin1Char('0'))) + 16;
    AdvEditReceptaStart->setFixedWidth(szerokosc);
    AdvEditReceptaEnd->setFixedWidth(szerokosc);
    LabelLiczbaRecept = new QLabel(QStringLiteral("Liczba recept bez numerów"), grupa);
    // Nine digits give at most 999999999, which still fits in an int, so the toInt in ZapiszZestaw
    // cannot overflow on a typed value.
    AdvEditLiczbaRecept = poleCyfr(9, grupa);
    AdvEditLiczbaRecept->setAlignment(Qt::AlignRight);
    AdvEditLiczbaRecept->setFixedWidth(AdvEditLiczbaRecept->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 16);
    AdvOfficeCheckReceptyNRL = new QCheckBox(
        QStringLiteral("Drukuj recepty zgodnie z zaleceniem Prezydium NRL (Naczelnej Rady Lekarskiej)"), grupa);
    AdvOfficeCheckBoxReceptaPielegniarkaPolozna = new QCheckBox(QStringLiteral("Recepty dla pielęgniarek i położnych"), grupa);
    LabelPlikXMZ = new QLabel(komunikaty_zestawu::NotkaPliku, grupa);
    LabelPlikXMZ->setStyleSheet(QStringLiteral("QLabel { color: #b00000; }"));

    auto* siatka = new QGridLayout(grupa);
    siatka->addWidget(LabelReceptaStart, 0, 0);
    siatka->addWidget(AdvEditReceptaStart, 0, 1);
    siatka->addWidget(LabelStart22, 0, 2);
    siatka->addWidget(LabelReceptaEnd, 1, 0);
    siatka->addWidget(AdvEditReceptaEnd, 1, 1);
    siatka->addWidget(LabelEnd22, 1, 2);
    siatka->addWidget(LabelLiczbaRecept, 2, 0);
    siatka->addWidget(AdvEditLiczbaRecept, 2, 1, Qt::AlignLeft);
    siatka->addWidget(AdvOfficeCheckReceptyNRL, 3, 0, 1, 4);
    siatka->addWidget(AdvOfficeCheckBoxReceptaPielegniarkaPolozna, 4, 0, 1, 4);
    siatka->addWidget(LabelPlikXMZ, 5, 0, 1, 4);
    siatka->setColumnStretch(3, 1);
    return grupa;
}

// --- loading and saving the set --------------------------------------------------------------

void TFormReceptyZakres::WczytajZestaw(_DaneRecepty& zestaw, std::function<bool(_DaneRecepty&)> zapisz)
{
    // Only the address of the set is kept, so the caller's object must stay alive as long as the
    // window can save. The callback is kept too; with an empty one, saving just updates the
    // caller's set.
    m_zestaw = &zestaw;
    m_zapisz = std::move(zapisz);
    // Clears the code left by an earlier use of the same window, so that an old 1 cannot be taken
    // for a save of this set.
    setResult(0);
    const _DaneRecepty& z = zestaw;

    AdvEditLekarzNazwa->setText(z.lek_nazwa);
    AdvEditLekarzLinia1->setText(z.lek_spec);
    AdvEdittNumerPWZ->setText(z.lek_pwz);
    AdvEditLekarzTelefon->setText(z.lek_telefon);
    AdvEdittNumerRegon->setText(z.sw_regon);

    // The stored rich text is preferred; the plain provider lines are passed along for a set that
    // has none.
    ustawTekstPieczatki(z.DANE_SW_RTF, TekstLiniiSwiadczeniodawcy(z));
    // The comparison text is read back from the text box and not taken from the set. Writing a
    // document out again need not give the stored text character for character, and comparing with
    // the stored text could then make an untouched stamp look changed.
    m_rtfWczytany = rtfPieczatki();

    AdvEditPieczatka->setText(z.sw_p);
    AdvEditLogo->setText(z.sw_logo);
    AdvEditNazSkroc->setText(z.sw_skrot);
    AdvEditPacjentDane->setText(z.PacjentDane);
    AdvEditPacjentUlica->setText(z.PacjentUlica);
    AdvEditPacjentAdres->setText(z.PacjentAdres);
    AdvEditPacjentPESEL->setText(z.PacjentPESEL);
    // Drops the entry chosen for a previous set before the text is put in, since the stored note
    // need not be one of the listed entries.
    AdvComboBoxPacjentAdnotacja->setCurrentIndex(-1);
    AdvComboBoxPacjentAdnotacja->setEditText(z.PacjentAdnotacja);

    // Any non-empty lek_pwzkod counts as "print the code"; ZapiszZestaw writes "TAK" or an empty
    // text.
    AdvOfficeCheckBoxDrukujKodPWZ->setChecked(!z.lek_pwzkod.isEmpty());
    AdvOfficeCheckBoxDrukujLearzaWPoluId->setChecked(z.lek_drukuj);
    AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadOgolne->setChecked(z.sw_drukuj);
    AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadREGON->setChecked(z.sw_drukuj_regon);

    const int rodzaj = z.recepty_puste;
    const bool weterynaryjny = ZestawWeterynaryjny(rodzaj);
    const bool zNumerami = ZestawZNumerami(rodzaj);
    // Fills both ways of describing the set, also the hidden one, so that nothing from a
    // previously shown set remains. A numbered set gets the count 1 only as a filler: its count is
    // worked out from the range when saving.
    if (zNumerami) {
        AdvEditReceptaStart->setText(z.recepty_start);
        AdvEditReceptaEnd->setText(z.recepty_end);
        AdvEditLiczbaRecept->setText(QStringLiteral("1"));
    } else {
        AdvEditReceptaStart->clear();
        AdvEditReceptaEnd->clear();
        AdvEditLiczbaRecept->setText(QString::number(z.recepty_ilosc));
    }
    // When recepty_zakres is false, the numbers came from a number file: the fields are shown but
    // locked, the red note appears, and ZapiszZestaw leaves the list and the kind alone.
    AdvEditReceptaStart->setEnabled(z.recepty_zakres);
    AdvEditReceptaEnd->setEnabled(z.recepty_zakres);
    LabelPlikXMZ->setVisible(!z.recepty_zakres);

    LabelTypRecept->setText(NapisRodzajuZestawu(rodzaj, z.recepty_zakres));

    for (QWidget* w : {static_cast<QWidget*>(LabelReceptaStart), static_cast<QWidget*>(AdvEditReceptaStart),
                       static_cast<QWidget*>(LabelStart22), static_cast<QWidget*>(LabelReceptaEnd),
                       static_cast<QWidget*>(AdvEditReceptaEnd), static_cast<QWidget*>(LabelEnd22)})
        w->setVisible(zNumerami);
    LabelLiczbaRecept->setVisible(!zNumerami);
    AdvEditLiczbaRecept->setVisible(!zNumerami);
    // The two check boxes together encode the kind: RpNRL ticks the first, Pielegniarki the
    // second, PielegniarkiNRL both, and other kinds neither. ZapiszZestaw turns them back into a
    // kind with RodzajZPol, so a new combination has to be added on both sides.
    const bool pola = ZestawRpZPolami(rodzaj);
    AdvOfficeCheckReceptyNRL->setVisible(pola);
    AdvOfficeCheckBoxReceptaPielegniarkaPolozna->setVisible(pola);
    AdvOfficeCheckReceptyNRL->setChecked(rodzaj == RodzajZestawu::RpNRL || rodzaj == RodzajZestawu::PielegniarkiNRL);
    AdvOfficeCheckBoxReceptaPielegniarkaPolozna->setChecked(rodzaj == RodzajZestawu::Pielegniarki ||
                                                           rodzaj == RodzajZestawu::PielegniarkiNRL);

    AdvOfficePagerDaneLekPac->setCurrentWidget(AdvOfficePageSwiadczeniodawca);
    // The tab is found by its page and not by a fixed index, so reordering the tabs does not hide
    // the wrong one.
    AdvOfficePagerDaneLekPac->setTabVisible(AdvOfficePagerDaneLekPac->indexOf(AdvOfficePagePacjent), !weterynaryjny);
    // Hiding does not clear these controls. They still hold the loaded values and ZapiszZestaw
    // writes them back, so a veterinary set does not lose data that its window does not show.
    for (QWidget* w : {static_cast<QWidget*>(AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadREGON),
                       static_cast<QWidget*>(AdvOfficeCheckBoxDrukujKodPWZ), static_cast<QWidget*>(LabelRegon),
                       static_cast<QWidget*>(AdvEdittNumerRegon), static_cast<QWidget*>(LabelLogo),
                       static_cast<QWidget*>(AdvEditLogo), static_cast<QWidget*>(Button9),
                       static_cast<QWidget*>(Button10)})
        w->setVisible(!weterynaryjny);

    // Setting a text equal to the current one sends no textChanged, so the colour is refreshed
    // here whatever the field held before.
    AdvEdittNumerRegonChange();
}

// Runs in a fixed order: field checks, the question to the user, filling the copy, the callback,
// and only then the caller's set. Each failure or refusal returns false with the window open and
// the caller's set unchanged; true is returned only after the dialog has been closed with 1.
bool TFormReceptyZakres::ZapiszZestaw()
{
    if (!m_zestaw)
        return false;
    const QString regon = AdvEdittNumerRegon->text();
    // An empty REGON is allowed, and so is an empty PESEL below; only a filled field has to pass
    // its check.
    if (!regon.isEmpty() && !SprawdzRegon(regon)) {
        dialogs::message(komunikaty_zestawu::BlednyRegon);
        return false;
    }
    const QString pesel = AdvEditPacjentPESEL->text();
    int dataUrodzenia = 0, plec = 0;
    // Only the result 1 means a correct number. The birth date and sex are outputs the function
    // asks for and are not used here.
    if (!pesel.isEmpty() && SprawdzPesel(pesel, dataUrodzenia, plec) != 1) {
        dialogs::message(komunikaty_zestawu::BlednyPesel);
        return false;
    }

    // All changes go into this copy. If the callback refuses it, the copy is dropped and the
    // caller still has the set as it was loaded.
    _DaneRecepty z = *m_zestaw;
    const bool zNumerami = ZestawZNumerami(z.recepty_puste);
    ZakresNumerow zakres;
    int liczba = 0;
    // A set whose list came from a number file skips this whole block: there is no range to check,
    // the count stays 0, and the user is not asked to confirm.
    if (z.recepty_zakres) {
        if (zNumerami) {
            zakres = SprawdzZakresNumerow(AdvEditReceptaStart->text(), AdvEditReceptaEnd->text());
            if (!zakres.komunikat.isEmpty()) {
                dialogs::message(zakres.komunikat);
                // The check also tells which field is at fault; when it names neither, the focus
                // stays where it is.
                if (zakres.fokus == ZakresNumerow::Pole::Pierwszy)
                    AdvEditReceptaStart->setFocus();
                else if (zakres.fokus == ZakresNumerow::Pole::Ostatni)
                    AdvEditReceptaEnd->setFocus();
                return false;
            }
            liczba = zakres.liczba;
        } else {
            // An empty field reads as 0, so it is SprawdzLiczbeRecept that decides whether the
            // count is acceptable.
            liczba = AdvEditLiczbaRecept->text().toInt();
            const QString komunikat = SprawdzLiczbeRecept(liczba);
            if (!komunikat.isEmpty()) {
                dialogs::message(komunikat);
                AdvEditLiczbaRecept->setFocus();
                return false;
            }
        }
        if (dialogs::question(komunikaty_zestawu::PytanieZapisu(liczba)) != dialogs::Yes)
            return false;
    }

    z.sw_regon = regon;
    // A stamp left as it was loaded keeps the set's stored text (a provider stored as plain lines
    // stays so): a save that does not touch the provider rewrites none of its columns, and another
    // program's save of the set, compared with the set as it read it, is not refused for it.
    if (const QString rtf = rtfPieczatki(); rtf != m_rtfWczytany) {
        // The rich text and the plain provider lines are two forms of the same stamp and must
        // change together; updating one alone would leave them telling different things.
        z.DANE_SW_RTF = rtf;
        UstawLinieSwiadczeniodawcy(z, ::LiniePieczatki(RichEditReceptyZakres->document()));
    }
    z.sw_skrot = AdvEditNazSkroc->text();
    z.sw_p = AdvEditPieczatka->text();
    z.sw_logo = AdvEditLogo->text();
    z.PacjentDane = AdvEditPacjentDane->text();
    z.PacjentUlica = AdvEditPacjentUlica->text();
    z.PacjentAdres = AdvEditPacjentAdres->text();
    z.PacjentPESEL = pesel;
    z.PacjentAdnotacja = AdvComboBoxPacjentAdnotacja->currentText();
    z.lek_pwz = AdvEdittNumerPWZ->text();
    z.lek_telefon = AdvEditLekarzTelefon->text();
    z.lek_pwzkod = AdvOfficeCheckBoxDrukujKodPWZ->isChecked() ? QStringLiteral("TAK") : QString();
    z.lek_nazwa = AdvEditLekarzNazwa->text();
    z.lek_spec = AdvEditLekarzLinia1->text();
    z.lek_drukuj = AdvOfficeCheckBoxDrukujLearzaWPoluId->isChecked();
    z.sw_drukuj = AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadOgolne->isChecked();
    z.sw_drukuj_regon = AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadREGON->isChecked();

    // A set with a number list from a number file keeps its numbers and its kind.
    if (z.recepty_zakres) {
        // The copy still carries the old list, and the loop below appends to it. Without clearing,
        // saving a set of 3 again as a set of 5 would give 8 entries.
        z.recepty_lista.clear();
        z.recepty_puste = RodzajZPol(z.recepty_puste, AdvOfficeCheckReceptyNRL->isChecked(),
                                     AdvOfficeCheckBoxReceptaPielegniarkaPolozna->isChecked());
        if (zNumerami) {
            WypelnijNumeryZakresu(z, zakres);
        } else {
            // A set without numbers still has one entry per prescription, each with the same
            // marker: a count of 3 gives three times NumerNiekodowany.
            z.recepty_lista.reserve(liczba);
            for (int k = 0; k < liczba; ++k)
                z.recepty_lista.append(NumerNiekodowany);
        }
    }
    // Not stored: the window stays open with what was typed, to be saved again.
    if (m_zapisz && !m_zapisz(z))
        return false;
    *m_zestaw = std::move(z);
    // Comes after the caller's set has been replaced, so code that reacts to the dialog closing
    // already sees the new data.
    done(1);
    return true;
}

// --- provider and prescriber from the registers ----------------------------------------------

void TFormReceptyZakres::wczytajSwiadczeniodawce(const DaneSwiadczeniodawcy& sw)
{
    // Replaces the provider's fields with a register entry; nothing is stored until the user
    // saves. m_rtfWczytany keeps its old value on purpose of the comparison in ZapiszZestaw, so a
    // stamp that differs from the loaded one is written to the set.
    AdvEdittNumerRegon->setText(sw.regon);
    AdvEditNazSkroc->setText(sw.skrot);
    AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadOgolne->setChecked(sw.drukujDane());
    AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadREGON->setChecked(sw.drukujRegon());
    sw.PokazPieczatke(RichEditReceptyZakres->document());
    RichEditReceptyZakres->moveCursor(QTextCursor::Start);
    Pasek->followSelection();
    // The names cross over: logo of the register entry is the stamp image, while logoSW is the
    // logo. ButtonZapiszAktClick uses the same pairing in the other direction.
    AdvEditPieczatka->setText(sw.logo);
    AdvEditLogo->setText(sw.logoSW);
}

void TFormReceptyZakres::Button1Click()
{
    if (!FormBazaLekarzy || !DataModuleFak)
        return;
    // The register window is shared, so it is switched to choosing before it opens. The chosen
    // person is then read from the current row of the shared query.
    FormBazaLekarzy->UstawTrybWyboru(true);
    if (dialogs::execModal(FormBazaLekarzy) == OknoRejestru::WynikWybrano) {
        const jet::Dataset& q = DataModuleFak->ADOQueryLekarze;
        AdvEditLekarzNazwa->setText(q.asString(QStringLiteral("nazwa1")));
        AdvEditLekarzLinia1->setText(q.asString(QStringLiteral("nazwa2")));
        AdvEdittNumerPWZ->setText(q.asString(QStringLiteral("numer_umowy")));
        AdvEditLekarzTelefon->setText(q.asString(QStringLiteral("lek_telefon")));
        // One number holds both print choices: 0 ticks both boxes, 1 only the printed data, 2 only
        // the bar code, and any other value neither.
        const int v = q.asInteger(QStringLiteral("lek_drukuj_zakres"));
        AdvOfficeCheckBoxDrukujLearzaWPoluId->setChecked(v == 0 || v == 1);
        AdvOfficeCheckBoxDrukujKodPWZ->setChecked(v == 0 || v == 2);

        // The person's default provider is linked by its short name, so it may be missing from the
        // register. In that case the prescriber's fields stay filled and the provider's fields
        // keep their former content.
        const QString nazwa = q.asString(QStringLiteral("domyslnySwiad"));
        if (!nazwa.isEmpty() &&
            DataModuleFak->PytanieTakNie(QStringLiteral("Osoba ma przypisanego świadczeniodawcę [") + nazwa +
                                             QStringLiteral("]\nCzy wczytać jego dane?"),
                                         1)) {
            const std::optional<DaneSwiadczeniodawcy> sw = SwiadczeniodawcaPoSkrocie(nazwa);
            if (!sw) {
                dialogs::message(QStringLiteral("Brak w bazie świadczeniodawcy o tej nazwie [") + nazwa +
                                 QStringLiteral("]!"));
                return;
            }
            wczytajSwiadczeniodawce(*sw);
            dialogs::message(QStringLiteral("Dane świadczeniodawcy zostały wczytane."));
        }
    }
    AdvEdittNumerRegonChange();
}

void TFormReceptyZakres::Button2Click()
{
    if (!FormBazaSwiadczeniodawcow || !DataModuleFak)
        return;
    FormBazaSwiadczeniodawcow->UstawTrybWyboru(true);
    if (dialogs::execModal(FormBazaSwiadczeniodawcow) == OknoRejestru::WynikWybrano) {
        // An empty result has two meanings, told apart by blad: with a text the read failed and
        // the user is told, without one there is no such entry and the fields stay as they are.
        QString blad;
        const int idj = DataModuleFak->ADOQueryJednostki.asInteger(QStringLiteral("idj"));
        if (const std::optional<DaneSwiadczeniodawcy> sw = SwiadczeniodawcaPoId(idj, &blad))
            wczytajSwiadczeniodawce(*sw);
        else if (!blad.isEmpty())
            dialogs::message(QStringLiteral("Nie można odczytać danych świadczeniodawcy.\n\n") + blad);
    }
    AdvEdittNumerRegonChange();
}

void TFormReceptyZakres::ButtonZapiszAktClick()
{
    const QString regon = AdvEdittNumerRegon->text();
    // Stricter than saving the set: an empty REGON is refused too, because the number is the key
    // by which the provider is looked up in the register.
    if (regon.isEmpty() || !SprawdzRegon(regon)) {
        dialogs::message(QStringLiteral("Aby zapisać dane do bazy danych wypełnij poprawnie pole z numerem REGON!"));
        return;
    }
    if (!DataModuleFak)
        return;
    // This text is only shown in the error messages for both reads; the reads themselves are done
    // by SwiadczeniodawcyPoRegonie.
    const QString bladZapytania = QStringLiteral("Błąd wykonania zapytania bazy danych:") +
                                  QStringLiteral("select * from DANE_JEDNOSTKI where umowa = ") + CytujSQL(regon);
    QString blad;
    // The first read only decides which question to ask, adding or modifying. The rows that are
    // really used come from the second read, after the answer.
    QList<DaneSwiadczeniodawcy> wiersze = SwiadczeniodawcyPoRegonie(regon, &blad);
    if (!blad.isEmpty()) {
        dialogs::message(bladZapytania);
        return;
    }
    if (dialogs::question(wiersze.isEmpty() ? QStringLiteral("Czy chcesz zapisać świadczeniodawcę do bazy danych?")
                                            : QStringLiteral("Czy chcesz zmodyfikować dane świadczeniodawcy w bazie danych?")) !=
        dialogs::Yes)
        return;
    // Read again: the register may have changed while the question was open.
    wiersze = SwiadczeniodawcyPoRegonie(regon, &blad);
    if (!blad.isEmpty()) {
        dialogs::message(bladZapytania);
        return;
    }
    // With two or more rows under one REGON there is no telling which one to change, so nothing is
    // written. One row is modified, and none means a new entry.
    if (wiersze.size() >= 2) {
        dialogs::message(QStringLiteral("Nie moźna zapisać danych do bazy ponieważ w bazie świadczeniodawców jest więcej "
                                        "niż jeden wpisów o tym numerze REGON"));
        return;
    }
    // An existing row keeps what this window does not show (its place code).
    DaneSwiadczeniodawcy sw = wiersze.isEmpty() ? DaneSwiadczeniodawcy{} : wiersze.first();
    sw.regon = regon;
    sw.skrot = AdvEditNazSkroc->text();
    sw.logo = AdvEditPieczatka->text();
    sw.logoSW = AdvEditLogo->text();
    // Packs the two check boxes into the single value from which drukujDane and drukujRegon are
    // read when the provider is loaded again.
    sw.zakres = DaneSwiadczeniodawcy::ZakresWydruku(AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadOgolne->isChecked(),
                                                    AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadREGON->isChecked());
    sw.PrzyjmijPieczatke(RichEditReceptyZakres->document());
    // The stored provider becomes the default one, and the only one.
    if (!ZapiszSwiadczeniodawce(sw, ZapisSwiadczeniodawcy::JedynyDomyslny, &blad))
        dialogs::message(QStringLiteral("Nie udało się zapisać danych świadczeniodawcy w bazie danych. "
                                        "Dane nie zostały zmienione.\n\nPowód: ") +
                         blad + QLatin1Char('.'));
}

// --- the stamp text ----------------------------------------------------------------------------

void TFormReceptyZakres::ustawTekstPieczatki(const QString& rtf, const QString& tekst)
{
    // The third argument tells UstawTekstRTF whether it gets rich text or plain text, so it must
    // match the text passed in each branch.
    if (rtf.isEmpty())
        ::UstawTekstRTF(RichEditReceptyZakres->document(), tekst, false, CentrujNaglowek);
    else
        ::UstawTekstRTF(RichEditReceptyZakres->document(), rtf, true, CentrujNaglowek);
    // Puts the cursor at the first line, then lets the toolbar catch up with the formatting found
    // there; in the reverse order its buttons would show the state of the old position.
    RichEditReceptyZakres->moveCursor(QTextCursor::Start);
    Pasek->followSelection();
}

QString TFormReceptyZakres::rtfPieczatki() const
{
    // Used both for the text remembered at loading and for the one compared at saving. The two
    // must be produced in the same way, or every save would look like a change of the stamp.
    return ::PobierzRTF(RichEditReceptyZakres->document());
}

// --- small handlers --------------------------------------------------------------------------

void TFormReceptyZakres::AdvEdittNumerRegonChange()
{
    // An empty field is black, since a set may be saved without a REGON; red marks a filled one
    // that SprawdzRegon refuses. The colour is only a hint, and the saving methods repeat the
    // check.
    const QString regon = AdvEdittNumerRegon->text();
    QPalette p = AdvEdittNumerRegon->palette();
    p.setColor(QPalette::Text, !regon.isEmpty() && !SprawdzRegon(regon) ? QColor(Qt::red) : QColor(Qt::black));
    AdvEdittNumerRegon->setPalette(p);
}

void TFormReceptyZakres::FormActivate()
{
    AdvOfficePagerDaneLekPac->setCurrentWidget(AdvOfficePageSwiadczeniodawca);
}

bool TFormReceptyZakres::FormShortCut(QKeyEvent* zdarzenie)
{
    // The shortcut is applied to the control that has the focus, whichever widget the filter was
    // watching. True means the key has been used up.
    return richedit::tagShortcut(zdarzenie, focusWidget());
}

void TFormReceptyZakres::WstawUsunlogo(QObject* sender)
{
    // A missing sender or a widget without the property gives 0, which matches neither field, so
    // the method returns before opening the file dialog.
    const int tag = sender ? sender->property(kTag).toInt() : 0;
    if (tag != 1 && tag != 2)
        return;
    const QString plik = dialogs::openFile(QStringLiteral("Wybierz plik obrazu"),
                                           QStringLiteral("Obrazy (*.jpg *.jpeg *.png *.bmp);;Wszystkie pliki (*)"));
    // Cancelling gives an empty path, and the field then keeps its former image. Only the path is
    // put in the field; the picture is not opened here.
    if (!plik.isEmpty())
        (tag == 1 ? AdvEditLogo : AdvEditPieczatka)->setText(plik);
}

void TFormReceptyZakres::UsunLogo(QObject* sender)
{
    const int tag = sender ? sender->property(kTag).toInt() : 0;
    if (tag == 1)
        AdvEditLogo->clear();
    else if (tag == 2)
        AdvEditPieczatka->clear();
}

void TFormReceptyZakres::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. They are skipped so that the user returns to the tab they were on.
    if (!event->spontaneous())
        FormActivate();
}

bool TFormReceptyZakres::eventFilter(QObject* watched, QEvent* event)
{
    // The type test comes first because the cast to QKeyEvent is valid only for key events.
    // Returning true stops the key before the control gets it, so a shortcut does not also type or
    // trigger something there.
    if (event->type() == QEvent::KeyPress && FormShortCut(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}
