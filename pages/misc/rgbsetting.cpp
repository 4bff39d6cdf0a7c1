#include "rgbsetting.h"

#include "field.h"

namespace RgbSetting {

namespace {

constexpr int panelType = 0x2332;
constexpr int keypadType = 0x802C;

void append(QByteArray &bytes, const Target &target)
{
    bytes.append(char(target.net));
    bytes.append(char(target.device));
    bytes.append(char(target.channel));
}

Target targetAt(const QByteArray &record, int slot)
{
    const auto part = [&](int which) { return uchar(targetField(slot, which).decode(record).toUInt()); };
    return Target{part(0), part(1), part(2)};
}

} // namespace

Layout layoutFor(int type, float version)
{
    if (type == panelType && version < 1.93f)
        return Layout::SingleLamp;
    if ((type == panelType && version < 3.02f) || (type == keypadType && version < 1.08f))
        return Layout::TwoLamp;
    return Layout::LampKind;
}

bool hasWhite(int type, float version)
{
    switch (layoutFor(type, version)) {
    case Layout::SingleLamp: return false;
    case Layout::TwoLamp: return !(type == panelType && version < 2.05f);
    case Layout::LampKind: return true;
    }
    return false;
}

int part0Length(Layout layout, bool white)
{
    return layout == Layout::LampKind || (layout == Layout::TwoLamp && white) ? 13 : 10;
}

QByteArray singleLampSave(const Lamp &lamp)
{
    QByteArray bytes(1, char(lamp.enabled ? 1 : 0));
    for (const Target &target : {lamp.red, lamp.green, lamp.blue})
        append(bytes, target);
    return bytes;
}

QByteArray part0Save(Layout layout, int lampIndex, const Lamp &lamp, bool white)
{
    QByteArray bytes;
    bytes.append(char(lampIndex));
    bytes.append(char(0));
    if (layout == Layout::LampKind && lamp.hsb) {
        bytes.append(char(lamp.enabled ? 3 : 2));
        append(bytes, lamp.controller);
        bytes.append(QByteArray(9, '\0'));
        return bytes;
    }
    bytes.append(char(lamp.enabled ? 1 : 0));
    for (const Target &target : {lamp.red, lamp.green, lamp.blue})
        append(bytes, target);
    if (layout == Layout::LampKind || white)
        append(bytes, lamp.white);
    return bytes;
}

QByteArray part1Save(int lampIndex, const QString &comment)
{
    QByteArray bytes;
    bytes.append(char(lampIndex));
    bytes.append(char(1));
    Field::text(2, 20).encode(bytes, comment);
    return bytes;
}

bool readSingleLamp(const QByteArray &content, Lamp &lamp)
{
    if (content.size() < targetField(BlueSlot, 2).end())
        return false;
    lamp.enabled = codeField().decode(content).toUInt() != 0;
    lamp.red = targetAt(content, RedSlot);
    lamp.green = targetAt(content, GreenSlot);
    lamp.blue = targetAt(content, BlueSlot);
    return true;
}

bool readPart0(Layout layout, const QByteArray &content, bool white, Lamp &lamp)
{
    if (content.size() < codeField().end())
        return false;
    const uint code = codeField().decode(content).toUInt();
    if (layout == Layout::LampKind && code > 3)
        return false;
    if (layout == Layout::LampKind && code >= 2) {
        if (content.size() < targetField(ControllerSlot, 2).end())
            return false;
        lamp.enabled = code == 3;
        lamp.hsb = true;
        lamp.controller = targetAt(content, ControllerSlot);
        return true;
    }
    const bool withWhite = layout == Layout::LampKind || white;
    if (content.size() < targetField(withWhite ? WhiteSlot : BlueSlot, 2).end())
        return false;
    lamp.enabled = code != 0;
    lamp.hsb = false;
    lamp.red = targetAt(content, RedSlot);
    lamp.green = targetAt(content, GreenSlot);
    lamp.blue = targetAt(content, BlueSlot);
    if (withWhite)
        lamp.white = targetAt(content, WhiteSlot);
    return true;
}

QString readComment(const QByteArray &content)
{
    return commentField().decode(content).toString();
}

} // namespace RgbSetting
