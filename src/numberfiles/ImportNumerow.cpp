// The number-file import. Every value of the file reaches SQL bound and is compared with "=":
// a "%" or "_" in a file must never match another provider or prescriber.
#include "numberfiles/ImportNumerow.h"

#include "data/DataModuleFak.h"
#include "data/NumeryRecepty.h"
#include "data/Ustawienia.h"
#include "numberfiles/CzytnikXML.h"
#include "numberfiles/FormPodsumowanieW.h"
#include "numberfiles/PlikXMZ.h"
#include "numberfiles/PomocXMZ.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WaitCursor.h"
#include "registers/FormLekarzDodaj.h"
#include "registers/FormSwiadczeniodawcaDodaj.h"
#include "registers/Pieczatka.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace {

QString S(const char* tekst) { return QString::fromUtf8(tekst); }

jet::Dataset& zapytanie() { return DataModuleFak->ADOQuery; }

bool tak(const QString& pytanie) { return DataModuleFak->PytanieTakNie(pytanie, 1); }

// Runs a select on the scratch query; false when it failed or found nothing.
bool znajdz(const QString& sql, const ParametrySQL& parametry)
{
    return DataModuleFak->WykonajSQL(sql, true, parametry) && !zapytanie().isEmpty();
}

bool znajdzPoRegonie(const QString& regon)
{
    return znajdz(QStringLiteral("select * from DANE_JEDNOSTKI where umowa = :regon"), {{QStringLiteral(":regon"), regon}});
}

bool znajdzDomyslnego()
{
    return znajdz(QStringLiteral("select * from DANE_JEDNOSTKI where kod=100"), {});
}

bool samaLiczba(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

constexpr int MaksReceptWBloczku = 100000;
constexpr qint64 MaksCzescBiezaca = 999999999999LL;

// The provider editor prepared for a new row from a file, shown modally; true when it saved.
bool wstawSwiadczeniodawce(const QString& tekst, const QString& regon, const QString* kodMiejsca)
{
    TFormSwiadczeniodawcaDodaj* edytor = FormSwiadczeniodawcaDodaj;
    edytor->WypelnijFormularzSwiadczeniodawcy(true, false);
    UstawTekstRTF(edytor->RichEditText->document(), tekst, false, CentrujNaglowek);
    edytor->AdvEdittNumerRegon->setText(regon);
    if (kodMiejsca)
        edytor->AdvEdittKodMiejsca->setText(*kodMiejsca);
    return dialogs::execModal(edytor) == 1;
}

// The prescriber columns of a set from a checked pad.
void UstawLekarza(_DaneRecepty& z, const _Bloczek& b)
{
    z.lek_nazwa = (b.imiona + QLatin1Char(' ') + b.nazwisko).trimmed();
    z.lek_spec = b.specjalizacja;
    z.lek_pwz = b.nr_prawa;
    z.lek_telefon = b.telefon;
    z.lek_drukuj = b.drukuj_zakres == 0 || b.drukuj_zakres == 1;
    z.lek_pwzkod = (b.drukuj_zakres == 0 || b.drukuj_zakres == 2) ? QStringLiteral("TAK") : QString();
    z.peselLekarza = b.pesel;
}

// The numbers of the pad into the set; false (after telling the user why) for a pad that gives
// no set.
bool numeryDoZestawu(_DaneRecepty& z, const _Bloczek& b, int pozycja, int typPliku)
{
    QString powod;
    const std::optional<QStringList> numery = NumeryBloczka(b, typPliku, &powod);
    const QString pula = QStringLiteral("Pula %1 (%2)").arg(pozycja).arg(z.lek_nazwa);
    if (!numery) {
        dialogs::message(pula + S(" została pominięta: ") + powod + QLatin1Char('.'));
        return false;
    }
    if (numery->isEmpty()) {
        dialogs::message(pula + S(" nie zawiera numerów recept i została pominięta."));
        return false;
    }
    UstawNumeryZestawu(z, *numery, typPliku);
    return true;
}

// The end of an import that reached the sets: the list, the folder of the next open dialog and
// the default-provider cache.
void zakonczImport(OknoImportu& okno, int ostatni, const QString& plik)
{
    if (ostatni != -1 && okno.OdswiezListeZestawow)
        okno.OdswiezListeZestawow(ostatni);
    ReceptyPath = QFileInfo(plik).absolutePath() + QLatin1Char('/');
    okno.pamiec.wczytany = false;
}

// The sets of one import are written in one transaction: one write to disk instead of one a set.
// Whatever ends the loop, the sets stored so far are kept.
class ZapisZestawow {
public:
    ZapisZestawow() : m_otwarta(DataModuleFak->ADOBaza.transaction()) {}
    ~ZapisZestawow()
    {
        if (m_otwarta)
            DataModuleFak->ADOBaza.commit();
    }
    ZapisZestawow(const ZapisZestawow&) = delete;
    ZapisZestawow& operator=(const ZapisZestawow&) = delete;

private:
    bool m_otwarta;
};

// Stores the set as a new row; its id, or -1 when it was refused (already stored).
int zapisz(_DaneRecepty& z)
{
    if (!DataModuleFak->ZapiszZestawWBazie(-1, z, false, true, true, true))
        return -1;
    return z.idz;
}

} // namespace

