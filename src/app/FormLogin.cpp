/*
 * Builds a small password dialog in code and hands the typed text back through a public field.
 * Each showing clears the box through FormActivate. The button copies the text to WpisaneHaslo
 * before it ends the dialog, so a caller can read the field once the dialog has returned 1.
 */
#include "app/FormLogin.h"
#include "platform/dialogs/Commands.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormLogin* FormLogin = nullptr;

TFormLogin::TFormLogin(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Logowanie do bazy danych"));
    auto* glowny = new QVBoxLayout(this);
    HTMLabel1 = new QLabel(QStringLiteral("Jeżeli nie ustawiałeś hasła to pozostaw pole puste.<BR>"
                                          "Opcje logowania dostępne są w menu <BR><B>Plik</B> -> "
                                          "<B>Ustawienia programu</B>"),
                           this);
    HTMLabel1->setTextFormat(Qt::RichText);
    glowny->addWidget(HTMLabel1);

    auto* haslo = new QHBoxLayout;
    AdvEditHaslo = new QLineEdit(this);
    AdvEditHaslo->setEchoMode(QLineEdit::Password);
    auto* etykieta = new QLabel(QStringLiteral("Hasło"), this);
    etykieta->setBuddy(AdvEditHaslo);
    haslo->addWidget(etykieta);
    haslo->addWidget(AdvEditHaslo, 1);
    glowny->addLayout(haslo);

    auto* dol = new QHBoxLayout;
    ButtonZapisz = new QPushButton(QStringLiteral("Zaloguj"), this);
    // As the default button it is pressed by Enter in the password box.
    ButtonZapisz->setDefault(true);
    dol->addStretch(1);
    dol->addWidget(ButtonZapisz);
    glowny->addLayout(dol);
    dialogs::connectCommand(ButtonZapisz, &QPushButton::clicked, this, &TFormLogin::ButtonZapiszClick);
}

void TFormLogin::showEvent(QShowEvent* e)
{
    FormActivate();
    QDialog::showEvent(e);
}

void TFormLogin::FormActivate()
{
    AdvEditHaslo->clear();
    AdvEditHaslo->setFocus();
}

void TFormLogin::ButtonZapiszClick()
{
    // Leaving the dialog by Esc skips this line, so the field then keeps the text of the last
    // confirmed entry.
    WpisaneHaslo = AdvEditHaslo->text();
    // 1 equals QDialog::Accepted; Esc ends the dialog with 0.
    done(1);
}

void TFormLogin::AdvOfficeCheckHasloDomyslneClick()
{
}
