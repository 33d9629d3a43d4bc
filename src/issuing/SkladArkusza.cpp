// Sheet composition of issued documents: preparation, dispatch, preview picture and printed pages.
#include "issuing/SkladArkusza.h"

#include "issuing/ArkuszeInformacyjne.h"
#include "issuing/EDokumenty.h"
#include "issuing/Liczby_z_gramatyka.h"
#include "issuing/Plotno.h"
#include "issuing/PomocnikiWydruku.h"
#include "issuing/RysujWystawionaRecepte.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>

#include <exception>

// Index 0 and any value outside 1 and 2 give the first set. The result refers to the global set
// itself, so later changes to that set show through it.
const _ReceptyWymiary& WybranyZestawWymiarow(int indeks)
{
    switch (indeks) {
    case 1: return gZestawWymiarow2;
    case 2: return gZestawWymiarow3;
    default: return gZestawWymiarow1;
    }
}

// For both electronic modes the count comes from the global gERecepty, and lista is not read.
int LiczbaDokumentow(TrybDokumentow tryb, const _ReceptyLista& lista)
{
    return tryb == TrybDokumentow::Wystawione ? int(lista.size()) : LiczbaERecept(gERecepty);
}

// Overwrites the record's patient, issuer and dimensions with those of the options, so a listed
// prescription is drawn with the current choices and stays changed afterwards.
void PrzygotujDokument(_ReceptaInfo& d, const OpcjeArkusza& o, bool drukowanie)
{
    d.Pacjent = o.pacjent;
    d.Wystawca = o.wystawca;
    d.Wymiary = o.zestaw;
    // In a preview of the other modes these flags are left as the record has them.
    if (drukowanie || o.tryb == TrybDokumentow::ESkierowania) {
        d.ShowPacjentaAdres = o.pokazAdres;
        d.ShowPacjentaTelefon = o.pokazTelefon;
        d.ShowBadaniaWykonane = o.pokazBadaniaWykonane;
        d.ShowWynikiBadan = o.pokazWynikiBadan;
        d.ShowZalaczniki = o.pokazZalaczniki;
    }
    // Outside issued prescriptions the flag is cleared even when the option is set.
    d.Nadruk = o.tryb == TrybDokumentow::Wystawione && o.nadruk;
}

RysownikDokumentu RysownikTrybu(TrybDokumentow tryb)
{
    switch (tryb) {
    case TrybDokumentow::ERecepty:
        return RysujInformacjeOReceptach;
    case TrybDokumentow::ESkierowania:
        return RysujInformacjeOSkierowaniu;
    case TrybDokumentow::Wystawione:
        break;
    }
    // Adapts the argument list: the unnamed int is the document's index, which an issued
    // prescription does not need because its record holds everything to draw.
    return [](const _ReceptaInfo& r, Plotno& p, double w, double h, double dpm, double s, int ah, int av, double ox,
              double oy, int, int poz, int ile, int ramka, bool pesel) {
        RysujRecepteWystawiona(r, p, w, h, dpm, s, ah, av, ox, oy, poz, ile, ramka, pesel);
    };
}

// Lists what fills the slots, in order, as pairs of document and part. If document 0 has two parts
// and document 1 has one, the result is {0,0}, {0,1}, {1,0}; a limit of 2 stops after {0,1}. A
// negative limit means none.
QList<MiejsceDokumentu> MiejscaDokumentow(const OpcjeArkusza& opcje, const _ReceptyLista& lista, int od, bool czesci,
                                          int najwiecej)
{
    QList<MiejsceDokumentu> miejsca;
    const int ile = LiczbaDokumentow(opcje.tryb, lista);
    const bool dzielone = czesci && opcje.tryb == TrybDokumentow::ERecepty;
    const auto pelne = [&] { return najwiecej >= 0 && miejsca.size() >= najwiecej; };
    for (int j = std::max(0, od); j < ile && !pelne(); ++j) {
        // A document that is not divided takes one place with part 0; a division with no parts
        // takes no place at all.
        const int czesciDokumentu = dzielone ? int(PodzialInformacjiOReceptach(opcje.zestaw, j).size()) : 1;
        // The limit is tested here as well, so the list can end in the middle of a document.
        for (int k = 0; k < czesciDokumentu && !pelne(); ++k)
            miejsca.append({j, k});
    }
    return miejsca;
}

