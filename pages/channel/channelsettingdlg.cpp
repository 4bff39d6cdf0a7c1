/*
 * Fills dialog tables from the channel page's rows, opens cell editors on a row click, and writes
 * the user's changes to the device and, for comments, to the project. In all three dialogs an edit
 * raises `changed`, captureInputs() copies the table into members, and save() works from those
 * copies. Only after a successful write does save() take the shown values as the new baseline and
 * clear `changed`. Page updates from a save go through onGuiThread() with copied data. Dialog row
 * i stands for page row i throughout, so rows must keep the page's order.
 */
#include "channelsettingdlg.h"

#include "channeloperations.h"
#include "channelpage.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "multilistctrl.h"
#include "projectrows.h"
#include "queryhelpers.h"
#include "threadtablewidget.h"
#include "timectrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSqlQuery>

#include <algorithm>

namespace {

// What differs between the settings that share one dialog class. The two pointers refer to string
// literals, which live as long as the program, so the struct can be copied freely.
struct SettingFrame
{
    const char *title;
    // Column heading; it can carry the unit the title lacks, as in "Switch On Delay(s)" for
    // "Switch On Delay".
    const char *header;
    ChannelPage::Column pageColumn;
    MultiListCtrl::EditorKind editor;
};

// ProtectionDelay leaves the switch and uses the return after it, so the function returns a frame
// on every path, even for a value outside the enum.
SettingFrame frameOf(ChannelSetting setting)
{
    switch (setting) {
    case ChannelSetting::LoadType:
        return {"Load Type", "LoadType", ChannelPage::Column::LoadType, MultiListCtrl::ComboBoxEditor};
    case ChannelSetting::LowestLimit:
        return {"Lowest Limit", "Lowest Limit", ChannelPage::Column::LowestLimit, MultiListCtrl::LineEditEditor};
    case ChannelSetting::HighestLimit:
        return {"Highest Limit", "Highest Limit", ChannelPage::Column::HighestLimit, MultiListCtrl::LineEditEditor};
    case ChannelSetting::SwitchOnDelay:
        return {"Switch On Delay", "Switch On Delay(s)", ChannelPage::Column::SwitchOnDelay,
                MultiListCtrl::TimeCtrlEditor};
    case ChannelSetting::ProtectionDelay: break;
    }
    return {"Protection Delay", "Protection Delay(min)", ChannelPage::Column::ProtectionDelay,
            MultiListCtrl::ScrollBarEditor};
}

// A free function because its result is needed as a constructor argument for the base class,
// before the dialog exists. The title is inserted into the translated sentences as it stands,
// giving for example "Synchronously Modify Load Type" in English.
ChannelDialog::Frame settingFrame(ChannelSetting setting)
{
    const SettingFrame frame = frameOf(setting);
    const QString title = QString::fromLatin1(frame.title);
    return {title,
            {ChannelDialog::tr("Synchronously Modify %1").arg(title)},
            ChannelDialog::tr("Modify %1 In Current Area").arg(title),
            {{ChannelDialog::tr("Channel NO."), 150}, {ChannelDialog::tr("Comment"), 250},
             {QString::fromLatin1(frame.header), 0}}};
}

// The two settings that bound each other: their texts come from the page's values instead of its
// cells, and save() compares each edited one with its counterpart.
bool isLimit(ChannelSetting setting)
{
    return setting == ChannelSetting::LowestLimit || setting == ChannelSetting::HighestLimit;
}

// A negative column and a cell without an item both give an empty text, so callers can pass the
// result of columnOf() unchecked. The qualified call picks QTableWidget's own item(), even if the
// table's class declares another.
QString pageCell(ChannelPage *page, int row, int column)
{
    const QTableWidgetItem *item = column < 0 ? nullptr : page->channelTable()->QTableWidget::item(row, column);
    return item ? item->text() : QString();
}

} // namespace

