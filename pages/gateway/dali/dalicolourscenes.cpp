#include "dalicolourscenes.h"

#include "broadcastsocket.h"
#include "threadwidgets.h"
#include "usermark.h"
#include "userprompt.h"
#include "utilities.h"

#include <QColorDialog>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace Dali::Records;

namespace {

QByteArray mirekBytes(int mirek)
{
    QByteArray bytes;
    bytes.append(char(mirek >> 8)).append(char(mirek & 0xFF));
    return bytes;
}

ThreadLineEdit *rangeEdit(QWidget *parent)
{
    auto *edit = new ThreadLineEdit(parent);
    edit->setEnabled(false);
    edit->QLineEdit::setPalette(textPaletteForBackground(parent->palette().color(QPalette::Base), 1));
    return edit;
}

} // namespace

DaliColourScenes::DaliColourScenes(DevicePage *frame, Colour kind, bool withComments, QWidget *parent)
    : DaliSceneSubPage(frame, parent)
    , colour(kind)
    , comments(withComments)
{
    auto *grid = new QGridLayout(this);
    auto *settings = new QGroupBox(tr("DT8"), this);
    auto *settingsGrid = new QGridLayout(settings);
    if (temperature()) {
        auto *range = new QGridLayout;
        sliderMinCT = new ThreadSlider(settings);
        sliderMaxCT = new ThreadSlider(settings);
        for (ThreadSlider *slider : {sliderMinCT, sliderMaxCT}) {
            slider->setOrientation(Qt::Horizontal);
            slider->QSlider::setRange(0, 100);
            slider->setTickPosition(QSlider::TicksBothSides);
            slider->setTickInterval(10);
            slider->setFocusPolicy(Qt::StrongFocus);
            // Moved once the channel's range was read.
            slider->QSlider::setEnabled(false);
            const auto moved = [this, slider] {
                if (userEdit())
                    rangeMoved(slider);
            };
            connect(slider, &QSlider::valueChanged, this, moved);
            // At the slider's end a key moves nothing, but the range is now
            // what the slider holds.
            UserMark::afterAction(slider, this, moved);
        }
        lineEditMinCT = rangeEdit(settings);
        lineEditMaxCT = rangeEdit(settings);
        lineEditPhysicalMinCT = rangeEdit(settings);
        lineEditPhysicalMaxCT = rangeEdit(settings);
        range->addWidget(new QLabel(tr("Mini CT:"), settings), 0, 0);
        range->addWidget(sliderMinCT, 0, 1);
        range->addWidget(lineEditMinCT, 0, 2);
        range->addWidget(new QLabel(tr("Physical Mini CT:"), settings), 0, 3);
        range->addWidget(lineEditPhysicalMinCT, 0, 4);
        range->addWidget(new QLabel(tr("Max CT:"), settings), 1, 0);
        range->addWidget(sliderMaxCT, 1, 1);
        range->addWidget(lineEditMaxCT, 1, 2);
        range->addWidget(new QLabel(tr("Physical Max CT:"), settings), 1, 3);
        range->addWidget(lineEditPhysicalMaxCT, 1, 4);
        range->setRowStretch(2, 1);
        settingsGrid->addLayout(range, 0, 0, 1, 3);
    }
    const QString titles[] = {tr("Power On"), tr("System Failure"), tr("Channel Test")};
    Values *boxes[] = {&powerOn, &systemFailure, &channelTest};
    for (int i = 0; i < 3; ++i) {
        auto *box = new QGroupBox(titles[i], settings);
        auto *boxGrid = new QGridLayout(box);
        buildValues(*boxes[i], box, boxGrid, 0, false);
        boxGrid->setRowStretch(2, 1);
        settingsGrid->addWidget(box, 1, i);
        if (i == 2) {
            auto *send = new QPushButton(tr("Send"), box);
            boxGrid->addWidget(send, 0, 7, Qt::AlignRight);
            connect(send, &QPushButton::clicked, this, &DaliColourScenes::pushButtonSend_clicked);
        }
    }
    settingsGrid->setRowStretch(2, 1);

    auto *scenesBox = new QGroupBox(tr("Scene"), this);
    auto *scenesGrid = new QGridLayout(scenesBox);
    for (int i = 0; i < Dali::scenes; ++i) {
        auto *box = new QGroupBox(QString::asprintf("Scene-%02d", i + 1), scenesBox);
        auto *boxGrid = new QGridLayout(box);
        int row = 0;
        if (comments) {
            auto *edit = new ThreadLineEdit(box);
            Dali::capComment(edit);
            lineEditComment[size_t(i)] = edit;
            boxGrid->addWidget(new QLabel(tr("Comment:"), box), 0, 0);
            boxGrid->addWidget(edit, 0, 1, 1, 2);
            row = 1;
        }
        buildValues(scene[size_t(i)], box, boxGrid, row, true);
        boxGrid->setColumnStretch(1, 1);
        scenesGrid->addWidget(box, i % 4, i / 4);
    }
    scenesGrid->setRowStretch(4, 1);
    grid->addWidget(settings, 0, 0);
    grid->addWidget(scenesBox, 1, 0);
    grid->setRowStretch(1, 1);
    for (Values *values : allValues())
        connectValues(*values);
    if (comments)
        holdComments(lineEditComment);
}

