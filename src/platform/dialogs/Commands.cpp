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
        // Taken inside the catch block, since current_exception() is null outside one.
        showException(std::current_exception());
        return false;
    }
}

QString exceptionText(std::exception_ptr thrown)
{
    // An exception_ptr can't be inspected directly, so it is rethrown for the catch clauses to
    // sort by type; rethrowing a null one is undefined.
    try {
        if (thrown)
            std::rethrow_exception(thrown);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return {};
}

namespace {
std::function<QString(std::exception_ptr)>& translator()
{
    // Built on first call, so setting it during static initialisation works too.
    static std::function<QString(std::exception_ptr)> t;
    return t;
}
} // namespace

void setExceptionTranslator(std::function<QString(std::exception_ptr)> t) { translator() = std::move(t); }

void showException(std::exception_ptr thrown)
{
    // Calling an empty std::function would throw, hence the test; a thrown int with no translator
    // gives an empty message.
    const QString text = translator() ? translator()(thrown) : QString();
    error(text.isEmpty() ? exceptionText(thrown) : text, applicationTitle());
}

} // namespace dialogs
