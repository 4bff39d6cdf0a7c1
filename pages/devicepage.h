#pragma once

#include "block.h"
#include "busoperation.h"
#include "mydialog.h"
#include "projectrowwriter.h"
#include "readhold.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QVector>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class MultiListCtrl;
class QComboBox;
class QGridLayout;
class QGroupBox;
class ThreadComboBox;

// What every device tab shares. Jobs are registered by number; job 1 reads the
// firmware version, announces it (tabWidgetChanged, then dlgChanged, on which
// the gates are applied) and runs the page's read steps in order, stopping at
// the first that fails. A job works on the device as it was when the job
// started, so switching the device meanwhile never mixes two devices.
//
// A page's settings are blocks (addBlock): each is read in job 1 in the order
// added, saved by its own job, and refuses a save before it was read.
class DevicePage : public MyDialog
{
    Q_OBJECT
    // A page's logic frame adds its steps to the page's jobs.
    friend class LogicPanel;
    // A shared group that reads and saves in its own steps and jobs.
    friend class ChannelCommentTable;
    // The LED colour group's state combo chooses the record it reads.
    friend class LedColourBlock;
    friend class TemperatureBlock;

public:
    // The device a job works on, taken when it starts; job 1 stores the
    // firmware version it read here, so later steps see it.
    struct Target
    {
        int subnetId = 0;
        int deviceId = 0;
        int deviceType = 0;
        QString info;
        QString model;
        float firmwareVersion = 0.0f;
        QString firmwareText;
        DeviceState state() const { return DeviceState{deviceType, firmwareVersion, firmwareText}; }
    };

    static const QString notReadYet;

    explicit DevicePage(QWidget *parent = nullptr);
    // A running job uses the page's members: it is joined before they go.
    ~DevicePage() override;

    void run() override;
    // A block's Save, or a job started by startSaveJob.
    bool jobSaves(int number) const override;
    // A job that waited its turn behind another (a save that moved the
    // device) goes where the device answers now, not where it was asked.
    void jobStarts() override;
    void refresh() override;
    void setBusy(bool busy) override;
    // Fills the device combo of buildDeviceSelector, when the page has one.
    void updateDeviceList() override;

    // The user picked index in the page's device combo: the page takes that
    // device and reads it. A job keeps the device it started with: a pick
    // made while one runs is read once it has ended.
    void followDeviceCombo(QComboBox *combo, int index);

    // The widgets that choose what the page reads, in the order added.
    const QVector<QWidget *> &registeredSelectors() const { return selectors; }
    // Whether job 1 read the device shown whole (GUI thread, no job running):
    // the device picked again after a read that failed is read again.
    bool deviceReadWell() const { return deviceWhole; }

    // Starts job number unless a job of this page runs; false when it does.
    // Job 0 (none), and a job a block is declared to be read in (readInJob)
    // that has no work registered, are refused with a warning: a pick
    // starting one would read nothing and leave its block empty.
    bool startJob(int number);
    // The jobs the page's blocks are declared to be read in that no work was
    // registered for; empty on a page whose picks all read.
    QVector<int> readJobsWithoutWork() const;
    // What a Save does: nothing while a job runs or a block of the job is
    // gated off; refused before the blocks were read or when a guard says no.
    bool requestSave(int job);
    // The same for a save the page keeps itself: refused while what it would
    // send was never read. The press that asked (a button of the page, or of
    // a block the page holds) waits for a running job.
    bool requestSaveOfRead(bool read, int job) { return requestSaveOfRead(read, job, sender()); }
    bool requestSaveOfRead(bool read, int job, QObject *press);
    // The first check of such a Save: what it would send was never read
    // well, so the editors are empty for that reason, not the user's. Says
    // so and is true; false while a job runs (the Save decides then).
    bool saysNotRead(bool read);
    // startJob for a Save the page keeps by hand (its checks done): waiting
    // its turn behind another window's job, it still goes.
    bool startSaveJob(int number);
    // Whether the block holds the device's record for the key its selectors
    // show now (GUI thread, no job running): read well, and for that key.
    // A Save of a keyed block is refused otherwise, so the data of one key
    // never go out under another.
    bool heldForShownKey(const Block &block) const;
    // The message of the first field of the job's blocks that the save
    // cannot go out with (a required value missing, a float typed that is
    // no number); empty when none.
    QString refusedField(int job) const;

    // For the running job and the parts of a page that help it (worker thread).
    const Target &target() const { return running; }
    BusReply call(const BusOperation &operation, const QByteArray &data = QByteArray()) const;
    // A message for the user; a cancelled job says nothing.
    void report(const QString &text, InfoAudioType type = InfoFailure);
    // Reports a failed reply with its operation's text; true when the reply is ok.
    bool check(const BusReply &reply, const BusOperation &operation);
    // Worker thread, once a read's shows have been handed to the widgets:
    // runs take on the GUI thread right after they have landed, while the
    // job may still run. What the editors show then is the read as shown;
    // what the user types after it is the user's edit.
    void whenShown(std::function<void()> take);

