// A user at the program's own dialogs (the widget dialogs, no scripted answers): each dialog that
// comes is answered by the first rule whose text it shows, with mouse clicks delivered to the
// dialog's own platform window, as a real click is. Qt drops such a click when a modal window
// blocks the dialog; a click that does not get through is a failure, and the dialog is then
// answered past the window system so that the test ends instead of waiting for ever.
#pragma once

#include "platform/dialogs/WidgetDialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace testenv {

// Clicks the button with the left mouse button at its centre, through its window's platform
// window; true when the button took the click.
inline bool kliknij(QAbstractButton* przycisk)
{
    QWidget* okno = przycisk->window();
    QWindow* uchwyt = okno->windowHandle();
    if (!uchwyt)
        return false;
    bool klikniety = false;
    const auto polaczenie = QObject::connect(przycisk, &QAbstractButton::clicked, [&klikniety] { klikniety = true; });
    QTest::mouseClick(uchwyt, Qt::LeftButton, {}, przycisk->mapTo(okno, przycisk->rect().center()));
    QObject::disconnect(polaczenie);
    return klikniety;
}

// What the dialog says: a message box's text, or another window's title.
inline QString tekstOkna(QDialog* d)
{
    if (auto* m = qobject_cast<QMessageBox*>(d))
        return m->text();
    return d->windowTitle();
}

// The button of the dialog whose text (without its "&") is `tekst`.
inline QAbstractButton* przyciskOkna(QDialog* d, const QString& tekst)
{
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text().remove(QLatin1Char('&')) == tekst)
            return b;
    return nullptr;
}

namespace detail {

// Answers the request with the program's own dialog and, once its window (an `Okno`) is shown and
// exposed, makes `gest` on it. A dialog still open after the gesture is a failure; `domknij` then
// closes it, so that the test ends.
template <typename Okno>
QVariant gestemNaOknie(const dialogs::Request& q, const std::function<void(Okno*)>& gest,
                       const std::function<void(Okno*)>& domknij)
{
    QTimer zegar;
    zegar.setInterval(10);
    bool zrobione = false;
    QObject::connect(&zegar, &QTimer::timeout, [&] {
        auto* okno = qobject_cast<Okno*>(QApplication::activeModalWidget());
        if (!okno || !okno->isVisible() || !okno->windowHandle() || !okno->windowHandle()->isExposed())
            return;
        if (zrobione) {
            ADD_FAILURE() << "the dialog is still open after the gesture: " << tekstOkna(okno).toStdString();
            domknij(okno);
            return;
        }
        zrobione = true;
        gest(okno);
    });
    zegar.start();
    return dialogs::WidgetResponder().respond(q);
}

} // namespace detail

// Answers the request with the program's own message box and, once its window is shown, makes
// `gest` on it as a user does (a key pressed on its window, a click, the window closed). A box
// still open after the gesture is a failure; it is then answered with its last button, so that the
// test ends.
inline QVariant odpowiedzGestem(const dialogs::Request& q, const std::function<void(QMessageBox*)>& gest)
{
    return detail::gestemNaOknie<QMessageBox>(q, gest, [](QMessageBox* box) { box->buttons().constLast()->click(); });
}

// Answers the request with the program's own message box by a click on its button `przycisk`, or
// with no button named by Escape pressed on its window.
inline QVariant odpowiedzPrzyciskiem(const dialogs::Request& q, const QString& przycisk)
{
    return odpowiedzGestem(q, [&przycisk](QMessageBox* box) {
        if (przycisk.isEmpty())
            QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
        else
            EXPECT_TRUE(kliknij(przyciskOkna(box, przycisk))) << przycisk.toStdString();
    });
}

// The same for a window shown modally (a request of the kind Modal), such as the printer setup
// dialog; one still open after the gesture is rejected.
inline QVariant odpowiedzOknemGestem(const dialogs::Request& q, const std::function<void(QDialog*)>& gest)
{
    return detail::gestemNaOknie<QDialog>(q, gest, [](QDialog* d) { d->reject(); });
}

class Uzytkownik : public QObject {
public:
    struct Regula {
        QString tekst;           // a part of what the dialog says
        QStringList przyciski;   // clicked in this order
        int czekajMs = 50;       // how long the user reads before the first click
        std::function<void(QDialog*)> przed = {}; // looks at the dialog before the first click
    };

