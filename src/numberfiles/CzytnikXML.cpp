// Reader of NFZ number files. The file is streamed (a number list may hold close to a million
// numbers) but read by the rules of a document tree (platform/xml), and the whole file must be
// well-formed before anything of it counts.
#include "numberfiles/CzytnikXML.h"

#include "platform/xml/Wezly.h"

#include <limits>
#include <optional>

BladPlikuNumerow::BladPlikuNumerow(const QString& tekst) : std::runtime_error(tekst.toStdString()) {}

namespace {

using xml::Wezly;

// The text of the element just returned, as UTF-8 valid until the next step of the reader: a
// value that is not plain text ends the read.
QByteArrayView tekstElementu(Wezly& x)
{
    QString nazwa;
    int wiersz = 0;
    const std::optional<QByteArrayView> t = x.tekstElementuUtf8(&nazwa, &wiersz);
    if (!t && !x.blad())
        throw BladPlikuNumerow(QStringLiteral("Element „%1” w wierszu %2 pliku XML powinien zawierać tylko tekst.")
                                   .arg(nazwa)
                                   .arg(wiersz));
    return t.value_or(QByteArrayView());
}

// The ends and count of a pad from the numbers it lists.
void koncowkiListy(_Bloczek& b)
{
    if (!b.numery.isEmpty()) {
        b.nr_od = b.numery.first();
        b.nr_do = b.numery.last();
    }
    b.liczba_recept = int(b.numery.size());
}

// Attributes of one element, read only when present.
class Atrybuty {
public:
    Atrybuty(xml::Atrybuty a, int wiersz) : m_a(std::move(a)), m_wiersz(wiersz) {}

    bool czytaj(const char* nazwa, QString& cel) const
    {
        for (const auto& [n, w] : m_a)
            if (n == QLatin1String(nazwa)) {
                cel = w;
                return true;
            }
        return false;
    }
    void tytulowo(const char* nazwa, QString& cel) const
    {
        if (czytaj(nazwa, cel))
            cel = FormatujImieNazwisko(cel);
    }
    void kodPocztowy(const char* nazwa, QString& cel) const
    {
        if (czytaj(nazwa, cel) && cel.size() == 5)
            cel.insert(2, QLatin1Char('-'));
    }
    void liczba(const char* nazwa, int& cel) const
    {
        QString t;
        if (!czytaj(nazwa, t))
            return;
        bool ok = false;
        const int v = naLiczbe(t, ok);
        if (!ok)
            throw BladPlikuNumerow(QStringLiteral("Wartość „%1” atrybutu „%2” w wierszu %3 pliku XML nie jest liczbą całkowitą.")
                                       .arg(t, QString::fromLatin1(nazwa))
                                       .arg(m_wiersz));
        cel = v;
    }

private:
    // Leading blanks, an optional sign and decimal digits that fit in 32 bits.
    static int naLiczbe(const QString& t, bool& ok)
    {
        qsizetype i = 0;
        while (i < t.size() && t.at(i) == u' ')
            ++i;
        bool minus = false;
        if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-'))
            minus = t.at(i++) == u'-';
        if (i == t.size())
            return ok = false, 0;
        qint64 v = 0;
        for (; i < t.size(); ++i) {
            const QChar c = t.at(i);
            if (c < u'0' || c > u'9')
                return ok = false, 0;
            v = v * 10 + (c.unicode() - u'0');
            if (v > qint64(std::numeric_limits<int>::max()) + 1)
                return ok = false, 0;
        }
        if (minus)
            v = -v;
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return ok = false, 0;
        ok = true;
        return int(v);
    }

