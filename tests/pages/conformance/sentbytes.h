#pragma once

#include "conformancedevice.h"
#include "conformancerow.h"
#include "pagehands.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// How the writes a Save sent stand to the records read: which bytes differ,
// how far apart, and whether a run is one field's.
namespace Conformance {

// How far apart two lists of writes are: the span from the first byte that
// differs to the last, when they differ in one write only; -1 when they are
// not writes of the same records or differ in more than one.
int bytesApart(const QStringList &a, const QStringList &b);

// Whether the writes sent differ from those of the read only within one
// run of at most width bytes of one write (equal: true).
bool withinOneField(const QStringList &sent, const QStringList &read, int width);

// The writes with each byte a Save carries in every write (Save::carriedBytes)
// told once, by the first write: in the later ones a byte equal to the
// first's is blanked.
QStringList carriedOnce(const Save &save, QStringList writes);

// The writes with each text a Save stores over several writes
// (Save::splitTexts) joined into the first of them: its parts' bytes after
// it, the later writes taken out. Writes where a part is missing stay as
// they are.
QStringList textsJoined(const Save &save, QStringList writes);

// A Save's writes as its comparisons of one field take them: carried bytes
// told once, split texts joined, the bytes worked out after a record (a
// weekday) told as none.
QStringList asFields(const Save &save, const QStringList &writes);

// Whether what a write changed from its read is a text: printable
// characters (ASCII, or the UTF-8 bytes of a letter beyond it) and the
// zeros that pad them (a comment typed into a cell).
bool textChanged(const QStringList &sent, const QStringList &read);

// The bytes in which two lists of writes of the same records differ, as
// (write, byte) places; empty when they are no writes of the same records.
QVector<QPair<int, int>> differingPlaces(const QStringList &a, const QStringList &b);

// For a Save that sends only the records changed: the bytes in which each
// write sent differs from the read's write of its operation and length
// closest to it (the record it rewrites), as (write, byte) places; empty
// when a write has no such read.
QVector<QPair<int, int>> changedPlaces(const QStringList &sent, const QStringList &read);

// For each write sent, the held write of its operation and length closest
// to it (the record it rewrites), as changedPlaces pairs them; itself where
// none is.
QStringList pairedHeld(const QStringList &sent, const QStringList &held);

// Whether byte place of a write sent (as byteAt counts it: the operation
// first) is one the device computes over its record (a checksum its read
// is completed by), not a value of a field.
bool computedByte(const Row &row, const Save &save, const QString &sent, int place);

QString byteAt(const QStringList &writes, const QPair<int, int> &place);

// The bytes one edited field may span: a text its width, a number, choice
// or tick two (a value of two bytes), a date four.
int fieldWidth(const Edited &state, const QStringList &sent, const QStringList &read);

struct PlacedField
{
    int read = 0;
    FieldAt field;
    int at = 0;
    // Of a list: moved on the first and last items only (the bytes of every
    // item are kept out of the bytes outside the fields).
    bool moved = true;
};

QVector<PlacedField> placedFields(const Row &row);

// The fields a read declares in their places of its record of bytes bytes:
// a list's fields of each item for every item it carries (fields of the
// whole record as they stand). Empty where it declares none.
QVector<FieldAt> recordFields(const Read &read, int bytes);

// The code a field holds in a record, high byte first (the bus's order);
// whole: whether the record holds every byte of it.
quint32 codeIn(const QMap<int, uchar> &record, const FieldAt &field, bool *whole = nullptr);

// The record bytes of each mirrored write a Save sent, by the read it
// mirrors: the write's own bytes, in their places of the record (a byte the
// write sets, zeroes, masks or copies in is none of the record's values);
// withTexts: the texts a Save sends only once typed too.
QMap<int, QMap<int, uchar>> recordsSent(const HarnessDevice &device, const Row &row,
                                        const QList<HarnessDevice::Sent> &sent, bool withTexts = false);


} // namespace Conformance
