// A program that only reads one number list into the application record and checks it, so the
// number-file benchmark can time it and take its peak memory as a whole process beside xmllint
// (only Qt Core and libxml2 in it, as a reader needs).
//
//   czytnik_numerow file.xml numbers first-number last-number
// Exit status 0 when the file was read whole: that many numbers, the first and last as given.
#include "numberfiles/CzytnikXML.h"

#include <QFile>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    QFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return 2;
    _Wniosek w;
    SL_Miejsca miejsca;
    if (CzytajPlikNumerow(f, w, miejsca) != WynikCzytania::Wczytano || SumaReceptWBloczkach(w) != std::atoi(argv[2]))
        return 3;
    if (w.bloczki.isEmpty() || w.bloczki.first().numery.first() != QLatin1String(argv[3]) ||
        w.bloczki.last().numery.last() != QLatin1String(argv[4]))
        return 4;
    return 0;
}
