/*
 * Fetches one URL and waits for it: a local event loop runs until the reply finishes, while a
 * single-shot timer and a download-progress check can abort it early. Each abort records its cause
 * in the outcome before the reply finishes. The status read after the loop therefore tells a
 * timeout or an oversized body apart from a network error.
 */
#include "HttpGet.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace kelvaro::disc {

HttpReply HttpGet(const QString& url, int timeoutMs, qint64 maxBytes)
{
    // One manager per request: it belongs to the thread that made it, and a lookup makes two
    // requests at most.
    QNetworkAccessManager http;
    QNetworkReply* reply = http.get(QNetworkRequest(QUrl(url)));
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    HttpReply result;
    result.outcome = HttpReply::Outcome::Received;
    // Aborting makes the reply emit finished, which ends the loop.
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        result.outcome = HttpReply::Outcome::TimedOut;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        // Only the first cause is kept, so a timeout already recorded is not overwritten here.
        if (received > maxBytes && result.outcome == HttpReply::Outcome::Received) {
            result.outcome = HttpReply::Outcome::TooLarge;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    if (result.outcome == HttpReply::Outcome::Received) {
        if (reply->error() != QNetworkReply::NoError) {
            result.outcome = HttpReply::Outcome::Failed;
            result.error = reply->errorString();
        } else {
            result.body = reply->readAll();
        }
    }
    delete reply;
    return result;
}

} // namespace kelvaro::disc
