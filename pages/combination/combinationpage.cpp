#include "combinationpage.h"
#include "combinationoperations.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "projectids.h"
#include "queryhelpers.h"
#include "selectdevices.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ops = CombinationOperations;

namespace {

constexpr int maxRunningSeconds = 180;
// The project's curtain rows of combined relays.
constexpr int pairCurtainType = 2;

QStringList helpText()
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("CombinationPage", text); };
    return {
        tr("All Kez Relay 4, 6, 8, 12, 20, and 24-channel modules have the curtain combination function. In the "
           "Relay Settings page, go to Combination.\r\n"),
        tr("-\tLink the 2 channels together by checking the linking box.\r\n"),
        tr("-\tSee the Running Time to cut the power after XX seconds.\r\n\n"),
        tr("Running Time:This is the time required for the motor to be able to make the curtain/shade fully open or "
           "close, so the relay channel will turn on during this running time.\r\n\n"),
        tr("It is recommended to set the max running time as the real amount of time that it takes each curtain or "
           "shutter to close or open fully. If you want to disable the running time to make it always use the relay, "
           "you can set the running time to 0.\r\n\n"),
        tr("The Kez Relay 6, 8, 12, 20 and 24-channel modules and the room control modules can have their relays set "
           "in combination to control fan speed (low,med,high).For example, relay channels 1, 2, and 3 can be inter "
           "locked together as FCU Section A, and relay channels 4, 5, and6 can be grouped as FCU Section B, "
           "etc.\r\n\n"),
        tr("To complete this FCU relay setting, please do the following:\r\n"),
        tr("In the Relay Settings, go to the Combination tab. In the Relay Channels for Air Conditioning Control "
           "section, select the relay channels that you want to group together to control the AC fan Speed, such as "
           "Section A to group relay channels 1, 2, and 3 together.\r\n\n"),
        tr("If your relay firmware is new, please disable the FCU logic function if you do not want to use this FCU "
           "as stand-alone without the wall panels.\r\n")};
}

bool overlaps(const QVector<int> &a, const QVector<int> &b)
{
    for (int relay : a) {
        if (b.contains(relay))
            return true;
    }
    return false;
}

} // namespace

CombinationPage::CombinationPage(const Spec &declared, QWidget *parent)
    : DevicePage(parent)
    , spec(declared)
    , acBlock(Ops::keptAcBlockLength, '\0')
{
    setObjectName(spec.objectName);
    setWindowTitle(QStringLiteral("Dialog"));
    resize(400, 300);

    QStringList ids;
    const QString rooms = QStringLiteral("select *from tbl_project_room where room_id >0 order by id asc");
    queryStringList(rooms, QStringLiteral("room_name"), roomNames);
    queryIntTextList(rooms, QStringLiteral("room_id"), ids);
    roomNames.prepend(tr("N/A"));
    roomIds << -1;
    for (const QString &id : qAsConst(ids))
        roomIds << id.toInt();

    const SelectDevices select = buildSelectDevices(this);
    deviceCombo = select.combo;
    helpIcon = select.helpIcon;

    auto *row = new QHBoxLayout(this);
    row->setSpacing(20);
    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(select.group, 0, 0);
    auto *combination = new QGroupBox(tr("Combination"), this);
    auto *grid = new QGridLayout(combination);
    save = new QPushButton(tr("Save"), combination);
    grid->addWidget(save, 0, 1, Qt::AlignRight);
    grid->addWidget(buildMotorGroup(), 1, 0, 1, 2);
    if (spec.acGroups > 0)
        grid->addWidget(buildAcGroup(), 2, 0);
    grid->setRowStretch(3, 1);
    left->addWidget(combination, 1, 0);
    left->setRowStretch(2, 1);
    row->addLayout(left, 2);
    row->addLayout(new QVBoxLayout, 1);

    connect(deviceCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CombinationPage::comboBoxChange);
    connect(save, &QPushButton::clicked, this, &CombinationPage::pushButtonCombination_clicked);
    connect(this, &MyDialog::dlgChanged, this, &CombinationPage::setDlgChanged);
    addSelector(deviceCombo);
    addSelector(save);
    addReadStep([this] { return readMotor(); });
    if (spec.acGroups > 0)
        addReadStep([this] { return readAc(); });
    addJob(2, [this] { saveAll(); });
    clearFields();
    setDlgChanged();
}

