/*
 * Shows one air conditioner's settings and moves each group between the widgets, the device and
 * the project row. A button slot on the GUI thread checks the input, copies it into the pending
 * members and calls startJob, which copies the widget's status into jobStatus and starts the
 * thread; runJob then talks to the device. The job works on jobStatus and the pending copies, and
 * sends results back by queued calls: handOver for the status widget, the HeldValue members for
 * the editors. These copies are shared without a lock, so a job must not be started while another
 * runs. The save of number, name and room takes the base's path instead: startSave, acceptSave,
 * then saved.
 */
#include "gatewayacdialog.h"

#include "acprojectrow.h"
#include "airconditioner.h"
#include "broadcastsocket.h"
#include "bytelist.h"
#include "choicereach.h"
#include "devicecommon.h"
#include "projectids.h"
#include "projectrowwriter.h"
#include "temperaturepair.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "utilities.h"
#include "zigbeeprojectrows.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <cstring>

namespace {

// Replies after their status byte: [AC index, record...].
const Field replyIndex = Field::u8(0);
// The unit's reply after its status: 0 °C, else °F.
const Field replyUnit = Field::u8(0);
// Byte 0 of the record is the AC index, so the flags fill bytes 1 to 9. Eight of the nine have a
// check box.
constexpr int flagsAt = 1;        // nine control flags
constexpr int flagCount = 9;
// The first six limits belong to the sliders, in the order of limitSliders. The last two have no
// slider and are sent back from dryLow and dryHigh.
constexpr int limitsAt = 1;       // eight range bytes
constexpr int limitCount = 8;
// The status record after the index.
const Field statusPower = Field::u8(1);
const Field statusCool = Field::u8(2);
const Field statusModeFan = Field::u8(3);   // mode high nibble, fan speed low
const Field statusRoom = Field::u8(5);
const Field statusHeat = Field::u8(6);
const Field statusAuto = Field::u8(8);
// Bytes 4 and 7 of the status record have no field here and are not decoded.
const Field statusDry = Field::u8(9);

// Where the flags and limits lie in the widget's values.
uchar *flagBytes(AcStatus &s)
{
    // Callers copy up to flagCount bytes from this address, so the nine flags must stay adjacent
    // single bytes in AcStatus, in wire order and starting with fanAuto.
    return &s.fanAuto;
}

uchar *limitBytes(AcStatus &s)
{
    // The same rule holds for the eight limits from coolLow on: a slider's index is also the
    // offset of its byte here.
    return &s.coolLow;
}

} // namespace

// The unit is read and saved without an AC index, unlike the other groups, whose records begin
// with one.
const BusOperation KezTemperatureAirConditionerDlg::readUnit =
    BusOperation{BusOperation::Reads, QStringLiteral("Get AC Temperature Type"), 0xE120}.replying(replyUnit.end());
const BusOperation KezTemperatureAirConditionerDlg::saveUnit{BusOperation::Writes, QStringLiteral("Save Temperature Type"), 0xE122, {}, 0,
                                                             0};
// The demanded length is 1 + 9 = 10 bytes. readControlSetting copies the flags without a length
// check of its own and relies on this.
const BusOperation KezTemperatureAirConditionerDlg::readControl =
    BusOperation{BusOperation::Reads, QStringLiteral("Get AirConditioner Control Setting"), 0xE124, {}, 0, 0}
        .replying(flagsAt + flagCount);
const BusOperation KezTemperatureAirConditionerDlg::saveControl{BusOperation::Writes, QStringLiteral("Save AirConditioner Control Setting"),
                                                                0xE126, {}, 0, 0};
// Here 1 + 8 = 9 bytes are demanded, which covers the copy in readTemperatureRange.
const BusOperation KezTemperatureAirConditionerDlg::readRange =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Temperature Range Value"), 0x1900, {}, 0, 0}
        .replying(limitsAt + limitCount);
const BusOperation KezTemperatureAirConditionerDlg::saveRange{BusOperation::Writes, QStringLiteral("Save Temperature Range Value"), 0x1902,
                                                              {}, 0, 0};
const BusOperation KezTemperatureAirConditionerDlg::readStatus =
    BusOperation{BusOperation::Reads, QStringLiteral("Get AC Status"), 0xE0EC, {}, 0, 0}.replying(statusDry.end());


