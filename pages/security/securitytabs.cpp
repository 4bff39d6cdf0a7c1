#include "securitytabs.h"

#include "securitydialogs.h"
#include "securityoperations.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "wholelistrows.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

SecurityTabPage::ListDeclaration commandList(const SecurityOps::CommandList &ops, const QString &label, int maximum = 32)
{
    SecurityTabPage::ListDeclaration list;
    list.readCode = ops.read;
    list.writeCode = ops.write;
    list.rangeLabel = label;
    list.rangeMaximum = maximum;
    return list;
}

// Opens a row dialog of the area shown on table; it writes and copies back itself.
template<typename Dialog>
void openRowDialog(SecurityTabPage *page, QTableWidget *table)
{
    Dialog dialog(page);
    dialog.setDeviceContext(page->subnetId, page->deviceId, page->deviceType, page->info, page->model,
                            page->description);
    dialog.firmwareVersion = page->firmwareVersion;
    dialog.srcTable = table;
    dialog.areaText = QString::number(page->shownArea());
    dialog.initDevice();
    UserPrompt::exec(dialog);
}

} // namespace

// --- Basic ----------------------------------------------------------------

SecurityBasicDlg::SecurityBasicDlg(QWidget *parent)
    : SecurityTabPage("SecurityBasicDlg", parent)
{
    setActions({{"BUZZER ON", 1}, {"BUZZER OFF", 2}, {"EXIT NUZZER 5S LATER", 4}, {"ALARM BUZZER ON", 6},
                {"ALARM BUZZER OFF", 7}, {"SIREN ON", 8}, {"SIREN OFF", 9}, {"FIRE SIREN ON", 12},
                {"FIRE SIREN OFF", 13}},
               1);
    const auto guard = [this] { return listRead(); };
    addAreaBlock(Block(tr("Area Comment"), SecurityOps::readAreaComment, SecurityOps::writeAreaComment, 3)
                     .inOneRow()
                     .field(tr("Area Comment:"), Field::text(1, 20))
                     .field(tr("Enable/Disable"), Field::flag(0))
                     .length(21)
                     .guard(guard));
    addAreaBlock(delaySetting().guard(guard));
    ListDeclaration list = commandList(SecurityOps::basicCommands, QString());
    list.fixedCount = 8;
    setList(list);
    listGroup(QString());
}

Block SecurityBasicDlg::delaySetting()
{
    // After the area: siren delay used and its seconds, entry and exit delay,
    // minutes to reset after an alarm, exit delay restart mode.
    return std::move(Block(tr("Select Action Type (When you are going to arm or alarm,you can use buzzer for help.Please "
                              "set in further acconding to need. At any condition you can set 8 objectives at most.)"),
                           SecurityOps::readDelaySetting, SecurityOps::writeDelaySetting, 3)
                         .cell(0, 0, Field::flag(0))
                         .caption(0, 0, tr("Siren Delay(10~180s)"))
                         .cell(0, 1, Field::u8(1).range(10, 180))
                         .caption(0, 2, tr("Reset After Alarm(1-30m):"))
                         .cell(0, 3, Field::u8(4).range(1, 30))
                         .caption(1, 0, tr("Entry Delay(10-180s):"))
                         .cell(1, 1, Field::u8(2).range(10, 180))
                         .caption(1, 2, tr("Exit Delay(10-180s):"))
                         .cell(1, 3, Field::u8(3).range(10, 180))
                         .cell(1, 4, Field::flag(5))
                         .caption(1, 5, tr("Exit Delay Restart Mode")));
}

// --- Arming ---------------------------------------------------------------

