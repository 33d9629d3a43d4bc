// `TFormDrukowanieRecept` ("Podgląd wydruku"): previews and prints issued documents (issued
// prescriptions, e-prescription or e-referral information sheets), one to three a printer sheet,
// with the sheet's orientation, alignment, frame, dimensions set, printer and tray. Created once
// at start-up; nothing in the program opens it. The opener fills the documents (listaRecept, or
// one of the two sheet modes over gERecepty), pacjent, wystawca and pozycja, then shows it
// modally; the result is 1 when the user confirmed that the prescriptions printed.
#pragma once

#include "data/RekordyRecept.h"
#include "issuing/SkladArkusza.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class TComboBoxNaZadanie;
class TGrupaOpcji;

// The preview area: paints through the window's handler.
class TPolePodgladu : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    std::function<void(QPainter&)> rysuj;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class TFormDrukowanieRecept : public QDialog {
    Q_OBJECT
public:
    explicit TFormDrukowanieRecept(QWidget* parent = nullptr);

    // Set by the program's start-up: shows the settings window on its print-layout page with the
    // given dimensions set chosen (this folder knows nothing of the settings window).
    static inline std::function<void(int indeksZestawu)> otworzUstawieniaNadruku;

    // Members the opener sets and reads.
    bool trybERecepty = false;
    bool trybESkierowania = false;
    _ReceptyLista listaRecept;
    _PacjentInfo pacjent;
    _ReceptaWystawcaInfo wystawca;
    _ReceptaInfo receptaE;
    int pozycja = 0;
    double szerokoscStrony = 0;
    double wysokoscStrony = 0;
    double punktowNaMm = 0;
    bool blokada = false;
    bool wstrzymaj = false;
    bool bezPytania = false;
    bool wydrukowano = false;
    // Tests: replaces the drawer of the mode in the preview and the printout when set.
    RysownikDokumentu rysownik;

    // Handlers.
    void FormActivate();
    void FormClose();
    void Panel1Resize();
    void PaintBoxSzerPaint(QPainter& painter);
    void Button1Click();
    void AdvOfficeRadioGroupKartkaClick();
    void AdvOfficeRadioGroupAlignHClick();
    void AdvOfficeRadioGroupRamkaClick();
    void AdvOfficeCheckBoxNadrukClick();
    void AdvOfficeComboBoxZestawChange();
    void Button2Click();
    void AdvComboBoxPodajnikiDropDown();
    void ButtonNextClick(QObject* sender);
    void ButtonDrukujClick();
    void Button3Click();

    // Routines.
    void OdswiezDaneDrukarki();
    void WypelnijListeZestawow();
    void RysujPodglad(QPainter& painter, const QSize& pole);
    TrybDokumentow Tryb() const;
    int LiczbaDokumentow() const;
    // The window's choices as the sheet composition takes them.
    OpcjeArkusza Opcje() const;
    // The twelve settings variables from the controls (printing and closing).
    void ZapiszOpcje();
    // `pozycja` back into the list: at most the last document, at least 0.
    void PoprawPozycje();
    // The preview file the paint keeps in step with the picture.
    static QString PlikPodgladu();

    QTabWidget* AdvOfficePager1 = nullptr;
    QGroupBox* AdvGroupBoxDrukarka = nullptr;
    QLabel* HTMLabelProfil = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* LabelPodajniki = nullptr;
    TComboBoxNaZadanie* AdvComboBoxPodajniki = nullptr;
    QGroupBox* AdvGroupBoxUstawienia = nullptr;
    TGrupaOpcji* AdvOfficeRadioGroupKartka = nullptr;
    TGrupaOpcji* AdvOfficeRadioGroupLiczbaKartek = nullptr;
    TGrupaOpcji* AdvOfficeRadioGroupAlignH = nullptr;
    TGrupaOpcji* AdvOfficeRadioGroupAlignV = nullptr;
    TGrupaOpcji* AdvOfficeRadioGroupRamka = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* AdvOfficeComboBoxZestaw = nullptr;
    QPushButton* Button2 = nullptr;
    QCheckBox* AdvOfficeCheckBoxPESEL = nullptr;
    QCheckBox* AdvOfficeCheckBoxNadruk = nullptr;
    QCheckBox* AdvOfficeCheckBoxSwDane = nullptr;
    QCheckBox* AdvOfficeCheckBoxSwKod = nullptr;
    QCheckBox* AdvOfficeCheckBoxLekarzDane = nullptr;
    QCheckBox* AdvOfficeCheckBoxLekarzKod = nullptr;
    QLabel* HTMLabelLiczbaKartek = nullptr;
    QPushButton* ButtonDrukuj = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* ButtonPrev = nullptr;
    QLabel* LabelStronaPodglad = nullptr;
    QPushButton* ButtonNext = nullptr;
    QLabel* LabelKomunikat = nullptr;
    QCheckBox* AdvOfficeCheckBoxPinWithPESEL = nullptr;
    QCheckBox* ShowPacjentaAdres = nullptr;
    QCheckBox* ShowPacjentaTelefon = nullptr;
    QCheckBox* ShowBadaniaWykonane = nullptr;
    QCheckBox* ShowWynikiBadan = nullptr;
    QCheckBox* ShowZalaczniki = nullptr;
    QGroupBox* AdvGroupBox7 = nullptr;
    QGroupBox* AdvGroupBoxPodglad = nullptr;
    QFrame* Panel1 = nullptr;
    TPolePodgladu* PaintBoxSzer = nullptr;

public slots:
    void done(int wynik) override;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

private:
    QImage m_ostatniPodglad;   // the picture last written to the preview file
};

extern TFormDrukowanieRecept* FormDrukowanieRecept;