// The frame is built from the parameter `edited`, not from the member `setting`: the base class is
// constructed first, when the member has no value yet.
ChannelSettingDlg::ChannelSettingDlg(ChannelPage *opener, ChannelSetting edited)
    : ChannelDialog(opener, settingFrame(edited))
    , setting(edited)
{
    connect(table, &QTableWidget::itemClicked, this, &ChannelSettingDlg::tableWidgetItemClicked);
    // A pick is the user's edit, the item shown picked again too.
    connect(table, &MultiListCtrl::cellWidgetComboBoxPicked, this,
            [this](int column, int) { editorChanged(column, table->comboCurrentText(column)); });
    connect(table, &MultiListCtrl::cellWidgetTextCommitted, this, &ChannelSettingDlg::editorChanged);
    connect(table, &MultiListCtrl::cellWidgetTimeCtrlValueChanged, this, &ChannelSettingDlg::editorChanged);
    // The scroll bar reports a number; it becomes decimal text here so that all four kinds of
    // editor end in the same editorChanged().
    connect(table, &MultiListCtrl::cellWidgetScrollBarValueChanged, this,
            [this](int column, int value) { editorChanged(column, QString::number(value)); });
    addJob(1, [this] { save(); });
}

// Rows are appended in the page's order, and save() relies on that when it writes cells back by
// row number.
void ChannelSettingDlg::loadChannels()
{
    loadHeader();
    const int pageColumn = page->columnOf(frameOf(setting).pageColumn);
    // Limits are looked up by list index, which depends on the device type and the channel number,
    // not on the row. An index outside the list yields an empty text.
    const ChannelValues &own = page->values(setting);
    for (int row = 0; row < page->channelTable()->QTableWidget::rowCount(); ++row) {
        const QString number = pageCell(page, row, 0);
        const int channel = number.toInt();
        QString value;
        if (isLimit(setting))
            value = own.texts.value(ChannelConditions::listIndex(page->channelDevice().type, channel));
        else
            value = pageCell(page, row, pageColumn);
        appendRow({number, pageCell(page, row, 1), value});
    }
    // Filling the table is no edit. While this is false, save() returns without sending or
    // reporting anything.
    changed = false;
}

// Each case sets the column's editor parameters first and creates the editor afterwards. Nothing
// happens when the click has no item or beginRowEdit() declines the row.
void ChannelSettingDlg::tableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || !beginRowEdit(item->row()))
        return;
    const int row = item->row();
    const ChannelDevice device = page->channelDevice();
    switch (setting) {
    case ChannelSetting::LoadType: {
        table->setColumnEditor(2, 0, 0, 255, QString(), 0, QString(), 0, 59, 0, 59, 0, 9, 0);
        table->createCellEditor(row, 2, MultiListCtrl::ComboBoxEditor);
        QStringList names;
        queryStringList(QStringLiteral("select item from tbl_mode_data where type=3 order by [index]"),
                        QStringLiteral("item"), names);
        // The combo must hold its items before the cell's current text can be selected among them.
        table->addComboItems(2, names);
        table->selectComboItemByText(row, 2);
        return;
    }
    case ChannelSetting::LowestLimit:
    case ChannelSetting::HighestLimit:
        table->setColumnEditor(2, 0, 0, device.show255 ? 255 : 100, QString(), 0, QString(), 0, 59, 0, 59, 0, 9, 0);
        table->createCellEditor(row, 2, MultiListCtrl::LineEditEditor);
        return;
    case ChannelSetting::SwitchOnDelay: {
        // The seconds field ends at 6553 or 25 and the tenths field at 9, so the editor can still
        // show 25.9 or 6553.9. editorChanged() brings such times down.
        const int seconds = ChannelConditions::hasWideSwitchOnDelay(device) ? 6553 : 25;
        table->setColumnEditor(2, 0, 0, 255, QString(), 0, QStringLiteral("."), 0, seconds, 0, 9, 0, 9, 0);
        table->createCellEditor(row, 2, MultiListCtrl::TimeCtrlEditor);
        return;
    }
    case ChannelSetting::ProtectionDelay:
        table->setColumnEditor(2, 0, 0, 60, QString(), 0, QString(), 0, 59, 0, 59, 0, 9, 0);
        table->createCellEditor(row, 2, MultiListCtrl::ScrollBarEditor);
        return;
    }
}

