// Building the print list of a launch.
#include "sets/ListaWydruku.h"

#include "data/Ustawienia.h"
#include "data/Walidatory.h"
#include "data/NumeryRecepty.h"
#include "sets/ListaZestawow.h"

#include <algorithm>

namespace {

// Turns the rows ticked in the list of sets into one sequence of covers, forms and blanks, ready
// to print. ParametryListy copies the settings into plain parameters; ZbudujListeWydruku then
// loads each ticked set through the caller's reader, generates its numbers and appends its pages
// pad by pad. The two cover functions tell how many covers open a pad and which of them carry a
// receipt. Any problem ends up as text in the result, and the list may be printed only when gotowa
// is true, which is set at the very end.
const QString kBrakRecept = QStringLiteral("Brak recept do wydruku");

QString opisWiersza(const WierszDoWydruku& w)
{
    return QStringLiteral("[") + w.lekarz + QLatin1Char(' ') + w.swiadczeniodawca + QStringLiteral("]");
}

// Expects at least one row. The closing sentence speaks of a refreshed list, but nothing is
// refreshed here: the caller has to act on listaNieaktualna, set when the deleted set was found.
QString komunikatUsunietych(const QList<WierszDoWydruku>& usuniete)
{
    QString tekst = usuniete.size() == 1
                        ? QStringLiteral("Wybranego zestawu nie ma już w pliku z danymi, ponieważ usunięto go w innym "
                                         "programie:\n")
                        : QStringLiteral("Wybranych zestawów nie ma już w pliku z danymi, ponieważ usunięto je w innym "
                                         "programie:\n");
    for (const WierszDoWydruku& w : usuniete)
        tekst += QStringLiteral("\n") +
                 OpisZestawuZListy({w.idz, w.lekarz, w.swiadczeniodawca, w.pierwszy, w.ostatni, w.ilosc});
    return tekst + QStringLiteral("\n\nNiczego nie wydrukowano. Lista zestawów została odświeżona.");
}

} // namespace

// Brings the frame values into their ranges in place and returns true when anything changed. A
// patient frame of 25 becomes 30 and one of 95 becomes 70.
bool OgraniczUstawieniaWydruku(UstawieniaWydruku& u)
{
    const UstawieniaWydruku przed = u;
    u.gRecDrukRamkaPacjent = std::max(u.gRecDrukRamkaPacjent, 30);
    u.gRecDrukSzerokoscOddzial = std::clamp(u.gRecDrukSzerokoscOddzial, 10, 60);
    u.gRecDrukRamkaGorna = std::max(u.gRecDrukRamkaGorna, 30);
    // Has to precede the correction of the issue-date frame below, which takes this already
    // limited value.
    u.gRecDrukRamkaDolna = std::min(u.gRecDrukRamkaDolna, 90);
    u.gRecDrukRamkaPacjent = std::min(u.gRecDrukRamkaPacjent, 70);
    u.gRecDrukRamkaGorna = std::min(u.gRecDrukRamkaGorna, 70);
    u.gRecZwiekszRamkeDaneLekarza = std::min(u.gRecZwiekszRamkeDaneLekarza, 30);
    // A value typed now draws as it would after the next start.
    u.gRecDrukRamkaDataWystawienia = PoprawRamkeDatyWystawienia(u.gRecDrukRamkaDataWystawienia, u.gRecDrukRamkaDolna);
    return !(u == przed);
}

ParametryListyWydruku ParametryListy(const UstawieniaWydruku& u, bool pomijajWydrukowane)
{
    ParametryListyWydruku p;
    p.naStronie = u.LiczbaReceptNaStronie();
    p.trybOkladki = u.ReceptyDrukujOkladkeBloczka;
    p.wielkoscBloczka = u.RozmiarBloczka();
    // 0 leaves pads unnumbered, 1 restarts at 1 when the prescriber's number changes, 2 restarts
    // with each set; another positive value counts on through the whole list.
    p.numeracja = u.gNumerujBloczkiINT;
    p.stos = u.ReceptyStosNowe;
    p.wetRpwRoz = u.ReceptyWetRpwRoz;
    p.pomijajWydrukowane = pomijajWydrukowane;
    p.opcje.ramka = u.ReceptyRamka;
    p.opcje.drukujPWZ = u.gReceptaDrukujPWZPodKodem;
    p.opcje.rysujLinie = u.ReceptyElementyGraf;
    p.opcje.pogrubioneLinie = u.ReceptyDrukujPogrubioneLinie;
    p.opcje.liniePodzialu = u.ReceptyLiniePodzialow;
    p.opcje.centrujSwiadczeniodawce = u.CentrujNaglowek;
    p.opcje.stopka1 = u.ReceptyStopka;
    p.opcje.stopka2 = u.ReceptyStopka2;
    return p;
}

