#include "issuing/FormBadanieTyp.h"

#include "data/DataModuleFak.h"
#include "platform/dialogs/Commands.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/jet/Dataset.h"
#include "platform/richedit/EdycjaTekstu.h"
#include "platform/richtext/Rtf.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TFormBadanieTyp* FormBadanieTyp = nullptr;

namespace {

const char* const kTag = "tag";

QToolButton* przycisk(const QString& tekst, const QString& podpowiedz, int tag, bool przelacznik)
{
    auto* b = new QToolButton;
    b->setText(tekst);
    b->setToolTip(podpowiedz);
    b->setProperty(kTag, tag);
    b->setCheckable(przelacznik);
    b->setAutoRaise(true);
    b->setFixedSize(28, 26);
    return b;
}

// Drawn pictures, so the toolbar reads the same whatever fonts are installed.
QIcon ikonaWyrownania(Qt::Alignment wyrownanie)
{
    QPixmap obraz(16, 16);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    const int dlugosci[] = {14, 8, 14, 8};
    for (int i = 0; i < 4; ++i) {
        const int d = dlugosci[i];
        const int x = (wyrownanie & Qt::AlignLeft) ? 1 : (wyrownanie & Qt::AlignRight) ? 15 - d : (16 - d) / 2;
        p.fillRect(x, 2 + 3 * i, d, 2, QColor(40, 40, 40));
    }
    return QIcon(obraz);
}

QIcon ikonaWciecia(bool wiecej)
{
    QPixmap obraz(16, 16);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 4; ++i)
        p.fillRect(i == 0 || i == 3 ? 1 : 7, 2 + 3 * i, i == 0 || i == 3 ? 14 : 8, 2, QColor(40, 40, 40));
    QPolygonF strzalka;
    if (wiecej)
        strzalka << QPointF(1, 5) << QPointF(5, 8) << QPointF(1, 11);
    else
        strzalka << QPointF(5, 5) << QPointF(1, 8) << QPointF(5, 11);
    p.setBrush(QColor(30, 90, 170));
    p.setPen(Qt::NoPen);
    p.drawPolygon(strzalka);
    return QIcon(obraz);
}

QIcon ikonaPunktow()
{
    QPixmap obraz(16, 16);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(40, 40, 40));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(2.5, 3.5 + 4.5 * i), 1.6, 1.6);
        p.fillRect(6, 3 + int(4.5 * i), 9, 2, QColor(40, 40, 40));
    }
    return QIcon(obraz);
}

} // namespace

