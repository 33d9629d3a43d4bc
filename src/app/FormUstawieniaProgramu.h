// `TFormUstawieniaProgramu`: the settings window. Edits the program options held in the settings
// variables, switches between the per-user and the portable settings file, and edits the three
// dimension sets of issued prescriptions. It writes no key itself; the exit does.
#pragma once

#include "data/Ustawienia.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
struct _ReceptyWymiary;

// Barcode scale kept within 50..150 per cent.
int OgraniczSkale(int skala);
// Whole number typed in a numeric edit; empty or not a number gives 0.
int LiczbaZPola(const QString& tekst);

// The portable switch: moves the settings file between the per-user folder and the program
// folder and carries `DataFile` and the update date into the file used from then on. Sets
// gPlikINI and gUstawieniaLokalne. False (with nothing switched) when the file cannot be made
// or removed; the caller says so.
bool WlaczUstawieniaLokalne();
bool WylaczUstawieniaLokalne();

// A folder edit with its browse button; the button opens the folder dialog with `tytul`.
class TEdycjaFolderu : public QWidget {
    Q_OBJECT
public:
    TEdycjaFolderu(const QString& tytul, QWidget* parent = nullptr);
    QString text() const;
    void setText(const QString& tekst);
    void Przegladaj();

    QLineEdit* Edycja = nullptr;
    QToolButton* Przycisk = nullptr;

private:
    QString m_tytul;
};

class TFormUstawieniaProgramu : public QDialog {
    Q_OBJECT
public:
    enum Strona { StronaOgolne = 1, StronaNadruk = 2, StronaPoczta = 3 };

    explicit TFormUstawieniaProgramu(QWidget* parent = nullptr);

    // The page to open on (1 "Ogólne", 2 the print-layout page, 3 "Poczta"); chooses set 0.
    void UstawStroneStartowa(int strona);
    // The set the print-layout page opens with (0, 1, 2); the issuing print window sets it.
    void UstawIndeksZestawu(int indeks);

    void FormActivate();
    void ButtonZapiszClick();
    void AdvOfficeComboBoxZestawChange();
    void Button1Click();
    void Button2Click();
    void CheckBoxeWusClick();
    void AdvEditDomainChange();

    // Hides or shows a control together with the label that names it.
    void PokazZEtykieta(QWidget* pole, bool widoczne);
    // The dimension set chosen in AdvOfficeComboBoxZestaw.
    _ReceptyWymiary& WybranyZestaw();

    QTabWidget* AdvOfficePagerDokumenty = nullptr;
    QWidget* AdvOfficePagerOgolne = nullptr;
    QWidget* AdvOfficePagePoczta = nullptr;
    QWidget* AdvOfficePageNadruk = nullptr;
    QWidget* AdvOfficePageZdjecia = nullptr;
    QWidget* AdvOfficePage1 = nullptr; // eWUŚ

    // "Ogólne"
    QCheckBox* AdvOfficeCheckBoxLokal = nullptr;
    QCheckBox* AdvOfficeCheckBoxSprawdzWersja = nullptr;
    QLineEdit* AdvEditSkala = nullptr;
    QLabel* LabelSkalaZakres = nullptr;
    TEdycjaFolderu* FolderLeki = nullptr;
    QCheckBox* AdvOfficeCheckBoxProponujAaktualizacje = nullptr;
    QCheckBox* AdvOfficeCheckBoxBLROff = nullptr;
    QGroupBox* AdvGroupBox2 = nullptr;
    QComboBox* AdvOfficeComboBoxOdzial = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* AdvEditJM = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QCheckBox* AdvOfficeCheckBoxNadruk = nullptr;
    QCheckBox* AdvOfficeCheckBoxWspolnePule = nullptr;
    QCheckBox* AdvOfficeCheckBoxblokuj100Proc = nullptr;
    QComboBox* AdvComboBoxPokazKomunikat = nullptr;
    TEdycjaFolderu* AdvDirectoryEditKopie = nullptr;
    QCheckBox* AdvOfficeCheckBoxLekiRecepturoweAllProfile = nullptr;
    QCheckBox* AdvOfficeCheckBoxHasloDomyslne = nullptr;

    // "Poczta"
    QLineEdit* AdvEditSMTPSerwer = nullptr;
    QLineEdit* AdvEditSMTPPort = nullptr;
    QLineEdit* AdvEditSMTPUser = nullptr;
    QLineEdit* AdvEditSMTPPass = nullptr;
    QLineEdit* AdvEditSMTPOd = nullptr;
    QLineEdit* AdvEditSMTPEmail = nullptr;

    // Print layout of issued prescriptions
    QComboBox* AdvOfficeComboBoxZestaw = nullptr;
    QLineEdit* AdvEditNazwa = nullptr;
    QLineEdit* AdvEditMargX = nullptr;
    QLineEdit* AdvEditMargY = nullptr;
    QLineEdit* AdvEditWysRec = nullptr;
    QLineEdit* AdvEditSzerRec = nullptr;
    QLineEdit* AdvEditWysRamkaSw = nullptr;
    QLineEdit* AdvEditPacWys = nullptr;
    QLineEdit* AdvEditWysRamOddzial = nullptr;
    QLineEdit* AdvEditWysRamkiDataW = nullptr;
    QLineEdit* AdvEditWysRamkiDataR = nullptr;
    QLineEdit* AdvEditOdstepStopka = nullptr;
    QLineEdit* AdvEditPacSzer = nullptr;
    QLineEdit* AdvEditLekiWysLinii = nullptr;
    QLineEdit* AdvEditLekiOdstep = nullptr;
    QCheckBox* AdvOfficeCheckBoxukryjDatewystawienia = nullptr;
    QPushButton* Button1 = nullptr;
    QCheckBox* AdvOfficeCheckBoxUzyjBold = nullptr;
    QLineEdit* AdvEditInterlinia = nullptr;

    // "Zdjęcia"
    QLineEdit* AdvEditFolder = nullptr;
    QPushButton* Button2 = nullptr;

    // "eWUŚ"
    QCheckBox* CheckBoxeWus = nullptr;
    QWidget* PaneleWUS = nullptr;
    QLineEdit* AdvEditLogin = nullptr;
    QLineEdit* AdvEditPass = nullptr;
    QComboBox* AdvComboBoxType = nullptr;
    QLineEdit* AdvEditIDSWD = nullptr;
    QComboBox* AdvEditDomain = nullptr;
    TEdycjaFolderu* AdvDirectoryeWus = nullptr;
    QCheckBox* CheckBoxAutoCheckUprawnienia = nullptr;
    QCheckBox* CheckBoxWersja3 = nullptr;

    QPushButton* ButtonZapisz = nullptr;
    QPushButton* Button4 = nullptr;

public slots:
    void reject() override; // "Zamknij" and the close box: result 2

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    int m_stronaStartowa = StronaOgolne;
    int m_indeksZestawu = 0;
    // Controls are filled once per showing: a folder dialog re-activates the window and must
    // not throw away what the user has typed so far.
    bool m_wypelnione = false;
};

extern TFormUstawieniaProgramu* FormUstawieniaProgramu;

// The road of the issuing print window: the settings window with its print-layout page shown and
// the given dimensions set chosen; the portable switch and the barcode scale are hidden for this
// showing only and come back afterwards, so no road loses controls for the rest of the run.
void PokazUstawieniaNadruku(int indeksZestawu);
