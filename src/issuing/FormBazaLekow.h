// `TFormBazaLekow`: the drug base window. Created once at start-up and kept until the program ends;
// its content comes with the work on its own window.
#pragma once

#include <QDialog>

class TFormBazaLekow : public QDialog {
    Q_OBJECT
public:
    explicit TFormBazaLekow(QWidget* parent = nullptr);
};

extern TFormBazaLekow* FormBazaLekow;
