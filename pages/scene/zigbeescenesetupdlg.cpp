/*
 * Edits action and state of each channel in one Zigbee scene and saves the changed rows to the
 * gateway. The rows are copied from the page's table, and the editor opened for a state follows
 * the row's kind; with the sync boxes ticked an edit is copied to other rows as text. For a save,
 * rowContent packs a request and the two cell texts into one byte array per row, and saveOwn sends
 * these one after the other. After each accepted row the texts and the raw record go back into
 * both tables, so a later save starts from what the gateway now holds.
 */
#include "zigbeescenesetupdlg.h"

#include "colourconversions.h"

#include "broadcastsocket.h"
#include "multilistctrl.h"
#include "sceneoperations.h"
#include "textnumbers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QTableWidget>

namespace {

constexpr int typeColumn = 2;
constexpr int actionColumn = 3;
constexpr int stateColumn = 4;

// Rows whose save the gateway refused, by the reply's status.
constexpr uchar channelFull = 0xF9;

} // namespace

ZigbeeSceneSetupDlg::ZigbeeSceneSetupDlg(QWidget *parent)
    : TableDialogFrame("ZigbeeSceneSetupDlg", tr("Scene Setup"),
                       {tr("Channel NO."), tr("Comment"), tr("Type"), tr("Action"), tr("State")}, parent)
{
    modifyBox->setTitle(tr("Channels Of Current Scene"));
    syncActionCheck = addSyncBox(tr("Synchronously Modify Action"), 0, 0);
    syncStateCheck = addSyncBox(tr("Synchronously Modify State"), 1, 0);
    setColumnWidths({120, 200, 100, 100});
    setStrategy(Strategy::Own);
    connect(commandTableWidget, &MultiListCtrl::cellWidgetTemperatureValueChanged, this,
            &ZigbeeSceneSetupDlg::cellWidgetTemperatureValueChanged);
    connect(commandTableWidget, &MultiListCtrl::cellWidgetHSLValueChanged, this,
            &ZigbeeSceneSetupDlg::cellWidgetHSLValueChanged);
    auto *notice = new QLabel(this);
    notice->setTextFormat(Qt::RichText);
    notice->setText(QStringLiteral(
        "<p><img src=\":/myImages/icons/red.ico\" width=\"16\" height=\"16\">:<font color=\"red\">The device is "
        "offline, and any changes to it won't take effect until it's powered back on.</font> "
        "<img src=\":/myImages/icons/green.ico\" width=\"16\" height=\"16\">:<font color=\"red\">Device "
        "online.</font></p><p>Action:<font color=\"red\">'Disable' means deleting the scene and restoring it to "
        "its initial state,'Enable' means creating the scene.</font></p>"));
    layout()->addWidget(notice);
}

void ZigbeeSceneSetupDlg::initDevice()
{
    showDevice();
    addGeneralRow(tr("Current Area:"), currentAreaText);
    addGeneralRow(tr("Current Scene:"), currentSceneText);
    copySourceRows(-1);
    // Copies the online marks after the rows exist. Row n here is row n of the source table, a
    // match the write-back in saveOwn also depends on.
    for (int row = 0; srcTable && row < srcTable->rowCount(); ++row) {
        const QTableWidgetItem *source = srcTable->item(row, 0);
        if (QTableWidgetItem *cell = commandTableWidget->QTableWidget::item(row, 0))
            cell->setIcon(source ? source->icon() : QIcon());
    }
    // Comes last, so that filling the table does not count as an edit by the user.
    markUnchanged();
}

