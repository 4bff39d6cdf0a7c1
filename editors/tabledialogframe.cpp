#include "tabledialogframe.h"

#include "broadcastsocket.h"
#include "busframes.h"
#include "commandrows.h"
#include "commandtexts.h"
#include "editedcells.h"
#include "globals.h"
#include "multilistctrl.h"
#include "queryhelpers.h"
#include "textnumbers.h"
#include "userprompt.h"
#include "utilities.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// On a cell the dialog rewrote in answer to the user's edit (the table's own
// mark is for the user's edits in the cell itself).
constexpr int changedByDialogRole = Qt::UserRole + 0x2E3;

} // namespace

TableDialogFrame::TableDialogFrame(const char *context, const QString &title, const QStringList &headers,
                                   QWidget *parent)
    : MyDialog(parent)
    , context(context)
    , generalBox(new QGroupBox(QCoreApplication::translate(context, "General")))
    , generalGrid(new QGridLayout(generalBox))
    , modifyBox(new QGroupBox(QCoreApplication::translate(context, "Modify Commands")))
    , syncGrid(new QGridLayout)
    , commandTableWidget(new MultiListCtrl(MultiListCtrl::maxColumns))
    , pushButtonOk(new QPushButton(QCoreApplication::translate(context, "Save")))
    , pushButtonExit(new QPushButton(QCoreApplication::translate(context, "Exit")))
    , mainGrid(new QGridLayout(this))
{
    setObjectName(QString::fromLatin1(context));
    setWindowTitle(title);

    commandTableWidget->setColumnCount(headers.size());
    commandTableWidget->setHorizontalHeaderLabels(headers);

    auto *modifyLayout = new QVBoxLayout(modifyBox);
    modifyLayout->addLayout(syncGrid);
    modifyLayout->addWidget(commandTableWidget, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(pushButtonOk);
    buttons->addWidget(pushButtonExit);

    mainGrid->addWidget(generalBox, 0, 0);
    mainGrid->addWidget(modifyBox, 1, 0, 1, 2);
    mainGrid->addLayout(buttons, 2, 0, 1, 2);
    mainGrid->setColumnStretch(1, 1);
    mainGrid->setRowStretch(1, 1);
    generalGrid->setColumnStretch(2, 1);
    for (QLayout *layout : {static_cast<QLayout *>(mainGrid), static_cast<QLayout *>(generalGrid),
                            static_cast<QLayout *>(modifyLayout), static_cast<QLayout *>(syncGrid),
                            static_cast<QLayout *>(buttons)})
        layout->setSizeConstraint(QLayout::SetNoConstraint);

    resize(400, 300);
    setMinimumSize(qMin(availableScreenWidth > 0 ? availableScreenWidth : 1280, 1280),
                   qMin(availableScreenHeight > 0 ? availableScreenHeight : 728, 728));

    connect(commandTableWidget, &QTableWidget::itemClicked, this, &TableDialogFrame::commandTableWidgetItemClicked);
    connect(commandTableWidget, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
            &TableDialogFrame::cellWidgetComboBoxCurrentIndexChanged);
    connect(commandTableWidget, &MultiListCtrl::cellWidgetComboBoxPicked, this, [this](int column, int index) {
        QScopedValueRollback<bool> answering(answeringEdit, true);
        comboPicked(column, index);
        changed = true;
    });
    connect(commandTableWidget, &MultiListCtrl::cellWidgetTextCommitted, this,
            &TableDialogFrame::cellWidgetTextCommitted);
    connect(commandTableWidget, &MultiListCtrl::cellWidgetScrollBarValueChanged, this,
            &TableDialogFrame::cellWidgetScrollBarValueChanged);
    connect(commandTableWidget, &MultiListCtrl::cellWidgetTimeCtrlValueChanged, this,
            &TableDialogFrame::cellWidgetTimeCtrlValueChanged);
    connect(pushButtonOk, &QPushButton::clicked, this, &TableDialogFrame::pushButtonOk_clicked);
    connect(pushButtonExit, &QPushButton::clicked, this, &QWidget::close);
}

void TableDialogFrame::setSideBox(QGroupBox *box)
{
    mainGrid->addWidget(box, 0, 1);
}

QCheckBox *TableDialogFrame::addSyncBox(const QString &text, int row, int column)
{
    auto *box = new QCheckBox(text);
    syncGrid->addWidget(box, row, column);
    syncGrid->setRowStretch(syncGrid->rowCount(), 1);
    return box;
}

void TableDialogFrame::setColumnWidths(const QVector<int> &widths)
{
    for (int column = 0; column < widths.size(); ++column)
        commandTableWidget->setColumnWidth(column, widths.at(column));
}

void TableDialogFrame::setStrategy(Strategy chosen, const RowWrite &write)
{
    strategy = chosen;
    rowWrite = write;
}

void TableDialogFrame::showDevice()
{
    // The rows "General" shows are those of this filling, not added to a
    // previous one's.
    qDeleteAll(generalLabels);
    generalLabels.clear();
    generalRows = 0;
    QString remark;
    queryString(QStringLiteral("select remark from tbl_online where subnet_id=? and dev_id=?"),
                QStringLiteral("remark"), remark, {subnetId, deviceId});
    addGeneralRow(QCoreApplication::translate(context, "Subnet ID:"), QString::number(subnetId));
    addGeneralRow(QCoreApplication::translate(context, "Device ID:"), QString::number(deviceId));
    addGeneralRow(QCoreApplication::translate(context, "Model:"), model);
    addGeneralRow(QCoreApplication::translate(context, "Comment:"), remark);
}

QLabel *TableDialogFrame::addGeneralRow(const QString &label, const QString &value)
{
    const int row = generalRows++;
    auto *valueLabel = new QLabel(value);
    // Device texts are shown as they are, never as markup.
    valueLabel->setTextFormat(Qt::PlainText);
    valueLabel->setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
    auto *nameLabel = new QLabel(label);
    generalGrid->addWidget(nameLabel, row, 0);
    generalGrid->addWidget(valueLabel, row, 1);
    generalLabels << nameLabel << valueLabel;
    generalGrid->setRowStretch(row + 1, 1);
    return valueLabel;
}

void TableDialogFrame::copySourceRows(int filledColumn)
{
    if (!srcTable)
        return;
    for (int row = 0; row < srcTable->rowCount(); ++row) {
        const QTableWidgetItem *type = filledColumn < 0 ? nullptr : srcTable->item(row, filledColumn);
        readRows.append(filledColumn < 0 || (type && !type->text().isEmpty()));
        commandTableWidget->insertRow(row);
        for (int column = 0; column < srcTable->columnCount(); ++column) {
            const QTableWidgetItem *source = srcTable->item(row, column);
            auto *copied = new QTableWidgetItem(source ? source->text() : QString());
            // A command row keeps the parameters it was read with, any row
            // its record as held.
            RawCommand::copy(source, copied);
            if (source && source->data(heldRecordRole).isValid())
                copied->setData(heldRecordRole, source->data(heldRecordRole));
            commandTableWidget->setItem(row, column, copied);
        }
        baselineTexts.append(rowTexts(row));
    }
}

void TableDialogFrame::clearRows()
{
    closeEditedRow();
    commandTableWidget->setRowCount(0);
    readRows.clear();
    baselineTexts.clear();
}

void TableDialogFrame::appendReadRow(const QStringList &texts)
{
    const int row = commandTableWidget->rowCount();
    commandTableWidget->insertRow(row);
    for (int column = 0; column < texts.size(); ++column)
        commandTableWidget->setItem(row, column, new QTableWidgetItem(texts.at(column)));
    readRows.append(true);
    baselineTexts.append(rowTexts(row));
}

void TableDialogFrame::setReadTexts(int row, const QStringList &texts)
{
    if (row < 0 || row >= commandTableWidget->rowCount())
        return;
    for (int i = 0; i < texts.size(); ++i) {
        if (QTableWidgetItem *cell = commandTableWidget->QTableWidget::item(row, i + 1))
            cell->setText(texts.at(i));
    }
    if (row < baselineTexts.size())
        baselineTexts[row] = rowTexts(row);
}

void TableDialogFrame::openComboEditor(int row, int column, const QStringList &items)
{
    commandTableWidget->setColumnEditor(column, 0, 0, 0, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
    commandTableWidget->createCellEditor(row, column, MultiListCtrl::ComboBoxEditor);
    commandTableWidget->addComboItems(column, items);
    commandTableWidget->selectComboItemByText(row, column);
}

QByteArray TableDialogFrame::heldRecord(int row) const
{
    const QTableWidgetItem *first = commandTableWidget->QTableWidget::item(row, 0);
    return first ? first->data(heldRecordRole).toByteArray() : QByteArray();
}

QString TableDialogFrame::baselineText(int row, int column) const
{
    return column >= 1 && row >= 0 && row < baselineTexts.size() ? baselineTexts.at(row).value(column - 1) : QString();
}

QByteArray TableDialogFrame::textField(int row, int column, int at, const QByteArray &code) const
{
    const QByteArray from = !cellChanged(row, column) ? recordAsRead(row) : QByteArray();
    return at >= 0 && from.size() >= at + code.size() ? from.mid(at, code.size()) : code;
}

bool TableDialogFrame::rowMaySave(int row) const
{
    // A dialog that saves its own way decides itself what each row sends.
    return strategy == Strategy::Own || rowWasRead(row);
}

QString TableDialogFrame::notReadText() const
{
    return QCoreApplication::translate(context, "Data have not been read yet,it can not be modified,Please read again!");
}

QString TableDialogFrame::cellText(int row, int column) const
{
    const QTableWidgetItem *cell = commandTableWidget->QTableWidget::item(row, column);
    return cell ? cell->text() : QString();
}

void TableDialogFrame::setCellText(int row, int column, const QString &text)
{
    // A copy onto another row in answer to the user's edit is an edit of
    // that row, also where it showed the text already. A row never read is
    // never sent: it takes no copy, so it never shows a value its Save would
    // leave out.
    const bool copied = answeringEdit && row != editingRow;
    if (copied && !rowMaySave(row))
        return;
    QTableWidgetItem *cell = commandTableWidget->QTableWidget::item(row, column);
    if (!cell) {
        if (row < 0 || row >= commandTableWidget->rowCount() || column < 0 || column >= commandTableWidget->columnCount())
            return;
        cell = new QTableWidgetItem;
        commandTableWidget->setItem(row, column, cell);
    }
    if (cell->text() == text && !copied)
        return;
    cell->setText(text);
    if (!openingRow)
        cell->setData(changedByDialogRole, true);
}

bool TableDialogFrame::cellChanged(int row, int column) const
{
    if (commandTableWidget->cellEdited(row, column))
        return true;
    const QTableWidgetItem *cell = commandTableWidget->QTableWidget::item(row, column);
    return cell && cell->data(changedByDialogRole).toBool();
}

void TableDialogFrame::clearChanges(int row)
{
    for (int column = 0; column < commandTableWidget->columnCount(); ++column) {
        commandTableWidget->setCellEdited(row, column, false);
        if (QTableWidgetItem *cell = commandTableWidget->QTableWidget::item(row, column))
            cell->setData(changedByDialogRole, QVariant());
    }
}

void TableDialogFrame::restoreBaseline(int row, int column)
{
    QTableWidgetItem *cell = commandTableWidget->QTableWidget::item(row, column);
    if (!cell)
        return;
    cell->setText(baselineText(row, column));
    cell->setData(changedByDialogRole, QVariant());
    commandTableWidget->setCellEdited(row, column, false);
}

void TableDialogFrame::markRowChanged(int row)
{
    if (QTableWidgetItem *cell = commandTableWidget->QTableWidget::item(row, 0))
        cell->setData(changedByDialogRole, true);
}

void TableDialogFrame::closeEditedRow()
{
    if (editingRow < 0)
        return;
    commandTableWidget->closeRowEditors(editingRow);
    editingRow = -1;
}

void TableDialogFrame::commandTableWidgetItemClicked(QTableWidgetItem *item)
{
    if (!item || item->row() == editingRow)
        return;
    const int row = item->row();
    // A row never read opens no editors: no Save would send what the user
    // typed there.
    if (!rowMaySave(row)) {
        emit signalsMessage(notReadText(), InfoFailure);
        return;
    }
    // What the dialog shows while opening the row is no edit of it.
    const bool wasOpening = openingRow;
    openingRow = true;
    rowSelected(row);
    closeEditedRow();
    editingRow = row;
    openRowEditors(row);
    openingRow = wasOpening;
}

void TableDialogFrame::cellWidgetComboBoxCurrentIndexChanged(int column, int index)
{
    QScopedValueRollback<bool> answering(answeringEdit, true);
    comboChanged(column, index);
    changed = true;
}

void TableDialogFrame::cellWidgetTextCommitted(int column, QString value)
{
    QScopedValueRollback<bool> answering(answeringEdit, true);
    textEdited(column, value);
    changed = true;
}

void TableDialogFrame::cellWidgetScrollBarValueChanged(int column, int value)
{
    QScopedValueRollback<bool> answering(answeringEdit, true);
    sliderMoved(column, value);
    changed = true;
}

void TableDialogFrame::cellWidgetTimeCtrlValueChanged(int column, QString value)
{
    QScopedValueRollback<bool> answering(answeringEdit, true);
    timeEdited(column, value);
    changed = true;
}

QStringList TableDialogFrame::rowTexts(int row) const
{
    QStringList texts;
    for (int column = 1; column < commandTableWidget->columnCount(); ++column)
        texts << cellText(row, column);
    return texts;
}

bool TableDialogFrame::rowTouched(int row) const
{
    for (int column = 0; column < commandTableWidget->columnCount(); ++column) {
        if (cellChanged(row, column))
            return true;
    }
    return false;
}

void TableDialogFrame::pushButtonOk_clicked()
{
    closeEditedRow();
    if (pressWaitsForJob(sender()))
        return;
    const QString refused = saveRefusal();
    if (!refused.isEmpty()) {
        emit signalsMessage(refused, InfoFailure);
        return;
    }
    if (!tableRead()) {
        emit signalsMessage(notReadText(), InfoFailure);
        return;
    }
    // The item already shown picked again is a choice too, though no index
    // changed (a dialog that saves its own way keeps its own flag, which
    // such a pick raises).
    for (int row = 0; strategy != Strategy::Own && row < commandTableWidget->rowCount() && !changed; ++row)
        changed = rowTouched(row);
    // Nothing the user changed: nothing goes out, and the Save says so.
    if (!changed) {
        emit signalsMessage(nothingToSave(), InfoTip);
        return;
    }
    // Everything the job sends is taken here, on the GUI thread: the job
    // never reads a widget or the database.
    pending.clear();
    blockRows = 0;
    if (strategy == Strategy::Own) {
        if (changed) {
            for (int row = 0; row < commandTableWidget->rowCount(); ++row)
                pending.append(PendingRow{row, cellText(row, 0), rowContent(row), {}});
        }
    } else if (changed && strategy == Strategy::WholeList) {
        // A list goes out whole: a row never read would be sent as zeros.
        for (int row = 0; row < commandTableWidget->rowCount(); ++row) {
            if (!rowWasRead(row)) {
                emit signalsMessage(notReadText(), InfoFailure);
                return;
            }
        }
    }
    if (changed && strategy != Strategy::Own) {
        const bool everyRow = strategy == Strategy::WholeList
            || (strategy == Strategy::BlockReadModifyWrite && blockSave.everyRow);
        for (int row = 0; row < commandTableWidget->rowCount(); ++row) {
            if (everyRow && rowWasRead(row))
                blockRows = row + 1;
            const bool touched = rowTouched(row);
            if (!rowWasRead(row) || rowLeftAsRead(row) || (!everyRow && !touched))
                continue;
            const QString refusal = rowRefusal(row);
            if (!refusal.isEmpty()) {
                pending.clear();
                emit signalsMessage(refusal, InfoFailure);
                return;
            }
            const bool asRead = strategy == Strategy::BlockReadModifyWrite && !touched;
            pending.append(PendingRow{row, cellText(row, 0), rowContent(row), rowTexts(row), asRead});
        }
    }
    if (strategy == Strategy::WholeList && !pending.isEmpty()) {
        // The list goes in one packet: a list that cannot fit is refused
        // before anything is sent.
        QByteArray rows;
        for (const PendingRow &row : qAsConst(pending))
            rows += row.content;
        const int frame = blockSave.writePrefix.size() + blockTrailer(rows).size();
        if (frame + rows.size() > maxPacketContent) {
            const int fit = (maxPacketContent - frame) / qMax(1, pending.first().content.size());
            pending.clear();
            emit signalsMessage(QCoreApplication::translate(context, "Too many entries to save in one packet (at most %1)!")
                                    .arg(fit),
                                InfoFailure);
            return;
        }
    }
    setBusy(true);
    job = saveJob;
    startSave(true);
}

bool TableDialogFrame::isChanged() const
{
    return changed || commandTableWidget->holdsTyping();
}

bool TableDialogFrame::saveWantedOnClose(QWidget *dialog, const char *context)
{
    // Over a running job nothing is asked: the save the user pressed is the
    // answer, and the dialog's close waits for it.
    const auto *own = qobject_cast<const MyDialog *>(dialog);
    if (own && own->isThreadRunning())
        return false;
    return UserPrompt::warning(dialog, QCoreApplication::translate(context, "warning"),
                               QCoreApplication::translate(context, "The data has been changed,do you want to save it?"),
                               QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

void TableDialogFrame::closeEvent(QCloseEvent *event)
{
    if (closeWaitsForJob(event))
        return;
    // The dialog's reject asks about the changes.
    MyDialog::closeEvent(event);
}

bool TableDialogFrame::closeKeptForChanges()
{
    if (!isChanged() || !saveWantedOnClose(this, context))
        return false;
    pushButtonOk_clicked();
    return true;
}

TableDialogFrame::WriteResult TableDialogFrame::sendWrite(const RowWrite &write, const QByteArray &content,
                                                          bool replyHasStatus) const
{
    const Bus::DeclaredKind writes(Bus::Kind::Write);
    const bool answered = busSocket.sendAndWait(uchar(11 + content.size()), write.code, uchar(subnetId),
                                                uchar(deviceId), reinterpret_cast<const uchar *>(content.constData()),
                                                uint(content.size()), uint(write.echoLength), 3, 2000, -1);
    if (!answered)
        return BroadcastSocket::stopRequested() ? WriteResult::Cancelled : WriteResult::NoReply;
    if (!replyHasStatus)
        return WriteResult::Ok;
    // The status follows the echo. A refusal fails the row everywhere; where
    // the family's replies always carry a status, anything but success does.
    const QByteArray &reply = busSocket.replyContent();
    const auto byteAt = [&reply](int at) { return at >= 0 && reply.size() > at ? int(uchar(reply.at(at))) : -1; };
    const int status = byteAt(write.echoLength);
    if (status == Bus::replyFail || byteAt(write.refusalAlsoAt) == Bus::replyFail
        || (write.statusTested && status != Bus::replyOk))
        return WriteResult::Refused;
    // A reply naming another entry answers another request.
    if (write.keyEchoed && (content.isEmpty() || byteAt(write.echoLength + 1) != uchar(content.at(0))))
        return WriteResult::Refused;
    return WriteResult::Ok;
}

TableDialogFrame::WriteResult TableDialogFrame::sendWrite(const RowWrite &write, const QByteArray &content,
                                                          const QStringList &timeoutsFromHere) const
{
    const WriteResult result = sendWrite(write, content, write.replyHasStatus);
    if (result == WriteResult::Cancelled) {
        for (const QString &timeout : timeoutsFromHere)
            noteNotSent(requestOf(timeout));
    }
    return result;
}

TableDialogFrame::WriteResult TableDialogFrame::sendRead(quint16 code) const
{
    const Bus::DeclaredKind reads(Bus::Kind::Read);
    if (busSocket.sendAndWait(11, code, uchar(subnetId), uchar(deviceId), nullptr, 0, 0, 3, 2000, -1))
        return WriteResult::Ok;
    return BroadcastSocket::stopRequested() ? WriteResult::Cancelled : WriteResult::NoReply;
}

QString TableDialogFrame::rowMessage(const QString &format, const QString &number) const
{
    return format.arg(rowWrite.numberAsText ? number : QString::number(TextNumbers::leadingInt(number)));
}

void TableDialogFrame::copyBack(int row, const QStringList &texts, const QByteArray &record)
{
    // The opener's table lives in the GUI thread: the copy is applied there.
    QPointer<QTableWidget> target = srcTable;
    const bool tellOpener = savedOnEachRow;
    QMetaObject::invokeMethod(
        this,
        [this, target, row, sent = texts, record, tellOpener] {
            if (tellOpener)
                saved = true;
            showSaved(row, sent, record, target);
        },
        Qt::QueuedConnection);
}

void TableDialogFrame::showSaved(int row, const QByteArray &record)
{
    if (row < commandTableWidget->rowCount())
        showSaved(row, rowTexts(row), record, srcTable);
}

void TableDialogFrame::showSaved(int row, const QStringList &sent, const QByteArray &record, QTableWidget *target)
{
    if (row >= commandTableWidget->rowCount())
        return;
    // What was saved is what the device holds: the row's baseline, here and
    // in the opener's table.
    rowSaved(row);
    const QStringList texts = savedTexts(sent, record);
    for (int i = 0; i < texts.size(); ++i) {
        if (texts.at(i) != sent.value(i))
            setCellText(row, i + 1, texts.at(i));
    }
    clearChanges(row);
    if (row < baselineTexts.size())
        baselineTexts[row] = texts;
    auto holdIn = [&record](QTableWidget *table, int at) {
        QTableWidgetItem *first = table ? table->item(at, 0) : nullptr;
        // Only where the row's write is its record as held.
        if (first && first->data(heldRecordRole).toByteArray().size() == record.size())
            first->setData(heldRecordRole, record);
    };
    holdIn(commandTableWidget, row);
    if (!target || row >= target->rowCount())
        return;
    holdIn(target, row);
    for (int i = 0; i < texts.size(); ++i) {
        QTableWidgetItem *cell = target->item(row, i + 1);
        if (cell)
            cell->setText(texts.at(i));
        else
            target->setItem(row, i + 1, cell = new QTableWidgetItem(texts.at(i)));
        RawCommand::copy(commandTableWidget->QTableWidget::item(row, i + 1), cell);
    }
}

void TableDialogFrame::finishSave()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            changed = false;
            saved = true;
        },
        Qt::QueuedConnection);
    emit signalsMessage(QCoreApplication::translate(context, "Success!"), InfoSuccess);
}

void TableDialogFrame::finishNothingSent()
{
    QMetaObject::invokeMethod(this, [this] { changed = false; }, Qt::QueuedConnection);
    emit signalsMessage(nothingToSave(), InfoTip);
}

void TableDialogFrame::run()
{
    if (job != saveJob || !changed)
        return;
    if (strategy == Strategy::Own) {
        QVector<QByteArray> rows;
        for (const PendingRow &row : qAsConst(pending))
            rows.append(row.content);
        saveOwn(rows);
    } else if (strategy == Strategy::EachChangedRow)
        saveEachRow();
    else
        saveBlock();
}

void TableDialogFrame::saveEachRow()
{
    if (pending.isEmpty()) {
        finishNothingSent();
        return;
    }
    for (int k = 0; k < pending.size(); ++k) {
        const PendingRow &row = pending.at(k);
        switch (sendWrite(rowWrite, row.content, rowWrite.replyHasStatus)) {
        case WriteResult::Cancelled:
            // The row cut and every row after it are named as not sent.
            for (int left = k; left < pending.size(); ++left)
                noteNotSent(requestOf(rowMessage(rowWrite.timeoutFormat, pending.at(left).number)));
            return;
        case WriteResult::NoReply:
            emit signalsMessage(rowMessage(rowWrite.timeoutFormat, row.number), InfoFailure);
            return;
        case WriteResult::Refused:
            emit signalsMessage(rowMessage(rowWrite.failedFormat, row.number), InfoFailure);
            return;
        case WriteResult::Ok:
            copyBack(row.row, row.texts, row.content);
            break;
        }
    }
    finishSave();
}

void TableDialogFrame::saveBlock()
{
    // A list goes out whole, even empty; a block only for a row to change.
    if (strategy == Strategy::BlockReadModifyWrite && pending.isEmpty()) {
        finishNothingSent();
        return;
    }
    QByteArray content = blockSave.writePrefix;
    QByteArray block;
    if (strategy == Strategy::BlockReadModifyWrite && !blockSave.knownBlock.isEmpty()) {
        block = blockSave.knownBlock;
    } else if (strategy == Strategy::BlockReadModifyWrite) {
        RowWrite read{blockSave.readCode, 0, false};
        switch (sendWrite(read, blockSave.readContent, false)) {
        case WriteResult::Cancelled: noteNotSent(requestOf(blockSave.write.timeoutFormat)); return;
        case WriteResult::NoReply: emit signalsMessage(blockSave.readTimeoutText, InfoFailure); return;
        case WriteResult::Refused: emit signalsMessage(blockSave.failedText, InfoFailure); return;
        case WriteResult::Ok: break;
        }
        block = busSocket.replyContent().mid(blockSave.readSkip);
    }
    if (strategy == Strategy::BlockReadModifyWrite) {
        // Rows the device did not send cannot be written back in place.
        const int rows = qMax(blockRows, pending.isEmpty() ? 0 : pending.last().row + 1);
        const int needed = rows ? blockSave.blockOffset + rows * blockSave.recordSize : 0;
        if (blockSave.blockOffset < 0 || block.size() < needed) {
            emit signalsMessage(blockSave.failedText, InfoFailure);
            return;
        }
        for (const PendingRow &row : qAsConst(pending)) {
            const int at = blockSave.blockOffset + row.row * blockSave.recordSize;
            if (!row.asRead)
                block.replace(at, row.content.size(), row.content);
        }
        content += block;
    } else {
        QByteArray rows;
        for (const PendingRow &row : qAsConst(pending))
            rows += row.content;
        content += rows + blockTrailer(rows);
    }
    switch (sendWrite(blockSave.write, content)) {
    case WriteResult::Cancelled: noteNotSent(requestOf(blockSave.write.timeoutFormat)); return;
    case WriteResult::NoReply: emit signalsMessage(blockSave.write.timeoutFormat, InfoFailure); return;
    case WriteResult::Refused: emit signalsMessage(blockSave.write.failedFormat, InfoFailure); return;
    case WriteResult::Ok: break;
    }
    savedBlock = content.mid(blockSave.writePrefix.size());
    // The next save starts from what the device now holds, not from the
    // block handed over: rows saved before are not sent back as they were.
    if (!blockSave.knownBlock.isEmpty())
        blockSave.knownBlock = savedBlock;
    for (const PendingRow &row : qAsConst(pending))
        copyBack(row.row, row.texts, row.content);
    finishSave();
}
