#include "logictemplate15.h"

#include "commandrows.h"
#include "commandtabledialogs.h"
#include "commandtexts.h"
#include "devicecommon.h"
#include "devicetext.h"
#include "logicoperations.h"
#include "setfunctiondialog.h"
#include "threadtablewidget.h"
#include "userprompt.h"
#include "wholelistrows.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LogicTemplate15", text);
}

// The family's record form of this device's condition: the mask (the
// device's own bits, flag B as 0x80), relation and delay as every member
// has them, then the values the parts and the light-level range carry.
namespace Form {
constexpr quint16 input1 = 0x0001;
constexpr quint16 input2 = 0x0002;
constexpr quint16 lux = 0x0004;
constexpr quint16 motion = 0x0008;
constexpr quint16 flagA = 0x0010;
constexpr quint16 flagB = 0x0080;
constexpr int motionState = 11;
constexpr int luxLow = 12;    // word
constexpr int luxHigh = 14;   // word
constexpr int input1State = 16;
constexpr int input2State = 17;
constexpr int flagANumber = 18;
constexpr int flagAState = 19;
constexpr int flagBNumber = 20;
constexpr int flagBState = 21;
constexpr int length = 22;
} // namespace Form

// The status lines from [brightness (word), the eight bytes of the live state].
constexpr int statusAt = 2;

LogicStatusLine flagLine(const char *name, int offset, quint16 bit)
{
    return [name, offset, bit](const QByteArray &reply, const LogicBaseline &baseline) {
        // The number as last read; the device says 1 off, 2 on, anything else unused.
        const int number = baseline(bit).value(1);
        const int state = LogicRecord::byteAt(reply, offset);
        const QString how = state == 1 ? QStringLiteral("is Off") : state == 2 ? QStringLiteral("is On")
                                                                              : QStringLiteral("No Use");
        return QStringLiteral("%1 NO.%2 %3").arg(QLatin1String(name)).arg(number).arg(how);
    };
}

LogicPage::Declaration multiSensor309()
{
    LogicPage::Declaration d;
    d.recordLength = Form::length;
    LogicFields::Limits lux = LogicFields::Limits::fixed(0, 5000);
    lux.empty = QStringLiteral("0");
    d.items.push_back(LogicItem::state(tr("Motion Sensor"), Form::motion, Form::motionState,
                                       {tr("No Movement"), tr("Movement")}, tr("The motion sensor has been changed!")));
    d.items.push_back(LogicItem::range(tr("LUX Meter"), Form::lux, Form::luxLow, Form::luxHigh,
                                       LogicItem::Number::Word, lux, QStringLiteral("(0~5000)"),
                                       tr("The lux meter has been changed!")));
    d.items.push_back(std::make_unique<LogicInputItem>(0, Form::input1, Form::input1State));
    d.items.push_back(std::make_unique<LogicInputItem>(1, Form::input2, Form::input2State));
    d.items.push_back(std::make_unique<LogicFlagItem>(false, Form::flagA, Form::flagANumber, Form::flagAState));
    d.items.push_back(std::make_unique<LogicFlagItem>(true, Form::flagB, Form::flagBNumber, Form::flagBState));
    d.statusLines = {LogicStatus::runningTime(statusAt + 6),
                     [](const QByteArray &reply, const LogicBaseline &) {
                         return QStringLiteral("Room brightness %1,%2")
                             .arg(LogicRecord::wordAt(reply, 0))
                             .arg(QLatin1String(LogicRecord::byteAt(reply, statusAt + 2)
                                                    ? "In brightness range"
                                                    : "Beyond the brightness range"));
                     },
                     LogicStatus::state("Motion Sensor %1", statusAt + 3, "Movement", "No Movement"),
                     LogicStatus::state("Digital Input 1 %1", statusAt, "Connect", "Disconnect"),
                     LogicStatus::state("Digital Input 2 %1", statusAt + 1, "Connect", "Disconnect"),
                     flagLine("Flag A", statusAt + 4, Form::flagA),
                     flagLine("Flag B", statusAt + 5, Form::flagB)};
    d.setFunction = LogicPage::opens<SetFunctionTemplate4>();
    return d;
}