namespace {

// A good save's bytes, one per value, become what each value holds (on the
// GUI thread, where the values live), with what its editor showed then.
template<int N>
void takeSaved(QObject *owner, HeldValue (&held)[N], const QByteArray &sent, const quint64 (&serials)[N])
{
    // The lambda runs later on the GUI thread, so it gets copies of the bytes and serials, which
    // the next press overwrites. The held array is passed as a pointer and must be a member of
    // owner: Qt drops the queued call if owner is destroyed first.
    const QVector<quint64> taken(serials, serials + N);
    HeldValue *values = held;
    QMetaObject::invokeMethod(owner, [values, sent, taken] {
        for (int i = 0; i < N; ++i)
            values[i].saved(sent.mid(i, 1), taken.at(i));
    }, Qt::QueuedConnection);
}

} // namespace

// The combo and the check boxes each depend on one DialogRead. The range sliders depend on two
// reads, hence a ReadHold with its own test. That test uses rangeRead and statusRead, which must
// stay declared before rangeSliders so that they exist when it is built.
KezTemperatureAirConditionerDlg::KezTemperatureAirConditionerDlg(QWidget *parent)
    : GatewayRecordDialog(GatewayDialogSpec{tr("AirConditioner"), tr("AC NO:"), 255,
                                            DeviceSaveLayout{DeviceCategory::fanTemperature, 26, true},
                                            tr("The ac no has existed,please input new value!"), 3,
                                            tr("AirConditioner")},
                          parent)
    , unitRead(this, tr("Read the Temperature Type before saving it!"))
    , controlRead(this, tr("Read the AirConditioner Control Setting before saving it!"))
    , rangeRead(this, tr("Read the Temperature Range Value before saving it!"))
    , rangeSliders([this] { return rangeRead.isRead() && statusRead.load(); })
{
    rangeSliders.followJobsOf(this);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    auto *left = new QGridLayout;
    left->setSpacing(20);
    outer->addLayout(left, 1);

    auto *typeBox = new QGroupBox(tr("Temperature Type"), this);
    auto *typeRow = new QHBoxLayout(typeBox);
    typeRow->addWidget(new QLabel(tr("Temperature Type:"), typeBox));
    unitCombo = new ThreadComboBox(typeBox);
    unitCombo->setMinimumWidth(200);
    // The index of an entry is the byte on the wire, so the order of these two must not change.
    unitCombo->addItems({acUnitText(0), acUnitText(1)});
    unitHeld.bind(unitCombo);
    unitRead.showIn({unitCombo});
    typeRow->addWidget(unitCombo);
    unitSave = new QPushButton(tr("Save"), typeBox);
    typeRow->addWidget(unitSave);
    left->addWidget(typeBox, 0, 0);

    grid->addWidget(saveButton, 0, 2, Qt::AlignRight);
    exitButton->hide();
    grid->addWidget(new QLabel(tr("Room:"), frameGroup), 2, 0);
    roomCombo = new ThreadComboBox(frameGroup);
    fillRooms(roomCombo, false);
    roomPicked.bind(roomCombo);
    holdDuringSave({roomCombo});
    grid->addWidget(roomCombo, 2, 1);
    left->addWidget(frameGroup, 1, 0);

    auto *controlBox = new QGroupBox(tr("AirConditioner Control"), this);
    auto *controlGrid = new QGridLayout(controlBox);
    controlGrid->addWidget(new QLabel(tr("FAN Speed:"), controlBox), 0, 0);
    controlGrid->addWidget(new QLabel(tr("Mode:"), controlBox), 1, 0);
    const QString texts[8] = {tr("Auto"), tr("High"), tr("Medium"), tr("Low"),
                              tr("Cool"), tr("Heat"), tr("FAN"),    tr("Auto")};
    // Shown Low, Medium, High, Auto; stored Auto, High, Medium, Low.
    const int fanColumns[4] = {4, 3, 2, 1};
    // Index i is the flag's place on the wire, and just the grid position is rearranged: i = 0
    // (Auto) goes to row 0, column 4, and i = 4 (Cool) to row 1, column 4 - 3 = 1.
    for (int i = 0; i < 8; ++i) {
        controlChecks[i] = new ThreadCheckBox(texts[i], controlBox);
        controlGrid->addWidget(controlChecks[i], i < 4 ? 0 : 1, i < 4 ? fanColumns[i] : i - 3);
        flagHeld[i].bind(controlChecks[i]);
    }
    controlRead.showIn(QVector<QWidget *>(controlChecks, controlChecks + 8));
    controlSave = new QPushButton(tr("Save"), controlBox);
    controlGrid->addWidget(controlSave, 0, 5, Qt::AlignRight);
    left->addWidget(controlBox, 2, 0);

    auto *rangeBox = new QGroupBox(tr("Temperature Range"), this);
    auto *rangeLayout = new QVBoxLayout(rangeBox);
    rangeSave = new QPushButton(tr("Save"), rangeBox);
    rangeLayout->addWidget(rangeSave, 0, Qt::AlignRight);
    const QString rangeTitles[3] = {tr("Cool Range"), tr("Heat Range"), tr("Auto Range")};
    for (int r = 0; r < 3; ++r) {
        auto *box = new QGroupBox(rangeTitles[r], rangeBox);
        auto *boxGrid = new QGridLayout(box);
        for (int limit = 0; limit < 2; ++limit) {
            // Even indexes are low limits and odd ones high limits: r = 1 with limit = 1 gives 3,
            // the heat high limit. The pair rule in valueChanged and the check before a range save
            // build on this.
            const int index = r * 2 + limit;
            boxGrid->addWidget(new QLabel(limit == 0 ? tr("Low-Limit:") : tr("High-Limit:"), box), limit, 0);
            limitSliders[index] = new ThreadSlider(Qt::Horizontal, box);
            // The whole byte range applies until applyTemperatureLimits sets the bounds for the
            // unit.
            limitSliders[index]->setRange(0, 255);
            limitSliders[index]->setSingleStep(1);
            limitSliders[index]->setTickPosition(QSlider::TicksBothSides);
            limitSliders[index]->setTickInterval(10);
            limitSliders[index]->setFocusPolicy(Qt::StrongFocus);
            limitHeld[index].bind(limitSliders[index]);
            boxGrid->addWidget(limitSliders[index], limit, 1);
            limitLabels[index] = new ThreadLabel(box);
            limitLabels[index]->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
            boxGrid->addWidget(limitLabels[index], limit, 2);
            connect(limitSliders[index], &QSlider::valueChanged, this,
                    &KezTemperatureAirConditionerDlg::valueChanged);
            // Touched at its end, the limit is what the slider holds.
            UserMark::afterAction(limitSliders[index], this, [this, index] {
                if (limitHeld[index].isRead())
                    showLimit(index, heldLimit(index), acWidget->status.temperatureUnit);
            });
        }
        rangeLayout->addWidget(box);
    }
    rangeSliders.showIn(QVector<QWidget *>(limitSliders, limitSliders + 6));
    left->addWidget(rangeBox, 3, 0);
    left->setRowStretch(4, 1);

    auto *statusBox = new QGroupBox(tr("AC Status"), this);
    auto *statusLayout = new QVBoxLayout(statusBox);
    // Created after the sliders are connected. Their handlers use acWidget only for a limit that
    // was read, which cannot be the case this early.
    acWidget = new TemperatureAirConditioner(statusBox);
    statusLayout->addWidget(acWidget);
    outer->addWidget(statusBox, 1);

    connect(unitSave, &QPushButton::clicked, this, &KezTemperatureAirConditionerDlg::pushButtonTemperatureType_clicked);
    connect(controlSave, &QPushButton::clicked, this, &KezTemperatureAirConditionerDlg::pushButtonACControl_clicked);
    connect(rangeSave, &QPushButton::clicked, this,
            &KezTemperatureAirConditionerDlg::pushButtonTemperatureRange_clicked);
    setWindowTitle(tr("AirConditioner"));
    // The window limit: 1280 x 728 at most, within the available screen.
    QSize limit(1280, 728);
    // primaryScreen() is null when there is no screen, and the plain limit then stands. Otherwise
    // the smaller value of each dimension counts: an available area of 1366 x 728 gives 1280 x
    // 688.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        limit = limit.boundedTo(screen->availableGeometry().size() - QSize(0, 40));
    setMinimumSize(limit);
}

