#include "issuing/PacjenciCSV.h"

#include "data/DataModuleFak.h"
#include "data/Walidatory.h"
#include "data/ZapisBazy.h"
#include "platform/jet/Dataset.h"
#include "platform/jet/JetSql.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <vector>

namespace {

const char* const kCp1250 = "windows-1250";

// Appends the item in double quotes, every double quote inside doubled; with `crlf` (the UTF-8
// dialects) every line end inside it is written as CR LF.
void dopiszWCudzyslowie(QString& t, QStringView s, bool crlf)
{
    t += QLatin1Char('"');
    qsizetype od = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('"')) {
            t += s.sliced(od, i + 1 - od);
            t += QLatin1Char('"');
            od = i + 1;
        } else if (crlf && (c == QLatin1Char('\r') || c == QLatin1Char('\n'))) {
            t += s.sliced(od, i - od);
            t += QLatin1String("\r\n");
            if (c == QLatin1Char('\r') && i + 1 < s.size() && s[i + 1] == QLatin1Char('\n'))
                ++i;
            od = i + 1;
        }
    }
    t += s.sliced(od);
    t += QLatin1Char('"');
}

// Whether windows-1250 holds every character of the text: the characters its 256 bytes decode to.
bool miesciSieWCp1250(QStringView s)
{
    static const std::vector<bool> znaki = [] {
        std::vector<bool> z(0x10000, false);
        QByteArray bajty(256, '\0');
        for (int i = 0; i < 256; ++i)
            bajty[i] = char(i);
        QStringDecoder dec(kCp1250);
        const QString t = dec(bajty);
        for (QChar c : t)
            if (c != QChar::ReplacementCharacter)
                z[c.unicode()] = true;
        return z;
    }();
    for (QChar c : s)
        if (c.unicode() >= 0x80 && !znaki[c.unicode()])
            return false;
    return true;
}

// Characters that make a spreadsheet take a cell for a formula; "'" keeps the cell text, and a
// value that begins with "'" itself gets one more, so the import can take exactly one off again.
bool poczatekFormuly(QChar c)
{
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@')
        || c == QLatin1Char('\'');
}

// Trim as the old string routines did: every character up to the blank.
QString przytnij(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] <= QLatin1Char(' ')) ++a;
    while (b > a && s[b - 1] <= QLatin1Char(' ')) --b;
    return s.mid(a, b - a);
}

} // namespace

const QStringList& FiltryEksportuCSV()
{
    static const QStringList filtry{
        QStringLiteral("Plik CSV  (ANSI, średnik) Excel Format (*.csv)"),
        QStringLiteral("Plik CSV  (ANSI, przecinek) (*.csv)"),
        QStringLiteral("Plik CSV  (UTF-8, średnik) (*.csv)"),
        QStringLiteral("Plik CSV  (UTF-8, przecinek) (*.csv)"),
    };
    return filtry;
}

QString OslonaFormuly(const QString& wartosc)
{
    return !wartosc.isEmpty() && poczatekFormuly(wartosc[0]) ? QLatin1Char('\'') + wartosc : wartosc;
}

DialektCSV DialektWpisu(int wpis)
{
    if (wpis < 1 || wpis > 4)
        wpis = 1;
    return {wpis % 2 == 1 ? QLatin1Char(';') : QLatin1Char(','), wpis >= 3};
}

