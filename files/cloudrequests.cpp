#include "cloudrequests.h"

#include <QUrl>

namespace CloudRequests {

QString serverUrl(const QString &address, const QString &path)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(address.trimmed(), QUrl::StrictMode);
    url.setPort(cloudPort);
    url.setPath(path);
    if (!url.isValid() || url.host().isEmpty())
        return QString();
    return url.toString();
}

QString registrationTokenUrl(const QString &serverAddress)
{
    return serverUrl(serverAddress, QStringLiteral("/v1/getRegistrationToken"));
}

QString registrationListUrl(const QString &gatewayIp)
{
    return serverUrl(gatewayIp, QStringLiteral("/v1/getRegistrationList"));
}

QString projectPushUrl(const QString &ip, int port)
{
    return QStringLiteral("http://%1:%2").arg(ip).arg(port);
}

QJsonObject registrationTokenBody(const QString &mac, const QString &machineId)
{
    QString cid;
    for (const QChar c : machineId) {
        if (cid.size() == 32)
            break;
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            cid.append(c);
    }
    QJsonObject body;
    body.insert(QStringLiteral("mac"), mac.toLower().replace(QLatin1Char('-'), QLatin1Char('_')));
    body.insert(QStringLiteral("cid"), cid);
    return body;
}

QJsonObject registrationListBody(const uchar *mac)
{
    QString text;
    for (int i = 0; i < 8; ++i) {
        if (i > 0)
            text.append(QLatin1Char('_'));
        text.append(QStringLiteral("%1").arg(mac[i], 2, 16, QLatin1Char('0')));
    }
    QJsonObject body;
    body.insert(QStringLiteral("mac"), text);
    return body;
}

} // namespace CloudRequests
