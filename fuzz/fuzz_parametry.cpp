// The name=value texts of the information sheets: lines hold no line breaks, the lines read back
// from their own text, and every value found is the tail of a line of that key.
#include "FuzzSupport.h"
#include "issuing/ParametryTekstu.h"

#include <QStringList>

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
    return 0;
}
