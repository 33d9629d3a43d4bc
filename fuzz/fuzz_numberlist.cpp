// The stored number list of a set or a pool: any text is read to its end, and what was read is
// written back to a text that reads the same.
#include "FuzzSupport.h"
#include "data/DataModuleFak.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Raw UTF-16 as well, so NULs and lone surrogates reach the reader as they may from a file.
    const QString asUtf8 = fuzz::text(data, size);
    const QString asUtf16(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    for (const QString& tekst : {asUtf8, asUtf16}) {
        const QStringList lista = TekstPrzecinkowyNaListe(tekst);
        const QString zapis = ListaNaTekstPrzecinkowy(lista);
        const QStringList znowu = TekstPrzecinkowyNaListe(zapis);
        fuzz::check(znowu == lista, "number list does not read back as written",
                    QStringLiteral("written: ") + zapis);
        fuzz::check(ListaNaTekstPrzecinkowy(znowu) == zapis, "number list writes differently the second time", zapis);
    }
    return 0;
}
