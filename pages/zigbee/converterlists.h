#pragma once

#include "converterrecords.h"
#include "deviceliststore.h"

#include <QByteArray>
#include <QVector>

#include <type_traits>

// The device lists of every Zigbee converter, one store per kind, kept per
// converter for the whole program: the converter page fills and clears them,
// the channel-linking dialog and the logic page of the same converter read the
// light and sensor lists (and fill one that was never read).
struct ZigbeeConverterLists
{
    DeviceListStore<ConverterLightRecord> lights;
    DeviceListStore<ConverterCurtainRecord> curtains;
    DeviceListStore<ConverterSensorRecord> sensors;
    DeviceListStore<ConverterKeyRecord> remoteKeys;
    DeviceListStore<ConverterUnknownRecord> others;

    void clear(const BusAddress &converter);

    template <class Visit>
    void visit(ConverterKind kind, Visit &&visit);

    // Calls visit(store, otherKind) with each store whose numbers a device of
    // kind shares: lights and curtains one range (the kind's own first),
    // sensors and remote keys their own, other devices none.
    template <class Visit>
    void visitNumberRange(ConverterKind kind, Visit &&visit);
    // How the stores of that range stand for converter.
    ListStanding standing(const BusAddress &converter, ConverterKind kind);
};

ZigbeeConverterLists &zigbeeConverterLists();

// How the lists stand that a dialog of record's kind was handed it from.
template <class R, std::enable_if_t<std::is_same<std::decay_t<decltype(R::kind)>, ConverterKind>::value, int> = 0>
ListStanding listStandingOf(const R &, const BusAddress &converter)
{
    return zigbeeConverterLists().standing(converter, R::kind);
}

inline BusAddress busAddressOf(const ConverterInfo &converter)
{
    return BusAddress{converter.subnetId, converter.deviceId};
}

// What a converter's report did to its lists.
struct ConverterReportOutcome
{
    bool taken = false;           // a list changed
    ConverterKind kind = ConverterKind::other;
    int recordNo = 0;
    bool changing = false;        // a status report
    int newCount = 0;             // records in the kind's new list (detail report)
    // The device's own number (channel, curtain or zone NO.) as it was
    // listed and as reported (-1: not listed): the project's rows name it.
    int listedNumber = -1;
    int reportedNumber = -1;
};

// A status report's content ([0x73, kind, -, -, -, -, count, first entry]):
// the first entry is stored into the first listed and the first new record with
// its number. Unknown kinds, no entry, a short entry or an unlisted record
// change nothing.
ConverterReportOutcome applyConverterStatusReport(const ConverterInfo &converter, const QByteArray &content);

// A detail report's content ([0x7B, record NO, 0xF8, ...]): the record replaces
// the first with its number, or is appended, in the current and the new list of
// the kind its device type names (kind 3 and short reports: nothing).
ConverterReportOutcome applyConverterDetailReport(const ConverterInfo &converter, const QByteArray &content);

// One number in use, for the light dialogs.
struct ChannelUse
{
    quint16 recordNo = 0;
    quint8 number = 0;
};

// The lights' record and channel NOs., then the curtains' record and curtain NOs.
QVector<ChannelUse> collectUsedChannels(const BusAddress &converter);

template <class Visit>
void ZigbeeConverterLists::visit(ConverterKind kind, Visit &&visit)
{
    switch (kind) {
    case ConverterKind::light: visit(lights); break;
    case ConverterKind::curtain: visit(curtains); break;
    case ConverterKind::sensor: visit(sensors); break;
    case ConverterKind::remoteKey: visit(remoteKeys); break;
    case ConverterKind::other: visit(others); break;
    }
}

template <class Visit>
void ZigbeeConverterLists::visitNumberRange(ConverterKind kind, Visit &&visit)
{
    switch (kind) {
    case ConverterKind::light:
        visit(lights, false);
        visit(curtains, true);
        break;
    case ConverterKind::curtain:
        visit(curtains, false);
        visit(lights, true);
        break;
    case ConverterKind::sensor: visit(sensors, false); break;
    case ConverterKind::remoteKey: visit(remoteKeys, false); break;
    case ConverterKind::other: break;
    }
}
