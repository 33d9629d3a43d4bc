/*
 * Gives each test a home of its own and a dialog responder that turns an unexpected dialog into a
 * test failure. A listener on GoogleTest's events creates both before the test's fixture is built
 * and drops them after it is torn down, so fixtures may use them in SetUp and TearDown. The
 * accessors read that shared state through globals, so they belong inside a running test. A
 * separate home for the whole process covers the time before the first test starts.
 */
#include "TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

namespace testenv {

namespace {

class FailingResponder : public dialogs::ScriptedResponder {
protected:
    void onUnexpected(const QString& what) override
    {
        ScriptedResponder::onUnexpected(what);
        // ADD_FAILURE is non-fatal: the test is marked failed but runs on, after the base class
        // has handled the dialog.
        ADD_FAILURE() << what.toStdString();
    }
};

std::unique_ptr<QTemporaryDir> gHome;
std::unique_ptr<FailingResponder> gResponder;

// Points HOME, the XDG folders and the documents folder into `h`, creating them. The runtime
// folder must be private to its owner, or Qt refuses it and falls back to a shared one.
void useHome(const QString& h)
{
    const QDir dir(h);
    for (const char* sub : {".config", ".local/share", ".local/state", ".local/runtime", ".cache", "Documents"})
        dir.mkpath(QString::fromLatin1(sub));
    QFile::setPermissions(h + QStringLiteral("/.local/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The documents folder named explicitly, so no user-dirs file of the machine can move it.
    QFile dirs(h + QStringLiteral("/.config/user-dirs.dirs"));
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
    // These change the environment of the whole process and are not restored, so after a test they
    // name its removed folder until the next test sets them again.
    qputenv("HOME", h.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (h + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (h + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", (h + QStringLiteral("/.local/state")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (h + QStringLiteral("/.cache")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (h + QStringLiteral("/.local/runtime")).toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (h + QStringLiteral("/Documents")).toLocal8Bit());
}

class HomeListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        gHome = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velsano-test-XXXXXX"));
        useHome(gHome->path());
        gResponder = std::make_unique<FailingResponder>();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        gResponder.reset();
        gHome.reset();
    }
};

} // namespace

// Held until the process exits, apart from gHome, which is replaced for each test.
std::unique_ptr<QTemporaryDir> gProcessHome;

void useProcessHome()
{
    gProcessHome = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velsano-tests-XXXXXX"));
    useHome(gProcessHome->path());
}

// GoogleTest takes ownership of the listener and deletes it. Call this before RUN_ALL_TESTS.
void installListener()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new HomeListener);
}

// Valid only while a test runs; outside one there is no responder to dereference.
dialogs::ScriptedResponder& dialogs() { return *gResponder; }

QString home() { return gHome ? gHome->path() : QString(); }

QString path(const QString& relative)
{
    const QString p = home() + QLatin1Char('/') + relative;
    // Only the parents are made: for "kolejka/a.pdf" the folder kolejka exists afterwards, the
    // file does not.
    QDir().mkpath(QFileInfo(p).absolutePath());
    return p;
}

QString fixture(const QString& name) { return QStringLiteral(VELSANO_FIXTURES "/") + name; }

QString binDir() { return QStringLiteral(VELSANO_BIN_DIR); }

void keepToLookAt(const QString& file, const QString& name)
{
    const QString folder = qEnvironmentVariable("VELSANO_PODGLAD");
    if (folder.isEmpty())
        return;
    const QString target = folder + QLatin1Char('/') + (name.isEmpty() ? QFileInfo(file).fileName() : name);
    // QFile::copy refuses to overwrite, so an earlier copy has to go first.
    QFile::remove(target);
    if (!QFile::copy(file, target))
        ADD_FAILURE() << "cannot keep " << file.toStdString() << " in " << folder.toStdString();
}

QString copyTemplate(const QString& relative)
{
    const QString target = path(relative);
    QFile::remove(target);
    if (!QFile::copy(binDir() + QStringLiteral("/tempdb"), target))
        ADD_FAILURE() << "cannot copy the template tempdb from " << binDir().toStdString();
    // QFile::copy carries the source's permissions over, so a read-only template would otherwise
    // give a database the test cannot write.
    QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return target;
}

} // namespace testenv
