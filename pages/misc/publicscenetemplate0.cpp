#include "publicscenetemplate0.h"

#include "colourconversions.h"

#include "broadcastsocket.h"
#include "field.h"
#include "multilistctrl.h"
#include "publicsceneoperations.h"
#include "queryhelpers.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "wholelistrows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include <algorithm>

using namespace PublicScene;

namespace {

QString cell(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

void setCell(QTableWidget *table, int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = table->item(row, column))
        item->setText(text);
    else
        table->setItem(row, column, new QTableWidgetItem(text));
}

QString levelText(int level)
{
    return QString::asprintf("%d(Intensity %%)", level);
}

QString temperatureText(int level, int kelvin)
{
    return sceneTemperatureText(level, kelvin);
}

QString hslText(int level, int hue, int saturation)
{
    return QString::asprintf("Level:%d%%;Hue:%d;Saturation:%d;", level, hue, saturation);
}

} // namespace

PublicSceneTemplate0::PublicSceneTemplate0(QWidget *parent)
    : DevicePage(parent)
    , scenesRead(this, notReadYet)
{
    nameTabPage("PublicSceneTemplate0");
    QGroupBox *select = buildDeviceSelector();

    auto *setting = new QGroupBox(tr("Channel Scene Setting"), this);
    auto *settingGrid = new QGridLayout(setting);
    settingGrid->setSpacing(20);
    auto *sceneRow = new QGridLayout;
    sceneCombo = new ThreadComboBox(setting);
    sceneCombo->setEditable(false);
    sceneCombo->setMinimumWidth(200);
    sceneRow->addWidget(new QLabel(tr("Scene NO:"), setting), 0, 0);
    sceneRow->addWidget(sceneCombo, 0, 1);
    saveButton = new QPushButton(tr("Save"), setting);
    settingGrid->addLayout(sceneRow, 0, 0);
    settingGrid->addWidget(saveButton, 0, 1, Qt::AlignRight);
    auto *list = new QGroupBox(tr("Channel List Information"), setting);
    auto *listLayout = new QVBoxLayout(list);
    channelTable = new ThreadTableWidget(0, 4, list);
    channelTable->setHorizontalHeaderLabels({tr("Channel NO."), tr("Comment"), tr("Type"), tr("Room")});
    channelTable->setSortable(false);
    channelTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int column = 0; column < 3; ++column)
        channelTable->setColumnWidth(column, column == 0 ? 120 : 200);
    listLayout->addWidget(channelTable);
    settingGrid->addWidget(list, 1, 0, 1, 2);
    settingGrid->setRowStretch(1, 1);

    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(select, 0, 0);
    left->addWidget(setting, 1, 0);
    left->setRowStretch(1, 1);

    sceneGroup = new ThreadGroupBox(QString(), this);
    auto *sceneLayout = new QVBoxLayout(sceneGroup);
    syncAction = new QCheckBox(tr("Synchronously Modify Action"), sceneGroup);
    syncState = new QCheckBox(tr("Synchronously Modify State"), sceneGroup);
    sceneTable = new MultiListCtrl(4);
    sceneTable->setParent(sceneGroup);
    sceneTable->setColumnCount(4);
    sceneTable->setHorizontalHeaderLabels({tr("Channel NO."), tr("Comment"), tr("Action"), tr("State")});
    sceneTable->setSortable(false);
    sceneTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int column = 0; column < 3; ++column)
        sceneTable->setColumnWidth(column, column == 0 ? 120 : column == 1 ? 200 : 100);
    scenesRead.showIn({syncAction, syncState});
    sceneLayout->addWidget(syncAction);
    sceneLayout->addWidget(syncState);
    sceneLayout->addWidget(sceneTable, 1);

    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(left, 1);
    outer->addWidget(sceneGroup, 1);

    // The scenes of the project, read once.
    QStringList scenes;
    queryStringList(QStringLiteral("select scene_remark from tbl_project_scene where scene_type=0 order by scene_no asc"),
                    QStringLiteral("scene_remark"), scenes);
    sceneCombo->addItems(scenes);

    // Every scene comes with the device's read: a scene picked is shown from
    // it, or, while it did not come whole, read again with the device.
    declareSelector(
        sceneCombo, [this] { return scenesRead.isRead(); },
        [this](int) {
            if (scenesRead.isRead())
                slotsUpdateStatus();
            else
                refresh();
        });
    addTable(sceneTable);
    addReadStep([this] { return readChannelInformation() && readSceneInformation(); });
    addJob(2, [this] { saveScenes(); });

    connect(this, &PublicSceneTemplate0::signalsUpdateStatus, this, &PublicSceneTemplate0::slotsUpdateStatus);
    connect(this, &MyDialog::dlgChanged, this, &PublicSceneTemplate0::setDlgChanged);
    connect(sceneTable, &QTableWidget::itemClicked, this, &PublicSceneTemplate0::sceneTableWidgetItemClicked);
    connect(sceneTable, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
            &PublicSceneTemplate0::cellWidgetComboBoxCurrentIndexChanged);
    connect(sceneTable, &MultiListCtrl::cellWidgetScrollBarValueChanged, this,
            &PublicSceneTemplate0::cellWidgetScrollBarValueChanged);
    connect(sceneTable, &MultiListCtrl::cellWidgetTemperatureValueChanged, this,
            &PublicSceneTemplate0::cellWidgetTemperatureValueChanged);
    connect(sceneTable, &MultiListCtrl::cellWidgetHSLValueChanged, this,
            &PublicSceneTemplate0::cellWidgetHSLValueChanged);
    connect(saveButton, &QPushButton::clicked, this, &PublicSceneTemplate0::pushButtonChannelScene_clicked);
}

