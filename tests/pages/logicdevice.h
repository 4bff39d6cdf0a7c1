#pragma once

// A simulated logic device for the logic page tests: blocks with status,
// comment and condition record, flag comments, a live status and eight
// commands per block, answering real datagrams.
#include "cppsqlite3db.h"
#include "globals.h"
#include "logicitems.h"
#include "pagefixture.h"
#include "simdevice.h"
#include "userprompt.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVector>

#include <memory>

namespace LogicSim {

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

inline QByteArray contentOf(const QByteArray &request)
{
    // The device also hears datagrams too short to be a request.
    return request.size() >= 25 ? request.mid(25, uchar(request.at(16)) - 11) : QByteArray();
}

inline quint16 operationOf(const QByteArray &request)
{
    return request.size() >= 23 ? quint16(uchar(request.at(21)) << 8 | uchar(request.at(22))) : quint16(0);
}

// The requests of an operation (with its first content byte, when given), in order.
inline QList<QByteArray> sent(const SimDevice *device, quint16 operation, int sub = -1)
{
    QList<QByteArray> found;
    for (const QByteArray &request : device->requests()) {
        const QByteArray content = contentOf(request);
        if (operationOf(request) == operation && (sub < 0 || (!content.isEmpty() && uchar(content.at(0)) == sub)))
            found << content;
    }
    return found;
}

struct LogicDevice
{
    QByteArray status = QByteArray(32, '\0');
    QByteArray comments[32];
    // As saved: sub-command 0x13 first.
    QByteArray records[32];
    QHash<int, QByteArray> flagComments;
    // The live status after its echo and status byte.
    QByteArray liveStatus = QByteArray(40, '\0');
    bool refuseSave = false;
    // The block whose comment comes cut short (-1: none).
    int cutComment = -1;

    void attach(SimDevice *device)
    {
        device->setResponder(0x2024, [this](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            const uchar sub = uchar(c.at(0));
            const int index = c.size() > 1 ? uchar(c.at(1)) % 32 : 0;
            const QByteArray echo = c.left(2);
            switch (sub) {
            case 0x18: return QByteArray("\x18\xF8", 2) + status;
            case 0x19: status = c.mid(1); return QByteArray("\x19\xF8", 2);
            case 0x16:
                if (index == cutComment)
                    return echo + char(0xF8) + QByteArray(8, '\0');
                return echo + char(0xF8) + comments[index].leftJustified(20, '\0', true);
            case 0x17: comments[index] = c.mid(2); return echo + char(0xF8);
            case 0x12: return echo + char(0xF8) + QByteArray(5, '\0') + records[index].mid(6);
            case 0x13:
                if (refuseSave)
                    return echo + char(0xF5);
                records[index] = c;
                return echo + char(0xF8);
            case 0x14: return echo + char(0xF8) + liveStatus;
            default: return QByteArray(1, char(0xF5));
            }
        });
        device->setResponder(0xDB34, [this](const QByteArray &request) {
            const int n = uchar(contentOf(request).at(0));
            return QByteArray(1, char(n)) + char(0xF8) + flagComments.value(n, QByteArray(20, '\0'));
        });
        device->setResponder(0xDB36, [this](const QByteArray &request) {
            const QByteArray c = contentOf(request);
            flagComments.insert(uchar(c.at(0)), c.mid(1));
            return c.left(1) + char(0xF8);
        });
        device->setResponder(0xDC2B, [](const QByteArray &request) {
            return contentOf(request).left(2) + hex("59 01 14 01 64 00 00");
        });
    }
};

inline UserPrompt::Answer answer(QMessageBox::StandardButton button)
{
    UserPrompt::Answer a;
    a.button = button;
    return a;
}

// What an item's widgets hold, as its slice of the condition.
inline QVector<int> valuesOf(const LogicItem *item)
{
    QVector<int> slice(item->valueCount());
    item->take(slice.data());
    return slice;
}

// A page of the device 1-2 of type, read once with the firmware the device
// reports.
template<typename Page>
std::unique_ptr<Page> openAndRead(SimDevice *device, int type, const char *firmware, const QString &info)
{
    device->setReply(0xEFFD, QByteArray(firmware));
    auto page = std::make_unique<Page>();
    page->setDeviceContext(1, 2, type, info, QStringLiteral("Logic"), QString());
    page->refresh();
    PageFixture::waitIdle(page.get());
    return page;
}

} // namespace LogicSim
