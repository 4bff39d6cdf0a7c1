#pragma once

#include "securitytabpage.h"

#include <atomic>

class QAbstractButton;
class QButtonGroup;
class QPushButton;
class QRadioButton;

// The security module's tabs: each states its actions, its list and its
// settings on the shared frame.

class SecurityBasicDlg : public SecurityTabPage
{
    Q_OBJECT
public:
    explicit SecurityBasicDlg(QWidget *parent = nullptr);
    // The delay setting of the area: the same record on the module and on
    // the Zigbee gateways with a security function.
    static Block delaySetting();
};

class SecurityArmingDlg : public SecurityTabPage
{
    Q_OBJECT
public:
    explicit SecurityArmingDlg(QWidget *parent = nullptr);
    ThreadComboBox *modeCombo;
    QPushButton *pushButtonOk;
    Block *triggerStatus() const { return trigger; }
    Block *entry(int row) const { return row >= 0 && row < 3 ? entries[row] : nullptr; }

public slots:
    void pushButtonOk_clicked();

protected:
    void captureInputs(int job) override;
    bool beforeListRead() override;
    void actionChanged() override;

private:
    static constexpr int saveJob = 4;
    // The entry number of form row 0..2 in the mode chosen.
    int entryNumber(int row) const;
    void showMode(int index);

    Block *trigger = nullptr;
    Block *entries[3] = {};
    // The mode whose entries the rows show (the gates of the two mode editors).
    std::atomic<int> entryMode{0};
    bool savesTrigger = true;
};

class SecurityAlarmDlg : public SecurityTabPage
{
    Q_OBJECT
public:
    explicit SecurityAlarmDlg(QWidget *parent = nullptr);
};

class SecurityAdvancedDlg : public SecurityTabPage
{
    Q_OBJECT
public:
    explicit SecurityAdvancedDlg(QWidget *parent = nullptr);
    QRadioButton *ninthDefence;
    QRadioButton *tenthDefence;

public slots:
    void radioButtonAdvanced_clicked();

protected:
    int currentAction() const override;

private:
    int shownLine = 1;
};

class SecurityAutoDialOutDlg : public SecurityTabPage
{
    Q_OBJECT
public:
    explicit SecurityAutoDialOutDlg(QWidget *parent = nullptr);
    ThreadComboBox *modeCombo;
};

class SecurityBypassDlg : public SecurityTabPage
{
    Q_OBJECT
public:
    explicit SecurityBypassDlg(QWidget *parent = nullptr);
    void setBusy(bool busy) override;
    void commandTableWidgetItemDoubleClicked(QTableWidgetItem *item) override;

private:
    QAbstractButton *autoBypass = nullptr;
};

class SecurityVacationDlg : public SecurityTabPage
{
    Q_OBJECT
public:
    explicit SecurityVacationDlg(QWidget *parent = nullptr);
    ThreadTableWidget *periodTableWidget;
    QRadioButton *onList;
    QRadioButton *offList;

public slots:
    void previewTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void radioButtonVacation_clicked();

protected:
    int currentAction() const override;
    int currentExtra() const override;
    void clearFields() override;

private:
    bool readPeriods();
    int period = -1;
    int shownList = 0;
    int jobAreaPeriods = 1;
};
