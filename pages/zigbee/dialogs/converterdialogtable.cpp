/*
 * Connects converter records to the dialogs that edit them and fills the converter's disband and
 * channel linking entries. Registration opens nothing: it stores one callable for each record type
 * and model code. When the page calls one, openDialog builds the dialog, lets it work on a copy of
 * the record, copies the result back and returns the bits of the fields to take over. The number
 * list a dialog checks against is gathered at that moment, so it reflects the lists as they stand
 * then.
 */
#include "converterdialogtable.h"

#include "channellinkingdialog.h"
#include "converterdevicedialogs.h"
#include "converterlists.h"
#include "disbanddialog.h"
#include "gatewaydialogtable.h"
#include "userprompt.h"

namespace {

// Runs Dialog modally on a copy of record and leaves the copy in record:
// the fields it hands back.
template <class Dialog, class R>
unsigned openDialog(QWidget *parent, const ZigbeeDialogContext &context, R &record, unsigned fields)
{
    Dialog dialog(parent);
    dialogDeviceContext(context).handDeviceTo(dialog);
    dialog.record = record;
    dialog.setNumberList(converterNumberList(ConverterInfo::of(context.gateway), R::kind));
    // The device, record and number list are all in place before the load, so it can use them.
    dialog.loadDeviceRecord();
    UserPrompt::exec(dialog);
    record = dialog.record;
    // The bits are the same however the dialog was closed; only the values in record tell whether
    // something changed.
    return fields;
}

template <class Dialog, class R>
void add(int modelCode, unsigned fields)
{
    // fields is captured by value because the stored callable outlives this call.
    ZigbeeDialogs<R>::add(modelCode, [fields](QWidget *parent, const ZigbeeDialogContext &context, R &record) {
        return openDialog<Dialog>(parent, context, record, fields);
    });
}

constexpr unsigned nameAndNumber = ConverterEditNumber | ConverterEditComment;

} // namespace

GatewayNumberList converterNumberList(const ConverterInfo &converter, ConverterKind kind)
{
    const BusAddress address = busAddressOf(converter);
    GatewayNumberList list;
    // The visitor is generic so that stores of different record types can feed the same list.
    zigbeeConverterLists().visitNumberRange(
        kind, [&](const auto &store, bool otherKind) { appendNumbers(list, store, address, otherKind); });
    return list;
}

void registerConverterDialogs()
{
    // Lights by their device type: 0x11 on/off ... 0x14 colour temperature.
    constexpr unsigned light = nameAndNumber | ConverterEditLightState | ConverterEditRestore;
    add<ZigbeeLightOnOffDlg, ConverterLightRecord>(0x11, light);
    add<ZigbeeLightDimmerDlg, ConverterLightRecord>(0x12, light);
    add<ZigbeeLightColorDimmerDlg, ConverterLightRecord>(0x13, light);
    add<ZigbeeLightTemperatureDlg, ConverterLightRecord>(0x14, light);
    add<ZigbeeCurtainDlg, ConverterCurtainRecord>(ZigbeeDialogs<ConverterCurtainRecord>::anyModel,
                                                  nameAndNumber | ConverterEditCurtainLevel);
    add<ZigbeeSecuritySensorDlg, ConverterSensorRecord>(
        ZigbeeDialogs<ConverterSensorRecord>::anyModel,
        nameAndNumber | ConverterEditSecurity | ConverterEditSensorStatus);
    // The remote keys' dialog is registered with the gateway's (registerGatewayDialogs).

    ZigbeeNetworkDialogs &network = ZigbeeNetworkDialogs::instance(ZigbeeFamily::converter);
    network.disband = [](QWidget *parent, const ZigbeeDialogContext &context) {
        ZigbeeDisbindNetworkDlg dialog(parent);
        dialogDeviceContext(context).handDeviceTo(dialog);
        UserPrompt::exec(dialog);
        // Read after the modal loop ends, while the dialog still exists.
        return dialog.disbanded();
    };
    network.channelLinking = [](QWidget *parent, const ZigbeeDialogContext &context) {
        ZigbeeChannelLinkingDlg dialog(parent);
        dialogDeviceContext(context).handDeviceTo(dialog);
        dialog.initConverter();
        UserPrompt::exec(dialog);
    };
}
