#pragma once

// Test peers of the Zigbee tests: a gateway (or converter) on loopback that
// answers the record queries over the bus and, for a gateway, the device-list
// frames of the local network.

#include "busframes.h"
#include "buspeer.h"
#include "crc16.h"
#include "testenv.h"
#include "categorytables.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "zigbeewires.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QSignalSpy>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

#include <functional>

namespace ZigbeePeers {

// A device on loopback that answers operation 0x2024 through respond (an empty
// answer: stay silent), and hands every gateway frame to frames.
class ZigbeePeer : public QObject
{
public:
    std::function<QByteArray(const QByteArray &content)> respond;
    std::function<QList<QByteArray>(const QByteArray &frame)> frames;
    QList<QByteArray> requests;       // bus contents, in order
    QList<QByteArray> frameRequests;

    ZigbeePeer(uchar subnet, uchar device, const QHostAddress &address = QHostAddress(QStringLiteral("127.0.0.2")))
        : subnetId(subnet)
        , deviceId(device)
    {
        socket.bind(address, TestEnv::busPort(), QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
        connect(&socket, &QUdpSocket::readyRead, this, [this] { read(); });
    }

    bool isListening() const { return socket.state() == QAbstractSocket::BoundState; }

    // Also answers as a server the tool reaches over TCP (port 6010 of address).
    bool listenTcp(const QHostAddress &address)
    {
        connect(&server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *client = server.nextPendingConnection();
            connect(client, &QTcpSocket::readyRead, client, [this, client] {
                stream += client->readAll();
                // Each datagram of the stream: 16 prefix bytes, then L bytes from the length byte on.
                while (stream.size() > 16 && stream.size() >= 16 + uchar(stream.at(16))) {
                    const QByteArray datagram = stream.left(16 + uchar(stream.at(16)));
                    stream.remove(0, datagram.size());
                    const QByteArray reply = answerPacket(datagram);
                    if (!reply.isEmpty())
                        client->write(reply);
                }
            });
        });
        return server.listen(address, 6010);
    }

    QList<int> subCommands() const
    {
        QList<int> subs;
        for (const QByteArray &content : requests)
            subs << uchar(content.at(0));
        return subs;
    }

    // A whole device-list reply frame of this gateway.
    QByteArray listFrame(int category, int page, int pages, const QList<QByteArray> &records, int count = -1) const
    {
        QByteArray data = hex("0010");
        data.append(char(subnetId)).append(char(deviceId)).append(char(category)).append(char(page));
        data.append(char(pages)).append(char(count < 0 ? records.size() : count));
        for (const QByteArray &record : records)
            data.append(record);
        return Bus::buildGatewayFrame(0x00B9, data);
    }

private:
    void read()
    {
        while (socket.hasPendingDatagrams()) {
            QByteArray datagram(int(socket.pendingDatagramSize()), '\0');
            QHostAddress from;
            quint16 port = 0;
            socket.readDatagram(datagram.data(), datagram.size(), &from, &port);
            if (datagram.size() >= 14 && uchar(datagram.at(0)) == 0xCC && uchar(datagram.at(1)) == 0xCC) {
                frameRequests << datagram;
                if (frames) {
                    for (const QByteArray &reply : frames(datagram))
                        socket.writeDatagram(reply, from, port);
                }
                continue;
            }
            const QByteArray reply = answerPacket(datagram);
            if (!reply.isEmpty())
                socket.writeDatagram(reply, from, port);
        }
    }

    // The reply datagram to a 0x2024 packet for this device (empty: none).
    QByteArray answerPacket(const QByteArray &datagram)
    {
        if (datagram.size() < 27 || uchar(datagram.at(21)) != 0x20 || uchar(datagram.at(22)) != 0x24
            || uchar(datagram.at(23)) != subnetId || uchar(datagram.at(24)) != deviceId)
            return QByteArray();
        const QByteArray content = datagram.mid(25, uchar(datagram.at(16)) - 11);
        requests << content;
        const QByteArray answer = respond ? respond(content) : QByteArray();
        return answer.isEmpty() ? QByteArray() : BusPeer::packet(0x2025, answer, subnetId, deviceId);
    }

    QUdpSocket socket;
    QTcpServer server;
    QByteArray stream;
    uchar subnetId;
    uchar deviceId;
};

// A gateway's record lists served page by page, over the bus and in frames.
struct GatewayLists
{
    QHash<int, QList<QByteArray>> wires;   // by category, in the gateway's order
    int pageSize = 2;

