/*
 * Edits one logic table record in memory: the relation of its input pins, its delay, and the type
 * and condition of each of four pins through one panel per type. User edits are told by marks on
 * the editors; startSave takes a snapshot of them, run saves from that snapshot, and queued calls
 * then clear the marks or move to another pin. Only a changed logic switch comment is sent out
 * over the transfer, while the rest goes into tableRecord. initDevice has to run before the combos
 * react or anything can be saved.
 */
#include "logictopopinsetupdlg.h"

#include "broadcastsocket.h"
#include "closeafterjob.h"
#include "devicepage.h"
#include "globals.h"
#include "logicdiagramoperations.h"
#include "logicdiagramtransfer.h"
#include "logictopopindevicedlgs.h"
#include "logictopopinpaneldlg.h"
#include "logictopopintimedlgs.h"
#include "queryhelpers.h"
#include "spintime.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"
#include "utilities.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace LogicDiagramOps;

namespace {

// Indexed by the position in comboBoxRelation, so both lists must keep the same order.
const char *const relationPictures[] = {"logic_noRelation", "logic_and", "logic_or", "logic_nand", "logic_nor"};
// The position of the logic switch type in comboBoxPinType and, equally, of its panel in panels.
const int logicSwitchIndex = 5;

} // namespace

LogicTopoPinSetupDlg::LogicTopoPinSetupDlg(QWidget *parent)
    : MyDialog(parent)
{
    setObjectName(QStringLiteral("LogicTopoPinSetupDlg"));
    // A save is never cut short by closing: it ends, then the window goes.
    new CloseAfterJob(this);
    setWindowTitle(tr("Modify Pin Configuration"));
    // The smaller of the preferred size and the screen is taken: a screen of 1024 by 600 gives
    // just that. An extent not above 0 counts as unknown and leaves the preferred one.
    setMinimumSize(qMin(1280, availableScreenWidth > 0 ? availableScreenWidth : 1280),
                   qMin(728, availableScreenHeight > 0 ? availableScreenHeight : 728));
    const QPalette valuePalette = textPaletteForBackground(palette().color(QPalette::Base), 0);

    auto *general = new QGroupBox(tr("General"), this);
    auto *generalGrid = new QGridLayout(general);
    const QStringList labels{tr("Subnet ID:"), tr("Device ID:"), tr("Model:"),
                             tr("Comment:"),   tr("Current Logic NO:"), tr("Current Table NO:")};
    // Three pairs of caption and value go in a row: i = 4 lands in row 1, with the caption in
    // column 2 and the value in column 3. The order must match the list in initDevice.
    for (int i = 0; i < 6; ++i) {
        values[i] = new QLabel(general);
        values[i]->setTextFormat(Qt::PlainText);
        values[i]->setPalette(valuePalette);
        generalGrid->addWidget(new QLabel(labels.at(i), general), i / 3, (i % 3) * 2);
        generalGrid->addWidget(values[i], i / 3, (i % 3) * 2 + 1);
    }

    auto *relation = new QGroupBox(tr("Modify Relation Of Input Pins"), this);
    auto *relationGrid = new QGridLayout(relation);
    comboBoxRelation = new QComboBox(relation);
    // The position chosen here is the relation code that relationCode and relationText convert
    // from and to.
    comboBoxRelation->addItems({QStringLiteral("NoRelation"), QStringLiteral("AND"), QStringLiteral("OR"),
                                QStringLiteral("NAND"), QStringLiteral("NOR")});
    labelRelationPicture = new QLabel(relation);
    labelRelationPicture->setAlignment(Qt::AlignCenter);
    spinBoxHour = new ThreadSpinBox(relation);
    spinBoxHour->setRange(0, 17);
    spinBoxMinute = new ThreadSpinBox(relation);
    spinBoxMinute->setRange(0, 59);
    spinBoxSecond = new ThreadSpinBox(relation);
    spinBoxSecond->setRange(0, 59);
    SpinTime::join({spinBoxHour, spinBoxMinute, spinBoxSecond});
    relationGrid->addWidget(new QLabel(tr("Relation Type:"), relation), 0, 0);
    relationGrid->addWidget(comboBoxRelation, 0, 1, 1, 5);
    relationGrid->addWidget(labelRelationPicture, 0, 6, 2, 1, Qt::AlignRight);
    relationGrid->addWidget(new QLabel(tr("Delay Time(hh:mm:ss):"), relation), 1, 0);
    relationGrid->addWidget(spinBoxHour, 1, 1);
    relationGrid->addWidget(new QLabel(QStringLiteral(":"), relation), 1, 2);
    relationGrid->addWidget(spinBoxMinute, 1, 3);
    relationGrid->addWidget(new QLabel(QStringLiteral(":"), relation), 1, 4);
    relationGrid->addWidget(spinBoxSecond, 1, 5);
    relationGrid->setColumnStretch(7, 1);

    auto *pins = new QGroupBox(tr("Modify Input Pins Configuration"), this);
    auto *pinGrid = new QGridLayout(pins);
    comboBoxPin = new QComboBox(pins);
    comboBoxPin->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    checkBoxRetrigger = new QCheckBox(tr("Automatically Detect Re-trigger"), pins);
    checkBoxRetrigger->hide();
    comboBoxPinType = new QComboBox(pins);
    // The position of a type is also its index in panels, so a type added here needs its panel at
    // the same place. Types from position 6 on also get the re-trigger box.
    comboBoxPinType->addItems({tr("Invalid"), tr("Year Type"), tr("Date Type"), tr("Week Type"), tr("Time Type"),
                               tr("Logic Switch"), tr("Exterior Input Value"), tr("Device Scene Status"),
                               tr("Device Sequence Status"), tr("Device Universal Status"),
                               tr("Device Channel Status"), tr("Device Curtain Status"), tr("Panel Status"),
                               tr("Security Setting")});
    pinGrid->addWidget(new QLabel(tr("Select Input Pin:"), pins), 0, 0);
    pinGrid->addWidget(comboBoxPin, 0, 1);
    pinGrid->addWidget(checkBoxRetrigger, 0, 2);
    pinGrid->addWidget(new QLabel(tr("Select Pin Type:"), pins), 1, 0);
    pinGrid->addWidget(comboBoxPinType, 1, 1);
    auto *panelBox = new QGroupBox(pins);
    auto *panelLayout = new QVBoxLayout(panelBox);
    // The panels are made without a parent; adding them to the layout of panelBox below gives them
    // one, which then deletes them. Position 0, Invalid, has no panel, which is why users of the
    // array test for null.
    panels[1] = new LogicTopoPinYearDlg;
    panels[2] = new LogicTopoPinDateDlg;
    panels[3] = new LogicTopoPinWeekDlg;
    panels[4] = new LogicTopoPinTimeDlg;
    panels[5] = new LogicTopoPinLogicDlg;
    panels[6] = new LogicTopoPinExteriorDlg;
    panels[7] = new LogicTopoPinSceneDlg;
    panels[8] = new LogicTopoPinSequenceDlg;
    panels[9] = new LogicTopoPinUniversalDlg;
    panels[10] = new LogicTopoPinChannelDlg;
    panels[11] = new LogicTopoPinCurtainDlg;
    panels[12] = new LogicTopoPinPanelDlg;
    panels[13] = new LogicTopoPinSecurityDlg;
    for (LogicTopoPinPanel *panel : panels) {
        if (!panel)
            continue;
        panelLayout->addWidget(panel);
        panel->hide();
    }
    pinGrid->addWidget(panelBox, 2, 0, 1, 4);
    pinGrid->setColumnStretch(3, 1);

    auto *buttons = new QHBoxLayout;
    pushButtonOk = new QPushButton(tr("Apply"), this);
    pushButtonExit = new QPushButton(tr("Exit"), this);
    buttons->addStretch(1);
    buttons->addWidget(pushButtonOk);
    buttons->addWidget(pushButtonExit);

    auto *grid = new QGridLayout(this);
    grid->addWidget(general, 0, 0);
    grid->addWidget(relation, 1, 0);
    grid->addWidget(pins, 2, 0);
    grid->addLayout(buttons, 3, 0);
    grid->setRowStretch(2, 1);

    // The comment editor first, so that its mark stays its own.
    commentEdit = static_cast<LogicTopoPinDeviceDlg *>(panels[logicSwitchIndex])->commentEditor();
    // One comment editor serves all pins, so the held bytes of every pin are bound to the same
    // widget.
    for (HeldValue &held : heldComments)
        held.bind(commentEdit);
    pinEditors = panelBox;
    UserMark::watch(comboBoxPinType, pinEditors);
    UserMark::watch(checkBoxRetrigger, pinEditors);
    UserMark::watch(panelBox);
    relationEditors = relation;
    UserMark::watch(relation);
    // These signals have no effect until initDevice sets initialised, which comboBoxChange tests
    // first.
    for (QComboBox *combo : {comboBoxRelation, comboBoxPin, comboBoxPinType})
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &LogicTopoPinSetupDlg::comboBoxChange);
    connect(pushButtonOk, &QPushButton::clicked, this, &LogicTopoPinSetupDlg::pushButtonOk_clicked);
    connect(pushButtonExit, &QPushButton::clicked, this, &QDialog::close);
}

