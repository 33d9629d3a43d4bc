// Records of issued prescriptions (patient, issuer, drug lines, layout templates, e-prescription
// entries), the dimension sets of the issued form, and the invoice settings and document lists,
// with their defaults, small list routines and program-wide instances.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class QSqlRecord;
class TDataModuleFak;

// ---------------------------------------------------------------------------------------------
// Dimension sets: lengths of the issued form in whole millimetres.

struct _ReceptyWymiary {
    QString Nazwa;
    int MargX = 0;
    int MargY = 0;
    int WysRec = 200;
    int SzerRec = 98;
    int WysRamkaSw = 43;
    int PacWys = 32;
    int WysRamOddzial = 18;
    int WysRamkiDataW = 20;     // issue-date and realisation-date frames make the prescriber frame
    int WysRamkiDataR = 20;
    int OdstepStopka = 3;
    int PacSzer = 75;
    int SzerOddzial = 23;       // never typed: always SzerRec - PacSzer
    int LekiWysLinii = 14;
    int LekiOdstep = 7;
    bool ukryjDatewystawienia = false;

    // The unnamed default set.
    _ReceptyWymiary() = default;
    // A program-wide set: named "zestaw <n>", with both date frames 17 high.
    explicit _ReceptyWymiary(int numer);

    // Works out the width beside the patient frame (negative when the frame is wider than the form).
    void PrzeliczSzerokoscOddzialu() { SzerOddzial = SzerRec - PacSzer; }
    // "Przywróc wartości domyślne": every length of the unnamed set, flag cleared, name kept.
    void PrzywrocDomyslne();

    bool operator==(const _ReceptyWymiary&) const = default;
};

// ---------------------------------------------------------------------------------------------
// One issued prescription.

// Patient; fields named after the columns of D_PACJENT.
struct _PacjentInfo {
    int idp = -1;
    QString pesel;
    QString data_ur;            // birth date as text
    QString imie;
    QString nazwisko;
    QString kod;                // postal code
    QString miejscowosc;
    QString ulica;
    QString numerDomu;
    QString mumerMieszkania;    // flat number; the column is spelled this way
    QString telefon;
    QString panstwo;
    QString plec;               // "F" or "M"
    QString poczta;
    QString uprawnienia = QStringLiteral("X");  // "X" = no entitlement
    QString oddzialNFZ;
    QString przewlekle = QStringLiteral("X");
    bool proF = false;
    bool proA = false;
    int inny_dokument_typ = 0;  // 0 none, 1 ID, 2 identity card, 3 driving licence, 4 seaman's book, 5 passport
    QString inny_dokument_panstwo;
    QString inny_dokument_numer;

    // Street and house as the printouts show them: "Długa 5/12", or "Długa 5" without a flat.
    QString LiniaUlicy() const;

    bool operator==(const _PacjentInfo&) const = default;
};

// One drug line; fields named after the columns of D_LEKI.
struct _LekInfo {
    int idl = -1;
    bool receptura = false;     // compounded drug
    QString nazwa;
    QString Dawakowanie;        // dosage directions
    QString Postac;
    QString Dawka;
    QString IloscWOpakowaniu;
    QString JednostkaMiary;
    QString Ilosc = QStringLiteral("1");
    bool cCito = false;         // compounded drugs only
    bool NieZamieniac = false;  // other drugs only
    QString trescRecptury;      // prescription text of a compounded drug
    QString odplatnosc = QStringLiteral("100%");
    bool psychotrop = false;
    QString calkowitaIloscSubstT;   // total amount of substance in words
    QString DawkaJednorazowa;       // exceeded maximum single dose, in words
    QString DawkaDobowa;            // exceeded maximum daily dose, in words

    bool operator==(const _LekInfo&) const = default;
};

