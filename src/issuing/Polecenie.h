// Connecting a command (button, menu item, double click) of the issuing windows: the handler
// runs, whatever it throws is shown through the dialog seam, and nothing crosses the event loop.
#pragma once

#include "platform/dialogs/Dialogs.h"

#include <QObject>
#include <exception>

template <class Nadawca, class Sygnal, class Funkcja>
void PolaczPolecenie(Nadawca* nadawca, Sygnal sygnal, QObject* kontekst, Funkcja f)
{
    QObject::connect(nadawca, sygnal, kontekst, [f](auto&&...) {
        try {
            f();
        } catch (const std::exception& e) {
            dialogs::message(QString::fromUtf8(e.what()));
        }
    });
}
