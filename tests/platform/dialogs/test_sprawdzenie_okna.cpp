// The window check of the screenshot tests must be able to fail: a cut button or label and an
// English word are each reported.
#include "support/Zrzuty.h"

#include <gtest/gtest-spi.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

TEST(SprawdzenieOkna, ReportsCutTextsAndEnglishWords)
{
    QWidget okno;
    auto* uklad = new QHBoxLayout(&okno);
    auto* przycisk = new QPushButton(QStringLiteral("Zapisz zmiany w bazie"), &okno);
    auto* etykieta = new QLabel(QStringLiteral("Świadczeniodawca"), &okno);
    uklad->addWidget(przycisk);
    uklad->addWidget(etykieta);
    const auto ulozone = [&] {
        okno.adjustSize();
        QApplication::processEvents();
    };
    okno.show();
    ulozone();
    zrzuty::sprawdzOkno(okno);   // laid out by its layout: whole

    przycisk->setFixedWidth(30);
    ulozone();
    EXPECT_NONFATAL_FAILURE(zrzuty::sprawdzOkno(okno), "is cut");
    przycisk->setMinimumWidth(0);
    przycisk->setMaximumWidth(QWIDGETSIZE_MAX);

    etykieta->setFixedWidth(20);
    ulozone();
    EXPECT_NONFATAL_FAILURE(zrzuty::sprawdzOkno(okno), "is cut");
    etykieta->setMinimumWidth(0);
    etykieta->setMaximumWidth(QWIDGETSIZE_MAX);

    przycisk->setText(QStringLiteral("&Cancel"));
    ulozone();
    EXPECT_NONFATAL_FAILURE(zrzuty::sprawdzOkno(okno), "English \"Cancel\"");
}

} // namespace
