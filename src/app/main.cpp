// Program entry: the application, the data module and every window in their fixed order,
// then the main window and its message loop.
#include "app/AplikacjaVelsano.h"
#include "app/FormPanelGlowny.h"
#include "app/OknaProgramu.h"
#include "app/StartProgramu.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WidgetDialogs.h"
#include "platform/shell/Screen.h"


int main(int argc, char** argv)
{
    // Before the application object: Qt's own windows take their dates and numbers from it.
    dialogs::usePolishLocale();
    TAplikacja app(argc, argv);
    dialogs::installPolishTranslation();
    dialogs::installWidgetDialogs();
    QApplication::setApplicationName(QStringLiteral("velsano"));
    dialogs::setApplicationTitle(kNazwaProduktu);
    ZarejestrujCzcionki();

    try {
        UtworzOknaProgramu();
        if (const QRect ekran = shell::screenArea(); ekran.isValid())
            FormPanelGlowny->move(ekran.center() - FormPanelGlowny->rect().center());
        FormPanelGlowny->show();
        app.exec();
    } catch (...) {
        PokazWyjatek(std::current_exception());
    }
    UsunOknaProgramu();
    return 0;
}
