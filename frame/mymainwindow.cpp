#include "mymainwindow.h"

#include "broadcastsocket.h"
#include "busyindicator.h"
#include "childsignals.h"
#include "globals.h"
#include "mydialog.h"
#include "pagebase.h"
#include "workerthread.h"

#include <QContextMenuEvent>

MyMainWindow::MyMainWindow(QWidget *parent)
    : QMainWindow(parent)
    , snackbar(PageBase::createSnackbar(this))
    , progressIndicator(PageBase::createBusyIndicator(this))
{
    connect(this, &MyMainWindow::signalsMessage, this, &MyMainWindow::slotsMessage);
    connect(&busSocket, &BroadcastSocket::signalsChangeFontSize, this, &MyMainWindow::slotsChangeFontSize);
    connect(&busSocket, &BroadcastSocket::threadStop, this, &MyMainWindow::threadStop, Qt::DirectConnection);
}

MyMainWindow::~MyMainWindow()
{
    // Before QWidget's destructor closes a window that is still shown (see
    // childsignals.h).
    detachChildSignals(this);
    threadStop();
}

void MyMainWindow::startThread()
{
    if (JobLifecycle::start(this, 1, threadRunning))
        progressIndicator->startAnimation();
}

bool MyMainWindow::pressWaitsForJob()
{
    if (!threadRunning)
        return false;
    emit signalsMessage(MyDialog::workingPleaseWait(), InfoFailure);
    return true;
}

void MyMainWindow::run() {}
void MyMainWindow::refresh() {}

void MyMainWindow::setButtonsBusy(bool busy, bool includeTables)
{
    PageBase::setButtonsBusy(this, busy, includeTables ? &heldTables : nullptr);
}

void MyMainWindow::setBusy(bool busy)
{
    PageBase::setButtonsBusy(this, busy, &heldTables);
}

void MyMainWindow::threadStop()
{
    const bool ran = threadRunning;
    PageBase::endJob(this, progressIndicator, threadRunning);
    if (ran)
        emit jobFinished();
}

void MyMainWindow::slotsMessage(QString msg, InfoAudioType type)
{
    PageBase::showMessage(this, snackbar, msg, type);
}

void MyMainWindow::slotsChangeFontSize()
{
    PageBase::applyApplicationFont(this);
}

void MyMainWindow::onRefresh()
{
    refresh();
}

void MyMainWindow::contextMenuEvent(QContextMenuEvent *event)
{
    // As on a dialog page: during a job its Refresh would read nothing, so
    // the menu is not opened and the user is told why.
    if (pressWaitsForJob())
        return;
    if (PageBase::execRefreshMenu(this, event, "MyMainWindow"))
        onRefresh();
}
