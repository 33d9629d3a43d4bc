/*
 * Builds the settings dialog and moves values between its controls and the global settings
 * variables. FormActivate fills the controls once per showing, ButtonZapiszClick copies them back,
 * and a hide marks them for refilling, so text that was not saved is dropped when the window
 * closes. The thirteen lengths of a print set go through one table, kPolaWymiarow, which drives
 * creating, loading and saving their edits. Two free functions switch gPlikINI between the
 * per-user and the program folder, and PokazUstawieniaNadruku runs the same window with some
 * controls temporarily hidden. That last function does nothing while FormUstawieniaProgramu is
 * null.
 */
#include "app/FormUstawieniaProgramu.h"

#include "data/RekordyRecept.h"
#include "data/Ustawienia.h"
#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/shell/SafeFile.h"
#include "platform/shell/Shell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TFormUstawieniaProgramu* FormUstawieniaProgramu = nullptr;


// Values outside the range move to the nearest end: 200 becomes 150, and the 0 that LiczbaZPola
// gives for an empty field becomes 50.
int OgraniczSkale(int skala)
{
    return qBound(50, skala, 150);
}

// The whole trimmed text has to be a number: " -12 " gives -12, but "12,5" gives 0 and not 12. A
// caller cannot tell a typed 0 from unreadable text.
int LiczbaZPola(const QString& tekst)
{
    bool ok = false;
    const int v = tekst.trimmed().toInt(&ok);
    return ok ? v : 0;
}

namespace {

// Both folders use this one name, so only the folder part tells the per-user file from the
// portable one.
const QString kPlikUstawien = QStringLiteral("velsano.ini");

// Like every new settings file, for its owner only: it may hold the e-mail password.
bool utworzPustyPlik(const QString& sciezka)
{
    // Writing an empty array creates the file with no keys in it, which is enough as a starting
    // point for the later single-key writes.
    return shell::writeFile(sciezka, QByteArray(), shell::FileAccess::OwnerOnly).ok();
}

// For message text only; paths used for file work keep the form they have in the variables.
QString folderDoPokazania(const QString& folder) { return QDir::toNativeSeparators(folder); }

} // namespace

// Works in three steps: create the file in the program folder, point gPlikINI at it, then write
// the values that must be there. A failure in the last step is rolled back, so on false gPlikINI
// and gUstawieniaLokalne are as they were before the call.
bool WlaczUstawieniaLokalne()
{
    // The folder and the name are joined without a separator, so gFolderUstawien and
    // gFolderProgramu must already end with one.
    const QString zrodlo = gFolderUstawien + kPlikUstawien;
    const QString cel = gFolderProgramu + kPlikUstawien;
    // Read before gPlikINI changes, while the file used so far is still the current one. A result
    // of 0 counts as no date, and then nothing is written for it.
    const int termin = WczytajTerminAktualizacji();
    // A user who has no per-user file yet has nothing to copy, so the portable file starts empty
    // instead of the switch failing.
    const bool skopiowano = QFileInfo(zrodlo).isFile() ? shell::copyFile(zrodlo, cel, false)
                                                       : utworzPustyPlik(cel);
    if (!skopiowano)
        return false;
    // Remembered for the rollback. gPlikINI has to point at the new file before the two writes
    // below, because they are given no path of their own.
    const QString poprzedni = gPlikINI;
    gPlikINI = cel;
    // The per-user file may lack them (its folder was not writable when they were chosen).
    if (!ZapiszDataFile(DataFile) || (termin != 0 && !ZapiszTerminAktualizacji(termin))) {
        // The half-made file has to go as well as the path being reset, because its mere presence
        // in the program folder would turn portable mode on at the next start.
        QFile::remove(cel);
        gPlikINI = poprzedni;
        return false;
    }
    // Set only after every write has succeeded, so the flag and gPlikINI change together.
    gUstawieniaLokalne = true;
    return true;
}

// The reverse switch. Removing the portable file comes first because it is the step that can stop
// the switch: if it fails, neither gPlikINI nor the flag has been touched. A portable file that is
// already gone is no obstacle.
bool WylaczUstawieniaLokalne()
{
    const QString lokalny = gFolderProgramu + kPlikUstawien;
    // Has to be read before the portable file is deleted, since the date would be lost with it.
    const int termin = WczytajTerminAktualizacji();
    // A copy left next to the program would switch portable mode on again at the next start.
    if (QFileInfo::exists(lokalny) && !QFile::remove(lokalny))
        return false;
    // From here on the settings path is the per-user file, so the writes below must stay after
    // this line.
    gPlikINI = gFolderUstawien + kPlikUstawien;
    gUstawieniaLokalne = false;
    // The per-user file may hold an older data-file choice; what was chosen since counts.
    ZapiszDataFile(DataFile);
    // With no date known, the per-user file keeps whatever date it already has.
    if (termin != 0)
        ZapiszTerminAktualizacji(termin);
    return true;
}

// ----- folder edit ----------------------------------------------------------------------------

