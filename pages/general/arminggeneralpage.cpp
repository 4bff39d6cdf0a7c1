#include "arminggeneralpage.h"

#include "devicelock.h"
#include "generaloperations.h"
#include "homepagebox.h"
#include "spinreach.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

#include <algorithm>

namespace {

// Arming mode codes, and the bits of the disarming modes, in widget order.
constexpr int armingCodes[4] = {1, 2, 4, 8};

// The arming record after the area byte: three auto-arming slots, then
// three auto-disarming slots, each enabled, hour, minute and mode.
namespace ArmingRecord {
constexpr int length = 24;
constexpr int slotWidth = 4;
int slotAt(bool disarming, int slot)
{
    return (disarming ? 3 * slotWidth : 0) + slotWidth * slot;
}
Field enabled(int at) { return Field::u8(at); }
Field hour(int at) { return Field::u8(at + 1); }
Field minute(int at) { return Field::u8(at + 2); }
Field mode(int at) { return Field::u8(at + 3); }
} // namespace ArmingRecord

} // namespace

ArmingGeneralPage::ArmingGeneralPage(QWidget *parent)
    : ServerGeneralPage(parent)
{
    deviceLock = new DeviceLock(this, 4);
    addSelectExtra(deviceLock->box());
    addSelectExtra(addHelpIcon(DeviceLock::helpText));
    addEarlyReadStep([this] { return deviceLock->read(); });
    addJob(4, [this] { deviceLock->save(); });

    addHomepageBox(HomepageRows::security());

    auto *arming = new QGroupBox(tr("Arming Setting"), this);
    auto *grid = new QGridLayout(arming);
    grid->addWidget(new QLabel(tr("Mode:"), arming), 0, 0);
    modeCombo = new ThreadComboBox(arming);
    modeCombo->setEditable(false);
    modeCombo->QComboBox::addItems({tr("Auto Arming"), tr("Auto Disarming")});
    grid->addWidget(modeCombo, 0, 1, 1, 2);
    const QStringList modeTexts{tr("Away"), tr("Night"), tr("Night With Guest"), tr("Day")};
    for (int r = 0; r < 3; ++r) {
        ScheduleRow &row = schedules[r];
        row.enable = new ThreadCheckBox(tr("Auto Arming"), arming);
        row.time = new QTimeEdit(arming);
        row.time->setDisplayFormat(QStringLiteral("HH:mm"));
        grid->addWidget(row.enable, 1 + r, 0);
        grid->addWidget(row.time, 1 + r, 1);
        auto *group = new QButtonGroup(arming);
        for (int m = 0; m < 4; ++m) {
            row.modes[m] = new ThreadRadioButton(modeTexts[m], arming);
            row.modeBits[m] = new ThreadCheckBox(modeTexts[m], arming);
            group->addButton(row.modes[m], m);
            grid->addWidget(row.modes[m], 1 + r, 2 + m);
            grid->addWidget(row.modeBits[m], 1 + r, 2 + m);
            row.modeBits[m]->QCheckBox::setVisible(false);
            // "Night With Guest" and "Day" are never offered.
            if (m >= 2)
                row.modes[m]->QRadioButton::setVisible(false);
        }
        row.modes[0]->QRadioButton::setChecked(true);
    }
    for (QWidget *editor : rowEditors())
        UserMark::watch(editor);
    auto *armingSave = new QPushButton(tr("Save"), arming);
    grid->addWidget(armingSave, 0, 6, Qt::AlignRight);
    addGroup(arming);
    connect(armingSave, &QPushButton::clicked, this, &ArmingGeneralPage::pushButtonArmingSetting_clicked);
    connect(modeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ArmingGeneralPage::modeChanged);
    addReadStep([this] { return readArming(); });
    // Until the schedules come whole their editors take no input: the
    // times and modes they show are no device's.
    keepEditorsUntilRead(rowEditors(), [this] { return armingRead; });
    addJob(5, [this] { saveArming(); });

    addBlock(Block(tr("Voltage Parameters"), ConverterOperations::readVoltages)
                 .readButton(tr("Read"), 6)
                 .field(tr("Battery Voltage:"), Field::f32be(0).format(QStringLiteral("%.2f(V)")))
                 .field(tr("Main Voltage:"), Field::f32be(4).format(QStringLiteral("%.2f(V)"))));
}

