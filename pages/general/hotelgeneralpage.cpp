/*
 * Adds a room choice to the general page and, for some card readers, a group that opens the
 * restore password dialog. beforeRead shows the room held in the project, captureInputs takes the
 * chosen room and whether the user changed it, and commentSaved writes from those members. The
 * audio player has a project row of its own, so the read, the save and the keys each branch on the
 * device type and have to agree on the row they mean.
 */
#include "hotelgeneralpage.h"

#include "projectrows.h"
#include "restorepassworddlg.h"
#include "roomchoice.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

constexpr int audioPlayer = 32848;
constexpr int hotelSwitchType = 5;
// The audio player's project row: a player kept by its address.
constexpr int audioByAddress = 1;

} // namespace

GeneralTemplate75::GeneralTemplate75(QWidget *parent)
    : GeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate75"));
    roomCombo = addRoomRow();

    restore = new ThreadGroupBox(tr("Restore The Card Reader To Factory Settings"), this);
    auto *row = new QHBoxLayout(restore);
    auto *button = new QPushButton(tr("Restore"), restore);
    row->addWidget(button, 0, Qt::AlignRight);
    connect(button, &QPushButton::clicked, this, &GeneralTemplate75::pushButtonRestoreFactory_clicked);
    addGroup(restore);
    // Stays hidden until setDlgChanged finds a device type and firmware that pass
    // hasCardReaderRestore().
    restore->hide();
}

bool GeneralTemplate75::isAudioPlayer() const
{
    return deviceType == audioPlayer;
}

bool GeneralTemplate75::hasCardReaderRestore() const
{
    return (deviceType == 32819 || deviceType == 32922 || deviceType == 32941) && firmwareVersion >= 1.04f;
}

void GeneralTemplate75::setDlgChanged()
{
    GeneralPage::setDlgChanged();
    restore->setVisible(hasCardReaderRestore());
}

void GeneralTemplate75::pushButtonRestoreFactory_clicked()
{
    // The gate is tested again because this is a public slot, which can be called while the group
    // is hidden.
    if (!hasCardReaderRestore())
        return;
    RestorePasswordDlg dialog(this);
    dialog.setDeviceContext(subnetId, deviceId, deviceType, info, model, description);
    UserPrompt::exec(dialog);
}

void GeneralTemplate75::clearFields()
{
    GeneralPage::clearFields();
    roomCombo->setCurrentIndex(0);
}

void GeneralTemplate75::beforeRead()
{
    const int room = isAudioPlayer() ? ProjectRows::audioRoom(audioByAddress, subnetId, deviceId, 0)
                                     : ProjectRows::universalSwitchRoom(hotelSwitchType, subnetId, deviceId);
    RoomChoice::showRead(roomCombo, room);
}

void GeneralTemplate75::captureInputs(int job)
{
    GeneralPage::captureInputs(job);
    savedRoom = RoomChoice::chosen(roomCombo);
    roomPicked = projectEdited(roomCombo);
}

bool GeneralTemplate75::commentSaved(const QString &comment)
{
    QString gaveUp;
    // The audio rewrite takes no comment, so a changed comment matters only to the universal
    // switch row.
    const bool written = target().deviceType == audioPlayer
        ? ProjectRows::rewriteAudio(audioByAddress, target().subnetId, target().deviceId, 0, savedRoom, roomPicked,
                                    &gaveUp)
        : ProjectRows::rewriteUniversalSwitch(hotelSwitchType, target().subnetId, target().deviceId, savedRoom,
                                              comment, ProjectRows::Touched{roomPicked, commentEdited(), false},
                                              &gaveUp);
    if (!written) {
        reportProjectFailure();
        return false;
    }
    // The rows were written even when gaveUp has text, so it is shown as a tip and the save still
    // counts as done.
    if (!gaveUp.isEmpty())
        report(gaveUp, InfoTip);
    return true;
}

QList<ProjectRow> GeneralTemplate75::projectKeys() const
{
    // These conditions mirror commentSaved: a comment edit alone gives no key for the audio player
    // but does give the switch row for the other units.
    const bool roomMarked = UserMark::isMarked(roomCombo);
    if (isAudioPlayer())
        return roomMarked ? QList<ProjectRow>{ProjectRows::audioRow(audioByAddress, subnetId, deviceId, 0)}
                          : QList<ProjectRow>();
    if (!roomMarked && !UserMark::isMarked(commentField))
        return {};
    return {ProjectRows::universalSwitchRow(hotelSwitchType, subnetId, deviceId)};
}
