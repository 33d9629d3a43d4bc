// Records of issued prescriptions, dimension sets and invoice settings: constructors, list
// routines, the template date text and the program-wide instances.
#include "data/RekordyRecept.h"

#include "data/DataCzas.h"
#include "data/DataModuleFak.h"

#include <QLocale>
#include <QSqlField>
#include <QSqlRecord>
#include <QVariant>

#include <utility>

// ----- dimension sets ------------------------------------------------------------------------

_ReceptyWymiary::_ReceptyWymiary(int numer)
    : Nazwa(QStringLiteral("zestaw ") + QString::number(numer))
    , WysRamkiDataW(17)
    , WysRamkiDataR(17)
{
}

// Copies a freshly built unnamed set over this one, so a field added to the record later is reset
// too. On a program-wide set the date frames therefore go from the 17 its constructor gave them to
// 20.
void _ReceptyWymiary::PrzywrocDomyslne()
{
    // Taken before the assignment below, which replaces the name with an empty one.
    const QString nazwa = Nazwa;
    *this = _ReceptyWymiary();
    Nazwa = nazwa;
}

// ----- drug lines ----------------------------------------------------------------------------

QString _PacjentInfo::LiniaUlicy() const
{
    const QString dom = numerDomu.trimmed();
    const QString lokal = mumerMieszkania.trimmed();
    // The slash needs both parts to be non-blank; otherwise the two are joined by a space and
    // trimmed, so "5" with no flat gives "5" and a flat "12" with no house gives "12".
    const QString numer = (!dom.isEmpty() && !lokal.isEmpty())
                              ? dom + QLatin1Char('/') + lokal
                              : (numerDomu + QLatin1Char(' ') + mumerMieszkania).trimmed();
    // The outer trim removes the leading space left by an empty street, so the line is then just
    // "5/12".
    return (ulica + QLatin1Char(' ') + numer).trimmed();
}

// Appending may reallocate the list, so a reference obtained earlier from PobierzLek must not be
// used after this call.
void DodajLek(_ReceptaInfo& recepta, _LekInfo lek)
{
    recepta.Leki.append(std::move(lek));
}

int LiczbaLekow(const _ReceptaInfo& recepta)
{
    return int(recepta.Leki.size());
}

// The non-const operator[] first detaches a list shared with a copied prescription, so edits reach
// this prescription alone. The index is not range-checked here, and the reference lasts only until
// the list is changed or detached again.
_LekInfo& PobierzLek(_ReceptaInfo& recepta, int i)
{
    return recepta.Leki[i];
}

void UsunLek(_ReceptaInfo& recepta, const _LekInfo& lek)
{
    // Only the const view may be used here: a non-const begin() would detach a shared list and
    // move its elements away from the address the caller holds.
    const auto& leki = std::as_const(recepta.Leki);
    // Addresses are compared, so of two drug lines with equal contents just the one handed out is
    // removed, and a copy of a line matches nothing.
    for (qsizetype i = 0; i < leki.size(); ++i) {
        if (&leki.at(i) == &lek) {
            // The position goes to removeAt as an index, which stays right even if the removal
            // detaches the list. Afterwards `lek` no longer names the removed line, so the loop
            // must end here.
            recepta.Leki.removeAt(i);
            return;
        }
    }
}

// One compounded or psychotropic line is enough; a prescription without drug lines gives false.
bool CzyLekRecepturowyLubPsychotropowy(const _ReceptaInfo& recepta)
{
    for (const _LekInfo& lek : recepta.Leki)
        if (lek.receptura || lek.psychotrop)
            return true;
    return false;
}

// ----- layout templates ----------------------------------------------------------------------

int LiczbaZestawow(const _ReceptaParamZestawy& lista)
{
    return int(lista.size());
}

_ReceptaParamSet& PobierzZestaw(_ReceptaParamZestawy& lista, int i)
{
    return lista[i];
}

