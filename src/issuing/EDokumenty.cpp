// List access and barcode-with-caption of the information sheets and issued prescriptions.
#include "issuing/EDokumenty.h"

#include "issuing/Plotno.h"
#include "issuing/PomocnikiWydruku.h"
#include "platform/barcode/Code128.h"
#include "platform/barcode/Interleaved25.h"

#include <QPainter>

int LiczbaERecept(const eReceptyLista& lista)
{
    return int(lista.pozycje.size());
}

// The fallback is a function static, so the returned reference stays valid for the whole run even
// when the index is wrong. A reference to a real entry points into the list itself and must not be
// kept across a change to that list.
const eReceptaDane& PobierzERecepte(const eReceptyLista& lista, int i)
{
    static const eReceptaDane pusta;
    return (i >= 0 && i < lista.pozycje.size()) ? lista.pozycje.at(i) : pusta;
}

int LiczbaELekow(const eReceptyLista& lista, int i)
{
    // A wrong i needs no check of its own here: it reads as the shared empty entry, whose item
    // count is 0.
    return int(PobierzERecepte(lista, i).pozycje.size());
}

const eReceptaLek& PobierzELek(const eReceptyLista& lista, int i, int j)
{
    static const eReceptaLek pusty;
    const eReceptaDane& e = PobierzERecepte(lista, i);
    // Both indexes may be wrong independently. With a bad i, e is the empty entry, so the test on
    // j fails for every j and the empty item comes back.
    return (j >= 0 && j < e.pozycje.size()) ? e.pozycje.at(j) : pusty;
}

namespace {

enum class Symbolika { Code128C, Itf };

int szerokoscKodu(Symbolika symbolika, const QString& kod, int modul)
{
    return symbolika == Symbolika::Code128C ? barcode::code128Width(kod, modul) : barcode::itfWidth(kod, modul);
}

// Works in a fixed order: choose the module, shrink it to the room left, fix the left edge from
// the resulting width, then draw bars and caption from that edge. The caption depends on the width
// found here, so the module must be settled first.
void rysujKod(Symbolika symbolika, const _ReceptaInfo& recepta, Plotno& plotno, double x, double y, double szerokosc,
              const _ReceptaParamItem& kreski, const _ReceptaParamItem& podpis, double skala, const QString& kod,
              const QString& tekstPodpisu)
{
    const double czynnik = symbolika == Symbolika::Code128C ? 0.3 : 0.5;
    // At scale 8 the factors give 2.4 and 4 dots, so the modules are 2 and 4. At scale 2 Code 128
    // would come to 0.6, and the lower bound lifts it to one dot.
    int modul = std::max(1, T(czynnik * skala));
    int szerokosc1 = szerokoscKodu(symbolika, kod, modul);
    // Bars wider than the room left for them in the document get a narrower module, and none at
    // all when even one dot a module is too wide.
    const QRect& g = plotno.granica;
    if (!g.isEmpty() && szerokosc1 > 0) {
        // The room is the overlap of the field with the document. The right edge is left plus
        // width because QRect::right() lies one less than that.
        const double miejsce = std::min(x + szerokosc, double(g.left() + g.width())) - std::max(x, double(g.left()));
        if (szerokosc1 > miejsce) {
            const int jednego = szerokoscKodu(symbolika, kod, 1);
            // If a code is 110 dots wide at one dot a module and 200 are free, 200 / 110 gives
            // module 1. With 100 free it gives 0 and the bars are dropped. A negative room also
            // ends at 0.
            modul = jednego > 0 ? std::max(0, T(miejsce / jednego)) : 0;
            szerokosc1 = modul >= 1 ? szerokoscKodu(symbolika, kod, modul) : 0;
        }
    }
    // Without bars the caption stands where they would: laid out with its own width.
    double szerokoscPola = szerokosc1;
    if (szerokosc1 == 0) {
        // The font has to be set before the caption is measured, since its width now stands in for
        // that of the bars.
        UstawCzcionkeStylu(plotno, podpis, skala);
        szerokoscPola = plotno.SzerokoscTekstu(tekstPodpisu);
    }
    // With x 100, a field of 400, X 2, scale 10 and bars 200 wide, the left edge is 120 for
    // alignment 0, 200 when centred and 280 on the right.
    int lewa = T(x + kreski.X * skala);
    if (kreski.Wyrownanie == 1)
        lewa = T(x + szerokosc * 0.5 - szerokoscPola * 0.5);
    else if (kreski.Wyrownanie == 2)
        lewa = T((x + szerokosc) - (kreski.X * skala + szerokoscPola));
    const double wysokosc = kreski.Wysokosc * skala;
    // Vertical positions grow downwards, so Y lifts the foot of the bars above the base line: y
    // 500, Y 0, height 6 and scale 10 give bars from 440 to 500.
    const double gora = y - (kreski.Y * skala + wysokosc);
    const KolorTrojka k = KolorRGB(kreski.Kolor);
    const QColor kolor(k.r, k.g, k.b);
    if (szerokosc1 > 0) {
        if (symbolika == Symbolika::Code128C)
            barcode::drawCode128(plotno.painter(), kod, modul, lewa, T(gora), T(wysokosc), kolor);
        else
            barcode::drawItf(plotno.painter(), kod, modul, lewa, T(gora), T(wysokosc), kolor);
    }
    // A centred caption may be wider than the bars: its room is the code's width inside the
    // document, not the bars' width.
    if (!g.isEmpty() && podpis.Wyrownanie == 1 && !tekstPodpisu.isEmpty()) {
        // The style is set again because the earlier call ran only when there were no bars.
        UstawCzcionkeStylu(plotno, podpis, skala);
        const double od = std::max(x, double(g.left())), doX = std::min(x + szerokosc, double(g.left() + g.width()));
        // The function returns the left edge that puts a text of width w under the middle of the
        // bars: with lewa 200, bars 200 wide and a caption of 260, that is 170.
        plotno.TekstWZakresie(T(gora + wysokosc + podpis.Y * skala), tekstPodpisu, od, doX,
                              [&](double w) { return 0.5 * szerokoscPola + lewa - 0.5 * w; });
        return;
    }
    // Captions that are not centred, empty ones and canvases with an empty document area are laid
    // out against the width of the bars alone.
    RysujTekstParam(recepta, plotno, lewa, gora + wysokosc, szerokoscPola, Umiejscowienie::Ponizej, podpis, skala,
                    tekstPodpisu, false);
}

} // namespace

