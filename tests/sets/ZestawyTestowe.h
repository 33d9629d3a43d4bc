// Prescription sets for the tests of the print window: numbers with their check digits and
// sets stored through the data module's own save.
#pragma once

#include "data/DataModuleFak.h"
#include "data/NumeryRecepty.h"

#include <QDateTime>
#include <QString>

namespace zestawy {

// A full number "01" + "123456" + running part + "0" + its check digit.
inline QString numer(qint64 biezaca, const QString& prefiks = QStringLiteral("01"),
                     const QString& stala = QStringLiteral("123456"))
{
    const QString bez = prefiks + stala + QString::number(biezaca).rightJustified(12, QLatin1Char('0')) +
                        QLatin1Char('0');
    return bez + CyfraKontrolnaRecepty(bez);
}

struct Zestaw {
    QString lekarz = QStringLiteral("lek. Jan Nowak");
    QString skrot = QStringLiteral("NZOZ");
    QString nazwa = QStringLiteral("Niepubliczny ZOZ");
    QDateTime wprowadzony = QDateTime::currentDateTime();
    bool wydrukowany = false;
    QDateTime wydruk;           // printing date, when printed
    int ilosc = 10;
    int rodzaj = 0;             // coded
    qint64 pierwszy = 1000;     // running part of the first number
    bool zakres = true;
};

// Stores the set as a new row (entry date and count as given) and returns its id; -1 when refused.
inline int zapisz(TDataModuleFak& dm, const Zestaw& s, const QString& prefiks = QStringLiteral("01"))
{
    _DaneRecepty z;
    z.lek_nazwa = s.lekarz;
    z.lek_spec = QStringLiteral("internista");
    z.lek_pwz = QStringLiteral("1234567");
    z.sw_skrot = s.skrot;
    z.sw_nazwa = s.nazwa;
    z.sw_regon = QStringLiteral("123456785");
    z.sw_linia1 = s.nazwa;
    z.data_wpr = s.wprowadzony;
    z.druk = s.wydrukowany;
    if (s.wydrukowany)
        z.data_druk = s.wydruk.isValid() ? s.wydruk : s.wprowadzony;
    z.recepty_puste = s.rodzaj;
    z.recepty_zakres = s.zakres;
    z.recepty_ilosc = s.ilosc;
    if (s.rodzaj == 0 || s.rodzaj >= 100) {
        z.recepty_start = numer(s.pierwszy, prefiks);
        z.recepty_end = numer(s.pierwszy + s.ilosc - 1, prefiks);
        if (!s.zakres)
            for (int k = 0; k < s.ilosc; ++k)
                z.recepty_lista << numer(s.pierwszy + k, prefiks);
    }
    if (!dm.ZapiszZestawWBazie(-1, z, {.zachowaj = true}))
        return -1;
    return z.idz;
}

// A coded set stored before overlapping numbers were refused: saved as a veterinary set on
// numbers of a prefix no other set has, then moved onto its numbers and made coded in place.
inline int zapiszStary(TDataModuleFak& dm, Zestaw s)
{
    s.rodzaj = 100;
    const int id = zapisz(dm, s, QStringLiteral("99"));
    if (id < 0 || !dm.WykonajSQL2(QStringLiteral("update ZESTAWY_RECEPT set recepty_puste=0, recepty_start=:p, "
                                                 "recepty_end=:o where idz=%1").arg(id),
                                  false, {{QStringLiteral(":p"), numer(s.pierwszy)},
                                          {QStringLiteral(":o"), numer(s.pierwszy + s.ilosc - 1)}}))
        return -1;
    return id;
}

} // namespace zestawy
