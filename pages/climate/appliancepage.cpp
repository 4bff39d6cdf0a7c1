/*
 * Runs an appliance's tab from a spec that lists its readings and settings. Index i means the same
 * setting in the spec, in settingWidgets and in values, so the three must keep one order. Status
 * records come from the read job and from broadcasts, and both end in applyRecord on the GUI
 * thread. A user's change goes the other way: into values, from there into jobValue when the job
 * starts, and out through sendSetting. While the code itself changes the combos, filling is set so
 * that their signals send nothing.
 */
#include "appliancepage.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "choicereach.h"
#include "globals.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// The status: [0x16] -> echoed, then the record; a setting: [0x17, function, value].
const QByteArray statusSub(1, char(0x16));
const QByteArray settingSub(1, char(0x17));
// Status requests go out as 0x2024; a heard packet counts as status only under this operation.
constexpr quint16 statusReply = 0x2025;
const Field kindField = Field::u8(0);

// A device text of printable characters: it ends at the first other byte.
QString printableText(const Field &field, const QByteArray &record)
{
    QByteArray bytes = record.mid(field.offset(), field.width());
    while (!bytes.isEmpty() && uchar(bytes.back()) == 0xFF)
        bytes.chop(1);
    // Counts the leading bytes from 32 to 126. For 56 31 2E 32 00 41 it stops at 4 and gives
    // "V1.2"; the 41 behind the zero is not shown. What is left is plain ASCII, so the UTF-8
    // conversion cannot meet a broken sequence.
    int end = 0;
    while (end < bytes.size() && uchar(bytes.at(end)) >= 32 && uchar(bytes.at(end)) <= 126)
        ++end;
    return QString::fromUtf8(bytes.left(end));
}

// The shortest record that holds every field of the spec, taken as the furthest end among them.
// For the dehumidifier the version text decides: offset 10 plus 16 bytes makes 26. Both the read
// and the broadcast path use this number, so a record that passes can be decoded without running
// past its end.
int neededOf(const ApplianceSpec &spec)
{
    int bytes = kindField.needed();
    // The MCU version is a fixed text at the record's end: a reply that cuts
    // it is no status record.
    for (const ApplianceSpec::Reading &reading : spec.readings)
        bytes = qMax(bytes, reading.field.end());
    for (const ApplianceSpec::Setting &setting : spec.settings)
        bytes = qMax(bytes, setting.field.needed());
    return bytes;
}

} // namespace

