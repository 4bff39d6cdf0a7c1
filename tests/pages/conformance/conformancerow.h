#pragma once

// The conformance table: for each page class, the records its reads bring and
// what each Save sends back, written out from the page descriptions. A row
// file fills a QVector<Conformance::Row>; the runner (conformancerunner.h)
// checks every row against the harness device (conformancedevice.h).

#include <QByteArray>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class MyDialog;
class QAbstractButton;
class QWidget;
class QLineEdit;

namespace Conformance {

using ByteAt = QPair<int, uchar>;

// A value a record shows, where the page's description puts it: its first
// byte and width in the record, and a byte that shows otherwise than 0 there
// (a number or text: 'A'; a choice: the code of another item than 0's;
// ticks: FF). A text ends at its first zero.
struct FieldAt
{
    int offset = 0;
    int width = 1;
    uchar other = 'A';
    bool text = false;
    // What it holds while the other fields are moved (a command's type under
    // which its parameters show); 0 for most.
    uchar rest = 0;
    // An IEEE 754 single: it rests at 1.0 and only its sign and exponent
    // byte is moved (to other), as a low mantissa byte alone shows nothing
    // at a few decimals. Read one byte off, the exponent lands elsewhere.
    enum class Float { None, LowFirst, HighFirst };
    Float floating = Float::None;
    // A text the device ends with one zero byte, keeping its own bytes
    // after it (the record's rule, not zeros to its end).
    bool keepsAfterNul = false;
    // A code that falls as its widget rises (a mirek under a slider of
    // kelvin): its widget's top end is its lowest code.
    bool falling = false;

    // Its value at rest in byte i of the field.
    uchar restAt(int i) const
    {
        static const uchar one[4] = {0x3F, 0x80, 0x00, 0x00};
        if (floating == Float::None)
            return rest;
        return one[floating == Float::HighFirst ? i : width - 1 - i];
    }
    // The bytes of the field that must show when moved alone.
    QVector<int> movedBytes() const
    {
        if (floating != Float::None)
            return {floating == Float::HighFirst ? 0 : width - 1};
        return width == 1 ? QVector<int>{0} : QVector<int>{0, width - 1};
    }
};
inline FieldAt numberAt(int offset, int width = 1)
{
    return FieldAt{offset, width, 'A', false};
}
inline FieldAt fallingAt(int offset, int width = 1)
{
    FieldAt field = numberAt(offset, width);
    field.falling = true;
    return field;
}
inline FieldAt choiceAt(int offset, uchar other = 1)
{
    return FieldAt{offset, 1, other, false};
}
inline FieldAt ticksAt(int offset, int width = 1)
{
    return FieldAt{offset, width, 0xFF, false};
}
inline FieldAt textAt(int offset, int width)
{
    return FieldAt{offset, width, 'A', true};
}
inline FieldAt nulEndedTextAt(int offset, int width)
{
    FieldAt field = textAt(offset, width);
    field.keepsAfterNul = true;
    return field;
}
// A float sent low byte first (or high byte first): 4.0 shows otherwise than 1.0.
inline FieldAt floatAt(int offset, FieldAt::Float order = FieldAt::Float::LowFirst)
{
    FieldAt field{offset, 4, 0x40, false};
    field.floating = order;
    return field;
}
inline FieldAt floatHighFirstAt(int offset)
{
    return floatAt(offset, FieldAt::Float::HighFirst);
}
// A number that rests at rest (a month or day of a date, where 0 makes no
// date at all).
inline FieldAt numberResting(int offset, uchar rest)
{
    return FieldAt{offset, 1, 'A', false, rest};
}
// A date of a year (since 2000), month and day byte shown as a whole: it
// rests at 1 March 2000 (a leap year, so the year alone moves the days
// before it); a month or day out of range shows otherwise.
inline QVector<FieldAt> dateAt(int year, int month, int day)
{
    return {numberAt(year), numberResting(month, 3), numberResting(day, 1)};
}
// A choice that rests at code rest and shows otherwise at code other.
inline FieldAt choiceResting(int offset, uchar rest, uchar other)
{
    return FieldAt{offset, 1, other, false, rest};
}

// One read: the request's operation and the key bytes it leads with (a
// sub-command, a channel), which the reply repeats; then fixed bytes (a
// status 0xF8) and the record of length bytes.
struct Read
{
    quint16 operation = 0;
    QByteArray key;
    QByteArray lead;
    int length = 0;
    // What a failed read says.
    QString failed;
    // The group that shows the record (empty: a dialog without groups).
    QString group;
    // Record bytes the reply always carries (offsets in the record).
    QVector<ByteAt> fixed;
    // A list: the count byte at countOffset names the items of itemSize
    // bytes from first; the harness sets it to the items carried.
    int countOffset = -1;
    int first = 0;
    int itemSize = 1;
    // The list must name as many items as a read before it counted: one
    // item fewer is no whole list.
    bool countedBefore = false;
    // A reply of at least this many record bytes is a good read (a text the
    // page lets come short); -1: the whole record is needed.
    int shortest = -1;
    // A reply a second reader takes whole (a list takes shortest bytes of it,
    // the item shown all of them): cut to shortest or more, that reader fails
    // with these words and the list stands.
    QString wholeFailed;
    // Read by a button of the group (its text) instead of job 1.
    QString button;
    // Job 1 goes on past a failure of this read.
    bool goesOn = false;
    // The reply leads with the status, not the key (the request's key is
    // not repeated).
    bool echoed = true;
    // A failure of this read also refuses the Saves of the blocks read
    // before it (their Save is guarded by this list having been read).
    bool guardsSaves = false;
    // Read right after the firmware, before the frame's comment and MAC.
    bool early = false;
    // Its group's never-read state is taken with the reads before the group
    // answered: the page gives the group the ends those reads set (a unit's
    // slider ends) as its own read starts, and a failure leaves them.
    bool unreadAfterEarlierReads = false;
    // Bytes the device computes over the rest of its record (a checksum),
    // put in after the pattern, the fixed bytes and the count.
    std::function<void(QByteArray &record)> completed;
    // What completed puts in is a value of the record (one a pattern leaves
    // 0, put in as the device would hold it), no checksum: a Save's code of
    // it is compared as any field's.
    bool completedValues = false;
    // A reply under another key is this read's refusal (the page takes the
    // first reply and checks the key it names), not one to wait past.
    bool otherKeyRefuses = false;
    // Read by the Save that writes it, right before the write (a read,
    // modify and write): short and foreign replies are tried on that Save,
    // after its edit.
    bool bySave = false;
    // One page of a list read in pages: its failure leaves the whole list
    // unshown, the pages read before it too.
    bool listPage = false;
    // The reply to a poll the page repeats every few seconds (a live view):
    // a failed one is dropped without a word and the view keeps what it
    // showed; only "Success!" would be wrong.
    bool polled = false;
    // Its record is also painted by a widget standing in no group (a
    // diagram canvas below the groups): a failure leaves that unpainted too.
    bool paintedOutside = false;
    // Done to the page before its button is clicked (a click that reads only
    // when nothing is selected yet).
    std::function<void(MyDialog *page)> beforeClick;
    // Every value the record shows, where the page's description puts it
    // (each byte outside them shows nothing); of a list, perItem: offsets in
    // an item, for each item carried. Declared: P1 moves each field's first
    // and last byte alone and the bytes outside every field.
    QVector<FieldAt> fields;
    bool fieldsDeclared = false;
    bool fieldsPerItem = false;

