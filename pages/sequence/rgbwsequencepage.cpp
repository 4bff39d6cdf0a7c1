/*
 * Shows and edits the stored light sequences of a device: a comment, a cycle count and a list of
 * colour steps for each. A button checks its preconditions and starts a numbered job;
 * captureInputs copies the widgets into in, and the job talks to the device from that copy.
 * Results go back to the widgets through queued calls, which also set commentRead, cyclesRead and
 * stepsRead. Those flags decide what may be saved, and clearPage resets them before another
 * sequence is read. stepList holds the steps of all sequences read, while the table shows those of
 * the chosen one, with currentStepRow as the row being edited.
 */
#include "rgbwsequencepage.h"

#include "broadcastsocket.h"
#include "byteedits.h"
#include "bytelist.h"
#include "field.h"
#include "channelpage.h"
#include "devicecommon.h"
#include "textcut.h"
#include "textnumbers.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"
#include "utilities.h"

#include <QColorDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int sequenceCount = 8;
// Seven single bytes and two times of two bytes each, 7 + 4 = 11, as SequenceStep::bytes lays them
// out.
constexpr int recordSize = 11;
// The comment read's record after its status: five bytes, then the text.
const Field commentText = Field::text(5, 20);

// Sub-commands of 0x2024, echoed, with a status after them; each read names
// the record its reply carries.
const BusOperation readComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Sequence Comment"), 0x2024, QByteArray("\x3A", 1), 2, 0}
        .replying(commentText.end());
// The count, then a cycle count a sequence.
const BusOperation readCycles =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Sequence Cycle"), 0x2024, QByteArray("\x40", 1), 1, 0}
        .replying(1)
        .countingItems(0, 1, 1);
// Four bytes, the count, then the steps it names.
const BusOperation readStepList =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Schedule"), 0x2024, QByteArray("\x2C\xFF", 2), 2, 0}
        .replying(5)
        .countingItems(4, 5, recordSize);
const BusOperation writeComment{BusOperation::Writes, QStringLiteral("Save Comment"), 0x2024, QByteArray("\x3B\x00\x01\x01", 4), 2, 0};
const BusOperation writeCycles{BusOperation::Writes, QStringLiteral("Save Sequence Cycle Counts"), 0x2024, QByteArray("\x41", 1), 1, 0};
const BusOperation addSteps{BusOperation::Writes, QStringLiteral("Add Step"), 0x2024, QByteArray("\x2D\x00\x01", 3), 2, 0, 3, 2000, -1, {},
                            QStringLiteral("Failed To Add Step (Time Out)!")};
// Both deletes send the same leading bytes as addSteps. What differs is the records that follow:
// deleteSteps marks those to be removed with 0xFF in their flags.
const BusOperation deleteStep{BusOperation::Writes, QStringLiteral("Delete Step"), 0x2024, QByteArray("\x2D\x00\x01", 3), 2, 0};
const BusOperation deleteAllSteps{BusOperation::Writes, QStringLiteral("Delete All Steps"), 0x2024, QByteArray("\x2D\x00\x01", 3), 2, 0};
// Any accepted reply is a success; it need not be addressed to the tool.
const BusOperation runRgbwSequence{BusOperation::Writes, QStringLiteral("Run"), 0x001A, QByteArray("\x01", 1), 2, -1, 1, 2000, -3};

// Rounds down: 255 gives 100, 128 gives 50, and 1 or 2 gives 0.
int percentOf(int byte)
{
    return byte * 100 / 255;
}

// Also rounds down, so a trip there and back can lose a step: 50 gives 127, and percentOf turns
// 127 into 49. That is why an unchanged colour is sent from deviceColour and not worked out from
// the swatch.
int byteOf(int percent)
{
    return percent * 255 / 100;
}

// A cell without an item counts as empty text.
QString cellOf(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

// showCurrentStep takes the numbers out of this text again, so its pattern must change together
// with this one. The colours run from 0 to 255, the brightness is a percentage.
QString statusText(int red, int green, int blue, int brightness)
{
    return QStringLiteral("RGBW(%1,%2,%3,%4)").arg(red).arg(green).arg(blue).arg(brightness);
}

} // namespace

// Times go out high byte first: 1000 ms is 0x03E8 and becomes 03 E8. They must fit in 16 bits,
// which captureInputs sees to.
QByteArray SequenceStep::bytes() const
{
    return byteList({sequence, step, flags, red, green, blue, brightness, stepTime >> 8, stepTime & 0xFF,
                     fadeTime >> 8, fadeTime & 0xFF});
}

