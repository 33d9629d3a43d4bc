// `TFormPostepWydruku`: the page-range dialog of the print preview. Created once at start-up and kept until the program ends;
// its content comes with the work on its own window.
#pragma once

#include <QDialog>

class TFormPostepWydruku : public QDialog {
    Q_OBJECT
public:
    explicit TFormPostepWydruku(QWidget* parent = nullptr);
};

extern TFormPostepWydruku* FormPostepWydruku;
