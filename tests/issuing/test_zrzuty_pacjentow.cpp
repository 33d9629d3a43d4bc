// Pictures of the patient list, the patient editor, the CSV import and the examination-type
// editor with real content. Each window must paint; with VELSANO_ZRZUTY set to a folder the
// pictures are also kept there to be looked at.
#include "PacjenciTestSupport.h"

#include "issuing/FormBadanieTyp.h"
#include "issuing/FormBazaPacjentow.h"
#include "issuing/FormImportCSV.h"
#include "issuing/FormPacjentDodaj.h"

#include "support/Zrzuty.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTextEdit>

#include <functional>

using namespace pacjencitest;

namespace {

using zrzuty::zachowaj;

class ZrzutyPacjentow : public PacjenciTest {};

TEST_F(ZrzutyPacjentow, PatientWindows)
{
    // The first patient has a phone number and the second has none, so the list is drawn with both
    // a filled and an empty cell.
    wstaw(QStringLiteral("D_PACJENT"), {{"imie", "Paweł"}, {"nazwisko", "Kowalski"}, {"pesel", "44051401359"},
                                       {"data_ur", "14-05-1944"}, {"miejscowosc", "Łódź"}, {"telefon", "600 100 200"},
                                       {"oddzialNFZ", "05 - Łodzki"}});
    wstaw(QStringLiteral("D_PACJENT"), {{"imie", "Anna"}, {"nazwisko", "Żółkiewska"}, {"pesel", "80030512340"},
                                       {"data_ur", "05-03-1980"}, {"miejscowosc", "Warszawa"},
                                       {"oddzialNFZ", "07 - Mazowiecki"}});
    TFormPacjentDodaj edytor;
    TFormImportCSV import;
    TFormBazaPacjentow lista;
    // The windows find each other through these global pointers. They point to local objects, so
    // they are set back to null at the end of the test.
    FormPacjentDodaj = &edytor;
    FormImportCSV = &import;
    zachowaj(lista, QStringLiteral("baza_pacjentow.png"));

    // The editor needs its dataset before it is prepared; false then loads the current patient,
    // and true further down starts a new one.
    edytor.zbiorPacjentow = &dm.ADOQueryPacjenci;
    edytor.PrzygotujEdycjePacjenta(false);
    edytor.AdvOfficeComboBoxUpr->setCurrentText(QStringLiteral("ZK - zasłużony dawca krwi lub przeszczepu"));
    edytor.CheckBoxInnyIdentyfikator->click();
    edytor.ComboBoxInnyIdentyfikatorTyp->setCurrentIndex(4);
    zachowaj(edytor, QStringLiteral("pacjent_dodaj.png"));
    edytor.PrzygotujEdycjePacjenta(true);
    // Ten digits, one fewer than a full PESEL, so the picture shows the editor with a number still
    // being typed.
    edytor.AdvEditNazwaPesel->setText(QStringLiteral("4405140135"));
    zachowaj(edytor, QStringLiteral("pacjent_dodaj_nowy.png"));

    const QString plik = testenv::path(QStringLiteral("p.csv"));
    // A heading line and one patient, separated by semicolons and stored as UTF-8. The PESEL is
    // the one already stored for Anna.
    zapisz(plik, QStringLiteral("Imię;Nazwisko;PESEL;Miasto\r\nJan;Kowalski;80030512340;Radom\r\n").toUtf8());
    import.PrzygotujImport(&dm.ADOQueryPacjenci);
    import.CSVFileName->setText(plik);
    import.Button2Click();
    import.AdvComboBoxPoleImie->setCurrentIndex(1);
    zachowaj(import, QStringLiteral("import_csv.png"));

    TFormBadanieTyp typ;
    typ.AdvEditSkrot->setText(QStringLiteral("USG"));
    typ.AdvEditNazwa->setText(QStringLiteral("Badanie USG jamy brzusznej"));
    zachowaj(typ, QStringLiteral("badanie_typ.png"));
    typ.RichEdit1->setHtml(QStringLiteral("<p>Opis <b>badania</b> USG: wątroba</p><ul><li>punkt</li></ul>"));
    // Here zachowaj receives the click as an action to run itself, after the description has been
    // filled in.
    zachowaj(typ, QStringLiteral("badanie_typ_opis.png"), [&typ] { typ.Button1Click(); });
    // Cleared while the windows still exist, so later tests do not meet pointers to destroyed
    // objects.
    FormPacjentDodaj = nullptr;
    FormImportCSV = nullptr;
}

} // namespace
