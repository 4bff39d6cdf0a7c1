#include "httpclient.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

HttpClient::HttpClient(QObject *parent)
    : QObject(parent)
    , manager(new QNetworkAccessManager(this))
{
    connect(manager, &QNetworkAccessManager::finished, this, &HttpClient::replyFinished);
}

QNetworkReply *HttpClient::post(const QString &url, const QByteArray &contentType, const QByteArray &body,
                                const QMap<QByteArray, QByteArray> &headers)
{
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    for (auto it = headers.constBegin(); it != headers.constEnd(); ++it)
        request.setRawHeader(it.key(), it.value());
    QNetworkReply *reply = manager->post(request, body);
    connect(reply, &QNetworkReply::errorOccurred, this, &HttpClient::onNetworkError);
    return reply;
}

void HttpClient::postToken(const QString &url, const QString &token)
{
    if (url.isEmpty())
        return;
    QJsonObject body;
    body.insert(QStringLiteral("token"), token);
    QNetworkReply *reply = post(url, QByteArrayLiteral("application/json"),
                                QJsonDocument(body).toJson(QJsonDocument::Compact));
    connect(reply, &QNetworkReply::downloadProgress, this, &HttpClient::onDownloadProgress);
}

void HttpClient::postJson(const QString &url, const QJsonObject &body)
{
    if (url.isEmpty())
        return;
    post(url, QByteArrayLiteral("application/json"), QJsonDocument(body).toJson(QJsonDocument::Compact));
}

void HttpClient::postJsonWithHeaders(const QString &url, const QJsonObject &body,
                                     const QMap<QString, QString> &headers)
{
    if (url.isEmpty())
        return;
    QMap<QByteArray, QByteArray> raw;
    for (auto it = headers.constBegin(); it != headers.constEnd(); ++it)
        raw.insert(it.key().toUtf8(), it.value().toUtf8());
    post(url, QByteArrayLiteral("application/json"), QJsonDocument(body).toJson(QJsonDocument::Compact), raw);
}

void HttpClient::uploadFile(const QString &url, const QString &filePath, int deviceType)
{
    if (url.isEmpty() || filePath.isEmpty())
        return;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0) {
        qDebug() << "file open failed";
        return;
    }
    // Read whole: callers delete their temporary archive right after the call.
    const QByteArray data = file.readAll();
    file.close();
    if (data.isEmpty()) {
        qDebug() << "file is empty";
        return;
    }
    QMap<QByteArray, QByteArray> headers;
    headers.insert(QByteArrayLiteral("deviceType"), QByteArray::number(deviceType));
    QNetworkReply *reply = post(url, QByteArrayLiteral("application/zip"), data, headers);
    connect(reply, &QNetworkReply::uploadProgress, this, &HttpClient::onLoadProgress);
}

int HttpClient::progressPercent(qint64 done, qint64 total)
{
    // The network layer reports 0 or -1 while it cannot tell the total.
    if (done <= 0 || total <= 0)
        return 100;
    return int(qMin<qint64>(done * 100 / total, 100));
}

void HttpClient::replyFinished(QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError)
        emit signalsReplyErrorString(reply->errorString());
    else
        emit signalsReplyFinished(reply->readAll());
    reply->deleteLater();
}

void HttpClient::onNetworkError(QNetworkReply::NetworkError errorcode)
{
    qDebug().noquote() << QStringLiteral("QNetworkReply::NetworkError::%1").arg(int(errorcode));
}

void HttpClient::onLoadProgress(qlonglong bytesSent, qlonglong bytesTotal)
{
    emit signalsReplyPercent(progressPercent(bytesSent, bytesTotal));
}

void HttpClient::onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    onLoadProgress(bytesReceived, bytesTotal);
}
