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

const FloorHeatSpec &spec0()
{
    static const FloorHeatSpec spec{
        "FloorHeatTemplate0",
        [](int type) { return type == 32797 || type == 32815 || type == 33078 ? 4 : 2; },
        [](const DeviceState &d) { return d.type != 9010 || atLeast(d, 2.14f); },
        [](const DeviceState &d) { return d.type != 9010 || atLeast(d, 1.99f); },
        [](const DeviceState &d) {
            if (d.type == 9010)
                return atLeast(d, 2.3f);
            return d.type != 32797 && d.type != 32815 && d.type != 33078;
        },
        [](const DeviceState &d) {
            switch (d.type) {
            case 9010: return atLeast(d, 3.49f);
            case 32812: return atLeast(d, 2.31f);
            case 32815: return atLeast(d, 1.16f);
            case 32918: return atLeast(d, 1.06f);
            default: return true;
            }
        },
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
    static const FloorHeatSpec spec{
        "FloorHeatTemplate2",
        {},
        always(),
        [](const DeviceState &d) {
            switch (d.type) {
            case 6010: return atLeast(d, 1.05f);
            case 9210: return atLeast(d, 1.14f);
            default: return true;
            }
        },
        [](const DeviceState &d) {
            switch (d.type) {
            case 6010: return atLeast(d, 1.13f);
            case 9210: return atLeast(d, 1.23f);
            default: return true;
            }
        },
        [](const DeviceState &d) {
            switch (d.type) {
            case 6010:
                return !((atLeast(d, 1.0f) && !atLeast(d, 1.29f)) || (atLeast(d, 2.0f) && !atLeast(d, 2.04f)));
            case 9210: return atLeast(d, 2.19f);
            case 32788: return atLeast(d, 2.16f);
            default: return true;
            }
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
