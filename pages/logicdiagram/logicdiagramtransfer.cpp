/*
 * Moves a logic diagram between a device and memory, one request at a time, with each failure
 * ending the transfer. A read collects activation flags, the list of table numbers, then the
 * record and comments of each listed table; links are resolved last, once all tables are known. A
 * write sends the table list and then the records, from bytes packed beforehand, so it does not
 * touch the tables being edited. The owner's canvas size must be set before a read, because table
 * positions are clamped to it.
 */
#include "logicdiagramtransfer.h"

#include "broadcastsocket.h"
#include "busoperation.h"
#include "mydialog.h"
#include "field.h"
#include "logicdiagramoperations.h"
#include "logictopoctrl.h"
#include "threadwidgets.h"

using namespace LogicDiagramOps;

LogicDiagramTransfer::LogicDiagramTransfer(Owner owner)
    : owner(std::move(owner))
{
}

// The report callback keeps the dialog pointer, so the dialog must outlive this object. Canvas and
// progress stay unset, which suits single calls but not readDiagram, which needs a canvas size.
LogicDiagramTransfer::LogicDiagramTransfer(MyDialog *dialog)
{
    owner.subnetId = dialog->subnetId;
    owner.deviceId = dialog->deviceId;
    owner.report = [dialog](const QString &text) {
        if (!BroadcastSocket::stopRequested())
            emit dialog->signalsMessage(text, InfoFailure);
    };
}

std::function<void(int)> LogicDiagramTransfer::progressOn(ThreadProgressBar *bar)
{
    return [bar](int value) {
        if (value < 0) {
            bar->setVisible(false);
            return;
        }
        // The value is set before the bar is shown, so a new job does not start with the last
        // one's position.
        bar->setValue(value);
        if (value == 0)
            bar->setVisible(true);
    };
}

QByteArray LogicDiagramTransfer::encodeText(const QString &text)
{
    QByteArray bytes(textWidth, '\0');
    Field::text(0, textWidth).encode(bytes, text);
    return bytes;
}

QString LogicDiagramTransfer::decodeText(const QByteArray &bytes)
{
    // The bytes are brought to exactly 20 before decoding: 12 bytes gain 8 zeros, and longer input
    // is cut.
    return Field::text(0, textWidth).decode(bytes.leftJustified(textWidth, '\0', true)).toString();
}

bool LogicDiagramTransfer::call(const BusOperation &operation, const QByteArray &content, QByteArray *reply)
{
    const BusReply answer = callDevice(operation, owner.subnetId, owner.deviceId, content);
    if (!answer.ok()) {
        const QString text = answer.message(operation);
        // A failure without a text is not reported, yet the caller still gets false and its reply
        // buffer is left as it was.
        if (!text.isEmpty() && owner.report)
            owner.report(text);
        return false;
    }
    if (reply)
        *reply = answer.content();
    return true;
}

