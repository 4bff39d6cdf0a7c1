#pragma once

#include "busoperation.h"
#include "dialogread.h"
#include "mydialog.h"

#include <QStringList>
#include <QVector>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTableWidget;
class ThreadComboBox;
class ThreadLabel;

// The "Area Setup" dialog of the area tabs: the channels waiting allocation
// and those of the current area side by side, moves between them, "Create New
// Area", "Clear All", Save and the question on closing with changes. The area
// selector's items are areas 1, 2, ... in order; the current area number and
// the number of areas are those two facts.
//
// What the dialog edits and how it is saved is its model's: a module's whole
// channel-to-area map (AreaSetupDlg) or one Zigbee gateway area's channel list
// (ZigbeeAreaSetupDlg). A save whose content would overflow its packet's
// length byte is refused before anything is sent.
class AreaSetupFrame : public MyDialog
{
    Q_OBJECT

public:
    // The page's area table, not owned: column 0 the number, 1 the comment.
    QTableWidget *areaTable = nullptr;
    // Set once a save went through; the opener then reads the device again.
    bool saved = false;

    // A running job uses the dialog's members: it is joined before they go.
    ~AreaSetupFrame() override;

    void loadAreas();
    void run() override;
    void setBusy(bool busy) override;

    QListWidget *waitingList() const { return waiting; }
    QListWidget *currentList() const { return current; }
    QComboBox *areaSelector() const;
    int currentAreaNumber() const;
    int areaCount() const;

public slots:
    void comboBoxChange(int index);
    void channelWaitingListWidgetItemPressed(QListWidgetItem *item);
    void channelInCurrentAreaListWidgetItemPressed(QListWidgetItem *item);
    void pushButtonRight_clicked();
    void pushButtonLeft_clicked();
    void pushButtonChannelWaitingSelectAll_clicked();
    void pushButtonChannelWaitingDeleteAll_clicked();
    void pushButtonAreaCreate_clicked();
    void pushButtonClearAll_clicked();
    void pushButtonChannelInCurrentAreaSelectAll_clicked();
    void pushButtonChannelInCurrentAreaDeleteAll_clicked();
    void pushButtonOk_clicked();

protected:
    // A channel as the lists show it.
    struct Channel
    {
        int number = 0;
        QString text;
        QString icon;
        QString name;   // the tool tip
    };

    AreaSetupFrame(const char *className, QWidget *parent);

    // The model (GUI thread unless said otherwise).
    // Copies the page's lists (loadAreas).
    virtual void takeLists() = 0;
    virtual int maxChannels() const = 0;
    // How many rows of the page's area table become selector items.
    virtual int selectorRows() const = 0;
    // The channels of area number area; area 0: those waiting allocation.
    virtual QVector<Channel> channelsIn(int area) const = 0;
    // The channels numbers go into area; area 0: back to waiting.
    virtual void move(const QVector<int> &numbers, int area) = 0;
    // false (and says why) when no new area can be made with items areas.
    virtual bool mayCreateArea(int items) = 0;
    virtual void areaCreated(int area) = 0;
    virtual bool mayClearAll() { return true; }
    // Every channel waits; area 1 is the only one left.
    virtual void clearAll() = 0;
    // Another area became current (before the lists are refilled).
    virtual void areaChosen(int area) { Q_UNUSED(area) }
    // The current area's channels are all known (none is read, or its read
    // came): picked again, it is not read again.
    virtual bool areaShownWhole() const { return true; }
    // Whether closing asks about unsaved changes.
    virtual bool hasChanges() const { return false; }
    // What Save sends after the operation's sub-command; false: nothing is
    // sent (the model said why, or there is nothing to save).
    virtual bool saveContent(int areas, int area, QByteArray &content) = 0;
    virtual const BusOperation &saveOperation() const = 0;
    // The device accepted the save.
    virtual void saveAccepted() {}
    // A model's own jobs (worker thread); job 1 is the save.
    virtual void runOwnJob(int number) { Q_UNUSED(number) }

    void refreshChannelLists();
    bool closeKeptForChanges() override;
    // Below everything else.
    void addNote(QLabel *note);

    ThreadComboBox *selector;
    // The two channel lists and the buttons that mark and move in them.
    QVector<QWidget *> channelInputs;

private:
    QVector<int> checkedNumbers(const QListWidget *list) const;
    void setAllChecked(QListWidget *list, bool checked);
    void toggle(QListWidgetItem *item);
    void fillList(QListWidget *list, const QVector<Channel> &channels);
    void chooseArea(int index);

    ThreadLabel *subnetValue;
    ThreadLabel *deviceValue;
    ThreadLabel *modelValue;
    ThreadLabel *commentValue;
    ThreadLabel *maxChannelsValue;
    ThreadLabel *areaNumberValue;
    ThreadLabel *areaCountValue;
    QListWidget *waiting;
    QListWidget *current;
    // Taken when Save starts.
    BusOperation pendingOperation;
    QByteArray pendingContent;
};

// A module's channels: every channel's area, saved whole.
class AreaSetupDlg : public AreaSetupFrame
{
    Q_OBJECT

public:
    // The page's list, not owned: entry 0 the number of areas, entry i the
    // area of channel i. Replaced by the saved list once the device took it.
    QStringList *channelAreas = nullptr;

    explicit AreaSetupDlg(QWidget *parent = nullptr);

    // Some channel's area differs from the page's list.
    bool isAreaSetupChanged() const;

protected:
    void takeLists() override;
    int maxChannels() const override;
    int selectorRows() const override;
    QVector<Channel> channelsIn(int area) const override;
    void move(const QVector<int> &numbers, int area) override;
    bool mayCreateArea(int items) override;
    void areaCreated(int area) override { Q_UNUSED(area) }
    bool mayClearAll() override;
    void clearAll() override;
    bool hasChanges() const override { return isAreaSetupChanged(); }
    bool saveContent(int areas, int area, QByteArray &content) override;
    const BusOperation &saveOperation() const override;
    void saveAccepted() override;

private:
    QStringList working;
};

// One area of a Zigbee gateway: its channel list, saved alone. Another
// existing area's channels are read from the gateway when it is chosen, and
// no save goes out until they came, so one area's list is never sent as
// another's.
class ZigbeeAreaSetupDlg : public AreaSetupFrame
{
    Q_OBJECT

public:
    // The page's lists, not owned and never written: the gateway's channels
    // and those of area areaChannelsArea.
    QStringList *channelList = nullptr;
    QStringList *areaChannels = nullptr;
    int areaChannelsArea = 0;
    int maxAreaCount = 0;

    explicit ZigbeeAreaSetupDlg(QWidget *parent = nullptr);
    ~ZigbeeAreaSetupDlg() override;

protected:
    void takeLists() override;
    int maxChannels() const override;
    int selectorRows() const override;
    QVector<Channel> channelsIn(int area) const override;
    void move(const QVector<int> &numbers, int area) override;
    bool mayCreateArea(int items) override;
    void areaCreated(int area) override;
    void clearAll() override;
    void areaChosen(int area) override;
    bool areaShownWhole() const override;
    bool saveContent(int areas, int area, QByteArray &content) override;
    const BusOperation &saveOperation() const override;
    void runOwnJob(int number) override;

private:
    Channel channel(const QString &entry) const;
    void readArea(int area);

    QStringList channels;
    QStringList inArea;
    int held = 0;          // the area inArea belongs to, 0 while unknown
    int readingArea = 0;   // the job's
    // The chosen area's channels: the lists take no input until they came.
    DialogRead areaRead;
};
