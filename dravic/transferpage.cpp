#include "transferpage.h"

#include "blockresends.h"
#include "dravicdatabase.h"
#include "textutil.h"
#include "transferimage.h"
#include "transferpageparts.h"
#include "userprompt.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QNetworkInterface>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSerialPortInfo>
#include <QThread>

namespace dravic {

const QString CTransferPageDlg::userDefine = QStringLiteral("User Define");

namespace {

// Stretch: info line, paths, progress bar and text lines; move: the Browse
// buttons, Send and Stop.
const CResizeDialog::ResizeMapEntry serialMap[] = {
    {1063, 0x01}, {1010, 0x01}, {1011, 0x01}, {1012, 0x01}, {1042, 0x01}, {1044, 0x01},
    {1013, 0x04}, {1014, 0x04}, {1015, 0x04}, {1016, 0x04}, {-1, 0}};
const CResizeDialog::ResizeMapEntry networkMap[] = {
    {1010, 0x01}, {1011, 0x01}, {1012, 0x01}, {1042, 0x01}, {1043, 0x01}, {1044, 0x01},
    {1013, 0x04}, {1014, 0x04}, {1015, 0x04}, {1016, 0x04}, {-1, 0}};

void selectPosition(QComboBox *list, int position)
{
    list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}

QPalette bluePalette(QPalette palette)
{
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    return palette;
}

} // namespace

CTransferPageDlg::CTransferPageDlg(Route route, int dialogId, QWidget *parent)
    : CResizeDialog(parent, parent != nullptr)
    , pageRoute(route)
{
    setObjectName(QStringLiteral("dialog%1").arg(dialogId));
    setFont(QFont(QStringLiteral("MS Shell Dlg"), 8));
    setAcceptDrops(true);
    buildControls(dialogId);
    initPage();
}

CTransferPageDlg::~CTransferPageDlg()
{
    finishTransfer();
    try {
        saveUserData();
    } catch (const pyrelle::CppSQLite3Exception &) {
        // The choices are lost; the page goes all the same.
    }
}

void CTransferPageDlg::buildControls(int dialogId)
{
    Q_UNUSED(dialogId);
    const bool serial = pageRoute == Route::Serial;
    const bool indirect = pageRoute == Route::Indirect;
    resize(dialogUnits(0, 0, 316, 278).size());

    const int labelX = 7, labelW = 70, fieldX = 80, fieldW = 170, buttonX = 256, buttonW = 50;
    const auto rowY = [](int row) { return 4 + row * 14; };
    int row = 0;
    const auto label = [&](const QString &text) {
        auto *caption = new QLabel(text, this);
        caption->setGeometry(dialogUnits(labelX, rowY(row) + 2, labelW, 10));
    };
    const auto field = [&](QWidget *widget, int id) {
        widget->setGeometry(dialogUnits(fieldX, rowY(row), fieldW, 12));
        setControlId(id, widget);
    };
    const auto button = [&](const QString &text, int id) {
        auto *push = new QPushButton(text, this);
        push->setGeometry(dialogUnits(buttonX, rowY(row), buttonW, 13));
        setControlId(id, push);
        return push;
    };
    const auto list = [&](const QString &text, int id) {
        label(text);
        auto *combo = new QComboBox(this);
        field(combo, id);
        return combo;
    };
    const auto number = [&](const QString &text, int id) {
        label(text);
        auto *edit = new QLineEdit(this);
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edit));
        field(edit, id);
        return edit;
    };
    const auto textLine = [&](int id, int x, int width) {
        auto *line = new QLabel(this);
        line->setTextFormat(Qt::PlainText);
        line->setPalette(bluePalette(line->palette()));
        line->setGeometry(dialogUnits(x, rowY(row) + 2, width, 10));
        setControlId(id, line);
        return line;
    };

    if (serial) {
        addressList = list(QStringLiteral("Serial Port:"), 1003);
    } else {
        addressList = list(QStringLiteral("IP Address:"), 1017);
    }
    auto *rescan = button(QStringLiteral("Rescan"), 1061);
    connect(rescan, &QPushButton::clicked, this, &CTransferPageDlg::OnRescan);
    ++row;
    modeList = list(QStringLiteral("Transfer Mode:"), 1004);
    modeList->addItems({QStringLiteral("Normal"), QStringLiteral("Continue")});
    ++row;
    typeList = list(QStringLiteral("Operation Type:"), 1005);
    typeList->addItems({QStringLiteral("Backup"), QStringLiteral("Restore")});
    ++row;
    subnetEdit = number(QStringLiteral("Subnet ID:"), 1006);
    ++row;
    deviceEdit = number(QStringLiteral("Device ID:"), 1007);
    ++row;
    if (indirect) {
        targetSubnetEdit = number(QStringLiteral("TSubnet ID:"), 1018);
        ++row;
        targetDeviceEdit = number(QStringLiteral("TDevice ID:"), 1019);
        ++row;
    }
    modelList = list(QStringLiteral("Device Type:"), 1008);
    ++row;
    if (hasSizeFields()) {
        sizeEdit = number(QStringLiteral("Size:"), 1027);
        ++row;
        baudEdit = number(QStringLiteral("BaudRate:"), 1028);
        ++row;
    }
    objectList = list(QStringLiteral("Operation Object:"), 1009);
    ++row;
    if (hasInfoBlock()) {
        infoLine = textLine(1063, labelX, buttonX + buttonW - labelX);
        ++row;
    }
    label(QStringLiteral("Send File Path:"));
    sendEdit = new QLineEdit(this);
    // A send file comes through Browse, a drop or the stored choice, so that
    // every one of them is checked before it can be sent.
    sendEdit->setReadOnly(true);
    field(sendEdit, 1010);
    sendBrowse = button(QStringLiteral("Browse"), 1013);
    ++row;
    label(QStringLiteral("Recv File Path:"));
    receiveEdit = new QLineEdit(this);
    field(receiveEdit, 1011);
    receiveBrowse = button(QStringLiteral("Browse"), 1014);
    ++row;
    progress = new QProgressBar(this);
    progress->setTextVisible(false);
    progress->setGeometry(dialogUnits(labelX, rowY(row), buttonX - labelX - 6, 12));
    setControlId(1012, progress);
    sendButton = button(QStringLiteral("Send"), 1015);
    ++row;
    progressLine = textLine(1042, labelX, buttonX - labelX - 6);
    auto *stop = button(QStringLiteral("Stop"), 1016);
    ++row;
    if (pageRoute == Route::Network) {
        hiddenLine = textLine(1043, labelX, buttonX + buttonW - labelX);
        hiddenLine->hide();
    }
    messageLine = textLine(1044, labelX, buttonX + buttonW - labelX);

    connect(sendButton, &QPushButton::clicked, this, &CTransferPageDlg::OnSend);
    connect(stop, &QPushButton::clicked, this, &CTransferPageDlg::OnStop);
    connect(sendBrowse, &QPushButton::clicked, this, &CTransferPageDlg::OnBrowseSend);
    connect(receiveBrowse, &QPushButton::clicked, this, &CTransferPageDlg::OnBrowseRecv);
    connect(modelList, qOverload<int>(&QComboBox::activated), this,
            [this](int) { OnSelchangeDeviceType(); });
    connect(typeList, qOverload<int>(&QComboBox::activated), this,
            [this](int) { OnSelchangeOperationType(); });

    TransferPage::watchIdEdits(this, {subnetEdit, deviceEdit, targetSubnetEdit, targetDeviceEdit},
                               [this](QLineEdit *edit) { idTextChanged(edit); },
                               [this](QLineEdit *edit) { idFocusLost(edit); });
}

