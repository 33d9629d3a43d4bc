// Timings and peak memory of printing prescription forms into a PDF file through the print
// host's page source, against floors measured in the same run: the same pages without the
// program (the job's first pages recorded as the paint engine receives them and replayed in turn
// into a bare PDF writer for as many pages as the job has: what Qt costs alone), and, for reference, a bare
// PDF writer loop drawing one frame, four filled rectangles and one line of text a form; and the
// time the preview takes to draw one page of a long job.
//
//   bench_druk [forms] [file.pdf]
// Without a count: 3,000 and 6,000 forms. With a file the printed PDF is kept there, and the
// floor's beside it (<file>.podloga.pdf). BENCH_TYLKO=druk or =podloga runs only that side five
// times (for a profiler) and prints each run's processor time. Then the check of the printable area
// before a print against the print of the same job, at 1, 10 and 500 sets of six forms and at 500
// sets of different prescribers and providers, and those on a printer with 4.2 mm unprintable edges;
// BENCH_TYLKO=obszar times only the check.
#include "data/Ustawienia.h"
#include "platform/units/DeviceMetrics.h"
#include "printing/ZrodloStron.h"
#include "printing/FormPrzelew.h"
#include "platform/units/Units.h"
#include "data/NumeryRecepty.h"

#include "platform/fonts/WinFont.h"
#include "platform/shell/KeptMemory.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QRegion>
#include <QTemporaryDir>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <limits>
#include <memory>
#include <vector>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace {

constexpr int kDpi = 600;
constexpr double kDpiUkladu = 96; // the resolution rich-text blocks are laid out at

QString numer(qint64 biezaca)
{
    const QString bez = QStringLiteral("07123456") + QString::number(biezaca).rightJustified(12, QLatin1Char('0')) +
                        QLatin1Char('0');
    return bez + CyfraKontrolnaRecepty(bez);
}

// Peak resident memory of the process in MB since the last reset.
double szczytPamieci()
{
    std::ifstream f("/proc/self/status");
    std::string linia;
    while (std::getline(f, linia))
        if (linia.rfind("VmHWM:", 0) == 0)
            return std::stod(linia.substr(6)) / 1024.0;
    return 0;
}

// Starts a new peak: the kernel forgets the old one (Linux 4.0 and later).
void zerujSzczyt()
{
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
}

// One coded set of `n` forms with a provider stamp in RTF, a prescriber, a patient and a footer.
void wypelnijListe(TFormPrzelew& host, int n)
{
    host.lista = __RecpetyDruk();
    host.lista.naStronie = 3;
    host.lista.ramka = true;
    host.lista.rysujLinie = true;
    host.lista.drukujPWZ = true;
    host.lista.stopka1 = QStringLiteral("Wydrukowano w NZOZ Przychodnia Zdrowie, ul. Długa 5, 00-001 Warszawa");
    host.lista.stopka2 = QStringLiteral("Druk recept: program Velsano");
    host.naPaczke = 1;
    _DaneRecepty z;
    z.recepty_puste = RodzajZestawu::Kodowane;
    z.sw_regon = QStringLiteral("123456785");
    z.sw_nazwa = QStringLiteral("NZOZ Przychodnia Zdrowie");
    z.DANE_SW_RTF = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Tahoma;}}\\qc\\f0\\fs20\\b NZOZ Przychodnia "
        "Zdrowie\\b0\\par ul. D\\'b3uga 5, 00-001 Warszawa\\par tel. 22 123 45 67\\par}");
    z.lek_nazwa = QStringLiteral("lek. Jan Nowak");
    z.lek_spec = QStringLiteral("specjalista chorób wewnętrznych");
    z.lek_pwz = QStringLiteral("1234567");
    z.lek_telefon = QStringLiteral("600 100 200");
    z.PacjentDane = QStringLiteral("Anna Kowalska");
    z.PacjentAdres = QStringLiteral("00-002 Warszawa, ul. Krótka 1");
    z.PacjentPESEL = QStringLiteral("80010112345");
    host.lista.recepty.reserve(n);
    for (int i = 0; i < n; ++i) {
        _DaneRecepty r = z;
        r.numerRecepty = numer(1000 + i);
        r.pierwszaWZestawie = i == 0;
        host.lista.recepty.append(r);
    }
}

