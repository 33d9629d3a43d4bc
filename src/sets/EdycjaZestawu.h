// What the set editor decides without its widgets: the caption of each set kind, the kind that
// the NRL and nurse boxes give, the checks of a typed number range or form count with their
// messages, and the numbers a saved range carries.
#pragma once

#include "data/DaneRecepty.h"

#include <QString>
#include <QStringList>

class TDataModuleFak;

// A set never holds more forms than this: a typo in the last number must not ask for billions
// of forms (the save builds one text per form).
inline constexpr int MaksReceptWZestawie = 100000;

// The caption of the set editor's kind label; empty for a kind the program does not know.
QString NapisRodzajuZestawu(int rodzaj, bool zakres);

bool ZestawWeterynaryjny(int rodzaj);
// Forms with numbers: coded (0) and veterinary (100, 101).
bool ZestawZNumerami(int rodzaj);
// Kinds 1 to 4: uncoded Rp, with the NRL and nurse boxes.
bool ZestawRpZPolami(int rodzaj);

// The kind of an uncoded Rp set from its two boxes: 1, 2 with the NRL box, 3 with the nurse box,
// 4 with both. Other kinds stay as they are.
int RodzajZPol(int rodzaj, bool nrl, bool pielegniarka);

// A typed range checked: either `komunikat` (and which edit should take the focus), or the first
// number without its check digit and the count of forms.
struct ZakresNumerow {
    enum class Pole { Brak, Pierwszy, Ostatni };
    QString komunikat;       // empty when the range is good
    Pole fokus = Pole::Brak;
    QString poczatek;        // positions 1-21 of the first number
    int liczba = 0;
};
ZakresNumerow SprawdzZakresNumerow(const QString& pierwszyTekst, const QString& ostatniTekst);

// The message for a count of uncoded forms, or empty when it is good.
QString SprawdzLiczbeRecept(int liczba);
// The message for a set larger than MaksReceptWZestawie.
QString KomunikatZaDuzoRecept(int liczba);

// Fills the set's number list with the range's numbers (each with its check digit), and its first
// and last number with the first and the last number the set really prints.
void WypelnijNumeryZakresu(_DaneRecepty& zestaw, const ZakresNumerow& zakres);

// Lines 1 to 7 into sw_nazwa and sw_linia1 .. sw_linia6; the other fields emptied first.
void UstawLinieSwiadczeniodawcy(_DaneRecepty& zestaw, const QStringList& linie);
// sw_nazwa, sw_linia1 .. sw_linia6 joined by "\r\n" (the stamp of a set stored without RTF).
QString TekstLiniiSwiadczeniodawcy(const _DaneRecepty& zestaw);

// A new set of the kind as the print window's five buttons make it: a range set with the record's
// defaults, no provider data, the provider section printed except on veterinary forms.
_DaneRecepty NowyZestaw(int rodzaj);
// Stores a set the editor filled: a new row (`idz` -1) or over its row, with every group of
// columns and the count taken from its number list. `jakWczytany`: the stored set as the editor
// read it; a set another program changed or deleted since is not written over. False when it was
// not stored, after telling the user why in one message (the store's refusal of shared numbers,
// ZmienionyWInnymProgramie, or NieZapisano with the reason and, for a file another program
// holds, SprobujPonownie); the stored row is then as it was and the editor keeps what was typed.
bool ZapiszZestawZEdytora(TDataModuleFak& dm, int idz, _DaneRecepty& zestaw, const _DaneRecepty* jakWczytany = nullptr);

namespace komunikaty_zestawu {
inline const QString BlednyRegon = QStringLiteral("Wypełnij poprawnie pole REGON!");
inline const QString BlednyPesel = QStringLiteral(
    "Wprowadzono błędny PESEL pacjenta.\n\nPrzejdź na kartę Dane pacjenta i wpisz poprawny numer PESEL!");
inline const QString LiczbaZero = QStringLiteral("Liczba recept musi być większa niż 0");
inline const QString PierwszyNie22 = QStringLiteral("Numer recepty początkowej musi mieć 22 cyfr!");
inline const QString OstatniNie22 = QStringLiteral("Numer recepty końcowej musi mieć 22 cyfr!");
inline const QString ZakresZero = QStringLiteral(
    "Liczba recept do wydruku: 0\nNumer ostatniej recepty jest mniejszy niż numer początkowej recepty lub podane "
    "zakresy są błędne!");
inline const QString NieZapisano = QStringLiteral("Zestaw nie został zapisany do bazy danych! ");
inline const QString WybierzDoEdycji = QStringLiteral("Wybierz zestaw do edycji!");
inline const QString NieWczytano = QStringLiteral("Nie można wczytać zestawu recept z bazy danych");
inline const QString SprobujPonownie =
    QStringLiteral("\n\nWpisane dane pozostały w oknie zestawu. Spróbuj zapisać ponownie za chwilę.");
// The set was changed (`zmiana`, TDataModuleFak::ZmianaWInnymProgramie) or deleted by another
// program since the editor read it.
QString ZmienionyWInnymProgramie(const QString& zmiana);
inline const QString NotkaPliku = QStringLiteral("Numery recept pochodzą z pliku XMZ. Numerów nie można edytować.");
// "Liczba recept w zestawie: " + count + "\n\nZapisać zestaw recept?"
QString PytanieZapisu(int liczba);
} // namespace komunikaty_zestawu
