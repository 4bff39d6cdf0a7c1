/*
 * Compares the writes a page sent with the records read, both as texts of an operation word
 * followed by hex bytes, and tells which bytes an edit changed. asFields first puts writes into a
 * form where one field's change shows in one place: carried bytes told once, split texts joined,
 * worked-out bytes blanked. bytesApart and withinOneField then measure the span of a change, and
 * fieldWidth gives the span that one widget's edit may take, asking the working database about
 * server aliases. differingPlaces underlies the functions that pair a write with its nearest
 * record. The last functions work on record offsets instead of texts, turning sent content back
 * into record bytes and reading field codes from them.
 */
#include "sentbytes.h"


#include "broadcastsocket.h"
#include "editedcells.h"
#include "devicepage.h"
#include "editlistctrl.h"
#include "multilistctrl.h"
#include "busnetwork.h"
#include "mydialog.h"
#include "pagefixture.h"
#include "pageregistry.h"
#include "pagetabs.h"
#include "queryhelpers.h"
#include "referencetables.h"
#include "tabsets.h"
#include "testenv.h"
#include "usermark.h"
#include "userprompt.h"
#include "workingschema.h"
#include "cppsqlite3db.h"
#include "globals.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHash>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QSet>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QValidator>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <cstdio>


namespace Conformance {

namespace {

// The first and last place (after the operation word) where two writes of
// one length differ; (-1, -1) where they do not.
QPair<int, int> changedRange(const QStringList &x, const QStringList &y)
{
    int first = -1;
    int last = -1;
    for (int at = 1; at < x.size(); ++at) {
        if (x.at(at) != y.at(at)) {
            // Word 0 is the operation, so a place here is one more than the byte's index in the
            // content.
            first = first < 0 ? at : first;
            last = at;
        }
    }
    return {first, last};
}

} // namespace

// The span, in bytes, of the change between two lists of writes; -1 where they cannot be compared,
// are equal, or differ in more than one write. Unchanged bytes inside the span count: "0001 01 02
// 03" against "0001 05 02 06" gives 3, not 2.
int bytesApart(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return -1;
    int span = 0;
    int differing = 0;
    for (int i = 0; i < a.size(); ++i) {
        const QStringList x = a.at(i).split(QLatin1Char(' '));
        const QStringList y = b.at(i).split(QLatin1Char(' '));
        // Writes are compared by position in the list, so another operation or length at the same
        // index ends the comparison.
        if (x.size() != y.size() || x.value(0) != y.value(0))
            return -1;
        const auto [first, last] = changedRange(x, y);
        if (first >= 0) {
            ++differing;
            span = last - first + 1;
        }
    }
    return differing == 1 ? span : -1;
}

// Equal lists pass at any width. The lower bound of 1 keeps out the -1 of bytesApart, which would
// otherwise pass as a very narrow change.
bool withinOneField(const QStringList &sent, const QStringList &read, int width)
{
    if (sent == read)
        return true;
    const int apart = bytesApart(sent, read);
    return apart >= 1 && apart <= width;
}

// Blanks in the later writes each carried byte that equals the first write's, so that a change of
// it differs in one write and bytesApart can still measure it. With byte 1 carried, "0001 05 0a"
// and "0001 06 0a" become "0001 05 0a" and "0001 06 ..".
QStringList carriedOnce(const Save &save, QStringList writes)
{
    if (save.carriedBytes.isEmpty() || writes.isEmpty())
        return writes;
    const QStringList first = writes.first().split(QLatin1Char(' '));
    for (int i = 1; i < writes.size(); ++i) {
        QStringList parts = writes.at(i).split(QLatin1Char(' '));
        for (const int byte : save.carriedBytes) {
            // Carried bytes are counted from 0 after the operation word, hence the +1. A later
            // write with another value there keeps it, so the disagreement stays visible.
            if (byte + 1 < parts.size() && parts.at(byte + 1) == first.value(byte + 1))
                parts[byte + 1] = QStringLiteral("..");
        }
        writes[i] = parts.join(QLatin1Char(' '));
    }
    return writes;
}

// Puts a text that goes out in several writes back into one, appended to the write of its first
// part, so that an edit across the parts is one change. Where a part is not found, the writes of
// that text stay as they are.
QStringList textsJoined(const Save &save, QStringList writes)
{
    // A write's words, its operation first (after "to 1-N" where it goes to
    // another device).
    const auto words = [](const QString &write) {
        QStringList parts = write.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.value(0) == QLatin1String("to"))
            parts = parts.mid(2);
        return parts;
    };
    for (const Save::SplitText &text : save.splitTexts) {
        // Where each part stands among the writes sent, by its operation and key.
        QVector<int> places;
        for (const int part : text.writes) {
            const Write write = save.writes.value(part);
            // The match is by case: the operation in capitals, the key's bytes in small letters,
            // as the sent texts must have them.
            QStringList lead{QString::asprintf("%04X", write.operation)};
            if (!write.key.isEmpty())
                lead << QString::fromLatin1(write.key.toHex(' ')).split(QLatin1Char(' '));
            int found = -1;
            // The search goes on after the part found before, so parts with the same operation and
            // key get different writes and the places ascend.
            for (int i = places.isEmpty() ? 0 : places.last() + 1; found < 0 && i < writes.size(); ++i) {
                if (words(writes.at(i)).mid(0, lead.size()) == lead)
                    found = i;
            }
            if (found < 0)
                break;
            places << found;
        }
        // A missing part ended the search early and left fewer places than parts; a text of one
        // part has nothing to join.
        if (places.size() != text.writes.size() || places.size() < 2)
            continue;
        QString joined = writes.at(places.first());
        for (int k = 1; k < places.size(); ++k) {
            // Drops the operation and the first text.from bytes of a later part, which are not
            // text; the first part keeps its own lead.
            const QStringList tail = words(writes.at(places.at(k))).mid(1 + text.from);
            if (!tail.isEmpty())
                joined += QLatin1Char(' ') + tail.join(QLatin1Char(' '));
        }
        writes[places.first()] = joined;
        // Removed from the back, so that the places still to be removed keep their index.
        for (int k = places.size() - 1; k >= 1; --k)
            writes.removeAt(places.at(k));
    }
    return writes;
}

