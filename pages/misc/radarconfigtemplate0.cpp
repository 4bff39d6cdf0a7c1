/*
 * Configures a radar module through commands sent to the device and shows its live target reports.
 * Reads run as jobs that fill the widgets and then hand the raw answers to the GUI thread, where
 * they are held as the base for the next save. A Save press captures the user's edits over those
 * held bytes, and the job sends only that capture. Separately, a timer started by beforeRead sends
 * keep-alive packets, and incoming datagrams that parse as reports update the target fields and
 * the energy bars. The save buttons refuse to run until the matching read has delivered its data.
 */
#include "radarconfigtemplate0.h"

#include "broadcastsocket.h"
#include "byteedits.h"
#include "editlistctrl.h"
#include "globals.h"
#include "sliderreadout.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"
#include "utilities.h"
#include "wholelistrows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QVBoxLayout>
#include <algorithm>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

using namespace QtCharts;
using namespace RadarTunnel;

namespace {

// Numbers start at 2 because 1 is the whole read built with addReadStep, which appears as a plain
// 1 where the groups are held during jobs.
constexpr int factoryResetJob = 2;
constexpr int basicReadJob = 3;
constexpr int basicSaveJob = 4;
constexpr int advancedReadJob = 5;
constexpr int advancedSaveJob = 6;

// Also passed to SliderReadout as its formatter, so slider labels and report distances read alike.
QString metres(int gates)
{
    return QString::asprintf("%.2f(m)", gates * metresPerGate);
}

// One title per gate in steps of 0.75, used for the table header and for the bar categories of
// both charts. The number of titles has to match gateCount, since the table gets 1 + gateCount
// columns and its first title is left empty.
QStringList gateTitles()
{
    return {QStringLiteral("0.75(m)"), QStringLiteral("1.5(m)"), QStringLiteral("2.25(m)"), QStringLiteral("3.0(m)"),
            QStringLiteral("3.75(m)"), QStringLiteral("4.5(m)"), QStringLiteral("5.25(m)"), QStringLiteral("6.0(m)"),
            QStringLiteral("6.75(m)"), QStringLiteral("7.5(m)"), QStringLiteral("8.25(m)"), QStringLiteral("9.0(m)")};
}

} // namespace