LogicTopoPinSetupDlg::~LogicTopoPinSetupDlg()
{
    // The job is ended here, while the members that run uses still exist; in a base class
    // destructor they would be gone.
    threadStop();
}

void LogicTopoPinSetupDlg::showRelationPicture(int index)
{
    // A position outside 1 to 4 falls back to the picture for no relation, which keeps the array
    // access in range.
    const int shown = index >= 1 && index <= 4 ? index : 0;
    labelRelationPicture->setPixmap(
        QPixmap(QStringLiteral(":/myImages/bmp/%1.bmp").arg(QLatin1String(relationPictures[shown]))));
}

void LogicTopoPinSetupDlg::showRelationAndDelay()
{
    const int relation = LogicTopoRecord::relationCode(tableRecord.relationText);
    // Setting the combo would call comboBoxChange, so the flag is lowered for that moment. The
    // earlier value is put back rather than true, because initDevice calls this while the flag has
    // to stay down.
    const bool armed = initialised;
    initialised = false;
    comboBoxRelation->setCurrentIndex(relation);
    initialised = armed;
    showRelationPicture(relation);
    // The hours stop at 17: a delay the table holds past 17:59:59 shows as
    // read and goes back so until a box is touched.
    const int seconds = qMax(0, tableRecord.delaySeconds());
    // A delay of 3725 seconds shows as 1, 2 and 5; a negative one has been raised to 0 above.
    spinBoxHour->setValue(seconds / 3600);
    spinBoxMinute->setValue(seconds % 3600 / 60);
    spinBoxSecond->setValue(seconds % 60);
}