SequenceStep SequenceStep::fromBytes(const QByteArray &b)
{
    // Bytes past the end read as 0, so a short record still gives a complete step. The cast to
    // uchar keeps bytes above 127 from turning negative: 03 E8 gives 768 + 232 = 1000.
    const auto at = [&b](int i) { return i < b.size() ? int(uchar(b.at(i))) : 0; };
    SequenceStep s;
    s.sequence = at(0);
    s.step = at(1);
    s.flags = at(2);
    s.red = at(3);
    s.green = at(4);
    s.blue = at(5);
    s.brightness = at(6);
    s.stepTime = at(7) << 8 | at(8);
    s.fadeTime = at(9) << 8 | at(10);
    return s;
}

SequenceTemplate1::SequenceTemplate1(QWidget *parent)
    : DevicePage(parent)
{
    nameTabPage("SequenceTemplate1");
    auto *halves = new QHBoxLayout(this);
    halves->setSpacing(20);

    auto *left = new QGridLayout;
    // Filled in by buildDeviceSelector with its own grid, to which the sequence, comment and cycle
    // rows are added below.
    QGridLayout *select = nullptr;
    left->addWidget(buildDeviceSelector(&select), 0, 0);
    sequenceCombo = new ThreadComboBox(this);
    sequenceCombo->setMinimumWidth(200);
    // Filled before the combo's signals are connected, so the first item does not set off
    // comboBoxChange.
    for (int i = 1; i <= sequenceCount; ++i)
        sequenceCombo->QComboBox::addItem(tr("Sequence %1").arg(i));
    auto *save = new QPushButton(tr("Save"), this);
    commentEdit = new ThreadLineEdit(this);
    commentHeld.bind(commentEdit);
    // The record holds 20 bytes of UTF-8.
    TextCut::capUtf8Bytes(commentEdit, commentText.width());
    runButton = new QPushButton(tr("Run"), this);
    cycleLabel = new QLabel(tr("Cycle Counts:"), this);
    cycleEdit = new ThreadLineEdit(this);
    ByteEdits::digitsOnly(cycleEdit);
    cycleHeld.bind(cycleEdit);
    infiniteLabel = new QLabel(tr("(0:Infinite Loop)"), this);
    infiniteLabel->setStyleSheet(QStringLiteral("color: red"));
    select->addWidget(new QLabel(tr("Sequence:"), this), 1, 0);
    select->addWidget(sequenceCombo, 1, 1);
    select->addWidget(save, 1, 2);
    select->addWidget(new QLabel(tr("Comment:"), this), 2, 0);
    select->addWidget(commentEdit, 2, 1);
    select->addWidget(runButton, 2, 2);
    select->addWidget(cycleLabel, 3, 0);
    select->addWidget(cycleEdit, 3, 1);
    select->addWidget(infiniteLabel, 3, 2);
    // Row 1 now holds the sequence combo and must not stretch; the empty row 4 takes the spare
    // height.
    select->setRowStretch(1, 0);
    select->setRowStretch(4, 1);
    tableGroup = new ThreadGroupBox(sequenceCombo->currentText(), this);
    stepTable = new ThreadTableWidget(0, 5, tableGroup);
    stepTable->setHorizontalHeaderLabels(
        {tr("Step NO."), tr("Enable/Disable"), tr("Status"), tr("Step Time(ms)"), tr("Fade Time(ms)")});
    for (const auto &width : {qMakePair(0, 150), qMakePair(1, 200), qMakePair(2, 150), qMakePair(3, 150)})
        stepTable->setColumnWidth(width.first, width.second);
    (new QHBoxLayout(tableGroup))->addWidget(stepTable);
    left->addWidget(tableGroup, 1, 0);
    left->setRowStretch(1, 1);

    auto *stepGroup = new QGroupBox(tr("Step"), this);
    auto *editor = new QGridLayout(stepGroup);
    enableBox = new ThreadCheckBox(tr("Enable"), stepGroup);
    editor->addWidget(enableBox, 0, 0);
    auto *status = new QGroupBox(tr("Status"), stepGroup);
    auto *statusGrid = new QGridLayout(status);
    brightnessSlider = new ThreadSlider(Qt::Horizontal, status);
    brightnessSlider->QSlider::setRange(0, 100);
    brightnessLabel = new ThreadLabel(status);
    brightnessLabel->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    colourSwatch = new ThreadLabel(status);
    colourSwatch->setFixedSize(36, 36);
    // The swatch is a plain label whose background is the chosen colour. The palette is thus the
    // one place that stores it: setSwatch writes it there and swatchColour reads it back.
    colourSwatch->setAutoFillBackground(true);
    colourSwatch->installEventFilter(this);
    setSwatch(Qt::black);
    statusGrid->addWidget(new QLabel(tr("Brightness:"), status), 0, 0);
    statusGrid->addWidget(brightnessSlider, 0, 1);
    statusGrid->addWidget(brightnessLabel, 0, 2);
    statusGrid->addWidget(new QLabel(tr("RGB Color:"), status), 1, 0);
    statusGrid->addWidget(colourSwatch, 1, 1);
    editor->addWidget(status, 1, 0);
    // The edit is passed as a reference to the member pointer, so each call creates stepTimeEdit
    // or fadeTimeEdit itself. Both calls have to come before the connections further down that use
    // these members.
    const auto timeGroup = [&](const QString &title, const QString &label, ThreadLineEdit *&edit) {
        auto *group = new QGroupBox(title, stepGroup);
        auto *row = new QHBoxLayout(group);
        edit = new ThreadLineEdit(group);
        row->addWidget(new QLabel(label, group));
        row->addWidget(edit);
        row->addWidget(new QLabel(tr("ms(100ms~60000ms)"), group));
        return group;
    };
    editor->addWidget(timeGroup(tr("Step Time"), tr("Step Time:"), stepTimeEdit), 2, 0);
    editor->addWidget(timeGroup(tr("Fade Time"), tr("Fade Time:"), fadeTimeEdit), 3, 0);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // The index ties the texts to the slots: 0 Reset, 1 Add, 2 Modify, 3 Delete, 4 Delete All. A
    // change in the order of the texts needs the same change in the connections.
    QPushButton *pushed[5];
    const QStringList texts{tr("Reset"), tr("Add"), tr("Modify"), tr("Delete"), tr("Delete All")};
    for (int i = 0; i < 5; ++i) {
        pushed[i] = new QPushButton(texts.at(i), stepGroup);
        buttons->addWidget(pushed[i]);
    }
    editor->addLayout(buttons, 4, 0);
    editor->setRowStretch(5, 1);

    halves->addLayout(left, 1);
    halves->addWidget(stepGroup, 1);

    connect(sequenceCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SequenceTemplate1::comboBoxChange);
    connect(this, &MyDialog::dlgChanged, this, &SequenceTemplate1::setDlgChanged);
    connect(brightnessSlider, &QSlider::valueChanged, this, &SequenceTemplate1::valueChanged);
    // The three edits share both slots, which tell them apart by sender().
    for (QLineEdit *edit : {static_cast<QLineEdit *>(cycleEdit), static_cast<QLineEdit *>(stepTimeEdit),
                            static_cast<QLineEdit *>(fadeTimeEdit)}) {
        connect(edit, &QLineEdit::editingFinished, this, &SequenceTemplate1::editingFinished);
        connect(edit, &QLineEdit::textChanged, this, &SequenceTemplate1::textChanged);
    }
    connect(stepTable, &QTableWidget::itemClicked, this, &SequenceTemplate1::sequenceTableWidgetItemClicked);
    connect(save, &QPushButton::clicked, this, &SequenceTemplate1::pushButtonSequence_clicked);
    connect(runButton, &QPushButton::clicked, this, &SequenceTemplate1::pushButtonRun_clicked);
    connect(pushed[0], &QPushButton::clicked, this, &SequenceTemplate1::pushButtonReset_clicked);
    connect(pushed[1], &QPushButton::clicked, this, &SequenceTemplate1::pushButtonAdd_clicked);
    connect(pushed[2], &QPushButton::clicked, this, &SequenceTemplate1::pushButtonModify_clicked);
    connect(pushed[3], &QPushButton::clicked, this, &SequenceTemplate1::pushButtonDelete_clicked);
    connect(pushed[4], &QPushButton::clicked, this, &SequenceTemplate1::pushButtonDeleteAll_clicked);
    // While a job reads one sequence no other can be chosen; the sequence
    // shown is read again while its comment, cycles or steps are not.
    declareSelector(
        sequenceCombo, [this] { return commentRead && cyclesRead && stepsRead; },
        [this](int) {
            // The data of the previous sequence and its read flags go first, so that it cannot be
            // saved under the newly chosen index.
            clearPage();
            startJob(2);
        });

    // The comment and the cycle count take no input before their reads came.
    keepEditorsUntilRead({commentEdit}, [this] { return commentRead; });
    keepEditorsUntilRead({cycleEdit}, [this] { return cyclesRead; });

    // The chain stops at the first read that fails, so the ones after it are not sent. Job 2 runs
    // the same chain for a newly chosen sequence.
    addReadStep([this] { return readSequenceComment() && readCycleCounts() && readSteps(); });
    addJob(2, [this] { readSequenceComment() && readCycleCounts() && readSteps(); });
    // These numbers are the ones the button slots pass to startJob, and jobSaves lists 3 to 8 as
    // saving jobs.
    addJob(3, [this] { saveComment(); });
    addJob(4, [this] { runSequence(); });
    addJob(5, [this] { writeStep(true); });
    addJob(6, [this] { writeStep(false); });
    addJob(7, [this] { deleteSteps(false); });
    addJob(8, [this] { deleteSteps(true); });
}

