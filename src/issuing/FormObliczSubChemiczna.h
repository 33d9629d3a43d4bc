// `TFormObliczSubChemiczna`: the template window "Dodawanie szablonów". Created once at start-up and kept until the program ends;
// its content comes with the work on its own window.
#pragma once

#include <QDialog>

class TFormObliczSubChemiczna : public QDialog {
    Q_OBJECT
public:
    explicit TFormObliczSubChemiczna(QWidget* parent = nullptr);
};

extern TFormObliczSubChemiczna* FormObliczSubChemiczna;
