// `Adres`: a postal address as the number files give it (street, house and flat, postal code and
// place), and the two lines a stamp shows of it.
#pragma once

#include <QString>

struct Adres {
    QString ulica;
    QString nr_domu;
    QString nr_lokalu;
    QString miejscowosc;
    QString kod_poczt;

    // "Polna 5 12": street, house and flat with single blanks, none at the ends.
    QString LiniaUlicy() const;
    // "80-001 Gdańsk": postal code and place, no blank at the ends.
    QString LiniaMiejscowosci() const;

    bool operator==(const Adres&) const = default;
};
