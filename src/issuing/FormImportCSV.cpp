/*
 * Lets the user load patients from a CSV file into the patient database, choosing for each patient
 * field the column it comes from. The opener hands over the dataset through PrzygotujImport, the
 * user picks a file, and Button2Click fills the mapping lists from its first record. ImportujDane
 * then reads the file again, turns the controls into an UstawieniaImportu and either previews the
 * records one by one or writes them through the dataset's database. Mapping choices are kept as
 * list positions, so the order of the lists and of their items carries meaning.
 */
#include "issuing/FormImportCSV.h"

#include "data/DataModuleFak.h"
#include "data/Ustawienia.h"
#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WaitCursor.h"
#include "platform/dialogs/ProgressWindow.h"
#include "platform/jet/Dataset.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TFormImportCSV* FormImportCSV = nullptr;

namespace {
// Stands at position 0 of every mapping list, which moves the file's columns to positions from 1
// up.
const QString kPomin = QStringLiteral("* pomiń *");
}

TFormImportCSV::TFormImportCSV(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Import z pliku CSV"));

    // The widgets start without a parent; they get one, and with it an owner, when the layouts
    // holding them are attached to the window or to the group box.
    CSVFileName = new QLineEdit;
    PrzyciskPlik = new QPushButton(QStringLiteral("..."));
    Button2 = new QPushButton(QStringLiteral("Wczytaj dane z pliku"));
    AdvComboBoxSep = new QComboBox;
    AdvComboBoxSep->addItems({QStringLiteral(";"), QStringLiteral(",")});
    AdvComboBoxUnikatowosc = new QComboBox;
    AdvComboBoxUnikatowosc->addItems(
        {QStringLiteral("PESEL"), QStringLiteral("PESEL lub Nazwisko, Imię, Miejscowość, Ulica (gdy brak PESEL)")});
    const auto lista = [] {
        auto* c = new QComboBox;
        c->setMinimumWidth(180);
        return c;
    };
    AdvComboBoxPoleImie = lista();
    AdvComboBoxPoleNazwisko = lista();
    AdvComboBoxPolePESEL = lista();
    AdvComboBoxPoleKod = lista();
    AdvComboBoxPoleMiejscowosc = lista();
    AdvComboBoxPoleUlica = lista();
    AdvComboBoxPoleNumerDomu = lista();
    AdvComboBoxPoleNumerMiesykania = lista();
    AdvComboBoxTelefon = lista();
    AdvComboBoxOdzial = lista();
    const auto czesc = [] {
        auto* c = new QComboBox;
        c->addItems({QStringLiteral("Całe pole"), QStringLiteral("Przed spacją"), QStringLiteral("Po spacji")});
        return c;
    };
    ComboBoxImie = czesc();
    ComboBoxNaz = czesc();
    ComboBoxKod = czesc();
    ComboBoxMiej = czesc();
    ButtonZapisz = new QPushButton(QStringLiteral("Importuj dane"));
    Button1 = new QPushButton(QStringLiteral("Podgląd"));
    Button4 = new QPushButton(QStringLiteral("Zamknij"));

    auto* plik = new QGridLayout;
    plik->addWidget(new QLabel(QStringLiteral("Plik z danym w formacie CSV")), 0, 0, 1, 3);
    plik->addWidget(CSVFileName, 1, 0, 1, 2);
    plik->addWidget(PrzyciskPlik, 1, 2);
    plik->addWidget(Button2, 1, 3);
    plik->addWidget(new QLabel(QStringLiteral("Seperator")), 2, 0);
    plik->addWidget(AdvComboBoxSep, 2, 1);
    plik->addWidget(new QLabel(QStringLiteral("Unikatowość danych")), 3, 0);
    plik->addWidget(AdvComboBoxUnikatowosc, 3, 1, 1, 3);
    plik->setColumnStretch(1, 1);

    auto* ramka = new QGroupBox(QStringLiteral(" Powiazanie pól w pliku oraz w kartotece "));
    auto* siatka = new QGridLayout(ramka);
    const QStringList etykiety{QStringLiteral("Imię"), QStringLiteral("Nazwisko"), QStringLiteral("PESEL"),
                               QStringLiteral("Kod pocztowy"), QStringLiteral("Miejscowość"), QStringLiteral("Ulica"),
                               QStringLiteral("Numer domu"), QStringLiteral("Numer mieszkania"),
                               QStringLiteral("Telefon"), QStringLiteral("Oddział NFZ")};
    // Labels and lists are paired by position, so both must keep the same order: row 2, for
    // instance, sets the label "PESEL" beside AdvComboBoxPolePESEL.
    const QList<QComboBox*> listy = ListyMapowania();
    for (int i = 0; i < listy.size(); ++i) {
        auto* l = new QLabel(etykiety[i]);
        l->setBuddy(listy[i]);
        siatka->addWidget(l, i, 0);
        siatka->addWidget(listy[i], i, 1);
    }
    // The rows here come from the PI_ constants while the lists were placed by loop index, so each
    // part selector sits beside its own list only while ListyMapowania follows the PI_ order.
    siatka->addWidget(ComboBoxImie, PI_Imie, 2);
    siatka->addWidget(ComboBoxNaz, PI_Nazwisko, 2);
    siatka->addWidget(ComboBoxKod, PI_Kod, 2);
    siatka->addWidget(ComboBoxMiej, PI_Miejscowosc, 2);
    siatka->setColumnStretch(1, 1);

    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(ButtonZapisz);
    przyciski->addWidget(Button1);
    przyciski->addStretch();
    przyciski->addWidget(Button4);

    auto* glowny = new QVBoxLayout(this);
    glowny->addLayout(plik);
    glowny->addWidget(ramka, 1);
    glowny->addLayout(przyciski);
    // Push buttons in a QDialog are auto-default, so Enter in the file name field would otherwise
    // press one of them. The search has to come after the layouts are attached, because
    // findChildren sees only widgets already parented to the window.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);

    dialogs::connectCommand(PrzyciskPlik, &QPushButton::clicked, this, &TFormImportCSV::CSVFileNameClickBtn);
    dialogs::connectCommand(Button2, &QPushButton::clicked, this, &TFormImportCSV::Button2Click);
    dialogs::connectCommand(ButtonZapisz, &QPushButton::clicked, this, [this] { ImportujDane(false); });
    dialogs::connectCommand(Button1, &QPushButton::clicked, this, [this] { ImportujDane(true); });
    // Result 2 keeps closing by this button distinct from QDialog's Accepted (1) and Rejected (0).
    dialogs::connectCommand(Button4, &QPushButton::clicked, this, [this] { done(2); });

    // Gives the lists their starting content; with no dataset set, a preview can run but an import
    // throws.
    PrzygotujImport(nullptr);
}

