// Prescription-number rules: prefix, check digit, range count, offset and set expansion.
#include "data/NumeryRecepty.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr qint64 MaksCzescBiezaca = 999999999999LL;

// The body of a full 22-character number; any other text is taken as a body already.
QString cialoNumeru(const QString& tekst)
{
    return tekst.size() == 22 ? tekst.mid(2) : tekst;
}

bool cyfra(QChar c) { return c >= u'0' && c <= u'9'; }

// Up to 18 digits as a number; -1 when empty or holding anything but digits.
qint64 liczbaZCyfr(QStringView cyfry)
{
    if (cyfry.isEmpty())
        return -1;
    qint64 wartosc = 0;
    for (const QChar c : cyfry) {
        if (!cyfra(c))
            return -1;
        wartosc = wartosc * 10 + (c.unicode() - u'0');
    }
    return wartosc;
}

// The check digit of the digits before it (anything but a digit counts as 0).
QChar cyfraKontrolna(QStringView cyfry)
{
    static constexpr int wagi[4] = {7, 9, 1, 3};
    int suma = 0;
    for (qsizetype i = 0; i < cyfry.size(); ++i)
        suma += (cyfra(cyfry[i]) ? cyfry[i].unicode() - u'0' : 0) * wagi[i % 4];
    return QChar(u'0' + suma % 10);
}

// The running part of a body, or -1 when it is missing or holds anything but digits.
qint64 czescBiezaca(const QString& cialo)
{
    return liczbaZCyfr(QStringView(cialo).mid(6, 12));
}

} // namespace

QString KodOddzialuZNumeru(const QString& numer)
{
    return numer.size() == 22 ? numer.left(2) : QString();
}

QString CyfraKontrolnaRecepty(const QString& cyfry)
{
    return QString(cyfraKontrolna(cyfry));
}

int LiczbaNumerowWZakresie(const QString& pierwszy, const QString& ostatni)
{
    const qint64 a = czescBiezaca(cialoNumeru(pierwszy));
    const qint64 b = czescBiezaca(cialoNumeru(ostatni));
    if (a < 0 || b < 0 || b < a)
        return 0;
    const qint64 ile = b - a + 1;
    return ile > std::numeric_limits<int>::max() ? 0 : int(ile);
}

