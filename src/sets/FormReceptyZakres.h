// `TFormReceptyZakres`: the set editor. Created once at start-up and kept until the program ends;
// its content comes with the work on its own window.
#pragma once

#include <QDialog>

class TFormReceptyZakres : public QDialog {
    Q_OBJECT
public:
    explicit TFormReceptyZakres(QWidget* parent = nullptr);
};

extern TFormReceptyZakres* FormReceptyZakres;