namespace {

// The slot call of a document's sheet: its own part for a divided e-prescription sheet.
void rysujMiejsce(const RysownikDokumentu& rysuj, bool czesci, const MiejsceDokumentu& m, const _ReceptaInfo& d,
                  Plotno& plotno, double w, double h, double dpm, int alignH, int alignV, double offX, int pozycja,
                  int naKartce, int ramka, bool pesel)
{
    // The common drawing signature has no argument for a part, so a divided sheet bypasses rysuj
    // and calls its own function with m.czesc.
    if (czesci)
        RysujCzescInformacjiOReceptach(d, plotno, w, h, dpm, 1.0, alignH, alignV, offX, 0, m.dokument, pozycja,
                                       naKartce, ramka, pesel, m.czesc);
    else
        rysuj(d, plotno, w, h, dpm, 1.0, alignH, alignV, offX, 0, m.dokument, pozycja, naKartce, ramka, pesel);
}

// In place of a document that will not be printed: why, in red inside its box.
void rysujPowodPominiecia(Plotno& plotno, const PolozenieDokumentu& p, const QStringList& bledy)
{
    // Kept and put back at the end, so the next slot on the same canvas does not inherit the
    // warning's font.
    const Plotno::Czcionka poprzednia = plotno.czcionka;
    plotno.czcionka = {QStringLiteral("Tahoma"), std::max(1, T(3 * p.u)), false, false, 0x0000FF};
    const int margines = T(3 * p.u);
    const QRect ramka(QPoint(p.X + margines, p.Y + margines), QPoint(p.X + p.W - margines - 1, p.Y + p.H - 1));
    plotno.RysujTekstZawijany(ramka, QStringLiteral("Ten dokument nie zostanie wydrukowany:\r\n") +
                                         bledy.join(QStringLiteral("\r\n")),
                              fonts::Align::Left);
    plotno.czcionka = poprzednia;
}

} // namespace

// Draws one sheet at a quarter of the printer's resolution: a page of 2480 by 3508 dots gives a
// picture of 620 by 877. Returns a null image when there is no document or the page is unusable.
// For issued prescriptions it also writes the current options into the listed records.
QImage ObrazPodgladu(const OpcjeArkusza& opcje, const GeometriaStrony& strona, _ReceptyLista& lista, int pozycja,
                     const RysownikDokumentu& rysownik)
{
    const int ile = LiczbaDokumentow(opcje.tryb, lista);
    if (ile == 0 || !strona.poprawna())
        return {};
    const int w = T(strona.szerokosc * 0.25), h = T(strona.wysokosc * 0.25);
    if (w < 1 || h < 1)
        return {};
    QImage obraz(w, h, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter painter(&obraz);
    // The false marks the canvas as a preview, which makes the fixed layout draw placeholder bars
    // instead of the real codes.
    Plotno plotno(painter, false);
    // Scaled by the same quarter as the picture, otherwise the form would not fit its page.
    const double dpm = strona.punktowNaMm * 0.25;
    const RysownikDokumentu rysuj = rysownik ? rysownik : RysownikTrybu(opcje.tryb);
    // A drawing function passed in replaces the mode's own and also turns off the division into
    // parts.
    const bool czesci = !rysownik && opcje.tryb == TrybDokumentow::ERecepty;
    const int n = std::clamp(opcje.naKartce, 1, 3);
    // Only the sheet's own slots: the preview is drawn at every repaint.
    const QList<MiejsceDokumentu> miejsca = czesci ? MiejscaDokumentow(opcje, lista, pozycja, true, n) : QList<MiejsceDokumentu>();
    for (int slot = 1; slot <= n; ++slot) {
        // When there are fewer places than slots, value() returns the document index -1, which
        // ends the loop below. Without parts, slots show consecutive documents: from position 4,
        // slot 3 shows document 6.
        const MiejsceDokumentu m = czesci ? miejsca.value(slot - 1, {-1, 0}) : MiejsceDokumentu{pozycja + slot - 1, 0};
        const int indeks = m.dokument;
        if (indeks < 0 || indeks >= ile)
            break;
        _ReceptaInfo nowy;
        // Issued prescriptions are prepared in place in the list; the electronic modes get a fresh
        // record for each slot.
        _ReceptaInfo& dokument = opcje.tryb == TrybDokumentow::Wystawione ? lista[indeks] : nowy;
        PrzygotujDokument(dokument, opcje, false);
        // Slots stand side by side, one form width apart. With several on a sheet the horizontal
        // alignment is forced to left, so the offsets count from the page's left edge.
        const double offX = (slot - 1) * opcje.zestaw.SzerRec * dpm;
        if (opcje.tryb == TrybDokumentow::ERecepty) {
            // The slot is kept and shows the reason. The printed pages differ: StronyDokumentow
            // removes such documents, and the following ones move up.
            if (const QStringList bledy = BledneDatyInformacjiOReceptach(indeks); !bledy.isEmpty()) {
                rysujPowodPominiecia(plotno, PolozDokument(opcje.zestaw, w, h, dpm, 1.0, n > 1 ? 0 : opcje.alignH,
                                                           opcje.alignV, offX, 0),
                                     bledy);
                continue;
            }
        }
        rysujMiejsce(rysuj, czesci, m, dokument, plotno, w, h, dpm, n > 1 ? 0 : opcje.alignH, opcje.alignV, offX, slot,
                     n, opcje.ramka, opcje.pesel);
    }
    // Painting ends before the image is handed out, so no active painter is still attached to it.
    painter.end();
    return obraz;
}

// Fits the picture into the field with its proportions kept and a margin of 15 on each side. A
// picture of 600 by 800 in a field of 430 by 430 has 400 by 400 to use; the scale is 0.5, the size
// 300 by 400, and the corner falls at 65, 15.
DopasowaniePodgladu DopasujPodglad(const QSize& obraz, const QSize& pole)
{
    DopasowaniePodgladu d;
    // A field of 30 or less has nothing left once the margins are taken off, and an empty picture
    // would cause a division by zero.
    if (obraz.width() < 1 || obraz.height() < 1 || pole.width() <= 30 || pole.height() <= 30)
        return d;
    const double aw = pole.width() - 30, ah = pole.height() - 30;
    const double sx = aw / obraz.width(), sy = ah / obraz.height();
    double s;
    // The smaller scale decides, since the larger one would push the other side out of the field;
    // the spare room is split evenly.
    if (sy >= sx) {
        s = sx;
        d.ox = 0;
        d.oy = (ah - obraz.height() * s) * 0.5;
    } else {
        s = sy;
        d.oy = 0;
        d.ox = (aw - obraz.width() * s) * 0.5;
    }
    d.dw = T(obraz.width() * s);
    d.dh = T(obraz.height() * s);
    d.ox += 15;
    d.oy += 15;
    // A very long and narrow picture can shrink to nothing in one direction.
    d.rysuj = d.dw >= 1 && d.dh >= 1;
    return d;
}

void ZapiszPodgladJesliZmieniony(const QImage& obraz, QImage& ostatni, const QString& plik)
{
    // The pixels are compared, so repaints that change nothing do not write to the disk.
    if (obraz.isNull() || obraz == ostatni)
        return;
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed write
    // leaves the previous picture in place.
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly))
        return;
    // The picture shows patient data: readable by its owner only.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (!obraz.save(&f, "BMP") || !f.commit())
        return;
    QFile::setPermissions(plik, QFile::ReadOwner | QFile::WriteOwner);
    // Remembered only after a successful write; after a failure the next call with the same
    // picture tries again.
    ostatni = obraz;
}

