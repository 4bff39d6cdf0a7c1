/*
 * Edits the running times and channel values of one area's scenes, on copies of the tables of the
 * page that opened it. initDevice() copies the page's rows and starts a read; the replies fill one
 * record per scene, and the channel table shows the record of the current scene. Edits go into the
 * records at once and mark them changed, and a save sends the marked ones, then updates the page.
 * Bus calls run on a worker thread: startDialogJob() first copies the table texts into the job's
 * inputs, run() picks the job by number, and results that touch widgets or records are queued back
 * to the GUI thread.
 */
#include "scenesetupdlg.h"

#include "bytelist.h"
#include "areatabpage.h"
#include "broadcastsocket.h"
#include "busframes.h"
#include "colourconversions.h"
#include "globals.h"
#include "multilistctrl.h"
#include "queryhelpers.h"
#include "sceneoperations.h"
#include "tabledialogframe.h"
#include "textnumbers.h"
#include "threadwidgets.h"
#include "timectrl.h"
#include "utilities.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both tables share one layout: column 0 the number, column 1 the comment, column 2 the value
// being edited. Sorting stays off because rows are matched by index: the edit rows, the job's
// inputs and the page's scene rows all count on an unchanged order.
MultiListCtrl *listTable(QWidget *parent, const QStringList &headers)
{
    auto *table = new MultiListCtrl(MultiListCtrl::maxColumns);
    table->setParent(parent);
    table->setColumnCount(headers.size());
    table->setHorizontalHeaderLabels(headers);
    table->setColumnWidth(0, 150);
    table->setColumnWidth(1, 250);
    table->setSortable(false);
    return table;
}

} // namespace

// The dimmer flag decides what column 2 of the channel table holds (a level or On/Off), which
// editor opens there, and how a shown value becomes the byte sent.
SceneSetupDlg::SceneSetupDlg(QWidget *parent, bool isDimmer)
    : MyDialog(parent)
    , dimmer(isDimmer)
    , scenesRead(this, tr("Data have not been read yet,it can not be modified,Please read again!"))
{
    setObjectName(QString::fromLatin1(isDimmer ? "SceneDimmerSetupDlg" : "SceneSetupDlg"));
    setWindowTitle(tr("Scene Setup"));
    resize(400, 300);
    // The minimum size is the smaller of the screen and 1280 x 728; a screen size not yet known
    // (0) counts as those defaults. A 1024 x 700 screen gives 1024 x 700. The minimum overrides
    // the smaller resize() before it.
    setMinimumSize(qMin(availableScreenWidth > 0 ? availableScreenWidth : 1280, 1280),
                   qMin(availableScreenHeight > 0 ? availableScreenHeight : 728, 728));
    auto *outer = new QVBoxLayout(this);
    auto *general = new QGroupBox(tr("General"), this);
    auto *grid = new QGridLayout(general);
    const QStringList labels{tr("Subnet ID:"), tr("Device ID:"), tr("Model:"),
                             tr("Comment:"),   tr("Current Area:"), tr("Current Scene:")};
    // Two rows of three label and value pairs: i = 4 lands in row 1, with its label in column 2
    // and its value in column 3. The order matters, as initDevice() fills values 0 to 4 by
    // position and currentScene() reads value 5.
    for (int i = 0; i < 6; ++i) {
        values[i] = new ThreadLabel(general);
        // The remark is free text from the database, so markup in it is shown as typed and not
        // rendered.
        values[i]->setTextFormat(Qt::PlainText);
        values[i]->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
        grid->addWidget(new QLabel(labels.at(i), general), i / 3, (i % 3) * 2);
        grid->addWidget(values[i], i / 3, (i % 3) * 2 + 1);
    }
    outer->addWidget(general);
    syncTime = new QCheckBox(tr("Synchronously Modify Running Time"), this);
    syncValue = new QCheckBox(dimmer ? tr("Synchronously Modify Intensity") : tr("Synchronously Modify On/Off Status"),
                              this);
    onSite = new QCheckBox(tr("On-Site Run Scene"), this);
    outer->addWidget(syncTime);
    outer->addWidget(syncValue);
    outer->addWidget(onSite);
    auto *tables = new QHBoxLayout;
    auto *sceneGroup = new QGroupBox(tr("Modify Scene Running Time"), this);
    sceneTable = listTable(sceneGroup, {tr("Scene NO."), tr("Comment"), tr("Running Time(mm:ss)")});
    (new QVBoxLayout(sceneGroup))->addWidget(sceneTable);
    // Both dialogs keep the same groups; only the value column says what it holds.
    auto *channelGroup = new QGroupBox(tr("Modify On/Off Status Of Current Scene"), this);
    channelTable = listTable(channelGroup, {tr("Channel NO."), tr("Comment"),
                                            dimmer ? tr("Intensity%") : tr("On/Off Status")});
    (new QVBoxLayout(channelGroup))->addWidget(channelTable);
    tables->addWidget(sceneGroup);
    tables->addWidget(channelGroup);
    outer->addLayout(tables, 1);
    auto *buttons = new QHBoxLayout;
    auto *saveButton = new QPushButton(tr("Save"), this);
    auto *exitButton = new QPushButton(tr("Exit"), this);
    buttons->addWidget(saveButton);
    buttons->addWidget(exitButton);
    outer->addLayout(buttons);

    connect(sceneTable, &QTableWidget::itemClicked, this, &SceneSetupDlg::sceneTableWidgetItemClicked);
    connect(sceneTable, &MultiListCtrl::cellWidgetTimeCtrlValueChanged, this,
            &SceneSetupDlg::cellWidgetTimeCtrlValueChanged);
    connect(channelTable, &QTableWidget::itemClicked, this, &SceneSetupDlg::channelTableWidgetItemClicked);
    // A status picked, the one shown too, is the user's choice.
    connect(channelTable, &MultiListCtrl::cellWidgetComboBoxPicked, this, &SceneSetupDlg::cellWidgetComboBoxPicked);
    connect(channelTable, &MultiListCtrl::cellWidgetScrollBarValueChanged, this,
            &SceneSetupDlg::cellWidgetScrollBarValueChanged);
    connect(onSite, &QCheckBox::toggled, this, &SceneSetupDlg::checkBoxOnSiteRunScene_toggled);
    connect(saveButton, &QPushButton::clicked, this, &SceneSetupDlg::pushButtonOk_clicked);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
    scenesRead.showIn({sceneTable, channelTable, syncTime, syncValue, onSite});
}

