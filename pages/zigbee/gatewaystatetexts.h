#pragma once

#include "gatewayrecords.h"

#include <QString>

// The State cell of each category of the gateway page's tables.
namespace GatewayStateTexts {

QString of(const PowerManagementRecord &record, const GatewayInfo &gateway);
QString of(const LightingRecord &record, const GatewayInfo &gateway);
// The second lock kind depends on the gateway's type and firmware.
QString of(const SecurityRecord &record, const GatewayInfo &gateway);
QString of(const CurtainRecord &record, const GatewayInfo &gateway);
QString of(const FanTemperatureRecord &record, const GatewayInfo &gateway);
QString of(const SceneSwitchRecord &record, const GatewayInfo &gateway);
QString of(const EnvironmentRecord &record, const GatewayInfo &gateway);
QString of(const UnknownRecord &record, const GatewayInfo &gateway);
// A rotary panel's bus address and model; the conflict picture leads when two panels share the address.
QString rot(const RotRecord &record, bool conflict);

// The light kinds, chosen by type code (the State text and the dialog alike).
enum class LightKind { OnOff, Dimmer, ColorTemperature, Color };
LightKind lightKind(int typeCode);
// Fan devices have no setting temperature or work mode.
bool isFanDevice(int typeCode);

} // namespace GatewayStateTexts
