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

// The comments: how many the device keeps, then 20 bytes each.
const Field commentCount = Field::u8(0);
Field channelComment(int channel)
{
    return Field::text(1 + 20 * channel, 20);
}
constexpr int commentRecordLength = 1 + 20 * channels;

// The present temperatures, signed, after the two bytes not used.
Field presentTemperature(int channel)
{
    return Field::s8(2 + channel);
}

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
    : GeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate50"));
    Block declared = TemperatureCalibration::declaration(4, moduleForm);
    declared.onSaved([this](const QByteArray &) { return saveComments(); });
    broadcast = &addBlock(declared);
    TemperatureCalibration::attach(*broadcast, moduleForm);
    for (int index : {1, 2})
        limitEdit(broadcast->widgetAs<QLineEdit>(index), 255);
    QGridLayout *grid = broadcast->grid();
    for (int channel = 0; channel < channels; ++channel) {
        auto *field = new ThreadLineEdit(broadcast->group());
        field->setMaxLength(20);
        grid->addWidget(field, channel, TemperatureCalibration::channelExtraColumn);
        commentFields << field;
        auto *present = new ThreadLabel(broadcast->group());
        present->QLabel::setPalette(textPaletteForBackground(palette().color(QPalette::Base), 0));
        grid->addWidget(present, channel, TemperatureCalibration::channelExtraColumn + 1);
        statusLabels << present;
    }
    // The comments are the next step of job 1, after the broadcast record.
    addReadStep([this] { return readComments(); });

    Block present(tr("Sensor Status"), SensorOps::readSensorStatus);
    for (int channel = 0; channel < channels; ++channel)
        present.cell(0, channel, presentTemperature(channel).shownAs(EditorKind::Label));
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
        types.caption(channel / 2, 2 * (channel % 2), tr("Channel %1:").arg(channel + 1))
            .cell(channel / 2, 2 * (channel % 2) + 1, Field::u8(channel).choices(kinds).shownAs(EditorKind::Combo));
    }
    sensorTypes = &addBlock(types);
}

void GeneralTemplate50::setDlgChanged()
{
    const bool comments = commentsSupported(deviceState());
    for (ThreadLineEdit *field : qAsConst(commentFields))
        field->setVisible(comments);
}

void GeneralTemplate50::clearFields()
{
    GeneralPage::clearFields();
    commentsRead = false;
    for (ThreadLineEdit *field : qAsConst(commentFields))
        field->QLineEdit::clear();
}

void GeneralTemplate50::captureInputs(int job)
{
    GeneralPage::captureInputs(job);
    if (job != 4)
        return;
    pendingComments.clear();
    commentCount.encode(pendingComments, channels);
    for (int channel = 0; channel < channels; ++channel)
        channelComment(channel).encode(pendingComments, commentFields[channel]->text());
}

bool GeneralTemplate50::readComments()
{
    if (!commentsSupported(target().state()))
        return true;
    BusReply reply = call(SensorOps::readCalibrationComments);
    reply.need(commentCount.end());
    if (!check(reply, SensorOps::readCalibrationComments))
        return false;
    // Fewer than four: nothing to show, and nothing the save may write back.
    if (commentCount.decode(reply.content()).toInt() < channels)
        return true;
    if (!reply.need(commentRecordLength)) {
        check(reply, SensorOps::readCalibrationComments);
        return false;
    }
    for (int channel = 0; channel < channels; ++channel)
        commentFields[channel]->setText(channelComment(channel).decode(reply.content()).toString());
    commentsRead = true;
    return true;
}

bool GeneralTemplate50::saveComments()
{
    // Comments that were never read are not written over.
    if (!commentsSupported(target().state()) || !commentsRead)
        return true;
    return check(call(SensorOps::writeCalibrationComments, pendingComments), SensorOps::writeCalibrationComments);
}
