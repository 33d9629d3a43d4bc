// The safe whole-file write: replaced whole or not at all, owner-only on request, and the
// reason when it fails.
#include "platform/shell/SafeFile.h"
#include "support/MalyDysk.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <ostream>

namespace {

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Owner, group and others; the "user" bits only repeat the owner's for root.
QFile::Permissions modeOf(const QString& path)
{
    return QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kShared = kOwnerOnly | QFile::ReadGroup | QFile::ReadOther;

TEST(SafeFile, ReplacesTheFileWhole)
{
    const QString path = testenv::path("dane/plik.xml");
    EXPECT_TRUE(shell::writeFile(path, "stary"));
    const shell::WriteResult r = shell::writeFile(path, "nowa treść");
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.error.isEmpty());
    EXPECT_EQ(readBytes(path), QByteArray("nowa treść"));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("plik.xml")});
}

TEST(SafeFile, Permissions)
{
    const struct {
        const char* name;
        bool existing;                  // a file with shared permissions is there before
        shell::FileAccess access;
        QFile::Permissions expected;
    } cases[] = {
        {"new-owner-only", false, shell::FileAccess::OwnerOnly, kOwnerOnly},
        {"existing-owner-only", true, shell::FileAccess::OwnerOnly, kOwnerOnly},
        {"existing-default", true, shell::FileAccess::Default, kShared},
    };
    for (const auto& c : cases) {
        const QString path = testenv::path(QString::fromLatin1(c.name));
        if (c.existing) {
            ASSERT_TRUE(shell::writeFile(path, "old")) << c.name;
            ASSERT_TRUE(QFile::setPermissions(path, kShared)) << c.name;
        }
        ASSERT_TRUE(shell::writeFile(path, "PESEL 44051401359", c.access)) << c.name;
        EXPECT_EQ(modeOf(path), c.expected) << c.name;
        EXPECT_EQ(readBytes(path), QByteArray("PESEL 44051401359")) << c.name;
    }
}

TEST(SafeFile, FailureGivesTheReasonAndKeepsTheOldFile)
{
    // A folder standing where the file should go, a missing folder, a file standing in for a folder.
    const QString folder = testenv::path("dane/folder");
    QDir().mkpath(folder);
    const QString plik = testenv::path("dane/plik");
    ASSERT_TRUE(shell::writeFile(plik, "x"));
    for (const QString& path : {folder, testenv::path("nie/ma/folderu") + QStringLiteral("/a.csv"),
                                plik + QStringLiteral("/a.csv")}) {
        const shell::WriteResult r = shell::writeFile(path, "dane", shell::FileAccess::OwnerOnly);
        EXPECT_FALSE(r) << path.toStdString();
        EXPECT_FALSE(r.error.trimmed().isEmpty()) << path.toStdString();
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(readBytes(plik), QByteArray("x"));

    // A writer that gives up: the old content stays, nothing is left beside it, and a reason comes back.
    const QString path = testenv::path("strumien/plik.pdf");
    ASSERT_TRUE(shell::writeFile(path, "stary"));
    const shell::WriteResult r = shell::writeFile(path, [](QIODevice& d) {
        d.write("połowa");
        return false;
    });
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_EQ(readBytes(path), QByteArray("stary"));
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("plik.pdf")});
    // A streaming writer that finishes is written whole.
    EXPECT_TRUE(shell::writeFile(path, [](QIODevice& d) { return d.write("nowy") == 4; }));
    EXPECT_EQ(readBytes(path), QByteArray("nowy"));
}

// Each failure says its cause in Polish, as the data file's messages do.
TEST(SafeFile, TheReasonNamesTheCauseInPolish)
{
    const QString plik = testenv::path("powody/plik");
    ASSERT_TRUE(shell::writeFile(plik, "x"));
    QDir().mkpath(testenv::path("powody/folder"));
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {testenv::path("powody") + QStringLiteral("/nie/ma/a.csv"), "folder nie istnieje"},
        {plik + QStringLiteral("/a.csv"), "w ścieżce zamiast folderu jest plik"},
        {testenv::path("powody/folder"), "nie można utworzyć pliku"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::writeFile(c.path, "dane").error, QString::fromUtf8(c.reason)) << c.path.toStdString();
}

TEST(SafeFile, AFullDiskIsToldAsSuchAndKeepsTheOldFile)
{
    testenv::MalyDysk dysk(256);
    if (!dysk.zamontowany())
        GTEST_SKIP() << "a small disk needs root to mount";
    const QString path = dysk.sciezka(QStringLiteral("eksport.csv"));
    ASSERT_TRUE(shell::writeFile(path, "stary"));
    // More than the disk holds, and, on a disk with no byte left, a few bytes (they wait in the
    // buffer until the file is committed).
    const shell::WriteResult duzy = shell::writeFile(path, QByteArray(512 * 1024, 'a'));
    EXPECT_EQ(duzy.error, QStringLiteral("na dysku zabrakło miejsca"));
    dysk.zapelnij(QSqlDatabase());
    const shell::WriteResult maly = shell::writeFile(path, QByteArray(100, 'b'), shell::FileAccess::OwnerOnly);
    EXPECT_EQ(maly.error, QStringLiteral("na dysku zabrakło miejsca"));
    EXPECT_EQ(readBytes(path), QByteArray("stary"));
}

} // namespace