// The same dialog with the dimmer flag set: channel values are levels set with a scroll bar
// instead of an On/Off list.
SceneDimmerSetupDlg::SceneDimmerSetupDlg(QWidget *parent)
    : SceneSetupDlg(parent, true)
{
}

SceneSetupDlg::~SceneSetupDlg()
{
    // The worker runs this class's run() and uses its members, so it is stopped here, while they
    // still exist.
    threadStop();
}

// Minutes and seconds without zero padding: 125 seconds gives "2:5". parseRunningTime() turns that
// text back into 125.
QString SceneSetupDlg::runningTimeText(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60);
}

// Returns total seconds: "2:5" is 2 * 60 + 5 = 125, and "60:0" is 3600, the longest time the
// dialog accepts.
int SceneSetupDlg::parseRunningTime(const QString &text)
{
    int parts[2] = {0, 0};
    TextNumbers::scanIntegers(text, {QString(), QStringLiteral(":"), QString()}, parts, 2);
    return parts[0] * 60 + parts[1];
}

// A cell with no item reads as empty text, so callers need no null test.
QString SceneSetupDlg::cell(MultiListCtrl *table, int row, int column) const
{
    const QTableWidgetItem *item = table->QTableWidget::item(row, column);
    return item ? item->text() : QString();
}

void SceneSetupDlg::setCell(QTableWidget *table, int row, int column, const QString &text)
{
    AreaTabPage::setCellText(table, row, column, text);
}

