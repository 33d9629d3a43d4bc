// The print host: layout of a print job into pages, drawing of the form and receipt pages.
#include "printing/FormPrzelew.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/dialogs/WaitCursor.h"
#include "platform/fonts/WinFont.h"
#include "platform/printer/Printer.h"
#include "platform/shell/Screen.h"
#include "platform/units/DeviceMetrics.h"
#include "platform/units/InkMeter.h"
#include "printing/ElementyFormularza.h"
#include "printing/RysujPrzelew.h"
#include "printing/RysujRecepte.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QMap>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <optional>
#include <unordered_map>

TFormPrzelew* FormPrzelew = nullptr;

TFormPrzelew::TFormPrzelew(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("FormPrzelew"));
    RichViewEdit1.setDefaultFont(StylTekstu(0).font());
    RVPrint1.ustawMarginesy(QMarginsF(0, 0, 0, 0));
    // The page drawing draws on the sheet from the printable origin, as on the print's pages.
    RVPrint1.przedStrona = [this](int strona, QPainter& p, const QRect&, const QRect&) {
        p.translate(RVPrint1.poczatekDruku());
        RVPrint1PagePrepaint(strona, p);
    };
}

QTextCharFormat TFormPrzelew::StylTekstu(int numer)
{
    struct Styl {
        const char* kroj;
        double punkty;
        bool pogrubiony, kursywa, podkreslony;
        QColor kolor;
    };
    // "Normal text", "Heading", "Subheading", "Keywords", "Jump 1", "Jump 2", "ReceptaNumer".
    static const Styl style[] = {
        {"Tahoma", 10, false, false, false, Qt::black},      {"Tahoma", 10, false, false, true, Qt::black},
        {"Tahoma", 10, true, false, false, QColor(0, 0, 128)}, {"Arial", 10, false, true, false, QColor(128, 0, 0)},
        {"Arial", 10, false, false, true, QColor(0, 128, 0)},  {"Arial", 10, false, false, true, QColor(0, 128, 0)},
        {"Tahoma", 8, false, false, false, Qt::black},
    };
    const Styl& s = style[numer >= 0 && numer < int(std::size(style)) ? numer : 0];
    QTextCharFormat f;
    f.setFontFamilies({fonts::family(QString::fromUtf8(s.kroj))});
    f.setFontPointSize(s.punkty);
    f.setFontWeight(s.pogrubiony ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.kursywa);
    f.setFontUnderline(s.podkreslony);
    f.setForeground(s.kolor);
    return f;
}

QTextBlockFormat TFormPrzelew::StylAkapitu(int numer)
{
    QTextBlockFormat f;
    switch (numer) {
    case 1: f.setAlignment(Qt::AlignHCenter); break;   // "Centered"
    case 2: f.setAlignment(Qt::AlignLeft); break;      // "Left"
    case 3: f.setAlignment(Qt::AlignRight); break;     // "Right"
    case 4:                                            // "TableLEFT"
        f.setLeftMargin(10);
        f.setRightMargin(10);
        f.setTopMargin(10);
        break;
    default: f.setBottomMargin(4); break;              // "Paragraph Style"
    }
    return f;
}

