#include "platform/dialogs/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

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

namespace {

// Texts of Qt's own windows that Qt's Polish catalogue leaves in English. Installed after the
// catalogue, it is asked first; a text it does not know goes on to the catalogue.
class UzupelnienieTlumaczenia : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* kontekst, const char* tekst, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        static const struct {
            const char* kontekst;
            const char* tekst;
            const char* polski;
        } teksty[] = {
            {"QPrintPropertiesWidget", "Advanced", "Zaawansowane"},
        };
        if (!kontekst || !tekst)
            return {};
        for (const auto& t : teksty)
            if (qstrcmp(kontekst, t.kontekst) == 0 && qstrcmp(tekst, t.tekst) == 0)
                return QString::fromUtf8(t.polski);
        return {};
    }
};

} // namespace

void usePolishLocale()
{
    // On Unix Qt reads the system locale from these variables once, on its first use, and keeps
    // it. They are set for that one reading and then put back as they were, so the C library's
    // locale and the programs started from here keep the user's environment.
    static const char* const zmienne[] = {"LC_ALL", "LANG", "LC_NUMERIC", "LC_TIME", "LC_MONETARY",
                                          "LC_MESSAGES", "LC_MEASUREMENT"};
    std::vector<std::optional<QByteArray>> przedtem;
    for (const char* z : zmienne) {
        przedtem.push_back(qEnvironmentVariableIsSet(z) ? std::optional<QByteArray>(qgetenv(z)) : std::nullopt);
        if (qstrcmp(z, "LC_ALL") == 0)
            qunsetenv(z);
        else
            qputenv(z, "pl_PL.UTF-8");
    }
    (void)QLocale::system();
    for (size_t i = 0; i < std::size(zmienne); ++i) {
        if (przedtem[i])
            qputenv(zmienne[i], *przedtem[i]);
        else
            qunsetenv(zmienne[i]);
    }
    QLocale pl(QLocale::Polish, QLocale::Poland);
    pl.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(pl);
}

bool installPolishTranslation()
{
    auto* uzupelnienie = new UzupelnienieTlumaczenia(qApp);
    auto* translator = new QTranslator(qApp);
    const bool qt = translator->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qt)
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
    QCoreApplication::installTranslator(uzupelnienie);
    return qt;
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

int task(const QString& title, const QString& text, const QStringList& buttons, int defaultIndex, int escapeIndex)
{
    Request r = req(Kind::Task, title, text);
    r.buttons = buttons;
    r.defaultButton = defaultIndex;
    r.escapeButton = escapeIndex >= 0 && escapeIndex < buttons.size() ? escapeIndex : -1;
    const QVariant v = ask(r);
    const int i = v.isValid() ? v.toInt() : -1;
    return (i >= 0 && i < buttons.size()) ? i : r.escapeButton;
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
