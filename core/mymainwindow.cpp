#include "mymainwindow.h"

#include "broadcastsocket.h"
#include "globals.h"
#include "workerthread.h"

#include <QPushButton>

MyMainWindow::MyMainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    connect(&busSocket, &BroadcastSocket::threadStop, this, &MyMainWindow::threadStop, Qt::DirectConnection);
}

MyMainWindow::~MyMainWindow()
{
    if (JobLifecycle::stop(threadRunning))
        job = 0;
}

void MyMainWindow::startThread()
{
    JobLifecycle::start(this, 1, threadRunning);
}

void MyMainWindow::run()
{
}

void MyMainWindow::threadStop()
{
    if (!threadRunning)
        return;
    job = 0;
    setBusy(false);
    JobLifecycle::stop(threadRunning);
}

void MyMainWindow::setBusy(bool busy)
{
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setEnabled(!busy);
}
