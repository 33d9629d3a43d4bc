// One blocking GET for the update check; see Http.h.
#include "platform/http/Http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace http {

Reply get(const QUrl& url, int timeoutMs, const QList<QPair<QByteArray, QByteArray>>& headers)
{
    Reply result;
    // Nothing is sent for such an address; status and body keep their initial values.
    if (!url.isValid() || url.isRelative()) {
        result.error = QStringLiteral("invalid address: %1").arg(url.toString());
        return result;
    }

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // A redirect to another scheme, host or port is not followed and ends as a reply error.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);

    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The flag is set before abort(), which itself emits finished, so the code after the loop can
    // tell a time-out from other failures.
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
        loop.quit();
    });
    // Zero or a negative value sets no time limit here.
    if (timeoutMs > 0)
        timer.start(timeoutMs);
    // A quit() before exec() has no effect, so a finished reply must not enter the loop. While
    // waiting, user input is held back, but other timers and slots of this thread still run.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    if (timedOut) {
        result.error = QStringLiteral("time-out after %1 ms").arg(timeoutMs);
        delete reply;
        return result;
    }

    // Without an HTTP answer the attribute is empty and the status becomes 0, which is no success.
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Read before the error checks, so the body of an error answer reaches the caller too.
    result.body = reply->readAll();
    const bool success = result.status >= 200 && result.status <= 299;
    if (reply->error() != QNetworkReply::NoError) {
        result.error = reply->errorString();
    } else if (!success) {
        // Reached by a status outside 200 to 299 that Qt reports as no error, such as 304;
        // trimmed() removes the space left by an empty reason.
        const QString reason =
            QString::fromUtf8(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
        result.error = QStringLiteral("HTTP %1 %2").arg(result.status).arg(reason).trimmed();
    }
    // Both are needed: a transfer cut off midway can have status 200 and still an error.
    result.ok = success && reply->error() == QNetworkReply::NoError;
    delete reply;
    return result;
}

} // namespace http
