// The About and login windows, the display of an escaped exception and the fonts at start.
#include "AppTestSupport.h"

#include "app/AplikacjaVelsano.h"
#include "app/FormLogin.h"
#include "app/OknaProgramu.h"
#include "issuing/FormDrukowanieRecept.h"
#include "issuing/FormObliczSubChemiczna.h"
#include "platform/dialogs/Commands.h"
#include "platform/jet/JetDatabase.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <stdexcept>

namespace {

// Class names come from each object's meta-object and are compared with one fixed list, so a
// missing window, an extra one or two swapped ones fail alike. A new program window has to be
// added to this list, to the count and, if it comes before them, to the indexes checked below.
TEST(ProgramEntry, MakesTheDataModuleAndEveryWindowOnceInTheFixedOrder)
{
    // A data module already present would mean that another set of windows still exists, so the
    // test stops before making a second one.
    ASSERT_EQ(DataModuleFak, nullptr);
    UtworzOknaProgramu();
    const QList<QObject*> obiekty = ObiektyProgramu();
    QStringList klasy;
    for (QObject* o : obiekty)
        klasy << QString::fromLatin1(o->metaObject()->className());
    EXPECT_EQ(klasy, (QStringList{"TDataModuleFak", "TFormPanelGlowny", "TFormCreateWydruk", "TfrmPreview",
                                  "TFormPulaDodaj", "TFormLogin", "TFormUstawieniaProgramu",
                                  "TFormBazaSwiadczeniodawcow", "TFormoprogramie", "TFormDrukRecept",
                                  "TFormPodsumowanieW", "TFormPostepWydruku", "TFormPrzelew", "TFormReceptyZakres",
                                  "TFormBazaLekow", "TFormDaneRecepty", "TFormDrukowanieRecept",
                                  "TFormSwiadczeniodawcaDodaj", "TFormBazaLekarzy", "TFormLekarzDodaj",
                                  "TFormLekDodaj", "TFormBazaPacjentow", "TFormPacjentDodaj", "TFormBadanieTyp",
                                  "TFormImportCSV", "TFormObliczSubChemiczna"}));
    // An assertion, because the comparison above lets the test go on and index 25 below would run
    // past the end of a shorter list.
    ASSERT_EQ(obiekty.size(), 26);
    EXPECT_EQ(obiekty[0], DataModuleFak);
    EXPECT_EQ(obiekty[1], FormPanelGlowny);
    EXPECT_EQ(obiekty[8], Formoprogramie);
    EXPECT_EQ(obiekty[25], FormObliczSubChemiczna);
    // Nothing shows itself: the entry shows the main window, code shows the others.
    for (QObject* o : obiekty) {
        // The list holds plain objects as well as windows; the cast gives null for those that are
        // not widgets, and they are skipped.
        if (auto* w = qobject_cast<QWidget*>(o)) {
            EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
        }
    }
    EXPECT_EQ(FormObliczSubChemiczna->windowTitle(), QStringLiteral("Dodawanie szablonów"));
    EXPECT_TRUE(testenv::dialogs().shown().empty());
    // The issuing print window reaches the settings window through the hook the start-up sets.
    EXPECT_TRUE(bool(TFormDrukowanieRecept::otworzUstawieniaNadruku));

    // The global pointers are checked for null as well as the list, since a pointer left behind
    // would lead to a destroyed object.
    UsunOknaProgramu();
    EXPECT_TRUE(ObiektyProgramu().isEmpty());
    EXPECT_EQ(DataModuleFak, nullptr);
    EXPECT_EQ(FormPanelGlowny, nullptr);
    EXPECT_EQ(FormObliczSubChemiczna, nullptr);
}

// The button, Escape and the close box must all end with 2. A plain QDialog answers Escape with 0,
// so a handler that fell back to the default would be noticed.
TEST_F(AppTest, AboutWindowClosesWithResult2AndOpensItsLink)
{
    oprogramie = std::make_unique<TFormoprogramie>();
    TFormoprogramie* o = oprogramie.get();
    EXPECT_EQ(o->windowTitle(), QStringLiteral("O programie"));
    // A picture that failed to load would leave a null pixmap, whose size is 0 x 0.
    EXPECT_EQ(o->Image1->pixmap().size(), QSize(200, 132));
    const QString tekst = o->HTMLabel1->text();
    for (const char* pozycja : {"Program drukuje następujące recepty:", "recepty kodowane z pliku XML lub XMZ;",
                                "recepty zgodne z zaleceniem Naczelnej Rady Lekarskiej;",
                                "recepty dla pielęgniarek i położnych.", "Strona programu: "})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(pozycja))) << pozycja;

    o->Button4->click();
    EXPECT_EQ(o->result(), 2);
    // Puts back 0 before the next way of closing, or the 2 left by the button would make the
    // Escape check pass by itself.
    o->setResult(0);
    QTest::keyClick(o, Qt::Key_Escape);
    EXPECT_EQ(o->result(), 2);
    // The close box ends the same way.
    o->show();
    o->setResult(0);
    EXPECT_TRUE(o->close());
    EXPECT_EQ(o->result(), 2);
    EXPECT_FALSE(o->isVisible());

    // The signal is emitted directly, which avoids having to find the link's position in the
    // label. The list must hold exactly this one address, so closing the window may not open
    // anything either.
    emit o->HTMLabel1->linkActivated(kStronaDomowa.toString());
    EXPECT_EQ(otwarte, QList<QUrl>{kStronaDomowa});
}

