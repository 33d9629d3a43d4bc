#include "registers/FormSwiadczeniodawcaDodaj.h"

#include "data/DataModuleFak.h"
#include "data/Ustawienia.h"
#include "data/Walidatory.h"
#include "data/ZapisBazy.h"
#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/richedit/EdycjaTekstu.h"
#include "registers/Pieczatka.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TFormSwiadczeniodawcaDodaj* FormSwiadczeniodawcaDodaj = nullptr;

QIcon IkonaWyrownania(Qt::Alignment wyrownanie, const QColor& kolor)
{
    QPixmap obraz(16, 16);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    const int dlugosci[] = {14, 8, 14, 8};
    for (int i = 0; i < 4; ++i) {
        const int d = dlugosci[i];
        const int x = (wyrownanie & Qt::AlignLeft) ? 1 : (wyrownanie & Qt::AlignRight) ? 15 - d : (16 - d) / 2;
        p.fillRect(x, 2 + 3 * i, d, 2, kolor);
    }
    return QIcon(obraz);
}

namespace {

const QString kDomyslnySql = QStringLiteral("select * from DANE_JEDNOSTKI where kod=100");

QToolButton* przyciskNarzedzia(const QString& tekst, const QString& podpowiedz, int tag, bool przelacznik)
{
    auto* b = new QToolButton;
    b->setText(tekst);
    b->setToolTip(podpowiedz);
    b->setProperty(WlasciwoscTag, tag);
    b->setCheckable(przelacznik);
    b->setAutoRaise(true);
    return b;
}

} // namespace