// Issuer profile (provider and prescriber); fields named after the columns of D_SWIAD.
struct _ReceptaWystawcaInfo {
    int ids = -1;
    int TYP_PROFILU = 0;        // 1 = fixed layout; otherwise the template named receptaDrukZestaw
    int NIL_POKAZKODY = 0;      // not 0: the fixed layout prints its three codes (PESEL, PWZ, REGON)
    int TYP_PROFILU_BEZNUMEROW = 0;
    int LekarzPokazDane = 0;    // 2 = the prescriber block is not drawn
    QString Nazwa1, Nazwa2, Nazwa3, Nazwa4, Nazwa5, Nazwa6;   // stamp lines
    QString REGON;
    QString Pieczatka;          // stamp picture drawn instead of the stamp lines
    QString LekarzImie;         // prescriber line 1: LekarzImie LekarzaNaz
    QString LekarzaNaz;
    QString LekarzOpis;         // prescriber line 2
    QString LekarzPWZ;          // prescriber line 3: LekarzPWZ LekarzPWZDopisek
    QString LekarzPWZDopisek;
    QString LekarzSpecjalizacja;
    QString LekarzTelefon;
    QString ID_OU_SW;
    QString PROFIL_NAZWA;
    QString PROFIL_NR;
    QString NAGLOWEK;
    QString PASS;
    QString logoBadanie;
    QString MSC;
    QString DANE_SW_RTF;
    QString receptaDrukWymiary; // "0", "1" or "2": the program-wide dimension set to preselect
    QString receptaDrukZestaw;  // name of the layout template
    QString ereceptadane;       // name=value lines for the information sheets

    bool operator==(const _ReceptaWystawcaInfo&) const = default;
};

struct _ReceptaInfo {
    int idr = -1;
    _PacjentInfo Pacjent;
    _ReceptaWystawcaInfo Wystawca;
    _ReceptyWymiary Wymiary;    // the unnamed default set until a program-wide set is copied in
    bool Nadruk = false;        // printing onto a ready-made form instead of the whole form
    bool ShowPacjentaAdres = false;     // what the e-referral sheet shows
    bool ShowPacjentaTelefon = false;
    bool ShowBadaniaWykonane = false;
    bool ShowWynikiBadan = false;
    bool ShowZalaczniki = false;
    QString tekstDodatkowy;     // printed by a layout template when not empty
    QString numer;              // the 22-digit prescription number
    QString typRecepty;         // "Rpw"; anything else is an Rp prescription
    bool cykliczna = false;
    QDateTime data = QDate::currentDate().startOfDay();              // issue date
    bool proF = false;
    bool proA = false;
    bool Realizacja = false;    // a realisation date is given
    QDateTime data_realizacji = QDate::currentDate().startOfDay();
    QString uprawnienia = QStringLiteral("X");
    QString oddzialNFZ = QStringLiteral("X");
    QList<_LekInfo> Leki;

    bool operator==(const _ReceptaInfo&) const = default;
};

using _ReceptyLista = QList<_ReceptaInfo>;

void DodajLek(_ReceptaInfo& recepta, _LekInfo lek);
int LiczbaLekow(const _ReceptaInfo& recepta);
// The line at a 0-based index below LiczbaLekow; changes through it stay in the prescription.
_LekInfo& PobierzLek(_ReceptaInfo& recepta, int i);
// Removes the line that PobierzLek handed out (found by identity, not by value); later lines
// move up. A line that is not in this prescription changes nothing.
void UsunLek(_ReceptaInfo& recepta, const _LekInfo& lek);
bool CzyLekRecepturowyLubPsychotropowy(const _ReceptaInfo& recepta);

// ---------------------------------------------------------------------------------------------
// Layout templates of issued prescriptions.

// Text style of one printed element; lengths in millimetres, scaled by the drawing.
struct _ReceptaParamItem {
    QString Czcionka = QStringLiteral("Tahoma");
    double Wielkosc = 3.5;
    int Kolor = 0;              // 0x00BBGGRR
    bool Pogrubiona = false;
    bool Kursywa = false;
    int Wyrownanie = 0;         // 0 left, 1 centred, 2 right
    double X = 3.0;             // from the left edge (left) or the right edge (right alignment)
    double Y = 0.6;
    double Wysokosc = 0.0;      // bar height of barcodes, row height of the information sheets
    bool Zawijaj = false;       // wrap within the width less twice X

    bool operator==(const _ReceptaParamItem&) const = default;
};

constexpr int LiczbaPozycjiSzablonu = 50;