void RysujKodKreskowy128C(const _ReceptaInfo& recepta, Plotno& plotno, double x, double y, double szerokosc,
                          const _ReceptaParamItem& stylKresek, const _ReceptaParamItem& stylPodpisu, double skala,
                          const QString& kod, const QString& podpis)
{
    rysujKod(Symbolika::Code128C, recepta, plotno, x, y, szerokosc, stylKresek, stylPodpisu, skala, kod, podpis);
}

void RysujKodKreskowy25(const _ReceptaInfo& recepta, Plotno& plotno, double x, double y, double szerokosc,
                        const _ReceptaParamItem& stylKresek, const _ReceptaParamItem& stylPodpisu, double skala,
                        const QString& kod, const QString& podpis)
{
    rysujKod(Symbolika::Itf, recepta, plotno, x, y, szerokosc, stylKresek, stylPodpisu, skala, kod, podpis);
}

void RysujKodArkusza(const _ReceptaInfo& recepta, Plotno& plotno, double x, double y, double szerokosc,
                     double skala, bool zwarty, const QString& kod)
{
    _ReceptaParamItem kreski;
    // X stays unset for the bars because centring does not read it.
    kreski.Wysokosc = zwarty ? 5.0 : 6.0;
    kreski.Y = 0;
    kreski.Wyrownanie = 1;
    _ReceptaParamItem podpis;
    podpis.Wielkosc = zwarty ? 2.5 : 3.0;
    podpis.Y = 0;
    podpis.Wyrownanie = 1;
    RysujKodKreskowy128C(recepta, plotno, x, y, szerokosc, kreski, podpis, skala, kod, kod);
}
