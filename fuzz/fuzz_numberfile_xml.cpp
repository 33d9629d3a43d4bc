// The number-file reader: any bytes give a record, a refusal or the reader's own error, never a
// crash; what it reports holds together (a refused file leaves an empty record, list pads count
// their numbers), and a file it reads is one libxml2's own whole-document parse finds well-formed,
// with no byte its encoding cannot decode: a file is read whole or not at all. Every text it
// keeps fits its field and holds no control or invisible format character; a file refused for
// its shape (too many attributes or namespace declarations) has at least that many of them.
#include "FuzzSupport.h"
#include "data/Walidatory.h"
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

// A refusal for the file's shape, not for one of its values.
bool odmowaKsztaltu(const QString& tekst)
{
    return tekst.contains(QStringLiteral("atrybutów. Plik z numerami recept")) ||
           tekst.contains(QStringLiteral("deklaracji przestrzeni nazw"));
}

// In a file that spells its markup in ASCII, each "=" and each "xmlns" of the bytes: the most
// attributes and declarations it can hold. Other encodings (UTF-16, UTF-32, EBCDIC, one a
// declaration names) spell them otherwise and are not counted.
bool mozeMiecKsztalt(const uint8_t* data, size_t size)
{
    const QByteArrayView b(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool ascii = (b.startsWith("<") || b.startsWith("\xEF\xBB\xBF<")) && !b.contains('\0') && !b.contains("encoding");
    return !ascii || b.count('=') > 256 || b.count("xmlns") > 100;
}

// Line breaks only in numbers: a listed number may stand on lines of its own.
void sprawdzTekst(const QString& t, int maks, const char* co, bool liniaDozwolona = false)
{
    fuzz::check(t.size() <= maks, co, t.left(100));
    fuzz::check(SprawdzZnakiPola(t, liniaDozwolona) == ZnakiPola::Dobre, co, t.left(100));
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
        // Refused for its shape before it was read to its end: well-formed or not.
        if (odmowaKsztaltu(e.tekst())) {
            fuzz::check(mozeMiecKsztalt(data, size), "a shape refused in a file without it", e.tekst());
            fuzz::check(w.bloczki.isEmpty() && w.typ_pliku == -1, "a file refused for its shape left data in the record");
            return 0;
        }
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
    for (const QString* t : {&w.nazwa, &w.ulica, &w.miejscowosc})
        sprawdzTekst(*t, 200, "a provider text past its bound or with hidden characters");
    for (const QString* t : {&w.umowa, &w.nr_domu, &w.nr_lokalu, &w.kod_poczt, &w.regon, &w.kod, &w.nr_prawa, &w.pesel})
        sprawdzTekst(*t, 20, "a short text past its bound or with hidden characters");
    for (const QString* t : {&w.nazwisko, &w.imiona, &w.rodzaj, &w.typ_personelu, &w.typ_recept, &w.ordynacja})
        sprawdzTekst(*t, 100, "a prescriber text past its bound or with hidden characters");
    for (int i = 0; i < miejsca.LiczbaMiejsc(); ++i) {
        const SL_Miejsce& m = miejsca.Miejsce(i);
        for (const QString* t : {&m.kod_miejsca, &m.ulica, &m.nr_domu, &m.nr_lokalu, &m.miejscowosc, &m.kod_poczt, &m.regon})
            sprawdzTekst(*t, 100, "a place's text past its bound or with hidden characters");
    }
    for (const _Bloczek& b : w.bloczki) {
        sprawdzTekst(b.kod_miejsca, 50, "a place code past its bound or with hidden characters");
        for (const QString* t : {&b.nr_od, &b.nr_do})
            sprawdzTekst(*t, 50, "a pad's number past its bound or with hidden characters", true);
        for (const QString& n : b.numery)
            sprawdzTekst(n, 50, "a listed number past its bound or with hidden characters", true);
        if (!b.numery.isEmpty()) {
            fuzz::check(b.liczba_recept == b.numery.size(), "a list pad whose count is not its numbers");
            fuzz::check(b.nr_od == b.numery.first() && b.nr_do == b.numery.last(), "a list pad's ends are not its numbers");
        }
    }
    return 0;
}
