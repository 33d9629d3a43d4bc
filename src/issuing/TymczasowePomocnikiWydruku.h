// Stand-ins of the printout text and picture helpers until they land.
#pragma once

#include "data/RekordyRecept.h"

class QPainter;

// forma selects the wording, 1 to 5; another value gives an empty string.
QString OpisDokumentuTozsamosci(const _PacjentInfo& p, int forma);
QString OpisPacjentaZWiekiem(const _PacjentInfo& p, bool dzieciISeniorzy);
QString OpisUlicy(const _PacjentInfo& p);
QString OpisMiejscowosci(const _PacjentInfo& p);
QString ImieNazwiskoLekarza(const _ReceptaWystawcaInfo& w);
// Returns 1 once the picture is drawn and 0 when the file could not be loaded; width and height
// are cut to whole units.
int RysujObrazProporcjonalnie(QPainter& canvas, const QString& plik, int left, int top, double width, double height,
                              double);
// Defined once in the .cpp, where they start as false.
extern bool gNadrukSwDane, gNadrukSwKod, gNadrukLekarzDane, gNadrukLekarzKod;
enum class PolozenieTekstu { Ponizej, Powyzej };
double RysujTekstParam(const _ReceptaInfo&, QPainter& canvas, double left, double top, double width, PolozenieTekstu,
                       _ReceptaParamItem styl, double scale, const QString& tekst, bool zawijaj);