PublicSceneTemplate0::~PublicSceneTemplate0()
{
    // The job fills this page's lists: it ends before they go.
    threadStop();
}

void PublicSceneTemplate0::clearFields()
{
    closeEditedRow();
    sceneGroup->setTitle(QString());
    channelTable->setRowCount(0);
    sceneTable->setRowCount(0);
    channels.clear();
    records.clear();
    scenesRead.forget();
}

void PublicSceneTemplate0::captureInputs(int job)
{
    if (job != 2)
        return;
    savingChannels = channels;
    savingRecords = records;
}

int PublicSceneTemplate0::currentScene() const
{
    const int index = sceneCombo->currentIndex();
    return index >= 0 && index < sceneCount ? index + 1 : 0;
}

// ---------------------------------------------------------------- reading

bool PublicSceneTemplate0::readChannelInformation()
{
    channelTable->setRowCount(0);
    channels.clear();
    const BusReply reply = call(PublicSceneOperations::readChannels);
    if (!check(reply, PublicSceneOperations::readChannels))
        return false;
    const QByteArray &content = reply.content();
    for (int i = 0; i < uchar(content.at(0)); ++i) {
        const ChannelInfo info{uchar(content.at(1 + 2 * i)), uchar(content.at(2 + 2 * i))};
        const bool known = std::any_of(channels.cbegin(), channels.cend(),
                                       [&info](const ChannelInfo &c) { return c.channel == info.channel; });
        if (!known)
            channels << info;
    }
    const Field comment = Field::text(0, 20);
    // A comment that fails leaves none of the channels before it shown.
    WholeListRows whole(channelTable);
    for (const ChannelInfo &info : qAsConst(channels)) {
        const int number = info.channel + 1;
        const BusOperation operation = PublicSceneOperations::readComment.numbered(number);
        const BusReply answer = call(operation, QByteArray(1, char(number)));
        if (!check(answer, operation))
            return false;
        QString room = tr("N/A");
        if (queryExists(QStringLiteral("select room_id from tbl_project_light where subnet_id=? and device_id=? and channel=?"),
                        {target().subnetId, target().deviceId, number})) {
            const int roomId = queryInt(QStringLiteral("select room_id from tbl_project_light where subnet_id=? and "
                                                       "device_id=? and channel=?"),
                                        QStringLiteral("room_id"), {target().subnetId, target().deviceId, number});
            queryString(QStringLiteral("select room_name from tbl_project_room where room_id=?"),
                        QStringLiteral("room_name"), room, {roomId});
        }
        const int row = channelTable->rowCount();
        if (row < 0)
            return false;
        channelTable->insertRow(row);
        channelTable->setItem(row, 0, new QTableWidgetItem(QString::number(number)));
        channelTable->setItem(row, 1, new QTableWidgetItem(comment.decode(answer.content()).toString()));
        channelTable->setItem(row, 2, new QTableWidgetItem(kindText(info.kind)));
        channelTable->setItem(row, 3, new QTableWidgetItem(room));
    }
    return whole.keep();
}

bool PublicSceneTemplate0::readSceneInformation()
{
    scenesRead.failed();
    records.clear();
    for (const Batch &batch : batches(channels)) {
        const int length = wireLength(batch.kind);
        const BusReply reply = call(PublicSceneOperations::readScenes.countingItems(0, 2, length), readRequest(batch));
        if (!check(reply, PublicSceneOperations::readScenes))
            return false;
        const QByteArray &content = reply.content();
        for (int i = 0; i < uchar(content.at(0)); ++i) {
            const Record record = Record::fromWire(content.constData() + 2 + i * length, batch.kind);
            const bool known = std::any_of(records.cbegin(), records.cend(),
                                           [&record](const Record &r) { return r.channel() == record.channel(); });
            if (!known)
                records << record;
        }
    }
    scenesRead.landed();
    emit signalsUpdateStatus();
    return true;
}

