/*
 * Builds the page of an irrigation valve and switches which of its input groups are visible. The
 * constructor creates the groups with their inputs, hides those that do not match the default
 * choices and connects the signals. Two radio pairs drive the running status: one swaps the time
 * group for the capacity group, the other shows or hides the cycle group. Their slots work from
 * the radios' current state alone, so they can run again at any time. clearFields blanks the three
 * status values and leaves the inputs as they stand.
 */
#include "valvecontroldlg.h"

#include "threadwidgets.h"
#include "utilities.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Radio buttons under one parent exclude each other by default. The running status holds two
// independent pairs in one box, so each pair needs a QButtonGroup of its own, or a click on "Cycle
// Irrigation" would untick "Irrigation Time". The owner deletes the group.
QButtonGroup *pair(ThreadRadioButton *first, ThreadRadioButton *second, QWidget *owner)
{
    auto *group = new QButtonGroup(owner);
    group->addButton(first, 0);
    group->addButton(second, 1);
    // This emits no clicked signal, so the visibility slots do not run for the default choice; the
    // constructor hides the groups that do not match it.
    first->setChecked(true);
    return group;
}

// "hh : mm : ss" spin boxes after label, in row of grid.
void addClock(QGridLayout *grid, int row, const QString &label, QWidget *parent)
{
    grid->addWidget(new QLabel(label, parent), row, 0);
    // Upper limits of hours, minutes and seconds, each counted from 0.
    const int ranges[3] = {23, 59, 59};
    for (int i = 0; i < 3; ++i) {
        auto *box = new ThreadSpinBox(parent);
        box->setRange(0, ranges[i]);
        // The boxes take columns 1, 3 and 5 and the colons 2 and 4, so a clock row fills columns 0
        // to 5 of its grid.
        grid->addWidget(box, row, 1 + 2 * i);
        if (i < 2)
            grid->addWidget(new QLabel(QStringLiteral(":"), parent), row, 2 + 2 * i);
    }
}

} // namespace

