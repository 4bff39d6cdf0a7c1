/*
 * Builds two tabs on top of SecurityTabPage: one with the delay and console settings and the
 * commands of each alarm action, the other with the bypass entries and their automatic flag. The
 * first mostly declares its blocks, guards and list to the base class and adjusts the offered
 * actions to the device's type and firmware. The second reads one record, shows a range of its
 * entries and keeps all of them in bypassEntries, since a save sends the record whole. Its saves
 * therefore depend on a finished read, which loaded records. Box states are captured for the job,
 * and results go back to the held value through queued calls.
 */
#include "zigbeesecuritytabs.h"

#include "commandtabledialogs.h"
#include "securitydialogs.h"
#include "securityoperations.h"
#include "securitytabs.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

namespace {

// The first action, where the pick falls back when rows go.
constexpr int firstAction = 0xF0;
// These two stand apart from the other actions because showActionTypes and actionForList look for
// them by code.
const SecurityTabPage::Action arming{"ARMING", 0xF9, 4};
const SecurityTabPage::Action disarming{"DISARMING", 0xFA, 5};

// The bypass record after the area: Auto Bypass, then the entries of status,
// subnet ID, device ID and parameter.
namespace BypassRecord {
// One byte seen in two ways: as on or off for the box, and as its plain number for autoBypassHeld,
// so that a byte other than 0 or 1 is not lost.
const Field autoBypass = Field::flag(0);
const Field autoBypassByte = Field::u8(0);
constexpr int firstEntry = 1;
constexpr int entryBytes = ZigbeeSecurityOps::bypassEntries * ZigbeeSecurityOps::bypassEntryLength;
// The order is that of the bytes in an entry, as the values are added to the entry's start.
enum EntryPart { Status, SubnetId, DeviceId, Parameter };
// Entry number (from 1) and its part.
int entryOffset(int number, int part)
{
    // Entry 1 starts at byte 1, right after the flag, so its DeviceId is at 1 + 0 + 2 = 3. Numbers
    // start at 1; a 0 would point in front of the entries.
    return firstEntry + ZigbeeSecurityOps::bypassEntryLength * (number - 1) + part;
}
Field status(int number)
{
    return Field::flag(entryOffset(number, Status));
}
Field entryByte(int number, int part)
{
    return Field::u8(entryOffset(number, part));
}
} // namespace BypassRecord

// A console address names one device: neither 0 nor the broadcast 255.
bool isDeviceAddress(int value)
{
    return value > 0 && value < 255;
}

} // namespace