// The spec is copied into the member, because the subclasses pass a temporary that is gone after
// construction, while the jobs and slots go on using it.
AppliancePage::AppliancePage(const ApplianceSpec &declared, QWidget *parent)
    : DevicePage(parent)
    , spec(declared)
{
    nameTabPage(spec.className);
    QGroupBox *select = buildDeviceSelector();

    auto *statusGroup = new QGroupBox(tr(qPrintable(spec.statusTitle)), this);
    auto *statusBox = new QVBoxLayout(statusGroup);
    auto *realTime = new QGroupBox(tr("RealTime Status"), statusGroup);
    auto *realTimeRow = new QHBoxLayout(realTime);
    auto *readingGrid = new QGridLayout;
    const QPalette valuePalette = textPaletteForBackground(palette().color(QPalette::Base), 0);
    for (int i = 0; i < spec.readings.size(); ++i) {
        auto *value = new ThreadLabel(realTime);
        // Device texts are shown as they are, never as markup.
        value->setTextFormat(Qt::PlainText);
        value->QLabel::setPalette(valuePalette);
        readingGrid->addWidget(new QLabel(tr(qPrintable(spec.readings.at(i).caption)), realTime), i, 0);
        readingGrid->addWidget(value, i, 1);
        readingLabels << value;
    }
    readingGrid->setRowStretch(spec.readings.size(), 1);
    summaryText = new ThreadLabel(realTime);
    // The summary is the page's own texts in its own markup.
    summaryText->setTextFormat(Qt::RichText);
    realTimeRow->addLayout(readingGrid, 1);
    realTimeRow->addWidget(summaryText, 1);
    statusBox->addWidget(realTime);

    auto *settingGroup = new QGroupBox(tr("Setting Status"), statusGroup);
    auto *settingGrid = new QGridLayout(settingGroup);
    for (int i = 0; i < spec.settings.size(); ++i) {
        const ApplianceSpec::Setting &setting = spec.settings.at(i);
        QWidget *widget = nullptr;
        if (setting.kind == ApplianceSpec::Setting::Combo) {
            auto *combo = new ThreadComboBox(settingGroup);
            combo->setEditable(false);
            combo->setMinimumWidth(200);
            for (const QString &item : setting.items)
                combo->QComboBox::addItem(tr(qPrintable(item)));
            // The first item added to an empty combo becomes current, so the choice is set back to
            // none. The signal is connected only afterwards; otherwise building the page would
            // already call comboBoxChange.
            combo->QComboBox::setCurrentIndex(-1);
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AppliancePage::comboBoxChange);
            widget = combo;
        } else {
            auto *picture = new ThreadLabel(settingGroup);
            picture->setFixedSize(64, 40);
            picture->setScaledContents(true);
            // A label has no clicked signal, so the press is caught in eventFilter.
            picture->installEventFilter(this);
            widget = picture;
        }
        settingGrid->addWidget(new QLabel(tr(qPrintable(setting.caption)), settingGroup), i, 0);
        settingGrid->addWidget(widget, i, 1, Qt::AlignLeft);
        settingWidgets << widget;
        // Grows together with settingWidgets. showSwitch reads both at the same index, so neither
        // may be missing an entry when it is called.
        values << 0;
    }
    settingGrid->setColumnStretch(2, 1);
    settingGrid->setRowStretch(spec.settings.size(), 1);
    statusBox->addWidget(settingGroup);
    for (int i = 0; i < spec.settings.size(); ++i) {
        if (spec.settings.at(i).kind == ApplianceSpec::Setting::Switch)
            showSwitch(i);
    }

    auto *left = new QVBoxLayout;
    left->setSpacing(20);
    left->addWidget(select);
    left->addWidget(statusGroup, 1);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(left, 1);
    outer->addStretch(1);

    addReadStep([this] { return readStatus(); });
    // Each job keeps its index by value. captureInputs finds the setting again by job number, so
    // the numbers in a spec must differ from each other and from 1, the status read.
    for (int i = 0; i < spec.settings.size(); ++i)
        addJob(spec.settings.at(i).job, [this, i] { sendSetting(i); });
    connect(this, &MyDialog::dlgChanged, this, &AppliancePage::setDlgChanged);
    // The settings take input once a status read came whole; the power
    // switch then settles which of the others it enables.
    keepEditorsUntilRead(settingWidgets, [this] { return statusRead.load(); },
                         [this] { setSettingsEnabled(powerValue() != 0); });
    takeDatagrams([this](const QByteArray &data, const QHostAddress &addr, ushort) { dataIsComming(data, addr); });
}

AppliancePage::~AppliancePage()
{
    // The jobs use spec and jobValue through this, so the thread is stopped here, while those
    // members still exist. In the base destructor they would already be gone.
    threadStop();
}

void AppliancePage::clearFields()
{
    // The settings wait for this flag, so values of an earlier read no longer count as read.
    statusRead = false;
    filling = true;
    for (ThreadLabel *label : qAsConst(readingLabels))
        label->setText(QString());
    summaryText->setText(QString());
    for (int i = 0; i < spec.settings.size(); ++i) {
        // Zero also means off for the power switch, so after clearing, powerValue gives 0 where a
        // spec has one.
        values[i] = 0;
        if (spec.settings.at(i).kind == ApplianceSpec::Setting::Switch)
            showSwitch(i);
        else
            ChoiceReach::showRead(static_cast<ThreadComboBox *>(settingWidgets.at(i)), -1, QString());
    }
    filling = false;
}

// Copies the value on its way to the device, so that a broadcast that changes values during the
// job cannot alter what is sent. For the dehumidifier, job 3 is the fan speed: with "High" chosen,
// jobValue becomes 1. Job 1 matches no setting and leaves jobValue alone.
void AppliancePage::captureInputs(int job)
{
    for (int i = 0; i < spec.settings.size(); ++i) {
        if (spec.settings.at(i).job == job)
            jobValue = values.at(i);
    }
}

int AppliancePage::powerValue() const
{
    for (int i = 0; i < spec.settings.size(); ++i) {
        if (spec.settings.at(i).power)
            return values.at(i);
    }
    // Without a power switch the appliance counts as on, so its settings stay enabled and the
    // summary is shown.
    return 1;
}

