#include "airconditionertemplates.h"

namespace {

using Chain = AcPageSpec::Step;

// Every type but the listed one has the feature; that one from version on.
Gate fromVersionOn(int type, float version)
{
    return Gates::firmwareAtLeastFor({type}, version);
}

Gate never()
{
    return [](const DeviceState &) { return false; };
}

const QVector<Chain> deviceChain{Chain::StatusAndName, Chain::TypeSetting, Chain::Broadcast, Chain::Thermostat,
                                Chain::Slave};

// The one-AC members: no AC change, one slave, a second enable byte.
AcPageSpec singleAc(const char *className)
{
    AcPageSpec spec;
    spec.className = className;
    spec.acCount = 1;
    spec.enableForm = AcPageSpec::EnableForm::TwoBytes;
    spec.slaveCount = 1;
    spec.readChain = deviceChain;
    return spec;
}

} // namespace

AcPageSpec AirConditionerTemplate0::spec()
{
    AcPageSpec spec;
    spec.className = "AirConditionerTemplate0";
    spec.acCount = 1;
    spec.acCountOf = [](int type) {
        switch (type) {
        case 426: return 2;
        case 440: return 4;
        case 32811: return 8;
        case 32813: return 6;
        default: return 1;
        }
    };
    spec.enableForm = AcPageSpec::EnableForm::Combination;
    spec.hasTypeSetting = false;
    spec.hasControlCommands = false;
    spec.hasThermostat = false;
    spec.hasBroadcastSetting = false;
    spec.slaveCount = 0;
    spec.slaveSetting = never();
    spec.readChain = {Chain::StatusAndName};
    spec.updateChain = {Chain::Enable, Chain::Status};
    spec.jobs = {2, 0, 0, 3, 0, 0, 0, 0, 4, 0};
    return spec;
}

AcPageSpec AirConditionerTemplate1::spec()
{
    AcPageSpec spec;
    spec.className = "AirConditionerTemplate1";
    spec.acCount = 8;
    spec.moreThanTwoAcs = fromVersionOn(9010, 2.14f);
    spec.commandsOfFirstTwoOnly = true;
    spec.learnIr = fromVersionOn(9010, 1.93f);
    spec.vrf = fromVersionOn(9010, 2.02f);
    spec.hasVav = true;
    spec.vav = [](const DeviceState &device) {
        return (device.type == 9010 && device.version >= 3.32f) || (device.type == 32812 && device.version >= 2.19f);
    };
    spec.newCommandTypes = fromVersionOn(9010, 1.99f);
    spec.readChain = deviceChain;
    return spec;
}

