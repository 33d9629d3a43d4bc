// `TFormImportCSV`: the patient CSV import window. Created once at start-up and kept until the program ends;
// its content comes with the work on its own window.
#pragma once

#include <QDialog>

class TFormImportCSV : public QDialog {
    Q_OBJECT
public:
    explicit TFormImportCSV(QWidget* parent = nullptr);
};

extern TFormImportCSV* FormImportCSV;
