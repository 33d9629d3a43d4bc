// `TFormoprogramie`: the About window, what the program prints and a link to its web page.
#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

class TFormoprogramie : public QDialog {
    Q_OBJECT
public:
    explicit TFormoprogramie(QWidget* parent = nullptr);

    void Button4Click();

    QLabel* Image1 = nullptr;
    QLabel* HTMLabel1 = nullptr;
    QPushButton* Button4 = nullptr;

public slots:
    void reject() override; // "Zamknij", Escape and the close box: result 2
};

extern TFormoprogramie* Formoprogramie;

// The picture of the window, 200 × 132 pixels.
QPixmap ObrazekOProgramie();
