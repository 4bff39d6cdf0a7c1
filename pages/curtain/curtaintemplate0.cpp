/*
 * Shows one curtain slot of a device, lets the user edit it and writes it back over the bus. A
 * read brings two replies, the setting bytes and the comment; their raw bytes are held beside the
 * fields, and readSlot tells which slot they belong to. Saving starts from the held bytes and
 * replaces just the values that carry a user mark. captureInputs copies what a job needs,
 * readCurtain or saveCurtain then makes the bus calls, and a queued call updates the held state.
 * Until a slot is read through to its comment, saving it is refused.
 */
#include "curtaintemplate0.h"
#include "curtainoperations.h"
#include "curtainpickers.h"
#include "fieldeditor.h"
#include "textcut.h"
#include "userprompt.h"

#include "broadcastsocket.h"
#include "choicereach.h"
#include "devicecommon.h"
#include "devicetext.h"
#include "projectcurtaintypes.h"
#include "threadwidgets.h"
#include "usermark.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Ops = CurtainOperations;
namespace Type = ProjectCurtainType;

namespace {

// Types with an open and a close channel; the serial motor adds a stop channel.
bool hasCloseChannel(int position)
{
    return position == Type::RelaysShutters || position == Type::SerialMotor;
}

// The type list position of a code on the bus (position + 1); -1 for a
// code the list does not hold.
int positionOfCode(int code, bool serialMotorListed)
{
    if (code >= 1 && code <= 4)
        return code - 1;
    // Code 5 has a position only while its entry is in the list; otherwise it falls through to -1
    // and is said as read, like code 0 or 6.
    if (code == 5 && serialMotorListed)
        return Type::SerialMotor;
    return -1;
}


} // namespace

