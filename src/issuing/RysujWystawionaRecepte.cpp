// Placeholder until the drawing of issued prescriptions lands: draws nothing.
#include "issuing/RysujWystawionaRecepte.h"

void RysujRecepteWystawiona(const _ReceptaInfo&, Plotno&, double, double, double, double, int, int, double, double, int,
                            int, int, bool)
{
}

void RysujRecepteZKodami(const _ReceptaInfo&, Plotno&, double, double, double, double, int, int, double, double, int,
                         int, int, bool)
{
}
