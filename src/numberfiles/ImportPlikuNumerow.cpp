// The number-file import. Every value of the file reaches SQL bound and is compared with "=":
// a "%" or "_" in a file must never match another provider or prescriber.
#include "numberfiles/ImportPlikuNumerow.h"

#include "data/DataModuleFak.h"
#include "data/Ustawienia.h"
#include "data/ZapisBazy.h"
#include "numberfiles/CzytnikXML.h"
#include "numberfiles/ZapisBloczkow.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WaitCursor.h"
#include "registers/Pieczatka.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTextDocument>

namespace {

QString S(const char* tekst) { return QString::fromUtf8(tekst); }

bool tak(const QString& pytanie) { return DataModuleFak->PytanieTakNie(pytanie, 1); }

// A provider's name as the questions about it show it: " [name]", nothing when the file names none.
QString nazwaWNawiasie(const QString& nazwa)
{
    const QString n = nazwa.trimmed();
    return n.isEmpty() ? QString() : S(" [") + n + S("]");
}

// A provider row as the import carries it: a row without RTF gets one made from its name lines,
// and the lines lose their tags.
std::optional<DaneSwiadczeniodawcy> doImportu(std::optional<DaneSwiadczeniodawcy> sw, bool przytnijSkrot)
{
    if (sw) {
        sw->UzupelnijRtf();
        if (przytnijSkrot)
            sw->skrot = sw->skrot.trimmed();
    }
    return sw;
}

std::optional<DaneSwiadczeniodawcy> znajdzPoRegonie(const QString& regon)
{
    const QList<DaneSwiadczeniodawcy> wiersze = SwiadczeniodawcyPoRegonie(regon);
    return doImportu(wiersze.isEmpty() ? std::nullopt : std::optional(wiersze.first()), false);
}

// The provider editor for a new row from a file; true when it saved (stored at once, before the
// pads' store begins).
bool wstawSwiadczeniodawce(const OknaImportu& okna, const QString& tekst, const QString& regon, const QString& kodMiejsca)
{
    return okna.DodajSwiadczeniodawce && okna.DodajSwiadczeniodawce(tekst, regon, kodMiejsca);
}

QString nazwaLekarza(const _Bloczek& b)
{
    return b.imiona.isEmpty() ? b.nazwisko.trimmed() : (b.imiona + QLatin1Char(' ') + b.nazwisko).trimmed();
}

// The prescriber columns of a set from a checked pad.
void UstawLekarza(_DaneRecepty& z, const _Bloczek& b)
{
    z.lek_nazwa = nazwaLekarza(b);
    z.lek_spec = b.specjalizacja;
    z.lek_pwz = b.nr_prawa;
    z.lek_telefon = b.telefon;
    z.lek_drukuj = b.drukuj_zakres == 0 || b.drukuj_zakres == 1;
    z.lek_pwzkod = (b.drukuj_zakres == 0 || b.drukuj_zakres == 2) ? QStringLiteral("TAK") : QString();
    z.peselLekarza = b.pesel;
}

// The chosen pads' positions (from 0); nullopt when the chooser was closed.
std::optional<QList<int>> wybierz(const OknaImportu& okna, WyborBloczkow& wybor)
{
    if (!okna.WybierzBloczki)
        return std::nullopt;
    const std::optional<QList<bool>> zaznaczone = okna.WybierzBloczki(wybor);
    // The items are the chooser's now: their memory is not kept through the store.
    QList<WyborBloczkow::Pozycja>().swap(wybor.pozycje);
    if (!zaznaczone)
        return std::nullopt;
    QList<int> wynik;
    for (qsizetype k = 0; k < zaznaczone->size(); ++k)
        if (zaznaczone->at(k))
            wynik << int(k);
    return wynik;
}

// The chooser's text1 of a pad: one text shared by the pads of one prescriber.
const QString& tekstPozycji(const _Bloczek& b, QString& poprzedni, QString& imiona, QString& nazwisko)
{
    if (poprzedni.isNull() || b.imiona != imiona || b.nazwisko != nazwisko) {
        imiona = b.imiona;
        nazwisko = b.nazwisko;
        poprzedni = b.imiona + QLatin1Char(' ') + b.nazwisko;
    }
    return poprzedni;
}

} // namespace

