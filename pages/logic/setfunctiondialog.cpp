#include "setfunctiondialog.h"

#include "broadcastsocket.h"
#include "logicfields.h"
#include "logicoperations.h"
#include "queryhelpers.h"
#include "threadwidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

enum Job { ReadJob = 1, SaveJob = 2 };

const char *const thirteenInOne = "13 In 1 Sensors";

} // namespace

std::function<bool(int, float)> SetFunctionDialog::onlyFor(QVector<int> types)
{
    return [types](int type, float) { return types.contains(type); };
}

std::function<bool(int, float)> SetFunctionDialog::hiddenFor(QVector<int> types)
{
    return [types](int type, float) { return !types.contains(type); };
}

std::function<bool(int, float)> SetFunctionDialog::never()
{
    return [](int, float) { return false; };
}

SetFunctionDialog::SetFunctionDialog(const char *groupTitle, QVector<Item> items, int height, QWidget *parent,
                                     QVector<int> screenOrder)
    : MyDialog(parent)
    , list(std::move(items))
    , states(stateBytes, '\0')
    , statesRead(this, tr("Data have not been read yet,it can not be modified,Please read again!"))
{
    setWindowTitle(tr("Set Function"));
    setFixedSizeScaled(600, height);

    auto *general = new QGroupBox(tr("General"), this);
    auto *generalGrid = new QGridLayout(general);
    subnetValue = new ThreadLabel(this);
    deviceValue = new ThreadLabel(this);
    modelValue = new ThreadLabel(this);
    commentValue = new ThreadLabel(this);
    modelValue->setTextFormat(Qt::PlainText);
    commentValue->setTextFormat(Qt::PlainText);
    const std::pair<const char *, ThreadLabel *> values[] = {
        {"Subnet ID:", subnetValue}, {"Device ID:", deviceValue}, {"Model:", modelValue}, {"Comment:", commentValue}};
    for (int i = 0; i < 4; ++i) {
        LogicFields::contrast(values[i].second);
        const int row = i / 3;
        const int column = (i % 3) * 2;
        generalGrid->addWidget(new QLabel(tr(values[i].first), this), row, column);
        generalGrid->addWidget(values[i].second, row, column + 1);
    }
    generalGrid->setRowStretch(2, 1);

    auto *group = new QGroupBox(tr(groupTitle), this);
    auto *grid = new QGridLayout(group);
    if (screenOrder.isEmpty()) {
        for (int i = 0; i < list.size(); ++i)
            screenOrder << i;
    }
    boxes.resize(list.size());
    labels.resize(list.size());
    for (int place = 0; place < screenOrder.size(); ++place) {
        const int i = screenOrder.at(place);
        boxes[i] = new ThreadCheckBox(tr(list.at(i).text), this);
        labels[i] = new QLabel(QStringLiteral("Enable/Disable Switch(%1)").arg(list.at(i).number), this);
        grid->addWidget(boxes[i], (place / 3) * 2, place % 3);
        grid->addWidget(labels[i], (place / 3) * 2 + 1, place % 3);
    }
    grid->setRowStretch(((screenOrder.size() + 2) / 3) * 2, 1);
    statesRead.showIn(QVector<QWidget *>(boxes.begin(), boxes.end()));

    auto *buttons = new QHBoxLayout;
    auto *save = new QPushButton(tr("Save"), this);
    auto *exit = new QPushButton(tr("Exit"), this);
    buttons->addWidget(save);
    buttons->addWidget(exit);
    connect(save, &QPushButton::clicked, this, &SetFunctionDialog::pushButtonOk_clicked);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(general);
    layout->addWidget(group, 1);
    layout->addLayout(buttons);
}

SetFunctionDialog::~SetFunctionDialog()
{
    threadStop();
}

void SetFunctionDialog::setItemText(int index, const QString &text)
{
    if (index >= 0 && index < boxes.size())
        boxes.at(index)->setText(text);
}

