#include "schedulepage.h"

#include "field.h"
#include "floorheatoperations.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The schedule record, field by field.
const Field unitField = Field::u8(0);
const Field indexField = Field::u8(1);
const Field flagsField = Field::u8(2);
const Field fixedA = Field::u8(3);
const Field fixedB = Field::u8(4);
const Field minutesField = Field::u16be(5);
const Field daysField = Field::u8(7);
const Field statusField = Field::u8(8);
const Field temperatureField = Field::u8(9);

// The read reply behind the echo and status: [-, limit, -, pages, count, records…].
constexpr int limitAt = 1;
constexpr int pagesAt = 3;
constexpr int countAt = 4;
constexpr int recordsAt = 5;

QString dayText(int days)
{
    static const char *names[] = {"Sun;", "Mon;", "Tues;", "Wed;", "Thur;", "Fri;", "Sat;"};
    QString text;
    for (int bit = 0; bit < 7; ++bit) {
        if (days & (1 << bit))
            text += SchedulePage::tr(names[bit]);
    }
    return text;
}

} // namespace

ScheduleRecord ScheduleRecord::decode(const QByteArray &bytes)
{
    ScheduleRecord record;
    record.unit = unitField.decode(bytes).toInt();
    record.index = indexField.decode(bytes).toInt();
    record.flags = flagsField.decode(bytes).toInt();
    record.minutes = minutesField.decode(bytes).toInt();
    record.days = daysField.decode(bytes).toInt();
    record.status = statusField.decode(bytes).toInt();
    record.temperature = temperatureField.decode(bytes).toInt();
    return record;
}

QByteArray ScheduleRecord::encode() const
{
    QByteArray bytes(size, '\0');
    unitField.encode(bytes, unit);
    indexField.encode(bytes, index);
    flagsField.encode(bytes, flags);
    fixedA.encode(bytes, 1);
    fixedB.encode(bytes, 1);
    minutesField.encode(bytes, minutes);
    daysField.encode(bytes, days);
    statusField.encode(bytes, status);
    temperatureField.encode(bytes, temperature);
    return bytes;
}

SchedulePage::SchedulePage(const ScheduleFormat &scheduleFormat, QWidget *parent)
    : DevicePage(parent)
    , format(scheduleFormat)
{
    nameTabPage(format.className);
    QGridLayout *selectGrid = nullptr;
    QGroupBox *select = buildDeviceSelector(&selectGrid);
    unitCombo = new ThreadComboBox(select);
    unitCombo->setEditable(false);
    unitCombo->setMinimumWidth(200);
    selectGrid->addWidget(new QLabel(tr(qPrintable(format.unitLabel)), select), 1, 0);
    selectGrid->addWidget(unitCombo, 1, 1);
    addSelector(unitCombo);
    connect(unitCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SchedulePage::comboBoxChange);

    auto *listGroup = new QGroupBox(tr("Schedule List Information"), this);
    auto *listLayout = new QVBoxLayout(listGroup);
    table = new ThreadTableWidget(0, format.columns.size(), listGroup);
    QStringList headers;
    for (const QString &column : qAsConst(format.columns))
        headers << tr(qPrintable(column));
    table->setHorizontalHeaderLabels(headers);
    for (int i = 0; i < format.widths.size(); ++i)
        table->setColumnWidth(i, format.widths.at(i));
    listLayout->addWidget(table);
    connect(table, &QTableWidget::itemClicked, this, &SchedulePage::scheduleTableWidgetItemClicked);

    editGroup = new ThreadGroupBox(QString(), this);
    auto *edit = new QVBoxLayout(editGroup);
    enableBox = new ThreadCheckBox(tr("Enable"), editGroup);
    edit->addWidget(enableBox);
    auto *timeGroup = new QGroupBox(tr("Time Point"), editGroup);
    auto *timeRow = new QHBoxLayout(timeGroup);
    hourSpin = new ThreadSpinBox(timeGroup);
    hourSpin->setRange(0, 23);
    minuteSpin = new ThreadSpinBox(timeGroup);
    minuteSpin->setRange(0, 59);
    timeRow->addWidget(new QLabel(tr("Time:"), timeGroup));
    timeRow->addWidget(hourSpin);
    timeRow->addWidget(new QLabel(QStringLiteral(":"), timeGroup));
    timeRow->addWidget(minuteSpin);
    timeRow->addStretch(1);
    edit->addWidget(timeGroup);
    auto *dayGroup = new QGroupBox(tr("Day Of Week"), editGroup);
    auto *dayRow = new QHBoxLayout(dayGroup);
    // Shown Monday first; the bits count from Sunday.
    const char *days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int bit = 0; bit < 7; ++bit)
        dayBoxes[bit] = new ThreadCheckBox(tr(days[bit]), dayGroup);
    for (int bit : {1, 2, 3, 4, 5, 6, 0})
        dayRow->addWidget(dayBoxes[bit]);
    edit->addWidget(dayGroup);
    auto *statusGroup = new QGroupBox(tr("Status"), editGroup);
    auto *statusGrid = new QGridLayout(statusGroup);
    statusCombo = new ThreadComboBox(statusGroup);
    statusCombo->setEditable(false);
    statusCombo->addItems({tr("Off"), tr("On")});
    temperatureEdit = new ThreadLineEdit(statusGroup);
    unitText = new ThreadLabel(statusGroup);
    unitText->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    statusGrid->addWidget(new QLabel(tr(qPrintable(format.statusLabel)), statusGroup), 0, 0);
    statusGrid->addWidget(statusCombo, 0, 1);
    statusGrid->addWidget(new QLabel(tr("Temperature:"), statusGroup), 1, 0);
    statusGrid->addWidget(temperatureEdit, 1, 1);
    statusGrid->addWidget(unitText, 1, 2);
    edit->addWidget(statusGroup);
    connect(temperatureEdit, &QLineEdit::textChanged, this, &SchedulePage::textChanged);
    connect(temperatureEdit, &QLineEdit::editingFinished, this, &SchedulePage::editingFinished);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const struct
    {
        const char *text;
        void (SchedulePage::*slot)();
    } actions[] = {{"Reset", &SchedulePage::pushButtonReset_clicked},
                   {"Add", &SchedulePage::pushButtonAdd_clicked},
                   {"Modify", &SchedulePage::pushButtonModify_clicked},
                   {"Delete", &SchedulePage::pushButtonDelete_clicked}};
    for (const auto &action : actions) {
        auto *button = new QPushButton(tr(action.text), editGroup);
        connect(button, &QPushButton::clicked, this, action.slot);
        buttons->addWidget(button);
    }
    edit->addLayout(buttons);
    edit->addStretch(1);

    auto *left = new QVBoxLayout;
    left->addWidget(select);
    left->addWidget(listGroup, 1);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(left, 1);
    outer->addWidget(editGroup, 1);

    addReadStep([this] { return readUnit(); });
    addReadStep([this] { return readSchedules(); });
    addJob(2, [this] { readSchedules(); });
    addJob(3, [this] { write(Add); });
    addJob(4, [this] { write(Modify); });
    addJob(5, [this] { write(Delete); });
    connect(this, &MyDialog::dlgChanged, this, &SchedulePage::setDlgChanged);
}