TFormSwiadczeniodawcaDodaj::TFormSwiadczeniodawcaDodaj(QWidget* parent)
    : EdytorRejestru(QStringLiteral("Dane świadczeniodawcy"), parent)
{
    AdvEditNazwaSkrot = new QLineEdit;
    AdvEditNazwaSkrot->setProperty(WlasciwoscTag, TagZnaczniki);
    siatka->addWidget(new QLabel(QStringLiteral("Nazwa skrócona")), 0, 0);
    siatka->addWidget(AdvEditNazwaSkrot, 0, 1, 1, 3);

    AdvEditPieczatka = new QLineEdit;
    Button1 = new QPushButton(QStringLiteral("Wstaw / Zmień"));
    Button2 = new QPushButton(QStringLiteral("Usuń"));
    Button1->setProperty(WlasciwoscTag, 2);
    Button2->setProperty(WlasciwoscTag, 2);
    siatka->addWidget(new QLabel(QStringLiteral("Pieczątka (JPEG)")), 1, 0);
    siatka->addWidget(AdvEditPieczatka, 1, 1);
    siatka->addWidget(Button1, 1, 2);
    siatka->addWidget(Button2, 1, 3);

    AdvEditLogo = new QLineEdit;
    Button6 = new QPushButton(QStringLiteral("Wstaw / Zmień"));
    Button7 = new QPushButton(QStringLiteral("Usuń"));
    Button6->setProperty(WlasciwoscTag, 1);
    Button7->setProperty(WlasciwoscTag, 1);
    siatka->addWidget(new QLabel(QStringLiteral("Logo")), 2, 0);
    siatka->addWidget(AdvEditLogo, 2, 1);
    siatka->addWidget(Button6, 2, 2);
    siatka->addWidget(Button7, 2, 3);

    siatka->addWidget(new QLabel(QStringLiteral(
                          "UWAGA! Pieczątka wyświetlana jest w całym polu Świadczeniodawca. Logo z lewej strony.")),
                      3, 0, 1, 4);

    btnBold = przyciskNarzedzia(QStringLiteral("B"), QStringLiteral("Pogrubienie"), 1, true);
    btnItalic = przyciskNarzedzia(QStringLiteral("I"), QStringLiteral("Kursywa"), 2, true);
    btnUnderline = przyciskNarzedzia(QStringLiteral("U"), QStringLiteral("Podkreślenie"), 3, true);
    btnFontColor = przyciskNarzedzia(QStringLiteral("A"), QStringLiteral("Kolor tekstu"), 10, false);
    btnLeft = przyciskNarzedzia(QString(), QStringLiteral("Wyrównanie do lewej"), 5, true);
    btnCenter = przyciskNarzedzia(QString(), QStringLiteral("Wyrównanie do środka"), 5, true);
    btnRight = przyciskNarzedzia(QString(), QStringLiteral("Wyrównanie do prawej"), 5, true);
    const QColor kolorIkon = palette().color(QPalette::ButtonText);
    btnLeft->setIcon(IkonaWyrownania(Qt::AlignLeft, kolorIkon));
    btnCenter->setIcon(IkonaWyrownania(Qt::AlignHCenter, kolorIkon));
    btnRight->setIcon(IkonaWyrownania(Qt::AlignRight, kolorIkon));
    btnFont = przyciskNarzedzia(QStringLiteral("F"), QStringLiteral("Czcionka"), 20, false);
    {
        QFont f = btnBold->font();
        f.setBold(true);
        btnBold->setFont(f);
        f = btnItalic->font();
        f.setItalic(true);
        btnItalic->setFont(f);
        f = btnUnderline->font();
        f.setUnderline(true);
        btnUnderline->setFont(f);
    }
    auto* wyrownanie = new QButtonGroup(this);
    wyrownanie->setExclusive(true);
    for (QToolButton* b : {btnLeft, btnCenter, btnRight})
        wyrownanie->addButton(b);
    auto* narzedzia = new QVBoxLayout;
    for (QToolButton* b : {btnBold, btnItalic, btnUnderline, btnFontColor, btnLeft, btnCenter, btnRight, btnFont}) {
        narzedzia->addWidget(b);
        dialogs::connectCommand(b, &QToolButton::clicked, this, [this, b] { btnBoldClick(b); });
    }
    narzedzia->addStretch();

    RichEditText = new QTextEdit;
    RichEditText->setAcceptRichText(true);
    RichEditText->setLineWrapMode(QTextEdit::NoWrap);
    RichEditText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEditText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEditText->setFont(QFont(QStringLiteral("Tahoma"), 8)); // the forms' font
    RichEditText->setMinimumSize(420, 160);
    auto* pieczatka = new QHBoxLayout;
    pieczatka->addWidget(RichEditText, 1);
    pieczatka->addLayout(narzedzia);
    siatka->addLayout(pieczatka, 4, 0, 1, 4);

    AdvEdittNumerRegon = new QLineEdit;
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
    AdvComboBoxDrukujZakres->addItems({QStringLiteral("wszystko"), QStringLiteral("tylko dane świadczeniodawcy"),
                                       QStringLiteral("tylko kod kreskowy numeru REGON"),
                                       QStringLiteral("pozostaw pole świadczeniodawcy puste")});
    siatka->addWidget(new QLabel(QStringLiteral("Zakres wydruku")), 9, 0);
    siatka->addWidget(AdvComboBoxDrukujZakres, 9, 1, 1, 2);

    // Never shown: only splits the stamp into plain lines.
    MemoFromRTFPom = new QPlainTextEdit(this);
    MemoFromRTFPom->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoFromRTFPom->hide();

    zbudujUklad()->setSizeConstraint(QLayout::SetFixedSize);

    dialogs::connectCommand(Button1, &QPushButton::clicked, this, [this] { WstawPlikZmien(2); });
    dialogs::connectCommand(Button2, &QPushButton::clicked, this, [this] { Button2Click(2); });
    dialogs::connectCommand(Button6, &QPushButton::clicked, this, [this] { WstawPlikZmien(1); });
    dialogs::connectCommand(Button7, &QPushButton::clicked, this, [this] { Button2Click(1); });
    connect(AdvEdittNumerRegon, &QLineEdit::textChanged, this, [this] { AdvEdittNumerRegonChange(); });
    connect(AdvEdittKodMiejsca, &QLineEdit::textChanged, this, [this] { AdvEdittNumerRegonChange(); });
    connect(RichEditText, &QTextEdit::cursorPositionChanged, this, [this] { RichEditTextSelectionChange(); });
    connect(RichEditText, &QTextEdit::selectionChanged, this, [this] { RichEditTextSelectionChange(); });
    connect(RichEditText, &QTextEdit::currentCharFormatChanged, this, [this] { RichEditTextSelectionChange(); });

    // The window's shortcuts see the keys before the focused control does.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);

    RichEditTextSelectionChange();
}

bool TFormSwiadczeniodawcaDodaj::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && FormShortCut(static_cast<QKeyEvent*>(event)))
        return true;
    return EdytorRejestru::eventFilter(watched, event);
}

bool TFormSwiadczeniodawcaDodaj::FormShortCut(QKeyEvent* zdarzenie)
{
    if (!zdarzenie)
        return false;
    const Qt::KeyboardModifiers mod = zdarzenie->modifiers() & ~Qt::KeypadModifier;
    if (mod != Qt::ControlModifier)
        return false;
    if (zdarzenie->key() == Qt::Key_B)
        OtoczZaznaczenieZnacznikami(focusWidget(), QStringLiteral("<b>"), QStringLiteral("</b>"));
    else if (zdarzenie->key() == Qt::Key_I)
        OtoczZaznaczenieZnacznikami(focusWidget(), QStringLiteral("<i>"), QStringLiteral("</i>"));
    else
        return false;
    return true; // handled even when nothing qualified: the key never reaches the control
}

