// Pictures of windows that check what a user would see: every visible one-line label and button
// is at least as wide as its text needs, and no English word of Qt's or ours shows. With
// VELSANO_ZRZUTY set to a folder the pictures are also kept there to be looked at.
#pragma once

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTextDocument>
#include <QRegularExpression>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace zrzuty {

// Words that must not reach a Polish user (whole words, as Qt or a careless caption spells them).
inline const QStringList& slowaAngielskie()
{
    static const QStringList slowa{"Cancel", "Yes", "No", "Open", "Save", "Close", "File", "Print", "Pages",
                                   "Options", "Browse", "Apply", "Help", "Delete", "Add", "Edit", "Search",
                                   "Name", "Settings", "Printer", "Error", "Warning", "Preview"};
    return slowa;
}

// The visible texts of the window: labels, buttons, group titles and tab captions.
inline QStringList widoczneTeksty(QWidget& okno)
{
    QStringList teksty{okno.windowTitle()};
    for (QWidget* w : okno.findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            teksty << l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            teksty << b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            teksty << g->title();
        else if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i))
                    teksty << t->tabText(i);
    }
    return teksty;
}

// Checks the shown window; names each fault with the widget's class, name and text.
inline void sprawdzOkno(QWidget& okno)
{
    for (QWidget* w : okno.findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        auto* etykieta = qobject_cast<QLabel*>(w);
        auto* przycisk = qobject_cast<QAbstractButton*>(w);
        if (etykieta && !etykieta->wordWrap() && etykieta->pixmap().isNull()) {
            // A rich-text label lays itself out; a plain one needs its text's advance.
            int potrzeba = 0;
            if (Qt::mightBeRichText(etykieta->text()))
                potrzeba = etykieta->sizeHint().width();
            else
                for (const QString& linia : QString(etykieta->text()).remove('&').split('\n'))
                    potrzeba = std::max(potrzeba, etykieta->fontMetrics().horizontalAdvance(linia));
            EXPECT_GE(etykieta->contentsRect().width(), potrzeba)
                << "QLabel " << w->objectName().toStdString() << " \"" << etykieta->text().toStdString()
                << "\" is cut";
        } else if (przycisk && !przycisk->text().isEmpty()) {
            // The text, the icon and a few pixels of the frame on each side.
            int potrzeba = przycisk->fontMetrics().horizontalAdvance(QString(przycisk->text()).remove('&')) + 6;
            if (!przycisk->icon().isNull())
                potrzeba += przycisk->iconSize().width() + 4;
            if (qobject_cast<QCheckBox*>(przycisk) || qobject_cast<QRadioButton*>(przycisk))
                potrzeba += 16;
            EXPECT_GE(przycisk->width(), potrzeba)
                << przycisk->metaObject()->className() << " " << w->objectName().toStdString() << " \""
                << przycisk->text().toStdString() << "\" is cut";
        }
    }
    for (const QString& tekst : widoczneTeksty(okno)) {
        QString plain = tekst;
        plain.remove(QRegularExpression(QStringLiteral("<[^>]*>"))).remove(QLatin1Char('&'));
        for (const QString& slowo : slowaAngielskie()) {
            const QRegularExpression wyraz(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(slowo));
            EXPECT_FALSE(wyraz.match(plain).hasMatch()) << "English \"" << slowo.toStdString() << "\" in \""
                                                        << plain.toStdString() << "\"";
        }
    }
}

// Shows the window, runs `poPokazaniu`, checks it and keeps its picture.
inline void zachowaj(QWidget& okno, const QString& nazwa, const std::function<void()>& poPokazaniu = {})
{
    okno.show();
    if (poPokazaniu)
        poPokazaniu();
    QApplication::processEvents();
    const QImage obraz = okno.grab().toImage();
    {
        SCOPED_TRACE(nazwa.toStdString());
        sprawdzOkno(okno);
    }
    okno.hide();
    ASSERT_FALSE(obraz.isNull());
    EXPECT_GE(obraz.width(), 400);
    const QString folder = qEnvironmentVariable("VELSANO_ZRZUTY");
    EXPECT_TRUE(obraz.save(folder.isEmpty() ? testenv::path(nazwa) : QDir(folder).filePath(nazwa)));
}

} // namespace zrzuty