CurtainTemplate0::CurtainTemplate0(QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage("CurtainTemplate0");

    auto *page = new QHBoxLayout(this);
    page->setSpacing(20);
    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(buildDeviceSelector(), 0, 0);

    auto *group = new QGroupBox(tr("Curtain Setting"), this);
    auto *grid = new QGridLayout(group);
    comment = new ThreadLineEdit(group);
    TextCut::capUtf8Bytes(comment, Ops::commentBytes);
    save = new QPushButton(tr("Save"), group);
    slotBox = new ThreadComboBox(group);
    slotBox->setEditable(false);
    status = new ThreadComboBox(group);
    status->setEditable(false);
    // The index is the byte in the setting: 0 for Invalid, 1 for Valid.
    status->QComboBox::addItems({tr("Invalid"), tr("Valid")});
    types = new ThreadComboBox(group);
    types->setEditable(false);
    // The order is fixed by the bus codes, because saving sends index + 1: the second entry goes
    // out as 2. updateCurtainTypeList appends a fifth entry.
    types->QComboBox::addItems({tr("Curtain Switch/Old Q9 Motor"), tr("Blinds QV480"),
                                tr("Motors With Position Feedback"), tr("Kez Relays/Shutters ")});
    search = new QToolButton(group);
    search->setIcon(QIcon(QStringLiteral(":/myImages/icons/search.ico")));
    search->setToolTip(tr("Search Curtain"));
    // Addresses and channels hold 1 to 255; a picker's answer is the user's edit.
    for (std::unique_ptr<FieldEditor> &number : numbers)
        number = FieldEditor::make(Field::u8(0).range(1, 255), QString(), group);
    const auto numberEdit = [this](NumberEditor n) {
        auto *edit = static_cast<ThreadLineEdit *>(numbers[n]->widget());
        // Whatever is typed is taken: what is no number from 1 up becomes 1 when left.
        edit->setValidator(nullptr);
        return edit;
    };
    subnet = numberEdit(SubnetNumber);
    device = numberEdit(DeviceNumber);
    close = numberEdit(CloseNumber);
    channel = numberEdit(ChannelNumber);
    stop = numberEdit(StopNumber);
    channelCaption = new ThreadLabel(tr("Channel:"), group);
    closeCaption = new ThreadLabel(tr("Close:"), group);
    stopCaption = new ThreadLabel(tr("Stop:"), group);
    actually = new ThreadRadioButton(tr("Send Actually"), group);
    reversely = new ThreadRadioButton(tr("Send Reversely"), group);
    actually->QRadioButton::setChecked(true);
    sendType = new QButtonGroup(this);
    sendType->setExclusive(true);
    // The button ids equal the send type byte, so readCurtain can pick a radio straight from the
    // decoded value.
    sendType->addButton(actually, 0);
    sendType->addButton(reversely, 1);
    sendSaid = new QLabel(group);
    sendSaid->hide();
    // Two editors are left out: the radios are watched together below under one mark, and the
    // comment is tracked by commentHeld.
    for (int e = 0; e < Editors; ++e) {
        if (e != SendEditor && e != CommentEditor)
            UserMark::watch(editorOf(Editor(e)));
    }
    UserMark::watch(actually);
    UserMark::watch(reversely, actually);
    commentHeld.bind(comment);

    const auto label = [group](const QString &text) { return new QLabel(text, group); };
    grid->addWidget(label(tr("Comment:")), 0, 0);
    grid->addWidget(comment, 0, 1);
    grid->addWidget(save, 0, 2, Qt::AlignRight);
    grid->addWidget(label(tr("Curtain NO:")), 1, 0);
    grid->addWidget(slotBox, 1, 1);
    grid->addWidget(label(tr("Curtain Status:")), 2, 0);
    grid->addWidget(status, 2, 1);
    grid->addWidget(label(tr("Curtain Type:")), 3, 0);
    grid->addWidget(types, 3, 1);
    grid->addWidget(search, 3, 2);
    grid->addWidget(label(tr("Subnet ID:")), 4, 0);
    grid->addWidget(subnet, 4, 1);
    grid->addWidget(label(tr("Device ID:")), 5, 0);
    grid->addWidget(device, 5, 1);
    grid->addWidget(closeCaption, 6, 0);
    grid->addWidget(close, 6, 1);
    grid->addWidget(channelCaption, 7, 0);
    grid->addWidget(channel, 7, 1);
    grid->addWidget(stopCaption, 8, 0);
    grid->addWidget(stop, 8, 1);
    grid->addWidget(label(tr("Send Type:")), 9, 0);
    auto *sendRow = new QHBoxLayout;
    sendRow->addWidget(actually);
    sendRow->addWidget(reversely);
    sendRow->addWidget(sendSaid);
    grid->addLayout(sendRow, 9, 1);
    grid->setRowStretch(10, 1);
    left->addWidget(group, 1, 0);
    left->setRowStretch(2, 1);
    page->addLayout(left, 1);
    // An empty layout with the same stretch keeps the settings in the left half of the page.
    page->addLayout(new QVBoxLayout, 1);

    connect(types, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CurtainTemplate0::comboBoxChange);
    // The upper limit is applied while typing, the lower one when the field is left, so a field
    // may be empty for a moment during an edit.
    for (ThreadLineEdit *field : {subnet, device, channel, close, stop}) {
        connect(field, &QLineEdit::textChanged, this, &CurtainTemplate0::textChanged);
        connect(field, &QLineEdit::editingFinished, this, &CurtainTemplate0::editingFinished);
    }
    connect(save, &QPushButton::clicked, this, &CurtainTemplate0::pushButtonCurtain_clicked);
    connect(search, &QToolButton::clicked, this, &CurtainTemplate0::pushButtonSearchMotor_clicked);
    // Whether the serial motor is offered depends on the device, so the type list is adjusted when
    // the dialog reports a change.
    connect(this, &MyDialog::dlgChanged, this, &CurtainTemplate0::setDlgChanged);
    // The fields belong to the slot they were read for: no other slot while a job runs.
    declareSelector(slotBox, [this] { return slotReadWell(); },
                    [this](int) {
                        // Clearing first sets readSlot to -1, so the new slot counts as unread
                        // until job 2 has brought both replies. If that read fails, the old slot's
                        // values are not left standing under the new number.
                        clearCurtainFields();
                        startJob(2);
                    });
    // Over a slot not read well nothing takes input.
    keepEditorsUntilRead({comment, status, types, search, subnet, device, close, channel, stop, actually, reversely},
                         [this] { return slotReadWell(); });
    // The same function serves the page's full read, which takes its result, and job 2, which
    // reads the chosen slot alone.
    addReadStep([this] { return readCurtain(); });
    addJob(2, [this] { readCurtain(); });
    addJob(3, [this] { saveCurtain(); });
    // The type list was filled before its signal was connected, so the captions and hidden fields
    // are set once by hand.
    showTypeFields(types->currentIndex());
}

