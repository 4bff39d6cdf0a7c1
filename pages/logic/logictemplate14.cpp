#include "logictemplate14.h"

#include "logicparts.h"
#include "logicreadingitems.h"
#include "setfunctiondialog.h"

namespace {

LogicPage::Declaration multiSensor()
{
    using namespace LogicParts;
    LogicPage::Declaration d;
    const std::shared_ptr<LogicFirmware> firmware = d.firmware;
    // Read on the GUI thread, where the page keeps the firmware up to date;
    // until it has been read the page shows the oldest form.
    const auto numbers = [firmware] {
        return firmware->deviceType != 0
               && LogicTemplate14::usesNumberForm(firmware->deviceType, firmware->version);
    };
    const auto eco2 = [firmware] { return LogicTemplate14::isEco2Offered(firmware->deviceType, firmware->text); };

    d.recordLength = 52;
    d.items.push_back(motion(0x0002, 34));
    d.items.push_back(lux(0x0001, 11, 13));
    d.items.push_back(digitalInput(1, 0x0800, 31));
    d.items.push_back(digitalInput(2, 0x1000, 32));
    d.items.push_back(digitalInput(3, 0x2000, 33));
    d.items.push_back(LogicItems::noise(0x0004, 15, 17, 47, true));
    d.items.push_back(LogicItems::airQuality(tr("ECO2"), 0x0200, 19, 21, 65535, QStringLiteral("(ppm)"),
                                             tr("The eco2 has been changed!"), numbers));
    d.items.back()->setOffered(eco2);
    d.items.push_back(LogicItems::airQuality(tr("TVOC"), 0x0400, 23, 25, 65535, QStringLiteral("(ppb)"),
                                             tr("The tvoc has been changed!"), numbers));
    // CO came later: its bounds close the record.
    d.items.push_back(LogicItems::airQuality(tr("CO"), 0x4000, 48, 50, 255, QStringLiteral("(ppm)"),
                                             tr("The co has been changed!"), numbers));
    d.items.push_back(temperature(tr("Temperature"), 0x0080, 27, 28, tr("The temperature has been changed!")));
    d.items.push_back(humidity(0x0100, 29, 30));
    d.items.push_back(flag(0, 0x0008, 35));
    d.items.push_back(flag(1, 0x0010, 37));
    d.items.push_back(LogicItem::clockWindow(0x0020, 39));
    d.items.push_back(LogicItem::dateWindow(0x0040, 43));
    d.statusLines = {LogicStatus::runningTime(3),
                     LogicStatus::brightness(5, 0x0001),
                     LogicStatus::number("Noise:%1(dBA)", 7, true),
                     LogicStatus::signedValue("Temperature:%1\u00B0C", 13),
                     LogicStatus::number("Humidity:%1%", 14, false),
                     digitalInputLine(1, 15),
                     digitalInputLine(2, 16),
                     digitalInputLine(3, 17),
                     motionLine(18),
                     flagLine(0, 19),
                     flagLine(1, 21),
                     LogicStatus::currentTime(23, false),
                     LogicStatus::airQuality("ECO2", "(ppm)", 9, true, 31, numbers, eco2),
                     LogicStatus::airQuality("TVOC", "(ppb)", 11, true, 32, numbers),
                     LogicStatus::airQuality("CO", "(ppm)", 29, true, 33, numbers)};
    d.statusReplyLength = 34;
    d.setFunction = LogicPage::opens<SetFunctionTemplate3>();
    d.blocks = [](const DeviceState &state) { return LogicTemplate14::logicCountOf(state.type, state.version); };
    return d;
}

} // namespace

LogicTemplate14::LogicTemplate14(QWidget *parent)
    : LogicPage(multiSensor(), parent)
{
    nameTabPage("LogicTemplate14");
}

int LogicTemplate14::logicCountOf(int deviceType, float version)
{
    return deviceType == multiSensorType && version < 1.06f ? 8 : 32;
}

bool LogicTemplate14::usesNumberForm(int deviceType, float version)
{
    return !(deviceType == multiSensorType && version < 1.15f);
}

bool LogicTemplate14::isEco2Offered(int deviceType, const QString &firmwareText)
{
    if (deviceType != multiSensorType)
        return true;
    const int h = firmwareText.lastIndexOf(QLatin1Char('H'));
    if (h < 0 || h + 1 >= firmwareText.size())
        return true;
    const QChar next = firmwareText.at(h + 1);
    return !(next >= QLatin1Char('1') && next <= QLatin1Char('9'));
}
