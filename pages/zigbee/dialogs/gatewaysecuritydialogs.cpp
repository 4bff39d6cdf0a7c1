/*
 * Builds the siren, zone and sensor security dialogs on a shared gateway record dialog, and each
 * adds its own bytes to the end of a save. Loading a record fills the widgets and, for the sensor,
 * also sets the length of the next save. When a save is built, tailBytes copies what the widgets
 * hold into pending members, and saved later works from those copies, so tailBytes has to run
 * first. The zone and sensor dialogs share a homepage layer that keeps the project's homepage row
 * in step with its tick box.
 */
#include "gatewaysecuritydialogs.h"

#include "byteedits.h"
#include "bytelist.h"
#include "threadwidgets.h"
#include "utilities.h"
#include "zigbeeprojectrows.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <cstring>

namespace {

// The security setting in the sensor record and after the save's number:
// the four bytes of SecuritySettingBox, then the limits.
enum LimitByte { TimeLimitByte = SecuritySettingBox::length, CountLimitByte };
constexpr int settingLength = SecuritySettingBox::length;
constexpr int limitLength = 2;

// The row has no parent yet, so the caller has to hand it to a grid with addLayout, which then
// owns it.
QHBoxLayout *buttonRow(QPushButton *save, QPushButton *exit)
{
    auto *row = new QHBoxLayout;
    row->addWidget(save);
    row->addWidget(exit);
    return row;
}

} // namespace

// saveLength counts the bytes tailBytes adds: 25 for a zone with an empty tail, 28 with the
// siren's three, 29 with the sensor's four setting bytes and 31 with its two limits as well.
// Change a tail and its length together.
GatewayDialogSpec securityDialogSpec(const QString &title, int saveLength)
{
    return GatewayDialogSpec{title, QObject::tr("Zone NO:"), 64,
                             DeviceSaveLayout{DeviceCategory::security, saveLength, false},
                             QObject::tr("The zone no has existed,please input new value!"), 1};
}

// Siren.

KezSecurityAlarmDlg::KezSecurityAlarmDlg(QWidget *parent)
    : GatewayRecordDialog(securityDialogSpec(tr("Siren"), 28), parent)
{
    placeSaveAndExit();
    auto *box = new QGroupBox(tr("Audible And Visual Alarms"), this);
    auto *boxGrid = new QGridLayout(box);
    boxGrid->setSpacing(20);
    boxGrid->addWidget(new QLabel(tr("Flasher:"), box), 0, 0);
    flasherGroup = new QButtonGroup(box);
    int column = 1;
    // The button ids are the column less one, so No is 0 and Yes is 1; tailBytes tests for id 1.
    for (const QString &text : {tr("No"), tr("Yes")}) {
        auto *radio = new ThreadRadioButton(text, box);
        flasherGroup->addButton(radio, column - 1);
        boxGrid->addWidget(radio, 0, column++);
    }
    flasherGroup->button(0)->setChecked(true);
    boxGrid->addWidget(new QLabel(tr("Duration:"), box), 1, 0);
    durationEdit = new ThreadLineEdit(QStringLiteral("1"), box);
    ByteEdits::digitsOnly(durationEdit);
    connect(durationEdit, &QLineEdit::textChanged, this, &KezSecurityAlarmDlg::durationChanged);
    connect(durationEdit, &QLineEdit::editingFinished, this, &KezSecurityAlarmDlg::durationFinished);
    boxGrid->addWidget(durationEdit, 1, 1);
    boxGrid->addWidget(new QLabel(tr("(s)"), box), 1, 2);
    const struct
    {
        QString text;
        int code;
    } tests[] = {{tr("Stop Test"), StopTest},   {tr("Burglar Test"), BurglarTest}, {tr("Fire Test"), FireTest},
                 {tr("Emergency Test"), EmergencyTest}, {tr("Arming Test"), ArmingTest},
                 {tr("Disarming Test"), DisarmingTest}};
    for (int i = 0; i < 6; ++i) {
        auto *button = new QPushButton(tests[i].text, box);
        // Copied into the lambda by value, because tests is gone once the constructor returns.
        const int code = tests[i].code;
        connect(button, &QPushButton::clicked, this, [this, code] { test(code); });
        // Three buttons a row from row 2: the fifth, i = 4, lands in row 3, column 1.
        boxGrid->addWidget(button, 2 + i / 3, i % 3);
    }
    grid->addWidget(box, 2, 0, 1, 3);
    setFixedSizeScaled(500, 300);
}

void KezSecurityAlarmDlg::durationChanged(const QString &text)
{
    // setText emits textChanged again, but the second pass finds exactly maxDuration and stops
    // there.
    if (text.toInt() > maxDuration)
        durationEdit->setText(QString::number(maxDuration));
}

void KezSecurityAlarmDlg::durationFinished()
{
    // Filled in only when editing ends, so the field can be cleared while a new number is typed.
    if (durationEdit->text().isEmpty())
        durationEdit->setText(QStringLiteral("0"));
}

