#pragma once

#include "conformancerow.h"

#include <QString>
#include <QVector>

// A small page of one comment picture moved in chunks by its cell's own Read
// and Write.
namespace PlantedPicture {

enum class Fault {
    // Sound: a failed read is said and holds the cell; a Write over it is
    // refused with words.
    None,
    // chunkedPictures: the read cut short says nothing.
    ReadFailedUnsaid,
    // chunkedPictures: the Write over a failed read sends the picture kept
    // from the read before.
    WrittenOverFailedRead,
};

QString pageName(Fault fault);
QVector<Fault> faults();
Conformance::Row row(Fault fault);

} // namespace PlantedPicture
