#include "pagesettingnetwork.h"

#include "editorwidgets.h"
#include "addressedit.h"
#include "appconversion.h"
#include "broadcastsocket.h"
#include "busframes.h"
#include "busnetwork.h"
#include "cppsqlite3db.h"
#include "formpieces.h"
#include "gatewaylist.h"
#include "globals.h"
#include "kezmessagebox.h"
#include "projectpageregistry.h"
#include "projectxml.h"
#include "qtmaterialcheckbox.h"
#include "qtmaterialcombobox.h"
#include "qtmaterialflatbutton.h"
#include "qtmateriallabel.h"
#include "qtmateriallineedit.h"
#include "qtmaterialradiobutton.h"
#include "queryhelpers.h"
#include "textcut.h"
#include "userprompt.h"
#include "utilities.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QIcon>
#include <QSqlQuery>
#include <QTimer>
#include <QtDebug>

#include <utility>

namespace {

constexpr quint16 announcement = 0x000F;

QGridLayout *row(std::initializer_list<QWidget *> widgets)
{
    auto *grid = new QGridLayout;
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->setSpacing(20);
    int column = 0;
    for (QWidget *widget : widgets)
        grid->addWidget(widget, 0, column++);
    grid->setColumnStretch(column, 1);
    return grid;
}

QButtonGroup *group(QObject *owner, std::initializer_list<QtMaterialRadioButton *> buttons)
{
    auto *buttonGroup = new QButtonGroup(owner);
    buttonGroup->setExclusive(true);
    int id = 0;
    for (QtMaterialRadioButton *button : buttons)
        buttonGroup->addButton(button, id++);
    return buttonGroup;
}

void say(const QString &text)
{
    emit busSocket.signalsInformation(text);
}

QString joinHint()
{
    return PageSettingNetwork::tr("Enable device join,you need to press the PRG button on the module for 7 seconds to "
                                  "allow the new network setting to be saved by the software!");
}

} // namespace

