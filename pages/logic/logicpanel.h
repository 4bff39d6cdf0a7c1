#pragma once

#include "devicepage.h"
#include "heldvalue.h"
#include "logicitems.h"
#include "logicoperations.h"

#include <QHash>
#include <QObject>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class LogicPage;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidgetItem;
class ThreadCheckBox;
class ThreadComboBox;
class ThreadLabel;
class ThreadLineEdit;
class ThreadTableWidget;

// The logic frame of a page: the block list with status and comment, the
// condition of the selected block (its items, flags, relation and delay),
// its live state and its commands, as four groups that the host page places.
// The panel's steps run in the host's jobs under the numbers the host gives
// them (and its reads among the host's job-1 steps); how the blocks travel
// is the transport below, which a host with operations of its own replaces.
//
// Jobs take what they need of the widgets when they start and show what
// they read on the GUI thread, so a block selected or edited meanwhile is
// never mixed with the block a job works on.
class LogicPanel : public QObject
{
    Q_OBJECT

public:
    static constexpr int blockCount = 32;   // unless the member says otherwise
    static constexpr int maxBlocks = 64;
    static constexpr int commandCount = 8;
    static constexpr int universalSwitchType = 6;

    struct Declaration
    {
        int recordLength = 0;
        // Without the gated items (a firmware rule) the record ends earlier.
        Gate fullRecord;
        int shortRecordLength = 0;
        // The item mask: two bytes (0x8000 = block valid) or one (0x80).
        int maskBytes = 2;
        quint16 validBit = LogicRecord::validBit;
        // AND or OR and a delay after the items.
        bool relation = true;
        int relationAt = 8;
        int delayAt = 9;
        // Where the mask sits in the record. With a valid byte of its own
        // (validAt 0 or more, 0x80 = valid) the mask holds the items only.
        int maskAt = LogicRecord::maskOffset;
        int validAt = -1;
        // The head of a save for the block with this index (GUI thread);
        // none: the family's.
        std::function<QByteArray(int index, int length)> head;
        // The "Input Logic NO From" row above the list; without it the list
        // holds every block.
        bool rangeRow = true;
        // In the order of the form, which is also the order of the change check.
        std::vector<std::unique_ptr<LogicItem>> items;
        QVector<LogicStatusLine> statusLines;
        // A line whose gate fails is hidden and not written.
        QVector<Gate> statusGates;
        // The status reply's length, from its sub-command byte on.
        int statusReplyLength = 22;
        // With the gated items of fullRecord the status reply is this long
        // (-1: as without them).
        int fullStatusReplyLength = -1;
        // A command read that gets no answer, worded with its number; none: the operation's text.
        QString commandTimeout;
        // Opens the member's set-function dialog; none: no "Set Function" button.
        std::function<void(LogicPage &page)> setFunction;
        // The device's blocks, by its type and firmware; none: blockCount.
        std::function<int(const DeviceState &state)> blocks;
        // The Zigbee generation's commands: a page at a time under the block's
        // index, edited as one table; else eight under the block's number + 50.
        bool pagedCommands = false;
        // The valid flags a status save sends; 0: one per block.
        int statusSaveBytes = 0;
        // How long each try of the status save waits; 0: as every request.
        int statusSaveWaitMs = 0;
        LogicBlockOperations ops;
        // The key of a block's commands: its number plus this; the command
        // types its editor offers.
        int commandKeyOffset = 50;
        // The offset by the device's type (and firmware); none: commandKeyOffset.
        std::function<int(const DeviceState &state)> commandKeyOffsetFor;
        bool editorOffersBroadcast = true;
        bool editorOffersUPB = true;
        // Whether the editor offers UPB on this device; none: editorOffersUPB.
        Gate editorOffersUPBOn;
        // A condition read in two parts: the items whose bytes start here or
        // later come with fetchLaterRecord, after the flag comments (0: one read).
        int laterRecordAt = 0;
        // The firmware as the member's forms, gates and status lines see it;
        // the page keeps it up to date.
        std::shared_ptr<LogicFirmware> firmware = std::make_shared<LogicFirmware>();
    };

