/*
 * Builds a settings page for digital output modules from one declaration: the groups, read steps
 * and save jobs exist as far as the module declares them. Reads and saves run on a worker thread
 * that talks to the bus and posts widget changes back through onGui. A read keeps each record's
 * raw bytes next to what the widgets show, and the mode comes first because the channel rows
 * depend on it. A save works from the snapshot captureInputs takes and lays the user's edits over
 * the held bytes. The mode save then brings the project's light and curtain rows in step.
 */
#include "digitaloutputpage.h"

#include "broadcastsocket.h"
#include "cppsqlite3db.h"
#include "digitaloutputmodediagramctrl.h"
#include "digitaloutputoperations.h"
#include "editedcells.h"
#include "editlistctrl.h"
#include "globals.h"
#include "multilistctrl.h"
#include "projectcurtaintypes.h"
#include "projectids.h"
#include "projectrows.h"
#include "queryhelpers.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "utilities.h"
#include "wholelistrows.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Records = DigitalOutputRecords;
namespace Ops = DigitalOutputOps;

namespace {

// Columns of the channel table and the light table.
enum { NoColumn, NameColumn, CommentColumn, RoomColumn, CurtainTypeColumn };
// Each number column must stay directly after its combo column:
// cellWidgetComboBoxCurrentIndexChanged finds it as column + 1, so 1 leads to 2 (release time) and
// 3 to 4 (specified value). readLightTable fills its rows in this order too.
enum { ChannelColumn, AutoReleaseColumn, ReleaseTimeColumn, BlackOutColumn, SpecifiedColumn };

// The text of a cell without a room, curtain type or release setting. In a Room cell it goes with
// the room id -1, which is what the code tests; the text itself is for display.
QString na()
{
    return QStringLiteral("N/A");
}

// captureInputs recognises the fan row by this text together with the number 70, since a module's
// channel base could give an ordinary channel that number too. Row and test must both take the
// name from here.
QString fanName()
{
    return QObject::tr("FAN");
}

// One of the two curtain types a cell can show. A cell that does not read exactly relaysText()
// counts as this type when the inputs are captured, "N/A" included.
QString motorsText()
{
    return QObject::tr("Motors With Position Feedback");
}

// The Curtain Type cell has no value behind its text: captureInputs compares the cell with this
// string to set the relays flag. The combo entries and the read must therefore use the same
// function.
QString relaysText()
{
    return QObject::tr("Kez Relays/Shutters");
}

// The Auto Release cell is read back by comparing it with this text. Whatever else it shows,
// "Disable" or "N/A", gives a false flag.
QString enableText()
{
    return QObject::tr("Enable");
}

// Stands for a set black out flag. A cell with another text is sent as "to specified value", with
// the number beside it.
QString lastStatusText()
{
    return QObject::tr("To last status before power off");
}

// The table that receives the item through setItem owns it from then on, so callers must not
// delete it or put it in a second cell.
QTableWidgetItem *cell(const QString &text)
{
    return new QTableWidgetItem(text);
}

// What a cell held before a mode pick cleared it: the pick taken back gives
// it back, text, room and the user's mark alike.
constexpr int stashedRole = Qt::UserRole + 0x40;
// The role numbers start well above Qt::UserRole itself, which holds a Room cell's room id, and
// must stay distinct from the held-room roles further down.
constexpr int stashedTextRole = Qt::UserRole + 0x41;
// The copy of the cell's Qt::UserRole value, which is the room id in the Room column.
constexpr int stashedDataRole = Qt::UserRole + 0x42;
// Whether the cell counted as edited by the user when it was stashed.
constexpr int stashedMarkRole = Qt::UserRole + 0x43;

// The first stash wins. Clicking from mode A to B and on to C stashes at B; at C the flag is
// already set, so the copy still holds what the cell showed under A and not the "N/A" that B put
// there. A missing item, such as in a table without the Curtain Type column, is skipped.
void stashCell(QTableWidget *table, int row, int column)
{
    QTableWidgetItem *item = table->item(row, column);
    if (!item || item->data(stashedRole).toBool())
        return;
    item->setData(stashedRole, true);
    item->setData(stashedTextRole, item->text());
    item->setData(stashedDataRole, item->data(Qt::UserRole));
    item->setData(stashedMarkRole, EditedCells::isEdited(table, row, column));
}

// Gives the cell back and lowers the flag, so that the next pick can stash it again. Without a
// stash it does nothing, which lets the mode click call it on rows that were not changed.
void unstashCell(QTableWidget *table, int row, int column)
{
    QTableWidgetItem *item = table->item(row, column);
    if (!item || !item->data(stashedRole).toBool())
        return;
    item->setText(item->data(stashedTextRole).toString());
    item->setData(Qt::UserRole, item->data(stashedDataRole));
    EditedCells::mark(table, row, column, item->data(stashedMarkRole).toBool());
    item->setData(stashedRole, false);
}

// Under a mode code the page cannot name, the room of each row the project
// holds for the channel: {room id, room text} of its light and of the curtain
// it heads, on the Room cell.
constexpr int heldLightRoomRole = Qt::UserRole + 0x44;
// Both held-room roles carry either a list of two, id and text, or an empty list where the project
// has no such row. showHeldRoom tests the size before it uses the list.
constexpr int heldCurtainRoomRole = Qt::UserRole + 0x45;

// Used after a Save: the copy describes a state the device no longer holds. Lowering the flag is
// enough, since unstashCell looks at it first and the next stash overwrites the copied values.
void dropStash(QTableWidget *table, int row, int column)
{
    if (QTableWidgetItem *item = table->item(row, column))
        item->setData(stashedRole, false);
}

// The ids of the device's curtain rows that name the channel as either switch.
QVector<int> curtainIds(int subnet, int device, int channel)
{
    // The channel is bound twice because a curtain names two switches, and a relay curtain has its
    // head channel in the second. The order by id matters: callers take first() as the curtain
    // that is shown and edited.
    QStringList texts;
    queryIntTextList(QStringLiteral("select id from tbl_project_curtain where subnet_id=? and device_id=? and "
                                    "(switch_no=? or switch_no_2=?) order by id"),
                     QStringLiteral("id"), texts, {subnet, device, channel, channel});
    QVector<int> ids;
    for (const QString &text : qAsConst(texts))
        ids << text.toInt();
    return ids;
}

// A curtain row by its id, with the device it is of, as the writer asks of
// every thing a Save names.
ProjectRow curtainById(int subnet, int device, int id)
{
    return ProjectRow(QStringLiteral("tbl_project_curtain"))
        .key(QStringLiteral("id"), id)
        .key(QStringLiteral("subnet_id"), subnet)
        .key(QStringLiteral("device_id"), device);
}

// A channel's light in a room: its first such row by id. A homepage tile of
// the channel (room 0) is the app editor's own thing, neither shown nor
// edited here, also where its id is the lower.
const QString roomLightSql = QStringLiteral("select id,room_id from tbl_project_light where subnet_id=? and "
                                            "device_id=? and channel=? and room_id is not 0 order by id");

// Where a room light stands, the row is keyed by its id, so later writes reach that one row. Where
// none does, the key carries the room clause instead, so that a homepage tile on the same channel
// is not matched as the light. stands may be null if the caller does not need to know.
ProjectRow roomLight(int subnet, int device, int channel, bool *stands = nullptr)
{
    ProjectRow row = ProjectRows::lightRow(subnet, device, channel);
    const QVariantList key{subnet, device, channel};
    const bool found = queryExists(roomLightSql, key);
    if (found)
        row.key(QStringLiteral("id"), queryInt(roomLightSql, QStringLiteral("id"), key));
    else
        row.keyClause(QStringLiteral(" and room_id is not 0"));
    if (stands)
        *stands = found;
    return row;
}

// Names one particular light row, also a homepage tile, which roomLight() leaves out. The mode
// save removes tiles through it.
ProjectRow lightById(int subnet, int device, int channel, int id)
{
    return ProjectRows::lightRow(subnet, device, channel).key(QStringLiteral("id"), id);
}

// Returns -1 where the channel has no light in a room. The query is asked for existence first, so
// that a missing row is not mistaken for a room id.
int roomLightRoom(int subnet, int device, int channel)
{
    const QVariantList key{subnet, device, channel};
    return queryExists(roomLightSql, key) ? queryInt(roomLightSql, QStringLiteral("room_id"), key) : -1;
}

// The name starts as "N/A", so that text is the answer unless the query puts a room name in its
// place.
QString roomText(int roomId)
{
    QString name = QStringLiteral("N/A");
    queryString(QStringLiteral("select room_name from tbl_project_room where room_id=?"), QStringLiteral("room_name"),
                name, {roomId});
    return name;
}

} // namespace

// The entry for code 0, with no row names and no channel parts set. optionOfCode also falls back
// to the option at index 0.
DigitalOutputPage::ModeOption DigitalOutputPage::ModeOption::none()
{
    return wiring(QObject::tr("None"), 0);
}

// With this kind role() makes each channel row a light, and the fan row may hold a room.
DigitalOutputPage::ModeOption DigitalOutputPage::ModeOption::onOff()
{
    ModeOption option;
    option.text = QObject::tr("On/Off Channel");
    option.code = 1;
    option.kind = OnOff;
    return option;
}

// The first channels of such a mode work in pairs, one pair a curtain; channels left over stay
// lights.
DigitalOutputPage::ModeOption DigitalOutputPage::ModeOption::curtain(const QString &text, int code)
{
    ModeOption option;
    option.text = text;
    option.code = code;
    option.kind = Curtains;
    // The number of pairs comes from the mode code, so the code passed here decides which rows
    // role() treats as curtains and how many running times the page shows.
    option.curtains = DigitalOutputRecords::curtainsOfMode(code);
    return option;
}

// The names label the first channel rows in order. A list shorter than the channels is fine:
// channelNames goes on with its own names for the rest. The kind is left as it is by default.
DigitalOutputPage::ModeOption DigitalOutputPage::ModeOption::wiring(const QString &text, int code,
                                                                    const QStringList &names)
{
    ModeOption option;
    option.text = text;
    option.code = code;
    option.names = names;
    return option;
}

// Returns the option itself, so that a declaration can chain several of these calls.
DigitalOutputPage::ModeOption &DigitalOutputPage::ModeOption::withCph()
{
    showsCph = true;
    return *this;
}

DigitalOutputPage::ModeOption &DigitalOutputPage::ModeOption::withAuxRelay()
{
    showsAuxRelay = true;
    return *this;
}

// As soon as one option of a module carries this flag, the HVAC table takes input only under
// options that carry it; see updateModeWidgets.
DigitalOutputPage::ModeOption &DigitalOutputPage::ModeOption::enablingHvacTable()
{
    enablesHvacTable = true;
    return *this;
}

// A gated option starts with its button hidden, and setDlgChanged shows it by the device's state.
// namesCode and optionOfCode pass over it while the gate says no, so its code then counts as one
// the page cannot name.
DigitalOutputPage::ModeOption &DigitalOutputPage::ModeOption::onlyWhen(Gate gate)
{
    offered = std::move(gate);
    return *this;
}