void KezSecurityAlarmDlg::pushButtonOk_clicked()
{
    // A plain save is a test with code 0.
    test(0);
}

void KezSecurityAlarmDlg::test(int code)
{
    // Set before startSave, since tailBytes reads the code from this member.
    testCode = code;
    startSave(0);
}

QByteArray KezSecurityAlarmDlg::tailBytes(int)
{
    // Test code, flasher, duration: a plain save with No and 1 second gives 0, 0, 1. An empty
    // duration converts to 0.
    return byteList({testCode, flasherGroup->checkedId() == 1 ? 1 : 0,
                     qBound(0, durationEdit->text().toInt(), int(maxDuration))});
}

// Homepage row.

GatewayHomepageSecurityDialog::GatewayHomepageSecurityDialog(const GatewayDialogSpec &dialogSpec, QWidget *parent)
    : GatewayRecordDialog(dialogSpec, parent)
{
    homepageCheck = new ThreadCheckBox(tr("Add To Homepage"), this);
    homepagePicked.bind(homepageCheck);
    holdDuringSave({homepageCheck});
}

void GatewayHomepageSecurityDialog::loadDeviceRecord()
{
    GatewayDeviceDialog::loadDeviceRecord();
    homepageCheck->setChecked(ZigbeeProjectRows::homepageSensorExists(subnetId, deviceId, record.zoneNo));
}

bool GatewayHomepageSecurityDialog::acceptSave(int)
{
    // The comment is required only for a homepage entry; an unticked record may be saved without
    // one.
    if (homepageCheck->isChecked() && commentEdit->text().isEmpty()) {
        emit signalsMessage(tr("The comment can not be empty!"), InfoFailure);
        return false;
    }
    return true;
}

// Adds no bytes itself, but records the tick and the picked state for saved. An override has to
// call it, or saved would work with the tick of an earlier save.
QByteArray GatewayHomepageSecurityDialog::tailBytes(int)
{
    pendingHomepage = homepageCheck->isChecked();
    homepagePicked.take();
    return QByteArray();
}

bool GatewayHomepageSecurityDialog::saved(const PendingSave &sent)
{
    auto row = projectRow<ZigbeeProjectRows::SensorRow>(sent, pendingHomepage ? 0 : -1);
    row.roomPicked = homepagePicked.picked();
    row.iconName = iconName();
    // On failure homepagePicked is not told of a save.
    if (!rowsWritten(ZigbeeProjectRows::saveHomepageSensor(row), tr("homepage sensor")))
        return false;
    homepagePicked.saved(this);
    return true;
}

// Zone.

KezSecurityDlg::KezSecurityDlg(QWidget *parent)
    : GatewayHomepageSecurityDialog(securityDialogSpec(tr("Security Device"), 25), parent)
{
    grid->addWidget(homepageCheck, 0, 2);
    grid->addLayout(buttonRow(saveButton, exitButton), 2, 0, 1, 3);
    setFixedSizeScaled(500, 160);
}

void KezSecurityDlg::loadDeviceRecord()
{
    // A key fob (1202) keeps its number and is never on the homepage.
    const bool keyFob = record.typeNumber() == 1202;
    if (keyFob) {
        GatewayDeviceDialog::loadDeviceRecord();
        // The box is hidden for a key fob but tailBytes still reads it, so a tick left by an
        // earlier record has to be cleared.
        homepageCheck->setChecked(false);
    } else {
        GatewayHomepageSecurityDialog::loadDeviceRecord();
    }
    // Set on every load in both directions, so an ordinary zone loaded after a key fob gets its
    // number field and tick box back.
    numberEdit->setEnabled(!keyFob);
    homepageCheck->setVisible(!keyFob);
}

QString KezSecurityDlg::iconName() const
{
    return ZigbeeProjectRows::zoneIconName(record.typeNumber(), record.modelText());
}

// Sensor.

// Our own value: the identifier the limit-keeping sensor model reports.
const char *const KezSecuritySensorDlg::securityLimitModelId = "SL0209";

