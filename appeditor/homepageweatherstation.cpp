#include "homepageweatherstation.h"

#include "addressedit.h"
#include "broadcastsocket.h"
#include "busnetwork.h"
#include "cppsqlite3db.h"
#include "editorwidgets.h"
#include "formpieces.h"
#include "gatewaylist.h"
#include "globals.h"
#include "networkmodule.h"
#include "qtmaterialcombobox.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "qtmaterialradiobutton.h"
#include "roomrow.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QSqlQuery>
#include <QtDebug>

PageHomepageWeatherStation::PageHomepageWeatherStation(QWidget *parent) : ProjectDialog(parent)
{
    setObjectName(QStringLiteral("PageHomepageWeatherStation"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Dialog"));
    radioButtonLocal = new QtMaterialRadioButton(tr("Local"));
    radioButtonServer = new QtMaterialRadioButton(tr("Server"));
    auto *group = new QButtonGroup(this);
    group->addButton(radioButtonLocal, 0);
    group->addButton(radioButtonServer, 1);
    radioButtonLocal->setChecked(true);
    lineEditSubnetId = addressEdit();
    lineEditDeviceId = addressEdit();
    comboBoxMac = newMacBox();
    lineEditPassword = newGatewayPasswordEdit();
    comboBoxServer = newServerBox();
    comboBoxServer->setMinimumWidth(300);

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->setSpacing(20);
    grid->addWidget(editorLabel(tr("Data Source ")), 0, 0);
    grid->addWidget(radioButtonLocal, 1, 0);
    grid->addWidget(radioButtonServer, 1, 1);
    grid->addLayout(addressGrid(lineEditSubnetId, lineEditDeviceId), 2, 0, 2, 2);
    QtMaterialLabel *macCaption = editorLabel(tr("MAC Address"));
    QtMaterialLabel *passwordCaption = editorLabel(tr("Password"));
    QtMaterialLabel *serverCaption = editorLabel(tr("Server IP/Domain Name"));
    grid->addWidget(macCaption, 4, 0);
    grid->addWidget(comboBoxMac, 5, 0, 1, 2);
    grid->addWidget(passwordCaption, 6, 0);
    grid->addWidget(lineEditPassword, 7, 0, 1, 2);
    grid->addWidget(serverCaption, 8, 0);
    grid->addWidget(comboBoxServer, 9, 0, 1, 2);
    grid->setRowStretch(10, 1);
    serverWidgets = {macCaption, comboBoxMac, passwordCaption, lineEditPassword, serverCaption, comboBoxServer};
    for (QWidget *widget : qAsConst(serverWidgets))
        widget->hide();

    for (QtMaterialRadioButton *button : {radioButtonLocal, radioButtonServer})
        connect(button, &QAbstractButton::clicked, this, &PageHomepageWeatherStation::radioButtonDataSource_clicked);
    connect(comboBoxMac, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PageHomepageWeatherStation::comboBoxChange);
    connect(&busSocket, &BroadcastSocket::signalsPageLeave, this, &PageHomepageWeatherStation::slotsPageLeave);
}

void PageHomepageWeatherStation::radioButtonDataSource_clicked()
{
    for (QWidget *widget : qAsConst(serverWidgets))
        widget->setVisible(radioButtonServer->isChecked());
}

void PageHomepageWeatherStation::comboBoxChange(int index)
{
    if (sender() != comboBoxMac || index < 0 || loading)
        return;
    QString password;
    const QString mac = comboBoxMac->currentText();
    if (!mac.isEmpty() && GatewayList::passwordOf(mac, password))
        lineEditPassword->setText(password);
}

void PageHomepageWeatherStation::loadFromProject(int roomId)
{
    loading = true;
    room = roomId;
    radioButtonLocal->setChecked(true);
    lineEditSubnetId->clear();
    lineEditDeviceId->clear();
    lineEditPassword->clear();
    offerChoices(comboBoxMac, GatewayList::macs());
    offerChoices(comboBoxServer, GatewayList::serverAliases());
    QSqlQuery query = workDatabase.execQuery(QStringLiteral("select * from tbl_project_weather where room_id=?"), {room});
    if (query.next()) {
        const int type = query.value(QStringLiteral("type")).toInt();
        if (type == 1) {
            radioButtonServer->setChecked(true);
            lineEditSubnetId->setText(QString::number(query.value(QStringLiteral("server_subnet_id")).toInt()));
            lineEditDeviceId->setText(QString::number(query.value(QStringLiteral("server_device_id")).toInt()));
            const QString mac = query.value(QStringLiteral("ip_port_mac")).toString();
            if (!mac.isEmpty())
                selectOrAppend(comboBoxMac, mac);
            lineEditPassword->setText(query.value(QStringLiteral("password")).toString());
            const QString server = query.value(QStringLiteral("server_ip")).toString();
            if (!server.isEmpty()) {
                const QString alias = GatewayList::serverAliasOf(server, workDatabase);
                selectOrAppend(comboBoxServer, alias.isEmpty() ? server : alias);
            }
        } else {
            lineEditSubnetId->setText(QString::number(query.value(QStringLiteral("subnet_id")).toInt()));
            lineEditDeviceId->setText(QString::number(query.value(QStringLiteral("device_id")).toInt()));
        }
    }
    radioButtonDataSource_clicked();
    loading = false;
}

bool PageHomepageWeatherStation::save()
{
    const int subnet = lineEditSubnetId->text().toInt();
    const int device = lineEditDeviceId->text().toInt();
    const bool server = radioButtonServer->isChecked();
    const QString mac = comboBoxMac->currentText();
    const QString password = lineEditPassword->text();
    const QString serverText = comboBoxServer->currentText();
    bool complete = subnet > 0 && device > 0;
    if (server)
        complete = complete && !mac.isEmpty() && NetworkModule::isModulePassword(password) && !serverText.isEmpty();
    return workDatabase.transaction([&] {
        if (complete && server && !GatewayList::remember(mac, password))
            return false;
        return keepRoomRow(QStringLiteral("tbl_project_weather"), room, complete,
                           {{QStringLiteral("type"), server ? 1 : 0},
                            {QStringLiteral("subnet_id"), server ? 0 : subnet},
                            {QStringLiteral("device_id"), server ? 0 : device},
                            {QStringLiteral("server_subnet_id"), server ? subnet : 0},
                            {QStringLiteral("server_device_id"), server ? device : 0},
                            {QStringLiteral("ip_port_mac"), server ? mac : QString()},
                            {QStringLiteral("password"), server ? password : QString()},
                            {QStringLiteral("server_ip"), server ? GatewayList::serverAddressOf(serverText) : QString()}});
    });
}

void PageHomepageWeatherStation::slotsPageLeave(QString id)
{
    if (id != QLatin1String("Homepage Setting"))
        return;
    if (!save()) {
        qWarning() << "The weather station of room" << room << "could not be saved";
        emit busSocket.signalsInformation(tr("Failed to save!"));
    }
}
