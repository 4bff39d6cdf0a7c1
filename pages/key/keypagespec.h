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
    // Keys per group, fixed; 0: counted from the device (the 0x2024 code on
    // the types that report it, else the key mode reply or tbl_type_data).
    int keysPerGroup = 0;
    // The page number sent with the picture read for group index p; null:
    // the member reads no pictures.
    std::function<int(int)> picturePage;
    enum class PictureDialog { None, Pexa, Orvel };
    PictureDialog pictureDialog = PictureDialog::None;
    // Whether the command editor offers the UPB command types.
    std::function<bool(const DeviceState &)> upb = [](const DeviceState &) { return true; };
    // Job numbers: group change (0: none), key commands, Confirm, paste.
    int groupJob = 0;
    int commandsJob = 2;
    int confirmJob = 3;
    int pasteJob = 4;
};
