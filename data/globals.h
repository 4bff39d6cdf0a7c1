#pragma once

#include <QPalette>
#include <QString>
#include <QThread>

class BroadcastSocket;
class CppSQLite3DB;
class SerialPort;

// The program-wide state that lives for the whole run. The objects are made
// before main() runs, in the order below, and destroyed after it returns.
extern QString appDirPath;
extern QString currentProjectPath;
extern QString fontSelect;
extern QString fontFamily;
extern QString fontPointSize;
extern QString fontItalic;
extern QString fontBold;
extern QString fontStrikeOut;
extern QString fontUnderline;
extern QString languageSetting;
extern QString ipPortMac;
extern QString networkPassword;
extern QString serverIp;
extern QString domainName;
extern QString hostIp;
extern CppSQLite3DB workDatabase;
extern CppSQLite3DB receiveDatabase;
extern BroadcastSocket busSocket;
extern SerialPort serialPort;
extern QString subId;
extern QString devId;
extern QPalette textPaletteRed;
extern QPalette textPaletteGreen;
extern QPalette textPaletteWhite;
extern QPalette textPaletteYellow;
extern QPalette windowPaletteBlack;
extern QPalette windowPaletteBlue;
extern QPalette windowPaletteDarkBlue;
extern QThread workThread;

extern int netStyle;               // 0 LAN, 1 server, 2 domain
extern int availableScreenWidth;
extern int availableScreenHeight;

// Shared with the raw packet console and the Zigbee gateway and logic pages;
// their element types come with those pages.
extern QString rawConsoleText;

// Fills the seven palettes; called by the entry routine once the GUI exists.
void buildGlobalPalettes();
