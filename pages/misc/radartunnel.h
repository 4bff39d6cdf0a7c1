#pragma once

#include "busoperation.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The presence radar module behind a radar sensor's bus interface. Its frames
// ride in 0x2024 under 0xC3 (request and answer) and its unasked target
// reports in 0x2025 under 0xC4; a one-byte 0xF3 in 0x2024 keeps the module's
// link alive while the page is shown.
namespace RadarTunnel {

constexpr quint16 operation = 0x2024;
constexpr uchar frameSubCommand = 0xC3;
constexpr uchar reportSubCommand = 0xC4;
constexpr uchar keepAliveByte = 0xF3;
constexpr int gateCount = 12;
constexpr double metresPerGate = 0.75;
// Answer data start at this byte of the bus content.
constexpr int answerDataOffset = 6;

// One module command: whether it may change the module (first, so a command
// that does not say it does not compile), its byte, the L its answer
// carries, tries and wait.
struct Command
{
    BusOperation::Access access = BusOperation::Access::Undeclared;
    uchar code;
    int answerL;
    int tries;
    int waitMs;
    QString failure;   // the message when no answer came
    // What the command does, as a Stop names it unsent: its failure
    // message without " (Time Out)!".
    QString name() const;
};

namespace Commands {
extern const Command readVersion, readBasic, readMotion, readStationary, readCoefficient;
extern const Command writeBasic, writeMotion, writeStationary, writeCoefficient, factoryReset;
} // namespace Commands

// The bus content of a request: 0xC3, n, 0xBB 0xBB, L, command, data, 0x55 0x55.
QByteArray requestContent(uchar command, const QByteArray &data = QByteArray());
// Whether bus content is the answer to command: 0xC3, n of at least L + 5
// with all n frame bytes carried, 0xAA 0xAA, L as expected, the command echoed.
bool isAnswer(const QByteArray &content, int answerL, int command);

// Sends the request and waits for its answer (worker thread), up to tries
// times; a datagram that is not the answer (a live report, another command's
// answer) is passed over without using up a try. True leaves the answer in
// the bus object's reply buffer; false after the last try or a stop, and
// at once, sending nothing, for a command that declares no access.
bool sendFrameAndWait(int subnet, int device, const Command &command, const QByteArray &data = QByteArray());
// The answer's data bytes after a true sendFrameAndWait.
QByteArray answerData(int length);

// The basic setting record (7 bytes) as the page edits it.
struct BasicSetting
{
    bool presence = false;
    int minMotion = 1;
    int minStationary = 1;
    int maxMotion = 1;
    int maxStationary = 1;
    int delaySeconds = 0;
};
QByteArray encode(const BasicSetting &setting);
// The record to save: each value the user left untouched (touched: presence,
// minimum motion, minimum stationary, maximum motion, maximum stationary,
// delay) goes back as the bytes held (a gate a slider cannot show, a presence
// byte other than 1); a touched one as the code of what it shows.
QByteArray encodeOver(const QByteArray &held, const QVector<bool> &touched, const BasicSetting &now);
BasicSetting decodeBasic(const QByteArray &data);

// "V%d.%d.%d.%d%d%d%d" of the seven version bytes.
QString versionText(const QByteArray &data);

// A live target report, recognised from a whole datagram.
struct TargetReport
{
    int state = 0;              // 0 none, 1 motion, 2 occupied
    int motionDistance = 0;     // cm, 0 none
    int motionEnergy = 0;
    int stationaryDistance = 0;
    int stationaryEnergy = 0;
    int maxMotionGate = 0;
    int maxStationaryGate = 0;
    QVector<int> motionEnergies;       // gates 1..12
    QVector<int> stationaryEnergies;
};
// False (report unchanged) unless datagram is a sound bus packet from
// subnet/device, operation 0x2025, 0xC4 with n above 48, the report header
// and a data length above 38.
bool parseReport(const QByteArray &datagram, int subnet, int device, TargetReport &report);

} // namespace RadarTunnel
