// `TFormBazaLekow` ("Baza leków"): the drug browser over the own drug base, the drug register and
// the refund list — search, pick one drug for a prescription, and add, change, delete or copy
// rows of the own base through the own-drug editor.
// How it is opened: the prescription content editor ("&Słownik") may write the name box
// `AdvOfficeComboBoxNazwa` and set `pierwszaAktywacja` to force a fresh search, then calls
// UstawTrybBazyLekow(pick, kind) and shows the window modally through the dialog seam. Result 6
// (`WynikWybrano`) means a row was picked: the caller reads `wybranyLek`.
#pragma once

#include "issuing/WyszukiwanieLekow.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class QWidget;
class TComboBoxNaZadanie;

class TFormBazaLekow : public QDialog {
    Q_OBJECT
public:
    static constexpr int WynikWybrano = 6;

    explicit TFormBazaLekow(QWidget* parent = nullptr);

    bool trybWyboru = false;         // pick mode: double click, Enter and F5 return the row
    bool blokadaFiltru = false;      // while set, the search does nothing
    QStringList slowaFiltru;         // words of the name box
    QList<wrLekDane> listaLekow;     // the result rows; grid row r shows entry r - 1
    std::optional<wrLekDane> wybranyLek; // a copy of the row picked last
    bool tylkoWyroby = false;        // refund list restricted to "RW"
    bool tylkoSrodki = false;        // refund list restricted to "RS"
    int idDoZaznaczenia = -1;        // own-base idbl to select after the next search
    bool pierwszaAktywacja = true;   // a search is due on the next activation

    // Prepares a showing: kind 0 all drugs, 1 medical devices only, 2 special foods only.
    void UstawTrybBazyLekow(bool wybor, int rodzaj);

    // The search (fills listaLekow and the grid from the filter boxes).
    void ZmianaFiltru();
    bool PokazFiltrOdplatnosci() const;
    void WyczyscListeLekow();
    // The filter the boxes hold now.
    FiltrLekow Filtr() const;

    void FormActivate();
    void AdvOfficeComboBoxNazwaChange();            // restarts the typing timer
    void Timer1Timer();
    void AdvOfficeComboBoxNazwaKeyDown(int key);    // Enter searches, Down focuses the grid
    void AdvOfficeComboBoxGrupaBeforeDropDown();
    void AdvGlowButton5Click();                     // "Usuń filtr"
    void AdvGlowButton6Click();                     // "Zastosuj"
    void AdvOfficeCheckBoxWlasnaClick(bool zKontrolki = true);
    void AdvOfficeCheckBoxTylkoRefundacjaClick();
    void SpeedButton1Click();                       // help on the filter
    void AdvStringGridLekiSelectCell(int wiersz);   // the detail panel
    void AdvStringGridLekiDblClick(int wiersz);
    void AdvStringGridLekiKeyDown(int key);
    void AdvGlowButton2Click();                     // "Wybierz z listy (F5)"
    bool FormShortCut(int key);                     // true when handled
    void EdytujTowar();                             // "Edytuj"
    void DodajTowar();                              // "Dodaj"
    void UsunTowarZListy();                         // "Usuń"
    void PrzepiszDoWlasnejBazy();                   // "Przepisz do własnej bazy"

    // The grid's current row (0 = header), and moving it.
    int BiezacyWiersz() const;
    void UstawBiezacyWiersz(int wiersz);

    TComboBoxNaZadanie* AdvOfficeComboBoxNazwa = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QLabel* LabelGrupa = nullptr;
    TComboBoxNaZadanie* AdvOfficeComboBoxGrupa = nullptr;
    QLabel* LabelOdplatnoscWybor = nullptr;
    QComboBox* AdvOfficeComboBoxOdplatnosc = nullptr;
    QPushButton* AdvGlowButton5 = nullptr;          // "Usuń filtr"
    QPushButton* AdvGlowButton6 = nullptr;          // "Zastosuj"
    QCheckBox* AdvOfficeCheckBoxWlasna = nullptr;   // "Własna baza leków"
    QCheckBox* AdvOfficeCheckBoxTylkoRefundacja = nullptr;
    QComboBox* AdvOfficeComboBoxTyp = nullptr;      // hidden
    QComboBox* AdvOfficeComboBoxZakres = nullptr;   // hidden
    QComboBox* AdvOfficeComboBoxSub = nullptr;      // hidden
    QTableWidget* AdvStringGridLeki = nullptr;
    QWidget* Panel1 = nullptr;                      // detail panel of refund rows
    QPlainTextEdit* MemoGrupa = nullptr;
    QPlainTextEdit* MemoZakres = nullptr;
    QComboBox* ComboBoxPokazRekordy = nullptr;
    QPushButton* AdvGlowButton1 = nullptr;          // "Dodaj"
    QPushButton* AdvGlowButton3 = nullptr;          // "Edytuj"
    QPushButton* AdvGlowButton4 = nullptr;          // "Usuń"
    QPushButton* AdvGlowButton2 = nullptr;          // "Wybierz z listy (F5)"
    QPushButton* AdvGlowButtonPrzepisz = nullptr;   // "Przepisz do własnej bazy"
    QTimer* Timer1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void wypelnijSiatke();
    bool listaPusta() const { return listaLekow.isEmpty(); }
    // The own-drug editor shown on the scratch query, then the refill when it saved.
    void pokazEdytor(bool nowy, const QString& sql, const ParametrySQL& parametry);
    void szukajBezpiecznie(); // a search from the timer or the activation: errors are shown
};

extern TFormBazaLekow* FormBazaLekow;
