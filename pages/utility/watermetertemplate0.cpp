/*
 * Reads, charts and edits up to 32 water meters known to a device by their Modbus DevIDs. A full
 * read takes the device's date, then the meter list, then the readings of the selected meter;
 * these become monthly consumption and finally thirteen bars. captureInputs copies the table into
 * the job fields, the job steps work on those copies, and they change widgets through queued
 * calls, which run in the order posted. A table row is also the slot number sent to the device, so
 * rows must stay in slot order. Deletions and saves end by reading the consumption again.
 */
#include "watermetertemplate0.h"

#include "barchart.h"
#include "devicetext.h"
#include "editedcells.h"
#include "editlistctrl.h"
#include "field.h"
#include "globals.h"
#include "threadwidgets.h"
#include "timerecords.h"
#include "userprompt.h"
#include "utilities.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

using namespace QtCharts;

namespace WaterMeterRecords {

namespace {

// Numbers months without a gap at the turn of the year: 2024/12 gives 24300 and 2025/1 gives
// 24301.
int key(const MonthRecord &record)
{
    return record.year * 12 + record.month;
}

// Rounds through text, 12.34 to 12.3. The bars and the axis both use it, so the axis is sized for
// the heights really drawn.
double oneDecimal(double value)
{
    return QString::asprintf("%.1f", value).toDouble();
}

} // namespace

// Each record has 6 bytes: year since 2000, month, and a big-endian count of hundredths. The bytes
// 24, 5, 0, 0, 0x30, 0x39 mean 2024/5 with 12345 / 100 = 123.45. The first record is the current
// reading, up to 13 more are history, and an incomplete record at the end is ignored.
Readings decodeReadings(const QByteArray &bytes)
{
    Readings readings;
    for (int i = 0; i < 14 && 6 * i + 6 <= bytes.size(); ++i) {
        const uchar *at = reinterpret_cast<const uchar *>(bytes.constData()) + 6 * i;
        // Widened to unsigned before the shift, since a top byte of 0x80 or more would not fit a
        // signed int shifted by 24.
        const qint32 raw = qint32(quint32(at[2]) << 24 | quint32(at[3]) << 16 | quint32(at[4]) << 8 | at[5]);
        // A zero year or month or a negative count marks a record that is passed over, not one
        // that ends the list.
        if (at[0] == 0 || at[1] == 0 || raw < 0)
            continue;
        const MonthRecord record{2000 + at[0], at[1], raw / 100.0};
        // Tested by position, so when the first record is passed over the second one still counts
        // as history and there is no current reading.
        if (i == 0) {
            readings.currentValid = true;
            readings.current = record;
        } else {
            readings.history << record;
        }
    }
    return readings;
}

// Turns meter readings into differences, each booked to the month before the later reading: 100 in
// 2024/3 and 130 in 2024/4 give 30 for 2024/3. The parameter is a copy, so sorting it does not
// touch the caller's data. Fewer than two history records give no differences here, though the
// current reading may still add one entry.
QVector<MonthRecord> monthlyConsumption(Readings readings)
{
    QVector<MonthRecord> &history = readings.history;
    // Equal months are never exchanged, so the first of two stays first.
    for (int j = 0; j < history.size(); ++j) {
        for (int k = j + 1; k < history.size(); ++k) {
            if (key(history.at(k)) < key(history.at(j)))
                std::swap(history[j], history[k]);
        }
    }
    QVector<MonthRecord> entries;
    for (int i = 0; i + 1 < history.size(); ++i) {
        const MonthRecord &next = history.at(i + 1);
        // January has no month 0, so a reading of 2025/1 is booked to 2024/12.
        MonthRecord entry{next.month == 1 ? next.year - 1 : next.year, next.month == 1 ? 12 : next.month - 1,
                          next.value - history.at(i).value};
        // A reading lower than the one before gives no entry, and the month's bar then stays at 0
        // unless another entry covers it.
        if (entry.value >= 0)
            entries << entry;
    }
    // The running month is added when the newest history record belongs to it: 130 in the history
    // and 142 now give 12 so far. The empty test must come first, as last() needs an element.
    if (!history.isEmpty() && readings.currentValid && readings.current.year == history.last().year
        && readings.current.month == history.last().month) {
        const MonthRecord entry{history.last().year, history.last().month, readings.current.value - history.last().value};
        if (entry.value >= 0)
            entries << entry;
    }
    return entries;
}

// Picks an axis end that leaves room above the tallest bar, which reaches at most five sixths of
// it. A largest value of 60 gives 100, and 90 gives 120. 700 goes up to the next 500, giving 1000,
// and stays there, being under the threshold of 800; 900 exceeds it and gives 1200.
double axisTop(const QVector<MonthRecord> &entries)
{
    if (entries.isEmpty())
        return 100;
    double largest = 0;
    for (const MonthRecord &entry : entries)
        largest = qMax(largest, oneDecimal(entry.value));
    double top = 100;
    double threshold = 80;
    if (largest > 100) {
        const double step = largest > 5000 ? 5000 : largest > 1000 ? 1000 : largest >= 500 ? 500 : 100;
        // Adding 1 puts the top above the value even on an exact multiple: 1000 with step 500
        // gives 1500.
        top = (int(largest / step) + 1) * step;
        threshold = 0.8 * top;
    }
    return largest > threshold ? 1.2 * top : top;
}

// Covers the reference month and the twelve before it, oldest first: for a day in 2024/12 the bars
// run from 2023/12 to 2024/12. Months without an entry get a bar of 0, so the result has 13 bars
// even for no entries.
QVector<QPair<QString, double>> chartBars(const QVector<MonthRecord> &entries, const QDate &reference)
{
    QVector<QPair<QString, double>> bars;
    const QDate first = reference.addMonths(-12);
    for (int i = 0; i < 13; ++i) {
        // Counted from the first month each time. addMonths shortens a day the month lacks, so a
        // reference on the 31st skips no month.
        const QDate month = first.addMonths(i);
        double value = 0;
        for (const MonthRecord &entry : entries) {
            if (entry.year == month.year() && entry.month == month.month()) {
                value = oneDecimal(entry.value);
                // With two entries for one month the first one counts.
                break;
            }
        }
        bars << qMakePair(QString::asprintf("%d/%d", month.year(), month.month()), value);
    }
    return bars;
}

// Ten is "0A" in hexadecimal and "10" in decimal. The same text can thus mean two numbers, and it
// must be read back with the mode it was written in.
QString devIdText(int devId, bool hex)
{
    return hex ? QString::asprintf("%02X", devId & 0xFF) : QString::number(devId);
}

// Text that is no number in the given base gives 0, which readConsumption turns down as a DevID.
int devIdValue(const QString &text, bool hex)
{
    return text.toInt(nullptr, hex ? 16 : 10);
}

} // namespace WaterMeterRecords

