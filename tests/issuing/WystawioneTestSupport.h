// Issued prescriptions for the drawing tests: a full sample record, a layout set built in code,
// and pages of one to three prescriptions drawn into a PDF at a chosen resolution (margins 0, so a
// dot of the drawing is a pixel of the page rendered at the same resolution).
#pragma once

#include "data/RekordyRecept.h"
#include "data/Ustawienia.h"
#include "issuing/GeometriaRecepty.h"
#include "issuing/Plotno.h"
#include "support/PdfTools.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QRectF>
#include <functional>

#include <gtest/gtest.h>

namespace wystawione {

inline _LekInfo lek(const QString& nazwa, const QString& odplatnosc = QStringLiteral("30%"))
{
    _LekInfo l;
    l.nazwa = nazwa;
    l.Postac = QStringLiteral("tabletki powlekane");
    l.Dawka = QStringLiteral("20 mg");
    l.IloscWOpakowaniu = QStringLiteral("28");
    l.Ilosc = QStringLiteral("2");
    l.JednostkaMiary = QStringLiteral("op.");
    l.Dawakowanie = QStringLiteral("1 x dziennie wieczorem");
    l.odplatnosc = odplatnosc;
    return l;
}

// A prescription with every field the drawings read, Polish letters in names and places.
inline _ReceptaInfo recepta()
{
    _ReceptaInfo r;
    r.Wymiary = _ReceptyWymiary(1);
    r.Pacjent.imie = QStringLiteral("Żaneta");
    r.Pacjent.nazwisko = QStringLiteral("Gęślińska");
    r.Pacjent.pesel = QStringLiteral("44051401458");
    r.Pacjent.data_ur = QDate::currentDate().addYears(-72).addDays(-10).toString(QStringLiteral("dd-MM-yyyy"));
    r.Pacjent.ulica = QStringLiteral("Źródlana");
    r.Pacjent.numerDomu = QStringLiteral("7");
    r.Pacjent.mumerMieszkania = QStringLiteral("3");
    r.Pacjent.kod = QStringLiteral("93-120");
    r.Pacjent.miejscowosc = QStringLiteral("Łódź");
    r.Wystawca.Nazwa1 = QStringLiteral("NZOZ Przychodnia Łódź Zdrój");
    r.Wystawca.Nazwa2 = QStringLiteral("Ćwiczeń Śląskich sp. z o.o.");
    r.Wystawca.Nazwa3 = QStringLiteral("ul. Świętokrzyska 12");
    r.Wystawca.Nazwa4 = QStringLiteral("90-001 Łódź");
    r.Wystawca.Nazwa5 = QStringLiteral("tel. 42 630 12 34");
    r.Wystawca.Nazwa6 = QStringLiteral("NIP 725-000-00-00");
    r.Wystawca.REGON = QStringLiteral("123456785");
    r.Wystawca.LekarzImie = QStringLiteral("Paweł");
    r.Wystawca.LekarzaNaz = QStringLiteral("Jaśkiewicz");
    r.Wystawca.LekarzOpis = QStringLiteral("specjalista chorób wewnętrznych");
    r.Wystawca.LekarzPWZ = QStringLiteral("1234567");
    r.Wystawca.LekarzPWZDopisek = QStringLiteral("lekarz");
    r.Wystawca.NIL_POKAZKODY = 1;
    r.numer = QStringLiteral("0822000100000000000106");
    r.typRecepty = QStringLiteral("Rp");
    r.data = QDateTime(QDate(2026, 12, 11), QTime(0, 0));
    r.data_realizacji = QDateTime(QDate(2026, 12, 20), QTime(0, 0));
    r.Realizacja = true;
    r.proF = true;
    r.uprawnienia = QStringLiteral("IB - inwalida wojenny");
    r.Leki = {lek(QStringLiteral("Atorwastatyna Żółć")), lek(QStringLiteral("Ramipril Śnieżka"), QStringLiteral("R"))};
    return r;
}

// The sample with its own PESEL, PWZ and REGON for slot k (0, 1 or 2), so every code differs.
inline _ReceptaInfo recepta(int k)
{
    _ReceptaInfo r = recepta();
    r.Pacjent.pesel = QStringList{QStringLiteral("44051401458"), QStringLiteral("02270803628"),
                                  QStringLiteral("85121512345")}.at(k);
    r.Wystawca.LekarzPWZ = QStringList{QStringLiteral("1234567"), QStringLiteral("2345678"), QStringLiteral("3456789")}.at(k);
    r.Wystawca.REGON = QStringList{QStringLiteral("123456785"), QStringLiteral("234567890"), QStringLiteral("345678901")}.at(k);
    return r;
}

// Text styles of a layout set: a font height and offset in mm, alignment, inset, bold; bars of a
// barcode with their height.
inline _ReceptaParamItem styl(double wielkosc, double y, int wyrownanie = 0, double x = 3.0, bool pogrubiona = false)
{
    _ReceptaParamItem s;
    s.Wielkosc = wielkosc;
    s.Y = y;
    s.Wyrownanie = wyrownanie;
    s.X = x;
    s.Pogrubiona = pogrubiona;
    return s;
}

inline _ReceptaParamItem kreski(double y, double wysokosc)
{
    _ReceptaParamItem s = styl(3.5, y, 1);
    s.Wysokosc = wysokosc;
    return s;
}

// A set whose elements do not overlap on the default dimensions of "zestaw 1". Every text item
// has a size of its own, a tenth of a millimetre from every other (two dots and more at 600 dpi),
// so an item drawn in another item's style shows in the height of its words.
inline _ReceptaParamSet zestaw(const QString& nazwa = QStringLiteral("Domyślny"))
{
    _ReceptaParamSet z;
    z.Nazwa = nazwa;
    z.FormatDaty = QStringLiteral("dd.X.rrrr");
    z.KolorLinii = 0;
    z.GruboscLinii = 0.3;
    z.KolorLiniiPrzerywanej = 0;
    z.GruboscLiniiPrzerywanej = 0.1;
    z.DlugoscKreski = 0.5;
    auto& p = z.Pozycje;
    p[0] = styl(4, 0.6, 0, 3, true);
    p[14] = styl(2.9, 0.6, 2);
    for (int i = 17; i <= 22; ++i) // provider lines 3.3, 3.2, 3.1, 3.0, 2.8, 2.7
        p[i] = styl(i <= 20 ? 5 - 0.1 * i : 4.9 - 0.1 * i, i == 17 ? 6 : 0, 1);
    p[23] = kreski(5, 5);
    p[24] = styl(2.6, 0, 1);
    p[1] = styl(2.5, 0.6);
    p[2] = styl(2.4, 0.6);
    p[25] = styl(3.9, 3.5);
    p[26] = styl(3.7, 0.2);
    p[27] = styl(3.6, 0.2);
    p[30] = kreski(7.5, 5);
    p[31] = styl(2.3, 0, 1);
    p[3] = styl(3.4, 0.6);
    p[28] = styl(3.5, 0.6, 0, 15);
    p[29] = styl(2.2, 0.6, 2);
    p[4] = styl(5, 0.6, 0, 3, true);
    p[8] = styl(2.1, 0.6, 1, 1);
    p[6] = styl(2.0, 0.6, 1, 1);
    p[7] = styl(1.9, 3.3, 1, 1);
    p[40] = styl(4.1, 7, 1, 1, true);
    for (int i = 41; i <= 48; ++i) // drug lines 3.8, 4.2, 4.3, ... 4.8
        p[i] = styl(i == 41 ? 3.8 : 0.1 * i, 0.2, i == 43 ? 2 : 0);
    p[41].Y = 9;
    p[49] = styl(5.2, 9, 1, 1);
    p[15] = kreski(3, 6);
    p[16] = styl(1.8, 0, 1);
    p[9] = styl(1.1, 0.6);
    p[37] = styl(4.9, 4.5);
    p[10] = styl(1.7, 0.6);
    p[38] = styl(5.1, 4.5);
    p[11] = styl(1.3, 0.6, 1);
    p[32] = styl(5.3, 4, 1);
    p[33] = styl(1.2, 0.2, 1);
    p[34] = styl(5.4, 0.2, 1);
    p[35] = kreski(7, 4);
    p[36] = styl(1.4, 0, 1);
    p[12] = styl(1.6, 3.2);
    p[13] = styl(1.5, 0.6);
    return z;
}

// One slot of a page: the prescription and how the slot is drawn.
struct Slot {
    _ReceptaInfo recepta;
    int ramka = 1;
    bool kodPesel = true;
    int pozycja = 0; // 0: its place on the page
};

// The signature both drawings share (the slot call of the print window).
using Rysownik = std::function<void(const _ReceptaInfo&, Plotno&, double W, double H, double dpm, double scale,
                                    int alignH, int alignV, double offX, double offY, int pozycja, int liczba,
                                    int ramka, bool kodPesel)>;

struct Strona {
    int dpi = 300;
    bool pozioma = false; // landscape A4: three slots fit side by side
    int alignH = 0;
    int alignV = 0;
    bool drukowanie = true; // the printed page; false: the preview picture
};

// The program-wide switches the drawings read (overprint, bold printing, layout sets), put back
// after each test.
class GlobalneWydruku : public ::testing::Test {
protected:
    void TearDown() override
    {
        gNadrukSwDane = gNadrukSwKod = gNadrukLekarzDane = gNadrukLekarzKod = false;
        gUzyjBold = false;
        gZestawyParam.clear();
    }
};
template <typename P>
class GlobalneWydrukuP : public GlobalneWydruku, public ::testing::WithParamInterface<P> {};

// Dots per millimetre as the print window measures them: dots / whole millimetres of the page.
inline double dpmStrony(const QPdfWriter& w) { return double(w.width()) / w.widthMM(); }

// Draws the slots of one page side by side, each shifted right by its slot's form width.
inline QString pdf(const QString& nazwa, const QList<Slot>& sloty, const Rysownik& rysuj, const Strona& s = {})
{
    const QString plik = testenv::path(nazwa);
    QPdfWriter w(plik);
    w.setResolution(s.dpi);
    w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), s.pozioma ? QPageLayout::Landscape : QPageLayout::Portrait,
                                QMarginsF(0, 0, 0, 0)));
    QPainter p(&w);
    Plotno plotno(p, s.drukowanie);
    const double dpm = dpmStrony(w);
    for (int k = 0; k < sloty.size(); ++k) {
        const Slot& sl = sloty.at(k);
        rysuj(sl.recepta, plotno, w.width(), w.height(), dpm, 1.0, sloty.size() > 1 ? 0 : s.alignH, s.alignV,
              k * sl.recepta.Wymiary.SzerRec * dpm, 0, sl.pozycja > 0 ? sl.pozycja : k + 1, int(sloty.size()), sl.ramka, sl.kodPesel);
    }
    p.end();
    testenv::keepToLookAt(plik, nazwa); // every PDF drawn
    return plik;
}

