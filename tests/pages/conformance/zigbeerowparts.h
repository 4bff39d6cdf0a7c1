#pragma once

#include "conformancerow.h"
#include "deviceliststore.h"

// The pieces of the Zigbee gateway's rows that its page and its device
// dialogs share.
namespace Conformance {

// The gateway page's device group, which shows the lists it reads.
extern const QString zigbeeDevicesGroup;

// One page of record numbers of a kind (0x2024 [0x7A, kind, page]).
Read numbersPage(int kind, int page, int pages, const QVector<int> &numbers);
// A gateway record by its number (0x2024 [0x7B, number]); size counts the
// number too, the record read is its wire form from the address on.
Read gatewayDetail(int category, int number, int size, const char *kind);
// The gateway's lists come over the bus (server or domain).
void throughDomain(MyDialog *page);
// The device a page stands on: whose lists its opening empties (another
// window's, open beside it, stay as they are).
BusAddress ownDevice(const MyDialog *page);
// Before a page reads again: the lists emptied and the loaded kinds
// forgotten, as the window's reset on a device change does (a page shows
// the kinds it loaded without reading them again).
void rereadingZigbeePages();
// A command record of a gateway's command table as its row shows it: the
// number (NO. one up), then type, subnet, device and the parameters of the
// general numbering.
QVector<FieldAt> numberedCommandFields();
// The bypass entries a security tab's table shows (entries 1 to 8 of
// status, subnet, device and parameter, after the auto bypass byte).
QVector<FieldAt> bypassEntriesShown();

// A security device's "Add To Homepage" box (zone 3 at offset of the
// row's last read), over the app editor's row of it in a room.
void onTheHomepage(Row &row, int offset);

// A device dialog's Save of group, which sends the comment and number as
// they stood at the press and keeps its project row as its room and
// homepage controls stood: all held by it (Row::heldBySave).
void identityHeldBySave(Row &row, const QString &group);

} // namespace Conformance
