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

const eReceptaDane& PobierzERecepte(const eReceptyLista& lista, int i)
{
    static const eReceptaDane pusta;
    return (i >= 0 && i < lista.pozycje.size()) ? lista.pozycje.at(i) : pusta;
}

int LiczbaELekow(const eReceptyLista& lista, int i)
{
    return int(PobierzERecepte(lista, i).pozycje.size());
}

const eReceptaLek& PobierzELek(const eReceptyLista& lista, int i, int j)
{
    static const eReceptaLek pusty;
    const eReceptaDane& e = PobierzERecepte(lista, i);
    return (j >= 0 && j < e.pozycje.size()) ? e.pozycje.at(j) : pusty;
}

namespace {

enum class Symbolika { Code128C, Itf };

void rysujKod(Symbolika symbolika, const _ReceptaInfo& recepta, Plotno& plotno, double x, double y, double szerokosc,
              const _ReceptaParamItem& kreski, const _ReceptaParamItem& podpis, double skala, const QString& kod,
              const QString& tekstPodpisu)
{
    const double czynnik = symbolika == Symbolika::Code128C ? 0.3 : 0.5;
    const int modul = std::max(1, T(czynnik * skala));
    const int szerokoscKodu = symbolika == Symbolika::Code128C ? barcode::code128Width(kod, modul)
                                                                : barcode::itfWidth(kod, modul);
    int lewa = T(x + kreski.X * skala);
    if (kreski.Wyrownanie == 1)
        lewa = T(x + szerokosc * 0.5 - szerokoscKodu * 0.5);
    else if (kreski.Wyrownanie == 2)
        lewa = T((x + szerokosc) - (kreski.X * skala + szerokoscKodu));
    const double wysokosc = kreski.Wysokosc * skala;
    const double gora = y - (kreski.Y * skala + wysokosc);
    const KolorTrojka k = KolorRGB(kreski.Kolor);
    const QColor kolor(k.r, k.g, k.b);
    if (symbolika == Symbolika::Code128C)
        barcode::drawCode128(plotno.painter(), kod, modul, lewa, T(gora), T(wysokosc), kolor);
    else
        barcode::drawItf(plotno.painter(), kod, modul, lewa, T(gora), T(wysokosc), kolor);
    RysujTekstParam(recepta, plotno, lewa, gora + wysokosc, szerokoscKodu, Umiejscowienie::Ponizej, podpis, skala,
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