// Common end of all editor signals. The delay is capped first and copied second, so the other rows
// receive the capped text, never the one typed.
void ChannelSettingDlg::editorChanged(int column, const QString &typed)
{
    QString value = typed;
    if (setting == ChannelSetting::SwitchOnDelay && column == 2) {
        const bool wide = ChannelConditions::hasWideSwitchOnDelay(page->channelDevice());
        // Compared in tenths of a second: on a device without the wide range, 25.9 gives 259,
        // which is above 250 and becomes "25.0". On a wide one 6553.9 gives 65539, above 65530,
        // and becomes "6553.0". The capped texts are at the bound and not above it, so passing one
        // through again changes nothing.
        const int tenths = ChannelSettings::tenthsFromText(value);
        QString capped;
        if (wide && tenths > 65530)
            capped = QStringLiteral("6553.0");
        else if (!wide && tenths > 250)
            capped = QStringLiteral("25.0");
        if (!capped.isEmpty()) {
            value = capped;
            // The open editor must show the capped time too. If the cell holds no TimeCtrl the
            // cast gives null, and only the value handed to the other rows is capped.
            if (auto *editor = qobject_cast<TimeCtrl *>(table->cellWidget(table->editingRow(), 2)))
                editor->setTimeText(value);
        }
    }
    if (column == 2 && synchronous(0))
        copyToOtherRows(2, value);
    changed = true;
}

// Gathers everything save() needs from the page and the table, so that the save itself reads
// neither.
void ChannelSettingDlg::captureInputs(int job)
{
    Q_UNUSED(job)
    inputs.device = page->channelDevice();
    inputs.own = page->values(setting);
    // The opposite limit, for the crossing check in save(). For settings that are no limit this is
    // the lowest limit, which save() then ignores.
    inputs.other = page->values(setting == ChannelSetting::LowestLimit ? ChannelSetting::HighestLimit
                                                                       : ChannelSetting::LowestLimit);
    inputs.rows.clear();
    const ChannelDevice device = inputs.device;
    const ChannelSetting kind = setting;
    for (int row = 0; row < table->QTableWidget::rowCount(); ++row) {
        const int channel = text(row, 0).toInt();
        const int index = ChannelConditions::listIndex(device.type, channel);
        // The number the page read, or 0 when the channel has no place in the list; save() skips
        // such a row.
        const int held = inputs.own.raw.value(index);
        // The shown text is converted to a number only for a cell the user edited. An untouched
        // cell keeps the held number, so a text that would not convert back exactly cannot alter
        // it.
        const int value = heldOrEdited(row, 2, held, [kind, device](const QString &shown) {
            return ChannelSettings::value(kind, shown, device);
        });
        inputs.rows << Row{channel, text(row, 2), value, edited(row, 2)};
    }
}

void ChannelSettingDlg::save()
{
    // A value only shown or set by code is no change: nothing to write.
    const bool anyEdited = std::any_of(inputs.rows.cbegin(), inputs.rows.cend(),
                                       [](const Row &row) { return row.edited; });
    // This is the silent exit, for a dialog in which nothing was touched; the next one tells the
    // user that there is nothing to save.
    if (!changed)
        return;
    // A text typed and taken back (Escape) changed no row: nothing goes out.
    if (!anyEdited) {
        changed = false;
        report(nothingToSave(), InfoTip);
        return;
    }
    const ChannelValues &own = inputs.own;
    // Starts as a full copy of the held values and is overwritten only at the edited channels,
    // because the request carries the whole list.
    QVector<int> sent = own.raw;
    for (const Row &row : qAsConst(inputs.rows)) {
        const int index = ChannelConditions::listIndex(inputs.device.type, row.channel);
        if (!row.edited || index < 0 || index >= own.size())
            continue;
        // Only a limit the user set can cross the other one as the device holds it.
        if (isLimit(setting) && index < inputs.other.size()) {
            const int other = inputs.other.raw.at(index);
            // Equal limits are allowed. With a held highest limit of 50, a lowest limit of 50
            // passes and 60 is refused; when the highest limit is edited, the comparison runs the
            // other way.
            const bool crossed = setting == ChannelSetting::LowestLimit ? row.value > other : row.value < other;
            if (crossed) {
                report(QStringLiteral("channel no %1 #minimum value cannot be greater than maximum value")
                           .arg(row.channel));
                // One crossed row stops the whole save before anything is sent. `changed` stays
                // true, so the user can correct the row and save again.
                return;
            }
        }
        sent[index] = row.value;
    }
    const BusOperation &operation = ChannelSettings::writeOperation(setting);
    // On failure the page keeps its old values and the baseline is not moved, so the edits remain
    // pending.
    if (!check(call(operation, ChannelSettings::encode(setting, sent, inputs.device)), operation))
        return;
    const QVector<Row> rows = inputs.rows;
    const ChannelPage::Column column = frameOf(setting).pageColumn;
    const int type = inputs.device.type;
    // The lambda captures copies of the rows and values, so it does not depend on `inputs`, which
    // the next save fills anew. Cells are addressed by row number, but values by channel, and only
    // if the channel's index lies within the list sent.
    onGuiThread([this, rows, sent, column, type] {
        for (int i = 0; i < rows.size(); ++i) {
            page->setCell(i, column, rows.at(i).text);
            const int channel = rows.at(i).channel;
            const int index = ChannelConditions::listIndex(type, channel);
            if (index >= 0 && index < sent.size())
                page->setValue(setting, channel, sent.at(index), rows.at(i).text);
        }
    });
    savedAsBaseline();
    changed = false;
    report(QStringLiteral("Success!"), InfoSuccess);
}

