// The patient list's CSV export onto a full disk: the message names the full disk, as the data
// file's messages do, and the file that was there stays whole.
#include "PacjenciTestSupport.h"

#include "issuing/FormBazaPacjentow.h"
#include "issuing/FormImportCSV.h"
#include "issuing/FormPacjentDodaj.h"
#include "platform/dialogs/Commands.h"
#include "support/MalyDysk.h"

#include <QFile>

using namespace pacjencitest;

namespace {

// Exports fifty patients to a CSV file on a small mounted disk that has been filled, and checks
// the error text and the file already there. The fixture owns the three forms and publishes them
// through global pointers, which it clears before the base class tears down. The test skips itself
// when the disk cannot be mounted.
class EksportNaPelnyDysk : public PacjenciTest {
protected:
    void SetUp() override
    {
        PacjenciTest::SetUp();
        FormPacjentDodaj = &edytor;
        FormImportCSV = &import;
        FormBazaPacjentow = &lista;
    }
    void TearDown() override
    {
        FormPacjentDodaj = nullptr;
        FormImportCSV = nullptr;
        FormBazaPacjentow = nullptr;
        PacjenciTest::TearDown();
    }

    TFormPacjentDodaj edytor;
    TFormImportCSV import;
    TFormBazaPacjentow lista;
};

TEST_F(EksportNaPelnyDysk, TheMessageNamesTheFullDisk)
{
    testenv::MalyDysk dysk(256);
    if (!dysk.zamontowany())
        GTEST_SKIP() << "a small disk needs root to mount";
    for (int i = 0; i < 50; ++i)
        wstaw(QStringLiteral("D_PACJENT"), {{"imie", "Anna"}, {"nazwisko", QStringLiteral("Nowak %1").arg(i)},
                                           {"miejscowosc", "Kraków"}});
    const QString sciezka = dysk.sciezka(QStringLiteral("eksport.csv"));
    {
        // The inner scope closes the file, so the old export is on the disk before the space is
        // taken.
        QFile f(sciezka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary eksport\r\n");
    }
    dysk.zapelnij(QSqlDatabase());
    // The save dialog's answer and the error are queued beforehand, because the export asks for
    // them while it runs.
    testenv::dialogs().expectSaveWithFilter(sciezka, 0);
    testenv::dialogs().expect(dialogs::Kind::Error);
    EXPECT_FALSE(dialogs::runCommand([this] { lista.EksportCSV(); }));
    // The last text shown is compared; with no text at all the index is -1 and value() gives an
    // empty string, so the check fails without a crash.
    EXPECT_EQ(testenv::dialogs().texts().value(testenv::dialogs().texts().size() - 1),
              QStringLiteral("Nie można zapisać pliku: ") + sciezka + QStringLiteral("\n\nna dysku zabrakło miejsca"));
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("stary eksport\r\n"));
}

} // namespace
