#include "meterparametertemplate0.h"

#include "meterwidgets.h"
#include "multilistctrl.h"
#include "threadwidgetcall.h"
#include "threadwidgets.h"
#include "timeoperations.h"
#include "timerecords.h"
#include "utilities.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QPieSeries>

#include <cstring>

using namespace QtCharts;

namespace MeterRecords {

namespace {

double floatAt(const QByteArray &bytes, int offset)
{
    quint32 bits = 0;
    for (int i = 0; i < 4; ++i)
        bits = bits << 8 | uchar(bytes.at(offset + i));
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return double(value);
}

} // namespace

QVector<double> counters(const QByteArray &content)
{
    QVector<double> values;
    for (int i = 0; i < 5 && 4 * i + 4 <= content.size(); ++i)
        values << floatAt(content, 4 * i);
    return values;
}

QVector<double> consumption(const QVector<double> &a, const QVector<double> &b)
{
    QVector<double> values;
    for (int i = 0; i < 5; ++i)
        values << a.value(i) - b.value(i);
    return values;
}

QVector<QPair<QString, QString>> tariffRows(const QByteArray &content, const QString &none)
{
    QVector<QPair<QString, QString>> rows;
    for (int i = 0; i < 10 && 3 * i + 3 <= content.size(); ++i) {
        const int type = uchar(content.at(3 * i));
        rows << qMakePair(type == 0 ? none : QStringLiteral("T%1").arg(type),
                          QStringLiteral("%1:%2").arg(uchar(content.at(3 * i + 1))).arg(uchar(content.at(3 * i + 2))));
    }
    return rows;
}

QByteArray tariffRecord(const QVector<QPair<QString, QString>> &rows, const QString &none, const QByteArray &asRead)
{
    const QVector<QPair<QString, QString>> shown = tariffRows(asRead, none);
    QByteArray record;
    for (int i = 0; i < rows.size(); ++i) {
        const auto &row = rows.at(i);
        if (i < shown.size() && row == shown.at(i)) {
            record += asRead.mid(3 * i, 3);
            continue;
        }
        const QString &type = row.first;
        // "T" and the tariff's number (a number no choice offers as well).
        record += char(type == none || type.isEmpty() ? 0 : qBound(0, type.mid(1).toInt(), 255));
        const QStringList parts = row.second.split(QLatin1Char(':'));
        record += char(parts.value(0).trimmed().toInt() & 0xFF);
        record += char(parts.value(1).trimmed().toInt() & 0xFF);
    }
    return record;
}

QString weekdayName(const QDate &date)
{
    return MeterWidgets::weekdayName(date);
}

} // namespace MeterRecords

using namespace MeterRecords;

namespace {

QString monthTitle(const QDate &month)
{
    return MeterWidgets::monthTitle(month);
}

} // namespace

