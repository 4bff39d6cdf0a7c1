#pragma once

#include "converterrecords.h"
#include "gatewaydevicedialog.h"
#include "zigbeedialogs.h"

// The numbers a converter dialog checks against: lights and curtains share
// one range (the other kind's entries clash whatever their record NO.);
// sensors have their own.
GatewayNumberList converterNumberList(const ConverterInfo &converter, ConverterKind kind);

// Plugs the converter's device dialogs (lights by device type, curtains,
// security sensors), disband and channel linking into the converter page's
// dialog tables (once, at start).
void registerConverterDialogs();
