// `TFormPodsumowanieW`, "Informacja o wydruku": the pad chooser of a number-file import. It holds
// a summary of the file and one tickable item per pad; it knows nothing of files or sets.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

class TFormPodsumowanieW : public QDialog {
    Q_OBJECT
public:
    explicit TFormPodsumowanieW(QWidget* parent = nullptr);

    void UstawPodsumowanie(const QString& nazwa, const QString& regon, int liczbaBloczkow, qint64 liczbaRecept);
    // With `wyczysc` empties the list (the other arguments are ignored); otherwise appends an
    // unticked item "pula " + numer + " [" + ilosc + "] " + tekst1 + " " + tekst2.
    void DodajPozycje(const QString& tekst1, int numer, int ilosc, bool wyczysc, const QString& tekst2 = {});
    // Whether item n (from 1) is ticked; false for n beyond the list.
    bool PozycjaZaznaczona(int n) const;

    void Button1Click();   // "+": ticks every item
    void Button2Click();   // "-": unticks every item
    void Button3Click();   // "Wybierz"

    QTabWidget* PageControl1 = nullptr;
    QLabel* LabelLNaz = nullptr;
    QLabel* LabelLRegon = nullptr;
    QLabel* LabelBloczkiLiczba = nullptr;
    QLabel* LabelReceptyLiczba = nullptr;
    QListWidget* CheckListBoxBloczki = nullptr;
    QPushButton* Button1 = nullptr;  // "+"
    QPushButton* Button2 = nullptr;  // "-"
    QPushButton* Button3 = nullptr;  // "Wybierz"
    QPushButton* Button4 = nullptr;  // "Zamknij"

protected:
    void reject() override;
};

extern TFormPodsumowanieW* FormPodsumowanieW;
