#pragma once

#include "conformancerow.h"

#include <QString>
#include <QVector>

// A small page listing the planted delay record's two values in a table,
// a row of which, double-clicked, opens a window to edit its value.
namespace PlantedList {

enum class Fault {
    // Sound: the list is emptied and held while its read stands failed, and
    // a row opened then opens nothing and says the list must be read again.
    None,
    // windowFromFailedList: the list keeps its rows over its failed read
    // again, and a row double-clicked opens its window taking input;
    // shortReplies: read well, then failing, it shows the rows read before.
    WindowLiveOverFailedList,
    // Sound: the values listed again in a second table a radio shows, both
    // tables emptied and held while the read stands failed.
    SecondListSound,
    // windowFromFailedList: the second table keeps its rows over the failed
    // read again, and a row of it opens its window taking input.
    SecondListLiveOverFailedList,
};

QString pageName(Fault fault);
QVector<Fault> faults();
Conformance::Row row(Fault fault);

} // namespace PlantedList