// One window object serves both passes: the second finds out whether "tajne123" is gone from the
// box, and whether saving an empty box replaces the earlier password with an empty one.
TEST(Logowanie, EmptyBoxAtEveryShowingAndTheTypedPasswordKept)
{
    TFormLogin l;
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Logowanie do bazy danych"));
    EXPECT_EQ(l.AdvEditHaslo->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(l.AdvEditHaslo->text().isEmpty());
    EXPECT_TRUE(l.WpisaneHaslo.isEmpty());

    const struct { const char* wpisane; } przypadki[] = {{"tajne123"}, {""}};
    for (const auto& c : przypadki) {
        // Shown as a window: an empty box with the keyboard focus, also after an earlier entry.
        l.show();
        l.activateWindow();
        // Focus belongs to the active window only, so without this wait the focus check below
        // could fail for reasons outside the window's code.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&l));
        EXPECT_TRUE(l.AdvEditHaslo->text().isEmpty());
        EXPECT_TRUE(l.AdvEditHaslo->hasFocus());
        QTest::keyClicks(l.AdvEditHaslo, QString::fromUtf8(c.wpisane));
        // The first pass leaves 1 as the result, so it is cleared before the second click.
        l.setResult(0);
        QTest::mouseClick(l.ButtonZapisz, Qt::LeftButton); // the button takes the focus
        EXPECT_EQ(l.WpisaneHaslo, QString::fromUtf8(c.wpisane));
        EXPECT_EQ(l.result(), 1);
        EXPECT_FALSE(l.isVisible());
    }
}

// Covers a standard exception, the database's own exception, a thrown value that is no exception
// class, and no exception at all; the last two give an empty text.
TEST(Wyjatki, TextOfAnEscapedException)
{
    // Throws and catches the value to get a real exception pointer, which keeps the exception
    // alive after the catch block ends. The generic parameter lets the same helper throw an int.
    const auto z = [](auto wyjatek) {
        try {
            throw wyjatek;
        } catch (...) {
            return std::current_exception();
        }
    };
    // The narrow literal carries the letter "ę" as several bytes, so this also checks that the
    // text of what() is decoded as UTF-8.
    EXPECT_EQ(dialogs::exceptionText(z(std::runtime_error("Brak dostępu"))), QStringLiteral("Brak dostępu"));
    EXPECT_EQ(dialogs::exceptionText(z(jet::DatabaseError(QStringLiteral("no such table: LEKARZE")))),
              QStringLiteral("no such table: LEKARZE"));
    EXPECT_EQ(dialogs::exceptionText(z(42)), QString());
    EXPECT_EQ(dialogs::exceptionText(nullptr), QString());

    // The error window is announced before the call that shows it.
    testenv::dialogs().expect(dialogs::Kind::Error);
    PokazWyjatek(z(std::runtime_error("Brak dostępu")));
    ASSERT_EQ(testenv::dialogs().shown().size(), 1u);
    EXPECT_EQ(testenv::dialogs().shown()[0].text, QStringLiteral("Brak dostępu"));
    EXPECT_EQ(testenv::dialogs().shown()[0].caption, dialogs::applicationTitle());
}

// The application object's last net, for an exception that no command caught.
TEST(Wyjatki, ExceptionFromAClickHandlerIsShownAndTheWindowKeepsWorking)
{
    QPushButton przycisk(QStringLiteral("Drukuj"));
    przycisk.show();
    // Chooses the handler's behaviour: click 1 throws, click 2 returns normally.
    int klikniec = 0;
    QObject::connect(&przycisk, &QPushButton::clicked, [&klikniec] {
        if (++klikniec == 1)
            throw jet::DatabaseError(QStringLiteral("database is locked"));
    });
    // The click runs inside DostarczZObsluga, as an event would. The inner true is reached only
    // when the handler did not throw, so the result tells a handled click from a failed one.
    const auto kliknij = [&przycisk] {
        return DostarczZObsluga([&przycisk] {
            QTest::mouseClick(&przycisk, Qt::LeftButton);
            return true;
        });
    };

    testenv::dialogs().expect(dialogs::Kind::Error);
    // False is the answer for a delivery that ended in an exception; the exception itself must not
    // reach the test.
    EXPECT_FALSE(kliknij());
    ASSERT_EQ(testenv::dialogs().shown().size(), 1u);
    // A data file's error is told with its reason in Polish.
    EXPECT_EQ(testenv::dialogs().shown()[0].text, QStringLiteral("Operacja na pliku z danymi nie powiodła się.\n\n"
                                                                 "Powód: plik z danymi jest używany przez inny program."));

    // Only that handler ended: the next click is handled as usual and shows nothing.
    EXPECT_TRUE(kliknij());
    // The count proves that the second click really reached the handler, so the unchanged number
    // of windows below means silence and not a lost click.
    EXPECT_EQ(klikniec, 2);
    EXPECT_EQ(testenv::dialogs().shown().size(), 1u);
}

// The folder without fonts is tested on every machine; the Tahoma part depends on an installed
// package and is skipped without it.
TEST(Czcionki, TahomaIsRegisteredWhenPresent)
{
    // Cutting the last character of "pusty/x" leaves the folder path "pusty/", from which no font
    // is to be registered.
    EXPECT_EQ(ZarejestrujCzcionki(testenv::path(QStringLiteral("pusty/x")).chopped(1)), 0);
    if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
        GTEST_SKIP() << "fonts-wine is not installed";
    EXPECT_GE(ZarejestrujCzcionki(), 1);
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Tahoma")));
}

} // namespace
