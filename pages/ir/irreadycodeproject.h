#pragma once

#include <QString>
#include <QVector>

// What the ready codes of one Auto IR emitter are in the app project: an
// enabled AC code tied to a room is an air conditioner (channel 1), every
// other enabled code tied to a room a universal switch, a remote control and
// the room's TV entry. TVBOX and IPTV share the remote-control type 4: the
// device's type-4 rows go only when no other kind that is enabled and tied
// to a room holds that type. Every change runs in one transaction; false
// means nothing changed (the statement that failed is logged).
class IrReadyCodeProject
{
public:
    // One row of the ready-code table, by its place among the kinds.
    struct Row
    {
        int kind = 0;        // index into IrReadyCodes::kinds()
        bool enabled = false;
        int roomId = -1;
        QString comment;
        bool tiedToRoom() const { return enabled && roomId > 0; }
    };

    IrReadyCodeProject(int subnetId, int deviceId);

    // The room an enabled kind's project row lies in, -1 without a row.
    int roomOf(int kind) const;
    // The room's name; empty when the project has no such room.
    static QString roomName(int roomId);

    // After a complete read: the rows of the kinds the device holds no code of.
    bool removeDisabled(const QVector<Row> &rows) const;
    // After a save: every row of done rewritten (one staying in the room
    // of its rows keeps them, renamed in place); all is the whole table.
    bool rewrite(const QVector<Row> &done, const QVector<Row> &all) const;
    // After the device deleted the code of kind.
    bool remove(int kind, const QVector<Row> &all) const;

    static const QString updateFailed;

private:
    bool removeRows(int kind, const QVector<Row> &all) const;
    bool writeRow(const Row &row) const;
    bool renameRows(const Row &row) const;

    int subnetId;
    int deviceId;
};
