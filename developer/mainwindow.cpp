#include "mainwindow.h"

#include "appenddatatext.h"
#include "filteraddressdlg.h"
#include "monitorsocket.h"
#include "settings.h"
#include "userprompt.h"
#include "utilities.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QScreen>
#include <QScroller>
#include <QStatusBar>
#include <QTextCodec>
#include <QTextEdit>
#include <QTextStream>
#include <QVBoxLayout>

#include <QVector>

namespace Monitor {

namespace {

const QString developerGroup = QStringLiteral("developer");
constexpr int maxContentBytes = 244;   // the length byte is 11 + content length

QString developerSetting(const QString &key)
{
    QString value;
    readIniSetting(developerGroup, key, value);
    return value;
}

void setDeveloperSetting(const QString &key, const QString &value)
{
    writeIniSetting(developerGroup, key, value);
}

// The append data as bytes: one byte per comma-separated value.
QVector<uchar> appendDataBytes(const QString &text, bool hexadecimal)
{
    QVector<uchar> bytes(text.count(QLatin1Char(',')) + 1);
    const int count = hexadecimal ? parseHexBytes(text, bytes.data(), bytes.size(), QLatin1Char(','))
                                  : parseDecimalBytes(text, bytes.data(), bytes.size(), QLatin1Char(','));
    bytes.resize(count);
    return bytes;
}

QLabel *redLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    return label;
}

QLineEdit *blueEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, Qt::blue);
    edit->setPalette(palette);
    return edit;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent),
      received(GatewayReassembly::bufferSize, '\0')
{
    setObjectName(QStringLiteral("MainWindow"));
    setMenuBar(new QMenuBar(this));
    resize(800, 600);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        setMinimumSize(qMin(available.width(), 1280), qMin(available.height() - 40, 728));
    }
    setWindowTitle(tr("Command Test For Dododazuv(Local Network)"));

    buildControls();

    connect(&monitorSocket, &BroadcastSocket::dataIsComming, this, &MainWindow::dataIsComming);
    flushTimer.setSingleShot(true);
    connect(&flushTimer, &QTimer::timeout, this, &MainWindow::flushLog);
    connect(&monitorSocket, &BroadcastSocket::datagramsDrained, this, &MainWindow::flushLog);
    connect(&monitorSocket, &BroadcastSocket::datagramsDropped, this, &MainWindow::datagramsDropped);
    connect(&monitorSocket, &BroadcastSocket::signalsInformation, this, &MainWindow::slotsInformation);

    protocolFormat = 0;
    packetSequence = 0;
    restoreSettings();
    monitorSocket.openNetwork();
}

MainWindow::~MainWindow()
{
    // The socket outlives the window; nothing may reach a window that is gone.
    monitorSocket.disconnect(this);
}