void TFormPrzelew::UlozPrzelew()
{
    RichViewEdit1.clear();
    QTextCursor c(&RichViewEdit1);
    c.setBlockFormat(StylAkapitu(0));
    c.setBlockCharFormat(StylTekstu(0));
    QTextTableFormat tf;
    tf.setBorder(0);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    tf.setCellSpacing(2);
    tf.setCellPadding(1);
    tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 350), QTextLength()});
    tf.setProperty(kNazwaElementu, QStringLiteral("ss"));
    QTextTable* tabela = c.insertTable(1, 2, tf);
    // A cell starts with an empty line of its own (paragraph style 0); an item of paragraph -1
    // continues it, any other starts a new line.
    const auto komorka = [tabela](int kolumna) {
        QTextCursor k = tabela->cellAt(0, kolumna).firstCursorPosition();
        k.setBlockFormat(StylAkapitu(0));
        return k;
    };
    const auto dodaj = [](QTextCursor& k, const QString& tekst, int stylT, int stylA) {
        if (stylA >= 0)
            k.insertBlock(StylAkapitu(stylA), StylTekstu(stylT));
        else if (k.block().length() <= 1)   // an empty line takes the height of its item's style
            k.setBlockCharFormat(StylTekstu(stylT));
        k.insertText(tekst, StylTekstu(stylT));
    };
    QTextCursor pierwsza = komorka(0);
    dodaj(pierwsza, QString(), 1, -1);
    QTextCursor druga = komorka(1);
    if (przelew.przekaz == 1) {
        for (int i = 0; i < 5; ++i)
            dodaj(druga, QString(), 1, 2);
        if (!przelew.adresat.isEmpty()) {
            dodaj(druga, QStringLiteral("Adresat:"), 1, 0);
            for (const QString& linia : przelew.adresat.split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r"))))
                dodaj(druga, linia, 0, 2);
        }
    } else {
        dodaj(druga, QString(), 1, -1);
    }

    // The page drawing under the table draws at the printer's resolution and settings.
    QPrinter& drukarka = printer::current();
    ustawienia = UstawieniaFormularzaZUstawien();
    dpiEkranu = shell::screenDpi();
    ZmierzUrzadzenie(drukarka);
    RVPrint1.ustawDokument(&RichViewEdit1);
    RVPrint1.formatuj(drukarka);
}

void TFormPrzelew::UstawDanePrzelewu(_PrzelewDane dane)
{
    przelew = std::move(dane);
}

void TFormPrzelew::ZmierzUrzadzenie(const QPagedPaintDevice& urzadzenie)
{
    const QPageLayout uklad = urzadzenie.pageLayout();
    const int rozdzielczosc = urzadzenie.logicalDpiX();
    const QRect kartka = uklad.fullRectPixels(rozdzielczosc);
    const QRect druk = printer::printableRect(uklad, rozdzielczosc);
    dpiX = rozdzielczosc;
    dpiY = urzadzenie.logicalDpiY();
    szerokoscFizyczna = kartka.width();
    wysokoscFizyczna = kartka.height();
    marginesFizycznyX = druk.left();
    marginesFizycznyY = druk.top();
    szerokoscDruku = druk.width();
    wysokoscDruku = druk.height();
}

void TFormPrzelew::UlozStrony(int naStronie, bool rpwWeterynaryjne, bool pokwitowanieOdbioru)
{
    // The orientation goes on the printer before it is measured: the second row and the pink
    // sheet are placed from the page as it will print.
    if (naStronie == 3)
        printer::setOrientation(QPageLayout::Landscape);
    else if (naStronie == 6)
        printer::setOrientation(QPageLayout::Portrait);
    UlozStrony(printer::current(), naStronie, rpwWeterynaryjne, pokwitowanieOdbioru);
}

void TFormPrzelew::UlozStrony(const QPagedPaintDevice& urzadzenie, int naStronie, bool rpwWeterynaryjne,
                              bool pokwitowanieOdbioru)
{
    tloRpw = rpwWeterynaryjne;
    naStronieDruku = naStronie;
    // The pages are drawn from the settings as they stand now, also if they change later.
    ustawienia = UstawieniaFormularzaZUstawien();
    dpiEkranu = shell::screenDpi();
    ZmierzUrzadzenie(urzadzenie);
    liczbaStron = LiczbaStronFormularzy(int(lista.recepty.size()), naStronieDruku, lista.naStronie, lista.stos,
                                        std::max(1, naPaczke));
    // A payment-slip job is one page of slips, whatever the print list holds.
    if (przelew.rodzaj == RodzajWydruku::Przelew || przelew.rodzaj == RodzajWydruku::Zus)
        liczbaStron = 1;
    pokwitowania = pokwitowanieOdbioru ? PokwitowaniaListy(lista) : QList<PokwitowanieZestawu>();
}

MiaryStrony TFormPrzelew::Miary() const
{
    return WyznaczMiaryStrony(dpiX, wysokoscDruku, marginesFizycznyY, ustawienia.gRecDrukSzerokosc,
                              ustawienia.gRecDrukMargX, ustawienia.gRecDrukMargY, ustawienia.gOdstepDrugiejLiniiRecept);
}

