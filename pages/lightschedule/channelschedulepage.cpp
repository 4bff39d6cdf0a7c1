/*
 * Reads the light schedules of a device's channels, lists one schedule in a table with a row per
 * channel, and saves the row edited beside it, or all rows at once. The GUI works on the model
 * "shown" and a job on its own copy "work", which captureInputs fills before the job. The job
 * changes nothing but that copy; run then posts the result to the GUI thread, where install puts
 * it into "shown" and the table. A generation number, raised by clearFields, discards results that
 * arrive after the page was emptied.
 */
#include "channelschedulepage.h"

#include "digitaloutputrecords.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace {

const QString invalidMode =
    QStringLiteral("Invalid mode,please select mode in the tab with the name of digital outputs again!");

} // namespace

ChannelSchedulePage::ChannelSchedulePage(const Member &declared, QWidget *parent)
    : DevicePage(parent)
    , member(declared)
{
    nameTabPage(member.className);

    QGridLayout *selectGrid = nullptr;
    QHBoxLayout *page = buildScheduleColumns(
        this, buildDeviceSelector(&selectGrid),
        {tr("Channel NO."), tr("Comment"), tr("Enable/Disable"), tr("TimePoint"), tr("DayOfWeek"), tr("Status")},
        {100, 150, 150, 180, 200}, scheduleTable);
    deviceCombo = deviceSelector();
    scheduleCombo = new ThreadComboBox(this);
    scheduleCombo->setEditable(false);
    scheduleCombo->setMinimumWidth(200);
    scheduleCombo->addItems({tr("Schedule 1"), tr("Schedule 2"), tr("Schedule 3"), tr("Schedule 4")});
    selectGrid->addWidget(new QLabel(tr("Schedule:"), this), 1, 0);
    selectGrid->addWidget(scheduleCombo, 1, 1);
    selectGrid->setRowStretch(1, 0);

    editor = new ScheduleEditor(this);
    editor->setJobRunning([this] { return isThreadRunning(); });
    page->addWidget(editor, 1);

    // The editor is titled by the schedule the combo shows.
    connect(scheduleCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (index >= 0)
            editor->setTitle(scheduleCombo->currentText());
    });
    declareSelector(
        scheduleCombo, [this] { return readWhole; },
        [this](int) {
            // Emptied before the job starts, so the old schedule's rows do not stand under the new
            // schedule's name while it is read.
            clearFields();
            startJob(2);
        });
    connect(scheduleTable, &QTableWidget::itemClicked, this, &ChannelSchedulePage::scheduleTableWidgetItemClicked);
    connect(editor->saveButton, &QPushButton::clicked, this, &ChannelSchedulePage::pushButtonSchedule_clicked);
    connect(this, &MyDialog::dlgChanged, this, &ChannelSchedulePage::setDlgChanged);

    // Over a schedule not read whole the editor takes no input.
    keepEditorsUntilRead(editor->inputs(), [this] { return readWhole; }, [this] { editor->settleInputs(); });
    // The mode comes first because it decides which channels pair up as curtains; if it is
    // refused, no schedule is read.
    addReadStep([this] { return readMode() && readSchedules(); });
    // The mode is read again here because captureInputs resets it to 0 for every read job.
    addJob(2, [this] {
        if (readMode())
            readSchedules();
    });
    addJob(3, [this] { save(); });
}

ChannelSchedulePage::~ChannelSchedulePage()
{
    // The job fills this page's model: join it before the members go.
    threadStop();
}

void ChannelSchedulePage::updateDeviceList()
{
    DevicePage::updateDeviceList();
}

