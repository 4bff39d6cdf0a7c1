#pragma once

#include "tabledialogframe.h"

class QCheckBox;

// The eight external app addresses of a push alarm device, edited one row at
// a time, with the status, subnet ID or device ID copied to every row when
// asked. Save writes each slot that differs from the page's table and puts
// what the device took back into it.
class PushAlarmAppDlg : public TableDialogFrame
{
    Q_OBJECT

public:
    explicit PushAlarmAppDlg(QWidget *parent = nullptr);

    // Reads what the opener set (device, srcTable); called once, before exec().
    void initDevice();
    // Whether the user changed a field of the row (or a synchronised copy did).
    bool rowChanged(int row) const;

    QCheckBox *checkBoxSyncStatus;
    QCheckBox *checkBoxSyncSubnet;
    QCheckBox *checkBoxSyncDevice;

protected:
    void openRowEditors(int row) override;
    void comboPicked(int column, int index) override;
    void textEdited(int column, const QString &value) override;
    bool rowLeftAsRead(int row) const override;
    QByteArray rowContent(int row) override;

private:
    enum Column { SnColumn, StatusColumn, SubnetColumn, DeviceColumn, CommentColumn };
    void copyToOtherRows(int column, const QString &text);
};