void SetFunctionDialog::initDevice()
{
    subnetValue->setText(QString::number(subnetId));
    deviceValue->setText(QString::number(deviceId));
    modelValue->setText(model);
    QString remark;
    queryString(QStringLiteral("select remark from tbl_online where subnet_id=? and dev_id=?"),
                QStringLiteral("remark"), remark, {subnetId, deviceId});
    commentValue->setText(remark);
    prepareTexts();
    for (int i = 0; i < list.size(); ++i) {
        const bool shown = !list.at(i).shown || list.at(i).shown(deviceType, firmwareVersion);
        boxes.at(i)->setVisible(shown);
        labels.at(i)->setVisible(shown);
    }
    refresh();
}

void SetFunctionDialog::clearSensorStatus()
{
    states.fill('\0');
    for (ThreadCheckBox *box : qAsConst(boxes))
        box->setChecked(false);
}

void SetFunctionDialog::refresh()
{
    // Met by a job only from the Refresh menu, which is told why not.
    if (pressWaitsForJob(sender()))
        return;
    clearSensorStatus();
    statesRead.forget();
    setBusy(true);
    job = ReadJob;
    startThread(true);
}

void SetFunctionDialog::pushButtonOk_clicked()
{
    if (pressWaitsForJob(sender()) || statesRead.refusesSave())
        return;
    checkedAtStart.clear();
    for (ThreadCheckBox *box : qAsConst(boxes))
        checkedAtStart << box->isChecked();
    setBusy(true);
    job = SaveJob;
    startSave(true);
}

void SetFunctionDialog::run()
{
    if (job == ReadJob)
        readSensorStatus();
    else if (job == SaveJob)
        saveSwitches();
}

bool SetFunctionDialog::readSensorStatus()
{
    states.fill('\0');
    // The reply holds the state byte of every switch the device shows.
    int needed = 0;
    for (const Item &item : qAsConst(list)) {
        if (!item.shown || item.shown(deviceType, firmwareVersion))
            needed = qMax(needed, item.byte + 1);
    }
    const BusOperation read = LogicOps::readSensorStatus.replying(needed);
    const BusReply reply = callDevice(read, subnetId, deviceId);
    if (!reply.ok()) {
        if (reply.state() == BusReply::NoReply)
            emit signalsMessage(tr("Get Sensor Status (Time Out)!"), InfoFailure);
        else if (reply.state() != BusReply::Cancelled)
            emit signalsMessage(reply.message(read), InfoFailure);
        return false;
    }
    // More than there are functions is no answer of this device: ignored,
    // nothing counts as read.
    if (reply.content().size() > stateBytes)
        return true;
    states.replace(0, reply.content().size(), reply.content());
    for (int i = 0; i < list.size(); ++i)
        boxes.at(i)->setChecked(states.at(list.at(i).byte) != 0);
    statesRead.landed();
    return true;
}

void SetFunctionDialog::saveSwitches()
{
    for (int i = 0; i < list.size() && i < checkedAtStart.size(); ++i) {
        const int k = list.at(i).byte;
        const int wanted = checkedAtStart.at(i) ? 1 : 0;
        if (uchar(states.at(k)) == wanted)
            continue;
        const BusReply reply = callDevice(LogicOps::saveSensorSwitch, subnetId, deviceId,
                                          QByteArray(1, char(list.at(i).number)) + char(wanted));
        if (!reply.ok()) {
            if (!BroadcastSocket::stopRequested())
                emit signalsMessage(QStringLiteral("Save Sensor Status (Time Out)!"), InfoFailure);
            return;
        }
        states[k] = char(wanted);
    }
    emit signalsMessage(QStringLiteral("Success!"), InfoSuccess);
}

// The members.

namespace {
const auto digitalInputs12 = {32818, 32828, 32833, 32843, 32846, 32847};
}

