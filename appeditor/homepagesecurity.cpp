#include "homepagesecurity.h"

#include "addressedit.h"
#include "broadcastsocket.h"
#include "busnetwork.h"
#include "cppsqlite3db.h"
#include "editorwidgets.h"
#include "formpieces.h"
#include "globals.h"
#include "homepagelist.h"
#include "jobactionguard.h"
#include "projectrows.h"
#include "qtmaterialflatbutton.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "roomrow.h"
#include "securitypindialogs.h"
#include "userprompt.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QSqlQuery>
#include <QTimer>
#include <QtDebug>

PageHomepageSecurity::PageHomepageSecurity(QWidget *parent) : ProjectDialog(parent), timer(new QTimer(this))
{
    setObjectName(QStringLiteral("PageHomepageSecurity"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Dialog"));
    timer->setSingleShot(true);
    timer->setInterval(10000);
    lineEditSubnetId = addressEdit();
    lineEditDeviceId = addressEdit();
    lineEditZone = addressEdit();
    pushButtonChangePassword = new QtMaterialFlatButton(tr("Change Password"), 7);
    pushButtonChangePassword->setIcon(
        QIcon(QStringLiteral(":/myImages/icons/qtmaterial/image/svg/production/ic_edit_24px.svg")));
    sensorList = new HomepageSensorList;
    sensorList->setWindowFlags(Qt::Widget);

    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: white; background-color: white;"));
    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->setSpacing(20);
    grid->addWidget(editorLabel(tr("Security Module")), 0, 0);
    // The third column is the module's zone, not a channel.
    QGridLayout *address = addressGrid(lineEditSubnetId, lineEditDeviceId, lineEditZone, tr("Zone NO"));
    grid->addLayout(address, 1, 0, 1, 3);
    grid->addWidget(editorLabel(tr("Password")), 2, 0);
    grid->addWidget(pushButtonChangePassword, 2, 2, Qt::AlignRight);
    grid->addWidget(line, 3, 0, 1, 3);
    grid->addWidget(editorLabel(tr("Sensor")), 4, 0);
    grid->addWidget(sensorList, 5, 0, 1, 3);
    grid->setRowStretch(5, 1);

    // A press on a locked (disabled) field asks for the PIN.
    for (QtMaterialLineEdit *field : {lineEditSubnetId, lineEditDeviceId, lineEditZone}) {
        field->installEventFilter(this);
        JobActionGuard::pressUnlocks(field);
    }
    connect(pushButtonChangePassword, &QAbstractButton::clicked, this,
            &PageHomepageSecurity::pushButtonChangePassword_clicked);
    connect(pushButtonChangePassword, &QAbstractButton::pressed, this,
            &PageHomepageSecurity::pushButtonChangePassword_pressed);
    connect(pushButtonChangePassword, &QAbstractButton::released, this,
            &PageHomepageSecurity::pushButtonChangePassword_released);
    connect(timer, &QTimer::timeout, this, &PageHomepageSecurity::pushButtonChangePassword_clicked);
    connect(&busSocket, &BroadcastSocket::signalsPageLeave, this, &PageHomepageSecurity::slotsPageLeave);

    runUnlock = [](int roomId) {
        SecurityUnlockDlg dialog;
        dialog.roomId = roomId;
        return UserPrompt::exec(dialog) == QDialog::Accepted;
    };
    runPasswordChange = [](int roomId, bool securityPin) {
        SecurityPasswordDlg dialog;
        dialog.roomId = roomId;
        dialog.securityMode = securityPin;
        dialog.updatePrompt();
        UserPrompt::exec(dialog);
    };
}

void PageHomepageSecurity::setLocked(bool locked)
{
    for (QtMaterialLineEdit *field : {lineEditSubnetId, lineEditDeviceId, lineEditZone})
        field->setEnabled(!locked);
    unlocked = !locked;
}

void PageHomepageSecurity::loadFromProject(int roomId)
{
    room = roomId;
    for (QtMaterialLineEdit *field : {lineEditSubnetId, lineEditDeviceId, lineEditZone})
        field->clear();
    longPress = false;
    timer->stop();
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select subnet_id, device_id, area_no from tbl_project_security "
                                                            "where room_id=? and subnet_id>0 and device_id>0 and area_no>0"),
                                             {room});
    if (query.next()) {
        lineEditSubnetId->setText(QString::number(query.value(0).toInt()));
        lineEditDeviceId->setText(QString::number(query.value(1).toInt()));
        lineEditZone->setText(QString::number(query.value(2).toInt()));
    } else {
        query.finish();
        workDatabase.execDML(QStringLiteral("delete from tbl_project_security where room_id=?"), {room});
    }
    setLocked(true);
    loadSensors();
}

void PageHomepageSecurity::loadSensors()
{
    sensorList->loadFromProject(0);
}

void PageHomepageSecurity::unlock()
{
    if (runUnlock && runUnlock(room))
        setLocked(false);
}

bool PageHomepageSecurity::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && !unlocked
        && (watched == lineEditSubnetId || watched == lineEditDeviceId || watched == lineEditZone))
        unlock();
    return ProjectDialog::eventFilter(watched, event);
}

void PageHomepageSecurity::pushButtonChangePassword_pressed()
{
    if (!unlocked)
        return;
    longPress = true;
    timer->start(10000);
}

void PageHomepageSecurity::pushButtonChangePassword_released()
{
    longPress = false;
    timer->stop();
}

void PageHomepageSecurity::pushButtonChangePassword_clicked()
{
    if (!unlocked) {
        unlock();
        return;
    }
    if (runPasswordChange)
        runPasswordChange(room, longPress);
}

void PageHomepageSecurity::slotsPageLeave(QString id)
{
    if (id != QLatin1String("Homepage Setting"))
        return;
    const int subnet = lineEditSubnetId->text().toInt();
    const int device = lineEditDeviceId->text().toInt();
    const int zone = lineEditZone->text().toInt();
    const bool saved = workDatabase.transaction([&] {
        return keepRoomRow(QStringLiteral("tbl_project_security"), room, subnet > 0 && device > 0 && zone > 0,
                           {{QStringLiteral("subnet_id"), subnet},
                            {QStringLiteral("device_id"), device},
                            {QStringLiteral("area_no"), zone}},
                           {{QStringLiteral("unlock_pwd"), ProjectRows::defaultUnlockPin()},
                            {QStringLiteral("security_pwd"), ProjectRows::defaultSecurityPin()}});
    });
    if (!saved) {
        qWarning() << "The security module of room" << room << "could not be saved";
        emit busSocket.signalsInformation(tr("Failed to save!"));
    }
}