QVector<DaliColourScenes::Values *> DaliColourScenes::allValues()
{
    QVector<Values *> all{&powerOn, &systemFailure, &channelTest};
    for (Values &values : scene)
        all << &values;
    return all;
}

void DaliColourScenes::buildValues(Values &values, QWidget *box, QGridLayout *grid, int row, bool remembers)
{
    values.level.remembers = remembers;
    values.level.percentOnWire = !temperature();
    values.level.build(box, grid, row, 0);
    if (temperature()) {
        values.temperature.remembers = remembers;
        values.temperature.range = [this] { return qMakePair(minimumKelvin, maximumKelvin); };
        values.temperature.build(box, grid, row + 1, 0);
    } else {
        values.rgbw.remembers = remembers;
        values.rgbw.build(box, grid, row + 1, 0);
        values.rgbw.swatch->installEventFilter(this);
    }
}

std::array<DaliRows::Row *, 2> DaliColourScenes::rowsOf(Values &values) const
{
    return {&values.level, temperature() ? static_cast<DaliRows::Row *>(&values.temperature)
                                         : static_cast<DaliRows::Row *>(&values.rgbw)};
}

void DaliColourScenes::connectValues(Values &values)
{
    const std::array<DaliRows::Row *, 2> rows = rowsOf(values);
    for (int i = 0; i < 2; ++i) {
        connect(rows[i]->box, &QCheckBox::toggled, this, [this, &values, i](bool checked) {
            if (!userEdit())
                return;
            if (i == 0)
                values.level.toggled(checked);
            else if (temperature())
                values.temperature.toggled(checked);
            else
                values.rgbw.toggled(checked);
        });
        const auto moved = [this, &values, i](int value) {
            if (!userEdit())
                return;
            if (i == 0)
                values.level.moved(value);
            else if (temperature())
                values.temperature.moved(value);
            else
                values.rgbw.moved(value);
        };
        connect(rows[i]->slider, &QSlider::valueChanged, this, moved);
        // A key or a wheel turn at the slider's end moves nothing, but the
        // row is now what the slider holds.
        ThreadSlider *slider = rows[i]->slider;
        UserMark::afterAction(slider, this, [moved, slider] { moved(slider->value()); });
    }
}

QVector<QWidget *> DaliColourScenes::pickers() const
{
    QVector<QWidget *> swatches;
    if (temperature())
        return swatches;
    for (const Values *values : {&powerOn, &systemFailure, &channelTest})
        swatches << values->rgbw.swatch;
    for (const Values &values : scene)
        swatches << values.rgbw.swatch;
    return swatches;
}

bool DaliColourScenes::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && userEdit()) {
        for (Values *values : allValues()) {
            if (watched == values->rgbw.swatch && values->rgbw.box->isChecked()) {
                const QColor chosen =
                    UserPrompt::colour(values->rgbw.swatch->palette().color(QPalette::Window), this, QString());
                if (chosen.isValid())
                    values->rgbw.picked(chosen);
            }
        }
    }
    return DaliSceneSubPage::eventFilter(watched, event);
}

