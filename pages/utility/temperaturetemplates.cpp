#include "temperaturetemplates.h"

#include "commandrows.h"
#include "commandtabledialogs.h"
#include "commandtexts.h"
#include "globals.h"
#include "temperatureoperations.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace TemperatureRecords {

QStringList rangeEntries(int unit)
{
    QStringList entries;
    if (unit == 1) {
        for (int value = 32; value <= 122; ++value)
            entries << QStringLiteral("%1 °F").arg(value);
    } else {
        for (int value = 0; value <= 50; ++value)
            entries << QStringLiteral("%1 °C").arg(value);
    }
    return entries;
}

int rangeValue(int unit, int index)
{
    return index + (unit ? 32 : 0);
}

QString rangeText(int unit, int value)
{
    return QStringLiteral("%1 %2").arg(value).arg(unit ? QStringLiteral("°F") : QStringLiteral("°C"));
}

QString calibrationText(int value, int unit)
{
    return QStringLiteral("%1 %2").arg(value).arg(unit ? QStringLiteral("°F") : QStringLiteral("°C"));
}

} // namespace TemperatureRecords

using namespace TemperatureRecords;

namespace {

void capAt(QObject *sender, const QString &text, int cap)
{
    if (auto *field = qobject_cast<QLineEdit *>(sender); field && text.toInt() > cap)
        field->setText(QString::number(cap));
}

QHBoxLayout *leftHalf(QWidget *page, QVBoxLayout *column)
{
    column->setSpacing(20);
    auto *outer = new QHBoxLayout(page);
    outer->setSpacing(20);
    outer->addLayout(column, 1);
    return outer;
}

} // namespace

// ---- TemperatureTemplate0 --------------------------------------------------

