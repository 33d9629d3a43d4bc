// `TFormPrzelew`: the hidden print host that lays the print list out into pages. Created once at start-up and kept until the program ends;
// its content comes with the work on its own window.
#pragma once

#include <QDialog>

class TFormPrzelew : public QDialog {
    Q_OBJECT
public:
    explicit TFormPrzelew(QWidget* parent = nullptr);
};

extern TFormPrzelew* FormPrzelew;
