#include "channelsettings.h"

#include "channeloperations.h"
#include "colourconversions.h"
#include "queryhelpers.h"

#include <QCoreApplication>

namespace {

bool oneOf(int type, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

} // namespace

bool ChannelConditions::hasChannel8Limit(const ChannelDevice &device)
{
    return device.type == 7098 && device.version >= 1.0f;
}

bool ChannelConditions::hasLimits(const ChannelDevice &device)
{
    return device.type == 7099 && device.version >= 1.0f;
}

bool ChannelConditions::hasAutoRelease(const ChannelDevice &device)
{
    if (oneOf(device.type, {424, 426, 428, 440}))
        return device.version >= 4.1f;
    if (oneOf(device.type, {32811, 32813}))
        return device.version >= 1.31f;
    return device.type == 7098;
}

bool ChannelConditions::hasWideSwitchOnDelay(const ChannelDevice &device)
{
    if (oneOf(device.type, {424, 426, 428, 440}))
        return device.version >= 4.13f;
    return device.type == 7098 && device.version >= 1.2f;
}

const BusOperation &ChannelSettings::readOperation(ChannelSetting setting)
{
    using namespace ChannelOperations;
    switch (setting) {
    case ChannelSetting::LoadType: return readLoadTypes;
    case ChannelSetting::LowestLimit: return readLowestLimits;
    case ChannelSetting::HighestLimit: return readHighestLimits;
    case ChannelSetting::SwitchOnDelay: return readSwitchOnDelays;
    case ChannelSetting::ProtectionDelay: break;
    }
    return readProtectionDelays;
}

const BusOperation &ChannelSettings::writeOperation(ChannelSetting setting)
{
    using namespace ChannelOperations;
    switch (setting) {
    case ChannelSetting::LoadType: return writeLoadTypes;
    case ChannelSetting::LowestLimit: return writeLowestLimits;
    case ChannelSetting::HighestLimit: return writeHighestLimits;
    case ChannelSetting::SwitchOnDelay: return writeSwitchOnDelays;
    case ChannelSetting::ProtectionDelay: break;
    }
    return writeProtectionDelays;
}

QString ChannelSettings::text(ChannelSetting setting, int value, const ChannelDevice &device)
{
    switch (setting) {
    case ChannelSetting::LoadType: {
        QString name = QStringLiteral("Undefined");
        queryString(QStringLiteral("select item from tbl_mode_data where value=? and type=3"), QStringLiteral("item"),
                    name, {value});
        return name;
    }
    case ChannelSetting::LowestLimit:
    case ChannelSetting::HighestLimit:
        if (device.show255)
            return QString::number(int(roundValue(percentToValue(float(value), 0.0f, 255.0f), 0)));
        return QString::number(value);
    case ChannelSetting::SwitchOnDelay:
        return QStringLiteral("%1.%2").arg(value / 10).arg(value % 10);
    case ChannelSetting::ProtectionDelay: break;
    }
    return QString::number(value);
}

int ChannelSettings::tenthsFromText(const QString &text)
{
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return 0;
    return text.left(dot).toInt() * 10 + text.mid(dot + 1).toInt();
}

int ChannelSettings::value(ChannelSetting setting, const QString &text, const ChannelDevice &device)
{
    switch (setting) {
    case ChannelSetting::LoadType:
        return queryInt(QStringLiteral("select value from tbl_mode_data where item=? and type=3"),
                        QStringLiteral("value"), {text});
    case ChannelSetting::LowestLimit:
    case ChannelSetting::HighestLimit:
        if (device.show255)
            return int(valueToPercent(float(text.toInt()), 0.0f, 255.0f));
        return text.toInt();
    case ChannelSetting::SwitchOnDelay:
        return tenthsFromText(text);
    case ChannelSetting::ProtectionDelay: break;
    }
    return text.toInt();
}

ChannelValues ChannelSettings::decode(ChannelSetting setting, const QByteArray &content, const ChannelDevice &device)
{
    ChannelValues values;
    const bool wide = setting == ChannelSetting::SwitchOnDelay && ChannelConditions::hasWideSwitchOnDelay(device);
    const int width = wide ? 2 : 1;
    for (int i = 0; i + width <= content.size(); i += width) {
        const int value = wide ? (uchar(content.at(i)) << 8) | uchar(content.at(i + 1)) : uchar(content.at(i));
        values.raw << value;
        values.texts << text(setting, value, device);
    }
    return values;
}

QByteArray ChannelSettings::encode(ChannelSetting setting, const QVector<int> &values, const ChannelDevice &device)
{
    const bool wide = setting == ChannelSetting::SwitchOnDelay && ChannelConditions::hasWideSwitchOnDelay(device);
    QByteArray bytes;
    for (int value : values) {
        if (wide)
            bytes.append(char((value >> 8) & 0xFF));
        bytes.append(char(value & 0xFF));
    }
    return bytes;
}

QString BlackOutValues::flagText(int flag)
{
    return flag ? QCoreApplication::translate("ChannelBlackOutDlg", "To last status before power off")
                : QCoreApplication::translate("ChannelBlackOutDlg", "To specified value");
}

BlackOutValues BlackOutValues::decode(const QByteArray &content)
{
    BlackOutValues values;
    const int count = content.isEmpty() ? 0 : uchar(content.at(0));
    for (int i = 0; i < count && 1 + count + i < content.size(); ++i) {
        values.flags << uchar(content.at(1 + i));
        values.levels << uchar(content.at(1 + count + i));
    }
    return values;
}

QByteArray BlackOutValues::encode() const
{
    QByteArray bytes(1, char(size()));
    for (int flag : flags)
        bytes.append(char(flag & 0xFF));
    for (int level : levels)
        bytes.append(char(level & 0xFF));
    return bytes;
}