ZigbeeSecurityBasicDlg::ZigbeeSecurityBasicDlg(QWidget *parent)
    : SecurityTabPage("ZigbeeSecurityBasicDlg", parent)
{
    withoutAreaSelector();
    // Arming and disarming are in the list from the start; showActionTypes takes them out for a
    // device that does not offer them.
    setActions({{"SIREN ON", firstAction, 6}, {"SIREN OFF", 0xF1, 7}, {"MESSAGE SENDING", 0xF2, 18},
                {"BURGLARY ALARM", 0xF3, 28}, {"RESET ALARM", 0xF4, 30}, {"FIRE ALARM", 0xF5, 25},
                {"GAS ALARM", 0xF6, 26}, {"BYPASS ERROR", 0xF7, 16}, {"PANIC", 0xF8, 27}, arming, disarming},
               0);
    // Each setting is saved only after its own read (the block refuses before)
    // and, as on the module, only once the commands were read: a job 1 that
    // stopped short of them leaves both Saves refused.
    const auto commandsRead = [this] { return listRead(); };
    // The order of the two blocks matters: delays() and console() find them as settings 0 and 1,
    // and placeGroup gives the first one the wider share.
    addAreaBlock(SecurityBasicDlg::delaySetting().guard(commandsRead));
    // The guard below finds the widgets by the order of the cells: 0 is the Enable box, 1 the
    // subnet ID, 2 the device ID. The range admits 0 and 255, which the guard accepts for an
    // enabled console just when the device already holds them.
    Block &console = addSetting(Block(tr("Console Address"), ZigbeeSecurityOps::readConsole,
                                      ZigbeeSecurityOps::writeConsole, 4)
                                    .cell(0, 0, Field::flag(0))
                                    .caption(0, 0, tr("Enable"))
                                    .caption(1, 0, tr("Subnet ID:"))
                                    .cell(1, 1, Field::u8(1).range(0, 255))
                                    .caption(2, 0, tr("Device ID:"))
                                    .cell(2, 1, Field::u8(2).range(0, 255)));
    // The guard runs long after this constructor has ended, so it keeps a pointer to the block
    // that was added, not a copy of it.
    Block *address = &console;
    console.guard([this, address, commandsRead] {
        if (!commandsRead())
            return false;
        const auto *enabled = address->widgetAs<QAbstractButton>(0);
        const auto *subnet = address->widgetAs<QLineEdit>(1);
        const auto *device = address->widgetAs<QLineEdit>(2);
        // A console that is switched off needs no valid address, so its save goes on unchecked.
        if (!enabled || !subnet || !device || !enabled->isChecked())
            return true;
        // Only an address the user typed is checked: the one the device holds
        // goes back as it came.
        const QByteArray &held = address->record();
        // The exception holds for a console that is already enabled on the device. Held bytes 1,
        // 255, 5 may go back as 255 and 5; with held bytes 0, 255, 5 the user is switching it on,
        // and 255 is refused.
        if (held.size() >= 3 && held.at(0) != 0 && subnet->text().toInt() == uchar(held.at(1))
            && device->text().toInt() == uchar(held.at(2)))
            return true;
        // An empty or non-numeric text becomes 0 in toInt and is refused here as well.
        if (isDeviceAddress(subnet->text().toInt()) && isDeviceAddress(device->text().toInt()))
            return true;
        emit signalsMessage(tr("Please input subnet id and device id!"), InfoFailure);
        return false;
    });

    ListDeclaration list;
    list.pagedName = QString::fromLatin1(ZigbeeSecurityOps::readCommands);
    list.fixedCount = 1;   // no range: every command of the action
    setList(list);
    listGroup(QString());
    connect(this, &MyDialog::dlgChanged, this, &ZigbeeSecurityBasicDlg::showActionTypes);
}

// The row is made when the first group arrives. An empty row gives that group a stretch of 6, and
// a later one gets 4, whatever column was asked for.
void ZigbeeSecurityBasicDlg::placeGroup(QGroupBox *group, Column)
{
    // The delays and the console address side by side, 6 to 4.
    if (!settingsRow) {
        settingsRow = new QHBoxLayout;
        settingsRow->setSpacing(20);
        outer->addLayout(settingsRow, outer->rowCount(), 0);
    }
    settingsRow->addWidget(group, settingsRow->count() == 0 ? 6 : 4);
}

// The named version itself is included: type 32890 offers the two actions at 1.31 but not at 1.30.
// Types other than these two offer them at any version.
bool ZigbeeSecurityBasicDlg::offersArming(const DeviceState &device)
{
    if (device.type == 32890)
        return device.version >= 1.31f;
    if (device.type == 32935)
        return device.version >= 1.23f;
    return true;
}

// Keeps a read from going out for an action the job's device lacks, even if the list of actions
// still shows it: 0xF9 or 0xFA then becomes 0xF0.
int ZigbeeSecurityBasicDlg::actionForList(int action) const
{
    if ((action == arming.code || action == disarming.code) && !offersArming(target().state()))
        return firstAction;
    return action;
}

void ZigbeeSecurityBasicDlg::showActionTypes()
{
    if (deviceType != 32890 && deviceType != 32935)
        return;
    const bool offered = offersArming(deviceState());
    // Each action is looked up by its code, because removing one shifts the rows after it. An
    // action already in the wanted state is left alone, so repeated calls neither double a row nor
    // remove a wrong one.
    for (const Action &action : {arming, disarming}) {
        int row = -1;
        for (int i = 0; i < actions.size() && row < 0; ++i) {
            if (actions.at(i).code == action.code)
                row = i;
        }
        if (offered && row < 0)
            appendAction(action);
        else if (!offered && row >= 0)
            removeAction(row);
    }
}