PageSettingNetwork::PageSettingNetwork(const QString &pageId, const QString &pageName, QWidget *parent)
    : ProjectDialog(pageId, pageName, parent)
{
    setObjectName(QStringLiteral("PageSettingNetwork"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Dialog"));

    labelSearch = pictureLabel(QStringLiteral(":/myImages/png/project/icon-search.png"), 32, 32, joinHint());
    pushButtonSave = saveButton();
    comboBoxProject = new QtMaterialComboBox;
    lineEditSubnetId = addressEdit();
    lineEditDeviceId = addressEdit();
    comboBoxMac = newMacBox();
    lineEditPassword = newGatewayPasswordEdit();
    radioButtonDisable = new QtMaterialRadioButton(tr("Disable"));
    radioButtonServerIp = new QtMaterialRadioButton(tr("Server IP"));
    radioButtonDomain = new QtMaterialRadioButton(tr("Domain"));
    group(this, {radioButtonDisable, radioButtonServerIp, radioButtonDomain});
    radioButtonDisable->setChecked(true);
    comboBoxServerIp = newServerBox();
    comboBoxServerIp->setEnabled(false);
    comboBoxDomain = new QtMaterialComboBox;
    comboBoxDomain->setEditable(true);
    TextCut::capUtf8Bytes(comboBoxDomain->lineEdit(), NetworkModule::domainBytes);
    comboBoxDomain->setEnabled(false);
    comboBoxDomain->hide();
    lineEditDomainByRouter = new QtMaterialLineEdit;
    switchMobileNetwork = new QtMaterialCheckBox(tr("allows to connect via moblie network"));
    radioButtonAuto = new QtMaterialRadioButton(tr("Auto"));
    radioButtonNew = new QtMaterialRadioButton(tr("New"));
    radioButtonOld = new QtMaterialRadioButton(tr("Old"));
    group(this, {radioButtonAuto, radioButtonNew, radioButtonOld});
    radioButtonAuto->setChecked(true);
    radioButtonTcp = new QtMaterialRadioButton(tr("TCP"));
    radioButtonUdp = new QtMaterialRadioButton(tr("UDP"));
    group(this, {radioButtonTcp, radioButtonUdp});
    radioButtonTcp->setChecked(true);

    auto *title = new QGridLayout;
    title->addWidget(editorLabel(tr("Project Network Options")), 0, 0);
    title->addWidget(labelSearch, 0, 1, Qt::AlignRight);
    title->setRowStretch(1, 1);
    auto *header = new QGridLayout;
    header->addLayout(title, 0, 0);
    header->addWidget(pushButtonSave, 0, 1, Qt::AlignRight);
    header->setColumnStretch(0, 1);
    QGridLayout *ids = addressGrid(lineEditSubnetId, lineEditDeviceId);
    auto *servers = new QGridLayout;
    servers->addWidget(comboBoxServerIp, 0, 0);
    servers->addWidget(comboBoxDomain, 0, 0);

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->setSpacing(20);
    int line = 0;
    grid->addLayout(header, line++, 0);
    grid->addWidget(editorLabel(tr("Project Name")), line++, 0);
    grid->addWidget(comboBoxProject, line++, 0);
    grid->addLayout(ids, line++, 0);
    grid->addWidget(editorLabel(tr("MAC Address:")), line++, 0);
    grid->addWidget(comboBoxMac, line++, 0);
    grid->addWidget(editorLabel(tr("Password")), line++, 0);
    grid->addWidget(lineEditPassword, line++, 0);
    grid->addLayout(row({radioButtonDisable, radioButtonServerIp, radioButtonDomain}), line++, 0);
    grid->addLayout(servers, line++, 0);
    grid->addWidget(editorLabel(tr("Domain Name(By Router)")), line++, 0);
    grid->addWidget(lineEditDomainByRouter, line++, 0);
    grid->addWidget(switchMobileNetwork, line++, 0);
    grid->addWidget(editorLabel(tr("Device refresh network connection options")), line++, 0);
    grid->addLayout(row({radioButtonAuto, radioButtonNew, radioButtonOld}), line++, 0);
    grid->addWidget(editorLabel(tr("Server request options")), line++, 0);
    grid->addLayout(row({radioButtonUdp, radioButtonTcp}), line++, 0);
    grid->setRowStretch(line, 1);

    connect(comboBoxProject, qOverload<int>(&QComboBox::currentIndexChanged), this, &PageSettingNetwork::comboBoxChange);
    connect(comboBoxMac, qOverload<int>(&QComboBox::currentIndexChanged), this, &PageSettingNetwork::comboBoxChange);
    for (QtMaterialRadioButton *button : {radioButtonDisable, radioButtonServerIp, radioButtonDomain})
        connect(button, &QAbstractButton::clicked, this, &PageSettingNetwork::radioButtonServerStyle_clicked);
    connect(labelSearch, &QtMaterialLabel::signalsPressed, this, &PageSettingNetwork::labelSearch_pressed);
    connect(pushButtonSave, &QPushButton::clicked, this, &PageSettingNetwork::pushButtonSave_clicked);
    connect(&busSocket, qOverload<QString, QString>(&BroadcastSocket::signalsPageEnter), this,
            [this](QString, QString) { slotsPageEnter(); });
    connect(&busSocket, &BroadcastSocket::dataIsComming, this,
            [this](QByteArray data, QHostAddress, ushort) { dataIsComming(data); });

    confirmSave = [](bool &synchronize) {
        KezMessageBox box(tr("This save will also synchronize the modification of information in the device"), 500, 160,
                          true, 2);
        if (UserPrompt::exec(box) != QDialog::Accepted)
            return false;
        synchronize = box.ticked;
        return true;
    };
}

void PageSettingNetwork::showServer(const QString &address)
{
    const QString alias = GatewayList::serverAliasOf(address, receiveDatabase);
    if (!alias.isEmpty()) {
        const int index = comboBoxServerIp->findText(alias, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            comboBoxServerIp->setCurrentIndex(index);
            return;
        }
    }
    selectOrAppend(comboBoxServerIp, address);
}

void PageSettingNetwork::slotsPageEnter()
{
    if (!isVisible())
        return;
    forgetModuleRead();
    filling = true;
    joinArmed = false;
    comboBoxProject->clear();
    QStringList names;
    if (!readProjectNames(names))
        say(projectListUnreadableText());
    comboBoxProject->addItems(names);
    QString current;
    readCurrentProjectName(current);
    comboBoxProject->setCurrentIndex(comboBoxProject->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive));
    lineEditSubnetId->clear();
    lineEditDeviceId->clear();
    lineEditPassword->clear();
    radioButtonDisable->setChecked(true);
    lineEditDomainByRouter->clear();
    switchMobileNetwork->setChecked(false);
    radioButtonAuto->setChecked(true);
    radioButtonTcp->setChecked(true);

    offerChoices(comboBoxMac, GatewayList::macs());
    offerChoices(comboBoxServerIp, GatewayList::serverAliases());
    QStringList list;
    queryStringList(QStringLiteral("select domain from tbl_domain"), QStringLiteral("domain"), list);
    offerChoices(comboBoxDomain, list);

    insertDefaultProjectNetworkRow();
    QSqlQuery query = workDatabase.execQuery(
        QStringLiteral("select ip_port_mac, password, domain_name, static_server_ip, static_domain, subnet_id, device_id, "
                       "celluar_data_switch, priority, priority_server, server_type from tbl_project_network"));
    if (query.next()) {
        const QString mac = query.value(0).toString();
        const QString password = query.value(1).toString();
        const QString router = query.value(2).toString();
        const QString server = query.value(3).toString();
        const QString domain = query.value(4).toString();
        const int subnet = query.value(5).toInt();
        const int device = query.value(6).toInt();
        const int mobile = query.value(7).toInt();
        const int priority = query.value(8).toInt();
        const int priorityServer = query.value(9).toInt();
        const int style = query.value(10).toInt();
        query.finish();
        if (subnet > 0)
            lineEditSubnetId->setText(QString::number(subnet));
        if (device > 0)
            lineEditDeviceId->setText(QString::number(device));
        if (!mac.isEmpty())
            selectOrAppend(comboBoxMac, mac);
        lineEditPassword->setText(password);
        (style == 1 ? radioButtonServerIp : style == 2 ? radioButtonDomain : radioButtonDisable)->setChecked(true);
        if (!server.isEmpty())
            showServer(server);
        if (!domain.isEmpty())
            selectOrAppend(comboBoxDomain, domain);
        lineEditDomainByRouter->setText(router);
        switchMobileNetwork->setChecked(mobile > 0);
        (priority == 2 ? radioButtonNew : priority == 3 ? radioButtonOld : radioButtonAuto)->setChecked(true);
        (priorityServer == 1 ? radioButtonUdp : radioButtonTcp)->setChecked(true);
    }
    radioButtonServerStyle_clicked();
    filling = false;
    // A module that joined while the page stood elsewhere shows over the project's row.
    if (const QByteArray joined = std::exchange(joinedAway, QByteArray()); !joined.isEmpty())
        takeJoin(joined);
}

void PageSettingNetwork::radioButtonServerStyle_clicked()
{
    const bool server = radioButtonServerIp->isChecked();
    const bool domain = radioButtonDomain->isChecked();
    if (server || domain) {
        comboBoxServerIp->setVisible(server);
        comboBoxDomain->setVisible(domain);
    }
    comboBoxServerIp->setEnabled(server);
    comboBoxDomain->setEnabled(domain);
}

void PageSettingNetwork::comboBoxChange(int index)
{
    if (index < 0 || filling)
        return;
    if (sender() == comboBoxProject) {
        QString current;
        readCurrentProjectName(current);
        // The working tables hold the current project: while a job runs
        // nothing may name another one current.
        if (isThreadRunning() || workThread.isRunning()) {
            filling = true;
            comboBoxProject->setCurrentIndex(comboBoxProject->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive));
            filling = false;
            return;
        }
        previousProject = current;
        selectedProject = comboBoxProject->currentText();
        if (selectedProject == previousProject)
            return;
        startJob(1);
        return;
    }
    if (sender() == comboBoxMac) {
        const QString mac = comboBoxMac->currentText();
        if (mac.isEmpty())
            return;
        QString password;
        if (GatewayList::passwordOf(mac, password))
            lineEditPassword->setText(password);
    }
}

