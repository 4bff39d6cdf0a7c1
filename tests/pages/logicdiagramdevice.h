/*
 * A State owned by the test backs the device: serve installs a responder for each diagram
 * operation, which cuts the content out of the datagram, looks up or replaces an entry in the
 * State and builds the reply. The responders keep only the pointer, so the State has to outlive
 * them, and whatever a test puts into it is what the next read returns. Afterwards sent and
 * operations go through the requests the device recorded, so the traffic can be checked apart from
 * the state it left.
 */
#pragma once

// A logic-diagram device for tests: a simulated device on loopback that keeps
// its diagrams, comments and activation flag, answers the reads from them and
// takes the writes into them, as the real device does.
#include "simdevice.h"
#include "testenv.h"

#include <QHash>
#include <QMap>

namespace LogicDiagramDevice {

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

inline QByteArray contentOf(const QByteArray &datagram)
{
    // The length byte at 16 counts 11 bytes besides the content, so a length of 13 means two
    // content bytes from offset 25 on. The datagram must reach at least to that length byte.
    return datagram.mid(25, uchar(datagram.at(16)) - 11);
}

inline quint16 operationOf(const QByteArray &datagram)
{
    // High byte first: 0xDA then 0x3C gives 0xDA3C. Without the uchar casts a signed char would
    // spread its sign into the upper bits.
    return quint16(uchar(datagram.at(21)) << 8 | uchar(datagram.at(22)));
}

inline QByteArray text20(const QByteArray &utf8)
{
    // The 20 are bytes, not characters: shorter text is filled up with zeros, longer text is cut.
    return utf8.leftJustified(20, '\0', true);
}

struct State
{
    QMap<int, QByteArray> tableLists;              // L -> table numbers in order
    // L 2 and T 5 make key 205; keys stay distinct as long as T is below 100.
    QHash<int, QByteArray> records;                // L * 100 + T -> 53 bytes
    QHash<int, QByteArray> tableComments;          // L * 100 + T -> 20 bytes
    QHash<int, QByteArray> outputComments;         // N -> 20 bytes
    QHash<int, QByteArray> logicComments;          // L -> 20 bytes
    QHash<int, QByteArray> switchComments;         // S -> 20 bytes
    QHash<int, QByteArray> activation;             // L -> 10 bytes
    quint8 equipmentActivation = 0;
};

// Answers every operation of the diagram from state (which the writes change).
inline void serve(SimDevice *device, State *state)
{
    device->setReply(0xEFFD, QByteArray("Kez V1.00"));
    // Puts the 0xF8 status byte ahead of the body; the two equipment activation replies do without
    // it.
    const auto ok = [](const QByteArray &body) { return QByteArray(1, char(0xF8)) + body; };
    device->setResponder(0xDA3C, [=](const QByteArray &r) {
        const QByteArray c = contentOf(r);
        // An L without an entry answers ten zeros. No responder here changes activation, so its
        // values come from the test.
        return ok(c.left(2) + state->activation.value(uchar(c.at(1)), QByteArray(10, '\0')));
    });
    device->setResponder(0xDA14, [=](const QByteArray &r) {
        const QByteArray c = contentOf(r);
        const QByteArray list = state->tableLists.value(uchar(c.at(1)));
        // With tables 1 and 4 under L 3, the body is the two echoed bytes, the count 2, then 1 and
        // 4.
        return ok(c.left(2) + char(list.size()) + list);
    });
    device->setResponder(0xDA16, [=](const QByteArray &r) {
        const QByteArray c = contentOf(r);
        // The count byte bounds the list, so bytes after it are dropped. The new list replaces the
        // old one, while records and comments of tables no longer listed stay.
        state->tableLists[uchar(c.at(1))] = c.mid(3, uchar(c.at(2)));
        return ok(QByteArray());
    });
    device->setResponder(0xDA18, [=](const QByteArray &r) {
        const QByteArray c = contentOf(r);
        return ok(state->records.value(uchar(c.at(1)) * 100 + uchar(c.at(2)), QByteArray(53, '\0')));
    });
    device->setResponder(0xDA1A, [=](const QByteArray &r) {
        const QByteArray c = contentOf(r);
        // The whole content is stored, its leading L and T bytes included, which is why the record
        // read adds no echo of its own.
        state->records[uchar(c.at(1)) * 100 + uchar(c.at(2))] = c;
        return ok(QByteArray());
    });
    device->setResponder(0xDA38, [=](const QByteArray &r) {
        const QByteArray c = contentOf(r);
        return ok(c.left(3) + state->tableComments.value(uchar(c.at(1)) * 100 + uchar(c.at(2)), QByteArray(20, '\0')));
    });
    device->setResponder(0xDA3A, [=](const QByteArray &r) {
        const QByteArray c = contentOf(r);
        // Kept at the length it was sent, with no padding or cutting, and read back the same way.
        state->tableComments[uchar(c.at(1)) * 100 + uchar(c.at(2))] = c.mid(3);
        return ok(QByteArray());
    });
    device->setResponder(0xDA30, [=](const QByteArray &r) {
        const QByteArray c = contentOf(r);
        return ok(c.left(2) + state->outputComments.value(uchar(c.at(1)), QByteArray(20, '\0')));
    });
    device->setResponder(0xDA32, [=](const QByteArray &r) {
        const QByteArray c = contentOf(r);
        state->outputComments[uchar(c.at(1))] = c.mid(2);
        return ok(QByteArray());
    });
    device->setResponder(0xDA2C, [=](const QByteArray &r) {
        const QByteArray c = contentOf(r);
        return ok(c.left(2) + state->logicComments.value(uchar(c.at(1)), QByteArray(20, '\0')));
    });
    device->setResponder(0xDA2E, [=](const QByteArray &r) {
        const QByteArray c = contentOf(r);
        state->logicComments[uchar(c.at(1))] = c.mid(2);
        return ok(QByteArray());
    });
    device->setResponder(0xDA28, [=](const QByteArray &r) {
        const QByteArray c = contentOf(r);
        // The switch number is the first content byte, not the second, so one byte is echoed here
        // and one is stripped on the write.
        return ok(c.left(1) + state->switchComments.value(uchar(c.at(0)), QByteArray(20, '\0')));
    });
    device->setResponder(0xDA2A, [=](const QByteArray &r) {
        const QByteArray c = contentOf(r);
        state->switchComments[uchar(c.at(0))] = c.mid(1);
        return ok(QByteArray());
    });
    device->setResponder(0xF112, [=](const QByteArray &) {
        return QByteArray(1, 1) + char(state->equipmentActivation);
    });
    device->setResponder(0xF116, [=](const QByteArray &r) {
        // The flag is the second content byte; the first is ignored.
        state->equipmentActivation = quint8(contentOf(r).at(1));
        return QByteArray(1, 1);
    });
}

// The contents of the requests of operation, in order.
inline QList<QByteArray> sent(const SimDevice *device, quint16 operation)
{
    QList<QByteArray> out;
    for (const QByteArray &datagram : device->requests()) {
        // Shorter datagrams hold no content, and reading their operation could run past the end.
        if (datagram.size() >= 25 && operationOf(datagram) == operation)
            out << contentOf(datagram);
    }
    return out;
}

// The operation codes of all requests, in order.
inline QList<quint16> operations(const SimDevice *device)
{
    // Repeats are kept, so the list shows how often as well as in what order operations were sent.
    QList<quint16> out;
    for (const QByteArray &datagram : device->requests())
        out << operationOf(datagram);
    return out;
}

} // namespace LogicDiagramDevice