SchedulePage::~SchedulePage()
{
    threadStop();
}

void SchedulePage::beforeRead()
{
    fillingDeviceCombo = true;
    const int remembered = unitCombo->currentIndex();
    const int count = format.units(deviceType);
    unitCombo->clear();
    for (int i = 1; i <= count; ++i)
        unitCombo->addItem(tr(qPrintable(format.unitItem)).arg(i));
    unitCombo->setCurrentIndex(remembered >= 0 && remembered < count ? remembered : 0);
    fillingDeviceCombo = false;
}

void SchedulePage::clearFields()
{
    clearPage();
    unitText->setText(QString());
}

void SchedulePage::clearPage()
{
    pushButtonReset_clicked();
    table->QTableWidget::setRowCount(0);
    records.clear();
}

void SchedulePage::comboBoxChange(int index)
{
    if (sender() != unitCombo || fillingDeviceCombo || index < 0 || isThreadRunning())
        return;
    // The unit label keeps what job 1 read: the unit is the device's.
    clearPage();
    startJob(2);
}

void SchedulePage::textChanged(QString text)
{
    if (sender() == temperatureEdit && text.toInt() > 255)
        temperatureEdit->setText(QStringLiteral("255"));
}

void SchedulePage::editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (edit && edit->text().isEmpty())
        edit->setText(tr("0"));
}

void SchedulePage::scheduleTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = item && item->tableWidget() ? item->row() : -1;
    if (row == selectedRow)
        return;
    selectedRow = row;
    showSelectedSchedule();
}

void SchedulePage::pushButtonReset_clicked()
{
    editGroup->setTitle(QString());
    enableBox->setChecked(false);
    hourSpin->setValue(0);
    minuteSpin->setValue(0);
    for (ThreadCheckBox *box : dayBoxes)
        box->setChecked(false);
    statusCombo->setCurrentIndex(-1);
    temperatureEdit->setText(QString());
}

bool SchedulePage::checkPanel(bool needsDay)
{
    const bool day = std::any_of(std::begin(dayBoxes), std::end(dayBoxes),
                                 [](const ThreadCheckBox *box) { return box->isChecked(); });
    if (needsDay && !day) {
        emit signalsMessage(tr("Please select day of week!"), InfoFailure);
        return false;
    }
    if (statusCombo->currentIndex() < 0) {
        emit signalsMessage(tr(qPrintable(format.statusMissing)), InfoFailure);
        return false;
    }
    return true;
}