TEdycjaFolderu::TEdycjaFolderu(const QString& tytul, QWidget* parent)
    : QWidget(parent)
    , m_tytul(tytul)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Edycja = new QLineEdit(this);
    Przycisk = new QToolButton(this);
    Przycisk->setText(QStringLiteral("..."));
    l->addWidget(Edycja, 1);
    l->addWidget(Przycisk);
    // Focus given to the composite widget lands in its text field, so outside code can treat the
    // pair as one control.
    setFocusProxy(Edycja);
    dialogs::connectCommand(Przycisk, &QToolButton::clicked, this, &TEdycjaFolderu::Przegladaj);
}

QString TEdycjaFolderu::text() const { return Edycja->text(); }
void TEdycjaFolderu::setText(const QString& tekst) { Edycja->setText(tekst); }

// The dialog gets the current text as its starting folder. An empty result means that nothing was
// chosen, and the old text then stays.
void TEdycjaFolderu::Przegladaj()
{
    const QString folder = dialogs::pickFolder(m_tytul, Edycja->text());
    if (!folder.isEmpty())
        Edycja->setText(QDir::toNativeSeparators(folder));
}

// ----- window ---------------------------------------------------------------------------------

namespace {

// Creates an edit for whole numbers. Nine digits at most keep any typed value within a 32-bit int,
// since 999999999 is below 2147483647. The pattern also accepts an empty field and a lone minus,
// and LiczbaZPola turns both into 0.
QLineEdit* poleLiczbowe(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,9}")), e));
    e->setMaximumWidth(80);
    return e;
}

// The buddy link does more than name the field: PokazZEtykieta finds the labels of a control
// through it. A label made without this helper or without setBuddy stays on screen when its field
// is hidden.
QLabel* etykieta(const QString& tekst, QWidget* pole, QWidget* parent)
{
    auto* l = new QLabel(tekst, parent);
    l->setBuddy(pole);
    return l;
}

// The thirteen lengths a user types, in the order of the edits.
struct PoleWymiaru {
    // Pointers to members, so one row joins an edit of the window with a field of whichever
    // dimension set is chosen at run time.
    QLineEdit* TFormUstawieniaProgramu::*pole;
    int _ReceptyWymiary::*wartosc;
    const char* opis;
};

// The constructor, AdvOfficeComboBoxZestawChange and ButtonZapiszClick all loop over this table. A
// new length needs its two members and one row here, and is then created, loaded and saved. Row
// order is also the order on the page. The captions are decoded as UTF-8, so the source has to
// stay in that encoding.
const PoleWymiaru kPolaWymiarow[] = {
    {&TFormUstawieniaProgramu::AdvEditMargX, &_ReceptyWymiary::MargX, "Margines X"},
    {&TFormUstawieniaProgramu::AdvEditMargY, &_ReceptyWymiary::MargY, "Margines Y"},
    {&TFormUstawieniaProgramu::AdvEditWysRec, &_ReceptyWymiary::WysRec, "Wys. recepty"},
    {&TFormUstawieniaProgramu::AdvEditSzerRec, &_ReceptyWymiary::SzerRec, "Szer. recepty"},
    {&TFormUstawieniaProgramu::AdvEditWysRamkaSw, &_ReceptyWymiary::WysRamkaSw, "Wys. ramki świad."},
    {&TFormUstawieniaProgramu::AdvEditPacWys, &_ReceptyWymiary::PacWys, "Ramka pacjent: wys."},
    {&TFormUstawieniaProgramu::AdvEditWysRamOddzial, &_ReceptyWymiary::WysRamOddzial, "Wys. ramki oddział."},
    {&TFormUstawieniaProgramu::AdvEditWysRamkiDataW, &_ReceptyWymiary::WysRamkiDataW, "Wys. ramki data wyst."},
    {&TFormUstawieniaProgramu::AdvEditWysRamkiDataR, &_ReceptyWymiary::WysRamkiDataR, "Wys. ramki data realiz."},
    {&TFormUstawieniaProgramu::AdvEditOdstepStopka, &_ReceptyWymiary::OdstepStopka, "Odstęp stopki"},
    {&TFormUstawieniaProgramu::AdvEditPacSzer, &_ReceptyWymiary::PacSzer, "Ramka pacjent: szer."},
    {&TFormUstawieniaProgramu::AdvEditLekiWysLinii, &_ReceptyWymiary::LekiWysLinii, "Wys. linii leku"},
    {&TFormUstawieniaProgramu::AdvEditLekiOdstep, &_ReceptyWymiary::LekiOdstep, "Odstęp do pierwszej linii leków"},
};

} // namespace

