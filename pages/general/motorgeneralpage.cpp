/*
 * Shows and saves the curtain type and room that the project database holds for a motor, and sends
 * test commands to the motor itself. beforeRead() fills both combos from the curtain's row,
 * captureInputs() copies the choices when a save starts, and commentSaved() writes those copies to
 * the project along with the comment. Marks on the editors tell a user's pick from a value merely
 * shown, so an untouched type goes back as the row held it. The test buttons stand apart from this
 * and send one packet per click.
 */
#include "motorgeneralpage.h"

#include "broadcastsocket.h"
#include "choicereach.h"
#include "cppsqlite3db.h"
#include "globals.h"
#include "projectrows.h"
#include "roomchoice.h"
#include "queryhelpers.h"
#include "threadwidgets.h"
#include "usermark.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSqlQuery>

namespace {

constexpr int rollerMotor = 33040;   // always curtain type 1, no choice shown
constexpr quint16 motorTest = 0xE3E0;

} // namespace

GeneralTemplate10::GeneralTemplate10(QWidget *parent)
    : GeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate10"));
    curtainTypeCombo = new ThreadComboBox(this);
    curtainTypeCombo->setEditable(false);
    // The item order is fixed: item 0 stands for type 0 and item 1 for type 2, and beforeRead()
    // and captureInputs() convert by these positions.
    curtainTypeCombo->QComboBox::addItems({tr("Curtain Switch/Old Q9 Motor"), tr("Motors With Position Feedback")});
    curtainTypeLabel = addCommentRow(tr("Curtain Type:"), curtainTypeCombo);
    watchProjectEditor(curtainTypeCombo);
    roomCombo = new ThreadComboBox(this);
    roomCombo->setEditable(false);
    // "N/A" carries -1, the value for no room, and must stay first because clearFields() goes back
    // to index 0.
    roomCombo->QComboBox::addItem(QStringLiteral("N/A"), -1);
    // The rooms are read once, while the page is built.
    QSqlQuery rooms = workDatabase.execQuery(
        QStringLiteral("select room_name,room_id from tbl_project_room where room_id>0 order by id asc"));
    while (rooms.next())
        roomCombo->QComboBox::addItem(rooms.value(0).toString(), rooms.value(1).toInt());
    addCommentRow(tr("Room:"), roomCombo);
    watchProjectEditor(roomCombo);
    requireNameInRoom(roomCombo);

    auto *test = new QGroupBox(tr("Device Test"), this);
    auto *row = new QHBoxLayout(test);
    const QVector<QPair<QString, void (GeneralTemplate10::*)()>> buttons = {
        {tr("Open"), &GeneralTemplate10::pushButtonOpen_clicked},
        {tr("Stop"), &GeneralTemplate10::pushButtonStop_clicked},
        {tr("Close"), &GeneralTemplate10::pushButtonClose_clicked}};
    for (const auto &button : buttons) {
        auto *push = new QPushButton(button.first, test);
        row->addWidget(push);
        connect(push, &QPushButton::clicked, this, button.second);
    }
    addGroup(test);
}

int GeneralTemplate10::chosenRoom() const
{
    return RoomChoice::chosen(roomCombo);
}

void GeneralTemplate10::clearFields()
{
    GeneralPage::clearFields();
    roomCombo->setCurrentIndex(0);
}

