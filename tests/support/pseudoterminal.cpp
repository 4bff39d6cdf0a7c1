/*
 * Opens a raw, non-blocking pseudo-terminal pair and cuts what the program writes to it into whole
 * frames. A failure while the master is set up returns early, which leaves keeper at -1 and
 * isOpen() false. After that the event loop drives readPending(), which gathers bytes in pending
 * and hands each complete frame to onFrame.
 */
#include "pseudoterminal.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

PseudoTerminal::PseudoTerminal()
{
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        return;
    slave = QString::fromLocal8Bit(::ptsname(master));
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    // Held open so that the program's closing and reopening never hangs the line up.
    keeper = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    termios raw{};
    if (keeper >= 0 && ::tcgetattr(keeper, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::tcsetattr(keeper, TCSANOW, &raw);
    }
    notifier = std::make_unique<QSocketNotifier>(master, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [this]() { readPending(); });
}

PseudoTerminal::~PseudoTerminal()
{
    // The notifier goes first, while the descriptor it watches is still open.
    notifier.reset();
    if (keeper >= 0)
        ::close(keeper);
    if (master >= 0)
        ::close(master);
}

void PseudoTerminal::write(const QByteArray &bytes)
{
    if (!bytes.isEmpty() && master >= 0)
        ::write(master, bytes.constData(), size_t(bytes.size()));
}

void PseudoTerminal::readPending()
{
    char chunk[8192];
    ssize_t n;
    while ((n = ::read(master, chunk, sizeof chunk)) > 0)
        pending.append(chunk, int(n));
    for (;;) {
        while (pending.size() >= 2 && !pending.startsWith("\xAA\xAA") && !pending.startsWith("\xBB\xBB"))
            pending.remove(0, 1);
        if (pending.size() < 4)
            return;
        // The length counts from byte 2, hence the 2 added for the marker: BB BB 01 00 gives
        // 0x0100 + 2 = 258 bytes.
        const int size = uchar(pending[0]) == 0xAA ? uchar(pending[2]) + 2
                                                   : ((uchar(pending[2]) << 8) | uchar(pending[3])) + 2;
        if (pending.size() < size)
            return;
        const QByteArray frame = pending.left(size);
        pending.remove(0, size);
        if (onFrame)
            onFrame(frame);
    }
}
