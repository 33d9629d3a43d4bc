// The number-file reader on a file the user chose, with its messages. Apart from the reader so
// that the reader itself needs no windows (a small reading program can link it alone).
#include "numberfiles/CzytnikXML.h"

#include "platform/dialogs/Dialogs.h"

#include <QFile>
#include <QFileInfo>

bool WczytajPlikXML(const QString& sciezka, _Wniosek& wniosek, SL_Miejsca& miejsca)
{
    const QFileInfo info(sciezka);
    // A number list of 1.7 million numbers fits; anything larger is no number file
    // and is refused before reading (a 127 MB file once took over a gigabyte).
    if (info.isFile() && info.size() > MaksRozmiarPlikuNumerow) {
        WyczyscWniosek(wniosek);
        wniosek.typ_pliku = TypPlikuNumerow::Brak;
        constexpr qint64 mb = 1024 * 1024;
        throw BladPlikuNumerow(QStringLiteral("Plik ma %1 MB, a plik z numerami recept może mieć najwyżej %2 MB.")
                                   .arg((info.size() + mb - 1) / mb)
                                   .arg(MaksRozmiarPlikuNumerow / mb));
    }
    QFile plik(sciezka);
    WynikCzytania wynik = WynikCzytania::NieXML;
    // The parser buffers for itself. Only a plain file: a device or pipe could stream forever.
    if (info.isFile() && plik.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        wynik = CzytajPlikNumerow(plik, wniosek, miejsca);
    } else {
        WyczyscWniosek(wniosek);
        wniosek.typ_pliku = TypPlikuNumerow::Brak;
    }
    switch (wynik) {
    case WynikCzytania::Wczytano:
        return true;
    case WynikCzytania::NieXML:
        dialogs::message(QStringLiteral("Plik nie jest w formacie XML!"));
        return false;
    case WynikCzytania::NieznanaStruktura:
        dialogs::message(QStringLiteral("Nierozpoznana struktura pliku XML!"));
        return false;
    }
    return false;
}