KezSecuritySensorDlg::KezSecuritySensorDlg(QWidget *parent)
    : GatewayHomepageSecurityDialog(securityDialogSpec(tr("Security Sensor"), 29), parent)
{
    grid->addWidget(homepageCheck, 0, 2);
    auto *settingGroup = new QGroupBox(tr("Security Setting"), this);
    auto *settingLayout = new QVBoxLayout(settingGroup);
    setting.build(settingGroup, settingLayout, this);
    grid->addWidget(settingGroup, 2, 0, 1, 2);

    limitGroup = new QGroupBox(tr("Security Limit"), this);
    auto *limitGrid = new QGridLayout(limitGroup);
    limitGrid->addWidget(new QLabel(tr("Time Limit:"), limitGroup), 0, 0);
    timeLimitEdit = new ThreadLineEdit(QStringLiteral("10"), limitGroup);
    limitGrid->addWidget(timeLimitEdit, 0, 1);
    auto *seconds = new QLabel(tr("(s)"), limitGroup);
    seconds->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    limitGrid->addWidget(seconds, 0, 2);
    limitGrid->addWidget(new QLabel(tr("Count Limit:"), limitGroup), 1, 0);
    countLimitEdit = new ThreadLineEdit(QStringLiteral("3"), limitGroup);
    limitGrid->addWidget(countLimitEdit, 1, 1);
    // Both edits share the two slots, which find the edit concerned through sender().
    for (ThreadLineEdit *edit : {timeLimitEdit, countLimitEdit}) {
        connect(edit, &QLineEdit::textChanged, this, &KezSecuritySensorDlg::limitChanged);
        connect(edit, &QLineEdit::editingFinished, this, &KezSecuritySensorDlg::limitFinished);
    }
    limitGroup->hide();
    grid->addWidget(limitGroup, 2, 2);
    grid->addLayout(buttonRow(saveButton, exitButton), 3, 0, 1, 3);

    setFixedSizeScaled(500, 320);
}

bool KezSecuritySensorDlg::securityLimitSupported() const
{
    // Type 0x80B5 passes with any firmware, the older type from 1.25 on: 1.25 passes, 1.24 does
    // not.
    const bool gatewayKeepsIt = deviceType == 0x80B5 || (deviceType == GatewayInfo::olderType && !(firmwareVersion < 1.25f));
    return gatewayKeepsIt && record.typeNumber() == 1209 && record.modelText() == QLatin1String(securityLimitModelId);
}

void KezSecuritySensorDlg::comboBoxChange(int index)
{
    // Changes from any other combo box are ignored.
    if (sender() == form.mode)
        setting.modeChanged(index);
}

void KezSecuritySensorDlg::checkBoxDelay_toggled(bool checked)
{
    setting.delayToggled(checked);
}

void KezSecuritySensorDlg::checkBoxSecurity_toggled(bool checked)
{
    setting.enableToggled(checked);
}

void KezSecuritySensorDlg::limitChanged(const QString &text)
{
    auto *edit = qobject_cast<ThreadLineEdit *>(sender());
    // Each limit is sent as one byte, hence 255.
    if (edit && text.toInt() > 255)
        edit->setText(QStringLiteral("255"));
}

void KezSecuritySensorDlg::limitFinished()
{
    auto *edit = qobject_cast<ThreadLineEdit *>(sender());
    // Empty text converts to 0 and so becomes 1. Doing this in limitChanged would put a 1 back as
    // soon as the field was cleared.
    if (edit && edit->text().toInt() < 1)
        edit->setText(QStringLiteral("1"));
}

void KezSecuritySensorDlg::loadDeviceRecord()
{
    GatewayHomepageSecurityDialog::loadDeviceRecord();
    const quint8 *bytes = record.sensorSettings;
    setting.load(bytes);
    const bool limits = securityLimitSupported();
    if (limits) {
        timeLimitEdit->setText(QString::number(bytes[TimeLimitByte]));
        countLimitEdit->setText(QString::number(bytes[CountLimitByte]));
    }
    limitGroup->setVisible(limits);
    // Has to agree with tailBytes, which adds the two limit bytes under the same condition.
    spec.save.length = limits ? 31 : 29;
}

QString KezSecuritySensorDlg::iconName() const
{
    return ZigbeeProjectRows::sensorIconName(record.typeNumber());
}

QByteArray KezSecuritySensorDlg::tailBytes(int kind)
{
    // Called for the homepage state it records; its empty result is dropped.
    GatewayHomepageSecurityDialog::tailBytes(kind);
    QByteArray tail = setting.bytes(record.sensorSettings);
    pendingMarks = setting.marks();
    // Limits of 10 and 3 make the tail six bytes, ending in 0x0A, 0x03.
    if (securityLimitSupported())
        tail.append(byteList({timeLimitEdit->text().toInt(), countLimitEdit->text().toInt()}));
    pendingSetting = tail;
    return tail;
}

bool KezSecuritySensorDlg::saved(const PendingSave &sent)
{
    // The result is kept rather than returned at once, so the record takes the sent setting even
    // if the project rows could not be written.
    const bool rows = GatewayHomepageSecurityDialog::saved(sent);
    // Copies at most 4 + 2 bytes. A tail without limits is shorter and leaves the record's two
    // limit bytes as they were.
    std::memcpy(record.sensorSettings, pendingSetting.constData(),
                size_t(qMin(pendingSetting.size(), settingLength + limitLength)));
    // A local copy, so a later save that replaces pendingMarks cannot change what the queued call
    // reports.
    const QVector<quint64> marks = pendingMarks;
    // Queued, so setting.saved runs from the event loop of the dialog's own thread, whichever
    // thread called this method.
    QMetaObject::invokeMethod(this, [this, marks] { setting.saved(marks); }, Qt::QueuedConnection);
    return rows;
}