CombinationPage::~CombinationPage() = default;

QGroupBox *CombinationPage::buildMotorGroup()
{
    auto *group = new QGroupBox(tr("Relay Channels For Motor Control"), this);
    auto *grid = new QGridLayout(group);
    const QPalette numberPalette = textPaletteForBackground(palette().color(QPalette::Base), 0);
    for (int k = 0; k < spec.pairs; ++k) {
        PairRow pair;
        pair.box = new ThreadCheckBox(group);
        pair.box->QCheckBox::setText(QStringLiteral("C-%1").arg(k + 1));
        pair.relays[0] = new QLabel(group);
        pair.relays[1] = new QLabel(group);
        auto *maxTime = new QLabel(tr("Max.Time"), group);
        pair.seconds = new ThreadSpinBox(group);
        pair.seconds->setRange(0, maxRunningSeconds);
        auto *second = new QLabel(tr("Second"), group);
        auto *number = new QLabel(QStringLiteral("Curtain Position Control NO.%1").arg(spec.curtainBase + k + 1), group);
        number->setPalette(numberPalette);
        auto *nameLabel = new QLabel(tr("Motor Name:"), group);
        pair.name = new ThreadLineEdit(group);
        auto *roomLabel = new QLabel(tr("Room:"), group);
        pair.room = new ThreadComboBox(group);
        for (int i = 0; i < roomIds.size(); ++i)
            pair.room->QComboBox::addItem(roomNames.value(i), roomIds.at(i));
        pair.timeWidgets = {pair.box, pair.relays[0], pair.relays[1], maxTime, pair.seconds, second};
        pair.projectWidgets = {number, nameLabel, pair.name, roomLabel, pair.room};
        int column = 0;
        for (QWidget *widget : pair.timeWidgets + pair.projectWidgets)
            grid->addWidget(widget, k, column++);
        connect(pair.box, &QCheckBox::toggled, this, &CombinationPage::checkBoxMotorControl_toggled);
        pairRows << pair;
    }
    grid->setColumnStretch(11, 1);
    grid->setRowStretch(spec.pairs, 1);
    return group;
}

QGroupBox *CombinationPage::buildAcGroup()
{
    auto *group = new QGroupBox(tr("Relay Channels For Air-Condition Control"), this);
    auto *grid = new QGridLayout(group);
    for (int g = 0; g < spec.acGroups; ++g) {
        GroupRow row;
        row.box = new ThreadCheckBox(group);
        row.box->QCheckBox::setText(QString(QChar('A' + g)));
        grid->addWidget(row.box, g, 0);
        for (int i = 0; i < 3; ++i) {
            row.relays[i] = new QLabel(group);
            grid->addWidget(row.relays[i], g, i + 1);
        }
        connect(row.box, &QCheckBox::toggled, this, &CombinationPage::checkBoxAirControl_toggled);
        groupRows << row;
    }
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(spec.acGroups, 1);
    return group;
}

QByteArray CombinationPage::motorRecord(bool wideMask, const QVector<bool> &enabled, const QVector<int> &seconds)
{
    int mask = 0;
    for (int k = 0; k < enabled.size(); ++k) {
        if (enabled.at(k))
            mask |= 1 << k;
    }
    QByteArray record;
    if (wideMask)
        record.append(char((mask >> 8) & 0xFF));
    record.append(char(mask & 0xFF));
    for (int k = 0; k < enabled.size(); ++k)
        record.append(char(qBound(0, seconds.value(k), maxRunningSeconds)));
    return record;
}

QVector<int> CombinationPage::pairRelays(int pair)
{
    return {2 * pair + 1, 2 * pair + 2};
}

