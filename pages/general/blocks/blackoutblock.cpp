#include "blackoutblock.h"
#include "choicereach.h"

#include "devicepage.h"
#include "multilistctrl.h"
#include "outputoperations.h"
#include "spinreach.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int modeColumn = 1;
constexpr int valueColumn = 2;

// The table form's record: the channel count, a mode per channel (non-zero
// is to the last status), then a value per channel.
const Field channelCount = Field::u8(0);
constexpr int firstChannel = 1;
constexpr int channelBytes = 2;
Field channelMode(int channel)
{
    return Field::flag(firstChannel + channel);
}
Field channelValue(int count, int channel)
{
    return Field::u8(firstChannel + count + channel);
}
// The one-choice forms' record: the mode, then the value.
const Field choiceMode = Field::u8(0);
const Field choiceValue = Field::u8(1);
// The level mode codes; the on/off form's mode 1 is the same value and its
// other modes the specified one.
constexpr int levelSame = 1;
constexpr int levelSpecified = 2;
constexpr int onOffSame = 1;
constexpr int onOffSpecified = 0;
// The highest level the value editors take.
constexpr int highestLevel = 100;

void capLevel(QLineEdit *edit)
{
    bool ok = false;
    if (!SpinReach::showsRead(edit) && edit->text().toInt(&ok) > highestLevel && ok)
        edit->QLineEdit::setText(QString::number(highestLevel));
}

// The channels of a table record that really arrived.
int arrivedChannels(const QByteArray &record)
{
    return countedItems(record, channelCount.offset(), firstChannel, channelBytes);
}

} // namespace

BlackOutBlock::BlackOutBlock(DevicePage *page, Layout layout)
    : QObject(page)
    , page(page)
    , layout(std::move(layout))
{
}

void BlackOutBlock::addTo(const AddBlock &add)
{
    attach(add(declaration()));
}

Block BlackOutBlock::declaration()
{
    const bool table = layout.form == Form::Table;
    const bool level = layout.form == Form::Level;
    Block declared(tr("Black Out Setting"), level ? OutputOperations::readBlackOutLevel : OutputOperations::readBlackOutTable,
                   level ? OutputOperations::writeBlackOutLevel : OutputOperations::writeBlackOutTable,
                   layout.saveJob);
    declared.anyLength()
        .atLeast(table ? channelCount.needed() : choiceValue.needed())
        .onShown([this](const QByteArray &record) { show(record); })
        .onCapture([this](QByteArray &record) { capture(record); })
        .onSaved([this](const QByteArray &) {
            // What was sent is held now: the choices it sent are cleared,
            // unless the user chose again while it ran.
            const quint64 sent = choicesSent;
            QMetaObject::invokeMethod(
                this,
                [this, sent] {
                    if (choices == sent)
                        forgetChoices();
                },
                Qt::QueuedConnection);
            return true;
        })
        .onCleared([this] { clear(); });
    // A reply must carry a mode and a value for each channel it counts.
    if (table)
        declared.countChecked(channelCount.offset(), firstChannel, channelBytes);
    if (layout.gate)
        declared.gate(layout.gate);
    if (table) {
        // A device without channels has nothing to save.
        declared.guard([this] {
            if (channels->rowCount() > 0)
                return true;
            emit page->signalsMessage(DevicePage::notReadYet, InfoFailure);
            return false;
        });
    }
    return declared;
}

void BlackOutBlock::attach(Block &added)
{
    block = &added;
    QGridLayout *grid = added.grid();
    QWidget *group = added.group();
    QPushButton *save = added.saveButton();
    grid->removeWidget(save);
    if (layout.form == Form::Table) {
        channels = new MultiListCtrl(15);
        channels->setParent(group);
        channels->setColumnCount(3);
        channels->setHorizontalHeaderLabels({tr("Channel"), tr("Black Out"), tr("Specified Value")});
        channels->setColumnWidth(0, 150);
        channels->setColumnWidth(1, 200);
        channels->horizontalHeader()->setStretchLastSection(true);
        channels->setMinimumHeight(160);
        grid->addWidget(save, 0, 1, Qt::AlignRight);
        grid->addWidget(channels, 1, 0, 1, 2);
        grid->setColumnStretch(0, 1);
        connect(channels, &QTableWidget::itemClicked, this, &BlackOutBlock::blackOutTableWidgetItemClicked);
        connect(channels, &MultiListCtrl::cellWidgetComboBoxCurrentIndexChanged, this,
                &BlackOutBlock::cellWidgetComboBoxCurrentIndexChanged);
        connect(channels, &MultiListCtrl::cellWidgetTextCommitted, this, [this](int column) {
            if (column == valueColumn)
                choose(valueChosen, channels->editingRow());
        });
        return;
    }
    const bool level = layout.form == Form::Level;
    same = new ThreadRadioButton(tr("Resume The Same Value As Before Power Off"), group);
    specified = new ThreadRadioButton(tr("Resume The Specified Value"), group);
    modes = new QButtonGroup(group);
    modes->addButton(level ? same : specified, 0);
    modes->addButton(level ? specified : same, 1);
    (level ? same : specified)->QRadioButton::setChecked(true);
    grid->addWidget(level ? same : specified, 0, 0, 1, 3);
    modeSaid = new QLabel(group);
    modeSaid->hide();
    grid->addWidget(modeSaid, 2, 0, 1, 3);
    grid->addWidget(save, 0, 3, Qt::AlignRight);
    grid->addWidget(level ? specified : same, 1, 0);
    grid->addWidget(new QLabel(tr("Specified Value:"), group), 1, 1);
    if (level) {
        value = new ThreadLineEdit(group);
        value->QLineEdit::setEnabled(false);
        // A level above 100 becomes 100 while the user types; one read is
        // shown as it came (and goes as read) until the user's first edit.
        connect(value, &QLineEdit::textChanged, value, [edit = value] { capLevel(edit); });
        connect(value, &QLineEdit::textEdited, this, [this] { choose(valueChosen, 0); });
        grid->addWidget(value, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("(0~100)"), group), 1, 3);
    } else {
        onOff = new ThreadComboBox(group);
        onOff->setEditable(false);
        onOff->setMinimumWidth(200);
        onOff->QComboBox::addItems({tr("Off"), tr("On")});
        grid->addWidget(onOff, 1, 2);
        connect(onOff, QOverload<int>::of(&QComboBox::activated), this, [this] { choose(valueChosen, 0); });
    }
    connect(same, &QRadioButton::clicked, this, &BlackOutBlock::radioButtonBlackOut_clicked);
    connect(specified, &QRadioButton::clicked, this, &BlackOutBlock::radioButtonBlackOut_clicked);
}

