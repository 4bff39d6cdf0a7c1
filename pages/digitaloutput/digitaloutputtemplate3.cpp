#include "digitaloutputoperations.h"
#include "digitaloutputtemplates.h"

#include <QGroupBox>

DigitalOutputTemplate3::DigitalOutputTemplate3(QWidget *parent)
    : DigitalOutputPage(declaration(), parent)
{
    setObjectName(QStringLiteral("DigitalOutputTemplate3"));
    // Two types know the contact type, from the firmware that names itself so.
    const QString marker = tr("SRK 3G SV");
    const Gate relaySetting = [marker](const DeviceState &device) {
        return (device.type == 0x8025 || device.type == 0x8053) && device.versionText.contains(marker);
    };
    Block &relay = addBlock(
        Block(tr("Relay On/Off Setting"), DigitalOutputOps::readRelayOnOff, DigitalOutputOps::writeRelayOnOff, 5)
            .field(QString(), Field::u8(0)
                                  .choices({{0, tr("NO(Normal Open,Factory Default)")}, {1, tr("NC(Normal Close)")}})
                                  .shownAs(EditorKind::Radio))
            .gate(relaySetting)
            .guard([this] { return tablesRead(); }));
    // Hidden until a firmware read shows it.
    relay.group()->hide();
}

DigitalOutputPage::Member DigitalOutputTemplate3::declaration()
{
    Member m;
    m.channels = 3;
    m.options = {ModeOption::none(), ModeOption::onOff(), ModeOption::curtain(tr("1Curtain/Light"), 4)};
    m.curtainSpinBoxes = 1;
    m.onOff = OnOffGroup::LightTable;
    m.autoRelease = Gates::firmwareAtLeastFor({0x8053}, 1.17f);
    m.diagram = 3;
    return m;
}
