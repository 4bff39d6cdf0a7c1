#pragma once

#include "projectrowwriter.h"

#include <QList>
#include <QString>
#include <QVector>


// What the ready codes of one Auto IR emitter are in the app project: an
// enabled AC code tied to a room is an air conditioner (channel 1), every
// other enabled code tied to a room a universal switch and a remote control.
// TVBOX and IPTV share the remote-control type 4, so a remote row is found
// by its room too: a kind's remote is the row of its type in the room its
// switch lies in, and it stays while another kind of the type is in that
// room. Every change runs in one transaction; false means nothing changed
// (the statement that failed is logged).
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
        // The user edited the comment: only then do the rows' remarks follow it.
        bool commentEdited = false;
        // The user picked the room: only then do the rows move or go.
        bool roomPicked = false;
        bool tiedToRoom() const { return enabled && roomId > 0; }
    };

    IrReadyCodeProject(int subnetId, int deviceId);

    // The room an enabled kind's project row lies in, -1 without a row.
    int roomOf(int kind) const;
    // The room's name; empty when the project has no such room.
    static QString roomName(int roomId);

    // After a save: the rows of every kind of done set in place (their ids
    // and the app editor's columns kept), added where missing; a kind whose
    // room the user picked moves to it, or loses its rows on "N/A"; all is
    // the whole table. Only what the user changed may change.
    bool rewrite(const QVector<Row> &done, const QVector<Row> &all) const;
    // The keys of the rows rewrite(done, ...) sets, moves or removes, for the check of
    // two rows of one thing before the Save sends anything.
    QList<ProjectRow> keys(const QVector<Row> &done) const;
    // After the device deleted the code of kind.
    bool remove(int kind, const QVector<Row> &all) const;

    static const QString updateFailed;

private:
    ProjectRow acRow() const;
    ProjectRow switchRow(int kind) const;
    ProjectRow remoteRow(int kind) const;
    ProjectRow remoteRow(int kind, int roomId) const;
    // Whether a kind other than kind, of its remote type, stays tied to roomId.
    bool remoteSharedIn(int kind, int roomId, const QVector<Row> &all) const;
    bool removeRows(int kind, const QVector<Row> &all) const;
    // The rows removeRows takes away, as things the cause may remove.
    void noteRemoval(WriteCause &cause, int kind, const QVector<Row> &all) const;
    // What the user's edit of row may change.
    void noteEdit(WriteCause &cause, const Row &row, const QVector<Row> &all) const;
    // The kind's rows set in place to its room (and an edited comment),
    // added where missing.
    bool putRows(const Row &row, const QVector<Row> &all) const;
    // The remote control of a kind that moved from heldRoom to its room.
    bool moveRemote(const Row &row, int heldRoom, const QVector<Row> &all) const;
    // A room holds one switch of a kind and one remote of its type: the
    // kind the user puts there takes them from other devices.
    ProjectPlace switchPlace(int kind, int roomId) const;
    ProjectPlace remotePlace(int kind, int roomId) const;
    // Another device gives a room up whole: where its remote of kind's type
    // goes from roomId, the switches of its other kinds that remote served
    // there (a TV box's beside an IPTV's) go with it.
    QVector<ProjectPlace> servedPlaces(int kind, int roomId) const;

    int subnetId;
    int deviceId;
};