void ArmingGeneralPage::clearFields()
{
    ServerGeneralPage::clearFields();
    deviceLock->clear();
    armingBytes.fill('\0', ArmingRecord::length);
    armingRead = false;
    shownMarks.clear();
    for (ScheduleRow &row : schedules) {
        row.enable->setChecked(false);
        SpinReach::showRead(row.time, QTime(0, 0), QString());
        for (ThreadCheckBox *bit : row.modeBits)
            bit->setChecked(false);
    }
}

void ArmingGeneralPage::captureInputs(int job)
{
    ServerGeneralPage::captureInputs(job);
    if (job == 5) {
        pendingArming = armingFromRows();
        pendingMarks.clear();
        for (const QWidget *editor : rowEditors())
            pendingMarks << UserMark::serial(editor);
    }
}

// ---- Arming schedules

bool ArmingGeneralPage::readArming()
{
    const BusReply reply = call(ConverterOperations::readArming);
    if (!check(reply, ConverterOperations::readArming))
        return false;
    const QByteArray bytes = reply.content().left(ArmingRecord::length);
    QMetaObject::invokeMethod(this, [this, bytes] {
        armingBytes = bytes;
        armingRead = true;
        for (QWidget *editor : rowEditors())
            UserMark::clear(editor);
        showSchedules();
    }, Qt::QueuedConnection);
    return true;
}

void ArmingGeneralPage::showSchedules()
{
    const bool disarming = modeCombo->currentIndex() >= 1;
    for (int r = 0; r < 3; ++r) {
        const int at = ArmingRecord::slotAt(disarming, r);
        ScheduleRow &row = schedules[r];
        row.enable->setChecked(ArmingRecord::enabled(at).decode(armingBytes).toInt() != 0);
        // A time past 23:59 is said as it came (never what the row showed
        // of the other half) until the edit is touched; its bytes go back as held.
        const int hour = ArmingRecord::hour(at).decode(armingBytes).toInt();
        const int minute = ArmingRecord::minute(at).decode(armingBytes).toInt();
        SpinReach::showRead(row.time, QTime(hour, minute), QString::asprintf("%02d:%02d", hour, minute));
        const int mode = ArmingRecord::mode(at).decode(armingBytes).toInt();
        if (!disarming) {
            const int index = mode == 4 ? 2 : mode == 8 ? 3 : mode == 2 ? 1 : 0;
            row.modes[index]->setChecked(true);
        } else {
            // Boxes whose bit is clear keep what they show.
            for (int m = 0; m < 4; ++m) {
                if (mode & armingCodes[m])
                    row.modeBits[m]->setChecked(true);
            }
        }
    }
    shownMarks.clear();
    for (const QWidget *editor : rowEditors())
        shownMarks.insert(editor, UserMark::serial(editor));
}

QVector<QWidget *> ArmingGeneralPage::modeEditors(const ScheduleRow &row, bool disarming) const
{
    QVector<QWidget *> editors;
    for (int m = 0; m < 4; ++m)
        editors << (disarming ? static_cast<QWidget *>(row.modeBits[m]) : static_cast<QWidget *>(row.modes[m]));
    return editors;
}

QVector<QWidget *> ArmingGeneralPage::rowEditors() const
{
    QVector<QWidget *> editors;
    for (const ScheduleRow &row : schedules)
        editors << row.enable << row.time << modeEditors(row, false) << modeEditors(row, true);
    return editors;
}