void ZigbeeSecurityBasicDlg::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || item->row() < 0 || pressWaitsForJob())
        return;
    // The commands go back under the action they were read for.
    ZigbeeEditFunctionDlg dialog(this);
    // Device, action and table must be set before loadCommandTable, which runs ahead of the dialog
    // itself.
    handDeviceTo(dialog);
    dialog.entryNumber = shownAction();
    dialog.readComplete = shownWhole();
    dialog.srcTable = commandTableWidget;
    dialog.loadCommandTable();
    UserPrompt::exec(dialog);
}

// --- Bypass ---------------------------------------------------------------

ZigbeeSecurityBypassDlg::ZigbeeSecurityBypassDlg(QWidget *parent)
    : SecurityTabPage("ZigbeeSecurityBypassDlg", parent)
    , autoBypassBox(new ThreadCheckBox(this))
    , bypassEntries(ZigbeeSecurityOps::bypassEntries * ZigbeeSecurityOps::bypassEntryLength, '\0')
{
    // bypassEntries already has its full length here, filled with zeros.
    withoutAreaSelector();
    autoBypassBox->setText(tr("Auto Bypass"));
    addSelectWidget(autoBypassBox);
    autoBypassHeld.bind(autoBypassBox);
    commandTableWidget->setColumnCount(5);
    commandTableWidget->setHorizontalHeaderLabels({tr("NO."), tr("Status"), tr("SubID"), tr("DevID"), tr("Prm1")});
    for (int column = 1; column < 4; ++column)
        commandTableWidget->setColumnWidth(column, 150);
    ListDeclaration list;
    list.rangeLabel = tr("Target From");
    list.rangeMaximum = ZigbeeSecurityOps::bypassEntries;
    // One record holds all the entries, so the tab brings its own reader in place of a paged
    // command.
    list.reader = [this] { return readBypass(); };
    setList(list);
    listGroup(tr("When about to arm,this module will be checked if everyone is ok.for example,if windows are "
                 "closed,you can select up to 16 devices for checking."));
    addJob(saveJob, [this] { saveAutoBypass(); });
    // Unlike clicked, toggled also comes when the program changes the box, so the table follows a
    // read as well as the user.
    connect(autoBypassBox, &QAbstractButton::toggled, this, &ZigbeeSecurityBypassDlg::checkBoxAutoBypass_toggled);
    // Only the user's click saves: a read that sets the box does not.
    connect(autoBypassBox, &QAbstractButton::clicked, this, &ZigbeeSecurityBypassDlg::autoBypassClicked);
}

void ZigbeeSecurityBypassDlg::setBusy(bool busy)
{
    // The base class goes first, so that the line after it has the last word on the table.
    SecurityTabPage::setBusy(busy);
    // The entries follow Auto Bypass whether a job runs or not.
    commandTableWidget->setEnabled(!autoBypassBox->isChecked());
}

void ZigbeeSecurityBypassDlg::checkBoxAutoBypass_toggled(bool checked)
{
    commandTableWidget->setEnabled(!checked);
}

void ZigbeeSecurityBypassDlg::autoBypassClicked()
{
    // Before a read there are no entries to send with the flag.
    if (!loaded || pressWaitsForJob(sender()))
        return;
    if (listRead())
        startSaveJob(saveJob);
}

// The save job works from these copies and not from the box, which the user can change while it
// runs. The serial goes back to autoBypassHeld together with the saved flag.
void ZigbeeSecurityBypassDlg::captureInputs(int job)
{
    SecurityTabPage::captureInputs(job);
    jobAutoBypass = autoBypassBox->isChecked();
    jobAutoBypassSerial = autoBypassHeld.serial();
}