// --- numbers ------------------------------------------------------------------------------------

std::optional<QStringList> NumeryBloczka(const _Bloczek& b, int typPliku, QString* powod)
{
    auto odmowa = [&](const QString& p) -> std::optional<QStringList> {
        if (powod)
            *powod = p;
        return std::nullopt;
    };
    const bool lista = typPliku == TypPlikuNumerow::ListaNumerow || typPliku == TypPlikuNumerow::Wydruk;
    const int ile = b.liczba_recept;
    if (ile == 0 || (lista && b.numery.isEmpty()))
        return QStringList{};
    if (ile < 0 || ile > MaksReceptWBloczku)
        return odmowa(S("liczba recept %1 jest spoza zakresu od 1 do 100000").arg(ile));

    QStringList wynik;
    wynik.reserve(ile);
    if (lista) {
        const qsizetype n = std::min<qsizetype>(ile, b.numery.size());
        for (qsizetype k = 0; k < n; ++k) {
            const QString& s = b.numery.at(k);
            if (!samaLiczba(s) || (s.size() != 19 && s.size() != 20 && s.size() != 22))
                return odmowa(S("numer recepty „%1” nie jest liczbą 19-, 20- ani 22-cyfrową").arg(s));
            if (s.size() == 19)
                wynik.append(s + CyfraKontrolnaRecepty(s));
            else if (s.size() == 20)
                wynik.append(s.left(19) + CyfraKontrolnaRecepty(s.left(19)));
            else
                wynik.append(s);
        }
        return wynik;
    }

    const QString& f = b.nr_od;
    if (!samaLiczba(f) || (f.size() != 20 && f.size() != 22))
        return odmowa(S("pierwszy numer recepty „%1” nie jest liczbą 20- ani 22-cyfrową").arg(f));
    const QString cialo = f.size() == 22 ? f.mid(2, 19) : f.left(19);
    if (cialo.mid(6, 12).toLongLong() + ile - 1 > MaksCzescBiezaca)
        return odmowa(S("%1 numerów od „%2” wychodzi poza największy numer 999999999999 w części kolejnej")
                          .arg(ile)
                          .arg(f));
    for (int k = 0; k < ile; ++k) {
        if (f.size() == 22) {
            wynik.append(NumerWZakresie(f, k));
        } else {
            const QString bez = DodajDoNumeru(cialo, k);
            wynik.append(bez + CyfraKontrolnaRecepty(bez));
        }
    }
    return wynik;
}

void UstawNumeryZestawu(_DaneRecepty& z, const QStringList& numery, int typPliku)
{
    const bool zakres = typPliku == TypPlikuNumerow::Wniosek || typPliku == TypPlikuNumerow::PrzydzialNumerow;
    z.recepty_lista = numery;
    z.recepty_start = numery.isEmpty() ? QString() : numery.first();
    z.recepty_end = numery.isEmpty() ? QString() : numery.last();
    // Only a 22-digit range of two or more numbers is rebuilt from its ends at print time; any
    // other keeps its list, so the set prints exactly the numbers stored.
    z.recepty_zakres = zakres && numery.size() >= 2 && z.recepty_start.size() == 22;
    z.recepty_ilosc = int(numery.size());
}