void SchedulePage::pushButtonAdd_clicked()
{
    if (!checkPanel(true))
        return;
    if (nextFreeScheduleNo() == 0) {
        emit signalsMessage(QStringLiteral("Can not be more than %1 schedules").arg(limit), InfoFailure);
        return;
    }
    if (temperatureEdit->text().isEmpty())
        temperatureEdit->setText(QStringLiteral("0"));
    startJob(3);
}

void SchedulePage::pushButtonModify_clicked()
{
    if (table->QTableWidget::rowCount() == 0) {
        emit signalsMessage(tr("No schedules,please add schedule in the first!"), InfoFailure);
        return;
    }
    if (selectedRow < 0 || selectedRow >= table->QTableWidget::rowCount()) {
        emit signalsMessage(tr("Please select the schedule you want to modify!"), InfoFailure);
        return;
    }
    if (!checkPanel(true))
        return;
    if (temperatureEdit->text().isEmpty())
        temperatureEdit->setText(QStringLiteral("0"));
    startJob(4);
}

void SchedulePage::pushButtonDelete_clicked()
{
    if (table->QTableWidget::rowCount() == 0) {
        emit signalsMessage(tr("No schedules,please add schedule in the first!"), InfoFailure);
        return;
    }
    if (selectedRow < 0 || selectedRow >= table->QTableWidget::rowCount()) {
        emit signalsMessage(tr("Please select the schedule you want to delete!"), InfoFailure);
        return;
    }
    if (!checkPanel(false))
        return;
    if (temperatureEdit->text().isEmpty())
        temperatureEdit->setText(QStringLiteral("0"));
    startJob(5);
}

int SchedulePage::rowNumber(int row) const
{
    const QTableWidgetItem *cell = table->QTableWidget::item(row, 0);
    return cell ? cell->text().toInt() : 0;
}

int SchedulePage::nextFreeScheduleNo() const
{
    const int rows = table->QTableWidget::rowCount();
    if (limit <= rows || limit <= 0)
        return 0;
    for (int number = 1; number <= limit; ++number) {
        bool taken = false;
        for (int row = 0; row < rows && !taken; ++row)
            taken = rowNumber(row) == number;
        if (!taken)
            return number;
    }
    return 0;
}

ScheduleRecord SchedulePage::panelRecord() const
{
    ScheduleRecord record;
    record.unit = qMax(0, unitCombo->currentIndex());
    record.flags = enableBox->isChecked() ? 0x80 : 0x00;
    record.minutes = hourSpin->value() * 60 + minuteSpin->value();
    for (int bit = 0; bit < 7; ++bit) {
        if (dayBoxes[bit]->isChecked())
            record.days |= 1 << bit;
    }
    record.status = qMax(0, statusCombo->currentIndex());
    // Below zero is no temperature the device keeps.
    record.temperature = qBound(0, temperatureEdit->text().toInt(), 255);
    return record;
}

void SchedulePage::captureInputs(int job)
{
    jobUnit = qMax(0, unitCombo->currentIndex());
    jobRecord = panelRecord();
    jobStatusText = statusCombo->currentText();
    if (job == 3)
        jobRecord.index = nextFreeScheduleNo() - 1;
    else if (job == 4 || job == 5)
        jobRecord.index = rowNumber(selectedRow) - 1;
    if (job == 5)
        jobRecord.flags = 0xFF;
}

bool SchedulePage::readUnit()
{
    BusReply reply = call(FloorHeatOps::unit);
    reply.need(5);
    if (!reply.ok()) {
        if (reply.state() == BusReply::NoReply)
            report(format.unitTimeout);
        else
            check(reply, FloorHeatOps::unit);
        return false;
    }
    unitText->setText(reply.byte(4) ? tr("°F") : tr("°C"));
    return true;
}

bool SchedulePage::readSchedules()
{
    const BusOperation read{QStringLiteral("Get Schedule"), 0x2024, QByteArray(1, format.readSub), 2, 0};
    QVector<ScheduleRecord> list;
    int pages = 1;
    int newLimit = -1;
    for (int page = 0; page < pages; ++page) {
        BusReply reply = call(read, QByteArray(1, char(jobUnit)) + char(page));
        const int count = reply.byte(countAt);
        // A reply that claims more records than it carries is no reply to trust.
        if (reply.ok() && (count < 0 || !reply.need(recordsAt + count * ScheduleRecord::size)))
            reply = BusReply(BusReply::TooShort);
        if (!check(reply, read)) {
            QMetaObject::invokeMethod(this, [this, newLimit] { showList({}, newLimit); }, Qt::QueuedConnection);
            return false;
        }
        newLimit = reply.byte(limitAt);
        pages = reply.byte(pagesAt);
        for (int i = 0; i < count; ++i) {
            const ScheduleRecord record =
                ScheduleRecord::decode(reply.content().mid(recordsAt + i * ScheduleRecord::size, ScheduleRecord::size));
            auto same = std::find_if(list.begin(), list.end(), [&record](const ScheduleRecord &known) {
                return known.unit == record.unit && known.index == record.index;
            });
            if (same != list.end())
                *same = record;
            else
                list << record;
        }
    }
    QMetaObject::invokeMethod(this, [this, list, newLimit] { showList(list, newLimit); }, Qt::QueuedConnection);
    return true;
}

