// Prints, for the device type with the most tabs and a simulated device that
// answers at once from a thread of its own (as a device on the bus does, its
// answers never wait for this program's GUI thread):
// - opening its device window (building the window and its pages);
// - for each tab, its job 1 (made current, read, shown) against the same
//   requests sent as bare round trips through the bus object: what the page
//   adds beyond the bus (per tab: job 1, the bare round trips, the
//   difference);
// - where the GUI thread spends a job's time (the events it handles while a
//   tab's job 1 runs, by receiver and kind): the job's shows, the widget
//   setters it waits for and its end pass through that thread, so its work
//   (a repaint above all) is what a job waits on; the window paints at most
//   once a frame and holds its paints while a job runs (at most 100 ms since
//   its last paint), so what a job's replies fill is on screen when the job
//   ends, or within 100 ms in a longer job;
// - the resident memory with 20 device windows open.
// Everything runs in a running event loop that each page's own jobFinished
// ends; nothing polls. Run it on loopback only:
//   unshare -n sh -c 'ip link set lo up; QT_QPA_PLATFORM=offscreen ./bench_pages'
#include "tabsets.h"
#include "windowfixture.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace WindowFixture;

namespace {

// Times each event the GUI thread handles at the outermost level while
// measuring is on, by the receiver's class and the event's type.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!measuring || depth > 0 || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        const QString key = QStringLiteral("%1 %2").arg(QString::fromLatin1(receiver->metaObject()->className()))
                                .arg(eventName(event->type()));
        ++depth;
        QElapsedTimer clock;
        clock.start();
        const bool handled = QApplication::notify(receiver, event);
        spent[key] += clock.nsecsElapsed() / 1e6;
        ++handledCount[key];
        --depth;
        return handled;
    }

    static QString eventName(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MetaCall: return QStringLiteral("queued call");
        case QEvent::UpdateRequest: return QStringLiteral("repaint");
        case QEvent::LayoutRequest: return QStringLiteral("layout");
        case QEvent::SockAct: return QStringLiteral("socket");
        case QEvent::Timer: return QStringLiteral("timer");
        default: return QString::number(int(type));
        }
    }

    bool measuring = false;
    QHash<QString, double> spent;
    QHash<QString, int> handledCount;

private:
    int depth = 0;
};

TimedApplication *timedApp()
{
    return static_cast<TimedApplication *>(QCoreApplication::instance());
}

int typeWithMostTabs()
{
    int best = 0;
    int most = -1;
    for (int type : TabSets::namedTypes()) {
        const int tabs = TabSets::tabsFor(type).size();
        if (tabs > most) {
            most = tabs;
            best = type;
        }
    }
    return best;
}

// The resident set of this process, in KiB (Linux).
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

MyDialog *runningPage(const QWidget *window)
{
    for (MyDialog *page : window->findChildren<MyDialog *>()) {
        if (page->isThreadRunning())
            return page;
    }
    return nullptr;
}

// The simulated device on a thread of its own; the requests it received are
// collected on the GUI thread, in order. A request is collected before the
// device answers it, so all of a job's requests are in by its end.
class DeviceOnItsThread
{
public:
    explicit DeviceOnItsThread(SimDevice *device)
        : sim(device)
    {
        QObject::connect(
            sim, &SimDevice::requestReceived, &collector, [this](const QByteArray &datagram) { received << datagram; },
            Qt::QueuedConnection);
        sim->moveToThread(&thread);
        context.moveToThread(&thread);
        thread.start();
    }