// The caller sets the ids, the model, the area and the page's tables first. The edit rows carry
// the page's picked rows on entry, used here only to select the same rows. The dialog's tables
// must still be empty, since rows are added and none removed.
void SceneSetupDlg::initDevice()
{
    QString remark;
    queryString(QStringLiteral("select remark from tbl_online where subnet_id=? and dev_id=?"),
                QStringLiteral("remark"), remark, {subnetId, deviceId});
    const QStringList texts{QString::number(subnetId), QString::number(deviceId), model, remark, currentAreaText};
    for (int i = 0; i < texts.size(); ++i)
        values[i]->QLabel::setText(texts.at(i));
    sceneRecords.clear();
    // A page table that is null simply gives no rows.
    for (int row = 0; pageSceneTable && row < pageSceneTable->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < 3; ++column) {
            const QTableWidgetItem *item = pageSceneTable->item(row, column);
            cells << (item ? item->text() : QString());
        }
        // Row numbers here equal the page's, which save() relies on when it writes running times
        // back by row.
        const int at = sceneTable->QTableWidget::rowCount();
        sceneTable->QTableWidget::insertRow(at);
        for (int column = 0; column < 3; ++column)
            setCell(sceneTable, at, column, cells.at(column));
        SceneSetupRecord record;
        record.sceneNo = TextNumbers::leadingInt(cells.at(0));
        record.runningTime = parseRunningTime(cells.at(2));
        sceneRecords.append(record);
    }
    if (sceneEditRow >= 0 && sceneEditRow < sceneTable->QTableWidget::rowCount()) {
        sceneTable->selectRow(sceneEditRow);
        values[5]->QLabel::setText(cell(sceneTable, sceneEditRow, 0));
    }
    for (int row = 0; pageChannelTable && row < pageChannelTable->rowCount(); ++row) {
        channelTable->QTableWidget::insertRow(row);
        for (int column = 0; column < 3; ++column) {
            const QTableWidgetItem *item = pageChannelTable->item(row, column);
            setCell(channelTable, row, column, item ? item->text() : QString());
        }
    }
    if (channelEditRow >= 0 && channelEditRow < channelTable->QTableWidget::rowCount())
        channelTable->selectRow(channelEditRow);
    // From here on an edit row means a row with an open editor, and none is open yet. Left set,
    // they would make the first click on a picked row do nothing.
    sceneEditRow = -1;
    channelEditRow = -1;
    refresh();
}

int SceneSetupDlg::currentScene() const
{
    return TextNumbers::leadingInt(values[5]->text());
}

// Null when no scene has the number; of two records with the same number the first is taken. The
// pointer goes into the list itself, so it must not be kept across an initDevice(), which rebuilds
// the list.
SceneSetupRecord *SceneSetupDlg::recordOf(int sceneNo)
{
    for (SceneSetupRecord &record : sceneRecords) {
        if (record.sceneNo == sceneNo)
            return &record;
    }
    return nullptr;
}

// For a relay any value but 0 reads as On, so the text alone can't give the device's byte back.
QString SceneSetupDlg::shownText(int value) const
{
    if (dimmer)
        return QString::number(value);
    return value != 0 ? tr("On") : tr("Off");
}

QString SceneSetupDlg::wireText(int wire) const
{
    return shownText(shownValue(wire));
}

// Two scales exist only for a dimmer with levelIn255 set: the device's byte is a percentage and
// the dialog shows 0 to 255. In the other cases the byte is shown as it is.
int SceneSetupDlg::shownValue(int wire) const
{
    return dimmer && levelIn255 ? int(roundValue(percentToValue(wire, 0, 255), 0)) : wire;
}

// The reverse of shownValue(), for what goes to the device. int() drops any fraction, where
// shownValue() rounds.
int SceneSetupDlg::wireValue(int value) const
{
    return dimmer && levelIn255 ? int(valueToPercent(value, 0, 255)) : value;
}

// Closing twice does no harm: -1 stands for no open editor and is skipped.
void SceneSetupDlg::closeCellEditors()
{
    if (sceneEditRow >= 0)
        sceneTable->closeRowEditors(sceneEditRow);
    if (channelEditRow >= 0)
        channelTable->closeRowEditors(channelEditRow);
    sceneEditRow = -1;
    channelEditRow = -1;
}

void SceneSetupDlg::startDialogJob(int number)
{
    // This test has to come before the inputs are replaced, because a job still running reads them
    // from its own thread.
    if (pressWaitsForJob(sender()))
        return;
    in = Inputs();
    for (int row = 0; row < sceneTable->QTableWidget::rowCount(); ++row) {
        in.sceneTexts << cell(sceneTable, row, 0);
        in.scenes << TextNumbers::leadingInt(in.sceneTexts.last());
        in.times << cell(sceneTable, row, 2);
    }
    for (int row = 0; row < channelTable->QTableWidget::rowCount(); ++row) {
        in.channels << TextNumbers::leadingInt(cell(channelTable, row, 0));
        in.channelTexts << cell(channelTable, row, 2);
    }
    in.currentScene = values[5]->text();
    // The scene picked on the page may differ from the dialog's current one. save() needs it to
    // know whose channel values the page is showing.
    const QList<QTableWidgetItem *> selected = pageSceneTable ? pageSceneTable->selectedItems()
                                                              : QList<QTableWidgetItem *>();
    if (!selected.isEmpty()) {
        const QTableWidgetItem *number = pageSceneTable->item(selected.first()->row(), 0);
        in.pageScene = number ? TextNumbers::leadingInt(number->text()) : -1;
    }
    setBusy(true);
    // Set before the thread starts, since run() chooses its work by it.
    job = number;
    startThread(true);
}

