#include "generalpage.h"

#include "broadcastsocket.h"
#include "devicecommon.h"
#include "generaloperations.h"
#include "globals.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString notReadYet = QStringLiteral("Data have not been read yet,it can not be modified,Please read again!");

// Bus addresses run from 1 to 254: 255 addresses every device, 0 none.
bool validId(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 1 && value <= 254;
}

} // namespace

GeneralPage::GeneralPage(QWidget *parent, ManualProgramming manual)
    : DevicePage(parent)
    , macBuffer(8, '\0')
{
    buildForm();
    addReadStep([this] { return readComment(); });
    addReadStep([this] { return readMac(); });
    addJob(2, [this] { saveComment(); });
    addJob(3, [this] { saveAddress(); });
    if (manual == ManualProgramming::OneByte) {
        buildManualProgramming();
        addReadStep([this] { return readManualProgrammingState(); });
        addJob(4, [this] { saveManualProgrammingState(); });
    }
    connect(this, &MyDialog::dlgChanged, this, &GeneralPage::setDlgChanged);
}

GeneralPage::~GeneralPage()
{
    // The job reads this page's buffers and inputs: join it before they go.
    threadStop();
}

void GeneralPage::buildForm()
{
    resize(400, 300);
    setWindowTitle(QStringLiteral("Dialog"));
    auto *outer = new QGridLayout(this);
    outer->setSpacing(20);

    deviceCombo = new ThreadComboBox(this);
    deviceCombo->setEditable(false);
    deviceCombo->setMinimumWidth(200);
    firmwareValue = new ThreadLabel(this);
    modelValue = new ThreadLabel(this);
    subnetValue = new ThreadLabel(this);
    deviceValue = new ThreadLabel(this);
    for (ThreadLabel *value : {firmwareValue, modelValue, subnetValue, deviceValue})
        value->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));

    auto *select = new QGroupBox(tr("Select Devices"), this);
    auto *selectRow = new QHBoxLayout(select);
    auto *deviceHalf = new QHBoxLayout;
    deviceHalf->addWidget(new QLabel(tr("Device:"), select));
    deviceHalf->addWidget(deviceCombo, 1);
    auto *firmwareHalf = new QHBoxLayout;
    firmwareHalf->addWidget(new QLabel(tr("Firmware Version:"), select));
    firmwareHalf->addWidget(firmwareValue, 1);
    selectRow->addLayout(deviceHalf, 1);
    selectRow->addLayout(firmwareHalf, 1);
    outer->addWidget(select, 0, 0);

    auto *columns = new QHBoxLayout;
    columns->setSpacing(20);
    leftColumn = new QVBoxLayout;
    leftColumn->setSpacing(20);
    auto *rightColumn = new QVBoxLayout;
    rightColumn->addStretch(1);
    columns->addLayout(leftColumn, 1);
    columns->addLayout(rightColumn, 1);
    outer->addLayout(columns, 1, 0);
    outer->setRowStretch(2, 1);

    auto *address = new QGroupBox(tr("Address"), this);
    auto *addressGrid = new QGridLayout(address);
    addressGrid->addWidget(new QLabel(tr("Model:"), address), 0, 0);
    addressGrid->addWidget(modelValue, 0, 1, 1, 3);
    addressGrid->addWidget(new QLabel(tr("Subnet ID:"), address), 1, 0);
    addressGrid->addWidget(subnetValue, 1, 1);
    addressGrid->addWidget(new QLabel(tr("Device ID:"), address), 1, 2);
    addressGrid->addWidget(deviceValue, 1, 3);
    leftColumn->addWidget(address);

    auto *comment = new QGroupBox(tr("Device Comment"), this);
    auto *commentRow = new QHBoxLayout(comment);
    commentField = new ThreadLineEdit(comment);
    commentField->setMaxLength(20);
    commentSave = new QPushButton(tr("Save"), comment);
    commentRow->addWidget(new QLabel(tr("Comment:"), comment));
    commentRow->addWidget(commentField, 1);
    commentRow->addWidget(commentSave, 0, Qt::AlignRight);
    leftColumn->addWidget(comment);

    auto *mac = new QGroupBox(tr("MAC Address"), this);
    auto *macRow = new QHBoxLayout(mac);
    macField = new ThreadLineEdit(mac);
    macField->setReadOnly(true);
    macRow->addWidget(new QLabel(tr("MAC:"), mac));
    macRow->addWidget(macField, 1);
    leftColumn->addWidget(mac);

    auto *modify = new QGroupBox(tr("Modify Address"), this);
    auto *modifyRow = new QHBoxLayout(modify);
    newSubnetField = new ThreadLineEdit(modify);
    newDeviceField = new ThreadLineEdit(modify);
    addressSave = new QPushButton(tr("Save"), modify);
    modifyRow->addWidget(new QLabel(tr("Subnet ID:"), modify));
    modifyRow->addWidget(newSubnetField, 1);
    modifyRow->addWidget(new QLabel(tr("Device ID:"), modify));
    modifyRow->addWidget(newDeviceField, 1);
    modifyRow->addWidget(addressSave, 0, Qt::AlignRight);
    leftColumn->addWidget(modify);
    leftColumn->addStretch(1);

    connect(deviceCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &GeneralPage::comboBoxChange);
    for (ThreadLineEdit *field : {newSubnetField, newDeviceField}) {
        connect(field, &QLineEdit::editingFinished, this, &GeneralPage::editingFinished);
        connect(field, &QLineEdit::textChanged, this, &GeneralPage::textChanged);
    }
    connect(commentSave, &QPushButton::clicked, this, &GeneralPage::pushButtonComment_clicked);
    connect(addressSave, &QPushButton::clicked, this, &GeneralPage::pushButtonAddress_clicked);
}