void AppliancePage::showSwitch(int index)
{
    auto *picture = static_cast<ThreadLabel *>(settingWidgets.at(index));
    const bool on = values.at(index) != 0;
    const QPixmap pixmap(on ? QStringLiteral(":/myImages/png/switch_on.png")
                            : QStringLiteral(":/myImages/png/switch_off.png"));
    // A null pixmap means that the picture could not be loaded; the state is then written as text,
    // so the switch can still be read and pressed.
    if (pixmap.isNull())
        picture->QLabel::setText(on ? tr("On") : tr("Off"));
    else
        picture->QLabel::setPixmap(pixmap);
    // The state is also the picture's name, for a reader of the screen.
    picture->setAccessibleName(on ? tr("On") : tr("Off"));
}

void AppliancePage::setSettingsEnabled(bool on)
{
    for (int i = 0; i < spec.settings.size(); ++i) {
        // The power switch is left out: disabled along with the rest, it could not be used to turn
        // the appliance on again.
        if (!spec.settings.at(i).power)
            settingWidgets.at(i)->setEnabled(on);
    }
}

void AppliancePage::comboBoxChange(int index)
{
    // The sender tells which combo changed, so this works only as a slot. Called directly there is
    // no sender, the index is -1 and nothing happens. An index below 0 means that no item is
    // chosen, which is no value to send.
    const int setting = settingWidgets.indexOf(qobject_cast<QWidget *>(sender()));
    if (setting < 0 || filling || index < 0)
        return;
    if (pressWaitsForJob(nullptr)) {
        // Not sent, now or later: the combo shows the device's value again.
        filling = true;
        // values still holds the device's value, since it is overwritten only below. Setting the
        // combo back emits the change signal again, and filling keeps that from re-entering this
        // path. A value past the items leaves no item current.
        auto *combo = static_cast<ThreadComboBox *>(settingWidgets.at(setting));
        const int value = values.at(setting);
        ChoiceReach::showRead(combo, value < combo->count() ? value : -1, QString::number(value));
        filling = false;
        return;
    }
    // Must come before the job starts, because captureInputs takes the value from here.
    values[setting] = index;
    startSaveJob(spec.settings.at(setting).job);
}

bool AppliancePage::eventFilter(QObject *watched, QEvent *event)
{
    // An event filter also sees presses on a disabled widget, so isEnabled has to be asked.
    // pressWaitsForJob stands last in the condition so that it is asked, and can tell the user,
    // only for a press that would otherwise have been sent.
    const int setting = settingWidgets.indexOf(qobject_cast<QWidget *>(watched));
    // A switch pressed during a job is not sent later over what the job
    // reads: it is told why not.
    if (setting >= 0 && event->type() == QEvent::MouseButtonPress && settingWidgets.at(setting)->isEnabled()
        && !pressWaitsForJob(nullptr)) {
        // Any value but 0 counts as on, so a 2 read from the device turns into 0, not 1.
        values[setting] = values.at(setting) ? 0 : 1;
        showSwitch(setting);
        // The other settings follow the press at once, without waiting for the device's answer.
        if (spec.settings.at(setting).power)
            setSettingsEnabled(values.at(setting) != 0);
        startSaveJob(spec.settings.at(setting).job);
    }
    // The press is not swallowed: the base class sees each event, whether or not it was used here.
    return DevicePage::eventFilter(watched, event);
}

