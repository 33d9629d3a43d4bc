// The desktop around the program: user folders, the program folder, opening files and web
// pages in their handlers, and copying files without ever overwriting one.
#pragma once

#include <QFile>
#include <QString>
#include <QUrl>

#include <functional>

namespace shell {

QString appDataFolder();   // the XDG config home, no trailing slash
QString documentsFolder(); // the user's documents folder
QString programFolder();   // the folder of the running program

// Creates the folder and missing parents; true when it exists afterwards.
bool makePath(const QString& folder);

// Copies `from` to `to`; fails when `to` exists or `from` is missing. Keeps the source's
// permissions. Never leaves a partial target behind.
bool copyFileNoOverwrite(const QString& from, const QString& to);
// General form: with failIfExists false an existing target is replaced (atomically).
// permissions {} keeps the source's; otherwise the target gets exactly these.
bool copyFile(const QString& from, const QString& to, bool failIfExists,
              QFile::Permissions permissions = {});

// A web page or local file in the desktop's handler.
bool openUrl(const QUrl& url);
bool openFile(const QString& path);

// Tests replace the desktop opener so nothing is launched; nullptr puts QDesktopServices back.
void setUrlOpener(std::function<bool(const QUrl&)> opener);

} // namespace shell