bool LogicDiagramTransfer::readDiagram(int logicNo, LogicTopoDiagram &tables)
{
    // Emptied first and filled only at the end from a local copy, so a failed read leaves no
    // partial diagram.
    tables.clear();
    const auto progress = [this](int value) {
        if (owner.progress)
            owner.progress(value);
    };
    progress(0);
    const QByteArray lead = QByteArray(1, '\0') + char(logicNo);
    QByteArray reply;
    if (!call(readActivation, lead, &reply))
        return false;
    const QByteArray activation = reply.mid(2, 10);
    progress(10);
    if (!call(readTableList, lead, &reply))
        return false;
    // Read as unsigned, since a plain char of 128 or more could turn negative.
    const int count = uchar(reply.at(2));
    const QByteArray listed = reply.mid(3, count);
    progress(20);

    const int width = owner.canvas.width();
    const int height = owner.canvas.height();
    LogicTopoDiagram read;
    for (char number : listed) {
        const int listedNo = uchar(number);
        LogicTopoTable table;
        if (!call(readTable, lead + char(listedNo), &reply))
            return false;
        LogicTopoRecord::unpack(reply, table);
        // Flags exist for tables 1 to 10 only; the range check keeps any other listed number from
        // indexing outside them.
        table.activationStatus = listedNo >= 1 && listedNo <= 10 ? quint8(activation.at(listedNo - 1)) : 0;
        // Keeps the right edge on the canvas: if a table were 100 wide on a canvas of 1000, x =
        // 950 would become 900.
        if (table.x + LogicTopoTable::width - 1 > width - 1)
            table.x = width - LogicTopoTable::width;
        if (table.y < 0)
            table.y = 0;
        if (table.y + LogicTopoTable::height - 1 > height - 1)
            table.y = height - LogicTopoTable::height;

        const QString title = QStringLiteral("NO.%1:").arg(table.tableNo);
        if (!call(readTableComment, lead + char(listedNo), &reply))
            return false;
        table.commentBytes = reply.mid(3, textWidth);
        table.titleText = title + decodeText(table.commentBytes);
        // Output numbers run through all logics, ten to each: logic 2, table 3 gives 13, and logic
        // 20, table 10 gives 200, which still fits one byte.
        const int output = (logicNo - 1) * 10 + listedNo;
        if (!call(readOutputComment, QByteArray(1, '\0') + char(output), &reply))
            return false;
        table.outputCommentBytes = reply.mid(2, textWidth);
        table.outputCommentText = decodeText(table.outputCommentBytes);
        for (int i = 0; i < LogicTopoTable::pinCount; ++i) {
            if (table.pinType[i] != PinLogicSwitch)
                continue;
            if (!call(readSwitchComment, QByteArray(1, char(table.pinParameter[i][1])), &reply))
                return false;
            table.pinCommentBytes[i] = reply.mid(1, textWidth);
            table.pinCommentText[i] = decodeText(table.pinCommentBytes[i]);
        }
        LogicTopoCtrl::buildPinTexts(table);
        read << table;
    }
    progress(90);

    // Links to tables that are not in the list are dropped.
    for (LogicTopoTable &table : read) {
        // This needs a second pass because a pin may link to a table that comes later in the list.
        // Pin anchors lie one pixel left of the table, at y + 52, 72, 92 and so on.
        for (int i = 0; i < LogicTopoTable::pinCount; ++i) {
            table.linkStart[i] = QPoint(-1, -1);
            table.pinAnchor[i] = QPoint(table.x - 1, table.y + 52 + 20 * i);
            if (table.pinSource[i] == 0 || table.pinType[i] != PinLink)
                continue;
            const auto source = std::find_if(read.cbegin(), read.cend(), [&](const LogicTopoTable &other) {
                return other.tableNo == table.pinSource[i];
            });
            if (source != read.cend()) {
                table.linkStart[i] = QPoint(source->x + LogicTopoTable::width, source->y + 77);
            } else {
                table.pinType[i] = 0;
                table.pinSource[i] = 0;
                table.pinText[i].clear();
            }
        }
    }
    tables = read;
    progress(100);
    progress(-1);
    return true;
}

LogicDiagramTransfer::Packed LogicDiagramTransfer::packDiagram(int logicNo, const LogicTopoDiagram &tables)
{
    Packed packed;
    packed.logicNo = logicNo;
    packed.list = LogicTopoRecord::packList(logicNo, tables);
    for (const LogicTopoTable &table : tables)
        packed.records << LogicTopoRecord::pack(table, logicNo);
    return packed;
}

bool LogicDiagramTransfer::writeDiagram(const Packed &packed)
{
    // The first failure stops the write; what was sent before it is not undone, and another call
    // starts again from the list.
    if (!call(writeTableList, packed.list))
        return false;
    for (const QByteArray &record : packed.records) {
        if (!call(writeTable, record))
            return false;
    }
    return true;
}

bool LogicDiagramTransfer::readLogicComment(int logicNo, QString &comment)
{
    QByteArray reply;
    // The namespace is spelled out because this method has the same name as the operation and
    // would hide it.
    if (!call(LogicDiagramOps::readLogicComment, QByteArray(1, '\0') + char(logicNo), &reply))
        return false;
    comment = decodeText(reply.mid(2, textWidth));
    return true;
}