using namespace WaterMeterRecords;

namespace {
constexpr int slotCount = 32;
// One width for the comment's cell editor, for reading it and for writing it, so the three agree.
constexpr int commentWidth = 20;
} // namespace

// Until a device's date is read, the chart's reference is the computer's own date.
WaterMeterTemplate0::WaterMeterTemplate0(QWidget *parent)
    : DevicePage(parent)
    , referenceDate(QDate::currentDate())
{
    nameTabPage("WaterMeterTemplate0");
    QGroupBox *select = buildDeviceSelector();

    auto *general = new QGroupBox(tr("Water Meter General Information"), this);
    auto *generalGrid = new QGridLayout(general);
    hexBox = new ThreadCheckBox(tr("Modbus DevID Hexadecimal"), general);
    // Ticked before its signal is connected, so the toggle slot does not run; the header and the
    // column editor below are set for hexadecimal to match.
    hexBox->setChecked(true);
    saveButton = new QPushButton(tr("Save"), general);
    meterTable = new EditListCtrl(3);
    meterTable->setParent(general);
    meterTable->setColumnCount(3);
    meterTable->setHorizontalHeaderLabels({tr("SN"), tr("Modbus DevID(0x01~0xF7)"), tr("Comment")});
    meterTable->setColumnWidth(0, 80);
    meterTable->setColumnWidth(1, 250);
    meterTable->horizontalHeader()->setStretchLastSection(true);
    // Saving and deleting send the row number as the slot, so a sorted table would address the
    // wrong meters.
    meterTable->setSortable(false);
    // No number validator: in hexadecimal mode the letters A to F are typed too.
    meterTable->setColumnEditor(1, 0, 1, 247, 0, 0, 1);
    meterTable->setColumnEditor(2, 0, 0, 255, commentWidth, 0, 0);
    generalGrid->addWidget(hexBox, 0, 0);
    generalGrid->addWidget(saveButton, 0, 1, Qt::AlignRight);
    generalGrid->addWidget(meterTable, 1, 0, 1, 2);
    generalGrid->setRowStretch(1, 1);

    auto *chartGroup = new QGroupBox(tr("Chart"), this);
    auto *chartGrid = new QGridLayout(chartGroup);
    statusLabel = new ThreadLabel(chartGroup);
    statusLabel->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    deleteButton = new QPushButton(tr("Delete Record"), chartGroup);
    deleteAllButton = new QPushButton(tr("Delete All"), chartGroup);
    drawing = BarChart::make(tr("Water Meter Consumption"), tr("Consumption(Degree)"), 0, chartGroup);
    // Thirteen "2024/12" labels side by side do not fit under the bars at the
    // page's usual size and would be cut to "2...": upright, each fits.
    drawing.categories->setLabelsAngle(-90);
    chartGrid->addWidget(statusLabel, 0, 0);
    chartGrid->addWidget(deleteButton, 0, 1, Qt::AlignRight);
    chartGrid->addWidget(deleteAllButton, 1, 1, Qt::AlignRight);
    chartGrid->addWidget(drawing.view, 2, 0, 1, 2);
    chartGrid->setRowStretch(0, 1);
    chartGrid->setRowStretch(1, 1);
    chartGrid->setRowStretch(2, 8);

    auto *column = new QVBoxLayout;
    column->setSpacing(20);
    column->addWidget(select);
    column->addWidget(general, 1);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(column, 4);
    outer->addWidget(chartGroup, 6);

    // The order matters: the chart needs the date for its months and the list for the DevID to
    // ask. A failed consumption read does not fail this step, so one silent meter does not spoil
    // the list just read.
    addReadStep([this] { return readDate() && readMeterList() && (readConsumption() || true); });
    addJob(2, [this] { readConsumption(); });
    addJob(3, [this] { saveGeneral(); });
    addJob(4, [this] { deleteReadings(false); });
    addJob(5, [this] { deleteReadings(true); });

    connect(this, &MyDialog::dlgChanged, this, &WaterMeterTemplate0::setDlgChanged);
    connect(hexBox, &QCheckBox::toggled, this, &WaterMeterTemplate0::checkBoxHexadecimal_toggled);
    // The chart is the readings of the meter shown (currentRow): a row picked
    // is read, and the one shown again while its readings did not come whole.
    declareSelector(
        meterTable, [this] { return currentRow; }, [this] { return chartWhole; },
        [this](int row) {
            // Set before the job starts, because captureInputs copies it into jobRow, the meter
            // the job asks for.
            currentRow = row;
            // A DevID cell is edited while the chart is read; a row clicked
            // meanwhile is read after it.
            if (startJob(2))
                meterTable->setEnabled(true);
        });
    connect(saveButton, &QPushButton::clicked, this, &WaterMeterTemplate0::pushButtonGeneral_clicked);
    connect(deleteButton, &QPushButton::clicked, this, &WaterMeterTemplate0::pushButtonDeleteRecord_clicked);
    connect(deleteAllButton, &QPushButton::clicked, this, &WaterMeterTemplate0::pushButtonDeleteAllRecord_clicked);
}