void CTransferPageDlg::initPage()
{
    progress->setRange(0, 100);
    progress->setValue(0);
    progressLine->clear();
    messageLine->clear();
    if (infoLine)
        infoLine->clear();
    if (hiddenLine)
        hiddenLine->clear();
    loadUserData();
    infoFound = false;
    try {
        validSendFile = isPlainFirmwareFile(halvicWindow(), sendPath);
        if (validSendFile && hasInfoBlock())
            infoFound = readInfoBlock();
    } catch (const pyrelle::CppSQLite3Exception &error) {
        showDatabaseError(error.errorMessage());
    }
    if (!validSendFile)
        showMessage(QStringLiteral("Invalid send file,please select again!"));
    InitResize(false);
    showValues();
}

const CResizeDialog::ResizeMapEntry *CTransferPageDlg::GetResizeMap() const
{
    return pageRoute == Route::Network ? networkMap : serialMap;
}

int CTransferPageDlg::userDataType() const
{
    switch (pageRoute) {
    case Route::Serial:
        return 0;
    case Route::Network:
        return 1;
    case Route::Indirect:
        break;
    }
    return 2;
}

void CTransferPageDlg::loadUserData()
{
    struct Stored
    {
        int port = 0, mode = 0, operation = 0, model = 0, object = 0;
        int subnet = 0, device = 0, targetSubnet = 0, targetDevice = 0;
        int fill = 0, size = 0, baud = 0;
        QString send, receive;
    } stored;
    try {
        pyrelle::CppSQLite3Query row = database().execQuery(
            QStringLiteral("select * from tbl_UserData where Type=?"), {userDataType()});
        if (!row.eof()) {
            const auto number = [&row](const char *column) {
                return row.getIntField(row.fieldIndex(QString::fromLatin1(column)), 0);
            };
            const auto text = [&row](const char *column) {
                return row.getStringField(row.fieldIndex(QString::fromLatin1(column)), QString());
            };
            stored.port = number(pageRoute == Route::Serial ? "SerialPort" : "IPAddress");
            stored.mode = number("TransferMode");
            stored.operation = number("OperationType");
            stored.model = number("DeviceType");
            stored.object = number("OperationObject");
            stored.subnet = number("SubnetID");
            stored.device = number("DeviceID");
            stored.targetSubnet = number("TargetSubnetID");
            stored.targetDevice = number("TargetDeviceID");
            stored.fill = number("InitData");
            stored.size = number("TypeSize");
            stored.baud = number("TypeBaudRate");
            stored.send = text("SendFile");
            stored.receive = text("RecvFile");
        }
    } catch (const pyrelle::CppSQLite3Exception &error) {
        showDatabaseError(error.errorMessage());
    }

    rescanPorts();
    try {
        fillModelList();
    } catch (const pyrelle::CppSQLite3Exception &error) {
        showDatabaseError(error.errorMessage());
    }
    selectPosition(addressList, stored.port);
    selectPosition(modeList, stored.mode);
    selectPosition(typeList, stored.operation);
    applyOperationType(typeList->currentIndex() == TransferSettings::Backup);

    subnetId = stored.subnet;
    deviceId = stored.device;
    targetSubnetId = stored.targetSubnet;
    targetDeviceId = stored.targetDevice;
    initData = uchar(stored.fill & 0xFF);

    selectPosition(modelList, stored.model);
    if (modelList->currentIndex() >= 0) {
        const QString model = modelList->currentText();
        try {
            pyrelle::CppSQLite3Query row = database().execQuery(
                QStringLiteral("select ID,Size,BaudRate from tbl_Device where Model=?"), {model});
            if (!row.eof()) {
                const int id = row.getIntField(0);
                const int size = row.getIntField(1);
                const int baud = row.getIntField(2);
                row.finalize();
                fillObjectsOfModel(id);
                selectPosition(objectList, stored.object);
                if (hasSizeFields()) {
                    sizeEdit->setText(QString::number(size));
                    baudEdit->setText(QString::number(baud));
                    sizeEdit->setEnabled(false);
                    baudEdit->setEnabled(false);
                }
            } else if (model == userDefine && hasSizeFields()) {
                fillAllObjects();
                selectPosition(objectList, stored.object);
                sizeEdit->setText(QString::number(stored.size));
                baudEdit->setText(QString::number(stored.baud));
                sizeEdit->setEnabled(true);
                baudEdit->setEnabled(true);
            }
        } catch (const pyrelle::CppSQLite3Exception &error) {
            showDatabaseError(error.errorMessage());
        }
    }
    sendPath = stored.send;
    receivePath = stored.receive;
    showValues();
}