void SceneSetupDlg::refresh()
{
    // Reached by a pick or a tab shown, which the base makes once no job
    // runs; the Refresh menu is refused with words during a job.
    if (isThreadRunning())
        return;
    closeCellEditors();
    // Until this read completes the values count as not read, so a save is refused.
    scenesRead.forget();
    startDialogJob(1);
}

// Runs on the worker thread. Job 1 reads all scenes, 2 saves, 3 runs the current scene on site and
// 4 ends that run.
void SceneSetupDlg::run()
{
    switch (job) {
    case 1: readAllScenes(); break;
    case 2: save(); break;
    case 3: runScene(false); break;
    case 4: runScene(true); break;
    default: break;
    }
}

// Asks for the scenes one by one and stops at the first that fails. Each reply is posted to the
// GUI thread, so the scenes before a failure keep their new values although the read as a whole
// does not count.
void SceneSetupDlg::readAllScenes()
{
    // What an earlier read brought is no read of this one.
    scenesRead.failed();
    // A reply must reach the highest channel of the area.
    int highest = 0;
    // Numbers outside 1 to 255 are passed over: channels 3, 12 and 300 give 12.
    for (int c : qAsConst(in.channels))
        highest = c >= 1 && c <= 255 ? qMax(highest, c) : highest;
    for (int row = 0; row < in.scenes.size(); ++row) {
        const int scene = in.scenes.at(row);
        const BusOperation read = SceneOps::sceneValuesRead(scene, highest);
        const BusReply reply = callDevice(read, subnetId, deviceId, byteList({char(areaNo), char(scene)}));
        if (!reply.ok()) {
            if (reply.state() != BusReply::Cancelled)
                emit signalsMessage(reply.message(read), InfoFailure);
            // The current scene's values are not known as read now.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Posted after the values of the scenes already read, so the blanks win even
                    // when the current scene was among those.
                    for (int r = 0; r < channelTable->QTableWidget::rowCount(); ++r)
                        setCell(channelTable, r, 2, QString());
                },
                Qt::QueuedConnection);
            return;
        }
        // The values start after two leading bytes: a content of 50 bytes leaves 48 values, with
        // channel 1 at index 0 and channel 48 at index 47.
        const QByteArray wire = reply.content().mid(2, 255);
        const bool current = in.sceneTexts.at(row) == in.currentScene;
        QMetaObject::invokeMethod(
            this,
            [this, scene, wire, current] {
                // Overwrites only as many bytes as came. The record keeps its length, which must
                // be 255 because other methods index it by any channel number up to 255.
                if (SceneSetupRecord *record = recordOf(scene))
                    record->channelValues.replace(0, wire.size(), wire);
                if (!current)
                    return;
                for (int r = 0; r < channelTable->QTableWidget::rowCount() && r < wire.size(); ++r) {
                    // The byte is found by the channel number in the row, not by the row: a first
                    // row holding channel 5 takes byte 4.
                    const int c = TextNumbers::leadingInt(cell(channelTable, r, 0));
                    if (c >= 1 && c <= wire.size())
                        setCell(channelTable, r, 2, wireText(uchar(wire.at(c - 1))));
                }
            },
            Qt::QueuedConnection);
    }
    // Reached only when each scene has answered, so a partial read never opens the way to a save.
    scenesRead.landed();
}

// Fills the value column from the record, which already holds unsaved edits, so switching scenes
// and back loses none of them. With no record for the current scene the table stays as it is.
void SceneSetupDlg::showCurrentScene()
{
    const SceneSetupRecord *record = recordOf(currentScene());
    if (!record)
        return;
    for (int row = 0; row < channelTable->QTableWidget::rowCount(); ++row) {
        const int c = TextNumbers::leadingInt(cell(channelTable, row, 0));
        if (c >= 1 && c <= 255)
            setCell(channelTable, row, 2, wireText(uchar(record->channelValues.at(c - 1))));
    }
}

