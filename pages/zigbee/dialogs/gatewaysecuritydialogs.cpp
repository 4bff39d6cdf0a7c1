#include "gatewaysecuritydialogs.h"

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

// The security setting in the sensor record and after the save's number.
enum SettingByte { EnabledByte, ZoneKindByte, ModeBitsByte, DelayByte, TimeLimitByte, CountLimitByte };
constexpr int settingLength = 4;
constexpr int limitLength = 2;

QHBoxLayout *buttonRow(QPushButton *save, QPushButton *exit)
{
    auto *row = new QHBoxLayout;
    row->addWidget(save);
    row->addWidget(exit);
    return row;
}

} // namespace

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
    grid->addWidget(saveButton, 0, 2, Qt::AlignRight);
    grid->addWidget(exitButton, 1, 2, Qt::AlignRight);
    auto *box = new QGroupBox(tr("Audible And Visual Alarms"), this);
    auto *boxGrid = new QGridLayout(box);
    boxGrid->setSpacing(20);
    boxGrid->addWidget(new QLabel(tr("Flasher:"), box), 0, 0);
    flasherGroup = new QButtonGroup(box);
    int column = 1;
    for (const QString &text : {tr("No"), tr("Yes")}) {
        auto *radio = new ThreadRadioButton(text, box);
        flasherGroup->addButton(radio, column - 1);
        boxGrid->addWidget(radio, 0, column++);
    }
    flasherGroup->button(0)->setChecked(true);
    boxGrid->addWidget(new QLabel(tr("Duration:"), box), 1, 0);
    durationEdit = new ThreadLineEdit(QStringLiteral("1"), box);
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
        const int code = tests[i].code;
        connect(button, &QPushButton::clicked, this, [this, code] { test(code); });
        boxGrid->addWidget(button, 2 + i / 3, i % 3);
    }
    grid->addWidget(box, 2, 0, 1, 3);
    setFixedSizeScaled(500, 300);
}

void KezSecurityAlarmDlg::durationChanged(const QString &text)
{
    if (text.toInt() > maxDuration)
        durationEdit->setText(QString::number(maxDuration));
}

void KezSecurityAlarmDlg::durationFinished()
{
    if (durationEdit->text().isEmpty())
        durationEdit->setText(QStringLiteral("0"));
}

void KezSecurityAlarmDlg::pushButtonOk_clicked()
{
    test(0);
}

void KezSecurityAlarmDlg::test(int code)
{
    testCode = code;
    startSave(0);
}

QByteArray KezSecurityAlarmDlg::tailBytes(int)
{
    return byteList({testCode, flasherGroup->checkedId() == 1 ? 1 : 0,
                     qBound(0, durationEdit->text().toInt(), int(maxDuration))});
}

// Homepage row.

GatewayHomepageSecurityDialog::GatewayHomepageSecurityDialog(const GatewayDialogSpec &dialogSpec, QWidget *parent)
    : GatewayRecordDialog(dialogSpec, parent)
{
    homepageCheck = new ThreadCheckBox(tr("Add To Homepage"), this);
}

void GatewayHomepageSecurityDialog::loadDeviceRecord()
{
    GatewayDeviceDialog::loadDeviceRecord();
    homepageCheck->setChecked(ZigbeeProjectRows::homepageSensorExists(subnetId, deviceId, record.zoneNo));
}

bool GatewayHomepageSecurityDialog::acceptSave(int)
{
    if (homepageCheck->isChecked() && commentEdit->text().isEmpty()) {
        emit signalsMessage(tr("The comment can not be empty!"), InfoFailure);
        return false;
    }
    return true;
}

QByteArray GatewayHomepageSecurityDialog::tailBytes(int)
{
    pendingHomepage = homepageCheck->isChecked();
    return QByteArray();
}