QStringList asFields(const Save &save, const QStringList &writes)
{
    // Carried bytes are blanked before the joining, while each still stands at its own place in a
    // write of its own; joining removes writes and moves their bytes.
    QStringList out = textsJoined(save, carriedOnce(save, writes));
    // The bytes a write works out after its record follow the fields they
    // come from: told as none of their own.
    for (const Write &write : save.writes) {
        if (write.workedOut <= 0)
            continue;
        QString lead = QString::asprintf("%04X", write.operation);
        if (!write.key.isEmpty())
            lead += QLatin1Char(' ') + QString::fromLatin1(write.key.toHex(' '));
        for (QString &text : out) {
            QStringList parts = text.split(QLatin1Char(' '));
            const int from = parts.value(0) == QLatin1String("to") ? 2 : 0;
            // The space added on both sides makes the lead match whole words, and lets a write
            // that is nothing but its lead match too.
            if (!(parts.mid(from).join(QLatin1Char(' ')) + QLatin1Char(' ')).startsWith(lead + QLatin1Char(' ')))
                continue;
            // The worked-out bytes are the last ones: with workedOut 2, "0102 01 aa bb cc" becomes
            // "0102 01 aa .. ..". The lower bound keeps the operation word even where workedOut is
            // larger than the write.
            for (int i = qMax(from + 1, parts.size() - write.workedOut); i < parts.size(); ++i)
                parts[i] = QStringLiteral("..");
            text = parts.join(QLatin1Char(' '));
        }
    }
    return out;
}