// A4 lying at 600 dpi; `marginesMm` at every edge stands for a printer that cannot print there.
void ustawPdf(QPdfWriter& pdf, double marginesMm = 0)
{
    pdf.setResolution(kDpi);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                  QMarginsF(marginesMm, marginesMm, marginesMm, marginesMm), QPageLayout::Millimeter));
}

struct Pomiar {
    double sekundy = 0;
    double mb = 0;
    double cpu = 0; // seconds of processor time: steadier than the clock on a shared machine
};

double czasProcesora()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// Times a run on the clock and on the processor.
struct Stoper {
    QElapsedTimer zegar;
    double cpu0 = czasProcesora();
    Stoper() { zegar.start(); }
    Pomiar stop() const { return {zegar.elapsed() / 1000.0, szczytPamieci(), czasProcesora() - cpu0}; }
};

// Who the sets of a job are for: one prescriber and provider, each set its own prescriber (name,
// speciality, PWZ, phone), or each set its own prescriber and provider (stamp, REGON).
enum class Rozni { Nikt, Lekarze, LekarzeISwiadczeniodawcy };

// A job of `zestawy` sets of six coded forms, each set with its own id.
void wypelnijZestawy(TFormPrzelew& host, int zestawy, Rozni rozni)
{
    wypelnijListe(host, zestawy * 6);
    static const char* const imiona[] = {"Jan", "Anna", "Zofia", "Łukasz", "Małgorzata", "Grzegorz", "Żaneta", "Ścibor"};
    static const char* const nazwiska[] = {"Nowak", "Kowalska", "Wiśniewski", "Wójcik", "Kamińska",
                                           "Lewandowski", "Zielińska", "Szymański", "Woźniak", "Dąbrowska"};
    static const char* const drugie[] = {"", "-Bąk", "-Żak", "-Kęsik", "-Jóźwiak", "-Ćwik", "-Śliwa"};
    static const char* const specjalnosci[] = {"specjalista chorób wewnętrznych", "pediatra", "lekarz rodzinny",
                                               "specjalista kardiolog", "chirurg ogólny"};
    for (int i = 0; i < host.lista.recepty.size(); ++i) {
        _DaneRecepty& r = host.lista.recepty[i];
        const int z = i / 6;
        r.idz = 1 + z;
        r.pierwszaWZestawie = i % 6 == 0;
        if (rozni == Rozni::Nikt)
            continue;
        r.lek_nazwa = QStringLiteral("lek. ") + QString::fromUtf8(imiona[z % 8]) + QLatin1Char(' ') +
                      QString::fromUtf8(nazwiska[z / 8 % 10]) + QString::fromUtf8(drugie[z / 80 % 7]);
        r.lek_spec = QString::fromUtf8(specjalnosci[z % 5]);
        r.lek_pwz = QString::number(1000000 + 7919 * z);
        r.lek_telefon = QStringLiteral("600 %1 %2").arg(100 + z % 900).arg(200 + z / 3 % 800);
        if (rozni == Rozni::Lekarze)
            continue;
        r.sw_regon = QString::number(100000000 + 104729 * z);
        r.sw_nazwa = QStringLiteral("NZOZ Przychodnia nr %1").arg(z + 1);
        r.DANE_SW_RTF = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Tahoma;}}\\qc\\f0\\fs20\\b NZOZ "
                                       "Przychodnia nr %1\\b0\\par ul. D\\'b3uga %2, 00-%3 Warszawa\\par tel. 22 %4\\par}")
                            .arg(z + 1)
                            .arg(1 + z % 120)
                            .arg(100 + z % 800)
                            .arg(1000000 + 31 * z);
    }
}

// Prints the job the host holds, as drukuj does.
Pomiar drukujListe(const QString& plik, double marginesMm = 0)
{
    zerujSzczyt();
    const Stoper t;
    QPdfWriter pdf(plik);
    ustawPdf(pdf, marginesMm);
    FormPrzelew->UlozStrony(pdf, 3, false, false);
    const WynikDruku w = DrukujStrony(*FormPrzelew, pdf, QStringLiteral("Wydruk"), 1, FormPrzelew->iloscStron());
    Pomiar p = t.stop();
    if (!w.wydrukowano)
        std::fprintf(stderr, "print failed: %s\n", qPrintable(w.blad));
    return p;
}

