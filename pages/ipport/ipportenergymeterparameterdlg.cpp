#include "ipportenergymeterparameterdlg.h"

#include "choicereach.h"
#include "globals.h"
#include "ipportmeterops.h"
#include "meterwidgets.h"
#include "multilistctrl.h"
#include "spinreach.h"
#include "threadwidgetcall.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScroller>
#include <QTimer>
#include <QVBoxLayout>
#include <QtCharts/QChartView>
#include <QtCharts/QPieSeries>

#include <cmath>

using namespace IpPortMeter;

IPPortEnergyMeterParameterDlg::IPPortEnergyMeterParameterDlg(QWidget *parent)
    : DevicePage(parent)
    , meterDate(QDate::currentDate())
{
    setObjectName(QStringLiteral("IPPortEnergyMeterParameterDlg"));
    setWindowTitle(tr("Energy Meter Parameters"));
    setMinimumSize(qMin(availableScreenWidth, 1280), qMin(availableScreenHeight, 728));
    setWindowState(Qt::WindowMaximized);
    const QPalette valuePalette = textPaletteForBackground(palette().color(QPalette::Base), 0);
    auto valueLabel = [&valuePalette](QWidget *parent) {
        auto *label = new ThreadLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->QLabel::setPalette(valuePalette);
        return label;
    };

    auto *select = new QGroupBox(tr("Select Devices"), this);
    auto *selectGrid = new QGridLayout(select);
    comboBoxEnergyMeter = new ThreadComboBox(select);
    comboBoxEnergyMeter->setMinimumWidth(200);
    comboBoxEnergyMeter->addItems({tr("Energy Meter 1"), tr("Energy Meter 2")});
    selectGrid->addWidget(new QLabel(tr("Energy Meter CH NO:"), select), 0, 0);
    selectGrid->addWidget(comboBoxEnergyMeter, 0, 1);
    // The page shows one meter's read: the meter cannot change under a job.
    // A meter is read whole with the dialog's read.
    declareSelector(comboBoxEnergyMeter, [this] { return deviceReadWell(); }, [this](int) { refresh(); });
    selectGrid->setColumnStretch(2, 1);

    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    QScroller::grabGesture(scroll->viewport(), QScroller::TouchGesture);
    auto *basic = new QGroupBox(tr("Basic Information"), scroll);
    auto *basicGrid = new QGridLayout(basic);
    for (int n = 0; n < 30; ++n) {
        basicGrid->addWidget(new QLabel(tr(measurements[n].caption), basic), n / 2, 2 * (n % 2));
        labelValue[size_t(n)] = valueLabel(basic);
        basicGrid->addWidget(labelValue[size_t(n)], n / 2, 2 * (n % 2) + 1);
    }
    basicGrid->setRowStretch(15, 1);
    scroll->setWidget(basic);

    // The clock is the meter's record: a read that failed empties it and its
    // fields take no input, and its Save is refused until it is read again.
    // The date and time are the record's fields; the weekday goes out with
    // the date the user set, else as read.
    labelWeekday = valueLabel(this);
    const auto spin = [](Field field) { return field.shownAs(EditorKind::Spin); };
    // The measurements come first, then the clock.
    addReadStep([this] { return readBasicInformation(); });
    clock = &addBlock(
        Block(tr("Date Time Of Logic Module"), keyedOperation(ReadClock), keyedOperation(WriteClock), ClockWriteJob)
            .keyedBy([this] { return QByteArray(1, char(qMax(0, comboBoxEnergyMeter->currentIndex()))); })
            .keyLeads()
            .length(clockRecordBytes)
            .readButton(tr("Refresh"), ClockReadJob)
            .caption(0, 0, tr("Date:"))
            .caption(1, 0, tr("Time:"))
            .cell(0, 1, clockDate)
            .cell(1, 1, spin(clockHour))
            .caption(1, 2, QStringLiteral(":"))
            .cell(1, 3, spin(clockMinute))
            .caption(1, 4, QStringLiteral(":"))
            .cell(1, 5, spin(clockSecond))
            .caption(1, 6, tr("(hh:mm:ss)"))
            .onShown([this](const QByteArray &record) {
                const QDate date = clockOf(record).date();
                const uchar weekday = record.size() > clockWeekday.offset() ? uchar(record.at(clockWeekday.offset())) : 0;
                inputs.meterDate = date;
                for (QWidget *shown : clockEditors())
                    ThreadWidgetCall::post(shown, [shown] { shown->setEnabled(true); });
                QMetaObject::invokeMethod(this, [this, date, weekday] {
                    meterDate = date;
                    // Untouched, the weekday goes as its byte read (whatever
                    // day the date falls on): the label tells that byte.
                    weekdayRead = weekday;
                    showWeekday();
                }, Qt::QueuedConnection);
            })
            .onCleared([this] { clearClock(); })
            .onCapture([this](QByteArray &record) {
                // The record held after a save ends with the 0x20 sent. Left
                // alone, the weekday goes back as the meter holds it.
                record = record.left(clockRecordBytes);
                if (clock->editor(0)->touched())
                    putClockDate(record, clock->editor(0)->value().toDate());
                record += clockEnd;
            }));
    dateEdit = clock->widgetAs<ThreadDateEdit>(0);
    spinBoxHour = clock->widgetAs<ThreadSpinBox>(1);
    spinBoxMinute = clock->widgetAs<ThreadSpinBox>(2);
    spinBoxSecond = clock->widgetAs<ThreadSpinBox>(3);
    QGridLayout *clockGrid = clock->grid();
    clockGrid->removeWidget(dateEdit);
    clockGrid->addWidget(dateEdit, 0, 1, 1, 3);
    clockGrid->addWidget(labelWeekday, 0, 4, 1, 3);
    auto *clockButtons = new QHBoxLayout;
    auto *getPcTime = new QPushButton(tr("Get PC Time"), clock->group());
    for (QPushButton *button : {clock->readButtonWidget(), clock->saveButton()})
        clockGrid->removeWidget(button);
    clockButtons->addWidget(getPcTime);
    clockButtons->addWidget(clock->readButtonWidget());
    clockButtons->addWidget(clock->saveButton());
    clockGrid->addLayout(clockButtons, 2, 0, 1, 7);
    clearClock();

    auto *system = new QGroupBox(tr("System Type And Blackit Time"), this);
    auto *systemGrid = new QGridLayout(system);
    comboBoxSystemType = new ThreadComboBox(system);
    for (int i = 0; i < 4; ++i)
        comboBoxSystemType->addItem(systemTypeText(i));
    auto *saveSystem = new QPushButton(tr("Save"), system);
    lineEditBacklight = new ThreadLineEdit(system);
    systemTypeHeld.bind(comboBoxSystemType);
    backlightHeld.bind(lineEditBacklight);
    // Both show the meter's read: no input until it came whole.
    keepEditorsUntilRead({comboBoxSystemType, lineEditBacklight},
                         [this] { return systemTypeHeld.isRead() && backlightHeld.isRead(); });
    lineEditBacklight->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    auto *minutes = new QLabel(tr("(minutes)"), system);
    minutes->setPalette(valuePalette);
    auto *note = new QLabel(tr("(0 is always on,121 is always off)"), system);
    note->setPalette(textPaletteRed);
    systemGrid->addWidget(new QLabel(tr("System Type:"), system), 0, 0);
    systemGrid->addWidget(comboBoxSystemType, 0, 1);
    systemGrid->addWidget(saveSystem, 0, 3, Qt::AlignRight);
    systemGrid->addWidget(new QLabel(tr("Black Light Time:"), system), 1, 0);
    systemGrid->addWidget(lineEditBacklight, 1, 1);
    systemGrid->addWidget(minutes, 1, 2);
    systemGrid->addWidget(note, 2, 0, 1, 3);

    auto *energy = new QGroupBox(tr("Energy Consumption"), this);
    auto *energyLayout = new QVBoxLayout(energy);
    chartView = MeterWidgets::consumptionChart(energy, &pie, meterDate);
    energyLayout->addWidget(chartView);
    auto *tariff = new QGroupBox(tr("Tariff"), this);
    auto *tariffLayout = new QVBoxLayout(tariff);
    auto *saveTariff = new QPushButton(tr("Save"), tariff);
    tariffTable = MeterWidgets::tariffTable(tariff, 100);
    tariffLayout->addWidget(saveTariff, 0, Qt::AlignRight);
    tariffLayout->addWidget(tariffTable);
    addTable(tariffTable);

    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(select, 0, 0);
    left->addWidget(scroll, 1, 0);
    left->addWidget(clock->group(), 2, 0);
    left->addWidget(system, 3, 0);
    left->setRowStretch(4, 1);
    auto *right = new QVBoxLayout;
    right->setSpacing(20);
    right->addWidget(energy, 1);
    right->addWidget(tariff, 1);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(left, 1);
    outer->addLayout(right, 1);

    addReadStep([this] { return readSystemTypeAndBlackitTime(); });
    addReadStep([this] { return readEnergyConsumption(); });
    addReadStep([this] { return readTariff(); });
    addJob(SystemTypeJob, [this] { write(WriteSystemType, inputs.data); });
    addJob(TariffJob, [this] { write(WriteTariff, inputs.data); });

    connect(getPcTime, &QPushButton::clicked, this, &IPPortEnergyMeterParameterDlg::pushButtonGetPCTime_clicked);
    connect(saveSystem, &QPushButton::clicked, this,
            &IPPortEnergyMeterParameterDlg::pushButtonSystemTypeAndBlackitTime_clicked);
    connect(saveTariff, &QPushButton::clicked, this, &IPPortEnergyMeterParameterDlg::pushButtonTariff_clicked);
    connect(tariffTable, &QTableWidget::itemClicked, this,
            &IPPortEnergyMeterParameterDlg::tariffTableWidgetItemClicked);
    connect(dateEdit, &QDateEdit::dateChanged, this, &IPPortEnergyMeterParameterDlg::userDateChanged);
    connect(lineEditBacklight, &QLineEdit::textChanged, this, &IPPortEnergyMeterParameterDlg::textChanged);
    connect(lineEditBacklight, &QLineEdit::editingFinished, this, &IPPortEnergyMeterParameterDlg::editingFinished);
    connect(this, &MyDialog::dlgChanged, this, &IPPortEnergyMeterParameterDlg::setDlgChanged);
}

