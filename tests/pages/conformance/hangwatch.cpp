/*
 * Ends the program when the GUI thread stops running its events. A 100 ms timer on that thread
 * stamps the time and the running case under a mutex, and a second thread compares the stamp with
 * the clock about once a second.
 */
#include "hangwatch.h"

#include <QtTest>

#include <chrono>

namespace Conformance {

namespace {

constexpr std::chrono::seconds longestSilence{60};

qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

HangWatch::HangWatch()
{
    // The first stamp comes before the thread starts: with lastTick still 0, the first comparison
    // would take the whole steady clock reading for silence.
    tick();
    connect(&ticks, &QTimer::timeout, this, &HangWatch::tick);
    ticks.start(100);
    watcher = std::thread([this] { watch(); });
}

HangWatch::~HangWatch()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    stopped.notify_one();
    watcher.join();
}

void HangWatch::tick()
{
    const char *function = QTest::currentTestFunction();
    const char *tag = QTest::currentDataTag();
    const QByteArray name = QByteArray(function ? function : "no case") + (tag ? QByteArray("(") + tag + ")" : QByteArray());
    std::lock_guard<std::mutex> lock(mutex);
    caseName = name;
    lastTick = nowMs();
}

void HangWatch::watch()
{
    std::unique_lock<std::mutex> lock(mutex);
    while (!stopped.wait_for(lock, std::chrono::seconds(1), [this] { return stopping; })) {
        const qint64 silent = nowMs() - lastTick;
        if (silent > std::chrono::milliseconds(longestSilence).count())
            qFatal("%s: the GUI thread has not come back to its events for %lld s: a call there does not end",
                   caseName.constData(), silent / 1000);
    }
}

} // namespace Conformance