Pomiar drukuj(int formy, const QString& plik)
{
    wypelnijListe(*FormPrzelew, formy);
    return drukujListe(plik);
}

// The check of the printable area before a print of the job the host holds, laid out as the print
// lays it out; `poza` receives how many places it found beyond the area.
Pomiar sprawdzObszar(const QString& plik, qsizetype* poza = nullptr, double marginesMm = 0)
{
    QPdfWriter pdf(plik);
    ustawPdf(pdf, marginesMm);
    FormPrzelew->UlozStrony(pdf, 3, false, false);
    const Stoper t;
    const qsizetype ile = FormPrzelew->ElementyPozaObszaremDruku().size();
    const Pomiar p = t.stop();
    if (poza)
        *poza = ile;
    return p;
}

// A page's drawing as the paint engine receives it (state changes, rectangles, paths, images and
// texts), kept to be replayed through a QPainter onto another device. A QPicture would do the
// same, but it replays scaled by the screen's resolution, which turns every rectangle into a path.
class Nagranie : public QPaintDevice {
public:
    Nagranie(QSize rozmiar, int dpi) : rozmiar_(rozmiar), dpi_(dpi) {}
    QPaintEngine* paintEngine() const override { return &silnik_; }
    void odtworz(QPainter& p) const { silnik_.odtworz(p); }

protected:
    int metric(PaintDeviceMetric m) const override { return units::deviceMetric(m, rozmiar_, dpi_); }

private:
    class Silnik : public QPaintEngine {
    public:
        Silnik() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }

        void updateState(const QPaintEngineState& s) override
        {
            Krok k;
            k.rodzaj = Krok::Stan;
            k.flagi = s.state();
            k.pen = s.pen();
            k.brush = s.brush();
            k.font = s.font();
            k.transform = s.transform();
            k.clipOn = s.isClipEnabled();
            k.clipOp = s.clipOperation();
            if (k.flagi & DirtyClipPath)
                k.path = s.clipPath();
            if (k.flagi & DirtyClipRegion)
                k.region = s.clipRegion();
            k.hints = s.renderHints();
            kroki.push_back(std::move(k));
        }
        void drawRects(const QRectF* r, int n) override
        {
            Krok k;
            k.rodzaj = Krok::Prostokaty;
            k.rects.assign(r, r + n);
            kroki.push_back(std::move(k));
        }
        void drawRects(const QRect* r, int n) override
        {
            Krok k;
            k.rodzaj = Krok::Prostokaty;
            for (int i = 0; i < n; ++i)
                k.rects.push_back(QRectF(r[i]));
            kroki.push_back(std::move(k));
        }
        void drawPath(const QPainterPath& path) override
        {
            Krok k;
            k.rodzaj = Krok::Sciezka;
            k.path = path;
            kroki.push_back(std::move(k));
        }
        void drawPolygon(const QPointF* p, int n, PolygonDrawMode tryb) override
        {
            Krok k;
            k.rodzaj = Krok::Wielokat;
            k.punkty = QPolygonF(QList<QPointF>(p, p + n));
            k.tryb = tryb;
            kroki.push_back(std::move(k));
        }
        void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
        {
            drawImage(r, pm.toImage(), sr, Qt::AutoColor);
        }
        void drawImage(const QRectF& r, const QImage& img, const QRectF& sr, Qt::ImageConversionFlags) override
        {
            Krok k;
            k.rodzaj = Krok::Obraz;
            k.rects = {r, sr};
            k.obraz = img;
            kroki.push_back(std::move(k));
        }
        void drawTextItem(const QPointF& p, const QTextItem& ti) override
        {
            Krok k;
            k.rodzaj = Krok::Tekst;
            k.punkty = QPolygonF(QList<QPointF>{p});
            QFont font = ti.font();
            // A point size was resolved for the device the text was laid out on: rich text is
            // laid out at 96 dpi. Replayed on the printer the same pixels are a smaller point size.
            if (font.pixelSize() <= 0)
                font.setPointSizeF(font.pointSizeF() * kDpiUkladu / kDpi);
            // Shaped here once, as the painter shapes it, and replayed as ready glyphs: the floor
            // pays for the glyphs' output only.
            QTextLayout uklad(ti.text(), font, paintDevice());
            QTextOption opcje;
            opcje.setWrapMode(QTextOption::NoWrap);
            uklad.setTextOption(opcje);
            uklad.beginLayout();
            QTextLine linia = uklad.createLine();
            linia.setLineWidth(std::numeric_limits<float>::max());
            uklad.endLayout();
            for (QGlyphRun run : uklad.glyphRuns()) {
                QList<QPointF> miejsca = run.positions();
                for (QPointF& m : miejsca)
                    m.setY(m.y() - linia.ascent());
                run.setPositions(miejsca);
                k.glify.append(run);
            }
            kroki.push_back(std::move(k));
        }