    xml::Atrybuty m_a;
    int m_wiersz;
};

_Bloczek nowyBloczek(const _Wniosek& w)
{
    _Bloczek b;
    b.nr_prawa = w.nr_prawa;
    b.pesel = w.pesel;
    b.nazwisko = w.nazwisko;
    b.imiona = w.imiona;
    return b;
}

// The person of a number-allocation message, kept until all children of the root are read.
struct Osoba {
    bool element = false;               // a comment or text as the first child has no data
    xml::Atrybuty atrybuty;
    int wiersz = 0;
    struct Zakres { xml::Atrybuty atrybuty; int wiersz; };
    QList<Zakres> zakresy;
};

// Number-allocation message (kind 4).
void czytajPrzydzial(Wezly& x, _Wniosek& w, SL_Miejsca& miejsca)
{
    miejsca.Wyczysc();
    std::optional<Osoba> osoba;
    for (Wezly::Typ t = x.nastepny(); t != Wezly::Koniec; t = x.nastepny()) {
        if (t != Wezly::Element)
            continue;
        const QString n = x.nazwa();
        const Atrybuty a(x.atrybuty(), x.wiersz());
        if (n == u"miejsce") {
            SL_Miejsce m;
            a.czytaj("kod-miejsca", m.kod_miejsca);
            a.liczba("typ", m.typ);
            a.czytaj("ulica", m.ulica);
            a.czytaj("nr-domu", m.nr_domu);
            a.czytaj("nr-lokalu", m.nr_lokalu);
            a.czytaj("miejscowosc", m.miejscowosc);
            a.kodPocztowy("kod-poczt", m.kod_poczt);
            a.czytaj("regon", m.regon);
            miejsca.DodajMiejsce(m);
            x.pomin();
        } else if (n == u"osoba_upr_ind" || n == u"swiadczeniodawca") {
            if (n == u"swiadczeniodawca") {
                a.czytaj("nazwa", w.nazwa);
                a.czytaj("ulica", w.ulica);
                a.czytaj("nr-domu", w.nr_domu);
                a.czytaj("nr-lokalu", w.nr_lokalu);
                a.czytaj("miejscowosc", w.miejscowosc);
                a.kodPocztowy("kod-poczt", w.kod_poczt);
                if (a.czytaj("regon", w.umowa))
                    w.regon = w.umowa;
            }
            // Its first child node is the person; a container without one has no person.
            osoba.reset();
            const Wezly::Typ pierwszy = x.nastepny();
            if (pierwszy != Wezly::Koniec) {
                Osoba o;
                if (pierwszy == Wezly::Element) {
                    o.element = true;
                    o.atrybuty = x.atrybuty();
                    o.wiersz = x.wiersz();
                    for (Wezly::Typ d = x.nastepny(); d != Wezly::Koniec; d = x.nastepny()) {
                        if (d != Wezly::Element)
                            continue;
                        if (x.nazwaTo("zakres_numerow"))
                            o.zakresy.append({x.atrybuty(), x.wiersz()});
                        x.pomin();
                    }
                }
                osoba = std::move(o);
                for (Wezly::Typ d = x.nastepny(); d != Wezly::Koniec; d = x.nastepny())
                    if (d == Wezly::Element)
                        x.pomin();
            }
        } else {
            x.pomin();
        }
    }
    if (!osoba || !osoba->element)
        return;
    const Atrybuty a(osoba->atrybuty, osoba->wiersz);
    a.tytulowo("nazwisko", w.nazwisko);
    a.tytulowo("imiona", w.imiona);
    a.tytulowo("nr-prawa", w.kod);
    a.czytaj("typ-personelu", w.typ_personelu);
    a.czytaj("typ-recept", w.typ_recept);
    a.czytaj("ordynacja", w.ordynacja);
    a.tytulowo("pesel", w.pesel);
    w.nr_prawa = w.kod;
    int lp = 0;
    for (const Osoba::Zakres& z : osoba->zakresy) {
        _Bloczek b = nowyBloczek(w);
        b.lp = ++lp;
        const Atrybuty az(z.atrybuty, z.wiersz);
        az.czytaj("kod-miejsca", b.kod_miejsca);
        az.czytaj("nr-pocz", b.nr_od);
        az.czytaj("nr-konc", b.nr_do);
        az.liczba("liczba-recept", b.liczba_recept);
        DodajBloczek(w, b);
    }
}

// One "wniosek" element of kinds 1 to 3.
void czytajWniosek(Wezly& x, _Wniosek& w)
{
    Atrybuty(x.atrybuty(), x.wiersz()).liczba("id", w.id);
    for (Wezly::Typ t = x.nastepny(); t != Wezly::Koniec; t = x.nastepny()) {
        if (t != Wezly::Element)
            continue;
        const QString n = x.nazwa();
        const Atrybuty a(x.atrybuty(), x.wiersz());
        if (n == u"umowa_up") {
            a.czytaj("regon", w.umowa);
            a.czytaj("nazwa", w.nazwa);
        }
        if (n == u"swiadczeniodawca") {
            a.czytaj("ipu", w.umowa);
            a.czytaj("nazwa", w.nazwa);
        }
        if (n == u"swiad")
            a.czytaj("nazwa", w.nazwa);
        if (n == u"lekarz" || n == u"personel") {
            a.czytaj("kod", w.kod);
            a.czytaj("pesel", w.pesel);
            a.tytulowo("nazwisko", w.nazwisko);
            a.tytulowo("imiona", w.imiona);
            a.tytulowo("imie", w.imiona);
            a.czytaj("pr_zawod", w.nr_prawa);
            a.czytaj("nr_prawa", w.nr_prawa);
        }
        if (n == u"bloczki") {
            _Bloczek b = nowyBloczek(w);
            a.liczba("lp_bloczka", b.lp);
            a.czytaj("nr_recepty_od", b.nr_od);
            a.czytaj("nr_recepty_do", b.nr_do);
            a.liczba("liczba_recept", b.liczba_recept);
            DodajBloczek(w, b);
        }
        x.pomin();
    }
}

// A prescriber element at the root of kinds 1 to 3.
void czytajLekarza(Wezly& x, _Wniosek& w)
{
    const Atrybuty a(x.atrybuty(), x.wiersz());
    a.czytaj("pr_zawod", w.nr_prawa);
    a.czytaj("nr_prawa", w.nr_prawa);
    a.czytaj("pesel", w.pesel);
    a.tytulowo("imie_nazw", w.nazwisko);
    a.tytulowo("nazwisko", w.nazwisko);
    a.tytulowo("imie", w.imiona);
    a.tytulowo("imiona", w.imiona);

    if (w.typ_pliku == TypPlikuNumerow::ListaNumerow) {
        _Bloczek b = nowyBloczek(w);
        b.lp = 1;
        for (Wezly::Typ t = x.nastepny(); t != Wezly::Koniec; t = x.nastepny()) {
            if (t != Wezly::Element)
                continue;
            if (x.nazwaTo("n"))
                b.numery.appendUtf8(tekstElementu(x));
            else
                x.pomin();
        }
        // A prescriber without numbers gives no pad.
        if (b.numery.isEmpty())
            return;
        koncowkiListy(b);
        w.bloczki.append(std::move(b));
    } else if (w.typ_pliku == TypPlikuNumerow::Wydruk) {
        int pozycja = 0; // among all child nodes, comments and text included
        for (Wezly::Typ t = x.nastepny(); t != Wezly::Koniec; t = x.nastepny()) {
            ++pozycja;
            if (t != Wezly::Element)
                continue;
            if (!x.nazwaTo("pula")) {
                x.pomin();
                continue;
            }
            _Bloczek b = nowyBloczek(w);
            b.lp = pozycja;
            for (Wezly::Typ d = x.nastepny(); d != Wezly::Koniec; d = x.nastepny()) {
                if (d == Wezly::Element)
                    b.numery.appendUtf8(tekstElementu(x));
                else if (d == Wezly::Tekst)
                    b.numery.appendUtf8(x.tekstUtf8());
                // a comment or instruction is no number
            }
            koncowkiListy(b);
            w.bloczki.append(std::move(b));
        }
    } else {
        x.pomin();
    }
}

bool nazwaKorzenia(QStringView nazwa, QStringView szukana)
{
    if (nazwa == szukana)
        return true;
    const qsizetype dwukropek = nazwa.indexOf(u':');
    return dwukropek >= 0 && nazwa.mid(dwukropek + 1) == szukana;
}

} // namespace

