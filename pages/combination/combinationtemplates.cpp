#include "combinationtemplates.h"

namespace {

using Spec = CombinationPage::Spec;

// A part of the page that this type has only from the given firmware on.
std::function<bool(const DeviceState &)> fromFirmware(int type, float version)
{
    return [type, version](const DeviceState &d) { return !(d.type == type && d.version < version); };
}

// The firmware text of the oldest six- and twelve-relay modules, which have
// no AC section.
const QString firstFirmware = QStringLiteral("G4 Apr 09,2012 V1.03");

Spec spec(const char *name, int pairs, int acGroups = 0)
{
    Spec declared;
    declared.objectName = QString::fromLatin1(name);
    declared.pairs = pairs;
    declared.acGroups = acGroups;
    return declared;
}

Spec spec0()
{
    Spec s = spec("CombinationTemplate0", 2);
    s.projectRows = fromFirmware(424, 4.1f);
    return s;
}

Spec spec1()
{
    Spec s = spec("CombinationTemplate1", 4, 2);
    // Below 1.2 the module combines CH2 to CH7 in three pairs; the labels
    // count from CH1 until a firmware was read.
    s.activePairs = [](const DeviceState &d) { return d.version < 1.2f ? 3 : 4; };
    s.labelShift = [](const DeviceState &d) { return d.version > 0.0f && d.version < 1.2f ? 1 : 0; };
    s.projectRows = [](const DeviceState &d) { return !(d.version < 1.2f); };
    return s;
}

Spec spec2()
{
    Spec s = spec("CombinationTemplate2", 3, 2);
    s.projectRows = fromFirmware(426, 4.1f);
    s.acZeroFilledLength = [](const DeviceState &d) { return d.type == 426 ? 9 : 0; };
    s.noAcType = 426;
    s.noAcFirmware = firstFirmware;
    s.sensorSource = fromFirmware(426, 4.03f);
    return s;
}

Spec spec3()
{
    Spec s = spec("CombinationTemplate3", 4);
    s.projectRows = fromFirmware(428, 4.1f);
    return s;
}

Spec spec4()
{
    Spec s = spec("CombinationTemplate4", 6, 4);
    s.projectRows = fromFirmware(440, 4.1f);
    s.acZeroFilledLength = [](const DeviceState &) { return 17; };
    s.noAcType = 440;
    s.noAcFirmware = firstFirmware;
    s.sensorSource = fromFirmware(440, 4.03f);
    return s;
}

Spec spec5()
{
    Spec s = spec("CombinationTemplate5", 10, 6);
    s.wideMask = true;
    s.projectRows = fromFirmware(32813, 1.31f);
    s.sensorSource = fromFirmware(32813, 1.12f);
    return s;
}

Spec spec6()
{
    Spec s = spec("CombinationTemplate6", 12, 8);
    s.wideMask = true;
    s.projectRows = fromFirmware(32811, 1.31f);
    s.sensorSource = fromFirmware(32811, 1.07f);
    s.valveRelays = {9, 10, 11, 12};
    s.valveLink = fromFirmware(32811, 1.2f);
    return s;
}

Spec spec7()
{
    Spec s = spec("CombinationTemplate7", 4);
    s.wideMask = true;
    s.firstChannel = 71;
    s.curtainBase = 80;
    return s;
}

} // namespace

CombinationTemplate0::CombinationTemplate0(QWidget *parent) : CombinationPage(spec0(), parent) {}
CombinationTemplate1::CombinationTemplate1(QWidget *parent) : CombinationPage(spec1(), parent) {}
CombinationTemplate2::CombinationTemplate2(QWidget *parent) : CombinationPage(spec2(), parent) {}
CombinationTemplate3::CombinationTemplate3(QWidget *parent) : CombinationPage(spec3(), parent) {}
CombinationTemplate4::CombinationTemplate4(QWidget *parent) : CombinationPage(spec4(), parent) {}
CombinationTemplate5::CombinationTemplate5(QWidget *parent) : CombinationPage(spec5(), parent) {}
CombinationTemplate6::CombinationTemplate6(QWidget *parent) : CombinationPage(spec6(), parent) {}
CombinationTemplate7::CombinationTemplate7(QWidget *parent) : CombinationPage(spec7(), parent) {}
