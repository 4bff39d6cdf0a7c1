// The push alarm pages: the eight app address slots (status, subnet, device,
// a 20-byte comment; saved by their own dialog) and the messages of 64 bytes
// of text, of which Save writes those the user changed.
#include "rows_misc75.h"

#include "generalrows.h"
#include "rows75b.h"

#include <QStringList>

namespace Conformance {

namespace {

const QByteArray f8(1, char(0xF8));
const QString apps = QStringLiteral("External App Address Information");
const QString messages = QStringLiteral("Message Content");

QByteArray sub(uchar command, uchar index)
{
    return QByteArray(1, char(command)) + char(index);
}

// The 32 messages, read one by one from first, and their Save.
void messageList(Row &row, bool statusTested)
{
    const int first = row.reads.size();
    Save all = save(messages, {});
    for (int i = 0; i < 32; ++i) {
        const QString failed = statusTested ? QStringLiteral("Failed To Get Message Comment!")
                                            : QStringLiteral("Failed To Get %1th Message Comment!").arg(i + 1);
        row.reads << read(0x201C, sub(0x12, uchar(i)), 64, messages, failed, statusTested ? f8 : QByteArray());
        all.writes << write(0x201C, sub(0x13, uchar(i)), first + i);
    }
    all.onlyChanged = true;
    all.edit = firstRowCellEdit(1, {QStringLiteral("A"), QStringLiteral("B")});
    row.saves << all;
}

} // namespace

QVector<Row> pushAlarmRows(int pageNumber)
{
    QVector<Row> rows;
    if (pageNumber == 0) {
        Row row = rowOf(QStringLiteral("PushAlarmTemplate0"), 0x802D);
        for (int slot = 0; slot < 8; ++slot)
            row.reads << read(0x201C, sub(0x10, uchar(slot)), 23, apps,
                              QStringLiteral("Failed To Get %1th App Address Information!").arg(slot + 1));
        messageList(row, false);
        rows << row;
    } else {
        // Every slot in one reply after the status.
        Row row = rowOf(QStringLiteral("PushAlarmTemplate1"), 0x80AF);
        row.reads << read(0x201C, sub(0x10, 0xFF), 8 * 23, apps, QStringLiteral("Failed To Get App Address Information!"),
                          f8);
        messageList(row, true);
        rows << row;
    }
    return rows;
}

QVector<Exemption> misc75Exemptions()
{
    return {{QStringLiteral("SceneTemplate2"),
             QStringLiteral("reads the gateway's areas, scenes and channel scene settings only to show them; its "
                            "scenes are saved by the Zigbee scene setup dialog it opens")}};
}

} // namespace Conformance