// Run, job 4, counts as a save here too. A further writing job needs a number inside this range or
// a change of it.
bool SequenceTemplate1::jobSaves(int number) const
{
    return (number >= 3 && number <= 8) || DevicePage::jobSaves(number);
}

// The job thread is stopped here, while the members its jobs work with still exist; they are gone
// by the time the base class destructor runs.
SequenceTemplate1::~SequenceTemplate1()
{
    threadStop();
}

// Firmware 1.17 itself is included, and other device types are not restricted. readCycleCounts and
// saveComment make the same test on the job's target, so the three must agree.
bool SequenceTemplate1::supportsCycleCounts() const
{
    return !(deviceType == deviceTypeRgbw && firmwareVersion < 1.17f);
}

// Besides the Run button this decides the limits of the cycle count. An RGBW device at version
// 1.17 has cycle counts from 1 to 99; from 1.21 on they run from 0 to 255.
bool SequenceTemplate1::supportsRun() const
{
    return !(deviceType == deviceTypeRgbw && firmwareVersion < 1.21f);
}

void SequenceTemplate1::setDlgChanged()
{
    cycleLabel->setVisible(supportsCycleCounts());
    cycleEdit->QLineEdit::setVisible(supportsCycleCounts());
    // The hint about 0 goes with Run support, because editingFinished accepts 0 under the same
    // condition.
    infiniteLabel->setVisible(supportsRun());
    runButton->setVisible(supportsRun());
}

