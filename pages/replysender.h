#pragma once

#include "field.h"

#include <QByteArray>

// The sender of a reply as the packet's header names it: its subnet, its
// device and its device type (high byte first), counted from the start of
// the datagram. A window that checks what answered (a restore's type check,
// an address change) reads these, not the content.
namespace ReplySender {

extern const Field subnet;
extern const Field device;
extern const Field type;

struct Sender
{
    int subnet = 0;
    int device = 0;
    int type = 0;
};

// A value the datagram does not reach is 0, as the socket's reply buffer
// holds zeros past the bytes that arrived.
Sender of(const QByteArray &datagram);
// The reply busSocket's job took.
Sender ofLastReply();

} // namespace ReplySender
