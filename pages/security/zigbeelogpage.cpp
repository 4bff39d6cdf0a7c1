/*
 * Shows the log of a Zigbee gateway and lets the user search, clear and reload it. A read step or
 * job 2 runs loadLog, which gathers the pages into a local list, stores it sorted in log under
 * logLock and emits signalAddItems. That signal is queued to slotAddItems, which draws either the
 * full log or the last search result. A search filters a copy of the held log and asks the device
 * for nothing. The clear and password dialogs are handed the page's device before they are run.
 */
#include "zigbeelogpage.h"

#include "broadcastsocket.h"
#include "globals.h"
#include "logdialogs.h"
#include "longframepager.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QDateTime>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr int pageTries = 10;
constexpr int pageWaitMs = 1000;
// The same pattern shows the two time edits and writes the bounds handed to the search. Its fields
// run from year to second with leading zeros, so such texts sort in time order.
const QString timeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QDateTimeEdit *timeEdit(const QDateTime &shown, QWidget *parent)
{
    auto *edit = new QDateTimeEdit(parent);
    // The log's times are UTC, and so are the bounds of a search.
    edit->setTimeSpec(Qt::UTC);
    edit->setDateTime(shown);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(timeFormat);
    return edit;
}

} // namespace

ZigbeeLogDlg::ZigbeeLogDlg(QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage("ZigbeeLogDlg");
    auto *outer = new QGridLayout(this);
    outer->setSpacing(20);
    outer->addWidget(buildDeviceSelector(), 0, 0);

    auto *box = new QGroupBox(tr("Log Recrod List"), this);
    auto *boxLayout = new QVBoxLayout(box);
    auto *grid = new QGridLayout;
    searchEdit = new ThreadLineEdit(box);
    // One instant serves both edits, so the first window is exactly 30 days: a page built on 31
    // March starts at 1 March, same time of day.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    startTimeEdit = timeEdit(now.addDays(-30), box);
    endTimeEdit = timeEdit(now, box);
    countLabel = new ThreadLabel(box);
    countLabel->QLabel::setPalette(textPaletteRed);
    pushButtonSearch = new QPushButton(tr("Search"), box);
    pushButtonClear = new QPushButton(tr("Clear"), box);
    pushButtonRefresh = new QPushButton(tr("Refresh"), box);
    pushButtonPassword = new QPushButton(tr("Password"), box);
    grid->addWidget(new QLabel(tr("Content:"), box), 0, 0);
    grid->addWidget(searchEdit, 0, 1);
    grid->addWidget(pushButtonSearch, 0, 2, Qt::AlignRight);
    grid->addWidget(new QLabel(tr("Start Time:"), box), 1, 0);
    grid->addWidget(startTimeEdit, 1, 1);
    grid->addWidget(pushButtonClear, 1, 2, Qt::AlignRight);
    grid->addWidget(new QLabel(tr("End Time:"), box), 2, 0);
    grid->addWidget(endTimeEdit, 2, 1);
    grid->addWidget(pushButtonRefresh, 2, 2, Qt::AlignRight);
    grid->addWidget(countLabel, 3, 0, 1, 2);
    grid->addWidget(pushButtonPassword, 3, 2, Qt::AlignRight);
    boxLayout->addLayout(grid);
    logView = new ThreadTextEdit(box);
    logView->setReadOnly(true);
    boxLayout->addWidget(logView, 1);
    outer->addWidget(box, 1, 0);
    outer->setRowStretch(1, 1);

    // The step counts as done even when the log could not be read; loadLog makes its own report.
    addReadStep([this] {
        loadLog();
        return true;
    });
    addJob(2, [this] { loadLog(); });
    // Queued, because loadLog emits from a job while the slot works on widgets.
    connect(this, &ZigbeeLogDlg::signalAddItems, this, &ZigbeeLogDlg::slotAddItems, Qt::QueuedConnection);
    connect(this, &MyDialog::dlgChanged, this, &ZigbeeLogDlg::setDlgChanged);
    connect(pushButtonSearch, &QPushButton::clicked, this, &ZigbeeLogDlg::pushButtonSearch_clicked);
    connect(pushButtonClear, &QPushButton::clicked, this, &ZigbeeLogDlg::pushButtonClear_clicked);
    connect(pushButtonRefresh, &QPushButton::clicked, this, &ZigbeeLogDlg::pushButtonRefresh_clicked);
    connect(pushButtonPassword, &QPushButton::clicked, this, &ZigbeeLogDlg::pushButtonModifyPassword_clicked);
}

