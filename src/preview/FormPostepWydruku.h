// `TFormPostepWydruku`: the page-range dialog of the print preview ("Wydruk"). The caller sets
// the page count, shows it modally and on the result 1 reads the choice and the range.
#pragma once

#include <QDialog>

class QRadioButton;
class QSpinBox;
class QPushButton;
class QTabWidget;

class TFormPostepWydruku : public QDialog {
    Q_OBJECT
public:
    explicit TFormPostepWydruku(QWidget* parent = nullptr);

    // The choice of the last confirmed showing: 1 all pages, 2 the current page, 3 from the
    // current page to the end, 4 the range odStrony … doStrony.
    int wyborZakresu = 1;
    int liczbaStronWydruku = 0;
    int odStrony = 0;
    int doStrony = 0;

    void FormActivate();
    void AdvOfficeRadioButton2Click();
    void Button3Click();

    QTabWidget* AdvOfficePager1 = nullptr;
    QRadioButton* AdvOfficeRadioButton2 = nullptr;   // "Wszystkie strony"
    QRadioButton* AdvOfficeRadioButton1 = nullptr;   // "Bieżąca strona"
    QRadioButton* AdvOfficeRadioButton3 = nullptr;   // "Od bieżącej strony"
    QRadioButton* AdvOfficeRadioButtonWybranyZakres = nullptr;
    QSpinBox* AdvSpinEditOd = nullptr;
    QSpinBox* AdvSpinEditDo = nullptr;
    QPushButton* Button3 = nullptr;   // "Drukuj"
    QPushButton* Button4 = nullptr;   // "Anuluj"

protected:
    void showEvent(QShowEvent* event) override;
};

extern TFormPostepWydruku* FormPostepWydruku;
