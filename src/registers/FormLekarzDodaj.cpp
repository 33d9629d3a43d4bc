/*
 * Edits one prescriber in a modal window. EdytujLekarza fills the single shared editor through
 * WczytajLekarza, then runs it; Button3Click writes the fields back and closes with 1. Loading and
 * saving both use the current row of ADOQueryLekarze, so that query must not move to another row
 * while the window is open. m_nowy, set on loading, decides whether saving inserts a row or edits
 * the current one.
 */
#include "registers/FormLekarzDodaj.h"

#include "data/DataModuleFak.h"
#include "data/ZapisBazy.h"
#include "platform/dialogs/Dialogs.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <functional>

TFormLekarzDodaj* FormLekarzDodaj = nullptr;

namespace {

// A combo box that refills its list each time it drops down.
class ListaNaZadanie : public QComboBox {
public:
    // Called just before the list opens; it may stay empty, and then the box behaves like a plain
    // combo box.
    std::function<void()> przedRozwinieciem;
    void showPopup() override
    {
        if (przedRozwinieciem)
            przedRozwinieciem();
        QComboBox::showPopup();
    }
};

} // namespace

TFormLekarzDodaj::TFormLekarzDodaj(QWidget* parent)
    : EdytorRejestru(QStringLiteral("Nowy lekarz"), parent)
{
    AdvEditNazwaPesel = new QLineEdit;
    AdvEditNazwa1 = new QLineEdit;
    AdvEditNazwaSpec = new QLineEdit;
    AdvEdittPWZ = new QLineEdit;
    AdvEditTelefon = new QLineEdit;
    AdvComboBoxDrukujZakres = new QComboBox;
    // The position of an item is the number stored in `lek_drukuj_zakres`, 0 to 3 from the top.
    // Reordering the items would change the meaning of rows already saved.
    AdvComboBoxDrukujZakres->addItems({QStringLiteral("wszystko"), QStringLiteral("tylko dane lekarza"),
                                       QStringLiteral("tylko kod kreskowy numeru PWZ"),
                                       QStringLiteral("pozostaw pole Dane lekarza puste")});
    auto* domyslny = new ListaNaZadanie;
    domyslny->przedRozwinieciem = [this] { AdvComboBoxDomyslnySwDropDown(); };
    AdvComboBoxDomyslnySw = domyslny;
    AdvComboBoxDomyslnySw->setEditable(true);
    // Text typed by hand stays in the edit line and is not added to the list when Enter is
    // pressed.
    AdvComboBoxDomyslnySw->setInsertPolicy(QComboBox::NoInsert);
    AdvEditOpis = new QLineEdit;
    AdvEditOpis->setVisible(false); // kept only so a stored barcode text survives an edit

    int r = 0;
    // Adds one labelled row to the grid and returns the label, so that a label which must be
    // hidden together with its field can be kept.
    const auto wiersz = [&](const QString& etykieta, QWidget* w) {
        auto* l = new QLabel(etykieta);
        l->setBuddy(w);
        siatka->addWidget(l, r, 0);
        siatka->addWidget(w, r, 1);
        ++r;
        return l;
    };
    wiersz(QStringLiteral("PESEL"), AdvEditNazwaPesel);
    wiersz(QStringLiteral("Imię i nazwisko"), AdvEditNazwa1);
    wiersz(QStringLiteral("Specjalizacja"), AdvEditNazwaSpec);
    wiersz(QStringLiteral("Numer PWZ"), AdvEdittPWZ);
    wiersz(QStringLiteral("Numer telefonu"), AdvEditTelefon);
    wiersz(QStringLiteral("Zakres wydruku"), AdvComboBoxDrukujZakres);
    m_etykietaDomyslny = wiersz(QStringLiteral("Domyślny świadczeniodawca"), AdvComboBoxDomyslnySw);
    // Although hidden, the field takes a grid cell so that the window becomes its parent and
    // deletes it.
    siatka->addWidget(AdvEditOpis, r, 1);
    siatka->setColumnMinimumWidth(1, 320);

    zbudujUklad();
}

// True only when the row was saved: Button3Click closes with 1 and "Zamknij" with 2. Without an
// editor window nothing is shown and the result is false.
bool EdytujLekarza(const EdycjaLekarza& edycja)
{
    TFormLekarzDodaj* edytor = FormLekarzDodaj;
    if (!edytor)
        return false;
    edytor->WczytajLekarza(edycja);
    return dialogs::execModal(edytor) == 1;
}