void CTransferPageDlg::saveUserData()
{
    takeControlValues();
    QString sql;
    QVariantList values;
    values << addressList->currentIndex() << modeList->currentIndex() << typeList->currentIndex()
           << subnetId << deviceId;
    switch (pageRoute) {
    case Route::Serial:
        sql = QStringLiteral("update tbl_UserData set SerialPort=?,TransferMode=?,OperationType=?,"
                             "SubnetID=?,DeviceID=?,DeviceType=?,OperationObject=?,SendFile=?,"
                             "RecvFile=?,InitData=?,TypeSize=?,TypeBaudRate=? where Type=?");
        break;
    case Route::Network:
        sql = QStringLiteral("update tbl_UserData set IPAddress=?,TransferMode=?,OperationType=?,"
                             "SubnetID=?,DeviceID=?,DeviceType=?,OperationObject=?,SendFile=?,"
                             "RecvFile=?,InitData=? where Type=?");
        break;
    case Route::Indirect:
        sql = QStringLiteral("update tbl_UserData set IPAddress=?,TransferMode=?,OperationType=?,"
                             "SubnetID=?,DeviceID=?,TargetSubnetID=?,TargetDeviceID=?,DeviceType=?,"
                             "OperationObject=?,SendFile=?,RecvFile=?,InitData=?,TypeSize=?,"
                             "TypeBaudRate=? where Type=?");
        values << targetSubnetId << targetDeviceId;
        break;
    }
    values << modelList->currentIndex() << objectList->currentIndex() << boundText(sendPath)
           << boundText(receivePath) << int(initData);
    if (hasSizeFields())
        values << leadingNumber(sizeEdit->text()) << leadingNumber(baudEdit->text());
    values << userDataType();
    // A row removed from outside is put back, so the choices are kept.
    if (!queryExists(QStringLiteral("select ID from tbl_UserData where Type=?"), {userDataType()}))
        database().execDML(QStringLiteral("insert into tbl_UserData(Type) values(?)"), {userDataType()});
    database().execDML(sql, values);
}