namespace {

// Whether byte at of bytes belongs to a whole UTF-8 character of two to four
// bytes there (the code of a text's letter beyond ASCII).
bool inUtf8Character(const QByteArray &bytes, int at)
{
    const auto continuation = [&bytes](int i) { return i >= 0 && i < bytes.size() && (uchar(bytes.at(i)) & 0xC0) == 0x80; };
    int lead = at;
    // Steps back over at most three continuation bytes, as the longest character has four. For C3
    // A9 and the place of A9 it stops at C3.
    while (lead > at - 3 && continuation(lead))
        --lead;
    // Continuation bytes down to the very start leave no lead byte, and lead is then -1.
    if (lead < 0)
        return false;
    const uchar first = uchar(bytes.at(lead));
    const int length = (first & 0xE0) == 0xC0 ? 2 : (first & 0xF0) == 0xE0 ? 3 : (first & 0xF8) == 0xF0 ? 4 : 0;
    // Also refuses a byte that follows a complete character: it has a lead byte within reach but
    // lies beyond that character's length.
    if (length == 0 || at >= lead + length)
        return false;
    for (int i = lead + 1; i < lead + length; ++i) {
        if (!continuation(i))
            return false;
    }
    return true;
}

} // namespace

// Whether the changed bytes read as text. Changed zeros are allowed, as a shorter text leaves them
// at its end, but do not make a text alone: 41 42 changed to 43 00 is one, 41 changed to 00 is
// not.
bool textChanged(const QStringList &sent, const QStringList &read)
{
    bool printable = false;
    // A control character among the changes is a text's only beside a
    // letter beyond ASCII: the code of a text shown of bytes no text gives
    // (stand-ins, and the control bytes it showed as they were).
    bool control = false;
    bool letters = false;
    for (const QString &one : sent) {
        const QStringList x = one.split(QLatin1Char(' '));
        QByteArray bytes;
        for (int at = 1; at < x.size(); ++at)
            bytes += char(x.at(at).toInt(nullptr, 16));
        for (const QString &other : read) {
            const QStringList y = other.split(QLatin1Char(' '));
            // The first content byte must agree too, so a write is not held against the record of
            // another number.
            if (x.size() != y.size() || x.value(0) != y.value(0) || x.value(1) != y.value(1))
                continue;
            for (int at = 1; at < x.size(); ++at) {
                if (x.at(at) == y.at(at))
                    continue;
                const int byte = x.at(at).toInt(nullptr, 16);
                // A letter beyond ASCII is text too: its UTF-8 bytes.
                const bool letter = byte > 0x7F && inUtf8Character(bytes, at - 1);
                // One changed byte that is neither ASCII text nor part of a UTF-8 character
                // settles it for all the writes.
                if (byte > 0x7E && !letter)
                    return false;
                letters = letters || letter;
                control = control || (byte != 0 && byte < 0x20);
                printable = printable || byte != 0;
            }
            // A write is held against the first record that fits it, not against the nearest one.
            break;
        }
    }
    return printable && (!control || letters);
}

// Each place is the write's index and the word's index, where word 1 is the first content byte.
// Equal lists and lists that cannot be compared both give an empty result, so a caller has to tell
// them apart by comparing the texts.
QVector<QPair<int, int>> differingPlaces(const QStringList &a, const QStringList &b)
{
    QVector<QPair<int, int>> out;
    if (a.size() != b.size())
        return out;
    for (int i = 0; i < a.size(); ++i) {
        const QStringList x = a.at(i).split(QLatin1Char(' '));
        const QStringList y = b.at(i).split(QLatin1Char(' '));
        if (x.size() != y.size() || x.value(0) != y.value(0))
            return {};
        for (int at = 1; at < x.size(); ++at) {
            if (x.at(at) != y.at(at))
                out << qMakePair(i, at);
        }
    }
    return out;
}