// --- providers ----------------------------------------------------------------------------------

void WczytajSwiadczeniodawcePoSkrocie(PamiecSwiadczeniodawcyDomyslnego& pamiec, const QString& skrot)
{
    if (pamiec.wczytany && pamiec.skrot == skrot)
        return;
    pamiec.wczytany = false;
    const std::optional<DaneSwiadczeniodawcy> sw = doImportu(SwiadczeniodawcaPoSkrocie(skrot), true);
    if (!sw)
        return;
    pamiec.dane = *sw;
    pamiec.skrot = pamiec.dane.skrot;
    pamiec.wczytany = true;
}

// --- prescribers --------------------------------------------------------------------------------

namespace {

// A prescriber row, copied out of the scratch query as soon as it is read: the questions that
// follow may run other queries on it.
struct WierszLekarza {
    int idl = 0;
    QString nazwa1, numer_umowy, lek_telefon, nazwa2, domyslnySwiad;
    int lek_drukuj_zakres = 0;
};

// 1 found (into `w`), 0 not found, -1 the query failed. A pad without either number is not
// looked up: an empty key would find any prescriber stored without one.
int znajdzLekarza(bool poPeselu, const QString& klucz, WierszLekarza& w)
{
    if (klucz.isEmpty())
        return 0;
    const QString sql = poPeselu ? QStringLiteral("select * from LEKARZE where kodLekarza = :klucz")
                                 : QStringLiteral("select * from LEKARZE where numer_umowy = :klucz");
    if (!DataModuleFak->WykonajSQL(sql, true, {{QStringLiteral(":klucz"), klucz}}))
        return -1;
    const jet::Dataset& q = DataModuleFak->ADOQuery;
    if (q.isEmpty())
        return 0;
    w.idl = q.asInteger(QStringLiteral("idl"));
    w.nazwa1 = q.asString(QStringLiteral("nazwa1"));
    w.numer_umowy = q.asString(QStringLiteral("numer_umowy"));
    w.lek_telefon = q.asString(QStringLiteral("lek_telefon"));
    w.nazwa2 = q.asString(QStringLiteral("nazwa2"));
    w.domyslnySwiad = q.asString(QStringLiteral("domyslnySwiad"));
    w.lek_drukuj_zakres = q.asInteger(QStringLiteral("lek_drukuj_zakres"));
    return 1;
}

// One column of the prescriber row `idl`, by its key.
bool zmienLekarza(int idl, const QString& kolumna, const QString& wartosc)
{
    return DataModuleFak->WykonajSQL(QStringLiteral("update LEKARZE set %1 = :w where idl = :idl").arg(kolumna), false,
                                     {{QStringLiteral(":w"), wartosc}, {QStringLiteral(":idl"), idl}});
}

} // namespace