void SequenceTemplate1::setSwatch(const QColor &colour)
{
    QPalette shade = colourSwatch->palette();
    shade.setColor(QPalette::Window, colour);
    colourSwatch->QLabel::setPalette(shade);
}

// An invalid colour, which is what a cancelled colour dialog gives, changes nothing. A valid one
// ends the use of the device's own bytes, so from then on captureInputs converts the swatch.
void SequenceTemplate1::pickColour(const QColor &colour)
{
    if (!colour.isValid())
        return;
    colourFromDevice = false;
    setSwatch(colour);
}

QColor SequenceTemplate1::swatchColour() const
{
    return colourSwatch->palette().color(QPalette::Window);
}

bool SequenceTemplate1::eventFilter(QObject *watched, QEvent *event)
{
    // The dialog opens on the colour now shown. The press is still passed on to DevicePage
    // afterwards.
    if (watched == colourSwatch && event->type() == QEvent::MouseButtonPress)
        pickColour(UserPrompt::colour(swatchColour(), this));
    return DevicePage::eventFilter(watched, event);
}

// Changes the title of the table group and nothing else; the reading is started by the selector
// declared in the constructor. The index is -1 when the combo has no current item.
void SequenceTemplate1::comboBoxChange(int index)
{
    if (index < 0 || sender() != sequenceCombo)
        return;
    tableGroup->QGroupBox::setTitle(sequenceCombo->currentText());
}

void SequenceTemplate1::valueChanged(int value)
{
    brightnessLabel->QLabel::setText(QStringLiteral("%1%").arg(value));
}

// Upper limits apply while the user types: 70000 becomes 60000, and a cycle count of 300 becomes
// 255 or 99. Setting the text calls this slot once more, with a value that then passes. Lower
// limits wait for editingFinished, since the 5 of an intended 500 must be allowed to stand.
void SequenceTemplate1::textChanged(QString text)
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (!edit)
        return;
    const int value = TextNumbers::leadingInt(text);
    if (edit == cycleEdit) {
        const int cap = supportsRun() ? 255 : 99;
        if (value > cap)
            edit->setText(QString::number(cap));
    } else if (value > 60000) {
        edit->setText(QStringLiteral("60000"));
    }
}

// Applies the lower limits once the user leaves a field. A time below 100 becomes 100, and then
// the step time is raised to the fade time where it is shorter: a fade of 3000 with a step of 1000
// makes the step 3000.
void SequenceTemplate1::editingFinished()
{
    auto *edit = qobject_cast<QLineEdit *>(sender());
    if (!edit)
        return;
    if (edit == cycleEdit) {
        // Where Run is not supported, 0 and empty both become 1; otherwise 0 is a valid count and
        // just an empty field is filled.
        if (!supportsRun() && TextNumbers::leadingInt(edit->text()) <= 0)
            edit->setText(QStringLiteral("1"));
        else if (supportsRun() && edit->text().isEmpty())
            edit->setText(QStringLiteral("0"));
        return;
    }
    if (TextNumbers::leadingInt(edit->text()) < 100)
        edit->setText(QStringLiteral("100"));
    // The fade never outlasts the step.
    if (TextNumbers::leadingInt(stepTimeEdit->text()) < TextNumbers::leadingInt(fadeTimeEdit->text()))
        stepTimeEdit->QLineEdit::setText(fadeTimeEdit->text());
}

void SequenceTemplate1::clearEditor()
{
    enableBox->QCheckBox::setChecked(false);
    brightnessSlider->QSlider::setValue(0);
    // Called directly because a slider that already stands at 0 emits no valueChanged, and the
    // label would keep its old text or stay empty.
    valueChanged(0);
    colourFromDevice = false;
    setSwatch(Qt::black);
    stepTimeEdit->QLineEdit::clear();
    fadeTimeEdit->QLineEdit::clear();
}

