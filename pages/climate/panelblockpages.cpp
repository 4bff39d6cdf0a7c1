#include "panelblockpages.h"

#include "threadwidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayoutItem>
#include <QVBoxLayout>

namespace {

// An ID of a device on the bus, 1 to 255.
Field busId(int offset)
{
    return Field::u8(offset).range(1, 255);
}

// [0x14] / [0x15, subnet, device] of the weather station; [0x4C] / [0x4D,
// enable, subnet, device] of the health sensor; the replies echo the
// sub-command and then say whether they took it.
const BusOperation readWeather{BusOperation::Reads, QStringLiteral("Get Weather Station Setting"), 0x2020, QByteArray(1, char(0x14)), 1, 0};
const BusOperation saveWeather{BusOperation::Writes, QStringLiteral("Save Weather Station Setting"), 0x2020, QByteArray(1, char(0x15)), 1,
                               0};
const BusOperation readHealth{BusOperation::Reads, QStringLiteral("Get Health Sensor Setting"), 0x2024, QByteArray(1, char(0x4C)), 1, 0};
const BusOperation saveHealth{BusOperation::Writes, QStringLiteral("Save Health Sensor Setting"), 0x2024, QByteArray(1, char(0x4D)), 1, 0};

// [0x58] -> echoed, status, the number of fans, two fan blocks; [0x59, 2,
// block 1, block 2] -> echoed, status.
const BusOperation readFans{BusOperation::Reads, QStringLiteral("Get Ceiling Fan Setting"), 0x2024, QByteArray(1, char(0x58)), 1, 0};
const BusOperation saveFans{BusOperation::Writes, QStringLiteral("Save Ceiling Fan Setting"), 0x2024, QByteArray(1, char(0x59)), 1, 0};
const Field fanCount = Field::u8(0);
constexpr int fanBlock = 7;
// Within a fan block: mode, subnet, device, channel NO, low, medium, high.
enum FanField { Mode, Subnet, Device, Channel, Low, Medium, High, FanFields };

Field fanField(int fan, int field)
{
    const int offset = 1 + fan * fanBlock + field;
    if (field == Mode)
        return Field::u8(offset).choices({{0, AppTemplate0::tr("Disable")},
                                          {1, AppTemplate0::tr("3 Channels")},
                                          {2, AppTemplate0::tr("1 Channel 3 Values")}});
    return Field::u8(offset);
}

} // namespace

BlockColumnPage::BlockColumnPage(QWidget *parent)
    : DevicePage(parent)
    , column(new QVBoxLayout)
{
    column->setSpacing(20);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(20);
    outer->addLayout(column, 1);
    outer->addStretch(1);
}

void BlockColumnPage::placeGroup(QGroupBox *group, Column)
{
    // Each group in turn; the column's end takes the free height.
    if (column->count() > 0)
        delete column->takeAt(column->count() - 1);
    column->addWidget(group);
    column->addStretch(1);
    group->show();
}

bool AppTemplate0::hasHealthSensor(const DeviceState &device)
{
    return device.type != 9010 || device.version >= 2.3f;
}

AppTemplate0::AppTemplate0(QWidget *parent)
    : BlockColumnPage(parent)
{
    nameTabPage("AppTemplate0");
    placeGroup(buildDeviceSelector(), LeftColumn);
    addBlock(Block(tr("Weather Station Setting"), readWeather, saveWeather, 2)
                 .field(tr("Subnet ID:"), busId(0))
                 .field(tr("Device ID:"), busId(1)));
    addBlock(Block(tr("Health Sensor Setting"), readHealth, saveHealth, 3)
                 .field(tr("Enable Health Sensor"), Field::flag(0))
                 .field(tr("Subnet ID:"), busId(1))
                 .field(tr("Device ID:"), busId(2))
                 .gate(hasHealthSensor));
    connect(this, &MyDialog::dlgChanged, this, &AppTemplate0::setDlgChanged);
}

CeilingFanTemplate0::CeilingFanTemplate0(QWidget *parent)
    : BlockColumnPage(parent)
{
    nameTabPage("CeilingFanTemplate0");
    placeGroup(buildDeviceSelector(), LeftColumn);
    Block block(tr("Ceiling Fan Setting"), readFans, saveFans, 2);
    const char *captions[] = {"Ceiling Fan Status:", "Subnet ID:", "Device ID:", "Channel NO:", "Low:", "Med:", "High:"};
    for (int fan = 0; fan < 2; ++fan) {
        const int column = fan * 2;
        block.caption(0, column, tr("Ceiling Fan %1").arg(fan + 1));
        for (int field = 0; field < FanFields; ++field) {
            block.caption(field + 1, column, tr(captions[field]));
            block.cell(field + 1, column + 1, fanField(fan, field));
        }
    }
    // Fewer than two fans is no setting this page can show.
    block.length(1 + 2 * fanBlock)
        .countChecked(0, 1, fanBlock)
        .refuseReadWhen(fanCount, [](const QVariant &count) { return count.toInt() < 2; })
        .onCapture([](QByteArray &record) { fanCount.encode(record, 2); });
    fans = &addBlock(block);
    for (int fan = 0; fan < 2; ++fan) {
        auto *status = fans->widgetAs<QComboBox>(fan * FanFields + Mode);
        connect(status, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, fan](int index) { showFanStatus(fan, index); });
        showFanStatus(fan, 0);
    }
    connect(this, &MyDialog::dlgChanged, this, &CeilingFanTemplate0::setDlgChanged);
}

void CeilingFanTemplate0::setDlgChanged()
{
    for (int fan = 0; fan < 2; ++fan)
        showFanStatus(fan, fans->widgetAs<QComboBox>(fan * FanFields + Mode)->currentIndex());
}

void CeilingFanTemplate0::showFanStatus(int fan, int index)
{
    if (index < 0)
        return;
    for (int field : {Subnet, Device, Low, Medium, High})
        fans->widget(fan * FanFields + field)->setEnabled(index != 0);
    // The channel NO is asked for only where one channel takes three values.
    QWidget *channel = fans->widget(fan * FanFields + Channel);
    channel->setVisible(index == 2);
    if (QLayoutItem *label = fans->grid()->itemAtPosition(Channel + 1, fan * 2))
        label->widget()->setVisible(index == 2);
}
