#include "universalswitchkeys.h"

#include <QCoreApplication>
#include <QtGlobal>

#define KEY(text, code) {QT_TRANSLATE_NOOP("EasyCommandCtrl", text), code}

namespace {

const QVector<UniversalSwitchKey> tvKeys = {
    KEY("Volume Reduce", 101), KEY("Channel Add", 102), KEY("Menu", 103), KEY("Channel Reduce", 104),
    KEY("Volume Add", 105), KEY("Power", 106), KEY("Mute", 107), KEY("1", 108), KEY("2", 109), KEY("3", 110),
    KEY("4", 111), KEY("5", 112), KEY("6", 113), KEY("7", 114), KEY("8", 115), KEY("9", 116), KEY("--/-", 117),
    KEY("0", 118), KEY("AV/TV", 119), KEY("Back", 120), KEY("Ok", 121), KEY("Up", 122), KEY("Left", 123),
    KEY("Right", 124), KEY("Down", 125)};

// TV boxes and IPTV boxes answer the same keys.
const QVector<UniversalSwitchKey> boxKeys = {
    KEY("Power", 126), KEY("1", 127), KEY("2", 128), KEY("3", 129), KEY("4", 130), KEY("5", 131), KEY("6", 132),
    KEY("7", 133), KEY("8", 134), KEY("9", 135), KEY("I", 136), KEY("0", 137), KEY("Back", 138), KEY("Up", 139),
    KEY("Left", 140), KEY("Ok", 141), KEY("Right", 142), KEY("Down", 143), KEY("Volume Add", 144),
    KEY("Volume Reduce", 145), KEY("Channel Add", 146), KEY("Channel Reduce", 147), KEY("Menu", 148)};

const QVector<UniversalSwitchKey> dvdKeys = {
    KEY("Left", 149), KEY("Up", 150), KEY("Ok", 151), KEY("Down", 152), KEY("Right", 153), KEY("Power", 154),
    KEY("Mute", 155), KEY("Fast Back", 156), KEY("Play", 157), KEY("Fast Forward", 158), KEY("Last", 159),
    KEY("Stop", 160), KEY("Next", 161), KEY("PAL", 162), KEY("Pause", 163), KEY("Title", 164),
    KEY("Open/Close", 165), KEY("Menu", 166), KEY("Back", 167)};

const QVector<UniversalSwitchKey> projectorKeys = {
    KEY("On", 168), KEY("Off", 169), KEY("Computer", 170), KEY("Video", 171), KEY("Signal Source", 172),
    KEY("Focus Add", 173), KEY("Focus Reduce", 174), KEY("Picture Add", 175), KEY("Picture Reduce", 176),
    KEY("Menu", 177), KEY("Ok", 178), KEY("Up", 179), KEY("Left", 180), KEY("Right", 181), KEY("Down", 182),
    KEY("Back", 183), KEY("Volume Add", 184), KEY("Volume Reduce", 185), KEY("Mute", 186), KEY("Auto", 187),
    KEY("Pause", 188), KEY("MCD", 189)};

const QVector<UniversalSwitchKey> hotelKeys = {KEY("Laundry", 1), KEY("Clean", 2), KEY("DND", 3)};

const QVector<UniversalSwitchKey> noKeys;

const QVector<UniversalSwitchKey> types = {
    {QT_TRANSLATE_NOOP("EasyCommandCtrl", "TV"), 0},    {QT_TRANSLATE_NOOP("EasyCommandCtrl", "TVBOX"), 1},
    {QT_TRANSLATE_NOOP("EasyCommandCtrl", "IPTV"), 2},  {QT_TRANSLATE_NOOP("EasyCommandCtrl", "DVD"), 3},
    {QT_TRANSLATE_NOOP("EasyCommandCtrl", "PJT"), 4},   {QT_TRANSLATE_NOOP("EasyCommandCtrl", "Hotel Services"), 5},
    {QT_TRANSLATE_NOOP("EasyCommandCtrl", "Flags"), 6}, {QT_TRANSLATE_NOOP("EasyCommandCtrl", "Message"), 7}};

} // namespace

const QVector<UniversalSwitchKey> &universalSwitchKeys(int type)
{
    switch (type) {
    case 0: return tvKeys;
    case 1: case 2: return boxKeys;
    case 3: return dvdKeys;
    case 4: return projectorKeys;
    case 5: return hotelKeys;
    default: return noKeys;
    }
}

int universalSwitchKeyType(int code)
{
    for (int type : {0, 1, 3, 4, 5}) {
        const QVector<UniversalSwitchKey> &keys = universalSwitchKeys(type);
        if (code >= keys.first().code && code <= keys.last().code)
            return type;
    }
    return -1;
}

const QVector<UniversalSwitchKey> &universalSwitchTypes()
{
    return types;
}

QString universalSwitchTypeName(int type)
{
    for (const UniversalSwitchKey &entry : types) {
        if (entry.code == type)
            return QCoreApplication::translate("EasyCommandCtrl", entry.text);
    }
    return QString();
}
