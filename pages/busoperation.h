#pragma once

#include <QByteArray>
#include <QString>

class BusReply;

// One request/reply operation of a device family, described once: its code,
// the sub-command bytes that lead its content (and that the reply echoes), where
// the status byte is, and how long to try. The user messages are built from its
// name; an odd text is kept beside it. Whether it may change the device is
// declared first, so a descriptor that does not say it does not compile.
struct BusOperation
{
    enum class Access { Undeclared, Reads, Writes };
    static constexpr Access Reads = Access::Reads;
    static constexpr Access Writes = Access::Writes;

    // Undeclared only when default-constructed: it counts as a write, and
    // callDevice refuses to send it.
    Access access = Access::Undeclared;
    QString name;                 // "Get Firmware Version", "Save Manual Programming", ...
    quint16 code = 0;
    QByteArray subCommand;        // sent first; the reply repeats echoLength of them
    int echoLength = 0;
    int statusOffset = -1;        // index of the status byte in the reply after the echo; -1: none
    int tries = 3;
    int waitMs = 2000;
    int checkFlags = -1;
    QString timeoutOverride;      // when the device family words it differently
    QString failedOverride;
    bool loneF5Refuses = false;   // without a status byte: a content of just 0xF5 is a refusal
    // Where the echoed bytes stand, in the request and in the reply alike.
    // Echoed bytes that do not lead the reply stay in its content.
    int echoAt = 0;
    // The record a read's reply carries after its echo and status byte: a
    // reply shorter than it is a failed read ("too short") before any page
    // sees it. Only a record ending in a text the device may send shorter
    // says where its reply may end (replyShortest); the bytes that did not
    // come are zero, as the text codec pads a text.
    int replyLength = 0;
    int replyShortest = -1;
    // A record counting its items: the count byte at replyCountAt names
    // items of replyItemWidth bytes from replyItemsFrom on; a reply
    // bringing fewer than it counts is too short.
    int replyCountAt = -1;
    int replyItemsFrom = 0;
    int replyItemWidth = 1;
    // A read names its record (replying, countingItems, a block's fields) or
    // says who judges a length only the device decides (lengthJudgedBy); one
    // that does neither is not sent, so that no read goes out unmeasured.
    bool replyDeclared = false;
    QString replyJudgedBy;

    // The same operation, replying with a record of length bytes.
    BusOperation replying(int length) const;
    // The same, its record's last text allowed to end after shortest bytes.
    BusOperation endingShortAfter(int shortest) const;
    // The same, its record a count at countAt and the items it counts.
    BusOperation countingItems(int countAt, int first, int itemWidth) const;
    // The same, its reply's length judged by its reader against what only the
    // device decides (a module count, a size it sent before): who, in why.
    BusOperation lengthJudgedBy(const QString &why) const;
    // A read that declares no record: callDevice refuses it.
    bool readsUnmeasured() const { return access == Access::Reads && !replyDeclared; }
    // Whether content (after echo and status) carries the declared record.
    bool carriesRecord(const QByteArray &content) const;
    // A reply's content as it came (after the bus frame), judged: its echo,
    // its status byte and its record; what is left is what a page reads.
    // The one judge of every reply, also of one taken after a first answer.
    BusReply judge(QByteArray reply) const;

    QString timeoutText() const;  // "<name> (Time Out)!"
    QString failedText() const;   // "Failed To <name>!"
    // The operation of item n: "%1" in its texts becomes n ("Get 3th Command").
    BusOperation numbered(int n) const;
    // Whether the device may take a change from it: anything not declared a read.
    bool changesDevice() const { return changesDevice(access); }
    static constexpr bool changesDevice(Access access) { return access != Access::Reads; }
};

// What came back: the state, and the content after the echo and status byte,
// copied out of the bus object at once.
class BusReply
{
public:
    enum State { Ok, NoReply, Refused, TooShort, Cancelled };

    BusReply() = default;
    BusReply(State state, QByteArray content = QByteArray());

    State state() const { return replyState; }
    bool ok() const { return replyState == Ok; }
    const QByteArray &content() const { return bytes; }
    // For a read whose reader judges its length (lengthJudgedBy): a reply
    // shorter than the length worked out from what the device sent before
    // is a failed read, never stale bytes.
    bool need(int length);
    int byte(int index) const { return index >= 0 && index < bytes.size() ? uchar(bytes.at(index)) : -1; }

    // The message for a failure (nothing for success or a cancelled job).
    QString message(const BusOperation &operation) const;

private:
    State replyState = NoReply;
    QByteArray bytes;
};

// Sends operation to subnet/device with data after the sub-command and waits
// for the reply (worker thread).
BusReply callDevice(const BusOperation &operation, int subnet, int device, const QByteArray &data = QByteArray());
