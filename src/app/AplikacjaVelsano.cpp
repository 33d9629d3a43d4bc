/*
 * Wraps event delivery in a catch-all: notify passes the base-class call to DostarczZObsluga, and
 * whatever escapes goes to PokazWyjatek.
 */
#include "app/AplikacjaVelsano.h"

#include "platform/dialogs/Commands.h"

#include <cstdio>

TAplikacja::TAplikacja(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool TAplikacja::notify(QObject* receiver, QEvent* event)
{
    return DostarczZObsluga([&] { return QApplication::notify(receiver, event); });
}

bool DostarczZObsluga(const std::function<bool()>& dostarcz)
{
    try {
        return dostarcz();
    } catch (...) {
        // Only the handler concerned ends; the event loop goes on.
        PokazWyjatek(std::current_exception());
        return false;
    }
}

void PokazWyjatek(std::exception_ptr wyjatek)
{
    // The text goes to the standard error first, so it is on record before the box appears.
    std::fprintf(stderr, "velsano: unhandled exception: %s\n", qPrintable(dialogs::exceptionText(wyjatek)));
    dialogs::showException(wyjatek);
}