// Builds every page, including those whose tabs are hidden, because FormActivate and
// ButtonZapiszClick use the controls without checking them for null. Signals are connected at the
// very end, so the choices made during building do not call the handlers on a half-built window.
TFormUstawieniaProgramu::TFormUstawieniaProgramu(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ustawienia programu"));
    auto* glowny = new QVBoxLayout(this);
    AdvOfficePagerDokumenty = new QTabWidget(this);
    glowny->addWidget(AdvOfficePagerDokumenty, 1);

    // --- "Ogólne"
    AdvOfficePagerOgolne = new QWidget;
    {
        auto* l = new QVBoxLayout(AdvOfficePagerOgolne);
        AdvOfficeCheckBoxLokal = new QCheckBox(
            QStringLiteral("Użyj lokalnych ustawień (włącz jeżeli program został zainstalowany na nośniku PEN-DRIVE )"));
        AdvOfficeCheckBoxSprawdzWersja = new QCheckBox(
            QStringLiteral("Sprawdzaj czy jest nowa wersja programu przy uruchomieniu programu (co cztery dni)"));
        l->addWidget(AdvOfficeCheckBoxLokal);
        l->addWidget(AdvOfficeCheckBoxSprawdzWersja);

        auto* skala = new QHBoxLayout;
        AdvEditSkala = poleLiczbowe(AdvOfficePagerOgolne);
        // This range note has the same buddy as the caption in front of the field, so
        // PokazZEtykieta hides all three together.
        LabelSkalaZakres = etykieta(QStringLiteral("(wartość z przedziału 50-150)"), AdvEditSkala, AdvOfficePagerOgolne);
        skala->addWidget(etykieta(QStringLiteral("Skala kodów paskowych"), AdvEditSkala, AdvOfficePagerOgolne));
        skala->addWidget(AdvEditSkala);
        skala->addWidget(LabelSkalaZakres);
        skala->addStretch(1);
        l->addLayout(skala);

        FolderLeki = new TEdycjaFolderu(QStringLiteral("Wskaż folder"), AdvOfficePagerOgolne);
        l->addWidget(etykieta(QStringLiteral("Folder na bazy leków"), FolderLeki, AdvOfficePagerOgolne));
        l->addWidget(FolderLeki);

        AdvOfficeCheckBoxProponujAaktualizacje = new QCheckBox(QStringLiteral(
            "Włącz proponowanie aktualizacji danych lekarza w bazie danych  podczas wczytywania danych z pliku XML"));
        // Hidden, but still filled from AktualizacjaLekarz and read back on saving, so the stored
        // choice passes through unchanged.
        AdvOfficeCheckBoxProponujAaktualizacje->setVisible(false);
        l->addWidget(AdvOfficeCheckBoxProponujAaktualizacje);
        AdvOfficeCheckBoxBLROff = new QCheckBox(QStringLiteral("Wyłącz obsługę bazy leków refundowanych"));
        l->addWidget(AdvOfficeCheckBoxBLROff);

        AdvGroupBox2 = new QGroupBox(AdvOfficePagerOgolne);
        auto* g = new QGridLayout(AdvGroupBox2);
        AdvOfficeComboBoxOdzial = new QComboBox(AdvGroupBox2);
        // The empty first entry stands for no default. FormActivate also falls back to it when the
        // stored text is not in the list.
        AdvOfficeComboBoxOdzial->addItem(QString());
        AdvOfficeComboBoxOdzial->addItem(QStringLiteral("X"));
        // Pads to two digits, so 7 becomes "07". The choice is stored and looked up as text, so a
        // change of this format would stop saved values from matching.
        for (int i = 1; i <= 16; ++i)
            AdvOfficeComboBoxOdzial->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
        Label2 = etykieta(QStringLiteral("Domyślny oddział NFZ"), AdvOfficeComboBoxOdzial, AdvGroupBox2);
        AdvEditJM = new QLineEdit(AdvGroupBox2);
        Label3 = etykieta(QStringLiteral("Domyślna JM"), AdvEditJM, AdvGroupBox2);
        Label5 = new QLabel(QStringLiteral("Od wersji 2.12.2.0 opcja dostępna w edycji profilu"), AdvGroupBox2);
        AdvOfficeCheckBoxNadruk = new QCheckBox(QStringLiteral("Wystawiaj recepty bez numerów"), AdvGroupBox2);
        AdvOfficeCheckBoxNadruk->setEnabled(false);
        AdvOfficeCheckBoxWspolnePule =
            new QCheckBox(QStringLiteral("Wspólne pule numerów recept dla wszystkich profili"), AdvGroupBox2);
        AdvOfficeCheckBoxblokuj100Proc =
            new QCheckBox(QStringLiteral("Nie drukuj na recepcie poziomu odpłatności 100%"), AdvGroupBox2);
        AdvComboBoxPokazKomunikat = new QComboBox(AdvGroupBox2);
        // gProgWolnychNumerow holds the position in this list, not the number shown: 3 means "30"
        // and 6 means "100". Inserting or reordering entries would change the meaning of values
        // already saved.
        AdvComboBoxPokazKomunikat->addItems({QStringLiteral("nie pokazuj komunikatu"), QStringLiteral("10"),
                                             QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40"),
                                             QStringLiteral("50"), QStringLiteral("100")});
        g->addWidget(Label2, 0, 0);
        g->addWidget(AdvOfficeComboBoxOdzial, 0, 1);
        g->addWidget(Label3, 1, 0);
        g->addWidget(AdvEditJM, 1, 1);
        g->addWidget(Label5, 2, 0, 1, 2);
        g->addWidget(AdvOfficeCheckBoxNadruk, 3, 0, 1, 2);
        g->addWidget(AdvOfficeCheckBoxWspolnePule, 4, 0, 1, 2);
        g->addWidget(AdvOfficeCheckBoxblokuj100Proc, 5, 0, 1, 2);
        g->addWidget(etykieta(QStringLiteral("Pokaż komunikat gdy wolnych numerów recept w pulach jest mniej niż"),
                              AdvComboBoxPokazKomunikat, AdvGroupBox2),
                     6, 0);
        g->addWidget(AdvComboBoxPokazKomunikat, 6, 1);
        l->addWidget(AdvGroupBox2);

        AdvDirectoryEditKopie = new TEdycjaFolderu(QStringLiteral("Wskaż folder"), AdvOfficePagerOgolne);
        auto* kopie = etykieta(QStringLiteral("Folder na kopie bazy danych"), AdvDirectoryEditKopie, AdvOfficePagerOgolne);
        l->addWidget(kopie);
        l->addWidget(AdvDirectoryEditKopie);
        kopie->setVisible(false);
        // The folder edit and its label are hidden together, yet its text still makes the round
        // trip through gFolderKopii.
        AdvDirectoryEditKopie->setVisible(false);
        AdvOfficeCheckBoxLekiRecepturoweAllProfile =
            new QCheckBox(QStringLiteral("Twórz słownik leków recepturowych ze wszystkich profili"));
        AdvOfficeCheckBoxLekiRecepturoweAllProfile->setVisible(false);
        l->addWidget(AdvOfficeCheckBoxLekiRecepturoweAllProfile);
        AdvOfficeCheckBoxHasloDomyslne = new QCheckBox(QStringLiteral("Nie pokazuj okna logowania"));
        AdvOfficeCheckBoxHasloDomyslne->setVisible(false);
        l->addWidget(AdvOfficeCheckBoxHasloDomyslne);
        l->addStretch(1);
    }
    AdvOfficePagerDokumenty->addTab(AdvOfficePagerOgolne, QStringLiteral("Ogólne"));

    // --- "Poczta"
    AdvOfficePagePoczta = new QWidget;
    {
        auto* g = new QGridLayout(AdvOfficePagePoczta);
        AdvEditSMTPSerwer = new QLineEdit;
        AdvEditSMTPPort = poleLiczbowe(AdvOfficePagePoczta);
        AdvEditSMTPUser = new QLineEdit;
        AdvEditSMTPPass = new QLineEdit;
        AdvEditSMTPPass->setEchoMode(QLineEdit::Password);
        AdvEditSMTPOd = new QLineEdit;
        AdvEditSMTPEmail = new QLineEdit;
        const std::pair<const char*, QLineEdit*> wiersze[] = {
            {"Nazwa serwera SMTP", AdvEditSMTPSerwer}, {"Numer portu [25]", AdvEditSMTPPort},
            {"Nazwa użytkownika", AdvEditSMTPUser},    {"Hasło", AdvEditSMTPPass},
            {"Zwrotny nazwa nadawcy", AdvEditSMTPOd},  {"Zwrotny adres e-mail", AdvEditSMTPEmail}};
        int r = 0;
        // The caption and its field share row r, and only the second addWidget advances it. After
        // six rows r is 6, the first free row, which then takes the spare height.
        for (const auto& [opis, pole] : wiersze) {
            g->addWidget(etykieta(QString::fromUtf8(opis), pole, AdvOfficePagePoczta), r, 0);
            g->addWidget(pole, r++, 1);
        }
        g->setRowStretch(r, 1);
    }
    AdvOfficePagerDokumenty->addTab(AdvOfficePagePoczta, QStringLiteral("Poczta"));

    // --- print layout of issued prescriptions
    AdvOfficePageNadruk = new QWidget;
    {
        auto* l = new QVBoxLayout(AdvOfficePageNadruk);
        auto* wybor = new QHBoxLayout;
        AdvOfficeComboBoxZestaw = new QComboBox;
        AdvOfficeComboBoxZestaw->addItems(
            {QStringLiteral("Zestaw 1"), QStringLiteral("Zestaw 2"), QStringLiteral("Zestaw 3")});
        wybor->addWidget(etykieta(QStringLiteral("Wybierz zestaw"), AdvOfficeComboBoxZestaw, AdvOfficePageNadruk));
        wybor->addWidget(AdvOfficeComboBoxZestaw);
        wybor->addStretch(1);
        l->addLayout(wybor);

        auto* grupa = new QGroupBox(QStringLiteral("  Parametry [mm] "));
        auto* g = new QGridLayout(grupa);
        AdvEditNazwa = new QLineEdit;
        g->addWidget(etykieta(QStringLiteral("Nazwa"), AdvEditNazwa, grupa), 0, 0);
        g->addWidget(AdvEditNazwa, 0, 1);
        int r = 1;
        // Creates the edits and stores each one in its member through the table, so no length edit
        // exists before this loop. The extra note takes a row of its own: the issue-date height is
        // the eighth entry, so the note lands in row 8 and the field in row 9. After the loop r is
        // 15, where the check box goes.
        for (const PoleWymiaru& p : kPolaWymiarow) {
            QLineEdit* e = poleLiczbowe(grupa);
            this->*(p.pole) = e;
            // The two date frames make the prescriber frame; the note stands above them.
            if (p.pole == &TFormUstawieniaProgramu::AdvEditWysRamkiDataW)
                g->addWidget(new QLabel(QStringLiteral("Suma poniższych pól to wysokość ramki  danych lekarza")), r++,
                             0, 1, 2);
            g->addWidget(etykieta(QString::fromUtf8(p.opis), e, grupa), r, 0);
            g->addWidget(e, r++, 1);
        }
        AdvOfficeCheckBoxukryjDatewystawienia = new QCheckBox(QStringLiteral("Ukryj na wydruku datę wystawienia"));
        g->addWidget(AdvOfficeCheckBoxukryjDatewystawienia, r, 0, 1, 2);
        l->addWidget(grupa);

        Button1 = new QPushButton(QStringLiteral("Przywróc wartości domyślne"));
        auto* przyciski = new QHBoxLayout;
        przyciski->addWidget(Button1);
        przyciski->addStretch(1);
        l->addLayout(przyciski);

        AdvOfficeCheckBoxUzyjBold =
            new QCheckBox(QStringLiteral("Używaj czcionki pogrubionej podczas drukowania recept"));
        l->addWidget(AdvOfficeCheckBoxUzyjBold);
        AdvEditInterlinia = poleLiczbowe(AdvOfficePageNadruk);
        auto* interlinia = new QHBoxLayout;
        interlinia->addWidget(etykieta(
            QStringLiteral(" Interlinia dla wpisów gdy przekroczona dawka jedn. i/lub dobowa dla recept Rpw [mm]"),
            AdvEditInterlinia, AdvOfficePageNadruk));
        interlinia->addWidget(AdvEditInterlinia);
        l->addLayout(interlinia);
        l->addStretch(1);
    }
    AdvOfficePagerDokumenty->addTab(AdvOfficePageNadruk, QStringLiteral(" Ustawienia do nadruku  "));

    // --- "Zdjęcia"
    AdvOfficePageZdjecia = new QWidget;
    {
        auto* l = new QGridLayout(AdvOfficePageZdjecia);
        AdvEditFolder = new QLineEdit;
        Button2 = new QPushButton(QStringLiteral("Zmień folder"));
        l->addWidget(etykieta(QStringLiteral("Folder do przechowywania zdjęć"), AdvEditFolder, AdvOfficePageZdjecia),
                     0, 0);
        l->addWidget(AdvEditFolder, 1, 0);
        l->addWidget(Button2, 1, 1);
        l->setRowStretch(2, 1);
    }
    AdvOfficePagerDokumenty->addTab(AdvOfficePageZdjecia, QStringLiteral("  Zdjęcia   "));

    // --- "eWUŚ": kept with empty credentials; nothing reads or stores them
    AdvOfficePage1 = new QWidget;
    {
        auto* l = new QVBoxLayout(AdvOfficePage1);
        CheckBoxeWus = new QCheckBox(QStringLiteral("Integruj program z systemem eWUŚ"));
        CheckBoxeWus->setChecked(true);
        l->addWidget(CheckBoxeWus);
        PaneleWUS = new QWidget;
        auto* g = new QGridLayout(PaneleWUS);
        g->addWidget(new QLabel(QStringLiteral("Dane do logowania do systemu eWUŚ:")), 0, 0, 1, 2);
        AdvEditLogin = new QLineEdit;
        AdvEditPass = new QLineEdit;
        AdvEditPass->setEchoMode(QLineEdit::Password);
        AdvComboBoxType = new QComboBox;
        AdvComboBoxType->addItems({QStringLiteral("SWD"), QStringLiteral("LEK")});
        AdvEditIDSWD = new QLineEdit;
        AdvEditDomain = new QComboBox;
        for (int i = 1; i <= 16; ++i)
            AdvEditDomain->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
        // Selects by text, so it must follow the loop that adds the entries.
        AdvEditDomain->setCurrentText(QStringLiteral("15"));
        AdvDirectoryeWus = new TEdycjaFolderu(QStringLiteral("Wskaż folder"));
        const std::pair<const char*, QWidget*> wiersze[] = {
            {"Login", AdvEditLogin},
            {"Hasło", AdvEditPass},
            {"Typ kontrahenta", AdvComboBoxType},
            {"Identyfikator Świadczeniodawcy lub Lekarza", AdvEditIDSWD},
            {"Oddział", AdvEditDomain},
            {"Folder na pliki potwierdzeń", AdvDirectoryeWus}};
        int r = 1;
        for (const auto& [opis, pole] : wiersze) {
            g->addWidget(etykieta(QString::fromUtf8(opis), pole, PaneleWUS), r, 0);
            g->addWidget(pole, r++, 1);
        }
        l->addWidget(PaneleWUS);
        CheckBoxAutoCheckUprawnienia = new QCheckBox(
            QStringLiteral("Automatycznie weryfikuj uprawnienia świadczeniobiorców podczas nowej wizyty"));
        CheckBoxWersja3 = new QCheckBox(QStringLiteral("Wersja 3.0 (bez informacji o kwarantanie)"));
        l->addWidget(CheckBoxAutoCheckUprawnienia);
        l->addWidget(CheckBoxWersja3);
        l->addStretch(1);
    }
    AdvOfficePagerDokumenty->addTab(AdvOfficePage1, QStringLiteral("eWUŚ"));
    // Must come after addTab: PokazZEtykieta searches the children of the dialog, and the page
    // becomes one of them only when it is added.
    PokazZEtykieta(AdvEditIDSWD, false);
    // Only the tab is hidden. The page and its edits stay alive, so the SMTP values are still
    // loaded and saved. setTabVisible needs an index, which indexOf looks up so that a change in
    // tab order does no harm.
    AdvOfficePagerDokumenty->setTabVisible(AdvOfficePagerDokumenty->indexOf(AdvOfficePagePoczta), false);
    AdvOfficePagerDokumenty->setTabVisible(AdvOfficePagerDokumenty->indexOf(AdvOfficePageZdjecia), false);

    // --- bottom panel
    auto* dol = new QHBoxLayout;
    ButtonZapisz = new QPushButton(QStringLiteral("Zapisz"));
    Button4 = new QPushButton(QStringLiteral("Zamknij"));
    // Without this, Qt could make either button the dialog's default, and Enter pressed in a text
    // field would save or close.
    ButtonZapisz->setAutoDefault(false);
    Button4->setAutoDefault(false);
    dol->addStretch(1);
    dol->addWidget(ButtonZapisz);
    dol->addWidget(Button4);
    glowny->addLayout(dol);

    dialogs::connectCommand(ButtonZapisz, &QPushButton::clicked, this, &TFormUstawieniaProgramu::ButtonZapiszClick);
    dialogs::connectCommand(Button4, &QPushButton::clicked, this, &TFormUstawieniaProgramu::reject);
    // Choosing another set reloads the fields at once, so values typed for the previous set are
    // kept only if they were saved first.
    connect(AdvOfficeComboBoxZestaw, &QComboBox::currentIndexChanged, this,
            &TFormUstawieniaProgramu::AdvOfficeComboBoxZestawChange);
    dialogs::connectCommand(Button1, &QPushButton::clicked, this, &TFormUstawieniaProgramu::Button1Click);
    dialogs::connectCommand(Button2, &QPushButton::clicked, this, &TFormUstawieniaProgramu::Button2Click);
    connect(CheckBoxeWus, &QCheckBox::toggled, this, &TFormUstawieniaProgramu::CheckBoxeWusClick);
    // The handler looks at AdvEditDomain alone, so a change in either of the other two lists just
    // works out the same visibility again.
    for (QComboBox* c : {AdvEditDomain, AdvComboBoxType, AdvComboBoxPokazKomunikat})
        connect(c, &QComboBox::currentIndexChanged, this, &TFormUstawieniaProgramu::AdvEditDomainChange);
}