// Expects a record of the right kind and of at least neededOf bytes; both callers check this
// first. Settings are shown before the summary, because the summary takes its texts from values
// and from the combos' current items.
void AppliancePage::applyRecord(const QByteArray &record)
{
    filling = true;
    for (int i = 0; i < spec.settings.size(); ++i) {
        const ApplianceSpec::Setting &setting = spec.settings.at(i);
        const int value = setting.field.decode(record).toInt();
        if (setting.kind == ApplianceSpec::Setting::Combo) {
            // A value past the items is said as read, no item current.
            values[i] = value;
            ChoiceReach::showRead(static_cast<ThreadComboBox *>(settingWidgets.at(i)),
                                  value >= 0 && value < setting.items.size() ? value : -1, QString::number(value));
        } else {
            values[i] = value;
            showSwitch(i);
        }
    }
    for (int i = 0; i < spec.readings.size(); ++i) {
        const ApplianceSpec::Reading &reading = spec.readings.at(i);
        // A reading without a function is a device text; the others are decoded to a number and
        // put into words by the spec.
        readingLabels.at(i)->QLabel::setText(reading.shown ? reading.shown(reading.field.decode(record).toInt())
                                                           : printableText(reading.field, record));
    }
    if (powerValue() != 0) {
        QString summary = spec.summary;
        // Each arg call fills the lowest marker left, so the order of summarySettings decides
        // which text goes where. Texts go in one after another: one holding a percent sign
        // followed by a digit would itself be taken for a marker by the next call.
        for (int setting : spec.summarySettings) {
            const ApplianceSpec::Setting &shown = spec.settings.at(setting);
            if (shown.kind != ApplianceSpec::Setting::Combo) {
                summary = summary.arg(values.at(setting) ? tr("On") : tr("Off"));
                continue;
            }
            const auto *combo = static_cast<ThreadComboBox *>(settingWidgets.at(setting));
            // With no item current, the number stands in: mode 7 on an appliance with four modes
            // appears as "7".
            summary = summary.arg(combo->currentIndex() < 0 ? QString::number(values.at(setting)) : combo->currentText());
        }
        summaryText->QLabel::setText(summary);
    } else {
        summaryText->QLabel::setText(QStringLiteral("<font style='font-size:50px;font-weight:bold;color:#0000ff;'>Off</font>"));
    }
    // Overrides the enabled state from before the record: when the appliance is off, only the
    // power switch still takes input.
    setSettingsEnabled(powerValue() != 0);
    filling = false;
}

// Runs in the job and so touches no widget itself. Returning false leaves statusRead unset, and
// the settings stay closed to input.
bool AppliancePage::readStatus()
{
    const BusOperation read =
        BusOperation{BusOperation::Reads, spec.readName, 0x2024, statusSub, 1}.replying(neededOf(spec));
    BusReply reply = call(read);
    // The appliances share the operation and the sub-command, so only the kind byte tells a
    // purifier's record from a dehumidifier's. A reply of the wrong kind is turned into a refusal,
    // so that check treats it as a failure instead of showing fields decoded at the wrong offsets.
    if (reply.ok() && kindField.decode(reply.content()).toInt() != spec.kind)
        reply = BusReply(BusReply::Refused);
    if (!check(reply, read))
        return false;
    const QByteArray record = reply.content();
    // The lambda holds its own copy of the record, since this function has returned by the time
    // the GUI thread may run it. It is posted before the flag is set, so calls queued to the page
    // later find the record already shown.
    QMetaObject::invokeMethod(this, [this, record] { applyRecord(record); }, Qt::QueuedConnection);
    statusRead = true;
    return true;
}

BusOperation AppliancePage::writeOperation(const ApplianceSpec::Setting &setting) const
{
    // Carries the sub-command and the function byte; the value is added by the caller. Setting the
    // dehumidifier's fan to "High" sends 17 04 01.
    return BusOperation{BusOperation::Writes, QStringLiteral("Send ") + setting.name, 0x2024, settingSub + char(setting.function), 2, 0};
}

void AppliancePage::sendSetting(int index)
{
    const BusOperation write = writeOperation(spec.settings.at(index));
    // One byte is enough: a press stores 0 or 1, and a combo stores its index, at most 12 in the
    // specs below. A list of more than 256 items would lose the upper bits here.
    if (check(call(write, QByteArray(1, char(jobValue))), write))
        report(QStringLiteral("Success!"), InfoSuccess);
}

void AppliancePage::dataIsComming(QByteArray recv_data, QHostAddress addr)
{
    // Cuts overlong input before anything is parsed.
    recv_data.truncate(Bus::maxDatagram);
    if (!busSocket.acceptsSender(addr))
        return;
    const Bus::HeardPacket heard = Bus::heardPacket(recv_data);
    // Takes only status packets from the device this page shows, sent to subnet and device 0xFF,
    // the broadcast address. A reply addressed to one receiver is left to the call that waits for
    // it.
    if (!heard.valid || heard.subnet != subnetId || heard.device != deviceId || heard.targetSubnet != 0xFF
        || heard.targetDevice != 0xFF || heard.operation != statusReply)
        return;
    const QByteArray &content = heard.content;
    if (!content.startsWith(statusSub))
        return;
    // Drops the echo, so the field offsets count from the kind byte, just as they do for the
    // content that readStatus gets.
    const QByteArray record = content.mid(statusSub.size());
    if (record.size() >= neededOf(spec) && kindField.decode(record).toInt() == spec.kind) {
        // Shown without a job of its own, so a change made elsewhere appears here as soon as the
        // device broadcasts it.
        applyRecord(record);
        return;
    }
    // Another appliance's record; a short one is no record at all.
    if (spec.otherKindsApplyEnable && record.size() >= kindField.needed())
        setSettingsEnabled(powerValue() != 0);
}

