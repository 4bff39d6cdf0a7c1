#pragma once

#include "busoperation.h"
#include "field.h"

#include <QStringList>
#include <QVector>

// What the channel pages and dialogs know of their device: type, firmware
// and whether limits are shown on the 0..255 scale.
struct ChannelDevice
{
    int type = 0;
    float version = 0.0f;
    bool show255 = false;
};

namespace ChannelConditions {
bool hasChannel8Limit(const ChannelDevice &device);
bool hasLimits(const ChannelDevice &device);
bool hasAutoRelease(const ChannelDevice &device);
// Switch-on delays of 16 bits (up to 6553.0 s) instead of one byte (25.0 s).
bool hasWideSwitchOnDelay(const ChannelDevice &device);
// The relay module whose channels are bus channels 71 to 78.
constexpr int relayModuleType = 33102;
constexpr int firstRelayChannel = 71;
inline int firstChannel(int deviceType) { return deviceType == relayModuleType ? firstRelayChannel : 1; }
// Where a channel's value stands in a per-channel list (the first channel's
// value leads it).
inline int listIndex(int deviceType, int channel) { return channel - firstChannel(deviceType); }
} // namespace ChannelConditions

// A per-channel setting that travels whole: one value per channel of the device.
enum class ChannelSetting { LoadType, LowestLimit, HighestLimit, SwitchOnDelay, ProtectionDelay };

// The values of one setting as the device gave them, and the texts shown for
// them (entry c-1 for channel c). A text the user did not change goes back as
// its value exactly, so no scale conversion drifts and an unknown code stays.
struct ChannelValues
{
    QVector<int> raw;
    QStringList texts;
    int size() const { return raw.size(); }
};

namespace ChannelSettings {

const BusOperation &readOperation(ChannelSetting setting);
const BusOperation &writeOperation(ChannelSetting setting);

QString text(ChannelSetting setting, int value, const ChannelDevice &device);
// The device value of a text (load type names through the reference table;
// a name it does not hold, or text that is no number, gives 0).
int value(ChannelSetting setting, const QString &text, const ChannelDevice &device);

// A read reply's content (after any echoed selector) as values and texts.
ChannelValues decode(ChannelSetting setting, const QByteArray &content, const ChannelDevice &device);
// The values as a save carries them (after any selector).
QByteArray encode(ChannelSetting setting, const QVector<int> &values, const ChannelDevice &device);

// Tenths of a second in a "seconds.tenths" text; 0 without a ".".
int tenthsFromText(const QString &text);

} // namespace ChannelSettings

// The black-out setting of a relay module: per channel a flag (not 0: back to
// the last status) and the level taken otherwise.
struct BlackOutValues
{
    QVector<int> flags;
    QVector<int> levels;
    int size() const { return flags.size(); }
    static QString flagText(int flag);
    static BlackOutValues decode(const QByteArray &content);
    QByteArray encode() const;
};
