/*
 * Shows and edits the security settings of a device's dry contacts or motion sensor, one picked
 * input at a time, together with its comment and its row in the project's homepage. The base page
 * class holds the form and the read, pick and save flow; the two template classes supply the input
 * list and the byte layout of each request. A read lists the inputs, restores the pick and fills
 * the form; a save works from a snapshot in saveInput, then hands its results back through queued
 * calls. settingRow names the row whose setting the form holds, and a save needs it equal to
 * currentRow. heldRecord keeps the bytes last read or written, so that a field the user did not
 * touch goes back unchanged.
 */
#include "dryinputsecuritypage.h"

#include "byteedits.h"
#include "choicereach.h"
#include "securitysettingcodec.h"
#include "textcut.h"

#include "cppsqlite3db.h"
#include "devicecommon.h"
#include "devicetext.h"
#include "digitalinputoperations.h"
#include "globals.h"
#include "projectids.h"
#include "projectrows.h"
#include "projectrowwriter.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "utilities.h"
#include "wholelistrows.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

// The homepage's row of an input (room 0). The app editor may also put the
// input in a room: that row is another thing, which this page never shows,
// changes or removes.
ProjectRow homepageRow(int subnetId, int deviceId, int channel)
{
    // The reading of the homepage box, the clash check before a save and the save itself build the
    // row here, so all of them look at the same four keys. Changing a key changes what each of
    // them finds.
    return ProjectRow(QStringLiteral("tbl_project_sensor"))
        .key(QStringLiteral("room_id"), 0)
        .key(QStringLiteral("subnet_id"), subnetId)
        .key(QStringLiteral("device_id"), deviceId)
        .key(QStringLiteral("channel"), channel);
}

// 1 gives Disconnect, 2 gives Disable, and any other value, 0 included, gives Connect. A free
// function has no tr of its own, so the page's translation context is borrowed.
QString stateText(int value)
{
    return value == 1 ? DryInputSecurityPage::tr("Disconnect")
                      : value == 2 ? DryInputSecurityPage::tr("Disable") : DryInputSecurityPage::tr("Connect");
}

} // namespace

bool DryInputSecurityPage::Setting::operator==(const Setting &o) const
{
    // A field added to Setting has to be added here too, or two settings that differ only in it
    // compare equal.
    return enabled == o.enabled && normallyOpen == o.normallyOpen && subnetId == o.subnetId && deviceId == o.deviceId
           && area == o.area && zoneType == o.zoneType && modes == o.modes && delay == o.delay;
}

