#include "panelsecuritypage.h"

#include "commandrows.h"
#include "commandtabledialogs.h"
#include "commandtexts.h"
#include "queryhelpers.h"
#include "securityoperations.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "wholelistrows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

SecurityTemplate0::SecurityTemplate0(QWidget *parent)
    : DevicePage(parent)
    , deviceCombo(new ThreadComboBox(this))
    , remoteKeyCombo(new ThreadComboBox(this))
    , securityDeviceCombo(new ThreadComboBox(this))
    , commandTableWidget(new ThreadTableWidget(this))
{
    setObjectName(QStringLiteral("SecurityTemplate0"));
    resize(400, 300);
    setWindowTitle(tr("Dialog"));
    auto *outer = new QGridLayout(this);
    outer->setSpacing(20);
    auto *select = new QGroupBox(tr("Select Devices"), this);
    auto *grid = new QGridLayout(select);
    for (ThreadComboBox *combo : {deviceCombo, remoteKeyCombo}) {
        combo->setEditable(false);
        combo->setMinimumWidth(200);
    }
    remoteKeyCombo->addItems({tr("VACATION"), tr("AWAY"), tr("NIGHT"), tr("DISARM"), tr("PANIC BUTTON"), tr("DURESS")});
    grid->addWidget(new QLabel(tr("Device:"), select), 0, 0);
    grid->addWidget(deviceCombo, 0, 1);
    grid->addWidget(new QLabel(tr("Remote Key:"), select), 1, 0);
    grid->addWidget(remoteKeyCombo, 1, 1);
    grid->setColumnStretch(2, 1);
    outer->addWidget(select, 0, 0);
    addSelector(remoteKeyCombo);

    Block &added = addBlock(Block(tr("Security Address Setting"), PanelSecurityOps::readAddress,
                                  PanelSecurityOps::writeAddress, 3)
                                .field(tr("Security Subnet ID:"), Field::u8(0).range(1, 255))
                                .field(tr("Security Device ID:"), Field::u8(1).range(1, 255))
                                .field(tr("Security Area NO:"), Field::u8(2).range(1, 255))
                                .gate(&SecurityTemplate0::hasAddressSetting)
                                .guard([this] {
                                    const auto empty = [this](int field) {
                                        auto *edit = address->widgetAs<QLineEdit>(field);
                                        return edit && edit->text().isEmpty();
                                    };
                                    if (empty(0) || empty(1)) {
                                        emit signalsMessage(tr("Please input subnet id and device id!"), InfoFailure);
                                        return false;
                                    }
                                    if (empty(2)) {
                                        emit signalsMessage(tr("Please input area no!"), InfoFailure);
                                        return false;
                                    }
                                    return true;
                                })
                                .onShown([this](const QByteArray &record) {
                                    const int id = queryInt(QStringLiteral("select security_id from "
                                                                           "tbl_project_security_easy_command where "
                                                                           "subnet_id=? and device_id=?"),
                                                            QStringLiteral("security_id"),
                                                            {uchar(record.at(0)), uchar(record.at(1))});
                                    QMetaObject::invokeMethod(this, [this, id] {
                                        const int index = securityDeviceCombo->findData(id);
                                        if (index >= 0)
                                            securityDeviceCombo->QComboBox::setCurrentIndex(index);
                                    }, Qt::QueuedConnection);
                                }));
    address = &added;
    added.grid()->addWidget(new QLabel(tr("Security Device Comment:"), added.group()), 10, 0);
    added.grid()->addWidget(securityDeviceCombo, 10, 1);
    // Its pick fills the address: no pick over an address not read.
    keepEditorsUntilRead({securityDeviceCombo}, [this] { return address->isRead(); });
    outer->addWidget(added.group(), 1, 0);

    auto *commands = new QGroupBox(QString(), this);
    auto *commandsGrid = new QGridLayout(commands);
    commandsGrid->addWidget(commandTableWidget, 0, 0);
    commandTableWidget->setColumnCount(8);
    commandTableWidget->setHorizontalHeaderLabels({QStringLiteral("NO."), QStringLiteral("Type"),
                                                   QStringLiteral("SubID"), QStringLiteral("DevID"),
                                                   QStringLiteral("Prm1"), QStringLiteral("Prm2"),
                                                   QStringLiteral("Prm3"), QStringLiteral("Prm4")});
    const int widths[] = {80, 200, 120, 120, 150, 150, 150};
    for (int column = 0; column < 7; ++column)
        commandTableWidget->setColumnWidth(column, widths[column]);
    commandTableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    outer->addWidget(commands, 2, 0);
    outer->setRowStretch(2, 1);

    addReadStep([this] { return readKeyCommands(); });
    addJob(2, [this] { readKeyCommands(); });
    // A key reads its commands; the key shown picked again reads them again
    // while they did not come whole.
    declareSelector(
        remoteKeyCombo,
        [this] { return keyReadWell == keyNumber(deviceType, qMax(0, remoteKeyCombo->currentIndex())); },
        [this](int) { startJob(2); });

    declareDeviceSelector(deviceCombo);
    connect(securityDeviceCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SecurityTemplate0::comboBoxChange);
    connect(commandTableWidget, &QTableWidget::itemDoubleClicked, this,
            &SecurityTemplate0::commandTableWidgetItemDoubleClicked);
    connect(this, &MyDialog::dlgChanged, this, &SecurityTemplate0::setDlgChanged);
}

