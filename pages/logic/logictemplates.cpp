#include "logictemplates.h"

#include "setfunctiondialog.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LogicPage", text);
}

QStringList onOff()
{
    return {tr("Off"), tr("On")};
}

QStringList connection()
{
    return {tr("Disconnect"), tr("Connect")};
}

std::unique_ptr<LogicItem> flagA(int numberOffset)
{
    return std::make_unique<LogicFlagItem>(false, 0x0008, numberOffset, numberOffset + 1);
}

std::unique_ptr<LogicItem> flagB(int numberOffset)
{
    return std::make_unique<LogicFlagItem>(true, 0x0010, numberOffset, numberOffset + 1);
}

std::unique_ptr<LogicItem> timeWindow(int offset)
{
    return std::make_unique<LogicTimeWindowItem>(0x0200, offset);
}

// Digital inputs 1 to 3 at three bytes from offset.
void addDigitalInputs(LogicPage::Declaration &d, int offset)
{
    const quint16 bits[] = {0x0800, 0x1000, 0x2000};
    for (int i = 0; i < 3; ++i) {
        d.items.push_back(LogicItem::state(tr("Digital Input %1").arg(i + 1), bits[i], offset + i, connection(),
                                           tr("The digital input %1 has been changed!").arg(i + 1)));
    }
}

// Flags, time window and week after the inputs, as the digital-input pages have them.
void addFlagsTimeAndWeek(LogicPage::Declaration &d, int flagOffset)
{
    d.items.push_back(flagA(flagOffset));
    d.items.push_back(flagB(flagOffset + 2));
    d.items.push_back(timeWindow(flagOffset + 4));
    d.items.push_back(LogicItem::week(0x0400, flagOffset + 12));
}

QVector<LogicStatusLine> digitalInputLines()
{
    return {LogicStatus::state("Digital Input 1 %1", 8, "Connect", "Disconnect"),
            LogicStatus::state("Digital Input 2 %1", 9, "Connect", "Disconnect"),
            LogicStatus::state("Digital Input 3 %1", 10, "Connect", "Disconnect")};
}

LogicPage::Declaration digitalInputPage(bool withRelays)
{
    LogicPage::Declaration d;
    d.recordLength = 30;
    QVector<LogicStatusLine> lines{LogicStatus::runningTime(3)};
    if (withRelays) {
        const quint16 bits[] = {0x0004, 0x0100, 0x4000};
        for (int i = 0; i < 3; ++i) {
            d.items.push_back(LogicItem::state(tr("Relay %1").arg(i + 1), bits[i], 11 + i, onOff(),
                                               tr("The relay %1 has been changed!").arg(i + 1)));
        }
        lines << LogicStatus::state("Relay 1 %1", 5, "On", "Off") << LogicStatus::state("Relay 2 %1", 6, "On", "Off")
              << LogicStatus::state("Relay 3 %1", 7, "On", "Off");
    }
    addDigitalInputs(d, 14);
    addFlagsTimeAndWeek(d, 17);
    d.statusLines = lines + digitalInputLines();
    d.statusLines << LogicStatus::flag("Flag A NO.%1 is %2", 11) << LogicStatus::flag("Flag B NO.%1 is %2", 13)
                  << LogicStatus::currentTime(15);
    d.statusReplyLength = 22;
    d.setFunction = LogicPage::opens<SetFunctionTemplate0>();
    return d;
}

LogicPage::Declaration motionAndTemperature()
{
    LogicPage::Declaration d;
    d.recordLength = 27;
    d.items.push_back(LogicItem::state(tr("Motion Sensor"), 0x0002, 11, {tr("No Movement"), tr("Movement")},
                                       tr("The motion sensor has been changed!")));
    d.items.push_back(LogicItem::range(tr("Temperature"), 0x0080, 12, 13, LogicItem::Number::Byte, 0, 60, QStringLiteral("(0~60\u00B0C)"),
                                       tr("The temperature has been changed!")));
    addFlagsTimeAndWeek(d, 14);
    d.statusLines = {LogicStatus::runningTime(3),
                     LogicStatus::state("Motion Sensor %1", 5, "Movement", "No Movement"),
                     LogicStatus::signedValue("Temperature :%1\u00B0C", 6),
                     LogicStatus::flag("Flag A NO.%1 is %2", 7),
                     LogicStatus::flag("Flag B NO.%1 is %2", 9),
                     LogicStatus::currentTime(11)};
    d.statusReplyLength = 18;
    return d;
}

