#pragma once

#include "busoperation.h"
#include "field.h"
#include "fieldeditor.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class QGridLayout;
class QGroupBox;
class QPushButton;
class QWidget;

// One group box of a page and the one record behind it: the operations that
// read and write it, the job its Save starts, its fields, its gate. The page
// (DevicePage::addBlock) builds the widgets, reads the block in job 1,
// refuses a save before a successful read and words the messages.
//
// A keyed block is read and written for a key the page's selectors choose
// (a channel, a schedule number): the key is taken when the job starts, the
// request carries it after the sub-command, the reply must name it. A failed
// read leaves the block holding nothing of that key, and a save goes under
// the key the selectors show, only with a record read for that key.
//
// A save is a read-modify-write of the record as read: bytes no field covers
// go back exactly as read, and a field the user left alone since (UserMark)
// goes back as its raw bytes, one its editor cannot show included; a field
// the user touched goes out as the code of what its editor holds. After a
// good save, what it sent is the baseline. It always sends the record's full
// length: what a short read left out is filled as the field's codec fills it.
class Block
{
public:
    Block(const QString &title, BusOperation read, BusOperation write, int saveJob);
    // A block without a Save.
    Block(const QString &title, BusOperation read);
    Block(Block &&) = default;
    ~Block();

    // A label and its editor on a row of their own (side by side with inOneRow).
    Block &field(const QString &label, Field field);
    // An editor at a cell of the group's grid (with caption for the headers).
    Block &cell(int row, int column, Field field);
    Block &caption(int row, int column, const QString &text, Qt::Alignment alignment = Qt::Alignment());
    Block &inOneRow();
    // The record is exactly this long; the default ends it with the last
    // field present. anyLength keeps every byte that arrived (lists).
    Block &length(int bytes);
    Block &anyLength();
    // Bytes no field covers go out as zero, whatever the read brought there
    // (records whose other bytes the device does not keep).
    Block &uncoveredAsZero();
    // A read needs at least this many bytes (a list's count); with length, a
    // fixed record whose read may end there (the save sends the rest as 0).
    Block &atLeast(int bytes);
    // A list led by a count byte at countOffset, items of itemWidth bytes
    // from first: a reply that brings fewer items than its count is a failed
    // read, not a shorter list.
    Block &countChecked(int countOffset, int first, int itemWidth);
    // With countChecked: a count byte of this value stands for one item (a
    // device that answers its success byte in the count's place).
    Block &countOneWhen(int wire);
    Block &gate(Gate condition);
    // A button of its own that reads only this block as job number job,
    // emptying it first when clearFirst.
    Block &readButton(const QString &text, int job, bool clearFirst = false);
    // Read only by its own button or job, not in job 1.
    Block &notInFirstJob();
    // Read in job 1 right after the firmware, before the page's other reads.
    Block &readFirst();
    Block &keyedBy(std::function<QByteArray()> currentKey, bool echoed = true);
    // The key goes out only on devices that pass condition (judged with the
    // firmware the job read); elsewhere the block speaks its short form.
    Block &keyOnlyWhen(Gate condition);
    // The operations' status offsets count after the key: a reply names the
    // key and then says whether it took the request.
    Block &statusAfterKey();
    // The key leads the request, before the operation's sub-command (which
    // the operation's echo then counts with it).
    Block &keyLeads();
    // The key is asked for in the job, right before each read, not when the
    // job starts: it may follow what the job read before (the key function
    // then uses only what the job took or read so far).
    Block &keyAtRead();
    // No Save button of its own: the page's own action starts the save job
    // and the job saves the block (saveBlock); the record is still taken when
    // that job starts.
    Block &savedByPage();
    // Also read by the page's own job number job (its key taken when it
    // starts), which the page registers (DevicePage::addJob); 0: none.
    Block &readInJob(int job);
    // The write sends the record from offset on (the read's reply leads with
    // bytes the write does not carry).
    Block &writeFrom(int offset);
    // The write leaves out count bytes at offset (a byte only the read carries).
    Block &writeWithout(int offset, int count = 1);
    // A read whose record holds a value refused says (a count below what the
    // record needs, a mode the page cannot show) is the device refusing: the
    // read fails with its "Failed To …" text and shows nothing. The field
    // is judged as the device reads it (Field::encodedAs).
    Block &refuseReadWhen(Field field, std::function<bool(const QVariant &value)> refused);
    // GUI thread, before a save starts: false stops it (the guard says why).
    Block &guard(std::function<bool()> check);
    // Worker thread, after a successful read has been shown. Hooks added
    // run in the order they were added (a page's own, a shared helper's).
    Block &onShown(std::function<void(const QByteArray &record)> hook);
    // The thread of hold, when the page says the device holds a record of
    // its own writing: what tells the record read (a label past its
    // slider's reach) tells this one. Hooks added run in the order added.
    Block &onHeld(std::function<void(const QByteArray &record)> hook);
    // GUI thread, when a save starts: the record about to be sent.
    Block &onCapture(std::function<void(QByteArray &record)> hook);
    // Worker thread, after the device accepted the record: false is a failure
    // the hook has reported.
    Block &onSaved(std::function<bool(const QByteArray &record)> hook);
    // Worker thread: the names of the writes the onSaved hook sends, named
    // as not sent when a Stop cuts the Save before them.
    Block &hookWrites(std::function<QStringList()> names);
    // The block's write, then its hook's.
    QStringList writeNames() const;
    Block &onCleared(std::function<void()> hook);

