/*
 * Shows one light schedule in input widgets and turns the inputs back into a record and its bus
 * bytes. Showing a record fills the widgets, clears the user's marks and keeps the record with a
 * snapshot of the inputs; values() later copies the inputs, the marks and that kept pair into a
 * plain structure that needs no widget. From it the bytes are built, and parts without a mark are
 * taken from the kept record. The status kind has to be set before a record is shown, because
 * showing and reading both branch on it. A free function at the end lays out a page's left column.
 */
#include "scheduleeditor.h"

#include "choicereach.h"
#include "globals.h"
#include "sliderreadout.h"
#include "spinreach.h"
#include "usermark.h"
#include "userprompt.h"
#include <QColorDialog>
#include <QEvent>
#include "threadtablewidget.h"
#include "utilities.h"

#include <QHeaderView>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

// The combo indexes count from 0 and the codes from 1, so Sunset at index 2 becomes 3. An index of
// -1 becomes 0, which names no mode; wire() puts the held byte in its place as long as the mode is
// untouched.
LightScheduleRecord ScheduleEditor::Values::record(int channelIndex, int scheduleIndex) const
{
    LightScheduleRecord record;
    record.channelIndex = channelIndex;
    record.scheduleIndex = scheduleIndex;
    record.enabled = enabled;
    record.mode = modeIndex + 1;
    record.point = pointIndex + 1;
    record.hour = hour;
    record.minute = minute;
    record.days = days;
    return record;
}

// The index alone is not enough: a code without an item is shown at index -1, yet it can be sent
// again as it was read. Such a record passes through the as-read flags, and -1 without the flag
// fails.
bool ScheduleEditor::Values::timeBaseGiven() const
{
    return (modeIndex >= 0 || modeAsRead) && (pointIndex >= 0 || pointAsRead);
}

// Also false when no record is held, since there is then nothing the status could match.
bool ScheduleEditor::Values::statusAsShown() const
{
    return asShown && !touched.status;
}

// Starts from the freshly encoded record and copies back the held bytes of each field the user did
// not touch. A held day byte 0xC1 has a top bit that no check box shows: with the days untouched
// it goes out as 0xC1, not as the 0x41 that the seven boxes make.
QByteArray ScheduleEditor::Values::wire(const LightScheduleRecord &built, const ScheduleLayout &layout) const
{
    // This is the whole answer when no record is held, or when the held bytes have another length
    // than the layout: its offsets would then pick the wrong bytes.
    QByteArray out = ScheduleCodec::encode(built, layout);
    // Also under another channel or number: a value the user left untouched
    // goes as the bytes it came in; a touched one as the code of what its
    // editor shows.
    if (!asShown || held.wire.size() != layout.width)
        return out;
    // Each replacement is as long as what it replaces, so the offsets of the other fields stay
    // right.
    const auto keep = [&](int offset, int width) { out.replace(offset, width, held.wire.mid(offset, width)); };
    const auto keepField = [&](const Field &field) { keep(field.offset(), field.width()); };
    // The whole byte goes back, not only bit 7 with the enable flag, so its other bits survive as
    // well.
    if (layout.hasEnable && !touched.enable)
        keep(layout.enable().offset(), 1);
    // A mode the user picks puts the point back.
    if (!touched.mode) {
        keepField(layout.mode());
        if (!touched.point)
            keepField(layout.point());
    }
    // Hour and minute share one field, the minute of the day, so they are kept or replaced
    // together.
    if (!touched.time)
        keepField(layout.time());
    if (!touched.days)
        keepField(layout.days());
    if (statusAsShown()) {
        keepField(layout.level());
        keep(layout.colourOffset(), layout.colourBytes);
    }
    return out;
}

