#include "platform/dialogs/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

#include <algorithm>
#include <cstdio>

namespace dialogs {

namespace {
Responder* gResponder = nullptr;
Responder* gDefault = nullptr;
QString gTitle = QStringLiteral("Velsano");

Request req(Kind kind, const QString& caption, const QString& text)
{
    Request r;
    r.kind = kind;
    r.caption = caption;
    r.text = text;
    return r;
}

// Asks whoever answers dialogs now. With nobody there (a tool run without windows) the text is
// noted on the standard error and nothing is chosen.
QVariant ask(const Request& r)
{
    if (Responder* answering = gResponder ? gResponder : gDefault)
        return answering->respond(r);
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(r.caption), qUtf8Printable(r.text));
    return {};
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

// A file dialog's answer: a path, or {path, 0-based filter index}.
SaveChoice fileChoice(const QVariant& v)
{
    SaveChoice c;
    if (v.typeId() == QMetaType::QVariantList) {
        const QVariantList l = v.toList();
        c.path = l.value(0).toString();
        c.filterIndex = l.value(1).toInt();
    } else {
        c.path = v.toString();
    }
    return c;
}

Request fileRequest(Kind kind, const QString& title, const QString& filter, const QString& directory,
                    const QString& defaultSuffix)
{
    Request r = req(kind, title, title);
    r.filter = filter;
    r.directory = startFolder(directory);
    r.defaultSuffix = defaultSuffix;
    return r;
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
void setDefaultResponder(Responder* r) { gDefault = r; }
void setApplicationTitle(const QString& title) { gTitle = title; }
QString applicationTitle() { return gTitle; }

void message(const QString& text)
{
    ask(req(Kind::Message, gTitle, text));
}

void error(const QString& text, const QString& caption)
{
    ask(req(Kind::Error, caption, text));
}

int question(const QString& text, const QString& caption, int defaultAnswer)
{
    Request r = req(Kind::Question, caption, text);
    r.defaultButton = defaultAnswer;
    const QVariant v = ask(r);
    const int a = v.isValid() ? v.toInt() : Cancel;
    return (a == Yes || a == No) ? a : Cancel;
}

int task(const QString& title, const QString& text, const QStringList& buttons, int defaultIndex)
{
    Request r = req(Kind::Task, title, text);
    r.buttons = buttons;
    r.defaultButton = defaultIndex;
    const QVariant v = ask(r);
    const int i = v.isValid() ? v.toInt() : -1;
    return (i >= 0 && i < buttons.size()) ? i : -1;
}

QString openFile(const QString& title, const QString& filter, const QString& directory,
                 const QString& defaultSuffix)
{
    const QVariant v = ask(fileRequest(Kind::OpenFile, title, filter, directory, defaultSuffix));
    return withSuffix(fileChoice(v).path, defaultSuffix);
}

QString saveFile(const QString& title, const QString& filter, const QString& directory,
                 const QString& defaultSuffix)
{
    return saveFileWithFilter(title, filter, directory, defaultSuffix).path;
}

SaveChoice saveFileWithFilter(const QString& title, const QString& filter, const QString& directory,
                              const QString& defaultSuffix)
{
    const QStringList filters = filter.split(QStringLiteral(";;"));
    SaveChoice choice = fileChoice(ask(fileRequest(Kind::SaveFile, title, filter, directory, defaultSuffix)));
    if (choice.filterIndex < 0 || choice.filterIndex >= filters.size())
        choice.filterIndex = 0;
    choice.path = withSuffix(choice.path, defaultSuffix);
    return choice;
}

int okCancel(const QString& text, const QString& caption)
{
    const QVariant v = ask(req(Kind::OkCancel, caption, text));
    return v.isValid() && v.toInt() == Ok ? Ok : Cancel;
}

QString pickFolder(const QString& title, const QString& directory)
{
    Request r = req(Kind::Folder, title, title);
    r.directory = startFolder(directory);
    return ask(r).toString();
}

} // namespace dialogs