void SequenceTemplate1::pushButtonReset_clicked()
{
    clearEditor();
}

// Puts the page back to its state before a read. currentStepRow is left as it is, so readSteps can
// select the same row again if it still exists.
void SequenceTemplate1::clearPage()
{
    std::fill(std::begin(cycleCounts), std::end(cycleCounts), 0);
    commentEdit->QLineEdit::clear();
    cycleEdit->QLineEdit::clear();
    stepTable->QTableWidget::setRowCount(0);
    stepList.clear();
    stepsRead = false;
    commentRead = false;
    cyclesRead = false;
    commentHeld.clear();
    cycleHeld.clear();
    clearEditor();
}

void SequenceTemplate1::clearFields()
{
    clearPage();
}

// Fills the editor from the row in currentStepRow. The step number and the displayed colour come
// from the table, the remaining values from the matching record in stepList. Without a valid row
// or a match the editor stays cleared.
void SequenceTemplate1::showCurrentStep()
{
    clearEditor();
    const int rows = stepTable->QTableWidget::rowCount();
    if (rows == 0 || currentStepRow < 0 || currentStepRow >= rows || stepList.isEmpty())
        return;
    const QTableWidgetItem *number = stepTable->QTableWidget::item(currentStepRow, 0);
    const QTableWidgetItem *status = stepTable->QTableWidget::item(currentStepRow, 2);
    int shown[4] = {0, 0, 0, 0};
    // A status of RGBW(127,255,0,80) gives red 127, green 255, blue 0 and brightness 80. The
    // record itself holds the colours in percent, which would be too dark for the swatch.
    TextNumbers::scanIntegers(status ? status->text() : QString(),
                              {QStringLiteral("RGBW("), QStringLiteral(","), QStringLiteral(","), QStringLiteral(","),
                               QStringLiteral(")")},
                              shown, 4);
    const int stepNo = number ? TextNumbers::leadingInt(number->text()) : 0;
    for (const SequenceStep &record : qAsConst(stepList)) {
        // The table counts steps from 1 and the records from 0: the row numbered 3 belongs to
        // record.step 2. The list also holds other sequences, so the sequence must match too.
        if (record.sequence != sequenceCombo->currentIndex() || record.step + 1 != stepNo)
            continue;
        enableBox->QCheckBox::setChecked(record.flags & 0x80);
        brightnessSlider->QSlider::setValue(shown[3]);
        valueChanged(shown[3]);
        setSwatch(QColor(uchar(shown[0]), uchar(shown[1]), uchar(shown[2])));
        // The device's own colour bytes, until the user picks a colour.
        colourFromDevice = true;
        deviceColour[0] = record.red;
        deviceColour[1] = record.green;
        deviceColour[2] = record.blue;
        stepTimeEdit->QLineEdit::setText(QString::number(record.stepTime));
        fadeTimeEdit->QLineEdit::setText(QString::number(record.fadeTime));
        return;
    }
}

void SequenceTemplate1::sequenceTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = item ? item->row() : -1;
    // A second click on the same row does not reload it, which keeps changes the user has made in
    // the editor.
    if (row == currentStepRow)
        return;
    currentStepRow = row;
    showCurrentStep();
}

// Copies everything a job needs out of the widgets, so that the job methods can work from in alone
// for what the user entered. Starting from an empty Inputs keeps a step number of an earlier job
// from being used again.
void SequenceTemplate1::captureInputs(int job)
{
    Q_UNUSED(job)
    in = Inputs();
    in.sequence = sequenceCombo->currentIndex();
    in.comment = commentEdit->text();
    in.commentOut = commentHeld.out(remarkField(in.comment));
    in.commentSerial = commentHeld.serial();
    in.cycle = uchar(cycleHeld.outByte(char(TextNumbers::leadingInt(cycleEdit->text()) & 0xFF)));
    in.cycleSerial = cycleHeld.serial();
    in.rows = stepTable->QTableWidget::rowCount();
    // The number comes from the first column and counts from 1; writeStep and deleteSteps subtract
    // 1 to get the record's index.
    if (currentStepRow >= 0 && currentStepRow < in.rows)
        in.stepNo = TextNumbers::leadingInt(cellOf(stepTable, currentStepRow, 0));
    in.edited.sequence = in.sequence;
    // 0x80 is the bit that showRow and showCurrentStep test for an enabled step.
    in.edited.flags = enableBox->isChecked() ? 0x80 : 0x00;
    // The colour the swatch shows, or the device's own bytes until one is picked.
    const QColor shown = swatchColour();
    // Records carry colours in percent: a picked red of 255 goes out as 100, one of 128 as 50.
    in.edited.red = colourFromDevice ? deviceColour[0] : percentOf(uchar(shown.red()));
    in.edited.green = colourFromDevice ? deviceColour[1] : percentOf(uchar(shown.green()));
    in.edited.blue = colourFromDevice ? deviceColour[2] : percentOf(uchar(shown.blue()));
    in.edited.brightness = brightnessSlider->value();
    in.stepText = stepTimeEdit->text();
    in.fadeText = fadeTimeEdit->text();
    // Keeps the value within the record's two bytes; the upper limit of 60000 is 0xEA60 and fits.
    in.edited.stepTime = TextNumbers::leadingInt(in.stepText) & 0xFFFF;
    in.edited.fadeTime = TextNumbers::leadingInt(in.fadeText) & 0xFFFF;
    // Built from the swatch's own values, so the row shows the colour on screen and not one
    // rounded by way of percent.
    in.status = statusText(uchar(shown.red()), uchar(shown.green()), uchar(shown.blue()), in.edited.brightness);
}

