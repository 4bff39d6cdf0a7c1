/*
 * Implements two device pages and the helpers that turn temperatures into texts and list entries.
 * The first page pairs the calibration block with a measured temperature, which is read again when
 * the unit choice changes. The second edits one of two temperature logics: a job reads the unit,
 * then the logic's record, then its eight commands, because the unit decides which entries the
 * limits are shown in. The unit or logic picked is copied in captureInputs for the job to use. A
 * limit outside the list is kept as an extra last entry, so that a save can send it back
 * unchanged.
 */
#include "temperaturetemplates.h"

#include "choicereach.h"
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
#include "wholelistrows.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace TemperatureRecords {

// Entry i names the temperature rangeValue(unit, i), so both functions must start at the same
// value. Fahrenheit has 91 entries from 32 to 122, the same span as the 51 Celsius entries from 0
// to 50. A unit other than 1 counts as Celsius here.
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

// Index 36 is 68 in Fahrenheit and 36 in Celsius. With index 0 it gives the start of the list,
// which showHeldLimits subtracts to get from a temperature back to its index. Any nonzero unit
// adds 32, unlike the test in rangeEntries, so pass 0 or 1.
int rangeValue(int unit, int index)
{
    return index + (unit ? 32 : 0);
}

QString rangeText(int unit, int value)
{
    return QStringLiteral("%1 %2").arg(value).arg(unit ? QStringLiteral("°F") : QStringLiteral("°C"));
}

// Only the symbol follows the unit; the number is not converted, so 3 becomes "3 °C" or "3 °F".
QString calibrationText(int value, int unit)
{
    return QStringLiteral("%1 %2").arg(value).arg(unit ? QStringLiteral("°F") : QStringLiteral("°C"));
}

} // namespace TemperatureRecords

using namespace TemperatureRecords;

namespace {

// Gives the column stretch 1 and returns the outer layout, to which the caller adds the right side
// with the same stretch; that is what makes two halves. The page owns the outer layout, which in
// turn owns the column.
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
    // The default form has one channel, so attach returns one label. The indexes below follow the
    // cells of the declaration: broadcast box, subnet, device, slider.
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
    // Checked before the unit buttons are wired up below, so the default starts no read; it also
    // agrees with the symbol the unit label starts with.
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

    // One function serves both the page's read and job 2, which the Read button and a change of
    // unit start.
    addReadStep([this] { return readTemperature(); });
    addJob(2, [this] { readTemperature(); });

    connect(this, &MyDialog::dlgChanged, this, &TemperatureTemplate0::setDlgChanged);
    // The unit chooses how the temperature is read and shown.
    declareSelector(units, [this] { return jobEndedWell(2); }, [this](int) { radioButtonTemperature_clicked(); });
    connect(readButton, &QPushButton::clicked, this, &TemperatureTemplate0::pushButtonRead_clicked);
}

void TemperatureTemplate0::radioButtonTemperature_clicked()
{
    // The symbol changes at once while the number still belongs to the unit left, so a new read
    // must follow.
    unitLabel->setText(celsius->isChecked() ? QStringLiteral("°C") : QStringLiteral("°F"));
    pushButtonRead_clicked();
}

void TemperatureTemplate0::pushButtonRead_clicked()
{
    startJob(2);
}

void TemperatureTemplate0::pushButtonTemperature_clicked()
{
    // Job 3 is the save job handed to the calibration declaration in the constructor.
    requestSave(3);
}

void TemperatureTemplate0::clearFields()
{
    temperatureLabel->setText(QString());
}

void TemperatureTemplate0::captureInputs(int job)
{
    // The copy lets readTemperature convert by the choice made when the job was started, without
    // asking a radio button that may change meanwhile.
    Q_UNUSED(job)
    showFahrenheit = fahrenheit->isChecked();
}

bool TemperatureTemplate0::readTemperature()
{
    // The reading shown may be in the unit left: a read that fails shows none.
    temperatureLabel->setText(QString());
    BusReply reply = call(TemperatureOps::readTemperature);
    if (!check(reply, TemperatureOps::readTemperature)) {
        // What it showed was read in the unit before: no reading now.
        temperatureLabel->setText(QString());
        return false;
    }
    // The reading is a signed Celsius byte: 0xFB is -5 and would show as 251 without the cast.
    // Fahrenheit is worked out only for display, so 20 shows as 68. at(0) needs a first byte, so
    // this must stay behind the check.
    const int celsiusValue = qint8(reply.content().at(0));
    temperatureLabel->setText(QString::number(showFahrenheit ? celsiusToFahrenheit(celsiusValue) : celsiusValue));
    return true;
}

// ---- TemperatureTemplate1 --------------------------------------------------