// --- providers ----------------------------------------------------------------------------------

DaneSwiadczeniodawcy WczytajWierszSwiadczeniodawcy(bool przytnijSkrot)
{
    const jet::Dataset& q = zapytanie();
    DaneSwiadczeniodawcy d;
    d.regon = q.asString(QStringLiteral("umowa"));
    d.zakres = q.asInteger(QStringLiteral("sw_drukuj_zakres"));
    d.skrot = q.asString(QStringLiteral("nazwa_skrot"));
    if (przytnijSkrot)
        d.skrot = d.skrot.trimmed();
    d.logo = q.asString(QStringLiteral("logo"));
    d.logoSW = q.asString(QStringLiteral("logoSW"));
    for (int i = 0; i < 7; ++i)
        d.nazwy[i] = q.asString(QStringLiteral("nazwa%1").arg(i + 1));
    d.rtf = q.asString(QStringLiteral("DANE_SW_RTF"));
    if (d.rtf.isEmpty()) {
        // A row without RTF: its lines, tags and all, become the stamp, and lose their tags.
        QTextDocument dokument;
        UstawTekstRTF(&dokument, d.nazwy.join(QStringLiteral("\r\n")), false, CentrujNaglowek);
        d.rtf = PobierzRTF(&dokument);
        d.nazwy = SiedemLiniiPieczatki(&dokument);
    }
    return d;
}

void UstawSwiadczeniodawce(_DaneRecepty& z, const DaneSwiadczeniodawcy& sw)
{
    z.sw_regon = sw.regon;
    z.sw_nazwa = sw.nazwy.value(0);
    z.sw_linia1 = sw.nazwy.value(1);
    z.sw_linia2 = sw.nazwy.value(2);
    z.sw_linia3 = sw.nazwy.value(3);
    z.sw_linia4 = sw.nazwy.value(4);
    z.sw_linia5 = sw.nazwy.value(5);
    z.sw_linia6 = sw.nazwy.value(6);
    z.DANE_SW_RTF = sw.rtf;
    z.sw_skrot = sw.skrot;
    z.sw_p = sw.logo;
    z.sw_logo = sw.logoSW;
    z.sw_drukuj = sw.zakres == 0 || sw.zakres == 1;
    z.sw_drukuj_regon = sw.zakres == 0 || sw.zakres == 2;
}

void WczytajSwiadczeniodawcePoSkrocie(PamiecSwiadczeniodawcyDomyslnego& pamiec, const QString& skrot)
{
    if (pamiec.wczytany && pamiec.skrot == skrot)
        return;
    pamiec.wczytany = false;
    if (!znajdz(QStringLiteral("select * from DANE_JEDNOSTKI where nazwa_skrot = :skrot"),
                {{QStringLiteral(":skrot"), skrot}}))
        return;
    pamiec.dane = WczytajWierszSwiadczeniodawcy(true);
    pamiec.skrot = pamiec.dane.skrot;
    pamiec.wczytany = true;
}

// --- prescribers --------------------------------------------------------------------------------

_Bloczek& WskazBloczek(_Wniosek& wniosek, int i)
{
    return wniosek.bloczki[i];
}

