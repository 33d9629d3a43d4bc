// `TFormPodsumowanieW`: the pad chooser of a number-file import. Created once at start-up and kept until the program ends;
// its content comes with the work on its own window.
#pragma once

#include <QDialog>

class TFormPodsumowanieW : public QDialog {
    Q_OBJECT
public:
    explicit TFormPodsumowanieW(QWidget* parent = nullptr);
};

extern TFormPodsumowanieW* FormPodsumowanieW;