    // The device as the GUI thread knows it.
    DeviceState deviceState() const { return DeviceState{deviceType, firmwareVersion, firmwareText}; }

protected:
    using Job = std::function<void()>;
    using ReadStep = std::function<bool()>;

    enum Column { LeftColumn, RightColumn };

    // Names the page after its class (when it has no name) and gives it the
    // size and title every tab page starts with.
    void nameTabPage(const char *className);
    // The "Select Devices" group: "Device:" and the device combo in the first
    // row of its grid (the page may add rows). Choosing a device there
    // switches the page to it and reads it; while a job runs it cannot change.
    QGroupBox *buildDeviceSelector(QGridLayout **grid = nullptr);
    ThreadComboBox *deviceSelector() const { return devices; }
    // A combo of its own on row of that grid (a key, a unit), not editable
    // and at least 200 wide; like the device combo, it cannot change while a
    // job runs. The rows below it take the spare height.
    ThreadComboBox *addSelectorRow(QGridLayout *grid, int row, const QString &label);

    void addJob(int number, Job work);
    // A step of job 1 after the firmware read; it reports its own failure.
    void addReadStep(ReadStep step);
    // A step that runs right after the firmware read, before all others.
    void addEarlyReadStep(ReadStep step);
    // A step of job 1 whose shows land in group (a shared group with reads
    // of its own): the group takes no input from the start of job 1 until
    // the step's shows have landed.
    void addReadStep(ReadStep step, QWidget *group);
    // A group that job reads into itself, not through a block: it takes no
    // input from the job's start until the job has ended (job 0: none).
    void holdInJob(int job, QWidget *group);
    // Builds the block's group, places it, reads it in job 1 and makes its
    // Save (and Read) buttons start its jobs.
    // The declaration is moved into the page.
    Block &addBlock(Block &declared, Column column = LeftColumn);
    Block &addBlock(Block &&declared, Column column = LeftColumn) { return addBlock(declared, column); }
    // Selectors choose the key of keyed blocks: disabled while a job runs;
    // one the page disabled itself (before the job, or during it as a read
    // failed) stays so after it.
    void addSelector(QWidget *selector);
    // A selector whose pick reads, wired by the dialog base
    // (MyDialog::declareSelector); it is added (addSelector) when it was not.
    void declareSelector(QWidget *selector, std::function<bool()> shownReadWell, PickRead read);
    // The same for a selector whose pick starts job: the key shown was read
    // well when job's last run read every block it reads whole for that key
    // (heldForShownKey) and said no failure.
    void declareSelector(QWidget *selector, int job);
    // The key shown is the page's own (a row it keeps): shown() says which.
    void declareSelector(QWidget *selector, std::function<int()> shown, std::function<bool()> shownReadWell,
                         PickRead read);
    // Job job's last run said no failure (GUI thread).
    bool jobEndedWell(int job) const { return jobsEndedWell.value(job, false); }
    // Radio buttons choosing what job reads (a unit, a view): the choice
    // shown clicked again reads again while job's last run did not end well.
    void declareSelector(QButtonGroup *group, std::function<bool()> shownReadWell, PickRead read);
    void declareSelector(QButtonGroup *group, int job);
    void declareSelector(QButtonGroup *group, std::function<int()> shown, std::function<bool()> shownReadWell,
                         PickRead read);
    // The page's own device combo: a pick takes that device and reads it;
    // the device shown picked again after its read failed is read again.
    void declareDeviceSelector(QComboBox *combo);
    // Table editors are committed before any job starts.
    void addTable(MultiListCtrl *table);
    // A job that starts when the user picks in a combo (a selector declared
    // with job) or clicks a box (not when a read sets it).
    void startJobOnUserChange(QWidget *control, int job);
    // The keys of the project rows job writes, asked once its inputs are
    // taken: a key naming two rows of one thing stops the job before it
    // sends anything, and the page says "Nothing was saved: ..." naming
    // them (the writer would refuse them only after the device was written);
    // then refused runs, to show again what the project holds.
    using ProjectKeys = std::function<QList<ProjectRow>()>;
    void addProjectKeys(int job, ProjectKeys keys, std::function<void()> refused = nullptr);

    // The blocks' groups and editors, the groups of addReadStep and
    // holdInJob and the selectors: the page holds and gives them back.
    QVector<QWidget *> inputsHeldByPage() const override;

