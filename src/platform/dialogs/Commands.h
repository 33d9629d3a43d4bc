// Commands of the windows: every button, menu item, double click and other user action is
// connected through `connectCommand`, so that an error thrown by its handler ends only that
// handler, is shown to the user through the dialog seam, and never crosses Qt's event loop
// (Qt does not allow an exception to unwind through a signal emission).
//
// How to use it (in a window's constructor, instead of QObject::connect):
//
//     dialogs::connectCommand(ButtonZapisz, &QPushButton::clicked, this, &TFormLogin::ButtonZapiszClick);
//     dialogs::connectCommand(ButtonUsun, &QPushButton::clicked, this, [this] { ButtonUsunClick(); });
//     dialogs::connectCommand(Grid, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { ... });
//
// - `sender` and `signal` as for QObject::connect; `context` is the window: the connection ends
//   when it is destroyed, and a member-function handler is called on it.
// - `handler`: a member function of the context's class or any callable (a lambda). It takes
//   either all of the signal's arguments or none of them (a clicked(bool) handler may ignore
//   the bool).
// - What the handler throws (std::exception, jet::DatabaseError, anything) is caught; its text
//   is shown in an error box captioned with the application title (dialogs::error), and the
//   handler simply ends there. The program goes on as if the handler had returned.
// - A handler that changes a dataset (edit/insert ... post) holds a `jet::EditGuard` for it, so
//   that a failed post leaves the dataset in browse state before the error is shown.
// - A handler that wants its own Polish message for an expected failure still catches it
//   itself; the connector is the net for everything else. The application object's notify()
//   stays the last net only, for events that are not commands.
// - Connections that only keep widgets in step (enabling a box when another is checked, a
//   selection follower that reads no data) may stay plain QObject::connect.
#pragma once

#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace dialogs {

// Runs one command handler. What it throws is shown (showException) and the call returns
// false; true when the handler returned normally. For code that runs a command outside a
// signal (a shortcut handled in an event filter, a test).
bool runCommand(const std::function<void()>& handler);

// The text of an exception: what() of a std::exception (jet::DatabaseError included), empty
// for anything else or for no exception.
QString exceptionText(std::exception_ptr thrown);
// Shows the exception's text in an error box captioned with the application title.
void showException(std::exception_ptr thrown);
// A higher layer that knows an exception better gives its text for the user (the data layer
// turns a data file's error into its reason in Polish); an empty text: not its kind, what()
// is shown.
void setExceptionTranslator(std::function<QString(std::exception_ptr)> translator);

namespace detail {

template <typename Context, typename Handler, typename... Args>
void callHandler(Context* context, Handler& handler, Args&... args)
{
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        if constexpr (std::is_invocable_v<Handler, Context*, Args&...>)
            std::invoke(handler, context, args...);
        else
            std::invoke(handler, context);
    } else {
        if constexpr (std::is_invocable_v<Handler&, Args&...>)
            std::invoke(handler, args...);
        else
            std::invoke(handler);
    }
}

} // namespace detail

// Connects a user action to its handler through runCommand (see the top of this file).
template <typename Sender, typename Signal, typename Context, typename Handler>
QMetaObject::Connection connectCommand(Sender* sender, Signal signal, Context* context, Handler handler,
                                       Qt::ConnectionType type = Qt::AutoConnection)
{
    return QObject::connect(
        sender, signal, context,
        [context, handler](auto&&... args) mutable {
            runCommand([&] { detail::callHandler(context, handler, args...); });
        },
        type);
}

} // namespace dialogs
