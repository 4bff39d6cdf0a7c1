#include "ciappagedlg.h"

#include "cclassbtn.h"
#include "devicetypetable.h"
#include "pyrelleglobals.h"
#include "textutil.h"
#include "transferpageparts.h"

#include <QComboBox>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QNetworkInterface>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSerialPortInfo>
#include <QThread>

namespace {

// Shows "\r\n" line ends as the plain line breaks of the text widgets.
QString shown(const QString &text)
{
    QString plain = text;
    return plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

const CResizeDialog::ResizeMapEntry serialMap[] = {
    {1032, 0x01}, {1033, 0x01}, {1034, 0x01}, {1035, 0x01}, {1036, 0x01}, {1037, 0x01},
    {1038, 0x01}, {1039, 0x01}, {1028, 0x01}, {1040, 0x04}, {1041, 0x04}, {1, 0x04},
    {1044, 0x04}, {1029, 0x04}, {1045, 0x04}, {1043, 0x04}, {1024, 0x03}, {-1, 0}};
const CResizeDialog::ResizeMapEntry networkMap[] = {
    {1046, 0x01}, {1033, 0x01}, {1034, 0x01}, {1035, 0x01}, {1036, 0x01}, {1037, 0x01},
    {1038, 0x01}, {1039, 0x01}, {1028, 0x01}, {1040, 0x04}, {1041, 0x04}, {1, 0x04},
    {1044, 0x04}, {1029, 0x04}, {1045, 0x04}, {1043, 0x04}, {1024, 0x03}, {-1, 0}};
const CResizeDialog::ResizeMapEntry indirectMap[] = {
    {1046, 0x01}, {1033, 0x01}, {1034, 0x01}, {1035, 0x01}, {1036, 0x01}, {1037, 0x01},
    {1047, 0x01}, {1048, 0x01}, {1038, 0x01}, {1039, 0x01}, {1028, 0x01}, {1040, 0x04},
    {1041, 0x04}, {1, 0x04},    {1044, 0x04}, {1029, 0x04}, {1045, 0x04}, {1043, 0x04},
    {1024, 0x03}, {-1, 0}};

} // namespace

CIAPPageDlg::CIAPPageDlg(Route route, int dialogId, QWidget *parent)
    : CResizeDialog(parent, parent != nullptr)
    , pageRoute(route)
    , libraryWindow{&CIAPPageDlg::postLibraryText, this}
{
    setObjectName(QStringLiteral("dialog%1").arg(dialogId));
    setFont(QFont(QStringLiteral("MS Shell Dlg"), 8));
    setAcceptDrops(true);
    buildControls();
    initialisePage();
}

CIAPPageDlg::~CIAPPageDlg()
{
    finishTransfer();
    takeControlValues();
    writeSettings();
}

void CIAPPageDlg::buildControls()
{
    const bool indirect = pageRoute == Route::Indirect;
    const bool serial = pageRoute == Route::Serial;
    resize(dialogUnits(0, 0, 550, 350).size());

    const int labelX = 7, labelW = 75, fieldX = 85, fieldW = 200, buttonX = 291, buttonW = 50;
    const auto rowY = [](int row) { return 7 + row * 17; };
    int row = 0;
    const auto label = [&](const QString &text, int r) {
        auto *caption = new QLabel(text, this);
        caption->setGeometry(dialogUnits(labelX, rowY(r) + 2, labelW, 10));
    };
    const auto field = [&](QWidget *widget, int id, int r) {
        widget->setGeometry(dialogUnits(fieldX, rowY(r), fieldW, 13));
        setControlId(id, widget);
    };
    const auto button = [&](const QString &text, int id, int r) {
        auto *pushButton = new CClassBTN(text, this);
        pushButton->setGeometry(dialogUnits(buttonX, rowY(r), buttonW, 14));
        setControlId(id, pushButton);
        return pushButton;
    };
    const auto digitsEdit = [&](int id, int r) {
        auto *edit = new QLineEdit(this);
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edit));
        field(edit, id, r);
        return edit;
    };

    label(serial ? QStringLiteral("COM port:") : QStringLiteral("IP address:"), row);
    addressList = new QComboBox(this);
    field(addressList, serial ? 1032 : 1046, row);
    auto *rescan = button(QStringLiteral("Rescan"), 1045, row++);
    connect(rescan, &QPushButton::clicked, this, &CIAPPageDlg::OnRescan);

    label(QStringLiteral("Transfer mode:"), row);
    modeList = new QComboBox(this);
    modeList->addItems({QStringLiteral("Normal"), QStringLiteral("Continue")});
    field(modeList, 1033, row);
    sendButton = button(QStringLiteral("Send"), 1, row++);

    label(QStringLiteral("Operation type:"), row);
    typeList = new QComboBox(this);
    typeList->addItems({QStringLiteral("Backup"), QStringLiteral("Restore")});
    field(typeList, 1034, row);
    auto *stop = button(QStringLiteral("Stop"), 1044, row++);

    label(indirect ? QStringLiteral("Gateway Subnet ID:") : QStringLiteral("Subnet ID:"), row);
    subnetEdit = digitsEdit(1036, row);
    auto *clear = button(QStringLiteral("Clear"), 1029, row++);
    label(indirect ? QStringLiteral("Gateway Device ID:") : QStringLiteral("Device ID:"), row);
    deviceEdit = digitsEdit(1037, row++);
    if (indirect) {
        label(QStringLiteral("Target Subnet ID:"), row);
        targetSubnetEdit = digitsEdit(1047, row++);
        label(QStringLiteral("Target Device ID:"), row);
        targetDeviceEdit = digitsEdit(1048, row++);
    }

    label(QStringLiteral("Operation object:"), row);
    objectList = new QComboBox(this);
    objectList->addItems({QStringLiteral("Firmware"), QStringLiteral("Picture Data"),
                          QStringLiteral("Config Data"), QStringLiteral("Command Data")});
    field(objectList, 1035, row++);

    label(QStringLiteral("Send file path:"), row);
    sendEdit = new QLineEdit(this);
    sendEdit->setReadOnly(true);
    field(sendEdit, 1038, row);
    sendBrowse = button(QStringLiteral("Browse"), 1040, row++);
    label(QStringLiteral("Recv file path:"), row);
    receiveEdit = new QLineEdit(this);
    receiveEdit->setReadOnly(true);
    field(receiveEdit, 1039, row);
    receiveBrowse = button(QStringLiteral("Browse"), 1041, row++);

    progress = new QProgressBar(this);
    progress->setTextVisible(false);
    progress->hide();
    field(progress, 1028, row++);

    informationLabel = new QLabel(this);
    informationLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    informationLabel->setWordWrap(true);
    informationLabel->setTextFormat(Qt::PlainText);
    QPalette blue = informationLabel->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    informationLabel->setPalette(blue);
    informationLabel->setGeometry(dialogUnits(buttonX + buttonW + 6, 7, 543 - (buttonX + buttonW + 6), rowY(row) - 12));
    setControlId(1043, informationLabel);

    logBox = new QPlainTextEdit(this);
    logBox->setReadOnly(true);
    // A transfer logs a line a block: the oldest lines go, memory stays
    // bounded. Each line ends in a blank one ("\r\n\n").
    logBox->setMaximumBlockCount(2 * maxLogLines);
    logBox->setGeometry(dialogUnits(7, rowY(row) + 4, 536, 343 - (rowY(row) + 4)));
    setControlId(1024, logBox);

    connect(sendButton, &QPushButton::clicked, this, &CIAPPageDlg::OnSend);
    connect(stop, &QPushButton::clicked, this, &CIAPPageDlg::OnStop);
    connect(clear, &QPushButton::clicked, this, &CIAPPageDlg::OnClear);
    connect(sendBrowse, &QPushButton::clicked, this, &CIAPPageDlg::OnBrowseSend);
    connect(receiveBrowse, &QPushButton::clicked, this, &CIAPPageDlg::OnBrowseReceive);
    connect(typeList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int) { applyOperationType(); });
    connect(objectList, qOverload<int>(&QComboBox::activated), this, [this](int) {
        takeControlValues();
        loadedFlag = loadSendFile();
    });

    TransferPage::watchIdEdits(this, {subnetEdit, deviceEdit, targetSubnetEdit, targetDeviceEdit},
                               [this](QLineEdit *edit) { idTextChanged(edit); },
                               [this](QLineEdit *edit) { idFocusLost(edit); });
}

