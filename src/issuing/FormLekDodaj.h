// `TFormLekDodaj` ("Dane leku"): the editor of one row of the own drug base D_LEKI_BAZA, opened
// through EdytujLek.
#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TComboBoxNaZadanie;
namespace jet { class Dataset; }

// What the own-drug editor starts from.
struct EdycjaLeku {
    bool nowy = true;                // insert on save; otherwise change the current row of `zbior`
    jet::Dataset* zbior = nullptr;   // an open query over D_LEKI_BAZA (on the row to change)
    QString tytul;                   // the caption; empty: "Nowy lek" / "Edycja leku"
    // A new drug's boxes filled in (a drug copied from the drug register); the payment text
    // empty: "100%".
    QString nazwa;
    QString postac;
    QString dawka;
    QString opakowanie;
    QString ean;
    QString odplatnosc;
};

// The own-drug editor prepared and shown modally; the key (idbl) of the row it saved, or none.
std::optional<int> EdytujLek(const EdycjaLeku& edycja);

class TFormLekDodaj : public QDialog {
    Q_OBJECT
public:
    explicit TFormLekDodaj(QWidget* parent = nullptr);

    bool nowyLek = false;               // "Zapisz" inserts (true) or changes the current row
    jet::Dataset* zbiorLekow = nullptr; // the open query over D_LEKI_BAZA
    bool zapisano = false;              // the last showing saved a row
    int idZapisanego = -1;              // idbl of the row saved last

    // Prepares a showing (EdytujLek shows it afterwards): the caption, the defaults, for a change
    // the current row's values, for a new drug the given ones.
    void PrzygotujEdycjeLeku(const EdycjaLeku& edycja);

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
