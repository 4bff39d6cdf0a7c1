#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QString>

class QNetworkAccessManager;

// The program's HTTP client: every request is a POST whose outcome arrives
// later through the three signals. The signals do not say which request they
// belong to, so each owner keeps at most one request outstanding.
class HttpClient : public QObject
{
    Q_OBJECT

public:
    explicit HttpClient(QObject *parent = nullptr);

    // An empty URL (or file path) makes each of these do nothing at all.
    void postToken(const QString &url, const QString &token);
    void postJson(const QString &url, const QJsonObject &body);
    void postJsonWithHeaders(const QString &url, const QJsonObject &body, const QMap<QString, QString> &headers);
    void uploadFile(const QString &url, const QString &filePath, int deviceType);

    // done * 100 / total, or 100 while either is not above 0.
    static int progressPercent(qint64 done, qint64 total);

signals:
    void signalsReplyPercent(int percent);
    void signalsReplyFinished(QByteArray data);
    void signalsReplyErrorString(QString errorString);

public slots:
    void replyFinished(QNetworkReply *reply);
    void onNetworkError(QNetworkReply::NetworkError errorcode);
    void onLoadProgress(qlonglong bytesSent, qlonglong bytesTotal);
    void onDownloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);

private:
    QNetworkReply *post(const QString &url, const QByteArray &contentType, const QByteArray &body,
                        const QMap<QByteArray, QByteArray> &headers = {});

    QNetworkAccessManager *manager;
};