void CIAPPageDlg::initialisePage()
{
    OnRescan();
    readSettings();
    showValues();
    applyOperationType();
    progress->setRange(0, 100);
    progress->setValue(0);
    logBox->setFont(QFont(QStringLiteral("宋体"), 12));
    loadedFlag = loadSendFile();
    InitResize(false);
}

const CResizeDialog::ResizeMapEntry *CIAPPageDlg::GetResizeMap() const
{
    switch (pageRoute) {
    case Route::Serial:
        return serialMap;
    case Route::Network:
        return networkMap;
    case Route::Indirect:
        break;
    }
    return indirectMap;
}

QString CIAPPageDlg::sectionName() const
{
    switch (pageRoute) {
    case Route::Serial:
        return QStringLiteral("COM");
    case Route::Network:
        return QStringLiteral("NetWork");
    case Route::Indirect:
        break;
    }
    return QStringLiteral("Indirect");
}

void CIAPPageDlg::readSettings()
{
    const QString section = sectionName();
    const auto number = [&](const QString &key) {
        QString value;
        ReadSetting(section, key, value);
        return leadingNumber(value);
    };
    const auto text = [&](const QString &key) {
        QString value;
        ReadSetting(section, key, value);
        return value;
    };
    const auto select = [](QComboBox *list, int index) {
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
    };
    select(addressList, number(pageRoute == Route::Serial ? QStringLiteral("Port") : QStringLiteral("IPAddress")));
    select(modeList, number(QStringLiteral("TransMode")));
    select(typeList, number(QStringLiteral("OprType")));
    select(objectList, number(QStringLiteral("OprObj")));
    subnetId = number(QStringLiteral("SubID"));
    deviceId = number(QStringLiteral("DevID"));
    if (pageRoute == Route::Indirect) {
        targetSubnetId = number(QStringLiteral("TSubID"));
        targetDeviceId = number(QStringLiteral("TDevID"));
    }
    sendPath = text(QStringLiteral("SendFile"));
    receivePath = text(QStringLiteral("RecvFile"));
    initData = uchar(number(QStringLiteral("InitData")) & 0xFF);
}