void WaterMeterTemplate0::checkBoxHexadecimal_toggled(bool checked)
{
    meterTable->setColumnEditor(1, 0, 1, 247, 0, 0, checked ? 1 : 0);
    meterTable->horizontalHeaderItem(1)->setText(checked ? tr("Modbus DevID(0x01~0xF7)") : tr("Modbus DevID(1~247)"));
    for (int row = 0; row < meterTable->rowCount(); ++row) {
        QTableWidgetItem *cell = meterTable->item(row, 1);
        // The cell still holds text in the former mode, hence !checked for reading: unticking
        // turns "1F" into "31", and ticking turns it back.
        if (cell)
            cell->setText(devIdText(devIdValue(cell->text(), !checked), checked));
    }
}

void WaterMeterTemplate0::waterMeterTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (item && item->tableWidget() == meterTable)
        pickSelector(meterTable, item->row());
}

// Guards the buttons: true when a listed meter is current and, with chartToo, when its chart was
// drawn from a complete read. Otherwise the user is told that nothing was read yet.
bool WaterMeterTemplate0::listRead(bool chartToo) const
{
    if (meterTable->rowCount() > 0 && currentRow >= 0 && currentRow < meterTable->rowCount()
        && (!chartToo || chartWhole))
        return true;
    // The method is const but the signal is not, hence the cast.
    emit const_cast<WaterMeterTemplate0 *>(this)->signalsMessage(notReadYet, InfoFailure);
    return false;
}