        void odtworz(QPainter& p) const
        {
            for (const Krok& k : kroki) {
                switch (k.rodzaj) {
                case Krok::Stan:
                    if (k.flagi & DirtyTransform)
                        p.setTransform(k.transform);
                    if (k.flagi & DirtyPen)
                        p.setPen(k.pen);
                    if (k.flagi & DirtyBrush)
                        p.setBrush(k.brush);
                    if (k.flagi & DirtyFont)
                        p.setFont(k.font);
                    if (k.flagi & DirtyHints)
                        p.setRenderHints(k.hints, true);
                    if (k.flagi & DirtyClipPath)
                        p.setClipPath(k.path, k.clipOp);
                    if (k.flagi & DirtyClipRegion)
                        p.setClipRegion(k.region, k.clipOp);
                    if (k.flagi & DirtyClipEnabled)
                        p.setClipping(k.clipOn);
                    break;
                case Krok::Prostokaty:
                    p.drawRects(k.rects.data(), int(k.rects.size()));
                    break;
                case Krok::Sciezka:
                    p.drawPath(k.path);
                    break;
                case Krok::Wielokat:
                    if (k.tryb == PolylineMode)
                        p.drawPolyline(k.punkty);
                    else
                        p.drawPolygon(k.punkty, k.tryb == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
                    break;
                case Krok::Obraz:
                    p.drawImage(k.rects[0], k.obraz, k.rects[1]);
                    break;
                case Krok::Tekst:
                    for (const QGlyphRun& run : k.glify)
                        p.drawGlyphRun(k.punkty.first(), run);
                    break;
                }
            }
        }

    private:
        struct Krok {
            enum Rodzaj { Stan, Prostokaty, Sciezka, Wielokat, Obraz, Tekst } rodzaj = Stan;
            DirtyFlags flagi = {};
            QPen pen;
            QBrush brush;
            QFont font;
            QTransform transform;
            bool clipOn = false;
            Qt::ClipOperation clipOp = Qt::NoClip;
            QPainterPath path;
            QRegion region;
            QPainter::RenderHints hints;
            std::vector<QRectF> rects;
            QPolygonF punkty;
            PolygonDrawMode tryb = OddEvenMode;
            QImage obraz;
            QList<QGlyphRun> glify;
        };
        std::vector<Krok> kroki;
    };
    QSize rozmiar_;
    int dpi_;
    mutable Silnik silnik_;
};

// The job's pages as the program draws them, recorded once: the first kPetla pages, replayed in
// turn for the whole job, and a shorter last page. Replayed, they cost what Qt's painter and PDF
// engine cost for the same drawing, without the program. Pages that differ as the job's pages
// differ (each its own numbers and codes), not one page again and again: the same page compressed
// a hundred times is 15-20 % faster than a hundred pages of the job, as the processor learns the
// compressor's way through the same bytes.
constexpr int kPetla = 16;

struct StronyWzorcowe {
    std::vector<std::unique_ptr<Nagranie>> strony; // the first pages, then a shorter last page if any
    bool ostatniaKrotsza = false;
    int ile = 0;
    const Nagranie& strona(int s) const
    {
        if (ostatniaKrotsza && s == ile)
            return *strony.back();
        const int pelnych = int(strony.size()) - (ostatniaKrotsza ? 1 : 0);
        return *strony[std::size_t((s - 1) % pelnych)];
    }
};