AcPageSpec AirConditionerTemplate2::spec()
{
    AcPageSpec spec = singleAc("AirConditionerTemplate2");
    spec.acCount = 0;
    spec.vrf = fromVersionOn(6010, 1.03f);
    spec.slaveSetting = fromVersionOn(6010, 1.13f);
    // No AC change: the later jobs are one lower.
    spec.jobs = {0, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    return spec;
}

AcPageSpec AirConditionerTemplate3::spec()
{
    AcPageSpec spec = singleAc("AirConditionerTemplate3");
    spec.enableForm = AcPageSpec::EnableForm::OneByte;
    spec.hasVav = true;
    spec.vav = [](const DeviceState &device) {
        static const QVector<int> types{32897, 32898, 32899, 32901, 32902, 32903};
        return types.contains(device.type) && device.version >= 1.21f;
    };
    spec.broadcastForm = AcPageSpec::BroadcastForm::SignedCalibration;
    spec.wideCalibration = [](const DeviceState &device) {
        static const QVector<int> types{32897, 32898, 32899, 32901, 32902, 32903, 33066, 33067, 33068, 33092};
        return types.contains(device.type);
    };
    spec.slaveSetting = [](const DeviceState &device) {
        switch (device.type) {
        case 32807:
        case 32808:
        case 32809: return device.version >= 1.01f;
        case 32836: return device.version >= 1.11f;
        case 32837: return device.version >= 1.12f;
        case 32845: return device.version >= 1.17f;
        case 33092: return false;
        default: return true;
        }
    };
    spec.temperatureReadout = true;
    spec.readChain = {Chain::StatusAndName, Chain::TypeSetting, Chain::Temperature, Chain::Broadcast, Chain::Thermostat,
                      Chain::Slave};
    spec.jobs.readTemperature = 11;
    return spec;
}

AcPageSpec AirConditionerTemplate4::spec()
{
    AcPageSpec spec = singleAc("AirConditionerTemplate4");
    spec.learnIr = fromVersionOn(9210, 1.07f);
    spec.vrf = fromVersionOn(9210, 1.14f);
    spec.slaveSetting = fromVersionOn(9210, 1.23f);
    return spec;
}

AcPageSpec AirConditionerTemplate5::spec()
{
    AcPageSpec spec = singleAc("AirConditionerTemplate5");
    spec.acCount = 0;
    spec.nameStore = AcPageSpec::NameStore::Project;
    spec.indexed = false;
    spec.learnIr = fromVersionOn(7070, 2.06f);
    spec.vrf = spec.learnIr;
    spec.broadcastForm = AcPageSpec::BroadcastForm::TargetOnly;
    spec.slaveCount = 0;
    spec.slaveSetting = never();
    spec.readChain = {Chain::StatusAndName, Chain::TemperatureUnit, Chain::TypeSetting, Chain::Broadcast,
                      Chain::Thermostat};
    spec.jobs = {0, 0, 2, 3, 4, 5, 6, 0, 7, 0};
    return spec;
}

AcPageSpec AirConditionerTemplate6::spec()
{
    AcPageSpec spec;
    spec.className = "AirConditionerTemplate6";
    spec.acCount = 4;
    spec.acCountOf = [](int type) { return type == 32797 ? 8 : 4; };
    spec.commandsOfFirstTwoOnly = true;
    spec.commandsForEveryAc = [](const DeviceState &device) {
        return device.type == 32815 && device.version >= 1.07f;
    };
    spec.learnIrPatchesOnly = [](const DeviceState &device) {
        return device.type == 32815 && device.version < 1.07f;
    };
    spec.hasVav = true;
    spec.vav = [](const DeviceState &device) { return device.type != 32815 || device.version >= 1.13f; };
    spec.hasBroadcastSetting = false;
    spec.slaveCount = 0;
    spec.slaveSetting = never();
    spec.readChain = {Chain::StatusAndName, Chain::TypeSetting, Chain::Broadcast, Chain::Thermostat};
    spec.updateChain = {Chain::Broadcast, Chain::Commands, Chain::Status};
    spec.jobs = {2, 0, 3, 4, 5, 0, 6, 0, 7, 0};
    return spec;
}

AcPageSpec AirConditionerTemplate8::spec()
{
    AcPageSpec spec = singleAc("AirConditionerTemplate8");
    spec.acCount = 0;
    spec.enableForm = AcPageSpec::EnableForm::StandAlone;
    spec.hasTypeSetting = false;
    spec.hasControlCommands = false;
    spec.hasThermostat = false;
    spec.slaveCount = 0;
    spec.slaveSetting = never();
    spec.readChain = {Chain::StatusAndName, Chain::Broadcast};
    spec.jobs = {0, 0, 0, 2, 0, 3, 0, 0, 4, 0};
    return spec;
}

AcPageSpec AirConditionerTemplate9::spec()
{
    AcPageSpec spec = singleAc("AirConditionerTemplate9");
    spec.enableForm = AcPageSpec::EnableForm::OneByte;
    spec.hasControlCommands = false;
    spec.jobs = {2, 3, 0, 4, 5, 6, 7, 8, 9, 0};
    return spec;
}

AirConditionerTemplate0::AirConditionerTemplate0(QWidget *parent)
    : AcControlPage(spec(), parent)
{
}

AirConditionerTemplate1::AirConditionerTemplate1(QWidget *parent)
    : AcControlPage(spec(), parent)
{
}

AirConditionerTemplate2::AirConditionerTemplate2(QWidget *parent)
    : AcControlPage(spec(), parent)
{
}

AirConditionerTemplate3::AirConditionerTemplate3(QWidget *parent)
    : AcControlPage(spec(), parent)
{
}

AirConditionerTemplate4::AirConditionerTemplate4(QWidget *parent)
    : AcControlPage(spec(), parent)
{
}

AirConditionerTemplate5::AirConditionerTemplate5(QWidget *parent)
    : AcControlPage(spec(), parent)
{
}

AirConditionerTemplate6::AirConditionerTemplate6(QWidget *parent)
    : AcControlPage(spec(), parent)
{
}

AirConditionerTemplate8::AirConditionerTemplate8(QWidget *parent)
    : AcControlPage(spec(), parent)
{
}

AirConditionerTemplate9::AirConditionerTemplate9(QWidget *parent)
    : AcControlPage(spec(), parent)
{
}
