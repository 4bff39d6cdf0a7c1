/*
 * Reads a device's schedules over the bus, lists them, and lets the user add, modify or delete one
 * through a panel of editors. A ScheduleFormat supplies the offsets, sub-commands, texts and
 * columns, so the same code serves several record layouts. A button validates the panel and starts
 * a job; captureInputs copies what the job needs out of the widgets, write encodes and sends it,
 * and the result is posted back to update records, table and panel together. The member records
 * holds the last decoded bytes of the schedules of all units read, and a modified record is built
 * on those bytes so that untouched values go back as they came. listRead guards the whole page:
 * until a read has succeeded, no write is started.
 */
#include "schedulepage.h"

#include "byteedits.h"
#include "choicereach.h"
#include "field.h"
#include "spinreach.h"
#include "floorheatoperations.h"
#include "textcut.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "utilities.h"

#include <QCursor>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Bit 0 is Sunday and bit 6 Saturday, so 0x41 gives "Sun;Sat;". Bits above 6 are ignored and 0
// gives an empty text.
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

// Keeps a copy of the record's bytes in raw beside the decoded values: encode starts from it, and
// clock looks up the original hour and minute in it.
ScheduleRecord ScheduleRecord::decode(const QByteArray &bytes, const ScheduleFields &fields)
{
    ScheduleRecord record;
    record.raw = bytes.left(fields.size);
    // Short input is padded with zeros, so each field offset within fields.size can be read below,
    // and raw has exactly that size.
    if (record.raw.size() < fields.size)
        record.raw.append(QByteArray(fields.size - record.raw.size(), '\0'));
    const QByteArray &raw = record.raw;
    if (fields.hasUnit)
        record.unit = fields.unit.decode(raw).toInt();
    record.index = fields.number.decode(raw).toInt();
    record.flags = fields.enable.decode(raw).toInt();
    // Both time layouts end up as minutes since midnight: hour 7 and minute 30 become 450. Layouts
    // with a single minutes field are taken as they are.
    record.minutes = fields.hourAndMinute ? fields.hour.decode(raw).toInt() * 60 + fields.minute.decode(raw).toInt()
                                          : fields.minutes.decode(raw).toInt();
    record.days = fields.days.decode(raw).toInt();
    record.status = fields.status.decode(raw).toInt();
    if (fields.hasTemperature)
        record.temperature = fields.temperature.decode(raw).toInt();
    if (fields.hasComment)
        record.comment = fields.comment.decode(raw).toString();
    return record;
}

// Gives the hour and minute to show. A device may hold bytes that are no proper clock time: hour
// 25 and minute 70 add up to 1570 minutes, which divides back into 26:10. While minutes still
// matches raw, the stored pair 25:70 is returned instead; once the time differs, the division
// counts.
void ScheduleRecord::clock(const ScheduleFields &fields, int &hour, int &minute) const
{
    hour = minutes / 60;
    minute = minutes % 60;
    if (fields.hourAndMinute && raw.size() >= fields.size && decode(raw, fields).minutes == minutes) {
        hour = fields.hour.decode(raw).toInt();
        minute = fields.minute.decode(raw).toInt();
    }
}