// ---------------------------------------------------------------------------

ChannelCommentDlg::ChannelCommentDlg(ChannelPage *opener)
    : ChannelDialog(opener, {tr("Channel Comment"),
                             {tr("Synchronously Modify Room")},
                             tr("Modify Channel Comment"),
                             {{tr("Channel NO."), 150}, {tr("Comment"), 650}, {tr("Room"), 0}}})
{
    // A row click opens both editors of the row, comment and room. Only the room has a synchronous
    // option; a committed comment just raises `changed`.
    connect(table, &QTableWidget::itemClicked, this, &ChannelCommentDlg::channelCommentTableWidgetItemClicked);
    // A room picked, the one shown too, is the user's choice.
    connect(table, &MultiListCtrl::cellWidgetComboBoxPicked, this, &ChannelCommentDlg::cellWidgetComboBoxPicked);
    connect(table, &MultiListCtrl::cellWidgetTextCommitted, this, [this] { changed = true; });
    addJob(1, [this] { save(); });
}

// Returns 0 for the listed device types and 1 for any other: 426 gives 0, 425 gives 1.
// offersHomepage() rests on this result, so adding a type here also offers its lights room 0 and
// changes the type written with them.
int ChannelCommentDlg::lightType(int type)
{
    for (int dimmer : {424, 426, 428, 440, 7098, 7099, 32811, 32813, 32827, 33102}) {
        if (type == dimmer)
            return 0;
    }
    return 1;
}

void ChannelCommentDlg::loadChannels()
{
    loadHeader();
    for (int row = 0; row < page->channelTable()->QTableWidget::rowCount(); ++row) {
        const QString number = pageCell(page, row, 0);
        // The channel's room light, as its Save changes it.
        const int room = ProjectRows::lightRoom(subnetId, deviceId, number.toInt(), offersHomepage(deviceType));
        // Remains the shown name when the room is negative, since the lookup is then skipped.
        QString name = QStringLiteral("N/A");
        if (room >= 0)
            queryString(QStringLiteral("select room_name from tbl_project_room where room_id=?"),
                        QStringLiteral("room_name"), name, {room});
        appendRow({number, pageCell(page, row, 1), name});
        // The cell's text is only the room's name; its id travels in the user data, which the
        // combo selection, the OK check and captureInputs() read. It can be set only after
        // appendRow() has created the item.
        table->QTableWidget::item(row, 2)->setData(Qt::UserRole, room);
    }
    changed = false;
}

void ChannelCommentDlg::channelCommentTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || !beginRowEdit(item->row()))
        return;
    const int row = item->row();
    table->setColumnEditor(1, 0, 0, 255, QString(), 20, QString(), 0, 59, 0, 59, 0, 9, 0);
    table->createCellEditor(row, 1, MultiListCtrl::LineEditEditor);
    QStringList names;
    QStringList ids;
    // Room 0 is listed only for device types that offer the homepage.
    const QString rooms = offersHomepage(deviceType)
        ? QStringLiteral("select room_id,room_name from tbl_project_room where room_id>=0 order by room_id")
        : QStringLiteral("select room_id,room_name from tbl_project_room where room_id>0 order by id");
    // Names and ids are read with the same ordered query, so entry n of one list belongs to entry
    // n of the other. "N/A" and -1 must therefore be put in front of both.
    queryStringList(rooms, QStringLiteral("room_name"), names);
    queryIntTextList(rooms, QStringLiteral("room_id"), ids);
    names.prepend(QStringLiteral("N/A"));
    ids.prepend(QStringLiteral("-1"));
    // Translates a combo index into a room id. With rooms 3 and 7 it holds -1, 3, 7, so picking
    // index 2 means room 7 and index 0 means no room. It must be rebuilt whenever the combo is
    // filled.
    roomIds.clear();
    for (const QString &id : qAsConst(ids))
        roomIds << id.toInt();
    table->setColumnEditor(2, 0, 0, 255, QString(), 0, QString(), 0, 59, 0, 59, 0, 9, 0);
    table->createCellEditor(row, 2, MultiListCtrl::ComboBoxEditor);
    table->addComboItemsWithData(2, names, ids);
    table->selectComboItemByData(row, 2);
}

