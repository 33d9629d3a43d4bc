// `TFormPulaDodaj`: the number-pool editor. Created once at start-up and kept until the program ends;
// its content comes with the work on its own window.
#pragma once

#include <QDialog>

class TFormPulaDodaj : public QDialog {
    Q_OBJECT
public:
    explicit TFormPulaDodaj(QWidget* parent = nullptr);
};

extern TFormPulaDodaj* FormPulaDodaj;