// Builds the bytes to send from raw and lays the values over them. An empty raw marks a new
// record, a filled one a record the device already holds, of which just the values flagged in
// touched are written again.
QByteArray ScheduleRecord::encode(const ScheduleFields &fields) const
{
    QByteArray bytes = raw.left(fields.size);
    if (bytes.size() < fields.size)
        bytes.append(QByteArray(fields.size - bytes.size(), '\0'));
    // Only a new record gets a stamp, the current time in seconds cut to 32 bits; a held record
    // keeps the stamp in its raw bytes.
    if (raw.isEmpty() && fields.hasStamp)
        fields.stamp.encode(bytes, QVariant(qlonglong(QDateTime::currentSecsSinceEpoch() & 0xFFFFFFFF)));
    if (fields.hasUnit)
        fields.unit.encode(bytes, unit);
    // Unit and number are written regardless of touched, because they address the schedule and are
    // not edited in the panel.
    fields.number.encode(bytes, index);
    // A new record goes out whole; a held one keeps the bytes of what the
    // user left alone. A delete always sends its own byte.
    const bool whole = raw.isEmpty();
    // With raw filled and touched equal to Days, only the days field changes; the time, status and
    // comment bytes go back exactly as read.
    const auto coded = [&](int value) { return whole || (touched & value); };
    if (coded(Enable) || flags == fields.deleteByte)
        fields.enable.encode(bytes, flags);
    // Written for new and held records alike, and after the enable field, so a fixed byte wins
    // where both use the same offset. The offsets must lie within fields.size.
    for (const auto &fixed : fields.fixedBytes)
        bytes[fixed.first] = char(fixed.second);
    // Hour and minute share one flag, so touching either box rewrites both fields.
    if (coded(Time)) {
        if (fields.hourAndMinute) {
            fields.hour.encode(bytes, minutes / 60);
            fields.minute.encode(bytes, minutes % 60);
        } else {
            fields.minutes.encode(bytes, minutes);
        }
    }
    if (coded(Days))
        fields.days.encode(bytes, days);
    if (coded(Status))
        fields.status.encode(bytes, status);
    if (fields.hasTemperature && coded(Temperature))
        fields.temperature.encode(bytes, temperature);
    if (fields.hasComment && coded(Comment))
        fields.comment.encode(bytes, comment);
    return bytes;
}

namespace {

// A list cell's status: its item's name, or the code no item names.
QString statusName(int status)
{
    return status == 0 ? SchedulePage::tr("Off") : status == 1 ? SchedulePage::tr("On") : QString::number(status);
}

} // namespace

