#include "converterreader.h"

#include "broadcastsocket.h"
#include "bytelist.h"
#include "converteroperations.h"
#include "zigbeereads.h"

#include <type_traits>

using namespace ZigbeeConverterOps;

ZigbeeConverterReader::ZigbeeConverterReader(const ConverterInfo &converter, Report report)
    : converter(converter)
    , report(std::move(report))
{
}

bool ZigbeeConverterReader::readKind(ConverterKind kind)
{
    return readInto(kind, false);
}

bool ZigbeeConverterReader::fillKind(ConverterKind kind)
{
    return readInto(kind, true);
}

void ZigbeeConverterReader::fail(const QString &message)
{
    ZigbeeReads::reportFailure(report, message);
}

bool ZigbeeConverterReader::readInto(ConverterKind kind, bool onlyWhenNeeded)
{
    bool done = false;
    zigbeeConverterLists().visit(kind, [&](auto &store) {
        using Store = std::decay_t<decltype(store)>;
        const auto fetch = [&](typename Store::List &records) {
            QVector<int> numbers;
            if (!ZigbeeReads::readRecordNumbers(recordNumbers, converter.subnetId, converter.deviceId, int(kind),
                                                numbers, report))
                return false;
            for (int recordNo : qAsConst(numbers)) {
                QByteArray content;
                typename Store::RecordType record;
                if (!fetchDetail(kind, recordNo, content))
                    return false;
                if (!decodeConverterDetail(content, record, converter.restoreCapable())) {
                    fail(detailOperation(kind, converter.restoreCapable()).failedText());
                    return false;
                }
                records.append(record);
            }
            return true;
        };
        done = store.read(busAddressOf(converter),
                          onlyWhenNeeded ? Store::ReadKind::FillWhenNeeded : Store::ReadKind::Refill, fetch);
    });
    return done;
}

bool ZigbeeConverterReader::fetchDetail(ConverterKind kind, int recordNo, QByteArray &content)
{
    const BusOperation operation = detailOperation(kind, converter.restoreCapable());
    const QByteArray number = byteList({recordNo >> 8, recordNo & 0xFF});
    const BusReply reply = callDevice(operation, converter.subnetId, converter.deviceId, number);
    if (!reply.ok()) {
        fail(reply.message(operation));
        return false;
    }
    // The whole content again, as a report carries it.
    content = QByteArray(1, char(0x7B)) + number + QByteArray(1, char(0xF8)) + reply.content();
    return true;
}

bool ZigbeeConverterReader::readPages(const BusOperation &operation, ConverterKind kind,
                                      const std::function<void(const uchar *)> &entry)
{
    // The operation counts the entries: a page that came whole holds them.
    const int entrySize = operation.replyItemWidth;
    for (int page = 0;; ++page) {
        const QByteArray data = byteList({int(kind), 0xFF, 0xFF, page});
        const BusReply reply = callDevice(operation, converter.subnetId, converter.deviceId, data);
        // After the echo: the page count, n, n entries.
        if (!reply.ok()) {
            fail(reply.message(operation));
            return false;
        }
        const auto *bytes = reinterpret_cast<const uchar *>(reply.content().constData());
        for (int i = 0; i < reply.byte(1); ++i)
            entry(bytes + 2 + i * entrySize);
        if (page + 1 >= reply.byte(0))
            return true;
    }
}

bool ZigbeeConverterReader::readStatus(ConverterKind kind)
{
    if (kind == ConverterKind::other)
        return true;
    const BusAddress address = busAddressOf(converter);
    const bool restoreCapable = converter.restoreCapable();
    bool done = true;
    zigbeeConverterLists().visit(kind, [&](auto &store) {
        using Record = typename std::decay_t<decltype(store)>::RecordType;
        if (store.records(address).isEmpty())
            return;
        const auto numberOf = [](const uchar *entry) { return entry[0] << 8 | entry[1]; };
        done = readPages(statusOperation(kind, restoreCapable), kind,
                         [&](const uchar *entry) {
                             const QByteArray bytes(reinterpret_cast<const char *>(entry),
                                                    converterStatusEntrySize(kind, restoreCapable));
                             store.update(address, numberOf(entry), [bytes, restoreCapable](Record &record) {
                                 applyStatusEntry(record, reinterpret_cast<const uchar *>(bytes.constData()),
                                                  restoreCapable);
                             });
                         })
               && readPages(powerPage, kind, [&](const uchar *entry) {
                      const QByteArray bytes(reinterpret_cast<const char *>(entry), converterPowerEntrySize);
                      store.update(address, numberOf(entry), [bytes](Record &record) {
                          applyPowerEntry(record, reinterpret_cast<const uchar *>(bytes.constData()));
                      });
                  });
        if (!done)
            store.stateReadFailed(address);
    });
    return done;
}