inline double dpmA4(int dpi, bool pozioma = false)
{
    QPdfWriter w(testenv::path(QStringLiteral("miara.pdf")));
    w.setResolution(dpi);
    w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), pozioma ? QPageLayout::Landscape : QPageLayout::Portrait,
                                QMarginsF(0, 0, 0, 0)));
    return dpmStrony(w);
}

// Codes zbar finds in the picture, digits only, sorted; interleaved codes from 4 digits, so the
// preview's shortest placeholder counts too.
inline QStringList kody(const QImage& obraz)
{
    QStringList out;
    for (const QString& k : pdftools::zbar(obraz, {QStringLiteral("-Si25.min-length=4")}))
        out << k.section(QLatin1Char(':'), 1);
    out.sort();
    return out;
}
// The same for a page of the PDF.
inline QStringList kody(const QString& plik, int dpi) { return kody(pdftools::pdfPage(plik, dpi)); }

// Where the millimetres put a centred form with margins on a portrait A4 page of u dots a
// millimetre, every position truncated toward zero: what the pixel tests hold the drawing to.
struct Miary {
    int X, Y, Wd, Hd, ySw, yPac, yDat, yDatW, yDatR;
};
inline Miary miaryWysrodkowane(const _ReceptyWymiary& w, double u)
{
    Miary m;
    m.X = T(T(T((210 * u - w.SzerRec * u) * 0.5)) + w.MargX * u); // the page is 210 mm of u dots
    m.Y = T(w.MargY * u);
    m.Wd = T(w.SzerRec * u);
    m.Hd = T(w.WysRec * u);
    m.ySw = T(m.Y + w.WysRamkaSw * u);
    m.yPac = T(m.Y + (w.WysRamkaSw + w.PacWys) * u);
    m.yDat = T(m.Y + (w.WysRec - w.WysRamkiDataW - w.WysRamkiDataR) * u);
    m.yDatW = T(m.yDat + w.WysRamkiDataW * u);
    m.yDatR = T(m.yDatW + w.WysRamkiDataR * u);
    return m;
}

