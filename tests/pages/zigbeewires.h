#pragma once

// Record bytes for the Zigbee tests, written out field by field at their
// offsets. Plain bytes only: the sanitized store test builds with nothing else.

#include <QByteArray>

#include <initializer_list>
#include <utility>

namespace ZigbeePeers {

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// A text field of width bytes, zero-filled.
inline QByteArray field(const QByteArray &text, int width, char fill = '\0')
{
    return text.left(width) + QByteArray(qMax(0, width - text.size()), fill);
}

// Bytes of size, zero where no part says otherwise.
inline QByteArray bytesAt(int size, std::initializer_list<std::pair<int, QByteArray>> parts)
{
    QByteArray bytes(size, '\0');
    for (const auto &part : parts)
        bytes.replace(part.first, part.second.size(), part.second);
    bytes.truncate(size);
    return bytes;
}

// A gateway record's wire bytes: the common part at offsets 0 to 74, then parts.
inline QByteArray gatewayWire(int size, int recordNo, const QByteArray &address, const char *typeCode,
                              const QByteArray &model, const QByteArray &comment, int endpoint,
                              std::initializer_list<std::pair<int, QByteArray>> parts = {})
{
    QByteArray bytes = bytesAt(size, parts);
    bytes[0] = char(recordNo >> 8);
    bytes[1] = char(recordNo & 0xFF);
    bytes.replace(2, 16, field(address, 16));
    bytes.replace(18, 4, field(typeCode, 4));
    bytes.replace(22, 32, field(model, 32));
    bytes.replace(54, 20, field(comment, 20));
    bytes[74] = char(endpoint);
    return bytes;
}

// The content of a detail reply or report for a wire record.
inline QByteArray gatewayDetailContent(uchar sub, int category, const QByteArray &wire, uchar status = 0xF8)
{
    QByteArray content;
    content.append(char(sub));
    content.append(char(category));
    content.append(wire.left(2));
    content.append(char(status));
    content.append(wire.mid(2));
    return content;
}

} // namespace ZigbeePeers