TemperatureTemplate0::TemperatureTemplate0(QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage("TemperatureTemplate0");
    QGroupBox *select = buildDeviceSelector();

    auto *setting = new QGroupBox(tr("Temperature Calibration && Broadcast Temperature"), this);
    auto *grid = new QGridLayout(setting);
    calibrationSlider = new ThreadSlider(Qt::Horizontal, setting);
    calibrationSlider->setFocusPolicy(Qt::StrongFocus);
    calibrationSlider->setRange(-8, 8);
    calibrationSlider->setSingleStep(1);
    calibrationSlider->setTickPosition(QSlider::TicksBothSides);
    calibrationSlider->setTickInterval(1);
    calibrationSlider->setValue(0);
    calibrationLabel = new ThreadLabel(calibrationText(0, 0), setting);
    calibrationLabel->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    saveButton = new QPushButton(tr("Save"), setting);
    broadcastBox = new ThreadCheckBox(tr("Enable Temperature Broadcast"), setting);
    targetSubnet = new ThreadLineEdit(setting);
    targetDevice = new ThreadLineEdit(setting);
    grid->addWidget(new QLabel(tr("Panel Temperature:"), setting), 0, 0);
    grid->addWidget(calibrationSlider, 0, 1, 1, 2);
    grid->addWidget(calibrationLabel, 0, 3);
    grid->addWidget(saveButton, 0, 4, Qt::AlignRight);
    grid->addWidget(broadcastBox, 1, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Subnet ID Of Target Device:"), setting), 2, 0);
    grid->addWidget(targetSubnet, 2, 1);
    grid->addWidget(new QLabel(tr("Device ID Of Target Device:"), setting), 2, 2);
    grid->addWidget(targetDevice, 2, 3);
    auto *hint = new QLabel(tr("(If both subnet id and device id is 255 = broadcast to all network)"), setting);
    hint->setPalette(textPaletteRed);
    grid->addWidget(hint, 3, 0, 1, 5);

    auto *measured = new QGroupBox(tr("Temperature"), this);
    auto *measuredGrid = new QGridLayout(measured);
    QFont big = font();
    big.setPointSize(40);
    big.setBold(true);
    temperatureLabel = new ThreadLabel(measured);
    unitLabel = new ThreadLabel(QStringLiteral("°C"), measured);
    temperatureLabel->setFont(big);
    unitLabel->setFont(big);
    celsius = new ThreadRadioButton(QStringLiteral("°C"), measured);
    fahrenheit = new ThreadRadioButton(QStringLiteral("°F"), measured);
    auto *units = new QButtonGroup(measured);
    units->addButton(celsius, 0);
    units->addButton(fahrenheit, 1);
    celsius->setChecked(true);
    readButton = new QPushButton(tr("Read"), measured);
    measuredGrid->addWidget(temperatureLabel, 0, 0, 2, 1);
    measuredGrid->addWidget(unitLabel, 0, 1, 2, 1);
    measuredGrid->addWidget(celsius, 0, 2);
    measuredGrid->addWidget(fahrenheit, 1, 2);
    measuredGrid->addWidget(readButton, 0, 3, Qt::AlignRight | Qt::AlignTop);

    auto *column = new QVBoxLayout;
    column->addWidget(select);
    column->addWidget(setting);
    column->addWidget(measured);
    column->addStretch(1);
    leftHalf(this, column)->addStretch(1);

    addReadStep([this] { return readBroadcastSetting() && readTemperature(); });
    addJob(2, [this] { readTemperature(); });
    addJob(3, [this] { saveBroadcastSetting(); });

    connect(this, &MyDialog::dlgChanged, this, &TemperatureTemplate0::setDlgChanged);
    for (ThreadLineEdit *field : {targetSubnet, targetDevice}) {
        connect(field, &QLineEdit::textChanged, this, &TemperatureTemplate0::textChanged);
        connect(field, &QLineEdit::editingFinished, this, &TemperatureTemplate0::editingFinished);
    }
    connect(calibrationSlider, &QSlider::valueChanged, this, &TemperatureTemplate0::valueChanged);
    connect(celsius, &QRadioButton::clicked, this, &TemperatureTemplate0::radioButtonTemperature_clicked);
    connect(fahrenheit, &QRadioButton::clicked, this, &TemperatureTemplate0::radioButtonTemperature_clicked);
    connect(readButton, &QPushButton::clicked, this, &TemperatureTemplate0::pushButtonRead_clicked);
    connect(saveButton, &QPushButton::clicked, this, &TemperatureTemplate0::pushButtonTemperature_clicked);
}

void TemperatureTemplate0::textChanged(QString text)
{
    capAt(sender(), text, 255);
}

void TemperatureTemplate0::editingFinished()
{
    if (auto *field = qobject_cast<QLineEdit *>(sender()); field && field->text().isEmpty())
        field->setText(QStringLiteral("0"));
}

void TemperatureTemplate0::valueChanged(int value)
{
    calibrationLabel->setText(calibrationText(value, deviceUnit));
}

void TemperatureTemplate0::radioButtonTemperature_clicked()
{
    unitLabel->setText(celsius->isChecked() ? QStringLiteral("°C") : QStringLiteral("°F"));
    pushButtonRead_clicked();
}

void TemperatureTemplate0::pushButtonRead_clicked()
{
    startJob(2);
}

void TemperatureTemplate0::pushButtonTemperature_clicked()
{
    if (targetSubnet->text().isEmpty() || targetDevice->text().isEmpty()) {
        emit signalsMessage(tr("Please input subnet id and device id!"), InfoFailure);
        return;
    }
    startJob(3);
}

void TemperatureTemplate0::clearFields()
{
    calibrationSlider->setValue(calibrationSlider->minimum());
    calibrationLabel->setText(calibrationText(calibrationSlider->minimum(), deviceUnit));
    broadcastBox->setChecked(false);
    targetSubnet->setText(QString());
    targetDevice->setText(QString());
    temperatureLabel->setText(QString());
}

void TemperatureTemplate0::captureInputs(int job)
{
    showFahrenheit = fahrenheit->isChecked();
    if (job != 3)
        return;
    pendingRecord = QByteArray(5, '\0');
    pendingRecord[0] = char(broadcastBox->isChecked() ? 1 : 0);
    pendingRecord[1] = char(targetSubnet->text().toInt() & 0xFF);
    pendingRecord[2] = char(targetDevice->text().toInt() & 0xFF);
    pendingRecord[3] = char(calibrationSlider->value() + 10);
    pendingRecord[4] = char(deviceUnit);
}

bool TemperatureTemplate0::readBroadcastSetting()
{
    BusReply reply = call(TemperatureOps::readBroadcast);
    reply.need(5);
    if (!check(reply, TemperatureOps::readBroadcast))
        return false;
    const QByteArray setting = reply.content();
    QMetaObject::invokeMethod(this, [this, setting] {
        broadcastBox->setChecked(setting.at(0) != 0);
        targetSubnet->setText(QString::number(uchar(setting.at(1))));
        targetDevice->setText(QString::number(uchar(setting.at(2))));
        deviceUnit = uchar(setting.at(4));
        calibrationSlider->setValue(uchar(setting.at(3)) - 10);
        calibrationLabel->setText(calibrationText(uchar(setting.at(3)) - 10, deviceUnit));
    }, Qt::QueuedConnection);
    return true;
}

bool TemperatureTemplate0::readTemperature()
{
    BusReply reply = call(TemperatureOps::readTemperature);
    reply.need(1);
    if (!check(reply, TemperatureOps::readTemperature))
        return false;
    const int celsiusValue = qint8(reply.content().at(0));
    temperatureLabel->setText(QString::number(showFahrenheit ? celsiusToFahrenheit(celsiusValue) : celsiusValue));
    return true;
}

void TemperatureTemplate0::saveBroadcastSetting()
{
    if (check(call(TemperatureOps::writeBroadcast, pendingRecord), TemperatureOps::writeBroadcast))
        report(QStringLiteral("Success!"), InfoSuccess);
}

// ---- TemperatureTemplate1 --------------------------------------------------

TemperatureTemplate1::TemperatureTemplate1(QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage("TemperatureTemplate1");
    QGroupBox *select = buildDeviceSelector();

    auto *logic = new QGroupBox(tr("Temperature Logic"), this);
    auto *grid = new QGridLayout(logic);
    logicCombo = new ThreadComboBox(logic);
    logicCombo->setEditable(false);
    logicCombo->addItems({tr("Temperature Logic 1"), tr("Temperature Logic 2")});
    saveButton = new QPushButton(tr("Save"), logic);
    enableLogic = new ThreadCheckBox(tr("Enable Logic"), logic);
    minimumCombo = new ThreadComboBox(logic);
    maximumCombo = new ThreadComboBox(logic);
    enableFlag = new ThreadCheckBox(tr("Enable Flag"), logic);
    flagNumber = new ThreadLineEdit(logic);
    auto *flagHint = new QLabel(tr("(200~240)"), logic);
    flagHint->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    flagStatus = new ThreadComboBox(logic);
    flagStatus->addItems({tr("Off"), tr("On")});
    for (ThreadComboBox *combo : {logicCombo, minimumCombo, maximumCombo, flagStatus})
        combo->setEditable(false);
    grid->addWidget(new QLabel(tr("Logic:"), logic), 0, 0);
    grid->addWidget(logicCombo, 0, 1);
    grid->addWidget(saveButton, 0, 3, Qt::AlignRight);
    grid->addWidget(enableLogic, 1, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Temperature Min:"), logic), 2, 0);
    grid->addWidget(minimumCombo, 2, 1);
    grid->addWidget(new QLabel(tr("Temperature Max:"), logic), 3, 0);
    grid->addWidget(maximumCombo, 3, 1);
    grid->addWidget(enableFlag, 4, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Flag NO:"), logic), 5, 0);
    grid->addWidget(flagNumber, 5, 1);
    grid->addWidget(flagHint, 5, 2);
    grid->addWidget(new QLabel(tr("Flag Status:"), logic), 6, 0);
    grid->addWidget(flagStatus, 6, 1);

    auto *commands = new QGroupBox(tr("Command"), this);
    commandTable = new ThreadTableWidget(0, 8, commands);
    commandTable->setHorizontalHeaderLabels({tr("NO."), tr("Type"), tr("SubID"), tr("DevID"), tr("Prm1"), tr("Prm2"),
                                             tr("Prm3"), tr("Prm4")});
    const int widths[] = {80, 200, 120, 120, 150, 150, 150};
    for (int column = 0; column < 7; ++column)
        commandTable->setColumnWidth(column, widths[column]);
    commandTable->horizontalHeader()->setStretchLastSection(true);
    (new QVBoxLayout(commands))->addWidget(commandTable);

    auto *column = new QVBoxLayout;
    column->addWidget(select);
    column->addWidget(logic);
    column->addStretch(1);
    leftHalf(this, column)->addWidget(commands, 1);

    addSelector(logicCombo);
    addReadStep([this] { return readTemperatureLogic() && readLogicCommands(); });
    addJob(2, [this] { readTemperatureLogic() && readLogicCommands(); });
    addJob(3, [this] { saveLogic(); });

    connect(this, &MyDialog::dlgChanged, this, &TemperatureTemplate1::setDlgChanged);
    connect(logicCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TemperatureTemplate1::comboBoxChange);
    connect(flagNumber, &QLineEdit::textChanged, this, &TemperatureTemplate1::textChanged);
    connect(flagNumber, &QLineEdit::editingFinished, this, &TemperatureTemplate1::editingFinished);
    connect(enableLogic, &QCheckBox::toggled, this, &TemperatureTemplate1::checkBoxTemperatureLogic_toggled);
    connect(enableFlag, &QCheckBox::toggled, this, &TemperatureTemplate1::checkBoxTemperatureLogic_toggled);
    connect(saveButton, &QPushButton::clicked, this, &TemperatureTemplate1::pushButtonTemperatureLogic_clicked);
    connect(commandTable, &QTableWidget::itemDoubleClicked, this,
            &TemperatureTemplate1::commandTableWidgetItemDoubleClicked);
}

void TemperatureTemplate1::comboBoxChange(int index)
{
    if (sender() == logicCombo && index >= 0)
        startJob(2);
}

void TemperatureTemplate1::textChanged(QString text)
{
    capAt(sender(), text, 240);
}

void TemperatureTemplate1::editingFinished()
{
    if (flagNumber->text().toInt() < 200)
        flagNumber->setText(QStringLiteral("200"));
}

void TemperatureTemplate1::checkBoxTemperatureLogic_toggled()
{
    const bool logicOn = enableLogic->isChecked();
    minimumCombo->setEnabled(logicOn);
    maximumCombo->setEnabled(logicOn);
    enableFlag->setEnabled(logicOn);
    flagNumber->setEnabled(logicOn && enableFlag->isChecked());
    flagStatus->setEnabled(logicOn && enableFlag->isChecked());
}

void TemperatureTemplate1::pushButtonTemperatureLogic_clicked()
{
    const char *refusal = nullptr;
    if (commandTable->rowCount() == 0)
        refusal = "Data have not been read yet,it can not be modified,Please read again!";
    else if (minimumCombo->currentIndex() < 0 || maximumCombo->currentIndex() < 0)
        refusal = "Please select temperature!";
    else if (maximumCombo->currentIndex() < minimumCombo->currentIndex())
        refusal = "The temperature min can not be greater than the temperature max,Please select temperature again!";
    else if (flagStatus->currentIndex() < 0)
        refusal = "Please select flag status!";
    if (refusal) {
        emit signalsMessage(tr(refusal), InfoFailure);
        return;
    }
    startJob(3);
}

void TemperatureTemplate1::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    Q_UNUSED(item)
    if (commandTable->rowCount() == 0) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    EditFunctionDlg dialog(this);
    handDeviceTo(dialog);
    dialog.srcTable = commandTable;
    dialog.keyNo = logicCombo->currentIndex() + 2;
    dialog.writeOpcode = TemperatureOps::writeCommand;
    dialog.recordLength = 9;
    dialog.allowBroadcast = false;
    dialog.allowUPB = true;
    dialog.initDevice();
    dialog.exec();
}

void TemperatureTemplate1::clearFields()
{
    enableLogic->setChecked(false);
    enableFlag->setChecked(false);
    for (ThreadComboBox *combo : {minimumCombo, maximumCombo, flagStatus})
        combo->setCurrentIndex(-1);
    flagNumber->setText(QString());
    commandTable->setRowCount(0);
}

void TemperatureTemplate1::captureInputs(int job)
{
    jobLogic = logicCombo->currentIndex();
    if (job != 3)
        return;
    pendingRecord = QByteArray(7, '\0');
    pendingRecord[0] = char(jobLogic);
    pendingRecord[1] = char(enableLogic->isChecked() ? 1 : 0);
    pendingRecord[2] = char(rangeValue(unitByte, minimumCombo->currentIndex()));
    pendingRecord[3] = char(rangeValue(unitByte, maximumCombo->currentIndex()));
    pendingRecord[4] = char(enableFlag->isChecked() ? 1 : 0);
    pendingRecord[5] = char(flagNumber->text().toInt() & 0xFF);
    pendingRecord[6] = char(flagStatus->currentIndex() > 0 ? 1 : 0);
}

bool TemperatureTemplate1::readTemperatureLogic()
{
    minimumCombo->clear();
    maximumCombo->clear();
    BusReply unitReply = call(TemperatureOps::readUnit);
    unitReply.need(1);
    if (!check(unitReply, TemperatureOps::readUnit))
        return false;
    const int unit = unitReply.byte(0);
    const QStringList entries = rangeEntries(unit);
    minimumCombo->addItems(entries);
    maximumCombo->addItems(entries);
    BusReply reply = call(TemperatureOps::readLogic, QByteArray(1, char(jobLogic)));
    reply.need(7);
    if (!check(reply, TemperatureOps::readLogic))
        return false;
    const QByteArray logic = reply.content().mid(1, 6);
    QMetaObject::invokeMethod(this, [this, logic, unit] { showLogic(logic, unit); }, Qt::QueuedConnection);
    return true;
}

void TemperatureTemplate1::showLogic(const QByteArray &logic, int unit)
{
    unitByte = unit;
    const QStringList entries = rangeEntries(unit);
    enableLogic->setChecked(logic.at(0) != 0);
    minimumCombo->setCurrentIndex(qMax(0, entries.indexOf(rangeText(unit, uchar(logic.at(1))))));
    maximumCombo->setCurrentIndex(qMax(0, entries.indexOf(rangeText(unit, uchar(logic.at(2))))));
    enableFlag->setChecked(logic.at(3) != 0);
    flagNumber->setText(QString::number(uchar(logic.at(4))));
    flagStatus->setCurrentIndex(logic.at(5) != 0 ? 1 : 0);
    checkBoxTemperatureLogic_toggled();
}

bool TemperatureTemplate1::readLogicCommands()
{
    commandTable->setRowCount(0);
    const char key = char(jobLogic + 2);
    for (int n = 1; n <= 8; ++n) {
        const BusOperation operation = TemperatureOps::readCommand.numbered(n);
        BusReply reply = call(operation, QByteArray(1, key) + char(n));
        reply.need(9);
        if (!check(reply, operation))
            return false;
        appendCommandRow(commandTable, reinterpret_cast<const uchar *>(reply.content().constData()) + 1, 0, false,
                         QString());
    }
    return true;
}

void TemperatureTemplate1::saveLogic()
{
    if (check(call(TemperatureOps::writeLogic, pendingRecord), TemperatureOps::writeLogic))
        report(QStringLiteral("Success!"), InfoSuccess);
}
