// `TFormDrukRecept`: the print window. Its first page lists the prescription sets (filters, sort
// orders, printed marks, delete, split, copy and paste of provider or prescriber data); its
// second page (sets/StronaUstawienWydruku.h) edits the print settings held in the settings
// variables.
#pragma once

#include "data/Bloczki.h"
#include "numberfiles/ImportNumerow.h"
#include "sets/OperacjeNaZestawach.h"

#include <QDialog>
#include <QList>

#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TStronaUstawienWydruku;
struct ZestawZListy;

class TFormDrukRecept : public QDialog {
    Q_OBJECT
public:
    explicit TFormDrukRecept(QWidget* parent = nullptr);

    // --- the list of sets ------------------------------------------------------------------
    // Rebuilds the list from the data file with the current filters and sort order, then
    // selects the set `id` (the first row when it is not listed).
    void OdswiezListeZestawow(int id);

    // --- number files -----------------------------------------------------------------------
    // "Recepty kodowane numery z pliku XML lub XMZ": the whole import of a number file.
    void ck();
    // Reads a number file into Wniosek (and the places of practice); false after its message.
    bool WczytajPlikXML(const QString& sciezka);
    _Wniosek Wniosek;                                  // the last number file read
    PamiecSwiadczeniodawcyDomyslnego PamiecDomyslnego; // a prescriber's default provider
    // Printed marks of the selected sets. The sender's "Tag" is the mode: 1 mark printed,
    // 2 clear the mark; without a sender the question asked after a print (mode 3), which marks
    // the sets printed, not yet marked, that are stored as they were printed (the rest are named
    // to the user); outside a print it takes the selected unprinted sets.
    void ZaznaczJakoWydrukowany(QObject* sender = nullptr);
    // Prints the selected sets through the preview; with a sender ("Drukuj zestawy") sets
    // marked printed are skipped. After a print the sets are offered for marking.
    void DrukujZestawy(QObject* sender = nullptr);
    // "Drukuj zestaw": the same launch, printed sets included.
    void DrukujZaznaczony();

    // Reading the list's rows back.
    static int IdWiersza(const QTreeWidgetItem* wiersz, bool* ok = nullptr);
    static bool WierszWydrukowany(const QTreeWidgetItem* wiersz);
    static int IloscWiersza(const QTreeWidgetItem* wiersz);
    // The set as the row shows it: its id, names and numbers.
    static ZestawZListy ZestawWiersza(const QTreeWidgetItem* wiersz);
    // The selected rows in list order.
    QList<QTreeWidgetItem*> ZaznaczoneWiersze() const;

    void ListViewZestawySelectItem();
    // A new set in the set editor; the sender (one of the five kind buttons) fixes its kind.
    void ReceptyKodowaneClick(QObject* sender);
    // "Edytuj zestaw" and a double click on a row: the selected set in the set editor.
    void ButtonEdytujClick();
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

    // --- the window and its settings page ----------------------------------------------------
    // Every showing: the caption, the settings page from the settings variables, the list.
    void FormActivate();
    // Closing: the values the page keeps at close go back into their variables.
    void FormClose();
    void BitBtn2Click();   // "Ustawienia drukarki": the printer setup of the settings page

    int IdSkopiowanegoZestawu = -1;  // the set whose data "Kopiuj" took; -1 = none
    int IdZaznaczonegoZestawu = -1;  // the set selected last; -1 = none

    QTabWidget* AdvOfficePager1 = nullptr;
    QWidget* AdvOfficePageRecepty = nullptr;
    TStronaUstawienWydruku* AdvOfficePageUstawienia = nullptr; // the print settings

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

public slots:
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* zbudujStroneZestawow();
    void wlaczPolecenia(bool wlacz);
    void pokazMenu(const QPoint& pozycja);
    void wklej(bool swiadczeniodawca);
    // Mode 3 after a print: the question, then the mark of the sets printed (each as printed).
    void OznaczPoWydruku(const QList<WydrukZestawu>& wydrukowane);
    // The refresh that keeps every selected set selected that is still listed.
    void odswiezZachowujacZaznaczenie();

    // The sets of the last print not marked printed when loaded, each as loaded then with the
    // forms of it that went to paper, kept from the print until its mark (mode 3 of
    // ZaznaczJakoWydrukowany).
    std::optional<QList<WydrukZestawu>> m_wydrukowane;
};

extern TFormDrukRecept* FormDrukRecept;
