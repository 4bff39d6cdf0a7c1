#pragma once

#include "devicepage.h"

#include <QStringList>
#include <QVector>

#include <functional>

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidgetItem;
class ThreadComboBox;
class ThreadTableWidget;

// The frame the security module's tabs share: the device and area combos,
// the tab's settings as blocks keyed by the area, an optional preview of the
// actions, the range of numbers to read and the table of the list an area
// and action hold (commands, or the bypass records). Job 1 reads the
// firmware, the blocks and then the list; the list is read again by a pick
// in the preview or by Confirm.
//
// The area and device are taken when a job starts and the area combo is
// disabled while a job runs; the preview does not move during a job. So the
// table always shows the list of one area and action, and the command dialog
// writes under those.
class SecurityTabPage : public DevicePage
{
    Q_OBJECT

public:
    struct Action
    {
        const char *name;
        int code;
        int icon = 0;   // the number of its picture; 0: the tab's next in turn
    };

    // How a tab's list is read and shown.
    struct ListDeclaration
    {
        quint16 readCode = 0;
        quint16 writeCode = 0;           // handed to the command dialog
        bool actionByte = true;          // the request carries the action after the area
        int fixedCount = 0;              // numbers 1..fixedCount; 0: the range edits
        QString rangeLabel;              // "Arming Target From" ...
        int rangeMaximum = 32;
        int listJob = 2;                 // the job that reads the list again
        bool statusFirst = false;        // the reply starts with a status byte, no echo
        int recordOffset = 0;            // where the command bytes start in the reply (after the echo)
        bool bypassRecords = false;      // rows of status, subnet, device, parameter
        // The Zigbee generation's list: every command of the action, read a
        // page at a time (ZigbeeCommandRead) under this name; no range.
        QString pagedName;
        // A tab that reads its list itself (worker thread).
        std::function<bool()> reader;
    };

    ThreadComboBox *deviceCombo;
    ThreadComboBox *areaCombo;
    ThreadTableWidget *previewTableWidget = nullptr;
    ThreadTableWidget *commandTableWidget;
    QLineEdit *fromEdit = nullptr;
    QLineEdit *toEdit = nullptr;
    QPushButton *pushButtonConfirm = nullptr;

    void updateDeviceList() override;
    // The tab's settings, in the order declared.
    Block *setting(int index) const { return settings.value(index); }
    // The area and action of the list shown (for the command dialog).
    int shownArea() const { return listArea; }
    int shownAction() const { return listAction; }
    // Whether the list shown came whole (a paged read reached its last page).
    bool shownWhole() const { return listWhole; }

public slots:
    // The user's click in the preview: a pick of its row.
    void previewTableWidgetItemClicked(QTableWidgetItem *item);
    virtual void commandTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void pushButtonConfirm_clicked();
    void setDlgChanged() {}

protected:
    SecurityTabPage(const char *objectName, QWidget *parent);

    // Declaration steps (constructor).
    void setList(const ListDeclaration &declaration);
    void setActions(const QVector<Action> &actions, int firstIcon);
    // The settings group under "Select Devices" (the list's group is added last).
    void addSelectWidget(QWidget *widget);
    QGroupBox *listGroup(const QString &title);
    QGridLayout *listGrid() const { return rangeGrid; }
    void placeGroup(QGroupBox *group, Column column) override;
    // A block keyed by the area (and more bytes the tab chooses); its read
    // echoes the key, which the bus layer compares and takes off.
    Block &addAreaBlock(Block &block, std::function<QByteArray()> moreKey = {});
    Block &addSetting(Block &block);
    // The action of the list (GUI thread): the preview's row, or the tab's choice.
    virtual int currentAction() const;
    // Worker thread: the action a paged list is read for, given the one
    // picked when the job started (a tab whose actions follow the firmware
    // the job read falls back where that action is gone).
    virtual int actionForList(int action) const { return action; }
    // A byte after the action (vacation's On or Off list); -1: none.
    virtual int currentExtra() const { return -1; }
    // A read the list job runs first (worker thread), and a new pick in the preview (GUI thread).
    virtual bool beforeListRead() { return true; }
    virtual void actionChanged() {}
    // A tab of a device with one area: no area combo, every request names area 1.
    void withoutAreaSelector();
    // The preview's rows follow the actions (GUI thread, no job running):
    // after rows were added or removed, the pick stays or falls back to the first.
    void appendAction(const Action &action);
    void removeAction(int row);
    int selectedActionRow() const { return actionRow; }
    int area() const;
    // The area the running job works on, and the range it shows.
    int runningArea() const { return jobArea; }
    int runningFrom() const { return jobFrom; }
    int runningTo() const { return jobTo; }

    void captureInputs(int job) override;
    void clearFields() override;
    // The list read (worker thread); job 1 runs it last.
    bool readList();
    // Opens the command dialog on the table (GUI thread).
    void editCommands(quint16 writeCode, bool withAction);
    // "Data have not been read yet" unless the list was read.
    bool listRead();
    // The table holds the whole list of the area, action and extra byte
    // picked now (GUI thread).
    bool listShownWhole() const;

    QGridLayout *outer;
    QGridLayout *selectGrid;
    QVector<Action> actions;
    ListDeclaration list;

private:
    // The read before the list failed (worker thread): the list of the
    // action picked before shows no more, and no list counts as whole.
    void forgetList();
    void clampRange(QLineEdit *edit, bool finished);
    void addPreviewRow(const Action &action);
    void keepActionPick();
    bool readPagedList();

    QVector<Block *> settings;
    int selectColumn = 4;
    int actionRow = -1;
    QGridLayout *rangeGrid = nullptr;
    QGroupBox *listBox = nullptr;
    // Taken when a job starts.
    int jobArea = 1;
    int jobAction = 0;
    // The action picked when the job started (a paged list may read another).
    int jobAsked = 0;
    int jobFrom = 1;
    int jobTo = 8;
    int jobExtra = -1;
    // The area job 1 read whole, firmware, settings and list (GUI thread);
    // 0: none since the last read began.
    int areaReadWell = 0;
    // What the table shows.
    int listArea = 0;
    int listAction = 0;
    int listAsked = 0;
    int listExtra = -1;
    bool listWhole = false;
};
