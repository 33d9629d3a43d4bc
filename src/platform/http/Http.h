// One blocking HTTP GET with a time-out, for the update check. Runs a nested event loop,
// so it must be called from the main (GUI) thread.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace http {

struct Reply {
    bool ok = false;   // true only for HTTP status 200..299
    int status = 0;    // HTTP status, 0 when no reply came
    QByteArray body;
    QString error;     // empty when ok
};

// One GET; returns when the reply is complete, on error or after timeoutMs (then ok = false,
// error says time-out, and the request is aborted; timeoutMs <= 0 waits without limit).
// Same-origin redirects are followed.
Reply get(const QUrl& url, int timeoutMs, const QList<QPair<QByteArray, QByteArray>>& headers = {});

} // namespace http
