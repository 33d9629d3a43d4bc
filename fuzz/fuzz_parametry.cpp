// The name=value texts of the information sheets: lines hold no line breaks, the lines read back
// from their own text, and every value found is the tail of a line of that key. The values read
// are then drawn: the text is the referral, the drugs and the issuer of both information sheets,
// painted onto a picture by the printouts' own drawing functions; an e-prescription sheet with a
// date that does not read stops with the lines naming it.
#include "FuzzSupport.h"
#include "data/RekordyRecept.h"
#include "issuing/ArkuszeInformacyjne.h"
#include "issuing/ParametryTekstu.h"
#include "issuing/Plotno.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace {

// Both sheets of one entry built from the text's values, on an A4 picture (one document), then
// in the second slot of three on landscape A4.
void rysujArkusze(const QString& tekst, const QStringList& linie)
{
    auto v = [&](const char* klucz) { return WartoscParametru(linie, QString::fromLatin1(klucz)); };
    eReceptaLek lek;
    lek.dane = tekst;
    lek.kluczRecepty = v("kluczRecepty");
    lek.dataOd = v("dataOd");
    lek.rokRealizacji = v("rokRealizacji") == QLatin1String("1");
    lek.proAuctoreFamiliae = v("pro");
    lek.rodzaj = v("rodzaj");
    eReceptaDane e;
    e.klucz = v("klucz");
    e.kodDostepu = v("kodDostepu");
    e.dataWystawienia = v("dataWystawienia");
    e.dataRealizacji = v("dataRealizacji");
    e.podzielona = v("podzielona") == QLatin1String("1");
    e.pierwszaCzesc = v("pierwszaCzesc") == QLatin1String("1");
    const int leki = std::clamp(v("leki").toInt(), 1, 5);
    for (int i = 0; i < leki; ++i)
        e.pozycje << lek;
    gERecepty = eReceptyLista();
    gERecepty.pozycje << e;
    gERecepty.liczbaWPierwszejCzesci = std::clamp(v("liczbaWPierwszejCzesci").toInt(), 0, 5);

    _ReceptaInfo r;
    r.Wystawca.ereceptadane = tekst;
    r.Pacjent.imie = v("imie");
    r.Pacjent.nazwisko = v("nazwisko");
    r.Pacjent.pesel = v("pesel");
    r.Pacjent.data_ur = v("data_ur");
    r.Pacjent.plec = v("plec");
    r.Pacjent.telefon = v("telefon");
    r.Pacjent.ulica = v("ulica");
    r.Pacjent.numerDomu = v("numerDomu");
    r.Pacjent.kod = v("kod");
    r.Pacjent.miejscowosc = v("miejscowosc");
    r.ShowPacjentaAdres = r.ShowPacjentaTelefon = r.ShowBadaniaWykonane = r.ShowWynikiBadan = r.ShowZalaczniki = true;

    // Two dots a millimetre: small pictures, kept from run to run, so the drawing is what costs.
    const double dpm = 2;
    static QImage pionowa(420, 594, QImage::Format_RGB32), pozioma(594, 420, QImage::Format_RGB32);
    for (const bool trzy : {false, true}) {
        QImage& obraz = trzy ? pozioma : pionowa;
        obraz.fill(Qt::white);
        QPainter p(&obraz);
        Plotno plotno(p, true);
        // Three a sheet: the middle slot, shifted by one document, with the crosses it shares.
        const int slot = trzy ? 1 : 0;
        const double offX = slot * r.Wymiary.SzerRec * dpm;
        RysujInformacjeOSkierowaniu(r, plotno, obraz.width(), obraz.height(), dpm, 1.0, trzy ? 0 : 1, 1, offX, 0, 0,
                                    slot + 1, trzy ? 3 : 1, trzy ? 2 : 1, !trzy);
        // A date that does not read stops the e-prescription sheet with the lines that name it, and
        // nothing else does.
        const QString bledy = BledneDatyInformacjiOReceptach(0).join(QLatin1Char('\n'));
        try {
            RysujInformacjeOReceptach(r, plotno, obraz.width(), obraz.height(), dpm, 1.0, trzy ? 0 : 1, 1, offX, 0, 0,
                                      slot + 1, trzy ? 3 : 1, trzy ? 2 : 1, trzy);
            fuzz::check(bledy.isEmpty(), "a sheet with a date that does not read was drawn", bledy);
        } catch (const std::runtime_error& blad) {
            fuzz::check(!bledy.isEmpty() && QString::fromUtf8(blad.what()) == bledy,
                        "the sheet stopped for another reason", QString::fromUtf8(blad.what()));
        }
    }
}

} // namespace

// Fontconfig keeps what it allocates for Qt's font database until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString tekst = fuzz::text(data, size);
    const QStringList linie = WczytajLinie(tekst);
    for (const QString& l : linie)
        fuzz::check(!l.contains(QLatin1Char('\r')) && !l.contains(QLatin1Char('\n')), "a line holds a line break", l);
    // Written back as a string list writes its text: every line ended by CR LF.
    QString zapis;
    for (const QString& l : linie)
        zapis += l + QStringLiteral("\r\n");
    fuzz::check(WczytajLinie(zapis) == linie, "lines do not read back from their text", zapis);
    for (const QString& l : linie) {
        const qsizetype rowna = l.indexOf(QLatin1Char('='));
        const QString klucz = rowna < 0 ? l : l.left(rowna);
        const QString wartosc = WartoscParametru(linie, klucz);
        bool znaleziona = wartosc.isEmpty();
        for (const QString& m : linie) {
            const qsizetype r = m.indexOf(QLatin1Char('='));
            if (r >= 0 && QStringView(m).left(r).compare(klucz, Qt::CaseInsensitive) == 0) {
                fuzz::check(m.mid(r + 1) == wartosc, "the value is not the first line's of the key", klucz);
                znaleziona = true;
                break;
            }
        }
        fuzz::check(znaleziona, "a value of a key no line has", klucz);
    }
    rysujArkusze(tekst, linie);
    return 0;
}
