// The update check: what a reply announces, and the whole request against a local server.
#include "AppTestSupport.h"

#include "app/AktualizacjaWersji.h"
#include "data/DataCzas.h"

#include <QElapsedTimer>

namespace {

TEST(WersjaZOdpowiedzi, TakesCharacters4To103WithoutSurroundingBlanks)
{
    const QByteArray dluga = "OK:" + QByteArray(120, '9');
    const struct { QByteArray odpowiedz; QString wersja; } przypadki[] = {
        {"OK:2.1.6.0", "2.1.6.0"},
        {"OK:2.1.6.0\r\n", "2.1.6.0"},
        {"OK: 2.1.5.0 \n", "2.1.5.0"},
        {"OK:", ""},                    // nothing after the prefix
        {"OK:\r\n", ""},                // only a line break
        {"ok:2.1.6.0", ""},             // the prefix is case-sensitive
        {"Ok:2.1.6.0", ""},
        {" OK:2.1.6.0", ""},            // the prefix must come first
        {"<html>404</html>", ""},
        {"", ""},
        {dluga, QString(100, QLatin1Char('9'))},
        {"OK:wersja \xc5\x9bwi\xc4\x99ta", QStringLiteral("wersja święta")},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(WersjaZOdpowiedzi(p.odpowiedz), p.wersja) << p.odpowiedz.constData();
}

TEST(AdresyAktualizacji, QueryCarriesProductCodeAndPlainVersion)
{
    const QUrl baza(QStringLiteral("http://127.0.0.1:8080/sciezka"));
    EXPECT_EQ(AdresSprawdzeniaWersji(baza, QStringLiteral("2.1.5.0")).toString(),
              QStringLiteral("http://127.0.0.1:8080/sciezka/akt.php?akc=check&id=VELSANO&ver=2.1.5.0"));
    EXPECT_EQ(AdresStronyAktualizacji(QUrl(QStringLiteral("http://h.invalid/")), QStringLiteral("2.1.5.0")).toString(),
              QStringLiteral("http://h.invalid/update.php?id=velsano&ver=2.1.5.0"));
    // Our own hosts are reserved names: nothing leaves the machine until real ones are set.
    EXPECT_TRUE(kAdresSerweraAktualizacji.host().endsWith(QLatin1String(".invalid")));
    EXPECT_TRUE(kStronaDomowa.host().endsWith(QLatin1String(".invalid")));
}

class SprawdzanieWersji : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        gWersjaProgramu = QStringLiteral("2.1.5.0");
        gPlikINI = testenv::path(QStringLiteral("ustawienia/velsano.ini"));
    }
};

TEST_F(SprawdzanieWersji, RepliesOfTheServer)
{
    const int za7dni = dataczas::dayNumber(QDate::currentDate()) + 7;
    const struct { int status; QByteArray tresc; bool nowa; } przypadki[] = {
        {200, "OK:2.1.5.0", false},
        {200, "OK:2.1.5.0\r\n", false},   // our own version and a line break: nothing new
        {200, "OK:2.1.6.0", true},
        {200, "OK:2.1.6.0\n", true},
        {200, "OK:", false},
        {200, "OK:  \r\n", false},
        {200, "ok:2.1.6.0", false},
        {200, "NO", false},
        {404, "OK:2.1.6.0", false},       // an error page never announces anything
        {500, "OK:2.1.6.0", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tresc.constData());
        QFile::remove(gPlikINI);
        serwer.odpowiadaj(p.status, p.tresc);
        serwer.zadania.clear();
        EXPECT_EQ(SprawdzWersjeHTTP(serwer.adres(), 3000), p.nowa);
        ASSERT_EQ(serwer.zadania.size(), 1);
        EXPECT_TRUE(serwer.zadania[0].startsWith("GET /akt.php?akc=check&id=VELSANO&ver=2.1.5.0 HTTP/1.1\r\n"));
        EXPECT_TRUE(serwer.zadania[0].contains("Accept: text/html, */*\r\n"));
        EXPECT_EQ(czytaj(gPlikINI, "Aktualizacja", "Sprawdz"),
                  p.nowa ? QString::number(za7dni) : QStringLiteral("<brak>"));
    }
}

TEST_F(SprawdzanieWersji, ServerThatNeverAnswersEndsWithTheTimeOut)
{
    serwer.milczy();
    QElapsedTimer zegar;
    zegar.start();
    EXPECT_FALSE(SprawdzWersjeHTTP(serwer.adres(), 300));
    EXPECT_LT(zegar.elapsed(), testenv::kZawieszenieMs); // the time-out comes, however busy the machine
    EXPECT_EQ(serwer.zadania.size(), 1);
    EXPECT_FALSE(QFile::exists(gPlikINI));
}

TEST_F(SprawdzanieWersji, NoServerGivesFalse)
{
    QTcpServer zamkniety;
    zamkniety.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    const quint16 port = zamkniety.serverPort();
    zamkniety.close(); // the port is free again: the connection is refused
    EXPECT_FALSE(SprawdzWersjeHTTP(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)), 2000));
    EXPECT_FALSE(QFile::exists(gPlikINI));
}

} // namespace