// Shows a freshly handed over table and starts at the first pin. The flag stays down from the
// first line to the last, so that filling the combos neither asks about changes nor loads a panel
// too early.
void LogicTopoPinSetupDlg::initDevice()
{
    initialised = false;
    QString remark;
    queryString(QStringLiteral("select remark from tbl_online where subnet_id=? and dev_id=?"),
                QStringLiteral("remark"), remark, {subnetId, deviceId});
    const QStringList shown{QString::number(subnetId), QString::number(deviceId), model,
                            remark,                    logicNoText,                tableNoText};
    for (int i = 0; i < 6; ++i)
        values[i]->setText(shown.at(i));
    showRelationAndDelay();
    for (int i = 0; i < LogicTopoTable::pinCount; ++i) {
        heldComments[i].clear();
        // Stored bytes are taken only at the full text width; otherwise the held comment stays
        // cleared.
        if (tableRecord.pinCommentBytes[i].size() == textWidth)
            heldComments[i].read(tableRecord.pinCommentBytes[i]);
    }
    comboBoxPin->setCurrentIndex(0);
    currentPin = 0;
    storedTypeIndex = indexOfType(tableRecord.pinType[0]);
    comboBoxPinType->setCurrentIndex(storedTypeIndex);
    loadPinParameters();
    // The marks are cleared after the filling, so the dialog starts with nothing counted as
    // changed.
    UserMark::clear(relationEditors);
    clearPinMarks();
    initialised = true;
}

// The pin shown now is as the table holds it.
void LogicTopoPinSetupDlg::clearPinMarks()
{
    // The comment editor has a mark of its own, since its change is saved separately from the pin
    // bytes; both have to be cleared.
    UserMark::clear(pinEditors);
    UserMark::clear(commentEdit);
}

// The panel is chosen by the type in the combo, while the bytes always come from the stored pin.
// After a type change the new panel thus shows the bytes the old type left, until the user edits
// them.
void LogicTopoPinSetupDlg::loadPinParameters()
{
    checkBoxRetrigger->hide();
    const int index = comboBoxPinType->currentIndex();
    const LogicTopoPin pin = tableRecord.pin(currentPin);
    if (index > 0 && index < typeCount && panels[index])
        panels[index]->setPinParameters(pin, tableRecord.pinCommentText[currentPin]);
    if (index >= 6) {
        // The re-trigger flag is parameter[5], and any value but 0 ticks the box.
        checkBoxRetrigger->setChecked(pin.parameter[5] != 0);
        checkBoxRetrigger->show();
    }
    for (int i = 1; i < typeCount; ++i) {
        if (panels[i])
            panels[i]->setVisible(i == index);
    }
}

