#include "tabupdates.h"

#include "mainplatform.h"
#include "tabsets.h"
#include "utilities.h"

#include <QTabWidget>

namespace {

// A tab that needs at least a firmware version (and, with a mark, that text in
// the version as well). The steps of a type are tested in order; the first one
// the firmware fails keeps the tabs before its position and ends the update.
struct VersionStep
{
    float threshold;
    TabSpec tab;
    int position;
    const char *textMark = nullptr;
};

// A setting a General page reports with prm1 >= 1: prm2 non-zero wants the
// first tab, zero the second, both at one position.
struct SettingSwitch
{
    int position;
    TabSpec whenSet;
    TabSpec whenClear;
};

struct VersionRow
{
    QVector<TypeRange> types;
    QVector<VersionStep> steps;
    QVector<SettingSwitch> switches = {};
};

// A tab present exactly while the version text carries an H1, H2 or H3 mark.
struct MarkRow
{
    QVector<TypeRange> types;
    TabSpec tab;
    int position;
};

const TabSpec energy = {"Energy", "EnergyTemplate0"};
const TabSpec timeTab = {"Time", "TimeTemplate0"};
const TabSpec lightSchedule = {"Light Schedule", "LightScheduleTemplate0"};
const TabSpec publicScene = {"Public Scene", "PublicSceneTemplate0"};
const TabSpec airConditioner = {"AirConditioner", "AirConditionerTemplate0"};
const TabSpec acSchedule = {"AC Schedule", "ACScheduleTemplate0"};
const TabSpec fhSchedule = {"FH Schedule", "FHScheduleTemplate0"};
const TabSpec dryInputSecurity = {"Dry Input Security", "DryInputSecurityTemplate0"};
const TabSpec deviceStatus = {"Device Status", "DeviceStatusTemplate0"};
const TabSpec irEmitter = {"IR Emitter", "IREmitterTemplate0"};
const TabSpec autoIrEmitter = {"Auto IR Emitter", "IREmitterTemplate1"};

const QVector<VersionRow> &versionRows()
{
    static const QVector<VersionRow> rows = {
        // HVAC unit
        {{119},
         {{4.01f, {"AirConditioner", "AirConditionerTemplate8"}, 2}, {4.02f, timeTab, 3}, {4.02f, acSchedule, 4},
          {4.03f, energy, 5}}},

        // Relay modules; 440 has a Sequence tab more than 424 and 426
        {{424}, {{4.01f, energy, 5}, {4.02f, timeTab, 6}, {4.02f, lightSchedule, 7}, {4.23f, publicScene, 8}}},
        {{426},
         {{4.01f, energy, 5}, {4.02f, timeTab, 6}, {4.02f, lightSchedule, 7}, {4.03f, airConditioner, 8},
          {4.03f, acSchedule, 9}, {4.23f, publicScene, 10}}},
        {{440},
         {{4.01f, energy, 6}, {4.02f, timeTab, 7}, {4.02f, lightSchedule, 8}, {4.03f, airConditioner, 9},
          {4.03f, acSchedule, 10}, {4.23f, publicScene, 11}}},
        {{428}, {{4.23f, publicScene, 6}}},
        {{7099}, {{1.01f, energy, 6}, {1.02f, timeTab, 7}, {1.02f, lightSchedule, 8}}},

        // Dimmer modules
        {{7092, 7094},
         {{2.0f, energy, 5}, {2.01f, timeTab, 6}, {2.01f, {"Light Schedule", "LightScheduleTemplate1"}, 7}}},

        // DALI 64-channel controller
        {{7081}, {{3.06f, timeTab, 7}, {3.06f, {"Light Schedule", "LightScheduleTemplate8"}, 8}}},

        // Room control units
        {{7098}, {{1.07f, energy, 8}, {1.07f, timeTab, 9}, {1.07f, lightSchedule, 10}, {1.27f, publicScene, 11}}},
        {{32811},
         {{1.07f, lightSchedule, 7}, {1.07f, airConditioner, 8}, {1.07f, acSchedule, 9}, {1.11f, timeTab, 10},
          {1.14f, dryInputSecurity, 11}, {1.49f, publicScene, 12}}},
        {{32813},
         {{1.12f, lightSchedule, 10}, {1.12f, airConditioner, 11}, {1.12f, acSchedule, 12},
          {1.2f, dryInputSecurity, 13}, {1.27f, deviceStatus, 14}, {1.49f, publicScene, 15}}},

        // Touch panels: the General page reports the IR emitter type first
        {{9010},
         {{1.91f, {"RGB Setting", "RgbSettingTemplate0"}, 12}, {1.91f, {"Image Setting", "ImageSettingTemplate0"}, 13},
          {1.95f, {"Energy Meter", "EnergyMeterTemplate0"}, 14}, {2.14f, {"Curtain", "CurtainTemplate0"}, 15},
          {2.14f, {"App", "AppTemplate0"}, 16}, {2.19f, energy, 17}, {2.29f, acSchedule, 18},
          {2.3f, fhSchedule, 19}},
         {{10, autoIrEmitter, irEmitter}}},
        {{9110}, {{1.11f, energy, 6}}},
        {{9210}, {{1.18f, energy, 7}, {1.23f, acSchedule, 8}, {1.23f, fhSchedule, 9}}, {{6, autoIrEmitter, irEmitter}}},

        // Key panels (32917 keeps its tabs)
        {{6000}, {{1.05f, energy, 4}, {1.08f, timeTab, 5}, {1.08f, lightSchedule, 6}}},
        {{6010},
         {{1.08f, energy, 5}, {1.13f, acSchedule, 6}, {1.13f, fhSchedule, 7}, {1.16f, timeTab, 8},
          {1.28f, {"Auto IR Emitter", "IREmitterTemplate2"}, 9}}},
        {{6020}, {{1.06f, energy, 3}}},

        // Room-controller panels
        {{32977}, {{1.07f, {"Dali Light Schedule", "LightScheduleTemplate8"}, 12}}},
        {{33108}, {{1.01f, autoIrEmitter, 7, "H2"}}},

        // Push-button panel with floor heating
        {{32936}, {{1.04f, {"Floor Heat", "FloorHeatTemplate1"}, 2}}},

        // Bus sensors and relay module
        {{32824}, {{1.27f, energy, 8}}},
        {{32827}, {{1.05f, {"Logic", "LogicTemplate12"}, 3}}},

        // Dimmer and relay modules
        {{32846}, {{1.15f, {"Logic", "LogicTemplate3"}, 8}}},
        {{32847}, {{1.18f, {"Logic", "LogicTemplate4"}, 8}}},
        {{32833}, {{1.07f, {"Logic", "LogicTemplate5"}, 8}}},

        // Coupler modules
        {{32828}, {{1.05f, {"Logic", "LogicTemplate3"}, 5}}},
        {{32843}, {{1.12f, {"Logic", "LogicTemplate5"}, 8}}},

        // Sensors
        {{32815},
         {{1.03f, timeTab, 2}, {1.04f, {"AirConditioner", "AirConditionerTemplate6"}, 3},
          {1.04f, {"Floor Heat", "FloorHeatTemplate0"}, 4}}},
        {{32944},
         {{1.01f, {"Radar Config", "RadarConfigTemplate0"}, 4},
          {1.15f, {"Digital Inputs", "DigitalInputTemplate0"}, 5}}},
        {{309},
         {{2.01f, {"Remote Control", "RemoteControlTemplate4"}, 5},
          {2.02f, {"Temperature", "TemperatureTemplate1"}, 6}}},

        // Zigbee converter and gateway
        {{32890}, {{1.14f, deviceStatus, 9}}},
        {{32943}, {{1.25f, {"Area", "AreaTemplate1"}, 10}, {1.25f, {"Scene", "SceneTemplate2"}, 11}}},
    };
    return rows;
}

// Wall switches whose firmware marks a temperature sensor in its version text.
const QVector<MarkRow> &markRows()
{
    static const QVector<MarkRow> rows = {
        {{between(32804, 32806), 32835, 32844, 32851}, {"Temperature", "TemperatureTemplate0"}, 7},
    };
    return rows;
}

// Serial gateways: one tab pair per port and direction.
struct SerialPair
{
    TabSpec toBus;
    TabSpec fromBus;
};

const SerialPair rs232 = {{"RS232 To Kez-BUS", "IPPortRS232ToSBUSDlg"}, {"Kez-BUS To RS232", "IPPortSBUSToRS232Dlg"}};
const SerialPair rs485 = {{"RS485 To Kez-BUS", "IPPortRS485ToSBUSDlg"}, {"Kez-BUS To RS485", "IPPortSBUSToRS485Dlg"}};
const TabSpec waterMeter = {"Water Meter", "WaterMeterTemplate0"};
const TabSpec energyMeter = {"Energy Meter", "EnergyMeterTemplate1"};
const TabSpec solar = {"Solar", "SolarTemplate0"};
const TabSpec gatewayTime = {"Time", "TimeTemplate1"};

const QVector<TypeRange> serialGatewayTypes = {1201, 32856, 32912, 32952};

bool has(const MainPlatform &window, const TabSpec &tab)
{
    return window.findPageTab(MainPlatform::tabTitle(tab.title)) >= 0;
}

void ensure(MainPlatform &window, int index, const TabSpec &tab)
{
    window.ensurePageTab(index, tab.title, tab.pageClass);
}

bool pairComplete(const MainPlatform &window, const SerialPair &pair)
{
    return has(window, pair.toBus) && has(window, pair.fromBus);
}

void switchPair(MainPlatform &window, const SerialPair &pair, bool wanted, int index)
{
    if (wanted) {
        ensure(window, index, pair.toBus);
        ensure(window, index + 1, pair.fromBus);
    } else {
        window.removeTitledTab(pair.toBus.title);
        window.removeTitledTab(pair.fromBus.title);
    }
}

// Bits 0 and 1 of prm2 want the RS232 and the RS485 pair; the RS485 pair
// follows a complete RS232 pair or takes its place. Returns the index after
// the serial tabs that are complete pairs.
int switchSerialPairs(MainPlatform &window, uint prm2, bool settings, int first)
{
    if (settings) {
        switchPair(window, rs232, prm2 & 1u, first);
        switchPair(window, rs485, prm2 & 2u, pairComplete(window, rs232) ? first + 2 : first);
    }
    return first + (pairComplete(window, rs232) ? 2 : 0) + (pairComplete(window, rs485) ? 2 : 0);
}

void switchMeters(MainPlatform &window, bool wanted, int index)
{
    if (wanted) {
        ensure(window, index, waterMeter);
        ensure(window, index + 1, energyMeter);
    } else {
        window.removeTitledTab(energyMeter.title);
        window.removeTitledTab(waterMeter.title);
    }
}

// 1201 reports its mode in prm2: 0 all four serial tabs, 1 none (bit 0 is
// tested first), 2 only Kez-BUS To RS232.
void updateModeGateway(MainPlatform &window, int prm1, uint prm2)
{
    if (prm1 < 1)
        return;
    if (prm2 & 1u) {
        for (const TabSpec &tab : {rs232.toBus, rs232.fromBus, rs485.toBus, rs485.fromBus})
            window.removeTitledTab(tab.title);
        return;
    }
    if (prm2 & 2u) {
        for (const TabSpec &tab : {rs232.toBus, rs485.toBus, rs485.fromBus})
            window.removeTitledTab(tab.title);
        ensure(window, 1, rs232.fromBus);
        return;
    }
    ensure(window, 1, rs232.toBus);
    ensure(window, 2, rs232.fromBus);
    ensure(window, 3, rs485.toBus);
    ensure(window, 4, rs485.fromBus);
}

// 32856 reports its port flags with prm1 >= 1: bits 0 and 1 the serial pairs,
// bit 2 the meters, bit 3 the solar tab. Time, Device Status, the meters and
// Solar follow the firmware as well.
void updatePortGateway(MainPlatform &window, float version, int prm1, uint prm2)
{
    const bool settings = prm1 >= 1;
    const int n = switchSerialPairs(window, prm2, settings, 2);
    if (!(version >= 1.25f)) {
        window.keepFirstTabs(n);
        return;
    }
    ensure(window, n, gatewayTime);
    if (!(version >= 1.56f)) {
        window.keepFirstTabs(n + 1);
        return;
    }
    ensure(window, n + 1, deviceStatus);
    if (!(version >= 1.75f)) {
        window.keepFirstTabs(n + 2);
        return;
    }
    int m = n + 2;
    if (!settings) {
        // A firmware-only report keeps the meters as they are.
        m += (has(window, waterMeter) ? 1 : 0) + (has(window, energyMeter) ? 1 : 0);
        if (!(version >= 2.12f))
            window.keepFirstTabs(m);
        return;
    }
    const bool meters = prm2 & 4u;
    switchMeters(window, meters, n + 2);
    m = meters ? n + 4 : n + 2;
    if (!(version >= 2.12f)) {
        window.keepFirstTabs(m);
        return;
    }
    if (prm2 & 8u)
        ensure(window, m, solar);
    else
        window.removeTitledTab(solar.title);
}

// 32912 and 32952 report their port flags with prm1 >= 2 (bits 0 to 2 as
// above). Only 32912's Time tab follows the firmware.
void updateComGateway(MainPlatform &window, float version, int prm1, uint prm2, bool timeByVersion)
{
    const bool settings = prm1 >= 2;
    const int n = switchSerialPairs(window, prm2, settings, 1);
    if (timeByVersion) {
        if (!(version >= 1.02f)) {
            window.keepFirstTabs(n);
            return;
        }
        ensure(window, n, timeTab);
    }
    if (!settings)
        return;
    switchMeters(window, prm2 & 4u, n + 1);
}

void updateSerialGateway(MainPlatform &window, float version, int prm1, uint prm2)
{
    switch (window.deviceType) {
    case 1201:
        updateModeGateway(window, prm1, prm2);
        break;
    case 32856:
        updatePortGateway(window, version, prm1, prm2);
        break;
    case 32912:
        updateComGateway(window, version, prm1, prm2, true);
        break;
    case 32952:
        updateComGateway(window, version, prm1, prm2, false);
        break;
    default:
        break;
    }
}

void applyVersionRow(MainPlatform &window, const VersionRow &row, const QString &text, float version, int prm1,
                     uint prm2)
{
    if (prm1 >= 1) {
        for (const SettingSwitch &setting : row.switches) {
            const TabSpec &wanted = prm2 != 0 ? setting.whenSet : setting.whenClear;
            const TabSpec &unwanted = prm2 != 0 ? setting.whenClear : setting.whenSet;
            window.removeTitledTab(unwanted.title);
            ensure(window, setting.position, wanted);
        }
    }
    for (const VersionStep &step : row.steps) {
        const bool passes = version >= step.threshold
                            && (!step.textMark || text.contains(QLatin1String(step.textMark)));
        if (!passes) {
            window.keepFirstTabs(step.position);
            return;
        }
        ensure(window, step.position, step.tab);
    }
}

} // namespace

