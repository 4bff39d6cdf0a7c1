#pragma once

#include "daliops.h"
#include "devicepage.h"

class MultiListCtrl;
class QPushButton;
class QTableWidgetItem;
class ThreadLabel;

// The "Dali Device" dialog the control page opens after a scan for new
// devices: the gateway's devices beside those the scan found, by long
// address, with their short addresses. The installer gives devices short
// addresses and saves them, makes one blink, or deletes one the gateway
// holds. saved() tells the control page that the gateway was changed.
class DaliHMLDlg : public DevicePage
{
    Q_OBJECT

public:
    explicit DaliHMLDlg(QWidget *parent = nullptr);

    // The lists of the control page, read by fillDeviceTable only.
    void setLists(const Dali::DeviceList *information, const Dali::DeviceList *found);
    const Dali::DeviceList *informationList() const { return information; }
    const Dali::DeviceList *foundList() const { return found; }
    void fillDeviceTable();

    bool saved() const { return savedFlag; }
    bool hasChanges() const { return dataChanged; }
    MultiListCtrl *table() const { return daliTableWidget; }
    // The choices of the row's Short Address editor.
    QStringList shortAddressChoices(int row) const;

    static QString longAddressText(const Dali::DeviceEntry &entry);
    static QString shortAddressText(int shortAddress);

    void setBusy(bool busy) override;

public slots:
    void daliTableWidgetItemClicked(QTableWidgetItem *item);
    void cellWidgetComboBoxCurrentIndexChanged();
    void pushButtonOk_clicked();
    void pushButtonIndentify_clicked();
    void pushButtonStop_clicked();
    void onDelete();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool closeKeptForChanges() override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void captureInputs(int job) override;

    MultiListCtrl *daliTableWidget;
    ThreadLabel *labelTotal;
    ThreadLabel *labelLamp;
    QPushButton *pushButtonIndentify;
    QPushButton *pushButtonOk;
    QPushButton *pushButtonStop;

private:
    enum Jobs { SaveJob = 1, IdentifyJob, DeleteJob };
    struct Row
    {
        int index = -1;
        QString shortText;
        Dali::DeviceEntry entry;
    };

    void appendRow(const QString &status, const QString &icon, const Dali::DeviceEntry &entry);
    QString shortTextOf(int row) const;
    // Whether the short address shown in row goes out on a Save.
    bool shortAddressPicked(int row, const QString &shown) const;
    Dali::DeviceEntry entryOf(int row) const;
    bool closeSelectedEditors();
    // The table has rows and one is selected; else says why not.
    bool rowChosen(const QString &noSelection);
    void saveAddresses();
    void identify();
    void deleteDevice();
    bool pause();
    void showLamp(const QString &icon);

    const Dali::DeviceList *information = nullptr;
    const Dali::DeviceList *found = nullptr;
    int selectedRow = -1;
    QStringList shownShortAddresses;
    bool dataChanged = false;
    bool savedFlag = false;
    // Taken when a job starts.
    QVector<Row> changedRows;
    Row jobRow;
};