ValveControlDlg::ValveControlDlg(QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage("ValveControlDlg");
    QGroupBox *select = buildDeviceSelector();
    const QPalette contrast = textPaletteForBackground(palette().color(QPalette::Base), 0);

    auto *status = new QGroupBox(tr("Valve Status"), this);
    auto *statusGrid = new QGridLayout(status);
    const char *const statusTexts[3] = {"Last Irrigation Time:", "End Irrigation Time:", "Valve Battery State:"};
    for (int i = 0; i < 3; ++i) {
        statusValues[i] = new ThreadLabel(status);
        statusValues[i]->setPalette(contrast);
        statusGrid->addWidget(new QLabel(tr(statusTexts[i]), status), i, 0);
        statusGrid->addWidget(statusValues[i], i, 1);
    }

    auto *mode = new QGroupBox(tr("Work Mode"), this);
    auto *modeRow = new QHBoxLayout(mode);
    auto *realtime = new ThreadRadioButton(tr("Realtime Mode"), mode);
    auto *sleep = new ThreadRadioButton(tr("Sleep Mode"), mode);
    pair(realtime, sleep, mode);
    auto *saveMode = new QPushButton(tr("Save"), mode);
    modeRow->addWidget(realtime);
    modeRow->addWidget(sleep);
    modeRow->addStretch(1);
    modeRow->addWidget(saveMode);

    auto *delay = new QGroupBox(tr("Rain And Snow Delayed"), this);
    auto *delayRow = new QHBoxLayout(delay);
    auto *days = new ThreadComboBox(delay);
    days->setEditable(false);
    days->setMinimumWidth(200);
    // This entry has index 0, so an entry's index equals its days: index 7 is "7 days", and the
    // last index is 30.
    days->addItem(tr("close"));
    for (int day = 1; day <= 30; ++day)
        days->addItem(tr("%1 days").arg(day));
    auto *saveDelay = new QPushButton(tr("Save"), delay);
    delayRow->addWidget(new QLabel(tr("Rain And Snow Delayed:"), delay));
    delayRow->addWidget(days);
    delayRow->addStretch(1);
    delayRow->addWidget(saveDelay);

    auto *unit = new QGroupBox(tr("Capacity Unit"), this);
    auto *unitRow = new QHBoxLayout(unit);
    auto *saveUnit = new QPushButton(tr("Save"), unit);
    unitRow->addWidget(new QLabel(tr("Capacity Unit:"), unit));
    unitRow->addWidget(new ThreadLineEdit(unit));
    unitRow->addStretch(1);
    unitRow->addWidget(saveUnit);

    auto *running = new QGroupBox(tr("Valve Running Status"), this);
    auto *runningGrid = new QGridLayout(running);
    byTime = new ThreadRadioButton(tr("Irrigation Time"), running);
    byCapacity = new ThreadRadioButton(tr("Irrigation Capacity"), running);
    pair(byTime, byCapacity, running);
    single = new ThreadRadioButton(tr("Single Irrigation"), running);
    cycle = new ThreadRadioButton(tr("Cycle Irrigation"), running);
    pair(single, cycle, running);
    timeGroup = new ThreadGroupBox(tr("Irrigation Time"), running);
    addClock(new QGridLayout(timeGroup), 0, tr("Total Time(hh:mm:ss):"), timeGroup);
    capacityGroup = new ThreadGroupBox(tr("Irrigation Capacity"), running);
    auto *capacityRow = new QHBoxLayout(capacityGroup);
    capacityRow->addWidget(new QLabel(tr("Total Capacity:"), capacityGroup));
    capacityRow->addWidget(new ThreadLineEdit(capacityGroup));
    capacityRow->addWidget(new QLabel(tr("(L)"), capacityGroup));
    // Hidden because pair() ticked "Irrigation Time"; cycleGroup is hidden below for the same
    // reason, "Single Irrigation" being ticked.
    capacityGroup->hide();
    cycleGroup = new ThreadGroupBox(tr("Cycle Irrigation"), running);
    auto *cycleGrid = new QGridLayout(cycleGroup);
    cycleGrid->addWidget(new QLabel(tr("Irrigation Number:"), cycleGroup), 0, 0);
    // Spans columns 1 to 5, the width of the clock that addClock puts in the next row.
    cycleGrid->addWidget(new ThreadLineEdit(cycleGroup), 0, 1, 1, 5);
    addClock(cycleGrid, 1, tr("Interval Time:"), cycleGroup);
    cycleGroup->hide();
    runningGrid->addWidget(byTime, 0, 0);
    runningGrid->addWidget(byCapacity, 0, 1);
    runningGrid->addWidget(timeGroup, 1, 0, 1, 2);
    // Shares its cells with timeGroup. That works because radioButtonIrrigationType_clicked shows
    // just one of the two.
    runningGrid->addWidget(capacityGroup, 1, 0, 1, 2);
    runningGrid->addWidget(single, 2, 0);
    runningGrid->addWidget(cycle, 2, 1);
    runningGrid->addWidget(cycleGroup, 3, 0, 1, 2);

    auto *column = new QVBoxLayout;
    column->setSpacing(20);
    // The order of this list is the order of the groups from top to bottom.
    for (QWidget *group : {static_cast<QWidget *>(select), static_cast<QWidget *>(status), static_cast<QWidget *>(mode),
                           static_cast<QWidget *>(delay), static_cast<QWidget *>(unit), static_cast<QWidget *>(running)})
        column->addWidget(group);
    column->addStretch(1);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(column, 1);
    outer->addStretch(1);

    connect(this, &MyDialog::dlgChanged, this, &ValveControlDlg::setDlgChanged);
    // Both radios of a pair lead to one slot, which looks at what is ticked and not at the sender.
    connect(byTime, &QRadioButton::clicked, this, &ValveControlDlg::radioButtonIrrigationType_clicked);
    connect(byCapacity, &QRadioButton::clicked, this, &ValveControlDlg::radioButtonIrrigationType_clicked);
    connect(single, &QRadioButton::clicked, this, &ValveControlDlg::radioButtonIrrigationOperateType_clicked);
    connect(cycle, &QRadioButton::clicked, this, &ValveControlDlg::radioButtonIrrigationOperateType_clicked);
    connect(saveMode, &QPushButton::clicked, this, &ValveControlDlg::pushButtonWorkMode_clicked);
    connect(saveDelay, &QPushButton::clicked, this, &ValveControlDlg::pushButtonRainAndSnowDelayed_clicked);
    connect(saveUnit, &QPushButton::clicked, this, &ValveControlDlg::pushButtonCapacityUnit_clicked);
}

// The pair is exclusive, so exactly one of the two groups is visible afterwards.
void ValveControlDlg::radioButtonIrrigationType_clicked()
{
    timeGroup->setVisible(byTime->isChecked());
    capacityGroup->setVisible(byCapacity->isChecked());
}

void ValveControlDlg::radioButtonIrrigationOperateType_clicked()
{
    cycleGroup->setVisible(cycle->isChecked());
}

void ValveControlDlg::clearFields()
{
    for (ThreadLabel *value : statusValues)
        value->setText(QString());
}
