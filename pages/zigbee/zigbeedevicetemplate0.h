#pragma once

#include "categorytables.h"
#include "converterrecords.h"
#include "devicepage.h"
#include "zigbeedialogs.h"

#include <QHostAddress>
#include <QVector>

class JoinWindowBlock;
class QLabel;
class QPushButton;

// The "Zigbee Device" tab of the Zigbee converter: its lights, curtains,
// security sensors, remote keys and other devices in five tables, kept
// current from the converter's reports, its join window, deletes and the
// device dialogs.
class ZigbeeDeviceTemplate0 : public DevicePage
{
    Q_OBJECT

public:
    // The jobs by number.
    enum ConverterPageJob {
        ReadAll = 1,
        ReadKind = 2,
        OpenCloseJoinWindow = 3,
        DeleteSelected = 4,
        ReadStatus = 5,
    };

    explicit ZigbeeDeviceTemplate0(QWidget *parent = nullptr);

    void refresh() override;

    // The kinds in the order of the radio buttons.
    static ConverterKind kindAt(int index);
    static int indexOf(ConverterKind kind);

    CategoryTables *categoryTables() const { return tables; }
    JoinWindowBlock *joinWindow() const { return join; }
    QPushButton *readStatusButton() const { return readStatus; }
    QPushButton *channelLinkingButton() const { return channelLinking; }
    // Shown while the remote keys are the selected kind.
    QLabel *remoteKeyPicture() const { return remoteKey; }
    bool isKindLoaded(int index) const { return kindLoaded.value(index); }
    // The converter as the GUI thread knows it.
    ConverterInfo converter() const;
    // The converter as the join window takes it (the page counts its window).
    GatewayInfo joinInfo() const;

signals:
    void signalsUpdateList();
    void signalsOpenCloseJoinWindow(bool open);

public slots:
    void dataIsComming(QByteArray recv_data, QHostAddress addr);
    void setDlgChanged();
    void setResetDlgResource();
    void slotsUpdateList();
    // The page menu's refresh: the status of the selected kind (unknown devices: read again).
    void onRefresh();
    void onDeleteSelected();
    void pushButtonReadStatusFromConverter_clicked();
    void pushButtonClearNewDevicesColor_clicked();
    void pushButtonClearChangingDevicesColor_clicked();
    void pushButtonDisbindZigbeeNetwork_clicked();
    void pushButtonChannelLinking_clicked();
    void openRow(int index, int recordNo);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void captureInputs(int job) override;

private:
    void kindSelected();
    void readSelectedKindRecords();
    void readSelectedKindStatus();
    void openCloseJoinWindow();
    void deleteSelected();
    void queryJoinWindowState();
    void showTableMenu(int index);
    void updateDeviceRow(ConverterKind kind, int recordNo, bool changed);
    ConverterInfo jobConverter() const;
    ZigbeeDialogContext dialogContext() const;
    template <class Record>
    void openRecordDialog(int index, int recordNo);

    CategoryTables *tables;
    JoinWindowBlock *join;
    QPushButton *disband;
    QPushButton *readStatus;
    QPushButton *channelLinking;
    QPushButton *clearNew;
    QPushButton *clearChanging;
    QLabel *remoteKey;
    QVector<bool> kindLoaded;

    // Taken when a job starts (GUI thread).
    int jobKind = -1;
    QVector<SelectedRow> jobRows;
    bool jobJoinOpen = false;
};