    ~DeviceOnItsThread()
    {
        QMetaObject::invokeMethod(&context, [this] { delete sim; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }

    QList<QByteArray> requests() const { return received; }
    void clearRequests() { received.clear(); }

private:
    QThread thread;
    QObject context;
    QObject collector;
    SimDevice *sim;
    QList<QByteArray> received;
};

// Runs the event loop until page's job ends; false after 30 s (a guard only).
// With a clock, ms is its reading at the jobFinished itself, where the
// measuring of the GUI thread's events also ends: the loop may still handle
// what was queued behind it (a repaint) before it returns.
bool waitForJob(MyDialog *page, const QElapsedTimer *clock = nullptr, double *ms = nullptr)
{
    QEventLoop loop;
    QObject::connect(page, &MyDialog::jobFinished, &loop, [&loop, clock, ms] {
        if (clock && ms) {
            *ms = clock->nsecsElapsed() / 1e6;
            timedApp()->measuring = false;
        }
        loop.exit(0);
    });
    QTimer::singleShot(30000, &loop, [&loop] { loop.exit(1); });
    // A job's end is handled on this thread, so it cannot slip in before exec.
    return page->isThreadRunning() ? loop.exec() == 0 : true;
}

// Until no page of the window runs a job: each wait is ended by the running
// page's jobFinished; what a job's end posts (reports, new tabs) is handled
// before the next look.
bool waitForJobs(QWidget *window)
{
    for (;;) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MyDialog *page = window ? runningPage(window) : nullptr;
        if (!page)
            return true;
        if (!waitForJob(page))
            return false;
    }
}

// The requests, each sent once and answered, from one job.
double bareRoundTrips(const QList<QByteArray> &requests)
{
    double ms = -1;
    TestEnv::runJob([&ms, &requests] {
        QElapsedTimer clock;
        clock.start();
        for (const QByteArray &request : requests) {
            if (request.size() < 27)
                continue;
            const int length = uchar(request.at(16));
            const quint16 operation = quint16((uchar(request.at(21)) << 8) | uchar(request.at(22)));
            const QByteArray content = request.mid(25, qMax(0, length - 11));
            if (!busSocket.sendAndWait(uchar(length), operation, uchar(request.at(23)), uchar(request.at(24)),
                                       reinterpret_cast<const uchar *>(content.constData()), uint(content.size()), 0,
                                       1, 2000, -1))
                return false;
        }
        ms = clock.nsecsElapsed() / 1e6;
        return true;
    });
    return ms;
}

struct TabRun
{
    QString title;
    bool job = false;      // the tab started a job when made current
    double switchMs = 0;   // making it current: shown, laid out, its job started
    double ms = 0;         // from then until its job ended
    QList<QByteArray> requests;
};

struct WindowRun
{
    double openMs = -1;
    QVector<TabRun> tabs;
};

// Opens the window and lets its first read end; then makes each other tab
// current and, last, the first one again, timing each tab's job 1 until its
// jobFinished. Jobs the reports start afterwards are waited for untimed.
WindowRun readEveryTab(int type, DeviceOnItsThread *sim)
{
    WindowRun run;
    QElapsedTimer clock;
    clock.start();
    QPointer<MainPlatform> window = open(type);
    run.openMs = clock.nsecsElapsed() / 1e6;
    if (!window || !waitForJobs(window))
        return WindowRun();
    const int count = window->tabWidget->count();
    for (int n = 1; n <= count && window; ++n) {
        const int index = n % count;
        if (index >= window->tabWidget->count())
            continue;
        TabRun tab;
        tab.title = window->tabWidget->tabText(index);
        MyDialog *page = window->pageAt(index);
        sim->clearRequests();
        clock.restart();
        window->tabWidget->setCurrentIndex(index);
        tab.switchMs = clock.nsecsElapsed() / 1e6;
        clock.restart();
        tab.job = page && page->isThreadRunning();
        timedApp()->measuring = true;
        const bool ended = !tab.job || waitForJob(page, &clock, &tab.ms);
        timedApp()->measuring = false;
        if (!ended)
            return WindowRun();
        if (!tab.job)
            tab.ms = clock.nsecsElapsed() / 1e6;
        tab.requests = sim->requests();
        run.tabs << tab;
        if (!waitForJobs(window))
            return WindowRun();
    }
    if (window)
        window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return run;
}

double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Twenty windows of the type, devices 1-1 to 1-20, each opened against a
// simulated device of its own address and left open once its first read
// has ended.
long residentWithWindows(int type, int count, QObject *parent)
{
    for (int id = 1; id <= count; ++id) {
        auto *sim = new SimDevice(deviceAddress(), TestEnv::busPort(), subnet, uchar(id), 0, parent);
        sim->setReply(0xEFFD, QByteArray("Kez V1.00"));
        sim->setReply(0x000E, QByteArray("Hall"));
        sim->setReply(0xF003, QByteArray::fromHex("0102030405060708"));
        sim->setFallback([](const QByteArray &request) {
            const int length = uchar(request.at(16));
            return request.mid(25, qMax(0, length - 11)) + char(0xF8);
        });
        MainPlatform *window = MainPlatform::openFor(subnet, id, type, QStringLiteral("1-%1-ABC").arg(id),
                                                     QStringLiteral("ABC"), QStringLiteral("Bench device"));
        waitForJobs(window);
        delete sim;
    }
    QCoreApplication::processEvents();
    return residentKiB();
}

} // namespace

