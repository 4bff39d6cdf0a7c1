#pragma once

#include <QJsonObject>
#include <QString>
#include <QtGlobal>

// The URLs and bodies of the requests made through HttpClient: the cloud
// server's project store and registration, a gateway's account list and the
// push of a project to another PC. The project store's URLs at the server of
// the settings are in cloudserver.h.
namespace CloudRequests {

constexpr int cloudPort = 6001;
// The deviceType header of project archives.
constexpr int projectDeviceType = 2;

// "http://<address>:6001<path>"; empty when the address is no host name or
// IPv4 address.
QString serverUrl(const QString &address, const QString &path);

QString registrationTokenUrl(const QString &serverAddress);
QString registrationListUrl(const QString &gatewayIp);
QString projectPushUrl(const QString &ip, int port);

// {"mac": lower case with "_" for "-", "cid": the letters and digits of the
// machine identifier, at most 32}.
QJsonObject registrationTokenBody(const QString &mac, const QString &machineId);

// {"mac": the gateway's 8-byte MAC as "%02x_%02x_..."}.
QJsonObject registrationListBody(const uchar *mac);

} // namespace CloudRequests