QString BlackOutBlock::modeText(bool last) const
{
    return last ? tr("To last status before power off") : tr("To specified value");
}

QString BlackOutBlock::valueText(int wire) const
{
    if (layout.steps.isEmpty())
        return QString::number(wire);
    // A value between the steps is said as read (its editor names no step).
    for (const Choice &step : layout.steps) {
        if (step.wire == wire)
            return step.text;
    }
    return QString::number(wire);
}

int BlackOutBlock::valueWire(const QString &text) const
{
    if (layout.steps.isEmpty())
        return text.toInt() & 0xFF;
    for (const Choice &step : layout.steps) {
        if (step.text == text)
            return step.wire;
    }
    return layout.steps.first().wire;
}

void BlackOutBlock::forgetChoices()
{
    modeChosen.clear();
    valueChosen.clear();
    if (channels)
        channels->clearEdited();
}

void BlackOutBlock::choose(QVector<bool> &chosen, int row)
{
    if (row < 0)
        return;
    ++choices;
    if (chosen.size() <= row)
        chosen.resize(row + 1);
    chosen[row] = true;
}

bool BlackOutBlock::untouched(const QVector<bool> &chosen, int row) const
{
    return row >= chosen.size() || !chosen.at(row);
}

void BlackOutBlock::show(const QByteArray &record)
{
    // What the device holds is the block's record; nothing is chosen yet.
    QMetaObject::invokeMethod(this, [this] { forgetChoices(); }, Qt::QueuedConnection);
    if (layout.form == Form::Table) {
        // Never more channels than a save can carry.
        const int count = qMin(arrivedChannels(record), maxChannels);
        for (int i = 0; i < count; ++i) {
            channels->insertRow(i);
            channels->setItem(i, 0, new QTableWidgetItem(QString::asprintf("CH%d", i + 1)));
            channels->setItem(i, modeColumn, new QTableWidgetItem(modeText(channelMode(i).decode(record).toBool())));
            channels->setItem(i, valueColumn,
                              new QTableWidgetItem(valueText(channelValue(count, i).decode(record).toInt())));
        }
        return;
    }
    const int mode = choiceMode.decode(record).toInt();
    const int wire = choiceValue.decode(record).toInt();
    bool isSpecified = false;
    // A mode no radio names is said as read, neither ticked.
    int modeId = -1;
    if (layout.form == Form::Level) {
        isSpecified = mode == levelSpecified;
        modeId = mode == levelSame ? 0 : isSpecified ? 1 : -1;
        SpinReach::showRead(value, QString::number(wire), [edit = value] { capLevel(edit); });
        value->setEnabled(isSpecified);
    } else {
        // A mode other than the two the radios name is said as read, as the
        // level form's is.
        isSpecified = mode == onOffSpecified;
        modeId = mode == onOffSame ? 1 : isSpecified ? 0 : -1;
        // A value other than off (0) and on (1) is said as read.
        ChoiceReach::showRead(onOff, wire == 0 ? 0 : wire == 1 ? 1 : -1, QString::number(wire));
        onOff->setEnabled(isSpecified);
    }
    ChoiceReach::showRead(modes, modeId, QString::number(mode), modeSaid);
    same->setEnabled(true);
    specified->setEnabled(true);
}

