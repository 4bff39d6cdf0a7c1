#pragma once

#include <QHostAddress>
#include <QString>

class BroadcastSocket;
class SerialPort;

// The bus objects of the program and the network choice they open with. They
// live for the whole run; the settings and project layers fill the texts in.
extern QString ipPortMac;
extern QString networkPassword;
extern QString serverIp;
extern QString domainName;
extern QString hostIp;
extern int netStyle;               // 0 LAN, 1 server, 2 domain
extern QString subId;
extern QString devId;
extern BroadcastSocket busSocket;
extern SerialPort serialPort;

// A non-loopback IPv4 address: one this PC may talk on as hostIp.
bool isHostAddressCandidate(const QHostAddress &address);

// The broadcast address of the interface entry that holds hostIp;
// 255.255.255.255 when none does.
QHostAddress hostBroadcastAddress();