namespace {

// The range entries of a unit as choices: each entry's wire byte is the
// temperature it names.
QVector<Choice> rangeChoices(int unit)
{
    QVector<Choice> choices;
    const QStringList entries = rangeEntries(unit);
    for (int i = 0; i < entries.size(); ++i)
        choices.append({rangeValue(unit, i), entries.at(i)});
    return choices;
}

} // namespace

TemperatureTemplate1::TemperatureTemplate1(QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage("TemperatureTemplate1");
    QGroupBox *select = buildDeviceSelector();

    // The logic record after the logic's index: enabled, minimum, maximum,
    // flag enabled, flag number, flag status. The range entries follow the
    // unit the job read just before.
    const Gate inFahrenheit = [this](const DeviceState &) { return unitByte.load() == 1; };
    // A unit byte other than 1 counts as Celsius, as it does in listedEntries and showHeldLimits.
    // The three must agree, or the index of an extra entry would be wrong.
    auto range = [&](int offset) {
        // The same byte stands for itself in both encodings and only the list differs: 40 is entry
        // 40 in Celsius and entry 8 in Fahrenheit.
        return Field::u8(offset)
            .choices(rangeChoices(0))
            .encodedAs(inFahrenheit, Field::u8(offset).choices(rangeChoices(1)))
            .required(tr("Please select temperature!"));
    };
    // The order of the cells gives the widgetAs indexes 0 to 5 used below; captions do not count.
    // The key byte is the logic picked, 0 or 1. The page reads and saves this block itself, in
    // readTemperatureLogic and saveLogic, so that the unit can be read ahead of the record.
    logic = &addBlock(Block(tr("Temperature Logic"), TemperatureOps::readLogic, TemperatureOps::writeLogic, 3)
                          .cell(1, 0, Field::flag(0))
                          .caption(2, 0, tr("Temperature Min:"))
                          .cell(2, 1, range(1))
                          .caption(3, 0, tr("Temperature Max:"))
                          .cell(3, 1, range(2))
                          .cell(4, 0, Field::flag(3))
                          .caption(5, 0, tr("Flag NO:"))
                          // The editor holds what the user types to the range.
                          .cell(5, 1, Field::u8(4).range(200, 240))
                          .caption(6, 0, tr("Flag Status:"))
                          .cell(6, 1, Field::flag(5).choices({{0, tr("Off")}, {1, tr("On")}})
                                          .required(tr("Please select flag status!")))
                          .keyedBy([this] { return QByteArray(1, char(logicCombo->currentIndex())); })
                          .notInFirstJob()
                          .readInJob(2)
                          .savedByPage()
                          .onShown([this](const QByteArray &record) {
                              // Bytes 1 and 2 are the minimum and the maximum. The queued call
                              // runs once the current show has returned, so it can replace the
                              // entry the combo was given there.
                              const QByteArray limits = record.mid(1, 2);
                              QMetaObject::invokeMethod(this, [this, limits] { showHeldLimits(limits); },
                                                        Qt::QueuedConnection);
                          })
                          .onCapture([this](QByteArray &record) {
                              // The entry of a held value the list lacks stands for that value.
                              for (int i = 0; i < 2; ++i) {
                                  // The index one past the list is the extra entry. With 51
                                  // Celsius entries and a held 60, index 51 puts byte 60 into the
                                  // record; if the user has picked a listed entry, that entry's
                                  // value stays. The size test keeps a short record from being
                                  // written past its end.
                                  if (heldEntry[i] >= 0 && rangeCombo(i)->currentIndex() == listedEntries()
                                      && record.size() > 1 + i)
                                      record[1 + i] = char(heldEntry[i]);
                              }
                          }));
    QGroupBox *box = logic->group();
    QGridLayout *grid = logic->grid();
    enableLogic = logic->widgetAs<ThreadCheckBox>(0);
    minimumCombo = logic->widgetAs<ThreadComboBox>(1);
    maximumCombo = logic->widgetAs<ThreadComboBox>(2);
    enableFlag = logic->widgetAs<ThreadCheckBox>(3);
    flagNumber = logic->widgetAs<ThreadLineEdit>(4);
    flagStatus = logic->widgetAs<ThreadComboBox>(5);
    enableLogic->setText(tr("Enable Logic"));
    enableFlag->setText(tr("Enable Flag"));
    logicCombo = new ThreadComboBox(box);
    logicCombo->setEditable(false);
    // The order matters: the index is the key byte of the logic's record, and the index plus 2 is
    // the key of its commands.
    logicCombo->addItems({tr("Temperature Logic 1"), tr("Temperature Logic 2")});
    saveButton = new QPushButton(tr("Save"), box);
    auto *flagHint = new QLabel(tr("(200~240)"), box);
    flagHint->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    grid->addWidget(new QLabel(tr("Logic:"), box), 0, 0);
    grid->addWidget(logicCombo, 0, 1);
    grid->addWidget(saveButton, 0, 3, Qt::AlignRight);
    grid->addWidget(enableLogic, 1, 0, 1, 2);
    grid->addWidget(enableFlag, 4, 0, 1, 2);
    grid->addWidget(flagHint, 5, 2);

    auto *commands = new QGroupBox(tr("Command"), this);
    commandTable = new ThreadTableWidget(0, 8, commands);
    commandTable->setHorizontalHeaderLabels({tr("NO."), tr("Type"), tr("SubID"), tr("DevID"), tr("Prm1"), tr("Prm2"),
                                             tr("Prm3"), tr("Prm4")});
    // Seven widths for eight columns, as the last column stretches over the rest.
    const int widths[] = {80, 200, 120, 120, 150, 150, 150};
    for (int column = 0; column < 7; ++column)
        commandTable->setColumnWidth(column, widths[column]);
    commandTable->horizontalHeader()->setStretchLastSection(true);
    (new QVBoxLayout(commands))->addWidget(commandTable);

    auto *column = new QVBoxLayout;
    column->addWidget(select);
    column->addWidget(box);
    column->addStretch(1);
    leftHalf(this, column)->addWidget(commands, 1);

    // The logic shown was read well when its record and its commands came whole.
    declareSelector(
        logicCombo, [this] { return heldForShownKey(*logic) && commandsReadLogic == logicCombo->currentIndex(); },
        [this](int) { startJob(2); });
    // The commands are asked for only when the unit and the record came.
    addReadStep([this] { return readTemperatureLogic() && readLogicCommands(); });
    addJob(2, [this] {
        // The logic picked shows no command of the one before until its own are read.
        commandTable->setRowCount(0);
        readTemperatureLogic() && readLogicCommands();
    });
    addJob(3, [this] { saveLogic(); });

    connect(this, &MyDialog::dlgChanged, this, &TemperatureTemplate1::setDlgChanged);
    // Both boxes lead to one slot, because the flag's number and status depend on the two
    // together.
    connect(enableLogic, &QCheckBox::toggled, this, &TemperatureTemplate1::checkBoxTemperatureLogic_toggled);
    connect(enableFlag, &QCheckBox::toggled, this, &TemperatureTemplate1::checkBoxTemperatureLogic_toggled);
    connect(saveButton, &QPushButton::clicked, this, &TemperatureTemplate1::pushButtonTemperatureLogic_clicked);
    connect(commandTable, &QTableWidget::itemDoubleClicked, this,
            &TemperatureTemplate1::commandTableWidgetItemDoubleClicked);
}

