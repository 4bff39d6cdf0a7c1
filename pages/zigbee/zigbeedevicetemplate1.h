#pragma once

#include "categorytables.h"
#include "devicepage.h"
#include "gatewayrecords.h"
#include "zigbeedialogs.h"

#include <QHostAddress>
#include <QVector>

class JoinWindowBlock;
class QPushButton;

// The "Zigbee Device" tab of the Zigbee gateways: the end devices of the
// gateway in nine category tables, kept current from the gateway's reports,
// its join window, deletes, battery refreshes and the device dialogs.
class ZigbeeDeviceTemplate1 : public DevicePage
{
    Q_OBJECT

public:
    // The jobs by number.
    enum GatewayPageJob {
        ReadAll = 1,
        ReadCategory = 2,
        OpenCloseJoinWindow = 3,
        DeleteSelectedByAddress = 4,
        DeleteSelectedByRecordNO = 5,
        RefreshDeviceBatteryInfo = 6,
    };

    explicit ZigbeeDeviceTemplate1(QWidget *parent = nullptr);

    void refresh() override;

    // The categories in the order of the radio buttons.
    static DeviceCategory categoryAt(int index);
    static int indexOf(DeviceCategory category);

    CategoryTables *categoryTables() const { return tables; }
    JoinWindowBlock *joinWindow() const { return join; }
    bool isCategoryRead(int index) const { return categoryRead.value(index); }
    // The gateway as the GUI thread knows it.
    GatewayInfo gateway() const;
    // The texts of the menu the checked category's table offers.
    QStringList tableMenuTexts() const;

    // The numbers a dialog must not give its record.
    QList<UsedNumberEntry> usedNumbers(DeviceCategory category) const;

signals:
    void signalsUpdateList();
    void signalsOpenCloseJoinWindow(bool open);

public slots:
    void dataIsComming(QByteArray recv_data, QHostAddress addr);
    void slotsUpdateList();
    void setDlgChanged();
    void setResetDlgResource();
    // "Read Status From Converter" and the page menu's refresh entry.
    void rereadCategory();
    void onDeleteSelectedByAddress();
    void onDeleteSelectedByRecordNO();
    void onRefreshDeviceBatteryInfo();
    void onOtaUpgrade();
    void onRotUpgrade();
    void pushButtonClearNewDevicesColor_clicked();
    void pushButtonClearChangingDevicesColor_clicked();
    void pushButtonDisbindZigbeeNetwork_clicked();
    void pushButtonChannelLinking_clicked();
    void openRow(int index, int recordNo);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void captureInputs(int job) override;

private:
    void readAllStep();
    bool readSelectedCategory();
    void openCloseJoinWindow();
    void deleteSelected(bool byAddress);
    void refreshBattery();
    void showTableMenu(int index);
    void rowUpdated(DeviceCategory category, int recordNo, bool changing);
    void refreshRotStates();
    template <class Record>
    void openRecordDialog(int index, int recordNo);
    void openRot(int recordNo);
    ZigbeeDialogContext dialogContext(DeviceCategory category) const;

    CategoryTables *tables;
    JoinWindowBlock *join;
    QPushButton *disband;
    QPushButton *readStatus;
    QPushButton *channelLinking;
    QPushButton *clearNew;
    QPushButton *clearChanging;
    QVector<bool> categoryRead;

    // Taken when a job starts (GUI thread).
    int jobCategory = -1;
    QVector<SelectedRow> jobRows;
    bool jobJoinOpen = false;
};