// Works out which channels get a row and how their status reads. With two curtains, six channels
// and firstNumber 1, the rows are curtains 1 and 3, then channels 5 and 6; channels 2 and 4 are
// the second halves of the curtains and get no row.
QVector<ChannelSchedulePage::Row> ChannelSchedulePage::rowsFor(const Member &member, int mode, int channelCount,
                                                               int firstNumber)
{
    // A negative count from curtainsOfMode is taken as no curtains.
    const int curtains = member.readsMode ? qMax(0, DigitalOutputRecords::curtainsOfMode(mode)) : 0;
    QVector<Row> rows;
    // One row stands for the red, green, blue and white channels together, whatever channelCount
    // says.
    if (member.rgbw) {
        Row row;
        row.channel = firstNumber;
        row.kind = Status::Rgbw;
        return {row};
    }
    for (int q = 0; q < channelCount; ++q) {
        Row row;
        row.channel = firstNumber + q;
        if (q < 2 * curtains) {
            if (q % 2)
                continue;
            row.kind = Status::Curtain;
        } else {
            // A member without its own channelKind gets switches. The function is given the
            // position from 0, not the channel number.
            row.kind = member.channelKind ? member.channelKind(q) : Status::Switch;
        }
        rows << row;
    }
    return rows;
}

// Any level but 0 counts as "On" or "Open"; the other kinds show the number, so 45 gives "45%".
QString ChannelSchedulePage::statusText(Status kind, int level)
{
    switch (kind) {
    case Status::Switch: return level ? tr("On") : tr("Off");
    case Status::Curtain: return level ? tr("Open") : tr("Close");
    case Status::Level:
    case Status::Rgbw: break;
    }
    return QString::asprintf("%d%%", level);
}

// Fills the row's texts from its record. Without a record the row shows the disabled text, no time
// or days, and level 0, which is "Off" for a switch.
void ChannelSchedulePage::showRecords(Row &row, const QVector<LightScheduleRecord> &records, int schedule)
{
    // Rows number channels from 1 and records from 0, hence the minus 1.
    const LightScheduleRecord *record = ScheduleCodec::find(records, row.channel - 1, schedule);
    row.enable = ScheduleCodec::enableText(record && record->enabled);
    row.time = record ? ScheduleCodec::timeText(*record) : QString();
    row.days = record ? ScheduleCodec::dayText(record->days) : QString();
    row.status = row.kind == Status::Rgbw ? rgbwStatus(records, schedule) : statusText(row.kind, record ? record->level : 0);
}

// The number added before the first channel: with 70, the rows start at channel 71 and their
// records at index 70. Reading and saving both have to use it.
int ChannelSchedulePage::daliBase(const DeviceState &device) const
{
    return member.daliNumbering && member.daliNumbering(device) ? 70 : 0;
}

// Members that read no mode succeed at once and keep the 0 set by captureInputs.
bool ChannelSchedulePage::readMode()
{
    if (!member.readsMode)
        return true;
    const BusReply reply = call(ScheduleOps::readMode);
    if (!check(reply, ScheduleOps::readMode))
        return false;
    work.mode = outputModeField.decode(reply.content()).toInt();
    // A mode the member does not list fails the whole read, since its channels could not be laid
    // out.
    if (!member.modes.contains(work.mode)) {
        // The text is looked up for translation at run time by its UTF-8 bytes, so a change of
        // wording also needs a change in the translations.
        report(tr(invalidMode.toUtf8().constData()));
        return false;
    }
    return true;
}

