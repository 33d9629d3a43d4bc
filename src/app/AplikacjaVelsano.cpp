#include "app/AplikacjaVelsano.h"

#include "platform/dialogs/Dialogs.h"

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

QString TekstWyjatku(std::exception_ptr wyjatek)
{
    try {
        if (wyjatek)
            std::rethrow_exception(wyjatek);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return {};
}

void PokazWyjatek(std::exception_ptr wyjatek)
{
    const QString tekst = TekstWyjatku(wyjatek);
    std::fprintf(stderr, "velsano: unhandled exception: %s\n", qPrintable(tekst));
    dialogs::error(tekst, dialogs::applicationTitle());
}
