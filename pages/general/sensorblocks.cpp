#include "sensorblocks.h"

#include "broadcastsocket.h"
#include "devicepage.h"
#include "sensoroperations.h"
#include "sliderreadout.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "utilities.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The records of the blocks, as the device keeps them.
// The measured temperature, after the echoed 0x00.
const Field measuredTemperature = Field::s8(0);
// The compensation travels + 8; a read may bring any byte (-8 to 247).
const Field readCompensation = Field::u8(0).plus(-8).range(-8, 247);
const Field savedCompensation = Field::u8(0).plus(-8).range(-8, 8);
// The display unit the compensation save carries: 0 °C, 1 °F.
const Field displayUnit = Field::u8(1);
// The room brightness, high byte first: after the two bytes the long
// reply does not use, or alone in the short one.
const Field roomBrightness = Field::u16be(2);
const Field roomBrightnessShort = Field::u16be(0);
const Field calibrationPercent = Field::u8(0);
const Field sensitivityValue = Field::u8(0);
const Field motionSwitch = Field::flag(0);

QFont bigFont(const QWidget *widget)
{
    QFont font = widget->font();
    font.setPointSize(40);
    font.setWeight(QFont::Bold);
    return font;
}

QPalette valuePalette(const QWidget *widget)
{
    return textPaletteForBackground(widget->palette().color(QPalette::Base), 0);
}

ThreadSlider *newCalibrationSlider(QWidget *parent, int minimum, int maximum)
{
    auto *slider = new ThreadSlider(Qt::Horizontal, parent);
    slider->setFocusPolicy(Qt::StrongFocus);
    slider->setTickPosition(QSlider::TicksBothSides);
    slider->setTickInterval(1);
    slider->setSingleStep(1);
    slider->QSlider::setRange(minimum, maximum);
    slider->QSlider::setValue(minimum);
    return slider;
}

} // namespace

// ---- SensorBlock

SensorBlock::SensorBlock(DevicePage *page, const QString &title)
    : QObject(page)
    , page(page)
    , box(new ThreadGroupBox(title, page))
    , grid(new QGridLayout(box))
{
}

DeviceState SensorBlock::device() const
{
    return page->deviceState();
}

void SensorBlock::requestSave(int job)
{
    // The block's Save, pressed during a job, is pressed again after it.
    page->requestSaveOfRead(readOk, job, sender());
}

void SensorBlock::bindValue(int index, QWidget *editor)
{
    if (held.size() <= index)
        held.resize(index + 1);
    held[index].bind(editor);
}

void SensorBlock::keep(int index, const QByteArray &raw)
{
    if (arrived.size() <= index)
        arrived.resize(index + 1);
    arrived[index] = raw;
    settling = true;
}

void SensorBlock::settle()
{
    if (sentPending) {
        for (int i = 0; i < held.size() && i < pendingBytes.size(); ++i) {
            if (!pendingBytes.at(i).isEmpty())
                held[i].saved(pendingBytes.at(i), pendingSerials.value(i));
        }
        sentPending = false;
    }
    if (!settling)
        return;
    for (int i = 0; i < held.size() && i < arrived.size(); ++i) {
        if (!arrived.at(i).isEmpty())
            held[i].read(arrived.at(i));
    }
    arrived.clear();
    settling = false;
}

QByteArray SensorBlock::bytesFor(int index, const QByteArray &chosen)
{
    if (pendingBytes.size() <= index) {
        pendingBytes.resize(index + 1);
        pendingSerials.resize(index + 1);
    }
    const HeldValue value = index < held.size() ? held.at(index) : HeldValue();
    pendingBytes[index] = readOk && !settling ? value.out(chosen) : chosen;
    pendingSerials[index] = value.serial();
    return pendingBytes.at(index);
}

void SensorBlock::keepSent()
{
    // Taken on the GUI thread once the job's shows have landed (settle).
    sentPending = true;
}

bool SensorBlock::readFailed()
{
    readOk = false;
    QMetaObject::invokeMethod(this, [this] { clear(); }, Qt::QueuedConnection);
    return false;
}

void SensorBlock::forgetKept()
{
    for (HeldValue &value : held)
        value.clear();
    arrived.clear();
    pendingBytes.clear();
    pendingSerials.clear();
    settling = false;
    sentPending = false;
}

// ---- TemperatureBlock

