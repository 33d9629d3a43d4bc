/*
 * Runs the modal editing of one provider, from filling the window to writing the row.
 * EdytujSwiadczeniodawce fills one shared window through WypelnijFormularzSwiadczeniodawcy and
 * then shows it; saving goes through Button3Click, which gathers the controls with Dane, writes
 * the result and closes with 1. m_tryb and m_wiersz carry the mode, the key and the mark from
 * filling to saving, because no control shows them, so filling has to come before each showing.
 * The stamp text lives in the document of RichEditText, the pictures as the text of two line
 * edits.
 */
#include "registers/FormSwiadczeniodawcaDodaj.h"

#include "data/DataModuleFak.h"
#include "data/Ustawienia.h"
#include "data/Walidatory.h"
#include "data/ZapisBazy.h"
#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/richedit/FormatToolbar.h"
#include "platform/richedit/TextFormat.h"
#include "registers/Pieczatka.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

// While this is null EdytujSwiadczeniodawce answers false, the same result as a cancelled edit.
TFormSwiadczeniodawcaDodaj* FormSwiadczeniodawcaDodaj = nullptr;

bool EdytujSwiadczeniodawce(const EdycjaSwiadczeniodawcy& edycja)
{
    TFormSwiadczeniodawcaDodaj* edytor = FormSwiadczeniodawcaDodaj;
    if (!edytor)
        return false;
    // One window object serves successive openings, so it is filled before it is shown; otherwise
    // the controls would still hold the previous provider.
    edytor->WypelnijFormularzSwiadczeniodawcy(edycja);
    return dialogs::execModal(edytor) == 1;
}