void BlackOutBlock::capture(QByteArray &record)
{
    // What the device holds now: the last good read, or the last good save.
    // Left untouched, a mode or value goes back as its byte held; chosen by
    // the user, as the code of what its widget shows.
    const QByteArray held = block->record();
    choicesSent = choices;
    if (layout.form == Form::Table) {
        channels->closeOpenEditors();
        const int count = qMin(channels->rowCount(), maxChannels);
        const int heldCount = arrivedChannels(held);
        record = QByteArray(firstChannel + channelBytes * count, '\0');
        channelCount.encode(record, count);
        for (int row = 0; row < count; ++row) {
            const bool isHeld = row < heldCount;
            if (isHeld && untouched(modeChosen, row) && !channels->cellEdited(row, modeColumn))
                channelMode(row).copyRaw(record, held);
            else
                channelMode(row).encode(record, channels->cellValue(row, modeColumn) == modeText(true));
            if (isHeld && untouched(valueChosen, row) && !channels->cellEdited(row, valueColumn))
                channelValue(count, row).encode(record, channelValue(heldCount, row).decode(held).toInt());
            else
                channelValue(count, row).encode(record, valueWire(channels->cellValue(row, valueColumn)));
        }
        return;
    }
    const bool level = layout.form == Form::Level;
    const bool isRead = held.size() >= choiceValue.end();
    const bool nowSpecified = specified->isChecked();
    record = QByteArray(choiceValue.end(), '\0');
    if (isRead && untouched(modeChosen, 0))
        choiceMode.copyRaw(record, held);
    else
        choiceMode.encode(record, level ? (nowSpecified ? levelSpecified : levelSame)
                                        : (nowSpecified ? onOffSpecified : onOffSame));
    if (isRead && untouched(valueChosen, 0))
        choiceValue.copyRaw(record, held);
    else
        choiceValue.encode(record, level ? value->text().toInt() & 0xFF : (onOff->currentIndex() > 0 ? 1 : 0));
}

void BlackOutBlock::clear()
{
    modeChosen.clear();
    valueChosen.clear();
    if (channels) {
        channels->closeOpenEditors();
        channels->setRowCount(0);
        channels->clearEdited();
    }
    if (value)
        value->setText(QString());
    if (onOff)
        ChoiceReach::showRead(onOff, -1, QString());
    if (modes)
        ChoiceReach::showRead(modes, -1, QString(), modeSaid);
    // The choice and its value take no input until a read fills them again.
    for (ThreadRadioButton *choice : {same, specified}) {
        if (choice)
            choice->setEnabled(false);
    }
    if (value)
        value->setEnabled(false);
    if (onOff)
        onOff->setEnabled(false);
}

void BlackOutBlock::blackOutTableWidgetItemClicked(QTableWidgetItem *item)
{
    const int row = item ? item->row() : -1;
    if (row < 0 || row == channels->editingRow())
        return;
    channels->closeOpenEditors();
    channels->setColumnEditor(modeColumn, 0, 0, 255, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
    channels->createCellEditor(row, modeColumn, MultiListCtrl::ComboBoxEditor);
    channels->addComboItems(modeColumn, {modeText(true), modeText(false)});
    channels->selectComboItemByText(row, modeColumn);
    watchCombo(modeColumn);
    if (channels->comboCurrentIndex(modeColumn) > 0)
        openValueEditor(row);
}

void BlackOutBlock::watchCombo(int column)
{
    const int row = channels->editingRow();
    auto *combo = qobject_cast<QComboBox *>(channels->cellWidget(row, column));
    if (!combo)
        return;
    // Picking the item shown is a choice too.
    connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, row, column] {
        choose(column == modeColumn ? modeChosen : valueChosen, row);
    });
}

void BlackOutBlock::openValueEditor(int row)
{
    if (layout.steps.isEmpty()) {
        channels->setColumnEditor(valueColumn, 0, 0, highestLevel, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0,
                                  9, 0);
        channels->createCellEditor(row, valueColumn, MultiListCtrl::LineEditEditor);
        return;
    }
    channels->setColumnEditor(valueColumn, 0, 0, 255, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
    channels->createCellEditor(row, valueColumn, MultiListCtrl::ComboBoxEditor);
    QStringList names;
    for (const Choice &step : layout.steps)
        names << step.text;
    channels->addComboItems(valueColumn, names);
    channels->selectComboItemByText(row, valueColumn);
    watchCombo(valueColumn);
}

void BlackOutBlock::cellWidgetComboBoxCurrentIndexChanged(int column, int index)
{
    const int row = channels->editingRow();
    if (row < 0)
        return;
    if (column == valueColumn) {
        choose(valueChosen, row);
        return;
    }
    if (column != modeColumn)
        return;
    choose(modeChosen, row);
    // The value stays in its cell when the channel goes back to its last
    // status; going to the specified value only opens its editor: the value
    // is the user's once they change it there.
    channels->commitCellEditor(row, valueColumn);
    if (index > 0)
        openValueEditor(row);
}

void BlackOutBlock::radioButtonBlackOut_clicked()
{
    choose(modeChosen, 0);
    // Going to the specified value only enables its widget: the value
    // stays the device's until the user changes it there.
    const bool enable = specified->isChecked();
    if (value)
        value->QLineEdit::setEnabled(enable);
    if (onOff)
        onOff->QComboBox::setEnabled(enable);
}
