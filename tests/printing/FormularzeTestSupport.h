// Test pages of prescription forms: sample print entries of every kind and a page of one, three or
// six slots drawn the way the page drawing places them, into a 600-dpi PDF with margins 0.
#pragma once

#include "data/NumeryRecepty.h"
#include "printing/ElementyFormularza.h"
#include "platform/units/Units.h"
#include "printing/RysujRecepte.h"
#include "support/PdfTools.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <functional>

namespace formularze {

constexpr int kDpi = 600;
constexpr double kEkranPpi = 96.0; // the screen the code scale is measured against

// A prescription number of 22 digits with a valid check digit; `rpw` puts a 9 in place 21.
inline QString numer(const QString& poczatek = QStringLiteral("08220001000000000001"), bool rpw = false)
{
    const QString bez = poczatek.left(20) + (rpw ? QStringLiteral("9") : QStringLiteral("0"));
    return DopiszCyfreKontrolna(bez);
}

inline QString rtfPieczatki()
{
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fcharset238 Tahoma;}}"
                          "\\pard\\qc\\f0\\fs20 NZOZ Przychodnia \\'a3\\'f3d\\'9f Zdr\\'f3j\\par "
                          "ul. \\'8cwi\\'eatokrzyska 12, 90-001 \\'a3\\'f3d\\'9f\\par }");
}

// A cash deposit on a transfer slip, from the payer "Żaneta Gęślińska" to a Łódź practice.
inline _PrzelewDane daneWplaty()
{
    _PrzelewDane d(QDate(2024, 3, 15));
    d.rodzaj = RodzajWydruku::Przelew;
    d.nazwaOdbiorcy = QStringLiteral("Przychodnia Zdrowia Łódź");
    d.nazwaOdbiorcyCd = QStringLiteral("ul. Piotrkowska 100");
    d.rachunekOdbiorcy = QStringLiteral("12 1020 3040 5060 7080 9010 1112");
    d.rachunekZleceniodawcy = QStringLiteral("98 7654 3210 9876 5432 1098 7654");
    d.nazwaZleceniodawcy = QStringLiteral("Żaneta Gęślińska\r\nul. Źródlana 7\r\n93-120 Łódź");
    d.tytulem = QStringLiteral("Opłata za wizytę");
    d.tytulemCd = QStringLiteral("marzec 2024");
    d.kwota = 1234.56;
    d.waluta = QStringLiteral("PLN");
    d.trybPola04 = 1;
    return d;
}

// A full entry of the given kind, as the print launch makes it.
inline _DaneRecepty wpis(int rodzaj)
{
    _DaneRecepty r;
    r.recepty_puste = rodzaj;
    r.numerRecepty = numer();
    r.sw_regon = QStringLiteral("123456785");
    r.sw_nazwa = QStringLiteral("NZOZ Przychodnia Łódź Zdrój");
    r.sw_linia1 = QStringLiteral("ul. Świętokrzyska 12");
    r.sw_linia2 = QStringLiteral("90-001 Łódź");
    r.DANE_SW_RTF = rtfPieczatki();
    r.PacjentDane = QStringLiteral("Żaneta Gęślińska");
    r.PacjentUlica = QStringLiteral("ul. Źródlana 7 m. 3");
    r.PacjentAdres = QStringLiteral("93-120 Łódź");
    r.PacjentPESEL = QStringLiteral("44051401359");
    r.PacjentAdnotacja = QStringLiteral("IB");
    r.lek_nazwa = QStringLiteral("lek. Paweł Jaśkiewicz");
    r.lek_spec = QStringLiteral("specjalista chorób wewnętrznych");
    r.lek_pwz = QStringLiteral("1234567");
    r.lek_telefon = QStringLiteral("426301234");
    return r;
}

inline _DaneRecepty okladka(int rodzaj, bool pokwitowanie)
{
    _DaneRecepty r = wpis(rodzaj);
    r.okladka = true;
    r.zPokwitowaniem = pokwitowanie;
    r.numerRecepty = numer(QStringLiteral("08220001000000000001"));
    r.numerOstatni = numer(QStringLiteral("08220001000000000100"));
    r.liczbaWBloczku = QStringLiteral("100");
    r.nrBloczka = 3;
    r.liczbaBloczkow = 5;
    return r;
}

// Slot options as the print window sets them by default, with lines and captions on.
inline _Blankiet blankiet(const _DaneRecepty& r)
{
    _Blankiet b;
    b.recepta = r;
    b.rysujLinie = true;
    b.drukujPWZ = true;
    b.stopka1 = QStringLiteral("wydruk własny – Łódź");
    return b;
}

// The page drawing's measures at 600 dpi (X0 = 70, Y0 = 71, W = 2196).
inline int X0(const UstawieniaFormularza& u) { return units::mmToDotsTruncated(u.gRecDrukMargX, kDpi); }
inline int Y0(const UstawieniaFormularza& u) { return units::mmToDots(u.gRecDrukMargY, kDpi); }
inline int Wf(const UstawieniaFormularza& u) { return units::mmToDotsTruncated(u.gRecDrukSzerokosc, kDpi); }

// Draws the slots of one page (one entry per slot, up to three in a row) into a 600-dpi PDF with
// margins 0: one form a page on A4 portrait with width 0, three on A4 landscape with W.
inline void strona(QPainter& p, const QList<_Blankiet>& sloty, const UstawieniaFormularza& u)
{
    const bool jeden = sloty.size() == 1;
    for (int k = 0; k < sloty.size(); ++k)
        RysujRecepte(sloty.at(k), p, X0(u), Y0(u), 0, k, kDpi, kDpi / kEkranPpi, jeden ? 0 : Wf(u), u);
}

inline QString pdf(const QString& nazwa, const QList<QList<_Blankiet>>& strony,
                   const UstawieniaFormularza& u = UstawieniaFormularza())
{
    const QString plik = testenv::path(nazwa);
    QPdfWriter w(plik);
    w.setResolution(kDpi);
    const bool jeden = !strony.isEmpty() && strony.first().size() == 1;
    w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), jeden ? QPageLayout::Portrait : QPageLayout::Landscape,
                                QMarginsF(0, 0, 0, 0)));
    QPainter p(&w);
    for (int i = 0; i < strony.size(); ++i) {
        if (i > 0)
            w.newPage();
        strona(p, strony.at(i), u);
    }
    p.end();
    // To look at the pages: VELSANO_PODGLAD=<folder> keeps a copy of every PDF drawn.
    const QString podglad = qEnvironmentVariable("VELSANO_PODGLAD");
    if (!podglad.isEmpty()) {
        static int n = 0;
        QFile::copy(plik, QStringLiteral("%1/%2-%3").arg(podglad).arg(++n, 3, 10, QLatin1Char('0')).arg(nazwa));
    }
    return plik;
}

// Codes zbar finds, digits only, sorted.
inline QStringList kody(const QImage& img)
{
    QStringList out;
    for (const QString& k : pdftools::zbar(img))
        out << k.section(QLatin1Char(':'), 1);
    out.sort();
    return out;
}

// Codes of the one-form page at `dpi`: only the form's area is rasterised (with room around it).
inline QString kodyFormularza(const QString& plik, int dpi)
{
    return kody(pdftools::pdfPage(plik, dpi, 1, false, QSizeF(105, 212))).join(u' ');
}

inline bool ciemny(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; }

// The lowest row with ink in the box, or -1.
inline int najnizszyCiemny(const QImage& img, const QRect& box)
{
    for (int y = box.bottom(); y >= box.top(); --y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (ciemny(img, x, y))
                return y;
    return -1;
}

} // namespace formularze