// Builds one sentence for each prescription with drugs left out, and an empty text when there are
// none. The entries of pominiete match lista by index, so both must be in the same order.
QString UwagaOPominietychLekach(const QList<PominieteLeki>& pominiete, const _ReceptyLista& lista)
{
    QStringList recepty;
    for (qsizetype i = 0; i < pominiete.size() && i < lista.size(); ++i) {
        const int n = pominiete.at(i).lekow;
        if (n <= 0)
            continue;
        QString t = QStringLiteral("Na recepcie");
        // The position is counted from 1 and given only when there are several prescriptions, as
        // in "Na recepcie 2 z 3".
        if (lista.size() > 1)
            t += QStringLiteral(" %1 z %2").arg(i + 1).arg(lista.size());
        if (const QString numer = lista.at(i).numer.trimmed(); !numer.isEmpty())
            t += QStringLiteral(" (nr %1)").arg(numer);
        // Polish verb forms in the order of the index FormaPoLiczbie returns; the verb and the
        // noun must agree with the same n.
        const QString czasownik[] = {QStringLiteral("zmieścił"), QStringLiteral("zmieściły"), QStringLiteral("zmieściło")};
        t += QStringLiteral(" nie %1 się %2")
                 .arg(czasownik[FormaPoLiczbie(n)],
                      LiczbaZRzeczownikiem(n, QStringLiteral("lek"), QStringLiteral("leki"), QStringLiteral("leków")));
        // A drug cut short is on the page: the user must not take it for one printed whole.
        const int wCzesci = std::min(pominiete.at(i).wCzesci, n);
        if (wCzesci > 0)
            t += n == 1         ? QStringLiteral(" (wydrukowano go tylko w części)")
                 : wCzesci == 1 ? QStringLiteral(" (pierwszy z nich wydrukowano tylko w części)")
                                : QStringLiteral(" (%1 z nich wydrukowano tylko w części)").arg(wCzesci);
        recepty << t + QLatin1Char('.');
    }
    if (recepty.isEmpty())
        return {};
    return recepty.join(QLatin1Char('\n')) +
           QStringLiteral("\n\nWydrukowano tylko linie, które się zmieściły. Brakujące leki wypisz na kolejnej recepcie.");
}