// Builds the widgets for both forms, so the other methods need not ask which form they run in; the
// list form hides what it does not use. The save button is the exception, being null in the list
// form.
ScheduleEditor::ScheduleEditor(QWidget *parent, bool listForm)
    : QGroupBox(listForm ? QString() : tr("Schedule 1"), parent)
{
    const QPalette valuePalette = textPaletteForBackground(palette().color(QPalette::Base), 0);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(20);

    enableBox = new QCheckBox(tr("Enable"), this);
    grid->addWidget(enableBox, 0, 0);

    auto *timeGroup = new QGroupBox(tr("Time Point"), this);
    auto *timeRow = new QHBoxLayout(timeGroup);
    timeRow->addWidget(new QLabel(tr("Select Mode:"), timeGroup));
    modeCombo = new QComboBox(timeGroup);
    modeCombo->addItems({tr("Time"), tr("Sunrise"), tr("Sunset")});
    pointCombo = new QComboBox(timeGroup);
    pointCombo->addItems({tr("At Point"), tr("Before"), tr("After")});
    timeLabel = new QLabel(timeGroup);
    timeLabel->setPalette(valuePalette);
    hourSpin = new QSpinBox(timeGroup);
    hourSpin->setRange(0, 23);
    colon = new QLabel(QStringLiteral(":"), timeGroup);
    minuteSpin = new QSpinBox(timeGroup);
    minuteSpin->setRange(0, 59);
    for (QSpinBox *spin : {hourSpin, minuteSpin})
    for (QWidget *widget : {static_cast<QWidget *>(modeCombo), static_cast<QWidget *>(pointCombo),
                            static_cast<QWidget *>(timeLabel), static_cast<QWidget *>(hourSpin),
                            static_cast<QWidget *>(colon), static_cast<QWidget *>(minuteSpin)})
        timeRow->addWidget(widget);
    timeRow->addStretch(1);
    grid->addWidget(timeGroup, 1, 0);

    auto *dayGroup = new QGroupBox(tr("Day Of Week"), this);
    auto *dayRow = new QHBoxLayout(dayGroup);
    for (const QString &day : {tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"), tr("Friday"),
                               tr("Saturday"), tr("Sunday")}) {
        auto *box = new QCheckBox(day, dayGroup);
        dayBoxes << box;
        dayRow->addWidget(box);
    }
    grid->addWidget(dayGroup, 2, 0);

    auto *statusGroup = new QGroupBox(tr("Status"), this);
    auto *statusRow = new QHBoxLayout(statusGroup);
    statusRow->addWidget(new QLabel(tr("Channel Status:"), statusGroup));
    statusCombo = new QComboBox(statusGroup);
    statusCombo->addItems({tr("Off"), tr("On")});
    levelSlider = new QSlider(Qt::Horizontal, statusGroup);
    levelSlider->setRange(0, 100);
    levelSlider->setMinimumWidth(200);
    levelLabel = new QLabel(statusGroup);
    levelLabel->setPalette(valuePalette);
    colourSwatch = new QLabel(statusGroup);
    colourSwatch->setFixedSize(36, 36);
    colourSwatch->setAutoFillBackground(true);
    colourSwatch->setPalette(windowPaletteBlack);
    // A QLabel has no click signal, so a press on the swatch is caught in eventFilter.
    colourSwatch->installEventFilter(this);
    colourSwatch->hide();
    statusRow->addWidget(statusCombo);
    statusRow->addWidget(colourSwatch);
    statusRow->addWidget(levelSlider);
    statusRow->addWidget(levelLabel);
    statusRow->addStretch(1);
    levelSlider->hide();
    levelLabel->hide();
    grid->addWidget(statusGroup, 3, 0);

    auto *buttons = new QHBoxLayout;
    synchronousBox = new QCheckBox(tr("Modify Synchronously"), this);
    synchronousBox->hide();
    // The list pages have buttons of their own: no second "Save" beside them.
    saveButton = listForm ? nullptr : new QPushButton(tr("Save"), this);
    buttons->addWidget(synchronousBox);
    buttons->addStretch(1);
    if (saveButton)
        buttons->addWidget(saveButton);
    grid->addLayout(buttons, 4, 0);
    grid->setRowStretch(5, 1);
    if (listForm) {
        setFlat(true);
        grid->setContentsMargins(0, 0, 0, 0);
        enableBox->hide();
        statusGroup->hide();
    }

    // Connected only after the combos are filled: adding the first item to an empty combo changes
    // its index, and the slots use widgets that are created later than modeCombo.
    connect(modeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ScheduleEditor::modeChanged);
    connect(pointCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ScheduleEditor::pointChanged);
    levelReadout = new SliderReadout(levelSlider, levelLabel, [](int value) { return QString::asprintf("%d%%", value); });
    for (QWidget *editor : markedEditors())
        UserMark::watch(editor);
}

