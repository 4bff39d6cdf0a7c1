#include "temperaturecalibration.h"

#include "globals.h"
#include "temperatureoperations.h"
#include "temperaturetemplates.h"
#include "threadwidgets.h"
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

QString tr(const char *text)
{
    return QCoreApplication::translate("TemperatureCalibration", text);
}

const Field broadcast = Field::flag(0);
const Field unit = Field::u8(4);

Field calibrationByte(const Form &form)
{
    return form.signedByte ? Field::s8(3) : Field::u8(3);
}

Field calibration(const Form &form)
{
    return calibrationByte(form).plus(-10).range(form.lowest, form.highest).shownAs(EditorKind::Slider);
}

// What the device sent, before the slider holds it to its range.
Field calibrationAsRead(const Form &form)
{
    return form.signedByte ? Field::s8(3).plus(-10).range(-138, 117) : Field::u8(3).plus(-10).range(-10, 245);
}

Field target(int offset, const Form &form)
{
    Field field = Field::u8(offset);
    if (form.targetsRequired)
        field.required(tr("Please input subnet id and device id!"));
    return field;
}

enum Index { BroadcastBox, Subnet, Device, Calibration };

} // namespace

Block declaration(int saveJob, const Form &form)
{
    Block block(tr("Temperature Calibration && Broadcast Temperature"), TemperatureOps::readBroadcast,
                TemperatureOps::writeBroadcast, saveJob);
    block.caption(0, 0, tr("Panel Temperature:"))
        .caption(2, 0, tr("Subnet ID Of Target Device:"))
        .caption(2, 2, tr("Device ID Of Target Device:"))
        .cell(1, 0, broadcast)
        .cell(2, 1, target(1, form))
        .cell(2, 3, target(2, form))
        .cell(0, 1, calibration(form))
        .length(5);
    return block;
}

void attach(Block &added, const Form &form)
{
    QGroupBox *group = added.group();
    QGridLayout *grid = added.grid();
    added.widgetAs<QCheckBox>(BroadcastBox)->setText(tr("Enable Temperature Broadcast"));
    auto *slider = added.widgetAs<QSlider>(Calibration);
    slider->setTickInterval(1);
    grid->removeWidget(slider);
    grid->addWidget(slider, 0, 1, 1, 2);
    auto *label = new ThreadLabel(group);
    label->QLabel::setPalette(textPaletteForBackground(group->palette().color(QPalette::Base), 0));
    grid->addWidget(label, 0, 3);
    grid->removeWidget(added.saveButton());
    grid->addWidget(added.saveButton(), 0, 4, Qt::AlignRight);
    auto *note = new QLabel(tr("(If both subnet id and device id is 255 = broadcast to all network)"), group);
    note->setPalette(textPaletteRed);
    grid->addWidget(note, 3, 0, 1, 4);
    grid->setRowStretch(4, 1);

    // The unit the panel reported last: set by a read, shown with every value.
    auto reported = std::make_shared<std::atomic<int>>(0);
    QObject::connect(slider, &QSlider::valueChanged, label, [label, reported](int value) {
        label->QLabel::setText(TemperatureRecords::calibrationText(value, *reported));
    });
    const Field asRead = calibrationAsRead(form);
    added.onShown([label, reported, asRead](const QByteArray &record) {
        *reported = unit.decode(record).toInt() ? 1 : 0;
        label->setText(TemperatureRecords::calibrationText(asRead.decode(record).toInt(), *reported));
    });
    added.onCleared([label, slider, reported] {
        label->QLabel::setText(TemperatureRecords::calibrationText(slider->minimum(), *reported));
    });
}

} // namespace TemperatureCalibration
