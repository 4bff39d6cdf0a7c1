#include "ledcolourblock.h"

#include "spinreach.h"

#include "colorbutton.h"
#include "devicepage.h"
#include "fieldeditor.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

ColourRows::ColourRows(QWidget *owner, QVector<QVector<QLineEdit *>> fields, QGridLayout *grid,
                       const QVector<int> &gridRows, int buttonColumn)
    : QObject(owner)
    , page(owner)
    , rows(std::move(fields))
{
    for (int row = 0; row < rows.size(); ++row) {
        auto *button = new ColorButton;
        button->setParent(grid->parentWidget());
        button->setMinimumWidth(100);
        grid->addWidget(button, gridRows.at(row), buttonColumn);
        buttons << button;
        for (QLineEdit *field : qAsConst(rows.at(row))) {
            connect(field, &QLineEdit::textChanged, this, [this, row] { recolour(row); });
            // Only the user's own edit is copied: a read landing is not.
            connect(field, &QLineEdit::textEdited, this, [this, row] { rowEdited(row); });
        }
        connect(button, &QPushButton::clicked, this, [this, row] {
            if (!choiceAllowed || choiceAllowed())
                chooseColour(row);
        });
    }
}

void ColourRows::stopSync()
{
    if (sync)
        sync->setChecked(false);
    synchronising = false;
}

QColor ColourRows::colourOf(int row) const
{
    int parts[3];
    bool valid = true;
    for (int part = 0; part < 3; ++part) {
        parts[part] = rows.at(row).at(part)->text().toInt();
        valid = valid && parts[part] >= 0 && parts[part] <= 255;
    }
    // A value out of range makes no colour (the button shows black).
    return valid ? QColor(parts[0], parts[1], parts[2]) : QColor();
}

void ColourRows::recolour(int row)
{
    buttons.at(row)->setColor(colourOf(row));
}

void ColourRows::rowEdited(int row)
{
    if (!sync || !sync->isChecked() || synchronising)
        return;
    // The copies change their own rows only; each is the user's edit.
    synchronising = true;
    for (int other = 0; other < rows.size(); ++other) {
        if (other == row)
            continue;
        for (int part = 0; part < 3; ++part) {
            SpinReach::endRead(rows[other][part]);
            rows[other][part]->setText(rows.at(row).at(part)->text());
            UserMark::mark(rows[other][part]);
        }
    }
    synchronising = false;
}

void ColourRows::chooseColour(int row)
{
    const QColor chosen = UserPrompt::colour(colourOf(row), page, QString());
    if (!chosen.isValid())
        return;
    const int values[] = {chosen.red(), chosen.green(), chosen.blue()};
    // The colour the user picked is their edit of the row.
    for (int part = 0; part < 3; ++part) {
        rows[row][part]->setText(QString::number(values[part]));
        UserMark::mark(rows[row][part]);
    }
    rowEdited(row);
}

// ---- LedColourBlock

QStringList LedColourLayout::buttons(int count)
{
    QStringList labels;
    for (int i = 1; i <= count; ++i)
        labels << QObject::tr("Button %1:").arg(i);
    return labels;
}

LedColourBlock::LedColourBlock(DevicePage *owner, LedColourLayout colours)
    : QObject(owner)
    , page(owner)
    , layout(std::move(colours))
{
    if (layout.fixedState < 0) {
        state = new ThreadComboBox(owner);
        state->setEditable(false);
        state->addItems({tr("Off"), tr("On")});
        // The rows show one state's read: the state cannot change under a job.
        owner->addSelector(state);
    }
}

QByteArray LedColourBlock::stateByte() const
{
    const int byte = layout.fixedState >= 0 ? layout.fixedState : qMax(0, state->currentIndex());
    return QByteArray(1, char(byte));
}

Block LedColourBlock::declaration()
{
    // A reply that does not repeat the state keeps a byte of its own first.
    const int first = layout.stateEchoed ? 0 : 1;
    const int rows = layout.rowLabels.size();
    Block colours(tr("LED Color"), layout.read, layout.write, layout.saveJob);
    for (int row = 0; row < rows; ++row) {
        for (int part = 0; part < 3; ++part)
            colours.cell(row, 2 + 2 * part, Field::u8(first + 3 * row + part));
    }
    colours.length(first + 3 * rows)
        .writeFrom(first)
        .keyedBy([this] { return stateByte(); }, false)
        .onCleared([this] {
            if (colourRows)
                colourRows->stopSync();
        });
    // The rows belong to the state they were read for: after a state whose
    // read failed the page refuses to save them.
    if (state)
        colours.readInJob(layout.readJob);
    if (layout.gate)
        colours.gate(layout.gate);
    return colours;
}

void LedColourBlock::attach(Block &block)
{
    added = &block;
    const int rows = layout.rowLabels.size();
    QGridLayout *grid = block.grid();
    QGroupBox *group = block.group();
    QVector<QVector<QLineEdit *>> fields;
    QVector<int> gridRows;
    const char *parts[] = {"R:", "G:", "B:"};
    for (int row = 0; row < rows; ++row) {
        QVector<QWidget *> widgets{new QLabel(layout.rowLabels.at(row), group)};
        grid->addWidget(widgets.first(), row, 0);
        QVector<QLineEdit *> rowFields;
        for (int part = 0; part < 3; ++part) {
            widgets << new QLabel(tr(parts[part]), group);
            grid->addWidget(widgets.last(), row, 1 + 2 * part);
            rowFields << block.widgetAs<QLineEdit>(3 * row + part);
            widgets << rowFields.last();
        }
        fields << rowFields;
        gridRows << row;
        widgetsOfRows << widgets;
    }
    colourRows = new ColourRows(page, fields, grid, gridRows, 7);
    for (int row = 0; row < rows; ++row)
        widgetsOfRows[row] << colourRows->button(row);
    grid->addWidget(block.saveButton(), 0, 8, Qt::AlignRight);
    if (state)
        grid->addWidget(state, rows, 0, 1, 3);
    if (layout.synchronised) {
        sync = new ThreadCheckBox(tr("Modify Synchronously"), group);
        grid->addWidget(sync, rows, state ? 4 : 0, 1, 3);
        colourRows->setSyncBox(sync);
    }
    grid->setRowStretch(rows + 1, 1);
    if (state) {
        // A new state starts unsynchronised, also one kept for after a job:
        // the colours it brings are not copied.
        connect(state, QOverload<int>::of(&QComboBox::activated), this, [this] { colourRows->stopSync(); });
        connect(state, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { colourRows->stopSync(); });
        page->declareSelector(
            state,
            [this] { return (layout.gate && !layout.gate(page->deviceState())) || page->heldForShownKey(*added); },
            [this](int) { statePicked(); });
    }
}

void LedColourBlock::statePicked()
{
    if (layout.gate && !layout.gate(page->deviceState()))
        return;
    // The colours of the state left are not the new state's: emptied as a
    // read empties them.
    {
        const FieldEditor::ReadFill fill;
        for (const QVector<QLineEdit *> &row : colourRows->fields()) {
            for (QLineEdit *field : row)
                field->setText(QString());
        }
    }
    page->startJob(layout.readJob);
}

void LedColourBlock::showRows(const DeviceState &device)
{
    const int shown = layout.rowsShown ? layout.rowsShown(device) : int(widgetsOfRows.size());
    for (int row = 0; row < widgetsOfRows.size(); ++row) {
        for (QWidget *widget : qAsConst(widgetsOfRows.at(row)))
            widget->setVisible(row < shown);
    }
}
