// `TFormDrukRecept`: the print window with the list of prescription sets. Created once at start-up and kept until the program ends;
// its content comes with the work on its own window.
#pragma once

#include <QDialog>

class TFormDrukRecept : public QDialog {
    Q_OBJECT
public:
    explicit TFormDrukRecept(QWidget* parent = nullptr);
};

extern TFormDrukRecept* FormDrukRecept;
