// What the information sheets and the issued-document print window share: reading the list of
// electronic documents (entries and their items, out-of-range reads give an empty one) and a
// barcode with its caption under the bars, placed by a bar style and a caption style.
#pragma once

#include "data/RekordyRecept.h"

#include <QString>

class Plotno;

int LiczbaERecept(const eReceptyLista& lista);
// Entry i; an index outside the list reads as an empty entry.
const eReceptaDane& PobierzERecepte(const eReceptyLista& lista, int i);
// Items of entry i (0 outside the list).
int LiczbaELekow(const eReceptyLista& lista, int i);
// Item j of entry i; outside the list or the entry's items an empty item.
const eReceptaLek& PobierzELek(const eReceptyLista& lista, int i, int j);

// A barcode whose bars' bottom edge lies Y x skala above base line `y`, Wysokosc x skala high,
// in the bar style's colour, placed in `szerokosc` by its alignment (0 at X x skala from x, 1
// centred, 2 X x skala inside the right edge), and the caption in the caption style in a box as
// wide as the bars, under them. The module is trunc(factor x skala) dots, at least one: Code 128
// subset C with factor 0.3, Interleaved 2 of 5 with factor 0.5. A code its symbology cannot
// encode draws no bars; the caption is drawn as usual.
void RysujKodKreskowy128C(const _ReceptaInfo& recepta, Plotno& plotno, double x, double y, double szerokosc,
                          const _ReceptaParamItem& stylKresek, const _ReceptaParamItem& stylPodpisu, double skala,
                          const QString& kod, const QString& podpis);
void RysujKodKreskowy25(const _ReceptaInfo& recepta, Plotno& plotno, double x, double y, double szerokosc,
                        const _ReceptaParamItem& stylKresek, const _ReceptaParamItem& stylPodpisu, double skala,
                        const QString& kod, const QString& podpis);
// The code of an information sheet, its number as the caption: bars 6 mm high (5 mm on a compact
// sheet) centred in `szerokosc` with their foot on base line `y`, the number 3 mm high (2.5 mm)
// centred under them.
void RysujKodArkusza(const _ReceptaInfo& recepta, Plotno& plotno, double x, double y, double szerokosc,
                     double skala, bool zwarty, const QString& kod);
