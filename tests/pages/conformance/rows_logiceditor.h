#pragma once

#include "conformancerow.h"

namespace Conformance {

// The logic diagram editor, a main window the logic diagram page opens, as
// a row (hostedwindow.h): its comment read and its diagram reads.
QVector<Row> logicEditorRows();

// The editor's save: the one button of an icon and no words that is no tool.
QAbstractButton *logicEditorSave(QWidget *editor);
// The diagram's edit as the user makes it: the canvas's first table dragged
// by a few pixels (back: dragged back).
void dragFirstTable(QWidget *group, bool back);
// The canvas's face, where the user's presses land.
QWidget *logicCanvas(QWidget *editor);
// A point inside the canvas's first table (none: its corner).
QPoint logicFirstTable(QWidget *editor);
// The canvas's tables and where each stands, as text.
QString logicCanvasTables(QWidget *editor);

} // namespace Conformance