// The declaration is complete when this runs, and the order below counts: the save jobs get their
// numbers before they are added, the groups are built before the reads that fill them, and the
// widgets are set to the unread state last.
DigitalOutputPage::DigitalOutputPage(const Member &member, QWidget *parent)
    : DevicePage(parent)
    , declared(member)
{
    resize(400, 300);
    setWindowTitle(tr("Dialog"));
    auto *page = new QGridLayout(this);
    page->setSpacing(20);
    leftColumn = new QGridLayout;
    leftColumn->setSpacing(20);
    rightColumn = new QGridLayout;
    rightColumn->setSpacing(20);
    page->addLayout(leftColumn, 0, 0);
    page->addLayout(rightColumn, 0, 1);
    page->setColumnStretch(0, 1);
    page->setColumnStretch(1, 1);
    page->setRowStretch(1, 1);

    // The saves are numbered from 2 over the groups the module has.
    int next = 2;
    // The numbers close up over missing groups. A module with On/Off and fan groups but no HVAC
    // and curtains gets Mode 2, On/Off 3 and fan 4, so code must go through jobOf() and not assume
    // a number.
    saveJobs.insert(SaveMode, next++);
    if (declared.onOff != OnOffGroup::None)
        saveJobs.insert(SaveOnOff, next++);
    if (declared.hvac)
        saveJobs.insert(SaveHvac, next++);
    if (declared.curtainSpinBoxes > 0)
        saveJobs.insert(SaveCurtain, next++);
    if (declared.fanBlackOut)
        saveJobs.insert(SaveFan, next++);

    buildSelectGroup();
    buildModeGroup();
    buildOnOffGroup();
    buildHvacGroup();
    buildCurtainGroup();
    buildFanGroup();
    buildDiagramGroup();
    // The stretch sits past the last group, so spare height collects below the groups. addGroup
    // has to move it when it adds another.
    leftColumn->setRowStretch(leftRows + 1, 1);
    rightColumn->setRowStretch(rightRows + 1, 1);

    // First of the steps, since readChannelComments uses the option and the "code is named" flag
    // that this step leaves in jobOption and jobCodeNamed.
    addReadStep([this] { return readMode(); });
    if (declared.cph)
        addReadStep([this] { return readCph(); });
    if (declared.channels > 0)
        addReadStep([this] { return readChannelComments(); });
    if (declared.onOff == OnOffGroup::LightTable)
        addReadStep([this] { return readLightTable(); });
    if (declared.onOff == OnOffGroup::StatusFlag)
        addReadStep([this] { return readOnOffStatus(); });
    if (declared.hvac)
        addReadStep([this] { return readHvac(); });
    if (declared.curtainSpinBoxes > 0)
        addReadStep([this] { return readCurtainTimes(); });
    if (declared.fanBlackOut)
        addReadStep([this] { return readFanSetting(); });

    addJob(jobOf(SaveMode), [this] { saveMode(); });
    // The room lights and curtains of the channels whose rows the Save may
    // write: those edited, and every channel where the mode picked changes
    // the device's.
    addProjectKeys(jobOf(SaveMode), [this] {
        QList<ProjectRow> keys;
        const ModeOption &mode = declared.options.value(inputs.option);
        // Compared with the record that would be sent, not with the checked option's code. If the
        // device holds code 9 and no option has it, option 0 is checked; as the user did not touch
        // the buttons, keptAsHeld gives 9 back and the mode counts as unchanged.
        const bool modeChanged =
            inputs.held[ModeRecord].record != keptAsHeld(ModeRecord, QByteArray(1, char(mode.code)));
        const DeviceState state = deviceState();
        for (int row = 0; row < inputs.rows.size() && row < declared.channels; ++row) {
            const ChannelRow &channel = inputs.rows.at(row);
            if (channel.isFan || !(modeChanged || channel.commentEdited || channel.roomEdited || channel.typeEdited))
                continue;
            const int number = channelNumber(row, state);
            keys << ProjectRows::lightRow(subnetId, deviceId, number).keyClause(QStringLiteral(" and room_id is not 0"));
            // A curtain it heads, by either of its switches.
            if (isHeadPosition(row)) {
                // A curtain can name the channel in either switch column, so each column gets a
                // key of its own.
                for (const char *column : {"switch_no", "switch_no_2"})
                    keys << ProjectRow(QStringLiteral("tbl_project_curtain"))
                                .key(QStringLiteral("subnet_id"), subnetId)
                                .key(QStringLiteral("device_id"), deviceId)
                                .key(QLatin1String(column), number);
            }
        }
        return keys;
    });
    if (saveJobs.contains(SaveOnOff))
        addJob(jobOf(SaveOnOff), [this] { saveOnOff(); });
    if (saveJobs.contains(SaveHvac))
        addJob(jobOf(SaveHvac), [this] { saveHvac(); });
    if (saveJobs.contains(SaveCurtain))
        addJob(jobOf(SaveCurtain), [this] { saveCurtainTimes(); });
    if (saveJobs.contains(SaveFan))
        addJob(jobOf(SaveFan), [this] { saveFanSetting(); });

    // The last call puts the widgets in the state for "nothing read yet", in which the inputs of a
    // record take no input until its read succeeds.
    connect(this, &MyDialog::dlgChanged, this, &DigitalOutputPage::setDlgChanged);
    updateModeWidgets();
}

DigitalOutputPage::~DigitalOutputPage()
{
    // The job works on this page's members: join it before they go.
    threadStop();
}

// Takes the next free row and leaves the stretch alone. The constructor sets the stretch once
// after its last group; later additions go through addGroup.
void DigitalOutputPage::placeLeft(QGroupBox *group)
{
    leftColumn->addWidget(group, leftRows++, 0);
}

// Moves the stretch along with the new group. With three groups in rows 0 to 2 it is on row 4; the
// new group takes row 3 and the stretch goes to row 5. Left on row 4, it would fall to the next
// group added.
void DigitalOutputPage::addGroup(QGroupBox *group)
{
    // Before the stretching row.
    leftColumn->setRowStretch(leftRows + 1, 0);
    placeLeft(group);
    leftColumn->setRowStretch(leftRows + 1, 1);
}

// This version puts the group in the left column whichever column is asked for. The explicit
// show() is needed because Qt does not show a child by itself when it is added to a parent that is
// already visible.
void DigitalOutputPage::placeGroup(QGroupBox *group, Column column)
{
    Q_UNUSED(column)
    addGroup(group);
    group->show();
}

void DigitalOutputPage::buildSelectGroup()
{
    auto *group = new QGroupBox(tr("Select Devices"), this);
    auto *grid = new QGridLayout(group);
    deviceCombo = new ThreadComboBox(group);
    deviceCombo->setEditable(false);
    deviceCombo->setMinimumWidth(200);
    grid->addWidget(new QLabel(tr("Device:"), group), 0, 0);
    grid->addWidget(deviceCombo, 0, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);
    placeLeft(group);
    declareDeviceSelector(deviceCombo);
}

// The button ids are the option indexes, which is what lets checkedOption() use checkedId()
// directly as an index into the declared options. CPH and AUX widgets are made hidden, and
// updateModeWidgets shows them with the options that use them.
void DigitalOutputPage::buildModeGroup()
{
    auto *group = new QGroupBox(tr("Mode"), this);
    auto *outer = new QGridLayout(group);
    auto *options = new QGridLayout;
    outer->addLayout(options, 0, 0);
    modeGroup = new QButtonGroup(this);
    modeGroup->setExclusive(true);
    int auxRow = -1;
    // Finds the first option with an AUX relay before the buttons are made, because the choice of
    // the CPH row below must know which row is taken.
    for (int i = 0; i < declared.options.size() && auxRow < 0; ++i) {
        if (declared.options.at(i).showsAuxRelay)
            auxRow = i;
    }
    // The CPH row stands beside its first option that has no AUX row there.
    int cphRow = -1;
    for (int i = 0; i < declared.options.size(); ++i) {
        auto *button = new ThreadRadioButton(group);
        // The base-class call goes straight to Qt's setter, past a method of the same name in the
        // Thread class. That suits code that runs on the GUI thread, as the building of the page
        // does.
        button->QRadioButton::setText(declared.options.at(i).text);
        modeGroup->addButton(button, i);
        modeButtons << button;
        // A pick of whichever button is noted on the first one, the widget valueWidgets names for
        // the mode. The button joins the list before this line, so first() is there on the first
        // pass too.
        UserMark::watch(button, modeButtons.first());
        // Checking a button while a job runs would rename the rows under it.
        addSelector(button);
        // Each option has its own row or its own column, which is why the save button and the CPH
        // and AUX widgets below work out their place from this flag.
        if (declared.optionsInColumn)
            options->addWidget(button, i, 0);
        else
            options->addWidget(button, 0, i);
        if (declared.options.at(i).showsCph && cphRow < 0 && i != auxRow)
            cphRow = i;
        // Options some modules know only from some firmware wait for its read.
        if (declared.options.at(i).offered)
            button->hide();
        connect(button, &QAbstractButton::clicked, this, &DigitalOutputPage::radioButtonMode_clicked);
    }
    modeSave = new QPushButton(tr("Save"), group);
    // Side by side, Save follows the last option: after four options in columns 0 to 3 it takes
    // column 4. In a column layout with CPH, the label, field and hint use columns 1 to 3, so it
    // is again 4; without CPH it is 1.
    const int saveColumn = !declared.optionsInColumn ? int(modeButtons.size()) : declared.cph ? 4 : 1;
    options->addWidget(modeSave, 0, saveColumn, Qt::AlignRight);
    connect(modeSave, &QPushButton::clicked, this, &DigitalOutputPage::pushButtonMode_clicked);
    if (declared.cph) {
        cphLabel = new ThreadLabel(group);
        cphLabel->QLabel::setText(tr("CPH Time:"));
        cphField = new ThreadLineEdit(group);
        cphHint = new ThreadLabel(group);
        cphHint->QLabel::setText(tr("(1 means continuous opening)"));
        cphHint->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
        // In a column layout the fields stand beside their option, or beside the first one if no
        // row was found and cphRow is still -1. Side by side, they go to the line below the
        // buttons.
        const int row = declared.optionsInColumn ? qMax(cphRow, 0) : 1;
        options->addWidget(cphLabel, row, 1);
        options->addWidget(cphField, row, 2);
        options->addWidget(cphHint, row, 3);
        for (QWidget *widget : {static_cast<QWidget *>(cphLabel), static_cast<QWidget *>(cphField),
                                static_cast<QWidget *>(cphHint)})
            widget->hide();
        UserMark::watch(cphField);
        connect(cphField, &QLineEdit::textChanged, this, &DigitalOutputPage::textChanged);
        connect(cphField, &QLineEdit::editingFinished, this, &DigitalOutputPage::editingFinished);
    }
    // The combo is made only if an option uses the AUX relay. Elsewhere the code tests auxCombo
    // before use, and the mode save then falls back on the AUX byte that was read.
    if (auxRow >= 0) {
        auxLabel = new ThreadLabel(group);
        auxLabel->QLabel::setText(tr("AUX Relay:"));
        auxCombo = new ThreadComboBox(group);
        auxCombo->setEditable(false);
        // The position of an entry is the byte sent to the device: saveMode appends the combo's
        // index, and readCph selects 1 or 2 directly. Reordering the entries would change what is
        // written.
        auxCombo->QComboBox::addItems({tr("NULL"), tr("AUX(*W2) HEAT"), tr("AUX(*Y2) COOL")});
        UserMark::watch(auxCombo);
        const int row = declared.optionsInColumn ? auxRow : 1;
        options->addWidget(auxLabel, row, 1);
        options->addWidget(auxCombo, row, 2);
        auxLabel->hide();
        auxCombo->hide();
    }
    if (declared.optionsInColumn)
        options->setRowStretch(int(modeButtons.size()), 1);

    if (declared.channels > 0) {
        // The Curtain Type column exists only if an option has curtains. The helpers allow for
        // that: setCellText ignores a column past the end, and the stash functions find no item
        // there.
        bool curtains = false;
        for (const ModeOption &option : qAsConst(declared.options))
            curtains = curtains || option.kind == ModeOption::Curtains;
        channelTable = new MultiListCtrl(15);
        channelTable->setParent(group);
        QStringList headers{tr("NO."), tr("Name"), tr("Comment"), tr("Room")};
        if (curtains)
            headers << tr("Curtain Type");
        channelTable->setColumnCount(headers.size());
        channelTable->setHorizontalHeaderLabels(headers);
        // Widths for the columns before the last one. With five headers the loop uses the four
        // values; with four headers it stops after three.
        const int widths[] = {80, 150, 250, 150};
        for (int column = 0; column < headers.size() - 1; ++column)
            channelTable->setColumnWidth(column, widths[column]);
        // Room for the rows of the larger modules without scrolling the page.
        channelTable->setMinimumHeight(220);
        outer->addWidget(channelTable, 1, 0);
        outer->setRowStretch(1, 1);
        addTable(channelTable);
        connect(channelTable, &QTableWidget::itemClicked, this,
                &DigitalOutputPage::channelCommentTableWidgetItemClicked);
        connect(channelTable, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
                &DigitalOutputPage::cellWidgetComboBoxCurrentIndexChanged);
    }
    placeLeft(group);
}

// Builds one of two forms behind the same Save: a single check box for modules whose record is one
// flag, or a table with a row per channel. Other methods test statusFlag and lightTable to tell
// which form is there.
void DigitalOutputPage::buildOnOffGroup()
{
    if (declared.onOff == OnOffGroup::None)
        return;
    auto *group = new QGroupBox(tr("On/Off Channel"), this);
    auto *grid = new QGridLayout(group);
    onOffSave = new QPushButton(tr("Save"), group);
    connect(onOffSave, &QPushButton::clicked, this, &DigitalOutputPage::pushButtonLight_clicked);
    if (declared.onOff == OnOffGroup::StatusFlag) {
        statusFlag = new ThreadCheckBox(group);
        statusFlag->QCheckBox::setText(
            tr("If Powered On Turn The Channel According To Last Status Before Power Off."));
        UserMark::watch(statusFlag);
        grid->addWidget(statusFlag, 0, 0);
        grid->addWidget(onOffSave, 0, 1, Qt::AlignRight);
    } else {
        lightTable = new MultiListCtrl(15);
        lightTable->setParent(group);
        lightTable->setColumnCount(5);
        lightTable->setHorizontalHeaderLabels(
            {tr("Channel"), tr("Auto Release"), tr("Release Time(s)"), tr("Black Out"), tr("Specified Value")});
        // The fourth width is the module's own; the last column gets none here.
        const int widths[] = {100, 120, 120, declared.blackOutWidth};
        for (int column = 0; column < 4; ++column)
            lightTable->setColumnWidth(column, widths[column]);
        grid->addWidget(onOffSave, 0, 0, Qt::AlignRight);
        lightTable->setMinimumHeight(220);
        grid->addWidget(lightTable, 1, 0);
        grid->setRowStretch(2, 1);
        addTable(lightTable);
        connect(lightTable, &QTableWidget::itemClicked, this, &DigitalOutputPage::lightTableWidgetItemClicked);
        connect(lightTable, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
                &DigitalOutputPage::cellWidgetComboBoxCurrentIndexChanged);
    }
    placeLeft(group);
}

