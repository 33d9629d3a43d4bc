// `TFormBazaPacjentow`: the patient list. Created once at start-up and kept until the program ends;
// its content comes with the work on its own window.
#pragma once

#include <QDialog>

class TFormBazaPacjentow : public QDialog {
    Q_OBJECT
public:
    explicit TFormBazaPacjentow(QWidget* parent = nullptr);
};

extern TFormBazaPacjentow* FormBazaPacjentow;
