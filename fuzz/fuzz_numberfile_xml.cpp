// The number-file reader: any bytes give a record, a refusal or the reader's own error, never a
// crash; what it reports holds together (a refused file leaves an empty record, list pads count
// their numbers), and a file it reads is one libxml2's own whole-document parse finds well-formed,
// with no byte its encoding cannot decode: a file is read whole or not at all.
#include "FuzzSupport.h"
#include "numberfiles/CzytnikXML.h"

#include <QBuffer>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

namespace {

void bledyDokumentu(void* licznik, xmlErrorPtr e)
{
    if (e && e->level >= XML_ERR_ERROR && e->domain != XML_FROM_NAMESPACE)
        ++*static_cast<int*>(licznik);
}
void bledyOgolne(void* licznik, const char*, ...) { ++*static_cast<int*>(licznik); }

// The bytes parsed as one document (no network, no DTD loading): well-formed and without any
// fault reported, encoder faults included.
bool dobryDokument(const uint8_t* data, size_t size)
{
    int bledy = 0;
    xmlSetStructuredErrorFunc(&bledy, bledyDokumentu);
    xmlSetGenericErrorFunc(&bledy, bledyOgolne);
    xmlDocPtr d = xmlReadMemory(reinterpret_cast<const char*>(data), int(size), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlSetGenericErrorFunc(nullptr, nullptr);
    const bool dobry = d != nullptr && bledy == 0;
    xmlFreeDoc(d);
    return dobry;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QBuffer bufor;
    bufor.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    bufor.open(QIODevice::ReadOnly);
    _Wniosek w;
    SL_Miejsca miejsca;
    WynikCzytania wynik = WynikCzytania::NieXML;
    bool blad = false;
    try {
        wynik = CzytajPlikNumerow(bufor, w, miejsca);
    } catch (const BladPlikuNumerow& e) {
        fuzz::check(!e.tekst().isEmpty(), "an error without a text");
        blad = true;
    }
    // Read, or refused for a value only after the whole file proved well-formed.
    if (blad || wynik != WynikCzytania::NieXML)
        fuzz::check(dobryDokument(data, size), "a file read although it is not well-formed or not decodable");
    if (blad)
        return 0;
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
