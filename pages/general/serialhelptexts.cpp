#include "serialgatewaypage.h"

#include <QSet>

// The guidance behind the help icons of the serial groups. Each piece is
// translated on its own; a piece that closes a paragraph ends with an empty line.
namespace {

QString joined(const QStringList &pieces, const QSet<int> &paragraphEnds)
{
    QString text;
    for (int i = 0; i < pieces.size(); ++i)
        text += pieces.at(i) + QStringLiteral("\r\n") + (paragraphEnds.contains(i) ? QStringLiteral("\n") : QString());
    return text;
}

} // namespace

QString SerialGatewayPage::rs232HelpText()
{
    const QString convertWhat = tr("The device sends and receives ASCII or HEX codes to control devices of other makers. "
                                   "First set the port's basic parameters in this device's settings.");
    const QStringList pieces{
        tr("You can set it as UPB,Cool Master,or Convert Funcation."),
        tr("UPB"),
        tr("The maker of UPB is one of the oldest makers of X10 lighting products and of UPB, a technology more "
           "advanced than X10 that sends its data over the neutral wire between lights and plugs."),
        tr("The system works with that lighting system through its RS232 gateway, wired to this device's RS232 "
           "connection with 4 wires on the pins TX, RX, GND and DTR."),
        tr("To configure it, open this device's module setting and select UPB in the RS232 parameter "
           "configuration."),
        tr("Type:UPB Channel."),
        tr("PRM1:Unit ID (UID) is the UPB device address;can be from 1-250."),
        tr("PRM2:Channel Number."),
        tr("PRM3:Level,such as brightness,can be from 0-100."),
        tr("PRM4:Fade Rate There are 16 fade rates in UPB,from 0-15."),
        tr("For example, to set UPB unit 8, channel 1 to 70% at once, without fade, through this device at subnet "
           "ID 1 and device ID 99, send:"),
        tr("Subnet ID: 1,Device ID: 99,Type: UPB Channel,PRM1: 8,PRM2: 1,PRM3: ") + QStringLiteral("70")
            + tr(",PRM4: 0"),
        tr("Cool Master"),
        tr("The VRF protocols of many brands are built in, so the system links directly to the CoolMaster "
           "interface gateway."),
        tr("To control a VRF AC system, link this device's serial port to that gateway."),
        tr("One UPB RS232 gateway serves one UPB network ID: two network IDs need two of these devices and two UPB "
           "RS232 gateways."),
        tr("The system's panels and devices control UPB lights with bus commands, and so does the app."),
        tr("Convert"),
        convertWhat,
        tr("In the RS232 or RS485 Parameter Configuration,set the following:"),
        tr("Mode: Select Convert Mode so that you can enable the ASCII or HEX code sending and receiving function that "
           "controls 3rd-party devices."),
        tr("Baud Rate: You can set it to be the same baud rate of your 3rd-party device,from 300~256000."),
        tr("Parity Bit: Can be None,Even,or Odd. Set it as your 3rd-party device setting."),
        tr("Stop Bit: Can be 0.5, 1, 1.5, or 2. Set it as the 3rd-party device setting."),
        tr("Press Save after you finish your settings."),
        tr("Once you saved your RS232 or RS485 settings,goto the Kez to RS232 tab or the Kez to RS485 tab,depending on "
           "which port you're using to control the 3rd-party device."),
    };
    return joined(pieces, {0, 11, 16});
}

QString SerialGatewayPage::rs485HelpText()
{
    const QStringList pieces{
        tr("Convert"),
        tr("The device sends and receives ASCII or HEX codes to control devices of other makers. "
           "First set the port's basic parameters in this device's settings."),
        tr("In the RS232 or RS485 Parameter Configuration, set the following:"),
        tr("Mode: Select Convert Mode so that you can enable the ASCII or HEX code sending and receiving function that "
           "controls 3rd-party devices."),
        tr("Baud Rate: You can set it to be the same baud rate of your 3rd-party device,from 300~256000."),
        tr("Parity Bit: Can be None,Even,or Odd.Set it as your 3rd-party device setting."),
        tr("Stop Bit: Can be 0.5,1,1.5,or 2.Set it as the 3rd-party device setting."),
        tr("Press Save after you finish your settings."),
        tr("Once you saved your RS232 or RS485 settings,goto the Kez to RS232 tab or the Kez to RS485 tab,depending on "
           "which port you're using to control the 3rd-party device."),
        tr("Modbus Slave"),
        tr("A Modbus RTU network has one master only. When other software is to read and control all the system's "
           "devices, set this device up as a Modbus slave."),
        tr("To do so, select the \"Modbus-Slave\" mode in the RS485 parameter configuration and set the other "
           "parameters to the speed and communication settings of the Modbus RTU network."),
        tr("Modbus Master"),
        tr("The device can also be the Modbus master and control other Modbus devices, such as VRF air "
           "conditioners, or send other Modbus commands."),
        tr("To do so, set the RS485 mode to \"Modbus-Master\" and the baud rate and the rest as the Modbus RTU "
           "network requires."),
        tr("The master settings offer ready integrations with some VRF ACs, such as Toshiba and Daikin, and read "
           "the values of water meters."),
        tr("Additionally,you can send other Modbus RTU commands from the Kez network."),
        tr("The VRF Modbus RTU protocols of many brands are built in, so the system links directly to their Modbus "
           "interface gateways; it already works with gateways such as IntesisBox."),
        tr("To control a VRF AC system, link this device's RS232 or RS485 port to the VRF gateway or VRF Modbus "
           "converter."),
        tr("To do that:"),
        tr("Open this device's settings and set the RS232 or RS485 parameter configuration as the following table "
           "shows."),
        tr("Gateway/interface          Port    \tSetting"),
        tr("Toshiba TCB-IFMB641T       RS485   \tModbus-Master AC brand Toshiba TCB-IFMB641T"),
        tr("Daikin-DTA116A51           RS485   \tModbus-Master AC brand Daikin-DTA116A51"),
        tr("IntesisBox Modbus Single   RS485   \tModbus-Master AC brand IntesisBox Single"),
        tr("IntesisBox Modbus Multi    RS485   \tModbus-Master AC brand IntesisBox Multi"),
        tr("Set the Modbus baud rate, stop bit and parity bit as the interface requires: read each interface's "
           "(gateway's) setting and set its DIP switches to match this device's settings."),
    };
    return joined(pieces, {8, 11});
}