namespace {

// Whether a brush leaves ink on white paper: not empty, not clear, not white.
bool zostawiaTusz(const QBrush& b)
{
    if (b.style() == Qt::NoBrush)
        return false;
    if (b.style() != Qt::SolidPattern)
        return true;
    const QColor c = b.color();
    return c.alpha() > 0 && c.rgb() != QColor(Qt::white).rgb();
}

// The rectangle of an image's pixels that leave ink (not clear, not white) within `zrodlo`;
// empty for a blank image.
QRectF tuszObrazu(const QImage& obraz, const QRectF& zrodlo)
{
    const QRect z = zrodlo.toAlignedRect().intersected(obraz.rect());
    const QImage o = obraz.convertToFormat(QImage::Format_ARGB32);
    int lewa = INT_MAX, prawa = -1, gora = INT_MAX, dol = -1;
    for (int y = z.top(); y <= z.bottom(); ++y) {
        const QRgb* linia = reinterpret_cast<const QRgb*>(o.constScanLine(y));
        for (int x = z.left(); x <= z.right(); ++x) {
            const QRgb p = linia[x];
            if (qAlpha(p) == 0 || (p | 0xFF000000u) == 0xFFFFFFFFu)
                continue;
            lewa = std::min(lewa, x);
            prawa = std::max(prawa, x);
            gora = std::min(gora, y);
            dol = std::max(dol, y);
        }
    }
    if (prawa < 0)
        return {};
    return QRectF(QPointF(lewa, gora), QPointF(prawa + 1, dol + 1));
}

// A paint device that prints nothing: it keeps the rectangles, in its dots, where a drawing would
// leave ink beyond `obszar` (ink wholly inside it is let go). White and clear drawing (the quiet
// zone behind a code, a whitened stretch of a line) leaves none; text counts with its glyphs'
// outlines (their bounding rects, handed over by the text calls that know their glyphs), an image
// with its inked pixels.
class MiernikTuszu : public QPaintDevice, public units::InkMeter {
public:
    MiernikTuszu(int dpi, QSize rozmiar, QRect obszar) : m_dpi(dpi), m_rozmiar(rozmiar), m_obszar(obszar) {}
    std::vector<QRect> tusz;

    QPaintEngine* paintEngine() const override { return &m_silnik; }

    void textInk(const QPainter& malarz, const QRectF& r) override
    {
        const QPen pen = malarz.pen();
        if (pen.style() != Qt::NoPen && zostawiaTusz(pen.brush()))
            dodaj(malarz, r);
    }
    bool matters(const QPainter& malarz, const QRectF& r) const override
    {
        const QRect d = wKropkach(malarz, r);
        return !d.isEmpty() && !m_obszar.contains(d);
    }

protected:
    int metric(PaintDeviceMetric m) const override { return units::deviceMetric(m, m_rozmiar, m_dpi); }

private:
    // The dots a rectangle of the painter's coordinates covers, within its clip.
    static QRect wKropkach(const QPainter& malarz, QRectF r)
    {
        if (malarz.hasClipping())
            r &= malarz.clipBoundingRect();
        if (r.isEmpty())
            return {};
        return malarz.combinedTransform().mapRect(r).toAlignedRect();
    }
    void dodaj(const QPainter& malarz, const QRectF& r)
    {
        const QRect d = wKropkach(malarz, r);
        if (!d.isEmpty() && !m_obszar.contains(d))
            tusz.push_back(d);
    }

private:
    class Silnik : public QPaintEngine {
    public:
        explicit Silnik(MiernikTuszu& m) : QPaintEngine(AllFeatures), m_miernik(m) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState&) override {}

