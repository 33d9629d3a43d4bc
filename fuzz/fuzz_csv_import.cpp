// The patient CSV import's reader: a file's bytes decoded (UTF-8 or windows-1250), cut into
// records with quoted line ends kept, split into fields, mapped to a patient's values and judged.
// Records never overlap, outgrow the text or the cap, and come in the order of their lines; a
// damaged record is one line; a missing field reads as empty; a record the import would store has
// no broken byte, no control or invisible format character and no value over the cap; a file of
// sound UTF-8 reads as UTF-8 also when a line of Polish letters and a line of 0xFF bytes follow
// (the damaged line alone is lost); fields written the way the export writes them (quoted, quotes
// doubled, formula cells guarded, CR LF between records) read back exactly.
#include "FuzzSupport.h"
#include "data/DataModuleFak.h"
#include "issuing/PacjenciCSV.h"

#include <QStringList>

namespace {

QString naCSV(const QList<QStringList>& rekordy, QChar sep)
{
    QStringList linie;
    for (const QStringList& pola : rekordy) {
        QStringList q;
        for (const QString& p : pola)
            q << QLatin1Char('"') + OslonaFormuly(p).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        linie << q.join(sep);
    }
    return linie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// A control character (line breaks aside where they are text), an invisible format character or a
// line or paragraph separator, or half of a surrogate pair: nothing a stored name may hold.
bool niewidoczny(const QString& s, bool liniaDozwolona)
{
    for (char32_t u : s.toUcs4()) {
        if (liniaDozwolona && (u == U'\r' || u == U'\n'))
            continue;
        switch (QChar::category(u)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    // The first byte picks the separator and the uniqueness rule, the next one the mapping and
    // the parts; the rest is the file.
    UstawieniaImportu u;
    u.separator = (data[0] & 1) ? QLatin1Char(',') : QLatin1Char(';');
    u.tylkoPesel = (data[0] & 2) == 0;
    for (int i = 0; i < PI_Liczba; ++i)
        u.mapowanie[i] = (data[1] + i * 7) % 12 - 1; // -1 .. 10: skipped, or a field that may be missing
    u.czesci = {CzescPolaWybor(data[2] % 3), CzescPolaWybor((data[2] / 3) % 3), CzescPolaWybor((data[2] / 9) % 3),
                CzescPolaWybor((data[2] / 27) % 3)};
    const QByteArray bajty(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));

    const QString tekst = DekodujPlikCSV(bajty);
    const QString utf8 = QString::fromUtf8(bajty);
    if (utf8.toUtf8() == bajty && !bajty.startsWith("\xEF\xBB\xBF")) {
        fuzz::check(tekst == utf8, "sound UTF-8 read otherwise", utf8);
        const QString dalej = QStringLiteral("\nŁódź\n");
        const QString zRunem = DekodujPlikCSV(bajty + dalej.toUtf8() + QByteArray(64, '\xff'));
        fuzz::check(zRunem == utf8 + dalej + QString(64, QChar::ReplacementCharacter),
                    "a damaged line changed how the sound lines read", utf8);
    }
    const QList<RekordCSV> rekordy = RekordyCSV(tekst, u.separator);
    qsizetype razem = 0;
    int wiersz = 0;
    QList<QStringList> pola;
    int policzone = 0;
    for (const RekordCSV& r : rekordy) {
        fuzz::check(r.wiersz > wiersz, "records out of line order", r.tekst);
        wiersz = r.wiersz;
        fuzz::check(r.tekst.size() <= kMaksDlugoscRekorduCSV, "a record over the cap", r.tekst);
        razem += r.tekst.size();
        if (r.wada != Pominiecie::Brak) {
            fuzz::check(r.wada == Pominiecie::NiezamknietyCudzyslow || r.wada == Pominiecie::ZaDlugiRekord,
                        "a reader's damage of another kind", r.tekst);
            fuzz::check(!r.tekst.contains(QLatin1Char('\n')) && !r.tekst.contains(QLatin1Char('\r')),
                        "a damaged record longer than its line", r.tekst);
            continue;
        }
        fuzz::check(!r.tekst.isEmpty() && r.tekst[0] > QLatin1Char(' '), "blank or untrimmed record", r.tekst);
        QStringList p;
        TDataModuleFak::PodzielWierszCSV(r.tekst, u.separator, p);
        fuzz::check(!p.isEmpty(), "a record without fields", r.tekst);
        const WartosciRekordu w = PobierzPolaRekordu(p, u.mapowanie, u.czesci);
        for (int i = 0; i < PI_Liczba; ++i)
            if (u.mapowanie[i] < 1 || u.mapowanie[i] > p.size())
                fuzz::check(w[i].isEmpty(), "a skipped or missing field is not empty", r.tekst);
        const OcenaRekordu o = OcenRekord(r, u);
        fuzz::check(o.wartosci == w, "the judged values differ from the mapped ones", r.tekst);
        if (o.pominiecie == Pominiecie::Brak) {
            ++policzone;
            for (int i = 0; i < PI_Liczba; ++i) {
                fuzz::check(o.wartosci[i].size() <= kMaksDlugoscPolaCSV, "a stored value over the cap", r.tekst);
                fuzz::check(!o.wartosci[i].contains(QChar::ReplacementCharacter), "a broken byte stored", r.tekst);
                fuzz::check(!niewidoczny(o.wartosci[i], i != PI_Pesel), "a control or format character stored",
                            r.tekst);
            }
            fuzz::check(!u.tylkoPesel || o.wartosci[PI_Pesel].size() == 11, "a PESEL of other length stored", r.tekst);
        }
        pola << p;
    }
    fuzz::check(razem <= tekst.size(), "records longer than the text", tekst);
    fuzz::check(policzone <= rekordy.size(), "more records judged than read", tekst);

    // Written back as the export writes, the fields read again as they were, and the mapped values
    // lose the formula guard again.
    if (!pola.isEmpty()) {
        const QString zapisany = naCSV(pola, u.separator);
        const QList<RekordCSV> znowu = RekordyCSV(DekodujPlikCSV(zapisany.toUtf8()), u.separator);
        bool wszystkieKrotkie = true;
        for (const QStringList& p : std::as_const(pola))
            wszystkieKrotkie = wszystkieKrotkie && p.join(u.separator).size() * 2 + p.size() * 4 < kMaksDlugoscRekorduCSV;
        if (wszystkieKrotkie) {
            fuzz::check(znowu.size() == pola.size(), "written records do not read back one for one", zapisany);
            for (int i = 0; i < znowu.size(); ++i) {
                QStringList p;
                TDataModuleFak::PodzielWierszCSV(znowu[i].tekst, u.separator, p);
                QStringList oslonione;
                for (const QString& x : std::as_const(pola[i]))
                    oslonione << OslonaFormuly(x);
                fuzz::check(p == oslonione, "written fields do not read back", zapisany);
                std::array<int, PI_Liczba> mapa{};
                mapa[PI_Pesel] = 1; // the PESEL is taken untrimmed: the guard alone comes off
                fuzz::check(PobierzPolaRekordu(p, mapa, {})[PI_Pesel] == pola[i].value(0),
                            "a guarded value does not read back", zapisany);
            }
        }
    }
    return 0;
}
