#include "gatewaylists.h"

#include "projectdevicekey.h"

#include <type_traits>

ZigbeeGatewayLists &zigbeeGatewayLists()
{
    static ZigbeeGatewayLists lists;
    return lists;
}

void ZigbeeGatewayLists::clear(const BusAddress &gateway)
{
    powerManagement.clear(gateway);
    lighting.clear(gateway);
    security.clear(gateway);
    curtain.clear(gateway);
    fanTemperature.clear(gateway);
    sceneSwitch.clear(gateway);
    rot.clear(gateway);
    environment.clear(gateway);
    unknown.clear(gateway);
}

ListStanding ZigbeeGatewayLists::standing(const BusAddress &gateway, DeviceCategory category)
{
    ListStanding standing;
    visitNumberRange(category, [&](const auto &store) { standing += store.standing(gateway); });
    return standing;
}

GatewayReportOutcome applyGatewayReport(const GatewayInfo &gateway, const QByteArray &content)
{
    GatewayReportOutcome outcome;
    if (content.size() < 5 || uchar(content.at(4)) != 0xF8)
        return outcome;
    const uchar sub = uchar(content.at(0));
    if (sub != 0x7B && sub != 0x73)
        return outcome;
    const int code = uchar(content.at(1));
    if (!isDeviceCategory(code))
        return outcome;
    outcome.category = DeviceCategory(code);
    outcome.changing = sub == 0x73;
    const BusAddress address = busAddressOf(gateway);

    zigbeeGatewayLists().visit(outcome.category, [&](auto &store) {
        using Record = typename std::decay_t<decltype(store)>::RecordType;
        using List = typename std::decay_t<decltype(store)>::List;
        Record reported;
        if (!recordFromDetailContent(content, reported, gateway.oldUnknownLayout()))
            return;
        outcome.recordNo = reported.recordNo;
        outcome.device = projectDeviceKey(reported);
        const auto listed = store.find(address, [&reported](const Record &r) { return r.sameDevice(reported); });
        outcome.listedNo = listed ? listed->recordNo : reported.recordNo;
        outcome.listedNumber = listed ? deviceNumberOf(*listed) : -1;
        outcome.reportedNumber = deviceNumberOf(reported);
        // The same device is the same address and endpoint; its first record
        // takes every reported field, the record number included.
        const auto overwrite = [reported](List &list) {
            for (Record &listed : list) {
                if (listed.sameDevice(reported)) {
                    listed = reported;
                    return true;
                }
            }
            return false;
        };
        if (!outcome.changing) {
            const auto added = store.announce(address, [overwrite, reported](List &list) {
                if (!overwrite(list))
                    list.append(reported);
                return true;
            });
            outcome.taken = true;
            outcome.rowInCurrentList = true;
            outcome.newCount = added.newCount;
            return;
        }
        const auto changed = store.change(address, reported.recordNo, overwrite);
        outcome.taken = changed.known();
        outcome.rowInCurrentList = changed.inCurrent;
    });
    return outcome;
}

namespace {

template <class Record>
bool findNumber(const DeviceListStore<Record> &store, const BusAddress &gateway, int number, quint8 &online,
                QString &name)
{
    const auto found = store.find(gateway, [number](const Record &r) { return r.number() == number; });
    if (!found)
        return false;
    online = found->online;
    name = found->commentText();
    return true;
}

} // namespace

bool findZigbeeChannelDevice(const BusAddress &gateway, int number, quint8 &online, QString &name)
{
    online = 0;
    name.clear();
    ZigbeeGatewayLists &lists = zigbeeGatewayLists();
    return findNumber(lists.powerManagement, gateway, number, online, name)
           || findNumber(lists.lighting, gateway, number, online, name)
           || findNumber(lists.curtain, gateway, number, online, name);
}