void KezTemperatureAirConditionerDlg::loadDeviceRecord()
{
    GatewayDeviceDialog::loadDeviceRecord();
    // Comes after the base has loaded, because the target is taken from the loaded record's AC
    // number.
    acWidget->setTarget(subnetId, deviceId, record.acNo);
    // The read shows the AC's room as well.
    refresh();
}

void KezTemperatureAirConditionerDlg::showLimit(int index, int value, uchar unit)
{
    limitLabels[index]->setText(QStringLiteral("%1 %2").arg(value).arg(acUnitText(unit)));
}

void KezTemperatureAirConditionerDlg::applyTemperatureLimits(uchar unit)
{
    // Runs on the GUI thread from clearControls and inside a job from readTemperatureRange. Each
    // slider is left at its lower bound, which is a resting place and not a value of the device.
    for (int index = 0; index < 6; ++index) {
        int low = 0;
        int high = 0;
        temperatureLimits(deviceType, firmwareVersion, unit, index, low, high);
        limitSliders[index]->setRange(low, high);
        limitSliders[index]->setValue(low);
    }
}

void KezTemperatureAirConditionerDlg::showNoRange()
{
    for (int index = 0; index < 6; ++index) {
        limitHeld[index].clear();
        limitLabels[index]->setText(QString());
    }
}