namespace TabUpdates {

void apply(MainPlatform &window, const QString &versionText, float version, int prm1, uint prm2)
{
    const int type = window.deviceType;
    for (const VersionRow &row : versionRows()) {
        if (typeIn(row.types, type)) {
            applyVersionRow(window, row, versionText, version, prm1, prm2);
            return;
        }
    }
    for (const MarkRow &row : markRows()) {
        if (typeIn(row.types, type)) {
            if (versionHasHMark(versionText))
                ensure(window, row.position, row.tab);
            else
                window.removeTitledTab(row.tab.title);
            return;
        }
    }
    if (typeIn(serialGatewayTypes, type))
        updateSerialGateway(window, version, prm1, prm2);
}

bool hasUpdater(int deviceType)
{
    for (const VersionRow &row : versionRows()) {
        if (typeIn(row.types, deviceType))
            return true;
    }
    for (const MarkRow &row : markRows()) {
        if (typeIn(row.types, deviceType))
            return true;
    }
    return typeIn(serialGatewayTypes, deviceType);
}

QStringList pageClasses()
{
    QVector<TabSpec> tabs;
    for (const VersionRow &row : versionRows()) {
        for (const VersionStep &step : row.steps)
            tabs << step.tab;
        for (const SettingSwitch &setting : row.switches)
            tabs << setting.whenSet << setting.whenClear;
    }
    for (const MarkRow &row : markRows())
        tabs << row.tab;
    tabs << rs232.toBus << rs232.fromBus << rs485.toBus << rs485.fromBus << waterMeter << energyMeter << solar
         << gatewayTime << deviceStatus << timeTab;
    QStringList classes;
    for (const TabSpec &tab : qAsConst(tabs)) {
        const QString name = QString::fromLatin1(tab.pageClass);
        if (!classes.contains(name))
            classes << name;
    }
    return classes;
}

} // namespace TabUpdates