void SceneSetupDlg::sceneTableWidgetItemClicked(QTableWidgetItem *item)
{
    // While a job runs the tables take no input: a read's reply would
    // overwrite what was typed, and another scene picked would show values
    // not read yet.
    if (!item || item->row() == sceneEditRow || isThreadRunning())
        return;
    // The channel editor belongs to the scene being left. It is closed before the current scene
    // changes, since channel edits are stored under currentScene() and the cells are about to be
    // refilled.
    if (channelEditRow >= 0)
        channelTable->closeRowEditors(channelEditRow);
    channelEditRow = -1;
    if (sceneEditRow >= 0)
        sceneTable->closeRowEditors(sceneEditRow);
    sceneEditRow = item->row();
    values[5]->QLabel::setText(cell(sceneTable, sceneEditRow, 0));
    sceneTable->setColumnEditor(2, 0, 0, 255, QString(), 0, QStringLiteral(":"), 0, 60, 0, 59, 0, 9, 0);
    sceneTable->createCellEditor(sceneEditRow, 2, MultiListCtrl::TimeCtrlEditor);
    showCurrentScene();
}

// A click on the row already being edited is ignored, which keeps its editor open and its state
// whole.
void SceneSetupDlg::channelTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || item->row() == channelEditRow || isThreadRunning())
        return;
    if (channelEditRow >= 0)
        channelTable->closeRowEditors(channelEditRow);
    channelEditRow = item->row();
    if (dimmer) {
        // The range follows the shown scale, 0 to 255 or 0 to 100; setValue() converts to the
        // device's scale.
        channelTable->setColumnEditor(2, 0, 0, levelIn255 ? 255 : 100, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59,
                                      0, 9, 0);
        channelTable->createCellEditor(channelEditRow, 2, MultiListCtrl::ScrollBarEditor);
    } else {
        channelTable->setColumnEditor(2, 0, 0, 255, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
        channelTable->createCellEditor(channelEditRow, 2, MultiListCtrl::ComboBoxEditor);
        // The order is fixed: cellWidgetComboBoxPicked() takes index 1 as On.
        channelTable->addComboItems(2, {tr("Off"), tr("On")});
        channelTable->selectComboItemByText(channelEditRow, 2);
    }
}

// Stores the new time in the edited scene's record, or in those of all rows when the times are
// synchronised. A time over the limit is cut first: "60:30" is 3630 seconds, so it becomes "60:0"
// and 3600 is stored.
void SceneSetupDlg::cellWidgetTimeCtrlValueChanged(int column, QString value)
{
    if (column == 2 && sceneEditRow >= 0) {
        if (parseRunningTime(value) > 3600) {
            emit signalsMessage(QStringLiteral("Over allowable time 60 minute"), InfoFailure);
            value = QStringLiteral("60:0");
            if (auto *editor = qobject_cast<TimeCtrl *>(sceneTable->cellWidget(sceneEditRow, 2))) {
                // Without the blocker, correcting the editor would raise its change signal and
                // enter this method again.
                const QSignalBlocker quiet(editor);
                editor->setTimeText(value);
            }
        }
        const int seconds = parseRunningTime(value);
        for (int row = 0; row < sceneTable->QTableWidget::rowCount(); ++row) {
            if (row != sceneEditRow && !syncTime->isChecked())
                continue;
            // The edited row shows its own editor, so only the other rows need their cell written.
            if (row != sceneEditRow)
                setCell(sceneTable, row, 2, value);
            if (SceneSetupRecord *record = recordOf(TextNumbers::leadingInt(cell(sceneTable, row, 0)))) {
                record->runningTime = seconds;
                record->changed = true;
            }
        }
    }
    dataChanged = true;
}

// Keeps a choice as the byte the device gets: a relay's On is 100 and Off is 0, a dimmer's text
// goes through wireValue(). Channels the user did not touch keep the byte read, so a relay value
// of 55 shown as On is saved as 55.
void SceneSetupDlg::setValue(int sceneNo, int channel, const QString &text)
{
    SceneSetupRecord *record = recordOf(sceneNo);
    if (!record)
        return;
    if (channel >= 1 && channel <= 255) {
        // The user's choice in the channel's editor (or copied from it): what it shows.
        const int chosen = dimmer ? wireValue(TextNumbers::leadingInt(text)) : (text == tr("On") ? 100 : 0);
        record->channelValues[channel - 1] = char(chosen);
    }
    record->changed = true;
}

