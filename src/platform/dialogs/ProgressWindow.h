// The progress window of a long task the program runs in its own loop (an import, a store), with
// a stop button. Every question the task raises on the way can be answered while it is due,
// shown or gone.
#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace dialogs {

// Made when the task starts, stepped by the task's own loop, gone when the task ends. It never
// shows itself from a timer: a timer fires inside the event loop of a question the task has
// raised, and a window-modal progress shown there blocks that question (its sibling), so no
// click or key reaches it. It shows from step() instead, once `showAfterMs` have passed and while
// no dialog of the seam opened after it is still open; shown, it is the window every dialog of
// the seam opens over. Its stop button takes no focus, so Space and Enter meant for a question
// stop nothing; a click on it, Escape or the close box stop. While it shows, the hourglass of the
// task gives way to the arrow, and comes back when it goes.
class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int showAfterMs = 500;
    static constexpr int updateEveryMs = 100;

    ProgressWindow(const QString& title, const QString& label, qint64 total, QWidget* parent,
                   const QString& stopText = QStringLiteral("Przerwij"));
    ~ProgressWindow() override;

    // `done` of the total; shows the window when it is due and, at most every updateEveryMs,
    // moves the bar and lets the window paint and take a click. False once the user stopped.
    bool step(qint64 done);
    bool stopped() const { return m_stopped; }

    QString labelText() const;
    int value() const;
    int maximum() const;
    QPushButton* stopButton() const { return m_stop; }

protected:
    // Escape and the close box stop, as the stop button does.
    void reject() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void stop();
    void arrow(bool on);

    QLabel* m_label = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_stop = nullptr;
    QElapsedTimer m_since;      // since the window was made
    QElapsedTimer m_lastUpdate; // since the bar last moved
    qint64 m_total = 1;
    int m_dialogsBefore = 0;    // dialogs of the seam open when the window was made
    bool m_stopped = false;
    bool m_arrow = false;       // the arrow pushed over the task's hourglass
};

} // namespace dialogs