QString DodajDoNumeru(const QString& cialo, qint64 przesuniecie)
{
    QString wynik = cialo;
    if (wynik.size() < 18)
        wynik = wynik.leftJustified(18, u'0');
    qint64 r = 0;
    for (int i = 6; i < 18; ++i) {
        const QChar c = wynik.at(i);
        r = r * 10 + ((c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0);
    }
    const qint64 s = std::clamp<qint64>(r + std::clamp<qint64>(przesuniecie, -MaksCzescBiezaca - 1, MaksCzescBiezaca + 1), 0, MaksCzescBiezaca);
    wynik.replace(6, 12, QString::number(s).rightJustified(12, u'0'));
    return wynik;
}

QString DopiszCyfreKontrolna(const QString& numer21)
{
    return numer21 + CyfraKontrolnaRecepty(numer21);
}

QString NumerWZakresie(const QString& pierwszy, qint64 k)
{
    // Digits throughout, the common case (a range of a pad counted out number by number): made
    // in place, one text a number.
    if (pierwszy.size() >= 21 && std::all_of(pierwszy.begin(), pierwszy.begin() + 21, cyfra)) {
        QString wynik = pierwszy.left(22);
        wynik.resize(22);
        QChar* d = wynik.data();
        qint64 s = std::clamp<qint64>(
            liczbaZCyfr(QStringView(wynik).sliced(8, 12)) + std::clamp<qint64>(k, -MaksCzescBiezaca - 1, MaksCzescBiezaca + 1),
            0, MaksCzescBiezaca);
        for (int i = 19; i >= 8; --i, s /= 10)
            d[i] = QChar(u'0' + char16_t(s % 10));
        d[21] = cyfraKontrolna(QStringView(wynik).first(21));
        return wynik;
    }
    return DopiszCyfreKontrolna(pierwszy.left(2) + DodajDoNumeru(pierwszy.mid(2, 19), k));
}

void GenerujNumeryZestawu(_DaneRecepty& zestaw)
{
    if (!zestaw.recepty_zakres)
        return;

    const int rodzaj = zestaw.recepty_puste;
    const bool weterynaryjny = rodzaj == RodzajZestawu::WetRp || rodzaj == RodzajZestawu::WetRpw;
    const QString pierwszy = zestaw.recepty_start.size() == 22 ? zestaw.recepty_start.mid(2, 19) : QString();
    const QString ostatni = zestaw.recepty_end.size() == 22 ? zestaw.recepty_end.mid(2, 19) : QString();

    zestaw.recepty_lista.clear();
    if (rodzaj == RodzajZestawu::Kodowane || weterynaryjny) {
        const int n = rodzaj == RodzajZestawu::Kodowane ? LiczbaNumerowWZakresie(pierwszy, ostatni)
                                                        : zestaw.recepty_ilosc;
        // Without a first number there is nothing to count up from.
        if (pierwszy.isEmpty() || n <= 0)
            return;
        zestaw.recepty_lista.reserve(n);
        for (int k = 0; k < n; ++k)
            zestaw.recepty_lista.append(NumerWZakresie(zestaw.recepty_start, k));
    } else if (rodzaj == RodzajZestawu::PusteRp || rodzaj == RodzajZestawu::RpNRL ||
               rodzaj == RodzajZestawu::Pielegniarki || rodzaj == RodzajZestawu::PielegniarkiNRL ||
               rodzaj == RodzajZestawu::PusteRpw) {
        for (int k = 0; k < zestaw.recepty_ilosc; ++k)
            zestaw.recepty_lista.append(NumerNiekodowany);
    }
    // A kind this program does not know gets no forms rather than blank ones.
}

// --- overlap of two sets ------------------------------------------------------------------------

namespace {

// The running part of a full number of a known length, or -1.
qint64 biezacaNumeru(QStringView numer)
{
    const int p = numer.size() == 22 ? 8 : numer.size() == 20 ? 6 : -1;
    return p < 0 ? -1 : liczbaZCyfr(numer.sliced(p, 12));
}

// The spans of listed numbers (ZakresyRodzin), without a string made for each number: a
// number file's pads hold hundreds of numbers, and an older file's sets are all indexed at once.
template <class Lista>
QList<ZakresRodziny> zakresyListy(const Lista& lista, bool bezNiekodowanych)
{
    struct Numer {
        QStringView tekst;
        qint64 b; // the running part; -1: no family, the number is a family of its own
    };
    std::vector<Numer> numery;
    numery.reserve(size_t(lista.size()));
    for (const QString& numer : lista)
        if (!bezNiekodowanych || (!numer.isEmpty() && numer != NumerNiekodowany))
            numery.push_back({numer, biezacaNumeru(numer)});
    // Family: prefix, fixed digit (the last but one character) and length.
    const auto porownajRodziny = [](const Numer& x, const Numer& y) {
        if ((x.b < 0) != (y.b < 0))
            return x.b < 0 ? -1 : 1;
        if (x.b < 0)
            return x.tekst.compare(y.tekst);
        if (x.tekst.size() != y.tekst.size())
            return x.tekst.size() < y.tekst.size() ? -1 : 1;
        const qsizetype p = x.tekst.size() == 22 ? 8 : 6;
        if (const int c = x.tekst.first(p).compare(y.tekst.first(p)); c != 0)
            return c;
        const QChar a = x.tekst.at(x.tekst.size() - 2), b = y.tekst.at(y.tekst.size() - 2);
        return a == b ? 0 : a < b ? -1 : 1;
    };
    std::sort(numery.begin(), numery.end(), [&](const Numer& x, const Numer& y) {
        const int c = porownajRodziny(x, y);
        return c != 0 ? c < 0 : x.b < y.b;
    });
    QList<ZakresRodziny> zakresy;
    const Numer* poprzedni = nullptr;
    for (const Numer& n : numery) {
        const qint64 b = std::max<qint64>(n.b, 0);
        if (poprzedni && porownajRodziny(*poprzedni, n) == 0 && b - zakresy.last().doo <= PrzerwaZakresow)
            zakresy.last().doo = b;
        else
            zakresy.append({n.b < 0 ? QLatin1Char('#') + n.tekst.toString() : RodzinaNumeru(n.tekst.toString()), b, b});
        poprzedni = &n;
    }
    return zakresy;
}

bool zawiera(const NumeryZestawu& n, const QString& numer)
{
    if (!n.zakres)
        return n.lista.contains(numer);
    const qint64 b = biezacaNumeru(numer);
    return b >= 0 && n.od <= b && b <= n.doo && RodzinaNumeru(numer) == n.rodzina;
}

} // namespace

bool RodzajZNumerami(int rodzaj)
{
    return rodzaj == RodzajZestawu::Kodowane || rodzaj == RodzajZestawu::WetRp || rodzaj == RodzajZestawu::WetRpw;
}

int DlugoscPrefiksu(const QString& numer) { return numer.size() == 22 ? 8 : numer.size() == 20 ? 6 : -1; }

QString RodzinaNumeru(const QString& numer)
{
    const int p = DlugoscPrefiksu(numer);
    return p < 0 ? QString() : numer.left(p) + numer.at(numer.size() - 2) + QString::number(numer.size());
}

NumeryZestawu NumeryDoPorownania(bool zakres, const QString& start, const QString& end, const QStringList& lista)
{
    NumeryZestawu n;
    n.zakres = zakres && start.size() == 22;
    if (n.zakres) {
        n.rodzina = RodzinaNumeru(start);
        n.od = biezacaNumeru(start);
        n.doo = end.size() == 22 ? biezacaNumeru(end) : n.od;
        if (n.od < 0)
            n.doo = -1;
    } else {
        n.lista = QSet<QString>(lista.begin(), lista.end());
    }
    return n;
}

_DaneRecepty NumeryJakZapisane(const _DaneRecepty& z, bool zachowajIlosc)
{
    _DaneRecepty n;
    n.recepty_puste = z.recepty_puste;
    n.recepty_zakres = z.recepty_zakres;
    n.recepty_start = z.recepty_start;
    n.recepty_end = z.recepty_end;
    n.recepty_ilosc = zachowajIlosc ? z.recepty_ilosc : int(z.recepty_lista.size());
    if (!z.recepty_zakres)
        n.recepty_lista = z.recepty_lista;
    return n;
}

NumeryZestawu NumeryFormularzy(const _DaneRecepty& z)
{
    NumeryZestawu n;
    if (!RodzajZNumerami(z.recepty_puste))
        return n;
    if (!z.recepty_zakres) {
        for (const QString& numer : z.recepty_lista)
            if (!numer.isEmpty() && numer != NumerNiekodowany)
                n.lista.insert(numer);
        return n;
    }
    // As the print expands the set (GenerujNumeryZestawu).
    n.zakres = true;
    if (z.recepty_start.size() != 22)
        return n;
    const qint64 od = biezacaNumeru(z.recepty_start);
    const qint64 ile = z.recepty_puste == RodzajZestawu::Kodowane ? LiczbaNumerowWZakresie(z.recepty_start, z.recepty_end)
                                                                   : z.recepty_ilosc;
    if (od < 0 || ile <= 0)
        return n;
    n.rodzina = RodzinaNumeru(z.recepty_start);
    n.od = od;
    n.doo = std::min(od + ile - 1, MaksCzescBiezaca);
    return n;
}

bool NumeryWspolne(const NumeryZestawu& a, const NumeryZestawu& b)
{
    if (a.zakres && b.zakres)
        return !a.puste() && !b.puste() && a.rodzina == b.rodzina && a.od <= b.doo && b.od <= a.doo;
    // Walk the shorter list (a list against a range: the list).
    const NumeryZestawu& l = a.zakres ? b : (b.zakres ? a : (a.lista.size() <= b.lista.size() ? a : b));
    const NumeryZestawu& inny = &l == &a ? b : a;
    return std::any_of(l.lista.begin(), l.lista.end(), [&](const QString& x) { return zawiera(inny, x); });
}

WspolneNumeryZestawow WspolneNumery(const NumeryZestawu& a, const NumeryZestawu& b)
{
    WspolneNumeryZestawow w;
    if (a.zakres && b.zakres) {
        if (!NumeryWspolne(a, b))
            return w;
        const qint64 od = std::max(a.od, b.od);
        w.liczba = std::min(a.doo, b.doo) - od + 1;
        // Prefix, running part and fixed digit, as the print counts a range up.
        w.pierwszy = DopiszCyfreKontrolna(a.rodzina.left(8) + QString::number(od).rightJustified(12, u'0') +
                                          a.rodzina.at(8));
        return w;
    }
    const NumeryZestawu& l = a.zakres ? b : (b.zakres ? a : (a.lista.size() <= b.lista.size() ? a : b));
    const NumeryZestawu& inny = &l == &a ? b : a;
    for (const QString& x : l.lista) {
        if (!zawiera(inny, x))
            continue;
        ++w.liczba;
        if (w.pierwszy.isEmpty() || x.size() < w.pierwszy.size() || (x.size() == w.pierwszy.size() && x < w.pierwszy))
            w.pierwszy = x;
    }
    return w;
}

QList<ZakresRodziny> ZakresyRodzin(const NumeryZestawu& n)
{
    if (n.zakres)
        return n.puste() ? QList<ZakresRodziny>{} : QList<ZakresRodziny>{{n.rodzina, n.od, n.doo}};
    return zakresyListy(n.lista, false);
}

QList<ZakresRodziny> ZakresyZestawu(const _DaneRecepty& z)
{
    if (RodzajZNumerami(z.recepty_puste) && !z.recepty_zakres)
        return zakresyListy(z.recepty_lista, true);
    return ZakresyRodzin(NumeryFormularzy(z));
}

int KlasaZakresu(qint64 od, qint64 doo)
{
    const qint64 dlugosc = std::max<qint64>(doo - od + 1, 1);
    int k = 0;
    while (k < MaksKlasaZakresu && (qint64(1) << k) < dlugosc)
        ++k;
    return k;
}