// Builds the widgets and then registers the read steps and jobs. Editors the format has no use for
// are still created but hidden, so other methods can use them unchecked; the comment edit is the
// exception and stays null without a comment field.
SchedulePage::SchedulePage(const ScheduleFormat &scheduleFormat, QWidget *parent)
    : DevicePage(parent)
    , format(scheduleFormat)
    , limit(scheduleFormat.initialLimit)
{
    nameTabPage(format.className);
    QGridLayout *selectGrid = nullptr;
    QGroupBox *select = buildDeviceSelector(&selectGrid);
    unitCombo = new ThreadComboBox(select);
    unitCombo->setEditable(false);
    unitCombo->setMinimumWidth(200);
    auto *unitLabel = new QLabel(tr(qPrintable(format.unitLabel)), select);
    selectGrid->addWidget(unitLabel, 1, 0);
    selectGrid->addWidget(unitCombo, 1, 1);
    // One list for the whole device: no unit to choose.
    unitLabel->setVisible(format.perUnit);
    unitCombo->setVisible(format.perUnit);
    // With units, picking another one clears the page and starts job 2, which reads the schedules
    // again without the temperature unit. Without units the hidden combo still holds one entry.
    if (format.perUnit) {
        // The unit label keeps what job 1 read: the unit is the device's.
        declareSelector(
            unitCombo, [this] { return listRead; },
            [this](int) {
                clearPage();
                startJob(2);
            });
    } else {
        addSelector(unitCombo);
    }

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
    if (format.deleteMenu) {
        table->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(table, &QWidget::customContextMenuRequested, this, &SchedulePage::customContextMenuRequested);
    }

    editGroup = new ThreadGroupBox(QString(), this);
    auto *edit = new QVBoxLayout(editGroup);
    enableBox = new ThreadCheckBox(tr("Enable"), editGroup);
    edit->addWidget(enableBox);
    if (format.fields.hasComment) {
        auto *commentGroup = new QGroupBox(tr("Comment"), editGroup);
        auto *commentRow = new QHBoxLayout(commentGroup);
        commentEdit = new ThreadLineEdit(commentGroup);
        const int width = format.fields.comment.width();
        // The device keeps so many bytes: typing stops there, at a whole character.
        TextCut::capUtf8Bytes(commentEdit, width);
        commentRow->addWidget(new QLabel(tr("Schedule Comment:"), commentGroup));
        commentRow->addWidget(commentEdit, 1);
        edit->addWidget(commentGroup);
    }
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
    // Only the order on screen changes here: dayBoxes stays indexed by bit, so dayBoxes[0] is
    // Sunday although it stands last.
    for (int bit : {1, 2, 3, 4, 5, 6, 0})
        dayRow->addWidget(dayBoxes[bit]);
    edit->addWidget(dayGroup);
    auto *statusGroup = new QGroupBox(tr("Status"), editGroup);
    auto *statusGrid = new QGridLayout(statusGroup);
    statusCombo = new ThreadComboBox(statusGroup);
    statusCombo->setEditable(false);
    statusCombo->addItems({tr("Off"), tr("On")});
    temperatureEdit = new ThreadLineEdit(statusGroup);
    ByteEdits::digitsOnly(temperatureEdit);
    unitText = new ThreadLabel(statusGroup);
    unitText->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    statusGrid->addWidget(new QLabel(tr(qPrintable(format.statusLabel)), statusGroup), 0, 0);
    statusGrid->addWidget(statusCombo, 0, 1);
    auto *temperatureLabel = new QLabel(tr("Temperature:"), statusGroup);
    statusGrid->addWidget(temperatureLabel, 1, 0);
    statusGrid->addWidget(temperatureEdit, 1, 1);
    statusGrid->addWidget(unitText, 1, 2);
    for (QWidget *widget : {static_cast<QWidget *>(temperatureLabel), static_cast<QWidget *>(temperatureEdit),
                            static_cast<QWidget *>(unitText)})
        widget->setVisible(format.fields.hasTemperature);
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
    // The slots are ordinary member functions, and each one does its own checks before it starts a
    // job.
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

    // The order of the steps is the order of the full read: first the temperature unit, then the
    // schedules. Formats without units skip the first step and have no job 2.
    if (format.perUnit) {
        addReadStep([this] { return readUnit(); });
        addJob(2, [this] { readSchedules(); });
    }
    addReadStep([this] { return readSchedules(); });
    // The three saves take consecutive numbers from addJob on, in the order of the Write values.
    // captureInputs subtracts addJob to get the kind back, so the two must change together.
    addJob(format.addJob, [this] { write(Add); });
    addJob(format.addJob + 1, [this] { write(Modify); });
    addJob(format.addJob + 2, [this] { write(Delete); });
    connect(this, &MyDialog::dlgChanged, this, &SchedulePage::setDlgChanged);
    // The spin boxes follow the list read themselves (clearPanel).
    QVector<QWidget *> kept;
    // Each editor is watched for changes by the user, which is how touchedValues later learns what
    // was edited.
    for (const auto &editor : editors()) {
        UserMark::watch(editor.second);
        if (editor.second != hourSpin && editor.second != minuteSpin)
            kept << editor.second;
    }
    keepEditorsUntilRead(kept, [this] { return listRead; });
}

// Pairs each editor with the ScheduleRecord flag it belongs to. Several editors may share a flag:
// two spin boxes make up Time and seven check boxes make up Days. A new editor has to be added
// here, or its edits are left out of touched and never reach a held record.
QVector<QPair<int, QWidget *>> SchedulePage::editors() const
{
    QVector<QPair<int, QWidget *>> all{{ScheduleRecord::Enable, enableBox},
                                       {ScheduleRecord::Time, hourSpin},
                                       {ScheduleRecord::Time, minuteSpin},
                                       {ScheduleRecord::Status, statusCombo},
                                       {ScheduleRecord::Temperature, temperatureEdit}};
    for (ThreadCheckBox *box : dayBoxes)
        all.append({ScheduleRecord::Days, box});
    if (commentEdit)
        all.append({ScheduleRecord::Comment, commentEdit});
    return all;
}