// Looping over the non-const list detaches it, so the pointer leads into the caller's own copy and
// edits through it stay there. Adding or removing templates makes the pointer invalid.
_ReceptaParamSet* ZnajdzZestaw(_ReceptaParamZestawy& lista, const QString& nazwa)
{
    for (_ReceptaParamSet& z : lista)
        if (z.Nazwa == nazwa)
            return &z;
    return nullptr;
}

// Reading through the const list does not detach it, so the result may point into storage shared
// with other copies of the list.
const _ReceptaParamSet* ZnajdzZestaw(const _ReceptaParamZestawy& lista, const QString& nazwa)
{
    for (const _ReceptaParamSet& z : lista)
        if (z.Nazwa == nazwa)
            return &z;
    return nullptr;
}

namespace {

// Pads but never cuts: 5 gives "05", 11 stays "11".
QString dwieCyfry(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

// Length of the run of `c` (either case) starting at i.
int dlugoscSerii(const QString& wzor, qsizetype i, QChar c)
{
    // Only the pattern's side is lowered, so `c` must be passed in lower case. For "Mm-rrrr" at 0
    // with 'm' the result is 2.
    int n = 0;
    while (i + n < wzor.size() && wzor.at(i + n).toLower() == c)
        ++n;
    return n;
}

// Date patterns in the manner the templates were written for: d, dd, ddd, dddd; m, mm, mmm,
// mmmm; yy, yyyy; "/" is the date separator "-"; text in quotes is copied as it stands.
QString formatujDate(const QString& wzor, const QDate& data)
{
    // Polish names are fixed here, whatever the system's language, and the locale is built once.
    static const QLocale pl(QLocale::Polish, QLocale::Poland);
    QString wynik;
    qsizetype i = 0;
    // Each branch moves `i` on by at least one, since a run counted from a matching letter has
    // length 1 or more; the loop relies on this to end.
    while (i < wzor.size()) {
        const QChar c = wzor.at(i);
        const QChar m = c.toLower();
        if (c == u'\'' || c == u'"') {
            // Text runs to the next quote of the same kind, so an apostrophe may stand inside
            // double quotes. Without a closing quote the rest of the pattern is taken as text, and
            // `i` then passes the end and stops the loop.
            const qsizetype koniec = wzor.indexOf(c, i + 1);
            const qsizetype stop = koniec < 0 ? wzor.size() : koniec;
            wynik += wzor.mid(i + 1, stop - i - 1);
            i = stop + 1;
        } else if (c == u'/') {
            wynik += u'-';
            ++i;
        } else if (m == u'd') {
            // Four or more letters give one full day name, so a longer run is still a single
            // field.
            const int n = dlugoscSerii(wzor, i, m);
            if (n == 1)
                wynik += QString::number(data.day());
            else if (n == 2)
                wynik += dwieCyfry(data.day());
            else if (n == 3)
                wynik += pl.dayName(data.dayOfWeek(), QLocale::ShortFormat);
            else
                wynik += pl.dayName(data.dayOfWeek(), QLocale::LongFormat);
            i += n;
        } else if (m == u'm') {
            // The stand-alone form gives the month in the nominative, unlike the genitive names in
            // gNazwyMiesiecy.
            const int n = dlugoscSerii(wzor, i, m);
            if (n == 1)
                wynik += QString::number(data.month());
            else if (n == 2)
                wynik += dwieCyfry(data.month());
            else if (n == 3)
                wynik += pl.standaloneMonthName(data.month(), QLocale::ShortFormat);
            else
                wynik += pl.standaloneMonthName(data.month(), QLocale::LongFormat);
            i += n;
        } else if (m == u'y') {
            const int n = dlugoscSerii(wzor, i, m);
            // One or two letters give the last two digits (2023 % 100 = 23, 2005 gives "05");
            // three or more give the full year padded to four.
            wynik += n <= 2 ? dwieCyfry(data.year() % 100) : QString::number(data.year()).rightJustified(4, u'0');
            i += n;
        } else {
            wynik += c;
            ++i;
        }
    }
    return wynik;
}

} // namespace

// The two Roman patterns are matched whole and first, because the general formatter has no Roman
// month and would copy the X as it stands. An invalid date gives empty text on both paths.
QString FormatujDateRecepty(const _ReceptaParamSet& szablon, const QDate& data)
{
    static const char* const rzymskie[12] = {"I", "II", "III", "IV", "V", "VI",
                                             "VII", "VIII", "IX", "X", "XI", "XII"};
    const QString& wzor = szablon.FormatDaty;
    if (wzor == u"dd.X.rrrr" || wzor == u"dd X rrrr") {
        if (!data.isValid())
            return {};
        // Both patterns carry their separator at index 2, a dot or a space, and it is reused after
        // the month.
        const QChar sep = wzor.at(2);
        // The validity test above keeps month() within 1 to 12, as the table index needs; November
        // reads element 10, "XI".
        return dwieCyfry(data.day()) + sep + QLatin1String(rzymskie[data.month() - 1]) + sep
            + QString::number(data.year()).rightJustified(4, u'0');
    }
    if (!data.isValid())
        return {};
    // Works on a copy, as the template is const. The formatter knows only "y" for years, so
    // "dd-mm-rrrr" becomes "dd-mm-yyyy" and 5 November 2023 prints as "05-11-2023".
    QString w = wzor;
    w.replace(QStringLiteral("rrrr"), QStringLiteral("yyyy"), Qt::CaseInsensitive);
    return formatujDate(w, data);
}

QString FormatujDateRecepty(const _ReceptaParamSet& szablon, const QDateTime& data)
{
    return FormatujDateRecepty(szablon, data.date());
}

// ----- invoice settings and lists ------------------------------------------------------------

namespace {

QString tekstKolumny(const QSqlRecord& r, const char* kolumna)
{
    return r.value(QString::fromLatin1(kolumna)).toString();
}

// NULL, a missing column and text that is not a number all come out as 0, which the corrections
// made after reading depend on.
int liczbaKolumny(const QSqlRecord& r, const char* kolumna)
{
    return r.value(QString::fromLatin1(kolumna)).toInt();
}

} // namespace

// Each column read overwrites its field even when empty, so a default such as "szt." does not
// survive a NULL. Only the kinds and alignments are corrected afterwards.
void WczytajUstawieniaFakturyZWiersza(const QSqlRecord& r, UstawieniaFaktury& u)
{
    u.Nazwa = tekstKolumny(r, "Nazwa");
    u.Adres1 = tekstKolumny(r, "Adres1");
    u.Adres2 = tekstKolumny(r, "Adres2");
    u.MiejsceWystawienia = tekstKolumny(r, "MiejsceWystawienia");
    u.DomyslnyKodVat = tekstKolumny(r, "DomyslnyKodVat");
    u.DomyslnyJM = tekstKolumny(r, "DomyslnyJM");
    u.DomyslnyTypPlatnosci = tekstKolumny(r, "DomyslnyTypPlatnosci");
    u.DomyslnyTerminPlatnosci = liczbaKolumny(r, "DomyslnyTerminPlatnosci");
    u.TypWyliczenia = liczbaKolumny(r, "TypWyliczenia");
    u.PodatnikMP = liczbaKolumny(r, "PodatnikMP");
    u.SumujPodatek = liczbaKolumny(r, "SumujPodatek");
    // Anything but 2, including the 0 read from a NULL, falls back to kind 1, so later code meets
    // just two values.
    if (u.SumujPodatek != 2)
        u.SumujPodatek = 1;
    if (u.TypWyliczenia != 2)
        u.TypWyliczenia = 1;
    u.NK1 = tekstKolumny(r, "NK1");
    u.NK2 = tekstKolumny(r, "NK2");
    u.NK3 = tekstKolumny(r, "NK3");
    u.NR1 = tekstKolumny(r, "NR1");
    u.NR2 = tekstKolumny(r, "NR2");
    u.NR3 = tekstKolumny(r, "NR3");
    u.UWAGA = tekstKolumny(r, "UWAGA");
    u.Stopka = tekstKolumny(r, "Stopka");
    u.WYSTAWIL = tekstKolumny(r, "WYSTAWIL");
    u.MARGINES_TOP = liczbaKolumny(r, "MARGINES_TOP");
    u.MARGINES_BOTTOM = liczbaKolumny(r, "MARGINES_BOTTOM");
    u.STOPKA_LOGO = tekstKolumny(r, "STOPKA_LOGO");
    u.TLO_LOGO = tekstKolumny(r, "TLO_LOGO");
    u.STOPKA_ALIGN = liczbaKolumny(r, "STOPKA_ALIGN");
    u.STOPKA_LOGO_ALIGN = liczbaKolumny(r, "STOPKA_LOGO_ALIGN");
    u.SYMBOL_WALUTY = liczbaKolumny(r, "SYMBOL_WALUTY") == 1;
    // Alignments count from 1, so 0 means not set: the footer text goes to the centre and its logo
    // to the left.
    if (u.STOPKA_ALIGN == 0)
        u.STOPKA_ALIGN = 2;
    if (u.STOPKA_LOGO_ALIGN == 0)
        u.STOPKA_LOGO_ALIGN = 1;
}

bool WczytajUstawieniaFaktury(TDataModuleFak& dm)
{
    // The row test runs only after the query has succeeded, and the global settings are touched
    // only once both tests have passed.
    if (!dm.WykonajSQL(QStringLiteral("select * from USTAWIENIA "), true) || dm.ADOQuery.isEmpty())
        return false;
    QSqlRecord wiersz;
    // The current row is rebuilt as a QSqlRecord under the query's own column names, because the
    // row reader looks its values up by name.
    for (const QString& kolumna : dm.ADOQuery.fieldNames()) {
        QSqlField pole(kolumna);
        pole.setValue(dm.ADOQuery.value(kolumna));
        wiersz.append(pole);
    }
    WczytajUstawieniaFakturyZWiersza(wiersz, gUstawieniaFaktury);
    return true;
}

// Type 1 with advance kind 1 gives "Faktura zaliczkowa VAT" in the long form and "(zaliczkowa)
// VAT" in the short one. An unknown advance kind adds no prefix; an unknown document type gives
// empty text whatever the prefix.
QString NazwaTypuDokumentu(int typDokumentu, int zaliczkowa, bool dlugaForma)
{
    QString prefiks;
    if (dlugaForma) {
        switch (zaliczkowa) {
        case 0: prefiks = QStringLiteral("Faktura "); break;
        case 1: prefiks = QStringLiteral("Faktura zaliczkowa "); break;
        case 2: prefiks = QStringLiteral("Faktura końcowa "); break;
        default: break;
        }
    } else {
        // Kind 0 has no case here, so an ordinary invoice in the short form is just "VAT".
        switch (zaliczkowa) {
        case 1: prefiks = QStringLiteral("(zaliczkowa) "); break;
        case 2: prefiks = QStringLiteral("(końcowa) "); break;
        default: break;
        }
    }
    switch (typDokumentu) {
    case 1: return prefiks + QStringLiteral("VAT");
    case 2: return prefiks + QStringLiteral("VAT UE");
    case 3: return prefiks + QStringLiteral("marża");
    case 4: return prefiks + QStringLiteral("pro forma");
    // Types 5 and 6 are not invoices, so they ignore the prefix in both forms.
    case 5: return QStringLiteral("Rachunek");
    case 6: return QStringLiteral("Zamówienie");
    case 101: return prefiks + QStringLiteral("(k) VAT");
    case 102: return prefiks + QStringLiteral("(k) UE");
    case 103: return prefiks + QStringLiteral("(k) marża");
    default: return {};
    }
}

int LiczbaWalut()
{
    return int(gWaluty.size());
}

// The index is not checked here, and the reference holds only while gWaluty keeps its elements in
// place.
Waluta& PobierzWalute(int i)
{
    return gWaluty[i];
}

// Codes are compared exactly, case included. A later currency with the same code keeps its old
// rates, and an unknown code changes nothing.
bool UstawKursyWaluty(Waluty& waluty, const QString& kod, double sredni, double kupna, double sprzedazy)
{
    for (Waluta& w : waluty) {
        if (w.KOD == kod) {
            w.KURS_SREDNI = sredni;
            w.KURS_KUPNA = kupna;
            w.KURS_SPRZEDAZY = sprzedazy;
            return true;
        }
    }
    return false;
}

// Only these five periods have a text; 4 months, for example, gives an empty one.
QString TekstOkresuCyklicznego(int miesiecy)
{
    switch (miesiecy) {
    case 1: return QStringLiteral("miesiąc");
    case 2: return QStringLiteral("2 miesiące");
    case 3: return QStringLiteral("kwartał");
    case 6: return QStringLiteral("pół roku");
    case 12: return QStringLiteral("rok");
    default: return {};
    }
}

QString TekstMiesiacaStartu(int miesiac, const QString& rok)
{
    // Only 1 to 9 get a leading zero; other values are written as they come, so 12 gives "12-2024"
    // and 0 gives "0-2024".
    const QString m = (miesiac >= 1 && miesiac <= 9) ? QStringLiteral("0") + QString::number(miesiac)
                                                     : QString::number(miesiac);
    return m + u'-' + rok;
}

QString TekstTypuPrzelewu(int typ)
{
    switch (typ) {
    case 1: return QStringLiteral("Blankiet");
    case 2: return QStringLiteral("ZUS");
    case 3: return QStringLiteral("US");
    default: return {};
    }
}

QString TekstWplaty(int wplata)
{
    return wplata == 1 ? QStringLiteral("Tak") : QString();
}

QString TekstDatyFaktury(const QDateTime& data)
{
    // Validity is tested first, so dayNumber sees only real dates. Dates numbered below 100 count
    // as no date and show as empty text.
    if (!data.isValid() || dataczas::dayNumber(data.date()) < 100)
        return {};
    return data.date().toString(QStringLiteral("dd-MM-yyyy"));
}

// ----- program-wide instances ----------------------------------------------------------------

_ReceptyWymiary gWymiary1(1);
_ReceptyWymiary gWymiary2(2);
_ReceptyWymiary gWymiary3(3);
_ReceptaParamZestawy gSzablonyRecept;
_WystawcyLista gWystawcy;
_BadaniaTypyLista gBadaniaTypy;
eReceptyLista gEReceptyLista;
QStringList gListaTekstow;
// Indexed by month() - 1, so November is element 10. The extern declaration in the header gives
// this const list external linkage; without it the list would be private to this unit.
const QStringList gNazwyMiesiecy = {
    QStringLiteral("stycznia"), QStringLiteral("lutego"), QStringLiteral("marca"), QStringLiteral("kwietnia"),
    QStringLiteral("maja"), QStringLiteral("czerwca"), QStringLiteral("lipca"), QStringLiteral("sierpnia"),
    QStringLiteral("września"), QStringLiteral("października"), QStringLiteral("listopada"), QStringLiteral("grudnia")};
// Holds the record's built-in defaults until WczytajUstawieniaFaktury succeeds.
UstawieniaFaktury gUstawieniaFaktury;
NumeryDokumentow gNumeryDokumentow;
// Starts empty, so PobierzWalute has no valid index until currencies are added.
Waluty gWaluty;