void KezTemperatureAirConditionerDlg::clearControls()
{
    unitHeld.clear();
    for (HeldValue &flag : flagHeld)
        flag.clear();
    // The limits are cleared before the sliders move below. valueChanged then finds them unread
    // and blanks their labels; otherwise it would name a limit for a slider that was merely reset.
    for (HeldValue &limit : limitHeld)
        limit.clear();
    unitCombo->setCurrentIndex(-1);
    for (ThreadCheckBox *check : controlChecks)
        check->setChecked(false);
    // Nothing is shown of the unit until its reads land.
    statusShown = false;
    acWidget->showUnread();
    applyTemperatureLimits(acWidget->status.temperatureUnit);
    showNoRange();
    // From here on the three group saves are refused until their reads have landed again.
    for (DialogRead *read : {&unitRead, &controlRead, &rangeRead})
        read->forget();
    statusRead = false;
    // statusRead is a plain flag that tells nobody of its change, so the hold on the sliders is
    // applied by hand once both reads count as missing.
    rangeSliders.apply();
}

void KezTemperatureAirConditionerDlg::showProjectRoom()
{
    // A room the user picked stays until it is saved.
    if (roomPicked.mark.serial() == 0)
        showRoom(roomCombo, ZigbeeProjectRows::airConditionerRoom(subnetId, deviceId, record.acNo), false);
}

void KezTemperatureAirConditionerDlg::refresh()
{
    // Reached by a pick or a tab shown, which the base makes once no job
    // runs; the Refresh menu is refused with words during a job.
    if (isThreadRunning())
        return;
    // The app editor may have moved the AC since the dialog showed it.
    showProjectRoom();
    // Must come before the job starts: run later, it could wipe values that the job had already
    // delivered.
    clearControls();
    startJob(1);
}

void KezTemperatureAirConditionerDlg::startJob(int number)
{
    // Copied on the GUI thread before the thread starts. The job changes this copy and not the
    // widget's status, which the screen goes on using meanwhile.
    jobStatus = acWidget->status;
    setBusy(true);
    job = number;
    startThread(true);
}

void KezTemperatureAirConditionerDlg::valueChanged(int value)
{
    // One slot serves the six sliders, and sender() tells which one moved, so it has to be reached
    // through the slider's signal and not by a direct call.
    auto *slider = qobject_cast<ThreadSlider *>(sender());
    for (int index = 0; index < 6; ++index) {
        if (limitSliders[index] != slider)
            continue;
        // The pair rule is the user's: a read landing shows what the device
        // holds. The limit moved stops at its partner as it goes out (held,
        // where the partner's slider cannot show it).
        if (!isThreadRunning() && limitHeld[index].isTouched()) {
            // index ^ 1 is the other limit of the pair: 0 and 1, 2 and 3, 4 and 5. With cool high
            // at 26, moving cool low to 28 is brought back to 26.
            const int kept = TemperaturePair::kept(index % 2 == 0, value, heldLimit(index ^ 1));
            // Setting the slider emits valueChanged again, and this slot runs nested with the kept
            // value. That value is within the pair, so the nesting ends there. The label below is
            // right in both runs because heldLimit reads the slider, not the value argument.
            if (kept != value)
                slider->QSlider::setValue(kept);
        }
        // A limit not read names nothing.
        if (limitHeld[index].isRead())
            showLimit(index, heldLimit(index), acWidget->status.temperatureUnit);
        else
            limitLabels[index]->setText(QString());
    }
}

