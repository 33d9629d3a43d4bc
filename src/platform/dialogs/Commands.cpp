// Commands: a handler's error ends the handler and is shown, never crossing the event loop.
#include "platform/dialogs/Commands.h"

#include "platform/dialogs/Dialogs.h"

namespace dialogs {

bool runCommand(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (...) {
        showException(std::current_exception());
        return false;
    }
}

QString exceptionText(std::exception_ptr thrown)
{
    try {
        if (thrown)
            std::rethrow_exception(thrown);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return {};
}

void showException(std::exception_ptr thrown)
{
    error(exceptionText(thrown), applicationTitle());
}

} // namespace dialogs