MeterParameterTemplate0::MeterParameterTemplate0(QWidget *parent)
    : DevicePage(parent)
    , chartMonth(QDate::currentDate())
{
    nameTabPage("MeterParameterTemplate0");
    leftColumn = new QVBoxLayout;
    leftColumn->setSpacing(20);
    leftColumn->addWidget(buildDeviceSelector());

    auto value = [](int offset) { return Field::f32be(offset).shownAs(EditorKind::Label).format(QStringLiteral("%.1f")); };
    addBlock(Block(tr("Basic Information"), MeterOps::readBasic)
                 .caption(0, 0, tr("Line to Neutral Voltage:")).cell(0, 1, value(0)).caption(0, 2, tr("(V)"))
                 .caption(0, 3, tr("Current:")).cell(0, 4, value(4)).caption(0, 5, tr("(A)"))
                 .caption(1, 0, tr("Active Power:")).cell(1, 1, value(8)).caption(1, 2, tr("(W)"))
                 .caption(1, 3, tr("Apparent Power:")).cell(1, 4, value(12)).caption(1, 5, tr("(W)"))
                 .caption(2, 0, tr("Reactive Power:")).cell(2, 1, value(16)).caption(2, 2, tr("(W)"))
                 .caption(2, 3, tr("Power Factor:")).cell(2, 4, value(20))
                 .caption(3, 0, tr("Phase Angle:")).cell(3, 1, value(24))
                 .caption(3, 3, tr("Frequency:")).cell(3, 4, value(28)).caption(3, 5, tr("(HZ)")));

    // The clock: the date in its own editor, the time in the record's fields;
    // a save adds the weekday. Date bytes that name no day are said as read
    // until the date is touched.
    weekdayLabel = new ThreadLabel(this);
    weekdayLabel->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    clock = &addBlock(
        Block(tr("Date Time Of Logic Module"), TimeOps::readTime, TimeOps::writeTime, 3)
            .caption(0, 0, tr("Date:")).caption(1, 0, tr("Time:"))
            .cell(0, 1, TimeRecords::clockDay().noDaySaidAsRead())
            .cell(1, 1, Field::u8(3).range(0, 23).shownAs(EditorKind::Spin)).caption(1, 2, QStringLiteral(":"))
            .cell(1, 3, Field::u8(4).range(0, 59).shownAs(EditorKind::Spin)).caption(1, 4, QStringLiteral(":"))
            .cell(1, 5, Field::u8(5).range(0, 59).shownAs(EditorKind::Spin)).caption(1, 6, tr("(hh:mm:ss)"))
            .readButton(tr("Refresh"), 2)
            .onShown([this](const QByteArray &record) {
                const QDate date = TimeRecords::clockDay().decode(record).toDate();
                chartMonth = date;
                // The editor reports only a change: a read of the date it
                // already holds names the weekday the refresh emptied, too.
                weekdayLabel->setText(weekdayName(date));
            })
            .onCleared([this] { weekdayLabel->setText(QString()); })
            .onCapture(TimeRecords::putWeekday));
    dateEdit = clock->widgetAs<ThreadDateEdit>(0);
    clock->grid()->removeWidget(dateEdit);
    clock->grid()->addWidget(dateEdit, 0, 1, 1, 3);
    clock->grid()->addWidget(weekdayLabel, 0, 4, 1, 3);
    getPcTime = new QPushButton(tr("Get PC Time"), clock->group());
    auto *clockButtons = new QHBoxLayout;
    clockButtons->addWidget(getPcTime);
    clockButtons->addWidget(clock->readButtonWidget());
    clockButtons->addWidget(clock->saveButton());
    clockButtons->addStretch(1);
    clock->grid()->addLayout(clockButtons, 2, 0, 1, 8);
    clock->grid()->setRowStretch(3, 1);

    // Any non-zero flag is on; a flag the user turns goes out as 1 or 0.
    addBlock(Block(tr("Broadcasting Time"), TimeOps::readBroadcast, TimeOps::writeBroadcast, 4)
                 .field(tr("Broadcasting Time"), Field::flag(0).shownAs(EditorKind::Check)));

    auto *energy = new QGroupBox(tr("Energy Consumption"), this);
    auto *energyLayout = new QVBoxLayout(energy);
    chartView = MeterWidgets::consumptionChart(energy, &pie, chartMonth);
    energyLayout->addWidget(chartView);
    leftColumn->addWidget(energy, 1);

    auto *tariff = new QGroupBox(tr("Tariff"), this);
    auto *tariffGrid = new QGridLayout(tariff);
    tariffSave = new QPushButton(tr("Save"), tariff);
    tariffTable = MeterWidgets::tariffTable(tariff, 150);
    tariffGrid->addWidget(tariffSave, 0, 0, Qt::AlignRight);
    tariffGrid->addWidget(tariffTable, 1, 0);
    tariffGrid->setRowStretch(1, 1);
    addTable(tariffTable);

    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(leftColumn, 1);
    outer->addWidget(tariff, 1);

    addReadStep([this] { return readEnergyConsumption(); });
    addReadStep([this] { return readTariff(); });
    addJob(5, [this] { saveTariff(); });

    connect(this, &MyDialog::dlgChanged, this, &MeterParameterTemplate0::setDlgChanged);
    connect(dateEdit, &QDateEdit::userDateChanged, this, &MeterParameterTemplate0::userDateChanged);
    connect(getPcTime, &QPushButton::clicked, this, &MeterParameterTemplate0::pushButtonGetPCTime_clicked);
    connect(tariffSave, &QPushButton::clicked, this, &MeterParameterTemplate0::pushButtonTariff_clicked);
    connect(tariffTable, &QTableWidget::itemClicked, this, &MeterParameterTemplate0::tariffTableWidgetItemClicked);
}

