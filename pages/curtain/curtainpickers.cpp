#include "curtainpickers.h"

#include "cppsqlite3db.h"
#include "globals.h"
#include "projectcurtaintypes.h"
#include "queryhelpers.h"
#include "threadwidgets.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {

ThreadComboBox *pickerList(QWidget *parent)
{
    auto *list = new ThreadComboBox(parent);
    list->setEditable(false);
    list->setMinimumWidth(200);
    return list;
}

// The "Ok" and "Cancel" row of a picker; Cancel rejects. Returns "Ok".
QPushButton *addOkCancel(QDialog *picker, QGridLayout *outer, int row)
{
    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(QObject::tr("Ok"), picker);
    auto *cancel = new QPushButton(QObject::tr("Cancel"), picker);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons, row, 0);
    outer->setRowStretch(row + 1, 1);
    QObject::connect(cancel, &QPushButton::clicked, picker, &QDialog::reject);
    return ok;
}

// The id an item carries; -1 for no item.
int itemId(const QComboBox *list, int index)
{
    const QVariant data = list->itemData(index);
    return data.isValid() ? data.toInt() : -1;
}

QString roomName(int roomId)
{
    QString name;
    queryString(QStringLiteral("select room_name from tbl_project_room where room_id=?"), QStringLiteral("room_name"),
                name, {roomId});
    return name;
}

QString lightRemark(int lightId)
{
    QString remark;
    queryString(QStringLiteral("select light_remark from tbl_project_light where light_id=?"),
                QStringLiteral("light_remark"), remark, {lightId});
    return remark;
}

// The rooms that hold curtains of a type, in ascending id; a room without a
// room row is listed with an empty name.
void fillRoomsOfType(QComboBox *list, int curtainType)
{
    QStringList ids;
    queryIntTextList(
        QStringLiteral("select distinct room_id from tbl_project_curtain where curtain_type=? order by room_id asc"),
        QStringLiteral("room_id"), ids, {curtainType});
    for (const QString &id : qAsConst(ids))
        list->addItem(roomName(id.toInt()), id.toInt());
}

// The curtains of a type in one room, in the order the table gives them.
void fillCurtainsOfRoom(QComboBox *list, int curtainType, int roomId)
{
    list->clear();
    QSqlQuery rows = workDatabase.execQuery(
        QStringLiteral("select curtain_id,curtain_remark from tbl_project_curtain where curtain_type=? and room_id=?"),
        {curtainType, roomId});
    while (rows.next())
        list->addItem(rows.value(1).toString(), rows.value(0).toInt());
}

// One row of tbl_project_curtain by its id; false when it is gone.
bool curtainRow(int curtainId, QSqlQuery &row)
{
    row = workDatabase.execQuery(QStringLiteral("select subnet_id,device_id,switch_no,switch_no_2,switch_no_3 from "
                                                "tbl_project_curtain where curtain_id=?"),
                                 {curtainId});
    return row.next();
}

} // namespace

CurtainSearchDlg::CurtainSearchDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("CurtainSearchDlg"));
    setWindowTitle(tr("Curtain"));
    setFixedSizeScaled(500, 150);
    rooms = pickerList(this);
    curtains = pickerList(this);
    auto *outer = new QGridLayout(this);
    outer->setSpacing(20);
    auto *grid = new QGridLayout;
    grid->setSpacing(20);
    grid->addWidget(new QLabel(tr("Room:"), this), 0, 0);
    grid->addWidget(rooms, 0, 1);
    grid->addWidget(new QLabel(tr("Curtain Name:"), this), 1, 0);
    grid->addWidget(curtains, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    outer->addLayout(grid, 0, 0);
    QPushButton *ok = addOkCancel(this, outer, 1);
    connect(rooms, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CurtainSearchDlg::comboBoxChange);
    connect(ok, &QPushButton::clicked, this, &CurtainSearchDlg::pushButtonOk_clicked);
}

CurtainSearchDlg::~CurtainSearchDlg() = default;

void CurtainSearchDlg::loadRooms()
{
    fillingCombo = true;
    rooms->clear();
    curtains->clear();
    fillRoomsOfType(rooms, curtainType);
    if (rooms->count() > 0)
        fillCurtainsOfRoom(curtains, curtainType, itemId(rooms, 0));
    fillingCombo = false;
}

void CurtainSearchDlg::comboBoxChange(int index)
{
    if (sender() != rooms || index < 0 || fillingCombo)
        return;
    curtains->clear();
    const int roomId = itemId(rooms, index);
    if (roomId >= 0)
        fillCurtainsOfRoom(curtains, curtainType, roomId);
}

