#pragma once

#include "busoperation.h"
#include "converterlists.h"
#include "field.h"
#include "gatewaylists.h"
#include "gatewayrecords.h"
#include "heldvalue.h"
#include "mydialog.h"
#include "listsetbackhold.h"
#include "projectdevicekey.h"
#include "zigbeeprojectrows.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QVector>

#include <initializer_list>
#include <optional>
#include <type_traits>
#include <typeinfo>

class QGridLayout;
class QGroupBox;
class QPushButton;
class ThreadComboBox;
class ThreadLineEdit;

// A control of a device's project row (room, type, homepage tick): whether
// the user changed it, as a save starts. Only a change of the user's is
// written over the row; the app editor's stays otherwise.
struct RowChoice
{
    HeldValue mark;
    quint64 atSave = 0;

    void bind(QWidget *control) { mark.bind(control); }
    // GUI thread, as a save starts.
    void take() { atSave = mark.serial(); }
    bool picked() const { return atSave != 0; }
    // Worker thread, after the project took the row: the mark as the save
    // started is cleared in context's thread; a change since stays.
    void saved(QObject *context);
};

// A converter's record (of a kind of the converter's lists).
template <class R, class = void>
struct ListedByConverter : std::false_type
{
};
template <class R>
struct ListedByConverter<R, std::enable_if_t<std::is_same<std::decay_t<decltype(R::kind)>, ConverterKind>::value>>
    : std::true_type
{
};

// Calls seen with the record the owner's list holds now for the device of
// copy: a gateway's by the device, a converter's by its record NO. (which
// its reports keep). None: the list no longer holds it, or the records are
// a gateway's that do not know their device.
template <class R, class Seen>
void visitListed(const R &copy, const BusAddress &owner, Seen seen)
{
    const auto visitStore = [&](auto &store) {
        if constexpr (std::is_same<std::decay_t<decltype(store)>, DeviceListStore<R>>::value) {
            std::optional<R> listed;
            if constexpr (KnowsItsDevice<R>::value)
                listed = store.find(owner, [&copy](const R &r) { return r.sameDevice(copy); });
            else
                listed = store.byNumber(owner, copy.recordNumber());
            if (listed)
                seen(*listed);
        }
    };
    if constexpr (ListedByConverter<R>::value)
        zigbeeConverterLists().visit(R::kind, visitStore);
    else if constexpr (KnowsItsDevice<R>::value)
        zigbeeGatewayLists().visit(R::category, visitStore);
}

// The record NO. the device of copy is listed under now (a report may have
// renumbered it since a dialog took its copy); the copy's own where records
// do not know their device, or the list no longer holds it.
template <class R>
int listedRecordNo(const R &copy, const BusAddress &owner)
{
    int number = copy.recordNumber();
    visitListed(copy, owner, [&number](const R &listed) { number = listed.recordNumber(); });
    return number;
}

// The device's own number (channel, zone ...) as it is listed now (a report
// may have given it another, and its project row with it); the copy's own
// where the list does not hold it.
template <class R>
quint8 listedDeviceNumber(const R &copy, const BusAddress &owner)
{
    quint8 number = copy.number();
    visitListed(copy, owner, [&number](const R &listed) { number = listed.number(); });
    return number;
}

// One entry of the numbers a gateway's devices hold: the device key and its
// number (0xFF unused). Lights, power management and curtains share one list.
struct GatewayNumberEntry
{
    quint16 key = 0;
    quint8 number = noNumber;
    // A device of another kind that shares the number range: its key is of
    // another list, so it clashes even when it equals the edited record's.
    bool otherKind = false;
};
using GatewayNumberList = QVector<GatewayNumberEntry>;

// Adds the numbers the records of store hold for owner.
template <class Store, class Owner>
void appendNumbers(GatewayNumberList &list, const Store &store, const Owner &owner, bool otherKind = false)
{
    for (const auto &record : store.records(owner))
        list << GatewayNumberEntry{quint16(record.recordNumber()), record.number(), otherKind};
}

// The device save [0x7C, (category), key high, key low, (send kind),
// comment, number, tail...]: what differs between the dialogs is data. The
// gateway's carries its category and a 20-byte comment and echoes four bytes;
// the converter's has no category, a 10-byte comment and echoes three.
struct DeviceSaveLayout
{
    DeviceCategory category = DeviceCategory::environment;
    int length = 25;              // content bytes, zero-padded
    bool kindByte = false;        // the byte after the key carries the send kind (or a zero)
    bool categoryByte = true;
    int commentWidth = 20;
    int echoLength = 4;

