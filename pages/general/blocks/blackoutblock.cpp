#include "blackoutblock.h"

#include "devicepage.h"
#include "multilistctrl.h"
#include "outputoperations.h"
#include "threadtablewidget.h"
#include "threadwidgets.h"

#include <QButtonGroup>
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
        .onCleared([this] { clear(); });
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
        return;
    }
    const bool level = layout.form == Form::Level;
    same = new ThreadRadioButton(tr("Resume The Same Value As Before Power Off"), group);
    specified = new ThreadRadioButton(tr("Resume The Specified Value"), group);
    auto *choice = new QButtonGroup(group);
    choice->addButton(level ? same : specified, 0);
    choice->addButton(level ? specified : same, 1);
    (level ? same : specified)->QRadioButton::setChecked(true);
    grid->addWidget(level ? same : specified, 0, 0, 1, 3);
    grid->addWidget(save, 0, 3, Qt::AlignRight);
    grid->addWidget(level ? specified : same, 1, 0);
    grid->addWidget(new QLabel(tr("Specified Value:"), group), 1, 1);
    if (level) {
        value = new ThreadLineEdit(group);
        value->QLineEdit::setEnabled(false);
        // A level above 100 becomes 100 while typing.
        connect(value, &QLineEdit::textChanged, value, [edit = value](const QString &text) {
            bool ok = false;
            if (text.toInt(&ok) > 100 && ok)
                edit->QLineEdit::setText(QStringLiteral("100"));
        });
        grid->addWidget(value, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("(0~100)"), group), 1, 3);
    } else {
        onOff = new ThreadComboBox(group);
        onOff->setEditable(false);
        onOff->setMinimumWidth(200);
        onOff->QComboBox::addItems({tr("Off"), tr("On")});
        grid->addWidget(onOff, 1, 2);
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
    // A value between the steps reads as the first step.
    for (const Choice &step : layout.steps) {
        if (step.wire == wire)
            return step.text;
    }
    return layout.steps.first().text;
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

void BlackOutBlock::show(const QByteArray &record)
{
    if (layout.form == Form::Table) {
        // Never more channels than the bytes that came, nor than a save can carry.
        const int count = qMin(arrivedChannels(record), maxChannels);
        QStringList modes;
        QStringList values;
        for (int i = 0; i < count; ++i) {
            modes << modeText(channelMode(i).decode(record).toBool());
            values << valueText(channelValue(count, i).decode(record).toInt());
        }
        // The shown texts are the baseline before the rows reach the table.
        shownModes = modes;
        shownValues = values;
        for (int i = 0; i < count; ++i) {
            channels->insertRow(i);
            channels->setItem(i, 0, new QTableWidgetItem(QString::asprintf("CH%d", i + 1)));
            channels->setItem(i, modeColumn, new QTableWidgetItem(modes.at(i)));
            channels->setItem(i, valueColumn, new QTableWidgetItem(values.at(i)));
        }
        return;
    }
    const int mode = choiceMode.decode(record).toInt();
    const int wire = choiceValue.decode(record).toInt();
    if (layout.form == Form::Level) {
        shownSpecified = mode == 2;
        shownValue = QString::number(wire);
        value->setText(shownValue);
        value->setEnabled(shownSpecified);
    } else {
        shownSpecified = mode != 1;
        shownValue = wire != 0 ? tr("On") : tr("Off");
        onOff->setCurrentIndex(wire != 0 ? 1 : 0);
        onOff->setEnabled(shownSpecified);
    }
    (shownSpecified ? specified : same)->setChecked(true);
}

void BlackOutBlock::capture(QByteArray &record)
{
    const QByteArray read = block->record();
    if (layout.form == Form::Table) {
        channels->closeOpenEditors();
        const int count = qMin(channels->rowCount(), maxChannels);
        const int readCount = arrivedChannels(read);
        record = QByteArray(firstChannel + channelBytes * count, '\0');
        channelCount.encode(record, count);
        for (int row = 0; row < count; ++row) {
            const QString mode = channels->cellValue(row, modeColumn);
            const QString shown = row < shownModes.size() ? shownModes.at(row) : QString();
            // A mode left as read goes back as the byte that came.
            if (mode == shown && row < readCount)
                channelMode(row).copyRaw(record, read);
            else
                channelMode(row).encode(record, mode == modeText(true));
            // So does a value left as shown: one between the steps shows as
            // the first step but must not become it unless someone chose it.
            const QString value = channels->cellValue(row, valueColumn);
            const bool valueAsShown = row < shownValues.size() && value == shownValues.at(row) && row < readCount;
            channelValue(count, row)
                .encode(record, valueAsShown ? channelValue(readCount, row).decode(read).toInt() : valueWire(value));
        }
        return;
    }
    const bool nowSpecified = specified->isChecked();
    const int modeChosen = layout.form == Form::Level ? (nowSpecified ? 2 : 1) : (nowSpecified ? 0 : 1);
    const bool level = layout.form == Form::Level;
    const QString nowValue = level ? value->text() : onOff->currentText();
    const int valueChosen = level ? value->text().toInt() & 0xFF : (onOff->currentIndex() > 0 ? 1 : 0);
    const bool wasRead = read.size() >= choiceValue.end();
    record = QByteArray(choiceValue.end(), '\0');
    if (nowSpecified == shownSpecified && wasRead)
        choiceMode.copyRaw(record, read);
    else
        choiceMode.encode(record, modeChosen);
    if (nowValue == shownValue && wasRead)
        choiceValue.copyRaw(record, read);
    else
        choiceValue.encode(record, valueChosen);
}

void BlackOutBlock::clear()
{
    shownModes.clear();
    shownValues.clear();
    shownValue.clear();
    if (channels) {
        channels->closeOpenEditors();
        channels->setRowCount(0);
    }
    if (value)
        value->setText(QString());
    if (onOff)
        onOff->setCurrentIndex(-1);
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
    if (channels->comboCurrentIndex(modeColumn) > 0)
        openValueEditor(row);
}

void BlackOutBlock::openValueEditor(int row)
{
    if (layout.steps.isEmpty()) {
        channels->setColumnEditor(valueColumn, 0, 0, 100, QString(), 0, QStringLiteral(":"), 0, 59, 0, 59, 0, 9, 0);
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
}

void BlackOutBlock::cellWidgetComboBoxCurrentIndexChanged(int column, int index)
{
    if (column != modeColumn || channels->editingRow() < 0)
        return;
    const int row = channels->editingRow();
    // The value stays in its cell when the channel goes back to its last status.
    channels->commitCellEditor(row, valueColumn);
    if (index > 0)
        openValueEditor(row);
}

void BlackOutBlock::radioButtonBlackOut_clicked()
{
    const bool enable = specified->isChecked();
    if (value)
        value->QLineEdit::setEnabled(enable);
    if (onOff)
        onOff->QComboBox::setEnabled(enable);
}