bool SequenceTemplate1::readSequenceComment()
{
    BusReply reply = call(readComment, byteList({in.sequence, 0}));
    if (!check(reply, readComment))
        return false;
    const QByteArray bytes = reply.content().mid(commentText.offset(), commentText.width());
    const QString comment = ChannelComments::decode(bytes);
    // The widget, the held bytes and the flag change together on the page's thread. The flag comes
    // last, so the comment cannot be saved before the edit shows what was read.
    QMetaObject::invokeMethod(
        this,
        [this, comment, bytes] {
            commentEdit->QLineEdit::setText(comment);
            commentHeld.read(bytes);
            commentRead = true;
        },
        Qt::QueuedConnection);
    return true;
}

// Firmware without cycle counts is not asked. cyclesRead is still set for it, because Save
// requires that flag and would otherwise refuse the comment as well.
bool SequenceTemplate1::readCycleCounts()
{
    QByteArray counts(sequenceCount, '\0');
    const bool gated = !(target().deviceType == deviceTypeRgbw && target().firmwareVersion < 1.17f);
    bool shown = false;
    if (gated) {
        BusReply reply = call(readCycles);
        const int n = reply.byte(0);
        if (!check(reply, readCycles))
            return false;
        // A count past the eight sequences is no list of theirs: nothing is taken.
        if (n <= sequenceCount) {
            // A device that names fewer sequences fills the first ones: with a count of 5, bytes 1
            // to 5 are taken and the last three counts stay 0.
            counts.replace(0, n, reply.content().mid(1, n));
            shown = true;
        }
    }
    // Copied, because in may have been filled for another job by the time the queued call runs.
    const int selected = in.sequence;
    QMetaObject::invokeMethod(
        this,
        [this, counts, shown, selected, gated] {
            for (int i = 0; i < sequenceCount; ++i)
                cycleCounts[i] = uchar(counts.at(i));
            if (shown) {
                cycleEdit->QLineEdit::setText(QString::number(cycleCounts[selected]));
                cycleHeld.read(QByteArray(1, char(cycleCounts[selected])));
            }
            // Counts of more sequences than the list holds are none of
            // theirs: nothing to save them from.
            cyclesRead = shown || !gated;
        },
        Qt::QueuedConnection);
    return true;
}

// Grows the table when the row is new and otherwise rewrites the existing items, so that a
// modified step keeps its place. It works on the table directly and is called from the page's
// thread.
void SequenceTemplate1::showRow(int row, const SequenceStep &record, const QString &status)
{
    if (row >= stepTable->QTableWidget::rowCount())
        stepTable->QTableWidget::setRowCount(row + 1);
    const QStringList texts{QString::number(record.step + 1), (record.flags & 0x80) ? tr("Enable") : tr("Disable"),
                            status, QString::number(record.stepTime), QString::number(record.fadeTime)};
    for (int column = 0; column < texts.size(); ++column) {
        if (QTableWidgetItem *item = stepTable->QTableWidget::item(row, column))
            item->setText(texts.at(column));
        else
            stepTable->QTableWidget::setItem(row, column, new QTableWidgetItem(texts.at(column)));
    }
}

