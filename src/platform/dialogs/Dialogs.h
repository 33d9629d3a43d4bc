// The one seam for everything modal: message boxes, questions, the task dialog,
// file and folder dialogs and modal windows. Widget-free: the program installs the widget
// dialogs at start (WidgetDialogs.h), tests install a scripted Responder in their place.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class QWidget;
class QDialog;

namespace dialogs {

enum class Kind {
    Message,    // plain message box, caption = application title, OK
    Error,      // error box with its own caption
    Question,   // Yes / No / Cancel, caption given (usually "Uwaga")
    Task,       // task dialog with custom buttons and a chosen default
    OpenFile,
    SaveFile,
    Folder,
    Modal,      // a window shown modally
    OkCancel    // OK / Cancel box with its own caption
};

enum Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct Request {
    Kind kind = Kind::Message;
    QString caption;
    QString text;          // message text, question, or the file dialog's title
    QStringList buttons;   // task dialog buttons
    int defaultButton = 0; // task dialog: index of the default button; question: default Answer
    int escapeButton = -1; // task dialog: index of the button Escape and closing stand for; -1 = none
    QString filter;        // file dialogs
    QString defaultSuffix; // file dialogs
    QString directory;     // file dialogs: start folder
    QDialog* window = nullptr; // Modal
};

// What a save dialog that reports its filter returns: the path (empty = cancelled) and the
// 0-based index of the chosen entry of the ";;"-separated filter.
struct SaveChoice {
    QString path;
    int filterIndex = 0;
};

// Answer to one request. Message/Error: ignored. Question: an Answer. OkCancel: Ok or Cancel.
// Task: index of the button chosen (-1 = closed: the escape choice). OpenFile/SaveFile/Folder:
// the path, empty = cancelled; a SaveFile answer may also be a QVariantList {path, 0-based filter
// index}. Modal: the result code.
class Responder {
public:
    virtual ~Responder() = default;
    virtual QVariant respond(const Request& request) = 0;
};

// Tests: answers every dialog while installed; nullptr puts the program's own dialogs back.
void setResponder(Responder* responder);
Responder* responder();
// The program's own dialogs (dialogs::installWidgetDialogs). Without any responder a dialog is
// only noted on the standard error and gets the answer "nothing chosen" (Cancel, no file).
void setDefaultResponder(Responder* responder);

// Makes the program's locale Polish for every widget Qt draws, whatever locale the user's
// environment names: month and day names, dates and numbers of Qt's own windows (the file
// dialog's dates read "13.12.2026", not "13 Dec 2026") as well as the program's own. The
// default locale is Polish with no group separator ("1234,5"). Call first thing, before the
// application object is made: Qt takes the system locale from the environment once.
void usePolishLocale();

// Loads Qt's own Polish translation (qtbase_pl from Qt's translations folder, Debian package
// qt6-translations-l10n) into the application, so Qt's dialogs (files, folders, colours, fonts,
// printer setup) and standard buttons read Polish, and over it the program's own Polish for the
// few texts of those dialogs the catalogue leaves in English (the printer properties'
// "Advanced"). Call once after the application object is made; false when Qt's translation is
// not installed (its dialogs then stay mostly English).
bool installPolishTranslation();

void setApplicationTitle(const QString& title);
QString applicationTitle();

void message(const QString& text);
void error(const QString& text, const QString& caption);
// Yes/No/Cancel box; returns Yes, No or Cancel (closing the box counts as Cancel).
int question(const QString& text, const QString& caption = QStringLiteral("Uwaga"), int defaultAnswer = Yes);
// Task dialog with custom buttons; returns the index of the chosen button. Escape and closing the
// dialog (its title bar's ×) choose nothing: they give `escapeIndex`, the caller's cancel choice
// ("Anuluj", "Wróć"), or -1 without one.
int task(const QString& title, const QString& text, const QStringList& buttons, int defaultIndex,
         int escapeIndex = -1);
QString openFile(const QString& title, const QString& filter, const QString& directory = {},
                 const QString& defaultSuffix = {});
QString saveFile(const QString& title, const QString& filter, const QString& directory = {},
                 const QString& defaultSuffix = {});
// A save dialog that also tells which entry of its filter the user chose.
SaveChoice saveFileWithFilter(const QString& title, const QString& filter, const QString& directory = {},
                              const QString& defaultSuffix = {});
// OK / Cancel box with the given caption; returns Ok only when OK was pressed.
int okCancel(const QString& text, const QString& caption);
QString pickFolder(const QString& title, const QString& directory = {});
// Shows the window modally and returns its result code (QDialog::done value). Defined with the
// widget dialogs (platform_dialogs_ui): only window code has a window to show.
int execModal(QDialog* window);

} // namespace dialogs