// Index 0 is the minimum and 1 the maximum, the order heldEntry and record bytes 1 and 2 also
// follow.
ThreadComboBox *TemperatureTemplate1::rangeCombo(int index) const
{
    return index == 0 ? minimumCombo : maximumCombo;
}

// Also the index of the extra entry: 51 in Celsius, 91 in Fahrenheit. It is counted from the
// unit's own entries, since the combo may hold one more.
int TemperatureTemplate1::listedEntries() const
{
    return int(rangeEntries(unitByte.load() == 1 ? 1 : 0).size());
}

// Gives the limit a save would send and follows the same rule as the onCapture hook. If the two
// differed, the check of minimum against maximum would judge another value than the one sent.
int TemperatureTemplate1::limitOut(int index) const
{
    if (heldEntry[index] >= 0 && rangeCombo(index)->currentIndex() == listedEntries())
        return heldEntry[index];
    return logic->savedValue(1 + index, deviceState()).toInt();
}

// Takes away the extra entry of the record before, then adds one for each limit the list lacks.
// The combos must already hold the entries of the current unit, because the added entry has to
// land on index listedEntries().
void TemperatureTemplate1::showHeldLimits(const QByteArray &limits)
{
    const int unit = unitByte.load() == 1 ? 1 : 0;
    const int listed = listedEntries();
    for (int i = 0; i < 2; ++i) {
        ThreadComboBox *combo = rangeCombo(i);
        while (combo->count() > listed)
            combo->QComboBox::removeItem(combo->count() - 1);
        // Reset ahead of the tests below, so that a listed limit, or one missing from short data,
        // leaves no older value to be sent.
        heldEntry[i] = -1;
        if (limits.size() <= i)
            continue;
        // A limit the list has no entry for is shown as held, not as the first entry.
        const int value = uchar(limits.at(i));
        // In Fahrenheit a held 20 gives 20 - 32 = -12, outside the list, and gets its own entry
        // "20 °F". A held 68 gives 36 and keeps the entry the block chose.
        const int entry = value - rangeValue(unit, 0);
        if (entry >= 0 && entry < listed)
            continue;
        heldEntry[i] = value;
        combo->QComboBox::addItem(rangeText(unit, value));
        combo->QComboBox::setCurrentIndex(listed);
    }
}

