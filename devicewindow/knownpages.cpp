#include "pageregistry.h"

#include "acscheduletemplate0.h"
#include "airconditionertemplates.h"
#include "airfilterscheduletemplate0.h"
#include "appliancepage.h"
#include "panelblockpages.h"
#include "areapage.h"
#include "energymetertemplate0.h"
#include "energymetertemplate1.h"
#include "gatewaytablepage.h"
#include "ipportcbus.h"
#include "channeltemplates.h"
#include "combinationtemplates.h"
#include "curtaintemplate0.h"
#include "fhscheduletemplate0.h"
#include "floorheattemplates.h"
#include "digitaloutputtemplates.h"
#include "arminggeneralpage.h"
#include "convertergeneralpage.h"
#include "generaltemplates.h"
#include "converterdialogtable.h"
#include "gatewaydialogtable.h"
#include "pageflagdialog.h"
#include "panelgeneralpages.h"
#include "switchgeneralpages.h"
#include "roomcontrollerpages.h"
#include "wifigeneralpages.h"
#include "sensorgeneralpages.h"
#include "motionsensorpages.h"
#include "temperaturemodulepage.h"
#include "musicpanelpage.h"
#include "universaldimmerpage.h"
#include "zigbeegatewaypage.h"
#include "touchscreenpage.h"
#include "irreceivertemplates.h"
#include "keysettingtemplate0.h"
#include "lighttemplates.h"
#include "moodsextratemplates.h"
#include "digitalinputpage.h"
#include "dryinputsecuritypage.h"
#include "panelsecuritypage.h"
#include "securitytabs.h"
#include "zigbeelogpage.h"
#include "zigbeesecuritytabs.h"
#include "logictemplate15.h"
#include "logictemplate16.h"
#include "logictemplate17.h"
#include "logictemplate2.h"
#include "logictemplate20.h"
#include "logictemplate0.h"
#include "logictemplate1.h"
#include "logictemplate21.h"
#include "logictemplate10.h"
#include "logictemplates.h"
#include "lightscheduletemplates.h"
#include "logictemplate5.h"
#include "logictemplate6.h"
#include "logictemplate7.h"
#include "logictemplate8.h"
#include "logictemplate9.h"
#include "logictemplate18.h"
#include "logictemplate11.h"
#include "logictemplate12.h"
#include "logictemplate13.h"
#include "logictemplate14.h"
#include "logictemplate22.h"
#include "logictemplate23.h"
#include "logictemplate24.h"
#include "iremittertemplate0.h"
#include "iremittertemplate1.h"
#include "iremittertemplate2.h"
#include "dalichannelcommenttemplates.h"
#include "dalicommanddlg.h"
#include "dalicontroldlg.h"
#include "daligrouptemplates.h"
#include "daliparameterdlg.h"
#include "daliscenedlg.h"
#include "devicestatuspage.h"
#include "publicscenetemplate0.h"
#include "pushalarmtemplate0.h"
#include "pushalarmtemplate1.h"
#include "radarconfigtemplate0.h"
#include "remotecontroltemplate0.h"
#include "remotecontroltemplate1.h"
#include "remotecontroltemplate2.h"
#include "remotecontroltemplate3.h"
#include "remotecontroltemplate4.h"
#include "rgbsettingtemplate0.h"
#include "motorgeneralpage.h"
#include "airpurifierpage.h"
#include "outputgeneralpages.h"
#include "valvecontrollerpage.h"
#include "serialgatewaypage.h"
#include "securitygeneralpage.h"
#include "scenetemplates.h"
#include "rgbwsequencepage.h"
#include "sequencepage.h"
#include "vrflistpage.h"
#include "zigbeescenepage.h"
#include "zigbeedevicetemplate0.h"
#include "zigbeedevicetemplate1.h"
#include "timetemplates.h"
#include "temperaturetemplates.h"
#include "solartemplate0.h"
#include "sourceradiotemplate0.h"
#include "imagesettingpages.h"
#include "hotelgeneralpage.h"
#include "dmxgeneralpage.h"
#include "comgatewaygeneralpage.h"
#include "knxgeneralpage.h"
#include "lcdpanelgeneralpage.h"
#include "busconvertergeneralpage.h"
#include "audiomatrixgeneralpage.h"
#include "cardreadergeneralpage.h"
#include "cardholdergeneralpage.h"
#include "watermetertemplate0.h"
#include "energypage.h"
#include "meterparametertemplate0.h"
#include "othertemplate0.h"
#include "doorpanelpage.h"
#include "othertemplate5.h"
#include "othertemplate2.h"
#include "othertemplate3.h"
#include "valvecontroldlg.h"
#include "smstosbusdlg.h"
#include "messagepage.h"
#include "musicpage.h"
#include "smsmessagepage.h"