// Reads the records, then a comment for each row. Only when every comment has arrived are the rows
// put into work and readDone set.
bool ChannelSchedulePage::readSchedules()
{
    work.records.clear();
    work.rows.clear();
    const DeviceState device = target().state();
    const int base = daliBase(device);
    ScheduleHeader header;
    // Judges a reply's channel count against the mode. An empty text accepts it; any other text is
    // reported and fails the read.
    const auto acceptReply = [this](const ScheduleHeader &reply) {
        const QString refusal = member.replyCheck ? member.replyCheck(work.mode, reply.channelCount) : QString();
        if (refusal.isEmpty())
            return true;
        report(refusal);
        return false;
    };
    if (!ScheduleCodec::readAll(*this, ScheduleLayout::nine(), base ? 0xFE : 0xFF, work.records, header, acceptReply))
        return false;
    const bool keyComments = member.keyComments && member.keyComments(device);
    // Channels past what one byte can number would wrap onto other keys'
    // and channels' comments and records.
    const int numbered = qMin(ScheduleOps::lastNumber - base,
                              keyComments ? ScheduleOps::lastNumber - ScheduleOps::firstKeyComment + 1
                                          : ScheduleOps::lastNumber);
    // Keeps base + channelCount, the highest channel number, within lastNumber; save uses the same
    // sum as its last channel.
    work.channelCount = qMin(header.channelCount, numbered);
    // The rows stand only as a whole list: a comment that does not come
    // leaves none of the rows read before it.
    QVector<Row> rows;
    for (Row row : rowsFor(member, work.mode, work.channelCount, base + 1)) {
        // Counted from 0 without the base: channel 73 with base 70 is position 2, and its comment
        // may be kept under key firstKeyComment + 2.
        const int position = row.channel - base - 1;
        const BusOperation &operation = keyComments ? ScheduleOps::readKeyComment : ScheduleOps::readChannelComment;
        if (!ScheduleCodec::readComment(*this, operation,
                                        keyComments ? ScheduleOps::firstKeyComment + position : row.channel,
                                        row.channel, row.comment))
            return false;
        showRecords(row, work.records, work.schedule);
        rows << row;
    }
    work.rows = rows;
    // Tells run that the read is complete. Every earlier return leaves it false, and the page then
    // stays marked as not read whole.
    readDone = true;
    return true;
}

// Checks the input on the GUI thread before a job is started; each refusal is reported and nothing
// is sent.
void ChannelSchedulePage::pushButtonSchedule_clicked()
{
    const Row *row = rowOf(shown.rows, shown.shownChannel);
    // The channel has to be in both the model and the table.
    if (!row || rowOfChannel(shown.shownChannel) < 0) {
        report(tr("Data have not been read yet,it can not be modified,Please read again!"));
        return;
    }
    const ScheduleEditor::Values values = editor->values();
    if (!values.timeBaseGiven()) {
        report(tr("Please select mode!"));
        return;
    }
    if (!values.days) {
        report(tr("Please select day of week!"));
        return;
    }
    // Levels and colours need no such choice; a switch or curtain does, unless its status is to
    // stay as read.
    if ((row->kind == Status::Switch || row->kind == Status::Curtain) && values.statusIndex < 0
        && !values.statusAsRead) {
        report(tr("Please select channel status!"));
        return;
    }
    // All rows go out in one request, which has a record limit. A curtain counts twice because
    // save adds a record for its second channel: four curtains and six switches make 14.
    if (values.synchronously) {
        int records = 0;
        for (const Row &each : qAsConst(shown.rows))
            records += each.kind == Status::Curtain ? 2 : 1;
        if (records > ScheduleOps::maxRecords) {
            report(tr("Can not save more than 26 schedules at once!"));
            return;
        }
    }
    startSaveJob(3);
}

