// Prescription-number rules: prefix, check digit, range count, offset and set expansion.
#include "data/NumeryRecepty.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 MaksCzescBiezaca = 999999999999LL;

// The body of a full 22-character number; any other text is taken as a body already.
QString cialoNumeru(const QString& tekst)
{
    return tekst.size() == 22 ? tekst.mid(2) : tekst;
}

// The running part of a body, or -1 when it is missing or holds anything but digits.
qint64 czescBiezaca(const QString& cialo)
{
    const QString kawalek = cialo.mid(6, 12);
    if (kawalek.isEmpty())
        return -1;
    qint64 wartosc = 0;
    for (const QChar c : kawalek) {
        if (c < u'0' || c > u'9')
            return -1;
        wartosc = wartosc * 10 + (c.unicode() - u'0');
    }
    return wartosc;
}

} // namespace

QString KodOddzialuZNumeru(const QString& numer)
{
    return numer.size() == 22 ? numer.left(2) : QString();
}

QString CyfraKontrolnaRecepty(const QString& cyfry)
{
    static constexpr int wagi[4] = {7, 9, 1, 3};
    int suma = 0;
    for (qsizetype i = 0; i < cyfry.size(); ++i) {
        const QChar c = cyfry.at(i);
        const int v = (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
        suma += v * wagi[i % 4];
    }
    return QString(QChar(u'0' + suma % 10));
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

QString biezacaNumeru(const QString& numer) { return numer.mid(DlugoscPrefiksu(numer), 12); }

bool zawiera(const NumeryZestawu& n, const QString& numer)
{
    if (!n.zakres)
        return n.lista.contains(numer);
    const QString b = biezacaNumeru(numer);
    return RodzinaNumeru(numer) == n.rodzina && n.od <= b && b <= n.doo;
}

} // namespace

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
    } else {
        n.lista = QSet<QString>(lista.begin(), lista.end());
    }
    return n;
}

bool NumeryWspolne(const NumeryZestawu& a, const NumeryZestawu& b)
{
    if (a.zakres && b.zakres)
        return a.rodzina == b.rodzina && a.od <= b.doo && b.od <= a.doo;
    // Walk the shorter list (a list against a range: the list).
    const NumeryZestawu& l = a.zakres ? b : (b.zakres ? a : (a.lista.size() <= b.lista.size() ? a : b));
    const NumeryZestawu& inny = &l == &a ? b : a;
    return std::any_of(l.lista.begin(), l.lista.end(), [&](const QString& x) { return zawiera(inny, x); });
}

QMap<QString, QPair<QString, QString>> GraniceRodzin(const NumeryZestawu& n, const QString& start,
                                                     const QStringList& lista)
{
    QMap<QString, QPair<QString, QString>> granice;
    auto dodaj = [&](const QString& numer) {
        const QString r = RodzinaNumeru(numer);
        if (r.isEmpty())
            return;
        auto it = granice.find(r);
        if (it == granice.end())
            granice.insert(r, {numer, numer});
        else
            *it = {std::min(it->first, numer), std::max(it->second, numer)};
    };
    if (n.zakres) {
        dodaj(start);
        dodaj(start.left(8) + n.doo + start.at(20) + QLatin1Char('9'));
    } else {
        for (const QString& numer : lista)
            dodaj(numer);
    }
    return granice;
}