// Joins the flags of the marked editors: a changed minute and a ticked Monday give Time | Days,
// however many boxes of a group were changed.
int SchedulePage::touchedValues() const
{
    int touched = 0;
    for (const auto &editor : editors()) {
        if (UserMark::isMarked(editor.second))
            touched |= editor.first;
    }
    return touched;
}

void SchedulePage::clearMarks()
{
    for (const auto &editor : editors())
        UserMark::clear(editor.second);
}

// The registered steps and jobs work on the fields of this class, so the stop comes here, before
// those fields are destroyed, and not in a base destructor.
SchedulePage::~SchedulePage()
{
    threadStop();
}

// Refills the unit combo for the device type and keeps the chosen unit if it still exists: index 3
// survives a count of 4 and falls back to 0 with a count of 2. Without a units function there is
// one entry. The SelectorFill object lives through the clearing, the adding and the choosing.
void SchedulePage::beforeRead()
{
    const SelectorFill fill(this);
    const int remembered = unitCombo->currentIndex();
    const int count = format.perUnit && format.units ? format.units(deviceType) : 1;
    unitCombo->clear();
    for (int i = 1; i <= count; ++i)
        unitCombo->addItem(tr(qPrintable(format.unitItem)).arg(i));
    unitCombo->setCurrentIndex(remembered >= 0 && remembered < count ? remembered : 0);
}

void SchedulePage::clearFields()
{
    clearPage();
    unitText->setText(QString());
}

// selectedRow is left alone, so the next showList can select the same row again. listRead has to
// fall before clearPanel runs, because clearPanel enables the spin boxes by it.
void SchedulePage::clearPage()
{
    listRead = false;
    clearPanel();
    // The qualified call reaches QTableWidget's own method even where ThreadTableWidget declares
    // one of the same name.
    table->QTableWidget::setRowCount(0);
    records.clear();
}

// Holds the temperature to one byte: 300 becomes 255. The setText call enters this slot once more,
// where 255 is no longer above the limit, so it ends there.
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

// A click on the row already selected returns early, because showing the schedule again would
// throw away edits not yet saved.
void SchedulePage::scheduleTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = item && item->tableWidget() ? item->row() : -1;
    if (row == selectedRow)
        return;
    selectedRow = row;
    showSelectedSchedule();
}

// The selection stays, so a Modify after a Reset still goes to the selected schedule. It is
// refused until a day and a status are chosen again.
void SchedulePage::pushButtonReset_clicked()
{
    // Clear first, then mark: with all marks set, encode writes every value and takes none of them
    // from the held bytes.
    clearPanel();
    // The user emptied every editor: what they show now is what goes out.
    for (const auto &editor : editors())
        UserMark::mark(editor.second);
}

void SchedulePage::clearPanel()
{
    editGroup->setTitle(QString());
    enableBox->setChecked(false);
    SpinReach::showRead({hourSpin, minuteSpin}, {0, 0});
    // The spin boxes always show a time: before the list was read it would
    // be one nobody read.
    hourSpin->setEnabled(listRead);
    minuteSpin->setEnabled(listRead);
    for (ThreadCheckBox *box : dayBoxes)
        box->setChecked(false);
    // Index -1 leaves the status without a choice, which checkPanel refuses, so a cleared panel
    // cannot pass as "Off".
    ChoiceReach::showRead(statusCombo, -1, QString());
    temperatureEdit->setText(QString());
    if (commentEdit)
        commentEdit->setText(QString());
}

// Emits a message for the first thing missing and returns false. Delete passes needsDay as false,
// since the days do not matter for a schedule that goes away.
bool SchedulePage::checkPanel(bool needsDay)
{
    const bool day = std::any_of(std::begin(dayBoxes), std::end(dayBoxes),
                                 [](const ThreadCheckBox *box) { return box->isChecked(); });
    if (needsDay && !day) {
        emit signalsMessage(tr("Please select day of week!"), InfoFailure);
        return false;
    }
    // Index -1 is accepted when the combo shows a code as read from the device; panelRecord then
    // takes the status from the held record.
    if (statusCombo->currentIndex() < 0 && !ChoiceReach::saysAsRead(statusCombo)) {
        emit signalsMessage(tr(qPrintable(format.statusMissing)), InfoFailure);
        return false;
    }
    return true;
}

