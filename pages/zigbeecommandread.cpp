#include "zigbeecommandread.h"

#include "devicepage.h"

BusOperation ZigbeeCommandRead::operation(const QString &name)
{
    // The status leads the reply; the entry and page follow it.
    return BusOperation{name, code, QByteArray(), 0, 0};
}

bool ZigbeeCommandRead::read(DevicePage &page, const BusOperation &operation, int entry, QVector<QByteArray> &records)
{
    return read([&page](const BusOperation &op, const QByteArray &data) { return page.call(op, data); },
                [&page](const QString &text) { page.report(text); }, operation, entry, records);
}

bool ZigbeeCommandRead::read(const Call &call, const Report &report, const BusOperation &operation, int entry,
                             QVector<QByteArray> &records)
{
    records.clear();
    int pages = 1;
    for (int number = 0; number < pages; ++number) {
        BusReply reply = call(operation, QByteArray(1, char(entry)) + char(number));
        // After the status: entry, page, page count, record count, records.
        if (reply.ok()) {
            const bool whole = reply.need(4) && reply.need(4 + recordLength * reply.byte(3));
            if (whole && (reply.byte(0) != (entry & 0xFF) || reply.byte(1) != number))
                reply = BusReply(BusReply::Refused);
        }
        if (!reply.ok()) {
            // A cancelled read says nothing.
            const QString text = reply.message(operation);
            if (!text.isEmpty())
                report(text);
            return false;
        }
        pages = reply.byte(2);
        for (int n = 0; n < reply.byte(3); ++n)
            records << reply.content().mid(4 + recordLength * n, recordLength);
    }
    return true;
}
