#include "heldout.h"

#include <QHash>
#include <QPair>
#include <QStringList>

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
        add(QStringLiteral("P5 one edit"), {
            QStringLiteral("AirConditionerInfoPage3"), QStringLiteral("AirConditionerTemplate0"),
            QStringLiteral("CombinationTemplate1"), QStringLiteral("CombinationTemplate2"),
            QStringLiteral("CombinationTemplate4"), QStringLiteral("EnergyMeterTemplate0"),
            QStringLiteral("GeneralTemplate51"), QStringLiteral("GeneralTemplate57"),
            QStringLiteral("GeneralTemplate80"), QStringLiteral("LightScheduleTemplate2"),
            QStringLiteral("LightScheduleTemplate4"), QStringLiteral("LogicTemplate10"),
            QStringLiteral("LogicTemplate11"), QStringLiteral("LogicTemplate12"), QStringLiteral("LogicTemplate13"),
            QStringLiteral("LogicTemplate14"), QStringLiteral("LogicTemplate15"), QStringLiteral("LogicTemplate17"),
            QStringLiteral("LogicTemplate2"), QStringLiteral("LogicTemplate20"), QStringLiteral("LogicTemplate21"),
            QStringLiteral("LogicTemplate22"), QStringLiteral("LogicTemplate23"), QStringLiteral("LogicTemplate24"),
            QStringLiteral("LogicTemplate25"), QStringLiteral("LogicTemplate26"), QStringLiteral("LogicTemplate3"),
            QStringLiteral("LogicTemplate4"), QStringLiteral("LogicTemplate5"), QStringLiteral("LogicTemplate6"),
            QStringLiteral("LogicTemplate7"), QStringLiteral("LogicTemplate8"), QStringLiteral("LogicTemplate9"),
            QStringLiteral("SequenceTemplate1")});
        add(QStringLiteral("P5 typed during job 1"), {
            QStringLiteral("KezTemperatureAirConditionerDlg"), QStringLiteral("PublicSceneTemplate0")});
        add(QStringLiteral("P3 set back"), {
            QStringLiteral("ACScheduleTemplate0"), QStringLiteral("AirConditionerInfoPage0"),
            QStringLiteral("AirConditionerInfoPage2"), QStringLiteral("AirConditionerInfoPage3"),
            QStringLiteral("AirConditionerInfoPage4"), QStringLiteral("AirConditionerTemplate1"),
            QStringLiteral("AirConditionerTemplate10"), QStringLiteral("AirConditionerTemplate2"),
            QStringLiteral("AirConditionerTemplate3"), QStringLiteral("AirConditionerTemplate4"),
            QStringLiteral("AirConditionerTemplate5"), QStringLiteral("AirConditionerTemplate6"),
            QStringLiteral("AirConditionerTemplate7"), QStringLiteral("AirConditionerTemplate8"),
            QStringLiteral("AirConditionerTemplate9"), QStringLiteral("AirFilterScheduleTemplate0"),
            QStringLiteral("ChannelAutoReleaseDlg"), QStringLiteral("ChannelPatchDlg"),
            QStringLiteral("ChannelTemplate0"), QStringLiteral("ChannelTemplate1"),
            QStringLiteral("ChannelTemplate2"), QStringLiteral("CombinationTemplate1"),
            QStringLiteral("CombinationTemplate2"), QStringLiteral("CombinationTemplate4"),
            QStringLiteral("CombinationTemplate5"), QStringLiteral("CombinationTemplate6"),
            QStringLiteral("CurtainTemplate0"), QStringLiteral("DaliChannelCommentTemplate0"),
            QStringLiteral("DaliChannelCommentTemplate1"), QStringLiteral("DaliControlDlg"),
            QStringLiteral("DaliGroupTemplate0"), QStringLiteral("DaliGroupTemplate1"),
            QStringLiteral("DaliParameterDlg"), QStringLiteral("DeviceStatusTemplate0"),
            QStringLiteral("DigitalInputEnableDlg"), QStringLiteral("DigitalOutputTemplate0"),
            QStringLiteral("DigitalOutputTemplate1"), QStringLiteral("DigitalOutputTemplate10"),
            QStringLiteral("DigitalOutputTemplate11"), QStringLiteral("DigitalOutputTemplate12"),
            QStringLiteral("DigitalOutputTemplate13"), QStringLiteral("DigitalOutputTemplate14"),
            QStringLiteral("DigitalOutputTemplate15"), QStringLiteral("DigitalOutputTemplate16"),
            QStringLiteral("DigitalOutputTemplate17"), QStringLiteral("DigitalOutputTemplate18"),
            QStringLiteral("DigitalOutputTemplate2"), QStringLiteral("DigitalOutputTemplate3"),
            QStringLiteral("DigitalOutputTemplate4"), QStringLiteral("DigitalOutputTemplate5"),
            QStringLiteral("DigitalOutputTemplate6"), QStringLiteral("DigitalOutputTemplate7"),
            QStringLiteral("DigitalOutputTemplate8"), QStringLiteral("DigitalOutputTemplate9"),
            QStringLiteral("DryInputSecurityTemplate0"), QStringLiteral("DryInputSecurityTemplate1"),
            QStringLiteral("EditDimmingAndLedDlg"), QStringLiteral("EditIRAndOthersDlg"),
            QStringLiteral("EditModeDlg"), QStringLiteral("EditModeLinkingDlg"), QStringLiteral("EditWhitelistDlg"),
            QStringLiteral("EnergyTemplate0"), QStringLiteral("EnergyTemplate1"), QStringLiteral("EnergyTemplate2"),
            QStringLiteral("FHScheduleTemplate0"), QStringLiteral("GeneralTemplate17"),
            QStringLiteral("GeneralTemplate2"), QStringLiteral("GeneralTemplate21"),
            QStringLiteral("GeneralTemplate22"), QStringLiteral("GeneralTemplate24"),
            QStringLiteral("GeneralTemplate28"), QStringLiteral("GeneralTemplate39"),
            QStringLiteral("GeneralTemplate4"), QStringLiteral("GeneralTemplate40"),
            QStringLiteral("GeneralTemplate41"), QStringLiteral("GeneralTemplate42"),
            QStringLiteral("GeneralTemplate43"), QStringLiteral("GeneralTemplate44"),
            QStringLiteral("GeneralTemplate45"), QStringLiteral("GeneralTemplate46"),
            QStringLiteral("GeneralTemplate47"), QStringLiteral("GeneralTemplate48"),
            QStringLiteral("GeneralTemplate49"), QStringLiteral("GeneralTemplate51"),
            QStringLiteral("GeneralTemplate55"), QStringLiteral("GeneralTemplate57"),
            QStringLiteral("GeneralTemplate59"), QStringLiteral("GeneralTemplate60"),
            QStringLiteral("GeneralTemplate62"), QStringLiteral("GeneralTemplate64"),
            QStringLiteral("GeneralTemplate65"), QStringLiteral("GeneralTemplate69"),
            QStringLiteral("GeneralTemplate7"), QStringLiteral("GeneralTemplate72"),
            QStringLiteral("GeneralTemplate77"), QStringLiteral("GeneralTemplate8"),
            QStringLiteral("GeneralTemplate80"), QStringLiteral("GeneralTemplate81"),
            QStringLiteral("GeneralTemplate82"), QStringLiteral("GeneralTemplate83"),
            QStringLiteral("IPPortRS232ToSBUSDlg"), QStringLiteral("IPPortRS485ToSBUSDlg"),
            QStringLiteral("IPPortSBUSToRS232Dlg"), QStringLiteral("IPPortSBUSToRS485Dlg"),
            QStringLiteral("IREmitterTemplate1"), QStringLiteral("IREmitterTemplate2"),
            QStringLiteral("KezChannelLinkingDlg"), QStringLiteral("KezLightColorDimmerDlg"),
            QStringLiteral("KezLightDimmerDlg"), QStringLiteral("KezLightOnOffDlg"),
            QStringLiteral("KezLightTemperatureDlg"), QStringLiteral("KezPowerManagementDlg"),
            QStringLiteral("KezTemperatureAirConditionerDlg"), QStringLiteral("LogicTemplate0"),
            QStringLiteral("LogicTemplate1"), QStringLiteral("LogicTemplate10"), QStringLiteral("LogicTemplate11"),
            QStringLiteral("LogicTemplate12"), QStringLiteral("LogicTemplate13"), QStringLiteral("LogicTemplate14"),
            QStringLiteral("LogicTemplate15"), QStringLiteral("LogicTemplate16"), QStringLiteral("LogicTemplate17"),
            QStringLiteral("LogicTemplate18"), QStringLiteral("LogicTemplate2"), QStringLiteral("LogicTemplate20"),
            QStringLiteral("LogicTemplate21"), QStringLiteral("LogicTemplate22"), QStringLiteral("LogicTemplate23"),
            QStringLiteral("LogicTemplate24"), QStringLiteral("LogicTemplate25"), QStringLiteral("LogicTemplate26"),
            QStringLiteral("LogicTemplate3"), QStringLiteral("LogicTemplate4"), QStringLiteral("LogicTemplate5"),
            QStringLiteral("LogicTemplate6"), QStringLiteral("LogicTemplate7"), QStringLiteral("LogicTemplate8"),
            QStringLiteral("LogicTemplate9"), QStringLiteral("MessageTemplate0"), QStringLiteral("MessageTemplate1"),
            QStringLiteral("MessageTemplate2"), QStringLiteral("MessageTemplate3"),
            QStringLiteral("MeterParameterTemplate0"), QStringLiteral("MusicTemplate0"),
            QStringLiteral("MusicTemplate1"), QStringLiteral("OtherTemplate2"), QStringLiteral("PushAlarmTemplate0"),
            QStringLiteral("PushAlarmTemplate1"), QStringLiteral("RgbSettingTemplate0"),
            QStringLiteral("SceneDimmerSetupDlg"), QStringLiteral("SceneResumeDlg"), QStringLiteral("SceneSetupDlg"),
            QStringLiteral("SequenceTemplate1"), QStringLiteral("TimeTemplate0"), QStringLiteral("TimeTemplate1"),
            QStringLiteral("WaterMeterTemplate0"), QStringLiteral("ZigbeeChannelLinkingDlg")});
        return held;
    }();
    return found;
}

} // namespace

QString heldOut(const QString &pageClass, const QString &check)
{
    return table().value(Key(pageClass, check));
}

} // namespace Conformance