// Applies the status to the edited channel, or to all channels of the current scene when
// synchronised; the other scenes are not touched.
void SceneSetupDlg::cellWidgetComboBoxPicked(int column, int index)
{
    if (!dimmer && column == 2 && channelEditRow >= 0) {
        const QString text = index == 1 ? tr("On") : tr("Off");
        for (int row = 0; row < channelTable->QTableWidget::rowCount(); ++row) {
            if (row != channelEditRow && !syncValue->isChecked())
                continue;
            if (row != channelEditRow)
                setCell(channelTable, row, 2, text);
            setValue(currentScene(), TextNumbers::leadingInt(cell(channelTable, row, 0)), text);
        }
    }
    dataChanged = true;
}

// The value is on the scale shown, so it is written to the cells as it is and converted only in
// setValue().
void SceneSetupDlg::cellWidgetScrollBarValueChanged(int column, int value)
{
    if (dimmer && column == 2 && channelEditRow >= 0) {
        const QString text = QString::number(value);
        for (int row = 0; row < channelTable->QTableWidget::rowCount(); ++row) {
            if (row != channelEditRow && !syncValue->isChecked())
                continue;
            if (row != channelEditRow)
                setCell(channelTable, row, 2, text);
            setValue(currentScene(), TextNumbers::leadingInt(cell(channelTable, row, 0)), text);
        }
    }
    dataChanged = true;
}

// The editors are closed first, so none stays open over a cell while the job runs. The checks then
// go from values not read, to nothing changed, to too many channels, and nothing is sent unless
// all pass.
void SceneSetupDlg::pushButtonOk_clicked()
{
    closeCellEditors();
    // A scene whose values never came in whole would go out as zeros.
    if (scenesRead.refusesSave())
        return;
    if (!dataChanged) {
        emit signalsMessage(nothingToSave(), InfoTip);
        return;
    }
    int channels = 0;
    for (int row = 0; row < channelTable->QTableWidget::rowCount(); ++row) {
        const int c = TextNumbers::leadingInt(cell(channelTable, row, 0));
        // Counts by the same range test save() uses when it appends bytes, so the limit is checked
        // against what will be sent.
        channels += c >= 1 && c <= 255 ? 1 : 0;
    }
    // A scene write is one packet: an area of more channels would not fit its length byte.
    if (channels > maxSaveChannels) {
        emit signalsMessage(tr("Too many channels in the area to save a scene (at most %1)!").arg(maxSaveChannels),
                            InfoFailure);
        return;
    }
    startDialogJob(2);
}