        void drawPath(const QPainterPath& sciezka) override { ksztalt(sciezka.boundingRect(), true); }
        void drawRects(const QRectF* r, int n) override
        {
            for (int i = 0; i < n; ++i)
                ksztalt(r[i], true);
        }
        void drawRects(const QRect* r, int n) override
        {
            for (int i = 0; i < n; ++i)
                ksztalt(QRectF(r[i]), true);
        }
        void drawPolygon(const QPointF* p, int n, PolygonDrawMode tryb) override
        {
            ksztalt(QPolygonF(QList<QPointF>(p, p + n)).boundingRect(), tryb != PolylineMode);
        }
        void drawPolygon(const QPoint* p, int n, PolygonDrawMode tryb) override
        {
            ksztalt(QPolygonF(QPolygon(QList<QPoint>(p, p + n))).boundingRect(), tryb != PolylineMode);
        }
        void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& zrodlo) override
        {
            drawImage(r, pm.toImage(), zrodlo, Qt::AutoColor);
        }
        void drawImage(const QRectF& r, const QImage& obraz, const QRectF& zrodlo, Qt::ImageConversionFlags) override
        {
            const QRectF t = tuszObrazu(obraz, zrodlo);
            if (t.isEmpty() || zrodlo.isEmpty())
                return;
            const double sx = r.width() / zrodlo.width(), sy = r.height() / zrodlo.height();
            dodaj(QRectF(r.left() + (t.left() - zrodlo.left()) * sx, r.top() + (t.top() - zrodlo.top()) * sy,
                         t.width() * sx, t.height() * sy));
        }
        void drawTiledPixmap(const QRectF& r, const QPixmap&, const QPointF&) override { dodaj(r); }

    private:
        // A shape filled with the brush and outlined with the pen.
        void ksztalt(QRectF r, bool wypelniony)
        {
            const QPen pen = painter()->pen();
            const bool obrys = pen.style() != Qt::NoPen && zostawiaTusz(pen.brush());
            if (obrys) {
                const double pol = std::max(1.0, pen.widthF()) / 2;
                dodaj(r.adjusted(-pol, -pol, pol, pol));
            } else if (wypelniony && zostawiaTusz(painter()->brush())) {
                dodaj(r);
            }
        }
        void dodaj(const QRectF& r) { m_miernik.dodaj(*painter(), r); }
        MiernikTuszu& m_miernik;
    };

    int m_dpi;
    QSize m_rozmiar;
    QRect m_obszar;
    mutable Silnik m_silnik{*this};
};

// How a form lies on the sheet, taken apart from the rest of its set: everything the form's drawing
// reads except the numbers' digits. A number leaves the same ink whatever its digits when the
// typeface sets every digit on the same width with no digit's ink reaching past its neighbour's
// cell: then it is told by its length, its first and last digit, the digits it holds and the one
// that makes a form Rpw.
struct UkladFormularza {
    int miejsce = 0;
    int x = 0, y = 0, yPodzialu = 0, kolumna = 0, szerokosc = 0;
    QString numer, ostatni;
    _DaneRecepty reszta;
    bool operator==(const UkladFormularza&) const = default;
};

struct HashUkladu {
    size_t operator()(const UkladFormularza& u) const
    {
        return qHashMulti(0, u.miejsce, u.numer, u.ostatni, u.reszta.recepty_puste, u.reszta.okladka,
                          u.reszta.lek_pwz, u.reszta.lek_nazwa, u.reszta.PacjentPESEL, u.reszta.sw_regon);
    }
};

// Whether the digits of Tahoma at the sizes the forms set numbers in (6, 8, 9 and 11 points) all
// take the same width, side by side too, and none inks further than a whole digit beyond another.
bool cyfryRownejSzerokosci(int dpi)
{
    for (double punkty : {6.0, 8.0, 9.0, 11.0}) {
        const fonts::WinFont& f = fonts::WinFont::shared(QStringLiteral("Tahoma"), punkty, dpi);
        const QFontMetricsF miary(f.font());
        const double szerokosc = f.width(QStringLiteral("0"));
        double lewaMin = 1e9, lewaMax = -1e9, prawaMin = 1e9, prawaMax = -1e9;
        for (char a = '0'; a <= '9'; ++a) {
            for (char b = '0'; b <= '9'; ++b)
                if (f.width(QString(QLatin1Char(a)) + QLatin1Char(b)) != 2 * szerokosc)
                    return false;
            const QRectF r = miary.boundingRect(QLatin1Char(a));
            lewaMin = std::min(lewaMin, r.left());
            lewaMax = std::max(lewaMax, r.left());
            prawaMin = std::min(prawaMin, r.right());
            prawaMax = std::max(prawaMax, r.right());
        }
        if (lewaMax - lewaMin >= szerokosc || prawaMax - prawaMin >= szerokosc)
            return false;
    }
    return true;
}

