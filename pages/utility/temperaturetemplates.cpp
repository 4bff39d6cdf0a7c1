#include "temperaturetemplates.h"

#include "commandrows.h"
#include "commandtabledialogs.h"
#include "commandtexts.h"
#include "globals.h"
#include "temperaturecalibration.h"
#include "temperatureoperations.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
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

    // The calibration and broadcast record, job 3 its Save.
    setting = &addBlock(TemperatureCalibration::declaration(3));
    calibrationLabel = TemperatureCalibration::attach(*setting).value(0);
    broadcastBox = setting->widgetAs<ThreadCheckBox>(0);
    targetSubnet = setting->widgetAs<ThreadLineEdit>(1);
    targetDevice = setting->widgetAs<ThreadLineEdit>(2);
    calibrationSlider = setting->widgetAs<ThreadSlider>(3);
    saveButton = setting->saveButton();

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
    column->addWidget(setting->group());
    column->addWidget(measured);
    column->addStretch(1);
    leftHalf(this, column)->addStretch(1);

    addReadStep([this] { return readTemperature(); });
    addJob(2, [this] { readTemperature(); });

    connect(this, &MyDialog::dlgChanged, this, &TemperatureTemplate0::setDlgChanged);
    connect(celsius, &QRadioButton::clicked, this, &TemperatureTemplate0::radioButtonTemperature_clicked);
    connect(fahrenheit, &QRadioButton::clicked, this, &TemperatureTemplate0::radioButtonTemperature_clicked);
    connect(readButton, &QPushButton::clicked, this, &TemperatureTemplate0::pushButtonRead_clicked);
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
    requestSave(3);
}

void TemperatureTemplate0::clearFields()
{
    temperatureLabel->setText(QString());
}

void TemperatureTemplate0::captureInputs(int job)
{
    Q_UNUSED(job)
    showFahrenheit = fahrenheit->isChecked();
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
    UserPrompt::exec(dialog);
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