void GeneralTemplate10::beforeRead()
{
    // The curtain's room row; its homepage tile is another place.
    const QString sql = QStringLiteral("select room_id,curtain_type from tbl_project_curtain "
                                       "where subnet_id=? and device_id=? and switch_no=1 and room_id<>0 order by id");
    const QVariantList device = {subnetId, deviceId};
    int room = -1;
    int type = 0;
    // Reset first, so that a device without a row does not inherit the type of the one read
    // before.
    heldCurtainType = -1;
    // Without a row the defaults stand: room -1 and type 0, shown as the first item.
    if (queryExists(sql, device)) {
        room = queryInt(sql, QStringLiteral("room_id"), device);
        type = queryInt(sql, QStringLiteral("curtain_type"), device);
        heldCurtainType = type;
    }
    // A type no item names is said as read; the row keeps it until a pick.
    ChoiceReach::showRead(curtainTypeCombo, type == 2 ? 1 : type == 0 ? 0 : -1, QString::number(type));
    // Cleared after the type is shown, so that filling the combo does not count as the user's
    // pick.
    UserMark::clear(curtainTypeCombo);
    RoomChoice::showRead(roomCombo, room);
    const bool typeShown = deviceType != rollerMotor;
    curtainTypeLabel->setVisible(typeShown);
    curtainTypeCombo->setVisible(typeShown);
}

void GeneralTemplate10::captureInputs(int job)
{
    GeneralPage::captureInputs(job);
    // Taken now because commentSaved() works from these copies; what the user changes in between
    // does not get into the running save.
    savedRoom = chosenRoom();
    // A type the user did not pick stays as the row holds it, one the combo
    // cannot show included.
    const bool picked = UserMark::isMarked(curtainTypeCombo) || heldCurtainType < 0;
    // For a roller motor the type never counts as touched, since its combo is hidden.
    savedTouched = ProjectRows::Touched{projectEdited(roomCombo), commentEdited(),
                                        deviceType != rollerMotor && UserMark::isMarked(curtainTypeCombo)};
    // A row holding type 1 keeps 1 while the combo is untouched, though no item shows it. Picking
    // the second item gives 2, and with no row and no pick the first item gives 0.
    savedCurtainType = deviceType == rollerMotor ? 1
        : !picked                                 ? heldCurtainType
        : curtainTypeCombo->currentIndex() == 1   ? 2
                                                  : 0;
}

bool GeneralTemplate10::commentSaved(const QString &comment)
{
    if (ProjectRows::rewriteCurtain(target().subnetId, target().deviceId, savedRoom, savedCurtainType, comment,
                                    savedTouched)) {
        // The type that went is the one a later Save keeps while the combo
        // stays untouched, the row taken away and given again included.
        const int sent = savedCurtainType;
        // Queued, so it runs once control is back in the event loop. The value is copied into sent
        // because another captureInputs() could change savedCurtainType before then.
        QMetaObject::invokeMethod(this, [this, sent] { heldCurtainType = sent; }, Qt::QueuedConnection);
        return true;
    }
    // On failure heldCurtainType keeps its value, so it still matches the row as last read or
    // saved.
    reportProjectFailure();
    return false;
}

QList<ProjectRow> GeneralTemplate10::projectKeys() const
{
    // With none of the three editors marked, the page claims no project row.
    if (!UserMark::isMarked(commentField) && !UserMark::isMarked(roomCombo) && !UserMark::isMarked(curtainTypeCombo))
        return {};
    return {ProjectRows::curtainRow(subnetId, deviceId)};
}

void GeneralTemplate10::sendTest(int action, int actionAgain)
{
    // A named object, so that it lasts until the function ends and covers sendPacket(). Open sends
    // the bytes 1 1 0 0 1, Stop 1 0 0 0 2 and Close 1 2 0 0 3.
    const Bus::DeclaredKind writes(Bus::Kind::Write);
    // Curtain 1, the action, two zero bytes, the action again in its other numbering.
    const uchar content[5] = {1, uchar(action), 0, 0, uchar(actionAgain)};
    busSocket.sendPacket(16, motorTest, uchar(subnetId), uchar(deviceId), content, 5);
}

void GeneralTemplate10::pushButtonOpen_clicked()
{
    sendTest(1, 1);
}

void GeneralTemplate10::pushButtonStop_clicked()
{
    sendTest(0, 2);
}

void GeneralTemplate10::pushButtonClose_clicked()
{
    sendTest(2, 3);
}
