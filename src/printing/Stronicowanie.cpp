// Pagination, slot placement and pick-up receipts of a prescription print list.
#include "printing/Stronicowanie.h"

#include "platform/units/Units.h"

#include <algorithm>

// Laying out a print list goes from settings to dots, then to a page count, to the slots of one
// page and to the receipts. SlotyStrony needs both earlier results: the measures place the forms,
// and in stack order the page count is the step between neighbouring slots, so it must come from
// the same list and settings. Receipts are worked out from the list alone.
MiaryStrony WyznaczMiaryStrony(int dpiX, int wysokoscDruku, int marginesFizycznyY, double szerokoscMm,
                               double margXMm, int margYMm, int przesuniecieRzeduMm)
{
    MiaryStrony m;
    m.szerokoscFormularza = units::mmToDotsTruncated(szerokoscMm, dpiX);
    m.lewyMargines = units::mmToDotsTruncated(margXMm, dpiX);
    m.gornyMargines = units::mmToDots(margYMm, dpiX);
    m.przesuniecieRzedu = units::mmToDots(przesuniecieRzeduMm, dpiX);
    const int polowa = wysokoscDruku / 2;
    m.drugiRzad = polowa + marginesFizycznyY + m.gornyMargines + m.przesuniecieRzedu;
    m.liniaPodzialu = polowa + marginesFizycznyY + m.przesuniecieRzedu;
    return m;
}

int LiczbaStronFormularzy(int liczbaWpisow, int naStronieDruku, int naStronieListy, int stos, int naPaczke)
{
    if (liczbaWpisow <= 0)
        return 0;
    if (stos == 1) {
        // Lengths below 1 are raised to 1 to keep the divisions below from dividing by zero.
        const int paczka = std::max(1, naPaczke);
        const int naStronie = std::max(1, naStronieListy);
        // Whole pads side by side: a pad cut short still takes its block of pages.
        int jednostki = (liczbaWpisow + paczka - 1) / paczka;
        // With pads of 100 and 3 slots, 310 entries make 4 pads, raised to 6, which gives 2 blocks
        // of 100 pages.
        while (jednostki % naStronie != 0)
            ++jednostki;
        return jednostki / naStronie * paczka;
    }
    const int naStronie = std::max(1, naStronieDruku);
    return (liczbaWpisow + naStronie - 1) / naStronie;
}

QList<SlotStrony> SlotyStrony(int strona, int naStronieDruku, int stos, int liczbaStron, const MiaryStrony& m)
{
    QList<SlotStrony> sloty;
    // Any other count means one form a page; its width stays 0.
    if (naStronieDruku != 3 && naStronieDruku != 6) {
        sloty.append({strona - 1, m.lewyMargines, m.gornyMargines, 0, 0, 0});
        return sloty;
    }
    for (int k = 0; k < naStronieDruku; ++k) {
        SlotStrony s;
        // On page 2 with 3 slots, sequence gives entries 3, 4, 5; stack order with 100 pages gives
        // 1, 101, 201, so each cut pile is already in order.
        s.indeks = stos == 0 ? (strona - 1) * naStronieDruku + k : (strona - 1) + k * liczbaStron;
        s.x = m.lewyMargines;
        s.szerokosc = m.szerokoscFormularza;
        // Upper-row slots keep yPodzialu at 0; slots 3 to 5 go to the second row as columns 0 to
        // 2.
        if (k < 3) {
            s.y = m.gornyMargines;
            s.kolumna = k;
        } else {
            s.y = m.drugiRzad;
            s.yPodzialu = m.liniaPodzialu;
            s.kolumna = k - 3;
        }
        sloty.append(s);
    }
    return sloty;
}

QList<PokwitowanieZestawu> PokwitowaniaListy(const __RecpetyDruk& lista)
{
    QList<PokwitowanieZestawu> wynik;
    const QList<_DaneRecepty>& r = lista.recepty;
    for (int i = 0; i < r.size(); ++i) {
        const _DaneRecepty& e = r.at(i);
        if (e.okladka || !e.pierwszaWZestawie)
            continue;
        PokwitowanieZestawu p;
        p.indeksPierwszej = i;
        p.lekarz = e.lek_nazwa + QLatin1Char(' ') + e.lek_spec;
        if (!e.peselLekarza.isEmpty())
            p.lekarz += QStringLiteral(" [ PESEL: ") + e.peselLekarza + QLatin1Char(']');
        // Both numbers are read from the opening entry, not from the set's last one.
        p.pierwsza = e.recepty_start;
        p.ostatnia = e.recepty_end;
        p.liczba = 1;
        // Counting stops at the next entry marked as first, even a cover. Covers and empty entries
        // in between are passed over: an opening form, two forms and one empty entry give 3.
        for (int j = i + 1; j < r.size() && !r.at(j).pierwszaWZestawie; ++j)
            if (!r.at(j).okladka && !r.at(j).pusta)
                ++p.liczba;
        wynik.append(p);
    }
    return wynik;
}

QStringList LiniePokwitowania(const PokwitowanieZestawu& p)
{
    // The indent sets each value on its own line, to the right of its caption.
    const QString wciecie(26, QLatin1Char(' '));
    return {QStringLiteral("Pokwitowanie odbioru recept            "),
            p.lekarz,
            QString(),
            QStringLiteral("Recepty z zakresu: "),
            QStringLiteral("Numer pierwszej recepty: "),
            wciecie + p.pierwsza,
            QStringLiteral("Numer ostatniej recepty: "),
            wciecie + p.ostatnia,
            QStringLiteral("Liczba recept: "),
            wciecie + QString::number(p.liczba),
            QStringLiteral(" otrzymał(e/a)m w dniu: . . . . . . . . . . . . . . . . . . . . .")};
}
