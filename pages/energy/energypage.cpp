#include "energypage.h"

#include "editlistctrl.h"
#include "threadwidgets.h"
#include "timeoperations.h"
#include "timerecords.h"
#include "userprompt.h"
#include "utilities.h"
#include "xlsxworkbook.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QtCharts/QBarSeries>
#include <QtCharts/QChartView>

using namespace EnergyRecords;

EnergyPage::EnergyPage(const Member &family, QWidget *parent)
    : DevicePage(parent)
    , member(family)
    , deviceDate(QDate::currentDate())
{
    nameTabPage(member.className);
    QGroupBox *select = buildDeviceSelector();

    auto *general = new QGroupBox(tr("Energy General Information"), this);
    auto *generalGrid = new QGridLayout(general);
    pushButtonGeneral = new QPushButton(tr("Save"), general);
    progressBar = new ThreadProgressBar(general);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->hide();
    pushButtonExport = new QPushButton(tr("Export"), general);
    energyTableWidget = new EditListCtrl(EditListCtrl::maxColumns);
    energyTableWidget->setParent(general);
    energyTableWidget->setColumnCount(2);
    energyTableWidget->setHorizontalHeaderLabels({tr("Channel NO."), tr("Power(W)")});
    energyTableWidget->setColumnWidth(0, 150);
    energyTableWidget->setSortable(false);
    energyTableWidget->setColumnEditor(1, 0, 0, maxPower, 0, 0, 0);
    generalGrid->addWidget(pushButtonGeneral, 0, 1, Qt::AlignRight);
    generalGrid->addWidget(progressBar, 1, 0);
    generalGrid->addWidget(pushButtonExport, 1, 1, Qt::AlignRight);
    generalGrid->addWidget(energyTableWidget, 2, 0, 1, 2);
    generalGrid->setRowStretch(2, 1);

    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(select, 0, 0);
    left->addWidget(general, 1, 0);
    left->setRowStretch(1, 1);

    auto *chartGroup = new QGroupBox(tr("Chart"), this);
    auto *chartGrid = new QGridLayout(chartGroup);
    statusLabel = new ThreadLabel(chartGroup);
    statusLabel->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    radioButtonMonthly = new QRadioButton(tr("Monthly"), chartGroup);
    radioButtonAnnualy = new QRadioButton(tr("Annualy"), chartGroup);
    auto *views = new QButtonGroup(this);
    views->setExclusive(true);
    views->addButton(radioButtonMonthly, 0);
    views->addButton(radioButtonAnnualy, 1);
    radioButtonMonthly->setChecked(true);
    pushButtonDeleteRecord = new QPushButton(tr("Delete Record"), chartGroup);
    drawing = BarChart::make(tr("Energy Consumption"), tr("Consumption(KW.H)"), 90, chartGroup);
    chartGrid->addWidget(statusLabel, 0, 0);
    chartGrid->addWidget(radioButtonMonthly, 0, 1);
    chartGrid->addWidget(radioButtonAnnualy, 0, 2);
    chartGrid->addWidget(pushButtonDeleteRecord, 0, 3, Qt::AlignRight);
    chartGrid->addWidget(drawing.view, 1, 0, 1, 4);
    chartGrid->setRowStretch(1, 1);

    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(left, 4);
    outer->addWidget(chartGroup, 6);

    // The view cannot change under a running read.
    addSelector(radioButtonMonthly);
    addSelector(radioButtonAnnualy);

    addReadStep([this] { return readMode(); });
    addReadStep([this] { return readDeviceTime(); });
    addReadStep([this] { return readPower(); });
    addReadStep([this] { return readConsumption(); });
    addJob(2, [this] { readConsumption(); });
    addJob(3, [this] { savePower(); });
    addJob(4, [this] { deleteRecords(); });
    addJob(5, [this] {
        if (exportWorkbook())
            report(QStringLiteral("Success!"), InfoSuccess);
    });

    connect(this, &MyDialog::dlgChanged, this, &EnergyPage::setDlgChanged);
    // The view chooses the chart read; the view shown clicked again reads
    // its chart only while it did not come whole.
    declareSelector(views, [this] { return chartShownWhole(); }, [this](int) { startJob(2); });
    // A channel's name picks it, and its chart is read; its name picked
    // again reads the chart again while that chart did not come whole. Its
    // power is edited in place: a click there is no pick.
    declareSelector(
        energyTableWidget, [this] { return selectedRow; }, [this] { return chartShownWhole(); },
        [this](int row) {
            selectedRow = row;
            startJob(2);
        });
    pickInColumn(energyTableWidget, 0);
    connect(pushButtonGeneral, &QPushButton::clicked, this, &EnergyPage::pushButtonGeneral_clicked);
    connect(pushButtonExport, &QPushButton::clicked, this, &EnergyPage::pushButtonExport_clicked);
    connect(pushButtonDeleteRecord, &QPushButton::clicked, this, &EnergyPage::pushButtonDeleteRecord_clicked);
}