SecurityArmingDlg::SecurityArmingDlg(QWidget *parent)
    : SecurityTabPage("SecurityArmingDlg", parent)
    , modeCombo(new ThreadComboBox(this))
    , pushButtonOk(new QPushButton(tr("Save"), this))
{
    setActions({{"VACATION ARM", 1}, {"AWAY ARM", 2}, {"NIGHT ARM", 3}, {"NIGHT_G ARM", 4}, {"DAY ARM", 5},
                {"DISARM ARM", 6}, {"ERROE ARM", 7}},
               10);
    modeCombo->addItems({tr("Auto Arming"), tr("Auto Disarming")});
    addSelectWidget(new QLabel(tr("Mode:"), this));
    addSelectWidget(modeCombo);
    addSelectWidget(pushButtonOk);
    addSelector(modeCombo);
    const auto guard = [this] { return listRead(); };
    // Entries 1 to 3 arm, 4 to 6 disarm; the mode picks the three shown. An
    // auto-arming entry names exactly one mode (a value of several bits is
    // said as read, no radio ticked), an auto-disarming entry any set of
    // them, also none (a box clicked changes its own bit alone).
    const QVector<Choice> modes{{1, tr("Away")}, {2, tr("Night")}, {4, tr("Night With Guest")}, {8, tr("Day")}};
    const Gate arming = [this](const DeviceState &) { return entryMode == 0; };
    const Gate disarming = [this](const DeviceState &) { return entryMode != 0; };
    for (int row = 0; row < 3; ++row) {
        entries[row] = &addAreaBlock(Block(tr("Delay Setting %1").arg(row + 1), SecurityOps::readArmingEntry,
                                           SecurityOps::writeArmingEntry, saveJob)
                                         .inOneRow()
                                         .field(tr("Auto Arming"), Field::flag(0))
                                         .field(tr("Hour"), Field::u8(1).range(0, 23))
                                         .field(tr("Minute"), Field::u8(2).range(0, 59))
                                         .cell(0, 7, Field::u8(3).choices(modes).shownAs(EditorKind::Radio).gate(arming))
                                         .cell(0, 7, Field::u8(3).choices(modes).shownAs(EditorKind::FlagChecks).gate(disarming))
                                         .length(4)
                                         .readInJob(3)
                                         .guard(guard),
                                     [this, row] { return QByteArray(1, char(entryNumber(row))); });
        // The tab's one Save writes them.
        entries[row]->saveButton()->hide();
    }
    // Job 3: the entries of the mode chosen.
    addJob(3, [this] {
        for (Block *entry : entries) {
            if (!readBlock(*entry))
                return;
        }
    });
    trigger = &addAreaBlock(Block(tr("Trigger Status"), SecurityOps::readTriggerStatus, SecurityOps::writeTriggerStatus,
                                  saveJob)
                                .field(tr("Trigger When Leaving"), Field::invertedFlag(0))
                                .readInJob(2)
                                .gate([this](const DeviceState &) { return currentAction() <= 5; })
                                .guard(guard),
                            [this] { return QByteArray(1, char(currentAction())); });
    trigger->saveButton()->hide();
    // Save: the trigger status of the arming type (types 1 to 5), then the
    // three entries of the mode; a failure ends it, what was written stays.
    addJob(saveJob, [this] {
        QVector<Block *> writes;
        if (savesTrigger)
            writes << trigger;
        for (Block *entry : entries)
            writes << entry;
        if (saveInOrder(writes))
            report(QStringLiteral("Success!"), InfoSuccess);
    });
    setList(commandList(SecurityOps::armingCommands, tr("Arming Target From")));
    listGroup(tr("Different types of arming can set different goals,each type can be set up to 32 targets."));
    showMode(0);
    // Another mode reads its entries; the mode shown picked again reads them
    // again unless each came for the area and mode shown.
    declareSelector(
        modeCombo,
        [this] {
            for (const Block *entry : entries) {
                if (!heldForShownKey(*entry))
                    return false;
            }
            return true;
        },
        [this](int index) {
            showMode(index);
            startJob(3);
        });
    connect(pushButtonOk, &QPushButton::clicked, this, &SecurityArmingDlg::pushButtonOk_clicked);
}

int SecurityArmingDlg::entryNumber(int row) const
{
    return qMax(0, modeCombo->currentIndex()) * 3 + 1 + row;
}