WynikCzytania CzytajPlikNumerow(QIODevice& zrodlo, _Wniosek& wniosek, SL_Miejsca& miejsca)
{
    WyczyscWniosek(wniosek);
    wniosek.typ_pliku = TypPlikuNumerow::Brak;

    // Everything is read into copies: nothing counts before the file proved well-formed.
    _Wniosek w;
    SL_Miejsca m = miejsca;
    Wezly x(zrodlo);
    std::optional<BladPlikuNumerow> blad;
    bool rozpoznany = false;
    try {
        for (Wezly::Typ t = x.nastepny(); t != Wezly::Koniec; t = x.nastepny()) {
            if (t != Wezly::Element)
                continue;
            const QString n = x.nazwa();
            if (nazwaKorzenia(n, u"komunikat")) {
                rozpoznany = true;
                w.typ_pliku = TypPlikuNumerow::Wniosek;
                const Atrybuty a(x.atrybuty(), x.wiersz());
                QString typ;
                if (a.czytaj("typ", typ) && typ == u"NR_REC") {
                    w.typ_pliku = TypPlikuNumerow::PrzydzialNumerow;
                    w.rodzaj.clear();
                    a.czytaj("rodzaj", w.rodzaj);
                }
            } else if (nazwaKorzenia(n, u"recepty")) {
                rozpoznany = true;
                w.typ_pliku = TypPlikuNumerow::ListaNumerow;
            } else if (nazwaKorzenia(n, u"wydruk")) {
                rozpoznany = true;
                w.typ_pliku = TypPlikuNumerow::Wydruk;
            }
            if (!rozpoznany) {
                x.pomin();
                continue;
            }
            if (w.typ_pliku == TypPlikuNumerow::PrzydzialNumerow) {
                czytajPrzydzial(x, w, m);
            } else {
                for (Wezly::Typ d = x.nastepny(); d != Wezly::Koniec; d = x.nastepny()) {
                    if (d != Wezly::Element)
                        continue;
                    const QString c = x.nazwa();
                    if (c == u"wniosek")
                        czytajWniosek(x, w);
                    else if (c == u"lekarz" || c == u"personel")
                        czytajLekarza(x, w);
                    else
                        x.pomin();
                }
            }
        }
    } catch (const BladPlikuNumerow& e) {
        blad = e;
    }
    if (!x.doKonca())
        return WynikCzytania::NieXML;
    if (!rozpoznany)
        return WynikCzytania::NieznanaStruktura;
    w.bloczki.squeeze(); // the list is read whole: no room kept for more pads
    wniosek = std::move(w);
    if (wniosek.typ_pliku == TypPlikuNumerow::PrzydzialNumerow)
        miejsca = std::move(m);
    if (blad)
        throw *blad;
    return WynikCzytania::Wczytano;
}

