// `TFormLekarzDodaj`: the editor of one prescriber (a row of LEKARZE, through the shared query
// ADOQueryLekarze); result 1 only after the row was written.
#pragma once

#include "registers/EdytorRejestru.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;

// What the prescriber editor starts from.
struct EdycjaLekarza {
    bool nowy = true;            // insert on save; otherwise the current row of ADOQueryLekarze
    bool ukryjDomyslny = true;   // hide the default-provider box
    // Pre-fill of a new person (a number file's pad).
    QString nazwisko{};
    QString imiona{};
    QString pesel{};
    QString nrPrawa{};
};

// The prescriber editor prepared and shown modally; true when it saved.
bool EdytujLekarza(const EdycjaLekarza& edycja);

class TFormLekarzDodaj : public EdytorRejestru {
    Q_OBJECT
public:
    explicit TFormLekarzDodaj(QWidget* parent = nullptr);

    // Prepares the window (EdytujLekarza shows it afterwards).
    void WczytajLekarza(const EdycjaLekarza& edycja);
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