// Stores the picked id in the edited row, or in all rows when the synchronous box is checked. An
// index outside `roomIds` changes no row.
void ChannelCommentDlg::cellWidgetComboBoxPicked(int column, int index)
{
    changed = true;
    if (column != 2 || index < 0 || index >= roomIds.size())
        return;
    const int room = roomIds.at(index);
    const QString name = table->comboCurrentText(2);
    const int edited = table->editingRow();
    for (int row = 0; row < table->QTableWidget::rowCount(); ++row) {
        if (!synchronous(0) && row != edited)
            continue;
        table->QTableWidget::item(row, 2)->setData(Qt::UserRole, room);
        // A room copied by "Synchronously Modify Room" is the user's pick too.
        if (row != edited) {
            // The edited row is left out because its open combo already shows the name. The others
            // have no editor, so their text and edited mark are set here; without the mark, save()
            // would take them for unchanged.
            setText(row, 2, name);
            table->setCellEdited(row, 2, true);
        }
    }
}

void ChannelCommentDlg::pushButtonOk_clicked()
{
    // Ends the open edit before the cells are checked, so that the check sees what the user last
    // typed.
    endRowEdit();
    for (int row = 0; row < table->QTableWidget::rowCount(); ++row) {
        const int room = table->QTableWidget::item(row, 2)->data(Qt::UserRole).toInt();
        // A channel with a room, room 0 included, needs a comment; one on "N/A" (-1) may leave it
        // empty. Every row is checked, edited or not, and the first failing one stops the save.
        if (room >= 0 && text(row, 1).isEmpty()) {
            emit signalsMessage(QStringLiteral("The comment of channel no.%1 can not be empty!").arg(text(row, 0)),
                                InfoFailure);
            return;
        }
    }
    // The number under which the constructor registered save().
    startSave(1);
}

// Copies every row, edited or not: shownLights() passes them all on, and save() uses a row's
// position here as its row on the page.
void ChannelCommentDlg::captureInputs(int job)
{
    Q_UNUSED(job)
    rows.clear();
    for (int row = 0; row < table->QTableWidget::rowCount(); ++row) {
        rows << Row{text(row, 0).toInt(), text(row, 1), edited(row, 1),
                    table->QTableWidget::item(row, 2)->data(Qt::UserRole).toInt(), edited(row, 2)};
    }
}

// The order matters: both project checks run before the first comment is sent, because a comment
// already written to the device is not taken back. The comments follow one by one, and the
// project's light rows last.
void ChannelCommentDlg::save()
{
    if (!changed)
        return;
    // A text typed and taken back (Escape) changed no row: nothing goes out.
    if (std::none_of(rows.cbegin(), rows.cend(), [](const Row &row) { return row.commentEdited || row.roomEdited; })) {
        changed = false;
        report(nothingToSave(), InfoTip);
        return;
    }
    // Two rows of a light the Save writes: refused before a comment goes out.
    const QString clash = ProjectRows::clash(ProjectRows::lightKeys(target().subnetId, target().deviceId, shownLights(),
                                                                    offersHomepage(target().deviceType)));
    if (!clash.isEmpty()) {
        report(clash);
        return;
    }
    // The homepage as the Saves before this one left it (another window's
    // it waited behind among them): nothing goes out that would put a room
    // light beside its tile or a light past the homepage's limit.
    const QString refused = ProjectRows::homepageSaveRefusal(target().subnetId, target().deviceId,
                                                             ProjectRows::roomPicks(shownLights()),
                                                             offersHomepage(target().deviceType));
    if (!refused.isEmpty()) {
        report(refused);
        return;
    }
    for (int i = 0; i < rows.size(); ++i) {
        const Row &row = rows.at(i);
        // Edited: the code of what the cell holds, also a text typed back to
        // what the read showed.
        if (!row.commentEdited)
            continue;
        const BusReply written = ChannelComments::write(target().subnetId, target().deviceId, row.channel, row.comment);
        // A failed write ends the loop. Comments sent earlier stay on the device and in the page's
        // table, but the baseline is not moved and `changed` stays true, so the user can save
        // again.
        if (!written.ok()) {
            report(QStringLiteral("Save the %1th Comment (Time Out)!").arg(row.channel));
            return;
        }
        const QString comment = row.comment;
        // Row number and comment are captured by value, so the update does not depend on `rows`.
        onGuiThread([this, i, comment] { page->setCell(i, ChannelPage::Column::Comment, comment); });
    }
    // By now the device has the new comments, which is why the message says that only the project
    // part failed.
    if (!writeLights()) {
        report(ProjectRowWriter::failureText(tr("The comments were saved, but the project could not be updated!")));
        return;
    }
    savedAsBaseline();
    changed = false;
    report(QStringLiteral("Success!"), InfoSuccess);
}

