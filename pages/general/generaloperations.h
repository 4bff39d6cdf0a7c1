#pragma once

#include "busoperation.h"

// The bus operations of the General pages that are not device-common reads.
namespace GeneralOperations {

// 0x0282, one byte: 0 enables manual programming, 1 disables it.
inline BusOperation saveManualProgramming()
{
    BusOperation operation;
    operation.name = QStringLiteral("Save Manual Programming");
    operation.code = 0x0282;
    return operation;
}

} // namespace GeneralOperations