    // The host's numbers of the panel's jobs; 0: the host has no such job.
    struct Jobs
    {
        int confirm = 0;
        int saveStatus = 0;
        int saveComment = 0;
        int saveFlagComment[2] = {0, 0};
        int readFlagComment[2] = {0, 0};
        int saveInputComment[2] = {0, 0};
        int refreshLogic = 0;
        int saveLogic = 0;
        int refreshConditionStatus = 0;
        int refreshCommands = 0;
        int selectBlock = 0;

        // The jobs of a host whose own job list names the block choice,
        // the refreshes and the saves of status, comment and logic.
        template<typename Host>
        static Jobs of()
        {
            Jobs jobs;
            jobs.selectBlock = Host::SelectBlock;
            jobs.refreshLogic = Host::RefreshLogic;
            jobs.refreshConditionStatus = Host::RefreshConditionStatus;
            jobs.refreshCommands = Host::RefreshCommands;
            jobs.saveStatus = Host::SaveStatus;
            jobs.saveComment = Host::SaveComment;
            jobs.saveLogic = Host::SaveLogic;
            return jobs;
        }
    };

    // A logic block as the list shows it.
    struct Listed
    {
        int number = 0;
        QString comment;
        bool valid = false;
        // The comment's bytes as read (empty when not known).
        QByteArray commentBytes;
    };
    // What a job takes of the widgets when it starts.
    struct Inputs
    {
        QVector<Listed> rows;
        int selectedRow = -1;
        int requestedRow = -1;
        int from = 1;
        int to = 1;
        int statusIndex = -1;
        bool sync = false;
        QString comment;
        // The selected block's comment as it goes out, and the mark on its editor.
        QByteArray commentBytes;
        quint64 commentSerial = 0;
        LogicValues values;
        QString flagComment[2];
        // The comment as it goes out: the bytes read while the text is the one they gave.
        QByteArray flagCommentBytes[2];
        int flagNumber[2] = {0, 0};
        // The comment goes under flagNumber: the user's own text, or the one
        // read for that number. One read for another number (a number typed
        // and not picked) never goes under it.
        bool flagCommentGoes[2] = {false, false};
        // The flag comment writes a Save Logic left out for that.
        QStringList flagCommentsLeftOut;
        // The flags the block named when last read or saved (as flagNumber
        // when not known): a flag renumbered leaves no row under its old number.
        int heldFlagNumber[2] = {0, 0};
        bool flagChecked[2] = {false, false};
        // Ticked as the block was last read or saved, and whether the user
        // ticked or unticked it since.
        bool flagHeldTicked[2] = {false, false};
        bool flagTickMarked[2] = {false, false};
        int room[2] = {-1, -1};
        bool roomPicked[2] = {false, false};
        QString inputComment[2];
        QByteArray inputCommentBytes[2];
        // The user's marks on the editors when the job started: a good save
        // clears those it sent.
        QHash<QWidget *, quint64> serials;
        quint64 flagCommentSerial[2] = {0, 0};
        quint64 inputCommentSerial[2] = {0, 0};
        QByteArray record;
        bool pending = false;
        QByteArray pendingRecord;
        // The selected block's condition was read (or saved) whole.
        bool conditionRead = false;
    };

    // Builds the groups (parented to host) and adds the steps to its jobs:
    // the list, the condition, its status and the commands to job 1.
    LogicPanel(Declaration declaration, DevicePage &host, const Jobs &jobs);
    ~LogicPanel() override;

    // The groups, for the host to place.
    QGroupBox *logicGroup() const { return groupLogic; }
    QGroupBox *conditionGroup() const { return groupCondition; }
    QGroupBox *conditionStatusGroup() const { return groupConditionStatus; }
    QGroupBox *commandsGroup() const { return groupCommands; }

    // The host's clear step and its snapshot at a job's start (GUI thread).
    void clearFields();
    void captureInputs(int job);
    // The blocks shown are none of the device's any more (the read of the key
    // they hang on failed): the list, the selected block's comment, condition,
    // state and commands show nothing, and nothing of them is held to save.
    void clearShown();

