// The program's own dialogs behind the seam: Qt's message boxes, file and folder dialogs and
// modal windows. The program installs them at start; tests answer through a ScriptedResponder.
#pragma once

#include "platform/dialogs/Dialogs.h"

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

// How many dialogs of the seam are open now (nested ones counted each). A progress window
// (ProgressWindow.h) does not show while one opened after it is still open.
int openDialogs();

} // namespace dialogs