bool SequenceTemplate1::readSteps()
{
    // Posted before the call that fills the table; both go from the same thread to the same
    // object, so Qt runs them in this order.
    QMetaObject::invokeMethod(this, [this] {
            stepTable->QTableWidget::setRowCount(0);
            stepList.clear();
            stepsRead = false;
        }, Qt::QueuedConnection);
    QVector<SequenceStep> records;
    bool ok = true;
    // Packets are asked for from number 0. One that fails ends the read, and the records gathered
    // so far do not count as a complete list.
    for (int packet = 0;; ++packet) {
        BusReply reply = call(readStepList, byteList({packet}));
        const int count = reply.byte(4);
        if (!check(reply, readStepList)) {
            ok = false;
            break;
        }
        // The records follow the five leading bytes without gaps: the first at 5, the second at
        // 16, the third at 27.
        for (int i = 0; i < count; ++i)
            records.append(SequenceStep::fromBytes(reply.content().mid(5 + i * recordSize, recordSize)));
        // Byte 3 is the number of packets: with 3 the loop asks for 0, 1 and 2; with 0 or 1 it
        // ends after the first.
        if (packet + 1 >= reply.byte(3))
            break;
    }
    const int selected = in.sequence;
    QMetaObject::invokeMethod(
        this,
        [this, records, ok, selected] {
            // After a failure the table stays empty and stepsRead false, so adding, modifying and
            // deleting are refused until a read succeeds.
            stepList = records;
            if (!ok)
                return;
            // Rows are counted apart from the list, since records of other sequences are skipped
            // but remain in stepList.
            int row = 0;
            for (const SequenceStep &record : records) {
                if (record.sequence == selected)
                    showRow(row++, record,
                            statusText(byteOf(record.red), byteOf(record.green), byteOf(record.blue),
                                       record.brightness));
            }
            stepsRead = true;
            if (row > 0) {
                // The earlier selection is kept where it still fits. If row 3 was selected and
                // three rows are left, the choice falls back to row 0.
                if (currentStepRow < 0 || currentStepRow >= row)
                    currentStepRow = 0;
                stepTable->selectRow(currentStepRow);
            }
            showCurrentStep();
        },
        Qt::QueuedConnection);
    return ok;
}

// Sends the comment and then, where supported, the cycle counts. The counts go out only after the
// comment was accepted, and success is reported once all that applies is written.
void SequenceTemplate1::saveComment()
{
    // An untouched comment goes back as the bytes held.
    const QByteArray text = in.commentOut;
    const bool withCycles = !(target().deviceType == deviceTypeRgbw && target().firmwareVersion < 1.17f);
    const BusReply comment = call(writeComment, byteList({in.sequence}) + text);
    if (!check(comment, writeComment)) {
        // After a Stop the cycle counts, never sent, are named with the comment.
        if (BroadcastSocket::stopRequested() && withCycles)
            noteNotSent(writeCycles.name);
        return;
    }
    const int sequence = in.sequence;
    const QString shown = in.comment;
    const quint64 serial = in.commentSerial;
    QMetaObject::invokeMethod(
        this,
        [this, text, shown, sequence, serial] {
            // If another sequence has been chosen in the meantime, the held value belongs to that
            // one and must not be marked with this comment.
            if (sequenceCombo->currentIndex() != sequence)
                return;
            commentHeld.saved(text, serial);
        },
        Qt::QueuedConnection);
    if (withCycles) {
        // The write carries the counts of all eight sequences, so the other seven go back as they
        // were read. For the third sequence it is the byte at index 2 that changes.
        QByteArray counts(reinterpret_cast<const char *>(cycleCounts), sequenceCount);
        counts[in.sequence] = char(in.cycle);
        const BusReply cycles = call(writeCycles, byteList({sequenceCount}) + counts);
        if (!check(cycles, writeCycles))
            return;
        const quint64 cycleSerial = in.cycleSerial;
        // The page's counts are renewed after the device accepted them; a failed write leaves them
        // as read.
        QMetaObject::invokeMethod(this, [this, counts, sequence, cycleSerial] {
                for (int i = 0; i < sequenceCount; ++i)
                    cycleCounts[i] = uchar(counts.at(i));
                if (sequenceCombo->currentIndex() == sequence)
                    cycleHeld.saved(counts.mid(sequence, 1), cycleSerial);
            }, Qt::QueuedConnection);
    }
    report(tr("Success!"), InfoSuccess);
}

void SequenceTemplate1::runSequence()
{
    if (check(call(runRgbwSequence, byteList({in.sequence, 0, 0})), runRgbwSequence))
        report(tr("Success!"), InfoSuccess);
}

// The content is a count byte and then 11 bytes a step: two steps make 1 + 22 = 23 bytes. Adding,
// modifying and both deletes go through here.
bool SequenceTemplate1::sendSteps(const QVector<SequenceStep> &records, const BusOperation &operation)
{
    QByteArray content = byteList({records.size()});
    for (const SequenceStep &record : records)
        content += record.bytes();
    return check(call(operation, content), operation);
}

