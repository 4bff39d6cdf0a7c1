#include "valvecontrollerpage.h"

#include "commandlist.h"
#include "outputoperations.h"
#include "temperaturecalibration.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int motors = 6;
const TemperatureCalibration::Form valveForm{-8, 8, false, false, 6};

// Motor n's relay pair in use; the mask's two top bits mean nothing and go
// out as 0.
Field motorInUse(int motor)
{
    return Field::bit(0, motor);
}
const Field unusedBits[] = {Field::bit(0, 6), Field::bit(0, 7)};
Field longestRun(int motor)
{
    return Field::u8(1 + motor).range(0, 180).shownAs(EditorKind::Spin);
}

// The grid columns of a motor row.
enum MotorColumn { InUse, FirstRelay, SecondRelay, MaxTimeLabel, MaxTime, SecondLabel, Position, SaveColumn };

} // namespace

bool GeneralTemplate63::hasCalibrationComments(const DeviceState &device)
{
    return Gates::firmwareAtLeastFor({32797}, 1.19f)(device);
}

GeneralTemplate63::GeneralTemplate63(QWidget *parent)
    : CalibrationCommentPage(parent, ManualProgramming::OneByte)
{
    setObjectName(QStringLiteral("GeneralTemplate63"));
    addCalibrationBroadcast(5, valveForm, hasCalibrationComments);

    Block declared(tr("Relay Channels For Motor Control"), OutputOperations::readValveMotors,
                   OutputOperations::writeValveMotors, 6);
    for (int motor = 0; motor < motors; ++motor) {
        declared.cell(motor, InUse, motorInUse(motor))
            .caption(motor, FirstRelay, QStringLiteral("CH%1").arg(2 * motor + 1))
            .caption(motor, SecondRelay, QStringLiteral("CH%1").arg(2 * motor + 2))
            .caption(motor, MaxTimeLabel, tr("Max.Time"))
            .cell(motor, MaxTime, longestRun(motor))
            .caption(motor, SecondLabel, tr("Second"));
    }
    declared.length(1 + motors).onCapture([](QByteArray &record) {
        for (const Field &unused : unusedBits)
            unused.encode(record, false);
    });
    Block &motorBlock = addBlock(declared, RightColumn);
    QGridLayout *grid = motorBlock.grid();
    const QPalette valuePalette = textPaletteForBackground(palette().color(QPalette::Base), 0);
    for (int motor = 0; motor < motors; ++motor) {
        // The device's setting, shown only: the pairs are wired, not chosen.
        auto *inUse = motorBlock.widgetAs<QCheckBox>(2 * motor);
        inUse->setText(QStringLiteral("C-%1").arg(motor + 1));
        inUse->setEnabled(false);
        auto *position = new QLabel(QStringLiteral("Curtain Position Control NO.%1").arg(40 + motor + 1),
                                    motorBlock.group());
        position->setPalette(valuePalette);
        grid->addWidget(position, motor, Position);
    }
    grid->removeWidget(motorBlock.saveButton());
    grid->addWidget(motorBlock.saveButton(), 0, SaveColumn, Qt::AlignRight);

    auto *command = new QGroupBox(tr("Command"), this);
    auto *commandGrid = new QGridLayout(command);
    keyCombo = addSelectorRow(commandGrid, 0, tr("Remote Key:"));
    keyCombo->addItems({tr("Value All Off Command"), tr("Value Any On Command")});
    keyCombo->setCurrentIndex(0);
    keyCommands = std::make_unique<CommandList>(RemoteKeyCommands::description(), command);
    commandGrid->addWidget(keyCommands->table(), 1, 0, 1, 3);
    commandGrid->setColumnStretch(2, 1);
    addGroup(command, RightColumn);
    declareSelector(
        keyCombo, [this] { return keyCommands->readWhole(remoteKey()); }, [this](int) { startJob(7); });
    connect(keyCommands->table(), &QTableWidget::itemDoubleClicked, this,
            &GeneralTemplate63::commandTableWidgetItemDoubleClicked);
    addReadStep([this] { return keyCommands->read(*this, jobKey); });
    addJob(7, [this] { keyCommands->read(*this, jobKey); });
}

GeneralTemplate63::~GeneralTemplate63()
{
    // The job fills the command table: join it before the list goes.
    threadStop();
}

int GeneralTemplate63::remoteKey() const
{
    return keyCombo->currentIndex() > 0 ? 101 : 100;
}

void GeneralTemplate63::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (!item || !item->tableWidget() || item->row() < 0)
        return;
    keyCommands->edit(*this);
}

void GeneralTemplate63::clearFields()
{
    CalibrationCommentPage::clearFields();
    keyCommands->table()->setRowCount(0);
}

void GeneralTemplate63::captureInputs(int job)
{
    CalibrationCommentPage::captureInputs(job);
    jobKey = remoteKey();
}
