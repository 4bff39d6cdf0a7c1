#pragma once

#include "deviceliststore.h"
#include "gatewayrecords.h"

#include <QByteArray>
#include <QString>

#include <type_traits>

// The device lists of every Zigbee gateway, one store per category, kept per
// gateway for the whole program: the gateway page fills and clears them, the
// scene, logic and area pages of the same gateway read them (and fill one that
// was never read).
struct ZigbeeGatewayLists
{
    DeviceListStore<PowerManagementRecord> powerManagement;
    DeviceListStore<LightingRecord> lighting;
    DeviceListStore<SecurityRecord> security;
    DeviceListStore<CurtainRecord> curtain;
    DeviceListStore<FanTemperatureRecord> fanTemperature;
    DeviceListStore<SceneSwitchRecord> sceneSwitch;
    DeviceListStore<RotRecord> rot;
    DeviceListStore<EnvironmentRecord> environment;
    DeviceListStore<UnknownRecord> unknown;

    // Everything of one gateway is forgotten (the page's reset); other gateways keep theirs.
    void clear(const BusAddress &gateway);

    // Calls visit with the store of category (nothing for a code that is none).
    template <class Visit>
    bool visit(DeviceCategory category, Visit &&visit);

    // Calls visit with each store whose numbers a device of category shares:
    // power management, lights and curtains one range, the others their own
    // (rotary panels and unknown devices hold none).
    template <class Visit>
    void visitNumberRange(DeviceCategory category, Visit &&visit);
    // How the stores of that range stand for gateway.
    ListStanding standing(const BusAddress &gateway, DeviceCategory category);
};

ZigbeeGatewayLists &zigbeeGatewayLists();

// How the lists stand that a dialog of record's category was handed it from.
template <class R, std::enable_if_t<std::is_same<std::decay_t<decltype(R::category)>, DeviceCategory>::value, int> = 0>
ListStanding listStandingOf(const R &, const BusAddress &gateway)
{
    return zigbeeGatewayLists().standing(gateway, R::category);
}

inline BusAddress busAddressOf(const GatewayInfo &gateway)
{
    return BusAddress{gateway.subnetId, gateway.deviceId};
}

// What a gateway's detail report (0x7B: a new device) or state report (0x73:
// a changed device) did to its lists, for the page's rows and radio buttons.
struct GatewayReportOutcome
{
    bool taken = false;           // the report changed a list
    DeviceCategory category = DeviceCategory::unknown;
    int recordNo = 0;
    // The record NO. the device was listed under (a report may renumber
    // it); recordNo when it was not listed.
    int listedNo = 0;
    bool changing = false;        // a state report
    // The device's own number (channel, zone, curtain or AC NO.) as it was
    // listed and as reported (-1: not listed): the project's rows name it.
    int listedNumber = -1;
    int reportedNumber = -1;
    QString device;               // what names the device for its project rows (projectDeviceKey)
    bool rowInCurrentList = false;   // the device's row is to be refreshed
    int newCount = 0;             // records in the category's new list (detail report)
};

// Applies a report's content ([0x7B or 0x73, category, record NO, 0xF8,
// record ...]) to the gateway's lists. Reports of other sub-commands, without
// 0xF8, of no category or too short for their record change nothing.
GatewayReportOutcome applyGatewayReport(const GatewayInfo &gateway, const QByteArray &content);

// The device behind a gateway's channel number: the first power-management
// record with that channel NO., else the first light, else the first curtain
// with that curtain NO. False (online 0, empty name) when none has it.
bool findZigbeeChannelDevice(const BusAddress &gateway, int number, quint8 &online, QString &name);

template <class Visit>
bool ZigbeeGatewayLists::visit(DeviceCategory category, Visit &&visit)
{
    switch (category) {
    case DeviceCategory::powerManagement: visit(powerManagement); return true;
    case DeviceCategory::lighting: visit(lighting); return true;
    case DeviceCategory::security: visit(security); return true;
    case DeviceCategory::curtain: visit(curtain); return true;
    case DeviceCategory::fanTemperature: visit(fanTemperature); return true;
    case DeviceCategory::sceneSwitch: visit(sceneSwitch); return true;
    case DeviceCategory::rot: visit(rot); return true;
    case DeviceCategory::environment: visit(environment); return true;
    case DeviceCategory::unknown: visit(unknown); return true;
    }
    return false;
}

template <class Visit>
void ZigbeeGatewayLists::visitNumberRange(DeviceCategory category, Visit &&visit)
{
    switch (category) {
    case DeviceCategory::powerManagement:
    case DeviceCategory::lighting:
    case DeviceCategory::curtain:
        visit(powerManagement);
        visit(lighting);
        visit(curtain);
        break;
    case DeviceCategory::security: visit(security); break;
    case DeviceCategory::fanTemperature: visit(fanTemperature); break;
    case DeviceCategory::sceneSwitch: visit(sceneSwitch); break;
    case DeviceCategory::environment: visit(environment); break;
    case DeviceCategory::rot:
    case DeviceCategory::unknown: break;
    }
}
