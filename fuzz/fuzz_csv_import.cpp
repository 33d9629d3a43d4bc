// The patient CSV import's reader: a file's bytes decoded (UTF-8 or windows-1250), cut into
// records with quoted line ends kept, split into fields and mapped to a patient's values. Records
// never overlap or outgrow the text, a missing field reads as empty, and fields written the way the
// export writes them (quoted, quotes doubled, CR LF between records) read back exactly.
#include "FuzzSupport.h"
#include "data/DataModuleFak.h"
#include "issuing/PacjenciCSV.h"

#include <QStringList>

namespace {
TDataModuleFak* dm = nullptr;

QString naCSV(const QList<QStringList>& rekordy, QChar sep)
{
    QStringList linie;
    for (const QStringList& pola : rekordy) {
        QStringList q;
        for (QString p : pola)
            q << QLatin1Char('"') + p.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        linie << q.join(sep);
    }
    return linie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    dm = new TDataModuleFak; // no data file: splitting needs none
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    // The first byte picks the separator, the next one the mapping and the parts; the rest is the file.
    const QChar sep = (data[0] & 1) ? QLatin1Char(',') : QLatin1Char(';');
    std::array<int, PI_Liczba> mapa{};
    for (int i = 0; i < PI_Liczba; ++i)
        mapa[i] = (data[1] + i * 7) % 12 - 1; // -1 .. 10: skipped, or a field that may be missing
    const std::array<CzescPolaWybor, 4> czesci{CzescPolaWybor(data[2] % 3), CzescPolaWybor((data[2] / 3) % 3),
                                               CzescPolaWybor((data[2] / 9) % 3), CzescPolaWybor((data[2] / 27) % 3)};
    const QByteArray bajty(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));

    const QString tekst = DekodujPlikCSV(bajty);
    const QStringList rekordy = RekordyCSV(tekst, sep);
    qsizetype razem = 0;
    QList<QStringList> pola;
    for (const QString& r : rekordy) {
        fuzz::check(!r.isEmpty() && r[0] > QLatin1Char(' '), "blank or untrimmed record", r);
        razem += r.size();
        QStringList p;
        dm->PodzielWierszCSV(r, sep, p);
        fuzz::check(!p.isEmpty(), "a record without fields", r);
        const WartosciRekordu w = PobierzPolaRekordu(p, mapa, czesci);
        for (int i = 0; i < PI_Liczba; ++i)
            if (mapa[i] < 1 || mapa[i] > p.size())
                fuzz::check(w[i].isEmpty(), "a skipped or missing field is not empty", r);
        pola << p;
    }
    fuzz::check(razem <= tekst.size(), "records longer than the text", tekst);

    // Written back as the export writes, the fields read again as they were.
    if (!pola.isEmpty()) {
        const QString zapisany = naCSV(pola, sep);
        const QStringList znowu = RekordyCSV(DekodujPlikCSV(zapisany.toUtf8()), sep);
        fuzz::check(znowu.size() == pola.size(), "written records do not read back one for one", zapisany);
        for (int i = 0; i < znowu.size(); ++i) {
            QStringList p;
            dm->PodzielWierszCSV(znowu[i], sep, p);
            fuzz::check(p == pola[i], "written fields do not read back", zapisany);
        }
    }
    return 0;
}