void TemperatureTemplate1::checkBoxTemperatureLogic_toggled()
{
    // The states are worked out from the two boxes alone, so this may run at any time. The flag
    // box needs the logic on; the flag's number and status need both boxes on.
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
    // The first test that applies gives the message. An empty command table counts as not read,
    // since reading the commands empties it before filling it. Equal limits pass, as only a
    // maximum below the minimum is refused.
    if (commandTable->rowCount() == 0)
        refusal = "Data have not been read yet,it can not be modified,Please read again!";
    else if (minimumCombo->currentIndex() < 0 || maximumCombo->currentIndex() < 0)
        refusal = "Please select temperature!";
    // Compared as they would go out, as shown: one left as read is what the
    // device holds, also where the list has no entry for it.
    else if (limitOut(1) < limitOut(0))
        refusal = "The temperature min can not be greater than the temperature max,Please select temperature again!";
    // A status no item names, said as read, goes as read.
    else if (flagStatus->currentIndex() < 0 && !ChoiceReach::saysAsRead(flagStatus))
        refusal = "Please select flag status!";
    if (refusal) {
        emit signalsMessage(tr(refusal), InfoFailure);
        return;
    }
    // The block refuses a logic that was never read.
    requestSave(3);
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
    // The same key readLogicCommands asks for, so the dialog works on the commands the table
    // shows.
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
    // An empty table also makes the save and edit slots refuse until commands are read again.
    commandTable->setRowCount(0);
}

void TemperatureTemplate1::captureInputs(int job)
{
    // Jobs 1 and 2 read the commands anew, so the mark falls first; if the read fails, -1 matches
    // neither logic and the selector does not take the one shown as well read. A save leaves the
    // mark, as it does not touch the commands.
    if (job == 1 || job == 2)
        commandsReadLogic = -1;
    // Copied so that the eight command reads stay with one logic even if the combo changes during
    // the job.
    jobLogic = logicCombo->currentIndex();
}

bool TemperatureTemplate1::readTemperatureLogic()
{
    // Without the unit the limit bytes could not be matched to entries, so a failure ends here,
    // before the record is asked for.
    BusReply unitReply = call(TemperatureOps::readUnit);
    if (!check(unitReply, TemperatureOps::readUnit))
        return false;
    // The range entries of the unit are in the combos before the logic is
    // shown in them (the page applies its encodings on dlgChanged, queued
    // ahead of the logic's show).
    unitByte = unitReply.byte(0);
    emit dlgChanged();
    if (!readBlock(*logic))
        return false;
    // A check box emits toggled only when its state changes. A record that leaves both boxes as
    // they were would not set the enabled states, so they are set here, queued behind the show.
    QMetaObject::invokeMethod(this, [this] { checkBoxTemperatureLogic_toggled(); }, Qt::QueuedConnection);
    return true;
}

bool TemperatureTemplate1::readLogicCommands()
{
    commandTable->setRowCount(0);
    // The commands of logic 1 lie under key 2 and those of logic 2 under key 3.
    const char key = char(jobLogic + 2);
    WholeListRows rows(commandTable);
    for (int n = 1; n <= 8; ++n) {
        const BusOperation operation = TemperatureOps::readCommand.numbered(n);
        // The reply names the key and command asked for.
        BusReply reply = call(operation, QByteArray(1, key) + char(n));
        if (!check(reply, operation))
            return false;
        // The command's number goes in front of up to seven reply bytes, which makes eight values
        // for the eight columns from NO. to Prm4.
        const QByteArray row = char(n) + reply.content().left(7);
        appendCommandRow(commandTable, reinterpret_cast<const uchar *>(row.constData()), 0, false, QString());
    }
    // Reached only after eight checked replies; a failed one returns from the loop before keep is
    // called.
    if (!rows.keep())
        return false;
    // The logic is copied into the closure, because a later job may have changed jobLogic by the
    // time it runs. Only this mark lets the selector count the commands as read for that logic.
    whenShown([this, read = jobLogic] { commandsReadLogic = read; });
    return true;
}

void TemperatureTemplate1::saveLogic()
{
    // Sends the logic's record alone; its commands are edited through the dialog. Success is told
    // only when saveBlock returns true.
    if (saveBlock(*logic))
        report(QStringLiteral("Success!"), InfoSuccess);
}
