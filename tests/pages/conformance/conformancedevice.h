#pragma once

#include "conformancerow.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QVector>

class SimDevice;

namespace Conformance {

// The records a pattern fills: all 0x00, all 0xFF, or the odd one whose
// byte i is (0x5A + 37 i) mod 256, so no two neighbours are equal and values
// fall between steps and outside ranges.
enum class Pattern { Zeros, Ones, Odd };
QByteArray patterned(Pattern pattern, int length);
QString patternName(Pattern pattern);

// How the device spoils the reply of one read.
enum class Spoil {
    None,
    CutByOne,
    CutByHalf,
    CutToNothing,
    CountPlusOne,
    BelowShortest,        // one byte less than the shortest record the page takes
    BelowNeeded,          // below its shortest where it has one, else one byte short
    FromAnotherAddress,   // a reply from another device, then the true one
    UnderAnotherKey,      // a reply under another key, then the true one
    BadCrc,               // a reply with a broken CRC, then the true one
    OnlyForeign,          // a reply from another device and none of its own
    Garbage,              // one byte of garbage where its status stands, nothing after
    AnotherKeysReply,     // the same read's reply under the row's first key, none of its own
    CountMinusOne,        // a list naming one item fewer than it was asked for, whole for those it names
    CheckValueWrong,      // the record whole, its check value (Read::checkAt) not the one its bytes make
};
QString spoilName(Spoil spoil);

// A simulated device that answers every read of a row with a record built
// from a pattern at the record's length, keeps what a save writes and, after
// a good save, holds it: the next read returns what was sent. The frame's
// firmware, comment and MAC reads are answered as a plain device would,
// unless the row names them (a row of the frame itself).
class HarnessDevice : public QObject
{
    Q_OBJECT

public:
    HarnessDevice(const Row &row, QObject *parent = nullptr);
    ~HarnessDevice() override;