TFormSwiadczeniodawcaDodaj::TFormSwiadczeniodawcaDodaj(QWidget* parent)
    : EdytorRejestru(QStringLiteral("Dane świadczeniodawcy"), parent)
{
    AdvEditNazwaSkrot = new QLineEdit;
    // Sets the short name apart from the other line edits here, which do not get this property;
    // FormShortCut hands the focused control to richedit::tagShortcut.
    AdvEditNazwaSkrot->setProperty(richedit::TagProperty, richedit::TagMarkup);
    siatka->addWidget(new QLabel(QStringLiteral("Nazwa skrócona")), 0, 0);
    siatka->addWidget(AdvEditNazwaSkrot, 0, 1, 1, 3);

    AdvEditPieczatka = new QLineEdit;
    Button1 = new QPushButton(QStringLiteral("Wstaw / Zmień"));
    Button2 = new QPushButton(QStringLiteral("Usuń"));
        siatka->addWidget(new QLabel(QStringLiteral("Pieczątka (JPEG)")), 1, 0);
    siatka->addWidget(AdvEditPieczatka, 1, 1);
    siatka->addWidget(Button1, 1, 2);
    siatka->addWidget(Button2, 1, 3);

    AdvEditLogo = new QLineEdit;
    Button6 = new QPushButton(QStringLiteral("Wstaw / Zmień"));
    Button7 = new QPushButton(QStringLiteral("Usuń"));
        siatka->addWidget(new QLabel(QStringLiteral("Logo")), 2, 0);
    siatka->addWidget(AdvEditLogo, 2, 1);
    siatka->addWidget(Button6, 2, 2);
    siatka->addWidget(Button7, 2, 3);

    siatka->addWidget(new QLabel(QStringLiteral(
                          "UWAGA! Pieczątka wyświetlana jest w całym polu Świadczeniodawca. Logo z lewej strony.")),
                      3, 0, 1, 4);

    RichEditText = new QTextEdit;
    RichEditText->setAcceptRichText(true);
    RichEditText->setLineWrapMode(QTextEdit::NoWrap);
    RichEditText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEditText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEditText->setFont(QFont(QStringLiteral("Tahoma"), 8)); // the forms' font
    RichEditText->setMinimumSize(420, 160);
    Pasek = new richedit::FormatToolbar(RichEditText, {Qt::Vertical, false});
    takeButtons(*Pasek);
    auto* pieczatka = new QHBoxLayout;
    pieczatka->addWidget(RichEditText, 1);
    pieczatka->addWidget(Pasek);
    siatka->addLayout(pieczatka, 4, 0, 1, 4);

    AdvEdittNumerRegon = new QLineEdit;
    // Qt applies the limit to setText as well as to typing, so a longer number passed in while
    // filling the window is cut to its first nine characters.
    AdvEdittNumerRegon->setMaxLength(9);
    siatka->addWidget(new QLabel(QStringLiteral("REGON (tylko 9 cyfr) - identyfikator osoby uprawnionej")), 5, 0, 1, 4);
    siatka->addWidget(AdvEdittNumerRegon, 6, 0, 1, 2);
    siatka->addWidget(
        new QLabel(QStringLiteral("(Numer będzie wyświetlany w postaci kodu kreskowego w sekcji Świadczeniodawca)")),
        6, 2, 1, 2);

    AdvEdittKodMiejsca = new QLineEdit;
    siatka->addWidget(new QLabel(QStringLiteral("Kod miejsca wykonywania świadczeń (dana z plików XML)")), 7, 0, 1, 4);
    siatka->addWidget(AdvEdittKodMiejsca, 8, 0, 1, 2);

    AdvComboBoxDrukujZakres = new QComboBox;
    // The position in this list is the value kept in zakres: 0 is "wszystko", 3 leaves the
    // provider field empty. Reordering or inserting entries would change the meaning of rows
    // already stored.
    AdvComboBoxDrukujZakres->addItems({QStringLiteral("wszystko"), QStringLiteral("tylko dane świadczeniodawcy"),
                                       QStringLiteral("tylko kod kreskowy numeru REGON"),
                                       QStringLiteral("pozostaw pole świadczeniodawcy puste")});
    siatka->addWidget(new QLabel(QStringLiteral("Zakres wydruku")), 9, 0);
    siatka->addWidget(AdvComboBoxDrukujZakres, 9, 1, 1, 2);

    // The fixed size constraint ties the window to its size hint, so the user cannot resize it.
    // The layout is built before the filter loop below because findChildren reaches just the
    // widgets that already belong to this window.
    zbudujUklad()->setSizeConstraint(QLayout::SetFixedSize);

    dialogs::connectCommand(Button1, &QPushButton::clicked, this, [this] { WstawPlikZmien(2); });
    dialogs::connectCommand(Button2, &QPushButton::clicked, this, [this] { Button2Click(2); });
    dialogs::connectCommand(Button6, &QPushButton::clicked, this, [this] { WstawPlikZmien(1); });
    dialogs::connectCommand(Button7, &QPushButton::clicked, this, [this] { Button2Click(1); });
    connect(AdvEdittNumerRegon, &QLineEdit::textChanged, this, [this] { AdvEdittNumerRegonChange(); });
    connect(AdvEdittKodMiejsca, &QLineEdit::textChanged, this, [this] { AdvEdittNumerRegonChange(); });

    // The window's shortcuts see the keys before the focused control does.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

bool TFormSwiadczeniodawcaDodaj::eventFilter(QObject* watched, QEvent* event)
{
    // A handled shortcut returns true, which stops the key here; the focused control would
    // otherwise react to it as well.
    if (event->type() == QEvent::KeyPress && FormShortCut(static_cast<QKeyEvent*>(event)))
        return true;
    return EdytorRejestru::eventFilter(watched, event);
}

bool TFormSwiadczeniodawcaDodaj::FormShortCut(QKeyEvent* zdarzenie)
{
    // The target is the window's focused child rather than the object the filter was watching.
    return richedit::tagShortcut(zdarzenie, focusWidget());
}

// Replaces the whole content of the stamp box. With jestRTF false, "<b>Jan</b>" ends up as a bold
// "Jan" with the tags gone. The leading :: is needed because this method hides the free function
// of the same name.
void TFormSwiadczeniodawcaDodaj::UstawTekstRTF(const QString& tekst, bool jestRTF)
{
    RichEditText->clear();
    RichEditText->setAcceptRichText(true);
    ::UstawTekstRTF(RichEditText->document(), tekst, jestRTF, CentrujNaglowek);
    RichEditText->moveCursor(QTextCursor::Start);
}

QString TFormSwiadczeniodawcaDodaj::PobierzRTF() const
{
    return ::PobierzRTF(RichEditText->document());
}

// Only colours the number, red when it is filled in and SprawdzRegon rejects it; typing is not
// blocked. Button3Click applies the same condition to refuse a save, so the two must stay in step.
void TFormSwiadczeniodawcaDodaj::AdvEdittNumerRegonChange()
{
    const QString regon = AdvEdittNumerRegon->text();
    QPalette p = AdvEdittNumerRegon->palette();
    p.setColor(QPalette::Text, !regon.isEmpty() && !SprawdzRegon(regon) ? QColor(Qt::red) : QColor(Qt::black));
    AdvEdittNumerRegon->setPalette(p);
}

void TFormSwiadczeniodawcaDodaj::WstawPlikZmien(int tag)
{
    const QString plik = dialogs::openFile(
        QStringLiteral("Wybierz plik obrazu"),
        QStringLiteral("Obrazy (*.jpg *.jpeg *.png *.bmp);;Wszystkie pliki (*)"));
    // A cancelled dialog gives an empty path and the current picture entry stays as it was.
    if (plik.isEmpty())
        return;
    (tag == 1 ? AdvEditLogo : AdvEditPieczatka)->setText(plik);
}

// Empties the path in the window; the picture file is not touched and the stored row changes only
// with a save.
void TFormSwiadczeniodawcaDodaj::Button2Click(int tag)
{
    (tag == 1 ? AdvEditLogo : AdvEditPieczatka)->clear();
}

void TFormSwiadczeniodawcaDodaj::WypelnijFormularzSwiadczeniodawcy(const EdycjaSwiadczeniodawcy& edycja)
{
    using Tryb = EdycjaSwiadczeniodawcy::Tryb;
    m_tryb = edycja.tryb;
    // Starts from a blank row so that no key or text from an earlier opening can reach this save.
    // In the default mode the mark is set before the read: if no default row is found, the new one
    // still carries it.
    m_wiersz = DaneSwiadczeniodawcy{};
    if (m_tryb == Tryb::Domyslny)
        m_wiersz.kod = KodDomyslnegoSwiadczeniodawcy;
    QString blad;
    bool pieczatka = false; // a stamp to show: a stored row's, or the caller's text
    if (m_tryb == Tryb::Domyslny) {
        if (std::optional<DaneSwiadczeniodawcy> d = SwiadczeniodawcaDomyslny(&blad)) {
            m_wiersz = *d;
            pieczatka = true;
        }
    } else if (m_tryb == Tryb::Zmiana) {
        m_wiersz.idj = edycja.idj;
        if (std::optional<DaneSwiadczeniodawcy> d = SwiadczeniodawcaPoId(edycja.idj, &blad)) {
            m_wiersz = *d;
            pieczatka = true;
        }
    } else {
        m_wiersz.regon = edycja.regon;
        m_wiersz.kodMiejsca = edycja.kodMiejsca;
        // The caller's whole text goes in as a single list element, with its line breaks and tags
        // still inside.
        m_wiersz.nazwy = QStringList{edycja.tekst};
        pieczatka = !edycja.tekst.isEmpty();
    }
    // The message depends on the error text and not on the missing row, so a lookup that finds
    // nothing and reports no error continues silently with the blank row.
    if (!blad.isEmpty())
        dialogs::message(QStringLiteral("Nie można odczytać danych świadczeniodawcy.\n\n") + blad);

    AdvEdittNumerRegon->setText(m_wiersz.regon);
    AdvEdittKodMiejsca->setText(m_wiersz.kodMiejsca);
    const int zakres = m_wiersz.zakres;
    // A stored value outside the list falls back to the first entry: with four entries 3 selects
    // the last one, while 4 or -1 selects 0, and a later save then writes 0.
    AdvComboBoxDrukujZakres->setCurrentIndex(zakres >= 0 && zakres < AdvComboBoxDrukujZakres->count() ? zakres : 0);
    RichEditText->clear();
    RichEditText->setAcceptRichText(true);
    if (pieczatka)
        m_wiersz.PokazPieczatke(RichEditText->document());
    RichEditText->moveCursor(QTextCursor::Start);
    // The names cross here: logo belongs to the stamp picture and logoSW to the logo. Dane reads
    // them back in the same pairing, so change both together.
    AdvEditPieczatka->setText(m_wiersz.logo);
    AdvEditLogo->setText(m_wiersz.logoSW);
    AdvEditNazwaSkrot->setText(m_wiersz.skrot);
    Pasek->followSelection();
}

DaneSwiadczeniodawcy TFormSwiadczeniodawcaDodaj::Dane() const
{
    DaneSwiadczeniodawcy d;
    // Key and mark come from the row the window was filled with, as the user cannot edit them; the
    // fields below come from the controls. m_wiersz itself is left unchanged.
    d.idj = m_wiersz.idj;
    d.kod = m_wiersz.kod;
    d.regon = AdvEdittNumerRegon->text();
    d.kodMiejsca = AdvEdittKodMiejsca->text();
    d.skrot = AdvEditNazwaSkrot->text();
    d.logo = AdvEditPieczatka->text();
    d.logoSW = AdvEditLogo->text();
    d.zakres = AdvComboBoxDrukujZakres->currentIndex();
    d.PrzyjmijPieczatke(RichEditText->document());
    return d;
}

bool TFormSwiadczeniodawcaDodaj::Button3Click()
{
    const QString regon = AdvEdittNumerRegon->text();
    // An empty REGON is accepted; a filled one has to pass the check before anything is written.
    if (!regon.isEmpty() && !SprawdzRegon(regon)) {
        dialogs::message(QStringLiteral("Wypełnij poprawnie pole REGON!"));
        return false;
    }
    using Tryb = EdycjaSwiadczeniodawcy::Tryb;
    DaneSwiadczeniodawcy d = Dane();
    // The mode alone does not decide. In the default mode a found row with idj 12 is updated, but
    // when none was found idj is 0 and the row is inserted.
    const ZapisSwiadczeniodawcy zapis =
        m_tryb == Tryb::Nowy || d.idj == 0 ? ZapisSwiadczeniodawcy::Nowy : ZapisSwiadczeniodawcy::Zmiana;
    QString blad;
    if (!ZapiszSwiadczeniodawce(d, zapis, &blad)) {
        // The typed data stays in the window.
        dialogs::message(QStringLiteral("Nie udało się zapisać danych świadczeniodawcy.\n\nPowód: ") + blad + QLatin1Char('.'));
        return false;
    }
    m_wiersz = d;
    // The list shows the stored row at once.
    if (DataModuleFak && DataModuleFak->ADOQueryJednostki.active()) {
        jet::Dataset& lista = DataModuleFak->ADOQueryJednostki;
        // The provider is already written at this point, so a failing list refresh is swallowed
        // rather than reported as a failed save.
        try {
            lista.open();
            lista.locate(QStringLiteral("idj"), d.idj);
        } catch (const jet::DatabaseError&) {
            lista.close(); // the list refreshes itself when it is shown again
        }
    }
    // EdytujSwiadczeniodawce compares the dialog result with this 1 to tell its caller that the
    // row was saved.
    done(1);
    return true;
}
