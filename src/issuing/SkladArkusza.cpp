// Sheet composition of issued documents: preparation, dispatch, preview picture and printed pages.
#include "issuing/SkladArkusza.h"

#include "issuing/ArkuszeInformacyjne.h"
#include "issuing/EDokumenty.h"
#include "issuing/Plotno.h"
#include "issuing/PomocnikiWydruku.h"
#include "issuing/RysujWystawionaRecepte.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>

#include <exception>

const _ReceptyWymiary& WybranyZestawWymiarow(int indeks)
{
    switch (indeks) {
    case 1: return gZestawWymiarow2;
    case 2: return gZestawWymiarow3;
    default: return gZestawWymiarow1;
    }
}

int LiczbaDokumentow(TrybDokumentow tryb, const _ReceptyLista& lista)
{
    return tryb == TrybDokumentow::Wystawione ? int(lista.size()) : LiczbaERecept(gERecepty);
}

void PrzygotujDokument(_ReceptaInfo& d, const OpcjeArkusza& o, bool drukowanie)
{
    d.Pacjent = o.pacjent;
    d.Wystawca = o.wystawca;
    d.Wymiary = o.zestaw;
    if (drukowanie || o.tryb == TrybDokumentow::ESkierowania) {
        d.ShowPacjentaAdres = o.pokazAdres;
        d.ShowPacjentaTelefon = o.pokazTelefon;
        d.ShowBadaniaWykonane = o.pokazBadaniaWykonane;
        d.ShowWynikiBadan = o.pokazWynikiBadan;
        d.ShowZalaczniki = o.pokazZalaczniki;
    }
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
    return [](const _ReceptaInfo& r, Plotno& p, double w, double h, double dpm, double s, int ah, int av, double ox,
              double oy, int, int poz, int ile, int ramka, bool pesel) {
        RysujRecepteWystawiona(r, p, w, h, dpm, s, ah, av, ox, oy, poz, ile, ramka, pesel);
    };
}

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
    Plotno plotno(painter, false);
    const double dpm = strona.punktowNaMm * 0.25;
    const RysownikDokumentu rysuj = rysownik ? rysownik : RysownikTrybu(opcje.tryb);
    const int n = std::clamp(opcje.naKartce, 1, 3);
    for (int slot = 1; slot <= n; ++slot) {
        const int indeks = pozycja + slot - 1;
        if (indeks < 0 || indeks >= ile)
            break;
        _ReceptaInfo nowy;
        _ReceptaInfo& dokument = opcje.tryb == TrybDokumentow::Wystawione ? lista[indeks] : nowy;
        PrzygotujDokument(dokument, opcje, false);
        const double offX = (slot - 1) * opcje.zestaw.SzerRec * dpm;
        rysuj(dokument, plotno, w, h, dpm, 1.0, n > 1 ? 0 : opcje.alignH, opcje.alignV, offX, 0, indeks, slot, n,
              opcje.ramka, opcje.pesel);
    }
    painter.end();
    return obraz;
}

DopasowaniePodgladu DopasujPodglad(const QSize& obraz, const QSize& pole)
{
    DopasowaniePodgladu d;
    if (obraz.width() < 1 || obraz.height() < 1 || pole.width() <= 30 || pole.height() <= 30)
        return d;
    const double aw = pole.width() - 30, ah = pole.height() - 30;
    const double sx = aw / obraz.width(), sy = ah / obraz.height();
    double s;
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
    d.rysuj = d.dw >= 1 && d.dh >= 1;
    return d;
}

void ZapiszPodgladJesliZmieniony(const QImage& obraz, QImage& ostatni, const QString& plik)
{
    if (obraz.isNull() || obraz == ostatni)
        return;
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly))
        return;
    // The picture shows patient data: readable by its owner only.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (!obraz.save(&f, "BMP") || !f.commit())
        return;
    QFile::setPermissions(plik, QFile::ReadOwner | QFile::WriteOwner);
    ostatni = obraz;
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
    , m_rysownik(rysownik ? std::move(rysownik) : RysownikTrybu(opcje.tryb))
    , m_dokumentow(LiczbaDokumentow(opcje.tryb, lista))
{
    m_opcje.naKartce = std::clamp(m_opcje.naKartce, 1, 3);
    if (m_opcje.tryb == TrybDokumentow::Wystawione)
        for (_ReceptaInfo& d : m_lista)
            PrzygotujDokument(d, m_opcje, true);
    else
        PrzygotujDokument(m_receptaE, m_opcje, true);
}

int StronyDokumentow::iloscStron() const
{
    if (!m_strona.poprawna())
        return 0;
    return (m_dokumentow + m_opcje.naKartce - 1) / m_opcje.naKartce;
}

void StronyDokumentow::rysujStrone(int numer, QPainter& painter) const
{
    if (numer < 1 || numer > iloscStron() || !m_blad.isEmpty())
        return;
    Plotno plotno(painter, true);
    const int n = m_opcje.naKartce;
    const bool kilka = n > 1;
    for (int r = 0; r < n; ++r) {
        const int j = (numer - 1) * n + r;
        if (j >= m_dokumentow)
            break;
        const _ReceptaInfo& d = m_opcje.tryb == TrybDokumentow::Wystawione ? m_lista.at(j) : m_receptaE;
        try {
            m_rysownik(d, plotno, m_strona.szerokosc, m_strona.wysokosc, m_strona.punktowNaMm, 1.0,
                       kilka ? 0 : m_opcje.alignH, m_opcje.alignV, r * m_opcje.zestaw.SzerRec * m_strona.punktowNaMm, 0,
                       j, r + 1, n, d.Nadruk ? 0 : m_opcje.ramka, m_opcje.pesel);
        } catch (const std::exception& e) {
            m_blad = QString::fromUtf8(e.what());
        } catch (...) {
            m_blad = QStringLiteral("nieznany błąd");
        }
        if (!m_blad.isEmpty()) {
            // Ends the job on a printer that can stop; later pages draw nothing anyway.
            if (auto* drukarka = dynamic_cast<QPrinter*>(painter.device()))
                drukarka->abort();
            return;
        }
    }
}