    // Every record back to the pattern; no spoiled read.
    void reset(Pattern pattern);
    void spoil(int read, Spoil how);
    // These reads spoiled as the one spoil() names, until the next reset
    // (a group filled by several reads failing together).
    void spoilAlso(const QVector<int> &reads) { spoiledToo = reads; }
    // Every read answered from now on cut so (a cut, not a foreign copy),
    // a pick's too, until the next reset (None: none).
    void spoilEveryRead(Spoil how)
    {
        spoilingEvery = how;
        failed.clear();
    }
    // Every request from now on goes unanswered, as a device gone silent,
    // until release().
    void silenceFromNow();
    // The pick reads alone fail from now on, until the next reset: left
    // unanswered (silent), or answered so (how: CutByOne, AnotherKeysReply);
    // the rest as held. Counted in failedReads.
    void failPickReads(bool silent, Spoil how = Spoil::None);
    // This read of the row alone goes unanswered from now on, the rest as
    // held, until release() (counted in failedReads).
    void silenceRead(int read);
    // The reads spoilEveryRead spoiled or silenceFromNow left unanswered
    // since it was called, as the row's reads and then its pick reads count
    // them.
    QVector<int> failedReads() const { return failed; }
    // The read a request is, so counted (-1: none).
    int readIndexOf(quint16 operation, const QByteArray &content) const { return readOf(operation, content); }
    // One byte of a read's record changed until the next reset (the fixed
    // bytes, the count and the computed bytes stay the device's).
    // of: the device of subnet 1 whose record it is (one it answers as too).
    void setByte(int read, int offset, uchar value, uchar of = 2)
    {
        held[held.contains(of) ? of : uchar(2)][heldAt(read)][offset] = char(value);
    }
    // Runs of bytes set so (a row's held bytes, the project-row steps' bytes).
    void setBytes(const QVector<Row::HeldBytes> &sets, uchar of = 2)
    {
        for (const Row::HeldBytes &set : sets) {
            for (int i = 0; i < set.bytes.size(); ++i)
                setByte(set.read, set.offset + i, uchar(set.bytes.at(i)), of);
        }
    }
    // The row's notices answered spoiled: nothing (cut to nothing), or a
    // success from another address or under a broken CRC ahead of the
    // refusal; how many were answered so.
    void spoilNotices(Spoil how);
    int noticesSpoiled() const { return noticeAnswers; }
    // The frame's MAC read comes short and every read of the row comes
    // empty, so job 1 stops right after the page was emptied, before it
    // shows anything of its own reads (also on pages without a MAC read).
    // The group of read unreadGroupOf stays never read even where its first
    // read may come empty (an empty reply would show a blank device's).
    void stopAtFrame(bool stop, int unreadGroupOf = -1);
    // Every answer comes this many ms late (0: at once).
    void delayReplies(int ms);
    // Once read has been answered, the next request is held unanswered
    // until release() (job 1 kept running while the user types); -1: none.
    void holdAfter(int read);
    int heldCount() const;
    // A request has come that the device has not read yet.
    bool unread() const;
    // Every answer to what it was sent is out (nothing held or late).
    bool quiet() const;
    void release();
    // Every request from now on is held until release().
    void holdFromNow();
    // Every write of the row from now on is held until release() (the
    // reads a Save makes first are answered).
    void holdWrites();
    // The request after count more is held, and every one after it, until
    // release() (the last request of a job whose requests were counted).
    void holdAfterRequests(int count);
    // Every write of the row from now on is refused (what leads its
    // answer's status, then 0xF5 in its place), held ones as they are
    // released; the device keeps what it held.
    void refuseWrites(bool refuse) { refusing = refuse; }
    // Each record held as set, with no value the device puts in over it
    // (a mode's preset parameters, Read::completedValues): a mode's own
    // held bytes, and values beyond a widget's reach, answered as they are.
    void holdValuesAsSet(bool asSet) { valuesAsSet = asSet; }
    // Each record answered with the bytes last written where the reply
    // otherwise always carries its fixed bytes: which of what a page shows
    // comes from those bytes.
    void answerFixedAsWritten(bool asWritten) { fixedAsWritten = asWritten; }
    // Every write of the row from now on answered with what leads its
    // status and no status byte, the device keeping what it held: a
    // write whose reply is read for a status is no success so.
    void answerWritesBare(bool answer)
    {
        refusing = answer;
        bare = answer;
    }
    // Once count writes were taken since the last clear, every later one is
    // refused so (-1: none), until the next reset.
    void refuseWritesAfter(int count) { refusingAfter = count; }
    // The requests held so far go unanswered, and so do those the hold
    // still takes (a device that went silent): the page's wait runs out.
    void dropHeld();
    // Each read's record of the next reset differs from every other read's
    // of its length (the pattern's bytes changed by the read's place), so a
    // page showing another item's record is seen.
    void distinguish(bool apart) { distinct = apart; }
    // The row's report, sent unasked to the tool, with the record as held.
    void sendReport();
    // That report, or another of the device's (of another record).
    void sendReport(const Row::Report &report);
    // Also answers as these devices of subnet 1 (the page's device is 1-2),
    // each with records of its own: device d's bytes are the pattern's
    // shifted by d - 2 places, so a page showing or saving another
    // device's record is seen. Takes effect at the next reset.
    void answerAlsoAs(const QVector<uchar> &devices);
    // The requests received so far.
    int requestCount() const { return requests; }
    // The requests heard so far for device of subnet 1, one it need not
    // answer as (another window's).
    int requestsFor(uchar device) const;
    // Of those, the requests of operation (any record, a frame read too).
    int requestsFor(uchar device, quint16 operation) const;
    // The place of read's first request among those it got since
    // forgetHeard() (as holdAfterRequests counts them); -1: none.
    int placeOfRead(int read) const;
    void forgetHeard();
    // How often read has been answered spoiled since spoil() named it.
    int spoiledAnswers() const { return spoiledAsked; }
    // The same, counting the reads spoilAlso spoils with it too.
    int spoiledAnswersAll() const { return spoiledAllAsked; }
    // The record a read brings now (as held), and what a write mirroring
    // it would send for it.
    QByteArray record(int read, uchar fromDevice = 2) const;
    QByteArray expectedWrite(const Write &write) const;