// Hands out a copy made under the lock, so the caller can go on with it while a job replaces the
// log.
QVector<LogRecord> ZigbeeLogDlg::fullLog() const
{
    QMutexLocker locked(&logLock);
    return log;
}

void ZigbeeLogDlg::clearFields()
{
    clearLog();
}

void ZigbeeLogDlg::clearLog()
{
    countLabel->QLabel::setText(QString());
    {
        QMutexLocker locked(&logLock);
        log.clear();
    }
    logView->QTextEdit::clear();
}

// Empties the log first and stores the new one at the very end. On a failure the held log is
// therefore empty, and no signal is sent.
bool ZigbeeLogDlg::loadLog()
{
    {
        QMutexLocker locked(&logLock);
        log.clear();
    }
    const LongFramePager pager(target().subnetId, target().deviceId, logObject);
    QVector<LogRecord> records;
    // One page is assumed until the first reply names the total: a total of 3 then leads on to
    // pages 2 and 3.
    int count = 1;
    // Pages 1 to the count the device names; each reply names the page asked
    // for. A page missing or cut inside a record fails the whole log: a part
    // of it would pass for all of it.
    for (int page = 1; page <= count; ++page) {
        int total = count;
        QByteArray data;
        if (!pager.readFilled(page, total, data, pageTries, pageWaitMs)) {
            // A stop also ends the read as failed, but without the time-out message.
            if (!BroadcastSocket::stopRequested())
                report(tr("Get Log Records (Time Out)!"));
            return false;
        }
        if (data.size() % SecurityLog::recordLength != 0) {
            report(tr("Failed To Get Log Records!"));
            return false;
        }
        count = total;
        bool ended = false;
        records += SecurityLog::decodePage(data, ended);
        // The decoder can find the end of the log before the last page; the pages after it are not
        // asked for.
        if (ended)
            break;
    }
    SecurityLog::sortNewestFirst(records);
    {
        QMutexLocker locked(&logLock);
        log = records;
    }
    emit signalAddItems(0);
    return true;
}

void ZigbeeLogDlg::slotAddItems(int type)
{
    const QVector<LogRecord> shown = type < 1 ? fullLog() : found;
    // Clearing the view loses the scroll position, so it is put back after the refill; the scroll
    // bar limits it to the new range.
    const int position = logView->verticalScrollBar()->value();
    logView->QTextEdit::clear();
    logView->QTextEdit::append(SecurityLog::html(shown));
    logView->verticalScrollBar()->setValue(position);
    countLabel->QLabel::setText(QStringLiteral("Total Log Records:%1").arg(shown.size()));
}

void ZigbeeLogDlg::pushButtonSearch_clicked()
{
    // Each search starts from the full log, not from the previous result.
    found = SecurityLog::search(fullLog(), startTimeEdit->dateTime().toString(timeFormat),
                                endTimeEdit->dateTime().toString(timeFormat), searchEdit->text());
    emit signalAddItems(1);
}

void ZigbeeLogDlg::pushButtonClear_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    LogClearDlg dialog(this);
    handDeviceTo(dialog);
    UserPrompt::exec(dialog);
    // The page drops its copy once the dialog says the log was cleared; closing the dialog
    // otherwise leaves the list as it was.
    if (dialog.isCleared())
        clearLog();
}

void ZigbeeLogDlg::pushButtonRefresh_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    clearLog();
    startJob(2);
}

void ZigbeeLogDlg::pushButtonModifyPassword_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    LogPasswordDlg dialog(this);
    handDeviceTo(dialog);
    UserPrompt::exec(dialog);
}