bool SchedulePage::refusedUnread()
{
    // Before the list was read a new schedule could take a number the device
    // already holds, and a row would carry bytes nobody read.
    if (listRead)
        return false;
    emit signalsMessage(notReadYet, InfoFailure);
    return true;
}

// The order matters: the list must have been read before a free number means anything, and the
// number is worked out again in captureInputs when the job takes its inputs.
void SchedulePage::pushButtonAdd_clicked()
{
    if (refusedUnread() || !checkPanel(true))
        return;
    if (nextFreeScheduleNo() == 0) {
        emit signalsMessage(QStringLiteral("Can not be more than %1 schedules").arg(limit), InfoFailure);
        return;
    }
    // panelRecord would read 0 from an empty text anyway; setting it makes the panel show what is
    // sent.
    if (temperatureEdit->text().isEmpty())
        temperatureEdit->setText(QStringLiteral("0"));
    startSaveJob(format.addJob);
}

// Needs a selected row, because number, held bytes and the row to refresh are all taken from
// selectedRow.
void SchedulePage::pushButtonModify_clicked()
{
    if (refusedUnread())
        return;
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
    startSaveJob(format.addJob + 1);
}

void SchedulePage::pushButtonDelete_clicked()
{
    if (refusedUnread())
        return;
    if (table->QTableWidget::rowCount() == 0) {
        emit signalsMessage(tr(qPrintable(format.deleteEmpty)), InfoFailure);
        return;
    }
    if (selectedRow < 0 || selectedRow >= table->QTableWidget::rowCount()) {
        emit signalsMessage(tr(qPrintable(format.deleteUnselected)), InfoFailure);
        return;
    }
    // Only some formats ask for a status before a delete; the others go ahead with whatever the
    // panel shows.
    if (format.deleteNeedsStatus && !checkPanel(false))
        return;
    if (temperatureEdit->text().isEmpty())
        temperatureEdit->setText(QStringLiteral("0"));
    startSaveJob(format.addJob + 2);
}

// The menu opens at the cursor, and its action takes the same path as the Delete button, so it
// acts on selectedRow and goes through the same checks.
void SchedulePage::customContextMenuRequested(const QPoint &position)
{
    Q_UNUSED(position)
    QMenu menu(this);
    QAction *remove = menu.addAction(tr("&Delete Selected Schedule"));
    remove->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    connect(remove, &QAction::triggered, this, &SchedulePage::onDeleteSelected);
    menu.exec(QCursor::pos());
}

void SchedulePage::onDeleteSelected()
{
    pushButtonDelete_clicked();
}

// Numbers shown are 1-based, the index in a record is 0-based: the row reading 5 belongs to index
// 4. A row without a number cell gives 0, which is no valid number.
int SchedulePage::rowNumber(int row) const
{
    const QTableWidgetItem *cell = table->QTableWidget::item(row, 0);
    return cell ? cell->text().toInt() : 0;
}

// Returns the lowest number from 1 to limit that no row uses, or 0 if there is none. With a limit
// of 6 and rows 1, 2 and 4 it returns 3. Only the rows in the table count, which are those of the
// unit shown.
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

// Collects the panel's values into a record with an empty raw and nothing touched, which encode
// treats as new. The caller fills in the index and, for a held schedule, the raw bytes and the
// touched flags.
ScheduleRecord SchedulePage::panelRecord() const
{
    ScheduleRecord record;
    record.unit = format.perUnit ? qMax(0, unitCombo->currentIndex()) : 0;
    record.flags = enableBox->isChecked() ? format.fields.enabledByte : format.fields.disabledByte;
    record.minutes = hourSpin->value() * 60 + minuteSpin->value();
    for (int bit = 0; bit < 7; ++bit) {
        if (dayBoxes[bit]->isChecked())
            record.days |= 1 << bit;
    }
    // A status such as 7 has no item in the combo, so while it is shown as read the code comes
    // from the held record. Otherwise the combo's index is the status: 0 for Off, 1 for On.
    const ScheduleRecord *shown = recordOf(selectedRow);
    record.status = ChoiceReach::saysAsRead(statusCombo) && shown ? shown->status : qMax(0, statusCombo->currentIndex());
    // Below zero is no temperature the device keeps.
    record.temperature = qBound(0, temperatureEdit->text().toInt(), 255);
    if (commentEdit)
        record.comment = commentEdit->text();
    return record;
}

