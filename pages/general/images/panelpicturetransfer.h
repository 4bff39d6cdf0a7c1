#pragma once

#include "busoperation.h"

#include <QByteArray>
#include <functional>

// Moving one picture between the program and a panel, in chunks (worker
// thread, inside a page job). Picture kind 1 is black and white, 2 colour.
namespace PanelPictureTransfer {

// How the page reaches its device: DevicePage::call, or a test's own.
using Call = std::function<BusReply(const BusOperation &operation, const QByteArray &data)>;

// Asks chunk after chunk (the next after the one the device says it sent)
// until the device's chunk count is reached. Fails on no reply, a reply of
// another kind or one shorter than it says, or data beyond capacity.
bool readImageData(const Call &call, int kind, int number, uchar *buffer, int capacity, int &length);

// Sends length bytes in chunks of chunkSize (32 or 192); the data advances a
// chunk for every acknowledged one, the chunk number follows the device's
// acknowledgement. With 192-byte chunks the last one carries only the rest.
// Nothing to send is a failure (nothing goes out).
bool writeImageData(const Call &call, int kind, int number, const uchar *data, int length, int chunkSize);

} // namespace PanelPictureTransfer
