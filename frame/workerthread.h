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

// The job lifecycle that pages and windows share. One worker runs one job at
// a time. A job started while another owner's job runs ends a read there (the
// page cut says so) and starts at once; while that job has begun to write to
// a device, or is a save the user pressed, it is never cut: the new job
// waits, and starts when it has ended.
// Stopping a job ends that owner's job alone.
namespace JobLifecycle {

// Starts target's run on workThread unless running is already set (running
// is set also while the job waits its turn); the target's threadStop slot is
// called when the job ends.
bool start(QObject *target, int kind, bool &running);

// Ends the job of the owner whose flag is running: a job on the worker is
// asked to stop, its waiters woken and the thread joined; a job still
// waiting its turn is dropped. Returns false when no job ran.
bool stop(bool &running);

// Whether the job of the owner whose flag is running is on the worker and
// has sent a write. The bus marks it (operationkinds.h) before the write
// leaves; from then on another owner's start waits for this job instead of
// cutting it.
bool writing(const bool &running);

// Whether the job of the owner whose flag is running is the one on the
// worker now (not one still waiting its turn).
bool onWorker(const bool &running);

// GUI thread: going (a window, a dialog, a page) is about to be deleted.
// Every job of an owner inside it ends first, through the owner's own
// threadStop, so that no job runs on into members already destroyed; with
// holdSaves, a save the user pressed is let end whole instead, and true says
// the deletion must wait for it (going is deleted again once it has ended).
bool endJobsWithin(QObject *going, bool holdSaves);

// Deferred deletions (deleteLater, a close with Qt::WA_DeleteOnClose) of an
// owner of a job, or of a window or page around one, wait for a save the
// user pressed and end any other job first; the program's quit ends every
// job before its windows go. Set up once, as the first job starts.
void watchDeletions();

} // namespace JobLifecycle