void SecurityArmingDlg::showMode(int index)
{
    entryMode = index;
    for (Block *entry : entries) {
        if (auto *box = entry->widgetAs<QAbstractButton>(0))
            box->setText(index == 0 ? tr("Auto Arming") : tr("Auto Disarming"));
        entry->widget(3)->setVisible(index == 0);
        entry->widget(4)->setVisible(index != 0);
    }
}

void SecurityArmingDlg::pushButtonOk_clicked()
{
    if (!listRead() || pressWaitsForJob(sender()))
        return;
    // What is shown must be what was read for this area, mode and arming type.
    bool read = true;
    for (int row = 0; row < 3; ++row)
        read = read && entries[row]->isRead()
               && entries[row]->key() == QByteArray(1, char(area())) + char(entryNumber(row));
    if (currentAction() <= 5)
        read = read && trigger->isRead() && trigger->key() == QByteArray(1, char(area())) + char(currentAction());
    if (!read) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    startJob(saveJob);
}

void SecurityArmingDlg::captureInputs(int job)
{
    SecurityTabPage::captureInputs(job);
    savesTrigger = currentAction() <= 5;
}

bool SecurityArmingDlg::beforeListRead()
{
    return readBlock(*trigger);
}

void SecurityArmingDlg::actionChanged()
{
    trigger->group()->setVisible(currentAction() <= 5);
}

// --- Alarm ----------------------------------------------------------------

SecurityAlarmDlg::SecurityAlarmDlg(QWidget *parent)
    : SecurityTabPage("SecurityAlarmDlg", parent)
{
    setActions({{"VACATION ALARM", 1}, {"AWAY ALARM", 2}, {"NIGHT ALARM", 3}, {"NIGHT_G ALARM", 4}, {"DAY ALARM", 5},
                {"SIREN ALARM", 6}, {"POWER ALARM", 7}, {"TEMPE ALARM", 8}, {"FIRE ALARM", 9}, {"GAS ALARM", 10},
                {"PANIC ALARM", 11}, {"EMERGENCY ALARM", 12}, {"CURREN ALARM", 13}, {"ALARM RESET", 14}},
               17);
    setList(commandList(SecurityOps::alarmCommands, tr("Alarm Target From")));
    listGroup(tr("Once alarm,the device triggers different goals according to the type of alarm,each type can be "
                 "set."));
}

// --- Advanced -------------------------------------------------------------

SecurityAdvancedDlg::SecurityAdvancedDlg(QWidget *parent)
    : SecurityTabPage("SecurityAdvancedDlg", parent)
    , ninthDefence(new QRadioButton(tr("9th Defence"), this))
    , tenthDefence(new QRadioButton(tr("10th Defence"), this))
{
    // A box per arming mode, each ticked when its bit is set: any set of
    // them, also with bits no mode names, which go as read.
    const QVector<Choice> modes{{1, tr("Vacation")}, {2, tr("Night")}, {4, tr("Away")}, {8, tr("Day")}};
    Block block(tr("When all settings before still can not help you out of danger,you can start the ninth and tenth "
                   "grade level protection,each level can be set to 32 goals."),
                SecurityOps::readDefenceSetting, SecurityOps::writeDefenceSetting, 3);
    for (int line = 0; line < 2; ++line) {
        const QString on = line ? tr("10th line of defence activate after") : tr("9th line of defence activate after");
        const int base = 1 + line * 5;
        block.caption(line * 3, 0, on)
            .cell(line * 3, 1, Field::flag(base))
            .caption(line * 3, 2, tr("M of alarm"))
            .cell(line * 3, 3, Field::u8(base + 1).range(0, 30))
            .caption(line * 3 + 1, 0, tr("When alarm in"))
            .cell(line * 3 + 1, 1, Field::u8(base + 2).choices(modes).shownAs(EditorKind::FlagChecks))
            .caption(line * 3 + 2, 0, on)
            .cell(line * 3 + 2, 1, Field::flag(base + 3))
            .caption(line * 3 + 2, 2, tr("S of panic"))
            .cell(line * 3 + 2, 3, Field::u8(base + 4).range(0, 180));
    }
    // The reply leads with a byte the write does not carry.
    block.writeFrom(1).guard([this] { return listRead(); });
    addSetting(block.keyedBy([this] { return QByteArray(1, char(area())); }, false));
    ninthDefence->setChecked(true);
    auto *lines = new QButtonGroup(this);
    lines->addButton(ninthDefence, 0);
    lines->addButton(tenthDefence, 1);
    setList(commandList(SecurityOps::defenceCommands, tr("Target From")));
    listGroup(QString());
    listGrid()->addWidget(ninthDefence, 0, 0);
    listGrid()->addWidget(tenthDefence, 2, 0);
    // The defence line chooses the list read.
    declareSelector(
        lines, [this] { return shownLine == 2 ? 1 : 0; }, [this] { return listShownWhole(); },
        [this](int) { radioButtonAdvanced_clicked(); });
}

