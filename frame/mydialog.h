#pragma once

#include "busvaluetypes.h"
#include "devicecontext.h"
#include "selectorpicks.h"
#include "workerthread.h"

#include <QDialog>
#include <QPointer>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QCloseEvent;
class QHostAddress;
class QContextMenuEvent;
class QKeyEvent;
class QtMaterialSnackbar;
class BusyIndicator;

// The base of every device page, tab page and most tool dialogs: the device it
// configures, one job at a time on the worker thread, a message bar with
// sounds, a busy indicator and the refresh menu.
class MyDialog : public QDialog, public DeviceContext
{
    Q_OBJECT

public:
    explicit MyDialog(QWidget *parent = nullptr);
    ~MyDialog() override;

    void setFixedSizeScaled(int width, int height);
    void fillDeviceCombo(QComboBox *combo);
    // The page, and its window, go to the device the combo shows, unless the
    // window's check keeps them on their own (another window has that
    // device): then the combo shows the own device again. True when moved.
    bool selectDeviceFromCombo(QComboBox *combo);
    // Asked with the combo's text before the device combo moves the page to
    // another device; the device window sets it on its pages.
    void setDeviceSwitchCheck(std::function<bool(const QString &info)> check) { switchCheck = std::move(check); }
    void startThread(bool showBusy);
    // startThread for a Save the user pressed that the page keeps by hand;
    // startThread itself asks jobSaves.
    void startSave(bool showBusy);
    // Whether the page's job number is a save the user pressed, not a read
    // (GUI thread, as the job starts). A save, running or waiting its turn,
    // ends whole: its window's tab switch and close let it run, and a save
    // dropped before its turn says it was not sent.
    virtual bool jobSaves(int number) const
    {
        Q_UNUSED(number)
        return false;
    }
    // Whether job number, a read, may put back on the device a record it
    // had to correct to show it: no save of the user's, so it waits and is
    // dropped as a read, and is not named as an undeclared save.
    virtual bool readWritesBack(int number) const
    {
        Q_UNUSED(number)
        return false;
    }
    // The page's job, on the worker or waiting its turn, is a save the user
    // pressed, or has written to the device.
    bool savesNow() const { return (threadRunning && jobIsSave) || jobChangesDevice(); }
    // Jobs that wrote to a device without being declared a save (jobSaves,
    // startSave): such a job, waiting its turn, would be dropped as a read.
    // One line each, "<class> job <number>", with a warning as it ends.
    static QStringList undeclaredSaves();
    static void forgetUndeclaredSaves();
    bool isThreadRunning() const { return threadRunning; }
    // What a handler of the user's action asks first (cause: its sender(),
    // null when called directly): false while no job of the page runs, and
    // the handler goes on. During a job it is true and the handler returns:
    // a click of a push or tool button of the page is made again once the
    // job has ended; any other cause is told why not on the message bar.
    bool pressWaitsForJob(QObject *cause);
    // The same for a handler of the page's own slot, or a piece it calls:
    // the cause is the sender of the page's slot running now.
    bool pressWaitsForJob() { return pressWaitsForJob(sender()); }
    // GUI thread: button, of this page, was pressed while the job its own
    // focus move started runs: it is clicked once the page's jobs have
    // ended, if it is enabled and shown then (a later press replaces it).
    void keepPress(QAbstractButton *button);
    // In a start refused because a job runs: the press of a button of the
    // page whose handler started it waits for the job (pressWaitsForJob).
    void keepsPressOfSender();
    // What an action refused because a job runs says.
    static QString workingPleaseWait();
    // The page's job waits its turn behind another owner's: nothing of it
    // has gone out yet.
    bool jobWaitsItsTurn() const { return threadRunning && !JobLifecycle::onWorker(threadRunning); }
    QtMaterialSnackbar *messageBar() const { return snackbar; }
    BusyIndicator *busyIndicator() const { return progressIndicator; }

    bool fillingDeviceCombo = false;