QString ksztaltNumeru(const QString& numer, bool cyfryRowne)
{
    const auto cyfra = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (!cyfryRowne || numer.isEmpty() || !std::all_of(numer.begin(), numer.end(), cyfra))
        return numer;
    QString cyfry;
    for (QChar c = QLatin1Char('0'); c <= QLatin1Char('9'); c = QChar(c.unicode() + 1))
        if (numer.contains(c))
            cyfry += c;
    return QString::number(numer.size()) + QLatin1Char('|') + numer.front() + numer.back() +
           (numer.size() > 20 ? numer.at(20) : QChar()) + QLatin1Char('|') + cyfry;
}

// What a form leaves beyond the printable area, in millimetres.
struct ZasiegPozaObszarem {
    double ramka = 0, tresc = 0;
    QList<std::pair<QString, double>> kody;
};

} // namespace

QList<PozaObszaremDruku> TFormPrzelew::ElementyPozaObszaremDruku() const
{
    QList<PozaObszaremDruku> wynik;
    if (przelew.rodzaj != RodzajWydruku::Recepty || dpiX <= 0)
        return wynik;
    // The painter draws from the printable area's corner, so the area is this rectangle.
    const QRect druk(0, 0, szerokoscDruku, wysokoscDruku);
    const auto pozaObszarem = [&druk](const QRect& r) {
        return std::max({0, druk.left() - r.left(), r.right() - druk.right(), druk.top() - r.top(),
                         r.bottom() - druk.bottom()});
    };
    // A reach under 0.05 mm (a dot or two of a line) loses nothing anyone would see.
    const auto mm = [this](int kropki) {
        const double v = kropki * 25.4 / dpiX;
        return v < 0.05 ? 0.0 : v;
    };
    _Blankiet b;
    UstawPrzelew(b, przelew);
    static_cast<OpcjeBlankietu&>(b) = lista;
    const double k = dpiX / dpiEkranu;
    const MiaryStrony miary = Miary();
    const bool cyfryRowne = cyfryRownejSzerokosci(dpiX);
    // A long job repeats a few layouts: each is drawn once.
    std::unordered_map<UkladFormularza, std::optional<ZasiegPozaObszarem>, HashUkladu> zmierzone;
    // Layouts of different prescribers share their provider's stamp: bounded once.
    ZasiegiPieczatek pieczatki;
    QMap<int, PozaObszaremDruku> miejsca;
    const _DaneRecepty puste;
    for (int strona = 1; strona <= liczbaStron; ++strona) {
        const QList<SlotStrony> sloty = SlotyStrony(strona, naStronieDruku, lista.stos, liczbaStron, miary);
        for (int i = 0; i < sloty.size(); ++i) {
            const SlotStrony& s = sloty.at(i);
            if (s.indeks < 0 || s.indeks >= lista.recepty.size())
                continue;
            const _DaneRecepty& r = lista.recepty.at(s.indeks);
            if (r.pusta)
                continue;
            // The rest of the entry, less what no form prints.
            UkladFormularza uklad{i, s.x, s.y, s.yPodzialu, s.kolumna, s.szerokosc,
                                  ksztaltNumeru(r.numerRecepty, cyfryRowne), ksztaltNumeru(r.numerOstatni, cyfryRowne), r};
            uklad.reszta.numerRecepty.clear();
            uklad.reszta.numerOstatni.clear();
            {
                _DaneRecepty& z = uklad.reszta;
                z.idz = puste.idz;
                z.druk = puste.druk;
                z.data_druk = puste.data_druk;
                z.data_wpr = puste.data_wpr;
                z.recepty_start = puste.recepty_start;
                z.recepty_end = puste.recepty_end;
                z.recepty_zakres = puste.recepty_zakres;
                z.recepty_lista = puste.recepty_lista;
                z.recepty_ilosc = puste.recepty_ilosc;
                z.peselLekarza = puste.peselLekarza;
                z.pierwszaWZestawie = puste.pierwszaWZestawie;
                z.sw_skrot = puste.sw_skrot;
            }
            std::optional<ZasiegPozaObszarem>& jest = zmierzone.try_emplace(std::move(uklad)).first->second;
            if (!jest) {
                b.recepta = PobierzRecepte(lista, s.indeks);
                ZasiegRecepty zasieg;
                zasieg.pieczatki = &pieczatki;
                MiernikTuszu miernik(dpiX, QSize(szerokoscFizyczna, wysokoscFizyczna), druk);
                {
                    QPainter malarz(&miernik);
                    RysujRecepte(b, malarz, s.x, s.y, s.yPodzialu, s.kolumna, dpiX, k, s.szerokosc, ustawienia, &zasieg);
                }
                ZasiegPozaObszarem z;
                if (!zasieg.ramka.isNull())
                    z.ramka = mm(pozaObszarem(zasieg.ramka));
                // The codes are told on their own, and what lies on the frame with the frame.
                const QRect obrebRamki = zasieg.ramka.isNull()
                                             ? QRect()
                                             : zasieg.ramka.adjusted(-zasieg.zakladka, -zasieg.zakladka,
                                                                     zasieg.zakladka, zasieg.zakladka);
                int tresc = 0;
                for (const QRect& t : miernik.tusz) {
                    if (obrebRamki.contains(t) ||
                        std::any_of(zasieg.kody.begin(), zasieg.kody.end(),
                                    [&t](const ZasiegRecepty::Kod& kod) { return kod.paski.contains(t); }))
                        continue;
                    tresc = std::max(tresc, pozaObszarem(t));
                }
                z.tresc = mm(tresc);
                for (const ZasiegRecepty::Kod& kod : zasieg.kody) {
                    const double poza = mm(pozaObszarem(kod.paski));
                    if (poza <= 0)
                        continue;
                    const auto znany = std::find_if(z.kody.begin(), z.kody.end(),
                                                    [&kod](const auto& n) { return n.first == kod.nazwa; });
                    if (znany == z.kody.end())
                        z.kody.append({kod.nazwa, poza});
                    else
                        znany->second = std::max(znany->second, poza);
                }
                jest = std::move(z);
            }
            const ZasiegPozaObszarem& z = *jest;
            PozaObszaremDruku& m = miejsca[i + 1];
            m.miejsce = i + 1;
            m.ramkaMm = std::max(m.ramkaMm, z.ramka);
            m.trescMm = std::max(m.trescMm, z.tresc);
            for (const std::pair<QString, double>& kod : z.kody) {
                const auto znany = std::find_if(m.kody.begin(), m.kody.end(),
                                                [&kod](const auto& n) { return n.first == kod.first; });
                if (znany == m.kody.end())
                    m.kody.append(kod);
                else
                    znany->second = std::max(znany->second, kod.second);
            }
        }
    }
    for (const PozaObszaremDruku& m : miejsca)
        if (m.ramkaMm > 0 || m.trescMm > 0 || !m.kody.isEmpty())
            wynik.append(m);
    return wynik;
}