    Read &showing(const QVector<FieldAt> &shown)
    {
        fields = shown;
        fieldsDeclared = true;
        return *this;
    }
    Read &showingEachItem(const QVector<FieldAt> &shown)
    {
        fieldsPerItem = true;
        return showing(shown);
    }
    // A record whose bytes the page keeps without showing any.
    Read &showingNothing()
    {
        return showing({});
    }

    Read &list(int countAt, int firstItem, int itemBytes)
    {
        countOffset = countAt;
        first = firstItem;
        itemSize = itemBytes;
        return *this;
    }
    Read &withFixed(int offset, uchar value)
    {
        fixed << ByteAt(offset, value);
        return *this;
    }
    // Record bytes the device holds as each case starts, over the pattern,
    // which a write then changes as any other (a table's place on a canvas
    // the user reaches).
    QVector<ByteAt> startsWith;
    Read &startingWith(int offset, uchar value)
    {
        startsWith << ByteAt(offset, value);
        return *this;
    }
    // An ASCII text and its ending zero the reply always carries from
    // offset on (a name the page shows, where the pattern's bytes are no
    // text).
    Read &withText(int offset, const char *text)
    {
        const QByteArray bytes(text);
        for (int i = 0; i <= bytes.size(); ++i)
            fixed << ByteAt(offset + i, uchar(bytes.constData()[i]));
        return *this;
    }
    // An ASCII text and its ending zero the device holds from offset on
    // as each case starts, the pattern's bytes after it (a comment a user
    // can type back, whose bytes read are no code of what it shows).
    Read &startingWithText(int offset, const char *text)
    {
        const QByteArray bytes(text);
        for (int i = 0; i <= bytes.size(); ++i)
            startsWith << ByteAt(offset + i, uchar(bytes.constData()[i]));
        return *this;
    }
    Read &byButton(const QString &text)
    {
        button = text;
        return *this;
    }
    Read &pollReply()
    {
        polled = true;
        return *this;
    }
    Read &mayBeShort(int bytes)
    {
        shortest = bytes;
        return *this;
    }
    Read &wholeFor(const QString &failedWords)
    {
        wholeFailed = failedWords;
        return *this;
    }
    Read &continues()
    {
        goesOn = true;
        return *this;
    }
    Read &keyNotEchoed()
    {
        echoed = false;
        return *this;
    }
    Read &unreadAfterEarlier()
    {
        unreadAfterEarlierReads = true;
        return *this;
    }
    Read &countedByAnEarlierRead()
    {
        countedBefore = true;
        return *this;
    }
    Read &guardingSaves()
    {
        guardsSaves = true;
        return *this;
    }
    Read &beforeFrame()
    {
        early = true;
        return *this;
    }
    Read &completedBy(std::function<void(QByteArray &record)> compute)
    {
        completed = std::move(compute);
        return *this;
    }
    Read &completedWithValue(std::function<void(QByteArray &record)> compute)
    {
        completedValues = true;
        return completedBy(std::move(compute));
    }
    Read &pageOfList()
    {
        listPage = true;
        return *this;
    }
    Read &refusesOtherKey()
    {
        otherKeyRefuses = true;
        return *this;
    }
    Read &clickedAfter(std::function<void(MyDialog *page)> first)
    {
        beforeClick = std::move(first);
        return *this;
    }
    Read &paintedOutsideGroups()
    {
        paintedOutside = true;
        return *this;
    }
    Read &readBySave()
    {
        bySave = true;
        return *this;
    }
    // A record shown beside its group's own, which no Save sends (a port's
    // current address): failing alone it holds only what it fills.
    bool holdsOnlyWhatItFills = false;
    Read &besidesTheBlock()
    {
        holdsOnlyWhatItFills = true;
        return *this;
    }
    // Groups besides its own whose editors its failure holds: the blocks
    // whose Saves it refuses (no Save can send what they show), none of
    // whose editors then takes input.
    QStringList holdsGroups;
    Read &holdingAlso(const QStringList &groups)
    {
        holdsGroups << groups;
        return *this;
    }
    // The device answers this read from the record of read `recordOf` of
    // the row (-1: its own): one record it gives in two forms (a short form
    // without the heater byte and the heater's own), so a write to either
    // is read back by both. The records are of one length.
    int recordOf = -1;
    Read &sameRecordAs(int read)
    {
        recordOf = read;
        return *this;
    }
    // The rest of a series the device answers this read with (reply
    // contents sent in order after the record's own reply, which counts
    // for the series as one of its kinds).
    QVector<QByteArray> seriesRest;
    Read &inSeriesWith(const QVector<QByteArray> &rest)
    {
        seriesRest = rest;
        return *this;
    }
    // The record ends in a two-byte check value at this offset (-1: none):
    // a reply whole but failing it is a failed read the page goes on past.
    int checkAt = -1;
    Read &withCheckValueAt(int offset)
    {
        checkAt = offset;
        return *this;
    }
    // A declared field whose widget no key or wheel steps (a colour swatch
    // filled from a colour dialog), with the codes its widget shows at its
    // ends as its description gives them: held past them, what the group
    // shows is judged against the untouched Save as a stepped widget's is;
    // no touch reaches it.
    struct Reach
    {
        int field = 0;
        quint32 bottom = 0;
        quint32 top = 0;
    };
    QVector<Reach> reaches;
    Read &reachingOnly(int field, quint32 bottom, quint32 top)
    {
        reaches << Reach{field, bottom, top};
        return *this;
    }
};

// One write of a Save: its operation and the key bytes it leads with; when
// it mirrors a read (mirrors >= 0), the rest is that read's record from
// `from` to `to` (-1: its end), with the bytes the write leaves out,
// zeroes or fixes taken away or changed.
struct Write
{
    quint16 operation = 0;
    QByteArray key;
    int mirrors = -1;
    int from = 0;
    int to = -1;
    QVector<int> omitted;
    QVector<int> zeroed;
    QVector<ByteAt> set;
    // Runs of the record sent again in another place: (from, to) of length bytes.
    struct Copy
    {
        int from;
        int to;
        int length;
        // The run goes out where the write carries no byte of the record's
        // own there (a write laid out shorter than its read): the device
        // keeps the record's bytes at to as they were.
        bool standsIn = false;
    };
    QVector<Copy> copied;
    // Bytes that go out with only these bits of the read (a mask whose other
    // bits the write leaves zero).
    QVector<ByteAt> masked;
    // Zero bytes the write sends after the record.
    int padding = 0;
    // Bytes the write carries after the record (a choice of the page's own,
    // such as the display unit, that no read brings).
    QByteArray tail;
    // Bytes after the record the page works out from the record it sends
    // (a clock's weekday), in place of tail: workedOut of them, no field
    // of their own (an edit of the day changes them with it).
    std::function<QByteArray(const QByteArray &record)> tailOf;
    int workedOut = 0;
    // The device's answer to the write (default: the key, then 0xF8).
    QByteArray ack;
    bool ackGiven = false;
    // No status of the answer is read: any answer is a success (a comment,
    // a limit, a port's parameters); the device still answers as above.
    bool statusUnread = false;
    // The device answers with the first echoBytes of the request's own
    // content (-1: all of it), then afterEcho: a write whose answer repeats
    // the bytes sent.
    int echoBytes = -2;
    QByteArray afterEcho;
    // A read the Save makes before it writes (the list of channels the device
    // has): answered, but not one of the writes the Save sends. When it
    // mirrors a read, the device answers it as that read (spoiled with it).
    bool asked = false;