void PageSettingNetwork::labelSearch_pressed()
{
    joinArmed = true;
    say(joinHint());
}

void PageSettingNetwork::dataIsComming(QByteArray recv_data)
{
    if (isVisible() && joinArmed)
        takeJoin(recv_data);
}

void PageSettingNetwork::takeJoin(const QByteArray &recv_data)
{
    const Bus::HeardPacket heard = Bus::heardPacket(recv_data.left(BroadcastSocket::bufferSize));
    // The MAC ends at content byte 32, so only a packet that long holds one.
    if (!heard.valid || heard.operation != announcement || heard.content.size() < 33)
        return;
    const auto at = [&heard](int index) { return uchar(heard.content.at(index)); };
    if (at(20) != 0xFB && at(20) != 0xFC)
        return;
    // A job (a synchronizing Save) took the form as it stood: the module
    // joins once that job has ended.
    if (isThreadRunning()) {
        pendingJoin = recv_data;
        return;
    }
    joinArmed = false;
    // What an earlier join read was another module's.
    forgetModuleRead();
    filling = true;
    lineEditSubnetId->setText(QString::number(heard.subnet));
    lineEditDeviceId->setText(QString::number(heard.device));
    QStringList pairs;
    for (int i = 25; i < 33; ++i)
        pairs << QString::asprintf("%02X", at(i));
    selectOrAppend(comboBoxMac, pairs.join(QLatin1Char('-')));
    filling = false;
    startJob(2);
}

