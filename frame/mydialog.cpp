#include "mydialog.h"

#include "broadcastsocket.h"
#include "busyindicator.h"
#include "childsignals.h"
#include "closeaftersave.h"
#include "jobstartwatch.h"
#include "globals.h"
#include "jobactionguard.h"
#include "operationkinds.h"
#include "pagebase.h"
#include "projectrowwriter.h"
#include "queryhelpers.h"
#include "seenplace.h"
#include "userprompt.h"
#include "workerthread.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QThread>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <utility>

QString MyDialog::interruptedSave()
{
    return tr("The save was interrupted, please read the device again!");
}

QString MyDialog::saveNotSent()
{
    return tr("The save was stopped before its turn came: nothing of it has been sent!");
}

QString MyDialog::workingPleaseWait()
{
    // The words the search dialogs have said for this all along.
    return QCoreApplication::translate("SearchDlg", "Working...,please wait for moment!");
}

QString MyDialog::interruptedByAnotherJob()
{
    return tr("The read was interrupted by another job, please read again!");
}

void MyDialog::noteCallCancelled() const
{
    if (Bus::jobWrote() && !saveSent)
        jobCutAfterChange = true;
}

QString MyDialog::nothingToSave()
{
    return tr("The data has not been changed!");
}

MyDialog::MyDialog(QWidget *parent)
    : QDialog(parent)
    , snackbar(PageBase::createSnackbar(this))
    , progressIndicator(PageBase::createBusyIndicator(this))
    , picks(std::make_unique<SelectorPicks>(this))
{
    JobActionGuard::watch();
    connect(this, &MyDialog::signalsMessage, this, &MyDialog::slotsMessage);
    connect(this, &MyDialog::signalsCloseDlg, this, &MyDialog::slotsCloseDlg);
    connect(this, &MyDialog::signalsUpdateDevlist, this, &MyDialog::slotsUpdateDevlist);
    connect(&busSocket, &BroadcastSocket::signalsChangeFontSize, this, &MyDialog::slotsChangeFontSize);
    connect(&busSocket, &BroadcastSocket::threadStop, this, &MyDialog::threadStop, Qt::DirectConnection);
    connect(this, &MyDialog::jobFinished, this, [this] {
        if (!rejectAfterJob)
            return;
        rejectAfterJob = false;
        // Asked now as a close asked at rest is: what the job left unsaved
        // (a Save refused, a read that came in) is never closed over unasked.
        closeAfterItsJob([this] { reject(); });
    });
}

MyDialog::~MyDialog()
{
    // Before QDialog's destructor hides a dialog that is still shown: the
    // focus leaving a line edit would call a slot of the subclass, already gone.
    detachChildSignals(this);
    threadStop();
}

void MyDialog::setFixedSizeScaled(int width, int height)
{
    const int points = fontPointSize.toInt();
    if (points > 10) {
        const double factor = points / 10.0;
        width = int(width * factor);
        height = int(height * factor);
    }
    setFixedSize(qMin(width, 1280), qMin(height, 728));
}

void MyDialog::fillDeviceCombo(QComboBox *combo)
{
    fillingDeviceCombo = true;
    combo->clear();
    const QString sql = QStringLiteral("select info from tbl_online where type=%1 order by subnet_id asc,dev_id asc")
                            .arg(deviceType);
    QStringList infos;
    if (queryExists(sql))
        queryStringList(sql, QStringLiteral("info"), infos);
    if (!infos.isEmpty()) {
        combo->addItems(infos);
        combo->setCurrentIndex(combo->findText(info, Qt::MatchExactly | Qt::MatchCaseSensitive));
        PageBase::parseInfo(info, subnetId, deviceId);
    }
    fillingDeviceCombo = false;
}