    int keyAt() const { return categoryByte ? 2 : 1; }
    int commentAt() const { return keyAt() + 2 + (kindByte ? 1 : 0); }
    int numberAt() const { return commentAt() + commentWidth; }
    int tailAt() const { return numberAt() + 1; }
    // The save's operation: the reply echoes the leading bytes, then the status.
    BusOperation operation() const;
};

// The converter's save: [0x7C, key high, key low, comment 10, number, tail...].
DeviceSaveLayout converterSaveLayout(int length);

// What one dialog of the family is: its title, number label and range, its
// save and the words of a clash.
struct GatewayDialogSpec
{
    QString title;
    QString numberLabel;
    int maxNumber = 100;
    DeviceSaveLayout save;
    QString clashText;
    int saveJob = 1;
    // The frame's rows in a group box of this title, placed by the member.
    QString groupTitle;
};

// The frame every gateway device dialog shares: the record copy, the number
// list, comment and number edits, the clash check and the 0x7C save with its
// messages. Members add their controls under the frame's rows and say what
// their save carries after the number (tailBytes) and what a success stores.
class GatewayDeviceDialog : public MyDialog
{
    Q_OBJECT

public:
    ~GatewayDeviceDialog() override;

    void setNumberList(const GatewayNumberList &list) { numbers = list; }
    const GatewayNumberList &numberList() const { return numbers; }
    // The gateway and its firmware, as the page hands them over.
    GatewayInfo gateway() const;
    void setGateway(const GatewayInfo &info);

    // Fills the dialog from the record copy (after the handover, before exec()).
    virtual void loadDeviceRecord();

    // The record copy of the type R; null for another type.
    template<class R>
    R *recordAs()
    {
        return recordType && *recordType == typeid(R) ? static_cast<R *>(recordData) : nullptr;
    }

    // True when no other device of the list holds the number of the edit.
    bool isNumberFree() const;

    ThreadLineEdit *commentEdit = nullptr;
    ThreadLineEdit *numberEdit = nullptr;
    QPushButton *saveButton = nullptr;
    QPushButton *exitButton = nullptr;

    static const BusOperation deviceSave;

public slots:
    void textChanged(const QString &text);
    void editingFinished();
    virtual void pushButtonOk_clicked();
    void run() override;

protected:
    GatewayDeviceDialog(const GatewayDialogSpec &spec, QWidget *parent);
    // Save and Exit at the right of the comment and number rows.
    void placeSaveAndExit();

    // The record copy, as the frame reads and writes it.
    virtual quint16 recordKey() = 0;
    // The key the device is listed under now: what a send goes under and a
    // report names it by.
    virtual quint16 keyNow() { return recordKey(); }
    // The number the device holds now: what its project rows stand under
    // before a save. The record's, as it was loaded or last saved, unless a
    // report gave the device another in its list since.
    quint8 numberNow();
    // The number the opener's list holds for the device (a report may have
    // changed it); the record's own where the list does not hold it.
    virtual quint8 listedNumber() { return recordNumberRef(); }
    // The comment the opener's list holds for the device (a report may have
    // changed it), as the record's bytes; the record's own where the list
    // does not hold it.
    virtual QByteArray listedCommentBytes() { return recordCommentBytes(); }
    virtual QString listedCommentText() { return recordCommentText(); }
    // GUI thread, no job running: what a report changed of the device since
    // the load or the last save reached the record, and the editors the user
    // left untouched show it (the number, the comment; members their own).
    void takeReported();
    // The member's part of takeReported: its own values of the listed record.
    virtual void takeReportedState() {}
    virtual QString recordCommentText() = 0;
    // The record's comment as it went out, commentWidth bytes.
    virtual QByteArray recordCommentBytes() = 0;
    // After the device took a save: the record keeps the comment sent.
    virtual void storeSentComment(const QByteArray &bytes, const QString &text) = 0;
    virtual quint8 &recordNumberRef() = 0;
    // What names the device for its project rows (projectDeviceKey).
    virtual QString projectDevice() = 0;
    // How the opener's lists stand that the record was handed from (its own
    // and those whose numbers it shares).
    virtual ListStanding recordListStanding() const = 0;
    // Where the record's lists are kept: the gateway it was handed from,
    // also once the device moved while the dialog is open.
    BusAddress recordLists() const { return loadedStanding.listsOf(BusAddress{subnetId, deviceId}); }
    void bindRecord(void *data, const std::type_info &type)
    {
        recordData = data;
        recordType = &type;
    }

