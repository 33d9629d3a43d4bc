// Timings and peak memory of printing prescription forms into a PDF file through the print
// host's page source, against a floor measured in the same run (a bare PDF writer loop drawing
// the same pages with one frame, four filled rectangles and one line of text a form), and the
// time the preview takes to draw one page of a long job.
//
//   bench_druk [forms] [file.pdf]
// Without a count: 3,000 and 6,000 forms. With a file the printed PDF is kept there.
#include "data/Ustawienia.h"
#include "printing/ZrodloStron.h"
#include "printing/FormPrzelew.h"
#include "data/NumeryRecepty.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int kDpi = 600;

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

void ustawPdf(QPdfWriter& pdf)
{
    pdf.setResolution(kDpi);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
}

struct Pomiar {
    double sekundy = 0;
    double mb = 0;
};

Pomiar drukuj(int formy, const QString& plik)
{
    wypelnijListe(*FormPrzelew, formy);
    zerujSzczyt();
    QElapsedTimer t;
    t.start();
    QPdfWriter pdf(plik);
    ustawPdf(pdf);
    FormPrzelew->UlozStrony(pdf, 3, false, false);
    const WynikDruku w = DrukujStrony(*FormPrzelew, pdf, QStringLiteral("Wydruk"), 1, FormPrzelew->iloscStron());
    Pomiar p{t.elapsed() / 1000.0, szczytPamieci()};
    if (!w.wydrukowano)
        std::fprintf(stderr, "print failed: %s\n", qPrintable(w.blad));
    return p;
}

Pomiar podloga(int formy, const QString& plik)
{
    zerujSzczyt();
    QElapsedTimer t;
    t.start();
    QPdfWriter pdf(plik);
    ustawPdf(pdf);
    QPainter p(&pdf);
    const int szer = int(93.0 * kDpi / 25.4), wys = int(202.0 * kDpi / 25.4), odstep = int(6.0 * kDpi / 25.4);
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
    return {t.elapsed() / 1000.0, szczytPamieci()};
}

const char* ocena(bool ok)
{
    return ok ? "ok" : "MISSED";
}

} // namespace

int main(int argc, char** argv)
{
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
    drukuj(30, folder.filePath(QStringLiteral("rozgrzewka.pdf")));
    podloga(30, folder.filePath(QStringLiteral("rozgrzewka.pdf")));

    QList<Pomiar> pelne;
    for (int formy : liczby) {
        const QString plik = !zachowaj.isEmpty() ? zachowaj : folder.filePath(QStringLiteral("druk.pdf"));
        const Pomiar pelny = drukuj(formy, plik);
        const Pomiar gola = podloga(formy, folder.filePath(QStringLiteral("podloga.pdf")));
        pelne << pelny;
        const double stosunek = gola.sekundy > 0 ? pelny.sekundy / gola.sekundy : 0;
        std::printf("print %d forms: %.2f s, floor %.2f s, ratio %.2f (target <= 2.0) %s\n", formy, pelny.sekundy,
                    gola.sekundy, stosunek, ocena(stosunek <= 2.0));
        std::printf("print %d forms: peak memory %.1f MB (target <= 100 MB) %s\n", formy, pelny.mb,
                    ocena(pelny.mb <= 100.0));
    }
    if (pelne.size() == 2) {
        const double czas = pelne[0].sekundy > 0 ? pelne[1].sekundy / pelne[0].sekundy : 0;
        std::printf("print %d vs %d forms: time ratio %.2f (target <= 2.1) %s\n", liczby[1], liczby[0], czas,
                    ocena(czas <= 2.1));
        // The same memory: pages are drawn and let go one at a time.
        const double przyrost = pelne[1].mb - pelne[0].mb;
        std::printf("print %d vs %d forms: peak memory %.1f MB vs %.1f MB, growth %.1f MB (target <= 5 MB) %s\n",
                    liczby[1], liczby[0], pelne[1].mb, pelne[0].mb, przyrost, ocena(przyrost <= 5.0));
    }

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