// A table with a single row, whose three cells together make up the HVAC record. The row itself
// comes with readHvac, so an empty table means that the record was not read.
void DigitalOutputPage::buildHvacGroup()
{
    if (!declared.hvac)
        return;
    auto *group = new QGroupBox(tr("HVAC"), this);
    auto *grid = new QGridLayout(group);
    hvacSave = new QPushButton(tr("Save"), group);
    connect(hvacSave, &QPushButton::clicked, this, &DigitalOutputPage::pushButtonHVAC_clicked);
    hvacTable = new EditListCtrl(15);
    hvacTable->setParent(group);
    hvacTable->setColumnCount(3);
    hvacTable->setHorizontalHeaderLabels({tr("Mode Protect(m)"), tr("Mode Turn Off(s)"), tr("FAN Turn On(s)")});
    hvacTable->setColumnWidth(0, 150);
    hvacTable->setColumnWidth(1, 150);
    for (int column = 0; column < 3; ++column)
        hvacTable->setColumnEditor(column, 0, 0, 10, 0, 0, 0);
    grid->addWidget(hvacSave, 0, 0, Qt::AlignRight);
    hvacTable->setMinimumHeight(80);
    grid->addWidget(hvacTable, 1, 0);
    grid->setRowStretch(2, 1);
    placeLeft(group);
}

// Spin box k belongs to the curtain of rows 2k and 2k + 1, not to a single channel. They are made
// for the most curtains the module shows, and the mode decides how many can be used.
void DigitalOutputPage::buildCurtainGroup()
{
    if (declared.curtainSpinBoxes <= 0)
        return;
    auto *group = new QGroupBox(tr("Curtain Running Time(Unit Second)"), this);
    curtainGroup = group;
    // A section that only some devices have waits for the firmware read.
    if (declared.curtainSection)
        group->hide();
    auto *outer = new QGridLayout(group);
    auto *inner = new QGridLayout;
    for (int k = 0; k < declared.curtainSpinBoxes; ++k) {
        auto *label = new ThreadLabel(group);
        label->QLabel::setText(tr("Channel %1:").arg(k + 1));
        auto *spin = new ThreadSpinBox(group);
        spin->setRange(0, 180);
        spin->QSpinBox::setValue(0);
        UserMark::watch(spin);
        inner->addWidget(label, k, 0);
        inner->addWidget(spin, k, 1);
        curtainLabels << label;
        curtainSpins << spin;
        // The first box stays visible in each mode, disabled where there is no curtain, so that
        // the group is not left empty. The others appear when the mode has enough curtains.
        if (k > 0) {
            label->hide();
            spin->hide();
        }
    }
    auto *hint = new QLabel(tr("0 = Always Running"), group);
    hint->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    inner->addWidget(hint, 0, 2);
    inner->setColumnStretch(3, 1);
    inner->setRowStretch(declared.curtainSpinBoxes, 1);
    curtainSave = new QPushButton(tr("Save"), group);
    connect(curtainSave, &QPushButton::clicked, this, &DigitalOutputPage::pushButtonCurtain_clicked);
    outer->addLayout(inner, 0, 0);
    outer->addWidget(curtainSave, 0, 1, Qt::AlignRight | Qt::AlignTop);
    outer->setRowStretch(1, 1);
    if (declared.curtainGroupRight)
        rightColumn->addWidget(group, rightRows++, 0);
    else
        placeLeft(group);
}

// Two radios choose between resuming the old level and a fixed one; the level combo can be used
// only with the second. The radios have their own button group, so that they do not interfere with
// other radios of the page.
void DigitalOutputPage::buildFanGroup()
{
    if (!declared.fanBlackOut)
        return;
    auto *group = new QGroupBox(tr("FAN Black Out Setting"), this);
    auto *grid = new QGridLayout(group);
    fanSameLevel = new ThreadRadioButton(group);
    fanSameLevel->QRadioButton::setText(tr("Resume The Same Value As Before Power Off"));
    fanSpecifiedLevel = new ThreadRadioButton(group);
    fanSpecifiedLevel->QRadioButton::setText(tr("Resume The Specified Value"));
    auto *levels = new QButtonGroup(this);
    levels->addButton(fanSameLevel, 0);
    levels->addButton(fanSpecifiedLevel, 1);
    fanSameLevel->QRadioButton::setChecked(true);
    addSelector(fanSameLevel);
    addSelector(fanSpecifiedLevel);
    fanLevel = new ThreadComboBox(group);
    fanLevel->setEditable(false);
    // The read selects an entry through Records::fanLevelIndex and the save turns the index back
    // through Records::fanLevel, so the order of the entries must agree with those two.
    fanLevel->QComboBox::addItems({tr("Off"), tr("Low"), tr("Medium"), tr("High")});
    fanLevel->QComboBox::setEnabled(false);
    UserMark::watch(fanSameLevel);
    // Picks of either radio are noted on the first, because the two together form one value, the
    // first byte of the fan record.
    UserMark::watch(fanSpecifiedLevel, fanSameLevel);
    UserMark::watch(fanLevel);
    fanSave = new QPushButton(tr("Save"), group);
    auto *inner = new QGridLayout;
    auto *label = new ThreadLabel(group);
    label->QLabel::setText(tr("Specified Value:"));
    inner->addWidget(label, 0, 0);
    inner->addWidget(fanLevel, 0, 1);
    inner->setColumnStretch(2, 1);
    inner->setRowStretch(1, 1);
    grid->addWidget(fanSameLevel, 0, 0);
    grid->addWidget(fanSave, 0, 1, Qt::AlignRight);
    grid->addWidget(fanSpecifiedLevel, 1, 0);
    grid->addLayout(inner, 1, 1);
    grid->setRowStretch(2, 1);
    for (ThreadRadioButton *button : {fanSameLevel, fanSpecifiedLevel})
        connect(button, &QAbstractButton::clicked, this, &DigitalOutputPage::radioButtonBlackOut_clicked);
    connect(fanSave, &QPushButton::clicked, this, &DigitalOutputPage::pushButtonBlackOut_clicked);
    placeLeft(group);
}

// A negative diagram number means that the module has none, and then diagram and diagramGroup are
// not made. The group starts hidden; setDlgChanged decides on visibility once the device type is
// known.
void DigitalOutputPage::buildDiagramGroup()
{
    if (declared.diagram < 0)
        return;
    diagramGroup = new ThreadGroupBox(this);
    diagramGroup->QGroupBox::setTitle(tr("Wiring Diagram"));
    auto *box = new QVBoxLayout(diagramGroup);
    diagram = new DigitalOutputModeDiagramCtrl(diagramGroup);
    box->addWidget(diagram);
    diagramGroup->hide();
    rightColumn->addWidget(diagramGroup, rightRows++, 0);
}

// The frame's rules.

DigitalOutputPage::Role DigitalOutputPage::role(int option, int row) const
{
    // The fan row follows the channel rows, so its part is settled by position before the mode is
    // looked at.
    if (row >= declared.channels)
        return Role::Fan;
    const ModeOption &mode = declared.options.value(option);
    switch (mode.kind) {
    case ModeOption::OnOff:
        return Role::Light;
    case ModeOption::Curtains:
        // With two curtains on six channels, rows 0 and 2 are heads, rows 1 and 3 their tails, and
        // rows 4 and 5 stay lights. The head stands for the whole curtain; the tail gets no
        // project row of its own.
        if (row >= 2 * mode.curtains)
            return Role::Light;
        return row % 2 == 0 ? Role::CurtainHead : Role::CurtainTail;
    default:
        return Role::Free;
    }
}

// Tells which rows offer a room to pick. A curtain tail does not, since the room belongs to the
// head's row, and the fan row does so only in On/Off mode.
bool DigitalOutputPage::mayHoldRoom(int option, int row) const
{
    const Role part = role(option, row);
    if (part == Role::Fan)
        return declared.options.value(option).kind == ModeOption::OnOff;
    return part == Role::Light || part == Role::CurtainHead;
}

// The number the bus and the project use, as opposed to the row index. Without a declared base,
// row 0 is channel 1; with a base of 7, row 2 is channel 9.
int DigitalOutputPage::channelNumber(int row, const DeviceState &device) const
{
    return (declared.channelBase ? declared.channelBase(device) : 1) + row;
}

// Gives one name per table row in a fixed order of preference: the option's own names, then the
// curtain words, then the channel number. The fan comes last, where role() expects it, and the
// length of the list sets how many comments are read.
QStringList DigitalOutputPage::channelNames(int option, const DeviceState &device) const
{
    const ModeOption &mode = declared.options.value(option);
    QStringList names;
    for (int row = 0; row < declared.channels; ++row) {
        if (row < mode.names.size()) {
            names << mode.names.at(row);
            continue;
        }
        const Role part = role(option, row);
        if (part == Role::CurtainHead || part == Role::CurtainTail) {
            const QString base = part == Role::CurtainHead ? tr("Curtain Close") : tr("Curtain Open");
            // The number counts curtains, not rows: with two curtains, rows 2 and 3 both give 2 /
            // 2 + 1 and 3 / 2 + 1, which is 2, for "Curtain Close 2" and "Curtain Open 2". A lone
            // curtain goes without a number.
            names << (mode.curtains == 1 ? base : tr("%1 %2").arg(base).arg(row / 2 + 1));
        } else {
            names << QStringLiteral("CH%1").arg(channelNumber(row, device));
        }
    }
    if (declared.fanRow)
        names << fanName();
    return names;
}

// Asks whether the row heads a curtain in some option of the module, whatever mode is checked. If
// the largest mode has three curtains, rows 0, 2 and 4 qualify. This finds curtains the project
// holds even while the device is in another mode.
bool DigitalOutputPage::isHeadPosition(int row) const
{
    int most = 0;
    for (const ModeOption &option : declared.options)
        most = qMax(most, option.curtains);
    return row % 2 == 0 && row < 2 * most;
}

// Takes the state as a parameter so that the GUI can ask with the page's device and a job with its
// target. A module without the group gives false before the gate is called.
bool DigitalOutputPage::hasCurtainSection(const DeviceState &device) const
{
    return curtainGroup && (!declared.curtainSection || declared.curtainSection(device));
}

// A threshold of 0 turns the distinction off. With a threshold of 5, channel 4 gives type 0 and
// channel 5 gives type 1.
int DigitalOutputPage::lightType(int channel) const
{
    return declared.lightTypeOneFrom > 0 && channel >= declared.lightTypeOneFrom ? 1 : 0;
}

// Collects what the project holds for a channel: its room light, its curtains and its homepage
// tiles. saveMode uses it to find what a channel was, and rewriteProject as the basis of its
// changes. Curtains are looked up only for rows that can head one.
DigitalOutputPage::ChannelRows DigitalOutputPage::projectRows(int channel, bool headPosition) const
{
    const int subnet = target().subnetId;
    const int device = target().deviceId;
    bool stands = false;
    const ::ProjectRow light = roomLight(subnet, device, channel, &stands);
    return ChannelRows(light, stands, headPosition ? curtainIds(subnet, device, channel) : QVector<int>(),
                       ProjectRows::homepageTileIds(subnet, device, channel));
}

// The light comes before the curtain on purpose: saveMode takes the first entry when neither the
// device's mode nor the new pick settles what the channel was.
QVector<DigitalOutputPage::Role> DigitalOutputPage::projectRoles(const ChannelRows &rows) const
{
    QVector<Role> roles;
    if (rows.lightStands)
        roles << Role::Light;
    if (!rows.curtains.isEmpty())
        roles << Role::CurtainHead;
    return roles;
}

// Returns the room of the light and that of the curtain, each as {id, text} or as an empty list.
// With several curtains on the channel, the one with the lowest id speaks for them.
QPair<QVariantList, QVariantList> DigitalOutputPage::heldRooms(int channel, bool headPosition) const
{
    const int subnet = target().subnetId;
    const int device = target().deviceId;
    QVariantList light;
    QVariantList curtain;
    const int lightRoom = roomLightRoom(subnet, device, channel);
    if (lightRoom >= 0)
        light = {lightRoom, roomText(lightRoom)};
    const QVector<int> curtains = headPosition ? curtainIds(subnet, device, channel) : QVector<int>();
    if (!curtains.isEmpty()) {
        const int room = queryInt(QStringLiteral("select room_id from tbl_project_curtain where id=?"),
                                  QStringLiteral("room_id"), {curtains.first()});
        curtain = {room, roomText(room)};
    }
    return qMakePair(light, curtain);
}

// Returns -1 for an unread mode and also for a code without an option. optionOfCode alone would
// answer 0 for such a code, and a click on option 0 would then look like a return to the device's
// own mode.
int DigitalOutputPage::heldOption() const
{
    const Held &mode = held[ModeRecord];
    if (!mode.read || mode.record.isEmpty() || !namesCode(uchar(mode.record.at(0)), deviceState()))
        return -1;
    return optionOfCode(uchar(mode.record.at(0)), deviceState());
}

// After a pick changes a row's part, shows the room the project already holds for the new part. A
// room the user edited is left alone, and so is one that is already shown.
void DigitalOutputPage::showHeldRoom(int row, Role part)
{
    QTableWidgetItem *room = channelTable->item(row, RoomColumn);
    if (!room || EditedCells::isEdited(channelTable, row, RoomColumn))
        return;
    // A role of 0 means that this part has no held room; the list below then stays empty and the
    // cell is not touched.
    const int role = part == Role::Light ? heldLightRoomRole : part == Role::CurtainHead ? heldCurtainRoomRole : 0;
    const QVariantList found = role ? room->data(role).toList() : QVariantList();
    if (found.size() != 2 || found.at(0).toInt() == room->data(Qt::UserRole).toInt())
        return;
    // Picked back to the device's mode, the cell shows the read again.
    stashCell(channelTable, row, RoomColumn);
    // No edited mark is set here: the room is the project's, and the save must not take it for the
    // user's choice.
    setRoomCell(row, found.at(1).toString(), found.at(0).toInt());
}