// Goes through all labels below the dialog and switches each one whose buddy is the given control,
// so a control may have several labels or none. On a window that is not shown, it only sets the
// state that the next showing will use.
void TFormUstawieniaProgramu::PokazZEtykieta(QWidget* pole, bool widoczne)
{
    pole->setVisible(widoczne);
    for (QLabel* l : findChildren<QLabel*>())
        if (l->buddy() == pole)
            l->setVisible(widoczne);
}

// Also resets the set index to 0, so UstawIndeksZestawu has to be called after this method; the
// other order would lose the chosen set.
void TFormUstawieniaProgramu::UstawStroneStartowa(int strona)
{
    m_stronaStartowa = strona;
    m_indeksZestawu = 0;
    m_wypelnione = false; // a new showing begins
}

// Clamped to the three entries of the list: -1 gives 0 and 5 gives 2. The combo box takes the
// value over in FormActivate, and only when the start page is StronaNadruk.
void TFormUstawieniaProgramu::UstawIndeksZestawu(int indeks)
{
    m_indeksZestawu = qBound(0, indeks, 2);
}

// Returns a reference to the global set itself, so writing through it changes the live settings at
// once. The default branch covers index 0 and also -1, which a combo box reports when nothing is
// selected.
_ReceptyWymiary& TFormUstawieniaProgramu::WybranyZestaw()
{
    switch (AdvOfficeComboBoxZestaw->currentIndex()) {
    case 1: return gWymiary2;
    case 2: return gWymiary3;
    default: return gWymiary1;
    }
}