    // The question before the selected block is left; false: the user was
    // not asked or said No.
    bool askToSave(int row);
    // True when the widgets differ from the condition as last read or saved;
    // says which item first.
    bool checkConditionChanged();

    LogicFlagItem *flag(int which) const { return flags[which]; }
    LogicInputItem *input(int index) const { return inputs[index]; }
    const std::vector<std::unique_ptr<LogicItem>> &items() const { return declared.items; }
    const Declaration &declaration() const { return declared; }
    int recordLengthFor(const DeviceState &state) const;
    // The blocks of the device: as far as the page knows its firmware, or
    // as the running job read it.
    int blocksFor(const DeviceState &state) const;
    int blocksNow() const { return blocksFor(host.deviceState()); }
    int blocksOfJob() const { return blocksFor(host.target().state()); }
    bool recordValid(const QByteArray &record) const;
    void onGui(std::function<void()> work);
    int logicNumber() const { return listedAt(selectedLogicRow).number; }

    // Steps a host composes into its own jobs (worker thread): the save the
    // user agreed to when leaving a changed block, the list, and the
    // selected block's condition and live state.
    bool savePending();
    bool readLogicTable();
    bool readEditCondition();
    bool readConditionStatus();

    // The transport (worker thread): the family's operations by default.
    // Before the blocks of the range are read.
    virtual bool prepareList();
    // Block n's comment and status for the list.
    virtual bool readListed(int n, Listed &listed);
    // The selected block's record, as a save would send it.
    virtual bool fetchRecord(QByteArray &record);
    // The record's later part (from laterRecordAt on), into the record.
    virtual bool fetchLaterRecord(QByteArray &record) { Q_UNUSED(record) return true; }
    // The live state, as the status lines read it (from the sub-command byte on).
    virtual bool fetchConditionStatus(QByteArray &whole);
    virtual bool readCommands();
    virtual bool sendRecord(const QByteArray &record);
    // After the record, the comments and the project rows were written.
    virtual bool afterSave(const QByteArray &record) { Q_UNUSED(record) return true; }
    // The names of the writes afterSave sends, in order.
    virtual QStringList afterSaveWrites() const { return {}; }
    // Writes the status of the rows (all of them or none); written: the rows that took it.
    virtual bool writeStatus(const QVector<int> &rows, QVector<int> &written);
    // Writes the selected block's comment field (its bytes as they go out);
    // listed: the list shows it at once.
    virtual bool writeComment(const QByteArray &field, bool &listed);
    // The command editor of the selected block (GUI thread).
    virtual void openCommandEditor();
    // GUI thread, before the record of a save or an agreed pending save is
    // built from the widgets; false: nothing is built or sent (it said why).
    virtual bool recordCanBeBuilt() { return true; }
    // The member's set-function dialog (GUI thread).
    virtual void openSetFunction() {}

    // The widgets.
    ThreadLineEdit *lineEditLogicFrom = nullptr;
    ThreadLineEdit *lineEditLogicTo = nullptr;
    QPushButton *pushButtonConfirm = nullptr;
    ThreadTableWidget *logicTableWidget;
    ThreadComboBox *comboBoxLogicStatus;
    QPushButton *pushButtonLogicStatus;
    ThreadCheckBox *checkBoxLogicStatusSync;
    ThreadLineEdit *lineEditComment;
    QPushButton *pushButtonComment;
    QPushButton *pushButtonSetFunction = nullptr;
    QPushButton *pushButtonRefreshLogic;
    QPushButton *pushButtonLogic;
    QVector<ThreadLabel *> conditionStatusLabels;
    QPushButton *pushButtonRefreshSensorStatus;
    ThreadTableWidget *commandTableWidget;
    QPushButton *pushButtonRefreshCommand;
    QPushButton *pushButtonCommand;

    // GUI thread. The selected row is the block shown; a click on another
    // row with a save agreed asks for it, and it moves once that save went through.
    int selectedLogicRow = -1;
    int requestedLogicRow = -1;
    bool pendingSaveFlag = false;
    QByteArray pendingLogicRecord;

