#include "converterlists.h"

#include <type_traits>

ZigbeeConverterLists &zigbeeConverterLists()
{
    static ZigbeeConverterLists lists;
    return lists;
}

void ZigbeeConverterLists::clear(const BusAddress &converter)
{
    lights.clear(converter);
    curtains.clear(converter);
    sensors.clear(converter);
    remoteKeys.clear(converter);
    others.clear(converter);
}

ConverterReportOutcome applyConverterStatusReport(const ConverterInfo &converter, const QByteArray &content)
{
    ConverterReportOutcome outcome;
    constexpr int entryAt = 7;
    if (content.size() < entryAt || uchar(content.at(0)) != 0x73 || content.at(6) == 0)
        return outcome;
    ConverterKind kind;
    // Only the upper four bits of the kind byte count; other devices have no status.
    if (!converterKindOfDeviceType(uchar(content.at(1)), kind) || kind == ConverterKind::other)
        return outcome;
    const bool restoreCapable = converter.restoreCapable();
    if (content.size() < entryAt + converterStatusEntrySize(kind, restoreCapable))
        return outcome;
    const QByteArray entry = content.mid(entryAt);
    outcome.kind = kind;
    outcome.changing = true;
    outcome.recordNo = uchar(entry.at(0)) << 8 | uchar(entry.at(1));
    const int recordNo = outcome.recordNo;
    zigbeeConverterLists().visit(kind, [&](auto &store) {
        using Record = typename std::decay_t<decltype(store)>::RecordType;
        using List = typename std::decay_t<decltype(store)>::List;
        const auto changed = store.change(busAddressOf(converter), recordNo, [&](List &list) {
            const int index = DeviceListStore<Record>::indexOf(list, recordNo);
            if (index < 0)
                return false;
            const int listedNumber = deviceNumberOf(list[index]);
            applyStatusEntry(list[index], reinterpret_cast<const uchar *>(entry.constData()), restoreCapable);
            // The first listed record of the number is the device's.
            if (outcome.listedNumber < 0) {
                outcome.listedNumber = listedNumber;
                outcome.reportedNumber = deviceNumberOf(list[index]);
            }
            return true;
        });
        outcome.taken = changed.known();
    });
    return outcome;
}

ConverterReportOutcome applyConverterDetailReport(const ConverterInfo &converter, const QByteArray &content)
{
    ConverterReportOutcome outcome;
    constexpr int deviceTypeAt = 49;
    if (content.size() <= deviceTypeAt || uchar(content.at(0)) != 0x7B || uchar(content.at(3)) != 0xF8)
        return outcome;
    ConverterKind kind;
    if (!converterKindOfDeviceType(uchar(content.at(deviceTypeAt)), kind))
        return outcome;
    outcome.kind = kind;
    outcome.recordNo = uchar(content.at(1)) << 8 | uchar(content.at(2));
    zigbeeConverterLists().visit(kind, [&](auto &store) {
        using Record = typename std::decay_t<decltype(store)>::RecordType;
        using List = typename std::decay_t<decltype(store)>::List;
        Record reported;
        if (!decodeConverterDetail(content, reported, converter.restoreCapable()))
            return;
        const auto added = store.announce(busAddressOf(converter), [&](List &list) {
            const int index = DeviceListStore<Record>::indexOf(list, reported.recordNumber());
            if (index < 0) {
                list.append(reported);
                return true;
            }
            if (outcome.listedNumber < 0) {
                outcome.listedNumber = deviceNumberOf(list[index]);
                outcome.reportedNumber = deviceNumberOf(reported);
            }
            list[index] = reported;
            return true;
        });
        outcome.taken = true;
        outcome.newCount = added.newCount;
    });
    return outcome;
}

ListStanding ZigbeeConverterLists::standing(const BusAddress &converter, ConverterKind kind)
{
    ListStanding standing;
    visitNumberRange(kind, [&](const auto &store, bool) { standing += store.standing(converter); });
    return standing;
}

QVector<ChannelUse> collectUsedChannels(const BusAddress &converter)
{
    QVector<ChannelUse> used;
    ZigbeeConverterLists &lists = zigbeeConverterLists();
    const QVector<ConverterLightRecord> lights = lists.lights.records(converter);
    const QVector<ConverterCurtainRecord> curtains = lists.curtains.records(converter);
    for (const ConverterLightRecord &light : lights)
        used.append(ChannelUse{quint16(light.recordNumber()), light.channelNo});
    for (const ConverterCurtainRecord &curtain : curtains)
        used.append(ChannelUse{quint16(curtain.recordNumber()), curtain.curtainNo});
    return used;
}
