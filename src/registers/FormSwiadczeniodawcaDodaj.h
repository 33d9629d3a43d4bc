// `TFormSwiadczeniodawcaDodaj`: the editor of one provider (a row of DANE_JEDNOSTKI), opened through
// EdytujSwiadczeniodawce; it reads and writes the row through registers/DaneSwiadczeniodawcy.h.
#pragma once

#include "platform/richedit/FormatToolbar.h"
#include "registers/DaneSwiadczeniodawcy.h"
#include "registers/EdytorRejestru.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QKeyEvent;

// What the provider editor starts from.
struct EdycjaSwiadczeniodawcy {
    enum class Tryb {
        Nowy,     // a new row (kod 0), starting from the texts below
        Zmiana,   // the row `idj`
        Domyslny, // the first row marked as the default provider, or a new one with the mark
    };
    Tryb tryb = Tryb::Nowy;
    int idj = 0;
    QString tekst;       // Nowy: the stamp as plain text with "<b>"/"<i>" tags (a number file's data)
    QString regon;       // Nowy
    QString kodMiejsca;  // Nowy

    static EdycjaSwiadczeniodawcy Nowego(const QString& tekst = {}, const QString& regon = {},
                                         const QString& kodMiejsca = {})
    {
        return {Tryb::Nowy, 0, tekst, regon, kodMiejsca};
    }
    static EdycjaSwiadczeniodawcy Zmiany(int idj) { return {Tryb::Zmiana, idj, {}, {}, {}}; }
    static EdycjaSwiadczeniodawcy Domyslnego() { return {Tryb::Domyslny, 0, {}, {}, {}}; }
};

// The provider editor prepared and shown modally; true when it saved.
bool EdytujSwiadczeniodawce(const EdycjaSwiadczeniodawcy& edycja);

class TFormSwiadczeniodawcaDodaj : public EdytorRejestru, public richedit::FormatButtons {
    Q_OBJECT
public:
    explicit TFormSwiadczeniodawcaDodaj(QWidget* parent = nullptr);

    // Prepares the window (EdytujSwiadczeniodawce shows it afterwards). A row that cannot be read is
    // reported and the window starts empty.
    void WypelnijFormularzSwiadczeniodawcy(const EdycjaSwiadczeniodawcy& edycja);
    bool Nowy() const { return m_tryb == EdycjaSwiadczeniodawcy::Tryb::Nowy; }
    // The provider as the window shows it (the stored key and mark kept).
    DaneSwiadczeniodawcy Dane() const;

    // "Zapisz": checks the REGON, writes the row and closes with 1. True when written; a refused
    // write is reported and the typed data stays.
    bool Button3Click() override;
    void WstawPlikZmien(int tag);   // picture "Wstaw / Zmień": Tag 1 logo, Tag 2 stamp picture
    void Button2Click(int tag);     // picture "Usuń": Tag 1 logo, Tag 2 stamp picture
    void AdvEdittNumerRegonChange();
    // Ctrl+B / Ctrl+I: tags around the focused short-name edit's selection. True when handled.
    bool FormShortCut(QKeyEvent* zdarzenie);

    // The stamp box's text: RTF, or plain text whose "<b>"/"<i>" tags become bold and italic
    // (::UstawTekstRTF with the print setting CentrujNaglowek); the cursor goes to the start.
    void UstawTekstRTF(const QString& tekst, bool jestRTF);
    // The whole stamp box as RTF.
    QString PobierzRTF() const;

    QLineEdit* AdvEditNazwaSkrot = nullptr;     // nazwa_skrot (Tag 10)
    QLineEdit* AdvEditPieczatka = nullptr;      // logo: stamp picture
    QPushButton* Button1 = nullptr;             // stamp picture "Wstaw / Zmień"
    QPushButton* Button2 = nullptr;             // stamp picture "Usuń"
    QLineEdit* AdvEditLogo = nullptr;           // logoSW: logo picture
    QPushButton* Button6 = nullptr;             // logo "Wstaw / Zmień"
    QPushButton* Button7 = nullptr;             // logo "Usuń"
    QTextEdit* RichEditText = nullptr;          // stamp text
    QLineEdit* AdvEdittNumerRegon = nullptr;    // umowa
    QLineEdit* AdvEdittKodMiejsca = nullptr;    // kod_miejsca
    QComboBox* AdvComboBoxDrukujZakres = nullptr;  // sw_drukuj_zakres

    richedit::FormatToolbar* Pasek = nullptr;   // the stamp's formatting toolbar

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EdycjaSwiadczeniodawcy::Tryb m_tryb = EdycjaSwiadczeniodawcy::Tryb::Nowy;
    DaneSwiadczeniodawcy m_wiersz; // the stored row the window started from (key and mark)
};

extern TFormSwiadczeniodawcaDodaj* FormSwiadczeniodawcaDodaj;
