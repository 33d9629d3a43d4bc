// `_PulaNumerow`: a stock of prescription numbers (a range, or an explicit list) with the
// number used last; counts what is left and steps the last used number forward or back.
#pragma once

#include <QString>
#include <QStringList>

class _PulaNumerow {
public:
    // `lista` is comma-separated; when it holds a number the pool is that list, otherwise the
    // range from `pierwszy` to `ostatni`.
    _PulaNumerow(const QString& pierwszy, const QString& ostatni, const QString& ostatnioUzyty,
                 const QString& lista = QString());

    QString numerP;          // first number
    QString numerO;          // last number
    QString numerB;          // last used number; empty when none has been used
    bool aktywna = true;
    QStringList ListaNumerow;

    // 1 for a valid 22-digit number, -1 with the reason in `komunikat`.
    static int SprawdzNumerRecepty(const QString& numer, QString& komunikat);
    // The running part (digits 9-20); 0 when it does not read as a number.
    static qint64 NumerKolejny(const QString& numer);
    // The number of the first number's series with the running part `wartosc`.
    QString ZbudujNumer(qint64 wartosc) const;

    // Size of the pool, or "?" when its ends are not valid numbers or the last is below the first.
    QString IloscNumerow() const;
    // Numbers after the last used one, or "?".
    QString PozostaloNumerow() const;
    // Moves the last used number one on; false when it cannot move.
    bool Nastepny();
    // Moves it one back (from the first number to none); false when it cannot move.
    bool Poprzedni();

private:
    static bool poprawny(const QString& numer);
};
