// The number-file reader: any bytes give a record, a refusal or the reader's own error, never a
// crash; what it reports holds together (a refused file leaves an empty record, list pads count
// their numbers).
#include "FuzzSupport.h"
#include "numberfiles/CzytnikXML.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QBuffer bufor;
    bufor.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    bufor.open(QIODevice::ReadOnly);
    _Wniosek w;
    SL_Miejsca miejsca;
    WynikCzytania wynik = WynikCzytania::NieXML;
    try {
        wynik = CzytajPlikNumerow(bufor, w, miejsca);
    } catch (const BladPlikuNumerow& e) {
        fuzz::check(!e.tekst().isEmpty(), "an error without a text");
        return 0;
    }
    if (wynik != WynikCzytania::Wczytano) {
        fuzz::check(w.bloczki.isEmpty() && w.typ_pliku == -1, "a refused file left data in the record");
        fuzz::check(miejsca.LiczbaMiejsc() == 0, "a refused file left places");
        return 0;
    }
    fuzz::check(w.typ_pliku >= 1 && w.typ_pliku <= 4, "a read file without a kind");
    if (w.typ_pliku != 4)
        fuzz::check(miejsca.LiczbaMiejsc() == 0, "places from a file of another kind");
    for (const _Bloczek& b : w.bloczki) {
        if (!b.numery.isEmpty()) {
            fuzz::check(b.liczba_recept == b.numery.size(), "a list pad whose count is not its numbers");
            fuzz::check(b.nr_od == b.numery.first() && b.nr_do == b.numery.last(), "a list pad's ends are not its numbers");
        }
    }
    return 0;
}