int SecurityAdvancedDlg::currentAction() const
{
    return tenthDefence->isChecked() ? 2 : 1;
}

void SecurityAdvancedDlg::radioButtonAdvanced_clicked()
{
    // Without a list read the line shown stays the one the table holds.
    if (!listRead()) {
        (shownLine == 2 ? tenthDefence : ninthDefence)->setChecked(true);
        return;
    }
    shownLine = currentAction();
    startJob(2);
}

// --- Auto dial out --------------------------------------------------------

SecurityAutoDialOutDlg::SecurityAutoDialOutDlg(QWidget *parent)
    : SecurityTabPage("SecurityAutoDialOutDlg", parent)
    , modeCombo(new ThreadComboBox(this))
{
    const auto guard = [this] { return listRead(); };
    addAreaBlock(Block(tr("Auto Dial Target"), SecurityOps::readAutoDialTarget, SecurityOps::writeAutoDialTarget, 4)
                     .inOneRow()
                     .field(tr("Auto Dial Out Target From"), Field::flag(0))
                     .field(QString(), Field::u8(1).range(10, 180))
                     .guard(guard));
    addAreaBlock(Block(tr("SMS Module Address"), SecurityOps::readSmsModule, SecurityOps::writeSmsModule, 4)
                     .field(tr("Subnet ID Of SMS Module:"), Field::u8(0).range(1, 255))
                     .field(tr("Device ID Of SMS Module:"), Field::u8(1).range(1, 255))
                     .guard(guard));
    modeCombo->addItems({tr("VACATION ALARM"), tr("AWAY ALARM"), tr("NIGHT ALARM"), tr("DAY ALARM"), tr("SIREN ALARM"),
                         tr("POWER ALARM"), tr("FIRE ALARM GAS ALARM"), tr("PANIC ALARM"), tr("EMERGENCY ALARM"),
                         tr("CURREN ALARM")});
    addSelectWidget(new QLabel(tr("Mode:"), this));
    addSelectWidget(modeCombo);
    addSelector(modeCombo);
    Block message(tr("Message Module"), SecurityOps::readMessageModule, SecurityOps::writeMessageModule, 4);
    for (int entry = 0; entry < 4; ++entry) {
        const int at = entry * 6;
        message.caption(entry, 0, tr("Message NO"))
            .cell(entry, 1, Field::flag(at))
            .cell(entry, 2, Field::u8(at + 1).range(0, 24))
            .cell(entry, 3, Field::u8(at + 2).range(0, 23))
            .caption(entry, 4, QStringLiteral(":"))
            .cell(entry, 5, Field::u8(at + 3).range(0, 59))
            .caption(entry, 6, tr("To"))
            .cell(entry, 7, Field::u8(at + 4).range(0, 23))
            .caption(entry, 8, QStringLiteral(":"))
            .cell(entry, 9, Field::u8(at + 5).range(0, 59));
    }
    Block *messageBlock = &addAreaBlock(message.readInJob(2).guard(guard),
                 [this] { return QByteArray(1, char(qMax(0, modeCombo->currentIndex()) + 1)); });
    addJob(2, [this, messageBlock] { readBlock(*messageBlock); });
    ListDeclaration list = commandList(SecurityOps::dialOutCommands, tr("Auto Dial Out Target From"), 8);
    list.actionByte = false;
    list.listJob = 3;
    setList(list);
    listGroup(tr("Device can automatically dial and send out sms when needed,automatic dialing can be set up to 8 "
                 "targets."));
    // A mode reads its messages; the mode shown picked again reads them
    // again while they did not come for it.
    declareSelector(
        modeCombo, [this, messageBlock] { return heldForShownKey(*messageBlock); }, [this](int) { startJob(2); });
}