    Write &leavesOut(int offset)
    {
        omitted << offset;
        return *this;
    }
    Write &zeroes(int offset)
    {
        zeroed << offset;
        return *this;
    }
    Write &fixes(int offset, uchar value)
    {
        set << ByteAt(offset, value);
        return *this;
    }
    Write &copies(int source, int target, int length)
    {
        copied << Copy{source, target, length};
        return *this;
    }
    // The record's byte source goes out at target instead of the record's
    // own byte there, which the write does not carry.
    Write &sendsAt(int source, int target)
    {
        copied << Copy{source, target, 1, true};
        return *this;
    }
    Write &masks(int offset, uchar bits)
    {
        masked << ByteAt(offset, bits);
        return *this;
    }
    Write &padded(int zeros)
    {
        padding = zeros;
        return *this;
    }
    Write &followedBy(const QByteArray &bytes)
    {
        tail = bytes;
        return *this;
    }
    Write &followedByWorkedOut(std::function<QByteArray(const QByteArray &record)> from, int length = 1)
    {
        tailOf = std::move(from);
        workedOut = length;
        return *this;
    }
    Write &range(int start, int end = -1)
    {
        from = start;
        to = end;
        return *this;
    }
    Write &askedFirst()
    {
        asked = true;
        return *this;
    }
    Write &answeredWith(const QByteArray &content)
    {
        ack = content;
        ackGiven = true;
        return *this;
    }
    Write &anyAnswerSucceeds()
    {
        statusUnread = true;
        return *this;
    }
    Write &answeredWithItself(int bytes = -1, const QByteArray &then = QByteArray())
    {
        echoBytes = bytes;
        afterEcho = then;
        return *this;
    }
    QByteArray answer(const QByteArray &request) const
    {
        if (echoBytes >= -1)
            return (echoBytes < 0 ? request : request.left(echoBytes)) + afterEcho;
        return ackGiven ? ack : key + QByteArray(1, char(0xF8));
    }
    // Where the answer carries the status byte 0xF8: right after the bytes
    // of the key it repeats (the default answer's), or in their place where
    // the status leads (a per-AC reply's, also under a key that itself
    // begins with 0xF8), else the first after bytes of its own (a reply
    // [0, status]); -1: no status is read, or an echo's answer.
    int statusAt() const
    {
        if (statusUnread || echoBytes >= -1)
            return -1;
        if (!ackGiven)
            return key.size();
        int repeated = 0;
        while (repeated < key.size() && repeated < ack.size() && ack.at(repeated) == key.at(repeated))
            ++repeated;
        for (int at = qMin(repeated, ack.size() - 1); at >= 0; --at) {
            if (uchar(ack.at(at)) == 0xF8)
                return at;
        }
        const int after = ack.indexOf(char(0xF8), repeated);
        return after;
    }
    // The device's refusal of the request: what leads its status, then
    // 0xF5 in the status's place (bare: nothing in its place, the status
    // missing). Undeclared, the key leads it.
    QByteArray refusal(const QByteArray &request, bool bare) const
    {
        QByteArray lead = key;
        if (echoBytes >= -1)
            lead = echoBytes < 0 ? request : request.left(echoBytes);
        else if (statusAt() >= 0)
            lead = answer(request).left(statusAt());
        return bare ? lead : lead + char(0xF5);
    }
};

// A Save button (its group and text; no group: a dialog without groups) and
// the writes it sends in order.
struct Save
{
    QString group;
    QVector<Write> writes;
    // Records of texts the group shows that go out only once typed, answered
    // by the row's fixed answers (a channel's comment with the Mode Save),
    // each mirroring its text's read: P5's typed-back step gives those reads
    // plain texts and, for a cell typed back to one, wants its record after
    // the Save's own, as read.
    QVector<Write> typedTexts;
    QString button = QStringLiteral("Save");
    // The writes are no record of a read (a command, a test, a refresh):
    // only the short-reply and foreign-reply properties apply.
    bool command = false;
    // Only the records the user changed are sent: untouched, the Save
    // sends nothing.
    bool onlyChanged = false;
    // A good save says nothing (its dialog closes on it, as its description
    // asks): where a save is said to succeed, this one is said nothing.
    bool silentSuccess = false;
    // A list whose read stopped early still saves the items read (and says
    // so); the item that failed is never sent.
    bool savesItemsRead = false;
    // The button stands outside the group (a dialog's Save under its table).
    bool buttonOutside = false;
    // Its table's cells code into bits of bytes they share (a nibble each):
    // a cell's code is told only in the bits its entry changes.
    bool cellsShareBytes = false;
    // Its check box is no value of its own but a switch over another field,
    // whose unticking sets that field (a dim box that sets its seconds to
    // "0"): ticked twice it changes that field, so it is not re-entered as
    // shown; this says why.
    QString boxSetsField;
    // Writes' bytes (counted from the key, as the runner's messages count
    // them) that two fields share, a nibble each: over zeros a field's code
    // is told in the nibble its entry changes.
    QVector<int> nibbleBytes;
    // Bytes (counted from the key) that every write of the Save carries as
    // one value (a switch each block's write repeats): one edit of it
    // changes them in every write, which the comparisons take as one field,
    // told by the first write (a later write carrying another byte there
    // than the first still counts).
    QVector<int> carriedBytes;
    // A text the Save stores over several of its writes (a comment kept in
    // two ten-byte records): the places of those writes in writes, in order,
    // each carrying its part of the text from byte from (counted from the
    // key) to its end. The comparisons take the parts as one field, as if
    // one write carried the whole text.
    struct SplitText
    {
        QVector<int> writes;
        int from = 0;
    };
    QVector<SplitText> splitTexts;
    // Of the group's buttons with that text, the one at this place (a second
    // "Save" in one group).
    int buttonIndex = 0;
    // The edit of the second-save property, when the group's first editable
    // widget is not one (back: put it as it was).
    std::function<void(QWidget *group, bool back)> edit;
    // No write's answer is read for a status.
    Save &anyAnswerSucceeds()
    {
        for (Write &one : writes)
            one.anyAnswerSucceeds();
        return *this;
    }
    // That edit is also the one made before this Save is pressed after a
    // failed read (a group whose records stand in a table, where no field
    // of the group can be edited).
    bool editsAfterFailure = false;
    // A room picked for a thing that shares part of its key with another of
    // the device (a second kind with a remote of the same type), which the
    // pick in the first row does not move; false: none could be picked.
    std::function<bool(QWidget *group)> sharedKeyRoom;
    // Where its values are edited, when the group its title finds holds
    // none of them (an untitled panel of something else): the widget on the
    // page that holds them, shown as the user shows it (the radio that
    // shows a panel of them picked). Null: the group of its title.
    std::function<QWidget *(QWidget *page)> editedIn;
    // A choice the Save needs on its page (an action type, a table row to
    // pick), made before the button is pressed; the runner waits for the job
    // the choice starts. It touches no value the Save sends.
    std::function<void(MyDialog *page)> before;
    // Answers a modal dialog the Save opens (an unlock password): called with
    // each modal widget that shows while the Save runs until it returns true.
    std::function<bool(QWidget *modal)> answer;
    // A widget of the group that shows no value of the Save's records but
    // the answer to a request the page makes beside them (a link test's
    // status line, asked after a read and after a good Save): not weighed
    // against what the Save sends.
    std::function<bool(const QWidget *widget)> showsStatus;
    // Its edits show decimal numbers in a format a kind picked beside them
    // chooses as a value is written in ("0" under one kind, "0.0" under
    // another), which a pick alone leaves as it stands: an edit is weighed
    // by the number it shows, not by its digits.
    bool decimalsByValue = false;
    // A code its sliders show at their bottom end though it is not that
    // end's code (a level finer than the percent its slider shows), for
    // fields with no code below the end to hold: held there in its place,
    // its untouched Save sends it as read and a key or the wheel at the end
    // sends the end. -1: none.
    int shownAtBottom = -1;
    // Its sliders are limits that push each other: one moved to within a
    // step of its partner moves itself past the partner, past its own end
    // when both stand at one end (a minimum of 2600 K under sliders from
    // 2700 K). Touched at their ends, each is touched again once every
    // other has been, as a user moves a limit back after its partner.
    bool limitsPush = false;
};

// A value the page shows for the odd pattern, written out from the page's
// description of those bytes: the group (empty: the page itself) and the
// text as the runner reads the group: "edit 37", "combo 2 Fast", "tick 1",
// "spin 20", "slider 5", "label On", "painted ..." or a table cell's text.
struct Shown
{
    QString group;
    QString text;
};

// A button that writes (Add, Modify, Insert, Delete, Send, Apply, Write, or a
// Save that is no record Save of the row), refused after a failed read of
// the block it belongs to.
struct Button
{
    QString group;
    QString text;
    // The reads whose failure refuses it (empty: every read of its group).
    QVector<int> reads;
    // Done before the button is pressed (a table row picked, a field
    // filled), so that only the failed read stands in its way.
    std::function<void(MyDialog *page)> before;
    // Answers a modal dialog the button opens (see Save::answer).
    std::function<bool(QWidget *modal)> answer;
    // Which of the page's buttons of this text in groups of this title (0:
    // the first), where each item has its own (an input's "Save Comment").
    int index = 0;
};

// A writing button the page shows that needs no case, and why (it writes
// nothing of a read record: a broadcast test, a file the user picks).
struct Unread
{
    QString group;
    QString text;
    QString reason;
};

// A selector of a page or dialog (a scene or sequence list, a channel, area,
// key or device combo, a block list): what it picks is read and shown, so a
// pick while a job runs is refused (the selector disabled) or read once the
// job ends.
struct Selector
{
    QString group;
    // What it picks, as printed.
    QString name;
    // Of the group's combos, tables, lists and spin boxes (in that order),
    // the one at this place.
    int index = 0;
    // The item (a combo's item, a table's or list's row, a spin box's
    // minimum + item) picked.
    int item = 1;
    // Job 1's next reply is held once this read was answered (the selector
    // then holds its items); -1: the last read of its group.
    int heldAfter = -1;
    // A combo of the devices of the page's kind: the project lists devices
    // 1-3 and 1-4 beside the page's 1-2, and the device answers as them too.
    bool devices = false;
    // Not found in a group: the page's own selector at this place of those
    // it registers (-1: found by group and index).
    int registered = -1;
    // Disabled while a job runs, or its pick put back: a pick taken while
    // one runs fails, whatever the page then shows.
    bool refusedWhileBusy = false;
    // Why the page never takes a pick of another item here (it keeps one
    // slave): the step is held out with this reason.
    QString noPick;
    // Not in a group's editors: the page's radio of this text (a kind of
    // press whose commands the page reads), clicked.
    QString radio;
    // What the user picks under the first key before this pick (a scene and
    // a channel the page then names).
    std::function<void(MyDialog *page)> before;
    // A road of the page's own that reads the key shown again (a dialog's
    // Save, after which the page reads the key's records anew): taken over
    // failing reads, the key shown picked once more is read again.
    std::function<void(MyDialog *page)> readAgain;
    // Saves that send the record the selector's number picks, beside the
    // row's (a flag's own comment Save): found beside the selector's field,
    // their button the first of their text in the field's own box.
    QVector<Save> saves;
};

// A low and a high limit a Save keeps in order (a temperature range): bytes
// low and high of read `read`'s record, shown by the editors at places
// lowEditor and highEditor among the Save group's sliders (none: its
// combos). Moved by the user so that they would go out inverted (a slider
// stepped against a partner held past its reach, a combo picked over its
// partner), the Save is refused with words and sends nothing, or sends the
// pair in order with the limit left alone as held. Untouched over a device
// that holds the pair inverted, the Save sends it as held (or, where
// refusedUntouched, is refused with the words as well).
struct Pair
{
    int save = 0;
    int read = 0;
    int low = 0;
    int high = 1;
    int lowEditor = 0;
    int highEditor = 1;
    QString words;
    bool refusedUntouched = false;
    // The inverted pair the untouched Save goes over (values the editors show).
    uchar invertedLow = 30;
    uchar invertedHigh = 20;
    // Bytes of the record held in every case (a switch that enables the editors).
    QVector<ByteAt> with;
};

// A temperature range's pair (its high byte after its low one), refused with
// the words the temperature pages share.
inline Pair temperaturePair(int save, int read, int low, int lowEditor, int highEditor)
{
    Pair pair;
    pair.save = save;
    pair.read = read;
    pair.low = low;
    pair.high = low + 1;
    pair.lowEditor = lowEditor;
    pair.highEditor = highEditor;
    pair.words = QStringLiteral("The temperature min can not be greater than the temperature max,Please select "
                                "temperature again!");
    return pair;
}

// The page's device combo: the first combo of its "Select Devices" group,
// the second device picked.
Selector deviceCombo(const QString &group = QStringLiteral("Select Devices"), int index = 0);

struct Row
{
    QString pageClass;
    int type = 0;
    QVector<Read> reads;   // in the order job 1 sends them, then the buttons'
    QVector<Save> saves;
    QByteArray firmware = QByteArrayLiteral("Kez V2.05");
    // Shown as a tab of a device window though no tab set names the class
    // (the harness's own pages standing for tab pages).
    bool inTab = false;
    // A long list of like items read one by one: the short- and
    // foreign-reply properties spoil only these reads of it (empty: all),
    // and every read like none of these (another operation or group).
    QVector<int> spoiledReads;
    // Reads of the opener that fill nothing of a dialog it opens: never spoiled.
    QVector<int> openerOnlyReads;
    bool spoils(int read) const
    {
        if (openerOnlyReads.contains(read))
            return false;
        if (spoiledReads.isEmpty() || spoiledReads.contains(read))
            return true;
        for (int like : spoiledReads) {
            if (like >= 0 && like < reads.size() && reads.at(like).operation == reads.at(read).operation
                && reads.at(like).group == reads.at(read).group)
                return false;
        }
        return true;
    }
    // Operations the page also sends that carry no record of the row (a
    // notice, a series of replies the harness does not play): refused, and
    // not counted as asked outside the row.
    QVector<quint16> notices;
    // Requests beyond the row's records that the page makes as the user
    // picks (another channel's records, read when its row is clicked):
    // answered with the request's key, then reply, and no case of their own.
    struct Answer
    {
        quint16 operation;
        QByteArray key;
        QByteArray reply;
        // A write (another key's record a Save sends): counted among the
        // writes received.
        bool writes = false;
    };
    QVector<Answer> answers;
    // A dialog a page opens, as a row of its own (pageClass names the
    // dialog): make builds it with what the page hands over, the runner gives
    // it the device and shows it, opened starts it as the page does (its
    // initDevice) and the runner waits for its job. Its reads are then its
    // refresh, its Saves pressed like a page's.
    // Answers a datagram that is no bus packet (a gateway frame the page
    // sends beside its bus reads) with the frame returned.
    std::function<QByteArray(const QByteArray &frame)> gatewayFrame;
    std::function<MyDialog *()> make;
    std::function<void(MyDialog *)> opened;
    // Done before each page of the row is made (empties a program-wide list
    // that a page fills only while it is empty, so every page reads it).
    std::function<void()> beforeOpen;
    // Done to the page after each read of the fields check: what a user
    // opens to see the rest of a record (a table row's editors, whose combo
    // names the scenes by their comments).
    std::function<void(MyDialog *page)> openedToShow;
    // The radios of a list's group that each show another list its reads
    // fill (a kind picked over a table of its own), by their texts: the
    // rows of each open windows as the first list's do.
    QStringList listsShownBy;
    // The entry of the page's own context menu that reads its lists again
    // (a Refresh beside every list), by the start of its text.
    QString listsReadByPageMenu;
    // Two or three values shown for the odd pattern, with the text the
    // page's description gives for those bytes: a field moved by a byte on
    // both its read and its write fails here.
    QVector<Shown> shows;
    // Bytes of a read's record that a widget shows otherwise than it holds
    // them (a broadcast FF in a bus number, a text byte above 0x7F), set
    // over the odd pattern: P5 re-enters each field of the Saves that write
    // that read as it shows them, and tries P3's second write over them.
    struct HeldBytes
    {
        int read = 0;
        int offset = 0;
        QByteArray bytes;
    };
    QVector<HeldBytes> heldBytes;
    // The limit pairs its Saves keep in order.
    QVector<Pair> pairs;
    // Bus numbers (a subnet or device a record names) that no one types as
    // 255, which reaches every device: bytes of read `read`'s record, each
    // shown by a line edit of the Save's group; 255 typed into one, the
    // Save is refused with words and sends nothing.
    struct BusNumbers
    {
        int save = 0;
        int read = 0;
        QVector<int> offsets;
        QString words;
        // Bytes of the record held as well (a sensor's enable that shows its numbers).
        QVector<ByteAt> with;
    };
    QVector<BusNumbers> busNumbers;
    // Bytes the project-row steps set over their pattern, so that the device
    // holds the thing the rows are for (a security function on, a meter
    // enabled) and the Save keeps a row.
    QVector<HeldBytes> projectBytes;
    // The firmware the project-row steps' device answers (empty: the row's),
    // one on which the page keeps project rows at all.
    QByteArray projectFirmware;
    // The writing buttons beyond the record Saves, and those that write no
    // read record.
    QVector<Button> buttons;
    QVector<Unread> unread;
    // The selectors of the page, each picked while job 1 and a Save run.
    QVector<Selector> selectors;
    // The reads only a selector's pick sends (the scenes of another area):
    // answered from the pattern like the row's reads, spoiled by no property.
    QVector<Read> pickReads;
    // A pick chooses among the records the row's reads hold (a schedule
    // number no request names): where no pick read is declared, the reads
    // it asks again are its own, failed as a pick's are.
    bool picksAmongRecords = false;
    // A picture a cell moves by its own Read and Write, chunk by chunk (a
    // comment picture): shown once the radio choice is picked; the cell of
    // index cell (its number less 1) holds the device's picture of kind
    // kind and that number, bytes long, which the device answers in chunks
    // of chunkBytes. read and write are the operations of a chunk.
    struct ChunkedPicture
    {
        QString choice;
        int cell = 0;
        uchar kind = 1;
        int bytes = 0;
        int chunkBytes = 0;
        quint16 read = 0;
        quint16 write = 0;
    };
    QVector<ChunkedPicture> chunkedPictures;
    // A status report the device sends unasked, as it would: operation to
    // device 255 of its own subnet, content the lead and then the record of
    // read `record` as the device holds it (operation 0: none). P5 sends it
    // between the user's edits and the Save.
    struct Report
    {
        quint16 operation = 0;
        QByteArray lead;
        int record = -1;
    };
    Report report;
    // The project tables the Saves keep in step with the device, and the rows
    // put there before the page opens (with values of the app's own columns
    // no page writes).
    QStringList projectTables;
    // Saves that write no record of the row's reads but keep project rows
    // (a dialog's Save of the record its opener handed over): pressed only by
    // the project-row steps, their writes answered by the device.
    QVector<Save> projectSaves;
    // Its first project Save, a room picked, makes the thing's rows anew
    // over each read of job 1 stopped (newRowOverStoppedRead).
    bool newRowOverStoppedRead = false;
    // A dialog its page opens from a row of a list: left open while the
    // page's list is read again and fails, each press of it is judged
    // (dialogOverFailedList).
    bool pressedOverOpenersFailedList = false;
    std::function<void()> seedProject;
    // The seed is the project-row steps' alone: the user's hands (P5) get
    // the project's rooms to pick, as on a row without a seed.
    bool roomsForHands = false;
    // A number the user types anew over a thing the rows are for (a logic
    // flag's): in the group of a Save, the field that shows from is typed
    // to and saved; the thing's row in table moves from column = from to to
    // with its id, and none stays under from.
    // Renumbered by the device instead (report named): byte offset of the
    // report's record holds the thing's number; the page reads it as from,
    // then the device holds to there and sends that report, and the row
    // moves to to as the page takes it. Where saved, the Save of group then
    // follows with its own edit, the number untouched: it sends to, the
    // number the device took, and the row stays under to. seed: the thing's row under from, put
    // there as the app editor leaves it before the page reads (none: the
    // row's own seed).
    struct Renumber
    {
        QString group;
        QString table;
        QString column;
        int from = 0;
        int to = 0;
        Report report;
        int offset = 0;
        bool saved = false;
        std::function<void()> seed;
        // A second record of the same list (its report, the number at the
        // same offset), whose row stands under partnerFrom: the device
        // then reports it under partnerTo. Swapped numbers (from and to
        // taken in turn) leave each row with its own record; both reported
        // unused (255) too, and the first reported back under from takes
        // its own row alone there.
        Report partner;
        int partnerFrom = 0;
        int partnerTo = 0;
        // Both reported unused and the program restarted, the user deletes
        // the partner (record partnerRecordNo, by the page's own Delete)
        // before the first is reported back: the Delete takes no row of the
        // first record, and says so as a success.
        std::function<void(MyDialog *page, int recordNo)> deletePartner;
        int partnerRecordNo = 0;
        // The same Delete with no restart before it: either way the
        // partner's rows go and the first's stay.
        bool deletedWithoutRestart = false;
        // The swap split by a restart between its halves: the first
        // reported onto the partner's number, the program restarted (the
        // lists read again as the device then holds them, both under that
        // number), the partner reported onto the first's. Each row follows
        // its record, nothing is refused and nothing said.
        bool splitByRestart = false;
        // Then each record's device dialog opened from its row of the page
        // (the first's record NO recordNo, the partner's partnerRecordNo)
        // and saved untouched: what each said, which is "Success!", its
        // rows staying where they stand.
        std::function<QStringList(MyDialog *page, int recordNo)> savedUntouched;
        int recordNo = 0;
        // The kind the records are of, picked on the page after each of its
        // reads (its list read then, from the row's pick reads).
        std::function<void(MyDialog *page)> kindShown;
        // Before the restart both records' rows were left under 255 (as an
        // older program parked them): whose they are cannot be told, and
        // the partner's Delete takes no row of the first.
        bool parked = false;
    };
    QVector<Renumber> renumbers;
    // A thing the page puts on the homepage by a box (its row of table,
    // room 0, under number in column): the read's record read holds number
    // at offset; roomRow puts the app editor's row of it in a room. A thing
    // with no box (box empty) stands in both places by roomRow (its room
    // row and its homepage tile): the page's room pick moves the room row
    // alone.
    struct HomepageBox
    {
        QString box;
        QString table;
        QString column;
        int number = 0;
        int read = 0;
        int offset = 0;
        QString roomRow;
    };
    QVector<HomepageBox> homepageBoxes;
    // A thing's homepage box ticked over a record that keeps it off the
    // homepage (off: those bytes, a contact's security off), no row of it
    // standing: the Save goes through, puts no row of table for this
    // device under room 0 and leaves the box clear.
    struct HomepageRefused
    {
        QString box;
        QVector<HeldBytes> off;
        QString table;
    };
    QVector<HomepageRefused> homepageRefused;
    // Puts the thing of the key a page shows first alone on the homepage,
    // as the app editor leaves it (its box ticked under that key only),
    // before the keyed steps open their pages.
    std::function<void()> firstKeyOnHomepage;
    // A channel table whose room cells offer the homepage (room 0) as a
    // room, or a dialog of one channel whose room list does, its Save of
    // group writing the channels' lights: with channel's room light and
    // homepage tile standing, the homepage picked for it and a room picked
    // (the room light alone moves); the Save keeps the homepage's limit of
    // lights, tried by the homepage picked for the room light and (a table)
    // for other, a channel with no light. read >= 0: the device's record of
    // that read holds the channel at offset.
    struct HomepagePick
    {
        QString group;
        int channel = 1;
        int other = 2;
        int read = -1;
        int offset = 0;
    };
    QVector<HomepagePick> homepagePicks;
    // A Save that sends a part of what its table shows: the blocks of the
    // range typed into range's two fields (from, to), each of blockSize
    // rows of column written by operation under the block number: an edit
    // outside the range goes out, or the Save is refused and the edit waits
    // for the next.
    struct SubsetSave
    {
        QString group;
        std::function<QPair<QLineEdit *, QLineEdit *>(MyDialog *page)> range;
        int column = 1;
        int rows = 0;
        int blockSize = 0;
        quint16 operation = 0;
    };
    QVector<SubsetSave> subsetSaves;
    // Done on the read page before the rows are seeded and it reads again
    // (the mode in which its channels have project rows picked and saved).
    std::function<void(MyDialog *page)> projectSetUp;
    // The rows projectSetUp puts are parts of the one thing the page shows,
    // some parts missing (a colour light's channels): a comment typed alone,
    // then a room picked, each saved, change those rows and add none.
    bool seededParts = false;
    // A page that shows its things' rooms one at a time (an amplifier's
    // zones, each picked in turn): seed puts the rows of its things as the
    // app editor leaves them, one in a room the project no longer has; shown
    // gives each thing's room as the page shows it, beside the room its
    // project row names ("N/A": none, or one the project lacks).
    struct ThingRooms
    {
        std::function<void()> seed;
        std::function<QVector<QPair<QString, QString>>(MyDialog *page)> shown;
    };
    ThingRooms thingRooms;
    // A road of the page's own over its project rows, run by the rows-kept
    // step of group on the page as its one-edit steps leave it: run seeds
    // the rows it needs, makes the user's edits and saves each with save
    // (which gives what the page said); it gives the fault (empty: none) and
    // says in unreached why it did not reach a part of what it judges; it
    // counts in compared the parts it compared. Counted under name.
    struct RowsRoad
    {
        QString group;
        QString name;
        std::function<QString(MyDialog *page, const std::function<QString()> &save, QString *unreached,
                              int *compared)>
            run;
    };
    QVector<RowsRoad> rowsRoads;
    // A read of job 1 a button of the page makes again (by its text): once
    // job 1 failed there, the button reads it again, and what its group
    // shows is what a read that came whole shows.
    struct ReadAgain
    {
        int read = -1;
        QString button;
    };
    QVector<ReadAgain> readsAgain;
    // A thing of the page two rows of which the two-row step puts beside
    // its copies of the page's rows, also where the page's Saves left none
    // of it (a channel's room lights, two of which the app editor never
    // makes): insert, its id bound, adds rows of table until two stand
    // where.
    struct TwoOfOne
    {
        QString table;
        QString where;
        QString insert;
    };
    QVector<TwoOfOne> twoOfOne;
    // A Save that sends what its controls held as it started (a device
    // dialog's comment and number): of group (its first Save of that group,
    // project Saves too), with the controls a user types into. Typed into
    // again while the Save waits for the device, the Save still sends, and
    // the project keeps, what they held at the press; once it succeeded the
    // page shows what it sent.
    struct HeldBySave
    {
        QString group;
        std::function<QList<QWidget *>(MyDialog *page)> controls;
    };
    QVector<HeldBySave> heldBySave;
    // A status report the page's own widget takes into its thing's project
    // row (an AC's live status), as the device sends it unasked: operation
    // and content, each of the two sent once; row: the thing's row the seed
    // put in table, which the first sets; copy puts a second row of that
    // thing beside it, over which the second leaves both as they stand and
    // nothing is refused (which one is the thing's cannot be told).
    struct StatusOverTwoRows
    {
        quint16 operation = 0;
        QByteArray first;
        QByteArray second;
        QString table;
        qint64 row = 0;
        QString copy;
    };
    QVector<StatusOverTwoRows> statusOverTwoRows;
    // A window the page's canvas menu opens (the logic diagram editor),
    // judged as the program opens it: its own window over the page, its
    // canvas pressed, moved, released and double-clicked while its save
    // writes. action: the menu's item; edit: the user's change saved; canvas:
    // the widget the presses reach, at the point pressAt gives (a thing the
    // user drags); saveButton: the window's save; shown: what the canvas
    // holds (its tables and where they stand).
    struct CanvasWindow
    {
        QString action;
        std::function<void(QWidget *window)> edit;
        std::function<QWidget *(QWidget *window)> canvas;
        std::function<QPoint(QWidget *window)> pressAt;
        std::function<QAbstractButton *(QWidget *window)> saveButton;
        std::function<QString(QWidget *window)> shown;
    };
    QVector<CanvasWindow> canvasWindows;
    // A pin of the table that window (of canvasWindows) shows, held past a
    // widget's reach in read's record at offset (the pin's type byte); its
    // level byte at level. Opened by the table's menuItem, the pin picked by
    // its number: the pin's panel tells shownRead and the window's save (its
    // edit made) sends the byte as read; a key at the widget's end there,
    // applied, tells shownAtEnd and the save sends endValue.
    struct PinPastReach
    {
        int window = 0;
        QString menuItem;
        int pin = 1;
        int read = 0;
        int offset = 0;
        QByteArray bytes;
        int level = 0;
        QString shownRead;
        QString shownAtEnd;
        uchar endValue = 0;
    };
    QVector<PinPastReach> pinsPastReach;
    // A list whose pick of another item reads that item's status (a VRF
    // unit's), and which keeps taking the user's texts while that read runs:
    // the table of group (its first) stays enabled, and a text typed into
    // the picked row's cell of column goes out with the group's Save.
    // Then another row picked while that read still runs (-1: none): its
    // read (nextOperation, its content led by nextKey) goes out once the
    // first one ended, and the page then shows nextShown.
    struct TypedDuringPick
    {
        QString group;
        int picked = 1;
        int column = 1;
        int pickedNext = -1;
        quint16 nextOperation = 0;
        QByteArray nextKey;
        Shown nextShown;
    };
    QVector<TypedDuringPick> typedDuringPick;
    // A row action by a device's address that asks first (a delete the
    // user confirms): act selects the row of record recordNo in the table
    // shown and presses it, which asks. While the question stands, the
    // device comes to list another device under that number (read's record
    // holds now from offset, where the row shows was) and another window of
    // the device reads its lists again; this row still shows was. Yes then
    // sends nothing naming was: what the lists hold goes (operation, led by
    // lead, then now), or nothing and the page says why. With
    // deletedBeside, the other window deletes the record once read (the
    // device lists it no more): Yes then sends nothing led by lead and says
    // why.
    struct ActedUnderQuestion
    {
        int recordNo = 0;
        int read = 0;
        int offset = 0;
        QByteArray was;
        QByteArray now;
        quint16 operation = 0;
        QByteArray lead;
        std::function<void(MyDialog *page, int recordNo)> act;
        std::function<void(MyDialog *other, int recordNo)> deletedBeside;
    };
    QVector<ActedUnderQuestion> actedUnderQuestion;
    // A slider whose own key or wheel sends its value at once (no Save),
    // in the group of that title: its value byte 0 of read read's record,
    // sent by writeOperation led by writeKey. The device holds past, beyond
    // the slider's end end: the page shows it as read (shownRead), and a key
    // or wheel turn at the end sends end, its label then telling shownAtEnd.
    struct SentAtOnce
    {
        QString group;
        int read = 0;
        quint16 writeOperation = 0;
        QByteArray writeKey;
        uchar past = 0;
        uchar end = 0;
        QString shownRead;
        QString shownAtEnd;
    };
    QVector<SentAtOnce> sentAtOnce;
    // A Save of the row (its group's) that moves the device to the address
    // the user types there (typeTo), where the device answers too (answersAs:
    // device IDs of subnet 1). Once a move went well its fields name where
    // the device stands: the same Save pressed again untouched sends nothing
    // and says untouchedSays, as any untouched Save says.
    struct Move
    {
        QString group;
        std::function<void(MyDialog *page)> typeTo;
        QVector<uchar> answersAs;
        QString untouchedSays;
    };
    QVector<Move> moves;
    // A thing whose project row (row id of table) stands in a room: the
    // room picked in group's room combo and saved, the row then moved to
    // another room behind the window (the app editor), and the group saved
    // again untouched: the row stays where it was moved, the user's pick
    // saved once.
    struct RoomMovedBehind
    {
        QString group;
        QString table;
        qint64 id = 0;
    };
    QVector<RoomMovedBehind> roomMovedBehind;
};

// Bus numbers of a Save, refused with the words the pages share.
inline Row::BusNumbers busNumbersOf(int save, int read, const QVector<int> &offsets)
{
    return Row::BusNumbers{save, read, offsets, QStringLiteral("Please input subnet id and device id!"), {}};
}

// The rows, each naming its page's device combo as a selector, but those
// of the classes without one (dialogs, pages of one device).
QVector<Row> withDeviceCombos(QVector<Row> rows, const QStringList &without = {});

// A page class with no row, and why.
struct Exemption
{
    QString pageClass;
    QString reason;
};

// A Save's before that picks, as the user does, the radio of modeGroup that
// enables the most editors of group (the mode in which its fields and
// tables can be edited).
std::function<void(MyDialog *page)> pickModeEnabling(const QString &modeGroup, const QString &group);

// Builders that keep row files short.
Read read(quint16 operation, const QByteArray &key, int length, const QString &group, const QString &failed,
          const QByteArray &lead = QByteArray());
// The reads first to first + count - 1 (count -1: to the end) with key byte
// at set to value: the same records read under the key a selector picks.
QVector<Read> underKey(const QVector<Read> &reads, int at, uchar value, int first = 0, int count = -1);
// A read whose request carries key (a state a combo picks): the reply of a
// read asked without one repeats none.
Read askedWith(Read read, const QByteArray &key);
// The reads of operation among reads (a key's commands).
QVector<Read> readsOf(const QVector<Read> &reads, quint16 operation);
// A read of the shared parameter operation: one sub-command byte, then the status 0xF8.
Read statusRead(quint16 operation, uchar sub, int length, const QString &group, const QString &failed);
Write write(quint16 operation, const QByteArray &key, int mirrors);
Save save(const QString &group, QVector<Write> writes);
QByteArray bytes(const char *hex);
// The weekday a clock Save sends after its six bytes (year - 2000, month,
// day, hour, minute, second): Sunday 0 to Saturday 6 of the day they name;
// bytes that name no day are sent as the weekday of 18 May 2005 (a Wednesday).
QByteArray clockWeekday(const QByteArray &record);

} // namespace Conformance