int KezTemperatureAirConditionerDlg::heldLimit(int index) const
{
    // An untouched limit may differ from its slider: a held 40 on a slider that ends at 30 shows
    // 30 but still goes out as 40. The cast to uchar keeps bytes from 128 up positive, so 200 does
    // not turn into -56.
    return uchar(limitHeld[index].outByte(char(limitSliders[index]->value())));
}

void KezTemperatureAirConditionerDlg::pushButtonTemperatureType_clicked()
{
    // A unit not read shows none: the read is the reason, not the choice.
    if (pressWaitsForJob(sender()) || unitRead.refusesSave())
        return;
    // An index of -1 has two meanings: nothing chosen, which is refused, or a unit outside the two
    // entries that is displayed as read, which may be saved again unchanged.
    if (unitCombo->currentIndex() < 0 && !ChoiceReach::saysAsRead(unitCombo)) {
        emit signalsMessage(tr("Please select temperature type!"), InfoFailure);
        return;
    }
    pendingUnit = uchar(unitHeld.outByte(char(unitCombo->currentIndex())));
    // Taken together with the byte, so that unitHeld.saved later gets the pair belonging to this
    // press, whatever the user changes while the job runs.
    pendingUnitSerial = unitHeld.serial();
    startJob(2);
}

void KezTemperatureAirConditionerDlg::pushButtonAC_clicked()
{
    // Does not go through startJob. The base calls back acceptSave for the checks and saved for
    // the project row.
    startSave(0);
}

void KezTemperatureAirConditionerDlg::pushButtonACControl_clicked()
{
    if (pressWaitsForJob(sender()) || controlRead.refusesSave())
        return;
    // The array is reused from press to press; without clearing, a second press would send sixteen
    // flags.
    pendingFlags.clear();
    for (int i = 0; i < 8; ++i) {
        pendingFlags.append(flagHeld[i].outByte(controlChecks[i]->isChecked() ? 1 : 0));
        pendingFlagsSerial[i] = flagHeld[i].serial();
    }
    startJob(4);
}

void KezTemperatureAirConditionerDlg::pushButtonTemperatureRange_clicked()
{
    if (pressWaitsForJob(sender()) || rangeRead.refusesSave())
        return;
    pendingLimits.clear();
    for (int index = 0; index < 6; ++index) {
        pendingLimits.append(char(heldLimit(index)));
        pendingLimitsSerial[index] = limitHeld[index].serial();
    }
    // A touched pair the sliders could not keep in order (the other limit
    // held beyond its slider) is not sent as if it were taken.
    for (int index = 0; index < 6; index += 2) {
        // An untouched pair goes back as the device gave it, even in reverse order. A touched pair
        // of 28 and 26 is refused. The uchar casts matter, since bytes from 128 up could compare
        // as negative.
        const bool touched = limitHeld[index].isTouched() || limitHeld[index + 1].isTouched();
        if (touched && uchar(pendingLimits.at(index)) > uchar(pendingLimits.at(index + 1))) {
            emit signalsMessage(QCoreApplication::translate("TemperatureTemplate1",
                                                            "The temperature min can not be greater than the "
                                                            "temperature max,Please select temperature again!"),
                                InfoFailure);
            return;
        }
    }
    startJob(5);
}

bool KezTemperatureAirConditionerDlg::acceptSave(int)
{
    const int room = roomCombo->currentData().toInt();
    // Checked with the number as edited, not the saved one, because that is the number the AC will
    // have in the room.
    if (!canAddAirConditionerToRoom(subnetId, deviceId, editedNumber(), room)) {
        emit signalsMessage(tr("The number of air conditioners in the %1 exceeds the limit(2)!")
                                .arg(roomCombo->currentText()),
                            InfoFailure);
        return false;
    }
    // A negative room means that no room is chosen, and the comment may then stay empty.
    if (room >= 0 && commentEdit->text().isEmpty()) {
        emit signalsMessage(tr("The comment can not be empty!"), InfoFailure);
        return false;
    }
    pendingRoom = room;
    roomPicked.take();
    // This path bypasses startJob, so it copies the status itself. Without it, saved would write
    // the row from the copy an earlier job left behind.
    jobStatus = acWidget->status;
    // A new row takes only what was read: over a failed read the widget
    // holds no unit, flags, limits or status of the device's.
    pendingKnown = (unitRead.isRead() ? AcKnownUnit : 0) | (controlRead.isRead() ? AcKnownFunction : 0)
                   | (rangeRead.isRead() ? AcKnownLimits : 0) | (statusShown ? AcKnownStatus : 0);
    return true;
}