DryInputSecurityPage::DryInputSecurityPage(const Variant &declared, QWidget *parent)
    : DevicePage(parent)
    , sensorTableWidget(new ThreadTableWidget(this))
    , sensorLabel(new ThreadLabel(this))
    , commentEdit(new ThreadLineEdit(this))
    , homepageCheckBox(new ThreadCheckBox(tr("Add To Homepage"), this))
    , checkBoxSecurity(new ThreadCheckBox(tr("Enable Security Function For Above Dry Contact NO."), this))
    , disconnectRadio(new ThreadRadioButton(tr("Disconnect/NO"), this))
    , connectRadio(new ThreadRadioButton(tr("Connect/NC"), this))
    , conditionBox(new ThreadGroupBox(tr("Select Condition"), this))
    , moduleSubnetEdit(new ThreadLineEdit(this))
    , moduleDeviceEdit(new ThreadLineEdit(this))
    , areaCombo(new ThreadComboBox(this))
    , modeCombo(new ThreadComboBox(this))
    , checkBoxDelay(new ThreadCheckBox(tr("Delay"), this))
    , multiplierBox(new ThreadGroupBox(this))
    , pushButtonSecurity(new QPushButton(tr("Save"), this))
    , variant(declared)
{
    nameTabPage(variant.objectName);
    // The left column holds the device selector, the sensor list and, where the variant has one,
    // the status box; the right column holds the setting form. Signals are connected only at the
    // end, so the initial values set on the way run none of this page's slots.
    auto *columns = new QHBoxLayout(this);
    columns->setSpacing(20);
    columns->setSizeConstraint(QLayout::SetNoConstraint);

    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(buildDeviceSelector(), 0, 0);
    auto *sensorBox = new QGroupBox(tr("Sensor"), this);
    (new QVBoxLayout(sensorBox))->addWidget(sensorTableWidget);
    left->addWidget(sensorBox, 1, 0);
    left->setRowStretch(1, 1);
    sensorTableWidget->setColumnCount(3);
    sensorTableWidget->setHorizontalHeaderLabels({tr("SN"), tr("Sensor"), tr("Comment")});
    sensorTableWidget->setColumnWidth(0, 80);
    sensorTableWidget->setColumnWidth(1, 150);
    sensorTableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sensorTableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    sensorTableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    // A contact stands by its place (the row picked and its setting read are
    // kept by row), so the list keeps its order.
    sensorTableWidget->setSortable(false);
    // Without the status box neither the button nor the text field is built here, so shared code
    // such as clearFields tests statusTextEdit before using it.
    if (variant.statusBox) {
        auto *statusBox = new QGroupBox(tr("Status Of Dry Contact"), this);
        auto *statusGrid = new QGridLayout(statusBox);
        pushButtonStatus = new QPushButton(tr("Refresh"), statusBox);
        statusTextEdit = new ThreadTextEdit(statusBox);
        statusTextEdit->setReadOnly(true);
        statusGrid->addWidget(pushButtonStatus, 0, 0, Qt::AlignRight);
        statusGrid->addWidget(statusTextEdit, 1, 0);
        statusGrid->setRowStretch(1, 1);
        left->addWidget(statusBox, 2, 0);
    }

    auto *settingBox = new QGroupBox(tr("Security Setting"), this);
    auto *setting = new QGridLayout(settingBox);
    setting->setSpacing(20);
    auto *commentRow = new QGridLayout;
    sensorLabel->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    sensorLabel->setTextFormat(Qt::PlainText);
    // The cap is in bytes, not characters, and matches the 20 bytes commentText takes from a
    // device's reply.
    TextCut::capUtf8Bytes(commentEdit, 20);
    commentRow->addWidget(sensorLabel, 0, 0);
    commentRow->addWidget(new QLabel(tr("Comment:"), settingBox), 0, 1);
    commentRow->addWidget(commentEdit, 0, 2);
    commentRow->addWidget(homepageCheckBox, 0, 3);
    commentRow->setColumnStretch(4, 1);
    setting->addLayout(commentRow, 0, 0);
    setting->addWidget(checkBoxSecurity, 1, 0);

    auto *trigger = new QGroupBox(tr("Trigger Condition"), settingBox);
    auto *triggerGrid = new QGridLayout(trigger);
    triggerGrid->setSpacing(20);
    auto *conditionRow = new QHBoxLayout(conditionBox);
    conditionRow->addWidget(disconnectRadio);
    conditionRow->addWidget(connectRadio);
    // The explicit group makes the two radios exclude each other, and emptySetting reaches it
    // through radio->group() to lift that rule while it unticks both. The same holds for the zone
    // and multiplier groups below.
    auto *conditionGroup = new QButtonGroup(this);
    conditionGroup->addButton(disconnectRadio, 0);
    conditionGroup->addButton(connectRadio, 1);
    disconnectRadio->QRadioButton::setChecked(true);
    triggerGrid->addWidget(conditionBox, 0, 0);

    auto *module = new QGroupBox(tr("Security Module"), trigger);
    auto *moduleGrid = new QGridLayout(module);
    moduleGrid->addWidget(new QLabel(tr("Subnet ID"), module), 0, 1);
    moduleGrid->addWidget(new QLabel(tr("Device ID"), module), 0, 2);
    moduleGrid->addWidget(new QLabel(tr("Area"), module), 0, 3);
    moduleGrid->addWidget(new QLabel(tr("Security Module:"), module), 1, 0);
    moduleGrid->addWidget(moduleSubnetEdit, 1, 1);
    moduleGrid->addWidget(moduleDeviceEdit, 1, 2);
    moduleGrid->addWidget(areaCombo, 1, 3);
    moduleGrid->setColumnStretch(4, 1);
    moduleGrid->setRowStretch(2, 1);
    // Area numbers start at 1 and item indexes at 0, so area 3 is item 2. showSetting subtracts
    // one and formSetting adds it back.
    for (int area = 1; area <= 8; ++area)
        areaCombo->QComboBox::addItem(QString::number(area));
    triggerGrid->addWidget(module, 1, 0);

    auto *modeBox = new QGroupBox(tr("Select Mode For Using Current Dry Contact"), trigger);
    auto *modeGrid = new QGridLayout(modeBox);
    auto *modeRow = new QGridLayout;
    modeRow->addWidget(new QLabel(tr("Mode:"), modeBox), 0, 0);
    modeRow->addWidget(modeCombo, 0, 1);
    modeRow->setColumnStretch(2, 1);
    // The order matters: index 0 is the 24 hours zone and any index above 0 counts as security
    // mode in comboBoxChange, checkBoxDelay_toggled and withMode. Adding the first item selects it
    // while no slot is connected, so the mode boxes, the delay box and the multipliers are hidden
    // by hand below.
    modeCombo->QComboBox::addItems({tr("24 Hours Active Zone"), tr("Security Mode")});
    modeGrid->addLayout(modeRow, 0, 0);
    // The zone radios and the mode boxes share one cell; one set shows at a time.
    auto *zones = new QWidget(modeBox);
    auto *zoneRow = new QHBoxLayout(zones);
    zoneRow->setContentsMargins(0, 0, 0, 0);
    auto *zoneGroup = new QButtonGroup(this);
    const QString zoneNames[] = {tr("Fire"), tr("Panic"), tr("Current"), tr("Gas"), tr("Salience Emergency")};
    for (int i = 0; i < 5; ++i) {
        zoneRadios[i] = new ThreadRadioButton(zoneNames[i], zones);
        zoneRow->addWidget(zoneRadios[i]);
        zoneGroup->addButton(zoneRadios[i], i);
    }
    zoneRadios[Fire]->QRadioButton::setChecked(true);
    auto *modes = new QWidget(modeBox);
    auto *modesRow = new QHBoxLayout(modes);
    modesRow->setContentsMargins(0, 0, 0, 0);
    const QString modeNames[] = {tr("Vacation"), tr("Away"), tr("Night"), tr("Night With Guest"), tr("Day")};
    for (int i = 0; i < 5; ++i) {
        modeBoxes[i] = new ThreadCheckBox(modeNames[i], modes);
        modesRow->addWidget(modeBoxes[i]);
        modeBoxes[i]->hide();
    }
    // The box was made as a child of the page and moves in with the mode boxes, whose cell it
    // shares. The explicit hide keeps it hidden when its new parent is shown.
    checkBoxDelay->setParent(modes);
    modesRow->addWidget(checkBoxDelay);
    checkBoxDelay->hide();
    modeGrid->addWidget(zones, 1, 0);
    modeGrid->addWidget(modes, 1, 0);
    auto *multipliers = new QHBoxLayout(multiplierBox);
    auto *multiplierGroup = new QButtonGroup(this);
    const char *multiplierNames[] = {"1X", "2X", "4X"};
    for (int i = 0; i < 3; ++i) {
        multiplierRadios[i] = new ThreadRadioButton(QString::fromLatin1(multiplierNames[i]), multiplierBox);
        multipliers->addWidget(multiplierRadios[i]);
        multiplierGroup->addButton(multiplierRadios[i], i);
    }
    multiplierRadios[0]->QRadioButton::setChecked(true);
    multiplierBox->setParent(modeBox);
    modeGrid->addWidget(multiplierBox, 2, 0);
    multiplierBox->hide();
    modeGrid->setRowStretch(3, 1);
    triggerGrid->addWidget(modeBox, 2, 0);
    triggerGrid->setRowStretch(3, 1);
    setting->addWidget(trigger, 2, 0);
    setting->addWidget(pushButtonSecurity, 3, 0, Qt::AlignRight);
    setting->setRowStretch(4, 1);

    columns->addLayout(left, 1);
    columns->addWidget(settingBox, 1);

    addReadStep([this] { return readSensors(); });
    // The job works on jobRow and jobSensor, which captureInputs fills, not on currentRow, which a
    // later pick can change.
    addJob(variant.rowJob, [this] { readSelectedSetting(jobRow, jobSensor); });
    addJob(variant.saveJob, [this] { save(); });

    connect(modeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DryInputSecurityPage::comboBoxChange);
    // The input shown is read again while its setting is not; the form keeps
    // showing the input it was read for until the pick is read.
    declareSelector(
        sensorTableWidget, [this] { return currentRow; }, [this] { return settingRow == currentRow; },
        [this](int row) {
            // selectRow comes before the job starts because it sets currentRow, from which
            // captureInputs takes the row. The other way round the job would read the setting of
            // the input picked before.
            selectRow(row);
            setButtonsBusy(true, false);
            startJob(variant.rowJob);
        });
    connect(pushButtonSecurity, &QPushButton::clicked, this, &DryInputSecurityPage::pushButtonSecurity_clicked);
    connect(checkBoxSecurity, &QCheckBox::toggled, this, &DryInputSecurityPage::checkBoxSecurity_toggled);
    connect(checkBoxDelay, &QCheckBox::toggled, this, &DryInputSecurityPage::checkBoxDelay_toggled);
    for (ThreadLineEdit *edit : {moduleSubnetEdit, moduleDeviceEdit}) {
        ByteEdits::digitsOnly(edit);
        connect(edit, &QLineEdit::textChanged, this, &DryInputSecurityPage::textChanged);
        connect(edit, &QLineEdit::editingFinished, this, &DryInputSecurityPage::editingFinished);
    }
    connect(this, &MyDialog::dlgChanged, this, &DryInputSecurityPage::setDlgChanged);
    // The marks tell the user's changes from values the page filled in. The homepage and comment
    // fields are watched apart from the setting editors because they do not belong to the setting
    // record sent to the device.
    for (QWidget *editor : settingEditors())
        UserMark::watch(editor);
    UserMark::watch(homepageCheckBox);
    UserMark::watch(commentEdit);
}

