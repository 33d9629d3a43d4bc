// The application object: an exception that escapes an event handler is shown to the user
// and the program keeps running.
#pragma once

#include <QApplication>

#include <exception>
#include <functional>

class TAplikacja : public QApplication {
    Q_OBJECT
public:
    TAplikacja(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Runs one delivery of an event; an exception that escapes it is shown and the delivery counts
// as not handled. The application object delivers every event through it.
bool DostarczZObsluga(const std::function<bool()>& dostarcz);
// Shows the exception's text in an error box captioned with the application title.
void PokazWyjatek(std::exception_ptr wyjatek);
// The text shown for an exception; empty for one that carries no text.
QString TekstWyjatku(std::exception_ptr wyjatek);