void CTransferPageDlg::rescanPorts()
{
    addressList->clear();
    if (pageRoute == Route::Serial) {
        const auto ports = QSerialPortInfo::availablePorts();
        for (const QSerialPortInfo &port : ports)
            addressList->addItem(port.portName());
    } else {
        const auto addresses = QNetworkInterface::allAddresses();
        for (const QHostAddress &address : addresses) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                addressList->addItem(address.toString());
        }
        // A PC without a network still reaches loopback peers.
        if (addressList->count() == 0)
            addressList->addItem(QStringLiteral("127.0.0.1"));
    }
    addressList->setCurrentIndex(-1);
}

void CTransferPageDlg::fillModelList()
{
    modelList->clear();
    QStringList models;
    if (pageRoute == Route::Network) {
        queryStringList(QStringLiteral("select Model from tbl_Device where ID=0"), QStringLiteral("Model"),
                        models);
    } else {
        queryStringList(QStringLiteral("select Model from tbl_Device where ID>0"), QStringLiteral("Model"),
                        models);
        models << userDefine;
    }
    modelList->addItems(models);
    modelList->setCurrentIndex(-1);
}

void CTransferPageDlg::fillObjectsOfModel(int modelId)
{
    objectList->clear();
    QStringList ids;
    queryIntTextList(QStringLiteral("select TypeID from tbl_DeviceOperation where DeviceID=?"),
                     QStringLiteral("TypeID"), ids, {modelId});
    for (const QString &id : qAsConst(ids)) {
        QString type;
        if (queryString(QStringLiteral("select Type from tbl_OperationType where ID=?"),
                        QStringLiteral("Type"), type, {id.toInt()}))
            objectList->addItem(type);
    }
    objectList->setCurrentIndex(-1);
}

void CTransferPageDlg::fillAllObjects()
{
    objectList->clear();
    QStringList types;
    queryStringList(QStringLiteral("select Type from tbl_OperationType"), QStringLiteral("Type"), types);
    objectList->addItems(types);
    objectList->setCurrentIndex(-1);
}

bool CTransferPageDlg::readInfoBlock()
{
    if (!infoLine)
        return false;
    takeControlValues();
    infoLine->clear();
    infoDeviceType = 0;
    const FirmwareInfo info = readFirmwareInfo(sendPath);
    if (!info.found)
        return false;
    infoDeviceType = info.deviceType;
    infoLine->setText(QStringLiteral("%1;%2;%3;")
                          .arg(info.firstText, info.secondText, deviceTypeText(info.deviceType)));
    int defined = -1;
    for (int i = modelList->count() - 1; i >= 0 && defined < 0; --i)
        if (modelList->itemText(i) == userDefine)
            defined = i;
    if (defined >= 0 && modelList->currentIndex() != defined) {
        modelList->setCurrentIndex(defined);
        fillAllObjects();
        if (objectList->count() > 0)
            objectList->setCurrentIndex(0);
    }
    sizeEdit->setText(QString::number(info.blockSize));
    baudEdit->setText(QString::number(info.baudRate));
    sizeEdit->setEnabled(true);
    baudEdit->setEnabled(true);
    return true;
}