// ---------------------------------------------------------------- members

namespace {

using Setting = ApplianceSpec::Setting;

// The kind stays at its default, Combo. The position of an item is the value sent and read, so
// reordering a list changes what the device is told.
Setting combo(const QString &caption, Field field, const QStringList &items, int function, const QString &name,
              int job)
{
    Setting setting;
    setting.caption = caption;
    setting.field = field;
    setting.items = items;
    setting.function = function;
    setting.name = name;
    setting.job = job;
    return setting;
}

// A switch always lies in a single byte, so the offset is enough to make its field.
Setting picture(const QString &caption, int offset, int function, const QString &name, int job, bool power = false)
{
    Setting setting;
    setting.caption = caption;
    setting.kind = Setting::Switch;
    setting.field = Field::u8(offset);
    setting.function = function;
    setting.name = name;
    setting.job = job;
    setting.power = power;
    return setting;
}

QString percent(int value)
{
    // Only "%1" is a marker; the last percent sign has no digit after it and stays, so 55 gives
    // "55%".
    return QStringLiteral("%1%").arg(value);
}

} // namespace

ApplianceSpec AirDehumidifierTemplate0::spec()
{
    ApplianceSpec spec;
    spec.className = "AirDehumidifierTemplate0";
    spec.statusTitle = QStringLiteral("Dehumidifier Status");
    // After the echo: kind 3, switch, mode, fan, negative ion, humidity
    // setting, child lock, room humidity, error code, water tank, version.
    spec.kind = 3;
    // The name identifies the read operation that readStatus builds.
    spec.readName = QStringLiteral("Get Dehumidity Status");
    spec.readings = {{QStringLiteral("MCU Version:"), Field::text(10, 16).mayBeEmpty(), nullptr},
                     {QStringLiteral("Room Humidity:"), Field::u8(7), percent},
                     {QStringLiteral("Water Tank Status:"), Field::u8(9),
                      [](int value) { return value == 1 ? AppliancePage::tr("Normal") : AppliancePage::tr("Full"); }},
                     {QStringLiteral("Error Code:"), Field::u8(8), [](int value) {
                          // Two hex digits in capitals, padded with a zero: code 10 shows as "0A".
                          return value == 0 ? AppliancePage::tr("None")
                                            : QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
                      }}};
    // The order here is that of the rows on the page, not of the record: the humidity setting is
    // at index 3 but in byte 5, the negative ion switch at index 4 but in byte 4.
    spec.settings = {picture(QStringLiteral("Switch Status:"), 1, 0x01, QStringLiteral("Switch Status"), 5, true),
                     combo(QStringLiteral("Mode:"), Field::u8(2),
                           {QStringLiteral("Dry Mode"), QStringLiteral("Manual Mode"), QStringLiteral("Sleep Mode"),
                            QStringLiteral("Auto Mode")},
                           0x05, QStringLiteral("Mode"), 2),
                     combo(QStringLiteral("Fan Speed:"), Field::u8(3), {QStringLiteral("Low"), QStringLiteral("High")},
                           0x04, QStringLiteral("Fan Speed"), 3),
                     combo(QStringLiteral("Setting Humidity:"), Field::u8(5),
                           {QStringLiteral("10%"), QStringLiteral("40%"), QStringLiteral("50%"), QStringLiteral("60%"),
                            QStringLiteral("70%")},
                           0x03, QStringLiteral("Setting Humidity"), 4),
                     picture(QStringLiteral("Negative Ion:"), 4, 0x0A, QStringLiteral("Negative Ion Status"), 6),
                     picture(QStringLiteral("Child Lock:"), 6, 0x10, QStringLiteral("Child Lock Status"), 7)};
    spec.summary = QStringLiteral(
        "<font style='color:#0000ff;'>%1</font><br><br>Fan Speed:<font style='color:#0000ff;'>%2</font><br><br>"
        "Negative Ion:<font style='color:#0000ff;'>%3</font><br><br>Child Lock:<font style='color:#0000ff;'>%4</font>"
        "<br><br>Settting Humidity:<font style='color:#0000ff;'>%5</font>");
    // Positions in the settings list above: mode, fan, negative ion, child lock, humidity. Moving
    // a setting means changing these numbers as well, or a text lands under the wrong heading.
    spec.summarySettings = {1, 2, 4, 5, 3};
    // A heard record of another kind leaves the values alone and only enables or disables the
    // settings again, by the power value already held.
    spec.otherKindsApplyEnable = true;
    return spec;
}

