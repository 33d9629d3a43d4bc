#include "platform/dialogs/ProgressWindow.h"

#include "platform/dialogs/WidgetDialogs.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace dialogs {

namespace {
// A total beyond the bar's int range is shown in parts of it.
int barValue(qint64 done, qint64 total)
{
    done = std::clamp<qint64>(done, 0, total);
    return total <= INT_MAX ? int(done) : int(done * double(INT_MAX) / double(total));
}
} // namespace

ProgressWindow::ProgressWindow(const QString& title, const QString& label, qint64 total, QWidget* parent,
                               const QString& stopText)
    : QDialog(parent), m_total(std::max<qint64>(total, 1)), m_dialogsBefore(openDialogs())
{
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    setMinimumWidth(420); // the title and the bar's percentage read whole

    m_label = new QLabel(label);
    m_bar = new QProgressBar;
    m_bar->setRange(0, barValue(m_total, m_total));
    m_bar->setValue(0);
    m_stop = new QPushButton(stopText);
    // No focus: Space would press it, and a key meant for a question that has not come to the
    // front yet must not stop the work behind it. Nor a default: Enter presses the default.
    m_stop->setFocusPolicy(Qt::NoFocus);
    m_stop->setAutoDefault(false);
    connect(m_stop, &QPushButton::clicked, this, &ProgressWindow::stop);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_stop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    layout->addLayout(buttons);

    m_since.start();
    m_lastUpdate.start();
}

ProgressWindow::~ProgressWindow()
{
    arrow(false);
}

bool ProgressWindow::step(qint64 done)
{
    if (m_stopped)
        return false;
    if (m_lastUpdate.elapsed() < updateEveryMs)
        return true;
    m_lastUpdate.restart();
    m_bar->setValue(barValue(done, m_total));
    if (!isVisible()) {
        // Shown only from here, in the task's own loop: never inside the event loop of a
        // question raised after the window was made, which it would block.
        if (m_since.elapsed() < showAfterMs || openDialogs() > m_dialogsBefore)
            return true;
        show();
    }
    // The window paints and takes the click on its stop button (or a key) here; the windows
    // behind it are blocked, so nothing else can start meanwhile.
    QCoreApplication::processEvents();
    return !m_stopped;
}

QString ProgressWindow::labelText() const { return m_label->text(); }
int ProgressWindow::value() const { return m_bar->value(); }
int ProgressWindow::maximum() const { return m_bar->maximum(); }

void ProgressWindow::reject()
{
    stop();
}

void ProgressWindow::stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    // The task ends at its next step and says how it ended; the hourglass stands until then.
    hide();
}

void ProgressWindow::showEvent(QShowEvent* event)
{
    arrow(true);
    QDialog::showEvent(event);
}

void ProgressWindow::hideEvent(QHideEvent* event)
{
    arrow(false);
    QDialog::hideEvent(event);
}

void ProgressWindow::arrow(bool on)
{
    // The arrow is pushed over the hourglass and taken off again, so the cursors set and
    // restored stay even whatever the task does with its own meanwhile.
    if (on == m_arrow || (on && !QGuiApplication::overrideCursor()))
        return;
    m_arrow = on;
    if (on)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace dialogs