bool KezTemperatureAirConditionerDlg::saved(const PendingSave &sent)
{
    auto row = projectRow<ZigbeeProjectRows::AirConditionerRow>(sent, pendingRoom);
    row.roomPicked = roomPicked.picked();
    row.status = jobStatus;
    row.deviceType = deviceType;
    row.known = pendingKnown;
    // Copied because sent is a reference that may be gone when the queued call runs. The widget is
    // aimed at the new number before the rows are written, so it follows even if that write fails.
    const int number = sent.number;
    QMetaObject::invokeMethod(
        acWidget, [this, number] { acWidget->setTarget(subnetId, deviceId, number); }, Qt::QueuedConnection);
    if (!rowsWritten(ZigbeeProjectRows::saveAirConditioner(row), tr("AC")))
        return false;
    // Reached only with the rows written, so a failed write does not mark the picked room as
    // saved.
    roomPicked.saved(this);
    return true;
}

void KezTemperatureAirConditionerDlg::handOver(StatusShown shown)
{
    // A copy by value, since the job may already be changing jobStatus for its next step when the
    // GUI thread gets to this one.
    const AcStatus status = jobStatus;
    TemperatureAirConditioner *widget = acWidget;
    QMetaObject::invokeMethod(
        this,
        [this, widget, status, shown] {
            if (shown == StatusShown::Read)
                statusShown = true;
            else if (shown == StatusShown::Unread && statusShown) {
                statusShown = false;
                widget->showUnread();
            }
            // Stored even while no status is shown: the limit labels take their unit from here,
            // and startJob copies it for the next job.
            widget->status = status;
            // In a first read the unit, flags and limits are handed over with Kept, so the screen
            // stays unread until readACStatus hands over with Read.
            if (statusShown) {
                widget->updateDisplay();
                widget->setEnabled(true);
            }
        },
        Qt::QueuedConnection);
}

bool KezTemperatureAirConditionerDlg::updateRow(unsigned columns, bool afterSave)
{
    const bool updated = ZigbeeProjectRows::updateAirConditioner(subnetId, deviceId, record.acNo, jobStatus,
                                                                 deviceType, columns, afterSave);
    if (!updated)
        emit signalsMessage(ProjectRowWriter::failureText(tr("The project's AC could not be updated!")), InfoFailure);
    return updated;
}

void KezTemperatureAirConditionerDlg::runJob(int number)
{
    // Other numbers do nothing. A job added here that writes to the device must also be named in
    // jobSaves.
    switch (number) {
    case 1: readAll(); break;
    case 2: saveTemperatureType(); break;
    case 4: saveControlSetting(); break;
    case 5: saveTemperatureRange(); break;
    default: break;
    }
}

bool KezTemperatureAirConditionerDlg::readForAc(const BusOperation &operation, BusReply &reply)
{
    // The index guards against an answer for another unit: for AC number 3 the reply has to begin
    // with 2.
    reply = callDevice(operation, subnetId, deviceId, byteList({acIndex()}));
    // Accepted when it names this AC's index (the operation demands the whole record).
    if (reply.ok() && replyIndex.decode(reply.content()).toInt() == acIndex())
        return true;
    // A cancelled read stays silent. A good reply that names the wrong AC may have no message of
    // its own, so the operation's failure text stands in.
    if (reply.state() != BusReply::Cancelled) {
        const QString text = reply.message(operation);
        emit signalsMessage(text.isEmpty() ? operation.failedText() : text, InfoFailure);
    }
    return false;
}

bool KezTemperatureAirConditionerDlg::readTemperatureType()
{
    const BusReply reply = callDevice(readUnit, subnetId, deviceId);
    if (!reply.ok()) {
        report(reply, readUnit);
        return false;
    }
    jobStatus.temperatureUnit = uchar(replyUnit.decode(reply.content()).toInt());
    // 0 and 1 are the two units; another is said as read and goes as read.
    const int unit = jobStatus.temperatureUnit;
    ChoiceReach::showRead(unitCombo, unit == 0 || unit == 1 ? unit : -1, QString::number(unit));
    // The raw byte is held and not the combo's index: for a unit of 5 the index is -1, yet 5 is
    // what an untouched save sends.
    const QByteArray held(1, char(jobStatus.temperatureUnit));
    QMetaObject::invokeMethod(this, [this, held] { unitHeld.read(held); }, Qt::QueuedConnection);
    // Comes after the value is shown and queued to be held, so that a save is not admitted for a
    // unit the dialog has yet to take over.
    unitRead.landed();
    handOver();
    return true;
}