EnergyTemplate0::EnergyTemplate0(QWidget *parent)
    : EnergyPage(EnergyRecords::template0(), parent)
{
}

EnergyTemplate1::EnergyTemplate1(QWidget *parent)
    : EnergyPage(EnergyRecords::template1(), parent)
{
}

EnergyTemplate2::EnergyTemplate2(QWidget *parent)
    : EnergyPage(EnergyRecords::template2(), parent)
{
}

// ---- user actions (GUI thread) ----------------------------------------------

bool EnergyPage::dataRead()
{
    if (energyTableWidget->rowCount() > 0 && selectedRow >= 0 && selectedRow < energyTableWidget->rowCount()
        && selectedRow < rowChannels.size())
        return true;
    emit signalsMessage(notReadYet, InfoFailure);
    return false;
}

bool EnergyPage::chartShownWhole() const
{
    return chartRow >= 0 && chartRow == selectedRow && chartAnnual == radioButtonAnnualy->isChecked();
}

void EnergyPage::pushButtonGeneral_clicked()
{
    if (pressWaitsForJob(sender()) || !dataRead())
        return;
    if (channelPowers.size() > maxSavedChannels) {
        emit signalsMessage(tr("Too many channels to save in one packet!"), InfoFailure);
        return;
    }
    startSaveJob(3);
}

void EnergyPage::pushButtonExport_clicked()
{
    if (pressWaitsForJob(sender()) || !dataRead())
        return;
    const QString proposed = QDateTime::currentDateTime().toString(tr("yyyyMMddhhmmss")) + QStringLiteral(".xlsx");
    exportFileName = UserPrompt::saveFileName(this, tr("Save As"), proposed, tr("Excel Files(*.xlsx *.xls)"));
    if (!exportFileName.isEmpty())
        startJob(5);
}

