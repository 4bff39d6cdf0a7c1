#include "commandtypes.h"

#include <QtGlobal>

namespace Conformance {

namespace {

// Parameters 1 and 2 as plain numbers (or numbers with a unit hint).
const QVector<FieldAt> firstTwo{numberAt(0), numberAt(1)};
// A switch number and its status, On for any code but 0.
const QVector<FieldAt> switchAndStatus{numberAt(0), choiceAt(1)};
// A channel, its intensity and the running time in parameters 3 and 4.
const QVector<FieldAt> channelLevelTime{numberAt(0), numberAt(1), numberAt(2, 2)};
// A function, its type and a number in parameters 3 and 4.
const QVector<FieldAt> audioTrack{numberAt(0), numberAt(1), numberAt(2, 2)};

const QVector<CommandType> &commandTypes()
{
    static const QVector<CommandType> types{
        {Numbering::General, 0, "Invalid Switch", firstTwo},
        {Numbering::General, 85, "Scene Switch", firstTwo},
        // The general numbering's universal switch keeps a time in seconds.
        {Numbering::General, 88, "Universal Switch", switchAndStatus + QVector<FieldAt>{numberAt(2)}},
        {Numbering::General, 89, "Single Channel Lighting", channelLevelTime},
        {Numbering::Inputs, 0, "Invalid Switch", firstTwo},
        {Numbering::Inputs, 2, "Universal Switch", switchAndStatus},
        {Numbering::Inputs, 3, "Scene Switch", firstTwo},
        {Numbering::Inputs, 4, "Single Channel Lighting", channelLevelTime},
        {Numbering::Older, 0, "Scene Switch", firstTwo},
        {Numbering::Older, 2, "Universal Switch", switchAndStatus},
        {Numbering::Older, 3, "Invalid Switch", firstTwo},
        {Numbering::Older, 4, "Single Channel Lighting", channelLevelTime},
        // The audio player of these numberings keeps a track as seconds in
        // parameters 3 and 4 (function 3, types 3 and 6).
        {Numbering::Inputs, 18, "Audio Player", audioTrack},
        {Numbering::Older, 18, "Audio Player", audioTrack},
    };
    return types;
}

} // namespace

const CommandType &commandType(Numbering numbering, const char *name)
{
    for (const CommandType &type : commandTypes()) {
        if (type.numbering == numbering && qstrcmp(type.name, name) == 0)
            return type;
    }
    qFatal("no command type %s in numbering %d", name, int(numbering));
}

QVector<FieldAt> commandFields(const CommandLayout &layout)
{
    const CommandType &shown = commandType(layout.numbering, "Single Channel Lighting");
    const CommandType &invalid = commandType(layout.numbering, "Invalid Switch");
    QVector<FieldAt> out{choiceResting(layout.typeAt, shown.code, invalid.code), numberAt(layout.subnetAt),
                         numberAt(layout.subnetAt + 1)};
    for (FieldAt parameter : shown.parameters) {
        parameter.offset += layout.subnetAt + 2;
        out << parameter;
    }
    return out;
}

} // namespace Conformance