void ZigbeeSecurityBypassDlg::clearFields()
{
    SecurityTabPage::clearFields();
    loaded = false;
    // This can emit toggled, which unlocks the table, but not clicked, so clearing the page starts
    // no save.
    autoBypassBox->QCheckBox::setChecked(false);
    autoBypassHeld.clear();
    // The bytes are zeroed and the length is kept.
    bypassEntries.fill('\0');
}

bool ZigbeeSecurityBypassDlg::readBypass()
{
    // Set again as the last step, after the entries are stored. A read that fails leaves it false,
    // which blocks both the save of the flag and the entry dialog.
    loaded = false;
    const BusReply reply = call(ZigbeeSecurityOps::readBypass);
    if (!check(reply, ZigbeeSecurityOps::readBypass))
        return false;
    const QByteArray content = reply.content();
    autoBypassBox->setChecked(BypassRecord::autoBypass.decode(content).toBool());
    // Held once the box shows it.
    const QByteArray held(1, char(BypassRecord::autoBypassByte.decode(content).toInt()));
    QMetaObject::invokeMethod(this, [this, held] { autoBypassHeld.read(held); }, Qt::QueuedConnection);
    // The whole block is kept although the table may show part of it, because a save sends all the
    // entries.
    bypassEntries = content.mid(BypassRecord::firstEntry, BypassRecord::entryBytes);
    const auto at = [&content](int n, int i) { return BypassRecord::entryByte(n, i).decode(content).toInt(); };
    // Numbers outside the record are passed over: a range of 15 to 18 shows entries 15 and 16.
    for (int n = runningFrom(); n <= runningTo(); ++n) {
        if (n < 1 || n > ZigbeeSecurityOps::bypassEntries)
            continue;
        // The row follows from what the table already holds, not from the entry number: in an
        // empty table a range from 5 puts entry 5 in row 0.
        const int row = commandTableWidget->rowCount();
        commandTableWidget->insertRow(row);
        const QStringList texts{QString::number(n),
                                BypassRecord::status(n).decode(content).toBool() ? tr("Enable") : tr("Disable"),
                                QString::number(at(n, BypassRecord::SubnetId)),
                                QString::number(at(n, BypassRecord::DeviceId)),
                                QString::number(at(n, BypassRecord::Parameter))};
        for (int column = 0; column < texts.size(); ++column)
            commandTableWidget->setItem(row, column, new QTableWidgetItem(texts.at(column)));
    }
    loaded = true;
    return true;
}

void ZigbeeSecurityBypassDlg::saveAutoBypass()
{
    const QByteArray flag(1, char(jobAutoBypass ? 1 : 0));
    // Area, flag, entries: for area 1 with the box ticked the record starts with the bytes 1 and
    // 1, followed by the block as last read or saved.
    const QByteArray record = QByteArray(1, char(runningArea())) + flag + bypassEntries;
    if (!check(call(ZigbeeSecurityOps::writeAutoBypass, record), ZigbeeSecurityOps::writeAutoBypass))
        return;
    const quint64 serial = jobAutoBypassSerial;
    // The new flag is noted as held after the gateway accepted it, and on the page's own thread.
    QMetaObject::invokeMethod(this, [this, flag, serial] { autoBypassHeld.saved(flag, serial); }, Qt::QueuedConnection);
    report(QStringLiteral("Success!"), InfoSuccess);
}

void ZigbeeSecurityBypassDlg::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || item->row() < 0 || pressWaitsForJob() || !loaded)
        return;
    ZigbeeBypassCommandDlg dialog(this);
    handDeviceTo(dialog);
    dialog.srcTable = commandTableWidget;
    dialog.areaText = QStringLiteral("1");
    // The flag as held while the user left it alone, else as the box shows it.
    dialog.autoBypass = quint8(autoBypassHeld.outByte(char(autoBypassBox->isChecked() ? 1 : 0)));
    dialog.bypassEntries = bypassEntries;
    dialog.loadCommands();
    UserPrompt::exec(dialog);
    // Taken over only after a save and at the same length, so that a later save of the flag sends
    // these entries in a record of unchanged size.
    if (dialog.saved && dialog.savedBlock.size() == bypassEntries.size())
        bypassEntries = dialog.savedBlock;
}