// Maps a part of the setting record to the widgets that decide its byte. captureInputs calls a
// part touched when one of its widgets carries the user's mark, and keptAsHeld then takes that
// byte from the form. A widget that influences a byte but is left out here would have its change
// replaced by the held byte.
QVector<QWidget *> DryInputSecurityPage::partEditors(int part) const
{
    switch (part) {
    case EnablePart: return {checkBoxSecurity};
    // The trigger byte also says whether security is on.
    case TriggerPart: return {checkBoxSecurity, disconnectRadio, connectRadio};
    case ModulePart: return {moduleSubnetEdit};
    case ModulePart + 1: return {moduleDeviceEdit};
    case ModulePart + 2: return {areaCombo};
    // The mode gives the zone type; the modes and the delay it gives only
    // in security mode, where they show.
    case ModulePart + 3: return {modeCombo, zoneRadios[0], zoneRadios[1], zoneRadios[2], zoneRadios[3], zoneRadios[4]};
    case ModulePart + 4: return withMode({modeBoxes[0], modeBoxes[1], modeBoxes[2], modeBoxes[3], modeBoxes[4]});
    case ModulePart + 5: return withMode({checkBoxDelay, multiplierRadios[0], multiplierRadios[1], multiplierRadios[2]});
    default: return {};
    }
}

// Adds the mode combo to the editors of the modes and delay bytes while security mode is chosen.
// Going from 24 hours to security mode therefore sends both bytes from the form even if no box was
// clicked; going the other way leaves them as held unless one of their own boxes was changed.
QVector<QWidget *> DryInputSecurityPage::withMode(QVector<QWidget *> editors) const
{
    if (modeCombo->currentIndex() > 0)
        editors << modeCombo;
    return editors;
}

// Gives each editor once, in the order of the parts. The mode combo already comes with the zone
// radios, so the addition by withMode is dropped as a duplicate and the list is the same in either
// mode. captureInputs and holdSaved count on that: they pair marks with editors by position,
// possibly at different mode choices.
QVector<QWidget *> DryInputSecurityPage::settingEditors() const
{
    QVector<QWidget *> out;
    for (int part = EnablePart; part <= ModulePart + 5; ++part) {
        for (QWidget *editor : partEditors(part)) {
            if (!out.contains(editor))
                out << editor;
        }
    }
    return out;
}

void DryInputSecurityPage::placeGroup(QGroupBox *group, Column)
{
    // The column passed in is ignored, since the constructor arranges this page's own grid.
    group->show();
}

DryInputSecurityPage::Sensor DryInputSecurityPage::sensorOf(int number, const QString &name) const
{
    // The name tells a motion sensor, not the number: a device that lists only the motion sensor
    // shows it as number 1, while on others number 1 is a dry contact.
    return Sensor{number, name == tr("Motion Sensor")};
}

QString DryInputSecurityPage::commentText(const QByteArray &bytes)
{
    // The buffer starts as zeros and is longer than the 20 bytes at most handed over, so a comment
    // that fills its field still ends in a zero for fromUtf8.
    char buffer[32] = {};
    copyDeviceText(buffer, reinterpret_cast<const uchar *>(bytes.constData()), qMin(bytes.size(), 20), false);
    return QString::fromUtf8(buffer);
}

QByteArray DryInputSecurityPage::moduleFields(const Setting &s)
{
    // This order is the common tail of both record layouts. It has to match readModuleFields and
    // the numbering ModulePart to ModulePart + 5 in partEditors. Each value is cut to its low
    // eight bits.
    const char fields[] = {char(s.subnetId), char(s.deviceId), char(s.area), char(s.zoneType), char(s.modes),
                           char(s.delay)};
    return QByteArray(fields, sizeof fields);
}

void DryInputSecurityPage::readModuleFields(const QByteArray &fields, Setting &s)
{
    // The step through uchar keeps values above 127 positive where char is signed: byte 0xC8 reads
    // as 200, not -56. At least six bytes are needed, and both callers check the size first: nine
    // less the three skipped, or seven less the one skipped.
    const auto at = [&fields](int i) { return int(uchar(fields.at(i))); };
    s.subnetId = at(0);
    s.deviceId = at(1);
    s.area = at(2);
    s.zoneType = at(3);
    s.modes = at(4);
    s.delay = at(5);
}

void DryInputSecurityPage::setDlgChanged()
{
}

void DryInputSecurityPage::comboBoxChange(int index)
{
    // The sender test means that only the combo's own signal has an effect; a direct call changes
    // nothing. An index of -1, which emptySetting sets, leaves the widgets as they were last
    // shown.
    if (sender() != modeCombo || index < 0)
        return;
    for (ThreadRadioButton *radio : zoneRadios)
        radio->setVisible(index == 0);
    for (ThreadCheckBox *box : modeBoxes)
        box->setVisible(index != 0);
    checkBoxDelay->setVisible(index != 0);
    multiplierBox->setVisible(index != 0 && checkBoxDelay->isChecked());
}