    // `glowne`: the window the focus goes back to when a dialog closes over nothing else, as a
    // window manager gives it back (offscreen nothing does, and a dialog would open over nothing).
    explicit Uzytkownik(QList<Regula> reguly, QWidget* glowne = nullptr) : m_reguly(std::move(reguly)), m_glowne(glowne)
    {
        m_zegar.setInterval(20);
        QObject::connect(&m_zegar, &QTimer::timeout, [this] { tyknij(); });
        m_zegar.start();
        qApp->installEventFilter(this);
    }
    ~Uzytkownik() override { qApp->removeEventFilter(this); }

    QStringList odpowiedziane; // what each dialog answered by clicks said, in order
    QStringList bledy;         // clicks that did not get through, dialogs no rule answers

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!o->isWidgetType() || !static_cast<QWidget*>(o)->isWindow())
            return false;
        auto* okno = static_cast<QWidget*>(o);
        // A dialog shown again (or another one made where it was) is a new dialog to answer.
        if (e->type() == QEvent::Show)
            m_stany.remove(qobject_cast<QDialog*>(okno));
        if (e->type() == QEvent::Hide && (!QApplication::activeWindow() || QApplication::activeWindow() == okno)) {
            QWidget* pod = m_glowne;
            const QWindow* przechodni = okno->windowHandle() ? okno->windowHandle()->transientParent() : nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (przechodni && w->windowHandle() == przechodni && w->isVisible())
                    pod = w;
            if (pod && pod->isVisible())
                QApplication::setActiveWindow(pod);
        }
        return false;
    }

private:
    struct Stan {
        QElapsedTimer od;
        int regula = -1;
        int nastepny = 0;  // the next button of the rule
        quint64 kolejny = 0; // the order in which the dialogs came
    };

    // The newest shown dialog that is no progress window: the one the user answers. A dialog
    // hidden is forgotten, so one shown again (or another made where it was) starts anew.
    QDialog* naWierzchu()
    {
        QList<QDialog*> pokazane;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QDialog*>(w);
            if (d && d->isVisible() && !qobject_cast<QProgressDialog*>(d) && !d->inherits("dialogs::ProgressWindow"))
                pokazane << d;
        }
        for (auto it = m_stany.begin(); it != m_stany.end();)
            it = pokazane.contains(it.key()) ? std::next(it) : m_stany.erase(it);
        QDialog* najnowszy = nullptr;
        for (QDialog* d : pokazane) {
            if (!m_stany.contains(d)) {
                Stan s;
                s.od.start();
                s.kolejny = ++m_licznik;
                for (int i = 0; i < m_reguly.size() && s.regula < 0; ++i)
                    if (tekstOkna(d).contains(m_reguly[i].tekst))
                        s.regula = i;
                m_stany.insert(d, s);
            }
            if (!najnowszy || m_stany[d].kolejny > m_stany[najnowszy].kolejny)
                najnowszy = d;
        }
        return najnowszy;
    }

    void tyknij()
    {
        QDialog* d = naWierzchu();
        if (!d)
            return;
        Stan& s = m_stany[d];
        if (s.regula == -1) {
            bledy << QStringLiteral("nieoczekiwane okno: ") + tekstOkna(d);
            s.regula = -2; // told once
            d->reject();
        }
        if (s.regula < 0)
            return;
        const Regula& r = m_reguly[s.regula];
        if (s.od.elapsed() < r.czekajMs || s.nastepny >= r.przyciski.size())
            return;
        if (s.nastepny == 0) {
            if (r.przed)
                r.przed(d);
            odpowiedziane << tekstOkna(d);
        }
        const QString tekst = r.przyciski[s.nastepny++];
        QAbstractButton* b = przyciskOkna(d, tekst);
        if (!b) {
            bledy << QStringLiteral("brak przycisku „%1” w oknie: %2").arg(tekst, tekstOkna(d));
            d->reject();
            return;
        }
        if (!kliknij(b)) {
            bledy << QStringLiteral("kliknięcie „%1” nie dotarło do okna: %2").arg(tekst, tekstOkna(d));
            b->click();
        }
        // The next button after the window has taken this click in.
        s.od.restart();
    }

    QList<Regula> m_reguly;
    QWidget* m_glowne;
    QHash<QDialog*, Stan> m_stany;
    quint64 m_licznik = 0;
    QTimer m_zegar;
};

} // namespace testenv
