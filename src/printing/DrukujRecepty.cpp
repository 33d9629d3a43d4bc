/*
 * Both functions follow one path: the host lays out its pages, an empty layout ends the call
 * without a word, and otherwise a Podglad pointing at the page source goes to PokazPodglad, which
 * shows it and reports back what was printed.
 */
#include "printing/DrukujRecepty.h"

#include "preview/PokazPodglad.h"
#include "printing/FormPrzelew.h"

bool DrukujRecepty(TFormPrzelew& host, int naStronie, bool rpwWeterynaryjne, bool pokwitowanieOdbioru,
                   QList<int>* formularze)
{
    // Cleared before anything can fail, so an early return leaves the caller an empty list and not
    // the entries of an earlier job.
    if (formularze)
        formularze->clear();
    host.UlozStrony(naStronie, rpwWeterynaryjne, pokwitowanieOdbioru);
    if (host.iloscStron() == 0)
        return false;
    // Asked before the preview: going back leaves the job unprinted, to mend the settings.
    if (!DrukowacMimoObszaruDruku(host))
        return false;
    Podglad podglad;
    podglad.zrodlo = &host;
    podglad.zoom = 100;
    const WynikPodgladu wynik = PokazPodglad(podglad);
    if (formularze)
        *formularze = host.FormularzeNaStronach(wynik.strony);
    return wynik.wydrukowano;
}

void PokazPrzelew(TFormPrzelew& host)
{
    host.UlozPrzelew();
    if (host.RVPrint1.iloscStron() == 0)
        return;
    Podglad podglad;
    podglad.zrodlo = &host.RVPrint1;
    podglad.dokument = &host.RichViewEdit1;
    podglad.marginesy = host.RVPrint1.marginesy();
    podglad.przyciskiBezZmian = true;
    PokazPodglad(podglad);
}
