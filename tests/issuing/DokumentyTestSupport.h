// Issued documents for the printout tests: a patient, an issuer with the name=value data of the
// information sheets, e-referral and e-prescription entries with 44-digit keys, a PDF printer at
// a chosen resolution (full page: one dot is one pixel at that resolution) and page readers.
#pragma once

#include "data/RekordyRecept.h"
#include "platform/printer/Printer.h"
#include "support/PdfTools.h"
#include "support/TestEnv.h"

#include <QPrinter>
#include <QString>
#include <QTemporaryDir>
#include <QStringList>

namespace dokumentytest {

// A 44-digit key that differs from every other seed's in its last digits.
inline QString klucz(int ziarno)
{
    QString k = QStringLiteral("2612121234567890123456789012345678900000");
    k += QStringLiteral("%1").arg(ziarno, 4, 10, QLatin1Char('0'));
    return k;
}

inline _PacjentInfo pacjent()
{
    _PacjentInfo p;
    p.imie = QStringLiteral("Żaneta");
    p.nazwisko = QStringLiteral("Gęślińska-Źdźbło");
    p.pesel = QStringLiteral("44051401359");
    p.data_ur = QStringLiteral("14-05-1944");
    p.plec = QStringLiteral("F");
    p.telefon = QStringLiteral("601 202 303");
    p.ulica = QStringLiteral("Świętokrzyska");
    p.numerDomu = QStringLiteral("12");
    p.mumerMieszkania = QStringLiteral("3");
    p.kod = QStringLiteral("90-001");
    p.miejscowosc = QStringLiteral("Łódź");
    return p;
}

inline QString daneWystawcy()
{
    return QStringLiteral(
        "_TypWystawcyDokumentu=1\r\n"
        "nazwa_praktyki=Gabinet Lekarski „Zdrowie” Ćma\r\n"
        "tel_praktyki=42 123 45 67\r\n"
        "numerRegon_praktyki=123456785\r\n"
        "izba_praktyki=2.4.1 Okręgowa Izba Lekarska w Łodzi\r\n"
        "nrKsiegiRejestrowej=000000012345\r\n"
        "nrKsiegiRejestrowejNumer=01\r\n"
        "ulica_praktyki_miejsce_pracy=Piotrkowska\r\n"
        "numerDomu_praktyki_miejsce_pracy=100\r\n"
        "numerLokalu_praktyki_miejsce_pracy=5\r\n"
        "kod_pocztowy_praktyki_miejsce_pracy=90-001\r\n"
        "miasto_praktyki_miejsce_pracy=Łódź\r\n"
        "refundacja_umowa_skierowanie=0512345\r\n"
        "numerTelefonu_zamieszkania_wystawcy=500 600 700\r\n"
        "imie1Pracownik=Ścibor\r\n"
        "imie2Pracownik=Jan\r\n"
        "nazwiskoPracownik=Żółkiewski\r\n"
        "idPracownikaExt=1234567\r\n");
}

inline _ReceptaWystawcaInfo wystawca()
{
    _ReceptaWystawcaInfo w;
    w.ereceptadane = daneWystawcy();
    w.receptaDrukWymiary = QStringLiteral("0");
    return w;
}

inline eReceptaDane skierowanie(int ziarno)
{
    eReceptaDane e;
    e.klucz = klucz(ziarno);
    e.kodDostepu = QStringLiteral("7%1").arg(ziarno, 3, 10, QLatin1Char('0')) + QStringLiteral("8521"); // shown: 4 digits
    e.dataWystawienia = QStringLiteral("12-12-2026");
    eReceptaLek lek;
    lek.dane = QStringLiteral(
        "Code=1234567 Poradnia kardiologiczna Źródło\r\n"
        "Pilne=Tak\r\n"
        "Tresc=Pacjentka zgłasza kołatanie serca#$#i duszność\r\n"
        "Rozpoznanie1=I10 Nadciśnienie tętnicze\r\n"
        "Rozpoznanie1Strona=3\r\n"
        "Rozpoznanie2=I49 Zaburzenia rytmu\r\n"
        "Badania=EKG#$#Holter\r\n"
        "CelPorady=Diagnostyka#$#zaburzeń rytmu\r\n"
        "BadaniaWykonane=Morfologia\r\n"
        "WynikiBadan=Bez odchyleń\r\n"
        "Zalaczniki=Wynik EKG z dnia 10-12-2026\r\n");
    e.pozycje << lek;
    return e;
}

inline eReceptaLek lekE(int ziarno, const QString& rodzaj = QStringLiteral("Rp"), const QString& pro = QString())
{
    eReceptaLek l;
    l.kluczRecepty = klucz(ziarno);
    l.dane = QStringLiteral("Żółć „nie zamieniać” %1 mg, 30 tabl., 1 tabl. dziennie").arg(ziarno);
    l.dataOd = QStringLiteral("20261215");
    l.rokRealizacji = false;
    l.proAuctoreFamiliae = pro;
    l.rodzaj = rodzaj;
    return l;
}

inline eReceptaDane recepty(int ziarno, int ile)
{
    eReceptaDane e;
    e.klucz = klucz(ziarno);
    e.kodDostepu = QStringLiteral("4321") + pacjent().pesel;
    e.dataWystawienia = QStringLiteral("12-12-2026");
    e.dataRealizacji = QStringLiteral("20261212");
    for (int i = 0; i < ile; ++i)
        e.pozycje << lekE(ziarno + 1 + i);
    return e;
}

// The program's printer writes this PDF at `dpi`, full page, A4 in the given orientation.
inline void drukarkaPdf(const QString& pdf, int dpi, bool pozioma = false)
{
    printer::usePdfOutput(pdf);
    QPrinter& p = printer::current();
    p.setResolution(dpi);
    p.setFullPage(true);
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageOrientation(pozioma ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// The decoded codes of one page rendered at `dpi`, without the symbology, sorted. The page goes
// straight from pdftoppm to zbarimg (a 600-dpi page is 35 MB); bars stand upright, so zbar scans
// rows only, every second one.
inline QStringList kodyStrony(const QString& pdf, int dpi, int strona, const QString& rodzaj)
{
    QTemporaryDir dir;
    const QString baza = dir.filePath(QStringLiteral("strona"));
    pdftools::run(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                                             QStringLiteral("-f"), QString::number(strona), QStringLiteral("-l"),
                                             QString::number(strona), QStringLiteral("-singlefile"), pdf, baza});
    const QString wyjscie = QString::fromUtf8(
        pdftools::run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("-Sx-density=0"),
                                                QStringLiteral("-Sy-density=2"), baza + QStringLiteral(".pgm")}));
    QStringList kody;
    for (const QString& k : wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (k.startsWith(rodzaj + QLatin1Char(':')))
            kody << k.mid(rodzaj.size() + 1).trimmed();
    kody.sort();
    return kody;
}

} // namespace dokumentytest