// Collects the DevIDs about to change, because saveGeneral deletes the records of each of those
// slots, and asks for consent before job 3. Without a changed DevID the save starts unasked.
void WaterMeterTemplate0::pushButtonGeneral_clicked()
{
    // Asked after a running job, of the meters it leaves shown.
    if (pressWaitsForJob() || !listRead())
        return;
    const bool hex = hexBox->isChecked();
    QStringList changed;
    for (int row = 0; row < meterTable->rowCount() && row < devIdList.size(); ++row) {
        // Only a DevID the user edited can have changed: one opened and
        // left, or rewritten by the page, is the DevID read.
        if (!meterTable->cellEdited(row, 1))
            continue;
        const int shown = devIdValue(meterTable->item(row, 1)->text(), hex);
        const int old = devIdList.at(row).toInt();
        // The old number is listed, as it is the one whose records go. Comparing numbers keeps a
        // mere change of spelling, such as "a" for "0A", out of the question.
        if (shown != old)
            changed << (hex ? QString::asprintf("%02x", old) : QString::number(old));
    }
    if (!changed.isEmpty()
        && UserPrompt::question(this, tr("warning"),
                                tr("Modbus DevID ") + changed.join(QLatin1Char(','))
                                    + tr(" have changed,it will delete these records,are you sure"))
               != QMessageBox::Yes)
        return;
    startJob(3);
}

void WaterMeterTemplate0::pushButtonDeleteRecord_clicked()
{
    // It deletes the readings of the meter shown: only once they were read,
    // and asked after a running job.
    if (!pressWaitsForJob() && listRead(true)
        && UserPrompt::question(this, tr("warning"), tr("You try to delete record,are you sure?")) == QMessageBox::Yes)
        startJob(4);
}

// Also needs the current meter's chart, though job 5 concerns the readings of all meters.
void WaterMeterTemplate0::pushButtonDeleteAllRecord_clicked()
{
    if (!pressWaitsForJob() && listRead(true)
        && UserPrompt::question(this, tr("warning"), tr("You try to delete all records,are you sure?"))
               == QMessageBox::Yes)
        startJob(5);
}

// currentRow is left alone, so the next list read can select the same row again.
void WaterMeterTemplate0::clearFields()
{
    referenceDate = QDate::currentDate();
    meterTable->setRowCount(0);
    devIdList.clear();
    commentList.clear();
    consumption.clear();
    chartWhole = false;
    statusLabel->setText(QString());
    clearChart();
}

// Takes the same snapshot for whatever job starts, so later edits in the table do not reach a
// running one.
void WaterMeterTemplate0::captureInputs(int job)
{
    Q_UNUSED(job)
    jobHex = hexBox->isChecked();
    jobRow = currentRow;
    jobIds.clear();
    jobComments.clear();
    jobIdEdited.clear();
    jobCommentEdited.clear();
    for (int row = 0; row < meterTable->rowCount(); ++row) {
        // Text still in an open cell editor is committed first; otherwise the cell's text and its
        // edited mark below would miss what the user just typed.
        meterTable->commitCellEditor(row, 1);
        meterTable->commitCellEditor(row, 2);
        jobIds << (meterTable->item(row, 1) ? meterTable->item(row, 1)->text() : QString());
        jobComments << (meterTable->item(row, 2) ? meterTable->item(row, 2)->text() : QString());
        jobIdEdited << meterTable->cellEdited(row, 1);
        jobCommentEdited << meterTable->cellEdited(row, 2);
    }
}