void MainWindow::buildControls()
{
    auto *central = new QWidget(this);
    setCentralWidget(central);

    // Device address: the filter kind and the object device.
    auto *addressGroup = new QGroupBox(tr("Device Address(Decimalist)"), central);
    radioButtonNoLimit = new QRadioButton(tr("No Address Limit"), addressGroup);
    radioButtonNoLimit->setObjectName(QStringLiteral("radioButtonNoLimit"));
    radioButtonPcObject = new QRadioButton(tr("PC <-> The Object Device"), addressGroup);
    radioButtonPcObject->setObjectName(QStringLiteral("radioButtonPcObject"));
    radioButtonAnyObject = new QRadioButton(tr("Any Device <-> The Object Device"), addressGroup);
    radioButtonAnyObject->setObjectName(QStringLiteral("radioButtonAnyObject"));
    filterGroup = new QButtonGroup(this);
    filterGroup->setExclusive(true);
    filterGroup->addButton(radioButtonNoLimit, NoAddressLimit);
    filterGroup->addButton(radioButtonPcObject, PcAndObject);
    filterGroup->addButton(radioButtonAnyObject, AnyAndObject);
    radioButtonPcObject->setChecked(true);

    lineEditSubnet = blueEdit(QStringLiteral("lineEditSubnet"), addressGroup);
    lineEditDevice = blueEdit(QStringLiteral("lineEditDevice"), addressGroup);
    labelSubnetHex = redLabel(QString(), addressGroup);
    labelSubnetHex->setObjectName(QStringLiteral("labelSubnetHex"));
    labelDeviceHex = redLabel(QString(), addressGroup);
    labelDeviceHex->setObjectName(QStringLiteral("labelDeviceHex"));
    checkBoxBroadcast = new QCheckBox(tr("Broadcast Command"), addressGroup);
    checkBoxBroadcast->setObjectName(QStringLiteral("checkBoxBroadcast"));
    checkBoxBroadcast->setVisible(false);
    checkBoxMultipleAddress = new QCheckBox(tr("Multiple Address"), addressGroup);
    checkBoxMultipleAddress->setObjectName(QStringLiteral("checkBoxMultipleAddress"));

    auto *filterColumn = new QVBoxLayout;
    filterColumn->addWidget(radioButtonNoLimit);
    filterColumn->addWidget(radioButtonPcObject);
    filterColumn->addWidget(radioButtonAnyObject);
    auto *addressGrid = new QGridLayout;
    addressGrid->addWidget(new QLabel(tr("Subnet ID:"), addressGroup), 0, 0);
    addressGrid->addWidget(lineEditSubnet, 0, 1);
    addressGrid->addWidget(labelSubnetHex, 0, 2);
    addressGrid->addWidget(new QLabel(tr("Device ID:"), addressGroup), 1, 0);
    addressGrid->addWidget(lineEditDevice, 1, 1);
    addressGrid->addWidget(labelDeviceHex, 1, 2);
    auto *addressChecks = new QHBoxLayout;
    addressChecks->addWidget(checkBoxBroadcast);
    addressChecks->addWidget(checkBoxMultipleAddress);
    addressGrid->addLayout(addressChecks, 2, 0, 1, 3);
    auto *addressLayout = new QHBoxLayout(addressGroup);
    addressLayout->addLayout(filterColumn);
    addressLayout->addLayout(addressGrid);

    // Which frame kinds are logged.
    auto *protocolGroup = new QGroupBox(tr("Protocol Format"), central);
    checkBoxAA = new QCheckBox(tr("0xAA,0xAA"), protocolGroup);
    checkBoxAA->setObjectName(QStringLiteral("checkBoxAA"));
    checkBoxAA->setProperty("protocolBit", int(BusPackets));
    checkBoxBB = new QCheckBox(tr("0xBB,0xBB"), protocolGroup);
    checkBoxBB->setObjectName(QStringLiteral("checkBoxBB"));
    checkBoxBB->setProperty("protocolBit", int(LongFrames));
    checkBoxCC = new QCheckBox(tr("0xCC,0xCC"), protocolGroup);
    checkBoxCC->setObjectName(QStringLiteral("checkBoxCC"));
    checkBoxCC->setProperty("protocolBit", int(GatewayFrames));
    auto *protocolLayout = new QVBoxLayout(protocolGroup);
    protocolLayout->addWidget(checkBoxAA);
    protocolLayout->addWidget(checkBoxBB);
    protocolLayout->addWidget(checkBoxCC);

    // The packet typed by hand.
    auto *sendGroup = new QGroupBox(tr("Every append data must be separated by comma"), central);
    lineEditOperateCode = blueEdit(QStringLiteral("lineEditOperateCode"), sendGroup);
    lineEditOperateCode->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Fa-f0-9]{4}")), lineEditOperateCode));
    lineEditAppendData = blueEdit(QStringLiteral("lineEditAppendData"), sendGroup);
    radioButtonHexadecimal = new QRadioButton(tr("Hexadecimal"), sendGroup);
    radioButtonHexadecimal->setObjectName(QStringLiteral("radioButtonHexadecimal"));
    radioButtonDecimal = new QRadioButton(tr("Decimal"), sendGroup);
    radioButtonDecimal->setObjectName(QStringLiteral("radioButtonDecimal"));
    dataTypeGroup = new QButtonGroup(this);
    dataTypeGroup->setExclusive(true);
    dataTypeGroup->addButton(radioButtonHexadecimal, 0);
    dataTypeGroup->addButton(radioButtonDecimal, 1);
    radioButtonHexadecimal->setChecked(true);
    setAppendDataValidator();
    pushButtonSend = new QPushButton(tr("Send"), sendGroup);
    pushButtonSend->setObjectName(QStringLiteral("pushButtonSend"));
    pushButtonSend->setShortcut(QKeySequence(Qt::Key_Return));
    pushButtonClear = new QPushButton(tr("Clear"), sendGroup);
    pushButtonClear->setObjectName(QStringLiteral("pushButtonClear"));
    pushButtonExport = new QPushButton(tr("Export"), sendGroup);
    pushButtonExport->setObjectName(QStringLiteral("pushButtonExport"));

    auto *sendGrid = new QGridLayout;
    sendGrid->addWidget(new QLabel(tr("Operate Code:"), sendGroup), 0, 0);
    sendGrid->addWidget(lineEditOperateCode, 0, 1);
    sendGrid->addWidget(redLabel(tr("[Hex]"), sendGroup), 0, 2);
    sendGrid->addWidget(new QLabel(tr("Append Data:"), sendGroup), 1, 0);
    sendGrid->addWidget(lineEditAppendData, 1, 1, 1, 2);
    auto *dataTypeRow = new QHBoxLayout;
    dataTypeRow->addStretch(1);
    dataTypeRow->addWidget(radioButtonHexadecimal);
    dataTypeRow->addWidget(radioButtonDecimal);
    dataTypeRow->addStretch(1);
    sendGrid->addLayout(dataTypeRow, 2, 0, 1, 3);
    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->addWidget(pushButtonSend, 0, Qt::AlignRight);
    buttonColumn->addWidget(pushButtonClear, 0, Qt::AlignRight);
    buttonColumn->addWidget(pushButtonExport, 0, Qt::AlignRight);
    auto *sendLayout = new QHBoxLayout(sendGroup);
    sendLayout->addLayout(sendGrid, 1);
    sendLayout->addLayout(buttonColumn);

    // The log of received frames.
    textEditLog = new QTextEdit(central);
    textEditLog->setObjectName(QStringLiteral("textEditLog"));
    QFont logFont = textEditLog->font();
    logFont.setWordSpacing(-5);
    textEditLog->setFont(logFont);
    QPalette logPalette = textEditLog->palette();
    logPalette.setColor(QPalette::Base, Qt::white);
    textEditLog->setPalette(logPalette);
    textEditLog->document()->setMaximumBlockCount(maxLogBlocks);
    QScroller::grabGesture(textEditLog->viewport(), QScroller::LeftMouseButtonGesture);

    auto *topRow = new QHBoxLayout;
    topRow->addWidget(addressGroup);
    topRow->addWidget(protocolGroup);
    topRow->addWidget(sendGroup, 1);
    auto *layout = new QVBoxLayout(central);
    layout->addLayout(topRow);
    layout->addWidget(textEditLog, 1);

    labelStatus = new QLabel(this);
    labelStatus->setObjectName(QStringLiteral("labelStatus"));
    QPalette statusPalette = labelStatus->palette();
    statusPalette.setColor(QPalette::WindowText, Qt::blue);
    labelStatus->setPalette(statusPalette);
    labelStatus->setMinimumSize(1280, 20);
    statusBar()->addWidget(labelStatus);

    for (QLineEdit *edit : {lineEditSubnet, lineEditDevice, lineEditAppendData})
        connect(edit, &QLineEdit::textChanged, this, &MainWindow::textChanged);
    for (QLineEdit *edit : {lineEditSubnet, lineEditDevice, lineEditOperateCode, lineEditAppendData})
        connect(edit, &QLineEdit::editingFinished, this, &MainWindow::editingFinished);
    for (QRadioButton *button : {radioButtonNoLimit, radioButtonPcObject, radioButtonAnyObject})
        connect(button, &QRadioButton::clicked, this, &MainWindow::radioButtonFilterType_clicked);
    for (QRadioButton *button : {radioButtonHexadecimal, radioButtonDecimal})
        connect(button, &QRadioButton::clicked, this, &MainWindow::radioButtonDataType_clicked);
    connect(checkBoxMultipleAddress, &QCheckBox::toggled, this, &MainWindow::checkBoxMultipleAddress_toggled);
    for (QCheckBox *box : {checkBoxAA, checkBoxBB, checkBoxCC})
        connect(box, &QCheckBox::toggled, this, &MainWindow::checkBoxProtocolFormat_toggled);
    connect(pushButtonSend, &QPushButton::clicked, this, &MainWindow::pushButtonSend_clicked);
    connect(pushButtonClear, &QPushButton::clicked, this, &MainWindow::pushButtonClear_clicked);
    connect(pushButtonExport, &QPushButton::clicked, this, &MainWindow::pushButtonExport_clicked);

    pushButtonSend->setFocus();
}

