#pragma once

#include "busoperation.h"
#include "busvaluetypes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class DevicePage;
class MyDialog;

// The IR slots of an IR emitter, once: numbered code places shown as
// "IR NO." 1 to 200 and sent as one byte counted from 0, each enabled or not,
// with a 20-byte comment kept as two parts of 10. Every IR emitter page and
// dialog works on the slots through this class, in its job on the worker
// thread; it reports its failures through the caller's messages.
class IrSlotOps
{
public:
    using Send = std::function<BusReply(const BusOperation &, const QByteArray &)>;
    using Say = std::function<void(const QString &, InfoAudioType)>;

    IrSlotOps(Send send, Say say);
    // Through a page's own calls and messages (a cancelled job says nothing).
    static IrSlotOps forPage(DevicePage *page);
    // For a dialog: to its device, through its message bar.
    static IrSlotOps forDialog(MyDialog *dialog);

    // What a slot-table read found: the enabled slots (0-based) and the
    // comments of those inside the range asked.
    struct Slot
    {
        int number = 0;   // IR NO., 1-based
        bool enabled = false;
        QString comment;
        QByteArray commentRaw;   // the 20 bytes read
    };
    // Reads the enabled list and the comments of the enabled slots from..to
    // (IR NO.); onSlot sees each row as it is read. False after a message
    // when the count or a comment could not be read.
    bool readTable(int from, int to, const std::function<void(const Slot &)> &onSlot);
    // The enabled slot numbers, the list read in pieces of at most 11.
    // The list read so far into list; false after its message when a reply
    // came short or over-counted.
    bool readEnabledIRList(int count, uchar position, QStringList &list);
    bool readIRComment(int slot, int part, char *out);
    bool writeIRComment(int slot, int part, const char *data);
    // Both parts of a comment; part 1 only after part 0 was taken.
    // raw, when it holds 20 bytes, goes out in place of the text's bytes
    // (a comment left as read).
    bool writeComment(int slot, const QString &text, const QByteArray &raw = QByteArray());
    // The free code memory as "%.2f%%"; empty after a message.
    QString readFreeSpace();
    bool deleteSlot(int slot);
    bool deleteAll();
    // Start upload, then the chunks of the code text.
    bool uploadCode(int slot, const QString &code);
    // Start upload with the code's real length, then the code in packets of
    // packetSize bytes; a code longer than the packets carry is refused
    // before anything is sent.
    bool uploadPackets(int slot, const QString &code, int packetSize);
    bool sendIR(int slot);

    // The bytes of the wire, for the pages and the tests.
    static QByteArray commentBytes(const QString &text);                 // 20 bytes
    static QString commentText(const QByteArray &twentyBytes);
    static QByteArray startUploadContent(int slot, const QString &code);  // slot, declared length
    static QVector<QByteArray> uploadChunks(const QString &code);        // 16 bytes each
    static QString freeSpaceText(int total, int free);
    // The highest IR NO. a device type offers at a firmware version.
    static int maxIRNumber(int deviceType, float firmwareVersion);
    // The names of IR NO. 1 to 200 ("12-COOL MODE", "71").
    static QStringList irNameList();
    // The slot of an "IR NO." text: its leading number, minus one.
    static int slotOf(const QString &irNoText);

    // One request of the family's other operations, and its check: false
    // after the failure's message.
    BusReply call(const BusOperation &operation, const QByteArray &data) const { return send(operation, data); }
    bool check(const BusReply &reply, const BusOperation &operation);

private:
    Send send;
    Say say;
};