    struct Sent
    {
        quint16 operation;
        QByteArray content;
        // The device of subnet 1 it was sent to.
        uchar device = 2;
    };
    // The writes received (requests that are not reads of the row or of the frame).
    QList<Sent> writes() const { return written; }
    // The requests the row's fixed answers took (a comment a Save sends
    // beside its records), since the last clear.
    QList<Sent> answered() const { return answeredRequests; }
    // Every request answered since the last clear, in the order answered
    // (a held one once released).
    QList<Sent> answeredInOrder() const { return everyAnswered; }
    // Requests that no read or write of the row names.
    QStringList unknown() const { return strangers; }
    // The write of the row a request is (null: none).
    const Write *writeNamed(quint16 operation, const QByteArray &content) const { return writeOf(operation, content); }
    // The write of a text a Save sends only once typed (a comment cell's).
    const Write *typedTextNamed(quint16 operation, const QByteArray &content) const
    {
        return typedTextOf(operation, content);
    }
    void clear();

private:
    QByteArray answer(const QByteArray &request);
    QByteArray replyFor(int read, const QByteArray &held, Spoil how) const;
    QList<QByteArray> filter(const QByteArray &reply);
    QList<QByteArray> filterReply(const QByteArray &reply);
    // The row reads or writes operation itself.
    bool names(quint16 operation) const;
    // The row's reads, then its pick reads.
    const Read &readAt(int index) const;
    // The place of the record read index is answered from.
    int heldAt(int index) const
    {
        const int shared = readAt(index).recordOf;
        return shared >= 0 ? shared : index;
    }
    int readOf(quint16 operation, const QByteArray &content) const;
    const Write *writeOf(quint16 operation, const QByteArray &content) const;
    const Write *typedTextOf(quint16 operation, const QByteArray &content) const;
    void hold(const Write &write, const QByteArray &content, uchar toDevice);

    const Row &row;
    SimDevice *device;
    // Each device's records, by device number.
    QMap<uchar, QVector<QByteArray>> held;
    QVector<uchar> alsoAs;
    int spoiled = -1;
    QVector<int> spoiledToo;
    Spoil spoiling = Spoil::None;
    Spoil spoilingEvery = Spoil::None;
    QVector<int> failed;
    Pattern current = Pattern::Odd;
    QList<Sent> written;
    QList<Sent> answeredRequests;
    QList<Sent> everyAnswered;
    QStringList strangers;
    // The read answered last (the filter's foreign copies are of it).
    int lastRead = -1;
    int requests = 0;
    bool stopped = false;
    // While stopped, the read that opens the group left unread (one that
    // may come empty), and whether it was answered last: the filter then
    // lets only a foreign copy of it through.
    int groupUnread = -1;
    // Reads still answered while stopped at the frame (Read::unreadAfterEarlierReads).
    QVector<int> readWhileStopped;
    bool stoppedForeign = false;
    int holdingAfter = -1;
    // How the pick reads fail (failPickReads; None: they do not).
    Spoil pickSpoil = Spoil::None;
    bool passedHold = false;
    bool distinct = false;
    int spoiledAsked = 0;
    int spoiledAllAsked = 0;
    Spoil noticeSpoil = Spoil::None;
    int noticeAnswers = 0;
    bool answeredNotice = false;
    bool refusing = false;
    bool valuesAsSet = false;
    bool fixedAsWritten = false;
    bool bare = false;
    int refusingAfter = -1;
};

} // namespace Conformance
