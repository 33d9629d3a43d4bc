// Qt's own windows in Polish, as the program starts them (the tests' main starts the same way):
// the file dialog's dates and the printer properties' tabs.
#include "support/TestEnv.h"
#include "support/TestPrinters.h"
#include "support/Zrzuty.h"

#include "platform/printer/Printer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>
#include <QPrintDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>

namespace {

// Month names as Qt's English locale writes them, short and long.
bool angielskiMiesiac(const QString& tekst)
{
    // The names are taken from QLocale instead of being typed here. The search is case-sensitive
    // and looks anywhere in the text, so "13 Dec 2026" is found through the short name "Dec".
    const QLocale en(QLocale::English);
    for (int m = 1; m <= 12; ++m)
        if (tekst.contains(en.monthName(m, QLocale::ShortFormat)) || tekst.contains(en.monthName(m)))
            return true;
    return false;
}

// Saves what the window looks like, into the folder named by VELSANO_ZRZUTY or else into the
// test's own folder. The given folder must exist, because saving an image does not create it, and
// a failed save fails the test.
void zapiszObraz(QWidget& okno, const QString& nazwa)
{
    const QString folder = qEnvironmentVariable("VELSANO_ZRZUTY");
    EXPECT_TRUE(okno.grab().toImage().save(folder.isEmpty() ? testenv::path(nazwa) : QDir(folder).filePath(nazwa)));
}

// Both the default and the system locale are checked: QLocale::setDefault changes only the first,
// while Qt's widgets may ask either.
TEST(OknaQt, LocaleIsPolishForQtsOwnWidgets)
{
    EXPECT_EQ(QLocale().language(), QLocale::Polish);
    EXPECT_EQ(QLocale::system().language(), QLocale::Polish);
    EXPECT_EQ(QLocale::system().monthName(12, QLocale::ShortFormat), QStringLiteral("gru"));
    EXPECT_EQ(QLocale().toString(1234.5), QStringLiteral("1234,5"));
}

// Gives a file a known modification time and reads it back as the dialog's own model formats it.
// Day 13 cannot be a month, so a swapped day and month would show.
TEST(OknaQt, FileDialogShowsPolishDates)
{
    const QString folder = testenv::path(QStringLiteral("pliki"));
    QDir().mkpath(folder);
    QFile plik(folder + QStringLiteral("/pacjenci.csv"));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write("x");
    plik.flush(); // written before its time is set, or the write would be its time
    ASSERT_TRUE(plik.setFileTime(QDateTime(QDate(2026, 12, 13), QTime(10, 5)), QFileDevice::FileModificationTime));
    plik.close();

    QFileDialog okno(nullptr, QStringLiteral("Otwórz plik"), folder);
    // The platform's native dialog would not offer the Qt file model searched for below.
    okno.setOption(QFileDialog::DontUseNativeDialog);
    okno.setViewMode(QFileDialog::Detail);
    auto* model = okno.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    // Connected before the dialog is shown, so a quick load of the folder cannot be missed.
    QSignalSpy wczytany(model, &QFileSystemModel::directoryLoaded);
    okno.show();
    const QModelIndex nazwa = model->index(folder + QStringLiteral("/pacjenci.csv"));
    // Waits only while the folder has no rows yet; if it was loaded already, no further signal
    // might come and the wait would run out.
    if (model->rowCount(nazwa.parent()) == 0) {
        ASSERT_TRUE(wczytany.wait(5000));
    }
    // Column 3 of QFileSystemModel is the modification date, after name, size and type.
    const QString data = model->index(nazwa.row(), 3, nazwa.parent()).data().toString();
    EXPECT_EQ(data, QStringLiteral("13.12.2026 10:05"));
    EXPECT_FALSE(angielskiMiesiac(data)) << data.toStdString();
    okno.resize(760, 420);
    // Lets the new size and layout take effect before the picture is taken.
    QApplication::processEvents();
    zapiszObraz(okno, QStringLiteral("okno_pliku.png"));
    okno.hide();
}

TEST(OknaQt, PrinterPropertiesTabsArePolish)
{
    SKIP_WITHOUT_TEST_QUEUES();
    ASSERT_TRUE(printer::select(testprinters::kPdfQueue));
    QPrintDialog okno(&printer::current());
    okno.show();
    auto* wlasciwosci = okno.findChild<QPushButton*>(QStringLiteral("properties"));
    ASSERT_NE(wlasciwosci, nullptr);
    ASSERT_TRUE(wlasciwosci->isEnabled());
    QStringList zakladki;
    bool widziany = false;
    // The properties window runs modally once the button is pressed: looked at from inside.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // The class is private to Qt and cannot be named in a cast, so the window is
            // recognised by its class name.
            if (!w->isVisible() || qstrcmp(w->metaObject()->className(), "QPrintPropertiesDialog") != 0)
                continue;
            widziany = true;
            for (QTabWidget* t : w->findChildren<QTabWidget*>())
                for (int i = 0; i < t->count(); ++i) {
                    zakladki << t->tabText(i);
                    // The page is brought to the front first, so each numbered picture shows its
                    // own tab.
                    t->setCurrentIndex(i);
                    zapiszObraz(*w, QStringLiteral("wlasciwosci_drukarki_%1.png").arg(i + 1));
                }
            // Ends the modal loop; without it the click below would not return.
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
        }
    });
    // Blocks until the properties window closes. The timer set above fires inside that window's
    // event loop, which is why it has to be started first.
    wlasciwosci->click();
    okno.reject();
    // Tells a properties window that was never found from one that opened with the wrong tabs.
    EXPECT_TRUE(widziany);
    EXPECT_TRUE(zakladki.contains(QStringLiteral("Zaawansowane"))) << zakladki.join('|').toStdString();
    EXPECT_TRUE(zakladki.contains(QStringLiteral("Strona"))) << zakladki.join('|').toStdString();
    for (const QString& z : std::as_const(zakladki))
        for (const QString& slowo : zrzuty::slowaAngielskie() + QStringList{QStringLiteral("Advanced"),
                                                                           QStringLiteral("Page"),
                                                                           QStringLiteral("Job")})
            EXPECT_FALSE(z.contains(slowo)) << z.toStdString();
}

} // namespace
