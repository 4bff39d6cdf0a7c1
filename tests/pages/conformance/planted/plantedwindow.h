#pragma once

#include "conformancerow.h"

#include <QString>
#include <QVector>

// A small main window (a MyMainWindow) that reads one record, the planted
// pages' delay, and draws it on a canvas of its own the user edits; judged
// as the logic diagram editor is, through a page standing for it.
namespace PlantedWindow {

enum class Fault {
    // Sound: the canvas is held by the read's hold.
    None,
    // blockReadFailed: the canvas is left out of the hold and takes input
    // over the failed read.
    CanvasLiveOverFailedRead,
    // Sound, opened from a page's canvas menu as a window of its own, with
    // a save: its canvas takes no press while the save runs.
    OpenedByPage,
    // canvasDuringSave: the same, its canvas taking presses during its save.
    CanvasPressedDuringSave,
};

QString pageName(Fault fault);
QVector<Fault> faults();
Conformance::Row row(Fault fault);

} // namespace PlantedWindow
