/*
 * Declares the multi-sensor logic page as data for LogicPage: the record's items, the lines of the
 * status reply and the dialog for functions. One gate, supportsDigitalInputs, decides on the two
 * digital inputs in each place they occur: the record length, the two items and their two status
 * lines. The items are pushed in an order that follows neither the mask bits nor the byte offsets,
 * so a change has to go by the numbers given with each item.
 */
#include "logictemplate20.h"

#include "setfunctiondialog.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LogicTemplate20", text);
}

LogicPage::Declaration multiSensors()
{
    using N = LogicItem::Number;
    const Gate inputs = &LogicTemplate20::supportsDigitalInputs;
    LogicPage::Declaration d;
    d.recordLength = 45;
    d.fullRecord = inputs;
    // The digital inputs are the last two bytes, 43 and 44, so a record without them is 43 bytes
    // long.
    d.shortRecordLength = 43;
    LogicFields::Limits lux = LogicFields::Limits::fixed(0, 5000);
    lux.empty = QStringLiteral("0");
    LogicFields::Limits degrees = LogicFields::Limits::fixed(-40, 60);
    degrees.empty = QStringLiteral("0");
    degrees.lowWhileTyping = true;
    d.items.push_back(LogicItem::range(tr("LUX Meter"), 0x0001, 11, 13, N::Word, lux, QStringLiteral("(0~5000)"),
                                       tr("The lux meter has been changed!")));
    // Motion and occupancy are on only as a byte of 1.
    d.items.push_back(LogicItem::state(tr("Motion Sensor"), 0x0002, 39, {tr("No Movement"), tr("Movement")},
                                       tr("The motion sensor has been changed!"), true));
    d.items.push_back(LogicItem::range(tr("Temperature"), 0x0080, 21, 22, N::SignedByte, degrees,
                                       QStringLiteral("(-40C~60\u00B0C)"), tr("The temperature has been changed!")));
    d.items.push_back(LogicItem::state(tr("Occupancy"), 0x0800, 38, {tr("Unoccupied"), tr("Occupied")},
                                       tr("The occupancy has been changed!"), true));
    for (int i = 0; i < 2; ++i) {
        d.items.push_back(std::make_unique<LogicInputItem>(i, quint16(0x1000 << i), 43 + i));
        d.items.back()->setGate(inputs);
    }
    d.items.push_back(std::make_unique<LogicFlagItem>(false, 0x0008, 25, 26));
    d.items.push_back(std::make_unique<LogicFlagItem>(true, 0x0010, 27, 28));
    d.items.push_back(LogicItem::clockWindow(0x0020, 29));
    d.items.push_back(LogicItem::dateWindow(0x0040, 33));
    d.statusLines = {LogicStatus::runningTime(3),
                     LogicStatus::brightness(5, 0x0001),
                     LogicStatus::signedValue("Temperature:%1\u00B0C", 9),
                     [](const QByteArray &reply, const LogicBaseline &) {
                         const int occupancy = LogicRecord::byteAt(reply, 22);
                         return occupancy == 0   ? tr("Occupancy:Unoccupied")
                                : occupancy == 1 ? tr("Occupancy:Occupied")
                                                 : tr("Occupancy:???");
                     },
                     LogicStatus::state("Motion Sensor %1", 23, "Movement", "No Movement"),
                     LogicStatus::state("Digital Input 1 %1", 26, "Connect", "Disconnect"),
                     LogicStatus::state("Digital Input 2 %1", 27, "Connect", "Disconnect"),
                     LogicStatus::flag("Flag A NO.%1 is %2", 11),
                     LogicStatus::flag("Flag B NO.%1 is %2", 13),
                     LogicStatus::currentTime(15, false)};
    // Gates go by position: entries 5 and 6 belong to the digital input lines. Inserting a status
    // line before them means moving the gates too.
    d.statusGates = {Gate(), Gate(), Gate(), Gate(), Gate(), inputs, inputs};
    // The highest offset read is 27, for digital input 2.
    d.statusReplyLength = 28;
    d.setFunction = LogicPage::opens<SetFunctionTemplate7>();
    return d;
}

} // namespace

bool LogicTemplate20::supportsDigitalInputs(const DeviceState &state)
{
    // All three gates have to pass, so each one must let through the types it does not name. Type
    // 32944 with firmware 1.14 fails at the first.
    return Gates::firmwareAtLeastFor({32944}, 1.15f)(state) && Gates::firmwareAtLeastFor({32954}, 1.17f)(state)
           && Gates::firmwareAtLeastFor({33071}, 1.16f)(state);
}

LogicTemplate20::LogicTemplate20(QWidget *parent)
    : LogicPage(multiSensors(), parent)
{
}