// The changed places of each write against its nearest record, whatever the order of the records.
// An empty result means either no change or a write that no record can be compared with.
QVector<QPair<int, int>> changedPlaces(const QStringList &sent, const QStringList &read)
{
    QVector<QPair<int, int>> out;
    for (int i = 0; i < sent.size(); ++i) {
        QVector<QPair<int, int>> closest;
        bool found = false;
        for (const QString &other : read) {
            const QVector<QPair<int, int>> here = differingPlaces({sent.at(i)}, {other});
            // No places for unequal texts means they are not comparable. An exact copy gives no
            // places either but is taken, and nothing later can beat it; of equally near records
            // the first stays.
            if ((here.isEmpty() && sent.at(i) != other) || (found && here.size() >= closest.size()))
                continue;
            closest = here;
            found = true;
        }
        if (!found)
            return {};
        for (const auto &place : qAsConst(closest))
            out << qMakePair(i, place.second);
    }
    return out;
}

// For each write its nearest held record, in the order of the writes, so the two lists can be
// compared index by index. A write with nothing comparable is paired with itself and so shows no
// difference; one held record may serve several writes.
QStringList pairedHeld(const QStringList &sent, const QStringList &held)
{
    QStringList out;
    for (const QString &one : sent) {
        QString best = one;
        int fewest = -1;
        for (const QString &other : held) {
            const QVector<QPair<int, int>> here = differingPlaces({one}, {other});
            if ((here.isEmpty() && one != other) || (fewest >= 0 && here.size() >= fewest))
                continue;
            best = other;
            fewest = int(here.size());
        }
        out << best;
    }
    return out;
}

// Whether the byte at a place of a sent write is one that the read's completed function computes,
// such as a checksum, and not a value of a field. The place counts words, as in differingPlaces.
bool computedByte(const Row &row, const Save &save, const QString &sent, int place)
{
    const QStringList parts = sent.split(QLatin1Char(' '));
    const QByteArray content = QByteArray::fromHex(parts.mid(1).join(QString()).toLatin1());
    for (const Write &write : save.writes) {
        if (write.asked || write.mirrors < 0 || write.operation != parts.value(0).toUShort(nullptr, 16)
            || !content.startsWith(write.key) || !row.reads.at(write.mirrors).completed
            || row.reads.at(write.mirrors).completedValues)
            continue;
        const Read &read = row.reads.at(write.mirrors);
        // The bytes it computes are those it sets over two records.
        const QByteArray zeros(read.length, '\0');
        // Two fillings are needed: a computed byte that comes out as 0 cannot be seen over zeros,
        // but shows over 5A.
        const QByteArray odd(read.length, char(0x5A));
        QByteArray overZeros = zeros;
        QByteArray overOdd = odd;
        read.completed(overZeros);
        read.completed(overOdd);
        int at = write.key.size() + 1;
        for (int i = write.from; i < (write.to < 0 ? read.length : write.to); ++i) {
            if (write.omitted.contains(i))
                continue;
            // The count moves on for each byte sent, while omitted ones are passed over. With a
            // key of two bytes, from 0 and byte 1 omitted, record byte 0 is at place 3 and byte 2
            // at place 4.
            if (at++ == place && (overZeros.at(i) != zeros.at(i) || overOdd.at(i) != odd.at(i)))
                return true;
        }
    }
    return false;
}

// Empty where the place lies outside the writes, as value() gives a default instead of failing.
QString byteAt(const QStringList &writes, const QPair<int, int> &place)
{
    return writes.value(place.first).split(QLatin1Char(' ')).value(place.second);
}