QVector<int> CombinationPage::groupRelays(int group)
{
    return {3 * group + 1, 3 * group + 2, 3 * group + 3};
}

QLabel *CombinationPage::pairLabel(int pair, int relay) const
{
    return pairRows.at(pair).relays[relay];
}

bool CombinationPage::projectRowsFor(const DeviceState &state) const
{
    return !spec.projectRows || spec.projectRows(state);
}

int CombinationPage::pairsFor(const DeviceState &state) const
{
    return spec.activePairs ? qBound(0, spec.activePairs(state), spec.pairs) : spec.pairs;
}

bool CombinationPage::hasProjectRows() const
{
    return projectRowsFor(deviceState());
}

int CombinationPage::activePairs() const
{
    return pairsFor(deviceState());
}

void CombinationPage::updateDeviceList()
{
    fillDeviceCombo(deviceCombo);
}

void CombinationPage::comboBoxChange(int index)
{
    if (sender() == deviceCombo)
        followDeviceCombo(deviceCombo, index);
}

void CombinationPage::setDlgChanged()
{
    const DeviceState state = deviceState();
    const int shift = spec.labelShift ? spec.labelShift(state) : 0;
    const int pairs = pairsFor(state);
    const bool project = projectRowsFor(state);
    const auto channel = [&](int relay) { return QStringLiteral("CH%1").arg(spec.firstChannel - 1 + relay + shift); };
    for (int k = 0; k < pairRows.size(); ++k) {
        const PairRow &pair = pairRows.at(k);
        const QVector<int> relays = pairRelays(k);
        pair.relays[0]->setText(channel(relays.at(0)));
        pair.relays[1]->setText(channel(relays.at(1)));
        for (QWidget *widget : pair.timeWidgets)
            widget->setVisible(k < pairs);
        for (QWidget *widget : pair.projectWidgets)
            widget->setVisible(k < pairs && project);
    }
    for (int g = 0; g < groupRows.size(); ++g) {
        const QVector<int> relays = groupRelays(g);
        for (int i = 0; i < 3; ++i)
            groupRows.at(g).relays[i]->setText(channel(relays.at(i)));
    }
}

void CombinationPage::untickSharing(const QVector<int> &relays, QCheckBox *except)
{
    for (int k = 0; k < pairRows.size(); ++k) {
        QCheckBox *box = pairRows.at(k).box;
        if (box != except && overlaps(relays, pairRelays(k)))
            box->QCheckBox::setChecked(false);
    }
    for (int g = 0; g < groupRows.size(); ++g) {
        QCheckBox *box = groupRows.at(g).box;
        if (box != except && overlaps(relays, groupRelays(g)))
            box->QCheckBox::setChecked(false);
    }
}

void CombinationPage::checkBoxMotorControl_toggled(bool checked)
{
    for (int k = 0; k < pairRows.size(); ++k) {
        const PairRow &pair = pairRows.at(k);
        if (sender() != pair.box)
            continue;
        pair.name->setEnabled(checked);
        pair.room->setEnabled(checked);
        if (checked)
            untickSharing(pairRelays(k), pair.box);
    }
}

void CombinationPage::checkBoxAirControl_toggled(bool checked)
{
    for (int g = 0; g < groupRows.size(); ++g) {
        if (sender() == groupRows.at(g).box && checked)
            untickSharing(groupRelays(g), groupRows.at(g).box);
    }
}

void CombinationPage::clearFields()
{
    for (const PairRow &pair : qAsConst(pairRows)) {
        pair.box->QCheckBox::setChecked(false);
        pair.seconds->QSpinBox::setValue(0);
        pair.name->QLineEdit::clear();
        pair.name->setEnabled(false);
        pair.room->QComboBox::setCurrentIndex(0);
        pair.room->setEnabled(false);
    }
    for (const GroupRow &group : qAsConst(groupRows))
        group.box->QCheckBox::setChecked(false);
    acBlock.fill('\0');
    readDone = false;
}

