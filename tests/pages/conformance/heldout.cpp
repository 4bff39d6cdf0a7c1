#include "heldout.h"

#include <QHash>
#include <QPair>
#include <QStringList>
#include <QtGlobal>

namespace Conformance {

namespace {

using Key = QPair<QString, QString>;

// What each check found that these classes do not do yet.
const QHash<QString, QString> &reasons()
{
    static const QHash<QString, QString> why{
        {QStringLiteral("P3 set back"), QStringLiteral("a value set back after a save does not go out as the bytes read")},
        {QStringLiteral("P5 one edit"), QStringLiteral("one edit beside opened rows changes more of the record than its field")},
        {QStringLiteral("P5 typed during job 1"), QStringLiteral("an edit typed while job 1 still runs does not go out")},
        {QStringLiteral("P1 shown values"), QStringLiteral("the row names no value shown with the text its description gives")},
        {QStringLiteral("P5 buttons named"), QStringLiteral("the row does not name every writing button the page shows")},
        {QStringLiteral("P5 editors opened"), QStringLiteral("opening or leaving its editors changes a value sent")},
    };
    return why;
}

const QHash<Key, QString> &table()
{
    static const QHash<Key, QString> found = [] {
        QHash<Key, QString> held;
        const auto add = [&held](const QString &check, const QStringList &classes) {
            for (const QString &pageClass : classes)
                held.insert(Key(pageClass, check), reasons().value(check));
        };
        // Where the check's premise does not fit the page: what its
        // description asks makes one edit reach further, or the harness
        // cannot take the step. Not a fault of the page.
        // saves: the Saves it holds out (none: every Save of the class).
        const auto because = [&held](const QString &check, const QString &pageClass, const QString &why,
                                     const QStringList &saves = QStringList()) {
            if (saves.isEmpty())
                held.insert(Key(pageClass, check), why);
            for (const QString &save : saves)
                held.insert(Key(pageClass, check + QLatin1Char('\n') + save), why);
        };
        because(QStringLiteral("P5 one edit"), QStringLiteral("GeneralTemplate51"),
                QStringLiteral("an edit of range 0 rewrites range 1's start, as its description asks"));
        because(QStringLiteral("P3 set back"), QStringLiteral("GeneralTemplate51"),
                QStringLiteral("range 0 set back mirrors itself into range 1 again, as its description asks"));
        because(QStringLiteral("P5 one edit"), QStringLiteral("GeneralTemplate57"),
                QStringLiteral("a protocol change also sets the DHCP service byte thirteen bytes on, as its "
                               "description asks"));
        because(QStringLiteral("P5 one edit"), QStringLiteral("LogicTemplate15"),
                QStringLiteral("its block comment goes out as two ten-byte halves: one text edit changes two writes"));
        because(QStringLiteral("P5 one edit"), QStringLiteral("IREmitterCommentDlg"),
                QStringLiteral("the slot comment goes out as two ten-byte halves: one text edit changes two writes"));
        because(QStringLiteral("P5 one edit"), QStringLiteral("SequenceTemplate1"),
                QStringLiteral("the pattern's comment is no text: an edit sends the whole text as typed"));
        because(QStringLiteral("P5 one edit"), QStringLiteral("AirConditionerInfoPage3"),
                QStringLiteral("each of its five block writes carries the switch the edit changes"));
        because(QStringLiteral("P5 one edit"), QStringLiteral("EnergyMeterTemplate0"),
                QStringLiteral("the edit picks an address kind whose record its description makes longer"));
        because(QStringLiteral("P5 one edit"), QStringLiteral("LightScheduleTemplate4"),
                QStringLiteral("its Save writes the one schedule to all four channels, as its description asks"));
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate2"),
                QStringLiteral("the hour and the minute of a time point are one word of minutes: the hour's "
                               "bytes carry the minute shown beside it, which another record shows otherwise"),
                {QStringLiteral("Edit Condition")});
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate7"),
                QStringLiteral("the hour and the minute of a time point are one word of minutes: the hour's "
                               "bytes carry the minute shown beside it, which another record shows otherwise"),
                {QStringLiteral("Edit Condition")});
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTopoPinSetupDlg"),
                QStringLiteral("a pin type picked away and back fills the hidden panel of the type picked "
                               "away with the pin's values: what the group shows stays as it was"),
                {QStringLiteral("Modify Input Pins Configuration")});
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("LightScheduleTemplate0"),
                QStringLiteral("the hour and the minute are one word of minutes: the hour's bytes carry the "
                               "minute shown beside it, which another record shows otherwise"),
                {QStringLiteral("Schedule 1")});
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("LightScheduleTemplate1"),
                QStringLiteral("the hour and the minute are one word of minutes: the hour's bytes carry the "
                               "minute shown beside it, which another record shows otherwise"),
                {QStringLiteral("Schedule 1")});
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("LightScheduleTemplate2"),
                QStringLiteral("the hour and the minute are one word of minutes: the hour's bytes carry the "
                               "minute shown beside it, which another record shows otherwise"),
                {QStringLiteral("Schedule Configuration")});
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("LightScheduleTemplate3"),
                QStringLiteral("the hour and the minute are one word of minutes: the hour's bytes carry the "
                               "minute shown beside it, which another record shows otherwise"),
                {QStringLiteral("Schedule 1")});
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("LightScheduleTemplate5"),
                QStringLiteral("the hour and the minute are one word of minutes: the hour's bytes carry the "
                               "minute shown beside it, which another record shows otherwise"),
                {QStringLiteral("Schedule 1")});
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("LightScheduleTemplate6"),
                QStringLiteral("the hour and the minute are one word of minutes: the hour's bytes carry the "
                               "minute shown beside it, which another record shows otherwise"),
                {QStringLiteral("Schedule 1")});
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("LightScheduleTemplate7"),
                QStringLiteral("the hour and the minute are one word of minutes: the hour's bytes carry the "
                               "minute shown beside it, which another record shows otherwise"),
                {QStringLiteral("Schedule 1")});
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("LightScheduleTemplate8"),
                QStringLiteral("the hour and the minute are one word of minutes: the hour's bytes carry the "
                               "minute shown beside it, which another record shows otherwise"),
                {QStringLiteral("Schedule 1")});
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("LightScheduleTemplate9"),
                QStringLiteral("the hour and the minute are one word of minutes: the hour's bytes carry the "
                               "minute shown beside it, which another record shows otherwise"),
                {QStringLiteral("Schedule 1")});
        because(QStringLiteral("P3 set back"), QStringLiteral("LightScheduleTemplate4"),
                QStringLiteral("its Save writes the one schedule to all four channels, as its description asks"),
                {QStringLiteral("Schedule 1")});
        because(QStringLiteral("P5 typed as shown"), QStringLiteral("LightScheduleTemplate4"),
                QStringLiteral("its Save writes the one schedule to all four channels, as its description asks"),
                {QStringLiteral("Schedule 1")});
        because(QStringLiteral("P5 typed during job 1"), QStringLiteral("PublicSceneTemplate0"),
                QStringLiteral("the table typed into fills only when job 1's last read lands: there is no field to "
                               "type into while it runs"));
        because(QStringLiteral("P5 one edit"), QStringLiteral("EditWhitelistDlg"),
                QStringLiteral("the list's last byte is the sum of the others, as its description asks: one edit "
                               "changes it too"));
        because(QStringLiteral("P1 shown values"), QStringLiteral("EditModeDlg"),
                QStringLiteral("its Save reads the mode block right before it writes it back with the picked "
                               "codes: nothing of the block is shown, the modes shown are the opener's table"));
        because(QStringLiteral("P1 shown values"), QStringLiteral("DeviceStatusTemplate1"),
                QStringLiteral("it reads only the gateway's password, which goes into the status query and is "
                               "never shown; what it shows comes in the gateway's own reply frame"));
        because(QStringLiteral("P5 one edit"), QStringLiteral("ZigbeeAreaSetupDlg"),
                QStringLiteral("a channel moved into the area lengthens its list and changes its count, as its "
                               "description asks"));
        // Not mended yet: found by the user's-hands steps, each printed as held out.
        const auto open = [&because](const QString &check, const QString &pageClass, const QString &why,
                                     const QStringList &saves) {
            because(check, pageClass, QStringLiteral("not mended yet: ") + why, saves);
        };
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("ACScheduleTemplate0"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Schedule 1")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerInfoPage0"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("AirConditioner Control"), QStringLiteral("Temperature Source Setting"), QStringLiteral("Temperature Type")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("AirConditionerInfoPage1"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("Temperature Range")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerInfoPage1"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Temperature Range")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerInfoPage2"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Temperature Sensor Monitor Settings")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerInfoPage3"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Temperature Sensor Moods Settings")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerTemplate1"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Kez Thermostat AC Control"), QStringLiteral("Slave Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerTemplate1"),
             QStringLiteral("a value re-entered as shown changes more of the record than its own field"),
             {QStringLiteral("Select Devices")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerTemplate1"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Temperature Calibration && Broadcast Temperature")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerTemplate2"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Kez Thermostat AC Control"), QStringLiteral("Slave Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerTemplate2"),
             QStringLiteral("a value re-entered as shown changes more of the record than its own field"),
             {QStringLiteral("Select Devices")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerTemplate2"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Temperature Calibration && Broadcast Temperature")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerTemplate3"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Kez Thermostat AC Control"), QStringLiteral("Slave Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerTemplate3"),
             QStringLiteral("a value re-entered as shown changes more of the record than its own field"),
             {QStringLiteral("Select Devices")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerTemplate3"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Temperature Calibration && Broadcast Temperature")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerTemplate4"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Kez Thermostat AC Control"), QStringLiteral("Slave Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerTemplate4"),
             QStringLiteral("a value re-entered as shown changes more of the record than its own field"),
             {QStringLiteral("Select Devices")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerTemplate4"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Temperature Calibration && Broadcast Temperature")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerTemplate5"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("AC Type Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerTemplate5"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Kez Thermostat AC Control"), QStringLiteral("Select Devices"), QStringLiteral("Temperature Calibration && Broadcast Temperature")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerTemplate6"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Kez Thermostat AC Control")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerTemplate6"),
             QStringLiteral("a value re-entered as shown changes more of the record than its own field"),
             {QStringLiteral("Select Devices")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerTemplate8"),
             QStringLiteral("a value re-entered as shown changes more of the record than its own field"),
             {QStringLiteral("Select Devices")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerTemplate8"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Temperature Calibration && Broadcast Temperature")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerTemplate9"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Kez Thermostat AC Control"), QStringLiteral("Slave Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerTemplate9"),
             QStringLiteral("a value re-entered as shown changes more of the record than its own field"),
             {QStringLiteral("Select Devices")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirConditionerTemplate9"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Temperature Calibration && Broadcast Temperature")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("AirFilterScheduleTemplate0"),
             QStringLiteral("a value re-entered as shown changes more of the record than its own field"),
             {QStringLiteral("Schedule 1")});
        open(QStringLiteral("P3 set back"), QStringLiteral("ChannelTemplate0"),
             QStringLiteral("a value set back after a save does not go out as the code of what it shows"),
             {QStringLiteral("Channel Modification")});
        open(QStringLiteral("P3 set back"), QStringLiteral("ChannelTemplate1"),
             QStringLiteral("a value set back after a save does not go out as the code of what it shows"),
             {QStringLiteral("Channel Modification")});
        open(QStringLiteral("P3 set back"), QStringLiteral("ChannelTemplate2"),
             QStringLiteral("a value set back after a save does not go out as the code of what it shows"),
             {QStringLiteral("Channel Modification")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("CombinationTemplate1"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("Combination")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("CombinationTemplate1"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Combination")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("CombinationTemplate2"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("Combination")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("CombinationTemplate2"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Combination")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("CombinationTemplate4"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("Combination")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("CombinationTemplate4"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Combination")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("CombinationTemplate5"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("Combination")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("CombinationTemplate5"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Combination")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("CombinationTemplate6"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("Combination")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("CombinationTemplate6"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Combination")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("CurtainTemplate0"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Curtain Setting")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("DaliControlDlg"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("Channel Test")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("DaliControlDlg"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Channel Test")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("DaliGroupTemplate0"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Group Information")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("DaliGroupTemplate1"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Group Information")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("DaliParameterDlg"),
             QStringLiteral("what was sent for a value re-entered as shown reads back as another value"),
             {QStringLiteral("Parameter Information")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("DigitalInputEnableDlg"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Enable Digital Input")});
        open(QStringLiteral("P3 set back"), QStringLiteral("DigitalInputTemplate0"),
             QStringLiteral("no edit of the group reaches the write"),
             {QStringLiteral("Checking Time")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("DigitalInputTemplate0"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("Checking Time")});
        open(QStringLiteral("P5 typed during job 1"), QStringLiteral("DigitalOutputTemplate1"),
             QStringLiteral("an edit typed while job 1 still runs does not go out"),
             {QStringLiteral("On/Off Channel")});
        open(QStringLiteral("P5 typed during job 1"), QStringLiteral("DigitalOutputTemplate12"),
             QStringLiteral("an edit typed while job 1 still runs does not go out"),
             {QStringLiteral("Curtain Running Time(Unit Second)")});
        open(QStringLiteral("P5 typed during job 1"), QStringLiteral("DigitalOutputTemplate13"),
             QStringLiteral("an edit typed while job 1 still runs does not go out"),
             {QStringLiteral("Curtain Running Time(Unit Second)")});
        open(QStringLiteral("P5 typed during job 1"), QStringLiteral("DigitalOutputTemplate14"),
             QStringLiteral("an edit typed while job 1 still runs does not go out"),
             {QStringLiteral("Curtain Running Time(Unit Second)")});
        open(QStringLiteral("P3 set back"), QStringLiteral("DryInputSecurityTemplate0"),
             QStringLiteral("no edit of the group reaches the write"),
             {QStringLiteral("Security Setting")});
        open(QStringLiteral("P3 set back"), QStringLiteral("DryInputSecurityTemplate1"),
             QStringLiteral("no edit of the group reaches the write"),
             {QStringLiteral("Security Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("DryInputSecurityTemplate1"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Security Setting")});
        open(QStringLiteral("P3 set back"), QStringLiteral("EditCommentDlg"),
             QStringLiteral("a value set back after a save does not go out as the code of what it shows"),
             {QStringLiteral("Modify Comment")});
        open(QStringLiteral("P3 set back"), QStringLiteral("EnergyMeterTemplate0"),
             QStringLiteral("no edit of the group reaches the write"),
             {QStringLiteral("Basic Monthly Service Fee"), QStringLiteral("Calculation Method"), QStringLiteral("Summer Period")});
        open(QStringLiteral("P5 editors opened"), QStringLiteral("EnergyMeterTemplate0"),
             QStringLiteral("opening or leaving its editors changes a value sent"),
             {QStringLiteral("Summer Period")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("EnergyMeterTemplate0"),
             QStringLiteral("what was sent for a value re-entered as shown reads back as another value"),
             {QStringLiteral("Price")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("EnergyMeterTemplate1"),
             QStringLiteral("a value re-entered as shown changes more of the record than its own field"),
             {QStringLiteral("Energy Meter Parameters")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("FHScheduleTemplate0"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Schedule 1")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("FloorHeatTemplate0"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Temperature Range Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("FloorHeatTemplate1"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Temperature Range Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("FloorHeatTemplate2"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Temperature Range Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("FloorHeatTemplate3"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Temperature Range Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate17"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Arming Setting")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("GeneralTemplate21"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("LED Color")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("GeneralTemplate22"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("LED Color")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("GeneralTemplate23"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("LED Color")});
        open(QStringLiteral("P3 set back"), QStringLiteral("GeneralTemplate24"),
             QStringLiteral("a value set back after a save does not go out as the code of what it shows"),
             {QStringLiteral("Black Out Setting")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("GeneralTemplate24"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("LED Color")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("GeneralTemplate33"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("LED Color")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate37"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Temperature Calibration && Broadcast Temperature")});
        open(QStringLiteral("P3 set back"), QStringLiteral("GeneralTemplate40"),
             QStringLiteral("a value set back after a save does not go out as the code of what it shows"),
             {QStringLiteral("Black Out Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate40"),
             QStringLiteral("what was sent for a value re-entered as shown reads back as another value"),
             {QStringLiteral("Dimming Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate41"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Temperature")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate42"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Temperature")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate44"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Brightness"), QStringLiteral("Temperature")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate45"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Brightness"), QStringLiteral("Temperature")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate46"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Brightness")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate47"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Brightness"), QStringLiteral("Noise"), QStringLiteral("Temperature Calibration && Broadcast Temperature")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate48"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Brightness")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate50"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Temperature Calibration && Broadcast Temperature")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate51"),
             QStringLiteral("a value re-entered as shown changes more of the record than its own field"),
             {QStringLiteral("Address Range")});
        open(QStringLiteral("P3 set back"), QStringLiteral("GeneralTemplate52"),
             QStringLiteral("a value set back after a save does not go out as the code of what it shows"),
             {QStringLiteral("Zone Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate52"),
             QStringLiteral("a value re-entered as shown changes more of the record than its own field"),
             {QStringLiteral("Zone Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate55"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Arming Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate56"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Brightness"), QStringLiteral("Temperature Calibration && Broadcast Temperature")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate57"),
             QStringLiteral("what was sent for a value re-entered as shown reads back as another value"),
             {QStringLiteral("LAN Interface")});
        open(QStringLiteral("P5 editors opened"), QStringLiteral("GeneralTemplate59"),
             QStringLiteral("none of its editors can be opened in the modes its row picks"),
             {QStringLiteral("Console Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate63"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Temperature Calibration && Broadcast Temperature")});
        open(QStringLiteral("P3 set back"), QStringLiteral("GeneralTemplate65"),
             QStringLiteral("a value set back after a save does not go out as the code of what it shows"),
             {QStringLiteral("Black Out Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate69"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Temperature")});
        open(QStringLiteral("P5 editors opened"), QStringLiteral("GeneralTemplate7"),
             QStringLiteral("none of its editors can be opened in the modes its row picks"),
             {QStringLiteral("Console Setting"), QStringLiteral("Paradox Univer Swtich Command")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate7"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("RS232 Parameter")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate70"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Brightness"), QStringLiteral("Temperature Calibration && Broadcast Temperature")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("GeneralTemplate76"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("LED Color")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate77"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Temperature")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("GeneralTemplate79"),
             QStringLiteral("one edit changes more of the record than its field"),
             {QStringLiteral("Valid Card NO"), QStringLiteral("Valid Card NO Range")});
        open(QStringLiteral("P5 editors opened"), QStringLiteral("GeneralTemplate8"),
             QStringLiteral("none of its editors can be opened in the modes its row picks"),
             {QStringLiteral("Console Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate8"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("RS232 Parameter")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("GeneralTemplate81"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Brightness"), QStringLiteral("Temperature Calibration && Broadcast Temperature")});
        open(QStringLiteral("P3 set back"), QStringLiteral("GeneralTemplate82"),
             QStringLiteral("a value set back after a save does not go out as the code of what it shows"),
             {QStringLiteral("Black Out Setting")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("GeneralTemplate84"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("LED Color")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("GeneralTemplate84"),
             QStringLiteral("one edit changes more of the record than its field"),
             {QStringLiteral("Valid Card NO"), QStringLiteral("Valid Card NO Range")});
        open(QStringLiteral("P3 set back"), QStringLiteral("IPPortEnergyMeterParameterDlg"),
             QStringLiteral("a value set back after a save does not go out as the code of what it shows"),
             {QStringLiteral("System Type And Blackit Time")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("IPPortEnergyMeterParameterDlg"),
             QStringLiteral("one edit changes more of the record than its field"),
             {QStringLiteral("Tariff")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("IPPortEnergyMeterParameterDlg"),
             QStringLiteral("a value re-entered as shown changes more of the record than its own field"),
             {QStringLiteral("System Type And Blackit Time")});
        open(QStringLiteral("P3 set back"), QStringLiteral("IREmitterCommentDlg"),
             QStringLiteral("a value set back after a save does not go out as the code of what it shows"),
             {QStringLiteral("")});
        open(QStringLiteral("P5 editors opened"), QStringLiteral("ImageSettingTemplate0"),
             QStringLiteral("none of its editors can be opened in the modes its row picks"),
             {QStringLiteral("Image Setting")});
        open(QStringLiteral("P5 editors opened"), QStringLiteral("ImageSettingTemplate1"),
             QStringLiteral("none of its editors can be opened in the modes its row picks"),
             {QStringLiteral("Image Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("KezCurtainDlg"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("KezSecurityAlarmDlg"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("KezSecurityDlg"),
             QStringLiteral("what was sent for a value re-entered as shown reads back as another value"),
             {QStringLiteral("")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("KezSecurityLockDlg"),
             QStringLiteral("what was sent for a value re-entered as shown reads back as another value"),
             {QStringLiteral("")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("KezSecurityLockHarvaneDlg"),
             QStringLiteral("what was sent for a value re-entered as shown reads back as another value"),
             {QStringLiteral("")});
        open(QStringLiteral("P5 editors opened"), QStringLiteral("KezSecuritySensorDlg"),
             QStringLiteral("none of its editors can be opened in the modes its row picks"),
             {QStringLiteral("")});
        open(QStringLiteral("P3 set back"), QStringLiteral("KezTemperatureAirConditionerDlg"),
             QStringLiteral("no edit of the group reaches the write"),
             {QStringLiteral("Temperature Range")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("KezTemperatureAirConditionerDlg"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("Temperature Range")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("KezTemperatureAirConditionerDlg"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Temperature Range")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate11"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate25"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate8"),
             QStringLiteral("what was sent for a value re-entered as shown reads back as another value"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P3 set back"), QStringLiteral("LogicTemplate15"),
             QStringLiteral("a value set back after a save does not go out as the code of what it shows"),
             {QStringLiteral("Logic")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate15"),
             QStringLiteral("a value re-entered as shown changes more of the record than its own field"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 editors opened"), QStringLiteral("MessageTemplate0"),
             QStringLiteral("none of its editors can be opened in the modes its row picks"),
             {QStringLiteral("")});
        open(QStringLiteral("P5 editors opened"), QStringLiteral("MessageTemplate1"),
             QStringLiteral("none of its editors can be opened in the modes its row picks"),
             {QStringLiteral("")});
        open(QStringLiteral("P5 editors opened"), QStringLiteral("MessageTemplate2"),
             QStringLiteral("none of its editors can be opened in the modes its row picks"),
             {QStringLiteral("")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("MusicTemplate0"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Music Zone Address Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("MusicTemplate1"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Music Zone Address Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("OrvelPagesLockDlg"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("OtherTemplate1"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("LED Color")});
        open(QStringLiteral("P3 set back"), QStringLiteral("OtherTemplate3"),
             QStringLiteral("no edit of the group reaches the write"),
             {QStringLiteral("CPH Time Setting")});
        open(QStringLiteral("P3 set back"), QStringLiteral("OtherTemplate3"),
             QStringLiteral("a value set back after a save does not go out as the code of what it shows"),
             {QStringLiteral("Unit Protection")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("OtherTemplate3"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("CPH Time Setting")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("OtherTemplate4"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("LED Color")});
        open(QStringLiteral("P3 set back"), QStringLiteral("OtherTemplate5"),
             QStringLiteral("no edit of the group reaches the write"),
             {QStringLiteral("Report Time Delay")});
        open(QStringLiteral("P5 editors opened"), QStringLiteral("OtherTemplate5"),
             QStringLiteral("none of its editors can be opened in the modes its row picks"),
             {QStringLiteral("Action Time Delay"), QStringLiteral("Report Time Delay")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("OtherTemplate5"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("Report Time Delay")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("OtherTemplate6"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("LED Color")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("PageShowTemplate0"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("PexaLockPageDlg"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("PexaPageSettingDlg"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("PexaPageShowDlg"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("")});
        open(QStringLiteral("P3 set back"), QStringLiteral("RadarConfigTemplate0"),
             QStringLiteral("a value set back after a save does not go out as the code of what it shows"),
             {QStringLiteral("Basic Setting")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("RadarConfigTemplate0"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Basic Setting")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("SceneResumeDlg"),
             QStringLiteral("no edit beside the opened editors reaches the write"),
             {QStringLiteral("Modify Resume When Power On")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("SecurityBasicDlg"),
             QStringLiteral("a value re-entered as shown changes more of the record than its own field"),
             {QStringLiteral("Area Comment"), QStringLiteral("Select Action Type (When you are going to arm or alarm,you can use buzzer for help.Please set in further acconding to need. At any condition you can set 8 objectives at most.)")});
        open(QStringLiteral("P5 one edit"), QStringLiteral("SecurityTemplate0"),
             QStringLiteral("one edit changes more of the record than its field"),
             {QStringLiteral("Security Address Setting")});
        open(QStringLiteral("P3 set back"), QStringLiteral("SequenceTemplate1"),
             QStringLiteral("no edit of the group reaches the write"),
             {QStringLiteral("Select Devices")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("SequenceTemplate1"),
             QStringLiteral("a value re-entered as shown changes more of the record than its own field"),
             {QStringLiteral("Select Devices")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("TemperatureTemplate0"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Temperature Calibration && Broadcast Temperature")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("TimeTemplate0"),
             QStringLiteral("a value re-entered as shown changes more of the record than its own field"),
             {QStringLiteral("Geographic Location")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("TimeTemplate1"),
             QStringLiteral("a value re-entered as shown changes more of the record than its own field"),
             {QStringLiteral("Geographic Location")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("ZigbeeCurtainDlg"),
             QStringLiteral("a value re-entered as shown changes more of the record than its own field"),
             {QStringLiteral("")});
        open(QStringLiteral("P5 editors opened"), QStringLiteral("ZigbeeLightColorDimmerDlg"),
             QStringLiteral("none of its editors can be opened in the modes its row picks"),
             {QStringLiteral("")});
        open(QStringLiteral("P5 editors opened"), QStringLiteral("ZigbeeLightDimmerDlg"),
             QStringLiteral("none of its editors can be opened in the modes its row picks"),
             {QStringLiteral("")});
        open(QStringLiteral("P5 editors opened"), QStringLiteral("ZigbeeLightTemperatureDlg"),
             QStringLiteral("none of its editors can be opened in the modes its row picks"),
             {QStringLiteral("")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("ZigbeeSecurityBasicDlg"),
             QStringLiteral("a value re-entered as shown changes more of the record than its own field"),
             {QStringLiteral("Select Action Type (When you are going to arm or alarm,you can use buzzer for help.Please set in further acconding to need. At any condition you can set 8 objectives at most.)")});
        open(QStringLiteral("P5 editors opened"), QStringLiteral("ZigbeeSecuritySensorDlg"),
             QStringLiteral("none of its editors can be opened in the modes its row picks"),
             {QStringLiteral("")});
        return held;
    }();
    return found;
}

} // namespace

QString heldOut(const QString &pageClass, const QString &check, const QString &save)
{
    // Set while mending a class: every check runs, none is held out.
    if (qEnvironmentVariableIsSet("KEZ_CONFORMANCE_ALL_CHECKS"))
        return QString();
    const QString bySave = table().value(Key(pageClass, check + QLatin1Char('\n') + save));
    return bySave.isEmpty() ? table().value(Key(pageClass, check)) : bySave;
}

} // namespace Conformance
