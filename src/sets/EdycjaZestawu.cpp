// The set editor's rules without its widgets.
#include "sets/EdycjaZestawu.h"

#include "data/DataModuleFak.h"
#include "data/KolumnyZestawu.h"
#include "data/NumeryRecepty.h"
#include "data/ZapisBazy.h"
#include "platform/dialogs/Dialogs.h"

#include <exception>

QString NapisRodzajuZestawu(int rodzaj, bool zakres)
{
    switch (rodzaj) {
    case RodzajZestawu::Kodowane:
        return zakres ? QStringLiteral("Recepty kodowane - zakres numerów")
                      : QStringLiteral("Recepty kodowane - z pliku XML lub XMZ");
    // The four uncoded Rp kinds share one caption; the NRL and nurse boxes tell them apart.
    case RodzajZestawu::PusteRp:
    case RodzajZestawu::RpNRL:
    case RodzajZestawu::Pielegniarki:
    case RodzajZestawu::PielegniarkiNRL:
        return QStringLiteral("Recepty niekodowane - bez numerów [Rp]");
    case RodzajZestawu::PusteRpw:
        return QStringLiteral("Recepty niekodowane - bez numerów [Rpw]");
    case RodzajZestawu::WetRp:
        return QStringLiteral("Recepty weterynaryjne - zakres numerów - recepta Rp.");
    case RodzajZestawu::WetRpw:
        return QStringLiteral("Recepty weterynaryjne - zakres numerów - recepta Rpw");
    default:
        return {};
    }
}

bool ZestawWeterynaryjny(int rodzaj)
{
    return rodzaj == RodzajZestawu::WetRp || rodzaj == RodzajZestawu::WetRpw;
}

bool ZestawZNumerami(int rodzaj)
{
    return RodzajZNumerami(rodzaj);
}

bool ZestawRpZPolami(int rodzaj)
{
    // Relies on the four kinds having consecutive values, so a new kind must not be placed between
    // them.
    return rodzaj >= RodzajZestawu::PusteRp && rodzaj <= RodzajZestawu::PielegniarkiNRL;
}

int RodzajZPol(int rodzaj, bool nrl, bool pielegniarka)
{
    if (!ZestawRpZPolami(rodzaj))
        return rodzaj;
    // The boxes act as two bits on top of PusteRp: both on give 1 + 1 + 2 = 4. The old kind does
    // not enter the sum, so kind 4 with both boxes off goes back to 1.
    return RodzajZestawu::PusteRp + (nrl ? 1 : 0) + (pielegniarka ? 2 : 0);
}

ZakresNumerow SprawdzZakresNumerow(const QString& pierwszyTekst, const QString& ostatniTekst)
{
    ZakresNumerow z;
    // From 22 characters this keeps positions 3 to 21: the two leading ones and the closing check
    // digit are left out. A text of another length gives an empty string, which the tests below
    // report. The first number is tested first, so with two wrong lengths the user is told of that
    // one.
    const QString pierwszy = pierwszyTekst.size() == 22 ? pierwszyTekst.mid(2, 19) : QString();
    const QString ostatni = ostatniTekst.size() == 22 ? ostatniTekst.mid(2, 19) : QString();
    if (pierwszy.isEmpty()) {
        z.komunikat = komunikaty_zestawu::PierwszyNie22;
        z.fokus = ZakresNumerow::Pole::Pierwszy;
        return z;
    }
    if (ostatni.isEmpty()) {
        z.komunikat = komunikaty_zestawu::OstatniNie22;
        z.fokus = ZakresNumerow::Pole::Ostatni;
        return z;
    }
    z.poczatek = KodOddzialuZNumeru(pierwszyTekst) + pierwszy;
    z.liczba = LiczbaNumerowWZakresie(pierwszy, ostatni);
    // A range error leaves `fokus` at Brak, since either number may be the mistyped one. `liczba`
    // keeps the computed count even when there is a message, so callers must test `komunikat` and
    // not the count.
    if (z.liczba <= 0)
        z.komunikat = komunikaty_zestawu::ZakresZero;
    else if (z.liczba > MaksReceptWZestawie)
        z.komunikat = KomunikatZaDuzoRecept(z.liczba);
    return z;
}

QString SprawdzLiczbeRecept(int liczba)
{
    if (liczba <= 0)
        return komunikaty_zestawu::LiczbaZero;
    // The limit itself is allowed: 100000 forms pass, 100001 do not.
    if (liczba > MaksReceptWZestawie)
        return KomunikatZaDuzoRecept(liczba);
    return {};
}

QString KomunikatZaDuzoRecept(int liczba)
{
    return QStringLiteral("Liczba recept w zestawie: %1\n\nZestaw może liczyć najwyżej %2 recept. "
                          "Sprawdź numer ostatniej recepty lub liczbę recept.")
        .arg(liczba)
        .arg(MaksReceptWZestawie);
}