void CIAPPageDlg::writeSettings()
{
    const QString section = sectionName();
    const auto number = [&](const QString &key, int value) {
        WriteSetting(section, key, QString::number(value));
    };
    number(pageRoute == Route::Serial ? QStringLiteral("Port") : QStringLiteral("IPAddress"),
           addressList->currentIndex());
    number(QStringLiteral("TransMode"), modeList->currentIndex());
    number(QStringLiteral("OprType"), typeList->currentIndex());
    number(QStringLiteral("SubID"), subnetId);
    number(QStringLiteral("DevID"), deviceId);
    if (pageRoute == Route::Indirect) {
        number(QStringLiteral("TSubID"), targetSubnetId);
        number(QStringLiteral("TDevID"), targetDeviceId);
    }
    number(QStringLiteral("OprObj"), objectList->currentIndex());
    WriteSetting(section, QStringLiteral("SendFile"), sendPath);
    WriteSetting(section, QStringLiteral("RecvFile"), receivePath);
    number(QStringLiteral("InitData"), initData);
}

void CIAPPageDlg::showValues()
{
    subnetEdit->setText(QString::number(subnetId));
    deviceEdit->setText(QString::number(deviceId));
    if (targetSubnetEdit) {
        targetSubnetEdit->setText(QString::number(targetSubnetId));
        targetDeviceEdit->setText(QString::number(targetDeviceId));
    }
    sendEdit->setText(sendPath);
    receiveEdit->setText(receivePath);
    informationLabel->setText(shown(information));
}

void CIAPPageDlg::takeControlValues()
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

