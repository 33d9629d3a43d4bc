// `TFormLekarzDodaj`: the editor of one prescriber (a row of LEKARZE, through the shared query
// ADOQueryLekarze); result 1 only after the row was written.
#pragma once

#include "registers/EdytorRejestru.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;

class TFormLekarzDodaj : public EdytorRejestru {
    Q_OBJECT
public:
    explicit TFormLekarzDodaj(QWidget* parent = nullptr);

    // Pre-fill of a new person (the number-file import sets them before WczytajLekarza).
    QString DaneWstepneNazwisko;
    QString DaneWstepneImiona;
    QString DaneWstepnePesel;
    QString DaneWstepneNrPrawa;
    void WyczyscDaneWstepne();

    // Prepares the window: `nowy` inserts on save, otherwise the current row of ADOQueryLekarze
    // is loaded and edited; `ukryjDomyslny` hides the default-provider box.
    void WczytajLekarza(bool nowy, bool ukryjDomyslny);
    bool Nowy() const { return m_nowy; }

    void FormActivate();
    void AdvComboBoxDomyslnySwDropDown();  // refills the default-provider list
    // "Zapisz": writes the row and closes with 1; on a refused write tells the user, leaves no
    // pending change in the query and keeps the window open. True when written.
    bool Button3Click() override;

    QLineEdit* AdvEditNazwaPesel = nullptr;   // kodLekarza
    QLineEdit* AdvEditNazwa1 = nullptr;       // nazwa1
    QLineEdit* AdvEditNazwaSpec = nullptr;    // nazwa2
    QLineEdit* AdvEdittPWZ = nullptr;         // numer_umowy
    QLineEdit* AdvEditTelefon = nullptr;      // lek_telefon
    QComboBox* AdvComboBoxDrukujZakres = nullptr;  // lek_drukuj_zakres
    QComboBox* AdvComboBoxDomyslnySw = nullptr;    // domyslnySwiad
    QLineEdit* AdvEditOpis = nullptr;         // nazwa3, never shown

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_nowy = false;
    QLabel* m_etykietaDomyslny = nullptr;
};

extern TFormLekarzDodaj* FormLekarzDodaj;