    // What a page says when its save was cut off after the device had taken
    // part of it: its own tab change or Stop can stop a save half-way.
    static QString interruptedSave();
    // What a save says that was dropped while it waited its turn: nothing
    // of it went out.
    static QString saveNotSent();
    // What a page says when its job, not yet writing, was cut because one job
    // runs at a time and another window or dialog started one.
    static QString interruptedByAnotherJob();
    // What a Save says when the user changed nothing it would send; in the
    // language chosen when it is said.
    static QString nothingToSave();
    // The running job has sent the device a change (the bus marks every
    // write it sends): stopping it now may cut a save short.
    bool jobChangesDevice() const { return JobLifecycle::writing(threadRunning); }
    // The last job that ended had sent the device a change (GUI thread, as
    // jobFinished is said and after).
    bool lastJobWrote() const { return jobWroteWhenEnded; }
    // Worker thread, in the running job: a call was cancelled. After a
    // change went out the job ends with interruptedSave; before, or once
    // noteSaveSent was said, it says nothing.
    void noteCallCancelled() const;
    // Worker thread, in the running job: what the job saves has all been
    // written and answered; what it sends from here on (a lamp made to
    // blink) keeps nothing the user saved, so a cut from here says nothing.
    void noteSaveSent() const { saveSent = true; }
    // GUI thread: the running job is being cut by another owner's start.
    void noteCutByAnotherJob() { jobCutByAnother = true; }
    // The last job said a failure (GUI thread; its messages land before a
    // call queued on jobFinished runs).
    bool jobSaidFailure() const { return failureSaid; }
    // What the last job said, in order (GUI thread, as above).
    struct Said
    {
        QString text;
        InfoAudioType type;
    };
    const QList<Said> &lastJobSaid() const { return jobSaid; }
    // The user's Stop ends the job at once: a read silently; a save that has
    // begun to write sends nothing more (the write awaiting its answer is
    // not tried again) and says which writes it cut or never sent; a save
    // still waiting its turn sends nothing and says so.
    void stopByUser();
    // Worker thread, in the running job, before a request goes out: true
    // when the user's Stop ends the job here (every later request is
    // cancelled); request, when named, was not sent.
    bool stopsBeforeSending(const QString &request) const;
    // Worker thread: the user's Stop has come for the running job.
    bool stopWasAsked() const { return stopAsked; }
    // GUI thread, when a job has ended: makes the close asked while it ran
    // (close, queued so the job's last updates land first). Once the dialog
    // has gone, what its save said is shown by its opener, where the user
    // still looks.
    void closeAfterItsJob(std::function<void()> close);
    // Worker thread: a request of the job the Stop left unsent, named in
    // what the job's end says. GUI thread for a save still waiting its
    // turn, just before it is dropped: what it would have sent.
    void noteNotSent(const QString &request) const;
    // Worker thread: a save's writes in order, from the one the Stop cut
    // (it may not have reached the device) to the last, never sent.
    void noteNotSent(const QStringList &writes, int cut) const;
    // A write's short name, from its time-out text.
    static QString requestOf(const QString &timeoutText);
    // Worker thread: the page whose job runs there now (none outside a
    // page's job). A write of it the Stop cuts is named as not sent, also
    // where the page calls the bus directly.
    static const MyDialog *jobPage();
    // Worker thread, around a job's run: target's page is the job's page.
    class JobPageScope
    {
    public:
        explicit JobPageScope(QObject *target);
        ~JobPageScope();
        JobPageScope(const JobPageScope &) = delete;
        JobPageScope &operator=(const JobPageScope &) = delete;

    private:
        const MyDialog *was;
    };
    // Hands take every datagram the bus brings while the page lives (GUI
    // thread): a reply or a report the device sends unasked, whose handling
    // writes project rows only as a read.
    void takeDatagrams(std::function<void(const QByteArray &, const QHostAddress &, ushort)> take);
    // GUI thread: the device this page works on answers at subnet/device
    // now (its address was saved, or its window shows another device). A
    // job on the worker keeps the address it started with and the page
    // takes the new one as that job ends; a job waiting its turn starts
    // against the new one.
    void followDevice(int subnet, int device, const QString &infoText);
    // GUI thread, as a job of the page goes to the worker: at once, or once
    // the job it waited behind has ended. What it works on is taken here.
    virtual void jobStarts() {}