void CIAPPageDlg::applyOperationType()
{
    const bool backup = typeList->currentIndex() == TransferSettings::Backup;
    TransferPage::showOperationType(backup, sendEdit, sendBrowse, receiveEdit, receiveBrowse, sendButton);
}

void CIAPPageDlg::idTextChanged(QLineEdit *edit)
{
    const QString text = edit->text();
    if (leadingNumber(text) > 255)
        edit->setText(QStringLiteral("255"));
}

void CIAPPageDlg::idFocusLost(QLineEdit *edit)
{
    if (leadingNumber(edit->text()) < 1)
        edit->setText(QStringLiteral("1"));
}

QString CIAPPageDlg::formatLogLine(const QString &text)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return QString::asprintf("[%04d-%02d-%02d %02d:%02d:%02d]->>", date.year(), date.month(),
                             date.day(), time.hour(), time.minute(), time.second())
           + text + QStringLiteral("\r\n\n");
}

void CIAPPageDlg::runOnDialogThread(std::function<void()> call)
{
    TransferPage::runOnThreadOf(this, std::move(call));
}

void CIAPPageDlg::appendLog(const QString &text)
{
    const QString line = shown(formatLogLine(text));
    runOnDialogThread([this, line]() {
        QTextCursor cursor = logBox->textCursor();
        cursor.movePosition(QTextCursor::End);
        logBox->setTextCursor(cursor);
        logBox->insertPlainText(line);
        logBox->ensureCursorVisible();
    });
}

void CIAPPageDlg::appendInfo(const QString &text)
{
    runOnDialogThread([this, text]() {
        takeControlValues();
        information += text + QStringLiteral("\r\n\n");
        informationLabel->setText(shown(information));
    });
}

QString CIAPPageDlg::logText() const
{
    return logBox->toPlainText();
}

void CIAPPageDlg::setProgress(bool visible, int position)
{
    runOnDialogThread([this, visible, position]() {
        progress->setValue(position);
        progress->setVisible(visible);
    });
}

void CIAPPageDlg::capturePackage(int index, const QByteArray &package)
{
    emit packageCaptured(index, package);
}

bool CIAPPageDlg::stopOnWrongDeviceType()
{
    // The worker waits for the answer; the dialog thread never waits for the worker.
    return TransferPage::askFromWorker(
        this,
        [this]() {
            const auto button = QMessageBox::warning(
                this, QStringLiteral("Warning"),
                QStringLiteral("Initialization error,verify device type failed,do you want to stop?"),
                QMessageBox::Yes | QMessageBox::No);
            return button != QMessageBox::No;
        },
        running);
}

void CIAPPageDlg::postLibraryText(void *context, const char *text)
{
    auto *page = static_cast<CIAPPageDlg *>(context);
    const QString line = QString::fromLocal8Bit(text);
    QMetaObject::invokeMethod(page, [page, line]() { page->appendLog(line); }, Qt::QueuedConnection);
}

bool CIAPPageDlg::loadSendFile()
{
    takeControlValues();
    information.clear();
    informationLabel->clear();
    loadedObject.reset();
    auto typeText = [](quint16 type) { return formatDeviceType(pyrelleDatabase(), type); };
    loadedObject = IapTransfer::loadSendFile(sendPath, objectList->currentIndex(), initData,
                                             &libraryWindow, firmware, typeText, *this);
    return loadedObject != nullptr;
}