void IPPortEnergyMeterParameterDlg::initDevice()
{
    {
        const SelectorFill fill(this);
        comboBoxEnergyMeter->setCurrentIndex(qBound(0, meterIndex, 1));
    }
    refresh();
}

void IPPortEnergyMeterParameterDlg::setDlgChanged()
{
}

void IPPortEnergyMeterParameterDlg::clearFields()
{
    for (ThreadLabel *label : labelValue)
        label->QLabel::setText(QString());
    labelWeekday->QLabel::setText(QString());
    meterDate = QDate::currentDate();
    ChoiceReach::showRead(comboBoxSystemType, -1, QString());
    systemTypeHeld.clear();
    backlightHeld.clear();
    readSystemBytes.clear();
    lineEditBacklight->QLineEdit::setText(QString());
    MeterWidgets::resetChart(chartView, pie, meterDate);
    MeterWidgets::emptyTariffTable(tariffTable, editedRow);
}

void IPPortEnergyMeterParameterDlg::clearClock()
{
    for (ThreadSpinBox *spin : {spinBoxHour, spinBoxMinute, spinBoxSecond})
        spin->QSpinBox::setValue(0);
    for (QWidget *editor : clockEditors())
        editor->setEnabled(false);
    labelWeekday->QLabel::setText(QString());
    weekdayRead = -1;
}