RadarConfigTemplate0::RadarConfigTemplate0(QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage("RadarConfigTemplate0");
    const QPalette valuePalette = textPaletteForBackground(palette().color(QPalette::Base), 0);
    // The labels start as children of the page; adding one to a group's layout moves it into that
    // group. Plain text keeps the content from being read as markup.
    auto valueLabel = [this, &valuePalette](const QString &text) {
        auto *label = new ThreadLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        label->QLabel::setPalette(valuePalette);
        return label;
    };

    QGroupBox *select = buildDeviceSelector();

    auto *system = new QGroupBox(tr("System Setting"), this);
    auto *systemRow = new QHBoxLayout(system);
    moduleVersion = valueLabel(QString());
    factoryResetButton = new QPushButton(tr("Factory Reset"), system);
    systemRow->addWidget(new QLabel(tr("Firmware Version NO:"), system));
    systemRow->addWidget(moduleVersion, 1);
    systemRow->addWidget(factoryResetButton, 0, Qt::AlignRight);

    auto *basic = new QGroupBox(tr("Basic Setting"), this);
    auto *basicGrid = new QGridLayout(basic);
    presence = new ThreadCheckBox(tr("Presence Detection"), basic);
    presence->hide();   // carries the flag from a read to the next save
    basicRead = new QPushButton(tr("Read"), basic);
    basicSave = new QPushButton(tr("Save"), basic);
    basicGrid->addWidget(presence, 0, 0, 1, 3);
    basicGrid->addWidget(basicRead, 0, 3, Qt::AlignRight);
    basicGrid->addWidget(basicSave, 1, 3, Qt::AlignRight);
    const char *sliderTexts[Sliders] = {"Minimize Distance For Stationary Detection:",
                                        "Maximum Distance For Stationary Detection:",
                                        "Minimize Distance For Motion Detection:",
                                        "Maximum Distance For Motion Detection:"};
    for (int s = 0; s < Sliders; ++s) {
        sliders[s] = new ThreadSlider(Qt::Horizontal, basic);
        sliders[s]->setFocusPolicy(Qt::StrongFocus);
        sliders[s]->setTickPosition(QSlider::TicksBothSides);
        sliders[s]->setTickInterval(1);
        sliders[s]->setSingleStep(1);
        // Gates count from 1, so a cleared slider rests on gate 1 and has no position for nothing.
        // That is why emptyBasic blanks the labels and disables the sliders as well.
        sliders[s]->QSlider::setRange(1, gateCount);
        sliders[s]->QSlider::setValue(1);
        sliderValues[s] = valueLabel(metres(1));
        readouts[s] = new SliderReadout(sliders[s], sliderValues[s], metres);
        basicGrid->addWidget(new QLabel(tr(sliderTexts[s]), basic), s + 1, 0);
        basicGrid->addWidget(sliders[s], s + 1, 1);
        basicGrid->addWidget(sliderValues[s], s + 1, 2);
        // Connected after the range is set: setRange lifts the slider from 0 to 1, and
        // valueChanged would then look up a partner slider that may not have been created yet.
        connect(sliders[s], &QSlider::valueChanged, this, &RadarConfigTemplate0::valueChanged);
    }
    delayEdit = new ThreadLineEdit(basic);
    ByteEdits::digitsOnly(delayEdit);
    // basicEditors returns all six editors, so it can be called only once delayEdit, the last of
    // them, exists.
    for (QWidget *editor : basicEditors())
        UserMark::watch(editor);
    basicGrid->addWidget(new QLabel(tr("Delay Time:"), basic), 5, 0);
    basicGrid->addWidget(delayEdit, 5, 1);
    basicGrid->addWidget(valueLabel(QStringLiteral("(s)")), 5, 2);
    basicGrid->setRowStretch(6, 1);

    auto *reportBox = new QGroupBox(tr("Report Radar Target Information"), this);
    auto *reportRow = new QHBoxLayout(reportBox);
    targetState = new ThreadLabel(reportBox);
    QFont big = targetState->font();
    big.setBold(true);
    big.setPointSize(120);
    targetState->setFont(big);
    targetState->QLabel::setPalette(textPaletteGreen);
    targetState->setAlignment(Qt::AlignCenter);
    reportRow->addWidget(targetState, 1);
    auto *reportGrid = new QGridLayout;
    // The texts stand in the order of the ReportValues indexes that dataIsComming writes to;
    // moving one would put a value beside the wrong name.
    const char *reportTexts[ReportValues] = {"Motion Target Distance:", "Motion Target Energy:",
                                             "Stationary Target Distance:", "Stationary Target Energy:",
                                             "Maximum Motion Distance:", "Maximum Stationary Distance:"};
    for (int r = 0; r < ReportValues; ++r) {
        reportValues[r] = valueLabel(QString());
        reportGrid->addWidget(new QLabel(tr(reportTexts[r]), reportBox), r, 0);
        reportGrid->addWidget(reportValues[r], r, 1);
    }
    reportRow->addLayout(reportGrid, 1);

    auto *advanced = new QGroupBox(tr("Advanced Setting"), this);
    advanced->setMinimumHeight(280);
    auto *advancedGrid = new QGridLayout(advanced);
    auto *hint = new QLabel(tr("The lower the motion and stationary sensitivity values,the easier it is to trigger "
                               "the response,\r\nthe lower the energy coefficient value,the easier it is to trigger "
                               "the response."),
                            advanced);
    hint->setPalette(textPaletteRed);
    advancedRead = new QPushButton(tr("Read"), advanced);
    advancedSave = new QPushButton(tr("Save"), advanced);
    gateTable = new EditListCtrl(15);
    gateTable->setParent(advanced);
    gateTable->setColumnCount(1 + gateCount);
    gateTable->setHorizontalHeaderLabels(QStringList{QString()} + gateTitles());
    gateTable->setSortable(false);
    gateTable->setColumnWidth(0, 180);
    // Column 0 holds the row's name, so gate g sits in column g, which is also its byte position
    // in the held tables.
    for (int column = 1; column <= gateCount; ++column) {
        gateTable->setColumnWidth(column, 60);
        gateTable->setColumnEditor(column, 0, 1, 255, 0, 0, 0);
    }
    advancedGrid->addWidget(hint, 0, 0);
    advancedGrid->addWidget(advancedRead, 0, 1, Qt::AlignRight);
    advancedGrid->addWidget(advancedSave, 1, 1, Qt::AlignRight);
    advancedGrid->addWidget(gateTable, 2, 0, 1, 2);
    advancedGrid->setRowStretch(2, 1);

    auto *left = new QGridLayout;
    left->setSpacing(20);
    QGroupBox *boxes[] = {select, system, basic, reportBox, advanced};
    for (int row = 0; row < 5; ++row)
        left->addWidget(boxes[row], row, 0);
    left->setRowStretch(4, 1);

    auto *chartBox = new QGroupBox(tr("Chart"), this);
    auto *chartLayout = new QVBoxLayout(chartBox);
    const QString titles[2] = {tr("Motion Energy/Distance"), tr("Stationary Energy/Distance")};
    const QString setNames[2][2] = {{tr("Motion Sensitivity"), tr("Motion Energy")},
                                    {QStringLiteral("Stationary Sensitivity"), QStringLiteral("Stationary Energy")}};
    // Index 0 is motion and index 1 stationary. updateEnergyCharts and updateSensitivityCharts
    // rely on the same order when they pair data with bar sets.
    for (int c = 0; c < 2; ++c) {
        auto *series = new QBarSeries;
        sensitivitySets[c] = new QBarSet(setNames[c][0]);
        energySets[c] = new QBarSet(setNames[c][1]);
        series->append(sensitivitySets[c]);
        series->append(energySets[c]);
        series->setLabelsVisible(true);
        series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        series->setBarWidth(0.9);
        auto *chart = new QChart;
        chart->setTitle(titles[c]);
        chart->addSeries(series);
        chart->setAnimationOptions(QChart::SeriesAnimations);
        chart->setTheme(QChart::ChartThemeBlueCerulean);
        auto *axisX = new QBarCategoryAxis;
        axisX->append(gateTitles());
        chart->addAxis(axisX, Qt::AlignBottom);
        // Adding an axis to the chart does not yet tie the series to it; the bars follow its scale
        // only once it is attached.
        series->attachAxis(axisX);
        auto *axisY = new QValueAxis;
        // Sensitivities are single bytes, and a fixed scale keeps bars comparable from one update
        // to the next.
        axisY->setRange(0, 255);
        chart->addAxis(axisY, Qt::AlignLeft);
        series->attachAxis(axisY);
        chart->legend()->setVisible(true);
        chart->legend()->setAlignment(Qt::AlignBottom);
        charts[c] = new QChartView(chart, chartBox);
        charts[c]->setRenderHint(QPainter::Antialiasing);
        charts[c]->setMinimumSize(480, 300);
        chartLayout->addWidget(charts[c], 1);
    }

    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(left, 1);
    outer->addWidget(chartBox, 1);

    // The three reads run in this order and the first failure ends the step, so the advanced
    // tables are not asked for when the basic setting did not arrive.
    addReadStep([this] { return readModuleVersion() && readBasicSetting() && readAdvancedSetting(); });
    addJob(factoryResetJob, [this] { factoryReset(); });
    addJob(basicReadJob, [this] { readBasicSetting(); });
    addJob(basicSaveJob, [this] { saveBasicSetting(); });
    addJob(advancedReadJob, [this] { readAdvancedSetting(); });
    addJob(advancedSaveJob, [this] { saveAdvancedSetting(); });
    // The settings show in their groups: no input there until each read has landed.
    for (int job : {1, basicReadJob})
        holdInJob(job, basic);
    for (int job : {1, advancedReadJob})
        holdInJob(job, advanced);

    // Only the interval is set here; beforeRead starts the timer.
    keepAlive.setInterval(keepAliveMs);
    connect(&keepAlive, &QTimer::timeout, this, &RadarConfigTemplate0::slotsAlive);
    takeDatagrams([this](const QByteArray &datagram, const QHostAddress &address, ushort) { dataIsComming(datagram, address); });
    connect(this, &MyDialog::dlgChanged, this, &RadarConfigTemplate0::setDlgChanged);
    connect(delayEdit, &QLineEdit::textChanged, this, &RadarConfigTemplate0::textChanged);
    connect(delayEdit, &QLineEdit::editingFinished, this, &RadarConfigTemplate0::editingFinished);
    connect(factoryResetButton, &QPushButton::clicked, this, &RadarConfigTemplate0::pushButtonFactoryReset_clicked);
    connect(basicRead, &QPushButton::clicked, this, &RadarConfigTemplate0::pushButtonBasicSettingRead_clicked);
    connect(basicSave, &QPushButton::clicked, this, &RadarConfigTemplate0::pushButtonBasicSettingWrite_clicked);
    connect(advancedRead, &QPushButton::clicked, this, &RadarConfigTemplate0::pushButtonAdvancedSettingRead_clicked);
    connect(advancedSave, &QPushButton::clicked, this, &RadarConfigTemplate0::pushButtonAdvancedSettingWrite_clicked);
}

