// `TFormCreateWydruk`: the rich-text test printout window. Created once at start-up and kept until the program ends;
// its content comes with the work on its own window.
#pragma once

#include <QDialog>

class TFormCreateWydruk : public QDialog {
    Q_OBJECT
public:
    explicit TFormCreateWydruk(QWidget* parent = nullptr);
};

extern TFormCreateWydruk* FormCreateWydruk;