    // What a save takes from the widgets when it starts (GUI thread).
    struct PendingSave
    {
        int kind = 0;
        QByteArray comment;       // commentWidth bytes as they go out
        QString commentText;      // the whole edit, for the project's rows
        quint8 number = noNumber;
        QByteArray tail;
        quint8 oldNumber = noNumber;   // the record's number before a success
        // The edits went out (not a control's saved identity), with the
        // marks when the save started: a later edit stays marked.
        bool identityEdited = false;
        quint64 commentSerial = 0;
        quint64 numberSerial = 0;
    };

    // False, and says so, until loadDeviceRecord took the opener's record of
    // lists read whole, and again once they were forgotten or failed a
    // re-read: nothing may be sent for a device the dialog was not given, nor
    // from a record the device was not read for.
    bool recordHandedOver();
    // The same, asked without a word: the record is of lists read whole.
    bool recordStands() const;
    // Clash check, then the member's own check, then the save as job saveJob.
    // False when it was refused (a message said why) or a job runs.
    bool startSave(int kind);
    // GUI thread: false refuses the save (and says why).
    virtual bool acceptSave(int kind);
    // Worker thread, before the save's first byte goes: why the project, as
    // the saves before this one left it (another window's it waited behind
    // among them), refuses the rows the save would write; said, and nothing
    // is sent. Empty: it may go.
    virtual QString projectRefusal(const PendingSave &sent)
    {
        Q_UNUSED(sent)
        return QString();
    }
    // Whether a send of this kind carries the saved comment and number (a
    // control's) rather than the edited ones (a save's).
    virtual bool sendsSavedIdentity(int kind) const
    {
        Q_UNUSED(kind)
        return false;
    }
    // The kind of project row a send of this kind writes once the device
    // took it; none for a control send that keeps no row.
    virtual std::optional<ZigbeeProjectRows::RowKind> projectRowKind(int kind) const
    {
        Q_UNUSED(kind)
        return std::nullopt;
    }
    // GUI thread: the bytes after the number, for this send kind.
    virtual QByteArray tailBytes(int kind);
    // Worker thread, after the gateway took the save and the frame stored
    // name and number: the member's own updates. False: it reported a failure.
    virtual bool saved(const PendingSave &sent);
    // Jobs other than the save.
    virtual void runJob(int number);

public:
    // A room combo: "N/A" (-1), then the project's rooms (room 0 too when asked).
    static void fillRooms(ThreadComboBox *combo, bool withHomepage);
    // Shows room in a combo fillRooms filled, refilling it first when the
    // project got that room since (the app editor may have made it); a room
    // not in the project shows "N/A".
    static void showRoom(ThreadComboBox *combo, int room, bool withHomepage);

protected:
    // After the device took a save: false, with the message, when the
    // project's rows (of a "light", "curtain" ...) could not be written.
    bool rowsWritten(bool written, const QString &what);
    // Controls of the device's project row (room, type, homepage tick): like
    // the comment and number, they take no change while a save of them runs.
    void holdDuringSave(std::initializer_list<QWidget *> controls);

    // The project row of a save the device took, in roomId.
    template<class Row>
    Row projectRow(const PendingSave &sent, int roomId) const
    {
        Row row;
        row.subnetId = subnetId;
        row.deviceId = deviceId;
        row.oldNumber = sent.oldNumber;
        row.newNumber = sent.number;
        row.roomId = roomId;
        row.remark = sent.commentText;
        row.commentEdited = sent.commentSerial != 0;
        row.device = const_cast<GatewayDeviceDialog *>(this)->projectDevice();
        return row;
    }

    // A record of lists not read whole (failed, forgotten) takes no input
    // but the Exit, held as every read's editors are.
    void showEvent(QShowEvent *event) override;

    // Job body of the save (worker thread).
    void runSave();
    // The record's own entry of the number list takes its new number.
    void noteNumberInList(quint8 number);
    // A job's reply message, or nothing when it succeeded or was cancelled.
    void report(const BusReply &reply, const BusOperation &operation);
    void success();

    // The number edit's value: the record's while the user left it alone,
    // 0xFF while it is empty for an unused device.
    quint8 editedNumber() const;
    // The comment as it goes out: the record's own bytes while the user left
    // it alone; touched, also typed back to what it showed, its text's code.
    QByteArray editedComment() const;
    // The user typed into the comment or number edit since the load or save.
    bool identityTouched() const { return commentHeld.isTouched() || numberHeld.isTouched(); }