void PageSettingNetwork::slotsUpdateConfig(uchar style, QString server_ip, QString password, QString domain_name)
{
    lineEditPassword->setText(password);
    (style == 1 ? radioButtonServerIp : style == 2 ? radioButtonDomain : radioButtonDisable)->setChecked(true);
    showServer(server_ip);
    selectOrAppend(comboBoxDomain, domain_name);
    radioButtonServerStyle_clicked();
}

PageSettingNetwork::Form PageSettingNetwork::takeForm() const
{
    Form form;
    form.subnetText = lineEditSubnetId->text();
    form.deviceText = lineEditDeviceId->text();
    form.mac = comboBoxMac->currentText();
    form.password = lineEditPassword->text();
    form.server = comboBoxServerIp->currentText();
    form.domain = comboBoxDomain->currentText();
    form.domainByRouter = lineEditDomainByRouter->text();
    form.mobileNetwork = switchMobileNetwork->isChecked();
    form.priority = radioButtonOld->isChecked() ? 3 : radioButtonNew->isChecked() ? 2 : 1;
    form.priorityServer = radioButtonUdp->isChecked() ? 1 : 0;
    form.style = radioButtonServerIp->isChecked() ? 1 : radioButtonDomain->isChecked() ? 2 : 0;
    return form;
}

bool PageSettingNetwork::saveNetworkSettings(const Form &form)
{
    const QString server = GatewayList::serverAddressOf(form.server);
    const QString serverIp = form.style == 1 ? server : form.style == 2 ? form.domain : QString();
    // An input mask leaves its separators in an empty or partial text.
    QString mac = form.mac;
    if (!mac.isEmpty() && !isValidMacText(mac))
        mac.clear();
    // The gateway list keeps its passwords protected; the project row goes
    // into the phone app's database and keeps the password as the app reads it.
    return workDatabase.transaction([&] {
        return GatewayList::remember(mac, form.password)
               && workDatabase.execDML(
                   QStringLiteral("update tbl_project_network set subnet_id=?, device_id=?, ip_port_mac=?, password=?, "
                                  "server_ip=?, domain_name=?, celluar_data_switch=?, priority=?, priority_server=?, "
                                  "server_type=?, static_server_ip=?, static_domain=?"),
                   {form.subnetText.toInt(), form.deviceText.toInt(), mac, form.password, serverIp, form.domainByRouter,
                    form.mobileNetwork ? 1 : 0, form.priority, form.priorityServer, form.style, server, form.domain});
    });
}