// --- Bypass ---------------------------------------------------------------

SecurityBypassDlg::SecurityBypassDlg(QWidget *parent)
    : SecurityTabPage("SecurityBypassDlg", parent)
{
    Block &block = addSetting(Block(tr("Auto Bypass"), SecurityOps::readAutoBypass, SecurityOps::writeAutoBypass, 3)
                                .field(tr("Auto Bypass"), Field::invertedFlag(2))
                                .writeFrom(2)
                                .guard([this] { return listRead(); })
                                .keyedBy([this] { return QByteArray(1, char(area())) + QByteArray(1, '\0'); }, false));
    autoBypass = block.widgetAs<QAbstractButton>(0);
    commandTableWidget->setColumnCount(5);
    commandTableWidget->setHorizontalHeaderLabels(
        {tr("NO."), tr("Status"), tr("SubID"), tr("DevID"), tr("Prm1")});
    for (int column = 1; column < 4; ++column)
        commandTableWidget->setColumnWidth(column, 150);
    ListDeclaration list;
    list.readCode = SecurityOps::readBypassRecord;
    list.writeCode = SecurityOps::writeBypassRecord;
    list.actionByte = false;
    list.statusFirst = true;
    list.recordOffset = 2;
    list.bypassRecords = true;
    list.rangeLabel = tr("Target From");
    setList(list);
    listGroup(tr("When about to arm,this module will be checked if everyone is ok.for example,if windows are "
                 "closed,you can select up to 32 devices for checking."));
    if (autoBypass)
        connect(autoBypass, &QAbstractButton::toggled, this, [this](bool on) { commandTableWidget->setEnabled(!on); });
}

void SecurityBypassDlg::setBusy(bool busy)
{
    SecurityTabPage::setBusy(busy);
    // The records follow Auto Bypass whether a job runs or not.
    if (autoBypass)
        commandTableWidget->setEnabled(!autoBypass->isChecked());
}

void SecurityBypassDlg::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || pressWaitsForJob())
        return;
    openRowDialog<BypassCommandDlg>(this, commandTableWidget);
}

// --- Vacation -------------------------------------------------------------

SecurityVacationDlg::SecurityVacationDlg(QWidget *parent)
    : SecurityTabPage("SecurityVacationDlg", parent)
    , periodTableWidget(new ThreadTableWidget(this))
    , onList(new QRadioButton(tr("On"), this))
    , offList(new QRadioButton(tr("Off"), this))
{
    periodTableWidget->setColumnCount(4);
    periodTableWidget->setHorizontalHeaderLabels(
        {QStringLiteral("NO."), QStringLiteral("Start Time"), QStringLiteral("End Time"), QStringLiteral("Status")});
    periodTableWidget->setColumnWidth(0, 80);
    periodTableWidget->setColumnWidth(1, 150);
    periodTableWidget->setColumnWidth(2, 150);
    periodTableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A period is its row's place: sorted, a row would show one period while
    // its commands and Saves went to another.
    periodTableWidget->setSortable(false);
    onList->setChecked(true);
    auto *lists = new QButtonGroup(this);
    lists->addButton(onList, 0);
    lists->addButton(offList, 1);
    addReadStep([this] { return readPeriods(); });
    ListDeclaration list;
    list.readCode = SecurityOps::vacationCommands.read;
    list.writeCode = SecurityOps::vacationCommands.write;
    list.statusFirst = true;
    list.recordOffset = 4;
    list.rangeLabel = tr("Vacation Target From");
    setList(list);
    QGroupBox *box = listGroup(tr("In Holiday,you can set 8 time period to automatically start and stop working,each "
                                  "period can be set up to 32 targets."));
    static_cast<QHBoxLayout *>(box->layout())->insertWidget(0, periodTableWidget, 4);
    listGrid()->addWidget(onList, 0, 0);
    listGrid()->addWidget(offList, 2, 0);
    // A period reads its list; the period shown picked again reads it again
    // while that list did not come whole.
    declareSelector(
        periodTableWidget, [this] { return period; }, [this] { return listShownWhole(); },
        [this](int row) {
            period = row;
            setButtonsBusy(true, false);
            startJob(2);
        });
    connect(periodTableWidget, &QTableWidget::itemDoubleClicked, this,
            &SecurityVacationDlg::previewTableWidgetItemDoubleClicked);
    // On or off chooses the period's list read.
    declareSelector(
        lists, [this] { return shownList ? 1 : 0; }, [this] { return listShownWhole(); },
        [this](int) { radioButtonVacation_clicked(); });
}

