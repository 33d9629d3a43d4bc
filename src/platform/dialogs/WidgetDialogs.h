// The program's own dialogs behind the seam: Qt's message boxes, file and folder dialogs and
// modal windows. The program installs them at start; tests answer through a ScriptedResponder.
#pragma once

#include "platform/dialogs/Dialogs.h"

class QProgressDialog;
class QWidget;

namespace dialogs {

class WidgetResponder : public Responder {
public:
    QVariant respond(const Request& request) override;
};

// Makes the widget dialogs answer every dialog no test responder takes. Call once after the
// application object is made.
void installWidgetDialogs();

// The window every dialog of the seam opens over: the modal window in front (a progress window,
// an editor), else the active window, never a hidden one; none when neither is shown. A dialog
// without a parent is stacked as the window manager likes (on X11 transient for a window of the
// program that is never mapped) and can open behind the progress window the user is watching.
QWidget* parentWindow();

// Gives a progress window its stop button: a click or Escape stops, Enter never does. The
// window has no default button, so a key meant for a question that has not come to the front
// yet cannot stop the work behind it.
void setStopButton(QProgressDialog& window, const QString& text);

} // namespace dialogs