void ZigbeeSceneSetupDlg::openStateEditor(int row)
{
    // The kind text decides the editor: a 0-100 scroll bar for a dimmer, a colour or temperature
    // editor for the next two, and an Off/On list for anything else.
    const QString kind = cellText(row, typeColumn);
    if (kind == tr("Dimmer")) {
        commandTableWidget->setColumnEditor(stateColumn, 0, 0, 100, QStringLiteral("(Intensity %)"), 0,
                                            QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
        commandTableWidget->createCellEditor(row, stateColumn, MultiListCtrl::ScrollBarEditor);
    } else if (kind == tr("HSL") || kind == tr("Cool Warm")) {
        commandTableWidget->setColumnEditor(stateColumn, 0, 0, 255, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59,
                                            0, 9, 0);
        commandTableWidget->createCellEditor(row, stateColumn,
                                             kind == tr("HSL") ? MultiListCtrl::SceneHSLEditor
                                                               : MultiListCtrl::SceneTemperatureEditor);
    } else {
        commandTableWidget->setColumnEditor(stateColumn, 0, 0, 255, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59,
                                            0, 9, 0);
        commandTableWidget->createCellEditor(row, stateColumn, MultiListCtrl::ComboBoxEditor);
        // The order matters: comboPicked takes index 1 as On. The items must also be there before
        // the current text can be selected among them.
        commandTableWidget->addComboItems(stateColumn, {tr("Off"), tr("On")});
        commandTableWidget->selectComboItemByText(row, stateColumn);
    }
}

void ZigbeeSceneSetupDlg::openRowEditors(int row)
{
    commandTableWidget->setColumnEditor(actionColumn, 0, 0, 255, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0,
                                        9, 0);
    commandTableWidget->createCellEditor(row, actionColumn, MultiListCtrl::ComboBoxEditor);
    commandTableWidget->addComboItems(actionColumn, {tr("Disable"), tr("Enable")});
    commandTableWidget->selectComboItemByText(row, actionColumn);
    // Index 1 is Enable. A disabled entry gets no state editor until the user switches it on,
    // which comboChanged then handles.
    if (commandTableWidget->comboCurrentIndex(actionColumn) == 1)
        openStateEditor(row);
}

void ZigbeeSceneSetupDlg::copyState(const QString &kind, const QString &text)
{
    const int edited = editedRow();
    // Copies only between rows of one kind, because a state text is parsed by its row's kind: an
    // HSL text in a dimmer row would not give its level. Without a ticked box or an edited row
    // nothing is copied.
    if (!syncStateCheck->isChecked() || edited < 0 || cellText(edited, typeColumn) != kind)
        return;
    for (int row = 0; row < commandTableWidget->QTableWidget::rowCount(); ++row) {
        if (row != edited && cellText(row, typeColumn) == kind)
            setCellText(row, stateColumn, text);
    }
}

void ZigbeeSceneSetupDlg::comboChanged(int column, int index)
{
    const int row = editedRow();
    if (row < 0)
        return;
    if (column == actionColumn) {
        // An open state editor is committed first, whichever way the action went. Choosing Disable
        // therefore leaves the state as plain text, and choosing Enable opens a fresh editor.
        commandTableWidget->commitCellEditor(row, stateColumn);
        if (index != 0)
            openStateEditor(row);
    }
}

// What the user picked (the item shown too) goes to the other rows.
void ZigbeeSceneSetupDlg::comboPicked(int column, int index)
{
    const int row = editedRow();
    if (row < 0)
        return;
    // An action fits every kind, so it goes to all other rows, unlike a state.
    if (column == actionColumn && syncActionCheck->isChecked()) {
        const QString action = index == 1 ? tr("Enable") : tr("Disable");
        for (int other = 0; other < commandTableWidget->QTableWidget::rowCount(); ++other) {
            if (other != row)
                setCellText(other, actionColumn, action);
        }
    } else if (column == stateColumn) {
        // The list editor for states is opened for rows of no other known kind, so its value is
        // copied only to On Off rows.
        copyState(tr("On Off"), index == 1 ? tr("On") : tr("Off"));
    }
}

void ZigbeeSceneSetupDlg::sliderMoved(int column, int value)
{
    // Written in the same form as the page's dimmer text, so saveContent can read the leading
    // number again.
    if (column == stateColumn)
        copyState(tr("Dimmer"), QStringLiteral("%1(Intensity %)").arg(value));
}

void ZigbeeSceneSetupDlg::cellWidgetTemperatureValueChanged(int column, int level, int temperature)
{
    if (column == stateColumn)
        copyState(tr("Cool Warm"), sceneTemperatureText(level, temperature));
    // Marks the dialog as changed even when the sync box is off and nothing was copied.
    markChanged();
}

void ZigbeeSceneSetupDlg::cellWidgetHSLValueChanged(int column, int level, int hue, int saturation)
{
    if (column == stateColumn)
        copyState(tr("HSL"), QStringLiteral("Level:%1%;Hue:%2;Saturation:%3;").arg(level).arg(hue).arg(saturation));
    markChanged();
}

QByteArray ZigbeeSceneSetupDlg::saveContent(int channel, int area, int scene, const QString &type,
                                            const QString &action, const QString &state)
{
    // Values that the kind does not use stay 0 in the request; rowContent later puts the held
    // bytes back where it has them.
    int level = 0;
    int hue = 0;
    int saturation = 0;
    int step = 0;
    if (type == tr("Dimmer")) {
        level = TextNumbers::leadingInt(state);
    } else if (type == tr("HSL")) {
        // The markers stand around the numbers, so Level:50%;Hue:120;Saturation:80; gives 50, 120
        // and 80. Parts that are not found start from 0.
        int parts[3] = {0, 0, 0};
        TextNumbers::scanIntegers(state, {QStringLiteral("Level:"), QStringLiteral("%;Hue:"),
                                          QStringLiteral(";Saturation:"), QStringLiteral(";")},
                                  parts, 3);
        level = parts[0];
        hue = parts[1];
        saturation = parts[2];
    } else if (type == tr("Cool Warm")) {
        // Starts from the kelvin value of step 0, for a text from which the scan takes no
        // temperature. The cell shows kelvin while the request carries the step, hence the
        // conversion back.
        int kelvin = kelvinFromStep(0);
        scanSceneTemperature(state, level, kelvin);
        step = stepFromKelvin(kelvin);
    } else {
        // Only On and Off exist here: the text before any bracket gives level 100 for On and 0 for
        // everything else.
        level = state.section(QLatin1Char('('), 0, 0) == tr("On") ? 100 : 0;
    }
    // After the two-byte sub-command come eight bytes in fixed order. Channel 3, area 1, scene 2,
    // Enable, dimmer level 60 gives 3, 1, 2, 1, 60, 0, 0, 0. The order matches the held record,
    // which lets rowContent swap single bytes.
    QByteArray content = SceneOps::saveChannelScene.subCommand;
    for (int value : {channel, area, scene, action == tr("Enable") ? 1 : 0, level, hue, saturation, step})
        content.append(char(value & 0xFF));
    return content;
}

// Builds what saveOwn needs for one row: the request, then the texts to show once the gateway has
// accepted it.
QByteArray ZigbeeSceneSetupDlg::rowContent(int row)
{
    // Rows the user changed nothing of are not sent: an empty content marks them.
    if (!cellChanged(row, actionColumn) && !cellChanged(row, stateColumn))
        return QByteArray();
    QByteArray content = saveContent(TextNumbers::leadingInt(cellText(row, 0)), areaNo, sceneNo,
                                     cellText(row, typeColumn), cellText(row, actionColumn), cellText(row, stateColumn));
    // Where the opener kept the entry as the gateway holds it, only what the
    // user changed is taken from the cells (also set back to what it showed):
    // the action, or the values the row's kind shows in its state.
    const QByteArray held = heldRecord(row);
    // A held record has exactly the eight bytes from channel to step. Any other size, such as no
    // record at all, leaves the request built purely from the cells.
    if (held.size() == 8) {
        const QByteArray texts = content;
        content = SceneOps::saveChannelScene.subCommand + held;
        // Moves single bytes from the cell version into the held one; the offset of 2 skips the
        // sub-command. If only the action of a row changes, its level, hue, saturation and step go
        // out as the gateway gave them.
        const auto take = [&](int column, std::initializer_list<int> at) {
            if (!cellChanged(row, column))
                return;
            for (int i : at)
                content[2 + i] = texts.at(2 + i);
        };
        // Positions in the record: 3 is the action, 4 the level, 5 the hue, 6 the saturation and 7
        // the temperature step.
        take(actionColumn, {3});
        const QString kind = cellText(row, typeColumn);
        if (kind == tr("HSL"))
            take(stateColumn, {4, 5, 6});
        else if (kind == tr("Cool Warm"))
            take(stateColumn, {4, 7});
        else
            take(stateColumn, {4});
    }
    // Ten request bytes, the action text, a zero byte and the state text. saveOwn cuts at exactly
    // these places, so both sides must change together.
    return content + cellText(row, actionColumn).toUtf8() + '\0' + cellText(row, stateColumn).toUtf8();
}

// Sends the changed rows in table order and stops at the first one that fails. Rows accepted
// before that stay saved and are already written back, while the rest remain marked as changed.
void ZigbeeSceneSetupDlg::saveOwn(const QVector<QByteArray> &rows)
{
    bool sent = false;
    for (int row = 0; row < rows.size(); ++row) {
        const QByteArray &pending = rows.at(row);
        // An empty entry is a row without changes; it still takes its place, so that the index
        // remains the table row.
        if (pending.isEmpty())
            continue;
        sent = true;
        const QByteArray content = pending.left(10);
        const int channel = uchar(content.at(2));
        const BusOperation operation = SceneOps::saveChannelScene.numbered(channel);
        // The bytes after the request are the texts to copy back.
        const BusReply reply = callDevice(operation, subnetId, deviceId, content.mid(2));
        // Cancelling ends the save without a message and without either of the finishing calls
        // below.
        if (reply.state() == BusReply::Cancelled)
            return;
        if (!reply.ok()) {
            emit signalsMessage(operation.timeoutText(), InfoFailure);
            return;
        }
        const int status = reply.byte(0);
        if (status == channelFull) {
            emit signalsMessage(QStringLiteral("The %1th channel supports up to %2 scenes,can't add anymore!")
                                    .arg(channel)
                                    .arg(SceneOps::zigbeeSceneCount),
                                InfoFailure);
            return;
        }
        if (status != 0xF8) {
            emit signalsMessage(operation.failedText(), InfoFailure);
            return;
        }
        // What follows the request splits at the zero byte into action and state; value gives an
        // empty text if a part is absent.
        const QList<QByteArray> texts = pending.mid(10).split('\0');
        // The source table belongs to the page and may be destroyed before the queued call runs;
        // the guarded pointer then becomes null and the write-back skips it.
        QPointer<QTableWidget> target = srcTable;
        const QString action = QString::fromUtf8(texts.value(0));
        const QString state = QString::fromUtf8(texts.value(1));
        const QByteArray record = content.mid(2);
        // Queued, so the cells are changed in the dialog's own thread, and the call is dropped if
        // the dialog is gone by then. Everything it uses is captured by value because the loop
        // moves on.
        QMetaObject::invokeMethod(
            this,
            [this, target, row, action, state, record] {
                // What was saved is what the gateway holds: the next save of
                // the row starts from it.
                clearChanges(row);
                for (QTableWidget *table : {static_cast<QTableWidget *>(commandTableWidget), target.data()}) {
                    QTableWidgetItem *first = table && row < table->rowCount() ? table->item(row, 0) : nullptr;
                    // The size check replaces only a record that was already there, so a row that
                    // came without one goes on being saved from its texts.
                    if (first && first->data(heldRecordRole).toByteArray().size() == record.size())
                        first->setData(heldRecordRole, record);
                }
                // Checked only now, because the dialog's own row has to be updated even when there
                // is no source row to copy to.
                if (!target || row >= target->rowCount())
                    return;
                for (const auto &cell : {qMakePair(actionColumn, action), qMakePair(stateColumn, state)}) {
                    if (QTableWidgetItem *item = target->item(row, cell.first))
                        item->setText(cell.second);
                    else
                        target->setItem(row, cell.first, new QTableWidgetItem(cell.second));
                }
            },
            Qt::QueuedConnection);
    }
    // Reached only when no row failed. With nothing sent, the dialog ends on a separate path
    // instead of reporting a finished save.
    if (sent)
        finishSave();
    else
        finishNothingSent();
}
