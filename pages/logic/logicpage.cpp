#include "logicpage.h"

#include "broadcastsocket.h"
#include "commandtabledialogs.h"
#include "commandtexts.h"
#include "cppsqlite3db.h"
#include "devicecommon.h"
#include "devicetext.h"
#include "globals.h"
#include "logicfields.h"
#include "logicoperations.h"
#include "projectids.h"
#include "queryhelpers.h"
#include "setfunctiondialog.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"
#include "userprompt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidgetItem>

namespace {

constexpr int commentBytes = 20;

// Trailing 0xFF is padding; the text ends at the first zero byte.
QString fieldText(const QByteArray &bytes)
{
    char buffer[commentBytes + 1] = {};
    copyDeviceText(buffer, reinterpret_cast<const uchar *>(bytes.constData()), qMin(int(bytes.size()), commentBytes),
                   false);
    return QString::fromUtf8(buffer);
}

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

LogicPage::LogicPage(Declaration declaration, QWidget *parent)
    : DevicePage(parent)
    , declared(std::move(declaration))
    , pendingLogicRecord(256, '\0')
    , logicStatusBytes(maxBlocks, '\0')
{
    for (const std::unique_ptr<LogicItem> &item : declared.items) {
        allItems << item.get();
        if (item->kind() == LogicItem::Kind::FlagA)
            flags[0] = static_cast<LogicFlagItem *>(item.get());
        else if (item->kind() == LogicItem::Kind::FlagB)
            flags[1] = static_cast<LogicFlagItem *>(item.get());
        else if (item->kind() == LogicItem::Kind::Input)
            inputs[static_cast<LogicInputItem *>(item.get())->index() % 2] = static_cast<LogicInputItem *>(item.get());
    }
    if (declared.relation) {
        declared.items.push_back(LogicItem::relation());
        allItems << declared.items.back().get();
    }

    auto *left = new QGridLayout;
    left->setSpacing(20);
    left->addWidget(buildSelectDevices(), 0, 0);
    left->addWidget(buildLogicList(), 1, 0);
    left->setRowStretch(1, 1);
    auto *right = new QGridLayout;
    right->setSpacing(20);
    right->addWidget(buildConditionStatus(), 0, 0);
    right->addWidget(buildCommands(), 1, 0);
    right->setRowStretch(1, 1);
    auto *page = new QHBoxLayout(this);
    page->setSpacing(20);
    page->addLayout(left, 1);
    page->addWidget(buildCondition(), 1);
    page->addLayout(right, 1);

    for (LogicItem *item : qAsConst(allItems)) {
        if (item->checkBox())
            connect(item->checkBox(), &QCheckBox::toggled, this, &LogicPage::checkBoxLogic_toggled);
    }
    baseline = widgetValues();
    baselineRead = QVector<bool>(allItems.size(), false);
    addJobs();
    connect(this, &MyDialog::dlgChanged, this, &LogicPage::setDlgChanged);
}

LogicPage::~LogicPage()
{
    // The jobs use the items: stop one that runs before they go.
    threadStop();
}

QGroupBox *LogicPage::buildSelectDevices()
{
    auto *box = new QGroupBox(tr("Select Devices"), this);
    auto *grid = new QGridLayout(box);
    comboBoxDevice = new ThreadComboBox(this);
    comboBoxDevice->setMinimumWidth(200);
    grid->addWidget(new QLabel(tr("Device:"), this), 0, 0);
    grid->addWidget(comboBoxDevice, 0, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);
    addSelector(comboBoxDevice);
    connect(comboBoxDevice, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LogicPage::comboBoxChange);
    return box;
}

QGroupBox *LogicPage::buildLogicList()
{
    auto *box = new QGroupBox(tr("Logic"), this);
    auto *grid = new QGridLayout(box);

    auto *range = new QGridLayout;
    lineEditLogicFrom = new ThreadLineEdit(QStringLiteral("1"), this);
    lineEditLogicTo = new ThreadLineEdit(QStringLiteral("5"), this);
    pushButtonConfirm = new QPushButton(tr("Confirm"), this);
    range->addWidget(new QLabel(tr("Input Logic NO From:"), this), 0, 0);
    range->addWidget(lineEditLogicFrom, 0, 1);
    range->addWidget(new QLabel(tr("To"), this), 0, 2);
    range->addWidget(lineEditLogicTo, 0, 3);
    range->addWidget(pushButtonConfirm, 0, 4, Qt::AlignRight);
    range->setRowStretch(1, 1);
    LogicFields::Limits numbers = LogicFields::Limits::fixed(1, blockCount);
    numbers.max = [this] { return double(blocksNow()); };
    LogicFields::keepWithin(lineEditLogicFrom, numbers);
    LogicFields::keepWithin(lineEditLogicTo, numbers);
    LogicFields::keepOrdered(lineEditLogicFrom, lineEditLogicTo);
    grid->addLayout(range, 0, 0);

    logicTableWidget = new ThreadTableWidget(0, 3, this);
    logicTableWidget->setHorizontalHeaderLabels({tr("Logic NO."), tr("Comment"), tr("Status")});
    logicTableWidget->setColumnWidth(0, 100);
    logicTableWidget->setColumnWidth(1, 200);
    logicTableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    logicTableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    logicTableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->addWidget(logicTableWidget, 1, 0);
    grid->setRowStretch(1, 1);

    auto *editor = new QGridLayout;
    comboBoxLogicStatus = new ThreadComboBox(this);
    comboBoxLogicStatus->addItems({tr("Invalid"), tr("Valid")});
    pushButtonLogicStatus = new QPushButton(tr("Save"), this);
    checkBoxLogicStatusSync = new ThreadCheckBox(tr("Modify Logic Status Synchronously"), this);
    lineEditComment = new ThreadLineEdit(this);
    lineEditComment->setMaxLength(commentBytes);
    pushButtonComment = new QPushButton(tr("Save"), this);
    editor->addWidget(new QLabel(tr("Logic Status:"), this), 0, 0);
    editor->addWidget(comboBoxLogicStatus, 0, 1);
    editor->addWidget(pushButtonLogicStatus, 0, 2, Qt::AlignRight);
    editor->addWidget(checkBoxLogicStatusSync, 1, 1);
    editor->addWidget(new QLabel(tr("Comment"), this), 2, 0);
    editor->addWidget(lineEditComment, 2, 1);
    editor->addWidget(pushButtonComment, 2, 2, Qt::AlignRight);
    editor->setRowStretch(3, 1);
    grid->addLayout(editor, 2, 0);

    connect(pushButtonConfirm, &QPushButton::clicked, this, &LogicPage::pushButtonConfirm_clicked);
    connect(logicTableWidget, &QTableWidget::itemClicked, this, &LogicPage::logicTableWidgetItemClicked);
    connect(pushButtonLogicStatus, &QPushButton::clicked, this, &LogicPage::pushButtonLogicStatus_clicked);
    connect(pushButtonComment, &QPushButton::clicked, this, &LogicPage::pushButtonComment_clicked);
    return box;
}

QGroupBox *LogicPage::buildCondition()
{
    auto *box = new QGroupBox(tr("Edit Condition"), this);
    auto *column = new QGridLayout(box);
    int row = 0;
    for (LogicItem *item : qAsConst(allItems)) {
        if (QGroupBox *itemBox = item->build(this))
            column->addWidget(itemBox, row++, 0);
    }
    fillRooms();
    for (int which = 0; which < 2; ++which) {
        LogicFlagItem *flagItem = flags[which];
        if (!flagItem)
            continue;
        connect(flagItem->saveComment, &QPushButton::clicked, this,
                which == 0 ? &LogicPage::pushButtonFlagCommentA_clicked : &LogicPage::pushButtonFlagCommentB_clicked);
        // After the field's own correction to the lower limit.
        connect(flagItem->number, &QLineEdit::editingFinished, this, [this, which] {
            if (!isThreadRunning())
                startJob(which == 0 ? ReadFlagCommentA : ReadFlagCommentB);
        });
    }
    for (int index = 0; index < 2; ++index) {
        if (inputs[index]) {
            connect(inputs[index]->saveComment, &QPushButton::clicked, this,
                    index == 0 ? &LogicPage::pushButtonDigitalInputComment1_clicked
                               : &LogicPage::pushButtonDigitalInputComment2_clicked);
        }
    }

    auto *buttons = new QHBoxLayout;
    if (declared.setFunction) {
        pushButtonSetFunction = new QPushButton(tr("Set Function"), this);
        buttons->addWidget(pushButtonSetFunction);
        connect(pushButtonSetFunction, &QPushButton::clicked, this, &LogicPage::pushButtonSetFunction_clicked);
    }
    pushButtonRefreshLogic = new QPushButton(tr("Refresh Logic"), this);
    pushButtonLogic = new QPushButton(tr("Save Logic"), this);
    buttons->addWidget(pushButtonRefreshLogic);
    buttons->addWidget(pushButtonLogic);
    column->addLayout(buttons, row++, 0);
    column->setRowStretch(row, 1);
    connect(pushButtonRefreshLogic, &QPushButton::clicked, this, &LogicPage::pushButtonRefreshLogic_clicked);
    connect(pushButtonLogic, &QPushButton::clicked, this, &LogicPage::pushButtonLogic_clicked);
    return box;
}

// Both room selectors: "N/A", then the project's rooms, read once.
void LogicPage::fillRooms()
{
    static const QString sql = QStringLiteral("select *from tbl_project_room where room_id >0 order by id asc");
    QStringList names;
    QStringList ids;
    queryStringList(sql, QStringLiteral("room_name"), names);
    queryIntTextList(sql, QStringLiteral("room_id"), ids);
    for (LogicFlagItem *flagItem : flags) {
        if (!flagItem)
            continue;
        flagItem->room->QComboBox::addItem(QStringLiteral("N/A"), -1);
        for (int i = 0; i < names.size() && i < ids.size(); ++i)
            flagItem->room->QComboBox::addItem(names.at(i), ids.at(i).toInt());
    }
}

QGroupBox *LogicPage::buildConditionStatus()
{
    auto *box = new QGroupBox(tr("Condition Status"), this);
    auto *grid = new QGridLayout(box);
    pushButtonRefreshSensorStatus = new QPushButton(tr("Refresh"), this);
    for (int line = 0; line < declared.statusLines.size(); ++line) {
        auto *label = new ThreadLabel(this);
        LogicFields::contrast(label);
        conditionStatusLabels << label;
        grid->addWidget(label, line, 0);
    }
    grid->addWidget(pushButtonRefreshSensorStatus, 0, 1, Qt::AlignRight);
    grid->setRowStretch(declared.statusLines.size(), 1);
    connect(pushButtonRefreshSensorStatus, &QPushButton::clicked, this,
            &LogicPage::pushButtonRefreshSensorStatus_clicked);
    return box;
}

QGroupBox *LogicPage::buildCommands()
{
    auto *box = new QGroupBox(tr("Commands"), this);
    auto *grid = new QGridLayout(box);
    commandTableWidget = new ThreadTableWidget(0, 8, this);
    commandTableWidget->setHorizontalHeaderLabels(
        {tr("NO."), tr("Type"), tr("SubID"), tr("DevID"), tr("Prm1"), tr("Prm2"), tr("Prm3"), tr("Prm4")});
    const int widths[] = {80, 200, 120, 120, 150, 150, 150};
    for (int column = 0; column < 7; ++column)
        commandTableWidget->setColumnWidth(column, widths[column]);
    commandTableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->addWidget(commandTableWidget, 0, 0);
    grid->setRowStretch(0, 1);
    auto *buttons = new QHBoxLayout;
    pushButtonRefreshCommand = new QPushButton(tr("Refresh Command"), this);
    pushButtonCommand = new QPushButton(tr("Modify Command"), this);
    buttons->addWidget(pushButtonRefreshCommand);
    buttons->addWidget(pushButtonCommand);
    grid->addLayout(buttons, 1, 0);
    connect(commandTableWidget, &QTableWidget::itemDoubleClicked, this,
            &LogicPage::commandTableWidgetItemDoubleClicked);
    connect(pushButtonRefreshCommand, &QPushButton::clicked, this, &LogicPage::pushButtonRefreshCommand_clicked);
    connect(pushButtonCommand, &QPushButton::clicked, this, &LogicPage::pushButtonCommand_clicked);
    return box;
}

// The job map. "Pending" is the save the user agreed to when leaving a changed block.
void LogicPage::addJobs()
{
    addReadStep([this] { return readLogicTable(); });
    addReadStep([this] { return readEditCondition(); });
    addReadStep([this] { return readConditionStatus(); });
    addReadStep([this] { return readCommands(); });
    addJob(Confirm, [this] {
        savePending() && readLogicTable() && readEditCondition() && readConditionStatus() && readCommands();
    });
    addJob(SaveStatus, [this] { saveStatus(); });
    addJob(SaveComment, [this] { saveComment(); });
    for (int which = 0; which < 2; ++which) {
        addJob(which == 0 ? SaveFlagCommentA : SaveFlagCommentB, [this, which] {
            const QString text = in.flagComment[which];
            if (!saveFlagComment(in.flagNumber[which], text))
                return;
            onGui([this, which, text] { baselineTexts[flags[which]] = text; });
            report(QStringLiteral("Success!"), InfoSuccess);
        });
        addJob(which == 0 ? ReadFlagCommentA : ReadFlagCommentB, [this, which] {
            QString text;
            if (readFlagComment(in.flagNumber[which], &text))
                onGui([this, which, text] { flags[which]->comment->setText(text); });
        });
    }
    for (int index = 0; index < 2; ++index) {
        addJob(index == 0 ? SaveInputComment1 : SaveInputComment2, [this, index] {
            const QString text = in.inputComment[index];
            if (!saveInputComment(index, text))
                return;
            onGui([this, index, text] { baselineTexts[inputs[index]] = text; });
            report(QStringLiteral("Success!"), InfoSuccess);
        });
    }
    addJob(RefreshLogic, [this] { savePending() && readEditCondition(); });
    addJob(SaveLogic, [this] { saveLogic(); });
    addJob(RefreshConditionStatus, [this] { readConditionStatus(); });
    addJob(RefreshCommands, [this] { readCommands(); });
    addJob(SelectBlock, [this] {
        // A failed pending save keeps the block it was for selected and shown.
        if (!savePending()) {
            onGui([this] { logicTableWidget->selectRow(selectedLogicRow); });
            return;
        }
        blockRow = in.requestedRow;
        blockKnown = blockRow >= 0 && blockRow < in.rows.size();
        block = blockKnown ? in.rows.at(blockRow) : Listed();
        in.selectedRow = blockRow;
        const int row = blockRow;
        onGui([this, row] {
            selectedLogicRow = row;
            logicTableWidget->selectRow(row);
        });
        showSelectedLogic();
        readEditCondition() && readConditionStatus() && readCommands();
    });
}

// GUI thread

void LogicPage::onGui(std::function<void()> work)
{
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

void LogicPage::updateDeviceList()
{
    fillDeviceCombo(comboBoxDevice);
}

void LogicPage::comboBoxChange(int index)
{
    if (sender() == comboBoxDevice)
        followDeviceCombo(comboBoxDevice, index);
}

bool LogicPage::present(const LogicItem *item, const DeviceState &state) const
{
    return item->present(state);
}

void LogicPage::setDlgChanged()
{
    const DeviceState state = deviceState();
    declared.firmware->deviceType = state.type;
    declared.firmware->version = state.version;
    declared.firmware->text = state.versionText;
    for (LogicItem *item : qAsConst(allItems))
        item->firmwareChanged();
    for (LogicItem *item : qAsConst(allItems)) {
        if (item->groupBox())
            item->groupBox()->setVisible(present(item, state));
    }
    for (int i = 0; i < declared.statusGates.size() && i < conditionStatusLabels.size(); ++i) {
        const Gate &gate = declared.statusGates.at(i);
        conditionStatusLabels.at(i)->setVisible(!gate || gate(state));
    }
}

int LogicPage::blocksFor(const DeviceState &state) const
{
    return qBound(1, declared.blocks ? declared.blocks(state) : blockCount, maxBlocks);
}

int LogicPage::recordLengthFor(const DeviceState &state) const
{
    return declared.fullRecord && !declared.fullRecord(state) ? declared.shortRecordLength : declared.recordLength;
}

bool LogicPage::recordValid(const QByteArray &record) const
{
    const int mask = declared.maskBytes == 1 ? LogicRecord::byteAt(record, LogicRecord::maskOffset)
                                             : LogicRecord::wordAt(record, LogicRecord::maskOffset);
    return mask & declared.validBit;
}

void LogicPage::clearFields()
{
    declared.firmware->text.clear();
    logicTableWidget->setRowCount(0);
    logicStatusBytes.fill('\0');
    pendingLogicRecord.fill('\0');
    baselineRecord.clear();
    baselineNumber = 0;
    baselineRead.fill(false);
    conditionReadNumber = 0;
    checkBoxLogicStatusSync->setChecked(false);
    lineEditComment->setText(QString());
    commandTableWidget->setRowCount(0);
    resetCondition();
}

void LogicPage::resetCondition()
{
    for (LogicItem *item : qAsConst(allItems))
        item->reset();
    for (ThreadLabel *label : qAsConst(conditionStatusLabels))
        label->setText(QString());
}

LogicPage::Listed LogicPage::listedAt(int row) const
{
    Listed listed;
    if (row < 0 || row >= logicTableWidget->rowCount())
        return listed;
    listed.number = cellText(logicTableWidget, row, 0).toInt();
    listed.comment = cellText(logicTableWidget, row, 1);
    listed.valid = cellText(logicTableWidget, row, 2) != tr("Invalid");
    return listed;
}

LogicValues LogicPage::widgetValues() const
{
    LogicValues values;
    for (LogicItem *item : qAsConst(allItems)) {
        const int at = values.size();
        values.resize(at + item->valueCount());
        item->take(values.data() + at);
    }
    return values;
}

bool LogicPage::inPart(const LogicItem *item, Part part) const
{
    if (part == Part::All || declared.laterRecordAt <= 0)
        return part != Part::Later;
    const int first = item->firstByte(declared.recordLength);
    return (first >= declared.laterRecordAt) == (part == Part::Later);
}

void LogicPage::showValues(const LogicValues &values, Part part)
{
    int at = 0;
    for (LogicItem *item : qAsConst(allItems)) {
        if (inPart(item, part))
            item->show(values.constData() + at);
        at += item->valueCount();
    }
}

QByteArray LogicPage::buildRecord(int row) const
{
    const Listed listed = listedAt(row);
    const DeviceState state = deviceState();
    QByteArray record = LogicRecord::head(listed.number - 1, recordLengthFor(state));
    quint16 mask = listed.valid ? declared.validBit : 0;
    const LogicValues values = widgetValues();
    // Only the block the editors were shown from has bytes to keep.
    const bool known = listed.number == baselineNumber && baselineRecord.size() >= record.size()
                       && baseline.size() == values.size();
    int at = 0;
    for (int i = 0; i < allItems.size(); ++i) {
        const LogicItem *item = allItems.at(i);
        // An item the device lacks adds neither its bit nor its bytes.
        if (present(item, state)) {
            item->encode(values.constData() + at, record, mask);
            if (known && baselineRead.value(i))
                item->keepUnedited(baselineRecord, baseline.constData() + at, values.constData() + at, record);
        }
        at += item->valueCount();
    }
    if (declared.maskBytes == 1)
        LogicRecord::putByte(record, LogicRecord::maskOffset, mask);
    else
        LogicRecord::putWord(record, LogicRecord::maskOffset, mask);
    return record;
}

void LogicPage::captureInputs(int job)
{
    Q_UNUSED(job)
    in = Inputs();
    for (int row = 0; row < logicTableWidget->rowCount(); ++row)
        in.rows << listedAt(row);
    in.selectedRow = selectedLogicRow;
    in.requestedRow = requestedLogicRow;
    requestedLogicRow = -1;
    in.from = lineEditLogicFrom->text().toInt();
    in.to = lineEditLogicTo->text().toInt();
    in.statusIndex = comboBoxLogicStatus->currentIndex();
    in.sync = checkBoxLogicStatusSync->isChecked();
    in.comment = lineEditComment->text();
    in.values = widgetValues();
    for (int which = 0; which < 2; ++which) {
        if (!flags[which])
            continue;
        in.flagComment[which] = flags[which]->comment->text();
        in.flagNumber[which] = flags[which]->number->text().toInt();
        in.flagChecked[which] = flags[which]->checkBox()->isChecked();
        in.room[which] = roomOf(which);
    }
    for (int index = 0; index < 2; ++index) {
        if (inputs[index])
            in.inputComment[index] = inputs[index]->comment->text();
    }
    if (selectedLogicRow >= 0 && selectedLogicRow < in.rows.size())
        in.record = buildRecord(selectedLogicRow);
    // The pending save goes with this job only.
    in.pending = pendingSaveFlag;
    in.pendingRecord = pendingLogicRecord.left(recordLengthFor(deviceState()));
    pendingSaveFlag = false;
    blockRow = in.selectedRow;
    blockKnown = blockRow >= 0 && blockRow < in.rows.size();
    block = blockKnown ? in.rows.at(blockRow) : Listed();
}

bool LogicPage::dataRead(bool needsCommands)
{
    const int rows = logicTableWidget->rowCount();
    if ((needsCommands && commandTableWidget->rowCount() < 1) || rows < 1 || selectedLogicRow < 0
        || selectedLogicRow >= rows) {
        emit signalsMessage(notReadYet, InfoFailure);
        return false;
    }
    return true;
}

bool LogicPage::checkConditionChanged()
{
    const LogicValues now = widgetValues();
    const DeviceState state = deviceState();
    int at = 0;
    for (LogicItem *item : qAsConst(allItems)) {
        const int count = item->valueCount();
        bool differs = present(item, state) && now.mid(at, count) != baseline.mid(at, count);
        if (present(item, state) && item->commentField())
            differs = differs || item->commentField()->text() != baselineTexts.value(item);
        if (differs) {
            emit signalsMessage(item->changedText(), InfoTip);
            return true;
        }
        at += count;
    }
    return false;
}

bool LogicPage::askToSave(int row)
{
    pendingSaveFlag = false;
    // Editors whose block was never read hold nothing to keep.
    if (conditionReadNumber == 0 || conditionReadNumber != listedAt(row).number)
        return false;
    if (!checkConditionChanged())
        return false;
    const auto answer = UserPrompt::warning(this, QStringLiteral("warning"),
                                            tr("The data has been changed,do you want to save it?"),
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes || !recordCanBeBuilt())
        return false;
    pendingLogicRecord.fill('\0');
    const QByteArray record = buildRecord(row);
    pendingLogicRecord.replace(0, record.size(), record);
    pendingSaveFlag = true;
    return true;
}

void LogicPage::logicTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = item && item->tableWidget() ? item->row() : -1;
    if (row == selectedLogicRow)
        return;
    // The editors show the block a job works on until it ends.
    if (isThreadRunning()) {
        logicTableWidget->selectRow(selectedLogicRow);
        return;
    }
    requestedLogicRow = row;
    // With a save agreed, the block left stays selected until it went through.
    if (selectedLogicRow >= 0 && askToSave(selectedLogicRow))
        logicTableWidget->selectRow(selectedLogicRow);
    else
        selectedLogicRow = row;
    startJob(SelectBlock);
}

void LogicPage::pushButtonConfirm_clicked()
{
    if (!dataRead(true) || isThreadRunning())
        return;
    askToSave(selectedLogicRow);
    startJob(Confirm);
}

void LogicPage::pushButtonRefreshLogic_clicked()
{
    if (!dataRead(true) || isThreadRunning())
        return;
    askToSave(selectedLogicRow);
    startJob(RefreshLogic);
}

int LogicPage::roomOf(int which) const
{
    return flags[which] ? flags[which]->room->currentData().toInt() : -1;
}

bool LogicPage::commentsMissing(bool valid) const
{
    if (!valid)
        return false;
    static const char *const texts[] = {"The comment of flagA can not be empty!",
                                        "The comment of flagB can not be empty!"};
    for (int which = 0; which < 2; ++which) {
        const LogicFlagItem *flagItem = flags[which];
        if (flagItem && roomOf(which) > 0 && flagItem->checkBox()->isChecked() && flagItem->comment->text().isEmpty()) {
            emit const_cast<LogicPage *>(this)->signalsMessage(tr(texts[which]), InfoFailure);
            return true;
        }
    }
    return false;
}

void LogicPage::pushButtonLogicStatus_clicked()
{
    if (!dataRead(true))
        return;
    if (comboBoxLogicStatus->currentIndex() < 0) {
        emit signalsMessage(tr("Please select logic status!"), InfoFailure);
        return;
    }
    if (commentsMissing(comboBoxLogicStatus->currentIndex() > 0))
        return;
    startJob(SaveStatus);
}

void LogicPage::pushButtonComment_clicked()
{
    if (dataRead(true))
        startJob(SaveComment);
}

void LogicPage::pushButtonDigitalInputComment1_clicked()
{
    // A device without the inputs has nothing to save.
    if (inputs[0] && present(inputs[0], deviceState()) && dataRead(true))
        startJob(SaveInputComment1);
}

void LogicPage::pushButtonDigitalInputComment2_clicked()
{
    if (inputs[1] && present(inputs[1], deviceState()) && dataRead(true))
        startJob(SaveInputComment2);
}

void LogicPage::pushButtonFlagCommentA_clicked()
{
    if (dataRead(true))
        startJob(SaveFlagCommentA);
}

void LogicPage::pushButtonFlagCommentB_clicked()
{
    if (dataRead(true))
        startJob(SaveFlagCommentB);
}

void LogicPage::pushButtonLogic_clicked()
{
    if (!dataRead(true) || isThreadRunning())
        return;
    // The editors of a block whose read failed hold no values of it.
    if (conditionReadNumber != logicNumber()) {
        emit signalsMessage(notReadYet, InfoFailure);
        return;
    }
    // Checked here, before anything is sent.
    if (!recordCanBeBuilt() || commentsMissing(listedAt(selectedLogicRow).valid))
        return;
    startJob(SaveLogic);
}

void LogicPage::pushButtonRefreshSensorStatus_clicked()
{
    if (dataRead(true))
        startJob(RefreshConditionStatus);
}

void LogicPage::pushButtonRefreshCommand_clicked()
{
    if (dataRead(false))
        startJob(RefreshCommands);
}

void LogicPage::checkBoxLogic_toggled(bool checked)
{
    Q_UNUSED(checked)
    for (LogicItem *item : qAsConst(allItems)) {
        if (item->checkBox() == sender())
            item->followCheckBox();
    }
}

void LogicPage::setConditionEnabled(bool enabled)
{
    for (LogicItem *item : qAsConst(allItems))
        item->setUsable(enabled, true);
}

void LogicPage::selectRoom(int which, int room)
{
    if (!flags[which])
        return;
    const int index = flags[which]->room->findData(room);
    if (index >= 0)
        flags[which]->room->setCurrentIndex(index);
}

void LogicPage::setBaseline(const LogicValues &values)
{
    baseline = values;
}

void LogicPage::openDialog(SetFunctionDialog &dialog)
{
    handDeviceTo(dialog);
    dialog.initDevice();
    dialog.exec();
}

void LogicPage::pushButtonSetFunction_clicked()
{
    if (declared.setFunction)
        declared.setFunction(*this);
}

void LogicPage::commandTableWidgetItemDoubleClicked(QTableWidgetItem *item)
{
    if (item && item->row() >= 0)
        pushButtonCommand_clicked();
}

void LogicPage::pushButtonCommand_clicked()
{
    if (dataRead(true))
        openCommandEditor();
}

void LogicPage::openCommandEditor()
{
    if (declared.pagedCommands) {
        ZigbeeEditFunctionDlg dialog(this);
        handDeviceTo(dialog);
        dialog.entryNumber = logicNumber() - 1;
        dialog.srcTable = commandTableWidget;
        dialog.loadCommandTable();
        dialog.exec();
        return;
    }
    EditFunctionDlg dialog(this);
    handDeviceTo(dialog);
    dialog.srcTable = commandTableWidget;
    dialog.keyNo = listedAt(selectedLogicRow).number + declared.commandKeyOffset;
    dialog.writeOpcode = LogicOps::writeCommand;
    dialog.recordLength = 9;
    dialog.allowBroadcast = declared.editorOffersBroadcast;
    dialog.allowUPB = declared.editorOffersUPB;
    dialog.initDevice();
    dialog.exec();
}

// Worker thread

bool LogicPage::sendRecord(const QByteArray &record)
{
    // "Save Logic" words its failures as they stand.
    return check(call(LogicOps::saveCondition, record), LogicOps::saveCondition);
}

bool LogicPage::saveFlagComments()
{
    for (int which = 0; which < 2; ++which) {
        if (flags[which] && !saveFlagComment(in.flagNumber[which], in.flagComment[which]))
            return false;
    }
    return true;
}

bool LogicPage::saveInputComments()
{
    for (int index = 0; index < 2; ++index) {
        if (inputs[index] && present(inputs[index], target().state())
            && !saveInputComment(index, in.inputComment[index]))
            return false;
    }
    return true;
}

bool LogicPage::savePending()
{
    if (!in.pending)
        return true;
    const bool valid = recordValid(in.pendingRecord);
    for (int which = 0; which < 2; ++which) {
        if (valid && flags[which] && in.room[which] > 0 && in.flagChecked[which] && in.flagComment[which].isEmpty()) {
            report(which == 0 ? tr("The comment of flagA can not be empty!")
                              : tr("The comment of flagB can not be empty!"));
            return false;
        }
    }
    if (!sendRecord(in.pendingRecord) || !saveInputComments() || !saveFlagComments() || !registerFlagSwitches(valid)
        || !afterSave(in.pendingRecord))
        return false;
    in.pending = false;
    return true;
}

bool LogicPage::readLogicStatus()
{
    logicStatusBytes.fill('\0');
    BusReply reply = call(declared.ops.readStatus);
    const int count = blocksOfJob();
    reply.need(count);
    if (!check(reply, declared.ops.readStatus))
        return false;
    logicStatusBytes.replace(0, count, reply.content().left(count));
    return true;
}

bool LogicPage::saveLogicStatus()
{
    const int count = declared.statusSaveBytes > 0 ? declared.statusSaveBytes : blocksOfJob();
    BusOperation operation = declared.ops.saveStatus;
    if (declared.statusSaveWaitMs > 0)
        operation.waitMs = declared.statusSaveWaitMs;
    return check(call(operation, logicStatusBytes.left(count)), operation);
}

bool LogicPage::prepareList()
{
    return readLogicStatus();
}

bool LogicPage::readListed(int n, Listed &listed)
{
    BusReply reply = call(declared.ops.readComment, QByteArray(1, char(n - 1)));
    reply.need(commentBytes);
    if (reply.state() == BusReply::Cancelled)
        return false;
    if (reply.state() == BusReply::NoReply) {
        report(QStringLiteral("Get %1th Logic Comment (Time Out)!").arg(n));
        return false;
    }
    if (!reply.ok()) {
        report(QStringLiteral("Failed To Get %1th Logic Comment!").arg(n));
        return false;
    }
    listed = Listed{n, fieldText(reply.content()), logicStatusBytes.at(n - 1) != 0};
    return true;
}

bool LogicPage::readLogicTable()
{
    logicTableWidget->setRowCount(0);
    in.rows.clear();
    if (!prepareList())
        return false;
    for (int n = qMax(1, in.from); n <= qMin(in.to, blocksOfJob()); ++n) {
        Listed listed;
        if (!readListed(n, listed))
            return false;
        in.rows << listed;
        const int row = in.rows.size() - 1;
        const QString status = listed.valid ? tr("Valid") : tr("Invalid");
        logicTableWidget->insertRow(row);
        logicTableWidget->setItem(row, 0, cell(QString::number(n)));
        logicTableWidget->setItem(row, 1, cell(listed.comment));
        logicTableWidget->setItem(row, 2, cell(status));
    }
    if (in.rows.isEmpty())
        return true;
    if (blockRow < 0 || blockRow >= in.rows.size())
        blockRow = 0;
    block = in.rows.at(blockRow);
    blockKnown = true;
    const int row = blockRow;
    onGui([this, row] {
        selectedLogicRow = row;
        logicTableWidget->selectRow(row);
    });
    showSelectedLogic();
    return true;
}

void LogicPage::showSelectedLogic()
{
    if (!blockKnown)
        return;
    const Listed shown = block;
    onGui([this, shown] {
        lineEditComment->setText(shown.comment);
        comboBoxLogicStatus->setCurrentIndex(comboBoxLogicStatus->findText(shown.valid ? tr("Valid") : tr("Invalid")));
        resetCondition();
        conditionReadNumber = 0;
        for (LogicItem *item : qAsConst(allItems))
            item->setUsable(shown.valid, false);
    });
}

bool LogicPage::fetchRecord(QByteArray &record)
{
    const int length = recordLengthFor(target().state());
    BusReply reply = call(LogicOps::readCondition, QByteArray(1, char(block.number - 1)));
    // From the mask on, the reply holds the record two bytes later (after
    // the status byte the bus layer took off, and five bytes of its own).
    reply.need(length - 1);
    if (!check(reply, LogicOps::readCondition))
        return false;
    record = QByteArray(LogicRecord::maskOffset, '\0') + reply.content().mid(5);
    record.resize(length);
    return true;
}

bool LogicPage::readEditCondition()
{
    if (!blockKnown)
        return false;
    QByteArray record;
    if (!fetchRecord(record))
        return false;
    const bool twoParts = declared.laterRecordAt > 0;
    LogicValues values = decodeRecord(record);
    int flagNumber[2] = {0, 0};
    bool flagChecked[2] = {false, false};
    int at = 0;
    for (LogicItem *item : qAsConst(allItems)) {
        for (int which = 0; which < 2; ++which) {
            if (item == flags[which]) {
                flagChecked[which] = values.at(at);
                flagNumber[which] = values.at(at + 1);
            }
        }
        at += item->valueCount();
    }
    const bool valid = block.valid;
    const int number = block.number;
    const auto shown = [this, valid, number](const LogicValues &values, Part part, const QByteArray &record) {
        onGui([this, values, valid, number, part, record] {
            showValues(values, part);
            setConditionEnabled(valid);
            // What the widgets show (a spin box holds its own range), and
            // the bytes they were shown from.
            setBaseline(widgetValues());
            baselineRecord = record;
            baselineNumber = number;
            // The later part adds its items to those the earlier part showed.
            for (int i = 0; i < allItems.size(); ++i) {
                const bool shownNow = inPart(allItems.at(i), part);
                baselineRead[i] = part == Part::Later ? baselineRead.at(i) || shownNow : shownNow;
            }
        });
    };
    shown(values, twoParts ? Part::Earlier : Part::All, record);
    if (!readInputComments())
        return false;
    for (int which = 0; which < 2; ++which) {
        if (!flags[which])
            continue;
        QString text;
        if (!readFlagComment(flagNumber[which], &text))
            return false;
        onGui([this, which, text] {
            flags[which]->comment->setText(text);
            baselineTexts[flags[which]] = text;
        });
    }
    int rooms[2] = {-1, -1};
    if (valid && (flagChecked[0] || flagChecked[1])) {
        for (int which = 0; which < 2; ++which) {
            const QString sql = QStringLiteral("select room_id from tbl_project_universal_switch where subnet_id=? "
                                               "and device_id=? and universal_switch_no=? and type=?");
            const QVariantList keys{target().subnetId, target().deviceId, flagNumber[which], universalSwitchType};
            if (flags[which] && flagChecked[which] && queryExists(sql, keys))
                rooms[which] = queryInt(sql, QStringLiteral("room_id"), keys);
        }
    }
    onGui([this, rooms] {
        selectRoom(0, rooms[0]);
        selectRoom(1, rooms[1]);
    });
    if (twoParts) {
        if (!fetchLaterRecord(record))
            return false;
        shown(decodeRecord(record), Part::Later, record);
    }
    onGui([this, number] { conditionReadNumber = number; });
    return true;
}

LogicValues LogicPage::decodeRecord(const QByteArray &record) const
{
    const DeviceState state = target().state();
    const quint16 mask = quint16(declared.maskBytes == 1 ? LogicRecord::byteAt(record, LogicRecord::maskOffset)
                                                         : LogicRecord::wordAt(record, LogicRecord::maskOffset));
    LogicValues values;
    for (LogicItem *item : qAsConst(allItems)) {
        const int at = values.size();
        values.resize(at + item->valueCount());
        // An item the device lacks is shown cleared.
        item->decode(present(item, state) ? record : QByteArray(), present(item, state) ? mask : 0,
                     values.data() + at);
    }
    return values;
}

bool LogicPage::readInputComments()
{
    for (int index = 0; index < 2; ++index) {
        if (!inputs[index] || !present(inputs[index], target().state()))
            continue;
        const BusOperation operation = LogicOps::readInputComment.numbered(index + 1);
        BusReply reply = call(operation, QByteArray(1, char(index)));
        reply.need(commentBytes);
        if (!check(reply, operation))
            return false;
        const QString text = fieldText(reply.content());
        onGui([this, index, text] {
            inputs[index]->comment->setText(text);
            baselineTexts[inputs[index]] = text;
        });
    }
    return true;
}

bool LogicPage::saveInputComment(int index, const QString &comment)
{
    const BusOperation operation = LogicOps::saveInputComment.numbered(index + 1);
    return check(call(operation, remarkField(comment) + char(index)), operation);
}

bool LogicPage::fetchConditionStatus(QByteArray &whole)
{
    BusReply reply = call(LogicOps::readConditionStatus, QByteArray(1, char(block.number - 1)));
    // Its lines are worded from the reply as it came, sub-command first.
    reply.need(declared.statusReplyLength - 3);
    if (!check(reply, LogicOps::readConditionStatus))
        return false;
    whole = QByteArray(3, '\0') + reply.content();
    whole[0] = 0x14;
    whole[1] = char(block.number - 1);
    whole[2] = char(0xF8);
    return true;
}

bool LogicPage::readConditionStatus()
{
    if (!blockKnown)
        return false;
    QByteArray whole;
    if (!fetchConditionStatus(whole))
        return false;
    const DeviceState state = target().state();
    // Worded on the GUI thread, where the condition last read is kept.
    onGui([this, whole, state] {
        const LogicBaseline baselineOf = [this](quint16 bit) {
            int at = 0;
            for (LogicItem *item : qAsConst(allItems)) {
                if (item->bit() == bit)
                    return baseline.mid(at, item->valueCount());
                at += item->valueCount();
            }
            return LogicValues();
        };
        for (int i = 0; i < declared.statusLines.size() && i < conditionStatusLabels.size(); ++i) {
            const Gate gate = declared.statusGates.value(i);
            if (!gate || gate(state))
                conditionStatusLabels.at(i)->setText(declared.statusLines.at(i)(whole, baselineOf));
        }
    });
    return true;
}

// A page at a time under the block's index; the rows of the pages read stay
// when a later one fails.
bool LogicPage::readCommandPages()
{
    const int index = block.number - 1;
    int pages = 1;
    for (int page = 0; page < pages; ++page) {
        BusReply reply = call(LogicOps::readCommandPage, QByteArray(1, char(index)) + char(page));
        const bool whole = reply.need(4) && reply.need(4 + 8 * reply.byte(3));
        if (whole && (reply.byte(0) != index || reply.byte(1) != page))
            reply = BusReply(BusReply::Refused);
        if (!check(reply, LogicOps::readCommandPage))
            return false;
        pages = reply.byte(2);
        for (int n = 0; n < reply.byte(3); ++n) {
            const QByteArray record = reply.content().mid(4 + 8 * n, 8);
            appendCommandRow(commandTableWidget, reinterpret_cast<const uchar *>(record.constData()), 1, false,
                             QString());
        }
    }
    return true;
}

bool LogicPage::readCommands()
{
    if (!blockKnown)
        return false;
    commandTableWidget->setRowCount(0);
    if (declared.pagedCommands)
        return readCommandPages();
    const int key = block.number + declared.commandKeyOffset;
    for (int number = 1; number <= commandCount; ++number) {
        BusReply reply = call(LogicOps::readCommand, QByteArray(1, char(key)) + char(number));
        // type, subnet, device and four parameters after the echo
        reply.need(7);
        if (!declared.commandTimeout.isEmpty() && reply.state() == BusReply::NoReply) {
            report(declared.commandTimeout.arg(number));
            return false;
        }
        if (!check(reply, LogicOps::readCommand))
            return false;
        const QByteArray record = QByteArray(1, char(number)) + reply.content().left(7);
        appendCommandRow(commandTableWidget, reinterpret_cast<const uchar *>(record.constData()), 0, false,
                         QString());
    }
    return true;
}

bool LogicPage::readFlagComment(int flagNo, QString *comment)
{
    BusReply reply = call(LogicOps::readFlagComment, QByteArray(1, char(flagNo)));
    reply.need(commentBytes);
    if (!check(reply, LogicOps::readFlagComment))
        return false;
    *comment = fieldText(reply.content());
    return true;
}

bool LogicPage::saveFlagComment(int flagNo, const QString &comment)
{
    const BusReply reply = call(LogicOps::saveFlagComment, QByteArray(1, char(flagNo)) + remarkField(comment));
    if (reply.state() == BusReply::NoReply)
        report(QStringLiteral("Save Flag NO.%1 Comment (Time Out)!").arg(flagNo));
    else if (!reply.ok() && reply.state() != BusReply::Cancelled)
        report(QStringLiteral("Failed To Save Flag NO.%1 Comment!").arg(flagNo));
    return reply.ok();
}

// One row per flag number of the block in the project, rewritten at once:
// either all of it lands or none of it.
bool LogicPage::registerFlagSwitches(bool valid)
{
    // A member without flags has no rows in the project.
    if (!flags[0] && !flags[1])
        return true;
    const int subnet = target().subnetId;
    const int device = target().deviceId;
    int movedRoom = 0;
    const bool written = workDatabase.transaction([&] {
        bool ok = workDatabase.execDML(
            QStringLiteral("delete from tbl_project_universal_switch where subnet_id=? and device_id=? and "
                           "(universal_switch_no=? or universal_switch_no=?) and type=?"),
            {subnet, device, in.flagNumber[0], in.flagNumber[1], universalSwitchType});
        if (!ok || !valid)
            return ok;
        for (int which = 0; which < 2 && ok; ++which) {
            if (!flags[which] || in.room[which] <= 0 || !in.flagChecked[which])
                continue;
            const QVariantList key{subnet, device, in.flagNumber[which], universalSwitchType};
            // Flag B on flag A's number: the one row is flag A's.
            if (which == 1 && queryExists(QStringLiteral("select id from tbl_project_universal_switch where "
                                                         "subnet_id=? and device_id=? and universal_switch_no=? "
                                                         "and type=?"),
                                          key)) {
                if (in.room[1] != in.room[0] && in.room[0] > 0)
                    movedRoom = in.room[0];
                continue;
            }
            ok = workDatabase.execDML(
                QStringLiteral("insert into tbl_project_universal_switch(universal_switch_id,remark,subnet_id,"
                               "device_id,universal_switch_no,type,room_id) values(?,?,?,?,?,?,?)"),
                {nextFreeUniversalSwitchId(), in.flagComment[which], subnet, device, in.flagNumber[which],
                 universalSwitchType, in.room[which]});
        }
        return ok;
    });
    if (!written) {
        report(tr("The logic was saved, but the project could not be updated!"));
        return false;
    }
    if (movedRoom > 0)
        onGui([this, movedRoom] { selectRoom(1, movedRoom); });
    return true;
}

void LogicPage::saveLogic()
{
    if (!blockKnown)
        return;
    const bool valid = recordValid(in.record);
    if (!sendRecord(in.record) || !saveInputComments() || !saveFlagComments() || !registerFlagSwitches(valid)
        || !afterSave(in.record))
        return;
    const LogicValues saved = in.values;
    const QByteArray record = in.record;
    const int number = block.number;
    QHash<const LogicItem *, QString> texts;
    for (int which = 0; which < 2; ++which) {
        if (flags[which])
            texts.insert(flags[which], in.flagComment[which]);
        if (inputs[which] && present(inputs[which], target().state()))
            texts.insert(inputs[which], in.inputComment[which]);
    }
    onGui([this, saved, texts, record, number] {
        setBaseline(saved);
        baselineRecord = record;
        baselineNumber = number;
        baselineRead.fill(true);
        conditionReadNumber = number;
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            baselineTexts[it.key()] = it.value();
    });
    report(QStringLiteral("Success!"), InfoSuccess);
}

bool LogicPage::writeStatus(const QVector<int> &rows, QVector<int> &written)
{
    const QByteArray before = logicStatusBytes;
    for (int row : rows) {
        const int n = in.rows.at(row).number;
        if (n >= 1 && n <= blocksOfJob())
            logicStatusBytes[n - 1] = char(in.statusIndex);
    }
    if (!saveLogicStatus()) {
        logicStatusBytes = before;
        return false;
    }
    written = rows;
    return true;
}

void LogicPage::saveStatus()
{
    const bool valid = in.statusIndex > 0;
    onGui([this, valid] { setConditionEnabled(valid); });
    QVector<int> rows;
    for (int row = 0; row < in.rows.size(); ++row) {
        if (in.sync || row == in.selectedRow)
            rows << row;
    }
    QVector<int> written;
    const bool saved = writeStatus(rows, written);
    const QString text = valid ? tr("Valid") : tr("Invalid");
    for (int row : qAsConst(written))
        logicTableWidget->setItem(row, 2, cell(text));
    if (saved && registerFlagSwitches(valid))
        report(QStringLiteral("Success!"), InfoSuccess);
}

bool LogicPage::writeComment(const QString &text, bool &listed)
{
    const BusReply reply = call(declared.ops.saveComment, QByteArray(1, char(block.number - 1)) + remarkField(text));
    listed = true;
    return check(reply, declared.ops.saveComment);
}

void LogicPage::saveComment()
{
    if (!blockKnown)
        return;
    bool listed = false;
    if (!writeComment(in.comment, listed))
        return;
    if (listed)
        logicTableWidget->setItem(blockRow, 1, cell(in.comment));
    report(QStringLiteral("Success!"), InfoSuccess);
}