void WaterMeterTemplate0::clearChart()
{
    drawing.clear();
}

void WaterMeterTemplate0::rebuildChart(const QVector<MonthRecord> &entries, const QString &label, const QDate &reference)
{
    QStringList categories;
    QVector<double> heights;
    for (const auto &bar : chartBars(entries, reference)) {
        categories << bar.first;
        heights << bar.second;
    }
    drawing.show(label, categories, heights, axisTop(entries));
}

// Posts one finished row and returns at once, which lets the list grow while later slots are being
// read. The values are captured by copy, since the caller's variables are gone when the call runs.
// SN counts from 1, the slot from 0.
void WaterMeterTemplate0::appendRow(int slot, const QString &devId, const QString &comment)
{
    QMetaObject::invokeMethod(this, [this, slot, devId, comment] {
        const int row = meterTable->rowCount();
        meterTable->insertRow(row);
        meterTable->setItem(row, 0, new QTableWidgetItem(QString::number(slot + 1)));
        meterTable->setItem(row, 1, new QTableWidgetItem(devId));
        meterTable->setItem(row, 2, new QTableWidgetItem(comment));
    }, Qt::QueuedConnection);
}

bool WaterMeterTemplate0::readDate()
{
    const BusReply reply = call(WaterMeterOps::readDate);
    if (!check(reply, WaterMeterOps::readDate))
        return false;
    referenceDate = TimeRecords::deviceDate(reply.byte(0), reply.byte(1), reply.byte(2));
    // A date that is not valid is replaced by a fixed one and does not fail the read, so chartBars
    // still gets a date it can count months from.
    if (!referenceDate.isValid())
        referenceDate = QDate(2005, 5, 18);
    return true;
}

// Wraps readSlots so that its several early returns share one clean-up.
bool WaterMeterTemplate0::readMeterList()
{
    if (readSlots())
        return true;
    // A list read in part is no list: a save would write the DevIDs of the
    // slots read in the places of all 32.
    QMetaObject::invokeMethod(this, [this] { meterTable->setRowCount(0); }, Qt::QueuedConnection);
    devIdList.clear();
    commentList.clear();
    jobIds.clear();
    jobComments.clear();
    return false;
}

// One request brings the DevIDs of all slots, then one request per slot brings its comment. Any
// failure ends the read at once and leaves the rows so far to readMeterList.
bool WaterMeterTemplate0::readSlots()
{
    QMetaObject::invokeMethod(this, [this] { meterTable->setRowCount(0); }, Qt::QueuedConnection);
    devIdList.clear();
    commentList.clear();
    jobIds.clear();
    jobComments.clear();
    const BusReply ids = call(WaterMeterOps::readIds);
    if (!check(ids, WaterMeterOps::readIds))
        return false;
    // Kept in decimal whatever the table shows, so that devIdList can be read with a plain
    // toInt(); jobIds holds the text as displayed.
    for (int slot = 0; slot < slotCount; ++slot)
        devIdList << QString::number(ids.byte(slot));
    for (int slot = 0; slot < slotCount; ++slot) {
        // The numbering counts from 1 like the SN column, while the byte sent is the slot from 0.
        const BusOperation operation = WaterMeterOps::readComment.numbered(slot + 1);
        const BusReply reply = call(operation, QByteArray(1, char(slot)));
        if (!check(reply, operation))
            return false;
        char text[256] = {};
        copyDeviceText(text, reinterpret_cast<const uchar *>(reply.content().constData()),
                       commentWidth, false);
        const QString comment = QString::fromUtf8(text);
        commentList << comment;
        const QString devId = devIdText(devIdList.at(slot).toInt(), jobHex);
        // Refilled here because the same job goes on to readConsumption, which must see the new
        // list and not the table as captured at the start.
        jobIds << devId;
        jobComments << comment;
        appendRow(slot, devId, comment);
    }
    // Posted after the rows, so they exist by the time one is selected. A remembered row beyond
    // the table falls back to the first.
    QMetaObject::invokeMethod(this, [this] {
        if (meterTable->rowCount() == 0)
            return;
        if (currentRow < 0 || currentRow >= meterTable->rowCount())
            currentRow = 0;
        meterTable->selectRow(currentRow);
    }, Qt::QueuedConnection);
    // The same fallback for the job's own copy, so the meter it asks for is the one that gets
    // selected.
    if (jobRow < 0 || jobRow >= jobIds.size())
        jobRow = 0;
    return true;
}