EksportCSV ZbudujEksportCSV(const jet::Dataset& ds, DialektCSV dialekt)
{
    const QStringList kolumny = ds.fieldNames();
    enum Rodzaj { Pomin, TakNie, Tekst };
    QList<Rodzaj> rodzaje;
    for (const QString& k : kolumny)
        rodzaje << (k.compare(QLatin1String("idp"), Qt::CaseInsensitive) == 0 ? Pomin
                    : k.compare(QLatin1String("proF"), Qt::CaseInsensitive) == 0
                            || k.compare(QLatin1String("proA"), Qt::CaseInsensitive) == 0
                        ? TakNie
                        : Tekst);
    const QChar sep = dialekt.separator;
    const QLatin1String crlf("\r\n");
    EksportCSV wynik;
    QString tekst;
    tekst.reserve(qsizetype(ds.recordCount() + 1) * (kolumny.size() * 8 + 64));
    dopiszWCudzyslowie(tekst, u"LP", false);
    for (int c = 0; c < kolumny.size(); ++c)
        if (rodzaje[c] != Pomin) {
            tekst += sep;
            dopiszWCudzyslowie(tekst, kolumny[c], false);
        }
    tekst += crlf;
    for (int r = 0; r < ds.recordCount(); ++r) {
        const qsizetype poczatek = tekst.size();
        dopiszWCudzyslowie(tekst, QString::number(r + 1), false);
        for (int c = 0; c < kolumny.size(); ++c) {
            if (rodzaje[c] == Pomin)
                continue;
            const QVariant v = ds.valueAt(r, c);
            tekst += sep;
            if (rodzaje[c] == TakNie) {
                const bool tak = !v.isNull() && (v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
                                                 || v.toLongLong() != 0);
                dopiszWCudzyslowie(tekst, tak ? u"TAK" : u"NIE", false);
            } else {
                dopiszWCudzyslowie(tekst, v.isNull() ? QString() : OslonaFormuly(v.toString()), dialekt.utf8);
            }
        }
        if (!dialekt.utf8 && !miesciSieWCp1250(QStringView(tekst).sliced(poczatek)))
            wynik.wierszeZUtrata << r + 1;
        tekst += crlf;
    }
    if (dialekt.utf8) {
        wynik.dane = tekst.toUtf8();
    } else {
        QStringEncoder enc(kCp1250);
        wynik.dane = enc(tekst);
    }
    return wynik;
}

QString KomunikatRozmiaruPliku(qint64 rozmiar)
{
    if (rozmiar <= kMaksRozmiarPlikuCSV)
        return {};
    return QStringLiteral("Plik jest za duży (%1 MB). Można zaimportować plik o wielkości do %2 MB.")
        .arg(QLocale(QLocale::Polish).toString(double(rozmiar) / (1024 * 1024), 'f', 1))
        .arg(kMaksRozmiarPlikuCSV / (1024 * 1024));
}

