// `TFormImportCSV`: the patient CSV import. The user maps the file's columns to ten patient
// fields, pages through the records in a preview or imports them into the patient table of the
// dataset its opener hands over (in one transaction, behind a progress window whose cancel
// stores nothing), and is told how many were read, inserted, rejected and left out, and why.
#pragma once

#include "issuing/PacjenciCSV.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLineEdit;
class QPushButton;
namespace dialogs { class ProgressWindow; }
namespace jet { class Dataset; }

class TFormImportCSV : public QDialog {
    Q_OBJECT
public:
    explicit TFormImportCSV(QWidget* parent = nullptr);

    jet::Dataset* zbiorPacjentow = nullptr;
    WartosciRekordu wartosci; // the record being processed, by PoleImportu

    // Prepares a showing: empties the file name, takes the dataset, and leaves every mapping list
    // holding only "* pomiń *" with nothing chosen.
    void PrzygotujImport(jet::Dataset* zbior);

    void Button2Click();                 // "Wczytaj dane z pliku": the header into the mapping lists
    void ImportujDane(bool podglad);     // "Importuj dane" (false), "Podgląd" (true)
    void PobierzPolaRekordu(const QStringList& pola);
    void CSVFileNameClickBtn();          // the browse button

    QLineEdit* CSVFileName = nullptr;
    QPushButton* PrzyciskPlik = nullptr;
    QPushButton* Button2 = nullptr;
    QComboBox* AdvComboBoxSep = nullptr;
    QComboBox* AdvComboBoxUnikatowosc = nullptr;
    QComboBox* AdvComboBoxPoleImie = nullptr;
    QComboBox* AdvComboBoxPoleNazwisko = nullptr;
    QComboBox* AdvComboBoxPolePESEL = nullptr;
    QComboBox* AdvComboBoxPoleKod = nullptr;
    QComboBox* AdvComboBoxPoleMiejscowosc = nullptr;
    QComboBox* AdvComboBoxPoleUlica = nullptr;
    QComboBox* AdvComboBoxPoleNumerDomu = nullptr;
    QComboBox* AdvComboBoxPoleNumerMiesykania = nullptr;
    QComboBox* AdvComboBoxTelefon = nullptr;
    QComboBox* AdvComboBoxOdzial = nullptr;
    QComboBox* ComboBoxImie = nullptr;
    QComboBox* ComboBoxNaz = nullptr;
    QComboBox* ComboBoxKod = nullptr;
    QComboBox* ComboBoxMiej = nullptr;
    QPushButton* ButtonZapisz = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button4 = nullptr;

    // The ten mapping lists in the order of PoleImportu.
    QList<QComboBox*> ListyMapowania() const;
    // The choices of the window as the import takes them.
    UstawieniaImportu Ustawienia() const;

    // While an import runs: its progress window, whose "Przerwij" stops it with nothing stored.
    dialogs::ProgressWindow* OknoPostepu = nullptr;

signals:
    // Each time the progress window moves on (records done, records in the file).
    void postepImportu(qsizetype zrobione, qsizetype wszystkie);

protected:
    // Escape and the close box answer as "Zamknij" does.
    void reject() override { done(2); }

private:
    // The file's records, or none (with the user told why) when it cannot be read.
    bool wczytajRekordy(QList<RekordCSV>& rekordy, bool zKomunikatami);
    QChar separator() const;
};

extern TFormImportCSV* FormImportCSV;