int SecurityTemplate0::keyNumber(int type, int keyIndex)
{
    if (type == 0x802C || type == 0x8096)
        return keyIndex + 7;
    if (type == 0x2332)
        return keyIndex + 20;
    return keyIndex;
}

bool SecurityTemplate0::hasAddressSetting(const DeviceState &device)
{
    if (device.type == 0x2332)
        return device.version >= 3.15f;
    if (device.type == 0x802C)
        return device.version >= 2.07f;
    return true;
}

void SecurityTemplate0::updateDeviceList()
{
    fillDeviceCombo(deviceCombo);
}

void SecurityTemplate0::setDlgChanged()
{
    address->group()->setVisible(hasAddressSetting(deviceState()));
}

void SecurityTemplate0::comboBoxChange(int index)
{
    if (sender() != securityDeviceCombo || fillingDeviceCombo || index < 0)
        return;
    // The project's module fills the address; the area stays.
    const int id = securityDeviceCombo->itemData(index).toInt();
    const QString subnet = QString::number(queryInt(
        QStringLiteral("select subnet_id from tbl_project_security_easy_command where security_id=?"),
        QStringLiteral("subnet_id"), {id}));
    if (!queryExists(QStringLiteral("select id from tbl_project_security_easy_command where security_id=?"), {id}))
        return;
    const QString device = QString::number(queryInt(
        QStringLiteral("select device_id from tbl_project_security_easy_command where security_id=?"),
        QStringLiteral("device_id"), {id}));
    // The user's pick: the Save sends the module it names.
    address->editor(0)->setForUser(subnet);
    address->editor(1)->setForUser(device);
}

void SecurityTemplate0::clearFields()
{
    keyReadWell = -1;
    commandTableWidget->setRowCount(0);
}

void SecurityTemplate0::beforeRead()
{
    // The project's security modules, by their remarks.
    QStringList ids;
    QStringList remarks;
    queryIntTextList(QStringLiteral("select security_id from tbl_project_security_easy_command order by security_id asc"),
                     QStringLiteral("security_id"), ids);
    queryStringList(QStringLiteral("select remark from tbl_project_security_easy_command order by security_id asc"),
                    QStringLiteral("remark"), remarks);
    fillingDeviceCombo = true;
    securityDeviceCombo->QComboBox::clear();
    for (int i = 0; i < remarks.size(); ++i)
        securityDeviceCombo->QComboBox::addItem(remarks.at(i), ids.value(i).toInt());
    securityDeviceCombo->QComboBox::setCurrentIndex(-1);
    fillingDeviceCombo = false;
}

void SecurityTemplate0::captureInputs(int)
{
    jobKey = keyNumber(deviceType, qMax(0, remoteKeyCombo->currentIndex()));
}

bool SecurityTemplate0::readKeyCommands()
{
    commandTableWidget->setRowCount(0);
    QMetaObject::invokeMethod(this, [this] { keyReadWell = -1; }, Qt::QueuedConnection);
    const int key = jobKey;
    WholeListRows rows(commandTableWidget);
    for (int number = 1; number <= 8; ++number) {
        // A command record: its type, target and four parameters.
        BusOperation read = PanelSecurityOps::readKeyCommand;
        read.timeoutOverride = QString::asprintf("Get %dth Command (Time Out)!", number);
        BusReply reply = call(read, QByteArray(1, char(key)) + char(number));
        if (!reply.ok()) {
            if (reply.state() == BusReply::TooShort)
                reply = BusReply(BusReply::NoReply);
            return check(reply, read);
        }
        const QByteArray record = QByteArray(1, char(number)) + reply.content().left(KeyCommand::afterEcho);
        appendCommandRow(commandTableWidget, reinterpret_cast<const uchar *>(record.constData()), 0, false, QString());
    }
    QMetaObject::invokeMethod(this, [this, key] {
        shownKey = key;
        keyReadWell = key;
    }, Qt::QueuedConnection);
    return rows.keep();
}

void SecurityTemplate0::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || pressWaitsForJob())
        return;
    if (commandTableWidget->QTableWidget::rowCount() == 0) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    EditFunctionDlg dialog(this);
    handDeviceTo(dialog);
    dialog.srcTable = commandTableWidget;
    // The commands shown were read for this key.
    dialog.keyNo = shownKey;
    dialog.writeOpcode = PanelSecurityOps::writeKeyCommand;
    dialog.recordLength = 9;
    dialog.allowBroadcast = false;
    dialog.allowUPB = deviceType != 0x2332 || firmwareVersion >= 1.99f;
    dialog.initDevice();
    UserPrompt::exec(dialog);
}