// Activation also happens when focus returns from a child dialog; the flag checked in FormActivate
// makes those later calls do nothing.
bool TFormUstawieniaProgramu::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(e);
}

// Fills the controls before the base class handles the event, so the window does not appear with
// old values.
void TFormUstawieniaProgramu::showEvent(QShowEvent* e)
{
    FormActivate();
    QDialog::showEvent(e);
}

// Clearing the flag makes the next showing read the settings variables again.
void TFormUstawieniaProgramu::hideEvent(QHideEvent* e)
{
    m_wypelnione = false;
    QDialog::hideEvent(e);
}

// Qt routes Escape and the close box here too. The result 2 differs from the usual 0 of a rejected
// dialog and from the 1 that saving gives.
void TFormUstawieniaProgramu::reject()
{
    done(2);
}

void TFormUstawieniaProgramu::FormActivate()
{
    if (m_wypelnione)
        return;
    // Set before the filling starts, so an activation that arrives in the middle of it cannot
    // begin a second one.
    m_wypelnione = true;

    if (m_stronaStartowa == StronaPoczta)
        AdvOfficePagerDokumenty->setCurrentWidget(AdvOfficePagePoczta);
    else if (m_stronaStartowa == StronaNadruk) {
        AdvOfficePagerDokumenty->setCurrentWidget(AdvOfficePageNadruk);
        AdvOfficeComboBoxZestaw->setCurrentIndex(m_indeksZestawu);
    } else
        AdvOfficePagerDokumenty->setCurrentWidget(AdvOfficePagerOgolne);
    // Called directly because the combo box signals only a real change of index. With the same set
    // still selected, the fields would otherwise keep what was typed in the previous showing.
    AdvOfficeComboBoxZestawChange();

    AdvDirectoryEditKopie->setText(gFolderKopii);
    AdvOfficeCheckBoxHasloDomyslne->setChecked(false);
    AdvOfficeCheckBoxSprawdzWersja->setChecked(NowaWersjaCheck);
    AdvOfficeCheckBoxblokuj100Proc->setChecked(gBlokuj100Proc);
    AdvOfficeCheckBoxBLROff->setChecked(gBLROff);
    AdvOfficeCheckBoxLokal->setChecked(gUstawieniaLokalne);
    AdvEditInterlinia->setText(QString::number(gInterlinia));
    AdvEditSkala->setText(QString::number(Skala));
    AdvOfficeCheckBoxProponujAaktualizacje->setChecked(AktualizacjaLekarz);
    AdvEditSMTPSerwer->setText(SMTPSerwer);
    AdvEditSMTPPort->setText(QString::number(SMTPPort));
    AdvEditSMTPUser->setText(SMTPUser);
    AdvEditSMTPPass->setText(SMTPPass);
    AdvEditSMTPOd->setText(SMTPOd);
    AdvEditSMTPEmail->setText(SMTPEmail);
    AdvOfficeCheckBoxUzyjBold->setChecked(gUzyjBold);
    FolderLeki->setText(gFolderLekow);
    AdvOfficeCheckBoxWspolnePule->setChecked(gWspolnePule);
    // findText gives -1 for a text that is not in the list, and qMax turns that into the empty
    // first entry.
    AdvOfficeComboBoxOdzial->setCurrentIndex(qMax(0, AdvOfficeComboBoxOdzial->findText(gDomyslnyOddzial)));
    AdvEditJM->setText(gDomyslnaJM);
    AdvOfficeCheckBoxLekiRecepturoweAllProfile->setChecked(gLekiRecepturoweWszystkieProfile);
    // A stored position outside the list, for example one read from a damaged file, falls back to
    // 0, the entry that shows no message.
    const bool indeksOk = gProgWolnychNumerow >= 0 && gProgWolnychNumerow < AdvComboBoxPokazKomunikat->count();
    AdvComboBoxPokazKomunikat->setCurrentIndex(indeksOk ? gProgWolnychNumerow : 0);

    AdvOfficePagerDokumenty->setTabVisible(AdvOfficePagerDokumenty->indexOf(AdvOfficePage1), false);
    AdvOfficePagerDokumenty->setCurrentWidget(AdvOfficePagerOgolne);

    // These two calls bring the dependent controls into line with the current choices, since no
    // signal has to have fired before the first showing.
    CheckBoxeWusClick();
    AdvEditDomainChange();
}