int bit(bool on, int position)
{
    return on ? 1 << position : 0;
}

} // namespace

LogicTemplate15::LogicTemplate15(QWidget *parent)
    : LogicPage(multiSensor309(), parent)
{
}

QByteArray LogicTemplate15::conditionPart(const QByteArray &r, int part)
{
    using namespace LogicRecord;
    QByteArray bytes(8, '\0');
    bytes[0] = char(part);
    bytes[1] = r.at(1);
    if (part == 1) {
        bytes[2] = char(byteAt(r, Form::flagANumber));
        bytes[5] = char(byteAt(r, Form::flagBNumber));
        return bytes;
    }
    const int mask = wordAt(r, maskOffset);
    // The relation OR beside the items' bits; flag B in a byte of its own.
    bytes[2] = char((mask & 0x1F) | bit(byteAt(r, 8) == 0, 5));
    bytes[3] = char(bit(mask & Form::flagB, 7));
    bytes[4] = char(bit(byteAt(r, Form::input1State), 0) | bit(byteAt(r, Form::input2State), 1)
                    | bit(byteAt(r, Form::motionState), 3) | bit(byteAt(r, Form::flagAState), 4)
                    | bit(mask & validBit, 7));
    bytes[5] = char(bit(byteAt(r, Form::flagBState), 7));
    bytes[6] = r.at(9);
    bytes[7] = r.at(10);
    return bytes;
}

void LogicTemplate15::takeConditionPart(QByteArray &r, int part, const QByteArray &reply)
{
    using namespace LogicRecord;
    // Reply byte k + 1 carries byte k of the part.
    auto at = [&reply](int k) { return byteAt(reply, k + 1); };
    if (part == 1) {
        putByte(r, Form::flagANumber, at(2));
        putByte(r, Form::flagBNumber, at(5));
        return;
    }
    // The valid bit of a read is not looked at: the status comes from its own read.
    putWord(r, maskOffset, (at(2) & 0x1F) | ((at(3) & 0x80) ? Form::flagB : 0));
    putByte(r, 8, (at(2) & 0x20) ? 0 : 1);
    putByte(r, 9, at(6));
    putByte(r, 10, at(7));
    putByte(r, Form::input1State, at(4) & 0x01 ? 1 : 0);
    putByte(r, Form::input2State, at(4) & 0x02 ? 1 : 0);
    putByte(r, Form::motionState, at(4) & 0x08 ? 1 : 0);
    putByte(r, Form::flagAState, at(4) & 0x10 ? 1 : 0);
    putByte(r, Form::flagBState, at(5) & 0x80 ? 1 : 0);
}

bool LogicTemplate15::readListed(int n, Listed &listed)
{
    const char index = char(n - 1);
    const BusOperation status = SensorLogicOps::readValid.numbered(n);
    BusReply reply = call(status, QByteArray(1, index));
    if (!check(reply, status))
        return false;
    const bool valid = reply.byte(1) != 0;
    // The comment is taken only when both halves came.
    QByteArray field;
    const BusOperation comment = SensorLogicOps::readComment.numbered(n);
    for (int half = 0; half < 2; ++half) {
        BusReply part = call(comment, QByteArray(1, '\0') + index + char(half));
        if (!check(part, comment))
            return false;
        field += part.content().mid(4, 10);
    }
    char text[21] = {};
    copyDeviceText(text, reinterpret_cast<const uchar *>(field.constData()), 20, false);
    listed = Listed{n, QString::fromUtf8(text), valid, field};
    return true;
}

bool LogicTemplate15::fetchRecord(QByteArray &record)
{
    const char index = char(block.number - 1);
    record = LogicRecord::head(index, Form::length);
    for (int part = 0; part < 2; ++part) {
        BusReply reply = call(SensorLogicOps::readCondition, QByteArray(1, char(part)) + index);
        if (!check(reply, SensorLogicOps::readCondition))
            return false;
        takeConditionPart(record, part, reply.content());
    }
    // The light-level range goes with the condition.
    BusReply lux = call(SensorLogicOps::readLux, QByteArray(1, index));
    if (!check(lux, SensorLogicOps::readLux))
        return false;
    LogicRecord::putWord(record, Form::luxHigh, LogicRecord::wordAt(lux.content(), 1));
    LogicRecord::putWord(record, Form::luxLow, LogicRecord::wordAt(lux.content(), 3));
    return true;
}

