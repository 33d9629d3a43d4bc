// Shared fixture of the program-shell tests: a clean set of settings variables, a program
// folder with the template, a data module, a recorder of opened web pages and a local HTTP
// server standing in for the maker's update endpoint.
#pragma once

#include "app/FormPanelGlowny.h"
#include "app/FormUstawieniaProgramu.h"
#include "app/Formoprogramie.h"
#include "data/DataModuleFak.h"
#include "data/RekordyRecept.h"
#include "data/Ustawienia.h"
#include "platform/ini/IniFile.h"
#include "platform/shell/Shell.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <memory>
#include <ostream>

// A one-connection-at-a-time HTTP server on 127.0.0.1 that answers every request with one
// fixed reply, or keeps silent.
class SerwerTestowy : public QObject {
public:
    SerwerTestowy()
    {
        // Port 0 makes the system pick a free port, so test runs side by side don't collide;
        // adres() reads the chosen port back.
        serwer.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        QObject::connect(&serwer, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, hence the loop until the queue
            // is empty.
            while (QTcpSocket* s = serwer.nextPendingConnection()) {
                // A pending socket starts as a child of the QTcpServer; this moves its ownership
                // to the test server object.
                s->setParent(this);
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { czytaj(s); });
            }
        });
    }

    QUrl adres() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(serwer.serverPort())); }

    // Also ends the silence set by milczy(). The reply stays in force for all later requests until
    // replaced; for 404 and "abc" it starts with "HTTP/1.1 404 Error" and carries Content-Length
    // 3.
    void odpowiadaj(int status, const QByteArray& tresc)
    {
        milcz = false;
        odpowiedz = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error") +
                    "\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(tresc.size()) +
                    "\r\nConnection: close\r\n\r\n" + tresc;
    }
    // Requests are still recorded while silent, but the connection stays open without an answer,
    // which lets a test exercise the client's waiting.
    void milczy() { milcz = true; }

    QList<QByteArray> zadania; // request heads received, in order

private:
    void czytaj(QTcpSocket* s)
    {
        // TCP may deliver a request in pieces, so the bytes are gathered per socket and nothing
        // happens until the blank line that ends the head has arrived.
        QByteArray& bufor = bufory[s];
        bufor += s->readAll();
        if (!bufor.contains("\r\n\r\n"))
            return;
        zadania << bufor;
        bufor.clear();
        if (milcz)
            return;
        s->write(odpowiedz);
        // Qt closes the socket only after the pending bytes are written, so the reply isn't cut
        // off.
        s->disconnectFromHost();
    }

    QTcpServer serwer;
    QByteArray odpowiedz;
    bool milcz = false;
    QHash<QTcpSocket*, QByteArray> bufory;
};

// Fixture that gives each test the same starting state. SetUp resets the global settings, prepares
// the folders and builds the data module; a test then creates the windows it needs through the
// helpers, which own them in unique_ptr members and also publish them in the program's global
// pointers. TearDown dismantles all this in reverse, windows before data module.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QApplication::setQuitOnLastWindowClosed(false);
        // The settings are globals that outlive a test, so values left by the previous one must be
        // cleared before anything is built.
        WyczyscUstawienia();
        gFolderProgramu.clear();
        gFolderUstawien.clear();
        gFolderDanych.clear();
        gPlikINI.clear();
        gUstawieniaLokalne = false;
        gWersjaProgramu.clear();
        gFolderKopii.clear();
        gBLROff = false;
        gDomyslnyOddzial.clear();
        gDomyslnaJM.clear();
        gLekiRecepturoweWszystkieProfile = false;
        gProgWolnychNumerow = 0;
        gFolderLekow.clear();
        gBlokuj100Proc = false;
        gWspolnePule = false;
        gInterlinia = 0;
        gUzyjBold = false;
        gWymiary1 = _ReceptyWymiary(1);
        gWymiary2 = _ReceptyWymiary(2);
        gWymiary3 = _ReceptyWymiary(3);

        // The path is asked for with a dummy file name "x"; chopping that one character leaves the
        // folder with its trailing "/", so file names can be appended directly.
        folderProgramu = testenv::path(QStringLiteral("program/x")).chopped(1);
        ASSERT_TRUE(QFile::copy(testenv::binDir() + QStringLiteral("/tempdb"), folderProgramu + QStringLiteral("tempdb")));
        foldery = {folderProgramu, testenv::home() + QStringLiteral("/.config"),
                   testenv::home() + QStringLiteral("/Documents")};
        plikUzytkownika = testenv::home() + QStringLiteral("/.config/Korvena/velsano/velsano.ini");
        folderDanych = testenv::home() + QStringLiteral("/Documents/velsano/");
        // Records the address and reports success, so no browser starts during a test.
        shell::setUrlOpener([this](const QUrl& u) {
            otwarte << u;
            return true;
        });
        // A data module left over from an earlier test stops the set-up here.
        ASSERT_EQ(DataModuleFak, nullptr);
        dm = std::make_unique<TDataModuleFak>();
    }

    void TearDown() override
    {
        // The window is destroyed before its global pointer is cleared, so the pointer isn't null
        // yet while the destructor runs.
        panel.reset();
        FormPanelGlowny = nullptr;
        ustawienia.reset();
        FormUstawieniaProgramu = nullptr;
        oprogramie.reset();
        Formoprogramie = nullptr;
        dm.reset();
        // The opener captured `this`, so it must be removed before the fixture is destroyed.
        shell::setUrlOpener(nullptr);
        EXPECT_TRUE(testenv::dialogs().allAnswered()) << "dialogs queued but never shown";
    }

    // A main window that looks at the test's folders and at `serwer`.
    TFormPanelGlowny* nowyPanel()
    {
        panel = std::make_unique<TFormPanelGlowny>();
        FormPanelGlowny = panel.get();
        panel->Foldery = foldery;
        panel->SerwerAktualizacji = serwer.adres();
        panel->CzasOczekiwaniaMs = 3000;
        return panel.get();
    }
    TFormUstawieniaProgramu* noweUstawienia()
    {
        ustawienia = std::make_unique<TFormUstawieniaProgramu>();
        FormUstawieniaProgramu = ustawienia.get();
        return ustawienia.get();
    }

    static QString czytaj(const QString& plik, const QString& sekcja, const QString& klucz)
    {
        // The default "<brak>" lets a test tell a missing key from one with an empty value.
        return ini::IniFile(plik).readString(sekcja, klucz, QStringLiteral("<brak>"));
    }
    static void zapisz(const QString& plik, const QString& sekcja, const QString& klucz, const QString& wartosc)
    {
        // The settings folder may not exist yet in a fresh test home. A failed assertion below
        // leaves only this helper; the calling test carries on.
        QDir().mkpath(QFileInfo(plik).absolutePath());
        ASSERT_TRUE(ini::IniFile(plik).writeString(sekcja, klucz, wartosc));
    }

    QString folderProgramu;       // with a trailing "/"
    FolderySystemowe foldery;
    QString plikUzytkownika;      // the per-user settings file
    QString folderDanych;         // with a trailing "/"
    QList<QUrl> otwarte;          // pages and files handed to the desktop
    SerwerTestowy serwer;
    std::unique_ptr<TDataModuleFak> dm;
    std::unique_ptr<TFormPanelGlowny> panel;
    std::unique_ptr<TFormUstawieniaProgramu> ustawienia;
    std::unique_ptr<TFormoprogramie> oprogramie;
};
