// `TFormDrukRecept`: the print window. Its first page lists the prescription sets (filters, sort
// orders, printed marks, delete, split, copy and paste of provider or prescriber data); its
// second page edits the print settings held in the settings variables.
#pragma once

#include <QDialog>
#include <QList>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

class TFormDrukRecept : public QDialog {
    Q_OBJECT
public:
    explicit TFormDrukRecept(QWidget* parent = nullptr);

    // --- the list of sets ------------------------------------------------------------------
    // Rebuilds the list from the data file with the current filters and sort order, then
    // selects the set `id` (the first row when it is not listed).
    void OdswiezListeZestawow(int id);
    // Printed marks of the selected sets. The sender's "Tag" is the mode: 1 mark printed,
    // 2 clear the mark; without a sender the question asked after a print (mode 3).
    void ZaznaczJakoWydrukowany(QObject* sender = nullptr);

    // Reading the list's rows back.
    static int IdWiersza(const QTreeWidgetItem* wiersz, bool* ok = nullptr);
    static bool WierszWydrukowany(const QTreeWidgetItem* wiersz);
    static int IloscWiersza(const QTreeWidgetItem* wiersz);
    // The selected rows in list order.
    QList<QTreeWidgetItem*> ZaznaczoneWiersze() const;

    void ListViewZestawySelectItem();
    void ButtonUsunClick();
    void ButtonPodzielClick();
    void PopupMenu1Popup();
    void Kopiujdanezestawubeznumerwrecept1Click();
    void Wklej1Click();                                               // provider data
    void Wklejdanewiadczeniodawcydozaznaczonychzestawwbeznumerwrecept1Click(); // prescriber data
    void BitBtn1Click();   // "Wyszukaj"
    void BitBtn3Click();   // "Wyczyść"
    void Button4Click();   // "Baza lekarzy"
    void Button7Click();   // "Baza świadczeniodawców"
    void Button10Click();  // to the settings page
    void Button11Click();  // back to the sets page

    // --- the print-settings page ------------------------------------------------------------
    void FormActivate();
    void FormClose();
    void AdvComboBoxLiczbaReceptChange();
    void Receptyzmarginesem6mm1Click(QObject* sender);
    void BitBtn2Click();
    void PanelKolorStopkaClick(QObject* sender);
    void AdvOfficeCheckBoxRysujLinieClick();
    void AdvOfficeCheckBoxDrukuNumerPWZClick();

    int IdSkopiowanegoZestawu = -1;  // the set whose data "Kopiuj" took; -1 = none
    int IdZaznaczonegoZestawu = -1;  // the set selected last; -1 = none

    QTabWidget* AdvOfficePager1 = nullptr;
    QWidget* AdvOfficePageRecepty = nullptr;
    QWidget* AdvOfficePageUstawienia = nullptr;

    // Sets page.
    QTreeWidget* ListViewZestawy = nullptr;
    QLineEdit* AdvEditLekNAz = nullptr;
    QLineEdit* AdvEditSw = nullptr;
    QComboBox* AdvComboBoxData = nullptr;
    QComboBox* AdvComboBoxWydruk = nullptr;
    QComboBox* AdvComboBoxSort = nullptr;
    QPushButton* BitBtn1 = nullptr;       // "Wyszukaj"
    QPushButton* BitBtn3 = nullptr;       // "Wyczyść"
    QPushButton* AdvGlowButton1 = nullptr;                     // new coded set
    QPushButton* AdvGlowButton2 = nullptr;                     // import of a number file
    QPushButton* AdvGlowButtonReceptyNieKodowaneRP = nullptr;
    QPushButton* AdvGlowButtonReceptyNieKodowaneRpw = nullptr;
    QPushButton* AdvGlowButtonRecWetRp = nullptr;
    QPushButton* AdvGlowButtonRecWetRpw = nullptr;
    QPushButton* ButtonZestawy = nullptr;      // "Drukuj zestawy"
    QPushButton* ButtonDrukuj = nullptr;       // "Drukuj zestaw", never shown
    QPushButton* ButtonEdytuj = nullptr;
    QPushButton* ButtonWydrukowany = nullptr;  // Tag 1
    QPushButton* ButtonOdblokuj = nullptr;     // Tag 2
    QPushButton* ButtonPodziel = nullptr;
    QPushButton* ButtonUsun = nullptr;
    QPushButton* Button4 = nullptr;            // "Baza lekarzy"
    QPushButton* Button7 = nullptr;            // "Baza świadczeniodawców"
    QPushButton* BitBtn2 = nullptr;            // "Ustawienia drukarki"
    QPushButton* Button10 = nullptr;           // "Ustawienia wydruku recept...."
    QMenu* PopupMenu1 = nullptr;
    QAction* Kopiujdanezestawubeznumerwrecept1 = nullptr;
    QAction* Wklej1 = nullptr;
    QAction* Wklejdanewiadczeniodawcydozaznaczonychzestawwbeznumerwrecept1 = nullptr;

    // Settings page: "Parametry recepty [mm]".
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
    QPushButton* BitBtn4 = nullptr;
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
    QPushButton* Button11 = nullptr;           // "powrót do karty Zestawy recept"

    // The colour a panel shows, as a Windows colour value (0x00BBGGRR).
    static int KolorPanelu(const QPushButton* panel);
    static void UstawKolorPanelu(QPushButton* panel, int kolor);

public slots:
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* zbudujStroneZestawow();
    QWidget* zbudujStroneUstawien();
    void wlaczPolecenia(bool wlacz);
    void pokazMenu(const QPoint& pozycja);
    void wklej(bool swiadczeniodawca);

    int m_liczbaReceptBiezaca = -1;   // index of "Liczba recept na stronie" now
    int m_liczbaReceptPoprzednia = -1; // and before its last change
    bool m_liczbaReceptZmieniona = false; // changed since the user last picked an item
};

extern TFormDrukRecept* FormDrukRecept;
