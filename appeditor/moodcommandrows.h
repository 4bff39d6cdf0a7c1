#pragma once

#include <QVector>

#include <array>

// One command of a mood as the mood pages hold it: a row of
// tbl_project_mood_command without its row id, mood id and room id.
struct MoodCommandRow
{
    int commandId = 0;
    quint8 subnetId = 0;
    quint8 deviceId = 0;
    quint8 commandType = 0;
    std::array<quint8, 4> prm{{0, 0, 0, 0}};

    bool operator==(const MoodCommandRow &other) const
    {
        return commandId == other.commandId && subnetId == other.subnetId && deviceId == other.deviceId
            && commandType == other.commandType && prm == other.prm;
    }
};

// The commands of (mood, room) in ascending command id; each column keeps
// its low byte.
QVector<MoodCommandRow> readMoodCommands(int mood, int room);
// Replaces the commands of (mood, room) by rows, in their order; run inside
// the caller's transaction. False when a statement failed.
bool writeMoodCommands(int mood, int room, const QVector<MoodCommandRow> &rows);
