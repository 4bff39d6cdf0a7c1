#include "workerthread.h"

#include "broadcastsocket.h"
#include "globals.h"
#include "serialport.h"

#include <QMetaObject>
#include <QThread>

WorkerThread::WorkerThread(QObject *target, int kind, QObject *parent)
    : QObject(parent)
    , target(target)
    , kind(kind)
{
}

void WorkerThread::doWork()
{
    if (target)
        QMetaObject::invokeMethod(target, "run", Qt::DirectConnection);
    emit threadStop();
    // The thread ends now, while the GUI thread takes the job's last shows,
    // not when it asks: its join then finds it ended.
    QThread::currentThread()->quit();
}

namespace JobLifecycle {

namespace {
// Counts job starts (GUI thread only). A job's end notice is queued; when it
// arrives after another job has started, it belongs to the old job and must
// not end the new one.
quint64 latestJob = 0;
}

bool start(QObject *target, int kind, bool &running)
{
    if (running)
        return false;
    // Every page and window hears this and the one whose job runs joins it.
    emit busSocket.threadStop();

    auto *worker = new WorkerThread(target, kind);
    worker->moveToThread(&workThread);
    QObject::connect(&workThread, &QThread::started, worker, &WorkerThread::doWork);
    QObject::connect(&workThread, &QThread::finished, worker, &QObject::deleteLater);
    const quint64 thisJob = ++latestJob;
    QObject::connect(worker, &WorkerThread::threadStop, target, [target, thisJob] {
        if (thisJob == latestJob)
            QMetaObject::invokeMethod(target, "threadStop", Qt::DirectConnection);
    });
    workThread.start(QThread::InheritPriority);
    running = true;
    return true;
}

bool stop(bool &running)
{
    if (!running)
        return false;
    workThread.requestInterruption();
    busSocket.wakeWaiters();
    serialPort.wakeWaiters();
    workThread.quit();
    workThread.wait();
    running = false;
    return true;
}

} // namespace JobLifecycle