// Asks for the readings of the meter in jobRow and draws them. The old chart is taken down first,
// and chartWhole stays false on each failing path, which keeps the delete buttons from acting on
// readings not shown. Returns true once a chart is posted, also for a meter reported offline.
bool WaterMeterTemplate0::readConsumption()
{
    QMetaObject::invokeMethod(this, [this] {
        chartWhole = false;
        statusLabel->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
        statusLabel->setText(QString());
        clearChart();
    }, Qt::QueuedConnection);
    if (jobIds.isEmpty() || jobRow < 0 || jobRow >= jobIds.size())
        return false;
    const QString cell = jobIds.at(jobRow);
    const int devId = devIdValue(cell, jobHex);
    // Modbus addresses single devices by 1 to 247. Checked before the number is cut to one byte:
    // "F8" in hexadecimal is 248 and sends nothing.
    if (devId < 1 || devId > 247) {
        report(tr("Modbus DevID is invalid,please input new value!"));
        return false;
    }
    consumption.clear();
    const BusReply reply = call(WaterMeterOps::readReadings, QByteArray(1, char(devId)));
    // A cancelled call ends without a message, unlike the time-out below.
    if (reply.state() == BusReply::Cancelled)
        return false;
    if (reply.state() == BusReply::NoReply) {
        report(QStringLiteral("Modbus DevID %1:Get Water Meter Consumption (Time Out)!").arg(cell));
        return false;
    }
    // A status saying the readings did not come is worded by itself, also
    // in a reply that carries nothing after it.
    const int status = reply.byte(0);
    const bool readingsFollow = status == 0xF8 || status == 0xF6 || status == 0xF7;
    // A negative status is let through to the reply.ok() test below, which words that failure.
    if (status >= 0 && !readingsFollow) {
        report(status == 0xF4 ? tr("Time Error!") : tr("Water Meter:No Config,Response Ok!"));
        return false;
    }
    // Readings cut short are no chart: nothing of them is shown.
    if (!reply.ok()) {
        report(QStringLiteral("Modbus DevID %1:Failed To Get Water Meter Consumption!").arg(cell));
        return false;
    }
    // The other two statuses that get here also bring readings, so the chart is drawn under the
    // offline notice.
    if (status == 0xF8) {
        QMetaObject::invokeMethod(this, [this] { statusLabel->setText(tr("Read Successfully!")); }, Qt::QueuedConnection);
    } else {
        QMetaObject::invokeMethod(this, [this] {
            statusLabel->setPalette(textPaletteRed);
            statusLabel->setText(tr("Water Meter Offline!"));
        }, Qt::QueuedConnection);
    }
    // The status byte is cut off, as decodeReadings expects the first record at offset 0.
    consumption = monthlyConsumption(decodeReadings(reply.content().mid(1)));
    // Copies for the queued call, which may run after the job has moved on; it must not read the
    // members then.
    const QVector<MonthRecord> entries = consumption;
    const QString label = QStringLiteral("Modbus DevID-%1").arg(cell);
    const QDate reference = referenceDate;
    QMetaObject::invokeMethod(this, [this, entries, label, reference] {
        rebuildChart(entries, label, reference);
        // Set in the same call that draws the chart, so the flag and the picture change together.
        chartWhole = true;
    }, Qt::QueuedConnection);
    return true;
}

