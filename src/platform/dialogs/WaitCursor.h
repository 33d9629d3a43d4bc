// `TWaitCursor`: shows the hourglass for the lifetime of the object and puts the previous
// cursor back when it ends, for operations that keep the user waiting.
#pragma once

#include <QGuiApplication>
#include <QCursor>

class TWaitCursor {
public:
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};