bool KezTemperatureAirConditionerDlg::readControlSetting()
{
    BusReply reply;
    if (!readForAc(readControl, reply))
        return false;
    std::memcpy(flagBytes(jobStatus), reply.content().constData() + flagsAt, flagCount);
    for (int i = 0; i < 8; ++i)
        controlChecks[i]->setChecked(flagBytes(jobStatus)[i] != 0);
    // A box can show just zero or not zero. The held byte keeps the exact value, so an untouched
    // flag read as 5 goes back as 5 and not as 1.
    const QByteArray flags(reinterpret_cast<const char *>(flagBytes(jobStatus)), 8);
    QMetaObject::invokeMethod(this, [this, flags] {
        for (int i = 0; i < 8; ++i)
            flagHeld[i].read(flags.mid(i, 1));
    }, Qt::QueuedConnection);
    controlRead.landed();
    handOver();
    return true;
}

bool KezTemperatureAirConditionerDlg::readTemperatureRange()
{
    // Also runs after a unit save, when the limits on screen are still in the old unit. Marked as
    // not read first, they cannot be saved while the bounds change or when the read below fails.
    rangeRead.failed();
    applyTemperatureLimits(jobStatus.temperatureUnit);
    BusReply reply;
    if (!readForAc(readRange, reply)) {
        QMetaObject::invokeMethod(this, [this] { showNoRange(); }, Qt::QueuedConnection);
        return false;
    }
    std::memcpy(limitBytes(jobStatus), reply.content().constData() + limitsAt, limitCount);
    for (int r = 0; r < 3; ++r) {
        // The high limit is set first. Both sliders rest at their lower bound, so for 20 to 26 the
        // high one moves to 26 before the low one moves to 20, and the pair is in order at each
        // step.
        for (int index : {r * 2 + 1, r * 2})
            limitSliders[index]->setValue(limitBytes(jobStatus)[index]);
    }
    // Once the sliders show it (clamped to their bounds), the bytes read are
    // held, named beside them in the unit read, and the sliders take input.
    const QByteArray limits(reinterpret_cast<const char *>(limitBytes(jobStatus)), 6);
    const uchar unit = jobStatus.temperatureUnit;
    QMetaObject::invokeMethod(this, [this, limits, unit] {
        for (int index = 0; index < 6; ++index) {
            limitHeld[index].read(limits.mid(index, 1));
            showLimit(index, uchar(limits.at(index)), unit);
        }
    }, Qt::QueuedConnection);
    rangeRead.landed();
    handOver();
    return true;
}

bool KezTemperatureAirConditionerDlg::readACStatus()
{
    BusReply reply;
    if (!readForAc(readStatus, reply)) {
        // The ranges are read with the status: over its failed read their
        // sliders take no input (their Save sends the limits read), and
        // the screen shows no status of the unit.
        statusRead = false;
        handOver(StatusShown::Unread);
        return false;
    }
    // Together with a landed range read this meets the condition under which the range sliders
    // take input.
    statusRead = true;
    const QByteArray &c = reply.content();
    jobStatus.power = uchar(statusPower.decode(c).toInt());
    jobStatus.coolSetPoint = uchar(statusCool.decode(c).toInt());
    // One byte carries two values: 0x31 gives mode 3 and fan speed 1.
    const int modeFan = statusModeFan.decode(c).toInt();
    jobStatus.mode = uchar(modeFan >> 4);
    jobStatus.fanSpeed = uchar(modeFan & 0x0F);
    jobStatus.roomTemperature = uchar(statusRoom.decode(c).toInt());
    jobStatus.heatSetPoint = uchar(statusHeat.decode(c).toInt());
    jobStatus.autoSetPoint = uchar(statusAuto.decode(c).toInt());
    jobStatus.drySetPoint = uchar(statusDry.decode(c).toInt());
    handOver(StatusShown::Read);
    return true;
}