int DaliColourScenes::channelKindOfPage() const
{
    return temperature() ? Dali::kindColourTemperature : Dali::kindRgbw;
}

int DaliColourScenes::colourTypeOfPage() const
{
    return temperature() ? Dali::colourTemperatureType : Dali::rgbwType;
}

bool DaliColourScenes::colourChannel() const
{
    return channelKind == channelKindOfPage() && colourType == colourTypeOfPage();
}

void DaliColourScenes::clearScenes()
{
    channelKind = 0;
    colourType = 0;
    rawMinimum = rawMaximum = -1;
    minimumTouched = maximumTouched = false;
    sceneComments.clear();
    clearComments();
    for (QByteArray &record : readRecords)
        record.clear();
    if (temperature()) {
        minimumKelvin = 2700;
        maximumKelvin = 6500;
        const QSignalBlocker quietMin(sliderMinCT);
        const QSignalBlocker quietMax(sliderMaxCT);
        // No range until the channel's is read: the sliders wait for it.
        sliderMinCT->QSlider::setValue(0);
        sliderMaxCT->QSlider::setValue(100);
        sliderMinCT->QSlider::setEnabled(false);
        sliderMaxCT->QSlider::setEnabled(false);
        lineEditMinCT->QLineEdit::setText(QString());
        lineEditMaxCT->QLineEdit::setText(QString());
        lineEditPhysicalMinCT->QLineEdit::setText(QString());
        lineEditPhysicalMaxCT->QLineEdit::setText(QString());
    }
    for (Values *values : allValues()) {
        values->level.clear();
        if (temperature())
            values->temperature.clear();
        else
            values->rgbw.clear();
        // Nothing shown until read: "MASK" is a value the read gives.
        for (DaliRows::Row *row : rowsOf(*values))
            row->edit->QLineEdit::setText(QString());
    }
    for (ThreadLineEdit *edit : lineEditComment) {
        if (edit)
            edit->QLineEdit::setText(QString());
    }
}

void DaliColourScenes::showRange(int minimumMirek, int maximumMirek)
{
    rawMinimum = minimumMirek;
    rawMaximum = maximumMirek;
    // A mirek above 10000 is said as the kelvin it names, below the
    // slider's reach; its bytes go back as read.
    if (minimumMirek != 0) {
        minimumKelvin = Dali::kelvinFromMirek(minimumMirek);
        lineEditMinCT->setText(Dali::kelvinText(minimumMirek));
        sliderMinCT->setValue(qBound(0, DaliRows::rangePosition(minimumKelvin), 100));
    }
    if (maximumMirek != 0) {
        maximumKelvin = Dali::kelvinFromMirek(maximumMirek);
        lineEditMaxCT->setText(Dali::kelvinText(maximumMirek));
        sliderMaxCT->setValue(qBound(0, DaliRows::rangePosition(maximumKelvin), 100));
    }
}

void DaliColourScenes::showColour(Values &values, const QByteArray &record, int at)
{
    if (temperature())
        values.temperature.show(Field::u16be(at).decode(record).toInt());
    else
        values.rgbw.show(record.mid(at, 4));
}

void DaliColourScenes::unavailable(Values &values)
{
    if (temperature()) {
        values.temperature.makeUnavailable();
        values.temperature.raw = 0xFFFF;
    } else {
        values.rgbw.makeUnavailable();
    }
}

