#pragma once

#include "tabledialogframe.h"

// The table dialogs of the security module's Bypass and Vacation tabs: the
// rows of one area, edited in place and written one changed row at a time.

// The bypass records of an area: status, subnet, device and parameter.
class BypassCommandDlg : public TableDialogFrame
{
    Q_OBJECT

public:
    explicit BypassCommandDlg(QWidget *parent = nullptr);

    QString areaText;
    void initDevice();

protected:
    void openRowEditors(int row) override;
    void comboPicked(int column, int index) override;
    void textEdited(int column, const QString &value) override;
    QByteArray rowContent(int row) override;

private:
    QCheckBox *syncStatus;
    QCheckBox *syncPrm1;
    QCheckBox *syncSubnet;
    QCheckBox *syncDevice;
};

// The bypass list of a Zigbee gateway, one record of the area: [area, auto
// bypass, 16 entries of status, subnet, device, parameter]. The rows shown
// are put in place in the entries as the tab read them, and the record goes
// out whole; the tab takes the entries back after a save.
class ZigbeeBypassCommandDlg : public BypassCommandDlg
{
    Q_OBJECT

public:
    explicit ZigbeeBypassCommandDlg(QWidget *parent = nullptr);

    // The auto bypass byte the record goes out with (the tab's read, or 0
    // or 1 as its box now shows).
    quint8 autoBypass = 0;
    QByteArray bypassEntries;

    // What the tab calls after setting the members.
    void loadCommands();

protected:
    QByteArray rowContent(int row) override;
};

// The eight vacation periods of an area: start, end and status.
class VacationCommandDlg : public TableDialogFrame
{
    Q_OBJECT

public:
    explicit VacationCommandDlg(QWidget *parent = nullptr);

    QString areaText;
    void initDevice();

public slots:
    void cellWidgetTimeCtrlExValueChanged(int column, QString value);

protected:
    void openRowEditors(int row) override;
    void comboPicked(int column, int index) override;
    // A period the user changed nothing of is not written.
    bool rowLeftAsRead(int row) const override;
    QByteArray rowContent(int row) override;

private:
    QCheckBox *syncStart;
    QCheckBox *syncEnd;
    QCheckBox *syncStatus;
};