// Looks at option 0 as well, unlike optionOfCode. The two belong together: this one says whether
// the other's 0 is a real match.
bool DigitalOutputPage::namesCode(int code, const DeviceState &state) const
{
    for (const ModeOption &option : declared.options) {
        if (option.code == code && (!option.offered || option.offered(state)))
            return true;
    }
    return false;
}

// The search starts at 1 because 0 is the answer anyway if nothing matches. A result of 0 can thus
// mean the first option or an unknown code, and callers who must tell them apart ask namesCode.
int DigitalOutputPage::optionOfCode(int code, const DeviceState &state) const
{
    for (int i = 1; i < declared.options.size(); ++i) {
        const ModeOption &option = declared.options.at(i);
        if (option.code == code && (!option.offered || option.offered(state)))
            return i;
    }
    return 0;
}

// After clearFields no button is checked and the id is -1; the page then behaves as under option
// 0. The result can therefore be used as an index, but does not prove that a mode was read.
int DigitalOutputPage::checkedOption() const
{
    const int id = modeGroup->checkedId();
    return id >= 0 ? id : 0;
}

// Slots.

void DigitalOutputPage::updateDeviceList()
{
    fillDeviceCombo(deviceCombo);
}

// Settles what depends on the device type or its firmware and not on the mode: the diagram, the
// curtain section and the gated options. For the diagram, the module's declaration decides whether
// the whole group or just the drawing inside it follows.
void DigitalOutputPage::setDlgChanged()
{
    const DeviceState state = deviceState();
    if (diagramGroup) {
        const bool drawn = isModeDiagramDeviceType(deviceType);
        if (declared.diagramGroupShown)
            diagramGroup->setVisible(drawn);
        else
            diagram->setVisible(drawn);
    }
    if (curtainGroup && declared.curtainSection)
        curtainGroup->setVisible(hasCurtainSection(state));
    for (int i = 0; i < modeButtons.size(); ++i) {
        const Gate &offered = declared.options.at(i).offered;
        if (offered)
            modeButtons.at(i)->setVisible(offered(state));
    }
}

// The flag is set first because updateModeWidgets reads it, and that call comes last so that its
// rules decide whatever the base class did to the widgets.
void DigitalOutputPage::setBusy(bool busy)
{
    busyNow = busy;
    DevicePage::setBusy(busy);
    updateModeWidgets();
}

// The one place that brings the widgets in line with the checked option, a running job and what
// has been read. It sets states afresh each time and keeps none of its own, so it can be called
// after whichever of these changes.
void DigitalOutputPage::updateModeWidgets()
{
    const int option = checkedOption();
    const ModeOption &mode = declared.options.value(option);
    // Tables stay disabled while a job fills or sends them.
    const bool idle = !busyNow;
    // What was not read takes no input: no mode of another device, or none,
    // is picked over it; nor does what its Save cannot send (a table or a
    // record it goes with that failed).
    const auto takesInput = [this, idle](Save save) { return idle && saveCanGo(save); };
    for (ThreadRadioButton *button : qAsConst(modeButtons))
        button->QRadioButton::setEnabled(takesInput(SaveMode));
    if (channelTable)
        channelTable->QTableWidget::setEnabled(takesInput(SaveMode));
    for (QWidget *widget : {static_cast<QWidget *>(cphField), static_cast<QWidget *>(auxCombo)}) {
        if (widget)
            widget->setEnabled(takesInput(SaveMode));
    }
    if (fanSameLevel) {
        for (ThreadRadioButton *button : {fanSameLevel, fanSpecifiedLevel})
            button->QRadioButton::setEnabled(takesInput(SaveFan));
        // The combo is only switched off here. Whether it may be on depends on the radios, and
        // radioButtonBlackOut_clicked and readFanSetting take care of that.
        if (!saveCanGo(SaveFan))
            fanLevel->QComboBox::setEnabled(false);
    }
    if (cphLabel) {
        for (QWidget *widget : {static_cast<QWidget *>(cphLabel), static_cast<QWidget *>(cphField),
                                static_cast<QWidget *>(cphHint)})
            widget->setVisible(mode.showsCph);
    }
    if (auxCombo) {
        auxLabel->setVisible(mode.showsAuxRelay);
        auxCombo->setVisible(mode.showsAuxRelay);
    }
    if (statusFlag)
        statusFlag->QCheckBox::setEnabled(mode.kind == ModeOption::OnOff && saveCanGo(SaveOnOff));
    if (hvacTable) {
        // If no option of the module carries the flag, the table does not depend on the mode.
        // Without this test such a module could not edit its HVAC table at all.
        bool followsMode = false;
        for (const ModeOption &each : qAsConst(declared.options))
            followsMode = followsMode || each.enablesHvacTable;
        hvacTable->QTableWidget::setEnabled(takesInput(SaveHvac) && (!followsMode || mode.enablesHvacTable));
    }
    for (int k = 0; k < curtainSpins.size(); ++k) {
        // Under a mode with two curtains, boxes 0 and 1 are enabled and box 2 is hidden.
        const bool enabled = mode.curtains > k;
        curtainSpins.at(k)->QSpinBox::setEnabled(enabled && saveCanGo(SaveCurtain));
        if (k > 0) {
            curtainSpins.at(k)->QSpinBox::setVisible(enabled);
            curtainLabels.at(k)->QLabel::setVisible(enabled);
        }
    }
    if (lightTable) {
        // The table is of use as long as some channel is a light. Two curtains on six channels
        // leave two (4 < 6); three curtains leave none (6 < 6 is false), and the table is
        // disabled.
        const bool lights = mode.kind == ModeOption::OnOff
            || (mode.kind == ModeOption::Curtains && 2 * mode.curtains < declared.channels);
        lightTable->QTableWidget::setEnabled(takesInput(SaveOnOff) && lights);
        if (lights) {
            const int curtainRows = mode.kind == ModeOption::Curtains ? 2 * mode.curtains : 0;
            for (int row = 0; row < lightTable->rowCount(); ++row) {
                for (int column = 0; column < lightTable->columnCount(); ++column) {
                    QTableWidgetItem *item = lightTable->item(row, column);
                    if (!item)
                        continue;
                    const Qt::ItemFlags both = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
                    // Rows of curtain channels lose the two flags and the others get them back,
                    // which is needed when a pick goes from more curtains to fewer. Other flags of
                    // the item stay as they were.
                    item->setFlags(row < curtainRows ? item->flags() & ~both : item->flags() | both);
                }
            }
        }
    }
}

// Takes the mode code and not the option, so that a code the page cannot name still reaches the
// diagram as the device sent it.
void DigitalOutputPage::updateDiagram(int code)
{
    if (diagram && isModeDiagramDeviceType(deviceType))
        diagram->setMode(uchar(declared.diagram), uchar(code));
}

// Shows what the picked mode would mean, without sending anything. Names are replaced, rooms and
// curtain types that no longer fit are put aside, and those that fit again come back. The edited
// marks set here are what the later save goes by.
void DigitalOutputPage::radioButtonMode_clicked()
{
    closeEditors();
    const int option = checkedOption();
    if (channelTable) {
        const QStringList names = channelNames(option, deviceState());
        const bool picksHeld = option == heldOption();
        for (int row = 0; row < channelTable->rowCount(); ++row) {
            if (row < names.size())
                setCellText(channelTable, row, NameColumn, names.at(row));
            // The device's own mode picked back: the cells are what it read.
            if (picksHeld) {
                unstashCell(channelTable, row, RoomColumn);
                unstashCell(channelTable, row, CurtainTypeColumn);
                continue;
            }
            // A room the pick takes away is the user's change of it; picked
            // back, the room is what it was.
            QTableWidgetItem *room = channelTable->item(row, RoomColumn);
            if (!mayHoldRoom(option, row)) {
                // The stash must come before the mark and the "N/A" below, or it would keep the
                // cleared state instead of the one to return to.
                stashCell(channelTable, row, RoomColumn);
                if (room && room->data(Qt::UserRole).toInt() >= 0)
                    EditedCells::mark(channelTable, row, RoomColumn, true);
                setRoomCell(row, na(), -1);
            } else {
                unstashCell(channelTable, row, RoomColumn);
                // The user's earlier content is restored first. The project's room for the new
                // part then replaces it only if the cell is not marked as edited.
                showHeldRoom(row, role(option, row));
            }
            // Just the head of a curtain has a type. On a light or a tail an earlier type is put
            // aside and the cell shows "N/A".
            if (role(option, row) != Role::CurtainHead) {
                stashCell(channelTable, row, CurtainTypeColumn);
                setCellText(channelTable, row, CurtainTypeColumn, na());
            } else {
                unstashCell(channelTable, row, CurtainTypeColumn);
            }
        }
    }
    updateModeWidgets();
    updateDiagram(declared.options.value(option).code);
}

// The level counts only with "specified value", so it can be edited only then.
void DigitalOutputPage::radioButtonBlackOut_clicked()
{
    fanLevel->QComboBox::setEnabled(fanSpecifiedLevel->isChecked());
}

// Makes the item if the cell has none yet, so after the call an item exists in each column the
// table has. Columns past the end are ignored, which serves modules without curtain types.
void DigitalOutputPage::setCellText(MultiListCtrl *table, int row, int column, const QString &text)
{
    if (!table || column >= table->columnCount())
        return;
    if (QTableWidgetItem *item = table->item(row, column))
        item->setText(text);
    else
        table->QTableWidget::setItem(row, column, cell(text));
}

// Text and id of a room must change together: the user sees the one, while the checks and the save
// go by the other. The id -1 stands for no room.
void DigitalOutputPage::setRoomCell(int row, const QString &text, int roomId)
{
    setCellText(channelTable, row, RoomColumn, text);
    // The item is there because setCellText has just made it if it was missing; the Room column
    // exists in each form of this table.
    channelTable->item(row, RoomColumn)->setData(Qt::UserRole, roomId);
}

void DigitalOutputPage::closeEditors()
{
    for (MultiListCtrl *table : {channelTable, lightTable}) {
        if (table)
            table->closeOpenEditors();
    }
}

// The same test as tablesWhole, plus a message to the user. It is meant for clicks; code that
// merely sets widget states uses the silent one.
bool DigitalOutputPage::tablesRead()
{
    const bool read = tablesWhole();
    if (!read)
        emit signalsMessage(notReadYet, InfoFailure);
    return read;
}

// An empty table stands for a failed or missing read, since the read steps clear their table
// before they ask the device. The test covers each table on the page, so one failed table holds
// back the saves of the other groups too.
bool DigitalOutputPage::tablesWhole() const
{
    return (!channelTable || channelTable->rowCount() > 0) && (!lightTable || lightTable->rowCount() > 0)
        && (!hvacTable || hvacTable->rowCount() > 0);
}

// Answers without a message whether a save has what it needs, so that updateModeWidgets can
// disable its inputs beforehand. startSave makes the same tests again and tells the user.
bool DigitalOutputPage::saveCanGo(Save save) const
{
    if (!tablesWhole())
        return false;
    for (Record record : recordsOf(save)) {
        if (!held[record].read)
            return false;
    }
    return true;
}

// A channel with a room must have a comment, because the comment becomes the name of its light or
// curtain row in the project. Ids from 0 up count as a room. The first gap found is reported and
// ends the check.
bool DigitalOutputPage::commentsComplete()
{
    for (int row = 0; row < channelTable->rowCount(); ++row) {
        QTableWidgetItem *room = channelTable->item(row, RoomColumn);
        QTableWidgetItem *comment = channelTable->item(row, CommentColumn);
        // A row that holds no room in the checked mode shows the project's
        // room, which its Save does not set.
        if (!mayHoldRoom(checkedOption(), row))
            continue;
        if (room && room->data(Qt::UserRole).toInt() >= 0 && (!comment || comment->text().isEmpty())) {
            // Taken from the NO. cell and not from the row index, so that the message names the
            // channel as the table does.
            const int number = channelTable->item(row, NoColumn)->text().toInt();
            emit signalsMessage(QString::asprintf("The comment of channel no.%d can not be empty!", number),
                                InfoFailure);
            return false;
        }
    }
    return true;
}

// The common path of the save buttons. The tables and each record the save sends must have been
// read, because keptAsHeld fills untouched values from them. check, where given, looks at the
// group's own conditions and reports its own message.
bool DigitalOutputPage::startSave(Save save, const std::function<bool()> &check)
{
    if (!tablesRead())
        return false;
    for (Record record : recordsOf(save)) {
        if (!held[record].read) {
            emit signalsMessage(notReadYet, InfoFailure);
            return false;
        }
    }
    // Closed before the check runs, so that it judges the cells and not a row still under edit.
    closeEditors();
    if (check && !check())
        return false;
    return startSaveJob(jobOf(save));
}

void DigitalOutputPage::pushButtonMode_clicked()
{
    // The index is -1 until a CPH record has been read. As a byte that would be 0xFF, which is
    // none of the three entries.
    startSave(SaveMode, [this] {
        if (auxCombo && auxCombo->currentIndex() < 0) {
            emit signalsMessage(QStringLiteral("Please select aux relay!"), InfoFailure);
            return false;
        }
        return !channelTable || commentsComplete();
    });
}

void DigitalOutputPage::pushButtonLight_clicked()
{
    startSave(SaveOnOff);
}