// The clash check, the homepage check and the final write all take their rows from here, so they
// judge exactly what would be written. It reads `rows`, so captureInputs() must have run first.
QVector<ProjectRows::LightRow> ChannelCommentDlg::shownLights() const
{
    // Only the channels of this table: lights the device keeps on other
    // channels (the DALI channels of a room controller) stay.
    QVector<ProjectRows::LightRow> lights;
    for (const Row &row : qAsConst(rows))
        lights << ProjectRows::LightRow{row.channel, lightType(target().deviceType), row.comment, 0, row.room,
                                         row.commentEdited, row.roomEdited};
    return lights;
}

bool ChannelCommentDlg::writeLights()
{
    return ProjectRows::rewriteLights(target().subnetId, target().deviceId, shownLights(),
                                      offersHomepage(target().deviceType));
}

// ---------------------------------------------------------------------------

ChannelBlackOutDlg::ChannelBlackOutDlg(ChannelPage *opener)
    : ChannelDialog(opener, {tr("Black Out"),
                             {tr("Synchronously Modify Black Out"), tr("Synchronously Modify Specified Value")},
                             tr("Modify Black Out In Current Area"),
                             {{tr("Channel NO."), 150}, {tr("Comment"), 250}, {tr("Black Out"), 250},
                              {tr("Specified Value"), 0}}})
{
    // The combo has two signals with separate tasks: a changed index decides whether the level
    // editor is open, while a pick by the user is what gets copied to other rows.
    connect(table, &QTableWidget::itemClicked, this, &ChannelBlackOutDlg::blackOutTableWidgetItemClicked);
    connect(table, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
            &ChannelBlackOutDlg::cellWidgetComboBoxCurrentIndexChanged);
    connect(table, &MultiListCtrl::cellWidgetComboBoxPicked, this, &ChannelBlackOutDlg::cellWidgetComboBoxPicked);
    connect(table, &MultiListCtrl::cellWidgetTextCommitted, this, &ChannelBlackOutDlg::cellWidgetTextCommitted);
    addJob(1, [this] { save(); });
}

// A channel's flag and level are taken as the page shows them; a column the page lacks, given as a
// negative number, leaves the cell empty.
void ChannelBlackOutDlg::loadChannels()
{
    loadHeader();
    const int flag = page->columnOf(ChannelPage::Column::BlackOut);
    const int level = page->columnOf(ChannelPage::Column::SpecifiedValue);
    for (int row = 0; row < page->channelTable()->QTableWidget::rowCount(); ++row)
        appendRow({pageCell(page, row, 0), pageCell(page, row, 1), pageCell(page, row, flag),
                   pageCell(page, row, level)});
    changed = false;
}