void DryInputSecurityPage::checkBoxDelay_toggled(bool checked)
{
    // The multipliers need both security mode and a ticked delay. comboBoxChange applies the same
    // condition from the other side, so the two have to be changed together.
    multiplierBox->setVisible(modeCombo->currentIndex() > 0 && checked);
}

void DryInputSecurityPage::checkBoxSecurity_toggled(bool checked)
{
    setSecurityControlsEnabled(checked);
}

void DryInputSecurityPage::setSecurityControlsEnabled(bool enabled)
{
    // The security check box itself is not in the list, as it has to stay usable to turn the
    // controls on again. The comment and homepage fields are left out too, because they follow
    // whether a setting was read, not whether security is on.
    QList<QWidget *> controls{disconnectRadio, connectRadio, moduleSubnetEdit, moduleDeviceEdit,
                              areaCombo,       modeCombo,    checkBoxDelay};
    for (int i = 0; i < 5; ++i)
        controls << zoneRadios[i] << modeBoxes[i];
    for (ThreadRadioButton *radio : multiplierRadios)
        controls << radio;
    for (QWidget *control : controls)
        control->setEnabled(enabled);
}

void DryInputSecurityPage::textChanged(QString text)
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    // Setting the text emits textChanged again, but 255 is no longer above the limit, so the
    // second pass ends there. Typing 256 shows 255 at once.
    if (edit && text.toInt() > 255)
        edit->setText(QStringLiteral("255"));
}

void DryInputSecurityPage::editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    // The zero is filled in when editing ends and not while typing, so the user can empty the
    // field and enter another number.
    if (edit && edit->text().isEmpty())
        edit->setText(tr("0"));
}

SecuritySettingCodec::Form DryInputSecurityPage::settingForm() const
{
    // Holds pointers to the widgets, not their values. formSetting and showSetting pass the same
    // form to the codec, so both directions work on the same boxes.
    SecuritySettingCodec::Form form;
    form.mode = modeCombo;
    for (int i = 0; i < 5; ++i) {
        form.zones[i] = zoneRadios[i];
        form.modes[i] = modeBoxes[i];
    }
    form.delay = checkBoxDelay;
    for (int i = 0; i < 3; ++i)
        form.multipliers[i] = multiplierRadios[i];
    return form;
}

DryInputSecurityPage::Setting DryInputSecurityPage::formSetting() const
{
    Setting setting;
    setting.enabled = checkBoxSecurity->isChecked();
    setting.normallyOpen = disconnectRadio->isChecked();
    // An empty field converts to 0, and the mask keeps the value within one byte.
    setting.subnetId = moduleSubnetEdit->text().toInt() & 0xFF;
    setting.deviceId = moduleDeviceEdit->text().toInt() & 0xFF;
    // With no item chosen the index is -1 and the area becomes 0. For a device area outside the
    // list, say 12, that 0 does not go out: while the combo is untouched, keptAsHeld puts the 12
    // back.
    setting.area = areaCombo->currentIndex() + 1;
    SecuritySettingCodec::read(settingForm(), setting);
    return setting;
}

void DryInputSecurityPage::showSetting(const Setting &setting)
{
    checkBoxSecurity->setChecked(setting.enabled);
    (setting.normallyOpen ? disconnectRadio : connectRadio)->setChecked(true);
    moduleSubnetEdit->setText(QString::number(setting.subnetId));
    moduleDeviceEdit->setText(QString::number(setting.deviceId));
    // An area no item names (0 among them) is said as read until one is picked.
    const bool named = setting.area >= 1 && setting.area <= areaCombo->count();
    ChoiceReach::showRead(areaCombo, named ? setting.area - 1 : -1, QString::number(setting.area));
    SecuritySettingCodec::show(settingForm(), setting);
    // Called in its own right because toggled is emitted only when the tick changes. If the box
    // already had the value just read, the slot would not run and the controls would keep their
    // old state.
    setSecurityControlsEnabled(setting.enabled);
}

void DryInputSecurityPage::clearFields()
{
    sensorTableWidget->setRowCount(0);
    if (statusTextEdit)
        statusTextEdit->clear();
    commentEdit->clear();
    sensorLabel->clear();
    emptySetting();
}

void DryInputSecurityPage::captureInputs(int job)
{
    const auto cell = [this](int row, int column) {
        const QTableWidgetItem *item = sensorTableWidget->QTableWidget::item(row, column);
        return item ? item->text() : QString();
    };
    // The job's row and sensor are captured for every job. With no row picked the cells give empty
    // text, the number becomes 0, and readSelectedSetting ends without a request.
    jobRow = currentRow;
    jobSensor = sensorOf(cell(currentRow, 0).toInt(), cell(currentRow, 1));
    if (job != variant.saveJob)
        return;
    // From here on the save depends on this snapshot alone, so edits made while it runs do not mix
    // into the record. The marks are stored along with the values, so that afterwards just the
    // changes that were really sent are cleared.
    saveInput.row = currentRow;
    saveInput.sensor = jobSensor;
    saveInput.comment = commentEdit->text();
    saveInput.commentMark = UserMark::serial(commentEdit);
    saveInput.homepage = homepageCheckBox->isChecked();
    saveInput.homepageMark = UserMark::serial(homepageCheckBox);
    saveInput.setting = formSetting();
    saveInput.held = heldRecord;
    saveInput.touched.clear();
    // The list is filled from EnablePart upwards and later indexed by the part number itself, so
    // the enum has to start at 0 and stay without gaps.
    for (int part = EnablePart; part <= ModulePart + 5; ++part) {
        bool touched = false;
        for (QWidget *editor : partEditors(part))
            touched = touched || UserMark::isMarked(editor);
        saveInput.touched << touched;
    }
    saveInput.marks.clear();
    for (QWidget *editor : settingEditors())
        saveInput.marks << UserMark::serial(editor);
}

