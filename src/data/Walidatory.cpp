// Checks of PESEL, REGON, prescription-number form and NFZ branch code; sex and age of a patient.
#include "data/Walidatory.h"

#include "data/DataCzas.h"

#include <utility>

// True for an empty string too, so callers test the length or emptiness first. Only ASCII 0-9
// pass: a digit of another script would give cyfra() a value outside 0..9.
bool SameCyfry(const QString& s)
{
    for (const QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

namespace {

// Checks nothing: the index must be in range and the character already passed by SameCyfry.
int cyfra(const QString& s, int i) { return s.at(i).unicode() - u'0'; }

} // namespace

// Returns 1 or -1; the output parameters are written only after every check has passed, so a
// failure leaves the caller's values alone.
int SprawdzPesel(const QString& pesel, QDate& dataUrodzenia, int& plec)
{
    if (pesel.size() != 11 || !SameCyfry(pesel))
        return -1;

    const int rr = cyfra(pesel, 0) * 10 + cyfra(pesel, 1);
    int mm = cyfra(pesel, 2) * 10 + cyfra(pesel, 3);
    const int dd = cyfra(pesel, 4) * 10 + cyfra(pesel, 5);
    int rok = 1900 + rr;
    // The month field also carries the century: 02 27 08 gives month 7 and 2002-07-08, while 02 07
    // 08 gives 1902-07-08.
    if (mm > 20) {
        rok = 2000 + rr;
        mm -= 20;
    }
    // Month fields of other centuries (81-92, 41-52 ...) end up outside 1..12 and fail here.
    if (!QDate::isValid(rok, mm, dd))
        return -1;

    static constexpr int wagi[10] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    int suma = 0;
    for (int i = 0; i < 10; ++i)
        suma += wagi[i] * cyfra(pesel, i);
    const int r = suma % 10;
    const int kontrolna = cyfra(pesel, 10);
    // The outer % 10 is for r = 0, where 10 - r would be 10: a sum of 101 needs check digit 9, a
    // sum of 100 needs 0.
    if (kontrolna != (10 - r) % 10)
        return -1;

    dataUrodzenia = QDate(rok, mm, dd);
    // 1 for an odd tenth digit, 0 for an even one; PlecZPeselu writes the same digit as "M" and
    // "F".
    plec = cyfra(pesel, 9) % 2;
    return 1;
}

int SprawdzPesel(const QString& pesel, int& dataUrodzenia, int& plec)
{
    QDate data;
    int p = 0;
    if (SprawdzPesel(pesel, data, p) != 1)
        return -1;
    dataUrodzenia = dataczas::dayNumber(data);
    plec = p;
    return 1;
}

bool SprawdzRegon(const QString& regon)
{
    if (regon.size() != 9 || !SameCyfry(regon))
        return false;
    static constexpr int wagi[8] = {8, 9, 2, 3, 4, 5, 6, 7};
    int suma = 0;
    for (int i = 0; i < 8; ++i)
        suma += wagi[i] * cyfra(regon, i);
    // A remainder of 10 does not fit one digit and counts as 0. For 123456785 the sum is 192, and
    // 192 % 11 = 5 matches the last digit.
    const int r = suma % 11 == 10 ? 0 : suma % 11;
    return cyfra(regon, 8) == r;
}

// Looks at length and prefix only; the other 20 characters may be anything.
bool FormaNumeruRecepty(const QString& numer)
{
    if (numer.size() != 22)
        return false;
    const QStringView prefiks = QStringView(numer).left(2);
    return prefiks == u"01" || prefiks == u"02" || prefiks == u"03" || prefiks == u"07";
}

bool SprawdzKodOddzialu(const QString& kod)
{
    // Whatever follows the second character is ignored, and the trim lets a one-digit code
    // followed by a space pass: "7 " and "07R" both give 7.
    const QString k = kod.left(2).trimmed();
    if (k.isEmpty() || !SameCyfry(k))
        return false;
    const int n = k.toInt();
    return (n >= 1 && n <= 16) || n == 93 || n == 94 || n == 97 || n == 98;
}

// Reads the tenth digit without the date and checksum tests of SprawdzPesel, so a number that
// fails there can still give a sex here.
QString PlecZPeselu(const QString& pesel)
{
    if (pesel.size() < 11)
        return {};
    const QChar c = pesel.at(9);
    if (c < u'0' || c > u'9')
        return {};
    return (c.unicode() - u'0') % 2 == 0 ? QStringLiteral("F") : QStringLiteral("M");
}

namespace {

// A date and a time of day with no time zone, as the day-count values the age rule was
// written for: adding years or months keeps the clock time and never meets a DST gap.
struct Chwila {
    QDate data;
    int ms = 0;
    bool operator<=(const Chwila& o) const { return data < o.data || (data == o.data && ms <= o.ms); }
};

} // namespace

// Always returns true. An invalid date, or `od` later than `do_`, leaves all three results at 0;
// an invalid time counts as midnight.
bool ObliczWiek(const QDateTime& od, const QDateTime& do_, int& lata, int& miesiace, int& dni)
{
    const Chwila a{od.date(), od.time().isValid() ? od.time().msecsSinceStartOfDay() : 0};
    const Chwila b{do_.date(), do_.time().isValid() ? do_.time().msecsSinceStartOfDay() : 0};
    lata = miesiace = dni = 0;
    if (!a.data.isValid() || !b.data.isValid())
        return true;

    while (lata <= 1000 && Chwila{a.data.addYears(lata + 1), a.ms} <= b)
        ++lata;
    // Months are counted from `od` itself, not from `od` + years: a 29 February clamped to
    // 28 February must not let a twelfth month fit before the next anniversary.
    while (miesiace <= 20 && Chwila{a.data.addMonths(12 * lata + miesiace + 1), a.ms} <= b)
        ++miesiace;
    // Days run from the last full month. From 2004-02-29 to 2008-02-28 gives 3 years and 11
    // months, so the base is 2008-01-29 and 30 days remain.
    const QDate baza = a.data.addMonths(12 * lata + miesiace);
    while (dni <= 50 && Chwila{baza.addDays(dni + 1), a.ms} <= b)
        ++dni;
    return true;
}

// Both ends get the same clock time, so only the dates decide; UTC has no day whose midnight is
// skipped.
bool ObliczWiek(const QDate& od, const QDate& do_, int& lata, int& miesiace, int& dni)
{
    return ObliczWiek(od.startOfDay(Qt::UTC), do_.startOfDay(Qt::UTC), lata, miesiace, dni);
}

// The same three categories that SprawdzZnakiPola reports as Formatujace; keep the two in step.
bool ZnakFormatujacy(char32_t u)
{
    const QChar::Category k = QChar::category(u);
    return k == QChar::Other_Format || k == QChar::Separator_Line || k == QChar::Separator_Paragraph;
}

QString ZnakiWidoczne(QStringView tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        char32_t u = tekst[i].unicode();
        qsizetype dlugosc = 1;
        if (QChar::isHighSurrogate(u) && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate()) {
            u = QChar::surrogateToUcs4(tekst[i], tekst[i + 1]);
            dlugosc = 2;
        }
        if (SprawdzZnakiPola(tekst.mid(i, dlugosc), false) == ZnakiPola::Dobre) {
            wynik += tekst.mid(i, dlugosc);
        } else {
            const auto [przedrostek, cyfr] = u <= 0xFF     ? std::pair{QLatin1String("\\x"), 2}
                                             : u <= 0xFFFF ? std::pair{QLatin1String("\\u"), 4}
                                                           : std::pair{QLatin1String("\\U"), 8};
            wynik += przedrostek + QStringLiteral("%1").arg(uint(u), cyfr, 16, QLatin1Char('0')).toUpper();
        }
        i += dlugosc - 1;
    }
    return wynik;
}

// A control character ends the scan at once and outranks a formatting one found earlier. Empty
// text is Dobre; a tab is Sterujace even where line breaks are allowed.
ZnakiPola SprawdzZnakiPola(QStringView tekst, bool liniaDozwolona)
{
    ZnakiPola wynik = ZnakiPola::Dobre;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        char32_t u = tekst[i].unicode();
        // Joined before the category test, since either half of a valid pair would by itself count
        // as Other_Surrogate and be refused.
        if (QChar::isHighSurrogate(u) && i + 1 < tekst.size() && tekst[i + 1].isLowSurrogate()) {
            u = QChar::surrogateToUcs4(tekst[i], tekst[i + 1]);
            ++i;
        }
        if (liniaDozwolona && (u == U'\r' || u == U'\n'))
            continue;
        switch (QChar::category(u)) {
        case QChar::Other_Control:
        case QChar::Other_Surrogate: // half of a pair alone
            return ZnakiPola::Sterujace;
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            wynik = ZnakiPola::Formatujace;
            break;
        default:
            break;
        }
    }
    return wynik;
}
