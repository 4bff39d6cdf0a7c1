#pragma once

#include "busoperation.h"

// The bus operations of the General pages, once.
namespace GeneralOperations {

inline const BusOperation readComment{QStringLiteral("Get Comment"), 0x000E, {}, 0, -1, 3, 2000, -1, {}, {}, true};
// A refused comment is worded as a missing reply.
inline const BusOperation writeComment{QStringLiteral("Save Comment"), 0x0010, {}, 0, 0, 3, 2000, -1, {},
                                       QStringLiteral("Save Comment (Time Out)!")};
inline const BusOperation readMac{QStringLiteral("Get MAC"), 0xF003};
// Manual programming, one byte (0 enabled) or two flags (key, relay).
inline const BusOperation readManualProgramming{QStringLiteral("Get Manual Programming"), 0x0280};
inline const BusOperation writeManualProgramming{QStringLiteral("Save Manual Programming"), 0x0282, {}, 0, -1,
                                                 3, 2000, -1, {}, {}, true};
inline const BusOperation writeManualProgrammingFlags{QStringLiteral("Save Manual Programming"), 0x0282, {}, 0, 0};

} // namespace GeneralOperations