void GeneralPage::buildManualProgramming()
{
    auto *group = new QGroupBox(tr("Manual Programming"), this);
    auto *row = new QHBoxLayout(group);
    manualProgrammingEnable = new ThreadCheckBox(tr("Enable"), group);
    manualProgrammingSave = new QPushButton(tr("Save"), group);
    row->addWidget(manualProgrammingEnable, 1);
    row->addWidget(manualProgrammingSave, 0, Qt::AlignRight);
    addGroup(group);
    connect(manualProgrammingSave, &QPushButton::clicked, this, &GeneralPage::pushButtonManualProgramming_clicked);
}

void GeneralPage::addGroup(QGroupBox *group)
{
    // Before the stretch that closes the column.
    leftColumn->insertWidget(leftColumn->count() - 1, group);
}

void GeneralPage::updateDeviceList()
{
    fillDeviceCombo(deviceCombo);
}

void GeneralPage::clearFields()
{
    for (ThreadLabel *value : {subnetValue, deviceValue, modelValue, firmwareValue})
        value->setText(QString());
    for (ThreadLineEdit *field : {commentField, macField, newSubnetField, newDeviceField})
        field->setText(QString());
    macBuffer.fill('\0', 8);
    macRead = false;
    manualProgrammingRead = false;
    if (manualProgrammingEnable)
        manualProgrammingEnable->setChecked(false);
    subnetValue->setText(QString::number(subnetId));
    deviceValue->setText(QString::number(deviceId));
    modelValue->setText(model);
}

void GeneralPage::captureInputs(int job)
{
    inputs.comment = commentField->text();
    inputs.newSubnet = newSubnetField->text().toInt();
    inputs.newDevice = newDeviceField->text().toInt();
    if (manualProgrammingEnable)
        inputs.enableManualProgramming = manualProgrammingEnable->isChecked();
    Q_UNUSED(job)
}

void GeneralPage::showFirmware(const QString &text)
{
    firmwareValue->setText(text);
}

bool GeneralPage::readComment()
{
    QString remark;
    if (!readRemark(remark, target().subnetId, target().deviceId)) {
        report(QStringLiteral("Get Comment (Time Out)!"));
        return false;
    }
    commentField->setText(remark);
    return true;
}

bool GeneralPage::readMac()
{
    QString text;
    uchar mac[8] = {};
    if (!readMacAddress(target().subnetId, target().deviceId, text, mac, 8)) {
        report(QStringLiteral("Get MAC (Time Out)!"));
        return false;
    }
    macBuffer = QByteArray(reinterpret_cast<const char *>(mac), 8);
    macRead = true;
    macField->setText(text);
    return true;
}

