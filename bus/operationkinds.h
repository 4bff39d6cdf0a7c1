#pragma once

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

// Whether a bus operation may change the device, declared once per operation
// code for the whole program, and what the running job has sent. The bus
// looks every packet up before it leaves: a code the table does not declare
// is not sent, and a write sent on the job thread marks the job as writing
// before the datagram goes, so no caller can forget to say it.
namespace Bus {

enum class Kind { Undeclared, Read, Write };

// One line of the table. lead is what the content must begin with for the
// line to count, in hex pairs of capitals ("" any content; ".." any one
// byte): codes that carry several commands tell them apart by their first
// bytes. Of the lines that match a packet the one naming most bytes exactly
// decides, and of two alike the write.
struct OperationKindEntry
{
    quint16 code;
    const char *lead;
    Kind kind;
    // A write that some device family reads with the same code and bytes:
    // the sender's declaration (DeclaredKind) tells which; without one it is
    // taken for a write, so no job that may change a device is ever cut.
    bool alsoReadsElsewhere = false;
};

const QVector<OperationKindEntry> &operationKinds();
// For tests: the probe operations of their own, declared as the program's
// are (GUI thread, before they are sent).
void declareForTests(const OperationKindEntry &entry);

// The line that decides operation code with content, or null: the code is
// not declared for it.
const OperationKindEntry *operationKindEntry(quint16 code, const uchar *content, int length);
// Its kind; Undeclared when no line matches.
Kind operationKind(quint16 code, const QByteArray &content);
Kind operationKind(quint16 code, const uchar *content, int length);

// What the sender of the packets sent on this thread while it lives declares
// they do (a descriptor's Reads or Writes). It decides only on a line that
// some families read and others write with.
class DeclaredKind
{
public:
    explicit DeclaredKind(Kind kind);
    ~DeclaredKind();
    DeclaredKind(const DeclaredKind &) = delete;
    DeclaredKind &operator=(const DeclaredKind &) = delete;

private:
    Kind before;
};

// The kind of a bus packet as it leaves, by its operation code and content
// (network prefix first, from the 0xAA 0xAA marker on the serial port), and
// the sender's declaration where its line leaves it to the sender.
Kind packetKind(const uchar *packet, qint64 length, int markerAt);

// The kind a raw frame's table line gives it (a gateway frame by its
// command, a long frame by its operation code), or Undeclared.
Kind rawFrameKind(const uchar *frame, qint64 length);

// The running job's marks. The job's owner begins them when it starts the
// job (GUI thread); the sends of the job's thread set them, and the owner
// reads them once the job is joined (or while it runs, to see it writing).
void beginJob();
bool jobWrote();
// Counts the jobs begun: the number of the job begun last (any thread).
quint64 jobNumber();

// For the senders of the bus layer: whether a send of kind may leave; a
// write sent on the job thread marks the job. An undeclared kind is refused
// with a warning naming what, and the send fails as an unanswered read.
bool admitSend(Kind kind, const char *what);

} // namespace Bus
