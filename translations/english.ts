<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message>
        <source>Time Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time point has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutDlg</name>
    <message>
        <source>Kez Building Automation Ltd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) 2024 Kez Building Automation Ltd. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Commissioning Road, Automation Park</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This software uses libraries from the Qt Toolkit under the GNU LGPLv3 license.For the full license text, please refer to the LICENSE file in the installation package.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;a href=&apos;#&apos; style=&apos;color: blue; text-decoration: underline;&apos;&gt;View Full License Text&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Kez Configuration Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License file not found in the installation directory.
Please visit https://www.qt.io/licensing/ for the license terms of the Qt Toolkit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt LGPLv3 License</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AcControlPage</name>
    <message>
        <source>AC %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable HVAC Stand Alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable AC Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Type Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HVAC/AUTO IR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FCU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEARN IR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VRF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModBus Slave ID/LID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indoor Unit ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Control Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Commands...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infrared Control:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Calibration &amp;&amp; Broadcast Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Temperature Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID Of Target Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID Of Target Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(If both subnet id and device id is 255 = broadcast to all network)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kez Thermostat AC Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Current Slave NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(If turn it on,you will lose the control of main ac!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID Of Panel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID Of Panel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select section!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input modbus slave id/lid and indoor unit id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input ac no!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select infrared control!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AcWidgetBase</name>
    <message>
        <source>Room Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COOL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddressInfoPage</name>
    <message>
        <source>On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10F Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zigbee Sensor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AirConditionerInfoMainPlatform</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AirConditionerInfoPage0</name>
    <message>
        <source>Temperature Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AirConditioner Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Source Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indoor And Outdoor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity Enable/Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Enable/Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OLED Screen Saver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep OLED Screen Alway On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off OLED If Both AC/FH Is Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1ଌ/ଏ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2ଌ/ଏ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3ଌ/ଏ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power-Saving Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off FAN If No Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Limit Tolerance Control:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off FAN If No Heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off FAN If No Cooling Or Heating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Out Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return To Last Status Upon Power On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A/C Off Upon Power Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select temperature type!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AirConditionerInfoPage1</name>
    <message>
        <source>Temperature Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low-Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Limit:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AirConditionerInfoPage2</name>
    <message>
        <source>Temperature Sensor Monitor Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AirConditionerInfoPage3</name>
    <message>
        <source>Temperature Sensor Moods Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moods %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moods Switch:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moods:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Sensor %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select moods!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input channel!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AirConditionerInfoPage4</name>
    <message>
        <source>Humidity Sensor Monitor Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity Sensor %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AirConditionerTemplate10</name>
    <message>
        <source>Save Comment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AirConditionerTemplate7</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AirQualityItem</name>
    <message>
        <source>Excellent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Risk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppTemplate0</name>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Channel 3 Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather Station Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health Sensor Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Health Sensor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppliancePage</name>
    <message>
        <source>RealTime Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AreaCommentDlg</name>
    <message>
        <source>Area Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Area Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area NO.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AreaPage</name>
    <message>
        <source>Area NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTY Of Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Areas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels Of Current Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AreaSetupDlg</name>
    <message>
        <source>Channel for allocation does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel in current area does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty area,don&apos;t need to clear again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AreaSetupFrame</name>
    <message>
        <source>Area Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Channels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels Waiting Allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Area Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All &lt;-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All &lt;-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels In Current Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel for allocation does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel in current area does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to clear all previous area?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AreaTabPage</name>
    <message>
        <source>Select Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArmingGeneralPage</name>
    <message>
        <source>Arming Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Arming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Disarming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night With Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoIREmitterPage</name>
    <message>
        <source>Infrared Library-Ready Integration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning for airconditioner:don&apos;t select room if there is kez panels installed and linked to this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of air conditioners in the %1 exceeds the limit(2)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment of air conditioners can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select up to one item!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select item you want to edit!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select item you want to delete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The status of current code is not available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BlackOutBlock</name>
    <message>
        <source>Black Out Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specified Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume The Same Value As Before Power Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume The Specified Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specified Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To last status before power off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To specified value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BrightnessBlock</name>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BroadcastSocket</name>
    <message>
        <source>invalid server ip or mac address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid domain name or mac address!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardNumberBlock</name>
    <message>
        <source>Current Card NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Card NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid Card NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid Card NO Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Card NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Card NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Card!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card no has not been read yet!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryTables</name>
    <message>
        <source>Record NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModelId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EndpointId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CeilingFanTemplate0</name>
    <message>
        <source>Ceiling Fan Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceiling Fan %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Channel8LimitDlg</name>
    <message>
        <source>Channel 8 Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Lowest Limit Can Not Be More Than Highest Limit!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelAutoReleaseDlg</name>
    <message>
        <source>Auto Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Release Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Release Time Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Release Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Auto Release In Current Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Enable/Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time(s/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the curtain or air conditioner function is on,the automatic release function will not work!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelBlackOutDlg</name>
    <message>
        <source>Black Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Black Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Specified Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Black Out In Current Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specified Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To last status before power off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To specified value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelCommentDlg</name>
    <message>
        <source>Channel Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Channel Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comments were saved, but the project could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelCommentTable</name>
    <message>
        <source>Channel Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comments were saved, but the project could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelDialog</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify %1 In Current Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelLinkingDialog</name>
    <message>
        <source>Channel Linking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the channel links before saving them!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelPage</name>
    <message>
        <source>Current Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTY Of Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Areas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels Of Current Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel List Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Modification</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelPatchDlg</name>
    <message>
        <source>Patch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Channel No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Patch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Dimmer NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The First Dimmer NO Should Be Less Than The Ending Dimmer NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization will change patch setup, do you really want to initialize?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelSchedulePage</name>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimePoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DayOfWeek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select mode!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select day of week!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select channel status!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not save more than 26 schedules at once!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelTestDlg</name>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Of Load Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval(2~60s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Input Device Address And Channel NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(If channel NO is 255,the meaning is broadcast channel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Channel Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Channel Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address has been changed,need to refresh!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The load test has been started(subnet id:%1,device id:%2,channel no:%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The load test has been stopped(subnet id:%1,device id:%2,channel no:%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The load test has been turned off(subnet id:%1,device id:%2,channel no:%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CombinationPage</name>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Channels For Motor Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max.Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Channels For Air-Condition Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Sensor Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valve Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommentDialog</name>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommentPictureCtrl</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel of image must be %1X%2 in the comment picture mode!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompareItem</name>
    <message>
        <source>more than</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigIdDlg</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Subnet ID And Device ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConverterLightDialog</name>
    <message>
        <source>OnOff Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmable Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Dimmable Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel no has existed,please input new value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Specify Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Same Before Power Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel no can not be 255,please input new value!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConverterRowTexts</name>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Same Before Power Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Specify Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,Hue %1,Saturation %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,Temperature %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EndPoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue/Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PowerSource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BatteryPercent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power On Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Update Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SecFunctionFlag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sec24HourMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SecMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SecDelay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tampered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salience Emergency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurtainCtrl</name>
    <message>
        <source>0%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurtainRelaysShuttersDlg</name>
    <message>
        <source>Kez Relays/Shutters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please add light to room!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please select close channel!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please select open channel!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add shutter to room!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select shutter!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurtainSearchDlg</name>
    <message>
        <source>Curtain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select curtain!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurtainTemplate0</name>
    <message>
        <source>Curtain Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Switch/Old Q9 Motor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blinds QV480</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motors With Position Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kez Relays/Shutters </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Curtain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Actually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Reversely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd Party Serial Motor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select curtain status!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input close channel!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input open channel!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input stop channel!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input channel!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DNSUnlockPasswordDlg</name>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Password To Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DaliAddressPage</name>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(1~64)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DaliChannelCommentPage</name>
    <message>
        <source>Channel Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comments were saved, but the project could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DaliColourScenes</name>
    <message>
        <source>DT8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini CT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Mini CT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max CT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Max CT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DaliCommandDlg</name>
    <message>
        <source>- DIRECT ARC POWER CONTROL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dali Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(1~16)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(1~64)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DaliControlDlg</name>
    <message>
        <source>Change Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s(1~65535)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGBW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dali Devices(Yellow mean common type,Green mean color temperature type,orange mean rgbw type.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan New Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one address,one dali device,broadcast or group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one dali device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:the operation may take five minutes,please wait for moment,are you sure to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It will take some seconds,please wait for moment,are you sure to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note1:If you continue the operation,the number of channel will be sorted again,and the comment of channel may be different with new channel.<byte value="xd"/>

Note2:the operation may take five minutes,please wait for moment,are you sure to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Selected Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh(Clear Buffer Memory Data,Reread Data From Device)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment was saved, but the project could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>common</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>device %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no devices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DaliGroupPage</name>
    <message>
        <source>Group Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group:01~08</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group:09~16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DaliHMLDlg</name>
    <message>
        <source>Dali Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dali Device List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indentify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select item you want to indentify!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassigned short address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select item you want to delete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not in the gateway&apos;s list,it can not be deleted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Selected Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DaliLevelScenes</name>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DaliParameterDlg</name>
    <message>
        <source>Parameter Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the Power On Level is 255,it indicates a return to the state before power-off.<byte value="xd"/>
When the System Failure Level is 255,it indicates that the current state remains unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend Fade Time:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DaliSceneDlg</name>
    <message>
        <source>Scene Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceItem</name>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceLock</name>
    <message>
        <source>Device Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device lock serves the network security of large projects such as hotels and commercial buildings, against data modification and searching between gateways. While it is enabled no configuration software can work with, search or change the data of the devices in the network; only the authorised management software or the authorised app can control and monitor the system, and the devices&apos; programming cannot be changed.<byte value="xd"/>

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To lock the device,goto general tab then press on Device Lock.<byte value="xd"/>

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the gateway is locked by software,then it can not be unlocked by software.You can only unlock the device by physically pressing on the PRG button of the module for 5 seconds.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#ff0000&apos;&gt;The device will be locked,you can unlock the device through press the PRG 5 seconds,do you want to continue?&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevicePage</name>
    <message>
        <source>Select Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevicePassword</name>
    <message>
        <source>The length of password is 6 characters,please input again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceStatus</name>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceStatusPage</name>
    <message>
        <source>Device Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway Record Devices Info Subnet ID Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway Record Devices Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All Device Record Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Record Subnet ID Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net-&gt;Kez Bus Subnet ID Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Subnet ID Range!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalInputEditDlg</name>
    <message>
        <source>Mechanical Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalInputEnableDlg</name>
    <message>
        <source>Enable Digital Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Digital Input %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Enable (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalInputPage</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Input NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Digital Input NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Command NO From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands Of Current Digital Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Input Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalInputStatusDlg</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalOutputModeDiagramCtrl</name>
    <message>
        <source>Cool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Close 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Open 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Close 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Open 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Close 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Open 3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalOutputPage</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPH Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(1 means continuous opening)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUX Relay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUX(*W2) HEAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUX(*Y2) COOL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If Powered On Turn The Channel According To Last Status Before Power Off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release Time(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specified Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HVAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode Protect(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode Turn Off(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN Turn On(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Running Time(Unit Second)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 = Always Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN Black Out Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume The Same Value As Before Power Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume The Specified Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specified Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiring Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To specified value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 is a light now; the project still holds its curtain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>room %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the light of channel %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the curtain of channel %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gone from the project with the mode: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate0</name>
    <message>
        <source>Swamp,Desert or Wet Air Cooler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate1</name>
    <message>
        <source>Room Fan Thermostat(FCU)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HVAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1Curtain/Light</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate10</name>
    <message>
        <source>1Curtain/Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2Curtain/Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3Curtain</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate11</name>
    <message>
        <source>1Curtain/Light</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate12</name>
    <message>
        <source>1Curtain/Light</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate13</name>
    <message>
        <source>1Curtain/Light</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate14</name>
    <message>
        <source>1Curtain/Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2Curtain/Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3Curtain</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate15</name>
    <message>
        <source>Room Fan Thermostat(FCU)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Stage Room Thermostat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swamp,Desert or Wet Air Cooler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1Curtain/Light</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate16</name>
    <message>
        <source>1Curtain/Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2Curtain/Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3Curtain/Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4Curtain/Light</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate18</name>
    <message>
        <source>1Curtain/Light</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate2</name>
    <message>
        <source>Curtain</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate3</name>
    <message>
        <source>SRK 3G SV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay On/Off Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO(Normal Open,Factory Default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NC(Normal Close)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1Curtain/Light</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate4</name>
    <message>
        <source>1Curtain/Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2Curtain</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate5</name>
    <message>
        <source>Room Fan Thermostat(FCU)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Stage Room Thermostat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swamp,Desert or Wet Air Cooler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate6</name>
    <message>
        <source>Cooling,Heating Packaged System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Cooling Thermostat With 3 Fan Speeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Heating Thermostat With 3 Fan Speeds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate7</name>
    <message>
        <source>Single/Double Stage Cooling,Heating Packaged System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Thermostat With 3 Fan Speeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling With Valve And Fan Speed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitalOutputTemplate9</name>
    <message>
        <source>1Curtain/Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Fan Thermostat(FCU)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Stage Room Thermostat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swamp,Desert or Wet Air Cooler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DimmingBlock</name>
    <message>
        <source>Z1 Dimming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z2 Dimming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimming Fade Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(1 is the fastest,10 is slowest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Dimming Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LE Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TE Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimming Setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisbandDialog</name>
    <message>
        <source>Disbind Zigbee Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zigbee network will be disbanded,all devices will leave the network,this will cause the device to be uncontrollable and unable to obtain status,Continue to do this?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disband successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disbinding...,please wait for moment!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DoorPanelPage</name>
    <message>
        <source>Bell Object ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DragOrvelPictureNewCtrl</name>
    <message>
        <source>Page 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DryInputSecurityPage</name>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add To Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Security Function For Above Dry Contact NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect/NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect/NC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status Of Dry Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Module:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Mode For Using Current Dry Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 Hours Active Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salience Emergency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vacation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night With Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The security setting was saved, but the project could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select area!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select mode!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DryInputSecurityTemplate1</name>
    <message>
        <source>Motion Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry Contact 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry Contact 2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EasyCommandCtrl</name>
    <message>
        <source>Scene Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universal Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Channel Lighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSB RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Switch Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universal Switch Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity(%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Control Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please add command no!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please add command type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please add area no!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please add scene no!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please add light or curtain to room!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please add curtain to room!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please add security device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please add audio player to room!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please add hsl light to room!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DALI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TVBOX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IPTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PJT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AirConditioner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FH NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EasyCommandTimeCtrl</name>
    <message>
        <source>(Minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Seconds)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditGalleryDlg</name>
    <message>
        <source>Gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture has not been changed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditIRAndOthersDlg</name>
    <message>
        <source>Remote Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Inside Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Outside Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR And Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Dimming Value Setting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Dimming Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimming Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get IR And Others Status (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get IR And Others Status!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditOrvelMoodPictureDlg</name>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Key Picture Type (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Key Picture Type !</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditPexaPictureDlg</name>
    <message>
        <source>Edit Key Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditRegistrationPlatformDlg</name>
    <message>
        <source>Enable Security Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration Platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration List Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Token:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select local network!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input server ip address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select domain name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading...,please wait a moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input a valid server address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Registration List (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of access token is 6 characters,please input again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account name can not be empty,please input a valid string!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Security Verify Status (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Security Verify Status!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Registration Account (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Account (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Registration Account!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Delete Account!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditWhitelistDlg</name>
    <message>
        <source>Edit Whitelist Address Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnergyMeterTemplate0</name>
    <message>
        <source>Add To Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select address type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input summer peroid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summer Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Monthly Service Fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input monthly fee!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id,device id and flagNO!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert/Action Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Season:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Of Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption Level + Time Of Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select calculation method!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tier Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tier Price:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Price:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input price unit!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input tier power level!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tier Power Level(KWH)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input eno!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The energy meter comment can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input tier price!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input time price!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnergyMeterTemplate1</name>
    <message>
        <source>Energy Meter 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Meter 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Of Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption Level + Time Of Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Meter Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus Slave Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summer Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Time Price:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Tier Price:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Tier Power Level(KWH) 2nd/3rd/4th&gt;=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The energy meter comment can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Meter CH NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add To Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id,device id and flagNO!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Time Price %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Tier Price %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnergyPage</name>
    <message>
        <source>Annualy Consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly Consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Excel File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy General Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power(W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption(KW.H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many channels to save in one packet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyyMMddhhmmss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel Files(*.xlsx *.xls)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You try to delete record,are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid mode,please select mode in the tab with the name of digital outputs again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Successfully!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnergyRecords</name>
    <message>
        <source>Invalid mode,please select light mode in the tab with the name of digital outputs again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid mode,please select light mode or 1curtain/light mode in the tab with the name of digital outputs again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid mode,please select light mode or curtain/light mode in the tab with the name of digital outputs again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Cool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC FAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnvironmentItem</name>
    <message>
        <source>Environment NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExcelDlg</name>
    <message>
        <source>Export Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Excel File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting..., are you sure to end export excel?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FanSpeedColours</name>
    <message>
        <source>Close:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Speed Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterSubnetDlg</name>
    <message>
        <source>Subnet Filtered List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID has been existed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select subnet firstly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the subnet you want to delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You try to delete the selected subnet,are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloorHeatPage</name>
    <message>
        <source>Floor Heat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FH Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Range Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low-Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Floor Heat Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1°C/°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2°C/°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3°C/°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Limit Tolerance Control:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Heat Parameters Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Of Internal And External</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Object:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Current Slave NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(If turn it on,you will lose the control of main fh!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slave NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FH NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID Of Panel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID Of Panel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FH Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Heat %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input channel!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select object type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select set limit tolerance control!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input fh no!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The floor heat name can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FloorHeater</name>
    <message>
        <source>Room Temperature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GatewayDeviceDialog</name>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device took the change, but the project&apos;s %1 could not be written!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project&apos;s %1 %2 under number %3 was removed: the device took its number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GatewayHomepageSecurityDialog</name>
    <message>
        <source>Add To Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>homepage sensor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GatewayLightDialog</name>
    <message>
        <source>Power Management Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OnOff Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmable Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Dimmable Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel no has existed,please input new value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore To Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore To On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore To Toggle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore To Previous Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power On Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the power on status before saving it!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GatewayLockDialog</name>
    <message>
        <source>{</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font style=&apos;color:darkGray;&apos;&gt;&quot;%1&quot;&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sensor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GatewayTablePage</name>
    <message>
        <source>%1 Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En/Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ending Symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current %1 Command NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corresponding %1 Commands Of Current %2 Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Command NO(1~%2):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Device Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Programming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Key Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Relay Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment was saved, but the project could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add To Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate10</name>
    <message>
        <source>Curtain Switch/Old Q9 Motor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motors With Position Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate11</name>
    <message>
        <source>Wind Speed Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km/h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mph</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate12</name>
    <message>
        <source>Date Time Of Logic Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(hh:mm:ss)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get PC Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight Saving Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Date::</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcasting Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate16</name>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select audio player device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Zone Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID Of Audio Player:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID Of Audio Player:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Player Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input zone no!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The music zone address was saved, but the project could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate19</name>
    <message>
        <source>Back Color Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvelia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pharbitis Nil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main_Back_Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main_Line_Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu_Line_Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Luminance Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select dim lcd after!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select jump after!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select lock screen delay time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AirConditioner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED-Low-Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED-High-Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button-Low-Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button-High-Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim LED After:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump After:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Screen Delay Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Firmware Version Is Too Low,It Is Recommended To Upgrade The Device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select back color no!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate2</name>
    <message>
        <source>Working Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Temperature Of The Equipment Is Too High, It Needs To Stop Working, And It Can Be Restarted After Cooling Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Current Of CH %1 Too Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH %1 Normal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate21</name>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate24</name>
    <message>
        <source>Room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim Up:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim Down:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimming Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR And Others</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate3</name>
    <message>
        <source>Key Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key NO.1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key NO.2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input area NO!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate33</name>
    <message>
        <source>Accept Card Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept From Any Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Accept From Programed Card</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate34</name>
    <message>
        <source>Bell Relay Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Time(s):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate35</name>
    <message>
        <source>Enable Manual Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Manual Lock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate36</name>
    <message>
        <source>IR Emitter Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto IR Method</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate37</name>
    <message>
        <source>Enable Manual Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Manual Lock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate38</name>
    <message>
        <source>Data is invalid,Please check the data again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate47</name>
    <message>
        <source>Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate5</name>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity Change To 0~255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intenstiy Change To 0~255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intenstiy Change To 0~100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate50</name>
    <message>
        <source>Sensor Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Sensor Type Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate51</name>
    <message>
        <source>KNX Actuator Control Group Address Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KNX Actuator Feedback Group Address Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kez Relays/Dimmers Address Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kez Flag/IR Address Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kez Curtain Motor Address Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HVAC/AUTO IR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEARN IR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID Of Kez Target Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID Of Kez Target Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M(0~31)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mi(0~7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S(0~255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KNX Setting Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KNX Setting Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KNX Setting Fan Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KNX Setting Fan Auto:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KNX Room Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KNX On/Off:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate52</name>
    <message>
        <source>Zone %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select zone type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Restore To Last Setting From Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Setting By Quarnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate53</name>
    <message>
        <source>ASCll Control And Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUVO Music Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bit:1 Parity Bit:None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bit:1 Parity Bit:Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bit:1 Parity Bit:Odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bit:2 Parity Bit:None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bit:2 Parity Bit:Even</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bit:2 Parity Bit:Odd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select baud rate!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select stop bit and parity bit!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232&lt;-&gt;Kez-BUS Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select mode!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bit And Parity Bit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232 Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485 Parameter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate54</name>
    <message>
        <source>Pages Setting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate55</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate56</name>
    <message>
        <source>Blue LED Action When Radar Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always Trun Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occupancy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate57</name>
    <message>
        <source>Registration Platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need to start in server mode.You need to press the PRG button on the module for 5~7 seconds to allow the new registration setting to be saved by the software.To register an account,you need to provide a registration code,which can be obtained in the network settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate6</name>
    <message>
        <source>Network Power Supply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Power</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate61</name>
    <message>
        <source>Enable Setup Of Retrigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select enable setup of retrigger!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The target moves before succeeding in sending the control target motionless,if it doesn&apos;t require to resend the control garget motion,please turn down this function,otherwise please turn on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Setup Of Device Local Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select enable setup of device local control!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If need to close the sensor,available switch number 255,on-off state is close (0),open the sensor,the switch number is 255,on-off state is open (1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate63</name>
    <message>
        <source>Relay Channels For Motor Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max.Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value All Off Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value Any On Command</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate64</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate7</name>
    <message>
        <source>Paradox Univer Swtich Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UV NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vacation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disarm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burglar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panic:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate75</name>
    <message>
        <source>Restore The Card Reader To Factory Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate77</name>
    <message>
        <source>On White/Off Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Blue/Off White</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate78</name>
    <message>
        <source>Whitelist Address Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate82</name>
    <message>
        <source>OTA Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade File Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Function<byte value="xd"/>

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By configuring the server function, you can link your system to the internet,and you can use your mobile app to control your system.You can also program your devices remotely.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To do that, configure the server information as the following:<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In server information, enable the server function by clicking on Enable, and select one Kez server from the Server IP Address List.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create any 4-digitServer Password; then press Save.<byte value="xd"/>

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to press the PRG button on the module for 7 seconds to allow the new network setting to be saved by the software.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIN(*.bin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of the upgrade file is too long!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing to enter boot loader.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter boot loader timeout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device fetched the firmware in time: the server has stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralTemplate9</name>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AirConditioner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pexa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barbie Girl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lovely Boy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Color Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main_Back_Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main_Line_Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu_Line_Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select back color no!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select dim lcd after!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select jump after!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select lock screen delay time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Luminance Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim LED After:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump After:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Screen Delay Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCD-High-Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCD-Low-Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button-High-Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button-Low-Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR Emitter Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto IR Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages Show</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomepageListPage</name>
    <message>
        <source>BMS Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health Sensor Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moods Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Manager Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beyond the limit!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Heat Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appliance Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This entry is no longer here!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HttpServer</name>
    <message>
        <source>no clientSocket connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the received file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPPortCBUSDlg</name>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C-BUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of command can not be more than 255!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No commands,please add command in the first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the command you want to edit!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select up to one item!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the command you want to delete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You try to delete all commands,are you sure to continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPPortCommentDlg</name>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPPortEnergyMeterParameterDlg</name>
    <message>
        <source>Energy Meter Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Meter 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Meter 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Meter CH NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Time Of Logic Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(hh:mm:ss)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get PC Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Type And Blackit Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0 is always on,121 is always off)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black Light Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tariff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select system type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%04d-%02d Energy Consumption (Total:%.2f KWH)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPPortRSCommandDlg</name>
    <message>
        <source>Synchronously Modify First Character String</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPPortSBUSCommandDlg</name>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPPortSBUSRSCommandDlg</name>
    <message>
        <source>Synchronously Modify Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IRCodeListPage</name>
    <message>
        <source>Select a COM Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Code Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Code In The Current Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select code!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete current code?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IREmitterAutoDlg</name>
    <message>
        <source>Auto IR Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Send IR Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save IR Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous IR Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next IR Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test IR Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check if volume decrease.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check if volume increase.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check if DVD turned on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check if PJT turned off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check if AC turned on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid sequence no,please input again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Send IR Code!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save IR Code!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IREmitterCodeCommentDlg</name>
    <message>
        <source>Current Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code comment can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code comment has existed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IREmitterCommentDlg</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current IR NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IREmitterDataBackupDlg</name>
    <message>
        <source>Data Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Backup Of IR Learner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As File Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Files(*.dat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IREmitterDataRestoreDlg</name>
    <message>
        <source>Data Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Restore Of IR Learner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Files(*.dat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These lines of the file cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IREmitterDeviceSetupDlg</name>
    <message>
        <source>Device Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devlice List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment has existed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select item you want to modify!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select item you want to delete!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IREmitterMainPlatform</name>
    <message>
        <source>IR Learner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infrared Tried Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Backup And Restore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IREmitterPage1</name>
    <message>
        <source>Status Of Learning Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready For Getting Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try The Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1 Select a COM Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2 Ready For Learning The Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready For Learning The Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3 Learning The Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear/Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 4 Test Learning Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 5 Upload The Learning Code To The Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload To The Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment Of Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Learn IR Code!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Try The Button!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment has existed,do you want to cover it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Ready For Learning The Code!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IREmitterPage2</name>
    <message>
        <source>Code context can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Test The Code!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IREmitterPage3</name>
    <message>
        <source>Data Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Restore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IREmitterPageBase</name>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input IR NO From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current IR Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current IR NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total QTY For Enable IR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total QTY For Disable IR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Free Space:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Current IR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All IR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Code To Current IR NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn IR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send IR Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test IR Code You Have Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select code!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ir is disable,can not be deleted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete the ir code?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete all ir code?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The status of current button is not available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The status of current button is not available,so the comment can not be modified!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IREmitterTemplate1</name>
    <message>
        <source>AC Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto IR Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch B</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IconSelectDlg</name>
    <message>
        <source>Icon Select</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageGalleryDlg</name>
    <message>
        <source>Gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/gif/icon_collect/000.gif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Files(*.bmp *.png *.gif *.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel of image must be %1X%2 in the lighting icon mode!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageSettingPage</name>
    <message>
        <source>Image Setting(Pixel:48 X 48)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting Icon(Pixel:64 X 64)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment Picture(Pixel:192 X 64)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting Icon(Pixel:75 X 75)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment Picture(Pixel:160 X 40)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>Failed to save!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This entry was changed elsewhere since it was opened: nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstantaneousRainfallItem</name>
    <message>
        <source>The instantaneous rainFall has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instantaneous Rainfall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IrLearnerPort</name>
    <message>
        <source>Rescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select COM port!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to init COM port!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IrLibraryFileDlg</name>
    <message>
        <source>Devlice List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IrReadyCodeProject</name>
    <message>
        <source>The %1 of %2-%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The remote control of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JoinWindowBlock</name>
    <message>
        <source>Open Join Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Join Window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyPage</name>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Key NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Command NO From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands Of Current Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode Linking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimming And LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR And Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Mode,Please modify the mode!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh(Clear Buffer Memory Data,Reread Data From Device)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Current Button Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste Button Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the item you want to copy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object button should be different from source button!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste button will change current button config.are you sure you like to paste and replace?(copied button %1, Pasted button %2, start function no.%3,end function no.%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KezCurtainDlg</name>
    <message>
        <source>Curtain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The curtain no has existed,please input new value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RunMode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CalibrateMode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WorkMode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEDMode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display according to the status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>curtain</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KezEnvironmentDlg</name>
    <message>
        <source>Environment Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The environment no has existed,please input new value!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KezMessageBox</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KezQuarnet</name>
    <message>
        <source>:/myImages/jpg/model/unknown.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/png/logo.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/icons/logo.ico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backup&amp;&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dododazuv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/icons/search.ico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/icons/cancel.ico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Selected Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Devices: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current IP: 127.0.0.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Viewed At 1920*1080 Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubnetID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/icons/green.ico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/icons/red.ico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Devices!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyyMMddhhmmss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel Files(*.xlsx *.xls)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need to restart,are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No devices to be deleted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You try to delete all devices,are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Devices: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select devices firstly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You try to delete the selected devices,are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please operate the device one by one!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format To Factory Settings (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Device (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Format To Factory Settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Reset Device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/png/zigbee/zigbee_online.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/png/zigbee/zigbee_offline.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/icons/ok.ico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/jpg/model/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kez Configuration Software(New Project)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the current project!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current project will be closed,a new project will be created,do you want to save your changes to current project?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DB3(*.db3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file is invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the project!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project name is invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project name has been used,do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open the project!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Project Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Project As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Software Subnet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manage Device Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Device Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Device Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Command Test For Dododazuv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Kez Configuration Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current project will be closed,do you want to save your changes to current project?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project is being changed: open the device window once it has!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the device windows&apos; saves to end!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window of %1 stays open after its save failed: close it, then try again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KezSceneSwitchDlg</name>
    <message>
        <source>Scene Switch Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key no has existed,please input new value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off Status Reverse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KezSecurityAlarmDlg</name>
    <message>
        <source>Siren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audible And Visual Alarms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flasher:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burglar Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergency Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arming Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disarming Test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KezSecurityDlg</name>
    <message>
        <source>Security Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KezSecurityLockDlg</name>
    <message>
        <source>Read the basic state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote unlocking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the autoRelockTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(The password can be empty,but it depends on the specific lock.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LogIndex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LogIndex(0~65535):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0~65534:returns a specific log;65535:returns all logs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoRelockTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoRelockTime:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Volume(1~255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(For other volume,the value range depends on the specific lock.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password is too long (at most %1 bytes)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ActuatorEnabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DoorState</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LockVersion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SoundVolume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EventType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EventCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeyType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeyId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please select the language you want to set!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KezSecurityLockHarvaneDlg</name>
    <message>
        <source>Keep the value during execution,not sending it for now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execution generally failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough space!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Business parameter error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for execution result timed out!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is busy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate credentials or conflicting parameters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the lock state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote unlocking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote locking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze the key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thaw the key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the battery level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeyId</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeyId:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credential Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permanent Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-time Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IC Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fingerprint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credential Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CardNO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CardNO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StartTime:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EndTime:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fingerprint entry isn&apos;t supported remotely!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input a valid key id(1~65534)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input a valid card no(8 characters)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input a valid password(6~10 characters)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LockState</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BatteryPercentage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KezSecuritySensorDlg</name>
    <message>
        <source>Security Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count Limit:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KezTemperatureAirConditionerDlg</name>
    <message>
        <source>AirConditioner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ac no has existed,please input new value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AirConditioner Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low-Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select temperature type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the AirConditioner Control Setting before saving it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the Temperature Range Value before saving it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of air conditioners in the %1 exceeds the limit(2)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project&apos;s AC could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Firmware Version (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the Temperature Type before saving it!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temperature type was saved, but the temperature range was not read!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LedColourBlock</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Synchronously</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LightChannelItem</name>
    <message>
        <source>The light channel has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LightControlPanel</name>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LightIconCtrl</name>
    <message>
        <source>(ON)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(OFF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON_</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF_</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogClearDlg</name>
    <message>
        <source>Clear Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of password is 4 characters,please input again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogPasswordDialogBase</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogPasswordDlg</name>
    <message>
        <source>Modify Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of old password is 4 characters,please input again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of new password is 4 characters,please input again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to confirm password,please input again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicFlagItem</name>
    <message>
        <source>The flag B has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flag A has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicInputItem</name>
    <message>
        <source>The digital input %1 has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Input %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicItem</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicLocationDlg</name>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Of Countries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Of Cities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select country firstly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select up to one item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select city firstly</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicPage</name>
    <message>
        <source>Select Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicPanel</name>
    <message>
        <source>Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Logic NO From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logic NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Logic Status Synchronously</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logic Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select logic status!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment of flagA can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment of flagB can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logic was saved, but the project could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logic was saved, but not the flag comment: the comment shown was read for another flag number! Not Sent: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag NO.%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag NO.%1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicParts</name>
    <message>
        <source>Motion Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The motion sensor has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Input %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The digital input %1 has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The relay %1 has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUX Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lux meter has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The humidity has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temperature%1 has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicRoomItems</name>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temperature has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUX Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lux meter has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Input %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The digital input %1 has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicStatus</name>
    <message>
        <source>Running time is %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current time:%1,%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas %1:Unused</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicTemplate17</name>
    <message>
        <source>Current%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(4~20mA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0~10V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voltage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicTemplate18</name>
    <message>
        <source>Equipment Activation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logic NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modify Logic Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh(Clear Buffer Memory Data,Reread Data From Device)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicTemplate8</name>
    <message>
        <source>Motion Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The motion sensor has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicTimeWindowItem</name>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pray-Sunrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Select Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Select Mode:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicTopoCommentDlg</name>
    <message>
        <source>Modify Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logic NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicTopoCtrl</name>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicTopoLinkDlg</name>
    <message>
        <source>Confirm Ending Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Ending Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input NO.%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Used)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicTopoMainPlatform</name>
    <message>
        <source>Modify Logic Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Logic NO#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Logic Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No need to save the data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The max table number is 10!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modify Commands For Current Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pin Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modify Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Confirm Starting Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Confirm Ending Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Logic Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no starting table!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The starting and ending table can not be the same!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without any available position!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicTopoPinDateDlg</name>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At Date Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific Date Point(M/D):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date(M/D):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Date(M/D):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicTopoPinPanelDlg</name>
    <message>
        <source>Panel Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FH NO:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicTopoPinSetupDlg</name>
    <message>
        <source>Modify Pin Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Logic NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Table NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Relation Of Input Pins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relation Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Time(hh:mm:ss):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Input Pins Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically Detect Re-trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logic Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exterior Input Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Scene Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Sequence Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Universal Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Channel Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Curtain Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Input Pin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Pin Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input pin NO.%1.The data has been changed,save the modification or not?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicTopoPinTimeDlg</name>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific Time(HH:MM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betw Time(HH:MM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pray-Sunrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicTopoPinWeekDlg</name>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific Weekday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betw Weekdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific Weekday:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Weekday:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Weekday:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicTopoPinYearDlg</name>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designate Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betw Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betw Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designate Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ex:2015</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ex:2020</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogicZoneItem</name>
    <message>
        <source>The zone B has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zone A has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone A</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainPlatform</name>
    <message>
        <source>MainWindow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManageAddressDlg</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Device Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Online Devices By Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubNetID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working...,please wait for moment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add subnet id firstly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Device Address %1-%2, Subnet ID And Device ID Must Be 1 To 254!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MAC Address Of Device %1-%2 Has Not Been Read!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No devices!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will modify the Subnet ID/Device ID address of the device,do you want to save it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Change Detect Address %1-%2 To %3-%4!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Detect Address %1-%2 To %3-%4 (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Change Device Address %1-%2 To %3-%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Device Address %1-%2 To %3-%4 (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data has been changed, do you want to save it？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device %1-%2 would take the address %3-%4, which another device of the list uses: the project rows of both devices would then be merged. Do you want to change it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device %1-%2 would take the address %3-%4, which another device uses: the project rows of both devices would then be merged. Do you want to change it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Sent: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No free address on subnet %1 for device %2-%3 to pass through: nothing was sent!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not changed, as answered No: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device %1-%2 now answers at %3-%4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The other addresses were changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 listed devices answer at %2-%3, and which of them the project rows of %2-%3 belong to cannot be known. Shall the device %4, typed to %5-%6, take them? Yes: they go with it. No: they stay at %2-%3. Cancel: nothing is sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 listed devices answer at %2-%3, and which of them the project rows of %2-%3 belong to cannot be known. Shall the device %4, typed to %5-%6, take them? Yes: they go with it. No: the next device of %2-%3 is asked. Cancel: nothing is sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project rows of %1-%2 stayed at %1-%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project rows of %1-%2 went with their device to %3-%4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 listed devices answer at %2-%3, and which of them the project rows of %2-%3 belong to cannot be known. Shall the device %4, typed to %5-%6, take them? Yes: they go with it. No: they stay at %2-%3, where no device will answer. Cancel: nothing is sent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MasterDetailPage</name>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaItem</name>
    <message>
        <source>TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV BOX/IPTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD/Bluray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PJT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Remote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Remote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select open function button!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaManualRemoteItem</name>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBackupDlg</name>
    <message>
        <source>Device Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desired Location To Save Backup File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select file to to backup!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backuping..., are you sure to end backup flash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Device Type (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get TotalQTY (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get TotalQTY!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup the [%1] flash data error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Flash Successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Stopped: The Backup File Has Not Been Written!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Stopped: The [%1] Flash Data Has Not Been Read, The Backup File Has Not Been Written!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Stopped: The [%1] To [%2] Flash Data Have Not Been Read, The Backup File Has Not Been Written!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>:/myImages/png/project/icon-navigation-home.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/png/project/icon-navigation-back.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/png/project/Kez Logo.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best display effect is 1920*1080 resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/myImages/png/project/icon-remote-settings.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuRestoreDlg</name>
    <message>
        <source>Device Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore File Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select file to to restore!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring..., are you sure to end restore and exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Device Type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get TotalQTY!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the [%1] LenOfFlashData Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The [%1] Flash Data Is Too Long!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the [%1] FlagOfMemory Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the [%1] StartAddress Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the [%1] FlashData Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Device Type (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Device Type Doesn&apos;t Match!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write TotalQTY (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Write TotalQTY!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the [%1] Flash Data (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the [%1] Flash Data Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Flash Successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1: the %2 %3 value &quot;%4&quot; is not a number from 0 to %5!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Stopped: TotalQTY Has Not Been Written!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Stopped: Nothing Has Been Written!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The [%1] To [%2] Flash Data Have Not Been Written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The [%1] Flash Data Has Not Been Written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TotalQTY Has Been Sent, The Device Has Not Confirmed It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The [%1] Flash Data Has Been Sent, The Device Has Not Confirmed It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Stopped: %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Stopped: %1; %2!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessagePage</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message content can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thre preview list can not be empty,please clicked the button named more...!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one item in the preview!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture has not been changed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageTemplate4</name>
    <message>
        <source>SMS Centre NO Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS Centre NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS Reply Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS Relpy After Receiving The Correct Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore The Time Of Any Messages After The Device Is Powered On:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(1~10mins)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS Phone NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeterParameterTemplate0</name>
    <message>
        <source>Basic Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line to Neutral Voltage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Power:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apparent Power:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reactive Power:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Factor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase Angle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(HZ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Time Of Logic Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(hh:mm:ss)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get PC Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcasting Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tariff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%04d-%02d Energy Consumption (Total:%.2f KWH)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NC</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModuleScenePage</name>
    <message>
        <source>Channels Of Current Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoodCommandForms</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Switch Status)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Temperature)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(FAN Speed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Mode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C(Temperature)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(AC NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(FH NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(ZONE NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Area NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Scene NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Channel NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Level)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Fade)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Address NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Sequene NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Switch NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Second)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(NO.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(UID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Scene ID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Hue)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Time)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Intensity %1%)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoodInformationPage</name>
    <message>
        <source>Mood Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mood Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Devices In Current State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Diy Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diy Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoodPictureDialog</name>
    <message>
        <source>Edit Key Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Key Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Key Picture (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Save Key Picture!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoodPictureGrid</name>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cell %1: picture %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoodStepEditor</name>
    <message>
        <source>Command ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moods Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoodsExtraTemplate0</name>
    <message>
        <source>Moods 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moods 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoodsExtraTemplate1</name>
    <message>
        <source>Moods 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moods 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture&amp;&amp;Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moods 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moods 4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoodsExtraTemplate2</name>
    <message>
        <source>Moods 1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MotionSensorBlock</name>
    <message>
        <source>Motion Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED On When Motion Sensor Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input sensitivity!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MotionSensorPage</name>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity/Temperature Sensor Monitor Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultiListCtrl</name>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>valid hex value 0x00~0xFF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicMatrix</name>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicPage</name>
    <message>
        <source>Remote Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Zone Address Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Music Control By Remote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aduio Player:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID Of Audio Player:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID Of Audio Player:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select audio player!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input zone no!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MusicWifiPlayer</name>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Link List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Subnet ID/Device ID/Zone NO to control the zone volume.if you don&apos;t enter,it will not be displayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not support!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyDialog</name>
    <message>
        <source>The data has not been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The read was interrupted by another job, please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save was interrupted, please read the device again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save was stopped before its turn came: nothing of it has been sent!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkConfigDlg</name>
    <message>
        <source>Local Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Server By DomainName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Server By Static IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain Name By Router:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Token:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mac address is empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mac address is invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mac address has not been added yet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input mac address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mac address is invalid,please input again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input server ip address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select domain name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registering...,please wait a moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server address is invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Registration Token (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of password is 4 characters,please input again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input domain name by router!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input host ip!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkInterface</name>
    <message>
        <source>Network Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP(Obtain an IP address automatically from the network)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Function<byte value="xd"/>

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By configuring the server function, you can link your system to the internet,and you can use your mobile app to control your system.You can also program your devices remotely.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To do that, configure the server information as the following:<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In server information, enable the server function by clicking on Enable, and select one Kez server from the Server IP Address List.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create any 4-digitServer Password; then press Save.<byte value="xd"/>

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lan Interface<byte value="xd"/>

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Lan Interface, select the DHCP Setting or select the Static IP and input your network information manually. Set the IP Address, Subnet Mask, and Gateway; then Press Save.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to press the PRG button on the module for 7 seconds to allow the new network setting to be saved by the software.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;LAN interface setting will be modified,do you want to change it?<byte value="xd"/>
Click &apos;Yes&apos; to restart the device and use the new setting.<byte value="xd"/>
Cilck &apos;No&apos; to return.<byte value="xd"/>

&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#ff0000&apos;&gt;How to restore the factory setting ?<byte value="xd"/>
Press the PRG button 15s without stopping, the device will be restored to the factory setting 192.168.1.200.&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input ip address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input mask!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input gateway!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAN and WAN ports must be set to different network segments.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DHCP Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dhcp service will provide automatic address allocation service to the LAN port. Please ensure that only one device in the LAN network has enabled this service.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAN Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#ff0000&apos;&gt;How to restore the factory setting ?<byte value="xd"/>
Press the Reset button 15s without stopping,then release the button,the device will be restored to the factory setting.&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;LAN interface setting will be modified,do you want to change it?<byte value="xd"/>
Click &apos;Yes&apos; to restart the device and use the new setting,it will take a few seconds.<byte value="xd"/>
Cilck &apos;No&apos; to return.<byte value="xd"/>

&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;WAN interface setting will be modified,do you want to change it?<byte value="xd"/>
Click &apos;Yes&apos; to restart the device and use the new setting,it will take a few seconds.<byte value="xd"/>
Cilck &apos;No&apos; to return.<byte value="xd"/>

&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wan Interface<byte value="xd"/>

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Wan Interface, select the DHCP Setting or select the Static IP and input your network information manually. Set the IP Address, Subnet Mask, and Gateway; then Press Save.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkParameters</name>
    <message>
        <source>Network Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Route IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP MAC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX Port:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoiseItem</name>
    <message>
        <source>The noise has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OTAUpgradeDlg</name>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OTA Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ModelId:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EnpointId:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade File Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select local network!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select upgrade file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is being upgraded in the background mode!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upgrade file is too large!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare for sending ota upgrading file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare for sending ota upgrading file (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending ota upgrading file in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open ota upgrading file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ota upgrading file can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending ota upgrading file in progress(%1/%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the gateway to save the ota upgrading file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the gateway to save the ota upgrading file (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable ota upgrading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable ota upgrading (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gateway will enter background mode to upgrade %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2(background mode).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been upgraded successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upgrade %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvelGalleryDlg</name>
    <message>
        <source>Gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture has not been changed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvelMainPictureCtrl</name>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Selected Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrvelPagesShowDlg</name>
    <message>
        <source>Edit Main Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Main Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data has been changed,do you want to save it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OtaServer</name>
    <message>
        <source>failed to open firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is connected,starting to send firmware...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed to read firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware data sent completely. Waiting for disconnect...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>socket error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server has been closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device stopped responding.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OtherTemplate2</name>
    <message>
        <source>TRV Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset TRV Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh All TRV Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRV Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRV NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRV ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting Temperature(°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Temperature(°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Voltage(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the item you want to delete!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OtherTemplate3</name>
    <message>
        <source>AC Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode Protection Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode Off Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select mode off delay!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode On Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select mode on delay!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN On Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select fan on delay!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAV Opening Voltage Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select high voltage!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select medium voltage!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select low voltage!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPH Time Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPH Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(1 means continuous opening)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUX Relay:AUX(*W2)HEAT2/AUX(*Y2)COOL2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typical Recommended CPH Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse Valve O/B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select ac mode function switch%1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch%1(Sequence Running Time(min))</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select ac mode %1 switch%2!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OtherTemplate5</name>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motionless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Time Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Time Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Time(hh:mm:ss):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Of Current Action Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Object NO From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select motionless action type!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageHomepageBMSInformation</name>
    <message>
        <source>0-10V Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-20mA Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input a valid range value!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageHomepageEnergyMeter</name>
    <message>
        <source>Pexa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Phase Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Source </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grade Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tier Power Level(KWH)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageHomepageSecurity</name>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageHomepageSensorInformation</name>
    <message>
        <source>CH1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CH2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOVE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry Contact Type </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO MOVE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageHomepageWaterManagerInformation</name>
    <message>
        <source>Water Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Tank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Pump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input a valid range value!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageHomepageWeatherStation</name>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Source </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server IP/Domain Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageRoomManagerApplianceInformation</name>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageRoomManagerEdit</name>
    <message>
        <source>Room Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appliance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageRoomManagerLightingInformation</name>
    <message>
        <source>On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSB RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dali DT8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W Channel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageRoomManagerMedia</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageRoomManagerMediaManualRemote</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Remote</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageRoomManagerMoodsInformation</name>
    <message>
        <source>Lighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add ac 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add ac 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add floor heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add motor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageRoomManagerMotorInformation</name>
    <message>
        <source>Curtain Switch/Old Q9 Motor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blinds QV480</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motors With Position Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kez Relays/Shutters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd Party Serial Motor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motors With 3 Relays Controlers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect To Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect To Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange The Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Connect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageRoomManagerMusic</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kez Audio Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kez Wifi Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageSettingAbout</name>
    <message>
        <source>The phone app is our free application for the remote control of smart products; see its privacy statement for how it treats your data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendor/Agent Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageSettingChangeDeviceAddress</name>
    <message>
        <source>Please input the complete content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ID must be between 1 and 254!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change successfully</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageSettingHomepage</name>
    <message>
        <source>Moods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageSettingNetwork</name>
    <message>
        <source>Enable device join,you need to press the PRG button on the module for 7 seconds to allow the new network setting to be saved by the software!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>allows to connect via moblie network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Network Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain Name(By Router)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device refresh network connection options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server request options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This save will also synchronize the modification of information in the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input server ip address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input domain name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of password is 4 characters,please input again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to change project!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change project successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The password can only hold printable ASCII characters (letters, digits, space and symbols), please input again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageSettingProject</name>
    <message>
        <source>Add Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project name is invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select database!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed Files(*.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The imported compressed file is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import the projects!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create the project database!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to pack the projects!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageSettingProjectInformation</name>
    <message>
        <source>Project Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electricity Price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project name is invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project name has existed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to rename the project!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageSettingRoomManager</name>
    <message>
        <source>Are you sure to delete room %1 and all the information associated with it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureCell</name>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureCells</name>
    <message>
        <source>Image Files(*.bmp *.png *.gif *.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaceholderPage</name>
    <message>
        <source>This page is not available in this version yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectAddDlg</name>
    <message>
        <source>Project Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the complete content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project name has existed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project name is invalid!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectDialog</name>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project list (project.xml) could not be read!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectDownloadDlg</name>
    <message>
        <source>Project Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the code from sending device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid code,please input new value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading...,please wait a moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start server(%1:%2)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive the data successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The receiving database is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import the projects!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectPlatform</name>
    <message>
        <source>Project Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoomManager Light Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Heat Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Remote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoomManager Moods Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RoomManager Diy Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage Moods Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage Diy Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appliance Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Health Sensor Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Manager Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMS Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage Light Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equipment Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to change project!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change project successfully</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectRowWriter</name>
    <message>
        <source>The project could not be updated: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gave up the homepage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gave up the room %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectRows</name>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone %1 of %2-%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved: the project holds %1 of one thing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The security module %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved: channel %1 is on the homepage already as tbl_project_light row %2; its light stays in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of lights in the homepage exceeds the limit(12)!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectSelectDlg</name>
    <message>
        <source>Project Select</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectUploadDlg</name>
    <message>
        <source>Project Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select upload method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send To Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send To Other Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to pack the projects!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading...,please wait a moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter this code in receiving device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>success.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PublicSceneDlg</name>
    <message>
        <source>Public Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PublicSceneTemplate0</name>
    <message>
        <source>Channel Scene Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel List Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PushAlarmPage</name>
    <message>
        <source>External App Address Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Auto Patch A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Patch B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local IR Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the area settings, you will divide your dimmer or relay channels into different areas according to your project installation.Each area will have its own scenes and sequences. For example, if you have an apartment with 2 bedrooms and all of its channels are connected to the same dimmer, then you can divide the dimmer channels into 2 areas, type a name for each area, and later you can set the scenes and sequences for each area separately.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	Double-click on any dimmer or relay on the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	Go to the Area tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	Press Area Setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	By default, all channels are included in Area 1. Remove the channels that do not belong to this area by checking them and pressing the Left Arrow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	Press Create Area to add a new area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	Insert the remaining channels into this area by pressing the Right Arrow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	When you have created all of your areas and assigned channels to them, press Save and then Exit to close your area settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-	Press Area Comments and edit your area names; then press Save and Exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motors With Position Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kez Relays/Shutters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To last status before power off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temperature has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flag has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The voltage has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The live consumption has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly Consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The monthly consumption has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-Phase Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three-Phase Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single/Three-Phase Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ONE PHASE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THREE PHASE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase A Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The phase A voltage has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase B Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The phase B voltage has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase C Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The phase C voltage has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGBW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule List Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DND:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laundry:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean/Laundry:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bell:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DETECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO DETECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RF Output Command:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Resume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scene a dimmer or relay module runs in each area when power returns after a failure; important for dimmers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Scene Resume and choose the scene before power off, or a specific scene number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene 0 turns all lights of the area off: advised in residential, not in commercial projects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Setting:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the area, type the range From..To and press Confirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Scene Setup to edit the output brightness and the running (fade) time in minutes and seconds; press Comment to name the scenes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Areas and scenes let one command control many channels. Every area has scene 0, pre-programmed as scene off with all channels at 0%, which cannot be modified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequences are used for light shows, mostly through DMX control, and for other uses such as security.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To edit: press the Sequence tab and the Sequence button, select the mode; press Comment to edit the name; press Step to edit the steps: the scene number and the step time in minutes, seconds and milliseconds of each step; press Save and then Exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modes: Invalid (not used), Random, Forward and backward, Backward, Forward.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times: Unlimited or 1 to 99. QTY Of Steps: how many steps the sequence runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some relay modules and some room-controller modules do not support sequences; most sequences can run in only one area at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On White/Off Null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Orange/Off White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On White/Off Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Null/Off White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Orange/Off Null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Blue/Off Null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Orange/Off Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On White/Off Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Blue/Off White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Luminance Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Showing Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Screen Delay Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Manual Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Brightness Reduce Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Brightness Min:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Turn Off Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Brightness Max:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCD/OLED Turn Off Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LCD Default Page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Page 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Page 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Heat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Brightness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED-Low-Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED-High-Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim LED After:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off Backlight If No In Use:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Light Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim Back Light After:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Light Low Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Light High Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Light Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicator Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dim All LED After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zone no has existed,please input new value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimming Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent Single Click:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Press Dimming Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(1 is the fastest,10 is slowest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disbind Zigbee Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zigbee Device (Green Mean New Device,Yellow Mean Changing Device Status.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Status From Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Linking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear New Devices Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Changing Devices Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-Zone Audio Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-Zone Amplifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select lock screen delay time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select led brightness reduce time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select type!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select display turn off time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select dim led after time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Direction Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizantal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Switch/Old Q9 Motor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Security Function </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 Hours Active Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salience Emergency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vacation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night With Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;Network interface setting will be modified,do you want to change it?<byte value="xd"/>
Click &apos;Yes&apos; to use the new setting.<byte value="xd"/>
Cilck &apos;No&apos; to return.<byte value="xd"/>
&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meter of %1-%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meter %1 of %2-%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ROTDeviceAddressConflictDlg</name>
    <message>
        <source>Device is offline and can not be modified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Address Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ROTUpgradeDlg</name>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROT Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IAP Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation Object:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup File Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore File Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization error,failed to verify device type,do you want to stop?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid restore file,please select again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upgrade file is too large!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed to convert hex file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed to open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restore file path is empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restore file path is invalid,please select again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1(minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Files(*.bin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Files(*.bin *.hex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select local network!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization error,the device(%1-%2) is offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization error,failed to enter boot loader.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare for verifying device type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter boot loader.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending restore file in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization error,failed to write data of verification area,current packet no.%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending restore file in progress(%1/%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup file path is empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backuping data in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialization error,failed to backup data,current packet no.%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backuping data in progress(%1/%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed to open file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Stopped: The Panel Waits In Its Boot Loader, The Backup File Has Not Been Written!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Stopped: The Panel Waits In Its Boot Loader, None Of The %1 Packets Has Been Sent!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Stopped: The [%1] Packet Has Not Been Sent, The Panel Holds Part Of An Image!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Stopped: The [%1] To [%2] Packets Have Not Been Sent, The Panel Holds Part Of An Image!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Stopped: The Backup File Has Not Been Written!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Stopped: Nothing Has Been Sent To The Panel!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RadarConfigTemplate0</name>
    <message>
        <source>System Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Radar Target Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lower the motion and stationary sensitivity values,the easier it is to trigger the response,<byte value="xd"/>
the lower the energy coefficient value,the easier it is to trigger the response.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Energy/Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stationary Energy/Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion Energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All parameters of this page will be restored to factory settings,are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeItem</name>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RelationItem</name>
    <message>
        <source>The relation has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Time(hh:mm:ss):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteControlDlg</name>
    <message>
        <source>Remote Control Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteControlPage</name>
    <message>
        <source>Remote Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Zone Address Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID Of Audio Player:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID Of Audio Player:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Music Control By Remote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Player Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Player (model 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Player (model 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AirConditioner Address Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID Of AirConditioner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID Of AirConditioner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable AirConditioner Control By Remote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Heat Address Settting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID Of Floor Heat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID Of Floor Heat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Floor Heat Control By Remote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select audio player device!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestorePasswordDlg</name>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestorePasswordModifyDlg</name>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The confirm password error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RgbSettingTemplate0</name>
    <message>
        <source>RGB Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kez RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSB RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoomAddDlg</name>
    <message>
        <source>Room Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoomClimateInfoPage</name>
    <message>
        <source>AC NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Heat NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Via </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patch B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Room Temperature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoomControllerGeneralPage</name>
    <message>
        <source>Please select dim led after time!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoomDeviceInfoPage</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Heat Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the complete content!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoomListPage</name>
    <message>
        <source>Beyond the limit!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SMSCommandDlg</name>
    <message>
        <source>NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character String</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SMSContentDlg</name>
    <message>
        <source>SN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SMSPhoneNODlg</name>
    <message>
        <source>SN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SMSToSBUSDlg</name>
    <message>
        <source>SMS Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS Command NO(1~20):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current SMS Command NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corresponding Kez-BUS Commands Of Current SMS Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kez-BUS Command NO(1~20):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kez-BUS Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kez-BUS Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneCommentDlg</name>
    <message>
        <source>Scene Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Scene Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneHSLCtrl</name>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScenePage</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Scene NO From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Time(mm:ss)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Areas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Scene NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Scene NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Scene NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Setup...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneResumeDlg</name>
    <message>
        <source>Scene Resume When Power On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Resume When Power On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Resume Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Area:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneSetupDlg</name>
    <message>
        <source>Scene Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Scene:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Running Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify On/Off Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-Site Run Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Scene Running Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running Time(mm:ss)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify On/Off Status Of Current Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On/Off Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many channels in the area to save a scene (at most %1)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many channels in the area to run a scene (at most %1)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneTemperatureCtrl</name>
    <message>
        <source>Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SceneTemplate2</name>
    <message>
        <source>Channels Of Current Scene (Each Channel Supports Up To %1 Scenes.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool Warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleEditor</name>
    <message>
        <source>Schedule 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Of Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Synchronously</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleListPage</name>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimePoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DayOfWeek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGBW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue/Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Selected Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No schedules,please add schedule in the first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the schedule you want to modify!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input valid channel no!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel no is invalid,can not be modified,please input valid channel no!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select mode!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select day of week!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add schedule!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchedulePage</name>
    <message>
        <source>Schedule List Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Of Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select day of week!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No schedules,please add schedule in the first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the schedule you want to modify!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Selected Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScrollBar</name>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchDlg</name>
    <message>
        <source>Stop Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Online Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Online Deivces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubNetID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeviceID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working...,please wait for moment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add subnet id firstly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid device id range!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has existed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not on-line, you can not add!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No devices!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The devices are not on the list of online devices. Do you want to add them now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecurityAdvancedDlg</name>
    <message>
        <source>9th Defence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10th Defence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vacation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When all settings before still can not help you out of danger,you can start the ninth and tenth grade level protection,each level can be set to 32 goals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10th line of defence activate after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9th line of defence activate after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M of alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When alarm in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S of panic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target From</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecurityAlarmDlg</name>
    <message>
        <source>Alarm Target From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once alarm,the device triggers different goals according to the type of alarm,each type can be set.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecurityArmingDlg</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Arming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Disarming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night With Guest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Setting %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger When Leaving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arming Target From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different types of arming can set different goals,each type can be set up to 32 targets.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecurityAutoDialOutDlg</name>
    <message>
        <source>Auto Dial Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Dial Out Target From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS Module Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID Of SMS Module:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID Of SMS Module:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VACATION ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AWAY ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIGHT ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAY ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIREN ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POWER ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIRE ALARM GAS ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PANIC ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMERGENCY ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CURREN ALARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device can automatically dial and send out sms when needed,automatic dialing can be set up to 8 targets.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecurityBasicDlg</name>
    <message>
        <source>Area Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Action Type (When you are going to arm or alarm,you can use buzzer for help.Please set in further acconding to need. At any condition you can set 8 objectives at most.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Siren Delay(10~180s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset After Alarm(1-30m):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry Delay(10-180s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Delay(10-180s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Delay Restart Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecurityBypassDlg</name>
    <message>
        <source>Auto Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When about to arm,this module will be checked if everyone is ok.for example,if windows are closed,you can select up to 32 devices for checking.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecurityPasswordDlg</name>
    <message>
        <source>Security Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the old security password and new security password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the old unlock password and new unlock password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the old password!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the new password!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the confirm password!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The confirm password error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The old password error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecurityTabPage</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecurityTemplate0</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VACATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AWAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIGHT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISARM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PANIC BUTTON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DURESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Address Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Area NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input area no!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Device Comment:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecurityUnlockDlg</name>
    <message>
        <source>Security Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the unlock password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the unlock password!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SecurityVacationDlg</name>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vacation Target From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Holiday,you can set 8 time period to automatically start and stop working,each period can be set up to 32 targets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SensorMonitorPage</name>
    <message>
        <source>Use Internal Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use External Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Average Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use VRF Room Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Room Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input channel!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SequenceAddDlg</name>
    <message>
        <source>Add Sequence In Current Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input New-Added Sequence NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used Sequence NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactivate Sequence NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surplus Sequence Totality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surplus Sequence Space:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input new added sequence no.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence numbers end at %1: at most %2 more can be added!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get surplus sequence space (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SequenceCommentDlg</name>
    <message>
        <source>Sequence Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Sequence Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence NO.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SequenceDeleteDlg</name>
    <message>
        <source>Delete Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Sequence To Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Useable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SequencePage</name>
    <message>
        <source>Current Sequence:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTY Of Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Time(mm:ss:ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Step:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps Of Current Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Areas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTY Of Sequences:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTY Of Steps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Modification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SequenceSetupDlg</name>
    <message>
        <source>Sequence Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTY Of Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify QTY Of Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SequenceSlotDialog</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get sequence in current area (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SequenceTemplate1</name>
    <message>
        <source>Sequence %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle Counts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0:Infinite Loop)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Time(ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Time(ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms(100ms~60000ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many steps to write at once (at most %1)!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SerialGatewayPage</name>
    <message>
        <source>Network ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Console Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Console Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Console Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Console Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password(0~9):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of password is 4 characters or 6 characters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of password is 4 characters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS232 Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RS485 Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity Bit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Brand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water/Energy Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solar System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Fail!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings were saved, but the project could not be updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device sends and receives ASCII or HEX codes to control devices of other makers. First set the port&apos;s basic parameters in this device&apos;s settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can set it as UPB,Cool Master,or Convert Funcation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maker of UPB is one of the oldest makers of X10 lighting products and of UPB, a technology more advanced than X10 that sends its data over the neutral wire between lights and plugs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system works with that lighting system through its RS232 gateway, wired to this device&apos;s RS232 connection with 4 wires on the pins TX, RX, GND and DTR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To configure it, open this device&apos;s module setting and select UPB in the RS232 parameter configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:UPB Channel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRM1:Unit ID (UID) is the UPB device address;can be from 1-250.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRM2:Channel Number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRM3:Level,such as brightness,can be from 0-100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRM4:Fade Rate There are 16 fade rates in UPB,from 0-15.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example, to set UPB unit 8, channel 1 to 70% at once, without fade, through this device at subnet ID 1 and device ID 99, send:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID: 1,Device ID: 99,Type: UPB Channel,PRM1: 8,PRM2: 1,PRM3: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,PRM4: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The VRF protocols of many brands are built in, so the system links directly to the CoolMaster interface gateway.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To control a VRF AC system, link this device&apos;s serial port to that gateway.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One UPB RS232 gateway serves one UPB network ID: two network IDs need two of these devices and two UPB RS232 gateways.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s panels and devices control UPB lights with bus commands, and so does the app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the RS232 or RS485 Parameter Configuration,set the following:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode: Select Convert Mode so that you can enable the ASCII or HEX code sending and receiving function that controls 3rd-party devices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud Rate: You can set it to be the same baud rate of your 3rd-party device,from 300~256000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity Bit: Can be None,Even,or Odd. Set it as your 3rd-party device setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bit: Can be 0.5, 1, 1.5, or 2. Set it as the 3rd-party device setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Save after you finish your settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once you saved your RS232 or RS485 settings,goto the Kez to RS232 tab or the Kez to RS485 tab,depending on which port you&apos;re using to control the 3rd-party device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the RS232 or RS485 Parameter Configuration, set the following:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity Bit: Can be None,Even,or Odd.Set it as your 3rd-party device setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bit: Can be 0.5,1,1.5,or 2.Set it as the 3rd-party device setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus Slave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Modbus RTU network has one master only. When other software is to read and control all the system&apos;s devices, set this device up as a Modbus slave.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To do so, select the &quot;Modbus-Slave&quot; mode in the RS485 parameter configuration and set the other parameters to the speed and communication settings of the Modbus RTU network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device can also be the Modbus master and control other Modbus devices, such as VRF air conditioners, or send other Modbus commands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To do so, set the RS485 mode to &quot;Modbus-Master&quot; and the baud rate and the rest as the Modbus RTU network requires.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The master settings offer ready integrations with some VRF ACs, such as Toshiba and Daikin, and read the values of water meters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additionally,you can send other Modbus RTU commands from the Kez network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The VRF Modbus RTU protocols of many brands are built in, so the system links directly to their Modbus interface gateways; it already works with gateways such as IntesisBox.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To control a VRF AC system, link this device&apos;s RS232 or RS485 port to the VRF gateway or VRF Modbus converter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To do that:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this device&apos;s settings and set the RS232 or RS485 parameter configuration as the following table shows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway/interface          Port    	Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toshiba TCB-IFMB641T       RS485   	Modbus-Master AC brand Toshiba TCB-IFMB641T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daikin-DTA116A51           RS485   	Modbus-Master AC brand Daikin-DTA116A51</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IntesisBox Modbus Single   RS485   	Modbus-Master AC brand IntesisBox Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IntesisBox Modbus Multi    RS485   	Modbus-Master AC brand IntesisBox Multi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the Modbus baud rate, stop bit and parity bit as the interface requires: read each interface&apos;s (gateway&apos;s) setting and set its DIP switches to match this device&apos;s settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerBlock</name>
    <message>
        <source>Server Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Server By Static IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Server By DomainName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Server Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input server ip address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input domain name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of server password is 4 characters,please input again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input dns server!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input a valid dns server!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the DNS server address is modified,the connection to the remote server may be lost,which may cause remote control and push messages to become unusable,are you sure to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;Network interface setting will be modified,do you want to change it?<byte value="xd"/>
Click &apos;Yes&apos; to restart the device and use the new setting.<byte value="xd"/>
Cilck &apos;No&apos; to return.<byte value="xd"/>
&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server password takes printable ASCII characters only,please input again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetFunctionDialog</name>
    <message>
        <source>Set Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Sensor Status (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetFunctionTemplate6</name>
    <message>
        <source>Current%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolarTemplate0</name>
    <message>
        <source>Solar Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solar Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input solar address!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SortTableWidget</name>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tableWidget doesn&apos;t support sorting!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceRadioTemplate0</name>
    <message>
        <source>Enable/Disable Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Basic Information (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Radio Channel Information (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StepSetupDlg</name>
    <message>
        <source>Step Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Time(mm:ss:ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Step Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Scene NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Step Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Sequence:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemperatureBlock</name>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemperatureCalibration</name>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Calibration &amp;&amp; Broadcast Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Temperature:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID Of Target Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID Of Target Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Temperature Broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(If both subnet id and device id is 255 = broadcast to all network)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Calibration 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Calibration 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Calibration 3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Calibration 4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Calibration 5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Calibration 6:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemperatureTemplate0</name>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TemperatureTemplate1</name>
    <message>
        <source>Temperature Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Logic 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Logic 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(200~240)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logic:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Min:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Max:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select temperature!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select flag status!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temperature min can not be greater than the temperature max,Please select temperature again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeCtrl</name>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeCtrlEx</name>
    <message>
        <source>:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimePage</name>
    <message>
        <source>Date Time Of Logic Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(hh:mm:ss)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get PC Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geographic Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(GMT </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method For Prayer Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift 1 Hour Before(M/D):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift 1 Hour After(M/D):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dhuhr,Maghrib Prayer Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dhuhr:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maghrib:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard(Imams Shafii,Hanbali and Maliki)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hanafi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and time: set the device&apos;s date and time, or take the PC&apos;s with &quot;Get PC Time&quot;, then save them.

Location: choose the city with the &quot;Location&quot; button and save the location.

When the city is not in the list, type its latitude and longitude by hand.

Daylight saving: the device shifts its clock one hour earlier or later on the two dates each year.

Time zone, location, date and time together give the daily sunrise and sunset times the device uses.

Broadcast time shares the device&apos;s time on the bus, so that panels can show it and sensors can use it in their logic.

Broadcast the time of no more than one device on the bus (devices with a built-in clock: timers, security modules, energy meters and devices with an Internet connection).

Prayer time puts the five daily prayer times into the device&apos;s logic; the calculation settings are chosen by method.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeTemplate0</name>
    <message>
        <source>Time Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kez BUS/PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Meter1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy Meter2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeTemplate1</name>
    <message>
        <source>Sntp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Server By Static IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Server By DomainName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcasting Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input server ip!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input domain name!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrvRecords</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValveControlDlg</name>
    <message>
        <source>Valve Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realtime Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rain And Snow Delayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rain And Snow Delayed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valve Running Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irrigation Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irrigation Capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Irrigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle Irrigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Time(hh:mm:ss):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Capacity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irrigation Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Time:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VrfListPage</name>
    <message>
        <source>AC List Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII AC NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VRF Gateway Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS Status Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODBUS Control Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset VRF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear the current mapping table and search again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are trying to reset the device,are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaterMeterTemplate0</name>
    <message>
        <source>Water Meter General Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus DevID Hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus DevID(0x01~0xF7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Meter Consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consumption(Degree)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus DevID(1~247)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus DevID </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> have changed,it will delete these records,are you sure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You try to delete record,are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You try to delete all records,are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modbus DevID is invalid,please input new value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Meter Offline!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water Meter:No Config,Response Ok!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeekItem</name>
    <message>
        <source>The week has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindDirectionItem</name>
    <message>
        <source>The wind direction has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind Direction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowFieldsItem</name>
    <message>
        <source>The time has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date has been changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeAreaSetupDlg</name>
    <message>
        <source>The device is offline,and any changes to it won&apos;t take effect until it&apos;s powered back on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device online</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeCurtainDlg</name>
    <message>
        <source>Curtain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The curtain no has existed,please input new value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>curtain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The curtain no can not be 255,please input new value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeDeviceItem</name>
    <message>
        <source>Security Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeDevicePage</name>
    <message>
        <source>The device took a new number, but its project row could not be moved!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeDeviceTemplate0</name>
    <message>
        <source>Lighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Selected Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one item you want to delete!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeDeviceTemplate1</name>
    <message>
        <source>Power Management Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtain NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan Temperature Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Switch Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROT Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Selected Devices By Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Selected Devices By Record NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh Device Battery Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;ROT Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OTA Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You try to delete the address(%1),are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You try to delete the address(%1),there may be many items,are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeDisbindNetworkDlg</name>
    <message>
        <source>The zigbee network will be disbanded,all devices will leave the network,and short addresses in the current network will no longer be available.The operation takes 20 seconds.Continue to do this?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeGatewayDlg</name>
    <message>
        <source>The daemon upgrading file is invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare for daemon upgrading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare for daemon upgrading (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending daemon upgrading file in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open daemon upgrading file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The daemon upgrading file can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending daemon upgrading file in progress (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The daemon upgrading file has been sent and the gateway application needs to upgrade,&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the daemon upgrading status (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware upgrading file is invalid!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare for firmware upgrading.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare for firmware upgrading (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending firmware upgrading file in progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open firmware upgrading file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware upgrading file can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending firmware upgrading file in progress (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The firmware upgrading file has been sent and the gateway application needs to upgrade,&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get the firmware upgrading status (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade File Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daemon Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Time(Every 30s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the current firmware version of Kez-QRN-VX-LDP-V4 is less than 1.04,in order to simultaneously update the daemon and the firmware,you need to flash the new firmware once first,and then flash it again after the SDK is loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kez ZB Gateway V1.03</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>so(*.so)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select local network!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select upgrade file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No devices!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t select many devices!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upgrade file does not match the target device, please check again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please double-check whether the upgrade file is correct,otherwise it will lead to unpredictable risks,and whether to continue the upgrade?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kez ZB Gateway V1.04</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The daemon has been successfully upgraded.&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The firmware has been successfully upgraded &lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#ff0000&apos;&gt;and needs to be powered off and on again to take effect.&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The gateway application is waiting for an automatic restart.&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Device (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Reset Device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#0000ff&apos;&gt;The firmware has been successfully upgraded.&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;#ff0000&apos;&gt;it will take some seconds,please wait for moment.&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Stopped: The Gateway Has Confirmed No Chunk Of The Daemon File!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Stopped: After Chunk %1 Of %2 Of The Daemon File, The Gateway Holds Part Of An Image!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Stopped: All %1 Chunks Of The Daemon File Have Been Sent, The Gateway Has Not Confirmed The Image!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Stopped: The Gateway Has Confirmed No Chunk Of The Firmware File!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Stopped: After Chunk %1 Of %2 Of The Firmware File, The Gateway Holds Part Of An Image!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Stopped: All %1 Chunks Of The Firmware File Have Been Sent, The Gateway Has Not Confirmed The Image!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Stopped: The Daemon Has Been Upgraded, The Firmware File Has Not Been Sent!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Stopped: The Firmware Has Been Upgraded, The Gateway Has Not Been Restarted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading..., are you sure to end upgrade and exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Stopped: The firmware has been successfully upgraded and needs to be powered off and on again to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Stopped: The Firmware Has Been Upgraded, The Gateway Has Not Confirmed Its Restart!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gateway&apos;s status frame arrived incomplete; the list was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeLogDlg</name>
    <message>
        <source>Log Recrod List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Log Records (Time Out)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed To Get Log Records!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeRemoteKeyDlg</name>
    <message>
        <source>Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combination On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combination On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key no has existed,please input new value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data have not been read yet,it can not be modified,Please read again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many entries to save in one packet (at most %1)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeSceneSetupDlg</name>
    <message>
        <source>Scene Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels Of Current Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronously Modify State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Area:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Scene:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool Warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeSecurityBasicDlg</name>
    <message>
        <source>Console Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input subnet id and device id!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeSecurityBypassDlg</name>
    <message>
        <source>Auto Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SubID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DevID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prm1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When about to arm,this module will be checked if everyone is ok.for example,if windows are closed,you can select up to 16 devices for checking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZigbeeSecuritySensorDlg</name>
    <message>
        <source>Security Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone NO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zone no has existed,please input new value!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add To Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burglar Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Police Panic Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DoorBell Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment can not be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>homepage sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing...,you need to stop the test,are you sure to continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