void TFormPrzelew::rysujStrone(int numer, QPainter& painter) const
{
    if (numer < 1 || numer > iloscStron())
        return;
    if (numer <= liczbaStron)
        RVPrint1PagePrepaint(numer, painter);
    else
        RysujPokwitowanie(numer - liczbaStron - 1, painter);
}

void TFormPrzelew::RVPrint1PagePrepaint(int strona, QPainter& canvas) const
{
    _Blankiet b;
    UstawPrzelew(b, przelew);
    if (przelew.rodzaj == RodzajWydruku::Przelew || przelew.rodzaj == RodzajWydruku::Zus) {
        // The slips are scaled by whole multiples of the screen's resolution.
        const double ks = double(dpiX / std::max(1, int(dpiEkranu)));
        RysujBlankietyPrzelewu(b, canvas, dpiX, ks);
        return;
    }
    if (przelew.rodzaj != RodzajWydruku::Recepty)
        return;
    static_cast<OpcjeBlankietu&>(b) = lista;
    if (strona > liczbaStron)
        return;
    if (tloRpw && ustawienia.ReceptyWetRpwRoz)
        RysujNakladke(canvas, 0, 0, szerokoscFizyczna, wysokoscFizyczna, -2000);
    const double k = dpiX / dpiEkranu;
    for (const SlotStrony& s : SlotyStrony(strona, naStronieDruku, lista.stos, liczbaStron, Miary())) {
        b.recepta = PobierzRecepte(lista, s.indeks);
        if (b.recepta.pusta)
            continue;
        RysujRecepte(b, canvas, s.x, s.y, s.yPodzialu, s.kolumna, dpiX, k, s.szerokosc, ustawienia);
    }
}