void WypelnijNumeryZakresu(_DaneRecepty& zestaw, const ZakresNumerow& zakres)
{
    zestaw.recepty_lista.clear();
    zestaw.recepty_lista.reserve(zakres.liczba);
    // Offsets run from 0, so a count of 3 gives the first number and the two after it. A count of
    // 0 leaves the list empty, and the set's first and last numbers are then not touched.
    for (int k = 0; k < zakres.liczba; ++k)
        zestaw.recepty_lista.append(NumerWZakresie(zakres.poczatek, k));
    if (zestaw.recepty_lista.isEmpty())
        return;
    // The last number stored is the last one printed: the first number's prefix and fixed
    // digits with the last running part, never a typed number that no form carries.
    zestaw.recepty_start = zestaw.recepty_lista.first();
    zestaw.recepty_end = zestaw.recepty_lista.last();
}

void UstawLinieSwiadczeniodawcy(_DaneRecepty& zestaw, const QStringList& linie)
{
    // The order must match TekstLiniiSwiadczeniodawcy, or lines written by one and read by the
    // other would change places.
    QString* pola[] = {&zestaw.sw_nazwa,  &zestaw.sw_linia1, &zestaw.sw_linia2, &zestaw.sw_linia3,
                       &zestaw.sw_linia4, &zestaw.sw_linia5, &zestaw.sw_linia6};
    for (int i = 0; i < 7; ++i)
        *pola[i] = i < linie.size() ? linie[i] : QString();
}

QString TekstLiniiSwiadczeniodawcy(const _DaneRecepty& z)
{
    // Empty fields are kept as empty lines, so seven lines always come out and each can return to
    // its own field.
    return QStringList{z.sw_nazwa,  z.sw_linia1, z.sw_linia2, z.sw_linia3,
                       z.sw_linia4, z.sw_linia5, z.sw_linia6}
        .join(QStringLiteral("\r\n"));
}

_DaneRecepty NowyZestaw(int rodzaj)
{
    _DaneRecepty z;
    z.recepty_zakres = true;
    z.recepty_puste = rodzaj;
    // The provider's fields are emptied one by one, so that no default of the record reaches a new
    // set.
    z.sw_regon.clear();
    UstawLinieSwiadczeniodawcy(z, {});
    z.DANE_SW_RTF.clear();
    z.sw_skrot.clear();
    z.sw_p.clear();
    z.sw_logo.clear();
    z.sw_drukuj = !ZestawWeterynaryjny(rodzaj);
    z.sw_drukuj_regon = true;
    return z;
}

bool ZapiszZestawZEdytora(TDataModuleFak& dm, int idz, _DaneRecepty& zestaw, const _DaneRecepty* jakWczytany)
{
    try {
        if (dm.ZapiszZestawWBazie(idz, zestaw, {.jakWczytany = jakWczytany}))
            return true;
        // Tested before the driver's text, because a conflict with another program has its own
        // message and trying again would not help.
        if (!dm.ZmianaWInnymProgramie().isEmpty()) {
            dialogs::message(komunikaty_zestawu::ZmienionyWInnymProgramie(dm.ZmianaWInnymProgramie()));
            return false;
        }
        // A refusal the store has told the user of leaves no driver's text: one message is enough.
        if (dm.OstatniBlad().isEmpty())
            return false;
    } catch (const std::exception& e) {
        // The store left the row as it was.
        qCWarning(lcDane) << "set not stored:" << e.what();
        // Kept as the last error, so that DopiszPowod and PlikWUzyciu below treat an exception
        // just like a failure the store reported by returning false.
        dm.ZapamietajBlad(QString::fromUtf8(e.what()));
    }
    QString tekst = dm.DopiszPowod(komunikaty_zestawu::NieZapisano);
    // Another program's write lock is let go soon: the same save goes through then.
    if (PlikWUzyciu(dm.OstatniBlad()))
        tekst += komunikaty_zestawu::SprobujPonownie;
    dialogs::message(tekst);
    return false;
}

QString komunikaty_zestawu::ZmienionyWInnymProgramie(const QString& zmiana)
{
    // A deletion is known by its text alone, so the store has to report it with the very string
    // OpisUsunieciaZestawu gives.
    if (zmiana == OpisUsunieciaZestawu())
        return QStringLiteral("Zestaw został usunięty w innym programie od chwili otwarcia go do edycji.\n\n"
                              "Zmiany nie zostały zapisane. Wpisane dane pozostały w oknie zestawu.");
    return QStringLiteral("Zestaw został zmieniony w innym programie od chwili otwarcia go do edycji (") + zmiana +
           QStringLiteral(").\n\nZmiany nie zostały zapisane, aby nie cofnąć tamtej zmiany. Wpisane dane pozostały w "
                          "oknie zestawu: zamknij je, otwórz zestaw ponownie i wprowadź zmiany jeszcze raz.");
}

QString komunikaty_zestawu::PytanieZapisu(int liczba)
{
    return QStringLiteral("Liczba recept w zestawie: ") + QString::number(liczba) +
           QStringLiteral("\n\nZapisać zestaw recept?");
}