bool SprawdzLekarza(_Wniosek& wniosek, bool ukryjDomyslnego, const OknaImportu& okna)
{
    // Rows already read, by key: the pads of one prescriber share the row's texts instead of
    // reading it once a pad.
    QHash<QString, WierszLekarza> znane;
    for (int i = 0; i < wniosek.bloczki.size(); ++i) {
        // The pads are kept compactly: each is taken out whole, changed and put back.
        _Bloczek b = wniosek.bloczki.at(i);
        const bool poPeselu = !b.pesel.isEmpty();
        const QString klucz = poPeselu ? b.pesel : b.nr_prawa;
        const QString kluczZnanych = (poPeselu ? QLatin1Char('P') : QLatin1Char('W')) + klucz;

        WierszLekarza w;
        int wynik = 1;
        if (const auto it = znane.constFind(kluczZnanych); it != znane.cend())
            w = *it;
        else
            wynik = znajdzLekarza(poPeselu, klucz, w);
        if (wynik < 0) {
            dialogs::message(S("Nie można wykonać zapytania do bazy danych!"));
            return false;
        }
        const bool znalezionyOdRazu = wynik == 1;
        if (!znalezionyOdRazu) {
            const QString kto = S("Brak danych o lekarzu: ") + (b.nazwisko + QLatin1Char(' ') + b.imiona).trimmed();
            dialogs::message(poPeselu ? kto + S("\nPESEL: ") + b.pesel + S("\n\n")
                                      : kto + S("\nNumer prawa wykonywania zawodu: ") + b.nr_prawa + S("\n\n"));
            if (!okna.DodajLekarza || !okna.DodajLekarza({.ukryjDomyslny = ukryjDomyslnego,
                                                          .nazwisko = b.nazwisko,
                                                          .imiona = b.imiona,
                                                          .pesel = b.pesel,
                                                          .nrPrawa = b.nr_prawa}))
                return false;
            wynik = znajdzLekarza(poPeselu, klucz, w);
            if (wynik != 1) {
                const QString imie = (b.imiona + QLatin1Char(' ') + b.nazwisko).trimmed();
                if (wynik < 0)
                    dialogs::message(S("Nie można wykonać zapytania do bazy danych!"));
                else if (klucz.isEmpty())
                    dialogs::message(S("W pliku brak numeru PESEL i numeru prawa wykonywania zawodu lekarza [") + imie +
                                     S("], więc nie można go odnaleźć w bazie danych. Import został przerwany."));
                else
                    dialogs::message(S("Zapisane dane lekarza nie zgadzają się z danymi z pliku [") + imie +
                                     (poPeselu ? S("], PESEL: ") : S("], numer prawa wykonywania zawodu: ")) + klucz +
                                     S(". Import został przerwany."));
                return false;
            }
        }

        if (znalezionyOdRazu && AktualizacjaLekarz) {
            auto zmien = [&](const QString& kolumna, const QString& wartosc) {
                if (zmienLekarza(w.idl, kolumna, wartosc))
                    return true;
                dialogs::message(DataModuleFak->DopiszPowod(
                    S("Nie udało się zaktualizować danych lekarza w bazie danych. Import został przerwany.")));
                return false;
            };
            // Blanks around and between the words do not make another name; another letter does,
            // though not another case of the same letter. The questions show each name without
            // the blanks around it (a list file gives the whole name in one attribute: no first
            // names to put a blank after).
            const QString a = nazwaLekarza(b).toUpper();
            const QString bb = w.nazwa1.trimmed().toUpper();
            if (a.simplified() != bb.simplified() &&
                tak(S("Dane lekarza/pielęgniarki/położnej są inne niż w bazie danych!\n\nWniosek: ") + a +
                    S("\n\nBaza: ") + bb +
                    S("\n\nCzy zaktualizować dane w bazie danych?\n\n(funkcję tę można wyłączyć w ustawieniach programu)"))) {
                const QString nazwa = (b.imiona + QLatin1Char(' ') + b.nazwisko).trimmed();
                if (!zmien(QStringLiteral("nazwa1"), nazwa))
                    return false;
                w.nazwa1 = nazwa;
            }
            const QString c = b.nr_prawa.toUpper();
            const QString d = w.numer_umowy.toUpper();
            if (!c.isEmpty() && c != d &&
                tak(S("Numer PWZ lekarza/pielęgniarki/położnej [") + a + S("] we wniosku jest inny niż w bazie danych!\n\nWniosek: ") +
                    c + S("\n\nBaza: ") + d +
                    S("\n\nCzy zaktualizować dane w bazie danych?\n\n(funkcję tę można wyłączyć w ustawieniach programu)"))) {
                const QString pwz = b.nr_prawa.trimmed();
                if (!zmien(QStringLiteral("numer_umowy"), pwz))
                    return false;
                w.numer_umowy = pwz;
            }
        }
        // A row whose number was changed is looked up anew by the next pad that names it.
        znane.insert(kluczZnanych, w);
        if (!poPeselu && w.numer_umowy != klucz)
            znane.remove(kluczZnanych);

        b.nazwisko = w.nazwa1;
        b.imiona.clear();
        b.nr_prawa = w.numer_umowy;
        b.telefon = w.lek_telefon;
        b.specjalizacja = w.nazwa2;
        b.domyslny_swiad = w.domyslnySwiad;
        b.drukuj_zakres = w.lek_drukuj_zakres;
        wniosek.bloczki.ustaw(i, std::move(b));
    }
    return true;
}

// --- individual practitioners -------------------------------------------------------------------

