// `TFormDaneRecepty`: the prescription-content window. Created once at start-up and kept until the program ends;
// its content comes with the work on its own window.
#pragma once

#include <QDialog>

class TFormDaneRecepty : public QDialog {
    Q_OBJECT
public:
    explicit TFormDaneRecepty(QWidget* parent = nullptr);
};

extern TFormDaneRecepty* FormDaneRecepty;