void TFormSwiadczeniodawcaDodaj::OtoczZaznaczenieZnacznikami(QWidget* kontrolka, const QString& otwarcie,
                                                            const QString& zamkniecie)
{
    auto* edycja = qobject_cast<QLineEdit*>(kontrolka);
    if (!edycja || edycja->property(WlasciwoscTag).toInt() != TagZnaczniki)
        return;
    const bool maFokus = edycja->hasFocus() || (edycja->window() && edycja->window()->focusWidget() == edycja);
    if (!maFokus || !edycja->hasSelectedText())
        return;
    const QString t = edycja->text();
    const int poczatek = edycja->selectionStart();
    const int dlugosc = int(edycja->selectedText().size());
    const QString nowy = t.left(poczatek) + otwarcie + t.mid(poczatek, dlugosc) + zamkniecie + t.mid(poczatek + dlugosc);
    if (edycja->maxLength() < nowy.size())
        edycja->setMaxLength(int(nowy.size())); // tags must not cut off the end of the text
    edycja->setText(nowy);
    edycja->setCursorPosition(int(poczatek + otwarcie.size() + dlugosc + zamkniecie.size()));
}

void TFormSwiadczeniodawcaDodaj::UstawTekstRTF(QTextEdit* pole, const QString& tekst, bool jestRTF)
{
    if (!pole)
        pole = RichEditText;
    pole->clear();
    pole->setAcceptRichText(true);
    ::UstawTekstRTF(pole->document(), tekst, jestRTF, CentrujNaglowek);
    pole->moveCursor(QTextCursor::Start);
}

QString TFormSwiadczeniodawcaDodaj::PobierzRTF(QTextEdit* pole)
{
    return ::PobierzRTF((pole ? pole : RichEditText)->document());
}

QStringList TFormSwiadczeniodawcaDodaj::LiniePieczatki()
{
    MemoFromRTFPom->setPlainText(RichEditText->toPlainText());
    return ::LiniePieczatki(RichEditText->document());
}

void TFormSwiadczeniodawcaDodaj::FormatujZaznaczenie(int tag, int wyrownanie, bool pogrubienie, bool kursywa,
                                                    bool podkreslenie, QTextEdit* pole)
{
    if (!pole)
        pole = RichEditText;
    switch (tag) {
    case 5:
        pole->setAlignment(wyrownanie == 0 ? Qt::AlignLeft : wyrownanie == 2 ? Qt::AlignRight : Qt::AlignHCenter);
        return;
    case 10:
        richedit::zmienKolor(pole, this);
        return;
    case 20:
        richedit::zmienCzcionke(pole, this);
        return;
    case 30:
    case 31:
        richedit::zmienWciecie(pole, tag == 30 ? -10 : 10);
        return;
    default:
        richedit::ustawStyl(pole, pogrubienie, kursywa, podkreslenie);
        return;
    }
}

void TFormSwiadczeniodawcaDodaj::btnBoldClick(QToolButton* przycisk)
{
    if (!przycisk)
        return;
    const int wyrownanie = btnCenter->isChecked() ? 1 : btnRight->isChecked() ? 2 : btnLeft->isChecked() ? 0 : 1;
    FormatujZaznaczenie(przycisk->property(WlasciwoscTag).toInt(), wyrownanie, btnBold->isChecked(),
                        btnItalic->isChecked(), btnUnderline->isChecked(), RichEditText);
}

void TFormSwiadczeniodawcaDodaj::RichEditTextSelectionChange()
{
    const richedit::StanTekstu st = richedit::stanZaznaczenia(RichEditText);
    btnBold->setChecked(st.pogrubienie);
    btnItalic->setChecked(st.kursywa);
    btnUnderline->setChecked(st.podkreslenie);
    (st.wyrownanie == 1 ? btnCenter : st.wyrownanie == 2 ? btnRight : btnLeft)->setChecked(true);
}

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
    if (plik.isEmpty())
        return;
    (tag == 1 ? AdvEditLogo : AdvEditPieczatka)->setText(plik);
}

void TFormSwiadczeniodawcaDodaj::Button2Click(int tag)
{
    (tag == 1 ? AdvEditLogo : AdvEditPieczatka)->clear();
}

