// Walks over the pads of a number-file application.
#include "data/Bloczki.h"

qint64 SumaReceptWBloczkach(const _Wniosek& wniosek)
{
    qint64 suma = 0; // a file may hold more forms than an int counts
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