void DryInputSecurityPage::selectRow(int row)
{
    currentRow = row;
    sensorTableWidget->selectRow(row);
    const QTableWidgetItem *name = sensorTableWidget->QTableWidget::item(row, 1);
    const QTableWidgetItem *comment = sensorTableWidget->QTableWidget::item(row, 2);
    sensorLabel->setText(name ? name->text() : QString());
    commentEdit->setText(comment ? comment->text() : QString());
    // The text just set comes from the table, not from the user. With the mark left standing, the
    // next save would write the comment to the device without the user having typed one.
    UserMark::clear(commentEdit);
    // The condition is hidden for a motion sensor, whose trigger byte does not depend on the two
    // radios.
    conditionBox->setVisible(!name || name->text() != tr("Motion Sensor"));
}

bool DryInputSecurityPage::readSensors()
{
    // The list comes first: for the dry contacts it also fetches the contact count, from which the
    // comment index of each contact is worked out.
    QStringList names;
    if (!listSensors(names))
        return false;
    sensorTableWidget->setRowCount(0);
    // The inputs stand only as a whole list: a comment that does not come
    // leaves none of the rows read before it, and the Save unread.
    WholeListRows whole(sensorTableWidget);
    for (int i = 0; i < names.size(); ++i) {
        QString comment;
        if (!readComment(sensorOf(i + 1, names.at(i)), comment))
            return false;
        sensorTableWidget->insertRow(i);
        sensorTableWidget->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        sensorTableWidget->setItem(i, 1, new QTableWidgetItem(names.at(i)));
        sensorTableWidget->setItem(i, 2, new QTableWidgetItem(comment));
    }
    whole.keep();
    if (names.isEmpty())
        return true;
    // The input chosen before, while it still exists; else the first.
    const int row = jobRow < 0 || jobRow >= names.size() ? 0 : jobRow;
    // The pick is queued ahead of the calls posted by readSelectedSetting, so it takes effect
    // before the form is emptied and filled. With three inputs a former row 2 is kept, while 4 or
    // -1 becomes 0.
    QMetaObject::invokeMethod(this, [this, row] { selectRow(row); }, Qt::QueuedConnection);
    // Row and sensor are passed in as they were worked out here, since the queued selectRow may
    // not have updated currentRow yet.
    return readSelectedSetting(row, sensorOf(row + 1, names.at(row)));
}

bool DryInputSecurityPage::readSelectedSetting(int row, const Sensor &sensor)
{
    // Until this input's setting has been read, the form shows nothing of
    // any input's: a failed read leaves it so.
    QMetaObject::invokeMethod(this, [this] { emptySetting(); }, Qt::QueuedConnection);
    // Having no input to read is not a failure, so the job ends normally with an empty form.
    if (row < 0 || sensor.number < 1)
        return true;
    Setting setting;
    // Cleared first and filled by readSetting once its reply has been accepted, so that the bytes
    // of another input cannot be taken for this one's.
    jobHeldRecord.clear();
    if (!readSetting(sensor, setting))
        return false;
    const QByteArray held = jobHeldRecord;
    // The homepage row stays whatever the device says: only the user's
    // Save of the input off or off the homepage takes it away.
    const bool onHomepage =
        ProjectRowWriter::exists(homepageRow(target().subnetId, target().deviceId, homepageChannel(sensor)));
    // Everything is captured by value, so the queued call does not look at job fields that a later
    // job may have changed. It is posted after the call to emptySetting and so runs after it.
    QMetaObject::invokeMethod(this, [this, row, setting, onHomepage, held] {
        commentEdit->setEnabled(true);
        homepageCheckBox->setEnabled(true);
        checkBoxSecurity->setEnabled(true);
        showSetting(setting);
        homepageCheckBox->setChecked(onHomepage);
        UserMark::clear(homepageCheckBox);
        // Set together with heldRecord, because the two belong together: this is the row those
        // bytes were read for. From here on a save of the row is accepted.
        settingRow = row;
        heldRecord = held;
        // What the form shows now is the device's, not the user's.
        for (QWidget *editor : settingEditors())
            UserMark::clear(editor);
    }, Qt::QueuedConnection);
    return true;
}

void DryInputSecurityPage::emptySetting()
{
    // With -1 no valid row matches, so a save is refused until a read has filled the form. The
    // comment text is left alone here, because selectRow has already put the picked input's
    // comment there.
    settingRow = -1;
    heldRecord.clear();
    homepageCheckBox->setChecked(false);
    checkBoxSecurity->setChecked(false);
    for (ThreadLineEdit *edit : {moduleSubnetEdit, moduleDeviceEdit})
        edit->setText(QString());
    ChoiceReach::showRead(areaCombo, -1, QString());
    modeCombo->setCurrentIndex(-1);
    for (ThreadCheckBox *box : modeBoxes)
        box->setChecked(false);
    checkBoxDelay->setChecked(false);
    // Each radio group with none ticked.
    QVector<ThreadRadioButton *> radios{disconnectRadio, connectRadio};
    radios << QVector<ThreadRadioButton *>(std::begin(zoneRadios), std::end(zoneRadios))
           << QVector<ThreadRadioButton *>(std::begin(multiplierRadios), std::end(multiplierRadios));
    for (ThreadRadioButton *radio : qAsConst(radios)) {
        QButtonGroup *group = radio->group();
        // An exclusive group does not let its ticked button be unticked, so the rule is lifted for
        // the moment of the change and then put back.
        if (group)
            group->setExclusive(false);
        radio->QRadioButton::setChecked(false);
        if (group)
            group->setExclusive(true);
    }
    // Nothing to edit there until a read fills it.
    setSecurityControlsEnabled(false);
    checkBoxSecurity->setEnabled(false);
    homepageCheckBox->setEnabled(false);
    // The comment goes out with the setting's Save, which waits for a read.
    commentEdit->setEnabled(false);
}

// Builds the record to send out of the form's bytes and the held ones. partAt names the part
// behind each offset, with -1 for a byte that always stays fresh, such as the index. If the user
// changed only the device ID from 20 to 30, that one byte comes from the form and the other parts
// keep what the device had, including values the form cannot show.
QByteArray DryInputSecurityPage::keptAsHeld(QByteArray fresh, const std::function<int(int)> &partAt) const
{
    const SaveInput &input = saveInput;
    // Without a held record of the same length there is nothing to match byte for byte, so the
    // form's record goes out as it is.
    if (input.held.size() != fresh.size())
        return fresh;
    for (int offset = 0; offset < fresh.size(); ++offset) {
        const int part = partAt(offset);
        if (part >= 0 && part < input.touched.size() && !input.touched.at(part))
            fresh[offset] = input.held.at(offset);
    }
    return fresh;
}

