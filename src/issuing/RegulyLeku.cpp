/*
 * Decides whether drugs may go on a prescription and turns an entered drug into its record.
 * BladLeku judges one entry being added or edited, BladSzablonu a batch of ready records; both
 * give the message of the first broken rule, or an empty string when none is broken. The rules
 * split on CzyRpw: an Rpw prescription takes one drug, another takes either one compounded or
 * psychotropic drug or up to five others. WypelnijLek checks nothing itself, so the entry should
 * pass BladLeku first.
 */
#include "issuing/RegulyLeku.h"

namespace {

const QString kRpwJedenLek = QStringLiteral("Na jednej recepcie Rpw może być tylko jeden lek psychotropowy! Usuń inne leki.");
const QString kSlownieIlosc = QStringLiteral("Wpisz słownie całkowitą ilość substancji chemicznej!");
const QString kJestSpecjalny =
    QStringLiteral("Na recepcie jest już jeden lek recepturowy lub psychotropowy! Nie można dodać innych.");
const QString kSaJuzLeki =
    QStringLiteral("Na recepcie są już leki! Na recepcie może być tylko jeden lek psychotropowy lub recepturowy.");
const QString kTylkoJedenSpecjalny = QStringLiteral("Na recepcie może być tylko jeden lek recepturowy lub psychotropowy!");
const QString kPiecLekow = QStringLiteral("Na recepcie jest już pięć leków.");
const QString kDawkowanie = QStringLiteral("Wypełnij pole [Dawkowanie]");

} // namespace

bool CzyRpw(const _ReceptaInfo& recepta)
{
    return recepta.typRecepty == QLatin1String("Rpw");
}

// When editing, the drug is already counted in n, so the limits start at 2 instead of 1. The order
// of the tests decides which message the user sees.
QString BladLeku(const _ReceptaInfo& recepta, const WpisLeku& w, bool dodawanie)
{
    const bool rec = w.receptura;
    // Compounding takes precedence: an entry with both flags set is treated as compounded only.
    const bool psyBezRec = w.psychotrop && !rec;
    const bool specjalny = rec || psyBezRec;
    const int n = LiczbaLekow(recepta);

    if (w.nazwa.isEmpty())
        return QStringLiteral("Wypełnij pole [Nazwa leku]");
    if (CzyRpw(recepta)) {
        if (dodawanie && n > 0)
            return kRpwJedenLek;
        if (!rec && w.dawkowanie.isEmpty())
            return kDawkowanie;
        if (!rec && w.iloscSlownie.isEmpty())
            return kSlownieIlosc;
        if (!rec && w.dj && w.dawkaJednorazowa.isEmpty())
            return QStringLiteral("Wpisz słownie maksymalną dawkę jednorazową!");
        if (!rec && w.dd && w.dawkaDobowa.isEmpty())
            return QStringLiteral("Wpisz słownie maksymalną dawkę dobową!");
        if (!dodawanie && n >= 2)
            return kRpwJedenLek;
    } else {
        const bool maSpecjalny = CzyLekRecepturowyLubPsychotropowy(recepta);
        if (dodawanie && maSpecjalny)
            return kJestSpecjalny;
        if (dodawanie && n > 0 && specjalny)
            return kSaJuzLeki;
        if (!dodawanie && n >= 2 && maSpecjalny)
            return QStringLiteral("Na recepcie jest już jeden lek psychotropowy lub recepturowy!");
        // Catches an edit that would turn one of several ordinary drugs into a special one.
        if (!dodawanie && n >= 2 && !maSpecjalny && specjalny)
            return kTylkoJedenSpecjalny;
        // Only adding is tested, since an edit does not raise the count.
        if (dodawanie && n >= 5)
            return kPiecLekow;
        if (psyBezRec && w.iloscSlownie.isEmpty())
            return kSlownieIlosc;
    }
    if (!rec && w.ilosc.isEmpty())
        return QStringLiteral("Wypełnij pole [Ilość leku]");
    return {};
}

void WypelnijLek(_LekInfo& lek, const WpisLeku& w, bool rpw)
{
    const bool rec = w.receptura;
    lek.nazwa = w.nazwa;
    lek.receptura = rec;
    // On an Rpw prescription the flag is set even for a compounded drug.
    lek.psychotrop = rpw || (w.psychotrop && !rec);
    lek.odplatnosc = w.odplatnosc;
    // A compounded drug is its composition; any other drug has no composition.
    lek.Dawakowanie = rec ? QString() : w.dawkowanie;
    lek.Postac = rec ? QString() : w.postac;
    lek.Dawka = rec ? QString() : w.dawka;
    lek.IloscWOpakowaniu = rec ? QString() : w.iloscWOpakowaniu;
    lek.JednostkaMiary = rec ? QString() : w.jednostkaMiary;
    lek.Ilosc = rec ? QString() : w.ilosc;
    lek.trescRecptury = rec ? w.trescReceptury : QString();
    lek.cCito = rec && w.cito;
    lek.NieZamieniac = !rec && w.nieZamieniac;
    // The amount in words belongs on an Rpw or psychotropic line; the exceeded doses on an Rpw line.
    lek.calkowitaIloscSubstT = !rec && (rpw || w.psychotrop) ? w.iloscSlownie : QString();
    // The whole && chain is the condition of ?:, so a dose typed while `dj` is off is dropped.
    lek.DawkaJednorazowa = !rec && rpw && w.dj ? w.dawkaJednorazowa : QString();
    lek.DawkaDobowa = !rec && rpw && w.dd ? w.dawkaDobowa : QString();
}

QString BladSzablonu(const _ReceptaInfo& recepta, const QList<_LekInfo>& nowe)
{
    const int n = LiczbaLekow(recepta);
    const int razem = n + int(nowe.size());
    bool nowySpecjalny = false;
    for (const _LekInfo& l : nowe)
        nowySpecjalny = nowySpecjalny || l.receptura || l.psychotrop;
    if (CzyRpw(recepta)) {
        // The total counts old and new together, so a batch of one passes only on an empty
        // prescription.
        if (razem > 1)
            return kRpwJedenLek;
        for (const _LekInfo& l : nowe) {
            if (!l.receptura && l.Dawakowanie.isEmpty())
                return kDawkowanie;
            if (!l.receptura && l.calkowitaIloscSubstT.isEmpty())
                return kSlownieIlosc;
        }
        return {};
    }
    // Must precede the next test, or an empty batch would be refused on a prescription that
    // already holds a special drug.
    if (nowe.isEmpty())
        return {};
    if (CzyLekRecepturowyLubPsychotropowy(recepta))
        return kJestSpecjalny;
    if (n > 0 && nowySpecjalny)
        return kSaJuzLeki;
    // Here the prescription is still empty, so the clash lies within the batch itself.
    if (razem >= 2 && nowySpecjalny)
        return kTylkoJedenSpecjalny;
    // Three drugs plus two pass; three plus three are refused as a whole.
    if (razem > 5)
        return kPiecLekow;
    return {};
}
