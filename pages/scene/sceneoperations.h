#pragma once

#include "busoperation.h"

// The scene operations of relay and dimmer modules, the DMX controller and
// the Zigbee gateways, once. Area and channel comments are the channel
// pages' (ChannelOperations).
namespace SceneOps {

// [area, scene] -> [area, scene, comment]: the comment's 20 bytes, or fewer
// (the device sends as many as it keeps).
inline const BusOperation readSceneComment =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Scene Comment"), 0xF024, {}, 2}.replying(20).endingShortAfter(0);
// [area, scene, 20-byte comment]
inline const BusOperation writeSceneComment{BusOperation::Writes, QStringLiteral("Save Scene Comment"), 0xF026, {}, 2, -1, 3, 2000, -1,
                                            QStringLiteral("Save the %1th Comment (Time Out)!")};
// [area, scene] -> [area, scene, running time (s, high first), one value per
// channel]: the running time at least.
inline const BusOperation readSceneStatus =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Scene Channel Status"), 0x0000, {}, 2}.replying(2);
// The same for scene's values up to channel highest (the area's last): a
// reply without them is a failed read, worded by the scene.
inline BusOperation sceneValuesRead(int scene, int highest)
{
    BusOperation operation = readSceneStatus.replying(2 + highest);
    operation.timeoutOverride = QStringLiteral("Get %1th Scene Channel Status (Time Out)!").arg(scene);
    operation.failedOverride = QStringLiteral("Failed To Get %1th Scene Channel Status!").arg(scene);
    return operation;
}
// [area, scene, time high, time low, values] -> [0xF8]
inline const BusOperation writeSceneSetup{BusOperation::Writes, QStringLiteral("Save Scene Setup"), 0x0008, {}, 0, 0};
inline const BusOperation onSiteRun{BusOperation::Writes, QStringLiteral("On-Site Run Scene"), 0xF074, {}, 0, 0};
inline const BusOperation onSiteRunEnd{BusOperation::Writes, QStringLiteral("On-Site Run Scene"), 0xF076, {}, 0, 0};

// One byte per area, area 1 first (the dialog declares as many as its opener counts).
inline const BusOperation readResumeMode{BusOperation::Reads, QStringLiteral("Get Resume Mode"), 0xF051};
inline const BusOperation readResumeScene{BusOperation::Reads, QStringLiteral("Get Scene NO"), 0xF055};
inline const BusOperation writeResumeMode{BusOperation::Writes, QStringLiteral("Save Resume Mode"), 0xF053};
inline const BusOperation writeResumeScene{BusOperation::Writes, QStringLiteral("Save Scene NO"), 0xF057};

// Zigbee gateways: sub-commands of 0x2024, echoed, with a status after them.
// [limit of areas, areas k]; the area page reads on the channel count of
// areas 1..k after them.
inline const BusOperation readAreaConfig =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Area Config"), 0x2024, QByteArray("\xF7\x01", 2), 2, 0}.replying(2);
inline const BusOperation readAreaChannelCounts = readAreaConfig.countingItems(1, 2, 1);
// [a byte not used, count, channels]: the channel list of one area.
inline const BusOperation readAreaChannelConfig =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Area Channel Config"), 0x2024, QByteArray("\xF7\x02", 2), 2, 0}
        .replying(2)
        .countingItems(1, 2, 1);
// The gateway's channel numbers: [count, channels].
inline const BusOperation readChannelConfig =
    BusOperation{BusOperation::Reads, QStringLiteral("Get Channel Config"), 0x2024, QByteArray("\xF7\x04", 2), 2, 0}
        .replying(1)
        .countingItems(0, 1, 1);
// [areas, area, count, channels]: the channel list of one area.
inline const BusOperation writeAreaChannelConfig{BusOperation::Writes, QStringLiteral("Save Area Setup"), 0x2024, QByteArray("\xF7\x03", 2),
                                                 2, 0};
// A channel's entry in a scene: six bytes.
inline const BusOperation readChannelSceneConfig =
    BusOperation{BusOperation::Reads, QStringLiteral("Get %1th Channel Scene Config"), 0x2024, QByteArray("\xF7\x05", 2), 2, 0}
        .replying(6);
// The status is read by the dialog: 0xF9 means the channel is in all the scenes it can hold.
inline const BusOperation saveChannelScene{BusOperation::Writes, QStringLiteral("Save %1th Channel Scene"), 0x2024,
                                           QByteArray("\xF7\x06", 2), 2};

// The highest scene number of a Zigbee gateway, and how many scenes one channel joins.
constexpr int zigbeeSceneCount = 10;
constexpr int dmxType = 32;
constexpr int dmxSceneCount = 99;

// The scenes a relay or dimmer module offers: twice its channels, at most 24.
int moduleSceneCount(int deviceType);

} // namespace SceneOps
