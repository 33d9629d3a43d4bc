// User folders, safe copies and the desktop opener.
#include "platform/shell/Shell.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Runs the shell functions against real files in the test's own home folder: finding and making
// folders, copying files, and opening files and addresses. Small helpers write the input and read
// back content, folder listings and permissions through Qt, so results are checked apart from the
// code under test. The opening tests replace the process-wide opener with a recording one and
// remove it when done. The last two tests share the path of the previous home, by which the later
// one checks that the earlier home is gone.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened looks the same as an empty one, so compare against non-empty
    // content where its existence matters.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Returns void because the ASSERT macros need it. A failed ASSERT leaves just this helper: the
// test is marked as failed, but the caller goes on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Everything in a folder, hidden files too, so a left-over temporary copy shows.
QStringList entries(const QString& folder)
{
    // QDir::System makes a broken link show up, which the refused-target test needs to find "link"
    // in its list. Sorting by name gives a fixed order to compare with.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Owner, group and others; the "user" bits only repeat the owner's for root.
QFile::Permissions modeOf(const QString& path)
{
    return QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

TEST(ShellFolders, FollowTheUsersEnvironment)
{
    const QString home = testenv::home();
    EXPECT_EQ(shell::appDataFolder(), home + QStringLiteral("/.config"));
    EXPECT_EQ(shell::documentsFolder(), home + QStringLiteral("/Documents"));
    EXPECT_EQ(shell::programFolder(), QCoreApplication::applicationDirPath());
    EXPECT_TRUE(QFileInfo(shell::programFolder()).isDir());

    // Trailing slashes in the environment do not reach the callers.
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/other-config/")).toLocal8Bit());
    EXPECT_EQ(shell::appDataFolder(), home + QStringLiteral("/other-config"));
}

TEST(ShellFolders, MakePath)
{
    // Several levels are missing at once, and one name has a space and a Polish letter, so the
    // parents must be made too.
    const QString deep = testenv::home() + QStringLiteral("/a/b/ż ó/c");
    EXPECT_TRUE(shell::makePath(deep));
    EXPECT_TRUE(QFileInfo(deep).isDir());
    EXPECT_TRUE(shell::makePath(deep)); // already there is fine

    const QString file = testenv::home() + QStringLiteral("/plain-file");
    writeBytes(file, "x");
    // A plain file blocks the path both as its last part and as a parent.
    EXPECT_FALSE(shell::makePath(file));
    EXPECT_FALSE(shell::makePath(file + QStringLiteral("/below")));
    EXPECT_FALSE(shell::makePath(QString()));
}

TEST(ShellCopy, CopiesContentAndKeepsSourcePermissionsAndTime)
{
    const QString from = testenv::path(QStringLiteral("src/baza.rec"));
    QByteArray content;
    // The bytes run 0, 7, 14 and so on, wrapping at 256 (i = 37 gives 3). All byte values occur,
    // zero included, so a copy that treats the data as text would differ.
    for (int i = 0; i < 300000; ++i) // larger than one copy chunk
        content.append(char(i * 7));
    writeBytes(from, content);
    ASSERT_TRUE(QFile::setPermissions(from, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // Three days back, so a copy stamped with the time of copying cannot match.
    const QDateTime stamp = QDateTime::currentDateTime().addDays(-3).addMSecs(-123);
    {
        // Setting the time needs an open file, and ReadWrite without Truncate keeps the content.
        // The inner scope closes the file before it is copied.
        QFile f(from);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }

    const QString to = testenv::path(QStringLiteral("dst/kopia.rec"));
    ASSERT_TRUE(shell::copyFileNoOverwrite(from, to));
    EXPECT_EQ(readBytes(to), content);
    EXPECT_EQ(modeOf(to), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    EXPECT_EQ(QFileInfo(to).lastModified().toMSecsSinceEpoch(), stamp.toMSecsSinceEpoch());
    EXPECT_EQ(entries(QFileInfo(to).absolutePath()), QStringList{QStringLiteral("kopia.rec")});
}

TEST(ShellCopy, AppliesRequestedPermissions)
{
    const QString from = testenv::path(QStringLiteral("wzor"));
    writeBytes(from, "template");
    ASSERT_TRUE(QFile::setPermissions(from, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                | QFile::ReadOther));
    const QString to = testenv::path(QStringLiteral("prywatna.rec"));
    // The third argument chooses what happens to an existing target: true refuses it, false
    // replaces it. The source is readable by everyone here, so the owner-only result must come
    // from the fourth argument and not from the source.
    ASSERT_TRUE(shell::copyFile(from, to, true, kOwnerOnly));
    EXPECT_EQ(modeOf(to), kOwnerOnly);
    EXPECT_EQ(readBytes(to), QByteArray("template"));
}

TEST(ShellCopy, RefusesAnExistingTarget)
{
    const QString from = testenv::path(QStringLiteral("nowy"));
    writeBytes(from, "new content");
    const QString to = testenv::path(QStringLiteral("stary"));
    writeBytes(to, "old content");
    // An unusual mode for the old target, so that a refused copy which still touched the
    // permissions is noticed below.
    ASSERT_TRUE(QFile::setPermissions(to, QFile::ReadOwner));

    EXPECT_FALSE(shell::copyFileNoOverwrite(from, to));
    EXPECT_FALSE(shell::copyFile(from, to, true, kOwnerOnly));
    EXPECT_EQ(readBytes(to), QByteArray("old content"));
    EXPECT_EQ(modeOf(to), QFile::ReadOwner);

    // Also a dangling link or a folder of that name is an existing target.
    const QString link = testenv::path(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(testenv::home() + QStringLiteral("/nowhere"), link));
    EXPECT_FALSE(shell::copyFileNoOverwrite(from, link));
    // A copy that followed the link would have created the file it points to.
    EXPECT_FALSE(QFileInfo::exists(testenv::home() + QStringLiteral("/nowhere")));
    const QString folder = testenv::path(QStringLiteral("folder/"));
    EXPECT_FALSE(shell::copyFileNoOverwrite(from, folder));

    // The full listing shows that no refused copy left a temporary file. The dot folders and
    // Documents belong to the test home; a file added to this test must be added here too.
    EXPECT_EQ(entries(testenv::home()),
              (QStringList{QStringLiteral(".cache"), QStringLiteral(".config"), QStringLiteral(".local"),
                           QStringLiteral("Documents"), QStringLiteral("folder"), QStringLiteral("link"),
                           QStringLiteral("nowy"), QStringLiteral("stary")}));
}

TEST(ShellCopy, ReplacesOnlyWhenAsked)
{
    const QString from = testenv::path(QStringLiteral("nowy"));
    writeBytes(from, "new content");
    const QString to = testenv::path(QStringLiteral("stary"));
    // The old text has 22 bytes and the new one 11, so writing over it without cutting the rest
    // would leave a tail.
    writeBytes(to, "old content and longer");
    ASSERT_TRUE(shell::copyFile(from, to, false, kOwnerOnly));
    EXPECT_EQ(readBytes(to), QByteArray("new content"));
    EXPECT_EQ(modeOf(to), kOwnerOnly);
}

TEST(ShellCopy, FailuresLeaveNoTarget)
{
    const QString source = testenv::path(QStringLiteral("zrodlo"));
    writeBytes(source, "data");
    const QString home = testenv::home();
    struct Case { const char* what; QString from; QString to; };
    const Case cases[] = {
        {"missing source", home + QStringLiteral("/nie-ma"), home + QStringLiteral("/cel")},
        {"source is a folder", home + QStringLiteral("/Documents"), home + QStringLiteral("/cel")},
        {"missing target folder", source, home + QStringLiteral("/brak/cel")},
        {"empty source", QString(), home + QStringLiteral("/cel")},
        {"empty target", source, QString()},
    };
    // Each case runs in both modes, since permission to replace a target must not turn a failure
    // into a partial file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(shell::copyFileNoOverwrite(c.from, c.to));
        EXPECT_FALSE(shell::copyFile(c.from, c.to, false));
        EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/cel")));
    }
    // The copy must not make the missing parent folder by itself.
    EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/brak")));
    EXPECT_EQ(entries(home), (QStringList{QStringLiteral(".cache"), QStringLiteral(".config"),
                                          QStringLiteral(".local"), QStringLiteral("Documents"),
                                          QStringLiteral("zrodlo")}));
}

TEST(ShellOpen, GoesThroughTheOpener)
{
    QList<QUrl> opened;
    // The opener reads this through a reference at each call, so changing it later changes the
    // reply without installing another opener.
    bool answer = true;
    shell::setUrlOpener([&](const QUrl& url) {
        opened.append(url);
        return answer;
    });

    const QUrl page(QStringLiteral("https://example.invalid/velsano/aktualizacja.html"));
    EXPECT_TRUE(shell::openUrl(page));
    // The space and the Polish letter check that the path survives the way into a URL and back.
    const QString file = testenv::path(QStringLiteral("Documents/wydruk próbny.pdf"));
    writeBytes(file, "%PDF");
    EXPECT_TRUE(shell::openFile(file));
    answer = false;
    EXPECT_FALSE(shell::openUrl(page)); // the opener's answer is passed on

    // Nothing to open: the opener is not bothered.
    EXPECT_FALSE(shell::openFile(testenv::home() + QStringLiteral("/nie-ma.pdf")));
    EXPECT_FALSE(shell::openFile(QString()));
    EXPECT_FALSE(shell::openUrl(QUrl()));

    // The page, the file and the page again. A call counts even when the opener answers false; the
    // missing file, the empty path and the empty URL never reach it.
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened.at(0), page);
    EXPECT_TRUE(opened.at(1).isLocalFile());
    EXPECT_EQ(opened.at(1).toLocalFile(), QFileInfo(file).absoluteFilePath());
    EXPECT_EQ(opened.at(2), page);
    // The opener outlives the test unless taken out, and it refers to locals that end here.
    shell::setUrlOpener(nullptr);
}

TEST(ShellOpen, RelativePathsBecomeAbsolute)
{
    QList<QUrl> opened;
    shell::setUrlOpener([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    writeBytes(testenv::path(QStringLiteral("rel.txt")), "x");
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(testenv::home()));
    EXPECT_TRUE(shell::openFile(QStringLiteral("rel.txt")));
    // The working folder belongs to the whole process, so it is put back before the ASSERT below
    // can leave the test.
    QDir::setCurrent(saved);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0), QUrl::fromLocalFile(testenv::home() + QStringLiteral("/rel.txt")));
    shell::setUrlOpener(nullptr);
}

// Every test of every executable runs in a home of its own; what one test leaves behind is gone
// before the next one starts, and nothing points into the real user's folders.
QString gPreviousHome;

// Whichever test calls this first finds no previous home and skips the comparison; it records its
// own home and leaves a file there. The next call then expects a different home and the recorded
// one deleted, file and all.
void checkFreshHome()
{
    const QString home = testenv::home();
    ASSERT_FALSE(home.isEmpty());
    EXPECT_EQ(qEnvironmentVariable("HOME"), home);
    // Lists files alone, because a fresh home already has folders such as Documents.
    EXPECT_EQ(QDir(home).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    // The slash matters: without it, a home /tmp/a would also accept /tmp/ab.
    EXPECT_TRUE(shell::appDataFolder().startsWith(home + QLatin1Char('/')));
    EXPECT_TRUE(shell::documentsFolder().startsWith(home + QLatin1Char('/')));
    for (auto location : {QStandardPaths::GenericDataLocation, QStandardPaths::GenericCacheLocation,
                          QStandardPaths::RuntimeLocation})
        EXPECT_TRUE(QStandardPaths::writableLocation(location).startsWith(home + QLatin1Char('/'))) << location;
    if (!gPreviousHome.isEmpty()) {
        EXPECT_NE(home, gPreviousHome);
        EXPECT_FALSE(QFileInfo::exists(gPreviousHome));
    }
    gPreviousHome = home;
    writeBytes(home + QStringLiteral("/left-behind"), "x");
}

// Two tests with the same body are needed, as the check on the previous home takes a second run in
// the same process.
TEST(TestHome, IsFreshForTheFirstTest) { checkFreshHome(); }
TEST(TestHome, IsFreshForTheNextTest) { checkFreshHome(); }

} // namespace
