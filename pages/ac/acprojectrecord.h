#pragma once

#include "acstatus.h"
#include "projectrowwriter.h"

#include <QList>
#include <QString>

// The row of one device AC in the app project (tbl_project_air_conditioner),
// keyed by the device's address and channel (AC index + 1) among the rows
// numbered 0 and 1 (the two AC places of a room). The AC pages look it up
// after a read, guard a save against a full room and rewrite it after one.
struct AcProjectRecord
{
    int subnetId = 0;
    int deviceId = 0;
    int channel = 1;

    // The room of the AC's row, -1 without one. A read shows it whatever the
    // device's flag says: a disabled AC (a panel straight from the factory
    // reads all zeros) keeps the app editor's row.
    int roomId() const;
    // The name kept in the row of the AC in roomId (the keypads keep it
    // nowhere else); empty without a row.
    QString remark(int roomId) const;

    // Before a save (GUI thread): the refusal to show, or an empty text.
    // roomPicked: the user picked the room since the last read or save.
    QString refusal(int roomId, const QString &roomName, bool enabled, const QString &name, bool roomPicked) const;

    // What the user's Save holds for the row, and which of it the user
    // changed by hand since the last read or save.
    struct Edit
    {
        int roomId = -1;
        bool enabled = false;
        QString name;
        bool roomPicked = false;
        bool nameTyped = false;
        bool enableTicked = false;

        // The user changed what the row holds: an AC left as it was keeps
        // its row as it stands, whatever else of it the Save sends.
        bool touched() const { return roomPicked || nameTyped || enableTicked; }
    };

    // After the device accepted the save, in one transaction: an AC enabled
    // in a real room keeps its row (its id and the app's own settings); a
    // room picked moves it there (a new room gives it the lowest free place
    // there), a name typed sets its remark; a missing row of an AC the user
    // changed is written from the widget's last status. A disabled AC or no room removes it only
    // when the user unticked it or picked no room, else its row stays as it
    // is. False (the old row kept) when a statement failed or the writer
    // refused it.
    bool rewrite(const Edit &edit, const AcStatus &status, int deviceType) const;
    // The keys of the rows rewrite(edit) sets, adds or removes, for the check of two
    // rows of one AC before the Save sends anything.
    QList<ProjectRow> keys(const Edit &edit) const;

    static const QString updateFailed;

private:
    // The AC's row, found by its key.
    ProjectRow row() const;
};
