// Arithmetic of a prescription-number pool.
#include "sets/PulaNumerow.h"

#include "data/DataModuleFak.h"
#include "data/Walidatory.h"
#include "data/NumeryRecepty.h"

// Holds a pool of 22-digit prescription numbers and moves numerB through it. Counting and stepping
// consult ListaNumerow first; when it is empty they check the two ends they need and compare
// running parts, digits 9 to 20. An empty numerB means that nothing is used yet, so Nastepny
// starts at numerP and Poprzedni returns from numerP to empty. The fields are public and are
// checked at each call, not here.
_PulaNumerow::_PulaNumerow(const QString& pierwszy, const QString& ostatni, const QString& ostatnioUzyty,
                           const QString& lista)
    : numerP(pierwszy)
    , numerO(ostatni)
    , numerB(ostatnioUzyty)
    , ListaNumerow(TekstPrzecinkowyNaListe(lista))
{
}

int _PulaNumerow::SprawdzNumerRecepty(const QString& numer, QString& komunikat)
{
    // The length test comes first because the check digit below is read at index 21.
    if (numer.size() != 22 || !SameCyfry(numer) || !FormaNumeruRecepty(numer)) {
        komunikat = QStringLiteral("Numer recepty musi być 22 cyfrowy. Dwie pierwsze cyfry to 01 lub 02 lub 07.");
        return -1;
    }
    // The last digit must equal the one computed from the 21 digits before it.
    if (numer.at(21) != CyfraKontrolnaRecepty(numer.left(21)).at(0)) {
        komunikat = QStringLiteral("Błędna cyfra kontrolna!");
        return -1;
    }
    return 1;
}

qint64 _PulaNumerow::NumerKolejny(const QString& numer)
{
    // mid gives a shorter or empty string for a short number, so the length need not be checked
    // first.
    const QString czesc = numer.mid(8, 12);
    if (czesc.isEmpty() || !SameCyfry(czesc))
        return 0;
    return czesc.toLongLong();
}

QString _PulaNumerow::ZbudujNumer(qint64 wartosc) const
{
    // NumerWZakresie takes an offset from numerP, not a running part: with numerP at 100, wartosc
    // 103 passes 3.
    return NumerWZakresie(numerP, wartosc - NumerKolejny(numerP));
}

bool _PulaNumerow::poprawny(const QString& numer)
{
    QString komunikat;
    return SprawdzNumerRecepty(numer, komunikat) == 1;
}

QString _PulaNumerow::IloscNumerow() const
{
    if (!ListaNumerow.isEmpty())
        return QString::number(ListaNumerow.size());
    if (!poprawny(numerP) || !poprawny(numerO))
        return QStringLiteral("?");
    const qint64 pierwszy = NumerKolejny(numerP);
    const qint64 ostatni = NumerKolejny(numerO);
    if (ostatni < pierwszy)
        return QStringLiteral("?");
    // Both ends belong to the pool: a pool of one number has equal ends.
    return QString::number(ostatni - pierwszy + 1);
}

QString _PulaNumerow::PozostaloNumerow() const
{
    if (numerB.isEmpty())
        return IloscNumerow();
    if (!ListaNumerow.isEmpty()) {
        // With numerB second in a list of five, i is 1 and 3 numbers are left; a numerB not in the
        // list leaves 0.
        const qsizetype i = ListaNumerow.indexOf(numerB);
        return QString::number(i < 0 ? 0 : ListaNumerow.size() - i - 1);
    }
    if (!poprawny(numerB) || !poprawny(numerO))
        return QStringLiteral("?");
    const qint64 biezacy = NumerKolejny(numerB);
    const qint64 ostatni = NumerKolejny(numerO);
    if (ostatni < biezacy)
        return QStringLiteral("?");
    // numerB itself is already used, so there is no + 1 here: 102 in a pool ending at 104 leaves
    // 2.
    return QString::number(ostatni - biezacy);
}

bool _PulaNumerow::Nastepny()
{
    if (numerB.isEmpty()) {
        numerB = numerP;
        return true;
    }
    // Tested before the list and the range, so numerO ends both kinds of pool.
    if (numerB == numerO)
        return false;
    if (!ListaNumerow.isEmpty()) {
        const qsizetype i = ListaNumerow.indexOf(numerB);
        if (i < 0 || i + 1 >= ListaNumerow.size())
            return false;
        numerB = ListaNumerow.at(i + 1);
        return true;
    }
    if (!poprawny(numerB) || !poprawny(numerO))
        return false;
    const qint64 biezacy = NumerKolejny(numerB);
    if (biezacy >= NumerKolejny(numerO))
        return false;
    numerB = ZbudujNumer(biezacy + 1);
    return true;
}

bool _PulaNumerow::Poprzedni()
{
    // Tested before the list lookup, since index 0 there cannot step back.
    if (numerB == numerP) {
        numerB.clear();
        return true;
    }
    if (!ListaNumerow.isEmpty()) {
        const qsizetype i = ListaNumerow.indexOf(numerB);
        if (i >= 0) {
            if (i == 0)
                return false;
            numerB = ListaNumerow.at(i - 1);
            return true;
        }
    }
    if (!poprawny(numerB) || !poprawny(numerP))
        return false;
    const qint64 biezacy = NumerKolejny(numerB);
    if (biezacy <= NumerKolejny(numerP))
        return false;
    numerB = ZbudujNumer(biezacy - 1);
    return true;
}