// Also avoids reading the cell's text without need. An edited cell is read in the mode captured
// with it.
int WaterMeterTemplate0::jobDevId(int row) const
{
    // A DevID the user did not edit goes back as read.
    if (row < devIdList.size() && !jobIdEdited.value(row))
        return devIdList.at(row).toInt();
    return devIdValue(jobIds.value(row), jobHex);
}

// Works in a fixed order: delete the records of slots whose DevID changes, write the DevIDs, write
// the edited comments, read the consumption again. The first failure ends the job. What the device
// took before that stays there, and the lists and marks are updated step by step to match.
void WaterMeterTemplate0::saveGeneral()
{
    // A DevID or comment the user entered goes out, also one entered as it
    // showed; with none, nothing does.
    if (!jobIdEdited.contains(true) && !jobCommentEdited.contains(true)) {
        report(nothingToSave(), InfoTip);
        return;
    }
    QByteArray content;
    bool idsChanged = false;
    // A DevID the user entered goes out, also one entered as it was.
    bool idsEdited = false;
    for (int row = 0; row < jobIds.size(); ++row) {
        const int value = jobDevId(row);
        // One byte per row, edited or not, because the DevIDs are written as a whole list.
        content.append(char(value));
        if (row < devIdList.size() && value != devIdList.at(row).toInt())
            idsChanged = true;
        idsEdited = idsEdited || jobIdEdited.value(row);
    }
    if (idsChanged || idsEdited) {
        for (int row = 0; row < jobIds.size() && row < devIdList.size(); ++row) {
            // A DevID typed again with its old value keeps its records. Changing 5 to 9 in the
            // fourth row sends a deletion for slot 3 before the list is written.
            if (jobDevId(row) == devIdList.at(row).toInt())
                continue;
            const BusOperation operation = WaterMeterOps::deleteChanged.numbered(devIdList.at(row).toInt());
            if (!check(call(operation, QByteArray(1, char(row))), operation))
                return;
        }
        if (!check(call(WaterMeterOps::writeIds, content), WaterMeterOps::writeIds))
            return;
        // Done only after the write succeeded, so the next save compares with what the device now
        // holds.
        for (int row = 0; row < jobIds.size() && row < devIdList.size(); ++row)
            devIdList[row] = QString::number(jobDevId(row));
        // The DevIDs shown are what the module holds now.
        QMetaObject::invokeMethod(this, [this] {
            for (int row = 0; row < meterTable->rowCount(); ++row)
                EditedCells::mark(meterTable, row, 1, false);
        }, Qt::QueuedConnection);
    }
    for (int row = 0; row < jobComments.size() && row < commentList.size(); ++row) {
        if (!jobCommentEdited.value(row))
            continue;
        // Touched, it goes as the code of what its cell holds.
        QByteArray comment;
        Field::text(0, commentWidth).encode(comment, jobComments.at(row));
        const BusOperation operation = WaterMeterOps::writeComment.numbered(row + 1);
        if (!check(call(operation, QByteArray(1, char(row)) + comment), operation))
            return;
        // Updated comment by comment: when the third of five edited comments fails, the first two
        // have lost their marks and the next save sends the remaining three.
        commentList[row] = jobComments.at(row);
        QMetaObject::invokeMethod(this, [this, row] { EditedCells::mark(meterTable, row, 2, false); },
                                  Qt::QueuedConnection);
    }
    // Success is reported only when the chart could be read again as well.
    if (readConsumption())
        report(QStringLiteral("Success!"), InfoSuccess);
}

// The byte sent is the slot of the job's meter, 2 for the row with SN 3, or 0xFF for all meters.
// The consumption is read only after the device accepted the deletion, so the chart shows what is
// left.
void WaterMeterTemplate0::deleteReadings(bool all)
{
    const BusOperation &operation = all ? WaterMeterOps::deleteAll : WaterMeterOps::deleteRecord;
    if (check(call(operation, QByteArray(1, char(all ? 0xFF : jobRow))), operation) && readConsumption())
        report(QStringLiteral("Success!"), InfoSuccess);
}