void DryInputSecurityPage::holdSaved(const QByteArray &record)
{
    // Row and marks are copied now, because the queued call runs later, when saveInput may already
    // belong to another save.
    const int row = saveInput.row;
    const QVector<quint64> marks = saveInput.marks;
    QMetaObject::invokeMethod(this, [this, record, row, marks] {
        // If the form has gone on to another input, its held bytes and marks are not this save's
        // to change.
        if (settingRow != row)
            return;
        heldRecord = record;
        // An edit made while the save ran stays the user's.
        const QVector<QWidget *> editors = settingEditors();
        for (int i = 0; i < editors.size() && i < marks.size(); ++i)
            UserMark::clearIf(editors.at(i), marks.at(i));
    }, Qt::QueuedConnection);
}

// Works in the order comment, setting, project row, and stops at the first failure. An earlier
// step is not undone: a comment already written stays on the device if the setting is then
// refused.
void DryInputSecurityPage::save()
{
    const SaveInput input = saveInput;
    // A comment the user typed goes out, also typed back to what it showed.
    const bool commentWritten = input.commentMark != 0;
    if (commentWritten) {
        if (!writeComment(input.sensor, remarkField(input.comment)))
            return;
        // The mark is cleared right after the comment was accepted, so a failure further down does
        // not make the next save send the same comment again. Text typed in the meantime has a
        // different mark and stays marked.
        const quint64 mark = input.commentMark;
        QMetaObject::invokeMethod(this, [this, mark] { UserMark::clearIf(commentEdit, mark); }, Qt::QueuedConnection);
        sensorTableWidget->setItem(input.row, 2, new QTableWidgetItem(input.comment));
    }
    if (!writeSetting(input.sensor, input.setting))
        return;
    // A tick counts only while security is on. homepageTicked is narrower: the user set the tick
    // since the last read or save, not merely found it there.
    const bool homepage = input.homepage && input.setting.enabled;
    const bool homepageTicked = input.homepageMark != 0 && input.homepage;
    ProjectRow row = homepageRow(target().subnetId, target().deviceId, homepageChannel(input.sensor));
    // The row keeps what the app editor gave it (icon, condition, and
    // its remark and kind unless this save wrote the comment or put it there).
    if (homepageTicked)
        row.owned(QStringLiteral("sensor_type"), variant.sensorType);
    if (commentWritten)
        row.owned(QStringLiteral("sensor_remark"), input.comment);
    row.fresh(QStringLiteral("sensor_type"), variant.sensorType)
        .fresh(QStringLiteral("sensor_remark"), input.comment)
        .freshNumber(QStringLiteral("sensor_id"), [] { return nextFreeSensorId(); })
        .fresh(QStringLiteral("condition"), homepageCondition(input.sensor, input.setting))
        .fresh(QStringLiteral("icon_name"), QStringLiteral("sensor_01"));
    // Off the homepage only by the user's own untick, or security turned off;
    // either takes the homepage row alone, and the input's room rows stay.
    const bool removed = (input.homepageMark != 0 && !input.homepage)
                         || (input.touched.value(EnablePart) && !input.setting.enabled);
    WriteCause cause = WriteCause::save();
    if (removed)
        cause.changed(ProjectThing::of(row).removable());
    if (homepageTicked)
        cause.changed(ProjectThing::of(row).changes(QStringLiteral("sensor_type")));
    if (commentWritten)
        cause.changed(ProjectThing::of(row).changes(QStringLiteral("sensor_remark")));
    // A standing row the user changed nothing of is left as it stands,
    // where the project holds two rows of the input too.
    const bool leftAsItStands = homepage && !homepageTicked && !commentWritten && ProjectRowWriter::exists(row);
    // A row left as it stands counts as written without opening a project write. Otherwise the row
    // is put when it belongs on the homepage, removed when the user took it off, and in the
    // remaining case nothing is changed and the result is true.
    const bool written = leftAsItStands || ProjectRowWriter::write(cause, [&] {
        if (homepage)
            return ProjectRowWriter::put(row) != ProjectRowWriter::Outcome::Failed;
        return !removed || ProjectRowWriter::remove(row);
    });
    // A contact whose security is off is never put on the homepage: a tick
    // over it leaves the box clear where no homepage row stands.
    const bool unticked =
        removed || (written && input.homepage && !input.setting.enabled && !ProjectRowWriter::exists(row));
    const quint64 mark = input.homepageMark;
    QMetaObject::invokeMethod(this, [this, unticked, mark, written] {
        // After a failed project write both the tick and its mark stay, so pressing Save again
        // still knows what the user wanted.
        if (!written)
            return;
        if (unticked)
            homepageCheckBox->setChecked(false);
        UserMark::clearIf(homepageCheckBox, mark);
    }, Qt::QueuedConnection);
    // By now the device has accepted the setting, so the message separates the two results instead
    // of reporting the whole save as failed.
    if (!written) {
        report(ProjectRowWriter::failureText(
            tr("The security setting was saved, but the project could not be updated!")));
        return;
    }
    if (afterSave())
        report(QStringLiteral("Success!"), InfoSuccess);
}

void DryInputSecurityPage::sensorTableWidgetItemClicked(QTableWidgetItem *item)
{
    // A click that carries no item is passed on as row -1.
    pickSelector(sensorTableWidget, item ? item->row() : -1);
}