void PageSettingNetwork::pushButtonSave_clicked()
{
    bool synchronize = false;
    if (!confirmSave || !confirmSave(synchronize))
        return;
    const Form form = takeForm();
    if (!synchronize) {
        if (!saveNetworkSettings(form)) {
            say(tr("Failed to save!"));
            return;
        }
        say(tr("Save successfully"));
        emit busSocket.signalsPageIdChanged(ProjectPageRegistry::idText("Setting"),
                                            ProjectPageRegistry::shownName("Setting"), QString(), QString());
        return;
    }
    if (form.subnetText.isEmpty() || form.deviceText.isEmpty()) {
        say(tr("Please input subnet id and device id!"));
        return;
    }
    if (form.style == 1 && form.server.isEmpty()) {
        say(tr("Please input server ip address!"));
        return;
    }
    if (form.style == 2 && form.domain.isEmpty()) {
        say(tr("Please input domain name!"));
        return;
    }
    // The module shown is not the one read: its port is asked again, and a
    // password is checked as typed.
    if (!readFromShownModule())
        forgetModuleRead();
    // A password read from the module and left as shown goes back as its
    // bytes; one typed (or taken from elsewhere) must suit the module.
    const bool asRead = !modulePasswordBytes.isNull() && form.password == modulePasswordShown;
    const QString problem = asRead ? QString() : NetworkModule::modulePasswordProblem(form.password);
    if (!problem.isEmpty()) {
        say(problem);
        return;
    }
    jobForm = form;
    jobPasswordBytes = asRead ? modulePasswordBytes : QByteArray();
    startJob(3);
}

void PageSettingNetwork::startJob(int number)
{
    if (isThreadRunning())
        return;
    targetSubnet = lineEditSubnetId->text().toInt() & 0xFF;
    targetDevice = lineEditDeviceId->text().toInt() & 0xFF;
    if (number == 3) {
        jobServer.address = GatewayList::serverAddressOf(jobForm.server);
        jobServer.port = serverPort;
        jobServer.password = jobForm.password;
        jobServer.passwordBytes = jobPasswordBytes;
        jobServer.style = jobForm.style;
    }
    job = number;
    setBusy(true);
    startThread(true);
}

void PageSettingNetwork::setBusy(bool busy)
{
    ProjectDialog::setBusy(busy);
    // A project switch changes what every page shows: nothing is touched
    // until it is over.
    if (QWidget *top = window(); top != this && (job == 1 || !busy))
        top->setEnabled(!busy);
    if (!busy && !pendingJoin.isEmpty())
        QTimer::singleShot(0, this, &PageSettingNetwork::takePendingJoin);
}

void PageSettingNetwork::takePendingJoin()
{
    if (isThreadRunning()) {
        QTimer::singleShot(20, this, &PageSettingNetwork::takePendingJoin);
        return;
    }
    // The join came while the page was shown and armed: it is taken wherever
    // the page stands now (a synchronizing Save returns to the settings
    // menu), and again once the page is entered, whose form the project's
    // row then fills anew.
    const QByteArray joined = std::exchange(pendingJoin, QByteArray());
    if (joined.isEmpty())
        return;
    if (!isVisible())
        joinedAway = joined;
    takeJoin(joined);
}

