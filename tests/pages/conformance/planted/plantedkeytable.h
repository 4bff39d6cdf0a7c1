#pragma once

#include "conformancerow.h"

#include <QString>
#include <QVector>

// The converter's remote key dialog with its command table, as the key
// table step opens it: its first command read, edited and saved.
namespace PlantedKeyTable {

enum class Fault {
    // Sound: the dialog as it is; a saved row is its next baseline.
    None,
    // keyTableWords: after a Save the row shows what was sent but keeps
    // the record first read as what the device holds, so a type picked back
    // starts from the read before the Save.
    BaselineAsRead,
};

QString pageName(Fault fault);
QVector<Fault> faults();
Conformance::Row row(Fault fault);

} // namespace PlantedKeyTable
