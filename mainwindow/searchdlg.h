#pragma once

#include "mydialog.h"

#include <QList>
#include <QPair>

class QCloseEvent;
class QLineEdit;
class QPushButton;
class SortTableWidget;
class ThreadComboBox;
class ThreadLabel;

// Finds the devices on the bus (one broadcast, a range of one subnet, or one
// address) and, with "Add All", makes the result the device list: tbl_online
// is replaced and the dialog is accepted. Any other way out is Rejected.
class SearchDlg : public MyDialog
{
    Q_OBJECT

public:
    enum Job { JobFast = 1, JobAdvanced = 2, JobManual = 3 };

    explicit SearchDlg(QWidget *parent = nullptr);

    void run() override;
    void setBusy(bool busy) override;
    void reject() override;

    // For the opener and tests.
    SortTableWidget *resultTable() const { return table; }
    ThreadComboBox *subnetCombo() const { return subnets; }
    QLineEdit *firstIdField() const { return firstId; }
    QLineEdit *lastIdField() const { return lastId; }
    QLineEdit *manualSubnetField() const { return manualSubnet; }
    QLineEdit *manualDeviceField() const { return manualDevice; }
    ThreadLabel *totalLabel() const { return total; }
    QPushButton *stopButton() const { return stop; }
    bool hasPendingDevices() const { return devicesPending; }

public slots:
    void addItem(ushort type, uchar subnetId, uchar devId, QString remark);
    void textChanged(QString text);
    void editingFinished();
    void pushButtonFastSearch_clicked();
    void pushButtonAdvancedSearch_clicked();
    void pushButtonManualSearch_clicked();
    void pushButtonSubnet_clicked();
    void pushButtonStopSearch_clicked();
    void pushButtonAddAll_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void parseSearchReply();
    bool seenBefore(uchar subnetId, uchar devId);
    void fillSubnetCombo();
    void createResultTable();
    void mergeUnfoundDevices();
    void startListing(int jobNumber);

    ThreadComboBox *subnets;
    QLineEdit *firstId;
    QLineEdit *lastId;
    QLineEdit *manualSubnet;
    QLineEdit *manualDevice;
    ThreadLabel *total;
    SortTableWidget *table;
    QPushButton *stop;

    QList<QPair<uchar, uchar>> seenAddresses;
    bool devicesPending = false;
    bool lastSearchWasFast = false;

    // Taken on the GUI thread when a job starts; the job reads only these.
    int searchSubnet = 0;
    int searchFirst = 0;
    int searchLast = 0;
    // Rows of a search that was stopped may still be on their way: they
    // carry the listing they belong to and a newer listing drops them.
    int listing = 0;
};
