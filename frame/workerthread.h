#pragma once

#include <QObject>

// One job on the worker thread: calls the target's run slot, reports the end
// and ends the thread. Made per job, moved to workThread and deleted there
// when it finishes.
class WorkerThread : public QObject
{
    Q_OBJECT

public:
    WorkerThread(QObject *target, int kind, QObject *parent = nullptr);

public slots:
    void doWork();

signals:
    void threadStop();

private:
    QObject *target;
    int kind;   // 0 a dialog page, above 0 a window; both offer a run slot
};

// The job lifecycle that pages and windows share. At most one job runs in the
// program: starting one cancels and joins whatever runs anywhere first.
namespace JobLifecycle {

// Starts target's run on workThread unless running is already set; the
// target's threadStop slot is called when the job ends.
bool start(QObject *target, int kind, bool &running);

// Ends the job of the page whose flag is running: requests interruption,
// wakes every waiter, joins the thread. Returns false when no job ran.
bool stop(bool &running);

} // namespace JobLifecycle