// Runs in the job on work and editing, the copies taken by captureInputs. The new records enter
// the model only after the device has accepted the request.
void ChannelSchedulePage::save()
{
    const Row *selected = rowOf(work.rows, work.shownChannel);
    if (!selected)
        return;
    const int base = daliBase(target().state());
    // A curtain that starts on the last channel has no second channel to write.
    const int lastChannel = base + work.channelCount;
    LightScheduleRecord edited = editing.record(0, work.schedule);
    // For a switch or curtain, index 1 gives 100 and index 0 or -1 gives 0. This one level is the
    // starting point for every row added below.
    edited.level = selected->kind == Status::Level ? editing.level : (editing.statusIndex > 0 ? 100 : 0);

    QVector<QByteArray> wire;
    QVector<int> changedRows;
    // Appends the records of one row to the request and remembers the row, so that its texts can
    // be renewed after the save.
    const auto add = [&](int rowIndex) {
        const Row &row = work.rows.at(rowIndex);
        LightScheduleRecord record = edited;
        record.channelIndex = row.channel - 1;
        wire << editing.wire(record, ScheduleLayout::nine());
        if (row.kind == Status::Curtain && row.channel < lastChannel) {
            // The curtain's second channel runs the other way of the level
            // the first goes with (also a level said as read).
            const Field level = ScheduleLayout::nine().level();
            // row.channel counts from 1, so as an index from 0 it already names the next channel:
            // a curtain on channel 3 uses indexes 2 and 3.
            record.channelIndex = row.channel;
            record.level = level.decode(wire.last()).toInt() ? 0 : 100;
            wire << ScheduleCodec::encode(record, ScheduleLayout::nine());
        }
        changedRows << rowIndex;
    };
    if (selected->kind == Status::Rgbw) {
        // Red, green, blue as levels of the colour, then the white level.
        const int levels[] = {ScheduleCodec::componentToLevel(editing.red),
                              ScheduleCodec::componentToLevel(editing.green),
                              ScheduleCodec::componentToLevel(editing.blue), editing.level};
        // The red record shown gives every channel its time and days; a
        // colour left as shown keeps each channel's level as read.
        LightScheduleRecord red = edited;
        red.channelIndex = 0;
        red.level = levels[0];
        const QByteArray shared = editing.wire(red, ScheduleLayout::nine());
        const int levelAt = ScheduleLayout::nine().level().offset();
        // The four records share their bytes except for the channel and, after red, the level.
        for (int channel = 0; channel < 4; ++channel) {
            QByteArray bytes = shared;
            bytes[ScheduleLayout::nine().channel().offset()] = char(channel);
            const LightScheduleRecord *read = ScheduleCodec::find(work.records, channel, work.schedule);
            if (channel > 0) {
                // The level is copied from the old record only if that has the same length, so
                // levelAt is sure to lie inside it.
                const bool keep = editing.statusAsShown() && read && read->wire.size() == bytes.size();
                bytes[levelAt] = keep ? read->wire.at(levelAt) : char(levels[channel]);
            }
            wire << bytes;
        }
        // A refused save returns with saved still false, so run installs nothing and the table
        // keeps its old texts.
        const BusReply reply = call(ScheduleOps::save, ScheduleCodec::saveData(wire));
        if (!check(reply, ScheduleOps::save))
            return;
        for (const QByteArray &bytes : qAsConst(wire))
            ScheduleCodec::put(work.records, ScheduleCodec::decode(bytes, ScheduleLayout::nine()));
        // The index is worked out before the non-const access, which may detach the vector from
        // the copy it shares with shown. After that, selected no longer points into work.rows and
        // must not be used.
        showRecords(work.rows[int(selected - work.rows.constData())], work.records, work.schedule);
        saved = true;
        report(QStringLiteral("Success!"), InfoSuccess);
        return;
    }
    if (editing.synchronously) {
        for (int i = 0; i < work.rows.size(); ++i)
            add(i);
    } else {
        add(int(selected - work.rows.constData()));
    }
    const BusReply reply = call(ScheduleOps::save, ScheduleCodec::saveData(wire));
    if (!check(reply, ScheduleOps::save))
        return;
    // What was sent is what the device holds, untouched bytes and all: the
    // rows show it as a read of it would.
    for (const QByteArray &bytes : qAsConst(wire))
        ScheduleCodec::put(work.records, ScheduleCodec::decode(bytes, ScheduleLayout::nine()));
    // A save leaves the rows it did not touch as they were read.
    for (int rowIndex : qAsConst(changedRows))
        showRecords(work.rows[rowIndex], work.records, work.schedule);
    // Without this, run would drop the changed model.
    saved = true;
    report(QStringLiteral("Success!"), InfoSuccess);
}

