#include "roomcontrollerpages.h"

#include "ledcolourblock.h"
#include "panelblocks.h"
#include "paneloperations.h"
#include "choicereach.h"

#include <QComboBox>

using namespace PanelBlocks;

RoomControllerGeneralPage::RoomControllerGeneralPage(QWidget *parent, const char *className, int buttons,
                                                     Gate hasFanSpeedColor)
    : ServerGeneralPage(parent, ManualProgramming::TwoFlags)
{
    setObjectName(QString::fromLatin1(className));
    LedColourLayout layout;
    layout.read = PanelOps::readLedColour;
    layout.write = PanelOps::writeLedColour;
    layout.rowLabels = LedColourLayout::buttons(buttons);
    layout.saveJob = 5;
    layout.readJob = 7;
    colours = addLedColours(layout);
    // Read between the LED colours and the luminance.
    fanSpeedColours = &addFanSpeedColours(10, std::move(hasFanSpeedColor));
    luminance = &addBlock(limitLuminance(6), RightColumn);
    coupleLimits(*luminance, 1, 0);
    luminance->guard([this] {
        // A code said as read goes back as read: no pick is missing.
        const QComboBox *dim = luminance->widgetAs<QComboBox>(2);
        if (dim->currentIndex() >= 0 || ChoiceReach::saysAsRead(dim))
            return true;
        emit signalsMessage(tr("Please select dim led after time!"), InfoFailure);
        return false;
    });
    // The style form on every type and firmware.
    addServerBlock(ServerBlock::Layout::styledWhen([](const DeviceState &) { return true; }, 8, 9),
                   RightColumn);
}

bool GeneralTemplate60::hasFanSpeedColor(const DeviceState &device)
{
    return device.type == 32795 && device.version >= 1.07f;
}

GeneralTemplate60::GeneralTemplate60(QWidget *parent)
    : RoomControllerGeneralPage(parent, "GeneralTemplate60", 8, hasFanSpeedColor)
{
}

bool GeneralTemplate62::hasFanSpeedColor(const DeviceState &device)
{
    switch (device.type) {
    case 0x80D0:
    case 0x80D2: return device.version >= 1.08f;
    case 0x80D1: return device.version >= 1.13f;
    case 0x8150:
    case 0x8154: return false;
    default: return true;
    }
}

GeneralTemplate62::GeneralTemplate62(QWidget *parent)
    : RoomControllerGeneralPage(parent, "GeneralTemplate62", 10, hasFanSpeedColor)
{
}
