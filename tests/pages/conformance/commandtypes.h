#pragma once

// The command types a command table names, in its three numberings, and the
// parameters a row of each type shows: a parameter shows only under a type
// that uses it, so a command read declares its parameters under a named type.

#include "conformancerow.h"

namespace Conformance {

// The numberings of command types: the general one (most command tables),
// that of digital inputs, motion sensors, logic diagrams and security
// modules, and the older one (sensor functions, the older logic pages).
enum class Numbering { General = 1, Inputs = 2, Older = 3 };

struct CommandType
{
    Numbering numbering;
    uchar code;
    const char *name;
    // What the row shows of the parameters, offsets from parameter 1 (a
    // running time: parameters 3 and 4 as one number).
    QVector<FieldAt> parameters;
};

// The type of that name in the numbering (a name the table does not list is
// a fault of the row that asks).
const CommandType &commandType(Numbering numbering, const char *name);

// Where a command's bytes stand in its record: the type, then subnet,
// device and parameters 1 to 4 from subnetAt on.
struct CommandLayout
{
    Numbering numbering;
    int typeAt;
    int subnetAt;
};
// Type first: type, subnet, device, parameters 1 to 4.
inline CommandLayout typeFirst(Numbering numbering, int typeAt = 0)
{
    return {numbering, typeAt, typeAt + 1};
}
// Type last: subnet, device, parameters 1 to 4, type.
inline CommandLayout typeLast(Numbering numbering, int subnetAt = 0)
{
    return {numbering, subnetAt + 6, subnetAt};
}

// The fields of a command record: its type as a choice that holds
// "Single Channel Lighting" while each other byte is moved (a type that
// shows every parameter) and "Invalid Switch" when moved itself; its
// subnet and device; and the parameters that type shows.
QVector<FieldAt> commandFields(const CommandLayout &layout);

} // namespace Conformance