    // The job's own: taken at its start, then kept up to date by its steps.
    Inputs in;
    bool blockKnown = false;
    Listed block;
    int blockRow = -1;
    // Written by jobs only (and cleared before job 1).
    QByteArray logicStatusBytes;
    // The entry the paged command table was read for, and whether its last
    // page came: the editor saves under that entry, and only a whole table.
    int commandsEntry = -1;
    bool commandsWhole = false;

public slots:
    // Shows the items and status lines the device has (the host calls it
    // on its dlgChanged).
    void setDlgChanged();
    // The user clicked item: a pick of its row, as the page base takes it.
    void logicTableWidgetItemClicked(QTableWidgetItem *item);
    void commandTableWidgetItemDoubleClicked(QTableWidgetItem *item);
    void checkBoxLogic_toggled(bool checked);
    void pushButtonConfirm_clicked();
    void pushButtonLogicStatus_clicked();
    void pushButtonComment_clicked();
    void pushButtonDigitalInputComment1_clicked();
    void pushButtonDigitalInputComment2_clicked();
    void pushButtonFlagCommentA_clicked();
    void pushButtonFlagCommentB_clicked();
    void pushButtonSetFunction_clicked();
    void pushButtonRefreshLogic_clicked();
    void pushButtonLogic_clicked();
    void pushButtonRefreshSensorStatus_clicked();
    void pushButtonRefreshCommand_clicked();
    void pushButtonCommand_clicked();

protected:
    DevicePage &host;
    QWidget *page() const { return &host; }

    // Transports of blocks kept one request each (worker thread):
    // block n's comment (20 bytes) and its record, whose first byte's top
    // bit says valid, both asked for with the block's index. Each operation
    // names the record its reply carries.
    bool readListedWith(int n, const BusOperation &comment, const BusOperation &record, Listed &listed);
    // Each row's record with only its valid flag the chosen status: the
    // selected block's as its editors hold it (when read whole), every other
    // as fetch(number) gets it from the device.
    bool writeStatusRecords(const QVector<int> &rows, QVector<int> &written,
                            const std::function<bool(int number, QByteArray &record)> &fetch,
                            const BusOperation &save);
    // The key of the selected block's commands on this device.
    int commandKey(const DeviceState &state) const;

private:
    QGroupBox *buildLogicList();
    QGroupBox *buildCondition();
    QGroupBox *buildConditionStatus();
    QGroupBox *buildCommands();
    void fillRooms();
    void addJobs();
    // A job that sends the user's change (a save, or a pick after a save
    // was agreed) starts as a save: waiting its turn, it still goes.
    void startJob(int number);
    // The block in row picked (the page base wires the pick): asks to save
    // the block left when changed, then reads the one picked.
    void selectBlock(int row);
    bool savesIn(int number) const;
    void addJob(int number, std::function<void()> work);

    bool dataRead(bool needsCommands);
    // readEditCondition without emptying the editors when it fails.
    bool readConditionWhole();
    // The selected block's comment and status as its list row gave them.
    void showListed(const Listed &shown);
    // GUI thread: the selected block's condition did not come whole: its
    // editors, comment and status show nothing until a read of it does.
    void conditionUnread();
    Listed listedAt(int row) const;
    LogicValues widgetValues() const;
    // All items, or those whose bytes lie in the record's later part or not.
    enum class Part { All, Earlier, Later };
    void showValues(const LogicValues &values, Part part = Part::All);
    bool inPart(const LogicItem *item, Part part) const;
    LogicValues decodeRecord(const QByteArray &record) const;
    QByteArray buildRecord(int row) const;
    int roomOf(int which) const;
    bool commentsMissing(bool valid) const;
    void setConditionEnabled(bool enabled);
    void resetCondition();
    void selectRoom(int which, int room);
    void setBaseline(const LogicValues &values);
    bool present(const LogicItem *item, const DeviceState &state) const;

