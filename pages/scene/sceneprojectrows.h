#pragma once

#include <QPair>
#include <QString>
#include <QVector>

class ProjectRow;

// A device's named areas or scenes in the app project: one row per number of
// one scene type (the DMX controller's 2, a DALI gateway's 1), so a row of
// another scene type is another thing and stays. The remark is the app
// editor's name of the thing: a read only gives a row the project lacks the
// device's comment; a Save sets it (or adds the row) only where the user
// typed the comment, and takes the row out only where the user cleared it.
class SceneProjectRows
{
public:
    static constexpr int moduleSceneType = 2;
    static constexpr int gatewaySceneType = 1;

    using Numbered = QVector<QPair<int, QString>>;   // number, comment

    // A comment on a Save: typed, when the user typed it on that Save and
    // the device took it.
    struct Comment
    {
        int number;
        QString text;
        bool typed;
    };
    using Comments = QVector<Comment>;

    static SceneProjectRows areas(int subnetId, int deviceId, int sceneType);
    // Scenes of one area, each area's its own (the DMX controller's).
    static SceneProjectRows scenesOfArea(int subnetId, int deviceId, int area, int sceneType);
    // Scenes numbered across the device (a gateway's; a new row's area 0).
    static SceneProjectRows scenes(int subnetId, int deviceId, int sceneType);

    // A step of a write: each named comment's row inserted where the project
    // has none; a row that stands is left whole.
    bool insertMissing(const Numbered &comments) const;
    // A read: insertMissing in a transaction of its own. False when it failed
    // (nothing written then).
    bool read(const Numbered &comments) const;
    // A Save, one transaction under its cause: a typed comment sets its row's
    // remark (inserting a missing row), a typed empty one takes its row out;
    // a comment not typed leaves the project as it stands (a missing row
    // stays missing). False when it failed or was refused (nothing written
    // then).
    bool save(const Comments &comments) const;
    // Before a Save sends anything: "Nothing was saved: ..." naming the rows
    // when a typed comment's key names more than one (which save() would
    // refuse); empty when each names one at most. Writes nothing.
    QString clash(const Comments &comments) const;

private:
    enum class Table { Areas, Scenes };

    SceneProjectRows(Table table, int subnetId, int deviceId, int sceneType, int area, bool keyedByArea);

    ProjectRow row(int number) const;
    QString remarkColumn() const;

    Table table;
    int subnetId;
    int deviceId;
    int sceneType;
    int area;
    bool keyedByArea;
};