// The synchronous box is left out because it is no value of the record, so a mark on it would say
// nothing about which bytes to keep.
QVector<QWidget *> ScheduleEditor::markedEditors() const
{
    QVector<QWidget *> editors{enableBox, modeCombo, pointCombo, hourSpin, minuteSpin, statusCombo, levelSlider,
                               colourSwatch};
    for (QCheckBox *box : dayBoxes)
        editors << box;
    return editors;
}

QVector<QWidget *> ScheduleEditor::inputs() const
{
    return markedEditors() << synchronousBox;
}

// Enabling all inputs at once also enables the point. This takes it back for Time (index 0) and
// for a mode without an item (-1).
void ScheduleEditor::settleInputs()
{
    pointCombo->setEnabled(modeCombo->currentIndex() > 0);
}

void ScheduleEditor::clearMarks()
{
    for (QWidget *editor : markedEditors())
        UserMark::clear(editor);
}

// Only Time shows the hour and minute straight away. After Sunrise or Sunset they stay hidden
// until pointChanged sees Before or After. An index of -1 is an emptied combo or a code said as
// read and changes nothing.
void ScheduleEditor::modeChanged(int index)
{
    if (index < 0)
        return;
    // Without a callback no job counts as running. During a job neither the choice nor the enabled
    // state of the point is changed.
    if (!jobRunning || !jobRunning()) {
        pointCombo->setCurrentIndex(0);
        pointCombo->setEnabled(index != 0);
    }
    timeLabel->setText(modeCombo->itemText(0));
    for (QWidget *widget : {static_cast<QWidget *>(timeLabel), static_cast<QWidget *>(hourSpin),
                            static_cast<QWidget *>(colon), static_cast<QWidget *>(minuteSpin)})
        widget->setVisible(index == 0);
}

// In Time mode the time has to stay visible whatever the point does, hence the return at mode
// index 0. At Point needs no offset, so index 0 hides the time; the other two show it under a
// caption such as "Sunset Before".
void ScheduleEditor::pointChanged(int index)
{
    if (index < 0 || modeCombo->currentIndex() <= 0)
        return;
    if (index != 0)
        timeLabel->setText(modeCombo->currentText() + QLatin1Char(' ') + pointCombo->currentText());
    for (QWidget *widget : {static_cast<QWidget *>(timeLabel), static_cast<QWidget *>(hourSpin),
                            static_cast<QWidget *>(colon), static_cast<QWidget *>(minuteSpin)})
        widget->setVisible(index != 0);
}

// Dropping the held record and its snapshot matters as much as emptying the widgets: otherwise the
// next save would copy untouched bytes from a record that is no longer shown.
void ScheduleEditor::clear()
{
    enableBox->setChecked(false);
    timeLabel->clear();
    ChoiceReach::showRead(modeCombo, -1, QString());
    ChoiceReach::showRead(pointCombo, -1, QString());
    SpinReach::showRead({hourSpin, minuteSpin}, {0, 0});
    timeHeld = false;
    heldRecord = LightScheduleRecord();
    heldValues.reset();
    for (QCheckBox *box : qAsConst(dayBoxes))
        box->setChecked(false);
    ChoiceReach::showRead(statusCombo, -1, QString());
    levelReadout->showRead(0);
    setColour(0, 0, 0);
    // The spin boxes and the slider always show a number: emptied, they
    // take no input until a record is shown or a new one is begun.
    enableNumbers(false);
}

