// The application object: an exception that escapes an event handler is shown to the user
// and the program keeps running.
#pragma once

#include <QApplication>

#include <exception>

class TAplikacja : public QApplication {
    Q_OBJECT
public:
    TAplikacja(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the exception's text in an error box captioned with the application title.
void PokazWyjatek(std::exception_ptr wyjatek);
// The text shown for an exception; empty for one that carries no text.
QString TekstWyjatku(std::exception_ptr wyjatek);
