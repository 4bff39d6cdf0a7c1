// The Zigbee converter (device type 32890) and gateway (32949) tabs. Both list
// their devices by sub-commands of one operation: the record numbers of a
// kind page by page, then each record by its number; a page cut short or
// counting more numbers than it carries fails the whole list.
#include "rows_zigbee.h"

#include "broadcastsocket.h"
#include "busnetwork.h"
#include "gatewaylists.h"
#include "converterlists.h"
#include "mydialog.h"

#include <QtTest>

namespace Conformance {

namespace {

const quint16 zigbeeOperation = 0x2024;
const QString devicesGroup =
    QStringLiteral("Zigbee Device (Green Mean New Device,Yellow Mean Changing Device Status.)");

QByteArray key(std::initializer_list<int> values)
{
    QByteArray out;
    for (int value : values)
        out.append(char(uchar(value)));
    return out;
}

// One page of record numbers of a kind: the request's three bytes again
// (the page index in the place of a byte passed over), then [page, pages, n,
// n numbers high byte first].
Read numbersPage(int kind, int page, int pages, const QVector<int> &numbers)
{
    const QByteArray asked = key({0x7A, kind, page});
    Read out = read(zigbeeOperation, asked, 3 + 2 * numbers.size(), devicesGroup,
                    QStringLiteral("Failed To Get Record NO!"), asked)
                   .keyNotEchoed()
                   .withFixed(0, uchar(page))
                   .withFixed(1, uchar(pages))
                   .list(2, 3, 2);
    for (int i = 0; i < numbers.size(); ++i)
        out.withFixed(3 + 2 * i, uchar(numbers.at(i) >> 8)).withFixed(4 + 2 * i, uchar(numbers.at(i)));
    return out;
}

// The join-window query is sent unawaited; its report says closed.
Save joinWindowQuery()
{
    Save out = save(devicesGroup, {write(zigbeeOperation, key({0xF3}), -1).answeredWith(key({0xF3, 0, 0}))});
    out.command = true;
    return out;
}

// The gateway lists come over the bus (server or domain); on the local
// network they would come in frames of its own.
void throughDomain(MyDialog *)
{
    netStyle = 2;
    domainName = QStringLiteral("127.0.0.2");
    ipPortMac = QStringLiteral("127.0.0.2:6000:00-00-00-00-00-00-00-01");
    QVERIFY(busSocket.openNetwork());
    QVERIFY(QTest::qWaitFor([] { return busSocket.isNetworkOpen(); }, 5000));
}

} // namespace

QVector<Row> zigbeeListRows()
{
    QVector<Row> rows;
    {
        // Lights are read with the curtains: record numbers on two pages of
        // one, each detail [0x7B, number, 0xF8, short address, comment 10,
        // model 32, end point, type, the kind's bytes].
        Row row;
        row.pageClass = QStringLiteral("ZigbeeDeviceTemplate0");
        row.type = 32890;
        const auto detail = [](int number, int length, const char *kind) {
            return read(zigbeeOperation, key({0x7B, number >> 8, number & 0xFF}), length, devicesGroup,
                        QStringLiteral("Failed To Get Zigbee %1 Detail!").arg(QLatin1String(kind)),
                        key({0xF8}));
        };
        row.reads << numbersPage(0x10, 0, 2, {0x0101}) << numbersPage(0x10, 1, 2, {0x0102})
                  // A light from a converter that keeps the power-on restore bytes.
                  << detail(0x0101, 59, "Light") << detail(0x0102, 59, "Light")
                  << numbersPage(0x40, 0, 1, {0x0201}) << detail(0x0201, 55, "Curtain");
        row.saves << joinWindowQuery();
        row.opened = [](MyDialog *) { zigbeeConverterLists().clear(BusAddress{1, 2}); };
        rows << row;
    }
    {
        // Power management, lighting and curtain devices are read together;
        // each detail is [0x7B, category, number, 0xF8, the record from its
        // address on]: 102, 93 and 89 bytes with the number.
        Row row;
        row.pageClass = QStringLiteral("ZigbeeDeviceTemplate1");
        row.type = 32949;
        const auto detail = [](int category, int number, int size, const char *kind) {
            return read(zigbeeOperation, key({0x7B, number >> 8, number & 0xFF}), size - 2, devicesGroup,
                        QStringLiteral("Failed To Get %1 Device Detail!").arg(QLatin1String(kind)),
                        key({0x7B, category, number >> 8, number & 0xFF, 0xF8}))
                .keyNotEchoed();
        };
        row.reads << numbersPage(0x10, 0, 2, {0x0101}) << numbersPage(0x10, 1, 2, {0x0102})
                  << detail(0x10, 0x0101, 102, "Power Management") << detail(0x10, 0x0102, 102, "Power Management")
                  << numbersPage(0x11, 0, 1, {0x0201}) << detail(0x11, 0x0201, 93, "Lighting")
                  << numbersPage(0x13, 0, 1, {0x0301}) << detail(0x13, 0x0301, 89, "Curtain");
        row.saves << joinWindowQuery();
        row.opened = [](MyDialog *page) {
            throughDomain(page);
            zigbeeGatewayLists().clear(BusAddress{1, 2});
        };
        rows << row;
    }
    return rows;
}

QVector<Row> zigbeeSecurityRows()
{
    return {};
}

QVector<Row> zigbeeDialogRows()
{
    return {};
}

QVector<Exemption> zigbeeExemptions()
{
    return {};
}

} // namespace Conformance
