#include "sequencesetupdlg.h"

#include "closeafterjob.h"

#include "bytelist.h"
#include "multilistctrl.h"
#include "queryhelpers.h"
#include "sceneoperations.h"
#include "sequenceoperations.h"
#include "textnumbers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QTableWidget>

SequenceSetupDlg::SequenceSetupDlg(QWidget *parent)
    : TableDialogFrame("SequenceSetupDlg", tr("Sequence Setup"),
                       {tr("Sequence NO."), tr("Comment"), tr("Mode"), tr("Times"), tr("QTY Of Steps")}, parent)
{
    modifyBox->setTitle(tr("Modify Sequence"));
    // A save is never cut short by closing: the page gets what it wrote.
    new CloseAfterJob(this);
    syncMode = addSyncBox(tr("Synchronously Modify Mode"), 0, 0);
    syncTimes = addSyncBox(tr("Synchronously Modify Times"), 1, 0);
    syncSteps = addSyncBox(tr("Synchronously Modify QTY Of Steps"), 2, 0);
    setColumnWidths({150, 250, 150, 150});
    setStrategy(Strategy::Own);
}

QCheckBox *SequenceSetupDlg::syncBox(int column) const
{
    return column == 2 ? syncMode : column == 3 ? syncTimes : syncSteps;
}

int SequenceSetupDlg::sequenceModeValue(const QString &item)
{
    return queryInt(QStringLiteral("select value from tbl_mode_data where type=4 and item=?"), QStringLiteral("value"),
                    {item});
}

void SequenceSetupDlg::initDevice()
{
    showDevice();
    addGeneralRow(tr("Current Area:"), currentAreaText);
    copySourceRows(-1);
}

