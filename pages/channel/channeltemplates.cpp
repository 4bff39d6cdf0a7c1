#include "channeltemplates.h"

#include <QCoreApplication>

namespace {

using C = ChannelPage::Column;
using B = ChannelPage::Button;
using S = ChannelSetting;
namespace Cond = ChannelConditions;

QString tr(const char *text)
{
    return QCoreApplication::translate("ChannelPage", text);
}

QStringList helpOf(bool patchPage)
{
    QStringList pieces{
        tr("You can edit channel comments more quickly. If you have the list of your connected channels on your relay "
           "before testing it, you can edit each channel's information, such as remarks, load type, switch on delay "
           "(in seconds), and protection ON delay (in minutes).\r\n\n"),
        tr("Double-click on any relay module listed in your connected devices, and the relay setting window will "
           "open.Click on the channel, and you can start editing the information as mentioned above.\r\n\n"),
        tr("Channel Comments:This is a faster way to add comments to the channels of your module.\r\n\n"),
        tr("Load Type:Use this option to edit every channels's load type as reference comments.\r\n\n"),
        QString(),
        tr("Highest Limit:This setting is used to set the maximum brightness level for the channel.Beyond this "
           "level,the dimmer can not increase voltage output.\r\n\n")};
    const QString lowest = QStringLiteral(
        "Lowest Limit:In this setting,you can set the lowest limit for the dimmer.Beyond this level,the light will "
        "turn off.The Lowest Limit Option is useful when you connect a florescent/ LED Light that will start "
        "flickering if dimmed below a specific brightness level.In this case,you can set the %1 limit below this "
        "level so that the lights will turn off totally to prevent flickering.Also,it is useful for ceiling fans that "
        "will start making noise if given a low dimming value.\r\n\n");
    pieces[4] = lowest.arg(patchPage ? QStringLiteral("lower") : QStringLiteral("lowest"));
    if (patchPage) {
        pieces << tr("Be careful not to overload the channel.For example,if your channel load is 2.7 amp,you can not "
                     "connect it to a dimmer with a2 amp channel.\r\n")
               << tr("Be careful that the load of the Din-Rail dimmer module does not to exceed the total maximum box "
                     "load.See the Instruction Manual of each module.\r");
    } else {
        pieces << tr("Switching On Delay:Some industries and motor connections need to delay the switch-on time from "
                     "(0 to 25 seconds) for each channel.\r\n\n")
               << tr("Protection Delay:This function will protect switching on the channel again after turning it "
                     "off for a specific amount of time (0~60 minutes).\r\n");
    }
    return pieces;
}

ChannelPage::Spec dimmerSpec()
{
    ChannelPage::Spec spec;
    spec.objectName = QStringLiteral("ChannelTemplate0");
    spec.columns = {{C::Number, tr("Channel NO."), 120},
                    {C::Comment, tr("Comment"), 150},
                    {C::LoadType, tr("Load Type"), 120},
                    {C::SwitchOnDelay, tr("Switching On Delay(s)"), 200},
                    {C::ProtectionDelay, tr("Protection Delay(min)"), 0}};
    const auto narrowDelay = [](const ChannelDevice &d) { return !Cond::hasWideSwitchOnDelay(d); };
    spec.buttons = {{B::Comment, tr("Comment"), {}},
                    {B::LoadType, tr("Load Type"), narrowDelay},
                    {B::Channel8Limit, tr("Channel 8 Limit"), Cond::hasChannel8Limit},
                    {B::LowestLimit, tr("Lowest Limit"), Cond::hasLimits},
                    {B::HighestLimit, tr("Highest Limit"), Cond::hasLimits},
                    {B::SwitchOnDelay, tr("Switching On Delay"), {}},
                    {B::ProtectionDelay, tr("Protection Delay"), {}},
                    {B::Test, tr("Test..."), {}},
                    {B::AutoRelease, tr("Auto Release"), Cond::hasAutoRelease}};
    spec.reads = {{S::LoadType, {}},
                  {S::LowestLimit, Cond::hasLimits},
                  {S::HighestLimit, Cond::hasLimits},
                  {S::SwitchOnDelay, {}},
                  {S::ProtectionDelay, {}}};
    spec.help = helpOf(false);
    return spec;
}

ChannelPage::Spec patchSpec()
{
    ChannelPage::Spec spec;
    spec.objectName = QStringLiteral("ChannelTemplate1");
    spec.columns = {{C::Number, tr("Channel NO."), 120},
                    {C::Comment, tr("Comment"), 150},
                    {C::LoadType, tr("Load Type"), 120},
                    {C::LowestLimit, tr("Lowest Limit"), 200},
                    {C::HighestLimit, tr("Highest Limit"), 0}};
    spec.buttons = {{B::Comment, tr("Comment"), {}},
                    {B::LoadType, tr("Load Type"), {}},
                    {B::LowestLimit, tr("Lowest Limit"), {}},
                    {B::HighestLimit, tr("Highest Limit"), {}},
                    {B::Test, tr("Test..."), {}},
                    {B::Patch, tr("Patch..."), [](const ChannelDevice &d) { return d.type == 32; }}};
    spec.reads = {{S::LoadType, {}}, {S::LowestLimit, {}}, {S::HighestLimit, {}}};
    spec.help = helpOf(true);
    spec.scale255Type = 32;
    return spec;
}

ChannelPage::Spec relaySpec()
{
    ChannelPage::Spec spec;
    spec.objectName = QStringLiteral("ChannelTemplate2");
    spec.areas = false;
    spec.columns = {{C::Number, tr("Channel NO."), 120},
                    {C::Comment, tr("Comment"), 150},
                    {C::LoadType, tr("Load Type"), 120},
                    {C::SwitchOnDelay, tr("Switching On Delay(s)"), 150},
                    {C::ProtectionDelay, tr("Protection Delay(min)"), 150},
                    {C::BlackOut, tr("Black Out"), 200},
                    {C::SpecifiedValue, tr("Specified Value"), 0}};
    spec.buttons = {{B::Comment, tr("Comment"), {}},
                    {B::LoadType, tr("Load Type"), {}},
                    {B::SwitchOnDelay, tr("Switching On Delay"), {}},
                    {B::ProtectionDelay, tr("Protection Delay"), {}},
                    {B::Test, tr("Test..."), {}},
                    {B::AutoRelease, tr("Auto Release"), {}},
                    {B::BlackOut, tr("Black Out"), {}}};
    spec.reads = {{S::LoadType, {}}, {S::SwitchOnDelay, {}}, {S::ProtectionDelay, {}}};
    spec.blackOut = true;
    spec.help = helpOf(false);
    return spec;
}

} // namespace

ChannelTemplate0::ChannelTemplate0(QWidget *parent) : ChannelPage(dimmerSpec(), parent) {}
ChannelTemplate1::ChannelTemplate1(QWidget *parent) : ChannelPage(patchSpec(), parent) {}
ChannelTemplate2::ChannelTemplate2(QWidget *parent) : ChannelPage(relaySpec(), parent) {}
