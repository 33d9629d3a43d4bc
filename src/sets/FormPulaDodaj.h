// `TFormPulaDodaj`: the editor of one prescription-number pool ("Dane puli numerów"): first and
// last number, the number used last with its counters, stored in D_PULE.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class _PulaNumerow;

class TFormPulaDodaj : public QDialog {
    Q_OBJECT
public:
    explicit TFormPulaDodaj(QWidget* parent = nullptr);

    // Openers: a new pool of a profile, or a stored pool by its id (false when it is not stored).
    void NowaPulaProfilu(int idProfilu);
    bool OtworzPule(int idpuli);

    // Set by the opener.
    bool NowaPula = true;          // true: "Zapisz" inserts a new pool; false: changes the stored one
    QString NumerBZapisany;        // the number used last as stored; stepping back stops there
    int IdProfilu = 0;             // id_profil of a new pool
    QStringList ListaNumerow;      // the pool's explicit numbers, if it has them

    void AdvEditNazwaNumer1Change();
    void PrzeliczPule();
    void SpeedButtonNextClick();   // ">"
    void SpeedButtonPrevClick();   // "<"
    void SpeedButton1Click();      // completes 21-digit numbers with their check digit
    void Button3Click();           // "Zapisz"

    QLineEdit* AdvEditNazwaNumer1 = nullptr;      // "Numer pierwszej recepty"
    QLineEdit* AdvEditNazwaNumerO = nullptr;      // "Numer ostatniej recepty"
    QLineEdit* AdvEditLiczbaRecept = nullptr;     // "Liczba recept"
    QLineEdit* AdvEditLiczbaDoWydruku = nullptr;  // "Liczba do wydruku"
    QLineEdit* AdvEditNumerB = nullptr;           // "Ostatnio użyty numer"
    QLineEdit* AdvEditDataWpr = nullptr;          // "Data wstawienia"
    QCheckBox* AdvOfficeCheckBoxAktywna = nullptr; // "Pula aktywna"
    QToolButton* SpeedButtonNext = nullptr;
    QToolButton* SpeedButtonPrev = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* Button3 = nullptr;               // "Zapisz"
    QPushButton* Button4 = nullptr;               // "Zamknij"

private:
    _PulaNumerow pula() const;
    int m_idPuli = -1; // the stored pool being changed
};

extern TFormPulaDodaj* FormPulaDodaj;
