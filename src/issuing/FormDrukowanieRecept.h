// `TFormDrukowanieRecept`: the window that prints issued prescriptions. Created once at start-up and kept until the program ends;
// its content comes with the work on its own window.
#pragma once

#include <QDialog>

class TFormDrukowanieRecept : public QDialog {
    Q_OBJECT
public:
    explicit TFormDrukowanieRecept(QWidget* parent = nullptr);
};

extern TFormDrukowanieRecept* FormDrukowanieRecept;
