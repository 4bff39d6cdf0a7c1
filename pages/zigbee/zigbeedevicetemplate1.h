#pragma once

#include "gatewayrecords.h"
#include "zigbeedialogs.h"
#include "zigbeepageframe.h"

struct GatewayReportOutcome;

// The "Zigbee Device" tab of the Zigbee gateways: the end devices of the
// gateway in nine category tables, kept current from the gateway's reports,
// its join window, deletes, battery refreshes and the device dialogs.
class ZigbeeDeviceTemplate1 : public ZigbeeDevicePage
{
    Q_OBJECT

public:
    // The page's own jobs by number, after the shared ones.
    enum GatewayPageJob {
        ReadCategory = ReadChecked,
        DeleteSelectedByAddress = 4,
        DeleteSelectedByRecordNO = 5,
        RefreshDeviceBatteryInfo = 6,
    };

    explicit ZigbeeDeviceTemplate1(QWidget *parent = nullptr);
    // A delete, by address or by record number, writes the gateway.
    bool jobSaves(int number) const override
    {
        return number == DeleteSelectedByAddress || number == DeleteSelectedByRecordNO
               || ZigbeeDevicePage::jobSaves(number);
    }

    void refresh() override;

    // The categories in the order of the radio buttons.
    static DeviceCategory categoryAt(int index);
    static int indexOf(DeviceCategory category);

    bool isCategoryRead(int index) const { return isLoaded(index); }
    // The gateway as the GUI thread knows it.
    GatewayInfo gateway() const { return joinInfo(); }
    // The texts of the menu the checked category's table offers.
    QStringList tableMenuTexts() const;

    // The numbers a dialog must not give its record.
    QList<UsedNumberEntry> usedNumbers(DeviceCategory category) const;

public slots:
    void slotsUpdateList() override;
    void setDlgChanged() override;
    void setResetDlgResource() override;
    // "Read Status From Converter" and the page menu's refresh entry.
    void rereadCategory();
    void onDeleteSelectedByAddress();
    void onDeleteSelectedByRecordNO();
    void onRefreshDeviceBatteryInfo();
    void onOtaUpgrade();
    void onRotUpgrade();
    void pushButtonDisbindZigbeeNetwork_clicked() override;
    void pushButtonChannelLinking_clicked() override;
    void openRow(int index, int recordNo) override;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void takeReply(const ZigbeeReply &reply) override;
    void clearMarks(bool changing) override;
    std::optional<SelectedRow> listedRow(int index, const BusAddress &owner, int recordNo) const override;

private:
    void readAllStep();
    bool readSelectedCategory();
    void deleteSelected(bool byAddress);
    void refreshBattery();
    void showTableMenu(int index);
    // The row of the device listed as listedNo now shows its record recordNo.
    void rowUpdated(DeviceCategory category, int listedNo, int recordNo, bool changing);
    // A report gave a listed device another number: its project row follows.
    void moveRenumberedRow(const GatewayReportOutcome &outcome);
    void refreshRotStates();
    template <class Record>
    void openRecordDialog(int index, int recordNo);
    void openRot(int recordNo);
    ZigbeeDialogContext dialogContext(DeviceCategory category) const;
};
