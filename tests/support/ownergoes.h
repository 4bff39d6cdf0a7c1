#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

// The roads by which the owner of a running job goes: its window deleted
// (deleteLater, as every window of the program goes) or the program quitting
// (its last event loop ends, a modal dialog's with it).
namespace OwnerGoes {

// Runs open as the program runs an opener's slot and, once ready() holds,
// takes the owner away: the program quits, or window is deleted. A modal
// opener's slot ends the loop itself once its dialog has gone (modal true);
// a window deleted under a dialog shown on its own leaves the loop running,
// as the program's goes on. False when the loop did not end as it should.
inline bool run(const std::function<void()> &open, const std::function<bool()> &ready, QPointer<QWidget> &window,
                bool modal, bool quits)
{
    QTimer::singleShot(0, open);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!ready())
            return;
        poll.stop();
        if (quits)
            QCoreApplication::exit(0);
        else
            window->deleteLater();
    });
    poll.start(2);
    if (modal || quits) {
        QTimer::singleShot(20000, [] { QCoreApplication::exit(1); });
        return QCoreApplication::exec() == 0;
    }
    if (!QTest::qWaitFor([&poll] { return !poll.isActive(); }, 20000))
        return false;
    QTest::qWait(50);
    return true;
}

// For a modal opener's slot, once its dialog has gone: the loop ends unless
// the program is quitting already.
inline void openerReturned(bool quits)
{
    if (!quits)
        QCoreApplication::exit(0);
}

} // namespace OwnerGoes