QVector<QWidget *> IPPortEnergyMeterParameterDlg::clockEditors() const
{
    return {dateEdit, spinBoxHour, spinBoxMinute, spinBoxSecond};
}

void IPPortEnergyMeterParameterDlg::pushButtonGetPCTime_clicked()
{
    // An unread clock takes no PC time: its editors stay blank, as its Save
    // is refused.
    if (pressWaitsForJob(sender()))
        return;
    if (!heldForShownKey(*clock)) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    // The user's own edit of the clock: the Save sends what it shows.
    const QDateTime now = QDateTime::currentDateTime();
    const QVariant parts[4] = {now.date(), now.time().hour(), now.time().minute(), now.time().second()};
    for (int i = 0; i < 4; ++i)
        clock->editor(i)->setForUser(parts[i]);
}

// The user's mark comes with the events of the change, before or after its
// signal: the label is told now and again once they are handled.
void IPPortEnergyMeterParameterDlg::userDateChanged(QDate)
{
    showWeekday();
    QTimer::singleShot(0, this, [this] { showWeekday(); });
}

// The weekday that goes: the date's own once the user touched the date,
// else the byte read.
void IPPortEnergyMeterParameterDlg::showWeekday()
{
    if (clock->editor(0)->touched())
        labelWeekday->QLabel::setText(MeterWidgets::weekdayName(dateEdit->date()));
    else if (weekdayRead >= 0)
        labelWeekday->QLabel::setText(MeterWidgets::weekdayOfByte(uchar(weekdayRead)));
}

