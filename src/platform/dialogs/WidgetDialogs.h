// The program's own dialogs behind the seam: Qt's message boxes, file and folder dialogs and
// modal windows. The program installs them at start; tests answer through a ScriptedResponder.
#pragma once

#include "platform/dialogs/Dialogs.h"

namespace dialogs {

class WidgetResponder : public Responder {
public:
    QVariant respond(const Request& request) override;
};

// Makes the widget dialogs answer every dialog no test responder takes. Call once after the
// application object is made.
void installWidgetDialogs();

} // namespace dialogs