void WyczyscWniosek(_Wniosek& w)
{
    w.bloczki.clear();
    for (QString* s : {&w.umowa, &w.nazwa, &w.ulica, &w.nr_domu, &w.nr_lokalu, &w.miejscowosc, &w.kod_poczt,
                       &w.regon, &w.kod, &w.nr_prawa, &w.pesel, &w.nazwisko, &w.imiona, &w.typ_personelu,
                       &w.typ_recept, &w.ordynacja})
        s->clear();
}

QString FormatujImieNazwisko(const QString& tekst)
{
    qsizetype p = 0, k = tekst.size();
    while (p < k && tekst.at(p).unicode() <= 32)
        ++p;
    while (k > p && tekst.at(k - 1).unicode() <= 32)
        --k;
    QString wynik = tekst.mid(p, k - p);
    bool wielka = true;
    for (QChar& c : wynik) {
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'\t' || u == u'\n' || u == u'\v' || u == u'\f' || u == u'\r' || u == u'-') {
            wielka = true;
        } else if (wielka) {
            const QChar g = c.toUpper();
            if (g != c.toLower()) {
                c = g;
                wielka = false;
            }
        } else {
            c = c.toLower();
        }
    }
    return wynik;
}

void DodajBloczek(_Wniosek& wniosek, const _Bloczek& bloczek)
{
    wniosek.bloczki.append(bloczek);
}
