// Drawing of one issued prescription in one slot of a sheet: through the layout set its issuer
// names, or in the fixed layout with barcodes when the issuer's profile asks for it. The sheet
// composition of the print window calls RysujRecepteWystawiona for every prescription.
#pragma once

#include "data/RekordyRecept.h"

class Plotno;

// recepta: the prescription to draw (read only); plotno: the printer's page or the preview
// picture (its printing flag tells which); W, H: the area in dots; dpm: dots per millimetre;
// skala: drawing scale (1.0); alignH, alignV: 0 left/top, 1 centred, 2 right/bottom; offX, offY:
// the slot's offset in dots; pozycja: the slot from 1; liczba: prescriptions on the sheet (not
// read); ramka: 0 none, 1 outline, 2 corner crosses; kodPesel: the PESEL as a barcode.
void RysujRecepteWystawiona(const _ReceptaInfo& recepta, Plotno& plotno, double W, double H, double dpm, double skala,
                            int alignH, int alignV, double offX, double offY, int pozycja, int liczba, int ramka,
                            bool kodPesel);

// The fixed layout with barcodes (issuer profile type 1); the same arguments.
void RysujRecepteZKodami(const _ReceptaInfo& recepta, Plotno& plotno, double W, double H, double dpm, double skala,
                         int alignH, int alignV, double offX, double offY, int pozycja, int liczba, int ramka,
                         bool kodPesel);