bool DaliColourScenes::prepareRead(const QByteArray &information)
{
    channelKind = infoKind.decode(information).toInt();
    colourType = infoColourType.decode(information).toInt();
    const int needed = temperature() ? infoFailureMirek.end() : infoRgbwFailure + 4;
    // A colour channel's information is its range and settings too: one
    // that stops short of them is no whole record.
    if (colourChannel() && information.size() < needed)
        return false;
    if (colourChannel()) {
        if (temperature()) {
            sliderMinCT->setEnabled(true);
            sliderMaxCT->setEnabled(true);
            const int physicalMinimum = infoPhysicalMinimumMirek.decode(information).toInt();
            const int physicalMaximum = infoPhysicalMaximumMirek.decode(information).toInt();
            if (physicalMinimum != 0)
                lineEditPhysicalMinCT->setText(Dali::kelvinText(physicalMinimum));
            if (physicalMaximum != 0)
                lineEditPhysicalMaxCT->setText(Dali::kelvinText(physicalMaximum));
            showRange(infoMinimumMirek.decode(information).toInt(), infoMaximumMirek.decode(information).toInt());
            powerOn.level.show(infoPowerOnLevel.decode(information).toInt());
            showColour(powerOn, information, infoPowerOnMirek.offset());
            systemFailure.level.show(infoFailureLevel.decode(information).toInt());
            showColour(systemFailure, information, infoFailureMirek.offset());
        } else {
            powerOn.level.show(infoRgbwPowerOnLevel.decode(information).toInt());
            showColour(powerOn, information, infoRgbwPowerOn);
            systemFailure.level.show(infoRgbwFailureLevel.decode(information).toInt());
            showColour(systemFailure, information, infoRgbwFailure);
        }
        return true;
    }
    if (temperature()) {
        sliderMinCT->setEnabled(false);
        sliderMaxCT->setEnabled(false);
    }
    for (Values *values : {&powerOn, &systemFailure}) {
        values->level.makeUnavailable();
        values->level.raw = Dali::noValue;
        unavailable(*values);
    }
    return true;
}

bool DaliColourScenes::readScenes(int channel)
{
    sceneComments.clear();
    const BusReply state = page->call(Dali::Ops::readChannelState, QByteArray(1, char(channel)));
    if (!state.ok())
        return false;
    const QByteArray &current = state.content();
    const bool colourNow = stateKind.decode(current).toInt() == channelKindOfPage()
        && stateColourType.decode(current).toInt() == colourTypeOfPage();
    // The setting of a colour channel carries its colour: without it the
    // record is short.
    if (colourNow && current.size() < (temperature() ? stateMirek.end() : stateRgbw(3).end()))
        return false;
    channelTest.level.show(stateLevel.decode(current).toInt());
    if (colourNow)
        showColour(channelTest, current, stateMirek.offset());
    else
        unavailable(channelTest);

    BusOperation blocks = Dali::Ops::readColourScenes;
    blocks.tries = 3;
    for (int block = 0; block < 4; ++block) {
        QByteArray request;
        request.append(char(channel)).append(char(block));
        const BusReply reply = page->call(blocks, request);
        if (!reply.ok())
            return false;
        if (blockKind.decode(reply.content()).toInt() != channelKindOfPage())
            continue;
        for (int k = 0; k < scenesPerBlock; ++k) {
            const int s = block * scenesPerBlock + k;
            const QByteArray record = reply.content().mid(blockRecords + k * sceneRecordBytes, sceneRecordBytes);
            Values &values = scene[size_t(s)];
            const int type = recordType.decode(record).toInt();
            readRecords[size_t(s)] = record;
            if (type == colourTypeOfPage() || type == Dali::noValue) {
                values.level.show(recordLevel.decode(record).toInt());
                if (type == Dali::noValue)
                    unavailable(values);
                else
                    showColour(values, record, recordMirek.offset());
            } else {
                values.level.makeUnavailable();
                unavailable(values);
            }
        }
    }
    return !comments || readSceneComments(lineEditComment);
}

QByteArray DaliColourScenes::colourBytes(const Values &values) const
{
    return temperature() ? mirekBytes(values.temperature.mirek()) : values.rgbw.bytes();
}

int DaliColourScenes::rangeMirek(bool maximum) const
{
    const int raw = maximum ? rawMaximum : rawMinimum;
    // Each end the user left goes back as read, whichever the user moved.
    if (!(maximum ? maximumTouched : minimumTouched) && raw >= 0)
        return raw;
    const int kelvin = maximum ? maximumKelvin : minimumKelvin;
    return kelvin > 0 ? Dali::mirekFromKelvin(kelvin) : (raw >= 0 ? raw : 0xFFFF);
}