QList<int> TFormPrzelew::FormularzeNaStronach(const QList<int>& strony) const
{
    QList<int> wpisy;
    if (przelew.rodzaj != RodzajWydruku::Recepty)
        return wpisy;
    const MiaryStrony miary = Miary();
    for (const int strona : strony) {
        if (strona < 1 || strona > liczbaStron)
            continue;
        for (const SlotStrony& s : SlotyStrony(strona, naStronieDruku, lista.stos, liczbaStron, miary)) {
            if (s.indeks < 0 || s.indeks >= lista.recepty.size())
                continue;
            const _DaneRecepty& e = lista.recepty.at(s.indeks);
            if (!e.pusta && !e.okladka)
                wpisy.append(s.indeks);
        }
    }
    std::sort(wpisy.begin(), wpisy.end());
    wpisy.erase(std::unique(wpisy.begin(), wpisy.end()), wpisy.end());
    return wpisy;
}

void TFormPrzelew::RysujPokwitowanie(int indeks, QPainter& canvas) const
{
    if (indeks < 0 || indeks >= pokwitowania.size())
        return;
    const QStringList linie = LiniePokwitowania(pokwitowania.at(indeks));
    // Ten-point Tahoma with ten points before each paragraph and a small left indent, as the
    // receipt always printed; the prescriber line bold and navy.
    const double punkt = dpiX / 72.0;
    const fonts::WinFont& zwykly = fonts::WinFont::shared(QStringLiteral("Tahoma"), 10, dpiX);
    const fonts::WinFont& lekarz = fonts::WinFont::shared(QStringLiteral("Tahoma"), 10, dpiX, true);
    const int wciecie = int(std::lround(10 * dpiX / 96.0));
    int y = 0;
    canvas.save();
    for (int i = 0; i < linie.size(); ++i) {
        const bool naglowek = i == 1 || i == 2;
        const fonts::WinFont& czcionka = naglowek ? lekarz : zwykly;
        canvas.setPen(naglowek ? QColor(0, 0, 128) : QColor(Qt::black));
        if (i != 2)   // the empty line sits right under the name, with no space before
            y += int(std::lround(10 * punkt));
        czcionka.drawTop(canvas, wciecie, y, linie.at(i));
        y += czcionka.cellHeight();
    }
    canvas.restore();
}

