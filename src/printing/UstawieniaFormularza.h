// The print settings that the drawing of forms and pages reads, as one plain value, so a drawing
// can be made with any combination (the print launch fills it from the settings variables).
// Defaults are the settings file's defaults. Millimetres unless noted.
#pragma once

#include <QString>

struct UstawieniaFormularza {
    // Form and page geometry.
    int gRecDrukWysokosc = 202;              // form height
    double gRecDrukSzerokosc = 93.0;         // form width, fractional
    double gRecDrukOdstep = 6.0;             // gap between forms, fractional
    double gRecDrukMargX = 3.0;              // left margin of column 0, fractional
    int gRecDrukMargY = 3;                   // top margin of a row
    int gOdstepDrugiejLiniiRecept = 0;       // extra shift of the second row of six
    int gRecDrukRamkaGorna = 38;             // provider box height
    int gRecDrukRamkaPacjent = 35;           // patient box height
    int gRecDrukRamkaDolna = 40;             // bottom frame height
    int gRecDrukRamkaDataWystawienia = 20;   // issue-date box height
    int gRecDrukSzerokoscOddzial = 24;       // width of the right-hand column
    int gRecZwiekszRamkeDaneLekarza = 0;     // widening of the prescriber box
    int gRecDrukOdstepStopka = 2;            // footer distance from the bottom edge
    int gOdstepRegon = 2;                    // REGON code distance from the right edge
    int gLiniaPrzerywanaWysokosc = 0;        // dashed-line width is this + 2, tenths of a mm
    int WysokoscPolaLeku2021 = 0;            // pitch of the dashed drug lines; 0 = none
    int WysokoscPolaLekuOdstep = 6;          // first dashed line below the patient box
    // Texts and options.
    bool gDrukujPESEL = true;                // the " PESEL" label
    int gStopkaFont = 0;                     // footer font 5 - this points
    QString ReceptyPrefiksPWZ;               // put before the PWZ number
    QString ReceptyPrefiksTELEFON;           // put before the phone number
    bool gKodPWZ_REGON_ZAKOD = false;        // captions show the encoded digits
    int gKolorDaneSw = 0;                    // colours 0x00BBGGRR
    int gKolorDaneLek = 0;
    int gKolorDaneStopka = 0;
    int Skala = 100;                         // barcode scale, percent
    // Veterinary forms and pages.
    bool ReceptyWetKodKreskowy = false;      // print the number as a code
    bool ReceptyWetBezZielonegoPaska = false;// no green band
    bool ReceptyWetRpwRoz = true;            // pink pages for veterinary Rpw jobs

    bool operator==(const UstawieniaFormularza&) const = default;
};

// The values of the process-wide settings variables (as read from the settings file).
UstawieniaFormularza UstawieniaFormularzaZUstawien();
