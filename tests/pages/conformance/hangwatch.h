#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Conformance {

// A call on the GUI thread that never returns (a page's placement looping
// for ever) would hold the case until the test runner's own timeout ends
// the program without a word. While the watch stands, the GUI thread ticks
// whenever it comes back to its events; a watch thread ends the program,
// naming the case, once no tick came for a whole minute, which no wait of a
// case comes near (their longest waits process events as they go).
class HangWatch : public QObject
{
public:
    HangWatch();
    ~HangWatch() override;

private:
    void tick();
    void watch();

    QTimer ticks;
    std::atomic<qint64> lastTick{0};
    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    // The case ticking last, for the words.
    QByteArray caseName;
    std::thread watcher;
};

} // namespace Conformance
