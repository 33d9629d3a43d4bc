// Pagination of a rich-text document. The text is laid out once at a fixed 96 dpi and scaled to
// the device, so lines and pages break at the same words on screen, in a PDF and on paper.
#include "printing/StronyDokumentu.h"

#include "platform/fonts/WinFont.h"
#include "platform/printer/Printer.h"
#include "platform/units/Units.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QTextDocument>

#include <cmath>

namespace {

constexpr double kDpiWzorca = 96.0;

QImage& wzorzec()
{
    static QImage obraz = [] {
        QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
        i.setDotsPerMeterX(qRound(kDpiWzorca / 0.0254));
        i.setDotsPerMeterY(qRound(kDpiWzorca / 0.0254));
        return i;
    }();
    return obraz;
}

std::unique_ptr<QTextDocument> kopia(const QTextDocument* zrodlo, double szerokosc)
{
    std::unique_ptr<QTextDocument> d(zrodlo->clone());
    // Pictures are resources of the source document: the copy finds them there.
    d->documentLayout()->setPaintDevice(&wzorzec());
    d->setUseDesignMetrics(true);
    d->setDocumentMargin(0);
    d->setTextWidth(szerokosc);
    return d;
}

void rysuj(const QTextDocument* d, QPainter& p, const QRectF& wycinek)
{
    QAbstractTextDocumentLayout::PaintContext kontekst;
    // Lines that start on the page's lower edge belong to the next page (and one that ends on
    // its upper edge to the previous one): they are not drawn here, not even clipped away, so
    // their text is not in a PDF twice.
    kontekst.clip = wycinek.adjusted(0, 0.01, 0, -0.01);
    // Printed text and rules are black whatever the desktop theme.
    kontekst.palette.setColor(QPalette::Text, Qt::black);
    kontekst.palette.setColor(QPalette::Dark, Qt::black);
    p.save();
    p.setClipRect(wycinek, Qt::IntersectClip);
    d->documentLayout()->draw(&p, kontekst);
    p.restore();
}

} // namespace

StronyDokumentu::StronyDokumentu() = default;
StronyDokumentu::~StronyDokumentu() = default;

void StronyDokumentu::ustawDokument(const QTextDocument* tresc, const QTextDocument* naglowek)
{
    m_zrodloTresci = tresc;
    m_zrodloNaglowka = naglowek;
}

bool StronyDokumentu::formatuj(const QPagedPaintDevice& urzadzenie)
{
    const QPageLayout uklad = urzadzenie.pageLayout();
    const int dpi = urzadzenie.logicalDpiX();
    return formatuj(uklad.fullRectPixels(dpi).size(), printer::printableRect(uklad, dpi).topLeft(), dpi);
}

bool StronyDokumentu::formatuj(const QSize& kartka, const QPoint& poczatek, int dpi)
{
    m_kartka = kartka;
    m_poczatek = poczatek;
    m_dpi = dpi;
    m_stron = 0;
    m_blad.clear();
    m_tresc.reset();
    m_naglowek.reset();
    m_wysokoscNaglowka = 0;
    using units::mmToDotsWholeRounded;
    const int l = mmToDotsWholeRounded(m_marginesy.left(), dpi), t = mmToDotsWholeRounded(m_marginesy.top(), dpi);
    const int r = mmToDotsWholeRounded(m_marginesy.right(), dpi), b = mmToDotsWholeRounded(m_marginesy.bottom(), dpi);
    m_obszar = QRect(l, t, kartka.width() - l - r, kartka.height() - t - b);
    if (!m_zrodloTresci || dpi <= 0)
        return true;
    if (m_obszar.width() <= 0 || m_obszar.height() <= 0) {
        m_blad = QStringLiteral("Marginesy wydruku nie zostawiają miejsca na tekst.");
        return false;
    }
    const double skala = dpi / kDpiWzorca;
    const double szerokosc = m_obszar.width() / skala;
    if (m_zrodloNaglowka && !m_zrodloNaglowka->isEmpty()) {
        m_naglowek = kopia(m_zrodloNaglowka, szerokosc);
        m_wysokoscNaglowka = int(std::ceil(m_naglowek->documentLayout()->documentSize().height() * skala));
    }
    const int wysokoscTresci = m_obszar.height() - m_wysokoscNaglowka;
    // A header that fills the page would leave every page without room for text, for ever.
    if (wysokoscTresci <= 0) {
        m_naglowek.reset();
        m_wysokoscNaglowka = 0;
        m_blad = QStringLiteral("Nagłówek wydruku jest wyższy niż strona. Skróć nagłówek lub zmniejsz marginesy.");
        return false;
    }
    m_wysokoscStronyWzorca = wysokoscTresci / skala;
    m_tresc = kopia(m_zrodloTresci, szerokosc);
    m_tresc->setPageSize(QSizeF(szerokosc, m_wysokoscStronyWzorca));
    m_stron = std::max(1, m_tresc->pageCount());
    return true;
}

void StronyDokumentu::rysujTresc(int numer, QPainter& painter) const
{
    if (numer < 1 || numer > m_stron || !m_tresc)
        return;
    const double skala = m_dpi / kDpiWzorca;
    painter.save();
    painter.translate(m_obszar.topLeft());
    painter.scale(skala, skala);
    if (m_naglowek)
        rysuj(m_naglowek.get(), painter, QRectF(0, 0, m_obszar.width() / skala, m_wysokoscNaglowka / skala));
    painter.translate(0, m_wysokoscNaglowka / skala);
    const double gora = (numer - 1) * m_wysokoscStronyWzorca;
    painter.translate(0, -gora);
    rysuj(m_tresc.get(), painter, QRectF(0, gora, m_obszar.width() / skala, m_wysokoscStronyWzorca));
    painter.restore();
}

void StronyDokumentu::rysujStrone(int numer, QPainter& painter) const
{
    if (numer < 1 || numer > m_stron)
        return;
    painter.save();
    painter.translate(-m_poczatek);
    if (przedStrona) {
        painter.save();
        przedStrona(numer, painter, m_obszar, QRect(QPoint(0, 0), m_kartka));
        painter.restore();
    }
    rysujTresc(numer, painter);
    painter.restore();
}

void StronyZeStopka::rysujStrone(int numer, QPainter& painter) const
{
    if (numer < 1 || numer > iloscStron())
        return;
    m_strony.rysujStrone(numer, painter);
    const QRect obszar = m_strony.obszarDruku();
    const int dol = obszar.top() + obszar.height();
    painter.save();
    painter.translate(-poczatekDruku());
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.drawLine(obszar.left(), dol + 5, obszar.left() + obszar.width(), dol + 5);
    const fonts::WinFont& czcionka = fonts::WinFont::shared(QStringLiteral("Tahoma"), 8, rozdzielczosc());
    const QString stopka = QString::asprintf("-- Strona %d z %d --", numer, iloscStron());
    czcionka.drawTop(painter, obszar.left() + obszar.width() - czcionka.width(stopka), dol + 7, stopka);
    painter.restore();
}