void CurtainSearchDlg::pushButtonOk_clicked()
{
    if (rooms->currentIndex() < 0 || curtains->currentIndex() < 0) {
        emit signalsMessage(tr("Please select curtain!"), InfoFailure);
        return;
    }
    QSqlQuery row;
    // A row gone since it was listed leaves the results as they are.
    if (curtainRow(itemId(curtains, curtains->currentIndex()), row)) {
        subnetId = row.value(0).toInt();
        deviceId = row.value(1).toInt();
        switchNo = row.value(2).toInt();
        switchNo2 = row.value(3).toInt();
        switchNo3 = row.value(4).toInt();
    }
    accept();
}

CurtainRelaysShuttersDlg::CurtainRelaysShuttersDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("CurtainRelaysShuttersDlg"));
    setWindowTitle(tr("Kez Relays/Shutters"));
    setFixedSizeScaled(500, 200);
    auto *outer = new QGridLayout(this);
    outer->setSpacing(20);

    relays = new QRadioButton(tr("Relay Channels"), this);
    shutters = new QRadioButton(tr("Shutters"), this);
    relays->setChecked(true);
    auto *mode = new QButtonGroup(this);
    mode->setExclusive(true);
    mode->addButton(relays, 0);
    mode->addButton(shutters, 1);
    auto *modeRow = new QHBoxLayout;
    modeRow->addWidget(relays);
    modeRow->addWidget(shutters);
    outer->addLayout(modeRow, 0, 0);

    relayGroup = new QGroupBox(tr("Relay Channels"), this);
    auto *relayGrid = new QGridLayout(relayGroup);
    relayRooms = pickerList(relayGroup);
    closes = pickerList(relayGroup);
    opens = pickerList(relayGroup);
    relayGrid->addWidget(new QLabel(tr("Room:"), relayGroup), 0, 0);
    relayGrid->addWidget(relayRooms, 0, 1);
    relayGrid->addWidget(new QLabel(tr("Close:"), relayGroup), 1, 0);
    relayGrid->addWidget(closes, 1, 1);
    relayGrid->addWidget(new QLabel(tr("Open:"), relayGroup), 2, 0);
    relayGrid->addWidget(opens, 2, 1);
    relayGrid->setColumnStretch(2, 1);
    relayGrid->setRowStretch(3, 1);

    shutterGroup = new QGroupBox(tr("Shutters"), this);
    auto *shutterGrid = new QGridLayout(shutterGroup);
    shutterRooms = pickerList(shutterGroup);
    shutterCurtains = pickerList(shutterGroup);
    shutterGrid->addWidget(new QLabel(tr("Room:"), shutterGroup), 0, 0);
    shutterGrid->addWidget(shutterRooms, 0, 1);
    shutterGrid->addWidget(new QLabel(tr("Curtain Name:"), shutterGroup), 1, 0);
    shutterGrid->addWidget(shutterCurtains, 1, 1);
    shutterGrid->setColumnStretch(2, 1);
    shutterGrid->setRowStretch(2, 1);
    shutterGroup->hide();
    outer->addWidget(relayGroup, 1, 0);
    outer->addWidget(shutterGroup, 1, 0);

    QPushButton *ok = addOkCancel(this, outer, 2);

    for (QRadioButton *button : {relays, shutters})
        connect(button, &QRadioButton::clicked, this, &CurtainRelaysShuttersDlg::radioButtonRelayShutters_clicked);
    for (ThreadComboBox *list : {relayRooms, closes, shutterRooms})
        connect(list, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CurtainRelaysShuttersDlg::comboBoxChange);
    connect(ok, &QPushButton::clicked, this, &CurtainRelaysShuttersDlg::pushButtonOk_clicked);
}

CurtainRelaysShuttersDlg::~CurtainRelaysShuttersDlg() = default;

void CurtainRelaysShuttersDlg::loadChoices()
{
    fillingCombo = true;
    relayRooms->clear();
    closes->clear();
    opens->clear();
    relayPairs.clear();

    // A pair is offered only when both its channels are lights of the project.
    const QString lightOn = QStringLiteral("select room_id,light_id from tbl_project_light where (light_type=? or "
                                           "light_type=?) and subnet_id=? and device_id=? and channel=?");
    QSqlQuery rows = workDatabase.execQuery(
        QStringLiteral("select subnet_id,device_id,open,close from tbl_project_relay_shutters order by subnet_id "
                       "asc,device_id asc"));
    while (rows.next()) {
        RelayShutterPair pair;
        pair.subnetId = rows.value(0).toInt();
        pair.deviceId = rows.value(1).toInt();
        pair.openChannel = rows.value(2).toInt();
        pair.closeChannel = rows.value(3).toInt();
        QSqlQuery close = workDatabase.execQuery(lightOn, {0, 1, pair.subnetId, pair.deviceId, pair.closeChannel});
        if (!close.next())
            continue;
        pair.roomId = close.value(0).toInt();
        pair.closeLightId = close.value(1).toInt();
        QSqlQuery open = workDatabase.execQuery(lightOn, {0, 1, pair.subnetId, pair.deviceId, pair.openChannel});
        if (!open.next())
            continue;
        pair.openLightId = open.value(1).toInt();
        relayPairs << pair;
    }

    QVector<int> roomIds;
    for (const RelayShutterPair &pair : qAsConst(relayPairs)) {
        if (!roomIds.contains(pair.roomId))
            roomIds << pair.roomId;
    }
    std::sort(roomIds.begin(), roomIds.end());
    for (int roomId : qAsConst(roomIds))
        relayRooms->QComboBox::addItem(roomName(roomId), roomId);
    if (relayRooms->count() > 0 && itemId(relayRooms, 0) >= 0)
        fillCloseChannels(itemId(relayRooms, 0));

    shutterRooms->clear();
    shutterCurtains->clear();
    fillRoomsOfType(shutterRooms, ProjectCurtainType::RelaysShutters);
    if (shutterRooms->count() > 0 && itemId(shutterRooms, 0) >= 0)
        fillCurtainsOfRoom(shutterCurtains, ProjectCurtainType::RelaysShutters, itemId(shutterRooms, 0));
    fillingCombo = false;
}

