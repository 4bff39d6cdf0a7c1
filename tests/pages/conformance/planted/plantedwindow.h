#pragma once

#include "conformancerow.h"

#include <QString>
#include <QVector>

#include <functional>

class MyDialog;
class MyMainWindow;
class QWidget;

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

// A page named name whose canvas's menu item action opens the window make
// builds over it, as a page opens its editor: the window handed the page's
// device, shown and read.
MyDialog *opener(const QString &name, const QString &action, std::function<MyMainWindow *(QWidget *page)> make);

} // namespace PlantedWindow
