// `TFormBazaSwiadczeniodawcow`: the register of providers (DANE_JEDNOSTKI) — filter, sort, add, edit,
// delete, mark the default provider, and in pick mode return the chosen row (result 6).
#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QPushButton;
class QTableView;
namespace jet { class DatasetModel; }

class TFormBazaSwiadczeniodawcow : public QDialog {
    Q_OBJECT
public:
    explicit TFormBazaSwiadczeniodawcow(QWidget* parent = nullptr);

    // Result code of a pick; the caller then reads DataModuleFak->ADOQueryJednostki's current row.
    static constexpr int WynikWybrano = 6;

    // Every opener calls this before showing the window; shows "Wybierz z listy" only when on.
    void UstawTrybWyboru(bool wybor);
    bool TrybWyboru() const { return m_trybWyboru; }

    // Rebuilds and reopens ADOQueryJednostki from the filter boxes and the sort order. False when
    // the database refused the statement (the user was told).
    bool ZmianaFiltru();
    // The ORDER BY part in force (" order by ..."), empty for the default order.
    QString Sortowanie() const { return m_sortowanie; }

    void FormActivate();
    void AdvOfficeComboBoxNazwaKeyDown(int key);
    void AdvGlowButton5Click();                                     // "Usuń filtr"
    // Header click on the grid's column `kolumna` (0 = the first data column, "Domyślny" / "ID").
    void DBAdvGridNabywcyClickSort(int kolumna, bool malejaco);
    void DodajTowar();                                              // "Dodaj"
    void EdytujTowar();                                             // "Edytuj"
    void UsunTowarZListy();                                         // "Usuń"
    void DBAdvGridNabywcyDblClick();                                // double click, "Wybierz z listy"
    void AdvGlowButton6Click();                                     // "Ustaw jako domyślny"

    QComboBox* AdvOfficeComboBoxKod = nullptr;    // REGON
    QComboBox* AdvOfficeComboBoxSkrot = nullptr;  // short name
    QComboBox* AdvOfficeComboBoxNazwa = nullptr;  // stamp lines
    QPushButton* AdvGlowButton5 = nullptr;        // "Usuń filtr"
    QTableView* DBAdvGridNabywcy = nullptr;
    jet::DatasetModel* Model = nullptr;
    QPushButton* AdvGlowButton1 = nullptr;        // "Dodaj"
    QPushButton* AdvGlowButton3 = nullptr;        // "Edytuj"
    QPushButton* AdvGlowButton4 = nullptr;        // "Usuń"
    QPushButton* AdvGlowButton2 = nullptr;        // "Wybierz z listy"
    QPushButton* AdvGlowButton6 = nullptr;        // "Ustaw jako domyślny"

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool listaPusta() const;
    void podlaczModel();

    bool m_trybWyboru = false;
    QString m_sortowanie;
};

extern TFormBazaSwiadczeniodawcow* FormBazaSwiadczeniodawcow;