TemperatureBlock::TemperatureBlock(DevicePage *page, TemperatureForm shape)
    : SensorBlock(page, tr("Temperature"))
    , form(std::move(shape))
{
    value = new ThreadLabel(box);
    unit = new ThreadLabel(tr("°C"), box);
    value->setFont(bigFont(box));
    unit->setFont(bigFont(box));
    auto *shown = new QHBoxLayout;
    shown->addWidget(value);
    shown->addWidget(unit);
    shown->addStretch(1);
    grid->addLayout(shown, 0, 0);

    celsius = new ThreadRadioButton(tr("°C"), box);
    fahrenheit = new ThreadRadioButton(tr("°F"), box);
    auto *units = new QButtonGroup(box);
    units->addButton(celsius, 0);
    units->addButton(fahrenheit, 1);
    celsius->setChecked(true);
    auto *unitColumn = new QVBoxLayout;
    unitColumn->addWidget(celsius);
    unitColumn->addWidget(fahrenheit);
    grid->addLayout(unitColumn, 0, 1);

    auto *buttons = new QVBoxLayout;
    reader = new QPushButton(tr("Read"), box);
    buttons->addWidget(reader, 0, Qt::AlignRight);
    if (form.saveJob) {
        saver = new QPushButton(tr("Save"), box);
        buttons->addWidget(saver, 0, Qt::AlignRight);
    }
    grid->addLayout(buttons, 0, 2, Qt::AlignRight);

    if (form.saveJob) {
        auto *row = new QHBoxLayout;
        slider = newCalibrationSlider(box, -8, 8);
        slider->QSlider::setValue(0);
        sliderValue = new ThreadLabel(box);
        sliderValue->QLabel::setPalette(valuePalette(box));
        row->addWidget(new QLabel(tr("Calibration:"), box));
        row->addWidget(slider, 1);
        row->addWidget(sliderValue);
        grid->addLayout(row, 1, 0, 1, 3);
        readout = new SliderReadout(slider, sliderValue, [](int moved) { return QString::number(moved); });
        connect(saver, &QPushButton::clicked, this, [this] { requestSave(form.saveJob); });
        bindValue(0, slider);
    }
    grid->setColumnStretch(0, 1);

    connect(reader, &QPushButton::clicked, this, [this] { this->page->startJob(form.readJob); });
    // The unit chooses how the value is read.
    this->page->declareSelector(
        units, [this] { return this->page->jobEndedWell(form.readJob); }, [this](int) { unitClicked(); });
}

QRadioButton *TemperatureBlock::celsiusButton() const
{
    return celsius;
}

QRadioButton *TemperatureBlock::fahrenheitButton() const
{
    return fahrenheit;
}

void TemperatureBlock::unitClicked()
{
    // The label follows at once; the value only with the next read.
    unit->QLabel::setText(celsius->isChecked() ? tr("°C") : tr("°F"));
    page->startJob(form.readJob);
}

bool TemperatureBlock::statusForm(int type) const
{
    return form.statusFormTypes.contains(type);
}

QVector<QPair<int, SensorBlock::Job>> TemperatureBlock::jobs()
{
    QVector<QPair<int, Job>> list{{form.readJob, [this] { read(); }}};
    if (form.saveJob)
        list.append({form.saveJob, [this] { save(); }});
    return list;
}

void TemperatureBlock::capture(int job)
{
    inFahrenheit = fahrenheit->isChecked();
    if (job != form.saveJob || !slider)
        return;
    pendingStatusForm = statusForm(device().type);
    QByteArray chosen;
    savedCompensation.encode(chosen, slider->value());
    pendingRecord = bytesFor(0, chosen);
    if (!pendingStatusForm)
        displayUnit.encode(pendingRecord, inFahrenheit ? 1 : 0);
}

bool TemperatureBlock::read()
{
    BusReply reply = page->call(SensorOps::readTemperature);
    if (!page->check(reply, SensorOps::readTemperature))
        return readFailed();
    const int celsiusValue = measuredTemperature.decode(reply.content()).toInt();
    value->setText(QString::number(inFahrenheit ? celsiusToFahrenheit(celsiusValue) : celsiusValue));
    if (!form.saveJob)
        return true;
    const bool withStatus = statusForm(page->target().deviceType);
    const BusOperation &operation = withStatus ? SensorOps::readCompensationWithStatus : SensorOps::readCompensation;
    reply = page->call(operation);
    if (!page->check(reply, operation)) {
        // The temperature read well stays shown; the calibration is not the device's.
        readOk = false;
        QMetaObject::invokeMethod(this, [this] { emptyCalibration(); }, Qt::QueuedConnection);
        return false;
    }
    const int compensation = readCompensation.decode(reply.content()).toInt();
    keep(0, reply.content().left(readCompensation.end()));
    // The slider keeps itself within its range; the label shows what came.
    readout->showRead(compensation);
    slider->setEnabled(true);
    readOk = true;
    return true;
}

void TemperatureBlock::save()
{
    const BusOperation &operation =
        pendingStatusForm ? SensorOps::writeCompensationAlone : SensorOps::writeCompensation;
    if (!page->check(page->call(operation, pendingRecord), operation))
        return;
    keepSent();
    page->report(QStringLiteral("Success!"), InfoSuccess);
}