StronyDokumentow::StronyDokumentow(const OpcjeArkusza& opcje, const GeometriaStrony& strona, _ReceptyLista& lista,
                                   _ReceptaInfo& receptaE, const QSize& kartka, const QPoint& poczatek, int dpi,
                                   RysownikDokumentu rysownik)
    : m_opcje(opcje)
    , m_strona(strona)
    , m_lista(lista)
    , m_receptaE(receptaE)
    , m_kartka(kartka)
    , m_poczatek(poczatek)
    , m_dpi(dpi)
    , m_czesci(!rysownik && opcje.tryb == TrybDokumentow::ERecepty)
    , m_rysownik(rysownik ? std::move(rysownik) : RysownikTrybu(opcje.tryb))
{
    // Must come before the places are listed and the pages counted, because iloscStron divides by
    // this number; the lower limit of 1 rules out a division by zero.
    m_opcje.naKartce = std::clamp(m_opcje.naKartce, 1, 3);
    m_miejsca = MiejscaDokumentow(m_opcje, lista, 0, m_czesci);
    if (m_opcje.tryb == TrybDokumentow::ERecepty) {
        const int ile = LiczbaDokumentow(m_opcje.tryb, lista);
        for (int j = 0; j < ile; ++j) {
            // Dates are checked once per document, and one bad document loses all its parts, so it
            // is not printed in fragments.
            const QStringList bledy = BledneDatyInformacjiOReceptach(j);
            if (bledy.isEmpty())
                continue;
            m_pominiete << bledy;
            m_miejsca.removeIf([j](const MiejsceDokumentu& m) { return m.dokument == j; });
        }
    }
    if (m_opcje.tryb == TrybDokumentow::Wystawione) {
        // Each record is prepared here once, so drawing a page just reads it and pages can be
        // drawn in any order.
        for (_ReceptaInfo& d : m_lista)
            PrzygotujDokument(d, m_opcje, true);
        // One entry per prescription, addressed by document index. Other modes do not size this
        // list, and rysujStrone checks its size before writing.
        m_pominieteLeki = QList<PominieteLeki>(m_lista.size());
    }
    else
        PrzygotujDokument(m_receptaE, m_opcje, true);
}

int StronyDokumentow::iloscStron() const
{
    if (!m_strona.poprawna())
        return 0;
    // Rounds up: 7 places at 3 on a sheet give (7 + 2) / 3 = 3 pages, and no places give 0.
    return int((m_miejsca.size() + m_opcje.naKartce - 1) / m_opcje.naKartce);
}

// Pages are numbered from 1, and a number out of range draws nothing. Although const, the method
// records the first error and the drugs left out. After an error it draws no further page.
void StronyDokumentow::rysujStrone(int numer, QPainter& painter) const
{
    if (numer < 1 || numer > iloscStron() || !m_blad.isEmpty())
        return;
    Plotno plotno(painter, true);
    const int n = m_opcje.naKartce;
    const bool kilka = n > 1;
    for (int r = 0; r < n; ++r) {
        // Page 2 with three on a sheet starts at place 3; the last page may run out of places and
        // stay partly empty.
        const qsizetype i = qsizetype(numer - 1) * n + r;
        if (i >= m_miejsca.size())
            break;
        const MiejsceDokumentu& m = m_miejsca.at(i);
        // The electronic modes share one prepared record; which document is drawn is decided by
        // the index and part in m.
        const _ReceptaInfo& d = m_opcje.tryb == TrybDokumentow::Wystawione ? m_lista.at(m.dokument) : m_receptaE;
        // The canvas keeps one running count for the whole page, so the difference is what belongs
        // to this document: 2 before and 5 after means 3.
        const PominieteLeki pominietePrzed = plotno.pominieteLeki;
        try {
            // An overprint gets no frame, whatever the options say.
            rysujMiejsce(m_rysownik, m_czesci, m, d, plotno, m_strona.szerokosc, m_strona.wysokosc,
                         m_strona.punktowNaMm, kilka ? 0 : m_opcje.alignH, m_opcje.alignV,
                         r * m_opcje.zestaw.SzerRec * m_strona.punktowNaMm, r + 1, n, d.Nadruk ? 0 : m_opcje.ramka,
                         m_opcje.pesel);
        } catch (const std::exception& e) {
            // Kept as text instead of being passed on, so the caller of rysujStrone does not have
            // to handle exceptions from the drawing.
            m_blad = QString::fromUtf8(e.what());
        } catch (...) {
            m_blad = QStringLiteral("nieznany błąd");
        }
        // Assigned rather than added, so drawing the same page again does not double the count. It
        // comes before the error check, so a drawing that broke off is recorded too.
        if (m.dokument < m_pominieteLeki.size())
            m_pominieteLeki[m.dokument] = plotno.pominieteLeki - pominietePrzed;
        if (!m_blad.isEmpty()) {
            // Ends the job on a printer that can stop; later pages draw nothing anyway.
            if (auto* drukarka = dynamic_cast<QPrinter*>(painter.device()))
                drukarka->abort();
            return;
        }
    }
}
