#pragma once

// A named pipe that no one writes to. Opening it for reading waits for a
// writer, so code that opens it would hang a test: run that code through
// returnsWithoutOpening, which stands in as the writer after a grace period
// (letting the code go on) and tells whether it had to.
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class NamedPipe
{
public:
    explicit NamedPipe(const QString &path)
        : location(QFile::encodeName(path))
    {
        made = ::mkfifo(location.constData(), 0600) == 0;
    }
    ~NamedPipe() { ::unlink(location.constData()); }

    bool isMade() const { return made; }

    bool returnsWithoutOpening(const std::function<void()> &call, int graceMs = 3000) const
    {
        std::atomic<bool> done{false};
        std::atomic<bool> released{false};
        std::thread writer([&]() {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs);
            while (!done && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            while (!done) {
                // Opens only while a reader waits; closing at once gives it end of file.
                const int fd = ::open(location.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    released = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        call();
        done = true;
        writer.join();
        return !released;
    }

private:
    QByteArray location;
    bool made = false;
};
