// `TFormReceptyZakres`: the set editor. Edits one prescription set in memory (provider,
// prescriber and patient data, print flags, a typed number range or a count of uncoded forms)
// and writes it into the caller's record on a good save, stored by the caller's store before the
// window closes. Its own "Zapisz" on the provider page stores the provider in the provider register.
#pragma once

#include "platform/richedit/FormatToolbar.h"
#include "data/DaneRecepty.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
struct DaneSwiadczeniodawcy;

class TFormReceptyZakres : public QDialog, public richedit::FormatButtons {
    Q_OBJECT
public:
    explicit TFormReceptyZakres(QWidget* parent = nullptr);

    // Loads the set into the controls and sets the window up for its kind. The record is the one
    // ZapiszZestaw writes into; it must outlive the showing, as must `zapisz`: the store of the
    // filled set (a copy of the record with what was typed), run before the window closes.
    // It tells the user why it failed; the window then stays open with what was typed.
    void WczytajZestaw(_DaneRecepty& zestaw, std::function<bool(_DaneRecepty&)> zapisz = {});
    // "Zapisz": the checks in their order (the first failure is shown and keeps the window open,
    // the record unchanged), the question, the store; then the record is filled and the window
    // closes with 1.
    bool ZapiszZestaw();
    void Button1Click();             // prescriber from the prescriber register
    void Button2Click();             // provider from the provider register
    void ButtonZapiszAktClick();     // provider into the provider register
    void AdvEdittNumerRegonChange(); // red while the REGON is wrong
    void FormActivate();
    // Ctrl+B / Ctrl+I: tags around the selection of the focused tag-10 edit. True when handled.
    bool FormShortCut(QKeyEvent* zdarzenie);
    void WstawUsunlogo(QObject* sender); // "Wstaw / Zmień": Tag 1 logo, Tag 2 stamp picture
    void UsunLogo(QObject* sender);      // "Usuń": Tag 1 logo, Tag 2 stamp picture

    // The record being edited; null before the first WczytajZestaw.
    const _DaneRecepty* Zestaw() const { return m_zestaw; }

    QLabel* LabelTypRecept = nullptr;
    QTabWidget* AdvOfficePagerDaneLekPac = nullptr;
    QWidget* AdvOfficePageSwiadczeniodawca = nullptr;
    QWidget* AdvOfficePageLekarz = nullptr;
    QWidget* AdvOfficePagePacjent = nullptr;

    // Provider page.
    QLineEdit* AdvEditNazSkroc = nullptr;          // sw_skrot (Tag 10)
    QPushButton* Button2 = nullptr;                // "Wybierz z bazy ...." (providers)
    QPushButton* ButtonZapiszAkt = nullptr;        // "Zapisz" into the provider register
    QTextEdit* RichEditReceptyZakres = nullptr;    // the stamp text
    richedit::FormatToolbar* Pasek = nullptr;      // its formatting toolbar
    QLineEdit* AdvEditPieczatka = nullptr;         // sw_p: stamp picture
    QPushButton* Button3 = nullptr;                // stamp "Wstaw / Zmień" (Tag 2)
    QPushButton* Button4 = nullptr;                // stamp "Usuń" (Tag 2)
    QLabel* LabelLogo = nullptr;
    QLineEdit* AdvEditLogo = nullptr;              // sw_logo: logo picture
    QPushButton* Button9 = nullptr;                // logo "Wstaw / Zmień" (Tag 1)
    QPushButton* Button10 = nullptr;               // logo "Usuń" (Tag 1)
    QLabel* LabelRegon = nullptr;
    QLineEdit* AdvEdittNumerRegon = nullptr;       // sw_regon
    QCheckBox* AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadOgolne = nullptr;  // sw_drukuj
    QCheckBox* AdvOfficeCheckBoxDrukujDaneWSekcjiSwiadREGON = nullptr;   // sw_drukuj_regon

    // Prescriber page.
    QLineEdit* AdvEditLekarzNazwa = nullptr;       // lek_nazwa
    QLineEdit* AdvEditLekarzLinia1 = nullptr;      // lek_spec
    QLineEdit* AdvEdittNumerPWZ = nullptr;         // lek_pwz
    QLineEdit* AdvEditLekarzTelefon = nullptr;     // lek_telefon
    QPushButton* Button1 = nullptr;                // "Wybierz z bazy ...." (prescribers)
    QCheckBox* AdvOfficeCheckBoxDrukujLearzaWPoluId = nullptr;  // lek_drukuj
    QCheckBox* AdvOfficeCheckBoxDrukujKodPWZ = nullptr;         // lek_pwzkod
    QLabel* HTMLabel1 = nullptr;

    // Patient page.
    QLineEdit* AdvEditPacjentDane = nullptr;
    QLineEdit* AdvEditPacjentUlica = nullptr;
    QLineEdit* AdvEditPacjentAdres = nullptr;
    QLineEdit* AdvEditPacjentPESEL = nullptr;
    QComboBox* AdvComboBoxPacjentAdnotacja = nullptr;

    // Number area.
    QLabel* LabelReceptaStart = nullptr;
    QLineEdit* AdvEditReceptaStart = nullptr;
    QLabel* LabelStart22 = nullptr;                // "(22 cyfr)"
    QLabel* LabelReceptaEnd = nullptr;
    QLineEdit* AdvEditReceptaEnd = nullptr;
    QLabel* LabelEnd22 = nullptr;
    QLabel* LabelLiczbaRecept = nullptr;
    QLineEdit* AdvEditLiczbaRecept = nullptr;
    QCheckBox* AdvOfficeCheckReceptyNRL = nullptr;
    QCheckBox* AdvOfficeCheckBoxReceptaPielegniarkaPolozna = nullptr;
    QLabel* LabelPlikXMZ = nullptr;                // the note of a set with a number list

    QPushButton* Button5 = nullptr;                // "Zapisz"
    QPushButton* Button6 = nullptr;                // "Zamknij"

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* zbudujStroneSwiadczeniodawcy();
    QWidget* zbudujStroneLekarza();
    QWidget* zbudujStronePacjenta();
    QGroupBox* zbudujNumery();
    // The provider's data into the page (the picked provider or a prescriber's default one).
    void wczytajSwiadczeniodawce(const DaneSwiadczeniodawcy& sw);
    // The stamp text: RTF, or plain text with <b>/<i> tags when the RTF is empty.
    void ustawTekstPieczatki(const QString& rtf, const QString& tekst);
    QString rtfPieczatki() const;

    _DaneRecepty* m_zestaw = nullptr;
    std::function<bool(_DaneRecepty&)> m_zapisz;
    QString m_rtfWczytany; // the stamp as loaded: a save that leaves it so keeps the set's stored text
};

extern TFormReceptyZakres* FormReceptyZakres;