// Copies the chosen set into the edits and replaces whatever they hold. Used when the choice
// changes, at filling, and after a reset to defaults.
void TFormUstawieniaProgramu::AdvOfficeComboBoxZestawChange()
{
    const _ReceptyWymiary& z = WybranyZestaw();
    AdvEditNazwa->setText(z.Nazwa);
    for (const PoleWymiaru& p : kPolaWymiarow)
        (this->*(p.pole))->setText(QString::number(z.*(p.wartosc)));
    AdvOfficeCheckBoxukryjDatewystawienia->setChecked(z.ukryjDatewystawienia);
}

// Copies the controls into the settings variables first, then switches the settings file if asked,
// then stores the chosen print set. A failed switch shows a message but does not stop the rest
// from being saved.
void TFormUstawieniaProgramu::ButtonZapiszClick()
{
    gFolderKopii = AdvDirectoryEditKopie->text();
    SMTPSerwer = AdvEditSMTPSerwer->text();
    SMTPUser = AdvEditSMTPUser->text();
    SMTPPass = AdvEditSMTPPass->text();
    SMTPPort = LiczbaZPola(AdvEditSMTPPort->text());
    SMTPOd = AdvEditSMTPOd->text();
    SMTPEmail = AdvEditSMTPEmail->text();
    NowaWersjaCheck = AdvOfficeCheckBoxSprawdzWersja->isChecked();
    gBLROff = AdvOfficeCheckBoxBLROff->isChecked();
    gDomyslnyOddzial = AdvOfficeComboBoxOdzial->currentText();
    gDomyslnaJM = AdvEditJM->text();
    gLekiRecepturoweWszystkieProfile = AdvOfficeCheckBoxLekiRecepturoweAllProfile->isChecked();
    gProgWolnychNumerow = AdvComboBoxPokazKomunikat->currentIndex();
    gFolderLekow = FolderLeki->text();
    gBlokuj100Proc = AdvOfficeCheckBoxblokuj100Proc->isChecked();
    gWspolnePule = AdvOfficeCheckBoxWspolnePule->isChecked();
    // An empty or unreadable scale becomes 0 and then 50. The value in use is written back to the
    // field, because the window may stay open and should show what was really stored.
    Skala = OgraniczSkale(LiczbaZPola(AdvEditSkala->text()));
    AdvEditSkala->setText(QString::number(Skala));
    AktualizacjaLekarz = AdvOfficeCheckBoxProponujAaktualizacje->isChecked();
    gInterlinia = LiczbaZPola(AdvEditInterlinia->text());
    gUzyjBold = AdvOfficeCheckBoxUzyjBold->isChecked();

    // Acts only on a real change. gUstawieniaLokalne still holds the state before the switch, so
    // true here means the user has cleared the box.
    if (AdvOfficeCheckBoxLokal->isChecked() != gUstawieniaLokalne) {
        const QString folder = folderDoPokazania(gFolderProgramu);
        if (gUstawieniaLokalne) {
            if (!WylaczUstawieniaLokalne())
                dialogs::message(QStringLiteral("Nie można usunąć lokalnych ustawień.\nSprawdź czy masz prawo zapisu do folderu [") +
                                 folder + QStringLiteral("]"));
        } else if (!WlaczUstawieniaLokalne()) {
            dialogs::message(QStringLiteral("Nie można przenieść lokalnych ustawień.\nSprawdź czy masz prawo zapisu do folderu [") +
                             folder + QStringLiteral("]"));
        }
    }
    // The box follows the state actually reached: after a failed switch it jumps back, and the
    // next save does not retry unless the user ticks it again.
    AdvOfficeCheckBoxLokal->setChecked(gUstawieniaLokalne);

    // Stores the set currently selected in the list, whichever page is in front. The other two
    // sets are not touched.
    _ReceptyWymiary& z = WybranyZestaw();
    z.Nazwa = AdvEditNazwa->text();
    for (const PoleWymiaru& p : kPolaWymiarow)
        z.*(p.wartosc) = LiczbaZPola((this->*(p.pole))->text());
    z.ukryjDatewystawienia = AdvOfficeCheckBoxukryjDatewystawienia->isChecked();
    // Has to follow the loop, so that it works with the lengths just typed and not with the
    // previous ones.
    z.PrzeliczSzerokoscOddzialu();

    // On the print-layout page further sets may be edited, so the window stays.
    if (AdvOfficePagerDokumenty->currentWidget() != AdvOfficePageNadruk)
        done(1);
}

