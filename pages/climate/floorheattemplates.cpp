/*
 * Defines the four members of the family as function-local static specs, one for each class, which
 * the constructors hand to FloorHeatPage. The specs are aggregates filled by position, so the
 * order of the values has to follow the order of the members in FloorHeatSpec. Gates are
 * predicates over DeviceState, so each call answers for the type and version it is given at that
 * moment.
 */
#include "floorheattemplates.h"

namespace {

Gate always()
{
    return [](const DeviceState &) { return true; };
}

// Version v or later counts as new (floats of the decimals compared).
bool atLeast(const DeviceState &device, float version)
{
    return device.version >= version;
}

// The listed types need their own version; every other type passes.
Gate fromVersion(QVector<QPair<int, float>> versions)
{
    // The list is captured by value because the gate outlives this call. With {{9010, 3.49f}},
    // type 9010 at 3.48 fails, at 3.49 it passes, and a type not listed passes at its first
    // version.
    return [versions](const DeviceState &d) {
        for (const auto &entry : versions) {
            if (entry.first == d.type)
                return atLeast(d, entry.second);
        }
        return true;
    };
}

const FloorHeatSpec &spec0()
{
    // Jobs start at 2 with the heater change, since this is the spec whose heater function is
    // filled.
    static const FloorHeatSpec spec{
        "FloorHeatTemplate0",
        [](int type) { return type == 32797 || type == 32815 || type == 33078 ? 4 : 2; },
        [](const DeviceState &d) { return d.type != 9010 || atLeast(d, 2.14f); },
        [](const DeviceState &d) { return d.type != 9010 || atLeast(d, 1.99f); },
        [](const DeviceState &d) {
            // Type 9010 gains the slave setting at 2.3; the three types excluded below are the
            // ones with four heaters.
            if (d.type == 9010)
                return atLeast(d, 2.3f);
            return d.type != 32797 && d.type != 32815 && d.type != 33078;
        },
        fromVersion({{9010, 3.49f}, {32812, 2.31f}, {32815, 1.16f}, {32918, 1.06f}}),
        FloorHeatSpec::Tolerance::List,
        false,
        {QStringLiteral("A"), QStringLiteral("B")},
        false,
        FloorHeatSpec::RangeSource::Device,
        true,
        {2, 3, 4, 5, 6}};
    return spec;
}

const FloorHeatSpec &spec1()
{
    // The heater function is empty, and calling an empty std::function throws, so it has to be
    // tested first. With no heater to change, that job is 0 and the numbering starts with the
    // slave at 2.
    static const FloorHeatSpec spec{"FloorHeatTemplate1",
                                    {},
                                    always(),
                                    always(),
                                    [](const DeviceState &d) { return d.type != 33092; },
                                    always(),
                                    FloorHeatSpec::Tolerance::Checked,
                                    true,
                                    {QStringLiteral("A")},
                                    true,
                                    FloorHeatSpec::RangeSource::Device,
                                    true,
                                    {0, 2, 3, 4, 5}};
    return spec;
}

const FloorHeatSpec &spec2()
{
    // For type 6010 the tolerance is missing from 1.0 up to but not including 1.29, and from 2.0
    // up to but not including 2.04: 1.28 fails, 1.29 passes, 2.03 fails, 2.04 passes.
    static const FloorHeatSpec spec{
        "FloorHeatTemplate2",
        {},
        always(),
        fromVersion({{6010, 1.05f}, {9210, 1.14f}}),
        fromVersion({{6010, 1.13f}, {9210, 1.23f}}),
        [](const DeviceState &d) {
            // Type 6010 lacks it in two firmware lines.
            if (d.type == 6010)
                return !((atLeast(d, 1.0f) && !atLeast(d, 1.29f)) || (atLeast(d, 2.0f) && !atLeast(d, 2.04f)));
            return fromVersion({{9210, 2.19f}, {32788, 2.16f}})(d);
        },
        FloorHeatSpec::Tolerance::CountedOne,
        false,
        {QStringLiteral("A")},
        true,
        FloorHeatSpec::RangeSource::Device,
        true,
        {0, 2, 3, 4, 5}};
    return spec;
}

const FloorHeatSpec &spec3()
{
    // The slave and tolerance gates are empty, and both slave jobs are 0, which leaves 2 and 3 for
    // the range and parameter saves.
    static const FloorHeatSpec spec{"FloorHeatTemplate3",
                                    {},
                                    always(),
                                    [](const DeviceState &d) { return d.type != 7070 || atLeast(d, 2.04f); },
                                    {},
                                    {},
                                    FloorHeatSpec::Tolerance::List,
                                    false,
                                    {},
                                    false,
                                    FloorHeatSpec::RangeSource::Keypad,
                                    false,
                                    {0, 0, 2, 3, 0}};
    return spec;
}

} // namespace

FloorHeatTemplate0::FloorHeatTemplate0(QWidget *parent)
    : FloorHeatPage(spec0(), parent)
{
}

FloorHeatTemplate1::FloorHeatTemplate1(QWidget *parent)
    : FloorHeatPage(spec1(), parent)
{
}

FloorHeatTemplate2::FloorHeatTemplate2(QWidget *parent)
    : FloorHeatPage(spec2(), parent)
{
}

FloorHeatTemplate3::FloorHeatTemplate3(QWidget *parent)
    : FloorHeatPage(spec3(), parent)
{
}
