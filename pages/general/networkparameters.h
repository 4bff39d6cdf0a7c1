#pragma once

#include "block.h"

// The "Network Parameters" group of the DMX controller and the older COM-port
// gateway: the device's IP address, route IP address, IP MAC and port (16
// bytes), and on the DMX controller a DMX value and the DMX port (19 bytes).
namespace NetworkParameters {

inline const BusOperation read{BusOperation::Reads, QStringLiteral("Get Network Parameters"), 0xF037, {}, 0, -1};
inline const BusOperation write{BusOperation::Writes, QStringLiteral("Save Network Parameters"), 0xF039, {}, 0, 0};

// The declaration; the page adds it (addBlock) and then calls finish on
// what it added.
Block block(bool withDmx, int saveJob);
// The address edits take up to four dotted numbers; the port and the first
// three MAC bytes are shown only (and go back as read).
void finish(Block &added);

} // namespace NetworkParameters