// Above 121 becomes 121 as the user types; a read is shown as it came (and
// goes as read) until the user's first edit.
void IPPortEnergyMeterParameterDlg::textChanged(QString)
{
    if (!SpinReach::showsRead(lineEditBacklight) && lineEditBacklight->text().toDouble() > 121.0)
        lineEditBacklight->QLineEdit::setText(QStringLiteral("121"));
}

void IPPortEnergyMeterParameterDlg::editingFinished()
{
    if (lineEditBacklight->text().isEmpty() && !SpinReach::showsRead(lineEditBacklight))
        lineEditBacklight->QLineEdit::setText(QStringLiteral("0"));
}

void IPPortEnergyMeterParameterDlg::pushButtonSystemTypeAndBlackitTime_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    // A type picked after a failed read would overwrite a record never seen.
    if (!systemTypeHeld.isRead()) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    if (comboBoxSystemType->currentIndex() < 0 && !ChoiceReach::saysAsRead(comboBoxSystemType)) {
        emit signalsMessage(tr("Please select system type!"), InfoFailure);
        return;
    }
    startSaveJob(SystemTypeJob);
}

void IPPortEnergyMeterParameterDlg::tariffTableWidgetItemClicked(QTableWidgetItem *item)
{
    MeterWidgets::editTariffRow(tariffTable, editedRow, item && item->tableWidget() ? item->row() : -1);
}

void IPPortEnergyMeterParameterDlg::pushButtonTariff_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    if (!MeterWidgets::commitEditedRow(tariffTable, editedRow)) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    startSaveJob(TariffJob);
}

void IPPortEnergyMeterParameterDlg::captureInputs(int job)
{
    inputs.meter = qMax(0, comboBoxEnergyMeter->currentIndex());
    inputs.meterDate = meterDate;
    inputs.data.clear();
    if (job == SystemTypeJob) {
        inputs.systemTypeShown = comboBoxSystemType->currentIndex();
        inputs.data = systemTypeHeld.out(float32be(float(inputs.systemTypeShown + 1)));
        // The reserved word goes back as read; so does the backlight while the user left it alone.
        inputs.data += readSystemBytes.size() == systemTypeBytes ? readSystemBytes.mid(reservedAt, 4) : QByteArray(4, 0);
        inputs.data += backlightHeld.out(float32be(float(lineEditBacklight->text().toDouble())));
        inputs.systemTypeSerial = systemTypeHeld.serial();
        inputs.backlightSerial = backlightHeld.serial();
    } else if (job == TariffJob) {
        QVector<QPair<bool, bool>> edited;
        for (int row = 0; row < tariffTable->rowCount(); ++row)
            edited << qMakePair(tariffTable->cellEdited(row, 1), tariffTable->cellEdited(row, 2));
        inputs.data = tariffRecords(MeterWidgets::tariffTexts(tariffTable), tr("NC"), tariffHeld, edited);
    }
}

// ---------------------------------------------------------------------------
// Jobs (worker thread)

BusReply IPPortEnergyMeterParameterDlg::meterCall(int sub, const QByteArray &data)
{
    const BusOperation op = operation(sub);
    const BusReply reply = call(op, request(inputs.meter, sub, data));
    check(reply, op);
    return reply;
}

bool IPPortEnergyMeterParameterDlg::readBasicInformation()
{
    const BusReply reply = meterCall(BasicInformation);
    if (!reply.ok())
        return false;
    for (int n = 0; n < 30; ++n)
        labelValue[size_t(n)]->setText(
            QString::asprintf(measurements[n].format, double(float32At(reply.content(), 4 * measurements[n].value))));
    return true;
}

