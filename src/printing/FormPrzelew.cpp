// The print host: layout of a print job into pages, drawing of the form and receipt pages.
#include "printing/FormPrzelew.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/fonts/WinFont.h"
#include "platform/printer/Printer.h"
#include "platform/shell/Screen.h"
#include "printing/ElementyFormularza.h"
#include "printing/RysujPrzelew.h"
#include "printing/RysujRecepte.h"

#include <QPagedPaintDevice>
#include <QMap>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <iterator>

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
    // A form's frame depends on its place, its codes on its set and kind: a long job repeats them.
    QSet<QString> zmierzone;
    QMap<int, PozaObszaremDruku> miejsca;
    for (int strona = 1; strona <= liczbaStron; ++strona) {
        const QList<SlotStrony> sloty = SlotyStrony(strona, naStronieDruku, lista.stos, liczbaStron, miary);
        for (int i = 0; i < sloty.size(); ++i) {
            const SlotStrony& s = sloty.at(i);
            if (s.indeks < 0 || s.indeks >= lista.recepty.size())
                continue;
            const _DaneRecepty& r = lista.recepty.at(s.indeks);
            if (r.pusta)
                continue;
            const QString klucz = QStringList{QString::number(i), QString::number(r.idz),
                                              QString::number(r.recepty_puste), r.okladka ? QStringLiteral("o") : QStringLiteral("r"),
                                              QString::number(r.numerRecepty.size()), r.sw_regon, r.lek_pwz,
                                              r.lek_pwzkod, r.PacjentPESEL}
                                      .join(QLatin1Char('|'));
            if (zmierzone.contains(klucz))
                continue;
            zmierzone.insert(klucz);
            b.recepta = PobierzRecepte(lista, s.indeks);
            ZasiegRecepty zasieg;
            QPicture nigdzie;
            QPainter malarz(&nigdzie);
            RysujRecepte(b, malarz, s.x, s.y, s.yPodzialu, s.kolumna, dpiX, k, s.szerokosc, ustawienia, &zasieg);
            malarz.end();
            PozaObszaremDruku& m = miejsca[i + 1];
            m.miejsce = i + 1;
            m.ramkaMm = std::max(m.ramkaMm, mm(pozaObszarem(zasieg.ramka)));
            for (const ZasiegRecepty::Kod& kod : zasieg.kody) {
                const double poza = mm(pozaObszarem(kod.paski));
                if (poza <= 0)
                    continue;
                const auto jest = std::find_if(m.kody.begin(), m.kody.end(),
                                               [&kod](const auto& znany) { return znany.first == kod.nazwa; });
                if (jest == m.kody.end())
                    m.kody.append({kod.nazwa, poza});
                else
                    jest->second = std::max(jest->second, poza);
            }
        }
    }
    for (const PozaObszaremDruku& m : miejsca)
        if (m.ramkaMm > 0 || !m.kody.isEmpty())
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
                               const QPageLayout& uklad)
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
        for (const auto& [kod, mm] : p.kody)
            co << kod + QStringLiteral(" o ") + milimetryPoza(mm) + QStringLiteral(" mm");
        t += QStringLiteral("\r\n- ") + ktora + QStringLiteral(": ") + co.join(QStringLiteral(", "));
    }
    t += QStringLiteral("\r\n\r\nTego, co leży poza tym obszarem, drukarka nie wydrukuje, a uciętego kodu kreskowego "
                        "nie da się odczytać. Wróć i popraw parametry recepty (np. przyciskiem „Wyznacz "
                        "automatycznie parametry recepty”) albo drukuj mimo to.");
    return t;
}

bool DrukowacMimoObszaruDruku(const TFormPrzelew& host)
{
    const QList<PozaObszaremDruku> poza = host.ElementyPozaObszaremDruku();
    if (poza.isEmpty())
        return true;
    const QString uwaga =
        UwagaPozaObszaremDruku(poza, host.naStronieDruku, printer::currentName(), printer::current().pageLayout());
    return dialogs::task(QStringLiteral("Uwaga"), uwaga, {QStringLiteral("Wróć"), QStringLiteral("Drukuj mimo to")}, 0) == 1;
}