SL_Miejsce ZnajdzMiejsce(const SL_Miejsca& miejsca, const QString& kod)
{
    for (int i = 0; i < miejsca.LiczbaMiejsc(); ++i)
        if (miejsca.Miejsce(i).kod_miejsca == kod)
            return miejsca.Miejsce(i);
    return {};
}

void UzupelnijSwiadczeniodawceBloczkow(_Wniosek& w, const SL_Miejsca& miejsca)
{
    // Each code's first place, found at once: a file of many places and pads would otherwise
    // compare every pad with every place.
    QHash<QString, int> pierwszeMiejsca;
    pierwszeMiejsca.reserve(miejsca.LiczbaMiejsc());
    for (int i = miejsca.LiczbaMiejsc() - 1; i >= 0; --i)
        pierwszeMiejsca.insert(miejsca.Miejsce(i).kod_miejsca, i); // from the last: the first one stays
    for (int i = 0; i < w.bloczki.size(); ++i) {
        _Bloczek b = w.bloczki.at(i);
        QString nazwa, regon;
        Adres adres;
        bool proAuctore = false;
        if (b.kod_miejsca.isEmpty()) {
            nazwa = w.nazwa;
            adres = w;
            regon = w.regon;
        } else {
            const int k = pierwszeMiejsca.value(b.kod_miejsca, -1);
            const SL_Miejsce m = k < 0 ? SL_Miejsce{} : miejsca.Miejsce(k);
            nazwa = b.imiona + QLatin1Char(' ') + b.nazwisko;
            adres = m;
            regon = m.regon;
            proAuctore = m.typ == 1;
        }
        const QString ulica = adres.LiniaUlicy();
        const QString miejscowosc = adres.LiniaMiejscowosci();
        b.pieczatka = S("<b>") + nazwa + S("</b>") + S("\r\n") + ulica + S("\r\n") + miejscowosc;
        if (!regon.isEmpty())
            b.pieczatka += S("\r\nREGON: ") + regon;
        b.sw_nazwa = nazwa;
        b.sw_regon = regon;
        b.sw_adres = adres.miejscowosc + S(", ") + ulica;
        b.sw_ulica = ulica;
        b.sw_miejscowosc = miejscowosc;
        b.sw_regon_tekst = regon.isEmpty() ? QString() : S("REGON: ") + regon;
        b.pro_auctore = proAuctore;
        w.bloczki.ustaw(i, std::move(b));
    }
}

bool SprawdzSwiadczeniodawceBloczka(const QString& regon, const QString& kodMiejsca, const QString& nazwa,
                                    const QString& tekst, const OknaImportu& okna)
{
    QString atrybuty = QStringLiteral("\n");
    if (!regon.isEmpty())
        atrybuty += S("\nREGON: ") + regon;
    if (!kodMiejsca.isEmpty())
        atrybuty += S("\nKOD MIEJSCA: ") + kodMiejsca;
    const bool jest = SwiadczeniodawcaPoRegonieIMiejscu(regon, kodMiejsca).has_value();
    if (!jest) {
        if (!tak(S("W bazie danych nie ma świadczeniodawcy") + nazwaWNawiasie(nazwa) + S(" o atrybutach:") + atrybuty +
                 S("\n\nCzy chcesz wstawić świadczeniodawcę do bazy danych?")))
            return false;
        return wstawSwiadczeniodawce(okna, tekst, regon, kodMiejsca);
    }
    return tak(S("W bazie danych jest świadczeniodawca") + nazwaWNawiasie(nazwa) + S(" o atrybutach:") + atrybuty +
               S("\n\nCzy wczytać dane z bazy danych?"));
}

namespace {

const char* const DaneZPliku =
    "Dane świadczeniodawcy pochodzą z pliku XML. Przed wydrukiem sprawdź w zestawach recept dane świadczeniodawcy!";

// What the user decided for the pads of one provider key (REGON and place code), asked before
// the store: the row by the key, the default provider, or the file's data; and whether that row
// was there when it was decided.
struct DecyzjaSwiadczeniodawcy {
    enum Zrodlo { PoKluczu, Domyslny, ZPliku };
    Zrodlo zrodlo = ZPliku;
    bool byl = false;
};

QString kluczMiejsca(const _Bloczek& b) { return b.sw_regon + QLatin1Char('_') + b.kod_miejsca; }

} // namespace

