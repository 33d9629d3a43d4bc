// A Responder for tests: records every dialog shown and answers from a queue.
// A dialog for which no answer is queued is recorded as unexpected.
#pragma once

#include "platform/dialogs/Dialogs.h"

#include <deque>
#include <functional>

namespace dialogs {

class ScriptedResponder : public Responder {
public:
    using Handler = std::function<QVariant(const Request&)>;

    ScriptedResponder();
    ~ScriptedResponder() override;

    // Queue the answer to the next dialog of the given kind.
    void expect(Kind kind, QVariant answer = {});
    void expect(Kind kind, Handler handler);
    // Shorthands.
    void expectMessage() { expect(Kind::Message); }
    void expectQuestion(int answer) { expect(Kind::Question, answer); }
    void expectTask(int buttonIndex) { expect(Kind::Task, buttonIndex); }
    void expectFile(Kind kind, const QString& path) { expect(kind, path); }
    // A save dialog answered with a path and the 0-based index of the chosen filter entry.
    void expectSaveWithFilter(const QString& path, int filterIndex)
    {
        expect(Kind::SaveFile, QVariantList{path, filterIndex});
    }
    void expectOkCancel(int answer) { expect(Kind::OkCancel, answer); }
    // A modal window: the handler drives it and returns its result code.
    void expectModal(std::function<int(QDialog*)> handler);

    QVariant respond(const Request& request) override;

    const std::vector<Request>& shown() const { return m_shown; }
    QStringList texts() const; // the texts of every dialog shown, in order
    QStringList unexpected() const { return m_unexpected; }
    bool allAnswered() const { return m_queue.empty(); }
    void clear();

protected:
    // Called for a dialog nobody queued an answer for; tests turn it into a failure.
    virtual void onUnexpected(const QString& what) { m_unexpected << what; }

private:
    struct Expected { Kind kind; Handler handler; };
    std::deque<Expected> m_queue;
    std::vector<Request> m_shown;
    QStringList m_unexpected;
    Responder* m_previous = nullptr;
};

QString kindName(Kind kind);

} // namespace dialogs