TFormBadanieTyp::TFormBadanieTyp(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Edycja typu badania"));
    resize(671, 531);

    // Page one: the general data.
    AdvOfficePagerOgolne = new QWidget;
    AdvEditSkrot = new QLineEdit;
    AdvEditNazwa = new QLineEdit;
    AdvEditPole1 = new QLineEdit;
    AdvEditPole2 = new QLineEdit;
    AdvEditPole3 = new QLineEdit;
    AdvOfficeCheckBoxAktywna = new QCheckBox(QStringLiteral("Szablon aktywny"));
    AdvOfficeCheckBoxAktywna->setChecked(true);
    AdvOfficeCheckBoxZdjecia = new QCheckBox(QStringLiteral("Dodawanie zdjęć dla szablonu"));
    AdvOfficeCheckBoxZdjecia->setChecked(true);
    Button1 = new QPushButton(QStringLiteral("Edytuj domyślny opis ..."));
    auto* formularz = new QFormLayout;
    formularz->addRow(QStringLiteral("Nazwa szablonu"), AdvEditSkrot);
    formularz->addRow(QStringLiteral("Nazwa szablonu na wydruku"), AdvEditNazwa);
    formularz->addRow(QStringLiteral("Nazwa dodatkowego pola edycyjnego #1"), AdvEditPole1);
    formularz->addRow(QStringLiteral("Nazwa dodatkowego pola edycyjnego #2"), AdvEditPole2);
    formularz->addRow(QStringLiteral("Nazwa dodatkowego pola edycyjnego #3"), AdvEditPole3);
    formularz->addRow(QString(), AdvOfficeCheckBoxAktywna);
    formularz->addRow(QString(), AdvOfficeCheckBoxZdjecia);
    auto* ukladOgolne = new QVBoxLayout(AdvOfficePagerOgolne);
    ukladOgolne->addLayout(formularz);
    auto* wierszOpisu = new QHBoxLayout;
    wierszOpisu->addWidget(Button1);
    wierszOpisu->addStretch();
    ukladOgolne->addLayout(wierszOpisu);
    ukladOgolne->addStretch();

    // Page two: the default description and its toolbar.
    AdvOfficePageSzablon = new QWidget;
    RichEdit1 = new QTextEdit;
    RichEdit1->setAcceptRichText(true);
    RichEdit1->setTabChangesFocus(false);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Panel1 = new QWidget;
    btnBold = przycisk(QStringLiteral("B"), QStringLiteral("Pogrubienie"), 1, true);
    QFont f = btnBold->font();
    f.setBold(true);
    btnBold->setFont(f);
    btnItalic = przycisk(QStringLiteral("I"), QStringLiteral("Kursywa"), 2, true);
    f = btnItalic->font();
    f.setItalic(true);
    btnItalic->setFont(f);
    btnUnderline = przycisk(QStringLiteral("U"), QStringLiteral("Podkreślenie"), 3, true);
    f = btnUnderline->font();
    f.setUnderline(true);
    btnUnderline->setFont(f);
    btnBullets = przycisk(QString(), QString(), 0, true);
    btnBullets->setIcon(ikonaPunktow());
    btnFontColor = przycisk(QStringLiteral("A"), QStringLiteral("Kolor tekstu"), 10, false);
    btnFontColor->setStyleSheet(QStringLiteral("QToolButton { color: #c00000; font-weight: bold; }"));
    btnFont = przycisk(QStringLiteral("F"), QStringLiteral("Czcionka"), 20, false);
    btnLeft = przycisk(QString(), QStringLiteral("Wyrównanie do lewej"), 5, true);
    btnLeft->setIcon(ikonaWyrownania(Qt::AlignLeft));
    btnCenter = przycisk(QString(), QStringLiteral("Wyrównanie do środka"), 5, true);
    btnCenter->setIcon(ikonaWyrownania(Qt::AlignHCenter));
    btnRight = przycisk(QString(), QStringLiteral("Wyrównanie do prawej"), 5, true);
    btnRight->setIcon(ikonaWyrownania(Qt::AlignRight));
    btnIdentDec = przycisk(QString(), QStringLiteral("Zmniejsz wcięcie"), 30, false);
    btnIdentDec->setIcon(ikonaWciecia(false));
    btnIdentInc = przycisk(QString(), QStringLiteral("Zwiększ wcięcie"), 31, false);
    btnIdentInc->setIcon(ikonaWciecia(true));
    btnNumbering = przycisk(QStringLiteral("1."), QString(), 0, true);
    btnNumbering->setVisible(false);
    auto* wyrownanie = new QButtonGroup(this);
    wyrownanie->setExclusive(true);
    for (QToolButton* b : {btnLeft, btnCenter, btnRight})
        wyrownanie->addButton(b);
    btnLeft->setChecked(true);
    auto* narzedzia = new QVBoxLayout(Panel1);
    narzedzia->setContentsMargins(2, 0, 2, 0);
    for (QToolButton* b : {btnBold, btnItalic, btnUnderline, btnBullets, btnFontColor, btnFont, btnLeft, btnCenter,
                           btnRight, btnIdentDec, btnIdentInc, btnNumbering})
        narzedzia->addWidget(b);
    narzedzia->addStretch();
    auto* ukladSzablon = new QHBoxLayout(AdvOfficePageSzablon);
    ukladSzablon->addWidget(RichEdit1, 1);
    ukladSzablon->addWidget(Panel1);

    AdvOfficePage2 = new QWidget;
    AdvOfficePager1 = new QTabWidget;
    AdvOfficePager1->addTab(AdvOfficePagerOgolne, QStringLiteral(" Dane ogólne szablonu  "));
    AdvOfficePager1->addTab(AdvOfficePageSzablon, QStringLiteral("  Domyślny opis     "));
    AdvOfficePager1->addTab(AdvOfficePage2, QStringLiteral("Szablon wniosków"));
    AdvOfficePager1->setTabVisible(2, false);

    Button3 = new QPushButton(QStringLiteral("Zapisz"));
    Button4 = new QPushButton(QStringLiteral("Zamknij"));
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(Button3);
    przyciski->addWidget(Button4);
    auto* glowny = new QVBoxLayout(this);
    glowny->addWidget(AdvOfficePager1, 1);
    glowny->addLayout(przyciski);
    for (QPushButton* b : {Button1, Button3, Button4})
        b->setAutoDefault(false);

    dialogs::connectCommand(Button1, &QPushButton::clicked, this, &TFormBadanieTyp::Button1Click);
    for (QToolButton* b : {btnBold, btnItalic, btnUnderline, btnBullets, btnFontColor, btnFont, btnLeft, btnCenter,
                           btnRight, btnIdentDec, btnIdentInc})
        dialogs::connectCommand(b, &QToolButton::clicked, this, [this, b] { btnBoldClick(b); });
    connect(RichEdit1, &QTextEdit::cursorPositionChanged, this, &TFormBadanieTyp::RichEdit1SelectionChange);
    connect(RichEdit1, &QTextEdit::selectionChanged, this, &TFormBadanieTyp::RichEdit1SelectionChange);
    dialogs::connectCommand(Button3, &QPushButton::clicked, this, &TFormBadanieTyp::Button3Click);
    dialogs::connectCommand(Button4, &QPushButton::clicked, this, [this] { done(2); });
}

