// `TFormPacjentDodaj`: the patient editor. Adds a row to D_PACJENT or changes the current row of
// the dataset its opener hands over (`zbiorPacjentow`), with the PESEL, branch, entitlement and
// foreign-identifier rules; result 1 only after the row was posted.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace jet { class Dataset; }

// A combo box that refills its list each time it drops down.
class ComboRozwijanyNaZadanie : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    std::function<void()> przedRozwinieciem;
    void showPopup() override;
};

class TFormPacjentDodaj : public QDialog {
    Q_OBJECT
public:
    explicit TFormPacjentDodaj(QWidget* parent = nullptr);

    bool nowyPacjent = false;
    jet::Dataset* zbiorPacjentow = nullptr;

    // Prepares a showing: the opener sets `zbiorPacjentow`, calls this, then shows the window.
    void PrzygotujEdycjePacjenta(bool nowy);
    // The numeric code of a country of the list by its name; empty when it is not there.
    QString KodPanstwa(const QString& nazwa) const;

    void FormActivate();
    void AdvEditNazwaPeselChange();            // the PESEL check, also on exit
    void AdvOfficeCheckBoxProFClick(QCheckBox* kliknieta);
    void CheckBoxInnyIdentyfikatorClick();
    void AdvEditInnyPanstwoDropDown();
    void AdvOfficeComboBoxOdzialChange();      // the branch rule
    // "Zapisz": checks, then writes and posts the row and closes with 1. A refused post throws
    // (the command shows it) with the window open and the dataset back in browse state.
    void Button3Click();
    void Button1Click();

    // The branch and entitlement lists, the identifier types, in their order.
    static const QStringList& ListaOddzialow();
    static const QStringList& ListaUprawnien();
    static const QStringList& TypyIdentyfikatora();

    QTabWidget* Strony = nullptr;
    QLineEdit* AdvEditImie = nullptr;
    QLineEdit* AdvEditNazwisko = nullptr;
    QLineEdit* AdvEditNazwaPesel = nullptr;
    QLabel* LabelErrorPesel = nullptr;
    QLineEdit* AdvEditDataUr = nullptr;
    QComboBox* AdvEditPlec = nullptr;
    QLineEdit* AdvEditMiejscowosc = nullptr;
    QLineEdit* AdvEditKod = nullptr;
    QLineEdit* AdvEditUlica = nullptr;
    QLineEdit* AdvEditNumerDomu = nullptr;
    QLineEdit* AdvEditNumerMieszkania = nullptr;
    QLineEdit* AdvEditPoczta = nullptr;
    QLineEdit* AdvEditPanstwo = nullptr;
    QLineEdit* AdvEditTelefon = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* AdvOfficeComboBoxOdzial = nullptr;
    QLabel* LabelUprawnienia = nullptr;
    QComboBox* AdvOfficeComboBoxUpr = nullptr;
    QLabel* LabelNumerDokumentuUprawnien = nullptr;
    QLineEdit* AdvEditNumerDokumentuUprawnien = nullptr;
    QCheckBox* AdvOfficeCheckBoxProF = nullptr;
    QCheckBox* AdvOfficeCheckBoxProA = nullptr;
    QComboBox* AdvOfficeComboBoxPrzewlekle = nullptr;
    QCheckBox* CheckBoxInnyIdentyfikator = nullptr;
    QComboBox* ComboBoxInnyIdentyfikatorTyp = nullptr;
    QLabel* LabelInnyIdentyfikatorPanstwo = nullptr;
    ComboRozwijanyNaZadanie* AdvEditInnyPanstwo = nullptr;
    QLabel* LabelInnyNr = nullptr;
    QLineEdit* AdvEditInnyNr = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    // Escape and the close box answer as "Zamknij" does.
    void reject() override { done(2); }

private:
    bool oddzialPoprawny(const QString& tekst) const;
    void pokazIdentyfikator();
    // The texts the editor stores: the column, the field's name the user is told, the text.
    struct PoleTekstowe {
        const char* kolumna;
        const char* pole;
        QString tekst;
    };
    std::vector<PoleTekstowe> polaTekstowe() const;
    // False, after telling which field, when a text to be stored holds a control or an invisible
    // format character.
    bool znakiPolDozwolone();
};

extern TFormPacjentDodaj* FormPacjentDodaj;
