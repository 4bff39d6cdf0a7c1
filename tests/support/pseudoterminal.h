#pragma once

#include <QByteArray>
#include <QList>
#include <QSocketNotifier>
#include <QString>
#include <functional>
#include <memory>

// A pseudo-terminal pair standing in for a serial line: the program under test
// opens slavePath() as its port, the test reads and writes the master side.
class PseudoTerminal
{
public:
    PseudoTerminal();
    ~PseudoTerminal();

    bool isOpen() const { return master >= 0 && keeper >= 0; }
    QString slavePath() const { return slave; }
    void write(const QByteArray &bytes);

    // Called with every bus or long frame (0xAA 0xAA / 0xBB 0xBB) the program
    // wrote, cut out of the byte stream; bytes before a marker are dropped.
    std::function<void(const QByteArray &frame)> onFrame;

private:
    void readPending();

    int master = -1;
    int keeper = -1;
    QString slave;
    std::unique_ptr<QSocketNotifier> notifier;
    QByteArray pending;
};
