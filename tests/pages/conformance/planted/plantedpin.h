#pragma once

#include "conformancerow.h"

#include <QString>
#include <QVector>

// A small main window a page's canvas menu opens, as the logic diagram
// editor is opened: it reads four pins, its canvas's menu opens a pin
// dialog whose slider shows a pin's level, and its save sends the pins.
namespace PlantedPin {

enum class Fault {
    // Sound: the level is told as read past the slider's end and goes as
    // read until the slider is touched; then the slider's value is told and goes.
    None,
    // pinPastReach: the label tells the slider's end while the level read goes.
    ShownClamped,
    // pinPastReach: a key at the slider's end makes the end go, the label
    // still telling the level read.
    EndUnfollowed,
};

QString pageName(Fault fault);
QVector<Fault> faults();
void declareOperations();
Conformance::Row row(Fault fault);

} // namespace PlantedPin
