#pragma once

// The smallest scene_id from 1 upwards that no row of tbl_project_scene uses
// (1 on an empty table).
int nextFreeSceneId();
