#include "zigbeecommandread.h"

#include "devicepage.h"

namespace {
// A reply after its status: the entry and page it answers, the page count,
// the record count, then the records.
const Field replyEntry = Field::u8(0);
const Field replyPage = Field::u8(1);
const Field pageCount = Field::u8(2);
constexpr int recordCountAt = 3;
const Field recordCount = Field::u8(recordCountAt);
constexpr int firstRecord = 4;
} // namespace

BusOperation ZigbeeCommandRead::operation(const QString &name)
{
    // The status leads the reply; the entry and page follow it, then the
    // records the page counts. (Built from constants: operations of other
    // files are made from it before this file's fields exist.)
    return BusOperation{BusOperation::Reads, name, code, QByteArray(), 0, 0}
        .replying(firstRecord)
        .countingItems(recordCountAt, firstRecord, recordLength);
}

bool ZigbeeCommandRead::read(DevicePage &page, const BusOperation &operation, int entry, QVector<QByteArray> &records)
{
    return read([&page](const BusOperation &op, const QByteArray &data) { return page.call(op, data); },
                [&page](const QString &text) { page.report(text); }, operation, entry, records);
}

bool ZigbeeCommandRead::read(const Call &call, const Report &report, const BusOperation &operation, int entry,
                             QVector<QByteArray> &records)
{
    // The pages gather here and reach records only when the last one came:
    // nothing of a list that did not come whole is shown or saved.
    records.clear();
    QVector<QByteArray> gathered;
    int pages = 1;
    for (int number = 0; number < pages; ++number) {
        BusReply reply = call(operation, QByteArray(1, char(entry)) + char(number));
        if (reply.ok()
            && (replyEntry.decode(reply.content()).toInt() != (entry & 0xFF)
                || replyPage.decode(reply.content()).toInt() != number))
            reply = BusReply(BusReply::Refused);
        if (!reply.ok()) {
            // A cancelled read says nothing.
            const QString text = reply.message(operation);
            if (!text.isEmpty())
                report(text);
            return false;
        }
        const QByteArray &content = reply.content();
        pages = pageCount.decode(content).toInt();
        const int count = recordCount.decode(content).toInt();
        for (int n = 0; n < count; ++n)
            gathered << content.mid(firstRecord + recordLength * n, recordLength);
    }
    records = gathered;
    return true;
}