struct _ReceptaParamSet {
    QString Nazwa;
    QString FormatDaty;         // e.g. "dd.X.rrrr", "dd X rrrr" or "dd-mm-rrrr"
    int KolorLinii = 0;
    double GruboscLinii = 0.0;
    int KolorLiniiPrzerywanej = 0;
    double GruboscLiniiPrzerywanej = 0.0;
    double DlugoscKreski = 0.0;
    bool BezLiniiPrzerywanych = false;
    std::array<_ReceptaParamItem, LiczbaPozycjiSzablonu> Pozycje{};

    bool operator==(const _ReceptaParamSet&) const = default;
};

using _ReceptaParamZestawy = QList<_ReceptaParamSet>;

int LiczbaZestawow(const _ReceptaParamZestawy& lista);
_ReceptaParamSet& PobierzZestaw(_ReceptaParamZestawy& lista, int i);
// The first template whose name equals `nazwa` exactly (case counts); nullptr when none.
_ReceptaParamSet* ZnajdzZestaw(_ReceptaParamZestawy& lista, const QString& nazwa);
const _ReceptaParamSet* ZnajdzZestaw(const _ReceptaParamZestawy& lista, const QString& nazwa);

// The date of an issued prescription as its template writes it: "dd.X.rrrr" and "dd X rrrr"
// give a Roman month (05.XI.2023); any other pattern uses d/dd, m/mm, yy/yyyy (also "rrrr"),
// "/" for the date separator "-", quoted literals, and copies every other character.
QString FormatujDateRecepty(const _ReceptaParamSet& szablon, const QDate& data);
QString FormatujDateRecepty(const _ReceptaParamSet& szablon, const QDateTime& data);

// ---------------------------------------------------------------------------------------------
// Entries of the information sheet for electronic prescriptions.

struct eReceptaLek {
    QString kluczRecepty;
    QString dane;
    QString dataOd;             // yyyymmdd, may be empty
    bool rokRealizacji = false; // realisable for 365 days
    QString proAuctoreFamiliae; // "1" pro auctore, "2" pro familiae
    QString rodzaj;             // e.g. "Rpw"

    bool operator==(const eReceptaLek&) const = default;
};

struct eReceptaDane {
    QString klucz;
    QString kodDostepu;
    QString dataWystawienia;
    QString dataRealizacji;     // yyyymmdd
    bool podzielona = false;    // spread over two sheets
    bool pierwszaCzesc = false; // this entry is the first of them
    QList<eReceptaLek> pozycje;

    bool operator==(const eReceptaDane&) const = default;
};

struct eReceptyLista {
    QList<eReceptaDane> pozycje;
    int liczbaWPierwszejCzesci = 3;

    bool operator==(const eReceptyLista&) const = default;
};

// Examination type kept with an issuer profile.
struct _BadaniaTyp {
    QString nazwaSkrot, nazwa, pole1, pole2, pole3, szablon;

    bool operator==(const _BadaniaTyp&) const = default;
};

using _WystawcyLista = QList<_ReceptaWystawcaInfo>;
using _BadaniaTypyLista = QList<_BadaniaTyp>;

// ---------------------------------------------------------------------------------------------
// Invoice settings and document lists. Fields are named after the columns of USTAWIENIA.

struct UstawieniaFaktury {
    QString Nazwa = QStringLiteral("{nazwa}");
    QString Adres1 = QStringLiteral("{ulica}");
    QString Adres2 = QStringLiteral("{miejscowość}");
    QString Nip = QStringLiteral("{nip}");
    QString MiejsceWystawienia = QStringLiteral("Gdańsk");
    QString DomyslnyKodVat = QStringLiteral("22");
    QString DomyslnyJM = QStringLiteral("szt.");
    QString DomyslnyTypPlatnosci = QStringLiteral("przelew");
    int DomyslnyTerminPlatnosci = 14;
    int TypWyliczenia = 1;      // 1 or 2
    int PodatnikMP = 0;
    int SumujPodatek = 1;       // 1 or 2
    QString NK1 = QStringLiteral("Multibank");
    QString NK2;
    QString NK3;
    QString NR1 = QStringLiteral("00 0000 0000 0000 0000 0000 0000");
    QString NR2;
    QString NR3;
    QString UWAGA;
    QString Stopka;
    int MARGINES_TOP = 0;
    int MARGINES_BOTTOM = 0;
    bool SYMBOL_WALUTY = true;
    QString STOPKA_LOGO;
    QString TLO_LOGO;
    int STOPKA_ALIGN = 2;       // 1 left, 2 centre, 3 right
    int STOPKA_LOGO_ALIGN = 1;
    QString WYSTAWIL;