void TemperatureBlock::clear()
{
    readOk = false;
    value->QLabel::setText(QString());
    emptyCalibration();
}

void TemperatureBlock::emptyCalibration()
{
    forgetKept();
    if (slider) {
        slider->QSlider::setValue(slider->minimum());
        // A slider always shows a value: it takes none until a read fills
        // it, and the number beside it shows none.
        sliderValue->QLabel::setText(QString());
        slider->QSlider::setEnabled(false);
    }
}

// ---- BrightnessBlock

BrightnessBlock::BrightnessBlock(DevicePage *page, BrightnessForm shape)
    : SensorBlock(page, tr("Brightness"))
    , form(std::move(shape))
{
    room = new ThreadLabel(box);
    room->setFont(bigFont(box));
    saver = new QPushButton(tr("Save"), box);
    slider = newCalibrationSlider(box, 50, 150);
    sliderValue = new ThreadLabel(box);
    sliderValue->QLabel::setPalette(valuePalette(box));
    grid->addWidget(room, 0, 0, 1, 2);
    grid->addWidget(saver, 0, 3, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(new QLabel(tr("Calibration:"), box), 1, 0);
    grid->addWidget(slider, 1, 1);
    grid->addWidget(sliderValue, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    readout = new SliderReadout(slider, sliderValue, [](int moved) { return QStringLiteral("%1%").arg(moved); });
    bindValue(0, slider);
    connect(saver, &QPushButton::clicked, this, [this] {
        if (present(device()))
            requestSave(form.saveJob);
    });
}

void BrightnessBlock::adapt()
{
    box->setVisible(present(device()));
}

QVector<QPair<int, SensorBlock::Job>> BrightnessBlock::jobs()
{
    return {{form.saveJob, [this] { save(); }}};
}

void BrightnessBlock::capture(int job)
{
    if (job != form.saveJob)
        return;
    QByteArray chosen;
    calibrationPercent.encode(chosen, slider->value());
    pendingRecord = bytesFor(0, chosen);
}

bool BrightnessBlock::read()
{
    const DeviceState state = page->target().state();
    // Counted as done where the device has none.
    if (!present(state))
        return true;
    const bool shortRead = form.shortRoomRead && form.shortRoomRead(state);
    const BusOperation &roomOperation = shortRead ? SensorOps::readRoomBrightnessShort : SensorOps::readRoomBrightness;
    const Field &roomField = shortRead ? roomBrightnessShort : roomBrightness;
    BusReply reply = page->call(roomOperation);
    if (!page->check(reply, roomOperation))
        return false;
    room->setText(QString::number(roomField.decode(reply.content()).toInt()));

    BusOperation calibration = SensorOps::readCalibration;
    if (!form.calibrationTimeout.isEmpty())
        calibration.timeoutOverride = form.calibrationTimeout;
    reply = page->call(calibration);
    if (!page->check(reply, calibration))
        return false;
    const int percent = calibrationPercent.decode(reply.content()).toInt();
    keep(0, reply.content().left(calibrationPercent.end()));
    // The byte as it came, also past the slider's ends.
    readout->showRead(percent);
    slider->setEnabled(true);
    readOk = true;
    return true;
}

void BrightnessBlock::save()
{
    if (!page->check(page->call(SensorOps::writeCalibration, pendingRecord), SensorOps::writeCalibration))
        return;
    keepSent();
    page->report(QStringLiteral("Success!"), InfoSuccess);
}

void BrightnessBlock::clear()
{
    readOk = false;
    forgetKept();
    room->QLabel::setText(QString());
    slider->QSlider::setValue(slider->minimum());
    sliderValue->QLabel::setText(QStringLiteral("%1%").arg(slider->minimum()));
    // A slider always shows a value: it takes none until a read fills it.
    slider->QSlider::setEnabled(false);
}

// ---- MotionSensorBlock

MotionSensorBlock::MotionSensorBlock(DevicePage *page, MotionForm shape)
    : SensorBlock(page, tr("Motion Sensor"))
    , form(std::move(shape))
{
    ledOn = new ThreadCheckBox(tr("LED On When Motion Sensor Active"), box);
    saver = new QPushButton(tr("Save"), box);
    sensitivity = new ThreadLineEdit(box);
    auto *hint = new QLabel(QStringLiteral("(1~%1)").arg(form.highest), box);
    hint->setPalette(valuePalette(box));
    if (form.withoutSwitch) {
        ledOn->hide();
        grid->addWidget(new QLabel(tr("Sensitivity:"), box), 0, 0);
        grid->addWidget(sensitivity, 0, 1);
        grid->addWidget(hint, 0, 2);
        grid->addWidget(saver, 0, 3, Qt::AlignRight);
        grid->setRowStretch(1, 1);
    } else {
        grid->addWidget(ledOn, 0, 0, 1, 2);
        grid->addWidget(saver, 0, 3, Qt::AlignRight);
        grid->addWidget(new QLabel(tr("Sensitivity:"), box), 1, 0);
        grid->addWidget(sensitivity, 1, 1);
        grid->addWidget(hint, 1, 2);
        grid->setRowStretch(2, 1);
    }
    bindValue(0, ledOn);
    bindValue(1, sensitivity);
    // Held to 1 to highest: above it at once; when left, 0 or less (or no
    // number) becomes 1, so an inverted device is never sent highest + 1.
    connect(sensitivity, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.toInt() > form.highest)
            sensitivity->QLineEdit::setText(QString::number(form.highest));
    });
    connect(sensitivity, &QLineEdit::editingFinished, this, [this] {
        if (sensitivity->text().toInt() <= 0)
            sensitivity->QLineEdit::setText(QStringLiteral("1"));
    });
    connect(saver, &QPushButton::clicked, this, [this] {
        if (this->page->pressWaitsForJob(sender()) || this->page->saysNotRead(readOk))
            return;
        if (sensitivity->text().isEmpty()) {
            emit this->page->signalsMessage(tr("Please input sensitivity!"), InfoFailure);
            return;
        }
        requestSave(form.saveJob);
    });
}