void ChannelBlackOutDlg::blackOutTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || !beginRowEdit(item->row()))
        return;
    const int row = item->row();
    table->setColumnEditor(2, 0, 0, 255, QString(), 0, QString(), 0, 59, 0, 59, 0, 9, 0);
    table->createCellEditor(row, 2, MultiListCtrl::ComboBoxEditor);
    // The order fixes the meaning of the index here and in
    // cellWidgetComboBoxCurrentIndexChanged(): 0 is flag 1, which takes no level, and 1 is flag 0,
    // which does.
    table->addComboItems(2, {BlackOutValues::flagText(1), BlackOutValues::flagText(0)});
    table->selectComboItemByText(row, 2);
    // A cell text that matches neither item gives no index 0 either, so the level can be edited
    // then as well.
    if (table->comboCurrentIndex(2) != 0) {
        table->setColumnEditor(3, 0, 0, 100, QString(), 0, QString(), 0, 59, 0, 59, 0, 9, 0);
        table->createCellEditor(row, 3, MultiListCtrl::LineEditEditor);
    }
}

void ChannelBlackOutDlg::cellWidgetComboBoxCurrentIndexChanged(int column, int index)
{
    if (column == 2) {
        const int row = table->editingRow();
        // Commits an open level editor before the cell gets a new one or, for index 0, none, so
        // that a level just typed is not dropped.
        table->commitCellEditor(row, 3);
        if (index != 0) {
            table->setColumnEditor(3, 0, 0, 100, QString(), 0, QString(), 0, 59, 0, 59, 0, 9, 0);
            table->createCellEditor(row, 3, MultiListCtrl::LineEditEditor);
        }
    }
    changed = true;
}

// The user's pick, the item shown too, goes to the other rows.
void ChannelBlackOutDlg::cellWidgetComboBoxPicked(int column, int)
{
    if (column == 2 && synchronous(0))
        copyToOtherRows(2, table->comboCurrentText(2));
    changed = true;
}

void ChannelBlackOutDlg::cellWidgetTextCommitted(int column, QString value)
{
    // The numbers given to synchronous() follow the order of the labels in the constructor: 0 is
    // for the flag, 1 for the specified value.
    if (column == 3 && synchronous(1))
        copyToOtherRows(3, value, 2, table->comboCurrentText(2));
    changed = true;
}

// Starts from the page's full set of values and replaces only edited flags and levels. Unlike the
// other settings, the row number itself is the index here, not one worked out from the channel.
void ChannelBlackOutDlg::captureInputs(int job)
{
    Q_UNUSED(job)
    // Every channel the page read goes back; a flag or level the user did not
    // change keeps its byte exactly, and a channel without a row is not touched.
    sending = page->blackOutValues();
    flagTexts.clear();
    levelTexts.clear();
    sendingEdited = false;
    for (int row = 0; row < table->QTableWidget::rowCount(); ++row) {
        flagTexts << text(row, 2);
        levelTexts << text(row, 3);
        sendingEdited = sendingEdited || edited(row, 2) || edited(row, 3);
        // A row beyond the values the page read has its texts captured, but there is no byte to
        // replace.
        if (row >= sending.size())
            continue;
        // Any text other than that of flag 1 counts as 0.
        sending.flags[row] = heldOrEdited(row, 2, sending.flags.at(row), [](const QString &shown) {
            return shown == BlackOutValues::flagText(1) ? 1 : 0;
        });
        // An edited level is cut to one byte: "80" gives 80, and an empty or non-numeric text
        // gives 0.
        sending.levels[row] = heldOrEdited(row, 3, sending.levels.at(row),
                                           [](const QString &shown) { return shown.toInt() & 0xFF; });
    }
}

void ChannelBlackOutDlg::save()
{
    if (!changed)
        return;
    // `changed` alone does not prove an edit, since a text typed and taken back can leave it set.
    // The edited marks of the cells decide.
    if (!sendingEdited) {
        changed = false;
        report(nothingToSave(), InfoTip);
        return;
    }
    if (!check(call(ChannelOperations::writeBlackOut, sending.encode()), ChannelOperations::writeBlackOut))
        return;
    const BlackOutValues sent = sending;
    const QStringList flags = flagTexts;
    const QStringList levels = levelTexts;
    onGuiThread([this, sent, flags, levels] {
        // Every row's texts go back to the page, but the numeric values only for rows that have an
        // entry in the list sent.
        for (int row = 0; row < flags.size(); ++row) {
            page->setCell(row, ChannelPage::Column::BlackOut, flags.at(row));
            page->setCell(row, ChannelPage::Column::SpecifiedValue, levels.at(row));
            if (row < sent.size())
                page->setBlackOut(row, sent.flags.at(row), sent.levels.at(row));
        }
    });
    savedAsBaseline();
    changed = false;
    report(QStringLiteral("Success!"), InfoSuccess);
}