    // The selectors whose pick the base wires to a read (declareSelector),
    // in the order declared.
    QVector<QWidget *> declaredSelectors() const { return picks->declared(); }
    // The groups of radio buttons declared as selectors.
    QVector<QButtonGroup *> declaredButtonGroups() const { return picks->declaredGroups(); }
    // The key a declared selector shows (a combo's item, a view's row, a
    // number): the one the dialog read last through it; -1 for
    // none or an undeclared widget.
    int shownKey(const QObject *selector) const { return picks->shownKey(selector); }
    // The user's pick in a declared selector, as its own signal brings it
    // (GUI thread): read, kept for after the running job, or nothing.
    void pickSelector(QWidget *selector, int key) { picks->pick(selector, key); }
    // The rule of a declared selector's pick (a row clicked, a combo item
    // activated): it reads unless it names the key shown and that key's
    // read came whole. The key shown picked again
    // after its read failed reads it again; none picked (-1) reads nothing.
    static bool pickReads(int picked, int shown, bool shownReadWell)
    {
        return picked >= 0 && (picked != shown || !shownReadWell);
    }

public slots:
    virtual void run();
    virtual void refresh();
    virtual void updateDeviceList();
    virtual void setButtonsBusy(bool busy, bool includeTables);
    virtual void setBusy(bool busy);
    void threadStop();
    void slotsMessage(QString msg, InfoAudioType type);
    void slotsChangeFontSize();
    void slotsCloseDlg();
    void slotsUpdateDevlist();
    void onRefresh();
    // A page inside a tab or another window never closes itself; a dialog
    // of its own closes as any dialog does, but not while its job runs: a
    // close asked then (Escape, the window's button) comes once the job has
    // ended, so a save is never cut short and its opener sees what it wrote.
    void reject() override;
    // A dialog that closes joins its job first: whoever opened it may destroy
    // it as soon as it is closed, and its job reads its members.
    void done(int result) override;

signals:
    void signalsMessage(QString msg, InfoAudioType type = InfoFailure);
    void signalsCloseDlg();
    void signalsUpdateDevlist();
    void deviceChanged(QString info);
    void tabWidgetChanged(QString strVersion, float version, int prm1 = 0, uint prm2 = 0);
    void dlgChanged();
    void resetDlgResource();
    // A job of this page has ended (done or cancelled) and been joined.
    void jobFinished();

protected:
    // A selector whose pick reads: a combo's item (activated, or its change
    // of item outside a job), a view's row clicked, a spin box's number (a
    // step, a number typed once whole, Enter on it), a line edit's number
    // (Enter, or the field left with another number). The base wires the pick:
    // a key other than the one shown is read; the key shown is read again
    // while shownReadWell says its read did not come whole; a pick made
    // while a job of the dialog runs leaves the selector on the key shown and
    // is read once the job has ended (the last pick wins, unless one in a
    // selector declared before it waits: a device or an area picked
    // chooses what later selectors list). A view's row moved by no pick
    // (a focus move, an editor closing, rows inserted, removed or sorted,
    // code outside a SelectorFill) goes back to the key shown. read(key) starts
    // the read of key, which the selector shows by then (GUI thread, no job
    // running). A dialog connects no pick signal of a selector to a read of
    // its own.
    using PickRead = SelectorPicks::PickRead;
    void declareSelector(QWidget *selector, std::function<bool()> shownReadWell, PickRead read)
    {
        picks->declare(selector, nullptr, std::move(shownReadWell), std::move(read));
    }
    // Radio buttons choosing what the dialog reads: the key is the button's
    // place among the group's buttons, in the order they were added.
    void declareSelector(QButtonGroup *group, std::function<bool()> shownReadWell, PickRead read)
    {
        picks->declare(group, nullptr, std::move(shownReadWell), std::move(read));
    }
    void declareSelector(QButtonGroup *group, std::function<int()> shown, std::function<bool()> shownReadWell,
                         PickRead read)
    {
        picks->declare(group, std::move(shown), std::move(shownReadWell), std::move(read));
    }
    // The key shown is the dialog's own (a row it keeps): shown() says which.
    void declareSelector(QWidget *selector, std::function<int()> shown, std::function<bool()> shownReadWell,
                         PickRead read)
    {
        picks->declare(selector, std::move(shown), std::move(shownReadWell), std::move(read));
    }
    // A declared view whose rows also hold cells edited in place: only a
    // click in column picks its row; a click elsewhere is the start of an
    // edit, no pick.
    void pickInColumn(QWidget *selector, int column) { picks->pickInColumn(selector, column); }
    // A declared view (its key shown the dialog's own row) whose rows a
    // header press sorts: the dialog follows the entry it shows, moved(row)
    // telling it the row that entry now stands on, so the row highlighted,
    // the key shown and what a Save addresses stay that one entry.
    void followEntry(QWidget *selector, std::function<void(int row)> moved)
    {
        picks->followEntry(selector, std::move(moved));
    }
    SelectorPicks &selectorPicks() { return *picks; }
    // The tables setBusy holds until the dialog is no longer busy.
    const QVector<QPointer<QWidget>> &tablesHeldWhileBusy() const { return heldTables; }
    // While one lives the dialog sets its selectors itself (a fill, a clear):
    // no change of item it makes is a pick, and a row it sets stays.
    class SelectorFill
    {
    public:
        explicit SelectorFill(MyDialog *dialog) : picks(*dialog->picks), was(picks.filling) { picks.filling = true; }
        ~SelectorFill() { picks.filling = was; }
        SelectorFill(const SelectorFill &) = delete;
        SelectorFill &operator=(const SelectorFill &) = delete;