bool IPPortEnergyMeterParameterDlg::readSystemTypeAndBlackitTime()
{
    const BusReply reply = meterCall(ReadSystemType);
    if (!reply.ok())
        return false;
    const QByteArray bytes = reply.content().left(systemTypeBytes);
    // The meter's floats may hold any value: only one in range becomes a
    // number (a cast of one past int's range is undefined).
    const double typeValue = systemType.decode(bytes).toDouble();
    const QString text = QString::number(std::trunc(backlight.decode(bytes).toDouble()) + 0.0, 'f', 0);
    readSystemBytes = bytes;
    // Types 1 to 4 are the items; any other float is said as read, and goes
    // as read until the user picks an item.
    const bool named = typeValue >= 1 && typeValue <= 4 && typeValue == std::trunc(typeValue);
    ChoiceReach::showRead(comboBoxSystemType, named ? int(typeValue) - 1 : -1, QString::number(typeValue));
    SpinReach::showRead(lineEditBacklight, text, [this] { textChanged(QString()); });
    const QByteArray backlightBytes = bytes.mid(backlight.offset(), 4);
    QMetaObject::invokeMethod(this, [this, bytes, backlightBytes] {
        systemTypeHeld.read(bytes.left(4));
        backlightHeld.read(backlightBytes);
    }, Qt::QueuedConnection);
    return true;
}

bool IPPortEnergyMeterParameterDlg::readEnergyConsumption()
{
    const QDate month = inputs.meterDate;
    QMetaObject::invokeMethod(this, [this, month] { MeterWidgets::resetChart(chartView, pie, month); },
                              Qt::QueuedConnection);
    const BusReply a = meterCall(TotalsA);
    if (!a.ok())
        return false;
    const BusReply b = meterCall(TotalsB);
    if (!b.ok())
        return false;
    QVector<double> values;
    for (int i = 0; i < 5; ++i)
        values << double(float32At(a.content(), 4 * i)) - double(float32At(b.content(), 4 * i));
    const QString title = QString::asprintf(qPrintable(tr("%04d-%02d Energy Consumption (Total:%.2f KWH)")),
                                            month.year(), month.month(), values.at(0));
    const QVector<double> slices = values.mid(1);
    QMetaObject::invokeMethod(this, [this, title, slices] { MeterWidgets::showConsumption(chartView, pie, title, slices); },
                              Qt::QueuedConnection);
    return true;
}

bool IPPortEnergyMeterParameterDlg::readTariff()
{
    QMetaObject::invokeMethod(this, [this] {
        MeterWidgets::emptyTariffTable(tariffTable, editedRow);
    }, Qt::QueuedConnection);
    const BusReply reply = meterCall(ReadTariff);
    if (!reply.ok())
        return false;
    const auto rows = tariffRows(reply.content(), tr("NC"));
    tariffHeld = reply.content().left(tariffCount * tariffRecordBytes);
    QMetaObject::invokeMethod(this, [this, rows] { MeterWidgets::fillTariffTable(tariffTable, rows); },
                              Qt::QueuedConnection);
    return true;
}

void IPPortEnergyMeterParameterDlg::write(int sub, const QByteArray &data)
{
    if (!meterCall(sub, data).ok())
        return;
    // The tariffs written are what the next save compares with.
    if (sub == WriteTariff) {
        tariffHeld = data;
        QMetaObject::invokeMethod(this, [this] { tariffTable->clearEdited(); }, Qt::QueuedConnection);
    }
    if (sub == WriteSystemType) {
        const quint64 typeSerial = inputs.systemTypeSerial;
        const quint64 backlightSerial = inputs.backlightSerial;
        const QByteArray backlightBytes = data.mid(8, 4);
        QMetaObject::invokeMethod(this, [this, data, typeSerial, backlightBytes, backlightSerial] {
            systemTypeHeld.saved(data.left(4), typeSerial);
            backlightHeld.saved(backlightBytes, backlightSerial);
        }, Qt::QueuedConnection);
    }
    report(QStringLiteral("Success!"), InfoSuccess);
}
