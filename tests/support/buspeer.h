#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class SimDevice;

// For tests of widgets that listen to the bus themselves: a loopback peer
// that sends the tool status packets nobody asked for, and a way to tell
// that nothing was written without waiting out a time.
namespace BusPeer {

// A bus packet from subnet/device to the tool (1/254), as a device sends it.
QByteArray packet(quint16 operation, const QByteArray &content, uchar subnet = 1, uchar device = 2);

// Sends a datagram to the tool's bus port from 127.0.0.3 and returns once
// the bus object has handed it to its listeners.
bool deliver(const QByteArray &datagram);
bool deliver(quint16 operation, const QByteArray &content, uchar subnet = 1, uchar device = 2);

// Sends a marker to the device and waits until it arrived: everything the
// tool wrote before it has arrived too (one socket, loopback keeps order).
bool settle(SimDevice &device);

// The contents of the packets of one operation the device received.
QList<QByteArray> contents(const SimDevice &device, quint16 operation);
// The same as hex pairs joined by blanks ("03 01 28"), as tests write them out.
QStringList contentsHex(const SimDevice &device, quint16 operation);

} // namespace BusPeer
