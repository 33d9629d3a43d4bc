// `TStronaUstawienWydruku`: the page "   Ustawienia  wydruku recept " of the print window. Its
// controls are bound to the print settings; it reads itself into a snapshot
// (sets/UstawieniaWydruku.h) and shows one, chooses the printer's paper when the number of
// forms a page changes, works out the form geometry from the printer's metrics, picks the
// colours of three text groups and opens the printer setup.
#pragma once

#include "sets/UstawieniaWydruku.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;

class TStronaUstawienWydruku : public QWidget {
    Q_OBJECT
public:
    explicit TStronaUstawienWydruku(QWidget* parent = nullptr);

    // The page's values as they stand (an edit that holds no number reads as 0; a list without
    // a chosen item as -1).
    UstawieniaWydruku Odczytaj() const;
    // Puts every value of the snapshot into its control (millimetres with two decimals; a list
    // index outside the items leaves the list without a chosen item) and applies the rules of
    // the dependent check boxes. Showing is not a user's choice: it chooses no paper.
    void Pokaz(const UstawieniaWydruku& u);

    // Handlers.
    void AdvComboBoxLiczbaReceptChange();                // paper for the number of forms a page
    void Receptyzmarginesem6mm1Click(QObject* sender);   // automatic geometry, margin = sender's "Tag"
    void BitBtn2Click();                                 // printer setup
    void PanelKolorStopkaClick(QObject* sender);         // colour of the clicked panel
    void AdvOfficeCheckBoxRysujLinieClick();
    void AdvOfficeCheckBoxDrukuNumerPWZClick();

    // The colour a panel shows, as a Windows colour value (0x00BBGGRR).
    static int KolorPanelu(const QPushButton* panel);
    static void UstawKolorPanelu(QPushButton* panel, int kolor);

    // "Parametry recepty [mm]".
    QLineEdit* AdvEditRecSzer = nullptr;
    QLineEdit* AdvEditRecWys = nullptr;
    QLineEdit* AdvEditWysRamkaDaneLekarz = nullptr;
    QLineEdit* AdvEditOdstepStopka = nullptr;
    QLineEdit* AdvEditWysRamkaPacjent = nullptr;
    QLineEdit* AdvEditZwiekszRamkeDaneLekarza = nullptr;
    QLineEdit* AdvEditWysRamkaSwiadczeniodawca = nullptr;
    QLineEdit* AdvEditOdstepRegon = nullptr;
    QLineEdit* AdvEditWysRamkaDataWystawienia = nullptr;
    QLineEdit* AdvEditSzerRamkaOddzial = nullptr;
    QLineEdit* AdvEditWysokoscPolaNaLek = nullptr;
    QLineEdit* AdvEditWysokoscPolaNaLekOdstep = nullptr;
    // "Położenie recept na wydruku [mm]".
    QLineEdit* AdvEditRecMargX = nullptr;
    QLineEdit* AdvEditRecMargY = nullptr;
    QLineEdit* AdvEditOdstep = nullptr;
    QLineEdit* AdvEditPrzesuniecieDolnejLiniiRecept = nullptr;
    QPushButton* AdvGlowButtonSzablon = nullptr;
    QPushButton* BitBtn4 = nullptr;            // printer setup
    QMenu* PopupMenuAutoParametry = nullptr;
    QAction* Receptyzmarginesem3mm1 = nullptr;
    QAction* Receptyzmarginesem4mm1 = nullptr;
    QAction* Receptyzmarginesem5mm1 = nullptr;
    QAction* Receptyzmarginesem6mm1 = nullptr;
    // "Opcje".
    QCheckBox* AdvOfficeCheckBoxRamka = nullptr;
    QCheckBox* AdvOfficeCheckBoxRysujLinie = nullptr;
    QCheckBox* AdvOfficeCheckBoxPogrubioneLinie = nullptr;
    QCheckBox* AdvOfficeCheckBoxLiniePodzialu = nullptr;
    QCheckBox* AdvOfficeCheckBoxCentrujSwiadcz = nullptr;
    QCheckBox* AdvOfficeCheckBoxDrukujPESEL = nullptr;
    QCheckBox* AdvOfficeCheckBoxDrukuNumerPWZ = nullptr;
    QCheckBox* AdvOfficeCheckBoxDrukujKodPWZ_REGON_ZAKOD = nullptr;
    QPushButton* PanelKolorSw = nullptr;
    QPushButton* PanelKolorLekarz = nullptr;
    QLineEdit* AdvEditPrefiksPWZ = nullptr;
    QLineEdit* AdvEditPrefiksTELEFON = nullptr;
    // "Ustawienia wydruku recepty".
    QComboBox* AdvComboBoxLiczbaRecept = nullptr;
    QCheckBox* AdvOfficeCheckBoxPokwitowanie = nullptr;
    QComboBox* AdvComboBoxLiczbaReceptWBloczku = nullptr;
    QComboBox* AdvComboBoxNumeracjaBloczkow = nullptr;
    QComboBox* AdvOfficeCheckBoxStosCombo = nullptr;
    QComboBox* AdvComboBoxOkladkaBloczka = nullptr;
    // "Dane podmiotu drukującego".
    QLineEdit* AdvEditStopka1 = nullptr;
    QLineEdit* AdvEditStopka2 = nullptr;
    QComboBox* AdvComboBoxWysokosc = nullptr;
    QPushButton* PanelKolorStopka = nullptr;
    // "Recepty weterynaryjne".
    QCheckBox* AdvOfficeCheckBoxWetKodKreskowy = nullptr;
    QCheckBox* AdvOfficeCheckBoxWetRpwRoz = nullptr;
    QCheckBox* AdvOfficeCheckBoxWetBezZielonegoPaska = nullptr;
    QPushButton* Button11 = nullptr;           // "powrót do karty Zestawy recept"; the window connects it

private:
    // Shows the layout `uklad` in "Liczba recept na stronie" as a value set by the program, which
    // chooses no paper.
    void PokazUklad(int uklad);

    int m_liczbaReceptBiezaca = -1;        // index of "Liczba recept na stronie" now
    int m_liczbaReceptPoprzednia = -1;     // and before its last change
    bool m_liczbaReceptZmieniona = false;  // changed since the user last picked an item
};