inline bool ciemny(const QImage& img, int x, int y)
{
    return x >= 0 && y >= 0 && x < img.width() && y < img.height() && qGray(img.pixel(x, y)) < 128;
}

// A line g dots thick centred on level y (an even width's extra dot above), read at column x:
// exactly its g rows are dark there.
inline void oczekujPoziomej(const QImage& img, int y, int x, int g, const std::string& co)
{
    for (int k = 0; k < g; ++k)
        EXPECT_TRUE(ciemny(img, x, y - g / 2 + k)) << co << " " << k;
    EXPECT_FALSE(ciemny(img, x, y - g / 2 - 1)) << co;
    EXPECT_FALSE(ciemny(img, x, y - g / 2 + g)) << co;
}
// The same for a vertical line at column x, read on row y.
inline void oczekujPionowej(const QImage& img, int x, int y, int g, const std::string& co)
{
    for (int k = 0; k < g; ++k)
        EXPECT_TRUE(ciemny(img, x - g / 2 + k, y)) << co << " " << k;
    EXPECT_FALSE(ciemny(img, x - g / 2 - 1, y)) << co;
    EXPECT_FALSE(ciemny(img, x - g / 2 + g, y)) << co;
}

// The text of the PDF with all whitespace runs made single blanks.
inline QString tekst(const QString& plik)
{
    return pdftools::pdfText(plik).simplified();
}

// Every word of the page with its box in dots at `dpi` (pdftotext -bbox), in reading order.
struct Slowo {
    QString tekst;
    QRectF ramka;
};
inline QList<Slowo> slowa(const QString& plik, int dpi)
{
    const QString xml = QString::fromUtf8(pdftools::run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), plik,
                                                                                   QStringLiteral("-")}));
    static const QRegularExpression re(QStringLiteral(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
    QList<Slowo> out;
    const double k = dpi / 72.0;
    for (auto it = re.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        out.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble() * k, m.captured(2).toDouble() * k),
                                          QPointF(m.captured(3).toDouble() * k, m.captured(4).toDouble() * k))});
    }
    return out;
}

// The box of the first word equal to `tekst`; an empty box when there is none.
inline QRectF ramkaSlowa(const QList<Slowo>& s, const QString& tekst, int ktore = 0)
{
    for (const Slowo& w : s)
        if (w.tekst == tekst && ktore-- == 0)
            return w.ramka;
    return {};
}

} // namespace wystawione
