/*
 * Opens the newer server block when type and version both match, so version 1.26 on another type
 * is not enough.
 */
#include "convertergeneralpage.h"

namespace {

constexpr int converterType = 32890;

} // namespace

bool GeneralTemplate17::hasNewServerBlock(const DeviceState &device)
{
    return device.type == converterType && device.version >= 1.26f;
}

GeneralTemplate17::GeneralTemplate17(QWidget *parent)
    : ArmingGeneralPage(parent)
{
    setObjectName(QStringLiteral("GeneralTemplate17"));
    addNetworkInterface(hasNewServerBlock, {7, 8, 9});
}
