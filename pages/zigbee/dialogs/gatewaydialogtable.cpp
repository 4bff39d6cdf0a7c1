#include "gatewaydialogtable.h"

#include "zigbeeprojectrows.h"
#include "channellinkingdialog.h"
#include "converterkeydialog.h"
#include "disbanddialog.h"
#include "gatewayacdialog.h"
#include "gatewaycurtaindialog.h"
#include "gatewaykeydialogs.h"
#include "gatewaylightdialogs.h"
#include "gatewaylockdialog.h"
#include "gatewaysecuritydialogs.h"
#include "userprompt.h"
#include "zigbeedialogs.h"

namespace {

template<class Dialog>
GatewayDialogChoice choose(const char *name, unsigned fields)
{
    return GatewayDialogChoice{name, fields, [](QWidget *parent) { return new Dialog(parent); }};
}

constexpr unsigned nameAndNumber = EditNumber | EditComment;
constexpr unsigned switched = nameAndNumber | EditState;
constexpr unsigned dimmed = switched | EditLevel;

} // namespace

GatewayDialogChoice gatewayDialogFor(const PowerManagementRecord &, const GatewayInfo &)
{
    return choose<KezPowerManagementDlg>("KezPowerManagementDlg", switched);
}

GatewayDialogChoice gatewayDialogFor(const LightingRecord &record, const GatewayInfo &)
{
    switch (record.typeNumber()) {
    case 1105:
    case 1106:
    case 1107:
    case 1108:
    case 1124:
    case 1125: return choose<KezLightDimmerDlg>("KezLightDimmerDlg", dimmed);
    case 1110: return choose<KezLightColorDimmerDlg>("KezLightColorDimmerDlg", dimmed | EditColour);
    case 1109: return choose<KezLightTemperatureDlg>("KezLightTemperatureDlg", dimmed | EditColorTemperature);
    default: return choose<KezLightOnOffDlg>("KezLightOnOffDlg", dimmed);
    }
}

GatewayDialogChoice gatewayDialogFor(const SecurityRecord &record, const GatewayInfo &gateway)
{
    switch (record.typeNumber()) {
    case 1201: return choose<KezSecurityAlarmDlg>("KezSecurityAlarmDlg", nameAndNumber);
    case 1204:
    case 1205:
    case 1208:
    case 1209: return choose<KezSecuritySensorDlg>("KezSecuritySensorDlg", nameAndNumber | EditSensorSettings);
    case 1203:
        if (isSecondLockKind(record, gateway))
            return choose<KezSecurityLockHarvaneDlg>("KezSecurityLockHarvaneDlg", nameAndNumber);
        return choose<KezSecurityLockDlg>("KezSecurityLockDlg", nameAndNumber);
    default: return choose<KezSecurityDlg>("KezSecurityDlg", nameAndNumber);
    }
}

GatewayDialogChoice gatewayDialogFor(const CurtainRecord &, const GatewayInfo &)
{
    return choose<KezCurtainDlg>("KezCurtainDlg", dimmed | EditCurtainModes);
}

GatewayDialogChoice gatewayDialogFor(const FanTemperatureRecord &record, const GatewayInfo &)
{
    switch (record.typeNumber()) {
    case 1305:
    case 1350:
    case 1351: return GatewayDialogChoice{};
    default: return choose<KezTemperatureAirConditionerDlg>("KezTemperatureAirConditionerDlg", nameAndNumber);
    }
}

GatewayDialogChoice gatewayDialogFor(const SceneSwitchRecord &, const GatewayInfo &)
{
    return choose<KezSceneSwitchDlg>("KezSceneSwitchDlg", nameAndNumber | EditStatusReverse);
}

GatewayDialogChoice gatewayDialogFor(const EnvironmentRecord &, const GatewayInfo &)
{
    return choose<KezEnvironmentDlg>("KezEnvironmentDlg", nameAndNumber);
}

bool runGatewayDisband(const DeviceContext &gatewayContext, QWidget *parent,
                       const std::function<void(MyDialog &)> &beforeExec)
{
    KezDisbindNetworkDlg dialog(parent);
    gatewayContext.handDeviceTo(dialog);
    if (beforeExec)
        beforeExec(dialog);
    UserPrompt::exec(dialog);
    if (!dialog.disbanded())
        return false;
    zigbeeGatewayLists().clear(BusAddress{gatewayContext.subnetId, gatewayContext.deviceId});
    // The rows its reports moved are remembered for the listed devices alone.
    ZigbeeProjectRows::forgetMovedRows(BusAddress{gatewayContext.subnetId, gatewayContext.deviceId});
    return true;
}

GatewayNumberList gatewayNumberList(const GatewayInfo &gateway, DeviceCategory category)
{
    const BusAddress address = busAddressOf(gateway);
    GatewayNumberList list;
    zigbeeGatewayLists().visitNumberRange(category, [&](const auto &store) { appendNumbers(list, store, address); });
    return list;
}

DeviceContext dialogDeviceContext(const ZigbeeDialogContext &context)
{
    DeviceContext device;
    device.setDeviceContext(context.gateway.subnetId, context.gateway.deviceId, context.gateway.deviceType, context.info,
                            context.model, context.description);
    device.firmwareVersion = context.gateway.firmwareVersion;
    return device;
}

namespace {

template<class R>
void registerRecordDialog()
{
    ZigbeeDialogs<R>::add(ZigbeeDialogs<R>::anyModel,
                          [](QWidget *parent, const ZigbeeDialogContext &context, R &record) -> unsigned {
                              return execGatewayDialog(record, dialogDeviceContext(context), parent);
                          });
}

} // namespace

void registerGatewayDialogs()
{
    registerRecordDialog<PowerManagementRecord>();
    registerRecordDialog<LightingRecord>();
    registerRecordDialog<SecurityRecord>();
    registerRecordDialog<CurtainRecord>();
    registerRecordDialog<FanTemperatureRecord>();
    registerRecordDialog<SceneSwitchRecord>();
    registerRecordDialog<EnvironmentRecord>();
    // The converter's remote keys.
    ZigbeeDialogs<ConverterKeyRecord>::add(ZigbeeDialogs<ConverterKeyRecord>::anyModel, execRemoteKeyDialog);
    ZigbeeNetworkDialogs &network = ZigbeeNetworkDialogs::instance();
    network.disband = [](QWidget *parent, const ZigbeeDialogContext &context) {
        return runGatewayDisband(dialogDeviceContext(context), parent);
    };
    network.channelLinking = [](QWidget *parent, const ZigbeeDialogContext &context) {
        KezChannelLinkingDlg dialog(parent);
        dialogDeviceContext(context).handDeviceTo(dialog);
        dialog.initDevice();
        UserPrompt::exec(dialog);
    };
}
