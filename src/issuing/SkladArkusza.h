// Which issued documents go on which printer sheet, at which slot, with which options: the
// preparation of each document from the print window's choices, the drawer of each mode, the
// preview picture of one sheet and its fit into the preview box, and the printed pages as a page
// source. No widgets: the print window reads its controls into OpcjeArkusza and calls these.
#pragma once

#include "data/RekordyRecept.h"
#include "issuing/Plotno.h"
#include "printing/ZrodloStron.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

enum class TrybDokumentow { Wystawione, ERecepty, ESkierowania };

// The window's choices for one preview or print.
struct OpcjeArkusza {
    TrybDokumentow tryb = TrybDokumentow::Wystawione;
    int naKartce = 1;          // documents a sheet, 1 to 3
    int alignH = 0;            // horizontal alignment (0 whenever more than one goes on a sheet)
    int alignV = 0;
    int ramka = 0;             // 0 none, 1 outline, 2 corner crosses
    bool pesel = false;        // PESEL flag of the mode
    bool nadruk = false;       // overprint onto ready-made forms (issued prescriptions only)
    bool pokazAdres = false, pokazTelefon = false, pokazBadaniaWykonane = false, pokazWynikiBadan = false,
         pokazZalaczniki = false;
    _ReceptyWymiary zestaw;    // the chosen dimensions set
    _PacjentInfo pacjent;
    _ReceptaWystawcaInfo wystawca;
};

// The printable page of the printer in dots and its dots per millimetre.
struct GeometriaStrony {
    double szerokosc = 0;
    double wysokosc = 0;
    double punktowNaMm = 0;
    bool poprawna() const { return szerokosc >= 1 && wysokosc >= 1 && punktowNaMm > 0; }
};

// The dimensions set of an item of the window's list: 0, 1, 2 the three program-wide sets, any
// other index (no selection) the first.
const _ReceptyWymiary& WybranyZestawWymiarow(int indeks);
// Issued prescriptions of the list, or entries of gERecepty in the sheet modes.
int LiczbaDokumentow(TrybDokumentow tryb, const _ReceptyLista& lista);
// Brings a document up to date before it is drawn: patient, issuer and dimensions set copied in;
// the five display flags from the window when printing (every mode) or previewing e-referrals;
// overprint as chosen for issued prescriptions, off for the sheets.
void PrzygotujDokument(_ReceptaInfo& dokument, const OpcjeArkusza& opcje, bool drukowanie);

// The slot call: recepta, canvas, area width and height in dots, dots per mm, scale, alignment,
// offsets, entry index (information sheets only), position 1-3, documents a sheet, frame, PESEL.
using RysownikDokumentu = std::function<void(const _ReceptaInfo&, Plotno&, double, double, double, double, int, int,
                                             double, double, int, int, int, int, bool)>;
// The drawer of a mode: issued prescription, e-prescription sheet or e-referral sheet.
RysownikDokumentu RysownikTrybu(TrybDokumentow tryb);

// The slots documents take, in order from document `od`: one each, but an e-prescription sheet
// whose prescriptions do not all fit above its statement goes on over as many slots as it needs
// (drawn by the mode's own drawer only; a drawer given in its place gets one slot a document);
// no more than `najwiecej` slots when it is not negative.
struct MiejsceDokumentu {
    int dokument = 0;
    int czesc = 0;
};
QList<MiejsceDokumentu> MiejscaDokumentow(const OpcjeArkusza& opcje, const _ReceptyLista& lista, int od = 0,
                                          bool czesci = true, int najwiecej = -1);

// The preview picture of the sheet that begins at document `pozycja`: a quarter of the printer's
// resolution, the documents of the sheet side by side, each prepared for the preview (issued
// prescriptions are changed in place in the list). An e-prescription sheet with a date that does
// not read shows in red why it will not be printed. A null image when there is nothing to show
// (no documents, or a page without size). `rysownik` replaces the mode's drawer when given.
QImage ObrazPodgladu(const OpcjeArkusza& opcje, const GeometriaStrony& strona, _ReceptyLista& lista, int pozycja,
                     const RysownikDokumentu& rysownik = {});

// Where the preview picture goes in a box: 15 dots in from its edges, the picture scaled to fit
// the rest, centred across the spare direction. Nothing to draw for an empty picture or a box of
// 30 dots or less either way.
struct DopasowaniePodgladu {
    bool rysuj = false;
    double ox = 0;
    double oy = 0;
    int dw = 0;
    int dh = 0;
};
DopasowaniePodgladu DopasujPodglad(const QSize& obraz, const QSize& pole);

// Keeps the preview file "podgladRecepty.bmp" in step with the picture: written (owner-only,
// through a temporary file) only when the picture differs from `ostatni`, which then takes it.
// A failed write changes nothing and is not reported: the picture on screen comes from memory.
void ZapiszPodgladJesliZmieniony(const QImage& obraz, QImage& ostatni, const QString& plik);

// What the user is told when issued prescriptions printed without some of their drugs:
// `pominiete` holds the drugs each prescription of `lista` left out, wholly or in part. A
// prescription is named by its place in the list when there are several, and by its number when
// it has one; the counts take their Polish forms, and a drug printed in part is said to be so.
// Empty when no drug was left out.
QString UwagaOPominietychLekach(const QList<PominieteLeki>& pominiete, const _ReceptyLista& lista);

// The printed pages: one document a page, or two or three side by side, horizontally aligned
// left. Documents are prepared for printing when the source is made (issued prescriptions in
// place in the list; the sheets all use `receptaE`). An e-prescription sheet with a date that
// does not read is left out, the others close up, and pominiete() names its dates. A drawer that
// fails stops the drawing of every later page and is told by blad().
class StronyDokumentow : public ZrodloStron {
public:
    StronyDokumentow(const OpcjeArkusza& opcje, const GeometriaStrony& strona, _ReceptyLista& lista,
                     _ReceptaInfo& receptaE, const QSize& kartka, const QPoint& poczatek, int dpi,
                     RysownikDokumentu rysownik = {});

    int iloscStron() const override;
    QSize rozmiarStrony() const override { return m_kartka; }
    QPoint poczatekDruku() const override { return m_poczatek; }
    int rozdzielczosc() const override { return m_dpi; }
    void rysujStrone(int numer, QPainter& painter) const override;

    // Empty while every drawer returned; else what went wrong.
    QString blad() const { return m_blad; }
    // The documents left out, one line for each date of theirs that does not read.
    QStringList pominiete() const { return m_pominiete; }
    // Issued prescriptions: for each of the list, the drugs its page, when last drawn, left out
    // for want of room (none when all fit or it was not drawn). Empty in the sheet modes.
    QList<PominieteLeki> pominieteLeki() const { return m_pominieteLeki; }

private:
    OpcjeArkusza m_opcje;
    GeometriaStrony m_strona;
    _ReceptyLista& m_lista;
    _ReceptaInfo& m_receptaE;
    QSize m_kartka;
    QPoint m_poczatek;
    int m_dpi;
    bool m_czesci;   // set before the drawer is taken over
    RysownikDokumentu m_rysownik;
    QList<MiejsceDokumentu> m_miejsca;
    QStringList m_pominiete;
    mutable QList<PominieteLeki> m_pominieteLeki;
    mutable QString m_blad;
};
