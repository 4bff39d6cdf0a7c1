#pragma once

#include <QString>
#include <QStringList>

// The three bytes a device wants in front of a reset or format action, so
// that no stray packet resets it.
inline constexpr unsigned char deviceResetGuardBytes[3] = {0x4B, 0x5A, 0x51};

// The operations nearly every device understands. Plain functions over
// busSocket and workDatabase, called from the worker thread; each returns the
// outcome of the exchange and the caller writes the user message.
bool readRemark(QString &remark, int subnetId, int deviceId);
bool writeRemark(const QString &remark, int subnetId, int deviceId);
// Keeps a remark the device holds in tbl_online and tells the windows.
void rememberRemark(const QString &remark, int subnetId, int deviceId);
bool readMacAddress(int subnetId, int deviceId, QString &macText, uchar *mac, int count);
bool readFirmwareVersion(int subnetId, int deviceId, ushort deviceType, QString &versionText, float &version);
bool writeAddress(int subnetId, int deviceId, const uchar *content, int count);
bool readManualProgramming(int subnetId, int deviceId);
bool readChannelAreas(int subnetId, int deviceId, QStringList &out);
void requestProjectUpload(int code, const QString &hostIp, int port);

// The firmware text as shown: some older models report "G4 ..." or "DEZ_MIR".
void normalizeFirmwareText(ushort deviceType, QString &text);

// The version number in a firmware text, the first "d.d" (up to two digits
// either side) at positions 1 to 126; false when there is none.
bool firmwareVersionNumber(const QString &rawText, float &version);

// A remark as it goes on the wire: 20 bytes of UTF-8, cut at a character
// boundary and zero-filled.
QByteArray remarkField(const QString &remark);
