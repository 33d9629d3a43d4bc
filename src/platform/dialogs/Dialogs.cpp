#include "platform/dialogs/Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>

namespace dialogs {

namespace {
Responder* gResponder = nullptr;
QString gTitle = QStringLiteral("Velsano");

QWidget* parentWindow() { return QApplication::activeWindow(); }

Request req(Kind kind, const QString& caption, const QString& text)
{
    Request r;
    r.kind = kind;
    r.caption = caption;
    r.text = text;
    return r;
}

QString withSuffix(const QString& path, const QString& suffix)
{
    // A folder keeps its name: the caller must see that a folder was chosen.
    if (path.isEmpty() || suffix.isEmpty() || !QFileInfo(path).suffix().isEmpty() || QFileInfo(path).isDir())
        return path;
    return path + QLatin1Char('.') + suffix;
}

// A file dialog without a folder of its own starts in the user's documents, not in whatever
// folder the program was started from.
QString startFolder(const QString& directory)
{
    if (!directory.isEmpty())
        return directory;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
} // namespace

bool installPolishTranslation()
{
    auto* translator = new QTranslator(qApp);
    if (!translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void setResponder(Responder* r) { gResponder = r; }
Responder* responder() { return gResponder; }
void setApplicationTitle(const QString& title) { gTitle = title; }
QString applicationTitle() { return gTitle; }

void message(const QString& text)
{
    if (gResponder) {
        gResponder->respond(req(Kind::Message, gTitle, text));
        return;
    }
    QMessageBox::information(parentWindow(), gTitle, text);
}

void error(const QString& text, const QString& caption)
{
    if (gResponder) {
        gResponder->respond(req(Kind::Error, caption, text));
        return;
    }
    QMessageBox::critical(parentWindow(), caption, text);
}

int question(const QString& text, const QString& caption, int defaultAnswer)
{
    if (gResponder) {
        Request r = req(Kind::Question, caption, text);
        r.defaultButton = defaultAnswer;
        const QVariant v = gResponder->respond(r);
        const int a = v.isValid() ? v.toInt() : Cancel;
        return (a == Yes || a == No) ? a : Cancel;
    }
    QMessageBox box(QMessageBox::Question, caption, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parentWindow());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Tak"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Nie"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Anuluj"));
    box.setDefaultButton(defaultAnswer == No ? QMessageBox::No
                         : defaultAnswer == Cancel ? QMessageBox::Cancel : QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes: return Yes;
    case QMessageBox::No: return No;
    default: return Cancel;
    }
}

int task(const QString& title, const QString& text, const QStringList& buttons, int defaultIndex)
{
    if (gResponder) {
        Request r = req(Kind::Task, title, text);
        r.buttons = buttons;
        r.defaultButton = defaultIndex;
        const QVariant v = gResponder->respond(r);
        const int i = v.isValid() ? v.toInt() : -1;
        return (i >= 0 && i < buttons.size()) ? i : -1;
    }
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parentWindow());
    QList<QPushButton*> made;
    for (const QString& b : buttons)
        made << box.addButton(b, QMessageBox::ActionRole);
    if (defaultIndex >= 0 && defaultIndex < made.size())
        box.setDefaultButton(made[defaultIndex]);
    box.exec();
    return made.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
}

QString openFile(const QString& title, const QString& filter, const QString& directory,
                 const QString& defaultSuffix)
{
    if (gResponder) {
        Request r = req(Kind::OpenFile, title, title);
        r.filter = filter; r.directory = startFolder(directory); r.defaultSuffix = defaultSuffix;
        return withSuffix(gResponder->respond(r).toString(), defaultSuffix);
    }
    QFileDialog fd(parentWindow(), title, startFolder(directory), filter);
    // An open dialog takes only a file that exists.
    fd.setFileMode(QFileDialog::ExistingFile);
    fd.setAcceptMode(QFileDialog::AcceptOpen);
    fd.setDefaultSuffix(defaultSuffix);
    if (fd.exec() != QDialog::Accepted || fd.selectedFiles().isEmpty())
        return {};
    return withSuffix(fd.selectedFiles().first(), defaultSuffix);
}

QString saveFile(const QString& title, const QString& filter, const QString& directory,
                 const QString& defaultSuffix)
{
    if (gResponder) {
        Request r = req(Kind::SaveFile, title, title);
        r.filter = filter; r.directory = startFolder(directory); r.defaultSuffix = defaultSuffix;
        return withSuffix(gResponder->respond(r).toString(), defaultSuffix);
    }
    QFileDialog fd(parentWindow(), title, startFolder(directory), filter);
    fd.setAcceptMode(QFileDialog::AcceptSave);
    fd.setDefaultSuffix(defaultSuffix);
    if (fd.exec() != QDialog::Accepted || fd.selectedFiles().isEmpty())
        return {};
    return withSuffix(fd.selectedFiles().first(), defaultSuffix);
}

SaveChoice saveFileWithFilter(const QString& title, const QString& filter, const QString& directory,
                              const QString& defaultSuffix)
{
    const QStringList filters = filter.split(QStringLiteral(";;"));
    SaveChoice choice;
    if (gResponder) {
        Request r = req(Kind::SaveFile, title, title);
        r.filter = filter; r.directory = startFolder(directory); r.defaultSuffix = defaultSuffix;
        const QVariant v = gResponder->respond(r);
        if (v.typeId() == QMetaType::QVariantList) {
            const QVariantList l = v.toList();
            choice.path = l.value(0).toString();
            choice.filterIndex = l.value(1).toInt();
        } else {
            choice.path = v.toString();
        }
        if (choice.filterIndex < 0 || choice.filterIndex >= filters.size())
            choice.filterIndex = 0;
        choice.path = withSuffix(choice.path, defaultSuffix);
        return choice;
    }
    QFileDialog fd(parentWindow(), title, startFolder(directory), filter);
    fd.setAcceptMode(QFileDialog::AcceptSave);
    fd.setDefaultSuffix(defaultSuffix);
    if (fd.exec() != QDialog::Accepted || fd.selectedFiles().isEmpty())
        return {};
    choice.path = withSuffix(fd.selectedFiles().first(), defaultSuffix);
    choice.filterIndex = std::max(0, int(filters.indexOf(fd.selectedNameFilter())));
    return choice;
}

int okCancel(const QString& text, const QString& caption)
{
    if (gResponder) {
        const QVariant v = gResponder->respond(req(Kind::OkCancel, caption, text));
        return v.isValid() && v.toInt() == Ok ? Ok : Cancel;
    }
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok | QMessageBox::Cancel,
                    parentWindow());
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? Ok : Cancel;
}

QString pickFolder(const QString& title, const QString& directory)
{
    if (gResponder) {
        Request r = req(Kind::Folder, title, title);
        r.directory = startFolder(directory);
        return gResponder->respond(r).toString();
    }
    return QFileDialog::getExistingDirectory(parentWindow(), title, startFolder(directory));
}

int execModal(QDialog* window)
{
    if (gResponder) {
        Request r = req(Kind::Modal, window->windowTitle(), window->windowTitle());
        r.window = window;
        const QVariant v = gResponder->respond(r);
        return v.isValid() ? v.toInt() : window->result();
    }
    return window->exec();
}

} // namespace dialogs
