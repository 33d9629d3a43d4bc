/*
 * Builds the ordered list of column names and values that a store of one set writes, and reuses
 * that list to tell what differs between two records. PorownajZestawy builds a list from either
 * record with the same groups, so equal positions hold the same column, and turns differences into
 * flags. OpisZmianZestawu words those flags in Polish, and ZmianaOdWczytania chains the two,
 * answering for a deleted set before the missing record would be dereferenced.
 */
#include "data/KolumnyZestawu.h"

#include "data/DataModuleFak.h" // ListaNaTekstPrzecinkowy, the storage form of a number list
#include "platform/jet/JetStatements.h"

#include <QStringList>

#include <cstring>

KolumnyZestawu KolumnyZapisuZestawu(const _DaneRecepty& z, const QVariant& dataWpr, GrupyKolumn g, int iloscRecept)
{
    KolumnyZestawu k;
    auto& kolumny = k.kolumny;
    auto set = [&](const char* c, QVariant v) { kolumny.append({c, std::move(v)}); };
    // When present, this entry shifts the later ones by one, so lists can be compared by position
    // only if both have it or both lack it.
    if (dataWpr.isValid())
        set("data_wpr", dataWpr);
    // The REGON print flag at the end of this group is stored as 1 or 2, while the other flags
    // here are 1 or 0.
    if (g.swiadczeniodawca) {
        set("sw_p", z.sw_p);
        set("sw_logo", z.sw_logo);
        set("sw_skrot", z.sw_skrot);
        set("sw_nazwa", z.sw_nazwa);
        set("sw_linia1", z.sw_linia1);
        set("sw_linia2", z.sw_linia2);
        set("sw_linia3", z.sw_linia3);
        set("sw_linia4", z.sw_linia4);
        set("sw_linia5", z.sw_linia5);
        set("sw_linia6", z.sw_linia6);
        set("DANE_SW_RTF", z.DANE_SW_RTF);
        set("sw_regon", z.sw_regon);
        set("sw_drukuj", z.sw_drukuj ? 1 : 0);
        set("sw_drukuj_regon", z.sw_drukuj_regon ? 1 : 2);
    }
    // Patient columns have no switch of their own: they are written only when both groups are
    // chosen.
    if (g.swiadczeniodawca && g.lekarz) {
        set("PacjentDane", z.PacjentDane);
        set("PacjentUlica", z.PacjentUlica);
        set("PacjentAdres", z.PacjentAdres);
        set("PacjentPESEL", z.PacjentPESEL);
        set("PacjentAdnotacja", z.PacjentAdnotacja);
    }
    // The specialty goes into lek_spec_long, and lek_spec is written empty beside it.
    if (g.lekarz) {
        set("lek_nazwa", z.lek_nazwa);
        set("lek_spec_long", z.lek_spec);
        set("lek_spec", QString(QLatin1String("")));
        set("lek_pwz", z.lek_pwz);
        set("lek_telefon", z.lek_telefon);
        set("lek_pwzkod", z.lek_pwzkod);
        set("lek_drukuj", z.lek_drukuj ? 1 : 0);
    }
    // Taken before the number columns are added. With all groups and no entry date it is 26, after
    // 14 provider, 5 patient and 7 doctor columns.
    k.odNumerow = kolumny.size();
    if (g.numery) {
        set("recepty_start", z.recepty_start);
        set("recepty_end", z.recepty_end);
        set("recepty_puste", z.recepty_puste);
        set("recepty_zakres", z.recepty_zakres ? 1 : 0);
        set("recepty_ilosc", iloscRecept);
        set("recepty_lista", z.recepty_zakres ? QString(QLatin1String("")) : ListaNaTekstPrzecinkowy(z.recepty_lista));
    }
    set("druk", z.druk ? 1 : 0);
    set("data_druk", z.data_druk);
    set("status", 1);
    set("uwagi", QString(QLatin1String("")));
    return k;
}

ZmianyZestawu PorownajZestawy(const _DaneRecepty& a, const _DaneRecepty& b, GrupyKolumn g)
{
    // Without the number columns, the six positions tested below would fall on the print mark and
    // the columns after it.
    g.numery = true;
    const KolumnyZestawu ka = KolumnyZapisuZestawu(a, QVariant(), g, a.recepty_ilosc);
    const KolumnyZestawu kb = KolumnyZapisuZestawu(b, QVariant(), g, b.recepty_ilosc);
    ZmianyZestawu z;
    for (qsizetype i = 0; i < ka.kolumny.size(); ++i) {
        const auto& [c, va] = ka.kolumny.at(i);
        if (jet::storageValue(va) == jet::storageValue(kb.kolumny.at(i).second))
            continue;
        const auto zaczyna = [c = c](const char* p) { return std::strncmp(c, p, std::strlen(p)) == 0; };
        // Numbers are known by position, the rest by name. The 6 must match the count of number
        // columns added in KolumnyZapisuZestawu.
        if (i >= ka.odNumerow && i < ka.odNumerow + 6)
            z.numery = true;
        else if (!std::strcmp(c, "druk") || !std::strcmp(c, "data_druk"))
            z.wydruk = true;
        else if (zaczyna("Pacjent"))
            z.pacjent = true;
        else if (zaczyna("lek_"))
            z.lekarz = true;
        else
            z.swiadczeniodawca = true; // sw_..., DANE_SW_RTF
    }
    return z;
}

QString OpisZmianZestawu(const ZmianyZestawu& z, const _DaneRecepty& wczytany, const _DaneRecepty& teraz)
{
    QStringList opis;
    // If the print mark is the same in both records, only the print date can have raised this
    // flag.
    if (z.wydruk)
        opis << (!wczytany.druk && teraz.druk   ? QStringLiteral("oznaczono go jako wydrukowany")
                 : wczytany.druk && !teraz.druk ? QStringLiteral("odblokowano go do ponownego wydruku")
                                                : QStringLiteral("zmieniono datę jego wydruku"));
    if (z.numery)
        opis << QStringLiteral("zmieniono jego numery recept");
    if (z.swiadczeniodawca)
        opis << QStringLiteral("zmieniono dane świadczeniodawcy");
    if (z.lekarz)
        opis << QStringLiteral("zmieniono dane lekarza");
    if (z.pacjent)
        opis << QStringLiteral("zmieniono dane pacjenta");
    return opis.join(QStringLiteral(", "));
}

QString OpisUsunieciaZestawu() { return QStringLiteral("usunięto go"); }

QString ZmianaOdWczytania(const _DaneRecepty& wczytany, const _DaneRecepty* teraz, GrupyKolumn g)
{
    return teraz ? OpisZmianZestawu(PorownajZestawy(wczytany, *teraz, g), wczytany, *teraz) : OpisUsunieciaZestawu();
}