// Takes effect on the live set at once, without a save, so closing with "Zamknij" does not bring
// the old lengths back.
void TFormUstawieniaProgramu::Button1Click()
{
    _ReceptyWymiary& z = WybranyZestaw();
    // The typed name is stored first, because the reload at the end refills the name field from
    // the set and would discard an unsaved name.
    z.Nazwa = AdvEditNazwa->text();
    z.PrzywrocDomyslne();
    AdvOfficeComboBoxZestawChange();
}

void TFormUstawieniaProgramu::Button2Click()
{
    const QString folder = dialogs::pickFolder(QStringLiteral("Wybierz folder"), AdvEditFolder->text());
    if (!folder.isEmpty())
        AdvEditFolder->setText(QDir::toNativeSeparators(folder));
}

void TFormUstawieniaProgramu::CheckBoxeWusClick()
{
    PaneleWUS->setVisible(CheckBoxeWus->isChecked());
}

// Shows the contractor type and the identifier only for branches outside the list. With "15", the
// choice made in the constructor, both are hidden; with "01" both appear. An empty branch hides
// them too.
void TFormUstawieniaProgramu::AdvEditDomainChange()
{
    // Must hold the same two-digit texts that the constructor puts in the list; "2" would match
    // nothing.
    static const QStringList bezTypu = {QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("07"),
                                        QStringLiteral("10"), QStringLiteral("13"), QStringLiteral("14"),
                                        QStringLiteral("15"), QStringLiteral("16")};
    const QString oddzial = AdvEditDomain->currentText();
    const bool pokaz = !oddzial.isEmpty() && !bezTypu.contains(oddzial);
    PokazZEtykieta(AdvComboBoxType, pokaz);
    PokazZEtykieta(AdvEditIDSWD, pokaz);
}

