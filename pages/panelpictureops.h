#pragma once

#include "busoperation.h"

// The picture tables of a touch panel, once: 0xA146 reads and 0xA148 writes
// the table named by the first content byte, which a read's reply repeats
// (0x00 the image setting pages' key pictures, then by group from 1; the key
// setting pages' pictures by page number; 0x02, 0x04, 0x05 the mood and app
// key pictures; 0x06 the music key pictures; 0x21 the main pictures; 0x23
// and the page flag tables, see PageFlagDialog). Each table's reader
// declares its record.
namespace PanelPictureOps {

// The read of a table: the table byte leads the request, as table here or
// as the first byte of the data, and comes back first.
inline BusOperation readTable(const QString &name, const QByteArray &table = QByteArray())
{
    return BusOperation{BusOperation::Reads, name, 0xA146, table, 1, -1};
}
inline BusOperation readTable(const QString &name, char table)
{
    return readTable(name, QByteArray(1, table));
}
// Its write: the table byte, then the table.
inline BusOperation writeTable(const QString &name, const QByteArray &table, int statusOffset)
{
    return BusOperation{BusOperation::Writes, name, 0xA148, table, 0, statusOffset};
}

constexpr char mainPictures = 0x21;
// [0x21] repeated, then a page number per byte, as many as the panel has.
inline const BusOperation readMainPictures =
    readTable(QStringLiteral("Get Main Picture"), mainPictures)
        .lengthJudgedBy(QStringLiteral("as many pages as the reply holds, a byte each"));
inline const BusOperation saveMainPictures = writeTable(QStringLiteral("Save Main Picture"), QByteArray(1, mainPictures), 0);

// The image setting pages' table of key pictures (the OFF and the ON picture
// number of each key, high byte first): read by group (the content byte is
// the group, from 1, and is echoed), or one key with 0x00 and its index
// (both echoed); 0xA148 with 0x00, the index and the two numbers writes one.
constexpr char keyPictures = 0x00;
// A group holds as many keys as the panel's layout has in a group: its
// reader declares the record (four bytes a key), and a reader that does not
// is refused before anything is sent.
inline const BusOperation readKeyPictureGroup = readTable(QStringLiteral("Get Image"));
inline const BusOperation readKeyPictures = [] {
    BusOperation operation = readTable(QStringLiteral("Get Key Image")).replying(4);
    operation.echoLength = 2;
    operation.timeoutOverride = QStringLiteral("Read Image (Time Out)!");
    operation.failedOverride = QStringLiteral("Failed To Read Image!");
    return operation;
}();
inline const BusOperation writeKeyPictures = writeTable(QStringLiteral("Write Image"), QByteArray(), -1);

// The pictures themselves move in chunks, stop and wait; any reply of the
// right picture kind counts.
inline const BusOperation readPictureChunk =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Picture"), 0xA132, {}, 0, -1}.lengthJudgedBy(
        QStringLiteral("the chunk's size byte"));
inline const BusOperation writePictureChunk{BusOperation::Writes, QStringLiteral("Write Picture"), 0xA134, {}, 0, -1};
} // namespace PanelPictureOps
