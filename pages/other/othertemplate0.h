#pragma once

#include "commandlist.h"
#include "devicepage.h"

class QGroupBox;
class QTableWidgetItem;
class ThreadComboBox;

// The group of the RF output command lists: "RF Output Command:", the list
// combo ("DETECT", "NO DETECT") and the command table.
class RfCommandGroup
{
public:
    explicit RfCommandGroup(DevicePage *page);

    QGroupBox *group() const { return box; }
    ThreadComboBox *listCombo() const { return lists; }
    const CommandList &commands() const { return list; }
    // The list the combo names (1 or 2).
    int currentList() const;

private:
    QGroupBox *box;
    ThreadComboBox *lists;
    CommandList list;
};

// The "Other" tab of hotel indoor units with RF: the two RF output command
// lists, one shown at a time (job 2 reads the chosen one), edited in the
// command-table editor.
class OtherTemplate0 : public DevicePage
{
    Q_OBJECT

public:
    explicit OtherTemplate0(QWidget *parent = nullptr);

public slots:
    void setDlgChanged() {}
    void commandTableWidgetItemDoubleClicked(QTableWidgetItem *item);

protected:
    void clearFields() override;
    void captureInputs(int job) override;

    RfCommandGroup rf;

private:
    int jobList = 1;
};