namespace {

// Millimetres as the notice gives them: one decimal with a comma, never less than 0,1.
QString milimetryPoza(double mm)
{
    QString t = QString::number(std::max(mm, 0.1), 'f', 1);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

} // namespace

QString UwagaPozaObszaremDruku(const QList<PozaObszaremDruku>& poza, int naStronie, const QString& drukarka,
                               const QPageLayout& uklad, const std::optional<UkladyDrukarki>& uklady,
                               const WymiaryRecepty& wymiary)
{
    static const char* const miejsca[] = {"pierwsza", "druga", "trzecia", "czwarta", "piąta", "szósta"};
    QString t = (drukarka.isEmpty() ? QStringLiteral("Na wybranej drukarce")
                                    : QStringLiteral("Na drukarce [") + drukarka + QLatin1Char(']')) +
                QStringLiteral(" (papier ") + uklad.pageSize().name() +
                (uklad.orientation() == QPageLayout::Landscape ? QStringLiteral(", poziomo)") : QStringLiteral(", pionowo)")) +
                QStringLiteral(" część recept wychodzi poza obszar, który drukarka może zadrukować:\r\n");
    for (const PozaObszaremDruku& p : poza) {
        QString ktora = QStringLiteral("recepta");
        if (naStronie > 1 && p.miejsce >= 1 && p.miejsce <= 6)
            ktora = QString::fromUtf8(miejsca[p.miejsce - 1]) + QStringLiteral(" recepta na arkuszu");
        QStringList co;
        if (p.ramkaMm > 0)
            co << QStringLiteral("ramka o ") + milimetryPoza(p.ramkaMm) + QStringLiteral(" mm");
        if (p.trescMm > 0)
            co << QStringLiteral("treść o ") + milimetryPoza(p.trescMm) + QStringLiteral(" mm");
        for (const auto& [kod, mm] : p.kody)
            co << kod + QStringLiteral(" o ") + milimetryPoza(mm) + QStringLiteral(" mm");
        t += QStringLiteral("\r\n- ") + ktora + QStringLiteral(": ") + co.join(QStringLiteral(", "));
    }
    t += QStringLiteral("\r\n\r\nTego, co leży poza tym obszarem, drukarka nie wydrukuje, a uciętego kodu kreskowego "
                        "nie da się odczytać. ");
    const std::optional<QList<Najwyzej>> poprawki =
        uklady ? PoprawkiUkladu(*uklady, naStronie, wymiary) : std::optional<QList<Najwyzej>>(QList<Najwyzej>());
    if (!poprawki) {
        // Whatever the margin, the automatic geometry would put the codes out again: another
        // layout is the way out.
        const QString kod = QStringLiteral("kod kreskowy numeru recepty (") + milimetryPoza(uklady->szerokoscKodu) +
                            QStringLiteral(" mm)");
        if (naStronie == 1)
            t += QStringLiteral("Przy jednej recepcie na stronie obszar, który ta drukarka może zadrukować, jest "
                                "węższy niż ") + kod + QStringLiteral(". ");
        else
            t += PrzyUkladzie(naStronie) +
                 QStringLiteral(" „Wyznacz automatycznie parametry recepty” nie da na tej drukarce recept tak "
                                "szerokich jak ") + kod + QStringLiteral(" przy żadnym marginesie. ");
        t += QStringLiteral("Wróć i ") + WybierzUklad(*uklady, wymiary) + QStringLiteral(" albo drukuj mimo to.");
    } else if (!poprawki->isEmpty()) {
        // The forms are too tall for the page as this layout prints it, or lie too far from where the
        // printer starts: the values that fit.
        t += QStringLiteral("Wróć i ") + WpiszWartosci(*poprawki) +
             (naStronie == 1 ? QString()
                             : QStringLiteral(", a potem wyznacz parametry przyciskiem „Wyznacz automatycznie "
                                              "parametry recepty”")) +
             QStringLiteral(" albo drukuj mimo to.");
    } else if (naStronie == 1) {
        // The automatic geometry lays out three or six forms a sheet only.
        t += QStringLiteral("Wróć i popraw parametry recepty (szerokość oraz odstępy od lewej i od góry) albo drukuj "
                            "mimo to.");
    } else {
        t += QStringLiteral("Wróć i popraw parametry recepty (np. przyciskiem „Wyznacz automatycznie parametry "
                            "recepty”) albo drukuj mimo to.");
    }
    return t;
}

bool DrukowacMimoObszaruDruku(const TFormPrzelew& host)
{
    QList<PozaObszaremDruku> poza;
    {
        // Every layout of the job is drawn once: a long job takes a moment.
        const TWaitCursor czekaj;
        poza = host.ElementyPozaObszaremDruku();
    }
    if (poza.isEmpty())
        return true;
    const QString drukarka = printer::currentName();
    const QPageLayout strona = printer::current().pageLayout();
    const UstawieniaFormularza& u = host.ustawienia;
    // One form a sheet keeps the paper and orientation the printer has now.
    const QString uwaga = UwagaPozaObszaremDruku(
        poza, host.naStronieDruku, drukarka, strona,
        UkladyDrukarkiZainstalowanej(drukarka, u.Skala, host.dpiEkranu, strona.pageSize(), strona.orientation()),
        WymiaryRecepty{u.gRecDrukWysokosc, u.gRecDrukSzerokosc, u.gRecDrukMargX, u.gRecDrukMargY,
                       u.gOdstepDrugiejLiniiRecept});
    // "Wróć" is the safe choice: Escape and closing the notice take it too.
    return dialogs::task(QStringLiteral("Uwaga"), uwaga, {QStringLiteral("Wróć"), QStringLiteral("Drukuj mimo to")}, 0,
                         0) == 1;
}