void TFormBadanieTyp::PrzygotujEdycjeTypu(jet::Dataset* zbior, bool nowy, int profil)
{
    zbiorTypow = zbior;
    nowyTyp = nowy;
    idProfilu = profil;
    for (QLineEdit* e : {AdvEditSkrot, AdvEditNazwa, AdvEditPole1, AdvEditPole2, AdvEditPole3})
        e->clear();
    AdvOfficeCheckBoxAktywna->setChecked(true);
    AdvOfficeCheckBoxZdjecia->setChecked(true);
    RichEdit1->clear();
    if (nowy || !zbior || !zbior->active() || zbior->isEmpty())
        return;
    AdvEditSkrot->setText(zbior->asString(QStringLiteral("nazwaSkrot")));
    AdvEditNazwa->setText(zbior->asString(QStringLiteral("nazwa")));
    AdvEditPole1->setText(zbior->asString(QStringLiteral("pole1")));
    AdvEditPole2->setText(zbior->asString(QStringLiteral("pole2")));
    AdvEditPole3->setText(zbior->asString(QStringLiteral("pole3")));
    AdvOfficeCheckBoxAktywna->setChecked(zbior->asBoolean(QStringLiteral("aktywne")));
    AdvOfficeCheckBoxZdjecia->setChecked(zbior->asBoolean(QStringLiteral("zdjecia")));
    richtext::readRtf(zbior->asString(QStringLiteral("szablon")), RichEdit1->document());
}

QString TFormBadanieTyp::TekstRTF(const QTextEdit* edytor) { return richtext::toRtf(edytor->document()); }

void TFormBadanieTyp::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TFormBadanieTyp::FormActivate() { AdvOfficePager1->setCurrentWidget(AdvOfficePagerOgolne); }

void TFormBadanieTyp::Button1Click() { AdvOfficePager1->setCurrentWidget(AdvOfficePageSzablon); }

