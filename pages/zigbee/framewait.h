#pragma once

#include <QByteArray>
#include <QHostAddress>

#include "operationkinds.h"

#include <functional>

// Waiting for an answer the bus object received (worker thread), for the
// transfers that send raw frames and look at whole datagrams.
namespace FrameWait {

using Accept = std::function<bool(const uchar *data, qint64 length)>;

// Takes each datagram as it arrives until accept says yes (it then stands in
// the bus object's reply buffer); false at the time-out or when the job is cancelled.
bool waitFor(const Accept &accept, int timeoutMs);

// Sends frame raw to address and port, and waits for an accepted answer, try by
// try. A raw frame names its kind: a write marks the job as writing.
bool sendAndWait(Bus::Kind kind, const QByteArray &frame, const QHostAddress &address, quint16 port, int tries, int timeoutMs,
                 const Accept &accept);

} // namespace FrameWait
