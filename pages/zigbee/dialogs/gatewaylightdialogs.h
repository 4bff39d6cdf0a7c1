#pragma once

#include "dialogread.h"
#include "gatewaydevicedialog.h"
#include "heldvalue.h"
#include "lightcontrolpanel.h"

#include <atomic>

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class ThreadComboBox;

// What the light dialogs read and store of a record: the power-management
// record has only the on/off state.
struct LightValues
{
    bool on = false;
    int level = 0;
    int hue = 0;
    int saturation = 0;
    float kelvin = 0;
    bool operator==(const LightValues &other) const
    {
        return on == other.on && level == other.level && hue == other.hue && saturation == other.saturation
               && kelvin == other.kelvin;
    }
};
LightValues lightValuesOf(const LightingRecord &record);
LightValues lightValuesOf(const PowerManagementRecord &record);
// A confirmed control send: what of it the record keeps, by the light's kind.
void storeLightValues(LightingRecord &record, const LightValues &values);
void storeLightValues(PowerManagementRecord &record, const LightValues &values);

// A light's project room: "Room:" with "N/A" first; room 0 (the homepage)
// only where the homepage's light limit is kept.
struct LightRoomChoice
{
    ThreadComboBox *roomCombo = nullptr;
    bool homepage = false;
    int pendingRoom = -1;
    RowChoice picked;

    void build(QWidget *parent, QGridLayout *grid, int row, bool withHomepage);
    void load(int subnetId, int deviceId, int channel);
    // Why a save may not start (empty: it may): a room without a comment.
    QString refusal(bool commentEmpty) const;
    // Worker thread, before the save's first byte goes: why the project, as
    // the saves before this one left it, refuses the room taken (empty: it
    // may go): the homepage picked for a room row beside the light's own
    // homepage tile, or one light too many on the homepage.
    QString projectRefusal(int subnetId, int deviceId, int oldChannel, int newChannel) const;
    // GUI thread, as a save starts.
    void take();
    // The row of a save: the room taken, and whether the user picked it.
    template<class Row>
    Row row(Row base) const
    {
        base.roomId = pendingRoom;
        base.roomPicked = picked.picked();
        base.homepageOffered = homepage;
        return base;
    }
    // Worker thread, after the project took the row.
    void saved(QObject *context) { picked.saved(context); }
};

// The switched and dimmed loads of a gateway: the frame with a room, the
// control group and the power-on status. Save sends kind 0 and keeps the
// project's light row; a control send (kind 1) switches or dims at once.
class GatewayLightDialog : public GatewayDeviceDialog
{
    Q_OBJECT

public:
    enum class Load { PowerManagement, OnOff, Dimmer, Colour, Temperature };

    LightControlPanel *controlPanel = nullptr;
    LightRoomChoice room;
    ThreadComboBox *&roomCombo = room.roomCombo;
    QGroupBox *powerOnGroup = nullptr;
    QButtonGroup *powerOnButtons = nullptr;
    // A status no radio names, said as read beside them.
    QLabel *powerOnSaid = nullptr;
    QPushButton *powerOnSave = nullptr;

    static const BusOperation readPowerOn;
    static const BusOperation savePowerOn;
    // Wire values of the power-on choices, by button id.
    static const Field powerOnField;

    bool powerOnSupported() const;
    void loadDeviceRecord() override;

public slots:
    void refresh() override;
    void pushButtonPowerOnStatus_clicked();

protected:
    GatewayLightDialog(Load load, QWidget *parent);

    virtual LightValues recordLight() = 0;
    // The values the opener's list holds for the light (a report may have
    // changed them); the record's where the list does not hold it.
    virtual LightValues listedLight() = 0;
    virtual void storeLight(const LightValues &values) = 0;
    void takeReportedState() override;

    bool acceptSave(int kind) override;
    QString projectRefusal(const PendingSave &sent) override;
    bool sendsSavedIdentity(int kind) const override { return kind == 1; }
    std::optional<ZigbeeProjectRows::RowKind> projectRowKind(int kind) const override
    {
        return kind == 0 ? std::optional<ZigbeeProjectRows::RowKind>(ZigbeeProjectRows::RowKind::Light) : std::nullopt;
    }
    QByteArray tailBytes(int kind) override;
    bool saved(const PendingSave &sent) override;
    void runJob(int number) override;

private:
    void readPowerOnStatus();
    void writePowerOnStatus();

    Load load;
    int pendingPowerOn = 0;
    int pendingPowerOnId = 0;
    // The byte the device holds, as read and last saved, and the choice it
    // showed as: left on (or set back to) that choice, a Save sends the
    // byte, also one no choice names (GUI thread).
    HeldValue powerOnHeld;
    quint64 pendingPowerOnSerial = 0;
    LightValues pendingLight;
    // What the list held for the light when the record was loaded.
    LightValues listedLightAtRecord;
    // The radios show it: no input before a good read, and nothing is
    // written over a value that was never read.
    DialogRead powerOnRead;
};

template<class R>
class GatewayLightRecordDialog : public GatewayRecordDialog<GatewayLightDialog, R>
{
protected:
    GatewayLightRecordDialog(GatewayLightDialog::Load load, QWidget *parent)
        : GatewayRecordDialog<GatewayLightDialog, R>(load, parent)
    {
    }
    LightValues recordLight() override { return lightValuesOf(this->record); }
    LightValues listedLight() override
    {
        LightValues values = recordLight();
        visitListed(this->record, this->recordLists(), [&values](const R &listed) { values = lightValuesOf(listed); });
        return values;
    }
    void storeLight(const LightValues &values) override
    {
        storeLightValues(this->record, values);
    }
};

class KezPowerManagementDlg : public DialogOfKind<GatewayLightRecordDialog<PowerManagementRecord>, GatewayLightDialog::Load::PowerManagement>
{
    Q_OBJECT
public:
    using DialogOfKind::DialogOfKind;
};

class KezLightOnOffDlg : public DialogOfKind<GatewayLightRecordDialog<LightingRecord>, GatewayLightDialog::Load::OnOff>
{
    Q_OBJECT
public:
    using DialogOfKind::DialogOfKind;
};

class KezLightDimmerDlg : public DialogOfKind<GatewayLightRecordDialog<LightingRecord>, GatewayLightDialog::Load::Dimmer>
{
    Q_OBJECT
public:
    using DialogOfKind::DialogOfKind;
};

class KezLightColorDimmerDlg : public DialogOfKind<GatewayLightRecordDialog<LightingRecord>, GatewayLightDialog::Load::Colour>
{
    Q_OBJECT
public:
    using DialogOfKind::DialogOfKind;
};

class KezLightTemperatureDlg : public DialogOfKind<GatewayLightRecordDialog<LightingRecord>, GatewayLightDialog::Load::Temperature>
{
    Q_OBJECT
public:
    using DialogOfKind::DialogOfKind;
};