    GatewayDialogSpec spec;
    GatewayNumberList numbers;
    QGridLayout *grid = nullptr;  // the frame's rows; members add theirs below
    QGroupBox *frameGroup = nullptr;
    PendingSave pending;

private:
    // How the opener's lists stood when its record was loaded: a save needs
    // them read whole then and no setback since.
    StandingAtOpening loadedStanding;
    // Every input but the Exit, over a record whose lists do not stand read
    // whole; told of a setback of them while the dialog is open.
    ListSetbackHold listHold;
    void holdOverSetback();
    void *recordData = nullptr;
    const std::type_info *recordType = nullptr;
    // The comment and number as the device holds them (loaded, or last
    // saved) and the user's mark on their edits.
    HeldValue commentHeld;
    HeldValue numberHeld;
    // The controls a save of the edits holds, and those it disabled.
    QVector<QPointer<QWidget>> heldBySave;
    QVector<QPointer<QWidget>> heldNow;
    // What the list held for the device when the record was loaded or last
    // saved: the list is copied back only as the dialog closes, so a change
    // of it since is a report's.
    quint8 listedAtRecord = noNumber;
    QByteArray listedCommentAtRecord;
    void holdEdits();
    void releaseEdits();
    // GUI thread, after the device took a save of the edits.
    void identitySaved(const PendingSave &sent);
};

// A dialog base bound to one of its kinds, constructed with (kind, parent).
// The dialogs the tables open are each a class of this with a name of its
// own (the tables and their tests know them by it).
template<class Base, auto kind>
class DialogOfKind : public Base
{
public:
    explicit DialogOfKind(QWidget *parent = nullptr)
        : Base(kind, parent)
    {
    }
};

// A member of the frame holding its record type R: the copy the opener
// fills before loadDeviceRecord and takes back after the dialog closed.
template<class Base, class R>
class GatewayRecordDialog : public Base
{
public:
    R record;

protected:
    template<typename... Args>
    explicit GatewayRecordDialog(Args &&... args)
        : Base(std::forward<Args>(args)...)
    {
        this->bindRecord(&record, typeid(R));
    }
    quint16 recordKey() override { return quint16(this->record.recordNumber()); }
    quint16 keyNow() override
    {
        return quint16(listedRecordNo(this->record, this->recordLists()));
    }
    quint8 listedNumber() override
    {
        return listedDeviceNumber(this->record, this->recordLists());
    }
    QString recordCommentText() override { return commentTextOf(this->record); }
    QByteArray listedCommentBytes() override
    {
        QByteArray bytes = recordCommentBytes();
        visitListed(this->record, this->recordLists(),
                    [&](const R &listed) { bytes = commentBytesOf(listed, this->spec.save.commentWidth); });
        return bytes;
    }
    QString listedCommentText() override
    {
        QString text = recordCommentText();
        visitListed(this->record, this->recordLists(), [&text](const R &listed) { text = commentTextOf(listed); });
        return text;
    }
    QByteArray recordCommentBytes() override { return commentBytesOf(this->record, this->spec.save.commentWidth); }
    void storeSentComment(const QByteArray &bytes, const QString &text) override
    {
        storeCommentOf(this->record, bytes, text);
    }
    quint8 &recordNumberRef() override { return numberOf(this->record); }
    QString projectDevice() override { return projectDeviceKey(this->record); }
    ListStanding recordListStanding() const override
    {
        return listStandingOf(this->record, this->recordLists());
    }
};

// The comment of a gateway's record: its 20 bytes as they went out.
inline QString commentTextOf(const GatewayDeviceRecord &r) { return r.commentText(); }
QByteArray commentBytesOf(const GatewayDeviceRecord &r, int width);
void storeCommentOf(GatewayDeviceRecord &r, const QByteArray &bytes, const QString &text);

// Where each record type keeps its number.
inline quint8 &numberOf(PowerManagementRecord &r) { return r.channelNo; }
inline quint8 &numberOf(LightingRecord &r) { return r.channelNo; }
inline quint8 &numberOf(SecurityRecord &r) { return r.zoneNo; }
inline quint8 &numberOf(CurtainRecord &r) { return r.curtainNo; }
inline quint8 &numberOf(FanTemperatureRecord &r) { return r.acNo; }
inline quint8 &numberOf(SceneSwitchRecord &r) { return r.keyNo; }
inline quint8 &numberOf(EnvironmentRecord &r) { return r.environmentNo; }

// The environment device: the frame and nothing else.
class KezEnvironmentDlg : public GatewayRecordDialog<GatewayDeviceDialog, EnvironmentRecord>
{
    Q_OBJECT

public:
    explicit KezEnvironmentDlg(QWidget *parent = nullptr);
};

// Two dialog classes that nothing opens: a window and nothing in it.
class KezTemperatureFanDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit KezTemperatureFanDlg(QWidget *parent = nullptr);
};

class KezUnknownDlg : public MyDialog
{
    Q_OBJECT

public:
    explicit KezUnknownDlg(QWidget *parent = nullptr);
};