void CIAPPageDlg::OnSend()
{
    takeControlValues();
    const bool serial = pageRoute == Route::Serial;
    const bool indirect = pageRoute == Route::Indirect;
    QString refusal;
    if (addressList->currentIndex() < 0)
        refusal = serial ? QStringLiteral("Please select a COM port!!!")
                         : QStringLiteral("Please select a ip address!!!");
    else if (modeList->currentIndex() < 0)
        refusal = QStringLiteral("Please select a transfer mode!!!");
    else if (typeList->currentIndex() < 0)
        refusal = QStringLiteral("Please select a operation type!!!");
    else if (objectList->currentIndex() < 0)
        refusal = QStringLiteral("Please select a operation object!!!");
    else if (subnetId == 0 || deviceId == 0 || (indirect && (targetSubnetId == 0 || targetDeviceId == 0)))
        refusal = QStringLiteral("Invalid subnet id or device id!!!");
    else if (typeList->currentIndex() == TransferSettings::Backup
             && objectList->currentIndex() == TransferSettings::Firmware)
        refusal = QStringLiteral("Firmware don't support backup!!!");
    else if (workerActive)
        refusal = QStringLiteral("Thread is working...,please stop in the first!!!");
    if (!refusal.isEmpty()) {
        appendLog(refusal);
        return;
    }

    TransferSettings settings;
    settings.transferMode = modeList->currentIndex();
    settings.operationType = typeList->currentIndex();
    settings.operationObject = objectList->currentIndex();
    settings.subnetId = qMin(subnetId, 255);
    settings.deviceId = qMin(deviceId, 255);
    settings.targetSubnetId = qMin(targetSubnetId, 255);
    settings.targetDeviceId = qMin(targetDeviceId, 255);
    settings.port = addressList->currentText();
    settings.expectedType = quint16(firmware.deviceType);
    settings.receivePath = receivePath;

    if (worker)
        worker->wait();
    progress->hide();
    running = true;
    workerActive = true;
    sendButton->setEnabled(false);
    std::shared_ptr<const LoadedObject> object = loadedFlag ? loadedObject : nullptr;
    worker.reset(QThread::create([this, settings, object]() { runTransfer(settings, object); }));
    worker->start();
}

void CIAPPageDlg::endTransfer()
{
    running = false;
    runOnDialogThread([this]() { sendButton->setEnabled(true); });
    workerActive = false;
}

void CIAPPageDlg::finishTransfer()
{
    running = false;
    if (worker)
        worker->wait();
}

void CIAPPageDlg::OnStop()
{
    running = false;
}

void CIAPPageDlg::OnClear()
{
    logBox->clear();
}

void CIAPPageDlg::OnRescan()
{
    if (pageRoute == Route::Serial)
        rescanPorts(addressList);
    else
        rescanAddresses(addressList);
}

void CIAPPageDlg::rescanPorts(QComboBox *list)
{
    list->clear();
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &port : ports)
        list->addItem(port.portName());
}

void CIAPPageDlg::rescanAddresses(QComboBox *list)
{
    // The PC's own IPv4 addresses; loopback only when it has no other.
    list->clear();
    const auto addresses = QNetworkInterface::allAddresses();
    for (const QHostAddress &address : addresses) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            list->addItem(address.toString());
    }
    if (list->count() == 0)
        list->addItem(QStringLiteral("127.0.0.1"));
}

void CIAPPageDlg::OnBrowseSend()
{
    takeControlValues();
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open"), sendPath,
                                                      QStringLiteral("Bin files (*.bin)"));
    if (path.isEmpty())
        return;
    sendPath = path;
    sendEdit->setText(sendPath);
    loadedFlag = loadSendFile();
}

void CIAPPageDlg::OnBrowseReceive()
{
    takeControlValues();
    QFileDialog dialog(this, QStringLiteral("Open"), receivePath, QStringLiteral("Bin files (*.bin)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("bin"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    receivePath = dialog.selectedFiles().constFirst();
    receiveEdit->setText(receivePath);
}

void CIAPPageDlg::dropPaths(const QStringList &paths)
{
    if (paths.size() != 1) {
        appendLog(QStringLiteral("Only one file can be dragged and dropped at a time."));
        return;
    }
    if (!paths.constFirst().contains(QStringLiteral(".bin"))) {
        appendLog(QStringLiteral("The file format is incorrect, and the bin suffix file is limited."));
        return;
    }
    sendPath = paths.constFirst();
    sendEdit->setText(sendPath);
    loadedFlag = loadSendFile();
}

void CIAPPageDlg::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CIAPPageDlg::dropEvent(QDropEvent *event)
{
    QStringList paths;
    const auto urls = event->mimeData()->urls();
    for (const QUrl &url : urls)
        paths << url.toLocalFile();
    event->acceptProposedAction();
    dropPaths(paths);
}