    // Where a group goes (the page's layout decides).
    virtual void placeGroup(QGroupBox *group, Column column);
    // The clear step of refresh (GUI thread).
    virtual void clearFields() {}
    // Also run by the clear step, after the blocks were emptied.
    void addClearStep(std::function<void()> step);
    // A step of refresh after the clear step, before job 1 (GUI thread).
    virtual void beforeRead() {}
    // Takes what the job needs from the widgets (GUI thread, before it starts).
    virtual void captureInputs(int job) { Q_UNUSED(job) }
    // Shows the firmware text job 1 read (worker thread: thread-safe widgets only).
    virtual void showFirmware(const QString &text) { Q_UNUSED(text) }

    // What the page reads and keeps itself, outside a block: its editors
    // take no input while readWell says their read failed or never came,
    // as the editors of a block not read well take none, and are given back
    // once it says they were read well (GUI thread: as the page is cleared
    // for a read and as each job has ended). given, when set, runs once they
    // were given back: the page settles which of them its own state enables.
    void keepEditorsUntilRead(const QVector<QWidget *> &editors, std::function<bool()> readWell,
                              std::function<void()> given = nullptr);
    // GUI thread: the kept editors held or given back now, where what a
    // readWell looks at changed outside a job (a key picked that was or was
    // not read).
    void applyKeptEditors();
    // Empties every block (GUI thread, no job running): none counts as read.
    void clearBlocks();
    // GUI thread, no job running: block holds and shows nothing until it is
    // read again (what a pick makes stale that the pick's read may not read).
    void forgetBlock(Block &block);
    // Reads or saves one block in the running job; false after a failure it reported.
    bool readBlock(Block &block);
    // In the running job, after the page wrote this record itself (a
    // correction after the read): the block holds it and its editors show it,
    // as a read of the device would now.
    void showHeld(Block &block, const QByteArray &record);
    bool saveBlock(Block &block);
    // Saves the blocks in this order in the running job; a failure ends it,
    // and after a Stop the write it cut and every one after it are named as
    // not sent. False after a failure it reported.
    bool saveInOrder(const QVector<Block *> &blocks);

private:
    void readDevice();
    void saveBlocks(int job);
    static QByteArray keyFor(const Block &block, const QByteArray &key, const DeviceState &device);
    static BusOperation operationFor(const Block &block, const BusOperation &operation, const QByteArray &key);
    void applyGates();
    // Whether job number reads the block as declared (its own read button,
    // readInJob).
    static bool readsIn(const Block &block, int number);
    // GUI thread: an editor whose block is being read takes no input until
    // the reply has landed, so nothing typed meanwhile is overwritten by it
    // (the block's group, and an editor the page placed outside it).
    void holdEditors(Block &block);
    void hold(const void *owner, const QVector<QWidget *> &widgets);
    void release(const void *owner);
    void releaseAllEditors();
    // GUI thread: block holds nothing: its editors are emptied and take no
    // input until a good read.
    void showUnread(Block &block);
    // What keepEditorsUntilRead keeps, one hold each, in the order kept.
    std::vector<std::unique_ptr<ReadHold>> keptEditors;
    // The page is going: what its subclass read with is gone too.
    bool destroying = false;
    // Selectors of blocks read well during the running job, still disabled
    // from their emptying: given back as the job ends (block, field index).
    QVector<QPair<Block *, int>> selectorsEmptied;
    // GUI thread, when a job has ended: a keyed block that holds the record
    // of a key other than the one its selectors show (its read never came
    // to the key shown) holds and shows nothing.
    void forgetOtherKeys();


    // Set by job 1 on the worker, read on the GUI thread once it was joined.
    std::atomic<bool> deviceWhole{false};
    // The running job's work ended by a Stop or a cut (worker thread, read once joined).
    std::atomic<bool> workCut{false};
    QHash<int, bool> jobsEndedWell;

    QHash<int, Job> jobs;
    QHash<int, QPair<ProjectKeys, std::function<void()>>> projectKeys;
    QVector<ReadStep> earlySteps;
    QVector<ReadStep> readSteps;
    QVector<std::function<void()>> clearSteps;
    std::vector<std::unique_ptr<Block>> blocks;
    QVector<QWidget *> selectors;
    QVector<QWidget *> firstJobGroups;
    QHash<int, QVector<QWidget *>> jobGroups;
    // What the page holds now, by the block or group read (GUI thread): the
    // widgets it disabled, enabled again once that read has landed.
    QHash<const void *, QVector<QPointer<QWidget>>> heldWidgets;
    // The selectors a running job holds (setBusy).
    QVector<QPointer<QWidget>> heldSelectors;
    QVector<MultiListCtrl *> tables;
    ThreadComboBox *devices = nullptr;
    Target running;
    // startSaveJob is starting its job.
    bool startingSave = false;
    // The firmware text job 1 read last (GUI thread).
    QString firmwareText;
};
