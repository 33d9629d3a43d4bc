// `TFormLogin`: asks for the database password. Created at start-up; no command opens it.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

class TFormLogin : public QDialog {
    Q_OBJECT
public:
    explicit TFormLogin(QWidget* parent = nullptr);

    void FormActivate();
    void ButtonZapiszClick();
    void AdvOfficeCheckHasloDomyslneClick();

    QLabel* HTMLabel1 = nullptr;
    QLineEdit* AdvEditHaslo = nullptr;
    QPushButton* ButtonZapisz = nullptr;

    QString WpisaneHaslo; // the last password typed

protected:
    // Emptied at every showing; switching to another program and back keeps what was typed.
    void showEvent(QShowEvent* e) override;
};

extern TFormLogin* FormLogin;
