#pragma once

#include "gatewaydevicedialog.h"
#include "gatewaylists.h"
#include "userprompt.h"
#include "zigbeedialogs.h"

#include <QPointer>

#include <functional>
#include <memory>

class QWidget;

// Which dialog a gateway device's row opens, by category and model code, and
// which fields of its record the dialog hands back (GatewayEditField). The
// gateway page asks gatewayDialogFor with the row's record, then runs it
// with runGatewayDialog.
struct GatewayDialogChoice
{
    const char *className = nullptr;   // null: the row opens nothing
    unsigned writeBack = 0;
    std::function<GatewayDeviceDialog *(QWidget *parent)> create;

    explicit operator bool() const { return bool(create); }
};

GatewayDialogChoice gatewayDialogFor(const PowerManagementRecord &record, const GatewayInfo &gateway);
GatewayDialogChoice gatewayDialogFor(const LightingRecord &record, const GatewayInfo &gateway);
GatewayDialogChoice gatewayDialogFor(const SecurityRecord &record, const GatewayInfo &gateway);
GatewayDialogChoice gatewayDialogFor(const CurtainRecord &record, const GatewayInfo &gateway);
GatewayDialogChoice gatewayDialogFor(const FanTemperatureRecord &record, const GatewayInfo &gateway);
GatewayDialogChoice gatewayDialogFor(const SceneSwitchRecord &record, const GatewayInfo &gateway);
GatewayDialogChoice gatewayDialogFor(const EnvironmentRecord &record, const GatewayInfo &gateway);

// The numbers a dialog checks against: lights, power management and curtains
// share one list; every other category has its own (locks and sirens among
// the security devices).
GatewayNumberList gatewayNumberList(const GatewayInfo &gateway, DeviceCategory category);

// Runs the disband dialog for the gateway; after a disband the gateway's
// lists (only this gateway's) are emptied. True when it disbanded.
bool runGatewayDisband(const DeviceContext &gatewayContext, QWidget *parent,
                       const std::function<void(MyDialog &)> &beforeExec = {});

// Opens the dialog of record modally on parent's stack with the gateway's
// context and leaves the dialog's record in record. The fields the dialog
// hands back (GatewayEditField); 0 when the row opens no dialog.
template<class R>
unsigned execGatewayDialog(R &record, const DeviceContext &gatewayContext, QWidget *parent,
                           const std::function<void(GatewayDeviceDialog &)> &beforeExec = {})
{
    const GatewayInfo gateway = GatewayInfo::of(gatewayContext);
    const GatewayDialogChoice choice = gatewayDialogFor(record, gateway);
    if (!choice)
        return 0;
    // A child of parent's window, which may be deleted while the dialog runs:
    // guarded, and freed here only while it still exists.
    QPointer<GatewayDeviceDialog> dialog = choice.create(parent);
    gatewayContext.handDeviceTo(*dialog);
    *dialog->template recordAs<R>() = record;
    dialog->setNumberList(gatewayNumberList(gateway, R::category));
    dialog->loadDeviceRecord();
    if (beforeExec)
        beforeExec(*dialog);
    UserPrompt::exec(*dialog);
    if (!dialog)
        return 0;
    record = *dialog->template recordAs<R>();
    delete dialog.data();
    return choice.writeBack;
}

// As execGatewayDialog, then hands the edited fields back into the
// program-wide list. False when the row opens no dialog.
template<class R>
bool runGatewayDialog(const R &record, const DeviceContext &gatewayContext, QWidget *parent,
                      const std::function<void(GatewayDeviceDialog &)> &beforeExec = {})
{
    R edited = record;
    const GatewayDialogChoice choice = gatewayDialogFor(record, GatewayInfo::of(gatewayContext));
    if (!choice)
        return false;
    const unsigned writeBack = execGatewayDialog(edited, gatewayContext, parent, beforeExec);
    DeviceListStore<R> *store = nullptr;
    zigbeeGatewayLists().visit(R::category, [&store](auto &s) {
        using Store = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<Store, DeviceListStore<R>>)
            store = &s;
    });
    if (store)
        writeBackRecord(*store, BusAddress{gatewayContext.subnetId, gatewayContext.deviceId}, edited, writeBack);
    return true;
}

// The device a page hands its dialogs, from what it gives the dialog tables.
DeviceContext dialogDeviceContext(const ZigbeeDialogContext &context);

// Plugs these dialogs, disband and channel linking into the gateway page's
// dialog tables (once, at start).
void registerGatewayDialogs();
