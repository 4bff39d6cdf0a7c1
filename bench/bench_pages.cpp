// Prints: for the device type with the most tabs, the time from opening its
// device window until every tab's first read (job 1) is shown, against the
// same requests sent as bare round trips through the bus object (the ratio is
// what the pages add to the bus); then the resident memory with 20 device
// windows open. The simulated device answers at once. Run it on loopback only:
//   unshare -n sh -c 'ip link set lo up; QT_QPA_PLATFORM=offscreen ./bench_pages'
#include "tabsets.h"
#include "windowfixture.h"

#include <QApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>

using namespace WindowFixture;

namespace {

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

struct WindowRun
{
    double ms = 0;
    double openMs = 0;   // of which building the window and its pages
    int tabs = 0;
    QList<QByteArray> requests;
};

// Opens the window, then makes each tab current in turn and waits until its
// job 1 and every report it caused are handled (tabs the firmware adds or
// removes on the way are followed).
WindowRun readEveryTab(int type, SimDevice *sim)
{
    WindowRun run;
    sim->clearRequests();
    QElapsedTimer clock;
    clock.start();
    QPointer<MainPlatform> window = open(type);
    run.openMs = clock.nsecsElapsed() / 1e6;
    if (!window || !settle(window))
        return run;
    for (int i = 1; i < window->tabWidget->count(); ++i) {
        window->tabWidget->setCurrentIndex(i);
        if (!settle(window))
            return run;
    }
    run.ms = clock.nsecsElapsed() / 1e6;
    run.tabs = window->tabWidget->count();
    run.requests = sim->requests();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return run;
}

// The same requests, each sent once and answered, from one job.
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

// Twenty windows of the type, devices 1-1 to 1-20, each opened against a
// simulated device of its own address and left open once its General page
// has read.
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
        settle(window);
        delete sim;
    }
    QCoreApplication::processEvents();
    return residentKiB();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("KEZ_BUS_PORT"))
        qputenv("KEZ_BUS_PORT", "29100");
    setUpOnce();
    const int type = typeWithMostTabs();
    QObject owner;
    SimDevice *sim = startDevice(&owner);
    if (!sim) {
        std::printf("cannot open the bus on loopback\n");
        return 1;
    }
    std::printf("device type %d: %d tabs in its tab set\n", type, int(TabSets::tabsFor(type).size()));

    // The first run warms caches and the database; the figures are the median of the rest.
    readEveryTab(type, sim);
    const int rounds = 5;
    QVector<double> window, opening, bare;
    WindowRun run;
    for (int i = 0; i < rounds; ++i) {
        run = readEveryTab(type, sim);
        if (run.ms <= 0) {
            std::printf("the window did not finish its reads\n");
            return 1;
        }
        window << run.ms;
        opening << run.openMs;
        bare << bareRoundTrips(run.requests);
    }
    std::sort(window.begin(), window.end());
    std::sort(opening.begin(), opening.end());
    std::sort(bare.begin(), bare.end());
    const double windowMs = window.at(rounds / 2);
    const double bareMs = bare.at(rounds / 2);
    std::printf("every job-1 read shown, %d tabs, %d requests: %.1f ms\n", run.tabs, int(run.requests.size()),
                windowMs);
    std::printf("  of which opening the window and its pages:  %.1f ms\n", opening.at(rounds / 2));
    std::printf("the same requests as bare round trips:        %.1f ms\n", bareMs);
    std::printf("ratio: %.2f\n", bareMs > 0 ? windowMs / bareMs : 0.0);
    stopDevice(sim);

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