bool GatewayHomepageSecurityDialog::saved(const PendingSave &sent)
{
    auto row = projectRow<ZigbeeProjectRows::SensorRow>(sent, pendingHomepage ? 0 : -1);
    row.iconName = iconName();
    return rowsWritten(ZigbeeProjectRows::rewriteHomepageSensor(row), tr("homepage sensor"));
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
        homepageCheck->setChecked(false);
    } else {
        GatewayHomepageSecurityDialog::loadDeviceRecord();
    }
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
    auto *setting = new QGroupBox(tr("Security Setting"), this);
    auto *settingLayout = new QVBoxLayout(setting);
    checkBoxSecurity = new ThreadCheckBox(tr("Enable Security Function "), setting);
    settingLayout->addWidget(checkBoxSecurity);
    auto *modeRow = new QHBoxLayout;
    modeRow->addWidget(new QLabel(tr("Select Mode:"), setting));
    form.mode = new ThreadComboBox(setting);
    form.mode->addItems({tr("24 Hours Active Zone"), tr("Security Mode")});
    modeRow->addWidget(form.mode);
    settingLayout->addLayout(modeRow);
    auto *zoneRow = new QHBoxLayout;
    auto *zoneGroup = new QButtonGroup(setting);
    const QString zoneTexts[5] = {tr("Fire"), tr("Panic"), tr("Current"), tr("Gas"), tr("Salience Emergency")};
    // Shown left to right: Fire, Panic, Current, Gas, Salience Emergency.
    for (int i = 0; i < 5; ++i) {
        form.zones[i] = new ThreadRadioButton(zoneTexts[i], setting);
        zoneGroup->addButton(form.zones[i], i);
        zoneRow->addWidget(form.zones[i]);
    }
    form.zones[0]->setChecked(true);
    settingLayout->addLayout(zoneRow);
    auto *checkRow = new QHBoxLayout;
    const QString modeTexts[5] = {tr("Vacation"), tr("Away"), tr("Night"), tr("Night With Guest"), tr("Day")};
    for (int i = 0; i < 5; ++i) {
        form.modes[i] = new ThreadCheckBox(modeTexts[i], setting);
        checkRow->addWidget(form.modes[i]);
    }
    form.delay = new ThreadCheckBox(tr("Delay"), setting);
    checkRow->addWidget(form.delay);
    settingLayout->addLayout(checkRow);
    multiplierBox = new ThreadGroupBox(setting);
    auto *multiplierRow = new QHBoxLayout(multiplierBox);
    auto *multiplierGroup = new QButtonGroup(multiplierBox);
    const QString multiplierTexts[3] = {tr("1X"), tr("2X"), tr("4X")};
    for (int i = 0; i < 3; ++i) {
        form.multipliers[i] = new ThreadRadioButton(multiplierTexts[i], multiplierBox);
        multiplierGroup->addButton(form.multipliers[i], i);
        multiplierRow->addWidget(form.multipliers[i]);
    }
    form.multipliers[0]->setChecked(true);
    settingLayout->addWidget(multiplierBox);
    // These never show; they still carry what the record says.
    for (QWidget *hidden : std::initializer_list<QWidget *>{form.zones[1], form.zones[2], form.zones[4], form.modes[3],
                                                            form.modes[4]})
        hidden->hide();
    applyVisibility(0);
    grid->addWidget(setting, 2, 0, 1, 2);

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
    for (ThreadLineEdit *edit : {timeLimitEdit, countLimitEdit}) {
        connect(edit, &QLineEdit::textChanged, this, &KezSecuritySensorDlg::limitChanged);
        connect(edit, &QLineEdit::editingFinished, this, &KezSecuritySensorDlg::limitFinished);
    }
    limitGroup->hide();
    grid->addWidget(limitGroup, 2, 2);
    grid->addLayout(buttonRow(saveButton, exitButton), 3, 0, 1, 3);

    connect(form.mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KezSecuritySensorDlg::comboBoxChange);
    connect(checkBoxSecurity, &QCheckBox::toggled, this, &KezSecuritySensorDlg::checkBoxSecurity_toggled);
    connect(form.delay, &QCheckBox::toggled, this, &KezSecuritySensorDlg::checkBoxDelay_toggled);
    // What the user does to the setting, not what the load shows.
    auto touched = [this] { settingTouched = true; };
    connect(form.mode, QOverload<int>::of(&QComboBox::activated), this, touched);
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             form.zones[0], form.zones[1], form.zones[2], form.zones[3], form.zones[4], form.modes[0], form.modes[1],
             form.modes[2], form.modes[3], form.modes[4], form.delay, form.multipliers[0], form.multipliers[1],
             form.multipliers[2]})
        connect(button, &QAbstractButton::clicked, this, touched);
    setFixedSizeScaled(500, 320);
}

