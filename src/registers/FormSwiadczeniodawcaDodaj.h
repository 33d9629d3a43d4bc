// `TFormSwiadczeniodawcaDodaj`: the editor of one provider (a row of DANE_JEDNOSTKI). Its stamp
// routines are thin wrappers over registers/Pieczatka.h, which other windows call directly.
#pragma once

#include "registers/EdytorRejestru.h"

#include <QColor>
#include <QIcon>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QToolButton;
class QKeyEvent;

// Edits whose dynamic property "Tag" is 10 take the "<b>"/"<i>" shortcuts (OtoczZaznaczenieZnacznikami).
inline constexpr char WlasciwoscTag[] = "Tag";
inline constexpr int TagZnaczniki = 10;

// The picture of a paragraph alignment for the stamp toolbars: four lines flush left, centred
// or flush right, drawn in `kolor`, so it shows whatever fonts are installed.
QIcon IkonaWyrownania(Qt::Alignment wyrownanie, const QColor& kolor);

class TFormSwiadczeniodawcaDodaj : public EdytorRejestru {
    Q_OBJECT
public:
    explicit TFormSwiadczeniodawcaDodaj(QWidget* parent = nullptr);

    // Prepares the window: `nowy` inserts on save; `domyslny` edits the row with kod = 100
    // instead of the current row of ADOQueryJednostki.
    void WypelnijFormularzSwiadczeniodawcy(bool nowy, bool domyslny);
    bool Nowy() const { return m_nowy; }
    bool Domyslny() const { return m_domyslny; }

    // "Zapisz": checks the REGON, writes the row and closes with 1. True when written; a refused
    // write is reported and leaves no pending change in the query.
    bool Button3Click() override;
    void WstawPlikZmien(int tag);   // picture "Wstaw / Zmień": Tag 1 logo, Tag 2 stamp picture
    void Button2Click(int tag);     // picture "Usuń": Tag 1 logo, Tag 2 stamp picture
    void AdvEdittNumerRegonChange();
    void RichEditTextSelectionChange();
    // A toolbar button: FormatujZaznaczenie with the button's Tag and the buttons' states.
    void btnBoldClick(QToolButton* przycisk);
    // Ctrl+B / Ctrl+I: tags around the focused edit's selection. True when the key was handled.
    bool FormShortCut(QKeyEvent* zdarzenie);

    // The whole content of the box (RichEditText when null) as RTF (::PobierzRTF).
    QString PobierzRTF(QTextEdit* pole = nullptr);
    // Puts a stamp text into the box (RichEditText when null): RTF as rich text, or plain text
    // whose "<b>", "</b>", "<i>", "</i>" tags become bold and italic (::UstawTekstRTF with the
    // print setting CentrujNaglowek); the cursor goes to the start.
    void UstawTekstRTF(QTextEdit* pole, const QString& tekst, bool jestRTF);
    // Wraps the selection of a focused QLineEdit with Tag 10 in the two tags.
    void OtoczZaznaczenieZnacznikami(QWidget* kontrolka, const QString& otwarcie, const QString& zamkniecie);
    // One toolbar action on the selection of the box (RichEditText when null). Tag 5: alignment
    // (0 left, 1 centre, 2 right); 10: colour dialog; 20: font dialog; 30/31: first-line indent
    // down/up by 10; any other: the style becomes exactly bold/italic/underline.
    void FormatujZaznaczenie(int tag, int wyrownanie, bool pogrubienie, bool kursywa, bool podkreslenie,
                             QTextEdit* pole = nullptr);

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
    QPlainTextEdit* MemoFromRTFPom = nullptr;   // hidden: splits the stamp into plain lines

    QToolButton* btnBold = nullptr;
    QToolButton* btnItalic = nullptr;
    QToolButton* btnUnderline = nullptr;
    QToolButton* btnFontColor = nullptr;
    QToolButton* btnLeft = nullptr;
    QToolButton* btnCenter = nullptr;
    QToolButton* btnRight = nullptr;
    QToolButton* btnFont = nullptr;

    // The stamp of RichEditText split into plain lines (::LiniePieczatki), also left in MemoFromRTFPom.
    QStringList LiniePieczatki();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_nowy = false;
    bool m_domyslny = false;
};

extern TFormSwiadczeniodawcaDodaj* FormSwiadczeniodawcaDodaj;