void CombinationPage::captureInputs(int job)
{
    if (job != 2)
        return;
    inputs = Inputs();
    for (const PairRow &pair : qAsConst(pairRows))
        inputs.pairs << PairInput{pair.box->isChecked(), pair.seconds->value(), pair.name->text(),
                                  pair.room->currentData().isValid() ? pair.room->currentData().toInt() : -1};
    for (const GroupRow &group : qAsConst(groupRows))
        inputs.groups << group.box->isChecked();
}

void CombinationPage::pushButtonCombination_clicked()
{
    if (isThreadRunning())
        return;
    if (!readDone) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    if (hasProjectRows()) {
        for (int k = 0; k < activePairs(); ++k) {
            const PairRow &pair = pairRows.at(k);
            if (pair.box->isChecked() && pair.room->currentData().toInt() >= 0 && pair.name->text().isEmpty()) {
                emit signalsMessage(
                    QString::asprintf("The motor name of channel no.%d can not be empty!", spec.curtainBase + k + 1),
                    InfoFailure);
                return;
            }
        }
    }
    startJob(2);
}

int CombinationPage::roomIndex(int roomId) const
{
    return roomIds.indexOf(roomId);
}

bool CombinationPage::readMotor()
{
    const DeviceState state = jobState();
    const int pairs = pairsFor(state);
    const int maskBytes = spec.wideMask ? 2 : 1;
    BusReply reply = call(Ops::readMotorConfig);
    // A short reply is a failed read: no pair is taken as disabled from it.
    if (reply.ok())
        reply.need(maskBytes + pairs);
    if (!check(reply, Ops::readMotorConfig))
        return false;
    const int mask = spec.wideMask ? reply.byte(0) * 256 + reply.byte(1) : reply.byte(0);
    const bool project = projectRowsFor(state);
    const int subnet = target().subnetId;
    const int device = target().deviceId;
    QVector<int> disabled;
    for (int k = 0; k < pairs; ++k) {
        const PairRow &pair = pairRows.at(k);
        const bool enabled = mask & (1 << k);
        pair.box->setChecked(enabled);
        pair.seconds->setValue(reply.byte(maskBytes + k));
        if (!project)
            continue;
        if (!enabled) {
            disabled << k;
            continue;
        }
        QSqlQuery row = workDatabase.execQuery(
            QStringLiteral("select curtain_remark,room_id from tbl_project_curtain where subnet_id=? and device_id=? "
                           "and switch_no=? and curtain_type=?"),
            {subnet, device, spec.curtainBase + k + 1, pairCurtainType});
        const bool found = row.next();
        pair.name->setText(found ? row.value(0).toString() : QString());
        const int index = roomIndex(found ? row.value(1).toInt() : -1);
        if (index >= 0)
            pair.room->setCurrentIndex(index);
    }
    if (!disabled.isEmpty()) {
        const int base = spec.firstChannel - 1;
        const bool deleted = workDatabase.transaction([&] {
            for (int k : qAsConst(disabled)) {
                const QVector<int> relays = pairRelays(k);
                if (!workDatabase.execDML(QStringLiteral("delete from tbl_project_relay_shutters where subnet_id=? "
                                                         "and device_id=? and close=? and open=?"),
                                          {subnet, device, base + relays.at(0), base + relays.at(1)})
                    || !workDatabase.execDML(QStringLiteral("delete from tbl_project_curtain where subnet_id=? and "
                                                            "device_id=? and switch_no=?"),
                                             {subnet, device, spec.curtainBase + k + 1}))
                    return false;
            }
            return true;
        });
        if (!deleted) {
            report(tr("The project could not be updated!"));
            return false;
        }
    }
    if (spec.acGroups == 0)
        readDone = true;
    return true;
}