ApplianceSpec AirFilterTemplate0::spec()
{
    ApplianceSpec spec;
    spec.className = "AirFilterTemplate0";
    spec.statusTitle = QStringLiteral("Air Purifier Status");
    // After the echo: kind 0xA8, switch, mode, fan, negative ion, UV light,
    // kill bacteria, two unused bytes, count-down, PM2.5, life time, running
    // time, two unused bytes, version.
    spec.kind = 0xA8;
    spec.readName = QStringLiteral("Get Air Purifier Status");
    // The two-byte readings have the high byte first: 01 2C in bytes 11 and 12 gives 300.
    spec.readings = {{QStringLiteral("MCU Version:"), Field::text(18, 16).mayBeEmpty(), nullptr},
                     {QStringLiteral("PM2.5:"), Field::u16be(11), [](int value) { return QString::number(value); }},
                     {QStringLiteral("Purifier Life Time:"), Field::u8(13), percent},
                     {QStringLiteral("Total Running Time:"), Field::u16be(14),
                      [](int value) { return AppliancePage::tr("%1 Hours").arg(value); }}};
    // Ten items for the values 0 to 9, so the number in the text is one more than the value: 0 is
    // "Level 1", 7 is "Level 8", 8 is "Turbo Mode" and 9 is "Sleep Mode".
    QStringList levels;
    for (int level = 1; level <= 8; ++level)
        levels << QStringLiteral("Level %1").arg(level);
    levels << QStringLiteral("Turbo Mode") << QStringLiteral("Sleep Mode");
    // "Cancel" takes index 0, so from there on the index equals the hours: "12 Hours" is 12.
    QStringList hours{QStringLiteral("Cancel"), QStringLiteral("1 Hour")};
    for (int hour = 2; hour <= 12; ++hour)
        hours << QStringLiteral("%1 Hours").arg(hour);
    // The count-down is read from two bytes but written as one, which its highest index, 12, fits.
    spec.settings = {picture(QStringLiteral("Switch Status:"), 1, 0x01, QStringLiteral("Switch Status"), 5, true),
                     combo(QStringLiteral("Mode:"), Field::u8(2),
                           {QStringLiteral("Auto Mode"), QStringLiteral("Sleep Mode"), QStringLiteral("Turbo Mode"),
                            QStringLiteral("Manual Mode")},
                           0x03, QStringLiteral("Mode"), 2),
                     combo(QStringLiteral("Fan Speed:"), Field::u8(3), levels, 0x04, QStringLiteral("Fan Speed"), 3),
                     picture(QStringLiteral("Negative Ion:"), 4, 0x06, QStringLiteral("Negative Ion Status"), 6),
                     picture(QStringLiteral("UV Light:"), 5, 0x08, QStringLiteral("UV Light Status"), 7),
                     picture(QStringLiteral("Kill Bacteria:"), 6, 0x09, QStringLiteral("Kill Bacteria Status"), 8),
                     combo(QStringLiteral("Count Down:"), Field::u16be(9), hours, 0x12, QStringLiteral("Count Down"), 4)};
    spec.summary = QStringLiteral(
        "<font style='color:#0000ff;'>%1</font><br><br>Fan Speed:<font style='color:#0000ff;'>%2</font><br><br>"
        "Negative Ion:<font style='color:#0000ff;'>%3</font><br><br>UV Light:<font style='color:#0000ff;'>%4</font>"
        "<br><br>Kill Bacteria:<font style='color:#0000ff;'>%5</font><br><br>Count Down:<font "
        "style='color:#0000ff;'>%6</font>");
    // Index 0, the power switch, is left out, since the summary is built only while the appliance
    // is on.
    spec.summarySettings = {1, 2, 3, 4, 5, 6};
    return spec;
}

AirDehumidifierTemplate0::AirDehumidifierTemplate0(QWidget *parent)
    : AppliancePage(spec(), parent)
{
}

AirFilterTemplate0::AirFilterTemplate0(QWidget *parent)
    : AppliancePage(spec(), parent)
{
}