void PageSettingNetwork::run()
{
    bool ok = false;
    QString message;
    switch (job) {
    case 1: {
        QString error;
        const bool switched = switchProject(previousProject, selectedProject, &error);
        if (!switched)
            qWarning().noquote() << "Project switch failed:" << error;
        QMetaObject::invokeMethod(this, "switchFinished", Qt::QueuedConnection, Q_ARG(bool, switched));
        return;
    }
    case 2: {
        ServerSettings settings;
        message = NetworkModule::readServer(targetSubnet, targetDevice, settings, ok);
        if (!ok)
            break;
        QMetaObject::invokeMethod(this, "portRead", Qt::QueuedConnection, Q_ARG(int, settings.port));
        QString domain;
        message = NetworkModule::readDomain(targetSubnet, targetDevice, domain, ok);
        if (!ok)
            break;
        QMetaObject::invokeMethod(this, "passwordRead", Qt::QueuedConnection, Q_ARG(QString, settings.password),
                                  Q_ARG(QByteArray, settings.passwordBytes));
        QMetaObject::invokeMethod(this, "slotsUpdateConfig", Qt::QueuedConnection, Q_ARG(uchar, uchar(settings.style)),
                                  Q_ARG(QString, settings.address), Q_ARG(QString, settings.password),
                                  Q_ARG(QString, domain));
        return;
    }
    case 3: {
        ServerSettings server = jobServer;
        if (!portKnown) {
            // Without a read the module's own port is not known: ask it, so
            // that the write does not move the module to another port.
            ServerSettings current;
            message = NetworkModule::readServer(targetSubnet, targetDevice, current, ok);
            if (!ok)
                break;
            server.port = current.port;
            QMetaObject::invokeMethod(this, "portRead", Qt::QueuedConnection, Q_ARG(int, current.port));
        }
        message = NetworkModule::writeServer(targetSubnet, targetDevice, server, ok);
        if (!ok)
            break;
        if (server.style == 2) {
            message = NetworkModule::writeDomain(targetSubnet, targetDevice, jobForm.domain, ok);
            if (!ok)
                break;
        }
        if (!saveNetworkSettings(jobForm)) {
            message = tr("Failed to save!");
            break;
        }
        QMetaObject::invokeMethod(this, "synchronized", Qt::QueuedConnection);
        return;
    }
    default:
        return;
    }
    if (!message.isEmpty())
        say(message);
}

void PageSettingNetwork::forgetModuleRead()
{
    serverPort = 6000;
    portKnown = false;
    knownSubnet = -1;
    knownDevice = -1;
    modulePasswordShown.clear();
    modulePasswordBytes.clear();
}

bool PageSettingNetwork::readFromShownModule() const
{
    return knownSubnet == (lineEditSubnetId->text().toInt() & 0xFF)
           && knownDevice == (lineEditDeviceId->text().toInt() & 0xFF);
}

void PageSettingNetwork::passwordRead(const QString &shown, const QByteArray &bytes)
{
    // Queued from the job, whose target stays taken until it ends.
    knownSubnet = targetSubnet;
    knownDevice = targetDevice;
    modulePasswordShown = shown;
    modulePasswordBytes = bytes;
}

void PageSettingNetwork::portRead(int port)
{
    serverPort = quint16(port);
    portKnown = true;
    knownSubnet = targetSubnet;
    knownDevice = targetDevice;
}

void PageSettingNetwork::synchronized()
{
    say(tr("Synchronize successfully"));
    emit busSocket.signalsPageIdChanged(ProjectPageRegistry::idText("Setting"), ProjectPageRegistry::shownName("Setting"),
                                        QString(), QString());
}

void PageSettingNetwork::switchFinished(bool switched)
{
    if (!switched || !setCurrentProjectName(selectedProject)) {
        say(tr("Failed to change project!"));
        filling = true;
        comboBoxProject->setCurrentIndex(
            comboBoxProject->findText(previousProject, Qt::MatchExactly | Qt::MatchCaseSensitive));
        filling = false;
        return;
    }
    emit busSocket.signalsProjectStateChanged(selectedProject);
    emit busSocket.signalsPageEnter(QString(), QString());
    say(tr("Change project successfully"));
}