bool CombinationPage::readAc()
{
    acBlock.fill('\0');
    const BusReply reply = call(Ops::readAcConfig);
    if (!check(reply, Ops::readAcConfig))
        return false;
    // Bytes the reply does not carry count as zero.
    const QByteArray content = reply.content().left(Ops::keptAcBlockLength);
    acBlock.replace(0, content.size(), content);
    for (int g = 0; g < groupRows.size(); ++g)
        groupRows.at(g).box->setChecked(reply.byte(g) > 0);
    readDone = true;
    return true;
}

bool CombinationPage::writeProjectRows(const Inputs &values)
{
    const int subnet = target().subnetId;
    const int device = target().deviceId;
    const int base = spec.firstChannel - 1;
    return workDatabase.transaction([&] {
        for (int k = 0; k < values.pairs.size(); ++k) {
            const PairInput &pair = values.pairs.at(k);
            const QVector<int> relays = pairRelays(k);
            const int close = base + relays.at(0);
            const int open = base + relays.at(1);
            const int number = spec.curtainBase + k + 1;
            if (!workDatabase.execDML(
                    QStringLiteral("delete from tbl_project_curtain where subnet_id=? and device_id=? and switch_no=?"),
                    {subnet, device, number})
                || !workDatabase.execDML(QStringLiteral("delete from tbl_project_relay_shutters where subnet_id=? and "
                                                        "device_id=? and close=? and open=?"),
                                         {subnet, device, close, open}))
                return false;
            if (!pair.enabled)
                continue;
            if (!workDatabase.execDML(QStringLiteral("insert into tbl_project_relay_shutters(subnet_id,device_id,close,"
                                                     "open) values(?,?,?,?)"),
                                      {subnet, device, close, open}))
                return false;
            if (pair.roomId >= 0
                && !workDatabase.execDML(
                    QStringLiteral("insert into tbl_project_curtain(curtain_id,curtain_type,curtain_remark,subnet_id,"
                                   "device_id,switch_no,switch_no_2,switch_no_3,icon_name,reverse_control,percentage,"
                                   "original_type,version,tuya_id,connect_stop,room_id) "
                                   "values(?,?,?,?,?,?,0,0,'curtain_01',0,0,0,'','',0,?)"),
                    {nextFreeCurtainId(), pairCurtainType, pair.name, subnet, device, number, pair.roomId}))
                return false;
        }
        return true;
    });
}

void CombinationPage::saveAll()
{
    const DeviceState state = jobState();
    const int pairs = pairsFor(state);
    Inputs values = inputs;
    values.pairs.resize(pairs);
    QVector<bool> enabled;
    QVector<int> seconds;
    for (const PairInput &pair : qAsConst(values.pairs)) {
        enabled << pair.enabled;
        seconds << pair.seconds;
    }
    if (!check(call(Ops::writeMotorConfig, motorRecord(spec.wideMask, enabled, seconds)), Ops::writeMotorConfig))
        return;
    if (projectRowsFor(state)) {
        if (!writeProjectRows(values)) {
            report(tr("The project could not be updated!"));
            return;
        }
        for (int k = 0; k < pairs; ++k) {
            if (values.pairs.at(k).enabled)
                continue;
            pairRows.at(k).name->setText(QString());
            pairRows.at(k).room->setCurrentIndex(0);
        }
    }
    if (spec.acGroups > 0) {
        const int zeroFilled = spec.acZeroFilledLength ? spec.acZeroFilledLength(state) : 0;
        QByteArray record = zeroFilled > 0 ? QByteArray(zeroFilled, '\0') : acBlock;
        for (int g = 0; g < values.groups.size(); ++g)
            record[g] = char(values.groups.at(g) ? 1 : 0);
        if (!check(call(Ops::writeAcConfig, record), Ops::writeAcConfig))
            return;
        if (zeroFilled == 0)
            acBlock = record;
    }
    report(QStringLiteral("Success!"), InfoSuccess);
}

bool CombinationPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == helpIcon && event->type() == QEvent::MouseButtonPress)
        UserPrompt::information(this, info, helpText().join(QString()));
    return DevicePage::eventFilter(watched, event);
}