namespace {

// Whether the bytes a write changed (from the first to the last, its end's
// zeros left out) are the UTF-8 of a text of printable characters: a text
// field set back goes out as the code of what it shows, stand-ins (U+FFFD)
// for bytes no UTF-8 included.
bool textCoded(const QStringList &sent, const QStringList &read)
{
    for (const QString &one : sent) {
        const QStringList x = one.split(QLatin1Char(' '));
        for (const QString &other : read) {
            const QStringList y = other.split(QLatin1Char(' '));
            if (x.size() != y.size() || x.value(0) != y.value(0) || x.value(1) != y.value(1))
                continue;
            const auto [first, last] = changedRange(x, y);
            // An unchanged write decides nothing; the first changed one that has a fitting record
            // decides for all.
            if (first < 0)
                break;
            QByteArray bytes;
            for (int at = first; at <= last; ++at)
                bytes.append(char(x.at(at).toInt(nullptr, 16)));
            while (bytes.endsWith('\0'))
                bytes.chop(1);
            const QString text = QString::fromUtf8(bytes);
            if (bytes.isEmpty() || text.toUtf8() != bytes)
                return false;
            return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
        }
    }
    return false;
}

} // namespace

// The most bytes that one edit of this widget may span: 64 for a text, 4 for a date, an IPv4
// address or a float choice, otherwise 2. A line edit is judged by what was typed, so "12" counts
// as a number, while "1.5" or an empty text does not.
int fieldWidth(const Edited &state, const QStringList &sent, const QStringList &read)
{
    auto *typed = qobject_cast<QLineEdit *>(state.widget);
    bool number = false;
    if (typed)
        state.text.toInt(&number);
    if ((typed && !number) || (!typed && (textChanged(sent, read) || textCoded(sent, read))))
        return 64;
    // A date: its day, month and year, and the weekday it names beside them.
    if (qobject_cast<QDateEdit *>(state.widget))
        return 4;
    // A choice of a server of the program's list (shown by its alias) or
    // of an address: the four bytes of one; a choice coded as a float (the
    // meter's system type 1.0 to 4.0) changes its four bytes too.
    auto *choice = qobject_cast<QComboBox *>(state.widget);
    if (!choice)
        return 2;
    QString address = choice->currentText();
    queryString(QStringLiteral("select ip from tbl_server_ip where alias=?"), QStringLiteral("ip"), address,
                {choice->currentText()});
    // A text that is no address has no known protocol and goes on to the float check.
    if (QHostAddress(address).protocol() == QAbstractSocket::IPv4Protocol)
        return 4;
    // Only where every byte the edit changed lies in one such float word.
    const auto floatCoded = [](const QStringList &now, const QStringList &before) {
        static const QStringList floats{"3f800000", "40000000", "40400000", "40800000"};
        for (int r = 0; r < now.size() && r < before.size(); ++r) {
            const QStringList x = now.at(r).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QStringList y = before.at(r).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (x.size() != y.size())
                continue;
            int first = -1, last = -1;
            for (int at = 0; at < x.size(); ++at) {
                if (x.at(at).compare(y.at(at), Qt::CaseInsensitive) != 0) {
                    first = first < 0 ? at : first;
                    last = at;
                }
            }
            // A change wider than four bytes cannot lie in one float, but another write may still
            // hold one.
            if (first < 0 || last - first > 3)
                continue;
            // Tries each window of four words that covers the whole change. From 1.0 to 2.0, 3f 80
            // 00 00 becomes 40 00 00 00 and only its first two bytes differ; with the float at
            // words 5 to 8, the windows from 3 to 5 are tried and the last matches.
            for (int at = qMax(0, last - 3); at <= first && at + 3 < x.size(); ++at) {
                if (floats.contains(x.mid(at, 4).join(QString()), Qt::CaseInsensitive))
                    return true;
            }
        }
        return false;
    };
    return floatCoded(sent, read) ? 4 : 2;
}

