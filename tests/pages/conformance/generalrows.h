#pragma once

#include "conformancerow.h"

// The rows of the General pages, by family, and the blocks they share.
namespace Conformance {

QVector<Row> outputGeneralRows();
QVector<Row> panelGeneralRows();
QVector<Row> panelGeneralRows2();
QVector<Row> gatewayGeneralRows();
QVector<Exemption> gatewayGeneralExemptions();
// The audio matrix player's page with the device holding the volume mode
// that shows its slider (a program apart from the gateways', whose row
// moves the mode).
QVector<Row> audioMatrixVolumeShownRows();

// An edit of a table's first row: another text of the column, then the one it had.
std::function<void(QWidget *, bool)> firstRowCellEdit(int column, QStringList texts);
// A card number of a list's first row one off, then back.
std::function<void(QWidget *, bool)> cardNumberEdit(int column);
// The group's first line edit typed one up (255 wraps to 0), then back.
std::function<void(QWidget *, bool)> numberRetyped();
// A Save's before that picks the first serial port mode that shows group.
std::function<void(MyDialog *)> pickModeShowing(const QString &group);
// The combo of a group (the first, or the n-th) set to a text, then back.
std::function<void(QWidget *, bool)> comboEdit(const QString &text, int nth = 0);
// The first tick box of a group turned over, shown or not.
std::function<void(QWidget *, bool)> tickEdit();
// The serial ports of the converters and gateways (RS232, the UPB network
// ID when networkId, RS485) and their console setting.
// amplifierCode: the RS232 mode code of the 4-zone amplifier, whose zone the
// project's audio row is for (0: the gateway has none).
void serialPorts(Row &row, bool networkId, uchar amplifierCode = 0);
void consoleSetting(Row &row);
QVector<Row> sensorGeneralRows();
QVector<Row> networkGeneralRows();

// Numbers shown at each record offset from first up to (not with) end.
QVector<FieldAt> numbersAt(int first, int end);
// The full luminance form of the panels: the lock-screen delay and the
// reduce time, the manual lock, the brightness minimum, the touch chip, the
// display turn-off time and the brightness maximum.
QVector<FieldAt> fullLuminance();

// Shared blocks of the networked pages.
Read serverRecord(const QString &group, const QString &failed);
Write serverWrite(int mirrors);
Read currentAddress(const QString &group);
Read domainName(const QString &group);
Read dnsServer();
// Answers the DNS Save's unlock dialog with the installer's password.
bool unlockDns(QWidget *modal);
// The LAN record with its check value, a valid address, mask and gateway.
Read lanRecord(const QString &group);
// What the server block shows of the odd pattern: the server address and
// password of its record, and the DNS server when the page has that group.
void serverShown(Row &row, const QString &group, bool dns);

// The panel blocks the wall switches share with the panels.
namespace PanelRows {
// A read whose record the Save of its group sends back under writeOp.
Write &sentBack(Row &row, const Read &read, quint16 writeOp, const QByteArray &writeKey = QByteArray());
// Manual programming in its one-byte (1) or two-flag (2) form.
void manualProgramming(Row &row, int flags);
// The LED colours of `buttons` buttons after the state byte, saved under state Off.
void ledColours(Row &row, int buttons);
// A luminance record of `length` bytes behind its status, sent back whole.
Write &statusRecord(Row &row, int length);
// The ten-byte LED-limit luminance record.
void ledLimits(Row &row);
void ledShowing(Row &row);
// What the LED colours show of the odd pattern: the first button's red and
// the last button's blue (after the state byte when stateFirst).
void coloursShown(Row &row, const QString &group, int buttons, bool stateFirst);
} // namespace PanelRows

} // namespace Conformance
