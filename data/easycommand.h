#pragma once

#include <QMetaType>
#include <QtGlobal>

// One command of a command table, copied by value: 263 bytes with byte
// alignment, no pointers. Running times travel in the parameters.
#pragma pack(push, 1)
struct EasyCommand
{
    quint8 subnetId = 0;
    quint8 deviceId = 0;
    quint8 type = 0;        // in the numbering of the editor's command policy
    quint8 prm1 = 0;
    quint8 prm2 = 0;
    quint8 prm3 = 0;
    quint8 prm4 = 0;
    char commandNo[256] = {};   // the row's "NO." text, NUL-terminated UTF-8
};
#pragma pack(pop)

static_assert(sizeof(EasyCommand) == 263, "EasyCommand is 263 bytes on the wire of the editors");

Q_DECLARE_METATYPE(EasyCommand)