namespace {

// The characters windows-1250 gives the bytes 0x80-0xFF.
const std::array<QChar, 128>& znakiCp1250()
{
    static const std::array<QChar, 128> znaki = [] {
        std::array<QChar, 128> z{};
        QStringDecoder dec(kCp1250);
        for (int b = 0x80; b <= 0xFF; ++b) {
            const QString t = dec(QByteArray(1, char(b)));
            z[b - 0x80] = t.size() == 1 ? t[0] : QChar(QChar::ReplacementCharacter);
        }
        return z;
    }();
    return znaki;
}

// Whether a windows-1250 byte above 0x7F stands for something a name or an address holds: a
// letter, the no-break space, a dash, a quote, "…", "§" or "°". Anything else ("˙", "¤", "©",
// "€", a byte the code page leaves undefined) is a damaged byte, not text.
bool tekstCp1250(unsigned char b)
{
    const QChar c = znakiCp1250()[b - 0x80];
    if (c == QChar::ReplacementCharacter)
        return false;
    if (c.isLetter())
        return true;
    switch (c.unicode()) {
    case 0x00A0: case 0x2013: case 0x2014: case 0x201E: case 0x201D: case 0x201C: case 0x2019: case 0x2018:
    case 0x00AB: case 0x00BB: case 0x2026: case 0x00A7: case 0x00B0:
    case 0x00B4: // typed for an apostrophe in names: "O´Neill"
        return true;
    default:
        return false;
    }
}

bool literaAscii(unsigned char b) { return (b | 0x20) >= 'a' && (b | 0x20) <= 'z'; }

// One line's high bytes: the UTF-8 sequences they form, the bytes that begin none, whether
// windows-1250 reads each of them as text, and whether a sequence gives a letter beyond the Latin
// alphabets right beside a Latin one ("MRÓŻ" in windows-1250 reads as UTF-8 "MRӯ": that is a
// windows-1250 line, not a UTF-8 one).
struct OcenaLinii {
    qsizetype dobre = 0, zle = 0;
    bool cp1250 = true, mieszana = false;
};

OcenaLinii ocenLinie(const unsigned char* p, qsizetype n)
{
    OcenaLinii o;
    for (qsizetype i = 0; i < n;) {
        const unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int dalsze = 0;
        unsigned min = 0x80, max = 0xBF; // the second byte's range (overlong forms and surrogates excluded)
        if (c >= 0xC2 && c <= 0xDF) {
            dalsze = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            dalsze = 2;
            if (c == 0xE0) min = 0xA0;
            if (c == 0xED) max = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            dalsze = 3;
            if (c == 0xF0) min = 0x90;
            if (c == 0xF4) max = 0x8F;
        }
        bool ok = dalsze > 0 && i + dalsze < n && p[i + 1] >= min && p[i + 1] <= max;
        for (int k = 2; ok && k <= dalsze; ++k)
            ok = p[i + k] >= 0x80 && p[i + k] <= 0xBF;
        const qsizetype dlugosc = ok ? dalsze + 1 : 1;
        for (qsizetype k = 0; k < dlugosc; ++k)
            o.cp1250 = o.cp1250 && tekstCp1250(p[i + k]);
        if (ok) {
            ++o.dobre;
            char32_t u = c & (0x7F >> (dalsze + 1));
            for (int k = 1; k <= dalsze; ++k)
                u = (u << 6) | (p[i + k] & 0x3F);
            const bool obokLaciny = (i > 0 && literaAscii(p[i - 1])) || (i + dlugosc < n && literaAscii(p[i + dlugosc]));
            if (u >= 0x250 && obokLaciny && QChar::isLetter(u))
                o.mieszana = true;
        } else {
            ++o.zle;
        }
        i += dlugosc;
    }
    return o;
}

bool koniecLinii(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

} // namespace

QString DekodujPlikCSV(const QByteArray& bajty)
{
    QByteArrayView v(bajty);
    const bool bom = v.startsWith("\xEF\xBB\xBF");
    if (bom)
        v = v.sliced(3);
    // Each line with high bytes votes: sound UTF-8 for UTF-8, windows-1250 text that is no UTF-8
    // for windows-1250; a damaged line (bytes neither reads as text) does not vote, so one such
    // line cannot turn a file's sound lines into foreign characters.
    const auto* p = reinterpret_cast<const unsigned char*>(v.data());
    const qsizetype n = v.size();
    qsizetype glosyUtf8 = 0, glosyCp1250 = 0, dobre = 0, zle = 0;
    for (qsizetype i = 0; i < n;) {
        qsizetype koniec = i;
        while (koniec < n && p[koniec] != '\n' && p[koniec] != '\r')
            ++koniec;
        const OcenaLinii o = ocenLinie(p + i, koniec - i);
        dobre += o.dobre;
        zle += o.zle;
        if (o.zle == 0 && o.dobre > 0 && !o.mieszana)
            ++glosyUtf8;
        else if (o.zle > 0 && o.cp1250)
            ++glosyCp1250;
        i = koniec + 1;
    }
    // A byte-order mark says UTF-8; on a tie the bytes decide: a file that is all UTF-8 is UTF-8.
    const bool utf8 = bom || (glosyUtf8 != glosyCp1250 ? glosyUtf8 > glosyCp1250 : zle == 0 || dobre > zle);
    if (utf8) {
        QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        return dekoder(v); // a broken byte becomes U+FFFD and its record is left out
    }
    // windows-1250: a byte that reads as no text ("Nowak˙" from a stray byte) becomes U+FFFD too.
    const std::array<QChar, 128>& znaki = znakiCp1250();
    QString tekst(n, Qt::Uninitialized);
    QChar* t = tekst.data();
    for (qsizetype i = 0; i < n; ++i)
        t[i] = p[i] < 0x80 ? QChar(p[i]) : tekstCp1250(p[i]) ? znaki[p[i] - 0x80] : QChar(QChar::ReplacementCharacter);
    return tekst;
}

QList<RekordCSV> RekordyCSV(const QString& tekst, QChar separator)
{
    QList<RekordCSV> rekordy;
    const QChar q = QLatin1Char('"');
    const qsizetype n = tekst.size();
    qsizetype i = 0;
    int wiersz = 1;
    while (i < n) {
        // Leading blanks and line ends: PodzielWierszCSV trims them, and a blank line is no record.
        for (; i < n && tekst[i] <= QLatin1Char(' '); ++i)
            if (tekst[i] == QLatin1Char('\n') || (tekst[i] == QLatin1Char('\r') && (i + 1 == n || tekst[i + 1] != QLatin1Char('\n'))))
                ++wiersz;
        if (i >= n)
            break;
        const qsizetype poczatek = i;
        const int pierwszyWiersz = wiersz;
        bool wCudzyslowie = false;
        bool polepuste = true;
        bool zaDlugi = false;
        for (; i < n; ++i) {
            if (i - poczatek > kMaksDlugoscRekorduCSV) {
                zaDlugi = true;
                break;
            }
            const QChar c = tekst[i];
            if (koniecLinii(c)) {
                if (!wCudzyslowie)
                    break;
                if (c == QLatin1Char('\n') || i + 1 == n || tekst[i + 1] != QLatin1Char('\n'))
                    ++wiersz;
            }
            if (c == separator && !wCudzyslowie) {
                polepuste = true;
            } else if (polepuste && !wCudzyslowie) {
                if (c == q) wCudzyslowie = true;
                else polepuste = false;
            } else if (c == q) {
                if (i + 1 < n && tekst[i + 1] == q) {
                    polepuste = false;
                    ++i;
                } else {
                    wCudzyslowie = false;
                }
            } else {
                polepuste = false;
            }
        }
        if (!zaDlugi && !(wCudzyslowie && i >= n)) {
            rekordy.append({tekst.mid(poczatek, i - poczatek), pierwszyWiersz, Pominiecie::Brak});
            continue;
        }
        // A damaged record: it is the line it begins on, and the next line is read afresh.
        qsizetype koniec = poczatek;
        while (koniec < n && !koniecLinii(tekst[koniec]))
            ++koniec;
        const bool liniaZaDluga = koniec - poczatek > kMaksDlugoscRekorduCSV;
        rekordy.append({liniaZaDluga ? QString() : tekst.mid(poczatek, koniec - poczatek), pierwszyWiersz,
                        wCudzyslowie && !liniaZaDluga ? Pominiecie::NiezamknietyCudzyslow : Pominiecie::ZaDlugiRekord});
        i = koniec;
        wiersz = pierwszyWiersz;
    }
    return rekordy;
}

QString CzescPola(const QString& wartosc, CzescPolaWybor wybor)
{
    const qsizetype spacja = wartosc.indexOf(QLatin1Char(' '));
    if (spacja < 0)
        return wartosc;
    switch (wybor) {
    case CzescPolaWybor::PrzedSpacja: return przytnij(wartosc.left(spacja));
    case CzescPolaWybor::PoSpacji: return przytnij(wartosc.mid(spacja + 1, 1024));
    case CzescPolaWybor::Cale: break;
    }
    return wartosc;
}

WartosciRekordu PobierzPolaRekordu(const QStringList& pola, const std::array<int, PI_Liczba>& mapowanie,
                                   const std::array<CzescPolaWybor, 4>& czesci)
{
    WartosciRekordu w;
    for (int p = 0; p < PI_Liczba; ++p) {
        const int k = mapowanie[p];
        if (k < 1)
            continue;
        QString pole = pola.value(k - 1); // a field the record lacks reads as empty
        if (pole.size() > 1 && pole[0] == QLatin1Char('\'') && poczatekFormuly(pole[1]))
            pole.remove(0, 1);
        w[p] = p == PI_Pesel ? pole : przytnij(pole);
    }
    w[PI_Imie] = CzescPola(w[PI_Imie], czesci[0]);
    w[PI_Nazwisko] = CzescPola(w[PI_Nazwisko], czesci[1]);
    w[PI_Kod] = CzescPola(w[PI_Kod], czesci[2]);
    w[PI_Miejscowosc] = CzescPola(w[PI_Miejscowosc], czesci[3]);
    return w;
}

QString DataUrodzeniaZPeselu(const QString& pesel)
{
    QDate data;
    int plec = 0;
    if (SprawdzPesel(pesel, data, plec) != 1)
        return {};
    return data.toString(QStringLiteral("dd-MM-yyyy"));
}

QStringList NazwyKolumnCSV(const RekordCSV& naglowek, QChar separator)
{
    QStringList nazwy;
    TDataModuleFak::PodzielWierszCSV(naglowek.tekst, separator, nazwy);
    for (QString& n : nazwy) {
        QString widoczna;
        widoczna.reserve(n.size());
        for (const char32_t u : n.toUcs4())
            if (!ZnakFormatujacy(u))
                widoczna += QString::fromUcs4(&u, 1);
        n = widoczna;
    }
    return nazwy;
}

OcenaRekordu OcenRekord(const RekordCSV& rekord, const UstawieniaImportu& u)
{
    OcenaRekordu o;
    if (rekord.wada != Pominiecie::Brak) {
        o.pominiecie = rekord.wada;
        return o;
    }
    QStringList pola;
    TDataModuleFak::PodzielWierszCSV(rekord.tekst, u.separator, pola);
    o.wartosci = PobierzPolaRekordu(pola, u.mapowanie, u.czesci);
    for (int p = 0; p < PI_Liczba && o.pominiecie == Pominiecie::Brak; ++p)
        if (o.wartosci[p].contains(QChar::ReplacementCharacter))
            o.pominiecie = Pominiecie::BledneZnaki;
    // A control character outweighs a format character elsewhere in the record.
    ZnakiPola znaki = ZnakiPola::Dobre;
    for (int p = 0; p < PI_Liczba && o.pominiecie == Pominiecie::Brak && znaki != ZnakiPola::Sterujace; ++p)
        znaki = std::max(znaki, SprawdzZnakiPola(o.wartosci[p], p != PI_Pesel));
    if (o.pominiecie == Pominiecie::Brak && znaki != ZnakiPola::Dobre)
        o.pominiecie = znaki == ZnakiPola::Sterujace ? Pominiecie::ZnakiSterujace : Pominiecie::ZnakiFormatujace;
    for (int p = 0; p < PI_Liczba && o.pominiecie == Pominiecie::Brak; ++p)
        if (o.wartosci[p].size() > kMaksDlugoscPolaCSV)
            o.pominiecie = Pominiecie::ZaDlugiePole;
    if (o.pominiecie == Pominiecie::Brak && u.tylkoPesel && o.wartosci[PI_Pesel].size() != 11)
        o.pominiecie = Pominiecie::ZlyPesel;
    return o;
}

QString TekstPodgladu(const WartosciRekordu& w)
{
    QString tekst = QStringLiteral("Imię: ") + w[PI_Imie] + QStringLiteral("\nNazwisko: ") + w[PI_Nazwisko]
        + QStringLiteral("\nPESEL: ") + w[PI_Pesel];
    const QString dataUr = DataUrodzeniaZPeselu(w[PI_Pesel]);
    if (!dataUr.isEmpty())
        tekst += QStringLiteral("\nData urodzenia: ") + dataUr;
    tekst += QStringLiteral("\nKod: ") + w[PI_Kod] + QStringLiteral("\nMiejscowość: ") + w[PI_Miejscowosc]
        + QStringLiteral("\nUlica: ") + w[PI_Ulica] + QStringLiteral("\nNumer domu: ") + w[PI_NumerDomu]
        + QStringLiteral("\nNumer mieszkania: ") + w[PI_NumerMieszkania] + QStringLiteral("\nTelefon: ")
        + w[PI_Telefon] + QStringLiteral("\n\nKliknij OK aby zobaczyć nastęny rekord.");
    return tekst;
}

namespace {

// The data file refused the row itself (a constraint or a trigger): the record is counted as not
// stored and the import goes on. Anything else (disk, lock, file) stops it.
bool bladWiersza(const QSqlError& blad) { return (blad.nativeErrorCode().toInt() & 0xFF) == 19; }

// Prepares a Jet statement of the patient table once, for many bound runs.
void przygotuj(QSqlQuery& q, const QString& jetSql)
{
    const QStringList sql = jet::translate(jetSql);
    if (sql.size() != 1 || !q.prepare(sql.first()))
        throw jet::DatabaseError(q.lastError().text());
}

// A prepared select that answers whether any row matches.
bool jestWiersz(QSqlQuery& q)
{
    if (!q.exec())
        throw q.lastError();
    const bool jest = q.next();
    q.finish();
    return jest;
}

} // namespace

WynikImportu ImportujPacjentow(jet::Database& baza, const QList<RekordCSV>& rekordy, const UstawieniaImportu& u,
                               const PostepImportu& postep)
{
    WynikImportu w;
    QSqlDatabase& db = baza.connection();
    // Begin and commit run as statements: their errors then carry the result code that names
    // the reason (the driver's own commit drops it).
    QSqlQuery transakcja(db);
    const auto niepowodzenie = [&](const QSqlError& e) {
        qCWarning(lcDane) << "patient import not stored:" << e.text();
        db.rollback();
        w = WynikImportu{};
        w.blad = PowodBleduBazy(e);
        return w;
    };
    if (!transakcja.exec(QStringLiteral("begin")))
        return niepowodzenie(transakcja.lastError());
    try {
        QSqlQuery poPeselu(db), poNazwie(db), wstaw(db);
        przygotuj(poPeselu, QStringLiteral("select idp from D_PACJENT where pesel=:pesel"));
        przygotuj(poNazwie, QStringLiteral("select idp from D_PACJENT where nazwisko=:nazwisko and imie=:imie and "
                                           "ulica=:ulica and miejscowosc=:miejscowosc"));
        przygotuj(wstaw, QStringLiteral("insert into D_PACJENT (pesel, imie, nazwisko, data_ur, miejscowosc, kod, "
                                        "ulica, numerDomu, mumerMieszkania, uprawnienia, oddzialNFZ, telefon) values "
                                        "(:pesel, :imie, :nazwisko, :data_ur, :miejscowosc, :kod, :ulica, :numerDomu, "
                                        ":mumerMieszkania, :uprawnienia, :oddzialNFZ, :telefon)"));
        const qsizetype wszystkie = rekordy.size() > 0 ? rekordy.size() - 1 : 0;
        for (qsizetype r = 1; r < rekordy.size(); ++r) {
            if (postep && (r - 1) % 256 == 0 && !postep(r - 1, wszystkie)) {
                db.rollback();
                w = WynikImportu{};
                w.przerwano = true;
                return w;
            }
            const OcenaRekordu o = OcenRekord(rekordy[r], u);
            if (o.pominiecie != Pominiecie::Brak) {
                w.pominiete[int(o.pominiecie)] << rekordy[r].wiersz;
                continue;
            }
            ++w.rekordy;
            const WartosciRekordu& v = o.wartosci;
            const QString& pesel = v[PI_Pesel];
            bool duplikat;
            if (u.tylkoPesel || pesel.size() == 11) {
                poPeselu.bindValue(0, TekstDoBazy(pesel));
                duplikat = jestWiersz(poPeselu);
            } else {
                poNazwie.bindValue(0, TekstDoBazy(v[PI_Nazwisko]));
                poNazwie.bindValue(1, TekstDoBazy(v[PI_Imie]));
                poNazwie.bindValue(2, TekstDoBazy(v[PI_Ulica]));
                poNazwie.bindValue(3, TekstDoBazy(v[PI_Miejscowosc]));
                duplikat = jestWiersz(poNazwie);
            }
            if (duplikat) {
                ++w.odrzucono;
                continue;
            }
            const QString wartosci[] = {pesel, v[PI_Imie], v[PI_Nazwisko], DataUrodzeniaZPeselu(pesel),
                                        v[PI_Miejscowosc], v[PI_Kod], v[PI_Ulica], v[PI_NumerDomu],
                                        v[PI_NumerMieszkania], QString(), v[PI_Oddzial], v[PI_Telefon]};
            for (int k = 0; k < int(std::size(wartosci)); ++k)
                wstaw.bindValue(k, TekstDoBazy(wartosci[k]));
            if (wstaw.exec()) {
                ++w.wstawiono;
            } else if (bladWiersza(wstaw.lastError())) {
                ++w.niezapisano;
            } else {
                return niepowodzenie(wstaw.lastError());
            }
        }
        if (postep)
            postep(wszystkie, wszystkie);
    } catch (const QSqlError& e) {
        return niepowodzenie(e);
    } catch (const jet::DatabaseError& e) {
        qCWarning(lcDane) << "patient import not stored:" << e.what();
        db.rollback();
        w = WynikImportu{};
        w.blad = QStringLiteral("błąd bazy danych");
        return w;
    }
    if (!transakcja.exec(QStringLiteral("commit")))
        return niepowodzenie(transakcja.lastError());
    return w;
}

QString PodsumowanieImportu(const WynikImportu& w)
{
    QString t = QStringLiteral("Dane zostały wczytane:\n\nLiczba rekordów: %1\n\nWstawiono: %2\n\n"
                               "Odrzucono [PESEL już jest w bazie]: %3")
                    .arg(w.rekordy).arg(w.wstawiono).arg(w.odrzucono);
    // A partial import must not read as a complete one: every record left out is named.
    const auto wiersze = [](const QList<int>& l) {
        QStringList n;
        for (int i = 0; i < l.size() && i < 10; ++i)
            n << QString::number(l[i]);
        if (l.size() > 10)
            n << QStringLiteral("…");
        return (l.size() == 1 ? QStringLiteral(" (wiersz ") : QStringLiteral(" (wiersze "))
            + n.join(QStringLiteral(", ")) + QLatin1Char(')');
    };
    const QList<int>& zlyPesel = w.pominiete[int(Pominiecie::ZlyPesel)];
    if (!zlyPesel.isEmpty())
        t += QStringLiteral("\n\nPominięto [PESEL nie ma 11 znaków]: %1").arg(zlyPesel.size()) + wiersze(zlyPesel);
    const std::pair<Pominiecie, QString> powody[] = {
        {Pominiecie::BledneZnaki, QStringLiteral("błędne znaki w pliku")},
        {Pominiecie::NiezamknietyCudzyslow, QStringLiteral("niezamknięty cudzysłów")},
        {Pominiecie::ZaDlugiRekord, QStringLiteral("rekord dłuższy niż %1 znaków").arg(kMaksDlugoscRekorduCSV)},
        {Pominiecie::ZaDlugiePole, QStringLiteral("pole dłuższe niż %1 znaków").arg(kMaksDlugoscPolaCSV)},
        {Pominiecie::ZnakiSterujace, QStringLiteral("znaki sterujące w polu")},
        {Pominiecie::ZnakiFormatujace, QStringLiteral("niewidoczne znaki formatujące w polu")},
    };
    int pominiete = zlyPesel.size();
    for (const auto& [p, opis] : powody) {
        const QList<int>& l = w.pominiete[int(p)];
        if (l.isEmpty())
            continue;
        t += QStringLiteral("\n\nPominięto [%1]: %2").arg(opis).arg(l.size()) + wiersze(l);
        pominiete += l.size();
    }
    if (w.niezapisano > 0)
        t += QStringLiteral("\n\nNie zapisano [błąd zapisu do bazy]: %1").arg(w.niezapisano);
    if (pominiete + w.niezapisano > 0)
        t += QStringLiteral("\n\nUWAGA! Nie wszystkie rekordy z pliku zostały zaimportowane.");
    return t;
}
