// `TFormLekDodaj` ("Dane leku"): the editor of one row of the own drug base D_LEKI_BAZA.
// How it is opened: the drug browser sets `zbiorLekow` to an open query over D_LEKI_BAZA
// (positioned on the row to change, any position for a new row), calls
// PrzygotujEdycjeLeku(new), may fill the boxes (the copy into the own base), and shows the
// dialog modally through the dialog seam. Afterwards it reads `zapisano` and `idZapisanego`.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TComboBoxNaZadanie;
namespace jet { class Dataset; }

class TFormLekDodaj : public QDialog {
    Q_OBJECT
public:
    explicit TFormLekDodaj(QWidget* parent = nullptr);

    bool nowyLek = false;               // "Zapisz" inserts (true) or changes the current row
    jet::Dataset* zbiorLekow = nullptr; // the open query over D_LEKI_BAZA, set by the opener
    bool zapisano = false;              // the last showing saved a row
    int idZapisanego = -1;              // idbl of the row saved last

    // Prepares a showing: the caption, the defaults, and for a change the current row's values.
    void PrzygotujEdycjeLeku(bool nowy);

    void FormActivate();
    void AdvOfficeCheckBoxRecepturaClick(); // the visibility rule
    void AdvEditSzablonDropDown();          // group names of the own base
    void Button3Click();                    // "Zapisz"

    QLineEdit* AdvEditNazwa = nullptr;
    TComboBoxNaZadanie* AdvEditSzablon = nullptr;     // "Nazwa szablonu / grupy leków"
    QCheckBox* AdvOfficeCheckBoxReceptura = nullptr;  // "Lek recepturowy"
    QComboBox* AdvComboBoxOdplatnosc = nullptr;
    QLineEdit* AdvEditPostac = nullptr;
    QLineEdit* AdvEditDawka = nullptr;
    QLineEdit* AdvEditIloscOpak = nullptr;            // "Opakowanie"
    QLineEdit* AdvEditIlosc = nullptr;                // "Domyślna ilość"
    QLineEdit* AdvEditDawk = nullptr;                 // "Dawkowanie"
    QLineEdit* AdvEditEAN = nullptr;
    QLineEdit* AdvEditJM = nullptr;                   // "Jednostka miary", hidden
    QPlainTextEdit* MemoUwagi = nullptr;
    QPlainTextEdit* MemoReceptura = nullptr;          // composition of a compounded drug
    QLabel* LabelUwagi = nullptr;
    QPushButton* Button3 = nullptr;                   // "Zapisz"
    QPushButton* Button4 = nullptr;                   // "Zamknij"

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<QWidget*> m_zwykle; // shown only for a drug that is not compounded (with their labels)
};

extern TFormLekDodaj* FormLekDodaj;

// The payment box's item for a stored payment text: the equal item, else "100%".
int IndeksOdplatnosci(const QComboBox* box, const QString& odplatnosc);
