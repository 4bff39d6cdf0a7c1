#include "cardholdergeneralpage.h"

#include "blackoutblock.h"
#include "ledcolourblock.h"
#include "panelblocks.h"
#include "paneloperations.h"

namespace {

constexpr int cardHolderType = 32870;

} // namespace

bool GeneralTemplate84::isBlackOutEnabled(const DeviceState &device)
{
    return device.type != cardHolderType || device.version >= 1.18f;
}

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
    // Read between the LED colours and the luminance.
    blackOutBlock = new BlackOutBlock(this, {BlackOutBlock::Form::Table, 6, {}, isBlackOutEnabled});
    blackOutBlock->addTo([this](Block &&declared) -> Block & { return addBlock(std::move(declared)); });
    addBlock(PanelBlocks::reduceTimeLuminance(7), RightColumn);
    addCardBlock(&GeneralTemplate84::isCardBlockEnabled, {8, 9, 10}, RightColumn, true);
}
