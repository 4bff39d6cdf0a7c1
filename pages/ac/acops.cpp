/*
 * Describes each bus record as a Layout, a list of items with the Field each one occupies, so that
 * the same kind of description serves to decode a reply and to encode a save. The functions after
 * the class build the Layout for one form of a record, choosing offsets by AC, channel or keypad
 * form. Offsets count from the record's start, so a reply that leads with an index goes through
 * takeKey before it is decoded. For a save, refusedBusNumber can check the values before encode
 * writes them over the bytes held.
 */
#include "acops.h"

#include <QObject>

namespace AcOps {

namespace {

// A subnet or device of another device on the bus.
Field address(int offset)
{
    // busNumber is what makes refusedBusNumber look at this byte, and it supplies the message
    // returned there; a plain u8 is passed over.
    return Field::u8(offset).busNumber(QObject::tr("Please input subnet id and device id!"));
}

} // namespace

Layout &Layout::add(Item item, Field field)
{
    fields.append({item, std::move(field)});
    return *this;
}

Layout &Layout::spanning(int bytes)
{
    span = bytes;
    return *this;
}

// Leaves span out, unlike length(): bytes that are only carried along don't raise what a read must
// bring.
int Layout::needed() const
{
    int bytes = 0;
    for (const auto &entry : fields)
        bytes = qMax(bytes, entry.second.needed());
    return bytes;
}

QString Layout::refusedBusNumber(const Values &values) const
{
    for (const auto &entry : fields) {
        const auto value = values.constFind(entry.first);
        if (!entry.second.isBusNumber() || value == values.constEnd())
            continue;
        // 254 passes, 255 is refused. A value not given is skipped above, so a 255 the device
        // already holds doesn't block a save that leaves it alone.
        if (value->toInt() > 254)
            return entry.second.busNumberMessage();
    }
    return QString();
}

int Layout::length() const
{
    int bytes = span;
    for (const auto &entry : fields)
        bytes = qMax(bytes, entry.second.end());
    return bytes;
}

bool Layout::has(Item item) const
{
    for (const auto &entry : fields) {
        if (entry.first == item)
            return true;
    }
    return false;
}

Values Layout::decode(const QByteArray &record) const
{
    Values values;
    for (const auto &entry : fields) {
        // A field without a valid value leaves its item out of the map, so a caller has to tell a
        // missing item from one that reads 0.
        const QVariant value = entry.second.decode(record);
        if (value.isValid())
            values.insert(entry.first, value);
    }
    return values;
}

QByteArray Layout::encode(const Values &values, const QByteArray &held) const
{
    // Sizes the record to exactly length() before the fields are written: with enableFlags(1, 4),
    // three held bytes gain one zero and six are cut to four.
    QByteArray record = held.left(length());
    if (record.size() < length())
        record.append(QByteArray(length() - record.size(), '\0'));
    for (const auto &entry : fields) {
        const auto value = values.constFind(entry.first);
        if (value != values.constEnd())
            entry.second.encode(record, *value);
    }
    return record;
}

Layout enableFlags(int acIndex, int count)
{
    // The span reaches over the flags of all count ACs, so encode sends the other ACs' held flags
    // back; without it the record would stop at this AC's flag.
    return Layout().add(Item::Enabled, Field::flag(acIndex)).spanning(count);
}

Layout combinationCount()
{
    return Layout().add(Item::Count, Field::u8(0));
}

Layout combinationRecord(int acIndex)
{
    // Byte 0 is the count and each AC takes four bytes after it: for acIndex 2 the flag is byte 9
    // and the record spans 13.
    return Layout().add(Item::Enabled, Field::flag(1 + 4 * acIndex)).spanning(1 + 4 * (acIndex + 1));
}

Layout acConfiguration(int acIndex)
{
    return Layout().add(Item::Enabled, Field::flag(acIndex));
}

Layout enableTwoBytes()
{
    return Layout().add(Item::Enabled, Field::flag(0)).spanning(2);
}

Layout enableOneByte()
{
    return Layout().add(Item::Enabled, Field::flag(0));
}

Layout name(bool asRead)
{
    return Layout().add(Item::Name, Field::text(asRead ? 1 : 0, 8));
}

Layout typeSettingRead(bool withModbus, bool calibrated)
{
    // The keypad's reply has one unused byte before the address and its
    // calibration after the type; the others one unused byte after the type.
    const int lead = calibrated ? 1 : 0;
    Layout layout;
    layout.add(Item::Subnet, address(lead))
        .add(Item::Device, address(lead + 1))
        .add(Item::Section, Field::u8(lead + 2))
        .add(Item::Type, Field::u8(lead + 3));
    // A byte of 0 shows as -10 and 255 as 245, hence the range.
    if (calibrated)
        layout.add(Item::Calibration, Field::u8(lead + 4).plus(-10).range(-10, 245));
    // Without calibration Modbus is byte 5 and Indoor byte 6, behind the unused byte 4; in the
    // calibrated form they are bytes 6 and 7.
    if (withModbus)
        layout.add(Item::Modbus, Field::u8(lead + 5)).add(Item::Indoor, Field::u8(lead + 6));
    return layout;
}

Layout typeSettingWrite(bool withModbus, bool calibrated)
{
    Layout layout;
    layout.add(Item::Subnet, address(0))
        .add(Item::Device, address(1))
        .add(Item::Section, Field::u8(2))
        .add(Item::Type, Field::u8(3));
    // The written form has no unused bytes, so Modbus goes to byte 4, or to 5 behind the
    // calibration. Where the two forms differ, bytes as read don't line up with this layout and
    // must be rearranged before they serve as held.
    const int next = calibrated ? 5 : 4;
    if (calibrated)
        layout.add(Item::Calibration, Field::u8(4).plus(-10).range(-10, 245));
    if (withModbus)
        layout.add(Item::Modbus, Field::u8(next)).add(Item::Indoor, Field::u8(next + 1));
    return layout;
}

Layout broadcast(bool signedCalibration, bool targetOnly)
{
    Layout layout;
    // The target bytes are plain numbers rather than address fields, so refusedBusNumber lets 255
    // through here.
    layout.add(Item::Enabled, Field::flag(0)).add(Item::TargetSubnet, Field::u8(1)).add(Item::TargetDevice, Field::u8(2));
    if (targetOnly)
        return layout;
    // The sign matters before the 10 comes off: byte 0xFB shows as -15 when signed and as 241 when
    // not.
    layout.add(Item::Calibration, (signedCalibration ? Field::s8(3) : Field::u8(3)).plus(-10))
        .add(Item::Unit, Field::u8(4));
    return layout;
}

Layout thermostat()
{
    return Layout().add(Item::Automatic, Field::flag(0));
}

Layout slave()
{
    return Layout()
        .add(Item::Enabled, Field::flag(0))
        .add(Item::PanelSubnet, address(1))
        .add(Item::PanelDevice, address(2))
        .add(Item::AcNo, Field::u8(3).plus(1));
}

Layout temperature()
{
    return Layout().add(Item::Temperature, Field::s8(0));
}

Layout rangeUnit()
{
    return Layout().add(Item::Unit, Field::u8(6));
}

void takeKey(BusReply &reply, int key)
{
    // A failed reply keeps its own outcome, so the caller still checks ok() afterwards.
    if (!reply.ok())
        return;
    // With key 2, content [2, a, b] becomes [a, b]. The reply is changed in place, so a second
    // call would take the record's first byte for the key.
    if (reply.byte(0) != key)
        reply = BusReply(BusReply::Refused);
    else
        reply = BusReply(BusReply::Ok, reply.content().mid(1));
}

} // namespace AcOps

