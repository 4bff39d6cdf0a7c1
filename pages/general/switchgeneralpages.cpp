/*
 * Assembles the General pages of wall switches and thermostats from ready-made blocks, each
 * constructor choosing the blocks, their columns and their job numbers. Static predicates over the
 * device's type and firmware version decide which form applies; they are handed over as gates and
 * evaluated against a DeviceState later. The wall switch constructor therefore builds both
 * luminance forms up front. The three wall switch pages share that constructor and differ in the
 * Types table they pass.
 */
#include "switchgeneralpages.h"

#include "ledcolourblock.h"
#include "panelblocks.h"
#include "paneloperations.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

using namespace PanelBlocks;

namespace {

bool either(const int (&types)[2], int type)
{
    return type == types[0] || type == types[1];
}

// The full luminance record with the manual lock and the touch type kept
// but never shown: they go back as read.
Block oledLuminance(int saveJob)
{
    return fullLuminance(saveJob, Gate(), Gate());
}

// The OLED thermostats keep the manual lock and the touch type hidden, and
// name the display time after their screen.
void showAsOledDisplay(Block &block)
{
    // Indexes 1, 4 and 5 address widgets of the block that fullLuminance builds, so a change to
    // its fields means revisiting them here.
    for (int kept : {1, 4}) {
        block.widget(kept)->hide();
        if (QWidget *label = block.label(kept))
            label->hide();
    }
    if (auto *label = qobject_cast<QLabel *>(block.label(5)))
        label->setText(QObject::tr("LCD/OLED Turn Off Time:"));
}

Block screenDirection(int saveJob)
{
    return std::move(Block(QObject::tr("Screen Direction Setting"), SwitchOps::readScreenDirection,
                           SwitchOps::writeScreenDirection, saveJob)
                         .field(QString(), Field::u8(0)
                                               .choices({{0, QObject::tr("Horizantal")}, {1, QObject::tr("Vertical")}})
                                               .shownAs(EditorKind::Radio)));
}

} // namespace

// ---- The wall switches

bool WallSwitchGeneralPage::hasLedLimits(const Types &types, const DeviceState &device)
{
    // A type in none of the lists counts as having limits. With GeneralTemplate21's table, 32791
    // has none at 1.05 and has them at 1.10, 32894 at 1.10 has none, and 32804 has none at any
    // version.
    if (device.type == types.limitsFrom107)
        return device.version >= 1.07f;
    if (either(types.limitsFrom302, device.type))
        return device.version >= 3.02f;
    return !either(types.noLimits, device.type);
}

bool WallSwitchGeneralPage::hasNetworkInterface(const Types &types, const DeviceState &device)
{
    return device.type == types.styled || device.type == types.enableOnly;
}

bool WallSwitchGeneralPage::hasDnsServer(const Types &types, const DeviceState &device)
{
    // An enableOnly type passes hasNetworkInterface but fails here whatever its version.
    return device.type == types.styled && device.version >= 3.25f;
}

// The gates below capture types by reference, so the table must outlive the page; the derived
// pages pass their static ones.
WallSwitchGeneralPage::WallSwitchGeneralPage(QWidget *parent, const Types &types)
    : ServerGeneralPage(parent, ManualProgramming::TwoFlags)
{
    setObjectName(QString::fromLatin1(types.className));
    LedColourLayout layout;
    layout.read = PanelOps::readLedColour;
    layout.write = PanelOps::writeLedColour;
    layout.rowLabels = LedColourLayout::buttons(types.buttons);
    layout.saveJob = 5;
    layout.readJob = 7;
    colours = addLedColours(layout);
    // One Save (job 6) writes the form the firmware has; the limits show
    // until a firmware read says otherwise.
    Block &limitBlock = addBlock(
        limitLuminance(6).gate([&types](const DeviceState &device) { return hasLedLimits(types, device); }),
        RightColumn);
    coupleLimits(limitBlock, 1, 0);
    limits = limitBlock.group();
    // Keep this gate the exact negation of the one above: both blocks save in job 6, and
    // overlapping gates would let two record forms apply to one device.
    addBlock(reduceTimeLuminance(6).gate([&types](const DeviceState &device) { return !hasLedLimits(types, device); }),
             RightColumn)
        .group()
        ->hide();
    ServerBlock::Layout server = ServerBlock::Layout::styledWhen(
        [&types](const DeviceState &device) { return hasDnsServer(types, device); }, 8, 9);
    // Wider than the DNS test given to styledWhen: for GeneralTemplate21, 32907 at 3.00 and 32844
    // get the server block without the DNS form. The local server is only the layout and hides the
    // member that addServerBlock sets.
    server.present = [&types](const DeviceState &device) { return hasNetworkInterface(types, device); };
    addServerBlock(server, RightColumn);
}

// A type number may stand in two roles: 32907 is in limitsFrom302 and is also styled, 32844 is in
// noLimits and is also enableOnly. Luminance and network are thus decided independently.
const WallSwitchGeneralPage::Types GeneralTemplate21::types{"GeneralTemplate21", 2, 32791, {32894, 32907},
                                                           {32804, 32844}, 32907, 32844};
const WallSwitchGeneralPage::Types GeneralTemplate22::types{"GeneralTemplate22", 3, 32792, {32895, 32908},
                                                           {32805, 32851}, 32908, 32851};
const WallSwitchGeneralPage::Types GeneralTemplate23::types{"GeneralTemplate23", 4, 32793, {32896, 32909},
                                                           {32806, 32835}, 32909, 32835};

GeneralTemplate21::GeneralTemplate21(QWidget *parent)
    : WallSwitchGeneralPage(parent, types)
{
    // This switch names the dim time's first item with a capital.
    for (QComboBox *dim : limits->findChildren<QComboBox *>())
        dim->setItemText(0, tr("Disable"));
}

GeneralTemplate22::GeneralTemplate22(QWidget *parent)
    : WallSwitchGeneralPage(parent, types)
{
}

GeneralTemplate23::GeneralTemplate23(QWidget *parent)
    : WallSwitchGeneralPage(parent, types)
{
}

// ---- The thermostats

GeneralTemplate25::GeneralTemplate25(QWidget *parent)
    : ServerGeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate25"));
    // Added before the luminance block because the order of adding is also the order of reading in
    // job 1.
    addServerBlock(ServerBlock::Layout::enableOnly(4, true));
    addBlock(reduceTimeLuminance(5));
}

GeneralTemplate26::GeneralTemplate26(QWidget *parent)
    : GeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate26"));
    addBlock(reduceTimeLuminance(4));
}

// ---- The OLED thermostats

GeneralTemplate27::GeneralTemplate27(QWidget *parent)
    : GeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate27"));
    showAsOledDisplay(addBlock(oledLuminance(4)));
    addBlock(screenDirection(5));
}

bool GeneralTemplate28::hasDnsServer(const DeviceState &device)
{
    // For example, 32901 qualifies at 1.30 but not at 1.20, and a type outside these three does
    // not at any version.
    return (device.type == 32901 || device.type == 32902 || device.type == 32903) && device.version >= 1.28f;
}

GeneralTemplate28::GeneralTemplate28(QWidget *parent)
    : ServerGeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate28"));
    addServerBlock(ServerBlock::Layout::styledWhen(hasDnsServer, 4, 5));
    showAsOledDisplay(addBlock(oledLuminance(6)));
    addBlock(screenDirection(7), RightColumn);
}
