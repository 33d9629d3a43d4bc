// Reader of NFZ number files. The file is streamed (a number list may hold close to a million
// numbers) but read by the rules of a document tree (platform/xml), and the whole file must be
// well-formed before anything of it counts.
#include "numberfiles/CzytnikXML.h"

#include "data/Walidatory.h"
#include "platform/xml/Wezly.h"

#include <functional>
#include <limits>
#include <optional>

BladPlikuNumerow::BladPlikuNumerow(const QString& tekst) : std::runtime_error(tekst.toStdString()) {}

namespace {

using xml::Wezly;

// A text of the file as the program keeps it: the field the user is told of, and the most
// characters it takes, what its column of the data file and its line of the printout hold (a
// provider's lines and a prescriber's name 200, the numbers 50, the REGON and the PWZ number 20).
struct Pole {
    const char* opis; // UTF-8
    int maks;
};
constexpr Pole NazwaSwiadczeniodawcy{"nazwa świadczeniodawcy", 200};
constexpr Pole Regon{"REGON", 20};
constexpr Pole Ipu{"identyfikator świadczeniodawcy (IPU)", 20};
// The street line is the street, house and flat number together.
constexpr Pole Ulica{"ulica", 100};
constexpr Pole NrDomu{"numer domu", 20};
constexpr Pole NrLokalu{"numer lokalu", 20};
constexpr Pole Miejscowosc{"miejscowość", 100};
constexpr Pole KodPocztowy{"kod pocztowy", 10};
constexpr Pole KodMiejsca{"kod miejsca udzielania świadczeń", 50};
// The prescriber's name is the first names and the surname together.
constexpr Pole Nazwisko{"nazwisko", 100};
constexpr Pole ImieINazwisko{"imię i nazwisko", 100};
constexpr Pole Imiona{"imiona", 50};
constexpr Pole Pesel{"PESEL", 20};
constexpr Pole NrPrawa{"numer prawa wykonywania zawodu", 20};
constexpr Pole KodLekarza{"kod lekarza", 20};
constexpr Pole TypKomunikatu{"typ komunikatu", 50};
constexpr Pole RodzajKomunikatu{"rodzaj komunikatu", 50};
constexpr Pole TypPersonelu{"typ personelu", 50};
constexpr Pole TypRecept{"typ recept", 50};
constexpr Pole Ordynacja{"ordynacja", 50};
constexpr Pole NumerRecepty{"numer recepty", 50};

// A name of the file in a message: a long one is cut.
QString nazwaWKomunikacie(const QString& nazwa)
{
    constexpr qsizetype naj = 50;
    return nazwa.size() <= naj ? nazwa : nazwa.left(naj) + QStringLiteral("…");
}

// Every character printable ASCII: nothing more to check (prescription numbers, most texts).
bool zwykly(QStringView t)
{
    for (const QChar c : t)
        if (c.unicode() < 0x20 || c.unicode() >= 0x7f)
            return false;
    return true;
}

// A text longer than its field holds, or with a control or invisible format character (the
// right-to-left override would turn a name around in the questions, the chooser and the sets),
// ends the read; `gdzie` tells where it stands, as "(atrybut „nazwa” w wierszu 3 pliku XML)".
void sprawdzPole(QStringView t, const Pole& pole, bool liniaDozwolona, const std::function<QString()>& gdzie)
{
    if (t.size() <= pole.maks && zwykly(t))
        return;
    const QString przed = QStringLiteral("Pole „%1” %2 ").arg(QString::fromUtf8(pole.opis), gdzie());
    if (t.size() > pole.maks)
        throw BladPlikuNumerow(przed + QStringLiteral("ma więcej niż %1 znaków.").arg(pole.maks));
    switch (SprawdzZnakiPola(t, liniaDozwolona)) {
    case ZnakiPola::Sterujace:
        throw BladPlikuNumerow(przed + QStringLiteral("zawiera znaki sterujące."));
    case ZnakiPola::Formatujace:
        throw BladPlikuNumerow(przed + QStringLiteral("zawiera niewidoczne znaki formatujące."));
    case ZnakiPola::Dobre:
        break;
    }
}

// A number of a list as UTF-8 (line breaks around it are no fault here: the import tells such a
// number is not one).
void sprawdzNumer(QByteArrayView utf8, const QString& element, int wiersz)
{
    bool zwykle = utf8.size() <= NumerRecepty.maks;
    for (qsizetype i = 0; zwykle && i < utf8.size(); ++i)
        zwykle = utf8[i] >= 0x20 && utf8[i] < 0x7f;
    if (zwykle)
        return;
    sprawdzPole(QString::fromUtf8(utf8), NumerRecepty, true, [&] {
        return QStringLiteral("(element „%1” w wierszu %2 pliku XML)").arg(nazwaWKomunikacie(element)).arg(wiersz);
    });
}

// The text of the element just returned, as UTF-8 valid until the next step of the reader: a
// value that is not plain text ends the read.
QByteArrayView tekstElementu(Wezly& x)
{
    QString nazwa;
    int wiersz = 0;
    const std::optional<QByteArrayView> t = x.tekstElementuUtf8(&nazwa, &wiersz);
    if (!t && !x.blad())
        throw BladPlikuNumerow(QStringLiteral("Element „%1” w wierszu %2 pliku XML powinien zawierać tylko tekst.")
                                   .arg(nazwaWKomunikacie(nazwa))
                                   .arg(wiersz));
    return t.value_or(QByteArrayView());
}

// The same for a prescription number of a list.
QByteArrayView numerElementu(Wezly& x)
{
    const int wiersz = x.wiersz();
    const QByteArrayView t = tekstElementu(x);
    sprawdzNumer(t, x.nazwa(), wiersz);
    return t;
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

    // The value as it stands, once it proved to fit its field.
    bool czytaj(const char* nazwa, const Pole& pole, QString& cel) const
    {
        const QString* w = wartosc(nazwa);
        if (!w)
            return false;
        sprawdzPole(*w, pole, false, [&] {
            return QStringLiteral("(atrybut „%1” w wierszu %2 pliku XML)").arg(QLatin1String(nazwa)).arg(m_wiersz);
        });
        cel = *w;
        return true;
    }
    void tytulowo(const char* nazwa, const Pole& pole, QString& cel) const
    {
        if (czytaj(nazwa, pole, cel))
            cel = FormatujImieNazwisko(cel);
    }
    void kodPocztowy(const char* nazwa, QString& cel) const
    {
        if (czytaj(nazwa, KodPocztowy, cel) && cel.size() == 5)
            cel.insert(2, QLatin1Char('-'));
    }
    void liczba(const char* nazwa, int& cel) const
    {
        const QString* t = wartosc(nazwa);
        if (!t)
            return;
        bool ok = false;
        const int v = naLiczbe(*t, ok);
        if (!ok) {
            // The value is shown when it is short and plain.
            const QString wartosc = t->size() <= 20 && zwykly(*t) ? QStringLiteral("„%1” ").arg(*t) : QString();
            throw BladPlikuNumerow(QStringLiteral("Wartość %1atrybutu „%2” w wierszu %3 pliku XML nie jest liczbą całkowitą.")
                                       .arg(wartosc, QString::fromLatin1(nazwa))
                                       .arg(m_wiersz));
        }
        cel = v;
    }

private:
    const QString* wartosc(const char* nazwa) const
    {
        for (const auto& [n, w] : m_a)
            if (n == QLatin1String(nazwa))
                return &w;
        return nullptr;
    }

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
            a.czytaj("kod-miejsca", KodMiejsca, m.kod_miejsca);
            a.liczba("typ", m.typ);
            a.czytaj("ulica", Ulica, m.ulica);
            a.czytaj("nr-domu", NrDomu, m.nr_domu);
            a.czytaj("nr-lokalu", NrLokalu, m.nr_lokalu);
            a.czytaj("miejscowosc", Miejscowosc, m.miejscowosc);
            a.kodPocztowy("kod-poczt", m.kod_poczt);
            a.czytaj("regon", Regon, m.regon);
            miejsca.DodajMiejsce(m);
            x.pomin();
        } else if (n == u"osoba_upr_ind" || n == u"swiadczeniodawca") {
            if (n == u"swiadczeniodawca") {
                a.czytaj("nazwa", NazwaSwiadczeniodawcy, w.nazwa);
                a.czytaj("ulica", Ulica, w.ulica);
                a.czytaj("nr-domu", NrDomu, w.nr_domu);
                a.czytaj("nr-lokalu", NrLokalu, w.nr_lokalu);
                a.czytaj("miejscowosc", Miejscowosc, w.miejscowosc);
                a.kodPocztowy("kod-poczt", w.kod_poczt);
                if (a.czytaj("regon", Regon, w.umowa))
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
    a.tytulowo("nazwisko", Nazwisko, w.nazwisko);
    a.tytulowo("imiona", Imiona, w.imiona);
    a.tytulowo("nr-prawa", NrPrawa, w.kod);
    a.czytaj("typ-personelu", TypPersonelu, w.typ_personelu);
    a.czytaj("typ-recept", TypRecept, w.typ_recept);
    a.czytaj("ordynacja", Ordynacja, w.ordynacja);
    a.tytulowo("pesel", Pesel, w.pesel);
    w.nr_prawa = w.kod;
    int lp = 0;
    for (const Osoba::Zakres& z : osoba->zakresy) {
        _Bloczek b = nowyBloczek(w);
        b.lp = ++lp;
        const Atrybuty az(z.atrybuty, z.wiersz);
        az.czytaj("kod-miejsca", KodMiejsca, b.kod_miejsca);
        az.czytaj("nr-pocz", NumerRecepty, b.nr_od);
        az.czytaj("nr-konc", NumerRecepty, b.nr_do);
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
            a.czytaj("regon", Regon, w.umowa);
            a.czytaj("nazwa", NazwaSwiadczeniodawcy, w.nazwa);
        }
        if (n == u"swiadczeniodawca") {
            a.czytaj("ipu", Ipu, w.umowa);
            a.czytaj("nazwa", NazwaSwiadczeniodawcy, w.nazwa);
        }
        if (n == u"swiad")
            a.czytaj("nazwa", NazwaSwiadczeniodawcy, w.nazwa);
        if (n == u"lekarz" || n == u"personel") {
            a.czytaj("kod", KodLekarza, w.kod);
            a.czytaj("pesel", Pesel, w.pesel);
            a.tytulowo("nazwisko", Nazwisko, w.nazwisko);
            a.tytulowo("imiona", Imiona, w.imiona);
            a.tytulowo("imie", Imiona, w.imiona);
            a.czytaj("pr_zawod", NrPrawa, w.nr_prawa);
            a.czytaj("nr_prawa", NrPrawa, w.nr_prawa);
        }
        if (n == u"bloczki") {
            _Bloczek b = nowyBloczek(w);
            a.liczba("lp_bloczka", b.lp);
            a.czytaj("nr_recepty_od", NumerRecepty, b.nr_od);
            a.czytaj("nr_recepty_do", NumerRecepty, b.nr_do);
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
    a.czytaj("pr_zawod", NrPrawa, w.nr_prawa);
    a.czytaj("nr_prawa", NrPrawa, w.nr_prawa);
    a.czytaj("pesel", Pesel, w.pesel);
    a.tytulowo("imie_nazw", ImieINazwisko, w.nazwisko);
    a.tytulowo("nazwisko", Nazwisko, w.nazwisko);
    a.tytulowo("imie", Imiona, w.imiona);
    a.tytulowo("imiona", Imiona, w.imiona);

    if (w.typ_pliku == TypPlikuNumerow::ListaNumerow) {
        _Bloczek b = nowyBloczek(w);
        b.lp = 1;
        for (Wezly::Typ t = x.nastepny(); t != Wezly::Koniec; t = x.nastepny()) {
            if (t != Wezly::Element)
                continue;
            if (x.nazwaTo("n"))
                b.numery.appendUtf8(numerElementu(x));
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
            const int wierszPuli = x.wiersz();
            for (Wezly::Typ d = x.nastepny(); d != Wezly::Koniec; d = x.nastepny()) {
                if (d == Wezly::Element) {
                    b.numery.appendUtf8(numerElementu(x));
                } else if (d == Wezly::Tekst) {
                    sprawdzNumer(x.tekstUtf8(), QStringLiteral("pula"), wierszPuli);
                    b.numery.appendUtf8(x.tekstUtf8());
                }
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
                if (a.czytaj("typ", TypKomunikatu, typ) && typ == u"NR_REC") {
                    w.typ_pliku = TypPlikuNumerow::PrzydzialNumerow;
                    w.rodzaj.clear();
                    a.czytaj("rodzaj", RodzajKomunikatu, w.rodzaj);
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
    const bool calosc = x.doKonca();
    // A shape no number file has: said as such, also after a value refused before it.
    switch (x.przekroczenie()) {
    case Wezly::Przekroczenie::Atrybuty:
        throw BladPlikuNumerow(QStringLiteral("Element w wierszu %1 pliku XML ma ponad %2 atrybutów. Plik z numerami recept "
                                              "nie ma takich elementów.")
                                   .arg(x.wierszPrzekroczenia())
                                   .arg(Wezly::MaksAtrybutow));
    case Wezly::Przekroczenie::Deklaracje:
        throw BladPlikuNumerow(QStringLiteral("W wierszu %1 pliku XML obowiązuje ponad %2 deklaracji przestrzeni nazw "
                                              "(xmlns). Plik z numerami recept nie ma takich deklaracji.")
                                   .arg(x.wierszPrzekroczenia())
                                   .arg(Wezly::MaksDeklaracji));
    case Wezly::Przekroczenie::Brak:
        break;
    }
    if (!calosc)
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
