/*
 * Builds the dimming blocks of a page and keeps a table of channel modes in step with the mode
 * record. A read passes its record to showModes(), which fills the rows; a click opens a combo
 * box, and choose() notes the row and counts the choice. On Save captureModes() puts the record
 * together from the bytes held and the user's choices, and the marks are dropped afterwards if no
 * new choice came in between. addTo() has to run before table() or modeBlock() is used, since both
 * pointers are null until then.
 */
#include "dimmingblock.h"

#include "devicepage.h"
#include "multilistctrl.h"
#include "outputoperations.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

DimmingBlock::DimmingBlock(DevicePage *page, Layout layout)
    : QObject(page)
    , page(page)
    , layout(std::move(layout))
{
}

void DimmingBlock::addTo(const AddBlock &add)
{
    const QString title = layout.title;
    const int job = layout.saveJob;
    QGridLayout *grid = nullptr;
    QGroupBox *group = nullptr;
    int row = 0;
    if (layout.form == Form::Full) {
        Block &zones = add(std::move(Block(title, OutputOperations::readDimmingByItself,
                                           OutputOperations::writeDimmingByItself, job)
                                         .length(2)
                                         .inOneRow()
                                         .field(tr("Z1 Dimming"), Field::flag(0))
                                         .field(tr("Z2 Dimming"), Field::flag(1))));
        group = zones.group();
        grid = zones.grid();
        // The other records live in this group: their own boxes stay hidden.
        const auto adopt = [&](Block &other, const QString &hint) {
            // Adding the label and the editor to this grid makes them children of the visible
            // group, so hiding their old group box below does not hide them.
            grid->addWidget(other.label(0), row, 0);
            grid->addWidget(other.widget(0), row, 1);
            auto *note = new QLabel(hint, group);
            note->setPalette(textPaletteForBackground(page->palette().color(QPalette::Base), 0));
            grid->addWidget(note, row, 2);
            other.group()->hide();
            ++row;
        };
        // Starts below the rows the zones take up. adopt() captures row by reference and moves it
        // on, and the mode table later goes into the row that is left.
        row = grid->rowCount();
        // Byte 0, the dimming percent, is the device's: it goes back as read.
        adopt(add(std::move(Block(title, OutputOperations::readDimmingSpeed, OutputOperations::writeDimmingSpeed, job)
                                .length(2)
                                .field(tr("Dimming Fade Time:"),
                                       Field::u8(1).range(1, 10).shownAs(EditorKind::LineEdit)))),
              tr("(1 is the fastest,10 is slowest)"));
        // Bytes 0, 2 and 3 are other settings of the record.
        adopt(add(std::move(Block(title, OutputOperations::readDimmingMinimum, OutputOperations::writeDimmingMinimum, job)
                                .length(4)
                                .field(tr("Minimum Dimming Value:"),
                                       Field::u8(1).range(0, 50).shownAs(EditorKind::LineEdit)))),
              QStringLiteral("(0~50)"));
    }
    // The callbacks set up here use modes, which is created further down, so none of them may run
    // before addTo() has finished.
    Block declared(title, layout.readModes, layout.writeModes, job);
    // A reply must carry a mode for each channel it counts.
    declared.anyLength()
        .atLeast(1)
        .countChecked(0, 1, 1)
        .onShown([this](const QByteArray &record) { showModes(record); })
        .onCapture([this](QByteArray &record) { captureModes(record); })
        .onSaved([this](const QByteArray &) {
            // What was sent is held now, unless a mode was chosen while it ran.
            const quint64 sent = choicesSent;
            // The counters are compared on this object's thread, where the choices are made. If
            // the save took its bytes at choices = 4 and a pick made it 5, the marks stay and the
            // next Save sends that pick.
            QMetaObject::invokeMethod(
                this,
                [this, sent] {
                    if (choices == sent) {
                        chosen.clear();
                        modes->clearEdited();
                    }
                },
                Qt::QueuedConnection);
            return true;
        })
        // A device without channels has nothing to save.
        .guard([this] {
            if (modes->rowCount() > 0)
                return true;
            emit page->signalsMessage(DevicePage::notReadYet, InfoFailure);
            return false;
        })
        .onCleared([this] {
            chosen.clear();
            modes->closeOpenEditors();
            modes->setRowCount(0);
            modes->clearEdited();
        });
    if (layout.gate)
        declared.gate(layout.gate);
    // Only the address of the Block is kept, so the one add() returns must stay in place for as
    // long as this object uses it.
    modeRecord = &add(std::move(declared));
    modes = new MultiListCtrl(15);
    modes->setColumnCount(2);
    modes->setHorizontalHeaderLabels({tr("Channel NO."), tr("Mode")});
    modes->setColumnWidth(0, 150);
    modes->horizontalHeader()->setStretchLastSection(true);
    modes->setMinimumHeight(160);
    connect(modes, &QTableWidget::itemClicked, this, &DimmingBlock::dimmingSettingTableWidgetItemClicked);
    connect(modes, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this, [this](int column) {
        if (column == 1)
            choose(modes->editingRow());
    });
    if (layout.form == Form::Modes) {
        modeRecord->grid()->addWidget(modes, 1, 0, 1, 3);
        return;
    }
    // One Save for the four records, beside the zones.
    modeRecord->saveButton()->hide();
    modes->setParent(group);
    grid->addWidget(modes, row, 0, 1, grid->columnCount());
    modeRecord->group()->hide();
}