RadarConfigTemplate0::~RadarConfigTemplate0()
{
    // The timer and the thread both call back into this page, so they are stopped while its
    // members still exist.
    keepAlive.stop();
    threadStop();
}

// Lets a job change state that belongs to the GUI thread. The call runs later, in the order
// posted, and this function returns before it has happened, so whatever the call needs must be
// captured by value. Qt drops calls still waiting when the page is destroyed.
void RadarConfigTemplate0::onGuiThread(std::function<void()> call)
{
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

// ---------------------------------------------------------------- keep-alive and reports

void RadarConfigTemplate0::slotsAlive()
{
    // Stays in force to the end of the function, so it covers the packet sent below.
    const Bus::DeclaredKind reads(Bus::Kind::Read);
    // sendPacket takes a pointer and a length, so the byte needs an address of its own. The packet
    // goes to whatever subnet and device the page holds at that tick, and no answer is awaited
    // here.
    const uchar content = keepAliveByte;
    busSocket.sendPacket(12, operation, uchar(subnetId), uchar(deviceId), &content, 1);
}

void RadarConfigTemplate0::slotsLeaveRadarConfig()
{
    // Ends the periodic packets only; the next beforeRead starts them again.
    keepAlive.stop();
}

void RadarConfigTemplate0::dataIsComming(QByteArray recv_data, QHostAddress addr)
{
    TargetReport report;
    // Datagrams from other senders, and those that do not parse as a report of this subnet and
    // device, end here before any field is touched.
    if (!busSocket.acceptsSender(addr) || !parseReport(recv_data, subnetId, deviceId, report))
        return;
    // State 1 is motion and 2 is occupied; 0 and every other value show as None.
    targetState->setText(report.state == 1 ? tr("Motion") : report.state == 2 ? tr("Occ") : tr("None"));
    // A distance of 0 means no target and reads None, so 85 shows as 85(cm) but 0 never as 0(cm).
    // Energies are shown as plain numbers, 0 included.
    const auto distance = [this](int cm) { return cm == 0 ? tr("None") : QString::asprintf("%d(cm)", cm); };
    reportValues[MotionDistance]->setText(distance(report.motionDistance));
    reportValues[MotionEnergy]->setText(QString::number(report.motionEnergy));
    reportValues[StationaryDistance]->setText(distance(report.stationaryDistance));
    reportValues[StationaryEnergy]->setText(QString::number(report.stationaryEnergy));
    // The two maximum distances arrive as gate numbers, not centimetres, and so go through metres.
    reportValues[MaxMotionDistance]->setText(metres(report.maxMotionGate));
    reportValues[MaxStationaryDistance]->setText(metres(report.maxStationaryGate));
    // Adds one value per gate to each queue, in gate order; updateEnergyCharts depends on this
    // layout to find a gate's values.
    for (int gate = 0; gate < gateCount; ++gate) {
        motionEnergies.enqueue(report.motionEnergies.at(gate));
        stationaryEnergies.enqueue(report.stationaryEnergies.at(gate));
    }
    updateEnergyCharts(1);
}

// Draws for each gate the mean over the n oldest reports and then removes those reports from the
// queues. Reports lie one after another, so with 12 gates and n = 2, gate index 3 averages entries
// 3 and 15. The present caller passes 1, which shows each report as it comes.
void RadarConfigTemplate0::updateEnergyCharts(int n)
{
    // Rejecting n below 1 also rules out a division by zero. If either queue is too short, neither
    // chart nor queue changes.
    if (n < 1 || motionEnergies.size() < gateCount * n || stationaryEnergies.size() < gateCount * n)
        return;
    QQueue<double> *queues[2] = {&motionEnergies, &stationaryEnergies};
    for (int c = 0; c < 2; ++c) {
        QList<qreal> means;
        for (int gate = 0; gate < gateCount; ++gate) {
            double sum = 0;
            for (int k = 0; k < n; ++k)
                sum += queues[c]->at(gate + k * gateCount);
            means << sum / n;
        }
        // A bar set keeps its old values on append, so they are removed first; otherwise the set
        // would grow by a full round with each report.
        energySets[c]->remove(0, energySets[c]->count());
        energySets[c]->append(means);
        // Dequeued only after every gate was averaged, since at() counts from the head and an
        // earlier removal would shift the remaining positions.
        for (int i = 0; i < gateCount * n; ++i)
            queues[c]->dequeue();
    }
}

// Empties the sensitivity bars alone; the energy bars are replaced by the next report.
void RadarConfigTemplate0::clearCharts()
{
    for (QBarSet *set : sensitivitySets)
        set->remove(0, set->count());
}

void RadarConfigTemplate0::updateSensitivityCharts(const QVector<QVector<int>> &rows)
{
    // Row 0 is motion and row 1 stationary. Callers pass three rows, and the coefficients in the
    // third are not drawn.
    if (rows.size() < 2)
        return;
    for (int c = 0; c < 2; ++c) {
        QBarSet *set = sensitivitySets[c];
        set->remove(0, set->count());
        for (int value : rows.at(c))
            set->append(value);
    }
}

// ---------------------------------------------------------------- the page's inputs

void RadarConfigTemplate0::textChanged(QString text)
{
    // Typing 70000 turns into 65535. setText triggers this slot again, but 65535 is not above the
    // limit, so it ends there.
    if (text.toLongLong() > 65535)
        delayEdit->setText(QStringLiteral("65535"));
}

void RadarConfigTemplate0::editingFinished()
{
    // An emptied field falls back to 5 once the user leaves it. emptyBasic can still blank it,
    // because setText does not emit editingFinished.
    if (delayEdit->text().isEmpty())
        delayEdit->setText(tr("5"));
}

void RadarConfigTemplate0::valueChanged(int value)
{
    // All four sliders share this slot, so the sender is looked up to learn which one moved. A
    // sender that is no slider gives an index equal to Sliders and is ignored.
    const int moved = std::find(std::begin(sliders), std::end(sliders), sender()) - std::begin(sliders);
    if (moved >= Sliders)
        return;
    // Each window's minimum never passes its maximum.
    const int partner = moved ^ 1;
    // The partner is found by flipping the lowest bit, which pairs 0 with 1 and 2 with 3. The
    // slider indexes must therefore keep each minimum and its maximum side by side, starting on an
    // even number.
    const bool isMinimum = moved == MinStationary || moved == MinMotion;
    const int limit = sliders[partner]->value();
    if ((isMinimum && value > limit) || (!isMinimum && value < limit)) {
        // With the maximum at 5, a minimum dragged to 7 is put back to 5. setValue runs this slot
        // once more for the corrected position; value is then corrected too, so that this outer
        // call does not write the refused distance into the label.
        sliders[moved]->QSlider::setValue(limit);
        value = limit;
    }
    sliderValues[moved]->setText(metres(value));
}

void RadarConfigTemplate0::clearFields()
{
    moduleVersion->setText(QString());
    emptyBasic();
    targetState->setText(QString());
    for (ThreadLabel *value : reportValues)
        value->setText(QString());
    // Without held tables the advanced save refuses to start.
    heldTables.clear();
    gateTable->setRowCount(0);
    clearCharts();
}

void RadarConfigTemplate0::emptyBasic()
{
    // From here on the basic Save press is answered with the not-read message, until a read sets
    // the flag again.
    basicSettingRead = false;
    heldBasic.clear();
    presence->setChecked(false);
    // The minima first: lowered, none is held up by its maximum.
    for (int s : {MinStationary, MinMotion, MaxStationary, MaxMotion})
        sliders[s]->QSlider::setValue(1);
    delayEdit->setText(QString());
    // Blanked after the sliders were moved, since each move writes its distance into the label
    // through valueChanged.
    for (ThreadLabel *value : sliderValues)
        value->setText(QString());
    // A slider always shows a gate: it takes no input instead, until a read
    // fills it; disabled here, the group's hold does not give it back.
    for (QWidget *editor : basicEditors())
        editor->setEnabled(false);
}

void RadarConfigTemplate0::beforeRead()
{
    // Sent at once because the timer's first tick comes only after a full interval. Starting a
    // timer that already runs restarts its interval, so repeated reads do not add up to more
    // packets.
    slotsAlive();
    keepAlive.start(keepAliveMs);
}

// The order is part of the contract: captureInputs builds its touched flags and mark serials by
// position, and saveBasicSetting pairs the serials with these editors again. It is also the field
// order used in basicOnPage.
QVector<QWidget *> RadarConfigTemplate0::basicEditors() const
{
    return {presence, sliders[MinMotion], sliders[MinStationary], sliders[MaxMotion], sliders[MaxStationary], delayEdit};
}

RadarTunnel::BasicSetting RadarConfigTemplate0::basicOnPage() const
{
    return BasicSetting{presence->isChecked(), sliders[MinMotion]->value(), sliders[MinStationary]->value(),
                        sliders[MaxMotion]->value(), sliders[MaxStationary]->value(), delayEdit->text().toInt()};
}

// Freezes what a save will send at the time of the press, so that the job needs no widget and
// later edits do not slip into it.
void RadarConfigTemplate0::captureInputs(int job)
{
    if (job == basicSaveJob) {
        savingBasic = basicOnPage();
        QVector<bool> touched;
        savingBasicMarks.clear();
        for (QWidget *editor : basicEditors()) {
            touched << UserMark::isMarked(editor);
            // The serial remembers which edit is being saved, so that saveBasicSetting can tell it
            // from one made afterwards.
            savingBasicMarks << UserMark::serial(editor);
        }
        // The flags tell encodeOver, by position, which fields the user touched over the held
        // record.
        savingBasicRecord = encodeOver(heldBasic, touched, savingBasic);
    } else if (job == advancedSaveJob) {
        // Each table goes back as the module holds it but for the gates
        // the user typed.
        savingTables = heldTables;
        // Column and byte position are the same number, and byte 0, which is no gate, is passed on
        // as held. Typing 40 in column 3 of the first row changes only byte 3 of the motion table.
        for (int row = 0; row < savingTables.size(); ++row) {
            for (int column = 1; column <= gateCount && column < savingTables.at(row).size(); ++column) {
                const QTableWidgetItem *item = gateTable->QTableWidget::item(row, column);
                if (item && gateTable->cellEdited(row, column))
                    savingTables[row][column] = char(item->text().toInt() & 0xFF);
            }
        }
    }
}

// ---------------------------------------------------------------- buttons

void RadarConfigTemplate0::pushButtonFactoryReset_clicked()
{
    // Starts the reset only on an explicit Yes; closing the question or choosing No leaves the
    // module alone.
    if (UserPrompt::question(this, tr("warning"),
                             tr("All parameters of this page will be restored to factory settings,are you sure?"),
                             QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        startSaveJob(factoryResetJob);
}

void RadarConfigTemplate0::pushButtonBasicSettingRead_clicked()
{
    startJob(basicReadJob);
}

void RadarConfigTemplate0::pushButtonBasicSettingWrite_clicked()
{
    // Asked before the check below, so that a press during a running read is not answered with the
    // not-read message.
    if (pressWaitsForJob(sender()))
        return;
    // Cleared sliders and an empty delay are no setting of the module.
    if (!basicSettingRead) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    startSaveJob(basicSaveJob);
}

void RadarConfigTemplate0::pushButtonAdvancedSettingRead_clicked()
{
    startJob(advancedReadJob);
}

void RadarConfigTemplate0::pushButtonAdvancedSettingWrite_clicked()
{
    if (pressWaitsForJob(sender()))
        return;
    // Closes open editors first, so that text still being typed is in its cell when the capture
    // looks at it.
    for (int row = 0; row < gateTable->QTableWidget::rowCount(); ++row)
        gateTable->closeRowEditors(row);
    // Rows and held tables are checked separately because they land separately: a read fills the
    // rows as it goes but hands over the held tables in a queued call at its end.
    if (gateTable->QTableWidget::rowCount() < 3 || heldTables.size() < 3) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    startSaveJob(advancedSaveJob);
}

// ---------------------------------------------------------------- jobs

bool RadarConfigTemplate0::exchange(const Command &command, const QByteArray &data)
{
    // Sends one command to the job's target and waits. After true the answer can be fetched with
    // answerData; after false the failure has already been reported, so callers just return.
    if (sendFrameAndWait(target().subnetId, target().deviceId, command, data))
        return true;
    // Stopped after a write went out: the save says it was cut off, and
    // names the write, which may not have reached the module.
    if (BroadcastSocket::stopRequested()) {
        // Only a write is named, since a read that was cut off has changed nothing in the module.
        if (command.access == BusOperation::Access::Writes)
            noteNotSent(command.name());
        noteCallCancelled();
    }
    report(command.failure);
    return false;
}

bool RadarConfigTemplate0::readModuleVersion()
{
    if (!exchange(Commands::readVersion))
        return false;
    moduleVersion->setText(versionText(answerData(7)));
    return true;
}

bool RadarConfigTemplate0::readBasicSetting()
{
    // On success the fields are filled from the answer and the raw record is kept for the next
    // save.
    if (!exchange(Commands::readBasic)) {
        // The setting shown is no longer known to be the module's: it shows
        // nothing until a read brings it (a Stop keeps the last good one).
        if (!BroadcastSocket::stopRequested())
            onGuiThread([this] { emptyBasic(); });
        return false;
    }
    const QByteArray record = answerData(7);
    const BasicSetting setting = decodeBasic(record);
    presence->setChecked(setting.presence);
    // Listed by slider index, each minimum followed by its maximum, stationary before motion.
    const int values[Sliders] = {setting.minStationary, setting.maxStationary, setting.minMotion, setting.maxMotion};
    // The maxima first, so the pairing rule never holds a minimum back.
    for (int s : {MaxMotion, MinMotion, MaxStationary, MinStationary})
        readouts[s]->showRead(values[s]);
    delayEdit->setText(QString::number(setting.delaySeconds));
    // Held record, edit marks and flag change within one call on the GUI thread, so a Save press
    // finds either the old set or the new one, never a mix. The editors are enabled here too,
    // which undoes emptyBasic.
    onGuiThread([this, record] {
        heldBasic = record;
        for (QWidget *editor : basicEditors()) {
            editor->setEnabled(true);
            UserMark::clear(editor);
        }
        basicSettingRead = true;
    });
    return true;
}

bool RadarConfigTemplate0::readAdvancedSetting()
{
    // The held tables are dropped before the first command goes out, so a read that fails halfway
    // leaves nothing for a save to send.
    onGuiThread([this] {
        clearCharts();
        heldTables.clear();
    });
    gateTable->setRowCount(0);
    // Motion, stationary, coefficient is the order everywhere: in the table rows, the held tables,
    // the charts and the writes of saveAdvancedSetting.
    const Command *commands[3] = {&Commands::readMotion, &Commands::readStationary, &Commands::readCoefficient};
    const char *names[3] = {"Motion Sensitivity", "Stationary Sensitivity", "Stationary Energy Coefficient"};
    QVector<QVector<int>> rows;
    QVector<QByteArray> tables;
    WholeListRows whole(gateTable);
    for (int t = 0; t < 3; ++t) {
        if (!exchange(*commands[t]))
            return false;
        const QByteArray data = answerData(1 + gateCount);
        // Kept with its leading byte, although only the gates are shown, because the save sends
        // the table back in this form.
        tables << data.left(1 + gateCount);
        const int row = gateTable->rowCount();
        if (row < 0)
            return false;
        gateTable->insertRow(row);
        auto *name = new QTableWidgetItem(tr(names[t]));
        // The name is fixed text, so the user must not be able to open an editor on it.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        gateTable->setItem(row, 0, name);
        QVector<int> values;
        // Starts at 1 to skip the leading byte; the gate number then serves as byte index and as
        // column.
        for (int gate = 1; gate <= gateCount; ++gate) {
            values << uchar(data.at(gate));
            gateTable->setItem(row, gate, new QTableWidgetItem(QString::number(uchar(data.at(gate)))));
        }
        rows << values;
    }
    // Reached only after all three tables arrived; an early return in the loop leaves the rows
    // unkept and the held tables empty.
    whole.keep();
    onGuiThread([this, rows, tables] {
        updateSensitivityCharts(rows);
        heldTables = tables;
    });
    return true;
}

void RadarConfigTemplate0::saveBasicSetting()
{
    // Sends the record captured at the press. If it fails, the held record and the marks stay as
    // they were, so the next press includes the same edits again.
    if (!exchange(Commands::writeBasic, savingBasicRecord))
        return;
    // What was sent is what the next save starts from; an edit made while
    // the save ran stays the user's.
    onGuiThread([this, record = savingBasicRecord, marks = savingBasicMarks] {
        heldBasic = record;
        const QVector<QWidget *> editors = basicEditors();
        // Marks are matched to editors by position. If the user changed the delay again while the
        // save ran, its serial no longer equals the captured one and its mark remains for the next
        // save.
        for (int i = 0; i < editors.size() && i < marks.size(); ++i)
            UserMark::clearIf(editors.at(i), marks.at(i));
    });
    report(QStringLiteral("Success!"), InfoSuccess);
}

void RadarConfigTemplate0::saveAdvancedSetting()
{
    const Command *commands[3] = {&Commands::writeMotion, &Commands::writeStationary, &Commands::writeCoefficient};
    // Tables never read whole are not written.
    if (savingTables.size() < 3) {
        report(notReadYet);
        return;
    }
    QVector<QVector<int>> rows;
    for (int t = 0; t < 3; ++t) {
        // A failure ends the save without touching the held tables or the edited cells. If the
        // second write fails, the module already has the first table, and the next press sends all
        // three again. After a Stop, exchange names the interrupted write and the loop below names
        // those that follow it.
        if (!exchange(*commands[t], savingTables.at(t))) {
            // After a Stop the tables left are named as not sent.
            for (int left = t + 1; left < 3 && BroadcastSocket::stopRequested(); ++left)
                noteNotSent(commands[left]->name());
            return;
        }
        QVector<int> values;
        for (int gate = 1; gate <= gateCount; ++gate)
            values << uchar(savingTables.at(t).at(gate));
        rows << values;
    }
    // What was sent is what the next save starts from.
    onGuiThread([this, rows, tables = savingTables] {
        // The charts change only after all three writes succeeded, so they do not show
        // sensitivities from a partial save.
        updateSensitivityCharts(rows);
        heldTables = tables;
        gateTable->clearEdited();
    });
    report(QStringLiteral("Success!"), InfoSuccess);
}

void RadarConfigTemplate0::factoryReset()
{
    // Reads nothing back itself; exchange has already reported any failure.
    if (exchange(Commands::factoryReset))
        report(QStringLiteral("Success!"), InfoSuccess);
}
