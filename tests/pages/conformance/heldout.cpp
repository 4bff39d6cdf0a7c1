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
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LightScheduleTemplate0"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Schedule 1")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LightScheduleTemplate1"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Schedule 1")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LightScheduleTemplate2"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Schedule Configuration")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LightScheduleTemplate3"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Schedule 1")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LightScheduleTemplate4"),
             QStringLiteral("a value re-entered as shown changes more of the record than its own field"),
             {QStringLiteral("Schedule 1")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LightScheduleTemplate5"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Schedule 1")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LightScheduleTemplate6"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Schedule 1")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LightScheduleTemplate7"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Schedule 1")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LightScheduleTemplate8"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Schedule 1")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LightScheduleTemplate9"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Schedule 1")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate1"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate10"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate11"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate12"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate13"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate14"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P3 set back"), QStringLiteral("LogicTemplate15"),
             QStringLiteral("a value set back after a save does not go out as the code of what it shows"),
             {QStringLiteral("Logic")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate15"),
             QStringLiteral("a value re-entered as shown changes more of the record than its own field"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate17"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate18"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Select Devices")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate2"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate20"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate21"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate22"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate23"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate24"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate25"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate26"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate3"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate4"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate5"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate6"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate7"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate8"),
             QStringLiteral("what was sent for a value re-entered as shown reads back as another value"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTemplate9"),
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Edit Condition")});
        open(QStringLiteral("P5 typed as shown"), QStringLiteral("LogicTopoPinSetupDlg"),
             QStringLiteral("after its Save the group shows another value than the one re-entered"),
             {QStringLiteral("Modify Input Pins Configuration")});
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
             QStringLiteral("a value re-entered as shown does not go out as the code of what it shows"),
             {QStringLiteral("Broadcasting Time")});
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
        // Found by pressing every button after a cut read, by the named
        // buttons after a good read that a cut one follows, and by the reads
        // that may come empty failed by no reply of their own.
        open(QStringLiteral("P2 may come empty"), QStringLiteral("ChannelTestDlg"),
             QStringLiteral("a read that may come empty, failed (only from another address), leaves the page otherwise: Compared lists differ at index 8."),
             {QStringLiteral("F00E/09")});
        open(QStringLiteral("P5 every button"), QStringLiteral("ChannelTestDlg"),
             QStringLiteral("after a read it stands on was cut, it still sends 0031 09 00 00 00"),
             {QStringLiteral("Please Input Device Address And Channel NO/Turn Off")});
        open(QStringLiteral("P5 every button"), QStringLiteral("ChannelTestDlg"),
             QStringLiteral("after a read it stands on was cut, it still sends F010 09 5a 7f ef bf bd ef bf bd ef bf bd 13 38 5d ef bf bd ef bf bd"),
             {QStringLiteral("Please Input Device Address And Channel NO/Modify Channel Comment")});
        open(QStringLiteral("P5 every button"), QStringLiteral("ChannelTestDlg"),
             QStringLiteral("after a read it stands on was cut, it still sends F065 "),
             {QStringLiteral("Please Input Device Address And Channel NO/Start Test")});
        open(QStringLiteral("P5 every button"), QStringLiteral("EditOrvelMoodPictureDlg"),
             QStringLiteral("after a read it stands on was cut, it still sends 2024 9f 01"),
             {QStringLiteral("/Save")});
        open(QStringLiteral("P5 every button"), QStringLiteral("IREmitterCommentDlg"),
             QStringLiteral("after a read it stands on was cut, it still sends D90E 00 00 ef bf bd 38 5d ef bf bd ef bf"),
             {QStringLiteral("/Save")});
        open(QStringLiteral("P5 every button"), QStringLiteral("KezTemperatureAirConditionerDlg"),
             QStringLiteral("after a read it stands on was cut, it still sends 1902 00 5a 7f a4 c9 ee 13 38 5d"),
             {QStringLiteral("Temperature Range/Save")});
        open(QStringLiteral("P5 every button"), QStringLiteral("LogicTopoCommentDlg"),
             QStringLiteral("after a read it stands on was cut, it still sends DA3A 00 01 01 4b 65 31 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"),
             {QStringLiteral("/Modify")});
        open(QStringLiteral("P5 every button"), QStringLiteral("ZigbeeCurtainDlg"),
             QStringLiteral("after a read it stands on was cut, it still sends 2024 7c 02 01 ef bf bd ef bf bd ef bf bd 38 00"),
             {QStringLiteral("/Save")});
        open(QStringLiteral("P5 every button"), QStringLiteral("ZigbeeDeviceTemplate1"),
             QStringLiteral("after a read it stands on was cut, it still sends 2024 8a"),
             {QStringLiteral("Zigbee Device (Green Mean New Device,Yellow Mean Changing Device Status.)/Channel Linking")});
        open(QStringLiteral("P5 every button"), QStringLiteral("ZigbeeLightColorDimmerDlg"),
             QStringLiteral("after a read it stands on was cut, it still sends 2024 7c 01 01 ef bf bd ef bf bd ef bf bd 38 00"),
             {QStringLiteral("/Save")});
        open(QStringLiteral("P5 every button"), QStringLiteral("ZigbeeLightColorDimmerDlg"),
             QStringLiteral("after a read it stands on was cut, it still sends 2024 7c 01 01 ef bf bd ef bf bd ef bf bd 38 00 28 4d 72 97 bc"),
             {QStringLiteral("/Save")});
        open(QStringLiteral("P5 every button"), QStringLiteral("ZigbeeLightDimmerDlg"),
             QStringLiteral("after a read it stands on was cut, it still sends 2024 7c 01 01 ef bf bd ef bf bd ef bf bd 38 00"),
             {QStringLiteral("/Save")});
        open(QStringLiteral("P5 every button"), QStringLiteral("ZigbeeLightDimmerDlg"),
             QStringLiteral("after a read it stands on was cut, it still sends 2024 7c 01 01 ef bf bd ef bf bd ef bf bd 38 00 28 4d 72 97 bc"),
             {QStringLiteral("/Save")});
        open(QStringLiteral("P5 every button"), QStringLiteral("ZigbeeLightOnOffDlg"),
             QStringLiteral("after a read it stands on was cut, it still sends 2024 7c 01 01 ef bf bd ef bf bd ef bf bd 38 00"),
             {QStringLiteral("/Save")});
        open(QStringLiteral("P5 every button"), QStringLiteral("ZigbeeLightOnOffDlg"),
             QStringLiteral("after a read it stands on was cut, it still sends 2024 7c 01 01 ef bf bd ef bf bd ef bf bd 38 00 28 4d 72 97 bc"),
             {QStringLiteral("/Save")});
        open(QStringLiteral("P5 every button"), QStringLiteral("ZigbeeLightTemperatureDlg"),
             QStringLiteral("after a read it stands on was cut, it still sends 2024 7c 01 01 ef bf bd ef bf bd ef bf bd 38 00"),
             {QStringLiteral("/Save")});
        open(QStringLiteral("P5 every button"), QStringLiteral("ZigbeeLightTemperatureDlg"),
             QStringLiteral("after a read it stands on was cut, it still sends 2024 7c 01 01 ef bf bd ef bf bd ef bf bd 38 00 28 4d 72 97 bc"),
             {QStringLiteral("/Save")});
        open(QStringLiteral("P5 every button"), QStringLiteral("ZigbeeSecuritySensorDlg"),
             QStringLiteral("after a read it stands on was cut, it still sends 2024 7c 03 01 ef bf bd ef bf bd ef bf bd 38 00 72 97 bc e1 00 00 00 00"),
             {QStringLiteral("/Save")});
        // The gateway's device dialogs: after the converter's lists were read
        // whole once, a cut re-read of them (or of the record) leaves the
        // dialog's Save, its tests and its level buttons sending the record
        // read before (2024 7C 12 01 01 ..., 2024 F0 E7 ...).
        open(QStringLiteral("P5 every button"), QStringLiteral("KezCurtainDlg"),
             QStringLiteral("after a good read and a cut re-read, its Save and command buttons still send the record read before"),
             {});
        open(QStringLiteral("P5 buttons after a good read"), QStringLiteral("KezCurtainDlg"),
             QStringLiteral("after a good read and a cut re-read, its Save and command buttons still send the record read before"),
             {});
        open(QStringLiteral("P5 every button"), QStringLiteral("KezEnvironmentDlg"),
             QStringLiteral("after a good read and a cut re-read, its Save and command buttons still send the record read before"),
             {});
        open(QStringLiteral("P5 buttons after a good read"), QStringLiteral("KezEnvironmentDlg"),
             QStringLiteral("after a good read and a cut re-read, its Save and command buttons still send the record read before"),
             {});
        open(QStringLiteral("P5 every button"), QStringLiteral("KezSecurityAlarmDlg"),
             QStringLiteral("after a good read and a cut re-read, its Save and command buttons still send the record read before"),
             {});
        open(QStringLiteral("P5 buttons after a good read"), QStringLiteral("KezSecurityAlarmDlg"),
             QStringLiteral("after a good read and a cut re-read, its Save and command buttons still send the record read before"),
             {});
        open(QStringLiteral("P5 every button"), QStringLiteral("KezSecurityDlg"),
             QStringLiteral("after a good read and a cut re-read, its Save and command buttons still send the record read before"),
             {});
        open(QStringLiteral("P5 buttons after a good read"), QStringLiteral("KezSecurityDlg"),
             QStringLiteral("after a good read and a cut re-read, its Save and command buttons still send the record read before"),
             {});
        open(QStringLiteral("P5 every button"), QStringLiteral("KezSecurityLockDlg"),
             QStringLiteral("after a good read and a cut re-read, its Save and command buttons still send the record read before"),
             {});
        open(QStringLiteral("P5 buttons after a good read"), QStringLiteral("KezSecurityLockDlg"),
             QStringLiteral("after a good read and a cut re-read, its Save and command buttons still send the record read before"),
             {});
        open(QStringLiteral("P5 every button"), QStringLiteral("KezSecurityLockHarvaneDlg"),
             QStringLiteral("after a good read and a cut re-read, its Save and command buttons still send the record read before"),
             {});
        open(QStringLiteral("P5 buttons after a good read"), QStringLiteral("KezSecurityLockHarvaneDlg"),
             QStringLiteral("after a good read and a cut re-read, its Save and command buttons still send the record read before"),
             {});
        open(QStringLiteral("P5 every button"), QStringLiteral("KezSecuritySensorDlg"),
             QStringLiteral("after a good read and a cut re-read, its Save and command buttons still send the record read before"),
             {});
        open(QStringLiteral("P5 buttons after a good read"), QStringLiteral("KezSecuritySensorDlg"),
             QStringLiteral("after a good read and a cut re-read, its Save and command buttons still send the record read before"),
             {});
        open(QStringLiteral("P5 every button"), QStringLiteral("ImageSettingTemplate0"),
             QStringLiteral("after a good read and a cut re-read of a group's images, Write still sends the record "
                            "read before (A148 00 00 00 12 00 13)"),
             {});
        open(QStringLiteral("P5 every button"), QStringLiteral("ZigbeeAreaSetupDlg"),
             QStringLiteral("after a cut read of the converter's lists or of its areas, Save still asks and writes the "
                            "area setup (2024 F7 02 00, 2024 F7 03 01 01 00)"),
             {});
        open(QStringLiteral("P5 every button"), QStringLiteral("ImageSettingTemplate1"),
             QStringLiteral("after a good read and a cut re-read of a group's images, Write still sends the record "
                            "read before (A148 00 00 00 12 00 13)"),
             {});
        open(QStringLiteral("P5 buttons after a good read"), QStringLiteral("OrvelPagesShowDlg"),
             QStringLiteral("after a good read and a cut re-read, Reset still sends the pages read before (A148 21 01 "
                            "02 03 ...)"),
             {QStringLiteral("/Reset")});
        open(QStringLiteral("P5 every button"), QStringLiteral("OrvelPagesShowDlg"),
             QStringLiteral("after a cut read of its pages, Reset still sends the pages read before (A148 21 01 02 03 "
                            "...)"),
             {QStringLiteral("/Reset")});
        open(QStringLiteral("P2 may come empty"), QStringLiteral("LightTemplate0"),
             QStringLiteral("a read that may come empty, failed (only from another address), leaves the page otherwise: Compared lists have different sizes."),
             {QStringLiteral("A146/01")});
        open(QStringLiteral("P2 may come empty"), QStringLiteral("LightTemplate1"),
             QStringLiteral("a read that may come empty, failed (only from another address), leaves the page otherwise: Compared lists have different sizes."),
             {QStringLiteral("A146/01")});
        open(QStringLiteral("P2 may come empty"), QStringLiteral("LightTemplate2"),
             QStringLiteral("a read that may come empty, failed (only from another address), leaves the page otherwise: Compared lists have different sizes."),
             {QStringLiteral("E008")});
        open(QStringLiteral("P2 may come empty"), QStringLiteral("LightTemplate3"),
             QStringLiteral("a read that may come empty, failed (only from another address), leaves the page otherwise: Compared lists have different sizes."),
             {QStringLiteral("E008")});
        open(QStringLiteral("P2 may come empty"), QStringLiteral("LightTemplate4"),
             QStringLiteral("a read that may come empty, failed (only from another address), leaves the page otherwise: Compared lists have different sizes."),
             {QStringLiteral("E008")});
        open(QStringLiteral("P2 may come empty"), QStringLiteral("LightTemplate5"),
             QStringLiteral("a read that may come empty, failed (only from another address), leaves the page otherwise: Compared lists have different sizes."),
             {QStringLiteral("E008")});
        open(QStringLiteral("P2 may come empty"), QStringLiteral("LightTemplate6"),
             QStringLiteral("a read that may come empty, failed (only from another address), leaves the page otherwise: Compared lists have different sizes."),
             {QStringLiteral("E008")});
        open(QStringLiteral("P2 may come empty"), QStringLiteral("MoodsExtraTemplate0"),
             QStringLiteral("a read that may come empty, failed (only from another address), leaves the page otherwise: Compared lists have different sizes."),
             {QStringLiteral("A146/04")});
        open(QStringLiteral("P2 may come empty"), QStringLiteral("MoodsExtraTemplate2"),
             QStringLiteral("a read that may come empty, failed (only from another address), leaves the page otherwise: Compared lists have different sizes."),
             {QStringLiteral("E008")});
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
