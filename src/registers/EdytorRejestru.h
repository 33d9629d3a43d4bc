// `EdytorRejestru`: the frame the provider and prescriber editors share — an "Ogólne" page whose
// grid the editor fills, and "Zapisz" / "Zamknij" below it ("Zamknij" closes with 2).
#pragma once

#include <QDialog>
#include <QString>

class QGridLayout;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

class EdytorRejestru : public QDialog {
    Q_OBJECT
public:
    // "Zapisz": writes the row and closes with 1. True when written.
    virtual bool Button3Click() = 0;

    QPushButton* Button3 = nullptr;  // "Zapisz"
    QPushButton* Button4 = nullptr;  // "Zamknij"

protected:
    EdytorRejestru(const QString& tytul, QWidget* parent);

    // The editor calls this last, once its fields are in `siatka`: the page and then the buttons
    // join the window, so the buttons also come last in the tab order. No push button of the
    // window takes Enter by itself afterwards.
    QVBoxLayout* zbudujUklad();

    QGridLayout* siatka = nullptr;  // of the "Ogólne" page

private:
    QTabWidget* m_strony = nullptr;
};