// The order is a contract: Ustawienia stores the choice of list i as mapowanie[i], so a new field
// needs the same position here, in the PI_ constants and in the constructor's labels.
QList<QComboBox*> TFormImportCSV::ListyMapowania() const
{
    return {AdvComboBoxPoleImie, AdvComboBoxPoleNazwisko, AdvComboBoxPolePESEL, AdvComboBoxPoleKod,
            AdvComboBoxPoleMiejscowosc, AdvComboBoxPoleUlica, AdvComboBoxPoleNumerDomu,
            AdvComboBoxPoleNumerMiesykania, AdvComboBoxTelefon, AdvComboBoxOdzial};
}

// Resets the file name and the column mapping, but leaves the separator, uniqueness and part
// choices as they were. The pointer is merely stored, so the dataset must stay alive for as long
// as an import may be started.
void TFormImportCSV::PrzygotujImport(jet::Dataset* zbior)
{
    CSVFileName->clear();
    zbiorPacjentow = zbior;
    for (QComboBox* c : ListyMapowania()) {
        c->clear();
        c->addItem(kPomin);
        // Adding the first item to an empty combo box selects it, so the selection is taken back
        // to show that nothing has been chosen yet.
        c->setCurrentIndex(-1);
    }
}

void TFormImportCSV::CSVFileNameClickBtn()
{
    const QString nazwa = dialogs::openFile(QStringLiteral("Plik z danym w formacie CSV"),
                                            QStringLiteral("Plik CSV (*.csv)"), FolderOknaPliku(gFolderPlikowCSV),
                                            QStringLiteral("csv"));
    if (nazwa.isEmpty())
        return;
    CSVFileName->setText(nazwa);
    gFolderPlikowCSV = QFileInfo(nazwa).absolutePath();
}

QChar TFormImportCSV::separator() const
{
    const QString t = AdvComboBoxSep->currentText();
    return t.isEmpty() ? QLatin1Char(';') : t[0];
}

// Fills rekordy, header record included, and returns true only if there is at least one record, so
// callers may use first(). The flag silences just the failure to open; the size and empty-file
// messages appear either way.
bool TFormImportCSV::wczytajRekordy(QList<RekordCSV>& rekordy, bool zKomunikatami)
{
    const QString nazwa = CSVFileName->text();
    QFile plik(nazwa);
    if (!plik.open(QIODevice::ReadOnly)) {
        if (zKomunikatami)
            dialogs::message(QStringLiteral("Nie można otworzyć pliku: ") + nazwa);
        return false;
    }
    // Checked before readAll, which brings the whole file into memory.
    const QString zaDuzy = KomunikatRozmiaruPliku(plik.size());
    if (!zaDuzy.isEmpty()) {
        dialogs::message(zaDuzy);
        return false;
    }
    {
        // The inner block ends the hourglass before the empty-file message is shown.
        TWaitCursor klepsydra;
        rekordy = RekordyCSV(DekodujPlikCSV(plik.readAll()), separator());
    }
    if (rekordy.isEmpty()) {
        dialogs::message(QStringLiteral("Plik jest pusty!"));
        return false;
    }
    return true;
}