void ChannelSchedulePage::clearFields()
{
    // Results of jobs captured before this point now carry an old number, and run ignores them.
    ++generation;
    readWhole = false;
    // The channel number outlives the reset of the model.
    const int keep = shown.shownChannel;
    shown = Model();
    shown.schedule = scheduleCombo->currentIndex();
    shown.shownChannel = keep;
    editor->synchronousBox->setChecked(false);
    editor->synchronousBox->hide();
    editor->clear();
    scheduleTable->QTableWidget::setRowCount(0);
}

// Takes everything the job needs from the widgets, so the job itself does not have to touch them.
void ChannelSchedulePage::captureInputs(int job)
{
    work = shown;
    jobGeneration = generation;
    // Every job other than the save is treated as a read.
    readJob = job != 3;
    saved = false;
    readDone = false;
    if (readJob) {
        // A read takes the schedule from the combo, with no choice counting as the first. A save
        // keeps the schedule copied from shown, the one its rows belong to.
        work.schedule = qMax(0, scheduleCombo->currentIndex());
        work.mode = 0;
    } else {
        editing = editor->values();
    }
}

// Runs the job and then posts its outcome. The model and flags are captured by value, so the
// queued call does not depend on work, which the next job overwrites.
void ChannelSchedulePage::run()
{
    DevicePage::run();
    const Model result = work;
    const int started = jobGeneration;
    const bool read = readJob;
    const bool complete = readDone;
    const bool changed = saved;
    QMetaObject::invokeMethod(
        this,
        [this, result, started, read, complete, changed] {
            // The page was emptied after this job was captured, so its result belongs to an
            // earlier state.
            if (started != generation)
                return;
            // A read is installed even when cut off, so that the table matches what was read; a
            // save is installed only if the device accepted it.
            if (read) {
                readWhole = complete;
                install(result, complete);
            }
            else if (changed)
                install(result, false);
        },
        Qt::QueuedConnection);
}

// Shows a job's model. After a save the editor keeps its contents; after a read it is loaded with
// the selected row, or emptied when there is none.
void ChannelSchedulePage::install(const Model &model, bool selectRow)
{
    const bool afterSave = !readJob;
    shown = model;
    // Saving all rows at once is offered just in the modes the member lists for it.
    editor->synchronousBox->setVisible(member.synchronousModes.contains(shown.mode));
    fillTable();
    if (afterSave) {
        // Found by channel, because filling a sorted table may have moved the row.
        const int row = rowOfChannel(shown.shownChannel);
        if (row >= 0)
            scheduleTable->selectRow(row);
        return;
    }
    if (!selectRow) {
        // A read cut off: no row is chosen, the editor stays empty; the
        // row number is kept for the next read.
        shown.shownChannel = 0;
        scheduleTable->clearSelection();
        editor->clear();
        return;
    }
    const int rows = scheduleTable->QTableWidget::rowCount();
    if (rows == 0) {
        shown.shownChannel = 0;
        editor->clear();
        return;
    }
    // A row number kept from a longer list falls back to the first row: 5 in a table of three rows
    // becomes 0.
    if (selectedRow < 0 || selectedRow >= rows)
        selectedRow = 0;
    scheduleTable->selectRow(selectedRow);
    // The number comes from the table and not from shown.rows, whose order differs once the table
    // is sorted.
    showChannel(scheduleTable->QTableWidget::item(selectedRow, 0)->text().toInt());
}

// Writes the model into the table.
void ChannelSchedulePage::fillTable()
{
    SortTableWidget *table = scheduleTable;
    const bool sorting = table->isSortingEnabled();
    // With sorting on, a row could move as soon as one of its cells is set, and the remaining
    // texts would land in another row.
    table->setSortingEnabled(false);
    // Setting the count to 0 first drops the old cells, so that no channel number from the former
    // list is matched below.
    if (table->rowCount() != shown.rows.size()) {
        table->setRowCount(0);
        table->setRowCount(shown.rows.size());
    }
    // Rows keep their place in a sorted table: each is found by its channel.
    for (int i = 0; i < shown.rows.size(); ++i) {
        const Row &row = shown.rows.at(i);
        int at = rowOfChannel(row.channel);
        // In a table just rebuilt no channel is found, so the rows are filled in model order.
        if (at < 0)
            at = i;
        const QStringList texts{QString::number(row.channel), row.comment, row.enable, row.time, row.days, row.status};
        for (int column = 0; column < texts.size(); ++column)
            table->setCellText(at, column, texts.at(column));
    }
    table->setSortingEnabled(sorting);
}

