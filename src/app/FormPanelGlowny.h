// `TFormPanelGlowny`: the main window. Runs the one-time start-up on its first activation, keeps
// its caption and "Drukuj recepty..." in step with the data-file connection, offers the
// program's commands and asks before the program closes.
#pragma once

#include "app/AktualizacjaWersji.h"
#include "app/StartProgramu.h"
#include "data/MD5.h"

#include <QMainWindow>
#include <QString>
#include <QUrl>

class QCloseEvent;
class QGroupBox;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;

class TFormPanelGlowny : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormPanelGlowny(QWidget* parent = nullptr);

    // The start-up sequence; runs on the first activation only.
    void FormActivate();
    // Connects `DataFile`; the caption and "Drukuj recepty..." follow the result.
    void PolaczZBaza();
    // Ends the start-up: the configured printer with the paper of the forms-a-sheet choice.
    void UstawDrukarkeStartowa();

    void AdvToolBarButton1Click();              // "Zamknij", "Zamknij program"
    void AdvToolBarButton2Click();              // "Ustawienia programu", "Ustawienia programu..."
    void AdvToolBarButton3Click(QObject* sender); // "  Nowy plik  "; nullptr from the start-up
    void AdvToolBarButton4Click();              // "  Otwórz  "
    void AdvToolBarButton6Click();              // "Dokumentacja"
    void AdvToolBarButton7Click();              // "Drukarka"
    void AdvToolBarButton8Click();              // "O programie"
    void AdvToolBarButton11Click();
    void AdvToolBarButton12Click();             // "Drukuj recepty..."
    void SprawdzNowaWersja();                   // "Sprawdź czy jest nowa wersja"
    void ApplicationEvents1Help();              // F1
    void Image3Click();                         // the maker's logo
    void Image2Click();
    void Button1Click();
    void Wylijemail1Click();
    // The close event: asks "Czy zamknąć program?" and writes the settings on Yes.
    void FormClose(QCloseEvent* event);

    // The update check as the start-up runs it.
    bool SprawdzWersjeHTTP();

    QString NazwaProduktu;      // first part of the caption, set by the start-up
    // Where the start-up looks; tests point these at their own folders and server.
    FolderySystemowe Foldery;
    QUrl SerwerAktualizacji = kAdresSerweraAktualizacji;
    int CzasOczekiwaniaMs = kCzasOczekiwaniaAktualizacjiMs;

    QTabWidget* AdvToolBarPager = nullptr;
    QWidget* AdvPage1 = nullptr;  // "Plik"
    QWidget* AdvPage2 = nullptr;  // "Pomoc"
    QToolButton* AdvToolBarButton3 = nullptr;
    QToolButton* AdvToolBarButton4 = nullptr;
    QToolButton* AdvToolBarButton2 = nullptr;
    QToolButton* AdvToolBarButton7 = nullptr;
    QToolButton* AdvToolBarButton1 = nullptr;
    QToolButton* AdvToolBarButton6 = nullptr;
    QToolButton* AdvToolBarButton8 = nullptr;
    QToolButton* AdvToolBarButtonNowaWersja = nullptr;
    QLabel* HTMLabelOpis = nullptr;
    QPushButton* AdvGlowButtonDrukuj = nullptr;      // "Drukuj recepty..."
    QPushButton* AdvGlowButtonUstawienia = nullptr;  // "Ustawienia programu..."
    QPushButton* AdvGlowButtonZamknij = nullptr;     // "Zamknij program"
    QLabel* Image3 = nullptr;
    // A pop-up menu that no control shows; kept with its one item.
    QMenu* PopupMenu1 = nullptr;
    QAction* Wylijemail1 = nullptr;  // "Wyślij e-mail ..."
    TMD5 MD51;                       // the digest component the window carries; nothing calls it

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool m_start = true; // one-time start flag
    QString tytul(const QString& dopisek) const;
};

extern TFormPanelGlowny* FormPanelGlowny;
