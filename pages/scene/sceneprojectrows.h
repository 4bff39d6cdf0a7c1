#pragma once

#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

// The DMX controller's own areas and scenes in the app project (scene type
// 2). A read puts the rows of what it read in place by their numbers (ids
// and the app editor's columns kept), and only rows of that scene type: the
// areas and scenes other kinds of device keep stay. A read removes no row:
// an empty comment is no area gone. Each rewrite is one transaction; false
// when it failed (nothing changed then).
namespace SceneProjectRows {

constexpr int moduleSceneType = 2;

using Numbered = QVector<QPair<int, QString>>;   // number, comment

// What an empty comment does to its row: a read keeps it as it is, a save
// of a comment the user cleared removes it.
enum class Empty { Keeps, Removes };

// areas: rewritten areas; scenes: rewritten scenes of area sceneArea.
bool rewrite(int subnetId, int deviceId, const Numbered &areas, int sceneArea, const Numbered &scenes, Empty empty);

// Areas of sceneType that a gateway names: the row of each number (of any
// scene type) takes the comment and sceneType in place; an empty comment
// does as empty says. One transaction; false when it failed.
bool rewriteNamedAreas(int subnetId, int deviceId, const Numbered &areas, int sceneType, Empty empty);

// Scenes of sceneType that a gateway names, in area area: the row of each
// number of that scene type takes the area in place, and the comment where
// its number is in edited (the user edited it; another's remark only a new
// row takes); an empty comment does as empty says. One transaction; false
// when it failed.
bool rewriteNamedScenes(int subnetId, int deviceId, int area, const Numbered &scenes, const QSet<int> &edited,
                        int sceneType, Empty empty);

} // namespace SceneProjectRows