// Collects everything a save needs from the widgets in one go, so that run need not read them and
// edits made during the job do not mix in.
LogicTopoPinSetupDlg::Snapshot LogicTopoPinSetupDlg::snapshot() const
{
    // This local hides the member array of labels that has the same name.
    Snapshot values;
    values.typeIndex = comboBoxPinType->currentIndex();
    values.relationIndex = comboBoxRelation->currentIndex();
    values.chosenPin = comboBoxPin->currentIndex();
    values.delayText = QStringLiteral("Delay(S):%1")
                           .arg(SpinTime::shown({spinBoxHour, spinBoxMinute, spinBoxSecond}));
    const LogicTopoPin stored = tableRecord.pin(currentPin);
    const QString storedComment = tableRecord.pinCommentText[currentPin];
    // The stored pin is the starting point, so bytes the panel does not edit come through
    // unchanged.
    values.pin = stored;
    values.comment = storedComment;
    const int index = values.typeIndex;
    if (index > 0 && index < typeCount && panels[index])
        panels[index]->getPinParameters(values.pin, values.comment);
    // A logic switch belongs to this device, so its address is filled in here instead of being
    // typed.
    if (index == logicSwitchIndex) {
        values.pin.source = quint8(subnetId);
        values.pin.parameter[0] = quint8(deviceId);
    } else if (index >= 6) {
        values.pin.parameter[5] = checkBoxRetrigger->isChecked() ? 1 : 0;
    }
    // The snapshot keeps the stored type; savePinParameters sets the new one from typeIndex when
    // the pin is written.
    values.pin.type = stored.type;
    // The serials tell which state of the edits was taken, so that after the save a mark with a
    // newer edit is kept. A serial of 0 means unchanged.
    values.relationSerial = UserMark::serial(relationEditors);
    values.pinSerial = UserMark::serial(pinEditors);
    values.commentSerial = UserMark::serial(commentEdit);
    values.tableChanged = values.relationSerial != 0;
    values.pinChanged = values.pinSerial != 0;
    values.commentChanged = index == logicSwitchIndex && heldComments[currentPin].isTouched();
    values.commentBytes = heldComments[currentPin].out(LogicDiagramTransfer::encodeText(values.comment));
    return values;
}

// The relation and delay count too, so changing pins after touching only the delay also brings up
// the question.
bool LogicTopoPinSetupDlg::isPinModified()
{
    const Snapshot values = snapshot();
    return values.pinChanged || values.commentChanged || values.tableChanged;
}

// Takes the pin into the record first, then sends the comment, then takes the relation and delay.
// If sending fails it returns false with the pin bytes already in tableRecord but the marks
// untouched, so the edits still count as changed.
bool LogicTopoPinSetupDlg::savePinParameters(const Snapshot &values)
{
    if (!values.pinChanged && !values.commentChanged && !values.tableChanged)
        return true;
    if (values.pinChanged || values.commentChanged) {
        LogicTopoPin pin = values.pin;
        pin.type = quint8(typeOfIndex(values.typeIndex));
        tableRecord.setPin(currentPin, pin);
        storedTypeIndex = values.typeIndex;
    }
    if (values.commentChanged) {
        LogicDiagramTransfer bus(this);
        // The message is parameter[1] as one byte, followed by the comment bytes.
        const QByteArray content = QByteArray(1, char(values.pin.parameter[1])) + values.commentBytes;
        if (!bus.call(writeSwitchComment, content))
            return false;
        tableRecord.pinCommentText[currentPin] = values.comment;
        tableRecord.pinCommentBytes[currentPin] = values.commentBytes;
        // The pin index and the snapshot are copied, so the queued call does not depend on members
        // that may have changed by the time it runs.
        const int pin = currentPin;
        QPointer<LogicTopoPinSetupDlg> self(this);
        QMetaObject::invokeMethod(this, [self, pin, values] {
            if (self)
                self->heldComments[pin].saved(values.commentBytes, values.commentSerial);
        }, Qt::QueuedConnection);
    }
    if (values.tableChanged) {
        tableRecord.relationText = LogicTopoRecord::relationText(values.relationIndex);
        tableRecord.delayText = values.delayText;
    }
    // The table holds what was taken: edits made since stay marked.
    QPointer<LogicTopoPinSetupDlg> self(this);
    QMetaObject::invokeMethod(this, [self, values] {
        if (!self)
            return;
        UserMark::clearIf(self->relationEditors, values.relationSerial);
        UserMark::clearIf(self->pinEditors, values.pinSerial);
    }, Qt::QueuedConnection);
    // Reached only when something was taken into the record, since the unchanged and failed cases
    // have returned.
    saved = true;
    return true;
}