// Works in two passes: every field is first set from `edycja` or cleared, so nothing is left from
// the previous use of the window, and for an existing row the stored values then replace them.
void TFormLekarzDodaj::WczytajLekarza(const EdycjaLekarza& edycja)
{
    const bool nowy = edycja.nowy;
    const bool ukryjDomyslny = edycja.ukryjDomyslny;
    m_nowy = nowy;
    setWindowTitle(nowy ? QStringLiteral("Nowy lekarz") : QStringLiteral("Edycja lekarza"));
    AdvComboBoxDomyslnySw->setVisible(!ukryjDomyslny);
    m_etykietaDomyslny->setVisible(!ukryjDomyslny);

    AdvEdittPWZ->setText(edycja.nrPrawa);
    // The space goes in only when both parts are present: "Jan" and "Nowak" give "Jan Nowak",
    // while a surname alone gets no leading space.
    QString nazwa = edycja.imiona;
    if (!nazwa.isEmpty() && !edycja.nazwisko.isEmpty())
        nazwa += QLatin1Char(' ');
    AdvEditNazwa1->setText(nazwa + edycja.nazwisko);
    AdvEditNazwaPesel->setText(edycja.pesel);
    AdvEditNazwaSpec->clear();
    AdvComboBoxDomyslnySw->setEditText(QString());
    AdvEditTelefon->clear();
    AdvEditOpis->clear();
    AdvComboBoxDrukujZakres->setCurrentIndex(0);

    if (nowy || !DataModuleFak)
        return;
    const jet::Dataset& q = DataModuleFak->ADOQueryLekarze;
    if (!q.active() || q.recNo() < 0)
        return;
    AdvEdittPWZ->setText(q.asString(QStringLiteral("numer_umowy")));
    AdvEditNazwa1->setText(q.asString(QStringLiteral("nazwa1")));
    AdvEditNazwaSpec->setText(q.asString(QStringLiteral("nazwa2")));
    AdvEditOpis->setText(q.asString(QStringLiteral("nazwa3")));
    AdvEditNazwaPesel->setText(q.asString(QStringLiteral("kodLekarza")));
    AdvComboBoxDomyslnySw->setEditText(q.asString(QStringLiteral("domyslnySwiad")));
    AdvEditTelefon->setText(q.asString(QStringLiteral("lek_telefon")));
    const int zakres = q.asInteger(QStringLiteral("lek_drukuj_zakres"));
    // A stored number outside the list falls back to 0, "wszystko"; 7, for example, would
    // otherwise leave the box with no choice, and saving would write -1.
    AdvComboBoxDrukujZakres->setCurrentIndex(zakres >= 0 && zakres < AdvComboBoxDrukujZakres->count() ? zakres : 0);
}

void TFormLekarzDodaj::showEvent(QShowEvent* event)
{
    EdytorRejestru::showEvent(event);
    FormActivate();
}

// Runs at each showing. The cursor goes to the PESEL while that is empty, otherwise to the name.
void TFormLekarzDodaj::FormActivate()
{
    (AdvEditNazwaPesel->text().isEmpty() ? AdvEditNazwaPesel : AdvEditNazwa1)->setFocus();
}

void TFormLekarzDodaj::AdvComboBoxDomyslnySwDropDown()
{
    if (!DataModuleFak)
        return;
    // Kept aside because clear() also empties the edit line.
    const QString tekst = AdvComboBoxDomyslnySw->currentText();
    QStringList skroty;
    DataModuleFak->ListaSkrotowSwiadczeniodawcow(skroty);
    AdvComboBoxDomyslnySw->clear();
    AdvComboBoxDomyslnySw->addItems(skroty);
    AdvComboBoxDomyslnySw->setEditText(tekst); // refilling must not change what the user typed
}

bool TFormLekarzDodaj::Button3Click()
{
    if (!DataModuleFak)
        return false;
    jet::Dataset& q = DataModuleFak->ADOQueryLekarze;
    // The fields go into the row buffer one by one and reach the table with post(), so an error at
    // any step lands in the one handler below.
    try {
        q.cancel(); // start from the stored row, never from someone's unfinished change
        if (m_nowy)
            q.insert();
        else
            q.edit();
        q.setValue(QStringLiteral("numer_umowy"), AdvEdittPWZ->text());
        q.setValue(QStringLiteral("nazwa1"), AdvEditNazwa1->text());
        q.setValue(QStringLiteral("nazwa2"), AdvEditNazwaSpec->text());
        q.setValue(QStringLiteral("nazwa3"), AdvEditOpis->text());
        q.setValue(QStringLiteral("kodLekarza"), AdvEditNazwaPesel->text());
        q.setValue(QStringLiteral("domyslnySwiad"), AdvComboBoxDomyslnySw->currentText());
        q.setValue(QStringLiteral("lek_telefon"), AdvEditTelefon->text());
        // Stores the position in the list, which WczytajLekarza reads back as an index.
        q.setValue(QStringLiteral("lek_drukuj_zakres"), AdvComboBoxDrukujZakres->currentIndex());
        q.post();
    } catch (const jet::DatabaseError& e) {
        // Nothing half-written may stay in the shared query; the typed data stays in the window.
        q.cancel();
        dialogs::message(QStringLiteral("Nie udało się zapisać danych lekarza.\n\n") + PowodDoKomunikatu(e.text()));
        // The window stays open after a failure, so the user can correct the data and press
        // "Zapisz" again.
        return false;
    }
    // Reached only after post() has succeeded; EdytujLekarza takes this 1 as the sign that the row
    // was written.
    done(1);
    return true;
}
