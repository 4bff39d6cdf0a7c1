/*
 * Builds the page of a four-input temperature module from the calibration broadcast, the present
 * temperatures and the sensor types. The status block stays hidden: its read only feeds labels
 * placed in the broadcast block's grid, one per channel. Their unit comes from the broadcast
 * record, so the broadcast block has to be added, and thereby read, before the status block.
 */
#include "temperaturemodulepage.h"

#include "sensoroperations.h"
#include "temperaturecalibration.h"
#include "threadwidgets.h"
#include "utilities.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

constexpr int channels = 4;
const TemperatureCalibration::Form moduleForm{-8, 8, false, false, channels};

// The present temperatures, signed, after the two bytes not used.
Field presentTemperature(int channel)
{
    // Channel 0 is byte 2 and channel 3 is byte 5. Being signed, a byte of 0xF6 reads as -10.
    return Field::s8(2 + channel);
}

// A byte of the broadcast record, not of the temperature reply: zero gives Celsius, another value
// Fahrenheit.
const Field broadcastUnit = Field::u8(4);

} // namespace

bool GeneralTemplate50::commentsSupported(const DeviceState &device)
{
    return Gates::firmwareAtLeastFor({32815}, 1.19f)(device);
}

bool GeneralTemplate50::sensorTypeSupported(const DeviceState &device)
{
    return versionHasHMark(device.versionText);
}

GeneralTemplate50::GeneralTemplate50(QWidget *parent)
    : CalibrationCommentPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate50"));
    broadcast = &addCalibrationBroadcast(4, moduleForm, commentsSupported);
    QGridLayout *grid = broadcast->grid();
    for (int channel = 0; channel < channels; ++channel) {
        // The broadcast group owns the label; statusLabels keeps the labels in channel order for
        // the callbacks below.
        auto *present = new ThreadLabel(broadcast->group());
        present->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
        grid->addWidget(present, channel, TemperatureCalibration::channelExtraColumn + 1);
        statusLabels << present;
    }

    Block present(tr("Sensor Status"), SensorOps::readSensorStatus);
    for (int channel = 0; channel < channels; ++channel)
        present.cell(0, channel, presentTemperature(channel).shownAs(EditorKind::Label));
    // A first temperature byte of 25 with a unit byte of 0 makes the first label read
    // "Temperature1 25 °C".
    present.onShown([this](const QByteArray &record) {
        // The unit of the broadcast record this job read just before.
        const bool fahrenheit = broadcastUnit.decode(broadcast->record()).toInt() != 0;
        const QString unit = fahrenheit ? QStringLiteral("°F") : QStringLiteral("°C");
        for (int channel = 0; channel < channels; ++channel)
            statusLabels[channel]->setText(QStringLiteral("Temperature%1 %2 %3")
                                               .arg(channel + 1)
                                               .arg(presentTemperature(channel).decode(record).toInt())
                                               .arg(unit));
    });
    present.onCleared([this] {
        for (ThreadLabel *label : qAsConst(statusLabels))
            label->QLabel::setText(QString());
    });
    status = &addBlock(present);
    // Only the labels beside the calibrations show the temperatures.
    status->group()->hide();

    Block types(tr("Temperature Sensor Type Setting"), SensorOps::readSensorTypes, SensorOps::writeSensorTypes, 5);
    types.gate(sensorTypeSupported);
    const QVector<Choice> kinds{{0, QStringLiteral("NTC3950")}, {1, QStringLiteral("PTC1000")}};
    for (int channel = 0; channel < channels; ++channel) {
        // Two channels share a row, each with its caption left of its editor: channel 0 takes row
        // 0, columns 0 and 1, channel 3 takes row 1, columns 2 and 3.
        types.caption(channel / 2, 2 * (channel % 2), tr("Channel %1:").arg(channel + 1))
            .cell(channel / 2, 2 * (channel % 2) + 1, Field::u8(channel).choices(kinds).shownAs(EditorKind::Combo));
    }
    sensorTypes = &addBlock(types);
}
