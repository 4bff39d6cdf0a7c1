/*
 * Builds the editor block for a panel's broadcast and calibration record and lays out the widgets
 * around it. The declaration says which byte each editor stands for; once a page has added that
 * block, attach finds the editors by their order, places labels, Save button and note, and hooks
 * into the block's show and clear. The label joins the calibration as read with the unit byte of
 * the same record, held in an atomic that the hooks and readouts share.
 */
#include "temperaturecalibration.h"

#include "globals.h"
#include "temperatureoperations.h"
#include "temperaturetemplates.h"
#include "sliderreadout.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "utilities.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <atomic>
#include <memory>

namespace TemperatureCalibration {

namespace {

// No QObject class supplies a translation context here, so it is named by hand; the
// QT_TRANSLATE_NOOP entries below must use the same one.
QString tr(const char *text)
{
    return QCoreApplication::translate("TemperatureCalibration", text);
}

const Field broadcast = Field::flag(0);
// Has no cell, so no editor changes this byte; attach decodes it to choose the symbol.
const Field unit = Field::u8(4);

Field calibrationByte(const Form &form, int offset)
{
    return form.signedByte ? Field::s8(offset) : Field::u8(offset);
}

Field calibration(const Form &form, int offset)
{
    // The wire carries the calibration plus 10, so byte 13 becomes 3 before the form's range
    // bounds the slider.
    return calibrationByte(form, offset).plus(-10).range(form.lowest, form.highest).shownAs(EditorKind::Slider);
}

// What the device sent, before the slider holds it to its range.
Field calibrationAsRead(const Form &form, int offset)
{
    // The byte's whole reach less 10: -128 to 127 gives -138 to 117, and 0 to 255 gives -10 to
    // 245.
    return form.signedByte ? Field::s8(offset).plus(-10).range(-138, 117)
                           : Field::u8(offset).plus(-10).range(-10, 245);
}

Field target(int offset, const Form &form)
{
    Field field = Field::u8(offset);
    if (form.targetsRequired)
        field.required(tr("Please input subnet id and device id!"));
    return field;
}

// The widgets in the order the declaration adds them.
enum Index { BroadcastBox, Subnet, Device, Calibration };

} // namespace

int calibrationOffset(int channel)
{
    // Byte 4 is the unit, so channel 0 lies at 3 and channels 1 to 5 at 5 to 9.
    return channel == 0 ? 3 : 4 + channel;
}

Block declaration(int saveJob, const Form &form)
{
    const int rows = form.channels;
    Block block(tr("Temperature Calibration && Broadcast Temperature"), TemperatureOps::readBroadcast,
                TemperatureOps::writeBroadcast, saveJob);
    // The order of the cell calls is what the Index enum counts, captions left out. A cell put in
    // between would shift the indexes attach uses.
    block.caption(rows + 1, 0, tr("Subnet ID Of Target Device:"))
        .caption(rows + 1, 2, tr("Device ID Of Target Device:"))
        .cell(rows, 0, broadcast)
        .cell(rows + 1, 1, target(1, form))
        .cell(rows + 1, 3, target(2, form));
    // Six names, so a form may have at most 6 channels.
    static const char *const names[] = {QT_TRANSLATE_NOOP("TemperatureCalibration", "Temperature Calibration 1:"),
                                        QT_TRANSLATE_NOOP("TemperatureCalibration", "Temperature Calibration 2:"),
                                        QT_TRANSLATE_NOOP("TemperatureCalibration", "Temperature Calibration 3:"),
                                        QT_TRANSLATE_NOOP("TemperatureCalibration", "Temperature Calibration 4:"),
                                        QT_TRANSLATE_NOOP("TemperatureCalibration", "Temperature Calibration 5:"),
                                        QT_TRANSLATE_NOOP("TemperatureCalibration", "Temperature Calibration 6:")};
    for (int channel = 0; channel < rows; ++channel) {
        block.caption(channel, 0, rows == 1 ? tr("Panel Temperature:") : tr(names[channel]))
            .cell(channel, 1, calibration(form, calibrationOffset(channel)));
    }
    // The unit byte after the first calibration, then the others.
    block.length(4 + rows);
    return block;
}

QVector<ThreadLabel *> attach(Block &added, const Form &form)
{
    QGroupBox *group = added.group();
    QGridLayout *grid = added.grid();
    const int rows = form.channels;
    added.widgetAs<QCheckBox>(BroadcastBox)->setText(tr("Enable Temperature Broadcast"));
    grid->removeWidget(added.saveButton());
    // The unit the device reported last: set by a read, shown with every value.
    auto reported = std::make_shared<std::atomic<int>>(0);
    QVector<ThreadLabel *> labels;
    QVector<SliderReadout *> readouts;
    QVector<QSlider *> sliders;
    QVector<Field> asRead;
    for (int channel = 0; channel < rows; ++channel) {
        auto *slider = added.widgetAs<QSlider>(Calibration + channel);
        slider->setTickInterval(1);
        auto *label = new ThreadLabel(group);
        label->QLabel::setPalette(textPaletteForBackground(group->palette().color(QPalette::Base), 0));
        if (rows == 1) {
            // A lone slider spans columns 1 and 2, which moves its label to 3 and Save to 4. With
            // more channels the label is in 2 and Save in 5, so 3 and 4 stay free for the page.
            grid->removeWidget(slider);
            grid->addWidget(slider, 0, 1, 1, 2);
            grid->addWidget(label, 0, 3);
        } else {
            grid->addWidget(label, channel, 2);
        }
        // The closure shares ownership of the unit, which therefore outlives this function, and
        // loads it anew for each text.
        readouts << new SliderReadout(slider, label, [reported](int value) {
            return TemperatureRecords::calibrationText(value, *reported);
        });
        labels << label;
        sliders << slider;
        asRead << calibrationAsRead(form, calibrationOffset(channel));
    }
    grid->addWidget(added.saveButton(), 0, rows == 1 ? 4 : channelExtraColumn + 2, Qt::AlignRight | Qt::AlignTop);
    auto *note = new QLabel(tr("(If both subnet id and device id is 255 = broadcast to all network)"), group);
    note->setPalette(textPaletteRed);
    grid->addWidget(note, rows + 2, 0, 1, 4);
    grid->setRowStretch(rows + 3, 1);

    // The label shows the calibration as it came, also one past the slider's
    // ends; the slider itself goes back as held while the user leaves it.
    added.onShown([readouts, reported, asRead](const QByteArray &record) {
        *reported = unit.decode(record).toInt() ? 1 : 0;
        // The unit is stored before this loop, so the new values are not shown with the symbol of
        // the record before.
        for (int channel = 0; channel < readouts.size(); ++channel)
            readouts[channel]->tellRead(asRead[channel].decode(record).toInt());
    });
    // With no record shown, the label gives the slider's minimum, -8 in the default form, with the
    // unit last reported.
    added.onCleared([labels, sliders, reported] {
        for (int channel = 0; channel < labels.size(); ++channel)
            labels[channel]->QLabel::setText(
                TemperatureRecords::calibrationText(sliders[channel]->minimum(), *reported));
    });
    return labels;
}

} // namespace TemperatureCalibration
