// Program entry: the application, the data module and every window in their fixed order,
// then the main window and its message loop.
#include "app/AplikacjaVelsano.h"
#include "app/FormPanelGlowny.h"
#include "app/OknaProgramu.h"
#include "app/StartProgramu.h"
#include "platform/dialogs/WidgetDialogs.h"

#include <QScreen>

int main(int argc, char** argv)
{
    TAplikacja app(argc, argv);
    dialogs::installPolishTranslation();
    dialogs::installWidgetDialogs();
    QApplication::setApplicationName(QStringLiteral("velsano"));
    dialogs::setApplicationTitle(kNazwaProduktu);
    ZarejestrujCzcionki();

    try {
        UtworzOknaProgramu();
        if (const QScreen* ekran = QGuiApplication::primaryScreen())
            FormPanelGlowny->move(ekran->availableGeometry().center() - FormPanelGlowny->rect().center());
        FormPanelGlowny->show();
        app.exec();
    } catch (...) {
        PokazWyjatek(std::current_exception());
    }
    UsunOknaProgramu();
    return 0;
}