void TFormImportCSV::Button2Click()
{
    if (CSVFileName->text().isEmpty() || !QFileInfo(CSVFileName->text()).isFile())
        return;
    QList<RekordCSV> rekordy;
    if (!wczytajRekordy(rekordy, false))
        return;
    const QStringList naglowek = NazwyKolumnCSV(rekordy.first(), separator());
    for (QComboBox* c : ListyMapowania()) {
        // Loading a header discards earlier choices, since positions from another file would point
        // at other columns. With three column names the list holds the skip entry at 0 and the
        // names at 1 to 3.
        c->clear();
        c->addItem(kPomin);
        c->addItems(naglowek);
        c->setCurrentIndex(-1);
    }
}

UstawieniaImportu TFormImportCSV::Ustawienia() const
{
    UstawieniaImportu u;
    u.separator = separator();
    const QList<QComboBox*> listy = ListyMapowania();
    // The raw position is passed on: -1 when nothing was chosen, 0 for the skip entry, n for the
    // n-th column name.
    for (int i = 0; i < PI_Liczba; ++i)
        u.mapowanie[i] = listy[i]->currentIndex();
    // A box with no selection reports -1, which is raised to 0, the whole field. The cast relies
    // on CzescPolaWybor numbering its values in the order of the box's items.
    const auto wybor = [](QComboBox* c) { return CzescPolaWybor(std::max(0, c->currentIndex())); };
    u.czesci = {wybor(ComboBoxImie), wybor(ComboBoxNaz), wybor(ComboBoxKod), wybor(ComboBoxMiej)};
    // Only the second entry turns this off, so an empty selection also means matching by PESEL
    // alone.
    u.tylkoPesel = AdvComboBoxUnikatowosc->currentIndex() != 1;
    return u;
}

void TFormImportCSV::PobierzPolaRekordu(const QStringList& pola)
{
    const UstawieniaImportu u = Ustawienia();
    // The leading :: reaches the free function, which the method of the same name would otherwise
    // hide.
    wartosci = ::PobierzPolaRekordu(pola, u.mapowanie, u.czesci);
}

void TFormImportCSV::ImportujDane(bool podglad)
{
    const QString nazwa = CSVFileName->text();
    if (nazwa.isEmpty()) {
        dialogs::message(QStringLiteral("Wskaż plik z danymi!"));
        return;
    }
    if (!QFileInfo(nazwa).isFile()) {
        dialogs::message(QStringLiteral("Nie można otworzyć pliku: ") + nazwa);
        return;
    }
    QList<RekordCSV> rekordy;
    if (!wczytajRekordy(rekordy, true))
        return;
    const UstawieniaImportu u = Ustawienia();
    if (podglad) {
        // Starts at 1 because record 0 is the header. Records that the evaluation would leave out
        // are passed over without a window, and anything but OK ends the preview.
        for (qsizetype r = 1; r < rekordy.size(); ++r) {
            const OcenaRekordu o = OcenRekord(rekordy[r], u);
            if (o.pominiecie != Pominiecie::Brak)
                continue;
            wartosci = o.wartosci;
            if (dialogs::okCancel(TekstPodgladu(wartosci), QStringLiteral("Podgląd danych")) != dialogs::Ok)
                break;
        }
        return;
    }
    // Tested after the preview branch, as previewing needs no database.
    if (!zbiorPacjentow || !zbiorPacjentow->database())
        throw jet::DatabaseError(QStringLiteral("Brak zbioru pacjentów."));

    // Declared outside the block so that the progress window and hourglass are gone before the
    // result is reported.
    WynikImportu wynik;
    {
        // The hourglass while the import runs; its progress window puts the arrow over it while it
        // shows, so "Przerwij" can be seen to be clickable.
        TWaitCursor klepsydra;
        // The header is not counted: 101 records make 100 steps.
        dialogs::ProgressWindow okno(windowTitle(), QStringLiteral("Import pacjentów z pliku CSV…"),
                                     rekordy.size() - 1, this);
        OknoPostepu = &okno;
        // OknoPostepu points at a local object, so this guard clears it on leaving the block, also
        // when the import throws. Being declared after okno, it is destroyed first and the pointer
        // never outlives the window.
        struct Koniec {
            dialogs::ProgressWindow*& okno;
            ~Koniec() { okno = nullptr; }
        } koniec{OknoPostepu};
        // The callback returns false to stop the import. stopped() is asked after the signal, so a
        // stop requested by a directly connected slot counts in the same step.
        wynik = ImportujPacjentow(*zbiorPacjentow->database(), rekordy, u,
                                  [this, &okno](qsizetype zrobione, qsizetype wszystkie) {
                                      const bool dalej = okno.step(zrobione);
                                      emit postepImportu(zrobione, wszystkie);
                                      return dalej && !okno.stopped();
                                  });
    }
    if (wynik.przerwano) {
        dialogs::message(QStringLiteral("Import został przerwany. Nie zapisano żadnego rekordu z pliku."));
        return;
    }
    if (!wynik.blad.isEmpty()) {
        dialogs::message(QStringLiteral("Nie udało się zapisać pacjentów w bazie danych: ") + wynik.blad
                         + QStringLiteral(".\n\nNie zapisano żadnego rekordu z pliku."));
        return;
    }
    dialogs::message(PodsumowanieImportu(wynik));
}