// Copies what a job needs from the widgets into jobUnit, jobRecord and jobSerials. readSchedules
// and write use these copies, so a click or an edit made while the job runs does not alter what is
// sent.
void SchedulePage::captureInputs(int job)
{
    jobUnit = format.perUnit ? qMax(0, unitCombo->currentIndex()) : 0;
    jobRecord = panelRecord();
    const int write = job - format.addJob;
    if (write == Add) {
        // From a 1-based number to a 0-based index: free number 3 is sent as index 2.
        jobRecord.index = nextFreeScheduleNo() - 1;
    } else if (write == Modify || write == Delete) {
        jobRecord.index = rowNumber(selectedRow) - 1;
        // The schedule's bytes as the device holds them go back under the edits.
        if (const ScheduleRecord *shown = recordOf(selectedRow)) {
            jobRecord.raw = shown->raw;
            jobRecord.touched = touchedValues();
        }
    }
    // Remembers the state of each editor's mark at the start of the job. write passes it to
    // UserMark::clearIf, so that edits made after this point can be told from those that were
    // sent.
    jobSerials.clear();
    for (const auto &editor : editors())
        jobSerials.append({editor.second, UserMark::serial(editor.second)});
    // Replaces the flags panelRecord took from the enable box. encode recognises this value and
    // writes it even though the box was not touched.
    if (write == Delete)
        jobRecord.flags = format.fields.deleteByte;
}

// Finds the held record behind a table row by unit and index, since records also contains
// schedules of units not shown. The result points into records and is valid only until that vector
// changes, so use it at once; it is null for a row out of range or without a record.
const ScheduleRecord *SchedulePage::recordOf(int row) const
{
    if (row < 0 || row >= table->QTableWidget::rowCount())
        return nullptr;
    const int unit = format.perUnit ? unitCombo->currentIndex() : 0;
    const int index = rowNumber(row) - 1;
    for (const ScheduleRecord &record : records) {
        if (record.unit == unit && record.index == index)
            return &record;
    }
    return nullptr;
}

