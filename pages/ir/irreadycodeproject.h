#pragma once

#include "projectrowwriter.h"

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

    // After a save: the rows of every kind of done set in place (their ids
    // and the app editor's columns kept), added where missing, removed for a
    // kind no longer tied to a room; all is the whole table.
    bool rewrite(const QVector<Row> &done, const QVector<Row> &all) const;
    // After the device deleted the code of kind.
    bool remove(int kind, const QVector<Row> &all) const;

    static const QString updateFailed;

private:
    ProjectRow acRow() const;
    ProjectRow switchRow(int kind) const;
    ProjectRow remoteRow(int kind) const;
    bool removeRows(int kind, const QVector<Row> &all) const;
    // The kind's rows set in place to its room and comment, added where missing.
    bool putRows(const Row &row) const;
    // The rows of type that other devices hold in the room.
    bool removeOthersInRoom(const QString &table, int type, int roomId) const;

    int subnetId;
    int deviceId;
};
