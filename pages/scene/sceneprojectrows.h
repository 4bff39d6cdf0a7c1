#pragma once

#include <QPair>
#include <QString>
#include <QVector>

// The DMX controller's own areas and scenes in the app project (scene type
// 2). A read rewrites the rows of what it read, and only rows of that scene
// type: the areas and scenes other kinds of device keep stay. Each rewrite is
// one transaction; false when it failed (nothing changed then).
namespace SceneProjectRows {

constexpr int moduleSceneType = 2;

using Numbered = QVector<QPair<int, QString>>;   // number, comment

// areas: rewritten areas; scenes: rewritten scenes of area sceneArea. An
// empty comment removes the row and writes none.
bool rewrite(int subnetId, int deviceId, const Numbered &areas, int sceneArea, const Numbered &scenes);

// Areas of sceneType that a gateway names: each number's rows are removed
// (of any scene type) and an area with a comment is added again. One
// transaction; false when it failed.
bool rewriteNamedAreas(int subnetId, int deviceId, const Numbered &areas, int sceneType);

// Scenes of sceneType that a gateway names, in area area: each number's
// rows of that scene type are removed and a scene with a comment is added
// again. One transaction; false when it failed.
bool rewriteNamedScenes(int subnetId, int deviceId, int area, const Numbered &scenes, int sceneType);

} // namespace SceneProjectRows