bool WczytajWniosekProAuctora(ImportNumerow& import)
{
    _Wniosek& w = import.Wniosek;
    const OknaImportu& okna = import.okna;
    UzupelnijSwiadczeniodawceBloczkow(w, gMiejsca);
    if (!SprawdzLekarza(w, true, okna))
        return false;

    const _Bloczek pierwszy = PobierzBloczek(w, 0);
    WyborBloczkow wybor{pierwszy.sw_nazwa, pierwszy.sw_regon, int(w.bloczki.size()), SumaReceptDoWyboru(w), {}};
    wybor.pozycje.reserve(w.bloczki.size());
    QString tekst1, imiona, nazwisko, poprzedni2;
    for (int k = 0; k < w.bloczki.size(); ++k) {
        const _Bloczek& b = w.bloczki.at(k);
        QString tekst2 = S(" Adres: ") + b.sw_adres;
        if (b.sw_regon != pierwszy.sw_regon)
            tekst2 += S(" REGON: ") + b.sw_regon;
        if (b.pro_auctore)
            tekst2 += S(" [pro auctora/pro famillae]");
        // The pads of one place share one text, as they share the first part.
        if (tekst2 == poprzedni2)
            tekst2 = poprzedni2;
        else
            poprzedni2 = tekst2;
        wybor.pozycje.append({tekstPozycji(b, tekst1, imiona, nazwisko), k + 1, b.liczba_recept, tekst2});
    }
    const std::optional<QList<int>> wybrane = wybierz(okna, wybor);
    if (!wybrane)
        return false;

    // The provider of each key, asked before the store (which holds the data file's write lock
    // while it runs): for the first pad of every run of chosen pads of one key, in their order.
    QHash<int, DecyzjaSwiadczeniodawcy> decyzje;
    {
        QString poprzedni;
        for (const int k : *wybrane) {
            const _Bloczek b = w.bloczki.at(k);
            const QString klucz = kluczMiejsca(b);
            if (klucz == poprzedni)
                continue;
            poprzedni = klucz;
            DecyzjaSwiadczeniodawcy d;
            if (SprawdzSwiadczeniodawceBloczka(b.sw_regon, b.kod_miejsca, b.sw_nazwa, b.pieczatka, okna)) {
                d.zrodlo = DecyzjaSwiadczeniodawcy::PoKluczu;
                d.byl = SwiadczeniodawcaPoRegonieIMiejscu(b.sw_regon, b.kod_miejsca).has_value();
                if (!d.byl)
                    dialogs::message(S(DaneZPliku));
            } else if (tak(S("Czy wczytać dane świadczeniodawcy domyślnego?"))) {
                if (SwiadczeniodawcaDomyslny()) {
                    d.zrodlo = DecyzjaSwiadczeniodawcy::Domyslny;
                    d.byl = true;
                } else {
                    dialogs::message(S("W bazie danych brak domyślnego świadczeniodawcy. ") + S(DaneZPliku));
                }
            } else {
                dialogs::message(S(DaneZPliku));
            }
            decyzje.insert(k, d);
        }
    }

    // In the store's transaction the rows are read again, once a key: another program may have
    // changed or deleted one since the question. A row gone is told once, after the store.
    QString poprzedni;
    DecyzjaSwiadczeniodawcy decyzja;
    QHash<QString, std::optional<DaneSwiadczeniodawcy>> wiersze;
    std::optional<std::optional<DaneSwiadczeniodawcy>> domyslny;
    QSet<QString> powiedziane;
    // The stamp's RTF, made once for the pads of one place.
    QString pieczatka, rtf;
    ZapiszWybraneBloczki(import, *wybrane, [&](_DaneRecepty& z, const _Bloczek& b, int k) -> QStringList {
        if (rtf.isNull() || b.pieczatka != pieczatka) {
            QTextDocument dokument;
            UstawTekstRTF(&dokument, b.pieczatka, false, CentrujNaglowek);
            pieczatka = b.pieczatka;
            rtf = PobierzRTF(&dokument);
        }
        z.DANE_SW_RTF = rtf;
        z.sw_regon = b.sw_regon;
        z.sw_nazwa = b.sw_nazwa;
        z.sw_linia1 = b.sw_ulica;
        z.sw_linia2 = b.sw_miejscowosc;
        z.sw_linia3 = b.sw_regon_tekst;
        z.sw_drukuj = true;
        z.sw_drukuj_regon = true;
        UstawLekarza(z, b);

        const QString klucz = kluczMiejsca(b);
        if (klucz != poprzedni)
            decyzja = decyzje.value(k);
        poprzedni = klucz;
        if (decyzja.zrodlo == DecyzjaSwiadczeniodawcy::ZPliku)
            return {};
        const bool poKluczu = decyzja.zrodlo == DecyzjaSwiadczeniodawcy::PoKluczu;
        const std::optional<DaneSwiadczeniodawcy>* sw = nullptr;
        if (poKluczu) {
            auto it = wiersze.find(klucz);
            if (it == wiersze.end())
                it = wiersze.insert(klucz, doImportu(SwiadczeniodawcaPoRegonieIMiejscu(b.sw_regon, b.kod_miejsca), true));
            sw = &*it;
        } else {
            if (!domyslny)
                domyslny = doImportu(SwiadczeniodawcaDomyslny(), true);
            sw = &*domyslny;
        }
        if (*sw) {
            UstawSwiadczeniodawce(z, **sw);
            return {};
        }
        const QString brak = poKluczu ? klucz : QString();
        if (!decyzja.byl || powiedziane.contains(brak))
            return {};
        powiedziane.insert(brak);
        return {poKluczu ? S(DaneZPliku) : S("W bazie danych brak domyślnego świadczeniodawcy. ") + S(DaneZPliku)};
    });
    return true;
}

