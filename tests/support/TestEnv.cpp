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
        ADD_FAILURE() << what.toStdString();
    }
};

std::unique_ptr<QTemporaryDir> gHome;
std::unique_ptr<FailingResponder> gResponder;

class HomeListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        gHome = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velsano-test-XXXXXX"));
        const QString h = gHome->path();
        QDir(h).mkpath(QStringLiteral(".config"));
        QDir(h).mkpath(QStringLiteral(".local/share"));
        QDir(h).mkpath(QStringLiteral("Documents"));
        QDir(h).mkpath(QStringLiteral(".cache"));
        qputenv("HOME", h.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (h + QStringLiteral("/.config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", (h + QStringLiteral("/.local/share")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", (h + QStringLiteral("/.cache")).toLocal8Bit());
        qputenv("XDG_DOCUMENTS_DIR", (h + QStringLiteral("/Documents")).toLocal8Bit());
        gResponder = std::make_unique<FailingResponder>();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        gResponder.reset();
        gHome.reset();
    }
};

} // namespace

void installListener()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new HomeListener);
}

dialogs::ScriptedResponder& dialogs() { return *gResponder; }

QString home() { return gHome ? gHome->path() : QString(); }

QString path(const QString& relative)
{
    const QString p = home() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(p).absolutePath());
    return p;
}

QString fixture(const QString& name) { return QStringLiteral(VELSANO_FIXTURES "/") + name; }

QString binDir() { return QStringLiteral(VELSANO_BIN_DIR); }

QString copyTemplate(const QString& relative)
{
    const QString target = path(relative);
    QFile::remove(target);
    if (!QFile::copy(binDir() + QStringLiteral("/tempdb"), target))
        ADD_FAILURE() << "cannot copy the template tempdb from " << binDir().toStdString();
    QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return target;
}

} // namespace testenv