SetFunctionTemplate0::SetFunctionTemplate0(QWidget *parent)
    : SetFunctionDialog(thirteenInOne,
                        {{"Digital Input 4", 254, 0, never()},
                         {"Digital Input 3", 253, 1, onlyFor({32828, 32846, 32847})},
                         {"Digital Input 2", 252, 2, onlyFor(digitalInputs12)},
                         {"Digital Input 1", 251, 3, onlyFor(digitalInputs12)},
                         {"Relay Status 3", 250, 4, onlyFor({32827, 32847})},
                         {"Relay Status 2", 249, 5, onlyFor({32818, 32827, 32833, 32843, 32847})},
                         {"Relay Status 1", 248, 6, onlyFor({32818, 32827, 32833, 32843, 32847})},
                         {"Flag B", 247, 7},
                         {"Flag A", 246, 8},
                         {"Time", 245, 9},
                         {"Week", 244, 10}},
                        400, parent)
{
}

SetFunctionTemplate1::SetFunctionTemplate1(QWidget *parent)
    : SetFunctionDialog(thirteenInOne,
                        {{"Motion Sensor", 255, 1},
                         {"Flag A", 254, 0},
                         {"LUX Meter", 253, 2},
                         {"Digital Input 2", 252, 4, onlyFor({32824})},
                         {"Digital Input 1", 251, 3, onlyFor({32824})},
                         {"Flag B", 250, 5},
                         {"Temperature", 248, 7},
                         {"Time", 244, 11},
                         {"Week", 243, 12}},
                        400, parent)
{
}

SetFunctionTemplate2::SetFunctionTemplate2(QWidget *parent)
    : SetFunctionDialog(thirteenInOne,
                        {{"Motion Sensor", 255, 1},
                         {"Flag A", 254, 0},
                         {"LUX Meter", 253, 2},
                         {"Flag B", 250, 5},
                         {"Relay 1", 249, 6, onlyFor({32834})},
                         {"Relay 2", 247, 8, onlyFor({32834})},
                         {"Time", 246, 9},
                         {"Date", 245, 10}},
                        400, parent)
{
}

SetFunctionTemplate3::SetFunctionTemplate3(QWidget *parent)
    : SetFunctionDialog(thirteenInOne,
                        {{"Motion Sensor", 255, 1},
                         {"Flag A", 254, 0},
                         {"LUX Meter", 253, 2},
                         {"Digital Input 2", 252, 3, hiddenFor({33076})},
                         {"Digital Input 1", 251, 4, hiddenFor({33076})},
                         {"Flag B", 250, 5},
                         {"CO", 249, 6},
                         {"Temperature", 248, 7},
                         {"Humidity", 247, 8},
                         {"Time", 246, 9},
                         {"Date", 245, 10},
                         {"Noise", 244, 11},
                         {"ECO2", 243, 12},
                         {"TVOC", 242, 13},
                         {"Digital Input 3", 241, 14, hiddenFor({33076})}},
                        450, parent)
{
}

SetFunctionTemplate4::SetFunctionTemplate4(QWidget *parent)
    : SetFunctionDialog(thirteenInOne,
                        {{"Motion Sensor", 255, 1},
                         {"Flag A", 254, 0},
                         {"LUX Meter", 253, 2},
                         {"Digital Input 2", 252, 3},
                         {"Digital Input 1", 251, 4},
                         {"Flag B", 250, 5}},
                        400, parent)
{
}

SetFunctionTemplate5::SetFunctionTemplate5(QWidget *parent)
    : SetFunctionDialog(thirteenInOne,
                        {{"Temperature1", 255, 0},
                         {"Temperature2", 254, 1},
                         {"Temperature3", 253, 2},
                         {"Temperature4", 252, 3},
                         {"Flag A", 251, 4},
                         {"Flag B", 250, 5},
                         {"Time Point", 249, 6},
                         {"Week", 248, 7},
                         {"Time", 247, 8},
                         {"Date", 246, 9}},
                        400, parent)
{
}