    // Worker thread.
    bool readLogicStatus();
    bool saveLogicStatus();
    void showSelectedLogic();
    bool readCommandPages();
    // readCommands, noting the block whose list came whole.
    bool readCommandList();
    bool readFlagComment(int flagNo, QString *comment, QByteArray *bytes = nullptr);
    bool readFlagCommentShown(int which, int number);
    bool saveFlagComment(int flagNo, const QByteArray &comment);
    bool readInputComments();
    bool saveInputComment(int index, const QByteArray &comment);
    // The record, then the inputs' and the flags' comments; after a Stop the
    // writes left, afterSave's with them, are named as not sent.
    bool sendWithComments(const QByteArray &record);
    // The Save that writes the flags' rows: the condition's (Save Logic or
    // the one agreed when leaving a block), or the block's status.
    enum class FlagSave { Condition, Status };
    bool registerFlagSwitches(bool valid, FlagSave save);
    // The keys of the flag rows Save Logic writes, checked before it sends.
    QList<ProjectRow> flagKeys() const;
    static ProjectRow flagRow(int subnetId, int deviceId, int number);
    bool flagEdited(int which) const;
    bool flagWritten(int which) const;
    bool flagTickedAsHeld(int which) const;
    void saveLogic();
    void saveStatus();
    void saveComment();

    Declaration declared;
    Jobs jobNumbers;
    QGroupBox *groupLogic = nullptr;
    QGroupBox *groupCondition = nullptr;
    QGroupBox *groupConditionStatus = nullptr;
    QGroupBox *groupCommands = nullptr;
    QVector<LogicItem *> allItems;     // the declared items and the relation
    LogicFlagItem *flags[2] = {nullptr, nullptr};
    LogicInputItem *inputs[2] = {nullptr, nullptr};

    // The condition as last read or saved (GUI thread), and the comments
    // kept beside it.
    LogicValues baseline;
    // The record the baseline was shown from (as read or saved), and its block.
    QByteArray baselineRecord;
    int baselineNumber = 0;
    // Per item: shown from that record (a read that stopped half-way showed only some).
    QVector<bool> baselineRead;
    // A comment the device keeps beside the record, in the editor that shows
    // it: what it belongs to (a flag's universal switch, an input's index or
    // a block's number), its bytes as read or saved and the user's mark.
    struct HeldComment
    {
        int number = -1;
        HeldValue value;
    };
    HeldComment flagComments[2];
    HeldComment inputComments[2];
    HeldComment blockComment;
    // The flag numbers of block heldFlagBlock as last read or saved (GUI thread).
    int heldFlagNumber[2] = {0, 0};
    int heldFlagBlock = 0;
    // A block's comment as its list row came, and the bytes the device
    // holds since (a save the row shows); what its row shows again is that.
    struct ListedComment
    {
        QString text;
        QByteArray bytes;
        QByteArray held;
    };
    // By block number.
    QHash<int, ListedComment> listedComments;
    // What goes out for the comment a job took of an editor (text, for number).
    static QByteArray commentOut(const HeldComment &held, int number, const QString &text);
    static void holdRead(HeldComment &held, int number, const QByteArray &bytes);
    static void holdSaved(HeldComment &held, int number, const QByteArray &bytes, quint64 serial);
    void showBlockComment(int number);
    // The block whose condition the editors show as read (or saved) whole;
    // 0 while none is (GUI thread). A save of the condition waits for it.
    int conditionReadNumber = 0;
    // The comment and status were emptied by conditionUnread (GUI thread).
    bool listedEmptied = false;
    // The selected block's comment and status show its list row (GUI thread).
    bool listedShown = false;
    // The block whose command list was read whole; 0 while none was (GUI thread).
    int commandsReadNumber = 0;
    // Whether each flag's comment was read for the number it shows (GUI
    // thread): a failed read leaves another number's text in its field.
    bool flagCommentRead[2] = {false, false};
    // False, having said why, when a flag's comment (which: -1 both) is unread.
    bool flagCommentsRead(int which = -1) const;
    // The record of the block shown as its editors hold it (none without one).
    QByteArray recordShown() const;
    // The number flag which's comment goes out under with record: the one
    // the record names, also where the field cannot show it.
    int flagNumberOut(int which, const QByteArray &record) const;
    bool flagCommentShownFor(int which, int number) const;
    void askFlagCommentSave(int which);
    QString flagCommentsLeftOutText() const;
};