// --- the general road ---------------------------------------------------------------------------

namespace {

// The provider of the general road, settled before the prescriber check: the file's own data, or
// a stored row the user chose (found by the file's REGON or added for it, or the default
// provider). A row taken is read again by its id in the store; when it is gone by then the sets
// get the file's data, and this is said after the store.
class SwiadczeniodawcaPliku {
public:
    // Finds the file's provider and asks which data the sets take.
    SwiadczeniodawcaPliku(const _Wniosek& w, const OknaImportu& okna)
    {
        m_zPliku.regon = w.umowa;
        m_zPliku.nazwy[0] = w.nazwa;
        m_zPliku.nazwy[1] = w.LiniaUlicy();
        m_zPliku.nazwy[2] = w.LiniaMiejscowosci();
        m_zPliku.nazwy[3] = w.regon.isEmpty() ? QString() : S("REGON: ") + w.regon;
        m_wybrany = m_zPliku;

        const QString nazwa = nazwaWNawiasie(w.nazwa);
        const QString& regon = w.umowa;
        QString powod;
        if (regon.isEmpty()) {
            powod = S("W pliku nie można było znaleźć numeru REGON świadczeniodawcy") + nazwa + S(".");
        } else {
            bool wstawiony = false;
            if (!znajdzPoRegonie(regon) &&
                tak(S("W bazie danych nie ma świadczeniodawcy") + nazwa + S(" o numerze REGON: ") + regon +
                    S("\n\nCzy chcesz wstawić świadczeniodawcę do bazy danych?")))
                wstawiony = wstawSwiadczeniodawce(okna, w.nazwa, regon, QString());
            const std::optional<DaneSwiadczeniodawcy> zBazy = znajdzPoRegonie(regon);
            if (!zBazy) {
                powod = S("Nie wczytano danych świadczeniodawcy z bazy danych.");
            } else if (wstawiony || tak(S("W bazie danych jest świadczeniodawca") + nazwa + S(" o numerze REGON: ") + regon +
                                        S("\n\nCzy wczytać dane z bazy danych?"))) {
                m_idj = zBazy->idj;
                m_bezWiersza = S("W bazie danych nie ma już świadczeniodawcy") + nazwa + S(" o numerze REGON: ") + regon +
                               S(". ") + S(DaneZPliku);
                // Read again: another program may have changed or deleted the row while the
                // question was open. A row gone by now is gone in the store too, which says so.
                if (std::optional<DaneSwiadczeniodawcy> wiersz = doImportu(SwiadczeniodawcaPoId(m_idj), false)) {
                    m_wybrany = std::move(*wiersz);
                    dialogs::message(S("Dane świadczeniodawcy zostały wczytane!"));
                }
            }
        }
        if (!powod.isEmpty() && tak(powod + S("\n\nCzy wczytać dane świadczeniodawcy domyślnego?"))) {
            if (std::optional<DaneSwiadczeniodawcy> domyslny = doImportu(SwiadczeniodawcaDomyslny(), false)) {
                m_wybrany = std::move(*domyslny);
                m_idj = m_wybrany.idj;
                m_bezWiersza = S("W bazie danych brak domyślnego świadczeniodawcy. ") + S(DaneZPliku);
            } else {
                dialogs::message(S("W bazie danych brak domyślnego świadczeniodawcy. Przed wydrukiem uzupełnij ręcznie dane świadczeniodawcy!"));
            }
        }
    }