SetFunctionTemplate6::SetFunctionTemplate6(QWidget *parent)
    : SetFunctionDialog(thirteenInOne,
                        {{"Voltage1", 255, 0},
                         {"Voltage2", 254, 1},
                         {"Voltage3", 253, 2},
                         {"Voltage4", 252, 3},
                         {"Flag A", 251, 4},
                         {"Flag B", 250, 5},
                         {"Time Point", 249, 6},
                         {"Week", 248, 7},
                         {"Time", 247, 8},
                         {"Date", 246, 9}},
                        400, parent)
{
}

void SetFunctionTemplate6::prepareTexts()
{
    const QString base = currentInputs ? tr("Current%1") : tr("Voltage%1");
    for (int i = 0; i < 4; ++i)
        setItemText(i, base.arg(i + 1));
}

namespace {

// Its two digital inputs came with later firmware of three device types.
bool tenInOneInputs(int type, float version)
{
    return (type == 32944 && version >= 1.15f) || (type == 32954 && version >= 1.17f)
        || (type == 33071 && version >= 1.16f);
}

} // namespace

SetFunctionTemplate7::SetFunctionTemplate7(QWidget *parent)
    : SetFunctionDialog("10 In 1 Sensors",
                        {{"Motion Sensor", 255, 1},
                         {"Flag A", 254, 0},
                         {"LUX Meter", 253, 2},
                         {"Digital Input 2", 252, 4, tenInOneInputs},
                         {"Digital Input 1", 251, 3, tenInOneInputs},
                         {"Flag B", 250, 5},
                         {"Direction", 249, 6},
                         {"Temperature", 248, 7},
                         {"Humidity", 247, 8},
                         {"Time", 246, 9},
                         {"Date", 245, 10},
                         {"Noise", 244, 11},
                         {"Occupancy", 243, 12},
                         {"TVOC", 242, 13},
                         {"Amplitude", 241, 14}},
                        450, parent, {0, 1, 2, 5, 7, 9, 10, 12, 4, 3, 6, 8, 11, 13, 14})
{
}

SetFunctionTemplate8::SetFunctionTemplate8(QWidget *parent)
    : SetFunctionDialog(thirteenInOne,
                        {{"Temperature1", 255, 0},
                         {"Temperature2", 254, 1},
                         {"Temperature3", 253, 2},
                         {"Temperature4", 252, 3},
                         {"Flag A", 251, 4},
                         {"Flag B", 250, 5},
                         {"Time Point", 249, 6},
                         {"Week", 248, 7},
                         {"Time", 247, 8},
                         {"Date", 246, 9},
                         {"Temperature5", 245, 10},
                         {"Temperature6", 244, 11}},
                        400, parent)
{
}

SetFunctionTemplate9::SetFunctionTemplate9(QWidget *parent)
    : SetFunctionDialog(thirteenInOne,
                        {{"Digital Input 4", 254, 0},
                         {"Digital Input 3", 253, 1},
                         {"Digital Input 2", 252, 2},
                         {"Digital Input 1", 251, 3},
                         {"Flag B", 247, 7},
                         {"Flag A", 246, 8},
                         {"Time", 245, 9},
                         {"Week", 244, 10},
                         {"Digital Input 5", 243, 11},
                         {"Digital Input 6", 242, 12}},
                        400, parent)
{
}

SetFunctionTemplate10::SetFunctionTemplate10(QWidget *parent)
    : SetFunctionDialog(thirteenInOne,
                        {{"Motion Sensor", 255, 1},
                         {"Flag A", 254, 0},
                         {"LUX Meter", 253, 2},
                         {"Digital Input 2", 252, 3},
                         {"Digital Input 1", 251, 4},
                         {"Flag B", 250, 5},
                         {"Temperature", 248, 7},
                         {"Humidity", 247, 8},
                         {"Time", 246, 9},
                         {"Date", 245, 10},
                         {"Gas 1", 244, 11},
                         {"Gas 2", 243, 12},
                         {"Digital Input 3", 241, 14}},
                        450, parent)
{
}
