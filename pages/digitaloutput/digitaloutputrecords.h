#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// The records of the output modules as bytes, apart from the pages that edit
// them. Lists read from a device never run past the bytes that arrived, nor
// past what one request can carry back.
namespace DigitalOutputRecords {

// The most channels one auto-release or black-out request carries.
constexpr int maxListChannels = (255 - 11 - 2) / 2;

// A channel comment: 20 bytes of UTF-8, zero-filled; the device fills unused
// bytes with 0xFF.
constexpr int commentWidth = 20;
QString commentText(const QByteArray &bytes);
QByteArray commentBytes(const QString &text);

// A cell's number: decimal, 0 when the text is none.
int cellNumber(const QString &text);

// HVAC timing: protect time in seconds (two bytes, high first), turn-off and
// fan turn-on in seconds. The page shows the protect time in whole minutes.
QStringList hvacCells(const QByteArray &record);
QByteArray hvacRecord(const QStringList &cells);

// Curtain running times, two bytes each, high first; 0xFFFF (not set) shows
// as 30 and anything above 180 as 180. Written as 0x00 and the seconds.
QVector<int> curtainTimes(const QByteArray &record, int curtains);
QByteArray curtainRecord(const QVector<int> &seconds);

// A list of one flag and one byte per channel, led by its count:
// auto release (enable flag, release seconds) and black out (back to the last
// status, specified value).
struct ChannelList
{
    QVector<bool> flags;
    QVector<int> values;
    int size() const { return flags.size(); }
};
ChannelList channelList(const QByteArray &record);
QByteArray channelListRecord(const ChannelList &list);

// How many curtains an output mode makes: curtain k (0 first) drives
// channels 2k + 1 and 2k + 2, the channels after the last curtain are lights.
// -1 for a mode that drives no lights or curtains.
constexpr int curtainsOfMode(int mode)
{
    switch (mode) {
    case 1: return 0;
    case 4: return 1;
    case 13: return 2;
    case 14: return 1;
    case 15: return 3;
    case 20: return 4;
    default: return -1;
    }
}

// The fan's level after a power failure: the combo index for a level byte
// (Off for a level it does not know) and back.
int fanLevelIndex(int level);
int fanLevel(int index);

} // namespace DigitalOutputRecords
