// `TFormDaneRecepty` ("Dane recepty"): the content of one issued prescription — up to five drug
// lines with the rules of Rpw prescriptions and of psychotropic and compounded drugs, drugs
// picked from the drug browser or from a template of the own drug base, the amount of substance
// in words, and the prescription's settings.
// How it is opened: the opener calls PrzygotujRecepte(prescription, no refund rights), which
// loads the settings boxes and the drug list from the record, then shows the window modally
// through the dialog seam. Result 1 ("Zapisz zmiany i zamknij [F5]"): the settings were stored
// into `recepta`; drug changes are stored into `recepta` as they are made, whatever the result.
#pragma once

#include "data/RekordyRecept.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

class TFormDaneRecepty : public QDialog {
    Q_OBJECT
public:
    explicit TFormDaneRecepty(QWidget* parent = nullptr);

    _ReceptaInfo recepta;                    // the prescription edited
    bool brakUprawnienDoRefundacji = false;  // the patient has no refund rights
    bool zmieniono = false;                  // something was changed
    bool zapisano = false;                   // "Zapisz zmiany i zamknij [F5]" was used
    bool blokadaKalkulatora = false;         // while set, the calculator does nothing

    // Prepares a showing: takes the prescription, shows its settings and drug lines, clears the
    // editor and the changed and saved marks.
    void PrzygotujRecepte(const _ReceptaInfo& r, bool brakUprawnien);

    void PokazListeLekow(int indeks);
    void WyczyscDaneLeku();
    bool SprawdzLek(_LekInfo& lek, bool dodawanie);
    void DodajLekiZSzablonu(const QString& nazwa);
    void UstawWidocznosc();                  // the visibility rules of the drug editor
    void ZaznaczZmiane();                    // marks the prescription changed

    // Handlers.
    void ListViewLekiSelectItem();
    void AdvGlowButtonWyczyscClick();        // "&Wyczyść"
    void AdvGlowButtonDodajClick();          // "&Dodaj"
    void AdvGlowButtonZmienClick();          // "Zmień wybrany"
    void AdvGlowButtonUsunClick();           // "Usuń lek z listy"
    void AdvGlowButtonSlownikClick(bool zNazwy = false); // "&Słownik"; Enter in the name edit passes the name
    void PopupMenuSzablonyPopup();           // rebuilds the template menu
    void JakUtworzycSzablonClick();          // help on templates
    void AdvEditIloscSubChemChange();        // the amount in words
    void AdvGlowButtonZapiszClick();         // "Zapisz zmiany i zamknij [F5]"
    // The keypad's plus and minus on "Ilość", F5; true when handled.
    bool FormShortCut(int key, Qt::KeyboardModifiers modyfikatory);

    // Settings.
    QCheckBox* AdvOfficeCheckBoxProF = nullptr;          // "pro familia"
    QCheckBox* AdvOfficeCheckBoxProA = nullptr;          // "pro auctore"
    QCheckBox* AdvOfficeCheckBoxCykliczna = nullptr;     // "Recepta cykliczna"
    QCheckBox* AdvOfficeCheckBoxRealizacja = nullptr;    // "data realizacji"
    QDateEdit* AdvDateTimePickerRealizacja = nullptr;
    QComboBox* AdvOfficeComboBoxOdzial = nullptr;
    QComboBox* AdvOfficeComboBoxUpr = nullptr;
    QDateEdit* AdvDateTimePickerData = nullptr;          // "Data wystawienia"
    // Drug list.
    QLabel* HTMLabelRpw = nullptr;
    QTreeWidget* ListViewLeki = nullptr;
    QPushButton* AdvGlowButtonUsun = nullptr;
    QToolButton* AdvGlowButtonSzablony = nullptr;        // "Leki z szablonu"
    QMenu* PopupMenuSzablony = nullptr;
    // Drug editor.
    QCheckBox* AdvOfficeCheckBoxReceptura = nullptr;
    QLineEdit* AdvEditNazwa = nullptr;
    QComboBox* AdvOfficeComboBoxDawkowanie = nullptr;
    QLineEdit* AdvEditPostac = nullptr;
    QLineEdit* AdvEditDawka = nullptr;
    QLineEdit* AdvEditIloscOpak = nullptr;
    QLineEdit* AdvEditJM = nullptr;
    QLineEdit* AdvEditIlosc = nullptr;
    QCheckBox* AdvOfficeCheckBoxCito = nullptr;
    QCheckBox* AdvOfficeCheckBoxNieZamieniac = nullptr;
    QPlainTextEdit* MemoReceptura = nullptr;
    QComboBox* AdvOfficeComboBoxOdplatnosc = nullptr;
    QCheckBox* AdvOfficeCheckBoxLekPsychotropowy = nullptr;
    QLineEdit* AdvEditIloscSubChemT = nullptr;           // the amount in words
    QCheckBox* AdvOfficeCheckBoxDJ = nullptr;            // "Przekroczona DJ"
    QLineEdit* AdvEditDJ = nullptr;
    QCheckBox* AdvOfficeCheckBoxDD = nullptr;            // "Przekroczona DD"
    QLineEdit* AdvEditDD = nullptr;
    QPushButton* AdvGlowButtonSlownik = nullptr;         // "&Słownik"
    QLineEdit* AdvEditIloscSubChem = nullptr;            // "Kalkulator słowny"
    QComboBox* AdvOfficeComboBoxJednostka = nullptr;
    QPushButton* AdvGlowButtonDodaj = nullptr;
    QPushButton* AdvGlowButtonZmien = nullptr;
    QPushButton* AdvGlowButtonWyczysc = nullptr;
    QPushButton* AdvGlowButtonZapisz = nullptr;
    QPushButton* AdvGlowButtonZamknij = nullptr;

    void done(int wynik) override;           // the close question

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pokaz(QWidget* w, bool widoczny);   // a control with its label
    void ustawOdplatnosc(const QString& tekst);
    void pytanieORefundacje(_LekInfo& lek);
    int wybranyIndeks() const;
    QHash<QWidget*, QWidget*> m_etykiety;
};

extern TFormDaneRecepty* FormDaneRecepty;