    int pages(int category) const
    {
        const int n = wires.value(category).size();
        return (n + pageSize - 1) / pageSize;
    }
    QList<QByteArray> page(int category, int index) const
    {
        return wires.value(category).mid(index * pageSize, pageSize);
    }
    // [0x7A, category, -, page, pages, n, numbers]
    QByteArray numbersReply(int category, int index) const
    {
        QByteArray reply = hex("7A");
        reply.append(char(category));
        reply.append(char(0x00));
        reply.append(char(index));
        reply.append(char(pages(category)));
        const QList<QByteArray> records = page(category, index);
        reply.append(char(records.size()));
        for (const QByteArray &wire : records)
            reply.append(wire.left(2));
        return reply;
    }
    QByteArray detailReply(int recordNo) const
    {
        for (auto it = wires.constBegin(); it != wires.constEnd(); ++it) {
            for (const QByteArray &wire : it.value()) {
                if ((uchar(wire.at(0)) << 8 | uchar(wire.at(1))) == recordNo)
                    return gatewayDetailContent(0x7B, it.key(), wire);
            }
        }
        return QByteArray();
    }
};

// The 0x2024 contents sim received for subnet/device with sub-command sub
// (a request to any device of the loopback bus reaches it).
inline QList<QByteArray> sentTo(const SimDevice &sim, int subnet, int device, int sub)
{
    QList<QByteArray> found;
    for (const QByteArray &d : sim.requests()) {
        if (d.size() > 25 && uchar(d.at(21)) == 0x20 && uchar(d.at(22)) == 0x24 && uchar(d.at(23)) == subnet
            && uchar(d.at(24)) == device && uchar(d.at(25)) == sub)
            found << d.mid(25, uchar(d.at(16)) - 11);
    }
    return found;
}

// The page shown with its category at index picked, and read (false when
// the page's job did not end).
template <class Page>
bool showCategory(Page &page, int index)
{
    page.show();
    page.categoryTables()->radio(index)->click();
    return PageFixture::waitIdle(&page);
}

// A row of page's category at index opened (as its double-click opens it):
// the class of the window it brought up (closed again at once), empty when
// none came; what the page said meanwhile goes to said.
template <class Page>
QString windowOpenedFromRow(Page &page, int index, int recordNo, QStringList &said)
{
    QString opened;
    QObject context;
    QTimer::singleShot(0, &context, [&opened] {
        if (QWidget *window = QApplication::activeModalWidget()) {
            opened = QString::fromLatin1(window->metaObject()->className());
            window->close();
        }
    });
    QSignalSpy words(&page, &MyDialog::signalsMessage);
    page.openRow(index, recordNo);
    said = PageFixture::messages(words);
    return opened;
}

// Picks device (listed beside the page's own as info, of type) in the page's
// Device combo while it is silent. Empty when only its firmware read failed,
// that read was asked of it, and no table of the page shows a row; else what
// went wrong.
template <class Page>
QString pickSilent(Page &page, const SimDevice &sim, int type, const QString &info, int device)
{
    workDatabase.execDML(QStringLiteral("delete from tbl_online"));
    workDatabase.execDML(QStringLiteral("insert into tbl_online(status,subnet_id,dev_id,type,info) values"
                                        "(1,1,2,%1,'%2'),(1,1,%3,%1,'%4')")
                             .arg(type)
                             .arg(page.info)
                             .arg(device)
                             .arg(info));
    page.updateDeviceList();
    auto *devices = qobject_cast<QComboBox *>(page.registeredSelectors().value(0));
    if (!devices || devices->findText(info) < 0)
        return QStringLiteral("no device combo listing ") + info;
    QSignalSpy said(&page, &MyDialog::signalsMessage);
    devices->setCurrentIndex(devices->findText(info));
    if (!PageFixture::waitIdle(&page))
        return QStringLiteral("the read did not end");
    workDatabase.execDML(QStringLiteral("delete from tbl_online"));
    if (PageFixture::messages(said) != QStringList{QStringLiteral("Get Firmware Version (Time Out)!")})
        return QStringLiteral("said: ") + PageFixture::messages(said).join(QStringLiteral(" | "));
    bool asked = false;
    for (const QByteArray &d : sim.requests())
        asked = asked || (d.size() > 25 && uchar(d.at(23)) == 1 && uchar(d.at(24)) == device);
    if (!asked)
        return QStringLiteral("nothing reached the picked device");
    for (int i = 0; i < page.categoryTables()->count(); ++i) {
        if (const int rows = page.categoryTables()->table(i)->rowCount())
            return QStringLiteral("table %1 shows %2 rows").arg(i).arg(rows);
    }
    return QString();
}

} // namespace ZigbeePeers