void MotionSensorBlock::adapt()
{
    ledOn->setVisible(hasSwitch(device()));
}

QVector<QPair<int, SensorBlock::Job>> MotionSensorBlock::jobs()
{
    return {{form.saveJob, [this] { save(); }}};
}

void MotionSensorBlock::capture(int job)
{
    if (job != form.saveJob)
        return;
    const int shown = sensitivity->text().toInt();
    QByteArray chosen;
    motionSwitch.encode(chosen, ledOn->isChecked());
    pendingSwitch = bytesFor(0, chosen);
    chosen.clear();
    sensitivityValue.encode(chosen, (form.inverted ? form.highest + 1 - shown : shown) & 0xFF);
    pendingSensitivity = bytesFor(1, chosen);
}

bool MotionSensorBlock::readSensitivity()
{
    BusReply reply = page->call(SensorOps::readSensitivity);
    if (!page->check(reply, SensorOps::readSensitivity))
        return false;
    const int value = sensitivityValue.decode(reply.content()).toInt();
    keep(1, reply.content().left(sensitivityValue.end()));
    sensitivity->setText(QString::number(form.inverted ? form.highest + 1 - value : value));
    return true;
}

bool MotionSensorBlock::readSwitch()
{
    if (!hasSwitch(page->target().state()))
        return true;
    BusReply reply = page->call(SensorOps::readMotionSwitch);
    if (!page->check(reply, SensorOps::readMotionSwitch))
        return false;
    keep(0, reply.content().left(motionSwitch.end()));
    ledOn->setChecked(motionSwitch.decode(reply.content()).toBool());
    return true;
}

bool MotionSensorBlock::read()
{
    const bool done = form.switchFirst ? readSwitch() && readSensitivity() : readSensitivity() && readSwitch();
    if (done)
        readOk = true;
    return done;
}

bool MotionSensorBlock::saveSensitivity()
{
    return page->check(page->call(SensorOps::writeSensitivity, pendingSensitivity), SensorOps::writeSensitivity);
}

bool MotionSensorBlock::saveSwitch()
{
    return !hasSwitch(page->target().state())
        || page->check(page->call(SensorOps::writeMotionSwitch, pendingSwitch), SensorOps::writeMotionSwitch);
}

void MotionSensorBlock::save()
{
    // A refused first record stops the save before the second is sent; after
    // a Stop that one is named as not sent with the first.
    const bool switchFirst = form.switchFirst;
    if (!(switchFirst ? saveSwitch() : saveSensitivity())) {
        if (BroadcastSocket::stopRequested() && (switchFirst || hasSwitch(page->target().state())))
            page->noteNotSent(switchFirst ? SensorOps::writeSensitivity.name : SensorOps::writeMotionSwitch.name);
        return;
    }
    if (!(switchFirst ? saveSensitivity() : saveSwitch()))
        return;
    keepSent();
    page->report(QStringLiteral("Success!"), InfoSuccess);
}

QVector<QWidget *> MotionSensorBlock::editors() const
{
    return {ledOn, sensitivity};
}

void MotionSensorBlock::clear()
{
    readOk = false;
    forgetKept();
    ledOn->QCheckBox::setChecked(false);
    sensitivity->QLineEdit::setText(QString());
}