bool SprawdzLekarza(_Wniosek& wniosek, bool ukryjDomyslnego)
{
    for (int i = 0; i < wniosek.bloczki.size(); ++i) {
        _Bloczek& b = WskazBloczek(wniosek, i);
        const bool poPeselu = !b.pesel.isEmpty();
        const QString klucz = poPeselu ? b.pesel : b.nr_prawa;
        // A pad without either number is not looked up: an empty key would find any prescriber
        // stored without one.
        auto szukaj = [&]() -> int { // 1 found, 0 not found, -1 the query failed
            if (klucz.isEmpty())
                return 0;
            const QString sql = poPeselu ? QStringLiteral("select * from LEKARZE where kodLekarza = :klucz")
                                         : QStringLiteral("select * from LEKARZE where numer_umowy = :klucz");
            if (!DataModuleFak->WykonajSQL(sql, true, {{QStringLiteral(":klucz"), klucz}}))
                return -1;
            return zapytanie().isEmpty() ? 0 : 1;
        };

        int wynik = szukaj();
        if (wynik < 0) {
            dialogs::message(S("Nie można wykonać zapytania do bazy danych!"));
            return false;
        }
        const bool znalezionyOdRazu = wynik == 1;
        if (!znalezionyOdRazu) {
            const QString kto = S("Brak danych o lekarzu: ") + b.nazwisko + QLatin1Char(' ') + b.imiona;
            dialogs::message(poPeselu ? kto + S("\nPESEL: ") + b.pesel + S("\n\n")
                                      : kto + S("\nNumer prawa wykonywania zawodu: ") + b.nr_prawa + S("\n\n"));
            TFormLekarzDodaj* edytor = FormLekarzDodaj;
            edytor->WyczyscDaneWstepne();
            edytor->DaneWstepneNazwisko = b.nazwisko;
            edytor->DaneWstepneImiona = b.imiona;
            edytor->DaneWstepnePesel = b.pesel;
            edytor->DaneWstepneNrPrawa = b.nr_prawa;
            edytor->WczytajLekarza(true, ukryjDomyslnego);
            if (dialogs::execModal(edytor) != 1)
                return false;
            wynik = szukaj();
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

        jet::Dataset& q = zapytanie();
        if (znalezionyOdRazu && AktualizacjaLekarz) {
            const QString a = (b.imiona + QLatin1Char(' ') + b.nazwisko).toUpper();
            const QString bb = q.asString(QStringLiteral("nazwa1")).toUpper();
            if (a != bb &&
                tak(S("Dane lekarza/pielęgniarki/położnej są inne niż w bazie danych!\n\nWniosek: ") + a +
                    S("\n\nBaza: ") + bb +
                    S("\n\nCzy zaktualizować dane w bazie danych?\n\n(funkcję tę można wyłączyć w ustawieniach programu)"))) {
                jet::EditGuard straz(q);
                q.edit();
                q.setValue(QStringLiteral("nazwa1"), (b.imiona + QLatin1Char(' ') + b.nazwisko).trimmed());
                q.post();
            }
            const QString c = b.nr_prawa.toUpper();
            const QString d = q.asString(QStringLiteral("numer_umowy")).toUpper();
            if (!c.isEmpty() && c != d &&
                tak(S("Numer PWZ lekarza/pielęgniarki/położnej [") + a + S("] we wniosku jest inny niż w bazie danych!\n\nWniosek: ") +
                    c + S("\n\nBaza: ") + d +
                    S("\n\nCzy zaktualizować dane w bazie danych?\n\n(funkcję tę można wyłączyć w ustawieniach programu)"))) {
                jet::EditGuard straz(q);
                q.edit();
                q.setValue(QStringLiteral("numer_umowy"), b.nr_prawa.trimmed());
                q.post();
            }
        }

        b.nazwisko = q.asString(QStringLiteral("nazwa1"));
        b.imiona.clear();
        b.nr_prawa = q.asString(QStringLiteral("numer_umowy"));
        b.telefon = q.asString(QStringLiteral("lek_telefon"));
        b.specjalizacja = q.asString(QStringLiteral("nazwa2"));
        b.domyslny_swiad = q.asString(QStringLiteral("domyslnySwiad"));
        b.drukuj_zakres = q.asInteger(QStringLiteral("lek_drukuj_zakres"));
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
    for (int i = 0; i < w.bloczki.size(); ++i) {
        _Bloczek& b = WskazBloczek(w, i);
        QString nazwa, ulica, kodPoczt, miejscowosc, regon;
        bool proAuctore = false;
        if (b.kod_miejsca.isEmpty()) {
            nazwa = w.nazwa;
            ulica = (w.ulica + QLatin1Char(' ') + w.nr_domu + QLatin1Char(' ') + w.nr_lokalu).trimmed();
            kodPoczt = w.kod_poczt;
            miejscowosc = w.miejscowosc;
            regon = w.regon;
        } else {
            const SL_Miejsce m = ZnajdzMiejsce(miejsca, b.kod_miejsca);
            nazwa = b.imiona + QLatin1Char(' ') + b.nazwisko;
            ulica = (m.ulica + QLatin1Char(' ') + m.nr_domu + QLatin1Char(' ') + m.nr_lokalu).trimmed();
            kodPoczt = m.kod_poczt;
            miejscowosc = m.miejscowosc;
            regon = m.regon;
            proAuctore = m.typ == 1;
        }
        b.pieczatka = S("<b>") + nazwa + S("</b>") + S("\r\n") + ulica + S("\r\n") + kodPoczt + QLatin1Char(' ') +
                      miejscowosc;
        if (!regon.isEmpty())
            b.pieczatka += S("\r\nREGON: ") + regon;
        b.sw_nazwa = nazwa;
        b.sw_regon = regon;
        b.sw_adres = miejscowosc + S(", ") + ulica;
        b.sw_ulica = ulica;
        b.sw_miejscowosc = kodPoczt + QLatin1Char(' ') + miejscowosc;
        b.sw_regon_tekst = regon.isEmpty() ? QString() : S("REGON: ") + regon;
        b.pro_auctore = proAuctore;
    }
}

bool SprawdzSwiadczeniodawceBloczka(const QString& regon, const QString& kodMiejsca, const QString& nazwa,
                                    const QString& tekst)
{
    QString atrybuty = QStringLiteral("\n");
    if (!regon.isEmpty())
        atrybuty += S("\nREGON: ") + regon;
    if (!kodMiejsca.isEmpty())
        atrybuty += S("\nKOD MIEJSCA: ") + kodMiejsca;
    const bool jest = znajdz(QStringLiteral("select * from DANE_JEDNOSTKI where umowa = :regon and kod_miejsca = :kod"),
                             {{QStringLiteral(":regon"), regon}, {QStringLiteral(":kod"), kodMiejsca}});
    if (!jest) {
        if (!tak(S("W bazie danych nie ma świadczeniodawcy [") + nazwa + S("] o atrybutach:") + atrybuty +
                 S("\n\nCzy chcesz wstawić świadczeniodawcę do bazy danych?")))
            return false;
        return wstawSwiadczeniodawce(tekst, regon, &kodMiejsca);
    }
    return tak(S("W bazie danych jest świadczeniodawca [") + nazwa + S("] o atrybutach:") + atrybuty +
               S("\n\nCzy wczytać dane z bazy danych?"));
}

namespace {

// The provider row by REGON and place code (both compared exactly, also when empty) into the
// set; false, the set unchanged, without such a row.
bool wczytajPoKluczu(_DaneRecepty& z, const QString& regon, const QString& kod)
{
    if (!znajdz(QStringLiteral("select * from DANE_JEDNOSTKI where umowa = :regon and kod_miejsca = :kod"),
                {{QStringLiteral(":regon"), regon}, {QStringLiteral(":kod"), kod}}))
        return false;
    DaneSwiadczeniodawcy d = WczytajWierszSwiadczeniodawcy(true);
    UstawSwiadczeniodawce(z, d);
    return true;
}

bool wczytajDomyslnego(_DaneRecepty& z)
{
    if (!znajdzDomyslnego())
        return false;
    UstawSwiadczeniodawce(z, WczytajWierszSwiadczeniodawcy(true));
    return true;
}

const char* const DaneZPliku =
    "Dane świadczeniodawcy pochodzą z pliku XML. Przed wydrukiem sprawdź w zestawach recept dane świadczeniodawcy!";

} // namespace

bool WczytajWniosekProAuctora(OknoImportu& okno, const QString& plik)
{
    _Wniosek& w = okno.Wniosek;
    UzupelnijSwiadczeniodawceBloczkow(w, gMiejsca);
    if (!SprawdzLekarza(w, true))
        return false;

    TFormPodsumowanieW* wybor = FormPodsumowanieW;
    const _Bloczek pierwszy = PobierzBloczek(w, 0);
    wybor->UstawPodsumowanie(pierwszy.sw_nazwa, pierwszy.sw_regon, int(w.bloczki.size()), SumaReceptWBloczkach(w));
    wybor->DodajPozycje({}, 0, 0, true);
    for (int k = 0; k < w.bloczki.size(); ++k) {
        const _Bloczek& b = w.bloczki.at(k);
        QString tekst2 = S(" Adres: ") + b.sw_adres;
        if (b.sw_regon != pierwszy.sw_regon)
            tekst2 += S(" REGON: ") + b.sw_regon;
        if (b.pro_auctore)
            tekst2 += S(" [pro auctora/pro famillae]");
        wybor->DodajPozycje(b.imiona + QLatin1Char(' ') + b.nazwisko, k + 1, b.liczba_recept, false, tekst2);
    }
    if (dialogs::execModal(wybor) != 1)
        return false;

    int ostatni = -1;
    {
        TWaitCursor klepsydra;
        ZapisZestawow zapis;
        QString poprzedni;
        int decyzja = 3;
        for (int k = 0; k < w.bloczki.size(); ++k) {
            if (!wybor->PozycjaZaznaczona(k + 1))
                continue;
            const _Bloczek& b = w.bloczki.at(k);
            _DaneRecepty z;
            QTextDocument pieczatka;
            UstawTekstRTF(&pieczatka, b.pieczatka, false, CentrujNaglowek);
            z.DANE_SW_RTF = PobierzRTF(&pieczatka);
            z.sw_regon = b.sw_regon;
            z.sw_nazwa = b.sw_nazwa;
            z.sw_linia1 = b.sw_ulica;
            z.sw_linia2 = b.sw_miejscowosc;
            z.sw_linia3 = b.sw_regon_tekst;
            z.sw_drukuj = true;
            z.sw_drukuj_regon = true;
            UstawLekarza(z, b);

            const QString klucz = b.sw_regon + QLatin1Char('_') + b.kod_miejsca;
            if (klucz == poprzedni) {
                if (decyzja == 1)
                    wczytajPoKluczu(z, b.sw_regon, b.kod_miejsca);
                else if (decyzja == 2)
                    wczytajDomyslnego(z);
            } else if (SprawdzSwiadczeniodawceBloczka(b.sw_regon, b.kod_miejsca, b.sw_nazwa, b.pieczatka)) {
                decyzja = 1;
                if (!wczytajPoKluczu(z, b.sw_regon, b.kod_miejsca))
                    dialogs::message(S(DaneZPliku));
            } else if (tak(S("Czy wczytać dane świadczeniodawcy domyślnego?"))) {
                if (wczytajDomyslnego(z)) {
                    decyzja = 2;
                } else {
                    dialogs::message(S("W bazie danych brak domyślnego świadczeniodawcy. ") + S(DaneZPliku));
                    decyzja = 3;
                }
            } else {
                dialogs::message(S(DaneZPliku));
                decyzja = 3;
            }
            poprzedni = klucz;

            if (!numeryDoZestawu(z, b, k + 1, w.typ_pliku))
                continue;
            const int id = zapisz(z);
            if (id != -1)
                ostatni = id;
        }
    }
    zakonczImport(okno, ostatni, plik);
    return true;
}

// --- the general road ---------------------------------------------------------------------------

QString FiltrPlikowNumerow()
{
    // Qt's form of the filter: patterns in the brackets separated by blanks, filters by ";;".
    return S("Pliki recept (*.xml *.xmz);;Pliki recept tylko XML (*.xml);;Pliki recept tylko XMZ (*.xmz)");
}

void ImportujPlikNumerow(OknoImportu& okno)
{
    okno.pamiec.wczytany = false;
    const QString wybrany = dialogs::openFile(S("Wskaż plik z receptami"), FiltrPlikowNumerow(), ReceptyPath);
    if (wybrany.isEmpty())
        return;

    QString plik = wybrany;
    if (QFileInfo(wybrany).suffix().toUpper() == QLatin1String("XMZ")) {
        plik = KonwertujXMZ(okno.okno, wybrany);
        if (plik.isEmpty()) {
            dialogs::message(S("Nie można przekonwertować pliku XMZ na XML."));
            return;
        }
    }
    _Wniosek& w = okno.Wniosek;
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
        WczytajWniosekProAuctora(okno, wybrany);
        return;
    }

    // The provider the file names.
    DaneSwiadczeniodawcy sw;
    sw.regon = w.umowa;
    sw.nazwy[0] = w.nazwa;
    sw.nazwy[1] = (w.ulica + QLatin1Char(' ') + w.nr_domu + QLatin1Char(' ') + w.nr_lokalu).trimmed();
    sw.nazwy[2] = (w.kod_poczt + QLatin1Char(' ') + w.miejscowosc).trimmed();
    sw.nazwy[3] = w.regon.isEmpty() ? QString() : S("REGON: ") + w.regon;

    QString powod;
    if (sw.regon.isEmpty()) {
        powod = S("W pliku nie można było znaleźć numeru REGON świadczeniodawcy [") + w.nazwa + S("].");
    } else {
        bool wstawiony = false;
        if (!znajdzPoRegonie(sw.regon) &&
            tak(S("W bazie danych nie ma świadczeniodawcy [") + w.nazwa + S("] o numerze REGON: ") + sw.regon +
                S("\n\nCzy chcesz wstawić świadczeniodawcę do bazy danych?")))
            wstawiony = wstawSwiadczeniodawce(w.nazwa, sw.regon, nullptr);
        if (!znajdzPoRegonie(sw.regon)) {
            powod = S("Nie wczytano danych świadczeniodawcy z bazy danych.");
        } else if (wstawiony || tak(S("W bazie danych jest świadczeniodawca [") + w.nazwa + S("] o numerze REGON: ") +
                                    sw.regon + S("\n\nCzy wczytać dane z bazy danych?"))) {
            // The question runs no SQL: the row found is still the current one.
            sw = WczytajWierszSwiadczeniodawcy(false);
            dialogs::message(S("Dane świadczeniodawcy zostały wczytane!"));
        }
    }
    if (!powod.isEmpty() && tak(powod + S("\n\nCzy wczytać dane świadczeniodawcy domyślnego?"))) {
        if (znajdzDomyslnego())
            sw = WczytajWierszSwiadczeniodawcy(false);
        else
            dialogs::message(S("W bazie danych brak domyślnego świadczeniodawcy. Przed wydrukiem uzupełnij ręcznie dane świadczeniodawcy!"));
    }

    if (!SprawdzLekarza(w, false))
        return;

    TFormPodsumowanieW* wybor = FormPodsumowanieW;
    wybor->UstawPodsumowanie(sw.nazwy[0], sw.regon, int(w.bloczki.size()), SumaReceptWBloczkach(w));
    wybor->DodajPozycje({}, 0, 0, true);
    for (int k = 0; k < w.bloczki.size(); ++k) {
        const _Bloczek& b = w.bloczki.at(k);
        wybor->DodajPozycje(b.imiona + QLatin1Char(' ') + b.nazwisko, k + 1, b.liczba_recept, false, QString());
    }
    if (dialogs::execModal(wybor) != 1)
        return;

    int ostatni = -1;
    {
        TWaitCursor klepsydra;
        ZapisZestawow zapis;
        QString poprzedni;
        for (int k = 0; k < w.bloczki.size(); ++k) {
            if (!wybor->PozycjaZaznaczona(k + 1))
                continue;
            const _Bloczek& b = w.bloczki.at(k);
            _DaneRecepty z;
            UstawSwiadczeniodawce(z, sw);
            UstawLekarza(z, b);

            const QString klucz = b.domyslny_swiad + z.lek_nazwa;
            if (!b.domyslny_swiad.isEmpty()) {
                if (klucz != poprzedni) {
                    if (tak(z.lek_nazwa + S(" ma przypisanego domyślnego świadczeniodawcę [") + b.domyslny_swiad +
                            S("]\nCzy wczytać jego dane?"))) {
                        WczytajSwiadczeniodawcePoSkrocie(okno.pamiec, b.domyslny_swiad);
                        if (!okno.pamiec.wczytany)
                            dialogs::message(S("Nie można wczytać danych domyślnego świadczeniodawcy! Przyjęte będą dane z pliku."));
                    } else {
                        okno.pamiec.wczytany = false;
                    }
                }
                if (okno.pamiec.wczytany)
                    UstawSwiadczeniodawce(z, okno.pamiec.dane);
            }
            poprzedni = klucz;

            if (!numeryDoZestawu(z, b, k + 1, w.typ_pliku))
                continue;
            const int id = zapisz(z);
            if (id != -1)
                ostatni = id;
        }
    }
    zakonczImport(okno, ostatni, wybrany);
}
