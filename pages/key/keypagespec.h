#pragma once

#include "devicepage.h"

#include <QStringList>
#include <functional>

// What a member of the key page family differs in.
struct KeyPageSpec
{
    const char *className = nullptr;
    // The key groups of the group selector ("P1", ...); none: one group.
    QStringList groups;
    // Keys per group, fixed; 0: counted from the device (panels: the 0x2024
    // code on the types that report it, else tbl_type_data or the key mode
    // reply; the IR receiver: the key mode reply).
    int keysPerGroup = 0;
    // Rows of each group when they differ from keysPerGroup (the app keys).
    QVector<int> groupRows;
    // The device key before the first shown key; group g, row r is device
    // key keyBase + g x keysPerGroup + r + 1.
    int keyBase = 0;
    // The page number (or sub-command) sent with the picture read for group
    // index p; null: the member reads no pictures.
    std::function<int(int)> picturePage;
    // The picture reply: one number per picture, or records of two numbers
    // of which the second is the picture.
    bool pictureRecordsOfTwo = false;
    // The picture dialog's group for group index p; null: p + 1. The mood
    // pages also hand it the group index and keysPerGroup.
    std::function<int(int)> pictureGroup;
    enum class PictureDialog { None, Pexa, Orvel };
    PictureDialog pictureDialog = PictureDialog::None;
    // How keys and commands travel: the panel keys' operations (commands
    // 0xE000/0xE002, 10-byte records), the IR receiver's (commands
    // 0xDC2B/0xDC2D, 9-byte records), or the sensor receiver's (comments and
    // modes per key, 0xD93A/0xD940; commands 0xD814/0xD80A; keys and
    // commands counted from 0 on the bus).
    enum class Wire { Panel, Receiver, Sensor };
    Wire wire = Wire::Panel;
    // The sensor wire always has this many keys.
    static constexpr int sensorKeys = 12;
    // The highest command number of From and To.
    int commandLimit = 99;
    // Keys in modes 10 and 11 have a "Switch" and a "Double Click" list.
    bool clickType = true;
    // "Mode Linking", "Dimming And LED" and "IR And Others".
    bool moreEditors = true;
    // "Comment" at the foot of the key buttons rather than at their head.
    bool commentButtonLast = false;
    bool copyAndPaste = true;
    // The sensor modes have no "Pressing On/Release Off" single-command mode.
    bool pressingIsSingle = true;
    // Whether the command editor offers the UPB command types.
    std::function<bool(const DeviceState &)> upb = [](const DeviceState &) { return true; };
    // Job numbers: group change (0: none), key commands, Confirm, paste.
    int groupJob = 0;
    int commandsJob = 2;
    int confirmJob = 3;
    int pasteJob = 4;
};

// The members with a group selector: a group change reads that group (job 2),
// then the key commands (3), Confirm (4) and paste (5).
inline KeyPageSpec groupedKeyPage(const char *className, const QStringList &groups, int keysPerGroup, int keyBase = 0)
{
    KeyPageSpec spec;
    spec.className = className;
    spec.groups = groups;
    spec.keysPerGroup = keysPerGroup;
    spec.keyBase = keyBase;
    spec.groupJob = 2;
    spec.commandsJob = 3;
    spec.confirmJob = 4;
    spec.pasteJob = 5;
    return spec;
}
