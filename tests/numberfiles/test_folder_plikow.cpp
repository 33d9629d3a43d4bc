// Where the number-file import's open dialog starts: the documents folder at first (not the
// program's folder), then the folder of the file chosen last, in the next run too; a folder gone
// since falls back to the documents.
#include "data/Ustawienia.h"
#include "numberfiles/ImportNumerow.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

TEST(FolderPlikowNumerow, DocumentsFirstThenTheFolderOfTheFileChosen)
{
    gPlikINI = testenv::path(QStringLiteral("cfg/velsano.ini"));
    WyczyscUstawienia();
    WczytajUstawienia();
    gFolderProgramu = testenv::path(QStringLiteral("program/x")).chopped(1);
    const QString dokumenty = testenv::home() + QStringLiteral("/Documents");
    // A folder name ending in a blank: kept whole in the settings file.
    const QString folder = testenv::path(QStringLiteral("Numery recept Łódź /x")).chopped(2);
    const QString plik = folder + QStringLiteral("/przydzial.xml");
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("to nie jest plik XML");
    }
    auto& r = testenv::dialogs();
    // The import with the given answer to its open dialog; the folder the dialog was to open in.
    // A file chosen is not a number file: what the import says of it does not matter here.
    const auto folderOkna = [&](const QString& odpowiedz) {
        r.clear();
        r.expectFile(dialogs::Kind::OpenFile, odpowiedz);
        for (int i = 0; i < 5 && !odpowiedz.isEmpty(); ++i)
            r.expectMessage();
        _Wniosek w;
        PamiecSwiadczeniodawcyDomyslnego pamiec;
        OknoImportu import{w, pamiec, nullptr, [](int) {}};
        ImportujPlikNumerow(import);
        const QString folder = r.shown().empty() ? QString() : r.shown().front().directory;
        r.clear();
        return folder;
    };
    EXPECT_EQ(folderOkna(QString()), dokumenty) << "cancelled";
    EXPECT_EQ(folderOkna(plik), dokumenty);
    EXPECT_EQ(folderOkna(QString()), folder) << "a file chosen, though not imported";
    ASSERT_TRUE(ZapiszUstawienia());
    WyczyscUstawienia();
    WczytajUstawienia();
    EXPECT_EQ(folderOkna(QString()), folder) << "in the next run";
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_EQ(folderOkna(QString()), dokumenty) << "the folder is gone";
}

} // namespace