// A missing reply is reported with the format's own text, other failures through check. Either way
// the unit label keeps its text and the step fails.
bool SchedulePage::readUnit()
{
    const BusReply reply = call(FloorHeatOps::unit);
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

// Fetches the list page by page and posts it to showList in one go, so the table never shows a
// half-read list. It works with jobUnit and not with the combo, which may have moved on since the
// job started.
bool SchedulePage::readSchedules()
{
    const QByteArray lead = format.readLead.isEmpty() ? QByteArray(1, format.readSub) : format.readLead;
    const int size = format.fields.size;
    // Its head (the count, the pages, the limit), then the records it counts:
    // a reply that claims more records than it carries is no reply to trust.
    const int head = qMax(qMax(format.countAt, format.pagesAt), format.limitAt) + 1;
    const BusOperation read = BusOperation{BusOperation::Reads, QStringLiteral("Get Schedule"), 0x2024, lead, format.readEcho,
                                           format.readStatusAt}
                                  .replying(head)
                                  .countingItems(format.countAt, format.recordsAt, size);
    QVector<ScheduleRecord> list;
    int pages = 1;
    // -1 means no reply has named a limit yet, and showList then keeps the old one.
    int newLimit = -1;
    // Starting with one page gets the first request out; each reply then sets the real number.
    // Pages count from 0, so 3 pages are asked for as 0, 1 and 2, and a reply naming 0 pages ends
    // the loop.
    for (int page = 0; page < pages; ++page) {
        const QByteArray key = format.perUnit ? QByteArray(1, char(jobUnit)) : QByteArray();
        const BusReply reply = call(read, key + char(page));
        const int count = reply.byte(format.countAt);
        if (!check(reply, read)) {
            // Pages already collected are dropped: an incomplete list would make used numbers look
            // free. The page is emptied and stays marked as unread.
            QMetaObject::invokeMethod(this, [this, newLimit] { showList({}, newLimit, false); }, Qt::QueuedConnection);
            return false;
        }
        newLimit = reply.byte(format.limitAt);
        pages = reply.byte(format.pagesAt);
        for (int i = 0; i < count; ++i) {
            // Records lie back to back: with recordsAt 6 and a size of 10, the third one starts at
            // 26.
            const ScheduleRecord record =
                ScheduleRecord::decode(reply.content().mid(format.recordsAt + i * size, size), format.fields);
            // A schedule sent twice is kept once. The later copy replaces the earlier in its
            // place, so unit and index stay unique in list and lookups find one match.
            auto same = std::find_if(list.begin(), list.end(), [&record](const ScheduleRecord &known) {
                return known.unit == record.unit && known.index == record.index;
            });
            if (same != list.end())
                *same = record;
            else
                list << record;
        }
    }
    // Queued, so the widgets are changed in the thread this page lives in and not in the one
    // running the job. The list goes along by value.
    QMetaObject::invokeMethod(this, [this, list, newLimit] { showList(list, newLimit, true); }, Qt::QueuedConnection);
    return true;
}

// Takes over the result of a read. listRead is set first because showSelectedSchedule calls
// clearPanel, which enables the time boxes by it.
void SchedulePage::showList(const QVector<ScheduleRecord> &list, int newLimit, bool read)
{
    listRead = read;
    if (newLimit >= 0)
        limit = newLimit;
    records = list;
    table->QTableWidget::setRowCount(0);
    const int unit = format.perUnit ? unitCombo->currentIndex() : 0;
    // records keeps the schedules of all units that came in, while the table gets those of the
    // unit shown.
    for (const ScheduleRecord &record : list) {
        if (record.unit == unit)
            addRow(record, statusName(record.status));
    }
    const int rows = table->QTableWidget::rowCount();
    // The former row stays selected if it still exists: row 4 of a list that now has 3 rows falls
    // back to row 0. With an empty list the call below just clears the panel.
    if (rows > 0) {
        if (selectedRow < 0 || selectedRow >= rows)
            selectedRow = 0;
        table->QTableWidget::selectRow(selectedRow);
    }
    showSelectedSchedule();
}

// The number goes into column 0 here and is not touched by setRow; rowNumber reads it back from
// there to identify the schedule.
void SchedulePage::addRow(const ScheduleRecord &record, const QString &statusText)
{
    const int row = table->QTableWidget::rowCount();
    table->QTableWidget::insertRow(row);
    table->QTableWidget::setItem(row, 0, new QTableWidgetItem(QString::number(record.index + 1)));
    setRow(row, record, statusText);
}

void SchedulePage::setRow(int row, const ScheduleRecord &record, const QString &statusText)
{
    // The cells after the number, by the format's columns.
    for (int column = 1; column < format.columns.size(); ++column) {
        // Cells are chosen by the untranslated column name; only the header is translated. A name
        // not handled below yields an empty cell, so a new column in a format needs a branch here.
        const QString &name = format.columns.at(column);
        QString text;
        if (name == QLatin1String("Comment"))
            text = record.comment;
        else if (name == QLatin1String("Enable/Disable"))
            text = record.enabled(format.fields) ? tr("Enable") : tr("Disable");
        else if (name == QLatin1String("TimePoint")) {
            int hour = 0;
            int minute = 0;
            record.clock(format.fields, hour, minute);
            text = QString::asprintf("%02d:%02d", hour, minute);
        }
        else if (name == QLatin1String("DayOfWeek"))
            text = dayText(record.days);
        else if (name == QLatin1String("Status"))
            text = statusText;
        else if (name == QLatin1String("Temperature"))
            text = QString::number(record.temperature);
        // Device text stays plain: a table item shows no markup.
        table->QTableWidget::setItem(row, column, new QTableWidgetItem(text));
    }
}

// Clears first, so no value of the schedule shown before stays behind when the row is out of range
// or has no record.
void SchedulePage::showSelectedSchedule()
{
    clearPanel();
    const int rows = table->QTableWidget::rowCount();
    if (rows == 0 || selectedRow < 0 || selectedRow >= rows)
        return;
    const int number = rowNumber(selectedRow);
    editGroup->setTitle(tr("Schedule %1").arg(number));
    if (const ScheduleRecord *shown = recordOf(selectedRow)) {
        const ScheduleRecord &record = *shown;
        enableBox->setChecked(record.enabled(format.fields));
        if (commentEdit)
            commentEdit->setText(record.comment);
        int hour = 0;
        int minute = 0;
        record.clock(format.fields, hour, minute);
        // One time in two boxes: past 23:59 both show it as read until
        // either is touched.
        SpinReach::showRead({hourSpin, minuteSpin}, {hour, minute});
        for (int bit = 0; bit < 7; ++bit)
            dayBoxes[bit]->setChecked(record.days & (1 << bit));
        // A status no item names is said as read; its byte goes back untouched.
        ChoiceReach::showRead(statusCombo, record.status == 0 || record.status == 1 ? record.status : -1,
                              QString::number(record.status));
        temperatureEdit->setText(QString::number(record.temperature));
    }
    // The editors show the selected record as held, untouched.
    clearMarks();
}

// Without a lead of its own, a format sends its writeSub followed by the bytes 00 01 01. The kind
// picks only the name of the operation: a delete differs on the bus by the enable byte in the
// record.
BusOperation SchedulePage::writeOperation(Write kind) const
{
    QByteArray lead = format.writeLead;
    if (lead.isEmpty())
        lead = QByteArray(1, format.writeSub) + QByteArray::fromHex("000101");
    return BusOperation{BusOperation::Writes, format.writeNames.value(kind), 0x2024, lead, 2, 0};
}

// Sends the captured record and changes the list only after the device accepted it; on failure
// records, table, editors and marks stay as they were.
void SchedulePage::write(Write kind)
{
    const BusOperation operation = writeOperation(kind);
    ScheduleRecord record = jobRecord;
    const QByteArray bytes = record.encode(format.fields);
    if (!check(call(operation, bytes), operation))
        return;
    // The device now holds what was sent, and the list shows that.
    record = ScheduleRecord::decode(bytes, format.fields);
    // If the bytes have no unit field, decode cannot restore the unit, and the lookup by unit and
    // index below would miss the record, so it is carried over from the job.
    if (!format.fields.hasUnit)
        record.unit = jobRecord.unit;
    const QString statusText = statusName(record.status);
    const auto sent = jobSerials;
    QMetaObject::invokeMethod(this, [this, kind, record, statusText, sent] {
        for (const auto &editor : sent) {
            if (editor.first)
                UserMark::clearIf(editor.first, editor.second);
        }
        // For Modify and Delete this finds the held copy to replace or erase. It is searched
        // before the switch and used at most once, since changing records makes the iterator
        // invalid.
        auto same = std::find_if(records.begin(), records.end(), [&record](const ScheduleRecord &known) {
            return known.unit == record.unit && known.index == record.index;
        });
        switch (kind) {
        case Add:
            // The record now has its bytes in raw, so a later Modify treats it as held. The panel
            // needs only a new title, as it already shows the values sent.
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
        // records and the table must lose the schedule together. The selection moves up one row:
        // from row 3 to 2, and from row 0 to 0 again if rows remain. When the last one goes,
        // selectedRow is -1 and the panel is cleared.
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