CurtainTemplate0::~CurtainTemplate0()
{
    // The job shows into the number editors: it ends before they go.
    threadStop();
}

// Sets the length of the slot list: type 33092 gets Curtain 1 and Curtain 2, and a type not named
// here gets four.
int CurtainTemplate0::slotCount(int deviceType)
{
    switch (deviceType) {
    case 32918:
    case 32812: return 6;
    case 33092: return 2;
    default: return 4;
    }
}

// True except for type 9010 below version 3.03. The answer decides whether the setting has one
// more byte, whether code 5 has a list entry and whether the stop value is saved, so these must
// all rest on this one test.
bool CurtainTemplate0::hasStopChannel(const DeviceState &state)
{
    return !(state.type == 9010 && state.version < 3.03f);
}

void CurtainTemplate0::updateDeviceList()
{
    DevicePage::updateDeviceList();
}

void CurtainTemplate0::clearFields()
{
    clearCurtainFields();
}

void CurtainTemplate0::clearCurtainFields()
{
    comment->QLineEdit::clear();
    for (const std::unique_ptr<FieldEditor> &number : numbers)
        number->clear();
    // Nor a status, a type or a sending picked for a slot nobody read.
    ChoiceReach::showRead(status, -1, QString());
    ChoiceReach::showRead(types, -1, QString());
    ChoiceReach::showRead(sendType, -1, QString(), sendSaid);
    // No list index equals -1 while a slot is selected, so slotReadWell turns false at once.
    readSlot = -1;
    commentHeld.clear();
}

void CurtainTemplate0::beforeRead()
{
    // Refilling moves the index by itself: to -1 on clear, to 0 with the first item, then to the
    // kept slot. The guard spans all of these changes.
    const SelectorFill fill(this);
    const int kept = slotBox->currentIndex();
    const int count = slotCount(deviceType);
    slotBox->QComboBox::clear();
    for (int k = 1; k <= count; ++k)
        slotBox->QComboBox::addItem(tr("Curtain %1").arg(k));
    // The selected slot survives if the device has it: index 2 stays with four slots, while index
    // 5 from a six-slot device falls back to 0, as does -1 from an empty list.
    slotBox->QComboBox::setCurrentIndex(kept >= 0 && kept < count ? kept : 0);
}

void CurtainTemplate0::captureInputs(int job)
{
    if (job == 1 || job == 2) {
        // A read needs just the slot number; with nothing selected it takes the first slot.
        jobSlot = qMax(0, slotBox->currentIndex());
        return;
    }
    if (job != 3)
        return;
    // A save works on this snapshot, so typing during the job does not change what is sent.
    inputs = shownInputs();
    // The serials say which edits the snapshot contains. Zero means untouched, and after the save
    // they separate the edits sent from later ones.
    for (int e = 0; e < Editors; ++e)
        inputs.marks[e] = UserMark::serial(editorOf(Editor(e)));
    // The comment is prepared as bytes here, and commentHeld decides what goes out, so that an
    // untouched one returns as it was read.
    QByteArray typed = commentHeld.bytes();
    Ops::comment.encode(typed, inputs.comment);
    inputs.remark = commentHeld.out(typed);
    jobSetting = settingRecord;
    // The slot comes from the read and not from the selector, so the values go back under the
    // number they were read for.
    jobSlot = readSlot;
}

// Links each mark index to the widget that carries it; the loops over Editors in captureInputs,
// readCurtain and saveCurtain depend on this mapping.
QWidget *CurtainTemplate0::editorOf(Editor editor) const
{
    switch (editor) {
    case StatusEditor: return status;
    case TypeEditor: return types;
    case SubnetEditor: return subnet;
    case DeviceEditor: return device;
    case ChannelEditor: return channel;
    case CloseEditor: return close;
    case StopEditor: return stop;
    // The two radios carry their mark on the first.
    case SendEditor: return actually;
    case CommentEditor: return comment;
    default: return nullptr;
    }
}