void DryInputSecurityPage::pushButtonSecurity_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    const int rows = sensorTableWidget->QTableWidget::rowCount();
    // Only a setting that was read for this input is written back to it.
    if (rows == 0 || currentRow < 0 || currentRow >= rows || settingRow != currentRow) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    // An area or mode the combo cannot show goes back as read while untouched.
    const auto touched = [this](int part) {
        for (QWidget *editor : partEditors(part)) {
            if (UserMark::isMarked(editor))
                return true;
        }
        return false;
    };
    // The area is asked for only when nothing can stand in for it: the combo shows neither an item
    // nor a value as read, and there are no held bytes or the user changed the field.
    if (areaCombo->currentIndex() < 0 && !ChoiceReach::saysAsRead(areaCombo)
        && (heldRecord.isEmpty() || touched(ModulePart + 2))) {
        emit signalsMessage(tr("Please select area!"), InfoFailure);
        return;
    }
    // Three parts are tested because zone type, modes and delay all depend on the mode. If one of
    // them was touched, its byte would come from a form that has no mode.
    if (modeCombo->currentIndex() < 0
        && (heldRecord.isEmpty() || touched(ModulePart + 3) || touched(ModulePart + 4) || touched(ModulePart + 5))) {
        emit signalsMessage(tr("Please select mode!"), InfoFailure);
        return;
    }
    // The comment is demanded only when the save would place the input on the homepage, which
    // needs both ticks.
    if (homepageCheckBox->isChecked() && checkBoxSecurity->isChecked() && commentEdit->text().isEmpty()) {
        emit signalsMessage(tr("The comment can not be empty!"), InfoFailure);
        return;
    }
    // A Save that writes the input's homepage row is refused before anything
    // is sent when the project holds two homepage rows of it: which one is
    // meant cannot be told, and both would go on an untick. A room row
    // beside the homepage row is another place, no second row.
    const QTableWidgetItem *number = sensorTableWidget->QTableWidget::item(currentRow, 0);
    const QTableWidgetItem *kind = sensorTableWidget->QTableWidget::item(currentRow, 1);
    // These are the three changes that can lead to writing or removing the homepage row. A save
    // that alters only the trigger or the module fields is not held up by duplicate rows.
    if (UserMark::isMarked(homepageCheckBox) || UserMark::isMarked(commentEdit) || touched(EnablePart)) {
        const Sensor sensor = sensorOf(number ? number->text().toInt() : 0, kind ? kind->text() : QString());
        const QString clash =
            ProjectRows::clash({homepageRow(target().subnetId, target().deviceId, homepageChannel(sensor))});
        if (!clash.isEmpty()) {
            emit signalsMessage(clash, InfoFailure);
            return;
        }
    }
    startSaveJob(variant.saveJob);
}

// --- dry contacts of input modules ----------------------------------------

DryInputSecurityTemplate0::DryInputSecurityTemplate0(QWidget *parent)
    : DryInputSecurityPage({"DryInputSecurityTemplate0", true, 3, 4, 2}, parent)
{
    // Job 2 refreshes the status on its own, so the number has to stay apart from the row and save
    // jobs given in the variant.
    addJob(2, [this] { readContactStatus(); });
    connect(pushButtonStatus, &QPushButton::clicked, this, &DryInputSecurityTemplate0::pushButtonStatus_clicked);
}

void DryInputSecurityTemplate0::pushButtonStatus_clicked()
{
    startJob(2);
}

void DryInputSecurityTemplate0::captureInputs(int job)
{
    // contactCount belongs to the GUI side and jobContactCount to the job. A row or save job does
    // not read the status again, so it needs the count of the last read to address a comment.
    jobContactCount = contactCount;
    DryInputSecurityPage::captureInputs(job);
}

QString DryInputSecurityTemplate0::statusText(const QByteArray &content)
{
    // The first byte is the count n, followed by n trigger conditions and then n states. For the
    // bytes 2, 1, 0, 2, 1, contact 1 has trigger 1 and state 2, contact 2 trigger 0 and state 1.
    // An index past the end gives -1 instead of reading outside the array.
    const int count = content.isEmpty() ? 0 : uchar(content.at(0));
    const auto at = [&content](int i) { return i < content.size() ? int(uchar(content.at(i))) : -1; };
    QString text;
    for (int k = 1; k <= count; ++k)
        text += QString::asprintf("Dry Contact %d,Trigger Condition:%s,Status:%s\r\n", k,
                                  qPrintable(stateText(at(k))), qPrintable(stateText(at(count + k))));
    return text;
}

bool DryInputSecurityTemplate0::readContactStatus()
{
    // Emptied before the request, so a failed read leaves no old status on show.
    statusTextEdit->clear();
    const BusReply reply = call(DigitalInputOps::readContactStatus);
    if (!check(reply, DigitalInputOps::readContactStatus))
        return false;
    // The job's copy is set at once because listSensors and the comment requests use it in the
    // same run. The GUI's copy follows by a queued call, for jobs started later.
    jobContactCount = reply.byte(0);
    QMetaObject::invokeMethod(this, [this, count = jobContactCount] { contactCount = count; }, Qt::QueuedConnection);
    statusTextEdit->append(statusText(reply.content()));
    return true;
}

bool DryInputSecurityTemplate0::listSensors(QStringList &names)
{
    // The status reply is the only source of the number of contacts, so the list cannot be built
    // without it.
    if (!readContactStatus())
        return false;
    for (int k = 1; k <= jobContactCount; ++k)
        names << QString::asprintf("Dry Contact %d", k);
    return true;
}

bool DryInputSecurityTemplate0::readComment(const Sensor &sensor, QString &comment)
{
    const BusOperation read = DigitalInputOps::readContactComment.numbered(sensor.number);
    // The contacts' comments are addressed after as many other indexes as there are contacts: with
    // 4 contacts, contact 2 has index 4 + 2 - 1 = 5. The count must therefore be current before a
    // comment is read or written.
    const BusReply reply = call(read, QByteArray(1, char(jobContactCount + sensor.number - 1)) + char(0));
    if (!reply.ok())
        return check(reply, read);
    comment = commentText(reply.content().mid(2, 20));
    return true;
}

bool DryInputSecurityTemplate0::writeComment(const Sensor &sensor, const QByteArray &field)
{
    const BusOperation write = DigitalInputOps::writeContactComment.numbered(sensor.number);
    return check(call(write, QByteArray(1, char(jobContactCount + sensor.number - 1)) + char(0) + field), write);
}

QByteArray DryInputSecurityTemplate0::settingRecord(int index, const Setting &s)
{
    // 1 stands for normally open, 0 for normally closed and 2 for security off. Contact 1,
    // enabled, normally open, on module 1/20 in area 3 starts with 00 F8 01 01 14 03, followed by
    // zone type, modes and delay, nine bytes in all.
    const char trigger = s.enabled ? (s.normallyOpen ? 1 : 0) : 2;
    return QByteArray(1, char(index)) + char(s.enabled ? 0xF8 : 0xF5) + trigger + moduleFields(s);
}