bool ArmingGeneralPage::touched(const QWidget *editor) const
{
    const quint64 serial = UserMark::serial(editor);
    return serial != 0 && serial != shownMarks.value(editor);
}

void ArmingGeneralPage::modeChanged(int index)
{
    if (index < 0)
        return;
    const bool disarming = index != 0;
    for (ScheduleRow &row : schedules) {
        row.enable->QCheckBox::setText(disarming ? tr("Auto Disarming") : tr("Auto Arming"));
        for (int m = 0; m < 2; ++m) {
            row.modes[m]->QRadioButton::setVisible(!disarming);
            row.modeBits[m]->QCheckBox::setVisible(disarming);
        }
    }
    showSchedules();
}

QByteArray ArmingGeneralPage::armingFromRows() const
{
    QByteArray bytes = armingBytes;
    const bool disarming = modeCombo->currentIndex() >= 1;
    for (int r = 0; r < 3; ++r) {
        const int at = ArmingRecord::slotAt(disarming, r);
        const ScheduleRow &row = schedules[r];
        if (touched(row.enable))
            ArmingRecord::enabled(at).encode(bytes, row.enable->isChecked() ? 1 : 0);
        if (touched(row.time)) {
            ArmingRecord::hour(at).encode(bytes, row.time->time().hour());
            ArmingRecord::minute(at).encode(bytes, row.time->time().minute());
        }
        const QVector<QWidget *> modes = modeEditors(row, disarming);
        if (std::none_of(modes.cbegin(), modes.cend(), [this](const QWidget *editor) { return touched(editor); }))
            continue;
        int mode = 0;
        if (disarming) {
            for (int m = 0; m < 4; ++m)
                mode |= row.modeBits[m]->isChecked() ? armingCodes[m] : 0;
        } else {
            mode = row.modes[3]->isChecked() ? 8 : row.modes[2]->isChecked() ? 4 : row.modes[1]->isChecked() ? 2 : 1;
        }
        ArmingRecord::mode(at).encode(bytes, mode);
    }
    return bytes;
}

void ArmingGeneralPage::pushButtonArmingSetting_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    // The half not shown goes back as read: never before a read.
    if (!armingRead) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    startSaveJob(5);
}

void ArmingGeneralPage::saveArming()
{
    const QByteArray sent = pendingArming;
    if (!check(call(ConverterOperations::writeArming, sent), ConverterOperations::writeArming))
        return;
    // The device now holds what was sent; an edit typed while it went keeps
    // its mark.
    const QVector<quint64> marks = pendingMarks;
    QMetaObject::invokeMethod(
        this,
        [this, sent, marks] {
            armingBytes = sent;
            const QVector<QWidget *> editors = rowEditors();
            for (int i = 0; i < editors.size() && i < marks.size(); ++i)
                UserMark::clearIf(editors.at(i), marks.at(i));
        },
        Qt::QueuedConnection);
    report(QStringLiteral("Success!"), InfoSuccess);
}

// ---- The SMS security module

namespace {

constexpr int smsSecurityType = 32935;
// The text fills the reply after the selectors and the status byte.
const BusOperation readInformation{BusOperation::Reads, QStringLiteral("Get Information"), 0x2024, QByteArray("\x68\x06", 2), 2, 0};

} // namespace

bool GeneralTemplate55::hasInformation(const DeviceState &device)
{
    return device.type != smsSecurityType || device.version >= 1.24f;
}

GeneralTemplate55::GeneralTemplate55(QWidget *parent)
    : ArmingGeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate55"));
    information = &addBlock(Block(tr("Information"), readInformation)
                                .gate(hasInformation)
                                .readButton(tr("Read"), 7, true)
                                .anyLength()
                                .cell(0, 0, Field::text(0, 241).mayBeEmpty().shownAs(EditorKind::Label)));
    auto *text = information->widgetAs<QLabel>(0);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette blue = text->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    text->setPalette(blue);
    information->group()->hide();
}