CurtainTemplate0::Inputs CurtainTemplate0::shownInputs() const
{
    // Empty text gives 0. The mask keeps the value within one byte; 300 would become 44, but
    // textChanged has already turned it into 255.
    const auto number = [](const QLineEdit *field) { return field->text().toInt() & 0xFF; };
    // The values are matched to the members of Inputs by position, so both orders must change
    // together.
    return Inputs{readSlot,
                  status->currentIndex(),
                  types->currentIndex(),
                  number(subnet),
                  number(device),
                  number(channel),
                  number(close),
                  number(stop),
                  reversely->isChecked(),
                  comment->text()};
}

void CurtainTemplate0::comboBoxChange(int index)
{
    if (sender() == types)
        showTypeFields(index);
}

void CurtainTemplate0::showTypeFields(int position)
{
    // One field serves as the single channel or as the open channel, with a matching caption.
    // Position -1, a type said as read, gets the single-channel view.
    const bool twoChannels = hasCloseChannel(position);
    channelCaption->QLabel::setText(twoChannels ? tr("Open") : tr("Channel:"));
    closeCaption->setVisible(twoChannels);
    close->setVisible(twoChannels);
    stopCaption->setVisible(position == Type::SerialMotor);
    stop->setVisible(position == Type::SerialMotor);
}

void CurtainTemplate0::setDlgChanged()
{
    updateCurtainTypeList();
}

void CurtainTemplate0::updateCurtainTypeList()
{
    // The entry is looked up by its translated text, so the lookup and the insertion must use the
    // same string. Nothing happens if the list already fits the device, and the selection stays.
    // Appended after the four fixed types it has index 4, which saving turns into code 5.
    const int at = types->findText(tr("3rd Party Serial Motor"));
    if (!hasStopChannel()) {
        if (at >= 0)
            types->QComboBox::removeItem(at);
    } else if (at < 0) {
        types->QComboBox::addItem(tr("3rd Party Serial Motor"));
    }
}

// Address and channel fields hold 1 to 255.
void CurtainTemplate0::textChanged(const QString &text)
{
    auto *field = qobject_cast<QLineEdit *>(sender());
    // Setting the text emits textChanged again, but 255 passes the test and the recursion ends
    // there.
    if (field && text.toInt() > 255)
        field->setText(QStringLiteral("255"));
}

void CurtainTemplate0::editingFinished()
{
    auto *field = qobject_cast<QLineEdit *>(sender());
    // Text that is no number converts to 0, so an empty field, a word and a plain 0 all become 1.
    if (field && field->text().toInt() < 1)
        field->setText(QStringLiteral("1"));
}

bool CurtainTemplate0::slotReadWell() const
{
    // The first test matters when the selector is empty: its index is then -1 as well, and two
    // equal values would pass for a read slot.
    return readSlot >= 0 && readSlot == slotBox->currentIndex();
}

void CurtainTemplate0::pushButtonCurtain_clicked()
{
    // Over a slot not read the fields are empty for that reason alone.
    if (saysNotRead(slotReadWell()))
        return;
    const auto refuse = [this](const QString &text) { emit signalsMessage(text, InfoFailure); };
    const int position = types->currentIndex();
    // A status said as read goes as read.
    if (status->currentIndex() < 0 && !ChoiceReach::saysAsRead(status))
        return refuse(tr("Please select curtain status!"));
    if (subnet->text().isEmpty() || device->text().isEmpty())
        return refuse(tr("Please input subnet id and device id!"));
    // The fields demanded are those showTypeFields makes visible, so a hidden close or stop field
    // does not block the save.
    if (hasCloseChannel(position)) {
        if (close->text().isEmpty())
            return refuse(tr("Please input close channel!"));
        if (channel->text().isEmpty())
            return refuse(tr("Please input open channel!"));
        if (position == Type::SerialMotor && stop->text().isEmpty())
            return refuse(tr("Please input stop channel!"));
    } else if (channel->text().isEmpty()) {
        return refuse(tr("Please input channel!"));
    }
    if (pressWaitsForJob(sender()))
        return;
    // Only a slot read whole is saved, and under its own number.
    if (!slotReadWell())
        return refuse(notReadYet);
    startSaveJob(3);
}