// The multi-sensor: windows of light, gas, temperature and humidity beside
// motion, inputs, flags, a daily time and a date window.
LogicPage::Declaration multiSensor()
{
    using N = LogicItem::Number;
    LogicPage::Declaration d;
    d.recordLength = 43;
    d.items.push_back(LogicItem::state(tr("Motion Sensor"), 0x0002, 22, {tr("No Movement"), tr("Movement")},
                                       tr("The motion sensor has been changed!")));
    d.items.push_back(LogicItem::range(tr("LUX"), 0x0001, 11, 13, N::Word, 0, 5000, QStringLiteral("(0~5000)"),
                                       tr("The lux meter has been changed!")));
    addDigitalInputs(d, 19);
    d.items.push_back(LogicItem::range(tr("Gas 1"), 0x0004, 35, 37, N::Hundredths, 0, 655.35, QString(),
                                       tr("The gas 1 has been changed!")));
    d.items.push_back(LogicItem::range(tr("Gas 2"), 0x0200, 39, 41, N::Hundredths, 0, 655.35, QString(),
                                       tr("The gas 2 has been changed!")));
    d.items.push_back(LogicItem::range(tr("Temperature"), 0x0080, 15, 16, N::SignedByte, -40, 60,
                                       QStringLiteral("(-40C~60\u00B0C)"), tr("The temperature has been changed!")));
    d.items.push_back(LogicItem::range(tr("Humidity"), 0x0100, 17, 18, N::Byte, 0, 100, QStringLiteral("(0~100%)"),
                                       tr("The humidity has been changed!")));
    d.items.push_back(flagA(23));
    d.items.push_back(flagB(25));
    d.items.push_back(LogicItem::clockWindow(0x0020, 27));
    d.items.push_back(LogicItem::dateWindow(0x0040, 31));
    d.statusLines = {LogicStatus::runningTime(3),
                     LogicStatus::brightness(5, 0x0001),
                     LogicStatus::gas(1, 23),
                     LogicStatus::gas(2, 26),
                     LogicStatus::signedValue("Temperature:%1\u00B0C", 7),
                     [](const QByteArray &reply, const LogicBaseline &) {
                         return QStringLiteral("Humidity:%1%").arg(LogicRecord::byteAt(reply, 8));
                     },
                     LogicStatus::state("Digital Input 1 %1", 9, "Connect", "Disconnect"),
                     LogicStatus::state("Digital Input 2 %1", 10, "Connect", "Disconnect"),
                     LogicStatus::state("Digital Input 3 %1", 11, "Connect", "Disconnect"),
                     LogicStatus::state("Motion Sensor %1", 12, "Movement", "No Movement"),
                     LogicStatus::flag("Flag A NO.%1 is %2", 13),
                     LogicStatus::flag("Flag B NO.%1 is %2", 15),
                     LogicStatus::currentTime(17, false)};
    d.statusReplyLength = 29;
    d.setFunction = LogicPage::opens<SetFunctionTemplate10>();
    return d;
}

} // namespace

LogicTemplate3::LogicTemplate3(QWidget *parent)
    : LogicPage(digitalInputPage(false), parent)
{
    nameTabPage("LogicTemplate3");
}

LogicTemplate4::LogicTemplate4(QWidget *parent)
    : LogicPage(digitalInputPage(true), parent)
{
    nameTabPage("LogicTemplate4");
}

LogicTemplate25::LogicTemplate25(QWidget *parent)
    : LogicPage(motionAndTemperature(), parent)
{
    nameTabPage("LogicTemplate25");
}

LogicTemplate26::LogicTemplate26(QWidget *parent)
    : LogicPage(multiSensor(), parent)
{
    nameTabPage("LogicTemplate26");
}