void MainWindow::restoreSettings()
{
    lineEditSubnet->setText(developerSetting(QStringLiteral("subId")));
    lineEditDevice->setText(developerSetting(QStringLiteral("devId")));

    QString format = developerSetting(QStringLiteral("protocol_format"));
    if (format.isEmpty()) {
        format = QStringLiteral("1");
        setDeveloperSetting(QStringLiteral("protocol_format"), format);
    }
    protocolFormat = format.toInt();
    const int mask = protocolFormat;
    for (QCheckBox *box : {checkBoxAA, checkBoxBB, checkBoxCC}) {
        if (mask & box->property("protocolBit").toInt())
            box->setChecked(true);
    }

    lineEditOperateCode->setText(developerSetting(QStringLiteral("operate_code")));

    if (developerSetting(QStringLiteral("data_type")).toInt() == 1)
        radioButtonDecimal->setChecked(true);
    else
        radioButtonHexadecimal->setChecked(true);
    setAppendDataValidator();

    lineEditAppendData->setText(developerSetting(QStringLiteral("append_data")));
}

bool MainWindow::hexadecimalMode() const
{
    return radioButtonHexadecimal->isChecked();
}

void MainWindow::setAppendDataValidator()
{
    const QString pattern = hexadecimalMode() ? QStringLiteral("^[A-Fa-f0-9,]*$") : QStringLiteral("^[0-9,]*$");
    lineEditAppendData->setValidator(
        new QRegularExpressionValidator(QRegularExpression(pattern), lineEditAppendData));
}

