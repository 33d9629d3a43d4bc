// The windows of the number-file import, handed to its rules.
#include "numberfiles/ImportNumerow.h"

#include "numberfiles/FormPodsumowanieW.h"
#include "numberfiles/PomocXMZ.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WidgetDialogs.h"
#include "registers/FormLekarzDodaj.h"
#include "registers/FormSwiadczeniodawcaDodaj.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProgressDialog>

#include <optional>

namespace {

// The progress of the store: shown after half a second, moved on at most every 100 ms (each
// move lets the window paint and take the click on "Przerwij").
class OknoPostepu : public PostepZapisuBloczkow {
public:
    OknoPostepu(QWidget* rodzic, qsizetype wszystkie)
        : m_okno(QStringLiteral("Zapisywanie bloczków recept z pliku…"), QString(), 0,
                 int(std::max<qsizetype>(wszystkie, 1)), rodzic)
    {
        dialogs::setStopButton(m_okno, QStringLiteral("Przerwij"));
        m_okno.setWindowTitle(QStringLiteral("Import numerów recept"));
        m_okno.setMinimumWidth(420); // the title and the bar's percentage read whole
        m_okno.setWindowModality(Qt::WindowModal);
        m_okno.setMinimumDuration(500);
        m_okno.setAutoClose(false);
        m_okno.setAutoReset(false);
        m_okno.setValue(0);
        m_zegar.start();
    }
    bool krok(qsizetype zrobione) override
    {
        if (m_zegar.elapsed() >= 100) {
            m_zegar.restart();
            // The hourglass until the window shows; over it "Przerwij" could not be clicked.
            if (m_klepsydra && m_okno.isVisible()) {
                QGuiApplication::restoreOverrideCursor();
                m_klepsydra = false;
            }
            m_okno.setValue(int(zrobione));
        }
        return !m_okno.wasCanceled();
    }
    ~OknoPostepu() override
    {
        if (!m_klepsydra)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }

private:
    QProgressDialog m_okno;
    QElapsedTimer m_zegar;
    bool m_klepsydra = true;
};

} // namespace

OknaImportu OknaImportuProgramu(QWidget* okno)
{
    OknaImportu o;
    o.KonwertujXMZ = [okno](const QString& xmz) { return KonwertujXMZ(okno, xmz); };
    o.DodajSwiadczeniodawce = [](const QString& tekst, const QString& regon, const QString& kodMiejsca) {
        return EdytujSwiadczeniodawce(EdycjaSwiadczeniodawcy::Nowego(tekst, regon, kodMiejsca));
    };
    o.DodajLekarza = [](const NowyLekarz& l) {
        return EdytujLekarza({.nowy = true,
                              .ukryjDomyslny = l.ukryjDomyslny,
                              .nazwisko = l.nazwisko,
                              .imiona = l.imiona,
                              .pesel = l.pesel,
                              .nrPrawa = l.nrPrawa});
    };
    o.WybierzBloczki = [](const WyborBloczkow& w) -> std::optional<QList<bool>> {
        TFormPodsumowanieW* wybor = FormPodsumowanieW;
        wybor->UstawPodsumowanie(w.nazwa, w.regon, w.liczbaBloczkow, w.liczbaRecept);
        wybor->DodajPozycje({}, 0, 0, true);
        for (const WyborBloczkow::Pozycja& p : w.pozycje)
            wybor->DodajPozycje(p.tekst1, p.numer, p.ilosc, false, p.tekst2);
        const bool wybrane = dialogs::execModal(wybor) == 1;
        QList<bool> zaznaczone(wybrane ? w.pozycje.size() : 0);
        for (qsizetype k = 0; k < zaznaczone.size(); ++k)
            zaznaczone[k] = wybor->PozycjaZaznaczona(int(k + 1));
        // The items are not kept through the store: half a million of them take tens of megabytes.
        wybor->DodajPozycje({}, 0, 0, true);
        if (!wybrane)
            return std::nullopt;
        return zaznaczone;
    };
    o.Postep = [okno](qsizetype wszystkie) -> std::unique_ptr<PostepZapisuBloczkow> {
        return std::make_unique<OknoPostepu>(okno, wszystkie);
    };
    return o;
}

void ImportujPlikNumerow(OknoImportu& okno)
{
    ImportNumerow import{okno.Wniosek, okno.pamiec, OknaImportuProgramu(okno.okno), okno.OdswiezListeZestawow};
    ImportujNumery(import);
}
