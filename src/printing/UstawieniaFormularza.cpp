// The drawing settings taken from the settings variables.
#include "printing/UstawieniaFormularza.h"

#include "data/Ustawienia.h"

// Takes a snapshot of the process-wide settings variables, field by field, so that a change to a
// variable afterwards does not reach a value already returned. Each field has the name of its
// variable: `u.` marks the copy, the bare name on the right is the global. Values are passed on as
// they stand, with no scaling or change of unit. A field added to the structure needs a line here
// too, or it silently keeps its built-in default.
UstawieniaFormularza UstawieniaFormularzaZUstawien()
{
    UstawieniaFormularza u;
    u.gRecDrukWysokosc = gRecDrukWysokosc;
    u.gRecDrukSzerokosc = gRecDrukSzerokosc;
    u.gRecDrukOdstep = gRecDrukOdstep;
    u.gRecDrukMargX = gRecDrukMargX;
    u.gRecDrukMargY = gRecDrukMargY;
    u.gOdstepDrugiejLiniiRecept = gOdstepDrugiejLiniiRecept;
    u.gRecDrukRamkaGorna = gRecDrukRamkaGorna;
    u.gRecDrukRamkaPacjent = gRecDrukRamkaPacjent;
    u.gRecDrukRamkaDolna = gRecDrukRamkaDolna;
    u.gRecDrukRamkaDataWystawienia = gRecDrukRamkaDataWystawienia;
    u.gRecDrukSzerokoscOddzial = gRecDrukSzerokoscOddzial;
    u.gRecZwiekszRamkeDaneLekarza = gRecZwiekszRamkeDaneLekarza;
    u.gRecDrukOdstepStopka = gRecDrukOdstepStopka;
    u.gOdstepRegon = gOdstepRegon;
    u.gLiniaPrzerywanaWysokosc = gLiniaPrzerywanaWysokosc;
    u.WysokoscPolaLeku2021 = WysokoscPolaLeku2021;
    u.WysokoscPolaLekuOdstep = WysokoscPolaLekuOdstep;
    u.gDrukujPESEL = gDrukujPESEL;
    u.gStopkaFont = gStopkaFont;
    u.ReceptyPrefiksPWZ = ReceptyPrefiksPWZ;
    u.ReceptyPrefiksTELEFON = ReceptyPrefiksTELEFON;
    u.gKodPWZ_REGON_ZAKOD = gKodPWZ_REGON_ZAKOD;
    u.gKolorDaneSw = gKolorDaneSw;
    u.gKolorDaneLek = gKolorDaneLek;
    u.gKolorDaneStopka = gKolorDaneStopka;
    u.Skala = Skala;
    u.ReceptyWetKodKreskowy = ReceptyWetKodKreskowy;
    u.ReceptyWetBezZielonegoPaska = ReceptyWetBezZielonegoPaska;
    u.ReceptyWetRpwRoz = ReceptyWetRpwRoz;
    return u;
}