void CTransferPageDlg::takeControlValues()
{
    subnetId = leadingNumber(subnetEdit->text());
    deviceId = leadingNumber(deviceEdit->text());
    if (targetSubnetEdit) {
        targetSubnetId = leadingNumber(targetSubnetEdit->text());
        targetDeviceId = leadingNumber(targetDeviceEdit->text());
    }
    sendPath = sendEdit->text();
    receivePath = receiveEdit->text();
}

void CTransferPageDlg::showValues()
{
    subnetEdit->setText(QString::number(subnetId));
    deviceEdit->setText(QString::number(deviceId));
    if (targetSubnetEdit) {
        targetSubnetEdit->setText(QString::number(targetSubnetId));
        targetDeviceEdit->setText(QString::number(targetDeviceId));
    }
    sendEdit->setText(sendPath);
    receiveEdit->setText(receivePath);
}

QString CTransferPageDlg::messageText() const
{
    return messageLine->text();
}

QString CTransferPageDlg::progressText() const
{
    return progressLine->text();
}

QString CTransferPageDlg::infoText() const
{
    return infoLine ? infoLine->text() : QString();
}

int CTransferPageDlg::progressPosition() const
{
    return progress->value();
}

void CTransferPageDlg::applyOperationType(bool backup)
{
    TransferPage::showOperationType(backup, sendEdit, sendBrowse, receiveEdit, receiveBrowse, sendButton);
}

void CTransferPageDlg::OnSelchangeOperationType()
{
    applyOperationType(typeList->currentIndex() == TransferSettings::Backup);
}

void CTransferPageDlg::OnSelchangeDeviceType()
{
    if (modelList->currentIndex() < 0)
        return;
    const QString model = modelList->currentText();
    try {
        pyrelle::CppSQLite3Query row = database().execQuery(
            QStringLiteral("select ID,Size,BaudRate from tbl_Device where Model=?"), {model});
        if (!row.eof()) {
            const int id = row.getIntField(0);
            const int size = row.getIntField(1);
            const int baud = row.getIntField(2);
            row.finalize();
            fillObjectsOfModel(id);
            // The wireless-bus page leaves the object to the user.
            if (pageRoute != Route::Network && objectList->count() > 0)
                objectList->setCurrentIndex(0);
            if (hasSizeFields()) {
                sizeEdit->setText(QString::number(size));
                baudEdit->setText(QString::number(baud));
                sizeEdit->setEnabled(false);
                baudEdit->setEnabled(false);
            }
            return;
        }
        row.finalize();
        if (model == userDefine && hasSizeFields()) {
            fillAllObjects();
            if (objectList->count() > 0)
                objectList->setCurrentIndex(0);
            sizeEdit->clear();
            baudEdit->clear();
            sizeEdit->setEnabled(true);
            baudEdit->setEnabled(true);
            infoFound = readInfoBlock();
        }
    } catch (const pyrelle::CppSQLite3Exception &error) {
        showDatabaseError(error.errorMessage());
    }
}

void CTransferPageDlg::OnRescan()
{
    // The port of a running transfer stays with its worker.
    if (pageRoute == Route::Serial && isTransferActive())
        return;
    closeTransport();
    rescanPorts();
}

void CTransferPageDlg::sendFileChosen(const QString &path)
{
    sendPath = path;
    sendEdit->setText(sendPath);
    messageLine->clear();
    infoFound = false;
    try {
        validSendFile = isPlainFirmwareFile(halvicWindow(), sendPath);
        if (validSendFile && hasInfoBlock())
            infoFound = readInfoBlock();
    } catch (const pyrelle::CppSQLite3Exception &error) {
        showDatabaseError(error.errorMessage());
    }
    if (!validSendFile)
        showMessage(QStringLiteral("Invalid send file,please select again!"));
}

void CTransferPageDlg::OnBrowseSend()
{
    takeControlValues();
    const QString path = UserPrompt::openFileName(this, QStringLiteral("Open"), sendPath,
                                                  QStringLiteral("Send Files(*.hex *.bin)"));
    if (!path.isEmpty())
        sendFileChosen(path);
}