int main(int argc, char *argv[])
{
    TimedApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("KEZ_BUS_PORT"))
        qputenv("KEZ_BUS_PORT", "29100");
    setUpOnce();
    const int type = typeWithMostTabs();
    QObject owner;
    SimDevice *device = startDevice(nullptr);
    if (!device) {
        std::printf("cannot open the bus on loopback\n");
        return 1;
    }
    auto *sim = new DeviceOnItsThread(device);
    std::printf("device type %d: %d tabs in its tab set\n", type, int(TabSets::tabsFor(type).size()));

    // The first run warms caches and the database; the figures are the
    // medians of the rest.
    readEveryTab(type, sim);
    const int rounds = 5;
    QVector<double> opening;
    QVector<QVector<double>> switchMs, jobMs, bareMs;
    QVector<TabRun> shape;
    for (int i = 0; i < rounds; ++i) {
        const WindowRun run = readEveryTab(type, sim);
        if (run.openMs < 0 || run.tabs.isEmpty()) {
            std::printf("the window did not finish its reads\n");
            return 1;
        }
        opening << run.openMs;
        if (shape.isEmpty()) {
            shape = run.tabs;
            switchMs.resize(shape.size());
            jobMs.resize(shape.size());
            bareMs.resize(shape.size());
        }
        for (int t = 0; t < qMin(shape.size(), run.tabs.size()); ++t) {
            switchMs[t] << run.tabs.at(t).switchMs;
            jobMs[t] << run.tabs.at(t).ms;
            bareMs[t] << bareRoundTrips(run.tabs.at(t).requests);
        }
    }

    std::printf("opening the window and its pages: %.1f ms\n", median(opening));
    std::printf("job 1 of each tab, from its start (the tab made current) until its jobFinished, against its\n"
                "requests as bare round trips; making the tab current (show, layout, job start) apart:\n");
    std::printf("  %-28s %8s %10s %10s %10s %10s\n", "tab", "requests", "switch ms", "job ms", "bare ms", "beyond ms");
    double switchTotal = 0, jobTotal = 0, bareTotal = 0;
    int requestTotal = 0;
    for (int t = 0; t < shape.size(); ++t) {
        const double change = median(switchMs.at(t));
        const double job = median(jobMs.at(t));
        const double bare = median(bareMs.at(t));
        const int requests = shape.at(t).requests.size();
        switchTotal += change;
        jobTotal += job;
        bareTotal += bare;
        requestTotal += requests;
        std::printf("  %-28s %8d %10.1f %10.1f %10.1f %10.1f%s\n", qPrintable(shape.at(t).title), requests, change,
                    job, bare, job - bare, shape.at(t).job ? "" : "  (no job)");
    }
    std::printf("  %-28s %8d %10.1f %10.1f %10.1f %10.1f\n", "all tabs", requestTotal, switchTotal, jobTotal,
                bareTotal, jobTotal - bareTotal);
    QVector<QPair<double, QString>> busiest;
    for (auto it = app.spent.cbegin(); it != app.spent.cend(); ++it)
        busiest << qMakePair(it.value() / (rounds + 1),
                             QStringLiteral("%1 (x%2)").arg(it.key()).arg(app.handledCount.value(it.key()) / (rounds + 1)));
    std::sort(busiest.begin(), busiest.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::printf("the GUI thread while the tabs' jobs ran, per round of all tabs (most first):\n");
    for (int i = 0; i < qMin(12, busiest.size()); ++i)
        std::printf("  %-60s %8.2f ms\n", qPrintable(busiest.at(i).second), busiest.at(i).first);
    MainPlatform::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete sim;
    busSocket.closeSockets();

    TestEnv::openLoopbackBus(deviceAddress().toString());
    const long before = residentKiB();
    const int windows = 20;
    const long after = residentWithWindows(type, windows, &owner);
    std::printf("resident memory: %.1f MiB before, %.1f MiB with %d device windows open (%.2f MiB per window)\n",
                before / 1024.0, after / 1024.0, windows, (after - before) / 1024.0 / windows);
    MainPlatform::closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    busSocket.closeSockets();
    return 0;
}
