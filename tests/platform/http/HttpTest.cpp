// The blocking GET against a real HTTP server on 127.0.0.1 run by the test itself; the nested
// event loop inside http::get is what lets the server answer.
#include "platform/http/Http.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// How the server treats a request once its header is complete: Answer sends the bytes and closes,
// CloseAtOnce drops the connection with nothing sent, Silent sends what bytes there are and keeps
// the connection open, so the client can only run into its time-out.
enum class Behaviour { Answer, CloseAtOnce, Silent };

struct Canned {
    Behaviour behaviour = Behaviour::Answer;
    QByteArray bytes; // what is sent once the request has arrived
};

// The length is taken from the body, so the reply is complete by its own header. Lines in extra
// must each bring their own CR LF, because the blank line that ends the header follows them
// directly.
QByteArray response(int status, const char* reason, const QByteArray& body, const QByteArray& extra = {})
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n"
           "Content-Type: text/plain\r\n"
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n"
           "Connection: close\r\n" + extra + "\r\n" + body;
}

// Answers each request path with its canned reply and remembers what it was asked.
class CannedServer : public QTcpServer {
public:
    explicit CannedServer(QHash<QByteArray, Canned> replies) : m_replies(std::move(replies))
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so they are taken until none
            // is left.
            while (QTcpSocket* socket = nextPendingConnection()) {
                m_sockets.append(socket);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
            }
        });
    }
    // Port 0 lets the system choose a free port, so runs side by side do not collide. url()
    // depends on that port and is of use only after this call.
    bool start() { return listen(QHostAddress::LocalHost, 0); }
    QUrl url(const char* path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QLatin1String(path)));
    }
    const QList<QByteArray>& requests() const { return m_requests; }
    // A socket counts as gone when it is unconnected or already deleted, which the QPointer shows
    // as null. With no connection so far this is true as well, so a caller must first make sure
    // that a request came in.
    bool allDisconnected() const
    {
        for (const auto& s : m_sockets)
            if (s && s->state() != QAbstractSocket::UnconnectedState)
                return false;
        return true;
    }

private:
    void onData(QTcpSocket* socket)
    {
        // A request may arrive in pieces, so they are gathered for each socket until the blank
        // line that ends the header; a GET has no body to wait for after it.
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray request = buffer.left(end);
        buffer.clear();
        m_requests.append(request);
        // "GET /wersja?program=velsano HTTP/1.1" gives "/wersja": the second word, cut at the
        // question mark. value() yields an empty array instead of failing when the line has no
        // second word.
        const QByteArray path = request.split(' ').value(1).split('?').value(0);
        const Canned canned = m_replies.value(path, Canned{Behaviour::Answer, response(404, "Not Found", {})});
        switch (canned.behaviour) {
        case Behaviour::Answer:
            socket->write(canned.bytes);
            // Bytes still waiting are sent before the connection closes. The close also marks the
            // end of the body for a reply that names no length.
            socket->disconnectFromHost();
            break;
        case Behaviour::CloseAtOnce:
            // Unlike disconnectFromHost this closes at once, without an orderly end.
            socket->abort();
            break;
        case Behaviour::Silent:
            if (!canned.bytes.isEmpty())
                socket->write(canned.bytes);
            break;
        }
    }

    QHash<QByteArray, Canned> m_replies;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_sockets;
    QList<QByteArray> m_requests;
};

TEST(HttpGet, ReplyTable)
{
    struct Case {
        const char* path;
        Canned canned;
        bool ok;
        int status;
        QByteArray body;
    };
    // ok needs both a 2xx status and a whole body: the row cut off after 6 of 100 bytes has status
    // 200 and still fails. Status 0 stands for no answer at all.
    const Case cases[] = {
        {"/wersja", {Behaviour::Answer, response(200, "OK", "OK:2.1.5.0")}, true, 200, "OK:2.1.5.0"},
        {"/crlf", {Behaviour::Answer, response(200, "OK", "OK:9.9.9.9\r\n")}, true, 200, "OK:9.9.9.9\r\n"},
        {"/pusta", {Behaviour::Answer, response(200, "OK", "OK:")}, true, 200, "OK:"},
        {"/brak", {Behaviour::Answer, response(404, "Not Found", "no such page")}, false, 404, "no such page"},
        {"/blad", {Behaviour::Answer, response(500, "Internal Server Error", {})}, false, 500, {}},
        {"/nic", {Behaviour::Answer, response(204, "No Content", {})}, true, 204, {}},
        // An old server: no length, the body ends when the connection closes.
        {"/http10", {Behaviour::Answer, "HTTP/1.0 200 OK\r\n\r\nOK:1.0.0.0"}, true, 200, "OK:1.0.0.0"},
        // Same-origin redirects are followed to the final answer.
        {"/przeniesiona", {Behaviour::Answer, response(302, "Found", {}, "Location: /wersja\r\n")}, true, 200,
         "OK:2.1.5.0"},
        {"/zamknieta", {Behaviour::CloseAtOnce, {}}, false, 0, {}},
        // The connection drops before the promised length arrived.
        {"/urwana", {Behaviour::Answer, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nOK:2.1"}, false, 200,
         {}},
    };
    // All replies go to one server before the first call, because the redirected path leads to
    // another row's path.
    QHash<QByteArray, Canned> replies;
    for (const Case& c : cases)
        replies.insert(c.path, c.canned);
    CannedServer server(replies);
    ASSERT_TRUE(server.start());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const http::Reply reply = http::get(server.url(c.path), 5000);
        EXPECT_EQ(reply.ok, c.ok);
        EXPECT_EQ(reply.status, c.status);
        if (c.ok) {
            EXPECT_EQ(reply.body, c.body);
            EXPECT_TRUE(reply.error.isEmpty()) << reply.error.toStdString();
        } else {
            EXPECT_FALSE(reply.error.isEmpty());
            // An empty body in a failing row means that the body is not checked, not that it must
            // be empty.
            if (!c.body.isEmpty()) {
                EXPECT_EQ(reply.body, c.body); // an error page's text is still handed back
            }
        }
    }
}