void MainWindow::slotsInformation(const QString &info)
{
    labelStatus->setText(info);
}

void MainWindow::textChanged(const QString &text)
{
    QObject *edit = sender();
    if (edit == lineEditSubnet)
        subnetOrDeviceChanged(lineEditSubnet, labelSubnetHex, text);
    else if (edit == lineEditDevice)
        subnetOrDeviceChanged(lineEditDevice, labelDeviceHex, text);
    else if (edit == lineEditAppendData)
        appendDataChanged(text);
}

void MainWindow::subnetOrDeviceChanged(QLineEdit *edit, QLabel *hexLabel, const QString &text)
{
    if (leadingNumber(text, 10) > 255) {
        edit->setText(QStringLiteral("255"));   // runs this again with the new text
        return;
    }
    // The byte that Send takes from the edit.
    const int value = leadingNumber(text, 10) & 0xFF;
    hexLabel->setText(QString::asprintf("[0x%02x]", value).toUpper());
}

void MainWindow::appendDataChanged(const QString &text)
{
    const AppendDataText normalised = normaliseAppendData(text, hexadecimalMode());
    if (!normalised.changed)
        return;
    // The whole split is done at once, so the nested change finds nothing to do.
    lineEditAppendData->setText(normalised.text);
    if (normalised.cursor >= 0)
        lineEditAppendData->setCursorPosition(normalised.cursor);
}

void MainWindow::editingFinished()
{
    QObject *edit = sender();
    if (edit == lineEditSubnet || edit == lineEditDevice) {
        auto *line = static_cast<QLineEdit *>(edit);
        if (line->text().isEmpty())
            line->setText(tr("0"));
        setDeveloperSetting(edit == lineEditSubnet ? QStringLiteral("subId") : QStringLiteral("devId"),
                            line->text());
    } else if (edit == lineEditOperateCode) {
        setDeveloperSetting(QStringLiteral("operate_code"), lineEditOperateCode->text());
    } else if (edit == lineEditAppendData) {
        setDeveloperSetting(QStringLiteral("append_data"), lineEditAppendData->text());
    }
}

void MainWindow::radioButtonFilterType_clicked()
{
    checkBoxBroadcast->setVisible(radioButtonAnyObject->isChecked());
}

