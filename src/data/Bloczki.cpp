// Walks over the pads of a number-file application.
#include "data/Bloczki.h"

int SumaReceptWBloczkach(const _Wniosek& wniosek)
{
    int suma = 0;
    for (const _Bloczek& b : wniosek.bloczki)
        suma += b.liczba_recept;
    return suma;
}

_Bloczek PobierzBloczek(const _Wniosek& wniosek, int i)
{
    if (i < 0 || i >= wniosek.bloczki.size())
        return {};
    return wniosek.bloczki.at(i);
}