void SequenceTemplate1::writeStep(bool add)
{
    SequenceStep record = in.edited;
    // Steps are numbered from 0 without gaps, so with three rows the new one gets index 3 and is
    // shown as number 4. A modified step is sent with the same operation under the index it
    // already has.
    record.step = add ? in.rows : in.stepNo - 1;
    if (!sendSteps({record}, addSteps))
        return;
    const int row = add ? in.rows : -1;
    const QString status = in.status;
    QMetaObject::invokeMethod(
        this,
        [this, record, add, row, status] {
            if (add) {
                stepList.append(record);
                showRow(row, record, status);
                // Selecting a row from code emits no itemClicked, so currentStepRow has to be set
                // by hand.
                currentStepRow = row;
                stepTable->selectRow(row);
                return;
            }
            // Replaces the record in the list too, as showCurrentStep and deleteSteps work from it
            // and not from the table.
            for (SequenceStep &listed : stepList) {
                if (listed.sequence == record.sequence && listed.step == record.step) {
                    listed = record;
                    break;
                }
            }
            if (currentStepRow >= 0 && currentStepRow < stepTable->QTableWidget::rowCount()) {
                const QString number = cellOf(stepTable, currentStepRow, 0);
                showRow(currentStepRow, record, status);
                stepTable->QTableWidget::item(currentStepRow, 0)->setText(number);
            }
        },
        Qt::QueuedConnection);
    report(tr("Success!"), InfoSuccess);
}

// Removes one step, or all steps of the sequence, in one write. With steps 0 to 3 and step 1 to be
// removed, 1, 2 and 3 are first listed as deleted. Then the remaining steps 0, 2 and 3 follow,
// renumbered 0, 1 and 2: six records in all.
void SequenceTemplate1::deleteSteps(bool all)
{
    const int removed = in.stepNo - 1;
    QVector<SequenceStep> records;
    for (const SequenceStep &listed : qAsConst(stepList)) {
        if (listed.sequence == in.sequence && (all || listed.step >= removed)) {
            SequenceStep gone = listed;
            // Changed in a copy; stepList itself stays as it is until the device is read again.
            gone.flags = 0xFF;
            records.append(gone);
        }
    }
    if (!all) {
        // The new numbers close the gap and depend on the order of stepList. They come after the
        // deleted records, so the indexes in use are written again.
        int next = 0;
        for (const SequenceStep &listed : qAsConst(stepList)) {
            if (listed.sequence == in.sequence && listed.step != removed) {
                SequenceStep kept = listed;
                kept.step = next++;
                records.append(kept);
            }
        }
    }
    // One write carries the whole change; one too long for its length byte is refused.
    if (records.size() > maxRecordsPerWrite) {
        report(tr("Too many steps to write at once (at most %1)!").arg(maxRecordsPerWrite));
        return;
    }
    // With no records nothing is sent, and the steps are simply read again.
    if (!records.isEmpty() && !sendSteps(records, all ? deleteAllSteps : deleteStep))
        return;
    // The table is rebuilt from the device's own list, not from the change sent. The read runs
    // directly because this method is already inside a job.
    if (readSteps())
        report(tr("Success!"), InfoSuccess);
}

void SequenceTemplate1::pushButtonSequence_clicked()
{
    // Only what was read whole goes back: the counts of the other sequences too.
    if (!commentRead || !cyclesRead) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    startJob(3);
}

void SequenceTemplate1::pushButtonRun_clicked()
{
    if (supportsRun())
        startJob(4);
}

// Checks the step time first and stops at the first empty field, so the user sees one message at a
// time.
bool SequenceTemplate1::timesGiven()
{
    if (stepTimeEdit->text().isEmpty()) {
        emit signalsMessage(QStringLiteral("The step time can not be null!"), InfoFailure);
        return false;
    }
    if (fadeTimeEdit->text().isEmpty()) {
        emit signalsMessage(QStringLiteral("The fade time can not be null!"), InfoFailure);
        return false;
    }
    return true;
}

// Requires a current row inside the table, which also rules out an empty table and one whose read
// failed.
bool SequenceTemplate1::stepChosen()
{
    const int rows = stepTable->QTableWidget::rowCount();
    if (rows == 0 || currentStepRow < 0 || currentStepRow >= rows) {
        emit signalsMessage(notReadYet, InfoFailure);
        return false;
    }
    return true;
}

void SequenceTemplate1::pushButtonAdd_clicked()
{
    if (!timesGiven())
        return;
    // The new step's index is the row count: not before the steps were read.
    if (!stepsRead) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    // The table shows the chosen sequence alone, so the limit applies to each sequence and not to
    // all of them together.
    if (stepTable->QTableWidget::rowCount() >= maxSteps) {
        emit signalsMessage(QStringLiteral("The number of steps can not be more than 6!"), InfoFailure);
        return;
    }
    startJob(5);
}

void SequenceTemplate1::pushButtonModify_clicked()
{
    // The times are checked first. Both deletes leave that check out, as they send nothing from
    // the editor.
    if (timesGiven() && stepChosen())
        startJob(6);
}

void SequenceTemplate1::pushButtonDelete_clicked()
{
    if (stepChosen())
        startJob(7);
}

void SequenceTemplate1::pushButtonDeleteAll_clicked()
{
    // Deleting all steps also goes through stepChosen, which makes sure that there are rows to
    // delete.
    if (stepChosen())
        startJob(8);
}
