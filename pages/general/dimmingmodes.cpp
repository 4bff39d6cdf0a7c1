/*
 * Turns a record of dimming modes into a two-column table and the table back into a record.
 * declaration hands the page a Block whose handlers work on this object's table, so the object has
 * to live as long as that block. A click opens a combo in the Mode column, and a save reads the
 * cell texts.
 */
#include "dimmingmodes.h"

#include "devicepage.h"
#include "multilistctrl.h"

#include <QHeaderView>
#include <QTableWidgetItem>

namespace {

const Field channelCount = Field::u8(0);
// Byte 0 holds the count, so channel 1's mode is at byte 1 and channel n's at byte n.
constexpr int firstMode = 1;

QString leadingEdge()
{
    return DimmingModes::tr("LE Mode");
}

QString trailingEdge()
{
    return DimmingModes::tr("TE Mode");
}

} // namespace

DimmingModes::DimmingModes(DevicePage *owner)
    : QObject(owner)
    , page(owner)
    , modes(new MultiListCtrl(15))
{
    modes->setParent(owner);
    modes->setColumnCount(2);
    modes->setHorizontalHeaderLabels({tr("Channel NO."), tr("Mode")});
    modes->setColumnWidth(0, 150);
    modes->horizontalHeader()->setStretchLastSection(true);
    modes->setMinimumHeight(160);
}

Block DimmingModes::declaration(const QString &title, BusOperation read, BusOperation write, int saveJob)
{
    Block block(title, std::move(read), std::move(write), saveJob);
    block.anyLength()
        .atLeast(channelCount.end())
        .onShown([this](const QByteArray &record) { show(record); })
        .onCapture([this](QByteArray &record) {
            // Rebuilt from the table: three rows LE, TE, LE give the bytes 3, 1, 0, 1. The cell
            // text decides the byte, so it must come from leadingEdge() or trailingEdge().
            record.clear();
            channelCount.encode(record, modes->rowCount());
            for (int row = 0; row < modes->rowCount(); ++row)
                record.append(char(modes->cellValue(row, 1) == leadingEdge() ? 1 : 0));
        })
        .guard([this] {
            if (modes->rowCount() > 0)
                return true;
            emit page->signalsMessage(DevicePage::notReadYet, InfoFailure);
            return false;
        })
        .onCleared([this] { modes->setRowCount(0); });
    return block;
}

void DimmingModes::show(const QByteArray &record)
{
    // Expects an empty table, since insertRow from 0 would push older rows down and a save would
    // send them as further channels.
    const int channels = countedItems(record, channelCount.offset(), firstMode, 1);
    for (int i = 0; i < channels; ++i) {
        modes->insertRow(i);
        modes->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        modes->setItem(i, 1, new QTableWidgetItem(record.at(firstMode + i) ? leadingEdge() : trailingEdge()));
    }
}

void DimmingModes::itemClicked(QTableWidgetItem *item)
{
    const int row = item->row();
    // A second click in the row being edited must not rebuild its combo.
    if (row == modes->editingRow())
        return;
    modes->closeOpenEditors();
    modes->setColumnEditor(1, 0, 0, 255, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
    modes->createCellEditor(row, 1, MultiListCtrl::ComboBoxEditor);
    modes->addComboItems(1, {trailingEdge(), leadingEdge()});
    modes->selectComboItemByText(row, 1);
}
