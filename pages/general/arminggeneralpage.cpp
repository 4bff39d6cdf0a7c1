#include "arminggeneralpage.h"

#include "devicelock.h"
#include "generaloperations.h"
#include "homepagebox.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

namespace {

// Arming mode codes, and the bits of the disarming modes, in widget order.
constexpr int armingCodes[4] = {1, 2, 4, 8};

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
    auto *armingSave = new QPushButton(tr("Save"), arming);
    grid->addWidget(armingSave, 0, 6, Qt::AlignRight);
    addGroup(arming);
    connect(armingSave, &QPushButton::clicked, this, &ArmingGeneralPage::pushButtonArmingSetting_clicked);
    connect(modeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ArmingGeneralPage::modeChanged);
    addReadStep([this] { return readArming(); });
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
    armingBytes.fill('\0', 24);
    armingRead = false;
    for (ScheduleRow &row : schedules) {
        row.enable->setChecked(false);
        row.time->setTime(QTime(0, 0));
        for (ThreadCheckBox *bit : row.modeBits)
            bit->setChecked(false);
    }
}

void ArmingGeneralPage::captureInputs(int job)
{
    ServerGeneralPage::captureInputs(job);
    if (job == 5)
        pendingArming = armingFromRows();
}

// ---- Arming schedules

bool ArmingGeneralPage::readArming()
{
    BusReply reply = call(ConverterOperations::readArming);
    reply.need(24);
    if (!check(reply, ConverterOperations::readArming))
        return false;
    const QByteArray bytes = reply.content().left(24);
    QMetaObject::invokeMethod(this, [this, bytes] {
        armingBytes = bytes;
        armingRead = true;
        showSchedules();
    }, Qt::QueuedConnection);
    return true;
}

void ArmingGeneralPage::showSchedules()
{
    const bool disarming = modeCombo->currentIndex() >= 1;
    for (int r = 0; r < 3; ++r) {
        const int at = (disarming ? 12 : 0) + 4 * r;
        ScheduleRow &row = schedules[r];
        row.enable->setChecked(armingBytes.at(at) != 0);
        row.time->setTime(QTime(uchar(armingBytes.at(at + 1)), uchar(armingBytes.at(at + 2))));
        const int mode = uchar(armingBytes.at(at + 3));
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
        const ScheduleRow &row = schedules[r];
        const int at = (disarming ? 12 : 0) + 4 * r;
        bytes[at] = char(row.enable->isChecked() ? 1 : 0);
        bytes[at + 1] = char(row.time->time().hour());
        bytes[at + 2] = char(row.time->time().minute());
        int mode = 0;
        if (disarming) {
            for (int m = 0; m < 4; ++m)
                mode |= row.modeBits[m]->isChecked() ? armingCodes[m] : 0;
        } else {
            mode = row.modes[3]->isChecked() ? 8 : row.modes[2]->isChecked() ? 4 : row.modes[1]->isChecked() ? 2 : 1;
        }
        bytes[at + 3] = char(mode);
    }
    return bytes;
}

void ArmingGeneralPage::pushButtonArmingSetting_clicked()
{
    if (isThreadRunning())
        return;
    // The half not shown goes back as read: never before a read.
    if (!armingRead) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    startJob(5);
}

void ArmingGeneralPage::saveArming()
{
    const QByteArray sent = pendingArming;
    if (!check(call(ConverterOperations::writeArming, sent), ConverterOperations::writeArming))
        return;
    QMetaObject::invokeMethod(this, [this, sent] { armingBytes = sent; }, Qt::QueuedConnection);
    report(QStringLiteral("Success!"), InfoSuccess);
}

// ---- The SMS security module

namespace {

constexpr int smsSecurityType = 32935;
// The text fills the reply after the selectors and the status byte.
const BusOperation readInformation{QStringLiteral("Get Information"), 0x2024, QByteArray("\x68\x06", 2), 2, 0};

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