    bool operator==(const UstawieniaFaktury&) const = default;
};

// Fills the settings from one row of USTAWIENIA: the columns it names are read (a missing column
// reads as empty or 0), a tax summing or calculation kind other than 2 becomes 1, an alignment of
// 0 its default, and SYMBOL_WALUTY is true only for 1. The tax number has no column and stays.
void WczytajUstawieniaFakturyZWiersza(const QSqlRecord& wiersz, UstawieniaFaktury& ustawienia);
// Fills gUstawieniaFaktury from the first row of USTAWIENIA through the data module's first
// scratch query. False, with the settings unchanged, when the query fails or finds no row.
bool WczytajUstawieniaFaktury(TDataModuleFak& dm);

struct NumerDokumentu {
    int rodzaj = 0;
    int numer = 0;
    QString prefiks;
    QString sufiks;

    bool operator==(const NumerDokumentu&) const = default;
};
using NumeryDokumentow = QList<NumerDokumentu>;

struct Waluta {
    QString nazwa;
    QString KOD;
    double KURS_SREDNI = 0.0;
    double KURS_KUPNA = 0.0;
    double KURS_SPRZEDAZY = 0.0;

    bool operator==(const Waluta&) const = default;
};
using Waluty = QList<Waluta>;

// The name of a document type: a prefix from the advance kind (long or short form) and the kind.
QString NazwaTypuDokumentu(int typDokumentu, int zaliczkowa, bool dlugaForma);
// Count of gWaluty and its element i (0-based, below the count).
int LiczbaWalut();
Waluta& PobierzWalute(int i);
// Sets the three rates of the first currency whose code equals `kod`; false when none has it.
bool UstawKursyWaluty(Waluty& waluty, const QString& kod, double sredni, double kupna, double sprzedazy);

// Display texts of invoice and payment columns.
QString TekstOkresuCyklicznego(int miesiecy);                 // 1 "miesiąc" ... 12 "rok"; else empty
QString TekstMiesiacaStartu(int miesiac, const QString& rok); // "03-2024"
QString TekstTypuPrzelewu(int typ);                           // 1 "Blankiet", 2 "ZUS", 3 "US"
QString TekstWplaty(int wplata);                              // 1 "Tak"
QString TekstDatyFaktury(const QDateTime& data);              // "dd-MM-yyyy" from day 100 on

// ---------------------------------------------------------------------------------------------
// Program-wide instances, alive for the whole run (constructed in this order).

extern _ReceptyWymiary gWymiary1;               // "zestaw 1"
extern _ReceptyWymiary gWymiary2;               // "zestaw 2"
extern _ReceptyWymiary gWymiary3;               // "zestaw 3"
extern _ReceptaParamZestawy gSzablonyRecept;    // layout templates; nothing fills it
extern _WystawcyLista gWystawcy;
extern _BadaniaTypyLista gBadaniaTypy;
extern eReceptyLista gEReceptyLista;
extern QStringList gListaTekstow;
// The twelve month names in the genitive ("stycznia" ... "grudnia"), January first: dates in words.
extern const QStringList gNazwyMiesiecy;
extern UstawieniaFaktury gUstawieniaFaktury;
extern NumeryDokumentow gNumeryDokumentow;
extern Waluty gWaluty;

// The same instances under the names the printouts use.
inline _ReceptyWymiary& gZestawWymiarow1 = gWymiary1;
inline _ReceptyWymiary& gZestawWymiarow2 = gWymiary2;
inline _ReceptyWymiary& gZestawWymiarow3 = gWymiary3;
inline _ReceptaParamZestawy& gZestawyParam = gSzablonyRecept;
inline eReceptyLista& gERecepty = gEReceptyLista;
inline UstawieniaFaktury& gUstawieniaDokumentow = gUstawieniaFaktury;