// Changes the shared window for one modal run: it records what is visible, adjusts it, runs the
// dialog and puts the recorded states back. The restoring lines rely on control coming back here
// after the run, so an early return between them would leave the changes in place.
void PokazUstawieniaNadruku(int indeksZestawu)
{
    TFormUstawieniaProgramu* f = FormUstawieniaProgramu;
    if (!f)
        return;
    QTabWidget* strony = f->AdvOfficePagerDokumenty;
    const int zakladka = strony->indexOf(f->AdvOfficePageNadruk);
    const bool zakladkaWidoczna = strony->isTabVisible(zakladka);
    // isHidden reads the control's own flag. isVisible would be false for every control while the
    // window itself is closed, and the restore would then hide them for good.
    const bool lokalWidoczny = !f->AdvOfficeCheckBoxLokal->isHidden();
    const bool skalaWidoczna = !f->AdvEditSkala->isHidden();
    strony->setTabVisible(zakladka, true);
    // The version check box moves up into the place of the hidden portable switch.
    f->AdvOfficeCheckBoxLokal->setVisible(false);
    f->PokazZEtykieta(f->AdvEditSkala, false);
    // This order matters, because choosing the start page sets the set index back to 0.
    // StronaNadruk is also what makes FormActivate pass the index on to the list.
    f->UstawStroneStartowa(TFormUstawieniaProgramu::StronaNadruk);
    f->UstawIndeksZestawu(indeksZestawu);
    dialogs::execModal(f);
    f->AdvOfficeCheckBoxLokal->setVisible(lokalWidoczny);
    // Brings back the scale field together with both of its labels, mirroring the call that hid
    // them.
    f->PokazZEtykieta(f->AdvEditSkala, skalaWidoczna);
    strony->setTabVisible(zakladka, zakladkaWidoczna);
}