void DigitalOutputPage::pushButtonHVAC_clicked()
{
    startSave(SaveHvac);
}

// For a device without the section readCurtainTimes asks nothing, so there is no record a save
// could start from.
void DigitalOutputPage::pushButtonCurtain_clicked()
{
    if (hasCurtainSection(deviceState()))
        startSave(SaveCurtain);
}

void DigitalOutputPage::pushButtonBlackOut_clicked()
{
    // With the same-level radio checked an unselected level is accepted, as the device then does
    // not go by it.
    startSave(SaveFan, [this] {
        if (fanSpecifiedLevel->isChecked() && fanLevel->currentIndex() < 0) {
            emit signalsMessage(QStringLiteral("Please select specified value!"), InfoFailure);
            return false;
        }
        return true;
    });
}

// Opens the editors of one row at a time. A click in the row already being edited returns at once,
// so that its open editors and what was typed in them stay.
void DigitalOutputPage::channelCommentTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = item->row();
    if (row == channelTable->editingRow())
        return;
    channelTable->closeOpenEditors();
    channelTable->setColumnEditor(CommentColumn, 0, 0, 255, QString(), Records::commentWidth, QStringLiteral(":"),
                                  0, 59, 0, 59, 0, 9, 0);
    channelTable->createCellEditor(row, CommentColumn, MultiListCtrl::LineEditEditor);
    // A channel that holds no room in the checked mode shows the project's
    // row for it (or the N/A a pick left): only the comment is edited.
    const int option = checkedOption();
    if (!mayHoldRoom(option, row))
        return;
    QStringList names;
    QStringList ids;
    // The "N/A" text is passed along for the choice without a room. Names and ids are parallel
    // lists: the name is shown, the id goes with the entry as its data.
    projectRoomChoices(na(), names, ids);
    channelTable->createCellEditor(row, RoomColumn, MultiListCtrl::ComboBoxEditor);
    channelTable->addComboItemsWithData(RoomColumn, names, ids);
    // The current room is found by its id and not by its name, which keeps the choice right if two
    // rooms share a name.
    channelTable->selectComboItemByData(row, RoomColumn);
    if (role(option, row) == Role::CurtainHead) {
        channelTable->createCellEditor(row, CurtainTypeColumn, MultiListCtrl::ComboBoxEditor);
        // The same two functions that captureInputs and the read use, since the choice is
        // recognised by its text.
        channelTable->addComboItems(CurtainTypeColumn, {motorsText(), relaysText()});
        channelTable->selectComboItemByText(row, CurtainTypeColumn);
    } else {
        setCellText(channelTable, row, CurtainTypeColumn, na());
    }
}

// Opens the combos of a row. The number cells beside them are not opened here but by
// cellWidgetComboBoxCurrentIndexChanged, which knows when a number counts.
void DigitalOutputPage::lightTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = item->row();
    if (row == lightTable->editingRow())
        return;
    lightTable->closeOpenEditors();
    const ModeOption &mode = declared.options.value(checkedOption());
    if (mode.kind == ModeOption::Curtains && row < 2 * mode.curtains) {
        // The row becomes the edited one, without editors.
        lightTable->createCellEditor(row, ChannelColumn, MultiListCtrl::NoEditor);
        return;
    }
    // On devices without auto release those two cells show "N/A" and are not part of the save, so
    // they get no editor.
    if (!declared.autoRelease || declared.autoRelease(deviceState())) {
        lightTable->createCellEditor(row, AutoReleaseColumn, MultiListCtrl::ComboBoxEditor);
        lightTable->addComboItems(AutoReleaseColumn, {tr("Disable"), enableText()});
        lightTable->selectComboItemByText(row, AutoReleaseColumn);
        // For a row that is already enabled the slot is called directly, so that its number can be
        // edited without switching the combo first. sender() is then the light table, whose click
        // is being handled, and the slot takes the right branch.
        if (lightTable->comboCurrentIndex(AutoReleaseColumn) != 0)
            cellWidgetComboBoxCurrentIndexChanged(AutoReleaseColumn, 1);
    } else {
        // Still makes this the edited row, which the slot needs: it asks the table for
        // editingRow().
        lightTable->createCellEditor(row, ChannelColumn, MultiListCtrl::NoEditor);
    }
    lightTable->createCellEditor(row, BlackOutColumn, MultiListCtrl::ComboBoxEditor);
    lightTable->addComboItems(BlackOutColumn, {lastStatusText(), tr("To specified value")});
    lightTable->selectComboItemByText(row, BlackOutColumn);
    if (lightTable->comboCurrentIndex(BlackOutColumn) != 0)
        cellWidgetComboBoxCurrentIndexChanged(BlackOutColumn, 1);
}

// Serves both tables and tells them apart by the sender. In the light table it opens or closes the
// number next to a combo; in the channel table it stores the id of the room picked.
void DigitalOutputPage::cellWidgetComboBoxCurrentIndexChanged(int column, int index)
{
    if (lightTable && sender() != channelTable) {
        const int row = lightTable->editingRow();
        if (row < 0 || (column != AutoReleaseColumn && column != BlackOutColumn))
            return;
        // The number beside the combo is edited only while it counts.
        const int numberColumn = column + 1;
        // Ends the present number editor in either case; a new one is opened only for an entry
        // other than the first, which is "Disable" or "To last status before power off".
        lightTable->commitCellEditor(row, numberColumn);
        if (index != 0) {
            const bool release = column == AutoReleaseColumn;
            // A release time is limited to 1 to 180, a specified value to 0 to 100. The limits
            // belong to a column, so they are set again for the column that opens.
            lightTable->setColumnEditor(numberColumn, 0, release ? 1 : 0, release ? 180 : 100, QString(), 0,
                                        QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
            lightTable->createCellEditor(row, numberColumn, MultiListCtrl::LineEditEditor);
        }
        return;
    }
    if (!channelTable || column != RoomColumn)
        return;
    const int row = channelTable->editingRow();
    // With no row being edited, row is -1, cellWidget gives null and the test below ends the call.
    auto *rooms = qobject_cast<QComboBox *>(channelTable->cellWidget(row, RoomColumn));
    if (row < 0 || !rooms || !mayHoldRoom(checkedOption(), row))
        return;
    // Stored on the item at each pick, because captureInputs reads the id from there and not from
    // the combo. An entry text alone would not identify the room.
    channelTable->item(row, RoomColumn)->setData(Qt::UserRole, rooms->itemData(index).toInt());
}

// The upper limit is applied while typing. Setting "10" triggers this slot again, but 10 does not
// exceed the limit, so it ends there.
void DigitalOutputPage::textChanged(QString text)
{
    if (Records::cellNumber(text) > 10)
        cphField->QLineEdit::setText(QStringLiteral("10"));
}

// The lower limit waits until editing ends. Applied while typing, it would put a 1 into the field
// whenever the user empties it to enter another number.
void DigitalOutputPage::editingFinished()
{
    if (Records::cellNumber(cphField->text()) <= 0)
        cphField->QLineEdit::setText(QStringLiteral("1"));
}

// Before job 1 and the inputs of a job (GUI thread).

void DigitalOutputPage::clearFields()
{
    closeEditors();
    // A reset record counts as unread, which blocks its save until the new device has answered.
    for (Held &record : held)
        record = Held();
    // No mode is shown until one is read: neither the last device's nor "None".
    modeGroup->setExclusive(false);
    // Qt does not let the checked button of an exclusive group be unchecked, hence the switch off
    // before and on again after the loop.
    for (ThreadRadioButton *button : qAsConst(modeButtons))
        button->QRadioButton::setChecked(false);
    modeGroup->setExclusive(true);
    if (diagram)
        diagram->clear();
    for (ThreadSpinBox *spin : qAsConst(curtainSpins))
        spin->QSpinBox::setValue(0);
    storedComments.clear();
    for (QTableWidget *table : {static_cast<QTableWidget *>(channelTable), static_cast<QTableWidget *>(lightTable),
                                static_cast<QTableWidget *>(hvacTable)}) {
        // Zero rows is also the sign of "not read" that tablesWhole goes by.
        if (table)
            table->setRowCount(0);
    }
    if (statusFlag)
        statusFlag->QCheckBox::setChecked(false);
    if (cphField)
        cphField->QLineEdit::setText(QString());
    auxRelay = 0;
    // No AUX relay is chosen until the CPH record is read again.
    if (auxCombo)
        auxCombo->QComboBox::setCurrentIndex(-1);
    if (fanSameLevel) {
        // Nor a fan setting: the last device's is not this one's.
        QButtonGroup *levels = fanSameLevel->group();
        levels->setExclusive(false);
        fanSameLevel->QRadioButton::setChecked(false);
        fanSpecifiedLevel->QRadioButton::setChecked(false);
        levels->setExclusive(true);
        fanLevel->QComboBox::setCurrentIndex(-1);
        fanLevel->QComboBox::setEnabled(false);
    }
}

// Copies what a job needs from the widgets while still on the GUI thread. The save then works from
// this copy, so an edit made while it runs does not slip into the record being sent.
void DigitalOutputPage::captureInputs(int job)
{
    Q_UNUSED(job)
    inputs = Inputs();
    inputs.option = checkedOption();
    const auto text = [](QTableWidget *table, int row, int column) {
        QTableWidgetItem *item = table->item(row, column);
        return item ? item->text() : QString();
    };
    if (channelTable) {
        for (int row = 0; row < channelTable->rowCount(); ++row) {
            ChannelRow channel;
            channel.comment = text(channelTable, row, CommentColumn);
            channel.commentEdited = channelTable->cellEdited(row, CommentColumn);
            channel.roomEdited = channelTable->cellEdited(row, RoomColumn);
            channel.typeEdited = channelTable->cellEdited(row, CurtainTypeColumn);
            QTableWidgetItem *room = channelTable->item(row, RoomColumn);
            channel.roomId = room ? room->data(Qt::UserRole).toInt() : -1;
            // The type is kept as text in the cell; an "N/A" or missing cell gives false.
            channel.relays = text(channelTable, row, CurtainTypeColumn) == relaysText();
            // Both conditions are needed: the number alone might be that of a channel, and the
            // name alone is a translated text.
            channel.isFan = text(channelTable, row, NoColumn).toInt() == Ops::fanCommentCode
                && text(channelTable, row, NameColumn) == fanName();
            inputs.rows << channel;
        }
    }
    if (lightTable) {
        for (int row = 0; row < lightTable->rowCount(); ++row) {
            // Flags and values are two parallel lists with one entry per row, the shape the
            // channel list records are built from.
            inputs.autoRelease.flags << (text(lightTable, row, AutoReleaseColumn) == enableText());
            inputs.autoRelease.values << Records::cellNumber(text(lightTable, row, ReleaseTimeColumn));
            inputs.blackOut.flags << (text(lightTable, row, BlackOutColumn) == lastStatusText());
            inputs.blackOut.values << Records::cellNumber(text(lightTable, row, SpecifiedColumn));
        }
    }
    for (ThreadSpinBox *spin : qAsConst(curtainSpins))
        inputs.curtainSeconds << spin->value();
    if (hvacTable && hvacTable->rowCount() > 0) {
        for (int column = 0; column < 3; ++column)
            inputs.hvacCells << text(hvacTable, 0, column);
    }
    if (cphField)
        inputs.cph = Records::cellNumber(cphField->text());
    if (auxCombo)
        inputs.auxIndex = auxCombo->currentIndex();
    if (statusFlag)
        inputs.status = statusFlag->isChecked();
    if (fanSameLevel) {
        inputs.fanSame = fanSameLevel->isChecked();
        inputs.fanLevelIndex = fanLevel->currentIndex();
    }
    // Held bytes, mark numbers and edited cells are frozen together, so that keptAsHeld sees them
    // as of the click. The mark numbers also let holdSaved recognise edits made later.
    for (int record = 0; record < RecordCount; ++record) {
        inputs.held[record] = held[record];
        for (QWidget *widget : valueWidgets(Record(record)))
            inputs.marks[record] << UserMark::serial(widget);
        inputs.edited[record] = editedValues(Record(record));
    }
}

// The order of the widgets must follow the order of the pieces in valueBytes, because keptAsHeld
// joins them by index. For CPH that is the AUX combo for byte 0 and the field for byte 1.
QVector<QWidget *> DigitalOutputPage::valueWidgets(Record record) const
{
    switch (record) {
    // The mode buttons carry their mark on the first.
    case ModeRecord: return {modeButtons.value(0)};
    // Without the combo the AUX byte goes back as held.
    case CphRecord: return {auxCombo, cphField};
    case FlagRecord: return {statusFlag};
    case CurtainRecord: {
        QVector<QWidget *> out;
        for (ThreadSpinBox *spin : curtainSpins)
            out << spin;
        return out;
    }
    // The two radios carry their mark on the first.
    case FanRecord: return fanSameLevel ? QVector<QWidget *>{fanSameLevel, fanLevel} : QVector<QWidget *>();
    default: return {};
    }
}

// The two light records share a table; columnsOf tells which part of it belongs to each. Records
// whose values live in single widgets have no table.
QTableWidget *DigitalOutputPage::tableOf(Record record) const
{
    switch (record) {
    case ReleaseRecord:
    case BlackOutRecord: return lightTable;
    case HvacRecord: return hvacTable;
    default: return nullptr;
    }
}

QVector<int> DigitalOutputPage::columnsOf(Record record) const
{
    switch (record) {
    case ReleaseRecord: return {AutoReleaseColumn, ReleaseTimeColumn};
    case BlackOutRecord: return {BlackOutColumn, SpecifiedColumn};
    case HvacRecord: return {0, 1, 2};
    default: return {};
    }
}

// Lists the edited state in the order of the values in the record. Hence the outer loop over
// columns: with three channels, entries 0 to 2 are the flags and 3 to 5 the values, which lets
// keptAsHeld use j and count + j.
QVector<bool> DigitalOutputPage::editedValues(Record record) const
{
    QVector<bool> out;
    const QVector<int> columns = columnsOf(record);
    if (record == HvacRecord) {
        for (int column : columns)
            out << (hvacTable && hvacTable->rowCount() > 0 && hvacTable->cellEdited(0, column));
        return out;
    }
    if (!lightTable || columns.isEmpty())
        return out;
    for (int column : columns) {
        for (int row = 0; row < lightTable->rowCount(); ++row)
            out << lightTable->cellEdited(row, column);
    }
    return out;
}

// Cuts a record into its values as pairs of offset and length, so that each can be kept or
// replaced by itself.
QVector<QPair<int, int>> DigitalOutputPage::valueBytes(Record record, int size)
{
    switch (record) {
    case CphRecord: return {{0, 1}, {1, 1}};
    case ReleaseRecord:
    case BlackOutRecord: {
        // The count, then a flag per channel, then a value per channel.
        const int channels = (size - 1) / 2;
        QVector<QPair<int, int>> out;
        for (int j = 0; j < 2 * channels; ++j)
            out << qMakePair(1 + j, 1);
        return out;
    }
    // The first column takes two bytes, the other two one each, four in all.
    case HvacRecord: return {{0, 2}, {2, 1}, {3, 1}};
    case CurtainRecord: {
        QVector<QPair<int, int>> out;
        // Two bytes per curtain: a record of 4 bytes gives {0, 2} and {2, 2}. An odd byte at the
        // end belongs to no value.
        for (int k = 0; 2 * k + 1 < size; ++k)
            out << qMakePair(2 * k, 2);
        return out;
    }
    case FanRecord: return {{0, 1}, {1, 1}};
    default: return {{0, 1}};
    }
}

// Names what a save sends and so what must have been read before. The choice by CPH, form and
// firmware matches that of the read steps; a record the device lacks must not be asked for here,
// or the save would stay blocked.
QVector<DigitalOutputPage::Record> DigitalOutputPage::recordsOf(Save save) const
{
    switch (save) {
    case SaveMode:
        if (declared.cph)
            return {ModeRecord, CphRecord};
        return {ModeRecord};
    case SaveOnOff:
        if (declared.onOff == OnOffGroup::StatusFlag)
            return {FlagRecord};
        if (!declared.autoRelease || declared.autoRelease(deviceState()))
            return {ReleaseRecord, BlackOutRecord};
        return {BlackOutRecord};
    case SaveHvac: return {HvacRecord};
    case SaveCurtain: return {CurtainRecord};
    case SaveFan: return {FanRecord};
    }
    return {};
}

// Merges the record made from the widgets with the one the device held: what the user did not
// touch goes back byte for byte. This preserves values the page cannot show, such as an unknown
// mode code or an AUX byte of 7, which appears as "NULL".
QByteArray DigitalOutputPage::keptAsHeld(Record record, QByteArray fresh) const
{
    const Held &was = inputs.held[record];
    if (!was.read)
        return fresh;
    const QVector<bool> &edited = inputs.edited[record];
    if (record == ReleaseRecord || record == BlackOutRecord) {
        // Channel by channel, also where the table lists more or fewer
        // channels than the record held: a flag or value whose cell the user
        // did not edit goes back as held.
        const int heldCount = was.record.isEmpty() ? 0 : uchar(was.record.at(0));
        const int count = fresh.isEmpty() ? 0 : uchar(fresh.at(0));
        // Held and new record may differ in their count, so offsets are worked out for each. With
        // 4 channels held and 6 in the table, the value of j = 1 moves from byte 1 + 4 + 1 = 6 to
        // byte 1 + 6 + 1 = 8; j = 5 has no held counterpart and stays as built.
        for (int j = 0; j < count; ++j) {
            const bool inHeld = j < heldCount && 1 + heldCount + j < was.record.size();
            if (!edited.value(j) && inHeld)
                fresh[1 + j] = was.record.at(1 + j);
            if (!edited.value(count + j) && inHeld)
                fresh[1 + count + j] = was.record.at(1 + heldCount + j);
        }
        return fresh;
    }
    // Another layout keeps nothing of the old one.
    if (was.record.size() != fresh.size())
        return fresh;
    const bool inTable = record == HvacRecord;
    const QVector<quint64> &marks = inputs.marks[record];
    const QVector<QPair<int, int>> parts = valueBytes(record, fresh.size());
    for (int i = 0; i < parts.size(); ++i) {
        // HVAC values live in cells and use their edited state. The other records use the marks of
        // their widgets, where 0 means that the user did not touch it.
        const bool touched = inTable ? edited.value(i) : marks.value(i) != 0;
        if (!touched)
            fresh.replace(parts.at(i).first, parts.at(i).second, was.record.mid(parts.at(i).first, parts.at(i).second));
    }
    return fresh;
}

// The raw bytes are kept and not the values shown, since showing may lose something.
void DigitalOutputPage::holdRead(Record record, const QByteArray &bytes)
{
    // Queued after the read's own widget updates: what they show is the
    // baseline, and nothing of it is the user's.
    onGui([this, record, bytes] {
        held[record] = Held{true, bytes};
        for (QWidget *widget : valueWidgets(record))
            UserMark::clear(widget);
    });
}

// Called once the device has accepted a record: the bytes sent become the new baseline for later
// saves.
void DigitalOutputPage::holdSaved(Record record, const QByteArray &bytes)
{
    // Copied before queuing, because inputs belongs to the running job and is filled anew for the
    // next one, possibly before the queued work runs.
    const QVector<quint64> marks = inputs.marks[record];
    onGui([this, record, bytes, marks] {
        held[record] = Held{true, bytes};
        // An edit made while the save ran stays the user's.
        const QVector<QWidget *> widgets = valueWidgets(record);
        for (int i = 0; i < widgets.size() && i < marks.size(); ++i)
            UserMark::clearIf(widgets.at(i), marks.at(i));
        // The cells show what the device holds now: none is an edit any more.
        if (QTableWidget *table = tableOf(record)) {
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int column : columnsOf(record))
                    EditedCells::mark(table, row, column, false);
            }
        }
    });
}