    const QString &title() const { return heading; }
    int saveJob() const { return saveNumber; }
    int readJob() const { return readNumber; }
    // Built by the page:
    QGroupBox *group() const { return box; }
    QPushButton *saveButton() const { return save; }
    QPushButton *readButtonWidget() const { return reader; }
    QGridLayout *grid() const { return layout; }
    int fieldCount() const { return int(fields.size()); }
    // The editor of the field declared index-th.
    FieldEditor *editor(int index) const;
    QWidget *widget(int index) const;
    // The index-th field as declared.
    const Field &fieldAt(int index) const { return fields.at(size_t(index)).field; }
    // The caption the block placed before the index-th field (null when none).
    QWidget *label(int index) const;
    template<typename Widget>
    Widget *widgetAs(int index) const
    {
        return qobject_cast<Widget *>(widget(index));
    }
    // GUI thread, while no job runs.
    bool isRead() const { return readOk; }
    // What a save would send for the index-th field now: the value the
    // device holds while the user left its editor alone (one the editor
    // cannot show included), else the editor's.
    QVariant savedValue(int index, const DeviceState &device) const;
    const QByteArray &record() const { return readRecord; }
    // The device now holds this record, written by the page itself (a
    // correction after the read): an untouched save sends it.
    void hold(const QByteArray &record);
    QByteArray key() const { return readKey; }

private:
    friend class DevicePage;

    struct Placed
    {
        Field field;
        QString label;
        int row = -1;
        int column = -1;
        std::unique_ptr<FieldEditor> editor;
        QWidget *labelWidget = nullptr;
        // Disabled by clearShown: it would show a value nobody read.
        bool emptied = false;
    };
    struct Caption
    {
        int row;
        int column;
        QString text;
        Qt::Alignment alignment;
    };

    void build(QWidget *page);
    bool present(const DeviceState &device) const { return !condition || condition(device); }
    // Where the record ends on this device: at the first absent field.
    int recordLength(const DeviceState &device) const;
    // The items the count byte of a countChecked record announces.
    int announcedItems(const QByteArray &record) const;
    int neededLength(const DeviceState &device) const;
    void show(const QByteArray &record, const DeviceState &device);
    QByteArray capture(const DeviceState &device) const;
    // Whether the user left the field's editor alone since the device's
    // bytes were last shown or saved there, so its raw bytes go back.
    bool leftAsHeld(const Placed &placed) const;
    // The users' marks on the editors now (GUI thread), and clearing those
    // no edit followed since (a read or a save has landed).
    QVector<quint64> editSerials() const;
    void untouch(const QVector<quint64> &serials);
    // The message of the first required field without a choice, or of a
    // float the user left holding no number; empty when none.
    QString missingChoice(const DeviceState &device) const;
    // The message of the first bus number given above 254; empty when none.
    QString broadcastNumber(const DeviceState &device) const;
    void clear();
    // Empties the editors (and what the page shows beside them), leaving
    // the record as it stands, and disables them: an editor of a block not
    // read well takes no input until a read fills it again.
    void clearShown();
    // GUI thread, ahead of a good read's shows: the editors clearShown
    // disabled take input again (the page's own reactions to the shows
    // come after this and may disable them anew).
    void enableEmptied();

    QString heading;
    BusOperation readOperation;
    BusOperation writeOperation;
    bool writes = false;
    int saveNumber = 0;
    int readNumber = 0;
    QString readText;
    bool inFirstJob = true;
    bool early = false;
    bool oneRow = false;
    int fixedLength = 0;
    bool variable = false;
    bool zeroUncovered = false;
    int minimumLength = 0;
    int listCountOffset = -1;
    int listFirst = 0;
    int listItemWidth = 1;
    int listOneCount = -1;
    bool clearBeforeRead = false;
    Gate condition;
    std::function<QByteArray()> currentKey;
    bool keyEchoed = true;
    Gate keyCondition;
    bool keyLeadsStatus = false;
    int skipOffset = -1;
    int skipCount = 0;
    bool keyFirst = false;
    bool keyInJob = false;
    bool pageSaves = false;
    QVector<int> otherReadJobs;
    int writeOffset = 0;
    std::function<bool()> saveGuard;
    Field refusalField;
    std::function<bool(const QVariant &)> readRefusal;
    std::function<void(const QByteArray &)> shownHook;
    std::function<void(const QByteArray &)> heldHook;
    std::function<void(QByteArray &)> captureHook;
    std::function<bool(const QByteArray &)> savedHook;
    std::function<QStringList()> hookWriteNames;
    std::function<void()> clearedHook;
    std::vector<Placed> fields;
    QVector<Caption> captions;

    QGroupBox *box = nullptr;
    QGridLayout *layout = nullptr;
    QPushButton *save = nullptr;
    QPushButton *reader = nullptr;

    // Written by the job, read on the GUI thread while no job runs.
    bool readOk = false;
    // The baseline: the record as read, then as last saved.
    QByteArray readRecord;
    QByteArray readKey;
    // Taken on the GUI thread when a job starts: the marks a save sends.
    QVector<quint64> pendingSerials;
    QByteArray jobKey;
    QByteArray pendingRecord;
    QByteArray pendingKey;
    // Whether the record taken was read for the key the save goes under.
    bool pendingHeld = false;
    // Set when a job that reads the block starts, before it runs: its
    // editors were held then (the job's own from there on).
    bool heldForRead = false;
};
