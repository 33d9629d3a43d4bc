// `TFormBadanieTyp`: the examination-type window. Created once at start-up and kept until the program ends;
// its content comes with the work on its own window.
#pragma once

#include <QDialog>

class TFormBadanieTyp : public QDialog {
    Q_OBJECT
public:
    explicit TFormBadanieTyp(QWidget* parent = nullptr);
};

extern TFormBadanieTyp* FormBadanieTyp;