bool LogicTemplate15::fetchConditionStatus(QByteArray &whole)
{
    BusReply brightness = call(SensorLogicOps::readBrightness);
    if (!check(brightness, SensorLogicOps::readBrightness))
        return false;
    BusReply state = call(SensorLogicOps::readStatus, QByteArray(1, char(block.number - 1)));
    if (!check(state, SensorLogicOps::readStatus))
        return false;
    whole = brightness.content().left(2) + state.content().left(8);
    return true;
}

bool LogicTemplate15::readCommands()
{
    if (!blockKnown)
        return false;
    commandTableWidget->setRowCount(0);
    WholeListRows rows(commandTableWidget);
    for (int number = 1; number <= commandCount; ++number) {
        BusReply reply = call(SensorLogicOps::readCommand, QByteArray(1, char(block.number - 1)) + char(number));
        if (!check(reply, SensorLogicOps::readCommand))
            return false;
        // number, subnet, device, parameters 1 to 4, type
        const QByteArray record = QByteArray(1, char(number)) + reply.content().left(7);
        appendCommandRowPolicy3(commandTableWidget, reinterpret_cast<const uchar *>(record.constData()), 0);
    }
    return rows.keep();
}

bool LogicTemplate15::sendRecord(const QByteArray &record)
{
    for (int part = 0; part < 2; ++part) {
        if (!check(call(SensorLogicOps::saveCondition, conditionPart(record, part)), SensorLogicOps::saveCondition))
            return false;
    }
    return true;
}

// After the comments and the project rows, as the device takes them.
bool LogicTemplate15::afterSave(const QByteArray &record)
{
    QByteArray range(5, '\0');
    range[0] = record.at(1);
    LogicRecord::putWord(range, 1, LogicRecord::wordAt(record, Form::luxHigh));
    LogicRecord::putWord(range, 3, LogicRecord::wordAt(record, Form::luxLow));
    return check(call(SensorLogicOps::saveLux, range), SensorLogicOps::saveLux);
}

QStringList LogicTemplate15::afterSaveWrites() const
{
    return {SensorLogicOps::saveLux.name};
}

// One block at a time: the blocks before a failure keep their new status.
bool LogicTemplate15::writeStatus(const QVector<int> &rows, QVector<int> &written)
{
    for (int row : rows) {
        const int n = in.rows.at(row).number;
        const BusOperation operation = SensorLogicOps::saveValid.numbered(n);
        if (!check(call(operation, QByteArray(1, char(n - 1)) + char(in.statusIndex > 0 ? 1 : 0)), operation))
            return false;
        written << row;
    }
    return true;
}

// In two halves; once both landed the list and the next baseline hold what
// was sent (a block picked again must not send the comment read before).
bool LogicTemplate15::writeComment(const QByteArray &bytes, bool &listed)
{
    listed = false;
    const QByteArray field = bytes.leftJustified(20, '\0', true);
    const BusOperation operation = SensorLogicOps::saveComment.numbered(block.number);
    for (int half = 0; half < 2; ++half) {
        const QByteArray data = QByteArray(1, '\0') + char(block.number - 1) + char(half) + field.mid(10 * half, 10);
        if (!check(call(operation, data), operation))
            return false;
    }
    listed = true;
    return true;
}

void LogicTemplate15::openCommandEditor()
{
    EditSensorFunctionDlg dialog(this);
    handDeviceTo(dialog);
    dialog.srcTable = commandTableWidget;
    dialog.keyNumber = logicNumber();
    dialog.operationCode = SensorLogicOps::writeCommand;
    dialog.contentLength = 9;
    dialog.initDevice();
    UserPrompt::exec(dialog);
}
