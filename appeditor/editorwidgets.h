#pragma once

#include <QString>

class QtMaterialFlatButton;
class QtMaterialLabel;

// Small pieces the editor's pages build their forms from.

// A label of plain text (device and database texts are never markup), in
// the theme font of that number when one is given.
QtMaterialLabel *editorLabel(const QString &text, int fontSize = -1);

// The pages' "Save": an action button with the save icon.
QtMaterialFlatButton *saveButton();