namespace AcInfoOps {

using AcOps::Item;

Layout controlFlags()
{
    // The order here is the byte order: FanAuto is byte 0, ModeCool byte 4 and ModeAuto byte 7, so
    // moving an entry moves its flag in the record.
    const Item order[] = {Item::FanAuto, Item::FanHigh, Item::FanMedium, Item::FanLow,
                          Item::ModeCool, Item::ModeHeat, Item::ModeFan, Item::ModeAuto};
    Layout layout;
    int offset = 0;
    for (Item item : order)
        layout.add(item, Field::flag(offset++));
    // A zero byte ends the record the device takes.
    return layout.spanning(9);
}

Layout unitLayout()
{
    return Layout().add(Item::Unit, Field::flag(0));
}

Layout temperatureSource(bool plain, bool longForm)
{
    Layout layout;
    if (plain) {
        layout.add(Item::Source, Field::u8(0)).add(Item::Subnet, AcOps::address(1)).add(Item::Device, AcOps::address(2));
        if (longForm)
            layout.add(Item::Channel, Field::u8(3));
        return layout;
    }
    // The first sensor's channel pushes the humidity part back by one: it fills bytes 3 to 5 in
    // the short form and 4 to 7, with its own channel, in the long one.
    const int humidity = longForm ? 4 : 3;
    layout.add(Item::Enabled, Field::flag(0)).add(Item::Subnet, AcOps::address(1)).add(Item::Device, AcOps::address(2));
    if (longForm)
        layout.add(Item::Channel, Field::u8(3));
    layout.add(Item::HumidityEnabled, Field::flag(humidity))
        .add(Item::HumiditySubnet, AcOps::address(humidity + 1))
        .add(Item::HumidityDevice, AcOps::address(humidity + 2));
    if (longForm)
        layout.add(Item::HumidityChannel, Field::u8(humidity + 3));
    return layout;
}

Layout range()
{
    const Item order[] = {Item::CoolLow, Item::CoolHigh, Item::HeatLow, Item::HeatHigh, Item::AutoLow, Item::AutoHigh};
    Layout layout;
    int offset = 0;
    for (Item item : order)
        layout.add(item, Field::u8(offset++));
    return layout;
}

Layout monitorMode()
{
    return Layout().add(Item::Source, Field::u8(0));
}

Layout showRoomSwitch()
{
    return Layout().add(Item::Enabled, Field::flag(0));
}

Layout sensorEntry(int entry, bool withChannel)
{
    const int size = withChannel ? 4 : 3;
    // Byte 0 is the mode. Entry 2 starts at byte 9 with channels and at 7 without; four entries
    // without channels end at 13 bytes, the length that tells the forms apart.
    const int at = 1 + entry * size;
    Layout layout;
    layout.add(Item::Enabled, Field::flag(at)).add(Item::Subnet, AcOps::address(at + 1)).add(Item::Device, AcOps::address(at + 2));
    if (withChannel)
        layout.add(Item::Channel, Field::u8(at + 3));
    return layout;
}

Layout moodBlockHead()
{
    // After the status: two unused bytes, the switch and the current mood.
    return Layout().add(Item::Enabled, Field::flag(2)).add(Item::CurrentMood, Field::u8(3)).spanning(4 + moodBlockBytes);
}

Layout moodSensor(int mood, int sensor)
{
    // Counts from the first sensor byte, not from the block's head, which takes four bytes more.
    // Mood 1, sensor 7 is at 60 to 63, the end of a 64-byte block.
    const int at = mood * moodSensors * 4 + sensor * 4;
    return Layout()
        .add(Item::Enabled, Field::flag(at))
        .add(Item::Subnet, Field::u8(at + 1))
        .add(Item::Device, Field::u8(at + 2))
        .add(Item::Channel, Field::u8(at + 3));
}

} // namespace AcInfoOps