void KezTemperatureAirConditionerDlg::readAll()
{
    QString versionText;
    float version = 0;
    // The version comes first because the slider bounds depend on it and on the device type. On
    // failure the job ends with the groups still unread, so their saves stay refused.
    if (!readFirmwareVersion(subnetId, deviceId, ushort(deviceType), versionText, version)) {
        if (!BroadcastSocket::stopRequested())
            emit signalsMessage(tr("Get Firmware Version (Time Out)!"), InfoFailure);
        return;
    }
    firmwareVersion = version;
    emit tabWidgetChanged(versionText, version, 0, 0);
    emit dlgChanged();
    // The order matters: the range read uses the unit just read for its bounds and labels. The
    // first failure stops the chain after its own message, and the project row is left as it was.
    if (!readTemperatureType() || !readControlSetting() || !readTemperatureRange())
        return;
    // The result is not needed: a failed row has already been reported, and the status is worth
    // reading all the same.
    updateRow(ZigbeeProjectRows::AcUnit | ZigbeeProjectRows::AcFunction | ZigbeeProjectRows::AcLimits
                  | ZigbeeProjectRows::AcOriginalType,
              false);
    readACStatus();
}

void KezTemperatureAirConditionerDlg::saveTemperatureType()
{
    const BusReply reply = callDevice(saveUnit, subnetId, deviceId, byteList({pendingUnit}));
    if (!reply.ok()) {
        report(reply, saveUnit);
        return;
    }
    // Changed only after the device accepted the unit. The range read below takes its bounds from
    // this value.
    jobStatus.temperatureUnit = uchar(pendingUnit);
    const QByteArray sent(1, char(pendingUnit));
    const quint64 serial = pendingUnitSerial;
    QMetaObject::invokeMethod(this, [this, sent, serial] { unitHeld.saved(sent, serial); }, Qt::QueuedConnection);
    // What the screen showed was in the other unit.
    handOver(StatusShown::Unread);
    if (!readTemperatureRange()) {
        // The device took the unit: the row follows it, its limits stay as
        // the row had them (none was read in the new unit).
        if (updateRow(ZigbeeProjectRows::AcUnit, true))
            emit signalsMessage(tr("The temperature type was saved, but the temperature range was not read!"),
                                InfoFailure);
        return;
    }
    // The unit and the limits read in it go into the row in one write, so the row does not pair
    // the new unit with limits in the old one.
    if (!updateRow(ZigbeeProjectRows::AcUnit | ZigbeeProjectRows::AcLimits, true))
        return;
    if (readACStatus())
        success();
}

void KezTemperatureAirConditionerDlg::saveControlSetting()
{
    // Ten bytes, the same layout as the record read: the AC index, eight flags and a zero in the
    // ninth place. The zero is a char on purpose; as a string literal it would append nothing.
    const BusReply reply
        = callDevice(saveControl, subnetId, deviceId, QByteArray(1, char(acIndex())) + pendingFlags + '\0');
    if (!reply.ok()) {
        report(reply, saveControl);
        return;
    }
    // Copies eight bytes, not flagCount, because pendingFlags holds just the flags that have a
    // box.
    std::memcpy(flagBytes(jobStatus), pendingFlags.constData(), 8);
    takeSaved(this, flagHeld, pendingFlags, pendingFlagsSerial);
    handOver();
    if (updateRow(ZigbeeProjectRows::AcFunction, true))
        success();
}

void KezTemperatureAirConditionerDlg::saveTemperatureRange()
{
    QByteArray content(1, char(acIndex()));
    content += pendingLimits;
    // These two have no slider, so they go back as last read, which the refusal of a save before
    // the range read makes possible. The content is then 1 + 6 + 2 = 9 bytes, like the record
    // read.
    content.append(char(jobStatus.dryLow)).append(char(jobStatus.dryHigh));
    const BusReply reply = callDevice(saveRange, subnetId, deviceId, content);
    if (!reply.ok()) {
        report(reply, saveRange);
        return;
    }
    // Six bytes, which leaves the two dry limits in jobStatus untouched.
    std::memcpy(limitBytes(jobStatus), pendingLimits.constData(), 6);
    takeSaved(this, limitHeld, pendingLimits, pendingLimitsSerial);
    handOver();
    if (!updateRow(ZigbeeProjectRows::AcLimits, true))
        return;
    // Success is announced only when the status could be read as well. If that fails, the limits
    // are nevertheless stored in the device and the project row, and the message is the one of the
    // failed read.
    if (readACStatus())
        success();
}
