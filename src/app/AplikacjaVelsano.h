// The application object: an exception that escapes an event handler is shown to the user
// and the program keeps running. This is the last net only: commands are connected through
// dialogs::connectCommand (platform/dialogs/Commands.h), which shows their errors itself.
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
// Shows the exception's text in an error box captioned with the application title, and notes
// it on the standard error: something escaped that no command caught.
void PokazWyjatek(std::exception_ptr wyjatek);