StronyWzorcowe nagraj(int formy, const QString& plik)
{
    wypelnijListe(*FormPrzelew, formy);
    QPdfWriter pdf(plik);
    ustawPdf(pdf);
    FormPrzelew->UlozStrony(pdf, 3, false, false);
    StronyWzorcowe w;
    w.ile = FormPrzelew->iloscStron();
    w.ostatniaKrotsza = w.ile > 1 && formy % 3 != 0;
    std::vector<int> strony;
    for (int s = 1; s <= std::min(kPetla, w.ile - (w.ostatniaKrotsza ? 1 : 0)); ++s)
        strony.push_back(s);
    if (w.ostatniaKrotsza || strony.empty())
        strony.push_back(w.ile);
    const QSize rozmiar(pdf.width(), pdf.height());
    for (const int strona : strony) {
        w.strony.push_back(std::make_unique<Nagranie>(rozmiar, kDpi));
        QPainter p(w.strony.back().get());
        p.save();
        // Texts shaped anew, so the recording sees every text the page has.
        fonts::WinFont::setShapesKept(false);
        FormPrzelew->rysujStrone(strona, p);
        fonts::WinFont::setShapesKept(true);
        p.restore();
        p.end();
    }
    return w;
}

Pomiar podloga(const StronyWzorcowe& wzor, const QString& plik)
{
    zerujSzczyt();
    const Stoper t;
    const shell::KeptMemory pamiec; // as the print keeps it
    QPdfWriter pdf(plik);
    ustawPdf(pdf);
    QPainter p(&pdf);
    for (int s = 1; s <= wzor.ile; ++s) {
        if (s > 1)
            pdf.newPage();
        p.save();
        wzor.strona(s).odtworz(p);
        p.restore();
    }
    p.end();
    return t.stop();
}

// The earlier floor, kept for reference: one frame, four rectangles and one text a form.
Pomiar podlogaJedenTekst(int formy, const QString& plik)
{
    zerujSzczyt();
    const Stoper t;
    const shell::KeptMemory pamiec;
    QPdfWriter pdf(plik);
    ustawPdf(pdf);
    QPainter p(&pdf);
    const int szer = units::mmToDotsTruncated(93.0, kDpi), wys = units::mmToDotsTruncated(202.0, kDpi),
              odstep = units::mmToDotsTruncated(6.0, kDpi);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(8 * kDpi / 72);
    const int strony = (formy + 2) / 3;
    for (int s = 0; s < strony; ++s) {
        if (s > 0)
            pdf.newPage();
        p.setPen(QPen(Qt::black, 3));
        p.setFont(f);
        for (int k = 0; k < 3 && s * 3 + k < formy; ++k) {
            const int x = 70 + k * (szer + odstep), y = 71;
            p.setBrush(Qt::NoBrush);
            p.drawRect(x, y, szer, wys);
            for (int r = 0; r < 4; ++r)
                p.fillRect(x + 100 + r * 300, y + 200 + r * 400, 900, 140, Qt::black);
            p.drawText(x + 100, y + wys - 200, numer(1000 + s * 3 + k));
        }
    }
    p.end();
    return t.stop();
}

const char* ocena(bool ok)
{
    return ok ? "ok" : "MISSED";
}