void CurtainRelaysShuttersDlg::fillCloseChannels(int roomId)
{
    closes->clear();
    for (const RelayShutterPair &pair : qAsConst(relayPairs)) {
        if (pair.roomId == roomId)
            closes->QComboBox::addItem(lightRemark(pair.closeLightId), pair.closeLightId);
    }
    if (closes->count() > 0 && itemId(closes, 0) > 0)
        fillOpenChannel(itemId(closes, 0));
}

void CurtainRelaysShuttersDlg::fillOpenChannel(int closeLightId)
{
    const auto pair = std::find_if(relayPairs.cbegin(), relayPairs.cend(), [closeLightId](const RelayShutterPair &p) {
        return p.closeLightId == closeLightId;
    });
    if (pair == relayPairs.cend())
        return;
    if (!queryExists(QStringLiteral("select light_remark from tbl_project_light where light_id=?"),
                     {pair->openLightId}))
        return;
    opens->clear();
    opens->QComboBox::addItem(lightRemark(pair->openLightId), pair->openLightId);
}

void CurtainRelaysShuttersDlg::comboBoxChange(int index)
{
    if (index < 0 || fillingCombo)
        return;
    if (sender() == relayRooms) {
        closes->clear();
        opens->clear();
        const int roomId = itemId(relayRooms, index);
        if (roomId >= 0)
            fillCloseChannels(roomId);
    } else if (sender() == closes) {
        opens->clear();
        const int lightId = itemId(closes, index);
        if (lightId >= 1)
            fillOpenChannel(lightId);
    } else if (sender() == shutterRooms) {
        shutterCurtains->clear();
        const int roomId = itemId(shutterRooms, index);
        if (roomId >= 0)
            fillCurtainsOfRoom(shutterCurtains, ProjectCurtainType::RelaysShutters, roomId);
    }
}

void CurtainRelaysShuttersDlg::radioButtonRelayShutters_clicked()
{
    relayGroup->setVisible(relays->isChecked());
    shutterGroup->setVisible(shutters->isChecked());
}

void CurtainRelaysShuttersDlg::pushButtonOk_clicked()
{
    const QString light = QStringLiteral("select subnet_id,device_id,channel from tbl_project_light where light_id=?");
    if (relays->isChecked()) {
        if (relayRooms->currentIndex() < 0) {
            emit signalsMessage(tr("please add light to room!"), InfoFailure);
            return;
        }
        if (closes->currentIndex() < 0) {
            emit signalsMessage(tr("please select close channel!"), InfoFailure);
            return;
        }
        const int closeLightId = itemId(closes, closes->currentIndex());
        if (opens->currentIndex() < 0) {
            emit signalsMessage(tr("please select open channel!"), InfoFailure);
            return;
        }
        const int openLightId = itemId(opens, opens->currentIndex());
        QSqlQuery close = workDatabase.execQuery(light, {closeLightId});
        if (close.next()) {
            subnetId = close.value(0).toInt();
            deviceId = close.value(1).toInt();
            closeChannel = close.value(2).toInt();
        }
        QSqlQuery open = workDatabase.execQuery(light, {openLightId});
        if (open.next())
            openChannel = open.value(2).toInt();
        accept();
        return;
    }
    if (shutterRooms->currentIndex() < 0) {
        emit signalsMessage(tr("Please add shutter to room!"), InfoFailure);
        return;
    }
    if (shutterCurtains->currentIndex() < 0) {
        emit signalsMessage(tr("Please select shutter!"), InfoFailure);
        return;
    }
    QSqlQuery row;
    // A shutter keeps its open channel first, its close channel second.
    if (curtainRow(itemId(shutterCurtains, shutterCurtains->currentIndex()), row)) {
        subnetId = row.value(0).toInt();
        deviceId = row.value(1).toInt();
        openChannel = row.value(2).toInt();
        closeChannel = row.value(3).toInt();
    }
    accept();
}