// Job 1 is a save from Apply or from closing, job 2 a save before changing pins. Only job 1
// reports success or that there was nothing to save; job 2 shows the chosen pin instead.
void LogicTopoPinSetupDlg::run()
{
    if (job != 1 && job != 2)
        return;
    const int number = job;
    if (number == 1 && !saving.pinChanged && !saving.commentChanged && !saving.tableChanged) {
        emit signalsMessage(nothingToSave(), InfoTip);
        return;
    }
    if (!savePinParameters(saving))
        return;
    if (number == 1) {
        if (!BroadcastSocket::stopRequested())
            emit signalsMessage(tr("Success!"), InfoSuccess);
        return;
    }
    const int chosen = saving.chosenPin;
    QPointer<LogicTopoPinSetupDlg> self(this);
    // Queued after the calls savePinParameters posted, so the old pin's marks are settled before
    // movePin loads the next one.
    QMetaObject::invokeMethod(this, [self, chosen] {
        if (self)
            self->movePin(chosen);
    }, Qt::QueuedConnection);
}

void LogicTopoPinSetupDlg::startSave(int number)
{
    if (pressWaitsForJob(sender()))
        return;
    // Without a table handed over there is nothing to apply.
    if (!initialised) {
        emit signalsMessage(DevicePage::notReadYet, InfoFailure);
        return;
    }
    // The snapshot and the job number have to be in place before the base class starts the job,
    // because run reads both.
    saving = snapshot();
    setBusy(true);
    job = number;
    // The class name is needed: a plain startSave(true) would turn true into 1 and call this
    // method again.
    MyDialog::startSave(true);
}

void LogicTopoPinSetupDlg::pushButtonOk_clicked()
{
    startSave(1);
}

// Expects a pin index from 0 to 3 and leaves comboBoxPin alone, as that already shows the choice.
// Edits of the pin left behind are dropped, so callers save or ask first.
void LogicTopoPinSetupDlg::movePin(int pin)
{
    currentPin = pin;
    storedTypeIndex = indexOfType(tableRecord.pinType[pin]);
    const bool armed = initialised;
    initialised = false;
    comboBoxPinType->setCurrentIndex(storedTypeIndex);
    initialised = armed;
    // Called directly, because the type change above is muted and two pins of the same type would
    // send no signal at all.
    loadPinParameters();
    clearPinMarks();
}

// Pins are counted from 0 in the code and from 1 in the text. Any answer but Yes counts as No.
bool LogicTopoPinSetupDlg::askToSave()
{
    return UserPrompt::warning(this, tr("warning"),
                                tr("Input pin NO.%1.The data has been changed,save the modification or not?")
                                    .arg(currentPin + 1),
                                QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

void LogicTopoPinSetupDlg::comboBoxChange(int index)
{
    if (!initialised || index < 0)
        return;
    if (sender() == comboBoxRelation) {
        showRelationPicture(index);
    } else if (sender() == comboBoxPin) {
        // Coming back to the current pin needs nothing, unless a job is running whose queued
        // movePin may still change it.
        if (index == currentPin && !isThreadRunning())
            return;
        // The combo already shows the new pin while currentPin is still the old one, so the test
        // and the question concern the pin being left.
        if (!isPinModified()) {
            movePin(index);
            return;
        }
        if (askToSave()) {
            startSave(2);
            return;
        }
        // The changes are dropped: back to the stored pin.
        if (UserMark::isMarked(relationEditors))
            showRelationAndDelay();
        UserMark::clear(relationEditors);
        // Both combos are set back without reacting to it: choosing pin 3 while on pin 1 and
        // answering No ends on pin 1 with its stored values.
        initialised = false;
        comboBoxPinType->setCurrentIndex(storedTypeIndex);
        comboBoxPin->setCurrentIndex(currentPin);
        initialised = true;
        loadPinParameters();
        clearPinMarks();
    } else if (sender() == comboBoxPinType) {
        // No panel is loaded during a job, since tableRecord may be changing under it.
        if (!isThreadRunning())
            loadPinParameters();
    }
}

void LogicTopoPinSetupDlg::closeEvent(QCloseEvent *event)
{
    // During a job the question is not asked, as the edits are already being saved.
    if (!isThreadRunning() && closeKeptForChanges()) {
        event->ignore();
        return;
    }
    event->accept();
}

// True means that a save was asked for and the close event has to be ignored. With nothing
// changed, or after No, it returns false and the window may go, dropping the edits.
bool LogicTopoPinSetupDlg::closeKeptForChanges()
{
    if (!isPinModified() || !askToSave())
        return false;
    startSave(1);
    return true;
}