// ---------------------------------------------------------------- the scene table

PublicScene::Record *PublicSceneTemplate0::recordOfRow(int row)
{
    const int number = cell(sceneTable, row, NumberColumn).toInt();
    for (Record &record : records) {
        if (record.channel() + 1 == number)
            return &record;
    }
    return nullptr;
}

int PublicSceneTemplate0::kindOfRow(int row) const
{
    const int number = cell(sceneTable, row, NumberColumn).toInt();
    for (const ChannelInfo &info : channels) {
        if (info.channel + 1 == number)
            return info.kind;
    }
    return 0;
}

void PublicSceneTemplate0::closeEditedRow()
{
    if (sceneTable->editingRow() >= 0)
        sceneTable->closeRowEditors(sceneTable->editingRow());
}

void PublicSceneTemplate0::slotsUpdateStatus()
{
    closeEditedRow();
    sceneTable->setRowCount(0);
    sceneGroup->setTitle(sceneCombo->currentText());
    const int scene = currentScene();
    if (records.isEmpty() || scene == 0)
        return;
    for (int i = 0; i < channelTable->rowCount(); ++i) {
        const int number = cell(channelTable, i, 0).toInt();
        const Record *record = nullptr;
        for (const Record &r : qAsConst(records)) {
            if (r.channel() + 1 == number)
                record = &r;
        }
        if (!record)
            continue;
        QString state;
        switch (record->kind()) {
        case Hsl: state = hslText(record->hslLevel(scene), record->hue(scene), record->saturation(scene)); break;
        case ColourTemperature: state = temperatureText(record->temperatureLevel(scene), record->kelvin(scene)); break;
        case Dimmer: state = levelText(record->level(scene)); break;
        default: state = record->state(scene) ? tr("On") : tr("Off");
        }
        const int row = sceneTable->QTableWidget::rowCount();
        sceneTable->QTableWidget::insertRow(row);
        sceneTable->QTableWidget::setItem(row, NumberColumn, new QTableWidgetItem(QString::number(number)));
        sceneTable->QTableWidget::setItem(row, CommentColumn, new QTableWidgetItem(cell(channelTable, i, 1)));
        sceneTable->QTableWidget::setItem(row, ActionColumn,
                                          new QTableWidgetItem(record->action(scene) ? tr("Enable") : tr("Disable")));
        sceneTable->QTableWidget::setItem(row, StateColumn, new QTableWidgetItem(state));
    }
}

void PublicSceneTemplate0::openStateEditor(int row)
{
    const Record *record = recordOfRow(row);
    const int kind = record ? record->kind() : 0;
    if (kind == Hsl || kind == ColourTemperature) {
        sceneTable->setColumnEditor(StateColumn, 0, 0, 255, QString(), 0, QString(), 0, 59, 0, 59, 0, 9, 0);
        sceneTable->createCellEditor(row, StateColumn,
                                     kind == Hsl ? MultiListCtrl::SceneHSLEditor : MultiListCtrl::SceneTemperatureEditor);
    } else if (kind == Dimmer) {
        sceneTable->setColumnEditor(StateColumn, 0, 0, 100, QStringLiteral("(Intensity %)"), 0, QString(), 0, 59, 0,
                                    59, 0, 9, 0);
        sceneTable->createCellEditor(row, StateColumn, MultiListCtrl::ScrollBarEditor);
    } else {
        sceneTable->setColumnEditor(StateColumn, 0, 0, 255, QString(), 0, QString(), 0, 59, 0, 59, 0, 9, 0);
        sceneTable->createCellEditor(row, StateColumn, MultiListCtrl::ComboBoxEditor);
        sceneTable->addComboItems(StateColumn, {tr("Off"), tr("On")});
        sceneTable->selectComboItemByText(row, StateColumn);
    }
}

void PublicSceneTemplate0::sceneTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || item->row() < 0 || pressWaitsForJob() || currentScene() == 0)
        return;
    const int row = item->row();
    if (row == sceneTable->editingRow())
        return;
    closeEditedRow();
    sceneTable->setColumnEditor(ActionColumn, 0, 0, 255, QString(), 0, QString(), 0, 59, 0, 59, 0, 9, 0);
    sceneTable->createCellEditor(row, ActionColumn, MultiListCtrl::ComboBoxEditor);
    sceneTable->addComboItems(ActionColumn, {tr("Disable"), tr("Enable")});
    sceneTable->selectComboItemByText(row, ActionColumn);
    if (sceneTable->comboCurrentIndex(ActionColumn) == 1)
        openStateEditor(row);
}