void SequenceSetupDlg::openRowEditors(int row)
{
    QStringList modes;
    queryStringList(QStringLiteral("select item from tbl_mode_data where type=4 order by [index] asc"),
                    QStringLiteral("item"), modes);
    QStringList times{tr("Unlimited")};
    for (int n = 1; n <= 99; ++n)
        times << QString::number(n);
    for (int column : {2, 3}) {
        commandTableWidget->setColumnEditor(column, 0, 0, 255, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9,
                                            0);
        commandTableWidget->createCellEditor(row, column, MultiListCtrl::ComboBoxEditor);
        commandTableWidget->addComboItems(column, column == 2 ? modes : times);
        commandTableWidget->selectComboItemByText(row, column);
    }
    const int maxSteps = deviceType == SceneOps::dmxType ? 99 : 12;
    commandTableWidget->setColumnEditor(4, 0, 0, maxSteps, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
    commandTableWidget->createCellEditor(row, 4, MultiListCtrl::LineEditEditor);
}

void SequenceSetupDlg::copyToOthers(int column, const QString &text)
{
    if (!syncBox(column)->isChecked())
        return;
    for (int row = 0; row < commandTableWidget->QTableWidget::rowCount(); ++row) {
        if (row == editedRow())
            continue;
        // The user's choice, copied: those rows are changed too.
        setCellText(row, column, text);
        commandTableWidget->setCellEdited(row, column, true);
    }
}

void SequenceSetupDlg::comboPicked(int column, int index)
{
    Q_UNUSED(index)
    if ((column == 2 || column == 3) && commandTableWidget->comboCurrentIndex(column) >= 0)
        copyToOthers(column, commandTableWidget->comboCurrentText(column));
}

void SequenceSetupDlg::textEdited(int column, const QString &value)
{
    if (column == 4)
        copyToOthers(4, value);
}

QByteArray SequenceSetupDlg::rowContent(int row)
{
    // An empty content: the user changed nothing of the row and it is not sent.
    if (!commandTableWidget->rowEdited(row))
        return QByteArray();
    // Area, sequence, mode, step count, run count: the fields the user did
    // not set as the device holds them, where the opener kept the record.
    QByteArray content = heldRecord(row);
    if (content.size() != 5) {
        content = byteList({areaNo, TextNumbers::leadingInt(cellText(row, 0)), sequenceModeValue(cellText(row, 2)),
                            TextNumbers::leadingInt(cellText(row, 4)), TextNumbers::leadingInt(cellText(row, 3))});
    }
    // A cell set back to what it showed when read goes out as the byte read
    // (a mode without a name, a run count past the list).
    const QByteArray asRead = recordAsRead(row);
    const auto put = [&](int column, int at, int chosen) {
        if (!commandTableWidget->cellEdited(row, column))
            return;
        content[at] = asRead.size() == 5 && cellShowsRead(row, column) ? asRead.at(at) : char(chosen);
    };
    put(2, 2, sequenceModeValue(cellText(row, 2)));
    put(4, 3, TextNumbers::leadingInt(cellText(row, 4)));
    put(3, 4, TextNumbers::leadingInt(cellText(row, 3)));
    // The texts to put back into the page follow the request.
    for (int column = 2; column <= 4; ++column)
        content += '\0' + cellText(row, column).toUtf8();
    return content;
}

namespace {
// Each sequence's write goes under its own name.
BusOperation sequenceWrite(int sequence)
{
    BusOperation write = SequenceOps::writeSequence;
    write.name = QStringLiteral("Save %1th Sequence").arg(sequence);
    return write;
}
} // namespace

void SequenceSetupDlg::saveOwn(const QVector<QByteArray> &rows)
{
    bool sent = false;
    for (int row = 0; row < rows.size(); ++row) {
        const QByteArray &pending = rows.at(row);
        if (pending.isEmpty())
            continue;
        sent = true;
        const int sequence = uchar(pending.at(1));
        const BusReply reply = callDevice(sequenceWrite(sequence), subnetId, deviceId, pending.left(5));
        if (reply.state() == BusReply::Cancelled) {
            // The cut row is named by the bus; the rows after it never went.
            for (int left = row + 1; left < rows.size(); ++left) {
                if (!rows.at(left).isEmpty())
                    noteNotSent(sequenceWrite(uchar(rows.at(left).at(1))).name);
            }
            return;
        }
        if (reply.state() == BusReply::NoReply) {
            emit signalsMessage(QStringLiteral("Save %1th Sequence (Time Out)!").arg(sequence), InfoFailure);
            return;
        }
        if (!reply.ok()) {
            emit signalsMessage(QStringLiteral("Failed To Save %1th Sequence!").arg(sequence), InfoFailure);
            return;
        }
        const QList<QByteArray> texts = pending.mid(6).split('\0');
        const QByteArray record = pending.left(5);
        QPointer<QTableWidget> target = srcTable;
        QMetaObject::invokeMethod(
            this,
            [this, target, row, texts, record] {
                rowsSaved = true;
                // What was saved is what the device holds: the next save
                // of the row starts from it.
                for (int column = 0; column < commandTableWidget->columnCount(); ++column)
                    commandTableWidget->setCellEdited(row, column, false);
                for (QTableWidget *table : {static_cast<QTableWidget *>(commandTableWidget), target.data()}) {
                    QTableWidgetItem *first = table && row < table->rowCount() ? table->item(row, 0) : nullptr;
                    if (first && first->data(heldRecordRole).toByteArray().size() == record.size())
                        first->setData(heldRecordRole, record);
                }
                if (!target || row >= target->rowCount())
                    return;
                for (int i = 0; i < 3 && i < texts.size(); ++i) {
                    const QString text = QString::fromUtf8(texts.at(i));
                    if (QTableWidgetItem *cell = target->item(row, 2 + i))
                        cell->setText(text);
                    else
                        target->setItem(row, 2 + i, new QTableWidgetItem(text));
                }
            },
            Qt::QueuedConnection);
    }
    if (sent)
        finishSave();
    else
        finishNothingSent();
}