// The page classes written so far. A class that is not listed opens as a
// placeholder that names it; a new page class adds its line here.
void registerKnownPages()
{
    PageRegistry::add<AirConditionerTemplate0>(QStringLiteral("AirConditionerTemplate0"));
    PageRegistry::add<AirFilterScheduleTemplate0>(QStringLiteral("AirFilterScheduleTemplate0"));
    PageRegistry::add<AirDehumidifierTemplate0>(QStringLiteral("AirDehumidifierTemplate0"));
    PageRegistry::add<AirFilterTemplate0>(QStringLiteral("AirFilterTemplate0"));
    PageRegistry::add<AppTemplate0>(QStringLiteral("AppTemplate0"));
    PageRegistry::add<CeilingFanTemplate0>(QStringLiteral("CeilingFanTemplate0"));
    PageRegistry::add<ZigbeeDeviceTemplate0>(QStringLiteral("ZigbeeDeviceTemplate0"));
    PageRegistry::add<ZigbeeDeviceTemplate1>(QStringLiteral("ZigbeeDeviceTemplate1"));
    registerGatewayDialogs();
    registerConverterDialogs();
    PageRegistry::add<AirConditionerTemplate1>(QStringLiteral("AirConditionerTemplate1"));
    PageRegistry::add<AirConditionerTemplate2>(QStringLiteral("AirConditionerTemplate2"));
    PageRegistry::add<AirConditionerTemplate3>(QStringLiteral("AirConditionerTemplate3"));
    PageRegistry::add<AirConditionerTemplate4>(QStringLiteral("AirConditionerTemplate4"));
    PageRegistry::add<AirConditionerTemplate5>(QStringLiteral("AirConditionerTemplate5"));
    PageRegistry::add<AirConditionerTemplate6>(QStringLiteral("AirConditionerTemplate6"));
    PageRegistry::add<AirConditionerTemplate7>(QStringLiteral("AirConditionerTemplate7"));
    PageRegistry::add<AirConditionerTemplate8>(QStringLiteral("AirConditionerTemplate8"));
    PageRegistry::add<AirConditionerTemplate9>(QStringLiteral("AirConditionerTemplate9"));
    PageRegistry::add<AirConditionerTemplate10>(QStringLiteral("AirConditionerTemplate10"));
    PageRegistry::add<DigitalOutputTemplate0>(QStringLiteral("DigitalOutputTemplate0"));
    PageRegistry::add<DigitalOutputTemplate1>(QStringLiteral("DigitalOutputTemplate1"));
    PageRegistry::add<DigitalOutputTemplate2>(QStringLiteral("DigitalOutputTemplate2"));
    PageRegistry::add<DigitalOutputTemplate3>(QStringLiteral("DigitalOutputTemplate3"));
    PageRegistry::add<DigitalOutputTemplate4>(QStringLiteral("DigitalOutputTemplate4"));
    PageRegistry::add<DigitalOutputTemplate5>(QStringLiteral("DigitalOutputTemplate5"));
    PageRegistry::add<DigitalOutputTemplate6>(QStringLiteral("DigitalOutputTemplate6"));
    PageRegistry::add<DigitalOutputTemplate7>(QStringLiteral("DigitalOutputTemplate7"));
    PageRegistry::add<DigitalOutputTemplate8>(QStringLiteral("DigitalOutputTemplate8"));
    PageRegistry::add<DigitalOutputTemplate9>(QStringLiteral("DigitalOutputTemplate9"));
    PageRegistry::add<DigitalOutputTemplate10>(QStringLiteral("DigitalOutputTemplate10"));
    PageRegistry::add<DigitalOutputTemplate11>(QStringLiteral("DigitalOutputTemplate11"));
    PageRegistry::add<DigitalOutputTemplate12>(QStringLiteral("DigitalOutputTemplate12"));
    PageRegistry::add<DigitalOutputTemplate13>(QStringLiteral("DigitalOutputTemplate13"));
    PageRegistry::add<DigitalOutputTemplate14>(QStringLiteral("DigitalOutputTemplate14"));
    PageRegistry::add<DigitalOutputTemplate15>(QStringLiteral("DigitalOutputTemplate15"));
    PageRegistry::add<DigitalOutputTemplate16>(QStringLiteral("DigitalOutputTemplate16"));
    PageRegistry::add<DigitalOutputTemplate17>(QStringLiteral("DigitalOutputTemplate17"));
    PageRegistry::add<DigitalOutputTemplate18>(QStringLiteral("DigitalOutputTemplate18"));
    PageRegistry::add<GeneralTemplate0>(QStringLiteral("GeneralTemplate0"));
    PageRegistry::add<GeneralTemplate1>(QStringLiteral("GeneralTemplate1"));
    PageRegistry::add<ChannelTemplate0>(QStringLiteral("ChannelTemplate0"));
    PageRegistry::add<ChannelTemplate1>(QStringLiteral("ChannelTemplate1"));
    PageRegistry::add<ChannelTemplate2>(QStringLiteral("ChannelTemplate2"));
    PageRegistry::add<DigitalInputTemplate0>(QStringLiteral("DigitalInputTemplate0"));
    PageRegistry::add<DigitalInputTemplate1>(QStringLiteral("DigitalInputTemplate1"));
    PageRegistry::add<DryInputSecurityTemplate0>(QStringLiteral("DryInputSecurityTemplate0"));
    PageRegistry::add<DryInputSecurityTemplate1>(QStringLiteral("DryInputSecurityTemplate1"));
    PageRegistry::add<SecurityTemplate0>(QStringLiteral("SecurityTemplate0"));
    PageRegistry::add<SecurityBasicDlg>(QStringLiteral("SecurityBasicDlg"));
    PageRegistry::add<SecurityArmingDlg>(QStringLiteral("SecurityArmingDlg"));
    PageRegistry::add<SecurityAlarmDlg>(QStringLiteral("SecurityAlarmDlg"));
    PageRegistry::add<SecurityAdvancedDlg>(QStringLiteral("SecurityAdvancedDlg"));
    PageRegistry::add<SecurityAutoDialOutDlg>(QStringLiteral("SecurityAutoDialOutDlg"));
    PageRegistry::add<SecurityBypassDlg>(QStringLiteral("SecurityBypassDlg"));
    PageRegistry::add<SecurityVacationDlg>(QStringLiteral("SecurityVacationDlg"));
    PageRegistry::add<ZigbeeSecurityBasicDlg>(QStringLiteral("ZigbeeSecurityBasicDlg"));
    PageRegistry::add<ZigbeeSecurityBypassDlg>(QStringLiteral("ZigbeeSecurityBypassDlg"));
    PageRegistry::add<ZigbeeLogDlg>(QStringLiteral("ZigbeeLogDlg"));
    PageRegistry::add<LogicTemplate3>(QStringLiteral("LogicTemplate3"));
    PageRegistry::add<LogicTemplate4>(QStringLiteral("LogicTemplate4"));
    PageRegistry::add<LogicTemplate5>(QStringLiteral("LogicTemplate5"));
    PageRegistry::add<LogicTemplate6>(QStringLiteral("LogicTemplate6"));
    PageRegistry::add<LogicTemplate7>(QStringLiteral("LogicTemplate7"));
    PageRegistry::add<LogicTemplate8>(QStringLiteral("LogicTemplate8"));
    PageRegistry::add<LogicTemplate9>(QStringLiteral("LogicTemplate9"));
    PageRegistry::add<LogicTemplate25>(QStringLiteral("LogicTemplate25"));
    PageRegistry::add<LogicTemplate26>(QStringLiteral("LogicTemplate26"));
    PageRegistry::add<LogicTemplate11>(QStringLiteral("LogicTemplate11"));
    PageRegistry::add<LogicTemplate12>(QStringLiteral("LogicTemplate12"));
    PageRegistry::add<LogicTemplate13>(QStringLiteral("LogicTemplate13"));
    PageRegistry::add<LogicTemplate14>(QStringLiteral("LogicTemplate14"));
    PageRegistry::add<LogicTemplate22>(QStringLiteral("LogicTemplate22"));
    PageRegistry::add<LogicTemplate23>(QStringLiteral("LogicTemplate23"));
    PageRegistry::add<LogicTemplate24>(QStringLiteral("LogicTemplate24"));
    PageRegistry::add<LogicTemplate10>(QStringLiteral("LogicTemplate10"));
    PageRegistry::add<LogicTemplate1>(QStringLiteral("LogicTemplate1"));
    PageRegistry::add<LogicTemplate0>(QStringLiteral("LogicTemplate0"));
    PageRegistry::add<LogicTemplate2>(QStringLiteral("LogicTemplate2"));
    PageRegistry::add<LogicTemplate15>(QStringLiteral("LogicTemplate15"));
    PageRegistry::add<LogicTemplate16>(QStringLiteral("LogicTemplate16"));
    PageRegistry::add<LogicTemplate17>(QStringLiteral("LogicTemplate17"));
    PageRegistry::add<LogicTemplate20>(QStringLiteral("LogicTemplate20"));
    PageRegistry::add<LogicTemplate21>(QStringLiteral("LogicTemplate21"));
    PageRegistry::add<SceneTemplate0>(QStringLiteral("SceneTemplate0"));
    PageRegistry::add<SceneTemplate1>(QStringLiteral("SceneTemplate1"));
    PageRegistry::add<SceneTemplate2>(QStringLiteral("SceneTemplate2"));
    PageRegistry::add<AreaTemplate0>(QStringLiteral("AreaTemplate0"));
    PageRegistry::add<AreaTemplate1>(QStringLiteral("AreaTemplate1"));
    PageRegistry::add<LogicTemplate18>(QStringLiteral("LogicTemplate18"));
    PageRegistry::add<LightScheduleTemplate0>(QStringLiteral("LightScheduleTemplate0"));
    PageRegistry::add<LightScheduleTemplate1>(QStringLiteral("LightScheduleTemplate1"));
    PageRegistry::add<LightScheduleTemplate2>(QStringLiteral("LightScheduleTemplate2"));
    PageRegistry::add<LightScheduleTemplate3>(QStringLiteral("LightScheduleTemplate3"));
    PageRegistry::add<LightScheduleTemplate4>(QStringLiteral("LightScheduleTemplate4"));
    PageRegistry::add<LightScheduleTemplate5>(QStringLiteral("LightScheduleTemplate5"));
    PageRegistry::add<LightScheduleTemplate6>(QStringLiteral("LightScheduleTemplate6"));
    PageRegistry::add<LightScheduleTemplate7>(QStringLiteral("LightScheduleTemplate7"));
    PageRegistry::add<LightScheduleTemplate8>(QStringLiteral("LightScheduleTemplate8"));
    PageRegistry::add<LightScheduleTemplate9>(QStringLiteral("LightScheduleTemplate9"));
    PageRegistry::add<SequenceTemplate0>(QStringLiteral("SequenceTemplate0"));
    PageRegistry::add<SequenceTemplate1>(QStringLiteral("SequenceTemplate1"));
    PageRegistry::add<SequenceTemplate2>(QStringLiteral("SequenceTemplate2"));
    PageRegistry::add<PublicSceneTemplate0>(QStringLiteral("PublicSceneTemplate0"));
    PageRegistry::add<FloorHeatTemplate0>(QStringLiteral("FloorHeatTemplate0"));
    PageRegistry::add<FloorHeatTemplate1>(QStringLiteral("FloorHeatTemplate1"));
    PageRegistry::add<FloorHeatTemplate2>(QStringLiteral("FloorHeatTemplate2"));
    PageRegistry::add<FloorHeatTemplate3>(QStringLiteral("FloorHeatTemplate3"));
    PageRegistry::add<FHScheduleTemplate0>(QStringLiteral("FHScheduleTemplate0"));
    PageRegistry::add<ACScheduleTemplate0>(QStringLiteral("ACScheduleTemplate0"));
    PageRegistry::add<RgbSettingTemplate0>(QStringLiteral("RgbSettingTemplate0"));
    PageRegistry::add<PushAlarmTemplate0>(QStringLiteral("PushAlarmTemplate0"));
    PageRegistry::add<PushAlarmTemplate1>(QStringLiteral("PushAlarmTemplate1"));
    PageRegistry::add<RemoteControlTemplate0>(QStringLiteral("RemoteControlTemplate0"));
    PageRegistry::add<RemoteControlTemplate1>(QStringLiteral("RemoteControlTemplate1"));
    PageRegistry::add<RemoteControlTemplate2>(QStringLiteral("RemoteControlTemplate2"));
    PageRegistry::add<RemoteControlTemplate3>(QStringLiteral("RemoteControlTemplate3"));
    PageRegistry::add<RemoteControlTemplate4>(QStringLiteral("RemoteControlTemplate4"));
    PageRegistry::add<IREmitterTemplate0>(QStringLiteral("IREmitterTemplate0"));
    PageRegistry::add<IREmitterTemplate1>(QStringLiteral("IREmitterTemplate1"));
    PageRegistry::add<IREmitterTemplate2>(QStringLiteral("IREmitterTemplate2"));
    PageRegistry::add<DaliControlDlg>(QStringLiteral("DaliControlDlg"));
    PageRegistry::add<DaliChannelCommentTemplate0>(QStringLiteral("DaliChannelCommentTemplate0"));
    PageRegistry::add<DaliChannelCommentTemplate1>(QStringLiteral("DaliChannelCommentTemplate1"));
    PageRegistry::add<DaliGroupTemplate0>(QStringLiteral("DaliGroupTemplate0"));
    PageRegistry::add<DaliGroupTemplate1>(QStringLiteral("DaliGroupTemplate1"));
    PageRegistry::add<DaliParameterDlg>(QStringLiteral("DaliParameterDlg"));
    PageRegistry::add<DaliCommandDlg>(QStringLiteral("DaliCommandDlg"));
    PageRegistry::add<DaliSceneDlg>(QStringLiteral("DaliSceneDlg"));
    PageRegistry::add<DeviceStatusTemplate0>(QStringLiteral("DeviceStatusTemplate0"));
    PageRegistry::add<DeviceStatusTemplate1>(QStringLiteral("DeviceStatusTemplate1"));
    PageRegistry::add<IRReceiverTemplate0>(QStringLiteral("IRReceiverTemplate0"));
    PageRegistry::add<IRReceiverTemplate1>(QStringLiteral("IRReceiverTemplate1"));
    PageRegistry::add<KeySettingTemplate0>(QStringLiteral("KeySettingTemplate0"));
    PageRegistry::add<LightTemplate0>(QStringLiteral("LightTemplate0"));
    PageRegistry::add<LightTemplate1>(QStringLiteral("LightTemplate1"));
    PageRegistry::add<LightTemplate2>(QStringLiteral("LightTemplate2"));
    PageRegistry::add<LightTemplate3>(QStringLiteral("LightTemplate3"));
    PageRegistry::add<LightTemplate4>(QStringLiteral("LightTemplate4"));
    PageRegistry::add<LightTemplate5>(QStringLiteral("LightTemplate5"));
    PageRegistry::add<LightTemplate6>(QStringLiteral("LightTemplate6"));
    PageRegistry::add<MoodsExtraTemplate0>(QStringLiteral("MoodsExtraTemplate0"));
    PageRegistry::add<MoodsExtraTemplate1>(QStringLiteral("MoodsExtraTemplate1"));
    PageRegistry::add<MoodsExtraTemplate2>(QStringLiteral("MoodsExtraTemplate2"));
    PageRegistry::add<RadarConfigTemplate0>(QStringLiteral("RadarConfigTemplate0"));
    PageRegistry::add<CombinationTemplate0>(QStringLiteral("CombinationTemplate0"));
    PageRegistry::add<CombinationTemplate1>(QStringLiteral("CombinationTemplate1"));
    PageRegistry::add<CombinationTemplate2>(QStringLiteral("CombinationTemplate2"));
    PageRegistry::add<CombinationTemplate3>(QStringLiteral("CombinationTemplate3"));
    PageRegistry::add<CombinationTemplate4>(QStringLiteral("CombinationTemplate4"));
    PageRegistry::add<CombinationTemplate5>(QStringLiteral("CombinationTemplate5"));
    PageRegistry::add<CombinationTemplate6>(QStringLiteral("CombinationTemplate6"));
    PageRegistry::add<CombinationTemplate7>(QStringLiteral("CombinationTemplate7"));
    PageRegistry::add<CurtainTemplate0>(QStringLiteral("CurtainTemplate0"));
    PageRegistry::add<GeneralTemplate2>(QStringLiteral("GeneralTemplate2"));
    PageRegistry::add<GeneralTemplate3>(QStringLiteral("GeneralTemplate3"));
    PageRegistry::add<GeneralTemplate4>(QStringLiteral("GeneralTemplate4"));
    PageRegistry::add<GeneralTemplate83>(QStringLiteral("GeneralTemplate83"));
    PageRegistry::add<GeneralTemplate10>(QStringLiteral("GeneralTemplate10"));
    PageRegistry::add<GeneralTemplate6>(QStringLiteral("GeneralTemplate6"));
    PageRegistry::add<GeneralTemplate40>(QStringLiteral("GeneralTemplate40"));
    PageRegistry::add<GeneralTemplate49>(QStringLiteral("GeneralTemplate49"));
    PageRegistry::add<GeneralTemplate63>(QStringLiteral("GeneralTemplate63"));
    PageRegistry::add<GeneralTemplate64>(QStringLiteral("GeneralTemplate64"));
    PageRegistry::add<GeneralTemplate65>(QStringLiteral("GeneralTemplate65"));
    PageRegistry::add<GeneralTemplate74>(QStringLiteral("GeneralTemplate74"));
    PageRegistry::add<GeneralTemplate82>(QStringLiteral("GeneralTemplate82"));
    PageRegistry::add<GeneralTemplate7>(QStringLiteral("GeneralTemplate7"));
    PageRegistry::add<GeneralTemplate8>(QStringLiteral("GeneralTemplate8"));
    PageRegistry::add<GeneralTemplate59>(QStringLiteral("GeneralTemplate59"));
    PageRegistry::add<GeneralTemplate11>(QStringLiteral("GeneralTemplate11"));
    PageRegistry::add<GeneralTemplate12>(QStringLiteral("GeneralTemplate12"));
    PageRegistry::add<GeneralTemplate17>(QStringLiteral("GeneralTemplate17"));
    PageRegistry::add<GeneralTemplate34>(QStringLiteral("GeneralTemplate34"));
    PageRegistry::add<GeneralTemplate13>(QStringLiteral("GeneralTemplate13"));
    PageRegistry::add<GeneralTemplate14>(QStringLiteral("GeneralTemplate14"));
    PageRegistry::add<GeneralTemplate15>(QStringLiteral("GeneralTemplate15"));
    PageRegistry::add<GeneralTemplate20>(QStringLiteral("GeneralTemplate20"));
    PageRegistry::add<GeneralTemplate16>(QStringLiteral("GeneralTemplate16"));
    PageRegistry::add<GeneralTemplate19>(QStringLiteral("GeneralTemplate19"));
    PageRegistry::add<GeneralTemplate24>(QStringLiteral("GeneralTemplate24"));
    PageRegistry::add<GeneralTemplate37>(QStringLiteral("GeneralTemplate37"));
    PageRegistry::add<GeneralTemplate42>(QStringLiteral("GeneralTemplate42"));
    PageRegistry::add<GeneralTemplate45>(QStringLiteral("GeneralTemplate45"));
    PageRegistry::add<GeneralTemplate77>(QStringLiteral("GeneralTemplate77"));
    PageRegistry::add<GeneralTemplate46>(QStringLiteral("GeneralTemplate46"));
    PageRegistry::add<GeneralTemplate47>(QStringLiteral("GeneralTemplate47"));
    PageRegistry::add<GeneralTemplate48>(QStringLiteral("GeneralTemplate48"));
    PageRegistry::add<GeneralTemplate56>(QStringLiteral("GeneralTemplate56"));
    PageRegistry::add<GeneralTemplate61>(QStringLiteral("GeneralTemplate61"));
    PageRegistry::add<GeneralTemplate70>(QStringLiteral("GeneralTemplate70"));
    PageRegistry::add<GeneralTemplate81>(QStringLiteral("GeneralTemplate81"));
    PageRegistry::add<GeneralTemplate69>(QStringLiteral("GeneralTemplate69"));
    PageRegistry::add<GeneralTemplate50>(QStringLiteral("GeneralTemplate50"));
    PageRegistry::add<GeneralTemplate72>(QStringLiteral("GeneralTemplate72"));
    PageRegistry::add<GeneralTemplate18>(QStringLiteral("GeneralTemplate18"));
    PageRegistry::add<GeneralTemplate29>(QStringLiteral("GeneralTemplate29"));
    PageRegistry::add<GeneralTemplate30>(QStringLiteral("GeneralTemplate30"));
    PageRegistry::add<GeneralTemplate31>(QStringLiteral("GeneralTemplate31"));
    PageRegistry::add<GeneralTemplate32>(QStringLiteral("GeneralTemplate32"));
    PageRegistry::add<GeneralTemplate33>(QStringLiteral("GeneralTemplate33"));
    PageRegistry::add<GeneralTemplate35>(QStringLiteral("GeneralTemplate35"));
    PageRegistry::add<GeneralTemplate36>(QStringLiteral("GeneralTemplate36"));
    PageRegistry::add<GeneralTemplate38>(QStringLiteral("GeneralTemplate38"));
    PageRegistry::add<GeneralTemplate54>(QStringLiteral("GeneralTemplate54"));
    PageRegistry::add<GeneralTemplate66>(QStringLiteral("GeneralTemplate66"));
    PageRegistry::add<GeneralTemplate67>(QStringLiteral("GeneralTemplate67"));
    PageRegistry::add<GeneralTemplate68>(QStringLiteral("GeneralTemplate68"));
    PageRegistry::add<GeneralTemplate73>(QStringLiteral("GeneralTemplate73"));
    PageRegistry::add<GeneralTemplate76>(QStringLiteral("GeneralTemplate76"));
    PageRegistry::add<GeneralTemplate21>(QStringLiteral("GeneralTemplate21"));
    PageRegistry::add<GeneralTemplate22>(QStringLiteral("GeneralTemplate22"));
    PageRegistry::add<GeneralTemplate23>(QStringLiteral("GeneralTemplate23"));
    PageRegistry::add<GeneralTemplate25>(QStringLiteral("GeneralTemplate25"));
    PageRegistry::add<GeneralTemplate26>(QStringLiteral("GeneralTemplate26"));
    PageRegistry::add<GeneralTemplate27>(QStringLiteral("GeneralTemplate27"));
    PageRegistry::add<GeneralTemplate28>(QStringLiteral("GeneralTemplate28"));
    PageRegistry::add<GeneralTemplate39>(QStringLiteral("GeneralTemplate39"));
    PageRegistry::add<GeneralTemplate41>(QStringLiteral("GeneralTemplate41"));
    PageRegistry::add<GeneralTemplate43>(QStringLiteral("GeneralTemplate43"));
    PageRegistry::add<GeneralTemplate44>(QStringLiteral("GeneralTemplate44"));
    PageRegistry::add<GeneralTemplate60>(QStringLiteral("GeneralTemplate60"));
    PageRegistry::add<GeneralTemplate62>(QStringLiteral("GeneralTemplate62"));
    // The two-screen panel's pages dialog.
    GeneralTemplate54::setPagesDialogFactory(
        [](QWidget *parent) -> MyDialog * { return PageFlagDialogs::make(PageFlagDialogs::oledPagesSettingFor(), parent).release(); });
    PageRegistry::add<TimeTemplate0>(QStringLiteral("TimeTemplate0"));
    PageRegistry::add<TimeTemplate1>(QStringLiteral("TimeTemplate1"));
    PageRegistry::add<TimeTemplate2>(QStringLiteral("TimeTemplate2"));
    PageRegistry::add<TemperatureTemplate0>(QStringLiteral("TemperatureTemplate0"));
    PageRegistry::add<TemperatureTemplate1>(QStringLiteral("TemperatureTemplate1"));
    PageRegistry::add<SolarTemplate0>(QStringLiteral("SolarTemplate0"));
    PageRegistry::add<SourceRadioTemplate0>(QStringLiteral("SourceRadioTemplate0"));
    PageRegistry::add<ImageSettingTemplate0>(QStringLiteral("ImageSettingTemplate0"));
    PageRegistry::add<ImageSettingTemplate1>(QStringLiteral("ImageSettingTemplate1"));
    PageRegistry::add<ImageSettingTemplate2>(QStringLiteral("ImageSettingTemplate2"));
    PageRegistry::add<GeneralTemplate75>(QStringLiteral("GeneralTemplate75"));
    PageRegistry::add<GeneralTemplate5>(QStringLiteral("GeneralTemplate5"));
    PageRegistry::add<GeneralTemplate53>(QStringLiteral("GeneralTemplate53"));
    PageRegistry::add<GeneralTemplate79>(QStringLiteral("GeneralTemplate79"));
    PageRegistry::add<GeneralTemplate55>(QStringLiteral("GeneralTemplate55"));
    PageRegistry::add<GeneralTemplate57>(QStringLiteral("GeneralTemplate57"));
    PageRegistry::add<GeneralTemplate80>(QStringLiteral("GeneralTemplate80"));
    PageRegistry::add<GeneralTemplate51>(QStringLiteral("GeneralTemplate51"));
    PageRegistry::add<GeneralTemplate52>(QStringLiteral("GeneralTemplate52"));
    PageRegistry::add<GeneralTemplate78>(QStringLiteral("GeneralTemplate78"));
    PageRegistry::add<GeneralTemplate84>(QStringLiteral("GeneralTemplate84"));
    PageRegistry::add<GeneralTemplate9>(QStringLiteral("GeneralTemplate9"));
    PageRegistry::add<WaterMeterTemplate0>(QStringLiteral("WaterMeterTemplate0"));
    PageRegistry::add<EnergyTemplate0>(QStringLiteral("EnergyTemplate0"));
    PageRegistry::add<EnergyTemplate1>(QStringLiteral("EnergyTemplate1"));
    PageRegistry::add<EnergyTemplate2>(QStringLiteral("EnergyTemplate2"));
    PageRegistry::add<MeterParameterTemplate0>(QStringLiteral("MeterParameterTemplate0"));
    PageRegistry::add<OtherTemplate0>(QStringLiteral("OtherTemplate0"));
    PageRegistry::add<OtherTemplate1>(QStringLiteral("OtherTemplate1"));
    PageRegistry::add<OtherTemplate4>(QStringLiteral("OtherTemplate4"));
    PageRegistry::add<OtherTemplate6>(QStringLiteral("OtherTemplate6"));
    PageRegistry::add<OtherTemplate5>(QStringLiteral("OtherTemplate5"));
    PageRegistry::add<OtherTemplate2>(QStringLiteral("OtherTemplate2"));
    PageRegistry::add<OtherTemplate3>(QStringLiteral("OtherTemplate3"));
    PageRegistry::add<ValveControlDlg>(QStringLiteral("ValveControlDlg"));
    PageRegistry::add<SMSToSBUSDlg>(QStringLiteral("SMSToSBUSDlg"));
    PageRegistry::add<EnergyMeterTemplate0>(QStringLiteral("EnergyMeterTemplate0"));
    PageRegistry::add<EnergyMeterTemplate1>(QStringLiteral("EnergyMeterTemplate1"));
    PageRegistry::add<IPPortRS232ToSBUSDlg>(QStringLiteral("IPPortRS232ToSBUSDlg"));
    PageRegistry::add<IPPortRS485ToSBUSDlg>(QStringLiteral("IPPortRS485ToSBUSDlg"));
    PageRegistry::add<IPPortSBUSToRS232Dlg>(QStringLiteral("IPPortSBUSToRS232Dlg"));
    PageRegistry::add<IPPortSBUSToRS485Dlg>(QStringLiteral("IPPortSBUSToRS485Dlg"));
    PageRegistry::add<IPPortCBUSDlg>(QStringLiteral("IPPortCBUSDlg"));
    PageRegistry::add<MessageTemplate0>(QStringLiteral("MessageTemplate0"));
    PageRegistry::add<MessageTemplate1>(QStringLiteral("MessageTemplate1"));
    PageRegistry::add<MessageTemplate2>(QStringLiteral("MessageTemplate2"));
    PageRegistry::add<MessageTemplate3>(QStringLiteral("MessageTemplate3"));
    PageRegistry::add<MessageTemplate4>(QStringLiteral("MessageTemplate4"));
    PageRegistry::add<MusicTemplate0>(QStringLiteral("MusicTemplate0"));
    PageRegistry::add<MusicTemplate1>(QStringLiteral("MusicTemplate1"));
}