// The check of the printable area before a print against the print of the same job, in processor
// time, best of three taken in turns: one set, ten, 500, and 500 sets each of its own prescriber and
// provider. With `tylkoSprawdzenie` only the check is timed, for a profiler.
void porownajSprawdzenie(const QTemporaryDir& folder, bool tylkoSprawdzenie)
{
    const QString plik = folder.filePath(QStringLiteral("obszar.pdf"));
    // Last the same on a printer that cannot print the outer 4.2 mm of the sheet: the outer
    // forms reach beyond its printable area and are measured to the glyph.
    const struct {
        int zestawy;
        Rozni rozni;
        double marginesMm;
    } zadania[] = {{1, Rozni::Nikt, 0},       {10, Rozni::Nikt, 0},      {500, Rozni::Nikt, 0},
                   {500, Rozni::LekarzeISwiadczeniodawcy, 0}, {500, Rozni::Nikt, 4.2}, {500, Rozni::Lekarze, 4.2},
                   {500, Rozni::LekarzeISwiadczeniodawcy, 4.2}};
    for (const auto& z : zadania) {
        double sprawdzenie = 1e9, druk = 1e9;
        qsizetype poza = 0;
        for (int i = 0; i < 3; ++i) {
            wypelnijZestawy(*FormPrzelew, z.zestawy, z.rozni);
            sprawdzenie = std::min(sprawdzenie, sprawdzObszar(plik, &poza, z.marginesMm).cpu);
            if (!tylkoSprawdzenie)
                druk = std::min(druk, drukujListe(plik, z.marginesMm).cpu);
        }
        const QByteArray co =
            QStringLiteral("%1 %2 (%3 forms)%4%5")
                .arg(z.zestawy)
                .arg(z.zestawy == 1 ? QStringLiteral("set") : QStringLiteral("sets"))
                .arg(z.zestawy * 6)
                .arg(z.rozni == Rozni::Lekarze                    ? QStringLiteral(" of different prescribers")
                     : z.rozni == Rozni::LekarzeISwiadczeniodawcy ? QStringLiteral(" of different prescribers and providers")
                                                                  : QString())
                .arg(z.marginesMm > 0 ? QStringLiteral(", %1 mm unprintable at each edge (%2 places beyond)")
                                            .arg(z.marginesMm)
                                            .arg(poza)
                                      : QString())
                .toUtf8();
        if (tylkoSprawdzenie) {
            std::printf("printable-area check of %s: CPU %.4f s, %lld places beyond\n", co.constData(), sprawdzenie,
                        static_cast<long long>(poza));
            continue;
        }
        const double stosunek = sprawdzenie / druk;
        std::printf("printable-area check before a print of %s: CPU %.4f s against the print's %.4f s, ratio %.3f "
                    "(target <= 0.1) %s\n",
                    co.constData(), sprawdzenie, druk, stosunek, ocena(stosunek <= 0.1));
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Pages only: no window, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    WyczyscUstawienia();
    gRecDrukWysokosc = 202;
    gRecDrukSzerokosc = 93.0;
    gRecDrukMargX = 3.0;
    gRecDrukOdstep = 6.0;
    gRecDrukMargY = 3;
    gRecDrukRamkaGorna = 38;
    gRecDrukRamkaPacjent = 35;
    gRecDrukRamkaDolna = 40;
    gRecDrukRamkaDataWystawienia = 20;
    gRecDrukSzerokoscOddzial = 24;
    gRecDrukOdstepStopka = 2;
    gOdstepRegon = 2;
    gDrukujPESEL = true;
    Skala = 100;
    ReceptyWetRpwRoz = true;
    FormPrzelew = new TFormPrzelew;
    FormPrzelew->przelew.rodzaj = RodzajWydruku::Recepty;

    QList<int> liczby = {3000, 6000};
    if (argc > 1)
        liczby = {std::max(1, QString::fromLocal8Bit(argv[1]).toInt())};
    const QString zachowaj = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QTemporaryDir folder;

    // Fonts and the PDF engine set up once before anything is timed.
    const QString rozgrzewka = folder.filePath(QStringLiteral("rozgrzewka.pdf"));
    drukuj(30, rozgrzewka);
    podloga(nagraj(30, rozgrzewka), rozgrzewka);
    podlogaJedenTekst(30, rozgrzewka);

    const QByteArray tylko = qgetenv("BENCH_TYLKO");
    if (tylko == "obszar") {
        porownajSprawdzenie(folder, true);
        return 0;
    }

    QList<Pomiar> pelne;
    for (int formy : liczby) {
        const QString plik = !zachowaj.isEmpty() ? zachowaj : folder.filePath(QStringLiteral("druk.pdf"));
        // A kept print has its floor kept beside it, to compare the two pages' contents.
        const QString plikPodlogi = !zachowaj.isEmpty() ? zachowaj + QStringLiteral(".podloga.pdf")
                                                        : folder.filePath(QStringLiteral("podloga.pdf"));
        const StronyWzorcowe wzor = nagraj(formy, plikPodlogi);
        // Best of five for each, taken in turns, so a busy machine weighs on both alike.
        Pomiar pelny, gola, jedenTekst;
        const auto najlepszy = [](Pomiar& n, const Pomiar& p, bool pierwszy) {
            n.sekundy = pierwszy ? p.sekundy : std::min(n.sekundy, p.sekundy);
            n.cpu = pierwszy ? p.cpu : std::min(n.cpu, p.cpu);
            n.mb = std::max(n.mb, p.mb);
        };
        if (!tylko.isEmpty()) {
            for (int i = 0; i < 5; ++i) {
                Pomiar m = tylko == "druk" ? drukuj(formy, plik) : podloga(wzor, plikPodlogi);
                std::printf("%s %.3f\n", tylko.constData(), m.cpu);
            }
            return 0;
        }
        for (int i = 0; i < 5; ++i) {
            najlepszy(pelny, drukuj(formy, plik), i == 0);
            najlepszy(gola, podloga(wzor, plikPodlogi), i == 0);
            najlepszy(jedenTekst, podlogaJedenTekst(formy, folder.filePath(QStringLiteral("podloga1.pdf"))), i == 0);
        }
        pelne << pelny;
        const double stosunek = gola.cpu > 0 ? pelny.cpu / gola.cpu : 0;
        std::printf("print %d forms: %.2f s (CPU %.2f s), floor (the same pages replayed) %.2f s (CPU %.2f s), "
                    "ratio %.2f, CPU ratio %.2f (target <= 1.2) %s\n",
                    formy, pelny.sekundy, pelny.cpu, gola.sekundy, gola.cpu,
                    gola.sekundy > 0 ? pelny.sekundy / gola.sekundy : 0, stosunek, ocena(stosunek <= 1.2));
        std::printf("print %d forms: reference floor (one text a form) %.2f s (CPU %.2f s), ratio %.2f, CPU ratio %.2f\n",
                    formy, jedenTekst.sekundy, jedenTekst.cpu, jedenTekst.sekundy > 0 ? pelny.sekundy / jedenTekst.sekundy : 0,
                    jedenTekst.cpu > 0 ? pelny.cpu / jedenTekst.cpu : 0);
        std::printf("print %d forms: peak memory %.1f MB (target <= 100 MB) %s\n", formy, pelny.mb,
                    ocena(pelny.mb <= 100.0));
    }
    if (pelne.size() == 2) {
        const double czas = pelne[0].cpu > 0 ? pelne[1].cpu / pelne[0].cpu : 0;
        std::printf("print %d vs %d forms: time ratio %.2f, CPU ratio %.2f (target <= 2.1) %s\n", liczby[1], liczby[0],
                    pelne[0].sekundy > 0 ? pelne[1].sekundy / pelne[0].sekundy : 0, czas, ocena(czas <= 2.1));
        // The same memory: pages are drawn and let go one at a time.
        const double przyrost = pelne[1].mb - pelne[0].mb;
        std::printf("print %d vs %d forms: peak memory %.1f MB vs %.1f MB, growth %.1f MB (target <= 5 MB) %s\n",
                    liczby[1], liczby[0], pelne[1].mb, pelne[0].mb, przyrost, ocena(przyrost <= 5.0));
    }

    if (tylko.isEmpty())
        porownajSprawdzenie(folder, false);

    // The preview: one page of a 1,000-page job at 100 % on a screen-sized image.
    wypelnijListe(*FormPrzelew, 3000);
    {
        QPdfWriter pdf(folder.filePath(QStringLiteral("miara.pdf")));
        ustawPdf(pdf);
        FormPrzelew->UlozStrony(pdf, 3, false, false);
    }
    QImage ekran(1280, 1024, QImage::Format_RGB32);
    const double skala = 96.0 / kDpi;
    double najdluzej = 0;
    const auto rysuj = [&](int strona) {
        ekran.fill(Qt::white);
        QPainter p(&ekran);
        p.scale(skala, skala);
        FormPrzelew->rysujStrone(strona, p);
    };
    rysuj(1);   // the screen fonts loaded once, before timing
    for (int strona : {1, 2, 250, 500, 777, 999, 1000, 1, 500, 1000}) {
        QElapsedTimer t;
        t.start();
        rysuj(strona);
        najdluzej = std::max(najdluzej, t.nsecsElapsed() / 1e6);
    }
    std::printf("preview page of a %d-page job at 100 %%: %.1f ms at most (target <= 20 ms) %s\n",
                FormPrzelew->iloscStron(), najdluzej, ocena(najdluzej <= 20.0));
    return 0;
}