template<typename Change>
void PublicSceneTemplate0::changeRecords(bool sync, int kind, int column, const QString &text, Change change)
{
    const int edited = sceneTable->editingRow();
    if (sync) {
        for (int row = 0; row < sceneTable->QTableWidget::rowCount(); ++row) {
            if (row != edited && (kind == 0 || kindOfRow(row) == kind))
                setCell(sceneTable, row, column, text);
        }
        for (Record &record : records) {
            if (kind == 0 || record.kind() == kind)
                change(record);
        }
        return;
    }
    Record *record = recordOfRow(edited);
    if (record && (kind == 0 || record->kind() == kind))
        change(*record);
}

void PublicSceneTemplate0::cellWidgetComboBoxCurrentIndexChanged(int column, int index)
{
    const int scene = currentScene();
    const int row = sceneTable->editingRow();
    if (sender() != sceneTable || row < 0 || scene == 0 || index < 0)
        return;
    if (column == ActionColumn) {
        sceneTable->commitCellEditor(row, StateColumn);
        if (index != 0)
            openStateEditor(row);
        const bool on = index == 1;
        changeRecords(syncAction->isChecked(), 0, ActionColumn, on ? tr("Enable") : tr("Disable"),
                      [scene, on](Record &record) { record.setAction(scene, on); });
    } else if (column == StateColumn) {
        const int kind = kindOfRow(row);
        const bool sync = syncState->isChecked();
        if (sync && kind != OnOff)
            return;
        const bool on = index == 1;
        changeRecords(sync, OnOff, StateColumn, on ? tr("On") : tr("Off"),
                      [scene, on](Record &record) { record.setState(scene, on); });
    }
}

void PublicSceneTemplate0::cellWidgetScrollBarValueChanged(int column, int value)
{
    const int scene = currentScene();
    const int row = sceneTable->editingRow();
    if (sender() != sceneTable || row < 0 || scene == 0)
        return;
    const bool sync = syncState->isChecked();
    if (sync && kindOfRow(row) != Dimmer)
        return;
    changeRecords(sync, Dimmer, column, levelText(value), [scene, value](Record &record) { record.setLevel(scene, value); });
}

void PublicSceneTemplate0::cellWidgetTemperatureValueChanged(int column, int level, int temperature)
{
    const int scene = currentScene();
    const int row = sceneTable->editingRow();
    if (sender() != sceneTable || row < 0 || scene == 0)
        return;
    const bool sync = syncState->isChecked();
    if (sync && kindOfRow(row) != ColourTemperature)
        return;
    changeRecords(sync, ColourTemperature, column, temperatureText(level, temperature),
                  [scene, level, temperature](Record &record) { record.setTemperature(scene, level, temperature); });
}

void PublicSceneTemplate0::cellWidgetHSLValueChanged(int column, int level, int hue, int saturation)
{
    const int scene = currentScene();
    const int row = sceneTable->editingRow();
    if (sender() != sceneTable || row < 0 || scene == 0)
        return;
    const bool sync = syncState->isChecked();
    if (sync && kindOfRow(row) != Hsl)
        return;
    changeRecords(sync, Hsl, column, hslText(level, hue, saturation),
                  [scene, level, hue, saturation](Record &record) { record.setHsl(scene, level, hue, saturation); });
}

// ---------------------------------------------------------------- saving

void PublicSceneTemplate0::pushButtonChannelScene_clicked()
{
    // A read that stopped part way leaves channels without their records:
    // nothing is written until a whole read has been shown.
    if (scenesRead.refusesSave())
        return;
    if (channels.isEmpty() || records.isEmpty()) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    closeEditedRow();
    startSaveJob(2);
}

void PublicSceneTemplate0::saveScenes()
{
    for (const Batch &batch : batches(savingChannels)) {
        QVector<Record> batchRecords;
        for (char channel : batch.channels) {
            for (const Record &record : qAsConst(savingRecords)) {
                if (record.channel() == uchar(channel) && record.kind() == batch.kind)
                    batchRecords << record;
            }
        }
        // A channel the device sent no record for is left out, never sent short.
        if (batchRecords.isEmpty())
            continue;
        if (!check(call(PublicSceneOperations::saveScenes, saveRequest(batchRecords)), PublicSceneOperations::saveScenes))
            return;
    }
    report(QStringLiteral("Success!"), InfoSuccess);
}