bool DryInputSecurityTemplate0::settingFromReply(const QByteArray &content, int index, Setting &s)
{
    // Both the length and the index are checked before s is changed, so a rejected reply leaves
    // the caller's setting as it was.
    if (content.size() < 9 || uchar(content.at(0)) != index)
        return false;
    s.enabled = uchar(content.at(1)) == 0xF8;
    // Any value but 0 reads as normally open, so the 2 sent while security is off shows the
    // Disconnect/NO radio ticked.
    s.normallyOpen = content.at(2) != 0;
    readModuleFields(content.mid(3), s);
    return true;
}

bool DryInputSecurityTemplate0::readSetting(const Sensor &sensor, Setting &setting)
{
    const BusOperation read = DigitalInputOps::readSecurity.numbered(sensor.number);
    // The request carries an index from 0, while sensor numbers start at 1.
    BusReply reply = call(read, QByteArray(1, char(sensor.number - 1)));
    // A reply for another contact is a refusal.
    if (reply.ok() && !settingFromReply(reply.content(), sensor.number - 1, setting))
        reply = BusReply(BusReply::Refused);
    if (!check(reply, read))
        return false;
    // The reply after its status is the write's record: index, enable,
    // trigger, module, area, zone type, modes, delay.
    jobHeldRecord = reply.content().left(9);
    return true;
}

bool DryInputSecurityTemplate0::writeSetting(const Sensor &sensor, const Setting &setting)
{
    const BusOperation write = DigitalInputOps::writeSecurity.numbered(sensor.number);
    // Index, enable, trigger (2 while security is off), the module fields.
    const QByteArray record = keptAsHeld(settingRecord(sensor.number - 1, setting), [](int offset) {
        // Offset 0 is the index and stays fresh, 1 is the enable byte, 2 the trigger, and 3 to 8
        // are the six module fields. Turning security on or off touches both the enable and the
        // trigger part, so these two bytes change together.
        return offset == 0 ? -1 : offset == 1 ? EnablePart : offset == 2 ? TriggerPart : ModulePart + offset - 3;
    });
    if (!check(call(write, record), write))
        return false;
    // The record really sent becomes the held one, so the next save compares with what the device
    // has now and not with the older read.
    holdSaved(record);
    return true;
}

// --- motion sensors -------------------------------------------------------

DryInputSecurityTemplate1::DryInputSecurityTemplate1(QWidget *parent)
    : DryInputSecurityPage({"DryInputSecurityTemplate1", false, 2, 3, 1}, parent)
{
}

QStringList DryInputSecurityTemplate1::sensorNames(const DeviceState &device)
{
    // Type 32944 lists only the motion sensor below version 1.15 and all three inputs from then
    // on; the other three types list only the motion sensor at any version.
    const bool sensorOnly = (device.type == 32944 && device.version < 1.15f) || device.type == 32823
                            || device.type == 32831 || device.type == 32834;
    if (sensorOnly)
        return {tr("Motion Sensor")};
    return {tr("Dry Contact 1"), tr("Dry Contact 2"), tr("Motion Sensor")};
}

bool DryInputSecurityTemplate1::listSensors(QStringList &names)
{
    // The names follow from the device's type and version, so this list needs no request and does
    // not fail.
    names = sensorNames(target().state());
    return true;
}

bool DryInputSecurityTemplate1::readComment(const Sensor &sensor, QString &comment)
{
    // Numbered by wire index: the motion sensor reports as the 3rd.
    const BusOperation read = MotionSensorSecurityOps::readComment.numbered(wireIndex(sensor) + 1);
    const BusReply reply = call(read, QByteArray(1, char(wireIndex(sensor))));
    if (!reply.ok())
        return check(reply, read);
    comment = commentText(reply.content().left(20));
    return true;
}

bool DryInputSecurityTemplate1::writeComment(const Sensor &sensor, const QByteArray &field)
{
    const BusOperation write = MotionSensorSecurityOps::writeComment.numbered(sensor.number);
    // The index comes after the comment here, while the dry contact modules take it in front.
    return check(call(write, field + char(wireIndex(sensor))), write);
}

QByteArray DryInputSecurityTemplate1::settingRecord(int index, bool motion, const Setting &s)
{
    // There is no enable byte in this layout; the trigger says it all: 0 for off, 1 for normally
    // open, 2 for normally closed. A motion sensor that is on always gets 2, whatever the hidden
    // radios say.
    const char trigger = !s.enabled ? 0 : (motion || !s.normallyOpen) ? 2 : 1;
    return QByteArray(1, char(index)) + trigger + moduleFields(s) + char(0);
}

bool DryInputSecurityTemplate1::settingFromReply(const QByteArray &content, Setting &s)
{
    if (content.size() < 7)
        return false;
    // The reverse of the trigger byte: 0 is off, anything else on, and only 2 means normally
    // closed. A setting that is off therefore shows the Disconnect/NO radio ticked.
    s.enabled = content.at(0) != 0;
    s.normallyOpen = content.at(0) != 2;
    readModuleFields(content.mid(1), s);
    return true;
}

bool DryInputSecurityTemplate1::readSetting(const Sensor &sensor, Setting &setting)
{
    const BusOperation read = MotionSensorSecurityOps::readSecurity.numbered(sensor.number);
    BusReply reply = call(read, QByteArray(1, char(wireIndex(sensor))));
    // The accepted content starts with the trigger, not an index, so only its length can be
    // tested: one trigger byte and six module fields.
    if (reply.ok() && !settingFromReply(reply.content(), setting))
        reply = BusReply(BusReply::TooShort);
    if (!check(reply, read))
        return false;
    // The write's record: the index, the seven bytes read, a zero.
    jobHeldRecord = QByteArray(1, char(wireIndex(sensor))) + reply.content().left(7) + char(0);
    return true;
}

bool DryInputSecurityTemplate1::writeSetting(const Sensor &sensor, const Setting &setting)
{
    const BusOperation write = MotionSensorSecurityOps::writeSecurity.numbered(sensor.number);
    // Index, trigger (0 while security is off), the module fields, a zero.
    const QByteArray record = keptAsHeld(settingRecord(wireIndex(sensor), sensor.motion, setting), [](int offset) {
        // Offset 1 is the trigger, 2 to 7 are the module fields, and the index and the closing
        // zero stay fresh. EnablePart has no byte of its own here; the security box still counts,
        // because it is also an editor of the trigger part.
        return offset == 0 ? -1 : offset == 1 ? TriggerPart : offset < 8 ? ModulePart + offset - 2 : -1;
    });
    if (!check(call(write, record), write))
        return false;
    holdSaved(record);
    return true;
}
