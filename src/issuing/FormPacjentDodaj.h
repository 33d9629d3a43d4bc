// `TFormPacjentDodaj`: the patient editor. Created once at start-up and kept until the program ends;
// its content comes with the work on its own window.
#pragma once

#include <QDialog>

class TFormPacjentDodaj : public QDialog {
    Q_OBJECT
public:
    explicit TFormPacjentDodaj(QWidget* parent = nullptr);
};

extern TFormPacjentDodaj* FormPacjentDodaj;