void TFormSwiadczeniodawcaDodaj::WypelnijFormularzSwiadczeniodawcy(bool nowy, bool domyslny)
{
    m_nowy = nowy;
    m_domyslny = domyslny;
    AdvEdittNumerRegon->clear();
    AdvEdittKodMiejsca->clear();
    RichEditText->clear();
    AdvEditNazwaSkrot->clear();
    AdvEditPieczatka->clear();
    AdvEditLogo->clear();
    AdvComboBoxDrukujZakres->setCurrentIndex(0);

    const jet::Dataset* zrodlo = nullptr;
    if (DataModuleFak) {
        if (domyslny) {
            if (DataModuleFak->WykonajSQL(kDomyslnySql, true) && !DataModuleFak->ADOQuery.isEmpty())
                zrodlo = &DataModuleFak->ADOQuery;
        } else if (!nowy && DataModuleFak->ADOQueryJednostki.active() && DataModuleFak->ADOQueryJednostki.recNo() >= 0) {
            zrodlo = &DataModuleFak->ADOQueryJednostki;
        }
    }
    if (zrodlo) {
        AdvEdittNumerRegon->setText(zrodlo->asString(QStringLiteral("umowa")));
        AdvEdittKodMiejsca->setText(zrodlo->asString(QStringLiteral("kod_miejsca")));
        const int zakres = zrodlo->asInteger(QStringLiteral("sw_drukuj_zakres"));
        AdvComboBoxDrukujZakres->setCurrentIndex(zakres >= 0 && zakres < AdvComboBoxDrukujZakres->count() ? zakres : 0);
        const QString rtf = zrodlo->asString(QStringLiteral("DANE_SW_RTF"));
        if (rtf.isEmpty()) {
            QStringList linie;
            for (int i = 1; i <= 7; ++i)
                linie << zrodlo->asString(QStringLiteral("nazwa%1").arg(i));
            UstawTekstRTF(RichEditText, linie.join(QStringLiteral("\r\n")), false);
        } else {
            UstawTekstRTF(RichEditText, rtf, true);
        }
        AdvEditPieczatka->setText(zrodlo->asString(QStringLiteral("logo")));
        AdvEditLogo->setText(zrodlo->asString(QStringLiteral("logoSW")));
        AdvEditNazwaSkrot->setText(zrodlo->asString(QStringLiteral("nazwa_skrot")));
    }
    RichEditTextSelectionChange();
}

bool TFormSwiadczeniodawcaDodaj::Button3Click()
{
    const QString regon = AdvEdittNumerRegon->text();
    if (!regon.isEmpty() && !SprawdzRegon(regon)) {
        dialogs::message(QStringLiteral("Wypełnij poprawnie pole REGON!"));
        return false;
    }
    if (!DataModuleFak)
        return false;

    jet::Dataset* q = nullptr;
    try {
        if (m_domyslny) {
            q = &DataModuleFak->ADOQuery;
            if (!DataModuleFak->WykonajSQL(kDomyslnySql, true))
                throw jet::DatabaseError(QStringLiteral("nie można odczytać domyślnego świadczeniodawcy"));
            if (q->isEmpty()) {
                q->insert();
            } else {
                q->first();
                q->edit();
            }
            q->setValue(QStringLiteral("kod"), 100);
        } else {
            q = &DataModuleFak->ADOQueryJednostki;
            q->cancel(); // start from the stored row, never from someone's unfinished change
            if (m_nowy) {
                q->insert();
                q->setValue(QStringLiteral("kod"), 0);
            } else {
                q->edit();
            }
        }
        q->setValue(QStringLiteral("umowa"), regon);
        // No place code is stored in one form, "", never NULL: the import looks it up by it.
        const QString kodMiejsca = AdvEdittKodMiejsca->text();
        q->setValue(QStringLiteral("kod_miejsca"), kodMiejsca.isEmpty() ? QString(QLatin1String("")) : kodMiejsca);
        q->setValue(QStringLiteral("nazwa_skrot"), AdvEditNazwaSkrot->text());
        q->setValue(QStringLiteral("logo"), AdvEditPieczatka->text());
        q->setValue(QStringLiteral("logoSW"), AdvEditLogo->text());
        q->setValue(QStringLiteral("sw_drukuj_zakres"), AdvComboBoxDrukujZakres->currentIndex());
        MemoFromRTFPom->setPlainText(RichEditText->toPlainText());
        const QStringList linie = SiedemLiniiPieczatki(RichEditText->document());
        for (int k = 1; k <= 7; ++k)
            q->setValue(QStringLiteral("nazwa%1").arg(k), linie[k - 1]);
        q->setValue(QStringLiteral("DANE_SW_RTF"), PobierzRTF(RichEditText));
        q->post();
    } catch (const jet::DatabaseError& e) {
        // Nothing half-written may stay in the shared query; the typed data stays in the window.
        if (q)
            q->cancel();
        dialogs::message(QStringLiteral("Nie udało się zapisać danych świadczeniodawcy.\n\n") + PowodDoKomunikatu(e.text()));
        return false;
    }
    done(1);
    return true;
}
