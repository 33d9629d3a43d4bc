// `TFormBazaLekarzy`: the register of prescribers (LEKARZE) — filter, sort, add, edit, delete,
// and in pick mode return the chosen row (result 6).
#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QPushButton;
class QTableView;
namespace jet { class DatasetModel; }

class TFormBazaLekarzy : public QDialog {
    Q_OBJECT
public:
    explicit TFormBazaLekarzy(QWidget* parent = nullptr);

    // Result code of a pick; the caller then reads DataModuleFak->ADOQueryLekarze's current row.
    static constexpr int WynikWybrano = 6;

    // Every opener calls this before showing the window; shows "Wybierz losobę z listy" only when on.
    void UstawTrybWyboru(bool wybor);
    bool TrybWyboru() const { return m_trybWyboru; }

    // Rebuilds and reopens ADOQueryLekarze from the filter boxes and the sort order. False when
    // the database refused the statement (the user was told).
    bool ZmianaFiltru();
    QString Sortowanie() const { return m_sortowanie; }

    void FormActivate();
    void AdvOfficeComboBoxNazwaKeyDown(int key);
    void AdvGlowButton5Click();                                     // "Usuń filtr"
    // Header click on the grid's column `kolumna` (0 = the first data column, "Domyślny" / "ID").
    void DBAdvGridNabywcyClickSort(int kolumna, bool malejaco);
    void DodajTowar();                                              // "Dodaj"
    void EdytujTowar();                                             // "Edytuj"
    void UsunTowarZListy();                                         // "Usuń"
    void DBAdvGridNabywcyDblClick();                                // double click, "Wybierz losobę z listy"

    QComboBox* AdvOfficeComboBoxSw = nullptr;     // default provider
    QComboBox* AdvOfficeComboBoxKod = nullptr;    // PESEL
    QComboBox* AdvOfficeComboBoxNazwa = nullptr;  // name
    QComboBox* AdvOfficeComboBoxNumer = nullptr;  // PWZ number
    QPushButton* AdvGlowButton5 = nullptr;        // "Usuń filtr"
    QTableView* DBAdvGridNabywcy = nullptr;
    jet::DatasetModel* Model = nullptr;
    QPushButton* AdvGlowButton1 = nullptr;        // "Dodaj"
    QPushButton* AdvGlowButton3 = nullptr;        // "Edytuj"
    QPushButton* AdvGlowButton4 = nullptr;        // "Usuń"
    QPushButton* AdvGlowButton2 = nullptr;        // "Wybierz losobę z listy"

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool listaPusta() const;
    void podlaczModel();

    bool m_trybWyboru = false;
    QString m_sortowanie;
};

extern TFormBazaLekarzy* FormBazaLekarzy;