// The text also serves as the value: captureModes() compares cells with modeText(true), so the
// combo box entries must read exactly the same.
QString DimmingBlock::modeText(bool leading) const
{
    return leading ? tr("LE Mode") : tr("TE Mode");
}

void DimmingBlock::showModes(const QByteArray &record)
{
    // What the device holds is the block's record; nothing is chosen yet.
    QMetaObject::invokeMethod(
        this,
        [this] {
            chosen.clear();
            modes->clearEdited();
        },
        Qt::QueuedConnection);
    // Rows are inserted from 0, so the table must be empty beforehand; the onCleared callback sees
    // to that. The record 03 01 00 02 gives LE, TE and LE, because any non-zero byte is shown as
    // LE.
    const int channels = qMin(countedItems(record, 0, 1, 1), maxChannels);
    for (int i = 0; i < channels; ++i) {
        modes->insertRow(i);
        modes->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
        modes->setItem(i, 1, new QTableWidgetItem(modeText(record.at(1 + i))));
    }
}

void DimmingBlock::captureModes(QByteArray &record)
{
    modes->closeOpenEditors();
    // What the device holds now: the last good read, or the last good save.
    const QByteArray held = modeRecord->record();
    // Taken before the cells are read, so that a later choice makes the two counters differ.
    choicesSent = choices;
    const int heldCount = countedItems(held, 0, 1, 1);
    const int count = qMin(modes->rowCount(), maxChannels);
    record = QByteArray(1, char(count));
    for (int i = 0; i < count; ++i) {
        // With 03 01 00 02 held and TE picked for channel 1, the record becomes 03 00 00 02. The 2
        // survives because its row is untouched; taken from the cell's text it would turn into 1.
        // A row beyond the held count has no byte to keep and is taken from its text.
        const bool untouched =
            i < heldCount && (i >= chosen.size() || !chosen.at(i)) && !modes->cellEdited(i, 1);
        if (untouched)
            record.append(held.at(1 + i));
        else
            record.append(char(modes->cellValue(i, 1) == modeText(true) ? 1 : 0));
    }
}

void DimmingBlock::choose(int row)
{
    if (row < 0)
        return;
    // The list grows only as far as the highest row chosen, with the new entries false;
    // captureModes() treats rows past its end as not chosen.
    if (chosen.size() <= row)
        chosen.resize(row + 1);
    chosen[row] = true;
    // Picking the same row again counts too, so a second pick during a save is noticed.
    ++choices;
}

void DimmingBlock::dimmingSettingTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = item ? item->row() : -1;
    if (row < 0 || row == modes->editingRow())
        return;
    modes->closeOpenEditors();
    modes->setColumnEditor(1, 0, 0, 255, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
    modes->createCellEditor(row, 1, MultiListCtrl::ComboBoxEditor);
    modes->addComboItems(1, {tr("TE Mode"), tr("LE Mode")});
    modes->selectComboItemByText(row, 1);
    // Picking the mode shown is a choice too.
    if (auto *combo = qobject_cast<QComboBox *>(modes->cellWidget(row, 1)))
        connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, row] { choose(row); });
}