QByteArray DaliColourScenes::settingBytes() const
{
    if (!colourChannel())
        return QByteArray(10, char(Dali::noValue));
    QByteArray bytes;
    if (temperature())
        bytes += mirekBytes(rangeMirek(false)) + mirekBytes(rangeMirek(true));
    for (const Values *values : {&powerOn, &systemFailure})
        bytes += char(values->level.byte()) + colourBytes(*values);
    return bytes;
}

QByteArray DaliColourScenes::sceneRecord(int s) const
{
    const Values &values = scene[size_t(s)];
    const bool edited = values.level.touched || values.temperature.touched || values.rgbw.touched;
    if (!edited && readRecords[size_t(s)].size() == sceneRecordBytes)
        return readRecords[size_t(s)];
    QByteArray record(1, char(colourType));
    if (colourType == colourTypeOfPage() || colourType == Dali::noValue)
        record += char(values.level.byte()) + colourBytes(values);
    return record.leftJustified(sceneRecordBytes, '\0');
}

void DaliColourScenes::captureSave()
{
    inputs.settings = settingBytes();
    inputs.records.clear();
    for (int s = 0; s < Dali::scenes; ++s)
        inputs.records += sceneRecord(s);
    const bool colourTest = channelKind == channelKindOfPage() && colourType == colourTypeOfPage();
    inputs.test.clear();
    inputs.test.append(char(channelTest.level.byte())).append(char(channelKind)).append(char(colourType));
    inputs.test += colourTest ? colourBytes(channelTest) : QByteArray(temperature() ? 2 : 4, char(Dali::noValue));
    captureComments(lineEditComment);
}

bool DaliColourScenes::saveScenes(int channel)
{
    if (comments && commentsRefused())
        return false;
    QByteArray settings;
    settings.append(char(channel)).append(char(channelKind)).append(char(colourType));
    if (!page->call(Dali::Ops::writeChannelInformation, settings + inputs.settings).ok())
        return false;
    for (int block = 0; block < 4; ++block) {
        QByteArray content;
        content.append(char(channel)).append(char(block)).append(char(channelKind));
        content += inputs.records.mid(block * scenesPerBlock * sceneRecordBytes, scenesPerBlock * sceneRecordBytes);
        if (!page->call(Dali::Ops::writeColourScenes, content).ok())
            return false;
    }
    return !comments || saveSceneComments();
}

bool DaliColourScenes::saveChannelScene(int channel)
{
    return page->call(Dali::Ops::writeChannelState, char(channel) + inputs.test).ok();
}

void DaliColourScenes::rangeMoved(ThreadSlider *moved)
{
    int minimum = DaliRows::rangeKelvin(sliderMinCT->value());
    int maximum = DaliRows::rangeKelvin(sliderMaxCT->value());
    if (minimum + 99 >= maximum) {
        // The minimum stays at least 100 K below the maximum.
        if (moved == sliderMinCT)
            minimum = maximum - 100;
        else
            maximum = minimum + 100;
        const QSignalBlocker quiet(moved);
        moved->QSlider::setValue(DaliRows::rangePosition(moved == sliderMinCT ? minimum : maximum));
    }
    if (moved == sliderMinCT) {
        minimumTouched = true;
        minimumKelvin = minimum;
        lineEditMinCT->QLineEdit::setText(QString::number(minimum));
    } else {
        maximumTouched = true;
        maximumKelvin = maximum;
        lineEditMaxCT->QLineEdit::setText(QString::number(maximum));
    }
    for (Values *values : allValues())
        values->temperature.rangeChanged();
}

DaliSceneTemplate1::DaliSceneTemplate1(DevicePage *frame, QWidget *parent)
    : DaliColourScenes(frame, Colour::Temperature, false, parent)
{
}

DaliSceneTemplate3::DaliSceneTemplate3(DevicePage *frame, QWidget *parent)
    : DaliColourScenes(frame, Colour::Temperature, true, parent)
{
}

DaliSceneTemplate4::DaliSceneTemplate4(DevicePage *frame, QWidget *parent)
    : DaliColourScenes(frame, Colour::Rgbw, true, parent)
{
}