void TFormBadanieTyp::btnBoldClick(QToolButton* b)
{
    // Bold and bullets share a group in which all may be up: pressing one releases the other.
    if (b == btnBold && btnBold->isChecked())
        btnBullets->setChecked(false);
    if (b == btnBullets && btnBullets->isChecked())
        btnBold->setChecked(false);

    QTextCursor kursor = RichEdit1->textCursor();
    const int tag = b->property(kTag).toInt();
    switch (tag) {
    case 30:
    case 31:
        richedit::zmienWciecie(RichEdit1, tag == 31 ? 10 : -10);
        return;
    case 10:
        richedit::zmienKolor(RichEdit1, this);
        return;
    case 20:
        richedit::zmienCzcionke(RichEdit1, this);
        return;
    case 5:
        if (btnLeft->isChecked())
            RichEdit1->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        else if (btnRight->isChecked())
            RichEdit1->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        else if (btnCenter->isChecked())
            RichEdit1->setAlignment(Qt::AlignHCenter);
        return;
    default: {
        richedit::ustawStyl(RichEdit1, btnBold->isChecked(), btnItalic->isChecked(), btnUnderline->isChecked());
        QTextList* lista = kursor.currentList();
        if (btnBullets->isChecked()) {
            if (!lista) {
                QTextListFormat punkty;
                punkty.setStyle(QTextListFormat::ListDisc);
                kursor.createList(punkty);
            }
        } else if (lista) {
            const QTextBlock blok = kursor.block();
            lista->remove(blok);
            QTextBlockFormat akapit = kursor.blockFormat();
            akapit.setIndent(0);
            kursor.setBlockFormat(akapit);
        }
        return;
    }
    }
}

void TFormBadanieTyp::RichEdit1SelectionChange()
{
    const richedit::StanTekstu st = richedit::stanZaznaczenia(RichEdit1);
    btnBold->setChecked(st.pogrubienie);
    btnItalic->setChecked(st.kursywa);
    btnUnderline->setChecked(st.podkreslenie);
    (st.wyrownanie == 1 ? btnCenter : st.wyrownanie == 2 ? btnRight : btnLeft)->setChecked(true);
    btnBullets->setChecked(RichEdit1->textCursor().currentList() != nullptr);
}

void TFormBadanieTyp::Button3Click()
{
    if (!zbiorTypow)
        throw jet::DatabaseError(QStringLiteral("Brak zbioru typów badań."));
    if (nowyTyp) {
        // A new type belongs to a profile through a foreign key: say so in words when it is missing.
        const bool jest = DataModuleFak
            && DataModuleFak->WykonajSQL(QStringLiteral("select ids from D_SWIAD where ids=:ids"), true,
                                         {{QStringLiteral(":ids"), idProfilu}})
            && !DataModuleFak->ADOQuery.isEmpty();
        if (!jest) {
            dialogs::message(QStringLiteral("Nie można zapisać typu badania: nie znaleziono profilu, do którego ma "
                                            "należeć. Wybierz istniejący profil i spróbuj ponownie."));
            return;
        }
    }
    jet::Dataset& q = *zbiorTypow;
    jet::EditGuard straz(q);
    if (nowyTyp) {
        q.insert();
        q.setValue(QStringLiteral("id_profil"), idProfilu);
    } else {
        q.edit();
    }
    q.setValue(QStringLiteral("nazwaSkrot"), AdvEditSkrot->text());
    q.setValue(QStringLiteral("nazwa"), AdvEditNazwa->text());
    q.setValue(QStringLiteral("pole1"), AdvEditPole1->text());
    q.setValue(QStringLiteral("pole2"), AdvEditPole2->text());
    q.setValue(QStringLiteral("pole3"), AdvEditPole3->text());
    q.setValue(QStringLiteral("zdjecia"), AdvOfficeCheckBoxZdjecia->isChecked());
    q.setValue(QStringLiteral("aktywne"), AdvOfficeCheckBoxAktywna->isChecked());
    q.setValue(QStringLiteral("szablon"), TekstRTF(RichEdit1));
    q.post();
    done(1);
}
