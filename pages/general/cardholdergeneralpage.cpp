#include "cardholdergeneralpage.h"

#include "ledcolourblock.h"
#include "panelblocks.h"
#include "paneloperations.h"

namespace {

constexpr int cardHolderType = 32870;

} // namespace

bool GeneralTemplate84::isCardBlockEnabled(const DeviceState &device)
{
    return device.type != cardHolderType || device.version >= 1.15f;
}

GeneralTemplate84::GeneralTemplate84(QWidget *parent)
    : CardReaderPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate84"));
    addBlock(PanelBlocks::showingMethod(4, PanelBlocks::orangeShowing()));
    LedColourLayout layout;
    layout.read = PanelOps::readLedColour;
    layout.write = PanelOps::writeLedColour;
    layout.rowLabels = LedColourLayout::buttons(3);
    layout.saveJob = 5;
    layout.readJob = 0;
    layout.fixedState = 1;
    colours = addLedColours(layout);
    addBlock(PanelBlocks::reduceTimeLuminance(7), RightColumn);
    addCardBlock(&GeneralTemplate84::isCardBlockEnabled, {8, 9, 10}, RightColumn, true);
}