int ChannelSchedulePage::rowOfChannel(int channel) const
{
    // A cell without a number reads as 0, so 0 must not be searched for.
    if (channel <= 0)
        return -1;
    for (int row = 0; row < scheduleTable->QTableWidget::rowCount(); ++row) {
        const QTableWidgetItem *item = scheduleTable->QTableWidget::item(row, 0);
        if (item && item->text().toInt() == channel)
            return row;
    }
    return -1;
}

// The pointer leads into the vector passed in and holds only until that vector is changed or
// detached.
const ChannelSchedulePage::Row *ChannelSchedulePage::rowOf(const QVector<Row> &rows, int channel)
{
    for (const Row &row : rows) {
        if (row.channel == channel)
            return &row;
    }
    return nullptr;
}

// Loads one channel into the editor. The editor is cleared first, so a channel without a record
// shows empty fields but still gets the status choice of its kind.
void ChannelSchedulePage::showChannel(int channel)
{
    shown.shownChannel = channel;
    editor->clear();
    const Row *row = rowOf(shown.rows, channel);
    if (!row)
        return;
    editor->setStatusKind(row->kind);
    if (shown.records.isEmpty())
        return;
    const LightScheduleRecord *record = ScheduleCodec::find(shown.records, channel - 1, shown.schedule);
    if (!record)
        return;
    editor->show(*record);
    if (row->kind == Status::Rgbw) {
        // A channel without a record counts as level 0.
        const auto level = [this](int index) {
            const LightScheduleRecord *found = ScheduleCodec::find(shown.records, index, shown.schedule);
            return found ? found->level : 0;
        };
        editor->setColour(ScheduleCodec::levelToComponent(level(0)), ScheduleCodec::levelToComponent(level(1)),
                          ScheduleCodec::levelToComponent(level(2)));
        // Index 3 is white, which is shown as a level and not as part of the colour.
        editor->showLevel(level(3));
        editor->hold(*record);
    }
}

// Joins the records of channels 0 to 3 into one text. Missing records count as 0; the three
// colours are converted from levels to components, while white stays a level, cut off at 100.
QString ChannelSchedulePage::rgbwStatus(const QVector<LightScheduleRecord> &records, int schedule)
{
    int components[4] = {0, 0, 0, 0};
    for (int index = 0; index < 4; ++index) {
        if (const LightScheduleRecord *record = ScheduleCodec::find(records, index, schedule))
            components[index] = index < 3 ? ScheduleCodec::levelToComponent(record->level) : qMin(record->level, 100);
    }
    return ScheduleCodec::rgbwText(components[0], components[1], components[2], components[3]);
}

// Whichever column is clicked, the channel is taken from the first cell of that row. Without a
// usable item the channel is 0, and showChannel then leaves the editor empty.
void ChannelSchedulePage::scheduleTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = item && item->tableWidget() ? item->row() : -1;
    const QTableWidgetItem *number = row >= 0 ? scheduleTable->QTableWidget::item(row, 0) : nullptr;
    const int channel = number ? number->text().toInt() : 0;
    // Stored before the early return below, so the next read selects the row last clicked even if
    // its channel was already shown.
    selectedRow = row;
    // The channel shown is not reloaded (its edits stay); after a sort the
    // same row may hold another channel.
    if (channel == shown.shownChannel && channel != 0)
        return;
    showChannel(channel);
}
