#pragma once

#include "field.h"

#include <QVector>

#include <functional>

// What one member of the AC control family differs in. Everything else (the
// groups, their slots, the messages, the project row) is AcControlPage's.
struct AcPageSpec
{
    const char *className = "";

    // "AC 1" to "AC n" in the AC combo; 0: no AC combo (the page is AC 1).
    int acCount = 8;
    // The number of AC entries by device type, set again by every refresh
    // (null: acCount).
    std::function<int(int deviceType)> acCountOf;
    // The gate that offers "AC 3" and above (null: all acCount always).
    Gate moreThanTwoAcs;
    // The command table of only AC 1 and AC 2 can be read.
    bool commandsOfFirstTwoOnly = false;
    // Devices that pass read the command tables of every AC all the same.
    Gate commandsForEveryAc;

    // The page enable bytes of 0xA12E/0xA130: one per AC of the combo, the
    // AC's own and a second kept as read, or the AC's own alone.
    // StandAlone: the flag is the module's HVAC stand-alone setting
    // (0x2024 0x46/0x47), shown as "Enable HVAC Stand Alone".
    // Combination: the relay module's relay combination and AC configuration
    // (0x2024 0x56, 0xA103) say whether the AC counts; it is checked before
    // each read, not shown and not saved, and an AC that does not count shows
    // no status.
    enum class EnableForm { PerAc, TwoBytes, OneByte, StandAlone, Combination };
    EnableForm enableForm = EnableForm::PerAc;
    // The AC name lives in the device (0xA13C/0xA13A, 8 bytes) or only in
    // the project row.
    enum class NameStore { Device, Project };
    NameStore nameStore = NameStore::Device;
    // The requests carry the AC index, and the replies echo it.
    bool indexed = true;

    // Gated AC types (null: always offered); VAV only where hasVav.
    Gate learnIr;
    // Older firmware: LEARN IR offers only the two patches, which go on the
    // wire as their place in the list + 1, and always asks for the address.
    Gate learnIrPatchesOnly;
    Gate vrf;   // also the Modbus bytes of the type setting
    bool hasVav = false;
    Gate vav;
    // The command editor offers the UPB command types.
    Gate newCommandTypes;

    // The broadcast record: enable, target, calibration (signed on some) and
    // unit; or, where the calibration belongs to the type setting and the
    // unit to the range record, enable and target only.
    enum class BroadcastForm { Calibrated, SignedCalibration, TargetOnly };
    BroadcastForm broadcastForm = BroadcastForm::Calibrated;
    // The calibration slider's range is -18..18 on these devices.
    Gate wideCalibration;

    // Slave numbers "A" (and "B"); 0: no slave group. A one-slave group
    // carries a warning and may be gated off.
    int slaveCount = 2;
    Gate slaveSetting;

    // The groups a member may do without; their widgets are built hidden so
    // the shared code keeps one shape.
    bool hasTypeSetting = true;
    bool hasControlCommands = true;
    bool hasThermostat = true;
    // The broadcast record is read for its unit byte only, and not shown.
    bool hasBroadcastSetting = true;

    // The measured temperature read-out group.
    bool temperatureReadout = false;

    // The reads of job 1 after the firmware, in order; each stops the chain
    // when it fails. The AC status widget reads after them.
    // Enable: the enable flag alone; Commands: the chosen control's command
    // table; Status: the AC status widget.
    enum class Step { StatusAndName, TemperatureUnit, TypeSetting, Temperature, Broadcast, Thermostat, Slave,
                      Enable, Commands, Status };
    QVector<Step> readChain;
    // The steps of the update job (the AC information window closed), each
    // after the one before succeeded; empty: the unit, the status, then the
    // command table.
    QVector<Step> updateChain;

    // Job numbers; 0 where the member has no such job.
    struct Jobs
    {
        int acChange = 2;
        int slaveChange = 3;
        int controlChange = 4;
        int saveStatus = 5;
        int saveType = 6;
        int saveBroadcast = 7;
        int saveThermostat = 8;
        int saveSlave = 9;
        int update = 10;
        int readTemperature = 0;
    } jobs;
};