void MeterParameterTemplate0::placeGroup(QGroupBox *group, Column column)
{
    Q_UNUSED(column)
    leftColumn->addWidget(group);
}

void MeterParameterTemplate0::userDateChanged(QDate date)
{
    weekdayLabel->setText(weekdayName(date));
}

void MeterParameterTemplate0::pushButtonGetPCTime_clicked()
{
    // An unread clock takes no PC time: its editors stay blank, as its
    // Save is refused.
    if (pressWaitsForJob(sender()))
        return;
    if (!clock->isRead()) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QVariant parts[] = {now.date(), now.time().hour(), now.time().minute(), now.time().second()};
    // The user's own edit of the clock: the Save sends what it shows.
    for (int i = 0; i < 4; ++i)
        clock->editor(i)->setForUser(parts[i]);
}

void MeterParameterTemplate0::tariffTableWidgetItemClicked(QTableWidgetItem *item)
{
    MeterWidgets::editTariffRow(tariffTable, editedRow, item && item->tableWidget() ? item->row() : -1);
}

void MeterParameterTemplate0::pushButtonTariff_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    if (!MeterWidgets::commitEditedRow(tariffTable, editedRow)) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    startSaveJob(5);
}

void MeterParameterTemplate0::clearFields()
{
    weekdayLabel->setText(QString());
    chartMonth = QDate::currentDate();
    resetChart(chartMonth);
    MeterWidgets::emptyTariffTable(tariffTable, editedRow);
}

void MeterParameterTemplate0::captureInputs(int job)
{
    Q_UNUSED(job)
    jobRows = MeterWidgets::tariffTexts(tariffTable);
}

void MeterParameterTemplate0::resetChart(const QDate &month)
{
    MeterWidgets::resetChart(chartView, pie, month);
}

void MeterParameterTemplate0::showConsumption(const QString &title, const QVector<double> &values)
{
    MeterWidgets::showConsumption(chartView, pie, title, values);
}

bool MeterParameterTemplate0::readEnergyConsumption()
{
    const QDate month = chartMonth;
    QMetaObject::invokeMethod(this, [this, month] { resetChart(month); }, Qt::QueuedConnection);
    const BusReply a = call(MeterOps::readCountersA);
    if (!check(a, MeterOps::readCountersA))
        return false;
    const BusReply b = call(MeterOps::readCountersB);
    if (!check(b, MeterOps::readCountersB))
        return false;
    const QVector<double> values = consumption(counters(a.content()), counters(b.content()));
    const QString title = QString::asprintf(qPrintable(tr("%04d-%02d Energy Consumption (Total:%.2f KWH)")),
                                            month.year(), month.month(), values.at(0));
    const QVector<double> slices = values.mid(1);
    QMetaObject::invokeMethod(this, [this, title, slices] { showConsumption(title, slices); }, Qt::QueuedConnection);
    return true;
}

bool MeterParameterTemplate0::readTariff()
{
    QMetaObject::invokeMethod(this, [this] {
        MeterWidgets::emptyTariffTable(tariffTable, editedRow);
    }, Qt::QueuedConnection);
    const BusReply reply = call(MeterOps::readTariff);
    if (!check(reply, MeterOps::readTariff))
        return false;
    tariffHeld = reply.content().left(tariffBytes);
    const QVector<QPair<QString, QString>> rows = tariffRows(tariffHeld, tr("NC"));
    QMetaObject::invokeMethod(this, [this, rows] { MeterWidgets::fillTariffTable(tariffTable, rows); },
                              Qt::QueuedConnection);
    return true;
}

void MeterParameterTemplate0::saveTariff()
{
    const QByteArray record = tariffRecord(jobRows, tr("NC"), tariffHeld);
    if (!check(call(MeterOps::writeTariff, record), MeterOps::writeTariff))
        return;
    tariffHeld = record;
    report(QStringLiteral("Success!"), InfoSuccess);
}