// Job steps (worker thread).

void DigitalOutputPage::onGui(std::function<void()> work)
{
    // The worker does not wait for the work. Pieces posted by it run on the page's thread in the
    // order posted, which the row-by-row filling of tables relies on. As they run later, they must
    // capture local values by copy.
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

// setChecked does not emit clicked, so radioButtonMode_clicked is not run and nothing is stashed
// or marked for what is merely a read.
void DigitalOutputPage::showOption(int option)
{
    // Checked without the click's effects; the end of the job brings the
    // widgets in line.
    if (option >= 0 && option < modeButtons.size())
        modeButtons.at(option)->QRadioButton::setChecked(true);
}

// Leaves the option and whether the code is known for the later steps of the same job. Should it
// fail, the old values of both must not be used.
bool DigitalOutputPage::readMode()
{
    const BusReply reply = call(Ops::readMode);
    if (!check(reply, Ops::readMode))
        return false;
    const int code = reply.byte(0);
    const DeviceState state = target().state();
    jobOption = optionOfCode(code, state);
    jobCodeNamed = namesCode(code, state);
    const int option = jobOption;
    onGui([this, option, code] {
        showOption(option);
        updateModeWidgets();
        updateDiagram(code);
    });
    // Holds the byte as received, so that a code without an option survives a save in which the
    // user picked no mode.
    holdRead(ModeRecord, reply.content().left(1));
    return true;
}

bool DigitalOutputPage::readCph()
{
    const BusReply reply = call(Ops::readCph);
    if (!check(reply, Ops::readCph))
        return false;
    // Kept in full besides the combo's index: modules without the combo send this byte back in
    // saveMode.
    auxRelay = reply.byte(0);
    const int cph = reply.byte(1);
    // The combo knows the two AUX uses; any other byte shows as "NULL".
    const int auxIndex = auxRelay == 1 || auxRelay == 2 ? auxRelay : 0;
    onGui([this, cph, auxIndex] {
        cphField->QLineEdit::setText(QString::number(cph));
        if (auxCombo)
            auxCombo->QComboBox::setCurrentIndex(auxIndex);
    });
    holdRead(CphRecord, reply.content().left(2));
    return true;
}

// Reads one comment per row and joins it with the rooms and curtain type the project holds for the
// channel. The number of stored comments later bounds the loops of saveMode, so the list is
// emptied whenever the read is given up.
bool DigitalOutputPage::readChannelComments()
{
    storedComments.clear();
    onGui([this] { channelTable->setRowCount(0); });
    const DeviceState state = target().state();
    const int option = jobOption;
    const QStringList names = channelNames(option, state);
    const int subnet = target().subnetId;
    const int device = target().deviceId;
    // The channels stand only as a whole list: a comment that does not come
    // leaves none of the rows read before it, and the Saves unread.
    WholeListRows whole(channelTable);
    for (int row = 0; row < names.size(); ++row) {
        const bool fan = row >= declared.channels;
        // The comment code goes by the row and not by the channel number. With a channel base of
        // 7, row 2 is channel 9 but its comment has the code 101 + 2 = 103.
        const int code = fan ? Ops::fanCommentCode : Ops::commentCode(row);
        const BusReply reply = call(Ops::readComment, QByteArray(1, char(code)));
        if (!reply.ok()) {
            const int number = fan ? row + 1 : channelNumber(row, state);
            // A cancelled read is no time-out and gets no message.
            if (reply.state() != BusReply::Cancelled)
                report(QString::asprintf("Get %dth Comment (Time Out)!", number));
            storedComments.clear();
            return false;
        }
        const QString comment = Records::commentText(reply.content());
        QString room = na();
        QString curtainType = na();
        int roomId = -1;
        // The project is searched by this number, which includes the module's base.
        const int channel = channelNumber(row, state);
        const Role part = role(option, row);
        // Where the mode read gives the channel no light or curtain (a code
        // the page cannot name too), the channel is what the project holds
        // for it: its light's room, else that of the curtain it heads.
        const bool asHeld = !fan && (!jobCodeNamed || (part != Role::Light && part != Role::CurtainHead));
        const bool head = !fan && isHeadPosition(row);
        QVariantList lightRoom;
        QVariantList curtainRoom;
        if (!fan) {
            const QPair<QVariantList, QVariantList> rooms = heldRooms(channel, head);
            lightRoom = rooms.first;
            curtainRoom = rooms.second;
        }
        // The type is looked up only where the row shows its curtain. The curtain's room was
        // found, so a curtain row exists, but first() relies on that.
        if (head && !curtainRoom.isEmpty() && (part == Role::CurtainHead || asHeld)) {
            const int type = queryInt(QStringLiteral("select curtain_type from tbl_project_curtain where id=?"),
                                      QStringLiteral("curtain_type"), {curtainIds(subnet, device, channel).first()});
            curtainType = type == ProjectCurtainType::PositionFeedback ? motorsText()
                : type == ProjectCurtainType::RelaysShutters                ? relaysText()
                                                                            : na();
        }
        // A light shows its own room and a curtain head that of the curtain. A tail or a wiring
        // channel shows whatever the project has, the light before the curtain. The fan row ends
        // up with no room.
        const QVariantList &shownRoom = part == Role::Light ? lightRoom
            : part == Role::CurtainHead                     ? curtainRoom
            : asHeld && !lightRoom.isEmpty()                ? lightRoom
            : asHeld                                        ? curtainRoom
                                                            : QVariantList();
        if (!shownRoom.isEmpty()) {
            roomId = shownRoom.at(0).toInt();
            room = shownRoom.at(1).toString();
        }
        const QStringList cells{fan ? QString::number(Ops::fanCommentCode) : QString::number(channel),
                                names.at(row), comment, room, curtainType};
        // Each row is posted by itself and appended at the current end. Since the pieces run in
        // order, the row index in the table equals the one of this loop.
        onGui([this, cells, roomId, lightRoom, curtainRoom] {
            const int at = channelTable->rowCount();
            channelTable->insertRow(at);
            // Bounded by the table's columns: the list has five texts, while a module without
            // curtains has four columns.
            for (int column = 0; column < channelTable->columnCount(); ++column)
                channelTable->QTableWidget::setItem(at, column, cell(cells.at(column)));
            QTableWidgetItem *roomCell = channelTable->item(at, RoomColumn);
            roomCell->setData(Qt::UserRole, roomId);
            // Both rooms go with the cell whichever is shown, so that showHeldRoom can switch
            // between them on a mode click without asking the database.
            roomCell->setData(heldLightRoomRole, lightRoom);
            roomCell->setData(heldCurtainRoomRole, curtainRoom);
        });
        storedComments << comment;
    }
    // A read shows the device and removes no row: a channel's rows go only
    // on the Mode Save that sends it without a light or curtain.
    return whole.keep();
}

// Gets both lists before it fills the table, so a failure of either leaves the table empty and its
// save blocked. Only after that are the records held.
bool DigitalOutputPage::readLightTable()
{
    onGui([this] { lightTable->setRowCount(0); });
    Records::ChannelList release;
    QByteArray releaseBytes;
    const bool hasRelease = !declared.autoRelease || declared.autoRelease(target().state());
    if (hasRelease) {
        const BusReply reply = call(Ops::readAutoRelease);
        if (!check(reply, Ops::readAutoRelease))
            return false;
        release = Records::channelList(reply.content());
        // Cut to the length the count calls for: 6 channels make 1 + 12 = 13 bytes. Bytes after
        // that are not part of the record.
        releaseBytes = reply.content().left(1 + 2 * reply.byte(0));
    }
    const BusReply reply = call(Ops::readBlackOut);
    if (!check(reply, Ops::readBlackOut))
        return false;
    const Records::ChannelList blackOut = Records::channelList(reply.content());
    const QByteArray blackOutBytes = reply.content().left(1 + 2 * reply.byte(0));
    // The two lists may differ in length. With 6 channels in the black out list and 4 in the
    // release list, the table gets either the 4 common rows or 6, the last two with "N/A" for the
    // release.
    const int rows = declared.lightRowsInBothLists ? qMin(blackOut.size(), release.size()) : blackOut.size();
    const DeviceState state = target().state();
    QVector<QStringList> table;
    for (int j = 0; j < rows; ++j) {
        const bool listed = j < release.size();
        table << QStringList{QStringLiteral("CH%1").arg(channelNumber(j, state)),
                             listed ? (release.flags.at(j) ? enableText() : tr("Disable")) : na(),
                             listed ? QString::number(release.values.at(j)) : na(),
                             blackOut.flags.at(j) ? lastStatusText() : tr("To specified value"),
                             QString::number(blackOut.values.at(j))};
    }
    onGui([this, table] {
        lightTable->setRowCount(table.size());
        for (int row = 0; row < table.size(); ++row) {
            for (int column = 0; column < 5; ++column)
                lightTable->QTableWidget::setItem(row, column, cell(table.at(row).at(column)));
        }
    });
    if (hasRelease)
        holdRead(ReleaseRecord, releaseBytes);
    holdRead(BlackOutRecord, blackOutBytes);
    return true;
}

// A value other than 0 shows as checked, but the byte itself is held, so it returns unchanged if
// the user leaves the box alone.
bool DigitalOutputPage::readOnOffStatus()
{
    const BusReply reply = call(Ops::readOnOffStatus);
    if (!check(reply, Ops::readOnOffStatus))
        return false;
    const bool set = reply.byte(0) != 0;
    onGui([this, set] { statusFlag->QCheckBox::setChecked(set); });
    holdRead(FlagRecord, reply.content().left(1));
    return true;
}

// The table is emptied before the request, so a failed read shows no row and counts as unread.
bool DigitalOutputPage::readHvac()
{
    onGui([this] { hvacTable->setRowCount(0); });
    const BusReply reply = call(Ops::readHvac);
    if (!check(reply, Ops::readHvac))
        return false;
    const QStringList cells = Records::hvacCells(reply.content());
    onGui([this, cells] {
        hvacTable->setRowCount(1);
        for (int column = 0; column < 3; ++column)
            hvacTable->QTableWidget::setItem(0, column, cell(cells.at(column)));
    });
    holdRead(HvacRecord, reply.content().left(4));
    return true;
}

bool DigitalOutputPage::readCurtainTimes()
{
    // A missing section is no failure: the read goes on. The record remains unread, though, which
    // keeps its save from starting.
    if (!hasCurtainSection(target().state()))
        return true;
    // Two bytes a curtain the page shows.
    const BusReply reply = call(Ops::readCurtainTime.replying(2 * declared.curtainSpinBoxes));
    if (!check(reply, Ops::readCurtainTime))
        return false;
    // The same number of boxes sets the length of the reply and of the list, so three boxes mean 6
    // bytes and three times.
    const QVector<int> seconds = Records::curtainTimes(reply.content(), declared.curtainSpinBoxes);
    onGui([this, seconds] {
        for (int k = 0; k < seconds.size() && k < curtainSpins.size(); ++k)
            curtainSpins.at(k)->setValue(seconds.at(k));
    });
    holdRead(CurtainRecord, reply.content().left(2 * declared.curtainSpinBoxes));
    return true;
}

bool DigitalOutputPage::readFanSetting()
{
    const BusReply reply = call(Ops::readFanBlackOut);
    if (!check(reply, Ops::readFanBlackOut))
        return false;
    // The first byte decides between the two radios, and the level is shown in either case. The
    // combo is enabled to match, as setChecked does not run the click slot.
    const bool same = reply.byte(0) != 0;
    const int index = Records::fanLevelIndex(reply.byte(1));
    onGui([this, same, index] {
        fanSameLevel->QRadioButton::setChecked(same);
        fanSpecifiedLevel->QRadioButton::setChecked(!same);
        fanLevel->QComboBox::setCurrentIndex(index);
        fanLevel->QComboBox::setEnabled(!same);
    });
    holdRead(FanRecord, reply.content().left(2));
    return true;
}

// Sends one record and tells whether the device took it. after names the writes that would have
// followed; they are noted as not sent if a stop request ended the save here. On false the caller
// must stop, so that later records do not go out on their own.
bool DigitalOutputPage::saveStep(const BusOperation &operation, const QByteArray &data, const QStringList &after)
{
    if (check(call(operation, data), operation))
        return true;
    if (BroadcastSocket::stopRequested())
        noteNotSent(after, 0);
    return false;
}

// Writes the mode, the CPH record and the edited comments to the device, in this order, and after
// that the project rows of the channels it took. The project comes last so that it does not get
// ahead of the device. A failure of the mode or CPH write ends the save before the project is
// touched.
void DigitalOutputPage::saveMode()
{
    const ModeOption &mode = declared.options.value(inputs.option);
    // The code of the picked option, or the held byte if the user did not touch the mode buttons.
    const QByteArray modeRecord = keptAsHeld(ModeRecord, QByteArray(1, char(mode.code)));
    // The writes that follow the mode's, named if a Stop cuts the Save first.
    bool commentsEdited = false;
    for (int row = 0; row < inputs.rows.size() && row < storedComments.size(); ++row)
        commentsEdited = commentsEdited || inputs.rows.at(row).commentEdited;
    const QStringList comments = commentsEdited ? QStringList{Ops::writeComment.name} : QStringList();
    if (!saveStep(Ops::writeMode, modeRecord, declared.cph ? QStringList{Ops::writeCph.name} + comments : comments))
        return;
    holdSaved(ModeRecord, modeRecord);
    if (declared.cph) {
        QByteArray record;
        // The AUX relay byte goes back as read, or as the combo chose it.
        record.append(char(auxCombo ? inputs.auxIndex : auxRelay));
        record.append(char(inputs.cph & 0xFF));
        record = keptAsHeld(CphRecord, record);
        if (!saveStep(Ops::writeCph, record, comments))
            return;
        holdSaved(CphRecord, record);
    }
    const DeviceState state = target().state();
    // The user's pick changed the device's mode: a channel whose part it
    // changes changes its project rows.
    const Held &heldMode = inputs.held[ModeRecord];
    // Compared with the snapshot, because holdSaved has by now queued the new bytes for
    // held[ModeRecord] and that would hide the change.
    const bool modeChanged = heldMode.record != modeRecord;
    const int heldCode = heldMode.record.isEmpty() ? -1 : uchar(heldMode.record.at(0));
    // An unnamed code would make before 0 and lend the channels the parts of the first option;
    // this flag keeps that from being used.
    const bool heldNamed = heldCode >= 0 && namesCode(heldCode, state);
    const int before = optionOfCode(heldCode, state);
    const int now = optionOfCode(uchar(modeRecord.at(0)), state);
    QVector<ChannelPlan> plans;
    QVector<int> written;
    bool complete = true;
    for (int row = 0; row < inputs.rows.size() && row < storedComments.size(); ++row) {
        const ChannelRow &channel = inputs.rows.at(row);
        const bool fan = channel.isFan;
        // Only a comment the user edited is written; one opened and left
        // goes nowhere, whatever its text.
        if (channel.commentEdited) {
            const int code = fan ? Ops::fanCommentCode : Ops::commentCode(row);
            // A failure ends the loop but not the method: the rows already handled have a plan and
            // still reach the project. The failed row itself gets none.
            if (!saveStep(Ops::writeComment, QByteArray(1, char(code)) + Records::commentBytes(channel.comment))) {
                complete = false;
                break;
            }
            // The mark goes as soon as the device has the comment, so a later failure does not
            // cause it to be sent again.
            storedComments[row] = channel.comment;
            onGui([this, row] { EditedCells::mark(channelTable, row, CommentColumn, false); });
        }
        // The fan has a comment on the device but no row in the project.
        if (fan || row >= declared.channels)
            continue;
        ChannelPlan plan;
        plan.channel = channelNumber(row, state);
        plan.headPosition = isHeadPosition(row);
        plan.part = role(now, row);
        if (modeChanged) {
            // Read before anything is written, while the project still describes the channel as it
            // was.
            const QVector<Role> holds = projectRoles(projectRows(plan.channel, plan.headPosition));
            // What the channel was: its part in the mode the device held;
            // where that gives it none (or the code is unnamed), what the
            // project holds for it, the part the pick makes it first.
            const Role byDevice = heldNamed ? role(before, row) : Role::Free;
            const Role was = byDevice == Role::Light || byDevice == Role::CurtainHead ? byDevice
                : holds.contains(plan.part)                                         ? plan.part
                                                                                    : holds.value(0, Role::Free);
            // From On/Off to one curtain, row 0 changes from light to curtain head and row 1 from
            // light to tail. Both count as moved, and their room lights and homepage tiles go. Row
            // 2 stays a light and keeps its rows.
            plan.moved = was != plan.part;
            plan.partHeld = holds.contains(plan.part);
            // What the pick makes it no more goes.
            plan.lightGoes = plan.moved && plan.part != Role::Light && holds.contains(Role::Light);
            plan.curtainsGo = plan.moved && plan.part != Role::CurtainHead && holds.contains(Role::CurtainHead);
            // A light made absent loses its rows: its homepage tiles go with it.
            plan.tilesGo = plan.moved && plan.part != Role::Light && (was == Role::Light || plan.lightGoes);
        }
        // The user's side of the plan: the values of the cells and which of them were edited.
        // shownEdit decides from these what is written.
        plan.roomId = channel.roomId;
        plan.comment = channel.comment;
        plan.relays = channel.relays;
        plan.commentEdited = channel.commentEdited;
        plan.roomEdited = channel.roomEdited;
        plan.typeEdited = channel.typeEdited;
        plans << plan;
        written << row;
    }
    // The channels the device took keep their project rows in step.
    QString gone;
    // If the project write fails, the room and type cells keep their edited marks and stashes, so
    // the user's changes are still there for another save.
    if (!plans.isEmpty() && !rewriteProject(plans, &gone))
        return;
    // What the cells keep for a later pick is what the project holds now.
    QVector<QPair<QVariantList, QVariantList>> rooms;
    // Asked again after the write, in the order of written, so that entry i belongs to the table
    // row written.at(i).
    for (const ChannelPlan &plan : qAsConst(plans))
        rooms << heldRooms(plan.channel, plan.headPosition);
    onGui([this, written, rooms] {
        for (int i = 0; i < written.size(); ++i) {
            const int row = written.at(i);
            for (int column : {int(RoomColumn), int(CurtainTypeColumn)}) {
                EditedCells::mark(channelTable, row, column, false);
                dropStash(channelTable, row, column);
            }
            if (QTableWidgetItem *room = channelTable->item(row, RoomColumn)) {
                room->setData(heldLightRoomRole, rooms.at(i).first);
                room->setData(heldCurtainRoomRole, rooms.at(i).second);
            }
        }
    });
    // What the pick made absent went from the project, and the Save says what.
    if (!complete) {
        if (!gone.isEmpty())
            report(gone, InfoTip);
        return;
    }
    report(QStringLiteral("Success!"), InfoSuccess);
    if (!gone.isEmpty())
        report(gone, InfoTip);
    // A pick that made a channel a light leaves the curtain the project
    // holds on it: the page cannot tell it is gone, so it says it stays.
    if (!modeChanged)
        return;
    // This concerns channels that were already lights by the device's mode or the project; their
    // curtains are not among the rows removed. For a channel that moved to light they are gone by
    // now, and the query finds none.
    for (const ChannelPlan &plan : qAsConst(plans)) {
        if (plan.part == Role::Light && plan.headPosition
            && !curtainIds(target().subnetId, target().deviceId, plan.channel).isEmpty())
            report(tr("Channel %1 is a light now; the project still holds its curtain.").arg(plan.channel), InfoTip);
    }
}

// Lists for the project writer which standing rows the save will change or remove, and in which
// columns. It goes by the same plans, rows and shownEdit as rewriteProject; a change to one of the
// two must be made in the other as well.
WriteCause DigitalOutputPage::savedThings(const QVector<ChannelPlan> &plans, const std::vector<ChannelRows> &rows) const
{
    WriteCause cause = WriteCause::save();
    for (int i = 0; i < plans.size(); ++i) {
        const ChannelPlan &plan = plans.at(i);
        const ChannelRows &held = rows.at(size_t(i));
        if (plan.lightGoes && held.lightStands)
            cause.changed(ProjectThing::of(held.light).removable());
        if (plan.tilesGo) {
            for (int id : held.tiles)
                cause.changed(
                    ProjectThing::of(lightById(target().subnetId, target().deviceId, plan.channel, id)).removable());
        }
        if (plan.curtainsGo) {
            for (int id : held.curtains)
                cause.changed(ProjectThing::of(curtainById(target().subnetId, target().deviceId, id)).removable());
        }
        const ShownEdit edit = shownEdit(plan, held);
        if (!edit.any())
            continue;
        const bool light = edit.part == Role::Light;
        // A row that is yet to be made is not listed, as there is nothing standing for it to
        // change.
        if (light ? !held.lightStands : held.curtains.isEmpty())
            continue;
        ProjectThing thing = ProjectThing::of(light ? held.light : curtainById(target().subnetId, target().deviceId, held.curtains.first()));
        if (edit.room || edit.removes)
            thing.changes(QStringLiteral("room_id"));
        if (edit.remark)
            thing.changes(light ? QStringLiteral("light_remark") : QStringLiteral("curtain_remark"));
        if (edit.type && light)
            thing.changes(QStringLiteral("light_type"));
        // Changing the type also changes the switches: the two kinds of curtain store their
        // channels differently, as rewriteProject shows.
        if (edit.type && !light)
            thing.changes(QStringLiteral("curtain_type"))
                .changes(QStringLiteral("switch_no"))
                .changes(QStringLiteral("switch_no_2"));
        if (edit.removes)
            thing.removable();
        cause.changed(thing);
    }
    return cause;
}

// Derives from a plan which row of the channel is affected and which of its values. It changes
// nothing, and both savedThings and rewriteProject rely on it to agree on what is done.
DigitalOutputPage::ShownEdit DigitalOutputPage::shownEdit(const ChannelPlan &plan, const ChannelRows &rows)
{
    ShownEdit edit;
    if (plan.part == Role::Light || plan.part == Role::CurtainHead) {
        edit.part = plan.part;
        // The user picked "no room" in a cell that may hold one: the row is removed, and the other
        // edits of the channel are dropped with it.
        const bool taken = plan.roomEdited && plan.roomId < 0;
        // A row the project holds for the part keeps the app editor's names.
        const bool fresh = plan.moved && !plan.partHeld;
        edit.removes = taken;
        // Example: a channel newly made a light, with no light in the project, gets its room,
        // remark and type written. If the project already had a light there, just the values the
        // user edited are written.
        edit.room = !taken && (fresh || plan.roomEdited) && plan.roomId >= 0;
        edit.remark = !taken && (fresh || plan.commentEdited);
        edit.type = !taken && (fresh || (plan.part == Role::CurtainHead && plan.typeEdited));
        return edit;
    }
    // A part the pick gave the channel no more: its rows went, if any.
    if (plan.moved)
        return edit;
    // The channel has no part of its own in this mode, so an edited comment goes to the row the
    // project holds for it, the light first, then the curtain. Room and type are not touched.
    edit.part = rows.lightStands ? Role::Light : !rows.curtains.isEmpty() ? Role::CurtainHead : Role::Free;
    edit.remark = edit.part != Role::Free && plan.commentEdited;
    return edit;
}

// Words what a mode change removes. It must be called before the removal, because it looks up the
// rooms of rows that are about to go.
QString DigitalOutputPage::goneText(const QVector<ChannelPlan> &plans, const std::vector<ChannelRows> &rows)
{
    // Where each row stood: its room, or the homepage.
    const auto place = [](const QString &table, int id) {
        const int room = queryInt(QStringLiteral("select room_id from %1 where id=?").arg(table),
                                  QStringLiteral("room_id"), {id});
        const QString name = ProjectRows::roomName(room);
        // Room 0 is the homepage. A room without a name is given by its number instead.
        return room == 0 ? tr("the homepage") : !name.isEmpty() ? name : tr("room %1").arg(room);
    };
    QStringList things;
    for (int i = 0; i < plans.size(); ++i) {
        const ChannelPlan &plan = plans.at(i);
        const ChannelRows &held = rows.at(size_t(i));
        QStringList lights;
        if (plan.lightGoes && held.lightStands)
            lights << place(QStringLiteral("tbl_project_light"), held.light.keyValue(QStringLiteral("id")).toInt());
        if (plan.tilesGo) {
            for (int id : held.tiles)
                lights << place(QStringLiteral("tbl_project_light"), id);
        }
        if (!lights.isEmpty())
            things << tr("the light of channel %1 (%2)").arg(plan.channel).arg(lights.join(QStringLiteral(", ")));
        QStringList curtains;
        if (plan.curtainsGo) {
            for (int id : held.curtains)
                curtains << place(QStringLiteral("tbl_project_curtain"), id);
        }
        if (!curtains.isEmpty())
            things << tr("the curtain of channel %1 (%2)").arg(plan.channel).arg(curtains.join(QStringLiteral(", ")));
    }
    return things.isEmpty() ? QString()
                            : tr("Gone from the project with the mode: %1.").arg(things.join(QStringLiteral("; ")));
}

// Applies the plans to the project in a single call of the writer. The rows and the text on what
// goes are collected first, as they cannot be read any more once the rows are removed. gone is
// filled only if the write succeeded, so no loss is announced that did not happen.
bool DigitalOutputPage::rewriteProject(const QVector<ChannelPlan> &plans, QString *gone)
{
    const int subnet = target().subnetId;
    const int device = target().deviceId;
    std::vector<ChannelRows> rows;
    for (const ChannelPlan &plan : plans)
        rows.push_back(projectRows(plan.channel, plan.headPosition));
    const QString told = goneText(plans, rows);
    const bool written = ProjectRowWriter::write(savedThings(plans, rows), [&] {
        // Per channel the removals come before the edits, so a channel that turns from light to
        // curtain loses the one row before it gets the other. The first failure returns false to
        // the writer.
        for (int i = 0; i < plans.size(); ++i) {
            const ChannelPlan &plan = plans.at(i);
            const ChannelRows &held = rows.at(size_t(i));
            // What the channel is no more goes; only this device's rows on
            // the channel: its room light and its homepage tiles, its
            // curtains.
            if (plan.lightGoes && held.lightStands && !ProjectRowWriter::remove(held.light))
                return false;
            if (plan.tilesGo) {
                for (int id : held.tiles) {
                    if (!ProjectRowWriter::remove(lightById(subnet, device, plan.channel, id)))
                        return false;
                }
            }
            if (plan.curtainsGo) {
                for (int id : held.curtains) {
                    if (!ProjectRowWriter::remove(curtainById(target().subnetId, target().deviceId, id)))
                        return false;
                }
            }
            const ShownEdit edit = shownEdit(plan, held);
            if (!edit.any())
                continue;
            if (edit.part == Role::Light) {
                if (edit.removes) {
                    if (held.lightStands && !ProjectRowWriter::remove(held.light))
                        return false;
                    continue;
                }
                // No light is made without a room, nor where the channel shows the project's.
                if (!held.lightStands && (plan.roomId < 0 || edit.part != plan.part))
                    continue;
                ::ProjectRow light = held.light;
                // Only what shownEdit names is set as owned. The fresh values below are given in
                // full whatever was edited, room, remark and type among them.
                if (edit.room)
                    light.owned(QStringLiteral("room_id"), plan.roomId);
                if (edit.remark)
                    light.owned(QStringLiteral("light_remark"), plan.comment);
                if (edit.type)
                    light.owned(QStringLiteral("light_type"), lightType(plan.channel));
                light.fresh(QStringLiteral("room_id"), plan.roomId)
                    .fresh(QStringLiteral("light_remark"), plan.comment)
                    .fresh(QStringLiteral("light_type"), lightType(plan.channel))
                    .fresh(QStringLiteral("us_id"), 0)
                    .fresh(QStringLiteral("rgb"), 0)
                    .freshNumber(QStringLiteral("light_id"), [] { return nextFreeLightId(); });
                if (ProjectRowWriter::put(light) == ProjectRowWriter::Outcome::Failed)
                    return false;
            } else if (edit.part == Role::CurtainHead) {
                if (edit.removes) {
                    if (!held.curtains.isEmpty() && !ProjectRowWriter::remove(curtainById(target().subnetId, target().deviceId, held.curtains.first())))
                        return false;
                    continue;
                }
                // A curtain without a room is not created, nor one for a channel that merely shows
                // the project's row.
                if (held.curtains.isEmpty() && (plan.roomId < 0 || edit.part != plan.part))
                    continue;
                const int curtainType =
                    plan.relays ? ProjectCurtainType::RelaysShutters : ProjectCurtainType::PositionFeedback;
                // Relay curtains on channel 3 store switch_no 4 and switch_no_2 3; with position
                // feedback it is 3 and 0. The head channel can thus be in either column, which is
                // why curtainIds searches both.
                const int first = plan.relays ? plan.channel + 1 : plan.channel;
                const int second = plan.relays ? plan.channel : 0;
                ::ProjectRow curtain = held.curtains.isEmpty() ? ::ProjectRow(QStringLiteral("tbl_project_curtain"))
                                                                     .key(QStringLiteral("subnet_id"), subnet)
                                                                     .key(QStringLiteral("device_id"), device)
                                                                     .key(QStringLiteral("switch_no"), first)
                                                                     .key(QStringLiteral("switch_no_2"), second)
                                                               : curtainById(target().subnetId, target().deviceId, held.curtains.first());
                // The same scheme as for the light: edited values as owned, a complete set as
                // fresh.
                if (edit.room)
                    curtain.owned(QStringLiteral("room_id"), plan.roomId);
                if (edit.remark)
                    curtain.owned(QStringLiteral("curtain_remark"), plan.comment);
                // Type and switches change together, since the type decides which channel goes in
                // which switch column.
                if (edit.type)
                    curtain.owned(QStringLiteral("curtain_type"), curtainType)
                        .owned(QStringLiteral("switch_no"), first)
                        .owned(QStringLiteral("switch_no_2"), second);
                curtain.fresh(QStringLiteral("room_id"), plan.roomId)
                    .fresh(QStringLiteral("curtain_remark"), plan.comment)
                    .fresh(QStringLiteral("curtain_type"), curtainType)
                    .fresh(QStringLiteral("subnet_id"), subnet)
                    .fresh(QStringLiteral("device_id"), device)
                    .fresh(QStringLiteral("switch_no"), first)
                    .fresh(QStringLiteral("switch_no_2"), second);
                ProjectRows::withCurtainStart(curtain);
                if (ProjectRowWriter::put(curtain) == ProjectRowWriter::Outcome::Failed)
                    return false;
            }
        }
        return true;
    });
    if (!written)
        report(ProjectRowWriter::failureText(tr("The project could not be updated!")));
    else if (gone)
        *gone = told;
    return written;
}

// Sends the one flag, or the release list and then the black out list. Each list is held as soon
// as the device has taken it, so that if the second fails, the first is still known to be up to
// date.
void DigitalOutputPage::saveOnOff()
{
    if (declared.onOff == OnOffGroup::StatusFlag) {
        const QByteArray record = keptAsHeld(FlagRecord, QByteArray(1, char(inputs.status ? 1 : 0)));
        if (!saveStep(Ops::writeOnOffStatus, record))
            return;
        holdSaved(FlagRecord, record);
        report(QStringLiteral("Success!"), InfoSuccess);
        return;
    }
    // The same condition as in readLightTable and recordsOf: on a device without auto release the
    // record was not read and is not written.
    if (!declared.autoRelease || declared.autoRelease(target().state())) {
        const QByteArray record = keptAsHeld(ReleaseRecord, Records::channelListRecord(inputs.autoRelease));
        if (!saveStep(Ops::writeAutoRelease, record, {Ops::writeBlackOut.name}))
            return;
        holdSaved(ReleaseRecord, record);
    }
    const QByteArray record = keptAsHeld(BlackOutRecord, Records::channelListRecord(inputs.blackOut));
    if (!saveStep(Ops::writeBlackOut, record))
        return;
    holdSaved(BlackOutRecord, record);
    report(QStringLiteral("Success!"), InfoSuccess);
}

// Cells the user did not edit keep the bytes of the read, so what the conversion to text and back
// might alter stays out of the record.
void DigitalOutputPage::saveHvac()
{
    const QByteArray record = keptAsHeld(HvacRecord, Records::hvacRecord(inputs.hvacCells));
    if (!saveStep(Ops::writeHvac, record))
        return;
    holdSaved(HvacRecord, record);
    report(QStringLiteral("Success!"), InfoSuccess);
}

// Includes the times of curtains that the mode does not use at present; their boxes were not
// touched, so they go back as held.
void DigitalOutputPage::saveCurtainTimes()
{
    const QByteArray record = keptAsHeld(CurtainRecord, Records::curtainRecord(inputs.curtainSeconds));
    if (!saveStep(Ops::writeCurtainTime, record))
        return;
    holdSaved(CurtainRecord, record);
    report(QStringLiteral("Success!"), InfoSuccess);
}

// Flag first, then the level, in the order readFanSetting takes them. With "same as before"
// checked the level is sent along too: as held, unless the user picked another.
void DigitalOutputPage::saveFanSetting()
{
    QByteArray record;
    record.append(char(inputs.fanSame ? 1 : 0));
    record.append(char(Records::fanLevel(inputs.fanLevelIndex)));
    record = keptAsHeld(FanRecord, record);
    if (!saveStep(Ops::writeFanBlackOut, record))
        return;
    holdSaved(FanRecord, record);
    report(QStringLiteral("Success!"), InfoSuccess);
}
