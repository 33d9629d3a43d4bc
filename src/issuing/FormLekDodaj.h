// `TFormLekDodaj`: the drug editor. Created once at start-up and kept until the program ends;
// its content comes with the work on its own window.
#pragma once

#include <QDialog>

class TFormLekDodaj : public QDialog {
    Q_OBJECT
public:
    explicit TFormLekDodaj(QWidget* parent = nullptr);
};

extern TFormLekDodaj* FormLekDodaj;