void CurtainTemplate0::pushButtonSearchMotor_clicked()
{
    // What a read brings would land over the answer.
    if (pressWaitsForJob(sender()))
        return;
    const int position = types->currentIndex();
    if (position == Type::RelaysShutters) {
        CurtainRelaysShuttersDlg picker(this);
        picker.loadChoices();
        // The dialog runs its own event loop, so a job may have begun meanwhile. The answer is
        // then dropped, since the read would overwrite it.
        if (UserPrompt::exec(picker) != QDialog::Accepted || pressWaitsForJob(nullptr))
            return;
        numbers[SubnetNumber]->setForUser(picker.subnetId);
        numbers[DeviceNumber]->setForUser(picker.deviceId);
        numbers[ChannelNumber]->setForUser(picker.openChannel);
        numbers[CloseNumber]->setForUser(picker.closeChannel);
        return;
    }
    CurtainSearchDlg picker(this);
    // Other positions, including -1 for a type said as read, search among the curtains of the
    // first type.
    const bool listed = position == Type::Blinds || position == Type::PositionFeedback || position == Type::SerialMotor;
    picker.curtainType = listed ? position : Type::SwitchOrOldMotor;
    picker.loadRooms();
    if (UserPrompt::exec(picker) != QDialog::Accepted || pressWaitsForJob(nullptr))
        return;
    numbers[SubnetNumber]->setForUser(picker.subnetId);
    numbers[DeviceNumber]->setForUser(picker.deviceId);
    numbers[ChannelNumber]->setForUser(picker.switchNo);
    // For the serial motor the three numbers are open, close and stop in that order; the other
    // types searched here use the first alone.
    if (position == Type::SerialMotor) {
        numbers[CloseNumber]->setForUser(picker.switchNo2);
        numbers[StopNumber]->setForUser(picker.switchNo3);
    }
}

bool CurtainTemplate0::readCurtain()
{
    namespace Setting = Ops::Setting;
    const int n = jobSlot;
    const bool withStop = hasStopChannel(target().state());
    // The stop channel is one byte at the end, so the expected reply length depends on the device.
    const int length = Ops::settingLength + (withStop ? 1 : 0);
    const BusReply setting = call(Ops::readSetting.replying(length), QByteArray(1, char(n)));
    if (!check(setting, Ops::readSetting))
        return false;
    // Cut to the known length, because these bytes are later the base of the write.
    const QByteArray record = setting.content().left(length);
    const int code = Setting::typeCode.decode(record).toInt();
    // Status and send type are 0 or 1; another byte is said as read.
    const auto named = [](int byte) { return byte == 0 || byte == 1 ? byte : -1; };
    const int valid = Setting::valid.decode(record).toInt();
    ChoiceReach::showRead(status, named(valid), QString::number(valid));
    // The serial motor is listed exactly where the setting has a stop channel.
    ChoiceReach::showRead(types, positionOfCode(code, withStop), QString::number(code));
    numbers[SubnetNumber]->show(Setting::subnet.decode(record).toInt());
    numbers[DeviceNumber]->show(Setting::device.decode(record).toInt());
    // Codes 4 and 5 store the close channel first. With bytes 7 and 9, code 4 shows Close 7 and
    // Open 9, while code 1 shows Channel 7 and puts 9 in the hidden close field.
    const bool closeFirst = code == 4 || code == 5;
    const int first = Setting::firstChannel.decode(record).toInt();
    const int second = Setting::secondChannel.decode(record).toInt();
    numbers[CloseNumber]->show(closeFirst ? first : second);
    numbers[ChannelNumber]->show(closeFirst ? second : first);
    const int sending = Setting::reversely.decode(record).toInt();
    ChoiceReach::showRead(sendType, named(sending), QString::number(sending), sendSaid);
    if (withStop)
        numbers[StopNumber]->show(Setting::stop.decode(record).toInt());

    const BusReply text = call(Ops::readComment, QByteArray(1, char(n)));
    // A failure here returns before readSlot is set, so the setting fields already shown do not
    // make the slot count as read.
    if (!check(text, Ops::readComment))
        return false;
    const QByteArray remark = text.content().left(Ops::commentBytes);
    // The cleaned text is for display; the raw bytes in remark go to commentHeld.
    char buffer[256] = {};
    copyDeviceText(buffer, reinterpret_cast<const uchar *>(remark.constData()), Ops::commentBytes, false);
    comment->setText(QString::fromUtf8(buffer));
    // Queued behind the fields' own updates: what they show is the read.
    QMetaObject::invokeMethod(
        this,
        [this, n, record, remark] {
            // The slot, its bytes and the cleared marks change together in one call on the page,
            // so a save cannot pair one slot's number with another's record.
            readSlot = n;
            settingRecord = record;
            for (int e = 0; e < Editors; ++e)
                UserMark::clear(editorOf(Editor(e)));
            commentHeld.read(remark);
        },
        Qt::QueuedConnection);
    return true;
}