void SchedulePage::showList(const QVector<ScheduleRecord> &list, int newLimit)
{
    if (newLimit >= 0)
        limit = newLimit;
    records = list;
    table->QTableWidget::setRowCount(0);
    for (const ScheduleRecord &record : list) {
        if (record.unit == unitCombo->currentIndex())
            addRow(record, record.status ? tr("On") : tr("Off"));
    }
    const int rows = table->QTableWidget::rowCount();
    if (rows > 0) {
        if (selectedRow < 0 || selectedRow >= rows)
            selectedRow = 0;
        table->QTableWidget::selectRow(selectedRow);
    }
    showSelectedSchedule();
}

void SchedulePage::addRow(const ScheduleRecord &record, const QString &statusText)
{
    const int row = table->QTableWidget::rowCount();
    table->QTableWidget::insertRow(row);
    table->QTableWidget::setItem(row, 0, new QTableWidgetItem(QString::number(record.index + 1)));
    setRow(row, record, statusText);
}

void SchedulePage::setRow(int row, const ScheduleRecord &record, const QString &statusText)
{
    const QString cells[] = {record.flags & 0x80 ? tr("Enable") : tr("Disable"),
                             QString::asprintf("%02d:%02d", record.minutes / 60, record.minutes % 60),
                             dayText(record.days), statusText, QString::number(record.temperature)};
    for (int column = 1; column <= 5; ++column)
        table->QTableWidget::setItem(row, column, new QTableWidgetItem(cells[column - 1]));
}

void SchedulePage::showSelectedSchedule()
{
    pushButtonReset_clicked();
    const int rows = table->QTableWidget::rowCount();
    if (rows == 0 || selectedRow < 0 || selectedRow >= rows)
        return;
    const int number = rowNumber(selectedRow);
    editGroup->setTitle(tr("Schedule %1").arg(number));
    for (const ScheduleRecord &record : qAsConst(records)) {
        if (record.unit != unitCombo->currentIndex() || record.index != number - 1)
            continue;
        enableBox->setChecked(record.flags & 0x80);
        hourSpin->setValue(record.minutes / 60);
        minuteSpin->setValue(record.minutes % 60);
        for (int bit = 0; bit < 7; ++bit)
            dayBoxes[bit]->setChecked(record.days & (1 << bit));
        statusCombo->setCurrentIndex(record.status ? 1 : 0);
        temperatureEdit->setText(QString::number(record.temperature));
        return;
    }
}

BusOperation SchedulePage::writeOperation(Write kind) const
{
    static const char *names[] = {"Add Schedule", "Modify Schedule", "Delete Schedule"};
    QByteArray lead(1, format.writeSub);
    lead += QByteArray::fromHex("000101");
    return BusOperation{QString::fromLatin1(names[kind]), 0x2024, lead, 2, 0};
}

void SchedulePage::write(Write kind)
{
    const BusOperation operation = writeOperation(kind);
    const ScheduleRecord record = jobRecord;
    if (!check(call(operation, record.encode()), operation))
        return;
    const QString statusText = jobStatusText;
    QMetaObject::invokeMethod(this, [this, kind, record, statusText] {
        auto same = std::find_if(records.begin(), records.end(), [&record](const ScheduleRecord &known) {
            return known.unit == record.unit && known.index == record.index;
        });
        switch (kind) {
        case Add:
            records << record;
            addRow(record, statusText);
            selectedRow = table->QTableWidget::rowCount() - 1;
            table->QTableWidget::selectRow(selectedRow);
            editGroup->setTitle(tr("Schedule %1").arg(record.index + 1));
            break;
        case Modify:
            if (same != records.end())
                *same = record;
            setRow(selectedRow, record, statusText);
            break;
        case Delete:
            if (same != records.end())
                records.erase(same);
            table->QTableWidget::removeRow(selectedRow);
            --selectedRow;
            if (table->QTableWidget::rowCount() > 0) {
                selectedRow = qMax(0, selectedRow);
                table->QTableWidget::selectRow(selectedRow);
            }
            showSelectedSchedule();
            break;
        }
        emit signalsMessage(QStringLiteral("Success!"), InfoSuccess);
    }, Qt::QueuedConnection);
}