void MainWindow::radioButtonDataType_clicked()
{
    const int previous = developerSetting(QStringLiteral("data_type")).toInt();
    const bool hexadecimal = hexadecimalMode();
    setAppendDataValidator();

    const QString text = lineEditAppendData->text();
    if (!text.isEmpty()) {
        if (hexadecimal && previous != 0) {
            const QVector<uchar> bytes = appendDataBytes(text, false);
            lineEditAppendData->setText(bytesToHexText(bytes.constData(), bytes.size(), QStringLiteral(",")));
        } else if (!hexadecimal && previous != 1) {
            const QVector<uchar> bytes = appendDataBytes(text, true);
            lineEditAppendData->setText(bytesToDecimalText(bytes.constData(), bytes.size(), QStringLiteral(",")));
        }
        setDeveloperSetting(QStringLiteral("append_data"), lineEditAppendData->text());
    }
    setDeveloperSetting(QStringLiteral("data_type"), hexadecimal ? QStringLiteral("0") : QStringLiteral("1"));
}

void MainWindow::checkBoxProtocolFormat_toggled(bool checked)
{
    const int bit = sender() ? sender()->property("protocolBit").toInt() : 0;
    if (checked)
        protocolFormat |= bit;
    else
        protocolFormat &= ~bit;
    setDeveloperSetting(QStringLiteral("protocol_format"), QString::number(protocolFormat));
}

void MainWindow::checkBoxMultipleAddress_toggled(bool checked)
{
    if (!checked)
        return;   // the list is kept for the next time
    const DeviceAddress object{uchar(leadingNumber(lineEditSubnet->text(), 10)),
                               uchar(leadingNumber(lineEditDevice->text(), 10))};
    if (!addressList.contains(object))
        addressList.append(object);

    FilterAddressDlg dialog(this);
    dialog.setAddressList(addressList);
    UserPrompt::exec(dialog);
    addressList = dialog.addressList();

    if (addressList.isEmpty())
        checkBoxMultipleAddress->setChecked(false);
}

void MainWindow::pushButtonSend_clicked()
{
    const QString subnetText = lineEditSubnet->text();
    const QString deviceText = lineEditDevice->text();
    const QString codeText = lineEditOperateCode->text();
    if (subnetText.isEmpty() || deviceText.isEmpty()) {
        emit monitorSocket.signalsInformation(tr("Please input subnet id and device id!"));
        return;
    }
    if (codeText.isEmpty()) {
        emit monitorSocket.signalsInformation(tr("Please input operate code!"));
        return;
    }
    const quint16 operation = quint16(leadingNumber(codeText, 16, 4));
    const QVector<uchar> content = appendDataBytes(lineEditAppendData->text(), hexadecimalMode());
    if (content.size() > maxContentBytes) {
        // A longer packet cannot be told by its one length byte.
        emit monitorSocket.signalsInformation(tr("At most %1 append data bytes can be sent!").arg(maxContentBytes));
        return;
    }
    const uchar subnet = uchar(leadingNumber(subnetText, 10));
    const uchar device = uchar(leadingNumber(deviceText, 10));
    monitorSocket.buildPacket(uchar(content.size() + 11), operation, subnet, device, content.constData(),
                              content.size());
    monitorSocket.send();
}

void MainWindow::pushButtonClear_clicked()
{
    packetSequence = 0;
    pendingEntries.clear();
    textEditLog->clear();
    droppedAtClear = monitorSocket.droppedDatagrams();
    lost = 0;
}

void MainWindow::pushButtonExport_clicked()
{
    const QString proposed = QStringLiteral("%1.txt").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")));
    const QString path = UserPrompt::saveFileName(this, tr("Save As"), proposed, tr("Text Files (*.txt)"));
    if (path.isEmpty())
        return;

    // Written beside the target and renamed into place only when complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        emit monitorSocket.signalsInformation(tr("Cannot save file: %1").arg(file.errorString()));
        return;
    }
    flushWholeLog();
    QTextStream out(&file);
    out.setCodec(QTextCodec::codecForName("UTF-8"));
    out << textEditLog->toPlainText();
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit())
        emit monitorSocket.signalsInformation(tr("Cannot save file: %1").arg(file.errorString()));
}

} // namespace Monitor