TEST(HttpGet, SendsGetWithTheGivenHeaders)
{
    CannedServer server({{"/wersja", {Behaviour::Answer, response(200, "OK", "OK:2.1.5.0")}}});
    ASSERT_TRUE(server.start());
    // The server looks its reply up without the query, so the query is checked only in the
    // recorded request below.
    const http::Reply reply = http::get(server.url("/wersja?program=velsano"), 5000,
                                        {{"User-Agent", "Velsano/2.1.5.0"}, {"X-Velsano-Client", "gabinet 1"}});
    ASSERT_TRUE(reply.ok) << reply.error.toStdString();
    ASSERT_EQ(server.requests().size(), 1);
    const QByteArray request = server.requests().front();
    EXPECT_TRUE(request.startsWith("GET /wersja?program=velsano HTTP/1.1\r\n")) << request.toStdString();
    // The line break in front makes sure the name starts a header line and is not the tail of
    // another one.
    EXPECT_TRUE(request.contains("\r\nUser-Agent: Velsano/2.1.5.0")) << request.toStdString();
    EXPECT_TRUE(request.contains("\r\nX-Velsano-Client: gabinet 1")) << request.toStdString();
}

TEST(HttpGet, TimeOutEndsTheCallAndTheRequest)
{
    struct Case { const char* what; Canned canned; };
    // One row waits for the first byte, the other has a status and 3 of 50 bytes: the time-out
    // must cover the whole reply, not only its beginning.
    const Case cases[] = {
        {"server never answers", {Behaviour::Silent, {}}},
        {"body never finishes", {Behaviour::Silent, "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nOK:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CannedServer server({{"/wersja", c.canned}});
        ASSERT_TRUE(server.start());
        QElapsedTimer clock;
        clock.start();
        const http::Reply reply = http::get(server.url("/wersja"), 300);
        const qint64 elapsed = clock.elapsed();
        EXPECT_FALSE(reply.ok);
        EXPECT_TRUE(reply.error.contains(QLatin1String("time-out"))) << reply.error.toStdString();
        // Not before it is due; and it does come (the server never answers), however busy the machine.
        EXPECT_GE(elapsed, 250);
        EXPECT_LT(elapsed, testenv::kZawieszenieMs);
        // The request did reach the server, so the time ran out while waiting for the reply and
        // not while connecting.
        ASSERT_EQ(server.requests().size(), 1);

        // The aborted request closes its connection; the server sees it go.
        QElapsedTimer wait;
        wait.start();
        // The server lives in this same thread and notices the closed connection only while events
        // are processed, so a plain sleep here would wait in vain.
        while (!server.allDisconnected() && wait.elapsed() < testenv::kZawieszenieMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_TRUE(server.allDisconnected());
    }
}

TEST(HttpGet, NoServerOrNoAddress)
{
    // A port that was just free: nothing listens there, so the connection is refused.
    quint16 port = 0;
    {
        // The probe gives its port back when this block ends, before the call below uses the
        // number.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    // A refused connection ends the call at once, not its time-out (which would say so).
    const http::Reply refused =
        http::get(QUrl(QStringLiteral("http://127.0.0.1:%1/wersja").arg(port)), testenv::kZawieszenieMs);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.error.isEmpty());
    EXPECT_FALSE(refused.error.contains(QLatin1String("time-out")));

    // An empty address and a relative one without scheme or host: both must come back as an
    // ordinary failed reply with a message.
    for (const QUrl& url : {QUrl(), QUrl(QStringLiteral("wersja.txt"))}) {
        const http::Reply bad = http::get(url, 5000);
        EXPECT_FALSE(bad.ok);
        EXPECT_EQ(bad.status, 0);
        EXPECT_FALSE(bad.error.isEmpty());
    }
}

} // namespace
