// `TFormBazaPacjentow`: the patient register over the data module's patients query: filters by
// PESEL, surname and birth date, sorts by a clicked column, deletes, opens the patient editor and
// the CSV import, exports the list as CSV in four dialects, and in pick mode returns a patient
// (result 6, `wybranyPacjent`).
#pragma once

#include "data/WarunekSQL.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;
namespace jet { class Dataset; class DatasetModel; }

class TFormBazaPacjentow : public QDialog {
    Q_OBJECT
public:
    static constexpr int WynikWybrano = 6;

    explicit TFormBazaPacjentow(QWidget* parent = nullptr);

    bool trybWyboru = false;
    int wybranyPacjent = 0;
    QString sortowanie;
    bool blokadaFiltru = false;
    bool ostatniFiltrPesel = false;

    // The select of the list for the filter texts and the sort clause (empty: by surname, name).
    // Typed texts reach it only as bound patterns.
    static ZapytanieSQL ZapytanieFiltru(const QString& pesel, const QString& nazwisko, const QString& dataUr,
                                        const QString& sortowanie);

    void ZmianaFiltru();
    void FormActivate();
    void AdvOfficeComboBoxNazwaKeyDown(QLineEdit* pole);  // Enter in a filter box
    void AdvGlowButton6Click();                           // "Zastosuj"
    void AdvGlowButton5Click();                           // "Usuń filtr"
    void DBAdvGridNabywcyClickSort(int kolumna, bool malejaco);
    void DBAdvGridNabywcyKeyDown(int klawisz);
    void DBAdvGridNabywcyDblClick();                      // also "Wybierz pacjenta z listy"
    void EdytujTowar();                                   // "Edytuj"
    void DodajTowar();                                    // "Nowy"
    void UsunTowarZListy();                               // "Usuń"
    void AdvGlowButton7Click();                           // "Importuj CSV"
    void EksportCSV();                                    // "Export CSV"

    QLineEdit* AdvOfficeComboBoxKod = nullptr;    // PESEL
    QLineEdit* AdvOfficeComboBoxNazwa = nullptr;  // surname
    QLineEdit* EditDataUr = nullptr;              // birth date
    QPushButton* AdvGlowButton6 = nullptr;        // "Zastosuj"
    QPushButton* AdvGlowButton5 = nullptr;        // "Usuń filtr"
    QPushButton* AdvGlowButton7 = nullptr;        // "Importuj CSV"
    QPushButton* AdvGlowButton8 = nullptr;        // "Export CSV"
    QTableView* DBAdvGridNabywcy = nullptr;
    jet::DatasetModel* Model = nullptr;
    QPushButton* AdvGlowButton1 = nullptr;        // "Nowy"
    QPushButton* AdvGlowButton3 = nullptr;        // "Edytuj"
    QPushButton* AdvGlowButton4 = nullptr;        // "Usuń"
    QPushButton* AdvGlowButton2 = nullptr;        // "Wybierz pacjenta z listy"

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    jet::Dataset* zapytanie() const;
    bool listaPusta() const;
    void podlaczModel();
    // The list is there to be worked on: a closed patients query is opened first.
    void otworzGdyZamkniete();
};

extern TFormBazaPacjentow* FormBazaPacjentow;