    // What the pad chooser names.
    const DaneSwiadczeniodawcy& wybrany() const { return m_wybrany; }

    // In the store's transaction: the data the sets take, read at the first set that takes them;
    // a row gone adds to `potem` what is said after the store.
    const DaneSwiadczeniodawcy& wZapisie(QStringList& potem)
    {
        if (!m_wZapisie) {
            if (m_idj == 0) {
                m_wZapisie = m_zPliku;
            } else if (std::optional<DaneSwiadczeniodawcy> wiersz = doImportu(SwiadczeniodawcaPoId(m_idj), false)) {
                m_wZapisie = std::move(wiersz);
            } else {
                m_wZapisie = m_zPliku;
                potem << m_bezWiersza;
            }
        }
        return *m_wZapisie;
    }

private:
    DaneSwiadczeniodawcy m_zPliku;
    DaneSwiadczeniodawcy m_wybrany;
    int m_idj = 0;        // the stored row taken; 0: the file's data
    QString m_bezWiersza; // said after the store when that row is gone
    std::optional<DaneSwiadczeniodawcy> m_wZapisie;
};

// The prescribers' default providers, asked after the pads are chosen and before the store (which
// holds the data file's write lock while it runs): for the first pad of every run of one
// prescriber and default provider, the row the run takes. In the
// store each row is read again by its id, once: another program may have changed or deleted it
// since the question. A row gone is said once, after the store.
class DomyslniLekarzy {
public:
    DomyslniLekarzy(const _Wniosek& w, const QList<int>& wybrane, PamiecSwiadczeniodawcyDomyslnego& pamiec)
    {
        QString poprzedni;
        for (const int k : wybrane) {
            const _Bloczek b = w.bloczki.at(k);
            const QString lekarz = nazwaLekarza(b);
            const QString klucz = b.domyslny_swiad + lekarz;
            if (!b.domyslny_swiad.isEmpty() && klucz != poprzedni) {
                if (tak(lekarz + S(" ma przypisanego domyślnego świadczeniodawcę [") + b.domyslny_swiad +
                        S("]\nCzy wczytać jego dane?"))) {
                    WczytajSwiadczeniodawcePoSkrocie(pamiec, b.domyslny_swiad);
                    if (!pamiec.wczytany)
                        dialogs::message(S("Nie można wczytać danych domyślnego świadczeniodawcy! Przyjęte będą dane z pliku."));
                } else {
                    pamiec.wczytany = false;
                }
                m_decyzje.insert(k, pamiec.wczytany ? pamiec.dane.idj : 0);
            }
            poprzedni = klucz;
        }
    }

    // In the store: the set of the pad at `k` (its prescriber set) takes its prescriber's default
    // provider as chosen; false when it takes none and keeps the file's provider. A row gone adds
    // to `potem` what is said after the store, once a row.
    bool ustaw(_DaneRecepty& z, const _Bloczek& b, int k, QStringList& potem)
    {
        // Every pad's key follows the one before, a pad without a default provider's too.
        const QString klucz = b.domyslny_swiad + z.lek_nazwa;
        if (!b.domyslny_swiad.isEmpty() && klucz != m_poprzedni)
            m_idj = m_decyzje.value(k);
        m_poprzedni = klucz;
        if (b.domyslny_swiad.isEmpty() || m_idj == 0)
            return false;
        auto it = m_wiersze.find(m_idj);
        if (it == m_wiersze.end())
            it = m_wiersze.insert(m_idj, doImportu(SwiadczeniodawcaPoId(m_idj), true));
        if (*it) {
            UstawSwiadczeniodawce(z, **it);
            return true;
        }
        if (!m_powiedziane.contains(m_idj)) {
            m_powiedziane.insert(m_idj);
            potem << S("Nie można wczytać danych domyślnego świadczeniodawcy! Przyjęte będą dane z pliku.");
        }
        return false;
    }

private:
    QHash<int, int> m_decyzje; // the first pad of a run -> the row (0: the file's provider stays)
    QString m_poprzedni;
    int m_idj = 0;
    QHash<int, std::optional<DaneSwiadczeniodawcy>> m_wiersze;
    QSet<int> m_powiedziane;
};

} // namespace