bool KezSecuritySensorDlg::securityLimitSupported() const
{
    const bool gatewayKeepsIt = deviceType == 0x80B5 || (deviceType == GatewayInfo::olderType && !(firmwareVersion < 1.25f));
    return gatewayKeepsIt && record.typeNumber() == 1209 && record.modelText() == QLatin1String(securityLimitModelId);
}

void KezSecuritySensorDlg::applyVisibility(int index)
{
    const bool modes = index > 0;
    form.zones[0]->setVisible(!modes);
    form.zones[3]->setVisible(!modes);
    for (QWidget *w : std::initializer_list<QWidget *>{form.modes[0], form.modes[1], form.modes[2], form.delay})
        w->setVisible(modes);
    multiplierBox->setVisible(modes && form.delay->isChecked());
}

void KezSecuritySensorDlg::comboBoxChange(int index)
{
    if (sender() == form.mode && index >= 0)
        applyVisibility(index);
}

void KezSecuritySensorDlg::checkBoxDelay_toggled(bool checked)
{
    multiplierBox->setVisible(form.mode->currentIndex() > 0 && checked);
}

void KezSecuritySensorDlg::checkBoxSecurity_toggled(bool checked)
{
    form.mode->setEnabled(checked);
    for (int i = 0; i < 5; ++i) {
        form.zones[i]->setEnabled(checked);
        form.modes[i]->setEnabled(checked);
    }
    form.delay->setEnabled(checked);
    for (ThreadRadioButton *radio : form.multipliers)
        radio->setEnabled(checked);
}

void KezSecuritySensorDlg::limitChanged(const QString &text)
{
    auto *edit = qobject_cast<ThreadLineEdit *>(sender());
    if (edit && text.toInt() > 255)
        edit->setText(QStringLiteral("255"));
}

void KezSecuritySensorDlg::limitFinished()
{
    auto *edit = qobject_cast<ThreadLineEdit *>(sender());
    if (edit && edit->text().toInt() < 1)
        edit->setText(QStringLiteral("1"));
}

void KezSecuritySensorDlg::loadDeviceRecord()
{
    GatewayHomepageSecurityDialog::loadDeviceRecord();
    const quint8 *bytes = record.sensorSettings;
    checkBoxSecurity->setChecked(bytes[EnabledByte] != 0);
    SecuritySettingCodec::Setting setting;
    setting.zoneType = bytes[ZoneKindByte];
    setting.modes = bytes[ModeBitsByte];
    setting.delay = bytes[DelayByte];
    SecuritySettingCodec::show(form, setting);
    applyVisibility(form.mode->currentIndex());
    checkBoxSecurity_toggled(checkBoxSecurity->isChecked());
    const bool limits = securityLimitSupported();
    if (limits) {
        timeLimitEdit->setText(QString::number(bytes[TimeLimitByte]));
        countLimitEdit->setText(QString::number(bytes[CountLimitByte]));
    }
    limitGroup->setVisible(limits);
    spec.save.length = limits ? 31 : 29;
    settingTouched = false;
}

QString KezSecuritySensorDlg::iconName() const
{
    return ZigbeeProjectRows::sensorIconName(record.typeNumber());
}

QByteArray KezSecuritySensorDlg::tailBytes(int kind)
{
    GatewayHomepageSecurityDialog::tailBytes(kind);
    QByteArray tail(reinterpret_cast<const char *>(record.sensorSettings), settingLength);
    tail[EnabledByte] = char(checkBoxSecurity->isChecked() ? 1 : 0);
    if (settingTouched) {
        SecuritySettingCodec::Setting setting;
        SecuritySettingCodec::read(form, setting);
        tail[ZoneKindByte] = char(setting.zoneType);
        tail[ModeBitsByte] = char(setting.modes);
        tail[DelayByte] = char(setting.delay);
    }
    if (securityLimitSupported())
        tail.append(byteList({timeLimitEdit->text().toInt(), countLimitEdit->text().toInt()}));
    pendingSetting = tail;
    return tail;
}

bool KezSecuritySensorDlg::saved(const PendingSave &sent)
{
    const bool rows = GatewayHomepageSecurityDialog::saved(sent);
    std::memcpy(record.sensorSettings, pendingSetting.constData(),
                size_t(qMin(pendingSetting.size(), settingLength + limitLength)));
    return rows;
}
