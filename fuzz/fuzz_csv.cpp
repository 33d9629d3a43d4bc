// One line of a CSV file split into fields: never more fields than delimiters + 1, never a
// field longer than the line, and a line of plain fields splits back into exactly those fields.
#include "FuzzSupport.h"
#include "data/DataModuleFak.h"

#include <QStringList>

#include <memory>

namespace {
TDataModuleFak* dm = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    dm = new TDataModuleFak; // no data file: splitting needs none
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte chooses the delimiter among those the import offers; the rest is the line.
    static const char delimiters[] = {';', ',', '\t', '|'};
    const QChar separator = QLatin1Char(delimiters[data[0] % 4]);
    const QString wiersz = fuzz::text(data + 1, size - 1);

    QStringList lista{QStringLiteral("stare")};
    dm->PodzielWierszCSV(wiersz, separator, lista);
    fuzz::check(!lista.isEmpty(), "no field at all", wiersz);
    fuzz::check(lista.size() <= wiersz.count(separator) + 1, "more fields than delimiters", wiersz);
    qsizetype razem = 0;
    for (const QString& pole : lista)
        razem += pole.size();
    fuzz::check(razem <= wiersz.size(), "fields longer than the line", wiersz);

    // Fields without quotes or delimiters, joined, split back into themselves (apart from the trim
    // of the whole line).
    QStringList proste;
    for (QString pole : lista) {
        pole.remove(QLatin1Char('"')).remove(separator);
        proste << pole;
    }
    QString polaczone = proste.join(separator);
    int a = 0, b = int(polaczone.size());
    while (a < b && polaczone[a] <= QLatin1Char(' ')) ++a;
    while (b > a && polaczone[b - 1] <= QLatin1Char(' ')) --b;
    if (a == 0 && b == polaczone.size()) {
        QStringList znowu;
        dm->PodzielWierszCSV(polaczone, separator, znowu);
        fuzz::check(znowu == proste, "plain fields do not split back", polaczone);
    }
    return 0;
}