// A value the user did not touch goes back as the bytes held (a type code
// the list lacks, a status or send type other than 0 and 1, a comment that is
// no clean text); a value touched goes out as its code. With the type
// untouched the channels keep the order of the code held.
void CurtainTemplate0::saveCurtain()
{
    namespace Setting = Ops::Setting;
    const Inputs v = inputs;
    QByteArray setting = jobSetting;
    const auto touched = [&v](Editor editor) { return v.marks[editor] != 0; };
    // An untouched value is skipped, which leaves its original byte in the copy of the record.
    const auto put = [&setting](const Field &field, bool edited, const QVariant &value) {
        if (edited)
            field.encode(setting, value);
    };
    put(Setting::valid, touched(StatusEditor), v.status == 1 ? 1 : 0);
    put(Setting::typeCode, touched(TypeEditor), v.type + 1);
    put(Setting::subnet, touched(SubnetEditor), v.subnet);
    put(Setting::device, touched(DeviceEditor), v.device);
    // Decoded from the record as read, because the copy may already hold the new type code.
    const int code = Setting::typeCode.decode(jobSetting).toInt();
    const bool closeFirst = !touched(TypeEditor) ? code == 4 || code == 5 : hasCloseChannel(v.type);
    // A changed type can swap the channel order, so both bytes are rewritten even if the numbers
    // were not edited. Code 1 with bytes 7 and 9 means channel 7 and close 9; changed to code 4 it
    // goes out as 9 and 7.
    const bool channels = touched(TypeEditor) || touched(ChannelEditor) || touched(CloseEditor);
    put(Setting::firstChannel, channels, closeFirst ? v.close : v.channel);
    put(Setting::secondChannel, channels, closeFirst ? v.channel : v.close);
    put(Setting::reversely, touched(SendEditor), v.reversely ? 1 : 0);
    if (hasStopChannel(target().state()))
        put(Setting::stop, touched(StopEditor), v.stop);
    // The payload is the zero-based slot byte followed by the setting. On failure the marks stay,
    // so the next save sends the same edits again.
    if (!check(call(Ops::writeSetting, char(v.slot) + setting), Ops::writeSetting)) {
        // After a Stop the comment, never sent, is named with the setting.
        if (BroadcastSocket::stopRequested())
            noteNotSent(Ops::writeComment.name);
        return;
    }
    const QByteArray remark = v.remark;
    // If this call fails, the held record and the marks stay as they were, and another save sends
    // the setting and the comment again.
    if (!check(call(Ops::writeComment, char(v.slot) + remark), Ops::writeComment))
        return;
    // What went out is held now; an edit made while the save ran stays the user's.
    QMetaObject::invokeMethod(
        this,
        [this, v, setting, remark] {
            // If the page was cleared or shows another slot by now, its record and marks must not
            // be touched by this result.
            if (readSlot != v.slot)
                return;
            settingRecord = setting;
            for (int e = 0; e < Editors; ++e) {
                // A mark is cleared only if it still has the serial captured for this save; a
                // newer edit has another and stays marked.
                if (e != CommentEditor)
                    UserMark::clearIf(editorOf(Editor(e)), v.marks[e]);
            }
            commentHeld.saved(remark, v.marks[CommentEditor]);
        },
        Qt::QueuedConnection);
    report(QStringLiteral("Success!"), InfoSuccess);
}