void SecurityVacationDlg::clearFields()
{
    SecurityTabPage::clearFields();
    periodTableWidget->setRowCount(0);
}

int SecurityVacationDlg::currentAction() const
{
    // Periods are listed 1 to 8 in order; job 1 starts on the first when none was chosen.
    return qMax(period, 0) + 1;
}

int SecurityVacationDlg::currentExtra() const
{
    return offList->isChecked() ? 1 : 0;
}

bool SecurityVacationDlg::readPeriods()
{
    periodTableWidget->setRowCount(0);
    const int area = runningArea();
    // A period that fails leaves none of the periods before it shown.
    WholeListRows whole(periodTableWidget);
    for (int number = 1; number <= 8; ++number) {
        // The period's flag and its two times.
        BusOperation read =
            BusOperation{BusOperation::Reads, QString(), SecurityOps::readVacationPeriod, {}, 2, -1}.replying(7);
        read.timeoutOverride = QString::asprintf("Get %dth Preview Command (Time Out)!", number);
        BusReply reply = call(read, QByteArray(1, char(area)) + char(number));
        if (!reply.ok()) {
            if (reply.state() == BusReply::TooShort)
                reply = BusReply(BusReply::NoReply);
            check(reply, read);
            return false;
        }
        const auto time = [&](int at) {
            return QString::asprintf("%02d:%02d:%02d", reply.byte(at), reply.byte(at + 1), reply.byte(at + 2));
        };
        const int row = periodTableWidget->rowCount();
        if (row < 0)
            return false;
        periodTableWidget->insertRow(row);
        const QStringList texts{QString::number(number), time(1), time(4), reply.byte(0) ? tr("Enable") : tr("Disable")};
        for (int column = 0; column < 4; ++column) {
            auto *cell = new QTableWidgetItem(texts.at(column));
            // The period as its write carries it (area, number, status, start,
            // end): the dialog sends back what the user leaves alone as these.
            if (column == 0)
                cell->setData(TableDialogFrame::heldRecordRole,
                              QByteArray(1, char(area)) + char(number) + reply.content().left(7));
            periodTableWidget->setItem(row, column, cell);
        }
    }
    // The first period, or the one chosen before, is the one whose list is read.
    QMetaObject::invokeMethod(this, [this] {
        if (period < 0 || period >= periodTableWidget->QTableWidget::rowCount())
            period = 0;
        periodTableWidget->selectRow(period);
    }, Qt::QueuedConnection);
    return whole.keep();
}

void SecurityVacationDlg::radioButtonVacation_clicked()
{
    if (period < 0 || !listRead()) {
        if (period < 0)
            listRead();
        (shownList ? offList : onList)->setChecked(true);
        return;
    }
    shownList = currentExtra();
    startJob(2);
}

void SecurityVacationDlg::previewTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || pressWaitsForJob())
        return;
    openRowDialog<VacationCommandDlg>(this, periodTableWidget);
}
