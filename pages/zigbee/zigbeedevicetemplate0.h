#pragma once

#include "converterrecords.h"
#include "zigbeedialogs.h"
#include "zigbeepageframe.h"

class QLabel;
struct ConverterReportOutcome;

// The "Zigbee Device" tab of the Zigbee converter: its lights, curtains,
// security sensors, remote keys and other devices in five tables, kept
// current from the converter's reports, its join window, deletes and the
// device dialogs.
class ZigbeeDeviceTemplate0 : public ZigbeeDevicePage
{
    Q_OBJECT

public:
    // The page's own jobs by number, after the shared ones.
    enum ConverterPageJob {
        ReadKind = ReadChecked,
        DeleteSelected = 4,
        ReadStatus = 5,
    };

    explicit ZigbeeDeviceTemplate0(QWidget *parent = nullptr);
    // The delete writes the converter.
    bool jobSaves(int number) const override { return number == DeleteSelected || ZigbeeDevicePage::jobSaves(number); }

    void refresh() override;

    // The kinds in the order of the radio buttons.
    static ConverterKind kindAt(int index);
    static int indexOf(ConverterKind kind);

    QPushButton *readStatusButton() const { return readStatus; }
    QPushButton *channelLinkingButton() const { return channelLinking; }
    // Shown while the remote keys are the selected kind.
    QLabel *remoteKeyPicture() const { return remoteKey; }
    bool isKindLoaded(int index) const { return isLoaded(index); }
    // The converter as the GUI thread knows it.
    ConverterInfo converter() const;

public slots:
    void setResetDlgResource() override;
    void slotsUpdateList() override;
    // The page menu's refresh: the status of the selected kind (unknown devices: read again).
    void onRefresh();
    void onDeleteSelected();
    void pushButtonReadStatusFromConverter_clicked();
    void pushButtonDisbindZigbeeNetwork_clicked() override;
    void pushButtonChannelLinking_clicked() override;
    void openRow(int index, int recordNo) override;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void takeReply(const ZigbeeReply &reply) override;
    void clearMarks(bool changing) override;
    std::optional<SelectedRow> listedRow(int index, const BusAddress &owner, int recordNo) const override;

    // The kind's buttons shown, then its status read or shown.
    void categoryPicked() override { kindSelected(); }

private:
    void kindSelected();
    void readSelectedKindRecords();
    void readSelectedKindStatus();
    void deleteSelected();
    void showTableMenu(int index);
    void updateDeviceRow(ConverterKind kind, int recordNo, bool changed);
    // A report gave a listed device another number: its project row follows.
    void moveRenumberedRow(const ConverterReportOutcome &outcome);
    ConverterInfo jobConverter() const;
    ZigbeeDialogContext dialogContext() const;
    template <class Record>
    void openRecordDialog(int index, int recordNo);

    QLabel *remoteKey;
};