void ScheduleEditor::enableNumbers(bool enabled)
{
    for (QWidget *number : {static_cast<QWidget *>(hourSpin), static_cast<QWidget *>(minuteSpin),
                            static_cast<QWidget *>(levelSlider)})
        number->setEnabled(enabled);
}

// The components are kept beside the palette because values() and the colour dialog read them. No
// mark is set here, so a colour set by code does not count as an edit.
void ScheduleEditor::setColour(int r, int g, int b)
{
    red = r;
    green = g;
    blue = b;
    if (!r && !g && !b) {
        colourSwatch->setPalette(windowPaletteBlack);
        return;
    }
    QPalette palette = colourSwatch->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QColor(r, g, b));
    colourSwatch->setPalette(palette);
}

// A cancelled dialog gives an invalid colour, which changes and marks nothing. The press goes on
// to the base class in either case.
bool ScheduleEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == colourSwatch && colourSwatch->isEnabled() && event->type() == QEvent::MouseButtonPress) {
        const QColor colour = UserPrompt::colour(QColor(red, green, blue), this);
        if (colour.isValid()) {
            setColour(colour.red(), colour.green(), colour.blue());
            UserMark::mark(colourSwatch);
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void ScheduleEditor::setStatusKind(Status status)
{
    kind = status;
    const bool level = status == Status::Level || status == Status::Rgbw;
    statusCombo->setVisible(!level);
    levelSlider->setVisible(level);
    levelLabel->setVisible(level);
    colourSwatch->setVisible(status == Status::Rgbw);
    if (!level) {
        const QStringList items = status == Status::Curtain ? QStringList{tr("Close"), tr("Open")}
                                                            : QStringList{tr("Off"), tr("On")};
        // The first item tells which pair the combo holds, so it is refilled only when the pair
        // changes. The choice is emptied either way and waits for the next record.
        if (statusCombo->itemText(0) != items.at(0)) {
            statusCombo->clear();
            statusCombo->addItems(items);
        }
        ChoiceReach::showRead(statusCombo, -1, QString());
    }
}

void ScheduleEditor::show(const LightScheduleRecord &record)
{
    enableNumbers(true);
    enableBox->setChecked(record.enabled);
    // A mode or point no item names is said as read until picked.
    const int mode = record.shownMode();
    // The mode goes before the point, because a change of mode can set the point back to its first
    // item.
    ChoiceReach::showRead(modeCombo, mode, QString::number(record.mode));
    ChoiceReach::showRead(pointCombo, record.shownPoint(), QString::number(record.point));
    if (mode <= 0)
        pointCombo->setEnabled(false);
    if (mode < 0) {
        // The time goes as read: shown as read too, under no mode's caption.
        timeLabel->hide();
        for (QWidget *widget : {static_cast<QWidget *>(hourSpin), static_cast<QWidget *>(colon),
                                static_cast<QWidget *>(minuteSpin)})
            widget->show();
    }
    // The hour and minute are one time: past 23:59 both show it as read
    // until either is touched.
    SpinReach::showRead({hourSpin, minuteSpin}, {record.hour, record.minute});
    timeHeld = true;
    heldHour = record.hour;
    heldMinute = record.minute;
    // With days = 0x41 the shift leaves a 1 in the lowest bit for day 0 and day 6, so Monday and
    // Sunday are checked.
    for (int day = 0; day < dayBoxes.size(); ++day)
        dayBoxes.at(day)->setChecked(record.days >> day & 1);
    if (kind == Status::Level) {
        showLevel(record.level);
    } else if (kind != Status::Rgbw) {
        // Off and On (Close and Open) go as 0 and 100; another level is said
        // as read and goes as read until a status is picked.
        const int status = record.level == 0 ? 0 : record.level == 100 ? 1 : -1;
        ChoiceReach::showRead(statusCombo, status, QString::number(record.level));
    }
    // The RGBW page shows the colour of all four channels itself, then holds
    // the red record with what it showed.
    heldValues.reset();
    // The old record and snapshot go before hold() takes the new one, which would otherwise carry
    // the old snapshot along in its own asShown.
    heldRecord = LightScheduleRecord();
    clearMarks();
    if (kind != Status::Rgbw)
        hold(record);
}

void ScheduleEditor::showLevel(int level)
{
    // A level past 100 is told as it came, the slider at its end.
    levelReadout->showRead(level);
}

// Call it only once the inputs show the record: from here on a mark means an edit of this record,
// and every unmarked part is sent from its bytes.
void ScheduleEditor::hold(const LightScheduleRecord &record)
{
    clearMarks();
    heldValues = std::make_shared<const Values>(values());
    heldRecord = record;
}

ScheduleEditor::Values ScheduleEditor::values() const
{
    Values values;
    values.enabled = enableBox->isChecked();
    values.modeIndex = modeCombo->currentIndex();
    values.pointIndex = pointCombo->currentIndex();
    values.modeAsRead = ChoiceReach::saysAsRead(modeCombo);
    values.pointAsRead = ChoiceReach::saysAsRead(pointCombo);
    values.statusAsRead = ChoiceReach::saysAsRead(statusCombo);
    values.touched.enable = UserMark::isMarked(enableBox);
    values.touched.mode = UserMark::isMarked(modeCombo);
    values.touched.point = UserMark::isMarked(pointCombo);
    // A touch of either box counts for the whole time. A record of 25:00 gives hour 25 and minute
    // 0 while untouched; once the minute is changed, both numbers come from the spin boxes.
    values.touched.time = UserMark::isMarked(hourSpin) || UserMark::isMarked(minuteSpin);
    for (QCheckBox *box : dayBoxes)
        values.touched.days = values.touched.days || UserMark::isMarked(box);
    values.touched.status = UserMark::isMarked(statusCombo) || UserMark::isMarked(levelSlider)
                            || UserMark::isMarked(colourSwatch);
    // Untouched, the time shown is the one held (the boxes stop at 23:59).
    values.hour = timeHeld && !values.touched.time ? heldHour : hourSpin->value();
    values.minute = timeHeld && !values.touched.time ? heldMinute : minuteSpin->value();
    for (int day = 0; day < dayBoxes.size(); ++day)
        values.days |= dayBoxes.at(day)->isChecked() ? 1 << day : 0;
    // A slider always has a value, so its kinds give 0 and not the -1 of a combo with nothing
    // picked.
    values.statusIndex = kind == Status::Level || kind == Status::Rgbw ? 0 : statusCombo->currentIndex();
    values.red = red;
    values.green = green;
    values.blue = blue;
    values.statusText = statusCombo->currentText();
    values.level = levelSlider->value();
    // isHidden tells whether the box itself was hidden. isVisible would also be false whenever a
    // parent of the box is not on screen.
    values.synchronously = !synchronousBox->isHidden() && synchronousBox->isChecked();
    values.held = heldRecord;
    values.asShown = heldValues;
    return values;
}

// The new row layout is installed on the page at once, and the table comes back through the
// reference. Only the left column is in the row, with stretch 1, so the caller's own stretch sets
// the share of the right one.
QHBoxLayout *buildScheduleColumns(QWidget *page, QGroupBox *selector, const QStringList &headers,
                                  const QVector<int> &widths, ThreadTableWidget *&table)
{
    auto *columns = new QHBoxLayout(page);
    columns->setSpacing(20);
    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(selector, 0, 0);
    auto *group = new QGroupBox(QObject::tr("Schedule List Information"), page);
    auto *layout = new QHBoxLayout(group);
    table = new ThreadTableWidget(0, headers.size(), group);
    table->setHorizontalHeaderLabels(headers);
    for (int column = 0; column < widths.size(); ++column)
        table->setColumnWidth(column, widths.at(column));
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table);
    left->addWidget(group, 1, 0);
    left->setRowStretch(1, 1);
    columns->addLayout(left, 1);
    return columns;
}
