// `TFormPodsumowanieW`, "Informacja o wydruku": the pad chooser of a number-file import. It holds
// a summary of the file and one tickable item per pad; it knows nothing of files or sets.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QListView;
class ListaBloczkow;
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
    // The items as the list shows them: how many, the text of item n (from 1; empty beyond the
    // list), and a tick set or cleared as a click on its box does.
    int LiczbaPozycji() const;
    QString TekstPozycji(int n) const;
    void ZaznaczPozycje(int n, bool zaznaczona);

    void Button1Click();   // "+": ticks every item
    void Button2Click();   // "-": unticks every item
    void Button3Click();   // "Wybierz"

    QTabWidget* PageControl1 = nullptr;
    QLabel* LabelLNaz = nullptr;
    QLabel* LabelLRegon = nullptr;
    QLabel* LabelBloczkiLiczba = nullptr;
    QLabel* LabelReceptyLiczba = nullptr;
    // One tickable row per pad. A list over a model of its own: a file can hold half a million
    // pads, and an item object each would cost the window seconds and a hundred megabytes.
    QListView* CheckListBoxBloczki = nullptr;
    QPushButton* Button1 = nullptr;  // "+"
    QPushButton* Button2 = nullptr;  // "-"
    QPushButton* Button3 = nullptr;  // "Wybierz"
    QPushButton* Button4 = nullptr;  // "Zamknij"

protected:
    void reject() override;

private:
    ListaBloczkow* m_lista = nullptr;
};

extern TFormPodsumowanieW* FormPodsumowanieW;
