#include "platform/dialogs/WidgetDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <algorithm>

namespace dialogs {

namespace {

int gOpen = 0;

// One dialog of the seam open. The hourglass of the work that raised it gives way to the arrow
// while it is open: the dialog waits for the user, not the user for the program.
class OpenDialog {
public:
    OpenDialog() : m_arrow(QGuiApplication::overrideCursor() != nullptr)
    {
        ++gOpen;
        if (m_arrow)
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~OpenDialog()
    {
        --gOpen;
        if (m_arrow)
            QGuiApplication::restoreOverrideCursor();
    }
    OpenDialog(const OpenDialog&) = delete;
    OpenDialog& operator=(const OpenDialog&) = delete;

private:
    bool m_arrow;
};

int questionBox(const Request& r)
{
    QMessageBox box(QMessageBox::Question, r.caption, r.text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parentWindow());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Tak"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nie"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Anuluj"));
    box.setDefaultButton(r.defaultButton == No ? QMessageBox::No
                         : r.defaultButton == Cancel ? QMessageBox::Cancel : QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes: return Yes;
    case QMessageBox::No: return No;
    default: return Cancel;
    }
}

// A task dialog's box. Its buttons are the caller's own, none of them Qt's cancel button, so a
// plain QMessageBox would ignore Escape and the title bar's ×: here both close it with no button
// clicked, which the seam turns into the caller's escape choice.
class TaskBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->matches(QKeySequence::Cancel)) {
            reject();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override { QDialog::closeEvent(e); }
};

int taskBox(const Request& r)
{
    TaskBox box(QMessageBox::Warning, r.caption, r.text, QMessageBox::NoButton, parentWindow());
    QList<QPushButton*> made;
    for (const QString& b : r.buttons)
        made << box.addButton(b, QMessageBox::ActionRole);
    if (r.defaultButton >= 0 && r.defaultButton < made.size())
        box.setDefaultButton(made[r.defaultButton]);
    box.exec();
    return int(made.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
}

// A file dialog's answer: {path, 0-based index of the chosen filter entry}; no path = cancelled.
QVariant fileDialog(const Request& r)
{
    QFileDialog fd(parentWindow(), r.caption, r.directory, r.filter);
    if (r.kind == Kind::OpenFile) {
        // An open dialog takes only a file that exists.
        fd.setFileMode(QFileDialog::ExistingFile);
        fd.setAcceptMode(QFileDialog::AcceptOpen);
    } else {
        fd.setAcceptMode(QFileDialog::AcceptSave);
    }
    fd.setDefaultSuffix(r.defaultSuffix);
    if (fd.exec() != QDialog::Accepted || fd.selectedFiles().isEmpty())
        return QString();
    const QStringList filters = r.filter.split(QStringLiteral(";;"));
    return QVariantList{fd.selectedFiles().first(), std::max(0, int(filters.indexOf(fd.selectedNameFilter())))};
}

int okCancelBox(const Request& r)
{
    QMessageBox box(QMessageBox::Information, r.caption, r.text, QMessageBox::Ok | QMessageBox::Cancel,
                    parentWindow());
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? Ok : Cancel;
}

// A window made at start has no parent of its own: it opens over the window in front, as the
// message boxes do.
int execOver(QDialog* window)
{
    if (!window->parentWidget()) {
        QWidget* over = parentWindow();
        if (over == window)
            over = nullptr;
        window->winId(); // its platform window, to take the transient parent
        window->windowHandle()->setTransientParent(over ? over->windowHandle() : nullptr);
    }
    return window->exec();
}

} // namespace

QWidget* parentWindow()
{
    for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (w && w->isVisible())
            return w->window();
    return nullptr;
}

int openDialogs()
{
    return gOpen;
}

QVariant WidgetResponder::respond(const Request& r)
{
    const OpenDialog open;
    switch (r.kind) {
    case Kind::Message:
        QMessageBox::information(parentWindow(), r.caption, r.text);
        return {};
    case Kind::Error:
        QMessageBox::critical(parentWindow(), r.caption, r.text);
        return {};
    case Kind::Question: return questionBox(r);
    case Kind::Task: return taskBox(r);
    case Kind::OpenFile:
    case Kind::SaveFile: return fileDialog(r);
    case Kind::Folder: return QFileDialog::getExistingDirectory(parentWindow(), r.caption, r.directory);
    case Kind::Modal: return r.window ? execOver(r.window) : 0;
    case Kind::OkCancel: return okCancelBox(r);
    }
    return {};
}

void installWidgetDialogs()
{
    static WidgetResponder widgets;
    setDefaultResponder(&widgets);
}

int execModal(QDialog* window)
{
    if (Responder* r = responder()) {
        Request q;
        q.kind = Kind::Modal;
        q.caption = window->windowTitle();
        q.text = window->windowTitle();
        q.window = window;
        const QVariant v = r->respond(q);
        return v.isValid() ? v.toInt() : window->result();
    }
    const OpenDialog open;
    return execOver(window);
}

} // namespace dialogs