// Covers put before each pad; an unknown mode gives none.
int OkladekNaBloczek(int trybOkladki)
{
    switch (trybOkladki) {
    case 1:
    case 2:
        return 1;
    case 3:
    case 4:
        return 2;
    case 5:
        return 3;
    default:
        return 0;
    }
}

// n is the zero-based place of the cover within its pad, below OkladekNaBloczek for the same mode.
// Mode 5 has three covers: 0 and 1 with a receipt, 2 without.
bool OkladkaZPokwitowaniem(int trybOkladki, int n)
{
    switch (trybOkladki) {
    case 2:
    case 3:
        return true;
    case 4:
        return n == 0;
    case 5:
        return n < 2;
    default:
        return false;
    }
}

WynikListyWydruku ZbudujListeWydruku(const ParametryListyWydruku& p, const QList<WierszDoWydruku>& wiersze,
                                     const std::function<WczytanyZestaw(int idz)>& wczytaj)
{
    WynikListyWydruku w;
    __RecpetyDruk& lista = w.lista;
    static_cast<OpcjeBlankietu&>(lista) = p.opcje;
    lista.stos = p.stos;
    lista.naStronie = p.naStronie;

    const int okladek = OkladekNaBloczek(p.trybOkladki);
    // Keeps the division that derives the pad size from dividing by zero.
    const int naStronie = std::max(1, p.naStronie);
    int rozmiar = std::max(0, p.wielkoscBloczka);   // 0 until the first set with forms decides it
    bool inne = false;
    int licznik = 0;
    // Number of the latest cover, handed to PrzypiszBloczek before a restart and at the end; stays
    // -1 while no numbered cover has been made.
    int biezacyNumer = -1;
    QString poprzedniPwz;
    QList<WierszDoWydruku> usuniete;

    for (const WierszDoWydruku& wiersz : wiersze) {
        // Counts the forms and blanks of this set alone, so every set begins a new pad.
        int pozycja = 0;
        if (!wiersz.zaznaczony)
            continue;
        WczytanyZestaw wczytany = wczytaj(wiersz.idz);
        if (wczytany.usuniety) {
            usuniete << wiersz;
            w.listaNieaktualna = true;
            continue;
        }
        if (!wczytany.zestaw) {
            // The file could not be read: the list stays as it is, its refresh would fail alike
            // (sets deleted meanwhile are told at the next launch).
            w.listaNieaktualna = false;
            QString komunikat = QStringLiteral("Nie można wczytać zestawu z bazy danych: ") + opisWiersza(wiersz);
            if (!wczytany.powod.isEmpty())
                komunikat += QStringLiteral("\n\nPowód: ") + wczytany.powod + QLatin1Char('.');
            w.komunikaty << komunikat;
            return w;
        }
        // The launch ends naming the deleted sets: the rest is read only to find any more of them.
        if (!usuniete.isEmpty())
            continue;
        _DaneRecepty& z = *wczytany.zestaw;
        // The stored print status differs from the one the row shows, so the displayed list is out
        // of date.
        if (z.druk != wiersz.wydrukowany)
            w.listaNieaktualna = true;
        if (p.pomijajWydrukowane && z.druk) {
            ++w.pominiete;
            continue;
        }
        // Copied before the numbers are generated, so w.zestawy receives the set as it was read.
        const _DaneRecepty jakWczytany = z;
        if (!z.sw_regon.isEmpty() && !SprawdzRegon(z.sw_regon)) {
            w.komunikaty << QStringLiteral("Błędny numer REGON z zestawie: ") + opisWiersza(wiersz);
            return w;
        }
        GenerujNumeryZestawu(z);
        if (p.numeracja == 2) {
            licznik = 0;
            // Must run before this set's covers change biezacyNumer: it still holds the last pad
            // number of the preceding sets.
            PrzypiszBloczek(lista, biezacyNumer);
        }
        const QStringList numery = z.recepty_lista;
        const int ile = int(numery.size());
        if (ile == 0)
            continue;   // nothing to print: no pages, no blanks, no pad size from it
        w.zestawy << jakWczytany;
        // Without a chosen size, a pad is as many forms as the first set needs sheets: 10 forms at
        // 3 a sheet give 4. Later sets keep that size.
        if (rozmiar == 0)
            rozmiar = std::max(1, (ile + naStronie - 1) / naStronie);
        if (z.recepty_puste == RodzajZestawu::WetRpw) {
            if (!p.wetRpwRoz)
                w.komunikaty << QStringLiteral(
                    "Uwaga! Drukowany będzie zestaw zawierający recepty weterynaryjne o dostępności Rpw. Recepty te "
                    "należy drukować z różowym tłem!\r\nUpewnij się, że w drukarce są różowe kartki lub włącz opcję "
                    "drukowania tła różowego dla tego typu recept!");
            w.rpwWeterynaryjne = true;
        } else {
            inne = true;
        }

        _DaneRecepty wzor = z;
        // Pages copied from this template carry their own number instead of the set's whole list.
        wzor.recepty_lista.clear();
        for (int k = 0; k < ile; ++k) {
            if (okladek > 0 && (pozycja % rozmiar == 0 || k == 0)) {
                _DaneRecepty okladka = wzor;
                okladka.okladka = true;
                ++licznik;
                // Compares with the previous cover only, so prescribers A, B, A restart three
                // times. The counter is already raised here, hence 1 and not 0.
                if (p.numeracja == 1 && z.lek_pwz != poprzedniPwz) {
                    licznik = 1;
                    PrzypiszBloczek(lista, biezacyNumer);
                }
                poprzedniPwz = z.lek_pwz;
                if (p.numeracja > 0) {
                    okladka.nrBloczka = licznik;
                    biezacyNumer = licznik;
                } else {
                    okladka.nrBloczka = -1;
                }
                // The last pad may be short: with 25 forms in pads of 10, the cover at k = 20 ends
                // at index 24 and states 5 forms.
                const int ostatni = std::min(k + rozmiar - 1, ile - 1);
                okladka.numerRecepty = numery.at(k);
                okladka.numerOstatni = numery.at(ostatni);
                okladka.liczbaWBloczku = QString::number(ostatni - k + 1);
                for (int n = 0; n < okladek; ++n) {
                    okladka.zPokwitowaniem = OkladkaZPokwitowaniem(p.trybOkladki, n);
                    DodajRecepte(lista, okladka);
                }
            }
            _DaneRecepty forma = wzor;
            forma.numerRecepty = numery.at(k);
            forma.okladka = false;
            forma.pierwszaWZestawie = k == 0;
            ++pozycja;
            DodajRecepte(lista, std::move(forma));
        }
        // Fills the last pad with blanks so that all pads are equally thick: 25 forms in pads of
        // 10 make 3 pads and need 5 blanks.
        if (p.stos == 1) {
            const int bloczki = (ile + rozmiar - 1) / rozmiar;
            _DaneRecepty pusta;
            pusta.pusta = true;
            for (int b = bloczki * rozmiar - ile; b > 0; --b) {
                ++pozycja;
                DodajRecepte(lista, pusta);
            }
        }
    }

    // One deleted set stops the whole launch, even if pages of earlier sets are already in the
    // list.
    if (!usuniete.isEmpty()) {
        w.komunikaty << komunikatUsunietych(usuniete);
        return w;
    }
    // Also reached when every ticked set was skipped as printed; w.pominiete still holds their
    // count.
    if (lista.recepty.isEmpty()) {
        w.komunikaty << kBrakRecept;
        return w;
    }
    w.wielkoscBloczka = rozmiar;
    // Forms plus covers: pads of 10 with 2 covers make packs of 12.
    w.naPaczke = rozmiar + okladek;
    if (w.pominiete > 0)
        w.komunikaty << QStringLiteral(
            "Przynajmniej jeden zestaw nie zostanie wydrukowany gdyż zaznaczono, że został już wydrukowany!\n\nJeżeli "
            "chcesz ponownie wydrukować taki zestaw to zaznacz go i kliknij przycisk Odznacz status [Wydruk].");
    // Both flags are set only by sets that have forms, so an empty set cannot cause this refusal.
    if (w.rpwWeterynaryjne && inne) {
        w.komunikaty << QStringLiteral("Nie można drukować recept weterynaryjnych Rpw razem z innymi receptami!");
        return w;
    }
    // Covers the pages added since the last restart, which no later restart would reach.
    PrzypiszBloczek(lista, biezacyNumer);
    w.gotowa = true;
    return w;
}
