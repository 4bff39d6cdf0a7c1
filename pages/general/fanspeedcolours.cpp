/*
 * Builds a block of four rows with three colour bytes each and then fits it with its colour rows.
 * declaration has to come first: the page adds that block and passes the added one to attach,
 * which finds the edits by index and hides the group.
 */
#include "fanspeedcolours.h"

#include "ledcolourblock.h"
#include "sensoroperations.h"

#include <QCoreApplication>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace FanSpeedColours {

namespace {
// The macro just marks these texts for translation; declaration translates them when the block is
// built.
const char *const speeds[] = {QT_TRANSLATE_NOOP("FanSpeedColours", "Close:"),
                              QT_TRANSLATE_NOOP("FanSpeedColours", "Low:"),
                              QT_TRANSLATE_NOOP("FanSpeedColours", "Medium:"),
                              QT_TRANSLATE_NOOP("FanSpeedColours", "High:")};
const char *const parts[] = {"R:", "G:", "B:"};
constexpr int speedCount = 4;
} // namespace

Block declaration(int saveJob, Gate present)
{
    Block colours(QCoreApplication::translate("FanSpeedColours", "Fan Speed Color"), SensorOps::readFanSpeedColour,
                  SensorOps::writeFanSpeedColour, saveJob);
    // Each field's offset is 3 * row + part. Medium's blue, row 2 and part 2, is byte 8, with its
    // caption in column 5 and its edit in column 6.
    for (int row = 0; row < speedCount; ++row) {
        colours.caption(row, 0, QCoreApplication::translate("FanSpeedColours", speeds[row]));
        for (int part = 0; part < 3; ++part) {
            colours.caption(row, 1 + 2 * part, QString::fromLatin1(parts[part]))
                .cell(row, 2 + 2 * part, Field::u8(3 * row + part));
        }
    }
    colours.length(3 * speedCount);
    return std::move(colours.gate(std::move(present)));
}

ColourRows *attach(QWidget *page, Block &added)
{
    QVector<QVector<QLineEdit *>> fields;
    QVector<int> gridRows;
    for (int row = 0; row < speedCount; ++row) {
        QVector<QLineEdit *> rowFields;
        // Fields are looked up in the order declaration added them, which equals their byte offset
        // because each takes one byte.
        for (int part = 0; part < 3; ++part)
            rowFields << added.widgetAs<QLineEdit>(3 * row + part);
        fields << rowFields;
        gridRows << row;
    }
    QGridLayout *grid = added.grid();
    auto *rows = new ColourRows(page, fields, grid, gridRows, 7);
    // Captions and edits fill columns 0 to 6 and the colour rows get 7, so Save goes in 8.
    grid->addWidget(added.saveButton(), 0, 8, Qt::AlignRight);
    grid->setRowStretch(speedCount, 1);
    // Shown once the firmware read says the panel has it.
    added.group()->hide();
    return rows;
}

} // namespace FanSpeedColours