bool MyDialog::selectDeviceFromCombo(QComboBox *combo)
{
    const QString wanted = combo->currentText();
    if (wanted != info && switchCheck && !switchCheck(wanted)) {
        // Nothing of the page is cleared or read: what the user typed stays.
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(combo->findText(info, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return false;
    }
    info = wanted;
    PageBase::parseInfo(info, subnetId, deviceId);
    emit deviceChanged(info);
    return true;
}

namespace {

std::function<void(const MyDialog *, bool)> &jobStartWatcher()
{
    static std::function<void(const MyDialog *, bool)> watcher;
    return watcher;
}

} // namespace

void watchJobStarts(std::function<void(const MyDialog *dialog, bool saves)> watcher)
{
    jobStartWatcher() = std::move(watcher);
}

void MyDialog::startThread(bool showBusy)
{
    if (threadRunning) {
        // A button's handler that starts its job without asking first.
        keepsPressOfSender();
        return;
    }
    jobCutAfterChange = false;
    jobCutByAnother = false;
    failureSaid = false;
    jobSaid.clear();
    stopAsked = false;
    notSent.clear();
    saveSent = false;
    outcomeToOpener = false;
    // What the dialog set in its selectors itself is what it shows now.
    picks->syncShown();
    jobIsSave = std::exchange(saveAsked, false) || jobSaves(job);
    if (jobStartWatcher())
        jobStartWatcher()(this, jobIsSave);
    if (!JobLifecycle::start(this, 0, threadRunning))
        return;
    jobCause = sender();
    jobCauseSignal = senderSignalIndex();
    jobSaying = true;
    if (threadRunning)
        heldInputs = PageBase::holdInputs(this, inputsHeldByPage());
    if (showBusy)
        progressIndicator->startAnimation();
}

void MyDialog::startSave(bool showBusy)
{
    saveAsked = true;
    startThread(showBusy);
    saveAsked = false;
}

void MyDialog::takeDatagrams(std::function<void(const QByteArray &, const QHostAddress &, ushort)> take)
{
    connect(&busSocket, &BroadcastSocket::dataIsComming, this,
            [take = std::move(take)](const QByteArray &data, const QHostAddress &address, ushort port) {
                const ProjectRowWriter::ReadScope asRead(QStringLiteral("a report of the device"));
                take(data, address, port);
            });
}

void MyDialog::followDevice(int subnet, int device, const QString &infoText)
{
    // The job on the worker reads the page's address: it keeps its own.
    if (JobLifecycle::onWorker(threadRunning)) {
        followAfterJob = Followed{subnet, device, infoText};
        return;
    }
    subnetId = subnet;
    deviceId = device;
    info = infoText;
}

void MyDialog::run() {}
void MyDialog::refresh() {}
void MyDialog::updateDeviceList() {}

void MyDialog::setButtonsBusy(bool busy, bool includeTables)
{
    PageBase::setButtonsBusy(this, busy, includeTables ? &heldTables : nullptr);
}

void MyDialog::setBusy(bool busy)
{
    PageBase::setButtonsBusy(this, busy, &heldTables);
}

namespace {

QStringList &undeclared()
{
    static QStringList saves;
    return saves;
}

void noteUndeclaredSave(const MyDialog *page, int number)
{
    const QString line = QStringLiteral("%1 job %2").arg(QString::fromLatin1(page->metaObject()->className())).arg(number);
    qWarning("A job wrote to the device without being declared a save: %s", qPrintable(line));
    if (!undeclared().contains(line))
        undeclared() << line;
}

} // namespace

QStringList MyDialog::undeclaredSaves()
{
    return undeclared();
}

void MyDialog::forgetUndeclaredSaves()
{
    undeclared().clear();
}

void MyDialog::threadStop()
{
    const bool ran = threadRunning;
    // A save dropped before its turn came sent nothing: it says so.
    const bool saveDropped = ran && jobIsSave && !JobLifecycle::onWorker(threadRunning);
    // Asked before the job is forgotten: the next job's start clears the marks.
    const bool wrote = jobChangesDevice();
    // Ending the job forgets its number.
    const int number = job;
    PageBase::endJob(this, progressIndicator, threadRunning);
    PageBase::releaseInputs(heldInputs);
    if (ran)
        jobWroteWhenEnded = wrote || jobCutAfterChange;
    if (ran && wrote && !jobIsSave && !readWritesBack(number))
        noteUndeclaredSave(this, number);
    if (followAfterJob) {
        const Followed followed = *std::exchange(followAfterJob, std::nullopt);
        followDevice(followed.subnet, followed.device, followed.info);
    }
    // The job has been joined: its notes can be read.
    const bool cutByAnother = std::exchange(jobCutByAnother, false);
    // A Stop that ends a job once it has written says so, also where the
    // write went out directly and no call of the page noted the cut.
    const bool stoppedByUser = stopAsked.exchange(false);
    if (ran && stoppedByUser && wrote && !saveSent && !saysWhatItsStopLeft())
        jobCutAfterChange = true;
    const QStringList unsent = std::exchange(notSent, QStringList());
    const auto naming = [&unsent](QString said) {
        if (!unsent.isEmpty())
            said += QLatin1Char(' ')
                    + QCoreApplication::translate("ManageAddressDlg", "Not Sent: %1").arg(unsent.join(QStringLiteral(", ")));
        return said;
    };
    if (saveDropped) {
        jobCutAfterChange = false;
        emit signalsMessage(naming(saveNotSent()), InfoFailure);
    } else if (ran && jobCutAfterChange.exchange(false)) {
        emit signalsMessage(naming(interruptedSave()), InfoFailure);
    } else if (ran && cutByAnother) {
        emit signalsMessage(interruptedByAnotherJob(), InfoFailure);
    }
    jobSaying = false;
    if (ran) {
        emit jobFinished();
        // Queued after what the receivers posted: the selectors take the
        // pick made during the job once the job's words have landed and the
        // page knows whether it read well.
        QMetaObject::invokeMethod(
            this,
            [this] {
                picks->jobEnded();
                // After the pick made during the job: a read it starts runs
                // first, and the press waits for that too.
                clickKeptPress();
            },
            Qt::QueuedConnection);
    }
}

bool MyDialog::pressWaitsForJob(QObject *cause)
{
    if (!threadRunning)
        return false;
    // The press that started the running job has acted already (its
    // handler asking for a second job). Another signal of the same widget
    // is another action: a double-click on the row whose click started a read.
    if (cause && cause == jobCause && senderSignalIndex() == jobCauseSignal)
        return true;
    auto *button = qobject_cast<QAbstractButton *>(cause);
    // A box ticked has changed already: clicked again it would undo that.
    const bool acts = button && !button->isCheckable()
        && (qobject_cast<QPushButton *>(button) || qobject_cast<QToolButton *>(button));
    if (acts && JobActionGuard::pageOf(button) == this)
        keepPress(button);
    else
        emit signalsMessage(workingPleaseWait(), InfoFailure);
    return true;
}

void MyDialog::keepsPressOfSender()
{
    // Only a press: what else reaches a start during a job (a timer, a
    // report, a read's follow-up) is no user's, and silence is right.
    auto *button = qobject_cast<QAbstractButton *>(sender());
    if (button && JobActionGuard::pageOf(button) == this)
        pressWaitsForJob(button);
}

void MyDialog::keepPress(QAbstractButton *button)
{
    keptPress = button;
    if (!threadRunning)
        QMetaObject::invokeMethod(this, [this] { clickKeptPress(); }, Qt::QueuedConnection);
}

void MyDialog::clickKeptPress()
{
    if (threadRunning || !keptPress)
        return;
    QAbstractButton *button = std::exchange(keptPress, nullptr);
    // Held or gone by then, it is not pressed, as by a hand; the press met
    // the job, and the user is told so.
    if (button->isEnabled() && button->isVisible())
        button->click();
    else
        emit signalsMessage(workingPleaseWait(), InfoFailure);
}

void MyDialog::stopByUser()
{
    if (!threadRunning)
        return;
    // The job, ending, names what it did not send; a write awaiting its
    // answer is cut with the rest, never tried again.
    stopAsked = true;
    threadStop();
}

bool MyDialog::stopsBeforeSending(const QString &request) const
{
    if (!stopAsked)
        return false;
    noteNotSent(request);
    // Every later request of the job is cancelled at once, as by a cut.
    QThread::currentThread()->requestInterruption();
    return true;
}

void MyDialog::noteNotSent(const QString &request) const
{
    if (!request.isEmpty() && !notSent.contains(request))
        notSent << request;
}

void MyDialog::noteNotSent(const QStringList &writes, int cut) const
{
    for (int k = qMax(0, cut); k < writes.size(); ++k)
        noteNotSent(writes.at(k));
}

namespace {
thread_local const MyDialog *runningPage = nullptr;
}

const MyDialog *MyDialog::jobPage()
{
    return runningPage;
}

MyDialog::JobPageScope::JobPageScope(QObject *target)
    : was(std::exchange(runningPage, qobject_cast<MyDialog *>(target)))
{
}

MyDialog::JobPageScope::~JobPageScope()
{
    runningPage = was;
}

QString MyDialog::requestOf(const QString &timeoutText)
{
    // Some texts run the words together ("...Comment(Time Out)!").
    QString request = timeoutText;
    const QString timedOut = QStringLiteral("(Time Out)!");
    if (request.endsWith(timedOut))
        request.chop(timedOut.size());
    return request.trimmed();
}

void MyDialog::slotsMessage(QString msg, InfoAudioType type)
{
    if (type == InfoFailure)
        failureSaid = true;
    if (jobSaying)
        jobSaid << Said{msg, type};
    if (lastWordsToOpener) {
        SeenPlace::tellOpener(this, msg, type);
        return;
    }
    // How a job ended is shown where the user is, when its tab was left or
    // its window is gone; what is seen nowhere waits for the page (a
    // half-written device must not look untouched when it comes back).
    if (!isVisible()) {
        // Said in the language it is compared in: both come from here.
        const bool unsent = msg.startsWith(interruptedSave()) || msg.startsWith(saveNotSent());
        if (jobSaying || unsent) {
            if (!SeenPlace::show(this, msg, type) && unsent)
                heldMessage = msg;
            return;
        }
    }
    PageBase::showMessage(this, snackbar, msg, type);
}

void MyDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (heldMessage.isEmpty())
        return;
    const QString msg = heldMessage;
    heldMessage.clear();
    QTimer::singleShot(0, this, [this, msg] { slotsMessage(msg, InfoFailure); });
}

void MyDialog::reject()
{
    if (!isWindow())
        return;
    if (threadRunning) {
        rejectAfterJob = true;
        return;
    }
    if (closeKeptForChanges())
        return;
    QDialog::reject();
}

void MyDialog::closeEvent(QCloseEvent *event)
{
    if (!isVisible() && isWindow() && !threadRunning && closeKeptForChanges()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool MyDialog::closeWaitsForJob(QCloseEvent *event)
{
    if (!threadRunning)
        return false;
    reject();
    event->ignore();
    return true;
}

bool MyDialog::closeEndsUpgrade(QCloseEvent *event, const std::function<QString()> &stop)
{
    bool endedBehindQuestion = false;
    if (threadRunning) {
        // Worded as the gateway upgrade first asked it.
        if (UserPrompt::warning(
                this, QCoreApplication::translate("ZigbeeGatewayDlg", "warning"),
                QCoreApplication::translate("ZigbeeGatewayDlg", "Upgrading..., are you sure to end upgrade and exit?"),
                QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes) {
            event->ignore();
            return false;
        }
        // Said where the user is once this dialog has gone.
        if (threadRunning) {
            const QString said = stop();
            if (!said.isEmpty())
                SeenPlace::tellOpener(this, said, InfoFailure);
            // Its run may have ended before the stop joined it: the words it
            // queued (how it ended) are taken in now, while this dialog is
            // still there to take them, and go with the opener.
            lastWordsToOpener = true;
            QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
            lastWordsToOpener = false;
        } else {
            endedBehindQuestion = true;
        }
    }
    if (isVisible())
        QDialog::reject();
    event->accept();
    // The upgrade ended while the question stood: how it ended, shown here
    // under the question, goes with the opener.
    if (endedBehindQuestion)
        CloseAfterSave::passOutcome(this);
    return true;
}

void MyDialog::closeAfterItsJob(std::function<void()> close)
{
    // Queued: the job's last updates of the dialog and its opener land first.
    QMetaObject::invokeMethod(
        this,
        [this, close = std::move(close)] {
            outcomeToOpener = jobWroteWhenEnded;
            close();
            // Kept open (a question answered so), the dialog shows it itself.
            if (std::exchange(outcomeToOpener, false) && !isVisible())
                CloseAfterSave::passOutcome(this);
        },
        Qt::QueuedConnection);
}

void MyDialog::done(int result)
{
    // Whoever closes a dialog during its save cuts it: what was not sent is
    // said where the user still looks.
    if (isWindow() && savesNow())
        outcomeToOpener = true;
    threadStop();
    QDialog::done(result);
    if (std::exchange(outcomeToOpener, false) && isWindow() && !isVisible())
        CloseAfterSave::passOutcome(this);
}

void MyDialog::keyPressEvent(QKeyEvent *event)
{
    if (!isWindow() && event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    // Enter in a field or a cell editor ends the edit there; the dialog
    // would click its default button, a Save the user did not press. A
    // focused button takes Enter itself before it comes here.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MyDialog::slotsChangeFontSize()
{
    PageBase::applyApplicationFont(this);
}

void MyDialog::slotsCloseDlg()
{
    threadStop();
    close();
}

void MyDialog::slotsUpdateDevlist()
{
    updateDeviceList();
}

void MyDialog::onRefresh()
{
    refresh();
}

void MyDialog::contextMenuEvent(QContextMenuEvent *event)
{
    if (PageBase::execRefreshMenu(this, event, "MyDialog"))
        onRefresh();
}
