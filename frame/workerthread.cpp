#include "workerthread.h"

#include "broadcastsocket.h"
#include "globals.h"
#include "mydialog.h"
#include "operationkinds.h"
#include "serialport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <memory>

namespace {
// What the worker runs now; the flags are guarded by the thread's start and join.
std::atomic<bool> runEnded{false};
}

WorkerThread::WorkerThread(QObject *target, int kind, QObject *parent)
    : QObject(parent)
    , target(target)
    , kind(kind)
{
}

void WorkerThread::doWork()
{
    if (target) {
        const MyDialog::JobPageScope page(target);
        QMetaObject::invokeMethod(target, "run", Qt::DirectConnection);
    }
    runEnded = true;
    emit threadStop();
    // The thread ends now, while the GUI thread takes the job's last shows,
    // not when it asks: its join then finds it ended.
    QThread::currentThread()->quit();
}

namespace JobLifecycle {

namespace {

// GUI thread only, as everything below.
struct Job
{
    QPointer<QObject> target;
    int kind = 0;
    bool *running = nullptr;
    quint64 serial = 0;
};

// Counts job starts. A job's end notice is queued; when it arrives after
// another job has started, it belongs to the old job and must not end the
// new one.
quint64 latestJob = 0;
Job current;
// Jobs started while a job that had begun to write ran, in the order asked.
QList<Job> waiting;

void launch(const Job &job)
{
    current = job;
    current.serial = latestJob + 1;
    runEnded = false;
    Bus::beginJob();
    QObject *target = job.target;
    // A job that waited its turn works on what its page holds now: the
    // save it waited behind may have moved the device.
    if (auto *page = qobject_cast<MyDialog *>(target))
        page->jobStarts();
    auto *worker = new WorkerThread(target, job.kind);
    worker->moveToThread(&workThread);
    QObject::connect(&workThread, &QThread::started, worker, &WorkerThread::doWork);
    QObject::connect(&workThread, &QThread::finished, worker, &QObject::deleteLater);
    const quint64 thisJob = ++latestJob;
    QObject::connect(worker, &WorkerThread::threadStop, target, [target, thisJob] {
        if (thisJob == latestJob)
            QMetaObject::invokeMethod(target, "threadStop", Qt::DirectConnection);
    });
    workThread.start(QThread::InheritPriority);
}

void join()
{
    workThread.requestInterruption();
    busSocket.wakeWaiters();
    serialPort.wakeWaiters();
    workThread.quit();
    workThread.wait();
}

void launchNextWaiting()
{
    while (!waiting.isEmpty() && !current.running) {
        const Job next = waiting.takeFirst();
        if (next.target)
            launch(next);
    }
}

} // namespace

bool start(QObject *target, int kind, bool &running)
{
    watchDeletions();
    if (running)
        return false;
    running = true;
    const Job job{target, kind, &running};
    while (current.running) {
        auto *runningPage = qobject_cast<MyDialog *>(current.target.data());
        if (Bus::jobWrote() || !waiting.isEmpty() || (runningPage && runningPage->savesNow())) {
            // A write under way, or a save the user pressed, is never cut
            // by another owner's job.
            waiting << job;
            return true;
        }
        // The read of another owner is cut: it says so, unless its run had
        // already returned and only its end notice was still on the way.
        const Job cut = current;
        auto *page = qobject_cast<MyDialog *>(cut.target.data());
        if (page && !runEnded)
            page->noteCutByAnotherJob();
        if (cut.target)
            QMetaObject::invokeMethod(cut.target, "threadStop", Qt::DirectConnection);
        if (current.serial == cut.serial) {
            join();
            if (cut.target)
                *cut.running = false;
            current = Job();
        }
    }
    launch(job);
    return true;
}

bool stop(bool &running)
{
    if (!running)
        return false;
    running = false;
    if (current.running != &running) {
        for (int i = 0; i < waiting.size(); ++i) {
            if (waiting.at(i).running == &running)
                waiting.removeAt(i--);
        }
        return true;
    }
    join();
    current = Job();
    launchNextWaiting();
    return true;
}

bool writing(const bool &running)
{
    return running && current.running == &running && Bus::jobWrote();
}

bool onWorker(const bool &running)
{
    return running && current.running == &running;
}

namespace {

bool inside(const QObject *object, const QObject *outer)
{
    for (; object; object = object->parent()) {
        if (object == outer)
            return true;
    }
    return false;
}

// Deletes going once the save of page has ended; once only.
void deleteAfterJob(MyDialog *page, QObject *going)
{
    auto once = std::make_shared<QMetaObject::Connection>();
    QPointer<QObject> again(going);
    *once = QObject::connect(
        page, &MyDialog::jobFinished, going,
        [once, again] {
            QObject::disconnect(*once);
            if (again)
                again->deleteLater();
        },
        Qt::QueuedConnection);
}

class DeletionWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only objects of the GUI thread come here: the jobs' owners.
        if (event->type() != QEvent::DeferredDelete)
            return false;
        return endJobsWithin(watched, true);
    }
};

} // namespace

bool endJobsWithin(QObject *going, bool holdSaves)
{
    if (!going)
        return false;
    // Taken first: ending one job may start another that waited for it.
    QList<Job> jobs = waiting;
    if (current.running)
        jobs.prepend(current);
    bool held = false;
    for (const Job &job : qAsConst(jobs)) {
        QObject *target = job.target.data();
        if (!target || !inside(target, going))
            continue;
        auto *page = qobject_cast<MyDialog *>(target);
        if (holdSaves && page && page->savesNow()) {
            deleteAfterJob(page, going);
            held = true;
            continue;
        }
        QMetaObject::invokeMethod(target, "threadStop", Qt::DirectConnection);
    }
    return held;
}

void watchDeletions()
{
    static QPointer<DeletionWatch> watch;
    if (watch || !qApp)
        return;
    watch = new DeletionWatch(qApp);
    qApp->installEventFilter(watch);
    // After the last event loop the windows on main's stack go: no job may
    // outlive the event loop that ran it.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, watch, [] {
        // The jobs waiting their turn first: none of them starts now.
        while (!waiting.isEmpty()) {
            const Job next = waiting.takeFirst();
            if (next.target)
                QMetaObject::invokeMethod(next.target, "threadStop", Qt::DirectConnection);
        }
        if (current.running && current.target)
            QMetaObject::invokeMethod(current.target, "threadStop", Qt::DirectConnection);
        if (current.running) {
            join();
            current = Job();
        }
    });
}

} // namespace JobLifecycle