void EnergyPage::pushButtonDeleteRecord_clicked()
{
    if (pressWaitsForJob(sender()) || !dataRead())
        return;
    if (UserPrompt::warning(this, tr("warning"), tr("You try to delete record,are you sure?"),
                            QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        startSaveJob(4);
}

void EnergyPage::clearFields()
{
    mode = 0;
    deviceDate = QDate::currentDate();
    exportFileName.clear();
    progressBar->setValue(0);
    progressBar->hide();
    energyTableWidget->setRowCount(0);
    channelPowers.clear();
    todayMinutes.clear();
    rowChannels.clear();
    records.clear();
    statusLabel->setText(QString());
    clearChart();
    chartRow = -1;
}

void EnergyPage::captureInputs(int job)
{
    Q_UNUSED(job)
    jobAnnual = radioButtonAnnualy->isChecked();
    jobRow = selectedRow;
    jobFile = exportFileName;
    jobPowers.clear();
    for (int row = 0; row < energyTableWidget->rowCount(); ++row) {
        energyTableWidget->commitCellEditor(row, 1);
        QTableWidgetItem *cell = energyTableWidget->QTableWidget::item(row, 1);
        const QString shown = cell ? cell->text() : QString();
        const int channel = rowChannels.value(row).toInt();
        // Only a power the user edited is taken from the cell; any other
        // goes back as the device holds it.
        const bool edited = energyTableWidget->cellEdited(row, 1);
        const QString power = edited ? typedPower(shown) : channelPowers.value(channel - 1);
        // The cell shows what goes out.
        if (cell && power != shown)
            cell->setText(power);
        jobPowers << power;
    }
}

void EnergyPage::clearChart()
{
    drawing.clear();
}

void EnergyPage::showChart(const ChartModel &model, const QString &label, bool annual)
{
    drawing.series->setLabelsAngle(annual ? 0 : 90);
    drawing.show(label, model.labels, model.values, model.axisTop);
}

// ---- jobs (worker thread) ---------------------------------------------------

void EnergyPage::appendRow(const QString &name, const QString &power)
{
    QMetaObject::invokeMethod(this, [this, name, power] {
        const int row = energyTableWidget->rowCount();
        energyTableWidget->insertRow(row);
        auto *nameItem = new QTableWidgetItem(name);
        nameItem->setFlags(nameItem->flags() & ~Qt::ItemIsEditable);
        energyTableWidget->setItem(row, 0, nameItem);
        energyTableWidget->setItem(row, 1, new QTableWidgetItem(power));
    }, Qt::QueuedConnection);
}

bool EnergyPage::readMode()
{
    if (!member.readsMode(target().deviceType))
        return true;
    BusReply reply = call(EnergyOps::readMode);
    reply.need(1);
    if (!check(reply, EnergyOps::readMode))
        return false;
    mode = reply.byte(0);
    if (!member.acceptedModes.contains(mode)) {
        report(tr("Invalid mode,please select mode in the tab with the name of digital outputs again!"));
        return false;
    }
    return true;
}

bool EnergyPage::readDeviceTime()
{
    BusReply reply = call(TimeOps::readTime);
    reply.need(3);
    if (!check(reply, TimeOps::readTime))
        return false;
    deviceDate = TimeRecords::deviceDate(reply.byte(0), reply.byte(1), reply.byte(2));
    return true;
}

bool EnergyPage::readPower()
{
    QMetaObject::invokeMethod(this, [this] { energyTableWidget->setRowCount(0); }, Qt::QueuedConnection);
    channelPowers.clear();
    todayMinutes.clear();
    rowChannels.clear();
    jobPowers.clear();
    BusReply reply = call(EnergyOps::readPower);
    reply.need(powerNeeded(reply.content()));
    if (!check(reply, EnergyOps::readPower))
        return false;
    const QVector<Channel> channels = decodePower(reply.content());
    const int count = channels.size();
    if (member.checksChannelCount && member.readsMode(target().deviceType) && count > 0) {
        const QString mismatch = countMismatch(mode, count);
        if (!mismatch.isEmpty()) {
            report(mismatch);
            return false;
        }
    }
    const int withoutRow = member.channelsWithoutRow(mode, count);
    const DeviceState device = target().state();
    for (int i = 0; i < count; ++i) {
        const QString power = QString::number(channels.at(i).power);
        channelPowers << power;
        todayMinutes << QString::number(channels.at(i).todayMinutes);
        if (i < withoutRow)
            continue;
        appendRow(channelName(member, device, i + 1), power);
        rowChannels << QString::number(i + 1);
        jobPowers << power;
    }
    if (rowChannels.isEmpty())
        return true;
    if (jobRow < 0 || jobRow >= rowChannels.size())
        jobRow = 0;
    const int row = jobRow;
    QMetaObject::invokeMethod(this, [this, row] {
        selectedRow = row;
        if (row < energyTableWidget->rowCount())
            energyTableWidget->selectRow(row);
    }, Qt::QueuedConnection);
    return true;
}

bool EnergyPage::readConsumption()
{
    QMetaObject::invokeMethod(this, [this] {
        statusLabel->setText(QString());
        clearChart();
        chartRow = -1;
    }, Qt::QueuedConnection);
    if (rowChannels.isEmpty() || jobRow < 0 || jobRow >= rowChannels.size() || jobRow >= jobPowers.size())
        return false;
    records.clear();
    const int channel = rowChannels.at(jobRow).toInt();
    const BusOperation &operation = EnergyOps::readRecords(jobAnnual);
    BusReply reply = call(operation, QByteArray(1, char(channel - 1)) + char(0));
    reply.need(recordsNeeded(reply.content()));
    if (!check(reply, operation))
        return false;
    records = decodeRecords(reply.content());
    const int today = todayMinutes.value(channel - 1).toInt();
    const ChartModel model = chartModel(records, deviceDate, jobPowers.at(jobRow), today, jobAnnual);
    const QString label = QStringLiteral("CH-%1").arg(channel);
    const bool annual = jobAnnual;
    const int row = jobRow;
    QMetaObject::invokeMethod(this, [this, model, label, annual, row] {
        showChart(model, label, annual);
        statusLabel->setText(tr("Read Successfully!"));
        chartRow = row;
        chartAnnual = annual;
    }, Qt::QueuedConnection);
    return true;
}

void EnergyPage::savePower()
{
    if (channelPowers.size() > maxSavedChannels)
        return;
    const QByteArray record = powerRecord(channelPowers, rowChannels, jobPowers);
    if (!check(call(EnergyOps::savePower, record), EnergyOps::savePower))
        return;
    for (int row = 0; row < rowChannels.size() && row < jobPowers.size(); ++row) {
        const int channel = rowChannels.at(row).toInt();
        if (channel >= 1 && channel <= channelPowers.size())
            channelPowers[channel - 1] = jobPowers.at(row);
    }
    // What the cells show is what the device holds now.
    QMetaObject::invokeMethod(this, [this] { energyTableWidget->clearEdited(); }, Qt::QueuedConnection);
    if (readConsumption())
        report(QStringLiteral("Success!"), InfoSuccess);
}

void EnergyPage::deleteRecords()
{
    if (jobRow < 0 || jobRow >= rowChannels.size())
        return;
    const BusOperation &operation = EnergyOps::deleteRecords(jobAnnual);
    const int channel = rowChannels.at(jobRow).toInt();
    if (check(call(operation, QByteArray(1, char(channel - 1))), operation) && readConsumption())
        report(QStringLiteral("Success!"), InfoSuccess);
}