bool GeneralPage::readManualProgrammingState()
{
    if (!readManualProgramming(target().subnetId, target().deviceId) || busSocket.replyByte(25) < 0) {
        report(QStringLiteral("Get Manual Programming (Time Out)!"));
        return false;
    }
    manualProgrammingEnable->setChecked(busSocket.replyByte(25) == 0);
    manualProgrammingRead = true;
    return true;
}

void GeneralPage::saveComment()
{
    if (writeRemark(inputs.comment, target().subnetId, target().deviceId))
        report(QStringLiteral("Success!"), InfoSuccess);
    else
        report(QStringLiteral("Save Comment (Time Out)!"));
}

void GeneralPage::saveAddress()
{
    QByteArray content = macBuffer;
    content.append(char(inputs.newSubnet));
    content.append(char(inputs.newDevice));
    if (!writeAddress(target().subnetId, target().deviceId, reinterpret_cast<const uchar *>(content.constData()), 10)) {
        report(QStringLiteral("Save Address (Time Out)!"));
        return;
    }
    // The page moves to the address it sent; then the list, then the window follow.
    const int newSubnet = inputs.newSubnet;
    const int newDevice = inputs.newDevice;
    QMetaObject::invokeMethod(this, [this, newSubnet, newDevice] { adoptAddress(newSubnet, newDevice); },
                              Qt::QueuedConnection);
    const QString newInfo = QString::asprintf("%d-%d-%s", newSubnet, newDevice, target().model.toUtf8().constData());
    emit signalsUpdateDevlist();
    emit deviceChanged(newInfo);
    report(QStringLiteral("Success!"), InfoSuccess);
}

void GeneralPage::adoptAddress(int newSubnet, int newDevice)
{
    subnetId = newSubnet;
    deviceId = newDevice;
    info = QString::asprintf("%d-%d-%s", newSubnet, newDevice, model.toUtf8().constData());
    subnetValue->setText(QString::number(newSubnet));
    deviceValue->setText(QString::number(newDevice));
}

void GeneralPage::saveManualProgrammingState()
{
    const BusOperation operation = GeneralOperations::saveManualProgramming();
    const BusReply reply = call(operation, QByteArray(1, inputs.enableManualProgramming ? '\0' : '\1'));
    if (!check(reply, operation))
        return;
    // A device that answers 0xF5 has refused the setting.
    if (reply.byte(0) == 0xF5) {
        report(operation.failedText());
        return;
    }
    report(QStringLiteral("Success!"), InfoSuccess);
}

void GeneralPage::comboBoxChange(int index)
{
    if (sender() != deviceCombo || fillingDeviceCombo || index < 0)
        return;
    // A job keeps the device it started with; the switch waits for it to end.
    if (isThreadRunning()) {
        fillingDeviceCombo = true;
        deviceCombo->QComboBox::setCurrentIndex(deviceCombo->findText(info));
        fillingDeviceCombo = false;
        return;
    }
    selectDeviceFromCombo(deviceCombo);
    refresh();
}

void GeneralPage::setDlgChanged()
{
}

void GeneralPage::editingFinished()
{
    auto *field = qobject_cast<QLineEdit *>(sender());
    if (field && field->text().isEmpty())
        field->setText(QStringLiteral("0"));
}

void GeneralPage::textChanged(QString text)
{
    auto *field = qobject_cast<QLineEdit *>(sender());
    if (field && text.toInt() > 255)
        field->setText(QStringLiteral("255"));
}

void GeneralPage::pushButtonComment_clicked()
{
    startJob(2);
}

void GeneralPage::pushButtonAddress_clicked()
{
    if (isThreadRunning())
        return;
    if (newSubnetField->text().isEmpty() || newDeviceField->text().isEmpty()) {
        emit signalsMessage(QStringLiteral("Please input subnet id and device id!"), InfoFailure);
        return;
    }
    if (!validId(newSubnetField->text()) || !validId(newDeviceField->text())) {
        emit signalsMessage(QStringLiteral("Please input a valid range value!"), InfoFailure);
        return;
    }
    // Without the MAC the device could not tell the change is meant for it.
    if (!macRead) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    startJob(3);
}

void GeneralPage::pushButtonManualProgramming_clicked()
{
    if (isThreadRunning())
        return;
    if (!manualProgrammingRead) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    startJob(4);
}
