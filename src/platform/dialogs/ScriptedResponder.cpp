/*
 * Stands in for the program's dialogs while an object lives: the constructor installs it as
 * responder, the destructor puts the earlier one back. Both expect() forms and expectModal()
 * append a kind and a handler to one queue, which respond() consumes strictly in order.
 */
#include "platform/dialogs/ScriptedResponder.h"

namespace dialogs {

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Message: return QStringLiteral("message");
    case Kind::Error: return QStringLiteral("error");
    case Kind::Question: return QStringLiteral("question");
    case Kind::Task: return QStringLiteral("task");
    case Kind::OpenFile: return QStringLiteral("open file");
    case Kind::SaveFile: return QStringLiteral("save file");
    case Kind::Folder: return QStringLiteral("folder");
    case Kind::Modal: return QStringLiteral("modal window");
    case Kind::OkCancel: return QStringLiteral("ok/cancel");
    }
    return {};
}

ScriptedResponder::ScriptedResponder() : m_previous(responder()) { setResponder(this); }

ScriptedResponder::~ScriptedResponder()
{
    // Another responder installed since then stays in place, so nested ones should end in reverse
    // order.
    if (responder() == this)
        setResponder(m_previous);
}

void ScriptedResponder::expect(Kind kind, QVariant answer)
{
    m_queue.push_back({kind, [answer](const Request&) { return answer; }});
}

void ScriptedResponder::expect(Kind kind, Handler handler)
{
    m_queue.push_back({kind, std::move(handler)});
}

void ScriptedResponder::expectModal(std::function<int(QDialog*)> handler)
{
    m_queue.push_back({Kind::Modal, [handler](const Request& r) { return QVariant(handler(r.window)); }});
}

QVariant ScriptedResponder::respond(const Request& request)
{
    m_shown.push_back(request);
    // Only the front entry is compared and a mismatch leaves it queued: with Question queued, an
    // Error is reported and the next Question still gets its answer.
    if (m_queue.empty() || m_queue.front().kind != request.kind) {
        onUnexpected(QStringLiteral("unexpected %1: %2").arg(kindName(request.kind), request.text));
        // Safe defaults: nothing chosen, nothing confirmed.
        switch (request.kind) {
        case Kind::Question: return Cancel;
        case Kind::Task: return -1;
        case Kind::OkCancel: return Cancel;
        // A valid 0 (QDialog::Rejected), since execModal() would read an invalid answer as
        // window->result().
        case Kind::Modal: return 0;
        default: return {};
        }
    }
    // Taken off before the handler runs, so a dialog the handler itself raises meets the next
    // entry.
    Expected e = std::move(m_queue.front());
    m_queue.pop_front();
    return e.handler(request);
}

QStringList ScriptedResponder::texts() const
{
    QStringList out;
    for (const Request& r : m_shown)
        out << r.text;
    return out;
}

void ScriptedResponder::clear()
{
    m_queue.clear();
    m_shown.clear();
    m_unexpected.clear();
}

} // namespace dialogs