void CTransferPageDlg::OnBrowseRecv()
{
    takeControlValues();
    QString path = UserPrompt::saveFileName(this, QStringLiteral("Open"), receivePath,
                                            QStringLiteral("Recv Files(*.bin)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".bin");
    receivePath = path;
    receiveEdit->setText(receivePath);
}

void CTransferPageDlg::dropPaths(const QStringList &paths)
{
    takeControlValues();
    if (paths.size() != 1) {
        showMessage(QStringLiteral("Only one file can be dragged and dropped at a time."));
        return;
    }
    const QString &path = paths.constFirst();
    if (!path.contains(QLatin1String(".bin")) && !path.contains(QLatin1String(".hex"))) {
        showMessage(QStringLiteral("The file format is incorrect, and the bin suffix file is limited"));
        return;
    }
    sendFileChosen(path);
}

void CTransferPageDlg::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CTransferPageDlg::dropEvent(QDropEvent *event)
{
    QStringList paths;
    const auto urls = event->mimeData()->urls();
    for (const QUrl &url : urls)
        paths << url.toLocalFile();
    event->acceptProposedAction();
    dropPaths(paths);
}

void CTransferPageDlg::idTextChanged(QLineEdit *edit)
{
    if (leadingNumber(edit->text()) > 255)
        edit->setText(QStringLiteral("255"));
}

void CTransferPageDlg::idFocusLost(QLineEdit *edit)
{
    if (leadingNumber(edit->text()) < 1)
        edit->setText(QStringLiteral("1"));
}

bool CTransferPageDlg::takeSettings(TransferSettings &settings)
{
    settings.port = addressList->currentText();
    settings.transferMode = modeList->currentIndex();
    settings.operationType = typeList->currentIndex();
    settings.subnet = qBound(1, subnetId, 255);
    settings.device = qBound(1, deviceId, 255);
    settings.targetSubnet = qBound(1, targetSubnetId, 255);
    settings.targetDevice = qBound(1, targetDeviceId, 255);
    settings.sendPath = sendPath;
    settings.receivePath = receivePath;
    settings.fillByte = initData;
    settings.infoFound = infoFound;
    settings.infoType = infoDeviceType;
    const QString model = modelList->currentText();
    try {
        settings.deviceType = quint16(queryInt(QStringLiteral("select Type from tbl_Device where Model=?"),
                                               QStringLiteral("Type"), {model}));
        settings.objectCode =
            uchar(queryInt(QStringLiteral("select ID from tbl_OperationType where Type=?"),
                           QStringLiteral("ID"), {objectList->currentText()}));
        if (hasSizeFields()) {
            settings.blockSize = leadingNumber(sizeEdit->text());
            settings.baudRate = leadingNumber(baudEdit->text());
        } else {
            settings.blockSize = queryInt(QStringLiteral("select Size from tbl_Device where Model=?"),
                                          QStringLiteral("Size"), {model});
        }
    } catch (const pyrelle::CppSQLite3Exception &error) {
        showDatabaseError(error.errorMessage());
        return false;
    }
    return true;
}

void CTransferPageDlg::OnSend()
{
    if (isTransferActive())
        return;
    takeControlValues();
    progressLine->clear();
    messageLine->clear();
    if (hiddenLine)
        hiddenLine->clear();
    progress->setValue(0);

    QString refusal;
    if (addressList->currentIndex() < 0)
        refusal = pageRoute == Route::Serial ? QStringLiteral("Please select an serial port!")
                                             : QStringLiteral("Please select a ip address!");
    else if (modeList->currentIndex() < 0)
        refusal = QStringLiteral("Please select a transfer mode!");
    else if (typeList->currentIndex() < 0)
        refusal = QStringLiteral("Please select an operation type!");
    else if (typeList->currentIndex() == TransferSettings::Restore && !validSendFile)
        refusal = QStringLiteral("Invalid send file,please select again!");
    else if (modelList->currentIndex() < 0)
        refusal = QStringLiteral("Please select a device type!");
    else if (hasSizeFields()
             && (leadingNumber(sizeEdit->text()) == 0 || leadingNumber(baudEdit->text()) == 0))
        refusal = QStringLiteral("Please input a valid  size and baudRate value!");
    else if (objectList->currentIndex() < 0)
        refusal = QStringLiteral("Please select an operation object!");
    if (!refusal.isEmpty()) {
        showMessage(refusal);
        return;
    }

    TransferSettings settings;
    if (!takeSettings(settings))
        return;
    if (worker)
        worker->wait();
    running = true;
    workerActive = true;
    sendButton->setEnabled(false);
    worker.reset(QThread::create([this, settings]() {
        runTransfer(settings);
        running = false;
        runOnDialogThread([this]() { sendButton->setEnabled(true); });
        workerActive = false;
    }));
    worker->start();
}

void CTransferPageDlg::OnStop()
{
    running = false;
}

void CTransferPageDlg::finishTransfer()
{
    running = false;
    if (worker)
        worker->wait();
}

void CTransferPageDlg::runOnDialogThread(std::function<void()> call)
{
    TransferPage::runOnThreadOf(this, std::move(call));
}

void CTransferPageDlg::showMessage(const QString &text)
{
    runOnDialogThread([this, text]() {
        messageLine->setText(text);
        messageLine->repaint();
        messageHistory << text;
    });
}

void CTransferPageDlg::showProgress(int number, int count)
{
    const int position = count > 0 ? qBound(1, int(qint64(number) * 100 / count), 100) : 100;
    const QString text = QString::asprintf("Package:%d/%d", number, count);
    runOnDialogThread([this, position, text]() {
        progress->setValue(position);
        progressLine->setText(text);
        progressLine->repaint();
    });
}

bool CTransferPageDlg::askStopOnWrongType()
{
    return TransferPage::askFromWorker(
        this,
        [this]() {
            const auto button = UserPrompt::warning(
                this, QStringLiteral("Warning"),
                QStringLiteral("Initialization error,verify device type failed,do you want to stop?"),
                QMessageBox::Yes | QMessageBox::No);
            return button != QMessageBox::No;
        },
        running);
}

bool CTransferPageDlg::prepareImage(const TransferSettings &settings, bool inPackets,
                                    TransferImage &image)
{
    if (settings.sendPath.isEmpty()) {
        showMessage(QStringLiteral("Send file path can not be null!"));
        return false;
    }
    if (!QFileInfo::exists(settings.sendPath)) {
        showMessage(QStringLiteral("Send file path invalid!"));
        return false;
    }
    switch (buildTransferImage(settings.sendPath, settings.fillByte, settings.blockSize, inPackets, image)) {
    case ImageResult::Ready:
        return true;
    case ImageResult::OpenFailed:
        showMessage(QStringLiteral("Open file failed!"));
        return false;
    case ImageResult::BadBlockSize:
        break;
    }
    // A frame carries at most 4096 bytes and numbers blocks in 16 bits.
    showMessage(QStringLiteral("Invalid block size!"));
    return false;
}

void CTransferPageDlg::runBackupLoop(const TransferSettings &settings, const ReadStep &read)
{
    BackupFile file(settings.receivePath);
    quint16 index = 1;
    quint16 count = 0;
    quint16 size = quint16(qBound(0, settings.blockSize, 0xFFFF));
    int next = 1;
    int call = 0;
    BlockResends reads;
    do {
        QByteArray data;
        index = quint16(next);
        if (!reads.take(next)) {
            showMessage(QStringLiteral("The device keeps sending package %1!").arg(next));
            return;
        }
        if (!read(&index, &count, &size, &data, call++)) {
            showTimeout();
            return;
        }
        // The file holds each block once, at its own place: a reply naming
        // another block than the one asked for is not stored, and the one
        // asked for is read again.
        if (index != next)
            continue;
        if (!file.append(data)) {
            showMessage(QStringLiteral("Open file failed!"));
            return;
        }
        showProgress(index, count);
        ++next;
    } while (running && next <= count);
    if (!running)
        return;
    // A backup that brought no data has failed, whatever the device said.
    if (file.written() == 0) {
        showTimeout();
        return;
    }
    if (!file.commit()) {
        showMessage(QStringLiteral("Open file failed!"));
        return;
    }
    showMessage(QStringLiteral("Backup successfully!"));
}

void CTransferPageDlg::runWriteLoop(int blocks, const WriteStep &write)
{
    int next = 1;
    int call = 0;
    BlockResends sends;
    do {
        quint16 index = quint16(next);
        if (!sends.take(next)) {
            showMessage(QStringLiteral("The device keeps asking for package %1!").arg(next));
            return;
        }
        if (!write(&index, call++)) {
            showTimeout();
            return;
        }
        showProgress(index, blocks);
        next = index + 1;
    } while (running && next <= blocks);
    if (running)
        showMessage(QStringLiteral("Restore successfully!"));
}

void CTransferPageDlg::showTimeout()
{
    if (running)
        showMessage(QStringLiteral("Update timeout!"));
}

void CTransferPageDlg::showDatabaseError(const QString &text)
{
    showMessage(text);
}

} // namespace dravic