QString FiltrPlikowNumerow()
{
    // Qt's form of the filter: patterns in the brackets separated by blanks, filters by ";;".
    return S("Pliki recept (*.xml *.xmz);;Pliki recept tylko XML (*.xml);;Pliki recept tylko XMZ (*.xmz)");
}

void ImportujNumery(ImportNumerow& import)
{
    const OknaImportu& okna = import.okna;
    import.pamiec.wczytany = false;
    const QString wybrany =
        dialogs::openFile(S("Wskaż plik z receptami"), FiltrPlikowNumerow(), FolderOknaPliku(gFolderPlikowNumerow));
    if (wybrany.isEmpty())
        return;
    gFolderPlikowNumerow = QFileInfo(wybrany).absolutePath();

    QString plik = wybrany;
    // The XML taken out of an archive holds prescribers' PESEL numbers: gone when the import ends.
    struct UsunRoboczy {
        QString plik;
        ~UsunRoboczy()
        {
            if (!plik.isEmpty())
                QFile::remove(plik);
        }
    } roboczy;
    if (QFileInfo(wybrany).suffix().toUpper() == QLatin1String("XMZ")) {
        plik = okna.KonwertujXMZ ? okna.KonwertujXMZ(wybrany) : QString();
        roboczy.plik = plik;
        if (plik.isEmpty()) {
            dialogs::message(S("Nie można przekonwertować pliku XMZ na XML."));
            return;
        }
    }
    _Wniosek& w = import.Wniosek;
    {
        TWaitCursor klepsydra;
        bool wczytany = false;
        try {
            wczytany = WczytajPlikXML(plik, w, gMiejsca);
        } catch (const BladPlikuNumerow& e) {
            // The reader's own text, then which file it was.
            dialogs::message(e.tekst() + S("\n\nNie można wczytać danych z pliku: ") + QDir::toNativeSeparators(plik));
            return;
        }
        if (!wczytany) {
            dialogs::message(S("Nie można wczytać danych z pliku: ") + QDir::toNativeSeparators(plik));
            return;
        }
    }
    if (w.typ_pliku == TypPlikuNumerow::PrzydzialNumerow) {
        WczytajWniosekProAuctora(import);
        return;
    }

    SwiadczeniodawcaPliku swiadczeniodawca(w, okna);
    if (!SprawdzLekarza(w, false, okna))
        return;

    WyborBloczkow wybor{swiadczeniodawca.wybrany().nazwy[0], swiadczeniodawca.wybrany().regon, int(w.bloczki.size()),
                        SumaReceptDoWyboru(w), {}};
    wybor.pozycje.reserve(w.bloczki.size());
    {
        QString tekst1, imiona, nazwisko;
        for (int k = 0; k < w.bloczki.size(); ++k) {
            const _Bloczek& b = w.bloczki.at(k);
            wybor.pozycje.append({tekstPozycji(b, tekst1, imiona, nazwisko), k + 1, b.liczba_recept, QString()});
        }
    }
    const std::optional<QList<int>> wybrane = wybierz(okna, wybor);
    if (!wybrane)
        return;

    DomyslniLekarzy domyslni(w, *wybrane, import.pamiec);
    ZapiszWybraneBloczki(import, *wybrane, [&](_DaneRecepty& z, const _Bloczek& b, int k) -> QStringList {
        UstawLekarza(z, b);
        QStringList potem;
        if (!domyslni.ustaw(z, b, k, potem))
            UstawSwiadczeniodawce(z, swiadczeniodawca.wZapisie(potem));
        return potem;
    });
}