    private:
        SelectorPicks &picks;
        bool was;
    };

    // What the page holds during its jobs and gives back itself (GUI
    // thread, as a job starts): the rest of its input editors are held by
    // the base until the job has ended.
    virtual QVector<QWidget *> inputsHeldByPage() const { return {}; }
    // A job that words its own end when stopped (a restore naming the blocks
    // it did not write) gets no general "interrupted" line beside it.
    virtual bool saysWhatItsStopLeft() const { return false; }
    // A dialog whose changed values a close would lose asks about them here,
    // whatever closes it (its close button, Exit, Escape, the window's close:
    // all come through reject): true when it stays open (the user wants them
    // saved, and the save has begun). A close the user asked while a job ran
    // waits for the job and is asked here once it has ended.
    virtual bool closeKeptForChanges() { return false; }
    // For a closeEvent that asks about unsaved edits: while the job runs the
    // close waits for it, as Escape does, and asks nothing over a running
    // save. True when it waits (the event is ignored).
    bool closeWaitsForJob(QCloseEvent *event);
    // For the closeEvent of an upgrade: while it runs the user is asked
    // whether to end it; Yes ends it with stop, whose words (what was not
    // sent) go to the opener, and the dialog goes; No keeps both. True when
    // the dialog goes.
    bool closeEndsUpgrade(QCloseEvent *event, const std::function<QString()> &stop);
    void contextMenuEvent(QContextMenuEvent *event) override;
    // A dialog not shown is asked about its changes too, though no reject
    // comes for it.
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Escape on a page inside another window is that window's key; Enter
    // presses no button but a focused one.
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool threadRunning = false;
    // The job (running or waiting) is a save the user pressed.
    bool jobIsSave = false;
    bool saveAsked = false;
    mutable std::atomic<bool> jobCutAfterChange{false};
    bool jobCutByAnother = false;
    bool failureSaid = false;
    // interruptedSave while the page was hidden and seen nowhere else: shown
    // when it is shown again.
    QString heldMessage;
    QList<Said> jobSaid;
    // From the job's start until its end has said how it went.
    bool jobSaying = false;
    // An upgrade ended by its close: what its job said before the join, not
    // yet shown, goes with the opener.
    bool lastWordsToOpener = false;
    // The user's Stop came while the job wrote: it ends before its next request.
    mutable std::atomic<bool> stopAsked{false};
    // Worker thread until the job is joined, then GUI thread.
    mutable QStringList notSent;
    // A close asked while the job ran, made when it ends.
    bool rejectAfterJob = false;
    // Set by noteSaveSent (worker thread until the job is joined).
    mutable std::atomic<bool> saveSent{false};
    bool jobWroteWhenEnded = false;
    // The dialog closes after (or by cutting) a save: its opener shows what
    // the save said once the dialog is gone.
    bool outcomeToOpener = false;
    // An address followDevice gave while the page's job ran on the worker.
    struct Followed
    {
        int subnet = 0;
        int device = 0;
        QString info;
    };
    std::optional<Followed> followAfterJob;
    std::function<bool(const QString &)> switchCheck;
    // The editors held while the job runs.
    QVector<QPointer<QWidget>> heldInputs;
    // The tables held while the dialog is busy (setBusy).
    QVector<QPointer<QWidget>> heldTables;
    QtMaterialSnackbar *snackbar;
    BusyIndicator *progressIndicator;
    std::unique_ptr<SelectorPicks> picks;
    // A press kept for after the job (keepPress).
    QPointer<QAbstractButton> keptPress;
    // What the slot that started the running job was reached from, and by
    // which of its signals.
    QPointer<QObject> jobCause;
    int jobCauseSignal = -1;
    // Clicks the kept press once no job of the page runs.
    void clickKeptPress();
};