// The declared fields of all reads at their offsets in the record, repeated for each item where
// they are declared per item. The flag marks the first and last item, and is true for fields
// outside items.
QVector<PlacedField> placedFields(const Row &row)
{
    QVector<PlacedField> out;
    for (int i = 0; i < row.reads.size(); ++i) {
        const Read &read = row.reads.at(i);
        if (!read.fieldsDeclared)
            continue;
        // A partial item at the end is not counted: length 45, first 2 and items of 10 bytes give
        // 4, at 2, 12, 22 and 32. Fields per item need an itemSize above 0.
        const int items = read.fieldsPerItem ? (read.length - read.first) / read.itemSize : 1;
        for (int item = 0; item < items; ++item) {
            const int base = read.fieldsPerItem ? read.first + item * read.itemSize : 0;
            for (const FieldAt &field : read.fields)
                out << PlacedField{i, field, base + field.offset, item == 0 || item == items - 1};
        }
    }
    return out;
}

// Goes by the bytes a record really has, not by the read's declared length. With first 2 and items
// of 10 bytes, a record of 25 bytes has items at 2 and 12; one at 22 would not fit.
QVector<FieldAt> recordFields(const Read &read, int bytes)
{
    if (!read.fieldsDeclared)
        return {};
    if (!read.fieldsPerItem)
        return read.fields;
    QVector<FieldAt> out;
    for (int base = read.first; base + read.itemSize <= bytes; base += read.itemSize) {
        for (FieldAt field : read.fields) {
            field.offset += base;
            out << field;
        }
    }
    return out;
}

// The field's bytes as one number, high byte first: 01 2C is 300. A byte missing from the record
// counts as 0, so a caller that must tell it from a real 0 passes whole. Beyond four bytes the
// highest ones are shifted out.
quint32 codeIn(const QMap<int, uchar> &record, const FieldAt &field, bool *whole)
{
    quint32 code = 0;
    bool all = true;
    for (int i = 0; i < field.width; ++i) {
        all = all && record.contains(field.offset + i);
        code = (code << 8) | record.value(field.offset + i);
    }
    if (whole)
        *whole = all;
    return code;
}

// The record bytes that the writes carried, by the read's index and then by offset. Writes that
// mirror the same read add to one record, a later one replacing bytes sent before. Bytes that are
// not the record's own values are left out.
QMap<int, QMap<int, uchar>> recordsSent(const HarnessDevice &device, const Row &row,
                                        const QList<HarnessDevice::Sent> &sent, bool withTexts)
{
    QMap<int, QMap<int, uchar>> out;
    for (const HarnessDevice::Sent &one : sent) {
        const Write *write = device.writeNamed(one.operation, one.content);
        if (!write && withTexts)
            write = device.typedTextNamed(one.operation, one.content);
        if (!write || write->mirrors < 0 || write->mirrors >= row.reads.size() || write->asked)
            continue;
        const Read &read = row.reads.at(write->mirrors);
        const int end = write->to < 0 ? read.length : write->to;
        int at = write->key.size();
        // Makes the entry at once, so a read whose write carried none of its values still appears,
        // with an empty record.
        QMap<int, uchar> &record = out[write->mirrors];
        // Content that ends early leaves the remaining offsets absent, which codeIn reports
        // through whole.
        for (int i = write->from; i < end && at < one.content.size(); ++i) {
            if (write->omitted.contains(i))
                continue;
            // A byte the write sets or zeroes, or copies in, is none of the
            // record's values.
            bool own = !write->zeroed.contains(i);
            for (const ByteAt &set : write->set)
                own = own && set.first != i;
            for (const Write::Copy &copy : write->copied)
                own = own && !(i >= copy.to && i < copy.to + copy.length);
            for (const ByteAt &mask : write->masked)
                own = own && mask.first != i;
            if (own)
                record.insert(i, uchar(one.content.at(at)));
            // A set, zeroed, copied or masked byte still takes a place in the content, unlike an
            // omitted one. With a key of one byte, from 0, byte 1 set and byte 2 omitted, content
            // byte 1 is record byte 0, byte 2 is skipped and byte 3 is record byte 3.
            ++at;
        }
    }
    return out;
}

} // namespace Conformance