// Sends one packet per changed scene, in table order, and stops at the first that fails. The
// scenes already taken lose their changed mark while dataChanged stays set, so the next Save sends
// just the rest.
void SceneSetupDlg::save()
{
    if (!dataChanged)
        return;
    for (int row = 0; row < in.scenes.size(); ++row) {
        SceneSetupRecord *record = recordOf(in.scenes.at(row));
        if (record && record->changed) {
            // Area, scene, then the running time in seconds as two bytes, high byte first: 3600 is
            // 14 and 16 (14 * 256 + 16). One byte per channel follows, in the table's row order
            // and without its number.
            QByteArray content = byteList({char(areaNo), char(record->sceneNo), char(record->runningTime >> 8),
                               char(record->runningTime & 0xFF)});
            for (int c : qAsConst(in.channels)) {
                if (c >= 1 && c <= 255)
                    content.append(record->channelValues.at(c - 1));
            }
            // Each write carries its scene's number in its name, so a message about an unsent
            // write tells which scene it was.
            const auto rowWrite = [](int scene) {
                BusOperation write = SceneOps::writeSceneSetup;
                write.name = QStringLiteral("Save %1th Scene Setup").arg(scene);
                return write;
            };
            const BusReply reply = callDevice(rowWrite(record->sceneNo), subnetId, deviceId, content);
            if (reply.state() == BusReply::Cancelled) {
                // The cut scene is named by the bus; the scenes after it never went.
                for (int left = row + 1; left < in.scenes.size(); ++left) {
                    const SceneSetupRecord *after = recordOf(in.scenes.at(left));
                    if (after && after->changed)
                        noteNotSent(rowWrite(after->sceneNo).name);
                }
                return;
            }
            if (reply.state() == BusReply::NoReply) {
                emit signalsMessage(QStringLiteral("Save %1th Scene Setup (Time Out)!").arg(record->sceneNo),
                                    InfoFailure);
                return;
            }
            if (!reply.ok()) {
                emit signalsMessage(QStringLiteral("Failed To Save %1th Scene Setup (Time Out)!").arg(record->sceneNo),
                                    InfoFailure);
                return;
            }
            const int scene = record->sceneNo;
            // The record is looked up again by number on the GUI thread, which owns the marks the
            // edit handlers set.
            QMetaObject::invokeMethod(this, [this, scene] {
                    if (SceneSetupRecord *saved = recordOf(scene)) {
                        saved->changed = false;
                    }
                }, Qt::QueuedConnection);
        }
        // The page gets the running time the scene holds, in the page's own
        // form: never an editor's clamped display of it.
        const QString time = record ? runningTimeText(record->runningTime) : in.times.at(row);
        // No null test is needed: the dialog has scene rows only when initDevice() found the
        // page's table. The page's rows must still be in the order they were copied in.
        QMetaObject::invokeMethod(this, [this, row, time] { setCell(pageSceneTable, row, 2, time); },
                                  Qt::QueuedConnection);
    }
    const int pageScene = in.pageScene;
    QMetaObject::invokeMethod(
        this,
        [this, pageScene] {
            // With the page on scene 3 and the dialog on scene 5, the page gets the values of 3,
            // which a synchronised time or an earlier edit may also have marked for saving.
            if (const SceneSetupRecord *record = pageScene >= 0 ? recordOf(pageScene) : nullptr) {
                for (int row = 0; pageChannelTable && row < pageChannelTable->rowCount(); ++row) {
                    const QTableWidgetItem *number = pageChannelTable->item(row, 0);
                    const int c = number ? TextNumbers::leadingInt(number->text()) : 0;
                    if (c >= 1 && c <= 255)
                        setCell(pageChannelTable, row, 2, wireText(uchar(record->channelValues.at(c - 1))));
                }
            }
            // Queued last and only when no write failed. The early returns leave it set, so
            // closing after a failed save asks again.
            dataChanged = false;
        },
        Qt::QueuedConnection);
    emit signalsMessage(tr("Success!"), InfoSuccess);
}

void SceneSetupDlg::checkBoxOnSiteRunScene_toggled(bool checked)
{
    if (pressWaitsForJob()) {
        // Nothing was run or ended: the box shows what the device does.
        const QSignalBlocker quiet(onSite);
        // Setting the box back would otherwise raise toggled() and come here once more.
        onSite->setChecked(!checked);
        return;
    }
    if (checked && channelTable->QTableWidget::rowCount() > maxRunChannels) {
        emit signalsMessage(tr("Too many channels in the area to run a scene (at most %1)!").arg(maxRunChannels),
                            InfoFailure);
        return;
    }
    startDialogJob(checked ? 3 : 4);
}

// A run sends the channel values as the table showed them when the box was ticked, not the
// records, so a scene can be tried before it is saved. Ending the run sends only the area and the
// scene.
void SceneSetupDlg::runScene(bool end)
{
    const int scene = TextNumbers::leadingInt(in.currentScene);
    QByteArray content = byteList({char(areaNo), char(scene)});
    if (!end) {
        for (const QString &text : qAsConst(in.channelTexts))
            content.append(char(dimmer ? wireValue(TextNumbers::leadingInt(text)) : (text == tr("On") ? 100 : 0)));
    }
    const BusOperation &operation = end ? SceneOps::onSiteRunEnd : SceneOps::onSiteRun;
    const BusReply reply = callDevice(operation, subnetId, deviceId, content);
    // A cancelled call gives no message here; no reply and a refusal each have their own text.
    if (reply.state() == BusReply::NoReply)
        emit signalsMessage(operation.timeoutText(), InfoFailure);
    else if (reply.state() != BusReply::Ok && reply.state() != BusReply::Cancelled)
        emit signalsMessage(operation.failedText(), InfoFailure);
}

// False lets the dialog close: nothing was changed, or the user did not want to save. True keeps
// it open, because the save only starts here and its worker still needs the dialog; it also stays
// open when the save is refused.
bool SceneSetupDlg::closeKeptForChanges()
{
    if (!dataChanged || !TableDialogFrame::saveWantedOnClose(this, "SceneSetupDlg"))
        return false;
    pushButtonOk_clicked();
    return true;
}
